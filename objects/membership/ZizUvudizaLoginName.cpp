// CZizUvudizaLoginName: record, copy, canvas look, fitting and the page's
// code.
#include "objects/membership/ZizUvudizaLoginName.h"

#include "core/ColorHelpers.h"
#include "core/PageBuffer.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/script/WebHtml.h"

#include <wx/dc.h>

#include <algorithm>

// Shows one greeting in three places, the canvas, the page and a converted snippet, from the same
// few text and font fields. ContentSize and Draw use the same font and sample name, so the size
// MoveTo enforces fits what is drawn. BodyHtml writes the span for both the page and the
// conversion, and StyleDeclarations supplies its look as a style rule or as an inline style. On a
// PHP page the span reads the session that the start-of-page code opens, so the two pieces belong
// together.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaLoginName, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");
const wxString kSampleName = wxS("Username");
} // namespace

CZizUvudizaLoginName::CZizUvudizaLoginName()
{
    CommonConstruct();
}

CZizUvudizaLoginName::CZizUvudizaLoginName(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaLoginName::CommonConstruct()
{
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_colText = wxColour(102, 102, 102);
    m_bHideOpacityRow = true;
}

wxString CZizUvudizaLoginName::GetName()
{
    return wxS("LoginName");
}

int CZizUvudizaLoginName::GetImageIndex()
{
    return 69;
}

void CZizUvudizaLoginName::OnEditProperties()
{
}

void CZizUvudizaLoginName::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    // The reserved colour is neither drawn nor written to the page here, but it is part of the
    // record, so a colour replacement reaches it too.
    ReplaceColorHelper(m_colReserved, oldColour, newColour, kind, 4);
}

void CZizUvudizaLoginName::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The helper takes wholeWord before matchCase, the reverse of this method's parameters. Both
    // are bool, so the compiler would not notice a swap.
    ReplaceWithOptions(m_strTextBefore, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strTextAfter, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strTextNotLoggedIn, find, replace, wholeWord, matchCase);
}

// Measures the three texts as one string with the sample name in the middle; a longer real name
// can need more room on the page.
wxSize CZizUvudizaLoginName::ContentSize()
{
    const wxFont font = MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    return MembershipKinds::Measure(m_strTextBefore + kSampleName + m_strTextAfter, font);
}

// Grows the requested rectangle to the content size before the base stores it. If the texts need
// 120 by 14, a request of 60 by 30 becomes 120 by 30; the position is kept.
void CZizUvudizaLoginName::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize content = ContentSize();
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, content.x);
    fitted.height = std::max(fitted.height, content.y);
    CBriselObject::MoveTo(fitted, view);
}

void CZizUvudizaLoginName::Draw(wxDC* dc)
{
    if (!dc)
        return;
    const wxFont font = MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    wxRect rect = m_rect;
    // Each text is drawn at the left edge of what remains, then the rectangle loses that text's
    // width, so the next one follows on directly. The extent is measured with the font set above.
    for (const wxString& text : {m_strTextBefore, kSampleName, m_strTextAfter})
    {
        dc->DrawLabel(text, rect, wxALIGN_LEFT | wxALIGN_TOP);
        const int width = dc->GetTextExtent(text).x;
        rect.x += width;
        rect.width -= width;
    }
}

CBriselObject* CZizUvudizaLoginName::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaLoginName* clone = new CZizUvudizaLoginName(m_rect);
    CloneBaseMembers(clone);
    clone->m_colText = m_colText;
    clone->m_colReserved = m_colReserved;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_strTextBefore = m_strTextBefore;
    clone->m_strTextAfter = m_strTextAfter;
    clone->m_nType = m_nType;
    clone->m_strTextNotLoggedIn = m_strTextNotLoggedIn;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// A stored 0 stays 0, while 5 or -1 becomes 1, the same split BodyHtml makes when it picks the
// session key.
void CZizUvudizaLoginName::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Its Type row shows the user name (0) or, for any other value, the
    // full name: read as the one it shows.
    m_nType = m_nType == 0 ? 0 : 1;
}

// The base's part comes first, then the colours, then the rest. The storing and loading lists must
// keep the same order and types, or every later value is read from the wrong place.
bool CZizUvudizaLoginName::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colReserved);
    if (ar.IsStoring())
        ar << m_strFontFamily << m_nFontSize << m_bBold << m_bItalic << m_bUnderline << m_strTextBefore
           << m_strTextAfter << m_nType << m_strTextNotLoggedIn;
    else
        ar >> m_strFontFamily >> m_nFontSize >> m_bBold >> m_bItalic >> m_bUnderline >> m_strTextBefore >>
            m_strTextAfter >> m_nType >> m_strTextNotLoggedIn;
    return ar.IsOk();
}

