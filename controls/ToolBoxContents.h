// The toolbox of the main window: nine groups of object kinds (read from the
// kind descriptors, CKindRegistry), each item
// carrying the tool id the canvas turns into a page object, and the group of
// installed extensions. The main window calls CreateToolBox once and docks
// the control; RelabelToolBox follows a change of the interface language.
#pragma once

#include <wx/string.h>

#include <memory>

class wxToolBox;
class wxWindow;
class CToolBoxExtensions;

struct CToolBoxItemInfo
{
    int group;
    const char* label;
    int id;
    const char* icon;
};

// The fixed items in the order they are shown; count in itemCount.
const CToolBoxItemInfo* GetToolBoxItems(size_t& itemCount);
// The untranslated group labels, "Extensions" last.
const char* const* GetToolBoxGroups(size_t& groupCount);

// Builds the toolbox with every group expanded, and lists the packages of
// the extensions folder in its last group through extensions (made here).
wxToolBox* CreateToolBox(wxWindow* parent, const wxString& extensionsFolder,
                         std::unique_ptr<CToolBoxExtensions>& extensions);
// Every group and item in the current interface language; group names are
// shown as translated, not in capitals.
void RelabelToolBox(wxToolBox* toolbox, CToolBoxExtensions* extensions);
