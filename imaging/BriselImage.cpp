/*
 * Loads a picture from a disk path or a web address, keeps its last scaled rendering beside it and
 * paints from that rendering. A load first drops what was held; a web address then goes through
 * the fetcher and, once its copy is there, ends in LoadLocal like a disk path. Drawing rescales
 * only when the size differs from the cached one. A picture can also be dropped while its small
 * rendering stays. The bytes of such renderings are summed across objects in one atomic total, so
 * code that drops a kept rendering has to call ForgetKept.
 */
#include "imaging/BriselImage.h"

#include "core/DevicePictures.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "imaging/ImageFetcher.h"

#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/palette.h>
#include <wx/pen.h>
#include <wx/quantize.h>
#include <wx/translation.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace
{
// Goes up once per LoadLocal call, whether the load succeeds or not; the second look WhyUnreadable
// takes after a failure is not counted.
std::atomic<long> g_filesRead{0};
// Equals the sum of m_nKeptBytes over the living objects, so the two must change together.
std::atomic<long long> g_keptRenderingBytes{0};
} // namespace

CBriselImage::CBriselImage() = default;

CBriselImage::~CBriselImage()
{
    // Without this the bytes of a destroyed object would stay in the total and use up the budget
    // for good.
    ForgetKept();
}

void CBriselImage::ForgetKept()
{
    // Zeroing the object's own count afterwards makes a second call subtract nothing.
    g_keptRenderingBytes -= m_nKeptBytes;
    m_nKeptBytes = 0;
}

long long CBriselImage::KeptRenderingBytes()
{
    return g_keptRenderingBytes.load();
}

CBriselImage::SNames& CBriselImage::Names()
{
    // Made on first use, so asking for Names() is itself enough to make HoldsNothing false from
    // then on.
    if (!m_pNames)
        m_pNames = std::make_unique<SNames>();
    return *m_pNames;
}

const wxString& CBriselImage::NoName()
{
    // Static because the getters return a reference, which must outlive the call.
    static const wxString none;
    return none;
}

void CBriselImage::ResetCache()
{
    // The rendering may be one kept without its picture, so its bytes leave the total before it
    // goes.
    ForgetKept();
    m_CacheBitmap.reset();
}

void CBriselImage::UnloadKeepingRendering()
{
    // Kept already (a page left a second time without a new size drawn).
    if (!m_Image.IsValid() && m_CacheBitmap)
        return;
    // Keeping pays only where the rendering has fewer pixels: a 4000 x 3000 picture shown at 400 x
    // 300 swaps 12,000,000 pixels for 120,000. The products are taken as long long so that large
    // sides cannot overflow int.
    if (!m_Image.IsValid() || !m_CacheBitmap ||
        static_cast<long long>(m_CacheRect.width) * m_CacheRect.height >=
            static_cast<long long>(m_Image.GetWidth()) * m_Image.GetHeight())
    {
        UnloadImage();
        return;
    }
    // Reckoned at four bytes a pixel: 400 x 300 gives 480,000 bytes, so 139 such renderings fit in
    // the budget of 67,108,864.
    const long long bytes = static_cast<long long>(m_CacheRect.width) * m_CacheRect.height * 4;
    if (g_keptRenderingBytes + bytes > KeptRenderingsBudget)
    {
        UnloadImage();
        return;
    }
    // Moved out first, because UnloadImage resets m_CacheBitmap along with the picture.
    std::unique_ptr<wxBitmap> rendering = std::move(m_CacheBitmap);
    const wxRect rect = m_CacheRect;
    UnloadImage();
    m_CacheBitmap = std::move(rendering);
    m_CacheRect = rect;
    // Counted only after UnloadImage, whose ForgetKept would otherwise take the new bytes straight
    // off again.
    m_nKeptBytes = bytes;
    g_keptRenderingBytes += bytes;
}

void CBriselImage::UnloadImage()
{
    // A picture just made holds nothing: reading a project unloads thousands.
    if (HoldsNothing())
        return;
    ForgetKept();
    m_CacheBitmap.reset();
    m_Image.Destroy();
    // With the failed path cleared, LoadImage will try that path again. m_FileName stays, so
    // GetFileName still answers after unloading.
    if (m_pNames)
    {
        m_pNames->m_FailedPath.clear();
        m_pNames->m_PendingURL.clear();
        m_pNames->m_Error.clear();
    }
}

