// Every number a project file holds for one of the site's named styles is
// brought into the range of its row in the style editor when the project is
// read, so that the objects that apply the style, the style sheet and the
// editor never compute with a number the editor would not store. A project
// whose objects of every kind apply one style (a background picture, a
// border, a box and a text shadow, an animation and a transition) is saved;
// each int of the style's record in the file is set in turn to values past
// the editor's ranges and to the ends of int, and the project is opened:
// every object is drawn (also zoomed), hit-tested and written as HTML, the
// style sheet is written and the style is shown in the editor. Each number
// an editor row sets reads back within that row's range. The border width
// and the paddings, lengths whose number the reading keeps within the
// editor's range, are read with that number brought into it and their
// unit kept, and every number text is used within the page's offsets
// whatever number it holds. A table of lengths typed or stored in the
// border width, the paddings and the margins is each one length for the
// editor, the canvas and the style sheet. The sanitizer build reports any
// overflow or conversion this meets.
#include "ObjectTestPage.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "core/PageBuffer.h"
#include "core/StoredGeometry.h"
#include "dialogs/AddStyleDlg.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/KindRegistry.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
const wxString kStyleName = "Damaged";

std::vector<wxString> Pictures(const testutil::CTempDir& dir)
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

// A style with every part in use, each number inside its row.
CStyle FilledStyle(const wxString& picture)
{
    CStyle s;
    s.m_strName = kStyleName;
    s.m_clrText.Set(20, 30, 40);
    s.m_clrBackground.Set(230, 220, 210);
    s.m_clrBorder.Set(90, 0, 0);
    s.m_strBorderWidth = "3";
    s.m_nBorderStyle = 4;
    s.m_strBackgroundImage = picture;
    s.m_nBackgroundRepeat = 2;
    s.m_nBackgroundHAlign = 2;
    s.m_nBackgroundVAlign = 2;
    s.m_strBold = "true";
    s.m_strFontFamily = "DejaVu Sans";
    s.m_strFontSize = "14";
    s.m_strMarginLeft = s.m_strMarginTop = "2";
    s.m_strPaddingLeft = s.m_strPaddingTop = s.m_strPaddingRight = s.m_strPaddingBottom = "3";
    s.m_nBorderRadius = 8;
    s.m_nShadowBlur = 6;
    s.m_nShadowX = 4;
    s.m_nShadowY = 5;
    s.m_clrShadow.Set(10, 10, 10);
    s.m_strAnimationName = "bounce";
    s.m_nAnimationDirection = 1;
    s.m_nAnimationDuration = 800;
    s.m_nAnimationDelay = 100;
    s.m_nAnimationTiming = 2;
    s.m_nAnimationIterationCount = 3;
    s.m_nTransitionDelay = 50;
    s.m_nTransitionDuration = 300;
    s.m_nTransitionTiming = 1;
    s.m_strTransitionProperty = "all";
    s.m_nTextShadowBlur = 2;
    s.m_nTextShadowX = 1;
    s.m_nTextShadowY = 1;
    s.m_nTextShadowOpacity = 200;
    s.m_nTextAlign = 2;
    s.m_nAnimationFillMode = 1;
    s.m_nAnimationPlayState = 1;
    return s;
}

