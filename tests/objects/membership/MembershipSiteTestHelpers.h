// What the tests of published membership sites share: a free port on
// loopback for a private MariaDB, and the sign-up and edit-profile forms as
// those sites place them.
#pragma once

#include "common/PhpServer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/script/WebHtml.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace membershipsite
{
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
// Puts object on the page of item; with convert, turns it into form objects
// there, as "Convert to Form" does.
inline void Place(CBriselDoc& doc, CBriselPageItem* item, CBriselObject* object, bool convert)
{
    doc.Add(item, object);
    if (convert)
    {
        ASSERT_TRUE(object->ConvertToForm());
        doc.Remove(item, object);
        object->Remove(item);
    }
}

// A paragraph of text below a page's membership objects, which the site
// tools look for to tell which page they were given.
inline void AddContent(CBriselDoc& doc, CBriselPageItem* item, const wxString& text)
{
    CWebHtml* html = new CWebHtml(wxRect(10, 400, 300, 40));
    html->m_strHtml = "<p>" + text + "</p>";
    doc.Add(item, html);
}
} // namespace membershipsite
