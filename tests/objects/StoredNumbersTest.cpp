// Every number a project file holds for an object, whatever it is, is
// brought into its range when the object is read (or the record is refused),
// so that drawing, the selection's handles, the pointer's look-ups and the
// published markup never compute with a number no inspector row accepts.
// One object of every kind, its lists filled with an example, is written as
// a page holds it; each number of its record (found through the archive's
// typed items) is set in turn to values past the ranges of the rows and to
// the ends of its type, and the page is read, drawn, hit-tested and written
// as HTML. The sanitizer build reports any overflow or conversion this
// meets.
#include "ObjectTestPage.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "objects/KindRegistry.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/math.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
// One number of a record: where its payload starts, its type letter and
// how many bytes the payload has.
struct SStoredNumber
{
    size_t at;
    char type;
    size_t bytes;
};

// The numbers of the items from begin to end.
std::vector<SStoredNumber> NumbersIn(const std::vector<unsigned char>& bytes, size_t begin, size_t end)
{
    std::vector<SStoredNumber> numbers;
    for (size_t pos = begin; pos < end;)
    {
        const size_t size = testutil::ArchiveItemSize(bytes, pos);
        if (size == 0)
            break;
        const char type = static_cast<char>(bytes[pos]);
        switch (type)
        {
        case 'i':
            if (bytes[pos + 1] == 4)
                numbers.push_back({pos + 2, 'i', 4});
            break;
        case 'I':
            if (bytes[pos + 1] == 4)
            {
                numbers.push_back({pos + 2, 'i', 4});
                numbers.push_back({pos + 6, 'i', 4});
            }
            break;
        case 'w':
            numbers.push_back({pos + 1, 'w', 2});
            break;
        case 'l':
            numbers.push_back({pos + 1, 'l', 4});
            break;
        case 'q':
            numbers.push_back({pos + 1, 'q', 8});
            break;
        case 'd':
            numbers.push_back({pos + 1, 'd', 10});
            break;
        default:
            break;
        }
        pos += size;
    }
    return numbers;
}

// The payloads a number is set to: for signed ints values just past the
// ranges the inspector's rows give (0 to 99, 100, 255, 1000, the page's
// 32767) and the ends of int; for the other types their ends and middles.
std::vector<std::vector<unsigned char>> Payloads(char type)
{
    auto big = [](uint64_t value, size_t bytes) {
        std::vector<unsigned char> out(bytes);
        for (size_t i = 0; i < bytes; ++i)
            out[i] = static_cast<unsigned char>(value >> (8 * (bytes - 1 - i)));
        return out;
    };
    std::vector<std::vector<unsigned char>> payloads;
    switch (type)
    {
    case 'i':
        for (const int value : {INT_MIN, -32769, -1001, -1, 101, 256, 1001, 32768, INT_MAX})
            payloads.push_back(big(static_cast<uint32_t>(value), 4));
        break;
    case 'w':
        for (const uint64_t value : {0x0ull, 0x8000ull, 0xFFFFull})
            payloads.push_back(big(value, 2));
        break;
    case 'l':
        for (const uint64_t value : {0x0ull, 0x80000000ull, 0xFFFFFFFFull})
            payloads.push_back(big(value, 4));
        break;
    case 'q':
        for (const uint64_t value : {0x0ull, 0x8000000000000000ull, 0xFFFFFFFFFFFFFFFFull})
            payloads.push_back(big(value, 8));
        break;
    case 'd':
        for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(), 1e300, -1e300, -1.0})
        {
            std::vector<unsigned char> out(10);
            wxConvertToIeeeExtended(value, reinterpret_cast<wxInt8*>(out.data()));
            payloads.push_back(out);
        }
        break;
    default:
        break;
    }
    return payloads;
}

// Pictures for the kinds' example lists.
std::vector<wxString> Pictures(testutil::CTempDir& dir)
{
    std::vector<wxString> pictures;
    for (int i = 0; i < 3; ++i)
    {
        const wxString path = dir.File(wxString::Format("picture%d.png", i + 1));
        wxImage picture(40 + 8 * i, 30);
        picture.SetRGB(wxRect(0, 0, 40 + 8 * i, 30), 200, 60 + 60 * i, 60);
        picture.SaveFile(path, wxBITMAP_TYPE_PNG);
        pictures.push_back(path);
    }
    return pictures;
}

