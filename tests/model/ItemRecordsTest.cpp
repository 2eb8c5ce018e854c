/*
 * Checks several small records, two of them trees, by filling them, storing them to archive bytes,
 * loading the bytes into another object and comparing. Menu and file items store their children
 * behind a count inside the parent's record, so loading recurses, and a damaged count, excessive
 * depth or a cut stream must end it with a failure. The helpers at the top build menu trees and
 * print them as text, which turns a comparison of whole trees into one of strings. Other tests
 * cover defaults, deep copies and text replacement.
 */
#include "model/FileItem.h"
#include "model/GuideLine.h"
#include "model/HeadLine.h"
#include "model/JavaScriptProperty.h"
#include "model/MenuBarItem.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

using namespace testutil;

namespace
{
CMenuBarItem MenuItem(const wxString& text, const wxString& name)
{
    CMenuBarItem item;
    item.m_strText = text;
    // The URL repeats the text, so a replacement that wrongly reached the URLs would be seen:
    // "Shoes" gets "Shoes.html".
    item.m_strURL = text + ".html";
    item.m_strTarget = "_self";
    item.m_strExtra = "x";
    item.m_strName = name;
    return item;
}

// Products
//   Shoes
//     Red shoes, Blue shoes
//   Hats
CMenuBarItem ThreeLevelMenu()
{
    CMenuBarItem root = MenuItem("Products", "Item1");
    CMenuBarItem shoes = MenuItem("Shoes", "Item2");
    shoes.m_arrChildren.Add(MenuItem("Red shoes", "Item3"));
    shoes.m_arrChildren.Add(MenuItem("Blue shoes", "Item4"));
    // The array takes a copy, so shoes must have both its children by now; one added to the local
    // later would be missing from root.
    root.m_arrChildren.Add(shoes);
    root.m_arrChildren.Add(MenuItem("Hats", "Item5"));
    return root;
}

// Texts and names of a tree, depth first, one level marker per step down.
wxString Outline(const CMenuBarItem& item, const wxString& indent = "")
{
    // The item's own line comes before those of its children, so depth and sibling order both
    // show: "Red shoes", two steps down, starts with ">>".
    wxString text = indent + item.m_strText + "|" + item.m_strURL + "|" + item.m_strTarget + "|" + item.m_strExtra +
                     "|" + item.m_strName + "\n";
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        text += Outline(item.m_arrChildren[i], indent + ">");
    return text;
}

// A chain of items, each the only child of the one before.
CMenuBarItem MenuChain(int length)
{
    CMenuBarItem leaf = MenuItem("leaf", "");
    // Starts at 1 because the leaf already counts: length 3 gives node, node, leaf. The chain
    // grows upwards, with each new parent taking the chain built so far.
    for (int i = 1; i < length; ++i)
    {
        CMenuBarItem parent = MenuItem("node", "");
        parent.m_arrChildren.Add(new CMenuBarItem(leaf));
        leaf = parent;
    }
    return leaf;
}
} // namespace

TEST(MenuBarItem, ThreeLevelTreeRoundTrips)
{
    CMenuBarItem menu = ThreeLevelMenu();
    const std::vector<unsigned char> bytes = StoreRecord(menu);
    // Five strings and the child count of the root, followed directly by the same six items of its
    // first child.
    EXPECT_EQ(ArchiveItemTypes(bytes).substr(0, 12), "sssssisssssi");

    CMenuBarItem loaded;
    ASSERT_TRUE(LoadRecord(bytes, loaded, 100));
    EXPECT_EQ(Outline(loaded), Outline(menu));
    EXPECT_EQ(Outline(loaded), "Products|Products.html|_self|x|Item1\n"
                               ">Shoes|Shoes.html|_self|x|Item2\n"
                               ">>Red shoes|Red shoes.html|_self|x|Item3\n"
                               ">>Blue shoes|Blue shoes.html|_self|x|Item4\n"
                               ">Hats|Hats.html|_self|x|Item5\n");
}

TEST(MenuBarItem, ReadingReplacesExistingChildren)
{
    CMenuBarItem leaf = MenuItem("Only", "Item9");
    CMenuBarItem loaded = ThreeLevelMenu();
    // A stored child count of 0 has to empty the array; otherwise "Shoes" and "Hats" would stay
    // below "Only".
    ASSERT_TRUE(LoadRecord(StoreRecord(leaf), loaded));
    EXPECT_EQ(Outline(loaded), "Only|Only.html|_self|x|Item9\n");
}

