// CFormWizardPage3: the form wizard's control list: the controls the form
// will get, in form order, each with the label shown in front of it.
// Entering the page after a template was selected applies the template (its
// form settings, controls and processing code) once; the user then adds
// controls of ten kinds, removes, moves and relabels them.
//
// The row objects belong to the page until Finish takes them; whatever is
// still listed when the page goes (Cancel) is deleted with it.
#pragma once

#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebTextArea.h"
#include "objects/form/FormWizardLayout.h"

#include <wx/wizard.h>

#include <vector>

class wxButton;
class wxListCtrl;
class wxMenu;
class CBriselObject;
class CFormWizard;
struct SFormTemplate;

class CFormWizardPage3 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizardPage3);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_LIST = 11046,
        ID_ADD = 11151,
        ID_REMOVE = 11045,
        ID_MOVE_UP = 11153,
        ID_MOVE_DOWN = 11154,
        ID_SET_LABEL = 11089,
        ID_LABEL_DIALOG = 10043,
        ID_FIELD_DIALOG = 10041,
        // The add menu's entries.
        ID_ADD_CHECKBOX = CWebButton::CheckboxToolId,
        ID_ADD_COMBOBOX = CWebCombobox::ToolId,
        ID_ADD_EDITBOX = CWebEditbox::ToolId,
        ID_ADD_FILE_UPLOAD = CWebFileUpload::ToolId,
        ID_ADD_HIDDEN_FIELD = 12124,
        ID_ADD_LABEL = 11039,
        ID_ADD_RADIO_BUTTON = CWebButton::RadioToolId,
        ID_ADD_RESET_BUTTON = 12123,
        ID_ADD_SUBMIT_BUTTON = 12122,
        ID_ADD_TEXT_AREA = CWebTextArea::ToolId
    };

    CFormWizardPage3() = default;
    explicit CFormWizardPage3(wxWizard* parent);
    ~CFormWizardPage3() override;

    bool Create(wxWizard* parent);
    void CreateControls();

    // The add menu, entries in their order.
    static wxMenu* CreateAddMenu();

    void OnPageChanged(wxWizardEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnMoveupClick(wxCommandEvent& event);
    void OnMovedownClick(wxCommandEvent& event);
    void OnSetlabelClick(wxCommandEvent& event);
    void OnAddMenu(wxCommandEvent& event);

    // Adds a control of the kind of an add-menu id (asking for its label
    // first where the kind has one); false when nothing was added.
    bool AddControl(int id);
    // Replaces the list by the template's controls and writes its form
    // settings into the wizard's form.
    void ApplyTemplate(const SFormTemplate& form);

    // The rows in order; the objects are the caller's from now on and the
    // list is emptied.
    std::vector<CFormWizardLayout::SRow> TakeRows();

    // Row access for the page's own use and for checks.
    int GetRowCount() const;
    CBriselObject* GetRowObject(int row) const;
    wxString GetRowText(int row, int column) const;

    wxListCtrl* m_controlList = nullptr;
    wxButton* m_addButton = nullptr;
    wxString m_processingCode;

private:
    CFormWizard* GetWizard() const;
    // Gives a new control the form's document, view and page.
    void TakeFormLinks(CBriselObject* object) const;
    void InsertRow(long position, const wxString& text, const wxString& label, CBriselObject* object);
    void SwapRows(long a, long b);
    void DeleteAllRows();
    int FirstSelected() const;
};
