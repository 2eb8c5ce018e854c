/*
 * Registers CWebjQueryDialog with wxWidgets as a kind of CWebjQueryTabs.
 */
#include "objects/WebjQueryDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryDialog, CWebjQueryTabs);
