#include "objects/feed/ui/RssFeedAddHeadlineDlg.h"

#include "core/DialogHelpers.h"
#include "objects/feed/ui/DateTimeRow.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CRssFeedAddHeadlineDlg, CLinkItemDlg);

CRssFeedAddHeadlineDlg::CRssFeedAddHeadlineDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CRssFeedAddHeadlineDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CRssFeedAddHeadlineDlg::CreateControls()
{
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
    const wxSize label = ConvertDialogToPixels(wxSize(50, 10));

    auto* subject = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(subject, 0, wxEXPAND | wxALL, 5);
    subject->Add(new wxStaticText(this, wxID_STATIC, _("Subject:"), wxDefaultPosition, label), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
    auto* subjectCtrl = new wxTextCtrl(this, SubjectId, wxEmptyString, wxDefaultPosition,
                                       ConvertDialogToPixels(wxSize(200, -1)));
    subject->Add(subjectCtrl, 1, wxLEFT | wxBOTTOM, 5);
    subjectCtrl->SetValidator(wxGenericValidator(&m_strTitle));

    auto* description = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(description, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    description->Add(new wxStaticText(this, wxID_STATIC, _("Description:"), wxDefaultPosition, label), 0,
                     wxRIGHT | wxBOTTOM, 5);
    auto* descriptionCtrl = new wxTextCtrl(this, DescriptionId, wxEmptyString, wxDefaultPosition,
                                           ConvertDialogToPixels(wxSize(200, 48)), wxTE_MULTILINE);
    description->Add(descriptionCtrl, 1, wxEXPAND | wxLEFT | wxBOTTOM, 5);
    descriptionCtrl->SetValidator(wxGenericValidator(&m_strDescription));

    auto* date = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(date, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    date->Add(new wxStaticText(this, wxID_STATIC, _("Date:"), wxDefaultPosition, label), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    CreateDateTimeRow(this, date, m_pDatePicker, m_pTimePicker);

    CreateLinkControls(body);
    AddStandardButtons(this, main, wxLEFT | wxRIGHT | wxBOTTOM);
}

void CRssFeedAddHeadlineDlg::OnInitDialog()
{
    InitLink();
    m_dtShown = ShowDateTime(m_dtDate, m_pDatePicker, m_pTimePicker);
}

void CRssFeedAddHeadlineDlg::OnOK()
{
    TakeLink();
    m_dtDate = ReadDateTime(m_dtDate, m_dtShown, m_pDatePicker, m_pTimePicker);
}
