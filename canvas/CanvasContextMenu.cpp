// The canvas's context menus: the object menu for an object under the
// pointer (with the entries of its kind), the page menu for empty page.
// The menus hold no logic: each entry's command reaches its handler through
// the canvas's table or the main window's.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "core/DialogHelpers.h"
#include "commands/CommandIds.h"
#include "frame/Commands.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebLayer.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include <wx/menu.h>

namespace
{
struct SEntry
{
    int id; // 0: separator; -1: a submenu of the rows in sub
    const char* label;
    bool icon;
    const SEntry* sub;
};

void Append(wxMenu* menu, int id, const char* label, bool icon, bool check = false)
{
    if (icon)
        AppendBitmapMenu(menu, id, wxGetTranslation(label), wxEmptyString, static_cast<const char* const*>(nullptr),
                         check);
    else if (check)
        menu->AppendCheckItem(id, wxGetTranslation(label));
    else
        menu->Append(id, wxGetTranslation(label));
}

// Rows end with the entry of id -2.
void AppendRows(wxMenu* menu, const SEntry* rows)
{
    for (const SEntry* row = rows; row->id != -2; ++row)
    {
        if (row->id == 0)
            menu->AppendSeparator();
        else if (row->id == -1)
        {
            wxMenu* sub = new wxMenu;
            AppendRows(sub, row->sub);
            menu->AppendSubMenu(sub, wxGetTranslation(row->label));
        }
        else
            Append(menu, row->id, row->label, row->icon);
    }
}

#define SEP {0, nullptr, false, nullptr}
#define END {-2, nullptr, false, nullptr}

const SEntry imageTools[] = {{ID_IMAGE_ROTATE_LEFT, "Rotate Left 90 degrees", true, nullptr},
                             {ID_IMAGE_ROTATE_RIGHT, "Rotate Right 90 degrees", true, nullptr},
                             {ID_IMAGE_FLIP_HORIZONTAL, "Flip Horizontal", true, nullptr},
                             {ID_IMAGE_FLIP_VERTICAL, "Flip Vertical", true, nullptr},
                             SEP,
                             {ID_IMAGE_MORE_CONTRAST, "&More Contrast", true, nullptr},
                             {ID_IMAGE_LESS_CONTRAST, "&Less Contrast", true, nullptr},
                             {ID_IMAGE_MORE_BRIGHTNESS, "More &Brightness", true, nullptr},
                             {ID_IMAGE_LESS_BRIGHTNESS, "Less Bright&ness", true, nullptr},
                             SEP,
                             {ID_IMAGE_HUE_SATURATION, "Hue/Saturation...", false, nullptr},
                             SEP,
                             {ID_IMAGE_CROP, "&Crop", true, nullptr},
                             {ID_IMAGE_RESAMPLE, "Resample", true, nullptr},
                             {ID_IMAGE_SLICE, "Slice...", true, nullptr},
                             {ID_IMAGE_STENCIL, "Stencil...", true, nullptr},
                             SEP,
                             {ID_IMAGE_WATER_MARK, "Water Mark...", false, nullptr},
                             END};

#undef SEP
#undef END

bool IsKind(const CBriselObject* object, const char* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}

void AppendKindEntries(wxMenu* menu, CBriselObject* object, bool editing)
{
    if (wxDynamicCast(object, CWebTable))
    {
        if (!editing)
        {
            menu->AppendSeparator();
            Append(menu, ID_TABLE_INSERT_ROWS_OR_COLUMNS, "I&nsert Rows or Columns...", true);
            menu->AppendSeparator();
            Append(menu, ID_TABLE_MERGE_CELLS, "&Merge Cells", true);
            Append(menu, ID_TABLE_SPLIT_CELLS, "&Split Cells", true);
            menu->AppendSeparator();
            Append(menu, ID_TABLE_DELETE_COLUMN, "&Delete Column", true);
            Append(menu, ID_TABLE_DELETE_ROW, "D&elete Row", true);
            menu->AppendSeparator();
            Append(menu, ID_TABLE_COLUMN_WIDTH, "Table Column Width...", false);
            Append(menu, ID_TABLE_ROW_HEIGHT, "Table Row Height...", false);
            menu->AppendSeparator();
            Append(menu, ID_OBJECT_HTML, "Table &HTML...", false);
            Append(menu, ID_TABLE_CELL_HTML, "Ce&ll HTML...", false);
        }
    }
    else if (IsKind(object, "CWebImageMap"))
    {
        menu->AppendSeparator();
        Append(menu, ID_ADD_CIRCLE, "Add Circle Hotspot...", false);
        Append(menu, ID_ADD_RECTANGLE, "Add Rectangle Hotspot...", false);
        Append(menu, ID_ADD_POLYGON, "Add Polygon Hotspot...", false);
        Append(menu, ID_EDIT_HOTSPOT, "Edit Hotspot...", false);
        Append(menu, ID_DELETE_HOTSPOT, "Delete Hotspot", false);
        menu->AppendSeparator();
        Append(menu, ID_RESTORE_ORIGINAL_SIZE, "Restore Original Size", false);
    }
    else if (wxDynamicCast(object, CWebImage))
    {
        menu->AppendSeparator();
        Append(menu, ID_INSERT_LINK, "Link...", true);
        menu->AppendSeparator();
        wxMenu* tools = new wxMenu;
        AppendRows(tools, imageTools);
        menu->AppendSubMenu(tools, _("Image Tools"));
        wxMenu* effects = new wxMenu;
        AppendMenuRows(effects, MenuTables::ImageEffectGroups, false);
        menu->AppendSubMenu(effects, _("Image Effects"));
        menu->AppendSeparator();
        Append(menu, ID_RESTORE_ORIGINAL_SIZE, "Restore Original Size", false);
    }
    else if (IsKind(object, "CWebRollOver"))
    {
        menu->AppendSeparator();
        Append(menu, ID_INSERT_LINK, "Link...", true);
        menu->AppendSeparator();
        Append(menu, ID_RESTORE_ORIGINAL_SIZE, "Restore Original Size", false);
    }
    else if (IsKind(object, "CWebSlideShow"))
    {
        menu->AppendSeparator();
        Append(menu, ID_RESTORE_ORIGINAL_SIZE, "Restore Original Size", false);
    }
    else if (wxDynamicCast(object, CWebText))
    {
        if (!editing)
        {
            menu->AppendSeparator();
            Append(menu, ID_EDIT_TEXT, "Edit Text", false);
        }
    }
    else if (wxDynamicCast(object, CWebForm) && !wxDynamicCast(object, CWebLayer))
    {
        menu->AppendSeparator();
        Append(menu, ID_OBJECT_ARRANGE_OBJECTS, "Arrange Objects...", false);
        Append(menu, ID_SET_TAB_ORDER, "Set Tab Order", false);
    }
    else if (IsKind(object, "CWebAddon"))
    {
        menu->AppendSeparator();
        Append(menu, wxID_HELP, "Display Help...", false);
    }

    if (wxDynamicCast(object, CDrawPolygon))
    {
        menu->AppendSeparator();
        Append(menu, ID_INSERT_LINK, "Link...", true);
        menu->AppendSeparator();
        Append(menu, ID_ARRANGE_EDIT_POINTS, "Edit Points", false, true);
    }
    if (IsKind(object, "CWebLogo") || wxDynamicCast(object, CDrawLine) || IsKind(object, "CWebShape"))
    {
        menu->AppendSeparator();
        Append(menu, ID_INSERT_LINK, "Link...", true);
    }
    static const char* const membership[] = {
        "CZizUvudizaChangePassword", "CZizUvudizaLogin",          "CZizUvudizaLoginName",
        "CZizUvudizaLogout",         "CZizUvudizaPasswordRecovery", "CZizUvudizaProtectedPage",
        "CZizUvudizaProtectSinglePage", "CZizUvudizaSignup",      "CZizUvudizaUserRedirect"};
    for (const char* name : membership)
        if (IsKind(object, name))
        {
            menu->AppendSeparator();
            Append(menu, ID_CONVERT_TO_FORM, "Convert to Form", false);
            break;
        }
}

wxString BreakpointLabel(const CBreakPoint& breakpoint)
{
    wxString label = wxString::Format("%dpx", breakpoint.m_nMaxWidth);
    if (breakpoint.m_nOrientation == CBreakPoint::OrientationLandscape)
        label += " (landscape)";
    else if (breakpoint.m_nOrientation == CBreakPoint::OrientationPortrait)
        label += " (portrait)";
    return label;
}
} // namespace

