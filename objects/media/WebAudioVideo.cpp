// CWebAudioVideo: fields, record, copying, assets, the document-ready
// script, the resources the page needs and the files copied at publish.
#include "objects/media/WebAudioVideo.h"
#include "core/StoredGeometry.h"

#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/ColorHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/LightboxScript.h"

#include <wx/filename.h>
#include <wx/intl.h>

// Lets wxWidgets create the class by its name, which needs the constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CWebAudioVideo, CBriselObject);

using FieldSupport::Item;

namespace
{
const wxString kJQuery = wxS("jquery-1.11.2.min.js");
const wxString kPlayerScript = wxS("bz.videoplayer.min.js");
const wxString kFlashMovie = wxS("bz.videoplayer.swf");

// The list has to end with nullptr and hold lower-case extensions, because only the file's side is
// lowered: "Clip.MP4" is compared as "mp4". A name without an extension matches nothing.
bool HasExtension(const wxString& file, const char* const* list)
{
    const wxString extension = wxFileName(StripFileName(file)).GetExt().Lower();
    for (; *list; ++list)
        if (extension == *list)
            return true;
    return false;
}

// Both the publish warning and the copying read these lists, so an added extension changes the two
// together.
const char* const kMediaExtensions[] = {"mp3", "ogg", "oga", "ogv", "opus", "wav", "mp4", "m4a", "m4v", "webm",
                                        "mov", "qt", "aac", "flac", "flv", "f4v", "swf", "wma", "wmv", "avi", "asf",
                                        "mpg", "mpeg", "mid", "midi", "rm", "ra", "ram", "rv", "3gp", "mkv", nullptr};
// CVideoLightbox::IsPicture holds the same extensions in a list of its own; a change here belongs
// there too.
const char* const kPictureExtensions[] = {"gif", "jpg", "jpeg", "png", "webp", "svg", "bmp", nullptr};
} // namespace

CWebAudioVideo::CWebAudioVideo()
{
    CommonConstruct();
}

