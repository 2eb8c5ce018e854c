// Global find and replace on a page and across the site: exactly the matching
// values change, in the objects of the chosen groups and in the pages' own
// settings, and every changed page gets one undo step of its own.
#include "ModelTestKinds.h"

#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/GlobalReplace.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <sstream>

// A page object of a chosen toolbox group with a font, a text and links,
// all stored in its record so that undo brings them back.
class CReplaceTestObject : public CBriselObject
{
    // Together with wxIMPLEMENT_DYNAMIC_CLASS below, this lets wxWidgets create an object from its
    // class name. That needs the default constructor.
    wxDECLARE_DYNAMIC_CLASS(CReplaceTestObject);

public:
    CReplaceTestObject() = default;
    // The image index decides which filter group the object falls into; the ID goes to the base
    // class member.
    CReplaceTestObject(int imageIndex, const wxString& id) : m_nImageIndex(imageIndex) { m_strID = id; }

    int GetImageIndex() override { return m_nImageIndex; }
    // The count and the two accessors below give a link replace its way into m_arrURLs. Neither
    // accessor checks the index, so it has to lie between 0 and the count minus 1.
    int GetURLCount() override { return static_cast<int>(m_arrURLs.GetCount()); }
    wxString GetURL(int index) override { return m_arrURLs[static_cast<size_t>(index)]; }
    void SetURL(int index, wxString& url) override { m_arrURLs[static_cast<size_t>(index)] = url; }
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override
    {
        // The two flags change places here: this method takes matchCase first, ReplaceWithOptions
        // takes wholeWord first. Both are bool, so a mix-up would compile without a word.
        ReplaceWithOptions(m_strText, find, replace, wholeWord, matchCase);
    }
    bool Serialize(wxSerialize& ar) override
    {
        // The base class part comes first in the record, both when storing and when loading, and a
        // failure there ends the work before the own fields are touched.
        if (!CBriselObject::Serialize(ar))
            return false;
        // Both branches have to name the same fields in the same order, since the record is read
        // back in sequence. The font family and size are inherited members that are written here
        // with the object's own. A new field that a replace can change belongs in both lines, or
        // undo and PageBytes would miss it.
        if (ar.IsStoring())
            ar << m_nImageIndex << m_strFontFamily << m_nFontSize << m_strText << m_arrURLs;
        else
            ar >> m_nImageIndex >> m_strFontFamily >> m_nFontSize >> m_strText >> m_arrURLs;
        return ar.IsOk();
    }

    // Stays 0 in an object made by the default constructor until Serialize reads the stored index.
    int m_nImageIndex = 0;
    wxString m_strText;
    wxArrayString m_arrURLs;
};

wxIMPLEMENT_DYNAMIC_CLASS(CReplaceTestObject, CBriselObject);

using namespace modeltest;

namespace
{
// Nine switches, each followed by a bar: eight for the object groups and the last for the page's
// own settings.
const wxString kAll = "1|1|1|1|1|1|1|1|1|";
// No colour of a new page or object is either of these.
const wxColour kBrand(200, 10, 10);
// In hex the two brand colours read #C80A0A and #0A0AC8, which is how they appear in the expected
// texts below.
const wxColour kNewBrand(10, 10, 200);
// Toolbox image indexes as GetImageIndex returns them. Index 1 belongs to the text group and index
// 3 to the images group, so a filter can separate the two objects on the home page.
const int kText = 1;
const int kImage = 3;
const int kButton = 8;

// Adds a new object to the page of item, links it back to its document and page item, and returns
// it so that a test can look at its values later.
CReplaceTestObject* Put(CBriselPageItem* item, int imageIndex, const wxString& id)
{
    CReplaceTestObject* object = new CReplaceTestObject(imageIndex, id);
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    // Taken before the object is added, so the first object on a page gets number 0 and the next
    // one 1.
    object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size());
    item->m_Page.m_arrObjects.push_back(object);
    return object;
}

