// Addresses in published sites: typed links with blanks, letters beyond
// ASCII or escapes of their own, links between pages whose names hold the
// characters that mean something in a URL, and the site search index of
// pages written in many scripts. Each is judged by its consumer: the Nu
// Html Checker, headless Chromium following the links from a local server,
// and node running the search as the site search box does.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"
#include "html/PublishHandOff.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace sitecheck;

namespace
{
// Test strings are spelled as UTF-8 bytes, so they do not depend on the encoding of this source. A
// literal is split after an escape where the next letter is a hex digit: "\x9F" "e" has to be two
// pieces, because \x9Fe would be read as one escape.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// A file that cannot be opened yields an empty text. The failure then shows in the caller, whose
// Contains checks find nothing.
wxString ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

void WriteAll(const wxString& path, const wxString& text)
{
    // Opening with "wb" replaces an earlier file of that name. The ASSERT leaves only this
    // function, so a caller carries on after a failed write and fails at its next step.
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path;
    file.Write(text, wxConvUTF8);
}

// A small picture for the linked images.
wxString WritePicture(const testutil::CTempDir& dir)
{
    const wxString path = dir.File("dot.png");
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 0x33, 0x66, 0x99);
    // Saving needs the PNG handler of wxImage to be registered already. It is EXPECT rather than
    // ASSERT because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// An image on item's page that links to link.
CWebImage* AddLinkedImage(CBriselDoc& doc, CBriselPageItem* item, const wxString& picture, const wxString& link,
                          int index)
{
    // Pictures are 30 wide and stand 40 apart, so they do not overlap: index 0 starts at x = 20,
    // index 1 at 60, index 7 at 300. The index also makes the ID, so it must not repeat on one
    // page.
    CWebImage* image = new CWebImage(wxRect(20 + 40 * index, 20, 30, 30));
    doc.Add(item, image);
    image->m_strID = wxString::Format("Link%d", index);
    image->m_strFileName = picture;
    image->m_strAlternateText = wxString::Format("link %d", index);
    image->m_strLinkURL = link;
    return image;
}

// A text on item's page whose second run links to link.
CWebText* AddLinkedText(CBriselDoc& doc, CBriselPageItem* item, const wxString& link, const wxString& id)
{
    using namespace richtexttest;
    CWebText* text = new CWebText(wxRect(20, 100, 300, 40));
    doc.Add(item, text);
    text->m_strID = id;
    // Only the run "this" carries the link. The runs around it have the plain font, so the text
    // adds exactly one link to its page.
    CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Read ", Font()}, {"this", Font() + Link(CRichTextLink(link, "", ""))}, {".", Font()}});
    return text;
}

// Publishes doc; the published site lands in out.
void Publish(CBriselDoc& doc, const testutil::CTempDir& out)
{
    siteops::CFakeHandOff handOff;
    // The site is copied inside the callback, while the handed over folder is there. The lambda
    // holds out by reference, which is fine because handOff ends with this function.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, out.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
}

// One followed link: the href as written, the HTTP status of the page
// reached ("none" without one) and its path.
struct SFollowed
{
    // Kept as written in the page, not resolved, so that a test can check the spelling of the
    // address apart from where it leads.
    wxString m_strHref;
    wxString m_strStatus;
    wxString m_strReached;
};

// Serves folder on 127.0.0.1 and clicks every link of page in Chromium.
std::vector<SFollowed> FollowLinks(const wxString& folder, const wxString& page, wxString& error)
{
    wxString output;
    // The script reports each link as one line of four fields separated by tabs: LINK, href,
    // status, path reached. Lines of another shape are passed over, so callers compare the number
    // of links with what they expect.
    const int code = siteops::RunProgram(
        {"node", wxString(BRISEL_TEST_TOOLS_DIR) + "/follow-links.js", folder, page}, output);
    std::vector<SFollowed> links;
    for (const wxString& line : wxStringTokenize(output, "\n", wxTOKEN_STRTOK))
    {
        // The '\0' turns off wxSplit's escape character. With the default, a backslash in front of
        // a tab would join two fields.
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.GetCount() == 4 && fields[0] == "LINK")
            links.push_back({fields[1], fields[2], fields[3]});
    }
    // The error is only written on failure, so the caller has to pass in an empty string to tell
    // the two outcomes apart.
    if (code != 0)
        error = output;
    return links;
}

