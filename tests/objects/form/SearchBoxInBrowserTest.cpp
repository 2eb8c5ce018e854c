// The site search over a small published site in headless Chromium: words
// in Latin and Cyrillic letters, hostile and broken queries typed or passed
// in the address, each result type, two boxes on one page, the word list,
// a blocked results window and a site without its index. Another object's
// script on the page keeps running throughout.
#include "common/PhpSiteServer.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "tests/html/GeneratorTestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebSearch.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "objects/script/WebHtml.h"

#include "common/UserThemes.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

namespace
{
using testutil::CUserThemes;

// Gathers pages and objects in one document and writes them under a temporary folder. Everything a
// test wants on the site must be added before Generate runs, because the pages and the index are
// written from the document as it stands then.
struct SSearchSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;

    CBriselPageItem* AddPage(const wxString& name, const wxString& title, const wxString& keywords)
    {
        // The last argument is one more than the number of root items so far, so the first page
        // gets 1 and the second gets 2. Nodes added by hand elsewhere need numbers clear of this
        // run.
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, static_cast<int>(doc.m_arrPageItems.size()) + 1);
        CBriselPage& page = item->m_Page;
        page.m_nDocType = 3;
        page.m_strTitle = title;
        page.m_strKeywords = keywords;
        // The titles and keywords hold Cyrillic text as well as Latin, so the page must declare a
        // charset that can carry both.
        page.m_strCharset = "UTF-8";
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_sizePage = wxSize(970, 600);
        return item;
    }

    template <class T>
    T* Add(CBriselPageItem* item, T* object, const wxString& name)
    {
        doc.Add(item, object);
        // Set after the object has joined the document, so the name the test gives is the one that
        // stands. The browser steps find fields by it, as in #SiteSearch2.
        object->m_strID = name;
        return object;
    }

    CWebSearch* Box(CBriselPageItem* item, const wxString& name, int type, int top)
    {
        // Only the top varies. Boxes are 24 high, so one at 20 ends at 44 and leaves room for the
        // next at 60.
        CWebSearch* box = Add(item, new CWebSearch(wxRect(20, top, 220, 24)), name);
        box->m_resultType = type;
        box->m_title = "Search results";
        return box;
    }

    wxString Folder() const { return dir.File("site"); }

    void Generate()
    {
        // The index file name is set here and repeated in IndexFile, so the two must change
        // together.
        doc.m_strSearchIndexFile = "searchindex.js";
        doc.m_nSearchIndexSource = 0;
        for (CBriselPageItem* item : doc.m_arrPageItems)
            doc.GeneratePage(nullptr, item, true, 0, Folder(), false);
        wxString folder = Folder();
        doc.GenerateSearchIndex(folder);
    }

    wxString IndexFile() const
    {
        // The publish subfolder for scripts may be empty, and then no second slash is added. With
        // a subfolder "js" the path would be the site folder, then js/searchindex.js; with none
        // the index lies directly in the site folder.
        const wxString sub = CBriselApp::GetPublishSubFolder("x.js");
        return Folder() + "/" + (sub.empty() ? wxString() : sub + "/") + "searchindex.js";
    }
};

std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    // The tool prints a kind, a tab and a value on each line. For "EVAL" the line "EVAL<tab>true"
    // passes and Mid(5) leaves "true". Matching the tab too keeps "CONSOLE" from also picking up
    // "CONSOLEERROR" lines.
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Runs the steps on page; the EVAL values, the dialogs and requests, and
// no script error.
struct SRun
{
    // Values in the order of the steps that gave them. Both eval: and popup: steps add one, while
    // fill, press, wait and shot add none, so inserting a step shifts the numbers the tests use.
    std::vector<wxString> evals;
    std::vector<wxString> dialogs;
    wxString all;
};

