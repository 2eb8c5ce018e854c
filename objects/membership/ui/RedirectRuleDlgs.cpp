// The redirect rule dialogs.
#include "objects/membership/ui/RedirectRuleDlgs.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{
// Edits the redirect rules of a page: one dialog lists the rules, the other asks for the user and
// target page of a single rule. The list dialog keeps the rules in two parallel arrays, where
// entry n of each makes up rule n and list row n shows it, so additions, edits and removals must
// touch all three alike. RunRuleDialog hands copies of a rule to the second dialog and takes them
// back only after OK and a passed check. Document and page item must be set before page names are
// looked up.
const long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
} // namespace

// ---- One rule -------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(CAddRedirectRuleDlg, wxDialog);

// The handler for wxID_OK runs ahead of the standard one of wxDialog, which closes the dialog only
// if the event is skipped.
wxBEGIN_EVENT_TABLE(CAddRedirectRuleDlg, wxDialog)
    EVT_BUTTON(CAddRedirectRuleDlg::ID_SELECT, CAddRedirectRuleDlg::OnSelectClick)
    EVT_BUTTON(wxID_OK, CAddRedirectRuleDlg::OnOKButton)
wxEND_EVENT_TABLE()

CAddRedirectRuleDlg::CAddRedirectRuleDlg() = default;

