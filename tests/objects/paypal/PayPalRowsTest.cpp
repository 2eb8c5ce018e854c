// The payment button in the property inspector, driven as a user drives it:
// the categories each kind shows, a kind switch carrying the values over,
// the rows of one field under several labels, the note row that says what
// it does, the number rows showing what the form sends, the picture choice,
// and one checkpoint with the modified flag per edit.
#include "core/PageBuffer.h"
#include "objects/paypal/WebPayPal.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/propgrid/props.h>

#include <map>
#include <string>
#include <vector>

namespace
{
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

const char* const kKindCategories[] = {"Details", "Shipping", "Payment Pages", "Subscription", "Donation"};
} // namespace

class PayPalRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        InspectorSiteTest::SetUp();
        m_index->m_Page.m_sizePage = wxSize(970, 800);
        m_button = AddObject(m_index, new CWebPayPal, "PayPal1", wxRect(20, 20, 120, 40));
        m_button->m_nButtonType = CWebPayPal::BuyNow;
        Show(m_button);
    }
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "paypal", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }

    std::vector<std::string> ShownKindCategories()
    {
        std::vector<std::string> shown;
        for (const char* name : kKindCategories)
            if (Shown(Grid()->GetPropertyByName(name)))
                shown.push_back(name);
        return shown;
    }

    // One edit: the value is taken, one checkpoint, the project modified.
    void ExpectOneEdit()
    {
        EXPECT_EQ(Checkpoints(), 1u);
        EXPECT_TRUE(m_doc.IsModified());
        ResetCounts();
    }

    CWebPayPal* m_button = nullptr;
};

TEST_F(PayPalRowsTest, EachKindShowsItsCategories)
{
    const std::map<int, std::vector<std::string>> expected = {
        {-1, {}},
        {0, {"Details", "Shipping", "Payment Pages"}},
        {1, {"Details", "Shipping", "Payment Pages"}},
        {2, {}},
        {3, {"Payment Pages", "Subscription"}},
        {4, {"Payment Pages", "Donation"}},
        {9, {}},
    };
    for (const auto& [kind, categories] : expected)
    {
        SCOPED_TRACE(kind);
        m_button->m_nButtonType = kind;
        Show(nullptr);
        Show(m_button);
        EXPECT_EQ(ShownKindCategories(), categories);
        for (const char* always : {"General", "Miscellaneous", "Extra"})
            EXPECT_TRUE(Shown(Row(always))) << always;
    }
}

TEST_F(PayPalRowsTest, KindSwitchCarriesTheValuesOver)
{
    ASSERT_TRUE(Type("Price", "12.50"));
    ExpectOneEdit();
    ASSERT_TRUE(Type("Item Name", "Pizza \"12\" & <salad>"));
    ExpectOneEdit();
    ASSERT_TRUE(Type("Item ID", "P-1"));
    ASSERT_TRUE(Change("Currency", 3L));
    ASSERT_TRUE(Change("Shipping Info", 2L));
    ResetCounts();

    ASSERT_TRUE(Change("Button Type", static_cast<long>(CWebPayPal::Subscription)));
    ExpectOneEdit();
    EXPECT_EQ(m_button->m_nButtonType, CWebPayPal::Subscription);
    EXPECT_EQ(ShownKindCategories(), (std::vector<std::string>{"Payment Pages", "Subscription"}));
    EXPECT_EQ(Row("Bill Value")->GetValueAsString(), "12.50");
    EXPECT_EQ(Row("Subscription Name")->GetValueAsString(), "Pizza \"12\" & <salad>");
    EXPECT_EQ(Row("Reference Item Number")->GetValueAsString(), "P-1");
    EXPECT_EQ(Row("Subscription Currency")->GetValue().GetLong(), 3);
    EXPECT_EQ(Row("Subscription Shipping Info")->GetValue().GetLong(), 2);

    // An edit under one label shows under the others at once.
    ASSERT_TRUE(Change("Subscription Currency", 5L));
    ExpectOneEdit();
    EXPECT_EQ(m_button->m_nCurrency, 5);
    EXPECT_EQ(Row("Currency")->GetValue().GetLong(), 5);
    EXPECT_EQ(Row("Donation Currency")->GetValue().GetLong(), 5);
    EXPECT_EQ(m_button->GetCurrency(), "JPY");
}

// "Allow Customer Note" ticked lets the buyer write a note: the stored flag
// is its opposite (the form's "no_note").
TEST_F(PayPalRowsTest, TheNoteRowSaysWhatItDoes)
{
    EXPECT_TRUE(m_button->m_bNoNote);
    EXPECT_FALSE(Row("Allow Customer Note")->GetValue().GetBool());
    ASSERT_TRUE(Change("Allow Customer Note", true));
    ExpectOneEdit();
    EXPECT_FALSE(m_button->m_bNoNote);
    EXPECT_TRUE(Row("Donation Customer Note")->GetValue().GetBool());
}

