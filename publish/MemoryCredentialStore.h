// CMemoryCredentialStore: passwords kept in memory only, for the running
// session (when no secret service can be used, and in tests).
#pragma once

#include "publish/CredentialStore.h"

#include <map>
#include <mutex>
#include <utility>

class CMemoryCredentialStore : public CCredentialStore
{
public:
    explicit CMemoryCredentialStore(const wxString& notice = wxString()) : m_notice(notice) {}

    bool Store(const wxString& host, const wxString& user, const wxString& password) override;
    bool Lookup(const wxString& host, const wxString& user, wxString& password) override;
    bool Clear(const wxString& host, const wxString& user) override;
    wxString TakeNotice() override;

    size_t Count() const { return m_passwords.size(); }

private:
    std::mutex m_mutex;
    std::map<std::pair<wxString, wxString>, wxString> m_passwords;
    wxString m_notice;
};
