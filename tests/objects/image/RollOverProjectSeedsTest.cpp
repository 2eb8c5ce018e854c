// Projects of older file versions holding rollover and caption images, stored
// under tests/fixtures/fuzz/project where they also seed the fuzzer that opens
// project files: one on each side of the versions that added the rollover's
// easing (188) and its flip and the caption's padding (290). Each opens with
// both kinds read whole, the items its version lacks at their defaults, and
// saved again it is a project of today's version that repeats itself. Written
// again with BRISEL_WRITE_FIXTURES=1, through a writer of the older records.
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/OldProjectFile.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstdlib>

namespace
{
// Pictures are named as a project stores them: relative to its folder.
const char* const kInitial = "pictures/sun set.jpg";
const char* const kHover = "pictures/b.png";
const char* const kCaptionPicture = "pictures/caption.png";

// The order of the streamed items is the file layout, so nothing here may be reordered. Version
// 187 ends after m_strLinkTitle, 188 and 289 add m_nEasing, and 290 adds the four flip items as
// well. The two pictures come from the constants above and not from r, which is why FillRollOver
// sets neither.
void WriteRollOverAsVersion(wxSerialize& ar, CWebRollOver& r, int version)
{
    archivetest::WriteBaseAsVersion(ar, r, version);
    ar << wxString(kInitial) << wxString(kHover) << r.m_nReservedValue << r.m_strLinkURL << r.m_strLinkTarget
       << r.m_strAlternateText << r.m_strTitle << r.m_nAnimation << r.m_nAnimationDuration << r.m_strLinkTitle;
    if (version >= 188)
        ar << r.m_nEasing;
    if (version >= 290)
        ar << r.m_bFlipX << r.m_bFlipY << r.m_bFlipZ << r.m_nFlipPerspective;
}

// Unlike the rollover's record, this one writes m_nEasing for any version, so 187, 188 and 289
// differ only in what WriteBaseAsVersion makes of them. At 290 the padding and spacing follow as
// the last two items.
void WriteCaptionAsVersion(wxSerialize& ar, CWebRollOverText& c, int version)
{
    archivetest::WriteBaseAsVersion(ar, c, version);
    ar << wxString(kCaptionPicture) << c.m_strLinkURL << c.m_strLinkTarget << c.m_strDescription << c.m_strLinkText
       << c.m_strTitle << c.m_nAnimation << c.m_nAnimationDuration;
    // Pointers let the loop hand SerializeColor the fields themselves. The sequence border,
    // caption, title, description is part of the record; the link colour is not in it because it
    // is stored later, after m_strReservedText.
    for (wxColour* colour : {&c.m_colBorder, &c.m_colCaption, &c.m_colTitle, &c.m_colDescription})
        SerializeColor(ar, *colour);
    ar << c.m_nDescriptionFontSize << c.m_strDescriptionFontName << c.m_bDescriptionBold << c.m_bDescriptionReserved
       << c.m_bDescriptionItalic << c.m_nTitleFontSize << c.m_strTitleFontName << c.m_bTitleBold << c.m_bTitleReserved
       << c.m_bTitleItalic << c.m_nBorderWidth << c.m_nBorderStyle << c.m_nCaptionOpacity << c.m_nCaptionPosition
       << c.m_strReservedText;
    SerializeColor(ar, c.m_colLink);
    ar << c.m_nUnderlineMode << c.m_nEasing;
    if (version >= 290)
        ar << c.m_nCaptionPadding << c.m_nCaptionSpacing;
}

// Every field away from its default, so that an item read from the wrong
// place shows.
void FillRollOver(CWebRollOver& r)
{
    r.m_nObjectID = 1;
    r.m_strID = "RollOver1";
    r.m_strBackgroundImage.clear();
    r.m_nReservedValue = 3;
    // Ampersand and quotes would be escaped in markup, but a project has to give them back exactly
    // as they went in.
    r.m_strLinkURL = "http://example.com/a?b=1&c=\"2\"";
    r.m_strLinkTarget = "_blank";
    r.m_strAlternateText = "Sun </script>";
    r.m_strTitle = "Sunset über Köln";
    r.m_nAnimation = 22;
    r.m_nAnimationDuration = 750;
    r.m_strLinkTitle = "Open";
    r.m_nEasing = 5;
    // X and Z default to false and Y to true, as the row for version 289 in RollOverTest.cpp
    // shows, so all three flags are the reverse of their defaults.
    r.m_bFlipX = true;
    r.m_bFlipY = false;
    r.m_bFlipZ = true;
    r.m_nFlipPerspective = 4;
}

void FillCaption(CWebRollOverText& c)
{
    c.m_nObjectID = 2;
    c.m_strID = "RollOverText1";
    c.m_strBackgroundImage.clear();
    c.m_strLinkURL = "http://example.com/more";
    c.m_strLinkTarget = "_self";
    c.m_strDescription = "Line one\nline \"two\"";
    c.m_strLinkText = "More...";
    c.m_strTitle = "Caption & title";
    c.m_nAnimation = 7;
    c.m_nAnimationDuration = 1200;
    c.m_colBorder = wxColour(1, 2, 3);
    c.m_colCaption = wxColour(10, 20, 30);
    c.m_colTitle = wxColour(200, 100, 50);
    c.m_colDescription = wxColour(40, 50, 60);
    c.m_colLink = wxColour(70, 80, 90);
    c.m_nDescriptionFontSize = 9;
    c.m_strDescriptionFontName = "Georgia";
    c.m_bDescriptionBold = true;
    c.m_bDescriptionReserved = true;
    c.m_bDescriptionItalic = true;
    c.m_nTitleFontSize = 21;
    c.m_strTitleFontName = "No Such Face";
    c.m_bTitleBold = false;
    c.m_bTitleReserved = true;
    c.m_bTitleItalic = true;
    c.m_nBorderWidth = 3;
    c.m_nBorderStyle = 2;
    c.m_nCaptionOpacity = 65;
    c.m_nCaptionPosition = 2;
    c.m_strReservedText = "kept";
    c.m_nUnderlineMode = 2;
    c.m_nEasing = 9;
    c.m_nCaptionPadding = 4;
    c.m_nCaptionSpacing = 6;
}
} // namespace

