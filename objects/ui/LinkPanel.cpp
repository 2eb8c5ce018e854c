/*
 * Lets the user edit one link and its target as a form, and turns the form back into the two
 * strings the caller holds. SetContext comes first, then ShowLink parses the strings into m_Link
 * and fills the controls; ComposeLink goes the other way. The handlers that change the form pull
 * the controls into m_Link with ReadForm, alter it and push it back with ShowForm, which ends in
 * UpdateControls to show and enable what fits the link type. m_bEdited records whether the user
 * changed something, and without it ComposeLink writes nothing.
 */
#include "objects/ui/LinkPanel.h"

#include "core/ModalDialog.h"
#include "dialogs/PopupWindowDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageHelpers.h"
#include "objects/master/WebInlineFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CLinkPanel, wxPanel)
    EVT_CHOICE(CLinkPanel::LinkTypeId, CLinkPanel::OnTypeSelected)
    EVT_CHOICE(CLinkPanel::TargetKindId, CLinkPanel::OnTargetTypeSelected)
    EVT_BUTTON(CLinkPanel::SelectId, CLinkPanel::OnSelectClick)
    EVT_BUTTON(CLinkPanel::SettingsId, CLinkPanel::OnPopupPropertiesClick)
wxEND_EVENT_TABLE()
// clang-format on

CLinkPanel::CLinkPanel(wxWindow* parent, CLinkForm& link, bool& edited)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_Link(link), m_bEdited(edited)
{
    CreateControls();
}

