/*
 * Holds the rows the validation dialogs share, a check of the AJAX address, and the full
 * validation dialog for text fields. List positions are the stored codes throughout, so the order
 * of the entries is part of the data. In the full dialog the constructor builds every group,
 * OnInitDialog brings the filled-in members into range and copies them to the controls, and the
 * selection handlers then update the members and let EnableControls show the group that fits the
 * data type. Mode and type are written as soon as they are picked, so a caller should take the
 * members only after OK.
 */
#include "objects/form/ui/ValidateDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/ComboIndexValidator.h"
#include "dialogs/BubbleSettingsDlg.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uri.h>
#include <wx/valgen.h>

namespace
{
// Looks the class up by its registered name, so the field classes' headers are not needed here.
// Derived classes match too, and a name that is not registered gives false.
bool IsKindOfName(CBriselObject* object, const wxChar* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}

// Translates at run time and keeps the order, so an entry's position means the same in every
// interface language.
wxArrayString Translated(std::initializer_list<const char*> entries)
{
    wxArrayString items;
    for (const char* entry : entries)
        items.Add(wxGetTranslation(entry));
    return items;
}
} // namespace

void AddValidationModeRows(wxWindow* dialog, wxBoxSizer* sizer, int* mode, bool* required,
                           const wxString& requiredLabel)
{
    const wxString modes[] = {_("Default"), _("Info bubble (real-time)"), _("HTML5")};
    sizer->Add(new wxStaticText(dialog, wxID_ANY, _("&Mode:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // The generic validator ties the integer to the selected position: 0 is Default, 1 the info
    // bubble and 2 HTML5.
    sizer->Add(new wxChoice(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(modes), modes, 0,
                            wxGenericValidator(mode)),
               0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxCheckBox(dialog, wxID_ANY, requiredLabel, wxDefaultPosition, wxDefaultSize, 0,
                              wxGenericValidator(required)),
               0, wxALL, 5);
}

void AddValidationMessageRow(wxWindow* dialog, wxBoxSizer* sizer, wxString* message)
{
    sizer->Add(new wxStaticText(dialog, wxID_ANY, _("&Error message:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxTextCtrl(dialog, ID_ERROR_MESSAGE, wxEmptyString, wxDefaultPosition, wxSize(280, -1), 0,
                              wxGenericValidator(message)),
               0, wxEXPAND | wxALL, 5);
}

// The controls keep the pointers passed in, both in their validators and in the handlers bound
// below, so mode, message and style must live as long as the dialog; members of the dialog itself
// do. The modes are cut from the end, which leaves the codes of the remaining ones unchanged.
void AddValidationGeneralRows(wxDialog* dialog, wxSizer* sizer, int* mode, int modeCount, wxString* message,
                              CBubbleStyle* style)
{
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    const int labelWidth = dialog->ConvertDialogToPixels(wxSize(50, 1)).x;
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(line, 0, wxEXPAND);
    line->Add(new wxStaticText(dialog, wxID_STATIC, _("&Mode:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
              centred, 5);
    wxArrayString modes = Translated({"Default", "Info bubble (real-time)", "HTML5"});
    // With a modeCount of 2 the loop removes HTML5 and leaves positions 0 and 1; with 3 it removes
    // nothing.
    while (static_cast<int>(modes.size()) > modeCount)
        modes.RemoveAt(modes.size() - 1);
    if (*mode < 0 || *mode >= modeCount)
        *mode = 0;
    line->Add(new wxComboBox(dialog, ID_VALIDATION_MODE, wxEmptyString, wxDefaultPosition,
                             wxSize(dialog->ConvertDialogToPixels(wxSize(97, 1)).x, -1), modes, wxCB_READONLY,
                             CComboIndexValidator(mode)),
              0, centred, 5);
    // A stretching spacer takes the free width and so pushes the button to the right edge.
    line->Add(7, 8, 1, centred, 5);
    line->Add(new wxButton(dialog, ID_BUBBLE_SETTINGS, _("Settings...")), 0, centred, 5);

    line = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(line, 0, wxEXPAND);
    line->Add(new wxStaticText(dialog, wxID_STATIC, _("&Error message:"), wxDefaultPosition, wxSize(labelWidth, -1)),
              0, centred, 5);
    line->Add(new wxTextCtrl(dialog, ID_ERROR_MESSAGE, wxEmptyString, wxDefaultPosition,
                             wxSize(dialog->ConvertDialogToPixels(wxSize(238, 1)).x, -1), 0,
                             wxGenericValidator(message)),
              1, centred, 5);

    // Captures the pointers by value, since the parameters are gone by the time the event arrives.
    // The new mode is stored first and then decides which rows are enabled.
    dialog->Bind(
        wxEVT_COMBOBOX,
        [dialog, mode](wxCommandEvent& event) {
            *mode = event.GetSelection();
            EnableValidationGeneralRows(dialog, *mode);
            event.Skip();
        },
        ID_VALIDATION_MODE);
    dialog->Bind(
        wxEVT_BUTTON,
        [dialog, style](wxCommandEvent& event) {
            CBubbleSettingsDlg::Edit(dialog, *style);
            event.Skip();
        },
        ID_BUBBLE_SETTINGS);
}

// Finds the controls by id, so it serves any dialog that uses these ids and skips a control that
// is absent. The bubble settings matter only in mode 1, and the error message is off in mode 2,
// where the browser words its own message.
void EnableValidationGeneralRows(wxDialog* dialog, int mode)
{
    if (wxWindow* settings = dialog->FindWindow(ID_BUBBLE_SETTINGS))
        settings->Enable(mode == 1);
    if (wxWindow* message = dialog->FindWindow(ID_ERROR_MESSAGE))
        message->Enable(mode != 2);
}

// Returns a warning text, or an empty string when there is nothing to warn about. The scheme is
// tested first, so an http address on another site gets the encryption warning alone.
wxString CheckAjaxAddress(const wxString& url, const wxString& pageAddress)
{
    // Trim changes the string in place, so it works on a copy: first the right end, then the left.
    const wxString trimmed = wxString(url).Trim(true).Trim(false);
    if (trimmed.empty())
        return wxString();
    const wxURI address(trimmed);
    if (!address.HasScheme())
        return wxString(); // on the page's own site
    if (address.GetScheme().Lower() != "https")
        return _("The address of the AJAX check is not an https address: what visitors type is sent unencrypted.");
    if (!pageAddress.empty())
    {
        const wxURI page(pageAddress);
        // Server names are compared without regard to case, so SHOP and shop are the same site. A
        // page address without a server cannot be compared and gives no warning.
        if (page.HasServer() && page.GetServer().Lower() != address.GetServer().Lower())
            return _("The AJAX check asks another site than the page's own: what visitors type is sent there.");
    }
    return wxString();
}

CValidateDlg::CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    SetFont(*wxSMALL_FONT);

    // Turns a width in dialog units into pixels, so that columns follow the dialog's font; -1
    // leaves the height to the control. This needs the window and its font, hence its place after
    // Create and SetFont.
    auto du = [this](int width) { return wxSize(ConvertDialogToPixels(wxSize(width, 1)).x, -1); };
    const int centred = wxALIGN_CENTER_VERTICAL | wxALL;
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);

    auto group = [&](const wxString& name, int border = wxLEFT | wxRIGHT | wxTOP) {
        wxStaticBoxSizer* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, name), wxVERTICAL);
        inner->Add(box, 0, wxEXPAND | border, 5);
        return box;
    };
    auto row = [&](wxStaticBoxSizer* box) {
        wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
        box->Add(line, 0, wxEXPAND);
        return line;
    };
    auto label = [&](wxSizer* line, const wxString& text, int width = 0) {
        line->Add(new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, width ? du(width) : wxDefaultSize), 0,
                  centred, 5);
    };
    // A width of 0 makes the control stretch over the rest of the line; any other width is fixed
    // in dialog units.
    auto text = [&](wxSizer* line, int id, wxString* member, int width = 0) {
        wxTextCtrl* control = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition,
                                             width ? du(width) : wxDefaultSize, 0, wxGenericValidator(member));
        line->Add(control, width ? 0 : 1, centred, 5);
        return control;
    };
    // Without a member the box gets no validator and its selection must be handled by hand, as for
    // the match field. The cast gives both branches the same reference type, so the index
    // validator is not cut down to its base class; the control clones it during construction.
    auto choice = [&](wxSizer* line, int id, const wxArrayString& items, int* member) {
        wxComboBox* box = new wxComboBox(this, id, wxEmptyString, wxDefaultPosition, du(97), items, wxCB_READONLY,
                                         member ? static_cast<const wxValidator&>(CComboIndexValidator(member)) : wxDefaultValidator);
        line->Add(box, 0, centred, 5);
        return box;
    };
    auto check = [&](wxSizer* line, int id, const wxString& name, bool* member) {
        wxCheckBox* box =
            new wxCheckBox(this, id, name, wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(member));
        line->Add(box, 0, centred, 5);
        return box;
    };
    auto gap = [&](wxSizer* line) { line->Add(7, 8, 1, centred, 5); };

    wxStaticBoxSizer* general = group(_("General"));
    wxBoxSizer* line = row(general);
    label(line, _("&Mode:"), 50);
    choice(line, ID_VALIDATION_MODE, Translated({"Default", "Info bubble (real-time)", "HTML5"}), &m_nValidationMode);
    gap(line);
    m_pSettings = new wxButton(this, ID_BUBBLE_SETTINGS, _("Settings..."));
    line->Add(m_pSettings, 0, centred, 5);
    line = row(general);
    label(line, _("Data &type:"), 50);
    // The position is the stored data type, and EnableControls tests it by number: 1 is Text, 2
    // Number, 15 AJAX and 16 Custom. Inserting an entry in the middle would shift the meaning of
    // stored values and break those tests.
    wxArrayString types = Translated({"No Constraints", "Text", "Number", "Email Address", "All Major Creditcards",
                                      "Creditcard - American Express", "Creditcard - Dinersclub"});
    types.Add(wxGetTranslation("Creditcard - Discover") + "\t");
    for (const wxString& type : Translated({"Creditcard - Mastercard", "Creditcard - Visa", "Date - ddmmyyyy",
                                            "Date - mmddyyyy", "Date - yyyymmdd", "IP Address", "URL", "AJAX",
                                            "Custom"}))
        types.Add(type);
    m_pDataType = choice(line, ID_DATA_TYPE, types, &m_nDataType);
    line = row(general);
    label(line, _("&Error message:"), 50);
    // The slots of this array are filled out of order as the rows are built. EnableControls uses
    // each of them without a null test, so all must be set by the end of the constructor.
    m_pLengthAndMessages[3] = text(line, ID_ERROR_MESSAGE, &m_strErrorMessage);

    wxStaticBoxSizer* length = group(_("Data Length"));
    line = row(length);
    check(line, wxID_ANY, _("Data required"), &m_bRequired);
    gap(line);
    label(line, _("M&inimum:"));
    m_pLengthAndMessages[0] = text(line, 10621, &m_strMinLength, 40);
    gap(line);
    label(line, _("M&aximum:"));
    m_pLengthAndMessages[1] = text(line, 10623, &m_strMaxLength, 40);

    wxStaticBoxSizer* match = group(_("Match"));
    line = row(match);
    label(line, _("This field must have the same value as:"));
    // Starts empty because the candidates depend on the page item, which the caller sets after
    // construction; OnInitDialog fills it.
    m_pMatchField = choice(line, ID_MATCH_FIELD, wxArrayString(), nullptr);
    m_pLengthAndMessages[4] = m_pMatchField;
    line = row(match);
    label(line, _("Match error:"), 50);
    m_pLengthAndMessages[2] = text(line, 10635, &m_strMatchErrorMessage);

    m_pGroups[0] = group(_("Text Format"));
    line = row(m_pGroups[0]);
    m_pTextFormatControls[0] = check(line, 10603, _("&Letters"), &m_bAllowLetters);
    gap(line);
    m_pTextFormatControls[1] = check(line, 10604, _("&Digits"), &m_bAllowDigits);
    gap(line);
    m_pTextFormatControls[2] = check(line, 10605, _("&Whitespace"), &m_bAllowWhitespace);
    gap(line);
    m_pTextFormatControls[3] = check(line, 10606, _("&Other:"), &m_bAllowOther);
    m_pTextFormatControls[4] = text(line, 10607, &m_strOtherChars, 40);

    // Seven entries, so valid codes run from 0 to 6, the range OnInitDialog checks. Both
    // comparisons share the list.
    const wxArrayString comparisons = Translated({"Don't care", "Less than", "Greater than", "Less than or equal to",
                                                  "Greater than or equal to", "Equal to", "Not equal to"});
    m_pGroups[1] = group(_("Numeric Format"));
    line = row(m_pGroups[1]);
    label(line, _("&Field must be:"), 50);
    m_pCompare1 = choice(line, 10609, comparisons, &m_nCompare1);
    gap(line);
    label(line, _("&Value:"));
    text(line, 10611, &m_strCompareValue1, 40);
    line = row(m_pGroups[1]);
    label(line, _("And must &be:"), 50);
    m_pCompare2 = choice(line, 10613, comparisons, &m_nCompare2);
    gap(line);
    label(line, _("Val&ue:"));
    text(line, 10615, &m_strCompareValue2, 40);

    // Built before the AJAX group, so it stands above it, although its index is higher. ShowGroup
    // goes by the index, not by the place on screen.
    m_pGroups[3] = group(_("Custom Regular Expression"));
    line = row(m_pGroups[3]);
    label(line, _("&Value:"), 50);
    text(line, 10630, &m_strRegExp);

    m_pGroups[2] = group(_("AJAX"), wxALL);
    line = row(m_pGroups[2]);
    label(line, _("&URL:"), 50);
    text(line, 10627, &m_strAjaxURL);

    AddStandardButtons(this, inner);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);

    Bind(wxEVT_COMBOBOX, &CValidateDlg::OnValidationModeSelected, this, ID_VALIDATION_MODE);
    Bind(wxEVT_COMBOBOX, &CValidateDlg::OnTypeSelected, this, ID_DATA_TYPE);
    Bind(wxEVT_COMBOBOX, &CValidateDlg::OnMatchFieldSelected, this, ID_MATCH_FIELD);
    Bind(wxEVT_BUTTON, &CValidateDlg::OnSettingsClick, this, ID_BUBBLE_SETTINGS);
}

