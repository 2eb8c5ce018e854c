// The processor and the captcha as a user sets them up in the property
// inspector: the rows are typed and chosen in a frame, and the published
// page carries what was entered, as PHP that runs.
#include "objects/form/WebForm.h"
#include "objects/form/ui/WebFormRows.h"
#include "objects/form/WebRecaptcha.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "ProcessorTestSite.h"

#include <gtest/gtest.h>

class ProcessorRowsTest : public InspectorSiteTest
{
protected:
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "processor", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
};

TEST_F(ProcessorRowsTest, RowsTypedInTheInspectorReachThePublishedPage)
{
    m_index->m_Page.m_strExtension = "php";
    CWebForm* form = AddObject(m_index, new CWebForm, "Form1", wxRect(20, 20, 400, 300));
    CWebRecaptcha* captcha = AddObject(m_index, new CWebRecaptcha, "Recaptcha1", wxRect(40, 40, 318, 129));
    captcha->m_nContainerID = form->m_nObjectID;
    ASSERT_TRUE(form->AddObject(captcha->m_nObjectID));

    Show(captcha);
    for (const char* name : {"Error Page", "Private Key", "Public Key", "Theme"})
        EXPECT_NE(Row(name), nullptr) << name;
    EXPECT_TRUE(Row("Private Key")->GetAttribute(wxPG_STRING_PASSWORD).GetBool()) << "the private key shows as dots";
    EXPECT_TRUE(Type("Private Key", "priv'ate\\"));
    EXPECT_TRUE(Type("Public Key", "pub-key"));
    EXPECT_TRUE(Change("Theme", wxVariant(1L)));
    EXPECT_EQ(captcha->m_privateKey, "priv'ate\\");
    EXPECT_EQ(captcha->m_publicKey, "pub-key");
    EXPECT_EQ(captcha->m_theme, 1);

    Show(form);
    EXPECT_TRUE(Change(FormRows::EnableFormProcessor, wxVariant(true)));
    EXPECT_TRUE(Change(FormRows::MailEngine, wxVariant(4L)));
    EXPECT_TRUE(Change(FormRows::SMTPSecure, wxVariant(2L)));
    EXPECT_TRUE(Change(FormRows::SMTPAuthentication, wxVariant(true)));
    EXPECT_TRUE(Type(FormRows::SMTPPassword, "it's $secret"));
    EXPECT_TRUE(form->m_bFormProcessor);
    EXPECT_EQ(form->m_nMailEngine, 4);
    EXPECT_EQ(form->m_nSMTPSecure, 2);

    testutil::CTempDir dir;
    m_doc.GeneratePage(nullptr, m_index, false, 0, dir.Path(), false);
    const wxString file = dir.File("index.php");
    const wxString text = processortest::ReadText(file);
    std::string output;
    EXPECT_EQ(processortest::RunCommand("php -l " + processortest::Quoted(file), output), 0) << output;
    EXPECT_TRUE(text.Contains("$privatekey = 'priv\\'ate\\\\';")) << text.utf8_string();
    EXPECT_TRUE(text.Contains("$mail->Password = 'it\\'s $secret';"));
    EXPECT_TRUE(text.Contains("$mail->SMTPAutoTLS = false;"));
    EXPECT_TRUE(text.Contains("data-sitekey=\"pub-key\" data-theme=\"dark\""));
    EXPECT_LT(text.Find("'g-recaptcha-response'"), text.Find("$mailto ="));

    // The connection without encryption stays so where the form is read
    // again: after an undo of a later change, and in the project saved and
    // opened again; the processor is published alike from each.
    auto published = [](CBriselDoc& doc, CBriselPageItem* page) {
        testutil::CTempDir folder;
        doc.GeneratePage(nullptr, page, false, 0, folder.Path(), false);
        return processortest::ReadText(folder.File("index.php"));
    };
    EXPECT_TRUE(Change(FormRows::SMTPAuthentication, wxVariant(false)));
    m_inspector->UpdateSelection(&m_doc, m_index, nullptr);
    m_index->m_Page.Undo();
    CWebForm* undone = nullptr;
    for (CBriselObject* object : m_index->m_Page.m_arrObjects)
        if (auto* candidate = dynamic_cast<CWebForm*>(object))
            undone = candidate;
    ASSERT_NE(undone, nullptr);
    EXPECT_TRUE(undone->m_bSMTPAuthentication) << "the undo went back to before the last change";
    EXPECT_EQ(undone->m_nSMTPSecure, 2);
    const wxString afterUndo = published(m_doc, m_index);
    EXPECT_TRUE(afterUndo.Contains("$mail->SMTPAutoTLS = false;"));
    EXPECT_FALSE(afterUndo.Contains("$mail->SMTPSecure = 'tls';"));

    wxString error;
    ASSERT_TRUE(m_doc.SaveProject(dir.File("site.brs"), error)) << error;
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(dir.File("site.brs"), error)) << error;
    CBriselPageItem* index = reopened.m_arrPageItems.empty() ? nullptr : reopened.m_arrPageItems[0];
    ASSERT_NE(index, nullptr);
    const wxString afterOpen = published(reopened, index);
    EXPECT_TRUE(afterOpen.Contains("$mail->SMTPAutoTLS = false;"));
    EXPECT_FALSE(afterOpen.Contains("$mail->SMTPSecure = 'tls';"));
}

