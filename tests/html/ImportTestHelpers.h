// What the import tests share: a private user data folder, a project with
// one page to import into, and the objects made, read back.
#pragma once

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "html/ImportHtmlThread.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <vector>

namespace importtest
{
// Takes a name relative to the import folder of the test fixtures.
inline wxString Fixture(const char* name)
{
    return testutil::FixturePath(wxString("import/") + name);
}

// Holds one import from start to end. The user data folder is a global setting, replaced while the
// object lives, so sites that overlap must be destroyed in reverse order of creation.
struct CImportSite
{
    CImportSite()
    {
        m_previous = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_dir.File("user"));
        // The document is constructed with no user interface installed; the one found before is
        // put back straight afterwards.
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        m_doc = std::make_unique<CBriselDoc>();
        CBriselUi::Install(ui);
        m_doc->m_bOffScreen = true;
        wxString name;
        const int id = m_doc->AddPage(name, -1);
        m_item = m_doc->FindPageID(id);
    }
    ~CImportSite()
    {
        // The document goes first, while the private folder is still set. Left to the member
        // destructors, it would go after the old folder was restored.
        m_doc.reset();
        CBriselApp::SetUserDataFolder(m_previous);
    }
    // Reads source and makes its objects on the new page.
    CHtmlImporter::EResult Import(const wxString& source, bool local)
    {
        // Objects are built only after Ok, so a failed import leaves the new page as it was.
        const CHtmlImporter::EResult result = m_importer.Import(source, local);
        if (result == CHtmlImporter::Ok)
            m_importer.Build(m_doc.get(), m_item);
        return result;
    }
    std::vector<CBriselObject*>& Objects() { return m_item->m_Page.m_arrObjects; }

    // Declared first and therefore destroyed last, after the document and the importer.
    testutil::CTempDir m_dir;
    wxString m_previous;
    std::unique_ptr<CBriselDoc> m_doc;
    // Points to a page found in m_doc, so it must not be used once the document is reset.
    CBriselPageItem* m_item = nullptr;
    CImportHtmlThread m_importer;
};

// The words of a text, split at any white space.
inline std::vector<wxString> Words(const wxString& text)
{
    std::vector<wxString> words;
    wxString word;
    for (wxUniChar c : text)
    {
        // 0xA0 is the no-break space, which splits words here like an ordinary one.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0)
        {
            // A run of white space adds no empty words.
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

inline int RunProgram(const std::vector<wxString>& argv, wxString& output)
{
    std::vector<wxWCharBuffer> buffers;
    for (const wxString& argument : argv)
        buffers.push_back(argument.wc_str());
    // These pointers borrow from buffers, which must stay alive until the program has ended.
    std::vector<const wchar_t*> pointers;
    for (const wxWCharBuffer& buffer : buffers)
        pointers.push_back(buffer.data());
    // wxExecute finds the end of the arguments by this null.
    pointers.push_back(nullptr);
    wxProcess process;
    // Without redirection before the start, the process would have no streams to read.
    process.Redirect();
    const long code = wxExecute(pointers.data(), wxEXEC_SYNC | wxEXEC_NODISABLE, &process);
    output.clear();
    // All standard output comes first, then the errors, whatever order they were written in.
    for (wxInputStream* stream : {process.GetInputStream(), process.GetErrorStream()})
    {
        if (!stream)
            continue;
        wxStringOutputStream text(nullptr, wxConvUTF8);
        stream->Read(text);
        output += text.GetString();
    }
    return static_cast<int>(code);
}
} // namespace importtest
