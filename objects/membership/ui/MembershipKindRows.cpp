// The row builders the login tools share, and the rows of the guard, the
// login name and the logout.
#include "objects/membership/ui/MembershipKindRows.h"
#include "objects/ui/BoxRows.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/LinkProperty.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace LoginRowHelpers
{
wxPGProperty* AddLink(wxPropertyGridPage* page, const char* name, const wxString& value, CBriselDoc* doc,
                      CBriselPageItem* item, const wxString& help)
{
    wxLinkProperty* link = new wxLinkProperty(wxGetTranslation(name), name, value);
    link->m_pDoc = doc;
    link->m_pPageItem = item;
    link->m_bReduced = true;
    return AddRow(page, link, help);
}

wxPGProperty* AddText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help)
{
    return AddRow(page, new wxStringProperty(wxGetTranslation(name), name, value), help);
}

wxPGProperty* AddColour(wxPropertyGridPage* page, const char* name, const wxString& label, const wxColour& value,
                        const wxString& help)
{
    return AddRow(page,
                  new wxColourPropertyVrn(label.empty() ? wxGetTranslation(name) : label, name,
                                          value.IsOk() ? value : *wxBLACK),
                  help);
}

wxString TextValue(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    return value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : property->GetValueAsString(0);
}

namespace
{
// The keys the Member Store row offers, in its order, with their labels.
void MemberStoreChoices(CBriselObject& guard, const wxString& key, wxArrayString& keys, wxArrayString& labels)
{
    keys.Add(wxString());
    labels.Add(_("Every login object's store"));
    for (const MembershipKinds::SSiteStore& store : MembershipKinds::SiteStores(guard))
    {
        keys.Add(store.m_strKey);
        wxString logins;
        for (const wxString& login : store.m_arrLogins)
            logins << (logins.empty() ? wxS("") : wxS(", ")) << login;
        labels.Add(store.m_strLabel + wxS(" (") + logins + wxS(")"));
    }
    if (keys.Index(key) == wxNOT_FOUND)
    {
        keys.Add(key);
        labels.Add(wxString::Format(_("%s (used by no login object)"), key));
    }
}
} // namespace

wxPGProperty* AddMemberStore(wxPropertyGridPage* page, CBriselObject& guard, const wxString& key)
{
    wxArrayString keys, labels;
    MemberStoreChoices(guard, key, keys, labels);
    wxPGChoices choices;
    for (size_t i = 0; i < labels.size(); ++i)
        choices.Add(labels[i], static_cast<int>(i));
    return AddChoice(page, LoginRows::MemberStore, wxGetTranslation(LoginRows::MemberStore), choices, keys.Index(key),
                     _("Specifies the member store whose logged-in members the page admits and whose members its "
                       "user names are: a member of another store, even one of the same name, is refused."));
}

bool ApplyMemberStore(wxPGProperty* property, CBriselObject& guard, wxString& key)
{
    if (!property || property->GetName() != LoginRows::MemberStore)
        return false;
    wxArrayString keys, labels;
    MemberStoreChoices(guard, key, keys, labels);
    const int chosen = IntValue(property);
    if (chosen >= 0 && static_cast<size_t>(chosen) < keys.size())
        key = keys[static_cast<size_t>(chosen)];
    return true;
}
} // namespace LoginRowHelpers

// ---- The members-only guard ------------------------------------------------

void CZizUvudizaProtectedPage::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AddLink(page, LoginRows::AccessDeniedPage, m_strAccessDeniedPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to if not logged on."));
    AddText(page, LoginRows::AllowUsers, m_strAllowUsers, _("Specifies the users who can access this page."));
    AddMemberStore(page, *this, m_strMemberStore);
}

bool CZizUvudizaProtectedPage::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == LoginRows::AccessDeniedPage)
        m_strAccessDeniedPage = TextValue(property);
    else if (name == LoginRows::AllowUsers)
        m_strAllowUsers = TextValue(property);
    else
        ApplyMemberStore(property, *this, m_strMemberStore);
    return true;
}

// ---- The login name ----------------------------------------------------------

