#include "objects/text/RichTextHTMLExHandler.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/Style.h"
#include "objects/text/RichTextLink.h"

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextHTMLExHandler, wxRichTextFileHandler);

namespace
{
// The font of a style as the writer compares and writes it. Read from the
// attributes themselves: a font object would lose a face name that this
// machine does not have installed. The face is the attributes' own text
// where they have one (no copy per run).
struct SFontInfo
{
    const wxString& Face() const { return m_pFace ? *m_pFace : m_strDefaultFace; }

    const wxString* m_pFace = nullptr;
    wxString m_strDefaultFace;
    int m_nPointSize = 10;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderlined = false;
};

void GetFontInfo(const wxRichTextAttr& style, SFontInfo& font)
{
    if (style.HasFontFaceName())
        font.m_pFace = &style.GetFontFaceName();
    else if (wxNORMAL_FONT && wxNORMAL_FONT->IsOk())
        font.m_strDefaultFace = wxNORMAL_FONT->GetFaceName();
    if (style.HasFontPointSize())
        font.m_nPointSize = style.GetFontSize();
    font.m_bBold = style.HasFontWeight() && style.GetFontWeight() == wxFONTWEIGHT_BOLD;
    font.m_bItalic = style.HasFontItalic() && style.GetFontStyle() == wxFONTSTYLE_ITALIC;
    font.m_bUnderlined = style.HasFontUnderlined() && style.GetFontUnderlined();
}

bool HasBullet(const wxRichTextAttr& style)
{
    return style.HasBulletStyle() && style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE;
}

int LeftIndent(const wxRichTextAttr& style)
{
    return style.HasLeftIndent() ? style.GetLeftIndent() : 0;
}

int TextEffects(const wxRichTextAttr& style)
{
    return style.HasTextEffects() ? style.GetTextEffects() : 0;
}

// The run's named style when it is written through it: set, and not the
// reference formatting's own.
const wxString& NamedStyle(const wxRichTextAttr& currentStyle, const wxRichTextAttr& runStyle)
{
    static const wxString none;
    const wxString& name = runStyle.HasCharacterStyleName() ? runStyle.GetCharacterStyleName() : none;
    const wxString& current = currentStyle.HasCharacterStyleName() ? currentStyle.GetCharacterStyleName() : none;
    return name != current ? name : none;
}

bool IsHeading(const wxString& name)
{
    return name.length() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// A font family for a style attribute, appended to css: quoted in CSS when
// it has a blank, and unable to end the attribute.
void AppendFontFamilyCSS(wxString& css, const wxString& face)
{
    if (face.find(L' ') == wxString::npos)
        AppendSafeAttribute(css, face);
    else
        AppendSafeAttribute(css, GetQuotedFontName(face, true));
}

wxColour TextColour(const wxRichTextAttr& style)
{
    return style.HasTextColour() ? style.GetTextColour() : wxNullColour;
}

wxColour BackgroundColour(const wxRichTextAttr& style)
{
    return style.HasBackgroundColour() ? style.GetBackgroundColour() : wxNullColour;
}

bool SameColour(const wxColour& a, const wxColour& b)
{
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a == b;
}

// The first plain-text run of the paragraph that holds text, or null.
wxRichTextPlainText* FirstTextRun(wxRichTextParagraph* paragraph)
{
    for (wxRichTextObjectList::compatibility_iterator node = paragraph->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextPlainText* run = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (run && !run->GetText().empty())
            return run;
    }
    return nullptr;
}

const wxRichTextLine* FirstLine(wxRichTextParagraph* paragraph)
{
    const wxRichTextLineVector& lines = paragraph->GetLines();
    return lines.empty() ? nullptr : lines[0];
}

// The first laid-out line of the paragraph that shares a position with range.
const wxRichTextLine* FirstLineOverlapping(wxRichTextParagraph* paragraph, const wxRichTextRange& range)
{
    for (const wxRichTextLine* line : paragraph->GetLines())
    {
        const wxRichTextRange lineRange = line->GetAbsoluteRange();
        if (lineRange.GetStart() <= range.GetEnd() && lineRange.GetEnd() >= range.GetStart())
            return line;
    }
    return nullptr;
}

// The direction a character gives its paragraph: 1 right to left (Hebrew,
// Arabic and the other scripts written that way), -1 left to right (the
// letters of the other scripts), 0 none (digits, punctuation, symbols,
// emoji, marks and joiners).
int StrongDirection(wxUniChar::value_type c)
{
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
        (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF))
        return 1;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return -1;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x2BFF) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFF00 && c <= 0xFF20) ||
        (c >= 0x1F000 && c <= 0x1FFFF) || c >= 0xE0000)
        return 0;
    return -1;
}

