// The tab menu: defaults, the record at the file versions that differ, the
// theme pictures (sound and broken themes, names that are no theme), sizes
// with fixed metrics, the canvas, the markup and style rules of both modes,
// hostile texts, the published files, the rows and their changes (a theme's
// data file, the jQuery UI colours) and colour replacement.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebCssMenu.h"
#include "objects/menu/WebTabMenu.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace
{
// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    // The measurer applies to the whole process until the destructor hands back nullptr, so the
    // object must live as long as anything is measured, and two of them must not overlap: the end
    // of one would also end the other's. With 10 passed in, "abcd" measures 40 by 12.
    explicit CFixedMetrics(int perCharacter = 7)
    {
        SetTextMeasurer([perCharacter](const wxString& text, const wxFont&) {
            return wxSize(perCharacter * static_cast<int>(text.length()), 12);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// A resources folder of the test's own for its lifetime, with a "tabmenu"
// folder to fill.
struct CThemeFolder
{
    // The old value is read before it is overwritten. The variable has to be set before a menu
    // looks for a theme, so tests create this object ahead of their menus.
    CThemeFolder()
    {
        wxGetEnv("BRISEL_RESOURCES_DIR", &m_strOld);
        wxSetEnv("BRISEL_RESOURCES_DIR", m_Dir.Path());
        wxFileName::Mkdir(m_Dir.File("tabmenu"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~CThemeFolder() { wxSetEnv("BRISEL_RESOURCES_DIR", m_strOld); }
    // Makes a theme by making its folder, since a theme is known by its folder's name, and returns
    // the path to fill. The pictures go in under the same name plus "left.gif" or "right.gif".
    wxString Theme(const wxString& name)
    {
        const wxString folder = m_Dir.File("tabmenu/" + name);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return folder;
    }
    // A picture of width x height in three coloured bands, saved as PNG
    // under the name given (the format is found by content).
    static void Picture(const wxString& path, int width, int height)
    {
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetRGB(x, y, static_cast<unsigned char>(y * 80 % 256), 100, 200);
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    void Write(const wxString& path, const wxString& text)
    {
        wxFFile file(path, "wb");
        file.Write(text, wxConvUTF8);
    }
    testutil::CTempDir m_Dir;
    wxString m_strOld;
};

wxString Html(CBriselObject& object, bool dialog = false)
{
    return object.GetHTMLCode(dialog);
}

// The archive items of bytes without those whose index (from the first)
// drop names.
template <class Drop>
std::vector<unsigned char> WithoutItems(const std::vector<unsigned char>& bytes, Drop&& drop)
{
    // Holds where each item begins and, as its last entry, where the last item ends, so item i
    // covers the bytes from starts[i] up to starts[i + 1].
    std::vector<size_t> starts;
    size_t pos = testutil::kArchiveHeaderBytes;
    while (pos < bytes.size())
    {
        const size_t size = testutil::ArchiveItemSize(bytes, pos);
        // A size of 0 means the item cannot be read. Its bytes and all after it are then left out
        // of the result, because pos stays where it is and becomes the closing entry.
        if (size == 0)
            break;
        starts.push_back(pos);
        pos += size;
    }
    starts.push_back(pos);
    const size_t count = starts.size() - 1;
    std::vector<unsigned char> out(bytes.begin(), bytes.begin() + testutil::kArchiveHeaderBytes);
    for (size_t i = 0; i < count; ++i)
    {
        // The count is passed along with the index, so a caller can pick items from the end of the
        // record without knowing its length beforehand.
        if (!drop(i, count))
            out.insert(out.end(), bytes.begin() + starts[i], bytes.begin() + starts[i + 1]);
    }
    return out;
}

// A page "index" (id 1) of a document, which owns it.
struct CListedPage
{
    CListedPage()
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        doc.m_arrPageItems.push_back(item);
    }
    template <class T>
    T* Add(T* object, int objectId = 1)
    {
        // The id is written after Add, so the object has the id asked for whatever the document
        // gave it. With more than one object on the page pass different ids, as the default is 1
        // each time.
        doc.Add(item, object);
        object->m_nObjectID = objectId;
        return object;
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};

size_t ItemCount(const std::vector<unsigned char>& bytes)
{
    return testutil::ArchiveItemTypes(bytes).size();
}

// The record of object with the flags a copy need not share (the change
// flags, the kept reserved number, the skip-own-files flag) cleared.
std::vector<unsigned char> RecordAsCopied(CBriselObject& object)
{
    // The fields are cleared in the object itself, not in a copy, so the caller's menu has lost
    // its change flags afterwards.
    object.m_nReserved = -1;
    object.m_bSkipOwnFiles = object.m_bAssetsModified = object.m_bFilesModified = false;
    return testutil::StoreRecord(object);
}
} // namespace

TEST(TabMenu, ANewMenuHasItsDefaultsAndItsRecordAtEveryVersion)
{
    objecttest::CTestPage page;
    std::unique_ptr<CWebTabMenu> loose(new CWebTabMenu(wxRect(0, 0, 0, 0)));
    EXPECT_EQ(loose->m_arrItems[0], "Item 1||") << "three fields until the menu is on a page";
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(10, 10, 0, 0)), 1);
    EXPECT_EQ(menu->m_arrItems.GetCount(), 4u);
    EXPECT_EQ(menu->m_arrItems[3], "Item 4||||");
    EXPECT_EQ(menu->m_strImage, "User Defined") << "stored untranslated";
    EXPECT_EQ(menu->GetName(), "TabMenu");
    EXPECT_EQ(menu->GetImageIndex(), 44);
    EXPECT_EQ(menu->GetAssetCount(), 0);
    EXPECT_TRUE(menu->UseDIV());
    EXPECT_FALSE(menu->IsThemed());
    EXPECT_EQ(menu->m_nSpace, 3);
    EXPECT_EQ(menu->m_nBorderRadius, 5);
    EXPECT_TRUE(menu->m_bTransparent);
    EXPECT_TRUE(menu->m_bHoverUnderline);
    EXPECT_EQ(menu->m_colTabBorder, wxColour(85, 148, 210));
    EXPECT_EQ(menu->m_colActiveBack, wxColour(98, 112, 128));

    // Every field back, the spare paddings too, byte for byte.
    menu->m_nSpace = 7;
    menu->m_nTabPaddingLeft = 21;
    menu->m_bUseJQueryUITheme = true;
    menu->m_colHoverBack = wxColour(1, 2, 3);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*menu);
    CWebTabMenu back;
    ASSERT_TRUE(testutil::LoadRecord(bytes, back));
    // Storing the loaded menu again and comparing the bytes covers every stored field at once. The
    // values set above differ from the defaults, so one that was not read back would show here.
    EXPECT_EQ(testutil::StoreRecord(back), bytes);
    EXPECT_EQ(back.m_nSpareTabPaddingRight, 15);
    EXPECT_EQ(back.m_nSpace, 7);
    EXPECT_TRUE(back.m_bUseJQueryUITheme);

    // The copy is the same menu, its identity included.
    std::unique_ptr<CBriselObject> copy(menu->Clone(nullptr, nullptr));
    EXPECT_EQ(RecordAsCopied(*copy), RecordAsCopied(*menu));
    EXPECT_EQ(copy->m_strID, menu->m_strID);

    // Before version 190 the record lacks the bar's last five items and the
    // menu's last two; the tab paddings then follow the theme name.
    menu->m_bUseJQueryUITheme = false;
    // The left padding was set to 21 above, yet neither row expects 21: at the old version the
    // four paddings end up chosen by the theme name, one set for "User Defined" and another for a
    // theme such as "Blue".
    const struct
    {
        const char* theme;
        int left, top, right, bottom;
    } old[] = {{"User Defined", 4, 3, 4, 3}, {"Blue", 6, 5, 15, 4}};
    // The object's own items of version 290 on: four margins, a flag, the
    // transitions, the animations and the background size.
    const size_t baseItems = ItemCount(testutil::StoreWith([&](wxSerialize& ar) { menu->CBriselObject::Serialize(ar); }));
    for (const auto& row : old)
    {
        SCOPED_TRACE(row.theme);
        menu->m_strImage = row.theme;
        // From the end: the menu's two (spacing, jQuery UI flag), then past
        // its 43 others the bar's five.
        std::vector<unsigned char> record =
            WithoutItems(testutil::StoreRecord(*menu), [&](size_t i, size_t count) {
                // Here back counts from the record's end. 0 and 1 are the menu's last two items;
                // 45 to 49 are the bar's five, because 2 + 43 items lie behind them. The last
                // condition drops the final eight items of the base object: with 40 of them,
                // numbers 32 to 39. Writing i + 8 on the left avoids subtracting from an unsigned
                // count. Fifteen items go in all.
                const size_t back = count - 1 - i;
                return back <= 1 || (back >= 45 && back <= 49) || (i + 8 >= baseItems && i < baseItems);
            });
        // A second record behind it must read as the first.
        const std::vector<unsigned char> copy = record;
        // The archive header stands once at the front, so the second record is added without its
        // own. Reading one item too many or too few for the first menu would misplace the start of
        // the second, and the comparison of next with first would show it.
        record.insert(record.end(), copy.begin() + testutil::kArchiveHeaderBytes, copy.end());
        CWebTabMenu first, next;
        ASSERT_TRUE(testutil::LoadWith(record, 189, [&](wxSerialize& ar) {
            first.Serialize(ar);
            next.Serialize(ar);
        }));
        EXPECT_EQ(first.m_nTabPaddingLeft, row.left);
        EXPECT_EQ(first.m_nTabPaddingTop, row.top);
        EXPECT_EQ(first.m_nTabPaddingRight, row.right);
        EXPECT_EQ(first.m_nTabPaddingBottom, row.bottom);
        EXPECT_FALSE(first.m_bUseJQueryUITheme);
        EXPECT_EQ(first.m_nSpace, 7) << "the bar's spacing";
        EXPECT_EQ(first.m_strImage, row.theme);
        EXPECT_EQ(testutil::StoreRecord(next), testutil::StoreRecord(first)) << "the record behind it is intact";
    }

    // A damaged record: an error, sane numbers, no assertion.
    std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    CWebTabMenu damaged;
    EXPECT_FALSE(testutil::LoadRecord(cut, damaged));
    EXPECT_GE(damaged.m_nTabPaddingLeft, 0);
}

TEST(TabMenu, ThemePicturesAreCutOnlyFromUsableThemes)
{
    CThemeFolder folder;
    const wxString good = folder.Theme("Good");
    CThemeFolder::Picture(good + "/Goodleft.gif", 4, 90);
    CThemeFolder::Picture(good + "/Goodright.gif", 300, 90);
    folder.Write(good + "/themedata.ini", "[Style]\nFontSize=12\n");
    const wxString tall = folder.Theme("Tall");
    CThemeFolder::Picture(tall + "/Tallleft.gif", 4, 31);
    CThemeFolder::Picture(tall + "/Tallright.gif", 200, 45);
    const wxString noRight = folder.Theme("NoRight");
    CThemeFolder::Picture(noRight + "/NoRightleft.gif", 4, 90);
    const wxString flat = folder.Theme("Flat");
    CThemeFolder::Picture(flat + "/Flatleft.gif", 4, 2);
    CThemeFolder::Picture(flat + "/Flatright.gif", 100, 2);
    const wxString shortRight = folder.Theme("Short");
    CThemeFolder::Picture(shortRight + "/Shortleft.gif", 4, 45);
    CThemeFolder::Picture(shortRight + "/Shortright.gif", 100, 30);
    const wxString junk = folder.Theme("Junk");
    folder.Write(junk + "/Junkleft.gif", "not a picture");
    folder.Write(junk + "/Junkright.gif", "GIF89a");

    // The band is a third of the left picture's height, rounded down: 90 gives 30, 31 gives 10, 2
    // gives 0. The right picture must hold three such bands: Tall needs 30 and has 45, Short needs
    // 45 and has 30. A theme with unusable pictures still counts as a theme, with band 0.
    // "Good/.." and ".." lead to folders that exist, so it is the name itself that has to be
    // refused.
    const struct
    {
        const char* theme;
        bool themed;
        int band;
        int rightWidth;
    } cases[] = {
        {"Good", true, 30, 300},   {"Tall", true, 10, 200},     {"NoRight", true, 0, 0}, {"Flat", true, 0, 0},
        {"Short", true, 0, 0},     {"Junk", true, 0, 0},        {"Missing", false, 0, 0}, {"../Good", false, 0, 0},
        {"Good/..", false, 0, 0},  {"..", false, 0, 0},         {"User Defined", false, 0, 0},
    };
    objecttest::CTestPage page;
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.theme);
        CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 300, 60)), 1);
        menu->m_strImage = row.theme;
        // The pictures are cut here, from the folder that m_strImage names, so the name is set
        // first. The band height and the bitmaps read below are the result.
        menu->LoadTheme();
        EXPECT_EQ(menu->IsThemed(), row.themed);
        EXPECT_EQ(menu->GetBandHeight(), row.band);
        EXPECT_EQ(menu->m_RightTabBitmap.IsOk(), row.band > 0);
        EXPECT_EQ(menu->m_LeftActiveTabBitmap.IsOk(), row.band > 0) << "all four or none";
        if (row.band > 0)
        {
            EXPECT_EQ(menu->m_RightTabBitmap.GetHeight(), row.band);
            EXPECT_EQ(menu->m_RightActiveTabBitmap.GetWidth(), row.rightWidth);
        }
        // Finite rules whatever the pictures: no "--1px", no negative length.
        const wxString css = menu->GetCSS();
        EXPECT_FALSE(css.Contains("--")) << css;
        // Finds a value that starts with a minus and a negative length that follows another
        // length. "background-position: 100% -30px", which a sound theme writes, is not caught,
        // since its minus follows a percent sign.
        EXPECT_FALSE(std::regex_search(css.ToStdString(), std::regex(": -|px -[0-9]+px"))) << css;
        // A warning is due exactly when a theme is named but gives no usable pictures, whether its
        // folder is missing, its name is refused or its pictures are broken.
        EXPECT_EQ(!menu->GetPublishWarning().empty(), wxString(row.theme) != "User Defined" && row.band == 0);
        EXPECT_EQ(Html(*menu).StartsWith("<ul id=\""), !row.themed) << "without a theme, in its own colours";
        // Drawing a broken theme draws its texts and asserts nothing.
        wxBitmap bitmap(320, 80);
        wxMemoryDC dc(bitmap);
        menu->Draw(&dc);
    }

    // A data file of garbage: sizes out of range, unreadable flags and
    // colours, a hostile font; nothing taken that cannot be used.
    const wxString garbage = folder.Theme("Garbage");
    folder.Write(garbage + "/themedata.ini", wxString::FromUTF8("\x01\x02[Style\n=\n[Style]\nFontSize=0\nBold=yes\n"
                                                               "TextColor=#12\nFont=x;}</style>\n[Style]\nFontSize=500\n"));
    CWebTabMenu bad;
    bad.m_strImage = "Garbage";
    // True tells only that a data file was there, not that it held anything usable. The checks
    // after it expect the defaults: font size 10 survives both 0 and 500, and "yes" does not
    // switch bold on.
    EXPECT_TRUE(bad.ReadThemeData());
    EXPECT_EQ(bad.m_nFontSize, 10);
    EXPECT_FALSE(bad.m_bBold);
    EXPECT_EQ(bad.m_colText, *wxWHITE);
    EXPECT_FALSE(bad.GetCSS().Contains("</style>"));
}

