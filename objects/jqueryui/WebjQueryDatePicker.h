// CWebjQueryDatePicker: an edit box published as a jQuery UI datepicker,
// either on focus beside its input (Overlay) or always shown inside a
// positioned div whose chosen date a hidden input carries to the form
// (Inline). On the canvas an Overlay picker is the edit box; an Inline one
// is this month's calendar in the colours of the page's jQuery UI theme.
// The calendar drawing is a free function of its own, so that the theme
// editor can paint a theme's preview picture without a document.
// Registered under its class name, which the project file stores.
//
//   WebjQueryDatePicker.cpp         fields, record, copying, moving
//   WebjQueryDatePickerDraw.cpp     theme colours and the calendar
//   WebjQueryDatePickerHtml.cpp     published element, style rule, script, files
//   ui/WebjQueryDatePickerRows.cpp  inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "objects/form/WebEditbox.h"

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>

#include <functional>
#include <memory>

class CBriselImage;
class CBriselSimpleImage;

// The colours, borders, pictures and icons a jQuery UI theme gives the
// datepicker, read from the theme's "jquery.ui.theme.css". Never stored.
struct CDatePickerTheme
{
    wxColour contentBorderColor;
    int contentBorderWidth = 1;
    int contentBorderStyle = 3;
    wxString contentBackgroundImage;
    wxColour contentBackgroundColor;
    wxString contentBackgroundPosX;
    wxString contentBackgroundPosY;
    wxString contentBackgroundRepeat;
    wxColour contentTextColor;
    wxColour headerBorderColor;
    int headerBorderWidth = 0;
    int headerBorderStyle = 0;
    wxString headerBackgroundImage;
    wxColour headerBackgroundColor;
    wxColour headerTextColor;
    bool headerBold = true;
    wxColour dayBorderColor;
    wxString dayBackgroundImage;
    wxColour dayBackgroundColor;
    wxColour dayTextColor;
    bool dayBold = true;
    wxString iconSheet;
    wxRect prevIcon; // in the sheet; width and height from ".ui-icon"
    wxRect nextIcon;

    CDatePickerTheme() { SetStartValues(); }
    // The look without a theme: the colours of the default theme, no pictures.
    void SetStartValues();
    // Reads the theme folder's "jquery.ui.theme.css". False, with the start
    // values kept, when it does not load. A colour the theme lacks keeps
    // its start value; a picture outside the folder is not taken.
    bool Read(const wxString& folder);
};

// The sizes of the calendar for a font size, in whole pixels, as the
// datepicker's style sheet gives them in em of the font's pixel size.
struct CCalendarGeometry
{
    int width = 0;        // W, 17 em and its padding beside
    int outerSpacing = 0; // PO, 0.2 em
    int headerSpacing = 0;// PH, 0.2 em
    int buttonSize = 0;   // B, 1.8 em
    int weekdaySpacing = 0; // PT, 0.7 em
    int tableFont = 0;    // F, 0.9 em
    int daySpacing = 0;   // PD, 0.2 em
    int headerHeight = 0; // HH
    int weekdayRow = 0;   // WR
    int dayPitch = 0;     // DR
    int cellHeight = 0;   // CH
    int pictureWidth = 0; // PW
    int pictureHeight = 0;// PHt
    double dayPitchExact = 0; // a week's row, in fractions of a pixel
    double firstDayTop = 0;   // the first week's row below the top border

    // With the rows of days of a month of that many weeks (4 to 6).
    static CCalendarGeometry For(int fontSize, int contentBorderWidth, int weeks = 5);
};

// The pictures a calendar paints, loaded on first use and kept until Unload.
struct CCalendarPainters
{
    CCalendarPainters();
    ~CCalendarPainters();
    CCalendarPainters(const CCalendarPainters&) = delete;
    CCalendarPainters& operator=(const CCalendarPainters&) = delete;
    void Unload();

    std::unique_ptr<CBriselSimpleImage> content;
    std::unique_ptr<CBriselImage> header;
    std::unique_ptr<CBriselSimpleImage> day;
    std::unique_ptr<CBriselImage> prev;
    std::unique_ptr<CBriselImage> next;
};

// The weeks the calendar of the day's month spans (4 to 6), from Sunday.
int CalendarWeeks(const wxDateTime& day);

// Paints the calendar of the month of `today` at the top left `at`, clipped
// to `clip` (the picture is CCalendarGeometry's size for the month's
// weeks): header with the month icons and title, weekday names and a row of
// days for each week of the month.
void DrawDatePickerCalendar(wxDC& dc, const wxPoint& at, const wxSize& clip, const CDatePickerTheme& theme,
                            CCalendarPainters& painters, int fontSize, const wxString& fontName,
                            const wxDateTime& today, const wxString& title);

class CWebjQueryDatePicker : public CWebEditbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryDatePicker);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_DATE_PICKER;
    static constexpr int RegionalCount = 43;
    static constexpr int NoRegional = 12;

    enum Mode
    {
        Overlay = 0,
        Inline = 1
    };

    CWebjQueryDatePicker();
    explicit CWebjQueryDatePicker(const wxRect& rect);
    ~CWebjQueryDatePicker() override;

    void SetDefaults();

    // The day the calendar shows and the title of its month. The program
    // asks the clock and formats "%B %Y" in the interface's locale; tests
    // set a fixed day and title. Empty functions restore the defaults.
    using Clock = std::function<wxDateTime()>;
    using TitleFormat = std::function<wxString(const wxDateTime&)>;
    static void SetClock(Clock clock, TitleFormat title);
    static wxDateTime Today();
    static wxString MonthTitle(const wxDateTime& day);
    // The date the datepicker reads from value in format (its default
    // "mm/dd/yy" when empty), two-digit years taken near today's year as it
    // takes them; invalid when it cannot read one.
    static wxDateTime ReadDate(const wxString& value, const wxString& format, const wxDateTime& today);
    // The day whose month the published calendar opens on, and the canvas
    // shows: today with "Use Current Date", else the value when it reads as
    // a date, else today.
    wxDateTime ShownDay() const;
    // The size of the calendar the browser draws for the month shown.
    wxSize CalendarSize() const;

    // The code of a regional setting ("fr" for 16), empty for 12 and for
    // indexes outside the table.
    static wxString RegionalCode(int index);

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    // The calendar's element draws no border of its own (the theme's widget
    // inside it does): the wrapper is the whole box.
    int GetBoxBorderWidth() override { return 0; }
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    // A new inline calendar is as large as the calendar the browser draws.
    bool FinishInsertion(CKindInsertion& insertion) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    bool OffersPaddingRow() override { return false; }

    // Sets the start values, then reads the theme of the object's page
    // (none without a page item). The theme name is not used: the page
    // names the theme.
    void LoadStyle(const wxString& theme);

    // ---- Fields, in record order --------------------------------------------
    int m_pickerFontSize = 10;
    wxString m_extraOptions; // the designer's own options, written as they stand
    int m_animation = 0;     // 0 show, 1 slideDown, 2 fadeIn, 3 none
    wxString m_dateFormat;
    bool m_showButtonPanel = false;
    bool m_changeYear = false;
    bool m_changeMonth = false;
    int m_regionalLanguage = NoRegional;
    int m_displayMode = Inline;
    bool m_useCurrentDate = false;

    // The preview's theme values and pictures; never stored or copied.
    CDatePickerTheme m_theme;
    CCalendarPainters m_painters;
};
