#include "objects/jqueryui/WebjQueryDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);
