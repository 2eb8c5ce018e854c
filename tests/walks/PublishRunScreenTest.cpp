// What the screen shows as the publish run's dialog comes up: the window it
// opens over, never the publish dialog that was closed just before it.
#include "DesignerWindowTest.h"

#include "TestPaths.h"

#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <map>

namespace
{
// A control of the publish dialog as the screen showed it.
struct SShownControl
{
    wxString name;
    wxRect place; // on the screen
};

// The buttons and the location list of a dialog, where the screen shows them.
void ShownControls(wxWindow* window, std::vector<SShownControl>& controls)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShown())
            continue;
        if (auto* button = wxDynamicCast(child, wxButton))
        {
            if (!button->GetLabelText().empty())
                controls.push_back({"button \"" + button->GetLabelText() + "\"", button->GetScreenRect()});
        }
        else if (wxDynamicCast(child, wxListCtrl))
            controls.push_back({"location list", child->GetScreenRect()});
        ShownControls(child, controls);
    }
}

// The pixels of a control's picture that are not its background (its most
// common colour): its text, frame and selection.
std::vector<size_t> Drawing(const wxImage& image)
{
    const unsigned char* data = image.GetData();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    const auto colour = [data](size_t i) {
        return (static_cast<unsigned>(data[3 * i]) << 16) | (data[3 * i + 1] << 8) | data[3 * i + 2];
    };
    std::map<unsigned, size_t> counts;
    for (size_t i = 0; i < count; ++i)
        ++counts[colour(i)];
    unsigned background = 0;
    size_t most = 0;
    for (const auto& [c, n] : counts)
        if (n > most)
            most = n, background = c;
    std::vector<size_t> drawn;
    for (size_t i = 0; i < count; ++i)
        if (colour(i) != background)
            drawn.push_back(i);
    return drawn;
}

// The share of the given pixels of before that after shows alike.
double SameShare(const wxImage& before, const wxImage& after, const std::vector<size_t>& pixels)
{
    if (pixels.empty() || before.GetSize() != after.GetSize())
        return 0;
    size_t same = 0;
    for (size_t i : pixels)
        same += std::equal(before.GetData() + 3 * i, before.GetData() + 3 * i + 3, after.GetData() + 3 * i);
    return static_cast<double>(same) / pixels.size();
}

void SaveImage(const wxImage& image, const wxString& name)
{
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/publishrun";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxLogNull quiet;
    image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}
} // namespace

class PublishRunScreen : public DesignerWindow
{
protected:
    void SetUp() override
    {
        DesignerWindow::SetUp();
        CCredentialStore::Install(&m_credentials);
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = m_home.File("published");
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), m_credentials));
    }
    void TearDown() override
    {
        CCredentialStore::Install(nullptr);
        DesignerWindow::TearDown();
    }

    CMemoryCredentialStore m_credentials;
};