// The period and recurrence rows show the numbers the form sends.
TEST_F(PayPalRowsTest, NumberRowsShowWhatTheFormSends)
{
    m_button->m_nButtonType = CWebPayPal::Subscription;
    Show(nullptr);
    Show(m_button);
    EXPECT_EQ(Row("Billing Period")->GetValue().GetLong(), 1);
    EXPECT_EQ(Row("Trial Period")->GetValue().GetLong(), 1);
    EXPECT_EQ(Row("Stop Recurring After")->GetValue().GetLong(), 2);
    const struct
    {
        const char* row;
        long shown;
        int CWebPayPal::*field;
        int stored;
    } cases[] = {
        {"Billing Period", 3, &CWebPayPal::m_nBillingPeriod, 2},
        {"Trial Period", 7, &CWebPayPal::m_nTrialPeriod, 6},
        {"Stop Recurring After", 5, &CWebPayPal::m_nRecurringTimes, 3},
        {"Billing Period", 99, &CWebPayPal::m_nBillingPeriod, 98},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(Change(c.row, c.shown));
        EXPECT_EQ(m_button->*c.field, c.stored);
        ResetCounts();
    }
    // What the row shows is what the form sends.
    m_button->m_bStopRecurring = true;
    CPageBuffer out;
    m_button->WriteHTMLCode(out, false);
    EXPECT_NE(out.Bytes().find("name=\"p3\" value=\"99\""), std::string::npos);
    EXPECT_NE(out.Bytes().find("name=\"srt\" value=\"5\""), std::string::npos);
}

// The picture choices are the file names of the picture folder; choosing
// one loads it, marks the files changed and grows the button to it.
TEST_F(PayPalRowsTest, PictureChoiceLoadsThePicture)
{
    wxPGProperty* image = Row("Image");
    ASSERT_NE(image, nullptr);
    const wxPGChoices choices = image->GetChoices();
    wxArrayString names;
    for (unsigned i = 0; i < choices.GetCount(); ++i)
        names.Add(choices.GetLabel(i));
    EXPECT_NE(names.Index("buynow10.gif"), wxNOT_FOUND);
    const int cart = names.Index("addtocart.gif");
    ASSERT_NE(cart, wxNOT_FOUND);
    EXPECT_EQ(image->GetValueAsString(), "buynow10.gif");
    m_button->m_bAssetsModified = false;
    ASSERT_TRUE(Change("Image", static_cast<long>(choices.GetValue(cart))));
    ExpectOneEdit();
    EXPECT_EQ(m_button->m_strImage, "addtocart.gif");
    EXPECT_TRUE(m_button->m_bAssetsModified);
    EXPECT_TRUE(m_button->m_image.IsOk());
    EXPECT_GE(m_button->m_rect.width, m_button->m_image.GetWidth());
    EXPECT_GE(m_button->m_rect.height, m_button->m_image.GetHeight());

    // A name that differs in letter case matches nothing: the first entry.
    m_button->m_strImage = "BUYNOW10.GIF";
    Show(nullptr);
    Show(m_button);
    EXPECT_EQ(Row("Image")->GetValue().GetLong(), 0);
}

TEST_F(PayPalRowsTest, TextRowsStoreWhatIsTyped)
{
    const struct
    {
        const char* row;
        wxString CWebPayPal::*field;
    } cases[] = {
        {"PayPal Account", &CWebPayPal::m_strAccount},
        {"Target", &CWebPayPal::m_strTarget},
        {"Tax", &CWebPayPal::m_strTax},
        {"Base Shipping", &CWebPayPal::m_strShipping},
        {"Extra Shipping", &CWebPayPal::m_strShipping2},
        {"Handling Costs", &CWebPayPal::m_strHandling},
        {"Successful Payment URL", &CWebPayPal::m_strReturnURL},
        {"Cancel URL", &CWebPayPal::m_strCancelURL},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(Type(c.row, "a\"b<c>&d"));
        EXPECT_EQ(m_button->*c.field, "a\"b<c>&d");
        ExpectOneEdit();
    }
}

// A button that shows its type's own picture shows the new type's after the
// type changes, in the Image row too; a picture the designer chose stays.
TEST_F(PayPalRowsTest, TheTypesOwnPictureFollowsTheType)
{
    const struct
    {
        int type;
        const char* picture;
    } cases[] = {{CWebPayPal::Donation, "donate.gif"},
                 {CWebPayPal::ViewCart, "viewcart.gif"},
                 {CWebPayPal::Subscription, "subscribe.gif"},
                 {CWebPayPal::AddToCart, "addtocart.gif"},
                 {CWebPayPal::BuyNow, "buynow10.gif"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture);
        ASSERT_TRUE(Change("Button Type", static_cast<long>(c.type)));
        ExpectOneEdit();
        EXPECT_EQ(m_button->m_strImage, c.picture);
        EXPECT_EQ(Row("Image")->GetValueAsString(), c.picture);
    }
    // A chosen picture stays when the type changes.
    const int cart = Row("Image")->GetChoices().Index("addtocart.gif");
    ASSERT_NE(cart, wxNOT_FOUND);
    ASSERT_TRUE(Change("Image", static_cast<long>(Row("Image")->GetChoices().GetValue(cart))));
    ExpectOneEdit();
    ASSERT_TRUE(Change("Button Type", static_cast<long>(CWebPayPal::Donation)));
    ExpectOneEdit();
    EXPECT_EQ(m_button->m_strImage, "addtocart.gif");
}
