#include "objects/menu/WebPanelMenu.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebPanelMenu, CBriselObject);

wxString CWebPanelMenu::GetName()
{
    return "PanelMenu";
}
