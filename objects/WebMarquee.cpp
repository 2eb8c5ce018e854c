/*
 * Registers CWebMarquee with wxWidgets, which can then create it by name.
 */
#include "objects/WebMarquee.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMarquee, CBriselObject);