// Stores a page into memory and returns the bytes. Two equal results mean that the stored state of
// the page is the same, which lets a test compare a page before a replace and after an undo
// without listing its fields.
std::vector<unsigned char> PageBytes(CBriselPage& page)
{
    wxMemoryOutputStream out;
    {
        // The inner scope destroys the archive before the stream is read, so whatever it still
        // writes at its end is part of the result.
        wxSerialize ar(out, 1, wxEmptyString);
        // The document goes along as user data, and has to be set before the page is serialized.
        ar.SetUserData(page.m_pDoc);
        page.Serialize(ar);
    }
    return testutil::StreamBytes(out);
}

std::string Colour(const wxColour& colour)
{
    // An invalid colour has no hex form, so it is printed as a word of its own and cannot be taken
    // for black.
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() : "unset";
}

// Three pages: the home page, a page in a folder and a page below the home
// page that matches nothing.
struct SSite
{
    CBriselDoc doc;
    // These pointers are shortcuts into the document, filled by the constructor. The undo checks
    // compare PageBytes instead, which does not depend on the object pointers staying valid.
    CBriselPageItem* index;
    CBriselPageItem* about;
    CBriselPageItem* contact;
    CReplaceTestObject* text;
    CReplaceTestObject* image;
    CReplaceTestObject* button;
    CReplaceTestObject* other;

    SSite()
    {
        index = MakeNode(doc, nullptr, "index", 0);
        // Created before the about page, which needs it as its parent.
        CBriselPageItem* folder = MakeNode(doc, nullptr, "docs", 1, true);
        about = MakeNode(doc, folder, "about", 2);
        contact = MakeNode(doc, index, "contact", 3);

        // The home page's own settings hold a match for the colour, the text and the font. The
        // redirect address also contains page1, but a link replace is expected to leave it alone.
        index->m_Page.m_colBackground = kBrand;
        index->m_Page.m_strTitle = "Home page";
        index->m_Page.m_strFontFamily = "Arial";
        index->m_Page.m_strRedirectURL = "page1.html";

        // Matches in colour, font, text and link. Its link continues after the file name, so page1
        // has to be found inside a longer address.
        text = Put(index, kText, "Text1");
        text->m_colText = kBrand;
        text->m_strFontFamily = "Arial";
        text->m_strText = "Go Home now";
        text->m_arrURLs.Add("page1.html#top");

        // Matches only by its border colour. The rest are near misses: arial in small letters,
        // Homepage as one longer word and Page1 with a capital letter.
        image = Put(index, kImage, "Image1");
        image->m_colBorder = kBrand;
        image->m_strFontFamily = "arial";
        image->m_strText = "Homepage";
        image->m_arrURLs.Add("http://example.com/Page1.html");

        // The match on the second page. Only the first of its two links contains page1, so the
        // second shows that links are treated one by one.
        button = Put(about, kButton, "Button1");
        button->m_colFill = kBrand;
        button->m_strFontFamily = "Arial";
        button->m_strText = "Home";
        button->m_arrURLs.Add("page1.html");
        button->m_arrURLs.Add("other.html");

        // Holds none of the old values, so it must come through a site-wide replace without an
        // undo step. Its object is also called Text1, like the one on the home page, which shows
        // whether renaming stays on one page.
        contact->m_Page.m_strTitle = "Contact";
        contact->m_Page.m_strFontFamily = "Verdana";
        other = Put(contact, kText, "Text1");
        other->m_colFill = *wxGREEN;
        other->m_strFontFamily = "Verdana";
        other->m_strText = "Contact";
        other->m_arrURLs.Add("mailto:info@example.com");
    }

