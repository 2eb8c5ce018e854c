/*
 * Answers questions about page objects by ID from a hash table that is built in one walk over the
 * object lists and kept by the scope open on the current thread. Of and Find turn an object or its
 * lists into a key, then fetch or build the index stored under it. Each question hashes its ID in
 * EntriesOf, and the helpers ending in Of combine the record found with the answers of embedded
 * pages. Const methods write to caches without a lock, so an index is used only on the thread
 * whose scope holds it.
 */
#include "objects/ObjectNameIndex.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/menu/WebPanelMenu.h"

#include <algorithm>
#include <limits>

namespace
{
// Points to the outermost scope without owning it. Each thread has its own, so a scope opened on
// one thread gives no index to another.
thread_local CObjectNameIndex::CScope* g_pOpenScope = nullptr;
// Raised before it is handed out, so the first scope gets 1 and 0 stays free to mean that none is
// open. The count is per thread: numbers can be compared only within one thread.
thread_local unsigned long long g_nLastSerial = 0;
}

CObjectNameIndex::CScope::CScope()
{
    // A scope opened inside another leaves its own members unused; everything is looked up and
    // kept in the outer one.
    if (!g_pOpenScope)
    {
        g_pOpenScope = this;
        m_bOwner = true;
        m_nSerial = ++g_nLastSerial;
    }
}

CObjectNameIndex::CScope::~CScope()
{
    // An inner scope must not clear the pointer, or the rest of the outer scope would run without
    // an index. The indexes themselves go when the owner's members are destroyed after this body,
    // and pointers that Find returned end with them.
    if (m_bOwner)
        g_pOpenScope = nullptr;
}

size_t CObjectNameIndex::HashOf(std::wstring_view id)
{
    // FNV-1a over pairs of characters (a page's IDs are hashed once each
    // when its index is built); IDs are short and differ mostly at the end.
    uint64_t hash = 14695981039346656037ull ^ id.size();
    const wchar_t* at = id.data();
    const wchar_t* const end = at + id.size();
    for (; end - at >= 2; at += 2)
    {
        // The first character fills the low 32 bits and the second the high 32: "ab" gives
        // 0x0000006200000061. Going through uint32_t keeps a signed wchar_t from spreading its
        // sign bit over the other half.
        hash ^= static_cast<uint64_t>(static_cast<uint32_t>(at[0])) |
                static_cast<uint64_t>(static_cast<uint32_t>(at[1])) << 32;
        hash *= 1099511628211ull;
    }
    // An ID of odd length has one character left over: "abc" is hashed as the pair "ab" and then
    // "c".
    if (at != end)
    {
        hash ^= static_cast<uint32_t>(*at);
        hash *= 1099511628211ull;
    }
    // A multiplication moves nothing down: the high half, where the second
    // character of each pair went, is mixed into the low bits the slots use.
    hash ^= hash >> 32;
    hash *= 0xD6E8FEB86659FD93ull;
    // Both halves have to be well mixed: the low bits choose the slot, and the high half becomes
    // the tag compared before the ID.
    return static_cast<size_t>(hash ^ (hash >> 32));
}

