// The form as a container: its record through the real archive (current and
// older file versions, damaged records), copying, the child list and its
// order, moving and deleting with the children, look-ups during generation,
// the drop area and the hidden-field pairs.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "model/Border.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/layer/WebLayer.h"
#include "FormTestKinds.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <functional>

using namespace formtest;

namespace
{
// A form whose every stored field differs from its default.
void FillEveryField(CWebForm& form)
{
    form.m_rect = wxRect(10, 20, 300, 200);
    form.m_strID = "Contact";
    // The ids are out of numeric order on purpose of the check that follows a load: a reader that
    // sorted them would return 3, 5, 9 and fail. They need not name real objects, since storing
    // and loading a lone form does not look them up.
    form.m_arrChildIDs = {5, 3, 9};
    // Join has to protect the bar inside the value, while the next entry is a plain pair written
    // by hand, so the record holds both shapes of entry.
    form.m_arrHiddenFields.Add(CHiddenFieldCodec::Join("item", "a|b"));
    form.m_arrHiddenFields.Add("x|y");
    form.m_strFormName = "contact_form";
    form.m_strEncodingType = "multipart/form-data";
    form.m_strAction = "send.php";
    form.m_nMethod = 1;
    form.m_bFormProcessor = true;
    form.m_strMailTo = "me@example.org";
    form.m_strMessage = "Hello\nworld";
    form.m_strSubject = "Subject";
    form.m_strSuccessPage = "ok.html";
    form.m_strErrorPage = "error.html";
    form.m_nBorderWidth = 3;
    form.m_colBorder = wxColour(1, 2, 3);
    form.m_bUploadToFolder = true;
    form.m_bCSV = true;
    form.m_strCSVFileName = "data.csv";
    form.m_strUploadFolder = "files";
    form.m_nOverflow = 2;
    form.m_strProcessorCode = "$x = 1;";
    form.m_nImageRepeat = 3;
    form.m_nImageHorizontalPos = 2;
    form.m_nImageVerticalPos = 1;
    form.m_strDatabaseName = "db";
    form.m_strDatabasePassword = "secret";
    form.m_strDatabaseServer = "localhost";
    form.m_strDatabaseTable = "posts";
    form.m_strDatabaseUserName = "user";
    form.m_bMySQL = true;
    form.m_strAcceptCharset = "UTF-8";
    form.m_strCC = "cc@example.org";
    form.m_strBCC = "bcc@example.org";
    form.m_nCSVSeparator = 1;
    form.m_bAutoResponder = true;
    form.m_strAutoResponderFrom = "from@example.org";
    form.m_strAutoResponderMessage = "Thanks";
    form.m_strAutoResponderSubject = "Re";
    form.m_nWebStorageType = 1;
    form.m_bWebStorage = true;
    form.m_strTarget = "_blank";
    form.m_strUploadMaxSize = "200000";
    form.m_bKeepUploadNames = true;
    // This flag is on by default, so it takes false here to differ; setting it to true would let a
    // reader that skips it go unnoticed.
    form.m_bIncludeIPAddress = false;
    form.m_nMailEngine = 4;
    form.m_bSMTPAuthentication = true;
    form.m_strSMTPHost = "smtp.example.org";
    form.m_strSMTPPassword = "pw";
    form.m_strSMTPPort = "587";
    form.m_nSMTPSecure = 1;
    form.m_strSMTPUserName = "smtpuser";
    form.m_bSuccessPageVariables = true;
    form.m_nHTMLAutoResponderMessage = 1;
    form.m_bAutoResponderListFields = true;
    form.m_nHTMLMessage = 1;
}

// The fields that file versions before 120, 191 and 290 do not hold.
void ExpectVersion120Defaults(const CWebForm& form)
{
    // These are the values a new form has as well, so NewFormHasItsDefaults calls the same three
    // helpers. A default changed in the constructor has to be changed here too, and then also
    // applies to every older file that is read.
    EXPECT_EQ(form.m_nCSVSeparator, 0);
    EXPECT_FALSE(form.m_bAutoResponder);
    EXPECT_EQ(form.m_nWebStorageType, 0);
    EXPECT_FALSE(form.m_bWebStorage);
    EXPECT_EQ(form.m_strTarget, "");
    EXPECT_EQ(form.m_strUploadMaxSize, "");
    EXPECT_FALSE(form.m_bKeepUploadNames);
}
void ExpectVersion191Defaults(const CWebForm& form)
{
    // The only item of this group, and its default is true, so forms from files before 191 come in
    // with the address included.
    EXPECT_TRUE(form.m_bIncludeIPAddress);
}
void ExpectVersion290Defaults(const CWebForm& form)
{
    EXPECT_EQ(form.m_nMailEngine, 0);
    // The port is a string and its default is not empty, so a form from an older file still has a
    // port to work with when SMTP is switched on later.
    EXPECT_EQ(form.m_strSMTPPort, "25");
    EXPECT_FALSE(form.m_bSMTPAuthentication);
    EXPECT_FALSE(form.m_bSuccessPageVariables);
    EXPECT_EQ(form.m_nHTMLMessage, 0);
    EXPECT_EQ(form.m_nHTMLAutoResponderMessage, 0);
    EXPECT_FALSE(form.m_bAutoResponderListFields);
}
// The base part of an object record (no events, transitions or animations)
// as a project of the given version holds it.
void WriteBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    // The order and the type of each item must match what CBriselObject reads for that version.
    // The archive is read in sequence, so one item too many or too few here shifts everything
    // after it, including the form's own items.
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    // A placeholder that keeps the sequence in step; the reader takes an item at this position
    // although no member of the object supplies it here.
    ar << 0;
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    // The blocks add up: version 119 gets none of them, while 190 and 289 get this one and the
    // padding block. The limits must stay in ascending order, because each block follows the
    // previous one in the record.
    if (version >= 120)
    {
        ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
        ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
        SerializeColor(ar, o.m_colShadow);
        SerializeColor(ar, o.m_colFill2);
        ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
    }
    if (version >= 188)
        ar << o.m_nPaddingLeft << o.m_nPaddingTop << o.m_nPaddingRight << o.m_nPaddingBottom;
    if (version >= 290)
    {
        ar << o.m_nMarginLeft << o.m_nMarginTop << o.m_nMarginRight << o.m_nMarginBottom;
        ar << o.m_bIncludeVisibility << 0 << 0 << o.m_strBackgroundSize;
    }
}

