// The photo gallery and the photo album as a new user makes them in the real
// main window: the gallery dragged out on the canvas with three pictures
// chosen at once, its images dialog (Cancel changes nothing, OK takes the new
// order), every presentation and target and the other rows edited through
// the grid; the album dragged out, ten pictures added in its images dialog
// with Shift held, its rows edited. Each step is one undo step and marks the
// project modified. Screenshots in build/artifacts/gallery/.
#include "tests/objects/gallery/GalleryTestSite.h"
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/gallery/ui/PhotoGalleryAddImageDlg.h"
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"

#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// One edit in the grid: the row's name, the value to enter and a test of what the object must hold
// afterwards. Keeping them as data lets one loop drive rows of different types.
struct SRowEdit
{
    const char* row;
    // The variant's type has to suit the row: long for numbers and choices, bool for switches,
    // wxString for texts. Hence the L on the numbers in the tables; for a choice the number picks
    // the entry.
    wxVariant value;
    // Evaluated after the edit, not when the table is built. The lambdas refer to the test's local
    // pointers, so a table must not outlive the test body.
    std::function<bool()> check;
};
} // namespace

// Adds the gallery's parts to the shared window fixture, from which the tests take the frame, the
// project, the page item, the step counter and m_answer, the function that decides what each
// dialog returns.
class GalleryInTheWindow : public KindInTheWindow
{
protected:
    void EditRow(const SRowEdit& edit, CBriselObject& object)
    {
        EditRowAsOneStep(edit.row, edit.value, edit.check, object);
    }
    void Shot(const wxString& name)
    {
        // Pending idle work is done first, so that the picture shows the window after the last
        // change and not before it.
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "gallery", name);
    }

    // A member, so it is built before the test body starts and lives until the test has ended.
    gallerytest::CGalleryResources m_resources;
};

