#include "objects/master/WebContentPlaceHolder.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebContentPlaceHolder, CBriselObject);
