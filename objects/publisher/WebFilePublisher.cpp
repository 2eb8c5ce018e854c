// CWebFilePublisher: fields, record, copying, the canvas box, the files
// copied at generation and the assets.
#include "objects/publisher/WebFilePublisher.h"

#include "core/ClipScope.h"
#include "core/FileHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <cstdlib>
#include <functional>

// Registers the class with wxWidgets' run-time class information, so an object can be created from
// the class name a project file stores. Renaming the class would leave those stored names without
// a match.
wxIMPLEMENT_DYNAMIC_CLASS(CWebFilePublisher, CBriselObject);

namespace
{
// Most root items a record may hold; more come only from damaged files.
const int kMostRootItems = 1000000;

// Walks the tree depth first, an item before its children; stops when
// visit answers false.
bool Walk(CArrayFileItem& items, const std::function<bool(CFileItem&)>& visit)
{
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        // The order matters: visit sees the item first, and its children are walked only if it
        // answered true. A false from any depth passes up through each caller, so one stop ends
        // the whole walk. An empty child array answers true.
        if (!visit(items[i]) || !Walk(items[i].m_arrChildren, visit))
            return false;
    }
    return true;
}
} // namespace

// Creation by class name uses this constructor, which has no rectangle to pass on.
CWebFilePublisher::CWebFilePublisher()
{
    CommonConstruct();
}

CWebFilePublisher::CWebFilePublisher(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebFilePublisher::~CWebFilePublisher() = default;

void CWebFilePublisher::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
}

wxString CWebFilePublisher::GetName()
{
    return wxS("FilePublisher");
}

int CWebFilePublisher::GetImageIndex()
{
    return 29;
}

bool CWebFilePublisher::UseDIV()
{
    return false;
}

void CWebFilePublisher::WriteHTMLCode(CPageBuffer& /*out*/, bool /*publish*/) {}

// ---- Assets -----------------------------------------------------------------------

void CWebFilePublisher::SetModifiedAssets(bool modified)
{
    m_bAssetsModified = modified;
}

int CWebFilePublisher::GetAssetCount()
{
    // The tree may hold files even when m_bNoAssets is set, but a loop bounded by this count then
    // visits none of them.
    if (m_bNoAssets)
        return 0;
    int count = 0;
    // Same order and same folder test as in GetAsset, so the two must change together. For a
    // folder holding a.js followed by a file b.png the count is 2, and the indexes 0 and 1 name
    // a.js and b.png.
    Walk(m_arrFileItems, [&count](CFileItem& item) {
        if (!item.m_bFolder)
            ++count;
        return true;
    });
    return count;
}

// The pointer leads into the tree itself, so edits through it change m_arrFileItems, and it must
// not be used after the tree is changed.
CFileItem* CWebFilePublisher::GetAsset(int index)
{
    CFileItem* found = nullptr;
    int at = 0;
    if (index < 0)
        return nullptr;
    Walk(m_arrFileItems, [&](CFileItem& item) {
        if (item.m_bFolder)
            return true;
        // The index goes up for each file compared, whether it matches or not. With a folder
        // holding a.js, then b.png, and index 1: the folder is skipped, a.js compares 0, b.png
        // compares 1 and ends the walk. An index past the last file leaves found null.
        if (at++ == index)
        {
            found = &item;
            return false;
        }
        return true;
    });
    return found;
}

wxString CWebFilePublisher::GetAssetFileName(int index)
{
    const CFileItem* item = GetAsset(index);
    return item ? item->m_strPath : wxString();
}

void CWebFilePublisher::SetAssetFileName(int index, wxString& file)
{
    CFileItem* item = GetAsset(index);
    if (!item)
        return;
    // Path and name change together, the name always taken from the new path. An index without a
    // file returns earlier and leaves the modified flag alone.
    item->m_strPath = file;
    item->m_strName = StripFileName(file);
    SetModifiedAssets(true);
}

// ---- Record and copy -------------------------------------------------------------

bool CWebFilePublisher::Serialize(wxSerialize& ar)
{
    // The base record comes first both in storing and in loading, then description, m_bNoAssets,
    // the number of root items and the items. The two branches must keep the same order, or each
    // value after the difference is read from the wrong place.
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << m_strDescription << m_bNoAssets << static_cast<int>(m_arrFileItems.GetCount());
        // Each path is stored relative to the project the record is written
        // for, absolute without one (the clipboard).
        for (size_t i = 0; i < m_arrFileItems.GetCount(); ++i)
            m_arrFileItems[i].Serialize(ar);
        return ar.IsOk();
    }
    ar >> m_strDescription >> m_bNoAssets;
    int count = 0;
    ar >> count;
    // The count is read from the file, so it is tested before the loop allocates anything. Zero is
    // valid: it skips CheckCount and gives an empty tree.
    if (count < 0 || count > kMostRootItems)
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    if (count > 0 && !ar.CheckCount(count, CFileItem::MinStoredBytes))
        return false;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        auto* item = new CFileItem;
        item->Serialize(ar);
        // An item joins the tree only after it was read whole. A partly read one still belongs to
        // this loop and is deleted here; the items added before it stay, though the method answers
        // false.
        if (!ar.IsOk())
        {
            delete item;
            break;
        }
        m_arrFileItems.Add(item);
    }
    return ar.IsOk();
}

