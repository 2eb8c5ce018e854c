// The script kinds' tools that code outside the family names: the timer
// has no class yet, and its one event is its own.
#pragma once

namespace ScriptTools
{
constexpr int TimerToolId = 16108;
} // namespace ScriptTools
