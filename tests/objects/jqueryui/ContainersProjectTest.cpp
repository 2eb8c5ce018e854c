// A project of the three containers with children on several panels and
// settings away from their defaults, kept as a seed of the project fuzzer
// (written again with BRISEL_WRITE_FIXTURES=1): it opens with every panel
// list whole and is saved again byte for byte.
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

// When asked to write, it first builds the project and stores it as the seed. In either case it
// then opens the seed, checks its containers and saves it again, so a fresh seed goes through the
// same checks as a kept one.
TEST(ContainersProject, OpensWithEveryPanelAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/jquery-containers.brs");
    testutil::CTempDir dir;
    wxString error;
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        // The layer is added to the document before its id is used. The link is then made in both
        // directions: the layer names its container, and the container lists the layer under the
        // selected panel.
        auto child = [&](CWebjQueryTabs* parent, int panel, const wxRect& rect) {
            CWebLayer* layer = new CWebLayer(rect);
            made.Add(item, layer);
            layer->m_nContainerID = parent->m_nObjectID;
            parent->SelectPage(panel);
            parent->AddObject(layer->m_nObjectID);
        };
        CWebjQueryTabs* tabs = new CWebjQueryTabs(wxRect(20, 20, 400, 300));
        made.Add(item, tabs);
        // Five panels make index 4 the last valid one. The children go to 0, 1 and 4, which leaves
        // empty panels in between to be kept in place.
        tabs->SetPageCount(5);
        tabs->m_arrPanelLabels[1] = "Second \"tab\" & <b>more</b>";
        tabs->m_bSortable = tabs->m_bCollapsible = tabs->m_bTabsAtBottom = true;
        tabs->m_bRotateTabs = true;
        tabs->m_nRotateInterval = 3500;
        child(tabs, 0, wxRect(40, 120, 50, 40));
        child(tabs, 1, wxRect(60, 130, 50, 40));
        child(tabs, 4, wxRect(80, 140, 50, 40));
        tabs->SelectPage(1);
        CWebjQueryAccordion* accordion = new CWebjQueryAccordion(wxRect(460, 20, 300, 400));
        made.Add(item, accordion);
        accordion->m_nEasingEffect = 12;
        accordion->m_nIconIndex = 20;
        accordion->m_strActiveOption = "1";
        child(accordion, 0, wxRect(470, 80, 40, 40));
        // The accordion's page count isn't set here, so this relies on a new one having at least
        // three panels.
        child(accordion, 2, wxRect(470, 180, 40, 40));
        accordion->SelectPage(2);
        CWebjQueryDialog* dialog = new CWebjQueryDialog(wxRect(20, 460, 400, 300));
        made.Add(item, dialog);
        dialog->m_bModal = true;
        dialog->m_nShowAnimation = 13;
        dialog->m_nHideAnimation = 17;
        dialog->m_nDialogHorizontalAlignment = 3;
        dialog->m_strDialogTitle = "Title with \"quotes\"";
        dialog->m_strButton1Text = "OK";
        dialog->m_strButton2Text = "Cancel";
        dialog->m_strButton2Script = "alert('bye');";
        child(dialog, 0, wxRect(40, 540, 60, 40));
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The seed is the project after one opening and saving, not the first save. Anything that
        // opening settles is then already in the file, as the byte comparison at the end needs.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int tabs = 0, accordions = 0, dialogs = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        // Accordion and dialog derive from the tabs class, and wxDynamicCast accepts derived
        // objects. The tabs branch must therefore stay last, or it would catch them as well.
        if (auto* accordion = wxDynamicCast(object, CWebjQueryAccordion))
        {
            ++accordions;
            EXPECT_EQ(accordion->m_arrPanelObjects[2].size(), 1u);
            EXPECT_EQ(accordion->m_nSelectedPanel, 2);
        }
        else if (auto* dialog = wxDynamicCast(object, CWebjQueryDialog))
        {
            ++dialogs;
            EXPECT_TRUE(dialog->m_bModal);
            EXPECT_EQ(dialog->m_arrChildIDs.size(), 1u);
        }
        else if (auto* container = wxDynamicCast(object, CWebjQueryTabs))
        {
            ++tabs;
            EXPECT_EQ(container->m_nPageCount, 5);
            EXPECT_EQ(container->m_arrPanelObjects[4].size(), 1u);
            // Three children over the panels 0, 1 and 4, one of them checked above in the last
            // panel.
            EXPECT_EQ(container->m_arrChildIDs.size(), 3u);
        }
    }
    // The layers match none of the branches, so the counts cover only the containers and show that
    // none was lost or read as another type.
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(accordions, 1);
    EXPECT_EQ(dialogs, 1);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two long lists of
    // bytes.
    EXPECT_TRUE(testutil::FileBytes(seed) == testutil::FileBytes(dir.File("again.brs")))
        << "opened and saved, the project is the same";
}