// The form's record with its base part as the version holds it, followed by
// every form item the current version writes (an older reader stops early).
std::vector<unsigned char> StoreFormAsVersion(CWebForm& form, int version)
{
    // Both records come from the same unchanged form, so the base record is byte for byte the
    // start of the full one and its length tells where the form's own items begin.
    const std::vector<unsigned char> full = testutil::StoreRecord(form);
    const std::vector<unsigned char> base =
        testutil::StoreWith([&](wxSerialize& ar) { form.CBriselObject::Serialize(ar); });
    std::vector<unsigned char> bytes =
        testutil::StoreWith([&](wxSerialize& ar) { WriteBaseAsVersion(ar, form, version); });
    // The current base part is cut off and the older one put in its place: if the base takes up
    // the first 400 of 1000 bytes, the last 600 are appended to what WriteBaseAsVersion wrote.
    // This holds only while the form writes its base part first.
    bytes.insert(bytes.end(), full.begin() + static_cast<long>(base.size()), full.end());
    return bytes;
}
} // namespace

TEST(FormRecord, NewFormHasItsDefaults)
{
    CWebForm form(wxRect(0, 0, 200, 100));
    EXPECT_EQ(form.GetName(), "Form");
    EXPECT_EQ(form.m_strEncodingType, "text/plain");
    // Only the start is compared, so the address that follows may vary without failing here.
    EXPECT_TRUE(form.m_strAction.StartsWith("mailto:"));
    EXPECT_EQ(form.m_colFill, wxColour(244, 244, 244));
    EXPECT_EQ(form.m_nBorderStyle, 2);
    // The stored style number and the index that CBorder uses are different scales; the raw 2
    // above has to come out as a solid border.
    EXPECT_EQ(form.GetBorderStyleIndex(), CBorder::StyleSolid);
    EXPECT_EQ(form.m_strCSVFileName, "./formdata.csv");
    EXPECT_EQ(form.m_strUploadFolder, "upload");
    ExpectVersion120Defaults(form);
    ExpectVersion191Defaults(form);
    ExpectVersion290Defaults(form);
}

