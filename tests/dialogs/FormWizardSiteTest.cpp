// Every shipped form template, finished by the wizard on a page of a site,
// published and put to work: the page PHP serves passes the Nu Html Checker,
// loads in headless Chromium without errors, and a visitor's submission
// reaches the built-in processor under `php -S`, which mails it and answers
// with the success page chosen in the wizard.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardPage2.h"
#include "dialogs/FormWizardPage4.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace
{
// One shipped template together with the visit made to its page. The title must equal the entry in
// the wizard's list letter for letter, and page names both the node and the published file, so
// "contact" becomes contact.php.
struct STemplateVisit
{
    const char* title;
    const char* page;
    // Passed on unchanged and in this order as the last arguments of the script. Each step is an
    // action, a selector and, after "->", a value; the submit step has to come last.
    std::vector<wxString> steps;   // what the visitor does
    std::vector<wxString> inMail;  // texts the mail carries
};

// The handler runs inside ProcessEvent, so the wizard has already reacted when this returns. A
// null button records a fatal failure but leaves only this function; the caller goes on.
void Press(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Walks the wizard: the template, the processor mailing owner@example.com
// with the thanks page as success page, Finish.
void FinishWithTemplate(CWebForm* form, const wxString& title, CBriselPageItem* thanks)
{
    // Takes the place of the modal loop. It is entered once for the wizard and a second time,
    // nested, for the page picker that the wizard's select button opens. It holds references to
    // the arguments of this function and must not stay installed after it returns.
    ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) -> int {
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            picker->m_pSelectedItem = thanks;
            return wxID_OK;
        }
        auto* wizard = wxDynamicCast(&dialog, CFormWizard);
        // A dialog the test does not expect is cancelled instead of waiting for a user.
        if (!wizard)
            return wxID_CANCEL;
        Press(wizard->FindWindow(wxID_FORWARD));
        wxListBox* list = wizard->m_page2->m_templateList;
        // The search is case-sensitive. EXPECT is used because the fatal ASSERT macros need a
        // function returning void, and this lambda returns int.
        const int index = list->FindString(title, true);
        EXPECT_NE(index, wxNOT_FOUND);
        list->SetSelection(index);
        // SetSelection sends no event by itself, so the selection event is built by hand; without
        // it the wizard's handlers would not hear of the choice.
        wxCommandEvent choose(wxEVT_LISTBOX, list->GetId());
        choose.SetEventObject(list);
        choose.SetInt(index);
        list->GetEventHandler()->ProcessEvent(choose);
        Press(wizard->FindWindow(wxID_FORWARD));
        Press(wizard->FindWindow(wxID_FORWARD));
        // ChangeValue sends no text event, so the wizard has to take the address from the control
        // itself.
        wxDynamicCast(wizard->m_page4->FindWindow(CFormWizardPage4::ID_ADDRESS), wxTextCtrl)
            ->ChangeValue("owner@example.com");
        wxDynamicCast(wizard->m_page4->FindWindow(CFormWizardPage4::ID_SUBJECT), wxTextCtrl)
            ->ChangeValue("New " + title);
        // Opens the picker, which comes back to the runner above and is answered with the thanks
        // page before this call returns.
        Press(wizard->m_page4->FindWindow(CFormWizardPage4::ID_SELECT_SUCCESS));
        Press(wizard->FindWindow(wxID_FORWARD));
        Press(wizard->FindWindow(wxID_FORWARD));
        return wizard->GetReturnCode();
    });
    CFormWizard wizard(nullptr, 10145, wxDefaultPosition);
    wizard.m_form = form;
    const bool finished = wizard.Run();
    // Put back before the assertion, because a failing ASSERT_TRUE returns at once and would leave
    // the runner with dangling references.
    SetModalDialogRunner(previous);
    ASSERT_TRUE(finished);
    // Called only for a finished wizard, and while the wizard and its pages still exist.
    wizard.OnWizardFinish();
}
} // namespace

