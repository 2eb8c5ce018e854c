// The jQuery UI kinds' tools that code outside the family names: the slider
// has no class yet, and its events differ from the other kinds'.
#pragma once

namespace JQueryUiTools
{
constexpr int SliderToolId = 16083;
} // namespace JQueryUiTools
