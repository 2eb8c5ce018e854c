// A jQuery button's link as a designer gives it in the real main window: a
// "Link Button" drawn on the page, Insert > Link... with it selected opens
// the link dialog, where a page of the project and a target are chosen. The
// link is one undo step, comes back with redo, is kept by File > Save As and
// File > Open, and the published button, clicked in Chromium, leads to the
// page. Remove Link is not offered for the kind (the link dialog changes its
// link).
#include "WidgetsWalkSupport.h"

#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"
#include "tests/walks/PublishAnswers.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishLocation.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "model/LinkForm.h"
#include "objects/form/ui/FieldRows.h"
#include "objects/jqueryui/WebjQueryButton.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#ifdef BRISEL_HAVE_GTK
#include <gtk/gtk.h>
#endif

class JQueryButtonLink : public JQueryWalk
{
protected:
    // The one jQuery button of the page shown.
    CWebjQueryButton* Button()
    {
        const std::vector<CWebjQueryButton*> buttons = Kind<CWebjQueryButton>(m_frame->GetPageItem());
        return buttons.size() == 1 ? buttons[0] : nullptr;
    }
    // A new project of two HTML5 pages, the second added in the site
    // manager to link to, and a jQuery button drawn with the toolbox on the
    // first, shown: the project, or null where a step failed.
    struct SButtonPages
    {
        CBriselDoc* doc = nullptr;
        CBriselPageItem* index = nullptr;
        CBriselPageItem* offer = nullptr;
        wxString offerFile;
        CWebjQueryButton* button = nullptr;
    };
    SButtonPages DrawButtonOnTwoPages()
    {
        SButtonPages made;
        made.doc = NewProject();
        made.index = made.doc ? m_frame->GetPageItem() : nullptr;
        if (!made.index)
            return SButtonPages();
        m_frame->Raise();
        m_frame->GetSiteTree()->SelectItem(m_frame->GetSiteTree()->GetRootItem());
        if (!Command(ID_PAGE_ADD))
            return SButtonPages();
        FlushIdle();
        if (made.doc->m_arrPageItems.size() != 2u)
            return SButtonPages();
        made.offer = made.doc->m_arrPageItems.back();
        made.offerFile = made.offer->m_strName + "." + made.offer->m_Page.m_strExtension;
        m_frame->OpenPage(made.index);
        FlushIdle();
        made.index->m_Page.m_nDocType = 3;
        made.offer->m_Page.m_nDocType = 3;
        PickTool(CWebjQueryButton::ToolId);
        Drag(wxPoint(80, 80), wxPoint(240, 116));
        made.button = Button();
        return made.button ? made : SButtonPages();
    }
    wxString m_strChoose;
};

