// The texts the generation benchmarks write: two paragraphs of formatted
// runs (a bold coloured heading run, italic and plain runs) and a link; and
// the pages of such texts among pictures and shapes the window benchmarks use.
#ifndef BRISEL_BENCH_BENCHTEXTS_H
#define BRISEL_BENCH_BENCHTEXTS_H

#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/utils.h>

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
// A picture file of 64 x 48 pixels for the pages' pictures, made once; the
// benchmark program removes it at its end.
inline wxString PagePicture()
{
    static wxString file;
    if (file.empty())
    {
        wxImage image(64, 48);
        image.SetRGB(wxRect(0, 0, 64, 48), 200, 120, 60);
        const wxString made = wxFileName::CreateTempFileName("benchpicture");
        wxRemoveFile(made);
        file = made + ".png";
        image.SaveFile(file, wxBITMAP_TYPE_PNG);
    }
    return file;
}

// The i-th object of a page as users make them: a formatted text, a picture
// (of the file picture) or a shape, in turn, at rect.
inline CBriselObject* MakePageObject(int i, const wxRect& rect, const wxString& picture)
{
    switch (i % 3)
    {
    case 0:
        return MakeText(i, rect);
    case 1:
    {
        CWebImage* image = new CWebImage;
        image->m_strFileName = picture;
        image->m_rect = rect;
        return image;
    }
    default:
        return new CWebShape(rect);
    }
}

// Where the i-th object of a benchmark's page of about 2000 x 3000 pixels lies.
inline wxRect PagePlace(int i)
{
    return wxRect(20 + (i * 97) % 1900, 20 + (i * 53) % 2900, 60 + i % 40, 30 + i % 25);
}
} // namespace benchtexts

#endif
