// Global find and replace on the fields every page object has.
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>

#include <vector>

namespace
{
// Three different colours: the one searched for, the one put in its place, and one that matches
// neither, so a field's value shows whether it was replaced, left alone or never eligible.
const wxColour kOld(10, 20, 30);
const wxColour kNew(200, 100, 50);
const wxColour kOther(1, 1, 1);

// A kind with links and files, counting how often each is stored again.
class CReplaceObject : public CBriselObject
{
public:
    int GetURLCount() override { return static_cast<int>(m_urls.size()); }
    wxString GetURL(int index) override { return m_urls.at(static_cast<size_t>(index)); }
    // The count tells a link that was left alone from one written back with the same text, which
    // comparing the strings can't show. An index outside the list makes at() throw instead of
    // writing past the vector.
    void SetURL(int index, wxString& url) override
    {
        m_urls.at(static_cast<size_t>(index)) = url;
        ++m_nURLsStored;
    }
    int GetAssetCount() override { return static_cast<int>(m_files.size()); }
    wxString GetAssetFileName(int index) override { return m_files.at(static_cast<size_t>(index)); }
    void SetAssetFileName(int index, wxString& file) override
    {
        m_files.at(static_cast<size_t>(index)) = file;
        ++m_nFilesStored;
    }

    std::vector<wxString> m_urls;
    std::vector<wxString> m_files;
    int m_nURLsStored = 0;
    int m_nFilesStored = 0;
};

// Every colour field set to the old colour.
void AllOld(CBriselObject& object)
{
    // Fields start equal to the searched colour, so after a replacement the kind alone decides
    // which of them change.
    object.m_colText = object.m_colFill = object.m_colFill2 = object.m_colBorder = kOld;
    object.m_colImageShadow = object.m_colShadow = kOld;
}
} // namespace

TEST(ReplaceColor, EachKindChangesExactlyItsFields)
{
    struct SCase
    {
        int kind;
        bool text, fill, border, shadow;
    };
    // Kind 0 covers every field here, 1 both fills, 2 the border, 3 both shadow colours and 4 the
    // text. Kind 5 selects none of these fields, so the object must come out unchanged.
    const SCase cases[] = {{0, true, true, true, true},    {1, false, true, false, false},
                           {2, false, false, true, false}, {3, false, false, false, true},
                           {4, true, false, false, false}, {5, false, false, false, false}};
    for (const SCase& c : cases)
    {
        // A fresh object for each case: after kind 0 no field would hold kOld any more, and the
        // later kinds would find nothing to replace.
        CBriselObject object;
        AllOld(object);
        object.ReplaceColor(kOld, kNew, c.kind);
        auto expected = [](bool changed) { return changed ? kNew : kOld; };
        EXPECT_EQ(object.m_colText, expected(c.text)) << "kind " << c.kind;
        EXPECT_EQ(object.m_colFill, expected(c.fill)) << "kind " << c.kind;
        EXPECT_EQ(object.m_colFill2, expected(c.fill)) << "kind " << c.kind;
        EXPECT_EQ(object.m_colBorder, expected(c.border)) << "kind " << c.kind;
        EXPECT_EQ(object.m_colImageShadow, expected(c.shadow)) << "kind " << c.kind;
        EXPECT_EQ(object.m_colShadow, expected(c.shadow)) << "kind " << c.kind;
    }
}

TEST(ReplaceColor, OnlyEqualColoursAreReplaced)
{
    CBriselObject object;
    object.m_colText = kOther;
    // kOld is opaque, with alpha 255, so the same red, green and blue at alpha 128 is a different
    // colour and must survive even kind 0.
    object.m_colFill = wxColour(kOld.Red(), kOld.Green(), kOld.Blue(), 128); // alpha differs
    object.m_colBorder = wxNullColour;
    object.ReplaceColor(kOld, kNew, 0);
    EXPECT_EQ(object.m_colText, kOther);
    EXPECT_EQ(object.m_colFill.Alpha(), 128);
    EXPECT_EQ(object.m_colFill.Red(), kOld.Red());
    EXPECT_FALSE(object.m_colBorder.IsOk());

    // An unset colour matches only an unset colour.
    object.ReplaceColor(wxNullColour, kNew, 2);
    // The border stayed unset through the first call because kOld is a set colour. Searching for
    // the unset colour with kind 2 now matches it.
    EXPECT_EQ(object.m_colBorder, kNew);
}

TEST(ReplaceColor, ShadowColourChangeDropsTheRenderedShadow)
{
    CBriselObject object;
    object.m_colShadow = kOld;
    // Stands for a shadow already drawn in the old colour. Kind 2 doesn't reach the shadow colour,
    // so the bitmap stays; kind 3 changes it, and the pointer must then be null or the old picture
    // would go on being used.
    object.m_pBoxShadowBitmap = new wxBitmap(4, 4);
    object.ReplaceColor(kOld, kNew, 2);
    EXPECT_NE(object.m_pBoxShadowBitmap, nullptr);
    object.ReplaceColor(kOld, kNew, 3);
    EXPECT_EQ(object.m_colShadow, kNew);
    EXPECT_EQ(object.m_pBoxShadowBitmap, nullptr);
}

