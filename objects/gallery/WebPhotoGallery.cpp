// CWebPhotoGallery: fields and defaults, the record, copying, the image
// entries and the pictures of the canvas, assets and replace.
#include "objects/gallery/WebPhotoGallery.h"
#include "core/StoredGeometry.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

// Holds a gallery's settings and picture list and moves them between memory, the project record,
// file archives and clones. Each picture is one string of file and title, split with
// ImageEntryField and put back with JoinImageEntry. Paths are full in memory and made relative to
// the project on a copy while storing. The record has no field names, so the storing and reading
// halves of Serialize must name the same fields in the same order. The decoded bitmaps sit in a
// cache with one slot per entry, filled by LoadImages and dropped by FreeMemory.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPhotoGallery, CBriselObject);

// IsPlainStyle and IsPolaroid compare m_StyleName with these texts exactly. A stored name that no
// longer matched would be taken for the name of a frame style.
const wxString CWebPhotoGallery::DefaultStyle = wxS("(Default)");
const wxString CWebPhotoGallery::PolaroidStyle = wxS("(Polaroid)");

namespace
{
// The version from which the polaroid switches and the lightbox settings
// are stored.
const int kPolaroidVersion = 190;
// Both lists hold sixteen values. A record older than kPolaroidVersion does not contain them, so a
// gallery newly constructed for reading one keeps these.
const wxString kDefaultScales = wxS("1.0, 1.5, 0.5, 1.1, 0.75, 1.25, 1.0, 1.33, 0.66, 1.5, 0.75, 1.0, 1.25, 1.1, 0.88, 1.5");
const wxString kDefaultRotations = wxS("10, -4, -5, -20, 1, 6, -10, 2, -8, 8, 0, 18, 4, 15, -8, 10");
} // namespace

CWebPhotoGallery::CWebPhotoGallery()
{
    CommonConstruct();
}

CWebPhotoGallery::CWebPhotoGallery(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebPhotoGallery::~CWebPhotoGallery()
{
    // In a destructor a virtual call reaches this class's version anyway; the qualified name makes
    // that plain.
    CWebPhotoGallery::FreeMemory();
}

// Both constructors come through here. Most of the number and switch fields have no initializer in
// the class, so a new one needs its value here or it starts out undefined.
void CWebPhotoGallery::CommonConstruct()
{
    m_Columns = 3;
    m_MaintainAspectRatio = true;
    m_CellPadding = 0;
    m_CellSpacing = 3;
    // Both sides at -1 mean a variable size: GetConstrainedRect then enforces a minimum instead of
    // computing a fixed table.
    m_ThumbnailWidth = -1;
    m_ThumbnailHeight = -1;
    m_IncludeTitle = false;
    m_TextAlign = 1;
    m_TextColor = *wxBLACK;
    m_FontBold = false;
    m_FontItalic = false;
    m_FontUnderline = false;
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_HorizontalAlign = 1;
    m_nVerticalAlign = 0;
    m_Target = TargetSame;
    m_LightboxStyle = wxS("fancybox");
    m_GenerateThumbnails = false;
    m_ThumbnailPrefix = wxS("tn_");
    m_StyleName = DefaultStyle;
    m_ImageBorderColor = *wxBLACK;
    m_ImageBorderWidth = 0;
    m_nBorderStyle = 3;
    m_RotatePolaroids = false;
    m_VariablePolaroidSizes = false;
    m_PolaroidScales = kDefaultScales;
    m_PolaroidRotations = kDefaultRotations;
    m_ReservedFlag = true;
    m_ImagesLoaded = false;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
}

wxString CWebPhotoGallery::GetName()
{
    return wxS("PhotoGallery");
}

int CWebPhotoGallery::GetImageIndex()
{
    return 34;
}

wxString CWebPhotoGallery::GetTheme()
{
    return wxEmptyString;
}

// Stored and translated texts are both tested because callers may hold either; Serialize passes
// the stored name. A text that matches none of them, such as a style folder's name, comes back
// unchanged.
wxString CWebPhotoGallery::StoredStyleName(const wxString& shown)
{
    if (shown == DefaultStyle || shown == wxGetTranslation(DefaultStyle) || shown == wxS("Default") ||
        shown == wxGetTranslation(wxS("Default")))
        return DefaultStyle;
    if (shown == PolaroidStyle || shown == wxGetTranslation(PolaroidStyle))
        return PolaroidStyle;
    return shown;
}

wxArrayString CWebPhotoGallery::ListStyleFolders(const wxString& folder)
{
    wxArrayString names;
    const wxString path = wxFileName(GetResourcesFolder(), folder).GetFullPath();
    // A missing or unreadable folder gives an empty list, not an error.
    if (!wxDirExists(path))
        return names;
    // Silences wxWidgets' own messages until the method returns, so a folder that cannot be opened
    // raises no error box.
    wxLogNull quiet;
    wxDir dir(path);
    if (!dir.IsOpened())
        return names;
    wxString name;
    // wxDIR_DIRS alone leaves out files and, without wxDIR_HIDDEN, hidden folders.
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); found; found = dir.GetNext(&name))
        if (IsPlainFileName(name))
            names.Add(name);
    // The directory scan promises no order. This sort is case-sensitive, so "Zebra" comes before
    // "apple".
    names.Sort();
    return names;
}

