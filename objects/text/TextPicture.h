// What a text's runs drew on the canvas, kept with what they were drawn
// from: a text drawn again unchanged (a drag passing over it, a paint after
// another object moved) is copied from its picture instead of being drawn
// run by run, each run asking for its font and measuring its words again.
// The picture is made and used only while the canvas paints at the zoom of
// 100 % (a scope below says so), never for pictures a site publishes.
#pragma once

#include <wx/bitmap.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>
#include <vector>

class wxDC;

class CTextPicture
{
public:
    CTextPicture() = default;
    CTextPicture(const CTextPicture&) = delete;
    CTextPicture& operator=(const CTextPicture&) = delete;
    ~CTextPicture();

    // While one lives, the canvas paints its window: texts may draw through
    // their pictures.
    class CCanvasPaintScope
    {
    public:
        CCanvasPaintScope();
        ~CCanvasPaintScope();
        CCanvasPaintScope(const CCanvasPaintScope&) = delete;
        CCanvasPaintScope& operator=(const CCanvasPaintScope&) = delete;

    private:
        bool m_bOuter;
    };

    // Whether a text may draw on dc through a picture: the canvas paints,
    // and dc neither scales nor has more pixels than coordinates.
    static bool Usable(wxDC& dc);

    // Whether buffer's runs, drawn at offset in a box of size, are those
    // last remembered.
    bool Matches(const wxRichTextBuffer& buffer, const wxSize& size, const wxPoint& offset) const;
    // Remembers buffer's runs, the box's size and the offset, without a
    // picture: a text is drawn into a picture only when it is drawn again
    // unchanged, so that the first paint of a page (an open, an undo, which
    // make every text anew) costs no more than drawing each text.
    void Remember(const wxRichTextBuffer& buffer, const wxSize& size, const wxPoint& offset);
    bool HasPicture() const { return m_bitmap.IsOk(); }
    // Draws the remembered runs with draw on a clear picture of their box
    // (draw places them at their offset in it) and keeps what it drew.
    // False, without a picture, when the buffer held more than text runs
    // or all pictures together would take more memory than they may.
    bool Make(const std::function<void(wxDC&)>& draw);

    const wxBitmap& GetBitmap() const { return m_bitmap; }
    // How many pictures were made since the program started.
    static long MadeCount();

    // Drops what is kept.
    void Clear();

private:
    struct SRun
    {
        bool paragraph; // the attributes of a paragraph, not of a run
        wxString text;
        wxRichTextAttr attributes;
    };
    // The runs of buffer, or false when it holds more than paragraphs of text.
    static bool Describe(const wxRichTextBuffer& buffer, std::vector<SRun>& runs);

    bool m_bDescribed = false; // m_arrRuns holds the runs remembered
    std::vector<SRun> m_arrRuns;
    wxRichTextAttr m_basicStyle;
    wxSize m_size;
    wxPoint m_offset;
    wxBitmap m_bitmap;
    size_t m_nBytes = 0;
};
