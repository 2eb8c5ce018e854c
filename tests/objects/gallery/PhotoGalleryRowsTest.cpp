// The photo gallery's rows in an inspector of their own (which rows show
// for each presentation and target, what an edit of each row does), the
// images dialog driven as a user drives it (one picture added in the image
// dialog, several with Shift held, edited, moved, removed, Cancel that
// changes nothing) and the image dialog's Browse.
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/ui/PhotoGalleryAddImageDlg.h"
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"
#include "objects/gallery/ui/PhotoGalleryImagesProperty.h"
#include "tests/objects/gallery/GalleryTestSite.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>

using namespace gallerytest;

namespace
{
// Each test gets a frame with a property grid manager and one empty page, which it fills itself by
// calling PopulatePropertyGrid. Modal dialogs do not run here: the runner set in SetUp hands them
// to the test's m_answer, so a dialog can be driven from code without waiting for a user.
class GalleryRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Gallery rows", wxDefaultPosition, wxSize(420, 1000));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
        // The lambda holds this, so it has to be taken out again before the fixture goes. It notes
        // the title of each dialog and returns what m_answer returns. With m_answer empty the
        // dialog counts as cancelled, so a dialog that a test did not prepare for cannot block the
        // run.
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            m_shown.push_back(dialog.GetTitle());
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The earlier runner comes back first, because the installed one refers to this object.
        // wxWidgets deletes a destroyed frame later, and processing the pending events gives it
        // the chance to do so before the next test builds its own.
        SetModalDialogRunner(m_previous);
        m_pFrame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // A row that is not in the grid counts as not shown, just like a hidden one.
    // EXPECT_FALSE(Shown(...)) therefore also passes for a name that does not exist, while
    // EXPECT_TRUE needs the row to be there and visible.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && !row->HasFlag(wxPG_PROP_HIDDEN);
    }
    void Edit(CWebPhotoGallery& gallery, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        // ASSERT leaves this helper and not the calling test, so a wrong row name is reported and
        // the test goes on with its next step.
        ASSERT_NE(row, nullptr) << name;
        // SetValue changes the row without sending the grid's change event. The gallery learns of
        // the edit from the ApplyValue call that follows.
        row->SetValue(value);
        EXPECT_TRUE(gallery.ApplyValue(row));
    }
    // The button event goes straight to the dialog, which finds its handler by the id. This works
    // for a dialog that was never shown, and the state of the real button, such as disabled, plays
    // no part.
    static void Click(wxDialog& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    CGalleryResources m_resources;
    // The frame is the parent of the manager, and the manager holds the page, so destroying the
    // frame is enough to release all three.
    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
    ModalDialogRunner m_previous;
    // Must be set before the click that opens a dialog. The answers capture locals of the test by
    // reference, so they are valid while that test body runs.
    std::function<int(wxDialog&)> m_answer;
    std::vector<wxString> m_shown;
};
} // namespace