TEST_F(JQueryButtonLink, TheLinkDialogGivesALinkButtonItsLink)
{
    // Drawn with the toolbox's jQuery button beside a second page to link
    // to, and made a link button.
    const SButtonPages made = DrawButtonOnTwoPages();
    ASSERT_NE(made.button, nullptr) << "a project of two pages with a jQuery button drawn";
    CBriselDoc* doc = made.doc;
    CBriselPageItem* index = made.index;
    CBriselPageItem* offer = made.offer;
    const wxString offerFile = made.offerFile;
    CWebjQueryButton* button = made.button;
    ASSERT_EQ(m_frame->GetInspectorObject(), button);
    Change(FieldRows::Type, wxVariant(long(CWebjQueryButton::Link)));
    ASSERT_EQ(button->GetButtonType(), CWebjQueryButton::Link);
    const wxString id = button->m_strID;

    EXPECT_TRUE(UpdateUi(ID_INSERT_LINK).GetEnabled());
    EXPECT_FALSE(UpdateUi(ID_FORMAT_REMOVE_LINK).GetEnabled());
    const size_t steps = Checkpoints(index);
    doc->Modify(false);

    // Insert > Link...: a page of the project, picked with Select, and the
    // top window as its target.
    bool asked = false;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            const wxTreeItemId node = picker->FindItem(offer->m_strName);
            EXPECT_TRUE(node.IsOk());
            picker->m_pTree->SelectItem(node);
            wxString message;
            return picker->AcceptSelection(message) ? wxID_OK : wxID_CANCEL;
        }
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return wxID_CANCEL;
        asked = true;
        EXPECT_EQ(link->GetTitle(), "Link");
        link->m_pLinkType->SetSelection(CLinkForm::TypePage);
        wxCommandEvent type(wxEVT_CHOICE, CLinkDlg::ID_LINK_TYPE);
        type.SetInt(CLinkForm::TypePage);
        type.SetEventObject(link->m_pLinkType);
        link->GetEventHandler()->ProcessEvent(type);
        PressButtonWindow(link->m_pSelect);
        link->m_pTargetType->SetSelection(CLinkForm::TargetFrame);
        wxCommandEvent target(wxEVT_CHOICE, CLinkDlg::ID_TARGET_TYPE);
        target.SetInt(CLinkForm::TargetFrame);
        target.SetEventObject(link->m_pTargetType);
        link->GetEventHandler()->ProcessEvent(target);
        link->m_pFrame->SetValue("_top");
        link->Show();
        Shoot("jqueryui", "link-button-link-dialog");
        testutil::SaveScreenshot(link, "jqueryui", "link-button-link-dialog-alone");
        link->Hide();
        EXPECT_TRUE(link->Validate() && link->TransferDataFromWindow());
        return wxID_OK;
    };
    EXPECT_TRUE(Command(ID_INSERT_LINK));
    FlushIdle();
    m_answer = nullptr;
    ASSERT_TRUE(asked) << "the link dialog opened";
    const wxString page = wxString::Format("smartlink://page%05d", offer->m_nPageID);
    button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_linkURL, page);
    EXPECT_EQ(button->m_linkTarget, "_top");
    EXPECT_EQ(Checkpoints(index), steps + 1) << "one undo step";
    EXPECT_TRUE(doc->IsModified());
    Shoot("jqueryui", "link-button-linked");

    // Undone, the button has no link; redone, it has it again.
    EXPECT_TRUE(Command(ID_UNDO));
    FlushIdle();
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->m_linkURL, "");
    EXPECT_EQ(Button()->m_linkTarget, "");
    EXPECT_TRUE(Command(ID_REDO));
    FlushIdle();
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->m_linkURL, page);
    EXPECT_EQ(Button()->m_linkTarget, "_top");

    // File > Save As, then File > Open of the file saved.
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
        {
            testutil::AnswerFileDialog(chooser, m_strChoose);
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    m_strChoose = m_home.File("button-link.brs");
    EXPECT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    ASSERT_TRUE(wxFileName::FileExists(m_strChoose));
    EXPECT_TRUE(Command(wxID_NEW));
    FlushIdle();
    EXPECT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_answer = nullptr;
    doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetFilename(), m_strChoose);
    index = doc->m_arrPageItems.at(0);
    m_frame->OpenPage(index);
    FlushIdle();
    button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_strID, id);
    EXPECT_EQ(button->m_linkURL, page);
    EXPECT_EQ(button->m_linkTarget, "_top");

    // Published: the page loads clean, its button is where it was drawn,
    // and clicked it leads to the page, in the window its target names.
    testutil::CTempDir folder;
    const wxString site = folder.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    for (CBriselPageItem* item : doc->m_arrPageItems)
        doc->GeneratePage(nullptr, item, false, 0, site, false);
    wxString html;
    {
        wxFFile file(site + "/index.html", "rb");
        ASSERT_TRUE(file.IsOpened());
        file.ReadAll(&html, wxConvUTF8);
    }
    EXPECT_TRUE(html.Contains("href=\"./" + offerFile + "\" target=\"_top\"")) << html;
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site, {{"index.html", {"bz_" + id}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_NE(check.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*check.Find("index.html")));
    EXPECT_TRUE(sitecheck::ElementIsAt(*check.Find("index.html"), "bz_" + id, button->m_rect.x, button->m_rect.y,
                                       button->m_rect.width, button->m_rect.height));
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("follow-links.js", {site, "index.html"}, lines, error)) << error.utf8_string();
    EXPECT_NE(lines.Index("LINK\t./" + offerFile + "\t200\t/" + offerFile), wxNOT_FOUND)
        << wxJoin(lines, '\n').utf8_string();
}

