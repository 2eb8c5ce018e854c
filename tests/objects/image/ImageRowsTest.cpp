// The image's and the image map's rows in an inspector of their own, what an
// edit of each row does to the object, the "Hot Spots" row's dialog starting
// from the map's current hot spots, and the hot spots dialog's list with its
// add, edit, move and remove buttons.
#include "ImageTestSite.h"

#include "core/ModalDialog.h"
#include "objects/image/ui/HotSpotAddPointDlg.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"
#include "objects/image/ui/HotSpotsDlg.h"
#include "objects/image/ui/HotSpotsProperty.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace imagetest;

namespace
{
// Each test builds on the same small inspector: a frame holding a property grid, one page for the
// rows and a folder with two pictures of different sizes. A test sets the object's fields, lets
// PopulatePropertyGrid fill the page, then finds rows by name and passes edits to the object
// through Edit. Dialogs are answered by a function given to SetModalDialogRunner, so no test waits
// for a user.
class ImageRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is a child of the frame and the page belongs to the manager, so destroying
        // the frame disposes of all three.
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Image rows", wxDefaultPosition, wxSize(420, 900));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
        // A failed save here ends SetUp and skips the test body, while TearDown still runs. The
        // sizes 100x80 and 64x48 differ so that a change of file shows in the object's rectangle.
        ASSERT_TRUE(Ramp(100, 80).SaveFile(m_dir.File("a.png"), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(Ramp(64, 48).SaveFile(m_dir.File("b.png"), wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        // Runners set by the tests capture their locals by reference, and those locals are gone
        // once the body returns. Resetting the runner here keeps a later dialog from calling into
        // them, even when an ASSERT left the test early.
        SetModalDialogRunner({});
        m_pFrame->Destroy();
    }

    // An unknown name gives null, which the image map test uses to prove that a row is absent.
    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // Setting a row's value from code sends no change event, so the row is handed to ApplyValue
    // directly. The ASSERT leaves only this helper: with a missing row the calling test records
    // the failure and goes on to its next line.
    void Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        row->SetValue(value);
        EXPECT_TRUE(object.ApplyValue(row));
    }

    testutil::CTempDir m_dir;
    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
};
} // namespace

TEST_F(ImageRows, ImageRowsShowTheFieldsAndEditsHaveTheirSideEffects)
{
    objecttest::CRecordingUi ui;
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
    image->m_pView = objecttest::FakeView();
    image->m_strFileName = m_dir.File("a.png");
    CEffect sepia;
    // Type 10 is the effect that the pixel comparison further down expects to equal
    // CImageEx::Sepia().
    sepia.m_nType = 10;
    image->m_arrEffects.Add(sepia);
    image->m_bShadow = true;
    image->m_bCSS3Shadow = true;
    // The rows take their values from the fields at this moment, so all fields are set before the
    // call.
    image->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "images", "image-inspector");

    EXPECT_EQ(Row("image.EnableShadow")->GetValueAsString(), "CSS3 box-shadow");
    EXPECT_EQ(Row("image.Angle")->GetAttributeAsLong(wxPG_ATTR_MAX, 0), 359);
    EXPECT_EQ(Row("image.Reflection")->GetAttributeAsLong(wxPG_ATTR_MAX, 0), 100);

