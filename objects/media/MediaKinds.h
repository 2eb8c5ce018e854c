// The media kinds' tools that code outside the family names: the media
// player's events differ from the other kinds'.
#pragma once

namespace MediaTools
{
constexpr int MediaPlayerToolId = 16019;
} // namespace MediaTools
