// The change-password and password-recovery forms: their defaults, their
// two record orders (each read item by item from a table), copies, layout
// and minimum size with fixed text metrics, HTML and CSS per option,
// escaping of hostile texts, their processing accepted by PHP, global
// replace and their conversion into ordinary form objects.
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/script/WebHtml.h"
#include "objects/text/WebText.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using logintest::CFixedMetrics;

namespace
{
// One archive item of a record table: written as its kind with a value
// made of n, then checked on the object read.
template <class Kind>
struct SItem
{
    // The letter picks the branch that writes the item in ExpectRecordOrder. 's' and 'f' share the
    // default branch there and are both written as a string; the two letters only tell the reader
    // of a table what the text is used for.
    char kind; // 'c' colour, 'i' int, 's' string, 'b' bool, 'f' file name
    // Gets the object that was read and the same n its item was written with, so a check can
    // rebuild the expected value through C, S or B.
    std::function<bool(const Kind&, int n)> check;
};

// Writes a record by hand in the order of the table, loads it into a fresh object and lets each
// row check one field. Because the class's own writer is not used for these items, a reader and a
// writer that are wrong in the same way are still noticed. Each row has its own n, so two swapped
// colours, numbers or texts fail their checks.
template <class Kind>
void ExpectRecordOrder(const std::vector<SItem<Kind>>& items)
{
    // Only the base part of this object goes into the record. Its derived fields are not written,
    // which is why the checks cannot pass on values taken from here.
    Kind base;
    base.m_strID = "Form9";
    // The base part, then every item of the table with a value of its own.
    const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
        // The qualified name switches off virtual dispatch, so just the base class's items are
        // written. A plain call would add the form's own items too, and the table's items would
        // then follow in the wrong place.
        base.CBriselObject::Serialize(ar);
        // Raised before use, so the first row gets 11, the second 12 and the 42nd, the last of the
        // longer table, 52. These small numbers also stay within the limits the loader puts on
        // sizes; larger ones could be read back changed.
        int n = 10;
        for (const auto& item : items)
        {
            ++n;
            switch (item.kind)
            {
            case 'c':
            {
                // Must be the same colour that C(n) builds, as the table's checks compare against
                // that function.
                wxColour colour(n, n + 1, n + 2);
                SerializeColor(ar, colour);
                break;
            }
            case 'i':
                ar << n;
                break;
            case 'b':
                // The comparison has type bool, so the bool overload of the stream operator is
                // chosen. Writing n % 2 instead would store an int item.
                ar << (n % 2 == 1);
                break;
            // The text has to stay identical to S(n), or the checks of the string rows fail.
            default:
                ar << wxString::Format("http://example.com/%d.png", n);
                break;
            }
        }
    });
    Kind read;
    // Stops here when the record cannot be read, since the checks below would then only compare
    // default values. It leaves this function but not the test that called it.
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_strID, "Form9");
    // Counts again from the same start and with the same step as the writing loop. If one of the
    // two loops changes, the other must follow, because n is what ties a written item to its
    // check.
    int n = 10;
    for (size_t i = 0; i < items.size(); ++i)
    {
        ++n;
        // The printed number counts from 1, so it is the position of the failing row in the table.
        // If one item is missing or too many in the reader, the first number reported is near the
        // place where the order breaks.
        EXPECT_TRUE(items[i].check(read, n)) << "item " << i + 1;
    }
    // Stored and read again, the record keeps its bytes (the base part
    // now holds the fill colour the form's item gave).
    Kind again;
    // The second pass compares two stores of loaded objects and not the hand-made bytes, so it
    // shows that loading and storing settle on one form of the record.
    ASSERT_TRUE(logintest::RoundTrip(read, again));
    EXPECT_TRUE(testutil::StoreRecord(again) == testutil::StoreRecord(read));
}

// The three channels differ from each other, so a colour read with swapped channels is not equal:
// n = 11 gives (11, 12, 13).
wxColour C(int n)
{
    return wxColour(n, n + 1, n + 2);
}
// The number inside the text makes each string of a table unique, so a text that lands in the
// wrong field is noticed.
wxString S(int n)
{
    return wxString::Format("http://example.com/%d.png", n);
}
// Odd n gives true. Neighbouring rows therefore expect opposite values: the three font flags of
// the change form have n = 17, 18 and 19 and expect true, false, true.
bool B(int n)
{
    return n % 2 == 1;
}

// Shortens the calls in the HTML test. It is a template so that it can be called with either form
// class, and it passes the same false argument each time.
template <class Kind>
wxString Html(Kind& form)
{
    return form.GetHTMLCode(false);
}
} // namespace

// Pins the values a form has before the user edits it. Several later tests lean on them: the
// layout and minimum size numbers come from the default label texts, button widths and font
// settings.
TEST(ZizUvudizaPasswords, NewFormsHaveTheirDefaults)
{
    CZizUvudizaChangePassword change;
    EXPECT_EQ(change.GetName(), "ChangePassword");
    EXPECT_EQ(change.GetImageIndex(), 66);
    EXPECT_EQ(change.m_colText, wxColour(102, 102, 102));
    EXPECT_EQ(change.m_colFill, wxColour(238, 238, 238));
    EXPECT_EQ(change.m_colBorder, wxColour(135, 135, 135));
    EXPECT_EQ(change.m_strFontFamily, "Arial");
    EXPECT_EQ(change.m_nFontSize, 8);
    // The value 2 stands for right-aligned text: the CSS test finds "text-align: right" with this
    // default, centre with 1 and left with 0.
    EXPECT_EQ(change.m_nHorizontalAlign, 2);
    // In these forms this field places the button, not the text. 0 puts it at the left edge, 1
    // under the edit boxes and 2 at the right edge, as the layout and HTML tests show.
    EXPECT_EQ(change.m_nVerticalAlign, 1);
    EXPECT_TRUE(change.m_bHideOpacityRow);
    EXPECT_EQ(change.m_strButton, "Change Password");
    // This default is wider than the 100 pixel edit boxes, so it is the button that decides the
    // form's minimum width; in the recovery form, with 70, the box decides.
    EXPECT_EQ(change.m_nButtonWidth, 150);
    EXPECT_EQ(change.m_strTitle, "Change your password");
    EXPECT_EQ(change.m_strConfirmPasswordLabel, "Confirm New Password:");
    EXPECT_EQ(change.m_strDatabaseFile, "./usersdb.php");
    EXPECT_FALSE(change.m_bMySQL);

    CZizUvudizaPasswordRecovery recovery;
    EXPECT_EQ(recovery.GetName(), "PasswordRecovery");
    EXPECT_EQ(recovery.GetImageIndex(), 71);
    EXPECT_EQ(recovery.m_colText, wxColour(102, 102, 102));
    EXPECT_EQ(recovery.m_nHorizontalAlign, 2);
    EXPECT_EQ(recovery.m_nVerticalAlign, 1);
    EXPECT_TRUE(recovery.m_bHideOpacityRow);
    EXPECT_EQ(recovery.m_strButton, "Submit");
    EXPECT_EQ(recovery.m_nButtonWidth, 70);
    EXPECT_EQ(recovery.m_strTitle, "Forgot your password?");
    EXPECT_EQ(recovery.m_strEmailLabel, "Email:");
    EXPECT_EQ(recovery.m_strSubject, "New password");
    // Compared with the class's own constants, so the long default texts are kept in one place and
    // can be reworded without a change here.
    EXPECT_EQ(recovery.m_strFrom, CZizUvudizaPasswordRecovery::DefaultFrom);
    EXPECT_EQ(recovery.m_strMessage, CZizUvudizaPasswordRecovery::DefaultMessage);
    // The reserved text has no default but is still an item of the stored record, as its row in
    // the recovery table shows.
    EXPECT_TRUE(recovery.m_strReserved.empty());
}

