// A template is handed on to other people: the passwords of the mail and
// database servers a form talks to, and the captcha's private key, stay in
// the project file (the server needs them when the site is published) but
// never go into a saved template.
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"

#include <wx/ffile.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The three secrets are distinct strings that occur in no other setting, so a hit in the saved
// bytes can only come from the field that was given that value.
const char kSmtpPassword[] = "smtp-Secret-4711";
const char kDatabasePassword[] = "db-Secret-0815";
const char kCaptchaKey[] = "captcha-Private-42";

// Returns the whole file as raw bytes, or an empty string when it can't be opened. A caller that
// searches for something absent must first check that the result isn't empty, or a missing file
// would pass.
std::string FileText(const wxString& path)
{
    // Binary mode keeps line ends and zero bytes as they are on disk; the byte comparison of two
    // projects and the UTF-16 search both depend on that.
    wxFFile file(path, "rb");
    std::string bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
    // An empty string has no buffer to read into, so the read is skipped for an unopened or
    // zero-length file.
    if (!bytes.empty())
        file.Read(&bytes[0], bytes.size());
    return bytes;
}

// Whether the bytes hold the text in any of the encodings an archive or a
// compressor could leave readable (UTF-8 and UTF-16 in either byte order).
bool HoldsText(const std::string& bytes, const std::string& text)
{
    std::string le, be;
    // Widens each char to two bytes: "ab" becomes a 0 b 0 in le and 0 a 0 b in be. This matches
    // real UTF-16 only for ASCII text, which all the searched strings are.
    for (char c : text)
    {
        le += c;
        le += '\0';
        be += '\0';
        be += c;
    }
    // Finds text only where it lies uncompressed. A negative answer therefore means something only
    // if other text from the same file can be found.
    return bytes.find(text) != std::string::npos || bytes.find(le) != std::string::npos ||
           bytes.find(be) != std::string::npos;
}

// Builds one page by hand, without the editor: a form with every secret filled in and a captcha
// inside it. Object ids are fixed at 1 and 2, so calling it for two pages repeats them across
// pages, though not within one.
CWebForm* AddFormPage(CBriselDoc& doc, const wxString& name, int pageId)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = pageId;
    // The page and its objects point back to the document and the page item, so these links are
    // set by hand for everything added here.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    doc.m_arrPageItems.push_back(item);
    auto* form = new CWebForm(wxRect(10, 10, 300, 200));
    form->m_pDoc = &doc;
    form->m_pPageItem = item;
    form->m_nObjectID = 1;
    form->m_strID = "Form1";
    form->m_strBackgroundImage.clear();
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    // Engine 4 is SMTP, the one that uses the host, user name and password set below.
    form->m_nMailEngine = 4;
    form->m_strSMTPHost = "smtp.example.org";
    form->m_strSMTPUserName = "mailer";
    form->m_strSMTPPassword = kSmtpPassword;
    form->m_bMySQL = true;
    form->m_strDatabaseServer = "db.example.org";
    form->m_strDatabaseUserName = "owner";
    form->m_strDatabaseName = "site";
    form->m_strDatabaseTable = "contacts";
    form->m_strDatabasePassword = kDatabasePassword;
    item->m_Page.m_arrObjects.push_back(form);
    auto* captcha = new CWebRecaptcha(wxRect(20, 20, 318, 129));
    captcha->m_pDoc = &doc;
    captcha->m_pPageItem = item;
    captcha->m_nObjectID = 2;
    // Containment is recorded on both sides: the captcha names form 1 as its container, and the
    // form lists child 2 further down. The two must agree.
    captcha->m_nContainerID = 1;
    captcha->m_strID = "Recaptcha1";
    captcha->m_privateKey = kCaptchaKey;
    captcha->m_publicKey = "captcha-public";
    item->m_Page.m_arrObjects.push_back(captcha);
    form->m_arrChildIDs.push_back(2);
    return form;
}

// Walks pages in document order and objects in stacking order. The pointers belong to the
// document's pages, so they are good only while that document lives.
std::vector<CWebRecaptcha*> Captchas(CBriselDoc& doc)
{
    std::vector<CWebRecaptcha*> captchas;
    for (CBriselPageItem* item : doc.m_arrPageItems)
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (CWebRecaptcha* captcha = wxDynamicCast(object, CWebRecaptcha))
                captchas.push_back(captcha);
    return captchas;
}

