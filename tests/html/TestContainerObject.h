// CTestContainerObject: a container for generator tests. Like the real
// containers it finds its children among the objects being generated (by the
// ids of its child list) and writes them with a generator of its own, at
// their places inside its border.
#pragma once

#include "objects/form/WebForm.h"

#include <wx/string.h>

#include <vector>

// How often needle occurs in text.
inline size_t Occurrences(const wxString& text, const wxString& needle)
{
    size_t count = 0;
    for (size_t at = text.find(needle); at != wxString::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

class CTestContainerObject : public CWebForm
{
public:
    CTestContainerObject() = default;
    // A container named name at rect with the child ids.
    CTestContainerObject(const wxString& name, int objectId, const wxRect& rect, std::vector<int> children);

    // A div that fills the container's wrapper, with the children inside.
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;

    // Where the container looks for its children first, as the real
    // containers look in their page; then among the objects being generated.
    std::vector<CBriselObject*>* m_pPageObjects = nullptr;
    int m_nAsked = 0;           // how often it was asked for its HTML
    bool m_bSawList = false;    // the last call saw the objects being generated
};
