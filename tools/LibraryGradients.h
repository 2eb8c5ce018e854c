// The named gradients the program ships in its gradient library.
#pragma once

class CArrayGradientColor;

namespace librarymaker
{
// Fills gradients with the shipped gradients, in the order the style
// manager lists them.
void MakeGradients(CArrayGradientColor& gradients);
} // namespace librarymaker