CValidateDlg::~CValidateDlg() = default;

void CValidateDlg::OnInitDialog()
{
    // Stored codes no list offers show as the first entry.
    if (m_nValidationMode < 0 || m_nValidationMode > 2)
        m_nValidationMode = 0;
    // The list has 17 entries, so 16, the custom expression, is the last valid code.
    if (m_nDataType < 0 || m_nDataType > 16)
        m_nDataType = 0;
    if (m_nCompare1 < 0 || m_nCompare1 > 6)
        m_nCompare1 = 0;
    if (m_nCompare2 < 0 || m_nCompare2 > 6)
        m_nCompare2 = 0;
    EnableControls();

    // Filled afresh each time, with the entry for no match at position 0, which lets 0 also stand
    // for not found below.
    m_pMatchField->Clear();
    m_pMatchField->Append(_("(None)"));
    int selected = 0;
    if (m_pPageItem)
    {
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        {
            if (!object || !(IsKindOfName(object, wxS("CWebTextArea")) || IsKindOfName(object, wxS("CWebEditbox"))))
                continue;
            // The object's number travels in the client data pointer, so a selection leads back to
            // the object and not to its name. With fields numbered 12 and 15 on the page and 15
            // stored, the entries land at positions 1 and 2, and 2 is selected.
            const int index = m_pMatchField->Append(object->m_strID,
                                                    reinterpret_cast<void*>(static_cast<wxIntPtr>(object->m_nObjectID)));
            if (object->m_nObjectID == m_nMatchField)
                selected = index;
        }
    }
    // A field that is no longer on the page is matched by nothing.
    if (selected == 0)
        m_nMatchField = -1;
    m_pMatchField->SetSelection(selected);
    m_pSettings->Enable(m_nValidationMode == 1);
    // Copies the corrected members to the controls. The match field has no validator, so this
    // leaves the selection made above alone.
    TransferDataToWindow();
}

