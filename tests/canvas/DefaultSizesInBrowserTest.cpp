// Kinds whose labels and pictures the browser lays out, inserted with a
// click of their tool (so at the size a new object gets), published and
// loaded in headless Chromium: the browser draws them as the canvas does
// (the tabs on one row, each label on one line, the pagination clear of the
// arrows), and the texts and pictures stand where the canvas puts them.
#include "CanvasFixture.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "canvas/ObjectTool.h"
#include "common/PhpSiteServer.h"
#include "common/SiteCheck.h"
#include "core/ModalDialog.h"
#include "objects/KindRegistry.h"
#include "objects/TextMeasurer.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <cmath>
#include <set>

namespace
{
// What the browser reported of one text or one picture inside an object,
// in the object's own coordinates (its box's top-left corner at 0, 0).
struct SDrawn
{
    wxString text; // the text, or the picture's file name
    int lines = 0; // the lines the browser broke a text into
    double left = 0, top = 0, width = 0, height = 0;
};

struct SReport
{
    bool found = false;
    double left = 0, top = 0, width = 0, height = 0; // the object's box on the page
    std::vector<SDrawn> texts;
    std::vector<SDrawn> pictures;
    std::vector<wxString> errors;
    wxString all;

    const SDrawn* Text(const wxString& text) const
    {
        for (const SDrawn& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
};

double Number(const wxString& text)
{
    double value = 0;
    text.ToCDouble(&value);
    return value;
}

// The lines of read-labels.js for the element id.
SReport ReadReport(const wxArrayString& lines, const wxString& id)
{
    SReport report;
    for (const wxString& line : lines)
    {
        report.all << line << "\n";
        const wxArrayString f = wxSplit(line, '\t', 0);
        if (f.empty())
            continue;
        if (f[0] == "CONSOLE" || f[0] == "PAGEERROR" || f[0] == "REQUESTFAILED")
            report.errors.push_back(line);
        if (f.size() < 2 || f[1] != id)
            continue;
        if (f[0] == "BOX" && f.size() >= 6)
        {
            report.found = true;
            report.left = Number(f[2]);
            report.top = Number(f[3]);
            report.width = Number(f[4]);
            report.height = Number(f[5]);
        }
        else if (f[0] == "TEXT" && f.size() >= 10)
        {
            SDrawn t;
            t.lines = static_cast<int>(Number(f[2]));
            t.left = Number(f[3]) - report.left;
            t.top = Number(f[4]) - report.top;
            t.width = Number(f[5]);
            t.height = Number(f[6]);
            t.text = f[9];
            report.texts.push_back(t);
        }
        else if (f[0] == "IMG" && f.size() >= 7)
        {
            SDrawn p;
            p.text = f[2];
            p.left = Number(f[3]) - report.left;
            p.top = Number(f[4]) - report.top;
            p.width = Number(f[5]);
            p.height = Number(f[6]);
            report.pictures.push_back(p);
        }
    }
    return report;
}

bool Overlap(const SDrawn& a, const SDrawn& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

::testing::AssertionResult Near(double browser, double canvas, double within, const char* what)
{
    if (std::fabs(browser - canvas) <= within)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": the browser has " << browser << ", the canvas " << canvas;
}
} // namespace

class DefaultSizesInBrowser : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        for (CBriselObject* box : {a, b, c})
        {
            view->Remove(box);
            doc->Remove(item, box);
            box->Remove(item);
        }
        a = b = c = nullptr;
        // The shipped themes, as the program installs them at start-up.
        m_savedDataFolder = CBriselApp::GetUserDataFolder();
        m_bSavedCopyThemes = GetAppSettings().m_bCopyThemes;
        CBriselApp::SetUserDataFolder(m_data.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
        // A kind's chooser or wizard is cancelled: the kind keeps its defaults.
        m_previousRunner = SetModalDialogRunner([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
        page().m_bAutoPageSize = false;
        page().m_sizePage = wxSize(970, 600);
        page().m_nDocType = 3;
        page().m_strTitle = "Defaults";
        page().m_strExtension = "php";
    }
    void TearDown() override
    {
        SetModalDialogRunner(m_previousRunner);
        CBriselApp::SetUserDataFolder(m_savedDataFolder);
        GetAppSettings().m_bCopyThemes = m_bSavedCopyThemes;
        CanvasFixture::TearDown();
    }

    // The kind of the class inserted by a click of its tool at the page
    // point: at the size its tool gives a new object.
    CBriselObject* Click(const char* className, wxPoint at)
    {
        const CKindDescriptor* kind = nullptr;
        for (const CKindDescriptor* k : CKindRegistry::All())
            if (wxString(k->className) == className && k->toolId && k->insertion == EKindInsertion::Box)
                kind = k;
        if (!kind)
            return nullptr;
        std::set<int> before;
        for (CBriselObject* o : page().m_arrObjects)
            before.insert(o->m_nObjectID);
        CBaseTool::g_toolType = kind->toolId;
        Press(at);
        Release(at);
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        view->Select(nullptr, false);
        for (CBriselObject* o : page().m_arrObjects)
            if (!before.count(o->m_nObjectID))
                return o;
        return nullptr;
    }

    // Draws the page's objects once, as the canvas paints them (the kinds
    // note where they drew their parts).
    void Paint()
    {
        wxBitmap bitmap(page().m_sizePage.x, page().m_sizePage.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (CBriselObject* o : page().m_arrObjects)
            o->Draw(&dc);
    }

    // Publishes the page, serves it with PHP and reads what the browser drew
    // inside the element id.
    SReport Published(const wxString& id)
    {
        doc->GeneratePage(nullptr, item, false, 0, m_site.Path(), false);
        EXPECT_TRUE(doc->m_arrGenerationErrors.IsEmpty()) << wxJoin(doc->m_arrGenerationErrors, '\n');
        CPhpSiteServer server(m_site.Path());
        EXPECT_TRUE(server.IsOk());
        wxArrayString lines;
        wxString error;
        const bool ran = sitecheck::RunTool("read-labels.js", {server.Url(item->m_strName + ".php"), id}, lines, error);
        EXPECT_TRUE(ran) << error.utf8_string();
        SReport report = ReadReport(lines, id);
        EXPECT_TRUE(report.found) << report.all;
        EXPECT_TRUE(report.errors.empty()) << report.all;
        return report;
    }

    testutil::CTempDir m_data;
    testutil::CTempDir m_site;
    wxString m_savedDataFolder;
    bool m_bSavedCopyThemes = false;
    ModalDialogRunner m_previousRunner;
};

TEST_F(DefaultSizesInBrowser, NewTabsShowTheirTabsOnOneRowWhereTheCanvasDrawsThem)
{
    auto* tabs = dynamic_cast<CWebjQueryTabs*>(Click("CWebjQueryTabs", wxPoint(40, 40)));
    ASSERT_NE(tabs, nullptr);
    Paint();
    const wxRect rect = tabs->m_rect;
    const std::vector<wxRect> hits = tabs->GetTabHitRects();
    ASSERT_EQ(hits.size(), 2u);
    const SReport report = Published(tabs->m_strID);
    EXPECT_TRUE(Near(report.width, rect.width, 0.5, "width"));
    const wxFont font = tabs->GetLabelFont();
    for (int i = 0; i < 2; ++i)
    {
        const wxString label = tabs->m_arrPanelLabels[static_cast<size_t>(i)];
        SCOPED_TRACE(label.utf8_string());
        const SDrawn* drawn = report.Text(label);
        ASSERT_NE(drawn, nullptr) << report.all;
        EXPECT_EQ(drawn->lines, 1);
        // On the first tab's row.
        EXPECT_TRUE(Near(drawn->top, report.Text(tabs->m_arrPanelLabels[0])->top, 0.5, "the tab's row"));
        // As wide as the canvas lays it out (whole pixels that hold it) and
        // about as wide as the canvas draws it, where the canvas draws it.
        EXPECT_GE(tabs->GetLabelWidth(label, font), drawn->width);
        EXPECT_TRUE(Near(drawn->width, tabs->GetLabelWidth(label, font), 1.0, "the label's width as laid out"));
        EXPECT_TRUE(Near(drawn->width, CWebjQueryTabs::MeasureText(label, font).x, 2.0, "the label's width as drawn"));
        const int left = hits[static_cast<size_t>(i)].x + tabs->m_Theme.normal.borderWidth + tabs->m_nItemPaddingLeft;
        EXPECT_TRUE(Near(drawn->left, left - rect.x, 1.5, "the label's left edge"));
    }
}

TEST_F(DefaultSizesInBrowser, ANewLoginShowsItsLabelsOnOneLineWhereTheCanvasDrawsThem)
{
    auto* login = dynamic_cast<CZizUvudizaLogin*>(Click("CZizUvudizaLogin", wxPoint(40, 40)));
    ASSERT_NE(login, nullptr);
    const wxRect rect = login->m_rect;
    const CZizUvudizaLogin::SLayout layout = login->CalculateObjectSizes();
    const SReport report = Published(login->m_strID);
    const wxFont font = login->FormFont();
    const struct
    {
        wxString text;
        wxRect place;
    } labels[] = {{login->m_strUsernameLabel, layout.userLabel}, {login->m_strPasswordLabel, layout.passwordLabel},
                  {login->m_strRememberMe, layout.rememberText}};
    for (const auto& label : labels)
    {
        SCOPED_TRACE(label.text.utf8_string());
        const SDrawn* drawn = report.Text(label.text);
        ASSERT_NE(drawn, nullptr) << report.all;
        EXPECT_EQ(drawn->lines, 1);
        EXPECT_TRUE(Near(drawn->width, MeasureText(label.text, font).x, 2.0, "the label's width as drawn"));
        // Where the canvas draws it.
        const double right = drawn->left + drawn->width;
        EXPECT_GE(drawn->left, label.place.x - rect.x - 1.0);
        EXPECT_LE(right, label.place.GetRight() + 1 - rect.x + 1.0);
        EXPECT_LT(drawn->top, label.place.GetBottom() + 1 - rect.y);
        EXPECT_GT(drawn->top + drawn->height, label.place.y - rect.y);
    }
    // The form within the object's box.
    EXPECT_TRUE(Near(report.width, rect.width, 0.5, "width"));
    EXPECT_TRUE(Near(report.height, rect.height, 0.5, "height"));
}

// The edit boxes of a new login, sign-up and profile form stand row for row
// where the canvas draws them (the rows of the browser's table neither
// drift away from the canvas's nor from each other), and the login's
// "Remember me" box is drawn as the page shows it, not ticked.
TEST_F(DefaultSizesInBrowser, NewMembershipFormsShowTheirEditBoxesWhereTheCanvasDrawsThem)
{
    const char* kinds[] = {"CZizUvudizaLogin", "CZizUvudizaSignup", "CZizUvudizaEditProfile"};
    for (const char* kind : kinds)
    {
        SCOPED_TRACE(kind);
        for (CBriselObject* old : std::vector<CBriselObject*>(page().m_arrObjects))
        {
            view->Remove(old);
            doc->Remove(item, old);
            old->Remove(item);
        }
        // A profile form's page shows nobody the form who is not logged
        // in: its page is published without its PHP here.
        page().m_strExtension = wxString(kind) == "CZizUvudizaEditProfile" ? "html" : "php";
        CBriselObject* object = Click(kind, wxPoint(40, 40));
        ASSERT_NE(object, nullptr);
        Paint();
        const wxRect rect = object->m_rect;
        // The boxes the canvas draws, by the names of their fields.
        std::vector<std::pair<wxString, wxRect>> boxes;
        wxRect checkBox;
        if (auto* login = dynamic_cast<CZizUvudizaLogin*>(object))
        {
            const CZizUvudizaLogin::SLayout layout = login->CalculateObjectSizes();
            boxes = {{"username", layout.userBox}, {"password", layout.passwordBox}};
            checkBox = layout.checkBox;
        }
        else if (auto* signup = dynamic_cast<CZizUvudizaSignup*>(object))
        {
            const CZizUvudizaSignup::SLayout layout = signup->CalculateObjectSizes();
            const char* names[] = {"fullname", "username", "password", "confirmpassword", "email"};
            for (int i = 0; i < 5; ++i)
                boxes.emplace_back(names[i], layout.boxes[i]);
        }
        ASSERT_FALSE(boxes.empty());
        doc->GeneratePage(nullptr, item, false, 0, m_site.Path(), false);
        CPhpSiteServer server(m_site.Path());
        ASSERT_TRUE(server.IsOk());
        std::vector<wxString> args{server.Url(item->m_strName + "." + page().m_strExtension), object->m_strID};
        for (const auto& box : boxes)
            args.push_back(object->m_strID + "_" + box.first);
        args.push_back(object->m_strID + "_rememberme");
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("read-labels.js", args, lines, error)) << error.utf8_string();
        const SReport form = ReadReport(lines, object->m_strID);
        ASSERT_TRUE(form.found) << form.all;
        EXPECT_TRUE(Near(form.left, rect.x, 0.5, "the form's left edge"));
        EXPECT_TRUE(Near(form.top, rect.y, 0.5, "the form's top edge"));
        for (const auto& box : boxes)
        {
            SCOPED_TRACE(box.first.utf8_string());
            const SReport field = ReadReport(lines, object->m_strID + "_" + box.first);
            ASSERT_TRUE(field.found) << field.all;
            EXPECT_TRUE(Near(field.top, box.second.y, 1.0, "the edit box's top edge"));
            EXPECT_TRUE(Near(field.height, box.second.height, 1.0, "the edit box's height"));
        }
        if (!checkBox.IsEmpty())
        {
            const SReport remember = ReadReport(lines, object->m_strID + "_rememberme");
            ASSERT_TRUE(remember.found) << remember.all;
            // On the row the canvas draws it on.
            EXPECT_TRUE(Near(remember.top + remember.height / 2, checkBox.y + checkBox.height / 2.0, 5.0,
                             "the check box's middle"));
            // Published unticked, and drawn so: nothing but the box's own
            // fill inside its frame.
            const std::vector<unsigned char> bytes = testutil::FileBytes(m_site.File(item->m_strName + "." + page().m_strExtension));
            const wxString html = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The box's own tag (the page's PHP may speak of things checked).
            const size_t boxAt = html.find(object->m_strID + "_rememberme");
            ASSERT_NE(boxAt, wxString::npos) << "no page read";
            const size_t tagStart = html.rfind('<', boxAt);
            const wxString tag = html.Mid(tagStart, html.find('>', boxAt) - tagStart + 1);
            EXPECT_TRUE(tag.StartsWith("<input")) << tag.utf8_string();
            EXPECT_FALSE(tag.Contains("checked")) << "the page ticks the box: " << tag.utf8_string();
            auto* login = dynamic_cast<CZizUvudizaLogin*>(object);
            wxBitmap bitmap(page().m_sizePage.x, page().m_sizePage.y, 24);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                login->Draw(&dc);
            }
            const wxImage drawn = bitmap.ConvertToImage();
            const wxColour fill = login->m_colEditboxBackground;
            int marked = 0;
            for (int y = checkBox.y + 2; y < checkBox.GetBottom() - 1; ++y)
                for (int x = checkBox.x + 2; x < checkBox.GetRight() - 1; ++x)
                    if (wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)) != fill)
                        ++marked;
            EXPECT_EQ(marked, 0) << "the canvas ticks the box";
            testutil::SaveScreenshot(frame, "canvasweb", "login-remember-me");
        }
    }
}

