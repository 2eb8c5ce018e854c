// CWebjQueryDialog: The jQuery UI dialog: a box with a title bar, a close
// button and optional action buttons that opens over the page, by itself
// when the page has loaded or when another object's event shows it, and
// holds other page objects as its content. It keeps its children in the
// container's child list (and the first panel's), using none of the tabs.
// Registered under its class name, which the project file stores.
//
//   WebjQueryDialog.cpp         fields, record, copying, canvas, theme, output
//   ui/WebjQueryDialogRows.cpp  inspector rows and applying edits
#pragma once

#include "objects/jqueryui/WebjQueryTabs.h"

#include <wx/image.h>

class CWebjQueryDialog : public CWebjQueryTabs
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryDialog);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_DIALOG;
    static constexpr int EffectCount = 18;

    enum Alignment
    {
        AlignStart = 0, // left or top
        AlignCenter = 1,
        AlignEnd = 2,   // right or bottom
        AlignAbsolute = 3
    };

    CWebjQueryDialog();
    explicit CWebjQueryDialog(const wxRect& rect);
    ~CWebjQueryDialog() override;

    void CommonConstructDialog();

    wxString GetName() override;
    int GetImageIndex() override;
    bool InDropArea(wxRect& rect) override;
    void IncludeResource(wxArrayString& files) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    // No panel label is published.
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override
    {
        CBriselObject::ListOutsideContent(projectFolder, lines);
    }
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // The title bar's height: the title's and its border.
    int GetTitleBarHeight() const;
    // Where children may be dropped and where they are published from.
    wxRect GetContentArea() const;
    // The option text of an effect ("'fade'", "{effect: 'slide', ...}"), empty for none.
    static wxString GetEffectOption(int effect);
    // The position option as the widget takes it.
    wxString GetPositionOption() const;

    // ---- Members (stored) ----------------------------------------------------------
    int m_nShowAnimation = 0;
    bool m_bDraggable = true;
    bool m_bResizable = true;
    bool m_bShowAutomatically = true;
    bool m_bCloseOnEscape = true;
    bool m_bModal = false;
    int m_nHideAnimation = 0;
    int m_nDialogVerticalAlignment = AlignCenter;
    int m_nDialogHorizontalAlignment = AlignCenter;
    wxString m_strDialogTitle; // the title bar's text
    int m_nIconOffset = 10;
    wxString m_strButton1Text;
    wxString m_strButton2Text;
    wxString m_strButton1Script;
    wxString m_strButton2Script;
    int m_nButtonPaddingLeft = 8, m_nButtonPaddingTop = 4, m_nButtonPaddingRight = 8, m_nButtonPaddingBottom = 4;

    // ---- Members (not stored) --------------------------------------------------------
    wxString m_strIconImagePath;
    wxRect m_rectCloseIcon;

private:
    wxImage m_CloseIcon;
    bool m_bIconLoaded = false;

    void CopyDialogTo(CWebjQueryDialog* target) const;
};
