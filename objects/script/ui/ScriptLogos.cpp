// The anchor's and the timer's canvas look: their logos, the program's own
// icons, made when first drawn (and again after the page's pictures were
// let go), so that pages generated without a window make no picture.
#include "objects/script/WebBookmark.h"
#include "objects/script/WebTimer.h"

#include "controls/EmbeddedImages.h"

namespace
{
void EnsureLogo(CBriselObject& object, const char* name)
{
    if (object.m_pLogoBitmap)
        return;
    const wxBitmap logo = GetEmbeddedBitmap(wxString::FromUTF8(name));
    if (!logo.IsOk())
        return;
    object.m_pLogoBitmap = new wxBitmap(logo);
    object.m_nLogoWidth = logo.GetWidth();
    object.m_nLogoHeight = logo.GetHeight();
}
} // namespace

void CWebBookmark::Draw(wxDC* dc)
{
    EnsureLogo(*this, "toolbox_bookmark_png");
    DrawLogo(dc, false);
}

void CWebTimer::Draw(wxDC* dc)
{
    EnsureLogo(*this, "timer_png");
    DrawLogo(dc, true);
}
