/*
 * Supplies the class information with which wxWidgets creates CToolsTestObject by name.
 */
#include "SiteToolsKinds.h"

wxIMPLEMENT_DYNAMIC_CLASS(CToolsTestObject, CBriselObject);
