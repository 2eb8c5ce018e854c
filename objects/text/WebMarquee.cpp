/*
 * Publishes a rich text inside an HTML marquee element and keeps the motion settings that go with
 * it. The text itself stays with CWebText: loading, copying and writing each run the base method
 * for the text part and then handle the marquee's own numbers here. Direction and behaviour are
 * stored as indexes into the two name tables below, so they are kept in range before they are
 * looked up. WriteHTMLCode produces the element and GetCSS the rule for it; both use the same id,
 * and a named style replaces most of that rule.
 */
#include "objects/text/WebMarquee.h"
#include "core/StoredGeometry.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include <wx/mstream.h>

#include <algorithm>

// The class has its own class info, and CWebText compares that exactly: GiveUpDrawing,
// TakeOverDrawing, DrawAsCopyOf and DrawsAlike therefore leave a marquee out.
wxIMPLEMENT_DYNAMIC_CLASS(CWebMarquee, CWebText);

namespace
{
// The position in each table is the number stored in the project, so reordering the entries would
// change saved marquees. A new entry also needs the upper limits in ClampStoredNumbers and
// WriteHTMLCode raised.
const char* const kDirections[] = {"left", "right", "up", "down"};
const char* const kBehaviours[] = {"scroll", "slide", "alternate"};

// The leading blank lets calls be chained straight after the tag name: "loop" with 0 gives a blank
// and then loop="0".
wxString Attribute(const char* name, const wxString& value)
{
    return wxString(" ") + name + "=\"" + ToSafeAttribute(value) + "\"";
}
} // namespace

CWebMarquee::CWebMarquee()
{
    CommonConstruct();
}

CWebMarquee::CWebMarquee(const wxRect& rect) : CWebText(rect)
{
    CommonConstruct();
}

CWebMarquee::~CWebMarquee() = default;

// Runs after the CWebText constructor has set its own defaults, so the values here win. The fill
// type is left transparent, which means the blue fill colour shows only once another fill type is
// chosen.
void CWebMarquee::CommonConstruct()
{
    m_ReservedText = wxS("Marquee");
    m_ReservedMarqueeColor = wxColour(255, 255, 255);
    m_Direction = 0;
    m_ScrollDelay = 90;
    m_ScrollAmount = 6;
    m_Loop = 0;
    m_Behaviour = 0;
    m_PauseOnHover = false;

    m_colFill = wxColour(147, 190, 235);
    m_nVerticalAlign = 0;
    m_colBorder = wxColour(0, 0, 0);
    m_nBorderWidth = 0;
    m_nBorderStyle = CBorder::StyleSolid;
    m_bEditorScrollbar = true;
}

void CWebMarquee::Initialize(wxString& /*fontFace*/, int /*fontSize*/)
{
}

wxString CWebMarquee::GetName()
{
    return wxS("Marquee");
}

int CWebMarquee::GetImageIndex()
{
    return 5;
}

wxString CWebMarquee::GetCustomStyle()
{
    return wxS("overflow:hidden;");
}

// Goes past CWebText::MoveTo, which lays out again only when the size changes. GetBuffer also
// reads a text that is still in stored form and gives up its stored bytes, so the next save writes
// the XML anew.
void CWebMarquee::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(rect, view);
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
}

bool CWebMarquee::UseDIV()
{
    return false;
}

wxString CWebMarquee::GetBkColor()
{
    if (m_nFillType == FillTransparent)
        return wxString();
    return RGB2String(m_colFill);
}

CBriselObject* CWebMarquee::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebMarquee* clone = new CWebMarquee(m_rect);
    // The text's part goes through its record, so that the copy keeps the
    // text in the form it is stored in and writes the same bytes.
    {
        // The writing archive is flushed and closed in its own block before the stream is read.
        // The qualified Serialize calls move the text's part only, which is why the marquee's
        // fields are copied one by one below.
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out);
            CWebText::Serialize(ar);
            ar.Flush();
        }
        wxMemoryInputStream in(out);
        wxSerialize ar(in);
        ar.SetUserData(m_pDoc);
        clone->CWebText::Serialize(ar);
    }
    CloneBaseMembers(clone);

    clone->m_ReservedText = m_ReservedText;
    clone->m_ReservedMarqueeColor = m_ReservedMarqueeColor;
    clone->m_Direction = m_Direction;
    clone->m_ScrollDelay = m_ScrollDelay;
    clone->m_ScrollAmount = m_ScrollAmount;
    clone->m_Loop = m_Loop;
    clone->m_Behaviour = m_Behaviour;
    clone->m_nBorderStyle = m_nBorderStyle;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_PauseOnHover = m_PauseOnHover;

    if (doc && item)
    {
        doc->Add(item, clone);
        if (m_nFillType != FillTransparent)
            clone->m_colFill = m_colFill;
    }
    CopyIdentityTo(clone);
    return clone;
}

