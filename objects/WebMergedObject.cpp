/*
 * Registers CWebMergedObject with wxWidgets, which can then create it by name.
 */
#include "objects/WebMergedObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMergedObject, CBriselObject);
