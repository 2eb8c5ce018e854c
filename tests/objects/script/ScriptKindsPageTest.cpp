// One page published through the page generator with snippets at every
// place, anchors the page's links jump to, and timers: the markup checker
// accepts it, Chromium logs no error and finds each snippet's element and
// each anchor's target, and the published text is the same under a German
// locale.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "objects/script/WebBookmark.h"
#include "objects/script/WebHtml.h"
#include "objects/script/WebTimer.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <clocale>
#include <string>

namespace
{
std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (file.IsOpened())
    {
        bytes.resize(static_cast<size_t>(file.Length()));
        file.Read(bytes.data(), bytes.size());
    }
    return bytes;
}

void Publish(const wxString& site)
{
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "index", 1);
    item->m_Page.m_sizePage = wxSize(970, 3000);
    const struct
    {
        int type;
        const char* code;
        const char* description;
    } snippets[] = {
        {CWebHtml::TypeNoDiv, "<p id=\"bare\" style=\"position:absolute;left:10px;top:10px\">"
                              "<a href=\"#anchor1\">down</a> <a href=\"#anchor2\">further</a></p>", "links"},
        {CWebHtml::TypeDiv, "<p id=\"boxed\">in a box</p>", "a -- box"},
        {CWebHtml::TypeStartOfPage, "<!-- start -->", ""},
        {CWebHtml::TypeHead, "<meta name=\"snippet\" content=\"head\">", ""},
        {CWebHtml::TypeInsideBody, "data-one=\"1\"", ""},
        {CWebHtml::TypeInsideBody, "data-two=\"2\"", ""},
        {CWebHtml::TypeAfterBody, "<p id=\"after\">after the body tag</p>", ""},
        {CWebHtml::TypeBeforeBodyEnd, "<p id=\"before\">before the body's end</p>", ""},
        {CWebHtml::TypeEndOfPage, "<!-- end -->", ""},
    };
    int y = 60;
    for (const auto& s : snippets)
    {
        CWebHtml* snippet = new CWebHtml(wxRect(10, y, 300, 40));
        y += 50;
        doc.Add(item, snippet);
        snippet->m_nType = s.type;
        snippet->m_strHtml = s.code;
        snippet->m_strDescription = s.description;
        snippet->m_nOpacity = 50;
    }
    for (const char* name : {"anchor1", "anchor2"})
    {
        CWebBookmark* anchor = new CWebBookmark(wxRect(10, y += 900, 16, 16));
        doc.Add(item, anchor);
        anchor->m_strName = name;
    }
    CWebTimer* timer = new CWebTimer(wxRect(400, 10, 32, 32));
    doc.Add(item, timer);
    doc.GeneratePage(nullptr, item, false, 0, site, false);
}
} // namespace

TEST(ScriptKindsPage, SnippetsAtEveryPlaceAnchorsAndATimerMakeOneValidPage)
{
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    Publish(site);
    const std::string page = ReadFile(site + "/index.html");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.rfind("<!-- start -->", 0), 0u) << page.substr(0, 80);
    EXPECT_NE(page.find("<meta name=\"snippet\" content=\"head\">\r\n</head>"), std::string::npos);
    EXPECT_NE(page.find(" data-one=\"1\" data-two=\"2\">"), std::string::npos);
    EXPECT_NE(page.find("</html><!-- end -->"), std::string::npos) << page.substr(page.size() - 60);
    EXPECT_NE(page.find("<!-- a - - box -->"), std::string::npos);
    EXPECT_NE(page.find("opacity:0.50;"), std::string::npos);

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck browser =
        sitecheck::CheckInBrowser(site, {{"index.html", {"bare", "boxed", "after", "before", "anchor1", "anchor2"}}});
    ASSERT_TRUE(browser.m_bRan) << browser.m_strError.utf8_string();
    ASSERT_EQ(browser.m_arrPages.size(), 1u);
    const sitecheck::CPageReport& report = browser.m_arrPages.front();
    for (const char* id : {"bare", "boxed", "after", "before", "anchor1", "anchor2"})
        EXPECT_TRUE(report.HasBox(id)) << id;
    for (const wxString& error : report.m_arrConsoleErrors)
        if (!error.StartsWith("Failed to load resource"))
            ADD_FAILURE() << error.utf8_string();

    // The same bytes under a locale that writes decimal commas.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
    {
        const wxString german = dir.File("german");
        ASSERT_TRUE(wxFileName::Mkdir(german, 0755, wxPATH_MKDIR_FULL));
        Publish(german);
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_TRUE(ReadFile(german + "/index.html") == page);
    }
    else
        std::setlocale(LC_ALL, saved.c_str());
}

// Every anchor the link dialogs offer takes the browser to it on an HTML5
// page: also one whose name holds blanks, and so cannot be the page's id,
// and one whose name an earlier anchor already has (the first of the name,
// as a named target always did). The page passes the markup checker.
TEST(ScriptKindsPage, EveryAnchorOfAnHtml5PageIsALinkTarget)
{
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    const struct
    {
        const char* name;
        int top;      // where the anchor lies on the page
        int scrolled; // where a link to it takes the browser
    } anchors[] = {
        {"plain", 1000, 1000},
        {"two words", 2000, 2000},
        {"three  blank words", 2500, 2500},
        {"plain", 4000, 1000},
    };
    {
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "index", 1);
        item->m_Page.m_sizePage = wxSize(970, 5000);
        item->m_Page.m_nDocType = 3;
        for (const auto& a : anchors)
        {
            CWebBookmark* anchor = new CWebBookmark(wxRect(10, a.top, 16, 16));
            doc.Add(item, anchor);
            anchor->m_strName = a.name;
        }
        doc.GeneratePage(nullptr, item, false, 0, site, false);
    }
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // Each link followed from the page's top, as the address bar's
    // "index.html#two%20words" does; the place read once the browser has
    // drawn the page scrolled.
    std::vector<wxString> names;
    for (const auto& a : anchors)
        names.push_back(wxString::FromUTF8(a.name));
    std::vector<wxString> places;
    wxString error;
    ASSERT_TRUE(sitecheck::ScrollPlacesOfAnchors(site, "index.html", names, places, error)) << error.utf8_string();
    ASSERT_EQ(places.size(), WXSIZEOF(anchors));
    for (size_t i = 0; i < WXSIZEOF(anchors); ++i)
        EXPECT_EQ(places[i], wxString::Format("%d", anchors[i].scrolled)) << anchors[i].name;
}
