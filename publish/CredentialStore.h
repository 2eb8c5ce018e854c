// CCredentialStore: where the FTP passwords of the publish locations are
// kept, keyed by host and user name, never in the configuration file. The
// program uses the desktop's secret service when it was built with libsecret
// and a service answers; otherwise passwords are kept in memory for the
// session only. Tests install a store of their own.
#pragma once

#include <wx/string.h>

class CCredentialStore
{
public:
    virtual ~CCredentialStore() = default;

    // Puts password under (host, user), replacing what was there.
    virtual bool Store(const wxString& host, const wxString& user, const wxString& password) = 0;
    // True with password set when (host, user) has one; false when there is
    // none or the store cannot be reached (password then empty).
    virtual bool Lookup(const wxString& host, const wxString& user, wxString& password) = 0;
    // Removes the entry of (host, user); true when none is left.
    virtual bool Clear(const wxString& host, const wxString& user) = 0;

    // Why passwords are not kept in the desktop's secret store, shown to the
    // user once per session; empty when they are (or it was shown already).
    virtual wxString TakeNotice() { return wxString(); }

    // The installed store, or the program's own.
    static CCredentialStore& Get();
    // Installs store (null: the program's own again); the caller keeps it.
    static void Install(CCredentialStore* store);
};
