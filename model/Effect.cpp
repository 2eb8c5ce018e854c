/*
 * Reads and writes one effect and looks up its display name. The type goes first in the file and
 * alone decides which settings follow, so Serialize takes the same branch in both directions and
 * the file holds nothing for the settings left out. GetName uses the same number as an index.
 */
#include "model/Effect.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

#include <initializer_list>

wxIMPLEMENT_DYNAMIC_CLASS(CEffect, wxObject);
// The macro writes the array's copying and deleting code, so it needs wx/arrimpl.cpp and the
// complete CEffect before it.
WX_DEFINE_OBJARRAY(CArrayEffectBase);

namespace
{
// The first type of each stored layout.
const int kEffectFirstWithParameters = 29;
const int kEffectFirstWithAllSettings = 39;

// The position is the stored type, so moving an entry renames saved effects. Types 45 to 49 share
// one name, so a name does not always identify a type.
const char* const kEffectNames[CEffect::TypeCount] = {
    "More Contrast",   "Less Contrast",  "More Brightness", "Less Brightness",  "Rotate Left",
    "Rotate Right",    "Flip Horizontal", "Flip Vertical",  "Gray Scale",       "Negative",
    "Sepia",           "Edge",           "Edge NonLinear",  "Erode",            "Blur",
    "Soften",          "Sharpen",        "Cylinder",        "Pinch",            "Punch",
    "Twirl",           "Jitter",         "Median",          "Noise",            "Resample",
    "Emboss",          "Stencil",        "Colorize",        "Crop",             "Pixelate",
    "Oil Painting",    "Soft Edges",     "Inner BevelFrame", "Splash",          "Hue/Saturation",
    "FishEye",         "Metallic",       "Gold",            "Ice",              "Old Photo",
    "Blur More",       "Sharpen More",   "Motion Blur",     "Psychedelic",      "Solarize",
    "Rotate Channels", "Rotate Channels", "Rotate Channels", "Rotate Channels", "Rotate Channels",
    "Invert Luminance", "Ripple",        "Mosaic Tiles",    "Sobel",            "Threshold",
    "Sketch",          "Pencil",         "Water Reflection", "Laplace",         "Impressionism",
    "Gaussian Blur",   "Neon Glow",      "Glow",            "Replace Color",    "Texture",
    "Frame",           "Thermique",      "Aquarelle",       "Black",            "Comic",
    "Diffuse",         "EmbossMore",     "Engrave",         "EngraveMore",      "Flame",
    "Buttonize",       "Slice",          "Shape",           "Split",            "Reflection",
};

// The order of the list is the order in the file; pointers let reading fill the fields.
void SerializeEffectInts(wxSerialize& ar, std::initializer_list<int*> values)
{
    for (int* value : values)
    {
        if (ar.IsStoring())
            ar << *value;
        else
            ar >> *value;
    }
}
} // namespace

CEffect::CEffect() = default;

void CEffect::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
        ar << m_nType;
    else
        ar >> m_nType;

    // Types below 27, the default -1 included, match no branch and store nothing more.
    if (m_nType == TypeColorize)
    {
        SerializeColor(ar, m_clrColor1);
    }
    else if (m_nType == TypeCrop)
    {
        SerializeEffectInts(ar, {&m_nLeft, &m_nTop, &m_nRight, &m_nBottom});
    }
    else if (m_nType >= kEffectFirstWithParameters && m_nType < kEffectFirstWithAllSettings)
    {
        SerializeEffectInts(ar, {&m_nParam1, &m_nParam2});
    }
    else if (m_nType >= kEffectFirstWithAllSettings)
    {
        // There is no upper limit on this branch: numbers past the name table use the full layout
        // too.
        SerializeEffectInts(ar, {&m_nLeft, &m_nTop, &m_nRight, &m_nBottom, &m_nParam1, &m_nParam2});
        SerializeColor(ar, m_clrColor1);
        SerializeColor(ar, m_clrColor2);
        if (ar.IsStoring())
            ar << m_strText;
        else
            ar >> m_strText;
    }
}

wxString CEffect::GetName() const
{
    // -1 and 80 both stop here, before the table is indexed.
    if (m_nType < 0 || m_nType >= TypeCount)
        return wxString();
    return kEffectNames[m_nType];
}
