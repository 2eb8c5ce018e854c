// The rollover image's rows in the property inspector and choosing another
// initial picture.
#include "objects/image/WebRollOver.h"

#include "objects/ui/InsertedPictures.h"
#include "objects/KindInsertion.h"
#include "controls/FilePropertyEx.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

// Offers the rollover image's rows in the inspector, stores their edits, and lets the user choose
// the initial picture on insertion or later. Names beginning with "rollover." join the rows of
// PopulatePropertyGrid to the branches of ApplyValue. The object's size follows the initial image:
// wherever that path is replaced, the image is loaded, the tracker resized and the assets marked
// as modified, in this order. The hover image is only a path here and leaves the size alone.
wxString CWebRollOver::GetImageWildcard()
{
    return _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
             "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
}

void CWebRollOver::PopulatePropertyGrid(wxPropertyGridPage* page)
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
    // Both picture rows need the same wildcard and dialog style, which are set after the append
    // because they are set through the page.
    auto file = [&](const wxString& label, const char* name, const wxString& value, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxFilePropertyEx(label, name, value)), text);
        page->SetPropertyAttribute(row, wxPG_FILE_WILDCARD, GetImageWildcard());
        page->SetPropertyAttribute(row, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
        return row;
    };

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "rollover.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "rollover.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    {
        wxPGChoices effects;
        // Each effect gets its index as its value, so the number that ApplyValue receives is the
        // effect itself.
        for (int i = 0; i < EffectCount; ++i)
            effects.Add(wxGetTranslation(GetEffectLabel(i)), i);
        // A damaged record's effect shows as the first one; the stored value
        // stays until the row is changed.
        const int shown = m_nAnimation >= 0 && m_nAnimation < EffectCount ? m_nAnimation : 0;
        help(page->Append(new wxEnumProperty(_("Animation"), "rollover.Animation", effects, shown)),
             _("Specifies the animation effect on mouse over."));
    }
    {
        wxPGProperty* row = page->Append(
            new wxIntProperty(_("Animation Duration"), "rollover.AnimationDuration", std::clamp(m_nAnimationDuration, 0, 9999)));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 0);
        row->SetAttribute(wxPG_ATTR_MAX, 9999);
        help(row, _("Specifies the duration of the animation."));
    }
    {
        wxPGChoices easings;
        EnumerateEasing(easings);
        // The length of the list filled by EnumerateEasing decides what is valid; an index outside
        // it shows the first entry, and the member is left unchanged.
        const int shown = m_nEasing >= 0 && m_nEasing < static_cast<int>(easings.GetCount()) ? m_nEasing : 0;
        help(page->Append(new wxEnumProperty(_("Easing"), "rollover.Easing", easings, shown)),
             _("You can select from more than 30 easing functions to control the animation process."));
    }
    file(_("Initial Image"), "rollover.InitialImage", m_strInitialImage,
         _("Specifies the filename of the initial image to be shown."));
    file(_("Hover Image"), "rollover.HoverImage", m_strHoverImage,
         _("Specifies the filename of the mouseover image to be shown."));
    help(page->Append(new wxStringProperty(_("Title"), "rollover.Title", m_strTitle)),
         _("ToolTip displayed when you move the mouse over the image."));
}

// Stores one edited row. False comes back only for a null row; a row taken by the base class
// returns early, and the others give true whether or not the value differed.
bool CWebRollOver::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // Text rows pass here too, so the type is checked before a number is asked for. Anything that
    // is not a long counts as 0.
    const long number = value.GetType() == wxPG_VARIANT_TYPE_LONG ? value.GetLong() : 0;
    if (name == "rollover.InitialImage")
    {
        const wxString path = value.GetString();
        // The same path again is ignored here, whereas OnEditProperties loads it anew.
        if (path != m_strInitialImage)
        {
            m_strInitialImage = path;
            // Loading comes before resizing, since the tracker is to take the size of the new
            // picture.
            LoadInitialImage();
            ResizeRectTracker();
            m_bAssetsModified = true;
        }
    }
    else if (name == "rollover.HoverImage")
    {
        m_strHoverImage = value.GetString();
        // No load and no resize follow: only the initial image determines the object's size.
        m_bAssetsModified = true;
    }
    else if (name == "rollover.AlternateText")
        m_strAlternateText = value.GetString();
    else if (name == "rollover.Title")
        m_strTitle = value.GetString();
    else if (name == "rollover.Animation")
        m_nAnimation = static_cast<int>(std::clamp<long>(number, 0, EffectCount - 1));
    else if (name == "rollover.AnimationDuration")
        m_nAnimationDuration = static_cast<int>(std::clamp<long>(number, 0, 9999));
    else if (name == "rollover.Easing")
        m_nEasing = static_cast<int>(std::clamp<long>(number, 0, 32));
    return true;
}

// Replaces the initial image through a file dialog that opens in the present file's folder. The
// hover image is left as it is.
void CWebRollOver::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    wxFileDialog dialog(nullptr, _("Select an image"), wxPathOnly(m_strInitialImage),
                        wxFileNameFromPath(m_strInitialImage), GetImageWildcard(), wxFD_OPEN | wxFD_PREVIEW);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const wxString chosen = dialog.GetPath();
    if (chosen.empty())
        return;
    // From here the edit is certain: cancelling or an empty path has already returned, so the
    // change always encloses a new load.
    CPageChange change(m_pDoc, m_pPageItem);
    // Also the same file again: the object takes the picture's size anew.
    m_strInitialImage = chosen;
    LoadInitialImage();
    ResizeRectTracker();
    m_bAssetsModified = true;
    Invalidate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    // The Initial Image row would otherwise go on showing the former path.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

bool CWebRollOver::FinishInsertion(CKindInsertion& insertion)
{
    // The picture is chosen once the drag has ended; without one nothing
    // is inserted.
    const wxString path = CInsertedPictures::ChooseOne(insertion);
    if (path.empty())
        return false;
    // Once a path has been chosen the insertion goes ahead; a cancelled choice is what returns
    // false.
    Initialize(path);
    return true;
}
