// How a named style of the site overrides an object's own look, the extent
// of rotated objects, and the look-ups of objects by ID that scripts use.
#include "ObjectTestSite.h"

#include "objects/master/WebEmbeddedPage.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebLayer.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <memory>

using testutil::CTestSite;

namespace
{
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

// A kind that is not written inside a wrapper div.
class CBareObject : public CBriselObject
{
public:
    // Lets "Bare1" in the look-up test below give the answer false, where a plain CBriselObject
    // answers true.
    bool UseDIV() override { return false; }
};

// An object with its own look, carrying the named style "Heading 1".
CBriselObject* StyledObject(CTestSite& site)
{
    // Only the style's name is set here, and no style is created. Each test decides with AddStyle
    // whether "Heading 1" exists, so the same object serves the cases with and without a style.
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 50, 20)), "Text1");
    object->m_strStyle = "Heading 1";
    object->m_nBorderStyle = 2;
    object->m_nBorderRadius = 6;
    object->m_nBorderWidth = 3;
    object->m_colBorder = kRed;
    object->m_colText = kRed;
    object->m_colFill = kRed;
    // Ten differs from every padding the tests expect of a style, so a getter that falls back to
    // the object's own value shows up at once. The margins differ from side to side, so mixed-up
    // sides show too.
    object->m_nPaddingLeft = object->m_nPaddingTop = object->m_nPaddingRight = object->m_nPaddingBottom = 10;
    object->m_nMarginLeft = 1;
    object->m_nMarginTop = 2;
    object->m_nMarginRight = 3;
    object->m_nMarginBottom = 4;
    return object;
}
} // namespace

TEST(StyleGetters, WithoutAKnownStyleTheObjectsOwnValuesCount)
{
    CTestSite site;
    CBriselObject* object = StyledObject(site);
    // The site does hold a style, but under another name. The getters must match the name and not
    // take whichever style is there.
    site.AddStyle("Heading 2");
    EXPECT_EQ(object->GetBorderStyle(), 2);
    EXPECT_EQ(object->GetBorderRadius(), 6);
    EXPECT_EQ(object->GetBorderWidth(), 3);
    EXPECT_EQ(object->GetBorderColor(), kRed);
    EXPECT_EQ(object->GetTextColor(), kRed);
    EXPECT_EQ(object->GetBackgroundColor(), kRed);
    EXPECT_EQ(object->GetPaddingLeft(), 10);
    // Without a matching style there is no font at all, so callers have to be ready for null.
    EXPECT_EQ(object->GetStyleFont(), nullptr);

    // Without a document no style can apply.
    CBriselObject loose;
    // The name matches a style of the site above, but this object was never added to it, so its
    // own padding of 7 counts.
    loose.m_strStyle = "Heading 2";
    loose.m_nPaddingTop = 7;
    EXPECT_EQ(loose.GetPaddingTop(), 7);
}

