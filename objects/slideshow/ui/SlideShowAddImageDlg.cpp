/*
 * Asks for one slide: its picture, its title and the link it opens. Picture and title travel
 * between members and text fields through validators, while the link goes through a link panel
 * that is filled when the dialog opens and read back on OK. The document and page item therefore
 * have to be set after construction and before the dialog is shown. Validation looks at the link
 * in copies, so the stored address and target change only in OnOK.
 */
#include "objects/slideshow/ui/SlideShowAddImageDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/ui/LinkPanel.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSlideShowAddImageDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSlideShowAddImageDlg, wxDialog)
    EVT_BUTTON(CSlideShowAddImageDlg::BrowseId, CSlideShowAddImageDlg::OnBrowseClick)
wxEND_EVENT_TABLE()
// clang-format on

CSlideShowAddImageDlg::CSlideShowAddImageDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    // Init has to run first: Create builds the controls, and with them the link panel, whose
    // pointer Init would otherwise reset to null.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CSlideShowAddImageDlg::Init()
{
    m_Doc = nullptr;
    m_PageItem = nullptr;
    m_bLinkEdited = false;
    m_pLinkPanel = nullptr;
}

bool CSlideShowAddImageDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    // Command events stop at the dialog and do not travel on to the window that opened it.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // The smallest size is worked out from the controls, so this has to follow CreateControls.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSlideShowAddImageDlg::CreateControls()
{
    // Set before any control is made: children inherit the font, and ConvertDialogToPixels
    // measures with it.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    // One fixed width for the labels lines up the fields behind them.
    auto label = [&](wxWindow* parent, const wxString& text) {
        return new wxStaticText(parent, wxID_STATIC, text, wxDefaultPosition, wxSize(labelWidth, -1));
    };

    auto* general = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
    wxWindow* box = general->GetStaticBox();
    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    imageRow->Add(label(box, _("Image:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator holds the address of m_FileName, so the member must live as long as the field;
    // the same goes for m_Title below.
    imageRow->Add(new wxTextCtrl(box, FileNameId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxGenericValidator(&m_FileName)),
                  1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    imageRow->Add(new wxButton(box, BrowseId, _("&Browse..."), wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(imageRow, 0, wxEXPAND);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(label(box, _("Title:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    titleRow->Add(new wxTextCtrl(box, TitleId, wxEmptyString, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(250, -1)).x, -1), 0,
                                 wxGenericValidator(&m_Title)),
                  1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(titleRow, 0, wxEXPAND);
    top->Add(general, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    // The panel is created without a document, which is not known yet; OnInitDialog hands it over.
    m_pLinkPanel = new CLinkPanel(this, m_Link, m_bLinkEdited);
    top->Add(m_pLinkPanel, 0, wxEXPAND);

    AddStandardButtons(this, top, wxLEFT | wxRIGHT | wxBOTTOM);
    SetSizer(top);
}

void CSlideShowAddImageDlg::OnInitDialog()
{
    // The context goes in before the link, so the panel knows the document and page item when it
    // shows the address.
    m_pLinkPanel->SetContext(m_Doc, m_PageItem);
    m_pLinkPanel->ShowLink(m_URL, m_Target);
}

void CSlideShowAddImageDlg::OnOK()
{
    m_pLinkPanel->ComposeLink(m_URL, m_Target);
}

bool CSlideShowAddImageDlg::Validate()
{
    // The validators' own check comes first; if it fails, no notice appears and the dialog stays
    // open.
    if (!wxDialog::Validate())
        return false;
    // The link is composed into copies because the dialog is not accepted yet at this point.
    wxString link = m_URL, target = m_Target;
    m_pLinkPanel->ComposeLink(link, target);
    // The notice appears only for a link that was edited and points to a local file. It informs
    // and does not ask: after it the dialog is accepted all the same.
    if (m_bLinkEdited && link.Contains(wxS("file://")))
    {
        wxMessageDialog message(this,
                                _("This slide links to a file on your computer. The file is copied into the "
                                  "published site, where every visitor can open it."),
                                GetTitle(), wxOK | wxICON_INFORMATION);
        ShowModalDialog(message);
    }
    return true;
}

void CSlideShowAddImageDlg::OnBrowseClick(wxCommandEvent& /*event*/)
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
    // Fetches what is typed in the fields first. Without it, TransferDataToWindow would put the
    // old m_Title back over a title the user has just entered.
    TransferDataFromWindow();
    m_FileName = path;
    TransferDataToWindow();
}