    Edit(*image, "image.BorderWidth", wxVariant(5L));
    // The border is added on both sides while the corner stays: 100 + 2 * 5 = 110 wide and 80 + 2
    // * 5 = 90 high. Going back to 0 takes the same 10 off again, so the picture's own area keeps
    // its size.
    EXPECT_EQ(image->m_rect, wxRect(10, 20, 110, 90));
    Edit(*image, "image.BorderWidth", wxVariant(0L));
    EXPECT_EQ(image->m_rect, wxRect(10, 20, 100, 80));
    // The choice's value is split into two flags: 1 keeps the shadow on but clears the CSS3 mode
    // set above, and 0 switches the shadow off.
    Edit(*image, "image.EnableShadow", wxVariant(1L));
    EXPECT_TRUE(image->m_bShadow);
    EXPECT_FALSE(image->m_bCSS3Shadow);
    Edit(*image, "image.EnableShadow", wxVariant(0L));
    EXPECT_FALSE(image->m_bShadow);
    // Earlier edits may have set the flag already; clearing it first proves that the reflection
    // edit alone sets it.
    image->m_bAssetsModified = false;
    // A value set from code can pass the row's maximum of 100, yet the field must end at 100 and
    // not at 150.
    Edit(*image, "image.Reflection", wxVariant(150L));
    EXPECT_EQ(image->m_nReflection, 100);
    EXPECT_TRUE(image->m_bAssetsModified);
    Edit(*image, "image.Title", wxVariant("Tip"));
    EXPECT_EQ(image->m_strTitle, "Tip");

    // Another file: the angle is reset, the object takes the new picture's
    // size and the picture keeps its effects.
    image->m_nAngle = 30;
    Edit(*image, "image.Filename", wxVariant(m_dir.File("b.png")));
    EXPECT_EQ(image->m_strFileName, m_dir.File("b.png"));
    EXPECT_EQ(image->m_nAngle, 0);
    EXPECT_EQ(image->m_rect.GetSize(), wxSize(64, 48));
    EXPECT_EQ(image->m_arrEffects.GetCount(), 1u);
    const wxImage shown = image->m_Image.m_Image.m_Image;
    wxImage sepiaOnly = Ramp(64, 48);
    CImageEx expected;
    expected.m_Image = sepiaOnly;
    expected.Sepia();
    // The expected pixel is built from the same ramp without going through the object; PNG is
    // lossless, so both start equal. At 40, 30 the plain ramp holds 40 * 255 / 64 = 159, 30 * 255
    // / 48 = 159 and 160, almost grey, so a lost sepia effect would show as a different colour.
    EXPECT_EQ(testutil::PixelHex(shown, 40, 30), testutil::PixelHex(expected.m_Image, 40, 30));
    // The same name again changes nothing.
    image->m_rect = wxRect(10, 20, 30, 30);
    // The 30x30 rectangle matches neither picture, so loading the file again would show as a jump
    // to 64x48.
    Edit(*image, "image.Filename", wxVariant(m_dir.File("b.png")));
    EXPECT_EQ(image->m_rect, wxRect(10, 20, 30, 30));
}

