// An image effect applied to a large picture in the real main window: the
// render runs off the main thread, the progress dialog shows while it runs,
// Cancel leaves the picture and the page as they were, and a render that
// ends at once shows no dialog. Screenshots go to build/artifacts/effects.
#include "DesignerWindowTest.h"

#include "dialogs/EffectRenderDlg.h"
#include "model/Effect.h"
#include "objects/image/ImageEffects.h"
#include "objects/image/WebImage.h"

#include <wx/button.h>
#include <wx/gauge.h>

#include <thread>

namespace
{
class EffectRender : public DesignerWindow
{
protected:
    void TearDown() override
    {
        SetEffectProgressObserver({});
        g_nEffectProgressDelayMs = m_previousDelay;
        DesignerWindow::TearDown();
    }

    // An image object on the new project's page showing a picture of that
    // size, selected.
    CWebImage* PlacePicture(const wxSize& size)
    {
        wxImage picture(size.x, size.y, false);
        unsigned char* data = picture.GetData();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x, data += 3)
            {
                data[0] = static_cast<unsigned char>(x * 255 / size.x);
                data[1] = static_cast<unsigned char>(y * 255 / size.y);
                data[2] = static_cast<unsigned char>((x / 16 + y / 16) % 2 ? 220 : 40);
            }
        const wxString path = m_files.File(wxString::Format("picture%dx%d.bmp", size.x, size.y));
        if (!picture.SaveFile(path, wxBITMAP_TYPE_BMP))
            return nullptr;
        CBriselPageItem* item = m_frame->GetPageItem();
        auto* image = new CWebImage(wxRect(40, 40, 400, 300));
        image->m_strFileName = path;
        m_frame->GetDocument()->AddObjects(item, {image});
        image->m_pView = View();
        image->PrepareWorkingImage(false);
        View()->Select(image, false);
        FlushIdle();
        return image;
    }

    static std::vector<unsigned char> Pixels(CWebImage* image)
    {
        const wxImage& picture = image->m_Image.m_Image.m_Image;
        return std::vector<unsigned char>(picture.GetData(),
                                          picture.GetData() + 3 * picture.GetWidth() * picture.GetHeight());
    }

    testutil::CTempDir m_files;
    int m_previousDelay = g_nEffectProgressDelayMs;
};
} // namespace

TEST_F(EffectRender, TheProgressShowsWhileTheRenderRunsAndCancelLeavesThePictureAsItWas)
{
    ASSERT_NE(NewProject(), nullptr);
    CWebImage* image = PlacePicture(wxSize(4000, 3000));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->m_Image.IsLoaded());
    CBriselPageItem* item = m_frame->GetPageItem();
    ResetCounts();
    m_frame->GetDocument()->Modify(false);
    const std::vector<unsigned char> before = Pixels(image);
    const wxImage original = image->m_Image.m_Image.m_Image.Copy();

    // The dialog shows at once; its first look is taken, then Cancel is
    // pressed as the user presses it.
    g_nEffectProgressDelayMs = 0;
    int updates = 0;
    bool mainThread = true;
    const std::thread::id main = std::this_thread::get_id();
    SetEffectProgressObserver([&](CEffectRenderDlg& dialog) {
        if (++updates > 1)
            return;
        mainThread = std::this_thread::get_id() == main;
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_TRUE(dialog.m_pCancel->IsEnabled());
        testutil::SaveScreenshot(&dialog, "effects", "render-progress");
        testutil::SaveScreenshot(m_frame, "effects", "window-while-rendering");
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(dialog.m_pCancel);
        dialog.m_pCancel->ProcessWindowEvent(click);
        EXPECT_FALSE(dialog.m_pCancel->IsEnabled());
    });
    ASSERT_TRUE(Command(ID_IMAGE_MEDIAN));
    FlushIdle();
    EXPECT_GE(updates, 1);
    EXPECT_TRUE(mainThread);
    EXPECT_EQ(image->m_arrEffects.GetCount(), 0u);
    EXPECT_TRUE(Pixels(image) == before);
    EXPECT_EQ(Checkpoints(item), 0u);
    EXPECT_FALSE(m_frame->GetDocument()->IsModified());

    // Let run, the render ends and the effect is the page's next undo step.
    updates = 0;
    int lastValue = -1;
    bool backwards = false;
    SetEffectProgressObserver([&](CEffectRenderDlg& dialog) {
        ++updates;
        backwards = backwards || dialog.m_pGauge->GetValue() < lastValue;
        lastValue = dialog.m_pGauge->GetValue();
    });
    ASSERT_TRUE(Command(ID_IMAGE_MEDIAN));
    FlushIdle();
    EXPECT_GE(updates, 1);
    EXPECT_FALSE(backwards);
    ASSERT_EQ(image->m_arrEffects.GetCount(), 1u);
    EXPECT_FALSE(Pixels(image) == before);
    EXPECT_EQ(Checkpoints(item), 1u);
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "effects", "window-after-render");

    // The same pixels as the effect applied on the main thread.
    CImageEx expected;
    expected.m_Image = original;
    ApplyImageEffect(expected, image->m_arrEffects[0], image->m_rect.GetSize());
    EXPECT_TRUE(Pixels(image) == std::vector<unsigned char>(expected.m_Image.GetData(),
                                                            expected.m_Image.GetData() + before.size()));
    Command(ID_UNDO);
    FlushIdle();
}

TEST_F(EffectRender, ARenderThatEndsAtOnceShowsNoDialog)
{
    ASSERT_NE(NewProject(), nullptr);
    CWebImage* image = PlacePicture(wxSize(120, 90));
    ASSERT_NE(image, nullptr);
    int updates = 0;
    SetEffectProgressObserver([&](CEffectRenderDlg&) { ++updates; });
    ASSERT_TRUE(Command(ID_IMAGE_NEGATIVE));
    FlushIdle();
    EXPECT_EQ(updates, 0);
    ASSERT_EQ(image->m_arrEffects.GetCount(), 1u);
    EXPECT_EQ(image->m_arrEffects[0].m_nType, 9);
}
