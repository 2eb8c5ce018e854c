#include "imaging/ImageFilter.h"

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
    // Every effect leaves an alpha plane behind (opaque, or from the mask colour).
    if (!image.HasAlpha())
        image.InitAlpha();
    if (!copySource)
        return nullptr;
    copy = image.Copy();
    return copy.GetData();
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
