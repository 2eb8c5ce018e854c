/*
 * Builds the opening tag from left to right: without an address it gives a link for the events or
 * nothing, otherwise the address is rewritten and encoded, then target, title, events and custom
 * HTML follow; the caller adds the closing tag when the result is not empty.
 */
#include "objects/drawing/DrawnAnchor.h"

#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "objects/BriselObject.h"

wxString OpenDrawnAnchor(CBriselObject& object, const wxString& address, const wxString& target,
                         const wxString& title, const wxString& insideAnchor, bool bare, bool eventsOnAnchor)
{
    const wxString events = eventsOnAnchor ? object.GetEventsHTML() : wxString();
    if (address.empty())
        return events.empty() ? wxString() : "<a href=\"#\" " + events + ">";
    wxString link = address;
    const int scheme = link.Find(wxS("file://"));
    if (scheme == wxNOT_FOUND)
    {
        link = object.GetURLFromSmartLink(link);
    }
    else
    {
        // The linked file is published into the folder of its type.
        const size_t start = static_cast<size_t>(scheme);
        const size_t separator = link.rfind('/');
        if (separator != wxString::npos && separator >= start)
        {
            wxString none;
            const wxString subFolder = object.PrepareImagesFolder(none, ExtractURL(link));
            link.Replace(link.Mid(start, separator - start + 1),
                         "./" + (subFolder.empty() ? wxString() : subFolder + "/"), true);
        }
    }
    wxString html = "<a href=\"" + ToSafeAttribute(EncodeURL(link)) + "\"";
    if (!target.empty())
        html += " target=\"" + ToSafeAttribute(target) + "\"";
    if (!title.empty())
        html += " title=\"" + ToSafeAttribute(title) + "\"";
    if (!events.empty())
        html += " " + events;
    if (!bare && !insideAnchor.empty())
        html += " " + insideAnchor;
    return html + ">";
}
