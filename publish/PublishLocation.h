// CPublishLocation: a named place a site is published to, a folder on this
// computer or a folder on an FTP server, and the list of them kept in the
// configuration file. Passwords never go into that file: they live in the
// credential store, keyed by host and user name.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

class wxConfigBase;
class CBriselDoc;
class CCredentialStore;

class CPublishLocation : public wxObject
{
public:
    CPublishLocation() = default;
    CPublishLocation(const CPublishLocation& other) = default;
    CPublishLocation& operator=(const CPublishLocation& other) = default;

    bool IsFtp() const { return m_Type != 0; }

    // Reads the record from the config's current group; the password comes
    // from the store, or from a "Password" key an older version wrote (which
    // is then moved into the store and deleted from the group).
    bool Read(wxConfigBase& config, CCredentialStore& store);
    // Writes the record into the config's current group; the password goes
    // into the store (an empty one removes the stored entry).
    bool Write(wxConfigBase& config, CCredentialStore& store) const;

    int m_Type = 0; // 0 local folder, anything else FTP server
    wxString m_Host;
    wxString m_Folder;
    wxString m_Name;
    wxString m_Password;
    wxString m_UserName;
    int m_Port = 21;
    bool m_Passive = true;
    wxString m_URL = "http://";

private:
    wxDECLARE_DYNAMIC_CLASS(CPublishLocation);
};

WX_DECLARE_OBJARRAY(CPublishLocation, CArrayPublishLocationBase);
class CArrayPublishLocation : public COwningArray<CArrayPublishLocationBase>
{
};

// Replaces locations with the stored list; true when the stored count is not
// zero. Legacy passwords found in the file move into the store.
bool LoadPublishLocations(CArrayPublishLocation& locations, CCredentialStore& store);
// Stores locations as the list. Passwords go to the store; the entries of
// previous (the list as it was before) whose host and user name no location
// with a password uses any more are removed from the store.
bool StorePublishLocations(const CArrayPublishLocation& locations, const CArrayPublishLocation& previous,
                           CCredentialStore& store);

// The folder of the location offered while none is stored: a folder named
// after doc's project file (its title while it has none) in "Web Sites" in
// the user's documents folder, made when the site is first published there;
// never the documents or home folder itself, nor the project's own folder.
wxString DefaultPublishFolder(const CBriselDoc* doc);
