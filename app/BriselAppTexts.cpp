// The fixed texts of the main toolbar, the toolbox and the docking panes.
// They are untranslated here and translated when shown, so a change of
// language can set them again.
#include "app/BriselApp.h"
#include "objects/KindRegistry.h"

#include "commands/CommandRegistry.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <mutex>

namespace
{
// The main toolbar's buttons with a label below the icon, in toolbar order:
// the tools of the command registry whose texts follow the language.
const std::vector<const CCommand*>& RelabelledTools()
{
    static const std::vector<const CCommand*> tools = [] {
        std::vector<const CCommand*> list;
        for (int id : Commands::MainToolBar())
        {
            const CCommand* command = id > 0 ? Commands::Find(id) : nullptr;
            if (command && command->toolLabel && command->relabelled)
                list.push_back(command);
        }
        return list;
    }();
    return tools;
}
} // namespace

const char* const CBriselApp::kExtensionsGroupText = wxTRANSLATE("Extensions");

const std::vector<int>& CBriselApp::GetToolBarIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const CCommand* tool : RelabelledTools())
            list.push_back(tool->first);
        return list;
    }();
    return ids;
}

wxString CBriselApp::GetToolBarLabel(int id)
{
    for (const CCommand* tool : RelabelledTools())
    {
        if (tool->first == id)
            return wxGetTranslation(tool->toolLabel);
    }
    return wxString();
}

wxString CBriselApp::GetToolBarHint(int id)
{
    // Tooltips keep the language the main window was built in.
    static std::vector<wxString> s_toolbar_hint;
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        for (const CCommand* tool : RelabelledTools())
            s_toolbar_hint.push_back(wxGetTranslation(tool->languageHint ? tool->languageHint : tool->toolHint));
    });
    const std::vector<const CCommand*>& tools = RelabelledTools();
    for (size_t i = 0; i < tools.size(); ++i)
    {
        if (tools[i]->first == id)
            return s_toolbar_hint[i];
    }
    return wxString();
}

// The toolbox's group and item labels are those of the kind descriptors.
const std::vector<CToolBoxText>& CBriselApp::GetToolBoxGroupTexts()
{
    static const std::vector<CToolBoxText> groups = [] {
        std::vector<CToolBoxText> list;
        for (EKindGroup group : CKindRegistry::ToolBoxGroups())
            list.push_back({static_cast<int>(group), CKindRegistry::GroupLabel(group)});
        return list;
    }();
    return groups;
}

const std::vector<CToolBoxText>& CBriselApp::GetToolBoxItemTexts()
{
    static const std::vector<CToolBoxText> items = [] {
        std::vector<CToolBoxText> list;
        for (EKindGroup group : CKindRegistry::ToolBoxGroups())
            for (const CKindDescriptor* kind : CKindRegistry::InToolBox(group))
                list.push_back({kind->toolId, kind->label});
        return list;
    }();
    return items;
}

const std::vector<std::pair<const char*, const char*>>& CBriselApp::GetPaneCaptions()
{
    static const std::vector<std::pair<const char*, const char*>> captions = {
        {"ToolBox", wxTRANSLATE("Toolbox")},
        {"SiteManager", wxTRANSLATE("Site Manager")},
        {"ObjectManager", wxTRANSLATE("Object Manager")},
        {"Properties", wxTRANSLATE("Property Inspector")},
    };
    return captions;
}
