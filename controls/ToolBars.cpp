/*
 * Builds the main, format and image toolbars from the layouts in the command registry, translates
 * their texts again after a language change, and runs their popup menus. Creation and relabelling
 * find each tool's descriptor through ToolOf, so a toolbar and its later labels come from the same
 * source. The main toolbar's overflow functions accept a plain wxAuiToolBar pointer and fall back
 * to a neutral result when it is not a COverflowToolBar. RunPopupMenu and ShowImageEffectsMenu
 * share one replaceable runner that can stand in for the toolkit's own popup.
 */
#include "controls/ToolBars.h"

#include "controls/PaneToolBar.h"

#include "commands/CommandRegistry.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/EmbeddedImages.h"
#include "controls/OverflowToolBar.h"
#include "core/ToolkitLayout.h"
#include "core/NameHelpers.h"
#include "objects/image/ImageEffects.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The tool of a command, from its descriptor in the command registry.
const CCommand* ToolOf(int id)
{
    // A command without a tool label counts as no tool, so the callers skip it just like an
    // unknown id.
    const CCommand* command = Commands::Find(id);
    return command && command->toolLabel ? command : nullptr;
}

// The format toolbar's tools that show a state.
bool IsCheckTool(int id)
{
    static const int checks[] = {ID_FORMAT_BOLD, ID_FORMAT_ITALIC, ID_FORMAT_UNDERLINE, ID_FORMAT_LEFT,
                                 ID_FORMAT_CENTER, ID_FORMAT_RIGHT, ID_FORMAT_JUSTIFY};
    return std::find(std::begin(checks), std::end(checks), id) != std::end(checks);
}

// The main toolbar's ids whose texts follow the interface language.
const std::vector<int>& RelabelledIds()
{
    // Built on the first call and kept unchanged afterwards; GetMainToolBarRelabelledIds hands out
    // a pointer into this list.
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (int id : Commands::MainToolBar())
            if (const CCommand* tool = ToolOf(id))
                if (tool->relabelled)
                    list.push_back(id);
        return list;
    }();
    return ids;
}

// Adds the tools of a layout to a toolbar, with their texts translated.
void AddTools(wxAuiToolBar* toolbar, const std::vector<int>& layout, bool formatChecks)
{
    for (int id : layout)
    {
        // Separators and spacers are layout markers, so they are handled before the registry
        // lookup. An id with no tool descriptor adds nothing.
        if (id == TOOLBAR_SEPARATOR)
            toolbar->AddSeparator();
        else if (id == TOOLBAR_SPACER)
            toolbar->AddStretchSpacer(1);
        else if (const CCommand* tool = ToolOf(id))
            toolbar->AddTool(id, wxGetTranslation(tool->toolLabel), GetToolBitmapBundle(tool->toolIcon), wxNullBitmap,
                             formatChecks && IsCheckTool(id) ? wxITEM_CHECK : wxITEM_NORMAL,
                             wxGetTranslation(tool->toolHint), wxString(), nullptr);
    }
}

// Sets the tools' labels and tooltips again in the interface language.
void RelabelTools(wxAuiToolBar* toolbar, const std::vector<int>& layout)
{
    for (int id : layout)
        if (const CCommand* tool = id > 0 ? ToolOf(id) : nullptr)
            if (wxAuiToolBarItem* item = toolbar->FindTool(id))
            {
                item->SetLabel(wxGetTranslation(tool->toolLabel));
                item->SetShortHelp(wxGetTranslation(tool->toolHint));
            }
    // The toolbars relabelled here are created without wxAUI_TB_TEXT, so a new label does not
    // change a tool's width and a repaint is enough.
    toolbar->Refresh();
}

PopupMenuRunner& Runner()
{
    // Empty until SetPopupMenuRunner fills it, and an empty runner means the toolkit's popup is
    // used. Returning a reference lets that function replace the shared value.
    static PopupMenuRunner runner;
    return runner;
}

} // namespace