TEST(TabMenu, TheMenuIsAtLeastAsLargeAsItsTabs)
{
    // Four captions of 40 pixels, the default paddings and spacing.
    CFixedMetrics metrics(10);
    objecttest::CTestPage page;
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 0, 0)), 1);
    for (size_t i = 0; i < 4; ++i)
        menu->m_arrItems[i] = MenuItemString::Join("abcd", "", "", "", "");
    // Each tab takes 40 for its text, 14 + 14 of padding, 2 for the borders and 3 of spacing, 73
    // in all. Four make 292; without the spacing after the last it is 289, and the menu's left
    // padding of 10 gives 299. The height is 12 of text, 10 for the tab's padding and border (5 +
    // 4 + 1) and 10 above the tabs: 32.
    EXPECT_EQ(menu->GetMinimumSize(wxSize(0, 0)), wxSize(4 * (40 + 14 + 14 + 2 + 3) - 3 + 10 + 0, 12 + 10 + 10));
    menu->MoveTo(wxRect(5, 6, 10, 10), objecttest::FakeView());
    EXPECT_EQ(menu->m_rect, wxRect(5, 6, 299, 32));
    menu->MoveTo(wxRect(5, 6, 400, 90), objecttest::FakeView());
    EXPECT_EQ(menu->m_rect, wxRect(5, 6, 400, 90)) << "a larger box stays";
    menu->MoveTo(wxRect(9, 9, 1, 1), nullptr);
    EXPECT_EQ(menu->m_rect, wxRect(5, 6, 400, 90)) << "no view: nothing changes";
    menu->m_arrItems.Clear();
    menu->MoveTo(wxRect(5, 6, 30, 20), objecttest::FakeView());
    EXPECT_EQ(menu->m_rect, wxRect(5, 6, 30, 20)) << "without items the rectangle is taken as it is";
    // 10,000 items and a huge padding give a finite size.
    for (int i = 0; i < 10000; ++i)
        menu->m_arrItems.Add("x||||");
    menu->m_nTabPaddingLeft = 999;
    // One tab now needs 10 + 999 + 14 + 2 + 3 = 1028 pixels, so 10,000 of them would come to more
    // than ten million. The limit checked below therefore holds only if the sum is capped.
    const wxSize huge = menu->GetMinimumSize(wxSize(0, 0));
    EXPECT_GT(huge.x, 0);
    EXPECT_LE(huge.x, 1000000);
}

