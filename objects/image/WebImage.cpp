// The image object's model: fields and defaults, the archive record,
// copying, first loading of a picture, assets, links and replace.
#include "objects/image/WebImage.h"
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "app/BriselApp.h"
#include "core/FileExistsMemo.h"
#include "core/LinkHelpers.h"
#include "core/SharedColour.h"
#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"
#include "objects/ObjectReadingScope.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cwchar>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(CWebImage, CBriselObject);

namespace
{
// The file-format version that added the CSS3 shadow mode to the record.
const int kVersionCSS3Shadow = 305;

// Marked for translation where it is shown; the project keeps it untranslated
// so that it opens the same in every interface language.
const char* const kDefaultWaterMarkText = wxTRANSLATE("Your text here");

// The toolkit's black, shared by every picture made on this thread.
const wxColour& PictureBlack()
{
    static thread_local const wxColour black(*wxBLACK);
    return black;
}
} // namespace

CWebImage::CWebImage() : m_colWaterMark(PictureBlack())
{
    CommonConstruct();
}

CWebImage::CWebImage(const wxRect& rect) : CBriselObject(rect), m_colWaterMark(PictureBlack())
{
    CommonConstruct();
}

CWebImage::~CWebImage() = default;

void CWebImage::CommonConstruct()
{
    // The base's own fields were given their defaults by its constructor.
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bRotatable = true;
    m_bHideMarginRows = false;
    m_nOpacity = 100;
    m_nImageShadowOffsetX = 0;
    m_nImageShadowOffsetY = 0;
    m_nShadowOpacity = 100;
    const wxColour& black = PictureBlack();
    SetSharedColour(m_colBorder, black);
    m_nBorderWidth = 0;

    m_bReflectionDirty = true;
    m_sizeRendered = wxSize(0, 0);
    m_nLastHitHandle = 0;
    m_bCropMode = false;
    m_rectCrop = wxRect(0, 0, 0, 0);
    m_strPublishError.clear();

    m_nImageReserved1 = 0;
    m_nImageReserved2 = 0;
    m_nImageReserved3 = 1;
    m_strFileName.clear();
    m_strAlternateText.clear();
    m_strLinkURL.clear();
    m_strLinkTarget.clear();
    m_strLinkTitle.clear();
    m_strTitle.clear();
    m_strLinkTagHTML.clear();
    m_bReflection = false;
    m_nReflection = 50;
    m_bShadow = false;
    m_nImageShadowBlur = 10;
    m_strStencil.clear();
    m_nRenderOverride = 0;
    m_nImageReserved4 = 10;
    m_bCSS3Shadow = false;
    SetSharedColour(m_colTransparent, wxNullColour);
    m_arrEffects.DoEmpty();
    m_strRenderTag.clear();
    m_nWaterMarkType = WaterMarkNone;
    // Converted once: every picture read from a project starts from it.
    // A picture made for reading gets both texts from its record instead.
    const bool reading = CObjectReadingScope::IsActive();
    static const wxString defaultWaterMarkText(kDefaultWaterMarkText);
    if (!reading)
        m_strWaterMarkText = defaultWaterMarkText;
    m_nWaterMarkOpacity = 255;
    SetSharedColour(m_colWaterMark, black);
    m_nWaterMarkFontSize = 20;
    static const wxString defaultWaterMarkFont(wxS("Arial"));
    if (!reading)
        m_strWaterMarkFontName = defaultWaterMarkFont;
    m_bWaterMarkBold = true;
    m_bWaterMarkUnderline = false;
    m_bWaterMarkItalic = false;
    m_nWaterMarkHorzAlign = 1;
    m_nWaterMarkHorzOffset = 0;
    m_nWaterMarkVertAlign = 1;
    m_nWaterMarkVertOffset = 0;
    m_bWaterMarkRepeat = false;
    m_strUniqueName.clear();
}

bool CWebImage::GetStackedSize(wxDC* /*dc*/, int /*width*/, wxSize& size)
{
    wxLogNull quiet;
    wxImage picture;
    if (m_strFileName.empty() || !wxFileName::FileExists(m_strFileName) ||
        !picture.LoadFile(m_strFileName, wxBITMAP_TYPE_ANY) || !picture.IsOk())
        return false;
    size = wxSize(picture.GetWidth(), picture.GetHeight());
    return true;
}

wxString CWebImage::GetName()
{
    return wxS("Image");
}

