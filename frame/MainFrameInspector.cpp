// The main window's side of the property inspector: which rows it shows,
// the Copy and Paste menu of a row, the Events button, and the rows that
// follow a dragged object or a resized page. Edited rows are applied by the
// inspector itself, as one change of the page.
#include "frame/MainFrame.h"

#include "canvas/BriselCanvas.h"
#include "controls/EventsProperty.h"
#include "frame/ObjectManagerDlg.h"
#include "frame/PropertyInspector.h"
#include "model/BriselPageItem.h"
#include "model/ui/BriselPageRows.h"
#include "objects/BriselObject.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/propgridpagestate.h>

#include <algorithm>

namespace
{
// Sets a row's value the way the grid shows it, without a change event.
void ShowValue(wxPropertyGridPage* page, const char* name, const wxVariant& value)
{
    if (wxPGProperty* row = page->GetPropertyByName(name))
        page->GetGrid()->SetPropertyValue(row, value);
}
} // namespace

CBriselObject* CMainFrame::GetInspectorObject() const
{
    return m_pPropertyGrid ? m_pPropertyGrid->GetShownObject() : nullptr;
}

void CMainFrame::ForgetInspectorObject()
{
    if (m_pPropertyGrid)
        m_pPropertyGrid->ForgetShownObject();
}

void CMainFrame::RefreshPropertyGrid(CBriselView* /*view*/)
{
    ForgetInspectorObject();
    PropertyGridUpdateSelection(false);
}

void CMainFrame::PropertyGridUpdateSelection(bool fromCanvas)
{
    if (!m_pPropertyGrid)
        return;
    CBriselObject* before = GetInspectorObject();
    const std::vector<CBriselObject*>& selection = GetSelection();
    CBriselObject* first = selection.empty() ? nullptr : selection.front();
    m_pPropertyGrid->UpdateSelection(GetDocument(), GetPageItem(), first);
    if (m_pPropertyGrid->GetWidthForRows() > m_nRightDockWanted)
        QueueRightDockFit();
    if (first && first != before)
        ActivateToolbar(first->ShowsPictureToolbar());
    // Only a selection made on the canvas gives the canvas the keys back:
    // arrow keys in the object manager must never move objects.
    if (fromCanvas && m_pCanvas)
        m_pCanvas->SetFocus();
}

void CMainFrame::UpdateObjectManagerSelection()
{
    // With nothing selected the page's own row is the highlighted one, as
    // the inspector shows the page's rows.
    if (m_pObjectManager)
        m_pObjectManager->SelectObject(GetSelection().empty() ? nullptr : GetSelection().front());
}

void CMainFrame::OnPropertyGridChange(wxPropertyGridEvent& /*event*/)
{
    // The inspector has applied the row as one change of the page: its
    // undo step, the modified flags and the repaint. Nothing more to do.
}

void CMainFrame::OnPropertyGridRightClick(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (!row)
        return;
    wxMenu menu;
    menu.Append(wxID_COPY, _("Copy"));
    menu.Append(wxID_PASTE, _("Paste"));
    switch (GetPopupMenuSelectionFromUser(menu))
    {
    case wxID_COPY:
        CopyRowValue(row);
        break;
    case wxID_PASTE:
        PasteRowValue(row);
        break;
    default:
        break;
    }
}

void CMainFrame::CopyRowValue(wxPGProperty* row)
{
    if (!row)
        return;
    const wxString text = row->GetValueAsString(0);
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

void CMainFrame::PasteRowValue(wxPGProperty* row)
{
    if (!row || !m_pPropertyGrid || !wxTheClipboard->Open())
        return;
    wxString text;
    bool hasText = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
    {
        wxTextDataObject data;
        hasText = wxTheClipboard->GetData(data);
        text = data.GetText();
    }
    wxTheClipboard->Close();
    if (!hasText)
        return;
    // The row reads the text as it reads typing; text it cannot read, or
    // that gives its present value, changes nothing. A value it reads goes
    // the way of an edit: the inspector's checks, then its one change.
    wxVariant value = row->GetValue();
    if (!row->StringToValue(value, text, wxPG_FULL_VALUE))
        return;
    m_pPropertyGrid->GetGrid()->ChangePropertyValue(row, value);
}

void CMainFrame::PropertyGridEvents()
{
    wxPropertyGridPage* page = m_pPropertyGrid ? m_pPropertyGrid->GetPropertiesPage() : nullptr;
    if (!page)
        return;
    // Each kind names its events row its own way ("Events", "image.Events",
    // "shape.Events"): the row is the one that edits events.
    wxPGProperty* row = nullptr;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd() && !row; ++it)
    {
        if (wxDynamicCast(*it, wxEventsProperty))
            row = *it;
    }
    if (!row)
        return;
    wxPropertyGrid* grid = m_pPropertyGrid->GetGrid();
    grid->SelectProperty(row, true);
    wxWindow* button = grid->GetEditorControlSecondary();
    if (!button)
        return;
    // Pressed as a click presses it: through the grid's handling of its
    // editor controls, which takes the edited value from the row and reports
    // the change, the one way an edit becomes an undo step.
    const wxWindowList& children = button->GetChildren();
    wxWindow* pressedWindow = children.empty() ? button : children.front();
    wxCommandEvent pressed(wxEVT_BUTTON, pressedWindow->GetId());
    pressed.SetEventObject(pressedWindow);
    pressedWindow->GetEventHandler()->ProcessEvent(pressed);
}

