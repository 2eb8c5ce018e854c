// The published output of the three jQuery UI containers with their options
// away from the defaults, children on two panels and a panel event: markup,
// style rules, document-ready script and the script files each asks for,
// against the golden file tests/fixtures/jqueryui/containers-golden.txt
// (written again with BRISEL_WRITE_FIXTURES=1 when the output is meant to
// change).
#include "TabsTestSupport.h"

#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/layer/WebLayer.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdlib>

namespace
{
// Takes the tabs class because the accordion and the dialog derive from it, so one function serves
// the three. The headings between the parts show which output a difference in the golden file
// belongs to.
wxString Output(CWebjQueryTabs& container)
{
    CPageBuffer out;
    container.WriteHTMLCode(out, false);
    wxArrayString files;
    container.IncludeResource(files);
    return "-- " + container.m_strID + " markup\n" + out.ToString() + "\n-- style rules\n" + container.GetCSS() +
           "\n-- script\n" + container.GetDocumentReadyScript() + "\n-- files\n" + wxJoin(files, '\n') + "\n";
}

// Puts one layer on each of the first two panels, with the ids firstId and firstId + 1. The
// container needs its name and at least two panels beforehand, since the children's names are
// built from its name.
void Children(objecttest::CTestPage& page, CWebjQueryTabs& container, int firstId)
{
    for (int panel = 0; panel < 2; ++panel)
    {
        // Positions are on the page and offset from the container: tabs at (20, 20) get children
        // at (40, 80) and (50, 90).
        CWebLayer* child = page.Add(new CWebLayer(wxRect(container.m_rect.x + 20 + panel * 10,
                                                         container.m_rect.y + 60 + panel * 10, 80, 40)),
                                    firstId + panel, container.m_nObjectID);
        child->m_strID = wxString::Format("%sChild%d", container.m_strID, panel + 1);
        // AddObject files the child under the selected panel, so the panel has to be selected
        // first.
        container.SelectPage(panel);
        container.AddObject(child->m_nObjectID);
    }
    // Selects the first panel again, so the output doesn't depend on the panel filled last.
    container.SelectPage(0);
}

// The target is a name, not a pointer, and must match one that Children gives, such as
// "jQueryTabs1Child1".
void PanelEvent(CWebjQueryTabs& container, const wxString& target)
{
    CEventEx event;
    event.m_strEvent = "activate [02]";
    event.m_nAction = CEventEx::ActionShow;
    event.m_strTarget = target;
    container.m_arrEvents.Add(event);
}
} // namespace

TEST(ContainersGolden, PublishedOutputMatchesItsGoldenFile)
{
    // Declared before the page, so it outlives the page and the objects on it.
    tabstest::CFixedMetrics metrics;
    objecttest::CTestPage page;

    CWebjQueryTabs* tabs = page.Add(new CWebjQueryTabs(wxRect(20, 20, 400, 300)), 1);
    tabs->m_strID = "jQueryTabs1";
    tabs->m_Theme.SetStartValues();
    // Set before the label with index 1 is written and before Children fills two panels, since
    // both need those panels to exist.
    tabs->SetPageCount(3);
    tabs->m_arrPanelLabels[1] = "Second <b>bold</b>";
    tabs->m_bFadeTransition = true;
    tabs->m_bSortable = true;
    tabs->m_bCollapsible = true;
    tabs->m_bActivateOnHover = true;
    tabs->m_bRotateTabs = true;
    tabs->m_nRotateInterval = 3500;
    tabs->m_bRotateContinuing = true;
    tabs->m_bFontBold = true;
    tabs->m_bFontItalic = true;
    tabs->m_nItemPaddingLeft = 14;
    // The children start at 10, 20 and 30, which keeps their ids clear of the containers' 1 to 3
    // and of one another.
    Children(page, *tabs, 10);
    PanelEvent(*tabs, "jQueryTabs1Child1");

    CWebjQueryAccordion* accordion = page.Add(new CWebjQueryAccordion(wxRect(450, 20, 300, 320)), 2);
    accordion->m_strID = "jQueryAccordion1";
    accordion->m_Theme.SetStartValues();
    accordion->SetPageCount(3);
    accordion->m_nEasingEffect = 5;
    accordion->m_strActiveOption = "1";
    accordion->m_nAccordionPaddingLeft = 24;
    accordion->m_bCollapsible = true;
    Children(page, *accordion, 20);
    PanelEvent(*accordion, "jQueryAccordion1Child2");

    CWebjQueryDialog* dialog = page.Add(new CWebjQueryDialog(wxRect(100, 400, 360, 240)), 3);
    dialog->m_strID = "jQueryDialog1";
    dialog->m_Theme.SetStartValues();
    dialog->m_nShowAnimation = 3;
    dialog->m_nHideAnimation = 7;
    dialog->m_bModal = true;
    dialog->m_bResizable = false;
    dialog->m_bShowAutomatically = false;
    dialog->m_nDialogHorizontalAlignment = CWebjQueryDialog::AlignStart;
    dialog->m_nDialogVerticalAlignment = CWebjQueryDialog::AlignEnd;
    // The quotes here and the closing script tag in the next text fix in the golden file how such
    // characters are published.
    dialog->m_strButton1Text = "OK \"quoted\"";
    dialog->m_strButton1Script = "alert('</script>');";
    dialog->m_strButton2Text = "Cancel";
    dialog->m_strButton2Script = "$(this).dialog('close');";
    // The dialog's child is added without choosing a panel, so Children with its two panels isn't
    // used for it.
    CWebLayer* inside = page.Add(new CWebLayer(wxRect(130, 460, 80, 40)), 30, dialog->m_nObjectID);
    inside->m_strID = "InDialog";
    dialog->AddObject(inside->m_nObjectID);

    // Each object's children take the next z-indexes of the generator's one
    // count, so the objects are written one after another in a fixed order
    // (the dialog's first), and their texts then joined in the page's order.
    const wxString dialogOutput = Output(*dialog);
    const wxString accordionOutput = Output(*accordion);
    const wxString tabsOutput = Output(*tabs);
    const wxString output = tabsOutput + accordionOutput + dialogOutput;
    // The comparison is made on UTF-8 bytes, so a change in line ends or encoding counts as a
    // difference too.
    const std::string bytes = output.utf8_string();
    const wxString path = testutil::FixturePath("jqueryui/containers-golden.txt");
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The file closes at the end of this block, so its contents are complete on disk before
        // they are read back below. In this mode the test compares the output with what it has
        // just written.
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size());
    }
    const std::vector<unsigned char> golden = testutil::FileBytes(path);
    EXPECT_EQ(std::string(golden.begin(), golden.end()), bytes);
}
