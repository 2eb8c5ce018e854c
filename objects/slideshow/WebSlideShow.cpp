// CWebSlideShow: fields and defaults, the record, copying, the slide links
// and the assets the site-wide tools reach.
#include "objects/slideshow/WebSlideShow.h"
#include "core/StoredGeometry.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/utils.h>

#include <algorithm>

// Holds the slide show's state and moves it between memory, project file and copies. A slide is
// spread over three parallel arrays (files, links, titles) that share an index; the file list sets
// the length and EvenLists brings the other two to it whenever the record is written or read. File
// names are absolute in memory and are turned relative just for writing. The decoded pictures are
// a cache that is dropped when the names behind them may have changed. The effect functions at the
// end are plain lookups in one table whose row number is the stored effect.
wxIMPLEMENT_DYNAMIC_CLASS(CWebSlideShow, CBriselObject);

namespace
{
// The versions from which the belt's settings, and then the full-screen
// mode, bar count and buttons, are stored.
const int kBeltVersion = 105;
// A record older than one of these versions lacks the matching fields, so Serialize must not try
// to read them.
const int kNavigationVersion = 290;

// Both ends of the range are allowed, and a value outside it becomes the fallback rather than the
// nearest end: Clamp(7, 0, 2, 1) gives 1, not 2.
int Clamp(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}
} // namespace

// The key is queried at the time of the call, not when this static is set up.
std::function<bool()> CWebSlideShow::s_isShiftDown = [] { return wxGetKeyState(WXK_SHIFT); };

CWebSlideShow::CWebSlideShow()
{
    CommonConstruct();
}

CWebSlideShow::CWebSlideShow(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// The call is qualified because virtual dispatch no longer reaches derived classes in a
// destructor; it names the version that runs.
CWebSlideShow::~CWebSlideShow()
{
    CWebSlideShow::FreeMemory();
}

// The numeric settings have no initialisers in the class, so both constructors must come through
// here. The values also stand in for fields an older record does not hold: a new object reading a
// version 200 record gets its belt settings from the file but keeps the 8 bars set here.
void CWebSlideShow::CommonConstruct()
{
    m_Type = TypeSequence;
    m_Delay = 3;
    m_Effect = 0;
    m_EffectLength = 2;
    m_Easing = 0;
    m_BarCount = 8;
    m_FullScreenMode = 0;
    m_Speed = 3;
    m_Spacing = 5;
    m_LightboxStyle = wxS("fancybox");
    m_ShowNavigation = false;
    // These four alignments are also the fallbacks Serialize uses for damaged values, so change
    // them in both places.
    m_PreviousHAlign = 0;
    m_PreviousVAlign = 1;
    m_NextHAlign = 2;
    m_NextVAlign = 1;
    m_PreviousOffsetX = 4;
    m_PreviousOffsetY = 0;
    m_NextOffsetX = 4;
    m_NextOffsetY = 0;
    m_nBorderStyle = 3;
    m_nBorderWidth = 0;
    m_colBorder = wxColour(0, 0, 0);
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    // The object-HTML dialog offers no inside tag or custom style.
    m_bRestrictedHTML = true;
    // The margin rows of the inspector are the slide show's.
    m_bHideMarginRows = false;
}

wxString CWebSlideShow::GetName()
{
    return wxS("SlideShow");
}

int CWebSlideShow::GetImageIndex()
{
    return 31;
}

wxString CWebSlideShow::GetCustomStyle()
{
    return wxEmptyString;
}

bool CWebSlideShow::HasEvents()
{
    return true;
}

bool CWebSlideShow::UseDIV()
{
    return false;
}

void CWebSlideShow::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
}

// The empty overrides from here to ReplaceText keep the base class's replacement from running;
// slide titles and links stay as they are.
void CWebSlideShow::ReplaceFontName(wxString& /*oldName*/, wxString& /*newName*/) {}

void CWebSlideShow::ReplaceFontSize(int /*oldSize*/, int /*newSize*/) {}