// A row's position in the table is the position of its item in the stored record. Moving, adding
// or removing a row describes another file format, and records already stored in the old order
// would be read into the wrong fields.
TEST(ZizUvudizaPasswords, ChangeFormReadsItsRecordInItsOrder)
{
    using K = CZizUvudizaChangePassword;
    // The button type is a plain number here: its row is the 12th, so 22 is written and must come
    // back as 22, although the other tests use only 0, 1 and 2.
    ExpectRecordOrder<K>({
        {'c', [](const K& o, int n) { return o.m_colText == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colFill == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colBorder == C(n); }},
        {'i', [](const K& o, int n) { return o.m_nStyleBorderWidth == n; }},
        {'s', [](const K& o, int n) { return o.m_strFontFamily == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nFontSize == n; }},
        {'b', [](const K& o, int n) { return o.m_bBold == B(n); }},
        {'b', [](const K& o, int n) { return o.m_bItalic == B(n); }},
        {'b', [](const K& o, int n) { return o.m_bUnderline == B(n); }},
        {'f', [](const K& o, int n) { return o.m_strButtonImage == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strButton == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nButtonType == n; }},
        {'s', [](const K& o, int n) { return o.m_strPasswordLabel == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strNewPasswordLabel == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strConfirmPasswordLabel == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strConfirmPasswordError == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strDestinationPage == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nEditboxHeight == n; }},
        {'i', [](const K& o, int n) { return o.m_nEditboxWidth == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonHeight == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonWidth == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonBorderWidth == n; }},
        {'c', [](const K& o, int n) { return o.m_colButtonBackground == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colButtonBorder == C(n); }},
        {'i', [](const K& o, int n) { return o.m_nEditboxBorderWidth == n; }},
        {'c', [](const K& o, int n) { return o.m_colEditboxBackground == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colEditboxBorder == C(n); }},
        {'i', [](const K& o, int n) { return o.m_nSpacing == n; }},
        {'s', [](const K& o, int n) { return o.m_strTitle == S(n); }},
        {'c', [](const K& o, int n) { return o.m_colTitle == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colTitleBack == C(n); }},
        {'s', [](const K& o, int n) { return o.m_strDatabaseFile == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strNotLoggedInError == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strNewPasswordInvalidError == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strOldPasswordInvalidError == S(n); }},
        {'b', [](const K& o, int n) { return o.m_bMySQL == B(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLServer == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLUsername == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLPassword == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLDatabase == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLTable == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strTooManyError == S(n); }},
    });
}

// The two forms hold many fields of the same name but in a different order, so the tables cannot
// be shared. This one starts with the fill colour and then the text colour, the change form the
// other way round, and here the outer border comes only after the texts.
TEST(ZizUvudizaPasswords, RecoveryFormReadsItsRecordInItsOrder)
{
    using K = CZizUvudizaPasswordRecovery;
    ExpectRecordOrder<K>({
        {'c', [](const K& o, int n) { return o.m_colFill == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colText == C(n); }},
        {'s', [](const K& o, int n) { return o.m_strFontFamily == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nFontSize == n; }},
        {'b', [](const K& o, int n) { return o.m_bBold == B(n); }},
        {'b', [](const K& o, int n) { return o.m_bItalic == B(n); }},
        {'b', [](const K& o, int n) { return o.m_bUnderline == B(n); }},
        {'f', [](const K& o, int n) { return o.m_strButtonImage == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nButtonType == n; }},
        {'s', [](const K& o, int n) { return o.m_strButton == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strSuccessPage == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strErrorPage == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strEmailLabel == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strReserved == S(n); }},
        {'i', [](const K& o, int n) { return o.m_nStyleBorderWidth == n; }},
        {'c', [](const K& o, int n) { return o.m_colBorder == C(n); }},
        {'i', [](const K& o, int n) { return o.m_nSpacing == n; }},
        {'i', [](const K& o, int n) { return o.m_nEditboxHeight == n; }},
        {'i', [](const K& o, int n) { return o.m_nEditboxWidth == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonHeight == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonWidth == n; }},
        {'i', [](const K& o, int n) { return o.m_nButtonBorderWidth == n; }},
        {'c', [](const K& o, int n) { return o.m_colButtonBackground == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colButtonBorder == C(n); }},
        {'i', [](const K& o, int n) { return o.m_nEditboxBorderWidth == n; }},
        {'c', [](const K& o, int n) { return o.m_colEditboxBackground == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colEditboxBorder == C(n); }},
        {'s', [](const K& o, int n) { return o.m_strDatabaseFile == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strFrom == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strSubject == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMessage == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strTitle == S(n); }},
        {'c', [](const K& o, int n) { return o.m_colTitle == C(n); }},
        {'c', [](const K& o, int n) { return o.m_colTitleBack == C(n); }},
        {'b', [](const K& o, int n) { return o.m_bMySQL == B(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLServer == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLUsername == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLPassword == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLDatabase == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strMySQLTable == S(n); }},
        {'s', [](const K& o, int n) { return o.m_strTooManyError == S(n); }},
    });
}

// Covers two kinds of bad input. Numbers out of range are pulled to the nearest limit and the
// record still loads, while a record that ends too early is refused as a whole.
TEST(ZizUvudizaPasswords, DamagedRecordsComeBackInRangeAndCutOnesFail)
{
    CZizUvudizaChangePassword change(wxRect(0, 0, 300, 200));
    // One value below its range and two above: -50 has to come back as 0, 1 << 30 as 999 and
    // alignment 7 as 2. The alignment goes to its highest value and not to its default, which is
    // 1.
    change.m_nSpacing = -50;
    change.m_nEditboxWidth = 1 << 30;
    change.m_nVerticalAlign = 7;
    CZizUvudizaChangePassword read;
    ASSERT_TRUE(logintest::RoundTrip(change, read));
    EXPECT_EQ(read.m_nSpacing, 0);
    EXPECT_EQ(read.m_nEditboxWidth, 999);
    EXPECT_EQ(read.m_nVerticalAlign, 2);

    CZizUvudizaPasswordRecovery recovery(wxRect(0, 0, 300, 120));
    recovery.m_strReserved = "kept";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(recovery);
    // The string of types is used for its length: its size minus 3 is handed on as a number of
    // items, so it must hold one character per item.
    const std::string types = testutil::ArchiveItemTypes(bytes);
    // The first cut loses the end of the form's own 41 items or more, the second just the last
    // three items, so a loader that checks only the early part fails here. The cast gives both
    // list entries the same type, without which the braced list would not compile.
    for (size_t cut : {size_t(40), types.size() - 3})
    {
        CZizUvudizaPasswordRecovery damaged;
        EXPECT_FALSE(testutil::LoadRecord(testutil::FirstArchiveItems(bytes, cut), damaged)) << cut;
    }
}

// The fields set here differ from their defaults, so a copy that forgets one of them stores
// different bytes. The id and the object number are compared by themselves as well.
TEST(ZizUvudizaPasswords, CopiesKeepEveryFieldIdAndName)
{
    logintest::SSite site;
    CZizUvudizaPasswordRecovery recovery(wxRect(1, 2, 300, 120));
    recovery.m_strID = "PasswordRecovery4";
    recovery.m_nObjectID = 44;
    recovery.m_strReserved = "reserved text";
    recovery.m_strFrom = "club@example.org";
    recovery.m_strErrorPage = "smartlink://page00002";
    recovery.m_nButtonType = 2;
    CZizUvudizaChangePassword change(wxRect(5, 5, 300, 200));
    change.m_strID = "ChangePassword2";
    change.m_nObjectID = 45;
    change.m_strOldPasswordInvalidError = "Wrong!";
    change.m_strDestinationPage = "done.php";
    // The element type is spelled out because the two addresses have different pointer types, from
    // which no common list type could be deduced.
    for (CBriselObject* source : std::initializer_list<CBriselObject*>{&recovery, &change})
    {
        for (bool withDoc : {false, true})
        {
            // Clone hands back a raw pointer, which the test takes over and frees at the end of
            // each round. Both ways of calling it are tried: with a document and page, and with
            // none.
            std::unique_ptr<CBriselObject> copy(withDoc ? source->Clone(&site.doc, site.page)
                                                        : source->Clone(nullptr, nullptr));
            ASSERT_NE(copy, nullptr);
            // There is one class info object per class, so equal pointers mean that the copy has
            // the exact class of its source and not just a common base.
            EXPECT_EQ(copy->GetClassInfo(), source->GetClassInfo());
            EXPECT_EQ(copy->m_nObjectID, source->m_nObjectID);
            EXPECT_EQ(copy->m_strID, source->m_strID);
            EXPECT_TRUE(testutil::StoreRecord(*copy) == testutil::StoreRecord(*source));
            // The copy is about to be freed by its unique_ptr. Emptying the page's list first
            // makes sure the page keeps no pointer to it into the next round or into its own
            // destruction.
            site.page->m_Page.m_arrObjects.clear();
        }
    }
}

// Checks the rectangles for known text sizes. With the outer border of 1 and the spacing of 4 the
// inner area starts at 5, and a width of 300 leaves 290 between the two sides.
TEST(ZizUvudizaPasswords, LayoutPlacesThePieces)
{
    // Created for its effect on text measuring, so it has to exist before the first layout call
    // and live to the end of the test. The expected numbers count 6 pixels per character and 13
    // per line.
    CFixedMetrics metrics;
    CZizUvudizaChangePassword change(wxRect(0, 0, 300, 200));
    const PasswordForms::SLayout c = change.CalculateObjectSizes();
    // The height is one text line of 13 plus 4. The first row then starts at 5 + 17 + 4 = 26.
    EXPECT_EQ(c.title, wxRect(5, 5, 290, 17));
    ASSERT_EQ(c.labels.size(), 3u);
    // The longest label, "Confirm New Password:", has 21 characters, so it is 126 wide. Label, the
    // 150 wide button and the spacing take 280, and half of the 10 pixels left over from 290 goes
    // to the label column: 126 + 5 = 131. The box follows at 5 + 131 + 4 = 140.
    EXPECT_EQ(c.labels[0], wxRect(5, 26, 131, 22));
    EXPECT_EQ(c.boxes[0], wxRect(140, 26, 102, 22));
    // Rows are 26 apart, a height of 22 plus the spacing of 4, so the third one starts at 26 + 2 *
    // 26 = 78.
    EXPECT_EQ(c.labels[2], wxRect(5, 78, 131, 22));
    EXPECT_EQ(c.boxes[2], wxRect(140, 78, 102, 22));
    // Follows the last row at 78 + 22 + 4 and spans both columns.
    EXPECT_EQ(c.message, wxRect(5, 104, 290, 17));
    // The button is placed from the bottom and not after the message: the inner area ends at 195,
    // one pixel is kept free, and 194 - 20 gives 174. A taller form therefore widens the gap above
    // the button.
    EXPECT_EQ(c.button, wxRect(140, 174, 150, 20));
    change.m_nVerticalAlign = 2;
    // One pixel is kept free on the right as well, so the button starts at 144 and ends at 294,
    // while the inner area ends at 295.
    EXPECT_EQ(change.CalculateObjectSizes().button.x, 5 + 290 - 150 - 1);
    change.m_nVerticalAlign = 0;
    change.m_strTitle.clear();
    const PasswordForms::SLayout left = change.CalculateObjectSizes();
    EXPECT_EQ(left.button.x, 5);
    // A form without a title has an empty rectangle for it, and the first row moves up to the top
    // of the inner area, y = 5.
    EXPECT_EQ(left.title, wxRect());
    EXPECT_EQ(left.labels[0].y, 5);
    EXPECT_EQ(left.message.height, 13 + 4);
    // A picture button without its picture has no place.
    change.m_nButtonType = 1;
    EXPECT_EQ(change.CalculateObjectSizes().button, wxRect());
    // A text link is as large as its text.
    change.m_nButtonType = 2;
    // The text "Change Password" has 15 characters, which makes the link 90 wide. The set button
    // width and height are not used for it.
    EXPECT_EQ(change.CalculateObjectSizes().button.GetSize(), wxSize(15 * 6, 13));

    CZizUvudizaPasswordRecovery recovery(wxRect(0, 0, 300, 120));
    const PasswordForms::SLayout r = recovery.CalculateObjectSizes();
    EXPECT_EQ(r.title, wxRect(5, 5, 290, 17));
    ASSERT_EQ(r.labels.size(), 1u);
    // The same sum as for the change form, but here the box is wider than the button: 36 for
    // "Email:" + 100 + 4 = 140, and half of the remaining 150 is 75, so the column is 36 + 75 =
    // 111 wide.
    EXPECT_EQ(r.labels[0], wxRect(5, 26, 111, 22));
    EXPECT_EQ(r.boxes[0], wxRect(120, 26, 102, 22));
    // This form has no row for a message, and its rectangle stays empty.
    EXPECT_EQ(r.message, wxRect());
    EXPECT_EQ(r.button, wxRect(120, 94, 70, 20));
    // No outer border: the inner area starts at the spacing.
    recovery.m_nStyleBorderWidth = 0;
    // With the border gone both sides win a pixel: the start moves from 5 to 4 and the width grows
    // from 290 to 292.
    EXPECT_EQ(recovery.CalculateObjectSizes().title, wxRect(4, 4, 292, 17));
}

// The smallest size is built from the parts of the form, and a move must not leave the form
// smaller than that. Each case changes one part, so a wrong number points to the part that was
// counted wrongly.
TEST(ZizUvudizaPasswords, MinimumSizeFollowsTheFieldsAndMoveOnlyGrows)
{
    CFixedMetrics metrics;
    const struct
    {
        bool change;
        const char* title;
        // A link lowers the button's share of the height from 20 to 13, and a picture button
        // without its picture takes it away altogether. The width stays 292 in both cases, so the
        // set button width still counts.
        int buttonType;
        int buttonWidth;
        wxSize minimum;
    } kCases[] = {
        // 2 + max(126 + 150 + 2 + 12, 150 + 8); 2 + 32 + 3 * 20 + 13 + 20 + 20
        {true, "T", 0, 150, wxSize(292, 147)},
        {true, "", 0, 150, wxSize(292, 2 + 4 + 60 + 13 + 20 + 20)},
        {true, "T", 2, 150, wxSize(292, 2 + 32 + 60 + 13 + 20 + 13)},
        {true, "T", 1, 150, wxSize(292, 2 + 32 + 60 + 13 + 20)},
        {true, "T", 0, 400, wxSize(2 + 126 + 400 + 2 + 12, 147)},
        // 2 + max(36 + 100 + 2 + 12, 70 + 8); 2 + 32 + 20 + 8 + 20
        {false, "T", 0, 70, wxSize(152, 82)},
        {false, "", 0, 70, wxSize(152, 2 + 4 + 20 + 8 + 20)},
        {false, "T", 0, 300, wxSize(2 + 36 + 300 + 2 + 12, 82)},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.change << c.title << c.buttonType << c.buttonWidth);
        // Owns the form after the branch, so that the move checks can be written once through the
        // base class.
        std::unique_ptr<CBriselObject> object;
        wxSize minimum;
        if (c.change)
        {
            // The concrete pointer is needed for the title, the button fields and MinimumSize,
            // which are read before the object is handed to the base pointer.
            auto* form = new CZizUvudizaChangePassword(wxRect(10, 10, 0, 0));
            form->m_strTitle = c.title;
            form->m_nButtonType = c.buttonType;
            form->m_nButtonWidth = c.buttonWidth;
            minimum = form->MinimumSize();
            object.reset(form);
        }
        else
        {
            auto* form = new CZizUvudizaPasswordRecovery(wxRect(10, 10, 0, 0));
            form->m_strTitle = c.title;
            form->m_nButtonType = c.buttonType;
            form->m_nButtonWidth = c.buttonWidth;
            minimum = form->MinimumSize();
            object.reset(form);
        }
        EXPECT_EQ(minimum, c.minimum);
        // The view is set on the object and also passed to MoveTo below.
        object->m_pView = logintest::View();
        object->MoveTo(wxRect(30, 40, 5, 5), object->m_pView);
        // The requested 5 by 5 is raised to the minimum in both directions, while the new position
        // is taken as given.
        EXPECT_EQ(object->m_rect, wxRect(wxPoint(30, 40), c.minimum));
        object->MoveTo(wxRect(30, 40, 900, 700), object->m_pView);
        // A size above the minimum is taken over unchanged.
        EXPECT_EQ(object->m_rect, wxRect(30, 40, 900, 700));
    }
}

// Compares whole runs of the style text, so the order of the properties, the blanks and the CR LF
// line ends are part of what is checked. The form's id is the start of the selectors and class
// names.
TEST(ZizUvudizaPasswords, CssPerOption)
{
    CZizUvudizaChangePassword change(wxRect(0, 0, 300, 150));
    change.m_strID = "ChangePassword1";
    wxString css = change.GetCSS();
    EXPECT_TRUE(css.StartsWith("#ChangePassword1\r\n{\r\n   background-color: #EEEEEE;\r\n   border-color: #878787;\r\n"
                               "   border-width: 1px;\r\n   border-style: solid;\r\n   color: #666666;\r\n"
                               "   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 11px;\r\n"
                               "   text-align: right;\r\n   border-spacing: 4px;\r\n   width: 300px;\r\n"
                               "   height: 150px;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains(".ChangePassword1_header\r\n{\r\n   background-color: #878787;\r\n   color: #FFFFFF;\r\n"
                             "   text-align: center;\r\n}\r\n"));
    EXPECT_TRUE(css.Contains(".ChangePassword1_button\r\n{") && css.Contains("   width: 150px;\r\n   height: 20px;\r\n}"));
    // Options that are switched off write no property at all, instead of one with a neutral value.
    EXPECT_FALSE(css.Contains("italic") || css.Contains("underline"));
    change.m_bItalic = change.m_bUnderline = change.m_bBold = true;
    change.m_nHorizontalAlign = 1;
    // A name with a blank needs quotes in CSS, while the default Arial is written without them.
    // This is what makes the count of quotes below meaningful.
    change.m_strFontFamily = "Courier New";
    change.m_nFontSize = 7;
    change.m_nMarginLeft = change.m_nMarginRight = change.m_nMarginTop = change.m_nMarginBottom = 10;
    css = change.GetCSS();
    // 7 points are 7 * 96 / 72 = 9.33 pixels, written as 9.3px. The default of 8 points, 10.67
    // pixels, is written as a whole 11px above, so not all sizes get a decimal.
    EXPECT_TRUE(css.Contains("   font-size: 9.3px;\r\n   font-style: italic;\r\n   text-align: center;\r\n"
                             "   text-decoration: underline;\r\n"))
        << css;
    // Each name takes two quotes, so the family must appear in three of the rules.
    EXPECT_EQ(css.Freq('"'), 6) << "three quoted font names";
    // The margins lie inside the form's rectangle and are taken off its size: 300 - 10 - 10 = 280
    // and 150 - 10 - 10 = 130.
    EXPECT_TRUE(css.Contains("   width: 280px;\r\n   height: 130px;\r\n"));
    EXPECT_TRUE(css.Contains("   font-style: italic;\r\n   text-decoration: underline;\r\n   width: 100px;"));
    change.m_nHorizontalAlign = 0;
    EXPECT_TRUE(change.GetCSS().Contains("   text-align: left;\r\n"));
    // An alignment outside 0 to 2 ends up as right-aligned, the same as the default.
    change.m_nHorizontalAlign = 5;
    EXPECT_TRUE(change.GetCSS().Contains("   text-align: right;\r\n"));
    int open = 0, close = 0;
    // Splitting at the line feed leaves the carriage return at the end of a line, so a brace alone
    // on its line reads as the brace plus "\r". Comparing the whole line keeps other braces out of
    // the count.
    for (const wxString& line : wxSplit(change.GetCSS(), '\n'))
    {
        open += line == "{\r";
        close += line == "}\r";
    }
    // The form, its cells, the title, the fields and the button.
    EXPECT_EQ(open, 5);
    EXPECT_EQ(close, 5);

    CZizUvudizaPasswordRecovery recovery(wxRect(0, 0, 300, 150));
    recovery.m_strID = "PasswordRecovery1";
    css = recovery.GetCSS();
    // This text has no blank after the colon, whereas the input rule checked next has one. The
    // strings are compared exactly, so both spellings must be kept.
    EXPECT_TRUE(css.Contains("   border-color:#878787;\r\n   border-width:1px;\r\n")) << css;
    EXPECT_TRUE(css.Contains(".PasswordRecovery1_input\r\n{\r\n   background-color: #FFFFFF;\r\n   border-color: #878787;"));

    // Break points: the given size, "!important" as the project says.
    EXPECT_EQ(recovery.GetBreakPointCSS(200, 120, 1, 2),
              "#PasswordRecovery1\r\n{\r\n   width: 200px;\r\n   height: 120px;\r\n}\r\n");
    logintest::SSite site;
    site.doc.m_bKeepInlineStyles = true;
    // The form stands on no page here, so it is given the document by hand to let it see the
    // project's setting.
    recovery.m_pDoc = &site.doc;
    EXPECT_TRUE(recovery.GetBreakPointCSS(200, 120, 0, 0).Contains("   width: 200px !important;\r\n"));
    // The site was created after the form and is therefore destroyed before it. Clearing the
    // pointer keeps the form's destructor from finding a document that no longer exists.
    recovery.m_pDoc = nullptr;
}

// Looks for typical pieces of the published HTML, first for the change form, then for the recovery
// form, and at the end for both on a page that is not PHP.
TEST(ZizUvudizaPasswords, HtmlForEachOption)
{
    CFixedMetrics metrics;
    logintest::SSite site;
    auto* change = new CZizUvudizaChangePassword(wxRect(0, 0, 300, 200));
    // The form has to be on the page before its HTML is asked for, because its id and the page's
    // extension both shape the result. The id is read only afterwards for the same reason.
    site.doc.Add(site.page, change);
    wxString html = Html(*change);
    const wxString id = change->m_strID;
    EXPECT_TRUE(html.StartsWith("<form name=\"changepasswordform\" method=\"post\" action=\"<?php")) << html;
    EXPECT_TRUE(html.Contains("<input type=\"hidden\" name=\"form_name\" value=\"changepassword\">\r\n"
                              "<?php echo MemberTokenField(); ?>\r\n<table id=\"" + id + "\">\r\n"));
    EXPECT_TRUE(html.Contains("<td class=\"" + id + "_header\" colspan=\"2\" style=\"height:17px;\">Change your password"));
    // The id of a field is the form's id, an underscore and the field's name. This keeps ids apart
    // when two such forms share a page, while the plain names, which the server receives, stay the
    // same.
    for (const char* field : {"password", "newpassword", "confirmpassword"})
        EXPECT_TRUE(html.Contains(wxString::Format("name=\"%s\" type=\"password\" id=\"%s_%s\"", field, id, field)))
            << field;
    EXPECT_TRUE(html.Contains("<td style=\"height:20px\"><label for=\"" + id + "_password\">Password:</label></td>"));
    // The form's message is its own: a second password form on the page has another.
    EXPECT_TRUE(html.Contains("<td colspan=\"2\"><?php echo htmlspecialchars($error_message_" + id + ", ENT_QUOTES, 'UTF-8'); ?>"));
    // With the default alignment of 1 an empty cell fills the label column, which puts the button
    // under the boxes.
    EXPECT_TRUE(html.Contains("<td>&nbsp;</td><td style=\"text-align:left;vertical-align:bottom\"><input class=\"" + id +
                              "_button\" type=\"submit\" name=\"changepassword\" value=\"Change Password\""));
    EXPECT_TRUE(html.EndsWith("</table>\r\n</form>\r\n"));

    const struct
    {
        // Goes into m_nVerticalAlign. The values 0 and 2 give one cell across both columns,
        // aligned to the left or to the right.
        int align;
        int buttonType;
        const char* image;
        // A piece the HTML must contain. The same settings may come in more than one row to check
        // different parts of the tag, as the two picture rows do.
        const char* expected;
    } kButtons[] = {
        {0, 0, "", "<td style=\"text-align:left;vertical-align:bottom\" colspan=\"2\"><input class="},
        {2, 0, "", "<td style=\"text-align:right;vertical-align:bottom\" colspan=\"2\"><input class="},
        {1, 1, "https://cdn.example.com/go.png", "<input type=\"image\" name=\"changepassword\""},
        {1, 1, "https://cdn.example.com/go.png", "src=\"https://cdn.example.com/go.png\" alt=\"Change Password\""},
        // A picture that is missing publishes the submit button.
        {1, 1, "/no/such/picture.png", "type=\"submit\" name=\"changepassword\""},
        {1, 2, "", "href=\"#\" onclick=\"this.closest('form').submit();return false;\">Change Password</a>"},
    };
    for (const auto& b : kButtons)
    {
        // The same form is used for each row, so all three settings are written every time and
        // nothing is left over from the row before.
        change->m_nVerticalAlign = b.align;
        change->m_nButtonType = b.buttonType;
        change->m_strButtonImage = b.image;
        EXPECT_TRUE(Html(*change).Contains(b.expected)) << b.expected << "\n" << Html(*change);
    }
    change->m_strTitle.clear();
    // Without a title the whole header row is left out, not just its text.
    EXPECT_FALSE(Html(*change).Contains("_header"));

    auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(0, 0, 300, 120));
    site.doc.Add(site.page, recovery);
    html = Html(*recovery);
    const wxString rid = recovery->m_strID;
    // The recovery page has two states. When the reset variable of this form is set, the visitor
    // gets the form for the new password; otherwise the else branch shows the one that asks for
    // the email address.
    EXPECT_TRUE(html.StartsWith("<?php if ($member_reset_" + rid + ") { ?>\r\n<form name=\"resetpasswordform\"")) << html;
    EXPECT_TRUE(html.Contains("name=\"user\" value=\"<?php echo htmlspecialchars($member_reset_user_" + rid));
    EXPECT_TRUE(html.Contains("<?php } else { ?>\r\n<form name=\"forgotpasswordform\""));
    EXPECT_TRUE(html.Contains("<input type=\"hidden\" name=\"form_name\" value=\"forgotpasswordform\">"));
    // The 111 pixels are the label width of the layout test for the same 300 wide form, so the
    // published table matches the drawn one.
    EXPECT_TRUE(html.Contains("<td style=\"height:20px;width:111px\"><label for=\"" + rid + "_email\">Email:</label>"))
        << html;
    EXPECT_TRUE(html.Contains("name=\"email\" type=\"email\" id=\"" + rid + "_email\""));
    EXPECT_TRUE(html.Contains("type=\"submit\" name=\"submit\" value=\"Submit\""));
    EXPECT_TRUE(html.EndsWith("</form>\r\n<?php } ?>\r\n"));
    // The label cell is never below 0 wide.
    for (int width : {100, 20, 0})
    {
        recovery->m_rect.width = width;
        // 140 is the label's 36, the box's 100 and the spacing of 4. A width of 100 gives 36 + 45
        // - 70 = 11, while 20 gives 36 + 5 - 70 = -29, which has to be published as 0.
        const int expected = std::max(0, 36 + (width - 10) / 2 - 140 / 2);
        EXPECT_TRUE(Html(*recovery).Contains(wxString::Format(";width:%dpx\">", expected))) << width;
    }

    // The mailed link is the page's address at the project's site address;
    // without one, or with a new project's example address, the page names
    // the host the request came to (while it leads to the server).
    site.doc.m_strSiteURL = "https://club.org/";
    const wxString path = GetSitePath(site.doc, site.page, true);
    // The site address already ends in a slash and the path is joined to it directly, so the
    // expected link must not contain a second one.
    EXPECT_TRUE(recovery->GetStartofPageHTML().Contains("'page' => 'https://club.org/" + path + "'")) << path;
    // Besides the cases named above, the list has an address with another scheme than http or
    // https, which is not used for a link either.
    for (const char* none : {"", "http://www.example.com", "https://club.example.org/", "ftp://club.org/"})
    {
        site.doc.m_strSiteURL = none;
        EXPECT_TRUE(recovery->GetStartofPageHTML().Contains("'page' => ''")) << none;
    }

    // Off a PHP page the forms hold no PHP.
    site.page->m_Page.m_strExtension = "html";
    for (CBriselObject* object : std::initializer_list<CBriselObject*>{change, recovery})
    {
        EXPECT_FALSE(object->GetHTMLCode(false).Contains("<?")) << object->GetHTMLCode(false);
        EXPECT_TRUE(object->GetStartofPageHTML().empty());
    }
    site.page->m_Page.m_strExtension = "php";
}

// Fills text fields with characters that mean something in HTML, PHP or mail, then lets the PHP
// command line program judge the generated scripts. What is checked is that they parse, not what
// they do.
TEST(ZizUvudizaPasswords, HostileTextsAreEscapedAndTheScriptsPassPhp)
{
    std::string output;
    // Asked first because the later syntax checks would all fail without the program, with less
    // helpful messages.
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    // Each piece matters somewhere: quotes and the backslash in string literals, $d and {$x} in
    // PHP strings that expand variables, the tag and the entity in HTML, and ?> as the end of a
    // PHP block. The line break with "Bcc:" would start a new header in a mail.
    const wxString hostile = "a'b\\c$d{$x}\"<b>&amp;?>\r\nBcc: x@example.com";
    logintest::SSite site;
    // The scripts for the database file and for MySQL differ, so both are generated and checked.
    for (bool mySQL : {false, true})
    {
        SCOPED_TRACE(mySQL);
        auto* change = new CZizUvudizaChangePassword(wxRect(0, 0, 300, 200));
        site.doc.Add(site.page, change);
        auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(0, 300, 300, 120));
        site.doc.Add(site.page, recovery);
        // Pointers to the fields let one loop fill fields of both forms. A new text field has to
        // be added here by hand to be covered.
        for (wxString* text : {&change->m_strTitle, &change->m_strButton, &change->m_strPasswordLabel,
                               &change->m_strNewPasswordLabel, &change->m_strConfirmPasswordLabel,
                               &change->m_strConfirmPasswordError, &change->m_strNotLoggedInError,
                               &change->m_strNewPasswordInvalidError, &change->m_strOldPasswordInvalidError,
                               &change->m_strDestinationPage, &change->m_strDatabaseFile, &change->m_strMySQLServer,
                               &change->m_strMySQLUsername, &change->m_strMySQLPassword, &change->m_strMySQLDatabase,
                               &recovery->m_strTitle, &recovery->m_strButton, &recovery->m_strEmailLabel,
                               &recovery->m_strSuccessPage, &recovery->m_strErrorPage, &recovery->m_strFrom,
                               &recovery->m_strSubject, &recovery->m_strMessage, &recovery->m_strDatabaseFile,
                               &recovery->m_strMySQLServer, &recovery->m_strMySQLPassword})
            *text = hostile;
        change->m_bMySQL = recovery->m_bMySQL = mySQL;
        // The table name is a plain word in this test and is kept out of the list above.
        change->m_strMySQLTable = recovery->m_strMySQLTable = "members";
        for (CBriselObject* object : std::initializer_list<CBriselObject*>{change, recovery})
        {
            const wxString body = object->GetHTMLCode(false);
            // The two checks belong together: the raw tag must be gone, and its escaped form must
            // be there, which shows that the text was kept and not simply dropped.
            EXPECT_FALSE(body.Contains("<b>")) << body;
            EXPECT_TRUE(body.Contains("&lt;b&gt;")) << body;
        }
        // A From with a line break is no sender: the mail has none.
        EXPECT_TRUE(recovery->GetStartofPageHTML().Contains("array('from' => ''"));
        EXPECT_FALSE(recovery->GetPublishWarning().empty());
        for (CBriselObject* object : std::initializer_list<CBriselObject*>{change, recovery})
            EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(object->GetStartofPageHTML()), output)) << output;
        // Two forms of each kind on one page.
        auto* secondChange = static_cast<CZizUvudizaChangePassword*>(change->Clone(nullptr, nullptr));
        site.doc.Add(site.page, secondChange);
        auto* secondRecovery = static_cast<CZizUvudizaPasswordRecovery*>(recovery->Clone(nullptr, nullptr));
        site.doc.Add(site.page, secondRecovery);
        // A clone starts with its source's id, so the new id must come from adding it to a page
        // where the old one is taken.
        EXPECT_NE(secondChange->m_strID, change->m_strID);
        // The underscore closes the id in the searched text, so a longer id that only begins the
        // same way is not mistaken for it.
        EXPECT_FALSE(secondChange->GetHTMLCode(false).Contains("id=\"" + change->m_strID + "_"));
        testutil::CTempDir dir;
        // Writes the whole page, with both pairs of forms, into a folder that lasts until the end
        // of this round. Only here are the four scripts checked together in one file.
        site.doc.GeneratePage(nullptr, site.page, true, 0, dir.Path(), false);
        // The -l option checks the syntax without running the page, so no database or mail server
        // is needed.
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(dir.File("members.php")), output), 0) << output;
        for (CBriselObject* object : std::initializer_list<CBriselObject*>{secondChange, secondRecovery})
        {
            // The object is still used on the next line, so taking it off the page must not free
            // it. After its own Remove it is not touched again.
            site.doc.Remove(site.page, object);
            object->Remove(site.page);
        }
        // Generated once more, the scripts are the same.
        EXPECT_EQ(change->GetStartofPageHTML(), change->GetStartofPageHTML());
        for (CBriselObject* object : std::initializer_list<CBriselObject*>{change, recovery})
        {
            // Clears the page so that the next round, with the other kind of database, starts
            // without these forms.
            site.doc.Remove(site.page, object);
            object->Remove(site.page);
        }
    }
}

