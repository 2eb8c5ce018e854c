/*
 * Checks how a project document writes file names into an archive and resolves them again, and how
 * ReplaceWithOptions edits a string. Names pass through SerializeFileName in either direction;
 * each helper uses it on one side only and a plain string on the other, so an error in storing
 * cannot be hidden by a matching error in loading. The project's folder, taken from SetFilename or
 * m_strProjectPath, has to be set before a name is serialized. Another test reads a whole run of
 * names through one document and compares them with the same names read by fresh documents.
 */
#include "model/BriselDoc.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testutil;

namespace
{
// Gives the raw text that SerializeFileName writes for a path: the archive is filled through the
// document but read back with a plain >>, so nothing is resolved on the way.
wxString StoredFileName(const wxString& projectFile, const wxString& path)
{
    CBriselDoc doc;
    doc.SetFilename(projectFile);
    // SerializeFileName also loads into its argument and so needs a string it can change; the copy
    // lets the check below compare it with the untouched original.
    wxString copy = path;
    wxString stored;
    LoadWith(StoreWith([&](wxSerialize& ar) { doc.SerializeFileName(ar, copy); }), 305,
             [&](wxSerialize& ar) { ar >> stored; });
    EXPECT_EQ(copy, path); // storing leaves the path alone
    return stored;
}

// The reverse of StoredFileName: the text goes in with a plain << and comes out through the
// document. It can therefore feed in names that storing would not produce.
wxString LoadedFileName(const wxString& projectFile, const wxString& stored)
{
    CBriselDoc doc;
    doc.SetFilename(projectFile);
    // A start value that no row expects, so a load that assigns nothing fails even for the row
    // whose result is empty.
    wxString path = "unchanged";
    LoadWith(StoreWith([&](wxSerialize& ar) { ar << stored; }), 305,
             [&](wxSerialize& ar) { doc.SerializeFileName(ar, path); });
    return path;
}
} // namespace

TEST(BriselDoc, FileNamesAreStoredRelativeToTheProject)
{
    struct Case
    {
        const char* project;
        const char* path;
        const char* stored;
    };
    // A path inside the project's folder loses that folder, and one beside it climbs with "..":
    // from /work/site, /work/other/b.png becomes ../other/b.png. Web addresses stay whole whatever
    // the case of their scheme, also when they start with "//" and have none. Empty and already
    // relative names pass through.
    const Case cases[] = {
        {"/work/site/site.brs", "/work/site/images/a.png", "images/a.png"},
        {"/work/site/site.brs", "/work/site/a b/ü.png", "a b/ü.png"},
        {"/work/site/site.brs", "/work/other/b.png", "../other/b.png"},
        {"/work/site/site.brs", "http://example.com/x.png", "http://example.com/x.png"},
        {"/work/site/site.brs", "HTTPS://example.com/x.png", "HTTPS://example.com/x.png"},
        {"/work/site/site.brs", "ftp://example.com/x.zip", "ftp://example.com/x.zip"},
        {"/work/site/site.brs", "//cdn.example.com/x.js", "//cdn.example.com/x.js"},
        {"/work/site/site.brs", "", ""},
        {"/work/site/site.brs", "images/c.png", "images/c.png"},
        // A project that was never saved has no folder to be relative to.
        {"", "/work/site/a.png", "/work/site/a.png"},
    };
    // One row holds a "ü", so the texts are converted explicitly from UTF-8; the plain wxString
    // constructor would decode them by the current locale.
    for (const Case& c : cases)
        EXPECT_EQ(StoredFileName(wxString::FromUTF8(c.project), wxString::FromUTF8(c.path)),
                  wxString::FromUTF8(c.stored))
            << c.path;
}

