// CGradientManagerDlg: the "Gradient Styles" page of the style manager, the
// application's gradient library with a preview of the selected gradient.
// Confirming the page writes the library file.
#pragma once

#include "dialogs/StyleListPanel.h"
#include "model/GradientColor.h"

class wxPreviewGradientBox;

class CGradientManagerDlg : public CStyleListPanel
{
public:
    CGradientManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Fills the rows from m_Gradients.
    void OnInitDialog();
    // Writes m_Gradients to the library file at path; false, with the
    // reason in error, when the file could not be written (it then stays as
    // it was).
    bool OnOK(const wxString& path, wxString& error);

    void AddItem(bool copy) override;
    void EditItem() override;
    void RemoveItem() override;
    void UpdatePreview(int row) override;

    wxPreviewGradientBox* m_pPreview = nullptr;
    CArrayGradientColor m_Gradients; // one per row, in row order

protected:
    wxWindow* CreatePreview() override;
};
