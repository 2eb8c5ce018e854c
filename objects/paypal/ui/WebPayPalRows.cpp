// CWebPayPal: the property inspector. All categories are built for every
// kind and then shown for the button's kind only; the kinds' categories
// repeat some rows under their own labels ("Price" and "Bill Value" edit
// one amount), so a kind switch carries the values over. Every row has an
// internal name of its own (the repeated labels "Currency", "Shipping Info"
// and "Allow Customer Note" included); rows of one field show one value.
#include "objects/paypal/WebPayPal.h"

#include "controls/FilePropertyEx.h"
#include "controls/HiddenFieldsProperty.h"
#include "objects/paypal/ui/PayPalImageProperty.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>
#include <iterator>

namespace
{
// The row's type selects the branch in PopulatePropertyGrid, ShownValue and ApplyValue. Text,
// Flag, Choice and Spin reach their field through the member pointer in the row; the last four
// types name their fields directly in those switches. A new type therefore needs a branch in each
// place that should handle it.
enum class ERow
{
    Category,
    Text,
    Flag,
    Choice,
    Spin,
    ButtonType,
    CustomImage,
    Image,
    ExtraVariables
};

// Keys for ListOf, which turns them into label tables. Kinds is used directly for the button type
// and stands in no table row.
enum EList
{
    NoList,
    Kinds,
    Currencies,
    Prompts,
    Periods
};

// One line of the inspector. Text rows set the text pointer, Flag rows flag, and Choice and Spin
// rows number; the other pointers are null and must not be followed, so check the type first. As
// these are pointers to members and not addresses, one shared table serves all CWebPayPal objects.
struct SRow
{
    ERow type;
    // FindRow and the grid's lookups go by this name, so two rows that share a label still lead to
    // their own entries.
    const char* name;  // internal, never translated, unique
    const char* label; // shown, translated
    const char* help;
    wxString CWebPayPal::*text;
    bool CWebPayPal::*flag;
    int CWebPayPal::*number;
    EList list;
    int offset;  // a number row shows the stored number plus this
    bool invert; // a flag row shows the opposite of the stored flag
};

using P = CWebPayPal;

// wxTRANSLATE only marks a string for extraction and leaves it in the source language. The lookup
// happens in PopulatePropertyGrid through wxGetTranslation, so the table does not depend on the
// language in use when it is built.
constexpr const char* kCurrencyHelp =
    wxTRANSLATE("The currency of the payment. Defines the currency in which the monetary variables (amount, "
                "shipping, shipping2, handling, tax) are denoted.");
constexpr const char* kShippingInfoHelp = wxTRANSLATE("Specifies whether to prompt the customer for a shipping address.");
constexpr const char* kNoteHelp =
    wxTRANSLATE("Specifies whether to prompt the customer to include a note with the payment.");

// The name doubles as the label, and KindShows compares it to decide visibility. Renaming a
// category here without changing KindShows would make it visible for all kinds.
SRow Category(const char* name)
{
    return {ERow::Category, name, name, nullptr, nullptr, nullptr, nullptr, NoList, 0, false};
}
SRow Text(const char* name, const char* label, wxString P::*field, const char* help)
{
    return {ERow::Text, name, label, help, field, nullptr, nullptr, NoList, 0, false};
}
// With invert set, the row asks the opposite of what the field stores: "Allow Customer Note" is
// ticked when m_bNoNote is false.
SRow Flag(const char* name, const char* label, bool P::*field, const char* help, bool invert = false)
{
    return {ERow::Flag, name, label, help, nullptr, field, nullptr, NoList, 0, invert};
}
SRow Choice(const char* name, const char* label, int P::*field, EList list, const char* help)
{
    return {ERow::Choice, name, label, help, nullptr, nullptr, field, list, 0, false};
}
// The stored number counts from 0 while the row counts from offset: with offset 1 a stored 0 is
// shown as 1, with offset 2 as 2.
SRow Spin(const char* name, const char* label, int P::*field, int offset, const char* help)
{
    return {ERow::Spin, name, label, help, nullptr, nullptr, field, NoList, offset, false};
}
// These rows have no member pointer, so code that walks the table has to treat them by type.
SRow Special(ERow type, const char* name, const char* help)
{
    return {type, name, name, help, nullptr, nullptr, nullptr, NoList, 0, false};
}

// The table is built on the first call and lives until the program ends. Its rows never move,
// which lets FindRow return a pointer into it and lets ApplyValue tell rows apart by address.
const std::vector<SRow>& Rows()
{
    // Order matters: the rows are appended in this order, and each one lands in the category last
    // appended before it. Several rows may point at the same field, as "Item ID", "Reference Item
    // Number" and "Donation ID" do with m_strItemID; ApplyValue keeps them equal.
    static const std::vector<SRow> rows = {
        Category(wxTRANSLATE("Miscellaneous")),
        Special(ERow::ButtonType, wxTRANSLATE("Button Type"), wxTRANSLATE("Specifies the PayPal button type.")),
        Special(ERow::CustomImage, wxTRANSLATE("Custom Image"), wxTRANSLATE("Specifies a custom image used for the button.")),
        Special(ERow::Image, wxTRANSLATE("Image"), wxTRANSLATE("Specifies the image used for the  button.")),
        Text("PayPal Account", wxTRANSLATE("PayPal Account"), &P::m_strAccount,
             wxTRANSLATE("Specifies the email address for the PayPal account.")),
        Flag("Sandbox Enabled", wxTRANSLATE("Sandbox Enabled"), &P::m_bSandbox,
             wxTRANSLATE("Specifies whether to enable PayPal's sandbox.")),
        Text("Target", wxTRANSLATE("Target"), &P::m_strTarget,
             wxTRANSLATE("Specifies the browser window where PayPal's website will be opened.")),

        Category(wxTRANSLATE("Details")),
        Flag("Allow Edit Quantity", wxTRANSLATE("Allow Edit Quantity"), &P::m_bEditQuantity,
             wxTRANSLATE("When this option is enabled it allows the buyer to specify the quantity.")),
        Choice("Currency", wxTRANSLATE("Currency"), &P::m_nCurrency, Currencies, kCurrencyHelp),
        Text("Item ID", wxTRANSLATE("Item ID"), &P::m_strItemID,
             wxTRANSLATE("Pass-through variable for you to track purchases passed back to you at payment completion. "
                         "This field is optional. If omitted no variable is passed back to you.")),
        Text("Item Name", wxTRANSLATE("Item Name"), &P::m_strItemName,
             wxTRANSLATE("Description of item. This field is optional. If omitted customers can enter an item name "
                         "at time of purchase.")),
        Text("Price", wxTRANSLATE("Price"), &P::m_strPrice,
             wxTRANSLATE("The price or amount of the purchase, not including shipping, handling, or tax. If omitted "
                         "customers can enter an amount at time of purchase. The buyer's browser sends it in clear: "
                         "check the amount you receive before you deliver.")),
        Text("Tax", wxTRANSLATE("Tax"), &P::m_strTax,
             wxTRANSLATE("Transaction-based tax override variable. Set this to a flat tax amount to apply to the "
                         "transaction regardless of the buyer's location. This value overrides any tax settings set "
                         "in your Profile.")),

        Category(wxTRANSLATE("Shipping")),
        Flag("Allow Customer Note", wxTRANSLATE("Allow Customer Note"), &P::m_bNoNote, kNoteHelp, true),
        Text("Base Shipping", wxTRANSLATE("Base Shipping"), &P::m_strShipping,
             wxTRANSLATE("The cost of shipping this item if you have enabled item-specific shipping costs. This field "
                         "is optional.")),
        Text("Extra Shipping", wxTRANSLATE("Extra Shipping"), &P::m_strShipping2,
             wxTRANSLATE("The cost of shipping each additional item. This field is optional.")),
        Text("Handling Costs", wxTRANSLATE("Handling Costs"), &P::m_strHandling,
             wxTRANSLATE("Handling charges. This is not quantity-specific. The same handling cost is charged "
                         "regardless of the number of items purchased. This field is optional.")),
        Choice("Shipping Info", wxTRANSLATE("Shipping Info"), &P::m_nShippingInfo, Prompts, kShippingInfoHelp),

        Category(wxTRANSLATE("Payment Pages")),
        Text("Successful Payment URL", wxTRANSLATE("Successful Payment URL"), &P::m_strReturnURL,
             wxTRANSLATE("The URL to which the customer's browser is returned after completing the payment; for "
                         "example, a URL on your site that displays a \"Thank you for your payment\" page. If omitted "
                         "the customer is taken to the PayPal website.")),
        Text("Cancel URL", wxTRANSLATE("Cancel URL"), &P::m_strCancelURL,
             wxTRANSLATE("A URL to which the customer's browser is returned if payment is cancelled; for example, a "
                         "URL on your website that displays a \"Payment Canceled\" page. If omitted the Browser is "
                         "directed to the PayPal website.")),

        Category(wxTRANSLATE("Subscription")),
        Spin("Billing Period", wxTRANSLATE("Billing Period"), &P::m_nBillingPeriod, 1,
             wxTRANSLATE("Specifies the regular billing cycle.")),
        Choice("Billing Type", wxTRANSLATE("Billing Type"), &P::m_nBillingType, Periods,
               wxTRANSLATE("Specifies the regular billing cycle.")),
        Text("Bill Value", wxTRANSLATE("Bill Value"), &P::m_strPrice, wxTRANSLATE("Enter your regular subscription rate.")),
        Choice("Subscription Currency", wxTRANSLATE("Currency"), &P::m_nCurrency, Currencies, kCurrencyHelp),
        Flag("Reattempt Failed Payments", wxTRANSLATE("Reattempt Failed Payments"), &P::m_bReattempt,
             wxTRANSLATE("Enable this option if you would like PayPal to automatically reattempt failed payments.")),
        Text("Reference Item Number", wxTRANSLATE("Reference Item Number"), &P::m_strItemID,
             wxTRANSLATE("If you have an ID or tracking number for your item, enter it in the Reference Item Number "
                         "field. This field will not be displayed to your customers at the time of payment, but they "
                         "will see it in their transaction details on the PayPal website.")),
        Choice("Subscription Shipping Info", wxTRANSLATE("Shipping Info"), &P::m_nShippingInfo, Prompts,
               kShippingInfoHelp),
        Flag("Stop Recurring Payments", wxTRANSLATE("Stop Recurring Payments"), &P::m_bStopRecurring,
             wxTRANSLATE("Enable this option if you would like to end your customers subscriptions after a certain "
                         "number of payments at your regular rates.")),
        Spin("Stop Recurring After", wxTRANSLATE("Stop Recurring After"), &P::m_nRecurringTimes, 2,
             wxTRANSLATE("Specifies the maximum number of recurring payments.")),
        Text("Subscription Name", wxTRANSLATE("Subscription Name"), &P::m_strItemName,
             wxTRANSLATE("Enter the name of the subscription you wish to sell in the Subscription name field. If you "
                         "do not enter anything in this field, your customers can complete it.")),
        Spin("Trial Period", wxTRANSLATE("Trial Period"), &P::m_nTrialPeriod, 1,
             wxTRANSLATE("Specifies the trail period.")),
        Choice("Trial Type", wxTRANSLATE("Trial Type"), &P::m_nTrialType, Periods,
               wxTRANSLATE("Trial periods can be entered as a number of days, weeks, months, or years.")),
        Text("Trial Value", wxTRANSLATE("Trial Value"), &P::m_strTrialValue,
             wxTRANSLATE("You may enter a trial period and rates for your subscription. To create a free trial "
                         "period, enter an amount of 0.")),

        Category(wxTRANSLATE("Donation")),
        Flag("Donation Customer Note", wxTRANSLATE("Allow Customer Note"), &P::m_bNoNote, kNoteHelp, true),
        Choice("Donation Currency", wxTRANSLATE("Currency"), &P::m_nCurrency, Currencies, kCurrencyHelp),
        Text("Donation ID", wxTRANSLATE("Donation ID"), &P::m_strItemID,
             wxTRANSLATE("If you have an ID or tracking number for your item, enter it in the Donation ID/number "
                         "field. This field will not be displayed to your customers at the time of the donation, but "
                         "they will see it in their transaction details on the PayPal website.")),
        Text("Donation Name", wxTRANSLATE("Donation Name"), &P::m_strItemName,
             wxTRANSLATE("Enter a description for the donation. If you do not enter anything in this field, your "
                         "customers can complete it.")),
        Choice("Donation Shipping Info", wxTRANSLATE("Shipping Info"), &P::m_nShippingInfo, Prompts,
               kShippingInfoHelp),

        Category(wxTRANSLATE("Extra")),
        Special(ERow::ExtraVariables, wxTRANSLATE("Extra Variables"), wxTRANSLATE("Add or edit extra PayPal variables.")),
    };
    return rows;
}

// The entries of the choice lists, untranslated: the rows offer them and a
// button read from a project keeps each choice's number within them, both
// from this one table. Reading counts the entries; it builds no list.
const char* const kButtonKindLabels[] = {wxTRANSLATE("Buy Now"), wxTRANSLATE("Add to Cart"), wxTRANSLATE("View Cart"),
                              wxTRANSLATE("Subscription"), wxTRANSLATE("Donation")};
// m_nCurrency is a position in this table, counted from 0, so 3 is shown as Euros. Inserting or
// moving an entry makes numbers already stored show another currency; a new one belongs at the
// end.
const char* const kCurrencyLabels[] = {
    wxTRANSLATE("US Dollars"),        wxTRANSLATE("Canadian Dollars"),   wxTRANSLATE("Australian Dollars"),
    wxTRANSLATE("Euros"),             wxTRANSLATE("British Pounds"),     wxTRANSLATE("Japanese Yen"),
    wxTRANSLATE("Polish Zlotych"),    wxTRANSLATE("Czech Koruna"),       wxTRANSLATE("Danish Kroner"),
    wxTRANSLATE("Hong Kong Dollars"), wxTRANSLATE("Hungarian Forint"),   wxTRANSLATE("New Zealand Dollars"),
    wxTRANSLATE("Norwegian Kroner"),  wxTRANSLATE("Singapore Dollars"),  wxTRANSLATE("Swedish Kronor"),
    wxTRANSLATE("Swiss Francs"),      wxTRANSLATE("Brazilian Real"),     wxTRANSLATE("Israeli New Sheqel"),
    wxTRANSLATE("Malaysian Ringgit"), wxTRANSLATE("Mexican Peso"),       wxTRANSLATE("Philippine Peso"),
    wxTRANSLATE("Taiwan New Dollar"), wxTRANSLATE("Thai Baht"),          wxTRANSLATE("Turkish Lira")};
// The first entry is also what an out-of-range m_nShippingInfo falls back to, through ShownChoice.
const char* const kPromptLabels[] = {wxTRANSLATE("Prompt for an address, but do not require one"),
                                wxTRANSLATE("Do not prompt for an address"),
                                wxTRANSLATE("Prompt for an address, and require one")};
// Billing Type and Trial Type both store a position in this table, so a change of order affects
// both fields.
const char* const kPeriodLabels[] = {wxTRANSLATE("Day(s)"), wxTRANSLATE("Week(s)"), wxTRANSLATE("Month(s)"),
                                wxTRANSLATE("Year(s)")};

// A view of one of the static tables above: it owns nothing, and count is the first position that
// is no longer valid.
struct SList
{
    const char* const* labels;
    int count;
};

// The counts come from the arrays themselves, so a new label widens the accepted range without
// another edit. NoList gives a count of 0, for which ChoicesOf returns no choices and ShownChoice
// returns 0.
constexpr SList ListOf(EList list)
{
    switch (list)
    {
    case Kinds:
        return {kButtonKindLabels, static_cast<int>(std::size(kButtonKindLabels))};
    case Currencies:
        return {kCurrencyLabels, static_cast<int>(std::size(kCurrencyLabels))};
    case Prompts:
        return {kPromptLabels, static_cast<int>(std::size(kPromptLabels))};
    case Periods:
        return {kPeriodLabels, static_cast<int>(std::size(kPeriodLabels))};
    case NoList:
        break;
    }
    return {nullptr, 0};
}

// No explicit values are passed to Add, so the grid numbers the entries from 0. The value of an
// enum row is then the position in the label table, which is the number the fields store.
wxPGChoices ChoicesOf(EList list)
{
    const SList entries = ListOf(list);
    wxPGChoices choices;
    for (int i = 0; i < entries.count; ++i)
        choices.Add(wxGetTranslation(entries.labels[i]));
    return choices;
}

// The spin rows take 1 to 99; "Stop Recurring After" counts from 2, as the
// form sends it.
int SpinMin(const SRow& row)
{
    // Since the shown value is the stored one plus the offset, a least shown value equal to the
    // offset means that the stored number never needs to go below 0.
    return row.offset;
}
// This limit is for the shown value. The largest stored number is 98 for a row with offset 1 and
// 97 for one with offset 2.
constexpr int kSpinMax = 99;

// An invalid number becomes the first entry, not the nearest one: with 24 currencies, both -1 and
// 24 give 0. It is applied when showing, when storing an edit and when clamping stored numbers, so
// the three agree.
int ShownChoice(int value, EList list)
{
    return value >= 0 && value < ListOf(list).count ? value : 0;
}

// Reads a property as a number whatever its variant holds: enum and spin rows carry a long, flag
// rows a bool. Another type, or the null value of an unspecified property, counts as 0, which
// means unticked or first entry.
int IntOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    // On platforms where long is wider than int, a plain cast could turn a huge entry into an
    // unrelated number; clamping first keeps it at the nearest end.
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// Five categories belong to kinds; which kinds show each.
bool KindShows(const char* category, int kind)
{
    // The copy into a wxString makes the comparisons below compare text; == on two const char
    // pointers would compare addresses.
    const wxString name = category;
    if (name == "Donation")
        return kind == CWebPayPal::Donation;
    if (name == "Subscription")
        return kind == CWebPayPal::Subscription;
    if (name == "Details" || name == "Shipping")
        return kind == CWebPayPal::BuyNow || kind == CWebPayPal::AddToCart;
    // The range test hides these rows for a number that is none of the five button kinds, where
    // the test against ViewCart alone would show them.
    if (name == "Payment Pages")
        return kind >= 0 && kind <= 4 && kind != CWebPayPal::ViewCart;
    // Categories without a rule, here "Miscellaneous" and "Extra", stay visible for all kinds. The
    // row that changes the kind is in the first of them, so it can be reached whatever the kind
    // is.
    return true;
}

// The value a row shows for the object's fields.
wxVariant ShownValue(CWebPayPal& object, const SRow& row)
{
    switch (row.type)
    {
    case ERow::Text:
        return wxVariant(object.*row.text);
    case ERow::Flag:
        // ApplyValue applies the same inversion on the way back, so showing a flag and storing it
        // again leaves the field unchanged.
        return wxVariant(row.invert ? !(object.*row.flag) : object.*row.flag);
    case ERow::Choice:
        return wxVariant(static_cast<long>(ShownChoice(object.*row.number, row.list)));
    case ERow::Spin:
    {
        // The sum is made in long long because the stored number may be anything an int holds. For
        // INT_MAX and offset 1 an int would overflow; here the sum is clamped to 99. A stored -5
        // with offset 2 gives -3 and is shown as 2.
        const long long shown = static_cast<long long>(object.*row.number) + row.offset;
        return wxVariant(static_cast<long>(std::clamp<long long>(shown, SpinMin(row), kSpinMax)));
    }
    case ERow::ButtonType:
        return wxVariant(static_cast<long>(ShownChoice(object.m_nButtonType, Kinds)));
    default:
        // Categories, both image rows and the extra variables end here. The null variant tells the
        // loop at the end of ApplyValue to leave such a row alone.
        return wxVariant();
    }
}

// A linear search by internal name. Null means that the property is not in this table, as with a
// row appended by other code, and the caller has to check for it.
const SRow* FindRow(const wxString& name)
{
    for (const SRow& row : Rows())
        if (name == row.name)
            return &row;
    return nullptr;
}
} // namespace

