#include "objects/text/WebText.h"

#include "objects/text/TextPicture.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"
#include "objects/KindInsertion.h"

#include "core/AtomicFileWriter.h"
#include "core/ClipScope.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/SharedColour.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"
#include "core/PageBuffer.h"
#include "model/Border.h"
#include "model/HyperLinkStyle.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/text/BrowserTextDC.h"
#include "objects/text/RichTextHTMLExHandler.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/TextEditorHost.h"
#include "objects/text/TextRanges.h"
#include "objects/BoxRanges.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/settings.h>
#include <wx/textbuf.h>
#include <wx/app.h>

#include <string_view>
#include <wx/window.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CWebText, CBriselObject);

namespace
{
// A rendered text picture larger than this is refused rather than allocated.
const long long kMaxImagePixels = 64LL * 1024 * 1024;
const int kMaxImageSide = 32767;

// The editor's text as it was opened, and the stored text, start empty.
// Those buffers are only ever replaced by new ones, never written into, so
// the texts made on this thread share one empty buffer instead of making two
// each (a project opens thousands of texts, and few of them are edited).
const wxMemoryBuffer& SharedEmptyEditBuffer()
{
    static thread_local const wxMemoryBuffer empty(0);
    return empty;
}

// Calls f for every plain-text run of the top-level paragraphs that holds
// text, in order, until f returns false.
template <class F>
void ForEachTextRun(wxRichTextBuffer& buffer, F f)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (run && !run->GetText().empty() && !f(run))
                return;
        }
    }
}

// The same for the runs that carry a link.
template <class F>
void ForEachLinkRun(wxRichTextBuffer& buffer, F f)
{
    ForEachTextRun(buffer, [&f](wxRichTextPlainText* run) {
        return !CRichTextLink::HasLink(run->GetAttributes()) || f(run);
    });
}

// While it lives, the links of the buffer whose class names one of the
// site's hyperlink styles look as the published page shows them before a
// visit, where the style's rule for the link state sets the link's colour,
// background, weight and slant, and takes the underline away or leaves it
// to the page's link rule. The runs' own attributes come back when it goes.
class CPublishedLinkLook
{
public:
    CPublishedLinkLook(wxRichTextBuffer& buffer, const CBriselDoc* doc, const CBriselPageItem* item)
    {
        if (!doc || doc->m_arrHyperLinkStyles.IsEmpty())
            return;
        const bool pageUnderlines = !item || item->m_Page.m_nUnderlineMode == 1;
        ForEachLinkRun(buffer, [&](wxRichTextPlainText* run) {
            const CHyperLinkStyle* style = Named(*doc, CRichTextLink::FromAttributes(run->GetAttributes()).m_strClass);
            if (!style)
                return true;
            m_saved.emplace_back(run, run->GetAttributes());
            wxRichTextAttr& attr = run->GetAttributes();
            const int state = CHyperLinkStyle::StateLink;
            if (style->m_clrText[state].IsOk())
                attr.SetTextColour(style->m_clrText[state]);
            if (style->m_clrBackground[state].IsOk())
                attr.SetBackgroundColour(style->m_clrBackground[state]);
            if (style->m_bBold[state])
                attr.SetFontWeight(wxFONTWEIGHT_BOLD);
            if (style->m_bItalic[state])
                attr.SetFontStyle(wxFONTSTYLE_ITALIC);
            attr.SetFontUnderlined(style->m_bUnderline[state] && pageUnderlines);
            return true;
        });
    }
    ~CPublishedLinkLook()
    {
        for (auto& saved : m_saved)
            saved.first->GetAttributes() = saved.second;
    }
    CPublishedLinkLook(const CPublishedLinkLook&) = delete;
    CPublishedLinkLook& operator=(const CPublishedLinkLook&) = delete;

private:
    // The style the link's class names, as the page chooses the styles it
    // writes rules for (the whole class, case counts).
    static const CHyperLinkStyle* Named(const CBriselDoc& doc, const wxString& linkClass)
    {
        if (linkClass.empty())
            return nullptr;
        for (size_t i = 0; i < doc.m_arrHyperLinkStyles.GetCount(); ++i)
            if (doc.m_arrHyperLinkStyles[i].m_strName == linkClass)
                return &doc.m_arrHyperLinkStyles[i];
        return nullptr;
    }

    std::vector<std::pair<wxRichTextPlainText*, wxRichTextAttr>> m_saved;
};

