// The fixed texts of the main toolbar and the docking panes (the toolbox's
// are those of the kind descriptors). They are untranslated here and
// translated when shown, so a change of language can set them again.
#include "app/BriselApp.h"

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
