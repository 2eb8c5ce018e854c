// What the HTML import reads from a page, as plain data: no page object is
// made and no document is touched while a page is read (that happens on the
// import's worker thread); the main thread turns it into objects.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

struct SImportedObject
{
    enum EKind
    {
        Text,
        Image,
        InlineFrame,
        Form,
        Editbox,
        TextArea,
        Button,
        Combobox,
        FileUpload
    };

    EKind m_nKind = Text;
    wxRect m_rect;
    // Index of the form (in the page's object list) the object belongs to,
    // -1 for none; a form and an inline frame never belong to one.
    int m_nForm = -1;
    wxString m_strText;   // text, text area text or button caption, entities decoded
    wxString m_strName;   // field or frame name
    wxString m_strValue;
    wxString m_strSource; // picture file or frame address; for a picture resolved by the reader
    wxString m_strAlt;
    wxString m_strLink;
    wxString m_strTarget;
    wxString m_strAction;
    wxString m_strEncoding;
    wxString m_strCharsets;
    int m_nMethod = 1;     // 0 post, 1 get
    int m_nButtonKind = 0; // 0 check box, 1 radio button, 2 push button
    int m_nButtonType = 0; // 0 button, 1 submit, 2 reset
    wxArrayString m_arrItems; // "text|value|No"
};

// One style sheet of the page's head, in document order: the text of a
// STYLE element, or the address of a LINK for the reader to fetch.
struct SImportedStyle
{
    bool m_bLinked = false;
    wxString m_strText;
    wxString m_strHref;
};

struct SImportedPage
{
    bool m_bHasHtml = false;   // an HTML element was found
    bool m_bPositioned = false;
    bool m_bHasTitle = false;
    wxString m_strTitle;
    bool m_bHasAuthor = false, m_bHasDescription = false, m_bHasKeywords = false;
    wxString m_strAuthor, m_strDescription, m_strKeywords;
    std::vector<SImportedStyle> m_arrStyles;

    // The page background as the body rules of the style sheets leave it
    // (filled by the reader).
    bool m_bHasBodyRule = false;
    wxColour m_colBackground;      // invalid: no colour
    wxString m_strBackgroundImage; // resolved file or address, "" for none
    int m_nBackgroundRepeat = 0;
    int m_nBackgroundHorizontalAlign = 0;
    int m_nBackgroundVerticalAlign = 0;

    std::vector<SImportedObject> m_arrObjects;
};
