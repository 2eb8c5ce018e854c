#include "objects/layer/WebPageHeader.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPageHeader, CWebLayer);
