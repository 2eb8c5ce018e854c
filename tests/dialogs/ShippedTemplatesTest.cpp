// What comes in the box, checked as a new user meets it: on a fresh machine
// the start-up copies the shipped site templates into the library and loads
// the shipped gradient library. Each template is chosen in the template
// chooser of the real main window, becomes a new site and is published;
// the Nu checker, headless Chromium (at the desktop width and at 480 pixels)
// and `php -S` with the contact form judge the result. Screenshots of every
// page at both widths and a contact sheet of the gradients go to the
// artifacts folder "templates".
#include "tests/dialogs/TemplateSiteTest.h"

namespace
{
const int kDesktopWindow = 1280;
const int kNarrowWindow = 480;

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
        EXPECT_TRUE(message.Contains("The Error Page of \"ContactForm\" went to the page 'menu'.")) << message;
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
        EXPECT_TRUE(notice.Contains("The Success Page of \"ContactForm\" went to the page 'thanks'.")) << notice;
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
    EXPECT_TRUE(messages.front().Contains("The Success Page of \"" + pasted->m_strID + "\" went to the page 'thanks'."))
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
