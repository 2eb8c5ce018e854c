// The page record and the page's undo checkpoint.
//
// The record is written and read by one function so that both directions
// keep the same order; the items that older records lack are read only when
// the record's own version holds them. The record is always written in the
// default layout: each breakpoint's positions live in its breakpoint record.
#include "model/BriselPage.h"

#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"
#include "objects/ObjectReadingScope.h"

#include <wx/intl.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <array>
#include <vector>

namespace
{
// Record versions that added items to the page record.
const int kRecordVersionTheme = 188;       // theme, text direction, IE compatibility
const int kRecordVersionBreakpoints = 290; // breakpoints, PHP and jQuery versions, background size
const int kRecordVersionLineHeight = 300;

// The fewest bytes one stored object takes: its class name as a string item.
const size_t kMinStoredObjectBytes = 5;

// The archive bytes of one date item.
std::vector<unsigned char> DateItemBytes(const wxDateTime& date)
{
    wxMemoryOutputStream empty;
    wxMemoryOutputStream dated;
    {
        wxSerialize ar(empty, 1, wxEmptyString);
        ar.Flush();
    }
    {
        wxSerialize ar(dated, 1, wxEmptyString);
        ar << date;
        ar.Flush();
    }
    const size_t header = static_cast<size_t>(empty.GetLength());
    const size_t length = static_cast<size_t>(dated.GetLength());
    std::vector<unsigned char> bytes(length);
    dated.CopyTo(bytes.data(), length);
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(header, length)));
    return bytes;
}

// Replaces the one date item holding from by one holding to in a snapshot.
// A date is a point in time to the millisecond, so its bytes occur in the
// record only where the page wrote it; false (nothing replaced) unless they
// occur exactly once.
bool ReplaceDateItem(wxMemoryOutputStream& snapshot, const wxDateTime& from, const wxDateTime& to)
{
    const std::vector<unsigned char> old = DateItemBytes(from);
    const std::vector<unsigned char> now = DateItemBytes(to);
    if (old.empty() || old.size() != now.size())
        return false;
    unsigned char* begin = static_cast<unsigned char*>(snapshot.GetOutputStreamBuffer()->GetBufferStart());
    unsigned char* end = begin + snapshot.GetLength();
    unsigned char* found = std::search(begin, end, old.begin(), old.end());
    if (found == end || std::search(found + 1, end, old.begin(), old.end()) != end)
        return false;
    std::copy(now.begin(), now.end(), found);
    return true;
}

template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Notes why reading stopped, for the message the user sees; the first
// reason found is the one kept.
void SetReadError(wxSerialize& ar, const wxString& reason)
{
    CBriselDoc* doc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (doc && doc->m_strReadError.empty())
        doc->m_strReadError = reason;
    // Stops the archive, so that nothing after the refused data is taken
    // for items of the record.
    ar.ReportRecordTooLarge();
}

// The classes the records of a page name, each looked up once: a page names
// the same few classes thousands of times.
class CClassNames
{
public:
    const wxClassInfo* Find(const wxString& name)
    {
        const size_t length = name.length();
        for (const Entry& entry : m_entries)
        {
            if (entry.name.length() == length && std::wmemcmp(entry.name.wx_str(), name.wx_str(), length) == 0)
                return entry.info;
        }
        const wxClassInfo* info = name.empty() ? nullptr : wxClassInfo::FindClass(name);
        if (m_entries.size() < kMaxEntries)
        {
            m_entries.push_back({name, info, {}, 0});
            Entry& entry = m_entries.back();
            entry.itemLength = wxSerialize::PlainStringItem(name, entry.item.data(), entry.item.size());
        }
        return info;
    }

    // The class of the next record when its name is stored as one met
    // before on this page: the name is taken as its bytes lie, without being
    // read again, and name points to it. Otherwise nothing is taken and
    // name is null.
    const wxClassInfo* TakeKnown(wxSerialize& ar, const wxString*& name) const
    {
        for (const Entry& entry : m_entries)
        {
            if (entry.itemLength && ar.TakeItemBytes(entry.item.data(), entry.itemLength))
            {
                name = &entry.name;
                return entry.info;
            }
        }
        name = nullptr;
        return nullptr;
    }

