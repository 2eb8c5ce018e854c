// Helpers of the tests of the site operations (master pages, preview,
// publish, site map, search index): stand-ins for the browser and the
// publishing dialogs, a private configuration file, and the programs that
// judge the written files (node for scripts, xmllint for XML).
#pragma once

#include "common/TestHelpers.h"

#include <gtest/gtest.h>
#include "app/BrowserLauncher.h"
#include "html/PublishHandOff.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/config.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

namespace siteops
{
// Records what the preview asked the browser to do instead of starting it.
class CRecordingLauncher : public CBrowserLauncher
{
public:
    CRecordingLauncher() { CBrowserLauncher::Install(this); }
    ~CRecordingLauncher() override { CBrowserLauncher::Install(nullptr); }
    CRecordingLauncher(const CRecordingLauncher&) = delete;
    CRecordingLauncher& operator=(const CRecordingLauncher&) = delete;

    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrDefault.push_back(address);
        return true;
    }
    bool StartProgram(const std::vector<wxString>& argv) override
    {
        m_arrStarted.push_back(argv);
        return true;
    }

    std::vector<wxString> m_arrDefault;
    std::vector<std::vector<wxString>> m_arrStarted;
};

// Stands in for the publishing dialogs: answers the publish dialog with a
// fixed choice and lets a test look at the handed-over folder.
class CFakeHandOff : public CPublishHandOff
{
public:
    bool ChoosePublishTarget(CBriselDoc& /*doc*/, CPublishChoice& choice) override
    {
        m_offered = choice;
        if (!m_bChoose)
            return false;
        choice = m_answer;
        return true;
    }
    bool PublishFolder(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/, const wxString& folder,
                       const wxString& pageAddress) override
    {
        ++m_nCalls;
        m_strFolder = folder;
        m_strPageAddress = pageAddress;
        if (m_onFolder)
            m_onFolder(folder);
        return m_bSucceed;
    }

    bool m_bChoose = true;
    bool m_bSucceed = true;
    CPublishChoice m_answer;
    CPublishChoice m_offered;
    int m_nCalls = 0;
    wxString m_strFolder;
    wxString m_strPageAddress;
    std::function<void(const wxString&)> m_onFolder;
};

// The application configuration in a file of the test's own while it lives.
class CConfigGuard
{
public:
    explicit CConfigGuard(const wxString& folder)
        : m_path(wxFileName(folder, "brisel.ini").GetFullPath()),
          m_previous(wxConfigBase::Set(new wxFileConfig("Brisel 3", "Kestrune", m_path, wxEmptyString,
                                                        wxCONFIG_USE_LOCAL_FILE)))
    {
    }
    ~CConfigGuard() { delete wxConfigBase::Set(m_previous); }
    CConfigGuard(const CConfigGuard&) = delete;
    CConfigGuard& operator=(const CConfigGuard&) = delete;
    wxConfigBase& Config() { return *wxConfigBase::Get(false); }

private:
    wxString m_path;
    wxConfigBase* m_previous;
};

// Runs a program with an argument vector and answers its exit code; its
// output and then its error output are collected in output.
inline int RunProgram(const std::vector<wxString>& argv, wxString& output)
{
    std::vector<wxWCharBuffer> buffers;
    for (const wxString& argument : argv)
        buffers.push_back(argument.wc_str());
    std::vector<const wchar_t*> pointers;
    for (const wxWCharBuffer& buffer : buffers)
        pointers.push_back(buffer.data());
    pointers.push_back(nullptr);
    wxProcess process;
    process.Redirect();
    const long code = wxExecute(pointers.data(), wxEXEC_SYNC | wxEXEC_NODISABLE, &process);
    output.clear();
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

// "node --check": the file is a script a browser can load.
inline ::testing::AssertionResult IsValidScript(const wxString& path)
{
    wxString output;
    const int code = RunProgram({"node", "--check", path}, output);
    if (code == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "node --check " << path.utf8_string() << " (" << code
                                         << "): " << output.utf8_string();
}

// "xmllint --noout": the file is well-formed XML.
inline ::testing::AssertionResult IsWellFormedXml(const wxString& path)
{
    wxString output;
    const int code = RunProgram({"xmllint", "--noout", path}, output);
    if (code == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "xmllint --noout " << path.utf8_string() << " (" << code
                                         << "): " << output.utf8_string();
}
// A view of the document while it lives, as the editor's view would be.
class CTestView : public wxView
{
public:
    explicit CTestView(CBriselDoc& doc) : m_doc(doc) { SetDocument(&doc); }
    ~CTestView() override
    {
        // Leaves the document without asking it to close itself, as the
        // framework would when its last view goes.
        m_doc.GetViews().DeleteObject(this);
        SetDocument(nullptr);
    }
    CTestView(const CTestView&) = delete;
    CTestView& operator=(const CTestView&) = delete;
    void OnDraw(wxDC*) override {}

private:
    CBriselDoc& m_doc;
};

class CTestUi : public CBriselUi
{
public:
    explicit CTestUi(CBriselPageItem* current) : m_pCurrent(current) { CBriselUi::Install(this); }
    ~CTestUi() override { CBriselUi::Install(nullptr); }
    CTestUi(const CTestUi&) = delete;
    CTestUi& operator=(const CTestUi&) = delete;
    CBriselPageItem* GetCurrentPageItem() override { return m_pCurrent; }
    void KillEditFocus() override { ++m_nEditEnded; }
    // What the busy window of a generation showed, "end" where it went.
    void ShowGenerationProgress(const wxString& text) override { m_arrProgress.push_back(text); }
    void EndGenerationProgress() override { m_arrProgress.push_back("end"); }

    CBriselPageItem* m_pCurrent;
    int m_nEditEnded = 0;
    std::vector<wxString> m_arrProgress;
};
} // namespace siteops
