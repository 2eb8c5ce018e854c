// The rollover image on the real canvas as a user drives it: inserted with
// its tool and the picture chooser (Cancel takes it off the page again),
// resized with the bottom-right handle while Ctrl keeps the picture's
// proportions, back to the picture's size with "Restore Original Size", and
// given a link through the link commands. The page is checked after each
// step; screenshots go to build/artifacts/rollover.
#include "ImageTestSite.h"

#include "canvas/BaseTool.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "tests/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>

using namespace imagetest;

namespace
{
class CRollOverUi : public CBriselUi
{
public:
    CRollOverUi() { CBriselUi::Install(this); }
    ~CRollOverUi() override { CBriselUi::Install(nullptr); }
    bool IsSelectToolMoving() override
    {
        return CBaseTool::FindTool(CBaseTool::g_toolType) && CBaseTool::IsModeMove();
    }
};

class RollOverCanvas : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        ASSERT_TRUE(Ramp(200, 100).SaveFile(dir.File("photo.png"), wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        SetModalDialogRunner({});
        CanvasFixture::TearDown();
    }

    // The picture chooser answers with path, or is cancelled when it is empty.
    void AnswerChooser(const wxString& path)
    {
        SetModalDialogRunner([path](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (!chooser || path.empty())
                return static_cast<int>(wxID_CANCEL);
            chooser->SetPath(path);
            for (int i = 0; i < 200 && chooser->GetPath() != path; ++i)
            {
                wxTheApp->ProcessPendingEvents();
                wxYield();
                wxMilliSleep(10);
            }
            return static_cast<int>(wxID_OK);
        });
    }

    std::vector<CWebRollOver*> RollOvers()
    {
        std::vector<CWebRollOver*> found;
        for (CBriselObject* object : page().m_arrObjects)
            if (CWebRollOver* rollover = wxDynamicCast(object, CWebRollOver))
                found.push_back(rollover);
        return found;
    }

    void Insert(wxPoint from, wxPoint to)
    {
        CBaseTool::g_toolType = CWebRollOver::ToolId;
        Drag(from, to);
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        Settle();
    }

    testutil::CTempDir dir;
    CRollOverUi ui;
};
} // namespace

