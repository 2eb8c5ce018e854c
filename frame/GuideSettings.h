// The guide and grid settings command's part around its dialog: the values
// copied back on OK, each grid spacing at least 4, and the eleven keys
// written.
#pragma once

#include <wx/colour.h>

struct CAppSettings;

struct CGuideSettings
{
    int m_nHorzSpace = 10;
    int m_nVertSpace = 10;
    bool m_bShowGrid = false;
    bool m_bSnapToGrid = false;
    bool m_bShowTableCellOutlines = true;
    bool m_bShowRulerGuides = true;
    bool m_bSnapToGuideLines = true;
    bool m_bRulerGuidesOnTop = true;
    bool m_bGridOnTop = false;
    wxColour m_colGrid = wxColour(0, 0, 0);
    wxColour m_colGuide = wxColour(192, 192, 192);

    static CGuideSettings From(const CAppSettings& settings);
    // Into the settings, spacings raised to 4.
    void Apply(CAppSettings& settings) const;
    // Applies to the application's settings and writes their keys.
    bool Store() const;
};