// The picture in the file format of the image type. GIF holds at most 256
// colours and a transparent colour instead of an alpha channel.
bool EncodeImage(wxImage& image, int imageType, wxOutputStream& out)
{
    if (imageType == CWebText::ImageJPG)
        return image.SaveFile(out, wxBITMAP_TYPE_JPEG);
    if (imageType != CWebText::ImageGIF)
        return image.SaveFile(out, wxBITMAP_TYPE_PNG);

    // The transparent colour stays apart from the text's colours when
    // they are reduced: search from magenta, not from black.
    unsigned char red = 255;
    unsigned char green = 0;
    unsigned char blue = 255;
    if (image.HasAlpha() && image.FindFirstUnusedColour(&red, &green, &blue, 255, 0, 255))
        image.ConvertAlphaToMask(red, green, blue);
    // A pixel that shows the transparent colour, to find that colour again
    // after the colours were reduced.
    wxPoint transparent(-1, -1);
    if (image.HasMask())
    {
        for (int y = 0; y < image.GetHeight() && transparent.x < 0; ++y)
            for (int x = 0; x < image.GetWidth() && transparent.x < 0; ++x)
                if (image.IsTransparent(x, y))
                    transparent = wxPoint(x, y);
    }
    wxImage reduced;
    wxPalette* palette = nullptr;
    if (!wxQuantize::Quantize(image, reduced, &palette, 255, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
        return false;
    if (palette)
    {
        reduced.SetPalette(*palette);
        delete palette;
    }
    if (transparent.x >= 0)
        reduced.SetMaskColour(reduced.GetRed(transparent.x, transparent.y), reduced.GetGreen(transparent.x, transparent.y),
                              reduced.GetBlue(transparent.x, transparent.y));
    return reduced.SaveFile(out, wxBITMAP_TYPE_GIF);
}

// Whether the toolkit's windows are running, so that system fonts and
// colours can be asked for.
bool IsGuiRunning()
{
    // wxTheApp would cast a console application to the GUI class.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

wxColour WindowTextColour()
{
    return IsGuiRunning() ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT) : *wxBLACK;
}

// The real path of an existing file or folder, links resolved; "" when it
// does not exist.
wxString RealPath(const wxString& path)
{
    char* resolved = realpath(path.fn_str(), nullptr);
    if (!resolved)
        return wxString();
    const wxString result = wxString::FromUTF8(resolved);
    std::free(resolved);
    return result;
}
} // namespace

namespace
{
// Shared with every text made on this thread (a colour is copied by
// reference): opening a project makes thousands of texts.
const wxColour& TextWhite()
{
    static thread_local const wxColour white(*wxWHITE);
    return white;
}
} // namespace

CWebText::CWebText() : m_colReserved(TextWhite()), m_editOpenedText(SharedEmptyEditBuffer())
{
    CommonConstruct();
}

CWebText::CWebText(const wxRect& rect)
    : CBriselObject(rect), m_colReserved(TextWhite()), m_editOpenedText(SharedEmptyEditBuffer())
{
    CommonConstruct();
}

CWebText::~CWebText()
{
    // A text removed while it is edited takes its editor with it.
    DropEditor();
}

void CWebText::CommonConstruct()
{
    m_strHtmlText.clear();
    m_bPublishAsImage = false;
    m_bIncludeTextInAlt = false;
    m_nImageType = ImagePNG;
    m_strUniqueName.clear();
    SetSharedColour(m_colReserved, TextWhite());
    m_bReserved = false;
    m_bEditorScrollbar = false;
    m_bMinSizeDone = false;
    m_nOverflow = 1;
    m_nCompatibility = 0;
    m_bDefragment = false;
    m_nContentHeight = 0;
    m_bPendingSize = true;

    m_nHorizontalAlign = 1;
    m_nVerticalAlign = 0;
    m_nFillType = FillTransparent;
    m_nBorderStyle = CBorder::StyleSolid;
    m_nBorderWidth = 0;
    // Shared with every text made on this thread (a colour is copied by
    // reference): opening a project makes thousands of texts, and most keep
    // this border colour.
    static thread_local const wxColour defaultBorder(192, 192, 192);
    SetSharedColour(m_colBorder, defaultBorder);
    m_bEditing = false;
    m_pView = nullptr;

    if (m_pBuffer)
        m_pBuffer->SetMargins(0);
}

// ---- Set-up and layout -------------------------------------------------------------

wxRichTextBuffer& CWebText::GetBuffer()
{
    wxRichTextBuffer& buffer = ReadBuffer();
    // The caller may change the text: its stored form no longer counts, nor
    // the count of its links to files.
    m_nLocalLinks = -1;
    if (m_bStoredCurrent)
    {
        m_bStoredCurrent = false;
        m_storedText.Clear();
    }
    return buffer;
}

wxRichTextBuffer& CWebText::ReadBuffer()
{
    ApplyPendingStyleSheet();
    if (m_bTextStored)
        ReadStoredText();
    return Buffer();
}

wxRichTextBuffer& CWebText::Buffer()
{
    if (!m_pBuffer)
    {
        m_pBuffer = std::make_unique<wxRichTextBuffer>();
        m_pBuffer->SetMargins(0);
    }
    return *m_pBuffer;
}

namespace
{
// Whether stored rich text names a paragraph, list, box or character style:
// one pass over the attributes ending in "style=" (font and bullet styles
// are numbers, not names).
bool NamesStyle(const char* bytes, size_t length)
{
    static const char kEnd[] = "style=\"";
    static const char* const kNames[] = {" par", " list", " box", " character"};
    const size_t endLength = sizeof(kEnd) - 1;
    if (!bytes || length < endLength)
        return false;
    // Opening a project asks this of every text. A "y" is rare in the
    // markup (names and numbers): each one is found with memchr, and only
    // there is the attribute end looked for around it.
    const char* const end = bytes + length;
    for (const char* at = bytes + 2; at < end; ++at)
    {
        at = static_cast<const char*>(std::memchr(at, 'y', static_cast<size_t>(end - at)));
        if (!at)
            return false;
        const char* found = at - 2;
        if (static_cast<size_t>(end - found) < endLength || std::memcmp(found, kEnd, endLength) != 0)
            continue;
        for (const char* name : kNames)
        {
            const size_t nameLength = std::strlen(name);
            if (static_cast<size_t>(found - bytes) >= nameLength && std::memcmp(found - nameLength, name, nameLength) == 0)
                return true;
        }
    }
    return false;
}
} // namespace

namespace
{
// Whether a sheet can give a text anything: it holds a style, or goes on to
// another sheet that may.
bool SheetHasStyles(const wxRichTextStyleSheet* sheet)
{
    return sheet && (sheet->GetCharacterStyleCount() > 0 || sheet->GetParagraphStyleCount() > 0 ||
                     sheet->GetListStyleCount() > 0 || sheet->GetBoxStyleCount() > 0 || sheet->GetNextSheet());
}
} // namespace

void CWebText::ApplyStyleSheet(wxRichTextStyleSheet* sheet)
{
    m_bRenderDirty = true;
    if (m_bTextStored)
    {
        // Only a sheet that has styles can give a text anything (a project
        // without named styles has none to give); whether the stored text
        // names one waits until the text is needed.
        m_pPendingSheet = SheetHasStyles(sheet) ? sheet : nullptr;
        return;
    }
    m_pPendingSheet = nullptr;
    ApplySheetToBuffer(sheet);
}

void CWebText::ApplySheetNow()
{
    wxRichTextStyleSheet* sheet = m_pPendingSheet;
    m_pPendingSheet = nullptr;
    // Only paragraphs, lists, boxes and runs that name a style take
    // anything from the sheet.
    if (m_bTextStored && sheet &&
        NamesStyle(reinterpret_cast<const char*>(m_storedText.GetData()), m_storedText.GetLength()))
        ApplySheetToBuffer(sheet);
}

void CWebText::ApplySheetToBuffer(wxRichTextStyleSheet* sheet)
{
    // The toolkit gives paragraphs and lists their named styles again and
    // leaves the runs as stored, so that a text opened and saved keeps its
    // bytes; a link in a named run is put back should the toolkit drop it.
    wxRichTextBuffer& buffer = GetBuffer();
    buffer.SetStyleSheet(sheet);
    if (!sheet)
        return;
    std::vector<std::pair<wxRichTextPlainText*, CRichTextLink>> links;
    ForEachTextRun(buffer, [&links](wxRichTextPlainText* run) {
        const wxRichTextAttr& attr = run->GetAttributes();
        if (!attr.GetCharacterStyleName().empty() && CRichTextLink::HasLink(attr))
            links.emplace_back(run, CRichTextLink::FromAttributes(attr));
        return true;
    });
    ApplySheetKeepingOwnLists(buffer, sheet);
    for (auto& entry : links)
        entry.second.ApplyTo(entry.first->GetAttributes());
    buffer.Invalidate(wxRICHTEXT_ALL);
}

namespace
{
// The attributes of a run that names a style, following the style's edit
// from was to now: each attribute the run shows as the style gave it
// (shown: the run as drawn, its paragraph's attributes under its own; the
// run has none of its own where the style gave none) takes the style's
// value as it now is (or none); one given to the run over the style
// stays. A link keeps its colour and underline. False when nothing
// changes.
bool FollowStyle(wxRichTextAttr& run, const wxRichTextAttr& shown, const wxRichTextAttr& was,
                 const wxRichTextAttr& now, bool link)
{
    const wxRichTextAttr before = run;
    const auto asItWas = [&](long flag, bool same) { return was.HasFlag(flag) ? same : !run.HasFlag(flag); };
    if (asItWas(wxTEXT_ATTR_FONT_FACE, shown.GetFontFaceName() == was.GetFontFaceName()))
    {
        if (now.HasFontFaceName())
            run.SetFontFaceName(now.GetFontFaceName());
        else
            run.RemoveFlag(wxTEXT_ATTR_FONT_FACE);
    }
    if (!run.HasFontPixelSize() &&
        asItWas(wxTEXT_ATTR_FONT_POINT_SIZE, shown.HasFontPointSize() && shown.GetFontSize() == was.GetFontSize()))
    {
        if (now.HasFontPointSize())
            run.SetFontPointSize(now.GetFontSize());
        else
            run.RemoveFlag(wxTEXT_ATTR_FONT_POINT_SIZE);
    }
    const auto bold = [](const wxRichTextAttr& attr) {
        return attr.HasFontWeight() && attr.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    };
    if (asItWas(wxTEXT_ATTR_FONT_WEIGHT, bold(shown) == bold(was)))
    {
        if (now.HasFontWeight())
            run.SetFontWeight(now.GetFontWeight());
        else
            run.RemoveFlag(wxTEXT_ATTR_FONT_WEIGHT);
    }
    const auto italic = [](const wxRichTextAttr& attr) {
        return attr.HasFontItalic() && attr.GetFontStyle() == wxFONTSTYLE_ITALIC;
    };
    if (asItWas(wxTEXT_ATTR_FONT_ITALIC, italic(shown) == italic(was)))
    {
        if (now.HasFontItalic())
            run.SetFontStyle(now.GetFontStyle());
        else
            run.RemoveFlag(wxTEXT_ATTR_FONT_ITALIC);
    }
    const auto underlined = [](const wxRichTextAttr& attr) {
        return attr.HasFontUnderlined() && attr.GetFontUnderlined();
    };
    if (!link && asItWas(wxTEXT_ATTR_FONT_UNDERLINE, underlined(shown) == underlined(was)))
    {
        if (now.HasFontUnderlined())
            run.SetFontUnderlined(now.GetFontUnderlined());
        else
            run.RemoveFlag(wxTEXT_ATTR_FONT_UNDERLINE);
    }
    // The style's strike-through is one effect among the run's.
    constexpr int strike = wxTEXT_ATTR_EFFECT_STRIKETHROUGH;
    const auto says = [](const wxRichTextAttr& attr) {
        return attr.HasTextEffects() && (attr.GetTextEffectFlags() & strike) != 0;
    };
    const auto struck = [&](const wxRichTextAttr& attr) { return says(attr) && (attr.GetTextEffects() & strike) != 0; };
    if ((says(was) ? struck(shown) == struck(was) : !says(run)) && says(now))
    {
        const int flags = (run.HasTextEffects() ? run.GetTextEffectFlags() : 0) | strike;
        const int effects = ((run.HasTextEffects() ? run.GetTextEffects() : 0) & ~strike) | (struck(now) ? strike : 0);
        run.SetTextEffectFlags(flags);
        run.SetTextEffects(effects);
    }
    if (!link && asItWas(wxTEXT_ATTR_TEXT_COLOUR, shown.GetTextColour() == was.GetTextColour()))
    {
        if (now.HasTextColour())
            run.SetTextColour(now.GetTextColour());
        else
            run.RemoveFlag(wxTEXT_ATTR_TEXT_COLOUR);
    }
    if (asItWas(wxTEXT_ATTR_BACKGROUND_COLOUR,
                shown.HasBackgroundColour() && shown.GetBackgroundColour() == was.GetBackgroundColour()))
    {
        if (now.HasBackgroundColour())
            run.SetBackgroundColour(now.GetBackgroundColour());
        else
            run.RemoveFlag(wxTEXT_ATTR_BACKGROUND_COLOUR);
    }
    return !(run == before);
}
} // namespace

void CWebText::FollowEditedStyles(const wxRichTextStyleSheet& before, wxRichTextStyleSheet* after)
{
    if (!after)
        return;
    // A text not read yet that names no style has nothing to follow.
    if (m_bTextStored &&
        !NamesStyle(reinterpret_cast<const char*>(m_storedText.GetData()), m_storedText.GetLength()))
        return;
    // Looked at first without taking the text for changes, so that a text
    // whose words follow no edited style keeps its stored form.
    std::vector<std::pair<wxRichTextObject*, wxRichTextAttr>> changes;
    wxRichTextBuffer& buffer = ReadBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextObject* run = child->GetData();
            const wxString& name = run->GetAttributes().GetCharacterStyleName();
            if (name.empty())
                continue;
            wxRichTextCharacterStyleDefinition* was = before.FindCharacterStyle(name, false);
            wxRichTextCharacterStyleDefinition* now = after->FindCharacterStyle(name, false);
            if (!was || !now)
                continue;
            wxRichTextAttr attr = run->GetAttributes();
            if (FollowStyle(attr, paragraph->GetCombinedAttributes(attr), was->GetStyleMergedWithBase(&before),
                            now->GetStyleMergedWithBase(after), CRichTextLink::HasLink(attr)))
                changes.emplace_back(run, attr);
        }
    }
    if (changes.empty())
        return;
    // The runs stay where they are: the text is read already.
    GetBuffer();
    for (auto& [run, attr] : changes)
        run->SetAttributes(attr);
    buffer.Invalidate(wxRICHTEXT_ALL);
    m_bRenderDirty = true;
}

void CWebText::ApplySheetKeepingOwnLists(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet)
{
    // The toolkit takes the list a paragraph names from the sheet without
    // asking whether the sheet has it, and crashes on one it lacks. The
    // project's sheet holds its bullet and numbered lists only; the numbered,
    // lettered and Roman lists of Bullets and Numbering, and a list of a text
    // from elsewhere, are not in it. Such a paragraph keeps the indent and
    // bullet it was given, and the name it is stored with.
    std::vector<std::pair<wxRichTextParagraph*, wxString>> ownLists;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        wxRichTextAttr& attr = paragraph->GetAttributes();
        const wxString list = attr.GetListStyleName();
        if (list.empty() || !attr.GetParagraphStyleName().empty() || sheet->FindListStyle(list))
            continue;
        ownLists.emplace_back(paragraph, list);
        attr.SetListStyleName(wxEmptyString);
    }
    buffer.ApplyStyleSheet(sheet);
    for (auto& [paragraph, list] : ownLists)
        paragraph->GetAttributes().SetListStyleName(list);
}

void CWebText::ReadStoredText()
{
    m_bTextStored = false;
    // The stored form is kept (its bytes are shared) for the next save.
    const CStoredBytes stored = m_storedText;
    m_bStoredCurrent = true;
    wxRichTextBuffer& buffer = Buffer();
    m_bReadWithPageFont = m_bStoredFontKept;
    m_nReadFontSize = m_bStoredFontKept ? m_nStoredFontSize : 0;
    m_readFontFace.reset();
    m_nMeasuredWidth = -1;
    if (m_bStoredFontKept)
    {
        m_bStoredFontKept = false;
        buffer.SetBasicStyle(
            DefaultTextStyle(m_storedFontFace ? *m_storedFontFace : wxString(), m_nStoredFontSize, WindowTextColour()));
        m_readFontFace = std::move(m_storedFontFace);
        m_storedFontFace.reset();
    }
    else
        buffer.SetBasicStyle(wxRichTextAttr());
    buffer.SetStyleSheet(nullptr);
    if (!stored.IsEmpty())
        CRichTextXmlHandler::LoadBuffer(buffer, stored.GetData(), stored.GetLength());
    buffer.SetStyleSheet(GetStyleSheet());
    // The canvas counts the lists as the published page does, whatever
    // numbers the text was stored with (texts saved before counted a list
    // continued after Enter as 1. 1. 1.); the stored form stays the one a
    // save writes, which is read the same way.
    wxRichTextHTMLExHandler::NumberListsAsWritten(buffer, m_pPageItem && m_pPageItem->m_Page.m_nTextDirection == 1);
    // A text whose own alignment is missing or "default" is not written
    // with one, and the next reading would start from left alignment: take
    // it as left now, so that a project saves the same way every time it is
    // opened.
    wxRichTextAttr& basic = buffer.GetAttributes();
    if (!basic.HasAlignment() || basic.GetAlignment() == wxTEXT_ALIGNMENT_DEFAULT)
        basic.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    buffer.Invalidate(wxRICHTEXT_ALL);
}

