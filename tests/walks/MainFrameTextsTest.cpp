// The window's own texts and controls: a change of the interface language
// through the preferences reaches menus, toolbars, toolbox, captions and
// inspector; the format choices follow the caret of an in-place editor; the
// colour tools colour the edited text; the toolbox greys the kinds the
// Insert menu offers disabled.
#include "MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxContents.h"
#include "controls/ToolBoxGroup.h"
#include "controls/ToolBoxItem.h"
#include "canvas/BriselCanvas.h"
#include "core/HtmlTextHelpers.h"
#include "controls/FontList.h"
#include "frame/CanvasColourTarget.h"
#include "frame/FormatChoices.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "frame/Commands.h"
#include "controls/StyleLists.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

namespace
{
void AddMenuTexts(const wxMenu* menu, std::vector<wxString>& texts)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        texts.push_back(item->GetItemLabel());
        if (!item->GetHelp().empty())
            texts.push_back(item->GetHelp());
        if (item->IsSubMenu())
            AddMenuTexts(item->GetSubMenu(), texts);
    }
}

// Labels, and with tooltips true the tooltips too (the main toolbar's keep
// the language of their first use).
void AddToolBarTexts(wxAuiToolBar* toolbar, std::vector<wxString>& texts, bool tooltips = true)
{
    for (size_t i = 0; i < toolbar->GetToolCount(); ++i)
    {
        const wxAuiToolBarItem* item = toolbar->FindToolByIndex(int(i));
        if (!item->GetLabel().empty())
            texts.push_back(item->GetLabel());
        if (tooltips && !item->GetShortHelp().empty())
            texts.push_back(item->GetShortHelp());
    }
}

// Every text the window shows, in a fixed order.
std::vector<wxString> ShownTexts(CMainFrame* frame)
{
    std::vector<wxString> texts;
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        texts.push_back(bar->GetMenuLabel(i));
        AddMenuTexts(bar->GetMenu(i), texts);
    }
    AddToolBarTexts(frame->GetMainToolBar(), texts, false);
    AddToolBarTexts(frame->GetFormatToolBar(), texts);
    AddToolBarTexts(frame->GetImageToolBar(), texts);
    AddToolBarTexts(frame->GetBreakpointBar(), texts);
    const CToolBoxRows& rows = frame->GetToolBox()->GetRows();
    for (size_t row = 0; row < rows.GetRowCount(); ++row)
    {
        if (const wxToolBoxItem* item = rows.GetItemAt(int(row)))
            texts.push_back(item->GetLabel());
        else if (const wxToolBoxGroup* group = rows.GetRowGroup(row))
            texts.push_back(group->GetName());
    }
    for (const auto& [name, caption] : CBriselApp::GetPaneCaptions())
        texts.push_back(frame->GetAuiManager().GetPane(name).caption);
    texts.push_back(frame->GetStatusBar()->GetStatusText(0));
    for (wxPropertyGridIterator it = frame->GetPropertyInspector()->GetPropertiesPage()->GetIterator(
             wxPG_ITERATE_ALL);
         !it.AtEnd(); ++it)
        texts.push_back((*it)->GetLabel());
    return texts;
}

struct CEnglishAtTheEnd
{
    ~CEnglishAtTheEnd()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};
} // namespace

using WindowTexts = MainFrameSite;