void CZizUvudizaLoginName::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, LoginRows::Style, _("Style"));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    MembershipKinds::AddFontRows(page, m_strFontFamily, m_nFontSize);
    AddBool(page, LoginRows::Italic, m_bItalic, _("Specifies whether to use Italic style."));
    AddColour(page, LoginRows::TextColor, wxString(), m_colText, _("Specifies the text color."));
    AddChoice(page, LoginRows::NameType, _("Type"), Choices({wxTRANSLATE("Display User Name"), wxTRANSLATE("Display Full Name")}),
              m_nType == 0 ? 0 : 1, _("Specifies the display type."));
    AddBool(page, LoginRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));
    AddCategory(page, LoginRows::Text, _("Text"));
    AddText(page, LoginRows::TextAfter, m_strTextAfter, _("Specifies the text to be shown after the name."));
    AddText(page, LoginRows::TextBefore, m_strTextBefore, _("Specifies the text to be shown before the name."));
    AddText(page, LoginRows::TextNotLoggedIn, m_strTextNotLoggedIn,
            _("Specifies the text to be shown if the user is not logged in."));
}

bool CZizUvudizaLoginName::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    bool refit = false;
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        refit = true;
    else if (name == LoginRows::Bold)
    {
        m_bBold = IntValue(property) != 0;
        refit = true;
    }
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::Underline)
        m_bUnderline = IntValue(property) != 0;
    else if (name == LoginRows::TextColor)
        m_colText = MembershipKinds::ColourValue(property, m_colText);
    else if (name == LoginRows::NameType)
        m_nType = IntValue(property) == 0 ? 0 : 1;
    else if (name == LoginRows::TextAfter)
    {
        m_strTextAfter = TextValue(property);
        refit = true;
    }
    else if (name == LoginRows::TextBefore)
    {
        m_strTextBefore = TextValue(property);
        refit = true;
    }
    else if (name == LoginRows::TextNotLoggedIn)
        m_strTextNotLoggedIn = TextValue(property);
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}

// ---- The logout ----------------------------------------------------------------

void CZizUvudizaLogout::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AddLink(page, LoginRows::LogoutPage, m_strLogoutPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to upon logout."));
    AddCategory(page, LoginRows::Style, _("Style"));
    AddColour(page, LoginRows::BackgroundColor, wxString(), m_colFill, _("Specifies the background color."));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    AddColour(page, LoginRows::BorderColor, wxString(), m_colBorder, _("Specifies the color of the border."));
    AddSpin(page, LoginRows::BorderWidth, _("Border Width"), m_nBorderWidth, BoxRows::BorderRange.low,
            BoxRows::BorderRange.high, _("Specifies the width of the border."));
    MembershipKinds::AddFontRows(page, m_strFontFamily, m_nFontSize);
    AddBool(page, LoginRows::Italic, m_bItalic, _("Specifies whether to use Italic style."));
    AddColour(page, LoginRows::TextColor, wxString(), m_colText, _("Specifies the text color."));
    AddBool(page, LoginRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));
    AddCategory(page, LoginRows::Text, _("Text"));
    AddText(page, LoginRows::Button, m_strButton, _("Specifies the text to be shown for the button."));
}

bool CZizUvudizaLogout::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    bool refit = false;
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        refit = true;
    else if (name == LoginRows::BorderColor)
        m_colBorder = MembershipKinds::ColourValue(property, m_colBorder);
    else if (name == LoginRows::BorderWidth)
        m_nBorderWidth = std::clamp(IntValue(property), 0, 99);
    else if (name == LoginRows::BackgroundColor)
        m_colFill = MembershipKinds::ColourValue(property, m_colFill);
    else if (name == LoginRows::Bold)
    {
        m_bBold = IntValue(property) != 0;
        refit = true;
    }
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::TextColor)
        m_colText = MembershipKinds::ColourValue(property, m_colText);
    else if (name == LoginRows::Underline)
        m_bUnderline = IntValue(property) != 0;
    else if (name == LoginRows::Button)
    {
        m_strButton = TextValue(property);
        refit = true;
    }
    else if (name == LoginRows::LogoutPage)
        m_strLogoutPage = TextValue(property);
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}
