// What the sign-up, edit-profile, change-password and recovery forms tell a visitor
// past the limits of the hour: a text of each form, with today's English
// as its default, kept in the project (a project of an earlier version
// opens with the default), copied, reached by replace, and written into
// the page's script from the setting, where PHP runs it.
#include "model/BriselDoc.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "tests/common/ArchiveTestHelpers.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
struct SKind
{
    const char* name;
    std::function<CBriselObject*()> make;
    std::function<wxString&(CBriselObject&)> text;
    const char* english;
    int before; // the last file version without the text
};

const std::vector<SKind>& Kinds()
{
    static const std::vector<SKind> kinds = {
        {"sign-up", [] { return new CZizUvudizaSignup(wxRect(10, 10, 400, 300)); },
         [](CBriselObject& o) -> wxString& { return static_cast<CZizUvudizaSignup&>(o).m_strTooManyError; },
         "Too many sign-ups from your address. Please try again later.", 305},
        {"edit-profile", [] { return new CZizUvudizaEditProfile(wxRect(10, 10, 400, 300)); },
         [](CBriselObject& o) -> wxString& { return static_cast<CZizUvudizaSignup&>(o).m_strTooManyError; },
         "Too many changes of your profile. Please try again later.", 305},
        {"change-password", [] { return new CZizUvudizaChangePassword(wxRect(10, 10, 300, 200)); },
         [](CBriselObject& o) -> wxString& { return static_cast<CZizUvudizaChangePassword&>(o).m_strTooManyError; },
         "Too many password changes. Please try again later.", 305},
        {"recovery", [] { return new CZizUvudizaPasswordRecovery(wxRect(10, 10, 300, 120)); },
         [](CBriselObject& o) -> wxString& { return static_cast<CZizUvudizaPasswordRecovery&>(o).m_strTooManyError; },
         "Too many password recovery requests from your address. Please try again later.", 306},
    };
    return kinds;
}

// A record stored now, read back as a project of version.
std::unique_ptr<CBriselObject> ReadAt(CBriselObject& stored, const SKind& kind, int version, bool& ok)
{
    const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);
    std::unique_ptr<CBriselObject> read(kind.make());
    ok = testutil::LoadRecord(bytes, *read, version);
    return read;
}
} // namespace

TEST(MembershipRefusalTexts, AreSettingsOfEachFormKeptInTheProject)
{
    for (const SKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<CBriselObject> form(kind.make());
        EXPECT_EQ(kind.text(*form), kind.english);
        kind.text(*form) = wxString::FromUTF8("Zu viele Versuche \xe2\x80\x93 bitte sp\xc3\xa4ter.");
        bool ok = false;
        std::unique_ptr<CBriselObject> read = ReadAt(*form, kind, CBriselDoc::CurrentFileVersion, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(kind.text(*read), kind.text(*form));
        EXPECT_TRUE(testutil::StoreRecord(*read) == testutil::StoreRecord(*form));
        // A project of a version before holds no such item: its record
        // is read without it, and the form keeps the text of its kind.
        std::unique_ptr<CBriselObject> older = ReadAt(*form, kind, kind.before, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(kind.text(*older), kind.english);
        // Copies and replace reach the text.
        kind.text(*form) = "Slow down, please.";
        std::unique_ptr<CBriselObject> copy(form->Clone(nullptr, nullptr));
        EXPECT_EQ(kind.text(*copy), "Slow down, please.");
        wxString find = "Slow down", replace = "Wait";
        form->ReplaceText(find, replace, true, false);
        EXPECT_EQ(kind.text(*form), "Wait, please.");
    }
}

TEST(MembershipRefusalTexts, ThePageTellsTheSettingWhereTheLimitIsMet)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    logintest::SSite site;
    for (const SKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        CBriselObject* form = kind.make();
        site.doc.Add(site.page, form);
        kind.text(*form) = "Bitte warten Sie. It's 'quoted' \\ ?> <?php";
        const wxString code = form->GetStartofPageHTML();
        EXPECT_FALSE(code.Contains(kind.english)) << code;
        // No refusal of these forms is written in the code (the recovery's
        // set-password step tells a member's changes past their limit what
        // the change of password tells by default).
        for (const SKind& other : Kinds())
        {
            const bool setPasswordStep = std::string(kind.name) == "recovery" && std::string(other.name) == "change-password";
            EXPECT_TRUE(setPasswordStep || !code.Contains(other.english)) << other.name << ": " << code;
        }
        EXPECT_TRUE(code.Contains("'Bitte warten Sie. It\\'s \\'quoted\\' \\\\ ?> <?php'")) << code;
        wxString filled = logintest::Frozen(code);
        filled.Replace("$PHPMAILER$\r\n", "function LoadMailer() { return false; }\r\n");
        EXPECT_TRUE(logintest::PhpAccepts(filled, output)) << output;
        site.doc.Remove(site.page, form);
        form->Remove(site.page);
    }
}
