/*
 * Turns the kind descriptors into two tables, the items and the untranslated group labels, each
 * built on first use and not altered afterwards. An item's group number is the index of its label,
 * and the toolbox gets its groups in that same order, so one index serves the tables and the
 * control. CreateToolBox fills the control from the tables and hands the last group to
 * CToolBoxExtensions; RelabelToolBox walks the same tables again to put the new translations over
 * the old ones.
 */
#include "controls/ToolBoxContents.h"

#include "controls/EmbeddedImages.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxExtensions.h"
#include "objects/KindRegistry.h"

#include <wx/intl.h>

namespace
{
// The items as the kind descriptors place them, group by group.
const std::vector<CToolBoxItemInfo>& Items()
{
    static const std::vector<CToolBoxItemInfo> items = [] {
        std::vector<CToolBoxItemInfo> list;
        const std::vector<EKindGroup>& groups = CKindRegistry::ToolBoxGroups();
        // The number stored is the position in ToolBoxGroups, not the EKindGroup value: items of
        // the third group get 2.
        for (size_t group = 0; group < groups.size(); ++group)
            for (const CKindDescriptor* kind : CKindRegistry::InToolBox(groups[group]))
                list.push_back({static_cast<int>(group), kind->label, kind->toolId, kind->icon});
        return list;
    }();
    return items;
}

// The group labels, "Extensions" last.
const std::vector<const char*>& Groups()
{
    static const std::vector<const char*> groups = [] {
        std::vector<const char*> list;
        for (EKindGroup group : CKindRegistry::ToolBoxGroups())
            list.push_back(CKindRegistry::GroupLabel(group));
        list.push_back(wxTRANSLATE("Extensions"));
        return list;
    }();
    return groups;
}
// What the extensions group shows while no extension is installed.
const char* const kNoExtensionsHint =
    wxTRANSLATE("No extensions installed. Use Tools > Extensions Manager to install one.");
} // namespace

const CToolBoxItemInfo* GetToolBoxItems(size_t& itemCount)
{
    // The pointer returned stays good while the program runs, as the static list is not changed
    // once built.
    itemCount = Items().size();
    return Items().data();
}

const char* const* GetToolBoxGroups(size_t& groupCount)
{
    groupCount = Groups().size();
    return Groups().data();
}

wxToolBox* CreateToolBox(wxWindow* parent, const wxString& extensionsFolder,
                         std::unique_ptr<CToolBoxExtensions>& extensions)
{
    auto* toolbox = new wxToolBox(parent, wxID_ANY, wxDefaultPosition, wxSize(250, 150), 0, nullptr, 0,
                                  wxDefaultValidator, wxS("toolBox"));
    const std::vector<const char*>& groups = Groups();
    // Leaves out "Extensions", which has no kinds: ten labels give 9, so groups 0 to 8 are filled
    // here.
    const int kindGroups = static_cast<int>(groups.size()) - 1;
    for (int group = 0; group < kindGroups; ++group)
    {
        const wxString name = wxGetTranslation(groups[size_t(group)]);
        toolbox->AddGroup(name);
        for (const CToolBoxItemInfo& item : Items())
        {
            if (item.group != group)
                continue;
            // An item whose picture is not found is left out of the toolbox.
            if (const EmbeddedImageEntry* icon = FindEmbeddedImage(item.icon))
                toolbox->AddItem(name, wxGetTranslation(item.label), icon->data, icon->size, unsigned(item.id));
        }
        toolbox->Expand(name, true);
    }
    const wxString extensionsGroup = wxGetTranslation(groups.back());
    toolbox->AddGroup(extensionsGroup);
    toolbox->SetGroupHint(extensionsGroup, wxGetTranslation(kNoExtensionsHint));
    // The group has to exist by now, since Scan adds its items under this name.
    extensions = std::make_unique<CToolBoxExtensions>(toolbox, extensionsGroup);
    extensions->Scan(extensionsFolder);
    return toolbox;
}

void RelabelToolBox(wxToolBox* toolbox, CToolBoxExtensions* extensions)
{
    if (!toolbox)
        return;
    const std::vector<const char*>& groups = Groups();
    for (size_t group = 0; group < groups.size(); ++group)
        toolbox->SetGroupText(int(group), wxGetTranslation(groups[group]));
    for (const CToolBoxItemInfo& item : Items())
        toolbox->SetText(item.id, wxGetTranslation(item.label));
    // The group is named by its text here, so this has to follow the renaming above.
    toolbox->SetGroupHint(wxGetTranslation(groups.back()), wxGetTranslation(kNoExtensionsHint));
    // CToolBoxExtensions keeps its own copy of the group's name and passes it with each item it
    // adds or deletes, so the copy has to change along with the group.
    if (extensions)
        extensions->SetGroupText(wxGetTranslation(groups.back()));
    toolbox->Refresh();
}
