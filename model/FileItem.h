// One file or folder of the file publisher object's tree; folders own their
// items.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;
class CFileItem;

WX_DECLARE_OBJARRAY(CFileItem, CArrayFileItemBase);

// The items of a folder, in order. Copies are deep.
class CArrayFileItem : public COwningArray<CArrayFileItemBase>
{
};

class CFileItem : public wxObject
{
public:
    // The fewest bytes one stored item can take (2 string, 1 bool, 1 int item).
    static const size_t MinStoredBytes = 2 * 5 + 2 + 3;
    // Deeper trees come only from damaged files.
    static const int MaxStoredDepth = 256;

    CFileItem();
    // Copies the fields and the whole sub-tree.
    CFileItem(const CFileItem& other) = default;
    CFileItem& operator=(const CFileItem& other) = default;

    // Name, path (stored relative to the project by the document in the
    // archive's user pointer), folder, the child count and each child in the
    // same layout. Reading replaces the children; a tree nested deeper than
    // MaxStoredDepth stops the load with an archive error.
    virtual void Serialize(wxSerialize& ar);

    wxString m_strName;     // shown for the file or folder
    wxString m_strPath;     // the file's full path
    bool m_bFolder = false;
    CArrayFileItem m_arrChildren;

private:
    void SerializeTree(wxSerialize& ar, int depth);

    wxDECLARE_DYNAMIC_CLASS(CFileItem);
};
