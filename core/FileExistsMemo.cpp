/*
 * A thread's living memos form a chain whose innermost one answers lookups, so they must be
 * destroyed in reverse order of creation, on the thread that made them.
 */
#include "core/FileExistsMemo.h"

#include <wx/filefn.h>

namespace
{
thread_local CFileExistsMemo* currentMemo = nullptr;
}

CFileExistsMemo::CFileExistsMemo() : m_pOuter(currentMemo)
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
    auto& answers = currentMemo->m_Answers;
    if (const auto found = answers.find(path); found != answers.end())
        return found->second;
    const bool exists = wxFileExists(path);
    // A missing file is remembered too, as false.
    answers.emplace(path, exists);
    return exists;
}
