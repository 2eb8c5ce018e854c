// CBriselView: the one view of the open project. It ties the document to the
// editing canvas of the main window and holds the editing state of the page
// shown: the current page item, the selection, the zoom and the shapes the
// mouse tools draw over the page (rubber band, new-guide preview, outline).
//
// Window coordinates are pixels of the canvas window (scrolled and zoomed);
// page coordinates are pixels of the page at 100 %. Objects, guides and
// breakpoint states are stored in page coordinates; the two are converted
// only through ClientToDoc and DocToClient.
//
// The implementation is split by concern:
//   BriselView.cpp        life cycle, current page, selection, coordinates,
//                         zoom, page size, background picture
//   BriselViewDraw.cpp    painting the page
//   BriselViewLayout.cpp  the floating layout
#pragma once

#include <wx/docview.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <vector>

class wxBitmap;
class wxDC;
class wxImage;

class CBriselCanvas;
class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class CObjectPictures;

class CBriselView : public wxView
{
    wxDECLARE_DYNAMIC_CLASS(CBriselView);

public:
    static constexpr int MinZoom = 20;
    static constexpr int MaxZoom = 800;
    // The margin that the scrollable area adds to each side of the page.
    static constexpr int PageMargin = 25;

    CBriselView();
    ~CBriselView() override;

    CBriselView(const CBriselView&) = delete;
    CBriselView& operator=(const CBriselView&) = delete;

    // ---- wxView ------------------------------------------------------------

    void OnDraw(wxDC* dc) override;
    // Draws part of the page in z-order: the objects from index first (the
    // page's colour, background, grid and guides below them only from the
    // start) up to end; to the last object, the trackers of the selected
    // objects among them, the guides and grid above and the tools' shapes.
    // Where no selected object lies below k, drawing [0, k) and then [k,
    // the page's end) over it shows what OnDraw shows.
    void DrawObjects(wxDC* dc, size_t first, size_t end);
    // Repaints the whole canvas; both arguments are ignored.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // The frame's label: "Brisel [name*]".
    void OnChangeFilename() override;
    // Attaches to the canvas of the main window (through CBriselUi).
    bool OnCreate(wxDocument* doc, long flags) override;
    // Detaches from the canvas when the document agrees to close.
    bool OnClose(bool deleteWindow) override;

    // ---- Life cycle and page -----------------------------------------------

    // Attaches the view to canvas (null detaches): the canvas then forwards
    // paint, mouse, key and command events to this view.
    void AttachCanvas(CBriselCanvas* canvas);
    CBriselCanvas* GetCanvas() const { return m_pCanvas; }
    CBriselDoc* GetBriselDoc() const;

    // First display of a project: the first page, the canvas size, the
    // page's first undo snapshot, the select tool.
    void OnInitialUpdate();
    // The first page item below item (the whole site tree for null), depth first.
    CBriselPageItem* FindFirstPage(CBriselPageItem* item);

    CBriselPageItem* GetCurrentPageItem() const { return m_pPageItem; }
    // Shows another page (or none): the tools are cancelled, the selection
    // emptied, the background reloaded and the page gets its undo baseline;
    // the rulers and the canvas follow, the canvas scrolled where this view
    // last left the page, or to its top-left corner.
    void SetCurrentPageItem(CBriselPageItem* item);
    // Forgets every object pointer held for the page: selection, tools'
    // gestures, mouse capture. Called before the page's objects are
    // recreated or removed (undo, redo, page switch, close).
    void ForgetPageObjects();

    // ---- Selection ---------------------------------------------------------

