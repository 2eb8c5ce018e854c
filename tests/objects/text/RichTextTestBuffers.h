// Rich-text buffers built run by run for the tests of the text object and its
// HTML writer, and the attributes they are made of.
#pragma once

#include <vector>

#include "objects/text/RichTextLink.h"

#include <wx/richtext/richtextbuffer.h>

#include <initializer_list>
#include <utility>

namespace richtexttest
{
// Font face, size and colour; the reference formatting of most tests.
inline wxRichTextAttr Font(const wxString& face = "Arial", int size = 10, const wxColour& colour = *wxBLACK)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(face);
    attr.SetFontSize(size);
    if (colour.IsOk())
        attr.SetTextColour(colour);
    return attr;
}

inline wxRichTextAttr Aligned(wxTextAttrAlignment alignment)
{
    wxRichTextAttr attr;
    attr.SetAlignment(alignment);
    return attr;
}

inline wxRichTextAttr Bullet(int leftIndent, int bulletStyle = wxTEXT_ATTR_BULLET_STYLE_STANDARD)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(leftIndent, 0);
    attr.SetBulletStyle(bulletStyle);
    attr.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    return attr;
}

// An item of a numbered list ("1.", "2." ...) with its number, as the
// editor numbers it.
inline wxRichTextAttr Numbered(int leftIndent, int number)
{
    wxRichTextAttr attr = Bullet(leftIndent, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD);
    attr.SetBulletNumber(number);
    return attr;
}

inline wxRichTextAttr Indented(int leftIndent, int subIndent)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(leftIndent, subIndent);
    attr.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    return attr;
}

inline wxRichTextAttr Link(const CRichTextLink& link)
{
    wxRichTextAttr attr;
    link.ApplyTo(attr);
    return attr;
}

inline wxRichTextAttr Effects(int effects)
{
    wxRichTextAttr attr;
    attr.SetTextEffects(effects);
    attr.SetTextEffectFlags(effects);
    return attr;
}

inline wxRichTextAttr Named(const wxString& style)
{
    wxRichTextAttr attr;
    attr.SetCharacterStyleName(style);
    return attr;
}

// The attributes of both, the second winning.
inline wxRichTextAttr operator+(const wxRichTextAttr& a, const wxRichTextAttr& b)
{
    wxRichTextAttr combined = a;
    wxRichTextApplyStyle(combined, b);
    return combined;
}

inline wxRichTextAttr Bold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return attr;
}

inline wxRichTextAttr Italic()
{
    wxRichTextAttr attr;
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return attr;
}

inline wxRichTextAttr Underlined()
{
    wxRichTextAttr attr;
    attr.SetFontUnderlined(true);
    return attr;
}

// Appends paragraphs of runs to a buffer whose basic style is given.
class CBufferBuilder
{
public:
    explicit CBufferBuilder(wxRichTextBuffer& buffer, const wxRichTextAttr& basic = Font()) : m_buffer(buffer)
    {
        m_buffer.Clear();
        m_buffer.SetBasicStyle(basic);
    }

    // A paragraph with runs of (text, attributes); left aligned unless the
    // paragraph's attributes say otherwise.
    CBufferBuilder& Paragraph(std::initializer_list<std::pair<wxString, wxRichTextAttr>> runs,
                              const wxRichTextAttr& paragraphStyle = Aligned(wxTEXT_ALIGNMENT_LEFT))
    {
        return Paragraph(std::vector<std::pair<wxString, wxRichTextAttr>>(runs), paragraphStyle);
    }

    CBufferBuilder& Paragraph(const std::vector<std::pair<wxString, wxRichTextAttr>>& runs,
                              const wxRichTextAttr& paragraphStyle = Aligned(wxTEXT_ALIGNMENT_LEFT))
    {
        wxRichTextAttr style = paragraphStyle;
        wxRichTextParagraph* paragraph = new wxRichTextParagraph(&m_buffer, &style);
        for (const auto& run : runs)
        {
            wxRichTextAttr runStyle = run.second;
            paragraph->AppendChild(new wxRichTextPlainText(run.first, paragraph, &runStyle));
        }
        m_buffer.AppendChild(paragraph);
        m_buffer.UpdateRanges();
        m_buffer.Invalidate(wxRICHTEXT_ALL);
        return *this;
    }

    CBufferBuilder& Text(const wxString& text, const wxRichTextAttr& paragraphStyle = Aligned(wxTEXT_ALIGNMENT_LEFT))
    {
        return Paragraph({{text, wxRichTextAttr()}}, paragraphStyle);
    }

    // A paragraph holding one small picture only.
    CBufferBuilder& Picture()
    {
        wxRichTextAttr style = Aligned(wxTEXT_ALIGNMENT_LEFT);
        wxRichTextParagraph* paragraph = new wxRichTextParagraph(&m_buffer, &style);
        wxImage image(4, 4);
        paragraph->AppendChild(new wxRichTextImage(image, paragraph));
        m_buffer.AppendChild(paragraph);
        m_buffer.UpdateRanges();
        return *this;
    }

private:
    wxRichTextBuffer& m_buffer;
};
} // namespace richtexttest
