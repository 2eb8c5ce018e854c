/*
 * Generates the member functions of the object array the header declares.
 */
#include "model/JavaScriptProperty.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(CArrayJavaScriptPropertyBase);
