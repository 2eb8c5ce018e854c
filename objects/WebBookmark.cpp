/*
 * Registers CWebBookmark with wxWidgets, which can then create it by name.
 */
#include "objects/WebBookmark.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBookmark, CBriselObject);
