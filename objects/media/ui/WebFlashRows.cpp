// CWebFlash: the inspector rows, their edits and the double-click movie
// chooser. The choices of Quality, Scale and Window Mode are the movie's
// parameter values and stay untranslated; a typed value is taken as typed.
#include "objects/media/WebFlash.h"

#include "controls/FilePropertyEx.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/media/ui/FlashVariableProperty.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
// Shows the Flash movie's settings as inspector rows and writes edited rows back into the object's
// members. PopulatePropertyGrid builds its rows from the members, giving each a translated label
// and an untranslated name; ApplyValue finds the member again by that name, so both must spell it
// alike. Both let CBriselObject go first. OnEditProperties is a second way to set the movie file,
// through a chooser dialog and a page change.
wxPGChoices Choices(std::initializer_list<const char*> texts)
{
    wxPGChoices choices;
    for (const char* text : texts)
        choices.Add(text);
    return choices;
}

wxString TextOf(const wxVariant& value)
{
    // A variant of another type, such as the null variant of a row without a value, gives empty
    // text instead of being converted.
    return value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
}

bool FlagOf(const wxVariant& value)
{
    // The type is tested first because GetBool raises a wxWidgets assertion on a variant it cannot
    // convert; such a value counts as off.
    return value.GetType() == wxPG_VARIANT_TYPE_BOOL && value.GetBool();
}
} // namespace

void CWebFlash::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    page->Append(new wxPropertyCategory(_("Miscellaneous"), "Miscellaneous"));
    // The page owns a row once it is appended, so nothing here deletes it. The row is returned so
    // that attributes can still be set on it, as for the alternative image.
    auto add = [page](wxPGProperty* row, const wxString& help) {
        page->Append(row);
        page->SetPropertyHelpString(row, help);
        return row;
    };
    add(new wxBoolProperty(_("Allow Fullscreen"), "Allow Fullscreen", m_bAllowFullscreen),
        _("Indicates whether to allow full screen mode."));
    wxPGProperty* image = add(new wxFilePropertyEx(_("Alternative Image"), "Alternative Image", m_strAltImage),
                              _("This image will be displayed if the browser does not support flash."));
    // Descriptions and patterns alternate between the bars, five pairs in all. A translation must
    // keep that pairing, or a description would be read as a pattern.
    page->SetPropertyAttribute(
        image, wxPG_FILE_WILDCARD,
        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
          "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(image, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
    add(new wxBoolProperty(_("Auto Start"), "Auto Start", m_bAutoStart),
        _("Indicates whether the media file should start automatically when the site visitor opens the page."));
    add(new wxBoolProperty(_("Display Menu"), "Display Menu", m_bDisplayMenu),
        _("Indicates whether to display the full menu."));
    add(new wxFlashVariableProperty(_("Flash Variables"), "Flash Variables", m_arrFlashVars),
        _("Add or edit flash variables."));
    add(new wxFilePropertyEx(_("Filename"), "Filename", m_strFileName), _("Specifies the filename of the flash movie."));
    add(new wxBoolProperty(_("Loop"), "Loop", m_bLoop), _("Indicates whether to replay the media file when it ends."));
    wxPGChoices quality = Choices({"AutoLow", "AutoHigh", "Low", "Medium", "High", "Best"});
    wxPGChoices scale = Choices({"ShowAll", "NoBorder", "ExactFit"});
    wxPGChoices modes = Choices({"Window", "Opaque", "Transparent"});
    add(new wxEditEnumProperty(_("Quality"), "Quality", quality, m_strQuality),
        _("Specifies the display quality."));
    add(new wxEditEnumProperty(_("Scale"), "Scale", scale, m_strScale),
        _("Specifies how the movie fits in the frame."));
    add(new wxBoolProperty(_("Use SWF Object"), "Use SWF Object", m_bUseSwfObject),
        _("Specifies whether to use the SWFObject script instead of the W3C incompliant <object> and <embed> tags."));
    add(new wxStringProperty(_("Version"), "Version", m_strVersion),
        _("Specifies the minimum Flash version number that the movie needs to play correctly."));
    add(new wxEditEnumProperty(_("Window Mode"), "Window Mode", modes, m_strWindowMode),
        _("Specifies the window mode of the flash movie."));
}

bool CWebFlash::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    // A row the base class takes never reaches the names below, so a new row here must not reuse a
    // name the base class handles.
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    // Quality, Scale and Window Mode do not use this variant: they read GetValueAsString, which
    // gives the row's text whether it was picked from the list or typed.
    const wxVariant value = property->GetValue();
    if (name == "Allow Fullscreen")
        m_bAllowFullscreen = FlagOf(value);
    else if (name == "Auto Start")
        m_bAutoStart = FlagOf(value);
    else if (name == "Display Menu")
        m_bDisplayMenu = FlagOf(value);
    else if (name == "Filename")
    {
        m_strFileName = TextOf(value);
        // Of the rows handled here, only the two that name files, this one and Alternative Image,
        // also call SetModifiedAssets.
        SetModifiedAssets(true);
    }
    else if (name == "Alternative Image")
    {
        m_strAltImage = TextOf(value);
        SetModifiedAssets(true);
    }
    else if (name == "Loop")
        m_bLoop = FlagOf(value);
    else if (name == "Quality")
        m_strQuality = property->GetValueAsString();
    else if (name == "Scale")
        m_strScale = property->GetValueAsString();
    else if (name == "Use SWF Object")
        m_bUseSwfObject = FlagOf(value);
    else if (name == "Version")
        m_strVersion = TextOf(value);
    else if (name == "Window Mode")
        m_strWindowMode = property->GetValueAsString();
    else if (name == "Flash Variables")
        m_arrFlashVars = value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING ? value.GetArrayString() : wxArrayString();
    // Every path returns true, also for a null row or a name that matches nothing, so the result
    // does not tell whether a member changed.
    return true;
}

void CWebFlash::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CFileChooserDlg chooser(ui ? ui->GetMainWindow() : nullptr, _("Select a file"), wxString(), wxString(),
                            _("All Files (*.*)|*.*"), wxFD_OPEN);
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    // Made only after a file was confirmed, so a cancelled dialog starts no page change. The
    // assignment has to stay between this line and Commit.
    CPageChange change(m_pDoc, m_pPageItem);
    m_strFileName = chooser.GetPath();
    SetModifiedAssets(true);
    change.Commit(CPageChange::Refresh);
    // The Filename row was built from the previous value, so the grid is refreshed once the member
    // holds the new path. Without a user interface object this is skipped, and the dialog above
    // had no parent.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
