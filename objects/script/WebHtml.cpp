#include "objects/script/WebHtml.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHtml, CBriselObject);
