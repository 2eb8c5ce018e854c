// The media players as a user makes them in the real main window: each of
// the three tools drawn on the canvas, the media file chosen by a double
// click through the file chooser (Cancel changes nothing), the type and
// rows of each type changed in the inspector with one undo step each, the
// lightbox switched on, and an undo taking back the last step. Screenshots
// of each type go to artifacts/media.
#include "common/ToolBoxClicks.h"
#include "tests/walks/DesignerWindowTest.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "dialogs/FileChooserDlg.h"
#include "frame/PropertyInspector.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebFlash.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"

#include <wx/image.h>
#include <wx/propgrid/propgrid.h>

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
} // namespace

class MediaWindow : public DesignerWindow
{
protected:




    void PickTool(int id)
    {
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        EXPECT_EQ(CBaseTool::g_toolType, id);
    }

    wxPropertyGrid* Grid() const { return m_frame->GetPropertyInspector()->GetGrid(); }

    bool Change(const wxString& name, const wxVariant& value)
    {
        const bool changed = Grid()->ChangePropertyValue(name, value);
        FlushIdle();
        return changed;
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        m_frame->GetCanvas()->Update();
        testutil::SaveScreenshot(m_frame, "media", name);
    }

    // The open project's pages each start from one snapshot of their state.
    static void Reset(CBriselDoc* doc)
    {
        for (CBriselPageItem* page : doc->m_arrPageItems)
        {
            page->m_Page.ClearUndo();
            page->m_Page.EnsureUndoBaseline();
        }
        doc->Modify(false);
    }

    CWebAudioVideo* Last(CBriselPageItem* item) const
    {
        return item->m_Page.m_arrObjects.empty() ? nullptr
                                                 : wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebAudioVideo);
    }
};

TEST_F(MediaWindow, EachToolEachTypeTheChooserTheRowsAndUndo)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);

    // The three tools make the three players.
    const struct
    {
        int tool;
        int type;
        wxPoint from;
        wxPoint to;
    } tools[] = {
        // The media player tool makes the player browsers play.
        {ID_TOOL_MEDIA_PLAYER, HTML5Video, {40, 40}, {440, 290}},
        {ID_TOOL_HTML5_AUDIO, HTML5Audio, {480, 40}, {780, 80}},
        {ID_TOOL_HTML5_VIDEO, HTML5Video, {480, 120}, {780, 290}},
    };
    for (const auto& t : tools)
    {
        SCOPED_TRACE(t.tool);
        const size_t before = item->m_Page.m_arrObjects.size();
        PickTool(t.tool);
        Drag(t.from, t.to);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CWebAudioVideo* player = Last(item);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->m_nType, t.type);
        EXPECT_TRUE(View()->IsSelected(player));
        EXPECT_EQ(player->GetName(), "MediaPlayer");
    }
    Shot("1-three-players");

    CWebAudioVideo* player = wxDynamicCast(item->m_Page.m_arrObjects[0], CWebAudioVideo);
    ASSERT_NE(player, nullptr);
    View()->SelectWithinRect(wxRect(), false);
    Mouse(wxEVT_LEFT_DOWN, wxPoint(200, 100));
    Mouse(wxEVT_LEFT_UP, wxPoint(200, 100));
    FlushIdle();
    ASSERT_TRUE(View()->IsSelected(player));

    // A double click opens the file chooser; Cancel changes nothing.
    Reset(doc);
    int asked = 0;
    m_answer = [&asked](wxDialog&) {
        ++asked;
        return wxID_CANCEL;
    };
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(200, 100));
    FlushIdle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(player->m_strFileName, "");
    EXPECT_EQ(Checkpoints(item), 0u);
    m_answer = [](wxDialog& dialog) {
        auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog);
        EXPECT_NE(chooser, nullptr);
        if (chooser)
            chooser->SetPath("/srv/media/our clip.mp4");
        return wxID_OK;
    };
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(200, 100));
    FlushIdle();
    EXPECT_EQ(player->m_strFileName, "/srv/media/our clip.mp4");
    EXPECT_EQ(Checkpoints(item), 1u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(player->m_bAssetsModified);
    ASSERT_NE(Grid()->GetPropertyByName("Filename"), nullptr);
    EXPECT_EQ(Grid()->GetPropertyByName("Filename")->GetValue().GetString(), "/srv/media/our clip.mp4")
        << "the inspector shows the chosen file";

    // Each type from the inspector, one step each; the canvas shows it.
    for (int type = 0; type <= 5; ++type)
    {
        SCOPED_TRACE(type);
        Reset(doc);
        if (player->m_nType != type)
        {
            ASSERT_TRUE(Change("Type", static_cast<long>(type)));
            EXPECT_EQ(Checkpoints(item), 1u);
        }
        EXPECT_EQ(player->m_nType, type);
        Shot(wxString::Format("2-type-%d", type));
        // A row of the type: shown, and taken in one step.
        const char* row = type == FlashPlayer   ? "Show Time"
                          : type == QuickTime   ? "Controller"
                          : type == RealPlayer  ? "Console"
                          : type == HTML5Audio  ? "Preload"
                          : type == HTML5Video  ? "Mute Audio"
                                                : "Hide";
        wxPGProperty* property = Grid()->GetPropertyByName(row);
        ASSERT_NE(property, nullptr) << row;
        EXPECT_FALSE(property->HasFlag(wxPG_PROP_HIDDEN)) << row;
        Reset(doc);
        if (type == RealPlayer)
            ASSERT_TRUE(Change(row, wxString("linked")));
        else
            ASSERT_TRUE(Change(row, !property->GetValue().GetBool()));
        EXPECT_EQ(Checkpoints(item), 1u) << row;
    }
    EXPECT_EQ(player->m_strConsole, "linked");
    EXPECT_FALSE(player->m_bController);
    EXPECT_TRUE(player->m_bMuteAudio);

    // The lightbox, on the video type, with a preview picture.
    testutil::CTempDir dir;
    wxImage preview(64, 36);
    preview.SetRGB(wxRect(0, 0, 64, 36), 30, 140, 90);
    ASSERT_TRUE(preview.SaveFile(dir.File("preview.png"), wxBITMAP_TYPE_PNG));
    Reset(doc);
    ASSERT_TRUE(Change("Enable Lightbox", true));
    EXPECT_EQ(Checkpoints(item), 1u);
    EXPECT_TRUE(Grid()->GetPropertyByName("Preview Image")->IsEnabled());
    ASSERT_TRUE(Change("Preview Image", dir.File("preview.png")));
    EXPECT_TRUE(player->m_bLightbox);
    Shot("3-lightbox-preview");

    // Undo takes back the last step: the preview.
    EXPECT_TRUE(item->m_Page.CanUndo());
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    player = wxDynamicCast(item->m_Page.m_arrObjects[0], CWebAudioVideo);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_strPreviewImage, "");
    EXPECT_TRUE(player->m_bLightbox);
    EXPECT_EQ(player->m_nType, HTML5Video);
    testutil::SaveScreenshot(m_frame->GetPropertyInspector(), "media", "4-inspector-video");
}

