#include "frame/ObjectManagerDlg.h"

#include "commands/CommandIds.h"
#include "controls/PaneToolBar.h"
#include "core/ModalDialog.h"
#include "frame/BriselObjectItemData.h"
#include "frame/MainFrame.h"
#include "controls/ObjectsImageList.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace
{
enum
{
    ID_SHOW_HIDE = 11038,
    // The object menu's commands are the program's own.
    ID_MOVE_TO_FRONT = ID_ALIGN_MOVE_TO_FRONT,
    ID_MOVE_TO_BACK = ID_ALIGN_MOVE_TO_BACK,
    ID_MOVE_FORWARD = ID_ALIGN_MOVE_FORWARD,
    ID_MOVE_BACK = ID_ALIGN_MOVE_BACK,
};

bool OnPage(CBriselPageItem* item, CBriselObject* object)
{
    const auto& objects = item->m_Page.m_arrObjects;
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Clears a flag when the scope ends.
class CFlagScope
{
public:
    explicit CFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CFlagScope() { m_flag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_flag;
};
} // namespace

const wxColour CObjectManagerDlg::s_hiddenColour(192, 192, 192);

wxIMPLEMENT_DYNAMIC_CLASS(CObjectManagerDlg, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CObjectManagerDlg, wxPanel)
    EVT_MENU(wxID_DELETE, CObjectManagerDlg::OnDelete)
    EVT_MENU(ID_PROPERTIES, CObjectManagerDlg::OnProperties)
    EVT_MENU(ID_MOVE_FORWARD, CObjectManagerDlg::OnMoveForward)
    EVT_MENU(ID_MOVE_BACK, CObjectManagerDlg::OnMoveBack)
    EVT_MENU(ID_MOVE_TO_FRONT, CObjectManagerDlg::OnMoveToFront)
    EVT_MENU(ID_MOVE_TO_BACK, CObjectManagerDlg::OnMoveToBack)
    EVT_MENU(ID_SHOW_HIDE, CObjectManagerDlg::OnShowHide)
    EVT_UPDATE_UI(wxID_DELETE, CObjectManagerDlg::OnUpdateDelete)
    EVT_UPDATE_UI(ID_PROPERTIES, CObjectManagerDlg::OnUpdateDelete)
    EVT_UPDATE_UI(ID_MOVE_FORWARD, CObjectManagerDlg::OnUpdateMove)
    EVT_UPDATE_UI(ID_MOVE_BACK, CObjectManagerDlg::OnUpdateMove)
    EVT_UPDATE_UI(ID_MOVE_TO_FRONT, CObjectManagerDlg::OnUpdateMove)
    EVT_UPDATE_UI(ID_MOVE_TO_BACK, CObjectManagerDlg::OnUpdateMove)
    EVT_UPDATE_UI(ID_SHOW_HIDE, CObjectManagerDlg::OnUpdateShowHide)
    EVT_CONTEXT_MENU(CObjectManagerDlg::OnContextMenu)
    EVT_TREE_SEL_CHANGED(CMainFrame::ID_TREE, CObjectManagerDlg::OnSelectionChanged)
wxEND_EVENT_TABLE()
// clang-format on

CObjectManagerDlg::CObjectManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(parent, id, pos, size, style);
}

bool CObjectManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CObjectManagerDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    m_pToolBar = new CPaneToolBar(this, CMainFrame::ID_OBJECT_TOOLBAR, wxDefaultPosition, wxSize(-1, 28),
                                  wxAUI_TB_PLAIN_BACKGROUND);
    m_pToolBar->SetToolBitmapSize(wxSize(16, 16));
    auto addTool = [this](int id, const wxString& label, const char* image) {
        m_pToolBar->AddTool(id, label, LoadObjectKindBundle(image), wxNullBitmap, wxITEM_NORMAL, label, wxEmptyString,
                            nullptr);
    };
    addTool(wxID_DELETE, _("Delete"), "toolbar_delete_png");
    m_pToolBar->AddSeparator();
    addTool(ID_MOVE_FORWARD, _("Move Forward"), "toolbar_moveforward_png");
    addTool(ID_MOVE_BACK, _("Move Back"), "toolbar_moveback_png");
    addTool(ID_MOVE_TO_FRONT, _("Move to Front"), "toolbar_movetofront_png");
    addTool(ID_MOVE_TO_BACK, _("Move to Back"), "toolbar_movetoback_png");
    addTool(ID_SHOW_HIDE, _("Toggle Visibility"), "toolbar_hide_png");
    m_pToolBar->Realize();
    sizer->Add(m_pToolBar, 0, wxEXPAND | wxALL, 3);

    m_pTree = new wxTreeCtrl(this, CMainFrame::ID_TREE, wxDefaultPosition, wxSize(100, 100),
                             wxTR_HAS_BUTTONS | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SIMPLE, wxDefaultValidator,
                             "treeCtrl");
    sizer->Add(m_pTree, 1, wxEXPAND | wxALL, 3);
    m_pTree->SetFont(*wxSMALL_FONT);
    m_pTree->AssignImageList(CreateObjectsImageList());
}