    // Every value a replace may touch, one per line.
    std::string Describe() const
    {
        // One text for the whole site lets a single comparison catch both a missed value and one
        // that changed by mistake. The link indexes are read unchecked, so the constructor has to
        // add at least one link to each object and two to the button.
        std::ostringstream out;
        out << "index title=" << index->m_Page.m_strTitle << "\n"
            << "index font=" << index->m_Page.m_strFontFamily << "\n"
            << "index background=" << Colour(index->m_Page.m_colBackground) << "\n"
            << "index redirect=" << index->m_Page.m_strRedirectURL << "\n"
            << "text=" << text->m_strText << " font=" << text->m_strFontFamily
            << " colour=" << Colour(text->m_colText) << " link=" << text->m_arrURLs[0] << "\n"
            << "image=" << image->m_strText << " font=" << image->m_strFontFamily
            << " border=" << Colour(image->m_colBorder) << " link=" << image->m_arrURLs[0] << "\n"
            << "button=" << button->m_strText << " font=" << button->m_strFontFamily
            << " fill=" << Colour(button->m_colFill) << " links=" << button->m_arrURLs[0] << ","
            << button->m_arrURLs[1] << "\n"
            << "contact title=" << contact->m_Page.m_strTitle << " font=" << contact->m_Page.m_strFontFamily << "\n"
            << "other=" << other->m_strText << " font=" << other->m_strFontFamily
            << " fill=" << Colour(other->m_colFill) << " link=" << other->m_arrURLs[0] << "\n";
        return out.str();
    }
};

// What Describe returns for a new site. Its layout has to follow the stream order in Describe line
// by line, as do the expected texts of the cases below.
const char* const kUnchanged = "index title=Home page\n"
                               "index font=Arial\n"
                               "index background=#C80A0A\n"
                               "index redirect=page1.html\n"
                               "text=Go Home now font=Arial colour=#C80A0A link=page1.html#top\n"
                               "image=Homepage font=arial border=#C80A0A link=http://example.com/Page1.html\n"
                               "button=Home font=Arial fill=#C80A0A links=page1.html,other.html\n"
                               "contact title=Contact font=Verdana\n"
                               "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n";
} // namespace

