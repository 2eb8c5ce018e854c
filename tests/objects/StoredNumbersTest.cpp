// Every number a project file holds for an object, whatever it is, is
// brought into its range when the object is read (or the record is refused),
// so that drawing, the selection's handles, the pointer's look-ups and the
// published markup never compute with a number no inspector row accepts.
// An object of every descriptor of the kind registry, its lists filled with
// an example, is written as a page holds it, in the states that use its
// numbers differently: as made; with every flag row on and every number row
// at a middle value (a border drawn, a shadow on); and with each choice of
// its choice rows that changes which rows it shows (a player's type, a
// layer's mode, a fill). Each number of its record (found through the
// archive's typed items) is set in turn to values past the ranges of the
// rows and to the ends of its type, and the page is read, drawn,
// hit-tested and written as HTML, also at a breakpoint and as an object of
// a master page. Each number a row sets is read back within that row's
// range (or at the value the object was made with). The sanitizer build
// reports any overflow or conversion this meets.
#include "ObjectTestPage.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "core/PageBuffer.h"
#include "core/StoredGeometry.h"
#include "model/BreakPoint.h"
#include "objects/KindRegistry.h"
#include "objects/MediaQuery.h"
#include "objects/ui/BriselObjectRows.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/math.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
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
// (With ends, for the states of an object past the first: the ends of int
// and values just past a thousand, for sums and products that overflow.)
std::vector<std::vector<unsigned char>> Payloads(char type, bool ends)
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
        if (ends)
        {
            for (const int value : {INT_MIN, -1001, 1001, INT_MAX})
                payloads.push_back(big(static_cast<uint32_t>(value), 4));
            break;
        }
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

    // At a breakpoint that holds a state of the object, on its page and, as
    // the merge of a master page raises the ids of the master's objects, as
    // an object of the master page.
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = 480;
    breakpoint.AddObject(object.m_nObjectID, true, wxRect(5, 5, 60, 40));
    wxString css;
    AddObjectToMediaQuery(&object, breakpoint, css);
    if (object.m_pDoc && object.m_pPageItem)
    {
        const int raise = CBriselDoc::MasterObjectIDBase;
        object.m_pDoc->m_pMasterPageItem = object.m_pPageItem;
        object.m_nObjectID += raise;
        object.ShiftHeldIDs(raise);
        CBreakPoint raised;
        raised.m_nMaxWidth = 480;
        raised.AddObject(object.m_nObjectID, true, wxRect(5, 5, 60, 40));
        AddObjectToMediaQuery(&object, raised, css);
        object.ShiftHeldIDs(-raise);
        object.m_nObjectID -= raise;
        object.m_pDoc->m_pMasterPageItem = nullptr;
    }
}

// ---- The rows ------------------------------------------------------------------

// The inspector's rows of an object, in a window of their own.
class CRowsWindow
{
public:
    CRowsWindow()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Rows", wxDefaultPosition, wxSize(420, 900));
        m_manager = new wxPropertyGridManager(m_frame, wxID_ANY);
        m_page = m_manager->AddPage("Properties");
    }
    ~CRowsWindow()
    {
        m_page->Clear();
        m_frame->Destroy();
    }
    CRowsWindow(const CRowsWindow&) = delete;
    CRowsWindow& operator=(const CRowsWindow&) = delete;

    void Show(CBriselObject& object)
    {
        m_page->Clear();
        object.PopulatePropertyGrid(m_page);
    }
    wxPGProperty* Row(const wxString& name) const { return m_page->GetPropertyByName(name); }
    // Sets the row as the inspector does: the value, then the object applies it.
    bool Apply(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        if (!row)
            return false;
        // A list without entries offers nothing to choose.
        if (wxDynamicCast(row, wxEnumProperty) && row->GetChoices().GetCount() == 0)
            return false;
        wxVariant taken = value;
        wxPGValidationInfo info;
        if (!row->ValidateValue(taken, info))
            return false;
        row->SetValue(taken);
        object.ApplyValue(row);
        return true;
    }
    wxPropertyGridPage* Page() const { return m_page; }

