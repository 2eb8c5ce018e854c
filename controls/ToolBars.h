// The main window's toolbars, built for it: the main toolbar (32x32 icons
// with labels), the text-format toolbar with its three choices and the image
// toolbar with the image effects drop-down, and the effects menu that the
// drop-down opens. The main window calls these builders, adds the panes and
// routes the commands.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>

#include <functional>

class wxAuiToolBar;
class wxAuiToolBarEvent;
class wxAuiBriselToolBar;
class wxChoice;
class wxMenu;
class wxWindow;

// The main toolbar's label and tooltip of a command id, translated; empty for
// an id the toolbar does not hold.
wxString GetMainToolBarLabel(int id);
wxString GetMainToolBarHint(int id);
// The ids whose labels follow the interface language, in toolbar order.
const int* GetMainToolBarRelabelledIds(size_t& count);

wxAuiToolBar* CreateMainToolBar(wxWindow* parent);
// After a change of the interface language.
void RelabelMainToolBar(wxAuiToolBar* toolbar);
// The overflow arrow of the main toolbar and of the text-format toolbar shows
// only while its window is too narrow for every tool (the toolbar sees to it
// as it is sized); its menu lists the hidden tools by label, check items for
// the tools that show and hide a pane or a state. Either toolbar may be given.
bool MainToolBarHidesTools(wxAuiToolBar* toolbar);
void UpdateMainToolBarOverflow(wxAuiToolBar* toolbar);
wxMenu* CreateMainToolBarOverflowMenu(wxAuiToolBar* toolbar);
// Where the arrow is (in the toolbar), empty while it is hidden.
wxRect GetMainToolBarOverflowArrow(wxAuiToolBar* toolbar);
// Opens that menu below the arrow (through the popup menu runner).
void ShowMainToolBarOverflowMenu(wxAuiToolBar* toolbar);

// The font choice's entries (see OfferedFontFamilies): the web-safe
// families, installed or not, with the entry that offers the others when
// the list is for web-safe fonts only; else every installed family too.
// hasArial tells whether a face named Arial (any case) is installed.
wxArrayString MakeFontChoiceEntries(const wxArrayString& faces, bool webSafeOnly, bool& hasArial);

struct CFormatToolBar
{
    wxAuiBriselToolBar* toolbar = nullptr;
    wxChoice* style = nullptr;
    wxChoice* font = nullptr;
    wxChoice* size = nullptr;
};
// missingArial is called (once) when no Arial is installed; the main window
// tells the user without blocking its start.
CFormatToolBar CreateFormatToolBar(wxWindow* parent, const wxArrayString& faces, bool webSafeOnly,
                                   const std::function<void()>& missingArial);

wxAuiToolBar* CreateImageToolBar(wxWindow* parent);

// After a change of the interface language: the tools' labels and tooltips
// of the text-format and image toolbars.
void RelabelFormatToolBar(wxAuiToolBar* toolbar);
void RelabelImageToolBar(wxAuiToolBar* toolbar);

// The image effects menu: seven groups and "Remove all effects".
wxMenu* CreateImageEffectsMenu();
// The drop-down of the image effects tool: on a press of the arrow (not the
// face) the menu opens at the tool's lower-left corner over frame, whose
// commands it sends; the tool stays highlighted while it is open. True when
// the menu was shown; a press on the face is skipped, so that the toolbar
// sends the tool's own command on release.
bool ShowImageEffectsMenu(wxWindow* frame, wxAuiToolBarEvent& event);
// Shows a popup menu; tests install their own (the real one blocks until
// the menu closes).
using PopupMenuRunner = std::function<void(wxWindow* window, wxMenu& menu, const wxPoint& position)>;
PopupMenuRunner SetPopupMenuRunner(PopupMenuRunner runner);
// Shows a popup menu through the runner (the real one while none is set).
void RunPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position);
