// An add-on as a new user makes it in the real main window: its package in
// the extensions folder before the program starts, its entry in the
// toolbox, dropped on the canvas, every row type edited (the collections
// in their dialogs, where Cancel changes nothing), published and the page
// checked after each step, and the rows in German. Screenshots in
// build/artifacts/extensions/.
#include "AddonTestSupport.h"
#include "tests/walks/MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/ObjectTool.h"
#include "common/SiteCheck.h"
#include "core/ColorHelpers.h"
#include "controls/ToolBox.h"
#include "frame/HelpCommands.h"
#include "frame/PropertyInspector.h"
#include "model/MenuBarItem.h"
#include "objects/addon/ui/DataSetAddItemDlg.h"
#include "objects/addon/ui/DataSetDlg.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"

#include <wx/dir.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// Closes the project when the test ends, also when a failed ASSERT leaves the test body early.
// Forcing the close still lets a modified document ask about saving, and nobody would answer, so
// the modified flags are cleared first.
struct CCloseProject
{
    wxDocManager* manager;
    ~CCloseProject()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

wxString WritePicture(const wxString& path, const wxColour& colour)
{
    // A solid 30 by 20 picture, so the published page has real image data to load. Saving needs
    // the PNG handler to be registered. The path comes back unchanged, which lets a caller create
    // and name the file in one expression.
    wxImage image(30, 20);
    image.SetRGB(wxRect(0, 0, 30, 20), colour.Red(), colour.Green(), colour.Blue());
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

// The row of the n-th property of the full fixture package.
enum Row
{
    // The numbers are the n in the grid's property names "addon.n", so they must follow the order
    // of the properties in the package.
    Flag = 0,
    Colour,
    Text,
    Logo,
    Face,
    Size,
    Align,
    Link,
    Count,
    // Count is 8 and the collections begin at 10, so row 9 has no name here. The explicit value
    // keeps Records at 11 and Menu at 12.
    Pictures = 10,
    Records,
    Menu
};
} // namespace

class AddonInTheWindow : public MainFrameSite
{
protected:
    // The order matters: the package is put in place and the template registered before the frame
    // opens, and the page is set up once the document and its view exist. A failed ASSERT in here
    // keeps the test body from running.
    void SetUp() override
    {
        MainFrameSite::SetUp();
        // The start-up scan finds the package, the only one installed.
        wxArrayString installed;
        // Packages left by other tests would take tool slots too, and the test expects the slot
        // after the first one to be empty.
        wxDir::GetAllFiles(addontest::ExtensionsFolder(), &installed, "*.xmz", wxDIR_FILES);
        for (const wxString& file : installed)
            wxRemoveFile(file);
        addontest::InstallPackage("demo.xmz");
        CAppSettings& settings = GetAppSettings();
        // With the grid and snapping off, nothing pulls a dropped object away from the point it
        // was dropped at.
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        // The template registers itself with the manager, which owns it from then on. It is the
        // single template added here, so a new document needs no choice between types.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        m_item = m_frame->GetPageItem();
        ASSERT_NE(m_item, nullptr);
        m_view->SetZoomLevel(100);
        CBriselPage& page = m_item->m_Page;
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        // Publish runs the page through an HTML validator, and a valid page needs a title that is
        // not empty.
        page.m_strTitle = "Add-on";
        page.m_bCenterInBrowser = false;
        FlushIdle();
    }