// Whether a paragraph runs right to left: its first letter that has a
// direction says so; without one it runs as the page does.
bool IsRightToLeft(wxRichTextParagraph* paragraph, bool pageRightToLeft)
{
    for (wxRichTextObjectList::compatibility_iterator node = paragraph->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextPlainText* run = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (!run)
            continue;
        for (wxUniChar c : run->GetText())
        {
            const int direction = StrongDirection(c.GetValue());
            if (direction != 0)
                return direction > 0;
        }
    }
    return pageRightToLeft;
}

// The start tag of a link, appended to tag. Link values come from projects,
// templates and imported pages: they are escaped so that none can leave its
// attribute.
void AppendLinkStartTag(wxString& tag, const CRichTextLink& link)
{
    tag += wxS("<a href=\"");
    AppendSafeAttribute(tag, EncodeURL(link.m_strURL));
    if (!link.m_strTarget.empty())
    {
        tag += wxS("\" target=\"");
        AppendSafeAttribute(tag, link.m_strTarget);
    }
    if (!link.m_strClass.empty())
    {
        tag += wxS("\" class=\"");
        AppendSafeAttribute(tag, link.m_strClass);
    }
    tag += wxS("\">");
}

// The link of a part, read once: parts of one link usually share the
// stored text, which then need not be taken apart again.
bool SameLink(const wxRichTextAttr& a, const wxRichTextAttr& b, const CRichTextLink& linkOfA)
{
    if (a.HasURL() && b.HasURL() && a.GetURL() == b.GetURL())
        return true;
    return CRichTextLink::FromAttributes(b) == linkOfA;
}

// An image child counts as content of its paragraph, though it is not written.
bool IsImageContent(wxRichTextObject* child)
{
    wxRichTextImage* image = wxDynamicCast(child, wxRichTextImage);
    return image && (!image->IsEmpty() || image->GetImageBlock().IsOk());
}
} // namespace

wxRichTextHTMLExHandler::wxRichTextHTMLExHandler(const wxString& name, const wxString& ext, int type)
    : wxRichTextFileHandler(name, ext, type)
{
}

bool wxRichTextHTMLExHandler::CanHandle(const wxString& fileName) const
{
    const wxString ext = wxFileName(fileName).GetExt().Lower();
    return ext == wxS("html") || ext == wxS("htm");
}

bool wxRichTextHTMLExHandler::DoLoadFile(wxRichTextBuffer* /*buffer*/, wxInputStream& /*stream*/)
{
    return false;
}

bool wxRichTextHTMLExHandler::DeleteTemporaryImages()
{
    for (const wxString& location : m_arrTemporaryImageLocations)
    {
        if (GetFlags() & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_MEMORY)
            wxMemoryFSHandler::RemoveFile(location);
        else if ((GetFlags() & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_FILES) && wxFileExists(location))
            wxRemoveFile(location);
    }
    m_arrTemporaryImageLocations.clear();
    return true;
}

CHtmlOutput& CHtmlOutput::operator<<(const wxString& piece)
{
    if (m_pText)
        *m_pText += piece;
    else
        *m_pStream << piece;
    return *this;
}

CHtmlOutput& CHtmlOutput::operator<<(const wchar_t* piece)
{
    if (m_pText)
        *m_pText += piece;
    else
        *m_pStream << piece;
    return *this;
}

bool wxRichTextHTMLExHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    if (!buffer)
        return true;
    wxTextOutputStream text(stream, wxEOL_NATIVE, wxConvUTF8);
    CHtmlOutput str(text);
    Write(buffer, str);
    text.Flush();
    return true;
}

wxString wxRichTextHTMLExHandler::SaveToString(wxRichTextBuffer* buffer)
{
    wxString html;
    if (!buffer)
        return html;
    html.reserve(1024);
    CHtmlOutput str(html);
    Write(buffer, str);
    // The stream drops a piece it cannot write as UTF-8 (a lone surrogate
    // read from a damaged project); such a text goes the stream's way, so
    // that both ways give the same text.
    // Characters below the surrogates always convert: the converter is
    // asked only when a text holds one at or above them.
    const std::wstring& text = html.ToStdWstring();
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](wchar_t c) { return static_cast<std::uint32_t>(c) < 0xD800; });
    if (!plain && wxConvUTF8.FromWChar(nullptr, 0, html.wc_str(), html.length()) == wxCONV_FAILED)
    {
        wxMemoryOutputStream out;
        DoSaveFile(buffer, out);
        const wxStreamBuffer* bytes = out.GetOutputStreamBuffer();
        html = wxString::FromUTF8(static_cast<const char*>(bytes->GetBufferStart()), bytes->GetIntPosition());
    }
    return html;
}