SRun Drive(const wxString& folder, const wxString& page, const std::vector<wxString>& steps,
           bool missingFile = false)
{
    // The tool takes the site folder first, then the page with any query string, then the steps in
    // order.
    std::vector<wxString> args{folder, page};
    args.insert(args.end(), steps.begin(), steps.end());
    wxArrayString lines;
    wxString error;
    SRun run;
    const bool ran = sitecheck::RunTool("drive-search.js", args, lines, error);
    run.all = Joined(lines) + error;
    // The checks in here are EXPECT, since an ASSERT cannot be used in a function that returns a
    // value. A failed run therefore still returns, and callers assert the number of values before
    // they index into them.
    EXPECT_TRUE(ran) << run.all.utf8_string();
    // A page error fails the run whatever the caller passed. Console lines are stricter than they
    // look: without missingFile a single one fails the run, and with it only lines that mention
    // 404 are let through.
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << run.all.utf8_string();
    // The browser's own report of a file the page links that is missing.
    for (const wxString& line : Lines(lines, "CONSOLE"))
        EXPECT_TRUE(missingFile && line.Contains("404")) << run.all.utf8_string();
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << run.all.utf8_string();
    run.evals = Lines(lines, "EVAL");
    run.dialogs = Lines(lines, "DIALOG");
    return run;
}

// innerText gives the text as displayed, so a title shown as text keeps its angle brackets here,
// while one parsed as markup would lose them. The values come back in quotes when they are
// strings, which is why the expected texts below carry quotes.
const char* const kHits = "eval:document.getElementById('hits').innerText";
} // namespace

