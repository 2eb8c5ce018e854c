// Editing a text where it stands: the in-place editor laid over the text
// area, its context menu of editing commands, and taking the text back as
// one undo step of the page.
#include "objects/text/WebText.h"

#include "commands/CommandIds.h"
#include "core/DialogHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "model/Style.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/TextEditorHost.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/richtext/richtextstyles.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace
{
bool SameBytes(const wxMemoryBuffer& a, const wxMemoryBuffer& b)
{
    return a.GetDataLen() == b.GetDataLen() &&
           (a.GetDataLen() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetDataLen()) == 0);
}

// The relative luminance of a colour as the web's contrast rules define it
// (0 black, 1 white), and the contrast of two colours (1 to 21).
double Luminance(const wxColour& colour)
{
    auto channel = [](unsigned char value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the text's characters are drawn in; fallback for a
// text without characters or colours.
wxColour MainTextColour(wxRichTextBuffer& buffer, const wxColour& fallback)
{
    std::map<wxUint32, long> counts;
    for (wxRichTextObject* node : buffer.GetChildren())
    {
        auto* paragraph = wxDynamicCast(node, wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObject* child : paragraph->GetChildren())
        {
            if (!wxDynamicCast(child, wxRichTextPlainText))
                continue;
            const wxRichTextAttr attr = paragraph->GetCombinedAttributes(child->GetAttributes());
            if (attr.HasTextColour() && attr.GetTextColour().IsOk())
                counts[attr.GetTextColour().GetRGB()] += std::max(1L, child->GetRange().GetLength());
        }
    }
    if (counts.empty())
        return fallback;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    wxColour colour;
    colour.SetRGB(most->first);
    return colour;
}

// The editor's background: the colour behind the text, unless its words
// would be hard to read on it (a white text on a white page). Then dark
// words are edited on white; light ones on a middle grey, on which the
// editor's black caret shows too, or on a dark grey where even that grey
// is too light for them. The text keeps its own colours.
wxColour ReadableBackground(const wxColour& behind, const wxColour& text)
{
    const double kReadable = 3.0;
    if (!behind.IsOk() || !text.IsOk() || Contrast(behind, text) >= kReadable)
        return behind;
    if (Contrast(*wxWHITE, text) >= Contrast(*wxBLACK, text))
        return *wxWHITE;
    const wxColour grey(118, 118, 118);
    return Contrast(grey, text) >= kReadable ? grey : wxColour(60, 60, 60);
}

void AppendItem(wxMenu* menu, int id, const wxString& label, bool check = false)
{
    menu->Append(id, label, wxString(), check ? wxITEM_CHECK : wxITEM_NORMAL);
}

wxMenu* BuildContextMenu(CBriselDoc* doc)
{
    wxMenu* menu = new wxMenu;
    AppendItem(menu, wxID_UNDO, _("&Undo"));
    AppendItem(menu, wxID_REDO, _("&Redo"));
    menu->AppendSeparator();
    AppendItem(menu, wxID_CUT, _("Cu&t"));
    AppendItem(menu, wxID_COPY, _("&Copy"));
    AppendItem(menu, wxID_PASTE, _("&Paste"));
    AppendItem(menu, wxID_CLEAR, _("&Delete"));
    menu->AppendSeparator();
    AppendItem(menu, wxID_SELECTALL, _("Select &All"));
    menu->AppendSeparator();
    AppendItem(menu, ID_FORMAT_BOLD, _("&Bold\tCtrl+B"), true);
    AppendItem(menu, ID_FORMAT_ITALIC, _("&Italic\tCtrl+I"), true);
    AppendItem(menu, ID_FORMAT_UNDERLINE, _("&Underline\tCtrl+U"), true);
    AppendItem(menu, ID_FORMAT_STRIKETHROUGH, _("Stri&kethrough"), true);
    menu->AppendSeparator();
    AppendItem(menu, ID_FORMAT_SUPERSCRIPT, _("Superscript"), true);
    AppendItem(menu, ID_FORMAT_SUBSCRIPT, _("Subscript"), true);
    menu->AppendSeparator();
    AppendItem(menu, ID_FORMAT_LEFT, _("&Left"), true);
    AppendItem(menu, ID_FORMAT_CENTER, _("&Center"), true);
    AppendItem(menu, ID_FORMAT_RIGHT, _("&Right"), true);
    AppendItem(menu, ID_FORMAT_JUSTIFY, _("&Justify"), true);
    menu->AppendSeparator();
    AppendBitmapMenu(menu, ID_FORMAT_UNORDERED_LIST, _("Bullet List"), wxString(), nullptr);
    AppendBitmapMenu(menu, ID_FORMAT_ORDERED_LIST, _("Number List"), wxString(), nullptr);
    // The kind and level of a list: the only place the command is offered.
    AppendItem(menu, ID_FORMAT_BULLETS_AND_NUMBERING, _("Bullets and &Numbering..."));
    AppendBitmapMenu(menu, ID_FORMAT_DECREASE_INDENT, _("Decrease Indent"), wxString(), nullptr);
    AppendBitmapMenu(menu, ID_FORMAT_INCREASE_INDENT, _("Increase Indent"), wxString(), nullptr);
    menu->AppendSeparator();

    wxMenu* spacing = new wxMenu;
    static const char* const kSpacings[] = {"0.2", "0.4", "0.6", "0.8", "1.0 (default)",
                                            "1.1", "1.2", "1.4", "1.5", "2.0"};
    for (int i = 0; i < 10; ++i)
        AppendItem(spacing, ID_FORMAT_LINE_SPACING_FIRST + i, wxGetTranslation(kSpacings[i]));
    spacing->AppendSeparator();
    AppendItem(spacing, ID_FORMAT_LINE_SPACING_CUSTOM, _("Custom..."));
    menu->AppendSubMenu(spacing, "Line Spacing");
    menu->AppendSeparator();

    AppendBitmapMenu(menu, ID_FORMAT_TEXT_COLOR, _("Text Color..."), wxString(), nullptr);
    AppendBitmapMenu(menu, ID_FORMAT_BACKGROUND_COLOR, _("Background Color..."), wxString(), nullptr);
    menu->AppendSeparator();
    AppendItem(menu, ID_INSERT_LINK, _("Link..."));
    AppendItem(menu, ID_FORMAT_REMOVE_LINK, _("Remove Lin&k"));
    menu->AppendSeparator();

    wxMenu* symbols = new wxMenu;
    const struct
    {
        int id;
        const char* label;
    } kSymbols[] = {{ID_INSERT_SYMBOL_BULLET, "Bullet"},         {ID_INSERT_SYMBOL_COPYRIGHT, "Copyright"}, {ID_INSERT_SYMBOL_EURO_SIGN, "Euro"},
                    {ID_INSERT_SYMBOL_POUND_SIGN, "Pound"},           {ID_INSERT_SYMBOL_REGISTERED, "Registered"},
                    {ID_INSERT_SYMBOL_TRADEMARK, "Trademark"},   {ID_INSERT_SYMBOL_YEN_SIGN, "Yen"}};
    for (const auto& symbol : kSymbols)
        AppendBitmapMenu(symbols, symbol.id, wxGetTranslation(symbol.label), wxGetTranslation(symbol.label), nullptr);
    symbols->AppendSeparator();
    AppendBitmapMenu(symbols, ID_INSERT_SYMBOL, _("More Sy&mbols..."), wxString(), nullptr);
    menu->AppendSubMenu(symbols, _("Sy&mbol"));
    menu->AppendSeparator();

    wxMenu* lorem = new wxMenu;
    wxMenu* paragraphs = new wxMenu;
    for (int i = 0; i < 10; ++i)
        AppendItem(paragraphs, ID_LOREM_IPSUM_FIRST + i, wxString::Format("%d", i + 1));
    wxMenu* words = new wxMenu;
    static const int kWords[] = {10, 25, 50, 100, 250, 500, 1000};
    for (int i = 0; i < 7; ++i)
        AppendItem(words, ID_LOREM_IPSUM_WORDS_FIRST + i, wxString::Format("%d", kWords[i]));
    lorem->AppendSubMenu(paragraphs, _("Paragraphs"));
    lorem->AppendSubMenu(words, _("Words"));
    menu->AppendSubMenu(lorem, _("Lorem Ipsum"));
    menu->AppendSeparator();

    // The same styles, in the same order, as the Format menu's Style
    // submenu, whose command the items share.
    wxMenu* styles = new wxMenu;
    if (doc)
    {
        const size_t count = std::min<size_t>(doc->m_arrStyles.GetCount(), FORMAT_STYLE_MAX_COUNT);
        for (size_t i = 0; i < count; ++i)
        {
            const CStyle& style = doc->m_arrStyles[i];
            wxString label = style.m_strName;
            if (!style.m_strSelector.empty())
                label << " <" << style.m_strSelector << ">";
            AppendItem(styles, ID_FORMAT_STYLE_FIRST + static_cast<int>(i), label);
        }
    }
    menu->AppendSubMenu(styles, "Style");
    menu->AppendSeparator();
    AppendItem(menu, ID_FORMAT_CLEAR_LIST_FORMATTING, _("Remove List Style"));
    AppendItem(menu, ID_FORMAT_REMOVE_FORMATTING, _("Re&move Formatting"));
    return menu;
}
} // namespace

void CWebText::OnOpen(CBriselView* view)
{
    CBriselUi* ui = CBriselUi::Get();
    CTextEditorHost* host = ui ? ui->GetTextEditorHost(view) : nullptr;
    if (!host || host->GetTextEditor() || !host->GetEditorParent())
        return;
    if (host->GetEditorZoom() != 100)
    {
        host->ShowEditorMessage(_("The zoom level of the page is currently not set to 100%.\r\nIt's not possible to "
                                  "edit text when you are in zoomed mode."),
                                "Brisel");
        return;
    }

    // The page keeps its state before the edit as an undo step to return to.
    {
        CPageChange baseline(m_pDoc, m_pPageItem);
    }
    m_bEditing = true;
    Invalidate();

    wxRect area = m_rect;
    if (area.width < 0)
    {
        area.x += area.width;
        area.width = -area.width;
    }
    if (area.height < 0)
    {
        area.y += area.height;
        area.height = -area.height;
    }
    if (area.width >= m_nPaddingLeft + m_nPaddingRight && area.height >= m_nPaddingTop + m_nPaddingBottom)
        area = wxRect(area.x + m_nPaddingLeft, area.y + m_nPaddingTop, area.width - m_nPaddingLeft - m_nPaddingRight,
                      area.height - m_nPaddingTop - m_nPaddingBottom);
    if (area.width >= 2 * m_nBorderWidth && area.height >= 2 * m_nBorderWidth)
        area.Deflate(m_nBorderWidth);
    area.width -= 1;
    area.height -= 1;
    const wxRect pageArea = area;
    area = host->PageToEditorRect(area);

    m_pView = view;
    m_pEditorHost = host;
    const wxSize size(std::max(1, area.width), std::clamp(area.height, 1, +CHtmlRichTextCtrl::MaxWindowHeight));
    CHtmlRichTextCtrl* editor =
        new CHtmlRichTextCtrl(host->GetEditorParent(), CHtmlRichTextCtrl::EditorId, wxEmptyString, area.GetPosition(),
                              size, wxBORDER_NONE | wxWANTS_CHARS, wxDefaultValidator, "text");
    host->SetTextEditor(editor);
    editor->m_pOwner = this;
    editor->m_bScrollMode = m_bEditorScrollbar;
    editor->ShowScrollbars(wxSHOW_SB_NEVER, m_bEditorScrollbar ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER);

    wxRichTextStyleSheet* sheet = GetStyleSheet();
    editor->GetBuffer().SetStyleSheet(sheet);
    if (sheet)
        editor->ApplyStyleSheet(sheet);

    wxMemoryBuffer xml;
    CRichTextXmlHandler::SaveBuffer(GetBuffer(), xml);
    editor->GetBuffer().Clear();
    editor->GetBuffer().ClearStyleStack();
    CRichTextXmlHandler::LoadBuffer(editor->GetBuffer(), xml.GetData(), xml.GetDataLen());
    editor->GetBuffer().SetStyleSheet(sheet);

    const wxColour behind = m_nFillType == FillTransparent ? GetDocumentBackgroundColor() : m_colFill;
    editor->SetBackgroundColour(
        ReadableBackground(behind, MainTextColour(editor->GetBuffer(), editor->GetForegroundColour())));

    editor->Show();
    editor->SetFocus();

    wxRichTextAttr basic = editor->GetBuffer().GetBasicStyle();
    basic.SetParagraphSpacingBefore(0);
    basic.SetParagraphSpacingAfter(0);
    basic.SetFlags(basic.GetFlags() | wxTEXT_ATTR_PARA_SPACING_BEFORE | wxTEXT_ATTR_PARA_SPACING_AFTER);
    editor->GetBuffer().SetBasicStyle(basic);
    editor->GetBuffer().Invalidate(wxRICHTEXT_ALL);
    editor->LayoutContent();
    // The editor starts with no history of its own.
    if (editor->GetCommandProcessor())
        editor->GetCommandProcessor()->ClearCommands();
    editor->SetInsertionPointEnd();
    // The focus scrolls the window to show the editor where the text
    // reaches past its edge: the editor is placed over the text where the
    // window shows it now. A text taller than a window can be gets a cut
    // editor that scrolls.
    area = host->PageToEditorRect(pageArea);
    editor->PlaceOver(area);
    editor->Refresh();

    editor->SetContextMenu(BuildContextMenu(m_pDoc));

    // What closing the editor unchanged gives back: no change at all.
    m_editOpenedText = wxMemoryBuffer();
    CRichTextXmlHandler::SaveBuffer(editor->GetBuffer(), m_editOpenedText);
}

void CWebText::OnEditClose(wxRichTextBuffer& buffer)
{
    if (m_bDefragment)
    {
        wxRichTextDrawingContext context(&buffer);
        buffer.Defragment(context, wxRICHTEXT_ALL);
    }
    wxMemoryBuffer xml;
    CRichTextXmlHandler::SaveBuffer(buffer, xml);
    const bool changed = !SameBytes(xml, m_editOpenedText);
    m_editOpenedText = wxMemoryBuffer();

    if (m_pEditorHost)
        m_pEditorHost->SetTextEditor(nullptr);
    m_pEditorHost = nullptr;

    // The object may have grown while the text was typed: the change also
    // holds that, and an edit that changed nothing records no step.
    CPageChange change(m_pDoc, m_pPageItem);
    if (changed)
    {
        wxRichTextBuffer& own = GetBuffer();
        own.Clear();
        own.ClearStyleStack();
        CRichTextXmlHandler::LoadBuffer(own, xml.GetData(), xml.GetDataLen());
        own.SetStyleSheet(GetStyleSheet());
        SetModifiedAssets(true);
    }
    m_bPendingSize = true;
    m_bEditing = false;
    // The height of the text is measured again at the next paint.
    m_bMinSizeDone = false;
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    Invalidate();
    change.Commit(CPageChange::Refresh);
}

void CWebText::DropEditor()
{
    CTextEditorHost* host = m_pEditorHost;
    if (!host)
        return;
    m_pEditorHost = nullptr;
    if (CHtmlRichTextCtrl* editor = host->GetTextEditor())
    {
        editor->m_pOwner = nullptr;
        host->SetTextEditor(nullptr);
        editor->Destroy();
    }
}