// The last argument of ReplaceColor chooses which colours are reached: 1 the backgrounds, 2 the
// borders and 0 the title's text colour as well. With 2 and with 3 the title's text colour has to
// stay.
TEST(ZizUvudizaPasswords, ReplaceColoursAndTexts)
{
    CZizUvudizaChangePassword change;
    const wxColour old(1, 1, 1), fresh(9, 9, 9);
    change.m_colButtonBorder = change.m_colEditboxBorder = change.m_colTitle = old;
    change.ReplaceColor(old, fresh, 2);
    EXPECT_EQ(change.m_colButtonBorder, fresh);
    EXPECT_EQ(change.m_colEditboxBorder, fresh);
    EXPECT_EQ(change.m_colTitle, old);
    change.ReplaceColor(old, fresh, 3);
    EXPECT_EQ(change.m_colTitle, old);
    change.ReplaceColor(old, fresh, 0);
    EXPECT_EQ(change.m_colTitle, fresh);

    CZizUvudizaPasswordRecovery recovery;
    recovery.m_colTitleBack = recovery.m_colEditboxBackground = recovery.m_colButtonBackground = old;
    recovery.ReplaceColor(old, fresh, 1);
    EXPECT_EQ(recovery.m_colTitleBack, fresh);
    EXPECT_EQ(recovery.m_colEditboxBackground, fresh);
    EXPECT_EQ(recovery.m_colButtonBackground, fresh);

    wxString find = "Confirm", replace = "Repeat";
    // The third argument asks for matching case. The label begins with "Confirm" and changes,
    // while the error text has a small "confirm" and stays until the next call ignores case.
    change.ReplaceText(find, replace, true, false);
    EXPECT_EQ(change.m_strConfirmPasswordLabel, "Repeat New Password:");
    EXPECT_EQ(change.m_strConfirmPasswordError, "The confirm new password must match the new password entry");
    change.ReplaceText(find, replace, false, false);
    // The replacement is put in as it was typed, so a capital "Repeat" now stands in the middle of
    // the sentence.
    EXPECT_EQ(change.m_strConfirmPasswordError, "The Repeat new password must match the new password entry");
    find = "Password";
    replace = "Key";
    // The last argument asks for whole words. The button's "Password" ends its text and is
    // replaced, but in "New Password:" the colon follows directly, and the label has to stay as it
    // is.
    change.ReplaceText(find, replace, true, true);
    EXPECT_EQ(change.m_strButton, "Change Key");
    EXPECT_EQ(change.m_strNewPasswordLabel, "New Password:");

    // The subject, the message and the sender are all set to the searched word, so the checks
    // below show that a replace leaves the mail's settings alone. The title, a text shown on the
    // page, does change.
    recovery.m_strSubject = recovery.m_strMessage = recovery.m_strFrom = "password";
    find = "password";
    replace = "secret";
    recovery.ReplaceText(find, replace, false, false);
    EXPECT_EQ(recovery.m_strTitle, "Forgot your secret?");
    EXPECT_EQ(recovery.m_strSubject, "password");
    EXPECT_EQ(recovery.m_strMessage, "password");
    EXPECT_EQ(recovery.m_strFrom, "password");
}