// The Flash movie and the two services drawn from the toolbox; the Flash
// movie's file chosen by a double click; the services' lightbox switched
// on in the inspector, one step each.
TEST_F(MediaWindow, FlashAndTheServicesFromTheToolbox)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    const struct
    {
        int tool;
        const char* kind;
        wxPoint from;
        wxPoint to;
    } tools[] = {
        {ID_TOOL_FLASH, "Flash", {40, 40}, {240, 190}},
        {ID_TOOL_YOUTUBE, "YouTube", {260, 40}, {580, 220}},
        {ID_TOOL_VIMEO, "Vimeo", {40, 240}, {360, 420}},
    };
    for (const auto& t : tools)
    {
        SCOPED_TRACE(t.kind);
        const size_t before = item->m_Page.m_arrObjects.size();
        PickTool(t.tool);
        Drag(t.from, t.to);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CBriselObject* object = item->m_Page.m_arrObjects.back();
        EXPECT_EQ(object->GetName(), t.kind);
        EXPECT_TRUE(View()->IsSelected(object));
        Shot(wxString("5-") + t.kind);
    }
    auto* flash = wxDynamicCast(item->m_Page.m_arrObjects[0], CWebFlash);
    auto* youtube = wxDynamicCast(item->m_Page.m_arrObjects[1], CWebYouTube);
    auto* vimeo = wxDynamicCast(item->m_Page.m_arrObjects[2], CWebVimeo);
    ASSERT_TRUE(flash && youtube && vimeo);

    Mouse(wxEVT_LEFT_DOWN, wxPoint(100, 100));
    Mouse(wxEVT_LEFT_UP, wxPoint(100, 100));
    FlushIdle();
    ASSERT_TRUE(View()->IsSelected(flash));
    Reset(doc);
    m_answer = [](wxDialog& dialog) {
        if (auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog))
            chooser->SetPath("/srv/media/intro.swf");
        return wxID_OK;
    };
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(100, 100));
    FlushIdle();
    EXPECT_EQ(flash->m_strFileName, "/srv/media/intro.swf");
    EXPECT_EQ(Checkpoints(item), 1u);

    for (CBriselObject* service : {static_cast<CBriselObject*>(youtube), static_cast<CBriselObject*>(vimeo)})
    {
        const wxPoint centre = service->m_rect.GetPosition() + wxPoint(40, 40);
        Mouse(wxEVT_LEFT_DOWN, centre);
        Mouse(wxEVT_LEFT_UP, centre);
        FlushIdle();
        ASSERT_TRUE(View()->IsSelected(service));
        Reset(doc);
        ASSERT_TRUE(Change("Enable Lightbox", true));
        EXPECT_EQ(Checkpoints(item), 1u) << service->GetName();
    }
    EXPECT_TRUE(youtube->m_bLightbox);
    EXPECT_TRUE(vimeo->m_bLightbox);
    Shot("6-services-lightbox");
}
