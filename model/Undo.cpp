#include "model/Undo.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/mstream.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
// A memory stream with room for capacity bytes at once. Snapshots of a page
// are about as large as the one before, so growing (a copy of all written so
// far) is mostly avoided. The archive writes into this room in place.
void GiveRoom(wxMemoryOutputStream* stream, size_t capacity)
{
    // The stream's buffer allocates the room and owns it.
    stream->GetOutputStreamBuffer()->SetBufferIO(capacity);
}

wxMemoryOutputStream* NewSnapshotStream(size_t capacity)
{
    wxMemoryOutputStream* stream = new wxMemoryOutputStream;
    GiveRoom(stream, capacity);
    return stream;
}

// Cuts the stream's buffer to what was written, so that its length is the
// snapshot's length.
void FitToContents(wxMemoryOutputStream* stream)
{
    stream->GetOutputStreamBuffer()->Truncate();
}

// The number of a new step, counted over every page of every project.
CUndo::StepId NewStep()
{
    static std::atomic<CUndo::StepId> last{0};
    return ++last;
}
} // namespace

CUndo::~CUndo()
{
    ClearUndo();
}

void CUndo::CheckPoint()
{
    // Without a document nothing is stored; an empty snapshot would empty
    // the owner when undone to, so none is kept.
    if (!m_pUndoDoc)
        return;
    // The deferred step is older than this one.
    TakeDeferredSnapshot();

    // A full list drops its oldest snapshot, whose memory then holds the new
    // one: it is already in use by the process, and about the right size.
    wxMemoryOutputStream* snapshot = DropOldest(true);
    // Room for the last snapshot and a little more, so that a page that grew
    // a bit since is still written without growing the buffer; the room not
    // used is given back below. The oldest snapshot's memory is reused as it
    // is when it holds as much as the last snapshot took.
    const size_t last = m_arrUndo.empty() ? 0 : static_cast<size_t>(m_arrUndo.front()->GetLength());
    if (!snapshot || static_cast<size_t>(snapshot->GetLength()) < last || snapshot->SeekO(0) != 0)
    {
        delete snapshot;
        snapshot = NewSnapshotStream(std::max(static_cast<size_t>(InitialStreamSize), last + last / 16));
    }
    // As in StoreSnapshot: the project's folder and each picture's stored
    // name are worked out once, not once per object that names the picture.
    {
        const CBriselDoc::CStoredNamesMemo names(m_pUndoDoc);
        Store(snapshot);
    }
    FitToContents(snapshot);
    // The memory may be the dropped step's; the step is a new one.
    KeepStep(snapshot, NewStep());
}

wxMemoryOutputStream* CUndo::DropOldest(bool keep)
{
    wxMemoryOutputStream* kept = nullptr;
    while (m_arrUndo.size() > UndoLimit)
    {
        wxMemoryOutputStream* oldest = m_arrUndo.back();
        m_arrUndo.pop_back();
        m_arrUndoSteps.pop_back();
        if (keep && !kept)
            kept = oldest;
        else
            delete oldest;
    }
    return kept;
}

void CUndo::ClearRedo()
{
    for (wxMemoryOutputStream* stream : m_arrRedo)
        delete stream;
    m_arrRedo.clear();
    m_arrRedoSteps.clear();
}

void CUndo::KeepStep(wxMemoryOutputStream* snapshot, StepId step)
{
    DropOldest(false);
    m_arrUndo.insert(m_arrUndo.begin(), snapshot);
    m_arrUndoSteps.insert(m_arrUndoSteps.begin(), step);
    ClearRedo();
}

void CUndo::Store(wxMemoryOutputStream* stream)
{
    if (!m_pUndoDoc || !stream)
        return;
    wxSerialize ar(*stream, 1, wxEmptyString);
    ar.SetUserData(m_pUndoDoc);
    Serialize(ar);
    ar.Flush();
}

void CUndo::Load(wxMemoryOutputStream* stream)
{
    if (!m_pUndoDoc || !stream)
        return;
    DeleteContents();
    // Read in place: the snapshot stays as it is and can be loaded again.
    const wxStreamBuffer* buffer = stream->GetOutputStreamBuffer();
    wxMemoryInputStream in(buffer->GetBufferStart(), static_cast<size_t>(stream->GetLength()));
    wxSerialize ar(in, 0, wxEmptyString);
    ar.SetUserData(m_pUndoDoc);
    Serialize(ar);
}