std::function<void(wxWindow*, wxMenu&, const wxPoint&)> CBriselCanvas::s_popupMenu;

wxMenu* CBriselCanvas::CreateContextMenu(const wxPoint& windowPoint)
{
    wxMenu* menu = new wxMenu;
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return menu;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselDoc* doc = m_pView->GetBriselDoc();
    wxPoint p = windowPoint;
    m_pView->ClientToDoc(p);
    // The paste of the menu puts the objects where the menu was asked for.
    m_ptContextMenu = p;
    m_bHasContextMenuPoint = true;
    CBriselObject* object = doc ? doc->ObjectAt(item, p) : nullptr;
    const bool breakpoints = item->m_Page.m_arrBreakPoints.GetCount() > 0;
    if (object)
    {
        if (!m_pView->IsSelected(object))
            m_pView->Select(object, false);
        wxMouseEvent none(wxEVT_NULL);
        object->OnLButtonDown(m_pView, none, windowPoint);
        object->OnLButtonUp(m_pView, none, windowPoint);
        m_pView->OnUpdate(nullptr);

        Append(menu, wxID_CUT, "Cu&t", true);
        Append(menu, wxID_COPY, "&Copy", true);
        Append(menu, wxID_DELETE, "&Delete", true);
        Append(menu, wxID_PASTE, "&Paste", true);
        menu->AppendSeparator();
        if (breakpoints)
        {
            Append(menu, ID_CLONE_AND_HIDE, "Clone and Hide", false);
            Append(menu, ID_INCLUDE_VISIBILITY, "Include Visibility (RWD)", false, true);
            menu->AppendSeparator();
        }
        Append(menu, wxID_SELECTALL, "Select &All", false);
        wxMenu* select = new wxMenu;
        Append(select, ID_SELECT_ALL_ABOVE, "All Above", false);
        Append(select, ID_SELECT_ALL_BELOW, "All Below", false);
        Append(select, ID_SELECT_ALL_LEFT, "All Left", false);
        Append(select, ID_SELECT_ALL_RIGHT, "All Right", false);
        menu->AppendSubMenu(select, _("Select"));
        menu->AppendSeparator();
        Append(menu, ID_EDIT_HIDE, "Hide", false);
        Append(menu, ID_LOCK, "&Lock", false);
        menu->AppendSeparator();
        Append(menu, ID_ALIGN_MOVE_TO_FRONT, "Move To Front\tShift+Num +", true);
        Append(menu, ID_ALIGN_MOVE_TO_BACK, "Move To Back\tShift+Num -", true);
        Append(menu, ID_ALIGN_MOVE_FORWARD, "Move Forward\tNum +", true);
        Append(menu, ID_ALIGN_MOVE_BACK, "Move Back\tNum -", true);
        menu->AppendSeparator();
        Append(menu, ID_ALIGN_GROUP, "&Group", true);
        Append(menu, ID_ALIGN_UNGROUP, "&Ungroup", true);
        menu->AppendSeparator();
        Append(menu, ID_ALIGN_MERGE, "Merge Objects", false);
        Append(menu, ID_ALIGN_SPLIT, "Split Objects", false);
        AppendKindEntries(menu, object, InEditMode());
        menu->AppendSeparator();
        Append(menu, ID_OBJECT_HTML, "Object &HTML...", true);
        return menu;
    }

    Append(menu, wxID_CUT, "Cu&t", true);
    Append(menu, wxID_COPY, "&Copy", true);
    Append(menu, ID_PASTE_IN_PLACE, "&Paste", true);
    menu->AppendSeparator();
    Append(menu, wxID_DELETE, "&Delete", true);
    Append(menu, wxID_SELECTALL, "Select &All", false);
    menu->AppendSeparator();
    Append(menu, ID_PAGE_CLONE, "Clone Page", false);
    menu->AppendSeparator();
    Append(menu, ID_PAGE_RENAME, "Rename Page", false);
    menu->AppendSeparator();
    menu->AppendSubMenu(CreateInsertMenu(false), _("Insert"));
    menu->AppendSeparator();
    wxMenu* zoom = new wxMenu;
    Append(zoom, ID_VIEW_ZOOM_IN, "Zoom In\tCtrl++", false);
    Append(zoom, ID_VIEW_ZOOM_IN + 1, "Zoom Out\tCtrl+-", false);
    zoom->AppendSeparator();
    Append(zoom, ID_VIEW_ZOOM_IN + 2, "Whole Page", false);
    Append(zoom, ID_VIEW_ZOOM_IN + 3, "Page Width", false);
    zoom->AppendSeparator();
    static const char* const presets[] = {"800%", "400%", "300%", "200%", "175%", "150%",
                                          "125%", "100%\tCtrl+0", "75%", "66%", "50%", "33%"};
    for (int i = 0; i < 12; ++i)
        Append(zoom, ID_VIEW_ZOOM_LAST - i, presets[i], false, true);
    menu->AppendSubMenu(zoom, _("Zoom"));
    menu->AppendSeparator();
    wxMenu* responsive = new wxMenu;
    Append(responsive, ID_PAGE_ADD_BREAKPOINT, "Add Breakpoint...", false);
    Append(responsive, ID_PAGE_MANAGE_BREAK_POINTS, "Manage Breakpoints...", false);
    responsive->AppendSeparator();
    Append(responsive, ID_PAGE_BREAK_POINT_DEFAULT, "Default", false, true);
    const CArrayBreakPoint& list = item->m_Page.m_arrBreakPoints;
    for (size_t i = 0; i < list.GetCount() && static_cast<int>(i) < PAGE_BREAK_POINT_MAX_COUNT; ++i)
        responsive->AppendCheckItem(ID_PAGE_BREAK_POINT_FIRST + static_cast<int>(i), BreakpointLabel(list[i]));
    menu->AppendSubMenu(responsive, _("Responsive Web Design"));
    menu->AppendSeparator();
    Append(menu, ID_PAGE_HTML, "Page &HTML...", true);
    return menu;
}
