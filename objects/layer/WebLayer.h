// CWebLayer: The layer container; the page header, footer and other layer kinds build on it.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/form/WebForm.h"

class CWebLayer : public CWebForm
{
    wxDECLARE_DYNAMIC_CLASS(CWebLayer);

public:
    CWebLayer() = default;

    enum Mode
    {
        ModeDefault = 0,
        ModeSticky = 1,
        ModeHeaderFooter = 2,
        ModeDocking = 3,
        ModeAnchored = 4,
        ModeFloating = 5,
        ModeModal = 6,
        ModePanel = 7
    };
    enum DockMode
    {
        DockCenterHorizontally = 0,
        DockCenterVertically = 1,
        DockCenter = 2,
        DockFill = 3,
        DockLeft = 4,
        DockRight = 5,
        DockTop = 6,
        DockBottom = 7
    };
    enum Alignment
    {
        AlignLeft = 0,
        AlignCenter = 1,
        AlignRight = 2,
        AlignStretch = 3 // children positioned and sized relative to the layer
    };

    int m_nMode = ModeDefault;
    int m_nDockMode = DockCenterHorizontally;
    int m_nAlignment = AlignLeft;
    bool m_bRelativeHorizontalSizing = false;
    bool m_bRelativeVerticalSizing = false;
    bool m_bAnchorLeft = false;
    bool m_bAnchorTop = false;
    bool m_bAnchorRight = false;
    bool m_bAnchorBottom = false;
    wxString m_strRight;  // CSS right, empty for none
    wxString m_strBottom; // CSS bottom, empty for none
};
