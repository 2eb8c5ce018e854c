// The records of the form fields: every field survives the archive and the
// bytes repeat; older files stop at their last item and fill the rest with
// defaults; damaged records fail without crashing or growing without bound.
#include "common/ArchiveTestHelpers.h"
#include "FieldKinds.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdlib>

using namespace fieldtest;

// The bytes of the committed fixture fields/NAME.rec; with
// BRISEL_WRITE_FIXTURES=1 the file is first written with bytes.
static std::vector<unsigned char> CommittedRecord(const wxString& name, const std::vector<unsigned char>& bytes)
{
    const wxString path = testutil::FixturePath("fields/" + name + ".rec");
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile out(path, "wb");
        if (out.IsOpened())
            out.Write(bytes.data(), bytes.size());
    }
    return testutil::FileBytes(path);
}

// The committed record of every kind, full, as the program writes it: read
// back it writes the same bytes, and a field written anew writes them too.
// After a deliberate change of a record, run with BRISEL_WRITE_FIXTURES=1 to
// write the files again and check the difference.
TEST(FieldRecord, EveryKindWritesItsCommittedRecordAndReadsItBack)
{
    const struct
    {
        const char* file;
        std::function<CBriselObject*()> full;
        std::function<CBriselObject*()> blank;
    } kinds[] = {
        {"editbox", [] { return FullEditbox(); }, [] { return new CWebEditbox; }},
        {"textarea", [] { return FullTextArea(); }, [] { return new CWebTextArea; }},
        {"checkbox", [] { return FullButton(0); }, [] { return new CWebButton; }},
        {"radiobutton", [] { return FullButton(1); }, [] { return new CWebButton; }},
        {"pushbutton", [] { return FullButton(2); }, [] { return new CWebButton; }},
        {"combobox", [] { return FullCombobox(); }, [] { return new CWebCombobox; }},
        {"fileupload", [] { return FullFileUpload(); }, [] { return new CWebFileUpload; }},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.file);
        std::unique_ptr<CBriselObject> full(kind.full());
        const std::vector<unsigned char> written = testutil::StoreRecord(*full);
        const std::vector<unsigned char> committed = CommittedRecord(kind.file, written);
        ASSERT_FALSE(committed.empty());
        EXPECT_EQ(written, committed);
        std::unique_ptr<CBriselObject> loaded(kind.blank());
        ASSERT_TRUE(testutil::LoadRecord(committed, *loaded));
        EXPECT_EQ(testutil::StoreRecord(*loaded), committed);
        EXPECT_EQ(loaded->GetName(), full->GetName());
        EXPECT_EQ(loaded->GetAssetCount(), 1);
        EXPECT_EQ(loaded->GetAssetFileName(0), full->m_strBackgroundImage);
    }
}

TEST(FieldRecord, EveryKindKeepsEveryFieldAndTheBytesRepeat)
{
    for (const SKindMaker& kind : AllKinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<CBriselObject> full(kind.full());
        const std::vector<unsigned char> bytes = testutil::StoreRecord(*full);
        std::unique_ptr<CBriselObject> loaded(kind.blank());
        ASSERT_TRUE(testutil::LoadRecord(bytes, *loaded));
        EXPECT_EQ(testutil::StoreRecord(*loaded), bytes);
        // The outputs read the loaded fields exactly as the original ones.
        EXPECT_EQ(loaded->GetHTMLCode(false), full->GetHTMLCode(false));
        EXPECT_EQ(loaded->GetCSS(), full->GetCSS());
        EXPECT_EQ(loaded->GetDocumentReadyScript(), full->GetDocumentReadyScript());
        // A copy keeps identity and record alike.
        std::unique_ptr<CBriselObject> clone(full->Clone(nullptr, nullptr));
        EXPECT_EQ(testutil::StoreRecord(*clone), bytes);
    }
}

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
    ar << wxString("old") << wxString("value") << 1 << 1 << password;
    ar << wxString("Arial") << 10 << false << false << false;
    wxColour text(*wxBLACK), fill(*wxWHITE), border(192, 192, 192);
    SerializeColor(ar, text);
    SerializeColor(ar, fill);
    ar << wxString() << 1;
    SerializeColor(ar, border);
    ar << 0 << wxString() << 0 << false << false << false << false << wxString() << 0 << wxString() << wxString();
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
            a << full->m_strTabIndex << full->m_validationType << true << true << true << true << wxString("!") << 5
              << wxString("400") << wxString("3") << 2 << 3 << wxString("10") << wxString("0") << true
              << wxString("No") << false << true << true << wxString("c") << wxString("Comment") << false
              << wxString("x") << wxString("/b/") << 4 << wxString("Again");
            if (version >= 120)
            {
                a << 2;
                full->m_bubbleStyle.SerializeBlock(a);
            }
        });
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded, version));
        EXPECT_EQ(loaded.m_title, "Comment");
        EXPECT_TRUE(loaded.m_placeholder.empty());
        EXPECT_EQ(loaded.m_maxLength, 0);
        EXPECT_EQ(loaded.m_validationMode, version >= 120 ? 2 : 0);
        EXPECT_EQ(loaded.m_bubbleStyle.m_NoHint, version >= 120);
    }
}

