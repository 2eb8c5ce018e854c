// The rollover image's model: fields and defaults, the archive record,
// copying, drawing on the canvas, sizing to the picture, assets and links.
#include "objects/image/WebRollOver.h"
#include "core/StoredGeometry.h"
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

// Keeps a rollover's two picture names, link, texts and effect settings, and paints the initial
// picture on the canvas. The hover picture is stored, copied and listed as an asset, but Draw does
// not paint it. The bitmap is a cache of the initial file: loading a project, changing an asset or
// freeing memory drops it, and Draw loads it again when it is next needed. Sizing depends on that
// bitmap as well, so the picture has to be loaded before the object can take its size or
// proportions.
wxIMPLEMENT_DYNAMIC_CLASS(CWebRollOver, CBriselObject);

namespace
{
// The file-format versions that added the easing and the flip settings.
const int kVersionEasing = 188;
const int kVersionFlip = 290;

// Indexed by the effect number that is stored in projects, so the order must stay that of the
// enum. An effect added to the enum without a label here would leave a null pointer at the end of
// the table.
const char* const kEffectLabels[CWebRollOver::EffectCount] = {
    wxTRANSLATE("None"),           wxTRANSLATE("Fade"),
    wxTRANSLATE("Slide Left"),     wxTRANSLATE("Slide Right"),
    wxTRANSLATE("Slide Up"),       wxTRANSLATE("Slide Down"),
    wxTRANSLATE("Zoom"),           wxTRANSLATE("Scale (CSS3)"),
    wxTRANSLATE("Sliding Door"),   wxTRANSLATE("Flip (CSS3)"),
    wxTRANSLATE("Bars Horizontal"), wxTRANSLATE("Bars Vertical"),
    wxTRANSLATE("Blast"),          wxTRANSLATE("Blinds Horizontal"),
    wxTRANSLATE("Blinds Vertical"), wxTRANSLATE("Blocks"),
    wxTRANSLATE("Clip Horizontal"), wxTRANSLATE("Clip Vertical"),
    wxTRANSLATE("Drop Left"),      wxTRANSLATE("Drop Right"),
    wxTRANSLATE("Drop Up"),        wxTRANSLATE("Drop Down"),
    wxTRANSLATE("Fold"),           wxTRANSLATE("Puff"),
    wxTRANSLATE("Rain"),           wxTRANSLATE("Rotate"),
    wxTRANSLATE("Swirl"),          wxTRANSLATE("Squares"),
    wxTRANSLATE("Track Mouse")};
} // namespace

// Shared by all rollovers: while it is set, MoveTo keeps the picture's proportions.
bool CWebRollOver::s_bRatioKey = false;

CWebRollOver::CWebRollOver()
{
    CommonConstruct();
}

CWebRollOver::CWebRollOver(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebRollOver::~CWebRollOver() = default;

// Both constructors run this before anything is read. The easing and flip values set here are
// therefore what a project too old to contain them ends up with.
void CWebRollOver::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideMarginRows = false;
    // The Object HTML dialog offers no inside-tag text or custom style; both
    // are still written when a stored project holds them.
    m_bRestrictedHTML = true;

    m_nReservedValue = 1;
    m_nAnimation = EffectNone;
    m_nAnimationDuration = 500;
    m_nEasing = 0;
    m_bFlipX = false;
    m_bFlipY = true;
    m_bFlipZ = false;
    m_nFlipPerspective = 0;
    m_nLastHitHandle = 0;
}

const char* CWebRollOver::GetEffectLabel(int effect)
{
    // The label comes back untranslated, since wxTRANSLATE only marks the text; a number outside
    // the table gives an empty string.
    return effect >= 0 && effect < EffectCount ? kEffectLabels[effect] : "";
}

wxString CWebRollOver::GetName()
{
    return wxS("RollOver");
}

int CWebRollOver::GetImageIndex()
{
    return 30;
}

bool CWebRollOver::HasEvents()
{
    return false;
}

bool CWebRollOver::UseDIV()
{
    return false;
}

// ---- Assets and links --------------------------------------------------------------

int CWebRollOver::GetAssetCount()
{
    return m_strLinkURL.Contains(wxS("file://")) ? 3 : 2;
}

wxString CWebRollOver::GetAssetFileName(int index)
{
    if (index == 0)
        return m_strInitialImage;
    if (index == 1)
        return m_strHoverImage;
    return GetLinkedFile(m_strLinkURL);
}