// Both branches must keep the same order, since the record has no field names. CWebText::Serialize
// ends with a Layout call, but that returns at once for a text just read, so the border read here
// still counts for the first layout.
bool CWebMarquee::Serialize(wxSerialize& ar)
{
    CWebText::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_ReservedText;
        SerializeColor(ar, m_ReservedMarqueeColor);
        ar << m_Direction << m_ScrollDelay << m_ScrollAmount << m_Loop << m_Behaviour << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_PauseOnHover;
        return ar.IsOk();
    }
    ar >> m_ReservedText;
    SerializeColor(ar, m_ReservedMarqueeColor);
    ar >> m_Direction >> m_ScrollDelay >> m_ScrollAmount >> m_Loop >> m_Behaviour >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    ar >> m_PauseOnHover;
    // A border read from a damaged record must not reach the layout negative.
    m_nBorderWidth = std::max(0, m_nBorderWidth);
    return ar.IsOk();
}

void CWebMarquee::ClampStoredNumbers()
{
    CWebText::ClampStoredNumbers();
    // The limits 3 and 2 are the last indexes of kDirections and kBehaviours.
    storedgeometry::ClampEach({{m_Direction, 0, 3},
                               {m_ScrollDelay, 0, 999},
                               {m_ScrollAmount, 0, 999},
                               {m_Loop, 0, 999},
                               {m_Behaviour, 0, 2}});
}

void CWebMarquee::WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog)
{
    // Both numbers index an array below, and a value set since loading has not passed through
    // ClampStoredNumbers. A direction of 7 would become 3, "down".
    m_Behaviour = std::clamp(m_Behaviour, 0, 2);
    m_Direction = std::clamp(m_Direction, 0, 3);

    wxString html = wxS("<marquee");
    html << Attribute("direction", kDirections[m_Direction]);
    html << Attribute("scrolldelay", ToString(m_ScrollDelay));
    html << Attribute("scrollamount", ToString(m_ScrollAmount));
    html << Attribute("behavior", kBehaviours[m_Behaviour]);
    html << Attribute("loop", ToString(m_Loop));
    if (!forObjectHtmlDialog)
    {
        // The placeholders are filled by the page generator; the custom
        // style is the user's own CSS, escaped for the attribute only.
        wxString style = wxS("position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
        if (!m_bVisible)
            style << wxS("visibility:hidden;");
        style << wxS("z-index:$Z_INDEX$;") << m_strCustomStyle;
        html << Attribute("style", style);
    }
    if (!m_strStyle.empty())
        html << Attribute("class", m_strStyle);
    html << Attribute("id", m_strID);
    if (m_PauseOnHover)
        html << wxS(" onmouseover=\"this.stop()\" onmouseout=\"this.start()\"");
    if (!forObjectHtmlDialog && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">\r\n");

    // The text inside, without the custom HTML around the object, which
    // stands around the marquee element instead.
    const wxString before = m_strBeforeTag;
    const wxString after = m_strAfterTag;
    m_strBeforeTag.clear();
    m_strAfterTag.clear();
    const bool asImage = m_bPublishAsImage;
    m_bPublishAsImage = false;
    CPageBuffer text;
    CWebText::WriteHTMLCode(text, forObjectHtmlDialog);
    html << text.ToString();
    m_bPublishAsImage = asImage;
    m_strBeforeTag = before;
    m_strAfterTag = after;
    html << wxS("</marquee>");

    if (!forObjectHtmlDialog)
        html = m_strBeforeTag + html + m_strAfterTag;
    out += html;
}

// CWebText::AppendCSS comes here for a marquee, as its class is not CWebText itself. The selector
// is the plain id without the "bz_" prefix, because the marquee element carries the id itself.
wxString CWebMarquee::GetCSS()
{
    const wxString selector = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    if (m_strStyle.empty())
    {
        css << selector << wxS("\r\n{\r\n");
        css << GetBackgroundHTML();
        // Written for a width of 0 too: the defaults give "border: 0px #000000 solid;".
        css << wxS("   border: ") << ToString(m_nBorderWidth) << wxS("px ") << RGB2String(m_colBorder) << wxS(" ")
            << CBorder::GetStyleName(m_nBorderStyle) << wxS(";\r\n");
        if (m_nBorderRadius != 0)
        {
            const wxString radius = ToString(m_nBorderRadius);
            css << wxS("   -moz-border-radius: ") << radius << wxS("px;\r\n");
            css << wxS("   -webkit-border-radius: ") << radius << wxS("px;\r\n");
            css << wxS("   border-radius: ") << radius << wxS("px;\r\n");
        }
        // 0 writes no alignment at all, while 1, the default from CWebText, falls through to
        // "left".
        if (m_nHorizontalAlign != 0)
        {
            css << wxS("   text-align: ");
            switch (m_nHorizontalAlign)
            {
            case 2:
                css << wxS("center");
                break;
            case 3:
                css << wxS("right");
                break;
            case 4:
                css << wxS("justify");
                break;
            default:
                css << wxS("left");
                break;
            }
            css << wxS(";\r\n");
        }
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css << GetAnimationCSS();
        css << wxS("}\r\n");
    }
    // Stands outside the condition, so transitions are written even when a named style replaces
    // the rule above.
    css << GetTransitionCSS(false);
    return css;
}
