// The page's questions whose answers the object pass knows to be empty
// without asking: for every kind, the known empty answers are the getters'
// answers, and a class that answers a question itself is always asked.
#include "html/EmptyAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class CHeaderObject : public CBriselObject
{
public:
    wxString GetHeaderHTML() override { return wxS("<meta name=\"x\">"); }
};
class CStartObject : public CBriselObject
{
public:
    wxString GetStartofPageHTML() override { return wxS("<?php ?>"); }
};
class CBeforeStylesObject : public CBriselObject
{
public:
    wxString GetBeforeStylesHTML() override { return wxS("<link>"); }
};
class CReadyObject : public CBriselObject
{
public:
    wxString GetDocumentReadyScript() override { return wxS("x();"); }
};
class CColourObject : public CBriselObject
{
public:
    wxString GetBkColor() override { return wxS("#FF0000"); }
};
class CImageObject : public CBriselObject
{
public:
    wxString GetBkImage() override { return wxS("back.png"); }
};
class CStyleObject : public CBriselObject
{
public:
    wxString GetCustomStyle() override { return wxS("color:red;"); }
};
class CInsideTagObject : public CBriselObject
{
public:
    wxString GetInsideTag() override { return wxS("title=\"x\""); }
};
} // namespace

// Every registered kind: what is known empty is what its getters answer.
TEST(EmptyAnswers, EveryKindsKnownAnswersAreItsGettersAnswers)
{
    int kinds = 0;
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (!info->IsKindOf(wxCLASSINFO(CBriselObject)) || !info->IsDynamic())
            continue;
        std::unique_ptr<wxObject> created(info->CreateObject());
        ASSERT_TRUE(created) << info->GetClassName();
        CBriselObject* object = static_cast<CBriselObject*>(created.get());
        const unsigned empty = CEmptyAnswers::Of(object);
        for (unsigned index = 0; index < CEmptyAnswers::Count; ++index)
        {
            if (empty & (1u << index))
            {
                EXPECT_TRUE((object->*CEmptyAnswers::Question(index))().empty())
                    << wxString(info->GetClassName()) << ", question " << index;
            }
        }
        ++kinds;
    }
    EXPECT_GT(kinds, 20);
}

// A class that answers a question itself is asked it, and only it.
TEST(EmptyAnswers, AClassAnsweringAQuestionIsAskedIt)
{
    struct SCase
    {
        std::unique_ptr<CBriselObject> m_pObject;
        unsigned m_nAnswered;
    };
    SCase cases[] = {
        {std::make_unique<CHeaderObject>(), CEmptyAnswers::HeaderHtml},
        {std::make_unique<CStartObject>(), CEmptyAnswers::StartOfPage},
        {std::make_unique<CBeforeStylesObject>(), CEmptyAnswers::BeforeStyles},
        {std::make_unique<CReadyObject>(), CEmptyAnswers::DocumentReady},
        {std::make_unique<CColourObject>(), CEmptyAnswers::BkColor},
        {std::make_unique<CImageObject>(), CEmptyAnswers::BkImage},
        {std::make_unique<CStyleObject>(), CEmptyAnswers::CustomStyle},
        {std::make_unique<CInsideTagObject>(), CEmptyAnswers::InsideTag},
    };
    const unsigned all = (1u << CEmptyAnswers::Count) - 1;
    for (const SCase& one : cases)
    {
        CBriselObject* object = one.m_pObject.get();
        const unsigned empty = CEmptyAnswers::Of(object);
        EXPECT_EQ(empty & one.m_nAnswered, 0u) << one.m_nAnswered;
        for (unsigned index = 0; index < CEmptyAnswers::Count; ++index)
        {
            const wxString answer = (object->*CEmptyAnswers::Question(index))();
            EXPECT_EQ(answer.empty(), (1u << index) != one.m_nAnswered) << one.m_nAnswered << ", " << index;
        }
#if defined(__GNUC__) && !defined(__clang__)
        // Where the answering function can be told, the other questions are
        // known empty.
        EXPECT_EQ(empty, all & ~one.m_nAnswered) << one.m_nAnswered;
#else
        (void)all;
#endif
    }
}

// The memo of the object pass answers as the objects' classes do, whatever
// the order of the classes on the page.
TEST(EmptyAnswers, TheMemoAnswersAsEachObjectsClass)
{
    std::vector<std::unique_ptr<CBriselObject>> kinds;
    kinds.push_back(std::make_unique<CBriselObject>());
    kinds.push_back(std::make_unique<CHeaderObject>());
    kinds.push_back(std::make_unique<CColourObject>());
    kinds.push_back(std::make_unique<CStyleObject>());
    kinds.push_back(std::make_unique<CInsideTagObject>());
    // Runs of one class, two classes alternating, three in turn, and back.
    const size_t orders[][8] = {{0, 0, 0, 1, 1, 2, 2, 2}, {1, 2, 1, 2, 1, 2, 0, 1},
                                {0, 1, 2, 0, 1, 2, 3, 4}, {4, 3, 4, 3, 0, 4, 0, 3}};
    for (const auto& order : orders)
    {
        CEmptyAnswersMemo memo;
        for (size_t which : order)
        {
            CBriselObject* object = kinds[which].get();
            EXPECT_EQ(memo.Of(object), CEmptyAnswers::Of(object)) << which;
        }
    }
}
