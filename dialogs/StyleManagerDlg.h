// CStyleManagerDlg: the "General Styles" page of the style manager, the
// project's named styles with a preview of the selected one.
#pragma once

#include "dialogs/StyleListPanel.h"
#include "model/Style.h"

#include <memory>
#include <vector>

class CBriselDoc;
class wxStaticText;

class CStyleManagerDlg : public CStyleListPanel
{
public:
    CStyleManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Fills the rows from the document's styles.
    void OnInitDialog();
    // Replaces the document's styles with the rows'.
    void OnOK();

    void AddItem(bool copy) override;
    void EditItem() override;
    void RemoveItem() override;
    void UpdatePreview(int row) override;

    // The page's copy of a row's style.
    const CStyle& GetRowStyle(int row) const { return *m_styles[row]; }

    wxStaticText* m_pPreview = nullptr;
    CBriselDoc* m_pDoc = nullptr;

protected:
    wxWindow* CreatePreview() override;

private:
    // The names of every row's style but the row except's (-1: all).
    wxArrayString OtherNames(int except) const;

    std::vector<std::unique_ptr<CStyle>> m_styles; // one per row, in row order
};
