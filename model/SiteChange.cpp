/*
 * Detects whether an edit of the site changed anything by comparing two states of the document.
 * The constructor takes the first state before the edit; Commit takes the second and compares
 * them. Styles and settings are compared as serialized bytes, the site tree as its nodes' order,
 * parents and properties. The differences decide which nodes are passed to SetModified. The
 * document, and the item if one is given, must still exist at Commit.
 */
#include "model/SiteChange.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <wx/mstream.h>

#include <map>
#include <tuple>
#include <vector>

// Named, not anonymous: the site change's state, a type of its class, holds it.
namespace sitechange
{
// What the site tree says of one node, without its page's content.
struct SNodeState
{
    wxString name;
    int pageId = 0;
    bool folder = false;
    bool externalFile = false;
    wxString path;
    wxString pageName;
    bool doNotPublish = false;
    bool notInSiteMap = false;
    int siteMapFrequency = 0;
    int siteMapPriority = 0;

    // A new field must be added to the struct, to StateOf and to both ties at the same position,
    // or a change to it goes unnoticed.
    bool operator==(const SNodeState& other) const
    {
        return std::tie(name, pageId, folder, externalFile, path, pageName, doNotPublish, notInSiteMap,
                        siteMapFrequency, siteMapPriority) ==
               std::tie(other.name, other.pageId, other.folder, other.externalFile, other.path, other.pageName,
                        other.doNotPublish, other.notInSiteMap, other.siteMapFrequency, other.siteMapPriority);
    }
    bool operator!=(const SNodeState& other) const { return !(*this == other); }
};
} // namespace sitechange

namespace
{
sitechange::SNodeState StateOf(const CBriselPageItem& node)
{
    sitechange::SNodeState state;
    state.name = node.m_strName;
    state.pageId = node.m_nPageID;
    state.folder = node.m_bFolder;
    state.externalFile = node.m_bExternalFile;
    state.path = node.m_strPath;
    state.pageName = node.m_Page.m_strName;
    state.doNotPublish = node.m_Page.m_bDoNotPublish;
    state.notInSiteMap = node.m_Page.m_bNotInSiteMap;
    state.siteMapFrequency = node.m_Page.m_nSiteMapFrequency;
    state.siteMapPriority = node.m_Page.m_nSiteMapPriority;
    return state;
}

// The tree in order, each node with its parent (null: the top level).
using CTreeShape = std::vector<std::pair<const CBriselPageItem*, const CBriselPageItem*>>;

// Walks depth first, a parent before its children, so reordering siblings changes the shape. Null
// entries are skipped with no trace in either container.
void CollectTree(const std::vector<CBriselPageItem*>& list, const CBriselPageItem* parent, CTreeShape& shape,
                 std::map<const CBriselPageItem*, sitechange::SNodeState>& nodes)
{
    for (const CBriselPageItem* node : list)
    {
        if (!node)
            continue;
        shape.emplace_back(node, parent);
        nodes[node] = StateOf(*node);
        CollectTree(node->m_arrChildren, node, shape, nodes);
    }
}

template <class F>
std::vector<unsigned char> Stored(F store)
{
    wxMemoryOutputStream stream;
    {
        // The archive is destroyed before the stream is read, so whatever it still writes on
        // closing is among the bytes.
        wxSerialize archive(stream);
        store(archive);
    }
    std::vector<unsigned char> bytes(stream.GetLength());
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

struct CSiteChange::SState
{
    std::vector<unsigned char> styles;
    std::vector<unsigned char> linkStyles;
    std::vector<unsigned char> settings;
    CTreeShape shape;
    std::map<const CBriselPageItem*, sitechange::SNodeState> nodes;

    // Parts not asked for stay empty in both states and so compare equal. The tree is appended, so
    // a state is taken only once.
    void Take(CBriselDoc& doc, int parts)
    {
        if (parts & Styles)
            styles = Stored([&doc](wxSerialize& ar) { doc.m_arrStyles.SerializeRecords(ar, 1); });
        if (parts & LinkStyles)
            linkStyles = Stored([&doc](wxSerialize& ar) { doc.m_arrHyperLinkStyles.SerializeRecords(ar, 1); });
        if (parts & Settings)
            settings = Stored([&doc](wxSerialize& ar) { doc.SerializeSiteSettings(ar); });
        if (parts & SiteTree)
            CollectTree(doc.m_arrPageItems, nullptr, shape, nodes);
    }
};

CSiteChange::CSiteChange(CBriselDoc* doc, int parts, CBriselPageItem* item)
    : m_pDoc(doc), m_nParts(parts), m_pItem(item)
{
    // Without a document m_before stays null, which makes Commit return false.
    if (!m_pDoc)
        return;
    // An edit of the site may change what the pages' records hold (their
    // texts' named styles, the names of their links): the steps waiting
    // for their snapshots get them as the pages stand before it.
    m_pDoc->TakeDeferredSnapshots();
    m_before = std::make_unique<SState>();
    m_before->Take(*m_pDoc, m_nParts);
}

// Defined here because unique_ptr needs the complete SState to delete it.
CSiteChange::~CSiteChange() = default;

bool CSiteChange::Commit(int flags)
{
    if (!m_pDoc || !m_before)
        return false;
    SState after;
    after.Take(*m_pDoc, m_nParts);
    // Moving B under A turns the pair (B, null) into (B, A), so the shape differs although B's own
    // state does not.
    bool changed = after.styles != m_before->styles || after.linkStyles != m_before->linkStyles ||
                   after.settings != m_before->settings || after.shape != m_before->shape;
    // Nodes new to the tree or shown differently are generated again.
    std::vector<CBriselPageItem*> touched;
    for (const auto& entry : after.shape)
    {
        // Pointers from the earlier state serve only as keys and are not followed, as the edit may
        // have deleted their nodes.
        const auto known = m_before->nodes.find(entry.first);
        if (known == m_before->nodes.end() || known->second != after.nodes[entry.first])
            touched.push_back(const_cast<CBriselPageItem*>(entry.first));
    }
    changed = changed || !touched.empty();
    // One change commits once: a second call returns false before doing anything, the refresh
    // included.
    m_before.reset();
    if (changed)
    {
        // A deletion or a style edit leaves no node to mark; without an item either, the null call
        // still marks the project modified.
        if (touched.empty() && !m_pItem)
            m_pDoc->SetModified(nullptr);
        for (CBriselPageItem* node : touched)
            m_pDoc->SetModified(node);
        if (m_pItem)
            m_pDoc->SetModified(m_pItem);
    }
    if (flags & Refresh)
        CPageChange::RefreshViews(m_pDoc);
    return changed;
}

void CSiteChange::NodeAdded(CBriselDoc* doc, CBriselPageItem* node)
{
    if (doc)
        doc->SetModified(node);
}
