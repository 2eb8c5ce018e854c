// The payment button without windows: the form each kind publishes, byte
// for byte; the currency and period tables; extra variables, escaped and
// malformed; the record with its version gates and damaged records; the
// pictures it copies into a published site, and what a crafted project
// cannot make it write.
#include "app/AppSettings.h"
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselPageItem.h"
#include "objects/KindDescriptor.h"
#include "objects/KindRegistry.h"
#include "objects/form/FieldSupport.h"
#include "objects/paypal/WebPayPal.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// Renders the button into a fresh buffer and returns the raw bytes, so a second call on the same
// button starts empty and can be compared on its own. Passing true for objectHtml gives the form
// as the Object HTML dialog shows it, which leaves out the custom style.
std::string Form(CWebPayPal& button, bool objectHtml = false)
{
    CPageBuffer out;
    button.WriteHTMLCode(out, objectHtml);
    return out.Bytes();
}

// The kind is a plain int, so that the tests can also make buttons of kinds outside 0 to 4. The id
// must stay "PayPal1", because kTail has it written in; the other fields keep what the constructor
// gave them, and the expected forms rely on that.
std::unique_ptr<CWebPayPal> NewButton(int type)
{
    auto button = std::make_unique<CWebPayPal>(wxRect(10, 10, 100, 30));
    button->m_nButtonType = type;
    button->m_strID = "PayPal1";
    return button;
}

// Holds the target and the account of a new button, so it fits only forms of buttons where neither
// was changed, with no sandbox and no custom style. Lines end in CR LF, and the comparison is byte
// for byte.
const std::string kHead = "<form target=\"PayPal\" action=\"https://www.paypal.com/cgi-bin/webscr\" method=\"post\" "
                          "style=\"margin:0;padding:0;\">\r\n"
                          "<input type=\"hidden\" name=\"business\" value=\"payments@example.com\">\r\n";
// The $LEFT$, $TOP$ and $Z_INDEX$ marks are expected as literal text: WriteHTMLCode leaves them in
// its output unreplaced. No line break follows the closing form tag, so a trailing CR LF in the
// output would fail the exact comparison.
const std::string kTail = "<input id=\"PayPal1\" type=\"image\" name=\"submit\" src=\"images/buynow10.gif\" "
                          "style=\"position:absolute;left:$LEFT$px;top:$TOP$px;z-index:$Z_INDEX$;\" "
                          "alt=\"Make payments with PayPal, it's fast, free, and secure!\">\r\n</form>";

// Puts the name and the value in as given, without escaping. Expected values with special
// characters must therefore be passed already escaped, as in 12&quot; pizza.
std::string H(const std::string& name, const std::string& value)
{
    return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + value + "\">\r\n";
}
} // namespace

// Settings are shared by the whole process, and a test here changes the PayPal hosts in them. The
// full copy taken in SetUp is put back in TearDown, which also runs after a failed assertion, so
// later tests see the old hosts.
class PayPalForm : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = GetAppSettings(); }
    void TearDown() override { GetAppSettings() = m_saved; }
    CAppSettings m_saved;
};

// A new button of each kind publishes the variables of its kind in their
// order, with the defaults of a new button.
TEST_F(PayPalForm, EachKindPublishesItsVariables)
{
    // Fields written even when empty appear here with an empty value, such as item_name. Tax, lc
    // and a trial are missing, since a new button has none. The number p3 is the stored billing
    // period plus one, so a stored 0 is published as 1.
    const struct
    {
        int type;
        std::string variables;
    } cases[] = {
        {CWebPayPal::BuyNow, H("cmd", "_xclick") + H("item_name", "") + H("item_number", "") + H("amount", "") +
                                 H("currency_code", "USD") + H("shipping", "") + H("shipping2", "") +
                                 H("handling", "") + H("return", "") + H("cancel_return", "") +
                                 H("undefined_quantity", "0") + H("receiver_email", "payments@example.com") +
                                 H("no_shipping", "0") + H("no_note", "1")},
        {CWebPayPal::AddToCart, H("cmd", "_cart") + H("add", "1") + H("item_name", "") + H("item_number", "") +
                                    H("amount", "") + H("currency_code", "USD") + H("return", "") +
                                    H("cancel_return", "") + H("receiver_email", "payments@example.com") +
                                    H("no_shipping", "0") + H("no_note", "1")},
        {CWebPayPal::ViewCart, H("cmd", "_cart") + H("display", "1")},
        {CWebPayPal::Subscription, H("cmd", "_xclick-subscriptions") + H("item_name", "") + H("item_number", "") +
                                       H("a3", "") + H("p3", "1") + H("t3", "D") + H("src", "0") + H("sra", "1") +
                                       H("amount", "") + H("currency_code", "USD") + H("return", "") +
                                       H("cancel_return", "") + H("receiver_email", "payments@example.com") +
                                       H("no_shipping", "0") + H("no_note", "1")},
        {CWebPayPal::Donation, H("cmd", "_donations") + H("item_name", "") + H("item_number", "") +
                                   H("currency_code", "USD") + H("return", "") + H("cancel_return", "") +
                                   H("receiver_email", "payments@example.com") + H("no_shipping", "0") +
                                   H("no_note", "1")},
        // A kind out of range (a damaged record): the head, the control, the end.
        {-1, ""},
        {5, ""},
    };
    // Head, variables and tail are compared as one string, so an extra variable, a missing one or
    // a changed order fails. For -1 and 5 the middle part is empty and the tail must follow the
    // head directly.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        std::unique_ptr<CWebPayPal> buttonOwned = NewButton(c.type);
        CWebPayPal& button = *buttonOwned;
        EXPECT_EQ(Form(button), kHead + c.variables + kTail);
    }
}