TEST(SearchBoxSite, EveryResultTypeFindsLiterallyAndShowsHostileTextAsText)
{
    // The folder is made with its parents, so the screenshots have a place to go on a first run.
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/news-search";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    CUserThemes themes;
    SSearchSite site;
    CBriselPageItem* index = site.AddPage("index", "Home", "welcome start");
    // The words are chosen so that counts are known: "pear" is on this page and on notes, giving
    // two results, while "orchard" and "apple" are only here, giving one.
    site.AddPage("fruit", "Apples and pears", "apple pear orchard");
    site.AddPage("moscow", "Moscow",
                 wxString::FromUTF8("\xd0\xbc\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0 capital"));
    // Replaces the Latin title given just above. It works on the page added last, so it has to
    // stay before the next AddPage. The file name remains moscow.
    site.doc.m_arrPageItems.back()->m_Page.m_strTitle = wxString::FromUTF8("\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0");
    // Holds characters that mean something in a regular expression or a query string: plus signs,
    // brackets and a percent sign. A query such as "(" finds this page only if it is taken as a
    // plain character.
    site.AddPage("notes", "C++ notes (100%) <b>bold</b>", "c++ 100% (brackets) pear");
    // If this title were ever written into a page as markup, the image would fail to load and its
    // handler would set window.hacked. The tests look for that variable in the page and in the
    // results window.
    site.AddPage("markup", "Markup <img src=x onerror=window.hacked=1> sample", "tags");
    CBriselPageItem* other = site.AddPage("other", "Other", "elsewhere");
    CBriselPageItem* results = site.AddPage("results", "Results", "listing");

    // The home page: a new-window box with highlighting and descriptions,
    // an object box with the word list, and another object's script.
    CWebSearch* window = site.Box(index, "SiteSearch1", CWebSearch::NewWindow, 20);
    window->m_termsColor = wxColour(255, 0, 0);
    window->m_displayDescription = true;
    CWebSearch* object = site.Box(index, "SiteSearch2", CWebSearch::OtherObject, 60);
    // Must equal the id of the div in Html1 below, which is where this box puts its results.
    object->m_resultId = "hits";
    object->m_termsHighlightColor = wxColour(255, 255, 0);
    object->m_enableAutoComplete = true;
    // The angle brackets check that the label is also shown as text and not parsed as a tag.
    object->m_noResultsLabel = "Nothing <found>";
    CWebHtml* hits = site.Add(index, new CWebHtml(wxRect(300, 20, 500, 400)), "Html1");
    hits->m_strHtml = "<div id=\"hits\"></div>";
    // A box inside a form area: the form holds its field.
    CWebForm* form = site.Add(index, new CWebForm(wxRect(10, 540, 260, 50)), "Form1");
    // The form has an address of its own, so a press of Enter that submitted it would leave
    // index.html. The pathname read at the end of the run would show that.
    form->m_strAction = "sent.html";
    CWebSearch* inForm = site.Box(index, "SiteSearch3", CWebSearch::OtherObject, 550);
    inForm->m_resultId = "hits";
    // The link is made on both sides: the box names the form as its container and the form lists
    // the box. Both use object numbers, so the two objects are added to the document first. The
    // box also lies within the form's area, from 550 to 574 inside 540 to 590.
    inForm->m_nContainerID = form->m_nObjectID;
    form->AddObject(inForm->m_nObjectID);
    // This is the other object whose script must survive the searches. It has nothing to do with
    // the search box's own word list.
    CWebjQueryAutoComplete* completion = site.Add(index, new CWebjQueryAutoComplete(wxRect(20, 500, 200, 24)), "AutoComplete1");
    completion->m_items.Add("one");

    // Another page hands the words to the results page, which shows them in
    // an inline frame.
    CWebSearch* hand = site.Box(other, "SiteSearch1", CWebSearch::OtherPage, 20);
    hand->m_resultPage = "results.html";
    CWebSearch* frame = site.Box(results, "SiteSearch1", CWebSearch::InlineFrame, 20);
    // Must equal the name of the iframe in Html1 on the same page. The frame starts on
    // about:blank, whose body is empty, so any text in it comes from a search.
    frame->m_resultFrame = "frame1";
    CWebHtml* inlineFrame = site.Add(results, new CWebHtml(wxRect(300, 20, 500, 400)), "Html1");
    inlineFrame->m_strHtml = "<iframe name=\"frame1\" title=\"Results\" src=\"about:blank\"></iframe>";

    site.Generate();
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
    // An assertion and not an expectation, as nearly every search below needs the index. The last
    // block deletes this same file.
    ASSERT_TRUE(wxFileExists(site.IndexFile())) << "written without the index setting";

    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(site.Folder(), {"index.html", "other.html", "results.html"});
    // A validator that could not run is told apart from pages that are not valid, and stops the
    // test with its own error text.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // jQuery UI puts this class on the field when its widget starts, so true means the other
    // object's script ran. It is asked at the start of the first run and again after the searches
    // and the blocked window.
    const wxString ready = "eval:$('#AutoComplete1').hasClass('ui-autocomplete-input')";
    {
        SCOPED_TRACE("typed into the boxes of the home page");
        const SRun run = Drive(site.Folder(), "index.html",
                               {ready,
                                // The object box: found words highlighted, in index order.
                                "fill:#SiteSearch2=PEAR", "press:Enter", kHits,
                                "eval:$('#hits .highlight').map(function(){return $(this).text();}).get().join()",
                                "eval:$('#hits a').map(function(){return $(this).attr('href');}).get().join()",
                                // Both words must be found.
                                "fill:#SiteSearch2=pear orchard", "press:Enter", "eval:$('#hits a').length",
                                "fill:#SiteSearch2=apple zebra", "press:Enter", kHits,
                                // Hostile queries are literal words, shown as text.
                                "fill:#SiteSearch2=c++", "press:Enter", "eval:$('#hits a').text()",
                                "fill:#SiteSearch2=(", "press:Enter", "eval:$('#hits a').text()",
                                "fill:#SiteSearch2=100%", "press:Enter", "eval:$('#hits a').text()",
                                "fill:#SiteSearch2=<img src=x onerror=window.hacked=1>", "press:Enter",
                                "wait:100", "eval:[$('#hits img').length, typeof window.hacked].join()", kHits,
                                // Cyrillic, either case.
                                wxString::FromUTF8("fill:#SiteSearch2=\xd0\x9c\xd0\x9e\xd0\xa1\xd0\x9a\xd0\x92\xd0\x90"),
                                "press:Enter", "eval:$('#hits a').text()",
                                "shot:" + artifacts + "/search-object.png",
                                // The word list under the object box.
                                "type:#SiteSearch2=or", "wait:100",
                                "eval:$('#SiteSearch2_form .autocomplete li').map(function(){return $(this).text();}).get().join()",
                                "press:ArrowDown", "press:Enter", "eval:$('#SiteSearch2').val()",
                                // The first box searches its own field, in a new window.
                                "fill:#SiteSearch1=apple", "press:Enter", "wait:400",
                                "popup:document.title", "popup:document.body.innerText",
                                "popup:document.querySelectorAll('.highlight').length", kHits,
                                // A blocked window says so.
                                "eval:window.open = function() { return null; }, 1", "fill:#SiteSearch1=apple",
                                "press:Enter", "wait:200", ready,
                                // Enter in the box inside a form searches and sends nothing.
                                "fill:#SiteSearch3=orchard", "press:Enter", "wait:300", "eval:location.pathname",
                                kHits});
        // The steps above hold 22 eval and popup steps, numbered from 0. Number 18 is the one that
        // replaces window.open; its trailing ", 1" only gives the step a plain value, and it is
        // not compared.
        ASSERT_EQ(run.evals.size(), 22u) << run.all.utf8_string();
        // Still the home page, so Enter in the box inside the form did not send the form to
        // sent.html.
        EXPECT_EQ(run.evals[20], "\"/index.html\"");
        EXPECT_NE(run.evals[21].Find("1 result(s) found for search term: orchard"), wxNOT_FOUND) << run.evals[21];
        EXPECT_EQ(run.evals[0], "true");
        EXPECT_NE(run.evals[1].Find("2 result(s) found for search term: PEAR"), wxNOT_FOUND) << run.evals[1];
        // Compares positions in the text: the page added first must be listed first.
        EXPECT_LT(run.evals[1].Find("Apples and pears"), run.evals[1].Find("C++ notes (100%) <b>bold</b>")) << run.evals[1];
        // The query was typed as PEAR, but the highlighted text keeps the small letters of the
        // indexed words.
        EXPECT_EQ(run.evals[2], "\"pear,pear\"");
        EXPECT_EQ(run.evals[3], "\"fruit.html,notes.html\"");
        EXPECT_EQ(run.evals[4], "1");
        // "apple" is on the fruit page but "zebra" is on none, so a match of one word out of two
        // counts as no result.
        EXPECT_EQ(run.evals[5], "\"Nothing <found>\"");
        EXPECT_EQ(run.evals[6], "\"C++ notes (100%) <b>bold</b>\"");
        EXPECT_EQ(run.evals[7], "\"C++ notes (100%) <b>bold</b>\"");
        EXPECT_EQ(run.evals[8], "\"C++ notes (100%) <b>bold</b>\"");
        // No image element was made and the handler never set its variable. The wait of 100 before
        // this step gives a failed image load time to fire.
        EXPECT_EQ(run.evals[9], "\"0,undefined\"");
        EXPECT_NE(run.evals[10].Find("1 result(s) found for search term: <img src=x onerror=window.hacked=1>"),
                  wxNOT_FOUND)
            << run.evals[10];
        EXPECT_NE(run.evals[10].Find("Markup <img src=x onerror=window.hacked=1> sample"), wxNOT_FOUND);
        // The query was in capitals, the keyword is in small letters and the title shown has only
        // its first letter large, so case is ignored outside Latin too.
        EXPECT_EQ(run.evals[11], wxString::FromUTF8("\"\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0\""));
        // Typing "or" offers just this word, and the arrow and Enter then put it into the field,
        // which the next value shows.
        EXPECT_EQ(run.evals[12], "\"orchard\"");
        EXPECT_EQ(run.evals[13], "\"orchard\"");
        EXPECT_EQ(run.evals[14], "\"Search results\"");
        EXPECT_NE(run.evals[15].Find("Apples and pears"), wxNOT_FOUND) << run.evals[15];
        EXPECT_NE(run.evals[15].Find("Description:"), wxNOT_FOUND) << run.evals[15];
        EXPECT_EQ(run.evals[16], "1");
        // The last search in the object box was the Cyrillic one. Its result is still there, so
        // Enter on a word in the list only filled the field, and the search from the first box
        // wrote to its own window.
        EXPECT_NE(run.evals[17].Find(wxString::FromUTF8("\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0")), wxNOT_FOUND)
            << "the object box's results stay";
        EXPECT_EQ(run.evals[19], "true");
        // One dialog in the whole run, the one for the blocked window, so none of the earlier
        // hostile queries raised an alert either.
        ASSERT_EQ(run.dialogs.size(), 1u) << run.all.utf8_string();
        EXPECT_NE(run.dialogs[0].Find("blocked"), wxNOT_FOUND);
    }
    {
        SCOPED_TRACE("passed in the address");
        struct
        {
            // How the address is decoded: %2B becomes a plus while a bare plus becomes a space,
            // and "100%" is kept although its percent sign starts no valid code. The cut-off
            // %E0%A4%A ends in no results and not in a script error. The entry with %253C must be
            // decoded once, to %3C, which matches nothing; decoded twice it would become the image
            // tag and find the markup page.
            const char* query;
            const char* shown; // in the results window
        } cases[] = {{"?q=100%", "1 result(s) found for search term: 100%"},
                     {"?q=c%2B%2B&lang=en", "for search term: c++"},
                     {"?q=pear+orchard", "1 result(s) found for search term: pear orchard"},
                     {"?q=%E0%A4%A", "No results"},
                     {"?q=%253Cimg%2520src%253Dx%2520onerror%253Dwindow.hacked%253D1%253E", "No results"},
                     {"?q=%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E",
                      "1 result(s) found for search term: <img src=x onerror=window.hacked=1>"}};
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.query);
            // Each query gets a run of its own, and nothing is typed: loading the page with q in
            // its address is enough to open the results window, which the popup steps then read.
            const SRun run = Drive(site.Folder(), wxString("index.html") + c.query,
                                   {"wait:400", "popup:document.body.innerText", "popup:document.images.length",
                                    "popup:typeof window.hacked", "eval:typeof window.hacked", ready});
            ASSERT_EQ(run.evals.size(), 5u) << run.all.utf8_string();
            EXPECT_NE(run.evals[0].Find(c.shown), wxNOT_FOUND) << run.evals[0];
            EXPECT_EQ(run.evals[1], "0");
            EXPECT_EQ(run.evals[2], "\"undefined\"");
            EXPECT_EQ(run.evals[3], "\"undefined\"");
            EXPECT_EQ(run.evals[4], "true");
        }
    }
    {
        SCOPED_TRACE("handed to the results page and shown in its inline frame");
        // The query holds characters that would break an address if passed raw: an ampersand would
        // end the value and a plus would turn into a space. The until step waits for text in the
        // frame, because its first blank document also counts as completely loaded.
        const SRun run = Drive(site.Folder(), "other.html",
                               {"fill:#SiteSearch1=c++ & =?", "press:Enter",
                                "until:location.pathname.endsWith('/results.html') && frames['frame1'] && "
                                "frames['frame1'].document.readyState === 'complete' && "
                                "frames['frame1'].document.body.innerText.trim() !== ''",
                                "eval:location.pathname",
                                "eval:$('#SiteSearch1').val()",
                                "eval:frames['frame1'].document.body.innerText",
                                "shot:" + artifacts + "/search-frame.png"});
        ASSERT_EQ(run.evals.size(), 3u) << run.all.utf8_string();
        EXPECT_EQ(run.evals[0], "\"/results.html\"");
        EXPECT_EQ(run.evals[1], "\"c++ & =?\"") << "the words arrive whole";
        // The words were searched for on arrival, and no page holds them all, so the frame shows
        // the message for an empty result.
        EXPECT_NE(run.evals[2].Find("No results"), wxNOT_FOUND) << run.evals[2];
    }
    {
        SCOPED_TRACE("a site without its index");
        // Has to come last, since the earlier blocks search with this file.
        ASSERT_TRUE(wxRemoveFile(site.IndexFile()));
        // The final true lets the browser's 404 report for the missing index through. Script
        // errors still fail the run, so the box must cope with having no index at all.
        const SRun run = Drive(site.Folder(), "index.html",
                               {"fill:#SiteSearch2=apple", "press:Enter", kHits, "type:#SiteSearch2=ap", "wait:100",
                                "eval:$('#SiteSearch2_form .autocomplete li').length", ready},
                               true);
        ASSERT_EQ(run.evals.size(), 3u) << run.all.utf8_string();
        EXPECT_EQ(run.evals[0], "\"Nothing <found>\"");
        EXPECT_EQ(run.evals[1], "0");
        EXPECT_EQ(run.evals[2], "true");
    }
}