CMainFrame* CObjectManagerDlg::GetFrame() const
{
    return wxDynamicCast(wxGetTopLevelParent(const_cast<CObjectManagerDlg*>(this)), CMainFrame);
}

void CObjectManagerDlg::Clear()
{
    CFlagScope busy(m_bBusy);
    m_pTree->DeleteAllItems();
}

void CObjectManagerDlg::RebuildRows(bool /*force*/)
{
    CMainFrame* frame = GetFrame();
    if (!frame || !IsShownOnScreen() || frame->m_bDocumentClosing)
        return;
    CBriselPageItem* item = frame->GetPageItem();
    if (!item)
        return;

    CBriselObject* remembered = GetSelectedObject();
    {
        CFlagScope busy(m_bBusy);
        m_pTree->DeleteAllItems();
        ShowObjects(item);
    }
    wxTreeItemId row;
    if (m_pTree->GetRootItem().IsOk())
        row = remembered ? FindItem(m_pTree->GetRootItem(), remembered) : m_pTree->GetRootItem();
    if (row.IsOk())
    {
        CFlagScope restoring(m_bRestoring);
        m_pTree->SelectItem(row);
        m_pTree->EnsureVisible(row);
    }
}

void CObjectManagerDlg::ShowObjects(CBriselPageItem* item)
{
    if (!item)
        return;
    const wxTreeItemId root = m_pTree->AddRoot(wxFileNameFromPath(item->m_strName), 0, 0);
    m_pTree->Freeze();
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (!object || object->m_nContainerID != -1)
            continue;
        const int image = object->GetImageIndex();
        wxTreeItemId row = m_pTree->AppendItem(root, object->m_strID, image, image, new CBriselObjectItemData(object));
        if (!object->IsVisible())
            m_pTree->SetItemTextColour(row, s_hiddenColour);
        ShowChildObjects(item, object, row, 0);
    }
    m_pTree->Expand(root);
    m_pTree->Thaw();
}

void CObjectManagerDlg::ShowChildObjects(CBriselPageItem* item, CBriselObject* object, wxTreeItemId& row, int depth)
{
    const std::vector<int>* children = object ? object->GetChildIDs() : nullptr;
    if (!children)
        return;
    // A damaged project can make containers hold each other: a container
    // never shows below itself, and the nesting is no deeper than the page
    // has objects.
    if (depth > static_cast<int>(item->m_Page.m_arrObjects.size()))
        return;
    for (int id : *children)
    {
        CBriselObject* child = nullptr;
        for (CBriselObject* candidate : item->m_Page.m_arrObjects)
        {
            if (candidate && candidate->m_nObjectID == id)
            {
                child = candidate;
                break;
            }
        }
        if (!child || child == object)
            continue;
        bool onPath = false;
        for (wxTreeItemId up = row; up.IsOk() && !onPath; up = m_pTree->GetItemParent(up))
        {
            auto* data = static_cast<CBriselObjectItemData*>(m_pTree->GetItemData(up));
            onPath = data && data->m_pObject == child;
        }
        if (onPath)
            continue;
        const int image = child->GetImageIndex();
        wxTreeItemId childRow = m_pTree->AppendItem(row, child->m_strID, image, image, new CBriselObjectItemData(child));
        if (!child->IsVisible())
            m_pTree->SetItemTextColour(childRow, s_hiddenColour);
        ShowChildObjects(item, child, childRow, depth + 1);
    }
    m_pTree->Expand(row);
}