TEST(TabMenu, DrawsSquareAndRoundedTabsAndTheCurrentPage)
{
    CFixedMetrics metrics(10);
    CListedPage page;
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 300, 40)), 1);
    menu->m_arrItems.Clear();
    // This link leads to page 1, the page that holds the menu, so its tab is drawn in the active
    // colours; the other link leads elsewhere and keeps the normal tab colours.
    menu->m_arrItems.Add("Home|smartlink://page00001|||");
    menu->m_arrItems.Add("Away|http://example.com|||");
    menu->m_nBorderRadius = 0;
    menu->m_colTabBack = wxColour(0, 200, 0);
    menu->m_colActiveBack = wxColour(200, 0, 0);
    menu->m_colTabBorder = wxColour(0, 0, 255);
    wxBitmap bitmap(300, 40);
    {
        // The inner block ends the device context before the bitmap is read, because wxWidgets
        // wants a bitmap released from its memory DC before it is used elsewhere. The second
        // drawing further down has its own block for the same reason.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
    wxImage image = bitmap.ConvertToImage();
    // Captures image by reference, so it reads the second drawing as soon as image is assigned
    // again.
    auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };
    // H = 12 + 5 + 4 + 1 = 22; the first tab from (10, 10), 40 + 28 + 2 = 70 wide, 21 high.
    EXPECT_EQ(at(10, 15), wxColour(0, 0, 255)) << "left edge";
    EXPECT_EQ(at(40, 10), wxColour(0, 0, 255)) << "top edge";
    // The last column of the first tab is 10 + 70 - 1 = 79. The gap of 3 follows, and the second
    // tab begins at 83.
    EXPECT_EQ(at(79, 15), wxColour(0, 0, 255)) << "right edge";
    EXPECT_EQ(at(15, 25), wxColour(200, 0, 0)) << "the current page's tab";
    EXPECT_EQ(at(90, 25), wxColour(0, 200, 0)) << "the other tab starts at 10 + 70 + 3";
    EXPECT_EQ(at(150, 10 + 22 - 2), wxColour(0, 0, 255)) << "the line under the tabs";
    EXPECT_EQ(at(150, 35), *wxWHITE) << "nothing below";
    wxFileName::Mkdir(wxString(BRISEL_ARTIFACTS_DIR) + "/tab-css-menus", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    image.SaveFile(wxString(BRISEL_ARTIFACTS_DIR) + "/tab-css-menus/tabmenu-square.png", wxBITMAP_TYPE_PNG);

    // Rounded: the line runs one pixel lower, the corner stays background.
    menu->m_nBorderRadius = 50;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
    image = bitmap.ConvertToImage();
    EXPECT_EQ(at(150, 10 + 22 - 1), wxColour(0, 0, 255));
    EXPECT_EQ(at(10, 10), *wxWHITE) << "the top-left corner is rounded";
    image.SaveFile(wxString(BRISEL_ARTIFACTS_DIR) + "/tab-css-menus/tabmenu-rounded.png", wxBITMAP_TYPE_PNG);
    EXPECT_EQ(menu->m_rect, wxRect(0, 0, 300, 40)) << "drawing changes nothing";
}