void wxRichTextHTMLExHandler::Write(wxRichTextBuffer* buffer, CHtmlOutput& str)
{
    m_pBuffer = buffer;
    m_arrTemporaryImageLocations.clear();
    m_strRun.reserve(256);
    m_strScratch.reserve(128);

    wxRichTextAttr outerStyle = buffer->GetBasicStyle();
    if (m_bDefragment)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            wxRichTextPlainText* run = paragraph ? FirstTextRun(paragraph) : nullptr;
            if (run)
            {
                outerStyle = paragraph->GetCombinedAttributes(run->GetAttributes());
                break;
            }
        }
    }
    const wxRichTextAttr& currentStyle = outerStyle; // not changed below

    // The outer line height is that of a laid-out line: the first line of the
    // last paragraph that has lines.
    const wxRichTextLine* outerLine = nullptr;
    if (m_nMode == 2)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (paragraph && FirstLine(paragraph))
                outerLine = FirstLine(paragraph);
        }
    }
    const bool outerBlock = outerStyle.HasFont();
    OutputFont(outerLine, outerStyle, str);
    str << wxS("\n");

    m_bStyleSpan = false;
    m_bIndentTable = false;
    m_bListItem = false;
    m_arrListIndents.clear();
    m_arrListKinds.clear();
    m_arrListTops.clear();
    m_arrListRTL.clear();
    m_arrItemOpen.clear();

    for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        if (m_nMode != 1)
        {
            wxRichTextAttr paragraphStyle = paragraph->GetCombinedAttributes();
            std::optional<wxRichTextAttr> ownBase;
            const wxRichTextAttr& runBase = RunBase(paragraph, paragraphStyle, m_bDefragment, ownBase);
            if (m_bDefragment)
            {
                // A font block the paragraph opens uses its first run's font.
                if (wxRichTextPlainText* run = FirstTextRun(paragraph))
                    paragraphStyle = paragraph->GetCombinedAttributes(run->GetAttributes());
            }
            BeginParagraphFormatting(paragraph, paragraphStyle, str);
            bool content = false;
            std::vector<SRunPart>& parts = m_arrParts;
            parts.clear();
            parts.reserve(paragraph->GetChildCount());
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
                if (run && !run->GetText().empty())
                {
                    const wxRichTextLine* line =
                        m_nMode == 2 ? FirstLineOverlapping(paragraph, run->GetRange()) : nullptr;
                    AddRunPart(parts, runBase, run, run->GetText(), line);
                    content = true;
                }
                else if (IsImageContent(child->GetData()))
                {
                    content = true;
                }
            }
            WriteRunParts(parts, currentStyle, str);
            if (!content)
                str << wxS("<br>");
            EndParagraphFormatting(paragraphStyle, str);
            continue;
        }

        const wxRichTextAttr paragraphStyle = paragraph->GetCombinedAttributes();
        std::optional<wxRichTextAttr> ownBase;
        const wxRichTextAttr& runBase = RunBase(paragraph, paragraphStyle, false, ownBase);
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            const wxRichTextRange lineRange = line->GetAbsoluteRange();
            BeginLineFormatting(paragraph, line, paragraphStyle, str);
            bool content = false;
            std::vector<SRunPart>& parts = m_arrParts;
            parts.clear();
            parts.reserve(paragraph->GetChildCount());
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                wxRichTextObject* object = child->GetData();
                const wxRichTextRange range = object->GetRange();
                if (range.GetLength() < 1 || range.GetStart() > lineRange.GetEnd() ||
                    range.GetEnd() < lineRange.GetStart())
                    continue;
                const long start = wxMax(range.GetStart(), lineRange.GetStart());
                const long end = wxMin(range.GetEnd(), lineRange.GetEnd());
                wxRichTextPlainText* run = wxDynamicCast(object, wxRichTextPlainText);
                if (run && !run->GetText().empty())
                {
                    const wxString part = run->GetText().Mid(static_cast<size_t>(start - range.GetStart()),
                                                             static_cast<size_t>(end - start + 1));
                    AddRunPart(parts, runBase, run, part, line);
                    content = true;
                }
                else if (IsImageContent(object))
                {
                    content = true;
                }
            }
            WriteRunParts(parts, currentStyle, str);
            if (!content)
                str << wxS("<br>");
            EndLineFormatting(paragraphStyle, str);
        }
    }

    CloseLists(-1, str);
    if (outerBlock)
        str << wxS("</div>\n");
    m_pBuffer = nullptr;
}

