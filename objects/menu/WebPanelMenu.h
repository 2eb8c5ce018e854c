// CWebPanelMenu: one menu button that slides a panel of links in from an
// edge of the browser window (pushing the page aside or lying over it),
// through the program's panel plug-in (bz.panel.min.js), which the layer's
// panel mode shares. Built on the navigation bar: the items are its
// menu-item strings, and its items dialog and row edit them. The button has
// a fill (solid, two-colour or named gradient), a border, a radius, a
// shadow and an optional icon on any side of its caption. Registered under
// its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebPanelMenu.cpp          model, record, copying, icon, canvas
//   WebPanelMenuHtml.cpp      HTML, script, CSS, breakpoints, files
//   ui/WebPanelMenuRows.cpp   inspector rows, their changes, the items dialog
#pragma once

#include "objects/menu/WebNavigationBar.h"

#include <wx/image.h>

class CWebPanelMenu : public CWebNavigationBar
{
    wxDECLARE_DYNAMIC_CLASS(CWebPanelMenu);

public:
    static constexpr int ToolId = 16106;
    // A background colour of exactly this value stands for "transparent".
    static const wxColour Transparent;

    // Where the icon goes and the room left for the caption, in a button
    // rectangle (x, y, W, H) for an icon of size (w, h) at offset o.
    struct SIconPlacement
    {
        wxPoint icon;
        wxRect caption;
    };
    static SIconPlacement PlaceIcon(const wxRect& button, const wxSize& icon, int position, int offset);

    CWebPanelMenu();
    explicit CWebPanelMenu(const wxRect& rect);
    ~CWebPanelMenu() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override;
    int GetVerticalAlign() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& name) override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    // The border is the button's, inside the wrapper: the wrapper has none.
    int GetBoxBorderWidth() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void FreeMemory() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void GetGeneratedImageNames(wxArrayString& names) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void ResizeRectTracker() override;

    // Re-applies the rectangle and redraws, after a change elsewhere.
    void SynchronizeNavigation();
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // The caption font, as drawn.
    wxFont GetCaptionFont() const;
    // The icon's size: the held picture's, loaded once per file name, else
    // the stored one; (0, 0) without an icon file.
    wxSize MeasureIcon();
    // The button's content size in a box of width x height (the rectangle,
    // or a breakpoint's), less borders, margins and the icon's room.
    wxSize ContentSize(int width, int height, const wxSize& icon, int borderWidth) const;
    // The panel's width as CSS: a number with px, %, em or pt; else the
    // number in pixels.
    wxString PanelWidthCSS() const;

    int m_panelPosition;  // 0 left, 1 right, 2 top, 3 bottom
    bool m_dismissible;
    int m_easing;         // index into the easing list
    int m_displayMode;    // 0 push, 1 overlay
    wxString m_iconFile;
    int m_iconPosition;   // 0 left, 1 right, 2 top, 3 bottom
    int m_iconOffset;
    wxString m_panelWidth;
    wxString m_buttonText;
    wxColour m_textColorHover;
    wxColour m_bkColorHover;
    wxColour m_gradientColorHover;
    wxString m_gradientNameHover;
    wxColour m_borderColorHover;
    // The inner spacing of the links in the panel. The record keeps them in
    // the object's paddings, which stay 0 otherwise: the button fills its
    // box, and the page sees no padding around it.
    int m_linkPaddingLeft, m_linkPaddingTop, m_linkPaddingRight, m_linkPaddingBottom;
    // The icon's pixel size, as last measured on the canvas; stored.
    int m_imageWidth = 0;
    int m_imageHeight = 0;

private:
    // The picture of m_iconFile, held for the canvas; never stored.
    wxImage m_iconImage;
    // The file name whose load was tried last, so that a missing or broken
    // file is not tried again until the name changes.
    wxString m_iconTried;
};