// English, then German, then English again through the preferences: every
// text of menus, toolbars, toolbox and captions follows the language, and the
// way back gives the English texts as they were.
TEST_F(WindowTexts, LanguageSwitchReachesEveryText)
{
    CEnglishAtTheEnd english;
    GetAppSettings().m_strLanguage = "English";
    CBriselApp::LoadLanguage();
    ASSERT_TRUE(CBriselApp::GetLanguages().Index("German") != wxNOT_FOUND) << "no German catalogue in the resources";
    AddPage("index", 1);
    OpenFrame();
    m_frame->InitialUpdate(&m_doc);
    // The style menu lists the project's styles, as for an opened project.
    ShowStylesInMenu(*m_frame->GetStyleMenu(), m_doc.m_arrStyles);
    FlushIdle();
    const std::vector<wxString> before = ShownTexts(m_frame);
    const wxMenuBar* firstBar = m_frame->GetMenuBar();

    auto choose = [this](const char* language) {
        m_answer = [language](wxDialog& dialog) {
            // The language list of the page "Miscellaneous".
            wxChoice* choice = nullptr;
            std::vector<wxWindow*> pending{&dialog};
            while (!pending.empty() && !choice)
            {
                wxWindow* window = pending.back();
                pending.pop_back();
                auto* candidate = dynamic_cast<wxChoice*>(window);
                if (candidate && candidate->GetId() == 11118 && candidate->FindString("English") != wxNOT_FOUND)
                    choice = candidate;
                for (wxWindow* child : window->GetChildren())
                    pending.push_back(child);
            }
            EXPECT_NE(choice, nullptr);
            if (choice)
            {
                EXPECT_TRUE(choice->SetStringSelection(language)) << language;
            }
            return static_cast<int>(wxID_OK);
        };
        Command(wxID_PREFERENCES);
        // The language is loaded once the command has returned.
        FlushIdle();
    };

    choose("German");
    ASSERT_EQ(GetAppSettings().m_strLanguage, "German");
    EXPECT_NE(m_frame->GetMenuBar(), firstBar);
    const std::vector<wxString> german = ShownTexts(m_frame);
    ASSERT_EQ(german.size(), before.size());
    size_t changed = 0;
    for (size_t i = 0; i < german.size(); ++i)
    {
        // A text the catalogue translates must not stay in English. (A
        // German word may itself be an English text: "Form" is the German
        // for "Shape".) The submenu titles "Line Spacing" and "Style" are
        // shown as written in every language.
        const bool untranslatedByDesign = before[i] == "Style" || before[i] == "Line Spacing";
        if (!untranslatedByDesign)
        {
            EXPECT_FALSE(german[i] == before[i] && wxGetTranslation(before[i]) != before[i])
                << "still English: " << german[i] << " at " << i << " after " << (i ? german[i - 1] : wxString());
        }
        changed += german[i] != before[i];
    }
    EXPECT_GT(changed, german.size() / 3);
    EXPECT_EQ(m_frame->GetMenuBar()->GetMenuLabel(0), wxGetTranslation("&File"));
    Screenshot("german");

    choose("English");
    const std::vector<wxString> after = ShownTexts(m_frame);
    ASSERT_EQ(after.size(), before.size());
    // Toolbox groups are added in capitals and take a relabelling as given.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == before[i] || after[i].Upper() == before[i])
            << after[i] << " at " << i << " was " << before[i];
    // One bar, its File menu the file history's.
    EXPECT_EQ(m_frame->GetMenuBar()->GetMenuCount(), 10u);
}

TEST_F(WindowTexts, FormatChoicesFollowTheCaret)
{
    // Every installed face is offered, web-safe or not.
    GetAppSettings().m_bWebSafeFonts = false;
    OpenFrame();
    CBriselCanvas* canvas = m_frame->GetCanvas();
    // The canvas's own kind of editor: the canvas reads its text events.
    auto* editor = new CHtmlRichTextCtrl(canvas, CBriselCanvas::EditorWindowId, wxEmptyString, wxPoint(10, 10),
                                         wxSize(300, 120));
    canvas->m_pRichTextCtrl = editor;
    wxChoice* font = m_frame->GetFontChoice();
    wxChoice* size = m_frame->GetSizeChoice();
    wxChoice* style = m_frame->GetStyleChoiceControl();
    ASSERT_GE(font->GetCount(), 3u);
    style->Clear();
    for (const char* entry : {"None", "Heading 1 <h1>", "Heading 2 <h2>", "Quote", "h2 <h2>x"})
        style->Append(entry);
    style->SetSelection(0);
    const wxString face = font->GetString(1);

    // Plain text, then text in a face and size, then text in a style.
    editor->WriteText("plain ");
    wxRichTextAttr faced;
    faced.SetFontFaceName(face);
    faced.SetFontPointSize(24);
    editor->BeginStyle(faced);
    editor->WriteText("faced ");
    editor->EndStyle();
    wxRichTextAttr quoted;
    quoted.SetCharacterStyleName(ToSafeAttribute("Quote"));
    editor->BeginStyle(quoted);
    editor->WriteText("quoted ");
    editor->EndStyle();
    wxRichTextAttr heading;
    heading.SetCharacterStyleName(ToSafeAttribute("h2"));
    editor->BeginStyle(heading);
    editor->WriteText("heading");
    editor->EndStyle();

    struct
    {
        long caret;
        wxString font; // "" leaves the font choice alone
        wxString size;
        wxString style;
    } cases[] = {
        {8, face, "24", "None"},
        {2, "", "10", "None"},
        {15, "", "10", "Quote"},
        // h2 has no whole entry: the last entry naming <h2> wins.
        {22, "", "10", "h2 <h2>x"},
    };
    for (const auto& c : cases)
    {
        font->SetSelection(0);
        size->SetSelection(0);
        editor->SetCaretPosition(c.caret);
        editor->SetInsertionPoint(c.caret + 1);
        FlushIdle();
        if (!c.font.empty())
        {
            EXPECT_EQ(font->GetStringSelection(), c.font) << c.caret;
        }
        EXPECT_EQ(size->GetStringSelection(), c.size) << c.caret;
        EXPECT_EQ(style->GetStringSelection(), c.style) << c.caret;
    }

    // A focused choice is left alone while the others follow.
    size->SetSelection(0);
    size->SetFocus();
    FlushIdle();
    if (wxWindow::FindFocus() == size)
    {
        EXPECT_EQ(size->GetSelection(), 0);
    }

    // Not editing: nothing follows.
    editor->Hide();
    font->SetSelection(0);
    FlushIdle();
    EXPECT_EQ(font->GetSelection(), 0);
    EXPECT_EQ(m_frame->GetInPlaceEditor(), nullptr);
    canvas->m_pRichTextCtrl = nullptr;
}

