/*
 * Registers CWebHtml with wxWidgets, which can then create it by name.
 */
#include "objects/WebHtml.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHtml, CBriselObject);
