// The horizontal rule: its record, drawing, hr element, style rule, rows
// and the look it takes from the page's jQuery UI theme.
#include "objects/shape/WebLine.h"
#include "objects/KindInsertion.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstdlib>

// wxWidgets creates the object by its class name through the default constructor, so that
// constructor has to stay.
wxIMPLEMENT_DYNAMIC_CLASS(CWebLine, CBriselObject);

namespace
{
// The theme flag is in files of this version and later.
const int kVersionLineTheme = 190;
const wxString kLineEnd = "\r\n";
// The same class that WriteHTMLCode gives the hr element, so the canvas takes its look from the
// theme rule that styles the published page.
const char* const kHeader = ".ui-widget-header";
} // namespace

CWebLine::CWebLine()
{
    CommonConstruct();
}

CWebLine::CWebLine(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebLine::~CWebLine() = default;

void CWebLine::CommonConstruct()
{
    CBriselObject::CommonConstruct();
    m_nLineReserved = 3;
    m_bUseTheme = false;
    m_colThemeBorder = wxNullColour;
    m_nThemeBorderWidth = 0;
    m_nThemeBorderStyle = 3;
    m_colFill = wxColour(244, 244, 244);
    m_bHideMarginRows = false;
}

wxString CWebLine::GetName()
{
    return "Line";
}

int CWebLine::GetImageIndex()
{
    return 2;
}

bool CWebLine::IncludeTheme()
{
    return m_bUseTheme;
}

void CWebLine::OnEditProperties()
{
}

bool CWebLine::UseDIV()
{
    return false;
}

int CWebLine::GetBorderWidth()
{
    return m_bUseTheme ? m_nThemeBorderWidth : 0;
}

void CWebLine::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    // Works on a copy, so drawing leaves the stored rectangle as it is.
    NormalizeRect(r);
    DeflateRect(r, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    DrawBoxShadowRect(dc, r, false);
    // An unset fill is drawn black, and GetCSS writes black for it too.
    dc->SetBrush(wxBrush(m_colFill.IsOk() ? m_colFill : *wxBLACK));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(r);
    if (!m_bUseTheme)
        return;
    if (!m_strThemeImage.empty())
    {
        // The picture is loaded at the first drawing, and again after FreeMemory has unloaded it.
        // If loading fails, the plain fill stays visible and the next drawing tries again.
        if (!m_ThemeImage.IsLoaded())
            m_ThemeImage.LoadImage(m_strThemeImage);
        if (m_ThemeImage.IsLoaded())
            m_ThemeImage.Draw(dc, r, m_strThemeHorizontal, m_strThemeVertical, m_strThemeRepeat, m_colFill);
    }
    if (m_nThemeBorderWidth > 0)
    {
        CBorder border;
        border.SetWidth(m_nThemeBorderWidth);
        border.SetColor(m_colThemeBorder.IsOk() ? m_colThemeBorder : *wxBLACK);
        border.SetStyle(m_nThemeBorderStyle);
        border.Draw(dc, m_rect);
    }
}

CBriselObject* CWebLine::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebLine* clone = new CWebLine(m_rect);
    CloneBaseMembers(clone);
    clone->m_nLineReserved = m_nLineReserved;
    clone->m_bUseTheme = m_bUseTheme;
    // Without a document and a page item the clone is put on no page and is only returned to the
    // caller.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// Values are read in the order in which they are written, the base class's first. A new field has
// to go at the end of both branches, behind a version test of its own.
bool CWebLine::Serialize(wxSerialize& ar)
{
    CBriselObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_nLineReserved << m_bUseTheme;
        return ar.IsOk();
    }
    ar >> m_nLineReserved;
    // An older file has no flag at this place; reading one would take bytes that belong to
    // whatever follows. The line then keeps the constructor's false.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionLineTheme)
        ar >> m_bUseTheme;
    return ar.IsOk();
}

void CWebLine::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // The id's quote is left open, and the next piece, class or style, begins by closing it. With
    // the theme the tag starts as id="Line1" class="ui-widget-header" style="...", without it the
    // class part is simply missing.
    html += "<hr id=\"" + ToSafeAttribute(m_strID);
    if (m_bUseTheme)
        html += "\" class=\"ui-widget-header";
    // The $...$ marks are written as they stand, not as numbers; the object's position and size
    // are not read here.
    html += "\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;";
    if (!m_bVisible)
        html += "visibility:hidden;";
    html += "z-index:$Z_INDEX$;";
    // The custom style comes last within the attribute, so that its declarations win over the
    // earlier ones for the same property.
    if (!bare)
        html += m_strCustomStyle;
    html += "\"";
    if (!bare && !m_strInsideTag.empty())
        html += " " + m_strInsideTag;
    html += ">";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

