// What comes in the box, checked as a new user meets it: on a fresh machine
// the start-up copies the shipped site templates into the library and loads
// the shipped gradient library. Each template is chosen in the template
// chooser of the real main window, becomes a new site and is published;
// the Nu checker, headless Chromium (at the desktop width and at 480 pixels)
// and `php -S` with the contact form judge the result. Screenshots of every
// page at both widths and a contact sheet of the gradients go to the
// artifacts folder "templates".
#include "tests/walks/MainFrameTestSite.h"

#include "TestPaths.h"
#include "common/PhpServer.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "tests/objects/form/ProcessorTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ThumbnailCtrl.h"
#include "dialogs/SelectTemplateDlg.h"
#include "dialogs/SelectTemplateForPageDlg.h"
#include "html/PublishHandOff.h"
#include "model/BreakPoint.h"
#include "model/GradientColor.h"
#include "model/PageHelpers.h"
#include "model/TemplateLibrary.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"
#include "tests/publish/PublishTestHelpers.h"

#include <wx/arrstr.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/treectrl.h>

#include <algorithm>

#include <map>
#include <tuple>
#include <set>

using namespace sitecheck;
using phpserver::CPhpServer;

namespace
{
const int kDesktopWindow = 1280;
const int kNarrowWindow = 480;

struct SShipped
{
    wxString category;
    wxString name;
    wxString path; // in the user's library
};

// Every template of the user's library by category, "Default" first.
std::vector<SShipped> LibraryTemplates()
{
    std::vector<SShipped> found;
    for (const wxString& path : CTemplateLibrary::ListTemplates(CTemplateLibrary::GetFolder()))
        found.push_back({"Default", CTemplateLibrary::GetTemplateName(path), path});
    int index = 1;
    for (const wxString& category : CTemplateLibrary::ListCategories())
    {
        for (const wxString& path : CTemplateLibrary::ListTemplates(CTemplateLibrary::GetCategoryFolder(index, category)))
            found.push_back({category, CTemplateLibrary::GetTemplateName(path), path});
        ++index;
    }
    return found;
}

// The template of the user's library named name (as it is now: a template
// the designer saved counts); empty when there is none.
SShipped LibraryTemplate(const wxString& name)
{
    const std::vector<SShipped> now = LibraryTemplates();
    const auto found = std::find_if(now.begin(), now.end(), [&](const SShipped& e) { return e.name == name; });
    return found == now.end() ? SShipped() : *found;
}

// A left click in the middle of a thumbnail.
void ClickThumbnail(wxThumbnailCtrl* grid, int index)
{
    wxRect rect;
    ASSERT_TRUE(grid->GetItemRect(index, rect));
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        click.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(click);
    }
}

void ShowForPicture(wxDialog& dialog, const wxString& name)
{
    dialog.Show();
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
    testutil::SaveScreenshot(&dialog, "templates", name);
}

wxString ArtifactsFolder()
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/templates";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

// The master page a page uses, or null.
CBriselPageItem* MasterOf(CBriselDoc& doc, CBriselPageItem* item)
{
    const CBriselPage& page = item->m_Page;
    if (!page.m_bMasterPage || !page.m_strMasterPage.StartsWith("smartlink://page"))
        return nullptr;
    long id = -1;
    page.m_strMasterPage.Mid(16, 5).ToLong(&id);
    return doc.FindPageID(static_cast<int>(id));
}

// Where an object stands in a layout (-1 the default one, else the index of
// the page's breakpoint), as the designer places it.
wxRect RectIn(const CBriselPage& page, CBriselObject* object, int layout)
{
    if (layout < 0)
        return object->m_rect;
    bool visible = true;
    wxRect rect = object->m_rect;
    page.m_arrBreakPoints[static_cast<size_t>(layout)].GetObjectState(object->m_nObjectID, visible, rect);
    return rect;
}

// The element each object writes for its box: its name, with the wrapper's
// prefix where the kind writes one.
wxString ElementId(CBriselObject* object)
{
    wxString id = object->m_strID;
    return object->UseDivPrefix(id) ? "bz_" + object->m_strID : object->m_strID;
}

struct SBox
{
    wxString element;
    wxRect box;
};

// Every element of a page merged into its master page, at the box the
// designer shows for it in the layout: the master page's objects where
// they stand, the page's objects inside the content placeholder.
std::vector<SBox> ExpectedBoxes(CBriselDoc& doc, CBriselPageItem* item, CBriselPageItem* master, bool narrow,
                                wxString& problem)
{
    std::vector<SBox> boxes;
    const int masterLayout = narrow ? 0 : -1;
    if (narrow && (master->m_Page.m_arrBreakPoints.GetCount() != 1 || item->m_Page.m_arrBreakPoints.GetCount() != 1 ||
                   master->m_Page.m_arrBreakPoints[0].m_nMaxWidth != kNarrowWindow ||
                   item->m_Page.m_arrBreakPoints[0].m_nMaxWidth != kNarrowWindow))
    {
        problem = "the pages have no breakpoint at 480 pixels";
        return boxes;
    }
    wxPoint origin(0, 0);
    bool havePlaceholder = false;
    for (CBriselObject* object : master->m_Page.m_arrObjects)
    {
        const wxRect rect = RectIn(master->m_Page, object, masterLayout);
        if (auto* placeholder = wxDynamicCast(object, CWebContentPlaceHolder))
        {
            havePlaceholder = true;
            origin = rect.GetTopLeft() + wxPoint(placeholder->m_nBorderWidth, placeholder->m_nBorderWidth);
            if (PlaceholderHasOwnBox(*placeholder))
                boxes.push_back({placeholder->m_strID, rect});
            continue;
        }
        boxes.push_back({ElementId(object), rect});
    }
    if (!havePlaceholder)
        problem = "the master page has no content placeholder";
    (void)doc;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        wxRect rect = RectIn(item->m_Page, object, narrow ? 0 : -1);
        rect.Offset(origin);
        boxes.push_back({ElementId(object), rect});
    }
    return boxes;
}

wxString PageFile(CBriselPageItem* item)
{
    return item->m_strName + "." + item->m_Page.m_strExtension;
}

wxString Lines(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << line << "\n";
    return text;
}