void CWebSlideShow::ReplaceText(wxString& /*find*/, wxString& /*replace*/, bool /*matchCase*/, bool /*wholeWord*/) {}

// Drops decoded pictures but no file names, so everything released here can be loaded again.
// SetAssetFileName relies on it to get rid of pictures of replaced files.
void CWebSlideShow::FreeMemory()
{
    m_FirstImageBitmap = wxBitmap();
    m_PreviousButtonImage.UnloadImage();
    m_NextButtonImage.UnloadImage();
    CBriselObject::FreeMemory();
}

// ---- Links and assets -------------------------------------------------------------

int CWebSlideShow::GetURLCount()
{
    return static_cast<int>(m_Links.size());
}

// Gives the address part of the link alone, without the target window. An index outside the list
// gives an empty string.
wxString CWebSlideShow::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxEmptyString;
    return SplitText(m_Links[index], 0, '|');
}

void CWebSlideShow::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    // Just the address changes; the target is taken from the old entry and joined on again. With
    // "a.html|_blank" stored, setting "b.html" gives "b.html|_blank".
    m_Links[index] = url + wxS("|") + SplitText(m_Links[index], 1, '|');
}

// Asset indexes run through the slides first and then through the assets counted by
// GetAssetCountEx. The two accessors below must split the index the same way.
int CWebSlideShow::GetAssetCount()
{
    return static_cast<int>(m_Files.size()) + GetAssetCountEx();
}

wxString CWebSlideShow::GetAssetFileName(int index)
{
    const int slides = static_cast<int>(m_Files.size());
    if (index < 0)
        return wxEmptyString;
    if (index < slides)
        return m_Files[index];
    // With 3 slides, index 4 is entry 1 of the second group.
    return GetAssetFileNameEx(index - slides);
}

void CWebSlideShow::SetAssetFileName(int index, wxString& file)
{
    const int slides = static_cast<int>(m_Files.size());
    if (index < 0)
        return;
    if (index < slides)
        m_Files[index] = file;
    else
        SetAssetFileNameEx(index - slides, file);
    // Reached for any index that is not negative, whichever group it fell into.
    m_bAssetsModified = true;
    FreeMemory();
}

// ---- Record -------------------------------------------------------------------------

void CWebSlideShow::EvenLists()
{
    // The files are the measure and are never changed here. Entries are added or removed at the
    // end, so the remaining ones keep their slide: with 3 files, 1 link and 5 titles, two "|"
    // links are added and the last two titles go.
    const size_t count = m_Files.size();
    while (m_Links.size() > count)
        m_Links.RemoveAt(m_Links.size() - 1);
    while (m_Links.size() < count)
        m_Links.Add(wxS("|"));
    while (m_Titles.size() > count)
        m_Titles.RemoveAt(m_Titles.size() - 1);
    while (m_Titles.size() < count)
        m_Titles.Add(wxEmptyString);
}

// Changes the names in place, so a caller that is storing has to pass a copy. Without a document
// the names are neither shortened nor extended.
void CWebSlideShow::SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& names)
{
    for (wxString& name : names)
    {
        // Web addresses and empty entries stay as they are both ways.
        if (name.empty() || IsURL(name))
            continue;
        if (storing)
        {
            if (doc)
                name = doc->GetRelativePath(name);
            continue;
        }
        // Backslashes are turned before the path is made absolute, so "img\a.png" is resolved as
        // "img/a.png".
        name.Replace(wxS("\\"), wxS("/"));
        if (doc)
            name = doc->GetAbsolutePath(name);
        CBriselDoc::FileNameRead(name);
    }
}

void CWebSlideShow::SerializeFileNames(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // The copy keeps m_Files absolute while the relative names go into the record.
        wxArrayString copy = m_Files;
        SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), true, copy);
        SerializeStringArray(ar, copy);
        return;
    }
    // The names are resolved in a local list first, so m_Files receives them in their final form.
    wxArrayString list;
    SerializeStringArray(ar, list);
    SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), false, list);
    m_Files = list;
}

