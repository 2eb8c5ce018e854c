#include "objects/master/WebMergedObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMergedObject, CBriselObject);
