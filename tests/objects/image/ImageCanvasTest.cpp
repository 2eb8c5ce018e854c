// Editing pictures on the real canvas as a user does: effects from the image
// commands with their settings dialog, crop mode with its handles and
// Return, the watermark dialog, and an image map's hot spots added through
// the hot-spot editor, picked and dragged with the mouse, edited and deleted.
// The document is checked after each step; screenshots of the windows go to
// build/artifacts/images.
#include "ImageTestSite.h"

#include "canvas/BaseTool.h"
#include "common/SiteCheck.h"
#include "controls/ToolBars.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "core/ModalDialog.h"
#include "dialogs/FilterDlg.h"
#include "model/BriselUi.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"
#include "objects/image/ui/WaterMarkDlg.h"
#include "tests/canvas/CanvasFixture.h"
#include "tests/html/SiteOperationsHelpers.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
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
    CCanvasUi() { CBriselUi::Install(this); }
    ~CCanvasUi() override { CBriselUi::Install(nullptr); }
    bool IsSelectToolMoving() override
    {
        return CBaseTool::FindTool(CBaseTool::g_toolType) && CBaseTool::IsModeMove();
    }
    wxPoint ClientToDoc(CBriselView* view, const wxPoint& point) override
    {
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
    CDialogAnswer(int answer, std::function<void(wxDialog&)> act = {}, const wxString& screenshot = "")
    {
        SetModalDialogRunner([=](wxDialog& dialog) {
            ++m_nShown;
            dialog.TransferDataToWindow();
            dialog.Show();
            wxYield();
            if (act)
                act(dialog);
            if (!screenshot.empty())
                testutil::SaveScreenshot(&dialog, "images", screenshot);
            int result = answer;
            if (answer == wxID_OK && !(dialog.Validate() && dialog.TransferDataFromWindow()))
                result = wxID_CANCEL;
            dialog.Hide();
            return result;
        });
    }
    ~CDialogAnswer() { SetModalDialogRunner({}); }
    int m_nShown = 0;
};

class ImageCanvas : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        ASSERT_TRUE(Ramp(200, 100).SaveFile(dir.File("photo.png"), wxBITMAP_TYPE_PNG));
    }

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

    CWebImage* Image(int id) { return wxDynamicCast(Find(id), CWebImage); }
    // The image commands reach the canvas through the main window's range.
    void ImageCommand(int id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        canvas()->OnImageTools(e);
    }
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
        EXPECT_EQ(cancel.m_nShown, 1);
    }
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 2u);
    EXPECT_EQ(UndoSteps(), steps + 2);
    {
        // OK takes the dialog's values into the effect.
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CFilterDlg& filter = dynamic_cast<CFilterDlg&>(d);
            EXPECT_EQ(filter.GetTitle(), "Pixelate");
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
    Command(ID_UNDO);
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 5u);

    // Rotate and flip are not offered for a map; crop neither.
    CWebImageMap* map = AddPicture(new CWebImageMap(wxRect(50, 450, 200, 100)));
    view->Select(map, false);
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
    EXPECT_EQ(Image(id)->m_rectCrop, wxRect(420, 210, 160, 80));
    const size_t steps = UndoSteps();

    // The bottom-right crop handle, dragged up and left: one undo step.
    const wxPoint handle = Image(id)->GetHandle(5);
    Drag(handle, wxPoint(540, 260));
    EXPECT_EQ(Image(id)->m_rectCrop, wxRect(420, 210, 121, 51));
    EXPECT_EQ(Image(id)->m_rect, wxRect(400, 200, 200, 100));
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "images", "crop-mode");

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
    EXPECT_EQ(Image(id)->m_Image.m_Image.GetWidth(), 121);
    EXPECT_EQ(Image(id)->m_Image.m_Image.GetHeight(), 51);
    EXPECT_GT(UndoSteps(), steps);

    // Escape leaves crop mode without a crop.
    ImageCommand(ID_IMAGE_CROP);
    ASSERT_TRUE(Image(id)->m_bCropMode);
    Key(WXK_ESCAPE);
    EXPECT_FALSE(canvas()->m_bCropMode);
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 1u);
}

