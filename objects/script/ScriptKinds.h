// The script kinds' tools and names that code outside the family uses: the
// timer's tool (its one event is its own) and the names its script gives
// its functions, which other objects' actions call.
#pragma once

#include <wx/string.h>

class CBriselPageItem;

namespace ScriptTools
{
constexpr int TimerToolId = 16108;

// The identifier of the timer named name on item's page (null: none) that
// its variable and its start and stop functions end in: the name without
// what is not a letter, a digit or "_", and, when another timer of the page
// comes to the same, "_" and the timer's object id, so that no two timers
// of a page share their functions.
wxString TimerIdentifier(CBriselPageItem* item, const wxString& name);
} // namespace ScriptTools
