#include "objects/form/BubbleStyle.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"

CBubbleStyle::CBubbleStyle()
    : m_FontName("Arial"), m_TextColor(0, 0, 0), m_HintColor(0, 255, 0), m_ErrorColor(255, 0, 0),
      m_BorderColor(128, 128, 128)
{
}

CBubbleStyle::~CBubbleStyle() = default;

wxString CBubbleStyle::GetBubbleStyle() const
{
    const wxString end = wxS("',\r\n");
    wxString text;
    text << wxS("      color_text: '") << RGB2String(m_TextColor) << end;
    text << wxS("      color_hint: '") << RGB2String(m_HintColor) << end;
    text << wxS("      color_error: '") << RGB2String(m_ErrorColor) << end;
    text << wxS("      color_border: '") << RGB2String(m_BorderColor) << end;
    text << wxS("      nohint: ") << (m_NoHint ? wxS("true") : wxS("false")) << wxS(",\r\n");
    // A quote in a stored font name must not end the script's string.
    text << wxS("      font_family: '") << EscapeJSString(m_FontName) << end;
    text << wxS("      font_size: '") << PointToPixel(m_FontSize) << wxS("px',\r\n");
    if (m_FontStyle == 2 || m_FontStyle == 3)
        text << wxS("      font_weight: 'bold',\r\n");
    if (m_FontStyle == 1 || m_FontStyle == 3)
        text << wxS("      font_style: 'italic',\r\n");
    text << wxS("      position: '")
         << (m_Position == 2 ? wxS("centerright") : m_Position == 1 ? wxS("topright") : wxS("topleft")) << end;
    text << wxS("      offsetx: ") << ToString(m_OffsetX) << wxS(",\r\n");
    text << wxS("      offsety: ") << ToString(m_OffsetY) << wxS(",\r\n");
    if (m_BubbleType == 2)
        text << wxS("      bubble_class: 'tooltip',\r\n");
    else if (m_BubbleType == 1)
        text << wxS("      bubble_class: 'bubbleleft',\r\n");
    text << wxS("      effect: '") << (m_Effect == 1 ? wxS("fade") : m_Effect == 0 ? wxS("none") : wxS("slide")) << end;
    return text;
}

void CBubbleStyle::SerializeBlock(wxSerialize& ar)
{
    if (ar.IsStoring())
        ar << m_NoHint;
    else
        ar >> m_NoHint;
    SerializeColor(ar, m_BorderColor);
    SerializeColor(ar, m_ErrorColor);
    SerializeColor(ar, m_HintColor);
    SerializeColor(ar, m_TextColor);
    if (ar.IsStoring())
        ar << m_Effect << m_BubbleType << m_FontSize << m_FontStyle << m_OffsetX << m_OffsetY << m_Position
           << m_FontName;
    else
        ar >> m_Effect >> m_BubbleType >> m_FontSize >> m_FontStyle >> m_OffsetX >> m_OffsetY >> m_Position >>
            m_FontName;
}

void CBubbleStyle::ClampStoredNumbers()
{
    storedgeometry::ClampEach({{m_OffsetX, -99, 99}, {m_OffsetY, -99, 99}, {m_FontSize, 1, 999}});
}