TEST_F(PayPalForm, FilledFieldsLandWhereTheKindPutsThem)
{
    std::unique_ptr<CWebPayPal> cartOwned = NewButton(CWebPayPal::AddToCart);
        CWebPayPal& cart = *cartOwned;
    // In a cart button these costs are written only when filled, and they come after no_note; a
    // "Buy Now" button writes them even when empty, between the currency and the return address.
    // Each search below joins neighbouring variables into one string, so it checks the order as
    // well as the values.
    cart.m_strShipping = "1";
    cart.m_strShipping2 = "2";
    cart.m_strHandling = "3";
    cart.m_strTax = "4";
    cart.m_strLocaleCode = "DE";
    const std::string form = Form(cart);
    EXPECT_NE(form.find(H("amount", "") + H("tax", "4") + H("currency_code", "USD")), std::string::npos);
    EXPECT_NE(form.find(H("cancel_return", "") + H("lc", "DE") + H("receiver_email", "payments@example.com")),
              std::string::npos);
    EXPECT_NE(form.find(H("no_note", "1") + H("shipping", "1") + H("shipping2", "2") + H("handling", "3")),
              std::string::npos);

    std::unique_ptr<CWebPayPal> subscriptionOwned = NewButton(CWebPayPal::Subscription);
        CWebPayPal& subscription = *subscriptionOwned;
    // A trial value of "0" is a filled text, so the free trial is published; an empty text would
    // leave out a1, p1 and t1. The stored trial period 6 becomes p1 = 7, and type 1 gives "W".
    subscription.m_strTrialValue = "0";
    subscription.m_nTrialPeriod = 6;
    subscription.m_nTrialType = 1;
    subscription.m_strPrice = "9.95";
    subscription.m_nBillingPeriod = 2;
    subscription.m_nBillingType = 4; // out of range: months
    // With this flag set, src is 1 and srt is added, which is the stored number plus two: 3
    // becomes 5. Without it, src is 0 and srt is absent, as the form of a new subscription shows.
    subscription.m_bStopRecurring = true;
    subscription.m_nRecurringTimes = 3;
    subscription.m_bReattempt = false;
    subscription.m_bNoNote = false; // a subscription never takes a note
    // The price 9.95 must appear twice, as a3 and again as amount. The stored billing period 2
    // becomes p3 = 3.
    EXPECT_NE(Form(subscription).find(H("item_number", "") + H("a1", "0") + H("p1", "7") + H("t1", "W") +
                                      H("a3", "9.95") + H("p3", "3") + H("t3", "M") + H("src", "1") +
                                      H("srt", "5") + H("sra", "0") + H("amount", "9.95")),
              std::string::npos);
    EXPECT_NE(Form(subscription).find(H("no_note", "1")), std::string::npos);
}

TEST_F(PayPalForm, CurrenciesAndPeriodsFallBackOutsideTheirTables)
{
    // The table runs from 0 to 23: index 23 still gives TRY, while 24, -1 and the largest int give
    // USD, the entry at index 0. The index is checked through GetCurrency and through the
    // published form, so both must agree.
    const struct
    {
        int index;
        const char* code;
    } currencies[] = {{0, "USD"}, {3, "EUR"}, {17, "ILS"}, {18, "MYR"}, {23, "TRY"}, {24, "USD"}, {-1, "USD"},
                      {2147483647, "USD"}};
    for (const auto& c : currencies)
    {
        std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& button = *buttonOwned;
        button.m_nCurrency = c.index;
        EXPECT_EQ(button.GetCurrency(), c.code) << c.index;
        EXPECT_NE(Form(button).find(H("currency_code", c.code)), std::string::npos) << c.index;
    }
    // The fallback differs from that of the currencies: an index outside 0 to 3 gives "M", the
    // entry at index 2, and not the first one.
    const struct
    {
        int index;
        const char* letter;
    } periods[] = {{0, "D"}, {1, "W"}, {2, "M"}, {3, "Y"}, {4, "M"}, {-1, "M"}};
    for (const auto& p : periods)
        EXPECT_EQ(CWebPayPal::GetPeriod(p.index), p.letter) << p.index;
}

