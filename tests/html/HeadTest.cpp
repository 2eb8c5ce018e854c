// The document type line, the html start tag and the head's meta lines,
// title, redirect, viewport and favorites icon of a page.
#include "common/TestHelpers.h"
#include "DocumentSections.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
// Collects what the head section appends to an empty text, so a test sees that section's output
// and nothing else. The folder is where a local favorites icon gets copied; left empty, as in most
// tests here, the head is built without an output folder.
wxString Head(CHtmlGenerator& generator, const wxString& folder = wxString())
{
    wxString document;
    Sections::Head(generator, document, folder);
    return document;
}

// Assigns the type after the shared set-up, so whatever type the set-up leaves is replaced by the
// one under test. The pointer returned is the address of the caller's own generator: nothing is
// allocated and nobody has to delete it.
CHtmlGenerator* NewPage(CHtmlGenerator& generator, int docType)
{
    pagedoc::SetUpNewPage(generator);
    generator.m_nDocType = docType;
    return &generator;
}

// The meta lines of a page of that type, without the lines every head has.
wxString MetaLines(CHtmlGenerator& generator)
{
    wxString head = Head(generator);
    // The search also skips the document type line and the html start tag, whose content varies
    // with the type, the language and the direction.
    const size_t start = head.find("<head>\r\n");
    // 8 is the length of the searched text: six characters for the tag and two for the line break.
    head = head.Mid(start + 8);
    // Matches an empty title alone. A test that sets a title would still find its line in the
    // result, so the tests using this helper leave the title unset.
    head.Replace("<title></title>\r\n", "");
    return head;
}
} // namespace

