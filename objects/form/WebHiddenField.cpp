/*
 * Supplies the hidden field row's fixed name and image index.
 */
#include "objects/form/WebHiddenField.h"

wxIMPLEMENT_CLASS(CWebHiddenField, CBriselObject);

wxString CWebHiddenField::GetName()
{
    return wxS("HiddenField");
}

int CWebHiddenField::GetImageIndex()
{
    return 11;
}