// Each entry is a name and a value joined by "|" (a "\" in front of a "|"
// makes it text); anything else is left out, and every text is escaped so
// that the browser posts it as stored.
TEST_F(PayPalForm, ExtraVariablesAndTextsAreEscapedAndMalformedOnesLeftOut)
{
    // In C++ the text "note|a\\|b" holds one backslash, so only the first bar separates and the
    // value is a|b. The entry "\\|" holds a single escaped bar and thus no separator at all. A
    // stored &amp; is published as &amp;amp; because its ampersand is escaped again, and the
    // browser then posts the five characters that were stored.
    const struct
    {
        const char* entry;
        const char* written; // "" when left out
    } cases[] = {
        {"custom|42", "<input type=\"hidden\" name=\"custom\" value=\"42\">\r\n"},
        {"note|a\\|b", "<input type=\"hidden\" name=\"note\" value=\"a|b\">\r\n"},
        {"q\"x|<b>&amp;", "<input type=\"hidden\" name=\"q&quot;x\" value=\"&lt;b&gt;&amp;amp;\">\r\n"},
        {"a", ""},
        {"a|b|c", ""},
        {"\\|", ""},
        {"|value", ""},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::ViewCart);
        CWebPayPal& button = *buttonOwned;
        button.m_arrExtraVariables.Add(wxString::FromUTF8(c.entry));
        // A "View Cart" button has just two variables of its own, so the extra one must land right
        // behind display and in front of the picture control. For an entry that is left out,
        // c.written is empty and the form equals that of a button without extras.
        EXPECT_EQ(Form(button), kHead + H("cmd", "_cart") + H("display", "1") + c.written + kTail);
    }

    std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& button = *buttonOwned;
    button.m_strItemName = "12\" pizza & <salad>";
    button.m_strTarget = "_blank\" onclick=\"x";
    button.m_strID = "Pay\"Pal";
    const std::string form = Form(button);
    EXPECT_NE(form.find(H("item_name", "12&quot; pizza &amp; &lt;salad&gt;")), std::string::npos);
    EXPECT_NE(form.find("<form target=\"_blank&quot; onclick=&quot;x\""), std::string::npos);
    EXPECT_NE(form.find("<input id=\"Pay&quot;Pal\" type=\"image\""), std::string::npos);
    // The text onclick itself stays in the page as part of the target's value; what must not occur
    // is a bare quote after it, which would end the target attribute and start a new one.
    EXPECT_EQ(form.find("onclick=\"x"), std::string::npos);
}

TEST_F(PayPalForm, SandboxHostCustomStyleAndVisibility)
{
    std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::ViewCart);
        CWebPayPal& button = *buttonOwned;
    button.m_bSandbox = true;
    button.m_strCustomStyle = "border:0;";
    button.m_bVisible = false;
    const std::string form = Form(button);
    // A search backwards that may start no later than position 0 succeeds only at the very
    // beginning, so this tests that the form starts with the given text. The custom style is
    // appended to the form's own style, inside the same attribute.
    EXPECT_EQ(form.rfind("<form target=\"PayPal\" action=\"https://www.sandbox.paypal.com/cgi-bin/webscr\" "
                         "method=\"post\" style=\"margin:0;padding:0;border:0;\">",
                         0),
              0u);
    // Hiding acts on the picture control and not on the form tag: the visibility follows the
    // z-index in the control's style.
    EXPECT_NE(form.find("z-index:$Z_INDEX$;visibility:hidden;\""), std::string::npos);
    // The Object HTML dialog shows the form without the custom style.
    EXPECT_NE(Form(button, true).find("style=\"margin:0;padding:0;\">"), std::string::npos);

    // The hosts are settings; a setting that is no host name keeps the default.
    GetAppSettings().m_strPayPalSandboxHost = "127.0.0.1:8443";
    // The button was made before the setting changed and still gives the new address, so the host
    // is taken from the settings when the address is asked for. A port after the host is accepted.
    EXPECT_EQ(button.GetActionURL(), "https://127.0.0.1:8443/cgi-bin/webscr");
    GetAppSettings().m_strPayPalSandboxHost = "evil.example/\"><script>";
    EXPECT_EQ(button.GetActionURL(), "https://www.sandbox.paypal.com/cgi-bin/webscr");
    button.m_bSandbox = false;
    GetAppSettings().m_strPayPalHost = "pay.example.com";
    EXPECT_EQ(button.GetActionURL(), "https://pay.example.com/cgi-bin/webscr");
}

TEST_F(PayPalForm, CssHoldsOpacityOnlyWhenNeeded)
{
    std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& button = *buttonOwned;
    EXPECT_EQ(button.GetCSS(), "");
    button.m_nOpacity = 50;
    const wxString css = button.GetCSS();
    // Only the frame of the rule is checked: the selector built from the button's id, and the last
    // property with the closing brace. The opacity lines between them are left open, so their
    // wording can change without failing this test.
    EXPECT_TRUE(css.StartsWith("#PayPal1\r\n{\r\n")) << css;
    EXPECT_TRUE(css.EndsWith("   vertical-align: top;\r\n}\r\n")) << css;
}

