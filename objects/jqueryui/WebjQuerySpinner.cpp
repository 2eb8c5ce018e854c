// CWebjQuerySpinner: fields, record, copying, the theme's look, the canvas
// preview and the published input, rules and script. Every designer text
// lands escaped: attribute values through ToSafeAttribute, the number
// options only as numbers.
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>
#include <cstdlib>

// Publishes a text input inside a wrapper, with rules and a script that turn it into a jQuery UI
// spinner, and paints a likeness of it on the canvas. UpdateFromStyle takes the look from the
// theme and works out where the two arrow icons lie in its sprite; Draw later loads and crops them
// on demand. VerticalSpacing and LeftSpacing are shared by the preview, the inline size, the
// margins in GetCSS and the breakpoint sizes, so these have to change together. The start value
// travels in the input's value attribute, and the limits and the step in the script.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySpinner, CBriselObject);

namespace
{
const wxString kEnd = wxS("\r\n");
const wxColour kContentBorder(221, 221, 221);
const wxColour kContentBackground(242, 245, 247);
const wxColour kStateBackground(59, 170, 227);
const wxColour kText(39, 121, 170);

// The icon's cell in the theme's sprite: its position made positive, its
// size that of ".ui-icon".
void IconCell(const CCssParser& css, int icon, int width, int height, int& left, int& top, int& right, int& bottom)
{
    // An icon number without a name leaves the four results as they were. A position of 64 and 16
    // with a 16 by 16 icon gives left 64, top 16, right 80 and bottom 32.
    const wxString name = GetIconName(icon);
    if (name.empty())
        return;
    const wxString selector = wxS(".") + name;
    left = static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, true)));
    top = static_cast<int>(jqueryui::LeadingNumber(css.GetBackgroundPosition(selector, false)));
    right = left + width;
    bottom = top + height;
}

void LoadIcon(std::unique_ptr<CBriselImage>& icon, const wxString& sheet, int left, int top, int right, int bottom)
{
    // Only the pointer is tested, so a picture is tried once and then kept, even when loading
    // failed. A different icon or theme therefore shows only after FreeMemory has dropped the old
    // one.
    if (icon)
        return;
    icon = std::make_unique<CBriselImage>();
    // With an empty cell the whole sprite stays in memory uncropped; Draw checks the cell's size
    // again and does not paint it.
    if (icon->LoadImage(sheet) && right > left && bottom > top)
        icon->m_Image.Crop(left, top, right, bottom);
}
} // namespace

CWebjQuerySpinner::CWebjQuerySpinner()
{
    CommonConstruct();
}

CWebjQuerySpinner::CWebjQuerySpinner(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebjQuerySpinner::~CWebjQuerySpinner() = default;

void CWebjQuerySpinner::CommonConstruct()
{
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_bBold = m_bItalic = m_bUnderline = false;
    m_colText = *wxBLACK;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 1;
    m_bDisabled = false;
    m_bIncremental = true;
    m_strMaximum = wxS("100");
    m_strMinimum = wxS("0");
    m_strStep = wxS("1");
    m_strValue = wxS("0");
    m_nSpare = 0;
    m_nUpIcon = 10;
    m_nDownIcon = 14;
    // Goes last because it looks up the icon cells by the two icon numbers set above. It also
    // replaces the black text colour with the default theme's, so black is never what a new
    // spinner shows.
    UpdateFromStyle();
}

wxString CWebjQuerySpinner::GetName()
{
    return wxS("jQuerySpinner");
}

int CWebjQuerySpinner::GetImageIndex()
{
    return 59;
}

bool CWebjQuerySpinner::IncludeTheme()
{
    return true;
}

bool CWebjQuerySpinner::HasEvents()
{
    return false;
}

void CWebjQuerySpinner::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(rect, view);
}

void CWebjQuerySpinner::OnEditProperties()
{
}

bool CWebjQuerySpinner::UseDIV()
{
    return true;
}

int CWebjQuerySpinner::VerticalSpacing() const
{
    // The float literal widened to double is slightly more than 0.2, so writing a plain 0.2 could
    // round to another pixel and shift published pages.
    return ConvEm2Px(static_cast<double>(0.2f), PointToPixelValue(m_nFontSize));
}

