// CWebjQueryToolTip: fields, record, copying, the canvas placeholder and
// the tooltip's style rule and script.
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <cstdlib>

// Keeps the settings of a jQuery UI tooltip and turns them into one style rule and one script for
// the page, while WriteHTMLCode writes nothing. A new object starts from CommonConstruct;
// Serialize carries its fields to and from the record, and ClampStoredNumbers brings the numbers
// into the ranges the output expects. GetDocumentReadyScript does the main work: it joins the
// results of TargetElementID, EscapedText and OffsetText into an options object and attaches the
// widget to the target's element.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryToolTip, CBriselObject);

namespace
{
const wxString kEnd = wxS("\r\n");
} // namespace

CWebjQueryToolTip::CWebjQueryToolTip()
{
    CommonConstruct();
}

CWebjQueryToolTip::CWebjQueryToolTip(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebjQueryToolTip::~CWebjQueryToolTip() = default;

// Both constructors come through here, so they start alike. The two alignments of 0 make
// GetDocumentReadyScript write my "right bottom" and at "left top": the tooltip's lower right
// corner meets the target's upper left one.
void CWebjQueryToolTip::CommonConstruct()
{
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_bBold = m_bItalic = m_bUnderline = false;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = m_nPaddingLeft = 4;
    m_nAnimation = 1;
    m_nHorizontalOffset = 0;
    m_nVerticalOffset = 0;
    m_bTrackMouse = false;
}

wxString CWebjQueryToolTip::GetName()
{
    return wxS("jQueryToolTip");
}

int CWebjQueryToolTip::GetImageIndex()
{
    return 60;
}

bool CWebjQueryToolTip::IncludeTheme()
{
    return true;
}

void CWebjQueryToolTip::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(rect, view);
}

void CWebjQueryToolTip::OnEditProperties()
{
}

bool CWebjQueryToolTip::UseDIV()
{
    return false;
}

bool CWebjQueryToolTip::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    using FieldSupport::Item;
    // The order of these calls is the order of the fields in the record, so moving or inserting
    // one would make existing records read into the wrong fields.
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_bBold);
    Item(ar, m_bItalic);
    Item(ar, m_bUnderline);
    Item(ar, m_strTargetID);
    Item(ar, m_nAnimation);
    Item(ar, m_nHorizontalOffset);
    Item(ar, m_nVerticalOffset);
    Item(ar, m_bTrackMouse);
    Item(ar, m_strText);
    return ar.IsOk();
}

void CWebjQueryToolTip::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each entry is a field with its lowest and highest value: a stored animation of 7 becomes 2,
    // a font size of 0 becomes 1. An alignment may also be -1, which the script treats like 1, as
    // centred.
    storedgeometry::ClampEach({{m_nFontSize, 1, 999},
                               {m_nAnimation, 0, 2},
                               {m_nHorizontalAlign, -1, 2},
                               {m_nVerticalAlign, -1, 2},
                               {m_nHorizontalOffset, 0, 99},
                               {m_nVerticalOffset, 0, 99}});
}

CBriselObject* CWebjQueryToolTip::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQueryToolTip* clone = new CWebjQueryToolTip(m_rect);
    CloneBaseMembers(clone);
    clone->m_strTargetID = m_strTargetID;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nHorizontalOffset = m_nHorizontalOffset;
    clone->m_nVerticalOffset = m_nVerticalOffset;
    clone->m_strText = m_strText;
    clone->m_bTrackMouse = m_bTrackMouse;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    // Without a document the clone is returned but not added to one here.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

