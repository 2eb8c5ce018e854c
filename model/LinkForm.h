// CLinkForm: a link text and its target taken apart into what the link
// editors show (link type, address, page, URL parameters, anchor, smart-link
// action, target kind, popup-window options, lightbox settings) and composed
// again. The one reader and writer of the program's link forms:
//   address              any web address ("http://...", "page.html", ...)
//   internal link        "smartlink://page" + five-digit page id,
//                        optionally "?" + parameters, optionally "#" + anchor
//   smart link           "smartlink://" + parent, child, next, previous,
//                        back, close, print or reload
//   scheme link          "mailto:", "file://", "facetime:", "tel:", "sms:",
//                        "skype:" followed by the address
//   popup form           javascript:popupwnd('link','yes'|'no' x6,left,top,
//                        width,height) with the target "_self"
//   lightbox form        javascript:displaylightbox('link',{settings}) with
//                        an empty target
// Reading never fails: a text that fits no form is a web-site link holding
// the text, and composing an unchanged form gives the text it was read from.
#pragma once

#include "model/PopupWindowInfo.h"

#include <wx/string.h>

class CBriselDoc;
class CBriselPageItem;

class CLinkForm
{
public:
    enum LinkType
    {
        TypeWebSite = 0,
        TypePage = 1,
        TypeEmail = 2,
        TypeFile = 3,
        TypeSmartLink = 4,
        TypeFaceTime = 5,
        TypePhone = 6,
        TypeSms = 7,
        TypeSkype = 8
    };
    enum TargetKind
    {
        TargetSame = 0,
        TargetNew = 1,
        TargetPopup = 2,
        TargetFrame = 3,
        TargetLightbox = 4
    };
    static constexpr int SmartLinkCount = 8;

    // The action word of a smart link ("parent" ...), "" outside 0 to 7.
    static wxString GetSmartLinkAction(int index);
    // The link type of a scheme word: "mailto" 2, "file" 3, "smartlink" 4,
    // "facetime" 5, "tel" 6, "sms" 7, "skype" 8, compared exactly; 0 for
    // any other word. A text holding a colon is a whole link: its word is
    // the text before the first colon, lower-cased ("MAILTO:x" gives 2).
    static int GetLinkType(const wxString& link);

    // Takes a link text and its target apart.
    void Parse(const wxString& link, const wxString& target);
    // The same, checked against the project: a page link naming no page
    // and an anchor that its page (for "#name" the page being edited) does
    // not have are kept as written, as web-site addresses; a relative path
    // ("./folder/contact.html") that names a page is a page link that keeps
    // its path. doc may be null: then nothing is looked up.
    void Parse(const wxString& link, const wxString& target, CBriselDoc* doc, CBriselPageItem* current);

    // Whether text may stand as a popup window's left, top, width or
    // height: empty, or a whole number (-1 centres the window).
    static bool IsPopupNumber(const wxString& text);
    // The lightbox settings as they are stored (blanks, tabs and line
    // breaks removed), or false when they are not a list of name:value
    // pairs with names of letters, digits and "_" and values of those and
    // ". - # %".
    static bool CleanLightboxSettings(const wxString& text, wxString& cleaned);
    // The lightbox settings laid out one name:value pair a line, as the
    // link editor shows them for editing.
    static wxString LightboxSettingsForEditing(const wxString& settings);
    // The link text of the form.
    wxString ComposeLink() const;
    // The target of the form: "_self" for a popup, empty for a lightbox.
    wxString ComposeTarget() const;

    int m_nType = TypeWebSite;
    // The link itself without popup or lightbox wrapping, parameters or
    // anchor: the address, the scheme link, "smartlink://page00012", a
    // relative path naming a page, or "" for an anchor on the same page.
    wxString m_strAddress;
    int m_nPageID = -1;      // internal links
    wxString m_strParameters; // internal links: after "?", without it
    wxString m_strAnchor;     // after "#", without it
    int m_nSmartLink = 0;     // smart links: 0 parent ... 7 reload
    int m_nTargetKind = TargetSame;
    wxString m_strTarget;     // frame or window name of TargetFrame (and the others' own)
    CPopupWindowInfo m_Popup;
    wxString m_strLightbox;   // name:value pairs, comma-separated, no blanks
};