void wxRichTextHTMLExHandler::AddRunPart(std::vector<SRunPart>& parts, const wxRichTextAttr& paragraphBase,
                                         wxRichTextPlainText* run, const wxString& text, const wxRichTextLine* line)
{
    // The paragraph's combined attributes with the run's applied over them,
    // as the paragraph itself would combine them; worked out in place in a
    // new part, which goes again when it is formatted as the part before.
    SRunPart& part = parts.emplace_back(paragraphBase);
    wxRichTextApplyStyle(part.m_Style, run->GetAttributes());
    if (parts.size() > 1 && parts[parts.size() - 2].m_Style == part.m_Style)
    {
        parts.pop_back();
        parts.back().m_strText += text;
        return;
    }
    part.m_strText = text;
    part.m_pLine = line;
}

const wxRichTextAttr& wxRichTextHTMLExHandler::RunBase(wxRichTextParagraph* paragraph, const wxRichTextAttr& combined,
                                                      bool keepApart, std::optional<wxRichTextAttr>& own)
{
    // What wxRichTextParagraph::GetCombinedAttributes(runStyle) starts from
    // before it applies the run: the basic style without box attributes and
    // without its background colour, then the paragraph's own attributes.
    // That is the paragraph's combined attributes (combined) less the basic
    // style's background, which only the paragraph can bring back; mostly
    // combined itself.
    const bool dropBackground =
        combined.HasBackgroundColour() && !paragraph->GetAttributes().HasBackgroundColour();
    if (!dropBackground && !keepApart)
        return combined;
    own.emplace(combined);
    if (dropBackground)
        own->SetFlags(own->GetFlags() & ~wxTEXT_ATTR_BACKGROUND_COLOUR);
    return *own;
}

void wxRichTextHTMLExHandler::WriteRunParts(const std::vector<SRunPart>& parts, const wxRichTextAttr& currentStyle,
                                            CHtmlOutput& str)
{
    size_t from = 0;
    while (from < parts.size())
    {
        const wxString& named = NamedStyle(currentStyle, parts[from].m_Style);
        size_t to = from + 1;
        while (to < parts.size() && NamedStyle(currentStyle, parts[to].m_Style) == named)
            ++to;
        if (named.empty() || to - from == 1)
        {
            WriteLinkGroups(parts, from, to, currentStyle, false, str);
        }
        else
        {
            // One heading or class element around all the runs of the style.
            str << (IsHeading(named) ? wxS("<") + named + wxS(">") : wxS("<span class=\"") + ToSafeAttribute(named) + wxS("\">"));
            WriteLinkGroups(parts, from, to, currentStyle, true, str);
            str << (IsHeading(named) ? wxS("</") + named + wxS(">") : wxString(wxS("</span>")));
        }
        from = to;
    }
}

void wxRichTextHTMLExHandler::WriteLinkGroups(const std::vector<SRunPart>& parts, size_t from, size_t to,
                                              const wxRichTextAttr& currentStyle, bool inNamedGroup,
                                              CHtmlOutput& str)
{
    while (from < to)
    {
        size_t end = from + 1;
        if (CRichTextLink::HasLink(parts[from].m_Style) && end < to &&
            CRichTextLink::HasLink(parts[end].m_Style))
        {
            const CRichTextLink link = CRichTextLink::FromAttributes(parts[from].m_Style);
            while (end < to && SameLink(parts[from].m_Style, parts[end].m_Style, link))
                ++end;
            if (end - from > 1)
            {
                // One link element around all the runs of the link.
                wxString tag;
                AppendLinkStartTag(tag, link);
                str << tag;
                for (size_t i = from; i < end; ++i)
                    WriteRunPart(parts[i], currentStyle, inNamedGroup, true, str);
                str << wxS("</a>");
                from = end;
                continue;
            }
        }
        WriteRunPart(parts[from], currentStyle, inNamedGroup, false, str);
        from = end;
    }
}

