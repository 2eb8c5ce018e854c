#include "objects/text/WebMarquee.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMarquee, CBriselObject);