    // What the page asks about the objects of a class, told once per class
    // (a page names few classes, thousands of times).
    struct Kind
    {
        const wxClassInfo* info = nullptr;
        // A dynamic class derived from the page object's.
        bool pageObject = false;
        // Whether the kind's record sets the text defaults its constructor
        // may leave out (CKindDescriptor::filledByItsRecord).
        bool filledByItsRecord = false;
    };
    const Kind& KindOf(const wxClassInfo* objectClass)
    {
        for (size_t i = 0; i < m_nKinds; ++i)
        {
            if (m_kinds[i].info == objectClass)
                return m_kinds[i];
        }
        Kind kind;
        kind.info = objectClass;
        kind.pageObject = objectClass && objectClass->IsKindOf(CLASSINFO(CBriselObject)) && objectClass->IsDynamic();
        const CKindDescriptor* descriptor =
            kind.pageObject ? CKindRegistry::FindByClassName(objectClass->GetClassName()) : nullptr;
        kind.filledByItsRecord = descriptor && descriptor->filledByItsRecord;
        if (m_nKinds < m_kinds.size())
            return m_kinds[m_nKinds++] = kind;
        m_spare = kind;
        return m_spare;
    }

private:
    static const size_t kMaxEntries = 16;
    struct Entry
    {
        wxString name;
        const wxClassInfo* info;
        // The name's string item, when it has a plain one that fits (class
        // names are short): kept in place, without a block of its own.
        std::array<unsigned char, 5 + 2 * 40> item;
        size_t itemLength;
    };
    std::vector<Entry> m_entries;
    // Kept in place: a page names few classes, and a list would be one
    // more block for every page read.
    std::array<Kind, kMaxEntries> m_kinds;
    size_t m_nKinds = 0;
    // The answers for a class beyond those kept.
    Kind m_spare;
};

// Whether the record read next sets every text default the constructor of
// the kind leaves out while an object is made for reading, in files that
// store the gradient name.
bool IsFilledByItsRecord(const wxSerialize& ar, const CClassNames::Kind& kind)
{
    return kind.filledByItsRecord && CBriselDoc::GetFileVersion(ar) >= 120;
}

// A new object of the class the record names. Only page objects are made:
// a damaged or foreign file must not get another class created and used as
// one.
CBriselObject* CreatePageObject(wxSerialize& ar, const wxString& className, const CClassNames::Kind& kind)
{
    const wxClassInfo* info = kind.info;
    if (!info)
    {
        SetReadError(ar, wxString::Format(_("it holds an object of an unknown kind (\"%s\")."), className));
        return nullptr;
    }
    if (!kind.pageObject)
    {
        SetReadError(ar, wxString::Format(_("it holds \"%s\" where a page object was expected."), className));
        return nullptr;
    }
    // Checked before the cast: wxDynamicCast casts before it checks.
    wxObject* created = nullptr;
    if (IsFilledByItsRecord(ar, kind))
    {
        CObjectReadingScope reading;
        created = info->CreateObject();
    }
    else
        created = info->CreateObject();
    // An object of the class itself is a page object, as the class is;
    // only another class made by its constructor function is asked.
    if (!created || (created->GetClassInfo() != info && !created->IsKindOf(CLASSINFO(CBriselObject))))
    {
        delete created;
        SetReadError(ar, wxString::Format(_("it holds \"%s\" where a page object was expected."), className));
        return nullptr;
    }
    return static_cast<CBriselObject*>(created);
}

// A stored file name goes through the document, which writes it relative to
// the project file; a page without a document keeps it as it is.
void SerializePageFileName(CBriselPage& page, wxSerialize& ar, wxString& path)
{
    CBriselDoc* doc = page.m_pDoc ? page.m_pDoc : static_cast<CBriselDoc*>(ar.GetUserData());
    if (doc)
        doc->SerializeFileName(ar, path);
    else
        Item(ar, path);
    if (!ar.IsStoring())
        CBriselDoc::FileNameRead(path);
}