TEST_F(GalleryRows, RowsShowTheSettingsAndHideWhatDoesNotApply)
{
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    gallery.m_ThumbnailWidth = 200;
    gallery.m_ThumbnailHeight = 150;
    // 17 is not among the sizes the row offers. The row then shows its first entry, 6. This must
    // be set before PopulatePropertyGrid, which reads the settings into the rows.
    gallery.m_nFontSize = 17;
    gallery.PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "gallery", "inspector-default");
    EXPECT_EQ(Row("gallery.Columns")->GetValue().GetLong(), 3);
    EXPECT_EQ(Row("gallery.ThumbnailSize")->GetValueAsString(), "200x150");
    EXPECT_EQ(Row("galleryFont.FontSize")->GetValueAsString(), "6") << "a size not in the list shows the first";
    EXPECT_EQ(Row("gallery.Target")->GetValueAsString(), "Open in the same browser window");
    EXPECT_EQ(Row("gallery.Style")->GetValueAsString(), "(Default)");
    EXPECT_EQ(Row("gallery.Images")->GetValueAsString(), "(Collection)");
    EXPECT_EQ(Row("gallery.Columns")->GetAttributeAsLong(wxPG_ATTR_MAX, 0), 99);
    EXPECT_TRUE(Row("Shadow") != nullptr || Row("Color") != nullptr);
    EXPECT_TRUE(Shown("gallery.BorderWidth"));
    EXPECT_FALSE(Shown("gallery.LightboxStyle"));
    EXPECT_FALSE(Shown("gallery.LightboxSettings"));
    EXPECT_FALSE(Shown("gallery.RotatePolaroids"));
    // The font row itself cannot be typed into, but that must not spread to its children: Bold
    // below it stays editable.
    EXPECT_TRUE(Row("galleryFont")->HasFlag(wxPG_PROP_READONLY) != 0);
    EXPECT_FALSE(Row("galleryFont.Bold")->HasFlag(wxPG_PROP_READONLY) != 0);

    // The presentations and the lightbox target show their rows.
    Edit(gallery, "gallery.Target", 4L);
    EXPECT_TRUE(Shown("gallery.LightboxStyle"));
    EXPECT_TRUE(Shown("gallery.LightboxSettings"));
    const wxPGChoices& styles = Row("gallery.Style")->GetChoices();
    // An assertion, because the next check reads the label at position 2, which exists only with
    // three choices.
    ASSERT_EQ(styles.GetCount(), 3u) << "(Default), (Polaroid) and the fixture's frame";
    EXPECT_EQ(styles.GetLabel(2), "frame10");
    // The value of a choice row is its position, 0 to 2, while the gallery stores the label found
    // there: position 1 becomes "(Polaroid)". Reordering the choices would change what these
    // numbers mean.
    Edit(gallery, "gallery.Style", 1L);
    EXPECT_EQ(gallery.m_StyleName, "(Polaroid)");
    EXPECT_TRUE(Shown("gallery.RotatePolaroids"));
    EXPECT_TRUE(Shown("gallery.BorderWidth"));
    Edit(gallery, "gallery.Style", 2L);
    EXPECT_EQ(gallery.m_StyleName, "frame10");
    // Choosing a frame also loads its tiles into m_FrameStyle. Going back to "(Default)" at the
    // end must unload them again, otherwise the gallery would keep a frame it no longer names.
    EXPECT_TRUE(gallery.m_FrameStyle.IsLoaded());
    EXPECT_FALSE(Shown("gallery.BorderWidth"));
    EXPECT_FALSE(Shown("gallery.RotatePolaroids"));
    EXPECT_TRUE(gallery.m_bAssetsModified);
    testutil::SaveScreenshot(m_pFrame, "gallery", "inspector-frame-lightbox");
    Edit(gallery, "gallery.Style", 0L);
    EXPECT_EQ(gallery.m_StyleName, "(Default)");
    EXPECT_FALSE(gallery.m_FrameStyle.IsLoaded());
}

TEST_F(GalleryRows, EditsReachTheirSettingsAndOnlyPictureRowsMarkTheFiles)
{
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    gallery.PopulatePropertyGrid(m_pPage);
    const struct
    {
        const char* row;
        wxVariant value;
        // Whether the edit changes the files a publish writes. Layout and text settings leave them
        // alone, while the aspect ratio, the thumbnail switch and the thumbnail size alter the
        // thumbnails.
        bool marksFiles;
    } cases[] = {
        {"gallery.Columns", 5L, false},
        {"gallery.CellPadding", 4L, false},
        {"gallery.CellSpacing", 6L, false},
        {"gallery.TargetName", wxString("x"), false},
        {"gallery.IncludeTitle", true, false},
        {"gallery.TextAlignment", 2L, false},
        {"galleryFont.Bold", true, false},
        {"gallery.BorderWidth", 3L, false},
        {"gallery.BorderStyle", 5L, false},
        {"gallery.MaintainAspectRatio", false, true},
        {"gallery.GenerateThumbnails", true, true},
        {"gallery.ThumbnailSize", wxString("160x120"), true},
    };
    for (const auto& c : cases)
    {
        // The cases share one gallery, and an edit that touches no file leaves the flag as it was.
        // Clearing it first makes the flag read below the result of this one edit.
        gallery.SetModifiedAssets(false);
        Edit(gallery, c.row, c.value);
        EXPECT_EQ(gallery.m_bAssetsModified, c.marksFiles) << c.row;
    }
    EXPECT_EQ(gallery.m_Columns, 5);
    EXPECT_EQ(gallery.m_CellPadding, 4);
    EXPECT_EQ(gallery.m_TargetName, "x");
    EXPECT_TRUE(gallery.m_FontBold);
    EXPECT_EQ(gallery.m_nBorderStyle, 5);
    EXPECT_EQ(gallery.m_ThumbnailWidth, 160);
    EXPECT_EQ(gallery.m_ThumbnailHeight, 120);
    // The sides were 160 and 120 from the last case, so -1 proves that "0x0" was taken as Variable
    // and not ignored.
    Edit(gallery, "gallery.ThumbnailSize", wxString("0x0"));
    EXPECT_EQ(gallery.m_ThumbnailWidth, -1);
    // The settings row's text keeps line breaks and backslashes as typed.
    wxString escaped;
    // A text row of the grid holds a line break as backslash and n, and a backslash as two. The
    // test builds that form with wxWidgets' own function, and ApplyValue has to turn it back, or
    // the script settings would be stored with the escapes in them.
    wxPropertyGrid::CreateEscapeSequences(escaped, "a: '\\d',\nb: 2");
    Edit(gallery, "gallery.LightboxSettings", escaped);
    EXPECT_EQ(gallery.m_LightboxSettings, "a: '\\d',\nb: 2");
    Edit(gallery, "galleryFont.FontSize", 12L);
    EXPECT_EQ(gallery.m_nFontSize, 20) << "the entry at position 12 is 20";
}

