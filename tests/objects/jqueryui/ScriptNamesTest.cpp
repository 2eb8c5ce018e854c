// The document-ready scripts of the three containers stay valid scripts
// whatever their names and texts hold: checked with node --check, on names
// a damaged project file may bring (the program's own ID rule would clean
// them), quotes, "</script>" and characters beyond ASCII.
#include "TabsTestSupport.h"

#include "common/TestHelpers.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <cstdio>
#include <memory>

namespace
{
// Standard error is folded into the output, so a syntax message from node ends up in the text the
// test prints. The result is the raw status of pclose, which is 0 only when the command ran and
// exited with 0, or -1 when no pipe could be opened.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}
} // namespace

TEST(ContainerScripts, HostileNamesAndTextsLeaveValidScripts)
{
    tabstest::CFixedMetrics metrics;
    const wxString names[] = {wxS("jQueryTabs1"), wxS("1st"), wxS("a\"b'c"), wxS("x</script><script>alert(1)"),
                              wxS("n\\\u00e9\u4e2d$"), wxS("a b-c.d")};
    testutil::CTempDir dir;
    int checked = 0;
    for (const wxString& name : names)
    {
        objecttest::CTestPage page;
        // The accordion and the dialog are held here as tabs, so one loop can fill the fields the
        // three share. The dialog keeps its own typed pointer as well, for its button fields.
        std::vector<CWebjQueryTabs*> kinds;
        kinds.push_back(page.Add(new CWebjQueryTabs(wxRect(0, 0, 300, 200)), 1));
        kinds.push_back(page.Add(new CWebjQueryAccordion(wxRect(0, 0, 300, 200)), 2));
        CWebjQueryDialog* dialog = page.Add(new CWebjQueryDialog(wxRect(0, 0, 300, 200)), 3);
        kinds.push_back(dialog);
        dialog->m_strButton1Text = name;
        dialog->m_strButton1Script = name;
        dialog->m_strButton2Text = wxS("</script>");
        for (CWebjQueryTabs* kind : kinds)
        {
            kind->m_strID = name;
            kind->m_bRotateTabs = kind->m_bSortable = kind->m_bTabsAtBottom = true;
            CEventEx event;
            event.m_strEvent = wxS("activate [01]");
            event.m_nAction = CEventEx::ActionShow;
            event.m_strTarget = name;
            kind->m_arrEvents.Add(event);
            const wxString script = kind->GetDocumentReadyScript();
            SCOPED_TRACE(script.utf8_string());
            // Lowering the text first makes the check hold for a closing tag in any letter case.
            EXPECT_FALSE(script.Lower().Contains("</script")) << "ends the page's script element";
            const wxString file = dir.File(wxString::Format("script%d.js", checked++));
            {
                // The inner block closes the file before node opens it, so that buffered text is
                // on disk by then.
                wxFFile out(file, "wb");
                ASSERT_TRUE(out.IsOpened());
                ASSERT_TRUE(out.Write("$(document).ready(function()\n{\n" + script + "});\n", wxConvUTF8));
            }
            std::string output;
            EXPECT_EQ(RunCommand("node --check '" + file.utf8_string() + "'", output), 0) << output;
        }
    }
    // Six names times three containers make 18 scripts, which shows that no pass of the loops was
    // skipped.
    EXPECT_EQ(checked, 18);
}