CWebAudioVideo::CWebAudioVideo(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebAudioVideo::~CWebAudioVideo() = default;

// Both constructors get their values here. They are also what a fresh object keeps when it is read
// from an older project: a record before version 106 has no m_nType, so the player stays
// FlashPlayer. The HTML5 tools set their type only after construction.
void CWebAudioVideo::CommonConstruct()
{
    m_strFileName.clear();
    m_bAutoStart = true;
    m_bHide = false;
    m_bLoop = false;
    m_bCache = true;
    m_bController = true;
    m_strControls = wxS("ImageWindow");
    m_strConsole = wxS("video");
    m_strImage.clear();
    m_clrReserved1 = wxColour();
    m_clrReserved2 = wxColour();
    m_strTitle.clear();
    m_strDescription.clear();
    m_bShowInfoButton = m_bShowFullscreenButton = m_bShowScaleButton = true;
    m_bShowVolumeControls = m_bShowTime = m_bShowLargePlayButton = true;
    // The reserved fields keep their places in the record, so Serialize and Clone carry them along
    // with the others.
    m_nReserved1 = 3;
    m_nReserved2 = 3;
    m_bReserved1 = m_bReserved2 = m_bReserved3 = true;
    m_nBufferTime = 1;
    m_nTimelineInterval = 1000;
    m_nVolume = 8;
    m_nReserved3 = 2;
    m_nControlSpacing = 10;
    m_nControlBarHeight = 25;
    m_nVolumeLength = 100;
    m_clrButton = wxColour(255, 255, 255);
    m_clrControlBar = wxColour(68, 68, 68);
    m_nReserved4 = 10;
    m_clrGradient = wxColour(52, 52, 52);
    m_nReserved5 = 10;
    m_clrReserved3 = wxColour(85, 148, 210);
    m_nReserved6 = 5;
    m_clrTime = wxColour(255, 255, 255);
    m_nReserved7 = 10;
    m_clrTotalTime = wxColour(192, 192, 192);
    m_nReserved8 = 10;
    m_clrReserved4 = wxColour(255, 255, 255);
    m_clrReserved5 = wxColour(136, 136, 136);
    m_nSliderHeight = 3;
    m_clrSlider = wxColour(192, 192, 192);
    m_nReserved9 = 10;
    m_clrSliderTracker = wxColour(0, 153, 255);
    m_nReserved10 = 10;
    m_clrReserved6 = wxColour(0, 153, 255);
    m_nReserved11 = 6;
    m_clrTitle = wxColour(71, 210, 255);
    m_clrDescription = wxColour(255, 255, 255);
    m_clrCaptionBackground = wxColour(0, 0, 0);
    m_nInfoBackgroundOpacity = 50;
    m_bShowControls = true;
    m_bPreload = false;
    m_bMuteAudio = false;
    m_strAltFormat1.clear();
    m_strAltFormat2.clear();
    m_strPoster.clear();
    m_nType = FlashPlayer;
    m_bEnableHTML5 = false;
    ResetLightbox();
    m_colFill = wxColour(75, 75, 75);
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
    // The logo depends on m_nType, so it is refreshed last here and again wherever the type is set
    // or read.
    UpdateLogo();
}

wxString CWebAudioVideo::GetName()
{
    return wxS("MediaPlayer");
}

int CWebAudioVideo::GetImageIndex()
{
    return 20;
}

// ---- Assets ------------------------------------------------------------------

// The media file, its picture and poster, the further formats a browser
// may choose from and the lightbox's preview picture: each is copied with
// the project, counted when missing and published.
int CWebAudioVideo::GetAssetCount()
{
    // An asset index refers to this list of six fields. GetAssetFileName and SetAssetFileName
    // repeat it in the same order, so a new file field has to go into all three at the same place,
    // or an index would mean different files.
    return CountFileFields(
        {&m_strFileName, &m_strPoster, &m_strImage, &m_strAltFormat1, &m_strAltFormat2, &m_strPreviewImage});
}

wxString CWebAudioVideo::GetAssetFileName(int index)
{
    const wxString* field = FileFieldAt(
        {&m_strFileName, &m_strPoster, &m_strImage, &m_strAltFormat1, &m_strAltFormat2, &m_strPreviewImage}, index);
    // An index that leads to no field gives an empty name.
    return field ? *field : wxString();
}

void CWebAudioVideo::SetAssetFileName(int index, wxString& file)
{
    if (wxString* field = FileFieldAt(
            {&m_strFileName, &m_strPoster, &m_strImage, &m_strAltFormat1, &m_strAltFormat2, &m_strPreviewImage},
            index))
    {
        *field = file;
        // The field is told by its address, not by its text, since two fields may hold the same
        // name. The preview needs the extra call because its loaded bitmap has to be dropped with
        // the old file.
        if (field == &m_strPreviewImage)
            SetPreviewAsset(*this, file);
    }
    // A publish of modified files only passes over an object whose assets are not marked.
    SetModifiedAssets(true);
}

// The Flash movie's name counts as used although no field holds it, because the built-in player's
// markup names it. This holds for every player type.
bool CWebAudioVideo::UsesFileName(wxString& name)
{
    return CBriselObject::UsesFileName(name) || name == kFlashMovie;
}

void CWebAudioVideo::IncludeResource(wxArrayString& files)
{
    // The lightbox's click handler and the player call are both written with $, so either one
    // needs jQuery. It is added ahead of the player script, which extends it.
    if (UsesOwnControls() || m_bLightbox)
        AddIfUnique(files, kJQuery);
    if (UsesOwnControls())
        AddIfUnique(files, kPlayerScript);
}

// For the type FlashPlayer: without the HTML5 element the answer is true on every page; with it,
// true on an HTML5 page and false on others. The other types always give false.
bool CWebAudioVideo::IncludeSwfObject()
{
    // The Flash player's SWFObject form is written without the HTML5
    // element, which takes the plain form as its fallback, and on HTML5
    // pages, where the plain form cannot be valid.
    return m_nType == FlashPlayer && (!m_bEnableHTML5 || UseHTML5());
}

// The whole text is compared, so a call with its arguments behind the bracket does not match.
bool CWebAudioVideo::IncludePopupScript(const wxString& text)
{
    return m_bLightbox && text == wxS("javascript:displaylightbox(");
}

// Works from the last dot and ignores case: "clip.OGV" gives "video/ogg". An extension not listed
// here gives an empty text.
wxString CWebAudioVideo::GetType(const wxString& name) const
{
    const int dot = name.Find('.', true);
    if (dot == wxNOT_FOUND)
        return wxString();
    const wxString extension = name.Mid(static_cast<size_t>(dot) + 1).Lower();
    // An Ogg file can hold sound or pictures, so the player's type decides: "song.ogg" is
    // "audio/ogg" for HTML5Audio and "video/ogg" for the other types.
    if (extension == "ogg")
        return m_nType == HTML5Audio ? wxS("audio/ogg") : wxS("video/ogg");
    if (extension == "mp3")
        return wxS("audio/mpeg");
    if (extension == "wav")
        return wxS("audio/wav");
    if (extension == "mp4")
        return wxS("video/mp4");
    if (extension == "webm")
        return wxS("video/webm");
    if (extension == "ogv")
        return wxS("video/ogg");
    return wxString();
}

// ---- Record and copy -----------------------------------------------------------

bool CWebAudioVideo::Serialize(wxSerialize& ar)
{
    // The record holds values without names, so each one is found only by its place. Fields must
    // not be moved or dropped; a new one goes to the end behind a version check of its own. The
    // base class's part comes first, and when it fails nothing more is read.
    if (!CBriselObject::Serialize(ar))
        return false;
    // Storing uses the current layout, while loading follows the version that the project was
    // written with.
    const int version = ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
    CBriselDoc::SerializeProjectFileName(ar, m_strFileName);
    Item(ar, m_bAutoStart);
    Item(ar, m_bHide);
    Item(ar, m_bLoop);
    Item(ar, m_bCache);
    Item(ar, m_bController);
    Item(ar, m_strControls);
    Item(ar, m_strConsole);
    CBriselDoc::SerializeProjectFileName(ar, m_strImage);
    SerializeColor(ar, m_clrReserved1);
    SerializeColor(ar, m_clrReserved2);
    Item(ar, m_strTitle);
    Item(ar, m_strDescription);
    Item(ar, m_bShowInfoButton);
    Item(ar, m_bShowFullscreenButton);
    Item(ar, m_bShowScaleButton);
    Item(ar, m_bShowVolumeControls);
    Item(ar, m_bShowTime);
    Item(ar, m_bShowLargePlayButton);
    Item(ar, m_nReserved1);
    Item(ar, m_nReserved2);
    Item(ar, m_bReserved1);
    Item(ar, m_bReserved2);
    Item(ar, m_bReserved3);
    Item(ar, m_nBufferTime);
    Item(ar, m_nTimelineInterval);
    Item(ar, m_nVolume);
    Item(ar, m_nReserved3);
    Item(ar, m_nControlSpacing);
    Item(ar, m_nControlBarHeight);
    Item(ar, m_nVolumeLength);
    SerializeColor(ar, m_clrButton);
    SerializeColor(ar, m_clrControlBar);
    Item(ar, m_nReserved4);
    SerializeColor(ar, m_clrGradient);
    Item(ar, m_nReserved5);
    SerializeColor(ar, m_clrReserved3);
    Item(ar, m_nReserved6);
    SerializeColor(ar, m_clrTime);
    Item(ar, m_nReserved7);
    SerializeColor(ar, m_clrTotalTime);
    Item(ar, m_nReserved8);
    SerializeColor(ar, m_clrReserved4);
    SerializeColor(ar, m_clrReserved5);
    Item(ar, m_nSliderHeight);
    SerializeColor(ar, m_clrSlider);
    Item(ar, m_nReserved9);
    SerializeColor(ar, m_clrSliderTracker);
    Item(ar, m_nReserved10);
    SerializeColor(ar, m_clrReserved6);
    Item(ar, m_nReserved11);
    SerializeColor(ar, m_clrTitle);
    SerializeColor(ar, m_clrDescription);
    SerializeColor(ar, m_clrCaptionBackground);
    Item(ar, m_nInfoBackgroundOpacity);
    // From here on fields exist only in newer projects. A record of version 150, for instance,
    // holds this block and m_nType but neither m_bEnableHTML5 nor the lightbox values; what is not
    // read keeps the value it had before.
    if (version >= 102)
    {
        Item(ar, m_bShowControls);
        Item(ar, m_bPreload);
        Item(ar, m_bMuteAudio);
        // The further file fields are one string each, kept relative to the
        // project like the media file, so that a moved project keeps them.
        CBriselDoc::SerializeProjectFileName(ar, m_strAltFormat1);
        CBriselDoc::SerializeProjectFileName(ar, m_strAltFormat2);
        CBriselDoc::SerializeProjectFileName(ar, m_strPoster);
    }
    if (version >= 106)
        Item(ar, m_nType);
    if (version >= 188)
        Item(ar, m_bEnableHTML5);
    if (version >= 220)
    {
        SerializeLightbox(ar);
    }
    if (!ar.IsStoring())
    {
        // The bitmap may belong to the values held before the read, and the logo to the former
        // type; the first is loaded again when needed, the second is renewed at once.
        m_bmpPreview = wxBitmap();
        UpdateLogo();
    }
    return ar.IsOk();
}

void CWebAudioVideo::SerializeFileContents(wxSerialize& ar)
{
    // Without a document of its own the object takes the one the archive carries; if there is none
    // either, no file is stored or read.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    // This order is the order of the files in the project and differs from that of the asset
    // index. Storing and loading share the array, so a changed order would give the files of
    // existing projects to the wrong fields.
    wxString* const files[] = {&m_strFileName, &m_strImage, &m_strPoster, &m_strAltFormat1, &m_strAltFormat2,
                               &m_strPreviewImage};
    // Every field takes exactly one entry, even when it is empty or a web address, so that the
    // loading loop stays in step with the stored files.
    for (wxString* file : files)
    {
        if (ar.IsStoring())
        {
            // Web addresses stay addresses: only local files travel.
            m_pDoc->StoreFile(ar, IsURL(*file) ? wxString() : *file);
            continue;
        }
        // After a failed read the remaining fields keep the names from the record.
        if (!ar.IsOk())
            return;
        const wxString path = m_pDoc->LoadFile(ar);
        // No path means that no file came with the entry; overwriting the field then would lose a
        // web address.
        if (!path.empty())
            *file = path;
    }
}

// The copy is made member by member, so a field added to the class has to be added here as well as
// in CommonConstruct and Serialize; otherwise the clone silently shows the default.
CBriselObject* CWebAudioVideo::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebAudioVideo(m_rect);
    CloneBaseMembers(clone);
    clone->m_strFileName = m_strFileName;
    clone->m_bAutoStart = m_bAutoStart;
    clone->m_bHide = m_bHide;
    clone->m_bLoop = m_bLoop;
    clone->m_bCache = m_bCache;
    clone->m_bController = m_bController;
    clone->m_strControls = m_strControls;
    clone->m_strConsole = m_strConsole;
    clone->m_strImage = m_strImage;
    clone->m_clrReserved1 = m_clrReserved1;
    clone->m_clrReserved2 = m_clrReserved2;
    clone->m_strTitle = m_strTitle;
    clone->m_strDescription = m_strDescription;
    clone->m_bShowInfoButton = m_bShowInfoButton;
    clone->m_bShowFullscreenButton = m_bShowFullscreenButton;
    clone->m_bShowScaleButton = m_bShowScaleButton;
    clone->m_bShowVolumeControls = m_bShowVolumeControls;
    clone->m_bShowTime = m_bShowTime;
    clone->m_bShowLargePlayButton = m_bShowLargePlayButton;
    clone->m_nReserved1 = m_nReserved1;
    clone->m_nReserved2 = m_nReserved2;
    clone->m_bReserved1 = m_bReserved1;
    clone->m_bReserved2 = m_bReserved2;
    clone->m_bReserved3 = m_bReserved3;
    clone->m_nBufferTime = m_nBufferTime;
    clone->m_nTimelineInterval = m_nTimelineInterval;
    clone->m_nVolume = m_nVolume;
    clone->m_nReserved3 = m_nReserved3;
    clone->m_nControlSpacing = m_nControlSpacing;
    clone->m_nControlBarHeight = m_nControlBarHeight;
    clone->m_nVolumeLength = m_nVolumeLength;
    clone->m_clrButton = m_clrButton;
    clone->m_clrControlBar = m_clrControlBar;
    clone->m_nReserved4 = m_nReserved4;
    clone->m_clrGradient = m_clrGradient;
    clone->m_nReserved5 = m_nReserved5;
    clone->m_clrReserved3 = m_clrReserved3;
    clone->m_nReserved6 = m_nReserved6;
    clone->m_clrTime = m_clrTime;
    clone->m_nReserved7 = m_nReserved7;
    clone->m_clrTotalTime = m_clrTotalTime;
    clone->m_nReserved8 = m_nReserved8;
    clone->m_clrReserved4 = m_clrReserved4;
    clone->m_clrReserved5 = m_clrReserved5;
    clone->m_nSliderHeight = m_nSliderHeight;
    clone->m_clrSlider = m_clrSlider;
    clone->m_nReserved9 = m_nReserved9;
    clone->m_clrSliderTracker = m_clrSliderTracker;
    clone->m_nReserved10 = m_nReserved10;
    clone->m_clrReserved6 = m_clrReserved6;
    clone->m_nReserved11 = m_nReserved11;
    clone->m_clrTitle = m_clrTitle;
    clone->m_clrDescription = m_clrDescription;
    clone->m_clrCaptionBackground = m_clrCaptionBackground;
    clone->m_nInfoBackgroundOpacity = m_nInfoBackgroundOpacity;
    clone->m_bShowControls = m_bShowControls;
    clone->m_bPreload = m_bPreload;
    clone->m_bMuteAudio = m_bMuteAudio;
    clone->m_strAltFormat1 = m_strAltFormat1;
    clone->m_strAltFormat2 = m_strAltFormat2;
    clone->m_strPoster = m_strPoster;
    clone->m_nType = m_nType;
    clone->m_bEnableHTML5 = m_bEnableHTML5;
    // The preview's bitmap does not come along; the clone starts without one.
    CopyLightboxTo(*clone);
    clone->UpdateLogo();
    // Without a document the clone is added nowhere, and the caller alone holds it.
    if (doc)
        doc->Add(item, clone);
    // Comes after the clone was added, so that nothing set during the adding can replace the
    // identity copied here.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Scripts -------------------------------------------------------------------

wxString CWebAudioVideo::GetDocumentReadyScript()
{
    // Two independent pieces follow: the call that puts the player's own controls on the element,
    // and the click handler that opens the lightbox. Either may be missing; with neither the
    // script is empty.
    wxString script;
    const wxString id = EscapeJSString(m_strID);
    if (UsesOwnControls())
    {
        // Title and description are escaped twice, from the inside out: first as HTML text, then
        // as a JavaScript string. A title <b> thus reaches the player as &lt;b&gt; and shows as
        // typed instead of becoming a tag.
        script << wxS("   $(\"#") << id << wxS("\").videoplayer({ title: '") << EscapeJSString(EscapeText(m_strTitle))
               << wxS("', description: '") << EscapeJSString(EscapeText(m_strDescription)) << wxS("', sliderColor: '")
               << RGB2String(m_clrSlider) << wxS("', sliderHeight: ") << ToString(m_nSliderHeight)
               << wxS(", sliderTrackerColor: '") << RGB2String(m_clrSliderTracker) << wxS("', volumeValue: ")
               << ToString(m_nVolume) << wxS(", volumeWidth: ") << ToString(m_nVolumeLength);
        // Only a part that is switched off is written; an option left out leaves the player
        // script's own default in force.
        if (!m_bShowInfoButton)
            script << wxS(", showInfo: 0");
        if (!m_bShowFullscreenButton)
            script << wxS(", showFullscreen: 0");
        if (!m_bShowLargePlayButton)
            script << wxS(", showLargePlay: 0");
        if (!m_bShowTime)
            script << wxS(", showTime: 0");
        if (!m_bShowVolumeControls)
            script << wxS(", showVolume: 0");
        script << wxS("});\r\n");
    }
    // Only the two HTML5 types open this way. GetPublishWarning and CopyObjectSpecificFiles test
    // the same condition for the preview picture, so the three have to change together.
    if (m_bLightbox && (m_nType == HTML5Audio || m_nType == HTML5Video))
    {
        // Inside the handler "this" is the clicked element, so the lightbox takes its caption from
        // that element's title attribute.
        script << wxS("   $('#") << id << wxS("').click(function()\r\n") << wxS("   {\r\n")
               << wxS("      $.fancybox(\r\n") << wxS("      {\r\n") << wxS("         'padding' : 0,\r\n")
               << wxS("         'autoScale' : false,\r\n") << wxS("         'transitionIn' : 'none',\r\n")
               << wxS("         'transitionOut' : 'none',\r\n") << wxS("         'title' : this.title,\r\n")
               << wxS("         'width' : ") << ToString(m_nLightboxWidth) << wxS(",\r\n")
               << wxS("         'height' : ") << ToString(m_nLightboxHeight) << wxS(",\r\n")
               << wxS("         'content' : '");
        // The player as the lightbox shows it: without the lightbox and at
        // the lightbox's size, put back afterwards.
        const wxRect rect = m_rect;
        const bool lightbox = m_bLightbox;
        // GetPlayerHtml works from the object's own members, so they are changed for the one call:
        // a player of 300 by 200 with a lightbox of 640 by 385 is written at 640 by 385 and is 300
        // by 200 again afterwards. Nothing between here and the restoring lines may return early,
        // or the object would keep the lightbox's size.
        m_bLightbox = false;
        m_rect.width = m_nLightboxWidth;
        m_rect.height = m_nLightboxHeight;
        wxString html = GetPlayerHtml(true);
        m_bLightbox = lightbox;
        m_rect = rect;
        // The markup becomes one JavaScript string on one line. The breaks are removed, not
        // replaced by blanks, so the markup must not rely on a line break to keep two words apart.
        html.Replace("\r", "");
        html.Replace("\n", "");
        script << EscapeJSString(html) << wxS("',\r\n");
        // The call also strips tabs and line breaks from the member itself, so writing the script
        // can change the stored settings.
        if (!m_strLightboxSettings.empty())
            script << LightboxOptionLines(m_strLightboxSettings);
        // The last line, be it the content or an option, ends in a comma and a line break. Both
        // go, so that no comma stands before the closing brace: "'opacity' : true,\r\n" ends as
        // "'opacity' : true".
        TrimOptionsEnd(script);
        // Returning false keeps the browser from following the link once the lightbox is open.
        script << wxS("\r\n") << wxS("      });\r\n") << wxS("      return false;\r\n") << wxS("   });\r\n");
    }
    return script;
}

// ---- Published files -------------------------------------------------------------

wxString CWebAudioVideo::GetPublishWarning() const
{
    wxArrayString refused;
    // Mirrors the test in CopyObjectSpecificFiles: what is refused here is what is not copied
    // there. Empty fields and web addresses are not reported, since there is no local file to
    // publish.
    auto check = [&refused](const wxString& file, const char* const* kinds) {
        if (!file.empty() && !IsURL(file) && !HasExtension(file, kinds))
            refused.Add(StripFileName(file));
    };
    check(m_strFileName, kMediaExtensions);
    check(m_strAltFormat1, kMediaExtensions);
    check(m_strAltFormat2, kMediaExtensions);
    check(m_strImage, kPictureExtensions);
    check(m_strPoster, kPictureExtensions);
    // The preview picture is published only under this condition, so otherwise its extension does
    // not matter.
    if (m_bLightbox && (m_nType == HTML5Audio || m_nType == HTML5Video))
        check(m_strPreviewImage, kPictureExtensions);
    wxString warning;
    if (m_nType == FlashPlayer)
    {
        // The built-in player's markup names a Flash movie that the program
        // does not carry, and browsers no longer run Flash.
        warning = wxString::Format(_("The media player '%s' is of the type \"FlashPlayer\", whose player "
                                     "\"bz.videoplayer.swf\" cannot be published: "),
                                   m_strID);
        // With the HTML5 element on, visitors still get a video, so the text only informs; without
        // it the text tells the user which types to choose.
        warning += m_bEnableHTML5 ? _("browsers play its HTML5 video instead.")
                                  : _("browsers show an empty box in its place. Choose the type \"HTML5 Video\" "
                                      "or \"HTML5 Audio\".");
    }
    if (!refused.empty())
    {
        // The blank is needed only when the Flash text stands in front.
        if (!warning.empty())
            warning += wxS(" ");
        // The zero escape character makes wxJoin put the names together unchanged; with a
        // backslash there, a comma inside a file name would be shown with a backslash before it.
        warning += wxString::Format(_("These files are not media files or pictures and were not published: %s"),
                                    wxJoin(refused, ',', '\0'));
    }
    return warning;
}

bool CWebAudioVideo::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // Nothing to copy counts as success.
    if (onlyModified && !m_bAssetsModified)
        return true;
    // No Flash player movie ships: the built-in player's markup names it,
    // and a site that has one of its own keeps it.
    auto publish = [this, &folder](const wxString& file, const char* const* kinds) {
        // A file of another kind is left out without failing the publish: "notes.txt" as the media
        // file is not copied, and GetPublishWarning names it.
        if (!file.empty() && !IsURL(file) && HasExtension(file, kinds))
            PublishFile(folder, file);
    };
    publish(m_strFileName, kMediaExtensions);
    publish(m_strImage, kPictureExtensions);
    publish(m_strPoster, kPictureExtensions);
    publish(m_strAltFormat1, kMediaExtensions);
    publish(m_strAltFormat2, kMediaExtensions);
    // The result tells only whether the sprite was copied; what becomes of the files above does
    // not enter into it.
    bool copied = true;
    if (UsesOwnControls())
    {
        // The sprite lies with the page's pictures, where the style rules
        // address it (GetCSS).
        const wxString sprite = GetResourcesFolder() + wxFILE_SEP_PATH + wxS("media") + wxFILE_SEP_PATH +
                                wxS("bz.videoplayer.png");
        const wxString subFolder = PrepareImagesFolder(folder, sprite);
        wxFileName target(folder, wxS("bz.videoplayer.png"));
        // With the folder "site" and the subfolder "images" the target is "bz.videoplayer.png" in
        // "site/images"; with an empty subfolder it lies directly in "site".
        if (!subFolder.empty())
            target.AppendDir(subFolder);
        copied = CopyRegularFile(sprite, target.GetFullPath());
    }
    // The preview picture is needed only where the click handler of GetDocumentReadyScript is
    // written.
    if (m_bLightbox && (m_nType == HTML5Audio || m_nType == HTML5Video))
        publish(m_strPreviewImage, kPictureExtensions);
    return copied;
}
