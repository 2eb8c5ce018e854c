// Editing pictures on the real canvas as a user does: effects from the image
// commands with their settings dialog, crop mode with its handles and
// Return, the watermark dialog, and an image map's hot spots added through
// the hot-spot editor, picked and dragged with the mouse, edited and deleted.
// The document is checked after each step; screenshots of the windows go to
// build/artifacts/image-editing.
#include "ImageTestSite.h"

#include "canvas/BaseTool.h"
#include "core/ModalDialog.h"
#include "dialogs/FilterDlg.h"
#include "model/BriselUi.h"
#include "objects/image/HotSpotAddRectangleDlg.h"
#include "objects/image/WaterMarkDlg.h"
#include "tests/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>

using namespace imagetest;

namespace
{
// The main window's answers the objects ask for.
class CCanvasUi : public CBriselUi
{
public:
    // Installing in the constructor and clearing in the destructor ties the registered pointer to
    // this object's lifetime. As a member of the fixture it is in place before SetUp runs and
    // stays until after TearDown.
    CCanvasUi() { CBriselUi::Install(this); }
    ~CCanvasUi() override { CBriselUi::Install(nullptr); }
    bool IsSelectToolMoving() override
    {
        // FindTool is tested first, so the move mode is only asked about when a tool exists for
        // the current type. With none the answer is false.
        return CBaseTool::FindTool(CBaseTool::g_toolType) && CBaseTool::IsModeMove();
    }
    wxPoint ClientToDoc(CBriselView* view, const wxPoint& point) override
    {
        // The view converts in place, so a copy is handed to it and the caller's point stays as it
        // was. Without a view the client point comes back unconverted.
        wxPoint p = point;
        if (view)
            view->ClientToDoc(p);
        return p;
    }
};

// Answers the next dialogs as a user would: the controls show the values,
// act changes them, OK takes them back (or Cancel leaves them).
class CDialogAnswer
{
public:
    // The runner stands in for the modal loop and serves every dialog opened while this object
    // lives, not just the first. The lambda copies act, answer and screenshot but reaches m_nShown
    // through this, so the object must outlive the runner it installs.
    CDialogAnswer(int answer, std::function<void(wxDialog&)> act = {}, const wxString& screenshot = "")
    {
        SetModalDialogRunner([=](wxDialog& dialog) {
            ++m_nShown;
            dialog.TransferDataToWindow();
            dialog.Show();
            // Pending events are handled here, so act and the screenshot work on a dialog that has
            // had its chance to lay out and paint.
            wxYield();
            if (act)
                act(dialog);
            if (!screenshot.empty())
                testutil::SaveScreenshot(&dialog, "image-editing", screenshot);
            int result = answer;
            // OK only stands if validation passes and the controls can be read back. Otherwise the
            // calling command receives Cancel, so a refused dialog shows up in a test as an
            // unchanged document. When Validate fails, the transfer is not attempted.
            if (answer == wxID_OK && !(dialog.Validate() && dialog.TransferDataFromWindow()))
                result = wxID_CANCEL;
            dialog.Hide();
            return result;
        });
    }
    // Clears the runner instead of restoring an earlier one, so two answers must not overlap. That
    // is why the tests put each one in its own block.
    ~CDialogAnswer() { SetModalDialogRunner({}); }
    int m_nShown = 0;
};

class ImageCanvas : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The picture is 200 by 100, the same size as the rectangles the tests give their objects,
        // so one picture pixel matches one document unit. A failed save ends SetUp with a fatal
        // failure, and the test body is not run.
        ASSERT_TRUE(Ramp(200, 100).SaveFile(dir.File("photo.png"), wxBITMAP_TYPE_PNG));
    }

    // Puts the object into the document, then gives it its view and file name before the working
    // image is prepared from them. The returned pointer is good for the first setup steps; after
    // commands and undo the tests look the object up again by its id.
    template <class T>
    T* AddPicture(T* object)
    {
        doc->Add(item, object);
        object->m_pView = view;
        object->m_strFileName = dir.File("photo.png");
        object->PrepareWorkingImage(false);
        canvas()->Refresh();
        Settle();
        return object;
    }

    // Gives null when the id is not found or belongs to another class, so use it with ids of
    // pictures only.
    CWebImage* Image(int id) { return wxDynamicCast(Find(id), CWebImage); }
    // The image commands reach the canvas through the main window's range.
    void ImageCommand(int id)
    {
        // Calls the range handler directly with a menu event that carries the command id, so no
        // menu or main window is needed.
        wxCommandEvent e(wxEVT_MENU, id);
        canvas()->OnImageTools(e);
    }
    // Counts the steps of the current page. The tests store it as a baseline and compare
    // differences, so steps recorded during setup do not matter.
    size_t UndoSteps() { return page().m_arrUndo.size(); }

    testutil::CTempDir dir;
    CCanvasUi ui;
};
} // namespace

