// The owning lists of the program's records (CArrayStyle, CArrayHotSpot, ...):
// the toolkit's object arrays of heap copies with one contract everywhere.
// Adding stores copies; copying a list copies every element (deeply, for
// records that hold lists themselves); assigning a list to itself keeps it;
// RemoveAt at or past the end does nothing instead of asserting; emptying and
// destruction delete every element.
//
// A list class is declared beside its element:
//     WX_DECLARE_OBJARRAY(CGuideLine, CArrayGuideLineBase);
//     class CArrayGuideLine : public COwningArray<CArrayGuideLineBase> {};
// with WX_DEFINE_OBJARRAY(CArrayGuideLineBase) in the element's source.
#pragma once

#include "core/wxSerialize.h"

#include <wx/dynarray.h>

#include <algorithm>
#include <cstddef>
#include <memory>

template <class Base>
class COwningArray : public Base
{
public:
    typedef typename Base::value_type ElementType;

    COwningArray() = default;
    COwningArray(const COwningArray& other) : Base(other) {}
    COwningArray& operator=(const COwningArray& other)
    {
        // The toolkit's assignment empties the target first, which would
        // lose everything when both are the same list.
        if (this != &other)
            Base::operator=(other);
        return *this;
    }

    // Deletes every element.
    void DoEmpty() { Base::Empty(); }

    // Deletes up to count elements from index on; nothing at or past the end.
    void RemoveAt(size_t index, size_t count = 1)
    {
        const size_t size = Base::GetCount();
        if (index >= size || count == 0)
            return;
        Base::RemoveAt(index, std::min(count, size - index));
    }

    // A list of records as the archive keeps it: an int count, then each
    // element's own Serialize. Loading replaces the list; the count is checked
    // against what the stream can still hold (each record takes at least
    // minBytesPerItem bytes) before anything is read or reserved, and reading
    // stops at the archive's first error without keeping the record it was
    // reading.
    //
    // Most lists a project holds are empty: their count is read where the
    // record reads it, and only a list with records goes on to read them.
    BRISEL_ARCHIVE_INLINE void SerializeRecords(wxSerialize& ar, size_t minBytesPerItem)
    {
        if (ar.IsStoring())
        {
            StoreRecords(ar);
            return;
        }
        if (Base::GetCount() != 0)
            Base::Empty();
        int count = 0;
        ar >> count;
        if (count > 0)
            ReadRecords(ar, count, minBytesPerItem);
    }

private:
    void StoreRecords(wxSerialize& ar)
    {
        ar << static_cast<int>(Base::GetCount());
        for (size_t i = 0; i < Base::GetCount(); ++i)
            Base::Item(i).Serialize(ar);
    }

    void ReadRecords(wxSerialize& ar, int count, size_t minBytesPerItem)
    {
        if (!ar.IsOk() || !ar.CheckCount(count, minBytesPerItem))
            return;
        Base::reserve(ar.ReservableCount(count));
        for (int i = 0; i < count && ar.IsOk(); ++i)
        {
            // Each record is read in place into the heap copy that the list
            // keeps, rather than into a temporary copied afterwards.
            std::unique_ptr<ElementType> item(new ElementType);
            item->Serialize(ar);
            if (!ar.IsOk())
                break;
            Base::Add(item.release());
        }
    }
};