void CValidateDlg::OnOK()
{
}

// Works from the two members, not from the controls, so handlers must store a new mode or type
// before calling it.
void CValidateDlg::EnableControls()
{
    const int type = m_nDataType;
    const int mode = m_nValidationMode;
    for (wxWindow* control : m_pTextFormatControls)
        control->Enable(type == 1);
    if (mode == 2 && type == 2)
    {
        // Position 4 is "Greater than or equal to" and position 3 "Less than or equal to", so the
        // values 1 and 10 read as the range from 1 to 10, both ends included.
        m_pCompare1->SetSelection(4);
        m_pCompare2->SetSelection(3);
    }
    for (wxWindow* control : m_pLengthAndMessages)
        control->Enable(mode != 2);
    m_pCompare1->Enable(!(mode == 2 && type == 2));
    m_pCompare2->Enable(!(mode == 2 && type == 2));
    // At most one of the four groups is shown. Type 2 shows the numeric group and hides the rest;
    // type 3, an email address, hides all four.
    ShowGroup(1, type == 1);
    ShowGroup(2, type == 2);
    ShowGroup(3, type == 15);
    ShowGroup(4, type == 16);
}

// Groups count from 1 while the array counts from 0, so group 3 is m_pGroups[2], the AJAX one. A
// number outside 1 to 4 changes no group and only lays the dialog out again.
void CValidateDlg::ShowGroup(int group, bool show)
{
    wxSizer* top = GetSizer();
    if (!top)
        return;
    if (group >= 1 && group <= 4)
        top->Show(m_pGroups[group - 1], show, true);
    top->Layout();
    // Recomputes the smallest size and fits the window to it, so the dialog grows or shrinks with
    // the visible groups.
    top->SetSizeHints(this);
}

