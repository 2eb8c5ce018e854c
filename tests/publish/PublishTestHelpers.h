// Helpers of the publishing tests: a private configuration and user data
// folder, passwords kept in memory, waiting for worker notices while the
// window's events are handled, and a small generated site on disk.
#pragma once

#include "common/TestHelpers.h"

#include "app/BriselApp.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/event.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace publishtest
{
// The configuration file and the user data folder in a temporary folder,
// and an in-memory password store, for the test's lifetime.
class CPublishEnvironment
{
public:
    CPublishEnvironment()
    {
        m_hadConfig = wxGetEnv("XDG_CONFIG_HOME", &m_config);
        wxSetEnv("XDG_CONFIG_HOME", m_folder.Path() + "/config");
        m_data = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_folder.Path() + "/data");
        CCredentialStore::Install(&m_store);
    }
    ~CPublishEnvironment()
    {
        CCredentialStore::Install(nullptr);
        CBriselApp::SetUserDataFolder(m_data);
        if (m_hadConfig)
            wxSetEnv("XDG_CONFIG_HOME", m_config);
        else
            wxUnsetEnv("XDG_CONFIG_HOME");
    }
    CPublishEnvironment(const CPublishEnvironment&) = delete;
    CPublishEnvironment& operator=(const CPublishEnvironment&) = delete;

    wxString ConfigFile() const { return m_folder.Path() + "/config/brisel/brisel.conf"; }
    wxString DataFolder() const { return m_folder.Path() + "/data"; }
    wxString Folder() const { return m_folder.Path(); }
    CMemoryCredentialStore& Store() { return m_store; }

private:
    testutil::CTempDir m_folder;
    CMemoryCredentialStore m_store;
    wxString m_config;
    wxString m_data;
    bool m_hadConfig = false;
};

// Handles the window's events and the queued notices of workers until done
// says so or the seconds pass; false on time-out.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 60)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (wxTheApp)
        {
            wxTheApp->ProcessPendingEvents();
            wxYield();
        }
        wxMilliSleep(5);
    }
    return true;
}

// Writes text as a file, creating its folders.
inline void WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    const wxScopedCharBuffer bytes = text.utf8_str();
    file.Write(bytes.data(), bytes.length());
}

inline wxString ReadText(const wxString& path)
{
    wxFFile file;
    wxString text;
    if (wxFileName::FileExists(path) && file.Open(path, "rb"))
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Every file below folder as path (relative, "/") -> bytes.
inline std::map<wxString, std::vector<unsigned char>> TreeOf(const wxString& folder)
{
    std::map<wxString, std::vector<unsigned char>> tree;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files)
    {
        wxString relative = file.Mid(folder.length() + 1);
        tree[relative] = testutil::FileBytes(file);
    }
    return tree;
}

// A generated site: index.html, images/logo.png, images/thumbs/photo.png,
// js/menu.js and a hidden .hidden/x, with the size of photo.png chosen.
inline void MakeSite(const wxString& folder, size_t photoBytes = 10000)
{
    WriteText(folder + "/index.html", "<!doctype html><title>x</title>");
    WriteText(folder + "/images/logo.png", "logo");
    std::string photo(photoBytes, 'p');
    for (size_t i = 0; i < photo.size(); ++i)
        photo[i] = static_cast<char>('a' + i % 26);
    WriteText(folder + "/images/thumbs/photo.png", wxString::FromUTF8(photo.c_str()));
    WriteText(folder + "/js/menu.js", "var menu = 1;");
    WriteText(folder + "/.hidden/x", "hidden");
}
// The answers of a user who publishes the whole site: the publish dialog's
// OK, then the run to its end, whose log lines land in log.
inline std::function<int(wxDialog&)> PublishWholeSite(wxString& log)
{
    return [&log](wxDialog& dialog) -> int {
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            publish->m_Scope = 0;
            publish->TransferDataToWindow();
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(publish);
            publish->GetEventHandler()->ProcessEvent(ok);
            return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
        }
        if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
        {
            run->OnPublish();
            PumpUntil([&] { return run->IsDone(); });
            log = wxJoin(run->GetLogLines(), '\n');
            return CPublishWebsiteDlg::ID_CLOSED;
        }
        return wxID_CANCEL;
    };
}
} // namespace publishtest
