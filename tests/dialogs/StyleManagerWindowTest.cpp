// The style manager driven as a user drives it on the real window: a style
// added and edited with a row copied and pasted, a link style and a gradient
// made, OK; the project and the gradient library take them, also after the
// project is saved and opened again. The same steps ending in Cancel leave
// the document and the library file as they were.
#include "tests/frame/SiteManagerTestSite.h"

#include "app/BriselApp.h"
#include "controls/ColourPicker.h"
#include "controls/GradientCtrl.h"
#include "dialogs/AddGradientDlg.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/GradientLibraryFile.h"
#include "dialogs/GradientManagerDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "common/WaitFor.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
using testutil::WaitFor;

// A click in the middle of window, as the mouse gives it.
void Click(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    wxYield();
    sim.MouseClick();
    wxYield();
}

// Clicks window until condition holds (a page just brought to the front
// may not take the first click); false when it never does.
template <class Condition>
bool ClickUntil(wxWindow* window, Condition condition)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        WaitFor([window] { return window && window->IsShownOnScreen(); }, 1000);
        Click(window);
        if (WaitFor(condition, 2000))
            return true;
    }
    return false;
}

wxString FileText(const wxString& path)
{
    const auto bytes = testutil::FileBytes(path);
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace

class StyleManagerWindow : public SiteManagerSite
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
        SiteManagerSite::TearDown();
        CBriselApp::SetUserDataFolder(m_savedUserData);
        CBriselApp::GetGradients() = m_savedGradients;
    }

    // Answers the sheet and its editors as a user does, ending the sheet
    // with finish.
    void AnswerAsUser(int finish)
    {
        m_answer = [this, finish](wxDialog& dialog) -> int {
            if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
                return DriveSheet(*sheet, finish);
            if (auto* editor = dynamic_cast<CAddStyleDlg*>(&dialog))
            {
                editor->Show();
                FlushIdle();
                wxPropertyGrid* grid = editor->GetGrid();
                EXPECT_EQ(editor->GetTitle(), "Add Style");
                grid->ChangePropertyValue(editor->FindRow("font_bold"), WXVARIANT(1L));
                grid->ChangePropertyValue(editor->FindRow("text_color"), WXVARIANT(wxColour(200, 0, 0)));
                grid->ChangePropertyValue(editor->FindRow("font_size"), WXVARIANT(11L)); // "16"
                // Bold copied into Italic.
                EXPECT_TRUE(editor->PasteText(editor->FindRow("font_italic"),
                                              CAddStyleDlg::CopyText(editor->FindRow("font_bold"))));
                testutil::SaveScreenshot(editor, "site-manager", "named-style-editor");
                editor->Hide();
                return wxID_OK;
            }
            if (auto* link = dynamic_cast<CAddHyperLinkStyleDlg*>(&dialog))
            {
                link->Show();
                link->TransferDataToWindow();
                FlushIdle();
                // The "Visited Link" sample, then Bold.
                EXPECT_TRUE(ClickUntil(link->m_pPreview[1], [link] { return link->m_pState->GetSelection() == 1; }));
                EXPECT_TRUE(ClickUntil(link->m_pBold, [link] { return link->m_Style.m_bBold[1]; }));
                link->m_pColor->SetCurColor(wxColour(0, 128, 0));
                testutil::SaveScreenshot(link, "site-manager", "link-style-editor");
                link->TransferDataFromWindow();
                link->Hide();
                return wxID_OK;
            }
            if (auto* gradient = dynamic_cast<CAddGradientDlg*>(&dialog))
            {
                gradient->Show();
                gradient->TransferDataToWindow();
                FlushIdle();
                if (auto* name = dynamic_cast<wxTextCtrl*>(gradient->FindWindow(CAddGradientDlg::ID_NAME)))
                    name->SetValue("Sunset");
                // A click in the bar adds a stop there.
                Click(gradient->m_pGradientCtrl);
                WaitFor([gradient] { return gradient->m_pGradientCtrl->m_gradient.GetCount() == 3; });
                testutil::SaveScreenshot(gradient, "site-manager", "gradient-editor");
                gradient->TransferDataFromWindow();
                gradient->Hide();
                return wxID_OK;
            }
            return wxID_CANCEL;
        };
    }

    int DriveSheet(wxPropertySheetDialog& sheet, int finish)
    {
        sheet.SetSize(wxSize(640, 520));
        sheet.Show();
        FlushIdle();
        wxBookCtrlBase* book = sheet.GetBookCtrl();
        auto* general = dynamic_cast<CStyleManagerDlg*>(book->GetPage(0));
        auto* links = dynamic_cast<CHyperLinkStyleSheetDlg*>(book->GetPage(1));
        auto* gradients = dynamic_cast<CGradientManagerDlg*>(book->GetPage(2));
        EXPECT_TRUE(general && links && gradients);
        if (!general || !links || !gradients)
            return wxID_CANCEL;
        const int gradientRows = gradients->GetRowCount();
        const int styleRows = general->GetRowCount();
        const int linkRows = links->GetRowCount();

        EXPECT_TRUE(ClickUntil(general->FindWindow(CStyleListPanel::ID_ADD),
                               [&] { return general->GetRowCount() == styleRows + 1; }));
        testutil::SaveScreenshot(&sheet, "site-manager", "style-manager-general");

        book->SetSelection(1);
        FlushIdle();
        EXPECT_TRUE(ClickUntil(links->FindWindow(CStyleListPanel::ID_ADD),
                               [&] { return links->GetRowCount() == linkRows + 1; }));
        testutil::SaveScreenshot(&sheet, "site-manager", "style-manager-links");

        book->SetSelection(2);
        FlushIdle();
        EXPECT_TRUE(ClickUntil(gradients->FindWindow(CStyleListPanel::ID_ADD),
                               [&] { return gradients->GetRowCount() == gradientRows + 1; }));
        testutil::SaveScreenshot(&sheet, "site-manager", "style-manager-gradients");
        sheet.Hide();
        return finish;
    }

    wxString m_savedUserData;
    CArrayGradientColor m_savedGradients;
};