TEST_F(ImageRows, MapRowsAreItsOwnAndTheHotSpotsRowEditsTheCurrentList)
{
    objecttest::CRecordingUi ui;
    objecttest::CTestPage page;
    CWebImageMap* map = page.Add(new CWebImageMap(wxRect(10, 20, 100, 80)), 1);
    map->m_pView = objecttest::FakeView();
    map->m_arrHotSpots.Add(Rectangle(1, 2, 3, 4, "first"));
    map->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "images", "imagemap-inspector");
    // These rows belong to the plain image; the map fills the same kind of page but offers its
    // rows under the "imagemap." prefix.
    for (const char* absent : {"image.Angle", "image.EnableShadow", "image.Reflection", "image.Events"})
        EXPECT_EQ(Row(absent), nullptr) << absent;
    wxPGProperty* spots = Row("imagemap.HotSpots");
    ASSERT_NE(spots, nullptr);
    EXPECT_EQ(spots->GetValueAsString(), "(Collection)");

    Edit(*map, "imagemap.BorderWidth", wxVariant(3L));
    // Again twice the border width is added: 100 + 6 = 106 and 80 + 6 = 86. The hot spot's left
    // edge stays 1, so its coordinates are not shifted by the border.
    EXPECT_EQ(map->m_rect, wxRect(10, 20, 106, 86));
    EXPECT_EQ(map->m_arrHotSpots[0].m_nLeft, 1);
    Edit(*map, "imagemap.BorderStyle", wxVariant(8L));
    EXPECT_EQ(map->m_nBorderStyle, 8);

    // A hot spot added on the canvas after the rows were filled is in the
    // dialog the row opens; Cancel changes nothing, OK replaces the list.
    map->m_arrHotSpots.Add(Circle(20, 20, 5, "canvas"));
    // EditHotSpots is a method of this property class, so the cast also checks that the row was
    // created with the right type.
    wxHotSpotsProperty* row = wxDynamicCast(spots, wxHotSpotsProperty);
    ASSERT_NE(row, nullptr);
    size_t shownRows = 0;
    // The runner is called in place of the modal loop and its result is taken as the dialog's
    // answer. The row count is copied out here because the dialog is reachable only inside the
    // runner. A dialog of another class would make the reference cast throw.
    SetModalDialogRunner([&](wxDialog& d) {
        shownRows = static_cast<size_t>(dynamic_cast<CHotSpotsDlg&>(d).m_pList->GetItemCount());
        return int(wxID_CANCEL);
    });
    EXPECT_FALSE(row->EditHotSpots(m_pFrame));
    EXPECT_EQ(shownRows, 2u);
    EXPECT_EQ(map->m_arrHotSpots.GetCount(), 2u);
    // Row 0 is "first", so after the removal only "canvas" remains. The row is selected beforehand
    // because the remove handler works on the list's selection.
    SetModalDialogRunner([&](wxDialog& d) {
        CHotSpotsDlg& dialog = dynamic_cast<CHotSpotsDlg&>(d);
        dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent remove;
        dialog.OnRemoveClick(remove);
        return int(wxID_OK);
    });
    ASSERT_TRUE(row->EditHotSpots(m_pFrame));
    // An accepted dialog still has to pass through ApplyValue, like any other row edit; the map's
    // list is checked after both steps.
    EXPECT_TRUE(map->ApplyValue(row));
    // The count is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(map->m_arrHotSpots.GetCount(), 1u);
    EXPECT_EQ(map->m_arrHotSpots[0].m_strTitle, "canvas");
}