// The picture's address: a custom picture by its name in its publish
// folder, or its web address; a crafted name never leaves the folder.
TEST_F(PayPalForm, PictureAddresses)
{
    // A name is cut to the part behind its last slash: "../../x.gif" becomes x.gif. If nothing
    // usable is left, as with "..", "a/" or an empty name, the picture of a new button stands in.
    // A custom picture wins over the listed one unless it has no file name, as in
    // "/home/u/pictures/". Quotes and angle brackets are percent-encoded, so a quote becomes %22
    // and cannot end the attribute.
    const struct
    {
        const char* image;
        const char* custom;
        const char* src;
    } cases[] = {
        {"buynow10.gif", "", "images/buynow10.gif"},
        {"donate.gif", "", "images/donate.gif"},
        {"../../x.gif", "", "images/x.gif"},
        {"..", "", "images/buynow10.gif"},
        {"a/", "", "images/buynow10.gif"},
        {"", "", "images/buynow10.gif"},
        {"buynow10.gif", "/home/u/pictures/pay.png", "images/pay.png"},
        {"buynow10.gif", "https://cdn.example.com/b.png?x=\"1\"", "https://cdn.example.com/b.png?x=%221%22"},
        {"buynow10.gif", "/home/u/pictures/", "images/buynow10.gif"},
        {"<b>\"x.gif", "", "images/%3Cb%3E%22x.gif"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.image + std::string(" / ") + c.custom);
        std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::ViewCart);
        CWebPayPal& button = *buttonOwned;
        button.m_strImage = c.image;
        button.m_strCustomImage = c.custom;
        // The space in front and the quote behind make the search match the whole src attribute,
        // so a longer path that merely ends in the expected one does not pass.
        EXPECT_NE(Form(button).find(std::string(" src=\"") + c.src + "\""), std::string::npos) << Form(button);
    }
}

// ---- Record ---------------------------------------------------------------------