    wxPropertyGrid* Grid() { return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetGrid(); }
    // Finds a row by its name, not its label, so the same call works after the language has
    // changed. The result is null when there is no such row, and the callers check for it.
    wxPGProperty* RowOf(int n)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(
            wxString::Format("addon.%d", n));
    }
    // Changes the value as a user would: it passes validation and sends the grid's change event,
    // which carries it to the add-on. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Edit(int n, const wxVariant& value)
    {
        wxPGProperty* row = RowOf(n);
        ASSERT_NE(row, nullptr) << n;
        ASSERT_TRUE(Grid()->ChangePropertyValue(row, value)) << n;
        FlushIdle();
    }
    // Opens a row's dialog through its button. The dialog runs inside ProcessEvent and is answered
    // by m_answer, which therefore has to be set before the call.
    void ClickButton(int n)
    {
        wxPGProperty* row = RowOf(n);
        ASSERT_NE(row, nullptr) << n;
        // The grid creates editor controls for the selected row alone, so the button does not
        // exist until the row is selected.
        Grid()->SelectProperty(row, true);
        wxWindow* button = Grid()->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << n << " shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        FlushIdle();
        // Dropping the selection removes the editor, so a second click on the same row, as for
        // Pictures, starts from a newly made button.
        Grid()->ClearSelection(false);
    }
    void Shot(const wxString& name)
    {
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "extensions", "addon-" + name);
    }
    // Publishes the page and loads it in the browser: valid, clean, the
    // add-on at its place. The page's text for further checks.
    wxString Publish(const char* step)
    {
        SCOPED_TRACE(step);
        // Each call publishes into a folder of its own, so files from an earlier step cannot make
        // a later one pass.
        testutil::CTempDir out;
        m_project->GeneratePage(nullptr, m_item, true, 0, out.Path(), false);
        // The checks are EXPECTs because ASSERT cannot be used in a function that returns a value;
        // a failure is recorded and the text is still returned.
        const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
        EXPECT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), {{"index.html", {}}});
        EXPECT_TRUE(check.m_bRan) << check.m_strError;
        // A browser that did not run may leave the list empty, and taking its first element would
        // then be undefined.
        if (check.m_bRan && !check.m_arrPages.empty())
        {
            EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages[0]));
        }
        const std::vector<unsigned char> bytes = testutil::FileBytes(out.File("index.html"));
        // The byte count is passed because the data has no terminating zero. Bytes that are not
        // valid UTF-8 give an empty string, and the searches in the caller then fail.
        return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // These three pointers are borrowed. The manager owns the document and its views, so none of
    // them may be used once CCloseProject has run.
    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
};

