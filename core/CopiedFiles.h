// CCopiedFiles: while one lives on a thread (one publish, preview or other
// generation of pages; the outermost one when they nest, so that a run
// keeps one record), a file copied into the site is copied only once: a
// site of 20 pages names the same few pictures from thousands of objects,
// and each copy would read and write the whole picture again.
//
// A copy is skipped only when the target is still exactly the file that
// copy made (same file, size and time) and the source has not changed since:
// whatever else wrote the target in between (another picture of the same
// name, a rendered one) is replaced again, as the generation always did.
#pragma once

#include <wx/string.h>

#include <sys/types.h>

#include <unordered_map>

class CCopiedFiles
{
  public:
    CCopiedFiles();
    ~CCopiedFiles();
    CCopiedFiles(const CCopiedFiles&) = delete;
    CCopiedFiles& operator=(const CCopiedFiles&) = delete;

    // Whether target holds the copy of source made in this run (false when
    // no registry lives on this thread).
    static bool IsCopied(const wxString& source, const wxString& target);
    // Notes that source was just copied to target (nothing without a
    // registry).
    static void SetCopied(const wxString& source, const wxString& target);

  private:
    // What identifies a file's contents as they were.
    struct SStamp
    {
        dev_t m_nDevice = 0;
        ino_t m_nInode = 0;
        off_t m_nSize = 0;
        long long m_nModified = 0; // nanoseconds
        bool operator==(const SStamp& other) const
        {
            return m_nDevice == other.m_nDevice && m_nInode == other.m_nInode && m_nSize == other.m_nSize &&
                   m_nModified == other.m_nModified;
        }
    };
    struct SCopy
    {
        wxString m_strSource;
        SStamp m_Source;
        SStamp m_Target;
    };
    static bool Stamp(const wxString& path, SStamp& stamp);

    std::unordered_map<wxString, SCopy> m_Copies; // by target
    bool m_bOutermost;
};
