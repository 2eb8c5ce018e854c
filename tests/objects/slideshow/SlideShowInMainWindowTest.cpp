// The slide show as a new user makes it in the real main window: dragged out
// on the canvas with three pictures chosen at once, resized with Shift held,
// back to its first picture's size; slides added, edited (a page link with
// anchor, a popup link, a lightbox link), reordered and removed in the
// images dialog (Cancel changes nothing); every type and the other rows
// edited through the grid. Each step is one undo step and marks the project
// modified. Screenshots in build/artifacts/slideshow/.
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "dialogs/FileChooserDlg.h"
#include "model/LinkForm.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/slideshow/ui/SlideShowAddImageDlg.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"
#include "objects/ui/LinkPanel.h"

#include <wx/choice.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
wxString WritePicture(const wxString& path, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}
} // namespace

class SlideShowInTheWindow : public KindInTheWindow
{
protected:
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "slideshow", name);
    }
    // Runs the images dialog with the steps, ending it with the given id.
    void EditImages(CWebSlideShow& show, std::function<void(CSlideShowImagesDlg&)> steps, int end)
    {
        m_answer = [&, steps, end](wxDialog& dialog) {
            auto* images = dynamic_cast<CSlideShowImagesDlg*>(&dialog);
            if (!images)
                return m_inner ? m_inner(dialog) : static_cast<int>(wxID_CANCEL);
            steps(*images);
            return end;
        };
        show.OnEditProperties();
        FlushIdle();
    }

    std::function<int(wxDialog&)> m_inner;
};

