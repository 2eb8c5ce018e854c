// Settings, publish file types and preview browsers in the configuration.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ConfigStore.h"

#include <wx/sysopt.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace
{
// More rules or browsers than this are not a list a user made.
const int kMaxFileTypes = 1000;

// text split at "|", a backslash keeping the next character.
wxArrayString SplitRule(const wxString& text)
{
    wxArrayString fields;
    wxString field;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == '\\' && i + 1 < text.length())
        {
            field += text[++i];
            continue;
        }
        if (c == '|')
        {
            fields.Add(field);
            field.clear();
            continue;
        }
        field += c;
    }
    fields.Add(field);
    return fields;
}
} // namespace

void CBriselApp::LoadConfig()
{
    CConfigStore store;
    CAppSettings& settings = GetAppSettings();
    settings.Load(store, GetUserDataFolder());
    wxSystemOptions::SetOption("mac.textcontrol-use-spell-checker", settings.m_bEnableContextMenu ? 1 : 0);
}

bool CBriselApp::StoreSettings(const wxArrayString& keys)
{
    CConfigStore store;
    const bool known = GetAppSettings().Store(store, keys);
    return store.Flush() && known;
}

void CBriselApp::LoadFileTypes()
{
    CConfigStore store;
    store.SetPath("/FileTypes");
    const int count = store.ReadInt("Count", 0, INT_MIN, kMaxFileTypes);
    wxArrayString& rules = GetAppSettings().m_arrFileTypes;
    rules.Clear();
    if (count <= 0)
    {
        rules = CAppSettings::DefaultFileTypes();
        return;
    }
    for (int i = 0; i < count; ++i)
        rules.Add(store.ReadString(wxString::Format("Type%d", i)));
}

bool CBriselApp::StoreFileTypes()
{
    CConfigStore store;
    store.SetPath("/FileTypes");
    const wxArrayString& rules = GetAppSettings().m_arrFileTypes;
    store.WriteInt("Count", static_cast<int>(rules.size()));
    for (size_t i = 0; i < rules.size(); ++i)
        store.WriteString(wxString::Format("Type%zu", i), rules[i]);
    return store.Flush();
}

bool CBriselApp::IsSafePublishFolder(const wxString& folder)
{
    if (folder.empty())
        return true;
    wxString segment;
    const wxString text = folder + "/";
    for (wxUniChar c : text)
    {
        if (c == '/')
        {
            if (segment.empty() || segment == "." || segment == "..")
                return false;
            segment.clear();
            continue;
        }
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain)
            return false;
        segment += c;
    }
    return true;
}

namespace
{
// The extension of file as wxFileName gives it, lower case: the part after the
// last dot of the last path segment, none for a name that starts with its
// only dot.
wxString LowerExtension(const wxString& file)
{
    const size_t slash = file.find_last_of(wxS('/'));
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    const size_t dot = file.find_last_of(wxS('.'));
    if (dot == wxString::npos || dot <= start)
        return wxString();
    return file.substr(dot + 1).Lower();
}

// The file type rules split once: every published picture and file asks for
// its folder, and the rules change only in the preferences.
struct SParsedFileTypes
{
    wxArrayString m_arrRules;
    std::vector<std::pair<wxString, wxString>> m_arrFolders;
};

const std::vector<std::pair<wxString, wxString>>& ParsedFileTypes(const wxArrayString& rules)
{
    thread_local SParsedFileTypes parsed;
    if (parsed.m_arrRules != rules)
    {
        parsed.m_arrRules = rules;
        parsed.m_arrFolders.clear();
        for (const wxString& rule : rules)
        {
            const wxArrayString fields = SplitRule(rule.Lower());
            // The folder is returned as the rule holds it: the dialog that
            // edits rules refuses folders outside the site, and publishing
            // refuses to write through one that a hand-edited file holds.
            if (fields.size() == 2)
                parsed.m_arrFolders.emplace_back(fields[0], fields[1]);
        }
    }
    return parsed.m_arrFolders;
}
} // namespace

wxString CBriselApp::GetPublishSubFolder(const wxString& file)
{
    const wxString extension = LowerExtension(file);
    if (extension.empty())
        return wxString();
    for (const auto& [type, folder] : ParsedFileTypes(GetAppSettings().m_arrFileTypes))
    {
        if (type == extension)
            return folder;
    }
    return wxString();
}

std::vector<CPreviewBrowser> CBriselApp::LoadPreviewBrowsers()
{
    CConfigStore store;
    store.SetPath("/Preview");
    const int count = store.ReadInt("Count", 0, 0, kMaxPreviewBrowsers);
    std::vector<CPreviewBrowser> browsers;
    for (int i = 0; i < count; ++i)
    {
        store.SetPath(wxString::Format("/Preview/Browser%d", i));
        browsers.push_back({store.ReadString("Name"), store.ReadString("Command")});
    }
    return browsers;
}

bool CBriselApp::StorePreviewBrowsers(const std::vector<CPreviewBrowser>& browsers)
{
    CConfigStore store;
    store.SetPath("/Preview");
    const size_t count = std::min<size_t>(browsers.size(), kMaxPreviewBrowsers);
    store.WriteInt("Count", static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
    {
        store.SetPath(wxString::Format("/Preview/Browser%zu", i));
        store.WriteString("Name", browsers[i].name);
        store.WriteString("Command", browsers[i].command);
    }
    return store.Flush();
}