wxRichTextStyleSheet* CWebText::GetStyleSheet()
{
    return m_pDoc ? m_pDoc->m_pStyleSheet : nullptr;
}

namespace
{
// The page font face a text not read yet keeps. The texts of a page, and
// mostly of a whole project, name one face: the last face kept on this
// thread is shared while the next text's page names the same characters,
// instead of every text holding a copy of its own.
std::shared_ptr<const wxString> SharedFontFace(const wxString& face)
{
    static thread_local std::shared_ptr<const wxString> last;
    if (face.empty())
        return nullptr;
    if (!last || last->length() != face.length() ||
        std::wmemcmp(last->wx_str(), face.wx_str(), face.length()) != 0)
        last = std::make_shared<const wxString>(face);
    return last;
}
} // namespace

void CWebText::KeepPageFontOf(const CWebText& text)
{
    m_bStoredFontKept = true;
    m_storedFontFace.reset();
    m_nStoredFontSize = 0;
    if (text.m_pPageItem)
    {
        m_storedFontFace = SharedFontFace(text.m_pPageItem->m_Page.m_strFontFamily);
        m_nStoredFontSize = text.m_pPageItem->m_Page.m_nFontSize;
    }
}

wxRichTextAttr CWebText::GetDefaultTextStyle(const wxColour& colour)
{
    if (!m_pPageItem)
        return DefaultTextStyle(wxString(), 0, colour);
    const CBriselPage& page = m_pPageItem->m_Page;
    return DefaultTextStyle(page.m_strFontFamily, page.m_nFontSize, colour);
}

wxRichTextAttr CWebText::DefaultTextStyle(const wxString& face, int pageFontSize, const wxColour& colour)
{
    // A size from a damaged project must not reach the font.
    const int size = pageFontSize > 0 && pageFontSize <= 1000 ? pageFontSize : 0;
    wxRichTextAttr attr;
    if (IsGuiRunning())
    {
        // Taking a font's attributes asks the font system for its family:
        // done once per size (opening a project asks for every text).
        static thread_local int fontSize = -1;
        static thread_local wxRichTextAttr fontAttributes;
        if (fontSize != size)
        {
            wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
            if (size > 0)
                font.SetPointSize(size);
            fontAttributes = wxRichTextAttr();
            fontAttributes.SetFont(font);
            fontSize = size;
        }
        attr = fontAttributes;
    }
    else
    {
        // Reading a project without the toolkit's windows (a converter,
        // the fuzzer): no system font to start from.
        attr.SetFontSize(size > 0 ? size : 10);
        attr.SetFontWeight(wxFONTWEIGHT_NORMAL);
        attr.SetFontStyle(wxFONTSTYLE_NORMAL);
        attr.SetFontUnderlined(false);
    }
    // The face is kept as text: a font object would forget a face this
    // machine does not have, and the page is published with it all the same.
    if (!face.empty())
        attr.SetFontFaceName(face);
    if (colour.IsOk())
        attr.SetTextColour(colour);
    attr.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    attr.SetParagraphSpacingBefore(0);
    attr.SetParagraphSpacingAfter(0);
    return attr;
}

void CWebText::Initialize(const wxString& text, CBriselView* view)
{
    // The new text replaces a stored one unread.
    m_bTextStored = false;
    m_bStoredCurrent = false;
    m_nLocalLinks = -1;
    m_pPendingSheet = nullptr;
    m_storedText.Clear();
    m_bEditing = false;
    m_bPendingSize = true;

    const wxColour colour = m_pPageItem ? m_pPageItem->m_Page.m_colText : *wxBLACK;
    const wxRichTextAttr style = GetDefaultTextStyle(colour);
    GetBuffer().SetBasicStyle(style);
    GetBuffer().SetDefaultStyle(wxRichTextAttr());

    GetBuffer().Reset();
    wxRichTextAttr fontAndColour;
    fontAndColour.SetFontFaceName(style.GetFontFaceName());
    fontAndColour.SetFontSize(style.GetFontSize());
    fontAndColour.SetFontWeight(style.GetFontWeight());
    fontAndColour.SetFontStyle(style.GetFontStyle());
    fontAndColour.SetFontUnderlined(style.GetFontUnderlined());
    fontAndColour.SetFontFamily(style.GetFontFamily());
    if (style.HasTextColour())
        fontAndColour.SetTextColour(style.GetTextColour());
    GetBuffer().BeginStyle(fontAndColour);
    GetBuffer().InsertTextWithUndo(0, wxTextBuffer::Translate(text, wxTextFileType_Unix), nullptr,
                                wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
    GetBuffer().EndStyle();
    // The new object starts without an undo history of its own.
    if (GetBuffer().GetCommandProcessor())
        GetBuffer().GetCommandProcessor()->ClearCommands();

    GetBuffer().SetStyleSheet(GetStyleSheet());
    m_pView = view;
    MoveTo(m_rect, view);
    Invalidate();
}

wxRect CWebText::GetInnerRect(const wxRect& rect)
{
    wxRect inner = rect;
    const int border = GetBorderWidth();
    if (m_nBorderRadius == 0 && GetBorderStyle() != 0 && border > 0)
        inner = wxRect(inner.x + border, inner.y + border, inner.width - 2 * border - 1,
                       inner.height - 2 * border - 1);
    // Padding that does not fit is not applied at all.
    if (inner.width >= m_nPaddingLeft + m_nPaddingRight && inner.height >= m_nPaddingTop + m_nPaddingBottom)
        inner = wxRect(inner.x + m_nPaddingLeft, inner.y + m_nPaddingTop,
                       inner.width - m_nPaddingLeft - m_nPaddingRight,
                       inner.height - m_nPaddingTop - m_nPaddingBottom);
    return inner;
}

namespace
{
// The browser's line breaks reach the layout as lines that fill their room
// (BrowserTextDC): a centred or right-aligned line is placed again by its
// own width, without the blanks at its end, which hang past the edge.
void PlaceAlignedLines(wxRichTextBuffer& buffer, wxDC& dc)
{
    wxRichTextDrawingContext context(&buffer);
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        const wxRichTextAttr attr = paragraph->GetCombinedAttributes();
        const int alignment = attr.HasAlignment() ? attr.GetAlignment() : wxTEXT_ALIGNMENT_LEFT;
        if (alignment != wxTEXT_ALIGNMENT_CENTRE && alignment != wxTEXT_ALIGNMENT_RIGHT)
            continue;
        for (wxRichTextLine* line : paragraph->GetLines())
        {
            wxRichTextRange range = line->GetAbsoluteRange();
            const wxString text = paragraph->GetTextForRange(range);
            size_t blanks = 0;
            while (blanks < text.length() && text[text.length() - 1 - blanks] == ' ')
                ++blanks;
            range.SetEnd(range.GetEnd() - static_cast<long>(blanks));
            wxSize size;
            int descent = 0;
            if (range.GetLength() <= 0 ||
                !paragraph->GetRangeSize(range, size, descent, dc, context, wxRICHTEXT_UNFORMATTED))
                continue;
            const int extra = line->GetSize().x - size.x;
            if (extra == 0)
                continue;
            wxPoint position = line->GetPosition();
            position.x += alignment == wxTEXT_ALIGNMENT_CENTRE ? extra / 2 : extra;
            line->SetPosition(position);
            line->SetSize(wxSize(size.x, line->GetSize().y));
        }
    }
}

// Lays buffer out by layOut, with the lines of each paragraph ended in the
// room it has (browserText, where it measures, told where the paragraphs'
// lines start): where the last layout's starts are not those of this one
// (a text laid out the first time, a list item added), it is laid out again
// with the new.
void LayOutInRooms(wxRichTextBuffer& buffer, CBrowserTextDC* browserText, const std::function<void()>& layOut)
{
    if (browserText)
        browserText->SetParagraphRooms(buffer);
    layOut();
    if (browserText && browserText->SetParagraphRooms(buffer))
    {
        buffer.Invalidate(wxRICHTEXT_ALL);
        layOut();
    }
}

// Lays buffer out in a box of size as the browser breaks its lines, dc
// measuring (a CBrowserTextDC, or the canvas's own context without one).
void LayOutAsPublished(wxRichTextBuffer& buffer, wxDC& dc, const wxSize& size)
{
    wxRichTextDrawingContext context(&buffer);
    const wxRect area(wxPoint(0, 0), size);
    CBrowserTextDC* browserText = dynamic_cast<CBrowserTextDC*>(&dc);
    LayOutInRooms(buffer, browserText, [&] { buffer.Layout(dc, context, area, area, wxRICHTEXT_LAYOUT_SPECIFIED_RECT); });
    PlaceAlignedLines(buffer, dc);
}

// The same with a measuring context of its own, for a layout without a
// drawing (the window's, publishing's).
void LayOutAsPublished(wxRichTextBuffer& buffer, const wxSize& size)
{
    CBrowserTextDC dc;
    dc.SetWrapWidth(size.x);
    LayOutAsPublished(buffer, dc, size);
}
} // namespace

void CWebText::Layout()
{
    // A text not read yet is laid out when it is first drawn.
    if (m_bTextStored)
        return;
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* window = ui ? ui->GetMainWindow() : nullptr;
    if (!window)
        return;
    const wxRect inner = GetInnerRect(m_rect);
    if (inner.width <= 0 || inner.height <= 0)
        return;
    CPublishedLinkLook links(ReadBuffer(), m_pDoc, m_pPageItem);
    m_nMeasuredWidth = -1;
    LayOutAsPublished(ReadBuffer(), inner.GetSize());
}

namespace
{
// Whether a paragraph of buffer is an item of a list, or may be by its style.
bool HoldsList(wxRichTextBuffer& buffer)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        const wxRichTextAttr& own = paragraph->GetAttributes();
        if ((own.HasBulletStyle() && own.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE) ||
            !own.GetParagraphStyleName().empty() || !own.GetListStyleName().empty())
            return true;
    }
    return false;
}
} // namespace

void CWebText::EnsureLayout()
{
    if (!ReadBuffer().IsDirty())
        return;
    const wxRect inner = GetInnerRect(m_rect);
    if (inner.width <= 0 || inner.height <= 0)
        return;
    // Publishing needs no window: the text is measured without one.
    m_nMeasuredWidth = -1;
    LayOutAsPublished(ReadBuffer(), inner.GetSize());
}

bool CWebText::GetStackedSize(wxDC* dc, int width, wxSize& size)
{
    size = wxSize(width, CalculateMinSize(dc, width).y);
    return true;
}

wxSize CWebText::CalculateMinSize(wxDC* dc, int width)
{
    int textHeight = 10;
    if (dc && width > 0)
    {
        // Measured as the canvas lays the text out, whatever context dc is.
        CBrowserTextDC measuring;
        measuring.SetWrapWidth(width);
        wxRichTextDrawingContext context(&ReadBuffer());
        const wxRect area(0, 0, width, 9999);
        m_nMeasuredWidth = -1;
        bool laidOut = false;
        LayOutInRooms(ReadBuffer(), &measuring,
                      [&] { laidOut = ReadBuffer().Layout(measuring, context, area, area, wxRICHTEXT_FIXED_WIDTH); });
        if (laidOut)
        {
            textHeight = ReadBuffer().GetCachedSize().y;
            m_nMeasuredWidth = width;
        }
    }
    m_nContentHeight = textHeight + m_nPaddingTop + m_nPaddingBottom;
    return wxSize(wxMax(2, m_nPaddingLeft + m_nPaddingRight), m_nContentHeight);
}

