// The base of the per-pixel filters and their shared driver: the driver walks
// the image (every GetStep()-th pixel, rows outer) and asks the filter for one
// output pixel at a time, either in place or into a fresh copy of the image.
#pragma once

#include "imaging/ImageEx.h"

class CImageEx::CImageFilter
{
public:
    CImageFilter() = default;
    virtual ~CImageFilter();
    CImageFilter(const CImageFilter&) = delete;
    CImageFilter& operator=(const CImageFilter&) = delete;

    // Runs the filter over image and returns an image sharing the result.
    // copySource: the filter reads the unchanged input and writes a copy,
    // which then becomes the image; otherwise it works in place.
    virtual wxImage Process(wxImage& image, bool copySource);
    // Computes pixel (x, y); source is the image's RGB data, destination the
    // copy's (null when working in place).
    virtual void ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y);
    // Distance between processed pixels in both directions.
    virtual int GetStep();

    int m_Width = 0;
    int m_Height = 0;

protected:
    // Steps of the driver around the pixel loop, shared with the filters that
    // run their own (inlined) loop.
    unsigned char* BeginPass(wxImage& image, bool copySource, wxImage& copy);
    wxImage EndPass(wxImage& image, bool copySource, wxImage& copy);

    // The in-place driver of a filter that maps each channel through a table
    // of 256 values: the same result as calling its pixel step everywhere,
    // in one flat pass over the bytes.
    wxImage RunTables(wxImage& image, const unsigned char* red, const unsigned char* green,
                      const unsigned char* blue);

    // The driver with the pixel step of a final filter class called directly,
    // so the compiler can inline it; same visiting order as Process.
    template <class F>
    static wxImage RunInline(F& filter, wxImage& image, bool copySource)
    {
        wxImage copy;
        unsigned char* destination = filter.BeginPass(image, copySource, copy);
        if (!image.IsOk())
            return image;
        unsigned char* source = image.GetData();
        const long long step = filter.GetStep() < 1 ? 1 : filter.GetStep();
        // Locals: the pixel writes go through char pointers, which the
        // compiler must otherwise assume may change the filter's fields.
        const long long width = filter.m_Width, height = filter.m_Height;
        if (step == 1)
        {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    filter.F::ProcessPixel(source, destination, x, y);
        }
        else
        {
            for (long long y = 0; y < height; y += step)
                for (long long x = 0; x < width; x += step)
                    filter.F::ProcessPixel(source, destination, static_cast<int>(x), static_cast<int>(y));
        }
        return filter.EndPass(image, copySource, copy);
    }
};
