// The caption image's model: fields and defaults, the archive record,
// copying, drawing on the canvas, sizing to the picture and replace.
#include "objects/image/WebRollOverText.h"
#include "objects/ui/BoxRows.h"
#include "core/StoredGeometry.h"

#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "objects/image/WebRollOver.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

// Keeps the state of a caption image while it is edited and stored. Both constructors fill the
// fields through CommonConstruct; Serialize and Clone then carry that set to an archive or a copy,
// so a new stored field has to be added in those three places. The bitmap m_bmpImage is a cache of
// the file m_strImageFileName names: methods that change the name drop or reload it, and Draw
// loads it on demand. HitTest and MoveHandleTo record the grabbed handle, which MoveTo later reads
// to decide whether the picture's proportions apply.
wxIMPLEMENT_DYNAMIC_CLASS(CWebRollOverText, CBriselObject);

namespace
{
// The file-format version that added the caption's padding and spacing.
const int kVersionPadding = 290;

// Indexed directly by m_nAnimation, so the order must follow the effect values: entry 6 is the
// diagonal slide and entry 11, the last, is Zoom Lite. wxTRANSLATE marks the text for extraction
// without translating it, so whoever shows a label has to look up the translation.
const char* const kEffectLabels[CWebRollOverText::EffectCount] = {
    wxTRANSLATE("None"),
    wxTRANSLATE("Fade"),
    wxTRANSLATE("Slide Left"),
    wxTRANSLATE("Slide Right"),
    wxTRANSLATE("Slide Up"),
    wxTRANSLATE("Slide Down"),
    wxTRANSLATE("Diagonal Slide (CSS3)"),
    wxTRANSLATE("Spin Image (CSS3)"),
    wxTRANSLATE("Spin Text (CSS3)"),
    wxTRANSLATE("Zoom (CSS3)"),
    wxTRANSLATE("Zoom Deluxe (CSS3)"),
    wxTRANSLATE("Zoom Lite (CSS3)")};

// Marked for translation where they are shown; a project keeps them as
// typed.
const char* const kDefaultDescription = "Image description goes here";
const char* const kDefaultLinkText = "More information";
const char* const kDefaultTitle = "Title";
} // namespace

CWebRollOverText::CWebRollOverText()
{
    CommonConstruct();
}

CWebRollOverText::CWebRollOverText(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebRollOverText::~CWebRollOverText() = default;

// Numeric and boolean members have no initialisers in the class, so one left out here would hold
// an indeterminate value. Strings not named here simply start empty.
void CWebRollOverText::CommonConstruct()
{
    // GetCSS reads 0 as left, 1 as center and other values as right.
    m_nHorizontalAlign = 1;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bHideMarginRows = false;
    m_colBorder = *wxBLACK;
    m_nBorderWidth = 0;
    // Style 3 is also what Draw and GetCSS put in place of style 0.
    m_nBorderStyle = 3;

    m_strDescription = kDefaultDescription;
    m_strLinkText = kDefaultLinkText;
    m_strTitle = kDefaultTitle;
    m_nAnimation = EffectFade;
    m_nAnimationDuration = 500;
    m_colCaption = *wxBLACK;
    m_colTitle = *wxWHITE;
    m_colDescription = *wxWHITE;
    m_nDescriptionFontSize = 10;
    m_strDescriptionFontName = "Arial";
    m_bDescriptionBold = false;
    m_bDescriptionReserved = false;
    m_bDescriptionItalic = false;
    m_nTitleFontSize = 10;
    m_strTitleFontName = "Arial";
    m_bTitleBold = true;
    m_bTitleReserved = false;
    m_bTitleItalic = false;
    m_nCaptionOpacity = 80;
    m_nCaptionPosition = PositionBottom;
    m_colLink = wxColour(135, 206, 250);
    m_nUnderlineMode = 2;
    m_nEasing = 0;
    // An archive older than version 290 holds neither of these two values, so a newly built object
    // loaded from one keeps the defaults set here.
    m_nCaptionPadding = 10;
    m_nCaptionSpacing = 0;
    m_nLastHitHandle = 0;
}

const char* CWebRollOverText::GetEffectLabel(int effect)
{
    // IsCSS3Effect accepts 12, but the table ends at 11: 12 < 12 fails, so such an object gets an
    // empty label instead of a read past the array.
    return effect >= 0 && effect < EffectCount ? kEffectLabels[effect] : "";
}

wxString CWebRollOverText::GetName()
{
    return wxS("RollOverText");
}

int CWebRollOverText::GetImageIndex()
{
    return 64;
}

bool CWebRollOverText::HasEvents()
{
    return false;
}

bool CWebRollOverText::UseDIV()
{
    return false;
}

// ---- Assets, links, replace --------------------------------------------------------

int CWebRollOverText::GetAssetCount()
{
    return 1;
}

wxString CWebRollOverText::GetAssetFileName(int /*index*/)
{
    return m_strImageFileName;
}

void CWebRollOverText::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strImageFileName = file;
    // CopyObjectSpecificFiles passes over this object in a modified-only run unless this flag is
    // set.
    m_bAssetsModified = true;
    // The picture of the old name is not drawn for the new one.
    FreeMemory();
}

