/*
 * Checks how a file's extension picks the folder it is published into, which folder names are
 * accepted, and how the rule list survives being stored and loaded. The rules are strings of the
 * form extension|folder in the shared application settings; the lookup, StoreFileTypes and
 * LoadFileTypes work on that one list. The tests change it directly and then call one of those
 * three.
 */
#include "AppTestHelpers.h"

#include <gtest/gtest.h>

using apptest::CFreshUser;
using apptest::WriteText;

TEST(FileTypes, LookupFollowsTheFirstMatchingRule)
{
    CFreshUser user;
    // A rule needs two fields: with png, png|a|b and png|ok the first two are passed over and
    // x.png goes to ok. A matching rule with an empty folder still ends the search, so js| hides
    // js|scripts. A leading dot begins a name, not an extension: .png has none, .hidden.png has
    // png.
    struct Case
    {
        std::vector<const char*> rules; // empty: the defaults
        const char* file;
        const char* folder;
    } cases[] = {
        {{}, "photo.jpg", "images"},
        {{}, "PHOTO.JPG", "images"},
        {{}, "x.js", "js"},
        {{}, "x.css", ""},
        {{}, "site.tar.gz", ""},
        {{}, "README", ""},
        {{}, ".png", ""},
        {{}, "pictures/.png", ""},
        {{}, "photos.d/README", ""},
        {{}, ".hidden.png", "images"},
        {{}, "photo.jpeg", ""},
        {{"PNG|Images"}, "x.png", "images"},
        {{"js|", "js|scripts"}, "x.js", ""},
        {{"png|first", "png|second"}, "x.png", "first"},
        {{"png", "png|a|b", "png|ok"}, "x.png", "ok"},
        {{"p\\|ng|odd", "png|a\\|b"}, "x.png", "a|b"}, // an escaped "|" stays in its field
        {{"pdf|docs/manuals"}, "m.pdf", "docs/manuals"},
        {{"pdf|my_docs-2.0"}, "m.pdf", "my_docs-2.0"},
        // Folders outside the site are returned as stored; publishing
        // refuses to write through them.
        {{"png|../outside", "png|images"}, "x.png", "../outside"},
    };
    for (const Case& c : cases)
    {
        wxArrayString& rules = GetAppSettings().m_arrFileTypes;
        // The cases share one user, so rules left by the row before must go first.
        rules = CAppSettings::DefaultFileTypes();
        if (!c.rules.empty())
        {
            rules.Clear();
            for (const char* rule : c.rules)
                rules.Add(wxString::FromUTF8(rule));
        }
        EXPECT_EQ(CBriselApp::GetPublishSubFolder(c.file), c.folder) << c.file << " with " << c.rules.size();
    }
}

TEST(FileTypes, SafeFolderNames)
{
    for (const char* ok : {"", "images", "a/b/c", "x.y", "_-.a", "..a", "a.."})
        EXPECT_TRUE(CBriselApp::IsSafePublishFolder(ok)) << ok;
    // Dots are refused only as a whole path part: ..a passes, a/./b does not. Empty parts, as in
    // a//b, are refused too.
    for (const char* bad : {"..", ".", "../a", "a/..", "/a", "a/", "a//b", "a\\b", "C:", "a b", "~", "$HOME", "a/./b"})
        EXPECT_FALSE(CBriselApp::IsSafePublishFolder(bad)) << bad;
}

TEST(FileTypes, StoredListsRoundTripAndAnEmptyOneBringsTheDefaultsBack)
{
    CFreshUser user;
    CBriselApp::LoadFileTypes();
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, CAppSettings::DefaultFileTypes());

    wxArrayString rules;
    for (const char* rule : {"pdf|docs", "", "a\\|b|c", "mp4|media/video", "PNG|Pictures"})
        rules.Add(rule);
    GetAppSettings().m_arrFileTypes = rules;
    ASSERT_TRUE(CBriselApp::StoreFileTypes());
    // Emptied so that a match below can only come from the file.
    GetAppSettings().m_arrFileTypes.Clear();
    CBriselApp::LoadFileTypes();
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, rules);

    // A shorter list leaves the old entries in the file; Count bounds it.
    GetAppSettings().m_arrFileTypes.Clear();
    GetAppSettings().m_arrFileTypes.Add("js|js");
    ASSERT_TRUE(CBriselApp::StoreFileTypes());
    CBriselApp::LoadFileTypes();
    ASSERT_EQ(GetAppSettings().m_arrFileTypes.size(), 1u);

    // The user removed every rule: none until the next start, then the defaults.
    GetAppSettings().m_arrFileTypes.Clear();
    ASSERT_TRUE(CBriselApp::StoreFileTypes());
    EXPECT_EQ(CBriselApp::GetPublishSubFolder("x.png"), "");
    CBriselApp::LoadFileTypes();
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, CAppSettings::DefaultFileTypes());

    // Count sets the length: Type1 and Type2 have no entry and load as empty strings.
    ASSERT_TRUE(WriteText(user.ConfigFile(), "[FileTypes]\nCount=3\nType0=png|pics\n"));
    CBriselApp::LoadFileTypes();
    ASSERT_EQ(GetAppSettings().m_arrFileTypes.size(), 3u);
    EXPECT_EQ(GetAppSettings().m_arrFileTypes[1], "");
    EXPECT_EQ(CBriselApp::GetPublishSubFolder("x.png"), "pics");
}
