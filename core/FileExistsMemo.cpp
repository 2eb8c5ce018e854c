#include "core/FileExistsMemo.h"

#include <wx/filefn.h>
#include <wx/hashmap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <functional>
#include <unordered_map>

namespace
{
thread_local CFileExistsMemo* currentMemo = nullptr;
}

namespace
{
// The standard library's hash of the characters as they lie: the toolkit's
// string hash takes a character at a time, and every picture of a project
// is asked for by its full path. The paths of a project share their long
// folder and differ near the end: the last characters and the length tell
// them apart, and the few that share both are told apart by comparing them.
struct SPathHash
{
    size_t operator()(const wxString& path) const
    {
#if wxUSE_UNICODE_WCHAR
        // FNV-1a over the characters of the tail taken two at a time
        // (eight bytes a step), instead of the byte-wise hash of the library.
        const size_t length = path.length();
        const size_t tail = std::min<size_t>(length, 24);
        const wchar_t* chars = path.wc_str() + (length - tail);
        uint64_t hash = 0xcbf29ce484222325ULL ^ length;
        size_t i = 0;
        for (; i + 2 <= tail; i += 2)
        {
            uint64_t pair;
            std::memcpy(&pair, chars + i, sizeof pair);
            hash = (hash ^ pair) * 0x100000001b3ULL;
        }
        if (i < tail)
            hash = (hash ^ static_cast<uint32_t>(chars[i])) * 0x100000001b3ULL;
        return static_cast<size_t>(hash ^ (hash >> 32));
#else
        return wxStringHash()(path);
#endif
    }
};

// Paths compared where their characters lie.
struct SPathEqual
{
    bool operator()(const wxString& a, const wxString& b) const
    {
#if wxUSE_UNICODE_WCHAR
        const size_t length = a.length();
        return length == b.length() && std::wmemcmp(a.wx_str(), b.wx_str(), length) == 0;
#else
        return a == b;
#endif
    }
};
} // namespace

struct CFileExistsMemo::SAnswers
{
    std::unordered_map<wxString, bool, SPathHash, SPathEqual> known;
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
    auto& known = currentMemo->m_pAnswers->known;
    auto found = known.find(path);
    if (found != known.end())
        return found->second;
    const bool exists = wxFileExists(path);
    known.emplace(path, exists);
    return exists;
}
