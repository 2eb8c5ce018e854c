// The fixed texts of the main toolbar, the toolbox and the docking panes.
// They are untranslated here and translated when shown, so a change of
// language can set them again.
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

const std::vector<CToolBoxText>& CBriselApp::GetToolBoxGroupTexts()
{
    static const std::vector<CToolBoxText> groups = {
        {0, wxTRANSLATE("Standard")},
        {1, wxTRANSLATE("Images")},
        {2, wxTRANSLATE("Form")},
        {3, wxTRANSLATE("Media")},
        {4, wxTRANSLATE("Navigation")},
        {5, wxTRANSLATE("Drawing Tools")},
        {6, wxTRANSLATE("Advanced")},
        {7, wxTRANSLATE("jQuery UI")},
        {8, wxTRANSLATE("Login Tools")},
    };
    return groups;
}

const std::vector<CToolBoxText>& CBriselApp::GetToolBoxItemTexts()
{
    static const std::vector<CToolBoxText> items = {
        {16023, wxTRANSLATE("Anchor")},
        {16001, wxTRANSLATE("Horizontal line")},
        {16013, wxTRANSLATE("HTML")},
        {16033, wxTRANSLATE("Inline Frame")},
        {16004, wxTRANSLATE("Marquee")},
        {16021, wxTRANSLATE("Table")},
        {16002, wxTRANSLATE("Text")},
        {16003, wxTRANSLATE("Image")},
        {16041, wxTRANSLATE("Image Map")},
        {16025, wxTRANSLATE("Photo Album")},
        {16026, wxTRANSLATE("Photo Gallery")},
        {16022, wxTRANSLATE("RollOver Image")},
        {16089, wxTRANSLATE("RollOver Text")},
        {16031, wxTRANSLATE("Slide Show")},
        {16059, wxTRANSLATE("Form Wizard")},
        {16011, wxTRANSLATE("Form Area")},
        {16010, wxTRANSLATE("Button")},
        {16007, wxTRANSLATE("Checkbox")},
        {16009, wxTRANSLATE("Combobox")},
        {16005, wxTRANSLATE("Editbox")},
        {16032, wxTRANSLATE("File Upload")},
        {16008, wxTRANSLATE("Radio Button")},
        {16064, wxTRANSLATE("reCAPTCHA")},
        {16006, wxTRANSLATE("Text Area")},
        {16017, wxTRANSLATE("Flash")},
        {16102, wxTRANSLATE("HTML5 Audio")},
        {16103, wxTRANSLATE("HTML5 Video")},
        {16019, wxTRANSLATE("Media Player")},
        {16015, wxTRANSLATE("Vimeo")},
        {16072, wxTRANSLATE("YouTube")},
        {16075, wxTRANSLATE("CSS Menu")},
        {16088, wxTRANSLATE("Mega Menu")},
        {16035, wxTRANSLATE("Menu Bar")},
        {16028, wxTRANSLATE("Navigation Bar")},
        {16106, wxTRANSLATE("Panel Menu")},
        {16034, wxTRANSLATE("Quick Menu")},
        {16060, wxTRANSLATE("Slide Menu")},
        {16057, wxTRANSLATE("Tab Menu")},
        {16044, wxTRANSLATE("Text Menu")},
        {16050, wxTRANSLATE("Line")},
        {16024, wxTRANSLATE("Logo")},
        {16046, wxTRANSLATE("Polygon")},
        {16048, wxTRANSLATE("Curve")},
        {16049, wxTRANSLATE("Curve Closed")},
        {16047, wxTRANSLATE("Scribble")},
        {16036, wxTRANSLATE("Shape")},
        {16058, wxTRANSLATE("Blog")},
        {16084, wxTRANSLATE("Carousel")},
        {16074, wxTRANSLATE("Content Place Holder")},
        {16030, wxTRANSLATE("File Publisher")},
        {16043, wxTRANSLATE("Layer")},
        {16040, wxTRANSLATE("Master Page")},
        {16051, wxTRANSLATE("PayPal eCommerce")},
        {16104, wxTRANSLATE("Page Header")},
        {16105, wxTRANSLATE("Page Footer")},
        {16029, wxTRANSLATE("Ready-To-Use-JavaScripts")},
        {16056, wxTRANSLATE("RSS Feed")},
        {16073, wxTRANSLATE("News Feed Ticker")},
        {16101, wxTRANSLATE("Site Search")},
        {16108, wxTRANSLATE("Timer")},
        {16107, wxTRANSLATE("Wrapping Text")},
        {16076, wxTRANSLATE("jQuery Accordion")},
        {16080, wxTRANSLATE("jQuery Auto Complete")},
        {16081, wxTRANSLATE("jQuery Button")},
        {16079, wxTRANSLATE("jQuery Date Picker")},
        {16077, wxTRANSLATE("jQuery Dialog")},
        {16085, wxTRANSLATE("jQuery Menu")},
        {16082, wxTRANSLATE("jQuery Progressbar")},
        {16083, wxTRANSLATE("jQuery Slider")},
        {16086, wxTRANSLATE("jQuery Spinner")},
        {16078, wxTRANSLATE("jQuery Tabs")},
        {16087, wxTRANSLATE("jQuery Tooltip")},
        {16065, wxTRANSLATE("Admin")},
        {16066, wxTRANSLATE("Change Password")},
        {16100, wxTRANSLATE("Edit Profile")},
        {16067, wxTRANSLATE("Login")},
        {16098, wxTRANSLATE("Login Name")},
        {16068, wxTRANSLATE("Logout")},
        {16069, wxTRANSLATE("Password Recovery")},
        {16070, wxTRANSLATE("Protect Page")},
        {16071, wxTRANSLATE("Signup")},
        {16097, wxTRANSLATE("Single Page Protect")},
        {16099, wxTRANSLATE("User Redirect")},
    };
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
