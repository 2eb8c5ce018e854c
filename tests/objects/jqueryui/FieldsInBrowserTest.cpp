// A form with the jQuery UI fields published through the real generator: a
// local and a remote auto-complete (answered by the loopback server of the
// driving tool), an inline, an overlay and a regional date picker, and
// jQuery buttons, in headless Chromium on each jQuery version a site can
// choose and under every shipped theme, and in the Nu Html Checker. A
// visitor types and chooses completions, picks dates with the mouse and the
// keyboard and sends the form.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "tests/html/GeneratorTestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/Resources.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include "ThemeGroups.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

using widgettest::CUserThemes;
using widgettest::Joined;
using widgettest::Lines;

namespace
{
// Builds pages that hold one form full of jQuery UI fields, publishes them to a temporary folder
// and tries them in headless Chromium. AddPage fills a page and puts its fields into the form
// through Field; Generate then writes the page and the town list that the remote field asks for.
// The pages share one document, but the form pointer follows the newest page, so one page is
// finished before the next begins. One test drives a single page as a visitor on each jQuery
// version; the other loads a group of themes, a page each.
struct SFieldsSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    CWebForm* form = nullptr;

    // One page of the fields in the theme given.
    CBriselPageItem* AddPage(const wxString& name, const wxString& theme, int jquery)
    {
        // The number is worked out before AddNode runs, so it does not count the new page: with no
        // pages yet it is 0 + 1 = 1.
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, static_cast<int>(doc.m_arrPageItems.size()) + 1);
        CBriselPage& page = item->m_Page;
        page.m_nDocType = 3;
        page.m_strTitle = "Fields";
        page.m_strTheme = theme;
        page.m_nJQueryVersion = jquery;
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_sizePage = wxSize(970, 700);
        // Has to be set before the first Field call below, which reads this pointer to link the
        // field to its form.
        form = Add(item, new CWebForm(wxRect(10, 10, 900, 640)), "Form1");
        form->m_strAction = "received.html";
        form->m_strEncodingType = "application/x-www-form-urlencoded";

        CWebjQueryAutoComplete* local = Field(item, new CWebjQueryAutoComplete(wxRect(30, 30, 200, 24)), "AutoComplete1");
        local->m_name = "fruit";
        // Typing "Ap" must offer exactly two of these, Apple and Apricot, as the widget looks for
        // the term anywhere in an item. The last one carries quotes and a script end tag, which
        // would break the page's script if written out raw.
        for (const char* fruit : {"Apple", "Apricot", "Banana", "Say \"cheese\" </script>"})
            local->m_items.Add(fruit);
        local->m_minLength = 1;
        CWebjQueryAutoComplete* remote = Field(item, new CWebjQueryAutoComplete(wxRect(30, 70, 200, 24)), "AutoComplete2");
        remote->m_name = "town";
        remote->m_dataSource = CWebjQueryAutoComplete::Remote;
        remote->m_sourceURL = "towns.json";
        // The visitor types the single letter "B", so a higher minimum would send no request.
        remote->m_minLength = 1;

        CWebjQueryDatePicker* inline_ = Field(item, new CWebjQueryDatePicker(wxRect(300, 30, 223, 187)), "jQueryDatePicker1");
        inline_->m_name = "day";
        CWebjQueryDatePicker* overlay = Field(item, new CWebjQueryDatePicker(wxRect(30, 110, 200, 24)), "jQueryDatePicker2");
        overlay->m_name = "arrival";
        overlay->m_displayMode = CWebjQueryDatePicker::Overlay;
        CWebjQueryDatePicker* regional =
            Field(item, new CWebjQueryDatePicker(wxRect(30, 150, 200, 24)), "jQueryDatePicker3");
        regional->m_name = "depart";
        regional->m_displayMode = CWebjQueryDatePicker::Overlay;
        // The browser test expects "janvier" as this picker's first month name, so the two change
        // together.
        regional->m_regionalLanguage = 16;
        // Only this picker loses its preset date. The other two keep the one they are constructed
        // with, and the expected days in March 2003 count on it.
        regional->m_value.clear();