// Types 3, 2 and 1 each have a line of their own. 0 and the out-of-range values 7 and -1 must all
// give a page that starts directly with the html tag.
TEST(DocumentHead, DocumentTypeLines)
{
    struct SCase
    {
        int docType;
        const char* start;
    };
    const SCase cases[] = {
        {3, "<!doctype html>\r\n<html>\r\n<head>\r\n"},
        {2, "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n<html>\r\n<head>\r\n"},
        {1, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"},
        {0, "<html>\r\n<head>\r\n"},
        {7, "<html>\r\n<head>\r\n"},
        {-1, "<html>\r\n<head>\r\n"},
    };
    for (const SCase& c : cases)
    {
        // A generator of its own for each case, so no setting or working text is carried from one
        // case to the next.
        CHtmlGenerator generator;
        NewPage(generator, c.docType);
        // Compares the whole head, which also proves that a page with no settings gets an empty
        // title and no meta lines.
        EXPECT_EQ(Head(generator), wxString(c.start) + "<title></title>\r\n") << c.docType;
    }
}

// Type 3 puts the language into the html tag, the others into a meta line, while the direction is
// an attribute for both. An empty language and a direction of 0 leave nothing behind.
TEST(DocumentHead, LanguageAndDirection)
{
    struct SCase
    {
        int docType;
        const char* language;
        int direction;
        // Each text runs up to the title's start tag, so an extra line between the head tag and
        // the title fails the case too.
        const char* start;
    };
    const SCase cases[] = {
        {3, "en", 1, "<!doctype html>\r\n<html lang=\"en\" dir=\"rtl\">\r\n<head>\r\n<title>"},
        {3, "", 1, "<!doctype html>\r\n<html dir=\"rtl\">\r\n<head>\r\n<title>"},
        {3, "de", 0, "<!doctype html>\r\n<html lang=\"de\">\r\n<head>\r\n<title>"},
        // Other types carry the language in a meta line.
        {0, "en", 0, "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"en\">\r\n<title>"},
        {2, "fr", 1,
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n<html dir=\"rtl\">\r\n<head>\r\n"
         "<meta http-equiv=\"Content-Language\" content=\"fr\">\r\n<title>"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, c.docType);
        generator.m_strLanguage = c.language;
        generator.m_nDirection = c.direction;
        // The second call to Head is part of the failure message, which Google Test evaluates when
        // the check fails.
        EXPECT_TRUE(Head(generator).StartsWith(c.start)) << c.start << "\n" << Head(generator);
    }
}

// Sets every head option at once and compares the complete text, so a line that is missing,
// doubled or moved fails. Type 1 is used, so the language and the character set appear in their
// meta forms.
TEST(DocumentHead, EveryLineInOrder)
{
    CHtmlGenerator generator;
    NewPage(generator, 1);
    generator.m_strLanguage = "en";
    // The line breaks and blanks at the end must go: the expected head has exactly one line break
    // after this text.
    generator.m_strUserMeta = "<meta name=\"mine\" content=\"1\">\r\n\r\n  \t";
    generator.m_nIECompatibility = 8;
    generator.m_strCharset = "UTF-8";
    generator.m_strTitle = "Home";
    generator.m_strDescription = "About us";
    generator.m_strKeywords = "a, b";
    generator.m_strAuthor = "Me";
    generator.m_strCategories = "Shop";
    // The choices are indexes, not amounts: robots 3 gives NOINDEX, FOLLOW, and revisit 2 below
    // gives 7 days.
    generator.m_nRobots = 3;
    generator.m_nRevisitAfter = 2;
    generator.m_strExpires = "1";
    // The constructor takes its parts as local time. FromTimezone reads them as UTC instead, so
    // the expected 12:00:00 GMT holds in whatever time zone the test runs. One year after 29
    // February 2024 there is no such day, so the expected date is 28 February 2025.
    generator.m_dtNow = wxDateTime(29, wxDateTime::Feb, 2024, 12, 0, 0).FromTimezone(wxDateTime::UTC);
    generator.m_bNoImageToolbar = true;
    generator.m_strGenerator = "Brisel";
    generator.m_strRedirectURL = "page2.html";
    // A delay of 0 is a valid redirect that happens at once; the line must still be written
    // because the address is set.
    generator.m_nRedirectDelay = 0;
    generator.m_bViewport = true;
    // A web address is linked as it stands, so this test needs no output folder.
    generator.m_strFavIcon = "https://example.com/favicon.ico";
    EXPECT_EQ(Head(generator),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
              "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
              "<html>\r\n"
              "<head>\r\n"
              "<meta name=\"mine\" content=\"1\">\r\n"
              "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\r\n"
              "<meta http-equiv=\"Content-Language\" content=\"en\">\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
              "<title>Home</title>\r\n"
              "<meta name=\"description\" content=\"About us\">\r\n"
              "<meta name=\"keywords\" content=\"a, b\">\r\n"
              "<meta name=\"author\" content=\"Me\">\r\n"
              "<meta name=\"categories\" content=\"Shop\">\r\n"
              "<meta name=\"robots\" content=\"NOINDEX, FOLLOW\">\r\n"
              "<meta name=\"revisit-after\" content=\"7 Days\">\r\n"
              "<meta name=\"expires\" content=\"Fri, 28 Feb 2025 12:00:00 GMT\">\r\n"
              "<meta http-equiv=\"imagetoolbar\" content=\"no\">\r\n"
              "<meta name=\"generator\" content=\"Brisel\">\r\n"
              "<meta http-equiv=\"refresh\" content=\"0; URL=page2.html\">\r\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
              "<link href=\"https://example.com/favicon.ico\" rel=\"shortcut icon\" type=\"image/x-icon\">\r\n");
    // The generator keeps the trimmed head text.
    EXPECT_EQ(generator.m_strUserMeta, "<meta name=\"mine\" content=\"1\">");
}

// For each of the three choices 0 writes no line. Out of range they differ: compatibility keeps
// its line with an empty value (10 and -4), robots falls back to INDEX, FOLLOW (5, -1 and 99) and
// the revisit time to 365 days (6 and -2).
TEST(DocumentHead, ChoiceValues)
{
    struct SCase
    {
        int compatibility;
        int robots;
        int revisit;
        // All the meta lines the case expects, in the order compatibility, robots, revisit. An
        // empty text means none at all.
        const char* lines;
    };
    const SCase cases[] = {
        {0, 0, 0, ""},
        {1, 1, 1,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=5\">\r\n<meta name=\"robots\" content=\"INDEX, FOLLOW\">\r\n"
         "<meta name=\"revisit-after\" content=\"1 Day\">\r\n"},
        {3, 2, 3,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7\">\r\n"
         "<meta name=\"robots\" content=\"INDEX, NOFOLLOW\">\r\n<meta name=\"revisit-after\" content=\"31 Days\">\r\n"},
        {7, 4, 4,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE9\">\r\n"
         "<meta name=\"robots\" content=\"NOINDEX, NOFOLLOW\">\r\n<meta name=\"revisit-after\" content=\"180 Days\">\r\n"},
        {9, 5, 5,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"chrome=1\">\r\n"
         "<meta name=\"robots\" content=\"INDEX, FOLLOW\">\r\n<meta name=\"revisit-after\" content=\"365 Days\">\r\n"},
        // Values a damaged project may hold.
        {10, -1, 6,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"\">\r\n<meta name=\"robots\" content=\"INDEX, FOLLOW\">\r\n"
         "<meta name=\"revisit-after\" content=\"365 Days\">\r\n"},
        {-4, 99, -2,
         "<meta http-equiv=\"X-UA-Compatible\" content=\"\">\r\n<meta name=\"robots\" content=\"INDEX, FOLLOW\">\r\n"
         "<meta name=\"revisit-after\" content=\"365 Days\">\r\n"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, 3);
        generator.m_nIECompatibility = c.compatibility;
        generator.m_nRobots = c.robots;
        generator.m_nRevisitAfter = c.revisit;
        EXPECT_EQ(MetaLines(generator), c.lines) << c.compatibility << " " << c.robots << " " << c.revisit;
    }
}

// The same setting gives the short charset form, with the name in lower case, for type 3, and the
// longer Content-Type form, with the name as typed, for types 0, 1 and 2.
TEST(DocumentHead, CharacterSetByDocumentType)
{
    const std::pair<int, const char*> cases[] = {
        {3, "<meta charset=\"utf-8\">\r\n"},
        {1, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"},
        {2, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"},
        {0, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"},
    };
    for (const auto& [docType, line] : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, docType);
        generator.m_strCharset = "UTF-8";
        EXPECT_EQ(MetaLines(generator), line) << docType;
    }
}

// White space is cut at the end and one line break added, while breaks inside the text stay, as
// between the two markup comments. Text that is nothing but white space gives no line rather than
// a blank one.
TEST(DocumentHead, HeadTextWithoutTrailingWhiteSpace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<link rel=\"author\" href=\"a.txt\">\r\n\r\n", "<link rel=\"author\" href=\"a.txt\">\r\n"},
        {"<!-- a -->\r\n<!-- b -->", "<!-- a -->\r\n<!-- b -->\r\n"},
        {" \r\n\t\r\n", ""},
        {"", ""},
    };
    for (const auto& [text, lines] : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, 3);
        generator.m_strUserMeta = text;
        EXPECT_EQ(MetaLines(generator), lines) << text;
    }
}

