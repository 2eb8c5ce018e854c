// CWebCarousel: The carousel: a tab container whose panels ("pages") the
// published page shows one at a time, either sliding a strip of panels or
// changing panels with an effect, with back and next buttons and pagination
// icons. The canvas shows the current panel with pictures of its buttons and
// icons; a click on them switches the panel.
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebCarousel.cpp         fields, record, copying, moving, clicks, assets
//   WebCarouselDraw.cpp     the canvas picture, the built-in pictures
//   WebCarouselHtml.cpp     published element, style rules, script, files
//   ui/WebCarouselRows.cpp  inspector rows and applying edits
#pragma once

#include "core/StoredGeometry.h"

#include "commands/CommandIds.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <memory>

class CBriselImage;

class CWebCarousel : public CWebjQueryTabs
{
    wxDECLARE_DYNAMIC_CLASS(CWebCarousel);

public:
    static constexpr int ToolId = ID_TOOL_CAROUSEL;
    // Hit rectangles: 0..24 the pagination items, then the two buttons.
    static constexpr int NextHit = 25;
    static constexpr int BackHit = 26;
    static constexpr int HitCount = 27;
    // The first effect mode; the modes below it slide a strip of panels.
    static constexpr int FirstEffectMode = 5;
    static constexpr int ModeCount = 20;
    static constexpr int BuiltInButtonSize = 30;

    CWebCarousel();
    explicit CWebCarousel(const wxRect& rect);
    ~CWebCarousel() override;

    void CommonConstructCarousel();

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    wxString GetCustomStyle() override;
    bool InDropArea(wxRect& rect) override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    // The ranges of the carousel's number rows, which its reading keeps.
    static constexpr storedgeometry::SRowRange DurationRange{0, 9999};
    static constexpr storedgeometry::SRowRange PauseTimeRange{1, 9999};
    static constexpr storedgeometry::SRowRange OffsetRange{0, 99};
    static constexpr storedgeometry::SRowRange IconRange{0, 99}; // the icons' size and padding
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    // No panel label is published.
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override
    {
        CBriselObject::ListOutsideContent(projectFolder, lines);
    }
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // The breakpoint's rule sizes the wrapper, which the strip's frames fill
    // (not the element the tabs size inside their theme's border).
    wxSize GetLayoutElementSize(const wxRect& box) override { return GetContentSize(box); }
    void FreeMemory() override;
    void UpdateFromStyle() override;
    wxPoint GetObjectOffset(int id, int width, int height) override;
    // As wide as the window (scale mode), it leaves the centred page
    // container, at its own rectangle.
    PagePlacement GetPagePlacement(bool centeredPage) override;

    // ---- Carousel ----------------------------------------------------------
    bool IsEffectMode() const { return m_nSlideMode >= FirstEffectMode; }
    // The script texts of the mode ("mode" and "direction"); empty outside 0..19.
    static wxString GetModeName(int mode);
    static wxString GetModeDirection(int mode);
    // The jQuery UI effect file a mode needs; empty for the sliding modes.
    static wxString GetModeEffectFile(int mode);
    // The names the built-in pagination icons are published under: the
    // usual names for the default size and colours, else names that carry
    // them, so that carousels of different icons never share a file.
    wxString GetDefaultIconName() const;
    wxString GetActiveIconName() const;
    // Paints one pagination icon: a circle of the diameter at (1, 1) on a
    // transparent (d + 3) square, without a device context.
    static wxImage PaintPaginationIcon(int diameter, const wxColour& outline, const wxColour& fill);
    // Saves PaintPaginationIcon's picture as PNG; false when it is not written.
    static bool CreatePaginationImage(const wxString& path, int diameter, wxColour outline, wxColour fill);
    // The program's own back and next pictures (30 x 30 with alpha).
    static wxString GetBuiltInButtonPath(bool next);
    static const wxImage& GetBuiltInButton(bool next);
    // The rectangles the last picture laid out (page coordinates).
    const wxRect& GetHitRect(int index) const { return m_rectHits[index]; }
    // The panels' child ids as the container holds them (the panel's ids that
    // are children), for the panel index.
    std::vector<int> GetPanelChildren(int index) const;

    // ---- Members (stored, in record order) ---------------------------------
    int m_nCarouselEasing = 0;       // "Easing", 0..32
    int m_nReserved1 = 2;
    int m_nAnimationDuration = 500;  // milliseconds
    int m_nPauseTime = 3000;         // milliseconds
    bool m_bEnableNavigation = true;
    wxString m_strPreviousImage;
    wxString m_strNextImage;
    int m_nIconPadding = 12;         // "Padding" around a pagination icon
    int m_nIconSize = 12;
    int m_nReserved2 = 4;
    wxColour m_colIcon = wxColour(255, 255, 255);
    wxColour m_colIconBorder = wxColour(0, 0, 0);
    int m_nStartPage = 0;
    int m_nSlideMode = 0;            // "Mode", 0..19
    int m_nPaginationMode = 1;       // 0 none, 1 built-in images, 2 custom images
    wxString m_strImageDefault;
    wxString m_strImageActive;
    int m_nPreviousHorizontalAlign = 0;
    int m_nNextHorizontalAlign = 2;
    int m_nPreviousVerticalAlign = 1;
    int m_nNextVerticalAlign = 1;
    int m_nPreviousOffsetX = 4;
    int m_nPreviousOffsetY = 0;
    int m_nNextOffsetX = 4;
    int m_nNextOffsetY = 0;
    int m_nIconHorizontalAlign = 1;
    int m_nIconVerticalAlign = 2;
    bool m_bScaleMode = false;       // "Full Width"; stored from file version 290 on
    int m_nReserved3 = 0;

    // ---- Members (not stored) ------------------------------------------------
    std::unique_ptr<CBriselImage> m_pPreviousImage;
    std::unique_ptr<CBriselImage> m_pNextImage;
    std::unique_ptr<CBriselImage> m_pDefaultImage;
    std::unique_ptr<CBriselImage> m_pActiveImage;


private:
    wxRect m_rectHits[HitCount];
    wxString m_strPublishError;

    void CopyCarouselTo(CWebCarousel* target) const;
    void DrawButton(wxDC* dc, bool next);
    void DrawNumberedSelector(wxDC* dc);
    void DrawBuiltInPagination(wxDC* dc);
    void DrawCustomPagination(wxDC* dc);
    wxString GetButtonHTML(bool next);
    wxString GetImageURL(const wxString& file, const wxString& fallback) const;
    bool PublishButton(wxString& folder, const wxString& file, bool next);
    bool PublishUserFile(wxString& folder, const wxString& file);
};
