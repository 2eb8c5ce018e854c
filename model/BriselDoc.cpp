#include "model/BriselDoc.h"

#include "app/AppSettings.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BreakPoint.h"
#include "model/BreakPointState.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/MovedPageLinks.h"
#include "model/PageChange.h"
#include "model/PageHelpers.h"
#include "model/SiteChange.h"
#include "objects/BriselObject.h"

#include <wx/colourdata.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/richtext/richtextstyles.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselDoc, wxDocument);

namespace
{
// Whole words of the find dialog are separated by blanks only: a tab, a line
// break or a punctuation mark is part of the word.
bool IsWordSeparator(wxUniChar c)
{
    return c == ' ';
}

// The address a new project names as its site until the user gives its own.
const char* const kExampleSiteURL = "http://www.example.com";

// Internal page links: this marker and five digits of the page id.
const char* const kPageLinkMarker = "smartlink://page";

// The page id that the five characters after the marker in link name: their
// leading digits, 0 when there are none; -1 when the link has no marker.
int PageIDFromLink(const wxString& link)
{
    const int marker = link.Find(kPageLinkMarker);
    if (marker == wxNOT_FOUND)
        return -1;
    const wxString digits = link.Mid(static_cast<size_t>(marker) + strlen(kPageLinkMarker), 5);
    int id = 0;
    for (wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            break;
        id = id * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return id;
}

CStyle MakeHeadingStyle(const wxString& name, int number, const wxString& selector, const wxString& size,
                        const wxString& bold, const wxString& italic)
{
    CStyle style;
    style.m_strName = name;
    style.m_nReserved = number;
    style.m_strSelector = selector;
    style.m_strFontFamily = "Arial";
    style.m_strFontSize = size;
    style.m_strBold = bold;
    style.m_strItalic = italic;
    style.m_clrText = wxColour(0, 0, 0);
    style.m_strMarginLeft = style.m_strMarginTop = style.m_strMarginRight = style.m_strMarginBottom = "0";
    style.m_strPaddingLeft = style.m_strPaddingTop = style.m_strPaddingRight = style.m_strPaddingBottom = "0";
    style.m_strCustomStyles = "display: inline;";
    return style;
}

// A click hits what is drawn there: visible objects whose containers are
// visible and whose tab panel, if any, is the one shown.
bool IsHit(CBriselObject* object, const wxRect& probe)
{
    return object->Intersects(probe) && object->IsVisible() && object->IsParentVisible();
}
} // namespace

int CBriselDoc::GetFileVersion(const wxSerialize& ar)
{
    const CBriselDoc* doc = static_cast<const CBriselDoc*>(ar.GetUserData());
    return doc ? doc->m_nFileVersion : CurrentFileVersion;
}

namespace
{
wxString NewSessionToken()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return wxString::Format("%016llx%016llx", static_cast<unsigned long long>(generator()),
                            static_cast<unsigned long long>(generator()));
}
} // namespace

CBriselDoc::CBriselDoc() : m_strSessionToken(NewSessionToken())
{
    for (int i = 0; i < CustomColorCount; ++i)
        m_colCustom[i] = wxColour(16 * i, 16 * i, 16 * i);
    m_strSiteURL = kExampleSiteURL;
    m_strBaseURL = m_strSiteURL;
    m_strSearchIndexFile = "searchindex.js";

    m_arrStyles.Add(MakeHeadingStyle("Heading 1", 1, "h1", "24", "True", ""));
    m_arrStyles.Add(MakeHeadingStyle("Heading 2", 2, "h2", "20", "True", ""));
    m_arrStyles.Add(MakeHeadingStyle("Heading 3", 3, "h3", "18", "", ""));
    m_arrStyles.Add(MakeHeadingStyle("Heading 4", 4, "h4", "16", "", "True"));
    m_arrStyles.Add(MakeHeadingStyle("Heading 5", 5, "h5", "14", "", ""));
    m_arrStyles.Add(MakeHeadingStyle("Heading 6", 6, "h6", "12", "", ""));
    CStyle custom;
    custom.m_strName = "CustomStyle";
    custom.m_nReserved = 7;
    custom.m_strFontFamily = "Courier New";
    custom.m_strFontSize = "12";
    custom.m_strBold = "True";
    custom.m_clrText = wxColour(0, 0, 128);
    m_arrStyles.Add(custom);

    CreateRichTextStyleSheet();
}

CBriselDoc::~CBriselDoc()
{
    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.clear();
    delete m_pStyleSheet;
    m_pStyleSheet = nullptr;
}

bool CBriselDoc::OnNewDocument()
{
    // The framework names a new document through its manager; a document
    // made outside the framework (template previews) has none.
    if (GetDocumentManager())
    {
        if (!wxDocument::OnNewDocument())
            return false;
    }
    else
    {
        SetDocumentSaved(false);
    }
    if (m_bOffScreen)
        return true;

    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.clear();

    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = GetUniquePageID();
    item->m_Page.m_pDoc = this;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = item->m_strName;
    item->m_Page.SetHtmlModified(true);
    m_arrPageItems.push_back(item);

    // The site manager's document is shown on the canvas when its view has
    // no window yet (a new project's has none): a second first display
    // would fill every pane again.
    CBriselUi* ui = CBriselUi::Get();
    const bool shownBefore = ui && ui->ShowsDocument(this);
    InitSiteManager();
    if (ui && (shownBefore || !ui->ShowsDocument(this)))
        ui->InitialUpdate(this);
    return true;
}

bool CBriselDoc::OnCloseDocument()
{
    CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get();
    if (ui)
    {
        EndTextEdit();
        ui->SiteClosing(this);
    }
    // The windows let go of the pages while they still exist: the canvas
    // ends its gestures on the page shown, which the close then deletes.
    if (ui)
        ui->ClearObjectManager();
    return wxDocument::OnCloseDocument();
}

bool CBriselDoc::DeleteContents()
{
    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.clear();
    m_strSessionToken = NewSessionToken();
    return wxDocument::DeleteContents();
}

void CBriselDoc::InitSiteManager()
{
    CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get();
    if (!ui)
        return;
    ui->SetSiteManagerDocument(this);
    ui->SiteTreeChanged(this);
    ui->SetObjectManagerDocument(this);
}

void CBriselDoc::AddCustomColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    int found = CustomColorCount - 1; // not found: the last one drops out
    for (int i = 0; i < CustomColorCount; ++i)
    {
        if (m_colCustom[i] == colour)
        {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i)
        m_colCustom[i] = m_colCustom[i - 1];
    m_colCustom[0] = colour;
}

