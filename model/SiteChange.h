// CSiteChange: one edit of the site rather than of one page (the named
// styles, the hyperlink styles, the site settings, the site tree and what
// the site manager sets on its nodes), the one way such an edit ends, as
// CPageChange is for a page. Opened before the edit with the parts it may
// touch, it keeps what those parts hold; committed after it, it compares:
// only a change marks the project modified, marks the pages it concerns
// (a node added, renamed or flagged, the page the edit was made on) for
// generation, and tells the views. The site has no undo of its own: an
// edit that also changes a page takes that page's undo step through a
// CPageChange of its own. A change never committed (a cancelled dialog)
// leaves everything alone.
#pragma once

#include <memory>

class CBriselDoc;
class CBriselPageItem;

class CSiteChange
{
public:
    // The parts of the site an edit may touch.
    enum
    {
        Styles = 1,     // the named styles
        LinkStyles = 2, // the hyperlink styles
        Settings = 4,   // the site settings the project stores
        SiteTree = 8,   // the nodes, their order and nesting, names, files and site-manager flags
    };
    // What Commit does besides the modified flags.
    enum
    {
        Refresh = 1, // the views repaint, changed or not
    };

    // The edit of the parts of doc (may be null: nothing is recorded). item,
    // when given, is the page the edit was made on: a change marks it for
    // generation too.
    CSiteChange(CBriselDoc* doc, int parts, CBriselPageItem* item = nullptr);
    ~CSiteChange();
    CSiteChange(const CSiteChange&) = delete;
    CSiteChange& operator=(const CSiteChange&) = delete;

    // Ends the edit: when one of the parts differs from what it held when
    // the change was opened, the project is marked modified, with the new
    // and changed nodes and item; then what flags name. True when the site
    // changed.
    bool Commit(int flags);

    // A node just added to the site tree of doc: the project and the node
    // are marked modified (adding always changes the site).
    static void NodeAdded(CBriselDoc* doc, CBriselPageItem* node);

private:
    struct SState;
    CBriselDoc* m_pDoc;
    int m_nParts;
    CBriselPageItem* m_pItem;
    std::unique_ptr<SState> m_before;
};
