#include "canvas/ObjectTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "canvas/CanvasHost.h"
#include "canvas/SelectTool.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"
#include "objects/addon/WebAddon.h"
#include "objects/drawing/DrawLine.h"
#include "objects/form/WebForm.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/script/WebJavaScript.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"
#include "objects/shape/WebLine.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdlib>

extern CSelectTool selectTool;

const wchar_t* const CObjectTool::DefaultText = L"Double click to edit";
std::function<bool(int)> CObjectTool::s_isExtensionInstalled;
std::function<wxString(int)> CObjectTool::s_addOnPath;

namespace
{
bool IsKind(const CBriselObject* object, const char* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}
} // namespace

CObjectTool::CObjectTool(ToolType id) : CBaseTool(id) {}

const wxClassInfo* CObjectTool::GetKindClass(int id)
{
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(id);
    if (!kind)
    {
        // An extension slot inserts only while an extension is installed in it.
        const bool slot = id >= FirstAddOnToolId && id < FirstAddOnToolId + 100;
        return slot && s_isExtensionInstalled && s_isExtensionInstalled(id) ? wxClassInfo::FindClass("CWebAddon")
                                                                             : nullptr;
    }
    // A kind not built is never inserted, whatever class it may have.
    return CKindRegistry::IsOffered(id) ? CKindRegistry::GetClass(*kind) : nullptr;
}

bool CObjectTool::IsInsertableId(int id)
{
    return GetKindClass(id) != nullptr;
}

bool CObjectTool::IsDroppableId(int id)
{
    if (!IsInsertableId(id))
        return false;
    // The drawn kinds (a line from its start to its end, the point-by-point
    // drawings) are drawn on the canvas; an extension is dropped as a box.
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(id);
    return !kind || CKindRegistry::IsDroppable(id);
}

CBriselObject* CObjectTool::CreateObject(int id, CBriselDoc* doc, CBriselPageItem* item, const wxRect& rect)
{
    const wxClassInfo* info = GetKindClass(id);
    wxObject* created = info ? info->CreateObject() : nullptr;
    if (!created || !created->IsKindOf(CLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    CBriselObject* object = static_cast<CBriselObject*>(created);
    object->m_rect = rect;
    object->m_pDoc = doc;
    object->m_pPageItem = item;
    if (const CKindDescriptor* kind = CKindRegistry::FindByToolId(id))
        if (kind->setUp)
            kind->setUp(object, doc, item);
    return object;
}

wxString CObjectTool::GetImageWildcard()
{
    return _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
             "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
}

void CObjectTool::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    m_nCreatedID = -1;
    m_bAsSelect = false;
    if (!view || !view->GetCurrentPageItem())
        return;
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    wxPoint p = point;
    view->ClientToDoc(p);
    CBriselObject* object = CreateObject(m_toolType, doc, item, wxRect(p.x, p.y, 0, 0));
    if (!object)
    {
        // No kind: the press, the drag and the release are the select tool's.
        m_bAsSelect = true;
        selectTool.OnLButtonDown(view, event, point);
        return;
    }
    CBaseTool::OnLButtonDown(view, event, point);
    g_nDragHandle = 5;
    CBriselPage& page = item->m_Page;
    wxString family = page.m_strFontFamily;
    object->SetDefaultFont(family, page.m_nFontSize, page.m_colText);
    m_bWasModified = doc && doc->IsModified();
    if (doc)
        doc->Add(item, object);
    else
        item->m_Page.m_arrObjects.push_back(object);
    object->m_pView = view;
    view->Select(object, false);
    object->UpdateFromStyle();
    m_nCreatedID = object->m_nObjectID;
    selectMode = ModeHandle;
    g_lastPoint = p;
    selectTool.BeginInsertion(p);
}

void CObjectTool::OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!m_bAsSelect && view && view->GetCanvas())
        view->GetCanvas()->SetCursor(wxCursor(wxCURSOR_CROSS));
    selectTool.OnMouseMove(view, event, point);
}

void CObjectTool::OnLButtonDblClk(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/) {}

void CObjectTool::OnCancel()
{
    selectTool.EndInsertion();
    m_nCreatedID = -1;
    m_bAsSelect = false;
    CBaseTool::OnCancel();
}

void CObjectTool::RemoveCreated(CBriselView* view)
{
    CBriselObject* object = nullptr;
    CBriselPageItem* item = view ? view->GetCurrentPageItem() : nullptr;
    if (item)
        for (CBriselObject* o : item->m_Page.m_arrObjects)
            if (o->m_nObjectID == m_nCreatedID)
                object = o;
    m_nCreatedID = -1;
    if (!object)
        return;
    view->Remove(object);
    CBriselDoc* doc = view->GetBriselDoc();
    if (doc)
        doc->Remove(item, object);
    else
        item->m_Page.m_arrObjects.erase(
            std::find(item->m_Page.m_arrObjects.begin(), item->m_Page.m_arrObjects.end(), object));
    object->Remove(item);
    // Nothing was inserted: the project is as changed as it was before the press.
    if (doc)
        doc->Modify(m_bWasModified);
    view->OnUpdate(nullptr);
}

