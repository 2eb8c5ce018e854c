/*
 * Defines the starting text of text objects and builds the picture choosers' file filter,
 * translated anew at each call.
 */
#include "objects/KindInsertion.h"

#include <wx/intl.h>

const wchar_t* const CKindInsertion::DefaultText = L"Double click to edit";

wxString CKindInsertion::ImageWildcard()
{
    return _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
             "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
}