TEST(TabMenu, WritesTheListAndRulesOfBothModes)
{
    CThemeFolder folder;
    const wxString blue = folder.Theme("Blue");
    CThemeFolder::Picture(blue + "/Blueleft.gif", 4, 90);
    CThemeFolder::Picture(blue + "/Blueright.gif", 300, 90);
    CListedPage page;
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 300, 40)), 1);
    menu->m_strID = "Tabs";
    menu->m_strFontFamily = "Arial";
    menu->m_nFontSize = 10;
    menu->m_colText = *wxWHITE;
    const wxString userCss = menu->GetCSS();
    // The rules are compared as one exact text, so their order, spacing and CRLF line ends count
    // too. Some numbers are computed: 10 points become 13px (10 * 96 / 72 = 13.3), and the top
    // padding of 15px is the menu's 10 plus the tab's 5.
    EXPECT_EQ(userCss,
              "#Tabs\r\n{\r\n   text-align: left;\r\n   float: left;\r\n   margin: 0;\r\n   width: 100%;\r\n"
              "   -moz-box-sizing: border-box;\r\n   box-sizing: border-box;\r\n"
              "   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
              "   border-bottom: 1px solid #5594D2;\r\n   list-style-type: none;\r\n   padding: 15px 0px 4px 10px;\r\n"
              "}\r\n"
              "#Tabs li\r\n{\r\n   float: left;\r\n}\r\n"
              "#Tabs li a.active, #Tabs li a:hover.active\r\n{\r\n   border-bottom: 1px solid #627080;\r\n"
              "   background-color: #627080;\r\n   color: #FFFFFF;\r\n   position: relative;\r\n"
              "   font-weight: normal;\r\n   text-decoration: none;\r\n}\r\n"
              "#Tabs li a\r\n{\r\n   padding: 5px 14px 4px 14px;\r\n   border: 1px solid #5594D2;\r\n"
              "   border-top-left-radius: 5px;\r\n   border-top-right-radius: 5px;\r\n   background-color: #6FA6DE;\r\n"
              "   color: #FFFFFF;\r\n   margin-right: 3px;\r\n   text-decoration: none;\r\n   border-bottom: none;\r\n}\r\n"
              "#Tabs li:last-child a\r\n{\r\n   margin-right: 0;\r\n}\r\n"
              "#Tabs li a:hover\r\n{\r\n   background: #627080;\r\n   color: #FFFFFF;\r\n   font-weight: normal;\r\n"
              "   text-decoration: underline;\r\n}\r\n");
    // Opacity, an own background, italic and a top padding of 0 (1 instead).
    menu->m_nOpacity = 50;
    menu->m_bTransparent = false;
    menu->m_nMenuPaddingTop = 0;
    menu->m_nBorderRadius = 0;
    const wxString changed = menu->GetCSS();
    EXPECT_TRUE(changed.Contains("   background: #FFFFFF;\r\n"));
    // The 6px are the substitute 1 plus the tab's top padding of 5.
    EXPECT_TRUE(changed.Contains("   padding: 6px 0px 4px 10px;\r\n"));
    EXPECT_TRUE(changed.Contains("opacity: 0.50;"));
    EXPECT_FALSE(changed.Contains("radius"));

    menu->m_arrItems.Clear();
    menu->m_arrItems.Add("Home|smartlink://page00001|||");
    // An item with nothing filled in still becomes a list entry: its link is "#" and its caption a
    // single space, as the expected markup below shows.
    menu->m_arrItems.Add(MenuItemString::Join("", "", "", "", ""));
    // Caption, link, target and title each carry quotes or tags that would end their place in the
    // markup if written as they are. The checks below look for the escaped caption and title and
    // for the absence of an added attribute.
    menu->m_arrItems.Add(MenuItemString::Join("<b>&\"", "javascript:alert(1)\"", "_blank\" onclick=\"x", "", "a\"b"));
    menu->m_arrItems.Add(MenuItemString::Join("Also home", "smartlink://page00001", "", "", ""));
    const wxString userHtml = Html(*menu);
    EXPECT_TRUE(userHtml.StartsWith("<ul id=\"Tabs\">\r\n<li><a href=\"./index.html\" class=\"active\">Home</a></li>\r\n"
                                    "<li><a href=\"#\"> </a></li>\r\n"))
        << userHtml;
    EXPECT_TRUE(userHtml.Contains("&lt;b&gt;&amp;")) << userHtml;
    EXPECT_FALSE(userHtml.Contains("onclick=\"")) << "a target cannot add attributes";
    EXPECT_TRUE(userHtml.Contains("title=\"a&quot;b\""));
    EXPECT_TRUE(userHtml.Contains("class=\"active\">Also home")) << "every link to the page is marked";
    EXPECT_TRUE(userHtml.EndsWith("</ul>\r\n"));

    // Theme mode: the door and the body, bands of 30 pixels.
    menu->m_strImage = "Blue";
    menu->m_nTabPaddingLeft = 2;
    menu->m_bVisible = false;
    // Needed before GetCSS, as the theme's name alone gives no band: the offsets of -30px and
    // -60px in the rules come from the cut pictures, 90 / 3 and twice that.
    menu->LoadTheme();
    const wxString themeCss = menu->GetCSS();
    EXPECT_TRUE(themeCss.Contains("#Tabs a\r\n{\r\n   float: left;\r\n   background: url(\"images/Blueleft.gif\") "
                                  "no-repeat left top;\r\n"))
        << themeCss;
    EXPECT_TRUE(themeCss.Contains("   padding: 5px 14px 4px 0px;\r\n")) << "2 - 4 written as 0";
    EXPECT_TRUE(themeCss.Contains("#Tabs a:hover span\r\n{\r\n   background-position: 100% -30px;\r\n"));
    EXPECT_TRUE(themeCss.Contains("#Tabs #active a span\r\n{\r\n   background-position: 100% -60px;\r\n"));
    EXPECT_TRUE(themeCss.Contains("   font-style: normal;\r\n"));
    EXPECT_FALSE(themeCss.Contains("opacity"));
    const wxString themeHtml = Html(*menu);
    // In theme mode the id moves from the list to a div around it, and the current item is marked
    // by an id on its li instead of a class on its link. Hiding the menu puts the style on that
    // div.
    EXPECT_TRUE(themeHtml.StartsWith("<div style=\"visibility:hidden\" id=\"Tabs\">\r\n<ul>\r\n<li id=\"active\"><a "
                                     "href=\"./index.html\"><span>Home</span></a></li>\r\n"))
        << themeHtml;
    EXPECT_TRUE(themeHtml.EndsWith("</ul>\r\n</div>"));
    menu->m_strBeforeTag = "<!--before-->";
    EXPECT_TRUE(Html(*menu).StartsWith("<!--before-->"));
    EXPECT_FALSE(Html(*menu, true).Contains("before")) << "the HTML dialog leaves the custom HTML out";

    // A hostile font and name land as harmless text.
    menu->m_strFontFamily = "x;}</style><script>";
    menu->m_strID = "a b\"{";
    const wxString hostile = menu->GetCSS();
    EXPECT_FALSE(hostile.Contains("</style>"));
    EXPECT_FALSE(hostile.Contains("a b\"{"));
}