void CBriselDoc::GetCustomColors(wxColourData& data)
{
    for (int i = 0; i < CustomColorCount; ++i)
        data.SetCustomColour(i, m_colCustom[i]);
}

CStyle* CBriselDoc::FindStyle(const wxString& name)
{
    for (size_t i = 0; i < m_arrStyles.GetCount(); ++i)
    {
        if (m_arrStyles[i].m_strName.IsSameAs(name, false))
            return &m_arrStyles[i];
    }
    return nullptr;
}

// ---- Site tree ----------------------------------------------------------------

CBriselPageItem* CBriselDoc::FindPageID(int pageId, CBriselPageItem* under)
{
    for (CBriselPageItem* node : under ? under->m_arrChildren : m_arrPageItems)
    {
        if (!node)
            continue;
        if (node->m_nPageID == pageId)
            return node;
        if (CBriselPageItem* found = FindPageID(pageId, node))
            return found;
    }
    return nullptr;
}

CBriselPageItem* CBriselDoc::FindPageName(wxString& name, CBriselPageItem* under)
{
    for (CBriselPageItem* node : under ? under->m_arrChildren : m_arrPageItems)
    {
        if (!node)
            continue;
        if (node->m_strName.IsSameAs(name, false))
            return node;
        if (CBriselPageItem* found = FindPageName(name, node))
            return found;
    }
    return nullptr;
}

CBriselPageItem* CBriselDoc::FindPageNameFromURL(wxString& url)
{
    const int id = PageIDFromLink(url);
    return id < 0 ? nullptr : FindPageID(id, nullptr);
}

CBriselPageItem* CBriselDoc::GetParentItem(CBriselPageItem* item, CBriselPageItem* under)
{
    if (!item)
        return nullptr;
    for (CBriselPageItem* node : under ? under->m_arrChildren : m_arrPageItems)
    {
        if (!node)
            continue;
        if (node == item)
            return under ? under : node;
        if (CBriselPageItem* found = GetParentItem(item, node))
            return found;
    }
    return nullptr;
}

wxString CBriselDoc::GetPageItemFolder(CBriselPageItem* target, CBriselPageItem* from)
{
    if (!target || target == from)
        return wxString();

    // The folder of the target, from the top of the site.
    wxString targetFolder;
    if (target->IsFolder())
        targetFolder = target->m_strName + "/";
    CBriselPageItem* parent = GetParentItem(target, nullptr);
    if (parent && parent != target)
    {
        // A page below another page lies in that page's folder.
        if (!parent->IsFolder())
            return GetPageItemFolder(parent, from);
        while (parent && parent->IsFolder())
        {
            targetFolder = parent->m_strName + "/" + targetFolder;
            CBriselPageItem* above = GetParentItem(parent, nullptr);
            if (above == parent)
                break;
            parent = above;
        }
    }
    if (!from)
        return targetFolder;

    // The folder of the page the link is seen from.
    wxString fromFolder;
    if (from->IsFolder())
        fromFolder = from->m_strName + "/";
    CBriselPageItem* node = from;
    for (CBriselPageItem* above = GetParentItem(node, nullptr); above && above != node;
         above = GetParentItem(node, nullptr))
    {
        if (above->IsFolder())
            fromFolder = above->m_strName + "/" + fromFolder;
        node = above;
    }

    // The target folder relative to the source folder: common leading
    // folders drop out and every further source folder becomes "..". The
    // names are compared as they are, like file names on this system.
    const wxArrayString targetParts = wxSplit(targetFolder, '/', '\0');
    const wxArrayString fromParts = wxSplit(fromFolder, '/', '\0');
    std::vector<wxString> to, fromDirs;
    for (const wxString& part : targetParts)
    {
        if (!part.empty() && part != ".")
            to.push_back(part);
    }
    for (const wxString& part : fromParts)
    {
        if (!part.empty() && part != ".")
            fromDirs.push_back(part);
    }
    size_t common = 0;
    while (common < to.size() && common < fromDirs.size() && to[common] == fromDirs[common])
        ++common;
    wxString result;
    for (size_t i = common; i < fromDirs.size(); ++i)
        result += result.empty() ? wxString("..") : wxString("/..");
    for (size_t i = common; i < to.size(); ++i)
    {
        if (!result.empty())
            result += "/";
        result += to[i];
    }
    if (result.empty())
        result = ".";
    result.Replace("\\", "/");
    return result + "/";
}

namespace
{
// Appends a new node under parentId (-1: the top level). False, with the node
// deleted, when no node has that id.
bool AttachNode(CBriselDoc& doc, CBriselPageItem* node, int parentId)
{
    if (parentId == -1)
    {
        doc.m_arrPageItems.push_back(node);
        return true;
    }
    CBriselPageItem* parent = doc.FindPageID(parentId, nullptr);
    if (!parent)
    {
        delete node;
        return false;
    }
    parent->m_arrChildren.push_back(node);
    return true;
}
} // namespace

int CBriselDoc::AddPage(wxString& name, int parentId)
{
    // A typed name becomes one the generation can write as the page's file,
    // under the rule the generation itself applies.
    name = ToPlainFileName(name);
    if (name.empty())
        name = GetUniquePageName();
    CBriselPageItem* node = new CBriselPageItem;
    node->m_strName = name;
    node->m_nPageID = GetUniquePageID();
    node->m_Page.m_pPageItem = node;
    node->m_Page.m_pDoc = this;
    node->m_Page.m_strName = name;
    const int id = node->m_nPageID;
    if (!AttachNode(*this, node, parentId))
        return -1;
    CSiteChange::NodeAdded(this, node);
    return id;
}

int CBriselDoc::AddFolder(wxString& name, int parentId)
{
    name = ToPlainFileName(name);
    if (name.empty())
        name = GetUniqueFolderName();
    CBriselPageItem* node = new CBriselPageItem;
    node->m_strName = name;
    node->m_bFolder = true;
    node->m_nPageID = GetUniquePageID();
    node->m_Page.m_pPageItem = node;
    node->m_Page.m_pDoc = this;
    node->m_Page.m_strName = name;
    const int id = node->m_nPageID;
    if (!AttachNode(*this, node, parentId))
        return -1;
    CSiteChange::NodeAdded(this, node);
    return id;
}