namespace
{
// How the designer answers, once a link is given to a "Normal Button",
// that the type publishes none.
enum class EAnswer
{
    Keep,   // "Keep the Normal Button"
    Make,   // "Make It a Link Button"
    Escape, // Escape pressed on the question, shown for real
};

struct SNormalButtonLinked
{
    const char* name;
    EAnswer answer;
};

void PrintTo(const SNormalButtonLinked& row, std::ostream* out)
{
    *out << row.name;
}

const SNormalButtonLinked kNormalButtonsLinked[] = {
    {"KeptANormalButton", EAnswer::Keep},
    {"MadeALinkButton", EAnswer::Make},
    {"EscapePressed", EAnswer::Escape},
};

// The question shown by the desktop, and Escape pressed on it through the
// X server once it has the keyboard.
int EscapeOn(wxMessageDialog& box)
{
    box.CallAfter([&box] {
#ifdef BRISEL_HAVE_GTK
        EXPECT_TRUE(testutil::WaitFor([&box] {
            auto* shown = static_cast<GtkWidget*>(box.GetHandle());
            return shown && gtk_widget_get_mapped(shown) && gtk_window_is_active(GTK_WINDOW(shown));
        })) << "the question has the keyboard";
#endif
        // The whole screen, the desktop's question over the window.
        const wxImage screen = testutil::ScreenPixels(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/jqueryui";
        if (screen.IsOk() && wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        {
            wxLogNull quiet;
            screen.SaveFile(folder + "/normal-button-question.png", wxBITMAP_TYPE_PNG);
        }
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
    });
    return box.ShowModal();
}

class NormalButtonLinked : public JQueryButtonLink, public ::testing::WithParamInterface<SNormalButtonLinked>
{
protected:
    void TearDown() override
    {
        JQueryButtonLink::TearDown();
        CCredentialStore::Install(nullptr);
    }
    CMemoryCredentialStore m_credentials;
};
} // namespace

// A new jQuery button is a "Normal Button", which publishes an input element
// and no link. Its link given with the main toolbar's Link, clicked with the
// real pointer, the designer is told there that the type publishes no link
// and offered to make it a "Link Button". Kept, the button keeps the link
// for a type that publishes it and the page gets the input element, which
// leads nowhere in Chromium; made a link button (one undo step with the
// link, shown in the Type row), the published button leads to the page.
// Escape on the question, as on the link dialog itself, takes the link
// back: no link, no undo step, and the page publishes the Normal Button.
TEST_P(NormalButtonLinked, IsToldThatItsTypePublishesNoLinkAndMayBeMadeALinkButton)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SNormalButtonLinked& row = GetParam();
    const SButtonPages made = DrawButtonOnTwoPages();
    ASSERT_NE(made.button, nullptr) << "a project of two pages with a jQuery button drawn";
    CBriselDoc* doc = made.doc;
    CBriselPageItem* index = made.index;
    CBriselPageItem* offer = made.offer;
    const wxString offerFile = made.offerFile;
    CWebjQueryButton* button = made.button;
    ASSERT_EQ(button->GetButtonType(), CWebjQueryButton::Normal) << "a new button is a Normal Button";
    ASSERT_TRUE(UpdateUi(ID_INSERT_LINK).GetEnabled()) << "Link... is offered for it";
    const wxString id = button->m_strID;
    const size_t steps = Checkpoints(index);

    // The main toolbar's Link, clicked with the real pointer: a page of the
    // project picked in the link dialog, then the question answered.
    wxString told;
    wxString makeLabel;
    wxString keepLabel;
    int asked = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            const wxTreeItemId node = picker->FindItem(offer->m_strName);
            EXPECT_TRUE(node.IsOk());
            picker->m_pTree->SelectItem(node);
            wxString message;
            return picker->AcceptSelection(message) ? wxID_OK : wxID_CANCEL;
        }
        if (auto* link = dynamic_cast<CLinkDlg*>(&dialog))
        {
            link->m_pLinkType->SetSelection(CLinkForm::TypePage);
            wxCommandEvent type(wxEVT_CHOICE, CLinkDlg::ID_LINK_TYPE);
            type.SetInt(CLinkForm::TypePage);
            type.SetEventObject(link->m_pLinkType);
            link->GetEventHandler()->ProcessEvent(type);
            PressButtonWindow(link->m_pSelect);
            link->Show();
            // For the picture only: the window manager maps the dialog and
            // it draws itself a moment after it is shown.
            testutil::WaitFor([link] { return link->IsShownOnScreen(); });
            testutil::WaitFor([] { return false; }, 300);
            testutil::SaveScreenshot(link, "jqueryui", wxString("normal-button-link-dialog-") + row.name);
            link->Hide();
            EXPECT_TRUE(link->Validate() && link->TransferDataFromWindow());
            return wxID_OK;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            ++asked;
            told = box->GetMessage();
            makeLabel = box->GetYesLabel();
            keepLabel = box->GetNoLabel();
            if (row.answer == EAnswer::Escape)
                return EscapeOn(*box);
            return row.answer == EAnswer::Make ? wxID_YES : wxID_NO;
        }
        return wxID_CANCEL;
    };
    wxAuiToolBar* toolbar = m_frame->GetMainToolBar();
    ASSERT_NE(toolbar, nullptr);
    const wxRect tool = toolbar->GetToolRect(ID_INSERT_LINK);
    ASSERT_FALSE(tool.IsEmpty()) << "the main toolbar shows Link";
    const wxPoint at = toolbar->ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == at; }));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return asked > 0; })) << "the designer is told";
    FlushIdle();
    m_answer = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(told.Contains("\"Normal Button\" does not publish a link")) << told;
    EXPECT_TRUE(told.Contains("\"Link Button\"")) << told;
    EXPECT_EQ(makeLabel, "Make It a Link Button");
    EXPECT_EQ(keepLabel, "Keep the Normal Button");

    const wxString page = wxString::Format("smartlink://page%05d", offer->m_nPageID);
    const bool escaped = row.answer == EAnswer::Escape;
    const bool linkButton = row.answer == EAnswer::Make;
    button = Button();
    ASSERT_NE(button, nullptr);
    if (escaped)
    {
        EXPECT_EQ(button->m_linkURL, wxString()) << "Escape takes back the link the dialog gave";
        EXPECT_EQ(Checkpoints(index), steps) << "no undo step";
    }
    else
    {
        EXPECT_EQ(button->m_linkURL, page) << "the link is kept either way";
        EXPECT_EQ(Checkpoints(index), steps + 1) << "one undo step";
    }
    const int type = linkButton ? CWebjQueryButton::Link : CWebjQueryButton::Normal;
    EXPECT_EQ(button->GetButtonType(), type);
    ASSERT_TRUE(HasRow(FieldRows::Type));
    EXPECT_EQ(Grid()->GetPropertyByName(FieldRows::Type)->GetValue().GetLong(), type) << "the Type row shows it";
    Shoot("jqueryui", wxString("normal-button-linked-") + row.name);

    // Saved, then published through File > Publish to a folder.
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
        {
            testutil::AnswerFileDialog(chooser, m_strChoose);
            return wxID_OK;
        }
        if (int code = 0; publishanswers::AnswerPublishDialog(dialog, code))
            return code;
        ADD_FAILURE() << "unexpected dialog " << dialog.GetTitle();
        return wxID_CANCEL;
    };
    m_strChoose = m_home.File("normal-button.brs");
    EXPECT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    ASSERT_TRUE(wxFileName::FileExists(m_strChoose));
    CCredentialStore::Install(&m_credentials);
    CArrayPublishLocation locations;
    CPublishLocation local;
    local.m_Name = "Folder";
    local.m_Folder = m_home.File("published");
    locations.Add(local);
    ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), m_credentials));
    doc = m_frame->GetDocument();
    doc->m_strPublishLocation = "Folder";
    EXPECT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    m_answer = nullptr;
    const wxString site = m_home.File("published");
    wxString html;
    {
        wxFFile file(site + "/index.html", "rb");
        ASSERT_TRUE(file.IsOpened());
        file.ReadAll(&html, wxConvUTF8);
    }
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site, {{"index.html", {"bz_" + id}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_NE(check.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*check.Find("index.html")));
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("follow-links.js", {site, "index.html"}, lines, error)) << error.utf8_string();
    const int followed = lines.Index("LINK\t./" + offerFile + "\t200\t/" + offerFile);
    if (linkButton)
    {
        EXPECT_NE(followed, wxNOT_FOUND) << "the link button leads to the page\n" << wxJoin(lines, '\n').utf8_string();
        EXPECT_TRUE(html.Contains("href=\"./" + offerFile + "\"")) << html;
    }
    else
    {
        // The type's own element, as the type publishes it, and no link:
        // clicked, it leads nowhere.
        EXPECT_EQ(followed, wxNOT_FOUND) << wxJoin(lines, '\n').utf8_string();
        EXPECT_FALSE(html.Contains(offerFile)) << html;
        EXPECT_TRUE(html.Contains("type=\"button\"")) << html;
        wxArrayString clicked;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js",
                                       {site, "index.html", "click:input[type=button]", "wait:300",
                                        "eval:location.pathname"},
                                       clicked, error))
            << error.utf8_string();
        EXPECT_NE(clicked.Index("EVAL\t\"/index.html\""), wxNOT_FOUND) << wxJoin(clicked, '\n').utf8_string();
    }

    // Undone: the button is a "Normal Button" without a link again.
    if (escaped)
        return;
    EXPECT_TRUE(Command(ID_UNDO));
    FlushIdle();
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->m_linkURL, "");
    EXPECT_EQ(Button()->GetButtonType(), CWebjQueryButton::Normal);
}

INSTANTIATE_TEST_SUITE_P(Answers, NormalButtonLinked, ::testing::ValuesIn(kNormalButtonsLinked),
                         [](const ::testing::TestParamInfo<SNormalButtonLinked>& info) {
                             return std::string(info.param.name);
                         });
