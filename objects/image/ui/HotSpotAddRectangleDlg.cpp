#include "objects/image/ui/HotSpotAddRectangleDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/PopupWindowDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/ui/HotSpotAddPointDlg.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/script/WebBookmark.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/textdlg.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(CHotSpotAddRectangleDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CHotSpotAddRectangleDlg, wxDialog)
    EVT_BUTTON(11151, CHotSpotAddRectangleDlg::OnAddClick)
    EVT_BUTTON(11000, CHotSpotAddRectangleDlg::OnEditClick)
    EVT_BUTTON(11152, CHotSpotAddRectangleDlg::OnRemoveClick)
    EVT_CHOICE(CHotSpotAddRectangleDlg::LinkTypeId, CHotSpotAddRectangleDlg::OnTypeSelected)
    EVT_CHOICE(CHotSpotAddRectangleDlg::TargetKindId, CHotSpotAddRectangleDlg::OnTargetTypeSelected)
    EVT_BUTTON(CHotSpotAddRectangleDlg::SelectId, CHotSpotAddRectangleDlg::OnSelectClick)
    EVT_BUTTON(CHotSpotAddRectangleDlg::SettingsId, CHotSpotAddRectangleDlg::OnPopupPropertiesClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// Leading digits of a list text; anything else reads as 0.
int ReadNumber(const wxString& text)
{
    return std::atoi(text.utf8_str());
}
} // namespace

CHotSpotAddRectangleDlg::CHotSpotAddRectangleDlg(wxWindow* parent, int kind, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    m_nKind = kind;
    Create(parent, id, caption, pos, size, style);
}

void CHotSpotAddRectangleDlg::Init()
{
    m_nLeft = 0;
    m_nTop = 0;
    m_nWidth = 25;
    m_nHeight = 25;
    m_nX = 50;
    m_nY = 50;
    m_nRadius = 25;
}

