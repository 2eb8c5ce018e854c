// The kinds of the last few classes asked about, each class told once: a
// page holds objects of a handful of classes, and telling a class's kinds
// walks up its bases for every kind asked.
#ifndef BRISEL_CORE_CLASSKINDS_H
#define BRISEL_CORE_CLASSKINDS_H

#include <wx/object.h>

#include <cstddef>
#include <initializer_list>

class CClassKinds
{
public:
    // The classes of the kinds, bit 0 first; a class not linked in (null)
    // is no object's kind.
    CClassKinds(std::initializer_list<const wxClassInfo*> kinds)
    {
        for (const wxClassInfo* kind : kinds)
        {
            if (m_nKinds < kMostKinds)
                m_Kinds[m_nKinds++] = kind;
        }
    }

    // The bits of the kinds that objects of the class info are (0 for no
    // class).
    unsigned Of(const wxClassInfo* info)
    {
        if (!info)
            return 0;
        for (const SKnown& known : m_Known)
        {
            if (known.m_pClass == info)
                return known.m_nKinds;
        }
        unsigned kinds = 0;
        for (size_t k = 0; k < m_nKinds; ++k)
        {
            if (m_Kinds[k] && info->IsKindOf(m_Kinds[k]))
                kinds |= 1u << k;
        }
        m_Known[m_nNext] = {info, kinds};
        m_nNext = (m_nNext + 1) % kSlots;
        return kinds;
    }

private:
    static constexpr size_t kSlots = 4;
    static constexpr size_t kMostKinds = 32;
    struct SKnown
    {
        const wxClassInfo* m_pClass;
        unsigned m_nKinds;
    };
    const wxClassInfo* m_Kinds[kMostKinds] = {};
    size_t m_nKinds = 0;
    SKnown m_Known[kSlots] = {};
    size_t m_nNext = 0;
};

#endif