int CWebRollOverText::GetURLCount()
{
    return 1;
}

wxString CWebRollOverText::GetURL(int /*index*/)
{
    return m_strLinkURL;
}

void CWebRollOverText::SetURL(int /*index*/, wxString& url)
{
    m_strLinkURL = url;
}

void CWebRollOverText::IncludeFonts(wxArrayString& fonts)
{
    // Two families are enough: GetCSS builds the caption link's font from the description's
    // family.
    AddIfUnique(fonts, m_strDescriptionFontName);
    AddIfUnique(fonts, m_strTitleFontName);
}

// Takes over family and size for both texts and ignores the colour, so the title and description
// colours stay as they were.
void CWebRollOverText::SetDefaultFont(wxString& family, int size, wxColour /*colour*/)
{
    m_strDescriptionFontName = family;
    m_strTitleFontName = family;
    m_nDescriptionFontSize = size;
    m_nTitleFontSize = size;
}

void CWebRollOverText::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTitle, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colDescription, oldColour, newColour, kind, 4);
}

// The two families are tested separately, so one can change while the other stays. The comparison
// is exact and case-sensitive.
void CWebRollOverText::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (m_strDescriptionFontName == oldName)
        m_strDescriptionFontName = newName;
    if (m_strTitleFontName == oldName)
        m_strTitleFontName = newName;
}

void CWebRollOverText::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_nDescriptionFontSize == oldSize)
        m_nDescriptionFontSize = newSize;
    if (m_nTitleFontSize == oldSize)
        m_nTitleFontSize = newSize;
}

void CWebRollOverText::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // wholeWord goes before matchCase in these calls, the reverse of this method's own parameter
    // order. Both are bool, so the compiler would accept a mix-up silently.
    ReplaceWithOptions(m_strDescription, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strLinkText, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strTitle, find, replace, wholeWord, matchCase);
}

// ---- Archive -----------------------------------------------------------------------

bool CWebRollOverText::Serialize(wxSerialize& ar)
{
    // The base class's record comes first in the archive. If it fails, the stream position can no
    // longer be relied on, so none of this class's fields is read or written.
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        // The archive holds no field names, so the reading branch must take the same fields in the
        // same order and with the same types.
        CBriselDoc::SerializeProjectFileName(ar, m_strImageFileName);
        ar << m_strLinkURL << m_strLinkTarget << m_strDescription << m_strLinkText << m_strTitle;
        ar << m_nAnimation << m_nAnimationDuration;
        SerializeColor(ar, m_colBorder);
        SerializeColor(ar, m_colCaption);
        SerializeColor(ar, m_colTitle);
        SerializeColor(ar, m_colDescription);
        ar << m_nDescriptionFontSize << m_strDescriptionFontName;
        ar << m_bDescriptionBold << m_bDescriptionReserved << m_bDescriptionItalic;
        ar << m_nTitleFontSize << m_strTitleFontName << m_bTitleBold << m_bTitleReserved << m_bTitleItalic;
        ar << m_nBorderWidth << m_nBorderStyle << m_nCaptionOpacity << m_nCaptionPosition << m_strReservedText;
        SerializeColor(ar, m_colLink);
        ar << m_nUnderlineMode << m_nEasing << m_nCaptionPadding << m_nCaptionSpacing;
        return ar.IsOk();
    }
    // Fetched before the fields because the length of the record depends on it.
    const int version = CBriselDoc::GetFileVersion(ar);
    CBriselDoc::SerializeProjectFileName(ar, m_strImageFileName);
    ar >> m_strLinkURL >> m_strLinkTarget >> m_strDescription >> m_strLinkText >> m_strTitle;
    ar >> m_nAnimation >> m_nAnimationDuration;
    // SerializeColor is called the same way in both branches; the direction comes from the
    // archive.
    SerializeColor(ar, m_colBorder);
    SerializeColor(ar, m_colCaption);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colDescription);
    ar >> m_nDescriptionFontSize >> m_strDescriptionFontName;
    ar >> m_bDescriptionBold >> m_bDescriptionReserved >> m_bDescriptionItalic;
    ar >> m_nTitleFontSize >> m_strTitleFontName >> m_bTitleBold >> m_bTitleReserved >> m_bTitleItalic;
    ar >> m_nBorderWidth >> m_nBorderStyle >> m_nCaptionOpacity >> m_nCaptionPosition >> m_strReservedText;
    SerializeColor(ar, m_colLink);
    ar >> m_nUnderlineMode >> m_nEasing;
    // A version 289 record ends with the easing. Reading two more numbers there would consume data
    // that belongs to whatever follows and shift the rest of the load.
    if (version >= kVersionPadding)
        ar >> m_nCaptionPadding >> m_nCaptionSpacing;
    // A bitmap held from before the load may belong to another file name. With it dropped, Draw
    // loads the picture of the name just read.
    m_bmpImage = wxNullBitmap;
    return ar.IsOk();
}