// What the canvas and the generator do with an object: it is drawn and its
// selection too, looked up under the pointer and written as HTML.
void Use(CBriselObject& object)
{
    {
        wxBitmap bitmap(120, 90, 24);
        wxMemoryDC dc(bitmap);
        dc.SetClippingRegion(wxRect(0, 0, 120, 90));
        object.Draw(&dc);
        object.DrawTracker(&dc, TrackerSelected);
    }
    const wxRect rect = object.m_rect;
    const long long middleX = rect.x + rect.width / 2LL, middleY = rect.y + rect.height / 2LL;
    for (const wxPoint& point : {rect.GetTopLeft(), wxPoint(static_cast<int>(middleX), static_cast<int>(middleY)),
                                 wxPoint(5, 5)})
    {
        object.HitTest(point, objecttest::FakeView(), true);
        object.HitTest(point, objecttest::FakeView(), false);
    }
    object.GetRealRect();
    for (const bool publish : {true, false})
    {
        CPageBuffer out;
        object.WriteHTMLCode(out, publish);
    }
    object.GetCSS();
    object.GetHeaderHTML();
    object.GetDocumentReadyScript();
}
} // namespace

TEST(StoredNumbers, EveryNumberOfEveryKindOutOfRangeIsReadIntoRangeOrRefused)
{
    testutil::CTempDir pictureFolder;
    const std::vector<wxString> pictures = Pictures(pictureFolder);
    objecttest::CRecordingUi ui;
    size_t kinds = 0, numbers = 0, read = 0;
    for (const std::string& kind : objecttest::StoredKinds())
    {
        // A cell stands only inside its table, whose record holds its cells.
        if (kind == "CWebTableCell")
            continue;
        SCOPED_TRACE(kind);
        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        ASSERT_NE(object, nullptr);
        const CKindDescriptor* descriptor = CKindRegistry::FindByClassName(wxString::FromUTF8(kind));
        ASSERT_NE(descriptor, nullptr);
        object->m_rect = wxRect(10, 10, std::max(descriptor->width, 1), std::max(descriptor->height, 1));
        if (descriptor->setUp)
            descriptor->setUp(object, &stored.doc, &stored.item);
        stored.Add(object, 1);
        if (descriptor->example)
            descriptor->example(object, pictures);

        // The object's own items in the page's record.
        const std::vector<unsigned char> page = objecttest::PageRecord(stored.item.m_Page);
        const std::vector<unsigned char> own = testutil::StoreRecordFor(*object, stored.doc);
        ASSERT_GT(own.size(), testutil::kArchiveHeaderBytes);
        const auto found =
            std::search(page.begin(), page.end(), own.begin() + testutil::kArchiveHeaderBytes, own.end());
        ASSERT_NE(found, page.end()) << "the page holds the object's record as it writes it alone";
        const size_t begin = static_cast<size_t>(found - page.begin());
        const std::vector<SStoredNumber> fields =
            NumbersIn(page, begin, begin + own.size() - testutil::kArchiveHeaderBytes);
        ++kinds;
        numbers += fields.size();

        for (size_t f = 0; f < fields.size(); ++f)
        {
            const SStoredNumber& field = fields[f];
            for (const std::vector<unsigned char>& payload : Payloads(field.type))
            {
                std::vector<unsigned char> damaged = page;
                std::copy(payload.begin(), payload.end(), damaged.begin() + static_cast<std::ptrdiff_t>(field.at));
                SCOPED_TRACE(::testing::Message() << "number " << f << " (" << field.type << " at byte "
                                                  << field.at - begin << ") set to bytes "
                                                  << ::testing::PrintToString(payload));
                objecttest::CTestPage opened;
                CBriselPage& target = opened.item.m_Page;
                target.m_pUndoDoc = &opened.doc;
                wxMemoryOutputStream snapshot;
                snapshot.Write(damaged.data(), damaged.size());
                target.Load(&snapshot);
                for (CBriselObject* readObject : target.m_arrObjects)
                {
                    ++read;
                    Use(*readObject);
                }
                if (HasFatalFailure())
                    return;
            }
        }
    }
    EXPECT_GE(kinds, 75u);
    EXPECT_GE(numbers, 1000u);
    EXPECT_GT(read, numbers);
}
