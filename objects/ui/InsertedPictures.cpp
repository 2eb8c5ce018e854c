/*
 * Asks for the picture files of a newly inserted object in a modal dialog, as one path or a list,
 * after ending any drag the insertion still has.
 */
#include "objects/ui/InsertedPictures.h"

#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/KindInsertion.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

wxString CInsertedPictures::ChooseOne(CKindInsertion& insertion)
{
    // The callback may be unset; the dialog then opens directly.
    if (insertion.endDrag)
        insertion.endDrag();
    wxFileDialog dialog(nullptr, _("Select an image"), wxEmptyString, wxEmptyString, CKindInsertion::ImageWildcard(),
                        wxFD_OPEN | wxFD_PREVIEW);
    return ShowModalDialog(dialog) == wxID_OK ? dialog.GetPath() : wxString();
}

wxArrayString CInsertedPictures::ChooseSeveral(CKindInsertion& insertion)
{
    if (insertion.endDrag)
        insertion.endDrag();
    CFileChooserDlg chooser(nullptr, _("Select one or more files"), wxEmptyString, wxEmptyString,
                            CKindInsertion::ImageWildcard(), wxFD_OPEN | wxFD_MULTIPLE | wxFD_PREVIEW);
    chooser.Centre(wxBOTH);
    // Stays empty on cancel, because the paths are fetched only after OK.
    wxArrayString paths;
    if (ShowModalDialog(chooser) == wxID_OK)
        chooser.GetPaths(paths);
    return paths;
}
