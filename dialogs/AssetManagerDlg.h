// CAssetManagerDlg: "Asset Manager". In assets mode it lists every file the
// open project refers to (each page's own three files and every object's),
// one row per reference, with its status; Update re-points references,
// Move copies the files into another folder and re-points them to the
// copies. In orphan mode it lists the files in the project folder that no
// page uses any more and Remove deletes them after asking. Every re-pointed
// page becomes one undo step and is marked modified.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

// The record behind one row of the assets list: an object's asset or a
// page's own file, by index.
struct CAssetItemData
{
    CBriselObject* m_pObject = nullptr;     // the object, or null for a page's own file
    CBriselPageItem* m_pPageItem = nullptr; // the page item of a page's own file, else null
    int m_nIndex = 0;
    CBriselPageItem* m_pOwner = nullptr;    // the page item the row was listed under
};

class CAssetManagerDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAssetManagerDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_FILTER = 10711,
        ID_ASSETS = 10712,
        ID_MOVE = 10720,
        ID_SELECT_ALL = 10725,
        ID_ORPHANS = 10726,
        ID_UPDATE = 11000,
        ID_REMOVE = 11152,
    };
    // Filter entries.
    enum
    {
        ShowAll = 0,
        ImageFiles,
        FlashFiles,
        AudioFiles,
        VideoFiles,
        OtherFiles,
        OrphanFiles
    };

    CAssetManagerDlg() = default;
    CAssetManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Asset Manager"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX |
                                  wxTAB_TRAVERSAL);
    ~CAssetManagerDlg() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Asset Manager"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX |
                             wxTAB_TRAVERSAL);
    void CreateControls();
    // Shows the controls of the filter's mode and rebuilds its list.
    void ShowAssets();
    void DisplayAssets(CBriselPageItem* item);
    bool IsSelectedType(wxString& path);
    static bool IsExtensionOneOf(wxString& path, const wxString& list);
    void SetFileStatus(wxString& path, int row);
    // Whether item or a descendant uses a file of this bare name: an
    // object's asset or included file, or one of the page's own three files
    // (names compared ignoring case).
    bool IsFilenameInUse(wxString& name, CBriselPageItem* item);

    void OnFilterSelected(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnMoveClick(wxCommandEvent& event);
    void OnSelectallClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The filter index, and choosing one as the user does.
    int GetFilter() const;
    void SetFilter(int index);

    wxListCtrl* m_pAssets = nullptr;
    wxListCtrl* m_pOrphans = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pMove = nullptr;
    wxButton* m_pSelectAll = nullptr;
    wxButton* m_pRemove = nullptr;
    wxComboBox* m_pFilter = nullptr;
    CBriselDoc* m_pDoc = nullptr;

private:
    void ClearAssets();
    // Points the row's reference at path and updates the row.
    void SetRowPath(long row, const wxString& path);
};
