// The project file: the layout of the document, page item and page records,
// files of older versions, damaged and hostile files, and projects that come
// back byte for byte after opening and saving.
#include "ProjectTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectReadingScope.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebImageMap.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

// Registers the class under its name with the toolkit. Project files store objects by class name,
// so without this entry a file naming CProjectTestObject would be refused as holding an unknown
// kind.
wxIMPLEMENT_DYNAMIC_CLASS(CProjectTestObject, CBriselObject);

using namespace projecttest;
using testutil::CTempDir;
using testutil::FileBytes;
using testutil::Hex;
using testutil::WriteFileBytes;

namespace
{
// A project file made item by item the way the program of a given version
// wrote it: one page "index" (optionally below nested folders) with the
// objects named, every item of the document record that the version had.
struct OldFile
{
    int fileVersion = 305;  // the version item of the document record
    // Kept apart from the version item so that a file can claim one version and carry the items of
    // another. The case {5, 100} uses this: the file says 5 but is laid out, and must be read, as
    // version 100.
    int layoutVersion = -1; // the document items written; -1: those of fileVersion
    int pageVersion = 305;
    wxSize pageSize{800, 600};
    int legacyBackgroundMode = 0;
    // Reaches the file only for page records from version 188 on; older records have no such item.
    bool legacyJQuery = false;
    std::vector<wxString> objectClasses{"CProjectTestObject", "CProjectTestObject"};
    int nesting = 0; // folders the page lies in
    // Counts written in place of the true ones (-1: the true count).
    int itemCount = -1;
    int childCount = -1;
    // A false count changes the number alone. The records written stay those of objectClasses, so
    // with 3 claimed and 2 present the reader runs on into the items that follow.
    int objectCount = -1;
    int guideCount = -1;
};

// Writes the items by hand instead of calling the page's own Serialize, so that a mistake made
// alike in the program's writing and reading still shows. The order is fixed: an item more or less
// would shift everything after it.
void WriteOldPage(wxSerialize& ar, const OldFile& f)
{
    const int v = f.pageVersion;
    ar << v << wxString("Old page");
    for (int i = 0; i < 6; ++i)
    {
        wxColour colour(static_cast<unsigned char>(i), 2, 3);
        SerializeColor(ar, colour);
    }
    ar << 2 << wxString() << f.pageSize << wxString("Verdana") << 12;
    ar << wxString("head") << wxString("body tag") << wxString("after body") << wxString("author")
       << wxString("categories") << wxString("description") << wxString("keywords");
    // The count is the only sign of where the objects end, as nothing marks the end of the list.
    ar << (f.objectCount >= 0 ? f.objectCount : static_cast<int>(f.objectClasses.size()));
    for (const wxString& name : f.objectClasses)
    {
        // Only the test class gets a body. The other names are there to be refused by the reader,
        // which has to stop at the name, so nothing needs to follow it.
        ar << name;
        if (name == "CProjectTestObject")
            ar << 4242 << 0 << wxPoint(10, 20) << wxSize(30, 40) << wxString();
    }
    // The 1 after the character set is the fixed size item, which makes the page one without
    // automatic size. The true near the end of the next line follows the legacy background mode,
    // which is converted only for older records.
    ar << wxString("before end") << wxString("start") << wxString("end") << wxString("htm") << wxString() << 3
       << true << wxString("UTF-8") << 1 << wxString("Old generator") << false << true << wxString("index") << false
       << 1 << 2 << 1 << 1 << f.legacyBackgroundMode << true;
    ar << (f.guideCount >= 0 ? f.guideCount : 1);
    // With a false count no guide is written, so the reader finds unrelated items where it expects
    // the first one.
    if (f.guideCount < 0)
    {
        CGuideLine guide;
        guide.m_nPosition = 33;
        guide.Serialize(ar);
    }
    // The closing 0 is the number of page events.
    ar << false << false << false << false << wxString() << 0;
    ar << wxString("de") << 3 << 2 << FixedDate() << false << true << false << wxString() << 0;
    wxColour gradient(9, 9, 9);
    SerializeColor(ar, gradient);
    ar << 1 << 3 << wxString() << false << false << 1 << 2 << wxString("1 day") << wxString() << false << false << 1
       << 2 << 0;
    // Theme, text direction, browser compatibility and the old jQuery flag exist from version 188
    // on. The gates compare the version of the page record, not that of the document.
    if (v >= 188)
        ar << wxString("smoothness") << 1 << 2 << f.legacyJQuery;
    // The leading 0 is the number of breakpoints, and the two ones before the flag are the PHP and
    // jQuery versions. From here on the background size is stored as text, which replaces the old
    // background mode.
    if (v >= 290)
        ar << 0 << true << 320 << 1 << 1 << false << wxString("contain");
    // The line height came last and stands at the end of the record, so a record of version 295
    // simply stops before it.
    if (v >= 300)
        ar << wxString("1.5");
}

// Writes one tree node and calls itself for the child. With a nesting of 2 the result is folder0
// holding folder1 holding index: levels below the nesting are folders, and the level equal to it
// is the page.
void WriteOldItem(wxSerialize& ar, const OldFile& f, int level)
{
    const bool folder = level < f.nesting;
    ar << (folder ? wxString::Format("folder%d", level) : wxString("index")) << level << folder << false << wxString();
    if (folder)
    {
        // One child is written whatever number is claimed, so a false count leaves the reader
        // looking for children that are not there.
        ar << (f.childCount >= 0 ? f.childCount : 1);
        WriteOldItem(ar, f, level + 1);
    }
    else
        ar << (f.childCount >= 0 ? f.childCount : 0);
    // Folders have a page record as well, and it comes after the children. In a nested file the
    // innermost page is therefore the first record complete, and folder0's is the last.
    WriteOldPage(ar, f);
}

std::vector<unsigned char> WriteOldFile(const OldFile& f)
{
    wxMemoryOutputStream out;
    {
        // The archive lives only in this block, so it is finished with the stream before the bytes
        // are taken out below.
        wxSerialize ar(out, 1, wxEmptyString);
        // Decides which of the gated document items are written; without a layout of its own the
        // file has those of the version it names.
        const int layout = f.layoutVersion >= 0 ? f.layoutVersion : f.fileVersion;
        // The version is the first item, which lets the reader refuse a newer file before it
        // interprets anything else.
        ar << f.fileVersion << wxString("ignored") << (f.itemCount >= 0 ? f.itemCount : 1);
        WriteOldItem(ar, f, 0);
        // No hyperlink styles.
        ar << 0;
        ar << 1 << wxString("r1") << wxString("Old location") << wxString("r2") << wxString("r3") << true << true
           << wxString("http://old.example.com/") << 7 << 8;
        ar << 0 << wxString("ignored");
        ar << true << wxString("old-index.js") << 2 << true;
        // From version 103 on the document has sixteen custom colours. Colour i has a red of 10
        // times i, so number 3 is (30, 1, 2) and cannot be confused with the default grey (48, 48,
        // 48).
        if (layout >= 103)
        {
            for (int i = 0; i < 16; ++i)
            {
                wxColour colour(static_cast<unsigned char>(10 * i), 1, 2);
                SerializeColor(ar, colour);
            }
        }
        // From version 188 on the site settings follow: the base address, the web fonts and a run
        // of flags.
        if (layout >= 188)
        {
            wxArrayString fonts;
            fonts.Add("Old|a.eot|a.svg|a.ttf|a.woff");
            ar << true << wxString("http://old.example.com/base/");
            SerializeStringArray(ar, fonts);
            // The four flags the program's settings stand in for in older
            // files are false here; the spare flag is set and must not matter.
            ar << false << true << false << true << false << false << true << 2 << true;
        }
        // These two are read back as m_bKeepInlineStyles true and m_bIncludeVisibility false. Both
        // are the reverse of what a file without them gives, so a gate at the wrong version shows.
        if (layout >= 290)
            ar << true << false;
    }
    return Bytes(out);
}

bool ReadBytes(CBriselDoc& doc, const std::vector<unsigned char>& bytes)
{
    // The stream reads straight from the vector without copying it, so the bytes must stay alive
    // until ReadProject returns.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return doc.ReadProject(in);
}

CBriselPage& IndexPage(CBriselDoc& doc)
{
    // Follows the first child down to the page, however many folders WriteOldFile put around it.
    // The at() calls throw on an empty list, which fails the test instead of reading past the end.
    CBriselPageItem* item = doc.m_arrPageItems.at(0);
    while (item->IsFolder())
        item = item->m_arrChildren.at(0);
    return item->m_Page;
}

// A document holding a small project of its own, to show that a refused file
// leaves it alone.
void FillKeptProject(CBriselDoc& doc)
{
    // The values differ from those of a new document. If a refused file emptied or partly replaced
    // the project, the bytes written before and after would no longer agree.
    CBriselPageItem* item = AddItem(doc, nullptr, "kept", 3);
    item->m_Page.m_strTitle = "Kept page";
    AddObject(item, new CProjectTestObject, wxRect(1, 2, 3, 4));
    doc.m_strSiteURL = "https://kept.example.com/";
    doc.m_colCustom[5].Set(1, 2, 3);
    doc.m_bKeepInlineStyles = true;
    CStyle style;
    style.m_strName = "Kept";
    doc.m_arrStyles.Add(style);
}
} // namespace