int CWebImage::GetImageIndex()
{
    return 3;
}

bool CWebImage::HasEvents()
{
    return true;
}

bool CWebImage::UseDIV()
{
    return true;
}

// ---- Assets and links ------------------------------------------------------------

int CWebImage::GetAssetCount()
{
    return m_strLinkURL.Contains(wxS("file://")) ? 2 : 1;
}

wxString CWebImage::GetAssetFileName(int index)
{
    if (index == 1)
        return GetLinkedFile(m_strLinkURL);
    return m_strFileName;
}

void CWebImage::SetAssetFileName(int index, wxString& file)
{
    if (index == 1)
        UpdateLinkedFile(m_strLinkURL, file);
    else
        m_strFileName = file;
    FreeMemory();
    m_bAssetsModified = true;
}

int CWebImage::GetURLCount()
{
    return 1;
}

wxString CWebImage::GetURL(int /*index*/)
{
    return m_strLinkURL;
}

bool CWebImage::IncludePopupScript(const wxString& text)
{
    // The one link is looked at where it is; kinds derived from the picture
    // have links of their own.
    if (GetClassInfo() != wxCLASSINFO(CWebImage))
        return CBriselObject::IncludePopupScript(text);
    // The page asks each picture for a call or two: most links hold none of
    // the call's first character where the call could start, told by one
    // look for it.
    const std::wstring& link = m_strLinkURL.ToStdWstring();
    const std::wstring& call = text.ToStdWstring();
    if (call.empty())
        return true;
    if (link.size() < call.size() || !std::wmemchr(link.data(), call[0], link.size() - call.size() + 1))
        return false;
    return link.find(call) != std::wstring::npos;
}

void CWebImage::SetURL(int /*index*/, wxString& url)
{
    m_strLinkURL = url;
}

void CWebImage::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    ReplaceWithOptions(m_strTitle, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strAlternateText, find, replace, wholeWord, matchCase);
}

bool CWebImage::IsResponsive()
{
    return m_nAngle == 0 && !m_bReflection && (!m_bShadow || m_bCSS3Shadow) && m_strRenderTag.empty();
}

void CWebImage::ResetUniqueName()
{
    m_strUniqueName.clear();
}

bool CWebImage::HoldsNoRenderings() const
{
    return m_Image.HoldsNothing() && m_ShadowImage.HoldsNothing() && m_ReflectionImage.HoldsNothing() &&
           m_RotatedImage.HoldsNothing() && HoldsNoCachedPictures();
}

void CWebImage::FreeMemory()
{
    if (m_bLeavingPage)
        m_Image.UnloadKeepingRendering();
    else
        m_Image.UnloadImage();
    m_ShadowImage.UnloadImage();
    m_ReflectionImage.UnloadImage();
    m_RotatedImage.UnloadImage();
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    CBriselObject::FreeMemory();
}

void CWebImage::FreeMemoryOfPageLeft()
{
    // A picture drawn as it is (not turned, without a shadow or a
    // reflection) keeps its rendering at the size the page shows it: coming
    // back to a page of photographs then reads no file and scales nothing.
    // What else it shows is made again from the file.
    // Kinds built on the picture drop what they hold themselves in their
    // FreeMemory, which is called whole.
    m_bLeavingPage = m_nAngle == 0 && !m_bShadow && !(m_bReflection && m_nReflection > 0) && m_strRenderTag.empty();
    FreeMemory();
    m_bLeavingPage = false;
}

// ---- Archive ---------------------------------------------------------------------

namespace
{
// The picture's numbers of a record with one out of range, each brought into
// its range; apart, so that the look at a valid record's numbers stays short.
__attribute__((noinline)) void ClampStoredPictureNumbers(CWebImage& image)
{
    using namespace storedgeometry;
    ClampSpacing(image.m_nBorderWidth);
    ClampSpacing(image.m_nImageShadowBlur);
    for (int* offset : {&image.m_nImageShadowOffsetX, &image.m_nImageShadowOffsetY, &image.m_nWaterMarkHorzOffset,
                        &image.m_nWaterMarkVertOffset})
        ClampOffset(*offset);
    Clamp(image.m_nWaterMarkFontSize, 0, kMaxSize);
}
} // namespace

