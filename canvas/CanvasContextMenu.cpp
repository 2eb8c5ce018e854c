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
#include "objects/ContextEntry.h"

#include <wx/menu.h>

#include <vector>

namespace
{
// The label is passed untranslated and goes through wxGetTranslation here, so callers hand over
// the source text with its mnemonic and any accelerator after the tab. With icon set, check is
// passed on to AppendBitmapMenu; otherwise it chooses between a check item and a plain one.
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

// The entries the object's kind adds, submenus included.
void AppendKindEntries(wxMenu* menu, CBriselObject* object, bool editing)
{
    std::vector<CContextEntry> entries;
    object->GetContextEntries(entries, editing);
    // A stack with the menu being filled at the back and the caller's menu at the bottom. titles
    // holds one label for each submenu still open, so it is always one shorter than open; push and
    // pop the two together.
    std::vector<wxMenu*> open{menu};
    std::vector<const char*> titles;
    for (const CContextEntry& entry : entries)
    {
        wxMenu* into = open.back();
        switch (entry.type)
        {
        case CContextEntry::Command:
        case CContextEntry::CheckCommand:
            Append(into, entry.id, entry.label, entry.icon, entry.type == CContextEntry::CheckCommand);
            break;
        case CContextEntry::Separator:
            into->AppendSeparator();
            break;
        case CContextEntry::SubMenu:
            // The new submenu belongs to no menu until it is closed. For SubMenu A, Command x,
            // EndSubMenu, the stack grows to {menu, A}, x lands in A, and closing appends A to
            // menu under its saved title.
            open.push_back(new wxMenu);
            titles.push_back(entry.label);
            break;
        case CContextEntry::EndSubMenu:
            // An end without a matching start is ignored, which keeps the caller's menu on the
            // stack and titles.back() off an empty vector.
            if (open.size() > 1)
            {
                wxMenu* sub = open.back();
                // Popped first, so that open.back() is the parent the submenu is attached to.
                open.pop_back();
                open.back()->AppendSubMenu(sub, wxGetTranslation(titles.back()));
                titles.pop_back();
            }
            break;
        case CContextEntry::ImageEffects:
        {
            // Complete in a single entry: it is filled from the shared table and attached at once,
            // without touching the stack or needing an EndSubMenu.
            wxMenu* effects = new wxMenu;
            AppendMenuRows(effects, MenuTables::ImageEffectGroups, false);
            into->AppendSubMenu(effects, wxGetTranslation(entry.label));
            break;
        }
        }
    }
    // A submenu the kind left open still shows.
    while (open.size() > 1)
    {
        // Innermost first: with {menu, A, B} left, B is attached to A, then A to menu. Unattached
        // submenus would be leaked as well as missing.
        wxMenu* sub = open.back();
        open.pop_back();
        open.back()->AppendSubMenu(sub, wxGetTranslation(titles.back()));
        titles.pop_back();
    }
}

wxString BreakpointLabel(const CBreakPoint& breakpoint)
{
    // A width of 480 in landscape gives "480px (landscape)"; with neither orientation set the
    // width stands alone.
    wxString label = wxString::Format("%dpx", breakpoint.m_nMaxWidth);
    if (breakpoint.m_nOrientation == CBreakPoint::OrientationLandscape)
        label += " (landscape)";
    else if (breakpoint.m_nOrientation == CBreakPoint::OrientationPortrait)
        label += " (portrait)";
    return label;
}
} // namespace

// Empty until assigned; calling an empty std::function throws, so test it first.
std::function<void(wxWindow*, wxMenu&, const wxPoint&)> CBriselCanvas::s_popupMenu;

// Takes a window point and returns a new menu that the caller owns, never null but empty without a
// view or current page. Building it has side effects: it stores the context point and, over an
// object, may change the selection and plays a click on that object.
wxMenu* CBriselCanvas::CreateContextMenu(const wxPoint& windowPoint)
{
    wxMenu* menu = new wxMenu;
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return menu;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselDoc* doc = m_pView->GetBriselDoc();
    // p becomes the document point for the hit test and the paste, while windowPoint stays
    // unconverted for the mouse handlers below.
    wxPoint p = windowPoint;
    m_pView->ClientToDoc(p);
    // The paste of the menu puts the objects where the menu was asked for.
    m_ptContextMenu = p;
    m_bHasContextMenuPoint = true;
    CBriselObject* object = doc ? doc->ObjectAt(item, p) : nullptr;
    const bool breakpoints = item->m_Page.m_arrBreakPoints.GetCount() > 0;
    if (object)
    {
        // An object already selected leaves the selection alone, so a menu opened on one of
        // several selected objects keeps them all selected.
        if (!m_pView->IsSelected(object))
            m_pView->Select(object, false);
        // A synthetic click with no button or modifier set. It comes before AppendKindEntries, so
        // the kind can base its entries on the point clicked.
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
    // Shares its label with the object menu's paste but sends a different command.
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
    // The zoom commands are addressed by offset from ID_VIEW_ZOOM_IN, so these four ids must stay
    // consecutive and in this order.
    Append(zoom, ID_VIEW_ZOOM_IN + 1, "Zoom Out\tCtrl+-", false);
    zoom->AppendSeparator();
    Append(zoom, ID_VIEW_ZOOM_IN + 2, "Whole Page", false);
    Append(zoom, ID_VIEW_ZOOM_IN + 3, "Page Width", false);
    zoom->AppendSeparator();
    static const char* const presets[] = {"800%", "400%", "300%", "200%", "175%", "150%",
                                          "125%", "100%\tCtrl+0", "75%", "66%", "50%", "33%"};
    // Ids run downwards from ID_VIEW_ZOOM_LAST: 800% is LAST, 100% is LAST - 7 and 33% is LAST -
    // 11. Changing the presets means changing the count here and the id range with it.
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
    // The id carries the breakpoint's index in the page's list, so the third one gets
    // ID_PAGE_BREAK_POINT_FIRST + 2. Breakpoints past the maximum count get no entry, which keeps
    // ids inside their range.
    for (size_t i = 0; i < list.GetCount() && static_cast<int>(i) < PAGE_BREAK_POINT_MAX_COUNT; ++i)
        responsive->AppendCheckItem(ID_PAGE_BREAK_POINT_FIRST + static_cast<int>(i), BreakpointLabel(list[i]));
    menu->AppendSubMenu(responsive, _("Responsive Web Design"));
    menu->AppendSeparator();
    Append(menu, ID_PAGE_HTML, "Page &HTML...", true);
    return menu;
}