// The dialog is driven without running it: OnInitDialog fills the list from m_arrHotSpots, the
// button handlers are called directly, and OnOK writes the rows back into the array.
TEST_F(ImageRows, TheHotSpotsDialogListsAddsEditsMovesAndRemoves)
{
    // As a local, the dialog is destroyed when the body ends, before TearDown destroys its parent
    // frame, so it is not deleted twice.
    CHotSpotsDlg dialog(m_pFrame, 11191, "Hot spots");
    dialog.m_arrHotSpots.Add(Circle(50, 40, 10, "c", "smartlink://parent"));
    dialog.m_arrHotSpots.Add(Polygon({{10, 10}, {60, 10}, {35, 50}}, "p", "http://example.com/"));
    dialog.OnInitDialog();
    wxListCtrl& list = *dialog.m_pList;
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "Circle");
    // For a circle, x and y come from the spot's left and top fields, here 50 and 40.
    EXPECT_EQ(list.GetItemText(0, 1), "Radius: 10, x:50, y:40");
    EXPECT_EQ(list.GetItemText(0, 2), "Parent Page");
    EXPECT_EQ(list.GetItemText(1, 1), "10,10,60,10,35,50");
    EXPECT_EQ(list.GetItemText(1, 2), "http://example.com/");

    // Add Rectangle with the editor's defaults; Add Circle cancelled.
    SetModalDialogRunner([](wxDialog& d) {
        // Rectangles and circles share one editor class and differ in m_nKind. The circle's editor
        // is cancelled, so two clicks add one row: 2 + 1 = 3.
        if (dynamic_cast<CHotSpotAddRectangleDlg&>(d).m_nKind == CHotSpotAddRectangleDlg::KindCircle)
            return int(wxID_CANCEL);
        return int(wxID_OK);
    });
    wxCommandEvent click;
    dialog.OnAddRectangleClick(click);
    dialog.OnAddCircleClick(click);
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(2, 0), "Rectangle");
    EXPECT_EQ(list.GetItemText(2, 1), "Left: 0, Top:0, Width:25, Height:25");

    // Move the rectangle up: it stays selected and its texts travel with it.
    list.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Row 2 trades places with row 1, so the polygon's link must now be read from row 2. The
    // selection has to follow to row 1, or a second click would move another hot spot.
    dialog.OnMoveUpClick(click);
    EXPECT_EQ(list.GetItemText(1, 0), "Rectangle");
    EXPECT_EQ(list.GetItemText(2, 2), "http://example.com/");
    EXPECT_EQ(list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    // The old selection is taken away first so that row 0 is the only one the handler finds.
    list.SetItemState(1, 0, wxLIST_STATE_SELECTED);
    list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnMoveUpClick(click); // the first row stays first
    EXPECT_EQ(list.GetItemText(0, 0), "Circle");

    // Edit the circle: its width and height and its link stay.
    SetModalDialogRunner([](wxDialog& d) {
        // The circle's centre reaches the editor as m_nX and its link as m_strURL. The radius is
        // changed on the member directly, without going through a control.
        CHotSpotAddRectangleDlg& editor = dynamic_cast<CHotSpotAddRectangleDlg&>(d);
        EXPECT_EQ(editor.m_nX, 50);
        EXPECT_EQ(editor.m_strURL, "smartlink://parent");
        editor.m_nRadius = 12;
        return int(wxID_OK);
    });
    // Row 0 is still selected from the move that had no effect, so the circle is the one being
    // edited.
    dialog.OnEditClick(click);
    EXPECT_EQ(list.GetItemText(0, 1), "Radius: 12, x:50, y:40");
    dialog.Show();
    testutil::SaveScreenshot(&dialog, "images", "hotspots-dialog");
    dialog.OnOK();
    // The array follows the order of the rows: circle, moved rectangle, polygon.
    ASSERT_EQ(dialog.m_arrHotSpots.GetCount(), 3u);
    EXPECT_EQ(dialog.m_arrHotSpots[0].m_nRadius, 12);
    EXPECT_EQ(dialog.m_arrHotSpots[0].m_strURL, "smartlink://parent");
    EXPECT_EQ(dialog.m_arrHotSpots[1].m_nShape, CHotSpot::ShapeRectangle);
    EXPECT_EQ(dialog.m_arrHotSpots[2].m_nShape, CHotSpot::ShapePolygon);

    // Remove without a selection does nothing; with one, the row goes.
    for (long i = 0; i < list.GetItemCount(); ++i)
        list.SetItemState(i, 0, wxLIST_STATE_SELECTED);
    dialog.OnRemoveClick(click);
    EXPECT_EQ(list.GetItemCount(), 3);
    list.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnRemoveClick(click);
    EXPECT_EQ(list.GetItemCount(), 2);
    // A second OnOK must replace the array rather than add to it: two rows give 2 entries, not 3 +
    // 2 = 5.
    dialog.OnOK();
    EXPECT_EQ(dialog.m_arrHotSpots.GetCount(), 2u);
}

