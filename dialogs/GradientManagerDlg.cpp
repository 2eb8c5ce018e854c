/*
 * Keeps a list control and the array m_Gradients in step, so that a row number is also an array
 * index. Adding, editing and removing change both sides together, and the preview takes its
 * gradient from the array by row. Changes stay in memory until OnOK passes the array to
 * gradientlibrary::Write.
 */
#include "dialogs/GradientManagerDlg.h"

#include "controls/PreviewGradientBox.h"
#include "core/ModalDialog.h"
#include "dialogs/AddGradientDlg.h"
#include "dialogs/GradientLibraryFile.h"
#include "dialogs/StyleManagerNames.h"

#include <wx/listctrl.h>

CGradientManagerDlg::CGradientManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : CStyleListPanel(parent, id, pos, size, style)
{
    // Called in this constructor's body, where virtual calls already reach this class's
    // CreatePreview; from the base constructor they would not.
    CreateControls(_("Name"), true);
    Centre();
}

wxWindow* CGradientManagerDlg::CreatePreview()
{
    m_pPreview = new wxPreviewGradientBox(this, ID_PREVIEW, _("Style Example"), wxDefaultPosition, wxSize(250, 50),
                                          0, "preview");
    return m_pPreview;
}

void CGradientManagerDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_Gradients.GetCount(); ++i)
        AppendRow(m_Gradients[i].GetName());
    // wxLIST_AUTOSIZE measures the items present, so the rows must be in first.
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    if (!m_Gradients.IsEmpty())
        SelectRow(0);
}

bool CGradientManagerDlg::OnOK(const wxString& path, wxString& error)
{
    return gradientlibrary::Write(m_Gradients, path, error);
}

void CGradientManagerDlg::AddItem(bool copy)
{
    const int selected = GetSelectedRow();
    // Only a copy needs a source row; a new gradient can be added with nothing selected.
    if (copy && selected < 0)
        return;
    CAddGradientDlg editor(this, CAddGradientDlg::ID_ADD_GRADIENT_DLG, _("Add Gradient Style"));
    if (copy)
    {
        // The editor works on its own m_Gradient, filled before OnInitDialog. Its OnOK must run
        // before the result is read back, and a cancelled editor leaves the array as it was.
        editor.m_Gradient = m_Gradients[selected];
        editor.m_Gradient.SetName(stylenames::CopyGradientName(m_Gradients[selected].GetName()));
    }
    else
    {
        editor.m_Gradient.SetName(stylenames::NewGradientName());
        editor.m_Gradient.AddColor(wxColour(0, 0, 0), 0.0);
        editor.m_Gradient.AddColor(wxColour(255, 255, 255), 1.0);
    }
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Add Gradient"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // Added to the array before the row is appended and selected, so UpdatePreview finds a
    // gradient at the new index.
    m_Gradients.Add(editor.m_Gradient);
    SelectRow(AppendRow(editor.m_Gradient.GetName()));
}

void CGradientManagerDlg::EditItem()
{
    const int row = GetSelectedRow();
    if (row < 0 || row >= static_cast<int>(m_Gradients.GetCount()))
        return;
    CAddGradientDlg editor(this, CAddGradientDlg::ID_ADD_GRADIENT_DLG, _("Add Gradient Style"));
    editor.m_Gradient = m_Gradients[row];
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Edit Gradient Style"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    m_Gradients[row] = editor.m_Gradient;
    m_pList->SetItemText(row, editor.m_Gradient.GetName());
    UpdatePreview(row);
}

void CGradientManagerDlg::RemoveItem()
{
    const int row = GetSelectedRow();
    if (row < 0 || row >= static_cast<int>(m_Gradients.GetCount()))
        return;
    // Both deletions use the same index, which moves later gradients and rows up together.
    m_Gradients.RemoveAt(row);
    m_pList->DeleteItem(row);
}

void CGradientManagerDlg::UpdatePreview(int row)
{
    if (row < 0 || row >= static_cast<int>(m_Gradients.GetCount()))
        return;
    m_pPreview->m_gradient = m_Gradients[row];
    m_pPreview->Refresh();
}