        CWebjQueryButton* send = Field(item, new CWebjQueryButton(wxRect(30, 560, 120, 30)), "jQueryButton1");
        send->m_stateOrType = 1;
        send->m_value = "Send";
        CWebjQueryButton* check = Field(item, new CWebjQueryButton(wxRect(30, 260, 120, 30)), "jQueryButton2");
        check->m_stateOrType = 4;
        check->m_value = "Newsletter";
        check->m_fieldName = "news";
        // Both radio buttons share the field name "size", which makes them one group in the
        // browser, while their ids Size0 and Size1 stay distinct. They stand side by side, at x =
        // 170 and 170 + 130 = 300.
        for (int i = 0; i < 2; ++i)
        {
            CWebjQueryButton* radio =
                Field(item, new CWebjQueryButton(wxRect(170 + i * 130, 260, 120, 30)), wxString::Format("Size%d", i));
            radio->m_stateOrType = 5;
            radio->m_value = i == 0 ? "Small" : "Large";
            radio->m_fieldName = "size";
        }
        CWebjQueryButton* link = Field(item, new CWebjQueryButton(wxRect(30, 310, 120, 30)), "jQueryButton3");
        link->m_stateOrType = 3;
        link->m_value = "Home";
        link->m_linkURL = "index.html";
        link->m_secondaryIcon = 5;
        CWebjQueryButton* split = Field(item, new CWebjQueryButton(wxRect(170, 310, 160, 30)), "jQueryButton4");
        split->m_stateOrType = 6;
        split->m_value = "Open";
        split->m_fieldName = "open";
        split->m_linkURL = "#open";
        // An entry is label, address and target parted by bars, here with an empty target. The
        // markup in the second label must still give a page that the HTML checker accepts.
        split->m_menuItems.Add("First|#first|");
        split->m_menuItems.Add("Second <b>|#second|");
        CWebjQueryButton* set = Field(item, new CWebjQueryButton(wxRect(30, 360, 300, 30)), "jQueryButton5");
        set->m_stateOrType = 7;
        set->m_menuItems.Add("One|#one|");
        set->m_menuItems.Add("Two|#two|");
        set->m_menuItems.Add("Three|#three|");
        CWebjQueryButton* reset = Field(item, new CWebjQueryButton(wxRect(170, 560, 120, 30)), "jQueryButton6");
        reset->m_stateOrType = 2;
        reset->m_value = "Reset";
        reset->m_primaryIcon = 3;
        CWebjQueryButton* plain = Field(item, new CWebjQueryButton(wxRect(310, 560, 120, 30)), "jQueryButton7");
        plain->m_stateOrType = 0;
        // Runs last, when types, values and theme are all set, so that no object is updated from
        // half-made settings.
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            object->UpdateFromStyle();
        return item;
    }

    template <class T>
    T* Add(CBriselPageItem* item, T* object, const wxString& name)
    {
        // The name is set after the object has joined the document, so it replaces any id given on
        // joining. The scripts of the browser test find the elements by these names.
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    template <class T>
    T* Field(CBriselPageItem* item, T* object, const wxString& name)
    {
        Add(item, object, name);
        // Membership is recorded on both sides: the field holds the form's id and the form lists
        // the field's. Change them together.
        object->m_nContainerID = form->m_nObjectID;
        form->AddObject(object->m_nObjectID);
        return object;
    }

    wxString Folder() const { return dir.File("site"); }

    void Generate(CBriselPageItem* item)
    {
        doc.GeneratePage(nullptr, item, true, 0, Folder(), false);
        // Written after the page because opening a file does not create its folder, and nothing
        // here does so before the generator runs. The list is a fixed file, so the answer is the
        // same three towns whatever is typed.
        wxFFile towns(Folder() + "/towns.json", "wb");
        towns.Write(wxString("[\"Bath\", \"Berlin\", \"Bonn\"]"));
    }
};
} // namespace

