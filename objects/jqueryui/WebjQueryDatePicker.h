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
    int width = 0;        // W, 17 em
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

    static CCalendarGeometry For(int fontSize, int contentBorderWidth);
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

// Paints the calendar of the month of today at the top left `at`, clipped to
// `clip` (the picture is CCalendarGeometry's size): header with the month
// icons and title, weekday names and five rows of days. February has 28
// days and days beyond the fifth row are not shown, as the theme editor's
// picture size counts on.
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
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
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
