// Whether the program is inside a loop of events of its own beneath the main
// one: a modal dialog (core/ModalDialog.h), a menu that is open (a context
// menu, a toolbar's drop-down menu, a menu of the menu bar), a drag and
// drop, another event loop, or a wait that lets only some events through
// (the clipboard's answer). The window that runs such a loop is still on the
// stack beneath it (the text editor whose context menu is open): what runs
// from a timer or at idle time and would end, replace or write what the
// user works in (the auto-backup's copy) waits until the loop has returned.
//
// Menus and drags are seen as the toolkit tells of them (every menu's open
// and close, every drag's begin and end, whoever shows them, the toolkit's
// own controls too); each counts until the events queued at its end have
// run, that is until the loop that showed it has returned.
#pragma once

bool IsNestedLoopRunning();

// Starts watching menus and drags; the main window calls it when it is
// made, so that none is missed. IsNestedLoopRunning calls it too.
void WatchNestedLoops();
