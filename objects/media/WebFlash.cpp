// CWebFlash: fields, record, copying, the canvas picture, the markup and
// the files copied at publish.
#include "objects/media/WebFlash.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/media/FlashMarkup.h"
#include "objects/media/MediaPictures.h"
#include "objects/media/WebAudioVideo.h"

#include <wx/dc.h>

// Keeps the settings of one Flash movie and turns them into a project record, a canvas
// placeholder, page markup and published files. Settings start in CommonConstruct, are replaced by
// Serialize on loading, and are gathered by GetFlashHtml into an SFlashMovie, from which
// FlashMarkup builds the tags. The movie and its alternative picture travel as a pair, in the same
// order in the asset methods and in SerializeFileContents. SetAssetFileName marks the assets
// modified, and CopyObjectSpecificFiles looks at that mark when only changed files are to be
// published. The YouTube object reuses the fields, CopyFlashFields and GetFlashHtml.
wxIMPLEMENT_DYNAMIC_CLASS(CWebFlash, CBriselObject);

using FieldSupport::Item;

namespace
{
// Most flash variables a record may hold; more come only from damaged files.
const int kMostVariables = 10000;
const char* const kMovieExtensions[] = {"swf", "flv", "f4v", "mp4", nullptr};
const char* const kPictureExtensions[] = {"gif", "jpg", "jpeg", "png", "webp", "svg", "bmp", nullptr};

// Compares the part after the last dot, in lower case, with a list of lower-case extensions.
// "Movie.SWF" gives "swf" and matches; a name without a dot gives an empty extension, which
// matches none of the entries.
bool HasExtension(const wxString& file, const char* const* list)
{
    // The folder part goes first, so that a dot in a folder name is not taken for the start of the
    // extension.
    const wxString name = StripFileName(file);
    const int dot = name.Find('.', true);
    const wxString extension = dot == wxNOT_FOUND ? wxString() : name.Mid(static_cast<size_t>(dot) + 1).Lower();
    // The list carries no length: the loop stops at its closing nullptr, which a new list must
    // have too.
    for (; *list; ++list)
        if (extension == *list)
            return true;
    return false;
}
} // namespace

CWebFlash::CWebFlash()
{
    CommonConstruct();
}

CWebFlash::CWebFlash(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebFlash::~CWebFlash() = default;

// Run by both constructors. It is not virtual, so while a derived object is built this version
// runs first and the derived class then sets its own values over these.
void CWebFlash::CommonConstruct()
{
    m_bAutoStart = true;
    m_bLoop = false;
    m_bDisplayMenu = false;
    m_strFileName.clear();
    m_strQuality = wxS("High");
    m_strScale = wxS("ExactFit");
    m_strVersion = wxS("8,0,0,0");
    m_strWindowMode = wxS("Transparent");
    m_bAllowFullscreen = false;
    m_strScriptAccess = wxS("sameDomain");
    m_bUseSwfObject = false;
    m_arrFlashVars.Clear();
    m_strAltImage.clear();
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
    // A provisional size; Draw replaces it with the real one once the logo bitmap exists.
    m_nLogoWidth = m_nLogoHeight = 32;
}

wxString CWebFlash::GetName()
{
    return wxS("Flash");
}

int CWebFlash::GetImageIndex()
{
    return 18;
}

// The movie, then the picture shown where the movie cannot play.
int CWebFlash::GetAssetCount()
{
    return CountFileFields({&m_strFileName, &m_strAltImage});
}

wxString CWebFlash::GetAssetFileName(int index)
{
    // Uses the same fields in the same order as GetAssetCount and SetAssetFileName; the three must
    // change together, or an index would name different files. An index without a field gives an
    // empty string.
    const wxString* field = FileFieldAt({&m_strFileName, &m_strAltImage}, index);
    return field ? *field : wxString();
}

void CWebFlash::SetAssetFileName(int index, wxString& file)
{
    if (wxString* field = FileFieldAt({&m_strFileName, &m_strAltImage}, index))
        *field = file;
    SetModifiedAssets(true);
}

// The object and embed pair cannot be valid HTML5: HTML5 pages always get
// the SWFObject form.
bool CWebFlash::IncludeSwfObject()
{
    // GetFlashHtml repeats this condition for the markup. Both must agree, or a page could call
    // SWFObject without loading it.
    return m_bUseSwfObject || UseHTML5();
}

bool CWebFlash::Serialize(wxSerialize& ar)
{
    // The values carry no names in the record, so the order of the calls below is the format. A
    // new field belongs at the end, behind a version check, or older records would be read out of
    // step.
    if (!CBriselObject::Serialize(ar))
        return false;
    const int version = ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
    CBriselDoc::SerializeProjectFileName(ar, m_strFileName);
    Item(ar, m_strVersion);
    Item(ar, m_strQuality);
    Item(ar, m_strScale);
    Item(ar, m_bAutoStart);
    Item(ar, m_bLoop);
    Item(ar, m_bDisplayMenu);
    Item(ar, m_strWindowMode);
    Item(ar, m_bAllowFullscreen);
    Item(ar, m_bUseSwfObject);
    // Empties the list before loading, so that entries already in the object cannot mix with those
    // of the record.
    if (!ar.IsStoring())
        m_arrFlashVars.Clear();
    if (!FieldSupport::StringList(ar, m_arrFlashVars, kMostVariables))
        return false;
    Item(ar, m_strScriptAccess);
    // The alternative picture is one string like the movie, kept relative to
    // the project so that a moved project keeps it.
    if (version >= 188)
        CBriselDoc::SerializeProjectFileName(ar, m_strAltImage);
    return ar.IsOk();
}

// Stores or loads the files themselves, as Serialize does only their names. Both passes visit the
// movie first and the picture second.
void CWebFlash::SerializeFileContents(wxSerialize& ar)
{
    // An object not yet attached to a document takes the one the archive carries as its user data.
    // Without either, nothing is read or written.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    for (wxString* file : {&m_strFileName, &m_strAltImage})
    {
        if (ar.IsStoring())
        {
            // A web address has no local file to embed. An empty name is stored in its place, so
            // that the record still has two entries and loading stays in step.
            m_pDoc->StoreFile(ar, IsURL(*file) ? wxString() : *file);
            continue;
        }
        if (!ar.IsOk())
            return;
        // An empty path keeps the name that the field already had, for instance a web address.
        const wxString path = m_pDoc->LoadFile(ar);
        if (!path.empty())
            *file = path;
    }
}

// Also used by the YouTube object's Clone. A new setting has to be added here as well as in
// CommonConstruct and Serialize, or copies would silently fall back to its default.
void CWebFlash::CopyFlashFields(CWebFlash* target) const
{
    target->m_bAutoStart = m_bAutoStart;
    target->m_bLoop = m_bLoop;
    target->m_bDisplayMenu = m_bDisplayMenu;
    target->m_strFileName = m_strFileName;
    target->m_strQuality = m_strQuality;
    target->m_strScale = m_strScale;
    target->m_strVersion = m_strVersion;
    target->m_strWindowMode = m_strWindowMode;
    target->m_bAllowFullscreen = m_bAllowFullscreen;
    target->m_strScriptAccess = m_strScriptAccess;
    target->m_bUseSwfObject = m_bUseSwfObject;
    target->m_arrFlashVars = m_arrFlashVars;
    target->m_strAltImage = m_strAltImage;
}

CBriselObject* CWebFlash::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebFlash(m_rect);
    CloneBaseMembers(clone);
    CopyFlashFields(clone);
    // Without a document the clone is added nowhere, and the returned pointer is the caller's to
    // keep.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

void CWebFlash::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, because normalizing would otherwise change the stored rectangle just by
    // painting it.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    dc->SetPen(wxPen(wxColour(201, 201, 201), 1));
    dc->SetBrush(wxBrush(wxColour(246, 246, 246)));
    dc->DrawRectangle(rect);
    // The logo is made at the first drawing and kept. Its size is taken before DrawLogo runs.
    if (!m_pLogoBitmap)
    {
        m_pLogoBitmap = new wxBitmap(MediaTypePicture(FlashPlayer));
        m_nLogoWidth = m_pLogoBitmap->GetWidth();
        m_nLogoHeight = m_pLogoBitmap->GetHeight();
    }
    DrawLogo(dc, false);
}