TEST_F(RollOverCanvas, InsertedFromAPictureResizedInProportionAndRestored)
{
    // Cancelled: nothing is left on the page.
    const std::vector<unsigned char> before = PageBytes();
    AnswerChooser("");
    Insert(wxPoint(500, 400), wxPoint(560, 440));
    EXPECT_TRUE(RollOvers().empty());
    EXPECT_TRUE(PageBytes() == before);

    // Given a 200 x 100 picture, it takes the picture's size where it was pressed.
    AnswerChooser(dir.File("photo.png"));
    Insert(wxPoint(500, 400), wxPoint(560, 440));
    ASSERT_EQ(RollOvers().size(), 1u);
    CWebRollOver* rollover = RollOvers().front();
    EXPECT_EQ(rollover->m_rect, wxRect(500, 400, 200, 100));
    EXPECT_EQ(rollover->m_strInitialImage, dir.File("photo.png"));
    EXPECT_EQ(rollover->m_strID, "RollOver1");
    EXPECT_TRUE(doc->IsModified());
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "rollover", "inserted");

    // The bottom-right handle dragged to 300 x 100 with Ctrl held keeps 2 : 1.
    view->Select(rollover, false);
    const int id = rollover->m_nObjectID;
    const wxPoint corner(rollover->m_rect.GetRight(), rollover->m_rect.GetBottom());
    Press(corner);
    for (int i = 1; i <= 4; ++i)
        Mouse(wxEVT_MOTION, Win(corner + wxPoint(25 * i, 0)), false, true);
    Release(corner + wxPoint(100, 0), false, true);
    Settle();
    rollover = wxDynamicCast(Find(id), CWebRollOver);
    ASSERT_NE(rollover, nullptr);
    EXPECT_EQ(rollover->m_rect.GetSize(), wxSize(200, 100));
    // Without Ctrl the proposed size is taken.
    const wxPoint corner2(rollover->m_rect.GetRight(), rollover->m_rect.GetBottom());
    Drag(corner2, corner2 + wxPoint(60, 40));
    Settle();
    rollover = wxDynamicCast(Find(id), CWebRollOver);
    ASSERT_NE(rollover, nullptr);
    EXPECT_EQ(rollover->m_rect.GetSize(), wxSize(260, 140));
    testutil::SaveScreenshot(frame, "rollover", "resized");

    // Restore Original Size is offered for it and brings back the picture's size.
    view->Select(rollover, false);
    wxUpdateUIEvent update(ID_RESTORE_ORIGINAL_SIZE);
    canvas()->OnUpdateRestoreOriginalSize(update);
    EXPECT_TRUE(update.GetEnabled());
    const size_t steps = page().m_arrUndo.size();
    Command(ID_RESTORE_ORIGINAL_SIZE);
    Settle();
    rollover = wxDynamicCast(Find(id), CWebRollOver);
    ASSERT_NE(rollover, nullptr);
    EXPECT_EQ(rollover->m_rect, wxRect(500, 400, 200, 100));
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);

    // The link commands reach its link and target: Link... is offered,
    // Remove Link empties both.
    rollover->m_strLinkURL = "http://example.com/";
    rollover->m_strLinkTarget = "_blank";
    view->Select(rollover, false);
    wxUpdateUIEvent linkUpdate(ID_INSERT_LINK);
    canvas()->OnUpdateInsertLink(linkUpdate);
    EXPECT_TRUE(linkUpdate.GetEnabled());
    wxCommandEvent remove(wxEVT_MENU, ID_FORMAT_REMOVE_LINK);
    canvas()->OnFormatRemoveLink(remove);
    rollover = wxDynamicCast(Find(id), CWebRollOver);
    ASSERT_NE(rollover, nullptr);
    EXPECT_EQ(rollover->m_strLinkURL, "");
    EXPECT_EQ(rollover->m_strLinkTarget, "");
}

TEST_F(RollOverCanvas, TheCaptionImageIsInsertedFromAPictureAndRestored)
{
    const std::vector<unsigned char> before = PageBytes();
    AnswerChooser("");
    CBaseTool::g_toolType = CWebRollOverText::ToolId;
    Drag(wxPoint(300, 300), wxPoint(360, 340));
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    Settle();
    EXPECT_TRUE(PageBytes() == before);

    AnswerChooser(dir.File("photo.png"));
    CBaseTool::g_toolType = CWebRollOverText::ToolId;
    Drag(wxPoint(300, 300), wxPoint(360, 340));
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    Settle();
    CWebRollOverText* caption = wxDynamicCast(page().m_arrObjects.back(), CWebRollOverText);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_rect, wxRect(300, 300, 200, 100));
    EXPECT_EQ(caption->m_strID, "RollOverText1");
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "rollover", "caption-inserted");

    // Ctrl keeps 2 : 1 on the corner handle; Restore Original Size brings
    // the picture's size back.
    view->Select(caption, false);
    const int id = caption->m_nObjectID;
    const wxPoint corner(caption->m_rect.GetRight(), caption->m_rect.GetBottom());
    Press(corner);
    for (int i = 1; i <= 4; ++i)
        Mouse(wxEVT_MOTION, Win(corner + wxPoint(25 * i, 25 * i)), false, true);
    Release(corner + wxPoint(100, 100), false, true);
    Settle();
    caption = wxDynamicCast(Find(id), CWebRollOverText);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_rect.GetSize(), wxSize(300, 150));
    view->Select(caption, false);
    Command(ID_RESTORE_ORIGINAL_SIZE);
    caption = wxDynamicCast(Find(id), CWebRollOverText);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_rect, wxRect(300, 300, 200, 100));
}
