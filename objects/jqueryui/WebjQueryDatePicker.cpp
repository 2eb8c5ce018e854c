// CWebjQueryDatePicker: fields and defaults, the record, copying, moving and
// the clock of the calendar preview.
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "objects/KindInsertion.h"
#include "objects/form/FieldSupport.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDatePicker, CWebEditbox);

using FieldSupport::Item;

namespace
{
// The clock lives in a function-local static, so it exists before its first use even during
// start-up, and one clock serves all pickers. It starts empty, which Today() takes as the system
// date.
CWebjQueryDatePicker::Clock& ClockFunction()
{
    static CWebjQueryDatePicker::Clock clock;
    return clock;
}

CWebjQueryDatePicker::TitleFormat& TitleFunction()
{
    static CWebjQueryDatePicker::TitleFormat title;
    return title;
}
} // namespace

CWebjQueryDatePicker::CWebjQueryDatePicker()
{
    SetDefaults();
}

CWebjQueryDatePicker::CWebjQueryDatePicker(const wxRect& rect) : CWebEditbox(rect)
{
    SetDefaults();
}

CWebjQueryDatePicker::~CWebjQueryDatePicker() = default;

void CWebjQueryDatePicker::SetDefaults()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nFontSize = 10;
    m_strFontFamily = wxS("Arial");
    m_animation = 0;
    m_dateFormat = wxS("mm/dd/yy");
    // Has to be readable in the date format above. mm/dd/yy gives month 3, day 10 and year 3,
    // which ReadDate turns into 2003 when the current year is 2024.
    m_value = wxS("03/10/03");
    m_showButtonPanel = false;
    m_changeYear = false;
    m_changeMonth = false;
    m_regionalLanguage = NoRegional;
    m_pickerFontSize = 10;
    m_displayMode = Inline;
    m_useCurrentDate = false;
    m_bold = m_italic = m_underline = false;
    m_extraOptions.clear();
}

namespace
{
// English day and month names, as the datepicker reads them without a
// regional setting, longest first where one begins another.
const wxChar* const kDayNames[7] = {wxS("Sunday"), wxS("Monday"), wxS("Tuesday"), wxS("Wednesday"),
                                    wxS("Thursday"), wxS("Friday"), wxS("Saturday")};
const wxChar* const kMonthNames[12] = {wxS("January"), wxS("February"), wxS("March"),     wxS("April"),
                                       wxS("May"),     wxS("June"),     wxS("July"),      wxS("August"),
                                       wxS("September"), wxS("October"), wxS("November"), wxS("December")};

// The index of the name (whole, or its first three letters when `shortName`)
// that the text shows at `at`, any case; advances `at` past it. -1 for none.
int ReadName(const wxString& text, size_t& at, const wxChar* const* names, int count, bool shortName)
{
    for (int i = 0; i < count; ++i)
    {
        // A short name takes only three letters: with M, the text March gives Mar and leaves ch
        // for the rest of the pattern. Past the end of the text Mid gives an empty string, which
        // matches no name.
        const wxString name = shortName ? wxString(names[i]).Left(3) : wxString(names[i]);
        if (text.Mid(at, name.length()).CmpNoCase(name) == 0)
        {
            at += name.length();
            return i;
        }
    }
    return -1;
}

// From minDigits to maxDigits digits at `at`; -1 without enough.
long ReadNumber(const wxString& text, size_t& at, size_t minDigits, size_t maxDigits)
{
    size_t end = at;
    // Stops at maxDigits even when more digits follow, so formats without separators can be read:
    // 0310 under mmdd gives 03 and then 10. On failure the position stays unmoved.
    while (end < text.length() && end - at < maxDigits && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end - at < minDigits)
        return -1;
    long value = 0;
    text.Mid(at, end - at).ToLong(&value);
    at = end;
    return value;
}
} // namespace