// The form goes through the archive twice: stored, loaded into a fresh form, and stored again. The
// fields named one by one show that values really arrive; the closing byte comparison covers the
// rest of the record. A newly stored field joins this check once FillEveryField gives it a value
// that differs from its default.
TEST(FormRecord, EveryFieldSurvivesTheArchiveAndTheBytesRepeat)
{
    CWebForm form;
    FillEveryField(form);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(form);

    CWebForm loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_arrChildIDs, (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(loaded.m_arrHiddenFields, form.m_arrHiddenFields);
    EXPECT_EQ(loaded.m_strFormName, "contact_form");
    EXPECT_EQ(loaded.m_strDatabasePassword, "secret");
    EXPECT_EQ(loaded.m_strSMTPPassword, "pw");
    EXPECT_EQ(loaded.m_nMailEngine, 4);
    EXPECT_EQ(loaded.m_colBorder, wxColour(1, 2, 3));
    EXPECT_EQ(loaded.m_nHTMLMessage, 1);
    EXPECT_FALSE(loaded.m_bIncludeIPAddress);
    // Every other field compares through the bytes written again.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
}

// Each record holds all the form's current items, whatever its version, so the reader has to stop
// because of the version number and not because the data runs out. One that read too far would
// pick up the filled values, such as 1 for the CSV separator, where the default 0 is expected.
TEST(FormRecord, OlderVersionsStopAtTheirLastItem)
{
    struct SCase
    {
        int version;
        bool has120, has191, has290;
    };
    // Each version is the last one before a group of items was added: 119 lies just below 120, 190
    // below 191 and 289 below 290. An off-by-one in a version check of the reader therefore shows
    // up.
    const SCase cases[] = {{119, false, false, false}, {190, true, false, false}, {289, true, true, false}};
    CWebForm form;
    FillEveryField(form);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.version);
        const std::vector<unsigned char> bytes = StoreFormAsVersion(form, c.version);
        CWebForm loaded;
        // The items left unread behind the last one of this version must not make the load fail.
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded, c.version));
        EXPECT_EQ(loaded.m_strBCC, "bcc@example.org"); // item 27, in every version
        if (!c.has120)
            ExpectVersion120Defaults(loaded);
        else
            EXPECT_EQ(loaded.m_strUploadMaxSize, "200000");
        if (!c.has191)
            ExpectVersion191Defaults(loaded);
        else
            EXPECT_FALSE(loaded.m_bIncludeIPAddress);
        // No condition is needed, as all the versions in the table lie below 290.
        ExpectVersion290Defaults(loaded);
    }
}

TEST(FormRecord, StoredNamesBecomeScriptIdentifiers)
{
    // Each character that is not an ASCII letter, digit or underscore turns into one underscore,
    // without merging neighbours: the quote and the bracket in the second name give two. The
    // accented letter takes two bytes in UTF-8 but counts as one character, so it gives one
    // underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"my form-1", "my_form_1"}, {"a.b'(c&", "a_b__c_"}, {"Caf\xc3\xa9", "Caf_"}, {"ok_1", "ok_1"}};
    for (const auto& [stored, expected] : cases)
    {
        CWebForm form;
        form.m_strFormName = wxString::FromUTF8(stored);
        // Written as a project of another program version could have it.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            // The shortest record that reaches the name: the base part, no children, no hidden
            // fields, then the name itself. Nothing is written after it.
            form.CBriselObject::Serialize(ar);
            ar << 0 << 0 << form.m_strFormName;
        });
        CWebForm loaded;
        // The result is not checked, because the record ends right after the name; what counts is
        // that the name was already cleaned when reading stopped.
        testutil::LoadRecord(bytes, loaded);
        EXPECT_EQ(loaded.m_strFormName, expected) << stored;
    }
}

TEST(FormRecord, DamagedRecordsFailWithoutHangingOrGrowing)
{
    CWebForm base;
    struct SCase
    {
        const char* name;
        // Writes what follows an intact base part, beginning with the child count, so the damage
        // always lies in the form's own items.
        std::function<void(wxSerialize&)> write;
    };
    // The counts promise more than the data holds. A reader that reserved room for 0x7FFFFFFF
    // entries, or looped that often after the data had ended, would run out of memory or seem to
    // hang.
    const SCase cases[] = {
        {"huge child count", [](wxSerialize& ar) { ar << 0x7FFFFFFF << 1 << 2; }},
        {"negative child count", [](wxSerialize& ar) { ar << -5; }},
        {"huge hidden-field count", [](wxSerialize& ar) { ar << 1 << 7 << 0x7FFFFFFF << wxString("a|b"); }},
        {"child list cut short", [](wxSerialize& ar) { ar << 3 << 1; }},
        {"record ends after the lists", [](wxSerialize& ar) { ar << 0 << 0; }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            base.CBriselObject::Serialize(ar);
            c.write(ar);
        });
        CWebForm loaded;
        EXPECT_FALSE(testutil::LoadRecord(bytes, loaded));
        // Three is the largest believable count in the table, from the list that is cut short
        // after one id. The huge and the negative count must not leave more behind than that.
        EXPECT_LE(loaded.m_arrChildIDs.size(), 3u);
        // One pair is all that any of these records contains, however many its count announces.
        EXPECT_LE(loaded.m_arrHiddenFields.size(), 1u);
    }
}

