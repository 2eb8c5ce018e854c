// A private HOME with empty XDG folders and a resources folder for the
// application tests; everything is put back on destruction.
#pragma once

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "common/TestHelpers.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <filesystem>
#include <map>
#include <string>

namespace apptest
{
class CEnvGuard
{
public:
    ~CEnvGuard()
    {
        for (const auto& entry : m_saved)
        {
            if (entry.second.first)
                wxSetEnv(entry.first, entry.second.second);
            else
                wxUnsetEnv(entry.first);
        }
    }
    void Set(const wxString& name, const wxString& value)
    {
        if (m_saved.find(name) == m_saved.end())
        {
            wxString old;
            const bool had = wxGetEnv(name, &old);
            m_saved[name] = {had, old};
        }
        wxSetEnv(name, value);
    }

private:
    std::map<wxString, std::pair<bool, wxString>> m_saved;
};

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in a temporary folder, the user
// data folder inside it, the settings at their defaults.
class CFreshUser
{
public:
    CFreshUser() : m_savedSettings(GetAppSettings()), m_savedUserData(CBriselApp::GetUserDataFolder())
    {
        m_env.Set("HOME", m_dir.Path());
        m_env.Set("XDG_CONFIG_HOME", m_dir.Path() + "/config");
        m_env.Set("XDG_DATA_HOME", m_dir.Path() + "/data");
        CBriselApp::SetUserDataFolder(m_dir.Path() + "/data/Brisel");
        GetAppSettings() = CAppSettings();
    }
    ~CFreshUser()
    {
        GetAppSettings() = m_savedSettings;
        CBriselApp::SetUserDataFolder(m_savedUserData);
    }
    const wxString& Home() const { return m_dir.Path(); }
    wxString ConfigFile() const { return m_dir.Path() + "/config/Brisel/Brisel.conf"; }
    wxString UserData() const { return m_dir.Path() + "/data/Brisel"; }
    // A resources folder of its own (created on first use).
    wxString Resources()
    {
        const wxString folder = m_dir.Path() + "/resources";
        if (!wxDirExists(folder))
        {
            wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
            m_env.Set("BRISEL_RESOURCES_DIR", folder);
        }
        return folder;
    }
    CEnvGuard& Env() { return m_env; }

private:
    testutil::CTempDir m_dir;
    CEnvGuard m_env;
    CAppSettings m_savedSettings;
    wxString m_savedUserData;
};

inline bool WriteText(const wxString& path, const std::string& text)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

inline std::string ReadText(const wxString& path)
{
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}
// Everything below folder, by path relative to it: a file's bytes, "<folder>"
// for a folder, "<link>" for a link (not followed).
inline std::map<std::string, std::string> FolderContents(const wxString& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    const fs::path root(folder.utf8_string());
    std::error_code error;
    if (!fs::is_directory(root, error))
        return contents;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
    {
        const std::string name = fs::relative(it->path(), root).string();
        if (it->is_symlink())
            contents[name] = "<link>";
        else if (it->is_directory())
            contents[name] = "<folder>";
        else
            contents[name] = ReadText(wxString::FromUTF8(it->path().string()));
    }
    return contents;
}
// The names of the entries in which two FolderContents differ, one a line
// ("" when they are the same): the contents themselves are too long to show.
inline std::string Differences(const std::map<std::string, std::string>& left,
                               const std::map<std::string, std::string>& right)
{
    std::string names;
    for (const auto& [name, bytes] : left)
    {
        const auto found = right.find(name);
        if (found == right.end())
            names += "only on the left: " + name + "\n";
        else if (found->second != bytes)
            names += "not the same: " + name + "\n";
    }
    for (const auto& entry : right)
        if (left.find(entry.first) == left.end())
            names += "only on the right: " + entry.first + "\n";
    return names;
}
} // namespace apptest
