// The kinds as the main window offers them: with a page open, the toolbox
// and the Insert menu offer a kind exactly when its descriptor says it is
// built, in the descriptors' groups and order. The toolbox is saved under
// build/artifacts/kinds/.
#include "MainFrameTestSite.h"

#include "controls/ToolBox.h"
#include "controls/ToolBoxContents.h"
#include "canvas/BriselView.h"
#include "frame/Commands.h"
#include "objects/KindRegistry.h"

#include <wx/aui/aui.h>
#include <wx/intl.h>

using MainFrameKinds = MainFrameSite;

TEST_F(MainFrameKinds, ToolboxAndInsertMenuOfferExactlyTheBuiltKinds)
{
    // A new project through the document manager, as File > New makes it.
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    m_manager->SetMaxDocsOpen(1);
    OpenFrame();
    wxDocument* project = m_manager->CreateDocument(wxEmptyString, wxDOC_NEW);
    ASSERT_NE(project, nullptr);
    struct SClose
    {
        wxDocManager* manager;
        ~SClose()
        {
            for (wxDocument* doc : manager->GetDocumentsVector())
                doc->Modify(false);
            manager->CloseDocuments(true);
        }
    } close{m_manager};
    FlushIdle();
    ASSERT_NE(m_frame->GetPageItem(), nullptr) << "no page is shown";
    wxToolBox* toolbox = m_frame->GetToolBox();
    ASSERT_NE(toolbox, nullptr);
    // Tall enough to show every group.
    wxAuiManager* manager = wxAuiManager::GetManager(toolbox);
    if (manager)
    {
        manager->GetPane(toolbox).Float().FloatingSize(wxSize(260, 1000)).FloatingPosition(wxPoint(0, 0));
        manager->Update();
    }
    FlushIdle();
    m_frame->UpdateToolBoxStates();

    int offered = 0;
    int greyed = 0;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        if (kind->toolboxPlace == 0)
            continue;
        SCOPED_TRACE(kind->label);
        EXPECT_EQ(toolbox->IsToolEnabled(kind->toolId), kind->built);
        const wxUpdateUIEvent query = UpdateUi(kind->toolId);
        EXPECT_EQ(!query.GetSetEnabled() || query.GetEnabled(), kind->built) << "the Insert menu differs";
        (kind->built ? offered : greyed)++;
    }
    // The drawing tools are offered (Curve, Curve Closed, Scribble, Polygon).
    for (const char* label : {"Curve", "Curve Closed", "Scribble", "Polygon"})
    {
        bool found = false;
        for (const CKindDescriptor* kind : CKindRegistry::InToolBox(EKindGroup::Drawing))
            if (wxString(kind->label) == label)
            {
                found = true;
                EXPECT_TRUE(toolbox->IsToolEnabled(kind->toolId)) << label;
            }
        EXPECT_TRUE(found) << label;
    }
    // Each kind's state is checked above; the counts only show that the
    // toolbox holds every kind, built or not, as more kinds get built.
    EXPECT_GE(offered, 30);
    EXPECT_GE(offered + greyed, 76);

    // The toolbox lists the groups and kinds in the descriptors' order.
    size_t count = 0;
    const CToolBoxItemInfo* items = GetToolBoxItems(count);
    size_t index = 0;
    const std::vector<EKindGroup>& groups = CKindRegistry::ToolBoxGroups();
    for (size_t group = 0; group < groups.size(); ++group)
        for (const CKindDescriptor* kind : CKindRegistry::InToolBox(groups[group]))
        {
            ASSERT_LT(index, count);
            EXPECT_EQ(items[index].id, kind->toolId);
            EXPECT_EQ(items[index].group, int(group));
            ++index;
        }
    EXPECT_EQ(index, count);

    // The toolbox in three pictures, from its top to its end.
    const size_t rows = toolbox->GetRowCount();
    for (size_t part = 0; part < 3; ++part)
    {
        toolbox->ScrollToRow(rows * part / 3);
        FlushIdle();
        EXPECT_TRUE(testutil::SaveScreenshot(toolbox, "kinds", wxString::Format("toolbox-%d", int(part) + 1)));
    }
}