// Runs each property on a new site and checks three things: the values after the replace, the
// number of changed pages, and that a single undo restores each changed page.
TEST(GlobalReplace, AcrossTheSiteExactlyTheMatchingValuesChangeOneUndoStepPerPage)
{
    struct SCase
    {
        const char* name;
        CGlobalReplace::EProperty property;
        // The texts to find and to put in. The colour case does not use them, since its colours
        // are set on the replace object for every case.
        const char* oldValue;
        const char* newValue;
        const char* expected;
    };
    const SCase cases[] = {
        {"colour", CGlobalReplace::PropertyColor, "", "",
         "index title=Home page\n"
         "index font=Arial\n"
         "index background=#0A0AC8\n"
         "index redirect=page1.html\n"
         "text=Go Home now font=Arial colour=#0A0AC8 link=page1.html#top\n"
         "image=Homepage font=arial border=#0A0AC8 link=http://example.com/Page1.html\n"
         "button=Home font=Arial fill=#0A0AC8 links=page1.html,other.html\n"
         "contact title=Contact font=Verdana\n"
         "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n"},
        // Links match with their case; the page's own links are left alone.
        {"link", CGlobalReplace::PropertyURL, "page1", "start",
         "index title=Home page\n"
         "index font=Arial\n"
         "index background=#C80A0A\n"
         "index redirect=page1.html\n"
         "text=Go Home now font=Arial colour=#C80A0A link=start.html#top\n"
         "image=Homepage font=arial border=#C80A0A link=http://example.com/Page1.html\n"
         "button=Home font=Arial fill=#C80A0A links=start.html,other.html\n"
         "contact title=Contact font=Verdana\n"
         "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n"},
        // Font families match whole and with their case.
        {"font", CGlobalReplace::PropertyFontFamily, "Arial", "Verdana",
         "index title=Home page\n"
         "index font=Verdana\n"
         "index background=#C80A0A\n"
         "index redirect=page1.html\n"
         "text=Go Home now font=Verdana colour=#C80A0A link=page1.html#top\n"
         "image=Homepage font=arial border=#C80A0A link=http://example.com/Page1.html\n"
         "button=Home font=Verdana fill=#C80A0A links=page1.html,other.html\n"
         "contact title=Contact font=Verdana\n"
         "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n"},
        // Whole words in the objects; the page title whatever the options.
        {"text", CGlobalReplace::PropertyText, "home", "Start",
         "index title=Home page\n"
         "index font=Arial\n"
         "index background=#C80A0A\n"
         "index redirect=page1.html\n"
         "text=Go Start now font=Arial colour=#C80A0A link=page1.html#top\n"
         "image=Homepage font=arial border=#C80A0A link=http://example.com/Page1.html\n"
         "button=Start font=Arial fill=#C80A0A links=page1.html,other.html\n"
         "contact title=Contact font=Verdana\n"
         "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n"},
        {"text with its case", CGlobalReplace::PropertyText, "Home", "Start",
         "index title=Start page\n"
         "index font=Arial\n"
         "index background=#C80A0A\n"
         "index redirect=page1.html\n"
         "text=Go Start now font=Arial colour=#C80A0A link=page1.html#top\n"
         "image=Homepage font=arial border=#C80A0A link=http://example.com/Page1.html\n"
         "button=Start font=Arial fill=#C80A0A links=page1.html,other.html\n"
         "contact title=Contact font=Verdana\n"
         "other=Contact font=Verdana fill=#00FF00 link=mailto:info@example.com\n"},
    };
    // Building the site anew keeps the changes and undo records of one case out of the next.
    for (const SCase& c : cases)
    {
        SSite site;
        ASSERT_EQ(site.Describe(), kUnchanged);
        // The order counts: the two pages expected to change come first, for the undo loop below,
        // and the untouched contact page is at index 2.
        CBriselPage* pages[] = {&site.index->m_Page, &site.about->m_Page, &site.contact->m_Page};
        std::vector<std::vector<unsigned char>> before;
        for (CBriselPage* page : pages)
            before.push_back(PageBytes(*page));
        // Clears the mark left by building the site, so that IsModified further down reports the
        // replace alone.
        site.doc.Modify(false);

        CGlobalReplace replace;
        replace.m_bEntireSite = true;
        replace.m_nProperty = c.property;
        replace.m_strOld = c.oldValue;
        replace.m_strNew = c.newValue;
        replace.m_colOld = kBrand;
        replace.m_colNew = kNewBrand;
        // Set for all the cases, yet page1 is still replaced inside page1.html#top, so the option
        // does not reach links. In the text cases it is what protects Homepage.
        replace.m_bWholeWord = true;
        replace.m_strFilter = kAll;
        // Returns the number of pages changed, not of values: the colour case changes four values
        // on two pages and gives 2.
        const int changed = replace.Apply(site.doc, site.index);

        EXPECT_EQ(site.Describe(), c.expected) << c.name;
        EXPECT_EQ(changed, 2) << c.name;
        EXPECT_TRUE(site.doc.IsModified());
        // The page without a match has no step to undo and is not regenerated.
        EXPECT_FALSE(site.contact->m_Page.CanUndo()) << c.name;
        EXPECT_EQ(PageBytes(site.contact->m_Page), before[2]) << c.name;
        // One undo takes each changed page back to where it was.
        for (size_t i = 0; i < 2; ++i)
        {
            EXPECT_TRUE(pages[i]->IsHtmlModified()) << c.name;
            // Two records make up one step: after a single Undo the page has nothing further to
            // undo.
            ASSERT_EQ(pages[i]->m_arrUndo.size(), 2u) << c.name;
            pages[i]->Undo();
            EXPECT_EQ(PageBytes(*pages[i]), before[i]) << c.name << " page " << i;
            EXPECT_FALSE(pages[i]->CanUndo());
        }
    }
}

