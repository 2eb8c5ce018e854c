#include "html/HtmlObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlObject, wxObject);
