// CWebjQueryDatePicker: the colours of the page's jQuery UI theme and the
// calendar preview drawn in them.
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "objects/jqueryui/ContainerHelpers.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/Border.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The largest picture the preview paints; a font size no row offers would
// otherwise ask for a bitmap of any size.
constexpr int kLargestPicture = 4000;

// The normal line height of the page's sans-serif faces, in font sizes, as
// the browser lays a calendar's day numbers out.
constexpr double kCalendarLineHeight = 1.185;

// A border without a width, a valid colour or a rectangle with some area is skipped here, so
// callers can pass theme values without testing them first.
void Border(wxDC& dc, const wxRect& rect, int width, const wxColour& colour, int style)
{
    if (width <= 0 || !colour.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    CBorder border;
    border.SetWidth(width);
    border.SetColor(colour);
    border.SetStyle(style);
    border.Draw(&dc, rect);
}

// A colour the theme gives, or the start value when it gives none.
void TakeColour(wxColour& field, const wxColour& read)
{
    // An invalid colour stands for a property the theme does not give; skipping it lets the start
    // value show through.
    if (read.IsOk())
        field = read;
}

// Icons share one sheet, and the style sheet shifts it by negative offsets. Dropping the sign
// turns the shift into a place in the sheet: "-80px -192px" with a 16 by 16 icon gives the
// rectangle at 80, 192.
wxRect IconRect(const CCssParser& css, const wxString& selector, int width, int height)
{
    const int x = std::abs(static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, true))));
    const int y = std::abs(static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, false))));
    return wxRect(x, y, width, height);
}

wxFont CalendarFont(int points, bool bold, const wxString& face)
{
    // The size is held to 1 to 400 points, so a tiny or huge font size still asks for a usable
    // font.
    wxFontInfo info(std::clamp(points, 1, 400));
    info.Family(wxFONTFAMILY_DEFAULT).Bold(bold);
    if (!face.empty())
        info.FaceName(face);
    return wxFont(info);
}

// Loads a part of the icon sheet once: the sheet cut to the icon's place.
void LoadIcon(std::unique_ptr<CBriselImage>& icon, const wxString& sheet, const wxRect& place)
{
    // The pointer alone marks the icon as loaded. It is set before the load is tried, so a sheet
    // that fails is not read again at each paint; DrawIcon then skips it until Unload clears the
    // pointer.
    if (icon)
        return;
    icon = std::make_unique<CBriselImage>();
    // Crop takes the right and bottom edges, not a width and height: a 16-pixel icon at 80, 192 is
    // cut to 96, 208.
    if (icon->LoadImage(sheet) && place.width > 0 && place.height > 0)
        icon->m_Image.Crop(place.x, place.y, place.x + place.width, place.y + place.height);
}

// Draws at the icon's own size, unscaled. The caller passes the place only for its width and
// height, since the image has already been cut.
void DrawIcon(wxDC& dc, CBriselImage* icon, const wxRect& place, int x, int y)
{
    if (icon && icon->IsLoaded() && place.width > 0 && place.height > 0)
        icon->Draw(&dc, wxRect(x, y, place.width, place.height));
}
} // namespace

// ---- Theme ----------------------------------------------------------------------

void CDatePickerTheme::SetStartValues()
{
    // Each field gets a value here, because Read fills in only the colours the theme gives and
    // relies on the rest being set.
    contentBorderColor = wxColour(221, 221, 221);
    contentBorderWidth = 1;
    contentBorderStyle = 3;
    contentBackgroundColor = wxColour(242, 245, 247);
    contentTextColor = wxColour(221, 221, 221);
    headerBorderColor = wxColour(221, 221, 221);
    headerBorderWidth = 0;
    headerBorderStyle = 0;
    headerBackgroundColor = wxColour(222, 237, 247);
    headerTextColor = wxColour(221, 221, 221);
    headerBold = true;
    dayBorderColor = wxColour(221, 221, 221);
    dayBackgroundColor = wxColour(215, 235, 249);
    dayTextColor = wxColour(39, 121, 170);
    dayBold = true;
    // The pictures of a theme read before go with it.
    contentBackgroundImage.clear();
    contentBackgroundPosX.clear();
    contentBackgroundPosY.clear();
    contentBackgroundRepeat.clear();
    headerBackgroundImage.clear();
    dayBackgroundImage.clear();
    iconSheet.clear();
    prevIcon = wxRect();
    nextIcon = wxRect();
}

