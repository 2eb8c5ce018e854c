// One news or feed item of the RSS feed and news viewer objects.
#pragma once

#include "core/OwningArray.h"

#include <wx/datetime.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CHeadLine : public wxObject
{
public:
    // The fewest bytes one stored item can take (1 int, 4 string, 1 date item).
    static const size_t MinStoredBytes = 3 + 4 * 5 + 10;

    // A new item is dated now.
    CHeadLine();
    CHeadLine(const CHeadLine& other) = default;
    CHeadLine& operator=(const CHeadLine& other) = default;

    // The int 100 (any value is accepted when reading), title, description,
    // link, enclosure, date.
    virtual void Serialize(wxSerialize& ar);

    wxString m_strTitle;
    wxString m_strDescription;
    wxString m_strLink = "http://";
    wxString m_strEnclosure; // file published as the item's enclosure
    wxDateTime m_dtDate;     // publication date; invalid when the clock could not be read

private:
    wxDECLARE_DYNAMIC_CLASS(CHeadLine);
};

WX_DECLARE_OBJARRAY(CHeadLine, CArrayHeadLineBase);

// The items of a feed, in order.
class CArrayHeadLine : public COwningArray<CArrayHeadLineBase>
{
};
