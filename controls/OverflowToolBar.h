// COverflowToolBar: a toolbar whose overflow arrow shows only while its
// window is too narrow for every tool, and whose arrow's menu lists the tools
// the narrow window hides by their labels (the ones that show and hide a pane
// as check items). The main toolbar and the text-format toolbar are both of
// it, so that both offer what a narrow window hides in the same way.
#pragma once

#include "controls/PaneToolBar.h"

#include <vector>

class wxMenu;

class COverflowToolBar : public CPaneToolBar
{
public:
    COverflowToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // True when the tools need more room than the toolbar has.
    bool HidesTools() const;
    void UpdateOverflowArrow();
    wxMenu* CreateOverflowMenu() const;
    // Where the arrow is (in the toolbar), empty while it is hidden.
    wxRect OverflowArrow() const;
    void ShowOverflowMenu();

private:
    std::vector<const wxAuiToolBarItem*> HiddenTools() const;

    bool m_bArrowQueued = false;
};
