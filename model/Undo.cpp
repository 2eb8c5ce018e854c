#include "model/Undo.h"

#include "core/wxSerialize.h"

#include <wx/mstream.h>

CUndo::~CUndo()
{
    ClearUndo();
}

void CUndo::CheckPoint()
{
    // TODO(doc): snapshot at the front, limit, empty redo
}

void CUndo::Store(wxMemoryOutputStream* /*stream*/)
{
    // TODO(doc): write the owner's record with the document as user pointer
}

void CUndo::Load(wxMemoryOutputStream* /*stream*/)
{
    // TODO(doc): empty the owner and read it back
}

void CUndo::Undo()
{
    // TODO(doc): first snapshot to the redo list, load the new first
}

void CUndo::Redo()
{
    // TODO(doc): first redo snapshot back to the undo list and load it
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
