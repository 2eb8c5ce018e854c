// CWebjQueryProgressbar: fields, record, copying, the theme's look, the
// canvas preview and the published element, rules and script.
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

// Turns one percentage into a canvas preview and into the div, CSS rules and ready script that
// make a jQuery UI progress bar. UpdateFromStyle fills m_content and m_header from the page's
// theme, or leaves default colours when there is no page or no sheet, and both Draw and the
// published size depend on the border width found there. Draw fills the picture caches and
// FreeMemory drops them, so a change of theme has to go through UpdateFromStyle. On publishing,
// the element, its rules and its script find each other by m_strID.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryProgressbar, CBriselObject);

namespace
{
const wxString kEnd = wxS("\r\n");
const wxColour kContentBorder(221, 221, 221);
const wxColour kContentBackground(242, 245, 247);
const wxColour kHeaderBorder(221, 221, 221);
const wxColour kHeaderBackground(59, 170, 227);

// The cache is passed by reference so that the picture loaded on the first paint stays in the
// caller's member for later ones. A loaded cache is not compared with part.image, so after the
// theme's picture changes the cache must be reset first. A picture that failed to load is tried
// again at the next paint.
void PaintPicture(wxDC* dc, std::unique_ptr<CBriselSimpleImage>& cache, const jqueryui::CThemePart& part,
                  const wxRect& rect, const wxColour& fallback)
{
    if (part.image.empty() || rect.width <= 0 || rect.height <= 0)
        return;
    if (!cache)
        cache = std::make_unique<CBriselSimpleImage>();
    if (!cache->IsLoaded())
        cache->LoadImage(part.image);
    if (cache->IsLoaded())
        cache->Draw(dc, rect, part.imageX, part.imageY, part.imageRepeat, jqueryui::Shown(part.background, fallback));
}
} // namespace

CWebjQueryProgressbar::CWebjQueryProgressbar()
{
    CommonConstruct();
}

CWebjQueryProgressbar::CWebjQueryProgressbar(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// Defaulted here and not in the header, because the header only forward declares
// CBriselSimpleImage and unique_ptr needs the complete type to delete it.
CWebjQueryProgressbar::~CWebjQueryProgressbar() = default;

void CWebjQueryProgressbar::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nValue = 25;
    // Called while the object is being built, so the virtual call runs this class's own version,
    // and with no page item set it stops at the default look.
    UpdateFromStyle();
}

wxString CWebjQueryProgressbar::GetName()
{
    return wxS("jQueryProgressbar");
}

int CWebjQueryProgressbar::GetImageIndex()
{
    return 54;
}

bool CWebjQueryProgressbar::IncludeTheme()
{
    return true;
}

void CWebjQueryProgressbar::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(rect, view);
}

void CWebjQueryProgressbar::OnEditProperties()
{
}

bool CWebjQueryProgressbar::UseDIV()
{
    return false;
}

bool CWebjQueryProgressbar::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // Position in the record is the only thing that identifies the value, so it must stay directly
    // after the base class's part.
    FieldSupport::Item(ar, m_nValue);
    return ar.IsOk();
}

void CWebjQueryProgressbar::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Serialize takes the number as it stands; the limit to 0 to 100 is applied only here.
    storedgeometry::ClampEach({{m_nValue, 0, 100}});
}

CBriselObject* CWebjQueryProgressbar::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQueryProgressbar* clone = new CWebjQueryProgressbar(m_rect);
    CloneBaseMembers(clone);
    clone->m_nValue = m_nValue;
    if (doc)
    {
        doc->Add(item, clone);
        // The constructor's theme pass ran before the clone had a page, so the theme is read again
        // once Add has placed it.
        clone->UpdateFromStyle();
    }
    else
    {
        // A copy on no page keeps this bar's look, which its size depends on.
        clone->m_content = m_content;
        clone->m_header = m_header;
    }
    // Comes last on both paths, so neither Add nor the theme refresh can change the identity
    // afterwards.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme and canvas -----------------------------------------------------------

void CWebjQueryProgressbar::FreeMemory()
{
    m_imgContent.reset();
    m_imgHeader.reset();
    CBriselObject::FreeMemory();
}

void CWebjQueryProgressbar::UpdateFromStyle()
{
    // The cached pictures belong to the former theme; left in place, they would go on being
    // painted under the new one.
    FreeMemory();
    // Defaults go in before the early returns below, so a bar without a page or a sheet still has
    // colours and a border width to draw and publish with.
    m_content.SetStart(kContentBorder, 1, 3, kContentBackground);
    m_header.SetStart(kHeaderBorder, 1, 3, kHeaderBackground);
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxS("jquery.ui.progressbar.css"));
    if (!sheets)
        return;
    m_content.Read(*sheets, wxS(".ui-widget-content"), folder, true);
    m_header.Read(*sheets, wxS(".ui-widget-header"), folder, true);
}

