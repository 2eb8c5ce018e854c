/*
 * Finds a page's object by its ID, through hash tables while a CPageObjectIndex is alive on the
 * calling thread and by walking the page otherwise. A page's table is filled at its first lookup
 * and not refreshed, so objects must not be added, deleted or renumbered on that page while the
 * index lives.
 */
#include "model/PageObjectIndex.h"

#include "model/BriselPage.h"
#include "objects/BriselObject.h"

#include <unordered_map>

namespace
{
thread_local CPageObjectIndex* currentIndex = nullptr;

CBriselObject* WalkPage(const CBriselPage& page, int id)
{
    for (CBriselObject* object : page.m_arrObjects)
        if (object && object->m_nObjectID == id)
            return object;
    return nullptr;
}
} // namespace

struct CPageObjectIndex::STables
{
    std::unordered_map<const CBriselPage*, std::unordered_map<int, CBriselObject*>> pages;
};

CPageObjectIndex::CPageObjectIndex() : m_pTables(std::make_unique<STables>()), m_pOuter(currentIndex)
{
    // A nested index starts with empty tables and hides the outer one until its destructor
    // restores it, so indexes must end in reverse order of their creation.
    currentIndex = this;
}

CPageObjectIndex::~CPageObjectIndex()
{
    currentIndex = m_pOuter;
}

CBriselObject* CPageObjectIndex::FindOnPage(const CBriselPage& page, int id)
{
    if (!currentIndex)
        return WalkPage(page, id);
    auto [entry, added] = currentIndex->m_pTables->pages.try_emplace(&page);
    std::unordered_map<int, CBriselObject*>& table = entry->second;
    if (added)
    {
        table.reserve(page.m_arrObjects.size());
        // emplace keeps the first object of an id, as the walk finds it.
        for (CBriselObject* object : page.m_arrObjects)
            if (object)
                table.emplace(object->m_nObjectID, object);
    }
    auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

bool CPageObjectIndex::IsActive()
{
    return currentIndex != nullptr;
}