namespace
{
std::unique_ptr<CWebPayPal> Filled()
{
    auto owned = std::make_unique<CWebPayPal>(wxRect(5, 6, 120, 40));
    CWebPayPal& button = *owned;
    button.m_strID = "PayPal7";
    button.m_strImage = "donate.gif";
    button.m_nButtonType = 3;
    button.m_nReserved1 = 11;
    button.m_strCustomImage = "https://cdn.example.com/pay.png";
    button.m_bNoNote = false;
    button.m_bEditQuantity = true;
    button.m_strShipping = "1.50";
    button.m_strCancelURL = "https://example.com/cancel";
    button.m_strShipping2 = "0.50";
    button.m_nCurrency = 17;
    button.m_strHandling = "2";
    button.m_strAccount = "shop@example.com";
    button.m_strItemName = "Pizza \"12\"";
    button.m_strPrice = "9.99";
    button.m_nShippingInfo = 2;
    button.m_strReturnURL = "https://example.com/thanks";
    button.m_strItemID = "P-12";
    button.m_nBillingPeriod = 3;
    button.m_nBillingType = 2;
    button.m_bStopRecurring = true;
    button.m_nRecurringTimes = 4;
    button.m_bReattempt = false;
    button.m_strTrialValue = "0";
    button.m_nTrialType = 1;
    button.m_nTrialPeriod = 5;
    button.m_bSandbox = true;
    button.m_strLocaleCode = "DE";
    button.m_strTax = "0.7";
    button.m_strTarget = "_blank";
    button.m_nReserved2 = 8;
    button.m_nReserved3 = 9;
    button.m_arrExtraVariables.Add("custom|a\\|b");
    button.m_arrExtraVariables.Add("invoice|7");
    return owned;
}

// The record of a file of a version from 100 to 209 (none from 120 to 187):
// the fields up to the extra variables, with the address prompt's old flag;
// the picture from version 101 on.
std::vector<unsigned char> OldRecord(CWebPayPal& button, int version, bool legacyPrompt)
{
    using FieldSupport::Item;
    // The common part as the file of that version holds it: the newest
    // layout without the runs that came later (from 120, and from 290 on).
    const wxString customStyle = button.m_strCustomStyle;
    // A mark to find the custom style by: a character of value 1 and then "older", six characters
    // in all. The items of the archive carry no names, so without a text this unusual its place in
    // the common part could not be recognised.
    button.m_strCustomStyle = "\x01older";
    const std::vector<unsigned char> common =
        testutil::StoreWith([&](wxSerialize& ar) { button.CBriselObject::Serialize(ar); });
    // The caller's button gets its own style back as soon as the marked bytes are made, so
    // building an old record leaves it unchanged.
    button.m_strCustomStyle = customStyle;
    // Collects the byte offset at which each item of the common part begins. The marker is an
    // index into this list and not an offset itself.
    std::vector<size_t> starts;
    size_t marker = 0;
    for (size_t pos = testutil::kArchiveHeaderBytes; pos < common.size();)
    {
        const size_t size = testutil::ArchiveItemSize(common, pos);
        // An item of size 0 cannot be stepped over; without this exit the position would stay the
        // same and the loop would not end.
        if (size == 0)
            break;
        // The mark takes 5 bytes of head and two bytes for each of its 6 characters, 17 in all.
        // The high byte of a character comes first, so the value 1 of the first character is at
        // offset 6, behind a zero at offset 5. The index is taken before the push below, so it
        // names this very item.
        if (common[pos] == 's' && size == 5 + 2 * 6 && common[pos + 6] == 1)
            marker = starts.size();
        starts.push_back(pos);
        pos += size;
    }
    // Before 120: up to the custom style; 120 to 289: all but the last run
    // (4 margins, a flag, 2 list counts and a text).
    const bool withImage = version >= 101;
    // This is the index of the first item left out, so before 120 the custom style itself is
    // dropped too. The 8 is 4 margins, 1 flag, 2 counts and 1 text; it holds as long as both lists
    // are empty, since entries would add items. A change to the end of the common record must be
    // followed here.
    const size_t keep = version < 120 ? marker : starts.size() - 8;
    const std::vector<unsigned char> base(common.begin(), common.begin() + static_cast<std::ptrdiff_t>(starts[keep]));
    // Items are told apart by their position alone, so this order must match the order in which
    // the button reads its record. One item moved or left out would shift the ones behind it into
    // the wrong fields.
    std::vector<unsigned char> tail = testutil::StoreWith([&](wxSerialize& ar) {
        Item(ar, button.m_nButtonType);
        Item(ar, button.m_nReserved1);
        Item(ar, button.m_strCustomImage);
        Item(ar, button.m_bNoNote);
        Item(ar, button.m_bEditQuantity);
        Item(ar, button.m_strShipping);
        Item(ar, button.m_strCancelURL);
        Item(ar, button.m_strShipping2);
        Item(ar, button.m_nCurrency);
        Item(ar, button.m_strHandling);
        Item(ar, button.m_strAccount);
        Item(ar, button.m_strItemName);
        Item(ar, button.m_strPrice);
        // The old flag stands between the price and the return address. The stored m_nShippingInfo
        // is not written here, because a record before 210 has no place for it.
        Item(ar, legacyPrompt);
        Item(ar, button.m_strReturnURL);
        Item(ar, button.m_strItemID);
        Item(ar, button.m_nBillingPeriod);
        Item(ar, button.m_nBillingType);
        Item(ar, button.m_bStopRecurring);
        Item(ar, button.m_nRecurringTimes);
        Item(ar, button.m_bReattempt);
        Item(ar, button.m_strTrialValue);
        Item(ar, button.m_nTrialType);
        Item(ar, button.m_nTrialPeriod);
        Item(ar, button.m_bSandbox);
        Item(ar, button.m_strLocaleCode);
        Item(ar, button.m_strTax);
        Item(ar, button.m_strTarget);
        Item(ar, button.m_nReserved2);
        Item(ar, button.m_nReserved3);
        FieldSupport::StringList(ar, button.m_arrExtraVariables, 100);
        if (withImage)
            Item(ar, button.m_strImage);
    });
    std::vector<unsigned char> bytes = base;
    // The tail comes as an archive with a header of its own. That header is skipped, since the
    // joined record already begins with the one in base and a second one in the middle would be
    // read as items.
    bytes.insert(bytes.end(), tail.begin() + testutil::kArchiveHeaderBytes, tail.end());
    return bytes;
}
} // namespace

TEST(PayPalRecord, EveryFieldComesBackAndTheCopyIsEqual)
{
    std::unique_ptr<CWebPayPal> buttonOwned = Filled();
        CWebPayPal& button = *buttonOwned;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(button);
    CWebPayPal read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);
    // Equal bytes alone would not reveal a field that is neither written nor read, so a few fields
    // are also checked by value.
    EXPECT_EQ(read.m_nShippingInfo, 2);
    EXPECT_EQ(read.m_strImage, "donate.gif");
    EXPECT_EQ(read.m_arrExtraVariables.size(), 2u);
    // The copy is made without a document or a page and belongs to the caller, who holds it in a
    // unique_ptr. Its record must match byte for byte, so a stored field that Clone misses shows
    // up here.
    std::unique_ptr<CBriselObject> copy(button.Clone(nullptr, nullptr));
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
}

