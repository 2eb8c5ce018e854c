#include "imaging/ImageFilter.h"

#include <cstring>

CImageEx::CImageFilter::~CImageFilter() = default;

void CImageEx::CImageFilter::ProcessPixel(unsigned char*, unsigned char*, int, int)
{
}

int CImageEx::CImageFilter::GetStep()
{
    return 1;
}

unsigned char* CImageEx::CImageFilter::BeginPass(wxImage& image, bool copySource, wxImage& copy)
{
    m_Width = image.IsOk() ? image.GetWidth() : 0;
    m_Height = image.IsOk() ? image.GetHeight() : 0;
    if (!image.IsOk())
        return nullptr;
    // Every effect leaves an alpha plane behind (opaque, or from the mask
    // colour). An opaque one is filled on several threads, as the passes
    // after it run.
    if (!image.HasAlpha() && !image.HasMask())
    {
        image.SetAlpha();
        unsigned char* alpha = image.GetAlpha();
        const size_t width = static_cast<size_t>(m_Width);
        ParallelRows(m_Height, m_Width, [&](int first, int last) {
            std::memset(alpha + width * static_cast<size_t>(first), wxIMAGE_ALPHA_OPAQUE,
                        width * static_cast<size_t>(last - first));
        });
    }
    else if (!image.HasAlpha())
        image.InitAlpha();
    if (!copySource)
        return nullptr;
    copy = image.Copy();
    return copy.GetData();
}

unsigned char* CImageEx::CImageFilter::BeginPassOverCopiedColours(wxImage& image,
                                                                  std::unique_ptr<unsigned char[]>& source)
{
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return nullptr;
    // A picture shared with another image is copied first, as a pass into a
    // copy would leave the other image's pixels as they were.
    if (image.GetRefData() && image.GetRefData()->GetRefCount() > 1)
        image.UnShare();
    unsigned char* data = image.GetData();
    const size_t rowBytes = 3 * static_cast<size_t>(m_Width);
    source.reset(new unsigned char[rowBytes * static_cast<size_t>(m_Height)]);
    unsigned char* copy = source.get();
    // On all threads: one thread's copy of the whole picture took as long as
    // a fifth of the ripple.
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        std::memcpy(copy + rowBytes * static_cast<size_t>(first), data + rowBytes * static_cast<size_t>(first),
                    rowBytes * static_cast<size_t>(last - first));
    });
    return data;
}

wxImage CImageEx::CImageFilter::EndPass(wxImage& image, bool copySource, wxImage& copy)
{
    if (copySource && copy.IsOk())
        image = copy;
    return image;
}

wxImage CImageEx::CImageFilter::Process(wxImage& image, bool copySource)
{
    wxImage copy;
    unsigned char* destination = BeginPass(image, copySource, copy);
    if (!image.IsOk())
        return image;
    unsigned char* source = image.GetData();
    // A step below 1 would never leave the loop.
    long long step = GetStep();
    if (step < 1)
        step = 1;
    for (long long y = 0; y < m_Height; y += step)
        for (long long x = 0; x < m_Width; x += step)
            ProcessPixel(source, destination, static_cast<int>(x), static_cast<int>(y));
    return EndPass(image, copySource, copy);
}

wxImage CImageEx::CImageFilter::RunTables(wxImage& image, const unsigned char* red, const unsigned char* green,
                                          const unsigned char* blue)
{
    wxImage copy;
    BeginPass(image, false, copy);
    if (!image.IsOk())
        return image;
    unsigned char* data = image.GetData();
    const size_t width = static_cast<size_t>(m_Width);
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        unsigned char* p = data + 3 * width * static_cast<size_t>(first);
        const size_t count = width * static_cast<size_t>(last - first);
        for (size_t i = 0; i < count; ++i, p += 3)
        {
            p[0] = red[p[0]];
            p[1] = green[p[1]];
            p[2] = blue[p[2]];
        }
    });
    return EndPass(image, false, copy);
}