// Without m_bEntireSite being set, the replace stays on the page item passed to Apply. The home
// page holds Arial too, in its settings and in an object, so a replace that went too far would
// show.
TEST(GlobalReplace, CurrentPageOnlyTouchesThatPage)
{
    SSite site;
    CGlobalReplace replace;
    replace.m_nProperty = CGlobalReplace::PropertyFontFamily;
    replace.m_strOld = "Arial";
    replace.m_strNew = "Georgia";
    replace.m_strFilter = kAll;
    EXPECT_EQ(replace.Apply(site.doc, site.about), 1);
    EXPECT_EQ(site.button->m_strFontFamily, "Georgia");
    EXPECT_EQ(site.text->m_strFontFamily, "Arial");
    EXPECT_EQ(site.index->m_Page.m_strFontFamily, "Arial");
    EXPECT_TRUE(site.index->m_Page.m_arrUndo.empty());
}

// The groups are not plain ranges of indexes: 56 and 60 belong to jQuery UI while 57 between them
// is navigation. Indexes outside the toolbox, such as -1 and 82, fall into the other group.
TEST(GlobalReplace, ObjectsBelongToTheGroupOfTheirToolboxImage)
{
    const struct
    {
        int imageIndex;
        CGlobalReplace::EFilterGroup group;
    } cases[] = {
        {4, CGlobalReplace::GroupDrawingTools},  {22, CGlobalReplace::GroupDrawingTools},
        {38, CGlobalReplace::GroupDrawingTools}, {39, CGlobalReplace::GroupDrawingTools},
        {42, CGlobalReplace::GroupDrawingTools}, {7, CGlobalReplace::GroupForms},
        {9, CGlobalReplace::GroupForms},         {14, CGlobalReplace::GroupForms},
        {48, CGlobalReplace::GroupForms},        {3, CGlobalReplace::GroupImages},
        {21, CGlobalReplace::GroupImages},       {31, CGlobalReplace::GroupImages},
        {64, CGlobalReplace::GroupImages},       {49, CGlobalReplace::GroupjQueryUI},
        {56, CGlobalReplace::GroupjQueryUI},     {57, CGlobalReplace::GroupNavigation},
        {60, CGlobalReplace::GroupjQueryUI},     {65, CGlobalReplace::GroupLoginTools},
        {75, CGlobalReplace::GroupLoginTools},   {23, CGlobalReplace::GroupNavigation},
        {27, CGlobalReplace::GroupNavigation},   {78, CGlobalReplace::GroupNavigation},
        {1, CGlobalReplace::GroupText},          {5, CGlobalReplace::GroupText},
        {6, CGlobalReplace::GroupText},          {81, CGlobalReplace::GroupText},
        {0, CGlobalReplace::GroupOther},         {2, CGlobalReplace::GroupOther},
        {15, CGlobalReplace::GroupOther},        {28, CGlobalReplace::GroupOther},
        {43, CGlobalReplace::GroupOther},        {80, CGlobalReplace::GroupOther},
        {-1, CGlobalReplace::GroupOther},        {82, CGlobalReplace::GroupOther},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CGlobalReplace::GetObjectGroup(c.imageIndex), c.group) << c.imageIndex;
        // The filter with only that group lets the object through.
        bool included[CGlobalReplace::GroupCount] = {};
        // One switch at a time, so the object can only pass through its own group. This ties
        // GetObjectGroup, MakeFilter and IsObjectInFilter to the same order of groups.
        included[c.group] = true;
        wxString filter = CGlobalReplace::MakeFilter(included);
        CReplaceTestObject object(c.imageIndex, "x");
        CBriselPage page;
        EXPECT_TRUE(page.IsObjectInFilter(&object, filter)) << c.imageIndex;
        // None of the rows sets the last switch, the one for the page settings.
        EXPECT_FALSE(page.IsPageInFilter(filter));
    }
    // With every switch on, MakeFilter has to produce the constant the other tests pass in,
    // including the bar at its end.
    bool all[CGlobalReplace::GroupCount];
    std::fill(std::begin(all), std::end(all), true);
    EXPECT_EQ(CGlobalReplace::MakeFilter(all), kAll);
}

