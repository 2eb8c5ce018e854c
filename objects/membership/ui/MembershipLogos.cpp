// The page guards' canvas look: their logos, the program's own icons, made
// when first drawn, so that pages generated without a window make no
// picture.
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"

#include "controls/EmbeddedImages.h"

void MembershipKinds::EnsureLogo(CBriselObject& object, const char* name)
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

void CZizUvudizaProtectedPage::Draw(wxDC* dc)
{
    MembershipKinds::EnsureLogo(*this, "protectedpage_png");
    DrawLogo(dc, false);
}

void CZizUvudizaProtectSinglePage::Draw(wxDC* dc)
{
    MembershipKinds::EnsureLogo(*this, "password_gray_png");
    DrawLogo(dc, false);
}

void CZizUvudizaUserRedirect::Draw(wxDC* dc)
{
    MembershipKinds::EnsureLogo(*this, "userredirect_png");
    DrawLogo(dc, false);
}
