// A page with a processor form, published through the generator, and a way
// to run the programs that check it (php, the site tool).
#pragma once

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"
#include "objects/form/WebTextArea.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <vector>
#include <string>

namespace processortest
{
// Runs a shell command; its output (standard and error) and exit status.
inline int RunCommand(const std::string& command, std::string& output)
{
    // Emptied before the pipe opens, so a failed start returns -1 with no text left over from an
    // earlier call.
    output.clear();
    // The redirection is appended as text and binds to the last command of a list or pipeline.
    // Group such a command in parentheses to catch the errors of all its parts.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    // This is the wait status, not the bare exit code: on Linux a command that exits with 1 gives
    // 256. Compare it with 0 only.
    return pclose(pipe);
}

// Makes one shell word of any text. Within single quotes only the quote itself is special, so it
// is closed, escaped and reopened: it's becomes 'it'\''s'. Going byte by byte is sound because no
// byte of a multi-byte UTF-8 character equals a quote.
inline std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A file that can't be opened reads as empty text, so a caller can't tell it from an empty file.
inline wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// One page of a site holding one form with the processor on and the
// fields name, email, message, colour[] (two check boxes) and attachment.
struct SProcessorPage
{
    // Held by reference, so the document must outlive this struct. There is no destructor:
    // deleting the struct leaves item and form alone.
    CBriselDoc& doc;
    CBriselPageItem* item = nullptr;
    CWebForm* form = nullptr;
    int nextTop = 20;

    SProcessorPage(CBriselDoc& document, const wxString& name, int id) : doc(document)
    {
        // The order matters: Add puts objects on item, and AddChild needs form, so the page comes
        // first, then the form, then the fields.
        item = gentest::AddNode(doc, nullptr, name, id);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strExtension = "php";
        form = Add(new CWebForm(wxRect(20, 20, 500, 400)), "Form1");
        form->m_bFormProcessor = true;
        form->m_strAction = CWebForm::ProcessorAction;
        form->m_strEncodingType = "multipart/form-data";
    }

