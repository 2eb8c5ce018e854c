/*
 * Chooses the parent window for inspector dialogs: the main window if there is one, else the
 * grid's top-level window, or null without a grid.
 */
#include "controls/InspectorDialogs.h"

#include "model/BriselUi.h"

#include <wx/window.h>

wxWindow* GetInspectorDialogParent(wxWindow* grid)
{
    if (CBriselUi* ui = CBriselUi::Get())
    {
        if (wxWindow* main = ui->GetMainWindow())
            return main;
    }
    return grid ? wxGetTopLevelParent(grid) : nullptr;
}
