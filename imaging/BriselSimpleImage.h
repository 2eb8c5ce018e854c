// Paints a picture into a rectangle the way a style sheet paints a background
// image (tiled or not, placed by keywords, pixels or percentages, over a
// colour) and keeps the last painting for repaints at the same size.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>

class CBriselSimpleImage
{
public:
    CBriselSimpleImage();
    virtual ~CBriselSimpleImage();
    CBriselSimpleImage(const CBriselSimpleImage&) = delete;
    CBriselSimpleImage& operator=(const CBriselSimpleImage&) = delete;

    bool LoadImage(const wxString& path);
    bool IsLoaded() const { return m_Image.IsOk(); }
    void UnloadImage();
    // horizontal: "left", "center", "right", "N%" or pixels; vertical likewise
    // with "top" and "bottom"; repeat: "repeat-x", "repeat-y", "no-repeat",
    // "sliding-door", anything else tiles both ways.
    void Draw(wxDC* dc, const wxRect& target, const wxString& horizontal, const wxString& vertical,
              const wxString& repeat, const wxColour& background);
    void DrawInternal(wxDC* dc, const wxRect& rect, const wxString& horizontal, const wxString& vertical,
                      const wxString& repeat, const wxColour& background);

    // The painting of the rectangle (W x H) as an image, without any device
    // context; Draw shows the same pixels. Exposed for the callers that
    // compose pictures themselves and for tests.
    wxImage Paint(int width, int height, const wxString& horizontal, const wxString& vertical,
                  const wxString& repeat, const wxColour& background) const;

private:
    wxImage m_Image;
    wxRect m_CacheRect;
    std::unique_ptr<wxBitmap> m_CacheBitmap;
};