wxMemoryOutputStream* CUndo::StoreSnapshot()
{
    if (!m_pUndoDoc)
        return nullptr;
    const size_t last = m_arrUndo.empty() ? 0 : static_cast<size_t>(m_arrUndo.front()->GetLength());
    wxMemoryOutputStream* snapshot =
        NewSnapshotStream(std::max(static_cast<size_t>(InitialStreamSize), last + last / 16));
    // The project's folder worked out once, not once per picture named: the
    // snapshot of every change writes every object of the page.
    const CBriselDoc::CStoredNamesMemo names(m_pUndoDoc);
    Store(snapshot);
    FitToContents(snapshot);
    return snapshot;
}

bool CUndo::IsSameAsNewest(const wxMemoryOutputStream* snapshot) const
{
    if (!snapshot || m_arrUndo.empty())
        return false;
    const wxMemoryOutputStream* newest = m_arrUndo.front();
    const size_t length = static_cast<size_t>(snapshot->GetLength());
    if (length != static_cast<size_t>(newest->GetLength()))
        return false;
    return length == 0 || std::memcmp(snapshot->GetOutputStreamBuffer()->GetBufferStart(),
                                      newest->GetOutputStreamBuffer()->GetBufferStart(), length) == 0;
}

void CUndo::KeepSnapshot(wxMemoryOutputStream* snapshot)
{
    if (!snapshot)
        return;
    TakeDeferredSnapshot();
    KeepStep(snapshot, NewStep());
}

bool CUndo::DeferSnapshot()
{
    // Without a document nothing could be written later either; without a
    // snapshot before the change there is nothing to go back to.
    if (!m_pUndoDoc || m_arrUndo.empty())
        return false;
    TakeDeferredSnapshot();
    m_pDeferred = new wxMemoryOutputStream;
    m_nDeferredStep = NewStep();
    ClearRedo();
    return true;
}

void CUndo::TakeDeferredSnapshot()
{
    if (!m_pDeferred)
        return;
    wxMemoryOutputStream* snapshot = m_pDeferred;
    const StepId step = m_nDeferredStep;
    m_pDeferred = nullptr;
    m_nDeferredStep = 0;
    if (!m_pUndoDoc)
    {
        delete snapshot;
        return;
    }
    // Written as StoreSnapshot writes, and kept under the number the step
    // had while it waited.
    const size_t last = m_arrUndo.empty() ? 0 : static_cast<size_t>(m_arrUndo.front()->GetLength());
    GiveRoom(snapshot, std::max(static_cast<size_t>(InitialStreamSize), last + last / 16));
    {
        const CBriselDoc::CStoredNamesMemo names(m_pUndoDoc);
        Store(snapshot);
    }
    FitToContents(snapshot);
    KeepStep(snapshot, step);
}

CUndo::StepId CUndo::GetNewestStep() const
{
    if (m_pDeferred)
        return m_nDeferredStep;
    return m_arrUndoSteps.empty() ? 0 : m_arrUndoSteps.front();
}

CUndo::StepId CUndo::GetNextRedoStep() const
{
    return m_arrRedoSteps.empty() ? 0 : m_arrRedoSteps.front();
}

bool CUndo::HasStep(StepId step) const
{
    if (step == 0)
        return false;
    const auto holds = [step](const std::vector<StepId>& steps) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
    return step == m_nDeferredStep || holds(m_arrUndoSteps) || holds(m_arrRedoSteps);
}

void CUndo::Undo()
{
    TakeDeferredSnapshot();
    if (m_arrUndo.size() < 2)
        return;
    wxMemoryOutputStream* current = m_arrUndo.front();
    m_arrUndo.erase(m_arrUndo.begin());
    m_arrRedo.insert(m_arrRedo.begin(), current);
    m_arrRedoSteps.insert(m_arrRedoSteps.begin(), m_arrUndoSteps.front());
    m_arrUndoSteps.erase(m_arrUndoSteps.begin());
    RestoreSnapshot(m_arrUndo.front());
    SnapshotLoaded();
}

void CUndo::Redo()
{
    TakeDeferredSnapshot();
    if (m_arrRedo.empty())
        return;
    wxMemoryOutputStream* snapshot = m_arrRedo.front();
    const StepId step = m_arrRedoSteps.front();
    m_arrRedo.erase(m_arrRedo.begin());
    m_arrRedoSteps.erase(m_arrRedoSteps.begin());
    DropOldest(false);
    m_arrUndo.insert(m_arrUndo.begin(), snapshot);
    m_arrUndoSteps.insert(m_arrUndoSteps.begin(), step);
    RestoreSnapshot(snapshot);
    SnapshotLoaded();
}

void CUndo::ClearUndo()
{
    delete m_pDeferred;
    m_pDeferred = nullptr;
    m_nDeferredStep = 0;
    for (wxMemoryOutputStream* stream : m_arrUndo)
        delete stream;
    m_arrUndo.clear();
    m_arrUndoSteps.clear();
    ClearRedo();
}