bool CDatePickerTheme::Read(const wxString& folder)
{
    // Starting over keeps values of a theme read earlier from showing where this one gives no
    // colour, and leaves a usable look when the sheet does not load.
    SetStartValues();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxString());
    if (!sheets)
        return false;
    // The reference stays valid because the shared pointer above holds the parsed sheet until the
    // method returns.
    const CCssParser& css = *sheets;
    using jqueryui::InsideThemeFolder;

    const wxString content = wxS(".ui-widget-content");
    contentBorderWidth = std::clamp(css.GetBorderWidth(content), 0, 99);
    contentBorderStyle = css.GetBorderStyle(content);
    // For adds the border width on both sides of the picture whatever the style, so a border of
    // style 0 must lose its width too or it would still take up room.
    if (contentBorderStyle == 0)
        contentBorderWidth = 0;
    TakeColour(contentBorderColor, css.GetBorderColor(content));
    contentBackgroundImage = InsideThemeFolder(folder, css.GetBackgroundImage(content));
    TakeColour(contentBackgroundColor, css.GetBackgroundColor(content));
    TakeColour(contentTextColor, css.GetColor(content));
    contentBackgroundPosX = css.GetBackgroundPosition(content, true);
    contentBackgroundPosY = css.GetBackgroundPosition(content, false);
    contentBackgroundRepeat = css.GetValue(content, wxS("background-repeat"));

    const wxString header = wxS(".ui-widget-header");
    TakeColour(headerBackgroundColor, css.GetBackgroundColor(header));
    headerBackgroundImage = InsideThemeFolder(folder, css.GetBackgroundImage(header));
    TakeColour(headerBorderColor, css.GetBorderColor(header));
    headerBorderWidth = std::clamp(css.GetBorderWidth(header), 0, 99);
    headerBorderStyle = css.GetBorderStyle(header);
    if (headerBorderStyle == 0)
        headerBorderWidth = 0;
    TakeColour(headerTextColor, css.GetColor(header));
    // Unlike the colours, the weight does not fall back on the start value: anything but exactly
    // "bold", a missing value included, turns it off.
    headerBold = css.GetValue(header, wxS("font-weight")) == wxS("bold");

    const wxString normal = wxS(".ui-state-default");
    TakeColour(dayBorderColor, css.GetBorderColor(normal));
    TakeColour(dayBackgroundColor, css.GetBackgroundColor(normal));
    dayBackgroundImage = InsideThemeFolder(folder, css.GetBackgroundImage(normal));
    TakeColour(dayTextColor, css.GetColor(normal));
    dayBold = css.GetValue(normal, wxS("font-weight")) == wxS("bold");

    iconSheet = InsideThemeFolder(folder, css.GetBackgroundImage(wxS(".ui-widget-header .ui-icon")));
    // One size from ".ui-icon" serves both icons; only their places in the sheet differ. A size of
    // zero makes LoadIcon leave the sheet uncut and DrawIcon paint nothing.
    const int width = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("width"))));
    const int height = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("height"))));
    prevIcon = IconRect(css, wxS(".ui-icon-circle-triangle-w"), width, height);
    nextIcon = IconRect(css, wxS(".ui-icon-circle-triangle-e"), width, height);
    return true;
}

// ---- Geometry and painting ---------------------------------------------------------

int CalendarWeeks(const wxDateTime& day)
{
    // Five weeks agrees with what DrawDatePickerCalendar paints for an invalid day: 31 days
    // starting on a Sunday.
    if (!day.IsValid())
        return 5;
    wxDateTime first = day;
    first.SetDay(1);
    // Noon keeps the first of the month clear of a clock change around midnight, which could
    // otherwise shift the day.
    first.SetHour(12);
    const int lead = static_cast<int>(first.GetWeekDay());
    const int length = wxDateTime::GetNumberOfDays(first.GetMonth(), first.GetYear());
    // Adding 6 rounds the division up. A 28-day month starting on Sunday gives 34 / 7 = 4 weeks,
    // and a 31-day month starting on Saturday gives 43 / 7 = 6.
    return (lead + length + 6) / 7;
}