// The site search as the site search box runs it in the visitor's browser:
// the index script creates the database; the typed words, split at blanks,
// are case-insensitive patterns that must all be found in a page's title,
// description and words. Answers the addresses found for each query, one
// line per query, addresses separated by blanks.
wxString RunSiteSearch(const wxString& index, const std::vector<wxString>& queries, const testutil::CTempDir& dir)
{
    wxString list;
    for (const wxString& query : queries)
    {
        list += list.empty() ? "" : ",";
        list += "\"";
        for (wxUniChar c : query)
            list += wxString::Format("\\u%04x", static_cast<unsigned>(c.GetValue()));
        list += "\"";
    }
    const wxString script = dir.File("search.js");
    // The assignment to globalThis is appended to the evaluated text because a class declared
    // inside eval would not be visible after it. The count of matches falls back to 0 at every
    // miss, so it equals the number of keywords only if all were found: with two keywords, hit
    // then miss gives 0, miss then hit gives 1. A pattern may match inside a longer word.
    WriteAll(script, "const fs = require('fs');\n"
                     "eval(fs.readFileSync(process.argv[2], 'utf8') + '\\nglobalThis.SearchDatabase = SearchDatabase;');\n"
                     "const searchDatabase = new SearchDatabase();\n"
                     "for (const query of [" + list + "]) {\n"
                     "  const keywords = unescape(query).split(\" \");\n"
                     "  const found = [];\n"
                     "  for (let i = 0; i < database_length; i++) {\n"
                     "    let matches = 0;\n"
                     "    const words = searchDatabase[i].title + \" \" + searchDatabase[i].description + \" \" +\n"
                     "                  searchDatabase[i].keywords;\n"
                     "    for (let j = 0; j < keywords.length; j++)\n"
                     "      matches = words.search(new RegExp(keywords[j], \"i\")) >= 0 ? matches + 1 : 0;\n"
                     "    if (matches == keywords.length) found.push(searchDatabase[i].url);\n"
                     "  }\n"
                     "  console.log(found.join(' '));\n"
                     "}\n");
    wxString output;
    // The index file is passed as an argument, which node gives to the script as process.argv[2],
    // after node itself and the script's path.
    EXPECT_EQ(siteops::RunProgram({"node", script, index}, output), 0) << output;
    return output;
}
} // namespace

