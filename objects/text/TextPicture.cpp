/*
 * Keeps a flat list of a text buffer's paragraphs and runs, with box size and offset, and a
 * transparent bitmap of what they drew. Remember must come first, since Make draws only for a
 * described buffer and Matches compares against that list. Clear undoes both and returns the
 * bitmap's bytes to a total that all pictures share. A second shared state, the canvas paint flag
 * and its running number, decides whether pictures may be used and whether one was shown in the
 * current paint.
 */
#include "objects/text/TextPicture.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
// The memory all kept pictures may take together: the texts of a page of
// 10,000 objects take about a fifth of it at their usual sizes.
constexpr size_t PictureBudget = size_t(256) << 20;
size_t g_pictureBytes = 0;
bool g_canvasPaints = false;
long g_canvasPaint = 0; // counts the canvas's paints
long g_picturesMade = 0;
} // namespace

CTextPicture::CCanvasPaintScope::CCanvasPaintScope() : m_bOuter(!g_canvasPaints)
{
    // Only the outermost scope starts a new paint number, so a nested scope leaves pictures
    // already noted in this paint valid for Shown.
    if (m_bOuter)
        ++g_canvasPaint;
    g_canvasPaints = true;
}

CTextPicture::CCanvasPaintScope::~CCanvasPaintScope()
{
    if (m_bOuter)
        g_canvasPaints = false;
}

CTextPicture::~CTextPicture()
{
    Clear();
}

void CTextPicture::Clear()
{
    // Must precede the zeroing of m_nBytes, or the shared total would keep counting a dropped
    // picture.
    g_pictureBytes -= m_nBytes;
    m_nBytes = 0;
    m_bitmap = wxBitmap();
    m_arrRuns.clear();
    m_bDescribed = false;
    // The first paint is numbered 1, so 0 matches no paint under way.
    m_nShownInPaint = 0;
    m_readFrom = SReadFrom();
}

void CTextPicture::NoteShown(SReadFrom readFrom)
{
    if (!g_canvasPaints || !m_bitmap.IsOk())
        return;
    m_readFrom = std::move(readFrom);
    m_nShownInPaint = g_canvasPaint;
}

const CTextPicture::SReadFrom* CTextPicture::Shown() const
{
    return g_canvasPaints && m_bitmap.IsOk() && m_nShownInPaint == g_canvasPaint ? &m_readFrom : nullptr;
}

long CTextPicture::MadeCount()
{
    return g_picturesMade;
}

bool CTextPicture::Usable(wxDC& dc)
{
    if (!g_canvasPaints || dc.GetContentScaleFactor() != 1)
        return false;
    double x = 0, y = 0;
    dc.GetUserScale(&x, &y);
    return x == 1 && y == 1;
}

bool CTextPicture::Describe(const wxRichTextBuffer& buffer, std::vector<SRun>& runs)
{
    runs.clear();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            return false;
        // A paragraph's entry precedes those of its runs; Matches walks the buffer in this same
        // order.
        runs.push_back({true, wxString(), paragraph->GetAttributes()});
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            const wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (!run)
                return false;
            runs.push_back({false, run->GetText(), run->GetAttributes()});
        }
    }
    return true;
}

bool CTextPicture::Matches(const wxRichTextBuffer& buffer, const wxSize& size, const wxPoint& offset) const
{
    if (!m_bDescribed || size != m_size || offset != m_offset || !(buffer.GetBasicStyle() == m_basicStyle))
        return false;
    size_t i = 0;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || i >= m_arrRuns.size() || !m_arrRuns[i].paragraph ||
            !(m_arrRuns[i].attributes == paragraph->GetAttributes()))
            return false;
        ++i;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            const wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            if (!run || i >= m_arrRuns.size() || m_arrRuns[i].paragraph || m_arrRuns[i].text != run->GetText() ||
                !(m_arrRuns[i].attributes == run->GetAttributes()))
                return false;
            ++i;
        }
    }
    // Catches a buffer that has become shorter: with five entries remembered and three walked, i
    // is 3 and the match fails.
    return i == m_arrRuns.size();
}

void CTextPicture::Remember(const wxRichTextBuffer& buffer, const wxSize& size, const wxPoint& offset)
{
    // Also drops the old picture, which would no longer belong to the new runs.
    Clear();
    m_bDescribed = Describe(buffer, m_arrRuns);
    if (!m_bDescribed)
        m_arrRuns.clear();
    m_basicStyle = buffer.GetBasicStyle();
    m_size = size;
    m_offset = offset;
}

bool CTextPicture::Make(const std::function<void(wxDC&)>& draw)
{
    // Four bytes a pixel: a 250 by 16 box counts 16,000. Widening before multiplying avoids int
    // overflow, and a negative side gives 0, which is refused below.
    const size_t bytes = size_t(std::max(0, m_size.x)) * size_t(std::max(0, m_size.y)) * 4;
    if (!m_bDescribed || m_bitmap.IsOk() || bytes == 0 || g_pictureBytes + bytes > PictureBudget)
        return false;
    wxBitmap bitmap;
    if (!bitmap.Create(m_size, 32))
        return false;
    bitmap.UseAlpha();
    {
        // The block ends the memory DC, which releases the bitmap before it is kept.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(0, 0, 0, wxALPHA_TRANSPARENT)));
        dc.Clear();
        draw(dc);
    }
    m_bitmap = bitmap;
    m_nBytes = bytes;
    // Counted only once the picture is kept, so a failed Create leaves the total unchanged.
    g_pictureBytes += bytes;
    ++g_picturesMade;
    return true;
}
