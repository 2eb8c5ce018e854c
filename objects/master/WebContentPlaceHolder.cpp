#include "objects/master/WebContentPlaceHolder.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebContentPlaceHolder, CBriselObject);

bool CWebContentPlaceHolder::UseDIV()
{
    return false;
}

int CWebContentPlaceHolder::GetBoxBorderWidth()
{
    return m_nBorderWidth;
}
