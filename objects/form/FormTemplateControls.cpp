// The page objects of a template's controls, kept apart from the reader so
// that the reader builds on its own (the fuzz target of the library file).
#include "objects/form/FormTemplateLibrary.h"

#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebHiddenField.h"
#include "objects/form/WebLabel.h"
#include "objects/form/WebTextArea.h"

// Makes a new page object for one template control and keeps no pointer to it. Types are compared
// exactly in upper case, which relies on ReadTemplate having converted them. Each object starts at
// the origin with a default size, so placing it is left to the caller.
CBriselObject* CFormTemplateLibrary::CreateControl(const SFormTemplateControl& control)
{
    const wxString& type = control.m_strType;
    auto button = [&](int kind, wxSize size) {
        CWebButton* made = new CWebButton(wxRect(wxPoint(0, 0), size), kind);
        made->m_fieldName = control.m_strName;
        made->m_value = control.m_strValue;
        return made;
    };
    if (type == "CHECKBOX" || type == "RADIOBUTTON")
    {
        CWebButton* made = button(type == "CHECKBOX" ? CWebButton::Checkbox : CWebButton::RadioButton, wxSize(20, 20));
        // The field has two meanings: here 1 is a selected box, while for a push button below 1 is
        // submit and 2 is reset.
        made->m_stateOrType = control.m_bSelected ? 1 : 0;
        return made;
    }
    if (type == "SUBMITBUTTON" || type == "RESETBUTTON")
    {
        CWebButton* made = button(CWebButton::PushButton, wxSize(96, 25));
        made->m_stateOrType = type == "SUBMITBUTTON" ? 1 : 2;
        return made;
    }
    if (type == "COMBOBOX")
    {
        CWebCombobox* made = new CWebCombobox(wxRect(0, 0, 200, 25));
        made->m_fieldName = control.m_strName;
        // The items arrive ready made from ReadTemplate as "name|value|Yes" or "name|value|No".
        made->m_items = control.m_arrItems;
        return made;
    }
    if (type == "EDITBOX")
    {
        CWebEditbox* made = new CWebEditbox(wxRect(0, 0, 200, 25));
        made->m_name = control.m_strName;
        made->m_value = control.m_strValue;
        return made;
    }
    if (type == "TEXTAREA")
    {
        CWebTextArea* made = new CWebTextArea(wxRect(0, 0, 200, 100));
        made->m_fieldName = control.m_strName;
        made->m_value = control.m_strValue;
        return made;
    }
    if (type == "FILEUPLOAD")
    {
        CWebFileUpload* made = new CWebFileUpload(wxRect(0, 0, 200, 25));
        made->m_fieldName = control.m_strName;
        return made;
    }
    if (type == "HIDDEN")
    {
        CWebHiddenField* made = new CWebHiddenField;
        made->m_name = control.m_strName;
        made->m_value = control.m_strValue;
        return made;
    }
    // The label's text is not set here; control.m_strLabel is not read in this function.
    if (type == "LABEL")
        return new CWebLabel;
    // A type not listed above gives null, which the caller has to expect.
    return nullptr;
}

// Submit and reset buttons get a fixed text, chosen by the same 1 and 2 that CreateControl stores.
// Check boxes, radio buttons, other push buttons and all other objects fall through to their own
// name, and a null object gives an empty string.
wxString CFormTemplateLibrary::GetControlText(CBriselObject* object)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        if (button->m_buttonKind == CWebButton::PushButton)
        {
            if (button->m_stateOrType == 1)
                return wxS("SubmitButton");
            if (button->m_stateOrType == 2)
                return wxS("ResetButton");
        }
    return object ? object->GetName() : wxString();
}