void CWebRollOverText::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The bounds match what other methods expect: caption positions 0 to 2 are PositionTop to
    // PositionFull, and the effect's upper bound, 12 - 1 = 11, is the last index of the label
    // table.
    storedgeometry::ClampEach({{m_nBorderStyle, storedgeometry::ChoiceRange(BoxRows::BorderStylesWithDefault)},
                               {m_nBorderWidth, BoxRows::BorderRange},
                               {m_nCaptionPosition, 0, 2},
                               {m_nAnimation, 0, EffectCount - 1},
                               {m_nAnimationDuration, 0, 9999},
                               {m_nEasing, 0, 32},
                               {m_nCaptionOpacity, 0, 100},
                               {m_nUnderlineMode, 0, 2},
                               {m_nCaptionPadding, 0, 99},
                               {m_nCaptionSpacing, 0, 99},
                               {m_nHorizontalAlign, -1, 2}});
}

void CWebRollOverText::SerializeFileContents(wxSerialize& ar)
{
    // An object not yet attached to a document takes it from the archive's user data. The cast is
    // unchecked, so whoever opens the archive must have put a CBriselDoc there.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_strImageFileName);
        return;
    }
    // The name that comes back replaces the current one, and the cached bitmap is dropped with it.
    m_strImageFileName = m_pDoc->LoadFile(ar);
    FreeMemory();
}

// Copies the stored fields one by one. The bitmap is left out, so the copy loads its own when
// first drawn; the last hit handle and the publish error also start afresh.
CBriselObject* CWebRollOverText::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebRollOverText* clone = new CWebRollOverText(m_rect);
    CloneBaseMembers(clone);
    clone->m_strImageFileName = m_strImageFileName;
    clone->m_strLinkURL = m_strLinkURL;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strDescription = m_strDescription;
    clone->m_strLinkText = m_strLinkText;
    clone->m_strTitle = m_strTitle;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nAnimationDuration = m_nAnimationDuration;
    clone->m_colBorder = m_colBorder;
    clone->m_colCaption = m_colCaption;
    clone->m_colTitle = m_colTitle;
    clone->m_colDescription = m_colDescription;
    clone->m_nDescriptionFontSize = m_nDescriptionFontSize;
    clone->m_strDescriptionFontName = m_strDescriptionFontName;
    clone->m_bDescriptionBold = m_bDescriptionBold;
    clone->m_bDescriptionReserved = m_bDescriptionReserved;
    clone->m_bDescriptionItalic = m_bDescriptionItalic;
    clone->m_nTitleFontSize = m_nTitleFontSize;
    clone->m_strTitleFontName = m_strTitleFontName;
    clone->m_bTitleBold = m_bTitleBold;
    clone->m_bTitleReserved = m_bTitleReserved;
    clone->m_bTitleItalic = m_bTitleItalic;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_nBorderStyle = m_nBorderStyle;
    clone->m_nCaptionOpacity = m_nCaptionOpacity;
    clone->m_nCaptionPosition = m_nCaptionPosition;
    clone->m_strReservedText = m_strReservedText;
    clone->m_colLink = m_colLink;
    clone->m_nUnderlineMode = m_nUnderlineMode;
    clone->m_nEasing = m_nEasing;
    clone->m_nCaptionPadding = m_nCaptionPadding;
    clone->m_nCaptionSpacing = m_nCaptionSpacing;
    // Without both a document and an item the copy is not added anywhere, and the caller is left
    // holding the pointer.
    if (doc && item)
        doc->Add(item, clone);
    // Kept after Add, so that nothing Add sets on the copy can replace what is copied here.
    CopyIdentityTo(clone);
    return clone;
}

void CWebRollOverText::FreeMemory()
{
    // The file name stays, so this costs no data: the next Draw finds the bitmap invalid and loads
    // it again.
    m_bmpImage = wxNullBitmap;
    CBriselObject::FreeMemory();
}

// ---- Drawing and geometry ----------------------------------------------------------

