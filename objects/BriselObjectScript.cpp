// Internal links ("smartlink://"), event statements, event attributes and the
// end-of-page event listeners of page objects.
#include "objects/BriselObject.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

wxString CBriselObject::GetURLFromSmartLink(wxString& link)
{
    // TODO(base): resolve the internal link against this object's page
    return link;
}

wxString GetSmartLinkDescription(const wxString& link, CBriselDoc* /*doc*/)
{
    // TODO(base): the description of an internal link
    return link;
}

wxString GetDisplayURL(const wxString& link, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    // TODO(base): page links as the URL they have on item
    return link;
}

wxString CBriselObject::GetEventValue(CEventEx& /*event*/)
{
    // TODO(base): the statement of one event's action
    return wxString();
}

wxString CBriselObject::GetEndofPageHTML()
{
    // TODO(base): listeners of the animation and transition events
    return wxString();
}

wxString CBriselObject::GetEventsHTML()
{
    // TODO(base): the event attributes in table order
    return wxString();
}

bool CBriselObject::IncludeEventAction(int /*action*/)
{
    // TODO(base): whether an event uses the action
    return false;
}

bool CBriselObject::IncludePopupScript(const wxString& /*text*/)
{
    // TODO(base): whether a link contains the text
    return false;
}


void CBriselObject::UpdateEventRefferers(wxString& /*oldName*/, wxString& /*newName*/)
{
    // TODO(base): rename event targets
}

wxString CBriselObject::GetValidateHTML()
{
    return wxString();
}

bool CBriselObject::UseRealTimeValidation()
{
    return false;
}

wxString CBriselObject::GetDocumentReadyScript()
{
    return wxString();
}
