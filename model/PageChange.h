// CPageChange: one edit of a page, the one way an edit ends. Opened before
// the edit (the page gets its undo snapshot of the state before, when it has
// none yet) and committed after it with what the edit touched. Committing
// keeps an undo step and marks the page and the project modified only when
// the page differs from its newest snapshot, so an edit that changed nothing
// leaves no empty step. A change that is never committed (a cancelled
// dialog, a refused value) leaves undo and the modified flags alone.
//
// The steps of a gesture whose undo step is taken when the gesture ends (a
// drag's moves, an object put on or taken off a page, undo and redo
// themselves) mark the page at once through MarkPage; every repaint of a
// document's views goes through RefreshViews. Edits of the site rather than
// of one page end in CSiteChange (model/SiteChange.h). No other code sets
// the modified flags or tells the views (tests/layout/EditPathTest.cpp).
#pragma once

class CBriselDoc;
class CBriselPageItem;

class CPageChange
{
public:
    // What an edit touched, for Commit and MarkPage.
    enum
    {
        Refresh = 1,  // the views repaint the page
        Geometry = 2, // an object's place or size: a page sized by its objects takes its size anew
        // The accepted dialog counts as a change even when the page reads
        // as before: the page and the project are marked modified (and the
        // page generated again) without an undo step of its own.
        Accepted = 4,
        // The edit certainly changed the page (CBriselPage::ReplaceText
        // says when): the step is kept without writing the page now, and
        // the snapshot of the page after the edit is written once the
        // views painted, or before anything needs it (CBriselDoc's
        // NoteDeferredSnapshot), so that an edit of many pages shows
        // without waiting for their snapshots.
        Changed = 8,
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

    // A step of a gesture that takes its undo step when it ends: item's
    // page (null: none) and the project are marked modified now. With
    // Geometry the gesture's end knows that an object's rectangle changed;
    // with Refresh the views repaint. Nothing without a document.
    static void MarkPage(CBriselDoc* doc, CBriselPageItem* item, int flags = 0);
    // The views of doc repaint (nothing without a document).
    static void RefreshViews(CBriselDoc* doc);

private:
    CBriselDoc* m_pDoc;
    CBriselPageItem* m_pItem;
};