// One long walk on a single add-on: each step builds on the values the earlier ones stored, so the
// steps cannot be reordered freely.
TEST_F(AddonInTheWindow, AnAddOnIsDroppedEditedAndPublishedAsAUserDoes)
{
    // Declared first and so destroyed last, after the language has been set back and the other
    // locals are gone.
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    const wxString logo = WritePicture(files.File("logo.png"), *wxBLUE);
    const wxString picture = WritePicture(files.File("picture.png"), *wxRED);

    // The toolbox lists the package; its slot inserts an add-on.
    ASSERT_GE(m_frame->GetToolBox()->GetRows().FindToolRow(CBaseTool::FirstAddOnToolId), 0);
    EXPECT_TRUE(CObjectTool::IsInsertableId(CBaseTool::FirstAddOnToolId));
    EXPECT_FALSE(CObjectTool::IsInsertableId(CBaseTool::FirstAddOnToolId + 1)) << "an empty slot";

    // Dropped on the canvas: bound, its rows shown, its files due.
    m_frame->GetCanvas()->PlayDrop(CBaseTool::FirstAddOnToolId, wxPoint(60, 60));
    FlushIdle();
    // Calling back() on an empty array is undefined, so an empty page gives a null pointer
    // instead, which the ASSERT then reports.
    CWebAddon* addon = wxDynamicCast(m_item->m_Page.m_arrObjects.empty() ? nullptr : m_item->m_Page.m_arrObjects.back(),
                                     CWebAddon);
    ASSERT_NE(addon, nullptr);
    EXPECT_EQ("demo.xmz", wxFileNameFromPath(addon->m_strPath));
    EXPECT_TRUE(addon->m_bAssetsModified);
    EXPECT_TRUE(m_project->IsModified());
    m_view->Select(addon, false);
    FlushIdle();
    // The rows edited below belong to the object the inspector shows, so this has to be the add-on
    // before a row is touched.
    ASSERT_EQ(m_frame->GetInspectorObject(), addon);
    ASSERT_NE(RowOf(Flag), nullptr);
    Shot("inserted");
    addon->StoreVariable("$LOGO$", logo); // a page without its picture is no valid page
    Publish("inserted");

    // Every simple row.
    Edit(Flag, wxVariant(false));
    EXPECT_EQ("false", addon->m_Variables["$FLAG$"]);
    wxVariant red;
    // wxVariant has no constructor for a colour, so the value is streamed in. Red 200 is C8 in
    // hexadecimal, hence "#C80000".
    red << wxColour(200, 0, 0);
    Edit(Colour, red);
    EXPECT_EQ("#C80000", addon->m_Variables["$COLOR$"]);
    Edit(Text, wxVariant(wxString::FromUTF8("Grüße & mehr")));
    EXPECT_EQ(wxString::FromUTF8("Grüße & mehr"), addon->m_Variables["$TEXT$"]);
    Edit(Logo, wxVariant(logo));
    EXPECT_EQ(logo, addon->m_Variables["$LOGO$"]);
    // A choice row is given a number but stores the text of the choice: 5 becomes "11" here and 2
    // becomes "Right" below. The key "$SIZE" has no closing dollar sign.
    Edit(Size, wxVariant(5L));
    EXPECT_EQ("11", addon->m_Variables["$SIZE"]);
    Edit(Align, wxVariant(2L));
    EXPECT_EQ("Right", addon->m_Variables["$ALIGN$"]);
    Edit(Link, wxVariant("https://example.org/"));
    EXPECT_EQ("https://example.org/", addon->m_Variables["$LINK$"]);
    Edit(Count, wxVariant(7L));
    EXPECT_EQ("7", addon->m_Variables["$COUNT$"]);
    // The faces offered differ between machines, so the last one is taken. With one choice or none
    // there is nothing to change to and the step is skipped; the cast comes before the subtraction
    // so that zero choices give -1.
    const long lastFace = static_cast<long>(RowOf(Face)->GetChoices().GetCount()) - 1;
    if (lastFace > 0)
    {
        Edit(Face, wxVariant(lastFace));
        EXPECT_EQ(RowOf(Face)->GetValueAsString(), addon->m_Variables["$FACE$"]);
    }
    Shot("rows");
    const wxString page = Publish("rows");
    EXPECT_NE(wxNOT_FOUND, page.Find("class=\"right\""));
    EXPECT_NE(wxNOT_FOUND, page.Find("color:#C80000"));
    EXPECT_NE(wxNOT_FOUND, page.Find("font-size:" + PointToPixel(11) + "px"));

    // The pictures: Cancel changes nothing, OK keeps the new list.
    const auto imagesAnswer = [&](int end) {
        // The dialog opens after imagesAnswer has returned, so end is captured by copy; picture
        // lives in the test body and can stay a reference. A dialog of another type is cancelled,
        // so it cannot block the test.
        m_answer = [&, end](wxDialog& dialog) {
            auto* images = dynamic_cast<CSlideShowImagesDlg*>(&dialog);
            if (!images)
                return static_cast<int>(wxID_CANCEL);
            // File, link and title of a picture share one index in three arrays, so all three have
            // to grow together.
            images->m_Files.Add(picture);
            images->m_Links.Add("#top|");
            images->m_Titles.Add("A \"red\" one");
            images->OnInitDialog();
            Shot(end == wxID_OK ? "images-dialog" : "images-dialog-cancelled");
            return end;
        };
    };
    imagesAnswer(wxID_CANCEL);
    ClickButton(Pictures);
    // Asks with count() because operator[] would itself create the missing key.
    EXPECT_EQ(0u, addon->m_Variables.count("$GALLERY$"));
    imagesAnswer(wxID_OK);
    ClickButton(Pictures);
    EXPECT_NE(wxNOT_FOUND, addon->m_Variables["$GALLERY$"].Find("<TITLE>A \"red\" one</TITLE>"));

    // The menu tree.
    m_answer = [&](wxDialog& dialog) {
        auto* menu = dynamic_cast<CMenuBarItemsDlg*>(&dialog);
        if (!menu)
            return static_cast<int>(wxID_CANCEL);
        CMenuBarItem home;
        home.m_strText = "Home";
        home.m_strURL = "#home";
        CMenuBarItem sub;
        sub.m_strText = "Sub";
        sub.m_strURL = "#sub";
        home.m_arrChildren.Add(sub);
        menu->m_arrItems.Add(home);
        menu->OnInitDialog();
        Shot("menu-dialog");
        return static_cast<int>(wxID_OK);
    };
    ClickButton(Menu);
    // Sub is a child of Home, so finding it shows that the nested level was stored too.
    EXPECT_NE(wxNOT_FOUND, addon->m_Variables["$MENU$"].Find("<TITLE>Sub</TITLE>"));

    // The records: one added in the item dialog; an edit cancelled.
    int round = 0;
    // This answer is entered twice per round: the list dialog's handler opens the item dialog,
    // which calls it again from inside. Round 0 adds a record and confirms it, round 1 edits the
    // record and cancels; round is captured by reference, so setting it below is enough to switch.
    m_answer = [&](wxDialog& dialog) {
        if (auto* item = dynamic_cast<CDataSetAddItemDlg*>(&dialog))
        {
            wxPGProperty* name = item->m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(0));
            name->SetValue(wxVariant(round == 0 ? "First" : "Changed"));
            // SetValue changes the property without sending an event, so the row is applied by
            // hand.
            item->ApplyRow(name);
            wxPGProperty* photo = item->m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(2));
            photo->SetValue(wxVariant(picture));
            item->ApplyRow(photo);
            Shot(round == 0 ? "item-dialog" : "item-dialog-cancelled");
            return static_cast<int>(round == 0 ? wxID_OK : wxID_CANCEL);
        }
        auto* list = dynamic_cast<CDataSetDlg*>(&dialog);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        wxCommandEvent click;
        if (round == 0)
            list->OnAddClick(click);
        else
        {
            // Editing works on the selected record, here the one added in round 0.
            list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            list->OnEditClick(click);
        }
        Shot(round == 0 ? "dataset-dialog" : "dataset-dialog-after-cancel");
        // The list is confirmed in both rounds, so a change that leaked out of the cancelled item
        // dialog would be saved and found below.
        return static_cast<int>(wxID_OK);
    };
    ClickButton(Records);
    EXPECT_NE(wxNOT_FOUND, addon->m_Variables["$DATASET$"].Find("<NAME>First</NAME>"));
    round = 1;
    ClickButton(Records);
    EXPECT_NE(wxNOT_FOUND, addon->m_Variables["$DATASET$"].Find("<NAME>First</NAME>")) << "the cancelled edit is gone";
    EXPECT_EQ(wxNOT_FOUND, addon->m_Variables["$DATASET$"].Find("Changed"));
    // The answer refers to locals of this test and must not outlive them.
    m_answer = nullptr;
    Shot("collections");
    const wxString published = Publish("collections");
    EXPECT_NE(wxNOT_FOUND, published.Find(">Sub</a>"));
    EXPECT_NE(wxNOT_FOUND, published.Find(">First</a>"));
    // The title was stored with plain quotes; in the page it stands inside an attribute, where
    // they have to be escaped.
    EXPECT_NE(wxNOT_FOUND, published.Find("alt=\"A &quot;red&quot; one\""));

    // Help opens the extension's own document when it has one.
    const wxString pdf = wxFileName(addontest::ExtensionsFolder(), "demo.pdf").GetFullPath();
    ASSERT_TRUE(testutil::WriteFileBytes(pdf, {'%', 'P', 'D', 'F'}));
    EXPECT_EQ(pdf, CHelpCommands::HelpDocumentPath(files.Path(), "English", CBriselApp::GetUserDataFolder(),
                                                   addon->m_strPath));
    wxRemoveFile(pdf);

    // In German.
    struct CEnglishAtTheEnd
    {
        // The language is shared by the whole program, so it is set back even when an ASSERT below
        // ends the test early. Both the setting and the reload are needed.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    ASSERT_EQ(wxGetTranslation("Developer"), "Entwickler");
    // The add-on is already the shown object, so the inspector has to forget it before selecting
    // it builds the rows again with German labels.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(addon, false);
    FlushIdle();
    wxPGProperty* developer = m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName("addon.developer");
    ASSERT_NE(developer, nullptr);
    EXPECT_EQ("Entwickler", developer->GetLabel());
    EXPECT_EQ(_("(Collection)"), RowOf(Pictures)->GetValueAsString());
    Edit(Count, wxVariant(2L));
    EXPECT_EQ("2", addon->m_Variables["$COUNT$"]);
    Shot("rows-German");
    Publish("German");
}