TEST_F(ImageCanvas, EffectsAreAddedOnceCancelChangesNothingAndAllCanBeRemoved)
{
    CWebImage* image = AddPicture(new CWebImage(wxRect(450, 300, 200, 100)));
    const int id = image->m_nObjectID;
    view->Select(image, false);
    const size_t steps = UndoSteps();

    // The same command twice must give two effects and two undo steps: repeating an effect stacks
    // it and does not replace the earlier one.
    ImageCommand(ID_IMAGE_BLUR);
    ImageCommand(ID_IMAGE_BLUR);
    ASSERT_EQ(Image(id)->m_arrEffects.GetCount(), 2u);
    EXPECT_EQ(Image(id)->m_arrEffects[1].m_nType, 14);
    EXPECT_EQ(UndoSteps(), steps + 2);
    EXPECT_TRUE(doc->IsModified());

    {
        // Cancel in the effect dialog: no effect, no undo step.
        CDialogAnswer cancel(wxID_CANCEL);
        ImageCommand(ID_IMAGE_PIXELATE);
        // Shows that the dialog really opened. Without this check, a command that did nothing at
        // all would also leave the counts below unchanged.
        EXPECT_EQ(cancel.m_nShown, 1);
    }
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 2u);
    EXPECT_EQ(UndoSteps(), steps + 2);
    {
        // OK takes the dialog's values into the effect.
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CFilterDlg& filter = dynamic_cast<CFilterDlg&>(d);
            EXPECT_EQ(filter.GetTitle(), "Pixelate");
            // The 9 entered here is followed through the dialog into the document, where it must
            // appear as m_nParam1 of the third effect.
            filter.m_PropertyGrid->ChangePropertyValue("filter.Pixel Size", 9L);
            filter.TakeValue("filter.Pixel Size", wxVariant(9L));
        }, "effect-dialog-pixelate");
        ImageCommand(ID_IMAGE_PIXELATE);
    }
    ASSERT_EQ(Image(id)->m_arrEffects.GetCount(), 3u);
    EXPECT_EQ(Image(id)->m_arrEffects[2].m_nType, 29);
    EXPECT_EQ(Image(id)->m_arrEffects[2].m_nParam1, 9);
    EXPECT_EQ(UndoSteps(), steps + 3);

    // An existing slice opens for editing.
    CEffect slice;
    // Placed straight into the array, so it adds no undo step. Its parameters 4 and 2 are what the
    // dialog must show as m_Value and m_Value2, with m_Edit set.
    slice.m_nType = 76;
    slice.m_nParam1 = 4;
    slice.m_nParam2 = 2;
    Image(id)->m_arrEffects.Add(slice);
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CFilterDlg& filter = dynamic_cast<CFilterDlg&>(d);
            EXPECT_TRUE(filter.m_Edit);
            EXPECT_EQ(filter.m_Value, 4);
            EXPECT_EQ(filter.m_Value2, 2);
        });
        ImageCommand(ID_IMAGE_SLICE);
        EXPECT_EQ(ok.m_nShown, 1);
    }

    ImageCommand(ID_IMAGE_REMOVE_ALL_EFFECTS);
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 0u);
    // One undo must bring the whole list back. The five are two blurs, one pixelate, the slice
    // placed directly, and one more from the slice dialog accepted with OK.
    Command(ID_UNDO);
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 5u);

    // Rotate and flip are not offered for a map; crop neither.
    CWebImageMap* map = AddPicture(new CWebImageMap(wxRect(50, 450, 200, 100)));
    view->Select(map, false);
    // A new wxUpdateUIEvent counts as disabled until a handler enables it. Blur goes through the
    // same handler and must come out enabled, which shows that the map is refused flipping in
    // particular and not effects in general.
    wxUpdateUIEvent flip(ID_IMAGE_FLIP_HORIZONTAL);
    canvas()->OnUpdateImageTools(flip);
    EXPECT_FALSE(flip.GetEnabled());
    wxUpdateUIEvent blur(ID_IMAGE_BLUR);
    canvas()->OnUpdateImageTools(blur);
    EXPECT_TRUE(blur.GetEnabled());
    wxUpdateUIEvent crop(ID_IMAGE_CROP);
    canvas()->OnUpdateImageCrop(crop);
    EXPECT_FALSE(crop.GetEnabled());
}

