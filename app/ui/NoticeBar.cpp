/*
 * Builds a bar that starts hidden and is shown and hidden on request. ShowMessage and Dismiss
 * first change the bar's own visibility and then call Relayout, which passes that state on to
 * whatever places the bar: the parent's wxAuiManager if it has a pane for it, otherwise the
 * parent's own layout.
 */
#include "app/ui/NoticeBar.h"

#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CNoticeBar::CNoticeBar(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    // The colours of a warning that stands out from any theme.
    SetBackgroundColour(wxColour(255, 244, 189));
    SetForegroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_WARNING, wxART_BUTTON)), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 6);
    m_pText = new wxStaticText(this, wxID_ANY, wxEmptyString);
    sizer->Add(m_pText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    auto* close = new wxButton(this, wxID_CLOSE, wxString::FromUTF8("\xC3\x97"), wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT | wxBORDER_NONE);
    close->SetToolTip(_("Close"));
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Dismiss(); });
    sizer->Add(close, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    SetSizer(sizer);
    Hide();
}

void CNoticeBar::ShowMessage(const wxString& text)
{
    m_message = text;
    m_pText->SetLabel(text);
    // Wrap puts line breaks into the label, so m_message keeps the text as given. A parent 800
    // pixels wide wraps at 720; the check keeps the wrap width positive.
    const int width = GetParent()->GetClientSize().x;
    if (width > 80)
        m_pText->Wrap(width - 80);
    Show();
    Relayout();
}

void CNoticeBar::Dismiss()
{
    Hide();
    Relayout();
}

void CNoticeBar::Relayout()
{
    wxWindow* parent = GetParent();
    if (wxAuiManager* manager = wxAuiManager::GetManager(parent))
    {
        // For a window it does not manage, GetPane returns a pane that is not IsOk, and the plain
        // layout below applies.
        wxAuiPaneInfo& pane = manager->GetPane(this);
        if (pane.IsOk())
        {
            const wxSize best(parent->GetClientSize().x, GetBestSize().y);
            pane.BestSize(best).MinSize(wxSize(-1, best.y)).Show(IsShown());
            manager->Update();
            return;
        }
    }
    Layout();
    parent->Layout();
}
