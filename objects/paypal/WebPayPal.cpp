// CWebPayPal: fields, record, copying, the button picture on the canvas,
// assets, links and the pictures copied into a published site.
#include "objects/paypal/WebPayPal.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/Resources.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

// Keeps a payment button's state and its picture, from the project record through the canvas to
// the files of the published site. A custom picture goes before the built-in one; ImagePath turns
// the chosen name into a file path and LoadPayPalImage decodes it into m_image and m_pLogoBitmap.
// Loading is lazy: Draw and MoveTo load only while m_image is not valid, and m_strFailedImage
// stops repeated tries. Code that changes a picture name must therefore call FreeMemory, as
// SetAssetFileName, Serialize and SerializeFileContents do. A new stored field needs a default, a
// place in Serialize and a line in Clone.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPayPal, CBriselObject);

using FieldSupport::Item;

const wchar_t* const CWebPayPal::DefaultImage = L"buynow10.gif";
const wchar_t* const CWebPayPal::DefaultAccount = L"payments@example.com";

namespace
{
// Most extra variables a record may hold; more come only from damaged files.
const int kMostExtraVariables = 10000;
} // namespace

const wchar_t* CWebPayPal::TypeImage(int type)
{
    switch (type)
    {
    case AddToCart:
        return L"addtocart.gif";
    case ViewCart:
        return L"viewcart.gif";
    case Subscription:
        return L"subscribe.gif";
    case Donation:
        return L"donate.gif";
    // BuyNow has no case of its own: 0 lands here just as the unset type -1 does.
    default:
        return DefaultImage;
    }
}

CWebPayPal::CWebPayPal()
{
    CommonConstruct();
}

CWebPayPal::CWebPayPal(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebPayPal::~CWebPayPal() = default;

// Both constructors run this. The default picture, account and target are set only here, since the
// header gives those strings no initial value.
void CWebPayPal::CommonConstruct()
{
    m_strImage = DefaultImage;
    // -1 matches no ButtonType, so until a kind is set the form is written without a "cmd"
    // variable.
    m_nButtonType = -1;
    m_nReserved1 = 0;
    m_strCustomImage.clear();
    m_nImageWidth = m_nImageHeight = 0;
    m_bNoNote = true;
    m_bEditQuantity = false;
    m_nCurrency = 0;
    m_strAccount = DefaultAccount;
    m_nShippingInfo = 0;
    m_nBillingPeriod = m_nBillingType = 0;
    m_bStopRecurring = false;
    m_nRecurringTimes = 0;
    m_bReattempt = true;
    m_nTrialType = m_nTrialPeriod = 0;
    m_bSandbox = false;
    m_strTarget = wxS("PayPal");
    m_nReserved2 = m_nReserved3 = -1;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
}

wxString CWebPayPal::GetName()
{
    return wxS("PayPal");
}

int CWebPayPal::GetImageIndex()
{
    return 43;
}

// ---- Assets and links ----------------------------------------------------------

int CWebPayPal::GetAssetCount()
{
    // Only the custom picture counts as an asset of the object; the built-in one comes from the
    // resources folder and is handled in CopyObjectSpecificFiles.
    return m_strCustomImage.empty() ? 0 : 1;
}

wxString CWebPayPal::GetAssetFileName(int /*index*/)
{
    return m_strCustomImage;
}

void CWebPayPal::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strCustomImage = file;
    SetModifiedAssets(true);
    // Drops the decoded picture and the remembered failure, so the next Draw or MoveTo reads the
    // new file.
    FreeMemory();
}

bool CWebPayPal::UsesFileName(wxString& name)
{
    // Compares bare file names, because published files are known by name without folder. The
    // built-in name is claimed even while a custom picture is set, since CopyObjectSpecificFiles
    // publishes both.
    return (!m_strCustomImage.empty() && StripFileName(m_strCustomImage) == name) ||
           GetBuiltInImageName() == name;
}

int CWebPayPal::GetURLCount()
{
    return 2;
}

wxString CWebPayPal::GetURL(int index)
{
    // Index 0 is the return address and any other index the cancel address; SetURL must keep the
    // same mapping.
    return index == 0 ? m_strReturnURL : m_strCancelURL;
}

void CWebPayPal::SetURL(int index, wxString& url)
{
    (index == 0 ? m_strReturnURL : m_strCancelURL) = url;
}

void CWebPayPal::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The item name is the only text searched; account, price and addresses stay untouched.
    ReplaceWithOptions(m_strItemName, find, replace, wholeWord, matchCase);
}

// ---- Record and copy -----------------------------------------------------------