TEST(TabMenu, PublishesTheThemePicturesAndLinkedFiles)
{
    CThemeFolder folder;
    const wxString blue = folder.Theme("Blue");
    CThemeFolder::Picture(blue + "/Blueleft.gif", 4, 90);
    CThemeFolder::Picture(blue + "/Blueright.gif", 300, 90);
    folder.Write(blue + "/themedata.ini", "[Style]\n");
    testutil::CTempDir files;
    const wxString pdf = files.File("paper.pdf");
    ASSERT_TRUE(testutil::WriteFileBytes(pdf, {'%', 'P'}));
    objecttest::CTestPage page;
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 300, 40)), 1);
    menu->m_strImage = "Blue";
    menu->m_arrItems.Add(MenuItemString::Join("Paper", "file://" + pdf, "", "", ""));
    {
        testutil::CTempDir out;
        wxString path = out.Path();
        // Clearing the mark first gives the next call its meaning: with true only changed files
        // are copied, while the later call with false copies them regardless of the mark.
        menu->SetModifiedAssets(false);
        EXPECT_TRUE(menu->CopyObjectSpecificFiles(path, true));
        EXPECT_FALSE(wxFileName::FileExists(out.File("images/Blueleft.gif"))) << "nothing changed, nothing copied";
        EXPECT_TRUE(menu->CopyObjectSpecificFiles(path, false));
        EXPECT_TRUE(wxFileName::FileExists(out.File("images/Blueleft.gif")));
        EXPECT_TRUE(wxFileName::FileExists(out.File("images/Blueright.gif")));
        EXPECT_FALSE(wxFileName::FileExists(out.File("images/themedata.ini")));
        EXPECT_TRUE(Html(*menu).Contains("href=\"./") && !Html(*menu).Contains("file://"));
    }
    // A link edited in later counts as a changed file of the menu.
    menu->SetModifiedAssets(false);
    wxString link = "file://" + pdf;
    menu->SetURL(0, link);
    EXPECT_TRUE(menu->m_bAssetsModified);
    // A name that is no theme's copies no folder.
    menu->m_strImage = "../tabmenu/Blue";
    testutil::CTempDir out;
    wxString path = out.Path();
    // The name "../tabmenu/Blue" would lead to the real theme folder, so it is the refusal of the
    // name that keeps the pictures back. The call still reports success.
    EXPECT_TRUE(menu->CopyObjectSpecificFiles(path, false));
    EXPECT_FALSE(wxFileName::FileExists(out.File("images/Blueleft.gif")));
}

