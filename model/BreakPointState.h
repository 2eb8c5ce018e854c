// Where one page object sits, and whether it shows, at a breakpoint.
#pragma once

#include "core/OwningArray.h"

#include <wx/gdicmn.h>
#include <wx/object.h>

#include <cstddef>

class wxSerialize;

class CBreakPointState : public wxObject
{
public:
    // The fewest bytes one stored state can take (5 int, 1 bool item).
    static const size_t MinStoredBytes = 5 * 3 + 2;

    CBreakPointState();
    CBreakPointState(int id, bool visible, const wxRect& rect);
    CBreakPointState(const CBreakPointState& other) = default;
    CBreakPointState& operator=(const CBreakPointState& other) = default;

    // Six items: object id, visible, x, y, width, height.
    virtual void Serialize(wxSerialize& ar);

    int m_nID = 0;          // the page object's numeric id
    wxRect m_rect;          // position and size at the breakpoint, page pixels
    bool m_bVisible = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CBreakPointState);
};

WX_DECLARE_OBJARRAY(CBreakPointState, CArrayBreakPointStateBase);

// The object states of one breakpoint, in insertion order.
class CArrayBreakPointState : public COwningArray<CArrayBreakPointStateBase>
{
};