wxTreeItemId CObjectManagerDlg::FindItem(const wxTreeItemId& parent, CBriselObject* object) const
{
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_pTree->GetNextChild(parent, cookie))
    {
        auto* data = static_cast<CBriselObjectItemData*>(m_pTree->GetItemData(child));
        if (data && data->m_pObject == object)
            return child;
        if (m_pTree->ItemHasChildren(child))
        {
            wxTreeItemId found = FindItem(child, object);
            if (found.IsOk())
                return found;
        }
    }
    return wxTreeItemId();
}

CBriselObject* CObjectManagerDlg::GetSelectedObject() const
{
    wxTreeItemId row = m_pTree->GetSelection();
    if (!row.IsOk() || row == m_pTree->GetRootItem())
        return nullptr;
    auto* data = static_cast<CBriselObjectItemData*>(m_pTree->GetItemData(row));
    return data ? data->m_pObject : nullptr;
}

void CObjectManagerDlg::SelectObject(CBriselObject* object)
{
    if (!IsShownOnScreen() || m_bBusy || !m_pTree->GetRootItem().IsOk())
        return;
    wxTreeItemId row = object ? FindItem(m_pTree->GetRootItem(), object) : m_pTree->GetRootItem();
    if (row.IsOk())
    {
        m_pTree->SelectItem(row);
        m_pTree->EnsureVisible(row);
    }
}

void CObjectManagerDlg::UpdatePageName(const wxString& name)
{
    if (IsShownOnScreen() && m_pTree->GetRootItem().IsOk())
        m_pTree->SetItemText(m_pTree->GetRootItem(), name);
}

void CObjectManagerDlg::OnSelectionChanged(wxTreeEvent& /*event*/)
{
    // Consumed here: the site tree shares the id, and the main window must
    // not take an object row for a page.
    if (m_bRestoring || m_bBusy)
        return;
    CBriselObject* object = GetSelectedObject();
    CMainFrame* frame = GetFrame();
    if (!object || !frame)
        return;
    CBriselPageItem* item = frame->GetPageItem();
    if (!item || !OnPage(item, object) || !object->m_bVisible)
        return;
    CFlagScope busy(m_bBusy);
    frame->SelectObject(object);
}

CBriselObject* CObjectManagerDlg::GetActionObject(CBriselPageItem** itemOut) const
{
    CMainFrame* frame = GetFrame();
    CBriselObject* object = GetSelectedObject();
    CBriselPageItem* item = frame ? frame->GetPageItem() : nullptr;
    if (!object || !item || !OnPage(item, object))
        return nullptr;
    if (itemOut)
        *itemOut = item;
    return object;
}

void CObjectManagerDlg::OnDelete(wxCommandEvent& /*event*/)
{
    CBriselObject* object = GetActionObject(nullptr);
    CMainFrame* frame = GetFrame();
    if (!object || !frame)
        return;
    if (object->m_bLocked)
    {
        // Nothing was removed: no undo step and the project stays as it was.
        wxMessageDialog message(nullptr, _("One or more objects are locked and can not be deleted!"),
                                _("Delete object(s)"), wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(message);
        return;
    }
    frame->DeleteThroughCanvas(object);
}

void CObjectManagerDlg::OnProperties(wxCommandEvent& /*event*/)
{
    // The main window's Properties command ends here when it reaches the panel.
}

void CObjectManagerDlg::Restack(wxCommandEvent& event)
{
    CMainFrame* frame = GetFrame();
    CBriselObject* object = GetSelectedObject();
    if (!frame || !object || !frame->GetPageItem() || !object->IsVisible())
        return;
    frame->RestackThroughCanvas(object, event);
}

void CObjectManagerDlg::OnMoveForward(wxCommandEvent& event)
{
    Restack(event);
}

void CObjectManagerDlg::OnMoveBack(wxCommandEvent& event)
{
    Restack(event);
}

void CObjectManagerDlg::OnMoveToFront(wxCommandEvent& event)
{
    Restack(event);
}

void CObjectManagerDlg::OnMoveToBack(wxCommandEvent& event)
{
    Restack(event);
}

void CObjectManagerDlg::ColourRows(const wxTreeItemId& row)
{
    if (!row.IsOk())
        return;
    if (auto* data = static_cast<CBriselObjectItemData*>(m_pTree->GetItemData(row)); data && data->m_pObject)
        m_pTree->SetItemTextColour(row, data->m_pObject->IsVisible() ? *wxBLACK : s_hiddenColour);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(row, cookie); child.IsOk();
         child = m_pTree->GetNextChild(row, cookie))
        ColourRows(child);
}

