// CContextEntry: one entry a kind adds to the object menu the canvas opens
// on it (a table's row and column commands, an image's edit commands, the
// link of a shape). The kind lists them (CBriselObject::GetContextEntries);
// the canvas makes the menu of them, and each command reaches its handler
// through the canvas's or the main window's table.
#pragma once

struct CContextEntry
{
    enum EType
    {
        Command,      // id with label
        CheckCommand, // id with label, shown checked when it is on
        Separator,
        SubMenu,      // the entries up to the matching EndSubMenu, under label
        EndSubMenu,
        ImageEffects  // the image effects' submenu of the command table, under label
    };
    EType type;
    int id;            // the command id; 0 for the others
    const char* label; // untranslated (wxTRANSLATE); null for a separator
    bool icon;         // shown with the command's icon
};
