/*
 * Lets an item editor choose a link that is either a typed address or a page of the project.
 * m_strLink holds the link to be stored, m_strURL the text on display, and m_nLinkType says which
 * of the two modes applies. A derived dialog builds the controls with CreateLinkControls, then
 * calls InitLink to pick the mode from the stored link, and finally TakeLink. In page mode the
 * display text is not the link, so the two strings must not be mixed up.
 */
#include "objects/feed/ui/LinkItemDlg.h"

#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_ABSTRACT_CLASS(CLinkItemDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CLinkItemDlg, wxDialog)
    EVT_COMBOBOX(CLinkItemDlg::LinkTypeId, CLinkItemDlg::OnTypeSelected)
    EVT_BUTTON(CLinkItemDlg::SelectId, CLinkItemDlg::OnSelectClick)
    EVT_TEXT(CLinkItemDlg::UrlId, CLinkItemDlg::OnUrlTextUpdated)
wxEND_EVENT_TABLE()

void CLinkItemDlg::CreateLinkControls(wxBoxSizer* sizer)
{
    auto* box = new wxStaticBox(this, wxID_ANY, _("Link"));
    auto* group = new wxStaticBoxSizer(box, wxHORIZONTAL);
    sizer->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    group->Add(rows, 1, wxALIGN_CENTER_VERTICAL, 0);

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(first, 0, 0, 0);
    first->Add(new wxStaticText(this, wxID_STATIC, _("&Link To:"), wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(50, 10))),
               0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString types;
    // The order of the entries must match the values of LinkWeb and LinkPage, which are used as
    // indexes into this box.
    types.Add(_("Web Site"));
    types.Add(_("Page in this project"));
    m_pLinkTypeCombo = new wxComboBox(this, LinkTypeId, wxEmptyString, wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(100, -1)), types, wxCB_READONLY);
    first->Add(m_pLinkTypeCombo, 0, wxALL, 5);

    auto* second = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(second, 0, wxEXPAND, 0);
    m_pUrlLabel = new wxStaticText(this, UrlLabelId, _("&URL:"), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 10)));
    second->Add(m_pUrlLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pUrlCtrl = new wxTextCtrl(this, UrlId, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, -1)));
    second->Add(m_pUrlCtrl, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_pSelectButton = new wxButton(this, SelectId, _("&Select..."));
    second->Add(m_pSelectButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM | wxRIGHT, 5);

    // SetValidator keeps a clone, but the clone points at m_strURL. From here on the data
    // transfers move text between that member and the field.
    m_pUrlCtrl->SetValidator(wxGenericValidator(&m_strURL));
}

void CLinkItemDlg::ShowSelect(bool shown)
{
    m_pSelectButton->Show(shown);
    // Hiding or showing the button changes the room left for the text field, which takes effect
    // only with a new layout.
    Layout();
}

void CLinkItemDlg::InitLink()
{
    const wxString link = m_strLink;
    auto pageMode = [this] {
        m_nLinkType = LinkPage;
        m_pUrlCtrl->Enable(false);
        m_pUrlLabel->SetLabel(_("Page:"));
        ShowSelect(true);
    };
    auto webMode = [this](const wxString& shown) {
        m_nLinkType = LinkWeb;
        m_strURL = shown;
        m_pUrlCtrl->Enable(true);
        m_pUrlLabel->SetLabel(_("URL:"));
        ShowSelect(false);
    };
    if (link.empty())
    {
        // A new item starts in the page mode.
        m_nLinkType = LinkPage;
        // Clears the link and shows the prompt, so an item for which no page is picked keeps an
        // empty link.
        OnSelchangeType();
    }
    else if (link.Contains(wxS(":")))
    {
        // A link that starts with "mailto:" gives "mailto" and opens in web mode like the other
        // schemes; only "smartlink" leads to page mode.
        const wxString scheme = link.BeforeFirst(':').Lower();
        if (scheme != wxS("smartlink"))
            webMode(link);
        else
        {
            pageMode();
            CBriselPageItem* page = nullptr;
            if (link.StartsWith(wxS("smartlink://page")))
            {
                long id = 0;
                link.Mid(16, 5).ToLong(&id);
                page = m_pDoc ? m_pDoc->FindPageID(static_cast<int>(id)) : nullptr;
            }
            if (page)
            {
                wxString copy = link;
                m_strURL = GetPageName(copy, m_pDoc, m_pPageItem);
            }
            else
            {
                // Another smart link, or a page that is gone: shown as it
                // is and kept unless the user picks a page or types one.
                const wxString described = GetSmartLinkDescription(link, m_pDoc);
                m_strURL = described.empty() ? link : described;
            }
        }
    }
    else
    {
        // A relative link from older projects names a page by its file.
        CBriselPageItem* page = nullptr;
        if (link.Contains(wxS("./")))
        {
            // "./about.html" gives "about.html" and then the page name "about". "../about.html"
            // passes the test above as well.
            wxString name = link.AfterLast('/');
            if (name.Contains(wxS(".")))
                name = name.BeforeLast('.');
            page = m_pDoc ? m_pDoc->FindPageName(name) : nullptr;
        }
        if (page)
        {
            pageMode();
            // Only the display text is set. m_strLink keeps the relative link, which is stored
            // again if the user picks no other page.
            m_strURL = link;
        }
        else
            webMode(link);
    }
    m_pLinkTypeCombo->SetSelection(m_nLinkType);
    TransferDataToWindow();
    m_pLinkTypeCombo->SetSelection(m_nLinkType);
}

