#include "objects/layer/WebLayer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayer, CWebForm);