int CBriselDoc::AddFile(wxString& path, int parentId)
{
    CBriselPageItem* node = new CBriselPageItem;
    node->m_strName = StripFileName(path);
    node->m_bExternalFile = true;
    node->m_strPath = path;
    node->m_nPageID = GetUniquePageID();
    node->m_Page.m_pPageItem = node;
    // The page of an external file knows its document too, so that every
    // node's page can resolve file names and take undo snapshots alike.
    node->m_Page.m_pDoc = this;
    node->m_Page.m_strName = node->m_strName;
    const int id = node->m_nPageID;
    if (!AttachNode(*this, node, parentId))
        return -1;
    CSiteChange::NodeAdded(this, node);
    return id;
}

namespace
{
CBriselPageItem* TakeNode(std::vector<CBriselPageItem*>& list, int pageId)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        CBriselPageItem* node = list[i];
        if (!node)
            continue;
        if (node->m_nPageID == pageId)
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return node;
        }
        if (CBriselPageItem* found = TakeNode(node->m_arrChildren, pageId))
            return found;
    }
    return nullptr;
}
} // namespace

bool CBriselDoc::DeletePage(int pageId, CBriselPageItem* under, bool deleteItem)
{
    CSiteChange change(this, CSiteChange::SiteTree);
    CBriselPageItem* node = TakeNode(under ? under->m_arrChildren : m_arrPageItems, pageId);
    if (!node)
        return false;
    change.Commit(0);
    if (deleteItem)
        delete node;
    return true;
}

namespace
{
void CollectNodes(const std::vector<CBriselPageItem*>& list, std::vector<CBriselPageItem*>& nodes)
{
    for (CBriselPageItem* node : list)
    {
        if (!node)
            continue;
        nodes.push_back(node);
        CollectNodes(node->m_arrChildren, nodes);
    }
}

// Takes the nodes shown in the order shown. Every node is placed at most
// once; placed collects them.
void TakeOverShownOrder(const std::vector<CBriselDoc::SShownPage>& shown, std::vector<CBriselPageItem*>& list,
                        const std::set<CBriselPageItem*>& known, std::set<CBriselPageItem*>& placed)
{
    for (const CBriselDoc::SShownPage& child : shown)
    {
        CBriselPageItem* node = child.node;
        if (!node || !known.count(node) || placed.count(node))
            continue;
        placed.insert(node);
        list.push_back(node);
        node->m_arrChildren.clear();
        TakeOverShownOrder(child.children, node->m_arrChildren, known, placed);
    }
}
} // namespace

bool CBriselDoc::ApplyMovedPages(const std::vector<SShownPage>& shown)
{
    if (m_bOffScreen)
        return true;
    CSiteChange change(this, CSiteChange::SiteTree);
    // A page moved to another folder keeps its links by file name leading
    // where they led, and so do the links to it.
    CMovedPageLinks links(*this);
    std::vector<CBriselPageItem*> before;
    CollectNodes(m_arrPageItems, before);
    std::map<CBriselPageItem*, CBriselPageItem*> parentOf;
    for (CBriselPageItem* node : before)
    {
        for (CBriselPageItem* child : node->m_arrChildren)
            parentOf[child] = node;
    }
    const std::set<CBriselPageItem*> known(before.begin(), before.end());
    std::set<CBriselPageItem*> placed;

    m_arrPageItems.clear();
    TakeOverShownOrder(shown, m_arrPageItems, known, placed);

    // Nodes the site manager did not show stay in the project rather than
    // being lost: below their old parent when it was left out too, else at
    // the end of the top level.
    for (CBriselPageItem* node : before)
    {
        if (placed.count(node))
            continue;
        std::vector<CBriselPageItem*>& children = node->m_arrChildren;
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [&placed](CBriselPageItem* child) { return placed.count(child) > 0; }),
                       children.end());
    }
    for (CBriselPageItem* node : before)
    {
        if (placed.count(node))
            continue;
        const auto parent = parentOf.find(node);
        if (parent == parentOf.end() || placed.count(parent->second))
            m_arrPageItems.push_back(node);
    }
    links.Apply();
    change.Commit(0);
    return true;
}

wxString GetPageName(wxString& link, CBriselDoc* doc, CBriselPageItem* from)
{
    if (!doc)
        return link;
    CBriselPageItem* node = doc->FindPageNameFromURL(link);
    if (!node)
        return link;
    const wxString folder = doc->GetPageItemFolder(node, from);
    wxString name = folder.StartsWith("./") ? wxString() : wxString("/");
    name += folder + node->m_strName;
    if (!node->IsExternalFile())
        name += "." + node->m_Page.m_strExtension;
    return name;
}

// ---- Objects on pages -----------------------------------------------------------

namespace
{
// Ids are handed out again once their object is gone. The layouts of the
// page's breakpoints may still hold a state under such an id (an object
// deleted while its container's children were not all looked at, or a
// project saved that way): the new object starts without one, so that it
// does not take a dead object's place or visibility on a breakpoint.
void ForgetLayoutStates(CBriselPage& page, int id)
{
    auto forget = [id](CBreakPoint& layout) {
        for (size_t i = layout.m_arrStates.GetCount(); i-- > 0;)
        {
            if (layout.m_arrStates[i].m_nID == id)
                layout.m_arrStates.RemoveAt(i);
        }
    };
    forget(page.m_DefaultLayout);
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
        forget(page.m_arrBreakPoints[i]);
}
} // namespace

int CBriselDoc::Add(CBriselPageItem* item, CBriselObject* object)
{
    if (!item || !object)
        return -1;
    CBriselPage& page = item->m_Page;
    page.m_arrObjects.push_back(object);
    CPageChange::MarkPage(this, item);
    object->m_pDoc = this;
    object->m_pPageItem = item;
    if (object->m_nFillType == FillTransparent)
    {
        wxColour background = page.GetBackgroundColor();
        object->SetFillColor(background);
    }
    // The object is in the list already, so the id and name it carried
    // (pasted or cloned) count as taken.
    object->m_nObjectID = GetUniqueID(item);
    ForgetLayoutStates(page, object->m_nObjectID);
    object->m_strID = GetUniqueID(item, object->GetName());
    object->ResetUniqueName();
    object->m_bIncludeVisibility = m_bIncludeVisibility;
    if (CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get())
        ui->RefreshObjectManager(true);
    return object->m_nObjectID;
}

void CBriselDoc::Remove(CBriselPageItem* item, CBriselObject* object)
{
    if (!object)
        return;
    if (item)
    {
        std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
        objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    }
    CPageChange::MarkPage(this, item);
    if (CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get())
    {
        ui->RemoveFromSelection(this, object);
        ui->RefreshObjectManager(true);
    }
}

