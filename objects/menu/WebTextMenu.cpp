#include "objects/menu/WebTextMenu.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebTextMenu, CBriselObject);

wxString CWebTextMenu::GetName()
{
    return "TextMenu";
}
