/*
 * Registers CWebInlineFrame with wxWidgets, which can then create it by name.
 */
#include "objects/WebInlineFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInlineFrame, CBriselObject);