TEST(TabMenu, TheRowsFollowTheThemeAndChangesReachTheMenu)
{
    CFixedMetrics metrics;
    CThemeFolder folder;
    const wxString blue = folder.Theme("Blue");
    CThemeFolder::Picture(blue + "/Blueleft.gif", 4, 90);
    CThemeFolder::Picture(blue + "/Blueright.gif", 300, 90);
    // The file has no ActiveBold and no HoverItalic, and its text colour is no colour. After the
    // theme is chosen these give three different outcomes: the active state takes the hover
    // state's bold, the italic field keeps its value, and the text colour stays the old one.
    folder.Write(blue + "/themedata.ini",
                 "[Style]\nFont=Arial\nFontSize=14\nBorderColor=#112233\nTextColor=not a colour\nBold=1\n"
                 "HoverTextColor=#445566\nHoverBold=1\nActiveTextColor=#778899\n");
    const wxString plain = folder.Theme("Plain");
    CThemeFolder::Picture(plain + "/Plainleft.gif", 4, 90);
    CThemeFolder::Picture(plain + "/Plainright.gif", 300, 90);
    objecttest::CTestPage page;
    // A page theme that is not installed.
    page.item.m_Page.m_strTheme = "NoSuchTheme";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Tab menu", wxDefaultPosition, wxSize(420, 900));
    auto* manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 880));
    wxPropertyGridPage* grid = manager->AddPage("Properties");
    CWebTabMenu* menu = page.Add(new CWebTabMenu(wxRect(0, 0, 10, 10)), 1);
    menu->m_pView = objecttest::FakeView();
    menu->PopulatePropertyGrid(grid);
    frame->Show();
    wxPropertyGrid* g = manager->GetGrid();
    auto row = [&](const wxString& name) { return g->GetPropertyByName(name); };
    ASSERT_NE(row("Theme"), nullptr);
    for (const char* name : {"Background Color", "Active Background Color", "Hover Background Color"})
        EXPECT_TRUE(row(name)->IsVisible()) << name;
    EXPECT_TRUE(row("Padding")->HasFlag(wxPG_PROP_READONLY));
    EXPECT_FALSE(row("Padding.top")->HasFlag(wxPG_PROP_READONLY));
    // Follows the path of an edit in the grid: the property gets the new value first, then
    // ApplyValue takes it from the property. A missing row ends only this lambda, not the whole
    // test, because ASSERT returns from the function it stands in.
    auto apply = [&](const wxString& name, const wxVariant& value) {
        wxPGProperty* changed = row(name);
        ASSERT_NE(changed, nullptr) << name;
        changed->SetValue(value);
        EXPECT_TRUE(menu->ApplyValue(changed)) << name;
    };
    // Which field each state's row writes.
    apply("Active Bold", true);
    EXPECT_TRUE(menu->m_bActiveBold);
    EXPECT_FALSE(menu->m_bBold);
    apply("Hover Italic", true);
    EXPECT_TRUE(menu->m_bHoverItalic);
    EXPECT_FALSE(menu->m_bActiveItalic);
    apply("Underline", true);
    EXPECT_TRUE(menu->m_bUnderline);
    // Rows that change the tabs' size fit the box; the others leave it.
    const wxRect before = menu->m_rect;
    apply("Border Radius", 9L);
    EXPECT_EQ(menu->m_rect, before);
    apply("Padding.left", 40L);
    EXPECT_GT(menu->m_rect.width, before.width);

    // A theme: its data file, the hover style standing in for the current page's.
    const int blueIndex = 1 + CWebTabMenu::GetThemes().Index("Blue");
    // Entry 0 of the row is "User Defined", so a theme's entry is its index plus 1. If the list
    // lacks "Blue", Index gives -1, the sum is 0 and the test stops here instead of choosing "User
    // Defined".
    ASSERT_GT(blueIndex, 0);
    apply("Theme", static_cast<long>(blueIndex));
    EXPECT_EQ(menu->m_strImage, "Blue");
    EXPECT_TRUE(menu->IsThemed());
    EXPECT_TRUE(menu->m_bAssetsModified);
    EXPECT_EQ(menu->m_nFontSize, 14);
    EXPECT_EQ(menu->m_colTabBorder, wxColour(0x11, 0x22, 0x33));
    EXPECT_EQ(menu->m_colText, *wxWHITE) << "an unreadable colour keeps the old one";
    EXPECT_TRUE(menu->m_bHoverBold);
    EXPECT_TRUE(menu->m_bActiveBold) << "no ActiveBold: as the hover state";
    EXPECT_TRUE(menu->m_bHoverItalic) << "a key the file lacks keeps the field";
    EXPECT_EQ(row("Font Size")->GetValueAsString(), "14");
    EXPECT_TRUE(row("Active Bold")->GetValue().GetBool());
    EXPECT_FALSE(row("Background Color")->IsVisible());
    testutil::SaveScreenshot(frame, "tab-css-menus", "tabmenu-inspector-theme");
    // A theme without a data file changes only the theme.
    const int size = menu->m_nFontSize;
    apply("Theme", static_cast<long>(1 + CWebTabMenu::GetThemes().Index("Plain")));
    EXPECT_EQ(menu->m_strImage, "Plain");
    EXPECT_EQ(menu->m_nFontSize, size);
    apply("Theme", 0L);
    EXPECT_EQ(menu->m_strImage, "User Defined");
    EXPECT_TRUE(row("Background Color")->IsVisible());

    // The jQuery UI colours: a page theme without its style sheets changes
    // no colour but forces the own-colour tabs.
    apply("Theme", static_cast<long>(blueIndex));
    const wxColour border = menu->m_colTabBorder;
    apply("Use jQuery UI Theme", true);
    EXPECT_EQ(menu->m_strImage, "User Defined");
    EXPECT_FALSE(row("Theme")->IsEnabled());
    EXPECT_EQ(menu->m_colTabBorder, border);
    apply("Use jQuery UI Theme", false);
    EXPECT_TRUE(row("Theme")->IsEnabled());
    testutil::SaveScreenshot(frame, "tab-css-menus", "tabmenu-inspector");
    // A top-level window is deleted through Destroy, which takes its child windows with it, the
    // property manager among them. The pointers grid and g and the lambda row must not be used
    // after this.
    frame->Destroy();

    // With both style sheets the three states take the theme's colours; a
    // colour it lacks keeps the menu's.
    testutil::CTempDir theme;
    folder.Write(theme.File("jquery.ui.theme.css"),
                 ".ui-state-default { border: 1px solid #010203; background-color: #040506; color: #070809; }\n"
                 ".ui-state-hover { background-color: #0A0B0C; color: #0D0E0F; }\n"
                 ".ui-state-active { background-color: #101112; }\n");
    CWebTabMenu other;
    other.m_colActiveText = wxColour(9, 9, 9);
    // Both style sheets are required, and the first is not used on its own: the next line still
    // finds the default tab colour.
    EXPECT_FALSE(other.TakeThemeColours(theme.Path())) << "the slider's style sheet is missing";
    EXPECT_EQ(other.m_colTabBack, wxColour(111, 166, 222));
    // The rule in this sheet names no colour, so the colours checked below all come from the first
    // one.
    folder.Write(theme.File("jquery.ui.slider.css"), ".ui-slider { position: relative; }\n");
    // These two fields are set away from what success leaves behind, so the last two checks can
    // tell that taking the colours returns the menu to "User Defined" with a transparent
    // background.
    other.m_strImage = "Blue";
    other.m_bTransparent = false;
    EXPECT_TRUE(other.TakeThemeColours(theme.Path()));
    EXPECT_EQ(other.m_colTabBorder, wxColour(1, 2, 3));
    EXPECT_EQ(other.m_colTabBack, wxColour(4, 5, 6));
    EXPECT_EQ(other.m_colText, wxColour(7, 8, 9));
    EXPECT_EQ(other.m_colHoverBack, wxColour(10, 11, 12));
    EXPECT_EQ(other.m_colHoverText, wxColour(13, 14, 15));
    EXPECT_EQ(other.m_colActiveBack, wxColour(16, 17, 18));
    EXPECT_EQ(other.m_colActiveText, wxColour(9, 9, 9));
    EXPECT_TRUE(other.m_bTransparent);
    EXPECT_EQ(other.m_strImage, "User Defined");
}