// The gates: the picture from version 101, the address prompt from 210
// (before it, from the old flag).
TEST(PayPalRecord, OlderFilesReadWithTheirGates)
{
    // The old flag maps to two values of the newer number: true gives 0 and false gives 1. The
    // button holds 2, which neither can give, so the result must come from the flag. Version 100
    // has no picture in its record, so the reader keeps buynow10.gif although the button had
    // donate.gif.
    const struct
    {
        int version;
        bool legacyPrompt;
        const char* image;
        int shippingInfo;
    } cases[] = {
        {100, true, "buynow10.gif", 0},
        {100, false, "buynow10.gif", 1},
        {101, true, "donate.gif", 0},
        {209, false, "donate.gif", 1},
        {209, true, "donate.gif", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        std::unique_ptr<CWebPayPal> buttonOwned = Filled();
        CWebPayPal& button = *buttonOwned;
        const std::vector<unsigned char> bytes = OldRecord(button, c.version, c.legacyPrompt);
        CWebPayPal read;
        // The version given to the reader must be the one the record was built for; with another
        // one the gates would expect items that are not there, or leave some unread.
        ASSERT_TRUE(testutil::LoadRecord(bytes, read, c.version));
        EXPECT_EQ(read.m_strImage, c.image);
        EXPECT_EQ(read.m_nShippingInfo, c.shippingInfo);
        // The target and the extra variables lie behind the old flag in the record, so their right
        // values show that the reader kept in step past it.
        EXPECT_EQ(read.m_strTarget, "_blank");
        EXPECT_EQ(read.m_arrExtraVariables.size(), 2u);
    }
    // From 210 on the old flag is read and dropped; the stored prompt holds.
    std::unique_ptr<CWebPayPal> buttonOwned = Filled();
        CWebPayPal& button = *buttonOwned;
    // A record of 210 is made from one of 209 by adding the prompt's number at its end, again
    // without the second header. The flag false would give 1, so reading 2 proves that the stored
    // number wins.
    std::vector<unsigned char> bytes = OldRecord(button, 209, false);
    const std::vector<unsigned char> prompt = testutil::StoreWith([](wxSerialize& ar) { ar << 2; });
    bytes.insert(bytes.end(), prompt.begin() + testutil::kArchiveHeaderBytes, prompt.end());
    CWebPayPal read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read, 210));
    EXPECT_EQ(read.m_nShippingInfo, 2);
}

// A record cut anywhere, or holding numbers out of every range, reads
// without a crash, and the button still publishes a form.
TEST(PayPalRecord, DamagedRecordsReadWithoutHarm)
{
    std::unique_ptr<CWebPayPal> buttonOwned = Filled();
        CWebPayPal& button = *buttonOwned;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(button);
    // The first cut leaves just the archive header, and each further one keeps 7 bytes more. The
    // result of loading is not checked, because a cut record may be refused; what counts is that
    // the half-filled button still publishes a complete form.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut < bytes.size(); cut += 7)
    {
        CWebPayPal read;
        testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), read);
        CPageBuffer out;
        read.WriteHTMLCode(out, false);
        EXPECT_NE(out.Bytes().find("</form>"), std::string::npos);
    }
    std::unique_ptr<CWebPayPal> wildOwned = Filled();
        CWebPayPal& wild = *wildOwned;
    wild.m_nButtonType = 77;
    wild.m_nCurrency = -5;
    wild.m_nBillingType = 9;
    wild.m_nTrialType = -9;
    wild.m_nBillingPeriod = 2147483646;
    wild.m_nShippingInfo = 99;
    CWebPayPal read;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(wild), read));
    // The kind is kept as stored and not forced into range on reading. The range is dealt with
    // when the form is written: kind 77 adds no variables, so no cmd appears.
    EXPECT_EQ(read.m_nButtonType, 77);
    CPageBuffer out;
    read.WriteHTMLCode(out, false);
    EXPECT_EQ(out.Bytes().find("name=\"cmd\""), std::string::npos);
}

// ---- Published pictures ------------------------------------------------------------