TEST(MenuBarItem, CopiesAreDeep)
{
    CMenuBarItem original = ThreeLevelMenu();
    const wxString before = Outline(original);
    CMenuBarItem copy(original);
    CMenuBarItem assigned = MenuItem("other", "Item7");
    assigned.m_arrChildren.Add(MenuItem("stale", "Item8"));
    assigned = original;
    CMenuBarItem& self = assigned;
    assigned = self;

    // One grandchild is changed and another added, two levels down, where a copy that shared its
    // inner arrays would follow the original.
    original.m_arrChildren[0].m_arrChildren[1].m_strText = "Green shoes";
    original.m_arrChildren[0].m_arrChildren.Add(MenuItem("More", "Item6"));
    EXPECT_EQ(Outline(copy), before);
    EXPECT_EQ(Outline(assigned), before);
    EXPECT_NE(&copy.m_arrChildren[0].m_arrChildren[0], &original.m_arrChildren[0].m_arrChildren[0]);
}

TEST(MenuBarItem, DamagedTreesStopTheLoad)
{
    // As deep as a file may nest: loads.
    CMenuBarItem deepest = MenuChain(CMenuBarItem::MaxStoredDepth + 1);
    CMenuBarItem loaded;
    // A chain of n items reaches n - 1 levels below its root, so MaxStoredDepth + 1 items put the
    // leaf exactly at the limit.
    EXPECT_TRUE(LoadRecord(StoreRecord(deepest), loaded));

    // One level more is taken for damage: the archive stops with an error.
    CMenuBarItem tooDeep = MenuChain(CMenuBarItem::MaxStoredDepth + 2);
    CMenuBarItem fromTooDeep;
    EXPECT_FALSE(LoadRecord(StoreRecord(tooDeep), fromTooDeep));

    // A child count larger than the stream can hold fails before reading.
    CMenuBarItem leaf = MenuItem("a", "b");
    // The first five items are the leaf's strings; the count that follows them is replaced by 1 <<
    // 30, or 1073741824, with no child behind it.
    std::vector<unsigned char> bytes = FirstArchiveItems(StoreRecord(leaf), 5);
    AppendIntItem(bytes, 1 << 30);
    CMenuBarItem fromHuge = ThreeLevelMenu();
    EXPECT_FALSE(LoadRecord(bytes, fromHuge));
    // The old children are gone even though the load failed, so a caller must not expect an
    // unchanged target.
    EXPECT_EQ(fromHuge.m_arrChildren.GetCount(), 0u);

    // A child cut short is not kept.
    CMenuBarItem menu = ThreeLevelMenu();
    std::vector<unsigned char> cut = StoreRecord(menu);
    // "Hats" is stored last and an int item takes 6 bytes, so the cut falls inside its child
    // count. "Shoes" was complete by then and stays with its two children.
    cut.resize(cut.size() - 3);
    CMenuBarItem fromCut;
    EXPECT_FALSE(LoadRecord(cut, fromCut));
    ASSERT_EQ(fromCut.m_arrChildren.GetCount(), 1u);
    EXPECT_EQ(fromCut.m_arrChildren[0].m_arrChildren.GetCount(), 2u);
}

TEST(MenuBarItem, ReplaceTextChangesOnlyTexts)
{
    struct Case
    {
        const char* find;
        const char* replace;
        bool matchCase;
        bool wholeWord;
        int count;
        // Null when the tree must come out unchanged.
        const char* outline;
    };
    // Case decides between 3 and 2 hits, as "Shoes" is skipped when case must match. "Item" occurs
    // in the names alone and gives 0. "hat" is a part of "Hats" but not a whole word, while "hats"
    // matches it once case is ignored.
    const Case cases[] = {
        {"shoes", "boots", false, false, 3,
         "Products|Products.html|_self|x|Item1\n>boots|Shoes.html|_self|x|Item2\n"
         ">>Red boots|Red shoes.html|_self|x|Item3\n>>Blue boots|Blue shoes.html|_self|x|Item4\n"
         ">Hats|Hats.html|_self|x|Item5\n"},
        {"shoes", "boots", true, false, 2,
         "Products|Products.html|_self|x|Item1\n>Shoes|Shoes.html|_self|x|Item2\n"
         ">>Red boots|Red shoes.html|_self|x|Item3\n>>Blue boots|Blue shoes.html|_self|x|Item4\n"
         ">Hats|Hats.html|_self|x|Item5\n"},
        {"Item", "X", false, false, 0, nullptr},
        {"hat", "cap", false, true, 0, nullptr},
        {"hats", "Caps", false, true, 1,
         "Products|Products.html|_self|x|Item1\n>Shoes|Shoes.html|_self|x|Item2\n"
         ">>Red shoes|Red shoes.html|_self|x|Item3\n>>Blue shoes|Blue shoes.html|_self|x|Item4\n"
         ">Caps|Hats.html|_self|x|Item5\n"},
    };
    for (const Case& c : cases)
    {
        CMenuBarItem menu = ThreeLevelMenu();
        const wxString before = Outline(menu);
        EXPECT_EQ(ReplaceText(&menu, c.find, c.replace, c.matchCase, c.wholeWord), c.count) << c.find;
        EXPECT_EQ(Outline(menu), c.outline ? wxString(c.outline) : before) << c.find;
    }
    EXPECT_EQ(ReplaceText(nullptr, "a", "b", false, false), 0);
}

