/*
 * Builds the editor for one blog item and moves its values between member fields and controls.
 * Subject, text and image path travel through generic validators, whereas date, time and link are
 * handled by explicit calls: OnInitDialog puts them into the controls and OnOK reads them back.
 * The caller therefore sets the fields first, calls OnInitDialog, runs the dialog and calls OnOK
 * once the result is wxID_OK. The browse button works inside that cycle and has to keep whatever
 * was typed so far.
 */
#include "objects/blog/ui/BlogAddItemDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/feed/ui/DateTimeRow.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBlogAddItemDlg, CLinkItemDlg);

wxBEGIN_EVENT_TABLE(CBlogAddItemDlg, CLinkItemDlg)
    EVT_BUTTON(CBlogAddItemDlg::BrowseId, CBlogAddItemDlg::OnBrowseClick)
wxEND_EVENT_TABLE()

CBlogAddItemDlg::CBlogAddItemDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CBlogAddItemDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                             long style)
{
    // Stops command events of the controls from travelling on to the parent window; it is set
    // before the window exists.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    // The order matters: SetSizeHints fits the window to the sizer that CreateControls installs,
    // and centring needs the final size.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CBlogAddItemDlg::CreateControls()
{
    // The font comes before the children because they inherit it, and because
    // ConvertDialogToPixels measures with the font of this window.
    SetFont(*wxSMALL_FONT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxVERTICAL);
    main->Add(body, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBox(this, wxID_ANY, _("General"));
    auto* group = new wxStaticBoxSizer(box, wxHORIZONTAL);
    body->Add(group, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    group->Add(rows, 1, wxEXPAND, 0);
    // One width for the four labels keeps the fields aligned. Dialog units are quarters of the
    // average character width and eighths of its height, so with an 8 by 16 pixel font 50 by 10
    // becomes 100 by 20 pixels.
    const wxSize label = ConvertDialogToPixels(wxSize(50, 10));

    auto* subject = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(subject, 0, wxEXPAND | wxALL, 5);
    subject->Add(new wxStaticText(this, wxID_STATIC, _("Subject:"), wxDefaultPosition, label), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
    // A coordinate of -1 passes through the conversion unchanged and leaves the height to the
    // control.
    auto* subjectCtrl = new wxTextCtrl(this, SubjectId, wxEmptyString, wxDefaultPosition,
                                       ConvertDialogToPixels(wxSize(200, -1)));
    subject->Add(subjectCtrl, 1, wxLEFT | wxBOTTOM, 5);
    // SetValidator clones the temporary, and the clone keeps the address of m_strSubject, so each
    // transfer reads or writes the member directly.
    subjectCtrl->SetValidator(wxGenericValidator(&m_strSubject));

    auto* text = new wxBoxSizer(wxHORIZONTAL);
    // Of the four rows this alone has proportion 1, so extra height goes to the multiline text.
    rows->Add(text, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    text->Add(new wxStaticText(this, wxID_STATIC, _("Text:"), wxDefaultPosition, label), 0, wxRIGHT | wxBOTTOM, 5);
    auto* textCtrl = new wxTextCtrl(this, TextId, wxEmptyString, wxDefaultPosition,
                                    ConvertDialogToPixels(wxSize(200, 100)), wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    text->Add(textCtrl, 1, wxEXPAND | wxLEFT | wxBOTTOM, 5);
    textCtrl->SetValidator(wxGenericValidator(&m_strText));

    auto* image = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(image, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    image->Add(new wxStaticText(this, wxID_STATIC, _("Image:"), wxDefaultPosition, label), 0,
               wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT | wxBOTTOM, 5);
    auto* imageCtrl = new wxTextCtrl(this, ImageId, wxEmptyString, wxDefaultPosition,
                                     ConvertDialogToPixels(wxSize(180, -1)));
    image->Add(imageCtrl, 1, wxLEFT | wxTOP | wxBOTTOM, 5);
    imageCtrl->SetValidator(wxGenericValidator(&m_strImage));
    image->Add(new wxButton(this, BrowseId, _("&Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM,
               5);

    auto* date = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(date, 0, wxEXPAND | wxALL, 5);
    date->Add(new wxStaticText(this, wxID_STATIC, _("Date:"), wxDefaultPosition, label), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
    // The pickers are held in members because OnInitDialog and OnOK need them after the controls
    // are built.
    CreateDateTimeRow(this, date, m_pDatePicker, m_pTimePicker);

    CreateLinkControls(body);
    AddStandardButtons(this, main, wxLEFT | wxRIGHT | wxBOTTOM);
}

void CBlogAddItemDlg::OnInitDialog()
{
    InitLink();
    // The result is kept for OnOK, which passes it to ReadDateTime together with the date the item
    // had; OnInitDialog must therefore run first.
    m_dtShown = ShowDateTime(m_dtDate, m_pDatePicker, m_pTimePicker);
}

void CBlogAddItemDlg::OnOK()
{
    TakeLink();
    m_dtDate = ReadDateTime(m_dtDate, m_dtShown, m_pDatePicker, m_pTimePicker);
}

void CBlogAddItemDlg::OnBrowseClick(wxCommandEvent& /*event*/)
{
    CFileChooserDlg chooser(this, _("Select image"), wxEmptyString, wxEmptyString,
                            _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                              "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"),
                            wxFD_OPEN | wxFD_PREVIEW);
    chooser.Centre(wxBOTH);
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    // Writing to the window refreshes each control that has a validator, not just the image field.
    // Saving the window first keeps unsaved typing: a subject typed over an empty m_strSubject
    // would otherwise be blanked. A cancelled chooser returns earlier and touches nothing.
    TransferDataFromWindow();
    m_strImage = chooser.GetPath();
    TransferDataToWindow();
    // Selected after the transfer, so that the combo ends on m_nLinkType whatever the transfer
    // wrote to it.
    m_pLinkTypeCombo->SetSelection(m_nLinkType);
}
