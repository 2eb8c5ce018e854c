/*
 * Edits one menu item: its text in a text field, its link and target in an embedded CLinkPanel.
 * The opener's values are put into the controls by OnInitDialog. On the way back the text travels
 * through the field's validator, while OnOK asks the panel to compose link and target. Validate
 * can refuse the input before that, and the event handlers pass their events to the panel.
 */
#include "objects/menu/ui/MenuBarAddItemDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>


wxIMPLEMENT_DYNAMIC_CLASS(CMenuBarAddItemDlg, wxDialog);

// The link panel handles its controls' events itself; these take the ones
// that reach the dialog directly and hand them on.
// clang-format off
wxBEGIN_EVENT_TABLE(CMenuBarAddItemDlg, wxDialog)
    EVT_CHOICE(CMenuBarAddItemDlg::LinkTypeId, CMenuBarAddItemDlg::OnTypeSelected)
    EVT_CHOICE(CMenuBarAddItemDlg::TargetKindId, CMenuBarAddItemDlg::OnTargetTypeSelected)
    EVT_BUTTON(CMenuBarAddItemDlg::SelectId, CMenuBarAddItemDlg::OnSelectClick)
    EVT_BUTTON(CMenuBarAddItemDlg::SettingsId, CMenuBarAddItemDlg::OnPopupPropertiesClick)
wxEND_EVENT_TABLE()
// clang-format on

CMenuBarAddItemDlg::CMenuBarAddItemDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CMenuBarAddItemDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Command events stop at this dialog and do not reach the window that opened it.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CMenuBarAddItemDlg::CreateControls()
{
    // Comes first because the widths below are computed from the dialog's font and the controls
    // inherit it.
    SetFont(*wxSMALL_FONT);
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    const int wide = ConvertDialogToPixels(wxSize(250, -1)).x;
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Gives each label the same fixed width, whatever its text, so that the fields after them line
    // up.
    auto label = [&](wxWindow* parent, const wxString& text, int id = wxID_STATIC) {
        return new wxStaticText(parent, id, text, wxDefaultPosition, wxSize(labelWidth, -1));
    };

    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxHORIZONTAL, this, _("General"));
    wxWindow* box = general->GetStaticBox();
    general->Add(label(box, _("&Item Text:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator keeps a pointer to m_strItemText and copies the field into it when the dialog
    // transfers its data, which is why OnOK does not read the text.
    m_pItemText = new wxTextCtrl(box, ItemTextId, wxEmptyString, wxDefaultPosition, wxSize(wide, -1), 0,
                                 wxGenericValidator(&m_strItemText));
    general->Add(m_pItemText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(general, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    m_pLinkPanel = new CLinkPanel(this, m_Link, m_bLinkEdited);
    column->Add(m_pLinkPanel, 0, wxEXPAND);

    AddStandardButtons(this, top, wxLEFT | wxRIGHT | wxBOTTOM);
    SetSizer(top);
}

void CMenuBarAddItemDlg::OnInitDialog()
{
    // ChangeValue sends no text event, unlike SetValue. The document, page item, link and target
    // must be set before this method is called, since they are passed on here.
    m_pItemText->ChangeValue(m_strItemText);
    m_pLinkPanel->SetContext(m_pDoc, m_pPageItem);
    m_pLinkPanel->ShowLink(m_strLink, m_strTarget);
}

void CMenuBarAddItemDlg::OnOK()
{
    m_pLinkPanel->ComposeLink(m_strLink, m_strTarget);
}

bool CMenuBarAddItemDlg::Validate()
{
    // The check applies when m_bRefuseTrailingEscape is set; otherwise just the standard
    // validation runs.
    if (m_bRefuseTrailingEscape && m_pLinkPanel)
    {
        // Composes into copies that start from the same values as in OnOK, so the test sees what
        // OnOK would store, and a refusal leaves the members unchanged.
        wxString link = m_strLink, target = m_strTarget;
        m_pLinkPanel->ComposeLink(link, target);
        // The text is read from the control because m_strItemText still has the old value at this
        // point. Only the last character counts: "Home\" is refused, "a\b" passes.
        if (m_pItemText->GetValue().EndsWith("\\") || link.EndsWith("\\") || target.EndsWith("\\"))
        {
            wxMessageDialog message(this, _("The item text, link and target cannot end with \"\\\"."),
                                    _("Menu Item"), wxOK | wxICON_EXCLAMATION);
            ShowModalDialog(message);
            // A false result keeps the dialog open, so the user can correct the entry.
            return false;
        }
    }
    return wxDialog::Validate();
}

// Like the other forwarding handlers, this relies on m_pLinkPanel, which exists once
// CreateControls has run.
void CMenuBarAddItemDlg::OnTypeSelected(wxCommandEvent& event)
{
    m_pLinkPanel->OnTypeSelected(event);
}

void CMenuBarAddItemDlg::OnTargetTypeSelected(wxCommandEvent& event)
{
    m_pLinkPanel->OnTargetTypeSelected(event);
}

void CMenuBarAddItemDlg::OnSelectClick(wxCommandEvent& event)
{
    m_pLinkPanel->OnSelectClick(event);
}

void CMenuBarAddItemDlg::OnPopupPropertiesClick(wxCommandEvent& event)
{
    m_pLinkPanel->OnPopupPropertiesClick(event);
}

void CMenuBarAddItemDlg::OnLinkEdited(wxCommandEvent& event)
{
    m_pLinkPanel->OnLinkEdited(event);
}