CCalendarGeometry CCalendarGeometry::For(int fontSize, int contentBorderWidth, int weeks)
{
    // The style sheet's factors in single precision, as the widget's sizes
    // have always been computed.
    const double px = PointToPixelValue(fontSize);
    // Two sets of sizes are filled: the spacings are converted to whole pixels one by one, while
    // the heights are summed in fractions and rounded only at the end, so that rounding errors do
    // not add up.
    CCalendarGeometry g;
    g.outerSpacing = ConvEm2Px(static_cast<double>(0.2f), px);
    g.headerSpacing = ConvEm2Px(static_cast<double>(0.2f), px);
    g.buttonSize = ConvEm2Px(static_cast<double>(1.8f), px);
    g.weekdaySpacing = ConvEm2Px(static_cast<double>(0.7f), px);
    g.tableFont = ConvEm2Px(static_cast<double>(0.9f), px);
    g.daySpacing = ConvEm2Px(static_cast<double>(0.2f), px);
    // The boxes as the browser lays them out, in fractions of a pixel: the
    // widget is 17 em wide with 0.2 em of padding beside and above its
    // header (1.8 em of line, 0.2 em above and below it, its 1-pixel
    // border); the day table's text is 0.9 em at the line height the page's
    // faces take, the weekday row padded by 0.7 of it, each day a 1-pixel
    // padded cell around a bordered box padded by 0.2 of it, and 0.4 of it
    // below the table.
    const double em = static_cast<double>(static_cast<float>(px));
    const double table = 0.9 * em;
    const double line = kCalendarLineHeight * table;
    const double header = 0.4 * em + 1.8 * em + 2;
    const double names = 1.4 * table + line;
    // The 4 is the cell's 1-pixel padding and the box's 1-pixel border, each counted above and
    // below.
    const double pitch = 4 + 0.4 * table + line;
    const double top = 0.2 * em + header + names; // the first day row, below the top border
    // A negative width would make the picture smaller than its content, so it counts as none.
    const int border = std::max(0, contentBorderWidth);
    g.width = static_cast<int>(std::lround(17.4 * em));
    g.headerHeight = static_cast<int>(std::lround(header));
    g.weekdayRow = static_cast<int>(std::lround(names));
    g.dayPitch = static_cast<int>(std::lround(pitch));
    // The painter places rows by this exact pitch. Multiplying the rounded one would drift: at an
    // em of 16, four weeks are 107.296 pixels, not 4 * 27 = 108.
    g.dayPitchExact = pitch;
    g.firstDayTop = top;
    // Only the cell's padding is taken off; the box's border stays part of the height, because the
    // painter draws it on the box's edge.
    g.cellHeight = static_cast<int>(std::lround(pitch - 2));
    g.pictureWidth = g.width + 2 * border;
    // For an em of 16, five weeks and a 1-pixel border this is 77.624 + 134.12 + 5.76, rounded to
    // 218, plus 2, so 220 pixels.
    g.pictureHeight =
        static_cast<int>(std::lround(top + std::clamp(weeks, 4, 6) * pitch + 0.4 * table)) + 2 * border;
    return g;
}

CCalendarPainters::CCalendarPainters() = default;
CCalendarPainters::~CCalendarPainters() = default;

// The painters remember no file name, only that something was loaded. After a change of theme they
// must be unloaded, or the old pictures are painted with the new colours.
void CCalendarPainters::Unload()
{
    content.reset();
    header.reset();
    day.reset();
    prev.reset();
    next.reset();
}