TEST(BriselDoc, StoredFileNamesAreMadeAbsoluteAgain)
{
    struct Case
    {
        const char* project;
        const char* stored;
        const char* path;
    };
    // Backslashes count as separators on reading: "..\\other\\b.png" becomes ../other/b.png, and
    // joined to /home/u/site it gives /home/u/other/b.png. Absolute paths and web addresses are
    // not joined to the folder. The results are spelled with forward slashes and a leading slash,
    // so they describe Unix paths.
    const Case cases[] = {
        {"/home/u/site/site.brs", "images/a.png", "/home/u/site/images/a.png"},
        {"/home/u/site/site.brs", "..\\other\\b.png", "/home/u/other/b.png"},
        {"/home/u/site/site.brs", "./a.png", "/home/u/site/a.png"},
        {"/home/u/site/site.brs", "https://example.com/x.png", "https://example.com/x.png"},
        {"/home/u/site/site.brs", "/srv/x.png", "/srv/x.png"},
        // Not a name the program writes; kept as read, never expanded.
        {"/home/u/site/site.brs", "~/x.png", "~/x.png"},
        {"/home/u/site/site.brs", "", ""},
        // Plain names are joined to the folder; anything else is normalised.
        {"/home/u/site/site.brs", "images/sub/a..b.png", "/home/u/site/images/sub/a..b.png"},
        {"/home/u/site/site.brs", "images//a.png", "/home/u/site/images/a.png"},
        {"/home/u/site/site.brs", "images/./a.png", "/home/u/site/images/a.png"},
        {"/home/u/site/site.brs", "images/../a.png", "/home/u/site/a.png"},
        {"/home/u/a/../site/site.brs", "images/a.png", "/home/u/site/images/a.png"},
        // Another folder after those: names are joined to it, not to the last.
        {"/home/u/other/site.brs", "images/a.png", "/home/u/other/images/a.png"},
        {"/home/u/site/site.brs", "images/b.png", "/home/u/site/images/b.png"},
        {"/home/u/site/site.brs", ".hidden/a.png", "/home/u/site/.hidden/a.png"},
        {"", "images\\a.png", "images/a.png"},
        // Names near the plain ones, each resolved as normalising resolves it
        // (a last "." or ".." is a name to the toolkit).
        {"/home/u/site/site.brs", "images\\sub/a.png", "/home/u/site/images/sub/a.png"},
        {"/home/u/site/site.brs", "images/", "/home/u/site/images/"},
        {"/home/u/site/site.brs", "images/..", "/home/u/site/images/.."},
        {"/home/u/site/site.brs", "images/.", "/home/u/site/images/."},
        {"/home/u/site/site.brs", "...png", "/home/u/site/...png"},
        {"/home/u/site/site.brs", "a/.b/..c/c.png", "/home/u/site/a/.b/..c/c.png"},
        {"/home/u/site/site.brs", "~a.png", "/home/u/site/~a.png"},
        {"/home/u/site/site.brs", "a\\..\\b.png", "/home/u/site/b.png"},
        {"/home/u/site/site.brs", "\\srv\\b.png", "/srv/b.png"},
        {"/home/u/site/site.brs", ".", "/home/u/site/."},
        {"/home/u/site/site.brs", "..", "/home/u/site/.."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadedFileName(c.project, c.stored), c.path) << c.stored;

    // A failed read leaves the path as it was.
    CBriselDoc doc;
    doc.SetFilename("/home/u/site/site.brs");
    wxString path = "kept";
    // The archive holds only a number, so reading a string from it fails and LoadWith reports
    // false. The caller's path must survive that instead of being emptied or half resolved.
    EXPECT_FALSE(LoadWith(StoreWith([](wxSerialize& ar) { ar << 5; }), 305,
                          [&](wxSerialize& ar) { doc.SerializeFileName(ar, path); }));
    EXPECT_EQ(path, "kept");
}

TEST(BriselDoc, NamesReadWhileAProjectOpensResolveAsEachAlone)
{
    // Opening a project reads every name after the first straight into its
    // place after the project's folder: each resolves to what it resolves
    // to when it is the first name a document reads.
    const char* projects[] = {
        "/home/u/site/site.brs", "/home/u/a/../site/site.brs", "/site.brs",
        "/home/u/s p/\xC3\xBC/site.brs", "/home/u/.hidden/site.brs", "/home/u/\xF0\x9F\x98\x80/site.brs",
    };
    // The names "a" to "abcd" step through the shortest lengths, and others hold characters of two
    // and four UTF-8 bytes, so that lengths and offsets counted in different units would show.
    // Names that need normalising are mixed among the plain ones, so a resolved name must not
    // disturb the next one.
    const char* names[] = {
        "images/a.png", "a", "ab", "abc", "abcd", "photo1.png", "abcdefghijklmnopqrstuvwxyz.png",
        "\xC3\xBC/\xC3\xA9.png", "images/\xF0\x9F\x98\x80.png", "", "..\\other\\b.png", "./a.png",
        "https://example.com/x.png", "http://example.com/x.png", "ftp://example.com/x.zip", "//cdn/x.js",
        "www.example.com/x.png", "/srv/x.png", "~/x.png", "~a.png", "images//a.png", "images/../a.png",
        "images/", "images/..", "images/.", ".", "..", "...png", "a/.b/..c/c.png", "\\srv\\b.png",
    };
    const auto fromUtf8 = [](const char* text) { return wxString::FromUTF8(text); };
    for (const char* project : projects)
    {
        // The reference results: each name is the first one its own new document reads.
        std::vector<wxString> alone;
        for (const char* name : names)
        {
            CBriselDoc doc;
            // Set directly, as the path of a project being opened, instead of through SetFilename.
            doc.m_strProjectPath = fromUtf8(project);
            wxString path = "unchanged";
            LoadWith(StoreWith([&](wxSerialize& ar) { ar << fromUtf8(name); }), 305,
                     [&](wxSerialize& ar) { doc.SerializeFileName(ar, path); });
            alone.push_back(path);
        }

        CBriselDoc doc;
        doc.m_strProjectPath = fromUtf8(project);
        wxString first;
        std::vector<wxString> inTurn;
        wxString kept = "kept";
        // The archive holds one plain name, then all the names under test, then a number. The
        // reads below must follow the same order; the first one only brings the document past its
        // first name, and the number at the end makes the last read fail.
        LoadWith(StoreWith([&](wxSerialize& ar) {
                     ar << wxString("images/first.png");
                     for (const char* name : names)
                         ar << fromUtf8(name);
                     ar << 5;
                 }),
                 305, [&](wxSerialize& ar) {
                     doc.SerializeFileName(ar, first);
                     for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
                     {
                         // Made anew for each name, so a result left from the previous one cannot
                         // pass for this one.
                         wxString path = "unchanged";
                         doc.SerializeFileName(ar, path);
                         inTurn.push_back(path);
                     }
                     // A failed read leaves the path as it was.
                     doc.SerializeFileName(ar, kept);
                 });
        EXPECT_EQ(kept, "kept") << project;
        // Stops here on a difference, because the loop below uses one index for both lists.
        ASSERT_EQ(inTurn.size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i)
            EXPECT_EQ(inTurn[i], alone[i]) << project << " " << names[i];
    }
}

// While a project opens, its new path is already known but the document may still carry the
// earlier file name. Names have to resolve against the new folder, so /new/place wins over
// /old/place.
TEST(BriselDoc, ProjectPathBeingOpenedComesBeforeTheFileName)
{
    CBriselDoc doc;
    doc.SetFilename("/old/place/site.brs");
    doc.m_strProjectPath = "/new/place/site.brs";
    EXPECT_EQ(doc.GetProjectFolder(), "/new/place");
    wxString path;
    LoadWith(StoreWith([](wxSerialize& ar) { ar << wxString("images/a.png"); }), 305,
             [&](wxSerialize& ar) { doc.SerializeFileName(ar, path); });
    EXPECT_EQ(path, "/new/place/images/a.png");

    // With neither path set the folder is empty, and there is nothing to make a name relative to.
    CBriselDoc unsaved;
    EXPECT_EQ(unsaved.GetProjectFolder(), "");
}

TEST(BriselDoc, ReplaceWithOptions)
{
    struct Case
    {
        const char* text;
        const char* find;
        const char* replace;
        bool wholeWord;
        bool matchCase;
        const char* result;
        int count;
    };
    // Matches are taken from the left and do not overlap: in "aaa" the first "aa" becomes "b" and
    // the single "a" left over gives "ba", count 1. Inserted text is not searched again, so "a" to
    // "aa" turns "aaa" into six letters and stops at 3. A whole word ends at a blank or at an end
    // of the text, which is why "cat." stays. An empty search text replaces nothing.
    const Case cases[] = {
        {"Red shoes and red hats", "red", "blue", false, false, "blue shoes and blue hats", 2},
        {"Red shoes and red hats", "red", "blue", false, true, "Red shoes and blue hats", 1},
        {"Red shoes and red hats", "RED", "blue", false, true, "Red shoes and red hats", 0},
        {"cat concat cat", "cat", "dog", true, false, "dog concat dog", 2},
        {"cat concat cat", "cat", "dog", false, false, "dog condog dog", 3},
        {"cat", "cat", "dog", true, false, "dog", 1},
        {"cat.", "cat", "dog", true, false, "cat.", 0},
        {"a cat\nb", "cat", "dog", true, false, "a cat\nb", 0}, // only blanks separate words
        {"aaa", "aa", "b", false, false, "ba", 1},
        {"aaa", "a", "aa", false, false, "aaaaaa", 3},
        {"Mixed CASE stays", "case", "x", false, false, "Mixed x stays", 1},
        {"short", "much longer", "x", false, false, "short", 0},
        {"text", "", "x", false, false, "text", 0},
        {"", "a", "x", false, false, "", 0},
        {"ab ab", "ab ab", "c", true, true, "c", 1},
    };
    for (const Case& c : cases)
    {
        wxString text = c.text;
        // The call edits text in place and returns the number of replacements, so it must run
        // before the text is compared.
        EXPECT_EQ(ReplaceWithOptions(text, c.find, c.replace, c.wholeWord, c.matchCase), c.count) << c.text;
        EXPECT_EQ(text, c.result) << c.text << " / " << c.find;
    }
}