// The number at the start of the text counts: "12 years" is 12, and blanks and a plus sign before
// it are accepted. Valid values run from 1 to 2499; with 2024 as the base, 2499 gives the year
// 4523. Zero, negative, non-numeric, larger and overflowing texts write no line.
TEST(DocumentHead, ExpiryYearsAhead)
{
    // A leap day, to show both outcomes: 2036 is a leap year and keeps 29 February, while 2025,
    // 2027 and 4523 are not and move to the 28th.
    const wxDateTime now = wxDateTime(29, wxDateTime::Feb, 2024, 12, 0, 0).FromTimezone(wxDateTime::UTC);
    const std::pair<const char*, const char*> cases[] = {
        {"1", "28 Feb 2025 12:00:00 GMT"},
        {"12 years", "29 Feb 2036 12:00:00 GMT"},
        {"  +3", "28 Feb 2027 12:00:00 GMT"},
        {"2499", "28 Feb 4523 12:00:00 GMT"},
        {"0", nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"2500", nullptr},
        {"-3", nullptr},
        {"99999999999999999999", nullptr},
    };
    for (const auto& [text, date] : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, 3);
        generator.m_strExpires = text;
        generator.m_dtNow = now;
        const wxString lines = MetaLines(generator);
        if (date)
        {
            // Checking the start and the end separately leaves out the weekday, which stands
            // between them and is not in the table. The end can be matched because this is the
            // page's last line.
            EXPECT_TRUE(lines.StartsWith("<meta name=\"expires\" content=\"")) << text << "\n" << lines;
            EXPECT_TRUE(lines.EndsWith(wxString(date) + "\">\r\n")) << text << "\n" << lines;
        }
        else
        {
            EXPECT_EQ(lines, "") << text;
        }
    }
}

