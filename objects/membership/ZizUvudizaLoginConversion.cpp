// CZizUvudizaLogin: "Convert to Form": the login form as ordinary form
// objects (texts, edit boxes, a check box, a push button, the visitor's
// token) and a start-of-page snippet with the login processing.
#include "objects/membership/ZizUvudizaLogin.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/MembershipConversion.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/script/WebHtml.h"

// Builds the form object first, then places texts, fields, button and token where
// CalculateObjectSizes puts them, and last adds the login snippet beside the form. Two local
// helpers carry the work: add hands an object to the document or the page, and child then ties it
// to the form by id. Without a page item the method returns false before anything is created. The
// login object is not removed here, and its button type, switched for a moment, is put back.
bool CZizUvudizaLogin::ConvertToForm()
{
    CBriselDoc* doc = m_pDoc;
    CBriselPageItem* item = m_pPageItem;
    if (!item)
        return false;
    // Both back pointers are set before the object is handed over. With no document the object
    // goes straight into the page's own list.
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
    form->m_nBorderWidth = m_nStyleBorderWidth;
    form->m_colBorder = m_colBorder;
    form->m_colFill = m_colFill;
    form->m_nFillType = FillSolid;
    form->m_strFormName = wxS("loginform");
    form->m_nMethod = 0;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType.clear();
    form->m_arrHiddenFields.Add(wxS("form_name|loginform"));
    // A login that sits in a container passes that container's id on to the form; a negative id
    // means there is none to pass on.
    if (m_nContainerID >= 0)
        form->m_nContainerID = m_nContainerID;
    // The tie is kept on both sides by id, so child runs only after add has handed the object
    // over.
    auto child = [form](CBriselObject* object) {
        form->AddObject(object->m_nObjectID);
        object->m_nContainerID = form->m_nObjectID;
    };

    SLayout layout = CalculateObjectSizes();
    // Only the texts move down, by four pixels: a label at y 30 goes to 34 while its edit box
    // stays. The shift is made in the local copy of the layout.
    layout.userLabel.y += 4;
    layout.passwordLabel.y += 4;
    layout.rememberText.y += 4;

    if (!m_strTitle.empty())
        AddTextObject(doc, m_pView, item, form, layout.title, 1, m_nFontSize, m_strFontFamily, m_strTitle, m_colTitle,
                      m_colTitleBack);
    AddTextObject(doc, m_pView, item, form, layout.userLabel, m_nHorizontalAlign, m_nFontSize, m_strFontFamily,
                  m_strUsernameLabel, m_colText, wxNullColour);
    auto editbox = [&](const wxRect& box, const wxString& name, bool password) {
        wxRect rect = box;
        // The border is taken off every side: with a border of 1, a 150 by 22 place gives a 148 by
        // 20 field, one pixel further in.
        rect.Deflate(m_nEditboxBorderWidth);
        CWebEditbox* field = new CWebEditbox(rect);
        add(field);
        field->m_nBorderWidth = m_nEditboxBorderWidth;
        field->m_colBorder = m_colEditboxBorder;
        field->m_colFill = m_colEditboxBackground;
        field->m_nFillType = FillSolid;
        field->m_name = name;
        // Only the user name can start filled in; the password field starts empty.
        field->m_value = password ? wxString() : CWebEditbox::RememberedUserValue;
        field->m_inputType = password ? 1 : 0;
        field->m_strFontFamily = m_strFontFamily;
        field->m_nFontSize = m_nFontSize;
        child(field);
    };
    editbox(layout.userBox, wxS("username"), false);
    AddTextObject(doc, m_pView, item, form, layout.passwordLabel, m_nHorizontalAlign, m_nFontSize, m_strFontFamily,
                  m_strPasswordLabel, m_colText, wxNullColour);
    editbox(layout.passwordBox, wxS("password"), true);
    if (m_bDisplayRememberMe)
    {
        AddTextObject(doc, m_pView, item, form, layout.rememberText, 0, m_nFontSize, m_strFontFamily, m_strRememberMe,
                      m_colText, wxNullColour);
        CWebButton* check = new CWebButton(wxRect(layout.checkBox.GetTopLeft(), wxSize(13, 13)), CWebButton::Checkbox);
        add(check);
        check->m_fieldName = wxS("rememberme");
        child(check);
    }
    // A picture or link button becomes a push button of the button's size
    // at the place the submit button takes.
    wxRect buttonRect = layout.button;
    if (m_nButtonType != ButtonSubmit)
    {
        // CalculateObjectSizes takes no button type as an argument, so the member itself is
        // switched for the call and restored straight after. An early return between the two
        // assignments would leave the login object with the wrong type.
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
    button->m_fieldName = wxS("login");
    button->m_strFontFamily = m_strFontFamily;
    button->m_nFontSize = m_nFontSize;
    child(button);

    // The visitor's token rides inside the form.
    CWebHtml* token = new CWebHtml(wxRect(m_rect.x + 1, m_rect.y + 1, 1, 1));
    add(token);
    token->m_strDescription = wxS("Login token");
    token->m_nType = CWebHtml::TypeNoDiv;
    if (MembershipKinds::OnPhpPage(*this))
        token->m_strHtml = wxS("<?php echo MemberTokenField(); ?>");
    child(token);

    // GetRight() is the last column inside the object, so the snippet starts after a gap of four
    // pixels: x 10 and width 100 give 109, then 114.
    MembershipKinds::AddSnippet(*this, wxRect(m_rect.GetRight() + 5, m_rect.y, 100, 100),
                                                  CWebHtml::TypeStartOfPage, wxS("Login"), GetStartofPageHTML());
    return true;
}
