// The base of the per-pixel filters and their shared driver: the driver walks
// the image (every GetStep()-th pixel, rows outer) and asks the filter for one
// output pixel at a time, either in place or into a fresh copy of the image.
#pragma once

#include "imaging/ImageEx.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <memory>
#include <type_traits>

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
    // The start of a pass that reads the colours as they were and writes
    // into the picture itself, which so keeps its alpha plane, mask and
    // options as the copy BeginPass makes would: returns the picture's own
    // colour bytes (null for an invalid picture), and holds a copy of them,
    // made on several threads, in source. The picture is then the result.
    unsigned char* BeginPassOverCopiedColours(wxImage& image, std::unique_ptr<unsigned char[]>& source);

    // The in-place driver of a filter that maps each channel through a table
    // of 256 values: the same result as calling its pixel step everywhere,
    // in one flat pass over the bytes.
    wxImage RunTables(wxImage& image, const unsigned char* red, const unsigned char* green,
                      const unsigned char* blue);

    // Whether a filter class says its pixel step reads nothing another row's
    // step writes and changes none of its fields (static constexpr bool
    // kRowsIndependent = true): its rows may then run on several threads.
    template <class F, class = void>
    struct RowsIndependent : std::false_type
    {
    };
    template <class F>
    struct RowsIndependent<F, std::void_t<decltype(F::kRowsIndependent)>> : std::bool_constant<F::kRowsIndependent>
    {
    };

    // The driver with the pixel step of a final filter class called directly,
    // so the compiler can inline it; same visiting order as Process (for a
    // filter whose rows are independent, the same pixels in bands of rows
    // on several threads).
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
        if constexpr (RowsIndependent<F>::value)
        {
            // Bands of whole steps of rows.
            const long long steps = (height + step - 1) / step;
            if (steps <= 0x7FFFFFFF)
            {
                ParallelRows(static_cast<int>(steps), static_cast<int>(std::min<long long>(width * step, 0x7FFFFFFF)),
                             [&](int first, int last) {
                    for (long long y = first * step; y < last * step && y < height; y += step)
                        for (long long x = 0; x < width; x += step)
                            filter.F::ProcessPixel(source, destination, static_cast<int>(x), static_cast<int>(y));
                });
                return filter.EndPass(image, copySource, copy);
            }
        }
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
