// CWebInlineFrame: the inspector rows and the link editor of its address.
#include "objects/master/WebInlineFrame.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/LinkProperty.h"
#include "core/ModalDialog.h"
#include "dialogs/LinkDlg.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/ui/LightboxRows.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/ui/MasterRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;

// Builds the rows in the order base, margin, border, miscellaneous, shadow and lightbox. The
// border and miscellaneous rows are found again in ApplyValue by category and name, the others by
// the helpers that belong to them.
void CWebInlineFrame::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // The frame shows its margins; the base leaves them out by default.
    ProperyInsertMargin(page);

    using namespace LayerRows;
    AddCategory(page, MasterRows::Border);
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(BorderColor), BorderColor, m_colBorder),
           _("Specifies the color of the border."));
    // Nine labels, with "Default" in front, so the numbers are one higher than in the content
    // placeholder's list: "Dotted" is 1 here and 0 there. Border styles cannot be copied between
    // the two classes as plain numbers.
    AddChoice(page, BorderStyle, wxString(),
              Choices({"Default", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"}),
              m_nBorderStyle, _("Specifies the style of the border."));
    AddSpin(page, BorderWidth, wxString(), m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    AddCategory(page, MasterRows::Miscellaneous);
    AddRow(page, new wxStringProperty(wxGetTranslation(MasterRows::AlternateText), MasterRows::AlternateText,
                                      m_strAltText),
           _("The alternate text displayed when the object cannot be shown."));
    AddRow(page, new wxStringProperty(wxGetTranslation(MasterRows::FrameName), MasterRows::FrameName, m_strFrameName),
           _("Name of the inline frame."));
    AddChoice(page, MasterRows::Scrollbars, wxString(), Choices({"If Needed", "Never", "Always"}), m_nScrollbars,
              _("Specifies whether the inline frame should have scrolling capability."));
    auto* link = new wxLinkProperty(wxGetTranslation(MasterRows::URL), MasterRows::URL, m_strURL);
    // The link row needs the document and the page in addition to its text; they are set before
    // the row is added.
    link->m_pDoc = m_pDoc;
    link->m_pPageItem = m_pPageItem;
    link->m_bReduced = true;
    AddRow(page, link, _("Specifies the URL of the page to be displayed inside the inline frame."));

    ProperyInsertShadow(page);
    LightboxRows::Insert(page, m_bLightbox, m_nLightboxWidth, m_nLightboxHeight, m_strLightboxSettings,
                         m_strLightboxTitle, m_strPreviewImage);
}

// Offers the property to one handler after another: the base class, the border and miscellaneous
// categories, the lightbox rows, the margin and last the shadow. The first that takes it ends the
// search. The result is false only for a null property; the shadow helper's answer is not passed
// on.
bool CWebInlineFrame::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    wxPGProperty* parent = property->GetParent();
    const wxString category = parent ? parent->GetName() : wxString();
    using namespace LayerRows;
    if (category == MasterRows::Border)
    {
        if (name == BorderColor)
        {
            wxColour colour;
            colour << property->GetValue();
            // An unspecified colour is not valid and leaves the border colour unchanged.
            if (colour.IsOk())
                m_colBorder = colour;
        }
        else if (name == BorderStyle)
            m_nBorderStyle = std::clamp(IntValue(property), 0, 8);
        else if (name == BorderWidth)
            m_nBorderWidth = std::clamp(IntValue(property), 0, 99);
        return true;
    }
    if (category == MasterRows::Miscellaneous)
    {
        if (name == MasterRows::AlternateText)
            m_strAltText = property->GetValueAsString();
        else if (name == MasterRows::FrameName)
            m_strFrameName = property->GetValueAsString();
        else if (name == MasterRows::Scrollbars)
            m_nScrollbars = std::clamp(IntValue(property), 0, 2);
        else if (name == MasterRows::URL)
            m_strURL = property->GetValueAsString();
        return true;
    }
    bool previewChanged = false;
    // The six fields are listed in the same order as in the LightboxRows::Insert call. The list is
    // positional, so two texts swapped by mistake would still compile.
    LightboxRows::SValues values{m_bLightbox, m_nLightboxWidth, m_nLightboxHeight, m_strLightboxSettings,
                                 m_strLightboxTitle, m_strPreviewImage};
    if (LightboxRows::Apply(property, values, previewChanged))
    {
        // The picture is loaded again only when its file changed, not for a new lightbox size or
        // title. The old bitmap is dropped first so that it cannot remain under the new name if
        // loading brings nothing.
        if (previewChanged)
        {
            m_bmpPreview = wxBitmap();
            LoadObjectImage(m_bmpPreview, m_strPreviewImage);
            m_bAssetsModified = true;
        }
        return true;
    }
    if (PropertyApplyMargin(property))
        return true;
    PropertyApplyShadow(property);
    return true;
}

// Edits the address in the link dialog. Cancelling returns before the change object is created and
// leaves the address alone.
void CWebInlineFrame::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CLinkDlg dialog(ui ? ui->GetMainWindow() : nullptr, false, true, 10002, _("Link"), wxDefaultPosition,
                    wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The document, the page and the present link are set before OnInitDialog, so the dialog
    // starts from the current address.
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_strLink = m_strURL;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    CPageChange change(m_pDoc, m_pPageItem);
    // OnOK is called here by hand once the modal loop has ended, and m_strLink is read only after
    // it. Reading the link earlier would bypass that step.
    dialog.OnOK();
    m_strURL = dialog.m_strLink;
    Invalidate();
    // Refresh alone is enough: a new address changes neither the place nor the size of the frame.
    change.Commit(CPageChange::Refresh);
    // The URL row shows the new address.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