// Resets the link for the mode already set in m_nLinkType, so callers set that first. Switching to
// page mode discards the earlier link, and the prompt is mere display text that TakeLink does not
// store.
void CLinkItemDlg::OnSelchangeType()
{
    if (m_nLinkType == LinkPage)
    {
        ShowSelect(true);
        m_pSelectButton->SetLabel(_("Select..."));
        m_pUrlCtrl->Enable(false);
        m_pUrlLabel->SetLabel(_("Page:"));
        m_strLink.clear();
        m_strURL = _("Click 'Select' to choose a page");
    }
    else if (m_nLinkType == LinkWeb)
    {
        // Text containing "./" is kept as a relative link. Other text, such as the prompt of the
        // page mode, gives way to the start of an address.
        if (!m_strURL.Contains(wxS("./")))
            m_strURL = wxS("http://");
        ShowSelect(false);
        m_pUrlCtrl->Enable(true);
        m_pUrlLabel->SetLabel(_("&URL:"));
    }
    TransferDataToWindow();
    m_pLinkTypeCombo->SetSelection(m_nLinkType);
}

void CLinkItemDlg::OnTypeSelected(wxCommandEvent& event)
{
    // Fetches what the user has typed before OnSelchangeType writes the members back to the
    // controls, which would otherwise undo edits in other fields with validators.
    TransferDataFromWindow();
    // No selection (-1) counts as web mode.
    m_nLinkType = m_pLinkTypeCombo->GetSelection() == LinkPage ? LinkPage : LinkWeb;
    OnSelchangeType();
    event.Skip();
}

void CLinkItemDlg::OnSelectClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_nLinkType != LinkPage)
        return;
    CSelectPageDlg picker(this, PickerId, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    picker.m_pDoc = m_pDoc;
    picker.OnInitDialog();
    if (ShowModalDialog(picker) != wxID_OK)
        return;
    // The user's other edits stay.
    TransferDataFromWindow();
    // OK without a selected page leaves the former link in place. The number is padded with zeros
    // to five digits, page 12 becoming "00012", because InitLink reads exactly five.
    if (picker.m_pSelectedItem)
        m_strLink = wxString::Format("smartlink://page%05d", picker.m_pSelectedItem->m_nPageID);
    m_nLinkType = LinkPage;
    wxString copy = m_strLink;
    // Has to come after the transfer from the window, which puts the field's old text into
    // m_strURL.
    m_strURL = m_strLink.empty() ? wxString() : GetPageName(copy, m_pDoc, m_pPageItem);
    TransferDataToWindow();
    m_pLinkTypeCombo->SetSelection(m_nLinkType);
}

void CLinkItemDlg::OnUrlTextUpdated(wxCommandEvent& event)
{
    event.Skip();
}

// Called when the editor's values are collected. In page mode the field shows a name or the
// prompt, while m_strLink already holds the link, so the field is read in web mode only.
void CLinkItemDlg::TakeLink()
{
    if (m_nLinkType == LinkWeb)
        m_strLink = m_pUrlCtrl->GetValue();
}
