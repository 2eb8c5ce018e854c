// CColourPopupOwner: what the colour palette popup asks of the format
// toolbar whose text-colour and background-colour buttons open it. The
// toolbar implements it and passes itself to the popup's constructor.
#pragma once

#include <wx/colour.h>

class CColourPopupOwner
{
public:
    virtual ~CColourPopupOwner() = default;

    // Applies the colour the user chose in the palette.
    virtual void SetColour(const wxColour& colour) = 0;
    // Ends the toolbar's popup (deferred destruction) and forgets it.
    virtual void DestroyPopup() = 0;
};
