#include "dialogs/SelectTemplateDlg.h"

#include "controls/ThumbnailCtrl.h"
#include "core/ModalDialog.h"
#include "dialogs/TemplateLibraryUi.h"
#include "dialogs/TemplateThumbnailItem.h"
#include "app/BrowserLauncher.h"
#include "model/TemplateLibrary.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSelectTemplateDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CSelectTemplateDlg, wxDialog)
    EVT_COMBOBOX(CSelectTemplateDlg::ID_CATEGORY, CSelectTemplateDlg::OnCategorySelected)
    EVT_MENU(wxID_NEW, CSelectTemplateDlg::OnNewClick)
    EVT_MENU(wxID_OPEN, CSelectTemplateDlg::OnOpenClick)
    EVT_BUTTON(CSelectTemplateDlg::ID_INSTALL, CSelectTemplateDlg::OnInstallClick)
    EVT_CONTEXT_MENU(CSelectTemplateDlg::OnContextMenu)
    EVT_MENU(wxID_DELETE, CSelectTemplateDlg::OnDelete)
    EVT_MENU(wxID_EDIT, CSelectTemplateDlg::OnRename)
    EVT_MENU(CSelectTemplateDlg::ID_INSTALL, CSelectTemplateDlg::OnInstallClick)
wxEND_EVENT_TABLE()

CSelectTemplateDlg::CSelectTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSelectTemplateDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CSelectTemplateDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Category:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString first;
    first.Add(_("Default"));
    m_pCategories = new wxComboBox(this, ID_CATEGORY, wxEmptyString, wxDefaultPosition, wxDefaultSize, first,
                                   wxCB_READONLY);
    row->Add(m_pCategories, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(row, 0, wxEXPAND);

    m_pGrid = new wxThumbnailCtrl(this, ID_TEMPLATES, wxDefaultPosition, ConvertDialogToPixels(wxSize(400, 300)),
                                  wxVSCROLL | wxHSCROLL | wxBORDER_SIMPLE | wxTHUMBNAIL_NAME_LABEL | 0x40);
    top->Add(m_pGrid, 1, wxEXPAND | wxALL, 5);
    Bind(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, &CSelectTemplateDlg::OnTemplatesSelected, this, ID_TEMPLATES);
    Bind(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, &CSelectTemplateDlg::OnRightClick, this, ID_TEMPLATES);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_INSTALL, _("&Install...")), 0, wxALL, 5);
    buttons->Add(7, 8, 1);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, 5);
    m_pChoose = new wxButton(this, wxID_OK, _("Choose"));
    buttons->Add(m_pChoose, 0, wxALL, 5);
    top->Add(buttons, 0, wxEXPAND);
    SetSizer(top);

    m_pChoose->Disable();
    ShowCategories();
    m_pCategories->SetSelection(TemplateLibraryUi::FirstShownCategory(m_pCategories));
    ShowTemplates();
}

void CSelectTemplateDlg::ShowCategories()
{
    TemplateLibraryUi::FillCategories(m_pCategories);
}

wxString CSelectTemplateDlg::GetCategoryFolder() const
{
    return TemplateLibraryUi::SelectedFolder(m_pCategories);
}

void CSelectTemplateDlg::ShowTemplates()
{
    if (m_pCategories->GetSelection() == wxNOT_FOUND)
        return;
    wxBusyCursor busy;
    m_pGrid->Clear();
    m_pGrid->Freeze();
    for (const wxString& path : CTemplateLibrary::ListTemplates(GetCategoryFolder()))
        m_pGrid->Append(new wxTemplateThumbnailItem(path));
    m_pGrid->Thaw();
}

void CSelectTemplateDlg::SelectTemplate(int index)
{
    if (index < 0 || index >= m_pGrid->GetCount())
        return;
    m_pGrid->Select(index, true);
    wxThumbnailEvent event(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, ID_TEMPLATES);
    event.SetEventObject(m_pGrid);
    event.SetItemIndex(index);
    OnTemplatesSelected(event);
}

void CSelectTemplateDlg::OnCategorySelected(wxCommandEvent& /*event*/)
{
    ShowTemplates();
}

void CSelectTemplateDlg::OnNewClick(wxCommandEvent& /*event*/)
{
    if (TemplateLibraryUi::AddCategory(this, m_pCategories))
        ShowTemplates();
}

void CSelectTemplateDlg::OnOpenClick(wxCommandEvent& /*event*/)
{
    CBrowserLauncher::Get().OpenDocument(CTemplateLibrary::GetFolder());
}

