// The cached painters of page objects and the background fetching of pictures
// named by web addresses, against a real HTTP server on 127.0.0.1.
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "imaging/ImageFetcher.h"

#include "ImageTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/mstream.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

using namespace imagetest;

namespace
{
// Encodes a one-colour picture in memory, so the server below can hand out a real PNG without any
// file. The string is built from a byte range and later sent by its size, so zero bytes inside the
// PNG survive.
std::string PngBytes(const Rgb& colour, int width = 4, int height = 3)
{
    wxImage image = MakeImage(width, height, {colour});
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);
    return std::string(bytes.begin(), bytes.end());
}

// A tiny HTTP/1.0 server on 127.0.0.1 answering GET requests from a table.
class CPictureServer
{
public:
    // Everything a client needs is ready before the constructor returns: the socket listens and
    // m_Port holds the real port, so Url can be used at once. A connection made before the thread
    // reaches accept waits in the listen queue.
    CPictureServer()
    {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide.
        // getsockname then reads back which one it was.
        address.sin_port = 0;
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Socket, 16);
        socklen_t length = sizeof address;
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // The thread starts in the body, not in the initialiser list: m_Thread is declared before
        // m_Mutex and the two maps, and Serve uses those, so they must be constructed first.
        m_Thread = std::thread([this] { Serve(); });
    }
    // Stops the thread before any member goes away. On Linux, shutdown wakes the accept that Serve
    // is blocked in, which then fails and ends the loop. The join is required, because destroying
    // a joinable std::thread terminates the program.
    ~CPictureServer()
    {
        m_Stop = true;
        shutdown(m_Socket, SHUT_RDWR);
        close(m_Socket);
        m_Thread.join();
    }
    // May be called while the server runs. A second call for the same path replaces the answer,
    // which is how a missing picture turns up later in the test.
    void Set(const std::string& path, int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Answers[path] = {status, body};
    }
    // Counts requests, including those answered with 404. A path nobody has asked for gives 0,
    // because operator[] inserts a zero count.
    int Hits(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Hits[path];
    }
    // The path must begin with a slash, as it follows the port directly. No lock is needed, since
    // m_Port does not change once the constructor is done.
    wxString Url(const std::string& path) const
    {
        return wxString::Format("http://127.0.0.1:%d%s", m_Port, path);
    }

