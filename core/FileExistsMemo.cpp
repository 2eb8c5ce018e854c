#include "core/FileExistsMemo.h"

#include <wx/filefn.h>
#include <wx/hashmap.h>

#include <unordered_map>

namespace
{
thread_local CFileExistsMemo* currentMemo = nullptr;
}

struct CFileExistsMemo::SAnswers
{
    std::unordered_map<wxString, bool, wxStringHash, wxStringEqual> known;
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
