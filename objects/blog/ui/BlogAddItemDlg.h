// CBlogAddItemDlg: one blog item: its subject, its text (several lines),
// its picture, its date and time and its link.
#pragma once

#include "objects/feed/ui/LinkItemDlg.h"

#include <wx/datetime.h>

class wxDatePickerCtrl;
class wxTimePickerCtrl;

class CBlogAddItemDlg : public CLinkItemDlg
{
    wxDECLARE_DYNAMIC_CLASS(CBlogAddItemDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // The ids differ from one another so that a lookup by id is unambiguous; BrowseId is also the
    // key in the event table.
    static constexpr int SubjectId = 11181;
    static constexpr int TextId = 11134;
    static constexpr int ImageId = 11060;
    static constexpr int BrowseId = 11002;

    // Creates no window: Create must follow before the controls can be used.
    CBlogAddItemDlg() = default;
    CBlogAddItemDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = DialogStyle);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    void OnInitDialog();
    void OnOK();
    void OnBrowseClick(wxCommandEvent& event);

    wxString m_strSubject;
    wxString m_strText;
    wxString m_strImage;
    // A new item starts at the moment the dialog object is made; for an existing item the caller
    // overwrites this.
    wxDateTime m_dtDate = wxDateTime::Now();

    // Null until CreateControls has run.
    wxDatePickerCtrl* m_pDatePicker = nullptr;
    wxTimePickerCtrl* m_pTimePicker = nullptr;

private:
    void CreateControls();
    // Set by OnInitDialog and read by OnOK; an invalid date until then.
    wxDateTime m_dtShown;
};