TEST(FileItem, TreeRoundTripsWithPathsRelativeToTheProject)
{
    // The two folders are the project's old and new place; absolute paths below the first must
    // come back below the second.
    CTempDir first, second;
    const wxString oldFolder = first.Path();
    CFileItem root;
    root.m_strName = "downloads";
    root.m_strPath = oldFolder + "/downloads";
    root.m_bFolder = true;
    CFileItem pdf;
    pdf.m_strName = "manual.pdf";
    pdf.m_strPath = oldFolder + "/downloads/manual.pdf";
    CFileItem web;
    web.m_strName = "remote";
    web.m_strPath = "https://example.com/a.zip";
    CFileItem sub;
    sub.m_strName = "more";
    // This folder has no path of its own, and its child's address is a URL, which must not move
    // with the project.
    sub.m_bFolder = true;
    sub.m_arrChildren.Add(web);
    root.m_arrChildren.Add(pdf);
    root.m_arrChildren.Add(sub);

    CBriselDoc doc;
    doc.SetFilename(oldFolder + "/site.brs");
    const std::vector<unsigned char> bytes = StoreWith([&](wxSerialize& ar) {
        // Serialize gets the document through the archive's user data, and with it the folder that
        // paths are relative to.
        ar.SetUserData(&doc);
        root.Serialize(ar);
    });
    EXPECT_EQ(ArchiveItemTypes(bytes).substr(0, 4), "ssbi");

    // Opened from another folder, the paths follow the project.
    CBriselDoc moved;
    moved.SetFilename(second.Path() + "/site.brs");
    CFileItem loaded;
    // Four stale children, which the two stored ones must replace.
    loaded.m_arrChildren.Add(pdf, 4);
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) {
        ar.SetUserData(&moved);
        loaded.Serialize(ar);
    }));
    EXPECT_EQ(loaded.m_strName, "downloads");
    EXPECT_TRUE(loaded.m_bFolder);
    EXPECT_EQ(loaded.m_strPath, second.Path() + "/downloads");
    ASSERT_EQ(loaded.m_arrChildren.GetCount(), 2u);
    EXPECT_EQ(loaded.m_arrChildren[0].m_strPath, second.Path() + "/downloads/manual.pdf");
    ASSERT_EQ(loaded.m_arrChildren[1].m_arrChildren.GetCount(), 1u);
    EXPECT_EQ(loaded.m_arrChildren[1].m_arrChildren[0].m_strPath, "https://example.com/a.zip");

    // Copies are deep.
    CFileItem copy(loaded);
    loaded.m_arrChildren[1].m_arrChildren[0].m_strName = "changed";
    EXPECT_EQ(copy.m_arrChildren[1].m_arrChildren[0].m_strName, "remote");

    // Without a document the path is stored as it is.
    CFileItem plain;
    plain.m_strPath = "/srv/x.bin";
    CFileItem fromPlain;
    ASSERT_TRUE(LoadWith(StoreRecord(plain), 305, [&](wxSerialize& ar) {
        // With null user data there is no project folder to join, so the absolute path is left
        // alone.
        ar.SetUserData(nullptr);
        fromPlain.Serialize(ar);
    }));
    EXPECT_EQ(fromPlain.m_strPath, "/srv/x.bin");
}

TEST(FileItem, DamagedTreesStopTheLoad)
{
    CFileItem leaf;
    leaf.m_strName = "x";
    std::vector<unsigned char> bytes = FirstArchiveItems(StoreRecord(leaf), 3);
    AppendIntItem(bytes, 1 << 30);
    CFileItem loaded;
    loaded.m_arrChildren.Add(leaf);
    EXPECT_FALSE(LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_arrChildren.GetCount(), 0u);

    CFileItem chain;
    // Runs MaxStoredDepth + 1 times around the starting item, giving MaxStoredDepth + 2 items,
    // whose innermost lies one level below the limit.
    for (int i = 0; i <= CFileItem::MaxStoredDepth; ++i)
    {
        CFileItem parent;
        parent.m_bFolder = true;
        parent.m_arrChildren.Add(chain);
        chain = parent;
    }
    CFileItem fromChain;
    EXPECT_FALSE(LoadRecord(StoreRecord(chain), fromChain));
}