bool CBriselDoc::TakeDeferredSnapshot()
{
    if (!m_bDeferredSnapshots)
        return false;
    std::vector<CBriselPageItem*> pages;
    GetAllPages(pages);
    bool taken = false;
    for (CBriselPageItem* item : pages)
    {
        if (!item->m_Page.HasDeferredSnapshot())
            continue;
        if (taken)
            return true;
        item->m_Page.TakeDeferredSnapshot();
        taken = true;
    }
    // A page taken off the site with its snapshot waiting took it along.
    m_bDeferredSnapshots = false;
    return false;
}

void CBriselDoc::EndTextEdit()
{
    // The main window shows one project at a time, and edits only its texts.
    CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get();
    if (ui)
        ui->KillEditFocus();
}

CTextEditPause CBriselDoc::CompleteEdits()
{
    // The steps waiting for their snapshots get them first: the words the
    // pause lends to a text edited in place are no step (yet).
    TakeDeferredSnapshots();
    return CTextEditPause(*this);
}

void CBriselDoc::TakeDeferredSnapshots()
{
    if (!m_bDeferredSnapshots)
        return;
    std::vector<CBriselPageItem*> pages;
    GetAllPages(pages);
    for (CBriselPageItem* item : pages)
        item->m_Page.TakeDeferredSnapshot();
    m_bDeferredSnapshots = false;
}

void CBriselDoc::SetModified(CBriselPageItem* item)
{
    Modify(true);
    if (item)
    {
        item->m_Page.SetHtmlModified(true);
        MasterPageSetModified(item, nullptr);
    }
}

CBriselObject* CBriselDoc::ObjectAt(CBriselPageItem* item, const wxPoint& point)
{
    if (!item)
        return nullptr;
    const std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    const wxRect probe(point.x, point.y, 1, 1);

    CBriselObject* form = nullptr;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        if (*it && (*it)->IsContainer() && IsHit(*it, probe))
        {
            form = *it;
            break;
        }
    }
    if (form)
    {
        // A field inside the form wins over the form and over what lies
        // above the form outside it.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        {
            CBriselObject* object = *it;
            if (object && !object->IsContainer() && IsHit(object, probe) &&
                GetObjectFromID(item, object->m_nContainerID) == form)
                return object;
        }
    }
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        if (*it && IsHit(*it, probe))
            return *it;
    }
    return nullptr;
}

CBriselObject* CBriselDoc::GetObjectFromID(CBriselPageItem* item, int id)
{
    if (!item)
        return nullptr;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (object && object->m_nObjectID == id)
            return object;
    }
    return nullptr;
}

void CBriselDoc::DestroyBoxShadows(CBriselPageItem* item)
{
    if (item)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (object)
                object->DestroyBoxShadow();
        }
    }
    for (CBriselPageItem* child : item ? item->m_arrChildren : m_arrPageItems)
    {
        if (child)
            DestroyBoxShadows(child);
    }
}

void CBriselDoc::ResetUniqueNames(CBriselPageItem* item)
{
    for (CBriselPageItem* child : item ? item->m_arrChildren : m_arrPageItems)
    {
        if (!child)
            continue;
        child->m_Page.ResetUniqueNames();
        ResetUniqueNames(child);
    }
}

namespace
{
void RenameTheme(CBriselDoc& doc, CBriselPageItem* item, const wxString& oldName, const wxString& newName)
{
    if (item)
    {
        CBriselPage& page = item->m_Page;
        if (page.m_strTheme == oldName)
        {
            page.m_strTheme = newName;
            for (CBriselObject* object : page.m_arrObjects)
            {
                if (object)
                    object->UpdateFromStyle();
            }
            // The page names the theme in its record and its published
            // HTML: the project must be saved and the page generated again.
            CPageChange::MarkPage(&doc, item);
        }
    }
    for (CBriselPageItem* child : item ? item->m_arrChildren : doc.m_arrPageItems)
    {
        if (child)
            RenameTheme(doc, child, oldName, newName);
    }
}
} // namespace

void CBriselDoc::ThemesUpdated(CBriselPageItem* item, const wxString& oldName, const wxString& newName)
{
    RenameTheme(*this, item, oldName, newName);
    // Themed objects look different now.
    CPageChange::RefreshViews(this);
}

bool CBriselDoc::ValidateObjectID(CBriselPageItem* item, CBriselObject* object, wxString& id, wxString& error)
{
    CleanID(id);
    if (id.empty())
    {
        error = _("The ID of an object cannot be empty.");
        return false;
    }
    if (item)
    {
        for (CBriselObject* other : item->m_Page.m_arrObjects)
        {
            if (other && other != object && other->m_strID == id)
            {
                error = wxString::Format(_("Another object on this page already has the ID \"%s\"."), id);
                return false;
            }
        }
        // A browser goes to the element of a link's ID before any named
        // target: the links to an anchor of that name would lead to it.
        if (HasBookmark(item, id, object))
        {
            error = wxString::Format(_("An anchor on this page is named \"%s\": "
                                       "its links would lead to this object."),
                                     id);
            return false;
        }
    }
    error.clear();
    return true;
}

// ---- Ids and names ----------------------------------------------------------------

namespace
{
// The smallest number from 0 on that no object of objects holds in the
// member field. Of n objects at least one of the numbers 0 to n is free, so
// only those are looked at: adding one object to a page costs one look at
// each of its objects, with nothing made for each.
int SmallestFreeNumber(const std::vector<CBriselObject*>& objects, int CBriselObject::*field)
{
    std::vector<bool> taken(objects.size() + 1, false);
    for (const CBriselObject* object : objects)
    {
        if (!object)
            continue;
        const int number = object->*field;
        if (number >= 0 && static_cast<size_t>(number) < taken.size())
            taken[static_cast<size_t>(number)] = true;
    }
    const auto free = std::find(taken.begin(), taken.end(), false);
    return static_cast<int>(free - taken.begin());
}

// The number n of 1 to most that text names as prefix followed by n as
// "%d" writes it (no sign, no leading zero, nothing after), or 0.
size_t NumberAfterPrefix(const wxString& text, const wxString& prefix, size_t most)
{
    const size_t start = prefix.length();
    // Compared in place: a paste asks this of every object on the page for
    // each kind it brings.
    if (text.length() <= start || text.length() - start > 10 ||
        std::char_traits<wxStringCharType>::compare(text.wx_str(), prefix.wx_str(), start) != 0)
        return 0;
    const wxStringCharType* digits = text.wx_str() + start;
    const wxStringCharType* const end = text.wx_str() + text.length();
    if (*digits == wxT('0'))
        return 0;
    unsigned long long number = 0;
    for (; digits != end; ++digits)
    {
        if (*digits < wxT('0') || *digits > wxT('9'))
            return 0;
        number = number * 10 + static_cast<unsigned long long>(*digits - wxT('0'));
    }
    return number <= most ? static_cast<size_t>(number) : 0;
}
} // namespace

