// CHtmlImportCollector: reads one HTML text into the plain description of a
// new page (SImportedPage): the head's title, meta data and style sheets,
// and the objects of the body, either from the elements whose own style
// places them absolutely (positioned mode, when the text holds
// "position:absolute") or as a flow of text blocks and pictures.
//
// Every page is foreign input: the walks keep their own stacks, so that a
// page nested a hundred thousand levels deep is read like any other, and
// nothing here reads a file or the network.
#pragma once

#include "core/HtmlParser.h"
#include "html/ImportedPage.h"

#include <wx/string.h>

class CHtmlImportCollector
{
public:
    // Reads html into page (which starts empty).
    void ImportHtml(const wxString& html, SImportedPage& page);

    // The element itself or the first element below it (depth first) whose
    // upper-cased name is name; null when there is none.
    // With skipPositioned, elements below element whose own style places
    // them are not looked into: they are objects of their own.
    static CHtmlParser::CHtmlElement* FindTag(CHtmlParser::CHtmlElement* element, const wxString& name,
                                              bool skipPositioned = false);
    // The text a reader sees in an element: its text nodes in order, a
    // blank between blocks and cells, a line break for BR, white space run
    // together into one blank, trimmed, character entities decoded.
    static wxString GetElementText(CHtmlParser::CHtmlElement* element);
    // Text with runs of white space made one blank and trimmed; "\n" (a
    // line break) kept without blanks around it.
    static wxString CollapseWhiteSpace(const wxString& text);
    static wxString DecodeEntities(const wxString& text);
    // The leading decimal integer of a CSS value ("12.7px" gives 12); 0
    // without digits.
    static int LeadingInteger(const wxString& value);

private:
    // Each walks the nodes from the one at start on.
    void ImportHead(CHtmlParser::CHtmlNodeCollection* nodes, size_t start);
    void ImportHtmlFindObjects(CHtmlParser::CHtmlNodeCollection* nodes, size_t start);
    void ImportHtmlFindObjectsFluid(CHtmlParser::CHtmlNodeCollection* nodes, size_t start);
    // Turns the pending text into one text object.
    void ImportHtmlAddText();
    void AppendPiece(const wxString& raw);
    // The object of one positioned element; the form's index when it is a
    // form whose content is to be walked, else -1.
    int AddPositioned(CHtmlParser::CHtmlElement* element, int form, const wxPoint& offset,
                      CHtmlParser::CHtmlElement*& formElement);
    void AddImage(CHtmlParser::CHtmlElement* image, const wxRect& rect, int form);

    SImportedPage* m_pPage = nullptr;
    wxString m_strPendingText;
    bool m_bPendingSpace = false;
};
