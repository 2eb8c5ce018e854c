// CPublishDlg: where and what to publish. The user keeps the list of publish
// locations (every change is stored at once), picks one, the pages to publish
// and the files to send; the publish command reads the answers after OK.
#pragma once

#include "publish/PublishLocation.h"

#include <wx/dialog.h>

class wxButton;
class wxChoice;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;
class CBriselDoc;
class CBriselPageItem;
class CPublishLocationDlg;

class CPublishDlg : public wxDialog
{
public:
    enum
    {
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_COPY = 11107,
        ID_DELETE = 11045,
        ID_LIST = 11051,
        ID_SCOPE = 11130,
        ID_SELECT = 11047,
        ID_EXPLORE = 11131,
        ID_PAGE = 11132,
        ID_FILES = 11085
    };

    CPublishDlg();
    CPublishDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CPublishDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // Called by the caller before showing: selects the remembered location
    // and shows the page of scopes 1 and 2.
    void OnInitDialog();
    // Made ready to be shown again, as if new: the stored locations are read
    // again and the answers of the last showing are forgotten.
    void Reload();
    void SynchronizeData();
    bool LoadPublishLocations();
    bool StorePublishLocations();

    // The record shown in a row (owned by the dialog).
    CPublishLocation* GetRowLocation(long row) const;
    long GetSelectedRow() const;

    CPublishLocation m_Location;
    wxString m_LocationName;
    int m_Scope = 0;
    int m_Files = 0;
    CArrayPublishLocation m_Locations;
    CBriselDoc* m_Document = nullptr;
    CBriselPageItem* m_PageItem = nullptr;

    wxListCtrl* m_LocationList = nullptr;
    wxChoice* m_FilesChoice = nullptr;
    wxChoice* m_ScopeChoice = nullptr;
    wxTextCtrl* m_PageText = nullptr;
    wxButton* m_SelectButton = nullptr;

private:
    void CreateControls();
    // The rows of the stored locations, or the offered one while none is.
    void FillLocations();
    void FillRow(long row, const CPublishLocation& location);
    long AppendRow(const CPublishLocation& location);
    // row: the row edited, whose own name the editor may keep; -1 for a new row.
    bool RunEditor(CPublishLocationDlg& editor, long row);
    void ShowStoreNotice();
    // The first row is the location offered while none is stored.
    bool m_bDefaultRow = false;

    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnListDeleteItem(wxListEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnPublishTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnExploreClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CPublishDlg);
    wxDECLARE_EVENT_TABLE();
};
