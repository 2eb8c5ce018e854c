#include "dialogs/SelectTemplateForPageDlg.h"

#include "controls/ThumbnailCtrl.h"
#include "dialogs/PageThumbnailItem.h"
#include "dialogs/TemplateLibraryUi.h"
#include "dialogs/TemplateThumbnailItem.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/TemplateLibrary.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSelectTemplateForPageDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CSelectTemplateForPageDlg, wxDialog)
    EVT_COMBOBOX(CSelectTemplateForPageDlg::ID_CATEGORY, CSelectTemplateForPageDlg::OnCategorySelected)
    EVT_LISTBOX(CSelectTemplateForPageDlg::ID_TEMPLATES, CSelectTemplateForPageDlg::OnTemplatesSelected)
wxEND_EVENT_TABLE()

CSelectTemplateForPageDlg::CSelectTemplateForPageDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSelectTemplateForPageDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSelectTemplateForPageDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, _("Choose a template for your webpage:")), 0, wxALL, 5);
    wxArrayString first;
    first.Add(_("Default"));
    m_pCategories = new wxComboBox(this, ID_CATEGORY, wxEmptyString, wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(150, -1)).x, -1), first, wxCB_READONLY);
    top->Add(m_pCategories, 0, wxALL, 5);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    m_pTemplates = new wxListBox(this, ID_TEMPLATES, wxDefaultPosition, ConvertDialogToPixels(wxSize(150, 250)), 0,
                                 nullptr, wxLB_SINGLE | wxBORDER_SIMPLE);
    lists->Add(m_pTemplates, 0, wxEXPAND | wxALL, 5);
    m_pGrid = new wxThumbnailCtrl(this, ID_PAGES, wxDefaultPosition, ConvertDialogToPixels(wxSize(300, 250)),
                                  wxVSCROLL | wxHSCROLL | wxBORDER_SIMPLE | wxTHUMBNAIL_NAME_LABEL | 0x40);
    lists->Add(m_pGrid, 1, wxEXPAND | wxALL, 5);
    top->Add(lists, 1, wxEXPAND);
    Bind(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, &CSelectTemplateForPageDlg::OnTemplatePagesSelected, this, ID_PAGES);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(7, 8, 1);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    m_pOk = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(m_pOk, 0, wxALL, 5);
    top->Add(buttons, 0, wxEXPAND);
    SetSizer(top);

    m_pOk->Disable();
    ShowCategories();
    m_pCategories->SetSelection(TemplateLibraryUi::FirstShownCategory(m_pCategories));
    ShowTemplates();
}

void CSelectTemplateForPageDlg::ShowCategories()
{
    TemplateLibraryUi::FillCategories(m_pCategories);
}

void CSelectTemplateForPageDlg::ShowTemplates()
{
    if (m_pCategories->GetSelection() == wxNOT_FOUND)
        return;
    wxBusyCursor busy;
    m_pTemplates->Clear();
    for (const wxString& path : CTemplateLibrary::ListTemplates(TemplateLibraryUi::SelectedFolder(m_pCategories)))
        m_pTemplates->Append(CTemplateLibrary::GetTemplateName(path));
    if (m_pTemplates->GetCount() > 0)
        m_pTemplates->SetSelection(0);
    ShowPages();
}

void CSelectTemplateForPageDlg::ShowPages()
{
    const int selected = m_pTemplates->GetSelection();
    if (selected == wxNOT_FOUND)
    {
        m_pGrid->Clear();
        m_nPageID = -1;
        m_pOk->Enable(false);
        return;
    }
    m_pGrid->Clear();
    wxBusyCursor busy;
    m_strTemplatePath = wxFileName(TemplateLibraryUi::SelectedFolder(m_pCategories),
                                   m_pTemplates->GetString(static_cast<unsigned>(selected)) + ".brst")
                            .GetFullPath();
    if (wxFileName::FileExists(m_strTemplatePath))
    {
        m_pGrid->Freeze();
        wxTemplateThumbnailItem::WithDetachedTemplate(m_strTemplatePath,
                                                      [&](CBriselDoc& doc) { ShowPages(&doc, nullptr); });
        m_pGrid->Thaw();
    }
    // A template without pages offers nothing to take.
    m_nPageID = -1;
    m_pOk->Enable(false);
    SelectPage(0);
}

void CSelectTemplateForPageDlg::ShowPages(CBriselDoc* doc, CBriselPageItem* item)
{
    const std::vector<CBriselPageItem*>& children = item ? item->m_arrChildren : doc->m_arrPageItems;
    const wxSize size = m_pGrid->GetImageSize();
    for (CBriselPageItem* child : children)
    {
        if (!child)
            continue;
        if (child->IsPage())
        {
            auto* thumbnail = new wxPageThumbnailItem(child->m_strName, child->m_nPageID);
            wxBitmap picture;
            if (doc->GetDocumentThumbnail(picture, size.x, size.y, child) && picture.IsOk())
            {
                thumbnail->SetPicture(picture);
                if (!item)
                {
                    wxImage image = picture.ConvertToImage();
                    thumbnail->CreateReflection(image);
                }
            }
            m_pGrid->Append(thumbnail);
        }
        ShowPages(doc, child);
    }
}

void CSelectTemplateForPageDlg::SelectPage(int index)
{
    if (index < 0 || index >= m_pGrid->GetCount())
        return;
    m_pGrid->Select(index, true);
    m_pGrid->SetFocusItem(index);
    wxThumbnailEvent event(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, ID_PAGES);
    event.SetEventObject(m_pGrid);
    event.SetItemIndex(index);
    OnTemplatePagesSelected(event);
}

void CSelectTemplateForPageDlg::OnCategorySelected(wxCommandEvent& /*event*/)
{
    ShowTemplates();
}

void CSelectTemplateForPageDlg::OnTemplatesSelected(wxCommandEvent& /*event*/)
{
    ShowPages();
}

void CSelectTemplateForPageDlg::OnTemplatePagesSelected(wxThumbnailEvent& event)
{
    const int index = event.GetItemIndex();
    auto* item = index < 0 ? nullptr : dynamic_cast<wxPageThumbnailItem*>(m_pGrid->GetItem(index));
    if (item)
    {
        m_nPageID = item->GetPageID();
        m_pOk->Enable();
    }
    event.Skip();
}