std::vector<CWebForm*> Forms(CBriselDoc& doc)
{
    std::vector<CWebForm*> forms;
    for (CBriselPageItem* item : doc.m_arrPageItems)
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (CWebForm* form = wxDynamicCast(object, CWebForm))
                forms.push_back(form);
    return forms;
}
} // namespace

TEST(FormTemplate, PasswordsStayInTheProjectButNotInASavedTemplate)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    AddFormPage(doc, "index", 0);
    AddFormPage(doc, "contact", 1);
    wxString error;

    // The project keeps them: publishing from it needs them.
    ASSERT_TRUE(doc.SaveProject(dir.File("site.brs"), error)) << error;
    {
        // A second document reads the file back, so the values checked come from disk and not from
        // the objects still in memory.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("site.brs"), error)) << error;
        const std::vector<CWebForm*> forms = Forms(opened);
        ASSERT_EQ(forms.size(), 2u);
        for (CWebForm* form : forms)
        {
            EXPECT_EQ(form->m_strSMTPPassword, kSmtpPassword);
            EXPECT_EQ(form->m_strDatabasePassword, kDatabasePassword);
        }
        // The count is asserted before the loop, since a loop over an empty list would check
        // nothing and still pass.
        ASSERT_EQ(Captchas(opened).size(), 2u);
        for (CWebRecaptcha* captcha : Captchas(opened))
            EXPECT_EQ(captcha->m_privateKey, kCaptchaKey);
    }

    const wxString path = dir.File("Shared.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;
    const std::string bytes = FileText(path);
    // Guards the searches below: none of the secrets would be found in an empty string either.
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(HoldsText(bytes, kSmtpPassword));
    EXPECT_FALSE(HoldsText(bytes, kDatabasePassword));
    EXPECT_FALSE(HoldsText(bytes, kCaptchaKey));
    // The control for the three searches above: finding the public key and the host shows that
    // settings are readable in these bytes, so a secret that was written the same way would have
    // been found.
    EXPECT_TRUE(HoldsText(bytes, "captcha-public"));
    EXPECT_TRUE(HoldsText(bytes, "smtp.example.org")); // the rest of the settings stay

    // The open project still has them, and saves them again.
    for (CWebForm* form : Forms(doc))
    {
        // Saving a template must not blank the fields of the live document on the way; otherwise
        // the next project save would lose them for good.
        EXPECT_EQ(form->m_strSMTPPassword, kSmtpPassword);
        EXPECT_EQ(form->m_strDatabasePassword, kDatabasePassword);
    }
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // Byte equality covers what the loop leaves out, the captcha's private key among it. It also
    // requires that saving an unchanged document gives the same bytes each time.
    EXPECT_EQ(FileText(dir.File("again.brs")), FileText(dir.File("site.brs")));

    // A project made from the template has every setting but the passwords.
    CBriselDoc made;
    ASSERT_TRUE(made.LoadFromTemplate(path));
    const std::vector<CWebForm*> forms = Forms(made);
    ASSERT_EQ(forms.size(), 2u);
    for (CWebForm* form : forms)
    {
        // Blanked fields load as empty strings, and the record around them still reads correctly:
        // the settings checked below keep their values.
        EXPECT_TRUE(form->m_strSMTPPassword.empty());
        EXPECT_TRUE(form->m_strDatabasePassword.empty());
        EXPECT_EQ(form->m_strSMTPHost, "smtp.example.org");
        EXPECT_EQ(form->m_strSMTPUserName, "mailer");
        EXPECT_EQ(form->m_strDatabaseServer, "db.example.org");
        EXPECT_EQ(form->m_strDatabaseUserName, "owner");
        EXPECT_EQ(form->m_strDatabaseTable, "contacts");
        EXPECT_EQ(form->m_nMailEngine, 4);
        EXPECT_TRUE(form->m_bMySQL);
    }
    const std::vector<CWebRecaptcha*> captchas = Captchas(made);
    ASSERT_EQ(captchas.size(), 2u);
    for (CWebRecaptcha* captcha : captchas)
    {
        EXPECT_TRUE(captcha->m_privateKey.empty());
        EXPECT_EQ(captcha->m_publicKey, "captcha-public");
    }
}
