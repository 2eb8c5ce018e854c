// The master-page kinds as a user meets them in the real main window: a
// content placeholder, an inline frame whose address is set with the link
// editor, and a master page object whose page is picked, each dragged out
// from the toolbox; one undo step after each, the page shown by the master
// page object drawn in place, and the window saved as pictures for review.
#include "tests/walks/DesignerWindowTest.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

template <class T>
std::vector<T*> OfKind(CBriselPageItem* item)
{
    std::vector<T*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == wxCLASSINFO(T))
            found.push_back(static_cast<T*>(object));
    return found;
}
} // namespace

class MasterKindsWalk : public DesignerWindow
{
protected:


    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "frames", name);
    }
};

TEST_F(MasterKindsWalk, PlaceholderFrameAndMasterPageObjectFromTheToolbox)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    // A second page to show, with an inline frame of its own.
    auto* header = new CBriselPageItem;
    header->m_strName = "header";
    header->m_nPageID = 77;
    header->m_Page.m_pDoc = doc;
    header->m_Page.m_pPageItem = header;
    header->m_Page.m_strName = "header";
    doc->m_arrPageItems.push_back(header);
    auto* banner = new CWebInlineFrame(wxRect(0, 0, 300, 80));
    doc->Add(header, banner);
    banner->m_strURL = "https://example.org/banner";
    auto steps = [&] { return item->m_Page.m_arrUndo.size(); };

    // The placeholder, dragged out: one step.
    size_t before = steps();
    PickTool(ID_TOOL_CONTENT_PLACER_HOLDER);
    Drag(wxPoint(40, 140), wxPoint(440, 400));
    ASSERT_EQ(OfKind<CWebContentPlaceHolder>(item).size(), 1u);
    CWebContentPlaceHolder* placeholder = OfKind<CWebContentPlaceHolder>(item)[0];
    EXPECT_EQ(placeholder->m_strID, "ContentPlaceHolder1");
    EXPECT_EQ(steps(), before + 1);
    Shot("walk-1-placeholder");

    // The inline frame, dragged out, its address set with the link editor.
    before = steps();
    PickTool(ID_TOOL_INLINE_FRAME);
    Drag(wxPoint(480, 140), wxPoint(780, 340));
    ASSERT_EQ(OfKind<CWebInlineFrame>(item).size(), 1u);
    CWebInlineFrame* frame = OfKind<CWebInlineFrame>(item)[0];
    EXPECT_EQ(frame->m_strID, "InlineFrame1");
    EXPECT_EQ(steps(), before + 1);
    before = steps();
    m_answer = [](wxDialog& dialog) {
        auto* editor = dynamic_cast<CLinkDlg*>(&dialog);
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_TRUE(editor->m_bReduced);
        // A new link starts as a page link: the user chooses a web address.
        editor->m_pLinkType->SetSelection(0);
        editor->OnSelchangeType();
        editor->m_pUrl->ChangeValue("https://example.org/news");
        return static_cast<int>(wxID_OK);
    };
    frame->OnEditProperties();
    EXPECT_EQ(frame->m_strURL, "https://example.org/news");
    EXPECT_EQ(steps(), before + 1);
    Shot("walk-2-inline-frame");

    // The master page object, dragged out, its page picked: it takes the
    // size of the page it shows.
    before = steps();
    PickTool(ID_TOOL_MASTER_PAGE);
    Drag(wxPoint(40, 440), wxPoint(140, 480));
    ASSERT_EQ(OfKind<CWebEmbeddedPage>(item).size(), 1u);
    CWebEmbeddedPage* shown = OfKind<CWebEmbeddedPage>(item)[0];
    EXPECT_EQ(steps(), before + 1);
    Shot("walk-3-master-page-unset");
    before = steps();
    m_answer = [header](wxDialog& dialog) {
        auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog);
        if (!picker)
            return static_cast<int>(wxID_CANCEL);
        picker->m_pSelectedItem = header;
        return static_cast<int>(wxID_OK);
    };
    shown->OnEditProperties();
    EXPECT_EQ(shown->m_strPage, "smartlink://page00077");
    EXPECT_EQ(shown->GetEmbeddedPage(), header);
    EXPECT_EQ(shown->m_rect.GetSize(), wxSize(300, 80));
    EXPECT_EQ(steps(), before + 1);
    View()->Select(nullptr, false);
    Shot("walk-4-master-page-shown");

    // The shown page is edited: the object follows at its next fitting.
    banner->m_rect.width = 360;
    shown->MoveTo(shown->m_rect, shown->m_pView);
    EXPECT_EQ(shown->m_rect.GetSize(), wxSize(360, 80));
    EXPECT_EQ(banner->m_pPageItem, header);

    // Undone: the page is back to before the page was picked.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_EQ(OfKind<CWebEmbeddedPage>(item).size(), 1u);
    EXPECT_EQ(OfKind<CWebEmbeddedPage>(item)[0]->m_strPage, "");
    Shot("walk-5-undone");
}
