// The picture on which every image effect works: one toolkit image (RGB bytes
// plus an optional alpha plane) with loading, geometry, compositing, alpha
// helpers, colour-space conversions and the effect operations.
//
// Effect parameters often come from project files, so every operation checks
// its arguments: values out of range are corrected to the documented defaults
// or limits, never trusted as divisors, loop bounds or buffer indexes.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

class CImageEx
{
public:
    // Modes of Mix; only these two are used by the program.
    enum ImageOpType
    {
        IMAGEOP_COPY = 6,  // the other image's colour and alpha replace this image's
        IMAGEOP_BLEND = 8, // the other image is laid over this one by its alpha
    };

    // The per-pixel filters (one class each, defined in the family headers).
    class CImageFilter;
    // Colour and tone (imaging/ColorFilters.h).
    class CImageLight;
    class CImageHueSaturation;
    class CImageGrayScale;
    class CImageNegative;
    class CImageInvertLuminance;
    class CImageSolarize;
    class CImageRotateChannels;
    class CImageThreshold;
    class CImageReplaceColor;
    class CImageSepia;
    class CImageOldPhoto;
    class CImageColorize;
    class CImagePsychedelic;
    class CImageThermique;
    class CImageBlack;
    class CImageAquarelle;
    class CImageComic;
    class CImageFlame;
    class CImageNoise;
    class CImageMetallicStep1;
    class CImageMetallicStep2;
    class CImageMetallicStep3;
    // Neighbourhood (imaging/NeighbourhoodFilters.h).
    class CImageKernel;
    class CImageEdge;
    class CImageErode;
    class CImageCorrelation;
    class CImageSobel;
    class CImageMedian;
    class CImageMotionBlur;
    class CImageCorrelationXY;
    class CImageGaussianBlur;
    class CImageOilPainting;
    class CImageGlow;
    class CImageNeonGlow;
    class CImageEmboss;
    class CImageEmbossMore;
    class CImageTexture;
    // Distortion and scatter (imaging/DistortionFilters.h).
    class CImageRipple;
    class CImageCircleTransform;
    class CImageSplash;
    class CImageJitter;
    class CImageDiffuse;
    class CImagePixelate;
    // Edges and bevels (imaging/EdgeFilters.h).
    class CImageSoftEdges;
    class CImageInnerBevelFrame;

    // Largest picture any operation builds (sides and pixel count), so that
    // sizes read from a project cannot ask for gigabytes.
    static constexpr int kMaxSide = 32768;
    static constexpr long long kMaxPixels = 100LL * 1000 * 1000;
    static bool IsAcceptableSize(long long width, long long height);

    CImageEx() = default;
    virtual ~CImageEx();
    CImageEx(const CImageEx&) = default;
    CImageEx& operator=(const CImageEx&) = default;

    // ---- buffer -------------------------------------------------------
    bool Create(int width, int height);
    bool Destroy();
    void Copy(const CImageEx& other);
    bool Load(const wxString& path, wxBitmapType type = wxBITMAP_TYPE_ANY);
    bool LoadFromResource(const void* data, size_t size, wxBitmapType type = wxBITMAP_TYPE_ANY);
    bool Save(const wxString& path, wxBitmapType type);
    int GetWidth() const;
    int GetHeight() const;
    bool IsValid() const { return m_Image.IsOk(); }

    // ---- geometry ------------------------------------------------------
    bool Resample(int width, int height);
    bool Rotate(float degrees);
    bool Expand(int left, int top, int right, int bottom, const wxColour& colour);
    bool Crop(int left, int top, int right, int bottom);
    bool Split(int columns, int rows, int gap);
    bool Flip();
    bool FlipHorizontal();
    void Mix(const CImageEx& other, ImageOpType op, int x, int y, bool mergeAlpha);

    // ---- alpha ---------------------------------------------------------
    bool AlphaInit();
    bool AlphaIsValid() const;
    bool AlphaCopy(const CImageEx& other);
    void AlphaSet(int x, int y, unsigned char alpha);
    unsigned char AlphaGet(int x, int y) const;
    // Alpha plane to fixed point (alpha x 256 x factor) and back; the image
    // object blurs a shadow in fixed point between the two calls.
    void AlphaShr16Intensity(std::vector<unsigned int>& buffer, double factor);
    void AlphaShl16Color(const std::vector<unsigned int>& buffer, const wxColour& colour);
    bool Clear(const wxColour& colour);

    // ---- colour spaces (H, S, L carried in red, green, blue, 0...255) ----
    static wxColour RGBtoHSL(const wxColour& rgb);
    static wxColour HSLtoRGB(const wxColour& hsl);
    static double HueToRGB(double m1, double m2, double hue);