// Works in three rounds: all forms are built in one document, then all pages are published, then
// each page is visited. The pages as served collect in a second directory and are validated
// together at the end.
TEST(FormWizardSite, ShippedTemplatesPublishAndDeliverTheirMail)
{
    std::string output;
    if (system("command -v php >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "php is not installed";
    // The selectors have to match the field names and values in the shipped templates. "Cleo & Co"
    // sends an ampersand through the form, though the company is not among the texts looked for in
    // the mail.
    const std::vector<STemplateVisit> visits = {
        {"Contact Form", "contact",
         {"fill:[name=name]->Ann Example", "fill:[name=email]->ann@example.com", "fill:[name=subject]->Question",
          "fill:[name=message]->Is it open on Sundays?", "submit:[type=submit]"},
         {"Ann Example", "Is it open on Sundays?"}},
        {"Feedback Form", "feedback",
         {"fill:[name=name]->Ben", "fill:[name=email]->ben@example.com", "check:[value=good]",
          "select:[name=found]->friend", "fill:[name=comments]->Nice site", "check:[name=informed]",
          "submit:[type=submit]"},
         {"Ben", "good", "friend", "Nice site", "feedback"}},
        {"Order Form", "order",
         {"fill:[name=name]->Cleo", "fill:[name=company]->Cleo & Co", "fill:[name=address]->1 Main Street",
          "fill:[name=city]->Berlin", "fill:[name=postal_code]->10115", "select:[name=country]->Germany",
          "fill:[name=email]->cleo@example.com", "select:[name=product]->premium", "fill:[name=quantity]->3",
          "submit:[type=submit]"},
         {"Cleo", "Germany", "premium", "order"}},
        {"Newsletter Sign-up", "newsletter",
         {"fill:[name=name]->Dora", "fill:[name=email]->dora@example.com", "submit:[type=submit]"},
         {"Dora", "dora@example.com"}},
    };
    testutil::CTempDir site;
    testutil::CTempDir out;
    CBriselDoc doc;
    // The id 99 stays clear of the form pages, which get 1 to 4.
    CBriselPageItem* thanks = gentest::AddNode(doc, nullptr, "thanks", 99);
    thanks->m_Page.m_nDocType = 3;
    std::vector<CBriselPageItem*> pages;
    int id = 1;
    for (const STemplateVisit& visit : visits)
    {
        SCOPED_TRACE(visit.title);
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, visit.page, id++);
        item->m_Page.m_nDocType = 3;
        // The form pages need the php extension for the server to run their code; the thanks page
        // keeps its own and is published as thanks.html.
        item->m_Page.m_strExtension = "php";
        auto* form = new CWebForm(wxRect(20, 20, 100, 50));
        doc.Add(item, form);
        FinishWithTemplate(form, visit.title, thanks);
        EXPECT_TRUE(form->m_bFormProcessor);
        // Even the smallest visit, the newsletter, uses three controls: name, email and the submit
        // button.
        EXPECT_GT(form->m_arrChildIDs.size(), 2u);
        pages.push_back(item);
    }
    for (CBriselPageItem* item : pages)
        doc.GeneratePage(nullptr, item, true, 0, site.Path(), false);
    doc.GeneratePage(nullptr, thanks, true, 0, site.Path(), false);
    // Fatal, since every visit below has to end on this page.
    ASSERT_TRUE(wxFileExists(site.File("thanks.html")));

    std::vector<wxString> served;
    for (const STemplateVisit& visit : visits)
    {
        SCOPED_TRACE(visit.title);
        const wxString page = wxString(visit.page) + ".php";
        std::string lint;
        // Only parses the page without running it, so a syntax error shows up here rather than as
        // a failed visit.
        EXPECT_EQ(system(("php -l '" + site.File(page).ToStdString() + "' >/dev/null 2>&1").c_str()), 0);
        // Site directory, page and output directory come first, then the steps: eight arguments
        // for the contact form with its five steps.
        std::vector<wxString> args = {site.Path(), page, out.Path()};
        args.insert(args.end(), visit.steps.begin(), visit.steps.end());
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(sitecheck::RunTool("submit-php-form.js", args, lines, error))
            << error.utf8_string() << "\n" << wxJoin(lines, '\n').utf8_string();
        // Every line must be a MAIL or an ANSWER line, anything else is a failure. Counting them
        // catches a mail sent twice as well as one not sent.
        int mails = 0, answers = 0;
        for (const wxString& line : lines)
        {
            if (line.StartsWith("MAIL\t"))
            {
                ++mails;
                EXPECT_NE(line.Find("owner@example.com"), wxNOT_FOUND) << line;
                for (const wxString& text : visit.inMail)
                    EXPECT_NE(line.Find(text), wxNOT_FOUND) << text << " in " << line;
            }
            else if (line.StartsWith("ANSWER\t"))
            {
                ++answers;
                EXPECT_NE(line.Find("thanks.html"), wxNOT_FOUND) << line;
            }
            else
                ADD_FAILURE() << line;
        }
        EXPECT_EQ(mails, 1);
        EXPECT_EQ(answers, 1);
        // For contact.php this is served-contact.php.html, looked up in the output directory the
        // script was given.
        served.push_back("served-" + page + ".html");
    }
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), served);
    // Tells a checker that could not run from a page that is invalid.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    // The list holds plain pointers, so it is emptied right after the nodes are deleted and the
    // document keeps none that dangle.
    for (CBriselPageItem* node : doc.m_arrPageItems)
        delete node;
    doc.m_arrPageItems.clear();
}