void CWebPayPal::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    // The base class goes first, so whatever it appends stands above the rows of this table.
    CBriselObject::PopulatePropertyGrid(page);
    for (const SRow& row : Rows())
    {
        const wxString label = wxGetTranslation(row.label);
        wxPGProperty* property = nullptr;
        switch (row.type)
        {
        case ERow::Category:
            // A category has a null help text and no editor, so the loop skips the common steps
            // after the switch. The rows that follow are placed under it.
            page->Append(new wxPropertyCategory(label, row.name));
            continue;
        case ERow::Text:
            property = new wxStringProperty(label, row.name, this->*row.text);
            break;
        case ERow::Flag:
            property = new wxBoolProperty(label, row.name, row.invert ? !(this->*row.flag) : this->*row.flag);
            break;
        case ERow::Choice:
        {
            // The stored number serves directly as the initial value, because ChoicesOf numbers
            // its entries by position. ShownChoice keeps it within the list.
            wxPGChoices choices = ChoicesOf(row.list);
            property = new wxEnumProperty(label, row.name, choices, ShownChoice(this->*row.number, row.list));
            break;
        }
        case ERow::Spin:
            // Taking the value from ShownValue gives the row the same offset and limits at
            // creation as when ApplyValue later refreshes it.
            property = new wxIntProperty(label, row.name, ShownValue(*this, row).GetLong());
            break;
        case ERow::ButtonType:
        {
            wxPGChoices choices = ChoicesOf(Kinds);
            property = new wxEnumProperty(label, row.name, choices, ShownChoice(m_nButtonType, Kinds));
            break;
        }
        case ERow::CustomImage:
            property = new wxFilePropertyEx(label, row.name, m_strCustomImage);
            break;
        case ERow::Image:
        {
            // File names, shown as they are.
            const wxArrayString names = GetImageChoices();
            wxPGChoices choices;
            // If m_strImage is not among the names, the row starts on the first one. The field
            // itself is left as it is until an edit is applied.
            int selected = 0;
            for (size_t i = 0; i < names.size(); ++i)
            {
                choices.Add(names[i]);
                if (names[i] == m_strImage)
                    selected = static_cast<int>(i);
            }
            property = new wxPayPalImageProperty(label, row.name, choices, selected);
            break;
        }
        case ERow::ExtraVariables:
            property = new wxHiddenFieldsProperty(label, row.name, m_arrExtraVariables);
            break;
        }
        // The page owns the property from here on, so nothing in this method deletes it.
        page->Append(property);
        page->SetPropertyHelpString(property, wxGetTranslation(row.help));
        // The limits hold for the shown value, offset included: 1 to 99 for the periods, 2 to 99
        // for "Stop Recurring After". ApplyValue clamps again and does not rely on the editor for
        // this.
        if (row.type == ERow::Spin)
        {
            page->SetPropertyEditor(property, wxPGEditor_SpinCtrl);
            page->SetPropertyAttribute(property, wxPG_ATTR_MIN, SpinMin(row));
            page->SetPropertyAttribute(property, wxPG_ATTR_MAX, kSpinMax);
        }
        else if (row.type == ERow::CustomImage)
        {
            page->SetPropertyAttribute(
                property, wxPG_FILE_WILDCARD,
                _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
                  "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
            page->SetPropertyAttribute(property, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
        }
    }
    // Comes after the loop because the categories are looked up by name and hidden with their
    // rows; one appended later would stay visible.
    PropertyGridCleanup(page->GetGrid());
}

// Sets the visibility of the categories from m_nButtonType. It hides and shows alike, so running
// it again after a change of kind brings back what the earlier kind had hidden. The rows stay in
// the grid, and a null grid or a category that is not found is passed over.
void CWebPayPal::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    for (const SRow& row : Rows())
    {
        if (row.type != ERow::Category)
            continue;
        // The recursive flag applies the change to the rows inside the category as well.
        if (wxPGProperty* category = grid->GetPropertyByName(row.name))
            grid->HideProperty(category, !KindShows(row.name, m_nButtonType), wxPG_RECURSE);
    }
}