TEST_F(GalleryRows, ImagesRowOpensTheDialogOverTheEntriesAndCancelChangesNothing)
{
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    gallery.m_Images.Add("/p/a.jpg|A");
    // The title holds a bar, which is also the separator of an entry. JoinImageEntry escapes it,
    // and the dialog must show it unescaped.
    gallery.m_Images.Add(JoinImageEntry("/p/b.jpg", "B | with bar"));
    gallery.PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    auto* row = dynamic_cast<wxPhotoGalleryImagesProperty*>(Row("gallery.Images"));
    ASSERT_TRUE(row);
    wxArrayString seen;
    m_answer = [&](wxDialog& dialog) {
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return static_cast<int>(wxID_CANCEL);
        for (long i = 0; i < images->GetRowCount(); ++i)
            seen.Add(images->GetCell(i, 1));
        // The second picture moves up inside the dialog and then the dialog is cancelled, so the
        // check after it would catch a row that shares its list with the dialog.
        images->SelectRow(1);
        Click(*images, CPhotoGalleryImagesDlg::MoveUpId);
        return static_cast<int>(wxID_CANCEL);
    };
    // The grid creates the row's editor and its button when the row is selected. Without this call
    // GetEditorControlSecondary would give null.
    m_pManager->GetGrid()->SelectProperty(row, true);
    wxCommandEvent click(wxEVT_BUTTON, m_pManager->GetGrid()->GetEditorControlSecondary()
                                           ? m_pManager->GetGrid()->GetEditorControlSecondary()->GetId()
                                           : wxID_ANY);
    wxWindow* button = m_pManager->GetGrid()->GetEditorControlSecondary();
    ASSERT_TRUE(button);
    click.SetEventObject(button);
    // OnEvent tells whether the value of the row changed: false after Cancel, true after OK
    // further down.
    EXPECT_FALSE(row->OnEvent(m_pManager->GetGrid(), button, click));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "B | with bar");
    EXPECT_EQ(row->m_Images, gallery.m_Images) << "Cancel keeps the entries";

    m_answer = [&](wxDialog& dialog) {
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return static_cast<int>(wxID_CANCEL);
        images->SelectRow(1);
        Click(*images, CPhotoGalleryImagesDlg::MoveUpId);
        return static_cast<int>(wxID_OK);
    };
    EXPECT_TRUE(row->OnEvent(m_pManager->GetGrid(), button, click));
    ASSERT_EQ(row->m_Images.size(), 2u);
    // The moved entry keeps its escaped form. Titles are unescaped for the list and escaped again
    // when the entry is put back together.
    EXPECT_EQ(row->m_Images[0], JoinImageEntry("/p/b.jpg", "B | with bar"));
    EXPECT_TRUE(gallery.ApplyValue(row));
    EXPECT_EQ(gallery.m_Images, row->m_Images);
    EXPECT_TRUE(gallery.m_bAssetsModified);
    // Both pictures count as changed although they only traded places.
    EXPECT_EQ(gallery.m_ModifiedImages.size(), 2u);
}

