// The drawing kinds: the drawn line, dragged from its start to its end, the
// logo, dragged as a box, and the drawn polygon, drawn point by point as a
// polygon, a scribble, a curve or a closed curve.
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/drawing/WebLogo.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // The line's picture reaches past its ends by the room its caps and
    // arrows take: no element of the page has its rectangle as its box.
    {"CDrawLine", CDrawLine::ToolId, EKindGroup::Drawing, 1, 4, wxTRANSLATE("Line"), nullptr, "toolbox_drawline_png",
     100, 100, nullptr, true, EKindInsertion::Stroke, 0, false, false, true, false, EKindPath::Box},
    {"CWebLogo", CWebLogo::ToolId, EKindGroup::Drawing, 2, 5, wxTRANSLATE("Logo"), nullptr, "toolbox_logo_png", 350, 50,
     nullptr, true, EKindInsertion::Box},
    {"CDrawPolygon", CDrawPolygon::PolygonToolId, EKindGroup::Drawing, 3, 6, wxTRANSLATE("Polygon"), nullptr,
     "toolbox_polygon_png", 100, 100, nullptr, true, EKindInsertion::Points},
    {"CDrawPolygon", CDrawPolygon::CurveToolId, EKindGroup::Drawing, 4, 1, wxTRANSLATE("Curve"), nullptr,
     "toolbox_curve_png", 100, 100, nullptr, true, EKindInsertion::Points},
    {"CDrawPolygon", CDrawPolygon::ClosedCurveToolId, EKindGroup::Drawing, 5, 2, wxTRANSLATE("Curve Closed"), nullptr,
     "toolbox_closedcurve_png", 100, 100, nullptr, true, EKindInsertion::Points},
    {"CDrawPolygon", CDrawPolygon::ScribbleToolId, EKindGroup::Drawing, 6, 3, wxTRANSLATE("Scribble"), nullptr,
     "toolbox_scribble_png", 100, 100, nullptr, true, EKindInsertion::Points},
};
} // namespace

CKindFamily DrawingKinds()
{
    return {kKinds, std::size(kKinds)};
}
