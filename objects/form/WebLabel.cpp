/*
 * Supplies the label row's fixed name and image index.
 */
#include "objects/form/WebLabel.h"

wxIMPLEMENT_CLASS(CWebLabel, CBriselObject);

wxString CWebLabel::GetName()
{
    return wxS("Label");
}

int CWebLabel::GetImageIndex()
{
    return 1;
}