void CWebRollOver::SetAssetFileName(int index, wxString& file)
{
    if (index == 0)
        m_strInitialImage = file;
    else if (index == 1)
        m_strHoverImage = file;
    else
        UpdateLinkedFile(m_strLinkURL, file);
    // Dropping the bitmap makes the next Draw load the newly named file instead of showing the old
    // picture.
    m_bAssetsModified = true;
    FreeMemory();
}

int CWebRollOver::GetURLCount()
{
    return 1;
}

wxString CWebRollOver::GetURL(int /*index*/)
{
    return m_strLinkURL;
}

void CWebRollOver::SetURL(int /*index*/, wxString& url)
{
    m_strLinkURL = url;
}

void CWebRollOver::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The helper takes wholeWord before matchCase, the reverse of this method's own parameters.
    ReplaceWithOptions(m_strAlternateText, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strTitle, find, replace, wholeWord, matchCase);
}

// ---- Archive -----------------------------------------------------------------------

bool CWebRollOver::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        CBriselDoc::SerializeProjectFileName(ar, m_strInitialImage);
        CBriselDoc::SerializeProjectFileName(ar, m_strHoverImage);
        // The order of these fields is the file format: the loading branch below must read them in
        // the same sequence, and a new field needs a version check there.
        ar << m_nReservedValue << m_strLinkURL << m_strLinkTarget << m_strAlternateText << m_strTitle;
        ar << m_nAnimation << m_nAnimationDuration << m_strLinkTitle << m_nEasing;
        ar << m_bFlipX << m_bFlipY << m_bFlipZ << m_nFlipPerspective;
        return ar.IsOk();
    }
    const int version = CBriselDoc::GetFileVersion(ar);
    CBriselDoc::SerializeProjectFileName(ar, m_strInitialImage);
    CBriselDoc::SerializeProjectFileName(ar, m_strHoverImage);
    ar >> m_nReservedValue >> m_strLinkURL >> m_strLinkTarget >> m_strAlternateText >> m_strTitle;
    ar >> m_nAnimation >> m_nAnimationDuration >> m_strLinkTitle;
    // A file of version 200, for example, has the easing but not the flip settings: the first test
    // passes, the second fails, and the flip members keep their values.
    if (version >= kVersionEasing)
        ar >> m_nEasing;
    if (version >= kVersionFlip)
        ar >> m_bFlipX >> m_bFlipY >> m_bFlipZ >> m_nFlipPerspective;
    // The picture of an older state is drawn again from the file.
    m_bmpImage = wxNullBitmap;
    return ar.IsOk();
}

void CWebRollOver::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The effect's upper bound is the last index of kEffectLabels.
    storedgeometry::ClampEach(
        {{m_nAnimation, 0, EffectCount - 1}, {m_nAnimationDuration, 0, 9999}, {m_nEasing, 0, 32}});
}

void CWebRollOver::SerializeFileContents(wxSerialize& ar)
{
    // An object without a document takes it from the archive's user data, which must then be a
    // CBriselDoc, because the cast is unchecked.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_strInitialImage);
        m_pDoc->StoreFile(ar, m_strHoverImage);
        return;
    }
    // Read in the order they were stored, initial picture first. The names are replaced by those
    // LoadFile returns, so the cached bitmap is dropped afterwards.
    m_strInitialImage = m_pDoc->LoadFile(ar);
    m_strHoverImage = m_pDoc->LoadFile(ar);
    FreeMemory();
}

CBriselObject* CWebRollOver::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The bitmap is not copied; the clone loads its own from the file when first drawn.
    CWebRollOver* clone = new CWebRollOver(m_rect);
    CloneBaseMembers(clone);
    clone->m_strInitialImage = m_strInitialImage;
    clone->m_strHoverImage = m_strHoverImage;
    clone->m_strLinkURL = m_strLinkURL;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strLinkTitle = m_strLinkTitle;
    clone->m_strAlternateText = m_strAlternateText;
    clone->m_strTitle = m_strTitle;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nAnimationDuration = m_nAnimationDuration;
    clone->m_nEasing = m_nEasing;
    clone->m_bFlipX = m_bFlipX;
    clone->m_bFlipY = m_bFlipY;
    clone->m_bFlipZ = m_bFlipZ;
    clone->m_nFlipPerspective = m_nFlipPerspective;
    // Without both a document and an item, the clone is returned without being added to a page.
    if (doc && item)
        doc->Add(item, clone);
    // A copied page keeps its object ids and names, whatever the document gave.
    CopyIdentityTo(clone);
    return clone;
}