    // ---- colour and tone ---------------------------------------------------
    bool Light(int brightness, int contrast);
    bool HueSaturation(int hue, int saturation);
    bool GrayScale();
    bool Negative();
    bool InvertLuminance();
    bool Solarize(int threshold);
    bool RotateChannels(int mode);
    bool Threshold(bool posterize, int low, int high, int channel, const wxColour& outside,
                   const wxColour& inside);
    bool ReplaceColor(const wxColour& searched, const wxColour& replacement, int tolerance);
    bool Sepia();
    bool OldPhoto(int amount);
    bool Colorize(unsigned char hue, unsigned char saturation, float factor);
    bool Psychedelic(int amount, int frequency);
    bool Thermique();
    bool Black();
    bool Aquarelle(int amount);
    bool Comic(int level, int repeats);
    bool Flame();
    bool Noise(int amount);
    bool Metallic(int colouring, int bands, int shift);

    // ---- neighbourhood -------------------------------------------------
    // kernel holds size x size weights, row-major (row = vertical offset).
    bool Filter(const std::vector<int>& kernel, int size, int divisor, int bias);
    bool Edge(int size);
    bool Erode(int size);
    bool Sobel(bool invert);
    bool Median(int size);
    bool MotionBlur(int angle, int length);
    bool GaussianBlur(int radius);
    bool Laplace();
    bool OilPainting(int radius, int levels);
    bool Glow(int radius, int strength);
    bool NeonGlow(const wxColour& colour, int radius, int strength);
    bool Emboss(const wxColour& colour, bool engrave);
    bool EmbossMore(const wxColour& colour, bool engrave);
    // The median's sort key difference: key = (306 R + 601 G + 117 B) >> 10.
    static int CompareColors(const wxColour& a, const wxColour& b);

    // ---- distortion and scatter ------------------------------------------
    bool Ripple(int wave);
    bool CircleTransform(int mode, int radius, float amount);
    bool FishEye(double strength);
    bool Splash(int size);
    bool Jitter(int distance);
    bool Diffuse(int amount);
    bool Pixelate(int size);

    // ---- edges and bevels ------------------------------------------------
    bool SoftEdges(int width);
    bool InnerBevelFrame(int width, int smoothing);
    bool Buttonize(int height, int elevation, int angle);

    // ---- composite effects -----------------------------------------------
    bool Reflection(int strength);
    bool WaterReflection(int distance, int distortion, int fade, int frequency);
    bool Sketch(int strength);
    bool BlackPencil();
    bool Impressionism(int hue);
    bool WaterMark(const wxString& text, int mode, int horizontalAlign, int horizontalMargin,
                   int verticalAlign, int verticalMargin, const wxString& faceName, bool bold,
                   bool italic, bool underline, bool tile, int size, int opacity,
                   const wxColour& colour);
    bool MosaicTiles(int tileSize, int jitter, int jointWidth, const wxColour& jointColour);

    // The held picture; other code reads and draws it directly.
    wxImage m_Image;

private:
    // Valid and at least one pixel: effects have something to work on.
    bool HasPixels() const;
    // Runs a filter over the held image and takes its result.
    bool RunFilter(CImageFilter& filter, bool copySource);
};

// ---- free helpers of the image code -------------------------------------

// Cubic B-spline weight (even, zero outside (-2, 2)).
float BiCubicKernel(float x);
// Writes the B-spline sample of an RGB buffer at (x, y) into out (3 bytes);
// writes nothing when the position lies outside the image.
void ClampBicubic(int width, int height, double x, double y, unsigned char* out,
                  const unsigned char* data, int stride);
// ClampBicubic at (xs[i], ys[i]) into out + 3 * i, for i below count; the
// same bytes, several samples at a time where the processor allows.
void ClampBicubicRow(int width, int height, const double* xs, const double* ys, int count, unsigned char* out,
                     const unsigned char* data, int stride);
// out = a intersected with b; false when they do not meet.
bool ClipArea(const wxRect& a, const wxRect& b, wxRect& out);
// Plain (unblended) drawing of red, green and blue into a toolkit image.
void DrawLine(wxImage& image, const wxPoint& start, const wxPoint& end, const wxColour& colour);
void DrawLine(wxImage& image, int x1, int y1, int x2, int y2, const wxColour& colour);
void DrawRect(wxImage& image, const wxRect& rect, bool filled, const wxColour& colour);
// Linear ramp from colour 1 at index first to colour 2 at index last in three tables of 256.
void MakeGradient(int first, int last, int r1, int g1, int b1, int r2, int g2, int b2,
                  unsigned char* reds, unsigned char* greens, unsigned char* blues);
// The soft-edges mask: a white rectangle of the image's size whose border ramps from black.
void CreateMask(const wxImage& image, wxImage& mask, int width, bool flag);
// In-place 3x3 blur of a column-major byte map (map[x][y]).
void BlurArray(std::vector<std::vector<unsigned char>>& map, int width, int height);