void CValidateDlg::OnValidationModeSelected(wxCommandEvent& event)
{
    m_nValidationMode = event.GetSelection();
    m_pSettings->Enable(m_nValidationMode == 1);
    // Outside the edit box case, HTML5 mode allows no data type: the list goes back to the first
    // entry and is locked until another mode is picked.
    if (!m_bEditbox)
    {
        if (m_nValidationMode == 2)
        {
            m_pDataType->SetSelection(0);
            // SetSelection sends no event, so OnTypeSelected does not run and the member has to be
            // set here, before EnableControls reads it.
            m_nDataType = 0;
        }
        m_pDataType->Enable(m_nValidationMode != 2);
    }
    EnableControls();
    event.Skip();
}

void CValidateDlg::OnTypeSelected(wxCommandEvent& event)
{
    m_nDataType = event.GetSelection();
    EnableControls();
    event.Skip();
}

void CValidateDlg::OnMatchFieldSelected(wxCommandEvent& event)
{
    const int selection = event.GetSelection();
    // Position 0, the entry for no match, and a missing selection both store -1. Any other
    // position gives back the object number that OnInitDialog put into the client data.
    m_nMatchField = selection <= 0 ? -1
                                   : static_cast<int>(reinterpret_cast<wxIntPtr>(m_pMatchField->GetClientData(
                                         static_cast<unsigned int>(selection))));
    event.Skip();
}

void CValidateDlg::OnSettingsClick(wxCommandEvent& event)
{
    // The button is enabled only in mode 1, so the bubble look is edited only while the info
    // bubble is the chosen mode.
    CBubbleSettingsDlg::Edit(this, m_bubbleStyle);
    event.Skip();
}