int IntAt(const std::vector<unsigned char>& bytes, size_t at)
{
    return static_cast<int>((uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
                            (uint32_t(bytes[at + 2]) << 8) | bytes[at + 3]);
}

void SetIntAt(std::vector<unsigned char>& bytes, size_t at, int value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(bits >> (8 * (3 - i)));
}

// Where the payloads of the record's int items start, from the end of the
// archive's header.
std::vector<size_t> IntPayloads(const std::vector<unsigned char>& record)
{
    std::vector<size_t> at;
    for (size_t pos = testutil::kArchiveHeaderBytes; pos < record.size();)
    {
        const size_t size = testutil::ArchiveItemSize(record, pos);
        if (size == 0)
            break;
        if (record[pos] == 'i' && record[pos + 1] == 4)
            at.push_back(pos + 2);
        pos += size;
    }
    return at;
}

// The style's ints as the record holds them, by where their payloads start.
std::map<size_t, int> IntsOf(CStyle& style, CBriselDoc& doc)
{
    const std::vector<unsigned char> record = testutil::StoreRecordFor(style, doc);
    std::map<size_t, int> ints;
    for (const size_t at : IntPayloads(record))
        ints[at] = IntAt(record, at);
    return ints;
}

// A number of the record and the range a reading keeps it in.
struct SRange
{
    std::string name;
    long long low;
    long long high;
};

// The number and int choice rows of the style editor: each row is set to
// its least and its greatest value (every entry of a choice) and the
// style stored; the int of the record that takes the row's value is the
// row's number, and the row's range is its range.
std::map<size_t, SRange> EditorRanges(const CStyle& style, CBriselDoc& doc)
{
    std::map<size_t, SRange> ranges;
    CAddStyleDlg editor(nullptr);
    editor.m_Style = style;
    editor.OnInitDialog();
    for (const wxString& name : CAddStyleDlg::RowNames())
    {
        wxPGProperty* row = editor.FindRow(name);
        if (!row)
            continue;
        std::vector<long> values;
        if (wxDynamicCast(row, wxEnumProperty) && !wxDynamicCast(row, wxEditEnumProperty) &&
            !wxDynamicCast(row, wxSystemColourProperty))
        {
            for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i)
                values.push_back(row->GetChoices().GetValue(i));
        }
        else if (wxDynamicCast(row, wxIntProperty))
            values = {row->GetAttribute(wxPG_ATTR_MIN).GetLong(), row->GetAttribute(wxPG_ATTR_MAX).GetLong()};
        if (values.size() < 2)
            continue;
        std::map<size_t, int> followed;
        bool first = true;
        for (const long value : values)
        {
            editor.m_Style = style;
            row->SetValue(wxVariant(value));
            if (!editor.ApplyRow(row))
                break;
            for (const auto& [at, number] : IntsOf(editor.m_Style, doc))
            {
                if (number != value)
                    followed.erase(at);
                else if (first)
                    followed[at] = number;
            }
            first = false;
        }
        if (followed.size() == 1)
        {
            const auto [least, most] = std::minmax_element(values.begin(), values.end());
            ranges[followed.begin()->first] = {name.ToStdString(), *least, *most};
        }
    }
    editor.Destroy();
    return ranges;
}

// Where the record holds a field of the style: the int that changes with it.
size_t WhereIs(const CStyle& style, CBriselDoc& doc, int CStyle::*field)
{
    CStyle changed = style;
    changed.*field += 1;
    CStyle same = style;
    const std::map<size_t, int> before = IntsOf(same, doc);
    for (const auto& [at, number] : IntsOf(changed, doc))
        if (before.at(at) != number)
            return at;
    return 0;
}

// What the canvas and the generator do with an object: it is drawn (at the
// page's scale and zoomed in) and its selection too, looked up under the
// pointer and written as HTML.
void Use(CBriselObject& object)
{
    for (const double zoom : {1.0, 4.0})
    {
        wxBitmap bitmap(160, 120, 24);
        wxMemoryDC dc(bitmap);
        dc.SetUserScale(zoom, zoom);
        dc.SetClippingRegion(wxRect(0, 0, 160, 120));
        object.Draw(&dc);
        object.DrawTracker(&dc, TrackerSelected);
    }
    for (const wxPoint& point : {object.m_rect.GetTopLeft(), wxPoint(5, 5)})
        object.HitTest(point, objecttest::FakeView(), false);
    for (const bool publish : {true, false})
    {
        CPageBuffer out;
        object.WriteHTMLCode(out, publish);
    }
    object.GetCSS();
}
// A project of objects of every kind on one page, each applying style;
// the number of kinds.
size_t SaveStyledProject(const wxString& path, const CStyle& style, const std::vector<wxString>& pictures)
{
    CBriselDoc doc;
    doc.m_arrStyles.Add(style);
    wxString pageName = "styled";
    CBriselPageItem* item = doc.FindPageID(doc.AddPage(pageName, -1));
    if (!item)
    {
        ADD_FAILURE() << "no page";
        return 0;
    }
    item->m_Page.m_pUndoDoc = &doc;
    size_t kinds = 0;
    for (const CKindDescriptor* descriptor : CKindRegistry::All())
    {
        const std::string kind = descriptor->className;
        if (!CKindRegistry::GetClass(*descriptor) || kind == "CWebTableCell")
            continue;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        if (!object)
        {
            ADD_FAILURE() << "no object of " << kind;
            continue;
        }
        object->m_rect = wxRect(10, 10, std::max(descriptor->width, 1), std::max(descriptor->height, 1));
        if (descriptor->setUp)
            descriptor->setUp(object, &doc, item);
        doc.Add(item, object);
        if (descriptor->example)
            descriptor->example(object, pictures);
        object->m_strStyle = kStyleName;
        ++kinds;
    }
    wxString error;
    EXPECT_TRUE(doc.SaveProject(path, error)) << error;
    return kinds;
}