void CWebRollOver::FreeMemory()
{
    m_bmpImage = wxNullBitmap;
    CBriselObject::FreeMemory();
}

// ---- Drawing and geometry ----------------------------------------------------------

bool CWebRollOver::LoadInitialImage()
{
    // Cleared first, so that a failed load leaves no bitmap of an earlier file and Draw shows the
    // placeholder.
    m_bmpImage = wxNullBitmap;
    wxBitmap bitmap;
    if (!LoadObjectImage(bitmap, m_strInitialImage))
        return false;
    m_bmpImage = bitmap;
    return m_bmpImage.IsOk();
}

void CWebRollOver::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    DeflateRect(rect, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    wxString message;
    if (!m_strInitialImage.empty())
    {
        // Loaded on first use. After a failure the bitmap stays invalid, so the next paint tries
        // the file again.
        if (!m_bmpImage.IsOk())
            LoadInitialImage();
        if (m_bmpImage.IsOk())
        {
            DrawTransparentBitmap(dc, m_bmpImage, rect, true);
            return;
        }
        message = _("Image not found or invalid");
    }
    else
        message = _("Please select an image");
    // The margins may have used up the whole rectangle, leaving no room for a placeholder.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetPen(wxPen(wxColour(201, 201, 201), 1, wxPENSTYLE_SOLID));
    dc->DrawRectangle(rect);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawWrappedLabel(*dc, message, rect);
}

int CWebRollOver::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    m_nLastHitHandle = CBriselObject::HitTest(point, view, handles);
    return m_nLastHitHandle;
}

void CWebRollOver::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // The select tool names the handle its press took; a hit test for the
    // cursor during the drag must not change it.
    m_nLastHitHandle = handle;
    CBriselObject::MoveHandleTo(handle, point, view);
}

void CWebRollOver::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect target = rect;
    // The proportions come from the loaded bitmap; without one the rectangle passes unchanged.
    if (s_bRatioKey && m_bmpImage.IsOk())
    {
        NormalizeRect(target);
        const int pw = m_bmpImage.GetWidth();
        const int ph = m_bmpImage.GetHeight();
        // A size of nothing or less has no proportions; the base refuses it.
        if (m_nLastHitHandle == 5 && m_nAngle == 0 && pw > 0 && ph > 0 && target.width > 0 && target.height > 0)
        {
            const double ratio = static_cast<double>(pw) / ph;
            const double w = target.width;
            const double h = target.height;
            // The result fits inside the dragged rectangle. A 400 x 200 picture has ratio 2:
            // dragged to 300 x 300 it becomes 300 x 150, and dragged to 300 x 100 it becomes 200 x
            // 100.
            if (ratio > w / h)
                target.height = static_cast<int>(w / ratio);
            else
                target.width = static_cast<int>(ratio * h);
        }
    }
    CBriselObject::MoveTo(target, view);
}

void CWebRollOver::ResizeRectTracker()
{
    if (!m_bmpImage.IsOk())
        return;
    wxRect rect = m_rect;
    rect.width = m_bmpImage.GetWidth();
    rect.height = m_bmpImage.GetHeight();
    // The rectangle already has the picture's exact size. With the key set, MoveTo would compute a
    // side again and its truncation could lose a pixel. The key's state is put back afterwards.
    const bool key = s_bRatioKey;
    s_bRatioKey = false;
    MoveTo(rect, m_pView);
    s_bRatioKey = key;
}

bool CWebRollOver::RestoreOriginalSize(bool apply)
{
    // Without apply the call changes nothing and only answers that the object supports this.
    if (!apply)
        return true;
    if (!m_bmpImage.IsOk())
        LoadInitialImage();
    // Does nothing when the picture could not be loaded, so the object then keeps its size, and
    // the result is still true.
    ResizeRectTracker();
    Invalidate();
    return true;
}

void CWebRollOver::Initialize(const wxString& file)
{
    // The comparison ignores case, so a name that differs only in case counts as the same file and
    // changes nothing.
    if (file.IsSameAs(m_strInitialImage, false))
        return;
    m_strInitialImage = file;
    // Must come before the resize, which reads the size from the new bitmap.
    LoadInitialImage();
    ResizeRectTracker();
    Invalidate();
    m_bAssetsModified = true;
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(m_pView);
}

void CWebRollOver::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    // Appended to whatever entries the list already holds.
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_RESTORE_ORIGINAL_SIZE, wxTRANSLATE("Restore Original Size"), false});
}