// A single long session, because each part needs the one before it: the dialog works on the
// inserted gallery and the grid on the gallery after reordering. StartCounting separates the
// parts, so that the step counts below are counted from the last call.
TEST_F(GalleryInTheWindow, GalleryAndAlbumAreMadeAndEditedAsAUserDoes)
{
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    // Three formats and three shapes (wide, tall, square), so insertion is tried with more than
    // one kind of picture.
    const wxString a = gallerytest::WritePicture(files.File("a.jpg"), 300, 200);
    const wxString b = gallerytest::WritePicture(files.File("b.png"), 200, 300);
    const wxString c = gallerytest::WritePicture(files.File("c.gif"), 150, 150);
    EXPECT_TRUE(m_frame->GetToolBox() != nullptr);

    // The gallery's tool, a drag, and three pictures chosen at once.
    StartCounting();
    // Must be set before the command and the drag, since the file chooser comes up during the
    // insertion. A dialog of another kind is cancelled, so an unexpected one makes the later
    // checks fail instead of being accepted.
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        // EXPECT and not ASSERT: ASSERT returns without a value on failure, which a lambda that
        // returns an int cannot do.
        EXPECT_TRUE(chooser->HasFlag(wxFD_MULTIPLE));
        wxArrayString paths;
        paths.Add(a);
        paths.Add(b);
        paths.Add(c);
        chooser->SetPaths(paths);
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(16026));
    // The command's id is also the tool's type, so this shows that the drag below will draw a
    // gallery and not select.
    EXPECT_EQ(CBaseTool::g_toolType, 16026);
    Drag(wxPoint(40, 40), wxPoint(460, 260));
    // A new object is put at the end of the page's list. The cast gives null if something else is
    // there, for instance when nothing was inserted.
    CWebPhotoGallery* gallery = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebPhotoGallery);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->m_Images.size(), 3u);
    // An entry is the path and the title parted by a bar. The title starts as the file's name
    // without its ending, so "a.jpg" gets "a".
    EXPECT_EQ(gallery->m_Images[0], a + "|a");
    EXPECT_EQ(gallery->m_strFontFamily, m_item->m_Page.m_strFontFamily);
    // The object and its three pictures must come off with one undo, not one for each picture.
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), gallery);
    Shot("gallery-inserted");

    // The images dialog: Cancel changes nothing, OK takes the new order.
    StartCounting();
    // A copy of the list, so that the comparison after Cancel is made with the old order and not
    // with the gallery itself.
    const wxArrayString before = gallery->m_Images;
    m_answer = [&](wxDialog& dialog) {
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(images->GetRowCount(), 3);
        // Takes the last of three rows and moves it up one place, from a, b, c to a, c, b. The
        // button's event is handed to the dialog directly and handled before the call returns, so
        // no real mouse click is needed.
        images->SelectRow(2);
        wxCommandEvent up(wxEVT_BUTTON, CPhotoGalleryImagesDlg::MoveUpId);
        images->GetEventHandler()->ProcessEvent(up);
        return static_cast<int>(wxID_CANCEL);
    };
    gallery->OnEditProperties();
    FlushIdle();
    // The row was moved before Cancel, so this holds just as long as the dialog works on its own
    // list and writes it back on OK alone.
    EXPECT_EQ(gallery->m_Images, before);
    EXPECT_EQ(Steps(), 0u);
    // The insertion had marked the project modified; this check counts on StartCounting having
    // begun afresh.
    EXPECT_FALSE(m_project->IsModified());
    m_answer = [&](wxDialog& dialog) {
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return static_cast<int>(wxID_CANCEL);
        images->SelectRow(2);
        wxCommandEvent up(wxEVT_BUTTON, CPhotoGalleryImagesDlg::MoveUpId);
        images->GetEventHandler()->ProcessEvent(up);
        return static_cast<int>(wxID_OK);
    };
    gallery->OnEditProperties();
    FlushIdle();
    // The middle place now holds the picture that was last, with its title still attached to its
    // path.
    EXPECT_EQ(gallery->m_Images[1], c + "|c");
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());

    // Every presentation and target, and the other rows.
    m_frame->SelectObject(gallery);
    // Gives the grid time to take in the selected object before its rows are edited by name.
    FlushIdle();
    StartCounting();
    // The order matters. Rows that belong to a choice come after it: the Polaroid rows follow
    // Style 1, TargetName follows Target 3 and LightboxStyle follows Target 4. Style goes 1, 2, 0,
    // so each edit is a real change from the one before. Choice rows take the entry's position, so
    // Style 2 stands for "frame10", while the size row takes words: "120x120" gives a width of 120
    // and "Variable" is kept as -1.
    const SRowEdit edits[] = {
        {"gallery.Style", 1L, [&] { return gallery->m_StyleName == "(Polaroid)"; }},
        {"gallery.RotatePolaroids", true, [&] { return gallery->m_RotatePolaroids; }},
        {"gallery.VariablePolaroidSizes", true, [&] { return gallery->m_VariablePolaroidSizes; }},
        {"gallery.BorderWidth", 8L, [&] { return gallery->m_ImageBorderWidth == 8; }},
        {"gallery.Style", 2L, [&] { return gallery->m_StyleName == "frame10" && gallery->m_FrameStyle.IsLoaded(); }},
        {"gallery.Style", 0L, [&] { return gallery->m_StyleName == "(Default)"; }},
        {"gallery.Target", 1L, [&] { return gallery->m_Target == 1; }},
        {"gallery.Target", 2L, [&] { return gallery->m_Target == 2; }},
        {"gallery.Target", 3L, [&] { return gallery->m_Target == 3; }},
        {"gallery.TargetName", wxString("side"), [&] { return gallery->m_TargetName == "side"; }},
        {"gallery.Target", 4L, [&] { return gallery->m_Target == 4; }},
        {"gallery.LightboxStyle", 0L, [&] { return gallery->m_LightboxStyle == "PrettyPhoto"; }},
        {"gallery.Columns", 2L, [&] { return gallery->m_Columns == 2; }},
        {"gallery.CellPadding", 4L, [&] { return gallery->m_CellPadding == 4; }},
        {"gallery.CellSpacing", 5L, [&] { return gallery->m_CellSpacing == 5; }},
        {"gallery.ThumbnailSize", wxString("120x120"), [&] { return gallery->m_ThumbnailWidth == 120; }},
        {"gallery.ThumbnailSize", wxString("Variable"), [&] { return gallery->m_ThumbnailWidth == -1; }},
        {"gallery.IncludeTitle", true, [&] { return gallery->m_IncludeTitle; }},
        {"gallery.TextAlignment", 2L, [&] { return gallery->m_TextAlign == 2; }},
        {"gallery.GenerateThumbnails", true, [&] { return gallery->m_GenerateThumbnails; }},
        {"gallery.HorizontalAlignment", 0L, [&] { return gallery->m_HorizontalAlign == 0; }},
        {"gallery.VerticalAlignment", 2L, [&] { return gallery->m_nVerticalAlign == 2; }},
        {"galleryFont.Italic", true, [&] { return gallery->m_FontItalic; }},
    };
    for (const SRowEdit& edit : edits)
    {
        EditRow(edit, *gallery);
        // Just the two rows that change the gallery's look or link most get a picture each. Mid(8)
        // drops "gallery.", so the names come out as "gallery-Style-1" or "gallery-Target-3";
        // GetLong suits both rows, as their values are longs.
        if (wxString(edit.row) == "gallery.Style" || wxString(edit.row) == "gallery.Target")
            Shot(wxString::Format("gallery-%s-%ld", wxString(edit.row).Mid(8), edit.value.GetLong()));
    }

    // The album: dragged out, ten pictures added with Shift held.
    StartCounting();
    // The gallery's insertion needed an answer for its chooser; the album is dragged out with none
    // set.
    m_answer = {};
    ASSERT_TRUE(Command(16025));
    // Starts at y 300, below the gallery's drag that ended at 260, so the mouse goes down on empty
    // canvas and not on the gallery.
    Drag(wxPoint(40, 300), wxPoint(640, 760));
    CWebPhotoAlbum* album = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebPhotoAlbum);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(Steps(), 1u);
    Shot("album-inserted");
    // One function answers two dialogs, one inside the other: the images dialog comes first, and
    // the Add event sent from its branch opens the chooser, which calls this function again before
    // the branch returns.
    m_answer = [&](wxDialog& dialog) {
        if (auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog))
        {
            wxArrayString paths;
            // Ten entries from two files, taking b and a in turn. The count checked later is 10,
            // so a picture that is chosen repeatedly must be kept each time.
            for (int i = 0; i < 10; ++i)
                paths.Add(i % 2 ? a : b);
            chooser->SetPaths(paths);
            return static_cast<int>(wxID_OK);
        }
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(images->m_ListCtrl->GetColumnCount(), 3) << "the album's pictures have descriptions";
        // Replaces the question for the Shift key with a fixed answer, so the test does not depend
        // on the real keyboard. With Shift the Add button opens the file chooser for several
        // pictures at once.
        images->m_pShiftDown = [] { return true; };
        wxCommandEvent add(wxEVT_BUTTON, CPhotoGalleryImagesDlg::AddId);
        images->GetEventHandler()->ProcessEvent(add);
        return static_cast<int>(wxID_OK);
    };
    album->OnEditProperties();
    FlushIdle();
    EXPECT_EQ(album->m_Images.size(), 10u);
    // Counted since before the drag: one step for the insertion and one for the dialog, however
    // many pictures were added.
    EXPECT_EQ(Steps(), 2u);
    m_frame->SelectObject(album);
    FlushIdle();
    // The row edits need the album in the grid; going on with another object there would give
    // misleading failures.
    ASSERT_EQ(m_frame->GetInspectorObject(), album);
    StartCounting();
    // Here Columns and Rows are choices that start at 1, so the position is one less than the
    // result: 3 gives 4 columns and 1 gives 2 rows. ThumbnailWidth is a plain number and is taken
    // as it is. The title holds quotes, which must be stored unchanged.
    const SRowEdit albumEdits[] = {
        {"album.Columns", 3L, [&] { return album->m_Columns == 4; }},
        {"album.Rows", 1L, [&] { return album->m_Rows == 2; }},
        {"album.Type", 2L, [&] { return album->m_NavigationType == 2; }},
        {"album.AlbumTitle", wxString("Holidays \"2024\""), [&] { return album->m_AlbumTitle == "Holidays \"2024\""; }},
        {"album.BackgroundMode", 2L, [&] { return album->m_nFillType == 2; }},
        {"album.ImageFormat", 1L, [&] { return album->m_ImageFormat == 1; }},
        {"album.ThumbnailWidth", 80L, [&] { return album->m_ThumbnailWidth == 80; }},
        {"album.ShowFrameBorder", false, [&] { return !album->m_ShowFrameBorder; }},
    };
    for (const SRowEdit& edit : albumEdits)
        EditRow(edit, *album);
    // Depends on the BackgroundMode edit above. It accepts a row that is not there as well as one
    // that is hidden.
    EXPECT_FALSE(Row("album.BackgroundColor") && !Row("album.BackgroundColor")->HasFlag(wxPG_PROP_HIDDEN))
        << "a transparent background shows no colour row";
    Shot("album-edited");
}

