// The image map's rows in the property inspector (a short list of its own:
// no effect, shadow, reflection, link or rotation rows), the "Hot Spots" row,
// and the hot spots dialog of the Edit Properties command.
#include "objects/image/WebImageMap.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/image/ui/HotSpotsDlg.h"
#include "objects/image/ui/HotSpotsProperty.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

// Fills the property inspector with the image map's rows, takes an edited row back into the
// object, and edits the hot spots in a dialog. The rows added here have names beginning with
// "imagemap.", and ApplyValue finds the member by the same name, so a name changed in one method
// must be changed in the other. Both methods let CBriselObject go first. Hot spots travel as
// copies: the row and the dialog hold lists of their own, which replace m_arrHotSpots once an edit
// is accepted.
void CWebImageMap::PopulatePropertyGrid(wxPropertyGridPage* page)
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

    page->Append(new wxPropertyCategory(_("Border"), "imagemap.Border"));
    // A border colour that is not set is shown as black; m_colBorder itself stays unset until the
    // row is changed.
    help(page->Append(new wxColourPropertyVrn(_("Border Color"), "imagemap.BorderColor",
                                              m_colBorder.IsOk() ? m_colBorder : *wxBLACK)),
         _("Specifies the color of the border."));
    {
        // The labels are added without values, so each takes its index: "Default" is 0 and
        // "Outset" is 8, the range to which the stored style is clamped.
        wxPGChoices styles;
        for (const char* name : {"Default", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset",
                                 "Outset"})
            styles.Add(wxGetTranslation(name));
        help(page->Append(new wxEnumProperty(_("Border Style"), "imagemap.BorderStyle", styles,
                                             std::clamp(m_nBorderStyle, 0, 8))),
             _("Specifies the style of the border."));
    }
    wxPGProperty* width =
        help(page->Append(new wxIntProperty(_("Border Width"), "imagemap.BorderWidth", m_nBorderWidth)),
             _("Specifies the width of the border."));
    width->SetEditor(wxPGEditor_SpinCtrl);
    // ApplyValue clamps to the same 0 to 99, so the two places have to change together.
    width->SetAttribute(wxPG_ATTR_MIN, 0);
    width->SetAttribute(wxPG_ATTR_MAX, 99);

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "imagemap.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "imagemap.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    wxPGProperty* file =
        help(page->Append(new wxFilePropertyEx(_("Filename"), "imagemap.Filename", m_strFileName)),
             _("Specifies the filename of the image."));
    page->SetPropertyAttribute(file, wxPG_FILE_WILDCARD, GetImageWildcard());
    page->SetPropertyAttribute(file, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
    wxHotSpotsProperty* spots = new wxHotSpotsProperty(_("Hot Spots"), "imagemap.HotSpots");
    spots->SetObjectItems(this, &CWebImageMap::m_arrHotSpots);
    page->Append(spots);
    help(spots, _("The hot spots in the image map."));
    spots->SetAttribute(wxPG_ATTR_HINT, _("Click the button to edit hot spots"));
    // The row starts from a copy of the object's list; ApplyValue reads the edited copy back from
    // this same field.
    spots->m_arrHotSpots = m_arrHotSpots;
    help(page->Append(new wxStringProperty(_("Title"), "imagemap.Title", m_strTitle)),
         _("ToolTip displayed when you move the mouse over the image."));
}

// Returns false for a null row alone. A row that the base class handles ends there, and the others
// give true even when the name matches no branch or the value is the stored one.
bool CWebImageMap::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    if (name == "imagemap.HotSpots")
    {
        if (wxHotSpotsProperty* spots = wxDynamicCast(property, wxHotSpotsProperty))
        {
            m_arrHotSpots = spots->m_arrHotSpots;
            // The selection is an index into the list just replaced, and could point past the end
            // of a shorter one.
            m_nSelectedHotSpot = -1;
        }
    }
    else if (name == "imagemap.BorderColor")
    {
        wxColour colour;
        colour << value;
        if (colour.IsOk())
            m_colBorder = colour;
    }
    else if (name == "imagemap.BorderStyle")
        m_nBorderStyle = std::clamp(static_cast<int>(value.GetLong()), 0, 8);
    else if (name == "imagemap.BorderWidth")
    {
        const int width = std::clamp(static_cast<int>(value.GetLong()), 0, 99);
        if (width != m_nBorderWidth)
        {
            // The border lies on both sides, so the rectangle changes by twice the difference:
            // from width 1 to 4, a 100 x 50 object becomes 106 x 56. The old width is needed here,
            // so m_nBorderWidth is assigned afterwards.
            const wxRect grown(m_rect.x, m_rect.y, m_rect.width + 2 * (width - m_nBorderWidth),
                               m_rect.height + 2 * (width - m_nBorderWidth));
            // The object grows, not a selected hot spot.
            const int selected = m_nSelectedHotSpot;
            m_nSelectedHotSpot = -1;
            MoveTo(grown, m_pView);
            m_nSelectedHotSpot = selected;
            m_nBorderWidth = width;
        }
    }
    else if (name == "imagemap.Filename")
    {
        const wxString path = value.GetString();
        if (path != m_strFileName)
            ReplaceFile(path);
    }
    else if (name == "imagemap.AlternateText")
        m_strAlternateText = value.GetString();
    else if (name == "imagemap.Title")
        m_strTitle = value.GetString();
    return true;
}

// The dialog works on its own copy of the hot spots, so cancelling leaves the object as it was.
void CWebImageMap::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CHotSpotsDlg dialog(ui ? ui->GetMainWindow() : nullptr, wxHotSpotsProperty::DialogId, _("Hot spots"),
                        wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrHotSpots = m_arrHotSpots;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The dialog's own OnOK runs after the modal loop has ended and before its list is read back
    // below.
    dialog.OnOK();
    // The change is opened before the list is replaced and committed after it, so that it encloses
    // the edit.
    CPageChange change(m_pDoc, m_pPageItem);
    m_arrHotSpots = dialog.m_arrHotSpots;
    Invalidate();
    change.Commit(CPageChange::Refresh);
}