// The module line stands before MemberSessionStart. This code belongs at the very start of the
// page because PHP sends the session cookie as a header, which must go out before any page text.
wxString CZizUvudizaLoginName::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    // The session the name comes from.
    wxString code;
    code << wxS("<?php") << kLineEnd << MembershipModulePlaceholder() << kLineEnd << wxS("MemberSessionStart();")
         << kLineEnd << wxS("?>") << kLineEnd;
    return code;
}

// The caller's indent and line end decide the form: three spaces and a line break make the lines
// of a rule, while an empty indent and a single space make one inline string. The italic and
// underline lines appear only when set.
wxString CZizUvudizaLoginName::StyleDeclarations(const wxString& indent, const wxString& lineEnd)
{
    wxString css;
    auto line = [&](const wxString& text) { css << indent << text << lineEnd; };
    line(wxS("color: ") + RGB2String(m_colText) + wxS(";"));
    line(wxS("font-family: ") + GetFontFamilyStack(m_strFontFamily, lineEnd.empty()) + wxS(";"));
    line(wxS("font-weight: ") + wxString(m_bBold ? wxS("bold") : wxS("normal")) + wxS(";"));
    line(wxS("font-size: ") + PointToPixel(m_nFontSize) + wxS("px;"));
    if (m_bItalic)
        line(wxS("font-style: italic;"));
    line(wxS("text-align: ") +
         wxString(m_nHorizontalAlign == 1 ? wxS("center") : m_nHorizontalAlign == 0 ? wxS("left") : wxS("right")) +
         wxS(";"));
    if (m_bUnderline)
        line(wxS("text-decoration: underline;"));
    return css;
}

wxString CZizUvudizaLoginName::GetCSS()
{
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd
        << StyleDeclarations(wxS("   "), kLineEnd) << GetAnimationCSS() << wxS("}") << kLineEnd
        << GetTransitionCSS(false);
    return css;
}

// An empty style leaves the attribute out, since the page's rule for the id then gives the look.
// With the default texts, a visitor who is not logged in reads "Welcome Not logged in!".
wxString CZizUvudizaLoginName::BodyHtml(const wxString& style)
{
    const wxString key = m_nType != 0 ? wxS("fullname") : wxS("username");
    wxString html;
    html << wxS("<span id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (!style.empty())
        html << wxS(" style=\"") << ToSafeAttribute(style) << wxS("\"");
    html << wxS(">") << EscapeText(m_strTextBefore);
    // Off a PHP page nobody can be logged in.
    if (!MembershipKinds::OnPhpPage(*this))
        return html + EscapeText(m_strTextNotLoggedIn) + EscapeText(m_strTextAfter) + wxS("</span>");
    html << wxS("<?php") << kLineEnd;
    // The user name decides whether someone is logged in, even when the full name is shown.
    // Comparing with '' rather than using empty() lets a member named "0" count as logged in.
    html << wxS("if (isset($_SESSION['username']) && is_string($_SESSION['username']) && $_SESSION['username'] !== '')")
         << kLineEnd;
    html << wxS("{") << kLineEnd;
    // A session without the chosen key prints an empty name instead of raising a PHP notice. The
    // name is escaped when the page runs, because its value is not known when the code is written.
    html << wxS("   echo htmlspecialchars(isset($_SESSION['") << key << wxS("']) ? (string)$_SESSION['") << key
         << wxS("'] : '', ENT_QUOTES, 'UTF-8');") << kLineEnd;
    html << wxS("}") << kLineEnd << wxS("else") << kLineEnd << wxS("{") << kLineEnd;
    // Two escapes in this order: first for HTML, which the visitor's browser reads, then for the
    // quoted PHP string that carries the result.
    html << wxS("   echo '") << EscapePHPString(EscapeText(m_strTextNotLoggedIn)) << wxS("';") << kLineEnd;
    html << wxS("}") << kLineEnd << wxS("?>");
    html << EscapeText(m_strTextAfter) << wxS("</span>");
    return html;
}

void CZizUvudizaLoginName::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    out += BodyHtml(wxString());
}

bool CZizUvudizaLoginName::ConvertToForm()
{
    // The snippet carries the look inline and a start-of-page snippet the
    // session, so that the greeting still works and looks the same.
    MembershipKinds::AddSnippet(*this, m_rect, CWebHtml::TypeDiv, wxS("Login Name"),
                                                 BodyHtml(StyleDeclarations(wxString(), wxS(" ")).Trim()));
    MembershipKinds::AddSnippet(*this, wxRect(m_rect.GetRight() + 5, m_rect.y, 100, 100),
                                                  CWebHtml::TypeStartOfPage, wxS("Login Name"), GetStartofPageHTML());
    return true;
}
