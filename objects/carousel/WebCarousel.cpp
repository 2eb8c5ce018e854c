#include "objects/carousel/WebCarousel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebCarousel, CWebjQueryTabs);

wxPoint CWebCarousel::GetObjectOffset(int /*id*/, int /*width*/, int /*height*/)
{
    // TODO(kind): minus the panel index times the width for a child of a panel
    return wxPoint(0, 0);
}

CBriselObject::PagePlacement CWebCarousel::GetPagePlacement(bool centeredPage)
{
    if (centeredPage && m_bScaleMode)
        return PlacedInOwnWrapper;
    return CWebjQueryTabs::GetPagePlacement(centeredPage);
}