void CBriselImage::CopyLoaded(const CBriselImage& loaded)
{
    UnloadImage();
    m_Image.Copy(loaded.m_Image);
    if (loaded.m_pNames)
        Names().m_FileName = loaded.m_pNames->m_FileName;
    if (loaded.m_CacheBitmap)
    {
        // Copying a wxBitmap shares its data by reference count, so no pixels are duplicated here.
        m_CacheBitmap = std::make_unique<wxBitmap>(*loaded.m_CacheBitmap);
        m_CacheRect = loaded.m_CacheRect;
    }
}

void CBriselImage::Swap(CBriselImage& other)
{
    std::swap(m_Image, other.m_Image);
    std::swap(m_pNames, other.m_pNames);
    std::swap(m_CacheRect, other.m_CacheRect);
    std::swap(m_CacheBitmap, other.m_CacheBitmap);
    // The count travels with the bitmap it belongs to; the total over both objects is unchanged,
    // so it is not touched.
    std::swap(m_nKeptBytes, other.m_nKeptBytes);
}

long CBriselImage::FilesRead()
{
    return g_filesRead.load();
}

// Goes from the cheapest test to the dearest: name, folder, opening, length, header and, if asked,
// a full decode. The first test that fails supplies the words.
wxString CBriselImage::WhyUnreadable(const wxString& path, bool decode)
{
    if (path.empty())
        return _("no file is named");
    if (wxFileName::DirExists(path))
        return _("it is a folder, not a file");
    // The system's own words for a file that is not there or not readable.
    errno = 0;
    FILE* opened = std::fopen(path.fn_str(), "rb");
    if (!opened)
    {
        // Saved at once, since later calls may overwrite errno; zero means the system gave no
        // reason and the general words are used.
        const int code = errno;
        return code ? wxString(wxSysErrorMsgStr(code)) : wxString(_("the file cannot be opened"));
    }
    std::fclose(opened);
    // From here on the reason is returned as text, so the library's own log messages are silenced
    // until the function ends.
    wxLogNull quiet;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return _("the file cannot be opened");
    if (stream.GetLength() == 0)
        return _("the file is empty");
    wxImageHandler* found = nullptr;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        // Each handler has to see the file from its first byte, wherever the one before left the
        // stream.
        stream.SeekI(0);
        if (handler->CanRead(stream))
        {
            found = handler;
            break;
        }
    }
    if (!found)
        return _("the file is not a picture of a known type");
    // A known header is enough here, so a file cut short further on still counts as readable.
    if (!decode)
        return wxString();
    stream.SeekI(0);
    wxImage image;
    if (!image.LoadFile(stream, found->GetType()) || !image.IsOk())
        return wxString::Format(_("the %s picture in the file is damaged or cut short"), found->GetExtension().Upper());
    return wxString();
}

bool CBriselImage::LoadLocal(const wxString& path, const wxString& askedFor)
{
    ++g_filesRead;
    if (m_Image.Load(path, wxBITMAP_TYPE_ANY))
        return true;
    // Stores the name the caller used, not path: for a web picture path is the local copy, and
    // LoadImage compares the next request with the address.
    Names().m_FailedPath = askedFor;
    const wxString reason = WhyUnreadable(path);
    // The reason is empty when this second look finds nothing wrong although the load failed; the
    // message then ends without one.
    Names().m_Error = reason.empty() ? wxString::Format(_("The picture \"%s\" cannot be loaded."), askedFor)
                                     : wxString::Format(_("The picture \"%s\" cannot be loaded: %s."), askedFor, reason);
    return false;
}

bool CBriselImage::LoadImage(const wxString& path)
{
    // Returns before UnloadImage, so a repeated request for a failed path leaves its error in
    // place for GetError. An empty path leaves a loaded picture as it is.
    if (path.empty() || (m_pNames && path == m_pNames->m_FailedPath))
        return false;
    // Clears the old failure, pending address and error, so after a successful load GetError is
    // empty.
    UnloadImage();
    SNames& names = Names();
    names.m_FileName = StripFileName(path);
    if (CImageFetcher::IsWebAddress(path))
    {
        wxString local, error;
        switch (CImageFetcher::Get().Request(path, &local, &error))
        {
        case CImageFetcher::STATE_READY:
            return LoadLocal(local, path);
        case CImageFetcher::STATE_PENDING:
            // Asked again at the next repaint; the fetcher's handler triggers one.
            names.m_PendingURL = path;
            return false;
        case CImageFetcher::STATE_FAILED:
            // Remembering the address stops further requests for it at the top of this method; a
            // pending one is not remembered as failed, so it reaches the fetcher again.
            names.m_FailedPath = path;
            names.m_Error = error;
            return false;
        }
        return false;
    }
    if (IsURL(path))
    {
        names.m_FailedPath = path;
        names.m_Error = wxString::Format(_("The picture \"%s\" is not at an http or https address."), path);
        return false;
    }
    return LoadLocal(path, path);
}