// A project or template from elsewhere may hold IDs that the inspector
// would never have taken (an ID is written into the page's markup, style
// sheet and scripts): each is renamed as the inspector renames a typed ID,
// and the events that name it follow. An ID that would be left empty keeps
// its characters, cleaned.
void ApplyIDRule(CBriselPage& page)
{
    // One object at a time, so that an event aimed at another object whose
    // ID differs only in letter case is told apart while that object still
    // holds its ID.
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object || IsCleanID(object->m_strID))
            continue;
        wxString id = object->m_strID;
        CleanID(id);
        if (id.empty())
        {
            id = object->m_strID;
            FixID(id);
        }
        wxString oldName = object->m_strID;
        object->m_strID = id;
        page.UpdateEventRefferers(oldName, id);
    }
}

void SerializeObjects(CBriselPage& page, wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(page.m_arrObjects.size());
        for (CBriselObject* object : page.m_arrObjects)
        {
            const wxClassInfo* info = object->GetClassInfo();
            // Written from the class information as it stands, without a
            // string copy per object.
            const wxChar* name = info ? info->GetClassName() : nullptr;
            ar << (name ? name : wxT(""));
            object->Serialize(ar);
        }
        return;
    }

    int count = 0;
    ar >> count;
    if (count <= 0 || !ar.IsOk() || !ar.CheckCount(count, kMinStoredObjectBytes))
        return;
    page.m_arrObjects.reserve(page.m_arrObjects.size() + ar.ReservableCount(count));
    // One string for every class name: a page names the same few classes
    // thousands of times.
    wxString className;
    CClassNames classes;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        const wxString* name = nullptr;
        const wxClassInfo* info = classes.TakeKnown(ar, name);
        if (!name)
        {
            ar >> className;
            if (!ar.IsOk())
                break;
            info = classes.Find(className);
            name = &className;
        }
        const CClassNames::Kind& kind = classes.KindOf(info);
        CBriselObject* object = CreatePageObject(ar, *name, kind);
        if (!object)
            break;
        object->m_pDoc = page.m_pDoc;
        object->m_pPageItem = page.m_pPageItem;
        if (!object->ReadRecord(ar))
        {
            delete object;
            break;
        }
        page.m_arrObjects.push_back(object);
        object->InitializePageItem();
    }
    ApplyIDRule(page);
}
} // namespace

