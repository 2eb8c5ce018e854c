// CUndo: snapshot undo for a page. After every change the owner is written
// into memory as a snapshot with the same record as the project file; undo and
// redo reload the owner from a stored snapshot. Each page keeps its own lists;
// they are never saved. The snapshot of a change known to have changed the
// owner may be written later (DeferSnapshot): the step counts at once, and
// everything that reads or adds to the lists writes it first.
#pragma once

#include <vector>

class wxMemoryOutputStream;
class wxSerialize;

class CBriselDoc;

class CUndo
{
public:
    // Initial buffer size of a new snapshot.
    static constexpr unsigned InitialStreamSize = 32768;
    // A new snapshot drops the oldest when the undo list holds more than this.
    static constexpr unsigned UndoLimit = 255;

    CUndo() = default;
    virtual ~CUndo();

    CUndo(const CUndo&) = delete;
    CUndo& operator=(const CUndo&) = delete;

    // Answered by the owner: its record and the emptying before a reload.
    virtual bool Serialize(wxSerialize& ar) = 0;
    virtual void DeleteContents() = 0;
    // Records the owner's state; the page replaces it with its own.
    virtual void CheckPoint();

    // Writes the owner into stream; nothing without a document.
    void Store(wxMemoryOutputStream* stream);
    // Empties the owner and reads it back from stream; nothing without a document.
    void Load(wxMemoryOutputStream* stream);

    // The undo and redo commands of the canvas.
    bool CanUndo() const { return GetStepCount() >= 2; }
    bool CanRedo() const { return !m_pDeferred && !m_arrRedo.empty(); }
    void Undo();
    void Redo();
    // Deletes every snapshot of both lists.
    void ClearUndo();

    // The owner written into a new snapshot that is not kept yet (null
    // without a document); the caller keeps it or deletes it.
    wxMemoryOutputStream* StoreSnapshot();
    // Whether snapshot holds exactly the bytes of the newest snapshot.
    bool IsSameAsNewest(const wxMemoryOutputStream* snapshot) const;
    // Makes snapshot (from StoreSnapshot) the newest: the redo list is emptied
    // and the oldest snapshot dropped when the list is full.
    void KeepSnapshot(wxMemoryOutputStream* snapshot);

    // The owner changed and its snapshot is written later: the step is the
    // newest at once (undo offers it, the redo list is emptied), and
    // TakeDeferredSnapshot writes it, as the owner stands then. False (and
    // nothing done) without a document or a snapshot to go back to.
    bool DeferSnapshot();
    bool HasDeferredSnapshot() const { return m_pDeferred != nullptr; }
    // Writes the deferred snapshot, when there is one, and keeps it as the
    // newest. Undo, redo and every new snapshot call it first.
    virtual void TakeDeferredSnapshot();
    // Each step has a number of its own that no other step of any page gets
    // while the program runs: a step written into the memory of one dropped
    // from the list is another step. 0 stands for none.
    using StepId = unsigned long long;
    // The steps of the undo list, the deferred one counted, and the newest
    // of them (0: none), which stays the same when it is written.
    size_t GetStepCount() const { return m_arrUndo.size() + (m_pDeferred ? 1 : 0); }
    StepId GetNewestStep() const;
    // The step Redo makes again (0: none).
    StepId GetNextRedoStep() const;
    // Whether the step is still in the undo or redo list (a step dropped as
    // the oldest, or with the redo list, never comes back).
    bool HasStep(StepId step) const;
    // The numbers of the undo list's steps, newest first, and of the redo
    // list's, the next one redone first.
    const std::vector<StepId>& GetUndoSteps() const { return m_arrUndoSteps; }
    const std::vector<StepId>& GetRedoSteps() const { return m_arrRedoSteps; }

protected:
    // Undo's and redo's reading of the owner from a snapshot (Load); the
    // owner may hand on what it keeps beside its record.
    virtual void RestoreSnapshot(wxMemoryOutputStream* stream) { Load(stream); }
    // Called after Undo or Redo read the owner back from a snapshot.
    virtual void SnapshotLoaded() {}

public:

    std::vector<wxMemoryOutputStream*> m_arrUndo; // owned, newest first
    std::vector<wxMemoryOutputStream*> m_arrRedo; // owned, most recently undone first
    CBriselDoc* m_pUndoDoc = nullptr;             // the archive's user pointer

private:
    // Keeps snapshot as the newest step, numbered step.
    void KeepStep(wxMemoryOutputStream* snapshot, StepId step);
    // Drops the oldest snapshots while the undo list is full; the first one
    // dropped is handed back when keep is set (the caller owns it).
    wxMemoryOutputStream* DropOldest(bool keep);
    void ClearRedo();

    // The newest step while its snapshot is not written yet (owned, empty).
    wxMemoryOutputStream* m_pDeferred = nullptr;
    StepId m_nDeferredStep = 0;
    // The number of each snapshot of m_arrUndo and m_arrRedo, in their order.
    std::vector<StepId> m_arrUndoSteps;
    std::vector<StepId> m_arrRedoSteps;
};
