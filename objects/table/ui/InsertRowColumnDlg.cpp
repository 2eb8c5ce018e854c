/*
 * Builds the dialog's controls in code and ties them to the answer members through validators, so
 * OK is what copies the column choice, the count and the side choice into m_bColumns, m_nCount and
 * m_bBefore. Create makes the window, then its controls, then fits and centres it. The two radio
 * handlers only reword the count label and side buttons, then refit the window. They store no
 * answer themselves.
 */
#include "objects/table/ui/InsertRowColumnDlg.h"

#include "core/DialogHelpers.h"

#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valnum.h>

namespace
{
enum
{
    ID_COUNT_LABEL = 11039,
    ID_BEFORE = 11033,
    ID_AFTER = 11034,
    ID_COLUMNS = 11167,
    ID_ROWS = 11168,
    ID_COUNT = 11169
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CInsertRowColumnDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CInsertRowColumnDlg, wxDialog)
    EVT_RADIOBUTTON(ID_COLUMNS, CInsertRowColumnDlg::OnColumnsSelected)
    EVT_RADIOBUTTON(ID_ROWS, CInsertRowColumnDlg::OnRowsSelected)
wxEND_EVENT_TABLE()

CInsertRowColumnDlg::CInsertRowColumnDlg() = default;

// Creates the window at once. After the default constructor, Create must run before the handlers
// can, since they use control pointers that are null until then.
CInsertRowColumnDlg::CInsertRowColumnDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CInsertRowColumnDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    // The size depends on the controls' words, so this follows CreateControls, and centring comes
    // last, when the size is final.
    FitToWords();
    Centre(wxBOTH);
    return true;
}

// Runs once on creation and again after each rewording. The title's room is added on the first run
// only; later runs just recompute the minimum size.
void CInsertRowColumnDlg::FitToWords()
{
    if (!GetSizer())
        return;
    if (!m_bTitleRoom)
    {
        // The window's title bar shows the whole title: its words in the
        // title's bold face, and room for the close button.
        wxFont titleFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        titleFont.MakeBold();
        int titleWidth = 0, titleHeight = 0;
        GetTextExtent(GetTitle(), &titleWidth, &titleHeight, nullptr, nullptr, &titleFont);
        // An item with width and no height widens the vertical sizer without adding a gap: a title
        // 150 pixels wide asks for 150 + 96 = 246.
        GetSizer()->Add(titleWidth + TitleBarRoom, 0);
        m_bTitleRoom = true;
    }
    GetSizer()->SetSizeHints(this);
}

void CInsertRowColumnDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxBoxSizer* kindRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(kindRow, 0, wxEXPAND | wxALL, 5);
    kindRow->Add(new wxStaticText(this, wxID_STATIC, _("Insert:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxRadioButton* columns =
        new wxRadioButton(this, ID_COLUMNS, _("&Columns"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    columns->SetValue(true);
    kindRow->Add(columns, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxRadioButton* rows = new wxRadioButton(this, ID_ROWS, _("&Rows"));
    rows->SetValue(false);
    kindRow->Add(rows, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* countRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(countRow, 0, wxEXPAND | wxALL, 5);
    m_pCountLabel = new wxStaticText(this, ID_COUNT_LABEL, _("&Number of columns:"), wxDefaultPosition,
                                     wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    countRow->Add(m_pCountLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Only a count from 1 to MaxCount is taken: a negative or huge one
    // would make no sense for a table and could not be allocated.
    wxIntegerValidator<int> countValidator(&m_nCount);
    // The range is set before the text control is made, because the control keeps its own clone of
    // the validator.
    countValidator.SetRange(1, MaxCount);
    wxTextCtrl* count = new wxTextCtrl(this, ID_COUNT, wxEmptyString, wxDefaultPosition, wxSize(40, -1), 0,
                                       countValidator);
    countRow->Add(count, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* sideColumn = new wxBoxSizer(wxVERTICAL);
    top->Add(sideColumn, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // wxRB_GROUP starts a second radio group here, so picking a side leaves Columns or Rows as
    // chosen. The After button needs no validator: m_bBefore being false means it.
    m_pBeforeButton = new wxRadioButton(this, ID_BEFORE, _("&Left of selection"), wxDefaultPosition, wxDefaultSize,
                                        wxRB_GROUP, wxGenericValidator(&m_bBefore));
    m_pBeforeButton->SetValue(true);
    sideColumn->Add(m_pBeforeButton, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_pAfterButton = new wxRadioButton(this, ID_AFTER, _("Righ&t of selection"));
    m_pAfterButton->SetValue(false);
    sideColumn->Add(m_pAfterButton, 0, wxALL, 5);

    // An empty stretching row takes spare height and keeps the buttons at the bottom.
    top->Add(new wxBoxSizer(wxHORIZONTAL), 1, wxEXPAND, 0);
    AddStandardButtons(this, top, wxALL);

    columns->SetValidator(wxGenericValidator(&m_bColumns));
}

void CInsertRowColumnDlg::OnColumnsSelected(wxCommandEvent& event)
{
    m_pCountLabel->SetLabel(_("&Number of Columns:"));
    m_pBeforeButton->SetLabel(_("&Left of selection"));
    m_pAfterButton->SetLabel(_("Righ&t of selection"));
    // The new words get the room they need.
    FitToWords();
    Layout();
    event.Skip();
}

// Mirrors OnColumnsSelected: the same two side buttons now mean above and below, and m_bBefore
// keeps its meaning of the first choice.
void CInsertRowColumnDlg::OnRowsSelected(wxCommandEvent& event)
{
    m_pCountLabel->SetLabel(_("&Number of Rows:"));
    m_pBeforeButton->SetLabel(_("&Above selection"));
    m_pAfterButton->SetLabel(_("&Below selection"));
    FitToWords();
    Layout();
    event.Skip();
}