class ShippedTemplates : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        GetAppSettings().m_bCopyTemplates = true;
        // A fresh machine: the start-up fills the user's library.
        CBriselApp::CopyTemplates();
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
    }
    void TearDown() override
    {
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_previousUserData);
        CBriselApp::LoadGradients();
    }
    // File > New from Template: the template chosen in the real chooser,
    // the project saved at project; what the program said in messages.
    void NewSite(const SShipped& entry, const wxString& project, const wxString& shortName,
                 std::vector<wxString>& messages, bool& chosen)
    {
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
            {
                wxComboBox* list = chooser->GetCategoryList();
                const int index = list->FindString(entry.category, true);
                EXPECT_NE(index, wxNOT_FOUND);
                list->SetSelection(index);
                wxCommandEvent pick(wxEVT_COMBOBOX, CSelectTemplateDlg::ID_CATEGORY);
                pick.SetEventObject(list);
                chooser->ProcessWindowEvent(pick);
                wxThumbnailCtrl* grid = chooser->GetGrid();
                for (int i = 0; i < grid->GetCount(); ++i)
                {
                    if (grid->GetItem(i)->GetFilePath() == entry.path)
                    {
                        ClickThumbnail(grid, i);
                        chosen = true;
                    }
                }
                ShowForPicture(*chooser, "chooser-" + shortName);
                chooser->Hide();
                return chooser->GetChooseButton()->IsEnabled() ? wxID_OK : wxID_CANCEL;
            }
            if (auto* file = dynamic_cast<wxFileDialog*>(&dialog))
            {
                testutil::AnswerFileDialog(file, project);
                return wxID_OK;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_CANCEL;
        };
        EXPECT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
        FlushIdle();
        m_answer = nullptr;
    }

    // Page > New Page from Template on the site root: in the real chooser
    // the template entry and its page named page; what the program said in
    // messages.
    void PageFromTemplate(const SShipped& entry, const wxString& page, const wxString& shot,
                          std::vector<wxString>& messages, bool& picked)
    {
        wxTreeCtrl* tree = m_frame->GetSiteTree();
        ASSERT_NE(tree, nullptr);
        tree->SelectItem(tree->GetRootItem());
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* pages = dynamic_cast<CSelectTemplateForPageDlg*>(&dialog))
            {
                wxComboBox* categories = pages->GetCategoryList();
                categories->SetSelection(categories->FindString(entry.category, true));
                wxCommandEvent category(wxEVT_COMBOBOX, CSelectTemplateForPageDlg::ID_CATEGORY);
                category.SetEventObject(categories);
                pages->ProcessWindowEvent(category);
                wxListBox* templates = pages->GetTemplateList();
                const int row = templates->FindString(entry.name, true);
                EXPECT_NE(row, wxNOT_FOUND);
                templates->SetSelection(row);
                wxCommandEvent pick(wxEVT_LISTBOX, CSelectTemplateForPageDlg::ID_TEMPLATES);
                pick.SetEventObject(templates);
                pick.SetInt(row);
                pages->ProcessWindowEvent(pick);
                wxThumbnailCtrl* grid = pages->GetGrid();
                for (int i = 0; i < grid->GetCount(); ++i)
                    if (grid->GetItem(i)->GetFilePath() == page)
                    {
                        ClickThumbnail(grid, i);
                        picked = true;
                    }
                ShowForPicture(*pages, shot);
                pages->Hide();
                return picked && pages->GetOkButton()->IsEnabled() ? wxID_OK : wxID_CANCEL;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_CANCEL;
        };
        EXPECT_TRUE(Command(ID_PAGE_FROM_TEMPLATE));
        FlushIdle();
        m_answer = nullptr;
    }

    // Published as the user publishes: File > Publish, the publish dialog's
    // folder location "Site" (at site) confirmed, the run copying the site
    // there. With acceptOutside the question before the first publish of a
    // project from elsewhere is answered "Publish them" (and not noted in
    // messages).
    void Publish(const wxString& site, std::vector<wxString>& messages, bool& ran, bool& sent, wxArrayString& runLog,
                 bool acceptOutside = false)
    {
        {
            CMemoryCredentialStore passwords;
            CArrayPublishLocation locations;
            CPublishLocation folder;
            folder.m_Name = "Site";
            folder.m_Folder = site;
            locations.Add(folder);
            ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), passwords));
        }
        CPublishDialogsHandOff dialogs;
        CPublishHandOff* previous = CPublishHandOff::Get();
        CPublishHandOff::Install(&dialogs);
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* where = dynamic_cast<CPublishDlg*>(&dialog))
            {
                for (long row = 0; row < where->m_LocationList->GetItemCount(); ++row)
                    if (where->m_LocationList->GetItemText(row, 0) == "Site")
                        where->m_LocationList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(where);
                where->GetEventHandler()->ProcessEvent(ok);
                return where->m_LocationName == "Site" ? wxID_OK : wxID_CANCEL;
            }
            if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
            {
                ran = true;
                run->OnPublish();
                EXPECT_TRUE(publishtest::PumpUntil([&] { return run->IsDone(); }));
                runLog = run->GetLogLines();
                sent = run->m_Published;
                return CPublishWebsiteDlg::ID_CLOSED;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            {
                if (acceptOutside && box->GetMessage().StartsWith("This project was not made on this computer."))
                    return wxID_YES;
                messages.push_back(box->GetMessage());
            }
            return wxID_CANCEL;
        };
        const bool commanded = Command(ID_FILE_PUBLISH);
        FlushIdle();
        CPublishHandOff::Install(previous);
        EXPECT_TRUE(commanded);
        m_answer = nullptr;
    }

    // Publishes the project (answering yes to the question about a project
    // from elsewhere), serves it with PHP and, in Chromium, reads where the
    // links of the text address lead on page and sends its form with the
    // form steps: the text leads to linked alone, the form thanks on thanks,
    // and the page loads clean.
    void PublishedLinksLeadTo(CBriselPageItem* page, CBriselObject* address, CBriselPageItem* linked,
                              CBriselPageItem* thanks, const std::vector<wxString>& formSteps)
    {
        testutil::CTempDir published;
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog, true);
        ASSERT_TRUE(ran) << (messages.empty() ? wxString() : messages.front());
        ASSERT_TRUE(sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);

        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        ASSERT_TRUE(server.IsOk());
        std::vector<wxString> steps{server.Url(PageFile(page)),
                                    "eval:Array.from(document.querySelectorAll('#" + ElementId(address) +
                                        " a')).map(a => a.href)"};
        steps.insert(steps.end(), formSteps.begin(), formSteps.end());
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        bool leads = false, thanked = false;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            leads = leads || (line.StartsWith("EVAL\t") && line == "EVAL\t[\"" + server.Url(PageFile(linked)) + "\"]");
            thanked = thanked || (line.StartsWith("PAGE\t") && line.Contains(server.Url(PageFile(thanks))));
        }
        EXPECT_TRUE(leads) << Lines(lines);
        EXPECT_TRUE(thanked) << Lines(lines);
    }

    // File > New, the old project left unsaved: the new site's home page.
    CBriselDoc* NewBlankSite()
    {
        if (CBriselDoc* old = m_frame->GetDocument())
            old->Modify(false);
        EXPECT_TRUE(Command(wxID_NEW));
        FlushIdle();
        CBriselDoc* doc = m_frame->GetDocument();
        EXPECT_TRUE(doc && doc->m_arrPageItems.size() == 1 && doc->m_arrPageItems[0]->m_strName == "index");
        return doc;
    }

    // The site published, its form page served by PHP and its form sent in
    // Chromium with the fields filled (by default those of the templates'
    // contact form): the page the visitor ends on, "" when the run failed.
    wxString SendForm(CBriselPageItem* page, std::vector<wxString> fill = {})
    {
        testutil::CTempDir published;
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog);
        EXPECT_TRUE(ran && sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);
        if (fill.empty())
            fill = {"#name=Ada Visitor", "#email=ada@example.com", "#message=Hello", "#send"};
        std::vector<wxString> steps{wxString()};
        for (size_t i = 0; i + 1 < fill.size(); ++i)
            steps.push_back("fill:" + fill[i]);
        steps.push_back("submit:" + fill.back());
        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        EXPECT_TRUE(server.IsOk());
        if (!server.IsOk())
            return wxString();
        steps[0] = server.Url(PageFile(page));
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        wxString last;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            if (line.StartsWith("PAGE\t"))
                last = line.AfterFirst('\t').BeforeFirst('\t');
        }
        const wxString file = last.AfterLast('/').BeforeFirst('?');
        EXPECT_TRUE(!file.empty() && wxFileName::FileExists(site + "/" + file))
            << "the visitor ends on " << last << " that the site does not have\n" << Lines(lines);
        return file;
    }

    wxString m_previousUserData;
};
} // namespace

