/*
 * Edits one hyperlink and its target by way of a CLinkForm. OnInitDialog parses m_strLink and
 * m_strTarget into m_Form, keeps a copy in m_Incoming and fills the controls, so the document,
 * page and strings are set before it. ShowType then fits the controls to the link type, and the
 * handlers update m_Form as the user works. OnOK collects what the controls still hold and
 * composes both strings again. The reduced form offers web and page links, plus an "Other" entry
 * that returns a link it cannot show unchanged.
 */
#include "dialogs/LinkDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/PopupWindowDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/HyperLinkStyle.h"
#include "model/PageChange.h"
#include "model/PageHelpers.h"
#include "model/SiteChange.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/bookctrl.h>
#include <wx/msgdlg.h>
#include <wx/propdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <vector>

namespace
{
// In the full form the position in this list is the link type itself, so the order has to match
// the CLinkForm types and kPresets. wxTRANSLATE just marks the text; it is translated when
// appended.
const char* const kTypeLabels[] = {wxTRANSLATE("Web Site"),     wxTRANSLATE("Page in this project"),
                                   wxTRANSLATE("Email Address"), wxTRANSLATE("File"),
                                   wxTRANSLATE("Smart Link"),    wxTRANSLATE("FaceTime"),
                                   wxTRANSLATE("Phone Number"),  wxTRANSLATE("SMS"),
                                   wxTRANSLATE("Skype")};
// The position is stored directly as m_nSmartLink, so reordering would change what a choice means.
const char* const kSmartLabels[] = {wxTRANSLATE("Parent page"),
                                    wxTRANSLATE("Child page"),
                                    wxTRANSLATE("Next page"),
                                    wxTRANSLATE("Previous page"),
                                    wxTRANSLATE("Back"),
                                    wxTRANSLATE("Close the current browser window"),
                                    wxTRANSLATE("Print the current page"),
                                    wxTRANSLATE("Reload Page")};
// The position is the target kind, and the targets table in OnTargetTypeSelected follows the same
// order.
const char* const kTargetLabels[] = {wxTRANSLATE("Open in the same browser window"),
                                     wxTRANSLATE("Open in a new browser window"),
                                     wxTRANSLATE("Open in a popup window"),
                                     wxTRANSLATE("Open in another window or frame"),
                                     wxTRANSLATE("Open in a lightbox")};
// The text a type presets in the URL field when it is chosen.
const char* const kPresets[] = {"http://", "", "mailto:", "file://", "", "facetime:", "tel:", "sms:", "skype:"};
const char* const kPageHint = wxTRANSLATE("Click 'Select' to choose a page");

// True for mail and for FaceTime and the types after it. File links are not included although they
// too have a preset, so their target can still be chosen.
bool IsSchemeType(int type)
{
    return type == CLinkForm::TypeEmail || type >= CLinkForm::TypeFaceTime;
}

// Turns a width in dialog units into pixels, so that the controls grow with the dialog's font.
int Dlu(wxWindow* window, int width)
{
    return window->ConvertDialogToPixels(wxSize(width, 0)).x;
}
} // namespace

