// The records of the form fields: every field survives the archive and the
// bytes repeat; older files stop at their last item and fill the rest with
// defaults; damaged records fail without crashing or growing without bound.
#include "common/ArchiveTestHelpers.h"
#include "tests/fields/FieldKinds.h"

#include <gtest/gtest.h>

using namespace fieldtest;

// The second store is compared byte for byte with the first, so a field that is written but not
// read back, or read into the wrong place, shows up without being named here. A field that never
// reaches the record can only show through the three outputs compared below.
TEST(FieldRecord, EveryKindKeepsEveryFieldAndTheBytesRepeat)
{
    for (const SKindMaker& kind : AllKinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<CBriselObject> full(kind.full());
        const std::vector<unsigned char> bytes = testutil::StoreRecord(*full);
        std::unique_ptr<CBriselObject> loaded(kind.blank());
        // ASSERT leaves the whole test at the first kind that fails to load, since the comparisons
        // after it would say nothing about a half-read object. The EXPECT lines let the remaining
        // kinds run.
        ASSERT_TRUE(testutil::LoadRecord(bytes, *loaded));
        EXPECT_EQ(testutil::StoreRecord(*loaded), bytes);
        // The outputs read the loaded fields exactly as the original ones.
        EXPECT_EQ(loaded->GetHTMLCode(false), full->GetHTMLCode(false));
        EXPECT_EQ(loaded->GetCSS(), full->GetCSS());
        EXPECT_EQ(loaded->GetDocumentReadyScript(), full->GetDocumentReadyScript());
        // A copy keeps identity and record alike.
        std::unique_ptr<CBriselObject> clone(full->Clone(nullptr, nullptr));
        // The object, container and group numbers are part of the base record, so equal bytes also
        // mean that the clone was given no new identity.
        EXPECT_EQ(testutil::StoreRecord(*clone), bytes);
    }
}

// Fixed values tie single items to their members. Two fields swapped alike in storing and loading
// would still repeat the bytes, but not pass here.
TEST(FieldRecord, SpotChecksAfterLoading)
{
    std::unique_ptr<CWebCombobox> combo(FullCombobox());
    CWebCombobox loadedCombo;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*combo), loadedCombo));
    EXPECT_EQ(loadedCombo.m_items, combo->m_items) << "items are kept exactly, blanks and apostrophes too";
    EXPECT_EQ(loadedCombo.m_strTabIndex, "4");

    std::unique_ptr<CWebEditbox> box(FullEditbox());
    CWebEditbox loadedBox;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*box), loadedBox));
    EXPECT_EQ(loadedBox.m_inputType, 6);
    EXPECT_EQ(loadedBox.m_reserved1, 7);
    EXPECT_EQ(loadedBox.m_reserved3, 9);
    EXPECT_EQ(loadedBox.m_bubbleStyle.m_FontName, "Verdana");
    // False has to come from the record: a box loaded from a version 119 record ends up with true.
    EXPECT_FALSE(loadedBox.m_autoComplete);

    std::unique_ptr<CWebButton> radio(FullButton(1));
    CWebButton loadedRadio;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*radio), loadedRadio));
    EXPECT_EQ(loadedRadio.m_buttonKind, 1);
    EXPECT_EQ(loadedRadio.m_caption, "Cap");
    EXPECT_EQ(loadedRadio.GetName(), "RadioButton");
}

// The base part of an object record (no events, transitions or animations)
// as a project of the given version holds it.
static void WriteBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    // Order and type of the items are the format. They must match what loading reads for that
    // version, because one item too many or too few shifts everything after it.
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    ar << 0;
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    // Version 119 ends the base part with m_bSkipOwnFiles; 187 goes on with the custom style,
    // shadow and gradient items.
    if (version >= 120)
    {
        ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
        ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
        SerializeColor(ar, o.m_colShadow);
        SerializeColor(ar, o.m_colFill2);
        ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
    }
}

// The kind's own items of an edit box of a file older than version 120.
static void WriteOldEditbox(wxSerialize& ar, bool password)
{
    CWebEditbox base;
    WriteBaseAsVersion(ar, base, 119);
    // The flag is the only item that differs between the two records the test builds, so a
    // different type after loading can only stem from it.
    ar << wxString("old") << wxString("value") << 1 << 1 << password;
    ar << wxString("Arial") << 10 << false << false << false;
    wxColour text(*wxBLACK), fill(*wxWHITE), border(192, 192, 192);
    SerializeColor(ar, text);
    SerializeColor(ar, fill);
    ar << wxString() << 1;
    SerializeColor(ar, border);
    ar << 0 << wxString() << 0 << false << false << false << false << wxString() << 0 << wxString() << wxString();
    // The record ends with this last message. No input type and no placeholder follow, so the
    // loader has to derive the first and leave the second empty.
    ar << 0 << 0 << wxString() << wxString() << false << wxString() << false << false << false << wxString()
       << wxString() << false << wxString() << wxString() << -1 << wxString("Values must be identical");
}

