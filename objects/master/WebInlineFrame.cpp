#include "objects/master/WebInlineFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInlineFrame, CBriselObject);
