#include "objects/form/WebForm.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebForm, CBriselObject);

wxString CWebForm::GetName()
{
    return "Form";
}

void CWebForm::RemoveObject(int id)
{
    m_arrChildIDs.erase(std::remove(m_arrChildIDs.begin(), m_arrChildIDs.end(), id), m_arrChildIDs.end());
}

wxPoint CWebForm::GetObjectOffset(int /*id*/, int /*width*/, int /*height*/)
{
    return wxPoint(0, 0);
}
