// The page record and the page's undo checkpoint.
#include "model/BriselPage.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/BriselObject.h"

bool CBriselPage::Serialize(wxSerialize& ar)
{
    // TODO(doc): the page record with its objects and version gates
    return ar.IsOk();
}

void CBriselPage::CheckPoint()
{
    // TODO(doc): time stamp, snapshot at the front, limit, empty redo
}
