// The jQuery UI kinds' tools that code outside the family names: the
// slider's events differ from the other kinds'.
#pragma once

namespace JQueryUiTools
{
constexpr int SliderToolId = 16083;
} // namespace JQueryUiTools
