// CWebPayPal: the published form (the hidden variables of the button's kind,
// the extra variables, the image submit control) and its CSS. Every stored
// text is escaped for the attribute it lands in, so the browser posts
// exactly the stored texts.
#include "objects/paypal/WebPayPal.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "objects/form/HiddenFieldCodec.h"

#include <iterator>

namespace
{
// Turns the button's fields into the form a browser posts, and into the CSS for its image control.
// WriteHTMLCode builds the text in one string: the form tag with the address from GetActionURL,
// the variables of the button's kind, the extra variables, then the picture. Stored numbers pass
// through GetCurrency, GetPeriod or a fixed offset on the way, so the posted values differ from
// the stored ones. GetCSS addresses the same m_strID that the image control carries as its id, so
// the two must stay in step.
const wxString kEnd = wxS("\r\n");

// The project stores the index, not the code, so the order is part of the file format: add new
// currencies at the end. Index 3 gives "EUR"; 24, one past the last, gives "USD" through
// GetCurrency.
const char* const kCurrencies[] = {"USD", "CAD", "AUD", "EUR", "GBP", "JPY", "PLN", "CZK",
                                   "DKK", "HKD", "HUF", "NZD", "NOK", "SGD", "SEK", "CHF",
                                   "BRL", "ILS", "MYR", "MXN", "PHP", "TWD", "THB", "TRY"};

// The name goes out unescaped and must be a literal fit for an attribute; only the value is
// escaped. Names typed by the user are written separately in WriteHTMLCode.
void Hidden(wxString& html, const char* name, const wxString& value)
{
    html << wxS("<input type=\"hidden\" name=\"") << name << wxS("\" value=\"");
    AppendSafeAttribute(html, value);
    html << wxS("\">") << kEnd;
}

void Hidden(wxString& html, const char* name, int value)
{
    Hidden(html, name, wxString::Format(wxS("%d"), value));
}

void Flag(wxString& html, const char* name, bool value)
{
    Hidden(html, name, value ? wxS("1") : wxS("0"));
}

// A host name as the settings give it, without scheme, path or anything
// that would leave the host part of the address.
wxString HostOf(const wxString& setting, const wxString& fallback)
{
    wxString host = setting;
    // Blanks around the setting are dropped first, since a single one would fail the character
    // test below and discard the host.
    host.Trim().Trim(false);
    // An empty setting counts as not plain, so it takes the fallback too.
    bool plain = !host.empty();
    // Colon and brackets are allowed for ports and IPv6 addresses. "localhost:8080" passes, while
    // "localhost/pay" fails on the slash and the whole setting is replaced by the fallback, not
    // cut down.
    for (const wxUniChar c : host)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '-' || c == ':' || c == '[' || c == ']');
    return plain ? host : fallback;
}
} // namespace

wxString CWebPayPal::GetCurrency() const
{
    if (m_nCurrency < 0 || m_nCurrency >= static_cast<int>(std::size(kCurrencies)))
        return wxS("USD");
    return kCurrencies[m_nCurrency];
}

wxString CWebPayPal::GetPeriod(int period)
{
    static const char* const letters[] = {"D", "W", "M", "Y"};
    if (period < 0 || period >= static_cast<int>(std::size(letters)))
        return wxS("M");
    return letters[period];
}

wxString CWebPayPal::GetActionURL() const
{
    const CAppSettings& settings = GetAppSettings();
    // A newly constructed CAppSettings supplies the default host as fallback, so an unusable
    // setting still yields a complete address. The sandbox flag picks setting and fallback
    // together, so a bad sandbox host never leads to the live setting.
    const wxString host = m_bSandbox ? HostOf(settings.m_strPayPalSandboxHost, CAppSettings().m_strPayPalSandboxHost)
                                     : HostOf(settings.m_strPayPalHost, CAppSettings().m_strPayPalHost);
    return wxS("https://") + host + wxS("/cgi-bin/webscr");
}