// What the objects applying the style, the style sheet and the style
// editor do with the style of the opened project; the number of objects.
size_t UseStyle(CBriselDoc& doc, const CStyle& style)
{
    size_t objects = 0;
    for (CBriselPageItem* item : doc.m_arrPageItems)
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (object->m_strStyle != kStyleName)
                continue;
            Use(*object);
            ++objects;
        }
    CHtmlGenerator generator;
    generator.m_Styles.Add(style);
    EXPECT_NE(generator.GetStyleSheet().Find("." + kStyleName), wxNOT_FOUND);
    CAddStyleDlg editor(nullptr);
    editor.m_Style = style;
    editor.OnInitDialog();
    editor.Destroy();
    return objects;
}
} // namespace

TEST(StoredStyleNumbers, EveryNumberOfAStyleOutOfRangeIsReadIntoTheRangeOfItsEditorRow)
{
    testutil::CTempDir folder;
    const std::vector<wxString> pictures = Pictures(folder);
    objecttest::CRecordingUi ui;
    const ModalDialogRunner previousRunner = SetModalDialogRunner([](wxDialog&) { return int(wxID_CANCEL); });
    const wxString project = folder.File("styled.brs");

    // Objects of every kind on one page, each applying the style.
    const size_t kinds = SaveStyledProject(project, FilledStyle(pictures[0]), pictures);
    ASSERT_FALSE(HasFailure());

    // Where the style's record lies in the file, and the ranges of its ints.
    const std::vector<unsigned char> file = testutil::FileBytes(project);
    CBriselDoc opened;
    wxString error;
    ASSERT_TRUE(opened.OpenProject(project, error)) << error;
    CStyle* read = opened.FindStyle(kStyleName);
    ASSERT_NE(read, nullptr);
    const std::vector<unsigned char> record = testutil::StoreRecordFor(*read, opened);
    const auto found =
        std::search(file.begin(), file.end(), record.begin() + testutil::kArchiveHeaderBytes, record.end());
    ASSERT_NE(found, file.end()) << "the project holds the style's record as it writes it alone";
    const size_t begin = static_cast<size_t>(found - file.begin()) - testutil::kArchiveHeaderBytes;
    std::map<size_t, SRange> ranges = EditorRanges(*read, opened);
    // The numbers the editor offers fewer codes of, or no row for, are
    // kept within the codes the style sheet writes; the reserved number,
    // which nothing reads, as it is stored.
    const size_t reserved = WhereIs(*read, opened, &CStyle::m_nReserved);
    ranges[WhereIs(*read, opened, &CStyle::m_nAnimationDirection)] = {"animation direction", 0, 3};
    ranges[WhereIs(*read, opened, &CStyle::m_nTextAlign)] = {"text alignment", 0, 4};
    ranges[WhereIs(*read, opened, &CStyle::m_nTextShadowOpacity)] = {"text shadow opacity", 0, 255};
    const std::vector<size_t> ints = IntPayloads(record);
    EXPECT_EQ(ints.size(), 24u);
    for (const size_t at : ints)
        EXPECT_TRUE(at == reserved || ranges.count(at)) << "no range known for the int at byte " << at;
    EXPECT_EQ(ranges.size(), 23u);

    size_t readings = 0, objects = 0;
    for (const size_t at : ints)
    {
        for (const int damaged : {INT_MIN, -1001, -2, 100, 256, 10000, INT_MAX})
        {
            const std::string name = at == reserved ? std::string("reserved") : ranges[at].name;
            SCOPED_TRACE(name + " set to " + std::to_string(damaged));
            std::vector<unsigned char> bytes = file;
            SetIntAt(bytes, begin + at, damaged);
            ASSERT_TRUE(testutil::WriteFileBytes(project, bytes));
            CBriselDoc doc;
            ASSERT_TRUE(doc.OpenProject(project, error)) << error;
            CStyle* style = doc.FindStyle(kStyleName);
            ASSERT_NE(style, nullptr);
            ++readings;

            // What the reading kept.
            const std::vector<unsigned char> again = testutil::StoreRecordFor(*style, doc);
            ASSERT_EQ(again.size(), record.size());
            for (const size_t other : ints)
            {
                const int value = IntAt(again, other);
                if (other == reserved)
                {
                    EXPECT_EQ(value, other == at ? damaged : IntAt(record, other)) << "the reserved number";
                    continue;
                }
                const SRange& range = ranges[other];
                EXPECT_TRUE(value >= range.low && value <= range.high)
                    << "the number of \"" << range.name << "\" reads back as " << value << ", outside "
                    << range.low << " to " << range.high;
            }

            // What the objects, the style sheet and the editor do with it.
            objects += UseStyle(doc, *style);
            if (HasFatalFailure())
                return;
        }
    }
    SetModalDialogRunner(previousRunner);
    std::printf("%zu kinds, %zu readings of the style, %zu objects applying it used\n", kinds, readings, objects);
    EXPECT_GE(kinds, 85u);
    EXPECT_EQ(readings, ints.size() * 7);
    EXPECT_GE(objects, readings * kinds);
}