bool CWebPhotoGallery::UsesLightbox() const
{
    // The style name comes from the project and becomes part of a path, so it is tested before the
    // path is built. The folder is looked up on disk at each call, so the answer follows changes
    // in the resources.
    if (m_Target != TargetLightbox || !IsPlainFileName(m_LightboxStyle))
        return false;
    return wxDirExists(
        wxFileName(wxFileName(GetResourcesFolder(), wxS("lightbox")).GetFullPath(), m_LightboxStyle).GetFullPath());
}

wxString CWebPhotoGallery::GetThumbnailPrefix() const
{
    // The prefix comes from the project only: a short plain name, never a path.
    if (m_ThumbnailPrefix.empty() || m_ThumbnailPrefix.length() > 32)
        return wxS("tn_");
    // One character outside ASCII letters, digits, "_" and "-" rejects the whole prefix instead of
    // being dropped: "my tn" gives "tn_", not "mytn". A prefix of 32 characters still passes, one
    // of 33 does not.
    for (const wxUniChar c : m_ThumbnailPrefix)
    {
        const wxUniChar::value_type v = c.GetValue();
        if (!((v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' || v == '-'))
            return wxS("tn_");
    }
    return m_ThumbnailPrefix;
}

// ---- Entries, assets, replace ---------------------------------------------------

void CWebPhotoGallery::Initialize(const wxString& fontName, int fontSize)
{
    m_nFontSize = fontSize;
    m_strFontFamily = fontName;
    Invalidate();
}

void CWebPhotoGallery::AddImage(const wxString& path)
{
    // Only the last extension is dropped, so "beach.old.jpg" gets the title "beach.old". A file
    // added twice gets two entries.
    m_Images.Add(JoinImageEntry(path, wxFileName(path).GetName()));
}

// Marking lists the file of every current entry as changed; unmarking leaves the list empty. The
// old list is cleared first in both cases, so names of removed pictures do not linger.
void CWebPhotoGallery::SetModifiedAssets(bool modified)
{
    m_bAssetsModified = modified;
    m_bFilesModified = modified;
    m_ModifiedImages.clear();
    if (modified)
        for (const wxString& entry : m_Images)
            m_ModifiedImages.Add(ImageEntryField(entry, 0));
}

int CWebPhotoGallery::GetAssetCount()
{
    return static_cast<int>(m_Images.size());
}

wxString CWebPhotoGallery::GetAssetFileName(int index)
{
    // An index out of range gives an empty name instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(m_Images.size()))
        return wxEmptyString;
    return ImageEntryField(m_Images[index], 0);
}

void CWebPhotoGallery::SetAssetFileName(int index, wxString& file)
{
    if (index < 0 || index >= static_cast<int>(m_Images.size()))
        return;
    // The title is taken from the old entry before that entry is overwritten, so a changed file
    // keeps its caption.
    m_Images[index] = JoinImageEntry(file, ImageEntryField(m_Images[index], 1));
    m_bAssetsModified = true;
    // The changed picture reaches a publish of changed files only.
    AddIfUnique(m_ModifiedImages, file);
    // The cached bitmap still shows the old file; dropping the cache makes the next Draw decode
    // again.
    FreeMemory();
}

void CWebPhotoGallery::IncludeResource(wxArrayString& files)
{
    if (m_Target == TargetLightbox || m_Target == 5)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

// Works on the titles alone; file paths stay as they are even when they contain the text. An entry
// is rebuilt only if something in its title was replaced.
void CWebPhotoGallery::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString& entry : m_Images)
    {
        wxString title = ImageEntryField(entry, 1);
        // ReplaceWithOptions takes wholeWord before matchCase, the reverse of this method's own
        // order.
        if (ReplaceWithOptions(title, find, replace, wholeWord, matchCase) > 0)
            entry = JoinImageEntry(ImageEntryField(entry, 0), title);
    }
}

// ---- Pictures of the canvas ------------------------------------------------------

void CWebPhotoGallery::LoadImages()
{
    // Set before any file is tried, so pictures that fail to load are not tried again at every
    // repaint.
    m_ImagesLoaded = true;
    m_ImageCache.clear();
    m_ImageCache.reserve(m_Images.size());
    // Keeps a damaged picture from raising a wxWidgets error message.
    wxLogNull quiet;
    for (const wxString& entry : m_Images)
    {
        const wxString file = ImageEntryField(entry, 0);
        wxImage image;
        // The tests run from cheap to costly: empty names and URLs are ruled out before the disk
        // is touched. Whatever fails gets an empty bitmap below, which keeps cache index and entry
        // index equal.
        if (!file.empty() && !IsURL(file) && wxFileExists(file) && image.LoadFile(file, wxBITMAP_TYPE_ANY) &&
            image.IsOk())
        {
            // InitAlpha turns the mask into an alpha channel, so masked pictures are drawn through
            // the same transparency as the others.
            if (image.HasMask() && !image.HasAlpha())
                image.InitAlpha();
            m_ImageCache.emplace_back(image);
        }
        else
            m_ImageCache.emplace_back();
    }
}

// Cache and flag change together: an empty cache with the flag still set would make Draw show
// nothing.
void CWebPhotoGallery::FreeMemory()
{
    m_ImageCache.clear();
    m_ImagesLoaded = false;
    CBriselObject::FreeMemory();
}

// ---- Record ---------------------------------------------------------------------

void CWebPhotoGallery::SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& entries)
{
    for (wxString& entry : entries)
    {
        wxString file = ImageEntryField(entry, 0);
        const wxString title = ImageEntryField(entry, 1);
        if (entry.empty())
            continue;
        // URLs and empty names are not paths and pass through unchanged.
        if (!IsURL(file) && !file.empty())
        {
            if (storing)
                file = doc ? doc->GetRelativePath(file) : file;
            else
            {
                // Must come before the path is resolved: "img\a.jpg" is a single file name on
                // systems where only "/" separates folders.
                file.Replace(wxS("\\"), wxS("/"));
                if (doc)
                    file = doc->GetAbsolutePath(file);
            }
        }
        if (!storing)
            CBriselDoc::FileNameRead(file);
        entry = JoinImageEntry(file, title);
    }
}

void CWebPhotoGallery::SerializeFileNames(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // Works on a copy because the helper rewrites entries in place; otherwise the open gallery
        // would be left with relative paths after each save.
        wxArrayString copy = m_Images;
        SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), true, copy);
        SerializeStringArray(ar, copy);
        return;
    }
    wxArrayString list;
    SerializeStringArray(ar, list);
    SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), false, list);
    m_Images = list;
}

