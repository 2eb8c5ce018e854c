#include "objects/WebImage.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebImage, CBriselObject);

bool CWebImage::GetItemRect(int /*kind*/, wxRect& rect)
{
    // TODO(kind): the rectangles with drop shadow and reflection
    rect = m_rect;
    return !rect.IsEmpty();
}