// A case for each jQuery version a page can choose (0, 1, 2).
class JQueryFieldsSite : public testing::TestWithParam<int>
{
};

TEST_P(JQueryFieldsSite, CompletionsDatesAndButtonsWorkAndTheFormSendsEveryField)
{
    CUserThemes themes;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-fields";
    // With the full flag missing parent folders are made too, and a folder left by an earlier run
    // is no error.
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const int jquery = GetParam();
    SFieldsSite site;
    CBriselPageItem* item = site.AddPage("index", "cupertino", jquery);
    site.Generate(item);
    ASSERT_TRUE(wxFileExists(site.Folder() + "/index.html"));
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Folder(), {"index.html"});
    // A checker that could not run stops the test here with its own error, apart from a page that
    // it finds invalid.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        site.Folder(), {{"index.html", {"AutoComplete1", "jQueryDatePicker1", "jQueryDatePicker2"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));

    // The version number in the name keeps the three cases from overwriting each other's pictures.
    const wxString shot = wxString::Format("%s/fields-%d", artifacts, jquery);
    // The folder and page come first, then the steps in the order they are carried out. Every
    // "eval" step yields one result, so adding, dropping or moving one shifts the indexes checked
    // below. The "until" steps wait for a state that the next step depends on, such as a menu
    // being visible.
    std::vector<wxString> args{site.Folder(), "index.html",
                               // The document-ready script has made the fields.
                               "until:!!window.jQuery&&jQuery.isReady&&!!$('#AutoComplete2').data('ui-autocomplete')",
                               // A completion typed, chosen with the arrows and Enter.
                               "fill:#AutoComplete1=Ap", "until:$('.ui-autocomplete:visible li').length>0",
                               "eval:$('.ui-autocomplete:visible li').length", "press:ArrowDown", "press:ArrowDown",
                               "press:Enter", "eval:$('#AutoComplete1').val()",
                               // The remote list, asked of the server.
                               "fill:#AutoComplete2=B",
                               "until:$('#AutoComplete2').autocomplete('widget').is(':visible')",
                               "press:ArrowDown", "press:Enter", "eval:$('#AutoComplete2').val()",
                               // A day of the inline calendar clicked; the hidden input follows.
                               "click:#jQueryDatePicker1 a.ui-state-default >> nth=14", "idle",
                               "eval:$('#jQueryDatePicker1_input').val()",
                               // The overlay's calendar driven with the keyboard, once shown.
                               "focus:#jQueryDatePicker2", "until:$('#ui-datepicker-div').is(':visible')", "idle",
                               "eval:$('#ui-datepicker-div').is(':visible')", "press:Control+ArrowRight",
                               "press:Enter", "idle", "eval:$('#jQueryDatePicker2').val()",
                               // The regional settings reached the third.
                               "eval:$('#jQueryDatePicker3').datepicker('option','monthNames')[0]",
                               "shot:page=" + shot + ".png",
                               // Check box and radio buttons toggled with Space.
                               "focus:#jQueryButton2", "press:Space", "focus:#Size1", "press:Space",
                               "eval:[$('#jQueryButton2').is(':checked'),$('#Size1').is(':checked'),"
                               "$('label[for=Size1]').hasClass('ui-state-active')].join()",
                               // The split menu opened and an item chosen.
                               "click:#jQueryButton4_menu", "idle",
                               "eval:$('#bz_jQueryButton4 ul').is(':visible')", "shot:page=" + shot + "-menu.png",
                               "eval:$('#bz_jQueryButton4 ul li').length",
                               "click:#bz_jQueryButton4 ul li >> nth=1", "until:location.hash!==''", "eval:location.hash",
                               "eval:$('#bz_jQueryButton5 .ui-button').length",
                               // Sent: the server's answer is shown.
                               "submit:#jQueryButton1",
                               "until:location.pathname==='/received.html'&&document.readyState==='complete'"};
    const wxArrayString lines = widgettest::DriveForm(args);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    // Stops here if a step failed and fewer results came back, since the checks below index up to
    // 11. Results are in JSON form: strings keep their quotes, numbers and booleans have none.
    ASSERT_EQ(evals.size(), 12u) << Joined(lines);
    EXPECT_EQ(evals[0], "2") << "Apple and Apricot offered";
    // Nothing is selected when the list opens, so the first ArrowDown reaches Apple and the second
    // Apricot.
    EXPECT_EQ(evals[1], "\"Apricot\"");
    EXPECT_EQ(evals[2], "\"Bath\"");
    // The "nth" count starts at zero, so 14 is the fifteenth day link of the month.
    EXPECT_EQ(evals[3], "\"03/15/2003\"");
    EXPECT_EQ(evals[4], "true");
    // Control+ArrowRight moves one day on, from the 10th to the 11th, and Enter takes it.
    EXPECT_EQ(evals[5], "\"03/11/2003\"");
    EXPECT_EQ(evals[6], "\"janvier\"");
    // In order: the check box is checked, the second radio button is checked, and its label shows
    // the active state.
    EXPECT_EQ(evals[7], "\"true,true,true\"");
    EXPECT_EQ(evals[8], "true");
    EXPECT_EQ(evals[9], "2");
    // Entry 1 counted from zero is the second menu item, whose address is "#second".
    EXPECT_EQ(evals[10], "\"#second\"");
    EXPECT_EQ(evals[11], "3");
    const std::vector<wxString> sent = Lines(lines, "SUBMITTED");
    ASSERT_FALSE(sent.empty()) << Joined(lines);
    const wxString& body = sent.back();
    // The body is URL-encoded, so the slashes of a date arrive as %2F. Each pair is looked for by
    // itself, which leaves the order and any further fields free. Only the chosen radio button's
    // value, Large, is sent.
    for (const char* field : {"fruit=Apricot", "town=Bath", "day=03%2F15%2F2003", "arrival=03%2F11%2F2003",
                              "news=Newsletter", "size=Large"})
        EXPECT_TRUE(body.Contains(field)) << field << " in " << body;
}