private:
    wxFrame* m_frame = nullptr;
    wxPropertyGridManager* m_manager = nullptr;
    wxPropertyGridPage* m_page = nullptr;
};

enum class ERowKind
{
    Number,
    Choice,
    Flag
};

// A row that sets a number or a choice, or a flag, and what it takes.
struct SRow
{
    wxString name;
    ERowKind kind;
    std::vector<long> values; // a number row's least and greatest, every entry of a choice
    wxVariant shown;          // the value it shows
    bool visible;
};

bool TakesNumber(const wxPGProperty* row, long value)
{
    wxVariant variant(value);
    wxPGValidationInfo info;
    return row->ValidateValue(variant, info);
}

// A number row's least (or greatest) value: its attribute, or the furthest
// value towards end that it takes.
long Bound(const wxPGProperty* row, const wxString& attribute, long end)
{
    const wxVariant bound = row->GetAttribute(attribute);
    if (!bound.IsNull())
        return bound.GetLong();
    long taken = row->GetValue().IsNull() ? 0 : row->GetValue().GetLong();
    if (!TakesNumber(row, taken))
        return taken;
    if (TakesNumber(row, end))
        return end;
    long refused = end;
    while (taken + 1 != refused && taken - 1 != refused)
    {
        const long middle = taken + (refused - taken) / 2;
        (TakesNumber(row, middle) ? taken : refused) = middle;
    }
    return taken;
}

// The rows of the page that set a number, a choice (by its place in the
// list; not a colour, nor a list one types into) or a flag.
std::vector<SRow> RowsOf(wxPropertyGridPage* page)
{
    std::vector<SRow> rows;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        const wxPGProperty* row = *it;
        if (row->IsCategory())
            continue;
        if (wxDynamicCast(row, wxBoolProperty))
            rows.push_back({row->GetName(), ERowKind::Flag, {0, 1}, row->GetValue(), row->IsVisible()});
        else if (wxDynamicCast(row, wxEnumProperty) && !wxDynamicCast(row, wxEditEnumProperty) &&
                 !wxDynamicCast(row, wxSystemColourProperty) && !wxDynamicCast(row, wxCursorProperty) &&
                 row->GetChoices().GetCount() > 0)
        {
            std::vector<long> values;
            for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i)
                values.push_back(row->GetChoices().GetValue(i));
            rows.push_back({row->GetName(), ERowKind::Choice, values, row->GetValue(), row->IsVisible()});
        }
        else if (wxDynamicCast(row, wxIntProperty))
            rows.push_back({row->GetName(),
                            ERowKind::Number,
                            {Bound(row, wxPG_ATTR_MIN, INT_MIN), Bound(row, wxPG_ATTR_MAX, INT_MAX)},
                            row->GetValue(),
                            row->IsVisible()});
    }
    return rows;
}

// Which number and choice rows are shown: what of its record the object uses.
std::string ShownRows(wxPropertyGridPage* page)
{
    std::string shown;
    for (const SRow& row : RowsOf(page))
        if (row.kind != ERowKind::Flag && row.visible)
            shown += row.name.ToStdString() + ";";
    return shown;
}

// The int items of a record, by where their payload starts, and their values.
std::map<size_t, int> IntsIn(const std::vector<unsigned char>& bytes, size_t begin, size_t end)
{
    std::map<size_t, int> ints;
    for (const SStoredNumber& number : NumbersIn(bytes, begin, end))
        if (number.type == 'i')
            ints[number.at] =
                static_cast<int>((uint32_t(bytes[number.at]) << 24) | (uint32_t(bytes[number.at + 1]) << 16) |
                                 (uint32_t(bytes[number.at + 2]) << 8) | bytes[number.at + 3]);
    return ints;
}

