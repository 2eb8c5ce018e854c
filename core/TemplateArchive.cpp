#include "core/TemplateArchive.h"

#include "core/wxSerialize.h"

namespace
{
// Templates are written on the thread that saves them; other threads (a
// background publish, say) keep writing their own archives unmarked.
thread_local const wxSerialize* t_pTemplate = nullptr;
} // namespace

CTemplateArchive::CTemplateArchive(const wxSerialize& archive) : m_pPrevious(t_pTemplate)
{
    t_pTemplate = &archive;
}

CTemplateArchive::~CTemplateArchive()
{
    t_pTemplate = m_pPrevious;
}

bool CTemplateArchive::IsTemplate(const wxSerialize& archive)
{
    return archive.IsStoring() && t_pTemplate == &archive;
}
