// The drawn polygon on the published page: a transparent PNG of the shape
// shown by an img element (with its link), its style rules and the files
// it writes.
#include "objects/drawing/DrawPolygon.h"

#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"

#include <wx/intl.h>

namespace
{
const wxString kLineEnd = "\r\n";

wxString Int(int value)
{
    return wxString::Format("%d", value);
}
} // namespace

wxString CDrawPolygon::GetHTMLCode(bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    if (m_strUniqueName.empty())
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString events = GetEventsHTML();
    const bool anchor = !m_strLink.empty() || !events.empty();
    if (!m_strLink.empty())
    {
        wxString link = m_strLink;
        const int scheme = link.Find("file://");
        if (scheme == wxNOT_FOUND)
        {
            link = GetURLFromSmartLink(link);
        }
        else
        {
            const size_t start = static_cast<size_t>(scheme);
            const size_t separator = link.rfind('/');
            if (separator != wxString::npos && separator >= start)
            {
                wxString none;
                const wxString subFolder = PrepareImagesFolder(none, ExtractURL(link));
                link.Replace(link.Mid(start, separator - start + 1),
                             "./" + (subFolder.empty() ? wxString() : subFolder + "/"), true);
            }
        }
        html += "<a href=\"" + ToSafeAttribute(link) + "\"";
        if (!m_strLinkTarget.empty())
            html += " target=\"" + ToSafeAttribute(m_strLinkTarget) + "\"";
        if (!m_strLinkTitle.empty())
            html += " title=\"" + ToSafeAttribute(m_strLinkTitle) + "\"";
        if (!events.empty())
            html += " " + events;
        if (!bare && !m_strAnchorHTML.empty())
            html += " " + m_strAnchorHTML;
        html += ">";
    }
    else if (!events.empty())
    {
        html += "<a href=\"#\" " + events + ">";
    }
    wxRect r = m_rect;
    NormalizeRect(r);
    wxString none;
    const wxString subFolder = PrepareImagesFolder(none, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    // Every output format is published as the picture: the browser shows
    // the same shape the canvas shows.
    html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) + "\" id=\"" +
            ToSafeAttribute(m_strID) + "\" alt=\"" + ToSafeAttribute(m_strAlternateText);
    if (m_strLinkTitle.empty())
        html += "\" title=\"" + ToSafeAttribute(m_strAlternateText);
    html += "\" style=\"border-width:0;width:" + Int(r.width) + "px;height:" + Int(r.height) + "px;";
    if (!bare)
        html += m_strCustomStyle;
    html += "\"";
    if (!bare && !m_strInsideTag.empty())
        html += " " + m_strInsideTag;
    html += ">";
    if (anchor)
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    return html;
}

wxString CDrawPolygon::GetCSS()
{
    wxString css;
    if (!m_arrAnimations.empty())
        css += "#" + m_strID + kLineEnd + "{" + kLineEnd + GetAnimationCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

bool CDrawPolygon::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    m_strPublishError.clear();
    if (modifiedOnly)
    {
        if (m_bFilesModified)
            CopyObjectSpecificEventFiles(folder);
        if (!m_bAssetsModified)
            return true;
    }
    else
    {
        CopyObjectSpecificEventFiles(folder);
    }
    CopyLinkedFile(folder, m_strLink);
    if (m_strUniqueName.empty())
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString subFolder = PrepareImagesFolder(folder, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    if (m_arrPoints.empty())
        return true;
    if (!Save(path))
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}
