// The shipped jQuery UI themes copied into a user data folder of the test's
// own, as the program copies them at its first start, for the tests whose
// pages link a theme; the user data folder is put back afterwards.
#pragma once

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "common/TestHelpers.h"

#include <wx/string.h>

namespace testutil
{
class CUserThemes
{
public:
    CUserThemes() : m_saved(CBriselApp::GetUserDataFolder()), m_copy(GetAppSettings().m_bCopyThemes)
    {
        CBriselApp::SetUserDataFolder(m_dir.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
    }
    ~CUserThemes()
    {
        CBriselApp::SetUserDataFolder(m_saved);
        GetAppSettings().m_bCopyThemes = m_copy;
    }
    CUserThemes(const CUserThemes&) = delete;
    CUserThemes& operator=(const CUserThemes&) = delete;
    // The folder the themes were copied into.
    wxString Folder() const { return m_dir.File("themeroller"); }

private:
    CTempDir m_dir;
    wxString m_saved;
    bool m_copy;
};
} // namespace testutil
