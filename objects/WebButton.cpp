/*
 * Registers CWebButton with wxWidgets, which can then create it by name.
 */
#include "objects/WebButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CBriselObject);