int CWebjQuerySpinner::LeftSpacing() const
{
    // The input's left margin in GetCSS and the text's indent on the canvas; the published width
    // is reduced by the same amount.
    return ConvEm2Px(static_cast<double>(0.4f), PointToPixelValue(m_nFontSize));
}

wxString CWebjQuerySpinner::PostedName() const
{
    // A browser does not submit an input without a name, so the id stands in when no field name
    // was given.
    return m_strFieldName.empty() ? m_strID : m_strFieldName;
}

// ---- Record and copying -------------------------------------------------------------

bool CWebjQuerySpinner::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    using FieldSupport::Item;
    // The record has no field names, so the order here is the file format: a field added between
    // these lines would make existing projects read wrong values from there on.
    Item(ar, m_strAccessKey);
    Item(ar, m_bDisabled);
    Item(ar, m_bIncremental);
    Item(ar, m_strMaximum);
    Item(ar, m_strMinimum);
    Item(ar, m_strFieldName);
    Item(ar, m_strStep);
    Item(ar, m_strTabIndex);
    Item(ar, m_strTitle);
    Item(ar, m_strValue);
    // Neither the preview nor the output uses this number, but it is read, written and copied,
    // because leaving it out would move every field stored after it.
    Item(ar, m_nSpare);
    Item(ar, m_nUpIcon);
    Item(ar, m_nDownIcon);
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_bBold);
    Item(ar, m_bItalic);
    Item(ar, m_bUnderline);
    SerializeColor(ar, m_colText);
    return ar.IsOk();
}

void CWebjQuerySpinner::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Icon numbers are indexes into the list of icon names, hence the upper limit of one less than
    // its count. The minimum, maximum and step are texts and are checked only when the script is
    // written.
    storedgeometry::ClampEach(
        {{m_nFontSize, 1, 999}, {m_nUpIcon, 0, kIconNameCount - 1}, {m_nDownIcon, 0, kIconNameCount - 1}});
}

CBriselObject* CWebjQuerySpinner::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQuerySpinner* clone = new CWebjQuerySpinner(m_rect);
    CloneBaseMembers(clone);
    clone->m_strAccessKey = m_strAccessKey;
    clone->m_bDisabled = m_bDisabled;
    clone->m_bIncremental = m_bIncremental;
    clone->m_strMaximum = m_strMaximum;
    clone->m_strMinimum = m_strMinimum;
    clone->m_strFieldName = m_strFieldName;
    clone->m_strStep = m_strStep;
    clone->m_strTabIndex = m_strTabIndex;
    clone->m_strTitle = m_strTitle;
    clone->m_strValue = m_strValue;
    clone->m_nSpare = m_nSpare;
    // The icon numbers must be on the clone before UpdateFromStyle below, which derives the sprite
    // cells from them.
    clone->m_nUpIcon = m_nUpIcon;
    clone->m_nDownIcon = m_nDownIcon;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    if (doc)
    {
        // Add comes before the theme refresh, because UpdateFromStyle reads the theme through the
        // page item and stops at the defaults without one.
        doc->Add(item, clone);
        clone->UpdateFromStyle();
    }
    else
    {
        // A copy on no page keeps this spinner's look, its stored text
        // colour among it.
        clone->m_colText = m_colText;
        clone->m_content = m_content;
        clone->m_clrStateBackground = m_clrStateBackground;
        clone->m_strIconImage = m_strIconImage;
        // The cells are worked out from the theme's sheet, which a copy without a page cannot
        // read, so the results are copied along with the sprite's path.
        clone->m_nUpIconLeft = m_nUpIconLeft;
        clone->m_nUpIconTop = m_nUpIconTop;
        clone->m_nUpIconRight = m_nUpIconRight;
        clone->m_nUpIconBottom = m_nUpIconBottom;
        clone->m_nDownIconLeft = m_nDownIconLeft;
        clone->m_nDownIconTop = m_nDownIconTop;
        clone->m_nDownIconRight = m_nDownIconRight;
        clone->m_nDownIconBottom = m_nDownIconBottom;
    }
    // The last step on both paths, so the identity stays as copied.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme and canvas -----------------------------------------------------------------