bool CBriselPage::Serialize(wxSerialize& ar)
{
    const bool storing = ar.IsStoring();
    // A page read (opened, pasted, or a state an undo or redo restores) is
    // a state of its own.
    if (!storing)
        NewRevision();

    // Objects, page size and guides are written as the default layout shows
    // them; the breakpoint shown is entered again afterwards.
    const int shown = m_nCurrentBreakpoint;
    const bool leaveBreakpoint = storing && shown >= 0 && shown < static_cast<int>(m_arrBreakPoints.GetCount());
    if (leaveBreakpoint)
        SelectBreakpoint(-1);

    if (storing)
    {
        int version = CurrentRecordVersion;
        ar << version;
    }
    else
        ar >> m_nRecordVersion;
    const int version = storing ? static_cast<int>(CurrentRecordVersion) : m_nRecordVersion;

    Item(ar, m_strTitle);
    SerializeColor(ar, m_colBackground);
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colLink);
    SerializeColor(ar, m_colVisitedLink);
    SerializeColor(ar, m_colActiveLink);
    SerializeColor(ar, m_colHoverLink);
    Item(ar, m_nUnderlineMode);
    SerializePageFileName(*this, ar, m_strBackgroundImage);
    Item(ar, m_sizePage);
    if (!storing)
    {
        // Larger sizes come only from damaged files; the canvas cannot show them.
        m_sizePage.x = std::min(m_sizePage.x, static_cast<int>(MaxPageSize));
        m_sizePage.y = std::min(m_sizePage.y, static_cast<int>(MaxPageSize));
    }
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_strHeadHtml);
    Item(ar, m_strBodyTagHtml);
    Item(ar, m_strAfterBodyHtml);
    Item(ar, m_strAuthor);
    Item(ar, m_strCategories);
    Item(ar, m_strDescription);
    Item(ar, m_strKeywords);
    SerializeObjects(*this, ar);
    Item(ar, m_strBeforeBodyEndHtml);
    Item(ar, m_strStartOfPageHtml);
    Item(ar, m_strEndOfPageHtml);
    Item(ar, m_strExtension);
    Item(ar, m_strAssetFile);
    Item(ar, m_nAssetValue);
    Item(ar, m_bCenterInBrowser);
    Item(ar, m_strCharset);
    // Stored as "fixed size": 0 when the page size follows the objects.
    int fixedSize = m_bAutoPageSize ? 0 : 1;
    Item(ar, fixedSize);
    if (!storing)
        m_bAutoPageSize = fixedSize == 0;
    Item(ar, m_strGenerator);
    Item(ar, m_bDoNotPublish);
    Item(ar, m_bNotInSiteMap);
    Item(ar, m_strName);
    Item(ar, m_bReserved);
    Item(ar, m_nBackgroundMode);
    Item(ar, m_nBackgroundRepeat);
    Item(ar, m_nBackgroundHorizontalAlign);
    Item(ar, m_nBackgroundVerticalAlign);
    // Background mode of old records, converted below; written as 0.
    int legacyBackgroundMode = 0;
    Item(ar, legacyBackgroundMode);
    Item(ar, m_bImageToolbarOff);
    m_arrGuides.SerializeRecords(ar, CGuideLine::MinStoredBytes);
    Item(ar, m_bHtmlModified);
    Item(ar, m_bAssetsModified1);
    Item(ar, m_bAssetsModified2);
    Item(ar, m_bAssetsModified3);
    SerializePageFileName(*this, ar, m_strFavIcon);
    m_arrEvents.SerializeRecords(ar, CEventEx::MinStoredBytes);
    Item(ar, m_strLanguage);
    Item(ar, m_nSiteMapPriority);
    Item(ar, m_nSiteMapFrequency);
    Item(ar, m_dtLastChange);
    Item(ar, m_bLayoutFlag2);
    Item(ar, m_bByteOrderMark);
    Item(ar, m_bRedirect);
    Item(ar, m_strRedirectURL);
    Item(ar, m_nRedirectDelay);
    SerializeColor(ar, m_colGradient);
    Item(ar, m_nGradientStyle);
    Item(ar, m_nDocType);
    Item(ar, m_strMasterPage);
    Item(ar, m_bMasterPage);
    Item(ar, m_bNotInSearchIndex);
    Item(ar, m_nRobots);
    Item(ar, m_nRevisitAfter);
    Item(ar, m_strExpires);
    Item(ar, m_strMetaTags);
    Item(ar, m_bLayoutFlag3);
    // The "not in site map" flag a second time; being read last, it wins.
    Item(ar, m_bNotInSiteMap);
    Item(ar, m_nOverflowX);
    Item(ar, m_nOverflowY);
    Item(ar, m_nReservedB);

    // Records before the theme items used jQuery 1.7.2.
    bool legacyJQuery = true;
    if (version >= kRecordVersionTheme)
    {
        Item(ar, m_strTheme);
        Item(ar, m_nTextDirection);
        Item(ar, m_nIECompatibility);
        legacyJQuery = false;
        Item(ar, legacyJQuery);
        if (!storing && ar.IsOk())
        {
            for (CBriselObject* object : m_arrObjects)
                object->UpdateFromStyle();
        }
    }

    if (version >= kRecordVersionBreakpoints)
    {
        m_arrBreakPoints.SerializeRecords(ar, CBreakPoint::MinStoredBytes);
        Item(ar, m_bBreakpointsEnabled);
        Item(ar, m_nStackingWidth);
        Item(ar, m_nPhpVersion);
        Item(ar, m_nJQueryVersion);
        Item(ar, m_bIncludeMinWidth);
        Item(ar, m_strBackgroundSize);
    }
    else if (ar.IsOk())
    {
        if (legacyBackgroundMode == 2)
            m_strBackgroundSize = "100% 100%";
        else if (legacyBackgroundMode == 1)
            m_strBackgroundSize = "fixed";
        m_nPhpVersion = 0;
        m_nJQueryVersion = legacyJQuery ? 0 : 1;
    }

    if (version >= kRecordVersionLineHeight)
        Item(ar, m_strLineHeight);

    if (storing)
    {
        if (leaveBreakpoint)
            SelectBreakpoint(shown);
        return ar.IsOk();
    }

    m_nRecordVersion = CurrentRecordVersion;
    const bool ok = ar.IsOk();
    if (ok)
    {
        // An undo snapshot read while a breakpoint is shown: what was just
        // read is the default layout, and the breakpoint is entered again.
        m_nCurrentBreakpoint = -1;
        SelectBreakpoint(shown);
    }
    return ok;
}