TEST(ProjectFileLayout, AOnePageProjectHoldsTheDocumentItemsInTableOrder)
{
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);

    wxMemoryOutputStream expected;
    {
        wxSerialize ar(expected, 1, wxEmptyString);
        ar.SetUserData(&doc);
        // The expected bytes are written item by item, so a change in the order of the document's
        // table fails here even if the program could still read its own files.
        ar << CBriselDoc::CurrentFileVersion << wxString() << 1;
        ar << wxString("index") << 0 << false << false << wxString() << 0;
        // The page writes itself here, which limits the test to the document and tree items; the
        // order inside a page record is checked by the next test.
        index->m_Page.Serialize(ar);
        ar << 0; // hyperlink styles
        ar << 0 << wxString() << wxString() << wxString() << wxString() << false << false << doc.m_strSiteURL << 5
           << 4;
        // The number of styles is taken from the document, so the test does not depend on how many
        // a new one starts with.
        ar << static_cast<int>(doc.m_arrStyles.GetCount());
        for (size_t i = 0; i < doc.m_arrStyles.GetCount(); ++i)
            doc.m_arrStyles[i].Serialize(ar);
        ar << wxString() << false << wxString("searchindex.js") << 1 << false;
        // A new document has a ramp of greys as custom colours, colour i being 16 times i in each
        // channel, from 0 to 240.
        for (int i = 0; i < 16; ++i)
        {
            wxColour grey(static_cast<unsigned char>(16 * i), static_cast<unsigned char>(16 * i),
                          static_cast<unsigned char>(16 * i));
            SerializeColor(ar, grey);
        }
        ar << false << doc.m_strBaseURL << 0 << false << false << false << false << false << false << false << 0
           << false;
        // The last two items are the flags added with version 290, here with the values of a new
        // document: inline styles not kept, visibility included.
        ar << false << true;
    }
    EXPECT_EQ(Hex(ProjectBytes(doc)), Hex(Bytes(expected)));
}

