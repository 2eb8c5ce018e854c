#include "model/Undo.h"

#include "core/wxSerialize.h"

#include <wx/mstream.h>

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
    wxMemoryOutputStream* snapshot = new wxMemoryOutputStream;
    Store(snapshot);
    while (m_arrUndo.size() > UndoLimit)
    {
        delete m_arrUndo.back();
        m_arrUndo.pop_back();
    }
    m_arrUndo.insert(m_arrUndo.begin(), snapshot);
    for (wxMemoryOutputStream* stream : m_arrRedo)
        delete stream;
    m_arrRedo.clear();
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

void CUndo::Undo()
{
    if (m_arrUndo.size() < 2)
        return;
    wxMemoryOutputStream* current = m_arrUndo.front();
    m_arrUndo.erase(m_arrUndo.begin());
    m_arrRedo.insert(m_arrRedo.begin(), current);
    Load(m_arrUndo.front());
}

void CUndo::Redo()
{
    if (m_arrRedo.empty())
        return;
    wxMemoryOutputStream* snapshot = m_arrRedo.front();
    m_arrRedo.erase(m_arrRedo.begin());
    while (m_arrUndo.size() > UndoLimit)
    {
        delete m_arrUndo.back();
        m_arrUndo.pop_back();
    }
    m_arrUndo.insert(m_arrUndo.begin(), snapshot);
    Load(snapshot);
}

void CUndo::ClearUndo()
{
    for (wxMemoryOutputStream* stream : m_arrUndo)
        delete stream;
    m_arrUndo.clear();
    for (wxMemoryOutputStream* stream : m_arrRedo)
        delete stream;
    m_arrRedo.clear();
}
