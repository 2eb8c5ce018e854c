#include "core/FileExistsMemo.h"

#include <wx/filefn.h>
#include <wx/hashmap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

namespace
{
thread_local CFileExistsMemo* currentMemo = nullptr;
}

namespace
{
// The paths of a project share their long folder and differ near the end:
// the last sixteen characters and the length tell them apart, and the few
// that share both are told apart by comparing them. The characters are
// taken two at a time (eight bytes), each pair multiplied by its own odd
// number, so that the products do not wait for each other.
uint64_t PathHash(const wxString& path)
{
#if wxUSE_UNICODE_WCHAR
    const size_t length = path.length();
    static const uint64_t factors[8] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                                        0xD6E8FEB86659FD93ULL, 0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL,
                                        0x94D049BB133111EBULL, 0xBF58476D1CE4E5B9ULL};
    uint64_t hash = length * 0x100000001b3ULL;
    const wchar_t* chars = path.wc_str();
    if (length >= 16)
    {
        const wchar_t* tail = chars + length - 16;
        for (int i = 0; i < 8; ++i)
        {
            uint64_t pair;
            std::memcpy(&pair, tail + 2 * i, sizeof pair);
            hash += pair * factors[i];
        }
    }
    else
    {
        for (size_t i = 0; i < length; ++i)
            hash += static_cast<uint64_t>(static_cast<uint32_t>(chars[i])) * factors[i % 8] * (i / 8 + 1);
    }
    return hash ^ (hash >> 29);
#else
    return wxStringHash()(path);
#endif
}

// Paths compared where their characters lie.
bool SamePath(const wxString& a, const wxString& b)
{
#if wxUSE_UNICODE_WCHAR
    const size_t length = a.length();
    return length == b.length() && std::wmemcmp(a.wx_str(), b.wx_str(), length) == 0;
#else
    return a == b;
#endif
}
} // namespace

// The answers in a table of slots looked at in turn from the one the hash
// names: a project names few files, so the table stays small, and a path
// asked again is found with one look at the slot's hash and one comparison,
// without the chain of nodes of a general map.
struct CFileExistsMemo::SAnswers
{
    struct SSlot
    {
        uint64_t hash = 0;
        wxString path;
        bool used = false;
        bool exists = false;
    };
    std::vector<SSlot> slots = std::vector<SSlot>(16);
    size_t count = 0;

    // The slot of path, or the free one where it belongs.
    SSlot& SlotOf(const wxString& path, uint64_t hash)
    {
        const size_t mask = slots.size() - 1;
        for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask)
        {
            SSlot& slot = slots[i];
            if (!slot.used || (slot.hash == hash && SamePath(slot.path, path)))
                return slot;
        }
    }

    void Add(const wxString& path, uint64_t hash, bool exists)
    {
        // At most half the slots are used, so a free one is always near.
        if (2 * (count + 1) > slots.size())
        {
            std::vector<SSlot> old(2 * slots.size());
            old.swap(slots);
            count = 0;
            for (SSlot& slot : old)
            {
                if (slot.used)
                    Put(std::move(slot.path), slot.hash, slot.exists);
            }
        }
        Put(path, hash, exists);
    }

  private:
    void Put(wxString path, uint64_t hash, bool exists)
    {
        SSlot& slot = SlotOf(path, hash);
        slot.hash = hash;
        slot.path = std::move(path);
        slot.used = true;
        slot.exists = exists;
        ++count;
    }
};

CFileExistsMemo::CFileExistsMemo() : m_pAnswers(std::make_unique<SAnswers>()), m_pOuter(currentMemo)
{
    currentMemo = this;
}

CFileExistsMemo::~CFileExistsMemo()
{
    currentMemo = m_pOuter;
}

bool CFileExistsMemo::FileExists(const wxString& path)
{
    if (!currentMemo)
        return wxFileExists(path);
    SAnswers& answers = *currentMemo->m_pAnswers;
    const uint64_t hash = PathHash(path);
    const SAnswers::SSlot& slot = answers.SlotOf(path, hash);
    if (slot.used)
        return slot.exists;
    const bool exists = wxFileExists(path);
    answers.Add(path, hash, exists);
    return exists;
}