TEST_F(ImageCanvas, TheWatermarkDialogKeepsItsStyleAndAnUninstalledFont)
{
    CWebImage* image = AddPicture(new CWebImage(wxRect(400, 200, 200, 100)));
    const int id = image->m_nObjectID;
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
    auto Map = [&] { return wxDynamicCast(Find(id), CWebImageMap); };
    view->Select(map, false);
    const size_t steps = UndoSteps();
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CHotSpotAddRectangleDlg& editor = dynamic_cast<CHotSpotAddRectangleDlg&>(d);
            EXPECT_EQ(editor.m_nLeft, 50);
            EXPECT_EQ(editor.m_nTop, 25);
            EXPECT_EQ(editor.m_nWidth, 100);
            EXPECT_EQ(editor.m_nHeight, 50);
            // A new hot spot waits for a page: a web address is chosen first.
            wxChoice* type = wxDynamicCast(d.FindWindow(CHotSpotAddRectangleDlg::LinkTypeId), wxChoice);
            EXPECT_EQ(type->GetSelection(), CLinkForm::TypePage);
            type->SetSelection(CLinkForm::TypeWebSite);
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
    const CHotSpot& rect = Map()->m_arrHotSpots[0];
    EXPECT_EQ(rect.m_nShape, CHotSpot::ShapeRectangle);
    EXPECT_EQ(rect.m_strURL, "page2.html");
    EXPECT_EQ(rect.m_strTitle, "Box");
    const CHotSpot& circle = Map()->m_arrHotSpots[1];
    EXPECT_EQ(circle.m_nShape, CHotSpot::ShapeCircle);
    EXPECT_EQ(circle.m_nLeft, 100);
    EXPECT_EQ(circle.m_nTop, 50);
    EXPECT_EQ(circle.m_nRadius, 25);
    ASSERT_EQ(Map()->m_arrHotSpots[2].m_arrPoints.GetCount(), 4u);
    EXPECT_EQ(Map()->m_arrHotSpots[2].m_arrPoints[2], wxPoint(150, 75));

    // A press picks the first hot spot under it; its handle drags it.
    Press(wxPoint(400 + 60, 200 + 30));
    Release(wxPoint(400 + 60, 200 + 30));
    ASSERT_EQ(Map()->m_nSelectedHotSpot, 0);
    EXPECT_EQ(Map()->GetHandleCount(), 16);
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "images", "selected-hotspot");
    const size_t beforeDrag = UndoSteps();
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
        SetModalDialogRunner([&](wxDialog& d) {
            if (wxDynamicCast(&d, wxMessageDialog) || !dynamic_cast<CHotSpotAddRectangleDlg*>(&d))
            {
                refused = true;
                return int(wxID_OK);
            }
            CHotSpotAddRectangleDlg& editor = dynamic_cast<CHotSpotAddRectangleDlg&>(d);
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
    EXPECT_EQ(Map()->m_arrHotSpots[2].m_arrPoints.GetCount(), 4u);
}

namespace
{
// Answers the native file chooser with a path: the toolkit's chooser takes
// it in once it has read the folder.
int AnswerFile(wxDialog& dialog, const wxString& path)
{
    auto* file = dynamic_cast<wxFileDialog*>(&dialog);
    if (!file || path.empty())
        return wxID_CANCEL;
    file->SetPath(path);
    for (int i = 0; i < 200 && file->GetPath() != path; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
    return wxID_OK;
}

// The window layer's Object HTML dialog, answered as a user types into it.
class CHtmlAnsweringUi : public CCanvasUi
{
public:
    bool EditObjectHtml(CHtmlPreview::SObjectHtml& html) override
    {
        ++m_nShown;
        m_strShownHtml = html.m_strObjectHtml;
        if (!m_bPressOK)
            return false;
        html.m_strBeforeTag = m_strTypedBefore;
        return true;
    }
    int m_nShown = 0;
    bool m_bPressOK = true;
    wxString m_strTypedBefore;
    wxString m_strShownHtml;
};

class ImageWalk : public ImageCanvas
{
public:
    // Draws an object out with the picture tool of that id; the file
    // chooser answers with the picture.
    CWebImage* InsertPicture(int tool, const wxString& path, wxPoint from, wxPoint to)
    {
        SetModalDialogRunner([path](wxDialog& d) { return AnswerFile(d, path); });
        CBaseTool::g_toolType = tool;
        Drag(from, to);
        SetModalDialogRunner({});
        Settle();
        return wxDynamicCast(page().m_arrObjects.back(), CWebImage);
    }
};
} // namespace

// A chosen picture that cannot be read is said so with the file's message
// and why it cannot be read, and leaves the page as it was: nothing
// inserted, no undo step.
TEST_F(ImageWalk, AnUnreadablePictureChosenAtInsertionIsSaidSoAndNotInserted)
{
    struct SCase
    {
        const char* file;
        std::string bytes;
        const char* why;
    };
    // The first 16 bytes of a PNG file: its signature and the start of its header.
    const std::string cutPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const SCase cases[] = {{"broken.png", "this is not a picture", "the file is not a picture of a known type."},
                           {"empty.jpg", "", "the file is empty."},
                           {"cut.png", cutPng, "the PNG picture in the file is damaged or cut short."}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        const wxString path = dir.File(c.file);
        ASSERT_TRUE(testutil::WriteFileBytes(path, std::vector<unsigned char>(c.bytes.begin(), c.bytes.end())));
        const size_t objects = page().m_arrObjects.size();
        const size_t steps = UndoSteps();
        std::vector<wxString> messages;
        SetModalDialogRunner([&](wxDialog& d) {
            if (auto* message = dynamic_cast<wxMessageDialog*>(&d))
            {
                messages.push_back(message->GetTitle() + "|" + message->GetMessage());
                return int(wxID_OK);
            }
            return AnswerFile(d, path);
        });
        CBaseTool::g_toolType = 16003;
        Drag(wxPoint(420, 120), wxPoint(520, 180));
        SetModalDialogRunner({});
        Settle();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].StartsWith("Load Image|Failed to load image")) << messages[0];
        EXPECT_TRUE(messages[0].EndsWith(": " + wxString(c.why))) << messages[0];
        EXPECT_EQ(page().m_arrObjects.size(), objects) << "the picture is not kept";
        EXPECT_EQ(UndoSteps(), steps);
    }
}