int CBriselDoc::GetUniqueID(CBriselPageItem* item)
{
    return item ? SmallestFreeNumber(item->m_Page.m_arrObjects, &CBriselObject::m_nObjectID) : 0;
}

wxString CBriselDoc::GetUniqueID(CBriselPageItem* item, const wxString& base)
{
    wxString prefix = base;
    // The numbers n for which prefix and n name an object or an anchor
    // already: of n names at least one of 1 to n + 1 is free, so only those
    // count.
    std::vector<bool> taken(1, true);
    if (item)
    {
        if (m_bIncludePageNameInID)
            prefix = (m_pMasterPageItem ? m_pMasterPageItem->m_strName : item->m_strName) + base;
        // A new ID is also free on the pages published with this one, whose
        // objects end up in the same HTML.
        std::vector<CBriselPageItem*> pages;
        GetPagesPublishedWith(item, pages);
        size_t count = 0;
        for (const CBriselPageItem* page : pages)
            count += 2 * page->m_Page.m_arrObjects.size();
        taken.assign(count + 2, false);
        taken[0] = true;
        for (const CBriselPageItem* page : pages)
        {
            for (CBriselObject* object : page->m_Page.m_arrObjects)
            {
                if (!object)
                    continue;
                taken[NumberAfterPrefix(object->m_strID, prefix, count + 1)] = true;
                // A browser goes to the element of a link's ID before any
                // named target: an ID named as an anchor takes its links.
                if (const wxString* anchor = object->GetBookmarkAnchor())
                    taken[NumberAfterPrefix(*anchor, prefix, count + 1)] = true;
            }
        }
    }
    const size_t free = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    return wxString::Format("%s%d", prefix, static_cast<int>(free));
}

int CBriselDoc::GetUniqueGroupID(CBriselPageItem* item)
{
    return item ? SmallestFreeNumber(item->m_Page.m_arrObjects, &CBriselObject::m_nGroupID) : 0;
}

int CBriselDoc::GetUniquePageID()
{
    std::vector<CBriselPageItem*> nodes;
    CollectNodes(m_arrPageItems, nodes);
    std::unordered_set<int> taken;
    for (CBriselPageItem* node : nodes)
        taken.insert(node->m_nPageID);
    int id = 0;
    while (taken.count(id))
        ++id;
    return id;
}

namespace
{
wxString FirstFreeNodeName(CBriselDoc& doc, const wxString& base)
{
    for (int n = 1;; ++n)
    {
        wxString candidate = wxString::Format("%s%d", base, n);
        if (!doc.FindPageName(candidate, nullptr))
            return candidate;
    }
}
} // namespace

wxString CBriselDoc::GetUniquePageName()
{
    return FirstFreeNodeName(*this, _("page"));
}

wxString CBriselDoc::GetUniqueFolderName()
{
    return FirstFreeNodeName(*this, _("folder"));
}

wxString CBriselDoc::GetBookmarkName(CBriselPageItem* item)
{
    // Anchors are compared ignoring case, on the pages published together;
    // an object's ID as the browser compares it (a link to the name would
    // lead to that object).
    std::set<wxString> taken;
    std::set<wxString> ids;
    std::vector<CBriselPageItem*> pages;
    if (item)
        GetPagesPublishedWith(item, pages);
    for (CBriselPageItem* page : pages)
    {
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            if (!object)
                continue;
            ids.insert(object->m_strID);
            if (const wxString* anchor = object->GetBookmarkAnchor())
                taken.insert(anchor->Lower());
        }
    }
    for (int n = 1;; ++n)
    {
        const wxString candidate = wxString::Format("anchor%d", n);
        if (!taken.count(candidate.Lower()) && !ids.count(candidate))
            return candidate;
    }
}

namespace
{
// Adds the pages shown by master page objects of the pages listed, and the
// pages those show, each visited once however the pages show each other.
void AddShownPages(std::vector<CBriselPageItem*>& pages, std::set<CBriselPageItem*>& seen)
{
    for (size_t i = 0; i < pages.size(); ++i)
    {
        for (CBriselObject* object : pages[i]->m_Page.m_arrObjects)
        {
            CBriselPageItem* page = object ? object->GetShownPage() : nullptr;
            if (page && page->IsPage() && seen.insert(page).second)
                pages.push_back(page);
        }
    }
}
} // namespace

void CBriselDoc::GetPagesPublishedWith(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages)
{
    pages.clear();
    if (!item)
        return;
    // The item itself counts whatever it is; the pages it brings in must be pages.
    std::set<CBriselPageItem*> seen{item};
    pages.push_back(item);
    // An unusable master page (its own, or a circle) is not merged.
    wxString error;
    CBriselPageItem* master = GetMasterPageItem(item, error);
    if (master && master->IsPage() && seen.insert(master).second)
        pages.push_back(master);
    AddShownPages(pages, seen);
}

void CBriselDoc::GetPagesShownWith(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages)
{
    pages.clear();
    if (!item)
        return;
    std::set<CBriselPageItem*> seen{item};
    pages.push_back(item);
    AddShownPages(pages, seen);
}

wxString CBriselDoc::DescribeSharedObjectIDs(CBriselPageItem* item)
{
    std::vector<CBriselPageItem*> pages;
    GetPagesPublishedWith(item, pages);
    if (pages.size() < 2)
        return wxString();
    std::map<wxString, CBriselPageItem*> firstPage;
    for (size_t i = 1; i < pages.size(); ++i)
    {
        for (CBriselObject* object : pages[i]->m_Page.m_arrObjects)
        {
            if (object && !object->m_strID.empty())
                firstPage.emplace(object->m_strID, pages[i]);
        }
    }
    wxString lines;
    std::set<wxString> named;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (!object || object->m_strID.empty() || !named.insert(object->m_strID).second)
            continue;
        const auto found = firstPage.find(object->m_strID);
        if (found == firstPage.end())
            continue;
        if (!lines.empty())
            lines += "\n";
        lines += wxString::Format(_("The page '%s' and the page '%s' shown with it both have an object with the ID \"%s\"."),
                                  item->m_strName, found->second->m_strName, object->m_strID);
    }
    return lines;
}

