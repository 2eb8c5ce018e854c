// Helpers shared by the page generator's tests: site trees built in code,
// and guards that point the program's resources, user data and settings at a
// test's own folders for the duration of one test.
#pragma once

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace gentest
{
// A new node of the site tree, below parent or at the top.
inline CBriselPageItem* AddNode(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id,
                                bool folder = false, bool external = false)
{
    CBriselPageItem* node = new CBriselPageItem;
    node->m_strName = name;
    node->m_nPageID = id;
    node->m_bFolder = folder;
    node->m_bExternalFile = external;
    node->m_Page.m_pDoc = &doc;
    node->m_Page.m_pPageItem = node;
    node->m_Page.m_strName = name;
    node->m_Page.m_strExtension = "html";
    (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(node);
    return node;
}

// Restores the application settings a test changes.
class CSettingsGuard
{
public:
    CSettingsGuard() : m_saved(GetAppSettings()) {}
    ~CSettingsGuard() { GetAppSettings() = m_saved; }
    CSettingsGuard(const CSettingsGuard&) = delete;
    CSettingsGuard& operator=(const CSettingsGuard&) = delete;

private:
    CAppSettings m_saved;
};

// Points the resources folder at another folder while it lives.
class CResourcesGuard
{
public:
    explicit CResourcesGuard(const wxString& folder)
    {
        m_had = wxGetEnv("BRISEL_RESOURCES_DIR", &m_saved);
        wxSetEnv("BRISEL_RESOURCES_DIR", folder);
    }
    ~CResourcesGuard()
    {
        if (m_had)
            wxSetEnv("BRISEL_RESOURCES_DIR", m_saved);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
    }
    CResourcesGuard(const CResourcesGuard&) = delete;
    CResourcesGuard& operator=(const CResourcesGuard&) = delete;

private:
    bool m_had = false;
    wxString m_saved;
};

// Points the per-user data folder at another folder while it lives.
class CUserDataGuard
{
public:
    explicit CUserDataGuard(const wxString& folder) : m_saved(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(folder);
    }
    ~CUserDataGuard() { CBriselApp::SetUserDataFolder(m_saved); }
    CUserDataGuard(const CUserDataGuard&) = delete;
    CUserDataGuard& operator=(const CUserDataGuard&) = delete;

private:
    wxString m_saved;
};

// Writes text into path (folders created), for fixture files made in a test.
inline void WriteText(const wxString& path, const wxString& text)
{
    MakeSureDirectoryPathExists(wxFileName(path).GetPath());
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

inline wxString ReadText(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The path of a file below folder, from "/"-separated parts.
inline wxString Below(const wxString& folder, const wxString& relative)
{
    wxString path = folder;
    for (const wxString& part : wxSplit(relative, '/', '\0'))
        path = wxFileName(path, part).GetFullPath();
    return path;
}
} // namespace gentest
