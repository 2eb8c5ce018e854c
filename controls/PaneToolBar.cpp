#include "controls/PaneToolBar.h"

wxBEGIN_EVENT_TABLE(CPaneToolBar, wxAuiToolBar)
    EVT_SIZE(CPaneToolBar::OnToolBarSize)
wxEND_EVENT_TABLE()

CPaneToolBar::CPaneToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxAuiToolBar(parent, id, pos, size, style)
{
}

void CPaneToolBar::Update()
{
    // Painting now would paint the whole window (the toolkit paints all of
    // it that waits), at a size the layout is still changing.
    if (m_bSizing)
        return;
    wxAuiToolBar::Update();
}

void CPaneToolBar::OnToolBarSize(wxSizeEvent& event)
{
    // The toolkit's handler lays the tools out, asks for the toolbar to be
    // painted and paints it at once.
    m_bSizing = true;
    wxAuiToolBar::OnSize(event);
    m_bSizing = false;
}