TEST_F(StyleManagerWindow, StylesLinkStylesAndAGradientAreMadeAndKept)
{
    NewProject();
    m_project->Modify(false);
    const size_t styles = m_project->m_arrStyles.GetCount();
    const size_t links = m_project->m_arrHyperLinkStyles.GetCount();
    AnswerAsUser(wxID_OK);
    ASSERT_TRUE(Command(12208));

    ASSERT_EQ(m_project->m_arrStyles.GetCount(), styles + 1);
    const CStyle& style = m_project->m_arrStyles.Last();
    EXPECT_EQ(style.m_strName, "style1");
    EXPECT_EQ(style.m_strBold, "true");
    EXPECT_EQ(style.m_strItalic, "true");
    EXPECT_EQ(style.m_strFontSize, "16");
    EXPECT_EQ(style.m_clrText, wxColour(200, 0, 0));
    ASSERT_EQ(m_project->m_arrHyperLinkStyles.GetCount(), links + 1);
    const CHyperLinkStyle& link = m_project->m_arrHyperLinkStyles.Last();
    EXPECT_TRUE(link.m_bBold[1]);
    EXPECT_FALSE(link.m_bBold[0]);
    EXPECT_EQ(link.m_clrText[1], wxColour(0, 128, 0));
    EXPECT_TRUE(m_project->IsModified());

    // The application and its library file have the gradient.
    const CArrayGradientColor& library = CBriselApp::GetGradients();
    ASSERT_GE(library.GetCount(), 1u);
    EXPECT_EQ(library.Last().GetName(), "Sunset");
    EXPECT_EQ(library.Last().GetCount(), 3);
    EXPECT_TRUE(FileText(gradientlibrary::UserPath()).Contains("<gradient name=\"Sunset\" >"));

    // The format toolbar offers the new style to the texts.
    if (auto* choice = dynamic_cast<wxItemContainer*>(m_frame->GetStyleChoice()))
    {
        EXPECT_NE(choice->FindString("style1"), wxNOT_FOUND);
    }
    Screenshot("style-manager-applied");

    // Saved and opened again: equal.
    const wxString path = m_home.File("styles.brs");
    m_project->SetFilename(path, true);
    ASSERT_TRUE(m_project->OnSaveDocument(path));
    CloseProject();
    m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(m_project, nullptr);
    FlushIdle();
    ASSERT_EQ(m_project->m_arrStyles.GetCount(), styles + 1);
    EXPECT_EQ(m_project->m_arrStyles.Last().m_strItalic, "true");
    EXPECT_EQ(m_project->m_arrStyles.Last().m_clrText, wxColour(200, 0, 0));
    ASSERT_EQ(m_project->m_arrHyperLinkStyles.GetCount(), links + 1);
    EXPECT_TRUE(m_project->m_arrHyperLinkStyles.Last().m_bBold[1]);
}

