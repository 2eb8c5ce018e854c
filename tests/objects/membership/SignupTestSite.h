// The site of the sign-up, edit-profile and user administrator kinds that
// tests/tools/signup_site.py drives: a sign-up page per activation mode, a
// login, an edit-profile and an administration page, and a sign-up beside a
// password recovery form.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace signupsite
{
const char* const kFields[] = {"0|Phone Number|1||", "1|Size|0||S\nM\nL"};

// With mysqlPort, every kind keeps its members in the table "members" of
// the database "membersdb" there.
inline void PublishSite(const wxString& folder, const wxString& prefix, bool convert, int mysqlPort = 0)
{
    CBriselDoc doc;
    int id = 1;
    std::map<wxString, CBriselPageItem*> pages;
    for (const char* name : {"signup_auto", "signup_owner", "signup_mail", "login", "edit", "admin", "signup_recover", "signup_captcha"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, prefix + name, id++);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    auto place = [&doc, convert, mysqlPort](CBriselPageItem* item, CBriselObject* object) {
        doc.Add(item, object);
        if (mysqlPort)
        {
            const wxString server = wxString::Format("127.0.0.1:%d", mysqlPort);
            auto store = [&server](auto* kind) {
                kind->m_bMySQL = true;
                kind->m_strMySQLServer = server;
                kind->m_strMySQLUsername = "forms";
                kind->m_strMySQLPassword = "the-db-secret";
                kind->m_strMySQLDatabase = "membersdb";
                kind->m_strMySQLTable = "members";
            };
            if (auto* signup = wxDynamicCast(object, CZizUvudizaSignup))
                store(signup);
            else if (auto* admin = wxDynamicCast(object, CZizUvudizaAdmin))
                store(admin);
            else if (auto* login = wxDynamicCast(object, CZizUvudizaLogin))
                store(login);
            else if (auto* recovery = wxDynamicCast(object, CZizUvudizaPasswordRecovery))
                store(recovery);
        }
        if (convert && !wxDynamicCast(object, CZizUvudizaAdmin) && !wxDynamicCast(object, CZizUvudizaLogin))
        {
            ASSERT_TRUE(object->ConvertToForm());
            doc.Remove(item, object);
            object->Remove(item);
        }
    };
    const char* modes[] = {"signup_auto", "signup_owner", "signup_mail"};
    for (int mode = 0; mode < 3; ++mode)
    {
        CZizUvudizaSignup* signup = membershipsite::NewSignup(mode, "welcome.html");
        if (mode == 0)
            signup->m_strAdminEmail = "owner@example.com";
        for (const char* field : kFields)
            signup->m_arrCustomFields.Add(wxString::FromUTF8(field));
        place(pages[modes[mode]], signup);
    }
    CZizUvudizaLogin* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDestinationPage = "welcome.html";
    place(pages["login"], login);
    CZizUvudizaEditProfile* edit = membershipsite::NewEditProfile("welcome.html");
    for (const char* field : kFields)
        edit->m_arrCustomFields.Add(wxString::FromUTF8(field));
    place(pages["edit"], edit);
    CZizUvudizaAdmin* admin = new CZizUvudizaAdmin(wxRect(20, 20, 600, 400));
    for (const char* field : kFields)
        admin->m_arrCustomFields.Add(wxString::FromUTF8(field));
    admin->m_nSessionTimeout = 60;
    place(pages["admin"], admin);
    // A sign-up with a password recovery form below it: each keeps its own
    // message.
    CZizUvudizaSignup* beside = membershipsite::NewSignup(0, "welcome.html");
    for (const char* field : kFields)
        beside->m_arrCustomFields.Add(wxString::FromUTF8(field));
    place(pages["signup_recover"], beside);
    place(pages["signup_recover"], new CZizUvudizaPasswordRecovery(wxRect(20, 500, 300, 120)));
    // A sign-up with the captcha, whose image script the site's owner
    // supplies (the harness writes one beside the page).
    CZizUvudizaSignup* captcha = membershipsite::NewSignup(0, "welcome.html");
    captcha->m_bUseCaptcha = true;
    place(pages["signup_captcha"], captcha);
    if (!convert)
        captcha->m_strID = "CaptchaForm";
    for (const auto& page : pages)
        doc.GeneratePage(nullptr, page.second, true, 0, folder, false);
}
} // namespace signupsite
