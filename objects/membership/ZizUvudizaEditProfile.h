// CZizUvudizaEditProfile: the form in which a signed-in member edits his
// own record: the sign-up form with its edit mode set, its own defaults and
// its own script (the member's values loaded into the form, a checked post
// stored, the session's names updated). Registered under its class name,
// with the sign-up's record.
#pragma once

#include "objects/membership/ZizUvudizaSignup.h"

class CZizUvudizaEditProfile : public CZizUvudizaSignup
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaEditProfile);

public:
    CZizUvudizaEditProfile();
    explicit CZizUvudizaEditProfile(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    wxString GetStartofPageHTML() override;
    // The edit-profile script.
    wxString EditProfileCode();

private:
    void CommonConstruct();
};