// Gives the generator no fixed time, unlike the tests above, so the date must come from the real
// clock.
TEST(DocumentHead, ExpiryCountsFromTheClock)
{
    CHtmlGenerator generator;
    NewPage(generator, 3);
    generator.m_strExpires = "1";
    // The year is read before and after the head is built. If the year changes in between, either
    // reading may be the one the generator used, so both are accepted. Both are read in GMT
    // because the line's date is in GMT, which near New Year can differ from the local year.
    const int before = wxDateTime::Now().GetYear(wxDateTime::GMT0);
    const wxString lines = MetaLines(generator);
    const int after = wxDateTime::Now().GetYear(wxDateTime::GMT0);
    // The blanks around the number make it match the year as a whole word of the date.
    EXPECT_TRUE(lines.Contains(wxString::Format(" %d ", before + 1)) ||
                lines.Contains(wxString::Format(" %d ", after + 1)))
        << lines;
}

TEST(DocumentHead, PageTextsAreEscapedKeepingTypedReferences)
{
    CHtmlGenerator generator;
    NewPage(generator, 3);
    generator.m_strLanguage = "en\"><script>bad()</script>";
    generator.m_strTitle = "Tom & Jerry &copy; 2024 </title><script>bad()</script>";
    generator.m_strDescription = "say \"hi\" <b>&#169;&#xA9;";
    generator.m_strKeywords = "a&b, &amp;, &nope";
    generator.m_strAuthor = "x\" onload=\"bad()";
    // Here "&copy" has no semicolon, so it is a parameter and its ampersand is escaped, while the
    // reference already typed before "b" is not escaped twice. Quotes in an address become %22
    // instead of a character reference.
    generator.m_strRedirectURL = "page.php?a=1&copy=2&amp;b=\"3\"";
    generator.m_nRedirectDelay = 5;
    const wxString head = Head(generator);
    EXPECT_EQ(head,
              "<!doctype html>\r\n<html lang=\"en&quot;&gt;&lt;script&gt;bad()&lt;/script&gt;\">\r\n<head>\r\n"
              "<title>Tom &amp; Jerry &copy; 2024 &lt;/title&gt;&lt;script&gt;bad()&lt;/script&gt;</title>\r\n"
              "<meta name=\"description\" content=\"say &quot;hi&quot; &lt;b&gt;&#169;&#xA9;\">\r\n"
              "<meta name=\"keywords\" content=\"a&amp;b, &amp;, &amp;nope\">\r\n"
              "<meta name=\"author\" content=\"x&quot; onload=&quot;bad()\">\r\n"
              "<meta http-equiv=\"refresh\" content=\"5; URL=page.php?a=1&amp;copy=2&amp;b=%223%22\">\r\n");
}