// Paints the whole calendar into a bitmap and copies only the clipped part to the target. The
// layout thus depends on font size, theme border and month, never on the box: a smaller box cuts
// the calendar off instead of squeezing it.
void DrawDatePickerCalendar(wxDC& target, const wxPoint& at, const wxSize& clip, const CDatePickerTheme& theme,
                            CCalendarPainters& painters, int fontSize, const wxString& fontName,
                            const wxDateTime& today, const wxString& title)
{
    const int weeks = CalendarWeeks(today);
    const CCalendarGeometry g = CCalendarGeometry::For(fontSize, theme.contentBorderWidth, weeks);
    const int clipWidth = std::min(clip.GetWidth(), g.pictureWidth);
    const int clipHeight = std::min(clip.GetHeight(), g.pictureHeight);
    // These tests come before the bitmap is made, since a bitmap needs a positive size and a
    // reasonable limit.
    if (clipWidth <= 0 || clipHeight <= 0 || g.pictureWidth > kLargestPicture || g.pictureHeight > kLargestPicture)
        return;

    wxBitmap bitmap(g.pictureWidth, g.pictureHeight);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(theme.contentBackgroundColor));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxRect r(0, 0, g.pictureWidth, g.pictureHeight);
    jqueryui::Fill(&dc, r, theme.contentBackgroundColor);
    if (theme.contentBorderWidth > 0)
    {
        Border(dc, r, theme.contentBorderWidth, theme.contentBorderColor, theme.contentBorderStyle);
        // From here on r is the area inside the border, and the header, columns and rows are all
        // placed from it.
        r.Deflate(theme.contentBorderWidth);
    }
    if (!theme.contentBackgroundImage.empty())
    {
        // Loaded once for all paints. A failed load also leaves the pointer set, so the file is
        // not tried again each time, and IsLoaded keeps it from being drawn.
        if (!painters.content)
        {
            painters.content = std::make_unique<CBriselSimpleImage>();
            painters.content->LoadImage(theme.contentBackgroundImage);
        }
        if (painters.content->IsLoaded() && r.width > 0 && r.height > 0)
            painters.content->Draw(&dc, r, theme.contentBackgroundPosX, theme.contentBackgroundPosY,
                                   theme.contentBackgroundRepeat, theme.contentBackgroundColor);
    }

    // Header: background, border, month icons and title.
    const int po = g.outerSpacing;
    // The header keeps the outer spacing above it and at both sides, matching the 0.2 em that For
    // counts above the header.
    const wxRect h(r.x + po, r.y + po, r.width - 2 * po, g.headerHeight);
    if (!theme.headerBackgroundImage.empty())
    {
        if (!painters.header)
        {
            painters.header = std::make_unique<CBriselImage>();
            painters.header->LoadImage(theme.headerBackgroundImage);
        }
        if (painters.header->IsLoaded() && h.width > 0 && h.height > 0)
            painters.header->Draw(&dc, h);
    }
    else
        jqueryui::Fill(&dc, h, theme.headerBackgroundColor);
    Border(dc, h, theme.headerBorderWidth, theme.headerBorderColor, theme.headerBorderStyle);
    if (!theme.iconSheet.empty())
    {
        LoadIcon(painters.prev, theme.iconSheet, theme.prevIcon);
        LoadIcon(painters.next, theme.iconSheet, theme.nextIcon);
        // The icon is centred in the header's height: 37 pixels of header and a 16-pixel icon
        // leave (37 - 16) / 2 = 10 above it.
        DrawIcon(dc, painters.prev.get(), theme.prevIcon, h.x + 10, h.y + (g.headerHeight - theme.prevIcon.height) / 2);
        DrawIcon(dc, painters.next.get(), theme.nextIcon, h.x + h.width - theme.nextIcon.width - 11,
                 h.y + (g.headerHeight - theme.nextIcon.height) / 2);
    }
    dc.SetFont(CalendarFont(CBriselApp::ScaleFont(fontSize), theme.headerBold, fontName));
    if (theme.headerTextColor.IsOk())
        dc.SetTextForeground(theme.headerTextColor);
    if (h.width > 0 && h.height > 0)
        dc.DrawLabel(title, h, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);

    // Columns: the remainder of the width goes to the fourth.
    const int d = r.width - 2 * po;
    // The 2 is a one-pixel margin at each side of the table. With d = 272 a column is 270 / 7 = 38
    // wide and 4 pixels remain, which make the fourth 42; without them the row would end short of
    // the header.
    const int cw = (d - 2) / 7;
    const int rm = d - 2 - 7 * cw;
    int columnX[7];
    int columnWidth[7];
    int x = r.x + po + 1;
    for (int c = 0; c < 7; ++c)
    {
        columnX[c] = x;
        // The box is 2 narrower than its column for the 1-pixel padding at each side. It can fall
        // to zero or below at tiny font sizes, so the drawing loops test it.
        columnWidth[c] = cw - 2 + (c == 3 ? rm : 0);
        x += cw + (c == 3 ? rm : 0);
    }

    // Weekday names.
    dc.SetFont(CalendarFont(CBriselApp::ScaleFont(PixelToPoint(g.tableFont)), theme.dayBold, fontName));
    if (theme.contentTextColor.IsOk())
        dc.SetTextForeground(theme.contentTextColor);
    const int y = h.y + g.headerHeight;
    static const wxChar* const names[7] = {wxS("Su"), wxS("Mo"), wxS("Tu"), wxS("We"),
                                           wxS("Th"), wxS("Fr"), wxS("Sa")};
    for (int c = 0; c < 7; ++c)
        if (columnWidth[c] > 0)
            dc.DrawLabel(names[c], wxRect(columnX[c], y, columnWidth[c], g.weekdayRow),
                         wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);

    // Days of the month, from its first weekday, on as many weeks as it
    // takes.
    int first = 0;
    int length = 31;
    if (today.IsValid())
    {
        // The same first day and length as in CalendarWeeks, so the days end within the rows the
        // picture was sized for.
        wxDateTime day = today;
        day.SetDay(1);
        day.SetHour(12);
        first = static_cast<int>(day.GetWeekDay());
        length = wxDateTime::GetNumberOfDays(day.GetMonth(), day.GetYear());
    }
    if (theme.dayTextColor.IsOk())
        dc.SetTextForeground(theme.dayTextColor);
    int number = 1;
    for (int row = 0; row < weeks && number <= length; ++row)
    {
        // Each day's box inside its cell's 1-pixel padding.
        const int top = r.y + static_cast<int>(std::lround(g.firstDayTop + row * g.dayPitchExact)) + 1;
        // Only the first row starts at the month's weekday. The date advances in the loop header
        // together with the column, so a cell skipped by continue still uses up its number and
        // later dates stay under their weekdays.
        for (int c = row == 0 ? first : 0; c < 7 && number <= length; ++c, ++number)
        {
            const wxRect cell(columnX[c], top, columnWidth[c], g.cellHeight);
            if (cell.width <= 0 || cell.height <= 0)
                continue;
            if (!theme.dayBackgroundImage.empty())
            {
                if (!painters.day)
                {
                    painters.day = std::make_unique<CBriselSimpleImage>();
                    painters.day->LoadImage(theme.dayBackgroundImage);
                }
                // The picture is a strip repeated across and centred in the box; the null colour
                // asks for no fill behind it.
                if (painters.day->IsLoaded())
                    painters.day->Draw(&dc, cell, wxS("50%"), wxS("50%"), wxS("repeat-x"), wxNullColour);
            }
            else
                jqueryui::Fill(&dc, cell, theme.dayBackgroundColor);
            if (theme.dayBorderColor.IsOk())
            {
                dc.SetPen(wxPen(theme.dayBorderColor, 1, wxPENSTYLE_SOLID));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(cell);
            }
            wxRect text = cell;
            // Narrowing the box from the right sets the right-aligned number off the border by the
            // day's padding.
            text.width -= g.daySpacing;
            if (text.width > 0)
                dc.DrawLabel(ToString(number), text, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        }
    }

    // A bitmap may be selected into only one memory DC at a time, so it is released here before
    // the second one takes it for the copy.
    dc.SelectObject(wxNullBitmap);
    wxMemoryDC source(bitmap);
    target.Blit(at.x, at.y, clipWidth, clipHeight, &source, 0, 0, wxCOPY, false);
}

