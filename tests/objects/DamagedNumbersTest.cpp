// Numbers from damaged project files: positions, sizes, angles, paddings,
// margins, borders and shadows are brought into their ranges when a record is
// read, so that the layout, the drawing and the generator never compute with
// numbers that overflow. The committed text-and-images project is changed in
// one field at a time to the smallest and the largest int, saved, opened and
// published; values at the ends of the ranges read back unchanged.
//
// The projects with every field at the smallest and at the largest int seed
// the publish fuzz target, which replays them under the sanitizers. After a
// deliberate change of the file format, write them again:
//     BRISEL_WRITE_FIXTURES=1 build/tests/test_objects --gtest_filter='DamagedNumbers.*'
#include "TestPaths.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "core/StoredGeometry.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "tests/html/SiteOperationsHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace storedgeometry;

namespace
{
// The tests open and save this name in a temporary folder, so the committed project is not
// overwritten.
const wxString kProjectName = "site.brs";

CBriselPageItem* Page(CBriselDoc& doc, const wxString& name)
{
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        if (item->m_strName == name)
            return item;
    }
    return nullptr;
}

// Compares the string id, not the numeric m_nObjectID that breakpoint states use. The first match
// wins, and a missing page or a missing object both give null.
CBriselObject* Object(CBriselDoc& doc, const wxString& page, const wxString& id)
{
    CBriselPageItem* item = Page(doc, page);
    if (!item)
        return nullptr;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (object->m_strID == id)
            return object;
    }
    return nullptr;
}

// The cast gives null for an object of another class as well as for a missing one, so a changed
// fixture is reported by WriteProject as a missing field.
CWebText* Text(CBriselDoc& doc)
{
    return dynamic_cast<CWebText*>(Object(doc, "index", "Lists"));
}

CWebImage* Image(CBriselDoc& doc)
{
    return dynamic_cast<CWebImage*>(Object(doc, "gallery", "Turned"));
}

// The gallery's 480 px layout, made on first use, with its own rectangle for
// the turned picture.
CBreakPointState* BreakpointState(CBriselDoc& doc)
{
    CBriselPageItem* gallery = Page(doc, "gallery");
    CWebImage* image = Image(doc);
    if (!gallery || !image)
        return nullptr;
    CArrayBreakPoint& breakpoints = gallery->m_Page.m_arrBreakPoints;
    // Only a page without breakpoints gets a new one. When the saved project is opened again the
    // stored breakpoint is found, and the caller reads the numbers from the file instead of 10,
    // 10, 120, 80.
    if (breakpoints.GetCount() == 0)
    {
        CBreakPoint breakpoint;
        breakpoint.m_nMaxWidth = 480;
        // The state refers to the picture by its numeric id, which is why the picture must be
        // found first.
        breakpoint.m_arrStates.Add(CBreakPointState(image->m_nObjectID, true, wxRect(10, 10, 120, 80)));
        breakpoints.Add(breakpoint);
    }
    if (breakpoints[0].m_arrStates.GetCount() == 0)
        return nullptr;
    return &breakpoints[0].m_arrStates[0];
}

// Works like BreakpointState: a guide is added at 100 if the home page has none, and later calls
// on that document, or on one loaded from its file, return the first guide there.
CGuideLine* Guide(CBriselDoc& doc)
{
    CBriselPageItem* home = Page(doc, "index");
    if (!home)
        return nullptr;
    if (home->m_Page.m_arrGuides.GetCount() == 0)
    {
        CGuideLine guide;
        guide.m_nPosition = 100;
        home->m_Page.m_arrGuides.Add(guide);
    }
    return &home->m_Page.m_arrGuides[0];
}

// The margins and the box shadow are read into the ranges of their rows,
// and so are the text's padding, border width and radius.
constexpr int kMaxMarginRow = 99;
// Used in two ways: the blur runs from 0 to 99, while the offsets run from -99 to 99. The
// picture's shadow has other limits, written out in the table.
constexpr int kMaxShadowRow = 99;
constexpr int kMaxTextPaddingRow = 99;
constexpr int kMaxBorderRow = 99;

// One stored number: where it lives and the range it is read into.
struct SField
{
    const char* name;
    // A function instead of a pointer, because the number is needed in two documents: the one that
    // writes the damaged value and the one opened afterwards. It gives null when the owner is not
    // found.
    std::function<int*(CBriselDoc&)> field;
    // Both ends belong to the range. The smallest int must be read as low and the largest as high.
    int low;
    int high;
};