void CMainFrame::PropertySynchronizePageSize(CBriselPageItem* item)
{
    wxPropertyGridPage* page = m_pPropertyGrid ? m_pPropertyGrid->GetPropertiesPage() : nullptr;
    // Only the page's own rows are the page's.
    if (!page || !item || GetInspectorObject() || item != GetPageItem())
        return;
    const wxSize size = item->m_Page.m_sizePage;
    for (auto [name, value] : {std::pair<const char*, int>(PageRows::Width, size.x), {PageRows::Height, size.y}})
    {
        wxPGProperty* row = page->GetPropertyByName(name);
        if (row && row->GetValue().GetLong() != value)
            page->GetGrid()->SetPropertyValue(row, static_cast<long>(value));
    }
}

void CMainFrame::PropertySynchronizeObjectSize(CBriselObject* object)
{
    wxPropertyGridPage* page = m_pPropertyGrid ? m_pPropertyGrid->GetPropertiesPage() : nullptr;
    // The rows are the first selected object's: another object's place
    // written into them would be applied to it by the next edit.
    if (!page || !object || object != GetInspectorObject())
        return;
    ShowValue(page, ObjectRows::Position, WXVARIANT(object->m_rect.GetPosition()));
    if (!object->m_bHidePositionRows)
        ShowValue(page, ObjectRows::Size, WXVARIANT(object->m_rect.GetSize()));
}

void CMainFrame::QueueRightDockFit()
{
    if (m_bRightDockChosen || m_bRightDockFitQueued)
        return;
    m_bRightDockFitQueued = true;
    CallAfter([this] {
        m_bRightDockFitQueued = false;
        FitRightDock();
    });
}

void CMainFrame::FitRightDock()
{
    if (m_bRightDockChosen || !m_pPropertyGrid || !m_pCanvas || IsIconized())
        return;
    // Only the dock the inspector is in, beside the canvas; a floating
    // inspector has its own size.
    const wxAuiPaneInfo& pane = m_mgr.GetPane("Properties");
    if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked() ||
        (pane.dock_direction != wxAUI_DOCK_RIGHT && pane.dock_direction != wxAUI_DOCK_LEFT))
        return;
    const wxString key =
        wxString::Format("dock_size(%d,%d,%d)=", pane.dock_direction, pane.dock_layer, pane.dock_row);
    const wxString layout = m_mgr.SavePerspective();
    const int at = layout.Find(key);
    long current = 0;
    if (at == wxNOT_FOUND || !layout.Mid(at + key.length()).BeforeFirst('|').ToLong(&current) || current <= 0)
        return;
    // A width other than the one fitted last was the user's, by the sash.
    if (m_nFittedRightDock >= 0 && current != m_nFittedRightDock)
    {
        m_bRightDockChosen = true;
        return;
    }
    m_nRightDockWanted = std::max(m_nRightDockWanted, m_pPropertyGrid->GetWidthForRows());
    // The dock keeps its first width at least; it grows as far as the canvas
    // keeps half of the window.
    const int first = pane.best_size.x;
    const int most = static_cast<int>(current) + m_pCanvas->GetSize().x - GetClientSize().x / 2;
    const int width = std::clamp(m_nRightDockWanted, first, std::max(first, most));
    m_nFittedRightDock = width;
    if (width == current)
        return;
    wxString fitted = layout;
    fitted.Replace(key + wxString::Format("%ld|", current), key + wxString::Format("%d|", width), false);
    m_mgr.LoadPerspective(fitted, false);
    UpdatePanes();
}