bool MainToolBarHidesTools(wxAuiToolBar* toolbar)
{
    // The cast gives null both for a null toolbar and for one of another class, so either answers
    // false.
    auto* main = dynamic_cast<COverflowToolBar*>(toolbar);
    return main && main->HidesTools();
}

void UpdateMainToolBarOverflow(wxAuiToolBar* toolbar)
{
    if (auto* main = dynamic_cast<COverflowToolBar*>(toolbar))
        main->UpdateOverflowArrow();
}

wxMenu* CreateMainToolBarOverflowMenu(wxAuiToolBar* toolbar)
{
    auto* main = dynamic_cast<COverflowToolBar*>(toolbar);
    // Another kind of toolbar gets a new empty menu instead of null, so the caller has a menu to
    // use and release in that case too.
    return main ? main->CreateOverflowMenu() : new wxMenu;
}

wxRect GetMainToolBarOverflowArrow(wxAuiToolBar* toolbar)
{
    auto* main = dynamic_cast<COverflowToolBar*>(toolbar);
    return main ? main->OverflowArrow() : wxRect();
}

void ShowMainToolBarOverflowMenu(wxAuiToolBar* toolbar)
{
    if (auto* main = dynamic_cast<COverflowToolBar*>(toolbar))
        main->ShowOverflowMenu();
}

wxString GetMainToolBarLabel(int id)
{
    const CCommand* tool = ToolOf(id);
    // The empty string tells the caller that this id is no tool or that its text does not follow
    // the language.
    return tool && tool->relabelled ? wxGetTranslation(tool->toolLabel) : wxString();
}

wxString GetMainToolBarHint(int id)
{
    const CCommand* tool = ToolOf(id);
    if (!tool || !tool->relabelled)
        return wxString();
    // A hint meant for language changes takes precedence; the tool's ordinary hint serves when
    // there is none.
    return wxGetTranslation(tool->languageHint ? tool->languageHint : tool->toolHint);
}

const int* GetMainToolBarRelabelledIds(size_t& count)
{
    // The array belongs to the static list: the caller must not free it, and has to use count
    // because no end marker follows the ids.
    count = RelabelledIds().size();
    return RelabelledIds().data();
}

wxAuiToolBar* CreateMainToolBar(wxWindow* parent)
{
    auto* toolbar = new COverflowToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxAUI_TB_TEXT | wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    // The padding is set before Realize, which measures the tools with it.
    toolbar->SetToolBorderPadding(4);
    AddTools(toolbar, Commands::MainToolBar(), false);
    // The arrow shows once the window's layout gives the toolbar less room
    // than its tools need (its first size event): a window wide enough
    // never lays the tools out twice.
    toolbar->SetOverflowVisible(false);
    toolbar->Realize();
    return toolbar;
}

void RelabelMainToolBar(wxAuiToolBar* toolbar)
{
    if (!toolbar)
        return;
    // Every tool's label follows the language: no label may stay in the
    // language the window was built in.
    for (int id : Commands::MainToolBar())
        if (const CCommand* tool = id > 0 ? ToolOf(id) : nullptr)
            if (wxAuiToolBarItem* item = toolbar->FindTool(id))
                item->SetLabel(wxGetTranslation(tool->toolLabel));
    // This toolbar draws its labels as text, so a longer or shorter translation changes the tools'
    // widths and they must be laid out again.
    toolbar->Realize();
    toolbar->SetWindowStyleFlag(toolbar->GetWindowStyleFlag());
}

wxArrayString MakeFontChoiceEntries(const wxArrayString& faces, bool webSafeOnly, bool& hasArial)
{
    // Looks through all installed faces rather than the offered ones, so the answer does not
    // depend on webSafeOnly. The comparison ignores case: "Arial" and "ARIAL" both count.
    hasArial = false;
    for (const wxString& face : faces)
        if (face.CmpNoCase(wxS("arial")) == 0)
            hasArial = true;
    wxArrayString entries = OfferedFontFamilies(faces, webSafeOnly);
    // Added after the families, so it is the last entry: ten offered families give eleven entries,
    // with this one at index 10.
    if (webSafeOnly)
        entries.Add(_("< Display more, non web-safe fonts >"));
    return entries;
}

