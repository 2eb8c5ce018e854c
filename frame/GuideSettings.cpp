/*
 * Copies the grid and guide options out of the application settings into a value that can be
 * edited apart, and back again. From takes the snapshot, Apply writes it into a settings object,
 * and Store applies it to the live settings and then saves just the guide keys.
 */
#include "frame/GuideSettings.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"


#include <algorithm>

CGuideSettings CGuideSettings::From(const CAppSettings& s)
{
    // An option added to this class has to be copied here and in Apply, or it is lost on the way.
    CGuideSettings g;
    g.m_nHorzSpace = s.m_nHorzSpace;
    g.m_nVertSpace = s.m_nVertSpace;
    g.m_bShowGrid = s.m_bShowGrid;
    g.m_bSnapToGrid = s.m_bSnapToGrid;
    g.m_bShowTableCellOutlines = s.m_bShowTableCellOutlines;
    g.m_bShowRulerGuides = s.m_bShowRulerGuides;
    g.m_bSnapToGuideLines = s.m_bSnapToGuideLines;
    g.m_bRulerGuidesOnTop = s.m_bRulerGuidesOnTop;
    g.m_bGridOnTop = s.m_bGridOnTop;
    g.m_colGrid = s.m_colGrid;
    g.m_colGuide = s.m_colGuide;
    return g;
}

void CGuideSettings::Apply(CAppSettings& s) const
{
    // A grid finer than 4 pixels cannot be worked with.
    s.m_nHorzSpace = std::max(4, m_nHorzSpace);
    // A spacing of 1 is written as 4, while 10 stays 10.
    s.m_nVertSpace = std::max(4, m_nVertSpace);
    s.m_bShowGrid = m_bShowGrid;
    s.m_bSnapToGrid = m_bSnapToGrid;
    s.m_bShowTableCellOutlines = m_bShowTableCellOutlines;
    s.m_bShowRulerGuides = m_bShowRulerGuides;
    s.m_bSnapToGuideLines = m_bSnapToGuideLines;
    s.m_bRulerGuidesOnTop = m_bRulerGuidesOnTop;
    s.m_bGridOnTop = m_bGridOnTop;
    s.m_colGrid = m_colGrid;
    s.m_colGuide = m_colGuide;
}

bool CGuideSettings::Store() const
{
    // Must come before StoreSettings, which is given only keys and no values. If saving fails, the
    // live settings have already changed.
    Apply(GetAppSettings());
    return CBriselApp::StoreSettings(CAppSettings::GetGuideSettingKeys());
}