// The two lists behave differently when a form that already holds data is read into: child ids are
// appended, so {8} and a stored {4} become {8, 4}, while the old hidden field is dropped for the
// stored one. Code that reuses a form must reckon with both.
TEST(FormRecord, ReadingAddsChildIdsAndReplacesHiddenFields)
{
    CWebForm form;
    form.m_arrChildIDs = {4};
    form.m_arrHiddenFields.Add("a|1");
    const std::vector<unsigned char> bytes = testutil::StoreRecord(form);
    CWebForm reused;
    reused.m_arrChildIDs = {8};
    reused.m_arrHiddenFields.Add("old|0");
    ASSERT_TRUE(testutil::LoadRecord(bytes, reused));
    EXPECT_EQ(reused.m_arrChildIDs, (std::vector<int>{8, 4}));
    ASSERT_EQ(reused.m_arrHiddenFields.size(), 1u);
    EXPECT_EQ(reused.m_arrHiddenFields[0], "a|1");
}

TEST(FormRecord, CloneSharesIdentityAndChildren)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(5, 5, 100, 80)), 1, "Form1");
    FillEveryField(*form);
    // FillEveryField has just renamed the form to "Contact"; this restores the name it was added
    // to the page with.
    form->m_strID = "Form1";
    CBriselObject* copy = form->Clone(&page.doc, &page.item);
    CWebForm* clone = wxDynamicCast(copy, CWebForm);
    ASSERT_NE(clone, nullptr);
    // The copy keeps the object id and the child ids, so it stands for the same form and does not
    // get children of its own. Putting it on the same page beside the original would need new ids
    // first.
    EXPECT_EQ(clone->m_nObjectID, form->m_nObjectID);
    EXPECT_EQ(clone->m_strID, "Form1");
    EXPECT_EQ(clone->m_arrChildIDs, form->m_arrChildIDs);
    // Equal records mean that every stored field was copied, including those not compared above.
    EXPECT_EQ(testutil::StoreRecord(*clone), testutil::StoreRecord(*form));
}

// ---- Children -------------------------------------------------------------------

TEST(FormChildren, ReorderingFollowsTheStackingRules)
{
    struct SCase
    {
        const char* op;
        int id;
        std::vector<int> expected;
    };
    // The list runs from the bottom of the stack to the top, so the last id is in front. A step
    // forward swaps 11 with 12 and gives {12, 11, 13}; a step past either end changes nothing. The
    // unknown id 99 must neither alter the order nor be appended.
    const SCase cases[] = {
        {"front", 11, {12, 13, 11}}, {"back", 13, {13, 11, 12}},    {"forward", 13, {11, 12, 13}},
        {"backward", 11, {11, 12, 13}}, {"forward", 11, {12, 11, 13}}, {"backward", 13, {11, 13, 12}},
        {"front", 99, {11, 12, 13}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.id));
        // No page is needed, since reordering works on the ids alone and does not look up the
        // objects.
        CWebForm form;
        form.m_arrChildIDs = {11, 12, 13};
        const std::string op = c.op;
        if (op == "front")
            form.OnLayoutMovetoFront(c.id);
        else if (op == "back")
            form.OnLayoutMovetoBack(c.id);
        else if (op == "forward")
            form.OnLayoutMoveForward(c.id);
        else
            form.OnLayoutMoveBack(c.id);
        EXPECT_EQ(form.m_arrChildIDs, c.expected);
    }
    // A locked container keeps the child, on top.
    CWebForm locked;
    // Moving to the front takes the id out and puts it back at the end. If the lock refused the
    // second half, as it does in AddObject, the child would drop out of the list.
    locked.m_bLocked = true;
    locked.m_arrChildIDs = {11, 12};
    locked.OnLayoutMovetoFront(11);
    EXPECT_EQ(locked.m_arrChildIDs, (std::vector<int>{12, 11}));
}

