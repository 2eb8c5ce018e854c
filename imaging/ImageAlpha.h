// A raster of 32-bit RGBA pixels with blended drawing of other RGBA images,
// rectangles, lines and anti-aliased text. Copies share one data record (the
// toolkit's reference counting), so drawing into one copy shows in all.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/object.h>

#include <cstdint>
#include <vector>

// Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31.
class wxImageAlphaData : public wxRefCounter
{
public:
    wxImageAlphaData();
    ~wxImageAlphaData() override;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint32_t> m_Data;
    wxColour m_Pen;
    wxFont m_Font;
};

class wxImageAlpha : public wxObject
{
public:
    wxImageAlpha() = default;
    wxImageAlpha(int width, int height, bool clear);
    explicit wxImageAlpha(const wxImage& image);

    bool Create(int width, int height, bool clear);
    bool IsOk() const { return GetData() != nullptr; }
    int GetWidth() const;
    int GetHeight() const;
    uint32_t* GetDataRGBA();
    const uint32_t* GetDataRGBA() const;
    void SetPen(const wxColour& colour);
    void SetFont(const wxFont& font);
    wxColour GetPen() const;
    wxFont GetFont() const;

    wxImage ConvertToImage(const wxRect& rect) const;
    wxImage ConvertToImage() const;

    static bool ClipArea(const wxRect& a, const wxRect& b, wxRect& out);
    void DrawImage(const wxImageAlpha& source, int x, int y, const wxRect& clip, bool copy);
    void DrawRect(const wxRect& rect, bool filled);
    void DrawLine(const wxPoint& start, const wxPoint& end);
    void DrawText(const wxString& text, int x, int y);
    void DrawTextBrushed(const wxString& text, int x, int y, const wxImage& brush);
    wxSize GetTextSize(const wxString& text) const;

    static uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a)
    {
        return r | (g << 8) | (b << 16) | (a << 24);
    }

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    wxImageAlphaData* GetData() const { return static_cast<wxImageAlphaData*>(m_refData); }
    // Renders text white on black and returns its coverage image, or an empty one.
    wxImage RenderCoverage(const wxString& text, wxSize& size) const;

    wxDECLARE_DYNAMIC_CLASS(wxImageAlpha);
};
