// Writing an RSS feed object's feed of 1,000 and 10,000 headlines through
// its publish step (sorted newest first, every text escaped, the file
// written), against writing the same bytes to a file in the same run: the
// ratio tells what building the feed adds, and the two sizes that it grows
// near linearly.
#include "core/AtomicFileWriter.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/feed/WebRssFeed.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/file.h>
#include <wx/filename.h>

#include <chrono>
#include <string>

namespace
{
// Creates an empty folder with a unique name by replacing the temporary file that reserved it.
// Mode 0700 leaves access to the owner alone.
wxString TempFolder(const char* stem)
{
    const wxString path = wxFileName::CreateTempFileName(stem);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path;
}

// Builds a document with one page and one feed by hand, then publishes the feed repeatedly. Only
// the publish step counts as iteration time; reading the result back and the plain write stay
// outside it.
void BM_FeedOfHeadlines(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    // The page needs its links back to the document and its item set by hand here, and the feed
    // gets its own pair below.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    item->m_Page.m_strExtension = "html";
    doc.m_arrPageItems.push_back(item);
    auto* feed = new CWebRssFeed(wxRect(10, 10, 36, 14));
    feed->m_pDoc = &doc;
    feed->m_pPageItem = item;
    feed->m_strID = "RssFeed1";
    feed->m_bIncludeDate = true;
    feed->m_strLink = "https://example.org/";
    const wxDateTime base(1, wxDateTime::Jan, 2024, 0, 0, 0);
    for (int i = 0; i < count; ++i)
    {
        CHeadLine headline;
        // The accented letter, the ampersand and the angle brackets give the escaping something to
        // do in every title; the description adds a line break and a tab.
        headline.m_strTitle = wxString::Format(wxS("Headline %d: caf\u00e9 & <more>"), i);
        headline.m_strDescription = wxString::Format("Line one of %d\r\nline two\tand more text", i);
        headline.m_strLink = "https://example.org/news?id=" + wxString::Format("%d", i);
        // Scrambles the dates so that the sort has real work. 7919 shares no factor with 1,000 or
        // 10,000, so every minute from 0 to count - 1 occurs once: with 1,000 headlines, i = 1, 2,
        // 3 give minutes 919, 838, 757. A count that is a multiple of 7919 would give equal dates.
        headline.m_dtDate = base + wxTimeSpan::Minutes((i * 7919) % count);
        feed->m_arrHeadlines.Add(headline);
    }
    item->m_Page.m_arrObjects.push_back(feed);

    double feedTotal = 0, writeTotal = 0;
    size_t bytes = 0;
    const wxString folder = TempFolder("brisel-feed");
    for (auto _ : state)
    {
        // A fresh copy of the path each round, so a change made to it by the call cannot carry
        // over into the next.
        wxString out = folder;
        auto start = std::chrono::steady_clock::now();
        feed->CopyObjectSpecificFiles(out, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        feedTotal += seconds;

        // Reads back the feed just written, so the baseline writes exactly the same content and
        // length.
        const std::vector<unsigned char> written = [&] {
            wxFile file(folder + "/rss.xml");
            std::vector<unsigned char> data(static_cast<size_t>(file.Length()));
            file.Read(data.data(), data.size());
            return data;
        }();
        bytes = written.size();
        // The clock restarts here, leaving the reading out of the baseline.
        start = std::chrono::steady_clock::now();
        CAtomicFileWriter::WriteFile(folder + "/plain.xml", written.data(), written.size());
        writeTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Both sums cover the same rounds, so the number of iterations cancels out.
    state.counters["ratio_to_plain_write"] = feedTotal / writeTotal;
    state.counters["headlines"] = count;
    state.counters["bytes"] = static_cast<double>(bytes);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

BENCHMARK(BM_FeedOfHeadlines)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