wxString CBriselDoc::GetImageName(CBriselPageItem* item, const wchar_t* extension)
{
    const wxString ext = extension ? wxString(extension) : wxString();
    const bool ofPage = item && item->m_nPageID >= 0;
    int& counter = ofPage ? m_mapPageImageCounters[item->m_nPageID] : m_nImageCounter;
    int number = counter;
    wxString candidate;
    do
    {
        ++number;
        // The first page of a site (ID 0) keeps the plain numbers; the
        // numbers of other pages follow their ID and "_", which a plain
        // number never has.
        candidate = ofPage && item->m_nPageID > 0 ? wxString::Format("img%d_%d.%s", item->m_nPageID, number, ext)
                                                   : wxString::Format("img%04d.%s", number, ext);
    } while (IsImageNameInUse(candidate, nullptr));
    counter = number;
    return candidate;
}

bool CBriselDoc::IsImageNameInUse(wxString& name, CBriselPageItem* item)
{
    if (item)
    {
        wxArrayString names;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (!object)
                continue;
            names.clear();
            object->GetGeneratedImageNames(names);
            for (wxString& used : names)
            {
                if (CompareFileName(used, name))
                    return true;
            }
        }
    }
    for (CBriselPageItem* child : item ? item->m_arrChildren : m_arrPageItems)
    {
        if (child && IsImageNameInUse(name, child))
            return true;
    }
    return false;
}

bool CBriselDoc::CompareFileName(wxString& a, wxString& b)
{
    const auto stem = [](const wxString& name) {
        const size_t dot = name.rfind('.');
        return (dot == wxString::npos ? name : name.Left(dot)).Lower();
    };
    return stem(a) == stem(b);
}

wxString CBriselDoc::GetPreferredImageName(CBriselPageItem* item, CBriselObject* object, wxString& name)
{
    CBriselPageItem* page = item;
    if (m_pMasterPageItem)
    {
        page = m_pMasterPageItem;
        // The page's own objects keep the page's name while its master page
        // is merged in; only the master page's copies (high ids) take its name.
        const wxString& master = item ? item->m_Page.m_strMasterPage : wxString();
        if (item && object && object->m_nObjectID < MasterObjectIDBase &&
            PageIDFromLink(master) == m_pMasterPageItem->m_nPageID)
            page = item;
    }

    wxString result = name;
    const CAppSettings& settings = GetAppSettings();
    if (settings.m_bUsePageName)
    {
        wxString pageName = page ? page->m_strName : wxString();
        // The name becomes part of a file name: no folder may come from it.
        pageName.Replace("/", "_");
        pageName.Replace("\\", "_");
        result.Replace("img", pageName + "_");
    }
    else if (settings.m_strImagesPrefix != "img")
    {
        wxString prefix = settings.m_strImagesPrefix;
        prefix.Replace("/", "_");
        prefix.Replace("\\", "_");
        result.Replace("img", prefix);
    }
    return result;
}

namespace
{
// Whether every "/"-separated part of the path from start on is a real
// name: none empty, "." or "..", and the path does not end in "/".
bool IsPlainRelativePath(const wxString& path, size_t start = 0)
{
    const size_t length = path.length();
    if (start >= length)
        return false;
    while (start <= length)
    {
        size_t end = path.find('/', start);
        if (end == wxString::npos)
            end = length;
        const size_t part = end - start;
        if (part == 0 || (part == 1 && path[start] == '.') ||
            (part == 2 && path[start] == '.' && path[start + 1] == '.'))
            return false;
        start = end + 1;
    }
    return true;
}

// Whether one of the count characters at chars is "/" or "\\".
bool HasSeparator(const wxChar* chars, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (chars[i] == L'/' || chars[i] == L'\\')
            return true;
    }
    return false;
}

// Whether path from character from on is a name the program writes for a
// file below the project's folder, as it stands: no backslash, not starting
// with "/" or "~", and every "/"-separated part a real name
// (IsPlainRelativePath) -- all told in one pass over the characters.
bool IsPlainRelativeName(const wxString& path, size_t from = 0)
{
    const size_t length = path.length();
    const wxChar* chars = path.wx_str();
    if (length <= from || chars[from] == L'/' || chars[from] == L'~')
        return false;
    // Most names are one part (a file in the folder itself): told by one
    // look for a separator of either kind, four characters at a time.
    if (!HasSeparator(chars + from, length - from))
    {
        const size_t part = length - from;
        return !((part == 1 && chars[from] == L'.') || (part == 2 && chars[from] == L'.' && chars[from + 1] == L'.'));
    }
    size_t start = from;
    for (size_t i = from; i <= length; ++i)
    {
        const wxChar c = i < length ? chars[i] : L'/';
        if (c == L'\\')
            return false;
        if (c != L'/')
            continue;
        const size_t part = i - start;
        if (part == 0 || (part == 1 && chars[start] == L'.') ||
            (part == 2 && chars[start] == L'.' && chars[start + 1] == L'.'))
            return false;
        start = i + 1;
    }
    return true;
}

// Whether two texts hold the same characters, compared in place.
bool SameChars(const wxString& a, const wxString& b)
{
    const size_t length = a.length();
    return length == b.length() && std::wmemcmp(a.wx_str(), b.wx_str(), length) == 0;
}
} // namespace

wxString CBriselDoc::GetProjectFolder() const
{
    // The project path is set before a project is read or written; the
    // document's file name only after the toolkit has opened it.
    const wxString file = m_strProjectPath.empty() ? GetFilename() : m_strProjectPath;
    if (file.empty())
        return wxString();
    // A name gives the same folder each time: a relative one (a new site's)
    // is taken from the working folder, which the program never changes.
    if (file == m_strFolderOfFile)
        return m_strFolderOfFileResult;
    wxFileName name(file);
    name.MakeAbsolute();
    m_strFolderOfFile = file;
    m_strFolderOfFileResult = name.GetPath();
    // Told once for every name the project resolves against it.
    m_bFolderOfFilePlain = m_strFolderOfFileResult.length() > 1 && m_strFolderOfFileResult[0] == L'/' &&
                           IsPlainRelativePath(m_strFolderOfFileResult, 1);
    return m_strFolderOfFileResult;
}

const wxString* CBriselDoc::PlainFolderOfProject() const
{
    if (!m_bFolderOfFilePlain || m_strProjectPath.empty() || !SameChars(m_strProjectPath, m_strFolderOfFile))
        return nullptr;
    return &m_strFolderOfFileResult;
}

