// Projects of older file versions holding a payment button of every kind and
// a file publisher, stored under tests/fixtures/fuzz/project where they also
// seed the fuzzer that opens project files: one on each side of the versions
// that added the button's picture name (101) and its shipping choice in place
// of the address prompt flag (210). Each opens with the buttons and the
// publisher's tree read whole, the items its version lacks at their defaults,
// and saved again it is a project of today's version that repeats itself.
// Written again with BRISEL_WRITE_FIXTURES=1, through a writer of the older
// records.
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/paypal/WebPayPal.h"
#include "objects/publisher/WebFilePublisher.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/OldProjectFile.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstdlib>

namespace
{
// Kinds run from 0 to 4. The number is also the index of the file publisher, which is written
// after the buttons, so the page holds kButtons + 1 objects.
const int kButtons = 5;

// The address prompt flag of older files: false asks for no address.
bool PromptOf(int kind)
{
    // Even kinds prompt and odd ones do not, so each older file holds both values of the flag.
    return kind % 2 == 0;
}

// Supplies the values both for writing the stored projects and for checking them once opened. A
// change here therefore needs the fixtures written again, and the literals repeated in the test
// changed with it.
void FillButton(CWebPayPal& b, int kind)
{
    b.m_rect = wxRect(10, 10 + kind * 50, 150, 30);
    b.m_nObjectID = kind + 1;
    b.m_strID = wxString::Format("PayPal%d", kind + 1);
    b.m_strBackgroundImage.clear();
    b.m_nButtonType = kind;
    b.m_nReserved1 = 11;
    b.m_bNoNote = false;
    b.m_bEditQuantity = true;
    b.m_strShipping = "1.50";
    b.m_strCancelURL = "https://example.com/cancel?a=1&b=2";
    b.m_strShipping2 = "0.50";
    b.m_nCurrency = kind * 5;
    b.m_strHandling = "2";
    b.m_strAccount = "shop@example.com";
    b.m_strItemName = wxString::Format("Pizza \"%d\" & <more>", kind);
    b.m_strPrice = "9.99";
    b.m_strReturnURL = "https://example.com/thanks";
    b.m_strItemID = "P-12";
    b.m_nBillingPeriod = 3;
    b.m_nBillingType = 2;
    b.m_bStopRecurring = true;
    b.m_nRecurringTimes = 4;
    b.m_bReattempt = false;
    b.m_strTrialValue = "0";
    b.m_nTrialType = 1;
    b.m_nTrialPeriod = 5;
    b.m_bSandbox = true;
    b.m_strLocaleCode = "DE";
    b.m_strTax = "0.7";
    b.m_strTarget = "_blank";
    b.m_nReserved2 = 8;
    b.m_nReserved3 = 9;
    // The same button object is filled again for each kind, so without this the two variables
    // would pile up from one kind to the next.
    b.m_arrExtraVariables.Clear();
    // In memory this is custom|a\|b: the first bar parts name from value, and the one after the
    // backslash belongs to the value.
    b.m_arrExtraVariables.Add("custom|a\\|b");
    b.m_arrExtraVariables.Add("invoice|7");
    b.m_strImage = "donate.gif";
    // The old prompt flag can only turn into 0 or 1, so reading 2 back shows that the stored
    // choice itself was used.
    b.m_nShippingInfo = 2;
}

// Writes one button record in the layout of the given version. Values are stored one after another
// without names, so the order of these writes is the format and must not be rearranged.
void WriteButtonAsVersion(wxSerialize& ar, CWebPayPal& b, int version, bool prompt)
{
    archivetest::WriteBaseAsVersion(ar, b, version);
    // The custom picture is a fixed path relative to the project, which the test later expects
    // joined to the project's folder. The prompt flag is written after the price for every
    // version, 210 included, so the fields behind it keep their places.
    ar << b.m_nButtonType << b.m_nReserved1 << wxString("pictures/pay.png") << b.m_bNoNote << b.m_bEditQuantity
       << b.m_strShipping << b.m_strCancelURL << b.m_strShipping2 << b.m_nCurrency << b.m_strHandling
       << b.m_strAccount << b.m_strItemName << b.m_strPrice << prompt << b.m_strReturnURL << b.m_strItemID
       << b.m_nBillingPeriod << b.m_nBillingType << b.m_bStopRecurring << b.m_nRecurringTimes << b.m_bReattempt
       << b.m_strTrialValue << b.m_nTrialType << b.m_nTrialPeriod << b.m_bSandbox << b.m_strLocaleCode << b.m_strTax
       << b.m_strTarget << b.m_nReserved2 << b.m_nReserved3;
    // The count goes first so that a reader knows how many strings follow. The cast stores an int,
    // whatever the width of size_t on the platform.
    ar << static_cast<int>(b.m_arrExtraVariables.size());
    for (const wxString& variable : b.m_arrExtraVariables)
        ar << variable;
    // Newer fields are added at the end of the record: version 100 has neither, 101 and 209 have
    // the picture name only, and 210 has both.
    if (version >= 101)
        ar << b.m_strImage;
    if (version >= 210)
        ar << b.m_nShippingInfo;
}

// A tree item as it is stored: paths relative to the project.
void WriteItem(wxSerialize& ar, const wxString& name, const wxString& path, bool folder, int children)
{
    // The last value is the number of direct children, whose items follow straight after this one;
    // files have 0.
    ar << name << path << folder << children;
}

// Writes a fixed tree, parents before children. The 3 counts the top level only: docs, a folder
// without a name, and shown.txt. In docs are a.pdf and the folder more, which holds b.txt; the
// unnamed folder holds c.zip. That makes seven items, four of them files. The child counts must
// match the items that follow, or the rest of the tree would be read at the wrong level.
void WritePublisherAsVersion(wxSerialize& ar, CWebFilePublisher& p, int version)
{
    archivetest::WriteBaseAsVersion(ar, p, version);
    ar << p.m_strDescription << p.m_bNoAssets << 3;
    WriteItem(ar, "docs", "", true, 2);
    WriteItem(ar, "a.pdf", "files/a.pdf", false, 0);
    WriteItem(ar, "more", "", true, 1);
    WriteItem(ar, "b.txt", "files/b.txt", false, 0);
    WriteItem(ar, "", "", true, 1);
    WriteItem(ar, "c.zip", "c.zip", false, 0);
    // The shown name differs from the file's name on purpose of the check below, which tells the
    // two apart.
    WriteItem(ar, "shown.txt", "d.txt", false, 0);
}
} // namespace