TEST(ProjectFileLayout, APageRecordHoldsItsEightyFourItemsInOrder)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddItem(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    // Every field differs from its neighbours of the same kind, so that two
    // items written in each other's place show.
    page.m_strTitle = "Title";
    page.m_colBackground.Set(1, 1, 1);
    page.m_colText.Set(2, 2, 2);
    page.m_colLink.Set(3, 3, 3);
    page.m_colVisitedLink.Set(4, 4, 4);
    page.m_colActiveLink.Set(5, 5, 5);
    page.m_colHoverLink.Set(6, 6, 6);
    page.m_nUnderlineMode = 2;
    page.m_sizePage = wxSize(1001, 1002);
    page.m_strFontFamily = "Family";
    page.m_nFontSize = 13;
    page.m_strHeadHtml = "head";
    page.m_strBodyTagHtml = "bodytag";
    page.m_strAfterBodyHtml = "afterbody";
    page.m_strAuthor = "author";
    page.m_strCategories = "categories";
    page.m_strDescription = "description";
    page.m_strKeywords = "keywords";
    page.m_strBeforeBodyEndHtml = "beforeend";
    page.m_strStartOfPageHtml = "startofpage";
    page.m_strEndOfPageHtml = "endofpage";
    page.m_strExtension = "php";
    page.m_strAssetFile = "second asset";
    page.m_nAssetValue = 27;
    page.m_bCenterInBrowser = true;
    page.m_strCharset = "UTF-8";
    // Stored the other way round: the file has an item for a fixed size, so true here must appear
    // as 0 below.
    page.m_bAutoPageSize = true;
    page.m_strGenerator = "generator";
    page.m_bDoNotPublish = true;
    page.m_bNotInSiteMap = true;
    page.m_strName = "namecopy";
    page.m_bReserved = true;
    page.m_nBackgroundMode = 36;
    page.m_nBackgroundRepeat = 37;
    page.m_nBackgroundHorizontalAlign = 38;
    page.m_nBackgroundVerticalAlign = 39;
    page.m_bImageToolbarOff = true;
    CGuideLine guide;
    guide.m_nPosition = 42;
    page.m_arrGuides.Add(guide);
    // Four flags stand in a row in the record: this one and the three for changed assets. Only
    // this one and the second asset flag are set, giving true, false, true, false, a pattern in
    // which a swap of neighbours shows.
    page.m_bHtmlModified = true;
    page.m_bAssetsModified2 = true;
    CEventEx event;
    event.m_strEvent = "onclick";
    page.m_arrEvents.Add(event);
    page.m_strLanguage = "language";
    page.m_nSiteMapPriority = 50;
    page.m_nSiteMapFrequency = 51;
    page.m_bLayoutFlag2 = true;
    page.m_bRedirect = true;
    page.m_strRedirectURL = "redirect";
    page.m_nRedirectDelay = 57;
    page.m_colGradient.Set(58, 58, 58);
    page.m_nGradientStyle = 59;
    page.m_nDocType = 60;
    page.m_strMasterPage = "master";
    page.m_bNotInSearchIndex = true;
    page.m_nRobots = 64;
    page.m_nRevisitAfter = 65;
    page.m_strExpires = "expires";
    page.m_strMetaTags = "metatags";
    page.m_nOverflowX = 70;
    page.m_nOverflowY = 71;
    page.m_nReservedB = 72;
    page.m_strTheme = "theme";
    page.m_nTextDirection = 74;
    page.m_nIECompatibility = 75;
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = 77;
    page.m_arrBreakPoints.Add(breakpoint);
    page.m_nStackingWidth = 79;
    page.m_nPhpVersion = 80;
    page.m_nJQueryVersion = 81;
    page.m_bIncludeMinWidth = true;
    page.m_strBackgroundSize = "bgsize";
    page.m_strLineHeight = "lineheight";
    // A fixed date, because the time of the change is part of the record and the current time
    // would make the bytes differ from run to run.
    page.m_dtLastChange = FixedDate();

    wxMemoryOutputStream expected;
    {
        wxSerialize ar(expected, 1, wxEmptyString);
        ar.SetUserData(&doc);
        // The page record starts with its own version, separate from that of the document, and it
        // is this number that decides which of the later items a reader expects.
        ar << 305 << wxString("Title");
        for (wxColour colour : {page.m_colBackground, page.m_colText, page.m_colLink, page.m_colVisitedLink,
                                page.m_colActiveLink, page.m_colHoverLink})
            SerializeColor(ar, colour);
        ar << 2 << wxString() << wxSize(1001, 1002) << wxString("Family") << 13 << wxString("head")
           << wxString("bodytag") << wxString("afterbody") << wxString("author") << wxString("categories")
           << wxString("description") << wxString("keywords");
        ar << 0; // objects
        ar << wxString("beforeend") << wxString("startofpage") << wxString("endofpage") << wxString("php")
           << wxString("second asset") << 27 << true << wxString("UTF-8");
        ar << 0; // automatic page size is stored as fixed size 0
        ar << wxString("generator") << true << true << wxString("namecopy") << true << 36 << 37 << 38 << 39;
        // The old background mode has been replaced by the background size but is still written as
        // 0. Leaving it out would move all the items after it.
        ar << 0; // legacy background mode
        ar << true;
        ar << 1;
        guide.Serialize(ar);
        ar << true << false << true << false << wxString();
        ar << 1;
        event.Serialize(ar);
        ar << wxString("language") << 50 << 51 << FixedDate() << true << false << true << wxString("redirect") << 57;
        wxColour gradient(58, 58, 58);
        SerializeColor(ar, gradient);
        ar << 59 << 60 << wxString("master") << false << true << 64 << 65 << wxString("expires")
           << wxString("metatags") << false;
        ar << true; // "not in site map" a second time
        ar << 70 << 71 << 72;
        // The false at the end is the old jQuery flag, which keeps its place although the version
        // number further down has taken over its meaning.
        ar << wxString("theme") << 74 << 75 << false;
        ar << 1;
        breakpoint.Serialize(ar);
        ar << true << 79 << 80 << 81 << true << wxString("bgsize");
        ar << wxString("lineheight");
    }
    EXPECT_EQ(Hex(PageBytes(page)), Hex(Bytes(expected)));
}

// Saving what was just read must give the same bytes. An item that is written but not read, or
// read into the wrong field, comes out differently in the second file. The second round shows that
// the result is stable and does not drift a little with each save.
TEST(ProjectFile, ARichProjectComesBackByteForByteAfterOpenSaveOpenSave)
{
    CTempDir dir;
    CBriselDoc original;
    FillRichProject(original, dir.Path());
    wxString error;
    const wxString first = dir.File("first.brs");
    ASSERT_TRUE(original.SaveProject(first, error)) << error;

    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(first, error)) << error;
    const wxString second = dir.File("second.brs");
    ASSERT_TRUE(reopened.SaveProject(second, error)) << error;
    EXPECT_EQ(Hex(FileBytes(first)), Hex(FileBytes(second)));

    CBriselDoc again;
    ASSERT_TRUE(again.OpenProject(second, error)) << error;
    const wxString third = dir.File("third.brs");
    ASSERT_TRUE(again.SaveProject(third, error)) << error;
    EXPECT_EQ(Hex(FileBytes(second)), Hex(FileBytes(third)));

    // What came back is the project, not just the same bytes.
    ASSERT_EQ(again.m_arrPageItems.size(), 3u);
    CBriselPageItem* index = again.m_arrPageItems[0];
    CBriselPageItem* docs = again.m_arrPageItems[1];
    EXPECT_EQ(index->m_strName, "index");
    // Pointers to the document and the item are not stored in the file, so reading has to set them
    // for each page and object. They must lead to the newly opened document and not to the one
    // that wrote the file.
    EXPECT_EQ(index->m_Page.m_pDoc, &again);
    EXPECT_EQ(index->m_Page.m_pPageItem, index);
    EXPECT_TRUE(index->m_Page.m_bAutoPageSize);
    EXPECT_TRUE(index->m_Page.m_bNotInSiteMap);
    EXPECT_EQ(index->m_Page.m_strHeadHtml, original.m_arrPageItems[0]->m_Page.m_strHeadHtml);
    ASSERT_EQ(index->m_Page.m_arrObjects.size(), 2u);
    EXPECT_EQ(index->m_Page.m_arrObjects[0]->m_pDoc, &again);
    EXPECT_EQ(index->m_Page.m_arrObjects[1]->m_pPageItem, index);
    // The object comes back as its own class, not merely as a CBriselObject, and with the field
    // that only this class stores.
    auto* object = wxDynamicCast(index->m_Page.m_arrObjects[1], CProjectTestObject);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_nMarker, 4242);
    ASSERT_EQ(index->m_Page.m_arrBreakPoints.GetCount(), 2u);
    EXPECT_EQ(index->m_Page.m_arrBreakPoints[0].m_arrStates.GetCount(), 2u);
    EXPECT_EQ(index->m_Page.m_arrBreakPoints[0].m_nOrientation, CBreakPoint::OrientationPortrait);
    EXPECT_EQ(index->m_Page.m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(index->m_Page.m_arrEvents.GetCount(), 1u);
    // The tree is checked down to the third level: a folder with an external file among its
    // children and a further folder holding one page.
    EXPECT_TRUE(docs->IsFolder());
    ASSERT_EQ(docs->m_arrChildren.size(), 3u);
    EXPECT_TRUE(docs->m_Page.m_bDoNotPublish);
    EXPECT_TRUE(docs->m_arrChildren[1]->IsExternalFile());
    EXPECT_EQ(docs->m_arrChildren[1]->m_strPath, "/srv/shared/manual.pdf");
    ASSERT_EQ(docs->m_arrChildren[2]->m_arrChildren.size(), 1u);
    EXPECT_EQ(docs->m_arrChildren[2]->m_arrChildren[0]->m_strName, "2014");
    EXPECT_EQ(again.m_arrPageItems[2]->m_arrChildren.at(0)->m_strName, "thanks");
    EXPECT_EQ(again.m_arrHyperLinkStyles.GetCount(), 2u);
    EXPECT_EQ(again.m_arrStyles.GetCount(), original.m_arrStyles.GetCount());
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        EXPECT_EQ(again.m_colCustom[i], original.m_colCustom[i]) << i;
    EXPECT_EQ(again.m_strReserved1, "first reserved");
    EXPECT_EQ(again.m_strReserved3, "third reserved");
    EXPECT_TRUE(again.m_bReserved1);
    EXPECT_TRUE(again.m_bReserved2);
    EXPECT_EQ(again.m_nReserved1, 11);
    EXPECT_EQ(again.m_nReserved2, 12);
    EXPECT_EQ(again.m_arrWebFonts.GetCount(), 1u);
    EXPECT_FALSE(again.m_bIncludeVisibility);
    // The version found in the file is kept apart from the version in use. They agree here because
    // the file was written by the current code; for an older file only the second is raised.
    EXPECT_EQ(again.m_nLoadedFileVersion, CBriselDoc::CurrentFileVersion);
    EXPECT_EQ(again.m_nFileVersion, CBriselDoc::CurrentFileVersion);
}

