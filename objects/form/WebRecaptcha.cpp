// CWebRecaptcha: model, canvas picture, record, rows and published pieces.
#include "objects/form/WebRecaptcha.h"
#include "core/StoredGeometry.h"
#include "core/PageBuffer.h"

#include "core/HtmlTextHelpers.h"
#include "core/TemplateArchive.h"
#include "core/wxSerialize.h"
#include "model/SiteAddresses.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FormProcessor.h"
#include "objects/form/WebForm.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

// The dynamic form lets the class be created by its name, which needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CWebRecaptcha, CBriselObject);

using FieldSupport::Item;

// Written into the page's PHP as the default of RECAPTCHA_VERIFY_URL; a value defined earlier in
// the page wins.
const char* const CWebRecaptcha::VerifyAddress = "https://www.google.com/recaptcha/api/siteverify";

namespace
{
const wxString kLineEnd = wxS("\r\n");
} // namespace

CWebRecaptcha::CWebRecaptcha() : CBriselObject()
{
    CommonConstruct();
}

CWebRecaptcha::CWebRecaptcha(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebRecaptcha::~CWebRecaptcha() = default;

// Both constructors come through here, so an object created by class name and one created with a
// rectangle start alike, with the light theme.
void CWebRecaptcha::CommonConstruct()
{
    m_theme = 0;
    m_nLogoWidth = PictureWidth;
    m_nLogoHeight = PictureHeight;
    m_bHideOpacityRow = true;
    m_bResponsive = false;
}

wxString CWebRecaptcha::GetName()
{
    return wxS("Recaptcha");
}

int CWebRecaptcha::GetImageIndex()
{
    return 48;
}

int CWebRecaptcha::GetURLCount()
{
    return 1;
}

// The error page is the object's one link, at index 0. Other indexes read as empty here and are
// ignored by SetURL.
wxString CWebRecaptcha::GetURL(int index)
{
    return index == 0 ? m_errorPage : wxString();
}

void CWebRecaptcha::SetURL(int index, wxString& url)
{
    if (index == 0)
        m_errorPage = url;
}

wxString CWebRecaptcha::GetURLRowName(int index)
{
    return index == 0 ? wxString(ErrorPageRow) : wxString();
}

// The picture has a fixed size and ignores the width and height of m_rect; MoveTo keeps the
// rectangle from becoming smaller than it.
void CWebRecaptcha::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // The widget as the service shows it: a light panel with the tick box,
    // its caption and the service's mark, in the object's top-left corner.
    const wxPoint at = m_rect.GetTopLeft();
    // The same rule as in ThemeName: 1 is dark and every other value light, so canvas and
    // published widget agree.
    const bool dark = m_theme == 1;
    const wxColour panel = dark ? wxColour(34, 34, 34) : wxColour(249, 249, 249);
    const wxColour edge = dark ? wxColour(77, 77, 77) : wxColour(211, 211, 211);
    const wxColour text = dark ? wxColour(255, 255, 255) : wxColour(34, 34, 34);
    dc->SetPen(wxPen(edge));
    dc->SetBrush(wxBrush(panel));
    dc->DrawRoundedRectangle(at.x, at.y, PictureWidth, PictureHeight, 3);

    const int box = 28;
    const int boxTop = at.y + (PictureHeight - box) / 2;
    dc->SetPen(wxPen(wxColour(193, 193, 193), 2));
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->DrawRoundedRectangle(at.x + 14, boxTop, box, box, 2);

    wxFont font(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    dc->SetFont(font);
    dc->SetTextForeground(text);
    const wxString caption = wxS("I'm not a robot");
    const wxSize extent = dc->GetTextExtent(caption);
    // The caption starts 14 + 28 + 12 = 54 pixels from the left edge: margin, tick box, gap. Its
    // measured height centres it vertically.
    dc->DrawText(caption, at.x + 14 + box + 12, at.y + (PictureHeight - extent.y) / 2);

    // The service's mark: a ring of two arcs above its name.
    const int cx = at.x + PictureWidth - 44;
    const int cy = at.y + PictureHeight / 2 - 12;
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(wxPen(wxColour(74, 144, 226), 4));
    // DrawArc runs counter-clockwise from the first point to the second, so right to left gives
    // the upper half of a ring of radius 14; the second call, left to right, gives the lower half.
    dc->DrawArc(cx + 14, cy, cx - 14, cy, cx, cy);
    dc->SetPen(wxPen(wxColour(171, 171, 171), 4));
    dc->DrawArc(cx - 14, cy, cx + 14, cy, cx, cy);
    wxFont small(wxFontInfo(7).Family(wxFONTFAMILY_SWISS));
    dc->SetFont(small);
    dc->SetTextForeground(dark ? wxColour(200, 200, 200) : wxColour(85, 85, 85));
    const wxString mark = wxS("reCAPTCHA");
    const wxSize markSize = dc->GetTextExtent(mark);
    // Both lines of text are centred on the ring by their measured widths, and the second sits one
    // text height below the first.
    dc->DrawText(mark, cx - markSize.x / 2, cy + 20);
    const wxString terms = wxS("Privacy - Terms");
    const wxSize termsSize = dc->GetTextExtent(terms);
    dc->DrawText(terms, cx - termsSize.x / 2, cy + 20 + markSize.y);
}

// A width or height below the picture's is raised to it; larger ones and the position pass
// unchanged.
void CWebRecaptcha::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect bounded = rect;
    bounded.width = std::max(bounded.width, PictureWidth);
    bounded.height = std::max(bounded.height, PictureHeight);
    CBriselObject::MoveTo(bounded, view);
}

