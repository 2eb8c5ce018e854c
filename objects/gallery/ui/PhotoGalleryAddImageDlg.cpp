/*
 * Asks for one picture: its file, its title and, when wanted, a description. CreateControls ties
 * the text fields to the public string members through validators, so an opener sets the members,
 * shows the dialog and reads them back after OK. Browse replaces just the file name, and OK is
 * held back until the images dialog's WhyUnusable has no complaint about the file. ShowDescription
 * needs the controls to exist, and runs before the opener centres the dialog because it changes
 * the size.
 */
#include "objects/gallery/ui/PhotoGalleryAddImageDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPhotoGalleryAddImageDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CPhotoGalleryAddImageDlg, wxDialog)
    EVT_BUTTON(CPhotoGalleryAddImageDlg::BrowseId, CPhotoGalleryAddImageDlg::OnBrowseClick)
    EVT_BUTTON(wxID_OK, CPhotoGalleryAddImageDlg::OnOkClick)
wxEND_EVENT_TABLE()

CPhotoGalleryAddImageDlg::CPhotoGalleryAddImageDlg() = default;

// Builds the whole window at once. After the default constructor the control pointers stay null
// until Create has run, so ShowDescription must not be called before that.
CPhotoGalleryAddImageDlg::CPhotoGalleryAddImageDlg(wxWindow* parent, int id, const wxString& caption,
                                                   const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CPhotoGalleryAddImageDlg::~CPhotoGalleryAddImageDlg() = default;

bool CPhotoGalleryAddImageDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                      const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // Centring comes last because the size is known only once the sizer has fitted the window.
    Centre(wxBOTH);
    return true;
}

void CPhotoGalleryAddImageDlg::CreateControls()
{
    // Dialog units are measured in the window's font, so the font is set before the first
    // ConvertDialogToPixels; controls created later also inherit it.
    SetFont(*wxSMALL_FONT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxVERTICAL);
    main->Add(body, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("General")), wxHORIZONTAL);
    body->Add(box, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    box->Add(rows, 0, wxALIGN_CENTER_VERTICAL);

    auto* image = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(image, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    image->Add(new wxStaticText(this, wxID_STATIC, _("Image:"), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 10))),
               0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    auto* file = new wxTextCtrl(this, FileId, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(180, 12)));
    image->Add(file, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    image->Add(new wxButton(this, BrowseId, _("&Browse..."), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 14))),
               0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);

    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(titleRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    titleRow->Add(new wxStaticText(this, wxID_STATIC, _("Title:"), wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(50, 10))),
                  0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
    auto* title = new wxTextCtrl(this, TitleId, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 12)));
    titleRow->Add(title, 1, wxLEFT | wxBOTTOM, 5);

    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(descriptionRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_DescriptionLabel = new wxStaticText(this, wxID_STATIC, _("Description:"), wxDefaultPosition,
                                          ConvertDialogToPixels(wxSize(50, 10)));
    descriptionRow->Add(m_DescriptionLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
    m_DescriptionCtrl =
        new wxTextCtrl(this, DescriptionId, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 12)));
    descriptionRow->Add(m_DescriptionCtrl, 1, wxLEFT | wxBOTTOM, 5);
    // The row is built in any case and then hidden; a sizer gives hidden items no room, so the
    // dialog starts without a gap.
    m_DescriptionLabel->Hide();
    m_DescriptionCtrl->Hide();

    AddStandardButtons(this, body, wxLEFT | wxRIGHT | wxBOTTOM);

    // Each validator holds the address of a member, not its text. wxDialog copies members to
    // controls as it is shown, which is why an opener may still fill them after construction.
    file->SetValidator(wxGenericValidator(&m_FileName));
    title->SetValidator(wxGenericValidator(&m_Title));
    m_DescriptionCtrl->SetValidator(wxGenericValidator(&m_Description));
}

void CPhotoGalleryAddImageDlg::ShowDescription()
{
    m_DescriptionLabel->Show();
    m_DescriptionCtrl->Show();
    // Fits the window again, since the size set in Create left the hidden row out.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
}

void CPhotoGalleryAddImageDlg::OnBrowseClick(wxCommandEvent& /*event*/)
{
    CFileChooserDlg chooser(this, _("Select image"), wxEmptyString, wxEmptyString,
                            _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                              "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All "
                              "Files (*.*)|*.*"),
                            wxFD_OPEN | wxFD_PREVIEW);
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    const wxString path = chooser.GetPath();
    if (path.empty())
        return;
    // What was typed in the other fields stays.
    TransferDataFromWindow();
    // The order matters: the fields are read first, then the file name is replaced, then
    // everything is written back. Setting m_FileName before the reading would lose the chosen path
    // to the old text of the field.
    m_FileName = path;
    TransferDataToWindow();
}

void CPhotoGalleryAddImageDlg::OnOkClick(wxCommandEvent& event)
{
    // A picture that cannot be read is said so over the box, which stays
    // open with what was typed.
    if (!Validate() || !TransferDataFromWindow())
        return;
    // Blanks around the name are ignored for this test, so a field of blanks counts as empty,
    // which WhyUnusable lets pass.
    const wxString why = CPhotoGalleryImagesDlg::WhyUnusable(m_FileName.Strip(wxString::both));
    if (why.empty())
    {
        // Skip passes the click on to wxDialog, which closes with wxID_OK. Returning without it
        // keeps the dialog open.
        event.Skip();
        return;
    }
    wxMessageDialog box(this, _("Failed to load image") + "\n" + why, _("Load Image"), wxOK | wxICON_WARNING);
    ShowModalDialog(box);
}