void CBriselPage::CheckPoint()
{
    m_dtLastChange = wxDateTime::Now();
    if (!m_pUndoDoc)
        m_pUndoDoc = m_pDoc;
    // Without a document nothing can be stored, and an empty snapshot would
    // empty the page when undone to.
    if (!m_pUndoDoc)
        return;
    CUndo::CheckPoint();
    m_undoMarks = GetUndoMarks();
    m_bUndoMarksKnown = true;
}

void CBriselPage::EnsureUndoBaseline()
{
    TakeDeferredSnapshot();
    if (!m_arrUndo.empty())
        return;
    if (!m_pUndoDoc)
        m_pUndoDoc = m_pDoc;
    if (!m_pUndoDoc)
        return;
    CUndo::CheckPoint();
    m_undoMarks = GetUndoMarks();
    m_bUndoMarksKnown = true;
}

bool CBriselPage::CheckPointIfChanged()
{
    if (!m_pUndoDoc)
        m_pUndoDoc = m_pDoc;
    if (!m_pUndoDoc)
        return false;
    // Compared with the page as the last step left it.
    TakeDeferredSnapshot();
    if (m_arrUndo.empty() || !m_bUndoMarksKnown)
    {
        // Nothing to compare with: the change is taken as one.
        CheckPoint();
        return true;
    }

    // Written as the newest snapshot was, so that only a change of the page
    // itself makes a difference.
    const SUndoMarks live = GetUndoMarks();
    SetUndoMarks(m_undoMarks);
    wxMemoryOutputStream* snapshot = StoreSnapshot();
    SetUndoMarks(live);
    if (!snapshot)
        return false;
    if (IsSameAsNewest(snapshot))
    {
        delete snapshot;
        return false;
    }

    // Kept as CheckPoint keeps it: the page as it stands, changed now. While
    // the flags are those just written, only the date item differs.
    m_dtLastChange = wxDateTime::Now();
    const SUndoMarks kept = GetUndoMarks();
    const bool sameFlags = kept.html == m_undoMarks.html && kept.assets1 == m_undoMarks.assets1 &&
                           kept.assets2 == m_undoMarks.assets2 && kept.assets3 == m_undoMarks.assets3;
    if (!sameFlags || !ReplaceDateItem(*snapshot, m_undoMarks.date, kept.date))
    {
        delete snapshot;
        snapshot = StoreSnapshot();
    }
    KeepSnapshot(snapshot);
    m_undoMarks = kept;
    return true;
}

bool CBriselPage::CheckPointLater()
{
    if (!m_pUndoDoc)
        m_pUndoDoc = m_pDoc;
    // Without a document, or with nothing to compare with, the change is
    // taken as CheckPointIfChanged takes it.
    if (!m_pUndoDoc || m_arrUndo.empty() || !m_bUndoMarksKnown)
        return CheckPointIfChanged();
    // The marks the snapshot is written with later are those of now, as
    // CheckPointIfChanged would have kept them.
    m_dtLastChange = wxDateTime::Now();
    DeferSnapshot();
    m_undoMarks = GetUndoMarks();
    m_pUndoDoc->NoteDeferredSnapshot();
    return true;
}

void CBriselPage::TakeDeferredSnapshot()
{
    if (!HasDeferredSnapshot())
        return;
    // The flags and date as they were when the step was made: flags that
    // moved since without the page changing (the page marked modified,
    // published) are no part of it.
    const SUndoMarks live = GetUndoMarks();
    SetUndoMarks(m_undoMarks);
    CUndo::TakeDeferredSnapshot();
    SetUndoMarks(live);
}