TEST(FormChildren, AddObjectRefusesWhatWouldBreakTheTree)
{
    CFormPage page;
    CWebForm* outer = page.Add(new CWebForm(wxRect(0, 0, 400, 400)), 1, "Outer");
    // The last argument is the id of the container, which makes the chain outer 1, middle 2, inner
    // 3. A layer is itself a kind of form, so it can be held through a CWebForm pointer.
    CWebForm* middle = page.Add(new CWebLayer, 2, "Middle", 1);
    CWebForm* inner = page.Add(new CWebForm(wxRect(10, 10, 50, 50)), 3, "Inner", 2);
    page.Add(new CColourBlock(wxRect(20, 20, 5, 5)), 4, "Block");

    EXPECT_FALSE(inner->AddObject(3)) << "its own id";
    EXPECT_FALSE(outer->AddObject(2)) << "already a child";
    EXPECT_FALSE(inner->AddObject(2)) << "its container";
    // Accepting this id would close the ring 1, 2, 3, 1. The check therefore has to follow the
    // containers all the way up and not stop at the direct one.
    EXPECT_FALSE(inner->AddObject(1)) << "the container of its container";
    EXPECT_TRUE(inner->AddObject(4));
    // The refused calls must have left no trace in the list.
    EXPECT_EQ(inner->m_arrChildIDs, (std::vector<int>{4}));
    middle->m_bLocked = true;
    EXPECT_FALSE(middle->AddObject(4)) << "a locked container";
    EXPECT_TRUE(outer->RemoveObject(2));
    // The id is gone after the first call, so the second one reports that there was nothing to
    // remove.
    EXPECT_FALSE(outer->RemoveObject(2));
}

TEST(FormChildren, MovingCarriesTheChildren)
{
    // Whether the children follow depends on the size. With the size unchanged it is a move and
    // they shift along; with a changed size it is a resize and they stay where they are on the
    // page.
    struct SCase
    {
        const char* name;
        wxRect to;
        int overflow;
        wxRect expectedForm;
        wxPoint expectedChild; // the locked child's new position
    };
    // The form at (100, 100, 200, 150) with border 2; its children at
    // (120, 130, 40, 20) (locked) and (250, 200, 30, 30).
    const SCase cases[] = {
        {"moved by (+10, +20)", wxRect(110, 120, 200, 150), 0, wxRect(110, 120, 200, 150), wxPoint(130, 150)},
        {"left edge dragged 30 to the left", wxRect(70, 100, 230, 150), 0, wxRect(70, 100, 230, 150),
         wxPoint(120, 130)},
        {"x of -1", wxRect(-1, 100, 200, 150), 0, wxRect(100, 100, 200, 150), wxPoint(120, 130)},
        {"shrunk past a child, visible overflow", wxRect(100, 100, 100, 100), 0, wxRect(100, 100, 182, 132),
         wxPoint(120, 130)},
        {"shrunk past a child, scrolling", wxRect(100, 100, 100, 100), 2, wxRect(100, 100, 100, 100),
         wxPoint(120, 130)},
        {"shrunk past a child, auto", wxRect(100, 100, 100, 100), 3, wxRect(100, 100, 100, 100), wxPoint(120, 130)},
    };
    // In the growing case the free child ends at 250 + 30 = 280 across and 200 + 30 = 230 down.
    // With the border of 2 that is 282 and 232, and less the form's origin of 100 the size becomes
    // 182 by 132. With overflow 2 or 3 the form keeps the size asked for. An x of -1 leaves the
    // form and its children untouched.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFormPage page;
        CWebForm* form = page.Add(new CWebForm(wxRect(100, 100, 200, 150)), 1, "Form1");
        form->m_nBorderWidth = 2;
        form->m_nOverflow = c.overflow;
        CBriselObject* locked = page.Add(new CColourBlock(wxRect(120, 130, 40, 20)), 2, "Locked", 1);
        // The lock does not hold the child back when its container moves, and it must still be set
        // afterwards.
        locked->m_bLocked = true;
        page.Add(new CColourBlock(wxRect(250, 200, 30, 30)), 3, "Free", 1);
        form->MoveTo(c.to, objecttest::FakeView());
        EXPECT_EQ(form->m_rect, c.expectedForm);
        EXPECT_EQ(locked->m_rect.GetPosition(), c.expectedChild);
        EXPECT_TRUE(locked->m_bLocked);
    }
    // In tab-order mode the form stays put.
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(100, 100, 200, 150)), 1, "Form1");
    form->m_bTabOrderMode = true;
    form->MoveTo(wxRect(0, 0, 200, 150), objecttest::FakeView());
    EXPECT_EQ(form->m_rect, wxRect(100, 100, 200, 150));
}

