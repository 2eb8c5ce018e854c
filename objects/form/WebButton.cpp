#include "objects/form/WebButton.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CBriselObject);
