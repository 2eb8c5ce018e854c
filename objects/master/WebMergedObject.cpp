/*
 * Turns a group of page objects into one published picture while keeping the members themselves,
 * which it owns and stores inside its own record. Members hold page coordinates, so a move shifts
 * each of them along, and both the canvas and the rendered picture work from those places.
 * Publishing has two halves: WriteHTMLCode writes the image tag and CopyObjectSpecificFiles
 * renders and saves the file. Both settle the name through VerifyImageName and then ask for folder
 * and file in the same way, so a change to one half must be made in the other.
 */
#include "objects/master/WebMergedObject.h"
#include "core/StoredGeometry.h"

#include "model/PageHelpers.h"
#include "core/PageBuffer.h"

#include "core/HtmlTextHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/ImageEx.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/table/WebTable.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CWebMergedObject, CBriselObject);

namespace
{
template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

CBriselObject* CreateMember(const wxString& className)
{
    // FindClass gives null for a name that is not registered. The kind is checked before anything
    // is created, so a class name from a file cannot run the constructor of an unrelated class.
    const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
    // A merged object holds plain page objects only, never another merged one.
    if (!info || !info->IsDynamic() || !info->IsKindOf(CLASSINFO(CBriselObject)) ||
        info->IsKindOf(CLASSINFO(CWebMergedObject)))
        return nullptr;
    wxObject* created = info->CreateObject();
    if (!created || !created->IsKindOf(CLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    // The caller owns the result until it is put in a member list.
    return static_cast<CBriselObject*>(created);
}
} // namespace

CWebMergedObject::CWebMergedObject()
{
    m_bHideOpacityRow = true;
}

CWebMergedObject::~CWebMergedObject()
{
    for (CBriselObject* object : m_lstObjects)
        delete object;
}

void CWebMergedObject::InitializePointers()
{
    // Only empty pointers are filled; a member that already has a page item or view keeps it.
    for (CBriselObject* object : m_lstObjects)
    {
        if (!object->m_pPageItem)
            object->m_pPageItem = m_pPageItem;
        if (!object->m_pView)
            object->m_pView = m_pView;
    }
}

bool CWebMergedObject::HasImagesOnly()
{
    // Classes derived from the two count as well. With no members the answer is true, so an empty
    // group saved as PNG takes the transparent path.
    for (CBriselObject* object : m_lstObjects)
        if (!object->IsKindOf(wxCLASSINFO(CWebShape)) && !object->IsKindOf(wxCLASSINFO(CWebImage)))
            return false;
    return true;
}

int CWebMergedObject::GetAssetCount()
{
    int count = 0;
    // A negative count is taken as 0, here and in the two index walks below, so one member cannot
    // shift the indexes of the others.
    for (CBriselObject* object : m_lstObjects)
        count += std::max(0, object->GetAssetCount());
    return count;
}

wxString CWebMergedObject::GetAssetFileName(int index)
{
    // The index runs through the members' assets in list order. With counts 2, 0 and 3, index 3
    // becomes 1 after the first member, stays 1 after the second, and names asset 1 of the third.
    // An index out of range gives "".
    for (CBriselObject* object : m_lstObjects)
    {
        const int count = std::max(0, object->GetAssetCount());
        if (index >= 0 && index < count)
            return object->GetAssetFileName(index);
        index -= count;
    }
    return wxString();
}

void CWebMergedObject::SetAssetFileName(int index, wxString& file)
{
    // The walk must match GetAssetFileName, or a name read at one index would be written at
    // another. An index out of range changes nothing.
    for (CBriselObject* object : m_lstObjects)
    {
        const int count = std::max(0, object->GetAssetCount());
        if (index >= 0 && index < count)
        {
            object->SetAssetFileName(index, file);
            // The flag of the merged object itself is set too: CopyObjectSpecificFiles looks only
            // at that one when asked for modified files.
            m_bAssetsModified = true;
            return;
        }
        index -= count;
    }
}

bool CWebMergedObject::IncludePopupScript(const wxString& text)
{
    // Every string contains the empty one, so without the first test an empty text would match any
    // link.
    return !text.empty() && m_strLink.Contains(text);
}

void CWebMergedObject::Draw(wxDC* dc)
{
    if (!dc)
        return;
    if (m_nFillType != 0 && m_colFill.IsOk())
    {
        dc->SetBrush(wxBrush(m_colFill));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(m_rect);
    }
    InitializePointers();
    // The members keep their page places; inside a container, whose
    // children are drawn from its page position, they are drawn from there
    // too, by the context's origin, which also takes a drawn member's
    // points there: for them no container's position is left to take off.
    const wxPoint from = CWebForm::SetDrawOrigin(wxPoint(0, 0));
    const wxPoint origin = dc->GetDeviceOrigin();
    // The device origin is counted in device pixels and the draw origin in page units, hence the
    // scale: at zoom 2 an origin of (30, 10) takes off 60 and 20.
    double scaleX = 1, scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    if (from != wxPoint(0, 0))
        dc->SetDeviceOrigin(origin.x - static_cast<wxCoord>(std::lround(from.x * scaleX)),
                            origin.y - static_cast<wxCoord>(std::lround(from.y * scaleY)));
    // A hidden object is left out here as in the published picture.
    for (CBriselObject* object : m_lstObjects)
        if (object->IsVisible())
            object->Draw(dc);
    if (from != wxPoint(0, 0))
        dc->SetDeviceOrigin(origin.x, origin.y);
    // The draw origin outlives this call, so the value found at the start is put back for whatever
    // is drawn next.
    CWebForm::SetDrawOrigin(from);
}

void CWebMergedObject::MoveTo(const wxRect& rect, CBriselView* view)
{
    // A place left of or above the page is refused whole, not cut to the edge: at y 5, an offset
    // of -10 leaves the object where it is.
    if (rect.x < 0 || rect.y < 0)
        return;
    const wxRect before = m_rect;
    CBriselObject::MoveTo(rect, view);
    if (m_rect == before)
        return;
    // Measured from what the base class really set, not from the rectangle asked for, so the
    // members stay in step if the two differ. From (100, 50) to (120, 45) the members move by 20
    // and -5.
    const int dx = m_rect.x - before.x;
    const int dy = m_rect.y - before.y;
    for (CBriselObject* object : m_lstObjects)
    {
        // Only the place changes. Resizing the merged object does not scale its members.
        object->m_rect.x += dx;
        object->m_rect.y += dy;
    }
}

void CWebMergedObject::MoveByOffset(int dx, int dy, CBriselView* view)
{
    wxRect rect = m_rect;
    // Added as long long and then limited, since an int sum past its range is undefined:
    // 2147483640 + 100 becomes INT_MAX.
    rect.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(rect.x) + dx, INT_MIN, INT_MAX));
    rect.y = static_cast<int>(std::clamp<long long>(static_cast<long long>(rect.y) + dy, INT_MIN, INT_MAX));
    MoveTo(rect, view);
}