void CWebjQuerySpinner::FreeMemory()
{
    // The icons are kept already cropped, so they have to go whenever the theme or an icon number
    // changes; the next Draw loads them again.
    m_imgContent.reset();
    m_imgUpIcon.reset();
    m_imgDownIcon.reset();
}

void CWebjQuerySpinner::UpdateFromStyle()
{
    FreeMemory();
    // These defaults are in place before the first return, so a spinner without a page or a sheet
    // can still be drawn and published.
    m_content.SetStart(kContentBorder, 1, 3, kContentBackground);
    m_colText = kText;
    m_clrStateBackground = kStateBackground;
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxString());
    if (!sheets)
        return;
    const CCssParser& css = *sheets;
    m_content.Read(css, wxS(".ui-widget-content"), folder, true);
    // The stored text colour follows the theme (unset when the theme gives
    // none; the preview and the rule then show the default theme's).
    m_colText = css.GetColor(wxS(".ui-widget-content"));
    m_clrStateBackground = css.GetBackgroundColor(wxS(".ui-state-default"));
    m_strIconImage = jqueryui::InsideThemeFolder(folder, css.GetBackgroundImage(wxS(".ui-state-default .ui-icon")));
    // The size of one sprite cell is the same for both icons and comes from ".ui-icon"; only the
    // position differs by icon name.
    const int width = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("width"))));
    const int height = static_cast<int>(jqueryui::LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("height"))));
    IconCell(css, m_nUpIcon, width, height, m_nUpIconLeft, m_nUpIconTop, m_nUpIconRight, m_nUpIconBottom);
    IconCell(css, m_nDownIcon, width, height, m_nDownIconLeft, m_nDownIconTop, m_nDownIconRight, m_nDownIconBottom);
}

void CWebjQuerySpinner::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect whole = m_rect;
    NormalizeRect(whole);
    const int b = m_content.borderWidth;
    wxRect r = whole;
    if (b > 0)
        r.Deflate(b, b);
    // A box no larger than its own borders has no room inside, so nothing at all is painted, the
    // border included.
    if (r.width <= 0 || r.height <= 0)
        return;
    jqueryui::FillShown(dc, r, m_content.background, kContentBackground);
    if (!m_content.image.empty())
    {
        if (!m_imgContent)
            m_imgContent = std::make_unique<CBriselSimpleImage>();
        if (!m_imgContent->IsLoaded())
            m_imgContent->LoadImage(m_content.image);
        if (m_imgContent->IsLoaded())
            m_imgContent->Draw(dc, r, m_content.imageX, m_content.imageY, m_content.imageRepeat,
                               jqueryui::Shown(m_content.background, kContentBackground));
    }
    jqueryui::DrawShownBorder(dc, whole, b, m_content.border, kContentBorder, m_content.borderStyle);

    // Limited to 1 to 400 after scaling, so neither a tiny nor an extreme stored size asks the
    // system for an unusable font.
    wxFontInfo info(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 400));
    info.Family(wxFONTFAMILY_DEFAULT).Italic(m_bItalic).Bold(m_bBold).Underlined(m_bUnderline);
    if (!m_strFontFamily.empty())
        info.FaceName(m_strFontFamily);
    dc->SetFont(wxFont(info));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(jqueryui::Shown(m_colText, kText));
    int flags = 0;
    if (m_nHorizontalAlign == 1)
        flags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    else if (m_nHorizontalAlign == 2)
        flags = wxALIGN_RIGHT;
    // A vertical alignment of 0 adds no flag, which leaves the text at the top unless centring was
    // already set above; 2 means the bottom and other values the middle.
    if (m_nVerticalAlign == 2)
        flags |= wxALIGN_BOTTOM;
    else if (m_nVerticalAlign != 0)
        flags |= wxALIGN_CENTER_VERTICAL;
    wxRect text = r;
    const int l = LeftSpacing();
    text.x += l;
    text.width -= l;
    // A long value may be wider than the box, so drawing is clipped to the inside. The clip lasts
    // only for this block and is gone before the button strip is painted over the text's right
    // end.
    if (text.width > 0)
    {
        CClipScope clip(*dc, r);
        dc->DrawLabel(m_strValue, text, flags);
    }

    // The two buttons share a strip 16 pixels wide at the right edge, with a one-pixel line in the
    // border colour just left of it.
    const wxRect strip(r.x + r.width - 16, r.y, 16, r.height);
    jqueryui::FillShown(dc, strip, m_clrStateBackground, kStateBackground);
    jqueryui::FillShown(dc, wxRect(strip.x - 1, strip.y, 1, strip.height), m_content.border, kContentBorder);
    if (!m_strIconImage.empty())
    {
        LoadIcon(m_imgUpIcon, m_strIconImage, m_nUpIconLeft, m_nUpIconTop, m_nUpIconRight, m_nUpIconBottom);
        LoadIcon(m_imgDownIcon, m_strIconImage, m_nDownIconLeft, m_nDownIconTop, m_nDownIconRight,
                 m_nDownIconBottom);
    }
    const int upWidth = m_nUpIconRight - m_nUpIconLeft, upHeight = m_nUpIconBottom - m_nUpIconTop;
    // Each icon is centred in its half of the strip. With a strip 40 high and icons 16 high, the
    // upper one starts at (20 - 16) / 2 = 2 and the lower one at 20 + 2 = 22.
    if (m_imgUpIcon && m_imgUpIcon->IsLoaded() && upWidth > 0 && upHeight > 0)
        m_imgUpIcon->Draw(dc, wxRect(strip.x, strip.y + (strip.height / 2 - upHeight) / 2, upWidth, upHeight));
    const int downWidth = m_nDownIconRight - m_nDownIconLeft, downHeight = m_nDownIconBottom - m_nDownIconTop;
    if (m_imgDownIcon && m_imgDownIcon->IsLoaded() && downWidth > 0 && downHeight > 0)
        m_imgDownIcon->Draw(dc, wxRect(strip.x - 1, strip.y + strip.height / 2 + (strip.height / 2 - downHeight) / 2,
                                       downWidth, downHeight));
}

