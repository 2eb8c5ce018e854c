// Publishing a photo gallery of 100 pictures of 1600 x 1200 with thumbnails,
// through its own publish step as a publish runs it (copies, image spaces
// and thumbnails), against decoding the same pictures with CImageEx,
// resampling them to the same thumbnail size and saving them, in the same
// run: the ratio tells what the gallery adds to the picture work itself.
#include "imaging/ImageEx.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/WebPhotoGallery.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <chrono>
#include <vector>

namespace
{
const int kPictures = 100;

// CreateTempFileName reserves a unique name by creating an empty file. That file has to go before
// Mkdir, because a folder can't be made under a name a file still holds.
wxString TempFolder(const char* stem)
{
    const wxString path = wxFileName::CreateTempFileName(stem);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path;
}

// Everything up to the loop is setup outside the clocks: the pictures on disk, and a document
// whose one page holds the gallery that names them.
void BM_GalleryThumbnails(benchmark::State& state)
{
    const wxString sources = TempFolder("brisel-gallery-src");
    // The false skips clearing the pixels, so the loops below must set every one. The casts wrap
    // at 256: column 300 gets red 44.
    wxImage picture(1600, 1200, false);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90);
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    doc.m_arrPageItems.push_back(item);
    auto* gallery = new CWebPhotoGallery(wxRect(10, 10, 900, 3000));
    doc.Add(item, gallery);
    gallery->m_GenerateThumbnails = true;
    gallery->m_Columns = 5;
    std::vector<wxString> files;
    for (int i = 0; i < kPictures; ++i)
    {
        const wxString path = wxString::Format("%s/p%03d.jpg", sources, i);
        picture.SaveFile(path, wxBITMAP_TYPE_JPEG);
        gallery->AddImage(path);
        files.push_back(path);
    }
    // The size is asked for picture 0 within the gallery's own 900 x 3000. It serves for the whole
    // plain loop because all pictures have the same dimensions.
    const wxSize space = gallery->GetImageSpace(0, 900, 3000);

    double publishTotal = 0, plainTotal = 0;
    for (auto _ : state)
    {
        // A new folder each round, made before the clock starts, so a publish can't find files
        // left by the round before.
        wxString site = TempFolder("brisel-gallery-site");
        auto start = std::chrono::steady_clock::now();
        gallery->CopyObjectSpecificFiles(site, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // With manual time this is the only duration the framework reports; the plain work below
        // shows up only in the ratio.
        state.SetIterationTime(seconds);
        publishTotal += seconds;

        const wxString plain = TempFolder("brisel-gallery-plain");
        start = std::chrono::steady_clock::now();
        for (const wxString& file : files)
        {
            CImageEx image;
            image.Load(file);
            image.Resample(space.x, space.y);
            image.Save(plain + "/" + wxFileName(file).GetFullName(), wxBITMAP_TYPE_JPEG);
        }
        plainTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wxFileName::Rmdir(site, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(plain, wxPATH_RMDIR_RECURSIVE);
    }
    // A ratio of sums, not a mean of ratios: publishes of 3 s and 5 s against plain runs of 2 s
    // each give 8 / 4 = 2.
    state.counters["ratio_to_decode_and_resample"] = publishTotal / plainTotal;
    state.counters["pictures"] = kPictures;
    wxFileName::Rmdir(sources, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

BENCHMARK(BM_GalleryThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