TEST(ProjectFile, FilesBesideTheProjectMoveWithIt)
{
    CTempDir dir;
    const wxString site = dir.Path() + "/site";
    const wxString moved = dir.Path() + "/moved";
    ASSERT_TRUE(wxFileName::Mkdir(site) && wxFileName::Mkdir(moved));
    CBriselDoc doc;
    FillRichProject(doc, site);
    wxString error;
    ASSERT_TRUE(doc.SaveProject(site + "/site.brs", error)) << error;
    // Only the project file is copied, not the images. The paths must follow it even so, because
    // they are stored relative to the project and completed from the folder it is opened in.
    ASSERT_TRUE(wxCopyFile(site + "/site.brs", moved + "/site.brs"));

    CBriselDoc opened;
    ASSERT_TRUE(opened.OpenProject(moved + "/site.brs", error)) << error;
    EXPECT_EQ(opened.m_arrPageItems[0]->m_Page.m_strBackgroundImage, moved + "/bg.png");
    EXPECT_EQ(opened.m_arrPageItems[0]->m_Page.m_strFavIcon, moved + "/icons/fav.ico");
}

TEST(ProjectFile, TheCommittedProjectOpensAndSavesUnchanged)
{
    // The rich project of ProjectTestSupport.h with its files beside it; run
    // with BRISEL_WRITE_FIXTURES=1 to write it again after a deliberate
    // change of the format (see tests/fixtures/projects/README.md).
    const wxString fixture = testutil::FixturePath("projects/rich-site-307.brs");
    // After writing the project again the test goes on to check it, so a fixture that does not
    // survive opening and saving is noticed at once.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc doc;
        // The fixture's own folder is given as the place of the files, so their names are stored
        // relative to it and the bytes do not depend on where the source tree lies.
        FillRichProject(doc, wxPathOnly(fixture));
        wxString error;
        ASSERT_TRUE(doc.SaveProject(fixture, error)) << error;
    }
    // Stored file names are relative to the project, so it is saved again
    // beside itself.
    CTempDir dir;
    const wxString copy = dir.File("rich-site-307.brs");
    // Opened from a copy, so the committed file is not touched by the test.
    ASSERT_TRUE(wxCopyFile(fixture, copy));
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(doc.OpenProject(copy, error)) << error;
    EXPECT_EQ(doc.m_arrPageItems.at(0)->m_Page.m_strBackgroundImage, dir.File("bg.png"));
    // Saved into the same folder as the copy. Another folder would change the relative file names
    // and with them the bytes, although nothing is wrong.
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_EQ(Hex(FileBytes(fixture)), Hex(FileBytes(dir.File("again.brs"))));
}

TEST(ProjectFile, TheFuzzSeedsAreProjectsThatOpen)
{
    // Small valid projects for the fuzz target, which knows only the
    // program's own classes; written again with BRISEL_WRITE_FIXTURES=1.
    const wxString folder = testutil::FixturePath("fuzz/project");
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        wxString error;
        CBriselDoc onePage;
        AddItem(onePage, nullptr, "index", 0);
        ASSERT_TRUE(onePage.SaveProject(folder + "/one-page.brs", error)) << error;

        CBriselDoc rich;
        FillRichProject(rich, folder);
        std::vector<CBriselObject*>& objects = rich.m_arrPageItems[0]->m_Page.m_arrObjects;
        // A reference to the pointer itself, so that the assignment at the end replaces the entry
        // in the page's list and not just a local variable.
        for (CBriselObject*& object : objects)
        {
            if (wxDynamicCast(object, CProjectTestObject))
            {
                CBriselObject* plain = new CBriselObject(object->m_rect);
                plain->m_pDoc = object->m_pDoc;
                plain->m_pPageItem = object->m_pPageItem;
                // The id must be kept, as the breakpoints find the state of an object by its id.
                // All values are taken over before the old object is deleted.
                plain->m_nObjectID = object->m_nObjectID;
                delete object;
                object = plain;
            }
        }
        ASSERT_TRUE(rich.SaveProject(folder + "/site-tree-and-breakpoints.brs", error)) << error;

        // One version on each side of 188, so the seeds cover both a file without the site
        // settings and one with them. The object list is emptied because the fuzz target does not
        // know the test class.
        for (int version : {150, 250})
        {
            OldFile f;
            f.fileVersion = version;
            f.pageVersion = version;
            f.objectClasses.clear();
            f.nesting = 2;
            ASSERT_TRUE(WriteFileBytes(wxString::Format("%s/version-%d.brs", folder, version), WriteOldFile(f)));
        }
    }
    wxArrayString seeds;
    wxDir::GetAllFiles(folder, &seeds, "*.brs");
    // Two projects of the current version and two old ones make four. Without this check a folder
    // that is empty or not found would let the loop below pass without opening anything.
    EXPECT_GE(seeds.GetCount(), 4u);
    for (const wxString& seed : seeds)
    {
        CBriselDoc doc;
        wxString error;
        EXPECT_TRUE(doc.OpenProject(seed, error)) << error;
    }
}

struct VersionCase
{
    int version;     // the version item of the file
    int readAs;      // the version it is read as
};

// Carries no state; it only gives the test below its parameter, and the list of versions further
// down creates one test for each entry.
class ProjectFileVersions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(ProjectFileVersions, OlderFilesReadOnlyTheItemsTheirVersionHad)
{
    const VersionCase c = GetParam();
    // The settings changed below belong to the whole program and would otherwise be seen by tests
    // that run later.
    CAppSettingsGuard guard;
    CAppSettings& settings = GetAppSettings();
    // All four are true while the file stores false for them. The value found after reading thus
    // tells where it came from: false from the file, true from the settings.
    settings.m_bIncludePageNameInID = true;
    settings.m_bExternalStyleSheet = true;
    settings.m_bExternalGlobalStyleSheet = true;
    settings.m_bUseCSS3Gradients = true;