bool CWebRollOverText::LoadImageFile()
{
    m_bmpImage = wxNullBitmap;
    wxBitmap bitmap;
    if (!LoadObjectImage(bitmap, m_strImageFileName))
        return false;
    // Assigned only after success, so m_bmpImage is either the loaded picture or invalid, which is
    // what the IsOk tests elsewhere depend on.
    m_bmpImage = bitmap;
    return m_bmpImage.IsOk();
}

void CWebRollOverText::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // A copy, so that normalising and shrinking it for painting leaves the object's stored
    // rectangle alone.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    DeflateRect(rect, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    const int border = GetBorderWidth();
    if (border > 0 && rect.width > 0 && rect.height > 0)
    {
        CBorder frame;
        frame.SetWidth(border);
        frame.SetColor(m_colBorder);
        const int style = GetBorderStyle();
        frame.SetStyle(style == 0 ? 3 : style);
        frame.Draw(dc, rect);
        // The picture or placeholder goes inside the frame: a 200 by 150 area with a border of 2
        // leaves 196 by 146.
        rect.Deflate(border);
    }
    wxString message;
    if (!m_strImageFileName.empty())
    {
        // A failed load leaves the bitmap invalid, so each repaint with a missing file tries the
        // disk again.
        if (!m_bmpImage.IsOk())
            LoadImageFile();
        if (m_bmpImage.IsOk())
        {
            if (rect.width > 0 && rect.height > 0)
                DrawTransparentBitmap(dc, m_bmpImage, rect, true);
            // Returns even when margins and border leave no room, since a loaded picture needs no
            // message.
            return;
        }
        message = _("Image not found or invalid");
    }
    else
        message = _("Please select an image");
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

int CWebRollOverText::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    // MoveTo is not told which handle is being dragged, so it is remembered here.
    m_nLastHitHandle = CBriselObject::HitTest(point, view, handles);
    return m_nLastHitHandle;
}

void CWebRollOverText::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // Recorded before the base call, so that a MoveTo reached from there sees the current handle.
    m_nLastHitHandle = handle;
    CBriselObject::MoveHandleTo(handle, point, view);
}

void CWebRollOverText::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect target = rect;
    if (CWebRollOver::s_bRatioKey && m_bmpImage.IsOk())
    {
        NormalizeRect(target);
        const int pw = m_bmpImage.GetWidth();
        const int ph = m_bmpImage.GetHeight();
        // Handle 5 is the bottom-right one. The size tests also keep the two divisions below from
        // dividing by zero.
        if (m_nLastHitHandle == 5 && m_nAngle == 0 && pw > 0 && ph > 0 && target.width > 0 && target.height > 0)
        {
            // The cast matters: with whole numbers a 400 by 300 picture would give 1 instead of
            // 1.33.
            const double ratio = static_cast<double>(pw) / ph;
            const double w = target.width;
            const double h = target.height;
            // Shrinks one side so that the result fits inside the dragged rectangle, with the
            // top-left corner fixed. For a 400 by 200 picture (ratio 2), a 300 by 300 drag becomes
            // 300 by 150, and a 300 by 100 drag becomes 200 by 100.
            if (ratio > w / h)
                target.height = static_cast<int>(w / ratio);
            else
                target.width = static_cast<int>(ratio * h);
        }
    }
    CBriselObject::MoveTo(target, view);
}

void CWebRollOverText::ResizeRectTracker()
{
    if (!m_bmpImage.IsOk())
        return;
    wxRect rect = m_rect;
    rect.width = m_bmpImage.GetWidth();
    rect.height = m_bmpImage.GetHeight();
    const bool key = CWebRollOver::s_bRatioKey;
    // With the key down and handle 5 remembered, MoveTo would recompute the width as a truncated
    // product, which could fall a pixel short of the picture. The flag is off for this one call
    // and then put back.
    CWebRollOver::s_bRatioKey = false;
    MoveTo(rect, m_pView);
    CWebRollOver::s_bRatioKey = key;
}

bool CWebRollOverText::RestoreOriginalSize(bool apply)
{
    // A call with apply false only asks whether the command is available and changes nothing.
    if (!apply)
        return true;
    if (!m_bmpImage.IsOk())
        LoadImageFile();
    // If the load failed this leaves the rectangle as it is, and the method still returns true.
    ResizeRectTracker();
    Invalidate();
    return true;
}

void CWebRollOverText::Initialize(const wxString& file)
{
    // The comparison ignores case, so choosing the same file again, even spelled in other case,
    // neither reloads the picture nor resets a size the user has set.
    if (file.IsSameAs(m_strImageFileName, false))
        return;
    m_strImageFileName = file;
    // Must come before the resize, which takes its size from the loaded bitmap. If loading fails,
    // the name is still kept, the size is unchanged and Draw shows its message.
    LoadImageFile();
    ResizeRectTracker();
    Invalidate();
    m_bAssetsModified = true;
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(m_pView);
}
