// CInsertedPictures: the choosers a new picture kind opens as its insertion
// ends, once the drag has given the mouse back: one picture (an image, a
// rollover) or several (a gallery, a slide show).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct CKindInsertion;

// Each chooser first ends the insertion's drag, so that the dialog gets the
// mouse.
class CInsertedPictures
{
public:
    // The chosen picture's path; empty when the chooser was cancelled.
    static wxString ChooseOne(CKindInsertion& insertion);
    // The chosen pictures' paths, in order; none when it was cancelled.
    static wxArrayString ChooseSeveral(CKindInsertion& insertion);
};