TEST_F(ImageRows, TheHotSpotEditorShowsItsKindsCoordinatesAndPoints)
{
    // Each kind is paired with the ids of the controls it must create: four for a rectangle, three
    // for a circle, and the point list for a polygon. The link field is expected in every kind.
    struct SCase
    {
        int kind;
        std::vector<int> ids;
    } cases[] = {{CHotSpotAddRectangleDlg::KindRectangle, {11074, 11075, 11025, 11026}},
                 {CHotSpotAddRectangleDlg::KindCircle, {11101, 11166, 11100}},
                 {CHotSpotAddRectangleDlg::KindPolygon, {CHotSpotAddRectangleDlg::PointListId}}};
    for (const SCase& c : cases)
    {
        CHotSpotAddRectangleDlg editor(m_pFrame, c.kind, 10014, "Edit HotSpot");
        for (int id : c.ids)
            EXPECT_NE(editor.FindWindow(id), nullptr) << c.kind << " " << id;
        EXPECT_NE(editor.FindWindow(CHotSpotAddRectangleDlg::UrlId), nullptr);
    }
    CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindPolygon, 10014, "Edit HotSpot");
    // SetFrom has to come before OnInitDialog, which fills the point list from what the editor
    // holds by then.
    editor.SetFrom(Polygon({{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    editor.OnInitDialog();
    ASSERT_EQ(editor.m_pPointList->GetItemCount(), 4);
    // Only the list row 3, 4 is deleted; OnOK reads the points back from the list. That leaves 1,
    // 2 then 5, 6 then 7, 8, so index 1 becomes 5, 6.
    editor.m_pPointList->DeleteItem(1);
    editor.OnOK();
    ASSERT_EQ(editor.m_arrPoints.GetCount(), 3u);
    EXPECT_EQ(editor.m_arrPoints[1], wxPoint(5, 6));
    CHotSpot spot;
    // The target spot starts blank, so both its polygon shape and its three points must come from
    // the editor.
    editor.CopyTo(spot);
    EXPECT_EQ(spot.m_nShape, CHotSpot::ShapePolygon);
    EXPECT_EQ(spot.m_arrPoints.GetCount(), 3u);
}

TEST_F(ImageRows, ObjectHtmlOkIsOneUndoStepAndCancelLeavesAllAlone)
{
    objecttest::CRecordingUi ui;
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
    image->m_strID = "Image1";
    image->m_strFileName = m_dir.File("a.png");
    image->m_strBeforeTag = "<!--old-->";
    // The baseline is taken after the object was added and set up, so that only steps recorded by
    // OnEditHTML count.
    const size_t steps = page.item.m_Page.m_arrUndo.size();

    // Text is typed although the dialog is cancelled; otherwise an unwanted write could not be
    // told from no write.
    ui.m_bPressOK = false;
    ui.m_strTypedBefore = "<!--new-->";
    image->OnEditHTML();
    EXPECT_EQ(ui.m_nDialogs, 1);
    EXPECT_TRUE(ui.m_strShownHtml.Contains("<img")) << ui.m_strShownHtml;
    EXPECT_EQ(ui.m_strShownBefore, "<!--old-->");
    EXPECT_EQ(image->m_strBeforeTag, "<!--old-->");
    EXPECT_EQ(page.item.m_Page.m_arrUndo.size(), steps);

    // The text typed before the tag is still set from the cancelled round, so this OK must store
    // both it and the new style.
    ui.m_bPressOK = true;
    ui.m_strTypedStyle = "opacity:0.5";
    image->OnEditHTML();
    EXPECT_EQ(image->m_strBeforeTag, "<!--new-->");
    EXPECT_EQ(image->m_strCustomStyle, "opacity:0.5");
    EXPECT_GT(page.item.m_Page.m_arrUndo.size(), steps);
    EXPECT_TRUE(page.doc.IsModified());
}

TEST_F(ImageRows, TheHotSpotEditorKeepsAnUntouchedLinkAndComposesAnEditedOne)
{
    objecttest::CTestPage page;
    // A page link whose page is gone is shown as such and kept on OK.
    CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindRectangle, 10014, "Edit HotSpot");
    // The document and page item are set before OnInitDialog, which needs them to look up the page
    // behind a smart link.
    editor.m_pDoc = &page.doc;
    editor.m_pPageItem = &page.item;
    // The address has three parts: the page, the parameters x=1 and the bookmark. The page part is
    // shown as "(missing page)", so composing the link from the visible text would destroy it; an
    // untouched link must come back whole.
    editor.m_strURL = "smartlink://page00099?x=1#gone";
    editor.m_strTarget = "_blank";
    editor.OnInitDialog();
    wxTextCtrl* url = wxDynamicCast(editor.FindWindow(CHotSpotAddRectangleDlg::UrlId), wxTextCtrl);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->GetValue(), "(missing page)");
    EXPECT_EQ(wxDynamicCast(editor.FindWindow(CHotSpotAddRectangleDlg::ParametersId), wxTextCtrl)->GetValue(), "x=1");
    // With equal ids FindWindow would return the same control for both fields and the checks above
    // would mean little.
    EXPECT_NE(CHotSpotAddRectangleDlg::ParametersId, CHotSpotAddRectangleDlg::UrlId);
    editor.OnOK();
    EXPECT_EQ(editor.m_strURL, "smartlink://page00099?x=1#gone");
    EXPECT_EQ(editor.m_strTarget, "_blank");

    // Choosing a popup window wraps the typed address in the popup call.
    CHotSpotAddRectangleDlg popup(m_pFrame, CHotSpotAddRectangleDlg::KindCircle, 10014, "Edit HotSpot");
    popup.m_strURL = "page.html";
    popup.OnInitDialog();
    wxChoice* kind = wxDynamicCast(popup.FindWindow(CHotSpotAddRectangleDlg::TargetKindId), wxChoice);
    ASSERT_NE(kind, nullptr);
    // SetSelection sends no event, so the handler is called by hand below with the event a user's
    // choice would send.
    kind->SetSelection(CLinkForm::TargetPopup);
    wxCommandEvent chosen(wxEVT_CHOICE, CHotSpotAddRectangleDlg::TargetKindId);
    popup.OnTargetTypeSelected(chosen);
    popup.Show();
    testutil::SaveScreenshot(&popup, "images", "hotspot-editor-link");
    popup.OnOK();
    EXPECT_EQ(popup.m_strURL, "javascript:popupwnd('page.html','no','no','no','no','no','no','','','','')");
    // The script call opens the window itself, so the link's own target is "_self".
    EXPECT_EQ(popup.m_strTarget, "_self");
}

// The point dialog of a polygon hot spot, opened from the editor's point
// list: "Add Point" at 0, 0; "Edit Point" preset from the selected row and
// written back on OK only; its spin controls hold 0 to 9999.
TEST_F(ImageRows, ThePointDialogAddsAndEditsPointsWithinItsRange)
{
    CHotSpotAddRectangleDlg editor(m_pFrame, CHotSpotAddRectangleDlg::KindPolygon, 10014, "Edit HotSpot");
    editor.SetFrom(Polygon({{120, 45}, {5, 6}}));
    editor.OnInitDialog();
    wxListCtrl& points = *editor.m_pPointList;

    // One runner serves all rounds of this test. It holds the answer by reference, so assigning a
    // new one before a click changes what the next dialog gets. As the controls start at 0, -1 is
    // free to mean "do not type".
    struct SAnswer
    {
        int result;
        int x, y; // typed into the spin controls; -1 leaves them alone
    };
    SAnswer answer{wxID_OK, -1, -1};
    wxString title;
    int shownX = -1, shownY = -1, minimum = -1, maximum = -1;
    SetModalDialogRunner([&](wxDialog& d) {
        CHotSpotAddPointDlg& dialog = dynamic_cast<CHotSpotAddPointDlg&>(d);
        // The runner replaces the modal loop, which would normally move the values into the
        // controls, so this is done by hand before they are read.
        dialog.TransferDataToWindow();
        title = dialog.GetTitle();
        wxSpinCtrl* x = wxDynamicCast(dialog.FindWindow(CHotSpotAddPointDlg::XId), wxSpinCtrl);
        wxSpinCtrl* y = wxDynamicCast(dialog.FindWindow(CHotSpotAddPointDlg::YId), wxSpinCtrl);
        // ASSERT cannot be used in a lambda that returns a value, so the failure is only recorded
        // here and the check below leaves with Cancel.
        EXPECT_TRUE(x && y);
        if (!x || !y)
            return int(wxID_CANCEL);
        shownX = x->GetValue();
        shownY = y->GetValue();
        // The lower limit is read from the x control and the upper one from y, so one round looks
        // at both controls.
        minimum = x->GetMin();
        maximum = y->GetMax();
        dialog.Show(); // showing transfers the values again
        // Typing has to follow Show, whose transfer would overwrite the typed values with the
        // dialog's old ones.
        if (answer.x >= 0)
            x->SetValue(answer.x);
        if (answer.y >= 0)
            y->SetValue(answer.y);
        testutil::SaveScreenshot(&dialog, "images", "hotspot-point-dialog");
        dialog.Hide();
        // An OK button validates and moves the control values into the dialog before it closes.
        // Both steps are repeated here, since otherwise the typed numbers would never reach the
        // caller; if either fails, the round counts as cancelled.
        if (answer.result == wxID_OK && !(dialog.Validate() && dialog.TransferDataFromWindow()))
            return int(wxID_CANCEL);
        return answer.result;
    });

    wxCommandEvent click;
    // Adding: the title and 0, 0; OK appends the row.
    editor.OnAddClick(click);
    EXPECT_EQ(title, "Add Point");
    EXPECT_EQ(shownX, 0);
    EXPECT_EQ(shownY, 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 9999);
    ASSERT_EQ(points.GetItemCount(), 3);
    EXPECT_EQ(points.GetItemText(2, 0), "0");
    EXPECT_EQ(points.GetItemText(2, 1), "0");

    // Editing with two rows selected acts on the upper one; values beyond the
    // range are held at its end.
    points.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    points.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // 20000 lies above the maximum, so the spin control holds 9999, while 7 is kept as typed. The
    // second selected row must still read 5 afterwards.
    answer = {wxID_OK, 20000, 7};
    editor.OnEditClick(click);
    EXPECT_EQ(title, "Edit Point");
    EXPECT_EQ(shownX, 120);
    EXPECT_EQ(shownY, 45);
    EXPECT_EQ(points.GetItemText(0, 0), "9999");
    EXPECT_EQ(points.GetItemText(0, 1), "7");
    EXPECT_EQ(points.GetItemText(1, 0), "5");

    // Cancel leaves the row as it was.
    answer = {wxID_CANCEL, 1, 1};
    editor.OnEditClick(click);
    EXPECT_EQ(points.GetItemText(0, 0), "9999");
    EXPECT_EQ(points.GetItemText(0, 1), "7");

    // A double click without a selected row opens nothing.
    for (long i = 0; i < points.GetItemCount(); ++i)
        points.SetItemState(i, 0, wxLIST_STATE_SELECTED);
    // The runner assigns the title whenever a dialog opens, so a title that stays empty proves
    // that none did.
    title.clear();
    wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
    editor.OnLeftDoubleClick(dclick);
    EXPECT_TRUE(title.empty());
    SetModalDialogRunner({});
}

// "Enable Shadow" shows the two stored flags as one choice, a disabled
// shadow as "None" whatever its mode; the events row reads "(Collection)".
TEST_F(ImageRows, TheShadowChoiceShowsBothFlagsAsOne)
{
    // The table covers all four combinations of the two flags; the two with the shadow disabled
    // must read the same.
    const struct
    {
        bool enabled, css3;
        const char* shown;
    } cases[] = {{false, false, "None"}, {false, true, "None"}, {true, false, "Gaussian Blur"},
                 {true, true, "CSS3 box-shadow"}};
    for (const auto& c : cases)
    {
        objecttest::CTestPage page;
        CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
        image->m_bShadow = c.enabled;
        image->m_bCSS3Shadow = c.css3;
        m_pPage->Clear();
        image->PopulatePropertyGrid(m_pPage);
        EXPECT_EQ(Row("image.EnableShadow")->GetValueAsString(), c.shown) << c.enabled << c.css3;
        wxPGProperty* events = Row("image.Events");
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(events->GetValueAsString(), "(Collection)");
        // The rows are removed before the page of this round goes out of scope, so that none
        // outlives the object it was filled from.
        m_pPage->Clear();
    }
}

// The hot spots dialog's link column: smart links by their names, a page
// that was deleted as "#", other addresses as they are; a hot spot of an
// unknown shape from a damaged file is listed without breaking the dialog.
TEST_F(ImageRows, TheHotSpotsListShowsEachLinkAsTheUserKnowsIt)
{
    objecttest::CTestPage page;
    CHotSpotsDlg dialog(m_pFrame, 11191, "Hot spots");
    dialog.m_pDoc = &page.doc;
    dialog.m_pPageItem = &page.item;
    // The hot spots are added in the order of this table, so row i of the list belongs to case i.
    // The empty address must give an empty cell.
    const struct
    {
        const char* url;
        const char* shown;
    } cases[] = {{"smartlink://parent", "Parent Page"},
                 {"smartlink://page00099", "#"},
                 {"http://example.com/a?b=1", "http://example.com/a?b=1"},
                 {"", ""}};
    for (const auto& c : cases)
        dialog.m_arrHotSpots.Add(Rectangle(1, 1, 5, 5, "r", c.url));
    CHotSpot odd = Rectangle(1, 1, 5, 5, "odd", "x.html");
    odd.m_nShape = 7;
    dialog.m_arrHotSpots.Add(odd);
    dialog.OnInitDialog();
    // The lower bound leaves open how the odd hot spot is listed, but the four regular ones must
    // be there for the loop below.
    ASSERT_GE(dialog.m_pList->GetItemCount(), 4);
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(dialog.m_pList->GetItemText(long(i), 2), cases[i].shown) << cases[i].url;
    // Editing the odd row does nothing; OK hands back what it listed.
    dialog.m_pList->SetItemState(dialog.m_pList->GetItemCount() - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // OK is answered in case an editor opens, so an edit that wrongly went through would not be
    // hidden by a cancel.
    SetModalDialogRunner([](wxDialog&) { return int(wxID_OK); });
    wxCommandEvent click;
    dialog.OnEditClick(click);
    SetModalDialogRunner({});
    dialog.OnOK();
    EXPECT_GE(dialog.m_arrHotSpots.GetCount(), 4u);
    // The stored address survives although its cell shows only "#", so OnOK must not take links
    // from the visible text.
    EXPECT_EQ(dialog.m_arrHotSpots[1].m_strURL, "smartlink://page00099");
}

// File names are compared exactly: the same name written with other
// capitals is another file here, loaded anew.
TEST_F(ImageRows, AFileNameInOtherCapitalsIsAnotherFile)
{
    // Where the file system ignores case this overwrites a.png, elsewhere it makes a second file.
    // Either way the new name leads to a 30x20 picture.
    ASSERT_TRUE(Ramp(30, 20).SaveFile(m_dir.File("A.png"), wxBITMAP_TYPE_PNG));
    objecttest::CRecordingUi ui;
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(10, 20, 100, 80)), 1);
    image->m_pView = objecttest::FakeView();
    image->m_strFileName = m_dir.File("a.png");
    image->PopulatePropertyGrid(m_pPage);
    // An angle other than 0 makes the reset visible; together with the size change from 100x80 to
    // 30x20 it proves that the file was loaded.
    image->m_nAngle = 45;
    Edit(*image, "image.Filename", wxVariant(m_dir.File("A.png")));
    EXPECT_EQ(image->m_strFileName, m_dir.File("A.png"));
    EXPECT_EQ(image->m_nAngle, 0);
    EXPECT_EQ(image->m_rect.GetSize(), wxSize(30, 20));
}