// Calls ReplaceColor on the page directly and checks four places that all start in the old colour:
// an object's text, another object's border, the page background and the page's link colour.
TEST(GlobalReplace, FiltersChooseBetweenObjectsAndThePagesOwnSettings)
{
    struct SCase
    {
        const char* filter;
        // Narrows the replace to one use of a colour: 0 takes them all, 1 backgrounds, 2 borders,
        // 3 shadows, 4 texts and links. Filter and kind must both agree before a colour changes.
        int kind;
        // Whether each of the four places is expected to end in the new colour.
        bool textObject, imageObject, background, linkColour;
    };
    // In the short filter the seventh switch is on, which is the text group. The text object
    // changes, while the image object's group is off and the missing places count as off.
    const SCase cases[] = {
        {"0|0|0|0|0|0|0|0|1|", 0, false, false, true, true}, // page settings only
        {"1|1|1|1|1|1|1|1|0|", 0, true, true, false, false}, // objects only
        {"0|0|0|0|0|0|1|", 0, true, false, false, false},    // a short filter leaves out the rest
        {"", 0, false, false, false, false},
        {"1|1|1|1|1|1|1|1|1|", 1, false, false, true, false},        // background colours only
        {"1|1|1|1|1|1|1|1|1|", 2, false, true, false, false},        // borders: no colour of the page
        {"1|1|1|1|1|1|1|1|1|", 3, false, false, false, false},       // shadows: no colour of the page
        {"1|1|1|1|1|1|1|1|1|", 4, true, false, false, true},         // texts and links
    };
    for (const SCase& c : cases)
    {
        SSite site;
        CBriselPage& page = site.index->m_Page;
        // The site does not set this colour itself; the other three places already have it from
        // the constructor.
        page.m_colLink = kBrand;
        wxString filter = c.filter;
        page.ReplaceColor(kBrand, kNewBrand, c.kind, filter);
        EXPECT_EQ(site.text->m_colText == kNewBrand, c.textObject) << c.filter << " kind " << c.kind;
        EXPECT_EQ(site.image->m_colBorder == kNewBrand, c.imageObject) << c.filter << " kind " << c.kind;
        EXPECT_EQ(page.m_colBackground == kNewBrand, c.background) << c.filter << " kind " << c.kind;
        EXPECT_EQ(page.m_colLink == kNewBrand, c.linkColour) << c.filter << " kind " << c.kind;
    }
}

// Passes a filter with only the last switch on, so the page's own settings change and its objects
// stay as they are.
TEST(GlobalReplace, PageSettingsOfFilesFontSizesAndTexts)
{
    SSite site;
    CBriselPage& page = site.index->m_Page;
    // Two settings share the full path to be replaced, and the asset file ends in the same name
    // within another folder.
    page.m_strBackgroundImage = "/site/images/a.png";
    page.m_strFavIcon = "/site/images/a.png";
    page.m_strAssetFile = "/site/a.png";
    page.m_nFontSize = 12;
    page.m_strAuthor = "Home office";
    page.m_strKeywords = "home, HOME, homes";
    wxString filter = "0|0|0|0|0|0|0|0|1|";

    wxString oldName = "/site/images/a.png";
    wxString newName = "/site/images/b.png";
    page.ReplaceFileName(oldName, newName, filter);
    EXPECT_EQ(page.m_strBackgroundImage, "/site/images/b.png");
    EXPECT_EQ(page.m_strFavIcon, "/site/images/b.png");
    EXPECT_EQ(page.m_strAssetFile, "/site/a.png");
    // This is the end of the asset path, so a search for parts of names would change it.
    wxString partName = "a.png";
    page.ReplaceFileName(partName, newName, filter);
    EXPECT_EQ(page.m_strAssetFile, "/site/a.png"); // the whole path must match

    // The size is 12, so looking for 11 changes nothing. The next call shows that an equal size is
    // replaced.
    page.ReplaceFontSize(11, 20, filter);
    EXPECT_EQ(page.m_nFontSize, 12);
    page.ReplaceFontSize(12, 14, filter);
    EXPECT_EQ(page.m_nFontSize, 14);

    // The page's texts are matched with their case but also inside words: home and homes change,
    // while HOME and the author's Home do not.
    wxString find = "home";
    wxString replace = "house";
    page.ReplaceText(find, replace, filter, false, true);
    EXPECT_EQ(page.m_strAuthor, "Home office");
    EXPECT_EQ(page.m_strKeywords, "house, HOME, houses");
    EXPECT_EQ(site.text->m_strText, "Go Home now"); // objects were not in the filter

    wxString oldLink = "page1";
    wxString newLink = "start";
    // Even with the page settings switched on, a link replace leaves the redirect address as it
    // is.
    page.ReplaceURL(oldLink, newLink, filter);
    EXPECT_EQ(page.m_strRedirectURL, "page1.html");
}

