#include "model/BriselDoc.h"

#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselDoc, wxDocument);

namespace
{
bool IsWordSeparator(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

int CBriselDoc::GetFileVersion(const wxSerialize& ar)
{
    const CBriselDoc* doc = static_cast<const CBriselDoc*>(ar.GetUserData());
    return doc ? doc->m_nFileVersion : CurrentFileVersion;
}

CBriselDoc::CBriselDoc()
{
    for (int i = 0; i < CustomColorCount; ++i)
        m_colCustom[i] = wxColour(16 * i, 16 * i, 16 * i);
    m_strSearchIndexFile = "searchindex.js";
    // TODO(doc): site URL and base URL placeholders, the seven named styles, the style sheet
}

CBriselDoc::~CBriselDoc()
{
    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.clear();
    // TODO(doc): release the rich-text style sheet
}

bool CBriselDoc::OnNewDocument()
{
    // TODO(doc): the new project's "index" page and the site manager
    return wxDocument::OnNewDocument();
}

bool CBriselDoc::OnCloseDocument()
{
    // TODO(doc): end text editing, empty the site and object managers
    return wxDocument::OnCloseDocument();
}

bool CBriselDoc::DeleteContents()
{
    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.clear();
    return wxDocument::DeleteContents();
}

void CBriselDoc::InitSiteManager()
{
    // TODO(doc): rebuild the site manager's tree
}

void CBriselDoc::AddCustomColor(const wxColour& /*colour*/)
{
    // TODO(doc): most recent first, 16 colours
}

void CBriselDoc::GetCustomColors(wxColourData& /*data*/)
{
    // TODO(doc): copy the 16 custom colours
}

CStyle* CBriselDoc::FindStyle(const wxString& /*name*/)
{
    // TODO(doc): look the named style up, ignoring case
    return nullptr;
}

void CBriselDoc::CreateRichTextStyleSheet()
{
    // TODO(styles): style choice, style menu and rich-text style sheet
}

void CBriselDoc::InitStyleMenu()
{
    // TODO(styles): the style menu
}

// ---- Site tree ----------------------------------------------------------------

CBriselPageItem* CBriselDoc::FindPageID(int /*pageId*/, CBriselPageItem* /*under*/)
{
    // TODO(doc): depth-first search by page id
    return nullptr;
}

CBriselPageItem* CBriselDoc::FindPageName(wxString& /*name*/, CBriselPageItem* /*under*/)
{
    // TODO(doc): depth-first search by name, ignoring case
    return nullptr;
}

CBriselPageItem* CBriselDoc::FindPageNameFromURL(wxString& /*url*/)
{
    // TODO(doc): the node an internal page link names
    return nullptr;
}

CBriselPageItem* CBriselDoc::GetParentItem(CBriselPageItem* /*item*/, CBriselPageItem* /*under*/)
{
    // TODO(doc): the node holding item
    return nullptr;
}

wxString CBriselDoc::GetPageItemFolder(CBriselPageItem* /*target*/, CBriselPageItem* /*from*/)
{
    // TODO(doc): relative folder between two nodes
    return wxString();
}

int CBriselDoc::AddPage(wxString& /*name*/, int /*parentId*/)
{
    // TODO(doc): add a page node
    return -1;
}

int CBriselDoc::AddFolder(wxString& /*name*/, int /*parentId*/)
{
    // TODO(doc): add a folder node
    return -1;
}

int CBriselDoc::AddFile(wxString& /*path*/, int /*parentId*/)
{
    // TODO(doc): add an external-file node
    return -1;
}

bool CBriselDoc::DeletePage(int /*pageId*/, CBriselPageItem* /*under*/, bool /*deleteItem*/)
{
    // TODO(doc): unlink (and destroy) a node
    return false;
}

void CBriselDoc::ShowPages(wxTreeCtrl* /*tree*/, CBriselPageItem* /*parent*/, wxTreeItemId& /*parentNode*/)
{
    // TODO(doc): fill a tree control with the descendants
}

bool CBriselDoc::ApplyMovedPages()
{
    // TODO(doc): take over the order of the site-manager tree
    return true;
}

void CBriselDoc::BuildPageItemArray(wxTreeCtrl* /*tree*/, wxTreeItemId& /*node*/, CBriselPageItem* /*parent*/)
{
    // TODO(doc): one level of the re-ordered tree
}

wxString GetPageName(wxString& link, CBriselDoc* /*doc*/, CBriselPageItem* /*from*/)
{
    // TODO(doc): the display form of an internal page link
    return link;
}

// ---- Objects on pages -----------------------------------------------------------

int CBriselDoc::Add(CBriselPageItem* item, CBriselObject* object)
{
    // TODO(doc): modified flags, fill colour, unique id and name, object manager
    item->m_Page.m_arrObjects.push_back(object);
    object->m_pDoc = this;
    object->m_pPageItem = item;
    object->m_bIncludeVisibility = m_bIncludeVisibility;
    return object->m_nObjectID;
}

void CBriselDoc::Remove(CBriselPageItem* /*item*/, CBriselObject* /*object*/)
{
    // TODO(doc): take the object off the page, leave the selection
}

void CBriselDoc::SetModified(CBriselPageItem* /*item*/)
{
    // TODO(doc): page and master-page modified flags
    Modify(true);
}

CBriselObject* CBriselDoc::ObjectAt(CBriselPageItem* /*item*/, const wxPoint& /*point*/)
{
    // TODO(doc): form, child and plain passes
    return nullptr;
}

CBriselObject* CBriselDoc::GetObjectFromID(CBriselPageItem* /*item*/, int /*id*/)
{
    // TODO(doc): the object with this id on the page
    return nullptr;
}

void CBriselDoc::DestroyBoxShadows(CBriselPageItem* /*item*/)
{
    // TODO(doc): drop cached shadows below item
}

void CBriselDoc::ResetUniqueNames(CBriselPageItem* /*item*/)
{
    // TODO(doc): reset generated names below item
}

void CBriselDoc::ThemesUpdated(CBriselPageItem* /*item*/, const wxString& /*oldName*/, const wxString& /*newName*/)
{
    // TODO(doc): rename a jQuery UI theme below item
}

bool CBriselDoc::HasMasterPage(CBriselPageItem* /*master*/, CBriselPageItem* /*page*/)
{
    // TODO(master): whether page embeds master
    return false;
}

void CBriselDoc::MasterPageSetModified(CBriselPageItem* /*master*/, CBriselPageItem* /*page*/)
{
    // TODO(master): spread a change over the pages that embed master
}

// ---- Ids and names ----------------------------------------------------------------

int CBriselDoc::GetUniqueID(CBriselPageItem* /*item*/)
{
    // TODO(doc): lowest free object id on the page
    return 0;
}

wxString CBriselDoc::GetUniqueID(CBriselPageItem* /*item*/, const wxString& base)
{
    // TODO(doc): first free ID name for the kind
    return base + "1";
}

int CBriselDoc::GetUniqueGroupID(CBriselPageItem* /*item*/)
{
    // TODO(doc): lowest free group id on the page
    return 0;
}

int CBriselDoc::GetUniquePageID()
{
    // TODO(doc): lowest free page id in the tree
    return 0;
}

wxString CBriselDoc::GetUniquePageName()
{
    // TODO(doc): first free default page name
    return wxString();
}

wxString CBriselDoc::GetUniqueFolderName()
{
    // TODO(doc): first free default folder name
    return wxString();
}

wxString CBriselDoc::GetBookmarkName(CBriselPageItem* /*item*/)
{
    // TODO(doc): first free bookmark name on the page
    return wxString();
}

wxString CBriselDoc::GetImageName(CBriselPageItem* /*item*/, const wchar_t* /*extension*/)
{
    // TODO(doc): next free generated image name
    return wxString();
}

bool CBriselDoc::IsImageNameInUse(wxString& /*name*/, CBriselPageItem* /*item*/)
{
    // TODO(doc): whether an object uses the generated image name
    return false;
}

bool CBriselDoc::CompareFileName(wxString& /*a*/, wxString& /*b*/)
{
    // TODO(doc): equal ignoring case and extension
    return false;
}

wxString CBriselDoc::GetPreferredImageName(CBriselPageItem* /*item*/, CBriselObject* /*object*/, wxString& name)
{
    // TODO(doc): the published name of a generated image
    return name;
}

wxString CBriselDoc::GetProjectFolder() const
{
    // The project path is set before a project is read or written; the
    // document's file name only after the toolkit has opened it.
    const wxString file = m_strProjectPath.empty() ? GetFilename() : m_strProjectPath;
    if (file.empty())
        return wxString();
    wxFileName name(file);
    name.MakeAbsolute();
    return name.GetPath();
}

void CBriselDoc::SerializeFileName(wxSerialize& ar, wxString& path)
{
    const wxString folder = GetProjectFolder();
    if (ar.IsStoring())
    {
        wxString stored = path;
        if (!stored.empty() && !IsURL(stored) && !folder.empty())
        {
            wxFileName name(stored);
            if (name.IsAbsolute() && name.MakeRelativeTo(folder))
                stored = name.GetFullPath(wxPATH_UNIX);
        }
        ar << stored;
        return;
    }

    wxString stored;
    if (!ar.ReadString(stored))
        return;
    if (stored.empty() || IsURL(stored))
    {
        path = stored;
        return;
    }
    stored.Replace("\\", "/");
    wxFileName name(stored, wxPATH_UNIX);
    if (!folder.empty() && name.IsRelative(wxPATH_UNIX))
    {
        // No "~" expansion: a stored name is a plain path below the folder.
        if (name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, folder, wxPATH_UNIX))
            stored = name.GetFullPath(wxPATH_UNIX);
        else
            stored = folder + "/" + stored;
    }
    path = stored;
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
                start = pos + 1;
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
