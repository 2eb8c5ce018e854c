// A responsive breakpoint of a page: a maximum page width (and optionally an
// orientation) with, for every object of the page, where it sits and whether
// it shows while the breakpoint is in force, plus the page size and the
// guides that apply at that width.
#pragma once

#include "core/OwningArray.h"
#include "model/BreakPointState.h"
#include "model/GuideLine.h"

#include <wx/gdicmn.h>
#include <wx/object.h>

#include <cstddef>

class wxSerialize;

class CBreakPoint : public wxObject
{
public:
    enum Orientation
    {
        OrientationNone = 0,
        OrientationLandscape,
        OrientationPortrait
    };
    static const int ReservedCount = 5;

    // The fewest bytes one stored breakpoint can take (11 int items, of
    // them two zero counts).
    static const size_t MinStoredBytes = 11 * 3;

    CBreakPoint();
    CBreakPoint(const CBreakPoint& other) = default;
    CBreakPoint& operator=(const CBreakPoint& other) = default;

    // Max width, page width, page height, the guides (count and records),
    // the states (count and records), the five kept integers, orientation.
    virtual void Serialize(wxSerialize& ar);

    // Appends a state; an existing state with the same id stays (the first
    // one found wins in the look-ups).
    void AddObject(int id, bool visible, const wxRect& rect);
    // Removes the first state of the object, if any.
    void RemoveObject(int id);
    // The first state of the object: sets visible and rect and answers true.
    // Without one, rect stays as it is, visible is the opposite of the
    // application setting that hides new objects (m_bHideNewObjects), and the
    // answer is false.
    bool GetObjectState(int id, bool& visible, wxRect& rect) const;
    // Deletes all guides and states; the other fields stay.
    void Clear();

    int m_nMaxWidth = 0;   // the breakpoint's maximum page width; it names the breakpoint
    int m_nPageWidth = 0;  // page width while selected; 0 keeps the page's width
    int m_nPageHeight = 0; // page height while selected; 0 keeps the page's height
    int m_nOrientation = OrientationNone;
    CArrayGuideLine m_arrGuides;
    // Kept in the file and copied; nothing reads them.
    int m_nReserved[ReservedCount] = {10, 10, 80, 12, 2};
    CArrayBreakPointState m_arrStates;

private:
    wxDECLARE_DYNAMIC_CLASS(CBreakPoint);
};

WX_DECLARE_OBJARRAY(CBreakPoint, CArrayBreakPointBase);

// The breakpoints of a page, in order.
class CArrayBreakPoint : public COwningArray<CArrayBreakPointBase>
{
};
