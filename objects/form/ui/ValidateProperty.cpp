/*
 * Connects the button of an inspector row to the modal validation dialogs. OnEvent finds the
 * field, has it fill a CFieldValidation, picks an editing function by m_nObjectKind and, when that
 * returns true, gives the settings back to the field. The editing functions share one pattern:
 * copy the settings into the dialog's members, call OnInitDialog, run the dialog, and copy the
 * members back after OK only. The row's own value carries no settings; they live in the field.
 */
#include "objects/form/ui/ValidateProperty.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebTextArea.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/BriselObject.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/ui/ValidateCheckboxDlg.h"
#include "objects/form/ui/ValidateComboboxDlg.h"
#include "objects/form/ui/ValidateDlg.h"
#include "objects/form/ui/ValidateFileUploadDlg.h"
#include "objects/form/ValidatedField.h"

#include <wx/propgrid/propgrid.h>

// The macro needs a constructor that can be called without arguments, which the defaults of label
// and name provide. It names wxPGProperty as the only base, so wxWidgets' run-time class
// information does not know CObjectRowTarget.
wxIMPLEMENT_DYNAMIC_CLASS(wxValidateProperty, wxPGProperty);

namespace
{
// Each dialog runs on a copy of the settings; true when it ended with OK and
// settings hold the edited values.
bool EditTextValidation(wxWindow* parent, bool editbox, CBriselDoc* doc, CBriselPageItem* item,
                        CFieldValidation& settings)
{
    // The dialog lives on the stack and is gone when the function returns, so each value worth
    // keeping must be copied out before that.
    CValidateDlg dialog(parent, 10598, _("Validation Properties"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    // An input only: it tells the dialog which kind of field it edits and is not read back.
    dialog.m_bEditbox = editbox;
    // This block and the one after OK mirror each other. A setting added to the first alone would
    // be shown but its edit lost; added to the second alone, the dialog's default would overwrite
    // the stored value.
    dialog.m_nDataType = settings.m_nDataType;
    dialog.m_bAllowLetters = settings.m_bAllowLetters;
    dialog.m_bAllowDigits = settings.m_bAllowDigits;
    dialog.m_bAllowWhitespace = settings.m_bAllowWhitespace;
    dialog.m_bAllowOther = settings.m_bAllowOther;
    dialog.m_strOtherChars = settings.m_strOtherChars;
    dialog.m_strMaxLength = settings.m_strMaxLength;
    dialog.m_strMinLength = settings.m_strMinLength;
    dialog.m_nCompare1 = settings.m_nCompare1;
    dialog.m_nCompare2 = settings.m_nCompare2;
    dialog.m_strCompareValue1 = settings.m_strCompareValue1;
    dialog.m_strCompareValue2 = settings.m_strCompareValue2;
    dialog.m_bRequired = settings.m_bRequired;
    dialog.m_strErrorMessage = settings.m_strErrorMessage;
    dialog.m_strAjaxURL = settings.m_strAjaxURL;
    dialog.m_strRegExp = settings.m_strRegExp;
    dialog.m_nValidationMode = settings.m_nValidationMode;
    dialog.m_nMatchField = settings.m_nMatchField;
    dialog.m_strMatchErrorMessage = settings.m_strMatchErrorMessage;
    dialog.m_bubbleStyle = settings.m_bubbleStyle;
    dialog.Centre();
    // Must follow the assignments above, since it prepares the controls from the members, and
    // precede the modal run.
    dialog.OnInitDialog();
    // Returning here leaves settings exactly as they came in.
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Called by hand once the modal run has ended, and before the members are read.
    dialog.OnOK();
    settings.m_nDataType = dialog.m_nDataType;
    settings.m_bAllowLetters = dialog.m_bAllowLetters;
    settings.m_bAllowDigits = dialog.m_bAllowDigits;
    settings.m_bAllowWhitespace = dialog.m_bAllowWhitespace;
    settings.m_bAllowOther = dialog.m_bAllowOther;
    settings.m_strOtherChars = dialog.m_strOtherChars;
    settings.m_strMaxLength = dialog.m_strMaxLength;
    settings.m_strMinLength = dialog.m_strMinLength;
    settings.m_nCompare1 = dialog.m_nCompare1;
    settings.m_nCompare2 = dialog.m_nCompare2;
    settings.m_strCompareValue1 = dialog.m_strCompareValue1;
    settings.m_strCompareValue2 = dialog.m_strCompareValue2;
    settings.m_bRequired = dialog.m_bRequired;
    settings.m_strErrorMessage = dialog.m_strErrorMessage;
    settings.m_strAjaxURL = dialog.m_strAjaxURL;
    settings.m_strRegExp = dialog.m_strRegExp;
    settings.m_nValidationMode = dialog.m_nValidationMode;
    settings.m_nMatchField = dialog.m_nMatchField;
    settings.m_strMatchErrorMessage = dialog.m_strMatchErrorMessage;
    settings.m_bubbleStyle = dialog.m_bubbleStyle;
    return true;
}

// Only four settings take part. The others, such as the data type or the extensions, stay in
// settings as the field supplied them and return to it unchanged.
bool EditCheckboxValidation(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, CFieldValidation& settings)
{
    CValidateCheckboxDlg dialog(parent, 10601, _("Validate"), wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.m_bRequired = settings.m_bRequired;
    dialog.m_strErrorMessage = settings.m_strErrorMessage;
    dialog.m_nValidationMode = settings.m_nValidationMode;
    dialog.m_bubbleStyle = settings.m_bubbleStyle;
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    settings.m_bRequired = dialog.m_bRequired;
    settings.m_strErrorMessage = dialog.m_strErrorMessage;
    settings.m_nValidationMode = dialog.m_nValidationMode;
    settings.m_bubbleStyle = dialog.m_bubbleStyle;
    return true;
}

// Differs from the check box version by m_bDisallowFirstChoice, which has to travel both ways as
// well.
bool EditComboboxValidation(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, CFieldValidation& settings)
{
    CValidateComboboxDlg dialog(parent, 10631, _("Validate"), wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.m_bRequired = settings.m_bRequired;
    dialog.m_strErrorMessage = settings.m_strErrorMessage;
    dialog.m_nValidationMode = settings.m_nValidationMode;
    dialog.m_bDisallowFirstChoice = settings.m_bDisallowFirstChoice;
    dialog.m_bubbleStyle = settings.m_bubbleStyle;
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    settings.m_bRequired = dialog.m_bRequired;
    settings.m_strErrorMessage = dialog.m_strErrorMessage;
    settings.m_nValidationMode = dialog.m_nValidationMode;
    settings.m_bDisallowFirstChoice = dialog.m_bDisallowFirstChoice;
    settings.m_bubbleStyle = dialog.m_bubbleStyle;
    return true;
}

// The extensions are copied as a whole array in both directions, so the dialog adds to and deletes
// from its own list and Cancel drops those edits.
bool EditFileUploadValidation(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, CFieldValidation& settings)
{
    CValidateFileUploadDlg dialog(parent, 10650, _("Validate"), wxDefaultPosition, wxSize(320, 188),
                                  wxDEFAULT_DIALOG_STYLE);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.m_bRequired = settings.m_bRequired;
    dialog.m_strErrorMessage = settings.m_strErrorMessage;
    dialog.m_nValidationMode = settings.m_nValidationMode;
    dialog.m_arrExtensions = settings.m_arrExtensions;
    dialog.m_bubbleStyle = settings.m_bubbleStyle;
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // No OnOK call comes first, unlike for the text dialog: CValidateFileUploadDlg declares none,
    // and its array is brought up to date by each successful button action.
    settings.m_bRequired = dialog.m_bRequired;
    settings.m_strErrorMessage = dialog.m_strErrorMessage;
    settings.m_nValidationMode = dialog.m_nValidationMode;
    settings.m_arrExtensions = dialog.m_arrExtensions;
    settings.m_bubbleStyle = dialog.m_bubbleStyle;
    return true;
}
} // namespace

wxValidateProperty::wxValidateProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    // A null variant counts as an unspecified value in wxPropertyGrid, so the row gets an empty
    // string instead.
    m_value = wxString();
    // Takes away text editing but leaves the button, which the editor class from DoGetEditorClass
    // supplies.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxValidateProperty::~wxValidateProperty() = default;

wxString wxValidateProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    // A fixed text that ignores the value, so the row looks the same before and after an edit.
    return _("(Collection)");
}

bool wxValidateProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return true;
}

const wxPGEditor* wxValidateProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// Returns true only when the dialog ended with OK and the field took the settings. On each other
// path it returns false and sets no value, so the grid has no change to report.
bool wxValidateProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    // The grid sends other editor events through here as well; only a press of the row's button
    // may open a dialog.
    if (!propgrid->IsMainButtonEvent(event))
        return false;
    // The field as it is on the page now; nothing when it has left it.
    CValidatedField* field = FindObjectAs<CValidatedField>();
    if (!field)
        return false;

    // A local copy: the field is not touched until SetValidation, so Cancel needs no undo.
    CFieldValidation settings;
    field->GetValidation(settings);
    wxWindow* parent = GetInspectorDialogParent(propgrid);
    bool accepted = false;
    // The kind is the number stored in the row, not one asked of the field, so it has to agree
    // with the field that FindObjectAs returns.
    switch (m_nObjectKind)
    {
    // Both text kinds share one dialog; the comparison passes true for an edit box and false for a
    // text area.
    case CWebEditbox::ToolId:
    case CWebTextArea::ToolId:
        accepted = EditTextValidation(parent, m_nObjectKind == CWebEditbox::ToolId, m_pDoc, m_pPageItem, settings);
        break;
    // RadioToolId has no case here; CWebButton hands AddValidation the CheckboxToolId for radio
    // buttons too.
    case CWebButton::CheckboxToolId:
        accepted = EditCheckboxValidation(parent, m_pDoc, m_pPageItem, settings);
        break;
    case CWebCombobox::ToolId:
        accepted = EditComboboxValidation(parent, m_pDoc, m_pPageItem, settings);
        break;
    case CWebFileUpload::ToolId:
        accepted = EditFileUploadValidation(parent, m_pDoc, m_pPageItem, settings);
        break;
    // A kind left at its initial 0, or one without a dialog, ends here before anything is written
    // to the field.
    default:
        return false;
    }
    if (!accepted)
        return false;

    // Comes before SetValueInEvent, so the field already holds the new settings when the grid
    // reports the change.
    field->SetValidation(settings);
    // The settings are in the field already; the value only makes the grid
    // report the change.
    SetValueInEvent(wxVariant(wxString()));
    return true;
}