void CWebPhotoGallery::SerializeModifiedImages(wxSerialize& ar)
{
    // Kept relative to the project like the pictures themselves, so that a
    // moved project still knows which of its pictures changed.
    CBriselDoc* doc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (ar.IsStoring())
    {
        // A copy for the same reason as in SerializeFileNames: the names in memory stay absolute.
        wxArrayString copy = m_ModifiedImages;
        for (wxString& file : copy)
        {
            if (doc && !file.empty() && !IsURL(file))
                file = doc->GetRelativePath(file);
        }
        SerializeStringArray(ar, copy);
        return;
    }
    SerializeStringArray(ar, m_ModifiedImages);
    for (wxString& file : m_ModifiedImages)
    {
        if (file.empty() || IsURL(file))
            continue;
        file.Replace(wxS("\\"), wxS("/"));
        if (doc)
            file = doc->GetAbsolutePath(file);
        CBriselDoc::FileNameRead(file);
    }
}

bool CWebPhotoGallery::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // Placeholders for record positions that carry no setting. They are written empty and zero,
    // then read and dropped, so that the fields after them stay in place.
    wxString reserved;
    int reservedInt = 0;
    if (ar.IsStoring())
    {
        ar << m_Columns << m_MaintainAspectRatio << m_IncludeTitle;
        SerializeColor(ar, m_TextColor);
        ar << m_strFontFamily << m_FontBold << m_FontUnderline << m_FontItalic << m_TextAlign << m_nFontSize
           << m_CellPadding << m_CellSpacing << m_HorizontalAlign;
        SerializeFileNames(ar);
        ar << reserved << reserved << m_Target << reservedInt << m_GenerateThumbnails << m_ThumbnailPrefix
           << m_TargetName << m_ThumbnailWidth << m_ThumbnailHeight << m_StyleName;
        SerializeColor(ar, m_ImageBorderColor);
        ar << m_ImageBorderWidth << m_nBorderStyle << m_ReservedFlag;
        SerializeModifiedImages(ar);
        ar << m_LightboxStyle << m_RotatePolaroids << m_VariablePolaroidSizes << m_PolaroidScales
           << m_PolaroidRotations << m_LightboxSettings;
        return ar.IsOk();
    }
    // Mirrors the storing half field by field; note that underline comes before italic. A swapped
    // pair would shift or mix up values without any error.
    ar >> m_Columns >> m_MaintainAspectRatio >> m_IncludeTitle;
    SerializeColor(ar, m_TextColor);
    ar >> m_strFontFamily >> m_FontBold >> m_FontUnderline >> m_FontItalic >> m_TextAlign >> m_nFontSize >>
        m_CellPadding >> m_CellSpacing >> m_HorizontalAlign;
    // Sizes up to 5 are replaced, not raised to the nearest limit: 5 becomes 12 while 6 stays 6.
    if (m_nFontSize <= 5)
        m_nFontSize = 12;
    SerializeFileNames(ar);
    // Exactly MostImages entries are accepted. Beyond that reading stops here, with the remaining
    // fields unread, and the caller gets false.
    if (m_Images.size() > static_cast<size_t>(MostImages))
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    ar >> reserved >> reserved >> m_Target >> reservedInt >> m_GenerateThumbnails >> m_ThumbnailPrefix >>
        m_TargetName >> m_ThumbnailWidth >> m_ThumbnailHeight >> m_StyleName;
    SerializeColor(ar, m_ImageBorderColor);
    ar >> m_ImageBorderWidth >> m_nBorderStyle >> m_ReservedFlag;
    SerializeModifiedImages(ar);
    ar >> m_LightboxStyle;
    // An older record ends its gallery fields with the lightbox style; reading on would consume
    // data that belongs to whatever follows.
    if (CBriselDoc::GetFileVersion(ar) >= kPolaroidVersion)
        ar >> m_RotatePolaroids >> m_VariablePolaroidSizes >> m_PolaroidScales >> m_PolaroidRotations >>
            m_LightboxSettings;
    m_StyleName = StoredStyleName(m_StyleName);
    // Damaged numbers are brought into the ranges the rows offer; a side of
    // the thumbnail size that is not positive means "Variable".
    m_Columns = std::max(0, std::min(m_Columns, 99));
    m_CellPadding = std::max(0, std::min(m_CellPadding, 99));
    m_CellSpacing = std::max(0, std::min(m_CellSpacing, 99));
    m_ImageBorderWidth = std::max(0, std::min(m_ImageBorderWidth, 99));
    // The two sides stand or fall together: 160 by 0 becomes -1 by -1, since a fixed table needs
    // both. A side of 4000 is kept, 4001 is not.
    if (m_ThumbnailWidth <= 0 || m_ThumbnailHeight <= 0 || m_ThumbnailWidth > 4000 || m_ThumbnailHeight > 4000)
        m_ThumbnailWidth = m_ThumbnailHeight = -1;
    if (m_TextAlign < 0 || m_TextAlign > 2)
        m_TextAlign = 1;
    if (m_HorizontalAlign < 0 || m_HorizontalAlign > 2)
        m_HorizontalAlign = 1;
    // This field is inherited and not read in this method; the check covers the value it already
    // has.
    if (m_nVerticalAlign < 0 || m_nVerticalAlign > 2)
        m_nVerticalAlign = 0;
    if (m_Target < 0 || m_Target > 5)
        m_Target = TargetSame;
    if (m_nFontSize > 999)
        m_nFontSize = 999;
    // A cache built for the previous list would no longer match the entries just read.
    m_ImagesLoaded = false;
    return ar.IsOk();
}

