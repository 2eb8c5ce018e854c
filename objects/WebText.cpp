/*
 * Registers CWebText with wxWidgets, which can then create it by name.
 */
#include "objects/WebText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebText, CBriselObject);
