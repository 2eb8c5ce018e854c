// The object base's part of a stored record as the program of an older
// file version wrote it, for tests that read records at the version gates.
#pragma once

#include "core/wxSerialize.h"
#include "objects/BriselObject.h"

namespace archivetest
{
// The object base's part of a record (no events, transitions or
// animations) as a project of the given version holds it.
inline void WriteBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    ar << 0;
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    if (version >= 120)
    {
        ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
        ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
        SerializeColor(ar, o.m_colShadow);
        SerializeColor(ar, o.m_colFill2);
        ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
    }
    if (version >= 188)
        ar << o.m_nPaddingLeft << o.m_nPaddingTop << o.m_nPaddingRight << o.m_nPaddingBottom;
    if (version >= 290)
    {
        ar << o.m_nMarginLeft << o.m_nMarginTop << o.m_nMarginRight << o.m_nMarginBottom;
        ar << o.m_bIncludeVisibility << 0 << 0 << o.m_strBackgroundSize;
    }
}
} // namespace archivetest
