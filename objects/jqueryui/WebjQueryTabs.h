// CWebjQueryTabs: The jQuery UI tab-panel container; the accordion, dialog and carousel
// build on it. It holds 25 panel slots, each with a label and the ids of the
// children on it; PageCount of them are in use and one is shown on the
// canvas. Each child lies on one panel and on the container's child list.
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebjQueryTabs.cpp        fields, record, copying, panels, moving, tab hits
//   WebjQueryTabsDraw.cpp    theme colours and drawing on the canvas
//   WebjQueryTabsHtml.cpp    published element, style rules, script, files
//   ui/WebjQueryTabsRows.cpp inspector rows and applying edits
#pragma once

#include "core/StoredGeometry.h"

#include "commands/CommandIds.h"
#include "objects/layer/WebLayer.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <functional>
#include <memory>
#include <vector>

class CBriselImage;
class CBriselSimpleImage;
class CCssParser;

// The theme folder's "jquery.ui.theme.css" followed by a widget's sheet
// (empty for none), parsed once per file: the parse is kept while each
// file keeps its path, size and time, so that a page of many widgets reads
// its theme once. Null when a sheet does not load.
std::shared_ptr<const CCssParser> GetThemeSheets(const wxString& folder, const wxString& sheet);

// The colours, borders and pictures a jQuery UI theme gives the parts of a
// widget, read from the theme's style sheets for the canvas preview. Never
// stored: read again whenever the object is built, loaded or its theme
// changes.
struct CjQueryUiThemeColours
{
    struct SPart
    {
        wxColour text;
        wxColour background;
        wxColour border;
        int borderWidth = 1;
        int borderStyle = 3; // as CBorder counts styles: 3 solid
        wxString image;      // a file inside the theme folder, or empty
        wxString positionX;
        wxString positionY;
        wxString repeat;
    };
    SPart content; // ".ui-widget-content"
    SPart header;  // ".ui-widget-header"
    SPart normal;  // ".ui-state-default"
    SPart active;  // ".ui-state-active"

    // The colours a widget shows without a theme.
    void SetStartValues();
    // Reads the theme folder's "jquery.ui.theme.css" and then sheet (the
    // widget's own sheet, may be empty for none). False, with the start
    // values kept, when a sheet does not load. A colour the theme lacks
    // keeps its start value; a picture outside the folder is not taken.
    bool Read(const wxString& folder, const wxString& sheet);
};