CFormatToolBar CreateFormatToolBar(wxWindow* parent, const wxArrayString& faces, bool webSafeOnly,
                                   const std::function<void()>& missingArial)
{
    CFormatToolBar result;
    // As wide as its tools, 32 pixels high; a narrower window cuts it down
    // to its overflow arrow, which offers the rest, as the main toolbar does.
    auto* toolbar = new wxAuiBriselToolBar(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 32),
                                           wxAUI_TB_HORIZONTAL | wxAUI_TB_NO_AUTORESIZE);
    // The result carries plain pointers. The toolbar is a child of parent and the choices are
    // children of the toolbar, so the window tree destroys them and the caller must not.
    result.toolbar = toolbar;

    result.style = new wxChoice(toolbar, ID_FORMAT_STYLES_SELECTED, wxDefaultPosition, wxSize(150, -1));
    result.style->SetFont(*wxSMALL_FONT);
    FitChoiceToShownRow(*result.style);
    // Style 0 is "None", the one entry this function adds.
    result.style->Append(_("None"));
    result.style->SetSelection(0);
    toolbar->AddControl(result.style, wxString());

    result.font = new wxChoice(toolbar, ID_FORMAT_FONT_SELECTED, wxDefaultPosition, wxSize(210, -1));
    result.font->SetFont(*wxSMALL_FONT);
    FitChoiceToShownRow(*result.font);
    bool hasArial = false;
    result.font->Append(MakeFontChoiceEntries(faces, webSafeOnly, hasArial));
    // The callback may be empty, hence the second test. It runs while the toolbar is still being
    // built, so it cannot rely on the returned struct.
    if (!hasArial && missingArial)
        missingArial();
    // Without web-safe filtering the list can be empty, and selecting index 0 would then be
    // invalid.
    if (result.font->GetCount())
        result.font->SetSelection(0);
    toolbar->AddControl(result.font, wxString());

    result.size = new wxChoice(toolbar, ID_FORMAT_SIZE_SELECTED, wxDefaultPosition, wxSize(75, -1));
    result.size->SetFont(*wxSMALL_FONT);
    FitChoiceToShownRow(*result.size);
    for (const char* size : {"6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "18", "20", "22", "24",
                             "26", "28", "32", "36", "40", "48", "56", "64", "72", "80", "96"})
        result.size->Append(size);
    // Index 4 is "10", counting from "6" at index 0.
    result.size->SetSelection(4);
    toolbar->AddControl(result.size, wxString());

    // The tools follow the three choices, in the order they are added. Passing true makes bold,
    // italic, underline and the alignments check items.
    AddTools(toolbar, Commands::FormatToolBar(), true);
    toolbar->SetOverflowVisible(false);
    toolbar->Realize();
    // wxAUI_TB_NO_AUTORESIZE leaves sizing to this line. It has to follow Realize, since the best
    // width is known once the tools are laid out; AddToolBarPanes then reads this size for the
    // pane.
    toolbar->SetSize(wxSize(toolbar->GetBestSize().x, 32));
    return result;
}

wxAuiToolBar* CreateImageToolBar(wxWindow* parent)
{
    auto* toolbar = new CPaneToolBar(parent, wxID_ANY, wxDefaultPosition, wxSize(2000, 32), wxAUI_TB_NO_AUTORESIZE);
    AddTools(toolbar, Commands::ImageToolBar(), false);
    // The tool must already exist, and its arrow takes room, so this stands between AddTools and
    // Realize. ShowImageEffectsMenu depends on the arrow to tell a menu request from a press on
    // the face.
    toolbar->SetToolDropDown(ID_IMAGE_EFFECTS, true);
    toolbar->Realize();
    return toolbar;
}