// Blanks around a number are accepted, but other characters make the whole text count as 0, so
// "12px" does not give 12. A typed 0 and a text that is no number give the same result. Negative
// numbers are passed on as they are.
TEST(GlobalReplace, FontSizesAsTyped)
{
    const struct
    {
        const char* text;
        int size;
    } cases[] = {{"12", 12}, {" 14 ", 14}, {"0", 0}, {"abc", 0}, {"12px", 0}, {"", 0}, {"-3", -3}};
    for (const auto& c : cases)
        EXPECT_EQ(CGlobalReplace::ParseFontSize(c.text), c.size) << c.text;
}

namespace
{
// The window layer showing a chosen page.
class CShowingUi : public CTestUi
{
public:
    // The pointer is null until a test sets it, which stands for a window that shows none of the
    // test's pages.
    CBriselPageItem* GetActivePageItem() override { return m_pActive; }
    CBriselPageItem* m_pActive = nullptr;
};
} // namespace

TEST(GlobalReplace, ObjectIDsAndTheEventsThatTargetThem)
{
    // Declared before the site, so it is destroyed after it and outlives the document's pages.
    CShowingUi ui;
    SSite site;
    // Both events sit on the image and target the text object. Renaming that object has to carry
    // the events along, or they would point to an ID that is gone.
    CEventEx event;
    event.m_strEvent = "onclick";
    event.m_nAction = CEventEx::ActionShow;
    event.m_strTarget = "Text1";
    site.image->m_arrEvents.Add(event);
    event.m_strTarget = "text1"; // typed in another case
    site.image->m_arrEvents.Add(event);
    CBriselPage& page = site.index->m_Page;
    wxString filter = kAll;

    // A star stands for every ID and puts the new text in front of it, so Text1 becomes new_Text1.
    // The event that was typed as text1 ends with the object's real spelling.
    wxString find = "*";
    wxString replace = "new_";
    page.ReplaceObjectID(find, replace, filter, false, false);
    EXPECT_EQ(site.text->m_strID, "new_Text1");
    EXPECT_EQ(site.image->m_strID, "new_Image1");
    EXPECT_EQ(site.image->m_arrEvents[0].m_strTarget, "new_Text1");
    EXPECT_EQ(site.image->m_arrEvents[1].m_strTarget, "new_Text1");
    EXPECT_EQ(site.other->m_strID, "Text1"); // another page
    EXPECT_EQ(ui.m_nObjectManagerRefreshes, 0); // not the page shown

    // Renaming on the page the window shows refreshes the object manager.
    ui.m_pActive = site.index;
    // Takes the prefix away again, so new_Text1 goes back to Text1, in the object and in the
    // event.
    find = "new_";
    replace = "";
    page.ReplaceObjectID(find, replace, filter, true, false);
    EXPECT_EQ(site.text->m_strID, "Text1");
    EXPECT_EQ(site.image->m_arrEvents[0].m_strTarget, "Text1");
    // Two IDs carried the prefix, but the call refreshes the object manager once.
    EXPECT_EQ(ui.m_nObjectManagerRefreshes, 1);

    // No occurrence: nothing changes.
    find = "Button";
    replace = "Knob";
    // No ID contains Button on this page, so although the page is shown, the counter stays at 1.
    page.ReplaceObjectID(find, replace, filter, true, false);
    EXPECT_EQ(site.text->m_strID, "Text1");
    EXPECT_EQ(site.image->m_arrEvents[0].m_strTarget, "Text1");
    EXPECT_EQ(ui.m_nObjectManagerRefreshes, 1);
}