void CWebFilePublisher::SerializeFileContents(wxSerialize& /*ar*/) {}

CBriselObject* CWebFilePublisher::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // m_strPublishError is not copied, so the clone starts without the message of an earlier
    // publishing.
    auto* clone = new CWebFilePublisher(m_rect);
    // The common fields too, as every kind's copy keeps them.
    CloneBaseMembers(clone);
    clone->m_bNoAssets = m_bNoAssets;
    clone->m_arrFileItems = m_arrFileItems;
    clone->m_strDescription = m_strDescription;
    // Without a document the clone is added nowhere, and the caller holds the only pointer to it.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas ------------------------------------------------------------------------

void CWebFilePublisher::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    if (rect.width <= 0 || rect.height <= 0)
        return;
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(wxColour(246, 246, 246)));
    dc->DrawRectangle(rect);
    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    dc->SetFont(gui);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(wxPen(wxColour(174, 182, 188), 1));
    dc->DrawRectangle(rect);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(wxColour(77, 77, 77));
    // Keeps a long description or the title from being drawn outside the box.
    CClipScope clip(*dc, rect);
    wxRect title = rect;
    if (!m_strDescription.empty() && rect.height >= 50)
    {
        const wxRect band(rect.x, rect.y + rect.height / 2, rect.width, 24);
        dc->DrawLabel(m_strDescription, band, wxALIGN_CENTER);
        // Shortening the title's area moves the title up, away from the description. In a box 100
        // high with text 16 high, the title is centred at 42 instead of 50, while the band covers
        // 50 to 74.
        title.height -= dc->GetTextExtent(m_strDescription).y;
    }
    wxFont font(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxS("Courier"));
    dc->SetFont(font);
    dc->DrawLabel(_("File Publisher"), title, wxALIGN_CENTER);
    dc->SetFont(wxNullFont);
}

// ---- Published files ---------------------------------------------------------------

void CWebFilePublisher::CopyFiles(const wxString& folder, const CFileItem& item, wxArrayString& failed)
{
    wxString target = folder;
    if (item.m_bFolder)
    {
        // A folder without a name adds no level: its children are copied straight into folder.
        if (!item.m_strName.empty())
        {
            // One plain name below the folder: never "..", never a path.
            if (!IsPlainFileName(item.m_strName))
            {
                failed.Add(item.m_strName);
                return;
            }
            // Reading folder as a directory gives it exactly the separator it needs: "/out" and
            // the name "img" make "/out/img".
            target = wxFileName(folder, wxEmptyString).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) +
                     item.m_strName;
        }
        // When the folder cannot be made, the return skips its whole branch, and failed gets one
        // entry for it instead of one for each file.
        if (!wxDirExists(target) && !MakeSureDirectoryPathExists(target))
        {
            failed.Add(item.m_strName);
            return;
        }
    }
    else
    {
        const wxString name = StripFileName(item.m_strPath);
        wxString error;
        // The name is tested before the copy is tried. It comes from the path, not from m_strName,
        // which plays no part for a file.
        if (!IsPlainFileName(name) ||
            !CopyRegularFile(item.m_strPath, wxFileName(folder, name).GetFullPath(), &error))
            failed.Add(item.m_strPath);
    }
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        CopyFiles(target, item.m_arrChildren[i], failed);
}

void CWebFilePublisher::ListOutsideContent(const wxString& projectFolder, wxArrayString& lines)
{
    CBriselObject::ListOutsideContent(projectFolder, lines);
    Walk(m_arrFileItems, [&](CFileItem& item) {
        if (item.m_bFolder || item.m_strPath.empty())
            return true;
        // Without a document no file can be shown to be the project's own, so each file with a
        // path is listed.
        if (!m_pDoc || !m_pDoc->IsProjectOwnFile(item.m_strPath))
            lines.Add(wxString::Format(_("File publisher \"%s\" publishes \"%s\" as \"%s\""), m_strID,
                                       ResolvedFilePath(item.m_strPath), StripFileName(item.m_strPath)));
        return true;
    });
}

bool CWebFilePublisher::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    // Clears the message of the previous run, so a run that succeeds leaves none behind.
    m_strPublishError.clear();
    wxArrayString failed;
    for (size_t i = 0; i < m_arrFileItems.GetCount(); ++i)
        CopyFiles(folder, m_arrFileItems[i], failed);
    if (failed.IsEmpty())
        return true;
    wxString list;
    // Names at most five failures to keep the message short: with 7 failures it lists five and
    // adds "and 2 more". A failed folder appears by name, a failed file by its path.
    for (size_t i = 0; i < failed.size() && i < 5; ++i)
        list << wxS("\n") << failed[i];
    if (failed.size() > 5)
        list << wxS("\n") << wxString::Format(_("and %d more"), static_cast<int>(failed.size() - 5));
    m_strPublishError = wxString::Format(_("The file publisher '%s' could not publish these files:%s"), m_strID, list);
    return false;
}