bool CWebSlideShow::Serialize(wxSerialize& ar)
{
    // The base class's part comes first in the record, both ways; if it fails, nothing of the
    // slide show is read or written.
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        // The lists go out at one length, whatever happened to them.
        EvenLists();
        // The order of the fields is the file format. The reading half below has to match it field
        // by field, and a new field needs a version check there.
        ar << m_Delay << m_Effect << m_Type << m_EffectLength << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_LightboxStyle;
        SerializeFileNames(ar);
        SerializeStringArray(ar, m_Links);
        SerializeStringArray(ar, m_Titles);
        ar << m_Easing << m_Speed << m_Spacing << m_LightboxSettings;
        ar << m_FullScreenMode << m_BarCount << m_ShowNavigation << m_PreviousImage << m_NextImage
           << m_PreviousHAlign << m_NextHAlign << m_PreviousVAlign << m_NextVAlign << m_PreviousOffsetX
           << m_PreviousOffsetY << m_NextOffsetX << m_NextOffsetY;
        return ar.IsOk();
    }
    ar >> m_Delay >> m_Effect >> m_Type >> m_EffectLength >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    ar >> m_LightboxStyle;
    SerializeFileNames(ar);
    // Checked before the links are read, so an oversized list ends the reading at once. The object
    // is then partly filled, and the false result is the sign of it.
    if (m_Files.size() > static_cast<size_t>(MostSlides))
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    SerializeStringArray(ar, m_Links);
    SerializeStringArray(ar, m_Titles);
    // EvenLists would cut overlong lists silently, so the limit has to be tested before it runs.
    if (m_Links.size() > static_cast<size_t>(MostSlides) || m_Titles.size() > static_cast<size_t>(MostSlides))
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    const int version = CBriselDoc::GetFileVersion(ar);
    // The two checks build on each other: a version 290 record passes both, a version 105 record
    // just this one, and an older one neither.
    if (version >= kBeltVersion)
        ar >> m_Easing >> m_Speed >> m_Spacing >> m_LightboxSettings;
    if (version >= kNavigationVersion)
        ar >> m_FullScreenMode >> m_BarCount >> m_ShowNavigation >> m_PreviousImage >> m_NextImage >>
            m_PreviousHAlign >> m_NextHAlign >> m_PreviousVAlign >> m_NextVAlign >> m_PreviousOffsetX >>
            m_PreviousOffsetY >> m_NextOffsetX >> m_NextOffsetY;
    // A damaged record: the lists are brought to the number of files and
    // the choices into the ranges the rows offer. The effect is left as it
    // is; the page writes an unknown one as no effect.
    EvenLists();
    // A stored type of 9, for example, becomes TypeSequence here instead of the nearest type.
    m_Type = Clamp(m_Type, TypeSequence, TypeConveyerBelt, TypeSequence);
    m_FullScreenMode = Clamp(m_FullScreenMode, 0, 4, 0);
    m_PreviousHAlign = Clamp(m_PreviousHAlign, 0, 2, 0);
    m_PreviousVAlign = Clamp(m_PreviousVAlign, 0, 2, 1);
    m_NextHAlign = Clamp(m_NextHAlign, 0, 2, 2);
    m_NextVAlign = Clamp(m_NextVAlign, 0, 2, 1);
    // A bitmap loaded before this call may show a picture that is no longer the first slide.
    m_FirstImageBitmap = wxBitmap();
    return ar.IsOk();
}