// Joins a finder such as Text or Image with a function that picks one number from what it finds. T
// is deduced from both arguments, and a bare lambda does not allow that, so the table wraps its
// lambdas in Txt, Img or State.
template <class T>
std::function<int*(CBriselDoc&)> Of(T* (*find)(CBriselDoc&), std::function<int*(T&)> member)
{
    // The captures are copies because the returned function is kept in the table long after this
    // call has ended.
    return [find, member](CBriselDoc& doc) -> int* {
        T* owner = find(doc);
        return owner ? member(*owner) : nullptr;
    };
}

// The table is static, so its entries keep their addresses. The tests rely on this when they hand
// pointers to single entries to WriteProject.
const std::vector<SField>& Fields()
{
    using Txt = std::function<int*(CWebText&)>;
    using Img = std::function<int*(CWebImage&)>;
    using State = std::function<int*(CBreakPointState&)>;
    // An entry added here is covered by all three tests. Sizes start at 0, so a width of INT_MIN
    // is expected back as 0, while coordinates and angles have a negative low end. The picture's
    // shadow offsets are uneven, from -99 to 100.
    static const std::vector<SField> fields = {
        {"x", Of(Text, Txt([](CWebText& o) { return &o.m_rect.x; })), kMinCoordinate, kMaxCoordinate},
        {"y", Of(Text, Txt([](CWebText& o) { return &o.m_rect.y; })), kMinCoordinate, kMaxCoordinate},
        {"width", Of(Text, Txt([](CWebText& o) { return &o.m_rect.width; })), 0, kMaxSize},
        {"height", Of(Text, Txt([](CWebText& o) { return &o.m_rect.height; })), 0, kMaxSize},
        {"padding left", Of(Text, Txt([](CWebText& o) { return &o.m_nPaddingLeft; })), 0, kMaxTextPaddingRow},
        {"padding top", Of(Text, Txt([](CWebText& o) { return &o.m_nPaddingTop; })), 0, kMaxTextPaddingRow},
        {"padding right", Of(Text, Txt([](CWebText& o) { return &o.m_nPaddingRight; })), 0, kMaxTextPaddingRow},
        {"padding bottom", Of(Text, Txt([](CWebText& o) { return &o.m_nPaddingBottom; })), 0, kMaxTextPaddingRow},
        {"margin left", Of(Text, Txt([](CWebText& o) { return &o.m_nMarginLeft; })), 0, kMaxMarginRow},
        {"margin top", Of(Text, Txt([](CWebText& o) { return &o.m_nMarginTop; })), 0, kMaxMarginRow},
        {"margin right", Of(Text, Txt([](CWebText& o) { return &o.m_nMarginRight; })), 0, kMaxMarginRow},
        {"margin bottom", Of(Text, Txt([](CWebText& o) { return &o.m_nMarginBottom; })), 0, kMaxMarginRow},
        {"border radius", Of(Text, Txt([](CWebText& o) { return &o.m_nBorderRadius; })), 0, kMaxBorderRow},
        {"text border width", Of(Text, Txt([](CWebText& o) { return &o.m_nBorderWidth; })), 0, kMaxBorderRow},
        {"box shadow blur", Of(Text, Txt([](CWebText& o) { return &o.m_nShadowBlur; })), 0, kMaxShadowRow},
        {"box shadow x", Of(Text, Txt([](CWebText& o) { return &o.m_nShadowOffsetX; })), -kMaxShadowRow, kMaxShadowRow},
        {"box shadow y", Of(Text, Txt([](CWebText& o) { return &o.m_nShadowOffsetY; })), -kMaxShadowRow, kMaxShadowRow},
        {"image x", Of(Image, Img([](CWebImage& o) { return &o.m_rect.x; })), kMinCoordinate, kMaxCoordinate},
        {"image y", Of(Image, Img([](CWebImage& o) { return &o.m_rect.y; })), kMinCoordinate, kMaxCoordinate},
        {"angle", Of(Image, Img([](CWebImage& o) { return &o.m_nAngle; })), -kMaxAngle, kMaxAngle},
        {"image border width", Of(Image, Img([](CWebImage& o) { return &o.m_nBorderWidth; })), 0, 99},
        {"image shadow blur", Of(Image, Img([](CWebImage& o) { return &o.m_nImageShadowBlur; })), 0, 100},
        {"image shadow x", Of(Image, Img([](CWebImage& o) { return &o.m_nImageShadowOffsetX; })), -99, 100},
        {"image shadow y", Of(Image, Img([](CWebImage& o) { return &o.m_nImageShadowOffsetY; })), -99, 100},
        {"watermark x", Of(Image, Img([](CWebImage& o) { return &o.m_nWaterMarkHorzOffset; })), 0, 100},
        {"watermark y", Of(Image, Img([](CWebImage& o) { return &o.m_nWaterMarkVertOffset; })), 0, 100},
        {"watermark font size", Of(Image, Img([](CWebImage& o) { return &o.m_nWaterMarkFontSize; })), 0, kMaxSize},
        {"breakpoint x", Of(BreakpointState, State([](CBreakPointState& s) { return &s.m_rect.x; })), kMinCoordinate,
         kMaxCoordinate},
        {"breakpoint y", Of(BreakpointState, State([](CBreakPointState& s) { return &s.m_rect.y; })), kMinCoordinate,
         kMaxCoordinate},
        {"breakpoint width", Of(BreakpointState, State([](CBreakPointState& s) { return &s.m_rect.width; })), 0,
         kMaxSize},
        {"breakpoint height", Of(BreakpointState, State([](CBreakPointState& s) { return &s.m_rect.height; })), 0,
         kMaxSize},
        {"guide", Of(Guide, std::function<int*(CGuideLine&)>([](CGuideLine& g) { return &g.m_nPosition; })),
         kMinCoordinate, kMaxCoordinate},
    };
    return fields;
}

