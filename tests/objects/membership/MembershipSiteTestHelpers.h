// What the tests of published membership sites share: a free port on
// loopback for a private MariaDB, and the sign-up and edit-profile forms as
// those sites place them.
#pragma once

#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace membershipsite
{
// A port on loopback nobody listens on at the moment, 0 if none was found.
inline int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

// A sign-up form in the given activation mode, on to successPage, its mails
// from the site's address.
inline CZizUvudizaSignup* NewSignup(int activation, const wxString& successPage)
{
    auto* signup = new CZizUvudizaSignup(wxRect(20, 20, 400, 400));
    signup->m_nActivation = activation;
    signup->m_strSuccessPage = successPage;
    signup->m_strMailFrom = "site@example.com";
    return signup;
}

// An edit-profile form, on to successPage once a change is stored.
inline CZizUvudizaEditProfile* NewEditProfile(const wxString& successPage)
{
    auto* edit = new CZizUvudizaEditProfile(wxRect(20, 20, 400, 400));
    edit->m_strSuccessPage = successPage;
    return edit;
}
} // namespace membershipsite
