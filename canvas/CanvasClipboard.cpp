// Copy, cut, paste, delete and select all: on the text of the in-place
// editor while a text is edited, on the selected objects otherwise.
#include "canvas/BriselCanvas.h"

#include "app/AppSettings.h"
#include "canvas/BriselDataObjects.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/FolderLinks.h"
#include "model/ForeignPageLinks.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"

#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextctrl.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <unordered_map>

namespace
{
bool ModalDialogOpen()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = wxDynamicCast(window, wxDialog))
            if (dialog->IsModal())
                return true;
    return false;
}

wxRichTextCtrl* Editor(wxWindow* window)
{
    return window && window->IsShown() ? wxDynamicCast(window, wxRichTextCtrl) : nullptr;
}

// The object and, depth first, every object inside it, each once.
void AddSubtree(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object, std::vector<CBriselObject*>& list,
                std::set<const CBriselObject*>& taken)
{
    if (!object || !taken.insert(object).second)
        return;
    list.push_back(object);
    if (const std::vector<int>* held = object->GetChildIDs())
    {
        const std::vector<int> children = *held;
        for (int id : children)
            AddSubtree(doc, item, doc->GetObjectFromID(item, id), list, taken);
    }
}
} // namespace

void CBriselCanvas::OnCopy(wxCommandEvent& /*event*/)
{
    if (ModalDialogOpen())
        return;
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
    {
        const bool copies = editor->CanCopy();
        editor->Copy();
        if (copies)
            EditorCopied();
        return;
    }
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    // A container takes its whole subtree along, and an object selected
    // with its container is copied once.
    std::vector<CBriselObject*> list;
    std::set<const CBriselObject*> taken;
    for (CBriselObject* object : m_pView->GetSelection())
        AddSubtree(doc, item, object, list, taken);
    wxClipboardLocker locker;
    if (!locker)
    {
        wxLogError(_("Can't open the clipboard"));
        return;
    }
    // Their page links name pages by their ids in this project: the paste
    // tells by the token whether it is into this project, and by the pages
    // which page of another project each link means.
    SCopiedFrom from;
    from.token = doc->GetSessionToken();
    from.pages = CForeignPageLinks::PagesOf(*doc);
    from.page = item->m_nPageID;
    wxTheClipboard->SetData(new CBriselDataObjects(list, from));
    // Known at once; the offer is asked again all the same.
    ClipboardMayHaveChanged();
    m_clipboardOffer.objects = true;
    m_clipboardOffer.editorContent = false;
}

void CBriselCanvas::OnCut(wxCommandEvent& event)
{
    if (ModalDialogOpen())
        return;
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
    {
        const bool copies = editor->CanCut();
        editor->Cut();
        if (copies)
            EditorCopied();
        return;
    }
    OnCopy(event);
    OnDelete(event);
}

void CBriselCanvas::OnPaste(wxCommandEvent& /*event*/)
{
    if (m_bPasteInPlace && m_bHasContextMenuPoint)
        PasteAt(&m_ptContextMenu);
    else if (m_bPasteInPlace && m_pView)
    {
        wxPoint p = ScreenToClient(wxGetMousePosition());
        m_pView->ClientToDoc(p);
        PasteAt(&p);
    }
    else
        PasteAt(nullptr);
}

void CBriselCanvas::OnPasteInPlace(wxCommandEvent& event)
{
    m_bPasteInPlace = true;
    OnPaste(event);
    m_bPasteInPlace = false;
}