TEST_F(GalleryRows, ImagesDialogAddsEditsMovesAndRemovesPictures)
{
    CPhotoGalleryImagesDlg dialog(m_pFrame, CPhotoGalleryImagesDlg::DialogId, "Images");
    dialog.m_Images.Add("/p/a.jpg|A");
    // Called by hand because the dialog is never run. It fills the list from m_Images, so the
    // first entry has to be added before it.
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_ListCtrl->GetColumnCount(), 2);
    // One picture in the image dialog.
    m_answer = [&](wxDialog& shown) {
        // The cast checks which dialog was opened. Another one is cancelled, adds nothing, and
        // shows up as a wrong row count later.
        auto* one = dynamic_cast<CPhotoGalleryAddImageDlg*>(&shown);
        if (!one)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_FALSE(one->m_DescriptionCtrl->IsShown());
        one->m_FileName = "/p/new.png";
        one->m_Title = "New | one";
        return static_cast<int>(wxID_OK);
    };
    bool shift = false;
    // The lambda given to m_pShiftDown captures nothing, so it reaches the local switch through a
    // static pointer. The pointer is set anew in each run, as the local is gone after the test.
    static bool* s_shift = nullptr;
    s_shift = &shift;
    dialog.m_pShiftDown = [] { return *s_shift; };
    Click(dialog, CPhotoGalleryImagesDlg::AddId);
    // Three with Shift held, titled with their names (pictures that are
    // there: the others are refused).
    shift = true;
    testutil::CTempDir q;
    for (const char* name : {"x.jpg", "y.gif", "z.png"})
        gallerytest::WritePicture(q.File(name), 20, 10);
    m_answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<CFileChooserDlg*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_TRUE(chooser->HasFlag(wxFD_MULTIPLE));
        wxArrayString paths;
        paths.Add(q.File("x.jpg"));
        paths.Add(q.File("y.gif"));
        paths.Add(q.File("z.png"));
        chooser->SetPaths(paths);
        return static_cast<int>(wxID_OK);
    };
    Click(dialog, CPhotoGalleryImagesDlg::AddId);
    // One picture at the start, one from the image dialog and three from the chooser: a, new, x,
    // y, z in rows 0 to 4.
    EXPECT_EQ(dialog.GetRowCount(), 5);
    EXPECT_EQ(dialog.GetCell(2, 1), "x.jpg");
    // Edit the first; move the last up twice; nothing moves past the ends.
    dialog.SelectRow(0);
    m_answer = [&](wxDialog& shown) {
        auto* one = dynamic_cast<CPhotoGalleryAddImageDlg*>(&shown);
        if (!one)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(shown.GetTitle(), "Edit Image");
        EXPECT_EQ(one->m_Title, "A");
        one->m_Title = "A2";
        return static_cast<int>(wxID_OK);
    };
    Click(dialog, CPhotoGalleryImagesDlg::EditId);
    Click(dialog, CPhotoGalleryImagesDlg::MoveUpId);
    // z in row 4 cannot go down, then moves up to row 3 and leaves the order a, new, x, z, y.
    // Removing row 1 takes out new, which gives the a, x, z, y expected below.
    dialog.SelectRow(4);
    Click(dialog, CPhotoGalleryImagesDlg::MoveDownId);
    Click(dialog, CPhotoGalleryImagesDlg::MoveUpId);
    EXPECT_EQ(dialog.GetSelectedRow(), 3) << "the moved picture stays selected";
    dialog.SelectRow(1);
    Click(dialog, CPhotoGalleryImagesDlg::RemoveId);
    // The edits lived in the dialog's rows until now, and OnOK writes them to m_Images.
    dialog.OnOK();
    const wxArrayString expected = [&] {
        wxArrayString list;
        list.Add("/p/a.jpg|A2");
        list.Add(q.File("x.jpg") + "|x.jpg");
        list.Add(q.File("z.png") + "|z.png");
        list.Add(q.File("y.gif") + "|y.gif");
        return list;
    }();
    EXPECT_EQ(dialog.m_Images, expected);
    dialog.Show();
    testutil::SaveScreenshot(&dialog, "gallery", "images-dialog");
}

TEST_F(GalleryRows, ImageDialogBrowsesForTheFileAndKeepsTheTypedTitle)
{
    CPhotoGalleryAddImageDlg dialog(m_pFrame, CPhotoGalleryAddImageDlg::DialogId, "Add Image");
    const int shortHeight = dialog.GetSize().y;
    dialog.m_Title = "typed";
    // Puts "typed" into the text control, so that Browse has a title to keep while it changes the
    // file.
    dialog.TransferDataToWindow();
    m_answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<CFileChooserDlg*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath("/p/chosen.png");
        return static_cast<int>(wxID_OK);
    };
    Click(dialog, CPhotoGalleryAddImageDlg::BrowseId);
    EXPECT_EQ(dialog.m_FileName, "/p/chosen.png");
    EXPECT_EQ(dialog.m_Title, "typed");
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CPhotoGalleryAddImageDlg::FileId))->GetValue(),
              "/p/chosen.png");
    // An empty answer makes the runner return Cancel.
    m_answer = {};
    Click(dialog, CPhotoGalleryAddImageDlg::BrowseId);
    EXPECT_EQ(dialog.m_FileName, "/p/chosen.png") << "a cancelled chooser changes nothing";
    // The height was taken before this call, so the growth comes from the description field alone.
    dialog.ShowDescription();
    EXPECT_GT(dialog.GetSize().y, shortHeight);
    dialog.Show();
    testutil::SaveScreenshot(&dialog, "gallery", "image-dialog");
}
