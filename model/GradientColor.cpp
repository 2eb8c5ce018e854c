#include "model/GradientColor.h"

#include "core/ColorHelpers.h"

#include <wx/arrimpl.cpp>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

WX_DEFINE_OBJARRAY(CArrayGradientColorBase);

namespace
{
struct CStop
{
    wxColour colour;
    double position;
};

// Per cent of a position, truncated toward zero (0.29 writes 28, as the
// published pages always had it). Damaged positions from the library file
// must not become undefined conversions.
int PercentOf(double position)
{
    const double percent = position * 100;
    if (std::isnan(percent))
        return 0;
    if (percent >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (percent <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(percent);
}

// The first argument of the prefixed lines, in the syntax the prefixed
// functions always had: the side or corner the gradient starts from, angles
// counted counter-clockwise from "to the right", radial gradients with their
// centre first and the shape second.
const char* PrefixedDirection(int kind)
{
    static const char* const words[CGradientColor::kKindCount] = {
        "bottom", "315deg", "right",  "225deg", "top",    "135deg", "left",   "45deg",  // 0-7
        "bottom", "top",    "right",  "left",   "circle", "circle",                     // 8-13
        "top",    "top",    "top",    "top",    "top",    "top",    "top",    "top",    "top", // 14-22
        "50% 25%,circle", "75% 50%,circle", "50% 75%,circle", "25% 50%,circle",         // 23-26
        "25% 25%,circle", "75% 25%,circle", "25% 75%,circle", "75% 75%,circle",         // 27-30
        "top",    "left",                                                               // 31-32
    };
    return words[kind];
}

// The same gradients in the standard syntax of the unprefixed line: the side
// the gradient runs to, angles counted clockwise from "to the top" (90 degrees
// minus the prefixed angle), the shape with its centre after "at".
const char* StandardDirection(int kind)
{
    static const char* const words[CGradientColor::kKindCount] = {
        "to top", "135deg", "to left", "225deg", "to bottom", "315deg", "to right", "45deg", // 0-7
        "to top", "to bottom", "to left", "to right", "circle", "circle",                   // 8-13
        "to bottom", "to bottom", "to bottom", "to bottom", "to bottom",                    // 14-18
        "to bottom", "to bottom", "to bottom", "to bottom",                                 // 19-22
        "circle at 50% 25%", "circle at 75% 50%", "circle at 50% 75%", "circle at 25% 50%", // 23-26
        "circle at 25% 25%", "circle at 75% 25%", "circle at 25% 75%", "circle at 75% 75%", // 27-30
        "to bottom", "to right",                                                            // 31-32
    };
    return words[kind];
}

bool IsReversedKind(int kind)
{
    return kind == 1 || kind == 5 || kind == 13 || (kind >= 23 && kind <= 30);
}

bool IsRadialKind(int kind)
{
    return kind == 12 || kind == 13 || (kind >= 23 && kind <= 30);
}

// Gradient brushes take positions in 0..1 and asserts otherwise; positions
// come from the library file.
float ClampPosition(double position)
{
    if (std::isnan(position))
        return 0.0f;
    return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

wxColour Usable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}
} // namespace

CGradientColor::CGradientColor() : m_count(0)
{
    std::fill(std::begin(m_positions), std::end(m_positions), 0.0);
}

CGradientColor::CGradientColor(const CGradientColor& other) : CGradientColor()
{
    *this = other;
}

CGradientColor& CGradientColor::operator=(const CGradientColor& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_count = other.m_count;
    for (int i = 0; i < m_count; ++i)
    {
        m_colors[i] = other.m_colors[i];
        m_positions[i] = other.m_positions[i];
    }
    return *this;
}

bool CGradientColor::AddColor(const wxColour& colour, double position)
{
    if (m_count >= kMaxStops)
        return false;
    m_colors[m_count] = colour;
    m_positions[m_count] = position;
    ++m_count;
    return true;
}

wxColour CGradientColor::GetColor(int index) const
{
    if (index < 0 || index >= m_count)
        return wxColour();
    return m_colors[index];
}

double CGradientColor::GetPosition(int index) const
{
    if (index < 0 || index >= m_count)
        return 0.0;
    return m_positions[index];
}

void CGradientColor::Draw(wxDC* dc, const wxRect& rect)
{
    if (!dc || m_count < 1)
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!gc)
        return;
    // The first and last stops sit at the two ends whatever their positions.
    wxGraphicsGradientStops stops(Usable(m_colors[0]), Usable(m_colors[m_count - 1]));
    for (int i = 1; i <= m_count - 2; ++i)
        stops.Add(Usable(m_colors[i]), ClampPosition(m_positions[i]));
    const wxGraphicsBrush brush =
        gc->CreateLinearGradientBrush(rect.x, rect.y, rect.x + rect.width, rect.y, stops);
    wxGraphicsPath path = gc->CreatePath();
    path.AddRectangle(rect.x, rect.y, rect.width, rect.height);
    gc->SetBrush(brush);
    gc->FillPath(path, wxODDEVEN_RULE);
}

wxString CGradientColor::GetCSS(int kind) const
{
    if (m_count < 2 || kind < 0 || kind >= kKindCount)
        return wxString();

    // Mirrored kinds write twice as many stops as the gradient holds, so the
    // list grows as needed rather than living in the 16 slots.
    const int n = m_count;
    std::vector<CStop> list;
    list.reserve(2 * n);
    const wxColour c0 = m_colors[0];
    const wxColour c1 = m_colors[1];
    const wxColour white(255, 255, 255);
    switch (kind)
    {
    case 8:
    case 10:
        for (int i = 0; i < n; ++i)
            list.push_back({m_colors[n - 1 - i], (1 - m_positions[n - 1 - i]) * 0.5});
        for (int i = 0; i < n; ++i)
            list.push_back({m_colors[i], m_positions[i] * 0.5 + 0.5});
        break;
    case 9:
    case 11:
        for (int i = 0; i < n; ++i)
            list.push_back({m_colors[i], m_positions[i] * 0.5});
        for (int i = 0; i < n; ++i)
            list.push_back({m_colors[n - 1 - i], (1 - m_positions[n - 1 - i]) * 0.5 + 0.5});
        break;
    case 20:
        list = {{BlendColor(white, c0, 222), 0},
                {BlendColor(white, c0, 120), 0.1},
                {BlendColor(white, c0, 5), 0.5},
                {BlendColor(c1, c0, 100), 0.5},
                {BlendColor(white, c0, 100), 1}};
        break;
    case 21:
        list = {{BlendColor(c1, c0, 100), 0},
                {BlendColor(c1, c0, 66), 0.5},
                {BlendColor(c1, c0, 5), 0.5},
                {BlendColor(c1, c0, 80), 1}};
        break;
    case 22:
        list = {{BlendColor(c1, c0, 180), 0}, {BlendColor(c1, c0, 10), 0.25}, {BlendColor(c1, c0, 180), 1}};
        break;
    case 31:
    case 32:
        list = {{c1, 0}, {c0, 0.25}, {c1, 1}};
        break;
    default:
        if (IsReversedKind(kind))
        {
            for (int i = 0; i < n; ++i)
                list.push_back({m_colors[n - 1 - i], 1 - m_positions[n - 1 - i]});
        }
        else
        {
            for (int i = 0; i < n; ++i)
                list.push_back({m_colors[i], m_positions[i]});
        }
        break;
    }

    wxString stops;
    for (const CStop& stop : list)
        stops += wxString::Format(",%s %d%%", RGB2String(stop.colour), PercentOf(stop.position));
    const wxString function = IsRadialKind(kind) ? "radial-gradient(" : "linear-gradient(";
    const wxString prefixed = function + PrefixedDirection(kind) + stops + ");\r\n";

    wxString css;
    for (const char* prefix : {"-moz-", "-webkit-", "-o-", "-ms-"})
        css += "   background: " + wxString(prefix) + prefixed;
    css += "   background: " + function + StandardDirection(kind) + stops + ");\r\n";
    return css;
}

CArrayGradientColor& CArrayGradientColor::operator=(const CArrayGradientColor& other)
{
    if (this == &other)
        return *this;
    DoEmpty();
    DoCopy(other);
    return *this;
}

void CArrayGradientColor::DoCopy(const CArrayGradientColor& other)
{
    for (size_t i = 0; i < other.GetCount(); ++i)
        Add(other[i]);
}

void CArrayGradientColor::RemoveAt(size_t index, size_t count)
{
    const size_t size = GetCount();
    if (index >= size || count == 0)
        return;
    CArrayGradientColorBase::RemoveAt(index, std::min(count, size - index));
}