bool CWebText::HasLineSpacing()
{
    // Asked for the style rules and for the HTML of every text of a page:
    // answered by the walk through the runs while the page is generated.
    if (CRunSummaryScope::Alive())
        return RunSummary().m_bLineSpacing;
    wxRichTextBuffer& buffer = ReadBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        // Mostly of exactly that class, told without the walk up its bases.
        wxRichTextObject* const child = node->GetData();
        wxRichTextParagraph* paragraph = child->GetClassInfo() == wxCLASSINFO(wxRichTextParagraph)
                                             ? static_cast<wxRichTextParagraph*>(child)
                                             : wxDynamicCast(child, wxRichTextParagraph);
        if (paragraph && ParagraphHasLineSpacing(buffer, paragraph))
            return true;
    }
    return false;
}

bool CWebText::ParagraphHasLineSpacing(wxRichTextBuffer& buffer, wxRichTextParagraph* paragraph)
{
    // A paragraph's combined line spacing is its own when it has one, else
    // the basic style's (the paragraph's combined attributes apply its own
    // over the basic style): read without combining all the attributes.
    const wxRichTextAttr* attr = &paragraph->GetAttributes();
    if (!attr->HasLineSpacing())
    {
        wxRichTextObject* const parent = paragraph->GetParent();
        wxRichTextParagraphLayoutBox* box =
            parent == &buffer ? &buffer : wxDynamicCast(parent, wxRichTextParagraphLayoutBox);
        if (!box)
            return false;
        attr = &box->GetBasicStyle();
    }
    return attr->HasLineSpacing() && attr->GetLineSpacing() != 0 &&
           attr->GetLineSpacing() != wxTEXT_ATTR_LINE_SPACING_NORMAL;
}

// ---- Small answers ---------------------------------------------------------------

wxString CWebText::GetName()
{
    return wxS("Text");
}

int CWebText::GetImageIndex()
{
    return 1;
}

int CWebText::GetHorizontalAlign()
{
    return -1;
}

void CWebText::OnEditProperties()
{
}

bool CWebText::UseDIV()
{
    return !m_bPublishAsImage && CBriselObject::UseDIV();
}

void CWebText::ResetUniqueName()
{
    m_strUniqueName.clear();
}

wxString CWebText::GetBkColor()
{
    return wxString();
}

wxString CWebText::GetBkImage()
{
    return wxString();
}

wxString CWebText::GetHeaderHTML()
{
    return wxString();
}

void CWebText::FreeMemory()
{
    m_BackgroundImage.Destroy();
    // The picture of the runs is made again once the text is drawn twice
    // unchanged; copies drawing through it draw themselves meanwhile.
    m_pPicture.reset();
    CBriselObject::FreeMemory();
}

// ---- Handing the drawing on ---------------------------------------------------------

namespace
{
// Whether two page font faces name the same characters (null: no face).
bool SameFace(const std::shared_ptr<const wxString>& a, const std::shared_ptr<const wxString>& b)
{
    if (!a || !b)
        return !a && !b;
    return a == b || *a == *b;
}

// What the box of a text gives its layout: the box's size, the text area
// inside border and padding, and the paddings its height is measured with.
struct STextBox
{
    wxSize size;
    wxRect inner; // relative to the box's top left corner
    int paddingTop = 0;
    int paddingBottom = 0;

    bool operator==(const STextBox& other) const
    {
        return size == other.size && inner == other.inner && paddingTop == other.paddingTop &&
               paddingBottom == other.paddingBottom;
    }
};

struct SKeptText : public CKeptDrawing
{
    CStoredBytes stored; // the stored form the buffer was read from
    std::shared_ptr<const wxString> fontFace;
    int fontSize = 0;
    bool pageFont = false;
    wxRichTextStyleSheet* sheet = nullptr;
    std::unique_ptr<wxRichTextBuffer> buffer;
    // The layout, the measured height and the picture, for a box like box.
    STextBox box;
    bool minSizeDone = false;
    int contentHeight = 0;
    std::shared_ptr<CTextPicture> picture;
};

template <class Text> STextBox BoxOf(Text& text)
{
    STextBox box;
    box.size = text.m_rect.GetSize();
    box.inner = text.GetInnerRect(text.m_rect);
    box.inner.Offset(-text.m_rect.GetTopLeft());
    box.paddingTop = text.m_nPaddingTop;
    box.paddingBottom = text.m_nPaddingBottom;
    return box;
}
} // namespace

std::unique_ptr<CKeptDrawing> CWebText::GiveUpDrawing()
{
    // Only a text of this very kind (the kinds built on it draw more than
    // their runs), read from its stored form and not handed out for changes
    // since, whose runs name no style a sheet could give them anew.
    if (GetClassInfo() != wxCLASSINFO(CWebText) || m_bEditing || m_pEditorHost || m_bTextStored ||
        !m_bStoredCurrent || !m_pBuffer || m_pPendingSheet ||
        NamesStyle(reinterpret_cast<const char*>(m_storedText.GetData()), m_storedText.GetLength()))
        return nullptr;
    auto kept = std::make_unique<SKeptText>();
    kept->stored = m_storedText;
    kept->fontFace = m_readFontFace;
    kept->fontSize = m_nReadFontSize;
    kept->pageFont = m_bReadWithPageFont;
    kept->sheet = m_pBuffer->GetStyleSheet();
    kept->box = BoxOf(*this);
    // The layout counts only where it is the one the first paint of a text
    // read anew makes: measured at the width of its text area, unchanged since.
    kept->minSizeDone = m_bMinSizeDone && !m_pBuffer->IsDirty() && m_nMeasuredWidth >= 0 &&
                        m_nMeasuredWidth == kept->box.inner.width;
    kept->contentHeight = m_nContentHeight;
    kept->buffer = std::move(m_pBuffer);
    kept->picture = std::move(m_pPicture);
    // The text is read again should anything still ask it.
    m_bTextStored = true;
    m_bStoredCurrent = false;
    m_bStoredFontKept = m_bReadWithPageFont;
    m_storedFontFace = m_readFontFace;
    m_nStoredFontSize = m_nReadFontSize;
    m_bMinSizeDone = false;
    m_nMeasuredWidth = -1;
    return kept;
}

bool CWebText::StoredAs(const CStoredBytes& stored, bool pageFont, int fontSize,
                        const std::shared_ptr<const wxString>& fontFace) const
{
    if (pageFont != m_bStoredFontKept ||
        (m_bStoredFontKept && (fontSize != m_nStoredFontSize || !SameFace(fontFace, m_storedFontFace))))
        return false;
    const size_t length = m_storedText.GetLength();
    return length == stored.GetLength() &&
           (length == 0 || m_storedText.GetData() == stored.GetData() ||
            std::memcmp(m_storedText.GetData(), stored.GetData(), length) == 0);
}

void CWebText::TakeOverDrawing(CKeptDrawing& drawing)
{
    SKeptText* kept = dynamic_cast<SKeptText*>(&drawing);
    if (!kept || !kept->buffer || GetClassInfo() != wxCLASSINFO(CWebText) || !m_bTextStored || m_pBuffer ||
        m_pPendingSheet || GetStyleSheet() != kept->sheet ||
        !StoredAs(kept->stored, kept->pageFont, kept->fontSize, kept->fontFace))
        return;
    // Read from the same bytes with the same basic style and sheet: the
    // buffer holds what reading the bytes would give.
    m_pBuffer = std::move(kept->buffer);
    m_bTextStored = false;
    m_bStoredCurrent = true;
    m_bReadWithPageFont = m_bStoredFontKept;
    m_nReadFontSize = m_bStoredFontKept ? m_nStoredFontSize : 0;
    m_readFontFace = m_bStoredFontKept ? std::move(m_storedFontFace) : nullptr;
    m_bStoredFontKept = false;
    m_storedFontFace.reset();
    if (kept->minSizeDone && kept->box == BoxOf(*this))
    {
        // Laid out in a text area of the same size: the layout, height and
        // picture stand (the picture still checks its runs when drawn).
        m_bMinSizeDone = true;
        m_nContentHeight = kept->contentHeight;
        m_nMeasuredWidth = kept->box.inner.width;
        m_pPicture = std::move(kept->picture);
    }
    else
        m_pBuffer->Invalidate(wxRICHTEXT_ALL);
}

// ---- Assets and links ------------------------------------------------------------

int CWebText::GetAssetCount()
{
    // Each save asks every text: a text unchanged since it was counted
    // (read from the project or written by a save, its buffer not handed
    // out for changes since) answers from the count kept.
    // A text whose stored form (read, or written by the last save or undo
    // step and not changed since) does not hold the file scheme links to no
    // file: its runs are not walked for the count (a style the sheet gives
    // it is applied first, which reads it).
    ApplyPendingStyleSheet();
    if ((m_bTextStored || m_bStoredCurrent) && m_nLocalLinks < 0 &&
        !FindBytes(reinterpret_cast<const char*>(m_storedText.GetData()), m_storedText.GetLength(), "file://"))
        m_nLocalLinks = 0;
    const bool unchanged = m_bTextStored || m_bStoredCurrent;
    if (!unchanged || m_nLocalLinks < 0)
    {
        const int count = GetAssetCountEx();
        m_nLocalLinks = m_bTextStored || m_bStoredCurrent ? count : -1;
        return (m_strBackgroundImage.empty() ? 0 : 1) + count;
    }
    return (m_strBackgroundImage.empty() ? 0 : 1) + m_nLocalLinks;
}

wxString CWebText::GetAssetFileName(int index)
{
    if (!m_strBackgroundImage.empty())
        return index == 0 ? m_strBackgroundImage : GetAssetFileNameEx(index - 1);
    return GetAssetFileNameEx(index);
}

void CWebText::SetAssetFileName(int index, wxString& file)
{
    if (!m_strBackgroundImage.empty())
    {
        if (index == 0)
            m_strBackgroundImage = file;
        else
            SetAssetFileNameEx(index - 1, file);
    }
    else
    {
        SetAssetFileNameEx(index, file);
    }
    m_bAssetsModified = true;
}

void CWebText::GetStyles(wxArrayString& styles)
{
    for (const wxString* name : RunSummary().m_Styles)
        AddIfUnique(styles, *name);
}

int CWebText::GetURLCount()
{
    int count = 0;
    ForEachLinkRun(ReadBuffer(), [&count](wxRichTextPlainText*) {
        ++count;
        return true;
    });
    return count;
}

wxString CWebText::GetURL(int index)
{
    wxString url;
    int i = 0;
    ForEachLinkRun(ReadBuffer(), [&](wxRichTextPlainText* run) {
        if (i++ != index)
            return true;
        url = CRichTextLink::FromAttributes(run->GetAttributes()).m_strURL;
        return false;
    });
    return url;
}

