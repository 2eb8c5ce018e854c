#include "objects/jqueryui/WebjQueryTabs.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryTabs, CWebLayer);