void CWebSlideShow::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The highest effect follows EffectCount, so the last row of the effect table, 35, is still in
    // range.
    storedgeometry::ClampEach({{m_nBorderStyle, 0, 8},
                               {m_Type, 0, 3},
                               {m_Delay, 0, 99},
                               {m_Effect, 0, EffectCount - 1},
                               {m_EffectLength, 0, 99},
                               {m_Spacing, 0, 99},
                               {m_Speed, 0, 99},
                               {m_BarCount, 2, 25},
                               {m_FullScreenMode, 0, 4},
                               {m_PreviousHAlign, 0, 2},
                               {m_PreviousVAlign, 0, 2},
                               {m_NextHAlign, 0, 2},
                               {m_NextVAlign, 0, 2},
                               {m_nBorderWidth, 0, 99},
                               {m_PreviousOffsetX, 0, 99},
                               {m_PreviousOffsetY, 0, 99},
                               {m_NextOffsetX, 0, 99},
                               {m_NextOffsetY, 0, 99}});
}

// Stores or loads the pictures themselves, one entry per slide in list order. Loading takes the
// number of entries from m_Files, so the list must have been read before. Without a document
// nothing happens either way.
void CWebSlideShow::SerializeFileContents(wxSerialize& ar)
{
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        for (const wxString& file : m_Files)
            m_pDoc->StoreFile(ar, file);
        return;
    }
    for (wxString& file : m_Files)
    {
        // After a failed read the remaining slides keep the names they had.
        if (!ar.IsOk())
            break;
        // The name the document returns for the loaded file replaces the one from the record.
        file = m_pDoc->LoadFile(ar);
    }
    m_FirstImageBitmap = wxBitmap();
}

// Copies the settings by hand, so a new setting must be added here or copies will silently have
// its default. Run-time state is left out: the first picture, the button images, the last hit
// handle and the publish error start fresh in the copy.
CBriselObject* CWebSlideShow::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebSlideShow(m_rect);
    CloneBaseMembers(clone);
    clone->m_Delay = m_Delay;
    clone->m_Files = m_Files;
    clone->m_Links = m_Links;
    clone->m_Titles = m_Titles;
    clone->m_Effect = m_Effect;
    clone->m_LightboxSettings = m_LightboxSettings;
    clone->m_Spacing = m_Spacing;
    clone->m_FullScreenMode = m_FullScreenMode;
    clone->m_BarCount = m_BarCount;
    clone->m_Type = m_Type;
    clone->m_EffectLength = m_EffectLength;
    clone->m_Easing = m_Easing;
    clone->m_Speed = m_Speed;
    clone->m_LightboxStyle = m_LightboxStyle;
    clone->m_ShowNavigation = m_ShowNavigation;
    clone->m_PreviousImage = m_PreviousImage;
    clone->m_NextImage = m_NextImage;
    clone->m_PreviousHAlign = m_PreviousHAlign;
    clone->m_PreviousVAlign = m_PreviousVAlign;
    clone->m_NextHAlign = m_NextHAlign;
    clone->m_NextVAlign = m_NextVAlign;
    clone->m_PreviousOffsetX = m_PreviousOffsetX;
    clone->m_PreviousOffsetY = m_PreviousOffsetY;
    clone->m_NextOffsetX = m_NextOffsetX;
    clone->m_NextOffsetY = m_NextOffsetY;
    // Without a document the copy belongs to no page, and the returned pointer is the caller's to
    // look after.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Effects ------------------------------------------------------------------------