void CObjectTool::OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (m_bAsSelect)
    {
        m_bAsSelect = false;
        selectTool.OnLButtonUp(view, event, point);
        return;
    }
    CBriselPageItem* item = view ? view->GetCurrentPageItem() : nullptr;
    CBriselObject* object = nullptr;
    if (item && m_nCreatedID != -1)
        for (CBriselObject* o : item->m_Page.m_arrObjects)
            if (o->m_nObjectID == m_nCreatedID)
                object = o;
    // The window system may merge the last motions into the release: the
    // new object reaches the point where the button went up.
    if (object && point != g_ptDown && point != g_ptLast)
        selectTool.OnMouseMove(view, event, point);
    selectTool.EndInsertion();
    if (!object)
    {
        m_nCreatedID = -1;
        selectTool.OnLButtonUp(view, event, point);
        CBaseTool::OnLButtonUp(view, event, point);
        return;
    }
    if (wxDynamicCast(object, CDrawLine) || wxDynamicCast(object, CWebPageHeader))
    {
        if (object->m_rect.width == 0)
            object->m_rect.width = 1;
        if (object->m_rect.height == 0)
            object->m_rect.height = 1;
    }
    // A rule dragged straight across the page: the drag gave it no height,
    // so no size reached it. It spans the drag and is at least one pixel
    // high, and its insertion is a change of the page like any other.
    if (wxDynamicCast(object, CWebLine) && point != g_ptDown && (object->m_rect.width <= 1 || object->m_rect.height <= 1))
    {
        wxPoint from = g_ptDown, to = point;
        view->ClientToDoc(from);
        view->ClientToDoc(to);
        object->m_rect = wxRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(1, std::abs(to.x - from.x)),
                                std::max(1, std::abs(to.y - from.y)));
        if (CBriselDoc* doc = view->GetBriselDoc())
            doc->m_bGeometryChanged = true;
    }
    // A page header or footer goes to its page edge as it is inserted, in
    // the insertion's own step (the layout pass would take a step of its
    // own, which undo would take back first).
    if (CWebPageHeader* header = wxDynamicCast(object, CWebPageHeader))
    {
        header->m_bBeingPlaced = false;
        if (point != g_ptDown)
            header->PinToPage(view);
    }
    if (point == g_ptDown)
    {
        // A click inserts nothing: it selects as the select tool's click.
        RemoveCreated(view);
        CBaseTool::OnLButtonUp(view, event, point);
        selectTool.OnLButtonDown(view, event, point);
        selectTool.OnLButtonUp(view, event, point);
        if (CBriselCanvas* canvas = view->GetCanvas())
            if (canvas->HasCapture())
                canvas->ReleaseMouse();
        // The page is as before the press: no step for it.
        if (CBriselDoc* doc = view->GetBriselDoc())
            doc->m_bGeometryChanged = false;
        return;
    }
    Finish(view, object, event, point);
    m_nCreatedID = -1;
    CBaseTool::OnLButtonUp(view, event, point);
}

