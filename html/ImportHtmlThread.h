// CImportHtmlThread: the HTML import of one page, local or from the web.
// Import() runs on the import's worker thread: it reads the page (a local
// file with its encoding detected, or an address through CImportFetcher),
// collects what the page holds as plain data and copies the pictures of a
// web page into the folder "import". Build() runs on the main thread once
// the worker has ended: it fills the new page's head fields and background
// and makes, adds and measures the page objects.
//
// An address import never reads a local file: every name on the page is
// resolved against the page's final address and only http and https
// addresses are fetched. A local import resolves names as paths beside the
// file and keeps web addresses as they are.
#pragma once

#include "html/HtmlImporter.h"
#include "html/ImportedPage.h"

#include <string>

class CImportHtmlThread : public CHtmlImporter
{
public:
    // Largest page, style sheet or picture read.
    static constexpr size_t kMaxBytes = 20 * 1024 * 1024;
    // Pictures copied from one page at most; further ones keep their
    // addresses.
    static constexpr int kMaxDownloads = 200;

    EResult Import(const wxString& source, bool local) override;
    void Build(CBriselDoc* doc, CBriselPageItem* item) override;

    // The text of a page's bytes: a byte order mark, else the declared
    // charset (from the server), else a meta charset, else UTF-8 when the
    // bytes are UTF-8, else Windows-1252. False for bytes that are no text
    // (NUL bytes at the start of a page without a UTF-16 mark).
    static bool DecodePage(const std::string& bytes, const wxString& declaredCharset, wxString& text);
    // The folder the pictures of web pages are copied into.
    static wxString GetImportFolder();

    // name as a path, made absolute against the folder of the source.
    wxString MakeAbsolute(const wxString& name) const;
    // For a web page: fetches name (an http or https address) and, when it
    // is a picture, stores it under a new unique name in the import folder
    // and replaces name by that file. False, name unchanged, otherwise.
    bool DownloadFileIfNeeded(wxString& name);

    const SImportedPage& GetPage() const { return m_page; }
    const wxString& GetSource() const { return m_strSource; }
    // Seconds a web server may stall before the import gives up on it.
    long m_nTimeoutSeconds = 10;

private:
    // A name on the page as the object will refer to it ("" for none).
    wxString ResolveReference(const wxString& name);
    void ApplyStyleSheets();
    // Flowing pages: the objects one below the other from the top, text
    // 800 pixels wide and as high as it needs, pictures at their size.
    void StackObjects(CBriselPageItem* item);

    wxString m_strSource;
    bool m_bLocal = true;
    SImportedPage m_page;
    int m_nDownloads = 0;
};
