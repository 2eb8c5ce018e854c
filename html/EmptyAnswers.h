// The page's questions to every object whose answer is known to be empty
// without asking: those the object's class leaves to the base object, whose
// answer to them is always an empty text.
#pragma once

#include "objects/BriselObject.h"

#include <wx/string.h>

#include <cstring>
#include <utility>

class CEmptyAnswers
{
public:
    enum : unsigned
    {
        HeaderHtml = 1u << 0,
        StartOfPage = 1u << 1,
        BeforeStyles = 1u << 2,
        DocumentReady = 1u << 3,
        BkColor = 1u << 4,
        BkImage = 1u << 5,
        CustomStyle = 1u << 6,
        InsideTag = 1u << 7,
        Count = 8
    };

    using FQuestion = wxString (CBriselObject::*)();

    // The question of one of the answers above (0 <= index < Count).
    static FQuestion Question(unsigned index)
    {
        static const FQuestion questions[Count] = {
            &CBriselObject::GetHeaderHTML,        &CBriselObject::GetStartofPageHTML,
            &CBriselObject::GetBeforeStylesHTML,  &CBriselObject::GetDocumentReadyScript,
            &CBriselObject::GetBkColor,           &CBriselObject::GetBkImage,
            &CBriselObject::GetCustomStyle,       &CBriselObject::GetInsideTag};
        return index < Count ? questions[index] : nullptr;
    }

    // The answers above that are empty for this object without asking it.
    // The function that would answer is told by its address (GCC's bound
    // member functions): where it is the base object's own, the answer is
    // its constant empty text. A class that answers a question itself is
    // asked, and so is every object where the address cannot be had.
    static unsigned Of(CBriselObject* object)
    {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
        using FAnswer = wxString (*)(CBriselObject*);
        unsigned empty = 0;
        // Each question is named as a constant: the base's function is then
        // its own address, the object's the entry of its class's table.
#define BRISEL_EMPTY_ANSWER(which, question)                                                              \
    if (reinterpret_cast<FAnswer>(object->*(&CBriselObject::question)) ==                                 \
        reinterpret_cast<FAnswer>(&CBriselObject::question))                                              \
        empty |= which;
        BRISEL_EMPTY_ANSWER(HeaderHtml, GetHeaderHTML)
        BRISEL_EMPTY_ANSWER(StartOfPage, GetStartofPageHTML)
        BRISEL_EMPTY_ANSWER(BeforeStyles, GetBeforeStylesHTML)
        BRISEL_EMPTY_ANSWER(DocumentReady, GetDocumentReadyScript)
        BRISEL_EMPTY_ANSWER(BkColor, GetBkColor)
        BRISEL_EMPTY_ANSWER(BkImage, GetBkImage)
        BRISEL_EMPTY_ANSWER(CustomStyle, GetCustomStyle)
        BRISEL_EMPTY_ANSWER(InsideTag, GetInsideTag)
#undef BRISEL_EMPTY_ANSWER
        return empty;
#pragma GCC diagnostic pop
#else
        (void)object;
        return 0;
#endif
    }
};

// The known empty answers of the last classes of a page's objects, told by
// the table of the object's class (its first word under GCC's object
// layout): a page holds objects of a handful of classes, often alternating.
class CEmptyAnswersMemo
{
public:
    unsigned Of(CBriselObject* object)
    {
#if defined(__GNUC__) && !defined(__clang__)
        const void* table;
        std::memcpy(&table, static_cast<const void*>(object), sizeof table);
        if (table == m_pTables[0])
            return m_nEmpty[0];
        if (table == m_pTables[1])
        {
            std::swap(m_pTables[0], m_pTables[1]);
            std::swap(m_nEmpty[0], m_nEmpty[1]);
            return m_nEmpty[0];
        }
        m_pTables[1] = m_pTables[0];
        m_nEmpty[1] = m_nEmpty[0];
        m_pTables[0] = table;
        m_nEmpty[0] = CEmptyAnswers::Of(object);
        return m_nEmpty[0];
#else
        return CEmptyAnswers::Of(object);
#endif
    }

private:
    const void* m_pTables[2] = {nullptr, nullptr};
    unsigned m_nEmpty[2] = {0, 0};
};