TEST_F(SlideShowInTheWindow, SlideShowIsMadeAndEditedAsAUserDoes)
{
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    const wxString a = WritePicture(files.File("a.png"), 400, 200, wxColour(200, 40, 40));
    const wxString b = WritePicture(files.File("b.png"), 200, 300, wxColour(40, 160, 40));
    const wxString c = WritePicture(files.File("c.png"), 150, 150, wxColour(40, 40, 200));

    // The tool, a drag, three pictures chosen at once: sized to the first.
    StartCounting();
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_TRUE(chooser->HasFlag(wxFD_MULTIPLE));
        wxArrayString paths;
        paths.Add(a);
        paths.Add(b);
        paths.Add(c);
        chooser->SetPaths(paths);
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(16031));
    EXPECT_EQ(CBaseTool::g_toolType, 16031);
    Drag(wxPoint(40, 40), wxPoint(240, 240));
    CWebSlideShow* show = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebSlideShow);
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->m_Files.size(), 3u);
    EXPECT_EQ(show->m_Links[2], "|");
    EXPECT_EQ(show->m_rect.GetSize(), wxSize(400, 200));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), show);
    Shot("inserted");

    // Shift held on the bottom-right handle keeps the picture's proportions.
    auto oldShift = CWebSlideShow::s_isShiftDown;
    CWebSlideShow::s_isShiftDown = [] { return true; };
    StartCounting();
    const wxPoint corner(show->m_rect.GetRight(), show->m_rect.GetBottom());
    m_frame->SelectObject(show);
    FlushIdle();
    Drag(corner, wxPoint(show->m_rect.x + 300, show->m_rect.y + 300));
    CWebSlideShow::s_isShiftDown = oldShift;
    EXPECT_EQ(show->m_rect.width * 200, show->m_rect.height * 400) << show->m_rect.width << "x" << show->m_rect.height;
    EXPECT_NE(show->m_rect.width, 400);
    EXPECT_EQ(Steps(), 1u);
    Shot("resized-with-shift");

    // Restore Original Size.
    StartCounting();
    ASSERT_TRUE(Command(ID_RESTORE_ORIGINAL_SIZE));
    FlushIdle();
    EXPECT_EQ(show->m_rect.GetSize(), wxSize(400, 200));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());

    // Cancel changes nothing.
    StartCounting();
    const wxArrayString before = show->m_Files;
    EditImages(
        *show,
        [](CSlideShowImagesDlg& images) {
            images.SelectRow(2);
            wxCommandEvent up(wxEVT_BUTTON, CSlideShowImagesDlg::MoveUpId);
            images.GetEventHandler()->ProcessEvent(up);
        },
        wxID_CANCEL);
    EXPECT_EQ(show->m_Files, before);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(m_project->IsModified());

    // A slide added with a popup link, the first edited with a page link
    // with anchor, the second with a lightbox link; one moved, one removed.
    const wxString page = wxString::Format("smartlink://page%05d", m_item->m_nPageID);
    const wxString popup = "javascript:popupwnd('http://example.com','no','no','no','yes','yes','no','10','20','300','200')";
    const wxString lightbox = "javascript:displaylightbox('http://example.com/big.png',{width:250,height:250})";
    int step = 0;
    m_inner = [&](wxDialog& dialog) {
        auto* add = dynamic_cast<CSlideShowAddImageDlg*>(&dialog);
        if (!add)
            return static_cast<int>(wxID_CANCEL);
        // The user's typing, as the controls give it back on OK.
        add->TransferDataToWindow();
        add->m_Title = wxString::Format("Slide %d", step);
        if (step == 0)
        {
            add->m_FileName = c;
            add->m_URL = popup;
            add->m_Target = "_self";
        }
        else if (step == 1)
        {
            add->m_URL = page + "#top";
            add->m_Target = "_blank";
        }
        else
        {
            add->m_URL = lightbox;
            add->m_Target = "";
        }
        add->OnInitDialog();
        ++step;
        return static_cast<int>(wxID_OK);
    };
    StartCounting();
    EditImages(
        *show,
        [](CSlideShowImagesDlg& images) {
            images.m_pShiftDown = [] { return false; };
            wxCommandEvent add(wxEVT_BUTTON, CSlideShowImagesDlg::AddId);
            images.GetEventHandler()->ProcessEvent(add);
            images.SelectRow(0);
            wxCommandEvent edit(wxEVT_BUTTON, CSlideShowImagesDlg::EditId);
            images.GetEventHandler()->ProcessEvent(edit);
            images.SelectRow(1);
            images.GetEventHandler()->ProcessEvent(edit);
            images.SelectRow(3);
            wxCommandEvent up(wxEVT_BUTTON, CSlideShowImagesDlg::MoveUpId);
            images.GetEventHandler()->ProcessEvent(up);
            images.SelectRow(3);
            wxCommandEvent remove(wxEVT_BUTTON, CSlideShowImagesDlg::RemoveId);
            images.GetEventHandler()->ProcessEvent(remove);
        },
        wxID_OK);
    m_inner = {};
    ASSERT_EQ(show->m_Files.size(), 3u);
    EXPECT_EQ(show->m_Files[2], c);
    EXPECT_EQ(show->m_Links[0], page + "#top|_blank");
    EXPECT_EQ(show->m_Links[1], lightbox + "|");
    EXPECT_EQ(show->m_Links[2], popup + "|_self");
    EXPECT_EQ(show->m_Titles[0], "Slide 1");
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    Shot("images-edited");

    // Every type and the rows that come with it, through the grid.
    m_frame->SelectObject(show);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), show);
    struct SRowEdit
    {
        const char* row;
        wxVariant value;
        std::function<bool()> check;
    };
    const SRowEdit edits[] = {
        {"Type", 1L, [&] { return show->m_Type == 1; }},
        {"Animation", 24L, [&] { return show->m_Effect == 24; }},
        {"Count", 12L, [&] { return show->m_BarCount == 12; }},
        {"Delay", 5L, [&] { return show->m_Delay == 5; }},
        {"Enable Navigation", true, [&] { return show->m_ShowNavigation; }},
        {"Full Screen Mode", 2L, [&] { return show->m_FullScreenMode == 2; }},
        {"Next Horizontal Alignment", 1L, [&] { return show->m_NextHAlign == 1; }},
        {"Type", 2L, [&] { return show->m_Type == 2; }},
        {"Lightbox Settings", wxString("'padding' : 4"), [&] { return show->m_LightboxSettings == "'padding' : 4"; }},
        {"Type", 3L, [&] { return show->m_Type == 3; }},
        {"Speed", 6L, [&] { return show->m_Speed == 6; }},
        {"Spacing", 9L, [&] { return show->m_Spacing == 9; }},
        {"Type", 0L, [&] { return show->m_Type == 0; }},
        {"Border Width", 3L, [&] { return show->m_nBorderWidth == 3; }},
    };
    for (const SRowEdit& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        StartCounting();
        wxPGProperty* row = Row(edit.row);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->IsVisible());
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, edit.value));
        FlushIdle();
        EXPECT_TRUE(edit.check());
        EXPECT_EQ(Steps(), 1u);
        EXPECT_TRUE(m_project->IsModified());
        if (wxString(edit.row) == "Type")
            Shot(wxString::Format("type-%ld", edit.value.GetLong()));
    }
}

// The file chooser cancelled as a picture kind is dragged out inserts
// nothing: no object, no undo step, the project as it was.
TEST_F(SlideShowInTheWindow, CancellingTheFileChooserInsertsNothing)
{
    CCloseProject close{m_manager};
    for (int tool : {16031 /* slide show */, 16003 /* image */})
    {
        SCOPED_TRACE(tool);
        const size_t objects = m_item->m_Page.m_arrObjects.size();
        const bool modified = m_project->IsModified();
        int choosers = 0;
        StartCounting();
        m_answer = [&](wxDialog& dialog) {
            if (dynamic_cast<wxFileDialog*>(&dialog))
                ++choosers;
            return static_cast<int>(wxID_CANCEL);
        };
        ASSERT_TRUE(Command(tool));
        Drag(wxPoint(40, 40), wxPoint(240, 240));
        FlushIdle();
        EXPECT_EQ(choosers, 1);
        EXPECT_EQ(m_item->m_Page.m_arrObjects.size(), objects);
        EXPECT_EQ(Steps(), 0u);
        EXPECT_EQ(m_project->IsModified(), modified);
    }
}
