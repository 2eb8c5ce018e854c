/*
 * Builds the dialog that picks a category and a name for a template, and decides whether OK may
 * close it. The category box drives the template list: choosing or adding a category refills the
 * list, and clicking a template copies its name into the name field. OK goes through Accept, which
 * reads the controls, has the template library check the name, obtains the target path and asks
 * before an existing file is overwritten. Category and path are stored only when all of that
 * succeeds, so callers should read the results after OK.
 */
#include "dialogs/SaveAsTemplateDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/TemplateLibraryUi.h"
#include "model/BriselDoc.h"
#include "model/TemplateLibrary.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSaveAsTemplateDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CSaveAsTemplateDlg, wxDialog)
    EVT_COMBOBOX(CSaveAsTemplateDlg::ID_CATEGORY, CSaveAsTemplateDlg::OnCategorySelected)
    EVT_BUTTON(CSaveAsTemplateDlg::ID_ADD_CATEGORY, CSaveAsTemplateDlg::OnNewClick)
    EVT_LISTBOX(CSaveAsTemplateDlg::ID_TEMPLATES, CSaveAsTemplateDlg::OnTemplatesSelected)
    EVT_BUTTON(wxID_OK, CSaveAsTemplateDlg::OnOkClick)
wxEND_EVENT_TABLE()

CSaveAsTemplateDlg::CSaveAsTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// Second step of construction: an object made with the default constructor has null control
// pointers until this has run.
bool CSaveAsTemplateDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Command events from the controls stop at this dialog instead of travelling on to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    // Set before the controls are made, because they inherit the dialog's font and
    // ConvertDialogToPixels measures with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSaveAsTemplateDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("&Save in category:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pCategories = new wxComboBox(this, ID_CATEGORY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxCB_READONLY);
    row->Add(m_pCategories, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, ID_ADD_CATEGORY, _("Add category")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // The list box sorts its own entries, so a position in it says nothing about the order in
    // which ListTemplates returned the paths.
    m_pTemplates = new wxListBox(this, ID_TEMPLATES, wxDefaultPosition, ConvertDialogToPixels(wxSize(300, 200)), 0,
                                 nullptr, wxLB_SINGLE | wxLB_SORT | wxBORDER_SIMPLE);
    top->Add(m_pTemplates, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, _("&Template name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pName = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_strTemplateName));
    nameRow->Add(m_pName, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(nameRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    AddStandardButtons(this, top, wxALL);
    SetSizer(top);

    // The order matters: the box must have entries before one can be selected, and ShowTemplates
    // does nothing without a selection.
    ShowCategories();
    m_pCategories->SetSelection(0);
    ShowTemplates();
}

void CSaveAsTemplateDlg::ShowCategories()
{
    TemplateLibraryUi::FillCategories(m_pCategories);
}

void CSaveAsTemplateDlg::ShowTemplates()
{
    // With no category selected the list keeps its present entries; it is cleared only when there
    // is a folder to read.
    if (m_pCategories->GetSelection() == wxNOT_FOUND)
        return;
    m_pTemplates->Clear();
    for (const wxString& path : CTemplateLibrary::ListTemplates(TemplateLibraryUi::SelectedFolder(m_pCategories)))
        m_pTemplates->Append(CTemplateLibrary::GetTemplateName(path));
}

void CSaveAsTemplateDlg::OnCategorySelected(wxCommandEvent& /*event*/)
{
    ShowTemplates();
}

void CSaveAsTemplateDlg::OnNewClick(wxCommandEvent& /*event*/)
{
    // The list is read again only when AddCategory reports success.
    if (TemplateLibraryUi::AddCategory(this, m_pCategories))
        ShowTemplates();
}

void CSaveAsTemplateDlg::OnTemplatesSelected(wxCommandEvent& /*event*/)
{
    const int selected = m_pTemplates->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    m_strTemplateName = m_pTemplates->GetString(static_cast<unsigned>(selected));
    // ChangeValue sets the text without sending a text event, which SetValue would do. The member
    // is set as well, so field and member agree at once.
    m_pName->ChangeValue(m_strTemplateName);
}

// Runs the checks from cheap to final: name, path, then the overwrite question. Each failure
// returns false after the user has been told or asked, and the dialog stays open.
bool CSaveAsTemplateDlg::Accept()
{
    m_strTemplateName = m_pName->GetValue();
    // The first entry and "no selection" (wxNOT_FOUND, which is -1) both give an empty category.
    // Selection 2 gives the text of the third entry.
    const int selected = m_pCategories->GetSelection();
    // The category the caller writes into: "" stands for the top folder.
    const wxString category =
        selected <= 0 ? wxString() : m_pCategories->GetString(static_cast<unsigned>(selected));
    const wxString title = _("Save as template");
    if (!CTemplateLibrary::IsValidName(m_strTemplateName))
    {
        TemplateLibraryUi::Message(CTemplateLibrary::RefuseTemplateName(m_strTemplateName), title,
                                   wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // The question and the write go by the same path.
    wxString error;
    const wxString path = CBriselDoc::GetTemplatePath(category, m_strTemplateName, error);
    // An empty path is how GetTemplatePath reports failure; the reason is then in error.
    if (path.empty())
    {
        TemplateLibraryUi::Message(error, title, wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // The question comes up only if the file exists. Any answer but Yes, closing the box included,
    // counts as a refusal.
    if (wxFileName::Exists(path) &&
        TemplateLibraryUi::Message(wxString::Format(_("A template with the name '%s' already exists.\nAre you sure "
                                                      "you want to overwrite this template?"),
                                                    m_strTemplateName),
                                   title, wxYES_NO | wxICON_EXCLAMATION) != wxID_YES)
        return false;
    // Stored last, so after a refusal these two keep their former values, whereas the template
    // name has already been replaced by the typed text.
    m_strCategoryName = category;
    m_strTemplatePath = path;
    return true;
}

void CSaveAsTemplateDlg::OnOkClick(wxCommandEvent& event)
{
    // Skipping hands the click on to wxDialog's own OK handling, which ends the dialog. Without
    // Skip the click stops here and the dialog stays open.
    if (Accept())
        event.Skip();
}
