// Format > Style Manager while a text is edited in the real main window: the
// edit ends first and keeps what was typed (one undo step of the page), the
// style made in the manager reaches the Style menu and the format toolbar's
// style choice, and the next edit applies it to the selected words.
#include "tests/frame/SiteManagerTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "dialogs/AddStyleDlg.h"
#include "model/GradientColor.h"
#include "dialogs/StyleManagerDlg.h"
#include "commands/CommandIds.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"
#include "common/WaitFor.h"

#include <wx/ctrlsub.h>
#include <wx/menu.h>
#include <wx/propdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

namespace
{
using testutil::WaitFor;

// Clicks the middle of window until condition holds (a page just brought
// to the front may not take the first click).
template <class Condition>
bool ClickUntil(wxWindow* window, Condition condition)
{
    // Three tries at most, each waiting up to a second for the window to be on screen and up to
    // two seconds for the condition after the click. A null window skips the loop, so the result
    // is false without a click.
    for (int attempt = 0; window && attempt < 3; ++attempt)
    {
        WaitFor([window] { return window->IsShownOnScreen(); }, 1000);
        const wxRect rect = window->GetScreenRect();
        // The simulator moves the real mouse in screen coordinates, hence the screen rectangle.
        // The yields let the move be handled before the click and the click before the condition
        // is polled.
        wxUIActionSimulator sim;
        sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        wxYield();
        sim.MouseClick();
        wxYield();
        if (WaitFor(condition, 2000))
            return true;
    }
    return false;
}

std::string Xml(wxRichTextBuffer& buffer)
{
    wxMemoryBuffer bytes;
    CRichTextXmlHandler::SaveBuffer(buffer, bytes);
    // The bytes carry no terminating zero, so the length is passed along with the pointer.
    return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}
} // namespace

// Points the application's user data folder into the test site for the time of a test. Folder and
// gradients are reached through static functions of CBriselApp and would outlast the fixture, so
// both are saved before the change and put back at the end.
class StyleManagerFromEditor : public SiteManagerSite
{
public:
    void SetUp() override
    {
        SiteManagerSite::SetUp();
        m_savedUserData = CBriselApp::GetUserDataFolder();
        m_savedGradients = CBriselApp::GetGradients();
        CBriselApp::SetUserDataFolder(m_home.File("data"));
        wxFileName::Mkdir(m_home.File("data"), 0777, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        // A failed ASSERT can leave the test with an editor still open, or with no frame at all.
        // The edit is ended here while the canvas still exists, before the base class tears down.
        if (m_frame && m_frame->GetCanvas())
            m_frame->GetCanvas()->KillEditFocus();
        SiteManagerSite::TearDown();
        CBriselApp::SetUserDataFolder(m_savedUserData);
        CBriselApp::GetGradients() = m_savedGradients;
    }

    wxString m_savedUserData;
    CArrayGradientColor m_savedGradients;
};

TEST_F(StyleManagerFromEditor, TheEditEndsFirstAndTheNewStyleReachesTheEditor)
{
    NewProject();
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    CBriselView* view = canvas->GetView();
    ASSERT_NE(view, nullptr);
    CBriselPageItem* item = view->GetCurrentPageItem();
    ASSERT_NE(item, nullptr);
    auto* text = new CWebText(wxRect(40, 40, 300, 80));
    m_project->Add(item, text);
    text->m_pView = view;
    text->Initialize("Hello world", view);
    // Takes the checkpoint for the added text now, so that it can't be counted as part of the edit
    // below.
    item->m_Page.CheckPointIfChanged();
    FlushIdle();

    view->Select(text, false);
    text->OnOpen(view);
    CHtmlRichTextCtrl* editor = canvas->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPointEnd();
    editor->WriteText("!");
    // Counted after typing but with the edit still open, so the one step expected later can come
    // from nothing but the end of the edit.
    const size_t steps = item->m_Page.m_arrUndo.size();
    const size_t styles = m_project->m_arrStyles.GetCount();

    // The manager opens over the ended edit; a style is added and kept.
    bool editorGone = false;
    // Answers both dialogs. The sheet comes first; the click on its add button brings up the style
    // dialog, which this same function answers before the new row is counted.
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
        {
            // Read while the manager is up, because after the command has returned the order of
            // the two events could no longer be told.
            editorGone = canvas->GetShownTextEditor() == nullptr;
            sheet->SetSize(wxSize(640, 520));
            sheet->Show();
            FlushIdle();
            auto* general = dynamic_cast<CStyleManagerDlg*>(sheet->GetBookCtrl()->GetPage(0));
            EXPECT_NE(general, nullptr);
            if (general)
            {
                const int rows = general->GetRowCount();
                EXPECT_TRUE(ClickUntil(general->FindWindow(CStyleListPanel::ID_ADD),
                                       [&] { return general->GetRowCount() == rows + 1; }));
            }
            sheet->Hide();
            return wxID_OK;
        }
        if (auto* style = dynamic_cast<CAddStyleDlg*>(&dialog))
        {
            style->Show();
            FlushIdle();
            style->GetGrid()->ChangePropertyValue(style->FindRow("font_bold"), WXVARIANT(1L));
            style->Hide();
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FORMAT_STYLES));
    // The function holds references to locals of this test, so it must not stay set.
    m_answer = nullptr;
    EXPECT_TRUE(editorGone) << "the edit ends before the manager opens";
    EXPECT_EQ(canvas->GetShownTextEditor(), nullptr);
    EXPECT_EQ(text->GetText(), "Hello world!");
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1) << "the ended edit is one step";
    ASSERT_EQ(m_project->m_arrStyles.GetCount(), styles + 1);
    const wxString name = m_project->m_arrStyles.Last().m_strName;

    // The Style menu and the toolbar's choice offer it.
    wxMenu* menu = m_frame->GetStyleMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), std::min<size_t>(styles + 1, 17));
    // The new style is the last one, so its index is the old count: with 3 styles before, it is
    // item 3 and its command is ID_FORMAT_STYLE_FIRST + 3.
    const int index = static_cast<int>(styles);
    ASSERT_LT(index, 17);
    EXPECT_EQ(menu->FindItemByPosition(index)->GetItemLabelText(), name);
    if (auto* choice = dynamic_cast<wxItemContainer*>(m_frame->GetStyleChoice()))
    {
        EXPECT_NE(choice->FindString(name), wxNOT_FOUND);
    }

    // Edited again, the menu's new item gives the selected words the style.
    text->OnOpen(view);
    editor = canvas->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 5);
    wxUpdateUIEvent update(ID_FORMAT_STYLE_FIRST + index);
    update.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    ASSERT_TRUE(Command(ID_FORMAT_STYLE_FIRST + index));
    const std::string xml = Xml(editor->GetBuffer());
    EXPECT_NE(xml.find("characterstyle=\"" + std::string(name.utf8_str()) + "\""), std::string::npos) << xml;
    EXPECT_TRUE(editor->IsSelectionBold());
    Screenshot("style-from-manager-in-editor");
    canvas->KillEditFocus();
    // One step for the typed text and one for the style, both counted from before the first edit
    // ended.
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 2);
}
