// One node of a menu item tree, shared by the drop-down menu bars, the slide
// menu, the mega menu and the add-on menus. Nodes own their sub-items.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;
class CMenuBarItem;

WX_DECLARE_OBJARRAY(CMenuBarItem, CArrayMenuBarItemBase);

// Sub-items of a menu item, in order. Copies are deep.
class CArrayMenuBarItem : public COwningArray<CArrayMenuBarItemBase>
{
};

class CMenuBarItem : public wxObject
{
public:
    // The fewest bytes one stored item can take (5 string, 1 int item).
    static const size_t MinStoredBytes = 5 * 5 + 3;
    // Deeper trees come only from damaged files: no editor nests menus so far.
    static const int MaxStoredDepth = 256;

    CMenuBarItem();
    // Copies the texts and the whole sub-tree.
    CMenuBarItem(const CMenuBarItem& other) = default;
    CMenuBarItem& operator=(const CMenuBarItem& other) = default;

    // Text, URL, target, extra, name, the child count and each child in the
    // same layout. Reading replaces the children; a tree nested deeper than
    // MaxStoredDepth stops the load with an archive error.
    virtual void Serialize(wxSerialize& ar);

    wxString m_strText;   // "----------" marks a separator line in drop-down menus
    wxString m_strURL;    // the link; "PARENT" for a folder or category that is no link
    wxString m_strTarget; // the link's target window or frame
    wxString m_strExtra;  // one more setting, used by the menu kinds that need it
    wxString m_strName;   // unique within the tree ("Item%d" from the editors)
    CArrayMenuBarItem m_arrChildren;

private:
    void SerializeTree(wxSerialize& ar, int depth);

    wxDECLARE_DYNAMIC_CLASS(CMenuBarItem);
};

// Replaces find by replace in the text of item and, in order, of all its
// descendants (ReplaceWithOptions of the document); no other field changes.
// Answers the number of replacements.
int ReplaceText(CMenuBarItem* item, const wxString& find, const wxString& replace, bool matchCase, bool wholeWord);