void wxRichTextHTMLExHandler::WriteRunPart(const SRunPart& part, const wxRichTextAttr& currentStyle, bool inNamedGroup,
                                           bool inLinkGroup, CHtmlOutput& str)
{
    wxString& html = m_strRun;
    html.clear();
    AppendOpeningTags(html, part.m_pLine, currentStyle, part.m_Style, inNamedGroup, inLinkGroup);
    // Initialised, not assigned: a string assigned from a returned one is copied.
    wxString text = (TextEffects(part.m_Style) & wxTEXT_ATTR_EFFECT_CAPITALS) ? EscapeText(part.m_strText.Upper())
                                                                             : EscapeText(part.m_strText);
    if (text.find(wxRichTextLineBreakChar) != wxString::npos)
        text.Replace(wxString(wxRichTextLineBreakChar), wxS("<br>"));
    if (text.find(wxS("&apos;")) != wxString::npos)
        text.Replace(wxS("&apos;"), wxS("'"));
    html += text;
    AppendClosingTags(html, currentStyle, part.m_Style, inNamedGroup, inLinkGroup);
    str << html;
}

// ---- Paragraphs and lines ------------------------------------------------------

int wxRichTextHTMLExHandler::TenthsMMToPixels(wxRichTextParagraph* paragraph, int tenthsMM)
{
    // Measured on the screen, like the editor; without a display at the
    // common 96 dots per inch.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI())
        return wxRichTextObject::ConvertTenthsMMToPixels(96, tenthsMM);
    wxScreenDC dc;
    return paragraph->ConvertTenthsMMToPixels(dc, tenthsMM);
}

int wxRichTextHTMLExHandler::SumOfListTops() const
{
    int sum = 0;
    for (int top : m_arrListTops)
        sum += top;
    return sum;
}

void wxRichTextHTMLExHandler::BeginListItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                            CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    const bool rtl = IsRightToLeft(paragraph, m_bRightToLeft);
    CloseLists(indent, str);
    // Bullets stand on the side their paragraph starts: a paragraph that
    // runs the other way than the open list at its indent starts a list of
    // its own.
    if (!m_arrListIndents.empty() && m_arrListIndents.back() == indent && m_arrListRTL.back() != rtl)
        CloseLists(indent - 1, str);
    if (m_arrListIndents.empty() || m_arrListIndents.back() < indent)
    {
        // A deeper list belongs to the item before it.
        if (!m_arrItemOpen.empty() && m_arrItemOpen.back())
            str << wxS("\n");
        const int top = paragraph->GetPosition().y - SumOfListTops();
        wxString tag;
        const int kind = TypeOfList(paragraph, style, tag);
        m_arrListIndents.push_back(indent);
        m_arrListKinds.push_back(kind);
        m_arrListTops.push_back(top);
        m_arrListRTL.push_back(rtl);
        m_arrItemOpen.push_back(false);
        str << tag;
    }
    else if (m_arrItemOpen.back())
    {
        str << wxS("</li>\n");
    }
    // A right-to-left list is the designer's list mirrored: bullets, indent
    // and the sides of the alignment change places, so that a text aligned
    // to its bullet stays beside it.
    int alignment = static_cast<int>(style.GetAlignment());
    wxRichTextAttr shown = style;
    if (m_arrListRTL.back() && (alignment == wxTEXT_ALIGNMENT_LEFT || alignment == wxTEXT_ALIGNMENT_DEFAULT))
        shown.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    else if (m_arrListRTL.back() && alignment == wxTEXT_ALIGNMENT_RIGHT)
        shown.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    alignment = static_cast<int>(shown.GetAlignment());
    wxString align;
    if (alignment != m_nDefaultAlignment)
        align = wxS(" style=\"text-align:") + GetAlignment(shown) + wxS("\"");
    str << wxS("   <li") << align << wxS(">");
    m_arrItemOpen.back() = true;
    m_bListItem = true;
}

void wxRichTextHTMLExHandler::BeginIndentTable(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                               const wxRichTextAttr& style, CHtmlOutput& str)
{
    const int width = TenthsMMToPixels(paragraph, LeftIndent(style) + style.GetLeftSubIndent());
    if (m_bHTML5)
        str << wxS("<div style=\"margin-left:") << ToString(wxMax(width, 0)) << wxS("px;\">");
    else
        str << wxString::Format(
            wxS("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"%dpx\"></td><td>"), width);
    OutputFont(line, style, str);
    if (style.GetLeftSubIndent() < 0)
        str << SymbolicIndent(-style.GetLeftSubIndent());
    m_bIndentTable = true;
}