void CBriselCanvas::PasteAt(const wxPoint* pagePoint)
{
    if (ModalDialogOpen())
        return;
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
    {
        if (editor->CanPaste())
            editor->Paste();
        return;
    }
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();

    std::vector<CBriselObject*> objects;
    SCopiedFrom from;
    {
        wxClipboardLocker locker;
        if (!locker)
        {
            wxLogError(_("Can't open the clipboard"));
            return;
        }
        CBriselDataObjects data;
        // Damaged or foreign data pastes nothing at all.
        if (!wxTheClipboard->IsSupported(CBriselDataObjects::GetFormat()) || !wxTheClipboard->GetData(data) ||
            !data.GetObjects(objects, doc, &from) || objects.empty())
        {
            m_clipboardOffer.objects = false;
            for (CBriselObject* object : objects)
                delete object;
            wxLogStatus(_("No objects on the clipboard"));
            return;
        }
    }
    // Kinds that are not built stay where a project holds them, but are
    // not pasted anywhere.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](CBriselObject* object) {
                                     if (CKindRegistry::IsPastable(object->GetClassInfo()->GetClassName()))
                                         return false;
                                     delete object;
                                     return true;
                                 }),
                  objects.end());
    if (objects.empty())
    {
        m_clipboardOffer.objects = false;
        wxLogStatus(_("No objects on the clipboard"));
        return;
    }

    bool hasPoint = pagePoint != nullptr;
    wxPoint point = hasPoint ? *pagePoint : wxPoint();
    // The pasted set lands on the page, never left of or above it.
    point.x = std::max(point.x, 0);
    point.y = std::max(point.y, 0);
    int minX = INT_MAX, minY = INT_MAX;
    for (CBriselObject* object : objects)
    {
        object->m_pPageItem = item;
        object->m_pDoc = doc;
        object->m_pView = m_pView;
        object->InitializePageItem();
        wxRect r = object->m_rect;
        if (r.width < 0)
        {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0)
        {
            r.y += r.height;
            r.height = -r.height;
        }
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        // Headers and footers have places of their own.
        if (object->GetPageRoles() & CBriselObject::RoleHeaderOrFooter)
            hasPoint = false;
    }

    const bool header = std::any_of(objects.begin(), objects.end(), [](CBriselObject* object) {
        return (object->GetPageRoles() & CBriselObject::RoleHeaderOrFooter) != 0;
    });
    if (!hasPoint && !header)
    {
        // A plain paste onto the objects it was copied from would show
        // nothing: the set moves on by the grid step, diagonally, until its
        // first object lies where no object of the page lies.
        const int stepX = std::max(1, GetAppSettings().m_nHorzSpace);
        const int stepY = std::max(1, GetAppSettings().m_nVertSpace);
        const wxRect first = objects.front()->m_rect;
        auto covered = [&](int n) {
            const wxRect r(first.x + n * stepX, first.y + n * stepY, first.width, first.height);
            for (CBriselObject* o : item->m_Page.m_arrObjects)
                if (o->m_rect == r)
                    return true;
            return false;
        };
        int n = 0;
        while (n < 1000 && covered(n))
            ++n;
        if (n > 0)
        {
            hasPoint = true;
            point = wxPoint(minX + n * stepX, minY + n * stepY);
        }
    }

    CPageChange change(doc, item);
    m_pView->m_bPasting = true;
    std::map<int, int> ids;
    const long long dx = static_cast<long long>(point.x) - minX;
    const long long dy = static_cast<long long>(point.y) - minY;
    const bool shift = hasPoint && dx >= INT_MIN && dx <= INT_MAX && dy >= INT_MIN && dy <= INT_MAX;
    std::vector<int> oldIds;
    oldIds.reserve(objects.size());
    for (CBriselObject* object : objects)
    {
        oldIds.push_back(object->m_nObjectID);
        if (shift)
            object->MoveByOffset(static_cast<int>(dx), static_cast<int>(dy), m_pView);
        object->m_bLocked = false;
        object->m_nGroupID = -1;
    }
    // The objects copied from this page, which the pasted ones may draw as.
    std::unordered_map<int, CBriselObject*> originals;
    originals.reserve(item->m_Page.m_arrObjects.size());
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        originals.emplace(object->m_nObjectID, object);
    // Named all at once: one by one, each name is looked for over the page.
    doc->AddObjects(item, objects);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        objects[i]->UpdateFromStyle();
        ids[oldIds[i]] = objects[i]->m_nObjectID;
        const auto original = originals.find(oldIds[i]);
        if (original != originals.end())
            objects[i]->DrawAsCopyOf(*original->second);
    }
    for (CBriselObject* object : objects)
    {
        object->RenumberHeldIds(ids);
        if (object->m_nContainerID != -1)
        {
            auto it = ids.find(object->m_nContainerID);
            object->m_nContainerID = it == ids.end() ? -1 : it->second;
        }
    }
    // Copied in another project, their links name pages by that project's
    // ids, or by file names seen from the page they were copied on: each
    // goes to the page of this site with the same place or name, or is
    // cleared. Within the project (or from data that does not name its
    // project) the ids are this site's own, also of a page renamed since
    // the copy; a link by file name, written for the folder of the page
    // copied on, is written for this page's folder, so that it leads to the
    // same file.
    wxArrayString cleared;
    wxArrayString settings;
    if (!from.token.empty() && from.token != doc->GetSessionToken())
    {
        CForeignPageLinks links(from.pages, *doc);
        links.SetLinkedFrom(from.page);
        cleared = links.MapLinks(objects);
        settings = links.GetSettingNotes();
    }
    else if (!from.token.empty())
    {
        wxArrayString copiedIn, pastedIn;
        if (CForeignPageLinks::FolderOf(from.pages, from.page, copiedIn) &&
            CForeignPageLinks::FolderOf(CForeignPageLinks::PagesOf(*doc), item->m_nPageID, pastedIn))
            CFolderLinks(copiedIn, pastedIn).Rebase(objects);
    }
    for (CBriselObject* object : objects)
        BreakPointsRemoveObject(object);
    m_pView->m_bPasting = false;
    // The pasted containers and the loose objects stay selected; the
    // children come along with their containers.
    std::vector<CBriselObject*> loose;
    for (CBriselObject* object : objects)
        if (object->m_nContainerID == -1)
            loose.push_back(object);
    m_pView->SelectAll(loose, true);
    ValidatePageSize();
    // Objects were added: the paste shows before the page's snapshot after
    // it is written.
    change.Commit(CPageChange::Refresh | CPageChange::Geometry | CPageChange::Changed);
    m_pView->OnUpdate(nullptr);
    if (m_pHost)
        m_pHost->PropertyGridUpdateSelection();
    if ((!cleared.IsEmpty() || !settings.IsEmpty()) && m_pHost)
    {
        wxString notice;
        if (!cleared.IsEmpty())
        {
            notice = _("The pasted objects link to pages of the project they were copied from that this site does "
                       "not have. These links were cleared:");
            for (const wxString& line : cleared)
                notice += "\n" + line;
        }
        // What else they named of that project that this site lacks.
        for (const wxString& line : settings)
            notice += (notice.empty() ? "" : "\n\n") + line;
        m_pHost->ShowNotice(notice);
    }
}

