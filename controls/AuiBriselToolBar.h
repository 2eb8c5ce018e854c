// wxAuiBriselToolBar: the text-format toolbar. Its "Text Color" and
// "Background Color" tools send no command: a press opens the colour palette
// popup at the tool, preset with the colour of the edited text, and the
// colour picked there goes to the text through the colour target. A window
// too narrow for its tools offers the hidden ones behind its overflow arrow.
#pragma once

#include "controls/OverflowToolBar.h"

#include "commands/CommandIds.h"
#include "controls/ColourPopupOwner.h"

class wxColourPickerPopup;
class CTextColourTarget;

class wxAuiBriselToolBar : public COverflowToolBar, public CColourPopupOwner
{
    wxDECLARE_CLASS(wxAuiBriselToolBar);

public:
    static constexpr int TextColourTool = ID_FORMAT_TEXT_COLOR;
    static constexpr int BackgroundColourTool = ID_FORMAT_BACKGROUND_COLOR;

    wxAuiBriselToolBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxAUI_TB_DEFAULT_STYLE);
    ~wxAuiBriselToolBar() override;

    void SetColourTarget(CTextColourTarget* target) { m_pTarget = target; }

    void OnLeftDown(wxMouseEvent& event);
    void DestroyPopup() override;
    bool IsColorPanelVisible() const { return m_pColourPopup != nullptr; }
    void SetColour(const wxColour& colour) override;
    wxColourPickerPopup* GetColourPopup() const { return m_pColourPopup; }
    int GetColourTool() const { return m_nColourTool; }

    // Where the popup opens for a tool whose lower-left corner is at anchor
    // (screen), on a display area: below the tool, above the toolbar whose
    // top is at toolbarTop when there is no room below, right-aligned to the
    // tool's left edge when there is no room at the right.
    static wxPoint PlacePopup(const wxRect& area, const wxPoint& anchor, int toolbarTop);

private:
    wxColourPickerPopup* m_pColourPopup = nullptr;
    int m_nColourTool = 0;
    CTextColourTarget* m_pTarget = nullptr;

    wxDECLARE_EVENT_TABLE();
};