void CWebjQueryToolTip::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    if (r.width <= 0 || r.height <= 0)
        return;
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(r);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(wxColour(204, 204, 204));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    CClipScope clip(*dc, r);
    dc->DrawLabel(_("jQuery ToolTip"), r, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

void CWebjQueryToolTip::WriteHTMLCode(CPageBuffer& /*out*/, bool /*bare*/)
{
}

// The rule is for the class .ui-tooltip, not for an id, so it styles every tooltip on the page.
// Where several such rules are written, the later one wins for the properties both set.
wxString CWebjQueryToolTip::GetCSS()
{
    wxString css;
    css << wxS(".ui-tooltip") << kEnd << wxS("{") << kEnd;
    css << wxS("   padding: ") << ToString(m_nPaddingTop) << wxS("px ") << ToString(m_nPaddingRight) << wxS("px ")
        << ToString(m_nPaddingBottom) << wxS("px ") << ToString(m_nPaddingLeft) << wxS("px;") << kEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
    css << wxS("   font-weight: ") << (m_bBold ? wxS("bold") : wxS("normal")) << wxS(";") << kEnd;
    if (m_bItalic)
        css << wxS("   font-style: italic;") << kEnd;
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    if (m_bUnderline)
        css << wxS("   text-decoration: underline;") << kEnd;
    css << wxS("}") << kEnd;
    return css;
}

wxString CWebjQueryToolTip::TargetElementID()
{
    // UseDivPrefix gets a copy, so the stored target ID stays as it is whatever the call does with
    // its argument.
    wxString id = m_strTargetID;
    return (UseDivPrefix(id) ? wxS("bz_") : wxS("")) + m_strTargetID;
}

wxString CWebjQueryToolTip::EscapedText(const wxString& text)
{
    wxString escaped = text;
    // The backslash first, so that the escapes added below stay escapes.
    escaped.Replace(wxS("\\"), wxS("\\\\"));
    escaped.Replace(wxS("\n"), wxS("<br>"));
    escaped.Replace(wxS("\r"), wxS(""));
    escaped.Replace(wxS("'"), wxS("\\'"));
    // A "</script>" in the text must not end the page's script element.
    escaped.Replace(wxS("</"), wxS("<\\/"));
    // Nor may a PHP page run a "<?" in the text.
    escaped.Replace(wxS("<?"), wxS("<\\?"));
    // Control characters, and the line and paragraph separators that end a
    // script string in older browsers, as escapes.
    wxString out;
    out.reserve(escaped.length());
    for (const wxUniChar c : escaped)
    {
        const unsigned long code = c.GetValue();
        if (code < 0x20 || code == 0x7F || code == 0x2028 || code == 0x2029)
            out << wxString::Format(wxS("\\u%04lx"), code);
        else
            out << c;
    }
    return out;
}

// The result is appended directly to an alignment word, so 5 turns "right" into "right+5" and 0
// leaves the word alone. The negative branch widens to long long first, because negating the
// lowest int would overflow.
wxString CWebjQueryToolTip::OffsetText(int offset)
{
    if (offset > 0)
        return wxS("+") + ToString(offset);
    if (offset < 0)
        return wxS("-") + wxString::Format(wxS("%lld"), -static_cast<long long>(offset));
    return wxString();
}

wxString CWebjQueryToolTip::GetDocumentReadyScript()
{
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    const wxString selector = EscapeJSString(wxS("#") + EscapeCSSIdentifier(TargetElementID()));
    wxString hMy = wxS("center"), hAt = wxS("center"), vMy = wxS("center"), vAt = wxS("center");
    // In jQuery UI's position option, "my" is the point on the tooltip and "at" the point on the
    // target. Opposite sides put the tooltip beside the target instead of over it. Horizontal 0
    // with offset 5 and vertical 2 with offset 0 give my "right+5 top" and at "left bottom". Other
    // values keep "center" on both sides.
    if (m_nHorizontalAlign == 0)
        hMy = wxS("right"), hAt = wxS("left");
    else if (m_nHorizontalAlign == 2)
        hMy = wxS("left"), hAt = wxS("right");
    if (m_nVerticalAlign == 0)
        vMy = wxS("bottom"), vAt = wxS("top");
    else if (m_nVerticalAlign == 2)
        vMy = wxS("top"), vAt = wxS("bottom");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kEnd << wxS("   {") << kEnd;
    if (m_bTrackMouse)
        script << wxS("      track: true,") << kEnd;
    // A value outside 0 to 2 writes neither option, which leaves the widget's own defaults in
    // force.
    switch (m_nAnimation)
    {
    case 0:
        script << wxS("      hide: false,") << kEnd << wxS("      show: false,") << kEnd;
        break;
    case 1:
        script << wxS("      hide: true,") << kEnd << wxS("      show: true,") << kEnd;
        break;
    case 2:
        script << wxS("      hide: 'slideUp',") << kEnd << wxS("      show: 'slideDown',") << kEnd;
        break;
    default:
        break;
    }
    script << wxS("      content: '") << EscapedText(m_strText) << wxS("',") << kEnd;
    // By default the widget serves just elements with a title attribute; naming the target here
    // makes it show the content on an element that has none.
    script << wxS("      items: '") << selector << wxS("',") << kEnd;
    script << wxS("      position: { my: \"") << hMy << OffsetText(m_nHorizontalOffset) << wxS(" ") << vMy
           << OffsetText(m_nVerticalOffset) << wxS("\", at: \"") << hAt << wxS(" ") << vAt
           << wxS("\", collision: \"flipfit\" }") << kEnd;
    script << wxS("   };") << kEnd;
    script << wxS("   $(\"") << selector << wxS("\").tooltip(") << options << wxS(");") << kEnd;
    return script;
}

void CWebjQueryToolTip::IncludeResource(wxArrayString& files)
{
    // Position comes before tooltip, which uses it to place its box.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.position.min.js"), wxS("jquery.ui.tooltip.min.js")})
        AddIfUnique(files, file);
}