// Goes through Apply, which reports the new IDs it refused in m_arrRefusedIDs.
TEST(GlobalReplace, NewIDsMustBeUsableAndUniqueOnThePage)
{
    SSite site;
    CGlobalReplace replace;
    replace.m_nProperty = CGlobalReplace::PropertyID;
    replace.m_strFilter = kAll;
    replace.m_bMatchCase = true;

    // Image1 would become Text1, which the page has already.
    replace.m_strOld = "Image";
    replace.m_strNew = "Text";
    // The refused rename is the only one that matched, so no page counts as changed. The list
    // holds the ID that would have resulted, Text1, and not the old one.
    EXPECT_EQ(replace.Apply(site.doc, site.index), 0);
    EXPECT_EQ(site.image->m_strID, "Image1");
    // The temporary vector lives until the end of the whole expression, so the pointer passed to
    // the wxArrayString constructor is still valid while the string is copied.
    EXPECT_EQ(replace.m_arrRefusedIDs, wxArrayString(1, std::vector<wxString>{"Text1"}.data()));

    // Blanks cannot stand in an element id.
    replace.m_strOld = "Image";
    // Image1 first becomes "main picture 1", as the new text ends in a blank, and then both blanks
    // turn into underscores.
    replace.m_strNew = "main picture ";
    EXPECT_EQ(replace.Apply(site.doc, site.index), 1);
    EXPECT_EQ(site.image->m_strID, "main_picture_1");
    // The list still held Text1 from the first call, so Apply has to start it anew each time.
    EXPECT_TRUE(replace.m_arrRefusedIDs.IsEmpty());
}

// ReplaceWithOptions edits the text in place and returns the number of replacements, so each row
// checks both.
TEST(GlobalReplace, ReplaceWithOptionsOnTheExamplesOfTheFindDialog)
{
    const struct
    {
        const char* text;
        const char* find;
        const char* replace;
        // The same order as in the call below: whole word first, then case.
        bool wholeWord;
        bool matchCase;
        const char* result;
        int count;
    } cases[] = {
        {"a cat", "cat", "cats", false, false, "a cats", 1},
        {"Go Home now", "Home", "Start", true, false, "Go Start now", 1},
        {"Homepage", "Home", "Start", true, false, "Homepage", 0},
        {"home and Home", "HOME", "Start", false, false, "Start and Start", 2},
        {"home", "", "x", false, false, "home", 0},
        // Words are separated by blanks only.
        {"Go\tHome now", "Home", "Start", true, false, "Go\tHome now", 0},
        {"Home,\nHome", "Home", "Start", true, false, "Home,\nHome", 0},
        {"Home Home", "home", "Start", true, false, "Start Start", 2},
        // An occurrence that is not a whole word is skipped as a whole.
        {"ba a a", "a a", "X", true, true, "ba a a", 0},
    };
    for (const auto& c : cases)
    {
        // A new copy for each row, because the call changes its first argument.
        wxString text = c.text;
        EXPECT_EQ(ReplaceWithOptions(text, c.find, c.replace, c.wholeWord, c.matchCase), c.count) << c.text;
        EXPECT_EQ(text, c.result) << c.text;
    }
}
