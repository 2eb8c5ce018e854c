#include "objects/form/BubbleStyle.h"

CBubbleStyle::CBubbleStyle()
    : m_strFontFamily("Arial"), m_colText(0, 0, 0), m_colHint(0, 255, 0), m_colError(255, 0, 0),
      m_colBorder(128, 128, 128)
{
}

CBubbleStyle::~CBubbleStyle() = default;
