// Publish locations and their stored list: see PublishLocation.h.
#include "publish/PublishLocation.h"

#include "app/ConfigStore.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "publish/CredentialStore.h"

#include <wx/arrimpl.cpp>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <set>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishLocation, wxObject);
// Generates the array's code for copying and deleting its elements; it needs arrimpl.cpp and the
// full class, both included above.
WX_DEFINE_OBJARRAY(CArrayPublishLocationBase);

// The config's path must already be at the record's group. Missing keys take the defaults given
// here.
bool CPublishLocation::Read(wxConfigBase& config, CCredentialStore& store)
{
    m_Type = static_cast<int>(config.ReadLong("Type", 0));
    m_Name = config.Read("Name", wxString());
    // Host and user name are read before the password because together they are its key in the
    // store.
    m_Host = config.Read("Host", wxString());
    m_UserName = config.Read("UserName", wxString());
    if (config.HasEntry("Password"))
    {
        // Written by an earlier version in the clear: into the store with it.
        m_Password = config.Read("Password", wxString());
        if (!m_Password.empty())
            store.Store(m_Host, m_UserName, m_Password);
        // The key goes even when it was empty. LoadPublishLocations flushes the change to the
        // file.
        config.DeleteEntry("Password", false);
    }
    else if (m_Type != 0)
        store.Lookup(m_Host, m_UserName, m_Password);
    else
        m_Password.clear(); // a folder on this computer has none: the store is not asked
    m_Folder = config.Read("Folder", wxString());
    m_Port = static_cast<int>(config.ReadLong("Port", 21));
    m_Passive = config.ReadBool("Passive", true);
    m_URL = config.Read("URL", wxString());
    return true;
}

bool CPublishLocation::Write(wxConfigBase& config, CCredentialStore& store) const
{
    config.Write("Type", static_cast<long>(m_Type));
    config.Write("Name", m_Name);
    config.Write("Host", m_Host);
    config.Write("UserName", m_UserName);
    config.Write("Folder", m_Folder);
    config.Write("Port", static_cast<long>(m_Port));
    config.Write("Passive", m_Passive);
    config.Write("URL", m_URL);
    if (config.HasEntry("Password"))
        config.DeleteEntry("Password", false);
    // An empty password stores nothing here; StorePublishLocations clears the old entry if no
    // other location uses it.
    if (m_Type != 0 && !m_Password.empty())
        store.Store(m_Host, m_UserName, m_Password);
    return true;
}

// Builds the path only and creates nothing. A project saved as shop with some extension gives "Web
// Sites/shop" below the documents folder.
wxString DefaultPublishFolder(const CBriselDoc* doc)
{
    wxString name;
    if (doc && !doc->GetFilename().empty())
        name = wxFileName(doc->GetFilename()).GetName();
    else if (doc)
        name = doc->GetTitle();
    name = ToPlainFileName(name);
    // Without a name the path would have no folder of its own below "Web Sites".
    if (name.empty())
        name = "website";
    wxFileName folder = wxFileName::DirName(wxStandardPaths::Get().GetDocumentsDir());
    folder.AppendDir("Web Sites");
    folder.AppendDir(name);
    return folder.GetPath();
}

bool LoadPublishLocations(CArrayPublishLocation& locations, CCredentialStore& store)
{
    CConfigStore config;
    wxFileConfig& file = config.Config();
    const long count = file.ReadLong("/PublishLocations/Count", 0);
    locations.DoEmpty();
    bool legacy = false;
    // The limit keeps a damaged count from filling the list without end.
    for (long n = 0; n < count && n < 10000; ++n)
    {
        const wxString group = wxString::Format("/PublishLocation%ld", n);
        if (!file.HasGroup(group))
        {
            // A missing group still takes a place, so that a row's index stays equal to its group
            // number.
            locations.Add(CPublishLocation());
            continue;
        }
        file.SetPath(group);
        // Must come before Read, which deletes the key it looks for.
        legacy = legacy || file.HasEntry("Password");
        CPublishLocation location;
        location.Read(file, store);
        locations.Add(location);
        file.SetPath("/");
    }
    // A password moved out of the file leaves the file at once.
    if (legacy)
        config.Flush();
    // Answers for the stored count, not for how many groups were found.
    return count != 0;
}

bool StorePublishLocations(const CArrayPublishLocation& locations, const CArrayPublishLocation& previous,
                           CCredentialStore& store)
{
    CConfigStore config;
    wxFileConfig& file = config.Config();
    file.SetPath("/PublishLocations");
    // Groups are numbered from 0 in list order, as LoadPublishLocations expects. When the list
    // shrinks, higher groups stay in the file but lie beyond the count and are not read.
    file.Write("Count", static_cast<long>(locations.GetCount()));
    for (size_t n = 0; n < locations.GetCount(); ++n)
    {
        file.SetPath(wxString::Format("/PublishLocation%zu", n));
        locations[n].Write(file, store);
    }
    // Groups of a longer list keep no password.
    wxString group;
    long cookie = 0;
    file.SetPath("/");
    wxArrayString groups;
    // The names are gathered first so that nothing is deleted while the cookie walks the groups.
    for (bool more = file.GetFirstGroup(group, cookie); more; more = file.GetNextGroup(group, cookie))
        groups.Add(group);
    for (const wxString& name : groups)
    {
        // "PublishLocations" shares the prefix but holds the count, not a record.
        if (name.StartsWith("PublishLocation") && name != "PublishLocations" &&
            file.HasEntry("/" + name + "/Password"))
            file.DeleteEntry("/" + name + "/Password", false);
    }
    file.SetPath("/");

    // Stored passwords that no location uses any more are removed.
    std::set<std::pair<wxString, wxString>> used;
    // Two locations with the same host and user name share one stored password. Deleting one of
    // them must keep it, so the keys still in use are gathered before anything is cleared.
    for (size_t n = 0; n < locations.GetCount(); ++n)
    {
        if (locations[n].m_Type != 0 && !locations[n].m_Password.empty())
            used.insert({locations[n].m_Host, locations[n].m_UserName});
    }
    std::set<std::pair<wxString, wxString>> cleared;
    auto clearUnused = [&](const CArrayPublishLocation& list) {
        for (size_t n = 0; n < list.GetCount(); ++n)
        {
            const std::pair<wxString, wxString> key{list[n].m_Host, list[n].m_UserName};
            // cleared keeps a key that occurs twice, in one list or in both, from being cleared
            // again.
            if (list[n].m_Type == 0 || used.count(key) || cleared.count(key))
                continue;
            cleared.insert(key);
            store.Clear(key.first, key.second);
        }
    };
    // The previous list gives the keys of locations that were deleted or got another host or user
    // name; the current one gives those whose password was emptied.
    clearUnused(previous);
    clearUnused(locations);
    return config.Flush();
}