void CSelectTemplateDlg::OnInstallClick(wxCommandEvent& /*event*/)
{
    wxFileDialog chooser(this, _("Select a template"), wxEmptyString, wxEmptyString,
                         _("Templates (*.brst)|*.brst|Zip Files (*.zip)|*.zip"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (ShowModalDialog(chooser) == wxID_OK)
        InstallTemplate(chooser.GetPath());
}

void CSelectTemplateDlg::InstallTemplate(const wxString& path)
{
    const wxString title = _("Install Template");
    wxArrayString installed;
    wxString error;
    const CTemplateLibrary::EInstall result = CTemplateLibrary::Install(
        path, GetCategoryFolder(),
        [&](const wxString& name) {
            return TemplateLibraryUi::Message(
                       wxString::Format(_("A template with the name '%s' already exists.\nAre you sure you want to "
                                          "overwrite this template?"),
                                        name),
                       title, wxYES_NO | wxICON_EXCLAMATION) == wxID_YES;
        },
        installed, error);
    switch (result)
    {
    case CTemplateLibrary::UnknownType:
        TemplateLibraryUi::Message(_("Unknown file type"), title, wxOK | wxICON_INFORMATION);
        return;
    case CTemplateLibrary::NothingTaken:
        return;
    case CTemplateLibrary::Failed:
    {
        const bool zip = path.Lower().EndsWith(".zip");
        TemplateLibraryUi::Message((zip ? _("Failed to unzip template!") : _("Failed to install template!")) +
                                       "\r\n\r\n" + error,
                                   title, wxOK | wxICON_ERROR);
        return;
    }
    case CTemplateLibrary::Installed:
        break;
    }
    ShowTemplates();
    wxString text = _("Succesfully installed");
    if (installed.size() == 1)
        text << "\r\n\r\n" << installed[0];
    TemplateLibraryUi::Message(text, title, wxOK | wxICON_INFORMATION);
}

void CSelectTemplateDlg::DeleteTemplate()
{
    if (TemplateLibraryUi::Message(_("Are you sure you want to delete the selected template"), _("Confirm Delete"),
                                   wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxID_YES)
        return;
    const int index = m_pGrid->GetSelection();
    wxThumbnailItem* item = index < 0 ? nullptr : m_pGrid->GetItem(index);
    if (!item)
        return;
    if (!CTemplateLibrary::Delete(item->GetFilePath()))
        return;
    if (item->GetFilePath() == m_strTemplatePath)
    {
        m_strTemplatePath.clear();
        m_pChoose->Disable();
    }
    m_pGrid->Delete(index);
}

void CSelectTemplateDlg::RenameTemplate()
{
    const int index = m_pGrid->GetSelection();
    wxThumbnailItem* item = index < 0 ? nullptr : m_pGrid->GetItem(index);
    if (!item)
        return;
    const wxString oldPath = item->GetFilePath();
    // A name the library refuses is told over the Rename box, which stays
    // with the name typed; both carry the box's title.
    const wxString caption = _("Name");
    const wxString name = TemplateLibraryUi::AskText(
        this, _("Rename Template"), caption, CTemplateLibrary::GetTemplateName(oldPath),
        [&oldPath](const wxString& typed) { return CTemplateLibrary::RefuseRename(oldPath, typed); });
    if (name.empty())
        return;
    wxString newPath;
    wxString error;
    if (!CTemplateLibrary::Rename(oldPath, name, newPath, error))
    {
        wxMessageDialog refusal(this, error, caption, wxOK | wxICON_ERROR);
        ShowModalDialog(refusal);
        return;
    }
    if (m_strTemplatePath == oldPath)
        m_strTemplatePath = newPath;
    // The grid lists the templates again in their order, the renamed one
    // selected.
    ShowTemplates();
    for (int i = 0; i < m_pGrid->GetCount(); ++i)
    {
        if (m_pGrid->GetItem(i)->GetFilePath() == newPath)
        {
            m_pGrid->Select(i, true);
            m_pGrid->SetFocusItem(i);
        }
    }
}

void CSelectTemplateDlg::OnTemplatesSelected(wxThumbnailEvent& event)
{
    const int index = event.GetItemIndex();
    wxThumbnailItem* item = index < 0 ? nullptr : m_pGrid->GetItem(index);
    if (!item)
    {
        event.Skip();
        return;
    }
    m_strTemplatePath = item->GetFilePath();
    m_pChoose->Enable();
}

void CSelectTemplateDlg::OnRightClick(wxThumbnailEvent& /*event*/)
{
    wxContextMenuEvent request(wxEVT_CONTEXT_MENU, GetId(), wxGetMousePosition());
    request.SetEventObject(this);
    OnContextMenu(request);
}

void CSelectTemplateDlg::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint point = event.GetPosition();
    if (point == wxDefaultPosition)
        point = wxPoint(GetSize().x / 2, GetSize().y / 2);
    else
        point = ScreenToClient(point);
    int index = -1;
    const wxPoint inGrid = m_pGrid->ScreenToClient(ClientToScreen(point));
    if (!m_pGrid->HitTest(inGrid, index))
        return;
    wxMenu menu;
    menu.Append(wxID_DELETE, _("Delete"));
    menu.Append(wxID_EDIT, _("Rename..."));
    menu.AppendSeparator();
    menu.Append(wxID_NEW, _("Create new category..."));
    menu.AppendSeparator();
    menu.Append(ID_INSTALL, _("Install new template..."));
    menu.AppendSeparator();
    menu.Append(wxID_OPEN, _("Open template folder..."));
    PopupMenu(&menu, point);
}

void CSelectTemplateDlg::OnDelete(wxCommandEvent& /*event*/)
{
    DeleteTemplate();
}

void CSelectTemplateDlg::OnRename(wxCommandEvent& /*event*/)
{
    RenameTemplate();
}