TEST_F(StyleManagerWindow, TheSameStepsEndingInCancelLeaveEverything)
{
    NewProject();
    wxString error;
    CArrayGradientColor library;
    CGradientColor aqua;
    aqua.SetName("Aqua");
    aqua.AddColor(*wxBLUE, 0);
    aqua.AddColor(*wxWHITE, 1);
    library.Add(aqua);
    CBriselApp::GetGradients() = library;
    ASSERT_TRUE(gradientlibrary::Write(library, gradientlibrary::UserPath(), error));
    const auto libraryBytes = testutil::FileBytes(gradientlibrary::UserPath());
    const wxString path = m_home.File("cancel.brs");
    m_project->SetFilename(path, true);
    ASSERT_TRUE(m_project->OnSaveDocument(path));
    const auto projectBytes = testutil::FileBytes(path);

    const size_t styles = m_project->m_arrStyles.GetCount();
    const size_t links = m_project->m_arrHyperLinkStyles.GetCount();
    AnswerAsUser(wxID_CANCEL);
    ASSERT_TRUE(Command(12208));
    EXPECT_EQ(m_project->m_arrStyles.GetCount(), styles);
    EXPECT_EQ(m_project->m_arrHyperLinkStyles.GetCount(), links);
    EXPECT_FALSE(m_project->IsModified());
    EXPECT_EQ(testutil::FileBytes(gradientlibrary::UserPath()), libraryBytes);
    ASSERT_EQ(CBriselApp::GetGradients().GetCount(), 1u);
    EXPECT_EQ(CBriselApp::GetGradients()[0].GetName(), "Aqua");
    ASSERT_TRUE(m_project->OnSaveDocument(path));
    EXPECT_EQ(testutil::FileBytes(path), projectBytes);
}

// A style's name is its class in the site's style sheet: Add, Copy and Edit
// refuse a name another style holds, in any case, with the message the site
// manager gives for a page name in use, and the editor stays open with what
// was typed until the name is free or the user cancels.
TEST_F(StyleManagerWindow, ANameAnotherStyleHoldsIsRefusedAndTheEditorStaysOpen)
{
    NewProject();
    CStyle body;
    body.m_strName = "Body";
    m_project->m_arrStyles.Add(body);
    const size_t styles = m_project->m_arrStyles.GetCount();

    std::vector<wxString> refusals;
    // Per editor opened: the names typed before each press of OK, and what
    // the editor showed after each press.
    std::vector<std::vector<wxString>> tries = {{"body", "Heading"}, {"BODY", "Heading"}, {"heading", " BODY "}};
    size_t editor = 0;
    std::vector<wxString> shownAfterRefusal;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
        {
            refusals.push_back(message->GetMessage());
            return wxID_OK;
        }
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
        {
            sheet->SetSize(wxSize(640, 520));
            sheet->Show();
            FlushIdle();
            auto* general = dynamic_cast<CStyleManagerDlg*>(sheet->GetBookCtrl()->GetPage(0));
            EXPECT_NE(general, nullptr);
            if (!general)
                return wxID_CANCEL;
            PressButtonWindow(general->FindWindow(CStyleListPanel::ID_ADD)); // "body", then "Heading"
            PressButtonWindow(general->FindWindow(CStyleListPanel::ID_COPY)); // a copy of Heading: "BODY", "Heading"
            general->SelectRow(static_cast<int>(styles) - 1); // Body, renamed "heading", then " BODY " (its own name, in capitals)
            PressButtonWindow(general->FindWindow(CStyleListPanel::ID_EDIT));
            testutil::SaveScreenshot(sheet, "site-manager", "style-manager-names");
            sheet->Hide();
            return wxID_OK;
        }
        if (auto* style = dynamic_cast<CAddStyleDlg*>(&dialog))
        {
            style->Show();
            FlushIdle();
            const std::vector<wxString> names = editor < tries.size() ? tries[editor] : std::vector<wxString>();
            ++editor;
            bool accepted = false;
            for (const wxString& name : names)
            {
                wxPropertyGrid* grid = style->GetGrid();
                grid->SelectProperty(style->FindRow("name"), true);
                auto* field = dynamic_cast<wxTextEntry*>(grid->GetEditorControl());
                EXPECT_NE(field, nullptr);
                if (!field)
                    break;
                // Typed, not yet committed, when OK is pressed.
                field->ChangeValue(name);
                grid->EditorsValueWasModified();
                PressButtonWindow(style->FindWindow(wxID_OK));
                FlushIdle();
                // OK hides the editor it accepts.
                accepted = !style->IsShown();
                if (accepted)
                    break;
                testutil::SaveScreenshot(style, "site-manager", "style-name-refused");
                shownAfterRefusal.push_back(style->GetGrid()->GetPropertyValueAsString("name"));
            }
            style->Hide();
            return accepted ? wxID_OK : wxID_CANCEL;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(12208));
    m_answer = nullptr;

    EXPECT_EQ(editor, 3u);
    EXPECT_EQ(refusals, (std::vector<wxString>{"The name 'body' is already in use.", "The name 'BODY' is already in use.",
                                               "The name 'Heading' is already in use.",
                                               "The name 'heading' is already in use."}));
    // The refused name stays in the row, for the user to change.
    EXPECT_EQ(shownAfterRefusal, (std::vector<wxString>{"body", "BODY", "Heading", "heading"}));
    // Body kept its place under its own name in capitals, without the
    // blanks; Heading was added once.
    ASSERT_EQ(m_project->m_arrStyles.GetCount(), styles + 1);
    EXPECT_EQ(m_project->m_arrStyles[styles - 1].m_strName, "BODY");
    EXPECT_EQ(m_project->m_arrStyles.Last().m_strName, "Heading");
}