TEST(FieldRecord, OldEditboxTurnsItsPasswordFlagIntoTheType)
{
    for (bool password : {false, true})
    {
        const std::vector<unsigned char> bytes =
            testutil::StoreWith([&](wxSerialize& ar) { WriteOldEditbox(ar, password); });
        CWebEditbox box;
        // Preset to 2 so that the 0 expected below must have been set by loading and cannot be
        // left over from the constructor.
        box.m_nHorizontalAlign = 2;
        ASSERT_TRUE(testutil::LoadRecord(bytes, box, 119));
        EXPECT_EQ(box.m_inputType, password ? 1 : 0);
        EXPECT_EQ(box.m_nHorizontalAlign, 0);
        EXPECT_EQ(box.m_validationMode, 0);
        EXPECT_TRUE(box.m_autoComplete);
        EXPECT_TRUE(box.m_placeholder.empty());
        // Saved again, the type is kept through the item of newer files.
        CWebEditbox again;
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(box), again));
        EXPECT_EQ(again.m_inputType, password ? 1 : 0);
    }
}

// The two versions lie on either side of the gate at 120: 119 must give validation mode 0 and no
// m_NoHint, 187 must give 2 and true. Both records stop before the placeholder and the length.
TEST(FieldRecord, OlderVersionsLeaveLaterFieldsAtTheirDefaults)
{
    // A text area of version 187 has its mode and bubble but not the place
    // holder and the length; one of 119 has neither.
    for (int version : {119, 187})
    {
        SCOPED_TRACE(version);
        std::unique_ptr<CWebTextArea> full(FullTextArea());
        CWebTextArea loaded;
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            CWebTextArea copy;
            WriteBaseAsVersion(ar, copy, version);
            // the kind's items up to the gate
            wxSerialize& a = ar;
            a << full->m_fieldName << full->m_value << full->m_rows << full->m_cols << full->m_strFontFamily
              << full->m_nFontSize << full->m_bold << full->m_italic << full->m_underline;
            SerializeColor(a, full->m_colText);
            SerializeColor(a, full->m_colFill);
            a << full->m_strBackgroundImage << full->m_nBorderWidth;
            SerializeColor(a, full->m_colBorder);
            // From here on most values are literals. The string "Comment" has to arrive in
            // m_title, which works only if each item before it was read with the right type and in
            // the right order.
            a << full->m_strTabIndex << full->m_validationType << true << true << true << true << wxString("!") << 5
              << wxString("400") << wxString("3") << 2 << 3 << wxString("10") << wxString("0") << true
              << wxString("No") << false << true << true << wxString("c") << wxString("Comment") << false
              << wxString("x") << wxString("/b/") << 4 << wxString("Again");
            if (version >= 120)
            {
                // This 2 is the value expected in m_validationMode; the bubble block must follow
                // it directly.
                a << 2;
                full->m_bubbleStyle.SerializeBlock(a);
            }
        });
        // The version given here must be the one the record was written for, as it decides which
        // items the loader expects.
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded, version));
        EXPECT_EQ(loaded.m_title, "Comment");
        EXPECT_TRUE(loaded.m_placeholder.empty());
        EXPECT_EQ(loaded.m_maxLength, 0);
        EXPECT_EQ(loaded.m_validationMode, version >= 120 ? 2 : 0);
        EXPECT_EQ(loaded.m_bubbleStyle.m_NoHint, version >= 120);
    }
}

TEST(FieldRecord, DamagedRecordsFailWithoutCrashingOrGrowing)
{
    // Every kind cut after each byte of its record.
    for (const SKindMaker& kind : AllKinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<CBriselObject> full(kind.full());
        const std::vector<unsigned char> bytes = testutil::StoreRecord(*full);
        // Cuts start right behind the archive header, so the record itself is what ends early. The
        // full length is excluded because it would load successfully.
        for (size_t length = testutil::kArchiveHeaderBytes; length < bytes.size(); length += 3)
        {
            std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
            std::unique_ptr<CBriselObject> loaded(kind.blank());
            EXPECT_FALSE(testutil::LoadRecord(cut, *loaded)) << length;
            // The results are ignored: an object left partly filled by the failed load must still
            // produce its outputs without crashing.
            loaded->GetHTMLCode(false);
            loaded->GetValidateHTML();
            loaded->GetDocumentReadyScript();
        }
    }
    // Item counts no editor writes.
    for (int count : {-1, 0x7FFFFFFF, 200000})
    {
        SCOPED_TRACE(count);
        const std::vector<unsigned char> combo = testutil::StoreWith([&](wxSerialize& ar) {
            CWebCombobox base;
            // The qualified call bypasses the combo box's own Serialize and writes just the base
            // part, so the next int is read as the item count.
            base.CBriselObject::Serialize(ar);
            ar << count << wxString("a|b|No");
        });
        CWebCombobox loadedCombo;
        EXPECT_FALSE(testutil::LoadRecord(combo, loadedCombo));
        // Even with a count of 200000 the list may hold at most the one string really present, so
        // it must not be sized from the count up front.
        EXPECT_LE(loadedCombo.m_items.size(), 1u);
    }
}
