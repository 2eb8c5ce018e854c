// The add-on object itself: binding to a package of this user's extensions
// folder, the definition's root settings, the archive, copying, the
// minimum size, drawing, the repair of moved files on a project's load and
// the look-up of values.
#include "AddonTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "core/ExtensionPackage.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/dcmemory.h>

using addontest::CAddonSite;

namespace
{
// A definition for tests that need no full package: a minimum of 60 by 40, a file property that
// becomes asset 0, and a text that defaults to "d".
const wxString kSmall = "<extension minwidth=\"60\" minheight=\"40\" usediv=\"true\" text=\"Small box\">"
                        "<PROPERTIES><CATEGORY name=\"A\">"
                        "<PROPERTY name=\"File\" variable=\"$F$\" type=\"3\"/>"
                        "<PROPERTY name=\"Text\" variable=\"$T$\" type=\"2\" value=\"d\"/>"
                        "</CATEGORY></PROPERTIES></extension>";
} // namespace

TEST(AddonObject, BindsToThePackageOfItsNameInThisUsersExtensionsFolder)
{
    const wxString installed = addontest::InstallPackage("demo.xmz");
    // Starts without a package, so that the call to Initialize below does the binding.
    CAddonSite site("");
    CWebAddon& addon = *site.addon;
    // The folder belongs to another user and uses backslashes; the last part alone finds the
    // package, and m_strPath then holds the path installed here.
    EXPECT_TRUE(addon.Initialize("C:\\Users\\someone\\Brisel\\extensions\\demo.xmz", false));
    EXPECT_EQ(installed, addon.m_strPath);
    EXPECT_EQ(40, addon.m_nMinWidth);
    EXPECT_EQ(30, addon.m_nMinHeight);
    EXPECT_TRUE(addon.UseDIV());
    EXPECT_TRUE(addon.HasAnimations());
    EXPECT_EQ("Demo add-on", addon.m_strDisplayText);
    EXPECT_TRUE(addon.m_bmpPreview.IsOk());
    EXPECT_EQ("Extension", addon.GetName());
    EXPECT_EQ(36, addon.GetImageIndex());
    EXPECT_EQ(0, addon.m_nHorizontalAlign);
    EXPECT_TRUE(addon.m_bHideOpacityRow);
    EXPECT_TRUE(addon.GetPublishWarning().empty());

    // A package that is not installed: false, the values stay, the box
    // shows the package's file name and the publish log names it.
    addon.m_Variables["$TEXT$"] = "kept";
    // The value was stored before this failed call, so reading it afterwards shows that a missing
    // package does not cost the user any data.
    EXPECT_FALSE(addon.Initialize("/elsewhere/gone.xmz", false));
    EXPECT_EQ("gone.xmz", addon.m_strDisplayText);
    EXPECT_EQ("kept", addon.m_Variables["$TEXT$"]);
    EXPECT_NE(wxNOT_FOUND, addon.GetPublishWarning().Find("gone.xmz"));

    // Without "minwidth" the object shrinks as far as the base lets it;
    // "usediv" other than "1" is false.
    addontest::InstallDefinition("plain.xmz", "<extension usediv=\"true\"/>");
    CAddonSite plain("plain.xmz", wxRect(0, 0, 5, 5));
    EXPECT_TRUE(plain.bound);
    EXPECT_EQ(0, plain.addon->m_nMinWidth);
    EXPECT_FALSE(plain.addon->UseDIV());
    EXPECT_EQ("", plain.addon->m_strDisplayText);
    // An object that was not bound keeps the constructor's 10 and true, while binding to plain.xmz
    // above gave 0 and false. A missing attribute is therefore not the same as no package.
    CWebAddon fresh;
    EXPECT_EQ(10, fresh.m_nMinWidth);
    EXPECT_TRUE(fresh.UseDIV());
}