bool CHotSpotAddRectangleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHotSpotAddRectangleDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);

    auto label = [&](wxWindow* parent, const wxString& text, int width = -1) {
        return new wxStaticText(parent, wxID_STATIC, text, wxDefaultPosition,
                                wxSize(width < 0 ? labelWidth : width, -1));
    };
    auto spin = [&](wxWindow* parent, int id, int* value) {
        wxSpinCtrl* control =
            new wxSpinCtrl(parent, id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 9999, 0);
        control->SetValidator(wxGenericValidator(value));
        return control;
    };

    // General: the coordinates of the editor's kind and the title.
    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
    wxWindow* box = general->GetStaticBox();
    if (m_nKind == KindRectangle)
    {
        struct SPair
        {
            wxString first;
            int firstId;
            int* firstValue;
            wxString second;
            int secondId;
            int* secondValue;
        } pairs[] = {{_("Left:"), 11074, &m_nLeft, _("Top:"), 11075, &m_nTop},
                     {_("Width:"), 11025, &m_nWidth, _("Height:"), 11026, &m_nHeight}};
        for (const SPair& pair : pairs)
        {
            wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(label(box, pair.first), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, pair.firstId, pair.firstValue), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(label(box, pair.second, ConvertDialogToPixels(wxSize(30, -1)).x), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, pair.secondId, pair.secondValue), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            general->Add(row, 0, wxEXPAND);
        }
    }
    else if (m_nKind == KindCircle)
    {
        struct SRow
        {
            wxString text;
            int id;
            int* value;
        } rows[] = {{_("X coordinate:"), 11101, &m_nX}, {_("Y coordinate:"), 11166, &m_nY},
                    {_("Radius:"), 11100, &m_nRadius}};
        for (const SRow& r : rows)
        {
            wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(label(box, r.text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, r.id, r.value), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            general->Add(row, 0, wxEXPAND);
        }
    }
    else if (m_nKind == KindPolygon)
    {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label(box, _("Coordinates:")), 0, wxALL, 5);
        m_pPointList = new wxListCtrl(box, PointListId, wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(200, 100)), wxLC_REPORT | wxBORDER_SIMPLE);
        m_pPointList->InsertColumn(0, _("X"));
        m_pPointList->InsertColumn(1, _("Y"));
        m_pPointList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
        m_pPointList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
        m_pPointList->Bind(wxEVT_LEFT_DCLICK, &CHotSpotAddRectangleDlg::OnLeftDoubleClick, this);
        row->Add(m_pPointList, 1, wxEXPAND | wxALL, 5);
        wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(new wxButton(box, 11151, _("&Add...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(box, 11000, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(box, 11152, _("&Remove...")), 0, wxEXPAND | wxALL, 5);
        row->Add(buttons, 0);
        general->Add(row, 1, wxEXPAND);
    }
    wxBoxSizer* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(label(box, _("Title:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    titleRow->Add(new wxTextCtrl(box, TitleId, wxEmptyString, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(250, -1)).x, -1), 0,
                                 wxGenericValidator(&m_strTitle)),
                  1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(titleRow, 0, wxEXPAND);
    top->Add(general, 1, wxEXPAND | wxALL, 5);

    // Link: its type, the address (or the page, or the smart link), the anchor.
    wxStaticBoxSizer* link = new wxStaticBoxSizer(wxVERTICAL, this, _("Link"));
    box = link->GetStaticBox();
    const int wide = ConvertDialogToPixels(wxSize(250, -1)).x;
    const int narrow = ConvertDialogToPixels(wxSize(100, -1)).x;
    wxArrayString types;
    for (const char* type : {"Web Site", "Page in this project", "Email Address", "File", "Smart Link", "FaceTime",
                             "Phone Number", "SMS", "Skype"})
        types.Add(wxGetTranslation(type));
    wxBoxSizer* typeRow = new wxBoxSizer(wxHORIZONTAL);
    typeRow->Add(label(box, _("&Link to:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pLinkType = new wxChoice(box, LinkTypeId, wxDefaultPosition, wxSize(narrow, -1), types);
    typeRow->Add(m_pLinkType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(typeRow, 0, wxEXPAND);
    wxBoxSizer* urlRow = new wxBoxSizer(wxHORIZONTAL);
    m_pUrlLabel = new wxStaticText(box, UrlLabelId, _("URL:"), wxDefaultPosition, wxSize(labelWidth, -1));
    urlRow->Add(m_pUrlLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pUrl = new wxTextCtrl(box, UrlId, wxEmptyString, wxDefaultPosition, wxSize(wide, -1));
    urlRow->Add(m_pUrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString smart;
    for (const char* action : {"Parent page", "Child page", "Next page", "Previous page", "Back",
                               "Close the current browser window", "Print the current page", "Reload Page"})
        smart.Add(wxGetTranslation(action));
    m_pSmartLink = new wxChoice(box, SmartLinkId, wxDefaultPosition, wxSize(narrow, -1), smart);
    urlRow->Add(m_pSmartLink, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(urlRow, 0, wxEXPAND);
    wxBoxSizer* anchorRow = new wxBoxSizer(wxHORIZONTAL);
    anchorRow->Add(label(box, _("Anchor:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pAnchor = new wxComboBox(box, AnchorId, wxEmptyString, wxDefaultPosition, wxSize(narrow, -1));
    anchorRow->Add(m_pAnchor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    anchorRow->AddStretchSpacer(1);
    m_pSelect = new wxButton(box, SelectId, _("&Select..."));
    anchorRow->Add(m_pSelect, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    link->Add(anchorRow, 0, wxEXPAND);
    top->Add(link, 0, wxEXPAND | wxALL, 5);

    // Target: how the link opens, the window or frame, popup and lightbox settings.
    wxStaticBoxSizer* target = new wxStaticBoxSizer(wxVERTICAL, this, _("Target Window or Frame"));
    box = target->GetStaticBox();
    wxArrayString kinds;
    for (const char* kind : {"Open in the same browser window", "Open in a new browser window",
                             "Open in a popup window", "Open in another window or frame", "Open in a lightbox"})
        kinds.Add(wxGetTranslation(kind));
    wxBoxSizer* targetRow = new wxBoxSizer(wxHORIZONTAL);
    targetRow->Add(label(box, _("&Target:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pTargetKind = new wxChoice(box, TargetKindId, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(140, -1)).x, -1), kinds);
    targetRow->Add(m_pTargetKind, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    targetRow->AddStretchSpacer(1);
    targetRow->Add(new wxStaticText(box, 11103, _("&Value:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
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
    top->Add(target, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* parameters = new wxStaticBoxSizer(wxVERTICAL, this, _("URL Parameters for Internal Links"));
    box = parameters->GetStaticBox();
    wxBoxSizer* parametersRow = new wxBoxSizer(wxHORIZONTAL);
    parametersRow->Add(label(box, _("Parameters:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pParameters = new wxTextCtrl(box, ParametersId, wxEmptyString, wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(200, -1)).x, -1));
    parametersRow->Add(m_pParameters, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    parameters->Add(parametersRow, 0, wxEXPAND);
    top->Add(parameters, 0, wxEXPAND | wxALL, 5);

    // Any edit of a link control means the link is composed anew on OK.
    for (int id : {UrlId, ParametersId})
        Bind(wxEVT_TEXT, &CHotSpotAddRectangleDlg::OnLinkEdited, this, id);
    for (int id : {AnchorId, TargetId})
    {
        Bind(wxEVT_TEXT, &CHotSpotAddRectangleDlg::OnLinkEdited, this, id);
        Bind(wxEVT_COMBOBOX, &CHotSpotAddRectangleDlg::OnLinkEdited, this, id);
    }
    Bind(wxEVT_CHOICE, &CHotSpotAddRectangleDlg::OnLinkEdited, this, SmartLinkId);

    AddStandardButtons(this, top, wxALL);
    SetSizer(top);
}

void CHotSpotAddRectangleDlg::OnInitDialog()
{
    if (m_pPointList)
    {
        m_pPointList->DeleteAllItems();
        for (size_t i = 0; i < m_arrPoints.GetCount(); ++i)
            AppendPoint(m_arrPoints[i]);
    }
    m_Link.Parse(m_strURL, m_strTarget);
    if (m_Link.m_nType == CLinkForm::TypeWebSite && m_Link.m_strAddress.Contains("./"))
    {
        // A relative path whose file name is a page of the site ("./about.html")
        // is a link to that page; the path itself is kept.
        CLinkForm resolved;
        resolved.Parse(m_strURL, m_strTarget, m_pDoc, m_pPageItem);
        if (resolved.m_nType == CLinkForm::TypePage)
            m_Link = resolved;
    }
    else if (m_strURL.empty())
    {
        // A new hot spot's link starts as a page of the project, waiting
        // for "Select..."; confirmed as it is, the link stays empty.
        m_Link.m_nType = CLinkForm::TypePage;
        m_Link.m_nPageID = -1;
        m_Link.m_strAddress.clear();
    }
    FillBookmarks(m_Link.m_nType == CLinkForm::TypePage && m_pDoc && m_Link.m_nPageID >= 0
                      ? m_pDoc->FindPageID(m_Link.m_nPageID)
                      : m_pPageItem);
    // The frames of the page are targets too.
    if (m_pPageItem)
    {
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        {
            if (object && object->IsKindOf(wxCLASSINFO(CWebInlineFrame)) && m_pTarget->FindString(object->m_strID) == wxNOT_FOUND)
                m_pTarget->Append(object->m_strID);
        }
    }
    ShowLink();
    m_bLinkEdited = false;
}

void CHotSpotAddRectangleDlg::OnOK()
{
    if (m_pPointList)
    {
        m_arrPoints.DoEmpty();
        for (long row = 0; row < m_pPointList->GetItemCount(); ++row)
            m_arrPoints.Add(wxPoint(ReadNumber(m_pPointList->GetItemText(row, 0)),
                                    ReadNumber(m_pPointList->GetItemText(row, 1))));
    }
    // A link left alone is kept as it came, whatever its page or anchor.
    if (!m_bLinkEdited)
        return;
    ReadLink();
    m_strURL = m_Link.ComposeLink();
    m_strTarget = m_Link.ComposeTarget();
}

void CHotSpotAddRectangleDlg::FillBookmarks(CBriselPageItem* item)
{
    m_pAnchor->Clear();
    m_pAnchor->Append(wxString());
    if (!item)
        return;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (CWebBookmark* bookmark = wxDynamicCast(object, CWebBookmark))
            m_pAnchor->Append(bookmark->m_strName);
    }
}

void CHotSpotAddRectangleDlg::ShowLink()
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
            wxString address = m_Link.m_strAddress;
            shown = GetPageName(address, m_pDoc, m_pPageItem);
        }
        else if (m_Link.m_nPageID >= 0)
            shown = _("(missing page)");
        else
            shown = _("Click 'Select' to choose a page");
    }
    m_pUrl->ChangeValue(shown);
    m_pAnchor->ChangeValue(m_Link.m_strAnchor);
    m_pParameters->ChangeValue(m_Link.m_strParameters);
    m_pTargetKind->SetSelection(m_Link.m_nTargetKind);
    m_pTarget->ChangeValue(m_Link.ComposeTarget());
    UpdateLinkControls();
}

void CHotSpotAddRectangleDlg::ReadLink()
{
    const int type = m_pLinkType->GetSelection();
    m_Link.m_nType = type < 0 ? CLinkForm::TypeWebSite : type;
    if (m_Link.m_nType != CLinkForm::TypePage && m_Link.m_nType != CLinkForm::TypeSmartLink)
        m_Link.m_strAddress = m_pUrl->GetValue();
    m_Link.m_nSmartLink = std::max(0, m_pSmartLink->GetSelection());
    m_Link.m_strAnchor = m_pAnchor->GetValue().Strip(wxString::both);
    m_Link.m_strParameters = m_Link.m_nType == CLinkForm::TypePage ? m_pParameters->GetValue() : wxString();
    if (m_Link.m_nType != CLinkForm::TypePage)
        m_Link.m_strAnchor.clear();
    const int kind = m_pTargetKind->GetSelection();
    m_Link.m_nTargetKind = kind < 0 ? CLinkForm::TargetSame : kind;
    m_Link.m_strTarget = m_pTarget->GetValue();
}

void CHotSpotAddRectangleDlg::UpdateLinkControls()
{
    const int type = m_Link.m_nType;
    const bool scheme = type == CLinkForm::TypeEmail || type >= CLinkForm::TypeFaceTime;
    m_pSmartLink->Show(type == CLinkForm::TypeSmartLink);
    m_pUrl->Show(type != CLinkForm::TypeSmartLink);
    m_pUrl->Enable(type != CLinkForm::TypePage);
    m_pAnchor->Enable(type == CLinkForm::TypePage);
    m_pSelect->Show(type == CLinkForm::TypePage || type == CLinkForm::TypeFile);
    m_pSelect->SetLabel(type == CLinkForm::TypeFile ? _("Browse...") : _("&Select..."));
    m_pTargetKind->Enable(!scheme);
    m_pTarget->Enable(!scheme && m_Link.m_nTargetKind == CLinkForm::TargetFrame);
    m_pSettings->Enable(m_Link.m_nTargetKind == CLinkForm::TargetPopup ||
                        m_Link.m_nTargetKind == CLinkForm::TargetLightbox);
    m_pParameters->Enable(type == CLinkForm::TypePage);
    switch (type)
    {
    case CLinkForm::TypePage: m_pUrlLabel->SetLabel(_("Page:")); break;
    case CLinkForm::TypeFile: m_pUrlLabel->SetLabel(_("Filename:")); break;
    case CLinkForm::TypeSmartLink: m_pUrlLabel->SetLabel(_("Type:")); break;
    case CLinkForm::TypeWebSite: m_pUrlLabel->SetLabel(_("URL:")); break;
    default: m_pUrlLabel->SetLabel(_("To:")); break;
    }
    Layout();
}

void CHotSpotAddRectangleDlg::OnLinkEdited(wxCommandEvent& event)
{
    m_bLinkEdited = true;
    event.Skip();
}

void CHotSpotAddRectangleDlg::OnTypeSelected(wxCommandEvent& event)
{
    m_bLinkEdited = true;
    ReadLink();
    static const char* const prefixes[] = {"http://", "", "mailto:", "file://", "", "facetime:", "tel:", "sms:",
                                           "skype:"};
    const int type = m_Link.m_nType;
    if (type == CLinkForm::TypePage)
    {
        m_Link.m_nPageID = -1;
        m_Link.m_strAddress.clear();
    }
    else if (type != CLinkForm::TypeSmartLink && !(type == CLinkForm::TypeWebSite && m_Link.m_strAddress.Contains("./")))
        m_Link.m_strAddress = prefixes[type];
    if (type == CLinkForm::TypeEmail || type >= CLinkForm::TypeFaceTime)
    {
        m_Link.m_nTargetKind = CLinkForm::TargetSame;
        m_Link.m_strTarget.clear();
    }
    ShowLink();
    event.Skip();
}

void CHotSpotAddRectangleDlg::OnTargetTypeSelected(wxCommandEvent& event)
{
    m_bLinkEdited = true;
    ReadLink();
    static const char* const targets[] = {"_self", "_blank", "_self", "", ""};
    m_Link.m_strTarget = targets[std::clamp(m_Link.m_nTargetKind, 0, 4)];
    ShowLink();
    event.Skip();
}

void CHotSpotAddRectangleDlg::OnSelectClick(wxCommandEvent& /*event*/)
{
    ReadLink();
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
        CSelectPageDlg dialog(this, wxID_ANY, _("Select  Page"));
        dialog.m_pDoc = m_pDoc;
        dialog.m_bShowExternalFiles = true;
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK || !dialog.m_pSelectedItem)
            return;
        m_Link.m_nPageID = dialog.m_pSelectedItem->m_nPageID;
        m_Link.m_strAddress = wxString::Format("smartlink://page%05d", m_Link.m_nPageID);
        m_Link.m_strAnchor.clear();
        FillBookmarks(dialog.m_pSelectedItem);
    }
    else
        return;
    m_bLinkEdited = true;
    ShowLink();
}

void CHotSpotAddRectangleDlg::OnPopupPropertiesClick(wxCommandEvent& /*event*/)
{
    ReadLink();
    if (m_Link.m_nTargetKind == CLinkForm::TargetLightbox)
    {
        // Only name:value pairs are taken: the settings become part of a
        // script call on the published page.
        wxString text = CLinkForm::LightboxSettingsForEditing(m_Link.m_strLightbox);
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
        CPopupWindowDlg dialog(this, wxID_ANY, _("Popup Window Settings"));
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
    m_bLinkEdited = true;
    ShowLink();
}

bool CHotSpotAddRectangleDlg::Validate()
{
    if (m_pPointList && m_pPointList->GetItemCount() < 3)
    {
        // A polygon of fewer corners encloses nothing a visitor could click.
        wxMessageDialog message(this, _("A polygon needs at least three points."), _("Edit HotSpot"),
                                wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(message);
        return false;
    }
    return wxDialog::Validate();
}

long CHotSpotAddRectangleDlg::FirstSelectedPoint() const
{
    return m_pPointList ? m_pPointList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

void CHotSpotAddRectangleDlg::AppendPoint(const wxPoint& point)
{
    const long row = m_pPointList->InsertItem(m_pPointList->GetItemCount(), wxString::Format("%d", point.x));
    m_pPointList->SetItem(row, 1, wxString::Format("%d", point.y));
}

void CHotSpotAddRectangleDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    if (!m_pPointList)
        return;
    CHotSpotAddPointDlg dialog(this, 10016, _("Add Point"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) == wxID_OK)
        AppendPoint(wxPoint(dialog.m_nX, dialog.m_nY));
}

void CHotSpotAddRectangleDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = FirstSelectedPoint();
    if (row < 0)
        return;
    CHotSpotAddPointDlg dialog(this, 10016, _("Add Point"));
    dialog.m_nX = ReadNumber(m_pPointList->GetItemText(row, 0));
    dialog.m_nY = ReadNumber(m_pPointList->GetItemText(row, 1));
    dialog.SetTitle(_("Edit Point"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_pPointList->SetItem(row, 0, wxString::Format("%d", dialog.m_nX));
    m_pPointList->SetItem(row, 1, wxString::Format("%d", dialog.m_nY));
}

void CHotSpotAddRectangleDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = FirstSelectedPoint();
    if (row >= 0)
        m_pPointList->DeleteItem(row);
}

void CHotSpotAddRectangleDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}

int CHotSpotAddRectangleDlg::KindOf(const CHotSpot& spot)
{
    switch (spot.m_nShape)
    {
    case CHotSpot::ShapeRectangle: return KindRectangle;
    case CHotSpot::ShapePolygon: return KindPolygon;
    default: return KindCircle;
    }
}

void CHotSpotAddRectangleDlg::SetFrom(const CHotSpot& spot)
{
    switch (m_nKind)
    {
    case KindRectangle:
        m_nLeft = spot.m_nLeft;
        m_nTop = spot.m_nTop;
        m_nWidth = spot.m_nWidth;
        m_nHeight = spot.m_nHeight;
        break;
    case KindCircle:
        m_nX = spot.m_nLeft;
        m_nY = spot.m_nTop;
        m_nRadius = spot.m_nRadius;
        break;
    case KindPolygon: m_arrPoints = spot.m_arrPoints; break;
    default: break;
    }
    m_strURL = spot.m_strURL;
    m_strTarget = spot.m_strTarget;
    m_strTitle = spot.m_strTitle;
}

void CHotSpotAddRectangleDlg::CopyTo(CHotSpot& spot) const
{
    switch (m_nKind)
    {
    case KindRectangle:
        spot.m_nShape = CHotSpot::ShapeRectangle;
        spot.m_nLeft = m_nLeft;
        spot.m_nTop = m_nTop;
        spot.m_nWidth = m_nWidth;
        spot.m_nHeight = m_nHeight;
        break;
    case KindCircle:
        spot.m_nShape = CHotSpot::ShapeCircle;
        spot.m_nLeft = m_nX;
        spot.m_nTop = m_nY;
        spot.m_nRadius = m_nRadius;
        break;
    case KindPolygon:
        spot.m_nShape = CHotSpot::ShapePolygon;
        spot.m_arrPoints = m_arrPoints;
        break;
    default: break;
    }
    spot.m_strURL = m_strURL;
    spot.m_strTarget = m_strTarget;
    spot.m_strTitle = m_strTitle;
}