TEST_F(ShippedTemplates, SixSitesInThreeCategoriesWithTheirPictures)
{
    const std::vector<SShipped> shipped = LibraryTemplates();
    std::set<wxString> categories;
    for (const SShipped& entry : shipped)
    {
        categories.insert(entry.category);
        EXPECT_TRUE(wxFileName::FileExists(CTemplateLibrary::GetPicturePath(entry.path))) << entry.path;
    }
    EXPECT_GE(shipped.size(), 6u);
    EXPECT_GE(categories.size(), 3u);
    EXPECT_EQ(categories.count("Default"), 0u) << "the default category stays the user's own";
}

TEST_F(ShippedTemplates, EveryTemplateSavesBackByteForByte)
{
    const std::vector<SShipped> shipped = LibraryTemplates();
    ASSERT_FALSE(shipped.empty());
    for (const SShipped& entry : shipped)
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc doc;
        CBriselUi::Install(ui);
        doc.m_bOffScreen = true;
        doc.SetTitle(entry.name + ".brst");
        doc.SetFilename(entry.path, false);
        ASSERT_TRUE(doc.LoadFromTemplate(entry.path)) << doc.m_strLastError;
        const wxString again = m_home.File("again.brst");
        wxString error;
        ASSERT_TRUE(doc.SaveAsTemplate(again, error)) << error;
        EXPECT_TRUE(testutil::FileBytes(again) == testutil::FileBytes(entry.path)) << entry.name;
        // What the page list shows: 3 to 5 pages and one master page, kept
        // out of publishing.
        int pages = 0, masters = 0;
        for (CBriselPageItem* item : doc.m_arrPageItems)
        {
            if (item->m_Page.m_bDoNotPublish)
                ++masters;
            else
                ++pages;
        }
        EXPECT_EQ(masters, 1) << entry.name;
        EXPECT_GE(pages, 3) << entry.name;
        EXPECT_LE(pages, 5) << entry.name;
    }
}

TEST_F(ShippedTemplates, TheChooserShowsTheShippedTemplatesFirst)
{
    OpenFrame();
    int shown = -1;
    wxString category;
    int categories = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            shown = chooser->GetGrid()->GetCount();
            category = chooser->GetCategoryList()->GetStringSelection();
            categories = static_cast<int>(chooser->GetCategoryList()->GetCount());
            EXPECT_EQ(chooser->GetCategoryList()->GetString(0), "Default");
            ShowForPicture(*chooser, "chooser-fresh-machine");
            chooser->Hide();
        }
        if (auto* pages = dynamic_cast<CSelectTemplateForPageDlg*>(&dialog))
        {
            EXPECT_GT(pages->GetTemplateList()->GetCount(), 0u) << "New Page from Template offers the shipped sites";
            EXPECT_GT(pages->GetGrid()->GetCount(), 0);
            ShowForPicture(*pages, "page-from-template-fresh-machine");
            pages->Hide();
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    // New Page from Template adds to an open project.
    ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    FlushIdle();
    EXPECT_EQ(categories, 4);
    EXPECT_NE(category, "Default");
    EXPECT_EQ(shown, 2) << category;
    ASSERT_TRUE(Command(ID_PAGE_FROM_TEMPLATE));
    for (wxDocument* doc : m_manager->GetDocumentsVector())
        doc->Modify(false);
    m_manager->CloseDocuments(true);
    CloseFrame();

    // A template of the user's own in "Default" is shown first again.
    const wxString own = wxFileName(CTemplateLibrary::GetFolder(), "Mine.brst").GetFullPath();
    ASSERT_TRUE(wxCopyFile(LibraryTemplates().front().path, own));
    CSelectTemplateDlg chooser(nullptr, wxID_ANY, "Template Chooser");
    EXPECT_EQ(chooser.GetCategoryList()->GetSelection(), 0);
    EXPECT_EQ(chooser.GetGrid()->GetCount(), 1);
}

TEST_F(ShippedTemplates, GradientLibraryLoadsOnAFreshMachineAndEveryGradientDrawsAndWritesCSS)
{
    CBriselApp::LoadGradients();
    const CArrayGradientColor& gradients = CBriselApp::GetGradients();
    ASSERT_GE(gradients.GetCount(), 40u);
    EXPECT_EQ(gradients[0].GetName(), "BlackWhite");
    EXPECT_NE(CBriselApp::GetGradientColor("Aqua"), nullptr) << "the themes' gradient";
    int twoStops = 0, threeStops = 0, more = 0;
    std::set<wxString> names;
    const int cellWidth = 220, cellHeight = 56, columns = 4;
    const int rows = static_cast<int>((gradients.GetCount() + columns - 1) / columns);
    wxBitmap sheet(cellWidth * columns, cellHeight * rows);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (size_t i = 0; i < gradients.GetCount(); ++i)
    {
        CGradientColor gradient = gradients[i];
        const wxString name = gradient.GetName();
        EXPECT_TRUE(names.insert(name).second) << "two gradients named " << name;
        const int stops = gradient.GetCount();
        ASSERT_GE(stops, 2) << name;
        (stops == 2 ? twoStops : stops == 3 ? threeStops : more)++;
        // The preview paints the first stop at the left, the last at the
        // right, and each stop at its position.
        const wxImage preview = testutil::RenderOnWhite(201, 10, [&](wxDC& target) {
            gradient.Draw(&target, wxRect(0, 0, 201, 10));
        });
        for (int stop = 0; stop < stops; ++stop)
        {
            const wxColour colour = gradient.GetColor(stop);
            const int x = static_cast<int>(std::lround(gradient.GetPosition(stop) * 200));
            // A stop next to another one shares its pixel: the nearer colour
            // wins, so only stops with room around them are compared.
            bool crowded = false;
            for (int other = 0; other < stops; ++other)
                crowded = crowded || (other != stop && std::abs(gradient.GetPosition(other) - gradient.GetPosition(stop)) < 0.03);
            if (crowded)
                continue;
            const int dr = std::abs(preview.GetRed(x, 5) - colour.Red());
            const int dg = std::abs(preview.GetGreen(x, 5) - colour.Green());
            const int db = std::abs(preview.GetBlue(x, 5) - colour.Blue());
            EXPECT_LE(std::max({dr, dg, db}), 12) << name << " stop " << stop << " at x " << x << ": "
                                                  << testutil::PixelHex(preview, x, 5);
        }
        // Every kind of fill writes CSS naming every stop's colour.
        for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
        {
            const wxString css = gradient.GetCSS(kind);
            EXPECT_FALSE(css.empty()) << name << " kind " << kind;
            if (kind == 0)
            {
                EXPECT_TRUE(css.Contains("linear-gradient(")) << css;
                for (int stop = 0; stop < stops; ++stop)
                {
                    const wxColour c = gradient.GetColor(stop);
                    EXPECT_TRUE(css.Upper().Contains(wxString::Format("#%02X%02X%02X", c.Red(), c.Green(), c.Blue())) ||
                                css.Contains(wxString::Format("rgb(%d,%d,%d)", c.Red(), c.Green(), c.Blue())) ||
                                css.Contains(wxString::Format("rgba(%d,%d,%d", c.Red(), c.Green(), c.Blue())))
                        << name << ": " << css;
                }
            }
        }
        // The contact sheet: the preview and its name.
        const int column = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
        gradient.Draw(&dc, wxRect(column * cellWidth + 8, row * cellHeight + 6, cellWidth - 16, 26));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(name, column * cellWidth + 8, row * cellHeight + 35);
    }
    dc.SelectObject(wxNullBitmap);
    EXPECT_GT(twoStops, 0);
    EXPECT_GT(threeStops, 0);
    EXPECT_GT(more, 0);
    EXPECT_TRUE(sheet.ConvertToImage().SaveFile(ArtifactsFolder() + "/gradients.png", wxBITMAP_TYPE_PNG));
}