TEST(PageAddresses, TypedLinksAreWrittenAsValidAddressesThatMeanTheSame)
{
    const struct
    {
        // Shown when a case fails, to tell which row it was.
        const char* name;
        const char* typed;   // UTF-8, as the user typed it
        // Bytes beyond ASCII are each escaped, so C3 9F becomes %C3%9F, and a blank becomes %20.
        // Escapes already there stay: %41 is not turned into a letter, and %20 does not become
        // %2520. A percent sign without two hex digits behind it becomes %25, a second # becomes
        // %23, and blanks around the address are dropped. The & appears as &amp; because this is
        // the text of an HTML attribute.
        const char* written; // the href attribute's value
    } cases[] = {
        {"raw", "https://example.org/stra\xC3\x9F" "e?q=gr\xC3\xBC\xC3\x9F" "e&r=a b",
         "https://example.org/stra%C3%9Fe?q=gr%C3%BC%C3%9Fe&amp;r=a%20b"},
        {"raw local file", "files/annual report 2024.pdf", "files/annual%20report%202024.pdf"},
        {"raw mail", "mailto:info@example.org?subject=Gr\xC3\xBC\xC3\x9F" "e an alle",
         "mailto:info@example.org?subject=Gr%C3%BC%C3%9Fe%20an%20alle"},
        {"raw reserved", "https://example.org/?q=a[1]|b#top#2", "https://example.org/?q=a%5B1%5D%7Cb#top%232"},
        {"encoded", "https://example.org/stra%C3%9Fe?q=a%20b", "https://example.org/stra%C3%9Fe?q=a%20b"},
        {"mixed", "https://example.org/a%20b c/\xC3\xA9t\xC3\xA9", "https://example.org/a%20b%20c/%C3%A9t%C3%A9"},
        {"mixed, lone percent", "https://example.org/100% sure/%41", "https://example.org/100%25%20sure/%41"},
        {"blanks around", "  https://example.org/x y  ", "https://example.org/x%20y"},
    };
    // The folder is declared before the guard that uses it. Locals are destroyed in reverse order,
    // so the folder object outlives the guard.
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir source;
    // The images are given only the path of this picture, so source has to stay alive until the
    // site is published.
    const wxString picture = WritePicture(source);

    CBriselDoc doc;
    CBriselPageItem* page = sitefixture::AddPage(doc, nullptr, "index", 1);
    int index = 0;
    for (const auto& c : cases)
        AddLinkedImage(doc, page, picture, U(c.typed), index++);
    AddLinkedText(doc, page, U(cases[0].typed), "Text");
    // The page's own background picture from elsewhere, also with a blank.
    page->m_Page.m_nBackgroundMode = 1;
    // The address ends up in an unquoted CSS url(), where a blank is not allowed, so here too it
    // must be written as %20.
    page->m_Page.m_strBackgroundImage = U("https://example.org/backs/gr\xC3\xBCne wiese.png");

    testutil::CTempDir out;
    Publish(doc, out);
    const wxString html = ReadAll(out.File("index.html"));
    for (const auto& c : cases)
        EXPECT_TRUE(html.Contains("href=\"" + U(c.written) + "\"")) << c.name << "\n" << html;
    // The text's link is written the same way as the picture's.
    const wxString first = "href=\"" + U(cases[0].written) + "\"";
    // The first and the last occurrence differ only if the address is there at least twice, once
    // for the picture and once for the text. With one occurrence, or none, the two positions are
    // equal and the check fails.
    EXPECT_NE(html.find(first), html.rfind(first)) << html;
    EXPECT_TRUE(html.Contains("url(https://example.org/backs/gr%C3%BCne%20wiese.png)")) << html;

    const CValidation validation = ValidateHtml(out.Path(), {"index.html"});
    // Asked before the verdict, so that a checker that could not run is reported with its own
    // error and not as invalid HTML.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));
}

