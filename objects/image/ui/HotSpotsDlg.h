// CHotSpotsDlg: the whole hot-spot list of an image map in one list, with
// buttons to add a circle, a rectangle or a polygon, edit, remove and move
// the selected hot spot. The dialog works on copies: the opener fills
// m_arrHotSpots, calls OnInitDialog, and after OK calls OnOK and takes the
// list back.
#pragma once

#include "model/HotSpot.h"

#include <wx/dialog.h>

#include <memory>
#include <vector>

class wxListCtrl;
class wxMouseEvent;

class CBriselDoc;
class CBriselPageItem;

class CHotSpotsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CHotSpotsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ListId = 11027;

    CHotSpotsDlg() = default;
    CHotSpotsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CHotSpotsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnInitDialog();
    void OnOK();

    void OnAddCircleClick(wxCommandEvent& event);
    void OnAddRectangleClick(wxCommandEvent& event);
    void OnAddPolygonClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The texts of a row: shape word and appearance.
    static wxString GetShapeText(const CHotSpot& spot);
    static wxString GetAppearanceText(const CHotSpot& spot);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxListCtrl* m_pList = nullptr;
    CArrayHotSpot m_arrHotSpots;

private:
    // The hot spots of the rows, in row order; row i shows m_rows[i].
    std::vector<std::unique_ptr<CHotSpot>> m_rows;
    void AddWithEditor(int kind);
    void ShowRow(long row);
    long SelectedRow() const;
};
