// Edge and bevel filters: the feathered alpha frame of the soft edges and the
// light and dark bands of the inner bevel frame.
#pragma once

#include "imaging/ColorFilters.h"

#include <vector>

class CImageEx::CImageSoftEdges final : public CImageEx::CImageFilter
{
public:
    explicit CImageSoftEdges(int width) : m_EdgeWidth(width) {}
    BRISEL_PIXEL_FILTER_METHODS;
    wxImage m_Mask;
    const unsigned char* m_MaskData = nullptr;
    unsigned char* m_Alpha = nullptr;
    int m_EdgeWidth;
};

class CImageEx::CImageInnerBevelFrame final : public CImageEx::CImageFilter
{
public:
    CImageInnerBevelFrame(int width, int smoothing);
    BRISEL_PIXEL_FILTER_METHODS;
    std::vector<unsigned char> m_Factors; // percent per pixel, row-major
    int m_FrameWidth;
    int m_Smoothing;
};
