// Distortion and scatter filters: each output pixel takes the colour of one
// computed source position (the ripple samples it smoothly), or for the
// pixelation the average of its block.
#pragma once

#include "imaging/ColorFilters.h"

class CImageEx::CImageRipple final : public CImageEx::CImageFilter
{
public:
    explicit CImageRipple(int wave) : m_Wave(wave) {}
    BRISEL_PIXEL_FILTER_METHODS;
    // Row by row on several threads, each pixel as the pixel step makes it.
    void ProcessRows(const unsigned char* source, unsigned char* target, int first, int last) const;
    static constexpr bool kRowsIndependent = true;
    int m_Wave;
};

class CImageEx::CImageCircleTransform final : public CImageEx::CImageFilter
{
public:
    CImageCircleTransform(int mode, int radius, float amount, int cx, int cy)
        : m_Mode(mode), m_Radius(radius), m_Amount(amount), m_CenterX(cx), m_CenterY(cy)
    {
    }
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Mode;
    int m_Radius;
    float m_Amount;
    int m_CenterX;
    int m_CenterY;
};

class CImageEx::CImageSplash final : public CImageEx::CImageFilter
{
public:
    explicit CImageSplash(int size);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Size;
};

class CImageEx::CImageJitter final : public CImageEx::CImageFilter
{
public:
    explicit CImageJitter(int distance);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Distance;
};

class CImageEx::CImageDiffuse final : public CImageEx::CImageFilter
{
public:
    explicit CImageDiffuse(int amount);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Amount;
};

class CImageEx::CImagePixelate final : public CImageEx::CImageFilter
{
public:
    explicit CImagePixelate(int size);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int GetStep() override { return m_Size; }
    int m_Size;
};
