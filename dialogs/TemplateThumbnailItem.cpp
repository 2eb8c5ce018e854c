/*
 * Loads a template's picture and paints it above a mirrored, fading strip. Loading takes the saved
 * picture if it can be read, otherwise renders the template through a temporary document and saves
 * the result for next time, and falls back to a white area when the template file does not exist.
 * Painting reads no files: it uses only the picture and reflection that loading left in the two
 * members.
 */
#include "dialogs/TemplateThumbnailItem.h"

#include "app/BriselApp.h"
#include "controls/ThumbnailCtrl.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/TemplateLibrary.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(wxTemplateThumbnailItem, wxThumbnailItem);

namespace
{
constexpr int kReflectionRows = 40;
}

wxBitmap wxTemplateThumbnailItem::MakeReflection(const wxImage& image, int minRows)
{
    if (!image.IsOk())
        return wxBitmap();
    if (image.GetHeight() < minRows || image.GetHeight() < kReflectionRows)
        return wxBitmap(std::max(1, image.GetWidth()), 1);
    // The strip is a copy, so the alpha changes below leave the caller's image as it was.
    wxImage band = image.GetSubImage(
        wxRect(0, image.GetHeight() - kReflectionRows, image.GetWidth(), kReflectionRows));
    if (!band.HasAlpha())
        band.InitAlpha();
    for (int row = 0; row < kReflectionRows; ++row)
    {
        // Alpha rises by 1.65 a row: row 0 gets 0, row 20 gets 33, row 39 gets 64.35, rounded to
        // 64. The vertical mirroring at the end puts row 39 on top, so the strip is strongest
        // where it touches the picture.
        const double value = row * (66.0 / 40.0) / 255.0 * 255.0;
        const unsigned char alpha = static_cast<unsigned char>(std::floor(value + 0.5));
        for (int x = 0; x < band.GetWidth(); ++x)
            band.SetAlpha(x, row, alpha);
    }
    return wxBitmap(band.Mirror(false));
}

void wxTemplateThumbnailItem::DrawPicture(wxDC& dc, const wxRect& rect, int state, const wxBitmap& picture,
                                          const wxBitmap& reflection, bool centre)
{
    if (!picture.IsOk())
        return;
    const int left = rect.x + (rect.width - picture.GetWidth()) / 2;
    // Bottom-aligned, the picture ends at the lower edge of rect and the reflection falls entirely
    // below it, so the caller has to leave room there.
    const int top = centre ? rect.y + (rect.height - picture.GetHeight()) / 2
                           : rect.y + rect.height - picture.GetHeight();
    if (state & wxTHUMBNAIL_STATE_FOCUS_ITEM)
    {
        // The transparent brush keeps both frames hollow; the black one is drawn after the picture
        // and would cover it otherwise.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(246, 215, 86), 3));
        dc.DrawRectangle(left - 3, top - 3, picture.GetWidth() + 6, picture.GetHeight() + 6);
        dc.DrawBitmap(picture, left, top, false);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(left - 1, top - 1, picture.GetWidth() + 2, picture.GetHeight() + 2);
    }
    else
        dc.DrawBitmap(picture, left, top, false);
    if (reflection.IsOk())
        dc.DrawBitmap(reflection, left, top + picture.GetHeight(), true);
}

bool wxTemplateThumbnailItem::WithDetachedTemplate(const wxString& path,
                                                   const std::function<void(CBriselDoc& doc)>& use)
{
    // The restore folder is the document's title under "templatedata": a
    // fresh one of our own, so that no other template's files are replaced.
    wxFileName parent = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    parent.AppendDir("templatedata");
    {
        wxLogNull quiet;
        if (!MakeSureDirectoryPathExists(parent.GetPath()))
            return false;
    }
    wxCharBuffer pattern = wxFileName(parent.GetPath(), "thumb-XXXXXX").GetFullPath().fn_str();
    const char* made = ::mkdtemp(pattern.data());
    if (!made)
        return false;
    const wxString folder(made, *wxConvFileName);
    bool loaded = false;
    {
        // The document's constructor reaches the main window's style
        // controls unless no window layer is installed meanwhile.
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        // The window layer goes back before the template is read, so only the construction runs
        // without it.
        CBriselUi::Install(ui);
        doc.SetTitle(StripFileName(folder) + ".brst");
        doc.SetFilename(path, false);
        loaded = doc.LoadFromTemplate(path);
        if (loaded)
            use(doc);
    }
    // The block above has ended, so the document is destroyed before its folder is emptied.
    RecursiveEmptyDirectory(folder);
    return loaded;
}

bool wxTemplateThumbnailItem::Load(wxThumbnailCtrl* ctrl, bool force)
{
    if (!force && m_picture.IsOk())
        return true;
    const wxSize size = ctrl ? ctrl->GetImageSize() : wxSize(150, 150);
    const wxString picturePath = CTemplateLibrary::GetPicturePath(GetFilePath());
    wxImage image;
    {
        wxLogNull quiet;
        if (wxFileName::FileExists(picturePath) && image.LoadFile(picturePath, wxBITMAP_TYPE_ANY) && image.IsOk())
        {
            const double sx = double(size.x) / image.GetWidth();
            const double sy = double(size.y) / image.GetHeight();
            // Pictures are only ever shrunk. For an area of 150 x 150, one of 300 x 200 gives sx
            // 0.5 and sy 0.75; the smaller factor keeps the proportions and yields 150 x 100. One
            // of 100 x 80 stays as it is.
            if (sx < 1 || sy < 1)
            {
                const double s = std::min(sx, sy);
                image.Rescale(std::max(1, int(image.GetWidth() * s)), std::max(1, int(image.GetHeight() * s)));
            }
            m_picture = wxBitmap(image);
            CreateReflection(image);
            return true;
        }
    }
    if (wxFileName::FileExists(GetFilePath()))
    {
        WithDetachedTemplate(GetFilePath(), [&](CBriselDoc& doc) {
            wxBitmap picture;
            if (!doc.GetDocumentThumbnail(picture, size.x, size.y, nullptr) || !picture.IsOk())
                return;
            m_picture = picture;
            wxImage rendered = picture.ConvertToImage();
            CreateReflection(rendered);
            // A picture that cannot be saved raises no message; the one in memory is shown all the
            // same.
            wxLogNull quiet;
            rendered.SaveFile(picturePath, wxBITMAP_TYPE_JPEG);
        });
        return true;
    }
    // The white picture counts as loaded too: a later call without force finds it and returns true
    // at once.
    m_picture = wxBitmap(size.x, size.y);
    {
        wxMemoryDC dc(m_picture);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    // A reflection from an earlier load would not belong to the white picture.
    m_reflection = wxBitmap();
    return false;
}

void wxTemplateThumbnailItem::CreateReflection(wxImage& image)
{
    // An invalid image leaves the current reflection in place.
    if (image.IsOk())
        m_reflection = MakeReflection(image, kReflectionRows);
}

bool wxTemplateThumbnailItem::Draw(wxDC& dc, wxThumbnailCtrl* /*ctrl*/, const wxRect& rect, int state)
{
    DrawPicture(dc, rect, state, m_picture, m_reflection, false);
    return true;
}
