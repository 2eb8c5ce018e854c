// CHtmlImporter: the import of a web page as a new page of objects, as
// the page commands call it.
#pragma once

#include <wx/string.h>

class CBriselDoc;
class CBriselPageItem;

// Reads a page for the import in two steps. Import runs on a worker
// thread: it reads the page into plain data and touches neither the
// document nor any window. Build runs on the main thread after the worker
// has ended: it fills the new page and makes, adds and measures its
// objects.
class CHtmlImporter
{
public:
    enum EResult
    {
        Ok = 0,
        OpenFailed = 1,
        WrongFormat = 2
    };
    virtual ~CHtmlImporter() = default;
    virtual EResult Import(const wxString& source, bool local) = 0;
    virtual void Build(CBriselDoc* doc, CBriselPageItem* item) = 0;
};