TEST(PageAddresses, LinksToPagesWhoseNamesHoldUrlCharactersReachThosePages)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir source;
    const wxString picture = WritePicture(source);

    CBriselDoc doc;
    doc.m_bGenerateSiteMap = true;
    // The site map entries checked at the end start with this address.
    doc.m_strSiteURL = "https://www.example.com";
    doc.m_bGenerateSearchIndex = true;
    doc.m_nSearchIndexSource = 0;
    CBriselPageItem* home = sitefixture::AddPage(doc, nullptr, "index", 1);
    sitefixture::AddPage(doc, nullptr, "C#", 2);
    sitefixture::AddPage(doc, nullptr, "100%", 3);
    sitefixture::AddPage(doc, nullptr, "Q&A?", 4);
    sitefixture::AddPage(doc, nullptr, U("Stra\xC3\x9F" "e"), 5);
    // The folder takes a number of its own, 6, so the page inside it is 7.
    CBriselPageItem* folder = sitefixture::AddFolder(doc, nullptr, "my docs", 6);
    CBriselPageItem* greetings = sitefixture::AddPage(doc, folder, U("Gr\xC3\xBC\xC3\x9F" "e"), 7);
    CBriselPageItem* moved = sitefixture::AddPage(doc, nullptr, "moved", 8);
    // This page is not opened in the browser. Its redirect is checked in the written HTML further
    // down.
    moved->m_Page.m_bRedirect = true;
    moved->m_Page.m_strRedirectURL = "smartlink://page00004";
    moved->m_Page.m_nRedirectDelay = 0;

    // Where each link must lead: its written address and the file reached.
    const struct
    {
        // The page that carries the link. It is compared by pointer with the keys of the map of
        // pages below.
        CBriselPageItem* from;
        const char* link;
        // Relative to the page that carries the link, so a page in the folder climbs out with
        // "./../". Characters with a meaning in a URL must be escaped: with a plain "C#.html" the
        // browser would ask for "C" and take the rest as a fragment.
        const char* href;
        // Holds the plain file name, where href holds the escaped one.
        const char* reached; // UTF-8
    } links[] = {
        {home, "smartlink://page00002", "./C%23.html", "/C#.html"},
        {home, "smartlink://page00003", "./100%25.html", "/100%.html"},
        {home, "smartlink://page00004", "./Q%26A%3F.html", "/Q&A?.html"},
        {home, "smartlink://page00005", "./Stra%C3%9Fe.html", "/Stra\xC3\x9F" "e.html"},
        {home, "smartlink://page00007", "./my%20docs/Gr%C3%BC%C3%9Fe.html", "/my docs/Gr\xC3\xBC\xC3\x9F" "e.html"},
        {greetings, "smartlink://page00001", "./../index.html", "/index.html"},
        {greetings, "smartlink://page00004", "./../Q%26A%3F.html", "/Q&A?.html"},
    };
    std::map<CBriselPageItem*, int> count;
    for (const auto& link : links)
    {
        // A page not yet in the map starts at 0, so pictures are numbered from 0 on each page:
        // home gets 0 to 4, greetings 0 and 1.
        AddLinkedImage(doc, link.from, picture, link.link, count[link.from]);
        ++count[link.from];
    }
    // A link in a text, resolved when the text is written.
    AddLinkedText(doc, home, "smartlink://page00004", "Text");

    testutil::CTempDir out;
    Publish(doc, out);
    const wxString site = out.Path();
    // The map is ordered by pointer, so which page comes first may vary. Each page is checked on
    // its own, and the order does not matter.
    const std::map<CBriselPageItem*, wxString> pages = {{home, "index.html"},
                                                        {greetings, U("my docs/Gr\xC3\xBC\xC3\x9F" "e.html")}};

    for (const auto& page : pages)
    {
        SCOPED_TRACE(page.second.utf8_string());
        wxString error;
        const std::vector<SFollowed> followed = FollowLinks(site, page.second, error);
        // Stops here if the script failed, so that its output is shown instead of a wrong number
        // of links.
        ASSERT_TRUE(error.empty()) << error.utf8_string();
        std::vector<wxString> expected;
        for (const auto& link : links)
        {
            // The hrefs are collected in the order of the table, which is the order in which the
            // pictures were added. The text was added last, so its link follows them: home expects
            // six links, greetings two.
            if (link.from == page.first)
                expected.push_back(link.href);
        }
        if (page.first == home)
            expected.push_back("./Q%26A%3F.html");
        // This has to be an ASSERT, because the loop below uses positions in followed to index
        // expected.
        ASSERT_EQ(followed.size(), expected.size());
        for (size_t i = 0; i < followed.size(); ++i)
        {
            EXPECT_EQ(followed[i].m_strHref, expected[i]);
            EXPECT_EQ(followed[i].m_strStatus, "200") << followed[i].m_strHref << " reached " << followed[i].m_strReached;
        }
        for (const auto& link : links)
        {
            if (link.from != page.first)
                continue;
            const auto found = std::find_if(followed.begin(), followed.end(),
                                            [&](const SFollowed& f) { return f.m_strHref == link.href; });
            // Guards the use of found in the next check, which would otherwise read past the end.
            ASSERT_NE(found, followed.end()) << link.href;
            EXPECT_EQ(found->m_strReached, U(link.reached)) << link.href;
        }
    }

    const CValidation validation = ValidateHtml(site, {"index.html", U("my docs/Gr\xC3\xBC\xC3\x9F" "e.html")});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // The redirect, the site map and the search index name the pages alike.
    EXPECT_TRUE(ReadAll(wxFileName(site, "moved.html").GetFullPath()).Contains("; URL=./Q%26A%3F.html\""));
    // The site map holds full addresses and the search index holds them relative to the site's
    // root, without the "./" of the links. The escaped form suits both files, since
    // "Q%26A%3F.html" has no bare & that XML would need as an entity.
    const wxString map = ReadAll(wxFileName(site, "sitemap.xml").GetFullPath());
    const wxString index = ReadAll(gentest::Below(site, "js/searchindex.js"));
    for (const char* address : {"C%23.html", "100%25.html", "Q%26A%3F.html", "Stra%C3%9Fe.html",
                                "my%20docs/Gr%C3%BC%C3%9Fe.html"})
    {
        EXPECT_TRUE(map.Contains(wxString("<loc>https://www.example.com/") + address + "</loc>")) << address << map;
        EXPECT_TRUE(index.Contains(wxString("new SearchPage(\"") + address + "\"")) << address << index;
    }
}

