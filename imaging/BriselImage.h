// A page object's picture with its last scaled rendering, so that a repaint at
// an unchanged size costs one bitmap draw. Pictures named by web addresses are
// read from a local copy that is fetched in the background; until it arrives,
// or when a picture cannot be loaded, Draw paints a placeholder and GetError
// tells why.
#pragma once

#include "imaging/ImageEx.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class CBriselImage
{
public:
    CBriselImage();
    virtual ~CBriselImage();
    CBriselImage(const CBriselImage&) = delete;
    CBriselImage& operator=(const CBriselImage&) = delete;

    // True when this call loaded a picture. A path that failed is not tried
    // again until another path is asked for (or UnloadImage); a web address
    // whose copy is still being fetched answers false and IsPending.
    bool LoadImage(const wxString& path);
    // The extension chooses the format: png, jpg, gif (any case); PNG otherwise.
    bool SaveImage(const wxString& path);
    bool IsLoaded() const { return m_Image.IsValid(); }
    // Scaled to target; a placeholder when the picture failed or is on its way.
    void Draw(wxDC* dc, const wxRect& target);
    void ResetCache();
    void UnloadImage();
    // Unloads the picture but keeps its last scaled rendering where that
    // holds fewer pixels than the picture: Draw shows it at that size
    // without the picture (ShowsUnloaded), until the picture is loaded or
    // unloaded again. The renderings kept so take at most
    // KeptRenderingsBudget bytes together; beyond, all is unloaded.
    void UnloadKeepingRendering();
    static constexpr long long KeptRenderingsBudget = 64LL << 20;
    // The bytes of the renderings kept without their pictures.
    static long long KeptRenderingBytes();
    bool ShowsUnloaded(const wxSize& size) const
    {
        return !m_Image.IsValid() && m_CacheBitmap && m_CacheRect.GetSize() == size;
    }
    // Holds a picture of its own with the same pixels as loaded, and shares
    // its last scaled rendering (never drawn into): what loading the same
    // file would give, without reading it again.
    void CopyLoaded(const CBriselImage& loaded);
    // Takes over what other holds, which is left holding what this held.
    void Swap(CBriselImage& other);
    // How many times a picture file was read, by every object so far.
    static long FilesRead();
    // Nothing loaded, cached or remembered: UnloadImage would change nothing.
    bool HoldsNothing() const { return !m_Image.m_Image.GetRefData() && !m_CacheBitmap && !m_pNames; }

    bool IsPending() const { return m_pNames && !m_pNames->m_PendingURL.empty(); }
    bool HasFailed() const { return m_pNames && !m_pNames->m_FailedPath.empty(); }
    // Why the picture file at path cannot be used, for the user, as words
    // that end a sentence ("the file is empty"); empty when it can be read.
    // Only the header is read unless decode asks for the whole picture.
    static wxString WhyUnreadable(const wxString& path, bool decode = true);
    // Why the last load failed, for the user; empty when it did not.
    const wxString& GetError() const { return m_pNames ? m_pNames->m_Error : NoName(); }
    const wxString& GetFileName() const { return m_pNames ? m_pNames->m_FileName : NoName(); }

    CImageEx m_Image;

private:
    bool LoadLocal(const wxString& path, const wxString& askedFor);
    static void DrawPlaceholder(wxDC* dc, const wxRect& target);

    // The names of the picture asked for, made with the first request: a
    // page object holds several pictures for its renderings, and most of
    // them are never asked for a file.
    struct SNames
    {
        wxString m_FileName;
        wxString m_FailedPath;
        wxString m_PendingURL;
        wxString m_Error;
    };
    SNames& Names();
    static const wxString& NoName();
    std::unique_ptr<SNames> m_pNames;
    wxRect m_CacheRect;
    std::unique_ptr<wxBitmap> m_CacheBitmap;
    // The bytes of m_CacheBitmap counted as kept without the picture.
    long long m_nKeptBytes = 0;
    void ForgetKept();
};