// Pictures that cannot be read are refused as a picture's insertion refuses
// them: in one "Load Image" box that names each and says why, at the
// gallery's insertion (a gallery of none of them is not inserted) and in its
// images dialog, whose Add Image box stays open with what was typed.
TEST_F(GalleryInTheWindow, PicturesThatCannotBeReadAreSaidSoAndLeftOut)
{
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    const wxString a = gallerytest::WritePicture(files.File("a.jpg"), 300, 200);
    const wxString b = gallerytest::WritePicture(files.File("b.png"), 200, 300);
    // Text under a picture's ending: the name alone must not be enough to accept a file.
    const wxString notes = files.File("notes.png");
    gallerytest::WriteText(notes, "these are words, not a picture");
    const wxString empty = files.File("empty.gif");
    gallerytest::WriteText(empty, "");
    // The path is built but no file is written, which gives the third kind of failure, used in the
    // Add Image box below.
    const wxString missing = files.File("nosuch.jpg");

    std::vector<wxString> told;
    // Sets the answer for a whole insertion: message boxes are noted in told and closed with OK,
    // the chooser gets the given paths. The list is captured by value because the answer is called
    // after this helper has returned and its parameter is gone.
    const auto choose = [&](std::vector<wxString> chosen) {
        m_answer = [&, chosen](wxDialog& dialog) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            {
                told.push_back(box->GetTitle() + "|" + box->GetMessage());
                return static_cast<int>(wxID_OK);
            }
            auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog);
            if (!chooser)
                return static_cast<int>(wxID_CANCEL);
            wxArrayString paths;
            for (const wxString& path : chosen)
                paths.Add(path);
            chooser->SetPaths(paths);
            return static_cast<int>(wxID_OK);
        };
    };

    // Four chosen, two of them no pictures: the box tells both, the gallery
    // takes the other two.
    StartCounting();
    // Unreadable files stand between and after the readable ones, so a refused file must neither
    // end the loading nor disturb the order of the rest.
    choose({a, notes, b, empty});
    ASSERT_TRUE(Command(16026));
    Drag(wxPoint(40, 40), wxPoint(460, 260));
    CWebPhotoGallery* gallery = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebPhotoGallery);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->m_Images, wxArrayString(2, std::vector<wxString>{a + "|a", b + "|b"}.data()));
    // One entry for two bad files: the reasons are gathered in a single box. Being an ASSERT, it
    // also guards the access to told[0].
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Load Image|Failed to load image\nThe picture \"" + notes +
                           "\" cannot be loaded: the file is not a picture of a known type.\nThe picture \"" + empty +
                           "\" cannot be loaded: the file is empty.");
    EXPECT_EQ(Steps(), 1u);
    Shot("gallery-readable-pictures-only");

    // None of the chosen can be read: nothing is inserted.
    told.clear();
    StartCounting();
    // Needed because the last object on the page would still be the first gallery; a comparison of
    // counts shows that none was added.
    const size_t objects = m_item->m_Page.m_arrObjects.size();
    choose({notes});
    ASSERT_TRUE(Command(16026));
    Drag(wxPoint(40, 300), wxPoint(460, 500));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(m_item->m_Page.m_arrObjects.size(), objects);
    EXPECT_EQ(Steps(), 0u);

    // The images dialog's Add Image box: a missing file typed is said with
    // the system's reason and the box stays open; a picture is then taken.
    told.clear();
    // Set inside the Add Image box while it is running and checked after all dialogs have closed.
    // Starting as false, it also fails the test if the queued steps are never reached.
    bool stayedOpen = false;
    wxString kept;
    // The return type is stated because the branches differ: wxID_OK is an enumerator while
    // ShowModal returns an int, and the compiler could not deduce one type from both.
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            told.push_back(box->GetTitle() + "|" + box->GetMessage());
            return wxID_OK;
        }
        if (auto* add = dynamic_cast<CPhotoGalleryAddImageDlg*>(&dialog))
        {
            // The steps are queued before ShowModal and run in its event loop, as pressing OK
            // makes sense just while the box is modal. The pointer is copied because the variable
            // belongs to the enclosing block. This lambda returns nothing, so ASSERT may be used
            // in it.
            add->CallAfter([&, add] {
                auto* file = dynamic_cast<wxTextCtrl*>(add->FindWindow(CPhotoGalleryAddImageDlg::FileId));
                auto* ok = add->FindWindow(wxID_OK);
                ASSERT_TRUE(file && ok);
                file->SetValue(missing);
                wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
                press.SetEventObject(ok);
                ok->GetEventHandler()->ProcessEvent(press);
                FlushIdle();
                // After a refused OK the box must still be in its modal loop, and the path typed
                // is read back from the field to show that it was not cleared.
                stayedOpen = add->IsModal() && add->IsShown();
                kept = file->GetValue();
                testutil::SaveScreenshot(add, "gallery", "add-image-refused");
                // The second press uses a readable file and so lets the box close. Without it
                // ShowModal would not return and the test would hang.
                file->SetValue(a);
                ok->GetEventHandler()->ProcessEvent(press);
            });
            return add->ShowModal();
        }
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return wxID_CANCEL;
        // Without Shift, Add opens the box for one picture instead of the file chooser.
        images->m_pShiftDown = [] { return false; };
        wxCommandEvent addClick(wxEVT_BUTTON, CPhotoGalleryImagesDlg::AddId);
        images->GetEventHandler()->ProcessEvent(addClick);
        // The two readable pictures from the insertion plus the one just added; the refused path
        // must not have left a row.
        EXPECT_EQ(images->GetRowCount(), 3);
        return wxID_OK;
    };
    gallery->OnEditProperties();
    FlushIdle();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, missing);
    // Exactly one message: the second press, with the readable file, must add none. The reason is
    // the system's own wording, so the comparison relies on that text.
    EXPECT_EQ(told, std::vector<wxString>{"Load Image|Failed to load image\nThe picture \"" + missing +
                                          "\" cannot be loaded: No such file or directory."});
    ASSERT_EQ(gallery->m_Images.size(), 3u);
    // Field 0 is the path. The same file is already the gallery's first picture, so a duplicate is
    // accepted.
    EXPECT_EQ(ImageEntryField(gallery->m_Images[2], 0), a);

    // Several added at once with Shift held: the readable ones only.
    told.clear();
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            told.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog))
        {
            wxArrayString paths;
            // The unreadable file comes first, to show that the picture after it is still taken.
            paths.Add(empty);
            paths.Add(b);
            chooser->SetPaths(paths);
            return wxID_OK;
        }
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return wxID_CANCEL;
        images->m_pShiftDown = [] { return true; };
        wxCommandEvent addClick(wxEVT_BUTTON, CPhotoGalleryImagesDlg::AddId);
        images->GetEventHandler()->ProcessEvent(addClick);
        return wxID_OK;
    };
    gallery->OnEditProperties();
    FlushIdle();
    EXPECT_EQ(told, std::vector<wxString>{"Failed to load image\nThe picture \"" + empty +
                                          "\" cannot be loaded: the file is empty."});
    // Three from before plus b. The refused file leaves no empty entry behind.
    ASSERT_EQ(gallery->m_Images.size(), 4u);
    EXPECT_EQ(ImageEntryField(gallery->m_Images[3], 0), b);
}