    template <class T>
    T* Add(T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    // The link is stored on both sides, the form's id in the field and the field's id in the form;
    // keep the two in step. Both ids are read only after Add has put the object in the document.
    template <class T>
    T* AddChild(T* object, const wxString& name)
    {
        Add(object, name);
        object->m_nContainerID = form->m_nObjectID;
        form->AddObject(object->m_nObjectID);
        return object;
    }

    // Stacks fields downwards with a gap of 8. The first call gives top 20 and height 24, so the
    // next field starts at 52.
    wxRect NextRect(int height = 24)
    {
        const wxRect rect(40, nextTop, 200, height);
        nextTop += height + 8;
        return rect;
    }

    // The name passed to AddChild is the object's id; the name a field posts under is set
    // separately.
    void AddFields()
    {
        AddChild(new CWebEditbox(NextRect()), "name")->m_name = "name";
        AddChild(new CWebEditbox(NextRect()), "email")->m_name = "email";
        AddChild(new CWebTextArea(NextRect(60)), "message")->m_fieldName = "message";
        for (const char* colour : {"red", "blue"})
        {
            CWebButton* box = AddChild(new CWebButton(NextRect(20), CWebButton::Checkbox), wxString("colour_") + colour);
            // PHP gathers fields whose names end in [] into an array, so ticking both boxes posts
            // red and blue under colour, and ticking none posts nothing. The ids still differ.
            box->m_fieldName = "colour[]";
            box->m_value = colour;
        }
        CWebFileUpload* upload = AddChild(new CWebFileUpload(NextRect()), "attachment");
        upload->m_fieldName = "attachment";
        // One extension has a dot and capitals, the other is bare and lower case, so the generator
        // meets both spellings.
        upload->m_extensions.Add(".PDF");
        upload->m_extensions.Add("jpg");
        AddChild(new CWebButton(NextRect(30), CWebButton::PushButton), "submit");
    }

    CWebRecaptcha* AddCaptcha()
    {
        CWebRecaptcha* captcha = AddChild(new CWebRecaptcha(NextRect(CWebRecaptcha::PictureHeight)), "Recaptcha1");
        captcha->m_privateKey = "the-private-key";
        captcha->m_publicKey = "the-public-key";
        return captcha;
    }
};
inline void WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

// The same form on a page per engine; the captcha page answers with the
// field list, which only a form behind a captcha may send.
inline void PublishSite(const wxString& folder, int smtpPort, int mysqlPort, wxString& config)
{
    CBriselDoc doc;
    std::vector<SProcessorPage*> pages;
    // Format turns the doubled percent signs into a literal %VERIFY%, which the caller must
    // replace before the text is valid JSON. The replacement may bring further members after the
    // port.
    config = wxString::Format("{\"smtp_port\": %d, \"mysql_port\": %d, \"verify_port\": %%VERIFY%%, \"pages\": [",
                              smtpPort, mysqlPort);
    for (int engine = 0; engine <= 5; ++engine)
    {
        const bool captcha = engine == 5;
        const wxString name = captcha ? wxString("captcha") : wxString::Format("engine%d", engine);
        SProcessorPage* page = new SProcessorPage(doc, name, engine + 1);
        pages.push_back(page);
        page->AddFields();
        CWebForm& f = *page->form;
        // Index 5 is no engine of its own: the captcha page mails through engine 0 but keeps 5 for
        // its config entry.
        f.m_nMailEngine = captcha ? 0 : engine;
        f.m_strMailTo = "owner@example.com, second@example.com";
        f.m_strCC = "cc@example.com";
        f.m_strBCC = "bcc@example.com";
        // The quote, the backslash and $x all have a meaning in PHP strings, so the subject
        // arrives intact only if the generated code escapes it.
        f.m_strSubject = "Today's form \\ $x";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        // A CSV file and a table per page keep the records of one engine apart from those of the
        // others.
        f.m_strCSVFileName = wxString::Format("./formdata%d.csv", engine);
        f.m_bMySQL = true;
        // PHP's MySQL client takes localhost to mean the Unix socket; the numeric address makes it
        // use TCP and this port.
        f.m_strDatabaseServer = wxString::Format("127.0.0.1:%d", mysqlPort);
        f.m_strDatabaseName = "formsdb";
        f.m_strDatabaseTable = wxString::Format("entries%d", engine);
        f.m_strDatabaseUserName = "forms";
        f.m_strDatabasePassword = "the-db-secret";
        // Tests the loop index, not the mail engine, so the captcha page stores no uploads
        // although it runs engine 0.
        f.m_bUploadToFolder = engine == 0 || engine == 4;
        f.m_strUploadFolder = "files/uploads";
        f.m_strUploadMaxSize = "20";
        f.m_bAutoResponder = true;
        f.m_strAutoResponderFrom = "noreply@example.com";
        f.m_strAutoResponderSubject = "Thanks";
        f.m_strAutoResponderMessage = "We got it, it's fine.";
        f.m_bAutoResponderListFields = true;
        f.m_strSMTPHost = "localhost";
        f.m_strSMTPPort = wxString::Format("%d", smtpPort);
        f.m_nSMTPSecure = 1;
        // These pages take every post of the run; the limit has a page of
        // its own.
        f.m_nRateLimit = 0;
        if (captcha)
        {
            // Comes after the shared settings because it overrides two of them. The config entry
            // below still names a table and a CSV file for this page.
            page->AddCaptcha();
            f.m_bCSV = false;
            f.m_bMySQL = false;
        }
        // Every entry but the first brings its own leading comma, which is why the pages added
        // after the loop start with one. Flags are spelled out as JSON words.
        config += wxString::Format("%s{\"file\": \"%s.php\", \"engine\": %d, \"folder_uploads\": %s, \"captcha\": %s, "
                                   "\"table\": \"entries%d\", \"csv\": \"formdata%d.csv\"}",
                                   engine == 0 ? "" : ", ", name, engine, f.m_bUploadToFolder ? "true" : "false",
                                   captcha ? "true" : "false", engine, engine);
    }
    {
        // Three posts an hour from one address.
        SProcessorPage* page = new SProcessorPage(doc, "limited", 7);
        pages.push_back(page);
        page->AddFields();
        CWebForm& f = *page->form;
        f.m_strMailTo = "owner@example.com";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = "./formdata-limited.csv";
        f.m_nRateLimit = 3;
        config += ", {\"file\": \"limited.php\", \"engine\": 0, \"limit\": true, \"csv\": \"formdata-limited.csv\"}";
    }
    {
        // The scanners' page: the text fields only, sent form-encoded (the
        // scanners send every part of a multipart post as a file).
        SProcessorPage* page = new SProcessorPage(doc, "scan", 8);
        pages.push_back(page);
        page->AddChild(new CWebEditbox(page->NextRect()), "name")->m_name = "name";
        page->AddChild(new CWebEditbox(page->NextRect()), "email")->m_name = "email";
        page->AddChild(new CWebTextArea(page->NextRect(60)), "message")->m_fieldName = "message";
        page->AddChild(new CWebButton(page->NextRect(30), CWebButton::PushButton), "submit");
        CWebForm& f = *page->form;
        // Replaces the multipart type set by the constructor. That works here because the page has
        // no upload field, and a form-encoded post can't carry a file's content.
        f.m_strEncodingType = "application/x-www-form-urlencoded";
        f.m_strMailTo = "owner@example.com";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = "./formdata-scan.csv";
        f.m_bMySQL = true;
        f.m_strDatabaseServer = wxString::Format("127.0.0.1:%d", mysqlPort);
        f.m_strDatabaseName = "formsdb";
        // The table and CSV names are repeated as literals in the config entry below; change both
        // together.
        f.m_strDatabaseTable = "entriesscan";
        f.m_strDatabaseUserName = "forms";
        f.m_strDatabasePassword = "the-db-secret";
        f.m_bAutoResponder = true;
        f.m_strAutoResponderFrom = "noreply@example.com";
        f.m_strAutoResponderSubject = "Thanks";
        f.m_strAutoResponderMessage = "We got it.";
        f.m_nRateLimit = 0;
        config += ", {\"file\": \"scan.php\", \"engine\": 0, \"scan\": true, \"csv\": \"formdata-scan.csv\", "
                  "\"table\": \"entriesscan\"}";
    }
    config += "]}";
    // Pages are generated only once all are set up. The struct goes after its page is written,
    // since item is read from it.
    for (SProcessorPage* page : pages)
    {
        doc.GeneratePage(nullptr, page->item, true, 0, folder, false);
        delete page;
    }
    // These names must match the success and error pages set on the forms. The differing body
    // words show which of the two a visitor reached.
    WriteText(folder + "/success.html",
              "<!doctype html><html><head><title>Thanks</title></head><body>SUCCESS</body></html>");
    WriteText(folder + "/error.html",
              "<!doctype html><html><head><title>Error</title></head><body>ERRORPAGE ##error##</body></html>");
}
} // namespace processortest
