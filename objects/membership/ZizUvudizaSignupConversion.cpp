// CZizUvudizaSignup: "Convert to Form": the sign-up or edit-profile form as
// ordinary form objects (texts, edit boxes, the message, a push button, the
// visitor's token) and a start-of-page snippet with the form's script.
#include "objects/membership/ZizUvudizaSignup.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipConversion.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaSignupMail.h"
#include "objects/script/WebHtml.h"

#include "core/HtmlTextHelpers.h"

// Replaces the form with separate page objects: a web form first, then its texts, edit boxes,
// message, button and token as children, and finally snippets beside it that hold the scripts.
// Positions come from CalculateObjectSizes, and the field names given to the boxes are the keys
// the scripts work with. The captcha flag is cleared before the layout and the script are made, so
// both are produced without it, and it stays cleared afterwards. Without a page item the method
// returns false and changes nothing.
bool CZizUvudizaSignup::ConvertToForm()
{
    CBriselDoc* doc = m_pDoc;
    CBriselPageItem* item = m_pPageItem;
    if (!item)
        return false;
    // The converted form has no captcha (the site has no captcha script).
    m_bUseCaptcha = false;
    // On a page that is not PHP the message and token snippets are still added but stay empty, and
    // the script that fills in the member's values is left out.
    const bool php = MembershipKinds::OnPhpPage(*this);
    // The document and page pointers are set before the object is handed over. Without a document
    // the object goes straight into the page's own list.
    auto add = [doc, item](CBriselObject* object) {
        object->m_pDoc = doc;
        object->m_pPageItem = item;
        if (doc)
            doc->Add(item, object);
        else
            item->m_Page.m_arrObjects.push_back(object);
    };
    CWebForm* form = new CWebForm(m_rect);
    add(form);
    form->m_nBorderWidth = m_nFormBorderWidth;
    form->m_colBorder = m_colFormBorder;
    form->m_colFill = m_colFill;
    form->m_nFillType = FillSolid;
    form->m_strFormName = m_strFormName;
    form->m_nMethod = 0;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType.clear();
    // Name and value are joined by a bar, for example "form_name|signupform". The script that
    // fills the edit-profile boxes finds its form through this hidden field.
    form->m_arrHiddenFields.Add(wxS("form_name|") + m_strFormName);
    // A negative ID means the object lies in no container; otherwise the new form takes its place
    // in the same one.
    if (m_nContainerID >= 0)
        form->m_nContainerID = m_nContainerID;
    // Links form and child in both directions by object ID, so an object must already be on the
    // page when it is passed here.
    auto child = [form](CBriselObject* object) {
        form->AddObject(object->m_nObjectID);
        object->m_nContainerID = form->m_nObjectID;
    };

    SLayout layout = CalculateObjectSizes();
    // Only the texts move down, by 4; the boxes keep their places.
    for (wxRect& label : layout.labels)
        label.y += 4;
    if (!m_strTitle.empty())
        AddTextObject(doc, m_pView, item, form, layout.title, 1, m_nFontSize, m_strFontFamily, m_strTitle, m_colTitle,
                      m_colTitleBack);
    auto editbox = [&](const wxRect& box, const wxString& name, bool password) {
        wxRect rect = box;
        // The layout's box includes the border, the field's rectangle does not. With a border of
        // 1, a 100 by 20 box at (10, 10) gives a 98 by 18 field at (11, 11).
        rect.Deflate(m_nEditboxBorderWidth);
        CWebEditbox* field = new CWebEditbox(rect);
        add(field);
        field->m_nBorderWidth = m_nEditboxBorderWidth;
        field->m_colBorder = m_colEditboxBorder;
        field->m_colFill = m_colEditboxBackground;
        field->m_nFillType = FillSolid;
        field->m_name = name;
        field->m_inputType = password ? 1 : 0;
        field->m_strFontFamily = m_strFontFamily;
        field->m_nFontSize = m_nFontSize;
        child(field);
    };
    // This array, fieldNames and the layout's labels and boxes share one row order. Rows 2 and 3
    // are the password boxes, so a change of order must be made in all of them and in the test
    // below.
    const wxString* labels[] = {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel,
                                &m_strConfirmPasswordLabel, &m_strEmailLabel};
    const wxChar* fieldNames[] = {wxS("fullname"), wxS("username"), wxS("password"), wxS("confirmpassword"),
                                  wxS("email")};
    for (int row = 0; row < 5; ++row)
    {
        AddTextObject(doc, m_pView, item, form, layout.labels[row], m_nHorizontalAlign, m_nFontSize, m_strFontFamily,
                      *labels[row], m_colText, wxNullColour);
        editbox(layout.boxes[row], fieldNames[row], row == 2 || row == 3);
    }
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    // One index runs through the names, the stored fields and both custom layout lists, so these
    // must keep the same order.
    for (size_t k = 0; k < names.m_arrNames.size() && k < layout.customLabels.size(); ++k)
    {
        AddTextObject(doc, m_pView, item, form, layout.customLabels[k], m_nHorizontalAlign, m_nFontSize,
                      m_strFontFamily, ParseCustomProfileField(m_arrCustomFields[k]).m_strTitle, m_colText,
                      wxNullColour);
        editbox(layout.customBoxes[k], names.m_arrNames[k], false);
    }
    // The script's message: PHP the page runs, so a snippet rather than an
    // edit box (whose value is the designer's text).
    CWebHtml* message = MembershipKinds::AddSnippet(
        *this, layout.error, CWebHtml::TypeDiv, wxS("Message"),
        php ? MembershipKinds::OwnFormVariables(
                  *this, wxS("<span style=\"color:#FF0000\"><?php echo htmlspecialchars($error_message, ENT_QUOTES, "
                             "'UTF-8'); ?></span>"))
            : wxString());
    child(message);

    // A picture or link button becomes a push button of the button's size.
    wxRect buttonRect = layout.button;
    if (m_nButtonType != ButtonSubmit)
    {
        // The type is switched only while the size is calculated, then put back. Just the button's
        // rectangle is taken from this second layout.
        const int savedType = m_nButtonType;
        m_nButtonType = ButtonSubmit;
        buttonRect = CalculateObjectSizes().button;
        m_nButtonType = savedType;
    }
    CWebButton* button = new CWebButton(buttonRect, CWebButton::PushButton);
    add(button);
    button->m_nBorderStyle = 3;
    button->m_nBorderWidth = m_nButtonBorderWidth;
    button->m_colBorder = m_colButtonBorder;
    button->m_colFill = m_colButtonBackground;
    button->m_nFillType = FillSolid;
    button->m_value = m_strButton;
    button->m_colText = m_colText;
    // The name differs by mode, so the posted field tells an update from a sign-up.
    button->m_fieldName = m_bEditProfile ? wxS("update") : wxS("signup");
    button->m_strFontFamily = m_strFontFamily;
    button->m_nFontSize = m_nFontSize;
    child(button);

    // The visitor's token rides inside the form.
    CWebHtml* token = new CWebHtml(wxRect(m_rect.x + 1, m_rect.y + 1, 1, 1));
    add(token);
    token->m_strDescription = wxS("Form token");
    token->m_nType = CWebHtml::TypeNoDiv;
    if (php)
        token->m_strHtml = wxS("<?php echo MemberTokenField(); ?>");
    child(token);

    // The edit-profile form shows the member's values: a script fills the
    // boxes from what the page's script loaded.
    if (m_bEditProfile && php)
    {
        // The keys equal the boxes' names, and $db_extra is indexed in the order of the custom
        // fields: a first field named city adds ", 'city' => $db_extra[0]". The passwords are left
        // out, so their boxes start blank.
        wxString values = wxS("array('fullname' => $db_fullname, 'username' => $db_username, 'email' => $db_email");
        for (size_t k = 0; k < names.m_arrNames.size(); ++k)
            values << wxS(", '") << EscapePHPString(names.m_arrNames[k]) << wxString::Format(wxS("' => $db_extra[%d]"),
                                                                                            static_cast<int>(k));
        values << wxS(")");
        // JSON_HEX_TAG keeps a stored value containing a closing script tag from ending the
        // element. The script looks for the form name editprofileform, so with another
        // m_strFormName it returns without filling anything; a null value leaves its box alone.
        const wxString script =
            wxS("<script>\r\n(function () {\r\n   var values = <?php echo json_encode(") + values +
            wxS(", JSON_HEX_TAG | JSON_HEX_AMP | JSON_HEX_APOS | JSON_HEX_QUOT); ?>;\r\n"
                "   var marker = document.querySelector('input[name=\"form_name\"][value=\"editprofileform\"]');\r\n"
                "   if (!marker || !marker.form) { return; }\r\n"
                "   Object.keys(values).forEach(function (name) {\r\n"
                "      var field = marker.form.elements[name];\r\n"
                "      if (field && values[name] !== null) { field.value = values[name]; }\r\n"
                "   });\r\n})();\r\n</script>");
        // Sits 5 below the start-of-page snippet, which is 100 high and starts at the form's top.
        MembershipKinds::AddSnippet(*this, wxRect(m_rect.GetRight() + 5, m_rect.y + 105, 100, 30),
                                    CWebHtml::TypeBeforeBodyEnd, wxS("Edit Profile values"),
                                    MembershipKinds::OwnFormVariables(*this, script));
    }

    // The snippet is a frozen copy: it carries the mailer's loader too.
    wxString script = GetStartofPageHTML();
    // Only the first placeholder line is replaced, and its line break is part of the match.
    script.Replace(wxS("$PHPMAILER$\r\n"), SignupLoadMailerCode(), false);
    MembershipKinds::AddSnippet(*this, wxRect(m_rect.GetRight() + 5, m_rect.y, 100, 100), CWebHtml::TypeStartOfPage,
                                m_bEditProfile ? wxS("Edit Profile") : wxS("Signup"), script);
    return true;
}