void wxRichTextHTMLExHandler::BeginParagraphFormatting(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                                       CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    if (indent != 0 && HasBullet(style))
    {
        BeginListItem(paragraph, style, str);
        return;
    }
    CloseLists(-1, str);
    wxString align;
    if (style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED)
    {
        if (m_nDefaultAlignment != 4)
            align = m_bHTML5 ? wxS(" style=\"text-align:justify\"") : wxS(" align=\"justify\"");
    }
    else if (static_cast<int>(style.GetAlignment()) != m_nDefaultAlignment)
    {
        align = wxString::Format(wxS(" style=\"text-align:%s\""), GetAlignment(style));
    }
    str << wxS("<div") << align << wxS(">");
    if (indent != 0)
        BeginIndentTable(paragraph, FirstLine(paragraph), style, str);
}

void wxRichTextHTMLExHandler::BeginLineFormatting(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                                  const wxRichTextAttr& style, CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    if (indent != 0 && HasBullet(style))
    {
        // Every line of a list paragraph is an item of its own.
        BeginListItem(paragraph, style, str);
        return;
    }
    CloseLists(-1, str);
    const int top = paragraph->GetPosition().y + line->GetPosition().y + m_nPaddingTop;
    const int height = line->GetSize().y;
    if (style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED && !m_bHTML5)
    {
        const wxString align = m_nDefaultAlignment != 4 ? wxS(" align=\"justify\"") : wxS("");
        str << wxString::Format(wxS("<div%s class=\"optimize\" style=\"top:%dpx;height:%dpx;\">"), align, top, height);
    }
    else
    {
        const wxString align = static_cast<int>(style.GetAlignment()) != m_nDefaultAlignment
                                   ? wxS("text-align:") + GetAlignment(style)
                                   : wxString();
        str << wxString::Format(wxS("<div class=\"optimize\" style=\"top:%dpx;height:%dpx;%s\">"), top, height, align);
    }
    if (indent != 0)
        BeginIndentTable(paragraph, line, style, str);
}

void wxRichTextHTMLExHandler::EndBlock(const wxRichTextAttr& style, CHtmlOutput& str)
{
    if (m_bIndentTable)
    {
        if (style.HasFont())
            str << wxS("</div>");
        str << (m_bHTML5 ? wxS("</div></div>\n") : wxS("</td></tr></table></div>\n"));
        m_bIndentTable = false;
    }
    else if (m_bListItem)
    {
        // The item stays open for a deeper list that may follow; the next
        // item or the end of its list closes it.
        m_bListItem = false;
    }
    else
    {
        str << wxS("</div>\n");
    }
}

void wxRichTextHTMLExHandler::EndParagraphFormatting(const wxRichTextAttr& style, CHtmlOutput& str)
{
    EndBlock(style, str);
}

void wxRichTextHTMLExHandler::EndLineFormatting(const wxRichTextAttr& style, CHtmlOutput& str)
{
    EndBlock(style, str);
}

// ---- Lists ----------------------------------------------------------------------

void wxRichTextHTMLExHandler::CloseLists(int indent, CHtmlOutput& str)
{
    while (!m_arrListIndents.empty() && m_arrListIndents.back() > indent)
    {
        if (m_arrItemOpen.back())
            str << wxS("</li>\n");
        str << (m_arrListKinds.back() == 1 ? wxS("</ul>") : wxS("</ol>")) << wxS("\n");
        m_arrListIndents.pop_back();
        m_arrListKinds.pop_back();
        m_arrListTops.pop_back();
        m_arrListRTL.pop_back();
        m_arrItemOpen.pop_back();
    }
}