TEST(FormChildren, ContainersThatHoldEachOtherStillMoveAndDraw)
{
    // A damaged file: two forms, each the other's child.
    CFormPage page;
    CWebForm* a = page.Add(new CWebForm(wxRect(10, 10, 100, 100)), 1, "A");
    CWebForm* b = page.Add(new CWebForm(wxRect(20, 20, 50, 50)), 2, "B", 1);
    // Adding B under A made one half of the ring; these two lines make the other half by hand,
    // since AddObject would refuse it.
    a->m_nContainerID = 2;
    b->m_arrChildIDs.push_back(1);
    a->MoveTo(wxRect(15, 15, 100, 100), objecttest::FakeView());
    // A moves by (5, 5) exactly once. If B, moved as its child, passed the move back to A, the
    // form would end up further on or the calls would never return.
    EXPECT_EQ(a->m_rect.GetPosition(), wxPoint(15, 15));
    // The picture itself does not matter here; drawing has to come to an end although each form
    // contains the other.
    const wxImage image = testutil::RenderOnWhite(200, 200, [&](wxDC& dc) { a->Draw(&dc); });
    EXPECT_TRUE(image.IsOk());
    EXPECT_FALSE(a->GetHTMLCode(false).empty());
}

TEST(FormChildren, DeletingAFormDeletesEverythingInside)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 400, 400)), 1, "Form1");
    // The layer sits in the form and the button in the layer, so the deletion has to go down two
    // levels. An id in the list without an object is passed over.
    page.Add(new CWebLayer, 2, "Layer1", 1);
    page.Add(new CWebButton, 3, "Button1", 2);
    page.Add(new CColourBlock(wxRect(0, 0, 5, 5)), 4, "Outside");
    form->m_arrChildIDs.push_back(77); // an id that no longer resolves
    // The form is still used on the next line, so the document's step must leave the object alive;
    // the form's own Remove then works on the page.
    page.doc.Remove(&page.item, form);
    form->Remove(&page.item);
    ASSERT_EQ(page.item.m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(page.item.m_Page.m_arrObjects[0]->m_strID, "Outside");
}

TEST(FormChildren, DeletingAChildLeavesTheList)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 400, 400)), 1, "Form1");
    CBriselObject* child = page.Add(new CColourBlock(wxRect(10, 10, 5, 5)), 2, "Child", 1);
    page.doc.Remove(&page.item, child);
    child->Remove(&page.item);
    // An id left behind here would point to an object that no longer exists.
    EXPECT_TRUE(form->m_arrChildIDs.empty());
}