// ---- Published element ------------------------------------------------------------------

void CWebjQuerySpinner::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const int v = VerticalSpacing(), l = LeftSpacing(), b = m_content.borderWidth;
    // What is left after the margins above and below and the border: 26 with a spacing of 3 and a
    // border of 1 gives 18. The same number is used as line height, which keeps the single line of
    // text in the middle.
    const int height = m_rect.height - 2 * v - 2 * b;
    wxString style;
    // The left spacing, both borders and the right margin of 22 come off, so that the whole fills
    // the box again. A width of 120 with a left spacing of 5 and a border of 1 gives 91, and 5 +
    // 91 + 22 + 2 is 120.
    style << wxS(" style=\"width:") << ToString(m_rect.width - l - 2 * b - 22) << wxS("px;height:") << ToString(height)
          << wxS("px;line-height:") << ToString(height) << wxS("px;");
    if (!bare)
        style << ToSafeAttribute(m_strCustomStyle);
    style << wxS("\"");
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<input type=\"text\" id=\"") << ToSafeAttribute(m_strID) << wxS("\"") << style << wxS(" name=\"")
         << ToSafeAttribute(PostedName()) << wxS("\" value=\"") << ToSafeLineAttribute(m_strValue) << wxS("\"");
    // A tab index only as digits and an access key as one character: a
    // browser takes nothing else.
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    const wxString accessKey = FieldSupport::SafeAccessKey(m_strAccessKey);
    if (!tabIndex.empty())
        html << wxS(" tabindex=\"") << ToSafeAttribute(tabIndex) << wxS("\"");
    // XHTML does not allow an attribute without a value, so the flag is spelled out there.
    if (m_bDisabled)
        html << (UseXHTML() ? wxS(" disabled=\"disabled\"") : wxS(" disabled"));
    if (!accessKey.empty())
        html << wxS(" accesskey=\"") << ToSafeAttribute(accessKey) << wxS("\"");
    if (!m_strTitle.empty())
        html << wxS(" title=\"") << ToSafeAttribute(m_strTitle) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQuerySpinner::GetCSS()
{
    const wxString id = EscapeCSSIdentifier(m_strID);
    const int v = VerticalSpacing(), l = LeftSpacing();
    const wxColour text = jqueryui::Shown(m_colText, kText);
    wxString css;
    // This rule is written for every spinner, as the input needs its font and margins in any case;
    // the wrapper's rule further down appears only when there is something to say.
    css << wxS("#") << id << kEnd << wxS("{") << kEnd;
    // Two padded digits per channel keep the colour at six: the default 39, 121, 170 becomes
    // #2779AA.
    css << wxString::Format(wxS("   color :#%02X%02X%02X;"), text.Red(), text.Green(), text.Blue()) << kEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
    css << GetFontWeightCSS(m_bBold, false);
    if (m_bItalic)
        css << wxS("   font-style: italic;") << kEnd;
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    if (m_bUnderline)
        css << wxS("   text-decoration: underline;") << kEnd;
    // The right margin keeps the input clear of the widget's buttons. Its 22 pixels and both
    // spacings are the amounts WriteHTMLCode takes off the inline size, so a change here needs the
    // same change there.
    css << wxS("   margin: ") << ToString(v) << wxS("px 22px ") << ToString(v) << wxS("px ") << ToString(l) << wxS("px;")
        << kEnd;
    css << wxS("   text-align: ")
        << (m_nHorizontalAlign == 1 ? wxS("center") : m_nHorizontalAlign == 2 ? wxS("right") : wxS("left")) << wxS(";")
        << kEnd << wxS("   vertical-align: middle;") << kEnd;
    if (m_colShadow.IsOk())
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    css << wxS("}") << kEnd;
    const wxString animation = GetAnimationCSS();
    if (m_nOpacity != 100 || !animation.empty() || GetMarginLeft() != 0 || GetMarginTop() != 0 ||
        GetMarginRight() != 0 || GetMarginBottom() != 0)
    {
        // Opacity and animation go on the wrapper, so they take in the buttons the widget adds
        // beside the input.
        css << wxS("#bz_") << id << kEnd << wxS("{") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << animation << wxS("}") << kEnd;
    }
    css << GetTransitionCSS(true);
    return css;
}