// The web-safe list with its last entry, the command that leaves it: that
// entry is never shown as the face of a text, and a machine without any
// web-safe face starts with no entry rather than with the command.
TEST_F(WindowTexts, FontChoiceNeverShowsItsCommandEntryAsAFace)
{
    GetAppSettings().m_bWebSafeFonts = true;
    OpenFrame();
    wxChoice* font = m_frame->GetFontChoice();
    ASSERT_GE(font->GetCount(), 1u);
    EXPECT_FALSE(CFontList::IsMoreFontsSelected(font, true)) << font->GetStringSelection();
    if (font->GetCount() == 1)
    {
        EXPECT_EQ(font->GetSelection(), wxNOT_FOUND);
    }
    Screenshot("font-choice-first-state");

    // The same list as such a machine has, and one with a web-safe face.
    CBriselCanvas* canvas = m_frame->GetCanvas();
    // The canvas's own kind of editor: the canvas reads its text events.
    auto* editor = new CHtmlRichTextCtrl(canvas, CBriselCanvas::EditorWindowId, wxEmptyString, wxPoint(10, 10),
                                         wxSize(300, 120));
    canvas->m_pRichTextCtrl = editor;
    wxRichTextAttr basic;
    basic.SetFontFaceName("Liberation Serif");
    editor->SetBasicStyle(basic);
    for (const char* face : {"Arial", "Liberation Sans"})
    {
        wxRichTextAttr faced;
        faced.SetFontFaceName(face);
        editor->BeginStyle(faced);
        editor->WriteText(wxString(face) + " ");
        editor->EndStyle();
    }
    editor->WriteText("plain");
    const long liberation = 7, plain = 25;

    struct
    {
        std::vector<wxString> entries;
        long caret;
        wxString shown; // "" for no entry
    } cases[] = {
        {{CFontList::MoreFontsEntry()}, 2, ""},
        {{CFontList::MoreFontsEntry()}, liberation, ""},
        {{"Arial", CFontList::MoreFontsEntry()}, 2, "Arial"},
        // A face the list lacks: no entry, not the previous text's face.
        {{"Arial", CFontList::MoreFontsEntry()}, liberation, ""},
        // Text without a face of its own shows the text's basic face.
        {{"Arial", "Liberation Serif", CFontList::MoreFontsEntry()}, plain, "Liberation Serif"},
    };
    for (const auto& c : cases)
    {
        font->Clear();
        for (const wxString& entry : c.entries)
            font->Append(entry);
        // As after "No" to the question: the command entry is selected.
        font->SetSelection(static_cast<int>(font->GetCount()) - 1);
        editor->SetCaretPosition(c.caret);
        editor->SetInsertionPoint(c.caret + 1);
        CFormatChoices::UpdateFont(*editor, *font);
        EXPECT_EQ(font->GetStringSelection(), c.shown) << c.caret << " of " << c.entries.size();
        if (c.shown.empty())
        {
            EXPECT_EQ(font->GetSelection(), wxNOT_FOUND);
        }
    }
    canvas->m_pRichTextCtrl = nullptr;
    editor->Destroy();
}