TEST(RollOverProjectSeeds, RollOverAndCaptionImagesOfOlderFileVersionsOpenWhole)
{
    const int versions[] = {187, 188, 289, 290};
    for (int version : versions)
    {
        // The same assertions run for four files, and the trace tells which version a failure
        // belongs to.
        SCOPED_TRACE(version);
        const wxString path =
            testutil::FixturePath(wxString::Format("fuzz/project/rollovers-version-%d.brs", version));
        // The filled objects are built on every pass, whether or not the file is written, because
        // the checks below compare against them. A value changed in FillRollOver or FillCaption
        // therefore needs the stored files written again, or the comparison with the old bytes
        // fails.
        CWebRollOver made(wxRect(10, 20, 200, 150));
        FillRollOver(made);
        CWebRollOverText madeCaption(wxRect(250, 20, 300, 200));
        FillCaption(madeCaption);
        // Only the presence of the variable counts, so even a value of 0 rewrites the files. The
        // pass then goes on to open what it has just written.
        if (std::getenv("BRISEL_WRITE_FIXTURES"))
        {
            CBriselDoc doc;
            // The callback writes two objects, matching the 2 passed here, and puts the class name
            // ahead of each record. Their order is the one in which m_arrObjects is indexed below:
            // rollover at 0, caption at 1.
            ASSERT_TRUE(testutil::WriteFileBytes(path, archivetest::WriteOldProject(doc, version, 2, [&](wxSerialize& ar) {
                ar << wxString("CWebRollOver");
                WriteRollOverAsVersion(ar, made, version);
                ar << wxString("CWebRollOverText");
                WriteCaptionAsVersion(ar, madeCaption, version);
            })));
        }
        CBriselDoc doc;
        wxString error;
        // A failed ASSERT leaves the whole test, so the versions after it are not tried. It is
        // needed here because the lines below index into what was loaded.
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
        CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
        ASSERT_EQ(page.m_arrObjects.size(), 2u);
        // wxDynamicCast gives null for an object of another class, and both results are checked
        // together before anything is read through them.
        auto* rollover = wxDynamicCast(page.m_arrObjects[0], CWebRollOver);
        auto* caption = wxDynamicCast(page.m_arrObjects[1], CWebRollOverText);
        ASSERT_TRUE(rollover && caption);
        const wxString folder = wxFileName(path).GetPath();

        // A default-constructed object supplies the expected value of an item the version lacks,
        // so a changed default needs no edit here.
        const CWebRollOver plain;
        EXPECT_EQ(rollover->m_rect, wxRect(10, 20, 200, 150));
        EXPECT_EQ(rollover->m_strID, "RollOver1");
        // The record holds a relative name, and after opening it is expected below the folder of
        // the project file. Passing both sides through wxFileName compares them as paths in the
        // same notation.
        EXPECT_EQ(wxFileName(rollover->m_strInitialImage).GetFullPath(),
                  wxFileName(folder + "/" + kInitial).GetFullPath());
        EXPECT_EQ(wxFileName(rollover->m_strHoverImage).GetFullPath(), wxFileName(folder + "/" + kHover).GetFullPath());
        EXPECT_EQ(rollover->m_nReservedValue, 3);
        EXPECT_EQ(rollover->m_strLinkURL, made.m_strLinkURL);
        EXPECT_EQ(rollover->m_strLinkTarget, "_blank");
        EXPECT_EQ(rollover->m_strAlternateText, made.m_strAlternateText);
        EXPECT_EQ(rollover->m_strTitle, made.m_strTitle);
        EXPECT_EQ(rollover->m_nAnimation, 22);
        EXPECT_EQ(rollover->m_nAnimationDuration, 750);
        EXPECT_EQ(rollover->m_strLinkTitle, "Open");
        // For 187 the default is expected, for 188, 289 and 290 the stored 5. The flip items below
        // switch later: 289 still expects defaults, and only 290 expects true, false, true and 4.
        EXPECT_EQ(rollover->m_nEasing, version >= 188 ? 5 : plain.m_nEasing);
        EXPECT_EQ(rollover->m_bFlipX, version >= 290 ? true : plain.m_bFlipX);
        EXPECT_EQ(rollover->m_bFlipY, version >= 290 ? false : plain.m_bFlipY);
        EXPECT_EQ(rollover->m_bFlipZ, version >= 290 ? true : plain.m_bFlipZ);
        EXPECT_EQ(rollover->m_nFlipPerspective, version >= 290 ? 4 : plain.m_nFlipPerspective);

        const CWebRollOverText plainCaption;
        EXPECT_EQ(caption->m_rect, wxRect(250, 20, 300, 200));
        EXPECT_EQ(caption->m_strID, "RollOverText1");
        EXPECT_EQ(wxFileName(caption->m_strImageFileName).GetFullPath(),
                  wxFileName(folder + "/" + kCaptionPicture).GetFullPath());
        EXPECT_EQ(caption->m_strLinkURL, madeCaption.m_strLinkURL);
        EXPECT_EQ(caption->m_strLinkTarget, "_self");
        EXPECT_EQ(caption->m_strDescription, madeCaption.m_strDescription);
        EXPECT_EQ(caption->m_strLinkText, "More...");
        EXPECT_EQ(caption->m_strTitle, madeCaption.m_strTitle);
        EXPECT_EQ(caption->m_nAnimation, 7);
        EXPECT_EQ(caption->m_nAnimationDuration, 1200);
        EXPECT_EQ(caption->m_colBorder, madeCaption.m_colBorder);
        EXPECT_EQ(caption->m_colCaption, madeCaption.m_colCaption);
        EXPECT_EQ(caption->m_colTitle, madeCaption.m_colTitle);
        EXPECT_EQ(caption->m_colDescription, madeCaption.m_colDescription);
        EXPECT_EQ(caption->m_colLink, madeCaption.m_colLink);
        EXPECT_EQ(caption->m_nDescriptionFontSize, 9);
        EXPECT_EQ(caption->m_strDescriptionFontName, "Georgia");
        EXPECT_TRUE(caption->m_bDescriptionBold && caption->m_bDescriptionReserved && caption->m_bDescriptionItalic);
        EXPECT_EQ(caption->m_nTitleFontSize, 21);
        EXPECT_EQ(caption->m_strTitleFontName, "No Such Face"); // a face missing from the font list is kept
        EXPECT_FALSE(caption->m_bTitleBold);
        EXPECT_TRUE(caption->m_bTitleReserved && caption->m_bTitleItalic);
        EXPECT_EQ(caption->m_nBorderWidth, 3);
        EXPECT_EQ(caption->m_nBorderStyle, 2);
        EXPECT_EQ(caption->m_nCaptionOpacity, 65);
        EXPECT_EQ(caption->m_nCaptionPosition, 2);
        EXPECT_EQ(caption->m_strReservedText, "kept");
        EXPECT_EQ(caption->m_nUnderlineMode, 2);
        EXPECT_EQ(caption->m_nEasing, 9);
        EXPECT_EQ(caption->m_nCaptionPadding, version >= 290 ? 4 : plainCaption.m_nCaptionPadding);
        EXPECT_EQ(caption->m_nCaptionSpacing, version >= 290 ? 6 : plainCaption.m_nCaptionSpacing);

        // Saved again it is a project of today's version that repeats itself
        // and keeps both kinds as they were read.
        testutil::CTempDir dir;
        // The file goes to a temporary folder, so the stored project stays as it is for the next
        // run.
        ASSERT_TRUE(doc.SaveProject(dir.File("now.brs"), error)) << error;
        CBriselDoc again;
        ASSERT_TRUE(again.OpenProject(dir.File("now.brs"), error)) << error;
        ASSERT_TRUE(again.SaveProject(dir.File("again.brs"), error)) << error;
        // The two compared files are both saves in today's layout; the older file cannot take
        // part, as its records are shorter. A value that changed on reading, or was written
        // differently the second time, would show as a difference in bytes.
        EXPECT_TRUE(testutil::FileBytes(dir.File("again.brs")) == testutil::FileBytes(dir.File("now.brs")));
        ASSERT_EQ(again.m_arrPageItems.size(), 1u);
        ASSERT_EQ(again.m_arrPageItems[0]->m_Page.m_arrObjects.size(), 2u);
        auto* reread = wxDynamicCast(again.m_arrPageItems[0]->m_Page.m_arrObjects[0], CWebRollOver);
        auto* rereadCaption = wxDynamicCast(again.m_arrPageItems[0]->m_Page.m_arrObjects[1], CWebRollOverText);
        ASSERT_TRUE(reread && rereadCaption);
        // The comparison is with what was read first and not with made, since for 187 the easing
        // is a default. Such filled-in values must survive the save too.
        EXPECT_EQ(reread->m_nEasing, rollover->m_nEasing);
        EXPECT_EQ(reread->m_nFlipPerspective, rollover->m_nFlipPerspective);
        // Only the name is compared, because the project now lies in another folder.
        EXPECT_EQ(wxFileName(reread->m_strHoverImage).GetFullName(), "b.png");
        EXPECT_EQ(rereadCaption->m_nCaptionPadding, caption->m_nCaptionPadding);
        EXPECT_EQ(rereadCaption->m_strDescription, caption->m_strDescription);
    }
}
