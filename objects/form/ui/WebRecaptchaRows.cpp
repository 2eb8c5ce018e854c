// The captcha's inspector rows.
#include "objects/form/WebRecaptcha.h"

#include "controls/LinkProperty.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// These strings are the rows' internal names: PopulatePropertyGrid creates the rows with them and
// ApplyValue compares against them, so both must use the same constants.
constexpr const char* kErrorPage = CWebRecaptcha::ErrorPageRow;
constexpr char kPrivateKey[] = "Private Key";
constexpr char kPublicKey[] = "Public Key";
constexpr char kTheme[] = "Theme";
} // namespace

void CWebRecaptcha::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    FieldRows::AddCategory(page, FieldRows::Miscellaneous);
    // The label is translated but the name is not, so ApplyValue finds the row whatever the
    // interface language.
    wxLinkProperty* link = new wxLinkProperty(wxGetTranslation(kErrorPage), kErrorPage, m_errorPage);
    link->m_pDoc = m_pDoc;
    link->m_pPageItem = m_pPageItem;
    link->m_bReduced = true;
    page->Append(link);
    page->SetPropertyHelpString(link,
                                _("Specifies the page the user will be redirect to if the user's response is invalid."));
    // The private key stays on the user's screen as dots.
    wxPGProperty* secret = FieldRows::AddText(page, kPrivateKey, m_privateKey, _("Specifies the Private reCAPTCHA key."));
    page->SetPropertyAttribute(secret, wxPG_STRING_PASSWORD, true);
    FieldRows::AddText(page, kPublicKey, m_publicKey, _("Specifies the Public reCAPTCHA key."));
    // The theme is an index into the four choices. The clamp takes a stored number outside them to
    // the nearest end, so 7 shows "clean"; m_theme itself is not changed here.
    FieldRows::AddChoice(page, kTheme, {"red", "black glass", "white", "clean"}, true,
                         std::clamp(m_theme, 0, 3), _("Specifies the theme of the reCAPTCHA image."));
}

// The base class is asked first, and a row it takes never reaches the comparisons below. The
// remaining rows are told apart by name alone.
bool CWebRecaptcha::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == kErrorPage)
        m_errorPage = FieldRows::TextValue(property);
    else if (name == kPrivateKey)
        m_privateKey = FieldRows::TextValue(property);
    else if (name == kPublicKey)
        m_publicKey = FieldRows::TextValue(property);
    else if (name == kTheme)
        m_theme = FieldRows::IntValue(property);
    return false;
}
