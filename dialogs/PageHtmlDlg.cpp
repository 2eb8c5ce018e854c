#include "dialogs/PageHtmlDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/CodeEditorSetup.h"
#include "model/HtmlPreview.h"

#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>

namespace
{
const char* const kTabs[] = {wxTRANSLATE("Start of Page"),     wxTRANSLATE("Between <head></head> tags"),
                             wxTRANSLATE("Inside <body> tag"), wxTRANSLATE("After <body> tag"),
                             wxTRANSLATE("Before </body> tag"), wxTRANSLATE("End of Page")};
} // namespace

CPageHtmlDlg::CPageHtmlDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CPageHtmlDlg::~CPageHtmlDlg() = default;

void CPageHtmlDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Generated HTML for this page:")), 0, wxALL, 5);
    m_pPreview = CreateHtmlPreview(this, ID_PREVIEW);
    top->Add(m_pPreview, 1, wxEXPAND | wxALL, 5);
    m_pNotebook = new wxNotebook(this, ID_NOTEBOOK);
    m_pNotebook->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    top->Add(m_pNotebook, 1, wxEXPAND | wxALL, 5);
    for (int i = 0; i < CHtmlPreview::PageTextCount; ++i)
    {
        m_pFields[i] = CreateCodeEditor(m_pNotebook, TextId(i), false);
        m_pNotebook->AddPage(m_pFields[i], wxGetTranslation(kTabs[i]), false);
        m_pFields[i]->Bind(wxEVT_STC_CHANGE, &CPageHtmlDlg::OnTextUpdated, this);
    }
    AddStandardButtons(this, top, wxALL);
}

void CPageHtmlDlg::OnInitDialog()
{
    while (m_arrTexts.GetCount() < static_cast<size_t>(CHtmlPreview::PageTextCount))
        m_arrTexts.Add(wxString());
    m_bUpdating = true;
    TransferDataToWindow();
    UpdateHtml();
    m_bUpdating = false;
    if (m_nSelectedTab > 0 && m_nSelectedTab < CHtmlPreview::PageTextCount)
        m_pNotebook->SetSelection(static_cast<size_t>(m_nSelectedTab));
}

bool CPageHtmlDlg::TransferDataToWindow()
{
    // The code fields are not bound by validators: their texts move here.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    for (int i = 0; i < CHtmlPreview::PageTextCount; ++i)
    {
        const wxString text = static_cast<size_t>(i) < m_arrTexts.GetCount() ? m_arrTexts[i] : wxString();
        if (m_pFields[i]->GetText() != text)
        {
            m_pFields[i]->SetText(text);
            m_pFields[i]->EmptyUndoBuffer();
        }
    }
    m_bUpdating = updating;
    return wxDialog::TransferDataToWindow();
}

bool CPageHtmlDlg::TransferDataFromWindow()
{
    m_arrTexts.Clear();
    for (int i = 0; i < CHtmlPreview::PageTextCount; ++i)
        m_arrTexts.Add(m_pFields[i]->GetText());
    return wxDialog::TransferDataFromWindow();
}

void CPageHtmlDlg::UpdateHtml()
{
    SetPreviewText(m_pPreview, CHtmlPreview::PageHtml(m_strPageHtml, m_arrTexts));
}

void CPageHtmlDlg::OnTextUpdated(wxStyledTextEvent& event)
{
    event.Skip();
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    TransferDataFromWindow();
    UpdateHtml();
    m_bUpdating = false;
}