// The border width, the paddings and the font size are texts: each at the
// ends of int and past them is drawn, laid out and written with the
// object's numbers within the page's offsets. The border width and the
// paddings are read with their number within the editor's range, their
// unit kept; the font size as it was typed.
TEST(StoredStyleNumbers, EveryNumberTextOfAStyleAtTheEndsOfIntIsUsedWithinThePage)
{
    testutil::CTempDir folder;
    const std::vector<wxString> pictures = Pictures(folder);
    objecttest::CRecordingUi ui;
    const ModalDialogRunner previousRunner = SetModalDialogRunner([](wxDialog&) { return int(wxID_CANCEL); });
    const wxString project = folder.File("styled.brs");
    struct SText
    {
        const char* name;
        wxString CStyle::*field;
        // Its number is kept within the editor's range when it is read.
        bool ranged;
    };
    const SText texts[] = {{"border width", &CStyle::m_strBorderWidth, true},
                           {"font size", &CStyle::m_strFontSize, false},
                           {"padding left", &CStyle::m_strPaddingLeft, true},
                           {"padding top", &CStyle::m_strPaddingTop, true},
                           {"padding right", &CStyle::m_strPaddingRight, true},
                           {"padding bottom", &CStyle::m_strPaddingBottom, true}};
    // The text stored, and as a ranged text reads back.
    const std::pair<const char*, const char*> damages[] = {{"2147483647", "32767"},
                                                           {"-2147483648", "0"},
                                                           {"99999999999", "32767"},
                                                           {"-99999999999px", "0px"}};
    size_t objects = 0;
    for (const SText& text : texts)
    {
        for (const auto& [damaged, ranged] : damages)
        {
            SCOPED_TRACE(std::string(text.name) + " \"" + damaged + "\"");
            CStyle style = FilledStyle(pictures[0]);
            style.*text.field = damaged;
            SaveStyledProject(project, style, pictures);
            CBriselDoc doc;
            wxString error;
            ASSERT_TRUE(doc.OpenProject(project, error)) << error;
            const CStyle* read = doc.FindStyle(kStyleName);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->*text.field, wxString(text.ranged ? ranged : damaged));
            for (CBriselPageItem* item : doc.m_arrPageItems)
                for (CBriselObject* object : item->m_Page.m_arrObjects)
                {
                    if (object->m_strStyle != kStyleName)
                        continue;
                    for (const int number : {object->GetBorderWidth(), object->GetPaddingLeft(),
                                             object->GetPaddingTop(), object->GetPaddingRight(),
                                             object->GetPaddingBottom()})
                        EXPECT_TRUE(number >= storedgeometry::kMinOffset && number <= storedgeometry::kMaxOffset)
                            << object->GetClassInfo()->GetClassName() << ": " << number;
                }
            objects += UseStyle(doc, *read);
            if (HasFatalFailure())
                return;
        }
    }
    SetModalDialogRunner(previousRunner);
    EXPECT_GE(objects, std::size(texts) * 4 * 85);
}