CObjectNameIndex::CObjectNameIndex(const ListSet& lists)
{
    static_assert(sizeof(void*) != 8 || sizeof(SObjectsOfID) <= 64, "one record a cache line");
    size_t count = 0;
    size_t characters = 0;
    for (const ObjectList* objects : lists)
    {
        count += objects->size();
        for (const CBriselObject* object : *objects)
        {
            // Null entries have no ID to measure, but they are still included in count, which is
            // therefore an upper bound, as it is for objects that share an ID.
            if (object)
                characters += object->m_strID.length();
        }
    }
    m_arrIDs.reserve(count);
    // Room for every ID at once, so that the copies never move.
    m_strIDs.reserve(characters);
    // The size is a power of two, so that a mask can replace a division, and at least twice the
    // count, so that a free slot is left to end every probe. For 20 objects it grows from 16
    // through 32 to 64, and the mask is 63.
    size_t slots = 16;
    while (slots < count * 2)
        slots *= 2;
    m_arrSlots.assign(slots, 0);
    m_nSlotMask = slots - 1;
    size_t position = 0;
    // Whether an object is an embedded page, by its class: the few classes
    // of the page's objects met so far and their answers, looked at here
    // before KindsOf is asked.
    constexpr size_t kClasses = 4;
    const wxClassInfo* classes[kClasses] = {};
    bool embeddedClasses[kClasses] = {};
    size_t knownClasses = 0;
    for (const ObjectList* objects : lists)
    {
        const size_t listed = objects->size();
        for (size_t at = 0; at < listed; ++at)
        {
            CBriselObject* const object = (*objects)[at];
            // The position runs on across the lists, and a null entry uses one up too: after a
            // page list of 3 entries, the master list starts at 3.
            const size_t here = position++;
            if (!object)
                continue;
            const std::wstring& own = object->m_strID.ToStdWstring();
            const std::wstring_view id(own);
            const size_t hash = HashOf(id);
            const uint64_t tag = TagOf(hash);
            size_t slot = hash & m_nSlotMask;
            // Linear probing: a taken slot sends the search to the next one, wrapping at the end
            // of the table, until the same ID or a free slot is met. Objects with an empty ID are
            // filed the same way, together under one record.
            for (; m_arrSlots[slot] != 0; slot = (slot + 1) & m_nSlotMask)
            {
                const uint64_t held = m_arrSlots[slot];
                if ((held & kTagBits) == tag && m_arrIDs[(held & kPlaceBits) - 1].m_strID == id)
                    break;
            }
            if (m_arrSlots[slot] == 0)
            {
                m_arrIDs.emplace_back();
                const size_t start = m_strIDs.size();
                m_strIDs.append(own);
                m_arrIDs.back().m_strID = std::wstring_view(m_strIDs.data() + start, own.size());
                m_arrIDs.back().m_nTag = static_cast<uint32_t>(tag >> 32);
                m_arrIDs.back().m_first = {here, object};
                // The size after emplace_back is the record's place + 1, so the slot is not 0 even
                // when the tag is. The first record is stored as tag | 1, and readers subtract the
                // 1 again.
                m_arrSlots[slot] = tag | m_arrIDs.size();
            }
            else
            {
                // Later objects with a known ID are added in walk order and leave m_first as it
                // is.
                m_arrIDs[(m_arrSlots[slot] & kPlaceBits) - 1].m_arrMore.push_back({here, object});
            }
            const wxClassInfo* info = object->GetClassInfo();
            size_t known = 0;
            while (known < knownClasses && classes[known] != info)
                ++known;
            bool embedded;
            // A null class info is never remembered, so it goes to KindsOf each time, as does a
            // class met after the four places are taken.
            if (known < knownClasses && info)
                embedded = embeddedClasses[known];
            else
            {
                embedded = KindsOf(object).m_bEmbeddedPage;
                if (info && knownClasses < kClasses)
                {
                    classes[knownClasses] = info;
                    embeddedClasses[knownClasses++] = embedded;
                }
            }
            // Filled in walk order, so the positions ascend; AskEmbeddedBefore relies on that to
            // stop early.
            if (embedded)
                m_arrEmbedded.push_back({here, object});
        }
    }
}

const CObjectNameIndex* CObjectNameIndex::Find(const ListSet& lists)
{
    if (!g_pOpenScope)
        return nullptr;
    // The key is the addresses of the lists in their order, not their contents. An index is a
    // snapshot, so objects and IDs must not change while the scope is open. If building throws,
    // the null entry stays and the next call builds again.
    std::unique_ptr<CObjectNameIndex>& index = g_pOpenScope->m_mapIndexes[lists];
    if (!index)
        index = std::make_unique<CObjectNameIndex>(lists);
    return index.get();
}

const CObjectNameIndex* CObjectNameIndex::Find(const ObjectList* page, const ObjectList* master)
{
    CScope* scope = g_pOpenScope;
    if (!scope)
        return nullptr;
    // The index is tested first because the remembered lists start out null and would match a
    // question about two null lists before anything was built.
    if (scope->m_pLastIndex && scope->m_pLastPage == page && scope->m_pLastMaster == master)
        return scope->m_pLastIndex;
    ListSet lists;
    if (page)
        lists.push_back(page);
    if (master)
        lists.push_back(master);
    const CObjectNameIndex* index = Find(lists);
    scope->m_pLastPage = page;
    scope->m_pLastMaster = master;
    scope->m_pLastIndex = index;
    return index;
}

const CObjectNameIndex* CObjectNameIndex::Of(const CBriselObject& object)
{
    if (!g_pOpenScope)
        return nullptr;
    const ObjectList* page = object.m_pPageItem ? &object.m_pPageItem->m_Page.m_arrObjects : nullptr;
    // For an object on the master page itself the master list is left out; otherwise the same
    // objects would be indexed twice and each would appear as its own duplicate.
    const ObjectList* master =
        object.m_pDoc && object.m_pDoc->m_pMasterPageItem && object.m_pDoc->m_pMasterPageItem != object.m_pPageItem
            ? &object.m_pDoc->m_pMasterPageItem->m_Page.m_arrObjects
            : nullptr;
    return Find(page, master);
}

std::vector<std::pair<wxString, wxString>>* CObjectNameIndex::SubFolders()
{
    // The list belongs to the outermost scope, so the pointer must not be kept after that scope
    // closes.
    return g_pOpenScope ? &g_pOpenScope->m_arrSubFolders : nullptr;
}