private:
    // Handles one connection at a time: read the request head, look up the answer, send it, close.
    // Clients that come meanwhile wait in the listen queue.
    void Serve()
    {
        while (!m_Stop)
        {
            const int client = accept(m_Socket, nullptr, nullptr);
            // The way out when the destructor shuts the socket down while accept is waiting. The
            // m_Stop test alone would not end a blocked call.
            if (client < 0)
                return;
            std::string request;
            char buffer[2048];
            // TCP may deliver the head in pieces, so reading goes on until the blank line that
            // ends it. A GET has no body to wait for.
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                const ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            // The path lies between the first two spaces. In "GET /a/pic.png HTTP/1.0" the first
            // is at 3, so start is 4, the next is at 14, and 10 characters are taken. A request
            // that came in empty gives npos + 1 = 0 and an empty path.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            // Paths that were not set are answered with 404; the test relies on this for
            // /missing.png.
            std::pair<int, std::string> answer{404, "missing"};
            {
                // The lock covers the table lookup and the hit count only. The answer is copied
                // out, so a slow client does not hold up Set or Hits during the send.
                std::lock_guard<std::mutex> lock(m_Mutex);
                ++m_Hits[path];
                if (m_Answers.count(path))
                    answer = m_Answers[path];
            }
            const std::string reply = "HTTP/1.0 " + std::to_string(answer.first) + " X\r\nContent-Length: " +
                                      std::to_string(answer.second.size()) + "\r\nConnection: close\r\n\r\n" +
                                      answer.second;
            // MSG_NOSIGNAL turns a client that has hung up into an error return; otherwise SIGPIPE
            // would end the whole test process.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int m_Socket = -1;
    int m_Port = 0;
    // Written by the thread that destroys the server and read by the serving thread, hence atomic.
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    // Guards m_Answers and m_Hits, which the test and the serving thread both use.
    std::mutex m_Mutex;
    std::map<std::string, std::pair<int, std::string>> m_Answers;
    std::map<std::string, int> m_Hits;
};

// Paints onto a white bitmap and returns it as an image.
template <class F>
wxImage Paint(int width, int height, F draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
        // The bitmap has to be released from the DC before it is converted, as wxWidgets does not
        // allow other use of a bitmap while it is selected.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}
} // namespace

// Follows one CBriselImage through failure, recovery and reload. It remembers a single failed
// path, and asking for a different one clears that memory.
TEST(CachedImages, FailedPathIsNotTriedAgainUntilAnotherIsAsked)
{
    testutil::CTempDir dir;
    const wxString missing = dir.File("later.png");
    CBriselImage image;
    EXPECT_FALSE(image.LoadImage(""));
    EXPECT_FALSE(image.LoadImage(missing));
    EXPECT_TRUE(image.HasFailed());
    EXPECT_FALSE(image.GetError().empty());
    // The name is set even though the load failed.
    EXPECT_EQ(image.GetFileName(), "later.png");

    // From here on the file exists and is valid, so the next false can come only from the
    // remembered failure.
    CImageEx picture = Uniform(4, 3, 10, 20, 30);
    ASSERT_TRUE(picture.Save(missing, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(image.LoadImage(missing)); // remembered: the disk is not looked at
    ASSERT_TRUE(picture.Save(dir.File("other.png"), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(image.LoadImage(dir.File("other.png")));
    EXPECT_TRUE(image.LoadImage(missing)); // another path was asked for in between
    EXPECT_TRUE(image.IsLoaded());
    EXPECT_TRUE(image.GetError().empty());

    // A good path is read again every time.
    CImageEx changed = Uniform(4, 3, 99, 99, 99);
    // Same path, new content: the value 99 shows that the file was read again and not taken from
    // the picture already in memory.
    ASSERT_TRUE(changed.Save(missing, wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(image.LoadImage(missing));
    EXPECT_EQ(At(image.m_Image, 0, 0), (Rgb{99, 99, 99}));

    // Unloading drops the picture but keeps the name it was loaded under.
    image.UnloadImage();
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetFileName(), "later.png");
}

TEST(CachedImages, SaveImageChoosesTheFormatByExtension)
{
    testutil::CTempDir dir;
    CBriselImage image;
    image.m_Image = Uniform(5, 5, 200, 10, 10);
    struct Case
    {
        const char* name;
        std::vector<unsigned char> magic;
    };
    // The expected first bytes tell the formats apart. JPG in capitals gives a JPEG and gif gives
    // a GIF, while jpeg, png and bmp all come out as PNG.
    const Case cases[] = {{"X.JPG", {0xFF, 0xD8}},
                          {"x.jpeg", {0x89, 'P', 'N', 'G'}},
                          {"x.png", {0x89, 'P', 'N', 'G'}},
                          {"x.gif", {'G', 'I', 'F', '8'}},
                          {"x.bmp", {0x89, 'P', 'N', 'G'}}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(image.SaveImage(dir.File(c.name))) << c.name;
        const std::vector<unsigned char> bytes = testutil::FileBytes(dir.File(c.name));
        // Must stop the test on failure, since the next line reads magic.size() bytes from the
        // start of the file.
        ASSERT_GE(bytes.size(), c.magic.size());
        EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + c.magic.size()), c.magic) << c.name;
    }
}

// The scaled bitmap is kept by target size. Neither a new position nor a change of the source
// pixels makes it again; ResetCache does.
TEST(CachedImages, DrawReusesTheScaledBitmapAtTheSameSize)
{
    CBriselImage image;
    image.m_Image = Uniform(2, 2, 255, 0, 0);
    const wxImage first = Paint(20, 20, [&](wxDC& dc) { image.Draw(&dc, wxRect(1, 1, 6, 6)); });
    EXPECT_EQ(At(first, 3, 3), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(first, 8, 8), (Rgb{255, 255, 255}));

    // Changes the pixels directly, without the painter being told. Red in the next painting
    // therefore proves that the cached bitmap was used.
    image.m_Image.m_Image.SetRGB(wxRect(0, 0, 2, 2), 0, 0, 255);
    const wxImage moved = Paint(20, 20, [&](wxDC& dc) { image.Draw(&dc, wxRect(10, 10, 6, 6)); });
    EXPECT_EQ(At(moved, 12, 12), (Rgb{255, 0, 0})); // the cached bitmap, not rescaled
    image.ResetCache();
    const wxImage fresh = Paint(20, 20, [&](wxDC& dc) { image.Draw(&dc, wxRect(10, 10, 6, 6)); });
    EXPECT_EQ(At(fresh, 12, 12), (Rgb{0, 0, 255}));

    // An empty rectangle, a null DC and a huge target are all ignored. The huge one would cover
    // (5, 5), so white there shows that it was not painted.
    const wxImage nothing = Paint(20, 20, [&](wxDC& dc) {
        image.Draw(&dc, wxRect(0, 0, 0, 5));
        image.Draw(nullptr, wxRect(0, 0, 5, 5));
        image.Draw(&dc, wxRect(0, 0, 100000, 100000));
    });
    EXPECT_EQ(At(nothing, 5, 5), (Rgb{255, 255, 255}));

    CBriselImage broken;
    EXPECT_FALSE(broken.LoadImage("/no/such/picture.png"));
    // A failed picture is shown as a light grey box with a cross. The diagonals cross column 15 at
    // about rows 15 and 4, so (15, 8) shows plain grey, while (10, 10) lies on the cross.
    const wxImage placeholder = Paint(20, 20, [&](wxDC& dc) { broken.Draw(&dc, wxRect(0, 0, 20, 20)); });
    EXPECT_EQ(At(placeholder, 15, 8), (Rgb{235, 235, 235}));
    EXPECT_NE(At(placeholder, 10, 10), (Rgb{235, 235, 235})); // the cross
}

// The first LoadImage of an address only starts the fetch and returns false. Once the fetcher is
// idle, LoadImage reads the local copy. Failures are remembered as well, so the hit counts stay at
// 1.
TEST(CachedImages, WebPicturesAreFetchedInTheBackgroundOnce)
{
    testutil::CTempDir dir;
    CImageFetcher& fetcher = CImageFetcher::Get();
    // The copies go below the temporary folder, where they can be counted at the end.
    fetcher.SetImportFolder(dir.File("import"));
    std::vector<std::pair<wxString, bool>> finished;
    // The handler holds a reference to the local vector finished, so it must be taken off the
    // shared fetcher before this test returns.
    fetcher.SetFinishedHandler([&](const wxString& url, bool ok, const wxString&) { finished.emplace_back(url, ok); });
    CPictureServer server;
    server.Set("/a/pic.png", 200, PngBytes({255, 0, 0}));
    server.Set("/b/pic.png", 200, PngBytes({0, 0, 255}));
    server.Set("/broken.png", 200, "this is not a picture");
    // Restores the shared fetcher even when an assertion ends the test early.
    struct SRestore
    {
        // restore is declared after finished and server and is therefore destroyed before them:
        // running fetches still find the server, and queued handlers still find the vector.
        ~SRestore()
        {
            CImageFetcher::Get().WaitIdle(20000);
            wxTheApp->ProcessPendingEvents(); // handlers queued so far still see this test's data
            CImageFetcher::Get().SetFinishedHandler(nullptr);
            CImageFetcher::Get().SetImportFolder("");
        }
    } restore;

    CBriselImage image;
    EXPECT_FALSE(image.LoadImage(server.Url("/a/pic.png")));
    EXPECT_TRUE(image.IsPending());
    const wxImage waiting = Paint(10, 10, [&](wxDC& dc) { image.Draw(&dc, wxRect(0, 0, 10, 10)); });
    EXPECT_EQ(At(waiting, 7, 4), (Rgb{235, 235, 235}));
    ASSERT_TRUE(fetcher.WaitIdle(20000));
    // The finished handler arrives through the event queue, so finished is filled only once
    // pending events are processed.
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].second);
    EXPECT_TRUE(image.LoadImage(server.Url("/a/pic.png")));
    EXPECT_EQ(At(image.m_Image, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(image.GetFileName(), "pic.png");

    // Another address ending in the same file name has its own copy.
    CBriselImage second;
    EXPECT_FALSE(second.LoadImage(server.Url("/b/pic.png")));
    // Waiting for the fetcher is enough to load the picture. The handler call for this fetch stays
    // queued and is counted further down.
    ASSERT_TRUE(fetcher.WaitIdle(20000));
    EXPECT_TRUE(second.LoadImage(server.Url("/b/pic.png")));
    EXPECT_EQ(At(second.m_Image, 0, 0), (Rgb{0, 0, 255}));

    EXPECT_TRUE(image.LoadImage(server.Url("/a/pic.png")));
    EXPECT_EQ(server.Hits("/a/pic.png"), 1);
    const wxString local = FileNameMakeLocal(server.Url("/a/pic.png"));
    EXPECT_TRUE(local.StartsWith(dir.File("import")));
    EXPECT_TRUE(wxFileExists(local));
    // Asking for the local name has not sent another request.
    EXPECT_EQ(server.Hits("/a/pic.png"), 1);
    // A path that is not a web address comes back unchanged.
    EXPECT_EQ(FileNameMakeLocal(dir.File("plain.png")), dir.File("plain.png"));

    // Missing and broken pictures fail with a message and are not fetched on every repaint.
    for (const std::string path : {"/missing.png", "/broken.png"})
    {
        CBriselImage failing;
        EXPECT_FALSE(failing.LoadImage(server.Url(path)));
        ASSERT_TRUE(fetcher.WaitIdle(20000));
        // The first call returned false because the fetch was still running; this one returns
        // false because it is known to have failed.
        EXPECT_FALSE(failing.LoadImage(server.Url(path)));
        EXPECT_TRUE(failing.HasFailed()) << path;
        EXPECT_FALSE(failing.GetError().empty()) << path;
        EXPECT_FALSE(failing.LoadImage(server.Url(path)));
        // A new object has no memory of its own, yet the server is not asked again: the shared
        // fetcher keeps the failure.
        CBriselImage again;
        EXPECT_FALSE(again.LoadImage(server.Url(path)));
        EXPECT_EQ(server.Hits(path), 1) << path;
        // A failed address has no local copy, so it is returned as it was given.
        EXPECT_EQ(FileNameMakeLocal(server.Url(path)), server.Url(path));
    }
    wxArrayString copies;
    wxDir::GetAllFiles(dir.File("import"), &copies);
    EXPECT_EQ(copies.size(), 2u); // nothing but the two pictures is kept
    wxTheApp->ProcessPendingEvents();
    // Two good pictures, one missing and one broken make four fetches. The repeated loads add no
    // further calls.
    EXPECT_EQ(finished.size(), 4u);

    // The blocking form is for worker threads such as publishing.
    wxString path, error;
    EXPECT_FALSE(fetcher.FetchNow(server.Url("/missing.png"), &path, &error));
    // Drops the remembered failure of this address, so the next FetchNow asks the server again and
    // gets the new answer.
    fetcher.Forget(server.Url("/missing.png"));
    server.Set("/missing.png", 200, PngBytes({0, 255, 0}));
    EXPECT_TRUE(fetcher.FetchNow(server.Url("/missing.png"), &path, &error));
    EXPECT_TRUE(wxFileExists(path));

    // An unsupported scheme fails at once with a message; there is no fetch to wait for.
    CBriselImage ftp;
    EXPECT_FALSE(ftp.LoadImage("ftp://127.0.0.1/pic.png"));
    EXPECT_TRUE(ftp.HasFailed());
    EXPECT_FALSE(ftp.GetError().empty());
}

TEST(CachedImages, BackgroundTilingLikeAStyleSheet)
{
    testutil::CTempDir dir;
    CBriselSimpleImage painter;
    EXPECT_FALSE(painter.LoadImage(dir.File("none.png")));
    EXPECT_FALSE(painter.LoadImage("http://127.0.0.1/x.png"));
    const wxColour blue(0, 0, 255);
    const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

    // A 30 x 10 picture, red with a green first column so that tile starts show.
    wxImage picture = MakeImage(30, 10, {kRed});
    picture.SetRGB(wxRect(0, 0, 1, 10), 0, 255, 0);
    ASSERT_TRUE(picture.SaveFile(dir.File("tile.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(painter.LoadImage(dir.File("tile.png")));

    struct Case
    {
        const char* horizontal;
        const char* repeat;
        int width;
        // Columns where a tile has to start, seen by its green first column.
        std::vector<int> greenColumns; // in row 0
        // Columns that must show the background, mostly those just outside a tile.
        std::vector<int> blueColumns;
    };
    // Positions count from the last column, not the width. With 100 columns, "right" gives 99 - 30
    // = 69, so the tile covers 69 to 98 and 99 stays blue; repeat-x steps back from there to 39
    // and 9. "center" gives 49 - 15 = 34. Text that is no number counts as 0. A start of -1000000
    // is 20 above a multiple of 30, hence 20, 50, 80.
    const Case cases[] = {
        {"right", "no-repeat", 100, {69}, {68, 99}},
        {"RIGHT", "repeat-x", 100, {9, 39, 69}, {}},
        {"left", "no-repeat", 100, {0}, {30, 99}},
        {"center", "no-repeat", 100, {34}, {33, 64}},
        {"10px", "no-repeat", 100, {10}, {9, 40}},
        {"abc", "no-repeat", 100, {0}, {30}},
        {"50%", "no-repeat", 101, {35}, {34, 65}}, // 50 - 30 x 50 / 100
        {"-1000000px", "repeat-x", 100, {20, 50, 80}, {}},
        {"5", "sliding-door", 100, {0, 14}, {45}},
    };
    for (const Case& c : cases)
    {
        const wxImage canvas = painter.Paint(c.width, 40, c.horizontal, "top", c.repeat, blue);
        ASSERT_TRUE(canvas.IsOk()) << c.horizontal;
        for (int x : c.greenColumns)
            EXPECT_EQ(At(canvas, x, 0), kGreen) << c.horizontal << " " << c.repeat << " column " << x;
        for (int x : c.blueColumns)
            EXPECT_EQ(At(canvas, x, 0), kBlue) << c.horizontal << " " << c.repeat << " column " << x;
        EXPECT_EQ(At(canvas, c.width - 1, 39), kBlue) << c.horizontal; // one row of tiles only
    }

    // 50% of a 101-wide area with a 20-wide picture: 50 - 10 = 40, tiled back to 0, 20, ..., 100.
    wxImage narrow = MakeImage(20, 10, {kRed});
    narrow.SetRGB(wxRect(0, 0, 1, 10), 0, 255, 0);
    ASSERT_TRUE(narrow.SaveFile(dir.File("narrow.png"), wxBITMAP_TYPE_PNG));
    CBriselSimpleImage tiles;
    ASSERT_TRUE(tiles.LoadImage(dir.File("narrow.png")));
    const wxImage row = tiles.Paint(101, 30, "50%", "bottom", "repeat-x", blue);
    for (int x = 0; x <= 100; x += 20)
        EXPECT_EQ(At(row, x, 19), kGreen) << x; // "bottom" starts at the last row minus the height
    // The tile starts at 30 - 1 - 10 = 19 and covers rows 19 to 28, which leaves the last row as
    // background.
    EXPECT_EQ(At(row, 10, 29), kBlue);
    EXPECT_EQ(At(row, 50, 5), kBlue);
    // Here the tiles run in both directions, so the far corner is covered too. Column 44 lies
    // inside the tile that starts at 32, hence red and not green.
    const wxImage both = tiles.Paint(45, 25, "center", "center", "", blue);
    EXPECT_EQ(At(both, 44, 24), kRed);
    EXPECT_EQ(At(both, 12, 0), kGreen); // 22 - 10 = 12 is a tile start
    EXPECT_EQ(At(both, 32, 0), kGreen);

    wxImage dot = MakeImage(1, 1, {kRed});
    ASSERT_TRUE(dot.SaveFile(dir.File("dot.png"), wxBITMAP_TYPE_PNG));
    CBriselSimpleImage single;
    ASSERT_TRUE(single.LoadImage(dir.File("dot.png")));
    const wxImage plain = single.Paint(10, 10, "left", "top", "", blue);
    EXPECT_EQ(At(plain, 0, 0), kBlue); // a 1 x 1 picture is never painted
    // An area without width and one too large to paint both give an invalid image, which callers
    // have to check with IsOk.
    EXPECT_FALSE(single.Paint(0, 10, "left", "top", "", blue).IsOk());
    EXPECT_FALSE(single.Paint(100000, 100000, "left", "top", "", blue).IsOk());
}

TEST(CachedImages, BackgroundPaintingIsCachedBySize)
{
    testutil::CTempDir dir;
    wxImage picture = MakeImage(30, 10, {Rgb{255, 0, 0}});
    ASSERT_TRUE(picture.SaveFile(dir.File("tile.png"), wxBITMAP_TYPE_PNG));
    CBriselSimpleImage painter;
    ASSERT_TRUE(painter.LoadImage(dir.File("tile.png")));
    const wxImage first = Paint(120, 40, [&](wxDC& dc) {
        // The rectangle starts at column 10, so the tile that "right" puts at 69 shows up at 79,
        // and column 5 keeps the white of the canvas.
        painter.Draw(&dc, wxRect(10, 5, 100, 20), "right", "top", "no-repeat", wxColour(0, 0, 255));
    });
    EXPECT_EQ(At(first, 10 + 69, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(first, 10 + 99, 5), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(first, 5, 5), (Rgb{255, 255, 255}));
    // Same size, other settings: the cached painting is shown unchanged.
    const wxImage second = Paint(120, 40, [&](wxDC& dc) {
        // Painted afresh, this would put the tile at the left on green, so equal bytes can only
        // come from the cache. Callers that change settings at the same size see the old painting.
        painter.Draw(&dc, wxRect(10, 5, 100, 20), "left", "top", "repeat", wxColour(0, 255, 0));
    });
    EXPECT_EQ(Bytes(second), Bytes(first));
    painter.UnloadImage();
    EXPECT_FALSE(painter.IsLoaded());
}