wxString CWebLine::GetCSS()
{
    wxString css = "#" + EscapeCSSIdentifier(m_strID) + kLineEnd + "{" + kLineEnd;
    // With the theme no colours or border are written: an ID rule outranks a class rule and would
    // override the look of ui-widget-header.
    if (!m_bUseTheme)
    {
        const wxString colour = RGB2String(m_colFill.IsOk() ? m_colFill : *wxBLACK);
        css += "   color: " + colour + ";" + kLineEnd;
        css += "   background-color: " + colour + ";" + kLineEnd;
        css += "   border-width: 0;" + kLineEnd;
    }
    // Browsers give an hr margins of their own, so a line without margins needs an explicit 0.
    if (GetMarginLeft() != 0 || GetMarginTop() != 0 || GetMarginRight() != 0 || GetMarginBottom() != 0)
        css += GetMarginCSS();
    else
        css += "   margin: 0;" + kLineEnd;
    css += "   padding: 0;" + kLineEnd;
    if (m_nOpacity != 100)
        css += GetOpacityCSS(m_nOpacity, false);
    css += GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    css += GetAnimationCSS();
    css += "}" + kLineEnd;
    // Added after the closing brace, outside the rule of the element itself.
    css += GetTransitionCSS(false);
    return css;
}

void CWebLine::FreeMemory()
{
    CBriselObject::FreeMemory();
    m_ThemeImage.UnloadImage();
}

void CWebLine::UpdateFromStyle()
{
    // The theme folder is known only through the page, so a line that is on no page keeps its
    // present look.
    if (!m_bUseTheme || !m_pPageItem)
        return;
    UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
}

void CWebLine::UpdateFromTheme(const wxString& folder)
{
    if (!m_bUseTheme)
        return;
    // Drops the picture of the previous theme; otherwise Draw would find it loaded and go on
    // showing it.
    FreeMemory();
    CCssParser parser;
    // The header rule is read whenever the theme sheet is there; the slider
    // sheet adds to it when the theme has one.
    if (!parser.Load(folder + "/jquery.ui.theme.css"))
        return;
    if (wxFileName::FileExists(folder + "/jquery.ui.slider.css"))
        parser.Load(folder + "/jquery.ui.slider.css");
    // The theme's colour replaces the line's own fill, since both share m_colFill. If the header
    // rule names no colour, the present fill stays.
    const wxColour background = parser.GetBackgroundColor(kHeader);
    if (background.IsOk())
        m_colFill = background;
    // Unlike the fill, these are taken even when the rule does not set them: Draw uses black for
    // an invalid border colour and skips an empty picture name.
    m_colThemeBorder = parser.GetBorderColor(kHeader);
    m_nThemeBorderWidth = parser.GetBorderWidth(kHeader);
    m_nThemeBorderStyle = parser.GetBorderStyle(kHeader);
    m_strThemeImage = parser.GetBackgroundImage(kHeader);
    m_strThemeHorizontal = parser.GetBackgroundPosition(kHeader, true);
    m_strThemeVertical = parser.GetBackgroundPosition(kHeader, false);
    m_strThemeRepeat = parser.GetValue(kHeader, "background-repeat");
}

bool CWebLine::FinishInsertion(CKindInsertion& insertion)
{
    // A rule dragged straight across the page: the drag gave it no height,
    // so no size reached it. It spans the drag and is at least one pixel
    // high, and its insertion is a change of the page like any other.
    if (m_rect.width <= 1 || m_rect.height <= 1)
    {
        // Taking the smaller coordinate lets the drag run in any direction: from (200, 50) to (80,
        // 50) gives a rule at (80, 50) that is 120 wide and 1 high.
        const wxPoint from = insertion.from, to = insertion.to;
        m_rect = wxRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(1, std::abs(to.x - from.x)),
                        std::max(1, std::abs(to.y - from.y)));
        if (m_pDoc)
            m_pDoc->m_bGeometryChanged = true;
    }
    return true;
}