int IntAt(const std::vector<unsigned char>& bytes, size_t at)
{
    return static_cast<int>((uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
                            (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3]);
}

// One state of an object, to be damaged number by number: its page's
// record, where the object's record lies in it, and for the numbers that a
// row sets, the range a reading keeps them in.
struct SState
{
    std::string name;
    std::vector<unsigned char> page;
    size_t begin = 0;
    size_t end = 0;
    std::map<size_t, std::pair<long long, long long>> ranges;
    std::map<size_t, wxString> rowOf;
    // The object's alignments, which keep the "not set" (-1) every object
    // has before its kind gives its own.
    std::set<size_t> alignments;
    bool ends = false;
};
} // namespace

namespace
{
void LoadInto(objecttest::CTestPage& page, const std::vector<unsigned char>& record)
{
    page.item.m_Page.m_pUndoDoc = &page.doc;
    wxMemoryOutputStream snapshot;
    snapshot.Write(record.data(), record.size());
    page.item.m_Page.Load(&snapshot);
}

CBriselObject* ObjectAt(objecttest::CTestPage& page, size_t index)
{
    const auto& objects = page.item.m_Page.m_arrObjects;
    return index < objects.size() ? objects[index] : nullptr;
}

// The rows every object shares for its place and size: the canvas moves,
// turns and sizes objects past what these rows take, so their numbers keep
// the ranges of the page (core/StoredGeometry.h).
bool IsGeometryRow(const wxString& name)
{
    return name.StartsWith(ObjectRows::Position) || name.StartsWith(ObjectRows::Size);
}

// The ranges of the numbers the state's rows set: for each number and
// choice row, the object of the state is read afresh, the row set to each
// of its ends (every entry of a choice), and the page stored; an int of the
// object's record that follows the row's value one for one (the same
// offset from it for each value) is that row's number, and its range is
// the row's, shifted by that offset.
void FindRanges(SState& state, size_t index, CRowsWindow& window)
{
    objecttest::CTestPage scratch;
    LoadInto(scratch, state.page);
    CBriselObject* object = ObjectAt(scratch, index);
    if (!object)
        return;
    window.Show(*object);
    const std::vector<SRow> rows = RowsOf(window.Page());
    window.Page()->Clear();
    // The object's place and size, which rows that size the box follow
    // (a text's padding widens it): not any row's number.
    std::set<size_t> geometry;
    {
        const std::map<size_t, int> before = IntsIn(state.page, state.begin, state.end);
        object->m_rect =
            wxRect(object->m_rect.x + 1, object->m_rect.y + 1, object->m_rect.width + 1, object->m_rect.height + 1);
        const std::vector<unsigned char> moved = objecttest::PageRecord(scratch.item.m_Page);
        if (moved.size() == state.page.size())
            for (const auto& [at, number] : IntsIn(moved, state.begin, state.end))
                if (before.count(at) && before.at(at) != number)
                    geometry.insert(at);
        object->m_nHorizontalAlign += 7;
        object->m_nVerticalAlign += 7;
        const std::vector<unsigned char> aligned = objecttest::PageRecord(scratch.item.m_Page);
        if (aligned.size() == state.page.size())
            for (const auto& [at, number] : IntsIn(aligned, state.begin, state.end))
                if (!geometry.count(at) && IntsIn(moved, state.begin, state.end).at(at) != number)
                    state.alignments.insert(at);
    }
    for (const SRow& row : rows)
    {
        if (row.kind == ERowKind::Flag || IsGeometryRow(row.name) || row.values.size() < 2)
            continue;
        std::map<size_t, std::vector<std::pair<long, int>>> stored; // position: (value set, value stored)
        size_t applied = 0;
        for (const long value : row.values)
        {
            objecttest::CTestPage set;
            LoadInto(set, state.page);
            CBriselObject* target = ObjectAt(set, index);
            if (!target)
                return;
            window.Show(*target);
            const bool taken = window.Apply(*target, row.name, wxVariant(value));
            window.Page()->Clear();
            if (!taken)
                continue;
            const std::vector<unsigned char> record = objecttest::PageRecord(set.item.m_Page);
            if (record.size() != state.page.size())
                break;
            ++applied;
            for (const auto& [at, number] : IntsIn(record, state.begin, state.end))
                stored[at].push_back({value, number});
        }
        if (applied != row.values.size())
            continue;
        for (const auto& [at, pairs] : stored)
        {
            if (geometry.count(at))
                continue;
            // A row may show its number shifted (a count from 1 or 2); a
            // number worked out from the row (a height that adds the
            // text's) lies further from it and is not the row's.
            const long long offset = static_cast<long long>(pairs.front().second) - pairs.front().first;
            if (offset < -2 || offset > 2)
                continue;
            bool follows = true;
            for (const auto& [value, number] : pairs)
                follows = follows && static_cast<long long>(number) - value == offset;
            if (!follows)
                continue;
            const auto [least, most] = std::minmax_element(row.values.begin(), row.values.end());
            auto& range = state.ranges[at];
            if (state.rowOf.count(at) == 0)
                range = {*least + offset, *most + offset};
            else
                range = {std::min(range.first, *least + offset), std::max(range.second, *most + offset)};
            state.rowOf[at] = row.name;
        }
    }
}
} // namespace

