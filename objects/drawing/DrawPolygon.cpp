#include "objects/drawing/DrawPolygon.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDrawPolygon, CBriselObject);