// The committed project and its pictures, copied into folder.
bool CopyFixture(const wxString& folder)
{
    for (const char* name : {"site.brs", "photo.jpg", "logo.png"})
    {
        if (!wxCopyFile(testutil::FixturePath("text-and-images") + "/" + name, folder + "/" + name))
            return false;
    }
    return true;
}

// Opens the project in folder, sets every field in fields to value and saves.
::testing::AssertionResult WriteProject(const wxString& folder, const std::vector<const SField*>& fields, int value)
{
    // The numbers are set after this document has been read, so the limits applied on reading do
    // not touch them here. They meet those limits when the caller opens the saved file in a
    // document of its own.
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(folder + "/" + kProjectName, error))
        return ::testing::AssertionFailure() << "cannot open: " << error.utf8_string();
    for (const SField* field : fields)
    {
        // A null means the finder did not find its object. The function then returns before
        // saving, so the file stays as it was, and the message names the field.
        int* number = field->field(doc);
        if (!number)
            return ::testing::AssertionFailure() << "no field " << field->name;
        *number = value;
    }
    if (!doc.SaveProject(folder + "/" + kProjectName, error))
        return ::testing::AssertionFailure() << "cannot save: " << error.utf8_string();
    return ::testing::AssertionSuccess();
}

// The published pages of the project, as text.
::testing::AssertionResult Publish(CBriselDoc& doc, wxString& pages)
{
    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    // The callback copies the folder it is handed, and the pages are read from that copy once
    // PublishSite has returned. If nothing was copied, the loop below fails with the name of the
    // missing page.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    if (!doc.PublishSite(choice, handOff, error))
        return ::testing::AssertionFailure() << "publishing failed: " << error.utf8_string();
    pages.clear();
    // Both pages are needed: the text and the guide belong to index, the turned picture and its
    // breakpoint to gallery.
    for (const char* name : {"index.html", "gallery.html"})
    {
        wxFFile file(wxFileName(published.Path(), name).GetFullPath(), "rb");
        wxString text;
        if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
            return ::testing::AssertionFailure() << "no page " << name;
        pages += text;
    }
    return ::testing::AssertionSuccess();
}

// No number of the int range's ends (or near them) reached the pages.
::testing::AssertionResult NoHugeNumbers(const wxString& pages)
{
    // Leading digits are enough, since a number slightly off the end must be caught too: 2147483
    // begins 2147483647 and the digits of -2147483648, and it would also find 2147483000.
    for (const char* huge : {"2147483", "1073741", "4294967"})
    {
        const int at = pages.Find(huge);
        // The message quotes 160 characters, starting 80 before the match. A match at 200 is shown
        // from 120; one within the first 80 characters is shown from the start of the text.
        if (at != wxNOT_FOUND)
            return ::testing::AssertionFailure()
                   << "\"" << huge << "\" in: " << pages.Mid(at > 80 ? at - 80 : 0, 160).utf8_string();
    }
    return ::testing::AssertionSuccess();
}