// Results shown on a page in a folder lead where they lead from the root:
// a box at the site root and boxes two folders down, served by php -S, list
// the pages that hold a word, and every result link answers.
TEST(SearchBoxSite, ResultLinksLeadToTheirPagesFromEveryFolder)
{
    CUserThemes themes;
    SSearchSite site;
    CBriselPageItem* index = site.AddPage("index", "Home", "zebra home");
    site.AddPage("alpha", "Alpha", "zebra first");
    // The two folders and the pages in them use numbers from 10 up, away from the 1 and 2 that
    // AddPage gave the root pages. The nodes made with true serve as parents, which puts finder at
    // info/deep/finder.html.
    CBriselPageItem* info = gentest::AddNode(site.doc, nullptr, "info", 10, true);
    CBriselPageItem* deep = gentest::AddNode(site.doc, info, "deep", 11, true);
    auto addDeep = [&site, deep](const wxString& name, const wxString& title, int id) {
        CBriselPageItem* item = gentest::AddNode(site.doc, deep, name, id);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = title;
        // Every page of this site, at the root or in the folder, carries "zebra", so one search
        // must list all four.
        item->m_Page.m_strKeywords = "zebra " + name;
        item->m_Page.m_strCharset = "UTF-8";
        return item;
    };
    CBriselPageItem* finder = addDeep("finder", "Finder", 12);
    addDeep("gamma", "Gamma", 13);
    const struct
    {
        CBriselPageItem* page;
        const char* file;
        int type;
    } boxes[] = {
        {index, "index.html", CWebSearch::OtherObject},
        {finder, "info/deep/finder.html", CWebSearch::OtherObject},
        {finder, "info/deep/finder.html", CWebSearch::InlineFrame},
    };
    for (CBriselPageItem* page : {index, finder})
    {
        CWebSearch* object = site.Box(page, "SiteSearch1", CWebSearch::OtherObject, 20);
        object->m_resultId = "hits";
        CWebHtml* hits = site.Add(page, new CWebHtml(wxRect(300, 20, 400, 300)), "Html1");
        hits->m_strHtml = "<div id=\"hits\"></div>";
    }
    // A second box on the finder page, with its own frame, so both ways of showing results are
    // tried from two folders down.
    CWebSearch* framed = site.Box(finder, "SiteSearch2", CWebSearch::InlineFrame, 60);
    framed->m_resultFrame = "frame1";
    CWebHtml* frame = site.Add(finder, new CWebHtml(wxRect(300, 340, 400, 300)), "Html2");
    frame->m_strHtml = "<iframe name=\"frame1\" title=\"Results\" src=\"about:blank\"></iframe>";
    site.Generate();
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
    ASSERT_TRUE(wxFileExists(site.Folder() + "/info/deep/finder.html"));

    // Pages are served over HTTP here so that each link can be fetched and its status read.
    CPhpSiteServer server(site.Folder());
    ASSERT_TRUE(server.IsOk());
    for (const auto& box : boxes)
    {
        SCOPED_TRACE(wxString::Format("%s, type %d", box.file, box.type));
        // The inline-frame box is the second one on its page, so the type alone decides which
        // field to fill and where to look for links.
        const wxString field = box.type == CWebSearch::InlineFrame ? "SiteSearch2" : "SiteSearch1";
        const wxString links = box.type == CWebSearch::InlineFrame
                                   ? "(window.frames['frame1'] ? window.frames['frame1'].document.querySelectorAll('a') : [])"
                                   : "document.querySelectorAll('#hits a')";
        // Searches as a visitor does (the field, then its form's submit), waits
        // for the results, then asks the server for every link they hold.
        const wxString search =
            "(async function() {"
            " var field = document.getElementById('" + field + "');"
            " field.focus(); field.value = 'zebra';"
            " document.getElementById('" + field + "_form').requestSubmit();"
            " var found = [];"
            " for (var i = 0; i < 100 && found.length == 0; ++i) {"
            "  found = [].map.call(" + links + ", function(a) { return a.href; });"
            "  if (found.length == 0) await new Promise(function(r) { setTimeout(r, 50); }); }"
            " var answers = [];"
            " for (var k = 0; k < found.length; ++k) {"
            "  var answer = await fetch(found[k]);"
            "  answers.push(new URL(found[k]).pathname + ' ' + answer.status); }"
            " return answers.sort().join(', '); })()";
        wxArrayString lines;
        wxString error;
        // The script looks for links up to 100 times, 50 ms apart, so about five seconds at most.
        // It reads a.href, which the browser has already resolved against the page holding the
        // link, and sorts the answers so that result order does not matter.
        ASSERT_TRUE(sitecheck::RunTool("drive-news.js",
                                       {server.Url(box.file), "typeof searchPage == 'function'", search}, lines,
                                       error))
            << error;
        const wxString all = Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << all;
        EXPECT_TRUE(Lines(lines, "CONSOLEERROR").empty()) << all;
        const std::vector<wxString> values = Lines(lines, "VALUE");
        ASSERT_EQ(values.size(), 1u) << all;
        // The same four addresses are expected from each box. A link written as plain alpha.html
        // would resolve to /info/deep/alpha.html when followed from the finder page, and would not
        // match.
        EXPECT_EQ(values[0], "\"/alpha.html 200, /index.html 200, /info/deep/finder.html 200, "
                             "/info/deep/gamma.html 200\"")
            << all;
    }
}
