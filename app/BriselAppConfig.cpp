// Settings, publish file types and preview browsers in the configuration.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ConfigStore.h"

#include <wx/filename.h>
#include <wx/sysopt.h>

#include <algorithm>
#include <climits>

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

wxString CBriselApp::GetPublishSubFolder(const wxString& file)
{
    const wxString extension = wxFileName(file).GetExt().Lower();
    if (extension.empty())
        return wxString();
    for (const wxString& rule : GetAppSettings().m_arrFileTypes)
    {
        const wxArrayString fields = SplitRule(rule.Lower());
        // The folder is returned as the rule holds it: the dialog that edits
        // rules refuses folders outside the site, and publishing refuses to
        // write through one that a hand-edited file holds.
        if (fields.size() == 2 && fields[0] == extension)
            return fields[1];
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