    OldFile f;
    f.fileVersion = c.version;
    // Document and page are both laid out for the version the file is to be read as; only the
    // version item itself may differ.
    f.layoutVersion = c.readAs;
    f.pageVersion = c.readAs;
    CBriselDoc doc;
    ASSERT_TRUE(ReadBytes(doc, WriteOldFile(f))) << doc.m_strReadError;

    EXPECT_EQ(doc.m_nLoadedFileVersion, c.readAs);
    // Reading brings the document up to the current version, so the next save writes the current
    // layout whatever the file was.
    EXPECT_EQ(doc.m_nFileVersion, CBriselDoc::CurrentFileVersion);
    EXPECT_EQ(doc.m_strSiteURL, "http://old.example.com/");
    EXPECT_EQ(doc.m_strSearchIndexFile, "old-index.js");
    EXPECT_EQ(doc.m_nReserved1, 7);
    const bool hasColours = c.readAs >= 103;
    // Red is 10 times 3 from the file, or 16 times 3 from the default ramp when the file has no
    // colours.
    EXPECT_EQ(doc.m_colCustom[3], hasColours ? wxColour(30, 1, 2) : wxColour(48, 48, 48));
    const bool hasSiteSettings = c.readAs >= 188;
    // Without them the four style-sheet flags come from the program's settings.
    EXPECT_EQ(doc.m_bIncludePageNameInID, !hasSiteSettings);
    EXPECT_EQ(doc.m_bExternalStyleSheet, !hasSiteSettings);
    EXPECT_EQ(doc.m_bExternalGlobalStyleSheet, !hasSiteSettings);
    EXPECT_EQ(doc.m_bUseCSS3Gradients, !hasSiteSettings);
    EXPECT_EQ(doc.m_strBaseURL == "http://old.example.com/base/", hasSiteSettings);
    EXPECT_EQ(doc.m_arrWebFonts.GetCount(), hasSiteSettings ? 1u : 0u);
    const bool hasResponsive = c.readAs >= 290;
    // The file holds true for the first and false for the second, and the defaults are the other
    // way round, so one condition serves for both with opposite sign.
    EXPECT_EQ(doc.m_bKeepInlineStyles, hasResponsive);
    EXPECT_EQ(doc.m_bIncludeVisibility, !hasResponsive);

    // Objects of files from before responsive pages are upgraded once each.
    CBriselPage& page = IndexPage(doc);
    ASSERT_EQ(page.m_arrObjects.size(), 2u);
    for (CBriselObject* object : page.m_arrObjects)
    {
        auto* counted = wxDynamicCast(object, CProjectTestObject);
        ASSERT_NE(counted, nullptr);
        EXPECT_EQ(counted->m_nMarker, 4242);
        // The upgrade must happen exactly once for a file before 290 and not at all later; a
        // second pass would convert values that have been converted already.
        EXPECT_EQ(counted->m_nUpgrades, hasResponsive ? 0 : 1);
    }
}

// The versions stand in pairs on both sides of each gate: 102 and 103, 187 and 188, 289 and 290. A
// comparison that is off by one fails in exactly one of the pair.
INSTANTIATE_TEST_SUITE_P(Gates, ProjectFileVersions,
                         ::testing::Values(VersionCase{5, 100}, VersionCase{100, 100}, VersionCase{102, 102},
                                           VersionCase{103, 103}, VersionCase{150, 150}, VersionCase{187, 187},
                                           VersionCase{188, 188}, VersionCase{200, 200}, VersionCase{250, 250},
                                           VersionCase{289, 289}, VersionCase{290, 290}, VersionCase{295, 295},
                                           VersionCase{305, 305}));

struct PageVersionCase
{
    int version;
    // Together with the version and the jQuery flag this is what goes into the file; the members
    // from backgroundSize on are what must come out.
    int legacyBackgroundMode;
    bool legacyJQuery;
    wxString backgroundSize;
    int phpVersion;
    int jQueryVersion;
    wxString theme;
    wxString lineHeight;
};

class PageRecordVersions : public ::testing::TestWithParam<PageVersionCase>
{
};

// Values that older records store in another form are converted while reading. Afterwards the
// record counts as one of the current version, so nothing later in the program has to ask for its
// age.
TEST_P(PageRecordVersions, OlderPageRecordsAreConverted)
{
    const PageVersionCase c = GetParam();
    OldFile f;
    f.fileVersion = c.version;
    f.pageVersion = c.version;
    f.legacyBackgroundMode = c.legacyBackgroundMode;
    f.legacyJQuery = c.legacyJQuery;
    CBriselDoc doc;
    ASSERT_TRUE(ReadBytes(doc, WriteOldFile(f))) << doc.m_strReadError;
    const CBriselPage& page = IndexPage(doc);
    EXPECT_EQ(page.m_strBackgroundSize, c.backgroundSize);
    EXPECT_EQ(page.m_nPhpVersion, c.phpVersion);
    EXPECT_EQ(page.m_nJQueryVersion, c.jQueryVersion);
    EXPECT_EQ(page.m_strTheme, c.theme);
    EXPECT_EQ(page.m_strLineHeight, c.lineHeight);
    EXPECT_EQ(page.m_nRecordVersion, 305);
    EXPECT_EQ(page.m_strTitle, "Old page");
    EXPECT_EQ(page.m_arrGuides.GetCount(), 1u);
    // Fixed size 1 in the file: not automatic.
    EXPECT_FALSE(page.m_bAutoPageSize);
}

// In version 250 background mode 2 becomes "100% 100%", 1 becomes "fixed" and 3 leaves the size
// empty. A set jQuery flag gives version 0 and a cleared one 1. From 290 on the record has items
// of its own for these, so the last two cases ignore mode and flag and take "contain" and 1. Line
// height is stored only from 300 on, hence "1.1875" in all but the last.
INSTANTIATE_TEST_SUITE_P(
    Conversions, PageRecordVersions,
    ::testing::Values(PageVersionCase{250, 2, false, "100% 100%", 0, 1, "smoothness", "1.1875"},
                      PageVersionCase{250, 1, true, "fixed", 0, 0, "smoothness", "1.1875"},
                      PageVersionCase{250, 3, false, "", 0, 1, "smoothness", "1.1875"},
                      // Before the theme items the legacy jQuery flag counts as set.
                      PageVersionCase{150, 2, false, "100% 100%", 0, 0, "cupertino", "1.1875"},
                      PageVersionCase{295, 2, true, "contain", 1, 1, "smoothness", "1.1875"},
                      PageVersionCase{305, 2, true, "contain", 1, 1, "smoothness", "1.5"}));

