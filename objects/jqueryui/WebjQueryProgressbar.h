// CWebjQueryProgressbar: a jQuery UI progress bar, an empty positioned div
// that the page's script turns into the widget with its initial value. On
// the canvas a body with its value bar, in the colours and pictures of the
// page's jQuery UI theme.
// Registered under its class name, which the project file stores.
//
//   WebjQueryProgressbar.cpp          fields, record, copying, theme, drawing, output
//   ui/WebjQueryProgressbarRows.cpp   inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "objects/BriselObject.h"
#include "objects/jqueryui/WidgetTheme.h"

#include <memory>

class CBriselSimpleImage;

class CWebjQueryProgressbar : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryProgressbar);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_PROGRESSBAR;

    CWebjQueryProgressbar();
    explicit CWebjQueryProgressbar(const wxRect& rect);
    ~CWebjQueryProgressbar() override;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxSize GetLayoutElementSize(const wxRect& box) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // The value bar's width for the object's width (the body's whole width
    // at 100, none at 0).
    int ValueBarWidth() const;

    int m_nValue = 25; // percent; stored

    // The theme's look, never stored: the body and the value bar.
    jqueryui::CThemePart m_content;
    jqueryui::CThemePart m_header;

private:
    void CommonConstruct();
    std::unique_ptr<CBriselSimpleImage> m_imgContent;
    std::unique_ptr<CBriselSimpleImage> m_imgHeader;
};
