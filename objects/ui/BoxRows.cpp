/*
 * Limits an object's stored background and border numbers to the entries and ranges its inspector
 * rows offer.
 */
#include "objects/ui/BoxRows.h"

#include "objects/BriselObject.h"

// withDefault must match how the kind counts border styles: 1 is Dotted in the list with Default,
// but Dashed in the other.
void BoxRows::ClampStoredNumbers(CBriselObject& object, bool withDefault)
{
    using storedgeometry::ChoiceRange;
    storedgeometry::ClampEach(
        {{object.m_nFillType, ChoiceRange(FillTypes)},
         {object.m_nGradientStyle, ChoiceRange(GradientStyles)},
         {object.m_nImageHorizontalPos, ChoiceRange(HorizontalPositions)},
         {object.m_nImageRepeat, ChoiceRange(Repeats)},
         {object.m_nImageVerticalPos, ChoiceRange(VerticalPositions)},
         {object.m_nBorderStyle, withDefault ? ChoiceRange(BorderStylesWithDefault) : ChoiceRange(BorderStyles)},
         {object.m_nBorderWidth, BorderRange},
         {object.m_nBorderRadius, BorderRange}});
}