TEST(HeadLine, NewItemIsDatedNowWithAnEmptyLink)
{
    const wxDateTime before = wxDateTime::Now();
    CHeadLine item;
    EXPECT_EQ(item.m_strLink, "http://");
    EXPECT_TRUE(item.m_strTitle.empty());
    EXPECT_TRUE(item.m_strDescription.empty());
    EXPECT_TRUE(item.m_strEnclosure.empty());
    ASSERT_TRUE(item.m_dtDate.IsValid());
    EXPECT_LE((item.m_dtDate - before).GetSeconds().ToLong(), 5);
}

TEST(HeadLine, StoresALeadingHundredThatReadersSkip)
{
    CHeadLine item;
    item.m_strTitle = "News";
    item.m_strDescription = "Line one\r\nline two";
    item.m_strLink = "https://example.com/news";
    item.m_strEnclosure = "files/a.mp3";
    item.m_dtDate = wxDateTime(7, wxDateTime::Mar, 2015, 14, 5, 9);
    std::vector<unsigned char> bytes = StoreRecord(item);
    EXPECT_EQ(ArchiveItemTypes(bytes), "isssst");
    int marker = 0;
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) { ar >> marker; }));
    EXPECT_EQ(marker, 100);

    // Any leading value is accepted.
    std::vector<unsigned char> other = FromHex("00 00 00 00 00 00 00 01");
    AppendIntItem(other, 7);
    // Keeps what follows the first int item, which takes 6 bytes after the header, so the title
    // comes directly behind the 7.
    std::vector<unsigned char> rest(bytes.begin() + kArchiveHeaderBytes + 6, bytes.end());
    other.insert(other.end(), rest.begin(), rest.end());
    CHeadLine loaded;
    ASSERT_TRUE(LoadRecord(other, loaded, 100));
    EXPECT_EQ(loaded.m_strTitle, "News");
    EXPECT_EQ(loaded.m_strDescription, "Line one\r\nline two");
    EXPECT_EQ(loaded.m_strLink, "https://example.com/news");
    EXPECT_EQ(loaded.m_strEnclosure, "files/a.mp3");
    EXPECT_EQ(loaded.m_dtDate, item.m_dtDate);

    // A date that could not be read stays invalid through a round trip.
    item.m_dtDate = wxDateTime();
    // A new headline is dated now, so an invalid date after loading proves that the stored one was
    // taken over.
    CHeadLine undated;
    ASSERT_TRUE(LoadRecord(StoreRecord(item), undated));
    EXPECT_FALSE(undated.m_dtDate.IsValid());
}

TEST(GuideLine, NewGuideIsUnplacedHorizontalAndFree)
{
    CGuideLine guide;
    EXPECT_TRUE(guide.m_bHorizontal);
    EXPECT_EQ(guide.m_nPosition, -1);
    EXPECT_FALSE(guide.m_bLocked);
    EXPECT_EQ(ArchiveItemTypes(StoreRecord(guide)), "bib");

    // Each field leaves its default (true, -1 and false), so one skipped in storing or loading
    // would be noticed.
    guide.m_bHorizontal = false;
    guide.m_nPosition = 250;
    guide.m_bLocked = true;
    CGuideLine loaded;
    ASSERT_TRUE(LoadRecord(StoreRecord(guide), loaded, 100));
    EXPECT_FALSE(loaded.m_bHorizontal);
    EXPECT_EQ(loaded.m_nPosition, 250);
    EXPECT_TRUE(loaded.m_bLocked);
}

TEST(JavaScriptProperty, ListsCopyEveryAttribute)
{
    CJavaScriptProperty p;
    p.m_strName = "speed";
    p.m_strType = "enum";
    p.m_strVar = "s";
    p.m_strValue = "fast";
    p.m_strEnum = "slow,fast";
    CArrayJavaScriptProperty list;
    list.Add(p, 2);
    CArrayJavaScriptProperty copy(list);
    // Changed after the list was copied; a list sharing its items would show "slow" in the copy
    // too.
    list[0].m_strValue = "slow";
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_EQ(copy[0].m_strValue, "fast");
    EXPECT_EQ(copy[1].m_strEnum, "slow,fast");
    EXPECT_EQ(copy[1].m_strVar, "s");
}
