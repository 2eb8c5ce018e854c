/*
 * Shows a snippet's code in a modal editor and hands the text back after OK. Edit runs the whole
 * course: it copies the code into m_strHtml, OnInitDialog loads that into the editor, and OnOK
 * reads it back once the dialog has closed with OK. Nothing here binds OnInitDialog or OnOK to
 * events, so whoever shows the dialog must call them.
 */
#include "objects/script/ui/HtmlDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/CodeEditorSetup.h"

#include <wx/accel.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlDlg, wxDialog);

CHtmlDlg::CHtmlDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CHtmlDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                      const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // Centred after the sizer has set the size, or the dialog would sit off the middle.
    Centre(wxBOTH);
    wxAcceleratorEntry entries[1];
    // Ctrl+A arrives as a menu command, which the Bind below leads to OnSelectAll.
    entries[0].Set(wxACCEL_CTRL, 'A', wxID_SELECTALL);
    SetAcceleratorTable(wxAcceleratorTable(1, entries));
    Bind(wxEVT_MENU, &CHtmlDlg::OnSelectAll, this, wxID_SELECTALL);
    return true;
}

void CHtmlDlg::CreateControls()
{
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(row, 1, wxEXPAND | wxALL, 5);
    m_pCodeCtrl = CreateCodeEditor(this, EditorId, false, true);
    m_pCodeCtrl->SetName(wxS("stcwindow"));
    // The old border bits are cleared first, so that just one border style is set.
    m_pCodeCtrl->SetWindowStyleFlag((m_pCodeCtrl->GetWindowStyleFlag() & ~wxBORDER_MASK) | wxBORDER_SIMPLE);
    m_pCodeCtrl->SetInitialSize(ConvertDialogToPixels(wxSize(300, 150)));
    row->Add(m_pCodeCtrl, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, outer, wxLEFT | wxRIGHT | wxBOTTOM);
}

void CHtmlDlg::OnInitDialog()
{
    if (m_pCodeCtrl)
    {
        m_pCodeCtrl->SetText(m_strHtml);
        // Otherwise the first Undo would take away the loaded code.
        m_pCodeCtrl->EmptyUndoBuffer();
    }
}

void CHtmlDlg::OnOK()
{
    if (m_pCodeCtrl)
        m_strHtml = m_pCodeCtrl->GetText();
}

void CHtmlDlg::OnSelectAll(wxCommandEvent& /*event*/)
{
    if (m_pCodeCtrl)
        m_pCodeCtrl->SelectAll();
}

// On Cancel html keeps its text, since the dialog works on a copy.
bool CHtmlDlg::Edit(wxWindow* parent, wxString& html)
{
    CHtmlDlg dialog(parent, DialogId, _("HTML"));
    dialog.m_strHtml = html;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    html = dialog.m_strHtml;
    return true;
}