TEST(TabMenu, ReplacesColoursOfEachKind)
{
    const wxColour old(10, 20, 30), now(40, 50, 60);
    // kind: text, hover text, hover back, active text, active back, tab back, border
    const struct
    {
        // Kind 0 replaces all seven colours, 1 the three backgrounds, 2 the border and 4 the three
        // text colours. For 3 none of the seven may change.
        int kind;
        bool text, back, border;
    } cases[] = {{0, true, true, true}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false},
                 {4, true, false, false}};
    // Each kind starts with a new menu, because a colour replaced in one round would no longer
    // equal old in the next.
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.kind);
        CWebTabMenu menu;
        for (wxColour* colour : {&menu.m_colText, &menu.m_colHoverText, &menu.m_colHoverBack, &menu.m_colActiveText,
                                 &menu.m_colActiveBack, &menu.m_colTabBack, &menu.m_colTabBorder})
            *colour = old;
        menu.ReplaceColor(old, now, row.kind);
        EXPECT_EQ(menu.m_colText == now, row.text);
        EXPECT_EQ(menu.m_colHoverText == now, row.text);
        EXPECT_EQ(menu.m_colActiveText == now, row.text);
        EXPECT_EQ(menu.m_colHoverBack == now, row.back);
        EXPECT_EQ(menu.m_colActiveBack == now, row.back);
        EXPECT_EQ(menu.m_colTabBack == now, row.back);
        EXPECT_EQ(menu.m_colTabBorder == now, row.border);
    }
}