TEST(PageRecord, PageSizesBeyondWhatTheCanvasShowsAreCut)
{
    struct SizeCase
    {
        wxSize stored;
        wxSize read;
    };
    // Width and height are limited to 32767 separately: 32768 by 10 loses one in width and keeps
    // its height. There is no lower limit, so negative sizes are read as they stand.
    const SizeCase cases[] = {
        {{40000, 50000}, {32767, 32767}},
        {{32768, 10}, {32767, 10}},
        {{32767, 32767}, {32767, 32767}},
        {{-5, -7}, {-5, -7}},
    };
    for (const SizeCase& c : cases)
    {
        OldFile f;
        f.pageSize = c.stored;
        CBriselDoc doc;
        ASSERT_TRUE(ReadBytes(doc, WriteOldFile(f))) << doc.m_strReadError;
        EXPECT_EQ(IndexPage(doc).m_sizePage, c.read) << c.stored.x << " x " << c.stored.y;
    }
}

TEST(PageRecord, APageWrittenAndReadIntoANewPageKeepsItsSettings)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddItem(doc, nullptr, "index", 0);
    item->m_Page.m_bAutoPageSize = true;
    item->m_Page.m_bNotInSiteMap = true;
    item->m_Page.m_strLineHeight = "2";
    const std::vector<unsigned char> written = PageBytes(item->m_Page);

    // A fresh item outside any document, so every setting found in it afterwards must have come
    // from the bytes.
    CBriselPageItem other;
    ASSERT_TRUE(ReadPageBytes(doc, written, other.m_Page));
    EXPECT_TRUE(other.m_Page.m_bAutoPageSize);
    EXPECT_TRUE(other.m_Page.m_bNotInSiteMap);
    EXPECT_EQ(other.m_Page.m_strLineHeight, "2");
    // Writing the page again also covers the settings that are not checked one by one.
    EXPECT_EQ(Hex(PageBytes(other.m_Page)), Hex(written));
}

// The texts a constructor leaves out when it makes an object for reading,
// with the kinds that are made that way.
struct SReadingKind
{
    const wxClassInfo* info;
    // Tells whether the object may be treated as a CWebImage. The helpers below rely on it for an
    // unchecked cast, so an entry marked wrongly would make them read fields that do not exist.
    bool picture;
};

// The order matters: a later test works out the kind of an object from its index in the page.
const SReadingKind kReadingKinds[] = {
    {wxCLASSINFO(CWebImage), true},
    {wxCLASSINFO(CWebImageMap), true},
    {wxCLASSINFO(CWebText), false},
};

std::vector<wxString> LeftOutTexts(CBriselObject& object, bool picture)
{
    // Every kind has the gradient name; the two watermark texts exist only for pictures.
    std::vector<wxString> texts{object.m_strGradientName};
    if (picture)
    {
        CWebImage& image = static_cast<CWebImage&>(object);
        texts.push_back(image.m_strWaterMarkText);
        texts.push_back(image.m_strWaterMarkFontName);
    }
    return texts;
}

// Gives the texts left out values of their own (empty ones too) or keeps
// the defaults.
void SetLeftOutTexts(CBriselObject& object, bool picture, int variant)
{
    // Three variants: 0 keeps the defaults, 1 empties the texts and 2 sets new ones. The empty
    // ones matter most, since an object made without its defaults could pass by accident if
    // reading skipped empty texts. Variant 2 includes letters outside ASCII.
    if (variant == 0)
        return;
    object.m_strGradientName = variant == 1 ? wxString() : wxString(wxS("Sunset \u00e9t\u00e9"));
    if (picture)
    {
        CWebImage& image = static_cast<CWebImage&>(object);
        image.m_strWaterMarkText = variant == 1 ? wxString() : wxString(wxS("A much longer watermark line"));
        image.m_strWaterMarkFontName = variant == 1 ? wxString() : wxString(wxS("Verdana"));
    }
}

// Constructors may leave out texts that reading will overwrite anyway. That holds only if reading
// sets each of them, including to an empty text, so an object made within the scope and one made
// outside it are filled from the same record and compared.
TEST(ObjectsMadeForReading, ReadTheSameAsObjectsMadeWithTheirDefaults)
{
    for (const SReadingKind& kind : kReadingKinds)
    {
        // Made outside the scope, an object keeps every default.
        std::unique_ptr<wxObject> plain(kind.info->CreateObject());
        CBriselObject& fresh = *static_cast<CBriselObject*>(plain.get());
        std::vector<wxString> defaults{"Aqua"};
        if (kind.picture)
        {
            defaults.push_back("Your text here");
            defaults.push_back("Arial");
        }
        EXPECT_EQ(LeftOutTexts(fresh, kind.picture), defaults) << kind.info->GetClassName();

        for (int variant : {0, 1, 2})
        {
            std::unique_ptr<wxObject> source(kind.info->CreateObject());
            CBriselObject& stored = *static_cast<CBriselObject*>(source.get());
            SetLeftOutTexts(stored, kind.picture, variant);
            const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);

            std::unique_ptr<wxObject> oldWay(kind.info->CreateObject());
            std::unique_ptr<wxObject> newWay;
            {
                // The scope surrounds only the creation of the object, and the pointer is declared
                // outside it, so the object lives on when the scope ends. The record is loaded
                // after that.
                CObjectReadingScope reading;
                newWay.reset(kind.info->CreateObject());
            }
            CBriselObject& before = *static_cast<CBriselObject*>(oldWay.get());
            CBriselObject& after = *static_cast<CBriselObject*>(newWay.get());
            ASSERT_TRUE(testutil::LoadRecord(bytes, before)) << kind.info->GetClassName();
            ASSERT_TRUE(testutil::LoadRecord(bytes, after)) << kind.info->GetClassName();
            EXPECT_EQ(LeftOutTexts(after, kind.picture), LeftOutTexts(before, kind.picture))
                << kind.info->GetClassName() << " " << variant;
            // Compared with the stored object as well, because two objects that were both read
            // wrongly would still agree with each other.
            EXPECT_EQ(LeftOutTexts(after, kind.picture), LeftOutTexts(stored, kind.picture))
                << kind.info->GetClassName() << " " << variant;
            EXPECT_EQ(Hex(testutil::StoreRecord(after)), Hex(testutil::StoreRecord(before)))
                << kind.info->GetClassName() << " " << variant;
        }
    }
}

