// The image map in the published page: the img element naming its map, the
// map with one area per hot spot, and the files the hot spots link to. The
// style rules, the wrapper and the picture file are the image object's.
#include "objects/image/WebImageMap.h"
#include "core/PageBuffer.h"

#include "core/HtmlTextHelpers.h"

namespace
{
const wxString kLineEnd = wxS("\r\n");

// name="value" with a leading blank; value is already escaped.
wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + value + wxS("\"");
}
} // namespace

void CWebImageMap::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    wxString html;
    if (!dialog && !m_strBeforeTag.empty())
        html += m_strBeforeTag;

    const wxString id = ToSafeAttribute(m_strID);
    html += wxS("<img") + Attribute(wxS("src"), ToSafeAttribute(GetSourceReference())) + Attribute(wxS("id"), id) +
            Attribute(wxS("alt"), ToSafeAttribute(m_strAlternateText)) +
            Attribute(wxS("usemap"), wxS("#") + id + wxS("_map"));
    if (!m_strTitle.empty())
        html += Attribute(wxS("title"), ToSafeAttribute(m_strTitle));
    if (!dialog)
    {
        if (!m_strCustomStyle.empty())
            html += Attribute(wxS("style"), ToSafeAttribute(m_strCustomStyle));
        if (!m_strInsideTag.empty())
            html += wxS(" ") + m_strInsideTag;
    }
    html += wxS(">");

    html += kLineEnd + wxS("<map") + Attribute(wxS("name"), id + wxS("_map")) + wxS(">") + kLineEnd;
    // The picture sits inside the published image when a re-rendered drop
    // shadow reaches left of or above it.
    wxRect item;
    GetItemRect(0, item);
    const wxRect real = GetRealRect();
    const int ox = item.x - real.x;
    const int oy = item.y - real.y;
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        const CHotSpot& spot = m_arrHotSpots[i];
        wxString shape;
        wxString coords;
        switch (spot.m_nShape)
        {
        case CHotSpot::ShapeCircle:
            shape = wxS("circle");
            coords = wxString::Format(wxS("%d,%d,%d"), spot.m_nLeft + ox, spot.m_nTop + oy, spot.m_nRadius);
            break;
        case CHotSpot::ShapeRectangle:
            shape = wxS("rect");
            coords = wxString::Format(wxS("%d,%d,%d,%d"), spot.m_nLeft + ox, spot.m_nTop + oy,
                                      spot.m_nLeft + ox + spot.m_nWidth, spot.m_nTop + oy + spot.m_nHeight);
            break;
        case CHotSpot::ShapePolygon:
            // "poly" is the keyword every browser and the markup checker know.
            shape = wxS("poly");
            for (size_t k = 0; k < spot.m_arrPoints.GetCount(); ++k)
                coords += wxString::Format(wxS("%d,%d,"), spot.m_arrPoints[k].x + ox, spot.m_arrPoints[k].y + oy);
            if (!coords.empty())
                coords.RemoveLast();
            break;
        default: continue;
        }
        // A polygon without points has no area a browser could use.
        if (coords.empty())
            continue;
        const wxString link = spot.m_strURL.empty() ? wxString() : GetPublishedLinkOf(spot.m_strURL);
        const wxString title = ToSafeAttribute(spot.m_strTitle);
        html += wxS("<area") + Attribute(wxS("shape"), shape) + Attribute(wxS("coords"), coords) +
                Attribute(wxS("href"), ToSafeAttribute(EncodeURL(link)));
        if (!spot.m_strTarget.empty())
            html += Attribute(wxS("target"), ToSafeAttribute(spot.m_strTarget));
        html += Attribute(wxS("alt"), title) + Attribute(wxS("title"), title) + wxS(">") + kLineEnd;
    }
    html += wxS("</map>") + kLineEnd;

    if (!dialog && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

bool CWebImageMap::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // The picture first: it resets the report of what could not be written.
    bool ok = CWebImage::CopyObjectSpecificFiles(folder, modifiedOnly);
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        if (m_arrHotSpots[i].m_strURL.Contains(wxS("file://")))
            ok = PublishLinkedFileOf(folder, m_arrHotSpots[i].m_strURL) && ok;
    }
    return ok;
}