bool CWebMergedObject::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    Item(ar, m_strImageName);
    Item(ar, m_nImageFormat);
    SerializeColor(ar, m_colFill);
    Item(ar, m_nFillType);
    if (ar.IsStoring())
    {
        // The count comes first, then for each member its class name and its record; the name
        // tells the reader which class to create.
        ar << static_cast<int>(m_lstObjects.size());
        for (CBriselObject* object : m_lstObjects)
        {
            const wxClassInfo* info = object->GetClassInfo();
            ar << wxString(info ? info->GetClassName() : wxT(""));
            object->Serialize(ar);
        }
    }
    else
    {
        // Reading replaces the members held so far; without this they would be leaked or doubled.
        for (CBriselObject* object : m_lstObjects)
            delete object;
        m_lstObjects.clear();
        int count = 0;
        ar >> count;
        // The count comes from the file, so it is tested before any member is created.
        if (!ar.IsOk() || count < 0 || count > MaxObjects || !ar.CheckCount(count, 5))
            return false;
        for (int i = 0; i < count; ++i)
        {
            wxString className;
            ar >> className;
            // An unknown class ends the whole read: without its reader the length of its record is
            // not known, so it cannot be skipped. Members read before it stay in the list, which
            // owns them.
            CBriselObject* object = ar.IsOk() ? CreateMember(className) : nullptr;
            if (!object)
                return false;
            // Set before the record is read, so that the member can already reach its document and
            // page while reading.
            object->m_pDoc = m_pDoc;
            object->m_pPageItem = m_pPageItem;
            if (!object->ReadRecord(ar))
            {
                // Not in the list yet, so nothing else would delete it.
                delete object;
                return false;
            }
            m_lstObjects.push_back(object);
            // Must follow the record, so that it works on the values just read.
            object->UpdateFromStyle();
            if (CWebTable* table = wxDynamicCast(object, CWebTable))
                table->InitializePageItem();
        }
    }
    // These fields stand after the members in the file, in both directions; moving them above the
    // list would break existing projects.
    Item(ar, m_strAlt);
    Item(ar, m_strTitle);
    Item(ar, m_strLink);
    Item(ar, m_strTarget);
    Item(ar, m_strLinkTitle);
    return ar.IsOk();
}

