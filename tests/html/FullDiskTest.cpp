// Generated files on a disk that refuses the bytes: a page, its style sheet
// and the search index written where the disk is full (the /dev/full device,
// a small full file system, a file-size limit) are reported in the
// generation's error list, the program carries on and a page written before
// stays as it was.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"

#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace gentest;

namespace
{
// Far more than a small full disk holds and more than the stdio buffer, so
// that the bytes reach the disk before the file is closed.
wxString LargePageText()
{
    wxString text;
    for (int i = 0; i < 20000; ++i)
        text << "<p>Paragraph " << i << " of a long page.</p>\r\n";
    return text;
}

std::vector<unsigned char> Bytes(const wxString& path)
{
    return testutil::FileBytes(path);
}

// Files of folder whose names start with name: the page and any temporary
// file left beside it.
wxArrayString FilesNamed(const wxString& folder, const wxString& name)
{
    wxArrayString found;
    wxDir dir(folder);
    wxString entry;
    for (bool more = dir.GetFirst(&entry, name + "*"); more; more = dir.GetNext(&entry))
        found.Add(entry);
    return found;
}

// A small file system of its own, where the test may mount one (root with
// the right to mount); unmounted at the end.
class CSmallFileSystem
{
public:
    explicit CSmallFileSystem(const wxString& folder) : m_folder(folder)
    {
        m_mounted = ::mount("tmpfs", folder.fn_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~CSmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.fn_str(), MNT_DETACH);
    }
    CSmallFileSystem(const CSmallFileSystem&) = delete;
    CSmallFileSystem& operator=(const CSmallFileSystem&) = delete;
    bool Mounted() const { return m_mounted; }

private:
    wxString m_folder;
    bool m_mounted = false;
};

// Files of this process grow to 64 KiB at most while it lives: a write past
// that fails as on a full disk.
class CFileSizeLimit
{
public:
    CFileSizeLimit()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// Saves a page of text at path with a fresh generator; answers the errors
// the generation reported.
wxArrayString SavePage(CBriselPageItem* item, const wxString& path, const wxString& text)
{
    CHtmlGenerator generator;
    wxArrayString errors;
    generator.m_pErrors = &errors;
    generator.m_nDocType = 3;
    generator.m_strAfterBodyHTML = text;
    std::vector<CBriselObject*> objects;
    wxLogNull quiet;
    generator.SaveHTML(item, objects, path, 1);
    return errors;
}
} // namespace

TEST(GeneratedFilesOnAFullDisk, DeviceThatTakesNoBytesIsAFailureNotACrash)
{
    // The device refuses every byte when the file is flushed: the file
    // cannot be written, and saying so is all that happens.
    {
        wxLogNull quiet;
        EXPECT_FALSE(CHtmlGenerator::SaveFile("/dev/full", wxString("short page"), false));
        EXPECT_FALSE(CHtmlGenerator::SaveFile("/dev/full", LargePageText(), true));
    }

    // A page file in the output folder that leads to the device.
    testutil::CTempDir dir;
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    const wxString page = dir.File("index.html");
    ASSERT_EQ(::symlink("/dev/full", page.fn_str()), 0);
    for (const wxString& text : {wxString("<p>short</p>"), LargePageText()})
    {
        const wxArrayString errors = SavePage(item, page, text);
        ASSERT_EQ(errors.GetCount(), 1u);
        EXPECT_TRUE(errors[0].Contains(page)) << errors[0];
    }
}

TEST(GeneratedFilesOnAFullDisk, PageThatDoesNotFitKeepsThePreviousPage)
{
    struct SCase
    {
        const char* what;
        // Makes writing into folder fail past a few kilobytes; false (with
        // the reason) when this machine cannot do that.
        std::function<bool(const wxString& folder, std::function<void()> body, wxString& reason)> run;
    };
    const SCase cases[] = {
        {"file-size limit of the process",
         [](const wxString&, std::function<void()> body, wxString&) {
             CFileSizeLimit limit;
             body();
             return true;
         }},
        {"small full file system",
         [](const wxString& folder, std::function<void()> body, wxString& reason) {
             CSmallFileSystem small(folder);
             if (!small.Mounted())
             {
                 reason = "no file system can be mounted here";
                 return false;
             }
             body();
             return true;
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        testutil::CTempDir dir;
        const wxString folder = dir.File("site");
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        const wxString page = wxFileName(folder, "index.html").GetFullPath();
        wxString reason;
        const bool ran = c.run(folder, [&] {
            // The page of an earlier run fits; the long one does not.
            ASSERT_TRUE(SavePage(item, page, "<p>earlier</p>").IsEmpty());
            const std::vector<unsigned char> earlier = Bytes(page);
            ASSERT_FALSE(earlier.empty());

            const wxArrayString errors = SavePage(item, page, LargePageText());
            ASSERT_EQ(errors.GetCount(), 1u);
            EXPECT_TRUE(errors[0].Contains(page)) << errors[0];
            EXPECT_EQ(Bytes(page), earlier);
            EXPECT_EQ(FilesNamed(folder, "index").GetCount(), 1u) << "a temporary file was left";
        }, reason);
        if (!ran)
            std::cout << "[ SKIPPED  ] " << c.what << ": " << reason << std::endl;
    }
}

TEST(GeneratedFilesOnAFullDisk, SearchIndexAndSiteStyleSheetFailuresAreReported)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    doc.m_bGenerateSearchIndex = true;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);

    // The search index, in the script sub-folder.
    wxString folder = dir.Path();
    const wxString scripts =
        wxFileName(dir.Path(), CHtmlGenerator::PrepareImagesFolder(dir.Path(), "x.js")).GetFullPath();
    const wxString index = wxFileName(scripts, doc.m_strSearchIndexFile).GetFullPath();
    ASSERT_EQ(::symlink("/dev/full", index.fn_str()), 0);
    doc.m_arrGenerationErrors.Clear();
    {
        wxLogNull quiet;
        doc.GenerateSearchIndex(folder);
    }
    ASSERT_EQ(doc.m_arrGenerationErrors.GetCount(), 1u);
    EXPECT_TRUE(doc.m_arrGenerationErrors[0].Contains(doc.m_strSearchIndexFile)) << doc.m_arrGenerationErrors[0];

    // The site-wide style sheet a page links to.
    CHtmlGenerator generator;
    wxArrayString errors;
    generator.m_pErrors = &errors;
    generator.m_nDocType = 3;
    generator.m_bGlobalStyleSheet = true;
    generator.m_strSiteTitle = "site";
    const wxString styles =
        wxFileName(dir.Path(), CHtmlGenerator::PrepareImagesFolder(dir.Path(), "x.css")).GetFullPath();
    ASSERT_EQ(::symlink("/dev/full", wxFileName(styles, "site.css").GetFullPath().fn_str()), 0);
    std::vector<CBriselObject*> objects;
    {
        wxLogNull quiet;
        generator.SaveHTML(item, objects, dir.File("index.html"), 0);
    }
    ASSERT_EQ(errors.GetCount(), 1u);
    EXPECT_TRUE(errors[0].Contains("site.css")) << errors[0];
    EXPECT_TRUE(wxFileExists(dir.File("index.html")));
}
