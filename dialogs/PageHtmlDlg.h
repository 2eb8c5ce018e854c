// CPageHtmlDlg: "Page HTML", the six custom HTML texts of a page (start of
// page, between the head tags, inside and after the body start tag, before
// the body end tag, end of page), one tab each, below a read-only preview
// of the generated page with the texts at their places that follows every
// keystroke. The caller sets the generated page (without the six texts),
// the texts and the tab to show first, calls OnInitDialog, shows the
// dialog and after OK reads m_arrTexts back.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxNotebook;
class wxStyledTextCtrl;
class wxStyledTextEvent;

class CPageHtmlDlg : public wxDialog
{
public:
    enum
    {
        ID_PREVIEW = 11049,
        ID_NOTEBOOK = 11050,
        ID_FIRST_TEXT = 10133 // the six fields: 10133, 10140 ... 10144
    };
    static int TextId(int index) { return index == 0 ? ID_FIRST_TEXT : 10139 + index; }

    CPageHtmlDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    ~CPageHtmlDlg() override;

    // Shows the texts and the preview and opens the preset tab.
    void OnInitDialog();
    // Rebuilds the preview from the generated page and the texts.
    void UpdateHtml();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxString m_strPageHtml;   // the generated page without the six texts
    wxArrayString m_arrTexts; // the six texts, in tab order
    int m_nSelectedTab = 0;
    wxStyledTextCtrl* m_pPreview = nullptr;
    wxNotebook* m_pNotebook = nullptr;
    wxStyledTextCtrl* m_pFields[6] = {};

private:
    void CreateControls();
    void OnTextUpdated(wxStyledTextEvent& event);

    bool m_bUpdating = false;
};
