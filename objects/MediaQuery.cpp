#include "objects/MediaQuery.h"

#include "model/BreakPoint.h"
#include "objects/BriselObject.h"

void AddObjectToMediaQuery(CBriselObject* /*object*/, CBreakPoint& /*breakpoint*/, wxString& /*css*/)
{
    // TODO(base): the object's rule at the breakpoint
}