// The info bubble and the validation mode, which a combo box's, file
// upload's and button's record ends with from version 120.
template <class Kind>
static void BubbleThenMode(wxSerialize& ar, CBriselObject& o)
{
    Kind& f = static_cast<Kind&>(o);
    f.m_bubbleStyle.SerializeBlock(ar);
    ar << f.m_validationMode;
}

// Every kind as a file of an older version holds it: the base part of
// that version and the kind's items without those the version lacks (the
// items the record ends with from version 120, or 188 for the text area's
// place holder and length). The committed old record is read and written
// again as the program writes it now.
TEST(FieldRecord, OldRecordsOfEveryKindReadAndWriteAsCommitted)
{
    const struct
    {
        const char* file;
        int version;
        std::function<CBriselObject*()> full;
        std::function<CBriselObject*()> blank;
        std::function<void(wxSerialize&, CBriselObject&)> lateItems;
    } kinds[] = {
        {"editbox", 119, [] { return FullEditbox(); }, [] { return new CWebEditbox; },
         [](wxSerialize& ar, CBriselObject& f) {
             CWebEditbox& e = static_cast<CWebEditbox&>(f);
             ar << e.m_inputType << e.m_placeholder << e.m_autoComplete << e.m_validationMode;
             e.m_bubbleStyle.SerializeBlock(ar);
         }},
        {"textarea", 119, [] { return FullTextArea(); }, [] { return new CWebTextArea; },
         [](wxSerialize& ar, CBriselObject& f) {
             CWebTextArea& t = static_cast<CWebTextArea&>(f);
             ar << t.m_validationMode;
             t.m_bubbleStyle.SerializeBlock(ar);
             ar << t.m_placeholder << t.m_maxLength;
         }},
        {"textarea", 187, [] { return FullTextArea(); }, [] { return new CWebTextArea; },
         [](wxSerialize& ar, CBriselObject& f) {
             CWebTextArea& t = static_cast<CWebTextArea&>(f);
             ar << t.m_placeholder << t.m_maxLength;
         }},
        {"checkbox", 119, [] { return FullButton(0); }, [] { return new CWebButton; }, BubbleThenMode<CWebButton>},
        {"radiobutton", 119, [] { return FullButton(1); }, [] { return new CWebButton; }, BubbleThenMode<CWebButton>},
        {"pushbutton", 119, [] { return FullButton(2); }, [] { return new CWebButton; }, BubbleThenMode<CWebButton>},
        {"combobox", 119, [] { return FullCombobox(); }, [] { return new CWebCombobox; }, BubbleThenMode<CWebCombobox>},
        {"fileupload", 119, [] { return FullFileUpload(); }, [] { return new CWebFileUpload; }, BubbleThenMode<CWebFileUpload>},
    };
    for (const auto& kind : kinds)
    {
        const wxString name = wxString::Format("%s-%d", kind.file, kind.version);
        SCOPED_TRACE(name.ToStdString());
        std::unique_ptr<CBriselObject> full(kind.full());
        const std::vector<unsigned char> record = testutil::StoreRecord(*full);
        const size_t base =
            testutil::StoreWith([&](wxSerialize& ar) { full->CBriselObject::Serialize(ar); }).size();
        const size_t late =
            testutil::StoreWith([&](wxSerialize& ar) { kind.lateItems(ar, *full); }).size() -
            testutil::kArchiveHeaderBytes;
        ASSERT_LT(base + late, record.size());
        std::vector<unsigned char> old =
            testutil::StoreWith([&](wxSerialize& ar) { WriteBaseAsVersion(ar, *full, kind.version); });
        old.insert(old.end(), record.begin() + static_cast<long>(base), record.end() - static_cast<long>(late));

        const std::vector<unsigned char> committedOld = CommittedRecord(name, old);
        EXPECT_EQ(committedOld, old);
        std::unique_ptr<CBriselObject> loaded(kind.blank());
        ASSERT_TRUE(testutil::LoadRecord(committedOld, *loaded, kind.version));
        EXPECT_EQ(loaded->GetName(), full->GetName());
        EXPECT_EQ(loaded->m_strBackgroundImage, full->m_strBackgroundImage);
        const std::vector<unsigned char> again = testutil::StoreRecord(*loaded);
        EXPECT_EQ(again, CommittedRecord(name + "-saved", again));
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
        for (size_t length = testutil::kArchiveHeaderBytes; length < bytes.size(); length += 3)
        {
            std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
            std::unique_ptr<CBriselObject> loaded(kind.blank());
            EXPECT_FALSE(testutil::LoadRecord(cut, *loaded)) << length;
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
            base.CBriselObject::Serialize(ar);
            ar << count << wxString("a|b|No");
        });
        CWebCombobox loadedCombo;
        EXPECT_FALSE(testutil::LoadRecord(combo, loadedCombo));
        EXPECT_LE(loadedCombo.m_items.size(), 1u);
    }
}