void CWebMergedObject::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Image format 1 is JPEG and 0 is PNG; fill type 1 paints m_colFill and 0 lets the page show
    // through.
    storedgeometry::ClampEach({{m_nImageFormat, 0, 1}, {m_nFillType, 0, 1}});
}

// ---- Publishing ----------------------------------------------------------------------

wxString CWebMergedObject::GetURL(int /*index*/)
{
    return m_strLink;
}

void CWebMergedObject::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}

void CWebMergedObject::VerifyImageName()
{
    const bool jpeg = m_nImageFormat == 1;
    // A name from a damaged or foreign project never names a folder.
    const bool unsafe = m_strImageName.Contains("/") || m_strImageName.Contains("\\") ||
                        m_strImageName.Contains("..");
    // Catches a change of format: "a.png" is wrong once JPEG is chosen, and a new name ending in
    // jpg is made. A .gif name is refused for both formats.
    const bool wrongType = m_strImageName.Contains(".gif") ||
                           (jpeg ? m_strImageName.Contains(".png") : m_strImageName.Contains(".jpg"));
    if (m_strImageName.empty() || unsafe || wrongType)
    {
        // Without a document the name is built from the ID, "Merged1" giving "Merged1.png". It is
        // kept in the field, so the next call finds a valid name and leaves it.
        const wxString extension = jpeg ? L"jpg" : L"png";
        m_strImageName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, extension) : m_strID + "." + extension;
    }
    // The document looks here for the names in use.
    m_strUniqueName = m_strImageName;
}

void CWebMergedObject::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // Comes before the folder and file lookups below, which both take the name it settles.
    VerifyImageName();
    if (!m_strLink.empty())
    {
        wxString link = m_strLink;
        html += "<a href=\"" + ToSafeAttribute(EncodeURL(GetRealURL(link))) + "\"";
        if (!m_strTarget.empty())
            html += " target=\"" + ToSafeAttribute(m_strTarget) + "\"";
        if (!m_strLinkTitle.empty())
            html += " title=\"" + ToSafeAttribute(m_strLinkTitle) + "\"";
        html += ">";
    }
    // Only the subfolder is wanted for the tag, so an empty folder is handed in;
    // CopyObjectSpecificFiles passes the real one.
    wxString none;
    const wxString subFolder = PrepareImagesFolder(none, m_strImageName);
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageName) : m_strImageName;
    html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) + "\" id=\"" +
            ToSafeAttribute(m_strID) + "\" alt=\"" + ToSafeAttribute(m_strAlt) + "\" title=\"" +
            ToSafeAttribute(m_strTitle) + "\"";
    if (!bare)
    {
        html += " style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
                "border-width:0;";
        if (!m_bVisible)
            html += "visibility:hidden;";
        // The quote at the end closes the style attribute opened above, so any further style must
        // go in before this line.
        html += "z-index:$Z_INDEX$\"";
        if (!m_strInsideTag.empty())
            html += " " + m_strInsideTag;
    }
    html += ">";
    if (!m_strLink.empty())
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

