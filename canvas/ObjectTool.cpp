#include "canvas/ObjectTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "canvas/CanvasHost.h"
#include "canvas/SelectTool.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/drawing/DrawLine.h"
#include "objects/form/WebButton.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/script/WebBookmark.h"
#include "objects/shape/WebLine.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/filedlg.h>

#include <algorithm>
#include <cstdlib>

extern CSelectTool selectTool;

const wchar_t* const CObjectTool::DefaultText = L"Double click to edit";
std::function<bool(int)> CObjectTool::s_isExtensionInstalled;

namespace
{
void SetUpBookmark(CBriselObject* object, CBriselDoc* doc, CBriselPageItem* item, int /*id*/)
{
    if (CWebBookmark* bookmark = wxDynamicCast(object, CWebBookmark))
        bookmark->m_strName = doc ? doc->GetBookmarkName(item) : wxString("anchor1");
}

// The feed file is written at the next publish.
void SetUpAssetsChanged(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/, int /*id*/)
{
    object->SetModifiedAssets(true);
}

// The check box and radio button tools insert the button kind as one.
void SetUpCheckBox(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/, int /*id*/)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        button->SetKind(0);
}

void SetUpRadioButton(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/, int /*id*/)
{
    if (CWebButton* button = wxDynamicCast(object, CWebButton))
        button->SetKind(1);
}

// Each kind's own set-up (PayPal button types, media player types, the
// header's being-inserted flag) joins its row when the kind gains the
// fields it sets.
const std::vector<CObjectTool::SKind> kinds = {
    {16001, "CWebLine", nullptr},
    {16002, "CWebText", nullptr},
    {16003, "CWebImage", nullptr},
    {16004, "CWebMarquee", nullptr},
    {16005, "CWebEditbox", nullptr},
    {16006, "CWebTextArea", nullptr},
    {16007, "CWebButton", SetUpCheckBox},
    {16008, "CWebButton", SetUpRadioButton},
    {16009, "CWebCombobox", nullptr},
    {16010, "CWebButton", nullptr},
    {16011, "CWebForm", nullptr},
    {16013, "CWebHtml", nullptr},
    {16015, "CWebVimeo", nullptr},
    {16017, "CWebFlash", nullptr},
    {16019, "CWebAudioVideo", nullptr},
    {16021, "CWebTable", nullptr},
    {16022, "CWebRollOver", nullptr},
    {16023, "CWebBookmark", SetUpBookmark},
    {16024, "CWebLogo", nullptr},
    {16025, "CWebPhotoAlbum", nullptr},
    {16026, "CWebPhotoGallery", nullptr},
    {16028, "CWebNavigationBar", nullptr},
    {16029, "CWebJavaScript", nullptr},
    {16030, "CWebFilePublisher", nullptr},
    {16031, "CWebSlideShow", nullptr},
    {16032, "CWebFileUpload", nullptr},
    {16033, "CWebInlineFrame", nullptr},
    {16034, "CWebGoMenu", nullptr},
    {16035, "CWebMenuBar", nullptr},
    {16036, "CWebShape", nullptr},
    {16040, "CWebEmbeddedPage", nullptr},
    {16041, "CWebImageMap", nullptr},
    {16043, "CWebLayer", nullptr},
    {16044, "CWebTextMenu", nullptr},
    {16050, "CDrawLine", nullptr},
    {16051, "CWebPayPal", nullptr},
    {16052, "CWebPayPal", nullptr},
    {16053, "CWebPayPal", nullptr},
    {16054, "CWebPayPal", nullptr},
    {16055, "CWebPayPal", nullptr},
    {16056, "CWebRssFeed", SetUpAssetsChanged},
    {16057, "CWebTabMenu", nullptr},
    {16058, "CWebBlog", nullptr},
    {16059, "CWebForm", nullptr},
    {16060, "CWebSlideMenu", nullptr},
    {16064, "CWebRecaptcha", nullptr},
    {16065, "CZizUvudizaAdmin", nullptr},
    {16066, "CZizUvudizaChangePassword", nullptr},
    {16067, "CZizUvudizaLogin", nullptr},
    {16068, "CZizUvudizaLogout", nullptr},
    {16069, "CZizUvudizaPasswordRecovery", nullptr},
    {16070, "CZizUvudizaProtectedPage", nullptr},
    {16071, "CZizUvudizaSignup", nullptr},
    {16072, "CWebYouTube", nullptr},
    {16073, "CWebNewsViewer", nullptr},
    {16074, "CWebContentPlaceHolder", nullptr},
    {16075, "CWebCssMenu", nullptr},
    {16076, "CWebjQueryAccordion", nullptr},
    {16077, "CWebjQueryDialog", nullptr},
    {16078, "CWebjQueryTabs", nullptr},
    {16079, "CWebjQueryDatePicker", nullptr},
    {16080, "CWebjQueryAutoComplete", nullptr},
    {16081, "CWebjQueryButton", nullptr},
    {16082, "CWebjQueryProgressbar", nullptr},
    {16083, "CWebjQuerySlider", nullptr},
    {16084, "CWebCarousel", nullptr},
    {16085, "CWebjQueryMenu", nullptr},
    {16086, "CWebjQuerySpinner", nullptr},
    {16087, "CWebjQueryToolTip", nullptr},
    {16088, "CWebMegaMenu", nullptr},
    {16089, "CWebRollOverText", nullptr},
    {16097, "CZizUvudizaProtectSinglePage", nullptr},
    {16098, "CZizUvudizaLoginName", nullptr},
    {16099, "CZizUvudizaUserRedirect", nullptr},
    {16100, "CZizUvudizaEditProfile", nullptr},
    {16101, "CWebSearch", nullptr},
    {16102, "CWebAudioVideo", nullptr},
    {16103, "CWebAudioVideo", nullptr},
    {16104, "CWebPageHeader", nullptr},
    {16105, "CWebPageFooter", nullptr},
    {16106, "CWebPanelMenu", nullptr},
    {16107, "CWebFloatingText", nullptr},
    {16108, "CWebTimer", nullptr},
};