// The screen is read in the run dialog's own modal loop the moment the
// display maps it, before it paints: what shows there is what was on the
// screen below it. The publish dialog's buttons and location list, closed
// before the site was generated, are not among it; the run is published
// twice, the second time through the dialogs kept from the first.
TEST_F(PublishRunScreen, TheRunDialogComesUpOverTheWindowNotOverThePublishDialog)
{
    ASSERT_NE(NewProject(), nullptr);
    for (int width : {1024, 1366})
    {
        SCOPED_TRACE(width);
        m_frame->Maximize(false);
        m_frame->SetSize(wxRect(0, 0, width, 740));
        WaitFor([&] { return m_frame->GetSize().x == width; }, 1000);
        m_frame->GetDocument()->m_strPublishLocation = "Folder";
        FlushIdle();

        const wxRect display(wxPoint(0, 0), wxGetDisplaySize());
        wxImage publishScreen;
        std::vector<SShownControl> controls;
        wxImage runScreen;
        wxImage firstFrame;
        wxImage paintedFrame; // the run's dialog once it has painted itself
        wxRect runPlace;
        bool runDone = false;
        // Whether the run's dialog had painted itself when the screen was
        // read as it came up.
        bool paintedBefore = false;
        bool painted = false;
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
            {
                publish->CallAfter([&, publish] {
                    WaitFor([&] { return publish->IsShownOnScreen(); });
                    FlushIdle();
                    publish->Refresh();
                    publish->Update();
                    publishScreen = testutil::ScreenPixels(display);
                    ShownControls(publish, controls);
                    PressButtonWindow(publish->FindWindow(wxID_OK));
                });
                return publish->ShowModal();
            }
            if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
            {
                // Shown: the display maps the dialog as the screen is read
                // (the read waits for every request sent before it), and
                // nothing has been painted into it yet.
                auto shown = [&, run](wxShowEvent& event) {
                    event.Skip();
                    if (event.IsShown() && !firstFrame.IsOk())
                    {
                        paintedBefore = painted;
                        runPlace = run->GetScreenRect().Intersect(display);
                        runScreen = testutil::ScreenPixels(display);
                        firstFrame = runScreen.GetSubImage(runPlace);
                        // The dialog's own picture, for where it had
                        // painted itself before the screen was read.
                        run->CallAfter([&, run] {
                            run->Update();
                            paintedFrame = testutil::ScreenPixels(runPlace);
                        });
                    }
                };
                auto idle = [&, run](wxIdleEvent& event) {
                    event.Skip();
                    if (run->IsDone() && run->IsModal())
                        run->EndModal(CPublishWebsiteDlg::ID_CLOSED);
                };
                auto paint = [&](wxPaintEvent& event) {
                    event.Skip();
                    painted = true;
                };
                run->Bind(wxEVT_PAINT, paint);
                run->Bind(wxEVT_SHOW, shown);
                run->Bind(wxEVT_IDLE, idle);
                const int code = run->ShowModal();
                run->Unbind(wxEVT_PAINT, paint);
                run->Unbind(wxEVT_SHOW, shown);
                run->Unbind(wxEVT_IDLE, idle);
                runDone = run->IsDone() && run->m_Published;
                return code;
            }
            return static_cast<int>(wxID_CANCEL);
        };
        EXPECT_TRUE(Command(ID_FILE_PUBLISH));
        m_answer = nullptr;
        FlushIdle();
        EXPECT_TRUE(runDone);
        ASSERT_TRUE(publishScreen.IsOk());
        ASSERT_TRUE(firstFrame.IsOk());
        SaveImage(publishScreen, wxString::Format("publish-dialog-%d", width));
        SaveImage(runScreen, wxString::Format("run-first-frame-%d", width));
        ASSERT_FALSE(controls.empty());

        // Where the publish dialog was, outside the run's dialog too: it
        // stayed on the screen through the generation of the site.
        int compared = 0;
        for (const SShownControl& control : controls)
        {
            const wxRect shared = control.place.Intersect(display);
            if (shared.width * shared.height < 100)
                continue;
            const wxImage before = publishScreen.GetSubImage(shared);
            const std::vector<size_t> drawn = Drawing(before);
            if (drawn.size() < 20)
                continue;
            ++compared;
            EXPECT_LT(SameShare(before, runScreen.GetSubImage(shared), drawn), 0.9)
                << "the screen shows the publish dialog's " << control.name << " as the run's dialog comes up"
                << (shared.Intersects(runPlace) ? ", inside the run's dialog" : "");
        }
        EXPECT_GT(compared, 0) << "the publish dialog showed none of its controls";

        // Nor any other window that was there before it, such as the busy
        // window of the generation: the first frame shows the main window
        // as it shows there once the run's dialog is gone, or, where the
        // dialog had painted itself before the screen was read, the
        // dialog's own picture. The window is read once it has painted
        // where the dialog was: every change it makes when idle is made,
        // and Update paints what Refresh left to paint before it returns.
        FlushIdle();
        m_frame->Refresh();
        m_frame->Update();
        const wxImage window = testutil::ScreenPixels(runPlace);
        SaveImage(window, wxString::Format("window-after-run-%d", width));
        if (paintedFrame.IsOk())
            SaveImage(paintedFrame, wxString::Format("run-painted-%d", width));
        std::vector<size_t> every(static_cast<size_t>(runPlace.width) * runPlace.height);
        for (size_t i = 0; i < every.size(); ++i)
            every[i] = i;
        const double asWindow = SameShare(window, firstFrame, every);
        if (paintedBefore)
        {
            ASSERT_TRUE(paintedFrame.IsOk());
            EXPECT_GT(SameShare(paintedFrame, firstFrame, every), 0.95)
                << "the run dialog painted itself, but its first frame does not show it";
        }
        else
            EXPECT_GT(asWindow, 0.95) << "the run dialog's first frame does not show the main window below it";
    }
}