// One walk over the link runs instead of one per link.
bool CWebText::IncludePopupScript(const wxString& text)
{
    // The address is the stored link up to its first separator: searched
    // there without taking the link apart. The page asks about script
    // calls, which no address holds that holds no script scheme.
    const SRunSummary& summary = RunSummary();
    if (summary.m_Links.empty())
        return false;
    if (!summary.m_bScriptLink)
    {
        // The page asks with the scheme at the start, told without a search.
        static const wxString scheme = wxS("javascript:");
        const size_t length = scheme.length();
        if ((text.length() >= length && std::wmemcmp(text.wx_str(), scheme.wx_str(), length) == 0) ||
            text.find(scheme) != wxString::npos)
            return false;
    }
    for (const SRunSummary::SLink& link : summary.m_Links)
    {
        const size_t at = link.m_pStored->find(text);
        if (at != wxString::npos && at + text.length() <= link.m_nAddressLength)
            return true;
    }
    return false;
}

namespace
{
// Gives a run whose link was taken away the look of the plain text beside
// it: the colour and underline of the nearest run of its paragraph that is
// no link, the one before it first; without one, the paragraph's own colour
// and no underline. The blue and the underline a link was given go.
void TakePlainLook(wxRichTextPlainText* run)
{
    auto* paragraph = wxDynamicCast(run->GetParent(), wxRichTextParagraph);
    const wxRichTextAttr* plain = nullptr;
    if (paragraph)
    {
        const wxRichTextObjectList& children = paragraph->GetChildren();
        wxRichTextObjectList::compatibility_iterator at = children.Find(run);
        auto plainRun = [](wxRichTextObjectList::compatibility_iterator node) -> const wxRichTextAttr* {
            auto* other = wxDynamicCast(node->GetData(), wxRichTextPlainText);
            return other && !other->GetText().empty() && !CRichTextLink::HasLink(other->GetAttributes())
                       ? &other->GetAttributes()
                       : nullptr;
        };
        for (wxRichTextObjectList::compatibility_iterator node = at ? at->GetPrevious() : nullptr; node && !plain;
             node = node->GetPrevious())
            plain = plainRun(node);
        for (wxRichTextObjectList::compatibility_iterator node = at ? at->GetNext() : nullptr; node && !plain;
             node = node->GetNext())
            plain = plainRun(node);
    }
    wxRichTextAttr& attr = run->GetAttributes();
    if (plain && plain->HasTextColour())
        attr.SetTextColour(plain->GetTextColour());
    else
    {
        // The colour of its paragraph, which the text shows it in.
        attr.SetTextColour(wxNullColour);
        attr.RemoveFlag(wxTEXT_ATTR_TEXT_COLOUR);
    }
    attr.SetFontUnderlined(plain && plain->HasFontUnderlined() && plain->GetFontUnderlined());
}
} // namespace

void CWebText::SetURL(int index, wxString& url)
{
    int i = 0;
    ForEachLinkRun(GetBuffer(), [&](wxRichTextPlainText* run) {
        if (i++ != index)
            return true;
        CRichTextLink link = CRichTextLink::FromAttributes(run->GetAttributes());
        link.m_strURL = url;
        link.ApplyTo(run->GetAttributes());
        // A link cleared (one to a page a pasted text's site lacks) leaves
        // plain text, which looks as plain text does.
        if (url.empty())
            TakePlainLook(run);
        return false;
    });
    if (url.empty())
        GetBuffer().Invalidate(wxRICHTEXT_ALL);
}

// ---- Drawing and moving ----------------------------------------------------------

int CWebText::GetPictureMargin()
{
    return 3 + GetExtraSpace();
}

bool CWebText::DrawsAlikeAnywhere()
{
    return DrawsAlike(false);
}

bool CWebText::DrawsAlikeScrolled()
{
    // A border of another style is drawn in slanted corners, dots or
    // dashes with round ends.
    const int border = GetBorderStyle();
    if (border != 0 && border != CBorder::StyleSolid && GetBorderWidth() > 0)
        return false;
    return DrawsAlike(true);
}

namespace
{
// Whether attributes draw a line along the letters: an underline (a link's
// too, however the page shows links) or a line through them. Each word is
// drawn with its own, and where a part painted cuts a line the words drawn
// lay their lines over each other otherwise.
bool DrawsLines(const wxRichTextAttr& attributes)
{
    return (attributes.HasFontUnderlined() && attributes.GetFontUnderlined()) ||
           (attributes.HasURL() && !attributes.GetURL().empty()) ||
           (attributes.HasTextEffects() && (attributes.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH));
}
} // namespace

bool CWebText::DrawsAlike(bool cut)
{
    if (GetClassInfo() != wxCLASSINFO(CWebText) || m_nAngle != 0 || GetExtraSpace() != 0 || m_bEditing ||
        m_nBorderRadius != 0 || (m_nFillType != FillSolid && m_nFillType != FillTransparent) ||
        !m_pOriginalPicture.expired())
        return false;
    const wxRichTextBuffer& buffer = ReadBuffer();
    if (cut && DrawsLines(buffer.GetBasicStyle()))
        return false;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            return false;
        const wxRichTextAttr& attributes = paragraph->GetAttributes();
        if (attributes.HasBulletStyle() && attributes.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE &&
            (cut || (attributes.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_BITMAP)))
            return false;
        if (cut && DrawsLines(attributes))
            return false;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            const wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (!run || (cut && DrawsLines(run->GetAttributes())))
                return false;
        }
    }
    return true;
}

void CWebText::Draw(wxDC* dc)
{
    if (!dc || m_rect.width <= 0 || m_rect.height <= 0)
        return;
    // The shadow lies around the box, within the clip of the part being
    // repainted; the rest within the box as well, and that clip is the
    // paint's again when the text is drawn.
    DrawBoxShadow(dc, false);
    wxRect rect = m_rect;
    CClipScope clip(*dc, rect);

    const int border = GetBorderWidth();
    if (m_nBorderRadius == 0 && GetBorderStyle() != 0 && border > 0)
    {
        CBorder painter;
        painter.SetWidth(border);
        painter.SetColor(GetBorderColor());
        painter.SetStyle(GetBorderStyle());
        painter.SetRadius(GetBorderRadius());
        painter.Draw(dc, rect);
        rect = wxRect(rect.x + border, rect.y + border, rect.width - 2 * border - 1, rect.height - 2 * border - 1);
    }

    if (m_bEditing)
    {
        // The editor window over the object shows the text.
        if (rect.width > 0 && rect.height > 0)
        {
            dc->SetBrush(wxBrush(GetFillColor()));
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->DrawRectangle(rect);
        }
        return;
    }

    if (rect.width > 0 && rect.height > 0)
    {
        if (m_nBorderRadius != 0 || (m_nFillType >= FillGradient && m_nFillType <= FillEmpty))
        {
            DrawFillEffect(dc, rect);
        }
        else if (m_nFillType == FillImage)
        {
            if (!m_strBackgroundImage.empty())
                DrawBackgroundImageEx(dc, rect, m_BackgroundImage, m_strBackgroundImage);
        }
        else if (m_nFillType == FillSolid && m_colFill.IsOk())
        {
            dc->SetBrush(wxBrush(m_colFill));
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->DrawRectangle(rect);
        }
    }

    if (m_bPendingSize)
    {
        m_bPendingSize = false;
        MoveTo(m_rect, m_pView);
    }

    if (rect.width >= m_nPaddingLeft + m_nPaddingRight && rect.height >= m_nPaddingTop + m_nPaddingBottom)
        rect = wxRect(rect.x + m_nPaddingLeft, rect.y + m_nPaddingTop, rect.width - m_nPaddingLeft - m_nPaddingRight,
                      rect.height - m_nPaddingTop - m_nPaddingBottom);

    if (rect.width > 0 && rect.height > 0 && !DrawAsOriginal(*dc, rect))
    {
        // Laid out and drawn with the links as the page shows them.
        CPublishedLinkLook links(ReadBuffer(), m_pDoc, m_pPageItem);
        if (!m_bMinSizeDone)
        {
            m_bMinSizeDone = true;
            CalculateMinSize(dc, rect.width);
        }

        rect = AlignedTextArea(rect, m_nContentHeight != 0 ? m_nContentHeight - m_nPaddingTop - m_nPaddingBottom : -1);

        // Text is laid out and drawn as the browser shows the page; the
        // rest of the object on dc itself.
        CBrowserTextDC browserText(*dc);
        browserText.SetWrapWidth(rect.width);
        wxDC& textDC = browserText.IsOk() ? static_cast<wxDC&>(browserText) : *dc;
        wxRichTextDrawingContext context(&ReadBuffer());
        if (ReadBuffer().IsDirty())
        {
            m_nMeasuredWidth = -1;
            LayOutAsPublished(ReadBuffer(), textDC, rect.GetSize());
        }

        // The layout stays relative to the text rectangle, so that moving the
        // object needs no new layout.
        const auto drawRuns = [this, &context](wxDC& on, const wxRect& box) {
            const wxPoint offset = box.GetTopLeft();
            for (wxRichTextObjectList::compatibility_iterator node = ReadBuffer().GetChildren().GetFirst(); node;
                 node = node->GetNext())
                node->GetData()->Move(node->GetData()->GetPosition() + offset);
            ReadBuffer().Draw(on, context, ReadBuffer().GetOwnRange(), wxRichTextSelection(), box, 0, 0);
            for (wxRichTextObjectList::compatibility_iterator node = ReadBuffer().GetChildren().GetFirst(); node;
                 node = node->GetNext())
                node->GetData()->Move(node->GetData()->GetPosition() - offset);
        };
        // On the canvas a text drawn again unchanged is drawn once more into
        // a picture of its box, which its later paints copy while nothing of
        // it changes.
        const wxPoint inBox = rect.GetTopLeft() - m_rect.GetTopLeft();
        bool drawn = false;
        if (CTextPicture::Usable(*dc))
        {
            if (!m_pPicture)
                m_pPicture = std::make_shared<CTextPicture>();
            if (!m_pPicture->Matches(ReadBuffer(), m_rect.GetSize(), inBox))
                m_pPicture->Remember(ReadBuffer(), m_rect.GetSize(), inBox);
            else
            {
                drawn = m_pPicture->HasPicture() || m_pPicture->Make([&](wxDC& picture) {
                    CBrowserTextDC pictureText(picture);
                    pictureText.SetWrapWidth(rect.width);
                    drawRuns(pictureText.IsOk() ? static_cast<wxDC&>(pictureText) : picture,
                             wxRect(inBox, rect.GetSize()));
                });
                if (drawn)
                    dc->DrawBitmap(m_pPicture->GetBitmap(), m_rect.GetTopLeft(), true);
                // Its copies may draw through it in this paint: the runs
                // are those read from the stored form, unchanged since.
                if (drawn && m_pPicture->IsWanted() && m_bStoredCurrent && !m_pEditorHost)
                {
                    CTextPicture::SReadFrom readFrom;
                    readFrom.stored = m_storedText;
                    readFrom.pageFont = m_bReadWithPageFont;
                    readFrom.fontSize = m_nReadFontSize;
                    readFrom.fontFace = m_readFontFace;
                    readFrom.sheet = ReadBuffer().GetStyleSheet();
                    readFrom.page = m_pPageItem;
                    readFrom.width = rect.width;
                    readFrom.textHeight =
                        m_nContentHeight != 0 ? m_nContentHeight - m_nPaddingTop - m_nPaddingBottom : -1;
                    m_pPicture->NoteShown(std::move(readFrom));
                }
            }
        }
        if (!drawn)
            drawRuns(textDC, rect);
    }
}

