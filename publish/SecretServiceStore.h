// CSecretServiceStore: FTP passwords in the desktop's secret service
// (GNOME Keyring, KWallet...) through libsecret, one item per host and user
// name. When no service answers, a password cannot be kept: lookups give an
// empty password and the user is told once.
#pragma once

#include "publish/CredentialStore.h"

#include <mutex>

class CSecretServiceStore : public CCredentialStore
{
public:
    // Whether this build can reach a secret service at all.
    static bool IsBuiltIn();

    bool Store(const wxString& host, const wxString& user, const wxString& password) override;
    bool Lookup(const wxString& host, const wxString& user, wxString& password) override;
    bool Clear(const wxString& host, const wxString& user) override;
    wxString TakeNotice() override;

private:
    void Failed(const wxString& why);

    std::mutex m_mutex;
    wxString m_notice;
    bool m_noticeShown = false;
};