// The images dialog shows its headings and entries whole: short titles
// leave the "Title" heading its room, a long one added gets its room too.
TEST_F(GalleryInTheWindow, TheImagesDialogShowsItsColumnsWhole)
{
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    const wxString a = gallerytest::WritePicture(files.File("a.jpg"), 30, 20);
    const wxString b = gallerytest::WritePicture(files.File("b.png"), 20, 30);
    // Serves the insertion alone: the chooser gets two pictures with one-letter titles, which
    // makes the title column's contents narrower than its heading.
    m_answer = [&](wxDialog& dialog) {
        if (auto* chooser = dynamic_cast<CFileChooserDlg*>(&dialog))
        {
            wxArrayString paths;
            paths.Add(a);
            paths.Add(b);
            chooser->SetPaths(paths);
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(16026));
    Drag(wxPoint(40, 40), wxPoint(460, 260));
    CWebPhotoGallery* gallery = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebPhotoGallery);
    ASSERT_NE(gallery, nullptr);
    // Gathers the texts that do not fit instead of failing at the first, so the comparison at the
    // end lists them all with the state of the dialog they were found in.
    std::vector<wxString> cut;
    // Measures headings and cells of each column in the list's own font. A text fits when its
    // width plus 8 pixels is at most the column's width: one of 100 pixels needs a column of 108
    // or more.
    const auto look = [&](CPhotoGalleryImagesDlg& images, const wxString& name) {
        wxListCtrl* list = images.m_ListCtrl;
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            wxListItem heading;
            heading.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, heading);
            // A heading's and a cell's words with the margins the list draws them in.
            std::vector<wxString> texts{heading.GetText()};
            for (long row = 0; row < list->GetItemCount(); ++row)
                texts.push_back(list->GetItemText(row, column));
            for (const wxString& text : texts)
                if (list->GetTextExtent(text).x + 8 > list->GetColumnWidth(column))
                    cut.push_back(name + ": " + text);
        }
        testutil::SaveScreenshot(&images, "gallery", name);
    };
    m_answer = [&](wxDialog& dialog) -> int {
        // Answers without showing the box. The values are set in its members and then passed on to
        // its controls, so both hold the same when the caller goes on as after OK.
        if (auto* add = dynamic_cast<CPhotoGalleryAddImageDlg*>(&dialog))
        {
            add->m_FileName = b;
            add->m_Title = "A sunset over the harbour on the last evening";
            add->TransferDataToWindow();
            return wxID_OK;
        }
        auto* images = dynamic_cast<CPhotoGalleryImagesDlg*>(&dialog);
        if (!images)
            return wxID_CANCEL;
        // The dialog is shown without a modal loop, as the answer stands in for one. It has to be
        // on screen and settled before its columns are measured and its picture is taken.
        images->Show();
        FlushIdle();
        look(*images, "images-dialog-columns");
        images->m_pShiftDown = [] { return false; };
        wxCommandEvent addClick(wxEVT_BUTTON, CPhotoGalleryImagesDlg::AddId);
        images->GetEventHandler()->ProcessEvent(addClick);
        FlushIdle();
        // The same dialog is measured again after the addition, so the column must have been
        // widened when the row was added and not just when the dialog was built.
        look(*images, "images-dialog-long-title");
        images->Hide();
        // Cancel suffices, as the test is about what the dialog shows and not about what the
        // gallery takes over.
        return wxID_CANCEL;
    };
    gallery->OnEditProperties();
    FlushIdle();
    // Compared with an empty list rather than tested with empty(), so that a failure prints the
    // texts that were cut.
    EXPECT_EQ(cut, std::vector<wxString>{});
}
