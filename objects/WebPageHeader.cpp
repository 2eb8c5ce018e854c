/*
 * Registers CWebPageHeader with wxWidgets as a kind of CWebLayer.
 */
#include "objects/WebPageHeader.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPageHeader, CWebLayer);
