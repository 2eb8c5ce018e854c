// The canvas's image commands: effects (with their settings dialog where the
// effect has settings), crop mode, stencil, watermark, removing all effects,
// the picture's own size, and the hot-spot commands of an image map. Each
// acts on the one selected image and ends as one undo step.
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"

#include "core/ModalDialog.h"
#include "dialogs/EffectRenderDlg.h"
#include "dialogs/FilterDlg.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/Effect.h"
#include "model/PageChange.h"
#include "objects/image/ImageEffects.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"
#include "objects/image/ui/WaterMarkDlg.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebImageMap.h"

#include <wx/intl.h>

#include <algorithm>

// Runs the image commands on a selection of exactly one object, found through GetSelectedImage or
// GetSelectedImageMap, which give null for anything else. Commands with a dialog fill it from the
// object, show it, and open their CPageChange only after OK. Crop mode outlasts its command: it is
// held in m_bCropMode on the canvas and in a flag on the image until CancelCropMode clears both.
// Restoring the size works on the whole selection, and the form conversion takes any single object
// and lets it refuse.
CWebImage* CBriselCanvas::GetSelectedImage() const
{
    if (!m_pView || m_pView->GetSelectionCount() != 1)
        return nullptr;
    return wxDynamicCast(m_pView->GetFirstSelected(), CWebImage);
}

// A map is also a CWebImage, so GetSelectedImage returns it too; this one turns plain pictures
// away.
CWebImageMap* CBriselCanvas::GetSelectedImageMap() const
{
    if (!m_pView || m_pView->GetSelectionCount() != 1)
        return nullptr;
    return wxDynamicCast(m_pView->GetFirstSelected(), CWebImageMap);
}

// ---- Effects ---------------------------------------------------------------------

void CBriselCanvas::OnImageTools(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Crop, stencil, watermark and remove-all have handlers of their own. Any other id is looked
    // up in the effect table, and one that is not there does nothing.
    switch (id)
    {
    case ID_IMAGE_CROP: ToggleCropMode(); return;
    case ID_IMAGE_STENCIL: EditStencil(); return;
    case ID_IMAGE_WATER_MARK: EditWaterMark(); return;
    case ID_IMAGE_REMOVE_ALL_EFFECTS: RemoveAllEffects(); return;
    default: break;
    }
    const CImageEffectRow* effect = FindImageEffectByCommand(id);
    if (!effect)
        return;
    ApplyImageEffect(effect->type);
    // Split, Water Reflection and Reflection change the picture's size.
    if (effect->resizes)
    {
        // The handler ignores its event, so this one only fills the parameter.
        wxCommandEvent restore(wxEVT_MENU, ID_RESTORE_ORIGINAL_SIZE);
        OnRestoreOriginalSize(restore);
    }
}

// Takes one of two ways: turns, and images without a loaded picture, go straight through the
// object's ApplyEffect; the rest is rendered on a separate picture and handed back with
// ApplyRenderedEffect. The canvas modes end first, even when no image turns out to be selected.
void CBriselCanvas::ApplyImageEffect(int type)
{
    CancelCropMode(false);
    CancelTabOrderMode();
    CancelEditPointsMode();
    CWebImage* image = GetSelectedImage();
    if (!image)
        return;
    CEffect effect;
    // An effect without settings goes on with only its type set; with settings, MakeEffect
    // replaces the whole value after OK.
    effect.m_nType = type;
    if (CFilterDlg::HasSettings(type))
    {
        CancelTools();
        CFilterDlg dialog(this, 10042, _("Filter"), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        dialog.m_Type = type;
        // An image that already has a slice effect opens the dialog in edit mode with that
        // effect's two parameters; otherwise the dialog keeps its own defaults.
        if (type == CWebImage::EffectSlice)
        {
            if (const CEffect* slice = image->GetSliceEffect())
            {
                dialog.m_Edit = true;
                dialog.m_Value = slice->m_nParam1;
                dialog.m_Value2 = slice->m_nParam2;
            }
        }
        // The working image is prepared before it is cloned, and the dialog gets the clone in its
        // m_Image before OnInitDialog runs.
        image->PrepareWorkingImage(false);
        image->Clone(dialog.m_Image);
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK)
            return;
        effect = dialog.MakeEffect();
    }
    image->PrepareWorkingImage(false);
    // An image with no loaded picture goes this way too, as there are no pixels to give to the
    // renderer.
    if (type == CWebImage::EffectRotateLeft || type == CWebImage::EffectRotateRight || !image->m_Image.IsLoaded())
    {
        // The turns change the object, not its pixels.
        CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
        image->ApplyEffect(effect, true);
        change.Commit(CPageChange::Refresh);
        return;
    }
    // The full-size picture is rendered off the main thread; Cancel leaves
    // the picture and the page as they were.
    CImageEx picture;
    picture.m_Image = image->m_Image.m_Image.m_Image;
    // Read here and captured by value, so the work off the main thread does not reach into the
    // object for its size.
    const wxSize objectSize = image->m_rect.GetSize();
    // The leading :: is needed: inside this class the plain name finds the member function, not
    // the free one that works on pixels. The effect is captured by reference, so it must outlive
    // the rendering.
    if (!RenderEffect(this, picture, [&effect, objectSize](CImageEx& target) {
            ::ApplyImageEffect(target, effect, objectSize);
        }))
        return;
    // Opened only after the rendering succeeded, so the change covers just the handing over of the
    // finished picture.
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    image->ApplyRenderedEffect(effect, picture.m_Image);
    change.Commit(CPageChange::Refresh);
}