CObjectNameIndex::CKeptBytes* CObjectNameIndex::KeptFileReferences()
{
    return g_pOpenScope ? &g_pOpenScope->m_FileReferences : nullptr;
}

CObjectNameIndex::CKeptBytes* CObjectNameIndex::KeptAddresses()
{
    return g_pOpenScope ? &g_pOpenScope->m_Addresses : nullptr;
}

unsigned long long CObjectNameIndex::Serial()
{
    return g_pOpenScope ? g_pOpenScope->m_nSerial : 0;
}

const CObjectNameIndex::SKinds& CObjectNameIndex::KindsOf(const CBriselObject* object) const
{
    const wxClassInfo* info = object->GetClassInfo();
    for (const auto& [known, kinds] : m_arrKinds)
    {
        // Unused places hold a null class, so without the second test a null info would match one
        // and get its empty answers.
        if (known == info && info)
            return kinds;
    }
    // The four places are reused in turn, so a fifth class overwrites the first. The reference
    // returned can therefore change under its holder at a later call for another class; copy the
    // kinds if they are needed beyond that.
    auto& [known, kinds] = m_arrKinds[m_nNextKinds++ % (sizeof(m_arrKinds) / sizeof(m_arrKinds[0]))];
    known = info;
    kinds.m_bEmbeddedPage = object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage));
    kinds.m_bForm = object->IsKindOf(wxCLASSINFO(CWebForm));
    kinds.m_bLayer = object->IsKindOf(wxCLASSINFO(CWebLayer));
    kinds.m_bjQueryDialog = object->IsKindOf(wxCLASSINFO(CWebjQueryDialog));
    kinds.m_bPanelMenu = object->IsKindOf(wxCLASSINFO(CWebPanelMenu));
    return kinds;
}

size_t CObjectNameIndex::PlaceOf(std::wstring_view id, size_t hash) const
{
    const uint64_t tag = TagOf(hash);
    for (size_t slot = hash & m_nSlotMask; m_arrSlots[slot] != 0; slot = (slot + 1) & m_nSlotMask)
    {
        const uint64_t held = m_arrSlots[slot];
        if ((held & kTagBits) == tag && m_arrIDs[(held & kPlaceBits) - 1].m_strID == id)
            return (held & kPlaceBits) - 1;
    }
    return std::wstring_view::npos;
}

const CObjectNameIndex::SObjectsOfID* CObjectNameIndex::EntriesOf(const wxString& id) const
{
    // The statements of one event ask several questions about one target:
    // the record last found is compared first, by its hash's high half
    // before its ID.
    const std::wstring_view wanted(id.ToStdWstring());
    const size_t hash = HashOf(wanted);
    if (m_pLastEntries && m_pLastEntries->m_nTag == static_cast<uint32_t>(TagOf(hash) >> 32) &&
        m_pLastEntries->m_strID == wanted)
        return m_pLastEntries;
    const size_t place = PlaceOf(wanted, hash);
    // A miss is not remembered, and the last record found stays in place for the next question.
    if (place == std::wstring_view::npos)
        return nullptr;
    m_pLastEntries = &m_arrIDs[place];
    return m_pLastEntries;
}

template <class Ask>
bool CObjectNameIndex::AskEmbeddedBefore(size_t limit, Ask ask) const
{
    for (const SEntry& entry : m_arrEmbedded)
    {
        // An embedded page at the limit itself is not asked. With embedded pages at 2 and 7 and
        // the ID first found at 5, only the one at 2 is.
        if (entry.m_nPosition >= limit)
            break;
        if (ask(static_cast<CWebEmbeddedPage*>(entry.m_pObject)))
            return true;
    }
    return false;
}

bool CObjectNameIndex::UseDivPrefix(wxString& id) const
{
    return UseDivPrefixOf(EntriesOf(id), id);
}

bool CObjectNameIndex::IsKindOfEx(wxString& id, const wxClassInfo* classInfo) const
{
    if (!classInfo)
        return false;
    return IsKindOfExOf(EntriesOf(id), id, classInfo);
}

bool CObjectNameIndex::IsDialog(wxString& id, int mode) const
{
    return IsDialogOf(EntriesOf(id), id, mode);
}

