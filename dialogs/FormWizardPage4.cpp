/*
 * Lets the user set a form's name and submit action on one wizard page and keeps them in the
 * wizard's CWebForm. Entering the page runs ReadForm, which takes the stored action string apart
 * into members and fills the controls; leaving it runs WriteForm, which builds the string again.
 * Validators carry the plain values between controls and members, while the action list and the
 * two read-only page fields are set by hand. FormActionChanged must follow a change of m_action,
 * since it decides which controls apply.
 */
#include "dialogs/FormWizardPage4.h"

#include "core/ModalDialog.h"
#include "dialogs/FormWizard.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uri.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizardPage4, wxWizardPageSimple);

wxBEGIN_EVENT_TABLE(CFormWizardPage4, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, CFormWizardPage4::OnPageChanging)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, CFormWizardPage4::OnPageChanged)
    EVT_CHOICE(ID_ACTION, CFormWizardPage4::OnActionSelected)
    EVT_BUTTON(ID_SELECT_SUCCESS, CFormWizardPage4::OnSelectSuccessUrlClick)
    EVT_BUTTON(ID_SELECT_ERROR, CFormWizardPage4::OnSelectErrorUrlClick)
wxEND_EVENT_TABLE()

namespace
{
const char* const SmartLinkFormat = "smartlink://page%05d";

// A mail link's subject as a URL query value: everything but unreserved
// characters percent-encoded as UTF-8.
wxString EncodeSubject(const wxString& subject)
{
    // Works byte by byte on the UTF-8 form, so one non-ASCII character becomes several escapes: a
    // space gives %20, é gives %C3%A9.
    wxString encoded;
    const wxScopedCharBuffer utf8 = subject.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        // Where char is signed, a byte such as 0xC3 would be negative without this cast and would
        // not format as two hex digits.
        const unsigned char c = static_cast<unsigned char>(utf8.data()[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~')
            encoded << static_cast<char>(c);
        else
            encoded << wxString::Format("%%%02X", c);
    }
    return encoded;
}

// Undoes EncodeSubject. A plus sign stays a plus, which fits, as EncodeSubject writes a space as
// %20 and a real plus as %2B.
wxString DecodeSubject(const wxString& subject)
{
    return wxURI::Unescape(subject);
}
} // namespace

CFormWizardPage4::CFormWizardPage4() = default;

CFormWizardPage4::CFormWizardPage4(wxWizard* parent)
{
    Create(parent);
}

// Both neighbour pages are passed as null, so the page order has to be set by whoever puts the
// wizard together.
bool CFormWizardPage4::Create(wxWizard* parent)
{
    if (!wxWizardPageSimple::Create(parent, nullptr, nullptr, wxNullBitmap))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

// Null when the parent isn't a CFormWizard; callers check the result and its m_form before they
// touch the form.
CFormWizard* CFormWizardPage4::GetWizard() const
{
    return wxDynamicCast(GetParent(), CFormWizard);
}

void CFormWizardPage4::CreateControls()
{
    // Set before any child is made, so that the controls inherit the font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Where should the data be sent to?")), 0, wxALL, 5);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    sizer->Add(grid, 1, wxEXPAND);
    const int flags = wxALL | wxALIGN_CENTER_VERTICAL;

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Form &name:")), 0, flags, 5);
    grid->Add(new wxTextCtrl(this, ID_FORM_NAME, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 0,
                             wxGenericValidator(&m_formName)),
              0, flags, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Form &action:")), 0, flags, 5);
    // The row index is used as m_action directly, so the order has to match enum Action: row 1 is
    // MailLink, row 3 BuiltInProcessor.
    wxArrayString actions;
    actions.Add(_("No action"));
    actions.Add(_("Submit data to an email address (not recommended!)"));
    actions.Add(_("Submit data to a script on an external website"));
    actions.Add(_("Use built-in PHP form processor to send the data to an email address"));
    m_actionList = new wxChoice(this, ID_ACTION, wxDefaultPosition, wxSize(247, -1), actions);
    m_actionList->SetSelection(m_action);
    grid->Add(m_actionList, 0, flags, 5);

    m_addressLabel = new wxStaticText(this, ID_ADDRESS_LABEL, _("Email a&ddress:"));
    grid->Add(m_addressLabel, 0, flags, 5);
    grid->Add(new wxTextCtrl(this, ID_ADDRESS, wxEmptyString, wxDefaultPosition, wxSize(247, -1), 0,
                             wxGenericValidator(&m_address)),
              0, flags, 5);

    grid->Add(new wxStaticText(this, ID_SUBJECT_LABEL, _("&Subject:")), 0, flags, 5);
    grid->Add(new wxTextCtrl(this, ID_SUBJECT, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_subject)),
              0, flags | wxEXPAND, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Method:")), 0, flags, 5);
    // The validator stores the row index in m_method, so POST has to stay row 0 and GET row 1.
    const wxString methods[] = {wxS("POST"), wxS("GET")};
    grid->Add(new wxChoice(this, ID_METHOD, wxDefaultPosition, wxDefaultSize, 2, methods, 0,
                           wxGenericValidator(&m_method)),
              0, flags, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Encoding type:")), 0, flags, 5);
    // The box also accepts typed text, and the validator stores that text, so m_encodingType may
    // hold a value outside this list.
    const wxString encodings[] = {wxS("application/x-www-form-urlencoded"), wxS("multipart/form-data"),
                                  wxS("text/plain")};
    grid->Add(new wxComboBox(this, ID_ENCODING, wxEmptyString, wxDefaultPosition, wxSize(247, -1), 3, encodings,
                             wxCB_DROPDOWN, wxGenericValidator(&m_encodingType)),
              0, flags, 5);

    grid->Add(new wxStaticText(this, ID_SUCCESS_LABEL, _("Success URL:")), 0, flags, 5);
    wxBoxSizer* success = new wxBoxSizer(wxHORIZONTAL);
    // Shows the resolved URL while m_successLink keeps the link itself; without a validator, a
    // data transfer can't mix up the two.
    m_successField = new wxTextCtrl(this, ID_SUCCESS, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    success->Add(m_successField, 1, wxALIGN_CENTER_VERTICAL);
    success->Add(new wxButton(this, ID_SELECT_SUCCESS, _("Select...")), 0, wxLEFT, 5);
    grid->Add(success, 0, flags | wxEXPAND, 5);

    grid->Add(new wxStaticText(this, ID_ERROR_LABEL, _("Error URL:")), 0, flags, 5);
    wxBoxSizer* error = new wxBoxSizer(wxHORIZONTAL);
    m_errorField = new wxTextCtrl(this, ID_ERROR, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    error->Add(m_errorField, 1, wxALIGN_CENTER_VERTICAL);
    error->Add(new wxButton(this, ID_SELECT_ERROR, _("Select...")), 0, wxLEFT, 5);
    grid->Add(error, 0, flags | wxEXPAND, 5);

    // Has to come last, as it looks the controls up by id and uses m_addressLabel.
    FormActionChanged();
}

// Enables the fields that m_action uses. NoAction leaves method and encoding; MailLink address,
// subject and encoding; ExternalScript address, method and encoding; BuiltInProcessor address,
// subject and the page fields. The form name is never disabled.
void CFormWizardPage4::FormActionChanged()
{
    auto enable = [this](int id, bool on) {
        if (wxWindow* window = FindWindow(id))
            window->Enable(on);
    };
    const bool address = m_action == MailLink || m_action == ExternalScript || m_action == BuiltInProcessor;
    const bool subject = m_action == MailLink || m_action == BuiltInProcessor;
    const bool method = m_action == NoAction || m_action == ExternalScript;
    const bool encoding = m_action != BuiltInProcessor;
    const bool pages = m_action == BuiltInProcessor;
    enable(ID_ADDRESS_LABEL, address);
    enable(ID_ADDRESS, address);
    enable(ID_SUBJECT_LABEL, subject);
    enable(ID_SUBJECT, subject);
    enable(ID_METHOD, method);
    enable(ID_ENCODING, encoding);
    for (int id : {ID_SUCCESS_LABEL, ID_SUCCESS, ID_SELECT_SUCCESS, ID_ERROR_LABEL, ID_ERROR, ID_SELECT_ERROR})
        enable(id, pages);
    if (m_action == ExternalScript)
        m_addressLabel->SetLabel(_("URL:"));
    else if (m_action == MailLink || m_action == BuiltInProcessor)
        m_addressLabel->SetLabel(_("Email a&ddress:"));
    // The built-in processor fixes both values. Members and controls are set together, because the
    // transfer in WriteForm copies the controls over the members and would bring back an earlier
    // choice such as GET.
    if (m_action == BuiltInProcessor)
    {
        m_method = 0;
        m_encodingType = wxS("multipart/form-data");
        if (wxChoice* list = wxDynamicCast(FindWindow(ID_METHOD), wxChoice))
            list->SetSelection(0);
        if (wxComboBox* list = wxDynamicCast(FindWindow(ID_ENCODING), wxComboBox))
            list->SetValue(m_encodingType);
    }
}

void CFormWizardPage4::OnActionSelected(wxCommandEvent& event)
{
    event.Skip();
    m_action = m_actionList->GetSelection();
    // GetSelection gives -1 when no row is selected; that falls back to the built-in processor
    // too.
    if (m_action < NoAction || m_action > BuiltInProcessor)
        m_action = BuiltInProcessor;
    FormActionChanged();
}

// An empty link stays empty, and without a form the link comes back as it is.
wxString CFormWizardPage4::ResolveLink(wxString link) const
{
    CFormWizard* wizard = GetWizard();
    if (link.empty() || !wizard || !wizard->m_form)
        return link;
    return wizard->m_form->GetURLFromSmartLink(link);
}

void CFormWizardPage4::ReadForm()
{
    CFormWizard* wizard = GetWizard();
    CWebForm* form = wizard ? wizard->m_form : nullptr;
    if (!form)
        return;
    m_formName = form->m_strFormName;
    // Any nonzero method counts as GET, which keeps the index within the two rows of the list.
    m_method = form->m_nMethod == 0 ? 0 : 1;
    m_encodingType = form->m_strEncodingType;
    const wxString& action = form->m_strAction;
    const int mailto = action.Find("mailto:");
    if (mailto != wxNOT_FOUND)
    {
        // 7 is the length of "mailto:" and 9 that of "?subject=". From
        // mailto:X?subject=Hi%20there, rest is X?subject=Hi%20there and query is 1, so the address
        // is X and the subject "Hi there".
        const wxString rest = action.Mid(mailto + 7);
        const int query = rest.Find("?subject=");
        if (query != wxNOT_FOUND)
        {
            m_subject = DecodeSubject(rest.Mid(query + 9));
            m_address = rest.Left(query);
        }
        else
            m_address = rest;
    }
    else if (action.empty())
        m_action = NoAction;
    else if (action == CWebForm::ProcessorAction)
    {
        m_action = BuiltInProcessor;
        m_address = form->m_strMailTo;
        m_subject = form->m_strSubject;
        m_successLink = form->m_strSuccessPage;
        m_errorLink = form->m_strErrorPage;
    }
    else
    {
        m_action = ExternalScript;
        m_address = action;
    }
    m_successField->ChangeValue(ResolveLink(m_successLink));
    m_errorField->ChangeValue(ResolveLink(m_errorLink));
    // The transfer reaches only controls with validators, so the action row is set separately.
    TransferDataToWindow();
    m_actionList->SetSelection(m_action);
    FormActionChanged();
}

void CFormWizardPage4::WriteForm()
{
    CFormWizard* wizard = GetWizard();
    CWebForm* form = wizard ? wizard->m_form : nullptr;
    if (!form)
        return;
    // Has to come first: until then the members hold the values of the last transfer, not what the
    // user typed.
    TransferDataFromWindow();
    wxString name = m_formName;
    // m_formName keeps the typed text; "my form-1" reaches the form as "my_form_1".
    name.Replace(" ", "_");
    name.Replace("-", "_");
    form->m_strFormName = name;
    form->m_nMethod = m_method;
    form->m_strEncodingType = m_encodingType;
    // The first three actions leave the form's mail address, subject and page links as they were;
    // only the default case writes them.
    switch (m_action)
    {
    case NoAction:
        form->m_strAction.clear();
        form->m_bFormProcessor = false;
        break;
    case MailLink:
        form->m_strAction = wxS("mailto:") + m_address;
        if (!m_subject.empty())
            form->m_strAction << wxS("?subject=") << EncodeSubject(m_subject);
        form->m_bFormProcessor = false;
        break;
    case ExternalScript:
        form->m_strAction = m_address;
        form->m_bFormProcessor = false;
        break;
    default:
        form->m_strAction = CWebForm::ProcessorAction;
        form->m_bFormProcessor = true;
        form->m_strMailTo = m_address;
        form->m_strSubject = m_subject;
        form->m_strSuccessPage = m_successLink;
        form->m_strErrorPage = m_errorLink;
        break;
    }
}

void CFormWizardPage4::OnPageChanged(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() == this)
        ReadForm();
}

// GetPage is the page being left here, but the page just shown in OnPageChanged. This runs for
// Back as well as Next.
void CFormWizardPage4::OnPageChanging(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() == this)
        WriteForm();
}

// link refers to one of the two link members. It and the field change only once a page is
// confirmed, so cancelling keeps the old target.
bool CFormWizardPage4::SelectPage(wxString& link, wxTextCtrl* field)
{
    CFormWizard* wizard = GetWizard();
    CBriselDoc* doc = wizard && wizard->m_form ? wizard->m_form->m_pDoc : nullptr;
    CSelectPageDlg picker(this, ID_PAGE_PICKER, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                              wxTAB_TRAVERSAL);
    picker.m_pDoc = doc;
    // The picker opens on the page the link names.
    long pageId = -1;
    if (doc && link.StartsWith("smartlink://page") && link.Mid(16).ToLong(&pageId))
        picker.m_pSelectedItem = doc->FindPageID(static_cast<int>(pageId));
    // Called directly, after the document and the selected item have been set, so that it can use
    // both.
    picker.OnInitDialog();
    picker.CentreOnParent(wxBOTH);
    if (ShowModalDialog(picker) != wxID_OK || !picker.m_pSelectedItem)
        return false;
    link = wxString::Format(SmartLinkFormat, picker.m_pSelectedItem->m_nPageID);
    field->ChangeValue(ResolveLink(link));
    return true;
}

void CFormWizardPage4::OnSelectSuccessUrlClick(wxCommandEvent& /*event*/)
{
    SelectPage(m_successLink, m_successField);
}

void CFormWizardPage4::OnSelectErrorUrlClick(wxCommandEvent& /*event*/)
{
    SelectPage(m_errorLink, m_errorField);
}
