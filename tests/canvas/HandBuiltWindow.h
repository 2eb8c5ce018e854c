// The main window over a new document and view that a canvas test or a
// benchmark builds by hand, without a document template, and its taking down: the canvas's tools
// cancelled, the view detached and deleted with its document, which is left
// unmodified so that nothing asks.
#pragma once

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/docview.h>

namespace testutil
{
inline void OpenHandBuiltWindow(wxDocManager& manager, const wxSize& size, CMainFrame*& frame, CBriselDoc*& doc,
                                CBriselView*& view)
{
    frame = new CMainFrame(&manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), size);
    CBriselUi::Install(frame);
    frame->Show();
    doc = new CBriselDoc;
    doc->OnNewDocument();
    view = new CBriselView;
    view->SetDocument(doc);
}

inline void CloseHandBuiltWindow(CMainFrame* frame, CBriselDoc* doc, CBriselView* view, CBriselCanvas* canvas)
{
    if (canvas)
        canvas->CancelTools();
    view->AttachCanvas(nullptr);
    frame->ClearObjectManager();
    doc->Modify(false);
    delete view; // the document goes with its last view
    CBriselUi::Install(nullptr);
    frame->Destroy();
}
} // namespace testutil