void CObjectManagerDlg::OnShowHide(wxCommandEvent& /*event*/)
{
    CBriselPageItem* item = nullptr;
    CBriselObject* object = GetActionObject(&item);
    CMainFrame* frame = GetFrame();
    if (!object || !frame)
        return;
    CPageChange change(frame->GetDocument(), item);
    object->m_bVisible = !object->m_bVisible;
    object->Invalidate();
    // A container shown shows what it holds (a form its fields), however
    // deep; its rows below it say so too.
    if (object->m_bVisible && item)
    {
        std::vector<int> pending;
        if (const std::vector<int>* children = object->GetChildIDs())
            pending = *children;
        std::set<int> done{object->m_nObjectID};
        while (!pending.empty())
        {
            const int id = pending.back();
            pending.pop_back();
            if (!done.insert(id).second)
                continue;
            for (CBriselObject* child : item->m_Page.m_arrObjects)
                if (child && child->m_nObjectID == id)
                {
                    child->m_bVisible = true;
                    child->Invalidate();
                    if (const std::vector<int>* inner = child->GetChildIDs())
                        pending.insert(pending.end(), inner->begin(), inner->end());
                    break;
                }
        }
    }
    ColourRows(m_pTree->GetSelection());
    change.Commit(CPageChange::Refresh);
}

void CObjectManagerDlg::OnUpdateDelete(wxUpdateUIEvent& event)
{
    const wxTreeItemId row = m_pTree->GetSelection();
    CMainFrame* frame = GetFrame();
    // Removing and restacking go through the canvas; without a project on
    // it they are off.
    event.Enable(row.IsOk() && row != m_pTree->GetRootItem() && frame && frame->GetActiveBriselView());
}

void CObjectManagerDlg::OnUpdateMove(wxUpdateUIEvent& event)
{
    OnUpdateDelete(event);
}

void CObjectManagerDlg::OnUpdateShowHide(wxUpdateUIEvent& event)
{
    const wxTreeItemId row = m_pTree->GetSelection();
    if (!row.IsOk() || row == m_pTree->GetRootItem())
    {
        event.Enable(false);
        return;
    }
    event.Enable(true);
    CBriselObject* object = GetActionObject(nullptr);
    if (object && event.GetEventObject() != m_pToolBar)
        event.SetText(object->IsVisible() ? _("Hide object") : _("Unhide object"));
}

wxMenu* CObjectManagerDlg::CreateContextMenu() const
{
    auto* menu = new wxMenu;
    menu->Append(wxID_DELETE, _("&Delete"));
    menu->AppendSeparator();
    menu->Append(ID_SHOW_HIDE, _("Show/Hide"));
    menu->AppendSeparator();
    menu->Append(ID_MOVE_TO_FRONT, _("Move To Front"));
    menu->Append(ID_MOVE_TO_BACK, _("Move To Back"));
    menu->Append(ID_MOVE_FORWARD, _("Move Forward"));
    menu->Append(ID_MOVE_BACK, _("Move Back"));
    return menu;
}

void CObjectManagerDlg::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint point = event.GetPosition();
    if (point == wxDefaultPosition)
    {
        const wxSize size = GetSize();
        point = wxPoint(size.x / 2, size.y / 2);
    }
    else
    {
        point = ScreenToClient(point);
    }
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get(), point);
}
