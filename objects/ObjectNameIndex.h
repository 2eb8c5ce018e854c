// CObjectNameIndex: the objects of one set of look-up lists (a page and the
// master page merged into it) by their ID, so that the questions a page's
// objects ask about each other by ID while the page is written take one hash
// look-up instead of a walk over the whole page.
//
// The answers are those of walking the lists in order: the first object with
// the ID decides kind and wrapper, any layer with the ID can be the dialog,
// and each embedded page met before the first object with the ID is asked as
// well. An index lives only while a CObjectNameIndex::CScope is open (one
// page being written); outside a scope no index exists and callers walk the
// lists, so no index can outlive an edit of the page.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

#include <map>
#include <functional>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CBriselObject;
class wxClassInfo;

class CObjectNameIndex
{
public:
    using ObjectList = std::vector<CBriselObject*>;
    using ListSet = std::vector<const ObjectList*>;

    // The page's bytes the objects of a page write for one of their texts
    // (a picture's file reference, a link's address), kept by the text's
    // exact characters while the page is written: the objects of a page
    // mostly write the same few. What the bytes are made of besides the
    // text (the file-type settings that choose a publish folder) does not
    // change meanwhile, and nothing is kept once the page is written.
    class CKeptBytes
    {
    public:
        // The bytes kept for text, or null.
        const std::string* Find(const std::wstring& text) const
        {
            for (const SText& kept : m_Texts)
            {
                if (kept.m_strText.size() == text.size() && kept.m_bKnown &&
                    std::wmemcmp(kept.m_strText.data(), text.data(), text.size()) == 0)
                    return &kept.m_strBytes;
            }
            return nullptr;
        }
        void Keep(const std::wstring& text, const char* bytes, size_t count)
        {
            SText& kept = m_Texts[m_nNext++ % kKept];
            kept.m_strText = text;
            kept.m_strBytes.assign(bytes, count);
            kept.m_bKnown = true;
        }

    private:
        static constexpr size_t kKept = 4;
        struct SText
        {
            std::wstring m_strText;
            std::string m_strBytes;
            bool m_bKnown = false;
        };
        SText m_Texts[kKept];
        size_t m_nNext = 0;
    };

    // Keeps the indexes built while it is open and drops them when it closes.
    // Scopes nest: only the outermost one keeps indexes.
    class CScope
    {
    public:
        CScope();
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        friend class CObjectNameIndex;
        bool m_bOwner = false;
        std::map<ListSet, std::unique_ptr<CObjectNameIndex>> m_mapIndexes;
        // The lists last asked about by page and master list, and their index.
        const ObjectList* m_pLastPage = nullptr;
        const ObjectList* m_pLastMaster = nullptr;
        const CObjectNameIndex* m_pLastIndex = nullptr;
        // Publish sub-folders by file extension as written (see SubFolders).
        std::vector<std::pair<wxString, wxString>> m_arrSubFolders;
        // Pictures' file references by file name, links' addresses by the
        // address typed (see KeptFileReferences, KeptAddresses).
        CKeptBytes m_FileReferences;
        CKeptBytes m_Addresses;
        // Tells this page's writing from every other (see Serial).
        unsigned long long m_nSerial = 0;
    };

    explicit CObjectNameIndex(const ListSet& lists);

    // The index of lists in the open scope, built on first use; null when no
    // scope is open.
    static const CObjectNameIndex* Find(const ListSet& lists);
    // The same for the lists {page, master}, either of them left out when
    // null. The objects of a page ask about the same lists one after the
    // other: the last answer is kept, so that asking again builds no list.
    static const CObjectNameIndex* Find(const ObjectList* page, const ObjectList* master);
    // The same for the lists an object's questions go to: its page's objects
    // and those of the master page merged into it.
    static const CObjectNameIndex* Of(const CBriselObject& object);

    // The publish sub-folders found for file extensions while the open
    // scope's page is written, to be kept by their askers (the file-type
    // settings that choose them do not change meanwhile); null when no scope
    // is open.
    static std::vector<std::pair<wxString, wxString>>* SubFolders();
    // The bytes of pictures' file references kept by their file names, and
    // those of links published as they are typed kept by their addresses,
    // while the open scope's page is written; null when no scope is open.
    static CKeptBytes* KeptFileReferences();
    static CKeptBytes* KeptAddresses();
    // A number of the open scope's own, never that of another scope opened
    // before or after it (what is kept elsewhere for one page's writing is
    // told by it); 0 when no scope is open.
    static unsigned long long Serial();

