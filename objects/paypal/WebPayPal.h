// CWebPayPal: a payment button of the payment service: a posted form of
// hidden variables around an image submit control. One class serves five
// kinds (buy now, add to cart, view cart, subscription, donation); the kinds
// share one set of fields, so switching the kind keeps the price, the name
// and the rest. Registered under its class name, which the project file
// stores.
//
//   WebPayPal.cpp          fields, record, copying, the button picture,
//                          assets, links, published files
//   WebPayPalHtml.cpp      the published form and its CSS
//   ui/WebPayPalRows.cpp   inspector rows, applying edits, rows per kind
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/image.h>

class wxPropertyGrid;

class CWebPayPal : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebPayPal);

public:
    enum ButtonType
    {
        BuyNow = 0,
        AddToCart = 1,
        ViewCart = 2,
        Subscription = 3,
        Donation = 4
    };
    // The picture a new button shows, in the resources' "paypal" folder.
    static const wchar_t* const DefaultImage;
    // The picture of the resources' "paypal" folder that shows a button of
    // the given type (the buy-now picture for an unknown type).
    static const wchar_t* TypeImage(int type);
    // The account a new button pays, which the seller replaces.
    static const wchar_t* const DefaultAccount;

    CWebPayPal();
    explicit CWebPayPal(const wxRect& rect);
    ~CWebPayPal() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    bool UsesFileName(wxString& name) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override {}
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    // Each number as its inspector row accepts it (WebPayPalRows.cpp).
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetCSS() override;
    void FreeMemory() override;

    // Loads the button picture (the custom one when set) into m_image and
    // the object's bitmap; always true. A picture that failed is not tried
    // again until its name changes.
    bool LoadPayPalImage();
    // Shows the categories of the button's kind and hides the others'.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // The code the form sends for the currency ("USD" for any index out of range).
    wxString GetCurrency() const;
    // The letter of a period index ("M" for any out of range).
    static wxString GetPeriod(int period);
    // The form's action: https, the live or the sandbox host of the settings,
    // "/cgi-bin/webscr".
    wxString GetActionURL() const;
    // The built-in picture's name as a plain file name of the "paypal"
    // folder: m_strImage's last part, or the default picture when that
    // part is no plain file name.
    wxString GetBuiltInImageName() const;
    // The "paypal" folder of the resources, ending without separator.
    static wxString GetImageFolder();
    // Its files (no folders, no hidden files), in the order the folder lists them.
    static wxArrayString GetImageChoices();

    wxString m_strImage;
    int m_nButtonType = -1;
    int m_nReserved1 = 0;
    wxString m_strCustomImage;
    wxImage m_image;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    bool m_bNoNote = true;
    bool m_bEditQuantity = false;
    wxString m_strShipping;
    wxString m_strCancelURL;
    wxString m_strShipping2;
    int m_nCurrency = 0;
    wxString m_strHandling;
    wxString m_strAccount;
    wxString m_strItemName;
    wxString m_strPrice;
    int m_nShippingInfo = 0;
    wxString m_strReturnURL;
    wxString m_strItemID;
    int m_nBillingPeriod = 0;
    int m_nBillingType = 0;
    bool m_bStopRecurring = false;
    int m_nRecurringTimes = 0;
    bool m_bReattempt = true;
    wxString m_strTrialValue;
    int m_nTrialType = 0;
    int m_nTrialPeriod = 0;
    bool m_bSandbox = false;
    wxString m_strLocaleCode;
    wxString m_strTax;
    wxString m_strTarget;
    int m_nReserved2 = -1;
    int m_nReserved3 = -1;
    wxArrayString m_arrExtraVariables;

private:
    // The file the picture of that name is read from: an absolute path as
    // it is, any other name's last part in the "paypal" folder.
    static wxString ImagePath(const wxString& name);
    void ApplyImageSize();

    wxString m_strFailedImage; // the picture that did not load, not tried again
};