TEST(AddonObject, KeepsItsMinimumSizeAndMarksFilesOnlyWhenTheSizeChanges)
{
    addontest::InstallDefinition("small.xmz", kSmall);
    CAddonSite site("small.xmz", wxRect(10, 10, 100, 100));
    CWebAddon& addon = *site.addon;
    // Creating and binding the object may have set the flag already, so it is cleared before the
    // moves are judged.
    addon.SetModifiedAssets(false);
    addon.MoveTo(wxRect(30, 30, 100, 100), nullptr);
    EXPECT_FALSE(addon.m_bAssetsModified) << "a move is no resize";
    // 20 by 20 lies below the minimum, so the width stops at 60 or more and the height at 40 or
    // more. The size still differs from 100 by 100, which marks the files.
    addon.MoveTo(wxRect(30, 30, 20, 20), nullptr);
    EXPECT_TRUE(addon.m_bAssetsModified);
    EXPECT_GE(addon.m_rect.width, 60);
    EXPECT_GE(addon.m_rect.height, 40);
}

TEST(AddonObject, ProjectKeepsPackageAndValuesAndSavesTheSameBytesTwice)
{
    addontest::InstallPackage("demo.xmz");
    testutil::CTempDir dir;
    wxString error;
    {
        // The inner block ends the first document before the file is opened, so what is read below
        // can come from the file alone.
        CAddonSite site("demo.xmz");
        site.addon->StoreVariable("$TEXT$", wxString::FromUTF8("Grüße & <b>"));
        site.addon->StoreVariable("$COLOR$", "#FF0000");
        site.addon->StoreVariable("$COUNT$", "7");
        ASSERT_TRUE(site.doc.SaveProject(dir.File("first.brs"), error)) << error;
    }
    CBriselDoc opened;
    ASSERT_TRUE(opened.OpenProject(dir.File("first.brs"), error)) << error;
    CWebAddon* addon = wxDynamicCast(opened.m_arrPageItems.at(0)->m_Page.m_arrObjects.at(0), CWebAddon);
    ASSERT_TRUE(addon);
    // Three values were stored and three come back: defaults of the package's other properties are
    // not written into the project.
    EXPECT_EQ(3u, addon->m_Variables.size());
    EXPECT_EQ(wxString::FromUTF8("Grüße & <b>"), addon->m_Variables["$TEXT$"]);
    EXPECT_EQ("demo.xmz", wxFileNameFromPath(addon->m_strPath));
    EXPECT_EQ(40, addon->m_nMinWidth) << "bound on load";
    ASSERT_TRUE(opened.SaveProject(dir.File("second.brs"), error)) << error;
    CBriselDoc again;
    ASSERT_TRUE(again.OpenProject(dir.File("second.brs"), error)) << error;
    ASSERT_TRUE(again.SaveProject(dir.File("third.brs"), error)) << error;
    // Both files compared were saved from a loaded project. The first file is left out because it
    // was saved from an object made in memory.
    EXPECT_TRUE(testutil::FileBytes(dir.File("second.brs")) == testutil::FileBytes(dir.File("third.brs")));
}

TEST(AddonObject, LoadingFindsFilesMovedIntoTheProjectFolderOnly)
{
    addontest::InstallDefinition("small.xmz", kSmall);
    testutil::CTempDir dir;
    // The project is saved as site.brs and this folder beside it has the same base name. That is
    // where loading looks: "/nowhere/moved.png" turns into moved.png in here because a file of
    // that name exists.
    const wxString own = dir.File("site");
    wxFileName::Mkdir(own);
    ASSERT_TRUE(testutil::WriteFileBytes(own + "/moved.png", {1, 2, 3}));
    wxString error;
    struct SCase
    {
        const char* stored;
        wxString expected;
    };
    const SCase cases[] = {
        {"/nowhere/moved.png", own + "/moved.png"},             // moved: found again
        {"/nowhere/missing.png", "/nowhere/missing.png"},       // not there either: kept
        {"", ""},                                               // empty: kept
        {"https://example.com/moved.png", "https://example.com/moved.png"}, // an address: kept
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.stored);
        {
            // Each round saves over site.brs and lets go of its document before the file is opened
            // again.
            CAddonSite site("small.xmz");
            site.addon->StoreVariable("$F$", c.stored);
            ASSERT_TRUE(site.doc.SaveProject(dir.File("site.brs"), error)) << error;
        }
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("site.brs"), error)) << error;
        CWebAddon* addon = wxDynamicCast(opened.m_arrPageItems.at(0)->m_Page.m_arrObjects.at(0), CWebAddon);
        ASSERT_TRUE(addon);
        // Asset 0 is $F$, the one file property of the small definition.
        EXPECT_EQ(c.expected, addon->GetAssetFileName(0));
        // An undo snapshot or a paste repairs nothing.
        const std::vector<unsigned char> record = testutil::StoreRecord(*addon);
        CWebAddon copy;
        // The copy is given the opened document, so the project folder is within its reach when
        // the record is loaded.
        copy.m_pDoc = &opened;
        ASSERT_TRUE(testutil::LoadRecord(record, copy));
        EXPECT_EQ(addon->GetAssetFileName(0), copy.GetAssetFileName(0));
    }
}

