/*
 * Holds a piece of the designer's HTML and puts it into the page unchanged, in a way that m_nType
 * decides. WriteHTMLCode writes it where the object stands, bare or inside a positioned DIV, and
 * leaves out the types that name a page place; for those the page asks GetPageHtml instead. The
 * same four members pass through Serialize and Clone, so a new one has to be added to both. On the
 * canvas Draw shows a labelled box, not the rendered HTML.
 */
#include "objects/script/WebHtml.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebHtml, CBriselObject);

CWebHtml::CWebHtml()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
}

CWebHtml::CWebHtml(const wxRect& rect) : CBriselObject(rect)
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
}

wxString CWebHtml::GetName()
{
    return wxS("Html");
}

int CWebHtml::GetImageIndex()
{
    return 15;
}

// WriteHTMLCode writes the DIV itself when the type is TypeDiv.
bool CWebHtml::UseDIV()
{
    return false;
}

void CWebHtml::ListOutsideContent(const wxString& projectFolder, wxArrayString& lines)
{
    CBriselObject::ListOutsideContent(projectFolder, lines);
    // A start-of-page snippet is listed whatever it holds; other types only when their text is
    // recognized as server code.
    if (m_nType == TypeStartOfPage || IsServerCode(m_strHtml))
        lines.Add(wxString::Format(_("HTML snippet \"%s\", code that runs on the web server:"), m_strID) + wxS("\n") +
                  ShortCode(m_strHtml));
}

bool CWebHtml::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The stream holds bare values without names, so reading must follow this order exactly.
    if (ar.IsStoring())
        ar << m_strHtml << m_strDescription << m_nOverflow << m_nType;
    else
        ar >> m_strHtml >> m_strDescription >> m_nOverflow >> m_nType;
    return ar.IsOk();
}

void CWebHtml::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Keeps a stored overflow within the values WriteHTMLCode tests, where 0 adds no style, and a
    // stored type within the known ones.
    storedgeometry::ClampEach({{m_nOverflow, 0, 3}, {m_nType, TypeNoDiv, TypeEndOfPage}});
}

void CWebHtml::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    // The code of a page place is collected by the page.
    if (m_nType >= TypeStartOfPage)
        return;
    wxString html;
    if (!m_strDescription.empty())
    {
        // Two hyphens may not stand together inside a comment.
        wxString comment = EscapeHTMLComment(m_strDescription);
        // One pass is not enough for an odd run: "a---b" first becomes "a- --b", then "a- - -b",
        // and only then is no pair left.
        while (comment.Replace(wxS("--"), wxS("- -")))
            ;
        html << wxS("<!-- ") << comment << wxS(" -->\r\n");
    }
    if (m_nType == TypeDiv)
    {
        html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;");
        if (m_nOverflow == 1)
            html << wxS("overflow:hidden;");
        else if (m_nOverflow == 2)
            html << wxS("overflow:scroll;");
        else if (m_nOverflow == 3)
            html << wxS("overflow:auto;");
        // The $...$ names go out as placeholders; position, size and stacking order are not filled
        // in here.
        html << wxS("left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
        if (!m_bVisible)
            html << wxS("visibility:hidden;");
        if (m_nOpacity != 100)
            html << GetOpacityCSS(m_nOpacity, true);
        html << wxS("z-index:$Z_INDEX$\">\r\n");
    }
    html << m_strHtml;
    if (m_nType == TypeDiv)
        html << wxS("</div>");
    out += html;
}

wxString CWebHtml::GetPageHtml(int place)
{
    static_assert(int(TypeStartOfPage) == int(PageHtmlStartOfPage) && int(TypeEndOfPage) == int(PageHtmlEndOfPage),
                  "the snippet types name the page places");
    // Both tests are needed: without the range check, a place equal to TypeNoDiv or TypeDiv would
    // return code that WriteHTMLCode already writes.
    if (place != m_nType || m_nType < TypeStartOfPage || m_nType > TypeEndOfPage)
        return wxString();
    return m_strHtml;
}

CBriselObject* CWebHtml::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebHtml* clone = new CWebHtml(m_rect);
    CloneBaseMembers(clone);
    clone->m_strHtml = m_strHtml;
    clone->m_strDescription = m_strDescription;
    clone->m_nOverflow = m_nOverflow;
    clone->m_nType = m_nType;
    // Without a document and a page item the copy is put on no page, and the caller has to look
    // after it. CopyIdentityTo follows Add, so nothing Add does can replace what it copies.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

void CWebHtml::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    FillSolidRect(dc, rect, wxColour(246, 246, 246));
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(wxPen(wxColour(174, 182, 188), 1));
    dc->DrawRectangle(rect);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(wxColour(77, 77, 77));
    CClipScope clip(*dc, rect);
    wxRect label = rect;
    // The description band starts at half the height and is 24 high: in a box of 50 it covers 25
    // to 49 and just fits.
    if (!m_strDescription.empty() && rect.height >= 50)
    {
        const wxRect band(rect.x, rect.y + rect.height / 2, rect.width, 24);
        dc->DrawLabel(m_strDescription, band, wxALIGN_CENTER);
        // "<HTML>" moves up by half the description's height.
        label.height -= dc->GetTextExtent(m_strDescription).GetHeight();
    }
    // Set only now, because the description above is drawn and measured in the GUI font.
    dc->SetFont(wxFont(wxFontInfo(14).FaceName(wxS("Courier")).Bold()));
    dc->DrawLabel(wxS("<HTML>"), label, wxALIGN_CENTER);
}

void CWebHtml::GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage)
{
    // "<head>" is sought with its closing bracket, so that a "<header>" element is not reported.
    // Several matches still give one entry.
    if (m_strHtml.Contains("<html") || m_strHtml.Contains("<body") || m_strHtml.Contains("<head>"))
        problems.emplace_back(_("Invalid HTML"), _("Custom HTML may not contain <html> <<head> or <body> tags."));
    CBriselObject::GetReportedProblems(problems, phpPage);
}