void CWebPayPal::WriteHTMLCode(CPageBuffer& out, bool objectHtml)
{
    wxString html;
    html << wxS("<form");
    // An empty target names no window; the attribute would not be valid.
    if (!m_strTarget.empty())
    {
        html << wxS(" target=\"");
        AppendSafeAttribute(html, m_strTarget);
        html << wxS("\"");
    }
    html << wxS(" action=\"") << GetActionURL() << wxS("\" method=\"post\" style=\"margin:0;padding:0;");
    // The style attribute is still open here, so the custom style joins the margin and padding and
    // has to be escaped like any attribute text. With objectHtml set it is left out.
    if (!objectHtml)
        AppendSafeAttribute(html, m_strCustomStyle);
    html << wxS("\">") << kEnd;
    // Written before the switch because each kind needs it, view cart included.
    Hidden(html, "business", m_strAccount);

    switch (m_nButtonType)
    {
    case BuyNow:
        Hidden(html, "cmd", wxS("_xclick"));
        Hidden(html, "item_name", m_strItemName);
        Hidden(html, "item_number", m_strItemID);
        Hidden(html, "amount", m_strPrice);
        // An empty tax is left out, whereas the shipping and handling amounts below are posted
        // even when empty.
        if (!m_strTax.empty())
            Hidden(html, "tax", m_strTax);
        Hidden(html, "currency_code", GetCurrency());
        Hidden(html, "shipping", m_strShipping);
        Hidden(html, "shipping2", m_strShipping2);
        Hidden(html, "handling", m_strHandling);
        Hidden(html, "return", m_strReturnURL);
        Hidden(html, "cancel_return", m_strCancelURL);
        if (!m_strLocaleCode.empty())
            Hidden(html, "lc", m_strLocaleCode);
        Flag(html, "undefined_quantity", m_bEditQuantity);
        Hidden(html, "receiver_email", m_strAccount);
        // Posted as the stored number; records older than version 210 arrive here as 0 or 1.
        Hidden(html, "no_shipping", m_nShippingInfo);
        Flag(html, "no_note", m_bNoNote);
        break;
    case AddToCart:
        Hidden(html, "cmd", wxS("_cart"));
        Hidden(html, "add", wxS("1"));
        Hidden(html, "item_name", m_strItemName);
        Hidden(html, "item_number", m_strItemID);
        Hidden(html, "amount", m_strPrice);
        if (!m_strTax.empty())
            Hidden(html, "tax", m_strTax);
        Hidden(html, "currency_code", GetCurrency());
        Hidden(html, "return", m_strReturnURL);
        Hidden(html, "cancel_return", m_strCancelURL);
        if (!m_strLocaleCode.empty())
            Hidden(html, "lc", m_strLocaleCode);
        Hidden(html, "receiver_email", m_strAccount);
        Hidden(html, "no_shipping", m_nShippingInfo);
        Flag(html, "no_note", m_bNoNote);
        // Unlike in the buy-now form, empty shipping and handling amounts are left out for the
        // cart.
        if (!m_strShipping.empty())
            Hidden(html, "shipping", m_strShipping);
        if (!m_strShipping2.empty())
            Hidden(html, "shipping2", m_strShipping2);
        if (!m_strHandling.empty())
            Hidden(html, "handling", m_strHandling);
        break;
    case ViewCart:
        // Shares its command with AddToCart; "display" instead of "add" is what makes it show the
        // cart. No item fields are sent.
        Hidden(html, "cmd", wxS("_cart"));
        Hidden(html, "display", wxS("1"));
        break;
    case Subscription:
        Hidden(html, "cmd", wxS("_xclick-subscriptions"));
        Hidden(html, "item_name", m_strItemName);
        Hidden(html, "item_number", m_strItemID);
        // The trial's price, length and unit go together: without a trial price none of the three
        // is posted, even if a length and a unit are stored.
        if (!m_strTrialValue.empty())
        {
            Hidden(html, "a1", m_strTrialValue);
            Hidden(html, "p1", m_nTrialPeriod + 1);
            Hidden(html, "t1", GetPeriod(m_nTrialType));
        }
        Hidden(html, "a3", m_strPrice);
        // The length is stored counting from 0 and the unit as an index for GetPeriod. A stored
        // period of 2 with type 1 posts p3=3 and t3=W, three weeks.
        Hidden(html, "p3", m_nBillingPeriod + 1);
        Hidden(html, "t3", GetPeriod(m_nBillingType));
        Flag(html, "src", m_bStopRecurring);
        // The count is posted only together with src=1. It is stored with an offset of two, so a
        // stored 0 posts 2 and a stored 3 posts 5.
        if (m_bStopRecurring)
            Hidden(html, "srt", m_nRecurringTimes + 2);
        Flag(html, "sra", m_bReattempt);
        Hidden(html, "amount", m_strPrice);
        Hidden(html, "currency_code", GetCurrency());
        Hidden(html, "return", m_strReturnURL);
        Hidden(html, "cancel_return", m_strCancelURL);
        if (!m_strLocaleCode.empty())
            Hidden(html, "lc", m_strLocaleCode);
        Hidden(html, "receiver_email", m_strAccount);
        Hidden(html, "no_shipping", m_nShippingInfo);
        // Fixed to 1 for subscriptions, whatever m_bNoNote holds.
        Hidden(html, "no_note", wxS("1"));
        break;
    case Donation:
        Hidden(html, "cmd", wxS("_donations"));
        Hidden(html, "item_name", m_strItemName);
        Hidden(html, "item_number", m_strItemID);
        // No amount is posted for a donation, so a price kept from another kind has no effect
        // here.
        Hidden(html, "currency_code", GetCurrency());
        Hidden(html, "return", m_strReturnURL);
        Hidden(html, "cancel_return", m_strCancelURL);
        if (!m_strLocaleCode.empty())
            Hidden(html, "lc", m_strLocaleCode);
        Hidden(html, "receiver_email", m_strAccount);
        Hidden(html, "no_shipping", m_nShippingInfo);
        Flag(html, "no_note", m_bNoNote);
        break;
    // An unset or unknown type adds no variables; the form still gets the account, the extra
    // variables and the picture.
    default:
        break;
    }

    // Extra variables: exactly a name and a value; a variable without a
    // name would not be sent and is no valid control.
    for (const wxString& entry : m_arrExtraVariables)
    {
        wxString name;
        wxString value;
        if (!CHiddenFieldCodec::Split(entry, name, value) || name.empty())
            continue;
        // Written out here because this name is user text and needs escaping, which Hidden does
        // not give its name. An extra variable does not replace a built-in one of the same name:
        // both are posted, the built-in one first.
        html << wxS("<input type=\"hidden\" name=\"");
        AppendSafeAttribute(html, name);
        html << wxS("\" value=\"");
        AppendSafeAttribute(html, value);
        html << wxS("\">") << kEnd;
    }

    // The picture where the published site holds it.
    wxString source;
    const wxString custom = StripFileName(m_strCustomImage);
    // A custom picture on the web is linked where it is, matching CopyObjectSpecificFiles, which
    // does not copy it.
    if (!m_strCustomImage.empty() && IsURL(m_strCustomImage))
        source = EncodeURL(m_strCustomImage);
    else
    {
        // Both choices are bare names, because published files lose their original folder. A
        // custom name that is not plain gives way to the built-in picture, which is published as
        // well.
        const wxString name = !m_strCustomImage.empty() && IsPlainFileName(custom) ? custom : GetBuiltInImageName();
        // The folder depends on the chosen name, so it is asked for only after the fallback is
        // settled. With folder "images" and name "pay.gif" the source becomes "images/pay.gif"; an
        // empty folder adds no slash.
        const wxString subFolder = CBriselApp::GetPublishSubFolder(name);
        if (!subFolder.empty())
            source << subFolder << wxS("/");
        source = EncodeURLPath(source + name);
    }
    html << wxS("<input id=\"");
    AppendSafeAttribute(html, m_strID);
    html << wxS("\" type=\"image\" name=\"submit\" src=\"");
    AppendSafeAttribute(html, source);
    // The $...$ marks are written as plain text, to be replaced by the position and stacking order
    // later. The position sits on the control itself, as UseDIV returns false and no surrounding
    // DIV carries it.
    html << wxS("\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;z-index:$Z_INDEX$;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    html << wxS("\" alt=\"Make payments with PayPal, it's fast, free, and secure!\">") << kEnd;
    html << wxS("</form>");
    out += html;
}

wxString CWebPayPal::GetCSS()
{
    const wxString animation = GetAnimationCSS();
    wxString css;
    // At full opacity and without animation no rule for the id is needed, and only the transition
    // text below is returned.
    if (m_nOpacity != 100 || !animation.empty())
    {
        // The id is escaped for a selector here and for an attribute in WriteHTMLCode; each place
        // needs its own form for the rule to match the control.
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << animation << wxS("   vertical-align: top;") << kEnd << wxS("}") << kEnd;
    }
    css << GetTransitionCSS(false);
    return css;
}