TEST(PayPalProjectSeeds, ButtonsAndFilePublishersOfOlderFileVersionsOpenWhole)
{
    const int versions[] = {100, 101, 209, 210};
    for (int version : versions)
    {
        SCOPED_TRACE(version);
        const wxString path =
            testutil::FixturePath(wxString::Format("fuzz/project/paypal-and-files-version-%d.brs", version));
        CWebPayPal made;
        CWebFilePublisher publisher(wxRect(300, 10, 60, 50));
        // The buttons have IDs 1 to 5, so the publisher takes 6.
        publisher.m_nObjectID = kButtons + 1;
        publisher.m_strID = "FilePublisher1";
        publisher.m_strBackgroundImage.clear();
        publisher.m_strDescription = "Downloads \"all\" & more";
        // Setting the variable to anything, even to nothing, is enough, as only its presence is
        // tested. The test then goes on to open the file it has just written.
        if (std::getenv("BRISEL_WRITE_FIXTURES"))
        {
            CBriselDoc doc;
            ASSERT_TRUE(testutil::WriteFileBytes(
                path, archivetest::WriteOldProject(doc, version, kButtons + 1, [&](wxSerialize& ar) {
                    for (int kind = 0; kind < kButtons; ++kind)
                    {
                        FillButton(made, kind);
                        // The class name goes before each record, so that the reader knows which
                        // object to create for the data that follows.
                        ar << wxString("CWebPayPal");
                        WriteButtonAsVersion(ar, made, version, PromptOf(kind));
                    }
                    ar << wxString("CWebFilePublisher");
                    WritePublisherAsVersion(ar, publisher, version);
                })));
        }
        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
        CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
        ASSERT_EQ(page.m_arrObjects.size(), static_cast<size_t>(kButtons + 1));
        const wxString folder = wxFileName(path).GetPath();
        // An untouched button supplies the default picture name that a version 100 project must
        // end up with, so the test need not spell it out.
        const CWebPayPal plain;
        for (int kind = 0; kind < kButtons; ++kind)
        {
            SCOPED_TRACE(kind);
            FillButton(made, kind);
            // The cast gives null if the object is of another class, and the assertion then stops
            // the test before the pointer is used.
            auto* button = wxDynamicCast(page.m_arrObjects[kind], CWebPayPal);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->m_rect, made.m_rect);
            EXPECT_EQ(button->m_strID, made.m_strID);
            EXPECT_EQ(button->m_nButtonType, kind);
            EXPECT_EQ(button->m_nReserved1, 11);
            // Both sides go through wxFileName, so a difference in path separators alone does not
            // count.
            EXPECT_EQ(wxFileName(button->m_strCustomImage).GetFullPath(),
                      wxFileName(folder + "/pictures/pay.png").GetFullPath());
            EXPECT_FALSE(button->m_bNoNote);
            EXPECT_TRUE(button->m_bEditQuantity);
            EXPECT_EQ(button->m_strShipping, "1.50");
            EXPECT_EQ(button->m_strCancelURL, made.m_strCancelURL);
            EXPECT_EQ(button->m_strShipping2, "0.50");
            EXPECT_EQ(button->m_nCurrency, kind * 5);
            EXPECT_EQ(button->m_strHandling, "2");
            EXPECT_EQ(button->m_strAccount, "shop@example.com");
            EXPECT_EQ(button->m_strItemName, made.m_strItemName);
            EXPECT_EQ(button->m_strPrice, "9.99");
            EXPECT_EQ(button->m_strReturnURL, made.m_strReturnURL);
            EXPECT_EQ(button->m_strItemID, "P-12");
            EXPECT_EQ(button->m_nBillingPeriod, 3);
            EXPECT_EQ(button->m_nBillingType, 2);
            EXPECT_TRUE(button->m_bStopRecurring);
            EXPECT_EQ(button->m_nRecurringTimes, 4);
            EXPECT_FALSE(button->m_bReattempt);
            EXPECT_EQ(button->m_strTrialValue, "0");
            EXPECT_EQ(button->m_nTrialType, 1);
            EXPECT_EQ(button->m_nTrialPeriod, 5);
            EXPECT_TRUE(button->m_bSandbox);
            EXPECT_EQ(button->m_strLocaleCode, "DE");
            EXPECT_EQ(button->m_strTax, "0.7");
            EXPECT_EQ(button->m_strTarget, "_blank");
            EXPECT_EQ(button->m_nReserved2, 8);
            EXPECT_EQ(button->m_nReserved3, 9);
            EXPECT_EQ(button->m_arrExtraVariables, made.m_arrExtraVariables);
            EXPECT_EQ(button->m_strImage, version >= 101 ? wxString("donate.gif") : plain.m_strImage);
            // Below 210 the prompt flag gives the shipping choice: "prompt"
            // (0) or "do not prompt" (1); from 210 on the flag is not read.
            EXPECT_EQ(button->m_nShippingInfo, version >= 210 ? 2 : (PromptOf(kind) ? 0 : 1));
        }
        auto* files = wxDynamicCast(page.m_arrObjects[kButtons], CWebFilePublisher);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->m_rect, publisher.m_rect);
        EXPECT_EQ(files->m_strDescription, publisher.m_strDescription);
        // Only files count as assets: a.pdf, b.txt, c.zip and d.txt, but none of the three
        // folders.
        EXPECT_EQ(files->GetAssetCount(), 4);
        ASSERT_EQ(files->m_arrFileItems.GetCount(), 3u);
        const CFileItem& docs = files->m_arrFileItems[0];
        EXPECT_TRUE(docs.m_bFolder);
        EXPECT_EQ(docs.m_strName, "docs");
        ASSERT_EQ(docs.m_arrChildren.GetCount(), 2u);
        EXPECT_EQ(wxFileName(docs.m_arrChildren[0].m_strPath).GetFullPath(),
                  wxFileName(folder + "/files/a.pdf").GetFullPath());
        // This goes two levels down, from docs to more to b.txt, to show that nested child counts
        // were followed.
        ASSERT_EQ(docs.m_arrChildren[1].m_arrChildren.GetCount(), 1u);
        EXPECT_EQ(docs.m_arrChildren[1].m_arrChildren[0].m_strName, "b.txt");
        EXPECT_EQ(files->m_arrFileItems[1].m_arrChildren.GetCount(), 1u);
        EXPECT_EQ(files->m_arrFileItems[2].m_strName, "shown.txt");
        EXPECT_EQ(wxFileName(files->m_arrFileItems[2].m_strPath).GetFullName(), "d.txt");

        // Saved again it is a project of today's version that repeats itself.
        testutil::CTempDir dir;
        // The first save turns the old layout into today's, so it is not compared with the
        // fixture. It is opened and saved once more, and those two files must match byte for byte.
        ASSERT_TRUE(doc.SaveProject(dir.File("now.brs"), error)) << error;
        CBriselDoc again;
        ASSERT_TRUE(again.OpenProject(dir.File("now.brs"), error)) << error;
        ASSERT_TRUE(again.SaveProject(dir.File("again.brs"), error)) << error;
        // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both files.
        EXPECT_TRUE(testutil::FileBytes(dir.File("again.brs")) == testutil::FileBytes(dir.File("now.brs")));
        const CBriselPage& reread = again.m_arrPageItems[0]->m_Page;
        ASSERT_EQ(reread.m_arrObjects.size(), static_cast<size_t>(kButtons + 1));
        for (int kind = 0; kind < kButtons; ++kind)
        {
            auto* button = wxDynamicCast(reread.m_arrObjects[kind], CWebPayPal);
            ASSERT_NE(button, nullptr);
            // The choice taken from the old flag must last through the save: kind 1 of version 209
            // opened as 1 and must still be 1 here, while the buttons of version 210 keep their
            // stored 2.
            EXPECT_EQ(button->m_nShippingInfo, version >= 210 ? 2 : (PromptOf(kind) ? 0 : 1)) << kind;
        }
        auto* rereadFiles = wxDynamicCast(reread.m_arrObjects[kButtons], CWebFilePublisher);
        ASSERT_NE(rereadFiles, nullptr);
        EXPECT_EQ(rereadFiles->GetAssetCount(), 4);
    }
}
