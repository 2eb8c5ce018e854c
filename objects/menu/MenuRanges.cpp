/*
 * Corrects four numbers of the object in place, taking each limit from the same list that names
 * the choices, so a longer list widens its range as well.
 */
#include "objects/menu/MenuRanges.h"

#include "objects/BoxRanges.h"
#include "objects/BriselObject.h"

void MenuRanges::ClampFlatBackground(CBriselObject& object)
{
    using storedgeometry::ChoiceRange;
    storedgeometry::ClampEach({{object.m_nFillType, ChoiceRange(FlatBackgroundModes)},
                               {object.m_nImageHorizontalPos, ChoiceRange(BoxRanges::HorizontalPositions)},
                               {object.m_nImageRepeat, ChoiceRange(BoxRanges::Repeats)},
                               {object.m_nImageVerticalPos, ChoiceRange(BoxRanges::VerticalPositions)}});
}