// A new user's walk through picture editing on the real canvas: a picture
// inserted with its tool, an effect from the image toolbar's drop-down menu,
// the proportional handle, another file through Edit Properties, the Object
// HTML and its undo; then an image map with a hot spot of each shape made
// through the dialogs, each picked, moved and reshaped with the mouse, and
// the map published and found by the browser at those coordinates.
TEST_F(ImageWalk, ANewUserEditsAPictureAndMapsItsHotSpots)
{
    ASSERT_TRUE(Ramp(80, 60).SaveFile(dir.File("other.png"), wxBITMAP_TYPE_PNG));
    CBriselUi::Install(nullptr);
    CHtmlAnsweringUi htmlUi;

    // The picture tool asks for the file and gives the object its size.
    CWebImage* inserted = InsertPicture(16003, dir.File("photo.png"), wxPoint(420, 120), wxPoint(520, 180));
    ASSERT_NE(inserted, nullptr);
    const int id = inserted->m_nObjectID;
    EXPECT_EQ(inserted->m_strFileName, dir.File("photo.png"));
    EXPECT_EQ(Image(id)->m_rect, wxRect(420, 120, 200, 100));
    EXPECT_EQ(SelectedIds(), std::vector<int>{id});
    size_t steps = UndoSteps();

    // An effect from the drop-down menu of the image toolbar's Effects button.
    std::unique_ptr<wxMenu> effects(CreateImageEffectsMenu());
    const int neonGlow = effects->FindItem("Neon Glow...");
    ASSERT_NE(neonGlow, wxNOT_FOUND);
    {
        CDialogAnswer ok(wxID_OK, [](wxDialog& d) {
            CFilterDlg& filter = dynamic_cast<CFilterDlg&>(d);
            EXPECT_EQ(filter.GetTitle(), "Neon Glow");
            EXPECT_EQ(filter.m_Value2, 140) << "the radius keeps its start value";
        });
        ImageCommand(neonGlow);
        EXPECT_EQ(ok.m_nShown, 1);
    }
    ASSERT_EQ(Image(id)->m_arrEffects.GetCount(), 1u);
    EXPECT_EQ(Image(id)->m_arrEffects[0].m_nType, 61);
    EXPECT_EQ(UndoSteps(), ++steps);

    // The bottom-right handle keeps the picture's proportions (2:1).
    Drag(Image(id)->GetHandle(5), wxPoint(720, 300));
    const wxRect resized = Image(id)->m_rect;
    EXPECT_EQ(resized.GetTopLeft(), wxPoint(420, 120));
    EXPECT_GT(resized.width, 200);
    EXPECT_NEAR(resized.width, 2 * resized.height, 1) << resized.width << "x" << resized.height;
    EXPECT_EQ(UndoSteps(), ++steps);

    // Edit Properties on a turned picture: another file resets the turn and
    // takes the new picture's size; the effect stays. Cancel changes nothing.
    Image(id)->m_nAngle = 90;
    SetModalDialogRunner([](wxDialog&) { return int(wxID_CANCEL); });
    Command(ID_PROPERTIES);
    SetModalDialogRunner({});
    EXPECT_EQ(Image(id)->m_strFileName, dir.File("photo.png"));
    EXPECT_EQ(UndoSteps(), steps);
    const wxString other = dir.File("other.png");
    SetModalDialogRunner([other](wxDialog& d) { return AnswerFile(d, other); });
    Command(ID_PROPERTIES);
    SetModalDialogRunner({});
    EXPECT_EQ(Image(id)->m_strFileName, other);
    EXPECT_EQ(Image(id)->m_nAngle, 0);
    EXPECT_EQ(Image(id)->m_rect.GetSize(), wxSize(80, 60));
    EXPECT_EQ(Image(id)->m_arrEffects.GetCount(), 1u);
    EXPECT_EQ(UndoSteps(), ++steps);

    // Object HTML: OK is one step, and Undo takes the edit back.
    htmlUi.m_strTypedBefore = "<!--walk-->";
    Command(ID_OBJECT_HTML);
    EXPECT_EQ(htmlUi.m_nShown, 1);
    EXPECT_TRUE(htmlUi.m_strShownHtml.Contains("<img")) << htmlUi.m_strShownHtml;
    EXPECT_EQ(Image(id)->m_strBeforeTag, "<!--walk-->");
    EXPECT_EQ(UndoSteps(), ++steps);
    Command(ID_UNDO);
    ASSERT_NE(Image(id), nullptr);
    EXPECT_EQ(Image(id)->m_strBeforeTag, "");
    EXPECT_EQ(Image(id)->m_strFileName, other);

    // An image map drawn out with its tool.
    CWebImage* drawnMap = InsertPicture(16041, dir.File("photo.png"), wxPoint(100, 420), wxPoint(200, 470));
    ASSERT_NE(wxDynamicCast(drawnMap, CWebImageMap), nullptr);
    const int mapId = drawnMap->m_nObjectID;
    auto Map = [&] { return wxDynamicCast(Find(mapId), CWebImageMap); };
    ASSERT_EQ(Map()->m_rect, wxRect(100, 420, 200, 100));
    const wxPoint area(100, 420);
    auto At = [&](int x, int y) { return wxPoint(area.x + x, area.y + y); };

    // A rectangle from its dialog, picked and dragged aside by its body.
    {
        CDialogAnswer ok(wxID_OK);
        Command(ID_ADD_RECTANGLE);
    }
    ASSERT_EQ(Map()->m_arrHotSpots.GetCount(), 1u);
    Drag(At(100, 50), At(60, 30));
    EXPECT_EQ(Map()->m_rect, wxRect(100, 420, 200, 100)) << "the hot spot moves, not the map";
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nLeft, 10);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nTop, 5);
    // Its bottom-right handle makes it smaller; the other corner stays.
    ASSERT_EQ(Map()->GetHandleCount(), 16);
    Drag(Map()->GetHandle(13), At(40, 30));
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nLeft, 10);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nTop, 5);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nWidth, 30);
    EXPECT_EQ(Map()->m_arrHotSpots[0].m_nHeight, 25);

    // A circle, dragged aside, then made smaller by its bottom-right handle:
    // the top-left corner of its square stays.
    {
        CDialogAnswer ok(wxID_OK);
        Command(ID_ADD_CIRCLE);
    }
    ASSERT_EQ(Map()->m_arrHotSpots.GetCount(), 2u);
    Drag(At(115, 65), At(175, 85));
    ASSERT_EQ(Map()->m_nSelectedHotSpot, 1);
    EXPECT_EQ(Map()->m_arrHotSpots[1].m_nLeft, 160);
    EXPECT_EQ(Map()->m_arrHotSpots[1].m_nTop, 70);
    EXPECT_EQ(Map()->GetHandleCount(), 12);
    Drag(Map()->GetHandle(10), At(170, 80));
    const CHotSpot& circle = Map()->m_arrHotSpots[1];
    EXPECT_LT(circle.m_nRadius, 25);
    EXPECT_GT(circle.m_nRadius, 0);
    EXPECT_EQ(circle.m_nLeft - circle.m_nRadius, 135);
    EXPECT_EQ(circle.m_nTop - circle.m_nRadius, 45);

    // A polygon, picked where no earlier hot spot lies, one corner dragged.
    {
        CDialogAnswer ok(wxID_OK);
        Command(ID_ADD_POLYGON);
    }
    ASSERT_EQ(Map()->m_arrHotSpots.GetCount(), 3u);
    Press(At(120, 40));
    Release(At(120, 40));
    ASSERT_EQ(Map()->m_nSelectedHotSpot, 2);
    EXPECT_EQ(Map()->GetHandleCount(), 12);
    Drag(Map()->GetHandle(11), At(170, 90));
    EXPECT_EQ(Map()->m_arrHotSpots[2].m_arrPoints[2], wxPoint(170, 90));
    canvas()->Refresh();
    Settle();
    testutil::SaveScreenshot(frame, "images", "walk-hotspots");

    // The map as drawn, published: the checker passes and the browser finds
    // every area at the coordinates given on the canvas.
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    CBriselDoc site;
    site.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* home = AddPage(site, "index", 0);
    CWebImageMap* published = wxDynamicCast(Map()->Clone(&site, home), CWebImageMap);
    ASSERT_NE(published, nullptr);
    published->m_strID = "ImageMap1";
    for (size_t i = 0; i < published->m_arrHotSpots.GetCount(); ++i)
    {
        published->m_arrHotSpots[i].m_strURL = wxString::Format("page%d.html", int(i));
        published->m_arrHotSpots[i].m_strTitle = wxString::Format("Spot%d", int(i));
    }
    testutil::CTempDir output;
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, output.Path()); };
    CPublishChoice choice;
    wxString error;
    ASSERT_TRUE(site.PublishSite(choice, handOff, error)) << error;
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(output.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    wxArrayString lines;
    ASSERT_TRUE(sitecheck::RunTool("list-areas.js", {output.Path() + "/index.html"}, lines, error)) << error;
    ASSERT_EQ(lines.GetCount(), 3u) << wxJoin(lines, '\n');
    const CHotSpot& r = Map()->m_arrHotSpots[0];
    const CHotSpot& c = Map()->m_arrHotSpots[1];
    const CArrayPoint& p = Map()->m_arrHotSpots[2].m_arrPoints;
    const wxString expected[] = {
        wxString::Format("rect|%d,%d,%d,%d", r.m_nLeft, r.m_nTop, r.m_nLeft + r.m_nWidth, r.m_nTop + r.m_nHeight),
        wxString::Format("circle|%d,%d,%d", c.m_nLeft, c.m_nTop, c.m_nRadius),
        wxString::Format("poly|%d,%d,%d,%d,%d,%d,%d,%d", p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x,
                         p[3].y),
    };
    for (size_t i = 0; i < lines.GetCount(); ++i)
    {
        const wxArrayString fields = wxSplit(lines[i], '\t', '\0');
        ASSERT_GE(fields.GetCount(), 7u) << lines[i];
        EXPECT_EQ(fields[2] + "|" + fields[3], expected[i]);
        // The browser finds the area itself at its middle.
        EXPECT_EQ(fields[6], wxString::Format("Spot%d", int(i))) << lines[i];
    }
}

