// Passwords for the session: see MemoryCredentialStore.h.
#include "publish/MemoryCredentialStore.h"

// Replaces a password already kept for the same host and user.
bool CMemoryCredentialStore::Store(const wxString& host, const wxString& user, const wxString& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_passwords[{host, user}] = password;
    return true;
}

// A miss empties the caller's password; only the return value tells it from a stored empty one.
bool CMemoryCredentialStore::Lookup(const wxString& host, const wxString& user, wxString& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_passwords.find({host, user});
    password = found == m_passwords.end() ? wxString() : found->second;
    return found != m_passwords.end();
}

// Succeeds even when nothing was stored for the pair.
bool CMemoryCredentialStore::Clear(const wxString& host, const wxString& user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_passwords.erase({host, user});
    return true;
}

wxString CMemoryCredentialStore::TakeNotice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    wxString notice;
    // The swap leaves the member empty, so the notice is handed out once.
    notice.swap(m_notice);
    return notice;
}
