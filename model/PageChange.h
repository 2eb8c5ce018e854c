// CPageChange: one edit of a page, the one way an edit ends. Opened before
// the edit (the page gets its undo snapshot of the state before, when it has
// none yet) and committed after it with what the edit touched. Committing
// keeps an undo step and marks the page and the project modified only when
// the page differs from its newest snapshot, so an edit that changed nothing
// leaves no empty step. A change that is never committed (a cancelled
// dialog, a refused value) leaves undo and the modified flags alone.
#pragma once

class CBriselDoc;
class CBriselPageItem;

class CPageChange
{
public:
    // What an edit touched, for Commit.
    enum
    {
        Refresh = 1,  // the views repaint the page
        Geometry = 2, // an object's place or size: a page sized by its objects takes its size anew
    };

    // The edit of item's page in doc; either may be null (an object not on a
    // page, a page without a document): then the edit is only recorded as
    // far as there is something to record it in.
    CPageChange(CBriselDoc* doc, CBriselPageItem* item);
    CPageChange(const CPageChange&) = delete;
    CPageChange& operator=(const CPageChange&) = delete;

    // Ends the edit: the undo step and the modified flags when the page
    // changed, then what flags name. True when the page changed.
    bool Commit(int flags);

private:
    CBriselDoc* m_pDoc;
    CBriselPageItem* m_pItem;
};