wxString CWebFlash::PublishedAddress(const wxString& file)
{
    if (IsURL(file))
        return file;
    // A local file loses its own folder: what remains is the publish sub-folder, if there is one,
    // a slash and the encoded file name.
    const wxString subFolder = CBriselApp::GetPublishSubFolder(file);
    return (subFolder.empty() ? wxString() : subFolder + wxS("/")) + URLEncode(StripFileName(file));
}

// Takes the movie's address as a parameter, so that the YouTube object can pass a player address
// instead of a published file.
wxString CWebFlash::GetFlashHtml(const wxString& movieAddress, bool noCustom)
{
    SFlashMovie movie;
    movie.m_strId = m_strID;
    movie.m_strMovie = movieAddress;
    // An empty picture stays empty here; otherwise the sub-folder alone could come out as an
    // address.
    movie.m_strImage = m_strAltImage.empty() ? wxString() : PublishedAddress(m_strAltImage);
    movie.m_strVersion = m_strVersion;
    movie.m_strQuality = m_strQuality;
    movie.m_strScale = m_strScale;
    movie.m_strWindowMode = m_strWindowMode;
    movie.m_strScriptAccess = m_strScriptAccess;
    movie.m_bAutoStart = m_bAutoStart;
    movie.m_bLoop = m_bLoop;
    movie.m_bMenu = m_bDisplayMenu;
    movie.m_bFullscreen = m_bAllowFullscreen;
    movie.m_bSwfObject = m_bUseSwfObject || UseHTML5();
    movie.m_arrVariables = m_arrFlashVars;
    movie.m_strBeforeTag = m_strBeforeTag;
    movie.m_strInsideTag = m_strInsideTag;
    movie.m_strAfterTag = m_strAfterTag;
    return FlashMarkup(movie, noCustom);
}

void CWebFlash::WriteHTMLCode(CPageBuffer& out, bool noCustom)
{
    out.Append(GetFlashHtml(PublishedAddress(m_strFileName), noCustom));
}

wxString CWebFlash::GetCSS()
{
    wxString css;
    // Animation rules go inside the braces as declarations of this rule; transition rules follow
    // the closing brace.
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS("\r\n{\r\n") << wxS("   left: 0;\r\n")
        << wxS("   top: 0;\r\n") << wxS("   width: 100%;\r\n") << wxS("   height: 100%;\r\n") << GetAnimationCSS()
        << wxS("}\r\n") << GetTransitionCSS(false);
    return css;
}

bool CWebFlash::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // With nothing changed since the mark was last cleared, there is no work, which counts as
    // success.
    if (onlyModified && !m_bAssetsModified)
        return true;
    // Only movies and pictures: a project from elsewhere cannot have any
    // other file of this computer published.
    if (!m_strFileName.empty() && HasExtension(m_strFileName, kMovieExtensions))
        PublishFile(folder, m_strFileName);
    if (!m_strAltImage.empty() && HasExtension(m_strAltImage, kPictureExtensions))
        PublishFile(folder, m_strAltImage);
    return true;
}
