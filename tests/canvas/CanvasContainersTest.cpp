// A child of a layer moved to a new place, as each step of a drag leaves it:
// the layer keeps a child that reaches past its box while the child's
// top-left corner stays inside, unless it grows to hold its children
// (overflow visible); the container highlighted is the one the child will
// stay in or join, never another scrolling container its corner lies over;
// the highlight goes with the drag.
#include "CanvasFixture.h"

#include "objects/layer/WebLayer.h"

#include <algorithm>

namespace
{
// Layer B lies below layer A, over A's lower right corner; both scroll their
// children unless a row gives A another mode.
const wxRect kA(100, 100, 300, 200);
const wxRect kB(300, 250, 300, 200);
const wxRect kChild(150, 150, 80, 60);

enum EContainer
{
    None,
    A,
    B
};

struct SPlace
{
    const char* name;
    int modeOfA;
    wxRect to;
    // The container the child belongs to afterwards, and the one
    // highlighted.
    EContainer container;
    EContainer highlighted;
};

void PrintTo(const SPlace& row, std::ostream* out)
{
    *out << row.name;
}

const SPlace kPlaces[] = {
    // Past A's right edge, the corner inside A.
    {"VisibleLetsItGo", 0, wxRect(350, 150, 80, 60), None, None},
    {"HiddenKeepsIt", 1, wxRect(350, 150, 80, 60), A, A},
    {"ScrollKeepsIt", 2, wxRect(350, 150, 80, 60), A, A},
    {"AutoKeepsIt", 3, wxRect(350, 150, 80, 60), A, A},
    // The corner past A's right edge.
    {"CornerOutsideLetsItGo", 2, wxRect(410, 150, 80, 60), None, None},
    // The corner inside A and inside B, reaching past both.
    {"CornerOverAnotherKeepsIt", 2, wxRect(320, 260, 80, 250), A, A},
    // Wholly inside B.
    {"InsideAnotherJoinsIt", 2, wxRect(350, 300, 80, 60), B, B},
};

class CanvasContainers : public CanvasFixture, public ::testing::WithParamInterface<SPlace>
{
};
} // namespace

TEST_P(CanvasContainers, AChildMovedStaysWhereItsContainerHighlightSays)
{
    const SPlace& row = GetParam();
    auto* b = new CWebLayer(kB);
    b->m_nOverflow = 2;
    doc->Add(item, b);
    b->m_pView = view;
    auto* a = new CWebLayer(kA);
    a->m_nOverflow = row.modeOfA;
    doc->Add(item, a);
    a->m_pView = view;
    CBriselObject* child = AddBox(kChild);
    ASSERT_TRUE(a->AddObject(child->m_nObjectID));
    child->m_nContainerID = a->m_nObjectID;

    child->MoveTo(row.to, view);
    ASSERT_EQ(child->m_rect, row.to);
    CBaseTool::IntersectForm(view, child);
    const bool held = CBaseTool::HighlightForm(view, child);

    auto holds = [](CWebLayer* layer, CBriselObject* object) {
        return std::find(layer->m_arrChildIDs.begin(), layer->m_arrChildIDs.end(), object->m_nObjectID) !=
               layer->m_arrChildIDs.end();
    };
    const int expected = row.container == A ? a->m_nObjectID : row.container == B ? b->m_nObjectID : -1;
    EXPECT_EQ(child->m_nContainerID, expected);
    EXPECT_EQ(holds(a, child), row.container == A);
    EXPECT_EQ(holds(b, child), row.container == B);
    if (row.container == A)
    {
        EXPECT_TRUE(a->m_bHorizontalOverflow || a->m_bVerticalOverflow) << "A works out its scroll bars";
    }

    EXPECT_EQ(held, row.highlighted == B) << "only a drop area that holds the child counts as holding it";
    EXPECT_EQ(a->m_bDropHighlight, row.highlighted == A);
    EXPECT_EQ(b->m_bDropHighlight, row.highlighted == B);
    std::vector<int> listed;
    if (row.highlighted != None)
        listed.push_back(row.highlighted == A ? a->m_nObjectID : b->m_nObjectID);
    EXPECT_EQ(canvas()->m_arrHighlightedForms, listed);

    canvas()->FormHighlightOff();
    EXPECT_FALSE(a->m_bDropHighlight);
    EXPECT_FALSE(b->m_bDropHighlight);
    EXPECT_TRUE(canvas()->m_arrHighlightedForms.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, CanvasContainers, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<SPlace>& info) { return info.param.name; });
