// The image's rows in the property inspector and their side effects, and
// its two editing commands: another picture file, and the Object HTML
// dialog on its custom HTML texts.
#include "objects/image/WebImage.h"

#include "objects/ui/InsertedPictures.h"
#include "objects/KindInsertion.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/HtmlPreview.h"
#include "model/PageChange.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Shows the image's members as inspector rows, writes edited rows back, and replaces or first
// chooses the picture. Rows are tied to members by names beginning with "image.", which
// PopulatePropertyGrid assigns and ApplyValue compares. An edit often does more than store a
// value: it raises the dirty flags or drops cached shadow pictures, so that they do not outlive
// the settings they were made from. ReplaceFile is the common path for a new picture, used by the
// Filename row and by OnEditProperties. ReadInt turns a row's value into a number, giving 0 for
// types other than long and bool.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}
} // namespace

wxString CWebImage::GetImageWildcard()
{
    return _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
             "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
}

// The common rows come first, then the image's own by category. The small lambdas keep the rows
// alike: each appends a row, sets its limits or fallback, and attaches the help text.
void CWebImage::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();

    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    // The limits passed here are those of the spin control; ApplyValue clamps to its own copy of
    // them for the border, shadow and reflection rows.
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return help(row, text);
    };
    // A colour that is not set is shown as black, without being stored in the member.
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };

    page->Append(new wxPropertyCategory(_("Border"), "image.Border"));
    colour(_("Border Color"), "image.BorderColor", m_colBorder, _("Specifies the color of the border."));
    spin(_("Border Radius"), "image.BorderRadius", m_nBorderRadius, 0, 99, _("Specifies the radius of the border."));
    {
        wxPGChoices styles;
        for (const char* name : {"Default", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset",
                                 "Outset"})
            styles.Add(wxGetTranslation(name));
        // The choices have no explicit values, so the style is the position in the list, 0 for
        // "Default" to 8 for "Outset". A stored 12 would show as "Outset".
        const int style = std::clamp(m_nBorderStyle, 0, 8);
        help(page->Append(new wxEnumProperty(_("Border Style"), "image.BorderStyle", styles, style)),
             _("Specifies the style of the border."));
    }
    spin(_("Border Width"), "image.BorderWidth", m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "image.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "image.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    // The Angle row exists only for a rotatable image; without it the "image.Angle" branch of
    // ApplyValue has no row to serve.
    if (m_bRotatable)
        spin(_("Angle"), "image.Angle", m_nAngle, 0, 359, _("Specifies the rotation angle of the image."));
    wxPGProperty* file =
        help(page->Append(new wxFilePropertyEx(_("Filename"), "image.Filename", m_strFileName)),
             _("Specifies the filename of the image."));
    page->SetPropertyAttribute(file, wxPG_FILE_WILDCARD, GetImageWildcard());
    page->SetPropertyAttribute(file, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
    help(page->Append(new wxStringProperty(_("Title"), "image.Title", m_strTitle)),
         _("ToolTip displayed when you move the mouse over the image."));

    // The category is named "image.ReflectionCategory" because "image.Reflection" is the amount
    // row below. Rows are looked up by name, so two of them must not share one.
    help(page->Append(new wxPropertyCategory(_("Reflection"), "image.ReflectionCategory")),
         _("Reflection Properties."));
    help(page->Append(new wxBoolProperty(_("Enable Reflection"), "image.EnableReflection", m_bReflection)),
         _("Indicates whether to enable reflection effects."));
    spin(_("Reflection"), "image.Reflection", m_nReflection, 0, 100, _("Specifies the amount of reflection."));

    page->Append(new wxPropertyCategory(_("Shadow"), "image.Shadow"));
    {
        wxPGChoices modes;
        modes.Add(_("None"), 0);
        modes.Add(_("Gaussian Blur"), 1);
        modes.Add(_("CSS3 box-shadow"), 2);
        // Two flags are shown as one choice: no shadow is 0 whatever m_bCSS3Shadow holds, a
        // blurred shadow is 1, a CSS3 shadow is 2. ApplyValue splits the number again in the same
        // way.
        const int shown = !m_bShadow ? 0 : (m_bCSS3Shadow ? 2 : 1);
        help(page->Append(new wxEnumProperty(_("Enable Shadow"), "image.EnableShadow", modes, shown)),
             _("Indicates whether to enable shadow effects."));
    }
    spin(_("Offset X"), "image.OffsetX", m_nImageShadowOffsetX, -99, 100, _("Horizontal shadow offset."));
    spin(_("Offset Y"), "image.OffsetY", m_nImageShadowOffsetY, -99, 100, _("Vertical shadow offset."));
    spin(_("Shadow Blur"), "image.ShadowBlur", m_nImageShadowBlur, 0, 100, _("Softens the shadow's edge."));
    colour(_("Shadow Color"), "image.ShadowColor", m_colImageShadow, _("Specifies the shadow color."));
    spin(_("Shadow Opacity"), "image.ShadowOpacity", m_nShadowOpacity, 0, 100,
         _("Sets the transparency of the shadow."));

    help(page->Append(new wxPropertyCategory(_("Events "), "image.EventsCategory")), _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(_("Events"), "image.Events");
    // The events row is given its document, page item and object before it is appended, so it is
    // complete when the grid receives it.
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = CWebImage::ToolId;
    help(page->Append(events), _("Trigger actions based on object events."));
    events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
}

// Takes one edited row into the object. Numbers are clamped here as well as in most of the spin
// controls, and each branch then marks what its member affects. The result is false only for a
// null row; it does not tell whether a value really changed.
bool CWebImage::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // This is read for each row that gets here, text and colour rows too. ReadInt checks the type
    // first, since asking a wxVariant for a long it cannot convert to raises an assertion; those
    // rows get 0 and do not use it.
    const int number = static_cast<int>(ReadInt(value));
    if (name == "image.BorderColor")
    {
        wxColour colour;
        colour << value;
        // A value that gives no valid colour leaves the stored border colour alone.
        if (colour.IsOk())
            m_colBorder = colour;
    }
    else if (name == "image.BorderStyle")
        m_nBorderStyle = std::clamp(number, 0, 8);
    else if (name == "image.BorderWidth")
    {
        const int width = std::clamp(number, 0, 99);
        // An unchanged width must not move the object, so the work is done only for a real
        // difference.
        if (width != m_nBorderWidth)
        {
            // The outer size follows the border on both sides: going from 5 to 2 takes 2 * 3 = 6
            // from width and height, while the upper left corner stays. The difference needs the
            // old m_nBorderWidth, which is therefore set last.
            const wxRect grown(m_rect.x, m_rect.y, m_rect.width + 2 * (width - m_nBorderWidth),
                               m_rect.height + 2 * (width - m_nBorderWidth));
            MoveTo(grown, m_pView);
            m_nBorderWidth = width;
        }
    }
    else if (name == "image.BorderRadius")
    {
        m_nBorderRadius = std::clamp(number, 0, 99);
        DestroyBoxShadow();
    }
    else if (name == "image.Filename")
    {
        const wxString path = value.GetString();
        // Confirming the same path does nothing here. Otherwise ReplaceFile would run and set the
        // angle back to 0.
        if (path != m_strFileName)
            ReplaceFile(path);
    }
    else if (name == "image.AlternateText")
        m_strAlternateText = value.GetString();
    else if (name == "image.Title")
        m_strTitle = value.GetString();
    else if (name == "image.ShadowBlur")
    {
        m_nImageShadowBlur = std::clamp(number, 0, 100);
        m_bAssetsModified = true;
        // Blur, colour and opacity each unload the shadow image and destroy the box shadow,
        // whichever of the two modes is in use, so that a later switch of mode does not meet a
        // shadow with old settings.
        m_ShadowImage.UnloadImage();
        DestroyBoxShadow();
    }
    else if (name == "image.EnableShadow")
    {
        // The choice is split into its flags: 0 clears both, 1 sets m_bShadow alone, 2 sets both.
        m_bShadow = number != 0;
        m_bCSS3Shadow = number == 2;
        m_bAssetsModified = true;
        DestroyBoxShadow();
    }
    else if (name == "image.OffsetX")
    {
        // The offsets only mark the assets as modified; unlike blur, colour and opacity, they
        // leave the shadow image and the box shadow in place.
        m_nImageShadowOffsetX = std::clamp(number, -99, 100);
        m_bAssetsModified = true;
    }
    else if (name == "image.OffsetY")
    {
        m_nImageShadowOffsetY = std::clamp(number, -99, 100);
        m_bAssetsModified = true;
    }
    else if (name == "image.ShadowColor")
    {
        wxColour colour;
        colour << value;
        if (colour.IsOk())
            m_colImageShadow = colour;
        // The shadow is marked and dropped even if the colour was not valid and the old one was
        // kept.
        m_bAssetsModified = true;
        m_ShadowImage.UnloadImage();
        DestroyBoxShadow();
    }
    else if (name == "image.ShadowOpacity")
    {
        m_nShadowOpacity = std::clamp(number, 0, 100);
        m_bAssetsModified = true;
        m_ShadowImage.UnloadImage();
        DestroyBoxShadow();
    }
    else if (name == "image.EnableReflection")
    {
        m_bReflection = value.GetBool();
        // The switch and the amount of the reflection mark the reflection alone, while the angle
        // also marks the rendering.
        m_bReflectionDirty = true;
        m_bAssetsModified = true;
    }
    else if (name == "image.Reflection")
    {
        m_nReflection = std::clamp(number, 0, 100);
        m_bReflectionDirty = true;
        m_bAssetsModified = true;
    }
    else if (name == "image.Angle")
    {
        m_nAngle = number;
        // Turning the picture affects both the rendered image and the reflection, so both are
        // marked.
        m_bRenderDirty = true;
        m_bReflectionDirty = true;
        m_bAssetsModified = true;
    }
    return true;
}

// Loads another picture into the same object. It opens no page change and does not repaint;
// OnEditProperties does that around its call.
void CWebImage::ReplaceFile(const wxString& path)
{
    m_strFileName = path;
    // The angle belonged to the old picture, so the new one starts upright.
    m_nAngle = 0;
    // The new picture gets the whole preparation: the effects, the stencil,
    // the transparent colour and the watermark stay the object's.
    FreeMemory();
    // The name has to be stored and the old images freed before this preparation, and the tracker
    // is resized after it.
    PrepareWorkingImage(false);
    ResizeRectTracker();
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
}

// Lets the user pick another file, starting in the folder of the present one. There is no
// comparison with the old path, so picking the same file loads it again and resets its angle.
void CWebImage::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    wxFileDialog dialog(ui ? ui->GetMainWindow() : nullptr, _("Select image"), wxPathOnly(m_strFileName),
                        wxFileNameFromPath(m_strFileName), GetImageWildcard(), wxFD_OPEN | wxFD_PREVIEW);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    if (chosen.empty())
        return;
    // The change is opened only after a file has been chosen, so a cancelled dialog leaves no
    // change behind, and before ReplaceFile alters the object.
    CPageChange change(m_pDoc, m_pPageItem);
    ReplaceFile(chosen);
    Invalidate();
    // Geometry is passed along with Refresh because ReplaceFile has resized the tracker.
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    // The open rows still show the old values, such as the filename and the angle, and are filled
    // anew.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

int CWebImage::GetObjectHtmlMode()
{
    // The markup may begin with the image's link around its own tag.
    return CHtmlPreview::ModeAnchor;
}

// True keeps the new object. False, for no choice or for a picture that fails to load, means that
// nothing is inserted.
bool CWebImage::FinishInsertion(CKindInsertion& insertion)
{
    // The picture is chosen once the drag has ended; without one nothing
    // is inserted.
    const wxString path = CInsertedPictures::ChooseOne(insertion);
    if (path.empty())
        return false;
    wxString error;
    // Initialize fills error when it fails, and that text becomes the message shown below.
    if (Initialize(path, &error))
        return true;
    // A picture that cannot be read is said so, and not inserted: the user
    // chooses another without a placeholder left to delete.
    wxMessageDialog box(insertion.canvas ? wxGetTopLevelParent(insertion.canvas) : nullptr, error, _("Load Image"),
                        wxOK | wxICON_WARNING);
    ShowModalDialog(box);
    return false;
}