// A damaged project whose ids reach the top of int: read, a form (and a
// layer, a form of its own kind) still holds its children, in their order,
// and still does once a master page's merge has raised every id on its page
// and its list of children, and lowered them again.
TEST(FormChildren, ChildrenWithIdsAtTheTopOfIntStayTheContainersWhenReadAndRaised)
{
    const int raise = CBriselDoc::MasterObjectIDBase;
    for (const bool layer : {false, true})
    {
        SCOPED_TRACE(layer ? "layer" : "form");
        CFormPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        stored.Add(layer ? new CWebLayer : new CWebForm(wxRect(0, 0, 400, 400)), 1, "Form1");
        // This id cannot be raised as it stands, because adding any positive amount to INT_MAX
        // overflows. Reading the page therefore has to give the object a lower id and change the
        // form's child list in the same way.
        stored.Add(new CWebButton, INT_MAX, "Last", 1);
        stored.Add(new CWebButton, 2, "Middle", 1);
        stored.Add(new CWebButton, 3, "First", 1);
        const std::vector<unsigned char> record = objecttest::PageRecord(stored.item.m_Page);

        CFormPage read;
        // The page gets its document before it is loaded, just as the stored page did before its
        // record was taken.
        read.item.m_Page.m_pUndoDoc = &read.doc;
        wxMemoryOutputStream snapshot;
        snapshot.Write(record.data(), record.size());
        read.item.m_Page.Load(&snapshot);
        ASSERT_EQ(read.item.m_Page.m_arrObjects.size(), 4u);
        auto* form = wxDynamicCast(read.item.m_Page.m_arrObjects[0], CWebForm);
        ASSERT_NE(form, nullptr);
        // The form was added first, so it is object 0 and the three buttons follow in the order
        // they were added, which is also the order of the child list.
        std::vector<CBriselObject*> children(read.item.m_Page.m_arrObjects.begin() + 1,
                                             read.item.m_Page.m_arrObjects.end());
        // Collects the ids afresh at each call, so the same comparison works after reading, after
        // raising and after lowering.
        auto held = [&] {
            std::vector<int> ids;
            for (const CBriselObject* child : children)
                ids.push_back(child->m_nObjectID);
            return ids;
        };
        EXPECT_EQ(form->m_arrChildIDs, held()) << "the form's list no longer names its children";
        for (const int id : form->m_arrChildIDs)
            EXPECT_NE(read.Find(id), nullptr) << id;
        // The ids may change on reading, but their order of size may not: the button stored with
        // INT_MAX must still have a higher id than the one stored with 2.
        EXPECT_GT(children[0]->m_nObjectID, children[1]->m_nObjectID);

        // As the merge of a master page raises the ids of its objects.
        for (CBriselObject* object : read.item.m_Page.m_arrObjects)
        {
            // An object's own id and the ids it holds are raised separately. Both steps need the
            // same amount for every object on the page, or the form's list would name ids that
            // nobody has.
            object->m_nObjectID += raise;
            object->ShiftHeldIDs(raise);
        }
        EXPECT_EQ(form->m_arrChildIDs, held()) << "raised";
        EXPECT_GT(children[0]->m_nObjectID, children[1]->m_nObjectID);
        // A sum that had wrapped around would normally come out negative and fail this comparison.
        for (const int id : form->m_arrChildIDs)
            EXPECT_GT(id, raise);
        for (CBriselObject* object : read.item.m_Page.m_arrObjects)
        {
            object->m_nObjectID -= raise;
            object->ShiftHeldIDs(-raise);
        }
        EXPECT_EQ(form->m_arrChildIDs, held()) << "lowered again";
    }
}

TEST(FormChildren, GenerationFindsMasterPageCopies)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 400, 400)), 1, "Form1");
    CColourBlock copy(wxRect(0, 0, 5, 5));
    // The copy of an object from a master page carries the original id plus 25000, so a search for
    // 7 has to find 25007.
    copy.m_nObjectID = 25007;
    std::vector<CBriselObject*> list{form, &copy};
    // Without a generation list the look-up has just the page to go by, and the copy was never
    // added to it.
    EXPECT_EQ(form->GetObjectFromID(7), nullptr);
    form->m_pGenerationList = &list;
    EXPECT_EQ(form->GetObjectFromID(7), &copy);
    // The list and the copy are local and declared after the page, so they are destroyed before
    // the form is. Clearing the pointer keeps the form from holding a dangling one.
    form->m_pGenerationList = nullptr;
}

TEST(FormChildren, BoundsAndOverflow)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 100, 100)), 1, "Form1");
    wxRect bounds;
    // Without children there are no bounds to report, and the return value says so.
    EXPECT_FALSE(form->GetBoundingFormRect(bounds));
    form->m_arrChildIDs.push_back(42); // unresolved: still "has children"
    EXPECT_TRUE(form->GetBoundingFormRect(bounds));
    page.Add(new CColourBlock(wxRect(10, 20, 150, 30)), 2, "Wide", 1);
    form->m_nBorderWidth = 1;
    ASSERT_TRUE(form->GetBoundingFormRect(bounds));
    // The unresolved id 42 is still in the list but adds nothing. The child at (10, 20, 150, 30)
    // grows by the border of 1 on each side, which gives (9, 19, 152, 32).
    EXPECT_EQ(bounds, wxRect(9, 19, 152, 32));
    // The bounds reach 161 across and 51 down, against a form of 100 by 100, so only the width
    // overflows.
    form->NeedScrollBars();
    EXPECT_TRUE(form->m_bHorizontalOverflow);
    EXPECT_FALSE(form->m_bVerticalOverflow);
}