TEST(PageAddresses, SearchIndexFindsWordsOfEveryScript)
{
    struct SPage
    {
        // Serves three purposes: name of the page and so of its file, language of the page, and
        // key into the word lists below.
        const char* name;
        const char* title; // UTF-8
        const char* text;  // UTF-8
    };
    // The first title holds an & and quotation marks, which HTML writes as &amp; and &quot;. Their
    // names are among the words that must not reach the index. Some texts are in capitals, while
    // the expected words are in lower case.
    const SPage written[] = {
        {"fr", "Home & \"garden\"", "Bienvenue au caf\xC3\xA9 de la gare.\n\xC3\x80 bient\xC3\xB4t !"},
        {"de", "Stra\xC3\x9F" "en", "Die Stra\xC3\x9F" "e am Flu\xC3\x9F, GR\xC3\x9C\xC3\x9F" "E aus K\xC3\xB6ln."},
        {"el", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
         "\xCE\x9A\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82 \xCE\xAE\xCF\x81\xCE\xB8\xCE\xB1\xCF\x84\xCE\xB5 \xCE\xA3\xCE\xA4\xCE\x9F\xCE\xA5\xCE\xA3 \xCE\xA6\xCE\x99\xCE\x9B\xCE\x9F\xCE\xA5\xCE\xA3"},
        {"ru", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         "\xD0\x94\xD0\xBE\xD0\xB1\xD1\x80\xD0\xBE \xD0\xBF\xD0\xBE\xD0\xB6\xD0\xB0\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C \xD0\xB2 \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD1\x83."},
        {"he", "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"},
        {"ar", "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A", "\xD9\x85\xD9\x8E\xD8\xB1\xD9\x92\xD8\xAD\xD9\x8E\xD8\xA8\xD9\x8B\xD8\xA7 \xD8\xA8\xD9\x83\xD9\x85\xD8\x8C \xD8\xA3\xD9\x87\xD9\x84\xD8\xA7\xD9\x8B"},
        {"zh", "\xE4\xB8\xAD\xE6\x96\x87", "\xE6\xAC\xA2\xE8\xBF\x8E\xE5\xAD\xA6\xE4\xB9\xA0\xE4\xB8\xAD\xE6\x96\x87\xE3\x80\x82\xE4\xB9\xA6 2024\xE5\xB9\xB4"},
    };
    // The words each page must be indexed with, and words that must not be
    // there (entity names, remains of references).
    const std::map<wxString, std::vector<const char*>> words = {
        {"fr", {"bienvenue", "caf\xC3\xA9", "gare", "bient\xC3\xB4t", "home", "garden"}},
        {"de", {"stra\xC3\x9F" "e", "flu\xC3\x9F", "gr\xC3\xBC\xC3\x9F" "e", "k\xC3\xB6ln"}},
        {"el", {"\xCE\xBA\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82", "\xCF\x83\xCF\x84\xCE\xBF\xCF\x85\xCF\x82",
                "\xCF\x86\xCE\xB9\xCE\xBB\xCE\xBF\xCF\x85\xCF\x82"}},
        {"ru", {"\xD0\xB4\xD0\xBE\xD0\xB1\xD1\x80\xD0\xBE", "\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD1\x83"}},
        {"he", {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D"}},
        {"ar", {"\xD9\x85\xD9\x8E\xD8\xB1\xD9\x92\xD8\xAD\xD9\x8E\xD8\xA8\xD9\x8B\xD8\xA7", "\xD8\xA8\xD9\x83\xD9\x85"}},
        {"zh", {"\xE6\xAC\xA2\xE8\xBF\x8E\xE5\xAD\xA6\xE4\xB9\xA0\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB9\xA6",
                "\xE5\xB9\xB4"}},
    };
    // Both sources get a new document and a new output folder, so nothing from the first round can
    // satisfy the second.
    for (int source : {1, 2})
    {
        SCOPED_TRACE(source == 1 ? "page content" : "text only");
        testutil::CTempDir configFolder;
        siteops::CConfigGuard config(configFolder.Path());
        CBriselDoc doc;
        doc.m_bGenerateSearchIndex = true;
        doc.m_nSearchIndexSource = source;
        int id = 1;
        for (const SPage& page : written)
        {
            CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, page.name, id++);
            item->m_Page.m_strTitle = U(page.title);
            item->m_Page.m_strLanguage = page.name;
            CWebText* text = new CWebText(wxRect(20, 20, 400, 100));
            doc.Add(item, text);
            text->Initialize(U(page.text), nullptr);
        }
        testutil::CTempDir out;
        wxString folder = out.Path();
        // Called directly, without publishing the site. Only the index script is looked at in this
        // test.
        doc.GenerateSearchIndex(folder);
        const wxString path = gentest::Below(out.Path(), "js/searchindex.js");
        // Checked first, since both node scripts below evaluate this file and would fail less
        // clearly on a broken one.
        ASSERT_TRUE(siteops::IsValidScript(path));

        // The word lists, as the browser reads them.
        const wxString script = out.File("words.js");
        WriteAll(script, "const fs = require('fs');\n"
                         "eval(fs.readFileSync(process.argv[2], 'utf8') + '\\nglobalThis.SearchDatabase = SearchDatabase;');\n"
                         "const db = new SearchDatabase();\n"
                         "for (let i = 0; i < database_length; i++) console.log(db[i].url + '\\t' + db[i].keywords);\n");
        wxString output;
        ASSERT_EQ(siteops::RunProgram({"node", script, path}, output), 0) << output;
        std::map<wxString, wxString> lists;
        // A line "fr.html", tab, words is stored under "fr". The blank put in front lets the first
        // word be found between two blanks like the others. A last word is found only if the list
        // itself ends with a blank.
        for (const wxString& line : wxStringTokenize(output, "\n", wxTOKEN_STRTOK))
            lists[line.BeforeFirst('\t').BeforeLast('.')] = " " + line.AfterFirst('\t');
        // Pages with the same name would fall together in the map, so seven entries mean seven
        // different pages.
        ASSERT_EQ(lists.size(), 7u) << output;
        for (const auto& page : words)
        {
            // A page missing from the map would get an empty list here, and its first expected
            // word would then fail.
            const wxString& list = lists[page.first];
            for (const char* word : page.second)
            {
                // Titles count only where the page's document is indexed.
                if (source == 2 && (wxString(word) == "home" || wxString(word) == "garden"))
                    continue;
                // The blanks on both sides demand a whole word, so a piece of a longer word does
                // not count.
                EXPECT_TRUE(list.Contains(" " + U(word) + " ")) << page.first << ": " << word << " in" << list;
            }
            // Whole words again, because short names such as "lt" may well occur inside real
            // words.
            for (const char* remains : {"amp", "quot", "eacute", "kappa", "szlig", "nbsp", "lt", "gt"})
                EXPECT_FALSE(list.Contains(" " + wxString(remains) + " ")) << page.first << ": " << remains << " in" << list;
        }

        // The site search finds each page by the words typed as a visitor
        // types them, capitals and all.
        const std::vector<wxString> queries = {
            U("caf\xC3\xA9"),     U("Stra\xC3\x9F" "e"), U("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"),
            U("\xCE\x9A\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82"), U("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD1\x83"),
            U("\xD8\xA8\xD9\x83\xD9\x85"), U("\xE5\xAD\xA6\xE4\xB9\xA0"), U("K\xC3\xB6ln Flu\xC3\x9F")};
        // The lines follow the queries, not the pages, so de.html is there twice: for the second
        // query, and for the last one, whose two words must both be found on the same page. The
        // seventh query is only a piece of a longer indexed word and still has to find zh.html.
        // The text ends with a line break because console.log writes one after each line.
        const wxString expected = "fr.html\nde.html\nhe.html\nel.html\nru.html\nar.html\nzh.html\nde.html\n";
        EXPECT_EQ(RunSiteSearch(path, queries, out), expected);
    }
}