bool IsKind(const CBriselObject* object, const char* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}
} // namespace

CObjectTool::CObjectTool(ToolType id) : CBaseTool(id) {}

const std::vector<CObjectTool::SKind>& CObjectTool::GetKinds()
{
    return kinds;
}

const CObjectTool::SKind* CObjectTool::FindKind(int id)
{
    for (const SKind& kind : kinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

const wxClassInfo* CObjectTool::GetKindClass(int id)
{
    const SKind* kind = FindKind(id);
    if (!kind)
    {
        // An extension slot inserts only while an extension is installed in it.
        const bool slot = id >= FirstAddOnToolId && id < FirstAddOnToolId + 100;
        return slot && s_isExtensionInstalled && s_isExtensionInstalled(id) ? wxClassInfo::FindClass("CWebAddon")
                                                                             : nullptr;
    }
    const wxClassInfo* info = wxClassInfo::FindClass(kind->className);
    if (!info || !info->IsDynamic() || !info->IsKindOf(CLASSINFO(CBriselObject)))
        return nullptr;
    return info;
}

bool CObjectTool::IsInsertableId(int id)
{
    return GetKindClass(id) != nullptr;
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
    if (const SKind* kind = FindKind(id))
        if (kind->setUp)
            kind->setUp(object, doc, item, id);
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
    // A page header or footer keeps the rectangle being dragged out until
    // the button is released; then it goes to its page edge.
    if (CWebPageHeader* header = wxDynamicCast(object, CWebPageHeader))
        header->m_bBeingPlaced = true;
    view->Select(object, false);
    object->UpdateFromStyle();
    m_nCreatedID = object->m_nObjectID;
    selectMode = ModeHandle;
    g_lastPoint = p;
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
        object->m_rect = wxRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(1, std::abs(to.x - from.x) + 1),
                                std::max(1, std::abs(to.y - from.y) + 1));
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
        return;
    }
    if (m_toolType == FormWizardToolId)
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
