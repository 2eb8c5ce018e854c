// The date picker: the em, point and option helpers it shares with the
// other jQuery UI previews, its record and copy, the theme it reads, the
// calendar it draws for a fixed day (also without a document, as a theme's
// preview picture is drawn) and the page text it publishes in each mode.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/PageBuffer.h"
#include "core/Resources.h"
#include "core/wxSerialize.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Creates the missing parent folders first, so a test can name a file in a folder that does not
// exist yet. The file is opened in binary mode to keep line ends as given. It is closed when the
// function returns, so a reader called afterwards finds the whole text. False means that the file
// could not be opened or written.
bool WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Whether a pixel shows a colour; the device context may blend the edges
// of a rectangle a little.
::testing::AssertionResult Shows(const wxImage& image, int x, int y, const wxColour& colour)
{
    // The allowance is 40 per channel, and each channel has to be within it. Against black, (40,
    // 0, 0) passes and (41, 0, 0) fails. Two colours that a check has to tell apart must therefore
    // differ by more than that in at least one channel.
    const wxColour seen = Pixel(image, x, y);
    if (std::abs(seen.Red() - colour.Red()) <= 40 && std::abs(seen.Green() - colour.Green()) <= 40 &&
        std::abs(seen.Blue() - colour.Blue()) <= 40)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << testutil::PixelHex(image, x, y)
                                         << ", not " << RGB2String(colour);
}

// Returns the status from pclose, which is 0 when the command ended with exit code 0, or -1 when
// no pipe could be opened. The command goes through the shell, so the caller has to quote paths.
// Error output is merged into the same text for use in failure messages.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    // Reads to the end of the stream before pclose, so a command with much output is not stopped
    // by a full or closed pipe. Only the bytes counted are appended, as the buffer is not
    // null-terminated.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

// The calendar shows a fixed day, titled in English.
struct CFixedDay
{
    // The clock is set on the class, not on one picker, so it holds for pickers drawn while this
    // object lives. The day is captured by value. GetMonth counts from 0, so June is titled "Month
    // 5", whatever the machine's language.
    explicit CFixedDay(const wxDateTime& day)
    {
        CWebjQueryDatePicker::SetClock([day] { return day; },
                                       [](const wxDateTime& d) { return wxString::Format("Month %d", d.GetMonth()); });
    }
    // Hands back two empty functions, so a fixed day does not reach into the tests that run later,
    // even when a failed ASSERT leaves the test early.
    ~CFixedDay() { CWebjQueryDatePicker::SetClock({}, {}); }
};

// Collects what one object writes into a page buffer. The bare flag is passed on unchanged; the
// output test below shows that the custom style is left out when it is true.
wxString Html(CBriselObject& object, bool bare = false)
{
    CPageBuffer out;
    object.WriteHTMLCode(out, bare);
    return out.ToString();
}
} // namespace

TEST(JQueryUiHelpers, EmPointAndSplitHelpersFollowTheirTables)
{
    // Products are rounded to the nearest pixel: 1.8 em of 13 is 23.4 and gives 23, 0.9 em is 11.7
    // and gives 12. The factors cast from float keep their single-precision error when widened, so
    // rounding is tried with those values too. A negative base still gives a positive size: 0.5 em
    // of -5 is expected to be 3.
    const struct
    {
        double em;
        double base;
        int pixels;
    } ems[] = {{17.0, 13.0, 221}, {static_cast<double>(0.2f), 13.0, 3}, {static_cast<double>(1.8f), 13.0, 23},
               {static_cast<double>(0.7f), 13.0, 9}, {static_cast<double>(0.9f), 13.0, 12}, {0.5, -5.0, 3},
               {2.4, 10.0, 24}, {0.0, 13.0, 0}, {static_cast<double>(2.4f), 13.0, 31}, {17.0, 9.3, 158}};
    for (const auto& row : ems)
        EXPECT_EQ(ConvEm2Px(row.em, row.base), row.pixels) << row.em << " em of " << row.base;

    // From 8 to 128 pixels the result is about three quarters of the input: 13 px is 9.75 and
    // gives 10, while 10 px is 7.5 and gives 7. Smaller input, even negative, stays at 6. Above
    // 128 the result does not stay at 96 but falls to 8, so 129 gives 8.
    const int points[][2] = {{-5, 6}, {8, 6},   {9, 7},   {10, 7},   {11, 8},  {12, 9},  {13, 10},
                             {15, 11}, {16, 12}, {19, 14}, {20, 15},  {24, 18}, {43, 32}, {64, 48},
                             {96, 72}, {107, 80}, {128, 96}, {129, 8}, {5000, 8}};
    for (const auto& row : points)
        EXPECT_EQ(PixelToPoint(row[0]), row[1]) << row[0] << " px";
    // The table and PointToPixel agree both ways on the offered sizes.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 72})
        EXPECT_EQ(PixelToPoint(static_cast<int>(PointToPixelValue(size))), size) << size;
    // The table holds one decimal, not the full 9.333 that 7 * 4 / 3 would give. The last em row
    // above uses the same 9.3 as its base: 17 * 9.3 is 158.1, so 158.
    EXPECT_DOUBLE_EQ(PointToPixelValue(7), 9.3);

    wxArrayString parts;
    // Parts are trimmed, an empty part between two commas is kept, and a comma at the end adds
    // nothing, which makes four parts of this text.
    EXPECT_EQ(SplitEx(" red , green,,blue,", ",", parts), 4);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "red");
    EXPECT_EQ(parts[1], "green");
    EXPECT_EQ(parts[2], "");
    EXPECT_EQ(parts[3], "blue");
    // With a space as separator, a run of spaces does not produce empty parts. The array is used
    // again here, and the four parts from the first call do not count towards the result.
    EXPECT_EQ(SplitEx("  a   b ", " ", parts), 2);
    EXPECT_EQ(SplitEx("", ",", parts), 0);
}