namespace
{
// A length typed into the border width, the paddings and the margins of a
// style of 14 points (19 pixels), or found there in a project saved
// before: what the style sheet writes of it for the border width, the
// paddings and the margins; the pixels the canvas draws an object applying
// the style with, for the border width and the paddings (a padding in "%"
// of the width of the box the object lies in, which paddingPercent gives);
// whether the style editor's rows take it; and the text a reading of the
// project keeps, which the editor then shows.
struct SLengthCase
{
    const char* text;
    const char* borderCss; // "" when the border is not written
    const char* paddingCss;
    const char* marginCss;
    int borderPixels;
    int paddingPixels;
    double paddingPercent;
    bool borderTaken;
    bool paddingTaken;
    bool marginTaken;
    const char* read;
    const char* paddingRead;
    const char* marginRead;
};

const SLengthCase kLengthCases[] = {
    {"1e5px", "32767px", "32767px", "32767px", 32767, 32767, 0, false, false, false, "32767px", "32767px", "32767px"},
    {"1e1px", "10px", "10px", "10px", 10, 10, 0, true, true, true, "1e1px", "1e1px", "1e1px"},
    {"1.5", "1.5px", "1.5px", "1.5px", 1, 2, 0, true, true, true, "1.5", "1.5", "1.5"},
    {"1.5px", "1.5px", "1.5px", "1.5px", 1, 2, 0, true, true, true, "1.5px", "1.5px", "1.5px"},
    {"2px", "2px", "2px", "2px", 2, 2, 0, true, true, true, "2px", "2px", "2px"},
    {"2", "2px", "2px", "2px", 2, 2, 0, true, true, true, "2", "2", "2"},
    {" 3 px", "0px", "0px", "0px", 0, 0, 0, false, false, false, " 3 px", " 3 px", " 3 px"},
    {" 3px ", "3px", "3px", "3px", 3, 3, 0, true, true, true, " 3px ", " 3px ", " 3px "},
    {"7PX", "7px", "7px", "7px", 7, 7, 0, true, true, true, "7PX", "7PX", "7PX"},
    {"-1px", "0px", "0px", "-1px", 0, 0, 0, false, false, true, "0px", "0px", "-1px"},
    {"+4", "4px", "4px", "4px", 4, 4, 0, true, true, true, "+4", "+4", "+4"},
    {"1px 2px", "0px", "0px", "0px", 0, 0, 0, false, false, false, "1px 2px", "1px 2px", "1px 2px"},
    {"", "", "0px", "0px", 0, 0, 0, true, true, true, "", "", ""},
    {"08px", "8px", "8px", "8px", 8, 8, 0, true, true, true, "08px", "08px", "08px"},
    {"1E1px", "10px", "10px", "10px", 10, 10, 0, true, true, true, "1E1px", "1E1px", "1E1px"},
    {"5em", "5em", "5em", "5em", 95, 95, 0, true, true, true, "5em", "5em", "5em"},
    {"1em", "1em", "1em", "1em", 19, 19, 0, true, true, true, "1em", "1em", "1em"},
    {"2em", "2em", "2em", "2em", 38, 38, 0, true, true, true, "2em", "2em", "2em"},
    {"1.5rem", "1.5rem", "1.5rem", "1.5rem", 24, 24, 0, true, true, true, "1.5rem", "1.5rem", "1.5rem"},
    {"12pt", "12pt", "12pt", "12pt", 16, 16, 0, true, true, true, "12pt", "12pt", "12pt"},
    {"10%", "0px", "10%", "10%", 0, -1, 10, false, true, true, "10%", "10%", "10%"},
    {"abc", "0px", "0px", "0px", 0, 0, 0, false, false, false, "abc", "abc", "abc"},
    {"99999999999", "32767px", "32767px", "32767px", 32767, 32767, 0, false, false, false, "32767", "32767", "32767"},
    {"-99999px", "0px", "0px", "-32768px", 0, 0, 0, false, false, false, "0px", "0px", "-32768px"},
};

// The declarations of the style sheet's rule for the style that name the
// border, the paddings and the margins, as the case writes them.
std::vector<wxString> BoxDeclarations(const CStyle& style, const SLengthCase& c)
{
    std::vector<wxString> lines;
    if (!style.m_strBorderWidth.empty())
        lines.push_back(wxString::Format("   border: %s #5A0000 solid;", c.borderCss));
    if (!style.m_strMarginTop.empty())
        lines.push_back(
            wxString::Format("   margin: %s %s %s %s;", c.marginCss, c.marginCss, c.marginCss, c.marginCss));
    if (!style.m_strPaddingTop.empty())
        lines.push_back(
            wxString::Format("   padding: %s %s %s %s;", c.paddingCss, c.paddingCss, c.paddingCss, c.paddingCss));
    return lines;
}

std::vector<wxString> BoxDeclarationsWritten(const CStyle& style)
{
    CHtmlGenerator generator;
    generator.m_Styles.Add(style);
    std::vector<wxString> lines;
    for (const wxString& line : wxSplit(generator.GetStyleSheet(), '\n'))
    {
        const wxString declaration = wxString(line).Trim();
        if (declaration.StartsWith("   border:") || declaration.StartsWith("   margin:") ||
            declaration.StartsWith("   padding:"))
            lines.push_back(declaration);
    }
    return lines;
}

// The width a browser measures the paddings of the object's element in
// "%" against: the box of its container inside the container's border, or
// the page's.
int PercentBase(CBriselDoc& doc, CBriselPageItem& item, CBriselObject& object)
{
    if (object.m_nContainerID != -1)
        if (CBriselObject* container = doc.GetObjectFromID(&item, object.m_nContainerID))
            return container->m_rect.width - 2 * container->GetBoxBorderWidth();
    return item.m_Page.CalculatePageSize().GetWidth();
}
} // namespace