void CWebRecaptcha::OnEditProperties() {}

// With a document the clone is added to it on the given page item; without one it is only
// returned, and the caller holds it. The private key is copied as well, unlike in a template.
CBriselObject* CWebRecaptcha::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebRecaptcha* clone = new CWebRecaptcha(m_rect);
    CloneBaseMembers(clone);
    clone->m_privateKey = m_privateKey;
    clone->m_publicKey = m_publicKey;
    clone->m_theme = m_theme;
    clone->m_errorPage = m_errorPage;
    if (doc)
        doc->Add(item, clone);
    // Runs after Add, so the identity copied here stands over anything adding has set.
    CopyIdentityTo(clone);
    return clone;
}

bool CWebRecaptcha::UseDIV()
{
    return true;
}

// The order of the items is the record's layout, for reading and writing alike. A failure in the
// base part stops before any of the captcha's own items.
bool CWebRecaptcha::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The private key is the site owner's secret: a template, which is
    // handed on, keeps only the public one.
    if (CTemplateArchive::IsTemplate(ar))
    {
        // An empty string holds the private key's place, so a template has the same layout as a
        // project. On loading a template, whatever stands here is read and dropped, and
        // m_privateKey keeps its value.
        wxString none;
        Item(ar, none);
    }
    else
        Item(ar, m_privateKey);
    Item(ar, m_publicKey);
    Item(ar, m_theme);
    Item(ar, m_errorPage);
    return ar.IsOk();
}

// Values 2 and 3 are let through too; Draw and ThemeName treat them as light.
void CWebRecaptcha::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_theme, 0, 3}});
}

// An object without a page item counts as being on a PHP page, so the checks that build on this do
// not refuse it.
bool CWebRecaptcha::IsOnPhpPage() const
{
    // As for the form's processor: only ".php" is run as PHP.
    return !m_pPageItem || GetWrittenExtension(m_pPageItem->m_Page) == wxS("php");
}

// Copies nothing: the result only tells whether the page can run the check. GetPublishError tests
// the same condition and supplies the message.
bool CWebRecaptcha::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*onlyModified*/)
{
    // The widget and its check need no file of their own; the page must be
    // run as PHP, or the check (with the private key) would be shown as text.
    return IsOnPhpPage();
}

wxString CWebRecaptcha::GetPublishError() const
{
    if (IsOnPhpPage())
        return wxString();
    // Told as the reason nothing of the site was published: a page without
    // its check would take every post.
    return wxString::Format(_("The captcha '%s' works only on a PHP page: with nothing selected on the page, choose "
                              "php in the File Extension row of the Property Inspector and publish again."),
                            m_strID);
}

wxString CWebRecaptcha::ThemeName(int theme)
{
    return theme == 1 ? wxS("dark") : wxS("light");
}

// Writes only an empty div; the script from GetHeaderHTML finds it by its class and builds the
// widget in it. The widget adds the g-recaptcha-response value to the post, which the block from
// GetStartofPageHTML reads. A bare copy leaves out the user's tags before and after.
void CWebRecaptcha::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div class=\"g-recaptcha\" data-sitekey=\"") << ToSafeAttribute(m_publicKey)
         << wxS("\" data-theme=\"") << ThemeName(m_theme) << wxS("\"></div>") << kLineEnd;
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebRecaptcha::GetHeaderHTML()
{
    return wxS("<script src=\"https://www.google.com/recaptcha/api.js\" async defer></script>") + kLineEnd;
}

