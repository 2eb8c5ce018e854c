// The form kinds: the form (drawn out, or filled by the form wizard) and its
// fields. The check box and the radio button are buttons of their own kind.
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"
#include "objects/form/WebTextArea.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
void SetUpCheckBox(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        button->SetKind(0);
}

// A push button from the toolbox is a submit button reading "Submit".
void SetUpPushButton(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        button->SetKind(CWebButton::PushButton);
}

void SetUpRadioButton(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        button->SetKind(1);
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindWarnsOfLostInput({"CWebForm", CWebForm::WizardToolId, EKindGroup::Form, 1, 1, wxTRANSLATE("Form Wizard"), nullptr,
     "toolbox_formwizard_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    KindWarnsOfLostInput({"CWebForm", CWebForm::ToolId, EKindGroup::Form, 2, 2, wxTRANSLATE("Form Area"), nullptr, "toolbox_form_png", 100,
     100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebButton", CWebButton::ButtonToolId, EKindGroup::Form, 3, 3, wxTRANSLATE("Button"), nullptr,
     "toolbox_button_png", 96, 25, SetUpPushButton, true, EKindInsertion::Box}),
    KindDrawsText({"CWebButton", CWebButton::CheckboxToolId, EKindGroup::Form, 4, 4, wxTRANSLATE("Checkbox"), nullptr,
     "toolbox_checkbox_png", 20, 20, SetUpCheckBox, true, EKindInsertion::Box}),
    KindDrawsText({"CWebCombobox", CWebCombobox::ToolId, EKindGroup::Form, 5, 5, wxTRANSLATE("Combobox"), nullptr,
     "toolbox_combobox_png", 96, 21, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebEditbox", CWebEditbox::ToolId, EKindGroup::Form, 6, 6, wxTRANSLATE("Editbox"), nullptr,
     "toolbox_editbox_png", 125, 21, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebFileUpload", CWebFileUpload::ToolId, EKindGroup::Form, 7, 7, wxTRANSLATE("File Upload"), nullptr,
     "toolbox_fileupload_png", 200, 23, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebButton", CWebButton::RadioToolId, EKindGroup::Form, 8, 8, wxTRANSLATE("Radio Button"), nullptr,
     "toolbox_radio_png", 20, 20, SetUpRadioButton, true, EKindInsertion::Box}),
    KindDrawsText({"CWebRecaptcha", CWebRecaptcha::ToolId, EKindGroup::Form, 9, 9, wxTRANSLATE("reCAPTCHA"), nullptr,
     "toolbox_captcha_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, true}),
    KindDrawsText({"CWebTextArea", CWebTextArea::ToolId, EKindGroup::Form, 10, 10, wxTRANSLATE("Text Area"), nullptr,
     "toolbox_textarea_png", 100, 100, nullptr, true, EKindInsertion::Box}),
};
} // namespace

CKindFamily FormKinds()
{
    return {kKinds, std::size(kKinds)};
}