    bool UseDivPrefix(wxString& id) const;
    bool IsKindOfEx(wxString& id, const wxClassInfo* classInfo) const;
    bool IsDialog(wxString& id, int mode) const;

    // What a show or hide statement needs to know about the object named
    // id: whether it is an ordinary object (not a jQuery dialog, a modal
    // layer, a panel menu or a panel layer), and in wrapped whether the page
    // wraps it (UseDivPrefix). The answers are those of the questions one by
    // one, worked out once per ID while the index lives (an object showing
    // another on mouse-over hides it again on mouse-out).
    bool IsOrdinaryTarget(wxString& id, bool& wrapped) const;

private:
    struct SEntry
    {
        size_t m_nPosition; // place in the walk over all lists
        CBriselObject* m_pObject;
    };
    using Entries = std::vector<SEntry>;
    // The objects with one ID in walk order: the first, which decides, and
    // the others (rarely any; no list is made for the first alone).
    struct SObjectsOfID
    {
        std::wstring_view m_strID;
        SEntry m_first;
        Entries m_arrMore;
        // The high half of HashOf(m_strID) (beside the answers below, so
        // that a record takes one cache line).
        uint32_t m_nTag = 0;
        // IsOrdinaryTarget's answers, once asked.
        mutable bool m_bTargetKnown = false;
        mutable bool m_bOrdinaryTarget = false;
        mutable bool m_bWrappedTarget = false;
    };
    // The kinds the index asks about of an object. A page's objects are of
    // a few classes: each class's answers are found once and kept by the
    // class (which never changes while the program runs).
    struct SKinds
    {
        bool m_bEmbeddedPage = false;
        bool m_bForm = false;
        bool m_bLayer = false;
        bool m_bjQueryDialog = false;
        bool m_bPanelMenu = false;
    };
    const SKinds& KindsOf(const CBriselObject* object) const;
    const SObjectsOfID* EntriesOf(const wxString& id) const;
    // The answers for the entries EntriesOf(id) gave.
    bool UseDivPrefixOf(const SObjectsOfID* entries, wxString& id) const;
    bool IsKindOfExOf(const SObjectsOfID* entries, wxString& id, const wxClassInfo* classInfo) const;
    bool IsDialogOf(const SObjectsOfID* entries, wxString& id, int mode) const;
    // Whether ask(page) holds for an embedded page placed before limit.
    template <class Ask>
    bool AskEmbeddedBefore(size_t limit, Ask ask) const;

    static size_t HashOf(std::wstring_view id);
    static constexpr uint64_t kPlaceBits = 0xFFFFFFFFu;
    static constexpr uint64_t kTagBits = ~kPlaceBits;
    static uint64_t TagOf(size_t hash) { return static_cast<uint64_t>(hash) & kTagBits; }

    // The place of the record of the ID hashed to hash, or npos.
    size_t PlaceOf(std::wstring_view id, size_t hash) const;

    // The IDs are copies of the objects' IDs as they were when the index was
    // built, kept one after the other in m_strIDs: nothing an object does
    // with its own text can leave a record naming freed memory. One record
    // per ID in order of first appearance (reserved for every object, so the
    // records never move), found through an open-addressed table of their
    // places: building the index allocates a few blocks, not one per ID.
    // Each slot holds the record's place + 1 in its low half (0 is a free
    // slot) and the high half of the ID's hash in its high half: an ID is
    // compared with another object's, in that object's memory, only when
    // their hashes agree.
    std::wstring m_strIDs;
    std::vector<SObjectsOfID> m_arrIDs;
    std::vector<uint64_t> m_arrSlots;
    size_t m_nSlotMask = 0;
    Entries m_arrEmbedded; // embedded pages, in walk order
    // The entries last found (the record does not move after the index is
    // built): asking again compares with the record's own ID and copies none.
    mutable const SObjectsOfID* m_pLastEntries = nullptr;
    // KindsOf's answers by class, the last few classes asked about.
    mutable std::pair<const wxClassInfo*, SKinds> m_arrKinds[4] = {};
    mutable size_t m_nNextKinds = 0;
};