// One template each (the last takes the rest, should more be shipped), so
// that the sites are built and checked side by side.
class ShippedTemplateSite : public ShippedTemplates, public ::testing::WithParamInterface<size_t>
{
};

const size_t kShippedTemplates = 6;

TEST_P(ShippedTemplateSite, EveryTemplateBecomesASiteThatPublishesClean)
{
    for (const char* program : {"php", "java"})
    {
        std::string output;
        ASSERT_EQ(processortest::RunCommand(std::string("command -v ") + program, output), 0) << program;
    }
    OpenFrame();
    const std::vector<SShipped> shipped = LibraryTemplates();
    ASSERT_GE(shipped.size(), kShippedTemplates);
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    const wxString artifacts = ArtifactsFolder();
    const size_t first = GetParam();
    const size_t end = first + 1 == kShippedTemplates ? shipped.size() : first + 1;
    for (size_t index = first; index < end; ++index)
    {
        const SShipped& entry = shipped[index];
        SCOPED_TRACE(entry.name.utf8_string());
        const wxString base = entry.name;
        wxString shortName = base;
        shortName.Replace(" ", "-");
        const wxString project = m_home.File("sites/" + shortName);
        std::vector<wxString> messages;
        bool chosen = false;
        NewSite(entry, project, shortName, messages, chosen);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(messages.empty()) << messages.front();
        CBriselDoc* doc = m_frame->GetDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(wxFileName::FileExists(project + ".brs"));
        testutil::SaveScreenshot(m_frame, "templates", shortName + "-window");

        // Published as the user publishes: File > Publish, the publish
        // dialog's folder location confirmed, the run copying the site there.
        testutil::CTempDir published;
        // The site in a folder of its own: the form keeps its records beside
        // it, outside the document root.
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        Publish(site, messages, ran, sent, runLog);
        ASSERT_TRUE(ran) << "the publish run was shown";
        ASSERT_TRUE(sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        // The project now remembers where it was published; the next
        // template's new site must not stop to ask whether to save it.
        doc->Modify(false);
        wxString error;

        // The pages and their master page.
        std::vector<CBriselPageItem*> pages;
        CBriselPageItem* master = nullptr;
        CBriselPageItem* contact = nullptr;
        for (CBriselPageItem* item : doc->m_arrPageItems)
        {
            if (item->m_Page.m_bDoNotPublish)
                continue;
            pages.push_back(item);
            CBriselPageItem* its = MasterOf(*doc, item);
            ASSERT_NE(its, nullptr) << item->m_strName << " has no master page";
            EXPECT_TRUE(master == nullptr || master == its);
            master = its;
            EXPECT_EQ(item->m_Page.m_nDocType, 3) << "HTML5";
            if (item->m_Page.m_strExtension == "php")
                contact = item;
            ASSERT_TRUE(wxFileName::FileExists(site + "/" + PageFile(item))) << PageFile(item);
        }
        ASSERT_NE(contact, nullptr) << "a contact page with the form processor";
        ASSERT_NE(master, nullptr);

        // Every picture keeps its shape in both layouts.
        std::vector<CBriselPageItem*> withMaster = pages;
        withMaster.push_back(master);
        size_t pictures = 0;
        for (CBriselPageItem* item : withMaster)
            for (CBriselObject* object : item->m_Page.m_arrObjects)
            {
                auto* image = wxDynamicCast(object, CWebImage);
                if (!image)
                    continue;
                wxImage picture;
                ASSERT_TRUE(picture.LoadFile(image->m_strFileName)) << image->m_strFileName;
                ++pictures;
                for (int layout : {-1, 0})
                {
                    const wxRect shown = RectIn(item->m_Page, object, layout);
                    EXPECT_NEAR(shown.height, double(shown.width) * picture.GetHeight() / picture.GetWidth(), 1.0)
                        << item->m_strName << " " << image->m_strID << " " << shown.width << " x " << shown.height
                        << (layout < 0 ? " on the desktop" : " at 480 pixels") << ", drawn "
                        << picture.GetWidth() << " x " << picture.GetHeight();
                }
            }
        EXPECT_GE(pictures, pages.size());

        // The contact page as its server sends it: the form posts there and
        // stores its record.
        {
            std::string output;
            ASSERT_EQ(processortest::RunCommand("php -l " + processortest::Quoted(site + "/" + PageFile(contact)), output), 0)
                << output;
        }
        const wxString outbox = published.File("outbox.txt");
        const wxString rendered = "contact-as-served.html";
        {
            CPhpServer server(site, outbox, published.File("php.log"));
            ASSERT_TRUE(server.IsOk());
            std::string output;
            ASSERT_EQ(processortest::RunCommand("php -n -r " +
                                                    processortest::Quoted("echo file_get_contents('" +
                                                                          server.Url(PageFile(contact)) + "');") +
                                                    " > " + processortest::Quoted(site + "/" + rendered),
                                                output),
                      0)
                << output;
            wxArrayString lines;
            ASSERT_TRUE(RunTool("submit-processor-form.js",
                                {server.Url(PageFile(contact)), "fill:#name=Ada Visitor", "fill:#email=ada@example.com",
                                 "fill:#message=Hello from the test, with a comma, and \"quotes\".", "submit:#send"},
                                lines, error))
                << error << Lines(lines);
            bool thanked = false;
            for (const wxString& line : lines)
            {
                EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                    << line;
                thanked = thanked || (line.StartsWith("PAGE\t") && line.Contains("/thanks.html"));
            }
            EXPECT_TRUE(thanked) << Lines(lines);

            // The home page names the site's own favorites icon, which its
            // server sends as a picture; nothing the page asks for is missing.
            CBriselPageItem* home = nullptr;
            for (CBriselPageItem* item : pages)
                if (item->m_strName == "index")
                    home = item;
            ASSERT_NE(home, nullptr);
            lines.clear();
            ASSERT_TRUE(RunTool("load-page-icons.js", {server.Url(PageFile(home))}, lines, error))
                << error << Lines(lines);
            size_t icons = 0;
            for (const wxString& line : lines)
            {
                const wxArrayString fields = wxSplit(line, '\t', 0);
                if (fields.empty())
                    continue;
                EXPECT_NE(fields[0], "PAGEERROR") << line;
                if (fields[0] == "RESPONSE" && fields.size() == 3)
                {
                    EXPECT_LT(wxAtoi(fields[2]), 400) << line;
                }
                if (fields[0] != "ICON" || fields.size() != 6)
                    continue;
                ++icons;
                EXPECT_TRUE(fields[1].EndsWith("/favicon.ico")) << line;
                EXPECT_EQ(fields[2], "200") << line;
                EXPECT_TRUE(fields[3].StartsWith("image/")) << line;
                EXPECT_EQ(fields[4], "32") << line;
                EXPECT_EQ(fields[5], "32") << line;
            }
            EXPECT_EQ(icons, 1u) << Lines(lines);
            EXPECT_TRUE(processortest::ReadText(site + "/" + PageFile(home)).Contains("rel=\"shortcut icon\""));
        }
        // Kept behind a first line that answers nothing over the web.
        const wxString record = processortest::ReadText(published.File("www-form-data/contact.csv.php"));
        EXPECT_TRUE(record.StartsWith("<?php http_response_code(404); __halt_compiler();\n")) << record;
        EXPECT_TRUE(record.Contains("Ada Visitor") && record.Contains("ada@example.com"))
            << record << processortest::ReadText(published.File("php.log"));
        EXPECT_TRUE(processortest::ReadText(outbox).Contains("Ada Visitor")) << "the mail to the site's owner";

        // The markup: no error and no warning.
        std::vector<wxString> files;
        for (CBriselPageItem* item : pages)
            files.push_back(item == contact ? rendered : PageFile(item));
        const CValidation validation = ValidateHtml(site, files, true);
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
        EXPECT_TRUE(HtmlIsValid(validation));

        // Every element at its box, at the desktop width and at 480 pixels.
        std::vector<CPageRequest> requests;
        std::map<std::pair<wxString, int>, std::vector<SBox>> expected;
        for (CBriselPageItem* item : pages)
        {
            const wxString file = item == contact ? rendered : PageFile(item);
            for (bool narrow : {false, true})
            {
                wxString problem;
                const std::vector<SBox> boxes = ExpectedBoxes(*doc, item, master, narrow, problem);
                EXPECT_TRUE(problem.empty()) << problem;
                const int width = narrow ? kNarrowWindow : kDesktopWindow;
                std::vector<wxString> ids;
                for (const SBox& box : boxes)
                    ids.push_back(box.element);
                // What a visitor sees, for the reviewer: saved in the load
                // that checks the page.
                const wxString shot = artifacts + "/" + shortName + "-" + item->m_strName +
                                      (narrow ? "-480" : "-desktop") + ".png";
                requests.push_back({file, ids, width, shot});
                expected[{file, width}] = boxes;
            }
        }
        const CBrowserCheck check = CheckInBrowser(site, requests);
        ASSERT_TRUE(check.m_bRan) << check.m_strError;
        size_t boxesChecked = 0;
        size_t shots = 0;
        for (const CPageReport& report : check.m_arrPages)
        {
            EXPECT_TRUE(PageIsClean(report));
            if (!report.m_strShot.empty() && wxFileName::FileExists(report.m_strShot))
                ++shots;
            if (report.m_nWindowWidth == kNarrowWindow)
            {
                EXPECT_EQ(report.m_dPageWidth, kNarrowWindow) << report.m_strPage << " fits the narrow window";
            }
            for (const SBox& box : expected[{report.m_strPage, report.m_nWindowWidth}])
            {
                EXPECT_TRUE(ElementIsAt(report, box.element, box.box.x, box.box.y, box.box.width, box.box.height))
                    << report.m_strPage << " at " << report.m_nWindowWidth << " pixels";
                ++boxesChecked;
            }
        }
        EXPECT_GT(boxesChecked, pages.size() * 2 * 8);

        EXPECT_EQ(shots, pages.size() * 2) << "a picture of every page at both widths";
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedTemplateSite, ::testing::Range<size_t>(0, kShippedTemplates),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "template" + std::to_string(info.param);
                         });

// A page taken from another template into a site: the Restaurant's contact
// page, with New Page from Template on the site root of a Portfolio site.
// It takes the master page the site's pages use, not the page of the site
// that happens to have the id of the template's master page; published, it
// shows the site's banner, navigation and footer around its own content,
// and nothing is said about ids used twice.
TEST_F(ShippedTemplates, APageFromAnotherTemplateTakesThisSitesMasterPage)
{
    OpenFrame();
    const SShipped portfolio = LibraryTemplate("Portfolio"), restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(portfolio.path.empty());
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;
    NewSite(portfolio, m_home.File("sites/Portfolio"), "Portfolio", messages, chosen);
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(messages.empty()) << messages.front();
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* master = MasterOf(*doc, doc->m_arrPageItems.at(0));
    ASSERT_NE(master, nullptr);
    const size_t pagesBefore = doc->m_arrPageItems.size();

    // The site root chosen in the site tree, then Page > New Page from
    // Template: Business > Restaurant, its page "contact".
    bool picked = false;
    PageFromTemplate(restaurant, "contact", "page-from-another-template", messages, picked);
    ASSERT_TRUE(picked);
    ASSERT_EQ(doc->m_arrPageItems.size(), pagesBefore + 1);
    CBriselPageItem* added = doc->m_arrPageItems.back();
    ASSERT_EQ(m_frame->GetPageItem(), added);
    EXPECT_EQ(MasterOf(*doc, added), master) << "the master frame names " << added->m_Page.m_strMasterPage.utf8_string();
    EXPECT_TRUE(messages.empty()) << messages.front();
    testutil::SaveScreenshot(m_frame, "templates", "page-from-another-template-window");

    testutil::CTempDir published;
    const wxString site = published.File("www");
    bool ran = false;
    bool sent = false;
    wxArrayString runLog;
    Publish(site, messages, ran, sent, runLog);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(sent) << Lines(runLog);
    EXPECT_TRUE(messages.empty()) << messages.front();
    doc->Modify(false);

    // In the browser: the master page's objects where they stand and the
    // page's own inside the content placeholder.
    wxString problem;
    const std::vector<SBox> boxes = ExpectedBoxes(*doc, added, master, false, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    std::vector<wxString> ids;
    for (const SBox& box : boxes)
        ids.push_back(box.element);
    ASSERT_TRUE(wxFileName::FileExists(site + "/" + PageFile(added))) << PageFile(added);
    // The contact page is PHP: the browser gets it as its server sends it.
    const wxString file = "page-as-served.html";
    {
        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        ASSERT_TRUE(server.IsOk());
        std::string output;
        ASSERT_EQ(processortest::RunCommand("php -n -r " +
                                                processortest::Quoted("echo file_get_contents('" +
                                                                      server.Url(PageFile(added)) + "');") +
                                                " > " + processortest::Quoted(site + "/" + file),
                                            output),
                  0)
            << output;
    }
    const CBrowserCheck check =
        CheckInBrowser(site, {{file, ids, kDesktopWindow, ArtifactsFolder() + "/page-from-another-template.png"}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(PageIsClean(check.m_arrPages[0]));
    size_t fromMaster = 0;
    for (const SBox& box : boxes)
        EXPECT_TRUE(ElementIsAt(check.m_arrPages[0], box.element, box.box.x, box.box.y, box.box.width, box.box.height));
    for (CBriselObject* object : master->m_Page.m_arrObjects)
        fromMaster += object ? 1 : 0;
    EXPECT_GE(fromMaster, 3u) << "banner, navigation and footer";
}

namespace
{
CBriselPageItem* PageNamed(CBriselDoc& doc, const wxString& name)
{
    wxString probe = name;
    return doc.FindPageName(probe);
}

wxString PageLink(CBriselPageItem* item)
{
    return item ? wxString::Format("smartlink://page%05d", item->m_nPageID) : wxString();
}

template <class T>
T* ObjectNamed(CBriselPageItem* item, const wxString& id)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object && object->m_strID == id)
            return dynamic_cast<T*>(object);
    return nullptr;
}
} // namespace

// The links of a page taken from a template of the designer's own, made
// from the Restaurant: its contact form thanks on the template's "thanks"
// page and reports a failure on its "menu", both by their ids there, and
// its address text leads home. Added to a Portfolio site, where those ids
// belong to other pages, the form thanks on the site's own "thanks" page,
// the home link leads to the site's home page, and the link to "menu",
// which the site does not have, is cleared and named in one notice.
TEST_F(ShippedTemplates, APageFromAnotherTemplateLinksToThisSitesPages)
{
    OpenFrame();
    const SShipped portfolio = LibraryTemplate("Portfolio"), restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(portfolio.path.empty());
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;

    // The designer's template: the Restaurant with its form's pages chosen
    // by page, saved beside the shipped one.
    NewSite(restaurant, m_home.File("sites/Restaurant"), "Restaurant", messages, chosen);
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(messages.empty()) << messages.front();
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* contact = PageNamed(*doc, "contact");
    ASSERT_NE(contact, nullptr);
    auto* form = ObjectNamed<CWebForm>(contact, "ContactForm");
    ASSERT_NE(form, nullptr);
    const int thanksThere = PageNamed(*doc, "thanks")->m_nPageID;
    const int menuThere = PageNamed(*doc, "menu")->m_nPageID;
    form->m_strSuccessPage = PageLink(PageNamed(*doc, "thanks"));
    form->m_strErrorPage = PageLink(PageNamed(*doc, "menu"));
    const wxString custom = wxFileName(restaurant.path).GetPath() + "/My Restaurant." + wxFileName(restaurant.path).GetExt();
    wxString error;
    ASSERT_TRUE(doc->SaveAsTemplate(custom, error)) << error;
    doc->Modify(false);
    const SShipped mine = LibraryTemplate(CTemplateLibrary::GetTemplateName(custom));
    ASSERT_EQ(mine.path, custom);

    NewSite(portfolio, m_home.File("sites/Portfolio"), "Portfolio", messages, chosen);
    ASSERT_TRUE(messages.empty()) << messages.front();
    doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* thanks = PageNamed(*doc, "thanks");
    CBriselPageItem* home = PageNamed(*doc, "index");
    ASSERT_NE(thanks, nullptr);
    ASSERT_NE(home, nullptr);
    // The template's ids name other pages here: taken as they are, the form
    // would thank on another page and fail to a page that is not "menu".
    ASSERT_NE(doc->FindPageID(thanksThere), nullptr);
    ASSERT_NE(doc->FindPageID(thanksThere), thanks);
    ASSERT_NE(doc->FindPageID(menuThere), nullptr);

    bool picked = false;
    PageFromTemplate(mine, "contact", "page-links-from-another-template", messages, picked);
    ASSERT_TRUE(picked);
    CBriselPageItem* added = doc->m_arrPageItems.back();
    ASSERT_EQ(m_frame->GetPageItem(), added);
    form = ObjectNamed<CWebForm>(added, "ContactForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_strSuccessPage, PageLink(thanks));
    EXPECT_EQ(form->m_strErrorPage, "");
    auto* address = ObjectNamed<CBriselObject>(added, "Address");
    ASSERT_NE(address, nullptr);
    ASSERT_EQ(address->GetURLCount(), 1);
    EXPECT_EQ(address->GetURL(0), PageLink(home));
    EXPECT_EQ(messages.size(), 1u) << "one notice of the cleared link";
    for (const wxString& message : messages)
        EXPECT_TRUE(message.Contains("Link 2 of \"ContactForm\" went to the page 'menu'.")) << message;
    testutil::SaveScreenshot(m_frame, "templates", "page-links-from-another-template-window");

    // The designer's template was not made by a save of a project here: the
    // publish asks before it takes the template's files, and is answered
    // yes. In the browser the home link goes to this site's home page, and
    // the form, sent, thanks on this site's "thanks" page.
    PublishedLinksLeadTo(added, address, home, thanks,
                         {"fill:#name=Ada Visitor", "fill:#email=ada@example.com", "fill:#message=Hello",
                          "submit:#send"});
}

// Objects copied in one project and pasted in another: the contact form of
// a Restaurant site thanks on its "thanks" page and reports a failure on its
// "menu", and its address text links to its "about" page, all by their ids
// there. Pasted into the same project after its "thanks" page was renamed,
// they keep their ids; pasted into a Portfolio site, where those ids belong
// to other pages, the form thanks on the site's own "thanks" page, the
// address leads to its "about" page, and the link to "menu", which the site
// does not have, is cleared and named in one notice.
TEST_F(ShippedTemplates, ObjectsPastedIntoAnotherProjectLinkToItsPages)
{
    OpenFrame();
    const SShipped portfolio = LibraryTemplate("Portfolio"), restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(portfolio.path.empty());
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;

    NewSite(restaurant, m_home.File("sites/Restaurant"), "Restaurant", messages, chosen);
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(messages.empty()) << messages.front();
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    // The site's "about" page, which the Restaurant does not ship.
    wxString aboutName = "about";
    ASSERT_GT(doc->AddPage(aboutName, -1), 0);
    CBriselPageItem* contact = PageNamed(*doc, "contact");
    CBriselPageItem* thanksThere = PageNamed(*doc, "thanks");
    CBriselPageItem* aboutThere = PageNamed(*doc, "about");
    CBriselPageItem* menuThere = PageNamed(*doc, "menu");
    ASSERT_TRUE(contact && thanksThere && aboutThere && menuThere);
    auto* form = ObjectNamed<CWebForm>(contact, "ContactForm");
    auto* address = ObjectNamed<CBriselObject>(contact, "Address");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(address, nullptr);
    ASSERT_EQ(address->GetURLCount(), 1);
    form->m_strSuccessPage = PageLink(thanksThere);
    form->m_strErrorPage = PageLink(menuThere);
    wxString aboutLink = PageLink(aboutThere);
    address->SetURL(0, aboutLink);
    // The form's fields, told apart after the paste by their kind and place.
    std::map<wxString, std::pair<const wxClassInfo*, wxRect>> fields;
    for (const char* name : {"name", "email", "message", "send"})
    {
        const CBriselObject* object = ObjectNamed<CBriselObject>(contact, name);
        ASSERT_NE(object, nullptr) << name;
        fields[name] = {object->GetClassInfo(), object->m_rect};
    }
    const auto fieldsAs = [&](const std::vector<CBriselObject*>& pasted) {
        std::map<wxString, wxString> ids;
        for (const auto& field : fields)
            for (CBriselObject* object : pasted)
                if (object->GetClassInfo() == field.second.first && object->m_rect == field.second.second)
                    ids[field.first] = ElementId(object);
        return ids;
    };
    // Kept by kind: the Restaurant's objects go with it.
    const wxClassInfo* addressKind = address->GetClassInfo();
    const wxString thanksId = PageLink(thanksThere), menuId = PageLink(menuThere), aboutId = PageLink(aboutThere);

    // Edit > Copy and Paste act on the page while the canvas has the focus,
    // as after a click on it.
    const auto focusCanvas = [&] {
        m_frame->GetCanvas()->SetFocus();
        return testutil::WaitFor([&] { return wxWindow::FindFocus() == m_frame->GetCanvas(); });
    };
    // Edit > Copy of the form and the address on the contact page.
    m_frame->OpenPage(contact);
    FlushIdle();
    ASSERT_TRUE(focusCanvas());
    CBriselView* view = m_frame->GetCanvas()->GetView();
    ASSERT_NE(view, nullptr);
    view->Select(nullptr, false);
    view->Select(form, true);
    view->Select(address, true);
    ASSERT_TRUE(Command(wxID_COPY));

    const auto paste = [&](CBriselPageItem* into) {
        m_frame->OpenPage(into);
        FlushIdle();
        EXPECT_TRUE(focusCanvas());
        const size_t before = into->m_Page.m_arrObjects.size();
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_OK;
        };
        EXPECT_TRUE(Command(wxID_PASTE));
        FlushIdle();
        m_answer = nullptr;
        std::vector<CBriselObject*> pasted(into->m_Page.m_arrObjects.begin() + static_cast<long>(before),
                                           into->m_Page.m_arrObjects.end());
        CWebForm* pastedForm = nullptr;
        CBriselObject* pastedAddress = nullptr;
        for (CBriselObject* object : pasted)
        {
            if (auto* f = dynamic_cast<CWebForm*>(object))
                pastedForm = f;
            else if (object->GetClassInfo() == addressKind && object->GetURLCount() == 1)
                pastedAddress = object;
        }
        return std::make_tuple(pastedForm, pastedAddress, pasted);
    };

    // The same project, its "thanks" page renamed since the copy: the ids
    // are still this project's own.
    thanksThere->m_strName = "merci";
    const auto same = paste(PageNamed(*doc, "index"));
    ASSERT_TRUE(std::get<0>(same) && std::get<1>(same));
    EXPECT_EQ(std::get<0>(same)->m_strSuccessPage, thanksId);
    EXPECT_EQ(std::get<0>(same)->m_strErrorPage, menuId);
    EXPECT_EQ(std::get<1>(same)->GetURL(0), aboutId);
    EXPECT_TRUE(messages.empty()) << messages.front();
    messages.clear();
    doc->Modify(false);

    NewSite(portfolio, m_home.File("sites/Portfolio"), "Portfolio", messages, chosen);
    ASSERT_TRUE(messages.empty()) << messages.front();
    doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* thanks = PageNamed(*doc, "thanks");
    CBriselPageItem* about = PageNamed(*doc, "about");
    CBriselPageItem* home = PageNamed(*doc, "index");
    ASSERT_TRUE(thanks && about && home);
    ASSERT_EQ(PageNamed(*doc, "menu"), nullptr);
    // The copied ids name other pages here, or none.
    EXPECT_NE(thanksId, PageLink(thanks));
    EXPECT_NE(aboutId, PageLink(about));

    const auto other = paste(home);
    CWebForm* pastedForm = std::get<0>(other);
    CBriselObject* pastedAddress = std::get<1>(other);
    ASSERT_TRUE(pastedForm && pastedAddress);
    EXPECT_EQ(pastedForm->m_strSuccessPage, PageLink(thanks));
    EXPECT_EQ(pastedForm->m_strErrorPage, "");
    EXPECT_EQ(pastedAddress->GetURL(0), PageLink(about));
    std::map<wxString, wxString> field = fieldsAs(std::get<2>(other));
    ASSERT_EQ(field.size(), fields.size());
    ASSERT_EQ(messages.size(), 1u) << "one notice of the cleared link";
    EXPECT_TRUE(messages.front().Contains("of \"" + pastedForm->m_strID + "\" went to the page 'menu'."))
        << messages.front();
    testutil::SaveScreenshot(m_frame, "templates", "objects-pasted-into-another-project");
    // The form is processed on its page, published as PHP as the
    // Restaurant's contact page is.
    home->m_Page.m_strExtension = "php";

    // In the browser: the address leads to this site's "about" page, and
    // the form, sent, thanks on this site's "thanks" page.
    PublishedLinksLeadTo(home, pastedAddress, about, thanks,
                         {"fill:#" + field["name"] + "=Ada Visitor", "fill:#" + field["email"] + "=ada@example.com",
                          "fill:#" + field["message"] + "=Hello", "submit:#" + field["send"]});
}

namespace
{
// Where a link of a page added at the top of doc's site leads: "" when to a
// page of the site (by its id, or by the file name a page of the site is
// published under) or to no page at all; otherwise what is wrong with it.
wxString LinkProblem(CBriselDoc& doc, const wxString& link)
{
    if (link.Contains("smartlink://page"))
    {
        wxString probe = link;
        return doc.FindPageNameFromURL(probe) ? wxString() : "names a page id this site does not have: " + link;
    }
    if (link.empty() || link.Contains(":") || link.StartsWith("#"))
        return wxString();
    const wxString file = link.BeforeFirst('#').BeforeFirst('?');
    for (CBriselPageItem* item : doc.m_arrPageItems)
        if (item->IsPage() && PageFile(item) == file)
            return wxString();
    return "names a file this site does not publish: " + link;
}

// The page names of a template as the page chooser lists them.
std::vector<wxString> ChooserPages(const wxString& path)
{
    std::vector<wxString> names;
    CSelectTemplateForPageDlg dialog(nullptr, wxID_ANY, "New Page from Template", wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    wxComboBox* categories = dialog.GetCategoryList();
    for (unsigned c = 0; c < categories->GetCount(); ++c)
    {
        categories->SetSelection(static_cast<int>(c));
        wxCommandEvent category(wxEVT_COMBOBOX, CSelectTemplateForPageDlg::ID_CATEGORY);
        category.SetEventObject(categories);
        dialog.ProcessWindowEvent(category);
        wxListBox* templates = dialog.GetTemplateList();
        for (unsigned t = 0; t < templates->GetCount(); ++t)
        {
            templates->SetSelection(static_cast<int>(t));
            wxCommandEvent pick(wxEVT_LISTBOX, CSelectTemplateForPageDlg::ID_TEMPLATES);
            pick.SetEventObject(templates);
            pick.SetInt(static_cast<int>(t));
            dialog.ProcessWindowEvent(pick);
            if (dialog.GetTemplatePath() != path)
                continue;
            for (int i = 0; i < dialog.GetGrid()->GetCount(); ++i)
                names.push_back(dialog.GetGrid()->GetItem(i)->GetFilePath());
            return names;
        }
    }
    return names;
}
} // namespace

// Each page of a shipped template, taken with New Page from Template into a
// new site that has only its home page: every link it brings leads to a page
// of the site or is cleared and named in the notice, the links by file name
// (the contact form's thanks page "thanks.html") as the links by page. Sent
// in Chromium over PHP, the contact form ends on a page the site has; in a
// site of its own "thanks" page (published as PHP, so not under the
// template's file name) the form thanks there.
class ShippedTemplatePages : public ShippedTemplates, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(ShippedTemplatePages, EveryLinkOfAPageFromATemplateLeadsToAPageTheSiteHas)
{
    OpenFrame();
    std::vector<SShipped> shipped;
    for (const SShipped& entry : LibraryTemplates())
        if (entry.category != "Default")
            shipped.push_back(entry);
    ASSERT_EQ(shipped.size(), kShippedTemplates);
    const SShipped& entry = shipped[GetParam()];
    SCOPED_TRACE(entry.name.utf8_string());
    wxString shortName = entry.name;
    shortName.Replace(" ", "-");
    const std::vector<wxString> names = ChooserPages(entry.path);
    ASSERT_GE(names.size(), 4u);
    bool formSeen = false;
    for (const wxString& name : names)
    {
        SCOPED_TRACE(name.utf8_string());
        CBriselDoc* doc = NewBlankSite();
        ASSERT_NE(doc, nullptr);
        std::vector<wxString> messages;
        bool picked = false;
        PageFromTemplate(entry, name, "page-of-" + shortName, messages, picked);
        ASSERT_TRUE(picked);
        ASSERT_EQ(doc->m_arrPageItems.size(), 2u);
        CBriselPageItem* added = doc->m_arrPageItems.back();
        ASSERT_EQ(m_frame->GetPageItem(), added);
        // Said at once, in one notice.
        ASSERT_LE(messages.size(), 1u);
        const wxString notice = messages.empty() ? wxString() : messages.front();
        size_t links = 0;
        for (CBriselObject* object : added->m_Page.m_arrObjects)
            for (int i = 0; i < object->GetURLCount(); ++i)
            {
                ++links;
                const wxString problem = LinkProblem(*doc, object->GetURL(i));
                EXPECT_TRUE(problem.empty()) << object->m_strID << ": " << problem;
            }
        EXPECT_TRUE(LinkProblem(*doc, added->m_Page.m_strRedirectURL).empty());
        EXPECT_GT(links, 0u);

        CWebForm* form = ObjectNamed<CWebForm>(added, "ContactForm");
        if (!form)
            continue;
        formSeen = true;
        // The site has no thanks page: the form's is cleared, and said so.
        EXPECT_EQ(form->m_strSuccessPage, "");
        EXPECT_TRUE(notice.Contains("Link 1 of \"ContactForm\" went to the page 'thanks'.")) << notice;
        testutil::SaveScreenshot(m_frame, "templates", "page-of-" + shortName + "-without-thanks");
        EXPECT_EQ(SendForm(added), PageFile(added)) << "the form comes back to its own page";

        // A site with a thanks page of its own, published as PHP: the form
        // thanks there.
        doc = NewBlankSite();
        ASSERT_NE(doc, nullptr);
        wxString thanksName = "thanks";
        const int thanksId = doc->AddPage(thanksName, -1);
        CBriselPageItem* thanks = doc->FindPageID(thanksId);
        ASSERT_NE(thanks, nullptr);
        thanks->m_Page.m_strExtension = "php";
        m_frame->OpenPage(doc->m_arrPageItems.front());
        FlushIdle();
        messages.clear();
        picked = false;
        PageFromTemplate(entry, name, "page-of-" + shortName + "-with-thanks", messages, picked);
        ASSERT_TRUE(picked);
        added = doc->m_arrPageItems.back();
        form = ObjectNamed<CWebForm>(added, "ContactForm");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_strSuccessPage, PageLink(thanks));
        for (const wxString& message : messages)
            EXPECT_FALSE(message.Contains("ContactForm")) << message;
        EXPECT_EQ(SendForm(added), "thanks.php");
    }
    EXPECT_TRUE(formSeen) << "a contact page with the form";
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedTemplatePages, ::testing::Range<size_t>(0, kShippedTemplates),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "Template" + std::to_string(info.param);
                         });

// The contact form of a Restaurant site, as shipped: it thanks on
// "thanks.html", its page by file name. Copied and pasted into a new site
// with only its home page, its thanks page is cleared and named in the
// notice; pasted into a new site with a "thanks" page of its own, published
// as PHP, it thanks there, sent in Chromium over PHP.
TEST_F(ShippedTemplates, PastedObjectsLinkingAPageByFileNameLinkToThisSitesPage)
{
    OpenFrame();
    const SShipped restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;
    NewSite(restaurant, m_home.File("sites/Restaurant"), "Restaurant", messages, chosen);
    ASSERT_TRUE(chosen);
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* contact = PageNamed(*doc, "contact");
    ASSERT_NE(contact, nullptr);
    auto* form = ObjectNamed<CWebForm>(contact, "ContactForm");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->m_strSuccessPage, "thanks.html");
    // The fields, told apart after the paste by their kind and place.
    std::vector<std::pair<wxString, wxRect>> fields;
    for (const char* name : {"name", "email", "message", "send"})
    {
        const CBriselObject* object = ObjectNamed<CBriselObject>(contact, name);
        ASSERT_NE(object, nullptr) << name;
        fields.emplace_back(name, object->m_rect);
    }

    const auto focusCanvas = [&] {
        m_frame->GetCanvas()->SetFocus();
        return testutil::WaitFor([&] { return wxWindow::FindFocus() == m_frame->GetCanvas(); });
    };
    // Edit > Copy of the form, which takes its fields along.
    m_frame->OpenPage(contact);
    FlushIdle();
    ASSERT_TRUE(focusCanvas());
    CBriselView* view = m_frame->GetCanvas()->GetView();
    ASSERT_NE(view, nullptr);
    view->Select(nullptr, false);
    view->Select(form, true);
    ASSERT_TRUE(Command(wxID_COPY));

    // Edit > Paste on the home page of the site now shown; the pasted form.
    const auto paste = [&](CBriselDoc* site) -> CWebForm* {
        CBriselPageItem* home = site->m_arrPageItems.front();
        m_frame->OpenPage(home);
        FlushIdle();
        EXPECT_TRUE(focusCanvas());
        messages.clear();
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_OK;
        };
        EXPECT_TRUE(Command(wxID_PASTE));
        FlushIdle();
        m_answer = nullptr;
        CWebForm* pasted = nullptr;
        for (CBriselObject* object : home->m_Page.m_arrObjects)
            if (auto* found = dynamic_cast<CWebForm*>(object))
                pasted = found;
        return pasted;
    };

    CBriselDoc* bare = NewBlankSite();
    ASSERT_NE(bare, nullptr);
    CWebForm* pasted = paste(bare);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->m_strSuccessPage, "");
    ASSERT_EQ(messages.size(), 1u) << "one notice of the cleared link";
    EXPECT_TRUE(messages.front().Contains("Link 1 of \"" + pasted->m_strID + "\" went to the page 'thanks'."))
        << messages.front();
    testutil::SaveScreenshot(m_frame, "templates", "form-pasted-into-a-site-without-thanks");

    CBriselDoc* site = NewBlankSite();
    ASSERT_NE(site, nullptr);
    wxString thanksName = "thanks";
    CBriselPageItem* thanks = site->FindPageID(site->AddPage(thanksName, -1));
    ASSERT_NE(thanks, nullptr);
    thanks->m_Page.m_strExtension = "php";
    CBriselPageItem* home = site->m_arrPageItems.front();
    // The form is processed on its page.
    home->m_Page.m_strExtension = "php";
    pasted = paste(site);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->m_strSuccessPage, PageLink(thanks));
    EXPECT_TRUE(messages.empty()) << messages.front();
    std::vector<wxString> fill;
    for (const auto& [name, rect] : fields)
        for (CBriselObject* object : home->m_Page.m_arrObjects)
            if (object->m_rect == rect && object->m_nContainerID == pasted->m_nObjectID)
            {
                const wxString value = name == "email" ? "ada@example.com" : name == "send" ? "" : "Ada";
                fill.push_back("#" + ElementId(object) + (value.empty() ? wxString() : "=" + value));
            }
    ASSERT_EQ(fill.size(), fields.size());
    EXPECT_EQ(SendForm(home, fill), "thanks.php");
}
