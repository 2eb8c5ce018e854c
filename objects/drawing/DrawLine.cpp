#include "objects/drawing/DrawLine.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDrawLine, CBriselObject);

wxRect CDrawLine::GetPosition()
{
    // TODO(kind): the published rectangle of the line
    return m_rect;
}