// Walks format and value side by side, with at marking the place in the value. An invalid date is
// returned at the first mismatch; today only completes a missing or two-digit year.
wxDateTime CWebjQueryDatePicker::ReadDate(const wxString& value, const wxString& format, const wxDateTime& today)
{
    // The datepicker's own reading of a date in its format: d, dd, o, oo,
    // m, mm, y (up to two digits), yy (up to four), D, DD, M, MM, text in
    // single quotes ('' a quote) and any other character as it stands.
    const wxString pattern = format.empty() ? wxString(wxS("mm/dd/yy")) : format;
    long year = -1, month = -1, day = -1, dayOfYear = -1;
    size_t at = 0;
    bool literal = false;
    for (size_t i = 0; i < pattern.length(); ++i)
    {
        const wxUniChar c = pattern[i];
        if (literal)
        {
            if (c == '\'' && !(i + 1 < pattern.length() && pattern[i + 1] == '\''))
                literal = false;
            else
            {
                if (c == '\'')
                    ++i;
                if (at >= value.length() || value[at] != c)
                    return wxDateTime();
                ++at;
            }
            continue;
        }
        // A token is at most two letters, so a longer run starts a new one: yyyy is yy twice, and
        // with the value 2024 the first takes all four digits and the second fails.
        const bool doubled = i + 1 < pattern.length() && pattern[i + 1] == c &&
                             (c == 'd' || c == 'o' || c == 'm' || c == 'y' || c == 'D' || c == 'M');
        if (doubled)
            ++i;
        switch (static_cast<wxChar>(c))
        {
        case 'd':
            day = ReadNumber(value, at, 1, 2);
            break;
        case 'o':
            dayOfYear = ReadNumber(value, at, 1, 3);
            break;
        case 'm':
            month = ReadNumber(value, at, 1, 2);
            break;
        case 'y':
            year = ReadNumber(value, at, 1, doubled ? 4 : 2);
            break;
        case 'D':
            if (ReadName(value, at, kDayNames, 7, !doubled) < 0)
                return wxDateTime();
            break;
        case 'M':
            // ReadName counts from 0, so March, index 2, becomes 3, and a failed read, -1, becomes
            // 0, which the check after the switch rejects as below 1.
            month = ReadName(value, at, kMonthNames, 12, !doubled) + 1;
            break;
        case '\'':
            if (i + 1 < pattern.length() && pattern[i + 1] == '\'')
            {
                ++i;
                if (at >= value.length() || value[at] != '\'')
                    return wxDateTime();
                ++at;
            }
            else
                literal = true;
            break;
        default:
            if (at >= value.length() || value[at] != c)
                return wxDateTime();
            ++at;
            break;
        }
        if ((c == 'd' && day < 0) || (c == 'o' && dayOfYear < 0) || (c == 'm' && month < 0) ||
            (c == 'y' && year < 0) || (c == 'M' && month < 1))
            return wxDateTime();
    }
    // Only blanks may follow the date.
    if (!value.Mid(at).Trim(false).empty())
        return wxDateTime();
    const int thisYear = today.IsValid() ? today.GetYear() : wxDateTime::Today().GetYear();
    if (year < 0)
        year = thisYear;
    else if (year < 100)
    {
        // Two digits: this century up to ten years ahead, else the last.
        const int cutoff = thisYear % 100 + 10;
        // With 2024 as the current year the cutoff is 24 + 10 = 34: 34 becomes 34 + 2000 = 2034,
        // and 35 becomes 35 + 2000 - 100 = 1935.
        year += thisYear - thisYear % 100 + (year <= cutoff ? 0 : -100);
    }
    // A day of the year replaces any month and day read. Day 60 of 2024 loses 31 for January and
    // stops at 29 February; in 2023 it loses 28 more and becomes 1 March. A number past the year's
    // end leaves month at 13, which the next check rejects.
    if (dayOfYear > -1)
    {
        month = 1;
        day = dayOfYear;
        while (month <= 12)
        {
            const int length = wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), static_cast<int>(year));
            if (day <= length)
                break;
            day -= length;
            ++month;
        }
    }
    // The month is tested first because the last test casts it for GetNumberOfDays, which must not
    // see a month outside the enumeration.
    if (month < 1 || month > 12 || day < 1 || year > 9999 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), static_cast<int>(year)))
        return wxDateTime();
    // Noon keeps the date clear of midnight, which a change to summer time can skip in some zones.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                      static_cast<int>(year), 12);
}

wxDateTime CWebjQueryDatePicker::ShownDay() const
{
    // The page sets the date it opens on: the current one, or the value in
    // the date format; one the datepicker cannot read leaves it at today.
    const wxDateTime today = Today();
    if (m_useCurrentDate)
        return today;
    const wxDateTime day = ReadDate(m_value, m_dateFormat, today);
    return day.IsValid() ? day : today;
}

bool CWebjQueryDatePicker::FinishInsertion(CKindInsertion& insertion)
{
    if (m_displayMode != Inline)
        return CWebEditbox::FinishInsertion(insertion);
    // The browser draws the whole calendar whatever the box: a box smaller
    // than it would leave the calendar over what lies below it.
    const wxSize calendar = CalendarSize();
    if (m_rect.width >= calendar.x && m_rect.height >= calendar.y)
        return true;
    if (insertion.endDrag)
        insertion.endDrag();
    wxRect rect = m_rect;
    // Sides that are large enough stay. A box of 100 by 300 with a calendar of 250 by 200 becomes
    // 250 by 300.
    rect.width = std::max(rect.width, calendar.x);
    rect.height = std::max(rect.height, calendar.y);
    MoveTo(rect, insertion.view);
    return true;
}

// Sets both functions for every picker at once, as they are not kept per object. Passing empty
// ones brings back the system date and the built-in title.
void CWebjQueryDatePicker::SetClock(Clock clock, TitleFormat title)
{
    ClockFunction() = std::move(clock);
    TitleFunction() = std::move(title);
}

