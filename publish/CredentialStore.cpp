// The installed password store: see CredentialStore.h.
#include "publish/CredentialStore.h"

#include "publish/MemoryCredentialStore.h"
#include "publish/SecretServiceStore.h"

namespace
{
CCredentialStore* s_installed = nullptr;

// A password that the secret service could not take is still kept for the
// session, so that publishing does not ask for it again and again.
class CProgramStore : public CCredentialStore
{
public:
    bool Store(const wxString& host, const wxString& user, const wxString& password) override
    {
        m_session.Store(host, user, password);
        return m_secret.Store(host, user, password);
    }
    bool Lookup(const wxString& host, const wxString& user, wxString& password) override
    {
        if (m_session.Lookup(host, user, password))
            return true;
        return m_secret.Lookup(host, user, password);
    }
    bool Clear(const wxString& host, const wxString& user) override
    {
        m_session.Clear(host, user);
        return m_secret.Clear(host, user);
    }
    wxString TakeNotice() override { return m_secret.TakeNotice(); }

private:
    CMemoryCredentialStore m_session;
    CSecretServiceStore m_secret;
};
} // namespace

CCredentialStore& CCredentialStore::Get()
{
    if (s_installed)
        return *s_installed;
    static CProgramStore store;
    return store;
}

void CCredentialStore::Install(CCredentialStore* store)
{
    s_installed = store;
}