// Both flags are stored before CreateControls runs, because they decide which groups are built.
// The pointers of a group that is left out have to be checked before use.
CLinkDlg::CLinkDlg(wxWindow* parent, bool appearance, bool reduced, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style)
    : m_bAppearance(appearance), m_bReduced(reduced)
{
    // Stops command events at this dialog. The handlers skip their events, which could otherwise
    // climb on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    // The font is set before the controls are made, as Dlu measures with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

CLinkDlg::~CLinkDlg() = default;

void CLinkDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // The link.
    wxStaticBoxSizer* linkGroup = new wxStaticBoxSizer(wxVERTICAL, this, _("Link"));
    top->Add(linkGroup, 0, wxEXPAND | wxALL, 5);
    // The controls of a group are children of its static box; box is set anew for each group.
    wxWindow* box = linkGroup->GetStaticBox();
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    linkGroup->Add(row, 0, wxEXPAND);
    row->Add(new wxStaticText(box, wxID_STATIC, _("&Link to:"), wxDefaultPosition, wxSize(Dlu(this, 50), -1)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pLinkType = new wxChoice(box, ID_LINK_TYPE, wxDefaultPosition, wxSize(Dlu(this, 100), -1));
    row->Add(m_pLinkType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    linkGroup->Add(row, 0, wxEXPAND);
    m_pUrlLabel = new wxStaticText(box, ID_URL_LABEL, _("&URL:"), wxDefaultPosition, wxSize(Dlu(this, 50), -1));
    row->Add(m_pUrlLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pUrl = new wxTextCtrl(box, ID_URL, wxEmptyString, wxDefaultPosition, wxSize(Dlu(this, 200), -1));
    row->Add(m_pUrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Shares the row with the URL field. ShowType shows one of the two at a time.
    m_pSmartLink = new wxChoice(box, ID_SMART_LINK, wxDefaultPosition, wxSize(Dlu(this, 100), -1));
    for (const char* label : kSmartLabels)
        m_pSmartLink->Append(wxGetTranslation(label));
    m_pSmartLink->SetSelection(0);
    m_pSmartLink->Hide();
    row->Add(m_pSmartLink, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Select picks what the URL field shows (a page, a file): beside it.
    m_pSelect = new wxButton(box, ID_SELECT, _("&Select..."));
    row->Add(m_pSelect, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    linkGroup->Add(row, 0, wxEXPAND);
    m_pAnchorLabel =
        new wxStaticText(box, wxID_STATIC, _("Anchor:"), wxDefaultPosition, wxSize(Dlu(this, 50), -1));
    row->Add(m_pAnchorLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pAnchor = new wxChoice(box, ID_ANCHOR, wxDefaultPosition, wxSize(Dlu(this, 100), -1));
    row->Add(m_pAnchor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The target.
    wxStaticBoxSizer* targetGroup = new wxStaticBoxSizer(wxVERTICAL, this, _("Target Window or Frame"));
    top->Add(targetGroup, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_pTargetBox = targetGroup->GetStaticBox();
    box = m_pTargetBox;
    row = new wxBoxSizer(wxHORIZONTAL);
    targetGroup->Add(row, 0, wxEXPAND);
    row->Add(new wxStaticText(box, ID_TARGET_LABEL, _("&Target:"), wxDefaultPosition, wxSize(Dlu(this, 50), -1)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pTargetType = new wxChoice(box, ID_TARGET_TYPE, wxDefaultPosition, wxSize(Dlu(this, 140), -1));
    for (const char* label : kTargetLabels)
        m_pTargetType->Append(wxGetTranslation(label));
    row->Add(m_pTargetType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->AddStretchSpacer();
    row->Add(new wxStaticText(box, ID_VALUE_LABEL, _("&Value:"), wxDefaultPosition, wxSize(Dlu(this, 22), -1),
                              wxALIGN_CENTER_HORIZONTAL),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Can be typed in: the four standard names are suggestions, and a frame's own name may be
    // entered instead.
    m_pFrame = new wxComboBox(box, ID_FRAME, wxEmptyString, wxDefaultPosition, wxSize(Dlu(this, 50), -1), 0,
                              nullptr, wxCB_DROPDOWN);
    for (const char* name : {"_blank", "_self", "_parent", "_top"})
        m_pFrame->Append(name);
    row->Add(m_pFrame, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row = new wxBoxSizer(wxHORIZONTAL);
    targetGroup->Add(row, 0, wxEXPAND);
    row->AddStretchSpacer();
    m_pSettings = new wxButton(box, ID_SETTINGS, _("Settings..."));
    row->Add(m_pSettings, 0, wxALL, 5);

    // The link style of a text link.
    if (m_bAppearance)
    {
        wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Appearance"));
        top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
        box = group->GetStaticBox();
        group->Add(new wxStaticText(box, wxID_STATIC, _("Sty&le:"), wxDefaultPosition, wxSize(Dlu(this, 50), -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_pStyle = new wxComboBox(box, ID_STYLE, wxEmptyString, wxDefaultPosition, wxSize(Dlu(this, 100), -1), 0,
                                  nullptr, wxCB_READONLY);
        group->Add(m_pStyle, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        group->AddStretchSpacer();
        group->Add(new wxButton(box, ID_STYLES, _("&Styles...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    // The URL parameters of page links.
    if (!m_bReduced)
    {
        wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, _("URL Parameters for Internal Links"));
        top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
        // Kept so that ShowType can show or hide the whole group; it stays null in the reduced
        // form.
        m_pParametersGroup = group;
        box = group->GetStaticBox();
        group->Add(new wxStaticText(box, wxID_STATIC, _("Parameters:"), wxDefaultPosition,
                                    wxSize(Dlu(this, 50), -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_pParameters = new wxTextCtrl(box, ID_PARAMETERS, wxEmptyString, wxDefaultPosition,
                                       wxSize(Dlu(this, 200), -1));
        group->Add(m_pParameters, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    AddStandardButtons(this, top);

    // The reduced form still creates these controls and just hides them, so the other methods can
    // use them without a null check.
    if (m_bReduced)
    {
        m_pAnchorLabel->Hide();
        m_pAnchor->Hide();
        top->Hide(targetGroup);
    }

    Bind(wxEVT_CHOICE, &CLinkDlg::OnTypeSelected, this, ID_LINK_TYPE);
    Bind(wxEVT_CHOICE, &CLinkDlg::OnTargetTypeSelected, this, ID_TARGET_TYPE);
    Bind(wxEVT_BUTTON, &CLinkDlg::OnSelectClick, this, ID_SELECT);
    Bind(wxEVT_BUTTON, &CLinkDlg::OnPopupPropertiesClick, this, ID_SETTINGS);
    Bind(wxEVT_CHOICE, &CLinkDlg::OnBookmarksSelected, this, ID_ANCHOR);
    Bind(wxEVT_COMBOBOX, &CLinkDlg::OnStyleSelected, this, ID_STYLE);
    Bind(wxEVT_BUTTON, &CLinkDlg::OnModifyStyleClick, this, ID_STYLES);
}

// Turns a position in the type list into a link type. In the full form they are the same number,
// and no selection (-1) counts as a web site. In the reduced form 0 is a web site, 1 a page, and 2
// ("Other") whatever type the link came with.
int CLinkDlg::TypeOfEntry(int index) const
{
    if (!m_bReduced)
        return index < 0 ? int(CLinkForm::TypeWebSite) : index;
    if (index == 1)
        return CLinkForm::TypePage;
    if (index == 2)
        return m_Incoming.m_nType;
    return CLinkForm::TypeWebSite;
}

// The way back from TypeOfEntry. m_bOther is tested before the type because a page link can be
// shown as "Other": one that came with an anchor gives 2 in the reduced form, not 1.
int CLinkDlg::EntryOfType(int type) const
{
    if (!m_bReduced)
        return type;
    if (m_bOther)
        return 2;
    return type == CLinkForm::TypePage ? 1 : 0;
}

// Finds the page a page link leads to. An ID of 0 or more is looked up in the document; with -1 an
// anchor means the page being edited, and no anchor means that no page has been chosen yet. The
// result can be null, also for other link types.
CBriselPageItem* CLinkDlg::LinkedPage() const
{
    if (m_Form.m_nType != CLinkForm::TypePage)
        return nullptr;
    if (m_Form.m_nPageID >= 0)
        return m_pDoc ? m_pDoc->FindPageID(m_Form.m_nPageID) : nullptr;
    return m_Form.m_strAnchor.empty() ? nullptr : m_pPageItem;
}

// Gives the text shown in the URL field for a page link: a page name, or the hint when LinkedPage
// finds none. It is for display and is not an address to store.
wxString CLinkDlg::PageText() const
{
    CBriselPageItem* page = LinkedPage();
    if (!page)
        return wxGetTranslation(kPageHint);
    if (!m_Form.m_strAddress.empty() && !m_Form.m_strAddress.StartsWith("smartlink://"))
        return page->m_strName; // a relative path naming the page
    if (m_Form.m_nPageID < 0)
        return page->m_strName; // an anchor on the page being edited
    wxString link = wxString::Format("smartlink://page%05d", m_Form.m_nPageID);
    return GetPageName(link, m_pDoc, m_pPageItem);
}

// Lists the anchors of the given page and selects the wanted one, matching case. An empty or
// unlisted anchor selects the first entry.
void CLinkDlg::FillAnchors(CBriselPageItem* item, const wxString& anchor)
{
    m_pAnchor->Clear();
    FillBookmarks(true, m_pAnchor, item);
    // Makes sure there is an entry 0 to select. The blank is trimmed away on reading, so it stands
    // for no anchor.
    if (m_pAnchor->IsEmpty())
        m_pAnchor->Append(" ");
    const int found = anchor.empty() ? 0 : m_pAnchor->FindString(anchor, true);
    m_pAnchor->SetSelection(found == wxNOT_FOUND ? 0 : found);
}

void CLinkDlg::OnInitDialog()
{
    if (m_pPageItem)
        FillInlineFrames(m_pFrame, m_pPageItem);

    m_Form.Parse(m_strLink, m_strTarget, m_pDoc, m_pPageItem);
    if (m_strLink.empty())
    {
        // A new link starts as a link to a page of the project.
        m_Form.m_nType = CLinkForm::TypePage;
        m_Form.m_nPageID = -1;
        m_Form.m_strAddress.clear();
    }
    // Taken after the defaults for a new link are in place. OnSelchangeType restores it when the
    // user returns to "Other".
    m_Incoming = m_Form;
    // Stays false in the full form, which has an entry for each type.
    m_bOther = m_bReduced && m_Form.m_nType != CLinkForm::TypeWebSite && m_Form.m_nType != CLinkForm::TypePage;
    // A page link resolved from a relative path or an anchor of the page
    // being edited is still a page link in the reduced form, but without
    // the anchor list it could not be kept: it is shown as "Other" too.
    if (m_bReduced && m_Form.m_nType == CLinkForm::TypePage && !m_Form.m_strAnchor.empty())
        m_bOther = true;

    m_pLinkType->Clear();
    if (m_bReduced)
    {
        m_pLinkType->Append(wxGetTranslation(kTypeLabels[0]));
        m_pLinkType->Append(wxGetTranslation(kTypeLabels[1]));
        if (m_bOther)
            m_pLinkType->Append(_("Other"));
    }
    else
    {
        for (const char* label : kTypeLabels)
            m_pLinkType->Append(wxGetTranslation(label));
    }

    // A link with a page ID lists that page's anchors; in other cases those of the page being
    // edited are offered, matching how LinkedPage reads an ID of -1.
    FillAnchors(m_Form.m_nType == CLinkForm::TypePage && m_Form.m_nPageID >= 0 ? LinkedPage() : m_pPageItem,
                m_Form.m_strAnchor);
    if (m_pParameters)
        m_pParameters->ChangeValue(m_Form.m_strParameters);
    m_pSmartLink->SetSelection(m_Form.m_nSmartLink);
    m_pTargetType->SetSelection(m_Form.m_nTargetKind);
    m_pFrame->SetValue(m_Form.m_strTarget);
    ShowType(true);
    FillStyles();
}

// Brings the controls in line with m_Form.m_nType and m_bOther, so both are set before the call.
// The opening flag affects nothing but the wording of some labels.
void CLinkDlg::ShowType(bool opening)
{
    const int type = m_Form.m_nType;
    m_pLinkType->SetSelection(EntryOfType(type));
    const bool page = type == CLinkForm::TypePage;
    const bool smart = type == CLinkForm::TypeSmartLink;
    const bool file = type == CLinkForm::TypeFile;

    wxString label;
    if (m_bOther)
        label = _("URL:");
    else if (page)
        label = _("Page:");
    else if (smart)
        label = _("Type:");
    else if (file)
        label = opening ? _("Filename:") : _("FileName");
    else if (IsSchemeType(type))
        label = opening ? _("To:") : _("T&o:");
    else
        label = opening ? _("URL:") : _("&URL:");
    m_pUrlLabel->SetLabel(label);

    // "Other" shows the link string as it came, whatever its type. A smart link leaves the field
    // alone because it is hidden then.
    if (m_bOther)
        m_pUrl->ChangeValue(m_strLink);
    else if (page)
        m_pUrl->ChangeValue(PageText());
    else if (!smart)
        m_pUrl->ChangeValue(m_Form.m_strAddress);
    m_pUrl->Show(!smart || m_bOther);
    // The field can be edited just for addresses typed by hand; for a page it holds a name.
    // OnSelchangeType relies on this state to tell the two apart.
    m_pUrl->Enable(!page && !smart && !m_bOther);
    m_pSmartLink->Show(smart && !m_bOther);
    m_pSelect->Show((page || file) && !m_bOther);
    m_pSelect->SetLabel(file ? _("Browse...") : _("&Select..."));
    m_pAnchor->Enable(page);
    if (m_pParametersGroup)
        GetSizer()->Show(m_pParametersGroup, page, true);
    m_pTargetType->Enable(!IsSchemeType(type));
    EnableTargetControls();
    // Showing and hiding controls changes the space needed, so the layout and the minimum size are
    // worked out again.
    Layout();
    GetSizer()->SetSizeHints(this);
}

// Settings belongs to popup and lightbox targets, the value box to a named frame, and mail or
// phone types get neither. The result depends on link type and target kind, so it is called after
// a change of either.
void CLinkDlg::EnableTargetControls()
{
    const int kind = m_Form.m_nTargetKind;
    const bool scheme = IsSchemeType(m_Form.m_nType);
    m_pSettings->Enable(!scheme && (kind == CLinkForm::TargetPopup || kind == CLinkForm::TargetLightbox));
    m_pFrame->Enable(!scheme && kind == CLinkForm::TargetFrame);
}

// Rebuilds the style list and selects the link's style. It runs at opening and again after the
// style manager, when names may have changed.
void CLinkDlg::FillStyles()
{
    if (!m_pStyle)
        return;
    m_pStyle->Clear();
    m_pStyle->Append(_("None"));
    int selected = 0;
    if (m_pDoc)
    {
        for (size_t i = 0; i < m_pDoc->m_arrHyperLinkStyles.GetCount(); ++i)
        {
            const CHyperLinkStyle& style = m_pDoc->m_arrHyperLinkStyles[i];
            const int index = m_pStyle->Append(style.m_strName);
            // Entry 0 is "None", so selected == 0 also means nothing found yet. The first name
            // that matches, ignoring case, wins; without a match "None" is shown.
            if (selected == 0 && !m_strLinkStyle.empty() && style.m_strName.CmpNoCase(m_strLinkStyle) == 0)
                selected = index;
        }
    }
    m_pStyle->SetSelection(selected);
}

// Starts the link afresh for the newly chosen type: page and anchor are dropped and the address is
// preset. In the reduced form, "Other" instead restores the whole incoming link, discarding what
// was picked in between.
void CLinkDlg::OnSelchangeType()
{
    const int entry = m_pLinkType->GetSelection();
    const int type = TypeOfEntry(entry);
    if (m_bReduced && entry == 2)
    {
        // "Other": the link as it came.
        m_Form = m_Incoming;
        m_bOther = true;
        ShowType(false);
        return;
    }
    m_bOther = false;
    // Read before ShowType replaces the field's text.
    const wxString typed = m_pUrl->GetValue();
    m_Form.m_nType = type;
    m_Form.m_nPageID = -1;
    m_Form.m_strAnchor.clear();
    switch (type)
    {
    case CLinkForm::TypeWebSite:
        m_Form.m_strAddress = typed.Contains("./") && m_pUrl->IsEnabled() ? typed : wxString(kPresets[type]);
        break;
    case CLinkForm::TypePage:
        m_Form.m_strAddress.clear();
        // No page is chosen yet, so the anchors of the page being edited are offered; picking one
        // links within that page.
        FillAnchors(m_pPageItem, wxString());
        break;
    // GetSelection gives -1 when nothing is selected, which is raised to the first entry.
    case CLinkForm::TypeSmartLink: m_Form.m_nSmartLink = std::max(0, m_pSmartLink->GetSelection()); break;
    default:
        m_Form.m_strAddress = kPresets[type];
        // Mail, phone and file links open where the browser decides.
        m_Form.m_nTargetKind = CLinkForm::TargetSame;
        // Setting a selection from code sends no event, so OnTargetTypeSelected does not run and
        // the target name and its box are cleared here.
        m_pTargetType->SetSelection(CLinkForm::TargetSame);
        m_Form.m_strTarget.clear();
        m_pFrame->SetValue(wxString());
        break;
    }
    m_pAnchor->SetSelection(0);
    ShowType(false);
}

void CLinkDlg::OnTypeSelected(wxCommandEvent& event)
{
    OnSelchangeType();
    event.Skip();
}

void CLinkDlg::OnTargetTypeSelected(wxCommandEvent& event)
{
    const int kind = m_pTargetType->GetSelection();
    // Keeps the index within the five-entry table below; no selection (-1) leaves the target as it
    // is.
    if (kind >= CLinkForm::TargetSame && kind <= CLinkForm::TargetLightbox)
    {
        m_Form.m_nTargetKind = kind;
        // One name per target kind: 1, a new window, gives "_blank", while a popup keeps "_self".
        // A named frame starts empty for the user to fill in, and a lightbox has no name.
        const char* const targets[] = {"_self", "_blank", "_self", "", ""};
        m_Form.m_strTarget = targets[kind];
        m_pFrame->SetValue(m_Form.m_strTarget);
    }
    EnableTargetControls();
    event.Skip();
}

// Picks a file or a page, depending on the link type; other types do nothing. Cancelling either
// picker leaves m_Form untouched.
void CLinkDlg::OnSelectClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_Form.m_nType == CLinkForm::TypeFile)
    {
        wxFileDialog chooser(this, _("Select a file"), wxEmptyString, wxEmptyString, _("All Files (*.*)|*.*"),
                             wxFD_OPEN);
        if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
            return;
        m_Form.m_strAddress = "file://" + chooser.GetPath();
        m_pUrl->ChangeValue(m_Form.m_strAddress);
        return;
    }
    if (m_Form.m_nType != CLinkForm::TypePage)
        return;
    CSelectPageDlg picker(this, 10107, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL);
    picker.m_pDoc = m_pDoc;
    picker.m_bShowExternalFiles = true;
    // Without a page ID, LinkedPage could return the page being edited because of an anchor, so
    // the picker then starts with no page selected.
    picker.m_pSelectedItem = m_Form.m_nPageID >= 0 ? LinkedPage() : nullptr;
    picker.OnInitDialog();
    if (ShowModalDialog(picker) != wxID_OK || !picker.m_pSelectedItem)
        return;
    m_Form.m_nPageID = picker.m_pSelectedItem->m_nPageID;
    // This form of address also makes PageText ask GetPageName, where a relative path would show
    // the page's plain name.
    m_Form.m_strAddress = wxString::Format("smartlink://page%05d", m_Form.m_nPageID);
    // The old anchor belonged to the former page, so it is cleared and the list refilled before
    // the new name is shown.
    m_Form.m_strAnchor.clear();
    FillAnchors(picker.m_pSelectedItem, wxString());
    m_pUrl->ChangeValue(PageText());
}

// Opens the settings for the chosen target kind. EnableTargetControls enables the button for
// lightbox and popup alone, so whatever is not a lightbox is handled as a popup.
void CLinkDlg::OnPopupPropertiesClick(wxCommandEvent& event)
{
    event.Skip();
    if (m_Form.m_nTargetKind == CLinkForm::TargetLightbox)
    {
        // The text lives outside the loop so that a rejected entry comes back for correction.
        // m_strLightbox changes only once CleanLightboxSettings accepts the text, and Cancel
        // leaves the old settings.
        wxString text = CLinkForm::LightboxSettingsForEditing(m_Form.m_strLightbox);
        while (true)
        {
            wxTextEntryDialog entry(this, "Example:  width:250,height:250", "Lightbox Settings", text,
                                    wxOK | wxCANCEL | wxCENTRE | wxTE_MULTILINE);
            if (ShowModalDialog(entry) != wxID_OK)
                return;
            text = entry.GetValue();
            wxString cleaned;
            if (CLinkForm::CleanLightboxSettings(text, cleaned))
            {
                m_Form.m_strLightbox = cleaned;
                return;
            }
            wxMessageDialog message(this,
                                    _("Please enter the settings as name:value pairs separated by commas, "
                                      "using only letters, digits and . _ - # %."),
                                    "Lightbox Settings", wxOK | wxICON_WARNING);
            ShowModalDialog(message);
        }
    }
    CPopupWindowDlg popup(this, 10033, _("Popup Window Settings"));
    const CPopupWindowInfo& p = m_Form.m_Popup;
    popup.m_strLeft = p.m_strLeft;
    popup.m_strTop = p.m_strTop;
    popup.m_strWidth = p.m_strWidth;
    popup.m_strHeight = p.m_strHeight;
    popup.m_bToolBar = p.m_bToolBar;
    popup.m_bMenuBar = p.m_bMenuBar;
    popup.m_bLocationBar = p.m_bLocationBar;
    popup.m_bResizable = p.m_bResizable;
    popup.m_bScrollBars = p.m_bScrollBars;
    popup.m_bStatusBar = p.m_bStatusBar;
    popup.Centre(wxBOTH);
    if (ShowModalDialog(popup) != wxID_OK)
        return;
    // The values are copied back after OK alone, so Cancel keeps the popup settings as they were.
    CPopupWindowInfo& q = m_Form.m_Popup;
    q.m_strLeft = popup.m_strLeft;
    q.m_strTop = popup.m_strTop;
    q.m_strWidth = popup.m_strWidth;
    q.m_strHeight = popup.m_strHeight;
    q.m_bToolBar = popup.m_bToolBar;
    q.m_bMenuBar = popup.m_bMenuBar;
    q.m_bLocationBar = popup.m_bLocationBar;
    q.m_bResizable = popup.m_bResizable;
    q.m_bScrollBars = popup.m_bScrollBars;
    q.m_bStatusBar = popup.m_bStatusBar;
}

void CLinkDlg::OnBookmarksSelected(wxCommandEvent& event)
{
    m_Form.m_strAnchor = m_pAnchor->GetStringSelection();
    // Turns the blank placeholder entry into an empty anchor, which LinkedPage and PageText read
    // as none.
    m_Form.m_strAnchor.Trim(true);
    event.Skip();
}

void CLinkDlg::OnStyleSelected(wxCommandEvent& event)
{
    const int index = m_pStyle ? m_pStyle->GetSelection() : 0;
    // "None" at entry 0, or no selection, is stored as an empty name, and other entries by their
    // text.
    m_strLinkStyle = index <= 0 ? wxString() : m_pStyle->GetString(static_cast<unsigned>(index));
    event.Skip();
}

void CLinkDlg::OnModifyStyleClick(wxCommandEvent& event)
{
    event.Skip();
    if (!m_pDoc)
        return;
    // The style manager's "Link Styles" page alone, on the project's link
    // styles; the style box then shows them as they are after it closed.
    wxPropertySheetDialog sheet;
    sheet.SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    sheet.Create(this, wxID_ANY, "Style Manager", wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    sheet.CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    book->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    // The book owns the page as its parent, and the sheet outlives the modal loop, so the page can
    // still be used after it closes.
    auto* page = new CHyperLinkStyleSheetDlg(book);
    book->AddPage(page, "Link Styles");
    // The document comes first, as the page's OnInitDialog returns without filling anything if it
    // is null.
    page->m_pDoc = m_pDoc;
    page->OnInitDialog();
    sheet.LayoutDialog();
    sheet.Centre(wxBOTH);
    if (ShowModalDialog(sheet) != wxID_OK)
        return;
    // The change is opened before the page writes the styles and committed after, so the write
    // falls between the two. The views are refreshed if Commit reports true.
    CSiteChange change(m_pDoc, CSiteChange::LinkStyles);
    page->OnOK();
    // The pages' style sheets name the link styles.
    if (change.Commit(0))
        CPageChange::RefreshViews(m_pDoc);
    FillStyles();
}

// Brings m_Form up to date from the controls and composes m_strLink and m_strTarget. Under "Other"
// it returns before that, so both strings keep their incoming values.
void CLinkDlg::OnOK()
{
    if (m_bOther)
    {
        // The reduced form cannot show this link: it goes back as it came.
        return;
    }
    const int type = TypeOfEntry(m_pLinkType->GetSelection());
    m_Form.m_nType = type;
    switch (type)
    {
    case CLinkForm::TypePage:
    {
        // The anchor list is hidden in the reduced form, where m_Form's own anchor is used
        // instead. Trimming turns the blank entry into no anchor.
        wxString anchor = m_pAnchor->IsShown() ? m_pAnchor->GetStringSelection() : m_Form.m_strAnchor;
        anchor.Trim(true);
        m_Form.m_strAnchor = anchor;
        if (m_pParameters)
            m_Form.m_strParameters = m_pParameters->GetValue();
        break;
    }
    case CLinkForm::TypeSmartLink:
        m_Form.m_nSmartLink = std::max(0, m_pSmartLink->GetSelection());
        break;
    default:
        // Typing in the URL field has no handler, so its text is fetched here. Page ID, parameters
        // and anchor are cleared so that nothing from an earlier page choice stays in the link.
        m_Form.m_strAddress = m_pUrl->GetValue();
        m_Form.m_nPageID = -1;
        m_Form.m_strParameters.clear();
        m_Form.m_strAnchor.clear();
        break;
    }
    // The reduced form hides the target controls, so there the target remains as m_Form holds it.
    if (!m_bReduced)
    {
        const int kind = m_pTargetType->GetSelection();
        m_Form.m_nTargetKind = kind < 0 ? int(CLinkForm::TargetSame) : kind;
        // A frame name typed by hand is not tracked by a handler either, so the box is read here.
        m_Form.m_strTarget = m_pFrame->GetValue();
    }
    m_strLink = m_Form.ComposeLink();
    m_strTarget = m_Form.ComposeTarget();
}
