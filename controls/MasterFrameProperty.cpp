/*
 * Shows a page link by the page's name and lets the user replace it through a modal page picker.
 * OnEvent reads the page id out of the stored link to preselect that page, then writes the chosen
 * page back in the same form.
 */
#include "controls/MasterFrameProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxMasterFrameProperty, wxPGProperty);

namespace
{
const char kPageLink[] = "smartlink://page";
// Digits of the page id after the link's marker.
const size_t kPageIdDigits = 5;
} // namespace

wxMasterFrameProperty::wxMasterFrameProperty(const wxString& label, const wxString& name, const wxString& value)
    : wxPGProperty(label, name)
{
    m_value = value;
    // Keeps the text from being typed over, while the editor class below still supplies the
    // button.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxMasterFrameProperty::~wxMasterFrameProperty() = default;

const wxPGEditor* wxMasterFrameProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxMasterFrameProperty::ValueToString(wxVariant& value, int /*argFlags*/) const
{
    wxString text = value.IsNull() ? wxString() : value.GetString();
    if (text.Contains(kPageLink))
        return GetPageName(text, m_pDoc, m_pPageItem);
    return text;
}

bool wxMasterFrameProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    // Events other than the row's own button are left to the grid.
    if (event.GetEventType() != wxEVT_BUTTON || !propgrid->IsMainButtonEvent(event))
        return false;

    CSelectPageDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("Select Page"), wxDefaultPosition,
                          wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_pDoc = m_pDoc;
    // Leaves the row's own page out of the choice.
    dialog.m_pExcludedItem = m_pPageItem;
    dialog.m_bAllowFolders = false;
    dialog.m_bShowExternalFiles = false;

    const wxString text = GetValue().IsNull() ? wxString() : GetValue().GetString();
    const int marker = text.Find(kPageLink);
    if (marker != wxNOT_FOUND && m_pDoc)
    {
        const wxString digits = text.Mid(static_cast<size_t>(marker) + wxStrlen(kPageLink), kPageIdDigits);
        long pageId = 0;
        for (wxUniChar c : digits)
        {
            // Stops at the first character that is no digit, so "12a" gives 12 and no digits at
            // all give 0.
            if (c < '0' || c > '9')
                break;
            pageId = pageId * 10 + (c.GetValue() - '0');
        }
        // An id that no page has leaves the picker without a preselection.
        if (CBriselPageItem* page = m_pDoc->FindPageID(static_cast<int>(pageId)))
        {
            dialog.m_pSelectedItem = page;
            dialog.m_strSelectedName = page->m_strName;
        }
    }

    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // SetValueInEvent hands the value to the grid as a pending change instead of writing m_value
    // directly. The id is padded to the width read above, so 12 is stored as 00012. OK without a
    // selected page keeps the old value.
    if (dialog.m_pSelectedItem)
        SetValueInEvent(wxVariant(wxString::Format("smartlink://page%05d", dialog.m_pSelectedItem->m_nPageID)));
    return true;
}
