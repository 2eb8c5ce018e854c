#include "frame/GuideSettings.h"

#include "app/AppSettings.h"

#include <wx/config.h>

#include <algorithm>

CGuideSettings CGuideSettings::From(const CAppSettings& s)
{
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

long CGuideSettings::ColourNumber(const wxColour& c)
{
    if (!c.IsOk())
        return 0;
    return static_cast<long>(c.Red()) | (static_cast<long>(c.Green()) << 8) | (static_cast<long>(c.Blue()) << 16);
}

void CGuideSettings::Write(wxConfigBase& c, const CAppSettings& s)
{
    c.Write("/HorzSpace", static_cast<long>(s.m_nHorzSpace));
    c.Write("/VertSpace", static_cast<long>(s.m_nVertSpace));
    c.Write("/ShowGrid", s.m_bShowGrid);
    c.Write("/SnapToGrid", s.m_bSnapToGrid);
    c.Write("/ShowTableCellOutlines", s.m_bShowTableCellOutlines);
    c.Write("/ShowRulerGuides", s.m_bShowRulerGuides);
    c.Write("/SnapToGuideLines", s.m_bSnapToGuideLines);
    c.Write("/RulerGuidesOnTop", s.m_bRulerGuidesOnTop);
    c.Write("/GridOnTop", s.m_bGridOnTop);
    c.Write("/GridColor", ColourNumber(s.m_colGrid));
    c.Write("/GuideColor", ColourNumber(s.m_colGuide));
    c.Flush();
}
