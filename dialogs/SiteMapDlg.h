// CSiteMapDlg: "Site Map Configuration". Whether publishing writes
// sitemap.xml, the site's address, and page by page the change frequency,
// the priority and whether the page is left out. Edits are held in the tree
// items until OK writes them all into the pages (OnOK).
#pragma once

#include <wx/dialog.h>
#include <wx/treectrl.h>

class CBriselDoc;
class CBriselPageItem;
class wxCheckBox;
class wxComboBox;
class wxStaticText;

class CSiteMapItemData : public wxTreeItemData
{
public:
    CBriselPageItem* m_PageItem = nullptr; // not owned
    int m_Priority = 0;
    int m_ChangeFrequency = 0;
    bool m_DontInclude = false;
};

class CSiteMapDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSiteMapDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_SITEMAP_DLG = 10037,
        ID_DONT_INCLUDE = 11140,
        ID_FREQUENCY = 11141,
        ID_PRIORITY = 11142,
        ID_GENERATE = 11143,
        ID_URL = 11144,
        ID_DATE = 11145,
        ID_TREE = 11178,
    };

    CSiteMapDlg() = default;
    CSiteMapDlg(wxWindow* parent, wxWindowID id = ID_SITEMAP_DLG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = ID_SITEMAP_DLG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    // Builds the tree from m_Doc and selects the root.
    void OnInitDialog();
    void ShowPages(CBriselPageItem* item, wxTreeItemId& parent);
    // Writes every item's values into its page.
    void OnOK();

    wxString m_SiteURL;
    bool m_GenerateSiteMap = false;
    wxTreeCtrl* m_SiteTree = nullptr;
    wxComboBox* m_PriorityField = nullptr;
    wxComboBox* m_FrequencyField = nullptr;
    wxCheckBox* m_DontIncludeBox = nullptr;
    wxStaticText* m_DateLabel = nullptr;
    CBriselDoc* m_Doc = nullptr;
    int m_ChangeFrequency = 0;
    int m_Priority = 0;
    bool m_DontInclude = false;

private:
    CSiteMapItemData* GetSelectedData();
    void ApplySelection(const wxTreeItemId& item);

    void OnEnableSitemapClick(wxCommandEvent& event);
    void OnSiteTreeSelChanged(wxTreeEvent& event);
    void OnFrequencySelected(wxCommandEvent& event);
    void OnPrioritySelected(wxCommandEvent& event);
    void OnDontIncludeInSitemapClick(wxCommandEvent& event);
};
