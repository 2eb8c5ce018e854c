// CUndo: snapshot undo for a page. After every change the owner is written
// into memory as a snapshot with the same record as the project file; undo and
// redo reload the owner from a stored snapshot. Each page keeps its own lists;
// they are never saved.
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
    bool CanUndo() const { return m_arrUndo.size() >= 2; }
    bool CanRedo() const { return !m_arrRedo.empty(); }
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
};