// The mailer library lies beside the page only while an engine needs it: a
// publish of modified files only, after the engine is switched in the
// inspector, hands it over with the page (the location then receives what
// it does not hold yet). On a page that is not PHP the site is published,
// the form without its processor, and the publish log says how to mend it.
TEST_F(ProcessorRowsTest, ModifiedOnlyPublishSendsTheMailerAfterTheEngineChanges)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    m_index->m_Page.m_strExtension = "php";
    CWebForm* form = AddObject(m_index, new CWebForm, "Form1", wxRect(20, 20, 400, 300));
    Show(form);
    EXPECT_TRUE(Change(FormRows::EnableFormProcessor, wxVariant(true)));
    ASSERT_EQ(form->m_nMailEngine, 0);

    const char* const mailer[] = {"PHPMailer.php", "SMTP.php", "Exception.php"};
    struct SPublished
    {
        bool page = false;
        int mailerFiles = 0;
    } published;
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& folder) {
        published = SPublished();
        published.page = wxFileExists(folder + "/index.php");
        for (const char* file : mailer)
            published.mailerFiles += wxFileExists(folder + "/" + file) ? 1 : 0;
    };
    auto publish = [&](int files, wxString& error) {
        CPublishChoice choice;
        choice.m_nScope = 0;
        choice.m_nFilesToPublish = files;
        handOff.m_answer = choice;
        return m_doc.PublishSite(choice, handOff, error);
    };

    wxString error;
    ASSERT_TRUE(publish(0, error)) << error;
    EXPECT_TRUE(published.page);
    EXPECT_EQ(published.mailerFiles, 0) << "the default engine uses PHP's mail()";

    EXPECT_TRUE(Change(FormRows::MailEngine, wxVariant(4L)));
    ASSERT_TRUE(publish(2, error)) << error;
    EXPECT_EQ(published.mailerFiles, 3) << "the SMTP engine needs the mailer beside the page";

    // Back on PHP's own mail() the page needs no library.
    EXPECT_TRUE(Change(FormRows::MailEngine, wxVariant(0L)));
    ASSERT_TRUE(publish(2, error)) << error;
    EXPECT_EQ(published.mailerFiles, 0);

    // Published as HTML the processor would be shown as text: the page goes
    // out without it (no PHP in it, no mailer beside it), and the warning
    // names the form and the mend.
    EXPECT_TRUE(Change(FormRows::MailEngine, wxVariant(4L)));
    m_index->m_Page.m_strExtension = "html";
    m_index->m_Page.SetHtmlModified(true);
    wxString page;
    handOff.m_onFolder = [&](const wxString& folder) {
        published = SPublished();
        published.page = wxFileExists(folder + "/index.html");
        page = processortest::ReadText(folder + "/index.html");
        for (const char* file : mailer)
            published.mailerFiles += wxFileExists(folder + "/" + file) ? 1 : 0;
    };
    EXPECT_TRUE(publish(0, error)) << error;
    EXPECT_TRUE(published.page);
    EXPECT_FALSE(page.Contains("<?php")) << page.utf8_string();
    EXPECT_EQ(published.mailerFiles, 0);
    EXPECT_FALSE(m_index->m_Page.IsHtmlModified());
    const wxString warning = form->GetPublishWarning();
    EXPECT_TRUE(warning.Contains("The form 'Form1' needs a PHP page")) << warning;
    EXPECT_TRUE(warning.Contains("choose php in the File Extension row")) << warning;
}

// Switching the processor on offers to make the page a PHP page: refused,
// the page stays as it was; accepted, it is a PHP page.
TEST_F(ProcessorRowsTest, TheProcessorRowOffersAPhpPage)
{
    m_index->m_Page.m_strExtension = "html";
    CWebForm* form = AddObject(m_index, new CWebForm, "Form1", wxRect(20, 20, 400, 300));
    Show(form);
    for (const int answer : {static_cast<int>(wxID_NO), static_cast<int>(wxID_YES)})
    {
        SCOPED_TRACE(answer == wxID_YES ? "accepted" : "refused");
        wxString asked;
        m_answer = [&](wxDialog& dialog) {
            asked = dialog.GetTitle();
            return answer;
        };
        EXPECT_TRUE(Change(FormRows::EnableFormProcessor, wxVariant(true)));
        m_answer = nullptr;
        EXPECT_EQ(asked, "Form Processor");
        EXPECT_TRUE(form->m_bFormProcessor);
        EXPECT_EQ(m_index->m_Page.m_strExtension, answer == wxID_YES ? "php" : "html");
        EXPECT_TRUE(Change(FormRows::EnableFormProcessor, wxVariant(false)));
    }
    // On a PHP page nothing is asked.
    int questions = 0;
    m_answer = [&](wxDialog&) {
        ++questions;
        return static_cast<int>(wxID_NO);
    };
    EXPECT_TRUE(Change(FormRows::EnableFormProcessor, wxVariant(true)));
    m_answer = nullptr;
    EXPECT_EQ(questions, 0);
}