wxRect CWebText::AlignedTextArea(wxRect rect, int textHeight) const
{
    if (textHeight >= 0 && textHeight < rect.height)
    {
        const int free = rect.height - textHeight;
        if (m_nVerticalAlign == 2)
            rect.y += free;
        else if (m_nVerticalAlign == 1)
            rect.y += free / 2;
    }
    return rect;
}

void CWebText::DrawAsCopyOf(CBriselObject& original)
{
    CWebText* text = dynamic_cast<CWebText*>(&original);
    // Texts of this very kind only (the kinds built on it draw more than
    // their runs), not read yet, whose runs name no style a sheet could
    // give them anew.
    if (!text || text == this || GetClassInfo() != wxCLASSINFO(CWebText) ||
        text->GetClassInfo() != wxCLASSINFO(CWebText) || !m_bTextStored ||
        NamesStyle(reinterpret_cast<const char*>(m_storedText.GetData()), m_storedText.GetLength()))
        return;
    if (!text->m_pPicture)
        text->m_pPicture = std::make_shared<CTextPicture>();
    text->m_pPicture->Want();
    m_pOriginalPicture = text->m_pPicture;
}

bool CWebText::DrawAsOriginal(wxDC& dc, const wxRect& rect)
{
    if (m_pOriginalPicture.expired())
        return false;
    // Once read, or when the picture was not drawn from the same bytes in
    // this paint, the text draws itself.
    const std::shared_ptr<const CTextPicture> picture = m_pOriginalPicture.lock();
    const CTextPicture::SReadFrom* from = picture && m_bTextStored && !m_pPendingSheet && !m_pEditorHost &&
                                                  CTextPicture::Usable(dc)
                                              ? picture->Shown()
                                              : nullptr;
    if (!m_bTextStored)
        m_pOriginalPicture.reset();
    if (!from || from->page != m_pPageItem || from->sheet != GetStyleSheet() || from->width != rect.width ||
        !StoredAs(from->stored, from->pageFont, from->fontSize, from->fontFace))
        return false;
    const wxPoint inBox = AlignedTextArea(rect, from->textHeight).GetTopLeft() - m_rect.GetTopLeft();
    if (picture->GetSize() != m_rect.GetSize() || picture->GetOffset() != inBox)
        return false;
    dc.DrawBitmap(picture->GetBitmap(), m_rect.GetTopLeft(), true);
    return true;
}

void CWebText::InitializePageItem()
{
    if (m_bTextStored && m_bStoredFontKept && m_pPageItem)
        KeepPageFontOf(*this);
}

void CWebText::MoveTo(const wxRect& rect, CBriselView* view)
{
    // m_bResizing is set by a container while it moves its children along.
    if (!m_bEditing && (rect.width != m_rect.width || rect.height != m_rect.height) && !m_bResizing)
        GetBuffer().Invalidate(wxRICHTEXT_ALL);
    CBriselObject::MoveTo(rect, view);
}

// ---- Copying -----------------------------------------------------------------------

CBriselObject* CWebText::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebText* clone = new CWebText(m_rect);
    CloneBaseMembers(clone);
    clone->m_strHtmlText = m_strHtmlText;
    clone->m_bPublishAsImage = m_bPublishAsImage;
    clone->m_nImageType = m_nImageType;
    clone->m_bIncludeTextInAlt = m_bIncludeTextInAlt;
    clone->m_nCompatibility = m_nCompatibility;
    clone->m_colReserved = m_colReserved;
    clone->m_bReserved = m_bReserved;
    clone->m_nOverflow = m_nOverflow;
    clone->m_bDefragment = m_bDefragment;
    clone->m_nPaddingLeft = m_nPaddingLeft;
    clone->m_nPaddingTop = m_nPaddingTop;
    clone->m_nPaddingRight = m_nPaddingRight;
    clone->m_nPaddingBottom = m_nPaddingBottom;

    // The copy keeps the text in its stored form, read when first needed,
    // as this one is after the sheet handed to it.
    ApplyPendingStyleSheet();
    clone->KeepPageFontOf(*this);
    if (m_bTextStored || m_bStoredCurrent)
        clone->m_storedText = m_storedText;
    else
    {
        wxMemoryBuffer xml(0);
        CRichTextXmlHandler::SaveBuffer(Buffer(), xml);
        clone->m_storedText = CStoredBytes::Copy(xml.GetData(), xml.GetDataLen());
    }
    clone->m_bTextStored = true;

    if (doc && item)
    {
        doc->Add(item, clone);
        if (m_nFillType != FillTransparent)
            clone->m_colFill = m_colFill;
    }
    // The copy answers to this object's ids and name; callers that keep both
    // give it new ones.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Archive -----------------------------------------------------------------------

bool CWebText::Serialize(wxSerialize& ar)
{
    CBriselObject::Serialize(ar);
    if (ar.IsStoring())
    {
        // A text that names a style is written as the sheet shows it.
        ApplyPendingStyleSheet();
        if (m_bTextStored || m_bStoredCurrent)
        {
            ar.Write(m_storedText);
        }
        else
        {
            wxMemoryBuffer xml;
            CRichTextXmlHandler::SaveBuffer(Buffer(), xml);
            ar.Write(xml);
            // A text changed in this session is written as XML once: the
            // bytes serve the next save until it changes again.
            m_storedText = CStoredBytes::Copy(xml.GetData(), xml.GetDataLen());
            m_bStoredCurrent = true;
            // Told now, while the bytes are at hand (the undo step of the
            // edit writes them): the save's count of the links to files
            // then needs no look at them.
            if (m_nLocalLinks < 0 &&
                !FindBytes(static_cast<const char*>(xml.GetData()), xml.GetDataLen(), "file://"))
                m_nLocalLinks = 0;
        }
        CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
        ar << m_bPublishAsImage << m_strUniqueName;
        SerializeColor(ar, m_colReserved);
        ar << m_bReserved << m_nOverflow << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_nImageType << m_bIncludeTextInAlt << m_nCompatibility;
        ar << m_bDefragment;
        return ar.IsOk();
    }

    const int version = CBriselDoc::GetFileVersion(ar);
    KeepPageFontOf(*this);
    // Empty before the record is read (an empty record leaves it so).
    m_storedText.Clear();
    ar.Read(m_storedText);
    m_bTextStored = true;
    m_nLocalLinks = -1;
    m_pPendingSheet = nullptr;

    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
    ar.ReadRun(m_bPublishAsImage, m_strUniqueName);
    SerializeColor(ar, m_colReserved);
    ar.ReadRun(m_bReserved, m_nOverflow, m_nBorderWidth);
    SerializeColor(ar, m_colBorder);
    m_bPendingSize = true;
    if (version >= 110)
        ar.ReadRun(m_nImageType, m_bIncludeTextInAlt, m_nCompatibility);
    if (version >= 168)
        ar >> m_bDefragment;
    if (version <= 289)
        m_nHorizontalAlign = 1;

    // Values no version writes would name a picture by one type and save
    // it as another, or reach the layout as negative or overflowing sizes.
    if (m_nImageType < ImagePNG || m_nImageType > ImageGIF)
        m_nImageType = ImagePNG;
    if (m_nCompatibility < 0 || m_nCompatibility > 2)
        m_nCompatibility = 0;
    storedgeometry::ClampSpacing(m_nBorderWidth);

    Layout();
    return ar.IsOk();
}

void CWebText::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The ranges of the rows, from their tables (objects/BoxRanges.h,
    // objects/text/TextRanges.h).
    BoxRanges::ClampStoredNumbers(*this, true);
    storedgeometry::ClampEach({{m_nOverflow, storedgeometry::ChoiceRange(TextRanges::Overflows)},
                               {m_nPaddingLeft, TextRanges::PaddingRange},
                               {m_nPaddingTop, TextRanges::PaddingRange},
                               {m_nPaddingRight, TextRanges::PaddingRange},
                               {m_nPaddingBottom, TextRanges::PaddingRange}});
}

void CWebText::SerializeFileContents(wxSerialize& ar)
{
    CBriselDoc* doc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!doc)
        return;
    if (ar.IsStoring())
        doc->StoreFile(ar, m_strBackgroundImage);
    else
        m_strBackgroundImage = doc->LoadFile(ar);
}

// ---- Output ------------------------------------------------------------------------

namespace
{
// Appends a literal without measuring it.
template <size_t N>
void AppendLiteral(wxString& text, const wchar_t (&literal)[N])
{
    text.append(literal, N - 1);
}

// Whether name, after a leading letter, stays as EscapeCSSIdentifier
// writes it: letters, digits, "_" and "-" only.
bool IsPlainIdentifierTail(const wxString& name)
{
    for (const wchar_t c : name.ToStdWstring())
    {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    }
    return true;
}

// Whether the bytes of html hold "file://" or "smartlink://", the links that
// ReplaceFileLinks resolves: one search for the "://" they share instead of
// one per scheme, as most texts hold neither.
bool HoldsFileLinkScheme(std::string_view html)
{
    constexpr std::string_view separator = "://";
    constexpr std::string_view file = "file";
    constexpr std::string_view smartLink = "smartlink";
    const char* const data = html.data();
    const char* const end = data + html.size();
    for (const char* at = FindBytes(data, html.size(), separator); at;
         at = FindBytes(at + 1, static_cast<size_t>(end - at - 1), separator))
    {
        const std::string_view before(data, static_cast<size_t>(at - data));
        if ((before.size() >= file.size() && before.substr(before.size() - file.size()) == file) ||
            (before.size() >= smartLink.size() && before.substr(before.size() - smartLink.size()) == smartLink))
            return true;
    }
    return false;
}
} // namespace

CWebText::SWriterSettings CWebText::WriterSettings(int mode)
{
    SWriterSettings settings;
    settings.m_pDoc = m_pDoc;
    settings.m_nMode = mode;
    settings.m_bDefragment = m_bDefragment;
    // Only lines placed one by one (mode 1) are placed by the padding: the
    // other modes' writers are set up without it, and so are told the same
    // without a look at it.
    if (mode == 1)
    {
        settings.m_nPaddingLeft = m_nPaddingLeft;
        settings.m_nPaddingTop = m_nPaddingTop;
        settings.m_nPaddingRight = m_nPaddingRight;
        settings.m_nPaddingBottom = m_nPaddingBottom;
    }
    settings.m_nDefaultAlignment = m_nHorizontalAlign;
    settings.m_bHTML5 = UseHTML5();
    settings.m_bRightToLeft = m_pPageItem && m_pPageItem->m_Page.m_nTextDirection == 1;
    return settings;
}

wxRichTextHTMLExHandler& CWebText::Writer(int mode)
{
    return Writer(WriterSettings(mode));
}