wxDateTime CWebjQueryDatePicker::Today()
{
    const Clock& clock = ClockFunction();
    return clock ? clock() : wxDateTime::Today();
}

wxString CWebjQueryDatePicker::MonthTitle(const wxDateTime& day)
{
    const TitleFormat& title = TitleFunction();
    if (title)
        return title(day);
    // Format must not be called on an invalid date, so that gives an empty title. A title function
    // set through SetClock gets the day unchecked.
    return day.IsValid() ? day.Format(wxS("%B %Y")) : wxString();
}

wxString CWebjQueryDatePicker::RegionalCode(int index)
{
    // The place in this table is what m_regionalLanguage stores in the record. Reordering the
    // codes, or inserting one before the end, would change the language of stored projects.
    static const char* const codes[RegionalCount] = {
        "af", "sq", "ar", "hy", "pt-BR", "bg", "ca", "zh-CN", "hr", "cs", "da", "nl", "en-GB", "eo", "fa",
        "fi", "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "ms", "no",
        "pl", "ro", "ru", "sr-SR", "sk", "sl", "es", "sv", "th", "zh-TW", "tr", "uk", "vi"};
    if (index < 0 || index >= RegionalCount || index == NoRegional)
        return wxString();
    return codes[index];
}

wxString CWebjQueryDatePicker::GetName()
{
    return wxS("jQueryDatePicker");
}

int CWebjQueryDatePicker::GetImageIndex()
{
    return 52;
}

bool CWebjQueryDatePicker::IncludeTheme()
{
    return true;
}

bool CWebjQueryDatePicker::HasEvents()
{
    return false;
}

void CWebjQueryDatePicker::OnEditProperties()
{
}

// Only the overlay takes the edit box's way of moving. The inline calendar skips that handling and
// moves like a plain object.
void CWebjQueryDatePicker::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_displayMode == Overlay)
        CWebEditbox::MoveTo(rect, view);
    else
        CBriselObject::MoveTo(rect, view);
}

void CWebjQueryDatePicker::FreeMemory()
{
    m_painters.Unload();
    CWebEditbox::FreeMemory();
}

bool CWebjQueryDatePicker::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    return CWebEditbox::CopyObjectSpecificFiles(folder, onlyModified);
}

// ---- Record -------------------------------------------------------------------

bool CWebjQueryDatePicker::Serialize(wxSerialize& ar)
{
    // The calls below fix the order of the record, so a field moved or put in between would make
    // stored projects read wrongly. The base part comes first, and a failure there stops at once.
    if (!CWebEditbox::Serialize(ar))
        return false;
    Item(ar, m_strFontFamily);
    Item(ar, m_pickerFontSize);
    Item(ar, m_bold);
    Item(ar, m_italic);
    Item(ar, m_underline);
    Item(ar, m_extraOptions);
    Item(ar, m_animation);
    Item(ar, m_dateFormat);
    Item(ar, m_showButtonPanel);
    Item(ar, m_changeYear);
    Item(ar, m_changeMonth);
    Item(ar, m_regionalLanguage);
    Item(ar, m_displayMode);
    Item(ar, m_useCurrentDate);
    return ar.IsOk();
}

void CWebjQueryDatePicker::ClampStoredNumbers()
{
    CWebEditbox::ClampStoredNumbers();
    // Brings numbers from a damaged record back into range: the language stays inside the table of
    // RegionalCode, and the display mode is one of two values.
    storedgeometry::ClampEach({{m_pickerFontSize, 1, 999},
                               {m_animation, 0, 3},
                               {m_regionalLanguage, 0, RegionalCount - 1},
                               {m_displayMode, 0, 1}});
}

// ---- Copying ------------------------------------------------------------------

CBriselObject* CWebjQueryDatePicker::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The constructor fills in defaults, so a field left out below would silently fall back to its
    // default in the copy. A new field needs a line here as well as in Serialize.
    CWebjQueryDatePicker* clone = new CWebjQueryDatePicker(m_rect);
    CloneBaseMembers(clone);
    CopyEditboxSettings(clone);
    // The picker's own part.
    clone->m_pickerFontSize = m_pickerFontSize;
    clone->m_extraOptions = m_extraOptions;
    clone->m_animation = m_animation;
    clone->m_dateFormat = m_dateFormat;
    clone->m_showButtonPanel = m_showButtonPanel;
    clone->m_changeYear = m_changeYear;
    clone->m_changeMonth = m_changeMonth;
    clone->m_regionalLanguage = m_regionalLanguage;
    clone->m_displayMode = m_displayMode;
    clone->m_useCurrentDate = m_useCurrentDate;
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    // A copy on no page keeps this picker's theme colours.
    if (doc)
        clone->UpdateFromStyle();
    else
        clone->m_theme = m_theme;
    return clone;
}
