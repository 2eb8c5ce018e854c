// CWebjQueryAccordion: The jQuery UI accordion: a tab container whose panels
// open under a stack of headers, one panel at a time. It keeps the tab
// container's panels, children, font and theme and replaces the tab strip
// by the headers.
// Registered under its class name, which the project file stores.
//
//   WebjQueryAccordion.cpp        fields, record, copying, layout, canvas, theme
//   WebjQueryAccordionHtml.cpp    published element, style rules, script
//   ui/WebjQueryAccordionRows.cpp inspector rows and applying edits
#pragma once

#include "objects/jqueryui/WebjQueryTabs.h"

#include <wx/image.h>

class CWebjQueryAccordion : public CWebjQueryTabs
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryAccordion);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_ACCORDION;
    // The icons of a closed and of the open header the widget shows unless told otherwise.
    static constexpr int DefaultIcon = 12;         // "ui-icon-triangle-1-e"
    static constexpr int DefaultSelectedIcon = 14; // "ui-icon-triangle-1-s"
    static constexpr int EasingCount = 33;

    CWebjQueryAccordion();
    explicit CWebjQueryAccordion(const wxRect& rect);
    ~CWebjQueryAccordion() override;

    void CommonConstructAccordion();

    wxString GetName() override;
    int GetImageIndex() override;
    bool InDropArea(wxRect& rect) override;
    void IncludeResource(wxArrayString& files) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    wxPoint GetObjectOffset(int id, int width, int height) override;

    // ---- Layout ----------------------------------------------------------------
    // The height of one header slot: its margins, its height and its border.
    int GetHeaderStep() const;
    // The slot of header index (page coordinates) with the open panel as it is now.
    wxRect GetHeaderSlot(int index) const;
    wxRect GetContentArea() const;
    // The header height: the label font's text height plus the header's top
    // and bottom padding.
    void RecomputeTabHeight() override;
    // The easing name the published script gives the stored easing; empty
    // for none and out of range.
    wxString GetEasingName() const;

    // ---- Members (stored) ----------------------------------------------------------
    int m_nEasingEffect = 1;
    int m_nAccordionMarginLeft = 0, m_nAccordionMarginTop = 1, m_nAccordionMarginRight = 0, m_nAccordionMarginBottom = 0;
    int m_nAccordionPaddingLeft = 30, m_nAccordionPaddingTop = 10, m_nAccordionPaddingRight = 10,
        m_nAccordionPaddingBottom = 10;
    int m_nIconOffset = 10;
    int m_nIconIndex = DefaultIcon;
    int m_nIconIndexSelected = DefaultSelectedIcon;
    wxString m_strActiveOption;

    // ---- Members (not stored) --------------------------------------------------------
    wxString m_strIconImagePath;
    wxString m_strActiveIconImagePath;
    wxRect m_rectIconCell;
    wxRect m_rectActiveIconCell;

private:
    wxImage m_IconImage;
    wxImage m_ActiveIconImage;
    bool m_bIconsLoaded = false;

    void CopyAccordionTo(CWebjQueryAccordion* target) const;
    void DrawHeader(wxDC* dc, int index, bool open, const wxFont& font);
    wxString GetPanelHTML(int index);
};
