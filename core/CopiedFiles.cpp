/*
 * Keeps one record of copies per thread, owned by the outermost registry and reached through a
 * thread-local pointer by the static methods. SetCopied stamps both files after a copy, and
 * IsCopied stamps them again and compares.
 */
#include "core/CopiedFiles.h"

#include <sys/stat.h>

namespace
{
thread_local CCopiedFiles* t_current = nullptr;
} // namespace

// A nested registry leaves the pointer alone and its own map unused, so it must end before the
// outer one.
CCopiedFiles::CCopiedFiles() : m_bOutermost(t_current == nullptr)
{
    if (m_bOutermost)
        t_current = this;
}

CCopiedFiles::~CCopiedFiles()
{
    if (m_bOutermost)
        t_current = nullptr;
}

bool CCopiedFiles::Stamp(const wxString& path, SStamp& stamp)
{
    // stat follows symbolic links, so the stamp is that of the file linked to.
    struct stat status;
    if (::stat(path.fn_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp.m_nDevice = status.st_dev;
    stamp.m_nInode = status.st_ino;
    stamp.m_nSize = status.st_size;
    stamp.m_nModified = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    return true;
}

bool CCopiedFiles::IsCopied(const wxString& source, const wxString& target)
{
    if (!t_current)
        return false;
    const auto found = t_current->m_Copies.find(target);
    if (found == t_current->m_Copies.end() || found->second.m_strSource != source)
        return false;
    SStamp now;
    if (!Stamp(target, now) || !(now == found->second.m_Target))
        return false;
    return Stamp(source, now) && now == found->second.m_Source;
}

void CCopiedFiles::SetCopied(const wxString& source, const wxString& target)
{
    if (!t_current)
        return;
    SCopy copy;
    copy.m_strSource = source;
    if (Stamp(source, copy.m_Source) && Stamp(target, copy.m_Target))
        t_current->m_Copies[target] = copy;
    else
        t_current->m_Copies.erase(target);
}
