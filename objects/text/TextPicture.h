// What a text's runs drew on the canvas, kept with what they were drawn
// from: a text drawn again unchanged (a drag passing over it, a paint after
// another object moved) is copied from its picture instead of being drawn
// run by run, each run asking for its font and measuring its words again.
// The picture is made and used only while the canvas paints at the zoom of
// 100 % (a scope below says so), never for pictures a site publishes.
#pragma once

#include "core/StoredBytes.h"

#include <wx/bitmap.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>
#include <memory>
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
    // The box and the runs' place in it remembered.
    const wxSize& GetSize() const { return m_size; }
    const wxPoint& GetOffset() const { return m_offset; }

    // What the runs drawn into the picture were read from. A copy of the
    // text read from the same bytes with the same font, sheet and page
    // holds the same runs, and laid out at the same width it would draw
    // the same picture.
    struct SReadFrom
    {
        CStoredBytes stored;
        bool pageFont = false; // read with the page font below
        int fontSize = 0;
        std::shared_ptr<const wxString> fontFace;
        const void* sheet = nullptr;
        const void* page = nullptr;
        int width = 0;        // the width the runs were laid out at
        int textHeight = -1;  // their laid-out height (-1: not measured)
    };
    // Asked for by a copy of the text (see Shown): the text that draws
    // through the picture tells it what it was read from.
    void Want() { m_bWanted = true; }
    bool IsWanted() const { return m_bWanted; }
    // Notes that the picture, checked against the runs of a text read from
    // readFrom and unchanged since, was drawn in the canvas's current paint.
    void NoteShown(SReadFrom readFrom);
    // What the text shown through the picture in the canvas's current
    // paint was read from; null when it was not shown in this paint.
    const SReadFrom* Shown() const;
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
    bool m_bWanted = false;
    SReadFrom m_readFrom;
    long m_nShownInPaint = 0; // the paint NoteShown was last told in
};