wxRichTextHTMLExHandler& CWebText::Writer(const SWriterSettings& settings)
{
    // Line positions and line heights come from the layout; flowing, where
    // the lines of a list's items start.
    if (settings.m_nMode != 0 || HoldsList(ReadBuffer()))
        EnsureLayout();
    // One writer per thread, kept from text to text so that its working
    // strings and lists keep the room they grew to; every setting is set
    // below and a save starts its own state afresh.
    thread_local wxRichTextHTMLExHandler writer(wxS("HTML"), wxS("html"), wxRICHTEXT_TYPE_HTML);
    writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
    writer.m_pDoc = settings.m_pDoc;
    writer.m_nMode = settings.m_nMode;
    writer.m_bDefragment = settings.m_bDefragment;
    writer.m_nPaddingLeft = settings.m_nPaddingLeft;
    writer.m_nPaddingTop = settings.m_nPaddingTop;
    writer.m_nPaddingRight = settings.m_nPaddingRight;
    writer.m_nPaddingBottom = settings.m_nPaddingBottom;
    writer.m_nDefaultAlignment = settings.m_nDefaultAlignment;
    writer.m_bHTML5 = settings.m_bHTML5;
    writer.m_bRightToLeft = settings.m_bRightToLeft;
    writer.m_pPartObserver = nullptr;
    return writer;
}

bool CWebText::WriteHtml(int mode, CPageBuffer& out)
{
    wxRichTextHTMLExHandler& writer = Writer(mode);
    writer.SaveToBuffer(&ReadBuffer(), out);
    writer.DeleteTemporaryImages();
    return writer.MayHoldFileLink();
}

int CWebText::GetBoxBorderWidth()
{
    return GetBorderStyle() == 0 ? 0 : GetBorderWidth();
}

wxString CWebText::GetCSS()
{
    // The wrapper's id escaped for CSS: "bz_" and a plain id need nothing,
    // and are written straight into the rules.
    const bool plainId = IsPlainIdentifierTail(m_strID);
    const auto appendSelector = [this, plainId](wxString& text) {
        if (plainId)
        {
            AppendLiteral(text, wxS("#bz_"));
            text += m_strID;
        }
        else
        {
            text += wxS("#") + EscapeCSSIdentifier(wxS("bz_") + m_strID);
        }
    };
    wxString css;
    css.reserve(512);
    if (m_strStyle.empty() && !m_bPublishAsImage)
    {
        appendSelector(css);
        AppendLiteral(css, wxS("\r\n{\r\n"));
        css += GetBackgroundHTML();
        AppendLiteral(css, wxS("   border: "));
        css += ToString(m_nBorderWidth);
        AppendLiteral(css, wxS("px "));
        css += RGB2String(m_colBorder);
        AppendLiteral(css, wxS(" "));
        css += CBorder::GetStyleName(m_nBorderStyle);
        AppendLiteral(css, wxS(";\r\n"));
        if (m_nBorderRadius != 0)
        {
            const wxString radius = ToString(m_nBorderRadius);
            AppendLiteral(css, wxS("   -moz-border-radius: "));
            css += radius;
            AppendLiteral(css, wxS("px;\r\n"));
            AppendLiteral(css, wxS("   -webkit-border-radius: "));
            css += radius;
            AppendLiteral(css, wxS("px;\r\n"));
            AppendLiteral(css, wxS("   border-radius: "));
            css += radius;
            AppendLiteral(css, wxS("px;\r\n"));
        }
        switch (m_nOverflow)
        {
        case 3:
            AppendLiteral(css, wxS("   overflow-y: auto;\r\n"));
            break;
        case 2:
            AppendLiteral(css, wxS("   overflow-y: scroll;\r\n"));
            break;
        case 1:
            AppendLiteral(css, wxS("   overflow-y: hidden;\r\n"));
            break;
        default:
            break;
        }
        if (m_nPaddingLeft != 0 || m_nPaddingTop != 0 || m_nPaddingRight != 0 || m_nPaddingBottom != 0)
        {
            AppendLiteral(css, wxS("   padding: "));
            css += ToString(m_nPaddingTop);
            AppendLiteral(css, wxS("px "));
            css += ToString(m_nPaddingRight);
            AppendLiteral(css, wxS("px "));
            css += ToString(m_nPaddingBottom);
            AppendLiteral(css, wxS("px "));
            css += ToString(m_nPaddingLeft);
            AppendLiteral(css, wxS("px;\r\n"));
        }
        else
        {
            AppendLiteral(css, wxS("   padding: 0;\r\n"));
        }
        switch (m_nHorizontalAlign)
        {
        case 2:
            AppendLiteral(css, wxS("   text-align: center;\r\n"));
            break;
        case 4:
            AppendLiteral(css, wxS("   text-align: justify;\r\n"));
            break;
        case 3:
            AppendLiteral(css, wxS("   text-align: right;\r\n"));
            break;
        default:
            AppendLiteral(css, wxS("   text-align: left;\r\n"));
            break;
        }
        if (m_nOpacity != 100)
            css += GetOpacityCSS(m_nOpacity, false);
        css += GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css += GetAnimationCSS();
        AppendLiteral(css, wxS("}\r\n"));
    }
    if ((m_nCompatibility == 1 || HasLineSpacing()) && !m_bPublishAsImage)
    {
        appendSelector(css);
        AppendLiteral(css, wxS(" .optimize\r\n{\r\n"));
        AppendLiteral(css, wxS("   position: absolute;\r\n"));
        AppendLiteral(css, wxS("   left: "));
        css += ToString(m_nPaddingLeft);
        AppendLiteral(css, wxS("px;\r\n"));
        AppendLiteral(css, wxS("   width: "));
        css += ToString(m_rect.width - 2 * m_nBorderWidth - m_nPaddingLeft - m_nPaddingRight);
        AppendLiteral(css, wxS("px;\r\n"));
        AppendLiteral(css, wxS("}\r\n"));
    }
    css += GetTransitionCSS(true);
    return css;
}

namespace
{
// A colour as RGB2String writes it ("#RRGGBB"; an unset colour black).
void AppendColour(CHtmlOutput& out, const wxColour& colour)
{
    char text[7];
    WriteHexColour(colour, text);
    out.Put(text, sizeof(text));
}

// A border style as CBorder::GetStyleName writes it.
void AppendBorderStyleName(CHtmlOutput& out, int style)
{
    static const std::string_view kNames[] = {"none",   "dotted", "dashed", "solid", "double",
                                              "groove", "ridge",  "inset",  "outset"};
    if (style < 0 || static_cast<size_t>(style) >= std::size(kNames))
        out << CBorder::GetStyleName(style);
    else
        out << kNames[style];
}

void AppendUnlessEmpty(CHtmlOutput& out, const wxString& text)
{
    if (!text.empty())
        out << text;
}

// The ASCII characters a plain id is written with as they are (letters,
// digits, "_" and "-"): one look for each character of the id.
struct SPlainIdCharacters
{
    constexpr SPlainIdCharacters() : m_bPlain{}
    {
        for (int c = 'a'; c <= 'z'; ++c)
            m_bPlain[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c)
            m_bPlain[c] = true;
        for (int c = '0'; c <= '9'; ++c)
            m_bPlain[c] = true;
        m_bPlain[int{'_'}] = true;
        m_bPlain[int{'-'}] = true;
    }
    bool m_bPlain[128];
};
constexpr SPlainIdCharacters kPlainIdCharacters;
} // namespace

void CWebText::AppendCSS(CPageBuffer& page)
{
    // The kinds built on a text write rules of their own.
    if (GetClassInfo() != wxCLASSINFO(CWebText))
    {
        page += GetCSS();
        return;
    }
    // The rules of GetCSS, written as bytes: the literals and numbers
    // gathered in place, the parts other helpers make appended as they
    // answer them, and only when the text has them.
    CHtmlOutput out(page);
    // A plain id (as most are) is narrowed into place as it is looked at.
    const auto appendSelector = [this, &out]() {
        const size_t length = m_strID.length();
        if (length <= 64)
        {
            const wchar_t* const id = m_strID.wx_str();
            char* const first = out.Room(length + 4);
            std::memcpy(first, "#bz_", 4);
            size_t i = 0;
            for (; i < length; ++i)
            {
                // A character beyond ASCII (or negative) is never plain.
                const auto c = static_cast<std::uint32_t>(id[i]);
                if (c >= 128 || !kPlainIdCharacters.m_bPlain[c])
                    break;
                first[4 + i] = static_cast<char>(c);
            }
            if (i == length)
            {
                out.Commit(first + 4 + length);
                return;
            }
        }
        if (IsPlainIdentifierTail(m_strID))
        {
            out.PutLiteral("#bz_");
            out << m_strID;
        }
        else
        {
            out << wxS("#") + EscapeCSSIdentifier(wxS("bz_") + m_strID);
        }
    };
    if (m_strStyle.empty() && !m_bPublishAsImage)
    {
        appendSelector();
        out.PutLiteral("\r\n{\r\n");
        if (m_nFillType == FillTransparent)
            out.PutLiteral("   background-color: transparent;\r\n");
        else
            AppendUnlessEmpty(out, GetBackgroundHTML());
        out.PutLiteral("   border: ");
        out.PutNumber(m_nBorderWidth);
        out.PutLiteral("px ");
        AppendColour(out, m_colBorder);
        out.PutLiteral(" ");
        AppendBorderStyleName(out, m_nBorderStyle);
        out.PutLiteral(";\r\n");
        if (m_nBorderRadius != 0)
        {
            out.PutLiteral("   -moz-border-radius: ");
            out.PutNumber(m_nBorderRadius);
            out.PutLiteral("px;\r\n   -webkit-border-radius: ");
            out.PutNumber(m_nBorderRadius);
            out.PutLiteral("px;\r\n   border-radius: ");
            out.PutNumber(m_nBorderRadius);
            out.PutLiteral("px;\r\n");
        }
        switch (m_nOverflow)
        {
        case 3:
            out.PutLiteral("   overflow-y: auto;\r\n");
            break;
        case 2:
            out.PutLiteral("   overflow-y: scroll;\r\n");
            break;
        case 1:
            out.PutLiteral("   overflow-y: hidden;\r\n");
            break;
        default:
            break;
        }
        if (m_nPaddingLeft != 0 || m_nPaddingTop != 0 || m_nPaddingRight != 0 || m_nPaddingBottom != 0)
        {
            out.PutLiteral("   padding: ");
            out.PutNumber(m_nPaddingTop);
            out.PutLiteral("px ");
            out.PutNumber(m_nPaddingRight);
            out.PutLiteral("px ");
            out.PutNumber(m_nPaddingBottom);
            out.PutLiteral("px ");
            out.PutNumber(m_nPaddingLeft);
            out.PutLiteral("px;\r\n");
        }
        else
        {
            out.PutLiteral("   padding: 0;\r\n");
        }
        switch (m_nHorizontalAlign)
        {
        case 2:
            out.PutLiteral("   text-align: center;\r\n");
            break;
        case 4:
            out.PutLiteral("   text-align: justify;\r\n");
            break;
        case 3:
            out.PutLiteral("   text-align: right;\r\n");
            break;
        default:
            out.PutLiteral("   text-align: left;\r\n");
            break;
        }
        if (m_nOpacity != 100)
            out << GetOpacityCSS(m_nOpacity, false);
        if (m_nShadowOffsetX != 0 || m_nShadowOffsetY != 0 || m_nShadowBlur != 0)
            out << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        if (m_arrAnimations.GetCount() != 0)
            AppendUnlessEmpty(out, GetAnimationCSS());
        out.PutLiteral("}\r\n");
    }
    if (!m_bPublishAsImage && (m_nCompatibility == 1 || HasLineSpacing()))
    {
        appendSelector();
        out.PutLiteral(" .optimize\r\n{\r\n   position: absolute;\r\n   left: ");
        out.PutNumber(m_nPaddingLeft);
        out.PutLiteral("px;\r\n   width: ");
        out.PutNumber(static_cast<long long>(m_rect.width - 2 * m_nBorderWidth - m_nPaddingLeft - m_nPaddingRight));
        out.PutLiteral("px;\r\n}\r\n");
    }
    if (m_arrTransitions.GetCount() != 0)
        AppendUnlessEmpty(out, GetTransitionCSS(true));
}