TEST(StyleGetters, StyleValuesTakeThePlaceOfTheObjectsOwn)
{
    CTestSite site;
    CBriselObject* object = StyledObject(site);
    CStyle& style = site.AddStyle("heading 1"); // names are compared ignoring case
    style.m_nBorderStyle = 4;
    style.m_nBorderRadius = 9;
    style.m_strBorderWidth = "2px";
    style.m_clrBorder = kBlue;
    style.m_clrText = kBlue;
    style.m_clrBackground = kBlue;
    // The four texts cover the ways a length is read: "12px" gives 12, " 5" gives 5 despite the
    // leading blank, and both "abc" and the empty text give 0. None of them falls back to the
    // object's own 10.
    style.m_strPaddingLeft = "12px";
    style.m_strPaddingTop = " 5";
    style.m_strPaddingRight = "abc";
    style.m_strPaddingBottom = "";
    // Set only so that the margin check below means something: GetMarginLeft must still give the
    // object's 1 and not 30.
    style.m_strMarginLeft = "30px";
    style.m_strFontFamily = "Courier New";
    style.m_strBold = "TRUE";

    // A style counts its border styles one higher than an object does, so the style's 4 reads as
    // 3. The object's own 2 is returned unchanged when no style applies.
    EXPECT_EQ(object->GetBorderStyle(), 3);
    EXPECT_EQ(object->GetBorderRadius(), 9);
    EXPECT_EQ(object->GetBorderWidth(), 2);
    EXPECT_EQ(object->GetBorderColor(), kBlue);
    EXPECT_EQ(object->GetTextColor(), kBlue);
    EXPECT_EQ(object->GetBackgroundColor(), kBlue);
    EXPECT_EQ(object->GetPaddingLeft(), 12);
    EXPECT_EQ(object->GetPaddingTop(), 5);
    EXPECT_EQ(object->GetPaddingRight(), 0);
    EXPECT_EQ(object->GetPaddingBottom(), 0);
    // Margins never come from the style.
    EXPECT_EQ(object->GetMarginLeft(), 1);
    EXPECT_EQ(object->GetMarginTop(), 2);
    EXPECT_EQ(object->GetMarginRight(), 3);
    EXPECT_EQ(object->GetMarginBottom(), 4);

    // The caller owns the font GetStyleFont returns, so the test holds it in a unique_ptr that
    // deletes it.
    std::unique_ptr<wxFont> font(object->GetStyleFont());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST(StyleGetters, UnsetStyleValuesGiveTheirDefaults)
{
    struct SCase
    {
        int borderStyle;
        int expected;
    };
    // The getter takes one off the style's number but never goes below zero: 1 gives 0, 4 gives 3
    // and 9 gives 8, while 0 stays 0 and does not become -1.
    for (const SCase& c : {SCase{0, 0}, SCase{1, 0}, SCase{4, 3}, SCase{9, 8}})
    {
        CTestSite site;
        CBriselObject* object = StyledObject(site);
        site.AddStyle("Heading 1").m_nBorderStyle = c.borderStyle;
        EXPECT_EQ(object->GetBorderStyle(), c.expected) << c.borderStyle;
    }

    CTestSite site;
    CBriselObject* object = StyledObject(site);
    site.AddStyle("Heading 1");
    // The object's own colours are red and its border is 3 wide. Black and 0 therefore show that a
    // style that is found wins even where its values were never set.
    EXPECT_EQ(object->GetTextColor(), wxColour(0, 0, 0));
    EXPECT_EQ(object->GetBorderColor(), wxColour(0, 0, 0));
    EXPECT_EQ(object->GetBorderWidth(), 0);
}

TEST(StyleGetters, UnsetStyleBackgroundIsTheColourBehindTheObject)
{
    CTestSite site;
    site.m_pItem->m_Page.m_colBackground = wxColour(1, 2, 3);
    site.AddStyle("Heading 1");
    CWebForm* form = site.Add(new CWebForm, "Form1");
    form->m_colFill = wxColour(4, 5, 6);
    CBriselObject* inForm = StyledObject(site);
    // The link is made in both directions, the child naming its container and the form listing the
    // child. It goes by the numeric m_nObjectID, so it does not matter that both styled objects
    // are called "Text1".
    inForm->m_nContainerID = form->m_nObjectID;
    form->m_arrChildIDs.push_back(inForm->m_nObjectID);
    CBriselObject* onPage = StyledObject(site);
    // The two objects differ only in their container, and both have a red fill of their own. The
    // form's fill must come back for one and the page's colour for the other, never red.
    EXPECT_EQ(inForm->GetBackgroundColor(), wxColour(4, 5, 6));
    EXPECT_EQ(onPage->GetBackgroundColor(), wxColour(1, 2, 3));
}

TEST(StyleGetters, StylesInUseAreTheNamedStyleAndThoseEventsSet)
{
    CBriselObject object;
    object.m_strStyle = "A";
    CEventEx setB;
    setB.m_nAction = CEventEx::ActionSetStyle;
    setB.m_strValue = "B";
    CEventEx setA = setB;
    setA.m_strValue = "A";
    CEventEx show;
    show.m_nAction = CEventEx::ActionShow;
    show.m_strValue = "C";
    // The events come in the order B, C, A, yet the list ends up as Z, A, B: the object's own
    // style goes first, the event that sets A adds no second entry, and C is left out because its
    // action is not ActionSetStyle.
    object.m_arrEvents.Add(setB);
    object.m_arrEvents.Add(show);
    object.m_arrEvents.Add(setA);

    wxArrayString styles;
    // An entry already in the array shows that GetStyles appends to what the caller passes and
    // does not clear it.
    styles.Add("Z");
    object.GetStyles(styles);
    ASSERT_EQ(styles.GetCount(), 3u);
    EXPECT_EQ(styles[1], "A");
    EXPECT_EQ(styles[2], "B");

    CBriselObject plain;
    wxArrayString none;
    plain.GetStyles(none);
    EXPECT_TRUE(none.IsEmpty());
}

// ---- Rotated extent ----------------------------------------------------------------

TEST(RotatedExtent, UnrotatedObjectCoversItsRectangle)
{
    CBriselObject object(wxRect(10, 20, 40, 30));
    wxRect rect;
    EXPECT_TRUE(object.GetRectFromAngle(rect));
    EXPECT_EQ(rect, wxRect(10, 20, 40, 30));
    // Starts with other numbers so that the check fails if GetBoundingRect leaves its argument
    // untouched.
    wxRect bounds(1, 2, 3, 4);
    EXPECT_TRUE(object.GetBoundingRect(bounds));
    EXPECT_EQ(bounds, wxRect(10, 20, 40, 30));
}

TEST(RotatedExtent, QuarterTurnSwapsWidthAndHeightAboutTheCentre)
{
    for (int angle : {90, -90, 270})
    {
        CBriselObject object(wxRect(100, 100, 40, 20));
        object.m_nAngle = angle;
        wxRect rect;
        object.GetRectFromAngle(rect);
        EXPECT_EQ(rect.width, 20) << angle;
        EXPECT_EQ(rect.height, 40) << angle;
        // The centre of the 40 by 20 rectangle at 100, 100 is 120, 110, and the turned 20 by 40
        // extent must keep it. One pixel of tolerance leaves room for rounding.
        EXPECT_NEAR(rect.x + rect.width / 2.0, 120, 1.0) << angle;
        EXPECT_NEAR(rect.y + rect.height / 2.0, 110, 1.0) << angle;
        wxRect bounds;
        object.GetBoundingRect(bounds);
        EXPECT_EQ(bounds, rect) << angle;
    }
}

TEST(RotatedExtent, HalfTurnKeepsTheRectangleAndExtentLeftOfThePageEndsAtZero)
{
    // Odd sizes put the centre on half a pixel, at 120.5, 110.5, where careless rounding would
    // move or grow the rectangle by one. The comparison below is exact.
    CBriselObject object(wxRect(100, 100, 41, 21));
    object.m_nAngle = 180;
    wxRect rect;
    object.GetRectFromAngle(rect);
    EXPECT_EQ(rect, wxRect(100, 100, 41, 21));

    CBriselObject left(wxRect(-200, 50, 40, 40));
    left.m_nAngle = 45;
    left.GetRectFromAngle(rect);
    // The turned square has a diagonal of about 56.6 around x = -180, so by itself it would span
    // roughly -208 to -152. The extent is instead stretched to the right until its last column is
    // 0, while its left edge stays beyond -200.
    EXPECT_EQ(rect.GetRight(), 0);
    EXPECT_LT(rect.x, -200);
}

// ---- Look-ups by ID ------------------------------------------------------------------

TEST(LookupByID, WrapperDivFollowsTheObjectFound)
{
    CTestSite site;
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    site.Add(new CWebForm, "Form1");
    site.Add(new CWebLayer, "Layer1");
    site.Add(new CBareObject, "Bare1");
    site.Add(new CBriselObject, "Plain1");
    site.Add(new CWebEmbeddedPage, "Master1");

    struct SCase
    {
        const char* id;
        bool wrapped;
    };
    // Object IDs are compared with case, unlike style names, so "plain1" does not find "Plain1".
    // An ID that finds nothing, the empty one included, answers false.
    const SCase cases[] = {{"Form1", true}, {"Layer1", false}, {"Bare1", false}, {"Plain1", true},
                           {"plain1", false}, {"Nobody", false}, {"", false}};
    for (const SCase& c : cases)
    {
        wxString id = c.id;
        EXPECT_EQ(asker->UseDivPrefix(id), c.wrapped) << c.id;
    }

    // An object outside any document has nowhere to search, so even an ID that exists on the
    // site's page answers false.
    CBriselObject loose;
    wxString id = "Form1";
    EXPECT_FALSE(loose.UseDivPrefix(id));
}

TEST(LookupByID, KindOfTheFirstObjectWithTheID)
{
    CTestSite site;
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    site.Add(new CWebImage, "Image1");
    site.Add(new CWebLayer, "Layer1");
    site.Add(new CWebForm, "Image1"); // a second object with that ID is not reached

    struct SCase
    {
        const char* id;
        const wxClassInfo* kind;
        bool answer;
    };
    // A derived class counts as its base: the layer answers true for CWebForm and for
    // CBriselObject. "Image1" answers false for CWebForm although a form with that ID exists,
    // because the image was added first. A null class gives false.
    const SCase cases[] = {{"Image1", wxCLASSINFO(CWebImage), true},
                           {"Image1", wxCLASSINFO(CWebForm), false},
                           {"Layer1", wxCLASSINFO(CWebForm), true},
                           {"Layer1", wxCLASSINFO(CBriselObject), true},
                           {"Nobody", wxCLASSINFO(CBriselObject), false},
                           {"Image1", nullptr, false}};
    for (const SCase& c : cases)
    {
        wxString id = c.id;
        EXPECT_EQ(asker->IsKindOfEx(id, c.kind), c.answer) << c.id;
    }
}

TEST(LookupByID, DialogLayerIsFoundOnTheMasterPageBeingMerged)
{
    CTestSite site;
    CBriselPageItem* master = site.AddPage("master");
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    CWebLayer* plain = site.Add(new CWebLayer, "Dialog1");
    plain->m_nMode = CWebLayer::ModeDefault;
    CWebLayer* modal = site.Add(new CWebLayer, "Dialog1", master);
    modal->m_nMode = CWebLayer::ModeModal;
    CWebLayer* panel = site.Add(new CWebLayer, "Panel1", master);
    panel->m_nMode = CWebLayer::ModePanel;

    wxString dialog = "Dialog1";
    wxString panelID = "Panel1";
    // While no master page is set, only the default-mode layer on the asker's own page can be
    // found, and that is no dialog.
    EXPECT_FALSE(asker->IsDialog(dialog, 6));
    site.m_Doc.m_pMasterPageItem = master;
    // The page's own layer with the ID is no dialog; the search goes on.
    EXPECT_TRUE(asker->IsDialog(dialog, 6));
    // The number passed has to fit the layer's mode: the ModeModal layer answers to 6 and not to
    // 7, the ModePanel layer to 7 and not to 6.
    EXPECT_FALSE(asker->IsDialog(dialog, 7));
    EXPECT_TRUE(asker->IsDialog(panelID, 7));
    EXPECT_FALSE(asker->IsDialog(panelID, 6));
    // "Panel1" exists only on the master page, so IsKindOfEx searches there as well during a
    // merge.
    EXPECT_TRUE(asker->IsKindOfEx(panelID, wxCLASSINFO(CWebLayer)));
    site.m_Doc.m_pMasterPageItem = nullptr;
}