// ---- The object's preview ---------------------------------------------------------

void CWebjQueryDatePicker::LoadStyle(const wxString& /*theme*/)
{
    m_theme.SetStartValues();
    if (!m_pPageItem)
        return;
    // The result can be ignored: when the sheet does not load, Read leaves the start values in
    // place.
    m_theme.Read(m_pPageItem->m_Page.GetThemePath());
}

void CWebjQueryDatePicker::UpdateFromStyle()
{
    // An Overlay picker is drawn as an edit box and paints nothing from the theme.
    if (m_displayMode != Inline)
        return;
    FreeMemory();
    LoadStyle(wxString());
}

void CWebjQueryDatePicker::Draw(wxDC* dc)
{
    if (!dc)
        return;
    if (m_displayMode != Inline)
        return CWebEditbox::Draw(dc);
    // A copy is normalized, so a rectangle with negative sides is drawn properly without changing
    // the stored one.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    // The month the published calendar opens on.
    const wxDateTime shown = ShownDay();
    DrawDatePickerCalendar(*dc, rect.GetTopLeft(), rect.GetSize(), m_theme, m_painters, m_nFontSize,
                           m_strFontFamily, shown, MonthTitle(shown));
}

// Uses the same font size, border and month as Draw, so a box of this size shows the calendar
// uncut. The theme has to be loaded first, because its border width counts on both sides.
wxSize CWebjQueryDatePicker::CalendarSize() const
{
    const CCalendarGeometry g = CCalendarGeometry::For(m_nFontSize, m_theme.contentBorderWidth, CalendarWeeks(ShownDay()));
    return wxSize(g.pictureWidth, g.pictureHeight);
}