void CWebText::WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog)
{
    const bool dialog = forObjectHtmlDialog;
    // UTF-8 is written character by character: the bytes of the parts one
    // after the other are the bytes of the whole.
    if (!dialog && !m_strBeforeTag.empty())
        out += m_strBeforeTag;
    if (!m_bPublishAsImage)
    {
        const size_t written = out.size();
        // The writer tells a text that certainly holds no file or smart
        // link, as most do, without a look through what it wrote. The bytes
        // written while the page asked about the runs are those the writer
        // would write now.
        const int mode = HasLineSpacing() ? 1 : m_nCompatibility;
        size_t keptLength = 0;
        bool fileLink = false;
        if (const char* kept = KeptHtml(mode, keptLength, fileLink))
            out.Append(std::string_view(kept, keptLength));
        else
            fileLink = WriteHtml(mode, out);
        if (fileLink && HoldsFileLinkScheme(std::string_view(out.Bytes()).substr(written)))
        {
            // The writer writes ASCII only: its bytes are its characters.
            const std::string& bytes = out.Bytes();
            wxString html = wxString::FromAscii(bytes.data() + written, bytes.size() - written);
            out.Bytes().resize(written);
            ReplaceFileLinks(html, false);
            ReplaceFileLinks(html, true);
            out += html;
        }
    }
    else
    {
        VerifyImageName();
        wxString html = wxS("<img src=\"");
        // The folder the file is written to (without creating it here).
        wxString noFolder;
        const wxString subFolder = PrepareImagesFolder(noFolder, m_strUniqueName);
        if (!subFolder.empty())
            html << ToSafeAttribute(subFolder) << wxS("/");
        wxString name = m_strUniqueName;
        if (m_pDoc)
            name = m_pDoc->GetPreferredImageName(m_pPageItem, this, name);
        html << ToSafeAttribute(name) << wxS("\" id=\"") << ToSafeAttribute(m_strID) << wxS("\" alt=\"");
        if (m_bIncludeTextInAlt)
        {
            wxString text = ReadBuffer().GetText();
            text.Replace("\n", " ");
            text.Replace(wxS("\r"), wxEmptyString);
            html << ToSafeAttribute(text);
        }
        html << "\" ";
        if (!dialog)
        {
            const bool turned = m_nAngle != 0;
            const int width = turned ? m_rect.width : m_rect.width - 2 * m_nBorderWidth;
            const int height = turned ? m_rect.height : m_rect.height - 2 * m_nBorderWidth;
            html << wxS(" style=\"border-width:0;position:absolute;left:$LEFT$px;top:$TOP$px;width:") << ToString(width)
                 << wxS("px;height:") << ToString(height) << wxS("px;");
            if (!m_bVisible)
                html << wxS("visibility:hidden;");
            if (!turned)
                html << "border:" << ToString(m_nBorderWidth) << "px " << RGB2String(m_colBorder) << " "
                     << CBorder::GetStyleName(m_nBorderStyle) << wxS(";");
            html << wxS("z-index:$Z_INDEX$;") << m_strCustomStyle << wxS("\"");
            if (!m_strInsideTag.empty())
                html << " " << m_strInsideTag;
        }
        html << wxS(">");
        out += html;
    }
    if (!dialog && !m_strAfterTag.empty())
        out += m_strAfterTag;
}

void CWebText::GetLinkClasses(wxArrayString& classes)
{
    // A class reaches a link of the published text only from a link of the
    // text that has one, or from a link in the user's own HTML around it;
    // a text with neither is not written out for this.
    static const wxString anchor = wxS("<a href=");
    // Most texts have none of the user's own HTML: nothing to look into.
    const auto holdsAnchor = [](const wxString& html) { return !html.empty() && html.Contains(anchor); };
    const bool userLinks = holdsAnchor(m_strBeforeTag) || holdsAnchor(m_strAfterTag) ||
                           holdsAnchor(m_strInsideTag) || holdsAnchor(m_strCustomStyle);
    if (userLinks || (!m_bPublishAsImage && RunSummary().m_bLinkClass))
        GetStylesFromHTML(GetHTMLCode(false), classes);
}

void CWebText::VerifyImageName()
{
    wxString extension;
    bool keep = !m_strUniqueName.empty();
    switch (m_nImageType)
    {
    case ImagePNG:
        keep = keep && !m_strUniqueName.Contains(wxS(".gif")) && !m_strUniqueName.Contains(wxS(".jpg"));
        extension = wxS("png");
        break;
    case ImageGIF:
        keep = keep && !m_strUniqueName.Contains(wxS(".jpg")) && !m_strUniqueName.Contains(wxS(".png"));
        extension = wxS("gif");
        break;
    default:
        keep = keep && !m_strUniqueName.Contains(wxS(".gif")) && !m_strUniqueName.Contains(wxS(".png"));
        extension = wxS("jpg");
        break;
    }
    if (keep || !m_pDoc)
        return;
    m_strUniqueName = m_pDoc->GetImageName(m_pPageItem, extension.wc_str());
    // A new name needs its file written, also when only the files of changed
    // objects are published.
    m_bAssetsModified = true;
}

bool CWebText::RenderImage(wxImage& image)
{
    const int width = m_rect.width - 2 * m_nBorderWidth;
    const int height = m_rect.height - 2 * m_nBorderWidth;
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<long long>(width) * height > kMaxImagePixels)
        return false;

    wxImage canvas(width, height);
    canvas.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    canvas.InitAlpha();
    memset(canvas.GetAlpha(), 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    wxBitmap bitmap(canvas, 32);
    {
        wxMemoryDC dc(bitmap);
        if (m_nImageType == ImageJPG)
        {
            // JPEG has no transparency: what the text leaves free is white.
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, 0, width, height);
        }
        const wxRect saved = m_rect;
        const int savedBorder = m_nBorderWidth;
        m_rect = wxRect(0, 0, saved.width, saved.height);
        m_nBorderWidth = 0;
        Draw(&dc);
        m_nBorderWidth = savedBorder;
        m_rect = saved;
        dc.SelectObject(wxNullBitmap);
    }
    image = bitmap.ConvertToImage();
    return image.IsOk();
}

bool CWebText::PublishLinkedFiles(wxString& folder)
{
    // A project or template from elsewhere must not publish files of this
    // machine through its links: only regular, visible files inside the
    // project's folder are copied. Others are left out and reported; a file
    // that does not exist is left out silently, like a broken link.
    std::set<wxString> links;
    ForEachLinkRun(ReadBuffer(), [&links](wxRichTextPlainText* run) {
        const wxString file = GetLinkedFile(CRichTextLink::FromAttributes(run->GetAttributes()).m_strURL);
        if (!file.empty())
            links.insert(file);
        return true;
    });
    if (links.empty())
        return true;

    const wxString projectFolder = m_pDoc ? RealPath(m_pDoc->GetProjectFolder()) : wxString();
    bool published = true;
    for (const wxString& link : links)
    {
        wxFileName file(link);
        if (!file.IsAbsolute())
        {
            if (projectFolder.empty())
            {
                published = false;
                continue;
            }
            file.MakeAbsolute(projectFolder);
        }
        if (!file.FileExists())
            continue;
        const wxString path = RealPath(file.GetFullPath());
        const wxString inside = projectFolder.empty() ? wxString() : projectFolder + wxFILE_SEP_PATH;
        bool allowed = !path.empty() && !inside.empty() && path.StartsWith(inside) && wxFileName::FileExists(path);
        if (allowed)
        {
            const wxArrayString parts = wxFileName(path.Mid(inside.length())).GetDirs();
            for (const wxString& part : parts)
                allowed = allowed && !part.StartsWith(wxS("."));
            allowed = allowed && !StripFileName(path).StartsWith(wxS("."));
        }
        if (!allowed)
        {
            published = false;
            continue;
        }
        wxString source = path;
        published = PublishFile(folder, source) && published;
    }
    return published;
}

bool CWebText::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    // force: only the files of changed objects are published.
    const bool modifiedOnly = force;
    if (m_bPublishAsImage)
        VerifyImageName();

    wxString target;
    if (m_bPublishAsImage)
    {
        const wxString subFolder = PrepareImagesFolder(folder, m_strUniqueName);
        const wxString name = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName)
                                     : m_strUniqueName;
        if (name.empty())
            return false;
        wxString directory = folder;
        if (!subFolder.empty())
            directory = wxFileName(folder, wxEmptyString).GetPathWithSep() + subFolder;
        target = wxFileName(directory, name).GetFullPath();
    }

    // The page names the rendered picture, so a missing one is written even
    // when the object did not change.
    if (modifiedOnly && !m_bAssetsModified && (!m_bPublishAsImage || wxFileName::FileExists(target)))
        return true;

    bool published = PublishLinkedFiles(folder);

    if (m_bPublishAsImage)
    {
        wxImage image;
        if (!RenderImage(image))
            return false;
        wxMemoryOutputStream bytes;
        if (!EncodeImage(image, m_nImageType, bytes))
            return false;
        const size_t size = static_cast<size_t>(bytes.GetSize());
        std::vector<char> data(size);
        if (size)
            bytes.CopyTo(data.data(), size);
        return CAtomicFileWriter::WriteGeneratedFile(target, data.data(), size) && published;
    }

    GenerateBackgroundImage(folder);
    if (!IsURL(m_strBackgroundImage) && !m_strBackgroundImage.empty() && m_nFillType == FillImage)
    {
        if (!wxFileName::FileExists(m_strBackgroundImage))
            return false;
        wxString background = m_strBackgroundImage;
        published = PublishFile(folder, background) && published;
    }
    return published;
}

bool CWebText::FinishInsertion(CKindInsertion& insertion)
{
    Initialize(CKindInsertion::DefaultText, insertion.view);
    return true;
}

void CWebText::GetContextEntries(std::vector<CContextEntry>& entries, bool editing)
{
    if (editing)
        return;
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_EDIT_TEXT, wxTRANSLATE("Edit Text"), false});
}