void CWebPhotoGallery::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each row gives a field with its lowest and highest value. -1 stays allowed for the thumbnail
    // sides because it stands for a variable size.
    storedgeometry::ClampEach({{m_Columns, 0, 99},
                               {m_CellPadding, 0, 99},
                               {m_CellSpacing, 0, 99},
                               {m_ThumbnailWidth, -1, 999},
                               {m_ThumbnailHeight, -1, 999},
                               {m_TextAlign, 0, 2},
                               {m_HorizontalAlign, 0, 2},
                               {m_nVerticalAlign, -1, 2},
                               {m_Target, 0, 4},
                               {m_nBorderStyle, 0, 8},
                               {m_ImageBorderWidth, 0, 99},
                               {m_nFontSize, 1, 999}});
}

// Stores the files themselves in entry order, without writing a count. Reading goes through
// m_Images again, so Serialize must have restored the list first.
void CWebPhotoGallery::SerializeFileContents(wxSerialize& ar)
{
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        for (const wxString& entry : m_Images)
            m_pDoc->StoreFile(ar, ImageEntryField(entry, 0));
        return;
    }
    for (wxString& entry : m_Images)
    {
        // After a failed read the remaining entries keep the paths they had.
        if (!ar.IsOk())
            break;
        const wxString path = m_pDoc->LoadFile(ar);
        // The entry now points to the file LoadFile returned; its title is kept.
        entry = JoinImageEntry(path, ImageEntryField(entry, 1));
    }
    m_ImagesLoaded = false;
}

