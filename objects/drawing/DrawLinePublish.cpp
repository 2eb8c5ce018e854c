// The drawn line on the published page (its picture inside its link), its
// files, links and assets.
#include "objects/drawing/DrawLine.h"
#include "core/PageBuffer.h"

#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "model/BriselDoc.h"
#include "model/HtmlPreview.h"
#include "objects/drawing/DrawnAnchor.h"

#include <wx/intl.h>

namespace
{
// Writes the line into the page as an image inside an optional link, and copies the picture and
// linked file into the publish folder. Page and files have to agree, so both settle the picture's
// name by the same test, store it in the object, and ask the same helpers for the subfolder and
// final name; either may run first. The size in the HTML follows the same sum as the rendered
// picture. Publishing only the changes relies on the modified flags set elsewhere in the class.
const wxString kLineEnd = "\r\n";

wxString Int(int value)
{
    return wxString::Format("%d", value);
}
} // namespace

// ---- Page ------------------------------------------------------------------------------------

void CDrawLine::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    // With bare set, the user's own additions before, inside and after the tag and the custom
    // style are left out.
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // A name from a damaged or foreign project never names a folder.
    if (m_strUniqueName.empty() || m_strUniqueName.Contains("/") || m_strUniqueName.Contains("\\") ||
        m_strUniqueName.Contains("..") || !m_strUniqueName.Lower().EndsWith(".png"))
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString anchor = OpenDrawnAnchor(*this, m_strLink, m_strLinkTarget, m_strLinkTitle, m_strAnchorHTML, bare);
    html += anchor;
    wxRect r = m_rect;
    NormalizeRect(r);
    wxString none;
    const wxString subFolder = PrepareImagesFolder(none, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    // The closing quote of each attribute is written by the piece that follows, so parts cannot be
    // dropped or moved on their own.
    html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) + "\" id=\"" +
            ToSafeAttribute(m_strID) + "\" alt=\"" + ToSafeAttribute(m_strAlternateText);
    // The alternate text doubles as the tooltip only when the link has no title of its own.
    if (m_strLinkTitle.empty())
        html += "\" title=\"" + ToSafeAttribute(m_strAlternateText);
    // Must equal the size Render gives the picture, or the browser scales it: a box of 101 by 1
    // with head sizes of 4 gives 117px by 17px.
    html += "\" style=\"border-width:0;width:" + Int(r.width + 2 * GetHeadMargin()) + "px;height:" +
            Int(r.height + 2 * GetHeadMargin()) + "px;";
    if (!bare)
        html += m_strCustomStyle;
    html += "\"";
    if (!bare && !m_strInsideTag.empty())
        html += " " + m_strInsideTag;
    html += ">";
    // An empty opening tag means there is no link, so nothing is left to close.
    if (!anchor.empty())
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

wxString CDrawLine::GetCSS()
{
    wxString css;
    if (!m_arrAnimations.empty())
        css += "#" + EscapeCSSIdentifier(m_strID) + kLineEnd + "{" + kLineEnd + GetAnimationCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

int CDrawLine::GetObjectHtmlMode()
{
    return CHtmlPreview::ModeAnchor;
}

bool CDrawLine::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared first, so that a failure from an earlier publish is not reported again.
    m_strPublishError.clear();
    if (modifiedOnly)
    {
        // Event files and the picture have separate flags. With the picture unchanged the method
        // still returns true, as having nothing to write is no failure.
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
    // Keep this test the same as in WriteHTMLCode, or the page could name another file than the
    // one written. The name has to end in .png because Save writes nothing else.
    if (m_strUniqueName.empty() || m_strUniqueName.Contains("/") || m_strUniqueName.Contains("\\") ||
        m_strUniqueName.Contains("..") || !m_strUniqueName.Lower().EndsWith(".png"))
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString subFolder = PrepareImagesFolder(folder, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    if (!Save(path))
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}

// ---- Links and assets --------------------------------------------------------------------------

int CDrawLine::GetAssetCount()
{
    return m_strLink.Contains(wxS("file://")) ? 1 : 0;
}

wxString CDrawLine::GetAssetFileName(int /*index*/)
{
    return GetLinkedFile(m_strLink);
}

void CDrawLine::SetAssetFileName(int /*index*/, wxString& file)
{
    UpdateLinkedFile(m_strLink, file);
    // Makes the next publish of changed objects copy the newly linked file.
    m_bAssetsModified = true;
    FreeMemory();
}

wxString CDrawLine::GetURL(int /*index*/)
{
    return m_strLink;
}

void CDrawLine::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}