TEST_F(ImageCanvas, CropModeDragsItsHandleAndReturnAppliesTheCrop)
{
    CWebImage* image = AddPicture(new CWebImage(wxRect(400, 200, 200, 100)));
    const int id = image->m_nObjectID;
    Press(wxPoint(500, 250));
    Release(wxPoint(500, 250));
    ASSERT_EQ(SelectedIds(), std::vector<int>{id});
    wxUpdateUIEvent enabled(ID_IMAGE_CROP);
    canvas()->OnUpdateImageCrop(enabled);
    EXPECT_TRUE(enabled.GetEnabled());

    ImageCommand(ID_IMAGE_CROP);
    EXPECT_TRUE(canvas()->m_bCropMode);
    ASSERT_TRUE(Image(id)->m_bCropMode);
    // The crop rectangle starts a tenth of the size inside each edge: 20 of 200 and 10 of 100, so
    // 400,200 becomes 420,210 and 160 by 80 remain.
    EXPECT_EQ(Image(id)->m_rectCrop, wxRect(420, 210, 160, 80));
    const size_t steps = UndoSteps();

    // The bottom-right crop handle, dragged up and left: one undo step.
    const wxPoint handle = Image(id)->GetHandle(5);
    Drag(handle, wxPoint(540, 260));
    // The pixel under the pointer belongs to the rectangle: 540 - 420 + 1 = 121 and 260 - 210 + 1
    // = 51. The object's own rectangle must not move until the crop is applied.
    EXPECT_EQ(Image(id)->m_rectCrop, wxRect(420, 210, 121, 51));
    EXPECT_EQ(Image(id)->m_rect, wxRect(400, 200, 200, 100));
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "image-editing", "crop-mode");

    Key(WXK_RETURN);
    EXPECT_FALSE(canvas()->m_bCropMode);
    ASSERT_EQ(Image(id)->m_arrEffects.GetCount(), 1u);
    EXPECT_EQ(Image(id)->m_arrEffects[0].m_nType, CWebImage::EffectCrop);
    // The object takes the crop rectangle; the bottom-right handle was hit
    // last, so the picture's proportions may trim a pixel of its width.
    const wxRect cropped = Image(id)->m_rect;
    EXPECT_EQ(cropped.GetTopLeft(), wxPoint(420, 210));
    EXPECT_EQ(cropped.height, 51);
    EXPECT_NEAR(cropped.width, 121, 1);
    // The working picture itself is cut to the exact crop size, even where the object's rectangle
    // ends up a pixel narrower.
    EXPECT_EQ(Image(id)->m_Image.m_Image.GetWidth(), 121);
    EXPECT_EQ(Image(id)->m_Image.m_Image.GetHeight(), 51);
    EXPECT_GT(UndoSteps(), steps);

    // Escape leaves crop mode without a crop.
    ImageCommand(ID_IMAGE_CROP);
    ASSERT_TRUE(Image(id)->m_bCropMode);
    Key(WXK_ESCAPE);
    EXPECT_FALSE(canvas()->m_bCropMode);
    // The one effect left is the crop applied earlier with Return.
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 1u);
}

