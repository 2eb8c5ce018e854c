#include "dialogs/TemplateLibraryUi.h"

#include "dialogs/RefusingTextValidator.h"

#include "core/ModalDialog.h"
#include "model/TemplateLibrary.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace TemplateLibraryUi
{
void FillCategories(wxComboBox* list)
{
    list->Clear();
    list->Append(_("Default"));
    for (const wxString& name : CTemplateLibrary::ListCategories())
        list->Append(name);
}

int FirstShownCategory(wxComboBox* list)
{
    if (!list || !CTemplateLibrary::ListTemplates(CTemplateLibrary::GetFolder()).empty())
        return 0;
    for (unsigned i = 1; i < list->GetCount(); ++i)
    {
        if (!CTemplateLibrary::ListTemplates(CTemplateLibrary::GetCategoryFolder(static_cast<int>(i), list->GetString(i)))
                 .empty())
            return static_cast<int>(i);
    }
    return 0;
}

wxString SelectedFolder(wxComboBox* list)
{
    const int index = list ? list->GetSelection() : wxNOT_FOUND;
    if (index == wxNOT_FOUND)
        return CTemplateLibrary::GetFolder();
    return CTemplateLibrary::GetCategoryFolder(index, list->GetString(static_cast<unsigned>(index)));
}

bool AddCategory(wxWindow* parent, wxComboBox* list)
{
    const wxString name = AskText(parent, _("Add Category"), _("Category"), wxEmptyString);
    if (name.empty())
        return false;
    wxString error;
    if (!CTemplateLibrary::AddCategory(name, error))
    {
        Message(error, _("Add Category"), wxOK | wxICON_ERROR);
        return false;
    }
    // "Default" in any case is the first entry, the top folder.
    int index = CTemplateLibrary::IsDefaultCategory(name) ? 0 : wxNOT_FOUND;
    for (unsigned i = 1; index == wxNOT_FOUND && i < list->GetCount(); ++i)
    {
        if (list->GetString(i) == name)
            index = static_cast<int>(i);
    }
    if (index == wxNOT_FOUND)
        index = list->Append(name);
    list->SetSelection(index);
    return true;
}

wxString AskText(wxWindow* parent, const wxString& message, const wxString& caption, const wxString& value,
                 const std::function<wxString(const wxString&)>& refusalOf)
{
    wxTextEntryDialog prompt(parent, message, caption, value, wxOK | wxCANCEL | wxCENTRE);
    if (refusalOf)
        prompt.SetTextValidator(CRefusingTextValidator(refusalOf));
    if (ShowModalDialog(prompt) != wxID_OK)
        return wxString();
    return prompt.GetValue();
}

int Message(const wxString& text, const wxString& title, long style)
{
    wxMessageDialog box(nullptr, text, title, style);
    return ShowModalDialog(box);
}
} // namespace TemplateLibraryUi
