// CZizUvudizaLogin: the membership login form: a title band, the user-name
// and password boxes with their labels, an optional "remember me" check box
// and a button (a submit button, a picture button or a text link). Its
// start-of-page PHP is the membership login processing; its form posts to
// its own page. Registered under its class name, which the project file
// stores.
#pragma once

#include "objects/membership/MembershipForm.h"
#include "objects/membership/MembershipSettings.h"

class CZizUvudizaLogin : public CMembershipForm
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaLogin);

public:
    CZizUvudizaLogin();
    explicit CZizUvudizaLogin(const wxRect& rect);

    enum ButtonType
    {
        ButtonSubmit = 0,
        ButtonImage = 1,
        ButtonLink = 2 // and every other value
    };

    // The places of the form's pieces inside the object.
    struct SLayout
    {
        wxRect title, userLabel, userBox, passwordLabel, passwordBox, rememberText, checkBox, button;
        int columnOffset = 0; // the input column's offset from the inner left edge
    };

    BRISEL_MEMBERSHIP_FORM_FUNCTIONS
    bool FinishInsertion(CKindInsertion& insertion) override;

    SLayout CalculateObjectSizes();
    wxSize MinimumSize() override;
    // The size of the form's table as the browser lays it out at its
    // narrowest, every label on one line: the cells' and the fields' own
    // padding and borders counted, which the minimum size leaves out. A
    // new object is made at least this large (FinishInsertion).
    wxSize PublishedSize();
    // The settings the login processing runs with (links resolved).
    SMembershipSettings Settings();

    // ---- Fields, in record order (with the base's text, fill and border
    // colours, font face and size) ------------------------------------------------
    int m_nStyleBorderWidth = 1;
    wxString m_strButton = wxS("Log In");
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strRememberMe = wxS("Remember me");
    wxString m_strUsernameLabel = wxS("User Name:");
    wxString m_strDestinationPage;
    wxString m_strErrorPage;
    bool m_bDisplayRememberMe = true;
    wxString m_strTitle = wxS("Log In");
    int m_nSessionTimeout = 600;


private:
    void CommonConstruct();
    // Brings numbers a damaged record may hold into their ranges.
    void ClampFields();
};
