#include "controls/OverflowToolBar.h"

#include "controls/ToolBars.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

COverflowToolBar::COverflowToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : CPaneToolBar(parent, id, pos, size, style | wxAUI_TB_OVERFLOW)
{
    // Once for a burst of size events (the window's start is one): the
    // arrow follows the last size.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_bArrowQueued)
            return;
        m_bArrowQueued = true;
        CallAfter([this] {
            m_bArrowQueued = false;
            UpdateOverflowArrow();
        });
    });
    Bind(wxEVT_AUITOOLBAR_OVERFLOW_CLICK, [this](wxAuiToolBarEvent&) { ShowOverflowMenu(); });
}

bool COverflowToolBar::HidesTools() const
{
    if (!m_sizer)
        return false;
    int needed = m_sizer->CalcMin().x;
    if (m_overflowSizerItem && m_overflowSizerItem->IsShown())
        needed -= m_overflowSizerItem->GetMinSize().x;
    return needed > GetClientSize().x;
}

void COverflowToolBar::UpdateOverflowArrow()
{
    const bool hides = HidesTools();
    if (hides == GetOverflowVisible())
        return;
    SetOverflowVisible(hides);
    // The arrow's room is laid out (or given back to the tools) again.
    // Laying out sets the toolbar to the room of all its tools; the
    // window's layout gave it its size and a smaller minimum (it may
    // shrink to the arrow), which it keeps.
    const wxSize size = GetSize();
    const wxSize minimum = GetMinSize();
    Realize();
    SetMinSize(minimum);
    SetSize(size);
}

std::vector<const wxAuiToolBarItem*> COverflowToolBar::HiddenTools() const
{
    std::vector<const wxAuiToolBarItem*> hidden;
    if (!GetOverflowVisible())
        return hidden;
    for (size_t i = 0; i < m_items.GetCount(); ++i)
    {
        const wxAuiToolBarItem& item = m_items[i];
        const int kind = item.GetKind();
        if (kind != wxITEM_NORMAL && kind != wxITEM_CHECK && kind != wxITEM_SEPARATOR)
            continue;
        if (!GetToolFitsByIndex(static_cast<int>(i)))
            hidden.push_back(&item);
    }
    return hidden;
}

wxMenu* COverflowToolBar::CreateOverflowMenu() const
{
    auto* menu = new wxMenu;
    const wxFrame* frame = wxDynamicCast(wxGetTopLevelParent(const_cast<COverflowToolBar*>(this)), wxFrame);
    const wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    for (const wxAuiToolBarItem* item : HiddenTools())
    {
        if (item->GetKind() == wxITEM_SEPARATOR)
        {
            if (menu->GetMenuItemCount() && !menu->GetMenuItems().back()->IsSeparator())
                menu->AppendSeparator();
            continue;
        }
        const int id = item->GetId();
        wxString label = item->GetLabel();
        if (label.empty())
            label = item->GetShortHelp();
        // A tool that the menu bar shows as a check item shows and hides
        // something: the same here, so that its state is shown and set.
        const wxMenuItem* same = bar ? bar->FindItem(id) : nullptr;
        const bool toggle = item->GetKind() == wxITEM_CHECK || (same && same->IsCheckable());
        wxMenuItem* entry = new wxMenuItem(menu, id, label, wxEmptyString, toggle ? wxITEM_CHECK : wxITEM_NORMAL);
        if (!toggle)
            entry->SetBitmap(item->GetBitmapBundle().GetBitmapFor(this));
        menu->Append(entry);
        if (toggle && item->GetState() & wxAUI_BUTTON_STATE_CHECKED)
            entry->Check(true);
    }
    while (menu->GetMenuItemCount() && menu->GetMenuItems().back()->IsSeparator())
        menu->Destroy(menu->GetMenuItems().back());
    return menu;
}

wxRect COverflowToolBar::OverflowArrow() const
{
    return GetOverflowVisible() && m_overflowSizerItem ? GetOverflowRect() : wxRect();
}

void COverflowToolBar::ShowOverflowMenu()
{
    std::unique_ptr<wxMenu> menu(CreateOverflowMenu());
    if (!menu->GetMenuItemCount())
        return;
    const wxRect arrow = GetOverflowRect();
    RunPopupMenu(this, *menu, wxPoint(arrow.x, arrow.GetBottom()));
}
