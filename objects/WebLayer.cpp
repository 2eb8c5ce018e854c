/*
 * Registers CWebLayer with wxWidgets as a kind of CWebForm.
 */
#include "objects/WebLayer.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayer, CWebForm);
