// Pages imported from an address, served on 127.0.0.1: the type checked,
// failures reported, redirects followed with the final address as base,
// stalled servers given up, pictures copied under new names, and a page
// that names local files never reaching them.
#include <gtest/gtest.h>

#include "ImportTestHelpers.h"

#include "common/LoopbackHttpServer.h"
#include "objects/image/WebImage.h"

#include <wx/dir.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <chrono>

using namespace importtest;
using testutil::CLoopbackHttpServer;

namespace
{
// Draws a plain picture and encodes it in memory, so a route can serve real PNG bytes without a
// fixture file. The tests use different sizes to tell one picture from another. Encoding needs
// wxWidgets' PNG handler to be registered before the call.
std::string Png(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);
    return std::string(bytes.begin(), bytes.end());
}

// Lists bare file names, sorted because a directory is read in no fixed order and the tests
// compare whole lists. Without wxDIR_DIRS in the flags the walk stays in the folder itself, so a
// file put in a subfolder would not show up here.
std::vector<wxString> ImportFolderFiles()
{
    wxArrayString files;
    wxDir::GetAllFiles(CImportHtmlThread::GetImportFolder(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    std::vector<wxString> names;
    for (const wxString& file : files)
        names.push_back(wxFileName(file).GetFullName());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(ImportAddress, FailuresAreReportedAndRedirectsGiveTheBase)
{
    CLoopbackHttpServer server;
    // The body is proper HTML and only the declared type differs, so the WrongFormat expected
    // below can come from the type alone.
    server.Set("/plain.txt", "text/plain", "<html><body>x</body></html>");
    server.Set("/page.html", "text/html; charset=utf-8", "<html><body><p>Moved page</p><img src=\"p.png\"></body></html>");
    // The picture exists only under /new. Resolved against /old.html, p.png would become /p.png,
    // which has no route.
    server.Set("/new/p.png", "image/png", Png(30, 20));
    CLoopbackHttpServer::SRoute moved;
    moved.status = 302;
    moved.location = "/new/page.html";
    server.Set("/old.html", moved);
    server.Set("/new/page.html", "text/html", "<html><body><p>Moved page</p><img src=\"p.png\"></body></html>");
    CLoopbackHttpServer::SRoute loop;
    // This route redirects to itself, so the import ends only if the following of redirects is
    // limited.
    loop.status = 301;
    loop.location = "/loop.html";
    server.Set("/loop.html", loop);
    CLoopbackHttpServer::SRoute toFile;
    toFile.status = 302;
    // A redirect that leaves HTTP for a local file must count as a failed opening, not as a page
    // read from disk.
    toFile.location = "file:///etc/hostname";
    server.Set("/tofile.html", toFile);
    CLoopbackHttpServer::SRoute stall;
    stall.stall = true;
    server.Set("/stall.html", stall);

    const struct
    {
        const char* path;
        CHtmlImporter::EResult result;
    } cases[] = {
        {"/plain.txt", CHtmlImporter::WrongFormat}, {"/missing.html", CHtmlImporter::OpenFailed},
        {"/loop.html", CHtmlImporter::OpenFailed},  {"/tofile.html", CHtmlImporter::OpenFailed},
        {"/stall.html", CHtmlImporter::OpenFailed},
    };
    for (const auto& c : cases)
    {
        // A new site for each case, so that the check for no objects speaks of this import alone.
        CImportSite site;
        // Shortens the wait for the stalled route, which would otherwise hold up the test for the
        // importer's usual timeout.
        site.m_importer.m_nTimeoutSeconds = 1;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(site.Import(server.Url(c.path), false), c.result) << c.path;
        // The bound is far above the one second timeout, so a slow machine passes while an import
        // that hangs for long does not.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.path;
        EXPECT_TRUE(site.Objects().empty()) << c.path;
    }
    {
        // Nothing is expected to listen on port 1, so this covers a refused connection, where the
        // cases above all reach a server.
        CImportSite site;
        EXPECT_EQ(site.Import("http://127.0.0.1:1/closed.html", false), CHtmlImporter::OpenFailed);
    }

    CImportSite site;
    ASSERT_EQ(site.Import(server.Url("/old.html"), false), CHtmlImporter::Ok);
    // The source must be the address after the redirect, since relative addresses in the page are
    // resolved against it.
    EXPECT_EQ(site.m_importer.GetSource(), server.Url("/new/page.html"));
    ASSERT_EQ(site.Objects().size(), 2u);
    // The picture comes before the text still pending when it was met.
    auto* image = dynamic_cast<CWebImage*>(site.Objects()[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_strFileName, wxFileName(CImportHtmlThread::GetImportFolder(), "p.png").GetFullPath())
        << "the picture came from beside the final address";
    // The img tag gives no width or height, so 30 by 20 can only come from the picture that was
    // fetched.
    EXPECT_EQ(image->m_rect.GetSize(), wxSize(30, 20));
}

TEST(ImportAddress, OnlyPicturesAreCopiedUnderFreshNames)
{
    CLoopbackHttpServer server;
    // Two folders hold the same file name. Both land in one import folder, so the second must
    // become logo_2.png instead of overwriting the first.
    server.Set("/a/logo.png", "image/png", Png(10, 10));
    server.Set("/b/logo.png", "image/png", Png(12, 12));
    // Declared as a picture, but the bytes are a script. It must not be copied, and its object
    // keeps the server's address.
    server.Set("/shell.php", "image/png", "<?php system($_GET['c']); ?>");
    // The opposite case: real PNG bytes under a general type and a name without extension. It is
    // accepted and stored as photo.png, so the content decides, not the label.
    server.Set("/photo", "application/octet-stream", Png(8, 8));
    // The inner dot is replaced, giving tile_gif.png, so the stored name carries a single
    // extension.
    server.Set("/bg/tile.gif.png", "image/png", Png(4, 4));
    server.Set("/page.html", "text/html",
               "<html><head><style>body{background-image:url(bg/tile.gif.png);background-color:#112233}</style>"
               "</head><body><img src=\"a/logo.png\"><img src=\"/b/logo.png\"><img src=\"shell.php\">"
               "<img src=\"photo\"><img src=\"missing.png\"></body></html>");
    CImportSite site;
    ASSERT_EQ(site.Import(server.Url("/page.html"), false), CHtmlImporter::Ok);
    const wxString folder = CImportHtmlThread::GetImportFolder();
    EXPECT_EQ(ImportFolderFiles(), (std::vector<wxString>{"logo.png", "logo_2.png", "photo.png", "tile_gif.png"}));
    std::vector<wxString> files;
    // Names are gathered in object order, which here is the order of the img tags. An object that
    // is no picture adds an empty string and so fails the comparison.
    for (CBriselObject* object : site.Objects())
        files.push_back(dynamic_cast<CWebImage*>(object) ? dynamic_cast<CWebImage*>(object)->m_strFileName : "");
    EXPECT_EQ(files, (std::vector<wxString>{wxFileName(folder, "logo.png").GetFullPath(),
                                            wxFileName(folder, "logo_2.png").GetFullPath(), server.Url("/shell.php"),
                                            wxFileName(folder, "photo.png").GetFullPath(), server.Url("/missing.png")}))
        << "what is no picture keeps its address";
    EXPECT_EQ(site.m_item->m_Page.m_strBackgroundImage, wxFileName(folder, "tile_gif.png").GetFullPath());
    EXPECT_EQ(site.m_item->m_Page.m_colBackground, wxColour(0x11, 0x22, 0x33));
}

TEST(ImportAddress, APageFromTheWebNeverReachesLocalFiles)
{
    // The files really exist and can be read, so an empty import folder later means they were not
    // taken, rather than not found.
    testutil::CTempDir secrets;
    const wxString secret = secrets.File("secret.png");
    {
        wxImage image(6, 6);
        image.SaveFile(secret, wxBITMAP_TYPE_PNG);
    }
    // The sheet says body{background:red}. Had either link to it been followed, the page colour
    // would be the red tested for at the end.
    testutil::WriteFileBytes(secrets.File("local.css"), std::vector<unsigned char>{'b', 'o', 'd', 'y', '{', 'b', 'a',
                                                                                   'c', 'k', 'g', 'r', 'o', 'u', 'n',
                                                                                   'd', ':', 'r', 'e', 'd', '}'});
    // Names the local files as file addresses and as absolute paths, and the picture also by
    // climbing out with dots; a home folder path and an inline data picture are added.
    const wxString page = "<html><head><link rel=\"stylesheet\" href=\"file://" + secrets.File("local.css") +
                          "\"><link rel=\"stylesheet\" href=\"" + secrets.File("local.css") +
                          "\"></head><body>"
                          "<img src=\"file://" + secret + "\"><img src=\"" + secret + "\"><img src=\"../../../../" +
                          secret + "\"><img src=\"~/x.png\"><img src=\"data:image/png;base64,AAAA\"></body></html>";
    CLoopbackHttpServer server;
    server.Set("/page.html", "text/html", page.ToStdString());
    CImportSite site;
    ASSERT_EQ(site.Import(server.Url("/page.html"), false), CHtmlImporter::Ok);
    EXPECT_TRUE(ImportFolderFiles().empty());
    for (CBriselObject* object : site.Objects())
    {
        auto* image = dynamic_cast<CWebImage*>(object);
        ASSERT_NE(image, nullptr);
        // An object may remain for each picture, but its name must be empty or resolved against
        // the server, as a path on the web is.
        EXPECT_TRUE(image->m_strFileName.empty() || image->m_strFileName.StartsWith(server.Url("/")))
            << image->m_strFileName;
    }
    EXPECT_FALSE(site.m_item->m_Page.m_colBackground == *wxRED) << "no local style sheet was read";
    EXPECT_TRUE(site.m_item->m_Page.m_strBackgroundImage.empty());
}

TEST(ImportAddress, APageWithoutPositionsIsStackedInOneColumn)
{
    // Texts take the column's width and the height of their lines, pictures
    // their own size; what has no size of its own (a picture that did not
    // arrive) keeps its box and a step of 100 pixels.
    CLoopbackHttpServer server;
    server.Set("/a.png", "image/png", Png(30, 20));
    server.Set("/page.html", "text/html",
               "<html><body><p>First words</p><img src=\"a.png\"><p>Second words</p><img src=\"gone.png\">"
               "<p>Last words</p></body></html>");
    CImportSite site;
    ASSERT_EQ(site.Import(server.Url("/page.html"), false), CHtmlImporter::Ok);
    std::vector<wxRect> rects;
    for (CBriselObject* object : site.Objects())
        rects.push_back(object->m_rect);
    ASSERT_EQ(rects.size(), 5u);
    // The picture comes before the text still pending when it was met; a
    // line of text is as high as the canvas draws it.
    const int line = rects[1].height;
    EXPECT_GT(line, 0);
    // With a line height of 18, the picture ends at 20, the first text at 38, the missing
    // picture's box at 138, the second text at 156, and the last text starts there.
    EXPECT_EQ(rects, (std::vector<wxRect>{wxRect(0, 0, 30, 20), wxRect(0, 20, 800, line),
                                          wxRect(0, 20 + line, 100, 100), wxRect(0, 120 + line, 800, line),
                                          wxRect(0, 120 + 2 * line, 800, line)}));
}