TEST_F(WindowTexts, ColourToolsColourTheEditedText)
{
    AddPage("index", 1);
    OpenFrame();
    m_frame->InitialUpdate(&m_doc);
    CBriselCanvas* canvas = m_frame->GetCanvas();
    // The canvas's own kind of editor: the canvas reads its text events.
    auto* editor = new CHtmlRichTextCtrl(canvas, CBriselCanvas::EditorWindowId, wxEmptyString, wxPoint(10, 10),
                                         wxSize(300, 120));
    canvas->m_pRichTextCtrl = editor;
    editor->WriteText("some coloured text");
    editor->SetSelection(5, 13);
    FlushIdle();

    // The text colour tool, pressed: the palette opens preset with the
    // selection's colour, and the colour picked there colours the selection.
    wxAuiBriselToolBar* toolbar = m_frame->GetFormatToolBar();
    for (int tool : {wxAuiBriselToolBar::TextColourTool, wxAuiBriselToolBar::BackgroundColourTool})
    {
        const wxRect rect = toolbar->GetToolRect(tool);
        ASSERT_FALSE(rect.IsEmpty()) << tool;
        // The text commands' update rules belong to the in-place editor,
        // which enables the tools while a text is edited.
        toolbar->EnableTool(tool, true);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        press.SetEventObject(toolbar);
        toolbar->ProcessWindowEvent(press);
        ASSERT_TRUE(toolbar->IsColorPanelVisible()) << tool;
        const wxColour picked = tool == wxAuiBriselToolBar::TextColourTool ? wxColour(200, 0, 0) : wxColour(0, 0, 200);
        toolbar->SetColour(picked);
        toolbar->DestroyPopup();
        FlushIdle();
        wxRichTextAttr attr;
        ASSERT_TRUE(editor->GetStyle(8, attr));
        EXPECT_EQ(tool == wxAuiBriselToolBar::TextColourTool ? attr.GetTextColour() : attr.GetBackgroundColour(),
                  picked);
        EXPECT_EQ(m_doc.m_colCustom[0], picked);
    }
    // Outside the selection the text keeps its colours.
    wxRichTextAttr outside;
    editor->GetStyle(1, outside);
    EXPECT_NE(outside.GetTextColour(), wxColour(200, 0, 0));

    // Not editing: the target reads black on white and changes nothing.
    editor->Hide();
    CCanvasColourTarget target(*m_frame);
    EXPECT_EQ(target.GetTextColor(), *wxBLACK);
    EXPECT_EQ(target.GetBackgroundColor(), *wxWHITE);
    target.SetTextColor(*wxGREEN);
    wxColour recent[14];
    EXPECT_TRUE(target.GetRecentColours(recent));
    EXPECT_EQ(recent[0], wxColour(0, 0, 200));
    canvas->m_pRichTextCtrl = nullptr;
}

TEST_F(WindowTexts, ToolboxGreysKindsTheInsertMenuOffersDisabled)
{
    OpenFrame();
    FlushIdle();
    wxToolBox* toolbox = m_frame->GetToolBox();
    size_t count = 0;
    const CToolBoxItemInfo* items = GetToolBoxItems(count);
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i)
    {
        wxUpdateUIEvent query = UpdateUi(items[i].id);
        const bool offered = !query.GetSetEnabled() || query.GetEnabled();
        EXPECT_EQ(toolbox->IsToolEnabled(items[i].id), offered) << items[i].label;
    }
    Screenshot("toolbox-greyed");

    // A greyed item is neither chosen nor dragged.
    const int id = items[1].id;
    if (!toolbox->IsToolEnabled(id))
    {
        const int row = toolbox->GetRows().FindToolRow(id);
        ASSERT_GE(row, 0);
        int chosen = 0;
        m_frame->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) { ++chosen; }, CMainFrame::ID_TOOLBOX);
        wxRect rect = toolbox->GetItemRect(size_t(row));
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(rect.GetPosition() + wxPoint(20, rect.height / 2));
        press.SetEventObject(toolbox);
        toolbox->ProcessWindowEvent(press);
        EXPECT_EQ(chosen, 0);
        EXPECT_NE(toolbox->GetCurrentToolId(), id);
    }
}
