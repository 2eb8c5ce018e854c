/*
 * Offers the library's template titles in a list and passes the chosen one on to the control page
 * through m_templateTitle. The library is read while the controls are built; after that a
 * selection goes through Choose, which looks the template up and redraws the preview. Arrival is
 * handled by a pair of events: OnPageChanged comes before the page is shown and notes the
 * selection, OnPageShown comes after and restores it, and selection events in between are ignored.
 */
#include "dialogs/FormWizardPage2.h"

#include "controls/PreviewBox.h"
#include "dialogs/FormWizard.h"

#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizardPage2, wxWizardPageSimple);

wxBEGIN_EVENT_TABLE(CFormWizardPage2, wxWizardPageSimple)
    EVT_LISTBOX(ID_TEMPLATES, CFormWizardPage2::OnFormTemplatesSelected)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, CFormWizardPage2::OnPageChanged)
    EVT_WIZARD_PAGE_SHOWN(wxID_ANY, CFormWizardPage2::OnPageShown)
wxEND_EVENT_TABLE()

CFormWizardPage2::CFormWizardPage2(wxWizard* parent)
{
    Create(parent);
}

bool CFormWizardPage2::Create(wxWizard* parent)
{
    if (!wxWizardPageSimple::Create(parent, nullptr, nullptr, wxNullBitmap))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

void CFormWizardPage2::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(columns, 1, wxEXPAND);

    wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 1, wxEXPAND);
    left->Add(new wxStaticText(this, wxID_STATIC, _("Select a template form:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_templateList = new wxListBox(this, ID_TEMPLATES, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                   wxLB_SINGLE | wxLB_SORT);
    left->Add(m_templateList, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 0, wxEXPAND);
    right->Add(new wxStaticText(this, wxID_STATIC, _("Preview:"), wxDefaultPosition, wxSize(175, -1)), 0,
               wxLEFT | wxRIGHT | wxTOP, 5);
    m_preview = new wxPreviewBox(this, ID_PREVIEW, wxNullBitmap, wxDefaultPosition, wxSize(200, 200));
    right->Add(m_preview, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_message = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    sizer->Add(m_message, 0, wxALL, 5);

    // Read once here, so for this page SetFormsDataPath has to be called before the wizard is
    // created.
    m_formsData.Load(CFormWizard::GetFormsDataPath());
    for (const SFormTemplate& form : m_formsData.GetTemplates())
        m_templateList->Append(form.m_strTitle);
    m_message->SetLabel(m_formsData.GetError());
    m_message->Show(!m_formsData.GetError().empty());
}

wxImage CFormWizardPage2::MakePreview(const std::vector<unsigned char>& bytes, const wxSize& box)
{
    int width = 0, height = 0;
    // The size is probed first, so that a picture over the cap is refused without being decoded;
    // the decoded size is checked again below.
    if (bytes.empty() || !CFormTemplateLibrary::ProbeImageSize(bytes, width, height) || width <= 0 || height <= 0 ||
        width > CFormTemplateLibrary::MaxPreviewSide || height > CFormTemplateLibrary::MaxPreviewSide)
        return wxImage();
    // Keeps the toolkit from reporting bytes it cannot load; the preview just stays empty.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk() || image.GetWidth() > CFormTemplateLibrary::MaxPreviewSide ||
        image.GetHeight() > CFormTemplateLibrary::MaxPreviewSide)
        return wxImage();
    const int areaWidth = box.x - 2, areaHeight = box.y - 2;
    if (areaWidth <= 0 || areaHeight <= 0)
        return wxImage();
    // One side fills the area and the other follows the ratio; small pictures are enlarged too. In
    // a 200 x 200 box the area is 198 x 198: a 400 x 100 picture has ratio 4, above 1, and becomes
    // 198 x 49, while a 100 x 400 one becomes 49 x 198.
    const float ratio = static_cast<float>(image.GetWidth()) / static_cast<float>(image.GetHeight());
    int w, h;
    if (ratio > static_cast<float>(areaWidth) / static_cast<float>(areaHeight))
    {
        w = areaWidth;
        h = static_cast<int>(static_cast<float>(areaWidth) / ratio);
    }
    else
    {
        h = areaHeight;
        w = static_cast<int>(static_cast<float>(areaHeight) * ratio);
    }
    // An extreme ratio truncates a side to 0 (198 / 500, for one), which Scale does not accept.
    return image.Scale(std::max(1, w), std::max(1, h), wxIMAGE_QUALITY_BILINEAR);
}

void CFormWizardPage2::OnPageChanged(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() != this)
        return;
    m_bArriving = true;
    m_selectionBefore = m_templateList->GetSelection();
}

// On a return visit the selection is put back without calling Choose. A title the control page has
// used and cleared therefore stays cleared, and going forward again keeps the rows edited there.
void CFormWizardPage2::OnPageShown(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() != this)
        return;
    m_bArriving = false;
    if (m_selectionBefore == wxNOT_FOUND)
    {
        // The first visit: the first template is the one offered, with its
        // preview, until the user picks another.
        if (m_templateList->GetCount() == 0)
            return;
        m_templateList->SetSelection(0);
        // SetSelection sends no event, so the choice has to be made explicitly.
        Choose(0);
    }
    else if (m_templateList->GetSelection() != m_selectionBefore)
        m_templateList->SetSelection(m_selectionBefore);
}

void CFormWizardPage2::OnFormTemplatesSelected(wxCommandEvent& event)
{
    event.Skip();
    if (m_bArriving)
        return;
    const int selection = m_templateList->GetSelection();
    if (selection != wxNOT_FOUND)
        Choose(selection);
}

// The list sorts its entries, so a position in it is not a position in the library; the title
// links the two. The title is kept even when Find returns null, and the control page then empties
// its rows.
void CFormWizardPage2::Choose(int selection)
{
    m_templateTitle = m_templateList->GetString(selection);
    const SFormTemplate* form = m_formsData.Find(m_templateTitle);
    // A template without a picture of its own shows none, not the one
    // chosen before.
    wxImage picture = form ? MakePreview(form->m_preview, m_preview->GetSize()) : wxImage();
    m_preview->SetBitmap(picture.IsOk() ? wxBitmap(picture) : wxBitmap());
    m_preview->Refresh();
}
