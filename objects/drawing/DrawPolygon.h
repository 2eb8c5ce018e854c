// CDrawPolygon: a shape the user draws point by point on the canvas: a
// closed polygon, an open scribble, an open smooth curve or a closed smooth
// curve. The points are page coordinates (never relative to the rectangle);
// the rectangle is their box grown by the border width. Outside point
// editing the object has the eight resize handles of every object (a resize
// scales the points, a rotation turns them); while its points are edited
// every point is a handle, a drag on a side inserts a point and Ctrl+click
// deletes one.
//
// Registered under its class name, which the project file stores.
//   DrawPolygon.cpp         model, geometry, point editing, record, copying
//   DrawPolygonPaint.cpp    drawing on the canvas and into the published image
//   DrawPolygonPublish.cpp  element HTML, SVG, drawing script, style rules and files
//   DrawPolygonRows.cpp     inspector rows
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

#include <utility>
#include <vector>

class wxGraphicsContext;
class wxGraphicsPath;

class CDrawPolygon : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CDrawPolygon);

public:
    // The drawing tools, one per kind of drawing.
    static constexpr int PolygonToolId = 16046;
    static constexpr int ScribbleToolId = 16047;
    static constexpr int CurveToolId = 16048;
    static constexpr int ClosedCurveToolId = 16049;
    // The gradient styles a drawn polygon offers: the shape's first fourteen.
    static constexpr int GradientStyleCount = 14;

    // What the points draw; the drawing tool's id minus PolygonToolId.
    enum Kind
    {
        KindPolygon = 0,
        KindScribble = 1,
        KindCurve = 2,
        KindClosedCurve = 3
    };

    CDrawPolygon();
    explicit CDrawPolygon(const wxRect& rect);
    ~CDrawPolygon() override;

    void CommonConstruct();

    // ---- Identity ------------------------------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    // Its outline is drawn into its picture, which fills the whole box: the
    // wrapper is the whole box.
    int GetBoxBorderWidth() override { return 0; }
    // Its points move with the rectangle's corner; its size stays.
    void TakeLayoutRect(const wxRect& rect, bool isDefault) override;
    bool UseDIV() override { return true; }
    bool HasEvents() override { return true; }
    void OnEditProperties() override {}
    bool IsEditingPoints() const { return m_bEditing; }
    bool SquaresWithShift() const override { return !m_bEditing; }
    bool EndPointEditing() override
    {
        const bool was = m_bEditing;
        m_bEditing = false;
        return was;
    }
    // Polygons and closed curves are filled; scribbles and curves are open lines.
    bool IsClosed() const { return m_nPolygonKind == KindPolygon || m_nPolygonKind == KindClosedCurve; }

    // ---- Points and geometry -------------------------------------------------
    // Appends a point in page coordinates unless it repeats the last one.
    void AddPoint(const wxPoint& point, CBriselView* view, wxMouseEvent& event);
    void AddPoint(const wxPoint& point, CBriselView* view);
    // The rectangle becomes the points' box grown by the border width;
    // false (and nothing changes) without points.
    virtual bool RecalcBounds(CBriselView* view);
    // Removes the last point (the one that followed the pointer while drawing).
    void RemoveLastPoint();
    int GetPointCount() const { return static_cast<int>(m_arrPoints.size()); }
    void SetAngle(int angle) override;
    int GetHandleCount() override;
    wxPoint GetHandle(int handle) override;
    wxCursor GetHandleCursor(int handle) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    bool Intersects(const wxRect& rect) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // Ctrl+click on a point's handle deletes it while points are edited.
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool HasEditablePoints() const override { return true; }
    int PressHandle(CBriselView* view, wxMouseEvent& event, const wxPoint& point, const wxPoint& pagePoint,
                    int handle) override;
    // A paste moves its points with its rectangle.
    void MoveByOffset(int dx, int dy, CBriselView* view) override;
    // The handle a side hit inserts or appends; 0 when position is on no side.
    int InsertPointOnSide(const wxPoint& position);
    // The handle a side drag inserted during the last MoveHandleTo, which
    // the dragging tool takes over; 0 when none was inserted.
    int TakeInsertedHandle() override
    {
        const int handle = m_nInsertedHandle;
        m_nInsertedHandle = 0;
        return handle;
    }
    // Removes point n (from 1); false when it names no point or fewer than
    // four points are left.
    bool DeletePoint(int n);

    // ---- Drawing (DrawPolygonPaint.cpp) -----------------------------------------
    void Draw(wxDC* dc) override;
    // Paints the points moved by -offset; rect places gradients and the picture fill.
    void Draw(wxGraphicsContext* gc, const wxRect& rect, const wxPoint& offset);
    // The object's picture at its size with a transparent background.
    wxImage Render();
    bool Save(const wxString& path);

    // ---- Inspector rows (DrawPolygonRows.cpp) ---------------------------------------
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    // Shows the background rows the fill mode uses and hides the others.
    void PropertyGridCleanup(wxPropertyGridPage* page);
    bool ApplyValue(wxPGProperty* property) override;

    // ---- Copying, record and files ---------------------------------------------------
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void ResetUniqueName() override { m_strUniqueName.clear(); }
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strUniqueName); }
    void FreeMemory() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override { return 1; }
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;

    // ---- Publishing (DrawPolygonPublish.cpp) ---------------------------------------
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    // The Object HTML editor: the markup may start with the polygon's link,
    // whose opening tag takes the "Inside Anchor" text.
    int GetObjectHtmlMode() override;
    wxString* GetInsideAnchorOrCell() override { return &m_strAnchorHTML; }
    // The canvas output's drawing script and the files it needs.
    void IncludeResource(wxArrayString& files) override;
    wxString GetDocumentReadyScript() override;
    // The inline SVG output of a width x height element.
    wxString GetSVGCode(int width, int height, const wxString& insideTag);
    // The outline as SVG path data, relative to the rectangle's corner.
    wxString GetSVGPathData();
    // The gradient's stops as the browser outputs lay them (position, colour).
    std::vector<std::pair<float, wxColour>> GetPublishedStops(bool svg);

    // ---- Members ----------------------------------------------------------------------
    wxString m_strUniqueName;           // published picture's file name, chosen at the first generation
    wxString m_strLink;
    wxString m_strLinkTarget;
    int m_nOutputFormat = 0;            // 0 picture, 1 canvas, 2 inline SVG
    std::vector<wxPoint> m_arrPoints;   // page coordinates, moved with the object
    int m_nPointCapacity = 0;           // stored with the points; grows by 10
    int m_nPolygonKind = KindPolygon;
    int m_nBackgroundMode = 0;          // 0 solid, 1 gradient, 2 picture, 3 pattern, 4 named gradient, 5 none
    int m_nStrokeDashStyle = 0;
    int m_nPolygonReserved = 0;         // stored and copied; nothing reads it
    bool m_bSavePng = true;
    wxString m_strAlternateText;
    bool m_bPolygonReservedFlag = false; // stored and copied; nothing reads it
    wxString m_strLinkTitle;
    wxString m_strAnchorHTML;           // written inside the link's opening tag

private:
    // The picture fill: the background picture tiled inside the outline.
    void DrawPictureFill(wxGraphicsContext* gc, const wxGraphicsPath& path);
    // Gives the picture or pattern tile a file name of its own when it has
    // none (or one that names a folder); pngOnly also replaces a GIF name.
    void VerifyImageName(bool pngOnly);
    // The address of the fill's picture: the background picture, or the
    // pattern tile, as the canvas and SVG outputs name them.
    wxString GetFillPictureURL();
    bool SavePatternTile(const wxString& path);
    void GrowPoints();
    wxBitmap* m_pFillBitmap = nullptr;  // the picture fill, loaded at the first paint
    wxString m_strPublishError;
    int m_nInsertedHandle = 0;
    int m_nAngleShown = 0; // what the Angle row shows: the turn since the rows were built
};
