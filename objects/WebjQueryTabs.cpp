/*
 * Registers CWebjQueryTabs with wxWidgets as a kind of CWebLayer.
 */
#include "objects/WebjQueryTabs.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryTabs, CWebLayer);