// A date picker inserted with a click is as large as the calendar the
// browser draws (which would otherwise lie over what is below it), the
// canvas draws the whole calendar in it, and both show the month of the
// date the page sets.
TEST_F(DefaultSizesInBrowser, ANewDatePickerIsTheBrowsersCalendarAndShowsItsMonth)
{
    auto* picker = dynamic_cast<CWebjQueryDatePicker*>(Click("CWebjQueryDatePicker", wxPoint(40, 40)));
    ASSERT_NE(picker, nullptr);
    Paint();
    const wxRect rect = picker->m_rect;
    const SReport report = Published("css:#" + picker->m_strID + " .ui-datepicker-inline");
    testutil::SaveScreenshot(frame, "canvasweb", "date-picker-canvas");
    EXPECT_TRUE(Near(report.left, rect.x, 0.5, "the calendar's left edge"));
    EXPECT_TRUE(Near(report.top, rect.y, 0.5, "the calendar's top edge"));
    EXPECT_TRUE(Near(report.width, rect.width, 1.0, "the calendar's width"));
    EXPECT_TRUE(Near(report.height, rect.height, 1.0, "the calendar's height"));
    // The canvas draws the calendar whole, in the box.
    EXPECT_EQ(picker->CalendarSize(), rect.GetSize());
    // The month the page opens on, on the canvas as in the browser.
    const wxDateTime shown = picker->ShownDay();
    ASSERT_TRUE(shown.IsValid());
    EXPECT_EQ(shown.GetMonth(), wxDateTime::Mar);
    EXPECT_EQ(shown.GetYear(), 2003);
    EXPECT_NE(report.Text("March"), nullptr) << report.all;
    EXPECT_NE(report.Text("2003"), nullptr) << report.all;
    // Its last day in the browser's last row, inside the calendar.
    const SDrawn* last = report.Text("31");
    ASSERT_NE(last, nullptr) << report.all;
    EXPECT_LE(last->top + last->height, rect.height + 0.5);
}