// Computes the empty part first, cuts it to whole pixels and subtracts it, so a fraction goes to
// the bar. At 25 on a width of 200 the rest is 150 and the bar 50; at 33 on a width of 10 the rest
// is 6.7, cut to 6, and the bar 4.
int CWebjQueryProgressbar::ValueBarWidth() const
{
    // In single precision, as the widget's own rounding comes close to it;
    // a stored value far outside 0 to 100 gives no overflow.
    float rest = (100.0f - static_cast<float>(m_nValue)) / 100.0f * static_cast<float>(m_rect.width);
    rest = std::fabs(std::trunc(rest));
    // Converting a float beyond the range of int is undefined, so the cap must come before the
    // cast.
    if (rest > 1.0e9f)
        rest = 1.0e9f;
    return m_rect.width - static_cast<int>(rest);
}

void CWebjQueryProgressbar::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect whole = m_rect;
    NormalizeRect(whole);
    const int b = m_content.borderWidth;
    wxRect body = whole;
    if (b > 0)
        body.Deflate(b, b);
    jqueryui::FillShown(dc, body, m_content.background, kContentBackground);
    PaintPicture(dc, m_imgContent, m_content, body, kContentBackground);
    jqueryui::DrawShownBorder(dc, whole, b, m_content.border, kContentBorder, m_content.borderStyle);

    // Measured from the outer rectangle and not from the deflated body, so the bar covers the
    // body's border along its length and has to be painted after it.
    const wxRect bar(whole.x, whole.y, ValueBarWidth(), whole.height);
    if (bar.width <= 0)
        return;
    // A bar wider than the object (a stored value below 0) is painted no
    // wider than the object.
    wxRect shown = bar;
    shown.width = std::min(shown.width, whole.width);
    jqueryui::FillShown(dc, shown, m_header.background, kHeaderBackground);
    PaintPicture(dc, m_imgHeader, m_header, shown, kHeaderBackground);
    jqueryui::DrawShownBorder(dc, shown, m_header.borderWidth, m_header.border, kHeaderBorder, m_header.borderStyle);
}

// ---- Published element ------------------------------------------------------------

wxSize CWebjQueryProgressbar::GetLayoutElementSize(const wxRect& box)
{
    // The theme's content border lies inside the box.
    const int b = m_content.borderWidth;
    // CSS adds the border outside the given width and height, so it is taken off here: a box of
    // 200 by 20 with a border of 1 gives 198 by 18.
    return wxSize(box.width - 2 * b, box.height - 2 * b);
}

void CWebjQueryProgressbar::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const wxSize size = GetLayoutElementSize(m_rect);
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    // UseDIV is false, so this element carries its own position and stacking order. The names
    // between dollar signs are written as plain text and are not filled in by this method.
    html << wxS("left:$LEFT$px;top:$TOP$px;width:") << ToString(size.GetWidth()) << wxS("px;height:")
         << ToString(size.GetHeight()) << wxS("px;z-index:$Z_INDEX$;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kEnd << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQueryProgressbar::GetCSS()
{
    wxString css;
    const wxString animation = GetAnimationCSS();
    if (m_nOpacity != 100 || !animation.empty() || GetMarginLeft() != 0 || GetMarginTop() != 0 ||
        GetMarginRight() != 0 || GetMarginBottom() != 0)
    {
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << animation << wxS("}") << kEnd;
    }
    // Appended after the closing brace and also when no rule for the element was written, so it
    // must not be moved into the block above.
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebjQueryProgressbar::GetDocumentReadyScript()
{
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kEnd << wxS("   {") << kEnd;
    script << wxS("      value: ") << ToString(m_nValue) << kEnd;
    script << wxS("   };") << kEnd;
    // The id is escaped for CSS first and for the script string second: the backslashes of the
    // first step have to survive the reading of the string literal.
    script << wxS("   $(\"") << EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID)) << wxS("\").progressbar(")
           << options << wxS(");") << kEnd;
    return script;
}

void CWebjQueryProgressbar::IncludeResource(wxArrayString& files)
{
    // The order is the load order: jQuery, then the core and the widget factory, then the widget
    // built on them.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.progressbar.min.js")})
        AddIfUnique(files, file);
}
