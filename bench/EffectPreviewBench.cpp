// One preview of the image-effect dialog for every effect type with
// settings and for the stencil mask, on a 4000 x 3000 picture, as the open
// dialog renders it after a change of a value (the effect at its start
// values, colours included, shown in the dialog's preview box). Each is
// reported as a ratio to fitting the picture into the box alone (copy and
// bilinear scaling), measured in the same run.
#include "core/AllocatorSettings.h"
#include "controls/PreviewBox.h"
#include "dialogs/FilterDlg.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>

namespace
{
const wxSize kPicture(4000, 3000);

const CImageEx& Picture()
{
    static CImageEx picture = [] {
        CImageEx image;
        image.m_Image = wxImage(kPicture.x, kPicture.y, false);
        unsigned char* data = image.m_Image.GetData();
        for (int y = 0; y < kPicture.y; ++y)
            for (int x = 0; x < kPicture.x; ++x, data += 3)
            {
                data[0] = static_cast<unsigned char>(x * 255 / kPicture.x);
                data[1] = static_cast<unsigned char>(y * 255 / kPicture.y);
                data[2] = 160;
            }
        return image;
    }();
    return picture;
}

// A stencils folder of its own with one mask: an opaque ellipse on a
// transparent square, as the shipped stencils are drawn.
const wxString& StencilFolder()
{
    static const wxString folder = [] {
        wxString path = wxFileName::CreateTempFileName("stencils");
        wxRemoveFile(path);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const int side = 512;
        wxImage mask(side, side);
        mask.InitAlpha();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                const double dx = (x - side / 2.0) / (side / 2.0), dy = (y - side / 2.0) / (side / 2.0);
                mask.SetAlpha(x, y, dx * dx + dy * dy <= 1.0 ? 255 : 0);
            }
        mask.SaveFile(wxFileName(path, "ellipse.png").GetFullPath(), wxBITMAP_TYPE_PNG);
        return path;
    }();
    return folder;
}

double Fit(const CImageEx& picture, const wxSize& box)
{
    const auto start = std::chrono::steady_clock::now();
    CImageEx copy;
    copy.Copy(picture);
    const wxSize size = CFilterDlg::FitPreview(wxSize(copy.GetWidth(), copy.GetHeight()), box);
    wxImage scaled = copy.m_Image.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
    benchmark::DoNotOptimize(scaled.GetData());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EffectPreview(benchmark::State& state)
{
    CFilterDlg dialog(nullptr, 10042, "Filter");
    dialog.m_Type = static_cast<int>(state.range(0));
    for (const CFilterDlg::SRow& row : CFilterDlg::GetRows())
    {
        if (row.type != dialog.m_Type)
            continue;
        if (row.field == CFilterDlg::FieldValue)
            dialog.m_Value = row.start;
        else if (row.field == CFilterDlg::FieldValue2)
            dialog.m_Value2 = row.start;
        else if (row.field == CFilterDlg::FieldValue3)
            dialog.m_Value3 = row.start;
        else if (row.field == CFilterDlg::FieldValue4)
            dialog.m_Value4 = row.start;
        else if (row.field == CFilterDlg::FieldColor || row.field == CFilterDlg::FieldNewColor)
        {
            const wxColour colour((row.colour >> 16) & 0xFF, (row.colour >> 8) & 0xFF, row.colour & 0xFF);
            (row.field == CFilterDlg::FieldColor ? dialog.m_Color : dialog.m_NewColor) = colour;
        }
    }
    if (dialog.m_Type == 26)
    {
        dialog.m_strStencilFolder = StencilFolder();
        dialog.m_Text = "ellipse";
    }
    dialog.m_Image.m_Image.Copy(Picture());
    dialog.OnInitDialog(); // the first preview, as the dialog opens
    double previewTotal = 0, fitTotal = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        dialog.UpdatePreview();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        previewTotal += seconds;
        fitTotal += Fit(Picture(), dialog.m_PreviewBox->GetSize());
    }
    state.counters["ratio_to_fit"] = previewTotal / fitTotal;
    state.counters["preview_ms"] = previewTotal * 1000 / static_cast<double>(state.iterations());
}

void EffectTypes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(26); // the stencil mask
    for (int type = 0; type < 80; ++type)
    {
        if (CFilterDlg::HasSettings(type))
            bench->Arg(type);
    }
}
} // namespace

BENCHMARK(BM_EffectPreview)->Apply(EffectTypes)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
