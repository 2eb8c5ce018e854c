// CWebLayer: The layer container; the page header, footer, wrapping text and
// the tab-panel containers build on it. It groups other page objects and
// publishes them inside one element that behaves in one of eight modes.
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebLayer.cpp        fields, archive record, copying, answers, floating layout
//   WebLayerHtml.cpp    published element, style rules, scripts, files, breakpoints
//   WebLayerRows.cpp    inspector rows, background and border groups, applying edits
#pragma once

#include "objects/form/WebForm.h"

class wxPropertyGrid;

class CWebLayer : public CWebForm
{
    wxDECLARE_DYNAMIC_CLASS(CWebLayer);

public:
    CWebLayer();
    explicit CWebLayer(const wxRect& rect);
    ~CWebLayer() override;

    // Sets the layer's defaults on top of the container's.
    void CommonConstruct();

    enum Mode
    {
        ModeDefault = 0,
        ModeSticky = 1,
        ModeHeaderFooter = 2,
        ModeDocking = 3,
        ModeAnchored = 4,
        ModeFloating = 5,
        ModeModal = 6,
        ModePanel = 7
    };
    enum DockMode
    {
        DockCenterHorizontally = 0,
        DockCenterVertically = 1,
        DockCenter = 2,
        DockFill = 3,
        DockLeft = 4,
        DockRight = 5,
        DockTop = 6,
        DockBottom = 7
    };
    enum Alignment
    {
        AlignLeft = 0,
        AlignCenter = 1,
        AlignRight = 2,
        AlignStretch = 3 // children positioned and sized relative to the layer
    };
    enum FloatingMode
    {
        FloatDefault = 0,
        FloatClearLeft = 1, // starts a new row
        FloatFullWidth = 2  // a row of its own, full width
    };

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    void GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage) override;
    int GetImageIndex() override;
    int GetOpacity() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    wxString GetBkColor() override;
    wxString GetBkImage() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // A top-level layer the centred page leaves at its own place: one placed
    // from the right or bottom, sized relative to the page, or in a mode from
    // sticky to floating.
    bool MayBePlacedApart() override { return true; }
    // A layer stacks its objects as they lie; the user numbers no fields of it.
    bool OrdersItsFields() const override { return false; }
    PagePlacement GetPagePlacement(bool centeredPage) override;

    // ---- Floating layout ---------------------------------------------------
    // Flows the children that are floating layers in rows inside this layer,
    // as a browser flows floated boxes. view is the canvas view the moves go
    // through (may be null). True when a child moved. The canvas runs it in
    // its layout pass, never while painting.
    bool CalculateFloatingLayout(CBriselView* view) override;
    FloatingPlace GetFloatingPlace() const override
    {
        return m_nMode == ModeFloating ? FloatsAmongLayers : NotFloating;
    }
    int GetFloatingMode() const override { return m_nFloatingMode; }
    int GetFloatingDirection() const override { return m_nDirection; }

    // The object of that id on the page, or null.
    static CBriselObject* FindOnPage(CBriselPageItem* item, int id);

    // ---- What the published element uses ----------------------------------
    // The "Right" and "Bottom" distances in force: none in the sticky and
    // anchored modes, and none when the text is not a whole number. The
    // generator and the breakpoint rules read these, so that generating a
    // page never changes the layer.
    bool GetEffectiveRight(long& pixels) const;
    bool GetEffectiveBottom(long& pixels) const;
    // The relative position flags in force: off in the sticky and anchored modes.
    bool UsesRelativeHorizontalPosition() const;
    bool UsesRelativeVerticalPosition() const;
    // The inner width and height: the size less the border on both sides,
    // except with relative horizontal sizing or no border line.
    int GetInnerWidth() const;
    int GetInnerHeight() const;

    // ---- Inspector -----------------------------------------------------------
    // The "Background" and "Border" categories with their rows.
    void PopulateBackground(wxPropertyGridPage* page);
    void PopulateBorder(wxPropertyGridPage* page);
    // Shows the background rows of the fill type and the rows of the mode.
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Stores an edit of a "Background" or "Border" row; false for any other row.
    // handled is set to true when the row was one of them.
    bool ApplyBackgroundBorder(wxPGProperty* property, bool& handled);

    // ---- Members -------------------------------------------------------------
    wxString m_strTitle;  // the element's title attribute; no row edits it
    wxString m_strBottom; // "Bottom": distance from the page's bottom edge, as typed
    wxString m_strRight;  // "Right": distance from the page's right edge, as typed
    bool m_bRelativeHorizontalPosition = false;
    bool m_bRelativeHorizontalSizing = false;
    bool m_bRelativeVerticalPosition = false;
    bool m_bRelativeVerticalSizing = false;
    int m_nAlignment = AlignLeft;
    int m_nMode = ModeDefault;
    int m_nDelay = 500;       // sticky: milliseconds of the glide, 0 none
    int m_nStickyOffsetX = 0; // sticky: pixels from the window border
    int m_nStickyOffsetY = 0;
    int m_nOrientation = 0;   // sticky: window side or corner, 0 to 8
    int m_nDockMode = DockCenterHorizontally;
    bool m_bAnchorBottom = false;
    bool m_bAnchorLeft = true;
    bool m_bAnchorRight = false;
    bool m_bAnchorTop = true;
    int m_nFloatingMode = FloatDefault;
    int m_nDirection = 0;     // floating: 0 left, 1 right
    int m_nStackLevel = -1;   // the page header and footer: 0 in front, 1 behind the content
    bool m_bKeepOriginalPosition = false;
    int m_nAnimation = 1;     // panel: 0 none, 1 slide
    int m_nTiming = 200;      // panel: milliseconds
    int m_nEasing = 0;        // panel: index into the easing names
    bool m_bDismissible = true;
    int m_nDisplay = 0;       // panel: 0 push, 1 overlay
    int m_nPanelPosition = 0; // panel: 0 left, 1 right, 2 top, 3 bottom

protected:
    // The layer's rules and files for its element named id: a kind that
    // publishes the layer inside a wrapper of its own names the wrapper.
    wxString GetLayerCSS(const wxString& id);
    bool CopyLayerFiles(wxString& folder, bool force, const wxString& id);

    // Set by loading a layer saved before the kind had a record of its own
    // (the object base's part only); kinds built on the layer then read
    // none of their own values either.
    bool m_bShortRecord = false;

    // The element of the layer (see GetHTMLCode), for kinds that publish it
    // with settings of their own in force.
    wxString GetLayerHTML(bool bare);
    // The children's HTML at the layer's inner origin.
    wxString GetChildrenHTML();
    // The children found by the three-step lookup, in child order.
    std::vector<CBriselObject*> CollectChildren();
};