namespace
{
// Storing a file name as SerializeFileName does; apart from the reading, so
// that the reading of a project's names stays a few steps.
__attribute__((noinline)) void StoreFileName(const CBriselDoc& doc, wxSerialize& ar, const wxString& path)
{
    if (path.empty() || IsURL(path))
    {
        ar << path;
        return;
    }
    wxString computed;
    const wxString* memoFolder = CBriselDoc::CStoredNamesMemo::ProjectFolderOf(doc);
    if (!memoFolder)
        computed = doc.GetProjectFolder();
    const wxString& folder = memoFolder ? *memoFolder : computed;
    if (const wxString* known = CBriselDoc::CStoredNamesMemo::Find(folder, path))
    {
        ar << *known;
        return;
    }
    wxString stored = path;
    wxFileName name(stored);
    if (!folder.empty() && name.IsAbsolute() && name.MakeRelativeTo(folder))
        stored = name.GetFullPath(wxPATH_UNIX);
    CBriselDoc::CStoredNamesMemo::Keep(folder, path, stored);
    ar << stored;
}

thread_local CBriselDoc::CStoredNamesMemo* t_pStoredNames = nullptr;

// A stored name read into stored that is not a plain name below the plain
// folder of the project made the path SerializeFileName reads.
__attribute__((noinline)) void ResolveStoredName(const CBriselDoc& doc, wxString& stored, wxString& path)
{
    if (stored.empty() || IsURL(stored))
    {
        path = stored;
        return;
    }
    // Most names are plain relative paths below a plain folder: joined as
    // they are, they are what normalising would give. (Names the program
    // writes are told in one pass; a name with backslashes has them made
    // slashes first.)
    bool plain = IsPlainRelativeName(stored);
    if (!plain && stored.find(L'\\') != wxString::npos)
    {
        stored.Replace(wxS("\\"), wxS("/"));
        plain = stored[0] != L'/' && stored[0] != L'~' && IsPlainRelativePath(stored);
    }
    if (plain)
    {
        // The folder of the project being read is taken as worked out
        // before, without a copy per name.
        wxString computed;
        const bool known = !doc.m_strProjectPath.empty() && SameChars(doc.m_strProjectPath, doc.m_strFolderOfFile);
        if (!known)
            computed = doc.GetProjectFolder();
        const wxString& folder = known ? doc.m_strFolderOfFileResult : computed;
        // The folder is the same for every name of a project: the last one
        // found plain is kept on this thread, and a folder equal to it is
        // plain without walking its parts again.
        static thread_local wxString plainFolder;
        const bool kept = folder.length() > 1 && SameChars(folder, plainFolder);
        if (kept || (folder.length() > 1 && folder[0] == L'/' && IsPlainRelativePath(folder, 1)))
        {
            if (!kept)
                plainFolder = folder;
            path.clear();
            path.reserve(folder.length() + 1 + stored.length());
            path << folder << L'/' << stored;
            return;
        }
    }
    wxFileName name(stored, wxPATH_UNIX);
    const wxString folder = name.IsRelative(wxPATH_UNIX) ? doc.GetProjectFolder() : wxString();
    if (!folder.empty())
    {
        // No "~" expansion: a stored name is a plain path below the folder.
        if (name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, folder, wxPATH_UNIX))
            stored = name.GetFullPath(wxPATH_UNIX);
        else
            stored = folder + "/" + stored;
    }
    path = stored;
}
} // namespace

CBriselDoc::CStoredNamesMemo::CStoredNamesMemo(const CBriselDoc* doc) : m_pDoc(doc), m_pOuter(t_pStoredNames)
{
    if (doc)
        m_strDocFolder = doc->GetProjectFolder();
    t_pStoredNames = this;
}

const wxString* CBriselDoc::CStoredNamesMemo::ProjectFolderOf(const CBriselDoc& doc)
{
    CStoredNamesMemo* memo = t_pStoredNames;
    return memo && memo->m_pDoc == &doc ? &memo->m_strDocFolder : nullptr;
}

CBriselDoc::CStoredNamesMemo::~CStoredNamesMemo()
{
    t_pStoredNames = m_pOuter;
}

const wxString* CBriselDoc::CStoredNamesMemo::Find(const wxString& folder, const wxString& path)
{
    CStoredNamesMemo* memo = t_pStoredNames;
    if (!memo || memo->m_strFolder != folder)
        return nullptr;
    const auto found = memo->m_Names.find(path);
    return found == memo->m_Names.end() ? nullptr : &found->second;
}

void CBriselDoc::CStoredNamesMemo::Keep(const wxString& folder, const wxString& path, const wxString& stored)
{
    CStoredNamesMemo* memo = t_pStoredNames;
    if (!memo)
        return;
    // Names are kept against one folder: another one starts afresh.
    if (memo->m_strFolder != folder)
    {
        memo->m_Names.clear();
        memo->m_strFolder = folder;
    }
    memo->m_Names.emplace(path, stored);
}

void CBriselDoc::SerializeFileName(wxSerialize& ar, wxString& path)
{
    // The folder is worked out only for names that need it: most objects
    // store an empty name or an address.
    if (ar.IsStoring())
    {
        StoreFileName(*this, ar, path);
        return;
    }

    // Most objects store no name at all: an empty one is taken first.
    if (ar.TakeEmptyString())
    {
        path.clear();
        return;
    }
    // Read into room kept for it on this thread: most names are joined to
    // the folder below, and the name read is not kept.
    static thread_local wxString readName;
    wxString& stored = readName;
    const wxString* plainFolder = m_pReadingPlainFolder;
    if (!plainFolder)
    {
        plainFolder = PlainFolderOfProject();
        if (m_bReadingProject)
            m_pReadingPlainFolder = plainFolder;
    }
    if (const wxString* folder = plainFolder)
    {
        // Nearly every stored name is a plain relative one below the plain
        // folder of the project being read: it is read straight into its
        // place after the folder, and is then the joined path as it stands
        // (such a name is no web address). Any other name is told from its
        // own characters below.
        if (!ar.ReadStringAfter(path, *folder, L'/'))
            return;
        const size_t start = folder->length() + 1;
        if (path.empty() || IsPlainRelativeName(path, start))
            return;
        stored.assign(path, start, wxString::npos);
    }
    else if (!ar.ReadString(stored))
        return;
    ResolveStoredName(*this, stored, path);
}

namespace
{
struct SFileNameWatch
{
    CBriselDoc::FileNameWatcher watcher = nullptr;
    void* data = nullptr;
};

SFileNameWatch& FileNameWatch()
{
    static thread_local SFileNameWatch watch;
    return watch;
}
} // namespace

void CBriselDoc::WatchReadFileNames(FileNameWatcher watcher, void* data)
{
    FileNameWatch() = {watcher, data};
}