TEST(DatePickerRecord, ANewPickerWritesItsDefaultsAndEveryRecordRoundTrips)
{
    CWebjQueryDatePicker picker(wxRect(10, 20, 223, 187));
    EXPECT_EQ(picker.GetName(), "jQueryDatePicker");
    EXPECT_EQ(picker.m_displayMode, CWebjQueryDatePicker::Inline);
    EXPECT_EQ(picker.m_value, "03/10/03");
    EXPECT_EQ(picker.m_dateFormat, "mm/dd/yy");
    EXPECT_FALSE(picker.HasEvents());

    // After the edit box's part: "Arial", 10, false x3, "", 0, "mm/dd/yy",
    // false x3, 12, 1, false.
    CWebEditbox editbox(wxRect(10, 20, 223, 187));
    // A picker's record begins with the edit box's own. The plain edit box needs the picker's
    // value and alignments, or that first part would already differ and hide what the picker adds.
    editbox.m_value = picker.m_value;
    editbox.m_nHorizontalAlign = picker.m_nHorizontalAlign;
    editbox.m_nVerticalAlign = picker.m_nVerticalAlign;
    const std::vector<unsigned char> base = testutil::StoreRecord(editbox);
    const std::vector<unsigned char> record = testutil::StoreRecord(picker);
    // The expected bytes are built by hand in the order in which the picker stores its fields, so
    // moving, adding or dropping a field in its Serialize shows up here. The type of each literal
    // selects the stream operator: false, 0 and an empty wxString stand for different fields and
    // cannot be exchanged.
    const std::vector<unsigned char> expected = testutil::StoreWith([&](wxSerialize& ar) {
        editbox.Serialize(ar);
        ar << wxString("Arial") << 10 << false << false << false << wxString() << 0 << wxString("mm/dd/yy") << false
           << false << false << 12 << 1 << false;
    });
    EXPECT_EQ(record, expected);

    // Every field set to something else reads back byte for byte.
    picker.m_extraOptions = "numberOfMonths: 2, firstDay: 1";
    picker.m_animation = 2;
    picker.m_dateFormat = "dd.mm.yy";
    picker.m_showButtonPanel = picker.m_changeYear = picker.m_changeMonth = true;
    picker.m_regionalLanguage = 16;
    picker.m_displayMode = CWebjQueryDatePicker::Overlay;
    picker.m_useCurrentDate = true;
    picker.m_pickerFontSize = 14;
    picker.m_strFontFamily = "Times New Roman";
    picker.m_bold = true;
    // Stored, loaded into a picker with default values, and stored again. A stored field that the
    // reader skipped would keep its default there and make the second record differ, so the byte
    // comparison also covers the fields not checked by name below.
    const std::vector<unsigned char> changed = testutil::StoreRecord(picker);
    CWebjQueryDatePicker read;
    ASSERT_TRUE(testutil::LoadRecord(changed, read));
    EXPECT_EQ(testutil::StoreRecord(read), changed);
    EXPECT_EQ(read.m_regionalLanguage, 16);
    EXPECT_EQ(read.m_extraOptions, picker.m_extraOptions);
    EXPECT_EQ(read.m_strFontFamily, "Times New Roman");

    // A record cut short fails and leaves no crash behind.
    for (size_t cut : {changed.size() - 1, changed.size() - 10, base.size() + 3})
    {
        // The three lengths end one byte short, ten bytes short, and three bytes after the edit
        // box's part, where the picker's own fields have just begun. Each is loaded into a new
        // picker, so no attempt starts from what an earlier one left.
        CWebjQueryDatePicker damaged;
        EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(changed.begin(), changed.begin() + cut), damaged));
    }
}

