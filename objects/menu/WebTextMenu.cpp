#include "objects/menu/WebTextMenu.h"

#include "core/StringHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebTextMenu, CBriselObject);

wxString CWebTextMenu::GetName()
{
    return "TextMenu";
}

void CWebTextMenu::GetStyleClasses(wxArrayString& classes)
{
    if (!m_strCssClass.empty())
        AddIfUnique(classes, m_strCssClass);
}
