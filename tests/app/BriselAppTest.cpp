/*
 * Checks the lookups CBriselApp makes in the application settings and the gradient library, which
 * all tests of the process share, so each test puts back or empties what it changed.
 */
#include "app/AppSettings.h"
#include "app/BriselApp.h"

#include <gtest/gtest.h>

TEST(BriselApp, PublishSubFolderFollowsTheFileTypeList)
{
    struct
    {
        const char* file;
        const char* folder;
    } cases[] = {{"photo.JPG", "images"}, {"a/b/logo.png", "images"}, {"script.js", "js"},
                 {"page.html", ""},       {"README", ""},              {"archive.tar.gz", ""}};
    // "photo.JPG" giving "images" shows that the case of the extension is ignored; an unlisted or
    // absent extension gives an empty folder name.
    for (const auto& c : cases)
        EXPECT_EQ(CBriselApp::GetPublishSubFolder(c.file), c.folder) << c.file;

    CAppSettings saved = GetAppSettings();
    GetAppSettings().m_arrFileTypes.Add("PDF|docs");
    EXPECT_EQ(CBriselApp::GetPublishSubFolder("manual.pdf"), "docs");
    GetAppSettings() = saved;
}

TEST(BriselApp, WebSafeFontsOnlyWhileTheSettingIsOn)
{
    // Copied whole, since the test turns the setting off and later tests expect it on.
    CAppSettings saved = GetAppSettings();
    EXPECT_TRUE(CBriselApp::IsWebSafeFont("arial"));
    EXPECT_FALSE(CBriselApp::IsWebSafeFont("Fancy Script"));
    GetAppSettings().m_bWebSafeFonts = false;
    EXPECT_TRUE(CBriselApp::IsWebSafeFont("Fancy Script"));
    GetAppSettings() = saved;
}

#include "model/GradientColor.h"

TEST(BriselApp, GradientLookupIgnoresCaseAndFallsBackToTheFirst)
{
    // "Sunset" is added first, so finding "Aqua" proves a real match and not the fallback.
    CArrayGradientColor& library = CBriselApp::GetGradients();
    library.DoEmpty();
    EXPECT_EQ(CBriselApp::GetGradientColor("Aqua"), nullptr);
    CGradientColor first, aqua;
    first.SetName("Sunset");
    aqua.SetName("Aqua");
    library.Add(first);
    library.Add(aqua);
    ASSERT_NE(CBriselApp::GetGradientColor("aqua"), nullptr);
    EXPECT_EQ(CBriselApp::GetGradientColor("aqua")->GetName(), "Aqua");
    EXPECT_EQ(CBriselApp::GetGradientColor("missing")->GetName(), "Sunset");
    library.DoEmpty();
}