TEST(FormChildren, DropAreaIsInsideTheBorder)
{
    struct SCase
    {
        wxRect rect;
        bool inside;
    };
    // The form at (100, 100, 200, 100) with border 3: the area is (103, 103) to (296, 196).
    const SCase cases[] = {
        {wxRect(103, 110, 10, 10), false}, {wxRect(104, 110, 10, 10), true},  {wxRect(110, 103, 10, 10), false},
        {wxRect(287, 110, 10, 10), false}, {wxRect(286, 110, 10, 10), true},  {wxRect(110, 186, 10, 10), true},
        {wxRect(110, 187, 10, 10), false}, {wxRect(50, 50, 10, 10), false},
    };
    CWebForm form(wxRect(100, 100, 200, 100));
    form.m_nBorderWidth = 3;
    for (const SCase& c : cases)
    {
        // InDropArea may change the rectangle it is given, so each case passes a copy and the
        // table stays as it is.
        wxRect rect = c.rect;
        EXPECT_EQ(form.InDropArea(rect), c.inside) << c.rect.x << "," << c.rect.y;
    }
    // A rectangle drawn from right to left has a negative width; this one covers roughly 110 to
    // 130 and lies well inside the area.
    wxRect negative(130, 130, -20, 10);
    EXPECT_TRUE(form.InDropArea(negative));
    EXPECT_GT(negative.width, 0) << "normalised for the caller";
}

TEST(FormLinks, UrlsAssetsAndResources)
{
    CWebForm form;
    form.m_strSuccessPage = "ok.html";
    form.m_strErrorPage = "error.html";
    EXPECT_EQ(form.GetURLCount(), 2);
    EXPECT_EQ(form.GetURL(0), "ok.html");
    EXPECT_EQ(form.GetURL(1), "error.html");
    // Index 0 is the success page and any higher index falls to the error page, for reading as
    // well as for SetURL below, so an index beyond the count is not reported as an error.
    EXPECT_EQ(form.GetURL(5), "error.html");
    wxString url = "done.html";
    form.SetURL(3, url);
    EXPECT_EQ(form.m_strErrorPage, "done.html");

    EXPECT_EQ(form.GetAssetCount(), 0);
    EXPECT_EQ(form.GetAssetFileName(0), "");
    wxString file = "/tmp/back.png";
    form.SetAssetFileName(0, file);
    // The asset is counted only while a file name is set, and setting it also marks the assets as
    // changed.
    EXPECT_EQ(form.GetAssetCount(), 1);
    EXPECT_TRUE(form.m_bAssetsModified);

    wxArrayString files;
    form.IncludeResource(files);
    EXPECT_TRUE(files.empty());
    form.m_bWebStorage = true;
    CWebForm other;
    other.m_bWebStorage = true;
    form.IncludeResource(files);
    other.IncludeResource(files);
    // Both forms add to the same list, and the script must appear in it once however many forms on
    // the page need it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
}

TEST(HiddenFieldCodec, PairsKeepBarsAndBackslashes)
{
    struct SCase
    {
        const char* stored;
        bool pair;
        const char* name;
        const char* value;
    };
    // A pair has exactly one bar that is not escaped, so "x" and "a|b|c" are refused. A backslash
    // makes the next character literal: in p\\|q the first one escapes the second, which leaves
    // the bar as the separator. A lone backslash at the end escapes nothing, and that entry holds
    // no separator either.
    const SCase cases[] = {
        {"a|b", true, "a", "b"},         {"a\\|b|c", true, "a|b", "c"}, {"x", false, "", ""},
        {"a|b|c", false, "", ""},        {"|", true, "", ""},           {"p\\\\|q", true, "p\\", "q"},
        {"end\\", false, "", ""},
    };
    for (const SCase& c : cases)
    {
        wxString name, value;
        EXPECT_EQ(CHiddenFieldCodec::Split(c.stored, name, value), c.pair) << c.stored;
        // After a refusal the contents of name and value are not looked at, so callers should not
        // rely on them either.
        if (c.pair)
        {
            EXPECT_EQ(name, c.name) << c.stored;
            EXPECT_EQ(value, c.value) << c.stored;
        }
    }
    const std::pair<const char*, const char*> joined[] = {{"a|b", "c\\d|"}, {"", ""}, {"plain", "text"}};
    for (const auto& [name, value] : joined)
    {
        wxString n, v;
        // Join and Split must be exact opposites, also for empty strings and for bars and
        // backslashes at the end of a part. The stored text in between is not compared.
        ASSERT_TRUE(CHiddenFieldCodec::Split(CHiddenFieldCodec::Join(name, value), n, v));
        EXPECT_EQ(n, name);
        EXPECT_EQ(v, value);
    }
}