// Copies settings one by one, so a new setting has to be added here as well as in CommonConstruct
// and both halves of Serialize. The bitmap cache and the loaded frame are left out; the clone
// loads its own at its first Draw.
CBriselObject* CWebPhotoGallery::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebPhotoGallery(m_rect);
    CloneBaseMembers(clone);
    clone->m_Images = m_Images;
    clone->m_Columns = m_Columns;
    clone->m_MaintainAspectRatio = m_MaintainAspectRatio;
    clone->m_IncludeTitle = m_IncludeTitle;
    clone->m_TextColor = m_TextColor;
    clone->m_ReservedFlag = m_ReservedFlag;
    clone->m_TextAlign = m_TextAlign;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_FontBold = m_FontBold;
    clone->m_FontItalic = m_FontItalic;
    clone->m_FontUnderline = m_FontUnderline;
    clone->m_CellPadding = m_CellPadding;
    clone->m_CellSpacing = m_CellSpacing;
    clone->m_HorizontalAlign = m_HorizontalAlign;
    clone->m_GenerateThumbnails = m_GenerateThumbnails;
    clone->m_ThumbnailPrefix = m_ThumbnailPrefix;
    clone->m_Target = m_Target;
    clone->m_TargetName = m_TargetName;
    clone->m_ThumbnailWidth = m_ThumbnailWidth;
    clone->m_ThumbnailHeight = m_ThumbnailHeight;
    clone->m_StyleName = m_StyleName;
    clone->m_ImageBorderColor = m_ImageBorderColor;
    clone->m_ImageBorderWidth = m_ImageBorderWidth;
    clone->m_nBorderStyle = m_nBorderStyle;
    clone->m_LightboxStyle = m_LightboxStyle;
    clone->m_LightboxSettings = m_LightboxSettings;
    clone->m_RotatePolaroids = m_RotatePolaroids;
    clone->m_VariablePolaroidSizes = m_VariablePolaroidSizes;
    clone->m_PolaroidScales = m_PolaroidScales;
    clone->m_PolaroidRotations = m_PolaroidRotations;
    // Without a document the clone is attached to nothing and is left to the caller.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}
