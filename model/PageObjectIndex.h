// CPageObjectIndex: while one lives on a thread, FindOnPage answers "the
// first object of this page with this id" from a table built the first time
// a page is asked about, instead of walking the page's objects each time.
// Generating a page asks this for every child of every form, and a page of
// many forms would otherwise walk the whole page once per form and per
// question. The pages' objects and their ids must not change while an index
// lives; generation only reads them.
#pragma once

#include <memory>

class CBriselObject;
class CBriselPage;

class CPageObjectIndex
{
  public:
    CPageObjectIndex();
    ~CPageObjectIndex();
    CPageObjectIndex(const CPageObjectIndex&) = delete;
    CPageObjectIndex& operator=(const CPageObjectIndex&) = delete;

    // The first non-null object of page whose id is id, or null. Without an
    // index on this thread the page is walked.
    static CBriselObject* FindOnPage(const CBriselPage& page, int id);
    // Whether an index lives on this thread.
    static bool IsActive();

  private:
    struct STables;
    std::unique_ptr<STables> m_pTables;
    CPageObjectIndex* m_pOuter;
};