bool CWebPayPal::Serialize(wxSerialize& ar)
{
    // The base part comes first in the record. Reading and writing share the sequence below, so
    // the order of the items is the file format: moving or removing one shifts the values that
    // follow it in existing projects.
    if (!CBriselObject::Serialize(ar))
        return false;
    // Writing uses the current version, so the version checks below choose the same layout that a
    // later read of that file will expect.
    const int version = ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
    Item(ar, m_nButtonType);
    Item(ar, m_nReserved1);
    CBriselDoc::SerializeProjectFileName(ar, m_strCustomImage);
    Item(ar, m_bNoNote);
    Item(ar, m_bEditQuantity);
    Item(ar, m_strShipping);
    Item(ar, m_strCancelURL);
    Item(ar, m_strShipping2);
    Item(ar, m_nCurrency);
    Item(ar, m_strHandling);
    Item(ar, m_strAccount);
    Item(ar, m_strItemName);
    Item(ar, m_strPrice);
    // The address prompt of older files: a flag, true "prompt", false "do
    // not prompt"; always written true, read only below version 210.
    bool legacyPrompt = true;
    Item(ar, legacyPrompt);
    Item(ar, m_strReturnURL);
    Item(ar, m_strItemID);
    Item(ar, m_nBillingPeriod);
    Item(ar, m_nBillingType);
    Item(ar, m_bStopRecurring);
    Item(ar, m_nRecurringTimes);
    Item(ar, m_bReattempt);
    Item(ar, m_strTrialValue);
    Item(ar, m_nTrialType);
    Item(ar, m_nTrialPeriod);
    Item(ar, m_bSandbox);
    Item(ar, m_strLocaleCode);
    Item(ar, m_strTax);
    Item(ar, m_strTarget);
    Item(ar, m_nReserved2);
    Item(ar, m_nReserved3);
    // Reading into an object that already holds variables must start from an empty list; when
    // storing, the list has to stay as it is.
    if (!ar.IsStoring())
        m_arrExtraVariables.Clear();
    if (!FieldSupport::StringList(ar, m_arrExtraVariables, kMostExtraVariables))
        return false;
    // Older records carry no built-in picture name; m_strImage then keeps the value it had, which
    // is the default picture in a new object.
    if (version >= 101)
        Item(ar, m_strImage);
    if (version >= 210)
        Item(ar, m_nShippingInfo);
    else if (!ar.IsStoring())
        m_nShippingInfo = legacyPrompt ? 0 : 1;
    if (!ar.IsStoring())
        FreeMemory();
    return ar.IsOk();
}

void CWebPayPal::SerializeFileContents(wxSerialize& ar)
{
    // An object not yet attached to a document takes it from the archive's user data, which must
    // therefore be a CBriselDoc or null. Without a document nothing is read or written.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_strCustomImage);
        return;
    }
    const wxString path = m_pDoc->LoadFile(ar);
    // An empty path keeps the name read by Serialize. Otherwise the name now points to the file
    // the document delivered, and the cached picture is dropped to match.
    if (!path.empty())
    {
        m_strCustomImage = path;
        FreeMemory();
    }
}

// Copies the stored fields one by one, reserved ones included, so a field left out here would fall
// back to its default in each copy. The caller gets the raw pointer; with a null doc the copy is
// not added to any document.
CBriselObject* CWebPayPal::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebPayPal* clone = new CWebPayPal(m_rect);
    CloneBaseMembers(clone);
    clone->m_strImage = m_strImage;
    clone->m_nButtonType = m_nButtonType;
    clone->m_nReserved1 = m_nReserved1;
    clone->m_strCustomImage = m_strCustomImage;
    clone->m_bNoNote = m_bNoNote;
    clone->m_bEditQuantity = m_bEditQuantity;
    clone->m_strShipping = m_strShipping;
    clone->m_strCancelURL = m_strCancelURL;
    clone->m_strShipping2 = m_strShipping2;
    clone->m_nCurrency = m_nCurrency;
    clone->m_strHandling = m_strHandling;
    clone->m_strAccount = m_strAccount;
    clone->m_strItemName = m_strItemName;
    clone->m_strPrice = m_strPrice;
    clone->m_nShippingInfo = m_nShippingInfo;
    clone->m_strReturnURL = m_strReturnURL;
    clone->m_strItemID = m_strItemID;
    clone->m_nBillingPeriod = m_nBillingPeriod;
    clone->m_nBillingType = m_nBillingType;
    clone->m_bStopRecurring = m_bStopRecurring;
    clone->m_nRecurringTimes = m_nRecurringTimes;
    clone->m_bReattempt = m_bReattempt;
    clone->m_strTrialValue = m_strTrialValue;
    clone->m_nTrialType = m_nTrialType;
    clone->m_nTrialPeriod = m_nTrialPeriod;
    clone->m_bSandbox = m_bSandbox;
    clone->m_strLocaleCode = m_strLocaleCode;
    clone->m_strTax = m_strTax;
    clone->m_strTarget = m_strTarget;
    clone->m_nReserved2 = m_nReserved2;
    clone->m_nReserved3 = m_nReserved3;
    clone->m_arrExtraVariables = m_arrExtraVariables;
    // The decoded picture is not among the copied members, so the copy loads its own bitmap and
    // picture size.
    clone->LoadPayPalImage();
    if (doc)
        doc->Add(item, clone);
    // Runs after Add, so where both set the same member, the value from this object is the one
    // that stays.
    CopyIdentityTo(clone);
    return clone;
}