TEST(PayPalFiles, PicturesAreCopiedIntoTheSiteOnlyFromWhereTheyBelong)
{
    // The copies below are taken from this folder, so the test stops here if its picture is
    // missing and does not report a series of later failures that follow from it.
    ASSERT_TRUE(wxFileName::FileExists(CWebPayPal::GetImageFolder() + "/buynow10.gif"));
    testutil::CTempDir site;
    testutil::CTempDir pictures;
    const wxString custom = pictures.File("mine.png");
    {
        wxImage picture(20, 10);
        ASSERT_TRUE(picture.SaveFile(custom, wxBITMAP_TYPE_PNG));
    }
    wxString folder = site.Path();

    // Only modified files: a button whose files did not change copies nothing.
    std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& button = *buttonOwned;
    // A new button counts as modified, so the mark must be cleared by hand to reach the case where
    // nothing is to be copied. The call still returns true then, and it does not even create the
    // images folder.
    button.m_bAssetsModified = false;
    EXPECT_TRUE(button.CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxDirExists(site.File("images")));
    // A new button is marked, and copies its picture.
    button.SetModifiedAssets(true);
    EXPECT_TRUE(button.CopyObjectSpecificFiles(folder, true));
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/buynow10.gif")));

    // Both pictures, the custom one under its own name.
    button.m_strImage = "donate.gif";
    button.m_strCustomImage = custom;
    // With false, files are copied whatever the mark says. Both pictures go into the site,
    // although the page shows the custom one when there is one.
    EXPECT_TRUE(button.CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/mine.png")));
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/donate.gif")));

    // A crafted name copies the "paypal" folder's file of its last part
    // or nothing, and never writes outside the site.
    testutil::CTempDir outer;
    // The site lies one level inside a temporary folder of its own. Seen from site/images, the
    // name "../../buynow10.gif" points into that outer folder, so a file written there would be
    // found by the listing below. A count of 1 means that just images/buynow10.gif exists and that
    // the web address was not copied as a file.
    const wxString inside = outer.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(inside));
    wxString insideFolder = inside;
    std::unique_ptr<CWebPayPal> craftedOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& crafted = *craftedOwned;
    crafted.m_strImage = "../../buynow10.gif";
    crafted.m_strCustomImage = "https://example.com/x.png";
    EXPECT_TRUE(crafted.CopyObjectSpecificFiles(insideFolder, false));
    EXPECT_TRUE(wxFileName::FileExists(outer.File("site/images/buynow10.gif")));
    wxArrayString everything;
    wxDir::GetAllFiles(outer.Path(), &everything);
    EXPECT_EQ(everything.size(), 1u) << wxJoin(everything, '\n');
}

// Each of the five tools makes a button that shows and publishes its own
// picture of the "paypal" folder.
TEST(PayPalFiles, EachToolPublishesItsOwnPicture)
{
    const struct
    {
        int tool;
        int type;
        const char* picture;
    } cases[] = {
        {16051, CWebPayPal::BuyNow, "buynow10.gif"},     {16052, CWebPayPal::AddToCart, "addtocart.gif"},
        {16053, CWebPayPal::ViewCart, "viewcart.gif"},   {16054, CWebPayPal::Subscription, "subscribe.gif"},
        {16055, CWebPayPal::Donation, "donate.gif"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture);
        const CKindDescriptor* kind = CKindRegistry::FindByToolId(c.tool);
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(kind->setUp, nullptr);
        ASSERT_TRUE(wxFileName::FileExists(CWebPayPal::GetImageFolder() + "/" + c.picture));
        CWebPayPal button(wxRect(10, 10, 100, 30));
        button.m_strID = "PayPal1";
        // Turns a plain "Buy Now" button into the one its tool makes, here without the other two
        // arguments. The kind and the picture both come from this step, so what is published below
        // belongs to the tool and not to the constructor.
        kind->setUp(&button, nullptr, nullptr);
        EXPECT_EQ(button.m_nButtonType, c.type);

        testutil::CTempDir site;
        wxString folder = site.Path();
        EXPECT_TRUE(button.CopyObjectSpecificFiles(folder, true));
        wxArrayString copied;
        wxDir::GetAllFiles(site.Path(), &copied);
        // Copying with "only modified" still gives a file, because a button fresh from its tool is
        // marked. Exactly one file means that no picture of another kind came along.
        ASSERT_EQ(copied.size(), 1u) << wxJoin(copied, '\n');
        EXPECT_EQ(wxFileName(copied[0]).GetFullName(), c.picture);
        EXPECT_NE(Form(button).find(std::string("src=\"images/") + c.picture + "\""), std::string::npos)
            << Form(button);
    }
}

// Without the "paypal" folder the button draws nothing, copies nothing and
// still publishes its form.
TEST(PayPalFiles, NoPictureFolder)
{
    wxString previous;
    // The variable belongs to the whole process, so its old state has to be restored at the end.
    // The flag tells a variable that was not set from one set to an empty text, which previous
    // alone could not.
    const bool had = wxGetEnv("BRISEL_RESOURCES_DIR", &previous);
    testutil::CTempDir empty;
    wxSetEnv("BRISEL_RESOURCES_DIR", empty.Path());
    std::unique_ptr<CWebPayPal> buttonOwned = NewButton(CWebPayPal::BuyNow);
        CWebPayPal& button = *buttonOwned;
    EXPECT_TRUE(CWebPayPal::GetImageChoices().empty());
    // Returning true does not mean that a picture was loaded; whether there is one is told by
    // m_image. Copying behaves alike and returns true with nothing to copy.
    EXPECT_TRUE(button.LoadPayPalImage());
    EXPECT_FALSE(button.m_image.IsOk());
    testutil::CTempDir site;
    wxString folder = site.Path();
    EXPECT_TRUE(button.CopyObjectSpecificFiles(folder, false));
    wxArrayString files;
    wxDir::GetAllFiles(site.Path(), &files);
    EXPECT_TRUE(files.empty());
    EXPECT_NE(Form(button).find("</form>"), std::string::npos);
    // The checks above are all EXPECT, which go on after a failure. An ASSERT would leave the test
    // early and skip this, and the empty folder would stay in force for later tests of the same
    // process.
    if (had)
        wxSetEnv("BRISEL_RESOURCES_DIR", previous);
    else
        wxUnsetEnv("BRISEL_RESOURCES_DIR");
}