// The counterpart of the escaping test: the user's head text is code, so quotes, angle brackets
// and ampersands in it must arrive unchanged.
TEST(DocumentHead, HeadTextIsTheUsersOwnCode)
{
    CHtmlGenerator generator;
    NewPage(generator, 3);
    generator.m_strUserMeta = "<script>var a = \"<b>\" && 1;</script>";
    EXPECT_TRUE(Head(generator).Contains("<script>var a = \"<b>\" && 1;</script>\r\n"));
}

// Checks the link and the copy separately: a file that is missing or is not a picture still gets
// its link, but nothing appears in the output folder.
TEST(DocumentHead, FavoritesIcon)
{
    testutil::CTempDir source;
    testutil::CTempDir out;
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("icon.ico"), {0, 0, 1, 0}));
    // The blank in the name separates two forms: the link has it as %20, while the copied file
    // keeps it.
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("my icon.png"), {1, 2, 3}));
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("id_rsa"), {'k', 'e', 'y'}));

    struct SCase
    {
        wxString icon;
        // An empty folder stands for building the head with nowhere to copy to; the link then
        // still holds the bare file name.
        wxString folder;
        const char* link;
        const char* copied; // file expected in the output folder, or null
    };
    const SCase cases[] = {
        {source.File("icon.ico"), out.Path(), "icon.ico", "icon.ico"},
        {source.File("my icon.png"), out.Path(), "my%20icon.png", "my icon.png"},
        {source.File("icon.ico"), "", "icon.ico", nullptr},
        {source.File("missing.ico"), out.Path(), "missing.ico", nullptr},
        {"http://example.com/favicon.ico", out.Path(), "http://example.com/favicon.ico", nullptr},
        {"https://example.com/a.ico?v=1&amp;x=2", out.Path(), "https://example.com/a.ico?v=1&amp;x=2", nullptr},
        // Only pictures leave this computer as the page's icon.
        {source.File("id_rsa"), out.Path(), "id_rsa", nullptr},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        NewPage(generator, 3);
        generator.m_strFavIcon = c.icon;
        const wxString head = Head(generator, c.folder);
        // The icon's link is the last line of the head, so matching the end is enough whatever
        // lines come before.
        EXPECT_TRUE(head.EndsWith(wxString("<link href=\"") + c.link +
                                  "\" rel=\"shortcut icon\" type=\"image/x-icon\">\r\n"))
            << c.icon << "\n" << head;
        // The cases share one output folder, where an earlier case may already have put a file of
        // the same name. Absence is therefore checked after the loop, for the two names that no
        // case should copy.
        if (c.copied)
        {
            EXPECT_TRUE(wxFileExists(out.File(c.copied))) << c.icon;
        }
    }
    EXPECT_FALSE(wxFileExists(out.File("id_rsa")));
    EXPECT_FALSE(wxFileExists(out.File("missing.ico")));
    // Compares the bytes, so a file that was merely created, or changed on the way, does not pass.
    EXPECT_EQ(testutil::FileBytes(out.File("icon.ico")), (std::vector<unsigned char>{0, 0, 1, 0}));
}

// The old and the new file differ in length as well as content, so keeping the old one gives {1}
// and appending gives {1, 9, 9}; both fail against {9, 9}.
TEST(DocumentHead, IconCopyReplacesAnOlderFile)
{
    testutil::CTempDir source;
    testutil::CTempDir out;
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("icon.ico"), {9, 9}));
    ASSERT_TRUE(testutil::WriteFileBytes(out.File("icon.ico"), {1}));
    CHtmlGenerator generator;
    NewPage(generator, 3);
    generator.m_strFavIcon = source.File("icon.ico");
    // Called for the copy it makes; the head text itself is not needed here.
    Head(generator, out.Path());
    EXPECT_EQ(testutil::FileBytes(out.File("icon.ico")), (std::vector<unsigned char>{9, 9}));
}