void CBriselCanvas::OnDelete(wxCommandEvent& event)
{
    if (ModalDialogOpen())
        return;
    if (Editor(m_pRichTextCtrl))
    {
        event.Skip();
        return;
    }
    CancelCropMode(false);
    CancelTabOrderMode();
    CancelEditPointsMode();
    if (m_pHost)
        m_pHost->PropertyCancelEdit();
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CancelTools();
    CPageChange change(doc, item);
    // The selection changes while objects go: walk a copy, and skip what a
    // container deleted with itself.
    const std::vector<CBriselObject*> selection = m_pView->GetSelection();
    m_pView->Select(nullptr, false);
    std::vector<int> selectedIds;
    for (CBriselObject* object : selection)
        selectedIds.push_back(object->m_nObjectID);
    for (int id : selectedIds)
    {
        CBriselObject* object = doc->GetObjectFromID(item, id);
        if (!object || object->m_bLocked)
            continue;
        std::vector<CBriselObject*> subtree;
        std::set<const CBriselObject*> taken;
        AddSubtree(doc, item, object, subtree, taken);
        for (CBriselObject* o : subtree)
        {
            m_pView->Remove(o);
            BreakPointsRemoveObject(o);
        }
        doc->Remove(item, object);
        object->Remove(item);
    }
    ScheduleLayoutCalculate();
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    m_pView->OnUpdate(nullptr);
    if (m_pHost)
        m_pHost->PropertyGridUpdateSelection();
}

