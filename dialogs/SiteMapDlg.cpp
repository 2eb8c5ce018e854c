#include "dialogs/SiteMapDlg.h"

#include "controls/EmbeddedImages.h"
#include "core/DialogHelpers.h"
#include "html/SiteMapWords.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSiteMapDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSiteMapDlg, wxDialog)
    EVT_CHECKBOX(CSiteMapDlg::ID_GENERATE, CSiteMapDlg::OnEnableSitemapClick)
    EVT_TREE_SEL_CHANGED(CSiteMapDlg::ID_TREE, CSiteMapDlg::OnSiteTreeSelChanged)
    EVT_COMBOBOX(CSiteMapDlg::ID_FREQUENCY, CSiteMapDlg::OnFrequencySelected)
    EVT_COMBOBOX(CSiteMapDlg::ID_PRIORITY, CSiteMapDlg::OnPrioritySelected)
    EVT_CHECKBOX(CSiteMapDlg::ID_DONT_INCLUDE, CSiteMapDlg::OnDontIncludeInSitemapClick)
wxEND_EVENT_TABLE()
// clang-format on

CSiteMapDlg::CSiteMapDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSiteMapDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSiteMapDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* generate = new wxCheckBox(
        this, ID_GENERATE, _("Generate Sitemap when the site is published (sitemap.xml will be placed in the root)"));
    generate->SetValidator(wxGenericValidator(&m_GenerateSiteMap));
    top->Add(generate, 0, wxALIGN_LEFT | wxALL, 5);

    auto* urlRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(urlRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    urlRow->Add(new wxStaticText(this, wxID_STATIC, _("&URL:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* url = new wxTextCtrl(this, ID_URL);
    url->SetValidator(wxGenericValidator(&m_SiteURL));
    urlRow->Add(url, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* treeRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(treeRow, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_SiteTree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, wxSize(-1, ConvertDialogToPixels(wxSize(0, 150)).y),
                                wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxBORDER_SIMPLE);
    treeRow->Add(m_SiteTree, 1, wxEXPAND | wxALL, 5);
    auto* images = new wxImageList(16, 16, true, 5);
    for (const char* name : {"website_png", "item_png", "folder_png", "nopublish_png", "item_link_png"})
    {
        wxBitmap bitmap = GetEmbeddedBitmap(name);
        images->Add(bitmap.IsOk() ? bitmap : wxBitmap(16, 16));
    }
    m_SiteTree->AssignImageList(images);

    const int labelWidth = ConvertDialogToPixels(wxSize(75, 0)).x;
    wxArrayString frequencies;
    for (int i = 0; i < sitemap::kFrequencyCount; ++i)
        frequencies.Add(wxGetTranslation(sitemap::FrequencyWord(i)));
    auto* frequencyRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(frequencyRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    frequencyRow->Add(new wxStaticText(this, wxID_STATIC, _("&Change frequency:"), wxDefaultPosition,
                                       wxSize(labelWidth, -1)),
                      0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_FrequencyField = new wxComboBox(this, ID_FREQUENCY, wxEmptyString, wxDefaultPosition, wxSize(labelWidth, -1),
                                      frequencies, wxCB_READONLY);
    m_FrequencyField->SetValidator(wxGenericValidator(&m_ChangeFrequency));
    frequencyRow->Add(m_FrequencyField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    frequencyRow->AddStretchSpacer();
    m_DontIncludeBox = new wxCheckBox(this, ID_DONT_INCLUDE, _("Don't include this page in the site map"));
    m_DontIncludeBox->SetValidator(wxGenericValidator(&m_DontInclude));
    frequencyRow->Add(m_DontIncludeBox, 0, wxALL, 5);

    wxArrayString priorities;
    for (int i = 0; i < sitemap::kPriorityCount; ++i)
        priorities.Add(sitemap::PriorityText(i));
    auto* priorityRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(priorityRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    priorityRow->Add(new wxStaticText(this, wxID_STATIC, _("&Priority:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_PriorityField = new wxComboBox(this, ID_PRIORITY, wxEmptyString, wxDefaultPosition, wxSize(labelWidth, -1),
                                     priorities, wxCB_READONLY);
    m_PriorityField->SetValidator(wxGenericValidator(&m_Priority));
    priorityRow->Add(m_PriorityField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(dateRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    dateRow->Add(new wxStaticText(this, wxID_STATIC, _("Last modified:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_DateLabel = new wxStaticText(this, ID_DATE, wxEmptyString, wxDefaultPosition, wxSize(labelWidth, -1));
    dateRow->Add(m_DateLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddStandardButtons(this, top, wxALL);
}

void CSiteMapDlg::OnInitDialog()
{
    m_SiteTree->DeleteAllItems();
    wxTreeItemId root = m_SiteTree->AddRoot(_("Web Site"), 0, 0);
    if (m_Doc)
    {
        for (CBriselPageItem* item : m_Doc->m_arrPageItems)
        {
            if (!item)
                continue;
            auto* data = new CSiteMapItemData;
            data->m_PageItem = item;
            data->m_Priority = item->m_Page.m_nSiteMapPriority;
            data->m_ChangeFrequency = item->m_Page.m_nSiteMapFrequency;
            data->m_DontInclude = item->m_Page.m_bNotInSiteMap;
            const int image = item->IsFolder() ? 2 : 1;
            wxTreeItemId node = m_SiteTree->AppendItem(root, item->m_strName, image, image, data);
            ShowPages(item, node);
        }
        m_SiteTree->Expand(root);
    }
    m_SiteTree->SelectItem(root);
    ApplySelection(root);
}

void CSiteMapDlg::ShowPages(CBriselPageItem* item, wxTreeItemId& parent)
{
    if (!item)
        return;
    for (CBriselPageItem* child : item->m_arrChildren)
    {
        if (!child)
            continue;
        auto* data = new CSiteMapItemData;
        data->m_PageItem = child;
        data->m_Priority = child->m_Page.m_nSiteMapPriority;
        data->m_ChangeFrequency = child->m_Page.m_nSiteMapFrequency;
        data->m_DontInclude = child->m_Page.m_bNotInSiteMap;
        const int image = child->IsFolder() ? 2 : 1;
        wxTreeItemId node = m_SiteTree->AppendItem(parent, child->m_strName, image, image, data);
        ShowPages(child, node);
    }
}

void CSiteMapDlg::OnOK()
{
    // Pre-order over the whole tree, without recursion.
    std::vector<wxTreeItemId> pending{m_SiteTree->GetRootItem()};
    while (!pending.empty())
    {
        const wxTreeItemId node = pending.back();
        pending.pop_back();
        if (!node.IsOk())
            continue;
        if (auto* data = dynamic_cast<CSiteMapItemData*>(m_SiteTree->GetItemData(node)); data && data->m_PageItem)
        {
            data->m_PageItem->m_Page.m_nSiteMapFrequency = data->m_ChangeFrequency;
            data->m_PageItem->m_Page.m_nSiteMapPriority = data->m_Priority;
            data->m_PageItem->m_Page.m_bNotInSiteMap = data->m_DontInclude;
        }
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_SiteTree->GetFirstChild(node, cookie); child.IsOk();
             child = m_SiteTree->GetNextChild(node, cookie))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

CSiteMapItemData* CSiteMapDlg::GetSelectedData()
{
    const wxTreeItemId node = m_SiteTree ? m_SiteTree->GetSelection() : wxTreeItemId();
    if (!node.IsOk() || node == m_SiteTree->GetRootItem())
        return nullptr;
    return dynamic_cast<CSiteMapItemData*>(m_SiteTree->GetItemData(node));
}

void CSiteMapDlg::ApplySelection(const wxTreeItemId& item)
{
    bool enable = false;
    auto* data = item.IsOk() ? dynamic_cast<CSiteMapItemData*>(m_SiteTree->GetItemData(item)) : nullptr;
    if (data && data->m_PageItem)
    {
        TransferDataFromWindow();
        // Values outside the lists show no choice rather than a wrong one.
        const bool frequencyKnown = data->m_ChangeFrequency >= 0 && data->m_ChangeFrequency < sitemap::kFrequencyCount;
        const bool priorityKnown = data->m_Priority >= 0 && data->m_Priority < sitemap::kPriorityCount;
        m_ChangeFrequency = frequencyKnown ? data->m_ChangeFrequency : wxNOT_FOUND;
        m_Priority = priorityKnown ? data->m_Priority : wxNOT_FOUND;
        m_DontInclude = data->m_DontInclude;
        const wxDateTime& changed = data->m_PageItem->m_Page.m_dtLastChange;
        m_DateLabel->SetLabel(changed.IsValid() ? changed.Format("%Y-%m-%d") : wxString());
        TransferDataToWindow();
        enable = !data->m_PageItem->IsFolder();
    }
    m_PriorityField->Enable(enable);
    m_FrequencyField->Enable(enable);
    m_DontIncludeBox->Enable(enable);
    if (!enable)
        m_DateLabel->SetLabel(wxEmptyString);
}

void CSiteMapDlg::OnEnableSitemapClick(wxCommandEvent& event)
{
    event.Skip();
}

void CSiteMapDlg::OnSiteTreeSelChanged(wxTreeEvent& event)
{
    ApplySelection(event.GetItem());
    event.Skip();
}

void CSiteMapDlg::OnFrequencySelected(wxCommandEvent& event)
{
    if (CSiteMapItemData* data = GetSelectedData())
        data->m_ChangeFrequency = event.GetSelection();
    event.Skip();
}

void CSiteMapDlg::OnPrioritySelected(wxCommandEvent& event)
{
    if (CSiteMapItemData* data = GetSelectedData())
        data->m_Priority = event.GetSelection();
    event.Skip();
}

void CSiteMapDlg::OnDontIncludeInSitemapClick(wxCommandEvent& event)
{
    if (CSiteMapItemData* data = GetSelectedData())
        data->m_DontInclude = event.IsChecked();
    event.Skip();
}