wxImage CWebMergedObject::RenderImage()
{
    // Each side may fit while the area does not: 9000 by 9000 is 81,000,000 pixels, over the limit
    // of 67,108,864, while 8000 by 8000 passes. The empty image returned here makes
    // CopyObjectSpecificFiles report an error.
    const int width = m_rect.width, height = m_rect.height;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
        static_cast<long long>(width) * height > 64LL * 1024 * 1024)
        return wxImage();
    // JPEG has no transparency, and other kinds of members can only be drawn, so both need the
    // painted background below.
    if (m_nImageFormat != 1 && HasImagesOnly())
        return RenderTransparentImage();
    // The fill colour comes first, then the page's colour, and white if neither is valid.
    wxColour background = *wxWHITE;
    if (m_nFillType == 1 && m_colFill.IsOk())
        background = m_colFill;
    else if (m_pPageItem && m_pPageItem->m_Page.GetBackgroundColor().IsOk())
        background = m_pPageItem->m_Page.GetBackgroundColor();
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        // Transparent: what lies behind the object on its page, its
        // background picture and the objects below it included.
        if (m_nFillType != 1 && m_pPageItem)
            DrawPageBackground(&dc, m_pPageItem, this, width, height, true);
        // Each object draws itself at its page place, shifted into the
        // picture (drawn polygons and lines draw from their own points).
        dc.SetDeviceOrigin(-m_rect.x, -m_rect.y);
        // With the merged object at (200, 100), a member at (230, 110) lands at (30, 10) in the
        // picture.
        for (CBriselObject* object : m_lstObjects)
        {
            if (!object->m_pPageItem)
                object->m_pPageItem = m_pPageItem;
            if (!object->m_pView)
                object->m_pView = m_pView;
            if (!object->IsVisible())
                continue;
            object->Draw(&dc);
        }
        // The bitmap must be released from the context before it is converted to an image.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

wxImage CWebMergedObject::RenderTransparentImage()
{
    // Pictures and shapes bring their own transparency: each is rendered as
    // it is published and laid over a fully transparent picture, so that
    // what lies behind the object on the page shows where none covers it.
    CImageEx picture;
    if (!picture.Create(m_rect.width, m_rect.height) || !picture.AlphaInit())
        return wxImage();
    unsigned char* alpha = picture.m_Image.GetAlpha();
    // An alpha of 0 is fully transparent, so a spot that no member covers stays clear.
    std::fill(alpha, alpha + static_cast<size_t>(m_rect.width) * m_rect.height, 0);
    InitializePointers();
    // Hidden pictures and shapes are part of the picture too (only the
    // drawn picture and the canvas leave them out).
    for (CBriselObject* object : m_lstObjects)
    {
        CImageEx part;
        if (CWebShape* shape = wxDynamicCast(object, CWebShape))
            part.m_Image = shape->ConvertToImage();
        else if (CWebImage* image = wxDynamicCast(object, CWebImage))
        {
            part.m_Image = image->ConvertToImage();
            // A turned picture keeps the size its turn gave it.
            if (part.IsValid() && image->m_nAngle == 0 &&
                part.m_Image.GetSize() != object->m_rect.GetSize() && object->m_rect.width > 0 &&
                object->m_rect.height > 0)
                part.Resample(object->m_rect.width, object->m_rect.height);
        }
        // A member that gives no picture is left out, and the rest are still put together.
        if (!part.IsValid())
            continue;
        if (!part.AlphaIsValid())
            part.AlphaInit();
        // The offset is the member's page place less that of the merged object, and list order
        // decides which one lies on top.
        picture.Mix(part, CImageEx::IMAGEOP_BLEND, object->m_rect.x - m_rect.x, object->m_rect.y - m_rect.y, true);
    }
    return picture.m_Image;
}

bool CWebMergedObject::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared first, so that an early return does not leave the message of a previous attempt
    // behind.
    m_strPublishError.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    VerifyImageName();
    const wxString subFolder = PrepareImagesFolder(folder, m_strImageName);
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageName) : m_strImageName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    const wxImage image = RenderImage();
    // Stays false both when no image could be rendered and when the file could not be written, so
    // the two cases share one message.
    bool saved = false;
    if (image.IsOk())
    {
        wxLogNull quiet; // the result tells the caller
        saved = image.SaveFile(path, m_nImageFormat == 1 ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
    }
    if (!saved)
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}