    // Selects object, adding it to the selection or replacing it; null with
    // add false empties the selection. Groups and containers follow their rules.
    void Select(CBriselObject* object, bool add);
    // Selects each of objects in turn as Select(object, true) does, after
    // emptying the selection when only is set; the inspector and the
    // object manager are told once, of the whole selection, rather than at
    // each object.
    void SelectAll(const std::vector<CBriselObject*>& objects, bool only = false);
    // Makes object the one selected object as it is: its group stays
    // unselected, and a hidden object is taken too. For the commands of
    // the object manager, which act on the one object of a row.
    void SelectExactly(CBriselObject* object);
    // Removes object from the selection and repaints.
    void Deselect(CBriselObject* object);
    // Removes object from the selection without repainting (the document
    // calls it when the object leaves the page).
    void Remove(CBriselObject* object);
    void InvalObj(CBriselObject* object);
    bool IsSelected(const wxObject* object) const;
    // Final rubber band: rect in window coordinates.
    void SelectWithinRect(wxRect rect, bool withContainers);
    // Live rubber band while the mouse is dragged: rect in window coordinates.
    void SelectWithinRectEx(wxRect rect);
    const std::vector<CBriselObject*>& GetSelection() const { return m_arrSelection; }
    CBriselObject* GetFirstSelected() const { return m_arrSelection.empty() ? nullptr : m_arrSelection.front(); }
    size_t GetSelectionCount() const { return m_arrSelection.size(); }

    // ---- Coordinates and zoom ----------------------------------------------

    void ClientToDoc(wxPoint& point) const;
    void ClientToDoc(wxRect& rect) const;
    void DocToClient(wxPoint& point) const;
    void DocToClient(wxRect& rect) const;
    int GetZoomLevel() const { return m_nZoom; }
    // Kept within MinZoom to MaxZoom; resizes the scrollable area and repaints.
    void SetZoomLevel(int percent);
    // The canvas's scrollable size for a page of size (at least 10 x 10, plus
    // the margin, scaled by the zoom); with updateRulers the rulers follow.
    void SetPageSize(const wxSize& size, bool updateRulers);

    // ---- Drawing (BriselViewDraw.cpp) --------------------------------------

    // (Re)loads the page's background picture; false when it cannot be read.
    bool LoadBackground();
    void DrawBackground(wxDC* dc);
    void DrawGrid(wxDC* dc);
    void DrawGuideLines(wxDC* dc, const wxRect& rect);
    // The window area that object's drawing, outline and tracker may cover.
    wxRect GetPaintedArea(CBriselObject* object) const;

    // ---- Guides and layout -------------------------------------------------

    // The position of the guide of that orientation nearest to value, or value.
    int GetClosestGuideline(int value, bool horizontal) const;
    // Places the floating layers, headers and footers; true when a layout was
    // computed. Never called from the paint handler.
    bool CalculateFloatingLayout();

    // ---- State the tools and rulers write ----------------------------------

    wxRect m_rectSelection;      // rubber band, page coordinates; empty when none
    wxRect m_rectNewGuide;       // guide pulled out of a ruler, page coordinates
    wxPoint m_ptOutline[4];      // outline of a resized turned object, window coordinates
    bool m_bPasting = false;     // selecting does nothing while set
    bool m_bMouseDown = false;   // left button held on the canvas
    int m_nMargin = 0;           // painted beyond the scrollable area

    // The size of one picture in the cached background tile (the picture
    // scaled for the visible area); wxDefaultSize while no tile is cached.
    wxSize GetBackgroundTileCell() const { return m_pBackgroundTile ? m_sizeBackgroundCell : wxDefaultSize; }

private:
    void ClearBackgroundCache();
    // The pictures the objects drew the page left from (its own objects'
    // and those of the pages its master page objects show) are let go of,
    // but for the pages the next page shows as well.
    void ReleasePagesLeft(CBriselPageItem* next);
    void SelectionChanged();

    CBriselCanvas* m_pCanvas = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    std::vector<CBriselObject*> m_arrSelection; // selection order; the page owns the objects
    // While SelectAll selects: whether the selection changed meanwhile.
    bool m_bSelectingAll = false;
    bool m_bSelectionChangedMeanwhile = false;
    int m_nZoom = 100;
    wxImage* m_pBackgroundImage = nullptr; // owned
    wxBitmap* m_pBackgroundTile = nullptr; // owned
    // The pictures objects are drawn into at zooms that draw them so.
    std::unique_ptr<CObjectPictures> m_pPictures;
    wxSize m_sizeBackgroundCell;           // the size of one picture within m_pBackgroundTile
    wxString m_strBackgroundLoaded;        // the file m_pBackgroundImage came from
    bool m_bBackgroundFailed = false;      // that file could not be read: not tried on every paint
    // Where each page shown in this view was scrolled to when another was
    // shown: the page point at the canvas's top-left corner, by page id.
    std::map<int, wxPoint> m_mapPageScroll;
};