void CBriselDoc::FileNameRead(wxString& path)
{
    const SFileNameWatch& watch = FileNameWatch();
    if (watch.watcher)
        watch.watcher(path, watch.data);
}

void CBriselDoc::SerializeProjectFileName(wxSerialize& ar, wxString& path)
{
    CBriselDoc* doc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (doc)
        doc->SerializeFileName(ar, path);
    else if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
    if (!ar.IsStoring())
        FileNameRead(path);
}

int ReplaceWithOptions(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase)
{
    if (find.empty())
        return 0;
    const wxString haystack = matchCase ? text : text.Lower();
    const wxString needle = matchCase ? find : find.Lower();
    const size_t length = needle.length();

    wxString result;
    int count = 0;
    size_t copied = 0; // text before this index is in result
    size_t start = 0;
    for (;;)
    {
        const size_t pos = haystack.find(needle, start);
        if (pos == wxString::npos)
            break;
        if (wholeWord)
        {
            const bool blankBefore = pos == 0 || IsWordSeparator(haystack[pos - 1]);
            const bool blankAfter = pos + length >= haystack.length() || IsWordSeparator(haystack[pos + length]);
            if (!blankBefore || !blankAfter)
            {
                // The search goes on behind the whole occurrence.
                start = pos + length;
                continue;
            }
        }
        result += text.Mid(copied, pos - copied);
        result += replace;
        copied = pos + length;
        start = copied;
        ++count;
    }
    if (count > 0)
    {
        result += text.Mid(copied);
        text = result;
    }
    return count;
}

namespace
{
// The numbers 0 to limit - 1 that objects hold, and the smallest one no
// object holds, kept as objects take and give up numbers one at a time.
class CFreeNumbers
{
public:
    explicit CFreeNumbers(size_t limit) : m_holders(limit, 0) {}
    void Hold(long long n)
    {
        if (n >= 0 && static_cast<size_t>(n) < m_holders.size())
            ++m_holders[static_cast<size_t>(n)];
    }
    void Release(long long n)
    {
        if (n >= 0 && static_cast<size_t>(n) < m_holders.size() && m_holders[static_cast<size_t>(n)] > 0 &&
            --m_holders[static_cast<size_t>(n)] == 0)
            m_lowest = std::min(m_lowest, static_cast<size_t>(n));
    }
    // Of n holders at most n numbers are held: with a limit above the count
    // of objects one number is always free.
    size_t Smallest()
    {
        while (m_lowest < m_holders.size() && m_holders[m_lowest] != 0)
            ++m_lowest;
        return m_lowest;
    }

private:
    std::vector<unsigned> m_holders;
    size_t m_lowest = 0; // every number below it is held
};
} // namespace

void CBriselDoc::AddObjects(CBriselPageItem* item, const std::vector<CBriselObject*>& objects)
{
    if (!item || objects.empty())
        return;
    CBriselPage& page = item->m_Page;
    // The ids and IDs Add would give one object after the other: the id
    // and ID an object carried count as taken while its own are chosen, and
    // an ID is also free on the pages published with this one.
    std::vector<CBriselPageItem*> pages;
    GetPagesPublishedWith(item, pages);
    // An anchor's name counts as an ID taken (a link to it would lead to
    // an element of that ID): each object holds at most two names.
    size_t onPages = 0;
    for (const CBriselPageItem* other : pages)
        onPages += 2 * other->m_Page.m_arrObjects.size();
    const size_t limit = std::max(page.m_arrObjects.size(), onPages) + 2 * objects.size() + 2;
    CFreeNumbers ids(limit);
    for (const CBriselObject* object : page.m_arrObjects)
        if (object)
            ids.Hold(object->m_nObjectID);
    const wxString prefix =
        m_bIncludePageNameInID ? (m_pMasterPageItem ? m_pMasterPageItem->m_strName : item->m_strName) : wxString();
    std::map<wxString, CFreeNumbers> numbers;
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        const auto added = numbers.emplace(prefix + object->GetName(), CFreeNumbers(limit));
        if (added.second)
            added.first->second.Hold(0);
    }
    // One pass over the pages: each ID is read once, for every name the
    // objects bring.
    for (const CBriselPageItem* other : pages)
        for (CBriselObject* held : other->m_Page.m_arrObjects)
            if (held)
            {
                const wxString* anchor = held->GetBookmarkAnchor();
                for (auto& [base, taken] : numbers)
                {
                    taken.Hold(static_cast<long long>(NumberAfterPrefix(held->m_strID, base, limit)));
                    if (anchor)
                        taken.Hold(static_cast<long long>(NumberAfterPrefix(*anchor, base, limit)));
                }
            }
    // The anchors among the objects bring their names too.
    for (CBriselObject* object : objects)
        if (const wxString* anchor = object ? object->GetBookmarkAnchor() : nullptr)
            for (auto& [base, taken] : numbers)
                taken.Hold(static_cast<long long>(NumberAfterPrefix(*anchor, base, limit)));
    std::unordered_set<int> given;
    wxColour background = page.GetBackgroundColor();
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        page.m_arrObjects.push_back(object);
        object->m_pDoc = this;
        object->m_pPageItem = item;
        if (object->m_nFillType == FillTransparent)
            object->SetFillColor(background);
        const int carried = object->m_nObjectID;
        ids.Hold(carried);
        const size_t id = ids.Smallest();
        ids.Release(carried);
        ids.Hold(static_cast<long long>(id));
        object->m_nObjectID = static_cast<int>(id);
        given.insert(object->m_nObjectID);
        const wxString base = prefix + object->GetName();
        CFreeNumbers& taken = numbers.at(base);
        const long long carriedNumber = static_cast<long long>(NumberAfterPrefix(object->m_strID, base, limit));
        taken.Hold(carriedNumber);
        const size_t number = taken.Smallest();
        taken.Release(carriedNumber);
        taken.Hold(static_cast<long long>(number));
        object->m_strID = wxString::Format("%s%d", base, static_cast<int>(number));
        object->ResetUniqueName();
        object->m_bIncludeVisibility = m_bIncludeVisibility;
    }
    // As Add does for each new id, in one pass over the layouts.
    auto forget = [&given](CBreakPoint& layout) {
        for (size_t i = layout.m_arrStates.GetCount(); i-- > 0;)
            if (given.count(layout.m_arrStates[i].m_nID))
                layout.m_arrStates.RemoveAt(i);
    };
    forget(page.m_DefaultLayout);
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
        forget(page.m_arrBreakPoints[i]);
    CPageChange::MarkPage(this, item);
    if (CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get())
        ui->RefreshObjectManager(true);
}
