// Packages for the add-on tests, made by tests/tools/make-extension-package.py
// and put into this user's extensions folder, and a one-page site holding
// an add-on bound to one of them.
#pragma once

#include "TestPaths.h"

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/addon/WebAddon.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <vector>

namespace addontest
{
inline wxString ExtensionsFolder()
{
    const wxString folder = wxFileName(CBriselApp::GetUserDataFolder(), "extensions").GetFullPath();
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

// Runs the package builder; extra arguments as the tool takes them.
inline bool BuildPackage(const wxString& path, const std::vector<wxString>& extra = {})
{
    std::vector<wxString> args{"python3", wxString(BRISEL_TEST_TOOLS_DIR) + "/make-extension-package.py", path};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : args)
        argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    wxArrayString output, errors;
    const long code = wxExecute(const_cast<wchar_t**>(argv.data()), wxEXEC_SYNC | wxEXEC_NODISABLE, nullptr);
    return code == 0 && wxFileExists(path);
}

// The full fixture (or another) installed under name; its path.
inline wxString InstallPackage(const wxString& name, const std::vector<wxString>& extra = {})
{
    const wxString path = wxFileName(ExtensionsFolder(), name).GetFullPath();
    EXPECT_TRUE(BuildPackage(path, extra)) << "the package builder ran";
    return path;
}

// A definition written by the test, packed and installed under name.
inline wxString InstallDefinition(const wxString& name, const wxString& definition)
{
    testutil::CTempDir dir;
    const wxString file = dir.File("definition.xmx");
    const wxScopedCharBuffer bytes = definition.utf8_str();
    EXPECT_TRUE(testutil::WriteFileBytes(file, std::vector<unsigned char>(bytes.data(), bytes.data() + bytes.length())));
    return InstallPackage(name, {"--definition", file});
}

inline std::vector<unsigned char> Utf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::vector<unsigned char>(bytes.data(), bytes.data() + bytes.length());
}

// A document with one page and one add-on on it.
struct CAddonSite
{
    explicit CAddonSite(const wxString& package, const wxRect& rect = wxRect(40, 50, 300, 200))
    {
        doc.OnNewDocument();
        item = doc.m_arrPageItems.at(0);
        addon = new CWebAddon(rect);
        doc.Add(item, addon);
        if (!package.empty())
            bound = addon->Initialize(package, false);
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    CWebAddon* addon = nullptr;
    bool bound = false;
};
} // namespace addontest