TEST(ReplaceColor, HelperComparesAndChecksTheKind)
{
    CBriselObject object;
    struct SCase
    {
        wxColour colour;
        int kind;
        int fieldKind;
        bool changed;
    };
    // A field changes when its colour equals the old one and the requested kind is 0 or the
    // field's own kind. So kind 0 reaches field kind 5, kind 1 doesn't, and kOther stays even
    // under kind 0.
    const SCase cases[] = {{kOld, 0, 5, true},   {kOld, 5, 5, true},  {kOld, 1, 5, false},
                           {kOld, 2, 2, true},   {kOther, 0, 2, false}, {kOld, 4, 1, false}};
    for (const SCase& c : cases)
    {
        // The helper writes the result into its argument, so it gets a copy and c.colour remains
        // available for the comparison.
        wxColour colour = c.colour;
        object.ReplaceColorHelper(colour, kOld, kNew, c.kind, c.fieldKind);
        EXPECT_EQ(colour, c.changed ? kNew : c.colour) << c.kind << " " << c.fieldKind;
    }
}

TEST(ReplaceFont, NamesAreComparedExactlyAndSizesByValue)
{
    struct SCase
    {
        const char* family;
        const char* find;
        const char* expected;
    };
    // Neither a different case nor a longer name containing the searched one counts as a match. An
    // empty search is an ordinary value here: it equals an empty family, which becomes Verdana.
    const SCase cases[] = {{"Arial", "Arial", "Verdana"},
                           {"arial", "Arial", "arial"},
                           {"Arial Black", "Arial", "Arial Black"},
                           {"", "", "Verdana"}};
    for (const SCase& c : cases)
    {
        CBriselObject object;
        object.m_strFontFamily = c.family;
        wxString find = c.find;
        wxString replace = "Verdana";
        object.ReplaceFontName(find, replace);
        EXPECT_EQ(object.m_strFontFamily, c.expected) << c.family;
    }

    CBriselObject object;
    object.m_nFontSize = 12;
    // Size 10 doesn't equal the stored 12, so nothing changes; only the second call, searching for
    // 12, sets 14.
    object.ReplaceFontSize(10, 14);
    EXPECT_EQ(object.m_nFontSize, 12);
    object.ReplaceFontSize(12, 14);
    EXPECT_EQ(object.m_nFontSize, 14);
}

TEST(ReplaceURL, EveryOccurrenceInMatchingLinksOnly)
{
    struct SCase
    {
        const char* url;
        const char* find;
        const char* replace;
        const char* expected;
        bool stored;
    };
    // Matching is case-sensitive and works on parts of the link. In "a/a/a" each "a" becomes "ab"
    // once, and the inserted text isn't searched again, which would never end. Unlike for font
    // names, an empty search changes nothing.
    const SCase cases[] = {
        {"page1.html#top", "page1", "start", "start.html#top", true},
        {"page1.html#top", "Page1", "start", "page1.html#top", false},
        {"a/a/a", "a", "ab", "ab/ab/ab", true},
        {"x.html", "page1", "start", "x.html", false},
        {"page1.html", "", "start", "page1.html", false},
    };
    for (const SCase& c : cases)
    {
        CReplaceObject object;
        object.m_urls = {c.url};
        wxString find = c.find;
        wxString replace = c.replace;
        object.ReplaceURL(find, replace);
        EXPECT_EQ(object.m_urls[0], c.expected) << c.url << " " << c.find;
        // A matching link is stored once however many occurrences it holds, three in "a/a/a", and
        // a link without a match isn't stored at all.
        EXPECT_EQ(object.m_nURLsStored, c.stored ? 1 : 0) << c.url << " " << c.find;
    }
}

TEST(ReplaceFileName, WholePathMustMatch)
{
    CReplaceObject object;
    // The first name only ends in the searched text and the third differs in folder and case, so
    // just the middle one may change, unlike links, where a part is enough.
    object.m_files = {"images/a.png", "a.png", "images/A.png"};
    wxString find = "a.png";
    wxString replace = "b.png";
    object.ReplaceFileName(find, replace);
    EXPECT_EQ(object.m_files[0], "images/a.png");
    EXPECT_EQ(object.m_files[1], "b.png");
    EXPECT_EQ(object.m_files[2], "images/A.png");
    EXPECT_EQ(object.m_nFilesStored, 1);
}

TEST(ReplaceText, BaseObjectHasNoTexts)
{
    CBriselObject object;
    // The searched text sits in the ID and the font family, so a text replacement that strayed
    // into either field would show up here.
    object.m_strID = "Text1";
    object.m_strFontFamily = "Text1";
    wxString find = "Text1";
    wxString replace = "Other";
    object.ReplaceText(find, replace, false, false);
    EXPECT_EQ(object.m_strID, "Text1");
    EXPECT_EQ(object.m_strFontFamily, "Text1");
}

TEST(DefaultFont, SetsFamilySizeAndTextColour)
{
    CBriselObject object;
    wxString family = "Georgia";
    object.SetDefaultFont(family, 15, kNew);
    EXPECT_EQ(object.m_strFontFamily, "Georgia");
    EXPECT_EQ(object.m_nFontSize, 15);
    EXPECT_EQ(object.m_colText, kNew);
}