// ---- Canvas -----------------------------------------------------------------------

// Each picture of the folder is drawn at its own size at the button's
// corner; a button smaller than its picture grows to it when placed, and a
// missing picture is drawn as nothing, tried once.
TEST(PayPalCanvas, ButtonsDrawTheirPictureAtItsOwnSize)
{
    const wxArrayString names = CWebPayPal::GetImageChoices();
    ASSERT_GE(names.size(), 5u);
    // Each picture gets a strip 40 pixels high: 30 for the picture and 10 between it and the next,
    // with 10 more at the bottom. Five pictures make a page 210 high.
    wxBitmap page(220, 40 * static_cast<int>(names.size()) + 10, 24);
    {
        // The inner block ends the drawing context before the page is converted to an image, so
        // that the bitmap is no longer selected into it when its pixels are read.
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (size_t i = 0; i < names.size(); ++i)
        {
            SCOPED_TRACE(names[i].utf8_string());
            CWebPayPal button(wxRect(10, 10 + 40 * static_cast<int>(i), 20, 10));
            button.m_strImage = names[i];
            button.Draw(&dc);
            // The picture is there only after Draw, which loads it on demand. The rectangle of 20
            // by 10 is smaller than the picture on purpose: the size must come from the file, and
            // the rectangle must come out unchanged.
            ASSERT_TRUE(button.m_image.IsOk());
            EXPECT_GE(button.m_nImageWidth, 90);
            EXPECT_EQ(button.m_nImageHeight, 30);
            // Painting leaves the rectangle alone.
            EXPECT_EQ(button.m_rect, wxRect(10, 10 + 40 * static_cast<int>(i), 20, 10));
        }
    }
    const wxImage image = page.ConvertToImage();
    // The first button's caption is dark on its amber face.
    int dark = 0;
    // Scans 90 by 30 pixels from the corner of the first button, which lie fully on its picture
    // because the widths were checked to be at least 90. The white page adds no dark pixels, so
    // more than 50 of them must come from the caption.
    for (int x = 10; x < 100; ++x)
        for (int y = 10; y < 40; ++y)
            if (image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80)
                ++dark;
    EXPECT_GT(dark, 50);
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/paypal";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    image.SaveFile(folder + "/buttons.png", wxBITMAP_TYPE_PNG);

    CWebPayPal missing(wxRect(0, 0, 10, 10));
    missing.m_strImage = "nosuch.gif";
    wxBitmap small(20, 20, 24);
    wxMemoryDC dc(small);
    missing.Draw(&dc);
    // The second call takes the path after a failed load, which must neither crash nor leave a
    // picture behind.
    missing.Draw(&dc);
    EXPECT_FALSE(missing.m_image.IsOk());
}

// A project of payment buttons of every kind, filled, stored under
// tests/fixtures/fuzz/project where it also seeds the fuzzer that opens
// project files: it opens with its buttons as they were made and saves to
// the very bytes it was read from. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(PayPalRecord, ProjectOfButtonsOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/paypal.brs");
    testutil::CTempDir dir;
    wxString error;
    // The variable counts as set with whatever value it has, even an empty one or 0. Such a run
    // overwrites the stored project and then checks the new one, so a change of the format passes
    // in it; only a run without the variable compares with the older bytes.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        for (int kind = 0; kind < 5; ++kind)
        {
            std::unique_ptr<CWebPayPal> filled = Filled();
            auto* button = static_cast<CWebPayPal*>(filled->Clone(nullptr, nullptr));
            button->m_rect = wxRect(10, 10 + kind * 50, 150, 30);
            // No command inserts these buttons, so their links to the document and the page, their
            // number and their id are set by hand.
            button->m_pDoc = &made;
            button->m_pPageItem = item;
            button->m_nObjectID = kind + 1;
            button->m_strID = wxString::Format("PayPal%d", kind + 1);
            button->m_nButtonType = kind;
            // Gives 0, 5, 10, 15 and 20, five different currencies that all lie inside the table
            // of 0 to 23.
            button->m_nCurrency = kind * 5;
            item->m_Page.m_arrObjects.push_back(button);
        }
        // The project is saved, opened and saved again, and only the second result becomes the
        // stored file. What opening fills in or settles is then already in it, and the check for
        // the same bytes below can hold.
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    // These counts are asserted because the lines below index into the lists; with a wrong count
    // the test must stop before it reads past their end.
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 5u);
    for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
    {
        const auto* button = wxDynamicCast(page.m_arrObjects[i], CWebPayPal);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_nButtonType, static_cast<int>(i));
        EXPECT_EQ(button->m_strItemName, "Pizza \"12\"");
        EXPECT_EQ(button->m_arrExtraVariables.size(), 2u);
    }
    // The second save goes to the temporary folder, so a failing run leaves the stored project as
    // it was.
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}