// Builds the PHP block that asks the service about the visitor's answer and ends the request when
// it is not confirmed. It sends a redirect or a status code, which PHP can do only before the
// page's output has begun, so the block has to stay ahead of the HTML.
wxString CWebRecaptcha::GetStartofPageHTML()
{
    // Never written into a page that is not run as PHP: the block holds
    // the private key.
    if (!IsOnPhpPage())
        return wxString();

    // The check belongs to the post of the form the captcha sits in; a
    // captcha outside any form guards every post of the page.
    wxString formTest;
    if (m_nContainerID != -1 && m_pDoc && m_pPageItem)
    {
        CBriselObject* container = m_pDoc->GetObjectFromID(m_pPageItem, m_nContainerID);
        CWebForm* form = wxDynamicCast(container, CWebForm);
        if (form && form->IsPlainForm())
            formTest = wxS(" && isset($_POST['formid']) && $_POST['formid'] === ") +
                       CFormProcessor::PhpString(form->GetFormName());
    }

    // The link is resolved in a local copy, so m_errorPage stays as it was entered.
    wxString url = m_errorPage;
    url = GetURLFromSmartLink(url);
    // The answer counts as wrong until proven right: $recaptcha_valid starts false and only a
    // decoded reply whose success is exactly true changes it. An empty answer, a service that
    // cannot be reached within the timeout and a reply that is not JSON therefore all lead to
    // refusal. The is_string test turns an answer posted as an array into an empty one. The last
    // lines leave two braces open, that of the post test and that of the refusal, for the code
    // below to fill and close.
    const wxString lines[] = {
        wxS("<?php"),
        wxS("if (!defined('RECAPTCHA_VERIFY_URL'))"),
        wxS("{"),
        wxS("   define('RECAPTCHA_VERIFY_URL', ") + CFormProcessor::PhpString(VerifyAddress) + wxS(");"),
        wxS("}"),
        wxS("$privatekey = ") + CFormProcessor::PhpString(m_privateKey) + wxS(";"),
        wxS("$publickey = ") + CFormProcessor::PhpString(m_publicKey) + wxS(";"),
        wxS("if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] == 'POST'") + formTest + wxS(")"),
        wxS("{"),
        wxS("   $recaptcha_answer = isset($_POST['g-recaptcha-response']) && is_string($_POST['g-recaptcha-response']) "
            "? $_POST['g-recaptcha-response'] : '';"),
        wxS("   $recaptcha_valid = false;"),
        wxS("   if ($recaptcha_answer !== '')"),
        wxS("   {"),
        wxS("      $recaptcha_query = http_build_query(array('secret' => $privatekey, 'response' => $recaptcha_answer, "
            "'remoteip' => $_SERVER['REMOTE_ADDR']));"),
        wxS("      $recaptcha_context = stream_context_create(array('http' => array('method' => 'POST', 'header' => "
            "\"Content-Type: application/x-www-form-urlencoded\\r\\n\", 'content' => $recaptcha_query, 'timeout' => 10, "
            "'ignore_errors' => true)));"),
        wxS("      $recaptcha_reply = @file_get_contents(RECAPTCHA_VERIFY_URL, false, $recaptcha_context);"),
        wxS("      if ($recaptcha_reply === false)"),
        wxS("      {"),
        wxS("         error_log('The captcha service could not be reached.');"),
        wxS("      }"),
        wxS("      else"),
        wxS("      {"),
        wxS("         $recaptcha_result = json_decode($recaptcha_reply, true);"),
        wxS("         $recaptcha_valid = is_array($recaptcha_result) && isset($recaptcha_result['success']) && "
            "$recaptcha_result['success'] === true;"),
        wxS("      }"),
        wxS("   }"),
        wxS("   if (!$recaptcha_valid)"),
        wxS("   {"),
    };
    wxString code;
    for (const wxString& line : lines)
        code << line << kLineEnd;
    // The refusal goes to the error page if one is set, else it is a plain message with status
    // 403.
    if (!m_errorPage.empty())
    {
        code << wxS("      header('Location: ' . ") << CFormProcessor::PhpString(CFormProcessor::OneLine(url))
             << wxS(");") << kLineEnd;
        // A Location header alone does not stop PHP; without exit the rest of the page would still
        // run and handle the refused post.
        code << wxS("      exit;") << kLineEnd;
    }
    else
    {
        // The status has to be set before die writes its text, since output sends the headers.
        code << wxS("      http_response_code(403);") << kLineEnd;
        code << wxS("      die(\"The reCAPTCHA wasn't entered correctly. Go back and try it again.\");") << kLineEnd;
    }
    // Closes the refusal and then the post test, the two braces the lines array left open.
    code << wxS("   }") << kLineEnd << wxS("}") << kLineEnd << wxS("?>") << kLineEnd;
    return code;
}

void CWebRecaptcha::FreeMemory()
{
    // The picture is drawn, not cached: nothing to drop.
}