bool CBriselImage::SaveImage(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (extension == "jpg")
        type = wxBITMAP_TYPE_JPEG;
    else if (extension == "gif")
    {
        // The GIF writer needs a palette: reduce the picture to 256 colours first.
        if (!m_Image.IsValid())
            return false;
        wxImage reduced;
        wxPalette* palette = nullptr;
        // Quantize hands over a palette that the caller owns; SetPalette keeps its own reference,
        // so the pointer is deleted right after.
        if (!wxQuantize::Quantize(m_Image.m_Image, reduced, &palette, 256, nullptr,
                                  wxQUANTIZE_FILL_DESTINATION_IMAGE) ||
            !palette)
            return false;
        reduced.SetPalette(*palette);
        delete palette;
        if (m_Image.m_Image.HasAlpha())
            reduced.ConvertAlphaToMask();
        // Saved through a temporary, so the picture held here keeps its full colours.
        CImageEx gif;
        gif.m_Image = reduced;
        return gif.Save(path, wxBITMAP_TYPE_GIF);
    }
    return m_Image.Save(path, type);
}

void CBriselImage::DrawPlaceholder(wxDC* dc, const wxRect& target)
{
    // A grey box with a cross: the picture is missing or still on its way.
    dc->SetPen(wxPen(wxColour(160, 160, 160)));
    dc->SetBrush(wxBrush(wxColour(235, 235, 235)));
    dc->DrawRectangle(target);
    dc->DrawLine(target.GetLeft(), target.GetTop(), target.GetRight(), target.GetBottom());
    dc->DrawLine(target.GetLeft(), target.GetBottom(), target.GetRight(), target.GetTop());
}

void CBriselImage::Draw(wxDC* dc, const wxRect& target)
{
    if (!dc || target.width <= 0 || target.height <= 0)
        return;
    if (!m_Image.IsValid())
    {
        // A kept rendering is shown only at exactly its own size, as there is no picture left to
        // rescale. A picture never asked for paints nothing, not even the placeholder.
        if (ShowsUnloaded(target.GetSize()))
        {
            if (!CDevicePictures::Draw(*dc, *m_CacheBitmap, target.GetTopLeft()))
                dc->DrawBitmap(*m_CacheBitmap, target.x, target.y, false);
        }
        else if (IsPending() || HasFailed())
            DrawPlaceholder(dc, target);
        return;
    }
    // Only the size is compared: a 200 x 100 rendering made at (0, 0) serves again at (50, 80).
    // Code that changes the pixels of m_Image must therefore call ResetCache.
    if (!m_CacheBitmap || m_CacheRect.width != target.width || m_CacheRect.height != target.height)
    {
        // Dropped before the checks below, so that an early return leaves no rendering of another
        // size behind.
        m_CacheBitmap.reset();
        // Sizes beyond any screen come from damaged data; nothing is scaled for them.
        if (!CImageEx::IsAcceptableSize(target.width, target.height))
            return;
        wxImage& image = m_Image.m_Image;
        // InitAlpha turns the mask into an alpha channel and removes it. This changes the stored
        // picture itself, so it happens once and a later SaveImage sees the alpha.
        if (image.HasMask() && !image.HasAlpha())
            image.InitAlpha();
        const wxImage scaled = image.Scale(target.width, target.height, wxIMAGE_QUALITY_NORMAL);
        if (!scaled.IsOk())
            return;
        m_CacheBitmap = std::make_unique<wxBitmap>(scaled, -1, 1.0);
        m_CacheRect = target;
    }
    // Zoomed where a picture scaled straight is not the same scrolled, it
    // is drawn by whole device pixels from its whole rendering at the zoom.
    if (!CDevicePictures::Draw(*dc, *m_CacheBitmap, target.GetTopLeft()))
        dc->DrawBitmap(*m_CacheBitmap, target.x, target.y, false);
}
