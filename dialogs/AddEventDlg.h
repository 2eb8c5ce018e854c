// CAddEventDlg: "Add Event" / "Edit Event", one event handler of a page
// object or of the page: the event, the action, the object acted on and the
// values the action needs; only the rows of the chosen action are shown.
// The caller fills m_EventNames (CEventsDlg::AddEvents), m_Doc, m_PageItem
// and the members, calls OnInitDialog, shows the dialog and after OK calls
// OnOK and reads the members. No target or style is stored as "".
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <functional>

class wxComboBox;
class wxSizer;
class wxWindow;
class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class CEventEx;

// The actions of the editor, by action index (not translated).
extern const char* const lpszActions[21];

class CAddEventDlg : public wxDialog
{
public:
    // The rows that depend on the action.
    enum Row
    {
        RowMove = 1 << 0,
        RowFile = 1 << 1,
        RowScript = 1 << 2,
        RowStyle = 1 << 3,
        RowEffect = 1 << 4,  // the effect list
        RowLength = 1 << 5,  // the effect's length
        RowAnimatePosition = 1 << 6,
        RowAnimateSize = 1 << 7,
        RowAnimateOpacity = 1 << 8,
        RowEasing = 1 << 9,
        RowAngle = 1 << 10,
    };
    static const int ActionCount = 21;

    CAddEventDlg();
    CAddEventDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CAddEventDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    void OnOK();
    void ShowControls();

    void OnActionSelected(wxCommandEvent& event);
    void OnBrowseClick(wxCommandEvent& event);

    // The rows (Row bits) the action shows besides event, action and target.
    static int GetActionRows(int action);
    // The twelve events every object offers.
    static wxArrayString GetCommonEvents();
    // Whether a stored target or style means none: "", "(None)" or its
    // translation.
    static bool IsNone(const wxString& text);
    // Whether an object is offered as an event's target: bookmarks,
    // add-ons, file publishers and embedded pages are not.
    static bool IsEventTarget(const CBriselObject* object);

    // Record exchange, in both directions.
    void SetFrom(const CEventEx& event);
    void CopyTo(CEventEx& event) const;

    int m_Action;
    int m_X;
    int m_Y;
    wxString m_Target;
    wxString m_Value;
    wxString m_Script;
    wxString m_Left;
    wxString m_Top;
    wxString m_Width;
    wxString m_Height;
    wxString m_Opacity;
    int m_Duration;
    int m_EffectDuration;
    wxString m_Style;
    int m_Effect;
    int m_Easing;
    wxString m_Angle;
    wxString m_Event;
    wxArrayString m_EventNames;
    CBriselDoc* m_Doc;
    CBriselPageItem* m_PageItem;

    wxComboBox* m_EventList = nullptr;
    wxComboBox* m_ActionList = nullptr;
    wxComboBox* m_TargetList = nullptr;
    wxComboBox* m_StyleList = nullptr;
    wxComboBox* m_EffectList = nullptr;

private:
    void Init();
    wxWindow* m_RowItems[11][4] = {};

    wxDECLARE_DYNAMIC_CLASS(CAddEventDlg);
    wxDECLARE_EVENT_TABLE();
};