TEST(DatePickerRecord, ACloneKeepsEverySettingAndTheIdentity)
{
    objecttest::CTestPage page;
    CWebjQueryDatePicker* picker = page.Add(new CWebjQueryDatePicker(wxRect(5, 5, 223, 187)), 7);
    picker->m_strID = "jQueryDatePicker3";
    picker->m_accessKey = "d";
    picker->m_title = "When";
    picker->m_name = "when";
    picker->m_extraOptions = "firstDay: 1";
    picker->m_regionalLanguage = 0;
    picker->m_animation = 1;
    // The caller owns the clone, hence the unique_ptr. With both arguments null the copy keeps the
    // ID text and the object number. They are compared separately as well, so the test does not
    // depend on the record holding them.
    std::unique_ptr<CBriselObject> copy(picker->Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), testutil::StoreRecord(*picker));
    EXPECT_EQ(copy->m_strID, "jQueryDatePicker3");
    EXPECT_EQ(copy->m_nObjectID, 7);
}

TEST(DatePickerTheme, TheThemeFileGivesTheCalendarItsColoursAndIcons)
{
    testutil::CTempDir dir;
    const wxString folder = dir.Path() + "/theme/";
    CDatePickerTheme theme;
    // Nothing has been written to the folder yet: Read reports the failure and the theme keeps its
    // start colours, so it can still be drawn.
    EXPECT_FALSE(theme.Read(folder));
    EXPECT_EQ(theme.contentBackgroundColor, wxColour(242, 245, 247));
    ASSERT_TRUE(WriteText(folder + "jquery.ui.theme.css",
                          ".ui-widget-content { border: 1px solid #102030; background: #fafafa; color: #222222; }\n"
                          ".ui-widget-header { border: 2px solid #405060; background: #334455 "
                          "url(../../outside.png); color: #ffffff; font-weight: bold; }\n"
                          ".ui-state-default { border: 1px solid #aabbcc; background: #ddeeff; color: #123456; "
                          "font-weight: normal; }\n"
                          ".ui-widget-header .ui-icon { background-image: url(images/icons.png); }\n"
                          ".ui-icon { width: 16px; height: 16px; }\n"
                          ".ui-icon-circle-triangle-e { background-position: -48px -192px; }\n"
                          ".ui-icon-circle-triangle-w { background-position: -80px -192px; }\n"));
    // The sheet just written covers three cases: plain colours and borders, a header picture whose
    // path climbs out of the theme folder, and an icon sheet inside it. The refused picture does
    // not cost the header its colour, which comes from the same background declaration.
    ASSERT_TRUE(theme.Read(folder));
    EXPECT_EQ(theme.contentBorderColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(theme.contentBorderWidth, 1);
    EXPECT_EQ(theme.contentBackgroundColor, wxColour(0xfa, 0xfa, 0xfa));
    EXPECT_EQ(theme.headerBorderWidth, 2);
    EXPECT_EQ(theme.headerBackgroundColor, wxColour(0x33, 0x44, 0x55));
    EXPECT_TRUE(theme.headerBackgroundImage.empty()) << "a picture outside the theme folder is not taken";
    EXPECT_TRUE(theme.headerBold);
    EXPECT_FALSE(theme.dayBold);
    EXPECT_EQ(theme.dayTextColor, wxColour(0x12, 0x34, 0x56));
    EXPECT_TRUE(theme.iconSheet.EndsWith("theme/images/icons.png")) << theme.iconSheet;
    // A background position is the negative of the place in the icon sheet: -80px -192px becomes
    // the corner (80, 192). The 16 by 16 size comes from the general .ui-icon rule. The "w" icon
    // serves as previous, the "e" icon as next.
    EXPECT_EQ(theme.prevIcon, wxRect(80, 192, 16, 16));
    EXPECT_EQ(theme.nextIcon, wxRect(48, 192, 16, 16));

    // A sheet without the header's colours keeps their start values.
    ASSERT_TRUE(WriteText(folder + "jquery.ui.theme.css", ".ui-widget-content { border-style: none; }\n"));
    // The same theme object is read a second time on purpose. The header colour, the bold flag and
    // the icon sheet from the first sheet must be gone, so Read has to go back to the start values
    // and not add to what it holds. A border style of none counts as width 0.
    ASSERT_TRUE(theme.Read(folder));
    EXPECT_EQ(theme.contentBorderWidth, 0);
    EXPECT_EQ(theme.headerBackgroundColor, wxColour(222, 237, 247));
    EXPECT_FALSE(theme.headerBold);
    EXPECT_TRUE(theme.iconSheet.empty());
}

TEST(DatePickerTheme, EveryShippedThemeIsReadAndDrawn)
{
    CFixedDay day(wxDateTime(1, wxDateTime::Jun, 2025, 9));
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    wxDir dir(shipped);
    ASSERT_TRUE(dir.IsOpened()) << shipped;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-fields";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString name;
    int themes = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        SCOPED_TRACE(name.utf8_string());
        ++themes;
        CWebjQueryDatePicker picker(wxRect(0, 0, 228, 183));
        picker.m_useCurrentDate = true;
        // The theme is read straight into the picker, without a page or LoadStyle. The folder is
        // given without a closing slash here and with one in the test above; Read has to accept
        // both.
        ASSERT_TRUE(picker.m_theme.Read(shipped + "/" + name));
        EXPECT_FALSE(picker.m_theme.iconSheet.empty());
        EXPECT_GT(picker.m_theme.prevIcon.width, 0);
        // The picture is larger than the 228 by 183 picker, which leaves a margin where a pixel
        // such as (230, 195) shows the white background and can be compared with one inside the
        // calendar.
        const wxImage drawn = testutil::RenderOnWhite(240, 200, [&](wxDC& dc) { picker.Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        // The first day cell (June 2025 starts on a Sunday) is in the theme's day colour or picture.
        EXPECT_NE(Pixel(drawn, 230, 195), Pixel(drawn, 10, 75)) << "nothing beyond the picture";
        if (name == "cupertino" || name == "ui-darkness" || name == "le-frog")
            drawn.SaveFile(artifacts + "/calendar-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    // The exact count keeps the loop from passing with nothing tested when the folder is empty. It
    // has to be changed together with the number of shipped theme folders.
    EXPECT_EQ(themes, 24);
}

TEST(DatePickerCalendar, GeometryOfTheDefaultFont)
{
    // The calendar's boxes as the browser lays them out for 10 pt (13 px):
    // 17.4 em wide with its padding, a 30.6 pixel header, 30.2 for the
    // weekday names and 22.5 for each week.
    const CCalendarGeometry g = CCalendarGeometry::For(10, 1);
    // The sum is rounded, not its parts: 17 em plus twice 0.2 em is 17.4 em, and 17.4 * 13 is
    // 226.2, so 226. Adding the rounded 221 and twice 3 would give 227.
    EXPECT_EQ(g.width, 226);
    EXPECT_EQ(g.outerSpacing, 3);
    EXPECT_EQ(g.headerSpacing, 3);
    EXPECT_EQ(g.daySpacing, 3);
    // The next sizes follow from the 13 pixel font: 1.8 em is 23.4 and gives 23, 0.7 em is 9.1 and
    // gives 9, 0.9 em is 11.7 and gives 12.
    EXPECT_EQ(g.buttonSize, 23);
    EXPECT_EQ(g.weekdaySpacing, 9);
    EXPECT_EQ(g.tableFont, 12);
    EXPECT_EQ(g.headerHeight, 31);
    EXPECT_EQ(g.weekdayRow, 30);
    EXPECT_EQ(g.dayPitch, 23);
    // Both the rounded and the exact pitch are kept because rows are placed by the exact one. Five
    // weeks take 112.7 pixels, so 113, where five times the rounded 23 would drift to 115.
    EXPECT_NEAR(g.dayPitchExact, 22.54, 0.01);
    EXPECT_EQ(g.cellHeight, 21);
    EXPECT_EQ(g.pictureWidth, 228);
    EXPECT_EQ(g.pictureHeight, 183);
    // A month of four, five and six weeks.
    EXPECT_EQ(CCalendarGeometry::For(10, 1, 4).pictureHeight, 160);
    // Without a third argument the height is that of five weeks, 183. Six weeks give 205 and not
    // 183 + 23 = 206, since the exact pitch is added before rounding.
    EXPECT_EQ(CCalendarGeometry::For(10, 1, 6).pictureHeight, 205);
    EXPECT_EQ(ConvEm2Px(17.4, 13) + 2, g.pictureWidth);
    // 7 pt is 9.3 px, read as a decimal.
    EXPECT_EQ(CCalendarGeometry::For(7, 0).width, 162);
    // The second argument is the border width. With 0 the two border pixels go and 228 becomes
    // 226.
    EXPECT_EQ(CCalendarGeometry::For(10, 0).pictureWidth, 226);
    // The weeks of a month, from Sunday.
    EXPECT_EQ(CalendarWeeks(wxDateTime(10, wxDateTime::Feb, 2026, 12)), 4);
    // The week count depends on the weekday of the 1st and the length of the month, not on the day
    // passed in. March 2003 starts on a Saturday: 6 empty cells and 31 days make 37, which needs
    // six rows.
    EXPECT_EQ(CalendarWeeks(wxDateTime(1, wxDateTime::Jun, 2025, 12)), 5);
    EXPECT_EQ(CalendarWeeks(wxDateTime(10, wxDateTime::Mar, 2003, 12)), 6);
}

// Drawn without a document or object, as the theme editor draws a theme's
// preview, for a fixed day in a theme of plain colours: the cells sit where
// the style sheet's proportions put them and only the month's days are drawn.
TEST(DatePickerCalendar, TheCalendarOfAFixedMonthWithoutADocument)
{
    // Strong plain colours, each far more than the allowance in Shows away from the others, so a
    // sampled pixel can belong to one part of the calendar only.
    CDatePickerTheme theme;
    theme.contentBorderColor = wxColour(255, 0, 0);
    theme.contentBackgroundColor = wxColour(0, 0, 255);
    theme.headerBackgroundColor = wxColour(0, 255, 0);
    theme.dayBackgroundColor = wxColour(255, 255, 0);
    theme.dayBorderColor = wxColour(0, 0, 0);
    CCalendarPainters painters;
    // The last cell is firstColumn + days - 1, split by 7 into row and column. August 2025 gives 5
    // + 31 - 1 = 35, so row 5, column 0. February 2028 gives 2 + 29 - 1 = 30, so row 4, column 2.
    // The day itself may be any day of the month.
    const struct
    {
        wxDateTime day;
        int firstColumn; // weekday of the 1st
        int lastRow;
        int lastColumn;  // cell of the last day
        int height;      // of the whole calendar
    } months[] = {
        {wxDateTime(15, wxDateTime::Jun, 2025, 12), 0, 4, 1, 183}, // 30 days from a Sunday
        {wxDateTime(10, wxDateTime::Feb, 2026, 12), 0, 3, 6, 160}, // 28 days from a Sunday: four rows
        {wxDateTime(31, wxDateTime::Aug, 2025, 12), 5, 5, 0, 205}, // 31 days from a Friday: six rows
        {wxDateTime(29, wxDateTime::Feb, 2028, 12), 2, 4, 2, 183}, // a leap February has 29
    };
    // Left edges of the seven columns. The step is 31 pixels with a single 32, because the edges
    // are rounded from fractional positions; for the same reason one cell in the next table is 30
    // wide and the others 29.
    const int columnX[7] = {5, 36, 67, 98, 130, 161, 192};
    const int columnW[7] = {29, 29, 29, 30, 29, 29, 29};
    // Steps of 23, 23, 22, 23 and 22 pixels come from the exact pitch of 22.54. A change to a
    // rounded pitch would move the lower rows first.
    const int rowY[6] = {65, 88, 111, 133, 156, 178};
    for (const auto& month : months)
    {
        SCOPED_TRACE(month.day.FormatISODate().utf8_string());
        // Both the picture and the size allowed are larger than the tallest month, 228 by 205, so
        // nothing is clipped and the pixels just outside the calendar can be checked for white.
        const wxImage image = testutil::RenderOnWhite(260, 240, [&](wxDC& dc) {
            DrawDatePickerCalendar(dc, wxPoint(0, 0), wxSize(500, 500), theme, painters, 10, "Arial", month.day,
                                   "Title");
        });
        EXPECT_TRUE(Shows(image, 0, 0, wxColour(255, 0, 0))) << "the outer border";
        EXPECT_TRUE(Shows(image, 227, month.height - 1, wxColour(255, 0, 0)));
        EXPECT_TRUE(Shows(image, 228, 100, *wxWHITE)) << "nothing beyond 228 pixels across";
        EXPECT_TRUE(Shows(image, 100, month.height, *wxWHITE)) << "nothing below the last week";
        EXPECT_TRUE(Shows(image, 2, 2, wxColour(0, 0, 255))) << "the content";
        // The header starts after the 1 pixel border and 3 pixels of spacing. Two pixels further
        // in, the sample is clear of the header's own outline.
        EXPECT_TRUE(Shows(image, 6, 6, wxColour(0, 255, 0))) << "the header at (4, 4)";
        for (int row = 0; row <= month.lastRow; ++row)
            for (int column = 0; column < 7; ++column)
            {
                // Cells before the 1st and after the last day must show the plain content colour.
                // For August 2025 that leaves columns 5 and 6 in the first row and column 0 alone
                // in the last.
                const bool shown = (row > 0 || column >= month.firstColumn) &&
                                   (row < month.lastRow || (row == month.lastRow && column <= month.lastColumn));
                const int x = columnX[column];
                const int y = rowY[row];
                // The cell's outline at its top-left corner, its fill just inside.
                EXPECT_TRUE(Shows(image, x, y, shown ? wxColour(0, 0, 0) : wxColour(0, 0, 255)))
                    << "row " << row << " column " << column;
                EXPECT_TRUE(Shows(image, x + 2, y + 2, shown ? wxColour(255, 255, 0) : wxColour(0, 0, 255)))
                    << "row " << row << " column " << column;
                // The bottom right corner of the outline: cells are 21 pixels high, so y + 20 is
                // their last line. Together with the top left sample this fixes the size of the
                // cell as well as its place.
                EXPECT_TRUE(Shows(image, x + columnW[column] - 1, y + 20, shown ? wxColour(0, 0, 0) : wxColour(0, 0, 255)))
                    << "row " << row << " column " << column;
            }
    }
    // Clipped to a smaller object: only its top-left part.
    const wxImage clipped = testutil::RenderOnWhite(100, 100, [&](wxDC& dc) {
        // The allowed area runs from (10, 10) to (59, 49) inclusive. Its last pixel is (49, 39)
        // within the calendar, below the header that ends at 35, so the content colour is expected
        // there. One pixel past the right or bottom edge must stay white.
        DrawDatePickerCalendar(dc, wxPoint(10, 10), wxSize(50, 40), theme, painters, 10, "Arial",
                               wxDateTime(1, wxDateTime::Jun, 2025), "Title");
    });
    EXPECT_TRUE(Shows(clipped, 10, 10, wxColour(255, 0, 0)));
    EXPECT_TRUE(Shows(clipped, 59, 49, wxColour(0, 0, 255)));
    EXPECT_TRUE(Shows(clipped, 60, 30, *wxWHITE));
    EXPECT_TRUE(Shows(clipped, 30, 50, *wxWHITE));
    // An absurd font size paints nothing rather than a huge bitmap.
    const wxImage huge = testutil::RenderOnWhite(20, 20, [&](wxDC& dc) {
        DrawDatePickerCalendar(dc, wxPoint(0, 0), wxSize(20, 20), theme, painters, 100000, "Arial",
                               wxDateTime(1, wxDateTime::Jun, 2025), "Title");
    });
    EXPECT_TRUE(Shows(huge, 5, 5, *wxWHITE));
}

TEST(DatePickerCalendar, OverlayDrawsTheEditBoxAndInlineTheCalendar)
{
    CFixedDay day(wxDateTime(1, wxDateTime::Jun, 2025, 9));
    CWebjQueryDatePicker picker(wxRect(0, 0, 228, 183));
    picker.m_useCurrentDate = true;
    // A plain edit box with the same rectangle and value serves as the model: in Overlay mode the
    // page shows just the input field until the calendar opens.
    CWebEditbox editbox(wxRect(0, 0, 228, 183));
    editbox.m_value = picker.m_value;
    picker.m_displayMode = CWebjQueryDatePicker::Overlay;
    const wxImage overlay = testutil::RenderOnWhite(240, 200, [&](wxDC& dc) { picker.Draw(&dc); });
    const wxImage box = testutil::RenderOnWhite(240, 200, [&](wxDC& dc) { editbox.Draw(&dc); });
    ASSERT_TRUE(overlay.IsOk() && box.IsOk());
    // Compares the colour bytes exactly, three for each pixel, with no allowance. The size must
    // match that of the two pictures, and both have to be valid before their data is read.
    EXPECT_EQ(0, memcmp(overlay.GetData(), box.GetData(), 240 * 200 * 3));
    picker.m_displayMode = CWebjQueryDatePicker::Inline;
    const wxImage calendar = testutil::RenderOnWhite(240, 200, [&](wxDC& dc) { picker.Draw(&dc); });
    // No theme was loaded, so these are the start colours of CDatePickerTheme. The last sample
    // lies in the first day cell, whose corner is at (5, 65); it holds a day because June 2025
    // starts on a Sunday.
    EXPECT_TRUE(Shows(calendar, 2, 2, wxColour(242, 245, 247)));
    EXPECT_TRUE(Shows(calendar, 6, 6, wxColour(222, 237, 247)));
    EXPECT_TRUE(Shows(calendar, 7, 70, wxColour(215, 235, 249)));
}

TEST(DatePickerOutput, InlineAndOverlayPagesTextAsTheyArePublished)
{
    objecttest::CTestPage page;
    CWebjQueryDatePicker* picker = page.Add(new CWebjQueryDatePicker(wxRect(0, 0, 223, 187)), 1);
    picker->m_strID = "jQueryDatePicker1";
    // An inline calendar lives in a div, which a form does not submit, so a hidden input carries
    // the name and value beside it. The words between dollar signs are still in the text at this
    // stage.
    EXPECT_EQ(Html(*picker),
              "<input id=\"jQueryDatePicker1_input\" name=\"jQueryDatePicker1\" style=\"display:none\" type=\"text\" "
              "value=\"03/10/03\">\r\n<div id=\"jQueryDatePicker1\" style=\"position:absolute;left:$LEFT$px;"
              "top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\">\r\n</div>");
    // The order matters: the options are declared first, then the widget is created, and only then
    // is its date set. The change handler copies a picked date into the hidden input.
    EXPECT_EQ(picker->GetDocumentReadyScript(),
              "   var jQueryDatePicker1Opts =\r\n   {\r\n      dateFormat: 'mm/dd/yy',\r\n"
              "      changeMonth: false,\r\n      changeYear: false,\r\n      showButtonPanel: false,\r\n"
              "      showAnim: 'show'\r\n   };\r\n   $(\"#jQueryDatePicker1\").datepicker(jQueryDatePicker1Opts);\r\n"
              "   $(\"#jQueryDatePicker1\").datepicker(\"setDate\", \"03/10/03\");\r\n"
              "   $(\"#jQueryDatePicker1\").change(function()\r\n   {\r\n"
              "      $('#jQueryDatePicker1_input').attr('value',$(this).val());\r\n   });\r\n");
    EXPECT_EQ(picker->GetCSS(), ".ui-datepicker\r\n{\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
                                "   font-size: 13px;\r\n   z-index: 1003 !important;\r\n   display: none;\r\n}\r\n");
    wxArrayString files;
    picker->IncludeResource(files);
    // The files are listed in load order, each after those it builds on: jQuery, the UI core, the
    // widget base, then the date picker.
    EXPECT_EQ(wxJoin(files, ' '),
              "jquery-1.11.2.min.js jquery.ui.core.min.js jquery.ui.widget.min.js jquery.ui.datepicker.min.js");

    picker->m_bVisible = false;
    picker->m_strCustomStyle = "color:red;";
    EXPECT_TRUE(Html(*picker).Contains("style=\"position:absolute;visibility:hidden;left:"));
    EXPECT_TRUE(Html(*picker).Contains("z-index:$Z_INDEX$;color:red;\""));
    EXPECT_FALSE(Html(*picker, true).Contains("color:red;"));

    // The options: extra ones split at commas, the regional setting, the animations.
    picker->m_extraOptions = "numberOfMonths: 2,,\nfirstDay: 1,";
    // Number 16 stands for French in both places checked below: the regional entry in the script
    // and the name of the language file.
    picker->m_regionalLanguage = 16;
    picker->m_animation = 7;
    // An empty format drops its option line altogether, which leaves the format to the widget or
    // to the regional setting.
    picker->m_dateFormat.clear();
    picker->m_useCurrentDate = true;
    const wxString script = picker->GetDocumentReadyScript();
    EXPECT_FALSE(script.Contains("dateFormat"));
    EXPECT_TRUE(script.Contains("      showAnim: '',\r\n      numberOfMonths: 2,\r\n      ,\r\n      firstDay: 1\r\n   };"))
        << script.utf8_string();
    EXPECT_TRUE(script.Contains("datepicker(\"setDate\", \"new Date()\");\r\n"
                                "   $(\"#jQueryDatePicker1\").datepicker(\"option\", $.datepicker.regional['fr']);"))
        << script;
    files.Clear();
    picker->IncludeResource(files);
    // The language file has to come last, because it adds its texts to the date picker object that
    // the file before it creates.
    EXPECT_EQ(files.Last(), "jquery.ui.datepicker-fr.js");
    // These numbers have no language: the four basic files remain and the script has no regional
    // line. Besides values off either end, 12 is among them although it is lower than the valid
    // 16, so a plain range check would not be enough.
    for (int outside : {-1, 12, 43, 1000})
    {
        picker->m_regionalLanguage = outside;
        files.Clear();
        picker->IncludeResource(files);
        EXPECT_EQ(files.size(), 4u) << outside;
        EXPECT_FALSE(picker->GetDocumentReadyScript().Contains("regional")) << outside;
    }

    // Overlay: the edit box's input and rule, no hidden input, no handler.
    picker->m_displayMode = CWebjQueryDatePicker::Overlay;
    // In Overlay mode the widget is attached to the visible input itself. That field is what the
    // form submits, so neither the hidden input nor the handler that fills it is needed.
    picker->m_useCurrentDate = false;
    EXPECT_TRUE(Html(*picker).StartsWith("<input type=\"text\" id=\"jQueryDatePicker1\""));
    EXPECT_FALSE(picker->GetDocumentReadyScript().Contains("setDate"));
    EXPECT_FALSE(picker->GetDocumentReadyScript().Contains("change("));
    EXPECT_TRUE(picker->GetCSS().StartsWith("#jQueryDatePicker1\r\n{"));
    // Both rules are needed here: the edit box's own, addressed by its ID, and after it the one
    // for the calendar that opens.
    EXPECT_TRUE(picker->GetCSS().Contains("}\r\n.ui-datepicker\r\n{"));
}

TEST(DatePickerOutput, HostileTextsLeaveValidScriptsAndMarkup)
{
    // The texts cover, in turn, both kinds of quotes, a closing script tag, a backslash with a
    // line break, and letters outside ASCII with a control character. Each goes into the ID, the
    // format, the value and the name at once, so script and markup both meet it.
    const wxString texts[] = {wxS("a\"b'c"), wxS("x</script><script>alert(1)"), wxS("back\\slash\nline"),
                              wxS("\u00e9\u4e2d\x01")};
    testutil::CTempDir dir;
    int checked = 0;
    for (const wxString& text : texts)
    {
        objecttest::CTestPage page;
        CWebjQueryDatePicker* picker = page.Add(new CWebjQueryDatePicker(wxRect(0, 0, 223, 187)), 1);
        picker->m_strID = text;
        picker->m_dateFormat = text;
        picker->m_value = text;
        picker->m_name = text;
        for (int mode : {0, 1})
        {
            picker->m_displayMode = mode;
            const wxString script = picker->GetDocumentReadyScript();
            // Compared in lower case because a browser ends a script at this tag in any mix of
            // cases, even inside a string literal.
            EXPECT_FALSE(script.Lower().Contains("</script")) << script;
            const wxString html = Html(*picker);
            EXPECT_FALSE(html.Contains("<script")) << html;
            EXPECT_FALSE(html.Contains("a\"b")) << html;
            const wxString file = dir.File(wxString::Format("picker%d.js", checked++));
            // The script is written inside a ready function, as a complete file that can be parsed
            // on its own. The running number gives each case its own file.
            ASSERT_TRUE(WriteText(file, "$(document).ready(function()\n{\n" + script + "});\n"));
            std::string output;
            // With --check, node parses the file without running it, so jQuery is not needed. Node
            // itself is: if it is not installed the shell returns an error status and the check
            // fails, with the shell's message in the output.
            EXPECT_EQ(RunCommand("node --check '" + file.utf8_string() + "'", output), 0) << output;
        }
    }
    // Four texts in two modes. The count shows that no case was passed over.
    EXPECT_EQ(checked, 8);
}

// The theme editor's way to a theme's preview picture: a date picker at
// (0, 0) of the calendar's size on a page naming the theme, Inline, its
// style loaded and drawn onto a bitmap, for a fixed day. Compared with a
// reference picture (written again with BRISEL_WRITE_FIXTURES=1); the text
// may differ by a few pixels between font versions, the rest may not.
TEST(DatePickerCalendar, TheThemePreviewMatchesItsReferencePicture)
{
    CFixedDay day(wxDateTime(1, wxDateTime::Jun, 2025, 9));
    const wxString saved = CBriselApp::GetUserDataFolder();
    // Themes are looked up below the user folder, so it is pointed at the shipped resources for
    // the drawing. The setting is global. No ASSERT may be placed before it is put back, as that
    // would leave the test early and keep the changed folder for later tests.
    CBriselApp::SetUserDataFolder(GetResourcesFolder());
    const CCalendarGeometry g = CCalendarGeometry::For(10, 1);
    objecttest::CTestPage page;
    page.item.m_Page.m_strTheme = "cupertino";
    CWebjQueryDatePicker picker(wxRect(0, 0, g.pictureWidth, g.pictureHeight));
    // The picker is a local object and is not added to the page, so its link to the page item is
    // set by hand. LoadStyle and Draw run with it in place, and it is cleared again before the
    // picker is destroyed.
    picker.m_pPageItem = &page.item;
    picker.m_displayMode = CWebjQueryDatePicker::Inline;
    picker.m_useCurrentDate = true;
    picker.LoadStyle("cupertino");
    wxBitmap bitmap(g.pictureWidth, g.pictureHeight);
    {
        // The inner block ends the memory DC and so releases the bitmap before it is converted to
        // an image. The background is cleared first because a new bitmap has no defined content.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        picker.Draw(&dc);
    }
    picker.m_pPageItem = nullptr;
    CBriselApp::SetUserDataFolder(saved);
    const wxImage drawn = bitmap.ConvertToImage();
    const wxString reference = testutil::FixturePath("jquery-fields/calendar-cupertino.png");
    // After writing, the test goes on and compares the drawing with the file it has just saved, so
    // a run with the variable set checks the saving and not the look. The new picture has to be
    // looked at by a person.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        wxFileName::Mkdir(wxPathOnly(reference), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(drawn.SaveFile(reference, wxBITMAP_TYPE_PNG));
    }
    wxImage expected;
    ASSERT_TRUE(expected.LoadFile(reference, wxBITMAP_TYPE_PNG)) << reference;
    // Has to stop the test on a mismatch, because the loop below reads the reference at the
    // coordinates of the drawn picture.
    ASSERT_EQ(expected.GetSize(), drawn.GetSize());
    EXPECT_EQ(drawn.GetSize(), wxSize(228, 183));
    int differing = 0;
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
            if (!Shows(drawn, x, y, Pixel(expected, x, y)))
                ++differing;
    // One fiftieth of the 228 * 183 = 41724 pixels is 834, so at most 833 may differ. A pixel
    // counts as differing when one channel is off by more than the 40 that Shows allows.
    EXPECT_LT(differing, drawn.GetWidth() * drawn.GetHeight() / 50) << differing << " pixels differ";
}
