// A test's own home folder, with its configuration folder, for as long as it
// lives: the windows a test opens read and write their settings there. The
// program's settings and the home folder as they were come back after.
#pragma once

#include "app/AppSettings.h"
#include "common/TestHelpers.h"

#include <wx/string.h>
#include <wx/utils.h>

namespace testutil
{
class CPrivateHome
{
public:
    CPrivateHome() : m_settings(GetAppSettings())
    {
        wxGetEnv("HOME", &m_previousHome);
        wxSetEnv("HOME", m_dir.Path());
        wxSetEnv("XDG_CONFIG_HOME", m_dir.File(".config"));
    }
    ~CPrivateHome()
    {
        GetAppSettings() = m_settings;
        wxSetEnv("HOME", m_previousHome);
        wxUnsetEnv("XDG_CONFIG_HOME");
    }
    CPrivateHome(const CPrivateHome&) = delete;
    CPrivateHome& operator=(const CPrivateHome&) = delete;

    const wxString& Path() const { return m_dir.Path(); }
    wxString File(const wxString& name) const { return m_dir.File(name); }

private:
    CTempDir m_dir;
    wxString m_previousHome;
    CAppSettings m_settings;
};
} // namespace testutil
