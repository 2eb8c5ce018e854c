#include "objects/DrawPolygon.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDrawPolygon, CBriselObject);
