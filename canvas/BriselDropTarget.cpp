/*
 * Takes text and file drops for the canvas through one composite data object; the constructor
 * keeps pointers to its two parts, so that a drop can read the one that was filled.
 */
#include "canvas/BriselDropTarget.h"

#include "canvas/BriselCanvas.h"

#include <wx/dataobj.h>

CBriselDropTarget::CBriselDropTarget(CBriselCanvas* canvas) : m_pCanvas(canvas)
{
    wxDataObjectComposite* composite = new wxDataObjectComposite;
    m_pText = new wxTextDataObject;
    m_pText->SetFormat(wxDF_TEXT);
    m_pFiles = new wxFileDataObject;
    composite->Add(m_pText, true);
    composite->Add(m_pFiles);
    SetDataObject(composite);
}

wxDragResult CBriselDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    // GetData has to run first: it fills the composite and sets the received format read below.
    if (!m_pCanvas || !GetData())
        return wxDragNone;
    wxDataObjectComposite* composite = static_cast<wxDataObjectComposite*>(GetDataObject());
    const wxDataFormat format = composite->GetReceivedFormat();
    bool accepted = false;
    if (format == wxDF_TEXT || format == wxDF_UNICODETEXT)
        accepted = m_pCanvas->OnDrop(m_pText->GetText());
    else if (format == wxDF_FILENAME)
        accepted = m_pCanvas->OnDropFiles(x, y, m_pFiles->GetFilenames());
    return accepted ? suggested : wxDragNone;
}
