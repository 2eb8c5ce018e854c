// CWebImageMap: a picture with clickable hot spots (circles, rectangles and
// polygons), each with its own link; published as an img element with a
// client-side map. Registered under its class name, which the project file
// stores.
//
// Hot-spot coordinates are whole page pixels relative to the image area: the
// object's rectangle, normalised and shrunk by its four margins. Nothing
// rescales them when the object, its picture or its margins change.
//
// The implementation is split by concern:
//   WebImageMap.cpp       fields, archive record, copying, drawing, hot-spot
//                         selection, handles and drags, links and files
//   WebImageMapHtml.cpp   the published img and map markup and files
//   WebImageMapRows.cpp   inspector rows and the hot spots dialog entry
#pragma once

#include "model/HotSpot.h"
#include "objects/image/WebImage.h"

class CWebImageMap : public CWebImage
{
    wxDECLARE_DYNAMIC_CLASS(CWebImageMap);

public:
    CWebImageMap();
    explicit CWebImageMap(const wxRect& rect);
    ~CWebImageMap() override;

    void CommonConstruct();

    // ---- Model, archive, copying (WebImageMap.cpp) ---------------------------

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    // The picture (0), then the files of the hot spots' "file://" links.
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    // The hot spots' links.
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    bool Serialize(wxSerialize& ar) override;
    // Every setting of the picture, then the outline colour and hot spots.
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;

    // ---- Canvas (WebImageMap.cpp) --------------------------------------------

    void Draw(wxDC* dc) override;
    // Selects the first hot spot under a press (window coordinates).
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    // The image's 8 handles, then those of the selected hot spot.
    int GetHandleCount() override;
    wxPoint GetHandle(int handle) override;
    wxCursor GetHandleCursor(int handle) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // Moves the selected hot spot while the select tool moves, else the object.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    // The position of handle n (1 to 8) of any rectangle; (0, 0) otherwise.
    static wxPoint GetHandleRectangle(const wxRect& rect, int n);

    // The object's rectangle, normalised, shrunk by the margins.
    wxRect GetImageArea() const;
    // Whether the hot spot lies wholly inside an image area of that size.
    static bool IsInside(const CHotSpot& spot, const wxSize& area);
    // The selected hot spot, or null when the index is not valid.
    CHotSpot* GetSelectedHotSpot();

    void AddHotSpot(CHotSpot& spot);
    void DeleteSelectedHotSpot();

    // ---- Inspector and dialogs (WebImageMapRows.cpp) -------------------------

    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Edits all hot spots in the hot spots dialog; OK is one undo step.
    void OnEditProperties() override;

    // ---- Publishing (WebImageMapHtml.cpp) ------------------------------------

    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;

    // ---- Members -------------------------------------------------------------

    wxColour m_colOutline;     // hot-spot outlines on the canvas; not published
    CArrayHotSpot m_arrHotSpots; // list order: drawing, hit testing and HTML order
    int m_nSelectedHotSpot;    // -1: none; never stored

private:
    // The k-th (from 1) hot spot whose link is a "file://" link, or -1.
    int FindFileLink(int k) const;
};