// The first call enters crop mode; the second leaves it and applies the crop.
void CBriselCanvas::ToggleCropMode()
{
    if (m_bCropMode)
    {
        CancelCropMode(true);
        return;
    }
    m_bCropMode = true;
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    if (m_pHost)
        m_pHost->UpdateToolboxSelection();
    CWebImage* image = GetSelectedImage();
    // A turned image does not enter crop mode, the same rule by which OnUpdateImageCrop disables
    // the command.
    if (image && image->m_nAngle == 0)
    {
        image->EnableCropMode(true);
        image->Invalidate();
    }
}

void CBriselCanvas::EditStencil()
{
    CWebImage* image = GetSelectedImage();
    if (!image)
        return;
    CancelTools();
    CFilterDlg dialog(this, 10042, _("Filter"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.m_Type = 26;
    dialog.m_Text = image->m_strStencil;
    image->PrepareWorkingImage(false);
    image->Clone(dialog.m_Image);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    image->SetStencil(dialog.m_Text);
    image->Invalidate();
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::EditWaterMark()
{
    CancelCropMode(false);
    CWebImage* image = GetSelectedImage();
    if (!image)
        return;
    CancelTools();
    CWaterMarkDlg dialog(this, 10315, _("Watermark"), wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // The settings are copied field by field into the dialog here and back after OK. A new
    // watermark setting needs a line in both lists, or it is not shown or not kept.
    dialog.m_nType = image->m_nWaterMarkType;
    dialog.m_strText = image->m_strWaterMarkText;
    dialog.m_nOpacity = image->m_nWaterMarkOpacity;
    dialog.m_colColour = image->m_colWaterMark;
    dialog.m_nFontSize = image->m_nWaterMarkFontSize;
    dialog.m_strFontName = image->m_strWaterMarkFontName;
    dialog.m_nHorzAlign = image->m_nWaterMarkHorzAlign;
    dialog.m_nHorzOffset = image->m_nWaterMarkHorzOffset;
    dialog.m_nVertAlign = image->m_nWaterMarkVertAlign;
    dialog.m_nVertOffset = image->m_nWaterMarkVertOffset;
    dialog.m_bRepeat = image->m_bWaterMarkRepeat;
    // Packs two flags into one number: 0 plain, 1 italic, 2 bold, 3 both. Bold without italic
    // gives 2, which unpacks below as bold because 2 > 1, and as not italic because it is neither
    // 1 nor 3.
    dialog.m_nStyle = image->m_bWaterMarkBold ? (image->m_bWaterMarkItalic ? 3 : 2) : (image->m_bWaterMarkItalic ? 1 : 0);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    image->m_nWaterMarkType = dialog.m_nType;
    image->m_strWaterMarkText = dialog.m_strText;
    image->m_nWaterMarkOpacity = dialog.m_nOpacity;
    image->m_colWaterMark = dialog.m_colColour;
    image->m_nWaterMarkFontSize = dialog.m_nFontSize;
    image->m_strWaterMarkFontName = dialog.m_strFontName;
    image->m_nWaterMarkHorzAlign = dialog.m_nHorzAlign;
    image->m_nWaterMarkHorzOffset = dialog.m_nHorzOffset;
    image->m_nWaterMarkVertAlign = dialog.m_nVertAlign;
    image->m_nWaterMarkVertOffset = dialog.m_nVertOffset;
    image->m_bWaterMarkRepeat = dialog.m_bRepeat;
    image->m_bWaterMarkBold = dialog.m_nStyle > 1;
    image->m_bWaterMarkItalic = dialog.m_nStyle == 1 || dialog.m_nStyle == 3;
    // The flag and FreeMemory come after the new settings are stored and before Invalidate asks
    // for the repaint.
    image->m_bAssetsModified = true;
    image->FreeMemory();
    image->Invalidate();
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::RemoveAllEffects()
{
    CWebImage* image = GetSelectedImage();
    if (!image)
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    image->RemoveAllEffects();
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnUpdateImageTools(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    CWebImage* image = GetSelectedImage();
    const bool isMap = wxDynamicCast(image, CWebImageMap) != nullptr;
    // A map's areas would not follow a turned or flipped picture.
    if (id >= ID_IMAGE_ROTATE_LEFT && id <= ID_IMAGE_FLIP_VERTICAL && isMap)
    {
        event.Enable(false);
        return;
    }
    event.Enable(image != nullptr);
}

// Stricter than the other image commands: a map or a turned image cannot be cropped. The check
// mark follows the canvas mode, not the image.
void CBriselCanvas::OnUpdateImageCrop(wxUpdateUIEvent& event)
{
    CWebImage* image = GetSelectedImage();
    event.Enable(image && !wxDynamicCast(image, CWebImageMap) && image->m_nAngle == 0);
    event.Check(m_bCropMode);
}

// ---- The picture's own size ------------------------------------------------------

void CBriselCanvas::OnRestoreOriginalSize(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    for (CBriselObject* object : m_pView->GetSelection())
        object->RestoreOriginalSize(true);
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

void CBriselCanvas::OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event)
{
    bool any = false;
    if (m_pView)
    {
        // Passes false where the command passes true and uses only the answer. Once one object
        // says yes, the rest are not asked.
        for (CBriselObject* object : m_pView->GetSelection())
            any = any || object->RestoreOriginalSize(false);
    }
    event.Enable(any);
}

// ---- Hot spots ----------------------------------------------------------------------

bool CBriselCanvas::RunHotSpotEditor(int kind, CHotSpot& spot)
{
    CancelTools();
    CHotSpotAddRectangleDlg dialog(this, kind, 10014, _("Edit HotSpot"), wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.m_pDoc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    dialog.m_pPageItem = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
    dialog.SetFrom(spot);
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Called by hand after the dialog has closed and before CopyTo reads the result.
    dialog.OnOK();
    dialog.CopyTo(spot);
    return true;
}

// Starts the dialog with a shape in the middle of the map, half its width and height. On a map of
// 200 by 100 the circle has its centre at 100,50 and radius 25, and the rectangle starts at 50,25
// and measures 100 by 50.
void CBriselCanvas::AddHotSpot(int shape)
{
    CWebImageMap* map = GetSelectedImageMap();
    if (!map || !m_pView->GetCurrentPageItem())
        return;
    const int W = map->m_rect.width;
    const int H = map->m_rect.height;
    CHotSpot spot;
    spot.m_nShape = shape;
    int kind = CHotSpotAddRectangleDlg::KindRectangle;
    switch (shape)
    {
    case CHotSpot::ShapeCircle:
        kind = CHotSpotAddRectangleDlg::KindCircle;
        spot.m_nLeft = W / 2;
        spot.m_nTop = H / 2;
        spot.m_nRadius = std::min(W, H) / 4;
        break;
    case CHotSpot::ShapeRectangle:
        spot.m_nLeft = W / 2 - W / 4;
        spot.m_nTop = H / 2 - H / 4;
        spot.m_nWidth = W / 2;
        spot.m_nHeight = H / 2;
        break;
    // Any other shape becomes a polygon with the four corners of that same middle rectangle: on
    // 200 by 100 they are 50,25, 150,25, 150,75 and 50,75.
    default:
    {
        kind = CHotSpotAddRectangleDlg::KindPolygon;
        const int x0 = W / 2 - W / 4;
        const int y0 = H / 2 - H / 4;
        spot.m_arrPoints.Add(wxPoint(x0, y0));
        spot.m_arrPoints.Add(wxPoint(x0 + W / 2, y0));
        spot.m_arrPoints.Add(wxPoint(x0 + W / 2, y0 + H / 2));
        spot.m_arrPoints.Add(wxPoint(x0, y0 + H / 2));
        break;
    }
    }
    if (!RunHotSpotEditor(kind, spot))
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    map->AddHotSpot(spot);
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnAddCircle(wxCommandEvent& /*event*/)
{
    AddHotSpot(CHotSpot::ShapeCircle);
}

void CBriselCanvas::OnAddRectangle(wxCommandEvent& /*event*/)
{
    AddHotSpot(CHotSpot::ShapeRectangle);
}

void CBriselCanvas::OnAddPolygon(wxCommandEvent& /*event*/)
{
    AddHotSpot(CHotSpot::ShapePolygon);
}

void CBriselCanvas::OnEditHotspot(wxCommandEvent& /*event*/)
{
    CWebImageMap* map = GetSelectedImageMap();
    if (!map)
        return;
    if (CHotSpot* selected = map->GetSelectedHotSpot())
    {
        // The dialog works on a copy, so the map's own spot stays as it is until the change is
        // open.
        CHotSpot spot = *selected;
        const int kind = CHotSpotAddRectangleDlg::KindOf(spot);
        // A cancelled edit takes no undo step: nothing changed.
        if (RunHotSpotEditor(kind, spot))
        {
            CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
            // Asked for again instead of using the pointer from before the dialog, which may no
            // longer be the selected spot.
            if (CHotSpot* target = map->GetSelectedHotSpot())
                *target = spot;
            change.Commit(CPageChange::Refresh);
        }
    }
    Refresh();
}

void CBriselCanvas::OnDeleteHotspot(wxCommandEvent& /*event*/)
{
    CWebImageMap* map = GetSelectedImageMap();
    // Tested before the CPageChange is opened, so that a map without a selected spot makes no
    // change.
    if (!map || !map->GetSelectedHotSpot())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    map->DeleteSelectedHotSpot();
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnUpdateEditHotspot(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    CWebImageMap* map = GetSelectedImageMap();
    event.Enable(map && map->GetSelectedHotSpot());
}

// Replaces one object by the objects its ConvertToForm adds to the page: the additions are noted,
// the old object is deselected and removed, and the outermost additions become the selection.
void CBriselCanvas::OnConvertToForm(wxCommandEvent& /*event*/)
{
    if (!m_pView || m_pView->GetSelectionCount() != 1 || !m_pView->GetCurrentPageItem())
        return;
    CBriselObject* object = m_pView->GetFirstSelected();
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CPageChange change(doc, item);
    // The additions are recognised by position: whatever lies from this index on after the
    // conversion is new. This needs ConvertToForm to append and to remove nothing.
    const size_t before = item->m_Page.m_arrObjects.size();
    // Only the membership objects turn into forms; every other kind says no.
    if (!object->ConvertToForm())
        return;
    // Copied before the old object is removed, because the removal shifts the array and the index
    // would no longer fit.
    const std::vector<CBriselObject*> made(item->m_Page.m_arrObjects.begin() + before,
                                           item->m_Page.m_arrObjects.end());
    // Taken out of the selection first, so that the selection does not keep an object that has
    // left the page.
    m_pView->Deselect(object);
    if (doc)
        doc->Remove(item, object);
    object->Remove(item);
    // What the conversion made is selected but the pieces inside its form.
    bool first = true;
    for (CBriselObject* piece : made)
    {
        // A piece is inside when its container is another of the new objects. With a new form of
        // id 40 and a button whose container is 40, only the form is selected.
        const bool inside = std::any_of(made.begin(), made.end(), [piece](const CBriselObject* other) {
            return other->m_nObjectID == piece->m_nContainerID;
        });
        if (!inside)
        {
            // The second argument is false for the first piece and true for the later ones, so
            // they join the selection one after another.
            m_pView->Select(piece, !first);
            first = false;
        }
    }
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

// Ends crop mode, with the crop applied or dropped. Without crop mode it returns at once, so other
// commands can call it freely before they start.
void CBriselCanvas::CancelCropMode(bool apply)
{
    if (!m_bCropMode)
        return;
    // Cleared before the page is looked for, so the mode ends even when no page is shown.
    m_bCropMode = false;
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    // Searches the whole page, not the selection, which may have changed since cropping began. The
    // image's own flag tells which one it is.
    for (CBriselObject* object : m_pView->GetCurrentPageItem()->m_Page.m_arrObjects)
    {
        CWebImage* image = wxDynamicCast(object, CWebImage);
        if (!image || !image->m_bCropMode)
            continue;
        CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
        // Off first, so that the crop's resize moves the object, not the crop.
        image->EnableCropMode(false);
        if (apply)
            image->ApplyCropping();
        image->Invalidate();
        change.Commit(CPageChange::Refresh | CPageChange::Geometry);
        // The search stops at the first image in crop mode.
        break;
    }
}