bool CObjectNameIndex::IsOrdinaryTarget(wxString& id, bool& wrapped) const
{
    const SObjectsOfID* entries = EntriesOf(id);
    // Only an ID with a record can keep its answer; for one found in no list, the embedded pages
    // are asked again each time.
    if (entries && entries->m_bTargetKnown)
    {
        wrapped = entries->m_bWrappedTarget;
        return entries->m_bOrdinaryTarget;
    }
    // Without embedded pages, an ID that no object has counts as ordinary and not wrapped.
    bool ordinary = true;
    if (m_arrEmbedded.empty())
    {
        // No embedded page can answer first: the first object's kinds, found
        // once, answer every question but the dialog one, which any layer
        // with the ID answers.
        wrapped = false;
        if (entries)
        {
            CBriselObject* object = entries->m_first.m_pObject;
            // Copied, not held by reference, because the KindsOf calls made for the other entries
            // below may overwrite the cached place.
            const SKinds kinds = KindsOf(object);
            // The same rule as in UseDivPrefixOf; the two must be changed together, or the answer
            // would depend on whether the page has an embedded page.
            wrapped = (kinds.m_bForm && !kinds.m_bLayer) || object->UseDIV();
            const auto isDialogLayer = [](const SEntry& entry) {
                const int mode = static_cast<CWebLayer*>(entry.m_pObject)->m_nMode;
                return mode == CWebLayer::ModeModal || mode == CWebLayer::ModePanel;
            };
            const auto isDialog = [this, &isDialogLayer](const SEntry& entry) {
                // The layer test must come first, as the cast to CWebLayer is valid only after it.
                return KindsOf(entry.m_pObject).m_bLayer && isDialogLayer(entry);
            };
            // The first object's kinds are known already.
            ordinary = !kinds.m_bjQueryDialog && !kinds.m_bPanelMenu &&
                       !(kinds.m_bLayer && isDialogLayer(entries->m_first)) &&
                       std::none_of(entries->m_arrMore.begin(), entries->m_arrMore.end(), isDialog);
        }
    }
    else
    {
        wrapped = UseDivPrefixOf(entries, id);
        ordinary = !IsKindOfExOf(entries, id, wxCLASSINFO(CWebjQueryDialog)) &&
                   !IsDialogOf(entries, id, CWebLayer::ModeModal) &&
                   !IsKindOfExOf(entries, id, wxCLASSINFO(CWebPanelMenu)) &&
                   !IsDialogOf(entries, id, CWebLayer::ModePanel);
    }
    if (entries)
    {
        // Written through mutable members of a const record. A layer's mode or an object's UseDIV
        // that changes later in the scope is not noticed.
        entries->m_bTargetKnown = true;
        entries->m_bOrdinaryTarget = ordinary;
        entries->m_bWrappedTarget = wrapped;
    }
    return ordinary;
}

bool CObjectNameIndex::UseDivPrefixOf(const SObjectsOfID* entries, wxString& id) const
{
    // Without a record the limit is the largest size_t, so no embedded page is left out and the
    // first that says yes decides.
    const size_t first = entries ? entries->m_first.m_nPosition : std::numeric_limits<size_t>::max();
    if (AskEmbeddedBefore(first, [&](CWebEmbeddedPage* page) { return page->UseDivPrefix(id); }))
        return true;
    if (!entries)
        return false;
    CBriselObject* object = entries->m_first.m_pObject;
    // Forms are always wrapped; layers and every other kind say so themselves.
    const SKinds& kinds = KindsOf(object);
    if (kinds.m_bForm && !kinds.m_bLayer)
        return true;
    return object->UseDIV();
}

bool CObjectNameIndex::IsKindOfExOf(const SObjectsOfID* entries, wxString& id, const wxClassInfo* classInfo) const
{
    const size_t first = entries ? entries->m_first.m_nPosition : std::numeric_limits<size_t>::max();
    if (AskEmbeddedBefore(first, [&](CWebEmbeddedPage* page) { return page->IsKindOfEx(id, classInfo); }))
        return true;
    if (!entries)
        return false;
    // The kinds a show or hide statement asks about are known by class.
    if (classInfo == wxCLASSINFO(CWebjQueryDialog))
        return KindsOf(entries->m_first.m_pObject).m_bjQueryDialog;
    if (classInfo == wxCLASSINFO(CWebPanelMenu))
        return KindsOf(entries->m_first.m_pObject).m_bPanelMenu;
    // Any other class is asked of the first object directly and is not cached.
    return entries->m_first.m_pObject->IsKindOf(classInfo);
}

bool CObjectNameIndex::IsDialogOf(const SObjectsOfID* entries, wxString& id, int mode) const
{
    // Every layer with the ID counts, and every embedded page is asked.
    if (entries)
    {
        const auto isDialog = [this, mode](const SEntry& entry) {
            // Looks beyond the first object: if a picture at 1 and a layer of the wanted mode at 4
            // share the ID, this finds the layer, while IsKindOfExOf judges the picture alone.
            return KindsOf(entry.m_pObject).m_bLayer && static_cast<CWebLayer*>(entry.m_pObject)->m_nMode == mode;
        };
        if (isDialog(entries->m_first))
            return true;
        for (const SEntry& entry : entries->m_arrMore)
        {
            if (isDialog(entry))
                return true;
        }
    }
    return AskEmbeddedBefore(std::numeric_limits<size_t>::max(),
                             [&](CWebEmbeddedPage* page) { return page->IsDialog(id, mode); });
}
