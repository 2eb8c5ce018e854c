// CAddressMap: how the settings of an object that name a place of its site
// in their own terms rather than as links (a form's Action by file name, a
// page guard's Member Store) follow the object to another place: a page in
// another folder (pasted there, or moved there with its page) or another
// project (pasted there, or on a page taken from a template). The mappings
// of links (CFolderLinks, CForeignPageLinks, CMovedPageLinks) are such
// maps; each kind maps its own settings through CBriselObject::MapSettings.
#pragma once

#include <wx/string.h>

class CBriselObject;

class CAddressMap
{
public:
    virtual ~CAddressMap() = default;

    // A relative file address of object (a path with its "?" and "#"
    // parts, as a browser reads it on the object's page) as the object's
    // page writes it now: the address itself where it stays. "" when it
    // names a page of the project the object came from that this site does
    // not have; missing then holds that page's name.
    virtual wxString MapAddress(const CBriselObject& object, const wxString& address, wxString& missing) const = 0;

    // Whether the object came from another project, what else it names of
    // that project (a member store) to be found in this one; and whether
    // that project was a template.
    virtual bool FromAnotherProject() const { return false; }
    virtual bool FromTemplate() const { return false; }
};