bool CWebImage::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;

    if (ar.IsStoring())
    {
        CBriselDoc::SerializeProjectFileName(ar, m_strFileName);
        ar << m_nImageReserved3 << m_strAlternateText << m_nBorderWidth;
        ar << m_strLinkURL << m_strLinkTarget << m_nImageReserved1 << m_nImageReserved2;
        SerializeColor(ar, m_colBorder);
        ar << m_strTitle << m_strLinkTagHTML << m_strUniqueName;
        m_arrEffects.SerializeRecords(ar, CEffect::MinStoredBytes);
        ar << m_bReflection << m_nReflection;
        ar << m_nImageShadowOffsetX << m_nImageShadowOffsetY << m_nShadowOpacity;
        SerializeColor(ar, m_colImageShadow);
        ar << m_nImageShadowBlur << m_nOpacity << m_strStencil << m_bShadow << m_strRenderTag;
        SerializeColor(ar, m_colTransparent);
        ar << m_nWaterMarkType << m_strWaterMarkText << m_nWaterMarkOpacity;
        SerializeColor(ar, m_colWaterMark);
        ar << m_nWaterMarkFontSize << m_strWaterMarkFontName;
        ar << m_bWaterMarkBold << m_bWaterMarkItalic << m_bWaterMarkUnderline;
        ar << m_nWaterMarkHorzAlign << m_nWaterMarkHorzOffset << m_nWaterMarkVertAlign << m_nWaterMarkVertOffset;
        ar << m_bWaterMarkRepeat << m_strLinkTitle << m_nRenderOverride << m_nImageReserved4;
        ar << m_bCSS3Shadow;
        return ar.IsOk();
    }

    const int version = CBriselDoc::GetFileVersion(ar);
    CBriselDoc::SerializeProjectFileName(ar, m_strFileName);
    // The runs of numbers, flags and texts that are mostly empty between
    // the other texts are read in one go each.
    ar >> m_nImageReserved3 >> m_strAlternateText >> m_nBorderWidth;
    ar >> m_strLinkURL >> m_strLinkTarget;
    ar.ReadRun(m_nImageReserved1, m_nImageReserved2);
    SerializeColor(ar, m_colBorder);
    ar >> m_strTitle;
    ar.ReadRun(m_strLinkTagHTML, m_strUniqueName);
    // The list stops at its first damaged record; a count the stream cannot
    // hold creates nothing.
    m_arrEffects.SerializeRecords(ar, CEffect::MinStoredBytes);
    ar.ReadRun(m_bReflection, m_nReflection, m_nImageShadowOffsetX, m_nImageShadowOffsetY, m_nShadowOpacity);
    SerializeColor(ar, m_colImageShadow);
    ar.ReadRun(m_nImageShadowBlur, m_nOpacity, m_strStencil, m_bShadow, m_strRenderTag);
    SerializeColor(ar, m_colTransparent);
    ar >> m_nWaterMarkType >> m_strWaterMarkText >> m_nWaterMarkOpacity;
    SerializeColor(ar, m_colWaterMark);
    ar >> m_nWaterMarkFontSize >> m_strWaterMarkFontName;
    if (version >= kVersionCSS3Shadow)
        ar.ReadRun(m_bWaterMarkBold, m_bWaterMarkItalic, m_bWaterMarkUnderline, m_nWaterMarkHorzAlign,
                   m_nWaterMarkHorzOffset, m_nWaterMarkVertAlign, m_nWaterMarkVertOffset, m_bWaterMarkRepeat,
                   m_strLinkTitle, m_nRenderOverride, m_nImageReserved4, m_bCSS3Shadow);
    else
        ar.ReadRun(m_bWaterMarkBold, m_bWaterMarkItalic, m_bWaterMarkUnderline, m_nWaterMarkHorzAlign,
                   m_nWaterMarkHorzOffset, m_nWaterMarkVertAlign, m_nWaterMarkVertOffset, m_bWaterMarkRepeat,
                   m_strLinkTitle, m_nRenderOverride, m_nImageReserved4);

    // Damaged numbers would overflow in the drawing and the published picture.
    if (__builtin_expect(!storedgeometry::AllSpacings(m_nBorderWidth, m_nImageShadowBlur, m_nWaterMarkFontSize) ||
                             !storedgeometry::AllOffsets(m_nImageShadowOffsetX, m_nImageShadowOffsetY,
                                                         m_nWaterMarkHorzOffset, m_nWaterMarkVertOffset),
                         0))
        ClampStoredPictureNumbers(*this);

    // The renderings of an older state are no longer valid. An object just
    // made for the record holds none, and FreeMemory would only mark them
    // to be made.
    if (HoldsNoRenderings())
    {
        m_bRenderDirty = true;
        m_bReflectionDirty = true;
    }
    else
        FreeMemory();

    // Pictures that are not on this computer are reported once after opening.
    if (CBriselApp::s_nMissingImages != -1 &&
        (m_strFileName.empty() || IsURL(m_strFileName) || !CFileExistsMemo::FileExists(m_strFileName)))
        ++CBriselApp::s_nMissingImages;
    return ar.IsOk();
}

