// The image effects in one table: for each effect its command, the effect
// type an image object lists, the label of its menu item, whether it asks for
// settings first and whether it changes the picture's size. The Format
// menu's "Image Effects", the image toolbar's drop-down, the canvas's image
// menu and the canvas's image commands are all read from it, and one
// function applies an effect, for the image object and for the effect
// dialog's preview alike.
#pragma once

#include <wx/gdicmn.h>

#include <cstddef>

class CEffect;
class CImageEx;

enum class EImageEffectRow : unsigned char
{
    Effect,     // an item of the effects menu
    Separator,  // a line between items of the effects menu
    GroupStart, // opens a submenu titled by the label
    GroupEnd,   // closes the submenu opened last
    RemoveAll,  // "Remove all effects", after the groups
    Tool,       // an image tool: its item stands in the Image Tools menus
    Unlisted    // a command of the range that no item sends
};

struct CImageEffectRow
{
    EImageEffectRow row;
    int command;       // 0 for the layout rows
    int type;          // the effect type (CEffect::m_nType); -1 for none
    const char* label; // untranslated; the group's title for GroupStart
    bool settings;     // the effect dialog asks for its values before it is added
    bool resizes;      // the picture changes its size: the object takes the new size
};

// The rows in menu order: the groups with their items, then the separator
// and "Remove all effects", then the tools and the unlisted commands.
const CImageEffectRow* GetImageEffectRows(size_t& count);

// The row of a command, or null for a command that adds no effect.
const CImageEffectRow* FindImageEffectByCommand(int command);
// The row of an effect type, or null.
const CImageEffectRow* FindImageEffectByType(int type);

// Applies effect to image with the effect's own settings. objectSize is the
// image object's size, which Resample takes. Types that change nothing here
// (the stencil, texture, frame, slice, shape, and the object's turns) leave
// the picture as it is.
void ApplyImageEffect(CImageEx& image, const CEffect& effect, const wxSize& objectSize);
