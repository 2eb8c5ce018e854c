// CErrorReportsDlg: "Error Reports", the mistakes on the page being edited
// that would spoil it once published (its title and name, custom HTML in
// places that break the document, object IDs, positions, sizes and file
// names, forms and membership objects on a page that cannot run PHP), also
// among the objects of the pages it embeds. It reports and repairs nothing.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <set>

class wxListCtrl;
class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

class CErrorReportsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CErrorReportsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CErrorReportsDlg() = default;
    CErrorReportsDlg(wxWindow* parent, wxWindowID id = 10509, const wxString& title = _("Error Reports"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = 10509, const wxString& title = _("Error Reports"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();
    void OnInitDialog();
    // The page checks, then every object's, then the count in the title.
    void CheckForErrors(CBriselPageItem* item);
    void CheckForInvalidHTML(wxString& html);
    // context: "" for the page's own objects, the embedded page's name for
    // the objects of a page it shows.
    void CheckObject(CBriselObject* object, wxArrayString& ids, const wxString& context);

    // Rows found so far (the "No errors found" row not counted).
    int GetErrorCount() const { return m_nErrors; }

    wxListCtrl* m_pList = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CBriselDoc* m_pDoc = nullptr; // resolves embedded pages; the page's own document when null

private:
    void AddRow(const wxString& object, const wxString& summary, const wxString& details);

    int m_nErrors = 0;
    // Pages whose objects this run has checked: pages that embed each other
    // are each walked once.
    std::set<CBriselPageItem*> m_visited;
};