class CWebjQueryTabs : public CWebLayer
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryTabs);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_TABS;
    static constexpr int MaxPanels = 25;
    // The range of the margin and padding rows of the widget, the header
    // and the tabs.
    static constexpr storedgeometry::SRowRange SpacingRange{0, 99};
    // The events row of the tab kinds offers "activate [NN]" per panel, as
    // the carousel's does.
    static constexpr int PanelEventsKind = ID_TOOL_CAROUSEL;

    CWebjQueryTabs();
    explicit CWebjQueryTabs(const wxRect& rect);
    ~CWebjQueryTabs() override;

    void CommonConstruct();

    // Measures a label in a font: the engine's one text measurer
    // (objects/TextMeasurer.h), which tests and benchmarks replace. An
    // empty function restores the default.
    using Measurer = std::function<wxSize(const wxString& text, const wxFont& font)>;
    static void SetMeasurer(Measurer measurer);
    static wxSize MeasureText(const wxString& text, const wxFont& font);

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    bool InDropArea(wxRect& rect) override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    bool IncludeTheme() override;
    void UpgradeToBRS3() override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    // The labels are written as typed: server code in one runs on the web server.
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override;
    wxSize GetLayoutElementSize(const wxRect& box) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // ---- Container operations ------------------------------------------------
    bool AddObject(int id) override;
    bool RemoveObject(int id) override;
    // The children and each panel's list.
    void ShiftHeldIDs(int by) override;
    void OnLayoutMovetoFront(int id) override;
    void OnLayoutMovetoBack(int id) override;
    void OnLayoutMoveForward(int id) override;
    void OnLayoutMoveBack(int id) override;
    // The children and the ids on every panel slot.
    void RenumberHeldIds(const std::map<int, int>& ids) override;

    // ---- Panels ----------------------------------------------------------------
    // Shows the panel (-1 for none) and repaints.
    void SelectPage(int index);
    // The ids on a panel slot, null outside the 25 slots.
    std::vector<int>* GetPanel(int index);
    const std::vector<int>* GetPanel(int index) const;
    // Sets the number of panels in use (clamped to 1..25) as the "Tab Count"
    // row does: the shown panel goes back to the first when it is no longer
    // in use, and the container is laid out again.
    void SetPageCount(int count);
    // Takes the titles of the panels in use (1 to 25; more are cut, an empty
    // list changes nothing); the shown panel resets as SetPageCount does.
    bool SetTitles(const wxArrayString& titles);
    wxArrayString GetTitles() const;

    // ---- Measuring ---------------------------------------------------------------
    wxFont GetLabelFont() const;
    // The width of a label in the label font as the published tab strip lays
    // it out, so that the canvas's tabs are as wide as the browser's.
    int GetLabelWidth(const wxString& label, const wxFont& font) const;
    int GetTextHeight() const;
    // The height of a tab (the accordion's: of a header): the text height of
    // the label font plus the top and bottom padding. One rule wherever the
    // height is worked out: when the object is made, when it is read, and
    // after every change of a font or padding row, so that reading a project
    // finds the height the object was stored with.
    virtual void RecomputeTabHeight();
    // Applies a row of the label font (Bold, Italic, Underline, Font Family,
    // Font Size), which the tabs, the accordion and the dialog share: the
    // height follows (RecomputeTabHeight) and the object is fitted to it.
    // False for any other row.
    bool ApplyLabelFontRow(wxPGProperty* property);
    // The content box, the panel body and the tab rectangles of the design-time view.
    wxRect GetContentBox() const;
    wxRect GetPanelBody() const;
    // The hit rectangle of each tab in use, in page coordinates.
    std::vector<wxRect> GetTabHitRects() const;

    // ---- Output helpers ------------------------------------------------------------
    // Whether this object is the tab container itself rather than a kind built
    // on it that is not built yet (those keep the layer's answers).
    bool IsTabsKind() const;
    wxString GetTabsHTML(bool bare);

    // ---- Members (stored) --------------------------------------------------------
    int m_nSelectedPanel = 0; // panel shown at design time, -1 for none
    std::vector<std::vector<int>> m_arrPanelObjects; // per panel: object ids of its children
    std::vector<wxString> m_arrPanelLabels;
    int m_nPageCount = 2;
    int m_nTabHeight = 35;
    int m_nTabWidth = 80;
    bool m_bFadeTransition = false;
    bool m_bSortable = false;
    bool m_bCollapsible = false;
    bool m_bActivateOnHover = false;
    wxString m_strTheme;
    bool m_bFontBold = false;
    bool m_bFontItalic = false;
    bool m_bFontUnderline = false;
    int m_nWidgetPaddingLeft = 4, m_nWidgetPaddingTop = 4, m_nWidgetPaddingRight = 4, m_nWidgetPaddingBottom = 4;
    int m_nHeaderPaddingLeft = 4, m_nHeaderPaddingTop = 4, m_nHeaderPaddingRight = 4, m_nHeaderPaddingBottom = 0;
    int m_nHeaderMarginLeft = 0, m_nHeaderMarginTop = 0, m_nHeaderMarginRight = 2, m_nHeaderMarginBottom = -1;
    int m_nItemPaddingLeft = 10, m_nItemPaddingTop = 8, m_nItemPaddingRight = 10, m_nItemPaddingBottom = 8;
    bool m_bRotateTabs = false;
    int m_nRotateInterval = 2000;
    bool m_bRotateContinuing = false;
    int m_nReservedValue = 0;
    bool m_bTabsAtBottom = false;

    // ---- Members (not stored) ------------------------------------------------------
    CjQueryUiThemeColours m_Theme;

protected:
    // The four theme pictures, loaded on first use.
    std::unique_ptr<CBriselImage> m_pHeaderImage;
    std::unique_ptr<CBriselSimpleImage> m_pDefaultTabImage;
    std::unique_ptr<CBriselSimpleImage> m_pActiveTabImage;
    std::unique_ptr<CBriselSimpleImage> m_pContentImage;

    // Set by loading a tab container saved while the kind was published as a
    // plain layer: the record holds the layer's part only, and kinds built
    // on the tab container read no part of their own either.
    bool m_bWithoutTabsRecord = false;

    // The tab fields copied onto another tab container.
    void CopyTabsTo(CWebjQueryTabs* target) const;
    // The tab container's part of the record, after the layer's.
    bool SerializeTabsRecord(wxSerialize& ar);
};
