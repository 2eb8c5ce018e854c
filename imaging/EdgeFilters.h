// Edge and bevel filters: the feathered alpha frame of the soft edges and the
// light and dark bands of the inner bevel frame.
#pragma once

#include "imaging/ColorFilters.h"

class CImageEx::CImageSoftEdges final : public CImageEx::CImageFilter
{
public:
    explicit CImageSoftEdges(int width) : m_EdgeWidth(width) {}
    BRISEL_PIXEL_FILTER_METHODS;
    int m_EdgeWidth;
};

class CImageEx::CImageInnerBevelFrame final : public CImageEx::CImageFilter
{
public:
    CImageInnerBevelFrame(int width, int smoothing);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_FrameWidth;
    int m_Smoothing;
};