TEST(StoredNumbers, EveryNumberOfEveryKindOutOfRangeIsReadIntoRangeOrRefused)
{
    testutil::CTempDir pictureFolder;
    const std::vector<wxString> pictures = Pictures(pictureFolder);
    objecttest::CRecordingUi ui;
    // The dialogs some rows open are cancelled.
    const ModalDialogRunner previousRunner = SetModalDialogRunner([](wxDialog&) { return int(wxID_CANCEL); });
    CRowsWindow window;
    size_t kinds = 0, states = 0, numbers = 0, read = 0, ranged = 0;
    for (const CKindDescriptor* descriptor : CKindRegistry::All())
    {
        const std::string kind = descriptor->className;
        // A cell stands only inside its table, whose record holds its cells.
        if (!CKindRegistry::GetClass(*descriptor) || kind == "CWebTableCell")
            continue;
        SCOPED_TRACE(kind + " (tool " + std::to_string(descriptor->toolId) + ")");
        objecttest::CTestPage made;
        made.item.m_Page.m_pUndoDoc = &made.doc;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        ASSERT_NE(object, nullptr);
        object->m_rect = wxRect(10, 10, std::max(descriptor->width, 1), std::max(descriptor->height, 1));
        if (descriptor->setUp)
            descriptor->setUp(object, &made.doc, &made.item);
        made.Add(object, 1);
        if (descriptor->example)
            descriptor->example(object, pictures);
        const wxClassInfo* const kindClass = object->GetClassInfo();
        const auto& objects = made.item.m_Page.m_arrObjects;
        const size_t index = static_cast<size_t>(std::find(objects.begin(), objects.end(), object) - objects.begin());
        ++kinds;

        // The object's state as it is now.
        std::vector<SState> list;
        auto keep = [&](const std::string& name, bool ends)
        {
            CBriselObject* now = ObjectAt(made, index);
            SState state;
            state.name = name;
            state.ends = ends;
            state.page = objecttest::PageRecord(made.item.m_Page);
            const std::vector<unsigned char> own = testutil::StoreRecordFor(*now, made.doc);
            const auto found = std::search(state.page.begin(), state.page.end(),
                                           own.begin() + testutil::kArchiveHeaderBytes, own.end());
            if (found == state.page.end())
            {
                ADD_FAILURE() << name << ": the page holds the object's record as it writes it alone";
                return;
            }
            state.begin = static_cast<size_t>(found - state.page.begin());
            state.end = state.begin + own.size() - testutil::kArchiveHeaderBytes;
            list.push_back(state);
        };
        keep("as made", false);

        // Every flag on and every number in the middle of its row's range.
        window.Show(*object);
        for (const SRow& row : RowsOf(window.Page()))
        {
            if (IsGeometryRow(row.name) || row.kind == ERowKind::Choice)
                continue;
            if (!window.Row(row.name))
                window.Show(*object);
            const long value = row.kind == ERowKind::Flag ? 1 : row.values[0] + (row.values[1] - row.values[0]) / 2;
            window.Apply(*object, row.name, row.kind == ERowKind::Flag ? wxVariant(true) : wxVariant(value));
        }
        window.Show(*object);
        keep("every flag on, every number in the middle", true);
        const std::vector<unsigned char> on = list.back().page;

        // Each choice that shows other rows, from there.
        std::set<std::string> shown{ShownRows(window.Page())};
        const std::vector<SRow> choices = RowsOf(window.Page());
        window.Page()->Clear();
        for (const SRow& row : choices)
        {
            if (row.kind != ERowKind::Choice)
                continue;
            for (const long value : row.values)
            {
                LoadInto(made, on);
                CBriselObject* now = ObjectAt(made, index);
                ASSERT_NE(now, nullptr);
                window.Show(*now);
                if (window.Apply(*now, row.name, wxVariant(value)))
                {
                    window.Show(*now);
                    if (shown.insert(ShownRows(window.Page())).second)
                        keep(wxString::Format("%s set to %ld", row.name, value).ToStdString(), true);
                }
                window.Page()->Clear();
            }
        }
        if (HasFatalFailure())
            return;

        for (SState& state : list)
        {
            SCOPED_TRACE(state.name);
            FindRanges(state, index, window);
            ++states;
            const std::vector<unsigned char>& page = state.page;
            const std::vector<SStoredNumber> fields = NumbersIn(page, state.begin, state.end);
            numbers += fields.size();
            // A number out of its row's range is told once for each state.
            std::set<size_t> told;
            for (size_t f = 0; f < fields.size(); ++f)
            {
                const SStoredNumber& field = fields[f];
                for (const std::vector<unsigned char>& payload : Payloads(field.type, state.ends))
                {
                    std::vector<unsigned char> damaged = page;
                    std::copy(payload.begin(), payload.end(), damaged.begin() + static_cast<std::ptrdiff_t>(field.at));
                    SCOPED_TRACE(::testing::Message()
                                 << "number " << f << " (" << field.type << " at byte " << field.at - state.begin
                                 << ") set to bytes " << ::testing::PrintToString(payload));
                    objecttest::CTestPage opened;
                    LoadInto(opened, damaged);
                    for (CBriselObject* readObject : opened.item.m_Page.m_arrObjects)
                    {
                        ++read;
                        Use(*readObject);
                    }
                    if (HasFatalFailure())
                        return;
                    // What the reading kept of the numbers the rows set.
                    CBriselObject* readBack = ObjectAt(opened, index);
                    if (!readBack || readBack->GetClassInfo() != kindClass || state.ranges.empty())
                        continue;
                    const std::vector<unsigned char> again = objecttest::PageRecord(opened.item.m_Page);
                    if (again.size() != page.size())
                        continue;
                    for (const auto& [at, range] : state.ranges)
                    {
                        const int value = IntAt(again, at);
                        // The value the object holds in this state stays,
                        // even where it lies outside the row ("not set").
                        if ((value >= range.first && value <= range.second) || value == IntAt(page, at) ||
                            (list[0].page.size() == page.size() && value == IntAt(list[0].page, at)) ||
                            (value == -1 && state.alignments.count(at)))
                            continue;
                        if (told.insert(at).second)
                            ADD_FAILURE()
                                << kind << ", " << state.name << ": the number of the row \"" << state.rowOf[at]
                                << "\" reads back as " << value << ", outside the row's " << range.first << " to "
                                << range.second << " (after number " << f << " was damaged)";
                    }
                    ++ranged;
                }
            }
        }
    }
    SetModalDialogRunner(previousRunner);
    std::printf("%zu kinds in %zu states, %zu numbers, %zu objects read, %zu readings checked against the rows\n",
                kinds, states, numbers, read, ranged);
    EXPECT_GE(kinds, 85u);
    EXPECT_GE(states, 2 * kinds);
    EXPECT_GE(numbers, 2000u);
    EXPECT_GT(read, numbers);
    EXPECT_GT(ranged, numbers / 2);
}