void CWebImage::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nBorderStyle, 0, 8},
                               {m_nBorderWidth, 0, 99},
                               {m_nBorderRadius, 0, 99},
                               {m_nImageShadowBlur, 0, 100},
                               {m_nImageShadowOffsetX, -99, 100},
                               {m_nImageShadowOffsetY, -99, 100},
                               {m_nShadowOpacity, 0, 100},
                               {m_nReflection, 0, 100},
                               {m_nWaterMarkType, WaterMarkNone, WaterMarkEmbossed},
                               {m_nWaterMarkOpacity, 0, 255},
                               {m_nWaterMarkHorzAlign, 0, 2},
                               {m_nWaterMarkHorzOffset, 0, 100},
                               {m_nWaterMarkVertAlign, 0, 2},
                               {m_nWaterMarkVertOffset, 0, 100}});
}

void CWebImage::SerializeFileContents(wxSerialize& ar)
{
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_strFileName);
        return;
    }
    // A template without the picture's bytes keeps the name it was saved with.
    const wxString path = m_pDoc->LoadFile(ar);
    if (!path.empty())
    {
        m_strFileName = path;
        FreeMemory();
    }
}

// ---- Copying ---------------------------------------------------------------------

void CWebImage::CopyImageMembers(CWebImage& target) const
{
    if (&target == this)
        return;
    target.m_strFileName = m_strFileName;
    target.m_strAlternateText = m_strAlternateText;
    target.m_nBorderWidth = m_nBorderWidth;
    target.m_strLinkURL = m_strLinkURL;
    target.m_strLinkTarget = m_strLinkTarget;
    target.m_strLinkTitle = m_strLinkTitle;
    target.m_nBorderStyle = m_nBorderStyle;
    target.m_colTransparent = m_colTransparent;
    target.m_strTitle = m_strTitle;
    target.m_colBorder = m_colBorder;
    target.m_strLinkTagHTML = m_strLinkTagHTML;
    target.m_arrEffects = m_arrEffects;
    target.m_nAngle = m_nAngle;
    target.m_bReflection = m_bReflection;
    target.m_nReflection = m_nReflection;
    target.m_nOpacity = m_nOpacity;
    target.m_bShadow = m_bShadow;
    target.m_nImageShadowOffsetX = m_nImageShadowOffsetX;
    target.m_nImageShadowOffsetY = m_nImageShadowOffsetY;
    target.m_nShadowOpacity = m_nShadowOpacity;
    target.m_colImageShadow = m_colImageShadow;
    target.m_nImageShadowBlur = m_nImageShadowBlur;
    target.m_strStencil = m_strStencil;
    target.m_nRenderOverride = m_nRenderOverride;
    target.m_nImageReserved4 = m_nImageReserved4;
    target.m_strRenderTag = m_strRenderTag;
    target.m_nWaterMarkType = m_nWaterMarkType;
    target.m_strWaterMarkText = m_strWaterMarkText;
    target.m_nWaterMarkOpacity = m_nWaterMarkOpacity;
    target.m_colWaterMark = m_colWaterMark;
    target.m_nWaterMarkFontSize = m_nWaterMarkFontSize;
    target.m_strWaterMarkFontName = m_strWaterMarkFontName;
    target.m_bWaterMarkBold = m_bWaterMarkBold;
    target.m_bWaterMarkItalic = m_bWaterMarkItalic;
    target.m_bWaterMarkUnderline = m_bWaterMarkUnderline;
    target.m_nWaterMarkHorzAlign = m_nWaterMarkHorzAlign;
    target.m_nWaterMarkHorzOffset = m_nWaterMarkHorzOffset;
    target.m_nWaterMarkVertAlign = m_nWaterMarkVertAlign;
    target.m_nWaterMarkVertOffset = m_nWaterMarkVertOffset;
    target.m_bWaterMarkRepeat = m_bWaterMarkRepeat;
    target.m_bCSS3Shadow = m_bCSS3Shadow;
    target.m_bRenderDirty = true;
    target.m_bReflectionDirty = true;
}