INSTANTIATE_TEST_SUITE_P(Versions, JQueryFieldsSite, testing::Values(0, 1, 2), themegroups::JQueryCaseName);

// The shipped themes in groups of a case each: every theme's page loads
// without script errors or failed requests, and is saved as a visitor sees
// it in the same load.
class JQueryFieldsThemes : public testing::TestWithParam<int>
{
};

TEST_P(JQueryFieldsThemes, EveryShippedThemeLoadsCleanly)
{
    CUserThemes themes;
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    const wxArrayString all = themegroups::ThemeNames(shipped);
    // A theme added to or removed from the folder fails here until the expected count is changed,
    // so the groups cannot silently miss one.
    ASSERT_EQ(all.size(), static_cast<size_t>(themegroups::ShippedCount)) << shipped;
    const wxArrayString names = themegroups::Group(all, GetParam());
    ASSERT_EQ(names.size(), static_cast<size_t>(themegroups::GroupSize));
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-fields/themes";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    SFieldsSite site;
    std::vector<sitecheck::CPageRequest> pages;
    for (const wxString& name : names)
    {
        // The theme's name serves as page name too, which gives each theme its own file in the
        // shared folder. The jQuery version is fixed at 1, as the other test covers all three.
        CBriselPageItem* item = site.AddPage(name, name, 1);
        site.Generate(item);
        pages.push_back({name + ".html", {"jQueryDatePicker1", "jQueryButton4"}});
        pages.back().m_strShot = artifacts + "/" + name + ".png";
    }
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site.Folder(), pages);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    // Results are matched to themes by position below, so the counts have to agree first.
    ASSERT_EQ(check.m_arrPages.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages[i]));
        EXPECT_EQ(check.m_arrPages[i].m_strShot, pages[i].m_strShot) << names[i];
    }
}

// The range leaves out its end, so the cases run from 0 to GroupCount - 1.
INSTANTIATE_TEST_SUITE_P(Shipped, JQueryFieldsThemes, testing::Range(0, themegroups::GroupCount),
                         themegroups::GroupName);