TEST(AddonObject, CloneKeepsIdentityPackageAndValues)
{
    addontest::InstallPackage("demo.xmz");
    CAddonSite site("demo.xmz");
    site.addon->StoreVariable("$TEXT$", "copied");
    site.addon->m_nMarginLeft = 4;
    CBriselObject* made = site.addon->Clone(&site.doc, site.item);
    CWebAddon* clone = wxDynamicCast(made, CWebAddon);
    ASSERT_TRUE(clone);
    // A clone is the same object in another place: neither its number nor its name is made anew.
    EXPECT_EQ(site.addon->m_nObjectID, clone->m_nObjectID);
    EXPECT_EQ(site.addon->m_strID, clone->m_strID);
    EXPECT_EQ(site.addon->m_strPath, clone->m_strPath);
    EXPECT_EQ("copied", clone->m_Variables["$TEXT$"]);
    EXPECT_EQ(4, clone->m_nMarginLeft);
    // 40 comes from the package, not from the constructor's 10, so the clone has what binding set.
    EXPECT_EQ(40, clone->m_nMinWidth);
}

TEST(AddonObject, LookupIgnoresCaseAndStoringDropsKeysEqualButForCase)
{
    CWebAddon addon;
    addon.m_Variables["$Title$"] = "old";
    // The starting text shows whether a look-up wrote to its output. A successful one replaces it,
    // and the failed one after it leaves "old" standing.
    wxString value = "untouched";
    EXPECT_TRUE(addon.LookupVariable("$TITLE$", value));
    EXPECT_EQ("old", value);
    EXPECT_FALSE(addon.LookupVariable("$OTHER$", value));
    EXPECT_EQ("old", value);
    // The map itself tells upper from lower case, so without dropping "$Title$" there would be two
    // entries for one variable and a look-up could find the old value.
    addon.StoreVariable("$TITLE$", "new");
    EXPECT_EQ(1u, addon.m_Variables.size());
    EXPECT_TRUE(addon.LookupVariable("$title$", value));
    EXPECT_EQ("new", value);
}

TEST(AddonObject, DrawsItsLabelledBoxOrItsPreview)
{
    addontest::InstallPackage("demo.xmz");
    CAddonSite site("demo.xmz", wxRect(0, 0, 80, 60));
    const wxImage box = testutil::RenderOnWhite(100, 80, [&](wxDC& dc) { site.addon->Draw(&dc); });
    EXPECT_EQ("#808080", testutil::PixelHex(box, 0, 30)) << "grey border";
    // Render method 1 draws the preview instead of the box. The point 50,50 lies inside the 80 by
    // 60 object but stays white, so the picture is drawn at the top left and not stretched to fill
    // it.
    site.addon->m_nRenderMethod = 1;
    const wxImage preview = testutil::RenderOnWhite(100, 80, [&](wxDC& dc) { site.addon->Draw(&dc); });
    EXPECT_EQ("#336699", testutil::PixelHex(preview, 5, 5)) << "the definition's picture";
    EXPECT_EQ("#FFFFFF", testutil::PixelHex(preview, 50, 50));
}
