// CFileExistsMemo: while one lives on a thread, FileExistsMemo answers each
// path once and remembers the answer. Opening a project asks for every
// picture whether its file is there, and a site names the same few files on
// many pages; the files do not come and go while the project is read.
#pragma once

#include <wx/string.h>

#include <unordered_map>

class CFileExistsMemo
{
  public:
    CFileExistsMemo();
    ~CFileExistsMemo();
    CFileExistsMemo(const CFileExistsMemo&) = delete;
    CFileExistsMemo& operator=(const CFileExistsMemo&) = delete;

    // wxFileExists, remembered while a memo lives on this thread (the
    // innermost one when they nest).
    static bool FileExists(const wxString& path);

  private:
    std::unordered_map<wxString, bool> m_Answers;
    CFileExistsMemo* m_pOuter;
};
