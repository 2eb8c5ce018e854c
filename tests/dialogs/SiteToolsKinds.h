// A small site for the site tools: pages in a tree, and a page object kind
// whose group, texts, links and files a test chooses.
#pragma once

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>

#include <vector>

// The overrides answer straight from the public fields below, so a test sets up a case by filling
// those fields, and what a tool changes through the setters can be read back from them.
class CToolsTestObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CToolsTestObject);

public:
    CToolsTestObject() = default;

    wxString GetName() override { return "Probe"; }
    int GetImageIndex() override { return m_nImageIndex; }
    int GetURLCount() override { return static_cast<int>(m_arrURLs.GetCount()); }
    // The index must lie between 0 and GetURLCount() - 1, as no check is made here; the file
    // getters and setters rely on the same rule.
    wxString GetURL(int index) override { return m_arrURLs[static_cast<size_t>(index)]; }
    void SetURL(int index, wxString& url) override { m_arrURLs[static_cast<size_t>(index)] = url; }
    int GetAssetCount() override { return static_cast<int>(m_arrFiles.GetCount()); }
    wxString GetAssetFileName(int index) override { return m_arrFiles[static_cast<size_t>(index)]; }
    void SetAssetFileName(int index, wxString& file) override { m_arrFiles[static_cast<size_t>(index)] = file; }
    void IncludeFonts(wxArrayString& fonts) override
    {
        // An empty family adds nothing, and one already listed is not added twice. The comparison
        // minds case, so "Arial" and "arial" would both be listed.
        if (!m_strFontFamily.empty() && fonts.Index(m_strFontFamily) == wxNOT_FOUND)
            fonts.Add(m_strFontFamily);
    }
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override
    {
        // The two flags are passed on in the opposite order, whole word first. Both are bool, so a
        // mix-up would still compile.
        ReplaceWithOptions(m_strText, find, replace, wholeWord, matchCase);
    }

    // Kept in the record, so that undo steps see the changes.
    bool Serialize(wxSerialize& ar) override
    {
        if (!CBriselObject::Serialize(ar))
            return false;
        // Fields are read back in the order they were written, after the base class's own; a new
        // field must go at the same place in both branches.
        if (ar.IsStoring())
            ar << m_nImageIndex << m_strText << m_arrURLs << m_arrFiles;
        else
            ar >> m_nImageIndex >> m_strText >> m_arrURLs >> m_arrFiles;
        return ar.IsOk();
    }

    int m_nImageIndex = 0;
    wxString m_strText;
    wxArrayString m_arrURLs;
    wxArrayString m_arrFiles;
};

namespace sitetools
{
// A null parent puts the node at the top level of the document. The id is stored as given, so the
// caller must keep ids distinct.
inline CBriselPageItem* AddNode(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id,
                                bool folder = false)
{
    auto* node = new CBriselPageItem;
    node->m_strName = name;
    node->m_nPageID = id;
    node->m_bFolder = folder;
    node->m_Page.m_pDoc = &doc;
    node->m_Page.m_pPageItem = node;
    node->m_Page.m_strName = name;
    (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(node);
    return node;
}

template <class T>
T* Put(CBriselPageItem* item, T* object, const wxString& id, const wxRect& rect = wxRect(10, 10, 100, 50))
{
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    // Numbered before the object is appended: the first on a page gets 1, and with two already
    // there the next gets 3.
    object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size()) + 1;
    object->m_strID = id;
    object->m_rect = rect;
    item->m_Page.m_arrObjects.push_back(object);
    return object;
}

inline CToolsTestObject* Probe(CBriselPageItem* item, const wxString& id, int imageIndex = 0)
{
    auto* object = Put(item, new CToolsTestObject, id);
    object->m_nImageIndex = imageIndex;
    return object;
}
} // namespace sitetools