CAddRedirectRuleDlg::CAddRedirectRuleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// Creates the window before its controls, since they need it as parent, and centres it last, when
// the sizer has settled its size.
bool CAddRedirectRuleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Keeps command events of this dialog from travelling on to the parent window, whose event
    // table also handles buttons.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddRedirectRuleDlg::CreateControls()
{
    // The font is set first because ConvertDialogToPixels measures in units of the window's font
    // and the controls created later inherit it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxEXPAND | wxALL, 5);

    wxBoxSizer* userRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(userRow, 0, wxEXPAND | wxTOP, 5);
    userRow->Add(new wxStaticText(this, wxID_STATIC, _("&Username:"), wxDefaultPosition,
                                  ConvertDialogToPixels(wxSize(45, -1))),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxTextCtrl* user = new wxTextCtrl(this, ID_USERNAME, wxString(), wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(100, -1)));
    userRow->Add(user, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* pageRow = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(pageRow, 0, wxEXPAND | wxBOTTOM, 5);
    pageRow->Add(new wxStaticText(this, wxID_STATIC, _("&Page:"), wxDefaultPosition,
                                  ConvertDialogToPixels(wxSize(45, -1))),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The field is read-only and shows the page's name; the link itself is kept in m_strPageLink
    // and changes through SetPageLink alone.
    wxTextCtrl* page = new wxTextCtrl(this, ID_PAGE, wxString(), wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(188, -1)), wxTE_READONLY);
    pageRow->Add(page, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    pageRow->Add(new wxButton(this, ID_SELECT, _("&Select...")), 0,
                 wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);

    AddStandardButtons(this, inner);
    // SetValidator stores a clone, so the temporaries may go, but the clones keep pointers to
    // these two members. From here on the TransferData calls move text between members and fields.
    user->SetValidator(wxGenericValidator(&m_strUsername));
    page->SetValidator(wxGenericValidator(&m_strPageName));
}

// Sets the link and the name shown for it, but not the text field; TransferDataToWindow has to
// follow. An empty link gives an empty name.
void CAddRedirectRuleDlg::SetPageLink(const wxString& link)
{
    m_strPageLink = link;
    // GetPageName works on a copy, so the stored link stays as it was given.
    wxString shown = link;
    m_strPageName = link.empty() ? wxString() : GetPageName(shown, m_pDoc, m_pPageItem);
}

void CAddRedirectRuleDlg::OnSelectClick(wxCommandEvent& /*event*/)
{
    CSelectPageDlg* picker =
        new CSelectPageDlg(this, ID_PICKER, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                           kDialogStyle | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    // The document is assigned after construction and before OnInitDialog, which is called by hand
    // here.
    picker->m_pDoc = m_pDoc;
    picker->OnInitDialog();
    if (ShowModalDialog(*picker) == wxID_OK)
    {
        // A user name typed before Select is kept.
        TransferDataFromWindow();
        if (picker->m_pSelectedItem)
            SetPageLink(wxString::Format(wxS("smartlink://page%05d"), picker->m_pSelectedItem->m_nPageID));
        TransferDataToWindow();
    }
    // The picker lives on the heap and is released with Destroy on both OK and Cancel, after its
    // selection has been read.
    picker->Destroy();
}

// Checks the rule and fills message only when it returns false. The missing link is tested first
// so that it gets its own text. Both the OK button and RunRuleDialog use this check.
bool CAddRedirectRuleDlg::IsAcceptable(wxString& message) const
{
    if (m_strPageLink.empty())
    {
        message = _("Please choose the page the member is sent to.");
        return false;
    }
    if (!CZizUvudizaUserRedirect::IsRulePage(m_strPageLink, m_pPageItem))
    {
        message = _("A rule cannot send the member to the page that holds the redirect.");
        return false;
    }
    return true;
}

void CAddRedirectRuleDlg::OnOKButton(wxCommandEvent& event)
{
    // The fields are read into the members first, so that a rule accepted here carries the user
    // name as typed.
    if (!Validate() || !TransferDataFromWindow())
        return;
    wxString message;
    if (!IsAcceptable(message))
    {
        wxMessageDialog box(this, message, GetTitle(), wxOK | wxICON_WARNING);
        ShowModalDialog(box);
        // Returning without Skip ends the event here, and the dialog stays open for a correction.
        return;
    }
    // Passes the click on to wxDialog, which then closes the dialog with wxID_OK.
    event.Skip();
}

// ---- The list of rules --------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(CProtectUserRedirectDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CProtectUserRedirectDlg, wxDialog)
    EVT_BUTTON(CProtectUserRedirectDlg::ID_ADD, CProtectUserRedirectDlg::OnAddClick)
    EVT_BUTTON(CProtectUserRedirectDlg::ID_EDIT, CProtectUserRedirectDlg::OnEditClick)
    EVT_BUTTON(CProtectUserRedirectDlg::ID_REMOVE, CProtectUserRedirectDlg::OnRemoveClick)
wxEND_EVENT_TABLE()

CProtectUserRedirectDlg::CProtectUserRedirectDlg() = default;

CProtectUserRedirectDlg::CProtectUserRedirectDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CProtectUserRedirectDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CProtectUserRedirectDlg::CreateControls()
{
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    wxStaticBox* box = new wxStaticBox(this, wxID_ANY, _("Redirect Rules"));
    wxStaticBoxSizer* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    inner->Add(boxSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    boxSizer->Add(row, 0, wxEXPAND, 5);
    // Single selection lets GetSelectedRule answer with one row, and no sort style is set, so rows
    // stay in rule order.
    m_pList = new wxListCtrl(box, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 150)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("User"));
    m_pList->InsertColumn(1, _("Page"));
    row->Add(m_pList, 0, wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND, 5);
    buttons->Add(new wxButton(box, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    buttons->Add(new wxButton(box, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    buttons->Add(new wxButton(box, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    AddStandardButtons(this, inner, wxTOP);
    // Mouse events do not travel up to parent windows as button clicks do, so the handler is bound
    // to the list itself and not entered in the event table.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CProtectUserRedirectDlg::OnLeftDoubleClick, this);
}

wxString CProtectUserRedirectDlg::PageName(const wxString& link)
{
    wxString shown = link;
    return link.empty() ? wxString() : GetPageName(shown, m_pDoc, m_pPageItem);
}

void CProtectUserRedirectDlg::OnInitDialog()
{
    // Runs before the loop, which counts the users but also reads the page at the same index; both
    // arrays must be equally long by then.
    CZizUvudizaUserRedirect::PadRules(m_arrRuleUsers, m_arrRulePages);
    if (!m_pList)
        return;
    m_pList->DeleteAllItems();
    for (size_t n = 0; n < m_arrRuleUsers.size(); ++n)
    {
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), m_arrRuleUsers[n]);
        m_pList->SetItem(row, 1, PageName(m_arrRulePages[n]));
    }
    // With no rows there is no content to measure, so the columns take the width of their headers.
    const int width = m_arrRuleUsers.empty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE;
    m_pList->SetColumnWidth(0, width);
    m_pList->SetColumnWidth(1, width);
}

void CProtectUserRedirectDlg::OnOK()
{
}

// Returns the index of the selected rule, or -1 without a list, a selection or a matching rule.
// With three rules, 0 to 2 are accepted. A result of 0 or more also tells the callers that m_pList
// exists.
long CProtectUserRedirectDlg::GetSelectedRule() const
{
    if (!m_pList)
        return -1;
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row >= 0 && row < static_cast<long>(m_arrRuleUsers.size()) ? row : -1;
}

// Serves adding and editing: user and link give the starting values and are overwritten only when
// the result is true, so a cancelled dialog leaves them alone.
bool CProtectUserRedirectDlg::RunRuleDialog(wxString& user, wxString& link)
{
    CAddRedirectRuleDlg dialog(this, ID_RULE, _("Add Redirect Rule"), wxDefaultPosition, wxDefaultSize, kDialogStyle);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_strUsername = user;
    // Needs the document and page item set above, because it looks up the page name at once; the
    // transfer after it brings name and user into the fields.
    dialog.SetPageLink(link);
    dialog.TransferDataToWindow();
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // A rule the dialog refuses never reaches the list.
    wxString message;
    if (!dialog.IsAcceptable(message))
        return false;
    user = dialog.m_strUsername;
    link = dialog.m_strPageLink;
    return true;
}

void CProtectUserRedirectDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    wxString user, link;
    if (!RunRuleDialog(user, link))
        return;
    // The rule goes to the end of both arrays and of the list, which keeps its index the same in
    // all three. A user who already has a rule gets a further row.
    m_arrRuleUsers.Add(user);
    m_arrRulePages.Add(link);
    if (m_pList)
    {
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), user);
        m_pList->SetItem(row, 1, PageName(link));
    }
}

void CProtectUserRedirectDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRule();
    if (row < 0)
        return;
    // Copies are edited, so the arrays change only after the dialog was accepted.
    wxString user = m_arrRuleUsers[row];
    wxString link = m_arrRulePages[row];
    if (!RunRuleDialog(user, link))
        return;
    m_arrRuleUsers[row] = user;
    m_arrRulePages[row] = link;
    m_pList->SetItem(row, 0, user);
    m_pList->SetItem(row, 1, PageName(link));
}

void CProtectUserRedirectDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRule();
    if (row < 0)
        return;
    // All three lose the same index. Removing row 1 of three moves the former row 2 to index 1 in
    // the list and in both arrays.
    m_pList->DeleteItem(row);
    m_arrRuleUsers.RemoveAt(row);
    m_arrRulePages.RemoveAt(row);
}

void CProtectUserRedirectDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so this one merely satisfies the signature. With no row
    // selected nothing opens, and Skip leaves the list its own handling of the click.
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEditClick(edit);
    event.Skip();
}