// The date the page sets, read as the datepicker reads it.
TEST(DatePickerDates, TheValueIsReadInTheDateFormat)
{
    const wxDateTime today(15, wxDateTime::Jan, 2027, 12);
    const struct
    {
        const char* value;
        const char* format;
        int day, month, year; // 0: not a date
    } cases[] = {
        {"03/10/03", "mm/dd/yy", 10, 3, 2003},
        {"03/10/03", "", 10, 3, 2003},
        {"03/10/1999", "mm/dd/yy", 10, 3, 1999},
        {"3/1/2003", "m/d/yy", 1, 3, 2003},
        {"10.03.2003", "dd.mm.yy", 10, 3, 2003},
        {"2003-03-10", "yy-mm-dd", 10, 3, 2003},
        {"12/31/37", "mm/dd/y", 31, 12, 2037},
        {"12/31/38", "mm/dd/y", 31, 12, 1938},
        {"Monday, March 10, 2003", "DD, MM d, yy", 10, 3, 2003},
        {"Mar 10 03", "M d y", 10, 3, 2003},
        {"day 069 of 2003", "'day' oo 'of' yy", 10, 3, 2003},
        {"02/29/2004", "mm/dd/yy", 29, 2, 2004},
        {"02/29/2003", "mm/dd/yy", 0, 0, 0},
        {"13/10/03", "mm/dd/yy", 0, 0, 0},
        {"new Date()", "mm/dd/yy", 0, 0, 0},
        {"03/10/03 and more", "mm/dd/yy", 0, 0, 0},
        {"", "mm/dd/yy", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        const wxDateTime day = CWebjQueryDatePicker::ReadDate(c.value, c.format, today);
        if (c.day == 0)
        {
            EXPECT_FALSE(day.IsValid());
            continue;
        }
        ASSERT_TRUE(day.IsValid());
        EXPECT_EQ(day.GetDay(), c.day);
        EXPECT_EQ(static_cast<int>(day.GetMonth()) + 1, c.month);
        EXPECT_EQ(day.GetYear(), c.year);
    }
}

TEST_F(DefaultSizesInBrowser, ANewCarouselShowsItsPaginationClearOfItsArrowsWhereTheCanvasDrawsThem)
{
    auto* carousel = dynamic_cast<CWebCarousel*>(Click("CWebCarousel", wxPoint(40, 40)));
    ASSERT_NE(carousel, nullptr);
    Paint();
    const wxRect rect = carousel->m_rect;
    const SReport report = Published("bz_" + carousel->m_strID);
    std::vector<SDrawn> dots, arrows;
    for (const SDrawn& p : report.pictures)
        (p.text.StartsWith("page_") ? dots : arrows).push_back(p);
    ASSERT_EQ(dots.size(), 4u) << report.all;
    ASSERT_EQ(arrows.size(), 2u) << report.all;
    // The arrows where the canvas draws them.
    for (const SDrawn& arrow : arrows)
    {
        SCOPED_TRACE(arrow.text.utf8_string());
        const wxRect hit =
            carousel->GetHitRect(arrow.text.Contains("next") ? CWebCarousel::NextHit : CWebCarousel::BackHit);
        EXPECT_TRUE(Near(arrow.left, hit.x - rect.x, 1.0, "the arrow's left edge"));
        EXPECT_TRUE(Near(arrow.top, hit.y - rect.y, 1.0, "the arrow's top edge"));
    }
    for (size_t i = 0; i < dots.size(); ++i)
    {
        SCOPED_TRACE(i);
        for (const SDrawn& arrow : arrows)
            EXPECT_FALSE(Overlap(dots[i], arrow)) << arrow.text;
        EXPECT_TRUE(Near(dots[i].top, dots[0].top, 0.5, "the dots' row"));
        const wxRect hit = carousel->GetHitRect(static_cast<int>(i));
        // The circle one pixel inside its picture.
        EXPECT_TRUE(Near(dots[i].left + 1, hit.x - rect.x, 1.0, "the dot's left edge"));
        EXPECT_TRUE(Near(dots[i].top + 1, hit.y - rect.y, 1.0, "the dot's top edge"));
    }
}

// Every kind whose texts the browser lays out in the box the canvas gives
// it, on one page at the sizes new objects get: each text is on one line
// and inside the box, as the canvas draws it.
TEST_F(DefaultSizesInBrowser, EveryKindShowsItsTextsOnOneLineInsideItsNewBox)
{
    // Kinds whose texts are not labels of one line: texts that flow over
    // lines (the wrapping text, the blog's entries), a text that scrolls
    // through its box, the name of whoever visits in place of the canvas's
    // sample.
    const std::set<wxString> flowing = {"CWebFloatingText", "CWebBlog", "CWebMarquee", "CZizUvudizaLoginName"};
    page().m_sizePage = wxSize(970, 9000);
    int y = 20;
    struct SPlaced
    {
        wxString kind;
        wxString id;
        wxRect rect;
    };
    std::vector<SPlaced> placed;
    std::set<wxString> tried;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        if (!kind->built || kind->insertion != EKindInsertion::Box || !CObjectTool::IsInsertableId(kind->toolId) ||
            (kind->notOn & (EKindPath::Box | EKindPath::OwnPage | EKindPath::Markup)) ||
            flowing.count(kind->className) || !tried.insert(kind->className).second)
            continue;
        // A kind whose chooser was cancelled is not inserted.
        CBriselObject* object = Click(kind->className, wxPoint(20, y));
        if (!object || object->m_rect.y != y)
            continue;
        placed.push_back({kind->className, object->m_strID, object->m_rect});
        y += object->m_rect.height + 40;
    }
    ASSERT_GE(placed.size(), 40u);
    ASSERT_LT(y, page().m_sizePage.y);
    doc->GeneratePage(nullptr, item, false, 0, m_site.Path(), false);
    CPhpSiteServer server(m_site.Path());
    ASSERT_TRUE(server.IsOk());
    std::vector<wxString> args{server.Url(item->m_strName + ".php")};
    for (const SPlaced& p : placed)
    {
        args.push_back(p.id);
        args.push_back("bz_" + p.id);
    }
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("read-labels.js", args, lines, error)) << error.utf8_string();
    int texts = 0;
    for (const SPlaced& p : placed)
    {
        SCOPED_TRACE(p.kind.utf8_string());
        // The wrapper where the page writes one, else the kind's own element.
        SReport report = ReadReport(lines, "bz_" + p.id);
        if (!report.found)
            report = ReadReport(lines, p.id);
        if (!report.found)
            continue;
        for (const SDrawn& text : report.texts)
        {
            // A text set off the page (a widget's hidden caption) is not shown.
            if (text.left + text.width < -100)
                continue;
            SCOPED_TRACE(text.text.utf8_string());
            ++texts;
            EXPECT_EQ(text.lines, 1);
            EXPECT_GE(text.left, -0.5);
            EXPECT_GE(text.top, -0.5);
            EXPECT_LE(text.left + text.width, p.rect.width + 0.5);
            EXPECT_LE(text.top + text.height, p.rect.height + 0.5);
        }
    }
    EXPECT_GE(texts, 40);
}