wxString CWebjQuerySpinner::GetDocumentReadyScript()
{
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kEnd << wxS("   {") << kEnd;
    // Both switches are written only when they differ from the widget's defaults. Their trailing
    // commas are fine because min always follows.
    if (m_bDisabled)
        script << wxS("      disabled: true,") << kEnd;
    if (!m_bIncremental)
        script << wxS("      incremental: false,") << kEnd;
    // A text that is no number would end the page's script: the default
    // takes its place.
    script << wxS("      min: ") << jqueryui::NumberOr(m_strMinimum, wxS("0")) << wxS(",") << kEnd;
    script << wxS("      max: ") << jqueryui::NumberOr(m_strMaximum, wxS("100")) << wxS(",") << kEnd;
    // The last option, so it has no comma. No value is passed: the widget takes its start value
    // from the input's value attribute.
    script << wxS("      step: ") << jqueryui::NumberOr(m_strStep, wxS("1")) << kEnd;
    script << wxS("   };") << kEnd;
    script << wxS("   $(\"") << EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID)) << wxS("\").spinner(")
           << options << wxS(");") << kEnd;
    return script;
}

void CWebjQuerySpinner::IncludeResource(wxArrayString& files)
{
    // The spinner builds its arrows with jQuery UI's button widget, so the button file has to be
    // listed before it.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.button.min.js"), wxS("jquery.ui.spinner.min.js")})
        AddIfUnique(files, file);
}

wxString CWebjQuerySpinner::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    // The input's margins lie outside its width and height, so they are taken off the layout's
    // box. A box of 120 by 30 with a left spacing of 5 and a vertical spacing of 3 gives 93 by 24.
    return GetImportantSize(EscapeCSSIdentifier(m_strID), width - LeftSpacing() - 22, height - 2 * VerticalSpacing(),
                            important);
}