void CBriselCanvas::OnSelectAll(wxCommandEvent& /*event*/)
{
    if (ModalDialogOpen())
        return;
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
    {
        editor->SelectAll();
        return;
    }
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    const std::vector<CBriselObject*> objects = m_pView->GetCurrentPageItem()->m_Page.m_arrObjects;
    for (CBriselObject* object : objects)
        if (object->m_nContainerID == -1)
            m_pView->Select(object, true);
    m_pView->OnUpdate(nullptr);
}

// ---- Update rules ------------------------------------------------------------------------

void CBriselCanvas::OnUpdateCut(wxUpdateUIEvent& event)
{
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
        event.Enable(editor->CanCut());
    else
        event.Enable(m_pView && !m_pView->GetSelection().empty());
}

void CBriselCanvas::OnUpdateCopy(wxUpdateUIEvent& event)
{
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
        event.Enable(editor->CanCopy());
    else
        event.Enable(m_pView && !m_pView->GetSelection().empty());
}

void CBriselCanvas::OnUpdatePaste(wxUpdateUIEvent& event)
{
    // Never the editor's own question (CanPaste), which waits for the
    // clipboard's answer.
    if (wxRichTextCtrl* editor = Editor(m_pRichTextCtrl))
        event.Enable(editor->IsEditable() && ClipboardHasEditorContent());
    else
        event.Enable(ClipboardHasObjects());
}

void CBriselCanvas::OnUpdateDelete(wxUpdateUIEvent& event)
{
    if (Editor(m_pRichTextCtrl))
    {
        event.Enable(true);
        return;
    }
    if (!m_pView)
        return;
    event.Enable(m_pView->GetCurrentPageItem() && !m_pView->GetSelection().empty());
}

bool CBriselCanvas::ClipboardHasObjects()
{
    AskClipboardOffer();
    return m_clipboardOffer.objects;
}

bool CBriselCanvas::ClipboardHasEditorContent()
{
    AskClipboardOffer();
    return m_clipboardOffer.editorContent;
}

void CBriselCanvas::EditorCopied()
{
    ClipboardMayHaveChanged();
    m_clipboardOffer.objects = false;
    m_clipboardOffer.editorContent = true;
}

void CBriselCanvas::ClipboardMayHaveChanged()
{
    if (m_clipboardOffer.state == SClipboardOffer::Asked)
        m_clipboardOffer.askAgain = true;
    else
        m_clipboardOffer.state = SClipboardOffer::Unknown;
}

void CBriselCanvas::AskClipboardOffer()
{
    // Asking is a round trip to the display server, and to the program
    // that holds the clipboard: asked once, without waiting, and kept until
    // the clipboard may have changed.
    if (m_clipboardOffer.state != SClipboardOffer::Unknown)
        return;
    m_clipboardOffer.state = SClipboardOffer::Asked;
    // Still busy with a question asked elsewhere: the next update asks.
    if (!wxTheClipboard->IsSupportedAsync(this))
        m_clipboardOffer.state = SClipboardOffer::Unknown;
}

void CBriselCanvas::OnClipboardChanged(wxClipboardEvent& event)
{
    SClipboardOffer& offer = m_clipboardOffer;
    if (offer.askAgain)
    {
        // The answer is of the clipboard before its last change.
        offer.askAgain = false;
        offer.state = SClipboardOffer::Unknown;
        return;
    }
    offer.state = SClipboardOffer::Known;
    offer.objects = event.SupportsFormat(CBriselDataObjects::GetFormat());
    // What the text editor pastes (the toolkit's rich-text buffer asks the
    // same formats).
    offer.editorContent = event.SupportsFormat(wxDF_UNICODETEXT) || event.SupportsFormat(wxDF_TEXT) ||
                          event.SupportsFormat(wxDataFormat(wxRichTextBufferDataObject::GetRichTextBufferFormatId())) ||
                          event.SupportsFormat(wxDF_BITMAP);
}