void CBriselPage::RewriteUndoStates(bool changed, const CStateRewrite& rewrite)
{
    TakeDeferredSnapshot();
    if (!m_pUndoDoc || m_arrUndo.empty())
        return;
    if (changed)
    {
        wxMemoryOutputStream* now = nullptr;
        if (m_bUndoMarksKnown)
        {
            // The page as it stands, with the flags and date of the step,
            // as TakeDeferredSnapshot writes a step: what the next change
            // is compared with.
            const SUndoMarks live = GetUndoMarks();
            SetUndoMarks(m_undoMarks);
            now = StoreSnapshot();
            SetUndoMarks(live);
        }
        else
        {
            // The step's state read into a page of its own, of the same
            // document and item, as undo would read it into this one.
            CBriselPage state;
            state.m_pDoc = m_pDoc;
            state.m_pPageItem = m_pPageItem;
            state.m_pUndoDoc = m_pUndoDoc;
            state.Load(m_arrUndo.front());
            if (rewrite(state))
                now = state.StoreSnapshot();
        }
        if (now)
        {
            delete m_arrUndo.front();
            m_arrUndo.front() = now;
        }
    }
    // The other states wait until undo or redo brings one back
    // (SnapshotLoaded): reading and writing each of them here kept a drop
    // in the site manager waiting for seconds on a site of a few dozen
    // pages with long undo lists.
    ForgetDroppedSteps();
    const size_t next = m_laterRewrites.size();
    bool waiting = false;
    const std::vector<StepId>& undo = GetUndoSteps();
    for (size_t i = 1; i < undo.size(); ++i)
    {
        m_waitingSteps.emplace(undo[i], next);
        waiting = true;
    }
    for (const StepId step : GetRedoSteps())
    {
        m_waitingSteps.emplace(step, next);
        waiting = true;
    }
    if (waiting)
        m_laterRewrites.push_back(rewrite);
}

void CBriselPage::ForgetDroppedSteps()
{
    for (auto step = m_waitingSteps.begin(); step != m_waitingSteps.end();)
        step = HasStep(step->first) ? std::next(step) : m_waitingSteps.erase(step);
    if (m_waitingSteps.empty())
        m_laterRewrites.clear();
}

void CBriselPage::RestoreSnapshot(wxMemoryOutputStream* stream)
{
    // Most of an undone step leaves most objects as they were: their texts
    // need not be read, laid out and drawn into pictures again. Each object
    // made anew decides whether what the old one of its id kept still holds.
    // (Without a document or snapshot the objects stay: they keep theirs.)
    if (!m_pUndoDoc || !stream)
    {
        Load(stream);
        return;
    }
    std::unordered_map<int, std::unique_ptr<CKeptDrawing>> kept;
    for (CBriselObject* object : m_arrObjects)
        if (std::unique_ptr<CKeptDrawing> drawing = object->GiveUpDrawing())
            kept.emplace(object->m_nObjectID, std::move(drawing));
    Load(stream);
    if (kept.empty())
        return;
    for (CBriselObject* object : m_arrObjects)
    {
        const auto found = kept.find(object->m_nObjectID);
        if (found == kept.end())
            continue;
        object->TakeOverDrawing(*found->second);
        // An id a damaged page gives twice hands its drawing on once.
        kept.erase(found);
    }
}

void CBriselPage::SnapshotLoaded()
{
    m_undoMarks = GetUndoMarks();
    m_bUndoMarksKnown = true;
    // A state from before edits of the site that rewrote the page's other
    // states is rewritten as they were, and its step holds it so.
    const auto waiting = m_waitingSteps.find(GetNewestStep());
    if (waiting == m_waitingSteps.end())
        return;
    bool changed = false;
    for (size_t i = waiting->second; i < m_laterRewrites.size(); ++i)
        changed = m_laterRewrites[i](*this) || changed;
    m_waitingSteps.erase(waiting);
    if (changed && !m_arrUndo.empty())
    {
        if (wxMemoryOutputStream* now = StoreSnapshot())
        {
            delete m_arrUndo.front();
            m_arrUndo.front() = now;
        }
    }
    ForgetDroppedSteps();
}

CBriselPage::SUndoMarks CBriselPage::GetUndoMarks() const
{
    SUndoMarks marks;
    marks.html = m_bHtmlModified;
    marks.assets1 = m_bAssetsModified1;
    marks.assets2 = m_bAssetsModified2;
    marks.assets3 = m_bAssetsModified3;
    marks.date = m_dtLastChange;
    return marks;
}

void CBriselPage::SetUndoMarks(const SUndoMarks& marks)
{
    m_bHtmlModified = marks.html;
    m_bAssetsModified1 = marks.assets1;
    m_bAssetsModified2 = marks.assets2;
    m_bAssetsModified3 = marks.assets3;
    m_dtLastChange = marks.date;
}
