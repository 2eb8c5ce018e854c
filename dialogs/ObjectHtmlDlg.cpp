#include "dialogs/ObjectHtmlDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/CodeEditorSetup.h"

#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>

namespace
{
struct SField
{
    wxStyledTextCtrl* CObjectHtmlDlg::*field;
    wxString CHtmlPreview::SObjectHtml::*text;
};
const SField kFields[] = {
    {&CObjectHtmlDlg::m_pBeforeTag, &CHtmlPreview::SObjectHtml::m_strBeforeTag},
    {&CObjectHtmlDlg::m_pInsideTag, &CHtmlPreview::SObjectHtml::m_strInsideTag},
    {&CObjectHtmlDlg::m_pAfterTag, &CHtmlPreview::SObjectHtml::m_strAfterTag},
    {&CObjectHtmlDlg::m_pInsideAnchorOrCell, &CHtmlPreview::SObjectHtml::m_strInsideAnchorOrCell},
    {&CObjectHtmlDlg::m_pCustomStyle, &CHtmlPreview::SObjectHtml::m_strCustomStyle},
};
} // namespace

CObjectHtmlDlg::CObjectHtmlDlg(wxWindow* parent, const CHtmlPreview::SObjectHtml& html, wxWindowID id,
                               const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : m_Html(html)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CObjectHtmlDlg::~CObjectHtmlDlg() = default;

void CObjectHtmlDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Generated HTML for this object:")), 0, wxALL, 5);
    m_pPreview = CreateHtmlPreview(this, ID_PREVIEW);
    top->Add(m_pPreview, 1, wxEXPAND | wxALL, 5);
    m_pNotebook = new wxNotebook(this, ID_NOTEBOOK);
    m_pNotebook->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    top->Add(m_pNotebook, 1, wxEXPAND | wxALL, 5);

    auto addPage = [this](int id, const wxString& label, bool css) {
        wxStyledTextCtrl* field = CreateCodeEditor(m_pNotebook, id, css);
        m_pNotebook->AddPage(field, label, false);
        field->Bind(wxEVT_STC_CHANGE, &CObjectHtmlDlg::OnTextUpdated, this);
        return field;
    };
    const int mode = m_Html.m_nMode;
    const bool plainOnly = mode != CHtmlPreview::ModeCell && m_Html.m_bBeforeAfterOnly;
    m_pBeforeTag = addPage(ID_BEFORE_TAG, _("Before Tag"), false);
    if (!plainOnly)
        m_pInsideTag = addPage(ID_INSIDE_TAG, _("Inside Tag"), false);
    m_pAfterTag = addPage(ID_AFTER_TAG, _("After Tag"), false);
    if (mode == CHtmlPreview::ModeCell)
        m_pInsideAnchorOrCell = addPage(ID_INSIDE_ANCHOR_OR_CELL, _("Inside Cell"), false);
    else if (!plainOnly)
        m_pCustomStyle = addPage(ID_CUSTOM_STYLE, _("Custom Style"), true);
    if (mode == CHtmlPreview::ModeAnchor && !plainOnly && m_Html.m_bHasInsideAnchor &&
        m_Html.m_strObjectHtml.Contains(wxS("<a ")))
        m_pInsideAnchorOrCell = addPage(ID_INSIDE_ANCHOR_OR_CELL, _("Inside Anchor"), false);

    AddStandardButtons(this, top, wxALL);
    // The fields hold their texts from the start.
    TransferDataToWindow();
}

bool CObjectHtmlDlg::TransferDataToWindow()
{
    // The code fields are not bound by validators: their texts move here.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    for (const SField& f : kFields)
    {
        wxStyledTextCtrl* field = this->*f.field;
        if (field && field->GetText() != m_Html.*f.text)
        {
            field->SetText(m_Html.*f.text);
            field->EmptyUndoBuffer();
        }
    }
    m_bUpdating = updating;
    return wxDialog::TransferDataToWindow();
}

bool CObjectHtmlDlg::TransferDataFromWindow()
{
    for (const SField& f : kFields)
    {
        if (wxStyledTextCtrl* field = this->*f.field)
            m_Html.*f.text = field->GetText();
    }
    return wxDialog::TransferDataFromWindow();
}

void CObjectHtmlDlg::UpdateHtml()
{
    SetPreviewText(m_pPreview, CHtmlPreview::ObjectHtml(m_Html));
}

void CObjectHtmlDlg::OnTextUpdated(wxStyledTextEvent& event)
{
    event.Skip();
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    TransferDataFromWindow();
    UpdateHtml();
    m_bUpdating = false;
}