// The same through a whole page: here the page's own reading creates the objects, whereas the test
// above made them by hand.
TEST(ObjectsMadeForReading, APageOfEveryKindReadsBackItsOwnBytes)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddItem(doc, nullptr, "index", 0);
    int variant = 0;
    for (const SReadingKind& kind : kReadingKinds)
        for (int i = 0; i < 3; ++i)
        {
            CBriselObject* object = static_cast<CBriselObject*>(kind.info->CreateObject());
            // The counter runs from 0 to 8, so each kind gets the variants 0, 1 and 2. It has been
            // raised by the time the next line uses it, which puts the objects at 10 to 90 across.
            SetLeftOutTexts(*object, kind.picture, variant++ % 3);
            AddObject(item, object, wxRect(10 * variant, 5, 40, 30));
        }
    const std::vector<unsigned char> written = PageBytes(item->m_Page);

    CBriselPageItem other;
    ASSERT_TRUE(ReadPageBytes(doc, written, other.m_Page));
    ASSERT_EQ(other.m_Page.m_arrObjects.size(), item->m_Page.m_arrObjects.size());
    for (size_t i = 0; i < other.m_Page.m_arrObjects.size(); ++i)
    {
        // Three objects were added for each kind: indexes 0 to 2 are images, 3 to 5 image maps and
        // 6 to 8 texts.
        const bool picture = kReadingKinds[i / 3].picture;
        EXPECT_EQ(LeftOutTexts(*other.m_Page.m_arrObjects[i], picture),
                  LeftOutTexts(*item->m_Page.m_arrObjects[i], picture))
            << i;
    }
    EXPECT_EQ(Hex(PageBytes(other.m_Page)), Hex(written));
    // Reading the page must leave the scope again. If it stayed active, objects created afterwards
    // by the user would lack their default texts.
    EXPECT_FALSE(CObjectReadingScope::IsActive());
}

// The layout of a newer version cannot be known, so the file is refused by its version number
// alone, even though the items behind it are complete and readable here. The values reach from one
// above the current version to the largest int.
TEST(ProjectFileVersions, FilesOfNewerVersionsAreRefusedAndTheProjectStays)
{
    for (int version : {CBriselDoc::CurrentFileVersion + 1, 400, 32000, 40000, INT_MAX})
    {
        CBriselDoc doc;
        FillKeptProject(doc);
        // The whole project is written out before and after, which compares every stored setting
        // without naming them.
        const std::vector<unsigned char> before = ProjectBytes(doc);
        OldFile f;
        f.fileVersion = version;
        EXPECT_FALSE(ReadBytes(doc, WriteOldFile(f))) << version;
        EXPECT_NE(doc.m_strReadError.Find("newer version"), wxNOT_FOUND) << doc.m_strReadError;
        // The reason names the version found in the file, so the user can tell which program it
        // needs.
        EXPECT_NE(doc.m_strReadError.Find(wxString::Format("%d", version)), wxNOT_FOUND) << doc.m_strReadError;
        EXPECT_EQ(Hex(ProjectBytes(doc)), Hex(before)) << version;
        EXPECT_EQ(doc.m_nFileVersion, CBriselDoc::CurrentFileVersion);
    }
}

struct DamagedCase
{
    const char* what;
    OldFile file;
    const char* reason; // part of the reason given, or "" for any
};

// Replaces both default objects, so a file with one bad name has that name as its first or only
// object.
OldFile WithClasses(std::vector<wxString> classes)
{
    OldFile f;
    f.objectClasses = std::move(classes);
    return f;
}

// An argument of -1 leaves the true count in place, which lets each case falsify a single one.
OldFile WithCounts(int items, int children, int objects, int guides)
{
    OldFile f;
    f.itemCount = items;
    f.childCount = children;
    f.objectCount = objects;
    f.guideCount = guides;
    return f;
}

OldFile Nested(int levels)
{
    OldFile f;
    f.nesting = levels;
    return f;
}

TEST(ProjectFileRobustness, DamagedAndHostileFilesAreRefusedAndTheProjectStays)
{
    // The class cases come in two kinds. A name that is not registered is an unknown kind. A
    // registered class that is no page object must be refused too, or the reader would treat a
    // document, a tree node or a stream as an object on the page.
    const DamagedCase cases[] = {
        {"unknown object kind", WithClasses({"CProjectTestObject", "CNoSuchKind"}), "unknown kind (\"CNoSuchKind\")"},
        {"empty class name", WithClasses({""}), "unknown kind"},
        {"site tree node as object", WithClasses({"CBriselPageItem"}), "\"CBriselPageItem\" where a page object"},
        {"page as object", WithClasses({"CBriselPage"}), "where a page object"},
        {"document as object", WithClasses({"CBriselDoc"}), "where a page object"},
        {"style as object", WithClasses({"CStyle"}), "where a page object"},
        {"abstract base class", WithClasses({"wxObject"}), "where a page object"},
        {"toolkit class", WithClasses({"wxMemoryOutputStream"}), "where a page object"},
        {"huge top-level count", WithCounts(INT_MAX, -1, -1, -1), "damaged"},
        {"huge child count", WithCounts(-1, INT_MAX, -1, -1), "damaged"},
        {"huge object count", WithCounts(-1, -1, INT_MAX, -1), "damaged"},
        {"huge guide count", WithCounts(-1, -1, -1, INT_MAX), "damaged"},
        // The third "class name" is the item after the objects.
        {"object count beyond the records", WithCounts(-1, -1, 3, -1), "unknown kind (\"before end\")"},
        {"tree nested deeper than any editor builds", Nested(5000), "damaged"},
    };
    for (const DamagedCase& c : cases)
    {
        CBriselDoc doc;
        FillKeptProject(doc);
        const std::vector<unsigned char> before = ProjectBytes(doc);
        EXPECT_FALSE(ReadBytes(doc, WriteOldFile(c.file))) << c.what;
        EXPECT_NE(doc.m_strReadError.Find(c.reason), wxNOT_FOUND) << c.what << ": " << doc.m_strReadError;
        // The file is read in full before the project is replaced; a reader filling the document
        // as it went would leave a mixture behind.
        EXPECT_EQ(Hex(ProjectBytes(doc)), Hex(before)) << c.what;
        EXPECT_EQ(doc.m_nFileVersion, CBriselDoc::CurrentFileVersion) << c.what;
    }
}

// Counterpart to the refusal at 5000 levels: the limit must leave room for trees such as this one
// with 40 folders.
TEST(ProjectFileRobustness, ATreeNestedAsDeepAsEditorsBuildIsRead)
{
    CBriselDoc doc;
    ASSERT_TRUE(ReadBytes(doc, WriteOldFile(Nested(40)))) << doc.m_strReadError;
    EXPECT_EQ(IndexPage(doc).m_strTitle, "Old page");
}

// Cuts the project after each possible number of bytes, from none to all but the last. Wherever
// the end falls, within a number, a text or between two records, reading has to notice it and give
// a reason.
TEST(ProjectFileRobustness, EveryTruncationOfARichProjectIsRefused)
{
    CTempDir dir;
    CBriselDoc rich;
    FillRichProject(rich, dir.Path());
    const std::vector<unsigned char> whole = ProjectBytes(rich);

    // One document takes all the refused files in turn, so anything that a failed attempt left
    // behind would add up and show in the comparison at the end.
    CBriselDoc doc;
    FillKeptProject(doc);
    const std::vector<unsigned char> before = ProjectBytes(doc);
    for (size_t length = 0; length < whole.size(); ++length)
    {
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + static_cast<long>(length));
        ASSERT_FALSE(ReadBytes(doc, cut)) << "cut after " << length << " of " << whole.size() << " bytes";
        ASSERT_FALSE(doc.m_strReadError.empty());
    }
    EXPECT_EQ(Hex(ProjectBytes(doc)), Hex(before));
    // The uncut bytes are accepted by the same document, which shows that the refusals were due to
    // the cuts and have not made it unusable.
    EXPECT_TRUE(ReadBytes(doc, whole)) << doc.m_strReadError;
}

