// The state of the num-lock and caps-lock keys as the status bar shows it.
// The toolkit asks the display; tests install a reader of their own.
#pragma once

#include <wx/defs.h>

#include <functional>

using LockKeyReader = std::function<bool(wxKeyCode key)>;

// Whether the lock key (WXK_NUMLOCK or WXK_CAPITAL) is on.
bool IsLockKeyOn(wxKeyCode key);

// Installs a reader in place of the toolkit's (an empty one restores it)
// and returns the one installed before.
LockKeyReader SetLockKeyReader(LockKeyReader reader);