CBriselObject* CWebImage::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebImage* clone = new CWebImage(m_rect);
    CloneBaseMembers(clone);
    CopyImageMembers(*clone);
    if (doc && item)
        doc->Add(item, clone);
    // A copied page keeps its object ids and names, whatever the document gave.
    CopyIdentityTo(clone);
    return clone;
}

// ---- First loading ---------------------------------------------------------------

bool CWebImage::Initialize(const wxString& path, wxString* error)
{
    // Exact comparison: on this system "Photo.jpg" and "photo.jpg" are two files.
    if (path == m_strFileName)
        return true;

    m_strFileName = path;
    // A new picture is prepared with the effects, stencil and watermark the
    // object already has.
    FreeMemory();
    const bool loaded = PrepareWorkingImage(false);
    if (!loaded)
    {
        if (error)
        {
            *error = _("Failed to load image");
            if (!m_Image.GetError().empty())
                *error += "\n" + m_Image.GetError();
        }
    }
    else
    {
        const int width = m_Image.m_Image.GetWidth();
        const int height = m_Image.m_Image.GetHeight();
        const int wanted = width + 2 * m_nBorderWidth;
        CBriselUi* ui = CBriselUi::Get();
        const int canvasWidth = ui && m_pView ? ui->GetCanvasClientWidth(m_pView) : 0;
        wxRect rect = m_rect;
        if (canvasWidth > 0 && canvasWidth < wanted && width > 0 && height > 0)
        {
            // Half the window, keeping the picture's aspect ratio; the border
            // is then not added.
            rect.width = canvasWidth / 2;
            rect.height = static_cast<int>(rect.width / (static_cast<double>(width) / height));
        }
        else
        {
            rect.width = wanted;
            rect.height = height + 2 * m_nBorderWidth;
        }
        MoveTo(rect, m_pView);
        Invalidate();
    }

    m_bAssetsModified = true;
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(m_pView);
    return loaded;
}

bool CWebImage::RestoreOriginalSize(bool apply)
{
    if (!apply)
        return true;
    PrepareWorkingImage(false);
    if (!m_Image.IsLoaded())
        return true;
    wxRect rect = m_rect;
    rect.width = m_Image.m_Image.GetWidth() + 2 * m_nBorderWidth;
    rect.height = m_Image.m_Image.GetHeight() + 2 * m_nBorderWidth;
    MoveTo(rect, m_pView);
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    Invalidate();
    return true;
}

void CWebImage::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::SubMenu, 0, wxTRANSLATE("Image Tools"), false});
    entries.push_back({CContextEntry::Command, ID_IMAGE_ROTATE_LEFT, wxTRANSLATE("Rotate Left 90 degrees"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_ROTATE_RIGHT, wxTRANSLATE("Rotate Right 90 degrees"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_FLIP_HORIZONTAL, wxTRANSLATE("Flip Horizontal"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_FLIP_VERTICAL, wxTRANSLATE("Flip Vertical"), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_IMAGE_MORE_CONTRAST, wxTRANSLATE("&More Contrast"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_LESS_CONTRAST, wxTRANSLATE("&Less Contrast"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_MORE_BRIGHTNESS, wxTRANSLATE("More &Brightness"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_LESS_BRIGHTNESS, wxTRANSLATE("Less Bright&ness"), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_IMAGE_HUE_SATURATION, wxTRANSLATE("Hue/Saturation..."), false});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_IMAGE_CROP, wxTRANSLATE("&Crop"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_RESAMPLE, wxTRANSLATE("Resample"), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_SLICE, wxTRANSLATE("Slice..."), true});
    entries.push_back({CContextEntry::Command, ID_IMAGE_STENCIL, wxTRANSLATE("Stencil..."), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_IMAGE_WATER_MARK, wxTRANSLATE("Water Mark..."), false});
    entries.push_back({CContextEntry::EndSubMenu, 0, nullptr, false});
    entries.push_back({CContextEntry::ImageEffects, 0, wxTRANSLATE("Image Effects"), false});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_RESTORE_ORIGINAL_SIZE, wxTRANSLATE("Restore Original Size"), false});
}