// Each length of the table in the border width, the four paddings and the
// four margins of a style that objects of every kind apply: the style
// editor's rows take it or refuse it; stored in a project and opened, the
// objects are drawn with the pixels a browser gives it and the style sheet
// writes the length as stored, before and after the reading; the reading
// keeps the text unless its number lies past the row's range.
TEST(StoredStyleNumbers, EveryLengthOfAStyleIsOneLengthForTheEditorTheCanvasAndThePage)
{
    testutil::CTempDir folder;
    const std::vector<wxString> pictures = Pictures(folder);
    objecttest::CRecordingUi ui;
    const ModalDialogRunner previousRunner = SetModalDialogRunner([](wxDialog&) { return int(wxID_CANCEL); });
    const wxString project = folder.File("lengths.brs");
    for (const SLengthCase& c : kLengthCases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        CStyle style = FilledStyle(pictures[0]);
        style.m_strBorderWidth = c.text;
        for (wxString* side : {&style.m_strPaddingLeft, &style.m_strPaddingTop, &style.m_strPaddingRight,
                               &style.m_strPaddingBottom, &style.m_strMarginLeft, &style.m_strMarginTop,
                               &style.m_strMarginRight, &style.m_strMarginBottom})
            *side = c.text;

        // The editor's rows, given the text as a user pastes it.
        {
            CAddStyleDlg editor(nullptr);
            editor.m_Style = FilledStyle(pictures[0]);
            editor.OnInitDialog();
            EXPECT_EQ(editor.PasteText(editor.FindRow("border_width"), c.text), c.borderTaken) << "border_width";
            for (const char* name : {"padding.top", "padding.left"})
                EXPECT_EQ(editor.PasteText(editor.FindRow(name), c.text), c.paddingTaken) << name;
            for (const char* name : {"margin.right", "margin.bottom"})
                EXPECT_EQ(editor.PasteText(editor.FindRow(name), c.text), c.marginTaken) << name;
            editor.Destroy();
        }

        EXPECT_EQ(BoxDeclarationsWritten(style), BoxDeclarations(style, c));
        SaveStyledProject(project, style, pictures);
        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(project, error)) << error;
        const CStyle* read = doc.FindStyle(kStyleName);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->m_strBorderWidth, wxString(c.read));
        EXPECT_EQ(read->m_strPaddingRight, wxString(c.paddingRead));
        EXPECT_EQ(read->m_strMarginLeft, wxString(c.marginRead));
        EXPECT_EQ(BoxDeclarationsWritten(*read), BoxDeclarations(*read, c));
        size_t objects = 0;
        for (CBriselPageItem* item : doc.m_arrPageItems)
            for (CBriselObject* object : item->m_Page.m_arrObjects)
            {
                if (object->m_strStyle != kStyleName)
                    continue;
                ++objects;
                const int padding =
                    c.paddingPixels >= 0
                        ? c.paddingPixels
                        : static_cast<int>(std::floor(PercentBase(doc, *item, *object) * c.paddingPercent / 100 + 0.5));
                // The border as the object base reads the style: a line and
                // a jQuery button draw a border of their own instead.
                const std::vector<int> drawn = {object->CBriselObject::GetBorderWidth(), object->GetPaddingLeft(),
                                                object->GetPaddingTop(), object->GetPaddingRight(),
                                                object->GetPaddingBottom()};
                EXPECT_EQ(drawn, (std::vector<int>{c.borderPixels, padding, padding, padding, padding}))
                    << object->GetClassInfo()->GetClassName();
            }
        EXPECT_GE(objects, 85u);
        if (HasFatalFailure())
            break;
    }
    SetModalDialogRunner(previousRunner);
}
