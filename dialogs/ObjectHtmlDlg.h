// CObjectHtmlDlg: "Object HTML", the custom HTML of one page object: the
// texts before, inside and after its tag, its custom style and, by mode,
// the text inside the link around it or at the start of a table cell. A
// read-only preview above the texts shows the object's markup with them
// spliced in and follows every keystroke. The caller hands the markup and
// copies of the texts in m_Html, calls UpdateHtml, shows the dialog and
// after OK reads m_Html back.
#pragma once

#include "model/HtmlPreview.h"

#include <wx/dialog.h>

class wxNotebook;
class wxStyledTextCtrl;
class wxStyledTextEvent;

class CObjectHtmlDlg : public wxDialog
{
public:
    enum
    {
        ID_PREVIEW = 11049,
        ID_NOTEBOOK = 11050,
        ID_BEFORE_TAG = 10133,
        ID_INSIDE_TAG = 10140,
        ID_AFTER_TAG = 10141,
        ID_INSIDE_ANCHOR_OR_CELL = 10142,
        ID_CUSTOM_STYLE = 11072
    };

    CObjectHtmlDlg(wxWindow* parent, const CHtmlPreview::SObjectHtml& html, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    ~CObjectHtmlDlg() override;

    // Rebuilds the preview from the markup and the texts.
    void UpdateHtml();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CHtmlPreview::SObjectHtml m_Html;
    wxStyledTextCtrl* m_pPreview = nullptr;
    wxNotebook* m_pNotebook = nullptr;
    // The field of each text, null where the mode has no tab for it.
    wxStyledTextCtrl* m_pBeforeTag = nullptr;
    wxStyledTextCtrl* m_pInsideTag = nullptr;
    wxStyledTextCtrl* m_pAfterTag = nullptr;
    wxStyledTextCtrl* m_pInsideAnchorOrCell = nullptr;
    wxStyledTextCtrl* m_pCustomStyle = nullptr;

private:
    void CreateControls();
    void OnTextUpdated(wxStyledTextEvent& event);

    // Set while the dialog fills its fields, so that their change events
    // are not read back.
    bool m_bUpdating = false;
};