void CObjectTool::Finish(CBriselView* view, CBriselObject* object, wxMouseEvent& event, const wxPoint& point)
{
    CBriselCanvas* canvas = view->GetCanvas();
    // The rules marked "release first" end the drag and give the mouse back
    // before any dialog opens.
    auto releaseFirst = [&] {
        selectTool.OnLButtonUp(view, event, point);
        if (canvas && canvas->HasCapture())
            canvas->ReleaseMouse();
    };
    if (CWebTable* table = wxDynamicCast(object, CWebTable))
    {
        // The drawn rectangle becomes a 2 x 2 grid.
        table->m_pView = view;
        table->Initialize();
        selectTool.OnLButtonUp(view, event, point);
        return;
    }
    if (CWebText* text = wxDynamicCast(object, CWebText))
    {
        text->Initialize(DefaultText, view);
        selectTool.OnLButtonUp(view, event, point);
        return;
    }
    if (wxDynamicCast(object, CWebImage) || IsKind(object, "CWebRollOver") || IsKind(object, "CWebRollOverText"))
    {
        releaseFirst();
        wxFileDialog dialog(nullptr, _("Select an image"), wxEmptyString, wxEmptyString, GetImageWildcard(),
                            wxFD_OPEN | wxFD_PREVIEW);
        const wxString path = ShowModalDialog(dialog) == wxID_OK ? dialog.GetPath() : wxString();
        if (path.empty())
        {
            RemoveCreated(view);
            // Nothing was inserted: the page is as before the press.
            if (CBriselDoc* doc = view->GetBriselDoc())
                doc->m_bGeometryChanged = false;
            return;
        }
        if (CWebImage* image = wxDynamicCast(object, CWebImage))
            image->Initialize(path);
        else if (CWebRollOver* rollover = wxDynamicCast(object, CWebRollOver))
            rollover->Initialize(path);
        else if (CWebRollOverText* caption = wxDynamicCast(object, CWebRollOverText))
            caption->Initialize(path);
        return;
    }
    if (CWebPhotoGallery* gallery = wxDynamicCast(object, CWebPhotoGallery))
    {
        // The pictures are chosen once the drag has ended; without any the
        // gallery asks for them on the canvas.
        releaseFirst();
        CFileChooserDlg chooser(nullptr, _("Select one or more files"), wxEmptyString, wxEmptyString,
                                GetImageWildcard(), wxFD_OPEN | wxFD_MULTIPLE | wxFD_PREVIEW);
        chooser.Centre(wxBOTH);
        if (ShowModalDialog(chooser) == wxID_OK)
        {
            wxArrayString paths;
            chooser.GetPaths(paths);
            for (const wxString& path : paths)
                gallery->AddImage(path);
        }
        CBriselPageItem* item = view->GetCurrentPageItem();
        gallery->Initialize(item ? item->m_Page.m_strFontFamily : wxString(wxS("Arial")),
                            item ? item->m_Page.m_nFontSize : 10);
        gallery->LoadImages();
        gallery->MoveTo(gallery->m_rect, view);
        if (CBriselDoc* doc = view->GetBriselDoc())
            doc->m_bGeometryChanged = true;
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(view);
        return;
    }
    if (CWebSlideShow* show = wxDynamicCast(object, CWebSlideShow))
    {
        // The pictures are chosen once the drag has ended; the first one
        // gives the slide show its size. Without any it asks for them on
        // the canvas.
        releaseFirst();
        CFileChooserDlg chooser(nullptr, _("Select one or more files"), wxEmptyString, wxEmptyString,
                                GetImageWildcard(), wxFD_OPEN | wxFD_MULTIPLE | wxFD_PREVIEW);
        chooser.Centre(wxBOTH);
        show->m_pView = view;
        if (ShowModalDialog(chooser) == wxID_OK)
        {
            wxArrayString paths;
            chooser.GetPaths(paths);
            for (const wxString& path : paths)
                show->Initialize(path);
        }
        if (CBriselDoc* doc = view->GetBriselDoc())
            doc->m_bGeometryChanged = true;
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(view);
        return;
    }
    if (CWebJavaScript* script = wxDynamicCast(object, CWebJavaScript))
    {
        // The script is picked once the drag has ended; Cancel takes the
        // new object off the page.
        releaseFirst();
        CInsertJavaScriptDlg picker(canvas ? wxGetTopLevelParent(canvas) : nullptr, CInsertJavaScriptDlg::DialogId,
                                    _("Insert JavaScript"));
        if (!picker.GetLoadError().empty())
        {
            wxMessageDialog message(nullptr, picker.GetLoadError(), _("Insert JavaScript"), wxOK | wxICON_EXCLAMATION);
            ShowModalDialog(message);
        }
        picker.Centre(wxBOTH);
        if (ShowModalDialog(picker) != wxID_OK || !picker.TakeChoice())
        {
            RemoveCreated(view);
            if (CBriselDoc* doc = view->GetBriselDoc())
                doc->m_bGeometryChanged = false;
            return;
        }
        script->Initialize(picker.m_strScriptName, picker.m_bUseDiv);
        // The inspector shows the script's parameters now.
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(view);
        return;
    }
    if (CWebAddon* addon = wxDynamicCast(object, CWebAddon))
    {
        // The extension of the slot; an extension removed meanwhile
        // inserts nothing.
        const wxString path = s_addOnPath ? s_addOnPath(m_toolType) : wxString();
        addon->m_pView = view;
        selectTool.OnLButtonUp(view, event, point);
        if (path.empty() || !addon->Initialize(path, true))
        {
            RemoveCreated(view);
            if (CBriselDoc* doc = view->GetBriselDoc())
                doc->m_bGeometryChanged = false;
        }
        return;
    }
    if (m_toolType == CWebForm::WizardToolId)
    {
        releaseFirst();
        switch (CCanvasDialogs::Get().FormWizard(canvas, object))
        {
        case CCanvasDialogs::EFormWizard::Cancelled:
            RemoveCreated(view);
            // Nothing was inserted: the page is as before the press.
            if (CBriselDoc* doc = view->GetBriselDoc())
                doc->m_bGeometryChanged = false;
            break;
        case CCanvasDialogs::EFormWizard::Finished:
            // The form, its fields and the processing code are one change.
            if (CBriselDoc* doc = view->GetBriselDoc())
                doc->m_bGeometryChanged = true;
            view->OnUpdate(nullptr);
            break;
        default:
            break;
        }
        return;
    }
    selectTool.OnLButtonUp(view, event, point);
}
