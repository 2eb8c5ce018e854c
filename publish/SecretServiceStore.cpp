// Passwords in the secret service: see SecretServiceStore.h.
#include "publish/SecretServiceStore.h"

#include <wx/intl.h>
#include <wx/log.h>

#ifdef BRISEL_HAVE_LIBSECRET
#include <libsecret/secret.h>

namespace
{
// Gives the one description of a stored item that Store, Lookup and Clear share, so that what one
// writes the others find. The schema name takes part in the match as well as host and user: with a
// changed name or attribute, passwords kept earlier would no longer be found. The null entry ends
// the attribute list.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {"com.kestrune.Brisel.FtpPassword",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"host", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Takes ownership of error: the message is copied before the error is freed, and a null error
// gives an empty string.
wxString TakeError(GError* error)
{
    wxString text = error && error->message ? wxString::FromUTF8(error->message) : wxString();
    if (error)
        g_error_free(error);
    return text;
}
} // namespace

bool CSecretServiceStore::IsBuiltIn()
{
    return true;
}

bool CSecretServiceStore::Store(const wxString& host, const wxString& user, const wxString& password)
{
    GError* error = nullptr;
    // The label is only what a keyring program displays; lookups go by the host and user
    // attributes.
    const wxString label = wxString::Format("Brisel FTP %s@%s", user, host);
    // The arguments after &error are variadic, so each UTF-8 buffer has to be cast to a plain
    // pointer, and a null ends the name and value pairs. The temporary buffers live until the call
    // returns.
    const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.utf8_str(),
                                                   password.utf8_str(), nullptr, &error, "host",
                                                   static_cast<const char*>(host.utf8_str()), "user",
                                                   static_cast<const char*>(user.utf8_str()), nullptr);
    if (!ok)
        Failed(TakeError(error));
    return ok;
}

bool CSecretServiceStore::Lookup(const wxString& host, const wxString& user, wxString& password)
{
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "host",
                                               static_cast<const char*>(host.utf8_str()), "user",
                                               static_cast<const char*>(user.utf8_str()), nullptr);
    // Cleared before any return, so a caller never keeps an old password after a false result.
    password.clear();
    if (error)
    {
        Failed(TakeError(error));
        return false;
    }
    // Null without an error means that no item matches; this is an ordinary answer and raises no
    // notice.
    if (!found)
        return false;
    password = wxString::FromUTF8(found);
    secret_password_free(found);
    return true;
}

bool CSecretServiceStore::Clear(const wxString& host, const wxString& user)
{
    GError* error = nullptr;
    // The call's own result tells whether an item was removed and is left unused: clearing a
    // password that was never kept counts as success.
    secret_password_clear_sync(Schema(), nullptr, &error, "host", static_cast<const char*>(host.utf8_str()), "user",
                               static_cast<const char*>(user.utf8_str()), nullptr);
    if (error)
    {
        Failed(TakeError(error));
        return false;
    }
    return true;
}
#else
bool CSecretServiceStore::IsBuiltIn()
{
    return false;
}

bool CSecretServiceStore::Store(const wxString&, const wxString&, const wxString&)
{
    Failed(_("This program was built without the desktop's secret store."));
    return false;
}

bool CSecretServiceStore::Lookup(const wxString&, const wxString&, wxString& password)
{
    password.clear();
    Failed(_("This program was built without the desktop's secret store."));
    return false;
}

bool CSecretServiceStore::Clear(const wxString&, const wxString&)
{
    return true;
}
#endif

// Only the first failure sets the notice and logs its reason; later ones return early, whether the
// notice is still waiting or was already taken.
void CSecretServiceStore::Failed(const wxString& why)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_noticeShown || !m_notice.empty())
        return;
    m_notice = _("FTP passwords cannot be kept in the desktop's password store, so passwords are kept for this "
                 "session only: enter them again the next time you start the program.");
    // The service's own words are for the terminal, not for the user.
    if (!why.empty())
        wxLogMessage("Secret service: %s", why);
}

wxString CSecretServiceStore::TakeNotice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_noticeShown)
        return wxString();
    wxString notice;
    notice.swap(m_notice);
    // Marked as shown only when there was text, so asking before any failure does not silence a
    // later one.
    if (!notice.empty())
        m_noticeShown = true;
    return notice;
}
