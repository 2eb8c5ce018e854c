// Marquee records as projects of every file-format version hold them: the
// committed records of tests/fixtures/text are read through the archive at
// their version, each field is checked against what that version stores,
// and what was read is written and read again unchanged.
//
// After a deliberate change of the record, write the fixtures again with
//     BRISEL_WRITE_FIXTURES=1 build/tests/test_objects_text --gtest_filter='MarqueeVersions.*'
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebMarquee.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdlib>
#include <memory>

using namespace richtexttest;

namespace
{
// A marquee with every stored field away from its default.
void Fill(CWebMarquee& m)
{
    m.m_nObjectID = 7;
    m.m_rect = wxRect(15, 25, 320, 48);
    m.m_strID = "News";
    m.m_colFill = wxColour(10, 20, 30);
    m.m_nFillType = 0;
    m.m_nHorizontalAlign = 3;
    m.m_strStyle = "Ticker";
    m.m_nOpacity = 80;
    m.m_nBorderRadius = 6;
    m.m_colFill2 = wxColour(40, 50, 60);
    m.m_nPaddingLeft = 4;
    m.m_nPaddingTop = 5;
    m.m_nMarginLeft = 9;
    m.m_strBackgroundSize = "cover";
    CBufferBuilder(m.GetBuffer())
        .Paragraph({{"Breaking ", Font() + Bold()}, {"news", Font() + Link(CRichTextLink("https://example.com/"))}});
    m.m_bPublishAsImage = false;
    m.m_colReserved = wxColour(1, 2, 3);
    m.m_nOverflow = 2;
    m.m_nBorderWidth = 3;
    m.m_colBorder = wxColour(200, 100, 50);
    m.m_nImageType = CWebText::ImageJPG;
    m.m_bIncludeTextInAlt = true;
    m.m_nCompatibility = 2;
    m.m_bDefragment = true;
    m.m_ReservedText = "Old ticker";
    m.m_ReservedMarqueeColor = wxColour(11, 22, 33);
    m.m_Direction = 3;
    m.m_ScrollDelay = 120;
    m.m_ScrollAmount = 2;
    m.m_Loop = 5;
    m.m_Behaviour = 2;
    m.m_PauseOnHover = true;
}

// The record as the program of a version wrote it: the object base's part,
// the text's part with its gates, the marquee's ten items (the same in
// every version), then a trailer that tells whether reading stopped where
// the record ends.
std::vector<unsigned char> RecordAsVersion(CWebMarquee& m, int version)
{
    return testutil::StoreWith([&](wxSerialize& ar) {
        archivetest::WriteBaseAsVersion(ar, m, version);
        wxMemoryBuffer xml;
        CRichTextXmlHandler::SaveBuffer(m.GetBuffer(), xml);
        ar.Write(xml);
        ar << m.m_strBackgroundImage << m.m_bPublishAsImage << m.m_strUniqueName;
        SerializeColor(ar, m.m_colReserved);
        ar << m.m_bReserved << m.m_nOverflow << m.m_nBorderWidth;
        SerializeColor(ar, m.m_colBorder);
        if (version >= 110)
            ar << m.m_nImageType << m.m_bIncludeTextInAlt << m.m_nCompatibility;
        if (version >= 168)
            ar << m.m_bDefragment;
        ar << m.m_ReservedText;
        SerializeColor(ar, m.m_ReservedMarqueeColor);
        ar << m.m_Direction << m.m_ScrollDelay << m.m_ScrollAmount << m.m_Loop << m.m_Behaviour;
        ar << m.m_nBorderWidth;
        SerializeColor(ar, m.m_colBorder);
        ar << m.m_PauseOnHover;
        ar << wxString("end of record");
    });
}

std::vector<unsigned char> ReadFixture(const wxString& path)
{
    return testutil::FileBytes(path);
}
} // namespace