int wxRichTextHTMLExHandler::TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag)
{
    // A nested list stands inside the item of the list around it: its
    // margin is the step from that list's indent.
    const int enclosing = m_arrListIndents.empty() ? 0 : m_arrListIndents.back();
    const int indent = LeftIndent(style);
    const wxString margin = ToString(TenthsMMToPixels(paragraph, indent) - TenthsMMToPixels(paragraph, enclosing));
    const bool rtl = IsRightToLeft(paragraph, m_bRightToLeft);
    wxString position;
    if (m_nMode == 1)
    {
        position = wxString(rtl ? wxS("position:absolute;right:0px;top:") : wxS("position:absolute;left:0px;top:")) +
                   ToString(paragraph->GetPosition().y - SumOfListTops()) +
                   wxS("px;height:") + ToString(paragraph->GetCachedSize().y) + wxS("px;");
    }
    const wxString direction = rtl == m_bRightToLeft ? wxString() : wxString(rtl ? wxS(" dir=\"rtl\"") : wxS(" dir=\"ltr\""));
    const wxString side = rtl ? wxS("margin-right:") : wxS("margin-left:");

    const int bullets = HasBullet(style) ? style.GetBulletStyle() : 0;
    wxString type;
    if ((bullets & wxTEXT_ATTR_BULLET_STYLE_ARABIC) && (bullets & wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        type = wxS("1");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        type = wxS("A");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        type = wxS("a");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        type = wxS("I");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        type = wxS("i");

    if (type.empty())
    {
        tag = wxS("<ul") + direction + wxS(" style=\"") + side + margin + wxS("px;") + position + wxS("\">\n");
        return 1;
    }
    tag = wxS("<ol") + direction + wxS(" style=\"") + side + margin + wxS("px;") + position + wxS("\" type=\"") + type + wxS("\">\n");
    return 0;
}

wxString wxRichTextHTMLExHandler::GetAlignment(const wxRichTextAttr& style)
{
    switch (style.GetAlignment())
    {
    case wxTEXT_ALIGNMENT_CENTRE:
        return wxS("center");
    case wxTEXT_ALIGNMENT_RIGHT:
        return wxS("right");
    case wxTEXT_ALIGNMENT_JUSTIFIED:
        return wxS("justify");
    default:
        return wxS("left");
    }
}

wxString wxRichTextHTMLExHandler::SymbolicIndent(int tenthsMM)
{
    wxString spaces;
    for (int i = 0; i < tenthsMM; i += 20)
        spaces += wxS("&nbsp;");
    return spaces;
}

// ---- Fonts and runs ----------------------------------------------------------------

void wxRichTextHTMLExHandler::OutputFont(const wxRichTextLine* line, const wxRichTextAttr& style,
                                         CHtmlOutput& str)
{
    if (!style.HasFont())
        return;
    SFontInfo font;
    GetFontInfo(style, font);
    wxString& tag = m_strScratch;
    tag.clear();
    tag += wxS("<div style=\"font-family:");
    AppendFontFamilyCSS(tag, font.Face());
    tag += wxS(";font-size:");
    tag += PointToPixel(font.m_nPointSize);
    tag += wxS("px;");
    if (m_nMode == 2 && line && line->GetSize().y != 0)
    {
        tag += wxS("line-height:");
        tag += ToString(line->GetSize().y);
        tag += wxS("px;");
    }
    if (style.HasTextColour() && style.GetTextColour().IsOk())
    {
        tag += wxS("color:");
        tag += RGB2String(style.GetTextColour());
        tag += wxS(";");
    }
    if (style.HasBackgroundColour() && style.GetBackgroundColour().IsOk())
    {
        tag += wxS("background-color:");
        tag += RGB2String(style.GetBackgroundColour());
        tag += wxS(";");
    }
    tag += wxS("\">");
    str << tag;
}

void wxRichTextHTMLExHandler::BeginCharacterFormatting(const wxRichTextLine* line,
                                                       const wxRichTextAttr& currentStyle,
                                                       const wxRichTextAttr& runStyle,
                                                       const wxRichTextAttr& /*paragraphStyle*/,
                                                       CHtmlOutput& str)
{
    wxString tags;
    AppendOpeningTags(tags, line, currentStyle, runStyle, false, false);
    str << tags;
}

void wxRichTextHTMLExHandler::EndCharacterFormatting(const wxRichTextAttr& currentStyle,
                                                     const wxRichTextAttr& runStyle,
                                                     const wxRichTextAttr& /*paragraphStyle*/,
                                                     CHtmlOutput& str)
{
    wxString tags;
    AppendClosingTags(tags, currentStyle, runStyle, false, false);
    str << tags;
}

void wxRichTextHTMLExHandler::AppendOpeningTags(wxString& tags, const wxRichTextLine* line,
                                                const wxRichTextAttr& currentStyle, const wxRichTextAttr& runStyle,
                                                bool inNamedGroup, bool inLinkGroup)
{
    SFontInfo font;
    GetFontInfo(runStyle, font);
    const int effects = TextEffects(runStyle);
    const bool hasLink = CRichTextLink::HasLink(runStyle);
    const wxString& named = NamedStyle(currentStyle, runStyle);
    if (!named.empty())
    {
        if (!inNamedGroup)
        {
            if (IsHeading(named))
            {
                tags += wxS("<");
                tags += named;
                tags += wxS(">");
            }
            else
            {
                tags += wxS("<span class=\"");
                AppendSafeAttribute(tags, named);
                tags += wxS("\">");
            }
            m_bStyleSpan = true;
        }
        // Emphasis the named style gives already is not repeated.
        if (CStyle* style = FindStyle(named))
        {
            if (font.m_bBold && !style->IsBold())
                tags += wxS("<strong>");
            if (font.m_bItalic && !style->IsItalic())
                tags += wxS("<em>");
            if (font.m_bUnderlined && !style->IsUnderline())
                tags += wxS("<u>");
            if (effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH && !style->IsStrikeOut())
                tags += wxS("<s>");
        }
    }
    else
    {
        SFontInfo current;
        GetFontInfo(currentStyle, current);
        // The style span is written into tags straight away and taken out
        // again when it stays empty.
        const size_t spanStart = tags.length();
        tags += wxS("<span style=\"");
        const size_t cssStart = tags.length();
        if (font.Face() != current.Face())
        {
            tags += wxS("font-family:");
            AppendFontFamilyCSS(tags, font.Face());
            tags += wxS(";");
        }
        if (font.m_nPointSize != current.m_nPointSize)
        {
            tags += wxS("font-size:");
            tags += PointToPixel(font.m_nPointSize);
            tags += wxS("px;");
            if (m_nMode == 2 && line && line->GetSize().y != 0)
            {
                tags += wxS("line-height:");
                tags += ToString(line->GetSize().y);
                tags += wxS("px;");
            }
        }
        const wxColour text = TextColour(runStyle);
        if (!SameColour(text, TextColour(currentStyle)) && text.IsOk())
        {
            tags += wxS("color:");
            tags += RGB2String(text);
            tags += wxS(";");
        }
        const wxColour background = BackgroundColour(runStyle);
        if (!SameColour(background, BackgroundColour(currentStyle)) && background.IsOk())
        {
            tags += wxS("background-color:");
            tags += RGB2String(background);
            tags += wxS(";");
        }
        if (tags.length() != cssStart)
        {
            tags += wxS("\">");
            m_bStyleSpan = true;
        }
        else
        {
            tags.erase(spanStart);
        }
        if (font.m_bBold)
            tags += wxS("<strong>");
        if (font.m_bItalic)
            tags += wxS("<em>");
        // A link shows its own underline.
        if (font.m_bUnderlined && !hasLink)
            tags += wxS("<u>");
        if (effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH)
            tags += wxS("<s>");
    }
    if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        tags += wxS("<sup>");
    else if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        tags += wxS("<sub>");
    if (hasLink && !inLinkGroup)
        AppendLinkStartTag(tags, CRichTextLink::FromAttributes(runStyle));
}

void wxRichTextHTMLExHandler::AppendClosingTags(wxString& tags, const wxRichTextAttr& currentStyle,
                                                const wxRichTextAttr& runStyle, bool inNamedGroup, bool inLinkGroup)
{
    SFontInfo font;
    GetFontInfo(runStyle, font);
    const int effects = TextEffects(runStyle);
    const bool hasLink = CRichTextLink::HasLink(runStyle);
    const wxString& named = NamedStyle(currentStyle, runStyle);
    if (hasLink && !inLinkGroup)
        tags += wxS("</a>");
    if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        tags += wxS("</sub>");
    else if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        tags += wxS("</sup>");
    if (!named.empty())
    {
        if (CStyle* style = FindStyle(named))
        {
            if (effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH && !style->IsStrikeOut())
                tags += wxS("</s>");
            if (font.m_bUnderlined && !style->IsUnderline())
                tags += wxS("</u>");
            if (font.m_bItalic && !style->IsItalic())
                tags += wxS("</em>");
            if (font.m_bBold && !style->IsBold())
                tags += wxS("</strong>");
        }
    }
    else
    {
        if (effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH)
            tags += wxS("</s>");
        if (font.m_bUnderlined && !hasLink)
            tags += wxS("</u>");
        if (font.m_bItalic)
            tags += wxS("</em>");
        if (font.m_bBold)
            tags += wxS("</strong>");
    }
    // The element of the named style is the group's to close.
    if (m_bStyleSpan && !(inNamedGroup && !named.empty()))
    {
        m_bStyleSpan = false;
        if (!named.empty() && IsHeading(named))
        {
            tags += wxS("</");
            tags += named;
            tags += wxS(">");
        }
        else
        {
            tags += wxS("</span>");
        }
    }
}

CStyle* wxRichTextHTMLExHandler::FindStyle(const wxString& name)
{
    if (!m_pDoc)
        return nullptr;
    for (size_t i = 0; i < m_pDoc->m_arrStyles.GetCount(); ++i)
    {
        CStyle& style = m_pDoc->m_arrStyles[i];
        if (style.m_strName.IsSameAs(name, false) || style.m_strSelector.IsSameAs(name, false))
            return &style;
    }
    return nullptr;
}
