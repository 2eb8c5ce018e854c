// One entry of an image object's effect list: the effect type and the
// settings that type needs. The list is replayed in order on the source image
// whenever the working image is rebuilt.
#pragma once

#include "core/OwningArray.h"

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CEffect : public wxObject
{
public:
    static const int TypeCount = 80;
    static const int TypeColorize = 27;
    static const int TypeCrop = 28;

    // The fewest bytes one stored effect can take: the type alone.
    static const size_t MinStoredBytes = 3;

    CEffect();
    CEffect(const CEffect& other) = default;
    CEffect& operator=(const CEffect& other) = default;

    // The type, then the settings that type stores: 27 the first colour; 28
    // the crop rectangle; 29 to 38 both parameters; 39 and above the four
    // integers, both parameters, both colours and the text; below 27 nothing.
    // Settings a type does not store keep their values when read.
    virtual void Serialize(wxSerialize& ar);

    // The display name of the type (untranslated), or "" outside 0 to 79.
    wxString GetName() const;

    int m_nType = -1;     // index into the name table; -1 none
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    wxColour m_clrColor1 = *wxWHITE;
    wxColour m_clrColor2; // unset by default
    // Crop: the kept area in pixels of the source image; right and bottom
    // are exclusive (the first column and row past the kept area), so a crop
    // of the whole picture is 0, 0, width, height. Other types that use them
    // read only the first.
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    wxString m_strText;

private:
    wxDECLARE_DYNAMIC_CLASS(CEffect);
};

WX_DECLARE_OBJARRAY(CEffect, CArrayEffectBase);

// An image object's effects in the order they are applied.
class CArrayEffect : public COwningArray<CArrayEffectBase>
{
};