// Brings stored numbers into the ranges that the rows can show, so the inspector and the fields
// agree. A field with several rows is handled once per row; this does no harm, since those rows
// use the same list and a second pass changes nothing.
void CWebPayPal::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // A choice's number is one of its list, a spin row's from the row's
    // least to 99 as shown.
    for (const SRow& row : Rows())
    {
        // For a spin row the shown limits are moved back by the offset. "Stop Recurring After"
        // allows 2 to 99, thus 0 to 97 stored: 120 becomes 97 and -4 becomes 0. A choice outside
        // its list becomes 0 instead of the nearest end.
        if (row.type == ERow::Choice)
            this->*row.number = ShownChoice(this->*row.number, row.list);
        else if (row.type == ERow::Spin)
            this->*row.number = std::clamp(this->*row.number, SpinMin(row) - row.offset, kSpinMax - row.offset);
    }
}

// Writes an edited row into its field, then refreshes the other rows. The base class is asked
// first, and a true from it ends the work here. In the remaining cases the result is false, also
// when a row of this table has been applied, so false does not mean that nothing changed.
bool CWebPayPal::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const SRow* row = FindRow(property->GetName());
    if (!row)
        return false;
    const wxVariant value = property->GetValue();
    switch (row->type)
    {
    case ERow::Text:
        // An unspecified property holds a null variant, not a string; it is stored as empty text.
        this->*row->text = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
        break;
    case ERow::Flag:
    {
        const bool ticked = IntOf(property) != 0;
        // Undoes the inversion made for display: ticking "Allow Customer Note" stores false in
        // m_bNoNote.
        this->*row->flag = row->invert ? !ticked : ticked;
        break;
    }
    case ERow::Choice:
        this->*row->number = ShownChoice(IntOf(property), row->list);
        break;
    case ERow::Spin:
        // Clamps the shown value before taking the offset away. With offset 2, an entry of 150
        // becomes 99 and is stored as 97, and an entry of 1 becomes 2 and is stored as 0.
        this->*row->number = std::clamp(IntOf(property), SpinMin(*row), kSpinMax) - row->offset;
        break;
    case ERow::ButtonType:
    {
        // A button that still shows its type's own picture shows the new
        // type's; a picture the designer chose stays.
        const bool ownPicture = m_strImage == TypeImage(m_nButtonType);
        // The comparison above has to come before this assignment, since it asks for the picture
        // of the old type.
        m_nButtonType = ShownChoice(IntOf(property), Kinds);
        // The second test avoids a reload when the old and the new type have the same picture.
        if (ownPicture && m_strImage != TypeImage(m_nButtonType))
        {
            m_strImage = TypeImage(m_nButtonType);
            // The refresh loop at the end cannot update the Image row, because ShownValue gives
            // null for it, so it is set here by file name.
            if (wxPGProperty* image = property->GetGrid()->GetPropertyByName(wxS("Image")))
                image->SetValueFromString(m_strImage);
            LoadPayPalImage();
            MoveTo(m_rect, m_pView);
            SetModifiedAssets(true);
        }
        // Must follow the assignment of m_nButtonType, which decides what is hidden. It runs
        // whether or not the picture has changed.
        PropertyGridCleanup(property->GetGrid());
        break;
    }
    case ERow::Image:
        // The choices are untranslated file names, so the text of the selected entry can be stored
        // as it is; no position is kept.
        m_strImage = property->GetValueAsString();
        LoadPayPalImage();
        MoveTo(m_rect, m_pView);
        SetModifiedAssets(true);
        break;
    case ERow::CustomImage:
    {
        const wxString text = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
        // Applying the same path again skips the reload and does not mark the assets as modified.
        if (text != m_strCustomImage)
        {
            m_strCustomImage = text;
            LoadPayPalImage();
            MoveTo(m_rect, m_pView);
            SetModifiedAssets(true);
        }
        break;
    }
    case ERow::ExtraVariables:
        // A value of another type, null included, empties the list instead of keeping the old
        // variables.
        m_arrExtraVariables =
            value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING ? value.GetArrayString() : wxArrayString();
        break;
    case ERow::Category:
        break;
    }
    // The rows of the same field under the other kinds' labels show the new value.
    if (wxPropertyGrid* grid = property->GetGrid())
    {
        // Goes through the whole table and does not look for rows with the same field. After an
        // edit of "Price", "Bill Value" is found to differ from m_strPrice and is set, while rows
        // that already match are left untouched.
        for (const SRow& other : Rows())
        {
            // Comparing addresses works because both rows come from the one static table that Rows
            // returns.
            if (&other == row || other.type == ERow::Category)
                continue;
            const wxVariant shown = ShownValue(*this, other);
            if (shown.IsNull())
                continue;
            if (wxPGProperty* sibling = grid->GetPropertyByName(other.name))
                if (sibling->GetValue() != shown)
                    sibling->SetValue(shown);
        }
    }
    return false;
}