// Each style of the watermark dialog sets bold and italic as its name says
// and leaves underline alone; the command opens nothing unless exactly one
// picture is selected.
TEST_F(ImageCanvas, TheWatermarkStyleSetsBoldAndItalicOnly)
{
    CWebImage* image = AddPicture(new CWebImage(wxRect(400, 200, 200, 100)));
    const int id = image->m_nObjectID;
    const struct
    {
        const char* style;
        bool bold, italic;
    } cases[] = {{"Bold Italic", true, true}, {"Regular", false, false}, {"Bold", true, false}, {"Italic", false, true}};
    for (bool underline : {true, false})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.style) + (underline ? " underlined" : ""));
            Image(id)->m_bWaterMarkUnderline = underline;
            view->Select(Image(id), false);
            CDialogAnswer ok(wxID_OK, [&c](wxDialog& d) {
                wxComboBox* style = wxDynamicCast(d.FindWindow(CWaterMarkDlg::StyleId), wxComboBox);
                ASSERT_NE(style, nullptr);
                style->SetStringSelection(c.style);
            });
            ImageCommand(ID_IMAGE_WATER_MARK);
            EXPECT_EQ(ok.m_nShown, 1);
            EXPECT_EQ(Image(id)->m_bWaterMarkBold, c.bold);
            EXPECT_EQ(Image(id)->m_bWaterMarkItalic, c.italic);
            EXPECT_EQ(Image(id)->m_bWaterMarkUnderline, underline);
        }
    }

    // Two objects selected, or one that is no picture: no dialog.
    CDialogAnswer never(wxID_OK);
    view->Select(Image(id), false);
    view->Select(a, true);
    ImageCommand(ID_IMAGE_WATER_MARK);
    view->Select(a, false);
    ImageCommand(ID_IMAGE_WATER_MARK);
    EXPECT_EQ(never.m_nShown, 0);
}
