// A colour gradient of up to 16 stops, as the gradient library holds it and
// as page-object fills use it: it writes the CSS backgrounds of the 33
// gradient kinds and paints a left-to-right preview of itself.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

class CGradientColor
{
public:
    // Stops a gradient can hold.
    static constexpr int kMaxStops = 16;
    // Gradient kinds 0 to kKindCount - 1 have a CSS form.
    static constexpr int kKindCount = 33;

    CGradientColor();
    virtual ~CGradientColor() = default;
    CGradientColor(const CGradientColor& other);
    CGradientColor& operator=(const CGradientColor& other);

    // Appends a stop; positions run from 0 (start) to 1 (end) and stops are
    // expected in ascending order. False, with nothing changed, when the
    // gradient already holds kMaxStops stops.
    bool AddColor(const wxColour& colour, double position);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    int GetCount() const { return m_count; }
    // Stop index outside 0 to GetCount() - 1: an unset colour and 0.
    wxColour GetColor(int index) const;
    double GetPosition(int index) const;

    // Paints the gradient from the rectangle's left edge to its right edge,
    // first stop at the left, last at the right. Nothing without stops.
    void Draw(wxDC* dc, const wxRect& rect);

    // The background declarations of the fill for one gradient kind (0 to
    // 32): the -moz-, -webkit-, -o-, -ms- lines in the syntax the prefixed
    // functions always had, and the plain line in the standard syntax, both
    // drawing the same gradient. Empty with fewer than two stops or for an
    // unknown kind.
    wxString GetCSS(int kind) const;

private:
    wxString m_name;
    int m_count;
    wxColour m_colors[kMaxStops];
    double m_positions[kMaxStops];
};

WX_DECLARE_OBJARRAY(CGradientColor, CArrayGradientColorBase);

// The gradient library: an owning list of heap copies in insertion order.
class CArrayGradientColor : public CArrayGradientColorBase
{
public:
    CArrayGradientColor() = default;
    CArrayGradientColor(const CArrayGradientColor& other) : CArrayGradientColorBase(other) {}
    // Empties this list, then appends a copy of every gradient of other.
    CArrayGradientColor& operator=(const CArrayGradientColor& other);
    ~CArrayGradientColor() = default;

    // Deletes every gradient.
    void DoEmpty() { Empty(); }
    // Appends copies of each gradient of other.
    void DoCopy(const CArrayGradientColor& other);
    // Removes up to count gradients from index; nothing at or after the end.
    void RemoveAt(size_t index, size_t count = 1);
};