// A project of tab and CSS menus in every mode: a seed of the project
// reader's fuzz target, which opens and saves again to the same bytes.
// Written again with BRISEL_WRITE_FIXTURES=1.
TEST(TabMenu, AProjectOfTabAndCssMenusOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/tab-and-css-menus.brs");
    testutil::CTempDir dir;
    wxString error;
    // A file that cannot be opened gives an empty list, and two empty lists would compare equal.
    // The comparison at the end therefore comes after the asserted opening of one file and saving
    // of the other.
    auto read = [](const wxString& file) {
        wxFFile in(file, "rb");
        std::vector<unsigned char> bytes(in.IsOpened() ? static_cast<size_t>(in.Length()) : 0);
        if (!bytes.empty())
            in.Read(bytes.data(), bytes.size());
        return bytes;
    };
    // Runs before the check, not instead of it, so a newly written fixture is opened and compared
    // below in the same run.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        int y = 10;
        for (const char* theme : {"User Defined", "Blue", "Green"})
        {
            auto* tabs = new CWebTabMenu(wxRect(10, y, 300, 40));
            made.Add(item, tabs);
            tabs->m_strImage = theme;
            tabs->m_arrItems.Add("Home|smartlink://page00001|_self||Home page");
            y += 50;
        }
        auto* jq = new CWebTabMenu(wxRect(10, y, 300, 40));
        made.Add(item, jq);
        jq->m_bUseJQueryUITheme = true;
        // Twelve menus stand 40 pixels apart from 10 down to 450: fill * 3 + size runs from 0 to
        // 11 and gives each pair its own row.
        for (int fill = 0; fill < 4; ++fill)
            for (int size = 0; size < 3; ++size)
            {
                auto* css = new CWebCssMenu(wxRect(400, 10 + 40 * (fill * 3 + size), 300, 30));
                made.Add(item, css);
                css->m_nFillType = fill;
                css->m_nButtonSizeMode = size;
                // Over the twelve pairs the remainder gives each of 0, 1 and 2 four times: fill 0
                // has 0, 1, 2, fill 1 has 1, 2, 0, and so on. That is where the four responsive
                // menus counted below come from.
                css->m_nLayout = (fill + size) % 3;
                css->m_nShadowBlur = fill;
                css->m_bHoverCurrentPage = size == 1;
            }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is the second save, not the first: whatever opening changes in a document is
        // already in it, so opening and saving it once more can give the same bytes.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int tabs = 0, css = 0, responsive = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        tabs += wxDynamicCast(object, CWebTabMenu) ? 1 : 0;
        if (auto* menu = wxDynamicCast(object, CWebCssMenu))
        {
            ++css;
            responsive += menu->IsResponsive() ? 1 : 0;
        }
    }
    EXPECT_EQ(tabs, 4);
    EXPECT_EQ(css, 12);
    EXPECT_EQ(responsive, 4);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_TRUE(read(dir.File("again.brs")) == read(path));
}
