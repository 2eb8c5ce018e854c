// CRssFeedAddHeadlineDlg: one headline of a feed (or of the news viewer):
// its subject, its description (several lines), its date and time and its
// link. The enclosure passes through unchanged.
#pragma once

#include "objects/feed/ui/LinkItemDlg.h"

#include <wx/datetime.h>

class wxDatePickerCtrl;
class wxTimePickerCtrl;

class CRssFeedAddHeadlineDlg : public CLinkItemDlg
{
    wxDECLARE_DYNAMIC_CLASS(CRssFeedAddHeadlineDlg);

public:
    static constexpr int SubjectId = 11181;
    static constexpr int DescriptionId = 11134;

    CRssFeedAddHeadlineDlg() = default;
    CRssFeedAddHeadlineDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = DialogStyle);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // After the members are set, before showing.
    void OnInitDialog();
    // After OK: the link from the URL box in the web mode, the date when
    // the user changed it.
    void OnOK();

    wxString m_strTitle;
    wxString m_strDescription;
    wxString m_strEnclosure;
    wxDateTime m_dtDate = wxDateTime::Now();

    wxDatePickerCtrl* m_pDatePicker = nullptr;
    wxTimePickerCtrl* m_pTimePicker = nullptr;

private:
    void CreateControls();
    wxDateTime m_dtShown; // the date and time the pickers were given
};