void CLinkPanel::CreateControls()
{
    // Dialog units follow the panel's font, so the columns keep their proportions with larger
    // text. The -1 leaves the height to each control.
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    const int wide = ConvertDialogToPixels(wxSize(250, -1)).x;
    const int narrow = ConvertDialogToPixels(wxSize(100, -1)).x;
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    // Gives the row labels one common width, so the fields beside them line up across the groups.
    auto label = [&](wxWindow* parent, const wxString& text, int id = wxID_STATIC) {
        return new wxStaticText(parent, id, text, wxDefaultPosition, wxSize(labelWidth, -1));
    };

    // Link: its type, the address (or the page, or the smart link), the anchor.
    wxStaticBoxSizer* link = new wxStaticBoxSizer(wxVERTICAL, this, _("Link"));
    wxWindow* box = link->GetStaticBox();
    // The order is the numbering of the link types: ShowForm selects an entry by m_nType, ReadForm
    // stores the selection back, and OnTypeSelected uses the same index for its prefixes. A type
    // added or moved here must change there too.
    wxArrayString types;
    for (const char* type : {"Web Site", "Page in this project", "Email Address", "File", "Smart Link", "FaceTime",
                             "Phone Number", "SMS", "Skype"})
        types.Add(wxGetTranslation(type));
    wxBoxSizer* typeRow = new wxBoxSizer(wxHORIZONTAL);
    typeRow->Add(label(box, _("&Link To:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pLinkType = new wxChoice(box, LinkTypeId, wxDefaultPosition, wxSize(narrow, -1), types);
    typeRow->Add(m_pLinkType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(typeRow, 0, wxEXPAND);
    wxBoxSizer* urlRow = new wxBoxSizer(wxHORIZONTAL);
    m_pUrlLabel = label(box, _("&URL:"), UrlLabelId);
    urlRow->Add(m_pUrlLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pUrl = new wxTextCtrl(box, UrlId, wxEmptyString, wxDefaultPosition, wxSize(wide, -1));
    urlRow->Add(m_pUrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The position in this list is what m_nSmartLink holds, so the order must stay in step with
    // it.
    wxArrayString smart;
    for (const char* action : {"Parent page", "Child page", "Next page", "Previous page", "Back",
                               "Close the current browser window", "Print the current page", "Reload Page"})
        smart.Add(wxGetTranslation(action));
    m_pSmartLink = new wxChoice(box, SmartLinkId, wxDefaultPosition, wxSize(narrow, -1), smart);
    // Shares its place in the row with the address field; UpdateControls shows one of the two,
    // depending on the type.
    m_pSmartLink->Hide();
    urlRow->Add(m_pSmartLink, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The button chooses the page (or file) the row above names.
    m_pSelect = new wxButton(box, SelectId, _("&Select..."));
    urlRow->Add(m_pSelect, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(urlRow, 0, wxEXPAND);
    wxBoxSizer* anchorRow = new wxBoxSizer(wxHORIZONTAL);
    anchorRow->Add(label(box, _("Anchor:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pAnchor = new wxComboBox(box, AnchorId, wxEmptyString, wxDefaultPosition, wxSize(narrow, -1));
    anchorRow->Add(m_pAnchor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(anchorRow, 0, wxEXPAND);
    column->Add(link, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // Target: how the link opens, the window or frame, popup and lightbox settings.
    wxStaticBoxSizer* target = new wxStaticBoxSizer(wxVERTICAL, this, _("Target Window or Frame"));
    box = target->GetStaticBox();
    // The index of an entry is stored as m_nTargetKind and also picks the default target in
    // OnTargetTypeSelected, so the order matters here as well.
    wxArrayString kinds;
    for (const char* kind : {"Open in the same browser window", "Open in a new browser window",
                             "Open in a popup window", "Open in another window or frame", "Open in a lightbox"})
        kinds.Add(wxGetTranslation(kind));
    wxBoxSizer* targetRow = new wxBoxSizer(wxHORIZONTAL);
    targetRow->Add(label(box, _("&Target:"), 11102), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pTargetKind = new wxChoice(box, TargetKindId, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(140, -1)).x, -1), kinds);
    targetRow->Add(m_pTargetKind, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    targetRow->AddStretchSpacer(1);
    targetRow->Add(new wxStaticText(box, 11103, _("&Value:"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Only suggestions: the field takes any typed name, and ShowLink adds the IDs of the page's
    // inline frames.
    const wxString names[] = {"_blank", "_self", "_parent", "_top"};
    m_pTarget = new wxComboBox(box, TargetId, wxEmptyString, wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1), 4, names, wxCB_DROPDOWN);
    targetRow->Add(m_pTarget, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    target->Add(targetRow, 0, wxEXPAND);
    wxBoxSizer* settingsRow = new wxBoxSizer(wxHORIZONTAL);
    settingsRow->AddStretchSpacer(1);
    m_pSettings = new wxButton(box, SettingsId, _("Settings..."));
    settingsRow->Add(m_pSettings, 0, wxALL, 5);
    target->Add(settingsRow, 0, wxEXPAND);
    column->Add(target, 0, wxEXPAND | wxALL, 5);

    // Kept in a member because UpdateControls shows or hides the group as a whole.
    m_pParametersGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, _("URL Parameters for Internal Links"));
    box = m_pParametersGroup->GetStaticBox();
    m_pParametersGroup->Add(label(box, _("Parameters:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pParameters = new wxTextCtrl(box, ParametersId, wxEmptyString, wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(200, -1)).x, -1));
    m_pParametersGroup->Add(m_pParameters, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(m_pParametersGroup, 0, wxEXPAND | wxALL, 5);

    // Any edit of a link control means the link is composed anew on OK.
    for (int id : {UrlId, ParametersId})
        Bind(wxEVT_TEXT, &CLinkPanel::OnLinkEdited, this, id);
    // A combo box reports typing and picking from its list as different events, so both are bound.
    // The type and target choices are absent here because their own handlers set m_bEdited.
    for (int id : {AnchorId, TargetId})
    {
        Bind(wxEVT_TEXT, &CLinkPanel::OnLinkEdited, this, id);
        Bind(wxEVT_COMBOBOX, &CLinkPanel::OnLinkEdited, this, id);
    }
    Bind(wxEVT_CHOICE, &CLinkPanel::OnLinkEdited, this, SmartLinkId);
    SetSizer(column);
}

// Has to run before ShowLink, which looks up pages through these two. Without a document, a link
// that carries a page number is shown as a missing page.
void CLinkPanel::SetContext(CBriselDoc* doc, CBriselPageItem* item)
{
    m_pDoc = doc;
    m_pPageItem = item;
}

void CLinkPanel::ShowLink(const wxString& link, const wxString& target)
{
    // Starting from a fresh form keeps popup, lightbox or anchor settings of a link shown earlier
    // from leaking into this one.
    m_Link = CLinkForm();
    m_Link.Parse(link, target);
    if (link.empty())
    {
        // A new link starts as a page of the project, waiting for
        // "Select..."; confirmed as it is, the link stays empty.
        m_Link.m_nType = CLinkForm::TypePage;
        m_Link.m_nPageID = -1;
        m_Link.m_strAddress.clear();
    }
    else if (m_Link.m_nType == CLinkForm::TypeWebSite && m_Link.m_strAddress.Contains("./"))
    {
        // A relative path whose file name is a page of the site
        // ("./about.html") is a link to that page; the path is kept.
        CLinkForm resolved;
        // The first Parse had no project to search. This one gets the document and the page, and
        // its result is taken only if it names a page; otherwise the link stays a web address.
        resolved.Parse(link, target, m_pDoc, m_pPageItem);
        if (resolved.m_nType == CLinkForm::TypePage)
            m_Link = resolved;
    }
    CBriselPageItem* linked = nullptr;
    if (m_Link.m_nType == CLinkForm::TypePage && m_pDoc && m_Link.m_nPageID >= 0)
        linked = m_pDoc->FindPageID(m_Link.m_nPageID);
    // The anchors offered are those of the page linked to. While no such page is known, the
    // panel's own page supplies them.
    FillBookmarks(linked ? linked : m_pPageItem);
    // The inline frames of the page are targets too.
    if (m_pPageItem)
    {
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        {
            // The lookup keeps a frame from being listed twice, for instance when ShowLink runs
            // again on the same page.
            if (object && object->IsKindOf(wxCLASSINFO(CWebInlineFrame)) &&
                m_pTarget->FindString(object->m_strID) == wxNOT_FOUND)
                m_pTarget->Append(object->m_strID);
        }
    }
    ShowForm();
    // Comes last, so that a link which has only been displayed counts as untouched.
    m_bEdited = false;
}

void CLinkPanel::ComposeLink(wxString& link, wxString& target)
{
    // A link left alone is kept as it came, whatever its page or anchor.
    if (!m_bEdited)
        return;
    // Takes over what the controls hold now: typing in a field only sets m_bEdited and does not
    // update m_Link.
    ReadForm();
    link = m_Link.ComposeLink();
    target = m_Link.ComposeTarget();
}

void CLinkPanel::FillBookmarks(CBriselPageItem* item)
{
    // Emptying the list can take the field's text with it, so callers run this before ShowForm,
    // which writes the anchor back. The blank first entry lets the user choose no anchor.
    m_pAnchor->Clear();
    m_pAnchor->Append(wxString());
    // As the link dialog: only the anchors a link reaches, each name once.
    for (const wxString& name : ReachableBookmarks(item))
        m_pAnchor->Append(name);
}

void CLinkPanel::ShowForm()
{
    m_pLinkType->SetSelection(m_Link.m_nType);
    m_pSmartLink->SetSelection(m_Link.m_nSmartLink);
    wxString shown = m_Link.m_strAddress;
    if (m_Link.m_nType == CLinkForm::TypePage)
    {
        // The page as it will be named on the site, or that it is gone.
        CBriselPageItem* page = m_pDoc && m_Link.m_nPageID >= 0 ? m_pDoc->FindPageID(m_Link.m_nPageID) : nullptr;
        if (page && !m_Link.m_strAddress.empty() && !m_Link.m_strAddress.StartsWith("smartlink://"))
            shown = page->m_strName; // a relative path naming the page
        else if (page)
        {
            // A copy is handed over, so the form's own address stays out of the call.
            wxString address = m_Link.m_strAddress;
            shown = GetPageName(address, m_pDoc, m_pPageItem);
        }
        else if (m_Link.m_nPageID >= 0)
            shown = _("(missing page)");
        else
            shown = _("Click 'Select' to choose a page");
    }
    // ChangeValue, unlike SetValue, sends no text event. With SetValue, filling the form would
    // reach OnLinkEdited and mark the link as edited.
    m_pUrl->ChangeValue(shown);
    m_pAnchor->ChangeValue(m_Link.m_strAnchor);
    m_pParameters->ChangeValue(m_Link.m_strParameters);
    m_pTargetKind->SetSelection(m_Link.m_nTargetKind);
    m_pTarget->ChangeValue(m_Link.ComposeTarget());
    UpdateControls();
}

void CLinkPanel::ReadForm()
{
    // No selection gives -1, which is read as a web site here and as the same window for the
    // target kind below.
    const int type = m_pLinkType->GetSelection();
    m_Link.m_nType = type < 0 ? CLinkForm::TypeWebSite : type;
    // For a page the field shows a name or a hint such as "(missing page)", and for a smart link
    // it is hidden. Reading it back would overwrite the real address with display text.
    if (m_Link.m_nType != CLinkForm::TypePage && m_Link.m_nType != CLinkForm::TypeSmartLink)
        m_Link.m_strAddress = m_pUrl->GetValue();
    m_Link.m_nSmartLink = std::max(0, m_pSmartLink->GetSelection());
    m_Link.m_strAnchor = m_pAnchor->GetValue().Strip(wxString::both);
    // Parameters and anchor belong to page links; for any other type both are emptied, so
    // leftovers of an earlier choice do not end up in the link.
    m_Link.m_strParameters = m_Link.m_nType == CLinkForm::TypePage ? m_pParameters->GetValue() : wxString();
    if (m_Link.m_nType != CLinkForm::TypePage)
        m_Link.m_strAnchor.clear();
    const int kind = m_pTargetKind->GetSelection();
    m_Link.m_nTargetKind = kind < 0 ? CLinkForm::TargetSame : kind;
    m_Link.m_strTarget = m_pTarget->GetValue();
}

void CLinkPanel::UpdateControls()
{
    const int type = m_Link.m_nType;
    // True for email, FaceTime, phone, SMS and Skype. These hand over to another program, so the
    // choice of a window or frame is disabled.
    const bool scheme = type == CLinkForm::TypeEmail || type >= CLinkForm::TypeFaceTime;
    m_pSmartLink->Show(type == CLinkForm::TypeSmartLink);
    m_pUrl->Show(type != CLinkForm::TypeSmartLink);
    m_pUrl->Enable(type != CLinkForm::TypePage);
    m_pAnchor->Enable(type == CLinkForm::TypePage);
    m_pSelect->Show(type == CLinkForm::TypePage || type == CLinkForm::TypeFile);
    m_pSelect->SetLabel(type == CLinkForm::TypeFile ? _("Browse...") : _("&Select..."));
    m_pTargetKind->Enable(!scheme);
    // The name can be typed only for "Open in another window or frame"; for the other kinds the
    // field just displays the composed target.
    m_pTarget->Enable(!scheme && m_Link.m_nTargetKind == CLinkForm::TargetFrame);
    m_pSettings->Enable(m_Link.m_nTargetKind == CLinkForm::TargetPopup ||
                        m_Link.m_nTargetKind == CLinkForm::TargetLightbox);
    // Parameters belong to pages of the project only.
    GetSizer()->Show(m_pParametersGroup, type == CLinkForm::TypePage, true);
    switch (type)
    {
    case CLinkForm::TypePage: m_pUrlLabel->SetLabel(_("Page:")); break;
    case CLinkForm::TypeFile: m_pUrlLabel->SetLabel(_("Filename:")); break;
    case CLinkForm::TypeSmartLink: m_pUrlLabel->SetLabel(_("Type:")); break;
    case CLinkForm::TypeWebSite: m_pUrlLabel->SetLabel(_("&URL:")); break;
    default: m_pUrlLabel->SetLabel(_("T&o:")); break;
    }
    // The dialog grows or shrinks with the parameters group.
    Layout();
    // Drops the cached best size, so that the sizing of the dialog below measures the panel with
    // its present controls.
    InvalidateBestSize();
    wxWindow* top = wxGetTopLevelParent(this);
    if (top && top->GetSizer())
    {
        top->Layout();
        // Sets the dialog's minimum size and fits it to its content, which is what lets it shrink
        // again when the parameters group is hidden.
        top->GetSizer()->SetSizeHints(top);
    }
}

void CLinkPanel::OnLinkEdited(wxCommandEvent& event)
{
    m_bEdited = true;
    // Lets the event travel on to other handlers of the same control.
    event.Skip();
}

void CLinkPanel::OnTypeSelected(wxCommandEvent& /*event*/)
{
    m_bEdited = true;
    // Reads the new type along with the other fields, so that their contents survive the ShowForm
    // at the end.
    ReadForm();
    // Indexed by link type. The empty entries are the page and the smart link, whose addresses are
    // not typed.
    static const char* const prefixes[] = {"http://", "", "mailto:", "file://", "", "facetime:", "tel:", "sms:",
                                           "skype:"};
    const int type = std::clamp(m_Link.m_nType, 0, 8);
    if (type == CLinkForm::TypePage)
    {
        // Forgets the page chosen before; with -1 the field asks the user to click "Select".
        m_Link.m_nPageID = -1;
        m_Link.m_strAddress.clear();
    }
    else if (type != CLinkForm::TypeSmartLink &&
             !(type == CLinkForm::TypeWebSite && m_Link.m_strAddress.Contains("./")))
        m_Link.m_strAddress = prefixes[type];
    // These types start again in the same window. For all but the file, UpdateControls also
    // disables the target choice, so the user could not reset an older target there.
    if (type == CLinkForm::TypeEmail || type >= CLinkForm::TypeFaceTime || type == CLinkForm::TypeFile)
    {
        m_Link.m_nTargetKind = CLinkForm::TargetSame;
        m_Link.m_strTarget.clear();
    }
    ShowForm();
}

void CLinkPanel::OnTargetTypeSelected(wxCommandEvent& /*event*/)
{
    m_bEdited = true;
    // Must precede the assignment below, because ReadForm copies the old text of the target field
    // into m_strTarget.
    ReadForm();
    // Indexed by target kind: "Open in a new browser window" is entry 1 and gives "_blank". The
    // frame entry is empty because the user has to name the frame.
    static const char* const targets[] = {"_self", "_blank", "_self", "", ""};
    m_Link.m_strTarget = targets[std::clamp(m_Link.m_nTargetKind, 0, 4)];
    ShowForm();
}

void CLinkPanel::OnSelectClick(wxCommandEvent& /*event*/)
{
    // Saves what was typed in the other fields first, since ShowForm rewrites them from m_Link. A
    // cancelled dialog returns without setting m_bEdited.
    ReadForm();
    if (m_Link.m_nType == CLinkForm::TypeFile)
    {
        wxFileDialog dialog(this, _("Select a file"), wxEmptyString, wxEmptyString, _("All Files (*.*)|*.*"),
                            wxFD_OPEN);
        if (ShowModalDialog(dialog) != wxID_OK || dialog.GetPath().empty())
            return;
        m_Link.m_strAddress = "file://" + dialog.GetPath();
    }
    else if (m_Link.m_nType == CLinkForm::TypePage)
    {
        CSelectPageDlg dialog(this, SelectPageDialogId, _("Select Page"));
        dialog.m_pDoc = m_pDoc;
        dialog.m_bShowExternalFiles = true;
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK || !dialog.m_pSelectedItem)
            return;
        m_Link.m_nPageID = dialog.m_pSelectedItem->m_nPageID;
        m_Link.m_strAddress = wxString::Format("smartlink://page%05d", m_Link.m_nPageID);
        // The old anchor belonged to the previous page. The list is then refilled from the new
        // page before ShowForm runs.
        m_Link.m_strAnchor.clear();
        FillBookmarks(dialog.m_pSelectedItem);
    }
    else
        return;
    m_bEdited = true;
    ShowForm();
}

void CLinkPanel::OnPopupPropertiesClick(wxCommandEvent& /*event*/)
{
    ReadForm();
    if (m_Link.m_nTargetKind == CLinkForm::TargetLightbox)
    {
        // Only name:value pairs are taken: the settings become part of a
        // script call on the published page.
        wxString text = CLinkForm::LightboxSettingsForEditing(m_Link.m_strLightbox);
        // Repeats until the settings are accepted or the user cancels. The typed text is kept in
        // text, so after the warning the user corrects it and need not start over; cancelling
        // leaves m_strLightbox as it was.
        while (true)
        {
            wxTextEntryDialog dialog(this, "Example:  width:250,height:250", "Lightbox Settings", text,
                                     wxOK | wxCANCEL | wxCENTRE | wxTE_MULTILINE);
            if (ShowModalDialog(dialog) != wxID_OK)
                return;
            text = dialog.GetValue();
            wxString cleaned;
            if (CLinkForm::CleanLightboxSettings(text, cleaned))
            {
                m_Link.m_strLightbox = cleaned;
                break;
            }
            wxMessageDialog message(this,
                                    _("Please enter the settings as name:value pairs separated by commas, "
                                      "using only letters, digits and . _ - # %."),
                                    "Lightbox Settings", wxOK | wxICON_WARNING);
            ShowModalDialog(message);
        }
    }
    else if (m_Link.m_nTargetKind == CLinkForm::TargetPopup)
    {
        CPopupWindowDlg dialog(this, PopupDialogId, _("Popup Window Settings"));
        // A reference into the form: the copies after OK change m_Link itself. Until then the
        // dialog works on its own fields, so cancelling leaves the popup settings alone.
        CPopupWindowInfo& p = m_Link.m_Popup;
        dialog.m_strLeft = p.m_strLeft;
        dialog.m_strTop = p.m_strTop;
        dialog.m_strWidth = p.m_strWidth;
        dialog.m_strHeight = p.m_strHeight;
        dialog.m_bMenuBar = p.m_bMenuBar;
        dialog.m_bStatusBar = p.m_bStatusBar;
        dialog.m_bScrollBars = p.m_bScrollBars;
        dialog.m_bToolBar = p.m_bToolBar;
        dialog.m_bLocationBar = p.m_bLocationBar;
        dialog.m_bResizable = p.m_bResizable;
        dialog.Centre(wxBOTH);
        if (ShowModalDialog(dialog) != wxID_OK)
            return;
        p.m_strLeft = dialog.m_strLeft;
        p.m_strTop = dialog.m_strTop;
        p.m_strWidth = dialog.m_strWidth;
        p.m_strHeight = dialog.m_strHeight;
        p.m_bMenuBar = dialog.m_bMenuBar;
        p.m_bStatusBar = dialog.m_bStatusBar;
        p.m_bScrollBars = dialog.m_bScrollBars;
        p.m_bToolBar = dialog.m_bToolBar;
        p.m_bLocationBar = dialog.m_bLocationBar;
        p.m_bResizable = dialog.m_bResizable;
    }
    else
        return;
    // Reached only after an accepted dialog, as each cancel has returned above.
    m_bEdited = true;
    ShowForm();
}