bool CWebPayPal::UseDIV()
{
    return false;
}

// ---- The button picture ------------------------------------------------------------

wxString CWebPayPal::GetImageFolder()
{
    return GetResourcesFolder() + wxFILE_SEP_PATH + wxS("paypal");
}

wxArrayString CWebPayPal::GetImageChoices()
{
    wxArrayString names;
    // wxDir logs an error when the folder cannot be opened; here that just means an empty list of
    // choices.
    wxLogNull quiet;
    wxDir folder(GetImageFolder());
    if (!folder.IsOpened())
        return names;
    wxString name;
    for (bool more = folder.GetFirst(&name, wxS("*.*"), wxDIR_FILES); more; more = folder.GetNext(&name))
        names.Add(name);
    return names;
}

wxString CWebPayPal::GetBuiltInImageName() const
{
    const wxString name = StripFileName(m_strImage);
    return IsPlainFileName(name) ? name : wxString(DefaultImage);
}

wxString CWebPayPal::ImagePath(const wxString& name)
{
    // A URL never counts as a local path. Its last part is looked up in the "paypal" folder
    // instead, so nothing is downloaded for the canvas: an address ending in "/donate.gif" shows
    // the local donate.gif.
    if (wxFileName(name).IsAbsolute() && !IsURL(name))
        return name;
    const wxString last = StripFileName(name);
    if (!IsPlainFileName(last))
        return wxString();
    return GetImageFolder() + wxFILE_SEP_PATH + last;
}

bool CWebPayPal::LoadPayPalImage()
{
    const wxString name = m_strCustomImage.empty() ? m_strImage : m_strCustomImage;
    // With no name at all the present bitmap is left alone, as this test comes before the delete.
    if (name.empty())
        return true;
    delete m_pLogoBitmap;
    // Cleared at once because the failure exits below return without a new bitmap, and Draw tests
    // this pointer.
    m_pLogoBitmap = nullptr;
    const wxString path = ImagePath(name);
    // A missing or damaged picture is remembered, not read again at every paint.
    if (path.empty() || path == m_strFailedImage || !wxFileName::FileExists(path))
    {
        m_strFailedImage = path;
        return true;
    }
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
        {
            m_strFailedImage = path;
            return true;
        }
    }
    m_strFailedImage.clear();
    // Draw passes false for the mask, so a masked transparent colour, as in many GIFs, would be
    // painted solid. InitAlpha turns the mask into an alpha channel, which is drawn without that
    // flag.
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    m_image = image;
    // The size is stored only after a successful load; after a failure MoveTo still works with the
    // previous one, 0 by 0 in a new object.
    m_nImageWidth = image.GetWidth();
    m_nImageHeight = image.GetHeight();
    m_pLogoBitmap = new wxBitmap(image);
    return true;
}

void CWebPayPal::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Painting only loads the picture: the object keeps its rectangle (it
    // grows to the picture when it is placed or resized), so a repaint never
    // changes the page.
    if (!m_image.IsOk())
        LoadPayPalImage();
    if (m_pLogoBitmap && m_pLogoBitmap->IsOk())
        dc->DrawBitmap(*m_pLogoBitmap, m_rect.GetTopLeft(), false);
}

void CWebPayPal::ApplyImageSize()
{
    if (!m_image.IsOk())
        LoadPayPalImage();
}

void CWebPayPal::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Must come before the size is used, since m_nImageWidth and m_nImageHeight are filled by the
    // load.
    ApplyImageSize();
    wxRect target = rect;
    // The picture sets a lower limit for each side separately. With an 80 by 20 picture, a
    // requested 50 by 60 becomes 80 by 60.
    target.width = std::max(target.width, m_nImageWidth);
    target.height = std::max(target.height, m_nImageHeight);
    CBriselObject::MoveTo(target, view);
}

void CWebPayPal::FreeMemory()
{
    m_image = wxImage();
    // Forgetting the failure gives a file that was missing or damaged another try at the next
    // load.
    m_strFailedImage.clear();
    CBriselObject::FreeMemory();
}

// ---- Published files -------------------------------------------------------------

bool CWebPayPal::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    // A picture given as a URL is not copied, because the form links to that address directly.
    if (!m_strCustomImage.empty() && !IsURL(m_strCustomImage))
        PublishFile(folder, m_strCustomImage);
    const wxString builtIn = GetBuiltInImageName();
    const wxString source = GetImageFolder() + wxFILE_SEP_PATH + builtIn;
    // The built-in picture goes along even beside a custom one: WriteHTMLCode falls back to it
    // when the custom name is no plain file name. If it is absent it is skipped, and the result is
    // still true.
    if (wxFileName::FileExists(source))
        PublishFile(folder, source);
    return true;
}
