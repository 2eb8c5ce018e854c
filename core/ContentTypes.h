// The desktop's table of content types (which kind of file a name or its
// first bytes are), as GLib reads it for the toolkit.
#pragma once

// Has GLib settle, before anything asks it for a file's type, which folders
// its table of content types is read from. Called at start, before the
// toolkit loads its first icon: GLib reads the table when first asked for
// a type (the toolkit's icons ask while they load), and when it settles the
// folders later (at the first description of a type a file chooser shows)
// it reads the table again and drops the first one it read without
// freeing it.
void SettleContentTypeFolders();