TEST_F(ImageCanvas, TheWatermarkDialogKeepsItsStyleAndAnUninstalledFont)
{
    CWebImage* image = AddPicture(new CWebImage(wxRect(400, 200, 200, 100)));
    const int id = image->m_nObjectID;
    // The dialog cannot offer this font as an installed one, yet OK must write the name back
    // untouched. The style flags and the size 13 are also left alone by the test's answer, so they
    // check the full round trip.
    image->m_strWaterMarkFontName = "No Such Font Anywhere";
    image->m_bWaterMarkBold = true;
    image->m_bWaterMarkItalic = true;
    image->m_bWaterMarkUnderline = true;
    image->m_nWaterMarkFontSize = 13;
    view->Select(image, false);
    const size_t steps = UndoSteps();
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CWaterMarkDlg& dialog = dynamic_cast<CWaterMarkDlg&>(d);
            // The flags set on the picture reach the dialog as one style number, and OK has to
            // turn it back into the separate flags checked below.
            EXPECT_EQ(dialog.m_nStyle, 3);
            wxDynamicCast(dialog.FindWindow(CWaterMarkDlg::TypeId), wxComboBox)->SetSelection(1);
            wxDynamicCast(dialog.FindWindow(CWaterMarkDlg::TextId), wxTextCtrl)->SetValue("Sample");
            wxDynamicCast(dialog.FindWindow(CWaterMarkDlg::OpacityId), wxSpinCtrl)->SetValue(200);
        }, "watermark-dialog");
        ImageCommand(ID_IMAGE_WATER_MARK);
        EXPECT_EQ(ok.m_nShown, 1);
    }
    CWebImage* after = Image(id);
    EXPECT_EQ(after->m_nWaterMarkType, CWebImage::WaterMarkStandard);
    EXPECT_EQ(after->m_strWaterMarkText, "Sample");
    EXPECT_EQ(after->m_nWaterMarkOpacity, 200);
    EXPECT_EQ(after->m_strWaterMarkFontName, "No Such Font Anywhere");
    EXPECT_EQ(after->m_nWaterMarkFontSize, 13);
    EXPECT_TRUE(after->m_bWaterMarkBold);
    EXPECT_TRUE(after->m_bWaterMarkItalic);
    EXPECT_TRUE(after->m_bWaterMarkUnderline);
    EXPECT_EQ(UndoSteps(), steps + 1);
    {
        CDialogAnswer cancel(wxID_CANCEL, [](wxDialog& d) {
            // The text is changed before Cancel, so the check below proves that an edit already
            // made in the control is thrown away.
            wxDynamicCast(d.FindWindow(CWaterMarkDlg::TextId), wxTextCtrl)->SetValue("Other");
        });
        ImageCommand(ID_IMAGE_WATER_MARK);
    }
    EXPECT_EQ(Image(id)->m_strWaterMarkText, "Sample");
    EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(ImageCanvas, HotSpotsAreAddedPickedDraggedEditedAndDeleted)
{
    CWebImageMap* map = AddPicture(new CWebImageMap(wxRect(400, 200, 200, 100)));
    const int id = map->m_nObjectID;
    // Looks the map up on every use, so that commands and undo cannot leave the test holding an
    // outdated pointer.
    auto Map = [&] { return wxDynamicCast(Find(id), CWebImageMap); };
    view->Select(map, false);
    const size_t steps = UndoSteps();
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CHotSpotAddRectangleDlg& editor = dynamic_cast<CHotSpotAddRectangleDlg&>(d);
            // A new rectangle takes half the map's size and is centred: for 200 by 100 that is 100
            // by 50 at 50,25, measured from the object's corner.
            EXPECT_EQ(editor.m_nLeft, 50);
            EXPECT_EQ(editor.m_nTop, 25);
            EXPECT_EQ(editor.m_nWidth, 100);
            EXPECT_EQ(editor.m_nHeight, 50);
            // A new hot spot waits for a page: a web address is chosen first.
            wxChoice* type = wxDynamicCast(d.FindWindow(CHotSpotAddRectangleDlg::LinkTypeId), wxChoice);
            EXPECT_EQ(type->GetSelection(), CLinkForm::TypePage);
            type->SetSelection(CLinkForm::TypeWebSite);
            // SetSelection on a wxChoice sends no event, so the test sends the one a user's choice
            // would cause. This comes before the address is typed, since the dialog has to react
            // to the new link type first.
            wxCommandEvent chosen(wxEVT_CHOICE, CHotSpotAddRectangleDlg::LinkTypeId);
            chosen.SetInt(CLinkForm::TypeWebSite);
            chosen.SetEventObject(type);
            type->GetEventHandler()->ProcessEvent(chosen);
            wxDynamicCast(d.FindWindow(CHotSpotAddRectangleDlg::UrlId), wxTextCtrl)->SetValue("page2.html");
            wxDynamicCast(d.FindWindow(CHotSpotAddRectangleDlg::TitleId), wxTextCtrl)->SetValue("Box");
        }, "hotspot-editor");
        Command(ID_ADD_RECTANGLE);
    }
    {
        // This one answer accepts both dialogs, the circle's and the polygon's. With the rectangle
        // that makes three hot spots and three undo steps; the cancelled circle adds neither.
        CDialogAnswer ok(wxID_OK);
        Command(ID_ADD_CIRCLE);
        Command(ID_ADD_POLYGON);
    }
    {
        CDialogAnswer cancel(wxID_CANCEL);
        Command(ID_ADD_CIRCLE);
    }
    ASSERT_EQ(Map()->m_arrHotSpots.GetCount(), 3u);
    EXPECT_EQ(UndoSteps(), steps + 3);
    // This reference and the one to the circle point into the map's array, so they are read before
    // the next command can change it.
    const CHotSpot& rect = Map()->m_arrHotSpots[0];
    EXPECT_EQ(rect.m_nShape, CHotSpot::ShapeRectangle);
    EXPECT_EQ(rect.m_strURL, "page2.html");
    EXPECT_EQ(rect.m_strTitle, "Box");
    const CHotSpot& circle = Map()->m_arrHotSpots[1];
    EXPECT_EQ(circle.m_nShape, CHotSpot::ShapeCircle);
    // For a circle, left and top hold the centre, here the middle of the 200 by 100 map.
    EXPECT_EQ(circle.m_nLeft, 100);
    EXPECT_EQ(circle.m_nTop, 50);
    EXPECT_EQ(circle.m_nRadius, 25);
    ASSERT_EQ(Map()->m_arrHotSpots[2].m_arrPoints.GetCount(), 4u);
    // The third point is the bottom-right corner of the default rectangle: 50 + 100 and 25 + 50.
    EXPECT_EQ(Map()->m_arrHotSpots[2].m_arrPoints[2], wxPoint(150, 75));

    // A press picks the first hot spot under it; its handle drags it.
    Press(wxPoint(400 + 60, 200 + 30));
    Release(wxPoint(400 + 60, 200 + 30));
    ASSERT_EQ(Map()->m_nSelectedHotSpot, 0);
    EXPECT_EQ(Map()->GetHandleCount(), 16);
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "image-editing", "selected-hotspot");
    const size_t beforeDrag = UndoSteps();
    // Handle 9 acts as the hot spot's top-left corner. Moving it from 50,25 to 40,20 leaves the
    // right edge at 150, so the width grows from 100 to 110.
    Drag(Map()->GetHandle(9), wxPoint(400 + 40, 200 + 20));
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nLeft, 40);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nTop, 20);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nWidth, 110);
    EXPECT_EQ(UndoSteps(), beforeDrag + 1);
    EXPECT_EQ(Map()->m_rect, wxRect(400, 200, 200, 100));

    // Dragging inside the selected hot spot moves it, not the object.
    Map()->m_nSelectedHotSpot = 0;
    Drag(wxPoint(400 + 80, 200 + 40), wxPoint(400 + 85, 200 + 43));
    EXPECT_EQ(Map()->m_rect, wxRect(400, 200, 200, 100));
    // The drag covers 5 across and 3 down, which takes the corner from 40,20 to 45,23.
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nLeft, 45);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nTop, 23);

    // Edit keeps the link unless it is changed; Delete removes it.
    Map()->m_nSelectedHotSpot = 0;
    wxUpdateUIEvent update(ID_EDIT_HOTSPOT);
    canvas()->OnUpdateEditHotspot(update);
    EXPECT_TRUE(update.GetEnabled());
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            wxDynamicCast(d.FindWindow(CHotSpotAddRectangleDlg::TitleId), wxTextCtrl)->SetValue("Renamed");
        });
        Command(ID_EDIT_HOTSPOT);
    }
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_strTitle, "Renamed");
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_strURL, "page2.html");
    Map()->m_nSelectedHotSpot = 0;
    Command(ID_DELETE_HOTSPOT);
    EXPECT_EQ(Map()->m_arrHotSpots.GetCount(), 2u);
    Command(ID_UNDO);
    EXPECT_EQ(Map()->m_arrHotSpots.GetCount(), 3u);

    // A polygon editor refuses fewer than three points.
    view->Select(Map(), false);
    Map()->m_nSelectedHotSpot = 2;
    {
        bool refused = false;
        // This runner is entered twice: for the editor, and again from inside Validate when that
        // opens a message. A dialog that is not the editor counts as the refusal. The lambda holds
        // refused by reference, so the runner has to be removed before the variable goes out of
        // scope.
        SetModalDialogRunner([&](wxDialog& d) {
            if (wxDynamicCast(&d, wxMessageDialog) || !dynamic_cast<CHotSpotAddRectangleDlg*>(&d))
            {
                refused = true;
                return int(wxID_OK);
            }
            CHotSpotAddRectangleDlg& editor = dynamic_cast<CHotSpotAddRectangleDlg&>(d);
            // Deleting index 0 twice removes the first two of the four points, because the rest
            // move up. Two remain, one short of the minimum.
            editor.m_pPointList->DeleteItem(0);
            editor.m_pPointList->DeleteItem(0);
            if (!editor.Validate())
                return int(wxID_CANCEL);
            return int(wxID_OK);
        });
        Command(ID_EDIT_HOTSPOT);
        SetModalDialogRunner({});
        EXPECT_TRUE(refused);
    }
    // The points were removed only from the editor's list, so after the refusal the document must
    // still hold all four.
    EXPECT_EQ(Map()->m_arrHotSpots[2].m_arrPoints.GetCount(), 4u);
}
