// CWebjQuerySpinner: a number field published as a text input inside its
// wrapper div that the page's script turns into a jQuery UI spinner with
// an up and a down button. On the canvas the field with its value, the
// buttons' strip and the theme's arrow icons, in the page theme's colours.
// Registered under its class name, which the project file stores.
//
//   WebjQuerySpinner.cpp          fields, record, copying, theme, drawing, output
//   ui/WebjQuerySpinnerRows.cpp   inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "objects/BriselObject.h"
#include "objects/jqueryui/WidgetTheme.h"

#include <memory>

class CBriselImage;
class CBriselSimpleImage;

class CWebjQuerySpinner : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQuerySpinner);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_SPINNER;

    CWebjQuerySpinner();
    explicit CWebjQuerySpinner(const wxRect& rect);
    ~CWebjQuerySpinner() override;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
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
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;

    // The field's vertical and left spacing: 0.2 and 0.4 em of the font's
    // pixel size.
    int VerticalSpacing() const;
    int LeftSpacing() const;
    // The name the input is sent under: the field name, or the object's
    // name while that is empty.
    wxString PostedName() const;

    // ---- Fields, stored --------------------------------------------------
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strAccessKey;
    bool m_bDisabled = false;
    bool m_bIncremental = true;
    wxString m_strMaximum = wxS("100");
    wxString m_strMinimum = wxS("0");
    wxString m_strFieldName; // empty: the object's name
    wxString m_strStep = wxS("1");
    wxString m_strTabIndex;
    wxString m_strTitle;
    wxString m_strValue = wxS("0");
    int m_nSpare = 0;        // kept in the file; nothing reads it
    int m_nUpIcon = 10;      // icon numbers of the buttons in the preview
    int m_nDownIcon = 14;

    // The theme's look, never stored.
    jqueryui::CThemePart m_content;
    wxColour m_clrStateBackground;
    wxString m_strIconImage;
    int m_nUpIconLeft = 0, m_nUpIconTop = 0, m_nUpIconRight = 0, m_nUpIconBottom = 0;
    int m_nDownIconLeft = 0, m_nDownIconTop = 0, m_nDownIconRight = 0, m_nDownIconBottom = 0;

private:
    void CommonConstruct();
    std::unique_ptr<CBriselSimpleImage> m_imgContent;
    std::unique_ptr<CBriselImage> m_imgUpIcon;
    std::unique_ptr<CBriselImage> m_imgDownIcon;
};