TEST(MarqueeVersions, EveryVersionGateIsReadWithItsFieldsAndWrittenBackUnchanged)
{
    CWebMarquee stored(wxRect(0, 0, 10, 10));
    Fill(stored);

    struct SCase
    {
        int version;
        bool common120; // opacity, radius, second fill colour
        bool padding;   // from 188
        bool margins;   // from 290
        bool imageFields;
        bool defragment;
        int alignment;  // the text's alignment before 290 is always left
    };
    const SCase cases[] = {
        {105, false, false, false, false, false, 1}, {109, false, false, false, false, false, 1},
        {110, false, false, false, true, false, 1},  {119, false, false, false, true, false, 1},
        {120, true, false, false, true, false, 1},   {167, true, false, false, true, false, 1},
        {168, true, false, false, true, true, 1},    {187, true, false, false, true, true, 1},
        {188, true, true, false, true, true, 1},     {289, true, true, false, true, true, 1},
        {290, true, true, true, true, true, 3},      {CBriselDoc::CurrentFileVersion, true, true, true, true, true, 3},
    };
    const bool write = std::getenv("BRISEL_WRITE_FIXTURES") != nullptr;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        const wxString path = testutil::FixturePath(wxString::Format("text/marquee-%d.rec", c.version));
        const std::vector<unsigned char> written = RecordAsVersion(stored, c.version);
        if (write)
        {
            wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
            wxFFile file(path, "wb");
            ASSERT_TRUE(file.IsOpened());
            file.Write(written.data(), written.size());
        }
        const std::vector<unsigned char> fixture = ReadFixture(path);
        ASSERT_FALSE(fixture.empty()) << path;
        EXPECT_EQ(testutil::Hex(fixture), testutil::Hex(written)) << "the fixture is the version's layout";

        CWebMarquee loaded;
        wxString trailer;
        ASSERT_TRUE(testutil::LoadWith(fixture, c.version, [&](wxSerialize& ar) {
            EXPECT_TRUE(loaded.Serialize(ar));
            ar >> trailer;
            // The document of the reading ends with it.
            loaded.m_pDoc = nullptr;
        }));
        EXPECT_EQ(trailer, "end of record") << "the record is read to its end, no further";

        // The object base's fields of the version.
        EXPECT_EQ(loaded.m_nObjectID, 7);
        EXPECT_EQ(loaded.m_rect, wxRect(15, 25, 320, 48));
        EXPECT_EQ(loaded.m_strID, "News");
        EXPECT_EQ(loaded.m_colFill, wxColour(10, 20, 30));
        EXPECT_EQ(loaded.m_strStyle, "Ticker");
        EXPECT_EQ(loaded.m_nOpacity, c.common120 ? 80 : 100);
        EXPECT_EQ(loaded.m_nBorderRadius, c.common120 ? 6 : 0);
        EXPECT_EQ(loaded.m_colFill2, c.common120 ? wxColour(40, 50, 60) : CWebMarquee().m_colFill2);
        EXPECT_EQ(loaded.m_nPaddingLeft, c.padding ? 4 : 0);
        EXPECT_EQ(loaded.m_nPaddingTop, c.padding ? 5 : 0);
        EXPECT_EQ(loaded.m_nMarginLeft, c.margins ? 9 : 0);
        EXPECT_EQ(loaded.m_strBackgroundSize, c.margins ? "cover" : "");
        // The text's.
        EXPECT_EQ(loaded.GetText(), "Breaking news");
        EXPECT_EQ(loaded.GetURLCount(), 1);
        EXPECT_EQ(loaded.GetURL(0), "https://example.com/");
        EXPECT_EQ(loaded.m_colReserved, wxColour(1, 2, 3));
        EXPECT_EQ(loaded.m_nOverflow, 2);
        EXPECT_EQ(loaded.m_nImageType, c.imageFields ? CWebText::ImageJPG : CWebText::ImagePNG);
        EXPECT_EQ(loaded.m_bIncludeTextInAlt, c.imageFields);
        EXPECT_EQ(loaded.m_nCompatibility, c.imageFields ? 2 : 0);
        EXPECT_EQ(loaded.m_bDefragment, c.defragment);
        EXPECT_EQ(loaded.m_nHorizontalAlign, c.alignment);
        // The marquee's own, the same in every version; the border is the
        // marquee's repeat of it.
        EXPECT_EQ(loaded.m_ReservedText, "Old ticker");
        EXPECT_EQ(loaded.m_ReservedMarqueeColor, wxColour(11, 22, 33));
        EXPECT_EQ(loaded.m_Direction, 3);
        EXPECT_EQ(loaded.m_ScrollDelay, 120);
        EXPECT_EQ(loaded.m_ScrollAmount, 2);
        EXPECT_EQ(loaded.m_Loop, 5);
        EXPECT_EQ(loaded.m_Behaviour, 2);
        EXPECT_TRUE(loaded.m_PauseOnHover);
        EXPECT_EQ(loaded.m_nBorderWidth, 3);
        EXPECT_EQ(loaded.m_colBorder, wxColour(200, 100, 50));
        EXPECT_TRUE(loaded.GetHTMLCode(false).Contains(
            "<marquee direction=\"down\" scrolldelay=\"120\" scrollamount=\"2\" behavior=\"alternate\" loop=\"5\""));

        // Written by this program and read again: the same marquee, the
        // same bytes, and a copy writes them too.
        const std::vector<unsigned char> current = testutil::StoreRecord(loaded);
        CWebMarquee again;
        ASSERT_TRUE(testutil::LoadRecord(current, again));
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(again)), testutil::Hex(current));
        EXPECT_EQ(again.m_nCompatibility, loaded.m_nCompatibility);
        EXPECT_EQ(again.m_nHorizontalAlign, loaded.m_nHorizontalAlign);
        EXPECT_EQ(again.m_Direction, 3);
        EXPECT_EQ(again.GetText(), "Breaking news");
        std::unique_ptr<CBriselObject> copy(again.Clone(nullptr, nullptr));
        ASSERT_NE(dynamic_cast<CWebMarquee*>(copy.get()), nullptr);
        copy->m_bAssetsModified = again.m_bAssetsModified;
        copy->m_bFilesModified = again.m_bFilesModified;
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(*copy)), testutil::Hex(current));
    }
}
