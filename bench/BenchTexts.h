// The texts the generation benchmarks write: two paragraphs of formatted
// runs (a bold coloured heading run, italic and plain runs) and a link.
#ifndef BRISEL_BENCH_BENCHTEXTS_H
#define BRISEL_BENCH_BENCHTEXTS_H

#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include <wx/richtext/richtextbuffer.h>

#include <utility>
#include <vector>

namespace benchtexts
{
inline wxRichTextAttr RunStyle(const wxString& face, int size, const wxColour& colour, bool bold, bool italic)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(face);
    attr.SetFontSize(size);
    attr.SetTextColour(colour);
    if (bold)
        attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    if (italic)
        attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return attr;
}

// Appends one paragraph of (text, attributes) runs to buffer.
inline void AddParagraph(wxRichTextBuffer& buffer, const std::vector<std::pair<wxString, wxRichTextAttr>>& runs)
{
    wxRichTextAttr style;
    style.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer, &style);
    for (const auto& [text, attributes] : runs)
    {
        wxRichTextAttr runStyle = attributes;
        paragraph->AppendChild(new wxRichTextPlainText(text, paragraph, &runStyle));
    }
    buffer.AppendChild(paragraph);
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
}

// A text of two paragraphs: a bold coloured heading run, italic and plain
// runs, and a link.
inline CWebText* MakeText(int i, const wxRect& rect)
{
    CWebText* text = new CWebText(rect);
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
    wxRichTextAttr link = RunStyle("Arial", 10, *wxBLACK, false, false);
    CRichTextLink(wxString::Format("https://example.com/item%d?a=1&b=2", i), "_blank", "More").ApplyTo(link);
    AddParagraph(buffer, {{wxString::Format("Item %d ", i),
                           RunStyle("Arial", 14, wxColour(0x33, 0x66, 0x99), true, false)},
                          {"in italic, ", RunStyle("Times New Roman", 12, *wxBLACK, false, true)},
                          {"and plain.", RunStyle("Arial", 10, *wxBLACK, false, false)}});
    AddParagraph(buffer, {{"Read ", RunStyle("Arial", 10, *wxBLACK, false, false)},
                          {"more about it", link},
                          {wxString(L" \u00e9t\u00e9."), RunStyle("Arial", 10, wxColour(0xCC, 0, 0), false, false)}});
    return text;
}
} // namespace benchtexts

#endif
