/*
 * Registers CWebContentPlaceHolder with wxWidgets, which can then create it by name.
 */
#include "objects/WebContentPlaceHolder.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebContentPlaceHolder, CBriselObject);
