// The login tools as a user meets them in the real main window: each is
// dragged out from the toolbox onto the canvas (one undo step, at least as
// large as what it shows), converted with "Convert to Form" (one step, the
// kind gone and its snippet in place) and brought back by one undo; the
// window is saved as pictures for review.
#include "tests/walks/DesignerWindowTest.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/script/WebHtml.h"

#include <gtest/gtest.h>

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

size_t CountOf(CBriselPageItem* item, const wxClassInfo* info)
{
    size_t count = 0;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        count += object->GetClassInfo() == info ? 1 : 0;
    return count;
}

CBriselObject* FirstOf(CBriselPageItem* item, const wxClassInfo* info)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == info)
            return object;
    return nullptr;
}
} // namespace

class LoginToolsWalk : public DesignerWindow
{
protected:
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "membership-login", name);
    }
};

TEST_F(LoginToolsWalk, EachKindFromTheToolboxConvertedAndUndone)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    const struct
    {
        int tool;
        const wxClassInfo* info;
        wxSize least;
        size_t made; // objects the conversion leaves
    } kKinds[] = {
        {ID_TOOL_LOGIN, wxCLASSINFO(CZizUvudizaLogin), wxSize(150, 120), 11},
        {ID_TOOL_LOGOUT, wxCLASSINFO(CZizUvudizaLogout), wxSize(30, 10), 4},
        {ID_TOOL_LOGIN_NAME, wxCLASSINFO(CZizUvudizaLoginName), wxSize(60, 10), 2},
        {ID_TOOL_PROTECT_PAGE, wxCLASSINFO(CZizUvudizaProtectedPage), wxSize(48, 48), 1},
        {ID_TOOL_SINGLE_PAGE_PROTECT, wxCLASSINFO(CZizUvudizaProtectSinglePage), wxSize(48, 48), 1},
        {ID_TOOL_USER_REDIRECT, wxCLASSINFO(CZizUvudizaUserRedirect), wxSize(48, 48), 1},
    };
    int n = 0;
    for (const auto& kind : kKinds)
    {
        SCOPED_TRACE(kind.info->GetClassName());
        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_NE(item, nullptr);
        const size_t steps = item->m_Page.m_arrUndo.size();
        PickTool(kind.tool);
        // A small drag: the kind keeps at least its content's size.
        const wxPoint at(30 + (n % 3) * 320, 120 + (n / 3) * 300);
        ++n;
        Drag(at, at + wxPoint(5, 5));
        ASSERT_EQ(CountOf(item, kind.info), 1u);
        CBriselObject* object = FirstOf(item, kind.info);
        EXPECT_GE(object->m_rect.width, kind.least.x);
        EXPECT_GE(object->m_rect.height, kind.least.y);
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1);
        EXPECT_TRUE(doc->IsModified());
        Shot(wxString::Format("walk-%d-dropped", n));

        // Converted: the kind makes way for its form objects and snippet.
        View()->Select(nullptr, false);
        View()->Select(object, false);
        const size_t objects = item->m_Page.m_arrObjects.size();
        {
            // The canvas's context menu sends the command to the canvas.
            wxCommandEvent convert(wxEVT_MENU, ID_CONVERT_TO_FORM);
            convert.SetEventObject(m_frame->GetCanvas());
            ASSERT_TRUE(m_frame->GetCanvas()->ProcessWindowEvent(convert));
        }
        FlushIdle();
        item = m_frame->GetPageItem();
        EXPECT_EQ(CountOf(item, kind.info), 0u);
        EXPECT_EQ(item->m_Page.m_arrObjects.size(), objects - 1 + kind.made);
        EXPECT_GE(CountOf(item, wxCLASSINFO(CWebHtml)), 1u);
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 2);
        Shot(wxString::Format("walk-%d-converted", n));

        // One undo brings the kind back and takes the made objects away.
        ASSERT_TRUE(Command(ID_UNDO));
        FlushIdle();
        item = m_frame->GetPageItem();
        EXPECT_EQ(CountOf(item, kind.info), 1u);
        EXPECT_EQ(item->m_Page.m_arrObjects.size(), objects);
        View()->Select(nullptr, false);
    }
    Shot("walk-all");
}