namespace
{
// One row per transition. Several rows may share a name and differ in direction: "slide" appears
// four times, as left, right, up and down. An empty direction means the effect has none.
struct SEffect
{
    const char* label;
    const char* name;
    const char* direction;
    bool count;
};

// The row number is what m_Effect stores, so rows must not be moved or removed; new ones go at the
// end together with a higher EffectCount. EffectKenBurns (19), EffectRotate (20) and the numbers
// in IsBarEffect also point at rows here.
const SEffect kEffects[CWebSlideShow::EffectCount] = {
    {wxTRANSLATE("None"), "none", "", false},
    {wxTRANSLATE("Fade"), "fade", "", false},
    {wxTRANSLATE("Slide Left"), "slide", "left", false},
    {wxTRANSLATE("Slide Right"), "slide", "right", false},
    {wxTRANSLATE("Slide Up"), "slide", "up", false},
    {wxTRANSLATE("Slide Down"), "slide", "down", false},
    {wxTRANSLATE("Blinds Horizontal"), "blind", "horizontal", false},
    {wxTRANSLATE("Blinds Vertical"), "blind", "vertical", false},
    {wxTRANSLATE("Blocks"), "blocks", "", false},
    {wxTRANSLATE("Clip Horizontal"), "clip", "horizontal", false},
    {wxTRANSLATE("Clip Vertical"), "clip", "vertical", false},
    {wxTRANSLATE("Drop Left"), "drop", "left", false},
    {wxTRANSLATE("Drop Right"), "drop", "right", false},
    {wxTRANSLATE("Drop Up"), "drop", "up", false},
    {wxTRANSLATE("Drop Down"), "drop", "down", false},
    {wxTRANSLATE("Fold"), "fold", "", false},
    {wxTRANSLATE("Puff"), "puff", "", false},
    {wxTRANSLATE("Zoom"), "zoom", "", false},
    {wxTRANSLATE("Zoom In/Out"), "zoominout", "", false},
    {wxTRANSLATE("Ken Burns"), "kenburns", "", false},
    {wxTRANSLATE("Rotate"), "rotate", "", false},
    {wxTRANSLATE("Shuffle"), "shuffle", "", false},
    {wxTRANSLATE("Blast"), "blast", "", false},
    {wxTRANSLATE("Bars Horizontal"), "bars", "horizontal", true},
    {wxTRANSLATE("Bars Vertical"), "bars", "vertical", true},
    {wxTRANSLATE("Rain"), "rain", "", false},
    {wxTRANSLATE("Swirl"), "swirl", "", false},
    {wxTRANSLATE("Squares"), "squares", "", false},
    {wxTRANSLATE("Random Effect"), "random", "", true},
    {wxTRANSLATE("Curtain"), "bars", "curtain", true},
    {wxTRANSLATE("Fountain"), "bars", "fountain", true},
    {wxTRANSLATE("Random Bars"), "bars", "random", true},
    {wxTRANSLATE("Wave"), "bars", "wave", true},
    {wxTRANSLATE("Bounce Horizontal"), "bounce", "right", false},
    {wxTRANSLATE("Bounce Vertical"), "bounce", "up", false},
    {wxTRANSLATE("Explode"), "explode", "", false},
};

// Guards each table lookup below, since an effect read from a record may lie outside the table.
bool InRange(int effect)
{
    return effect >= 0 && effect < CWebSlideShow::EffectCount;
}
} // namespace

bool CWebSlideShow::IsBarEffect(int effect)
{
    // These are the rows named "bars": horizontal, vertical, curtain, fountain, random and wave.
    // They have to follow any change in the table's order.
    switch (effect)
    {
    case 23:
    case 24:
    case 29:
    case 30:
    case 31:
    case 32: return true;
    default: return false;
    }
}

// The text is marked for translation in the table but returned untranslated, so whoever shows it
// must translate it.
const char* CWebSlideShow::GetEffectLabel(int effect)
{
    return InRange(effect) ? kEffects[effect].label : "";
}

wxString CWebSlideShow::GetEffectName(int effect)
{
    return InRange(effect) ? wxString(kEffects[effect].name) : wxString();
}

wxString CWebSlideShow::GetEffectDirection(int effect)
{
    return InRange(effect) ? wxString(kEffects[effect].direction) : wxString();
}

// Not the same set as IsBarEffect: Random Effect, row 28, writes a count as well although it is
// not a bar effect.
bool CWebSlideShow::WritesCount(int effect)
{
    return InRange(effect) && kEffects[effect].count;
}

// Adds to the end of the caller's list and leaves the entries already in it alone; the separator
// sets the slide show's command off from them.
void CWebSlideShow::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_RESTORE_ORIGINAL_SIZE, wxTRANSLATE("Restore Original Size"), false});
}