TEST(ProjectFileRobustness, OpeningNamesTheFileAndTheReason)
{
    CTempDir dir;
    struct OpenCase
    {
        const char* what;
        wxString path;
        std::vector<unsigned char> bytes; // written to path unless empty and not wanted
        // Needed beside the bytes, because an empty file and a missing one both have none: the
        // first must be created and the second must not.
        bool write;
        const char* reason;
    };
    OldFile newer;
    newer.fileVersion = CBriselDoc::CurrentFileVersion + 1;
    const OpenCase cases[] = {
        {"missing file", dir.File("missing.brs"), {}, false, "does not exist"},
        {"folder", dir.Path(), {}, false, "folder"},
        {"empty file", dir.File("empty.brs"), {}, true, "empty"},
        {"not a project", dir.File("text.brs"), {'h', 'e', 'l', 'l', 'o', '\n'}, true, "damaged"},
        {"newer version", dir.File("newer.brs"), WriteOldFile(newer), true, "newer version"},
        {"unknown kind", dir.File("kind.brs"), WriteOldFile(WithClasses({"CNoSuchKind"})), true, "unknown kind"},
    };
    for (const OpenCase& c : cases)
    {
        if (c.write)
        {
            ASSERT_TRUE(WriteFileBytes(c.path, c.bytes)) << c.what;
        }
        CBriselDoc doc;
        FillKeptProject(doc);
        // Given a name of its own first, so that a failed opening which took over the new name
        // would be noticed. Otherwise the next save would go to the wrong file.
        doc.SetFilename("/kept/kept.brs", false);
        const std::vector<unsigned char> before = ProjectBytes(doc);
        wxString error;
        EXPECT_FALSE(doc.OpenProject(c.path, error)) << c.what;
        // Each message starts the same way and names the file; the reason, different for each
        // case, follows it.
        EXPECT_TRUE(error.StartsWith(wxString::Format("The project \"%s\" cannot be opened: ", c.path))) << error;
        EXPECT_NE(error.Find(c.reason), wxNOT_FOUND) << c.what << ": " << error;
        EXPECT_EQ(doc.GetFilename(), "/kept/kept.brs") << c.what;
        EXPECT_EQ(Hex(ProjectBytes(doc)), Hex(before)) << c.what;
    }
}

TEST(ProjectFile, StoredPathsAreResolvedBesideTheProjectOrItsPreviousFile)
{
    CTempDir dir;
    const wxString oldFolder = dir.Path() + "/old";
    const wxString newFolder = dir.Path() + "/new";
    ASSERT_TRUE(wxFileName::Mkdir(oldFolder) && wxFileName::Mkdir(newFolder));
    ASSERT_TRUE(WriteFileBytes(oldFolder + "/only-old.png", {1}));
    ASSERT_TRUE(WriteFileBytes(newFolder + "/both.png", {1}));
    ASSERT_TRUE(WriteFileBytes(oldFolder + "/both.png", {1}));

    CBriselDoc doc;
    doc.SetFilename(oldFolder + "/site.brs", false);
    // From here on the two places differ. A stored name is looked for beside the project path
    // first and then beside the previous file name.
    doc.m_strProjectPath = newFolder + "/site.brs"; // a save to a new place under way
    struct PathCase
    {
        wxString stored;
        wxString absolute;
    };
    // "both.png" exists in both folders and is taken from the new one, "only-old.png" is found
    // only in the old one, and a file that exists in neither is still given a path in the old
    // folder. Web addresses are returned as they are.
    const PathCase cases[] = {
        {"", ""},
        {"both.png", newFolder + "/both.png"},
        {"only-old.png", oldFolder + "/only-old.png"},
        {"nowhere.png", oldFolder + "/nowhere.png"},
        {"img/../both.png", newFolder + "/both.png"},
        {"http://example.com/a.png", "http://example.com/a.png"},
        {"https://example.com/a.png", "https://example.com/a.png"},
        // No "~" expansion: a stored name never leads into the home folder.
        {"~/x.png", oldFolder + "/~/x.png"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(doc.GetAbsolutePath(c.stored), c.absolute) << c.stored;

    // The way back, with the members in exchanged roles: "stored" holds the absolute path put in
    // and "absolute" the relative one expected. The new folder is the base, so a file one level up
    // becomes "../a.png", while web addresses, also those without a scheme, stay whole.
    const PathCase relative[] = {
        {"", ""},
        {newFolder + "/images/a.png", "images/a.png"},
        {dir.Path() + "/a.png", "../a.png"},
        {"https://example.com/a.png", "https://example.com/a.png"},
        {"//cdn.example.com/a.js", "//cdn.example.com/a.js"},
    };
    for (const PathCase& c : relative)
        EXPECT_EQ(doc.GetRelativePath(c.stored), c.absolute) << c.stored;
}

TEST(ProjectFile, OpeningThroughTheFrameworkNamesTheDocumentAfterItsFile)
{
    CTempDir dir;
    CBriselDoc written;
    FillRichProject(written, dir.Path());
    wxString error;
    ASSERT_TRUE(written.SaveProject(dir.File("site.brs"), error)) << error;

    // Set to a value that no count can have, so the 0 found after opening shows that the counter
    // was started again for this project.
    CBriselApp::s_nMissingImages = -1; // reported for the previous project
    CBriselDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir.File("site.brs"))) << doc.m_strLastError;
    EXPECT_EQ(doc.GetFilename(), dir.File("site.brs"));
    EXPECT_EQ(doc.m_strProjectPath, dir.File("site.brs"));
    // The title is the file name without its folder.
    EXPECT_EQ(doc.GetTitle(), "site.brs");
    // The document counts as saved and unmodified right after opening. Reading sets fields and
    // adds objects, so the modified flag has to be cleared at the end.
    EXPECT_TRUE(doc.GetDocumentSaved());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(CBriselApp::s_nMissingImages, 0);
    EXPECT_EQ(doc.m_arrPageItems.size(), 3u);

    ASSERT_TRUE(WriteFileBytes(dir.File("broken.brs"), {0, 0, 0, 0, 0, 0, 0, 1, 'i'}));
    CBriselDoc broken;
    // A failed opening gives false and keeps its reason in m_strLastError. The document stays
    // empty and does not count as saved, so it is not taken for a project that has a file.
    EXPECT_FALSE(broken.OnOpenDocument(dir.File("broken.brs")));
    EXPECT_TRUE(broken.m_strLastError.StartsWith("The project \"" + dir.File("broken.brs") + "\" cannot be opened"))
        << broken.m_strLastError;
    EXPECT_TRUE(broken.m_arrPageItems.empty());
    EXPECT_FALSE(broken.GetDocumentSaved());
}