// Writes the project of folder as a seed of the publish fuzz target.
void WriteSeed(const wxString& folder, const wxString& seedName)
{
    // Only the presence of the variable counts, not its value. Without it an ordinary test run
    // leaves the fixtures folder untouched.
    if (!std::getenv("BRISEL_WRITE_FIXTURES"))
        return;
    const wxString seeds = wxString(BRISEL_FIXTURES_DIR) + "/fuzz/publish";
    wxFileName::Mkdir(seeds, 0755, wxPATH_MKDIR_FULL);
    // A fatal assertion needs a function returning void and leaves only that function, so after a
    // failed copy the calling test is marked as failed but continues.
    ASSERT_TRUE(wxCopyFile(folder + "/" + kProjectName, seeds + "/" + seedName));
}
} // namespace

TEST(DamagedNumbers, EachFieldAtTheEndsOfTheIntRangeOpensClampedAndPublishes)
{
    testutil::CTempDir configFolder;
    // The guard is declared after its folder and therefore destroyed before it. Both tests that
    // publish set one up; the last test only opens and saves.
    siteops::CConfigGuard config(configFolder.Path());
    for (const SField& field : Fields())
    {
        for (const int damaged : {INT_MIN, INT_MAX})
        {
            SCOPED_TRACE(wxString::Format("%s = %d", field.name, damaged).utf8_string());
            testutil::CTempDir dir;
            ASSERT_TRUE(CopyFixture(dir.Path()));
            // The list holds a single field, so a wrong result can be traced to that field and to
            // the value named in the trace.
            ASSERT_TRUE(WriteProject(dir.Path(), {&field}, damaged));

            CBriselDoc doc;
            wxString error;
            ASSERT_TRUE(doc.OpenProject(dir.File(kProjectName), error)) << error;
            // The field is looked up again in the newly opened document; the pointer used for
            // writing belonged to a document that no longer exists.
            int* read = field.field(doc);
            ASSERT_NE(read, nullptr);
            // For the angle, INT_MIN must come back as -kMaxAngle and INT_MAX as kMaxAngle.
            EXPECT_EQ(*read, damaged == INT_MIN ? field.low : field.high);

            wxString pages;
            // Publishes the document just read, so the pages are computed from the limited
            // numbers.
            ASSERT_TRUE(Publish(doc, pages));
            EXPECT_TRUE(NoHugeNumbers(pages));
        }
    }
}

// Damaging everything together reaches combinations that single fields do not, such as the largest
// x with the largest width, whose sum must still not bring a huge number into the pages.
TEST(DamagedNumbers, EveryFieldDamagedAtOnceOpensAndPublishes)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    std::vector<const SField*> all;
    for (const SField& field : Fields())
        all.push_back(&field);
    for (const int damaged : {INT_MIN, INT_MAX})
    {
        SCOPED_TRACE(damaged);
        testutil::CTempDir dir;
        ASSERT_TRUE(CopyFixture(dir.Path()));
        ASSERT_TRUE(WriteProject(dir.Path(), all, damaged));
        // The seed is copied from the file as WriteProject left it, before the project is opened
        // again.
        WriteSeed(dir.Path(), damaged == INT_MIN ? "every-number-smallest-int.brs" : "every-number-largest-int.brs");

        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(dir.File(kProjectName), error)) << error;
        for (const SField& field : Fields())
            EXPECT_EQ(*field.field(doc), damaged == INT_MIN ? field.low : field.high) << field.name;
        wxString pages;
        ASSERT_TRUE(Publish(doc, pages));
        EXPECT_TRUE(NoHugeNumbers(pages));
    }
}

// Checks that the limits themselves are accepted, so a limit that is off by one in the reading
// code shows up here.
TEST(DamagedNumbers, ValuesAtTheEndsOfTheRangesReadAndSaveUnchanged)
{
    for (const SField& field : Fields())
    {
        for (const int value : {field.low, field.high})
        {
            SCOPED_TRACE(wxString::Format("%s = %d", field.name, value).utf8_string());
            testutil::CTempDir dir;
            ASSERT_TRUE(CopyFixture(dir.Path()));
            ASSERT_TRUE(WriteProject(dir.Path(), {&field}, value));
            // These bytes come from a save that already contains the value. The committed file
            // would not do for the comparison, since the field has been changed and a breakpoint
            // or guide may have been added.
            const std::vector<unsigned char> saved = testutil::FileBytes(dir.File(kProjectName));

            CBriselDoc doc;
            wxString error;
            ASSERT_TRUE(doc.OpenProject(dir.File(kProjectName), error)) << error;
            EXPECT_EQ(*field.field(doc), value);
            ASSERT_TRUE(doc.SaveProject(dir.File(kProjectName), error)) << error;
            // Comparing whole files catches more than the one field: any other data that changes
            // between reading and saving makes the bytes differ.
            EXPECT_EQ(testutil::FileBytes(dir.File(kProjectName)), saved);
        }
    }
}