// Converts each form with and without a title and checks the objects added to the page. They have
// to send the same field names as the form's own HTML, because the script in the snippet is
// written for those names.
TEST(ZizUvudizaPasswords, ConvertIntoFormObjects)
{
    CFixedMetrics metrics;
    for (bool isChange : {true, false})
    {
        for (const char* title : {"T", ""})
        {
            SCOPED_TRACE(testing::Message() << isChange << title);
            // A new site for each combination, so the counts and ids do not depend on the rounds
            // before.
            logintest::SSite site;
            CBriselPage& page = site.page->m_Page;
            CBriselObject* object = nullptr;
            if (isChange)
            {
                auto* form = new CZizUvudizaChangePassword(wxRect(100, 50, 300, 200));
                form->m_strTitle = title;
                // Starts from a text link, which has no counterpart among the new objects, to show
                // below that it turns into a button.
                form->m_nButtonType = 2;
                object = form;
            }
            else
            {
                auto* form = new CZizUvudizaPasswordRecovery(wxRect(100, 50, 300, 120));
                form->m_strTitle = title;
                object = form;
            }
            site.doc.Add(site.page, object);
            // New objects are put at the end of the page's list, so the old size is also the index
            // of the first one, the form. The source form stays on the page and is part of this
            // count.
            const size_t before = page.m_arrObjects.size();
            ASSERT_TRUE(object->ConvertToForm());
            // form, title, labels, boxes, message, button, token, snippet
            const size_t rows = isChange ? 3 : 1;
            // With a title the change form gives 1 + 1 + 6 + 1 + 1 + 1 + 1 = 12 objects and the
            // recovery form 1 + 1 + 2 + 0 + 1 + 1 + 1 = 7. An empty title takes one off each.
            const size_t expected = 1 + (title[0] ? 1 : 0) + 2 * rows + (isChange ? 1 : 0) + 1 + 1 + 1;
            ASSERT_EQ(page.m_arrObjects.size() - before, expected);
            auto* form = wxDynamicCast(page.m_arrObjects[before], CWebForm);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->m_rect, object->m_rect);
            // A hidden field is held as name and value with a bar between them. The values are
            // those the published forms carry in their form_name field.
            EXPECT_EQ(form->m_arrHiddenFields[0], isChange ? "form_name|changepassword" : "form_name|forgotpasswordform");
            wxArrayString names;
            CWebButton* push = nullptr;
            // Starts after the form and stops before the last object, the snippet, since only the
            // pieces between them have to belong to the form's container.
            for (size_t i = before + 1; i + 1 < page.m_arrObjects.size(); ++i)
            {
                CBriselObject* piece = page.m_arrObjects[i];
                EXPECT_EQ(piece->m_nContainerID, form->m_nObjectID);
                if (auto* box = wxDynamicCast(piece, CWebEditbox))
                {
                    names.Add(box->m_name);
                    // The three password boxes must have type 1 and the email box type 0.
                    EXPECT_EQ(box->m_inputType, isChange ? 1 : 0);
                }
                if (auto* button = wxDynamicCast(piece, CWebButton))
                    push = button;
            }
            // The names are joined in list order, so this checks the order of the boxes as well as
            // their names.
            EXPECT_EQ(wxJoin(names, ','), isChange ? "password,newpassword,confirmpassword" : "email");
            ASSERT_NE(push, nullptr);
            EXPECT_EQ(push->m_fieldName, isChange ? "changepassword" : "submit");
            // A text link becomes a push button of the submit button's size.
            EXPECT_EQ(push->m_rect.GetSize(), isChange ? wxSize(150, 20) : wxSize(70, 20));
            auto* snippet = wxDynamicCast(page.m_arrObjects.back(), CWebHtml);
            ASSERT_NE(snippet, nullptr);
            EXPECT_EQ(snippet->m_nType, CWebHtml::TypeStartOfPage);
            EXPECT_EQ(snippet->m_strDescription, isChange ? "Change Password" : "Password Recovery");
            // The placeholder has to be replaced by its real content during the conversion,
            // because the snippet must work as an ordinary HTML object, without the form that made
            // it.
            EXPECT_FALSE(snippet->m_strHtml.Contains(MembershipModulePlaceholder()));
            if (!isChange)
            {
                EXPECT_TRUE(snippet->m_strHtml.Contains("MemberResetPage($error_message")) << "both states";
            }
            std::string output;
            EXPECT_TRUE(logintest::PhpAccepts(snippet->m_strHtml, output)) << output;
            // Only the source form is taken away here; the objects made from it stay with the
            // page.
            site.doc.Remove(site.page, object);
            object->Remove(site.page);
        }
    }
}
