#include "objects/script/WebBookmark.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBookmark, CBriselObject);
