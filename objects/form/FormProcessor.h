// CFormProcessor: writes the server-side PHP that handles the posts of one
// form whose processor is switched on: it checks the sender, takes in the
// uploads, mails the fields to the site owner (PHP's mail function or the
// PHPMailer library), answers the visitor, appends a CSV line, writes a
// MySQL row and shows the success or error page.
//
// The script runs on the user's web server, open to everybody: every
// setting is written as an escaped PHP literal or a checked number, visitor
// input reaches SQL only as bound values, mail headers only without line
// breaks and file names only after cleaning, and visitor values shown in
// HTML are escaped.
//
// The implementation is split by concern:
//   FormProcessor.cpp         the request test, variables, mails, answer
//   FormProcessorStorage.cpp  uploads, the CSV line, the MySQL row
//   FormProcessorText.cpp     PHP literals, numbers, names and columns
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class CWebForm;

class CFormProcessor
{
public:
    explicit CFormProcessor(CWebForm& form);

    // The whole block, or an empty text when the processor is off.
    wxString GetScript();

    // ---- Text helpers, shared with the captcha ---------------------------
    // A PHP single-quoted literal holding text exactly.
    static wxString PhpString(const wxString& text);
    // text without CR, LF and NUL: what a mail header or a Location may hold.
    static wxString OneLine(const wxString& text);
    // The leading decimal digits of text as a number in [low, high]; fallback
    // when there are none or the number is outside.
    static long CheckedNumber(const wxString& text, long low, long high, long fallback);
    // The upload limit in bytes: the setting's kilobytes times 1024, or
    // 1024000 without a usable number.
    static long UploadLimit(const wxString& kilobytes);
    // The MySQL column a posted field name fills: the processor's character
    // mapping, upper-cased.
    static wxString ColumnName(const wxString& field);
    // The key under which PHP lists a posted field named name ("[]" of a
    // list dropped, blanks and points turned into "_").
    static wxString PostKey(const wxString& name);
    // The upload folder setting as one safe relative path ("a/b"), "upload"
    // when nothing usable is left.
    static wxString SafeFolder(const wxString& setting);
    // The file types a file field of a processor form takes, in the
    // browser's check and the server's alike: the field's own list (typed
    // extensions, "." and case dropped) without the types no server may
    // take, or the default list of documents and pictures when that leaves
    // nothing.
    static wxArrayString AcceptedExtensions(const wxArrayString& typed);
    // Whether a resolved page address names a static page of the site that
    // the script may read and fill rather than redirect to.
    static bool IsStaticSitePage(const wxString& address);

    // One posted field of the form, as its HTML names it.
    struct SField
    {
        wxString m_strName;         // the name attribute
        bool m_bUpload = false;     // a file field
        wxArrayString m_arrExtensions; // allowed extensions of a file field
    };
    // The fields the form's children post, in child order, each name once.
    std::vector<SField> CollectFields();
    // Whether a captcha sits in the form.
    bool HasCaptcha();

private:
    void Line(const wxString& text);
    void Empty();
    void WriteHelpers();
    void WriteVariables();
    void WriteTooLargeAnswer();
    void WriteRequestCheck();
    void WriteSenderCheck();
    void WriteErrorAnswer();
    void WriteFieldLoop();
    void WriteMailerSetUp(const wxString& indent);
    void WriteNotification();
    void WriteAutoResponse();
    void WriteAnswer();

    // FormProcessorStorage.cpp
    void WriteUploadVariables();
    void WriteUploadIntake();
    void WriteUploadStorage();
    void WriteUploadList();
    void WriteCsv();
    void WriteMySQL();

    wxString Charset() const;
    // The error page as PHP expressions: its address, and its file when the
    // script may fill it in itself ('' otherwise).
    wxString ErrorUrl() const;
    wxString ErrorFile() const;
    wxString FirstRecipient() const;
    bool NeedsReplaceVariables() const;

    CWebForm& m_form;
    wxString m_strScript;
    std::vector<SField> m_arrFields;
    bool m_bCaptcha = false;
};