void RelabelFormatToolBar(wxAuiToolBar* toolbar)
{
    if (toolbar)
        RelabelTools(toolbar, Commands::FormatToolBar());
}

void RelabelImageToolBar(wxAuiToolBar* toolbar)
{
    if (toolbar)
        RelabelTools(toolbar, Commands::ImageToolBar());
}

wxMenu* CreateImageEffectsMenu()
{
    // The image effect table's groups, then a separator and "Remove all
    // effects", as the Format menu shows them.
    size_t count = 0;
    const CImageEffectRow* rows = GetImageEffectRows(count);
    auto* top = new wxMenu;
    // The last element is the menu being filled. GroupStart pushes a submenu and GroupEnd returns
    // to its parent, so the table must pair them: one GroupEnd too many would remove top itself.
    // The rows GroupStart, Effect, GroupEnd, Separator, RemoveAll give a submenu with one effect,
    // then a separator and the last command in top.
    std::vector<wxMenu*> stack{top};
    for (size_t i = 0; i < count; ++i)
    {
        const CImageEffectRow& row = rows[i];
        wxMenu* current = stack.back();
        switch (row.row)
        {
        case EImageEffectRow::GroupStart:
        {
            auto* sub = new wxMenu;
            // The parent menu takes ownership of the submenu, so deleting top later frees the
            // whole tree.
            current->AppendSubMenu(sub, wxGetTranslation(row.label));
            stack.push_back(sub);
            break;
        }
        case EImageEffectRow::GroupEnd:
            stack.pop_back();
            break;
        case EImageEffectRow::Separator:
            current->AppendSeparator();
            break;
        case EImageEffectRow::Effect:
        case EImageEffectRow::RemoveAll:
            current->Append(row.command, wxGetTranslation(row.label));
            break;
        default:
            break;
        }
    }
    // The caller owns the returned menu.
    return top;
}

void RunPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position)
{
    if (Runner())
        Runner()(window, menu, position);
    else
        window->PopupMenu(&menu, position);
}

PopupMenuRunner SetPopupMenuRunner(PopupMenuRunner runner)
{
    // Saved before it is overwritten, so the caller can put the earlier runner back. Passing an
    // empty runner restores the toolkit's popup.
    PopupMenuRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

bool ShowImageEffectsMenu(wxWindow* frame, wxAuiToolBarEvent& event)
{
    auto* toolbar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    if (!event.IsDropDownClicked() || !toolbar || !frame)
    {
        // A press on the face: the toolbar goes on as for any tool and sends
        // the tool's command on release (it does so only for a skipped event).
        event.Skip();
        return false;
    }
    const int id = event.GetId();
    // Keeps the button looking pressed while the menu is open. PopupMenu returns once the menu has
    // closed, and the sticky state is then cleared below.
    toolbar->SetToolSticky(id, true);
    // PopupMenu does not take ownership, so the menu is released here when the function returns.
    std::unique_ptr<wxMenu> menu(CreateImageEffectsMenu());
    const wxRect rect = toolbar->GetToolRect(id);
    // The tool's rectangle is in toolbar coordinates but the menu opens on the frame, so the point
    // goes through screen coordinates. A tool at y 2 with height 28 gives y 29, its bottom pixel
    // row, so the menu touches the button.
    const wxPoint corner = frame->ScreenToClient(toolbar->ClientToScreen(wxPoint(rect.x, rect.y + rect.height - 1)));
    if (Runner())
        Runner()(frame, *menu, corner);
    else
        frame->PopupMenu(menu.get(), corner.x, corner.y);
    toolbar->SetToolSticky(id, false);
    // The event is not skipped on this path, so the arrow's click ends here and the caller learns
    // that the menu was shown.
    return true;
}
