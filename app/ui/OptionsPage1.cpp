/*
 * Shows and edits the HTML generation options and a list of web fonts, each with a family name and
 * four font files. Check boxes and the mode choice are tied to members by validators, while the
 * font list is copied by hand: OnInitDialog fills it from m_arrWebFonts and OnOK reads it back.
 * ReadValues and WriteValues run both routes, so Create must have succeeded first. Fonts are added
 * and edited through the modal CAddWebFontDlg, and the changes stay in the list control until
 * OnOK.
 */
#include "app/ui/OptionsPage1.h"

#include "app/PreferenceValues.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>

namespace
{
enum
{
    ID_EXTERNAL_STYLE_SHEET = 10221,
    ID_GLOBAL_STYLE_SHEET = 10222,
    ID_PAGE_NAME_IN_ID = 12281,
    ID_CSS3_GRADIENTS = 11136,
    ID_FONT_FACE_MODE = 11118,
    ID_WEB_FONT_LIST = 11084,
    ID_ADD = 11151,
    ID_EDIT = 11000,
    ID_REMOVE = 11152,
    ID_WEB_FONT_DIALOG = 10672,
    ID_FONT_FAMILY = 11004,
    ID_EOT = 10677,
    ID_EOT_BROWSE = 11002,
    ID_SVG = 10681,
    ID_SVG_BROWSE = 10682,
    ID_TTF = 10684,
    ID_TTF_BROWSE = 10685,
    ID_WOFF = 10687,
    ID_WOFF_BROWSE = 10688,
};
// Number of list columns and of fields in a stored record, in the order family, EOT, SVG, TTF,
// WOFF. The column titles, SetRow, OnOK and the add and edit handlers must agree on count and
// order.
const int kWebFontFields = 5;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage1, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage1, wxPanel)
    EVT_BUTTON(ID_ADD, COptionsPage1::OnAddClick)
    EVT_BUTTON(ID_EDIT, COptionsPage1::OnEditClick)
    EVT_BUTTON(ID_REMOVE, COptionsPage1::OnRemoveClick)
    EVT_CHOICE(ID_FONT_FACE_MODE, COptionsPage1::OnFontFaceModeSelected)
wxEND_EVENT_TABLE()

COptionsPage1::COptionsPage1(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool COptionsPage1::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreatePage(parent, id, pos, size, style))
        return false;
    CreateControls();
    Centre();
    return true;
}

void COptionsPage1::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* general = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
    top->Add(general, 0, wxEXPAND | wxALL, 5);
    // Each box's validator keeps the address of its member: TransferDataToWindow sets the tick
    // from it and TransferDataFromWindow writes the tick back. Boxes without a handler can
    // therefore use wxID_ANY.
    auto addCheck = [&](int id, const wxString& label, bool* member) {
        auto* box = new wxCheckBox(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(member));
        general->Add(box, 0, wxALL, 3);
    };
    addCheck(ID_EXTERNAL_STYLE_SHEET, _("Generate external CSS style sheets for page specific styles."),
             &m_bExternalStyleSheet);
    addCheck(ID_GLOBAL_STYLE_SHEET, _("Generate single CSS style sheet for global styles."),
             &m_bExternalGlobalStyleSheet);
    addCheck(ID_PAGE_NAME_IN_ID, _("Include page name in automatically generated ID attributes."),
             &m_bIncludePageNameInID);
    addCheck(ID_CSS3_GRADIENTS, _("Use CSS3 gradients instead of images where possible."), &m_bUseCSS3Gradients);
    addCheck(wxID_ANY, _("Enable HTML beautifier. Format HTML so it looks better and is easier to read."),
             &m_bEnableHtmlFormatter);
    addCheck(wxID_ANY, _("Optimize inline styles (please read the help for more details)."),
             &m_bOptimizeInlineStyles);
    addCheck(wxID_ANY, _("Keep inline styles with Responsive Web Design (use !important)."), &m_bKeepInlineStyles);
    addCheck(wxID_ANY, _("Use 'Include visibility' as default for new objects in Responsive Web Design."),
             &m_bIncludeVisibility);
    addCheck(wxID_ANY, _("Hide new objects on other breakpoints (Responsive Web Design)."), &m_bHideNewObjects);

    auto* fonts = new wxStaticBoxSizer(wxVERTICAL, this, _("@font-face"));
    top->Add(fonts, 1, wxEXPAND | wxALL, 5);
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    fonts->Add(modeRow, 0, wxEXPAND);
    modeRow->Add(new wxStaticText(this, wxID_STATIC, _("&Web Fonts:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString modes;
    modes.Add(_("Do not use @font-face"));
    modes.Add(_("Manually specify @font-face fonts"));
    modes.Add(_("Use Google Fonts for non web-safe fonts"));
    // The stored mode is the index in this choice, so the order of the three texts matters: 0 is
    // no @font-face, 1 the manual list, 2 Google Fonts.
    modeRow->Add(new wxChoice(this, ID_FONT_FACE_MODE, wxDefaultPosition, wxDefaultSize, modes, 0,
                              wxGenericValidator(&m_nFontFaceMode)),
                 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    fonts->Add(listRow, 1, wxEXPAND);
    m_pWebFontList = new wxListCtrl(this, ID_WEB_FONT_LIST, wxDefaultPosition, wxSize(-1, 100),
                                    wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    for (const wxString& title : {_("Name"), _("EOT"), _("SVG"), _("TTF"), _("WOFF")})
        m_pWebFontList->AppendColumn(title);
    // Bound on the list itself because mouse events, unlike command events, do not travel up to
    // the page's event table.
    m_pWebFontList->Bind(wxEVT_LEFT_DCLICK, &COptionsPage1::OnLeftDoubleClick, this);
    listRow->Add(m_pWebFontList, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    listRow->Add(buttons, 0, wxALL, 0);
    m_pAddButton = new wxButton(this, ID_ADD, _("&Add..."));
    m_pEditButton = new wxButton(this, ID_EDIT, _("&Edit..."));
    m_pRemoveButton = new wxButton(this, ID_REMOVE, _("&Remove"));
    for (wxButton* button : {m_pAddButton, m_pEditButton, m_pRemoveButton})
        buttons->Add(button, 0, wxEXPAND | wxALL, 3);
}

void COptionsPage1::ReadValues(const CPreferenceValues& values)
{
    const CAppSettings& s = values.settings;
    m_bUseCSS3Gradients = s.m_bUseCSS3Gradients;
    m_bExternalStyleSheet = s.m_bExternalStyleSheet;
    m_bExternalGlobalStyleSheet = s.m_bExternalGlobalStyleSheet;
    m_bIncludePageNameInID = s.m_bIncludePageNameInID;
    m_bEnableHtmlFormatter = s.m_bEnableHtmlFormatter;
    m_bOptimizeInlineStyles = s.m_bOptimizeInlineStyles;
    m_bHideNewObjects = s.m_bHideNewObjects;
    m_bKeepInlineStyles = values.keepInlineStyles;
    m_bIncludeVisibility = values.includeVisibility;
    // The mode becomes a selection index, so it is forced into the range of the three entries: a
    // stored 7 becomes 2 and -1 becomes 0.
    m_nFontFaceMode = std::clamp(values.fontFaceMode, 0, 2);
    m_arrWebFonts = values.webFonts;
    // Called directly because the list and the enabled state of its buttons are not covered by the
    // validators that TransferDataToWindow runs.
    OnInitDialog();
    TransferDataToWindow();
}

bool COptionsPage1::WriteValues(CPreferenceValues& values)
{
    // On refusal the function leaves before the first assignment to values, though members may
    // already have taken new control contents.
    if (!Validate() || !TransferDataFromWindow())
        return false;
    // Must precede the copy of m_arrWebFonts below, which would otherwise still hold the fonts
    // from the last ReadValues.
    OnOK();
    CAppSettings& s = values.settings;
    s.m_bUseCSS3Gradients = m_bUseCSS3Gradients;
    s.m_bExternalStyleSheet = m_bExternalStyleSheet;
    s.m_bExternalGlobalStyleSheet = m_bExternalGlobalStyleSheet;
    s.m_bIncludePageNameInID = m_bIncludePageNameInID;
    s.m_bEnableHtmlFormatter = m_bEnableHtmlFormatter;
    s.m_bOptimizeInlineStyles = m_bOptimizeInlineStyles;
    s.m_bHideNewObjects = m_bHideNewObjects;
    values.keepInlineStyles = m_bKeepInlineStyles;
    values.includeVisibility = m_bIncludeVisibility;
    values.fontFaceMode = m_nFontFaceMode;
    values.webFonts = m_arrWebFonts;
    return true;
}

// The row must already exist, as SetItem only changes cells, and fields needs at least
// kWebFontFields entries because each is read by index.
void COptionsPage1::SetRow(long row, const wxArrayString& fields)
{
    for (int column = 0; column < kWebFontFields; ++column)
        m_pWebFontList->SetItem(row, column, fields[column]);
}

void COptionsPage1::OnInitDialog()
{
    // Without this a second ReadValues would append the fonts to the rows already shown.
    m_pWebFontList->DeleteAllItems();
    for (const wxString& record : m_arrWebFonts)
    {
        const long row = m_pWebFontList->InsertItem(m_pWebFontList->GetItemCount(), wxString());
        SetRow(row, SplitRecord(record, kWebFontFields));
    }
    // With no rows there is no content to measure, so the widths then come from the titles.
    const int width = m_arrWebFonts.empty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE;
    for (int column = 0; column < 3; ++column)
        m_pWebFontList->SetColumnWidth(column, width);
    EnableWebFonts(m_nFontFaceMode == 1);
}

// Rebuilds the array from nothing, so edited, added and removed rows all take effect together. The
// enabled state plays no part: with mode 0 or 2 the greyed rows are still collected, and the fonts
// are kept for a later return to mode 1.
void COptionsPage1::OnOK()
{
    m_arrWebFonts.Clear();
    for (int row = 0; row < m_pWebFontList->GetItemCount(); ++row)
    {
        wxArrayString fields;
        for (int column = 0; column < kWebFontFields; ++column)
            fields.Add(m_pWebFontList->GetItemText(row, column));
        m_arrWebFonts.Add(JoinRecord(fields));
    }
}

void COptionsPage1::EnableWebFonts(bool enable)
{
    m_pWebFontList->Enable(enable);
    m_pAddButton->Enable(enable);
    m_pEditButton->Enable(enable);
    m_pRemoveButton->Enable(enable);
}

void COptionsPage1::OnFontFaceModeSelected(wxCommandEvent& event)
{
    // The selection is -1 when nothing is chosen; the controls then stay as they are.
    // m_nFontFaceMode is not touched here and follows the choice only at the next
    // TransferDataFromWindow.
    if (event.GetSelection() < 0)
        return;
    EnableWebFonts(event.GetSelection() == 1);
}

void COptionsPage1::OnAddClick(wxCommandEvent&)
{
    CAddWebFontDlg dialog(this, ID_WEB_FONT_DIALOG, _("Web Font"));
    dialog.CentreOnParent();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Appends an empty row, so its index equals the old row count: with 3 fonts the new row is 3.
    // SetRow then fills its cells.
    const long row = m_pWebFontList->InsertItem(m_pWebFontList->GetItemCount(), wxString());
    wxArrayString fields;
    for (const wxString* field : {&dialog.m_strFontFamily, &dialog.m_strEOT, &dialog.m_strSVG, &dialog.m_strTTF,
                                  &dialog.m_strWOFF})
        fields.Add(*field);
    SetRow(row, fields);
}

void COptionsPage1::OnEditClick(wxCommandEvent&)
{
    // Searching from -1 starts at the first row, and -1 comes back if none is selected. The list
    // allows a single selection, so the first hit is the only one.
    const long row = m_pWebFontList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddWebFontDlg dialog(this, ID_WEB_FONT_DIALOG, _("Web Font"));
    // Filled in before the dialog is shown, because its validators load the controls from these
    // members when it is initialised.
    dialog.m_strFontFamily = m_pWebFontList->GetItemText(row, 0);
    dialog.m_strEOT = m_pWebFontList->GetItemText(row, 1);
    dialog.m_strSVG = m_pWebFontList->GetItemText(row, 2);
    dialog.m_strTTF = m_pWebFontList->GetItemText(row, 3);
    dialog.m_strWOFF = m_pWebFontList->GetItemText(row, 4);
    dialog.CentreOnParent();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    wxArrayString fields;
    for (const wxString* field : {&dialog.m_strFontFamily, &dialog.m_strEOT, &dialog.m_strSVG, &dialog.m_strTTF,
                                  &dialog.m_strWOFF})
        fields.Add(*field);
    SetRow(row, fields);
}

void COptionsPage1::OnRemoveClick(wxCommandEvent&)
{
    const long row = m_pWebFontList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_pWebFontList->DeleteItem(row);
}

void COptionsPage1::OnLeftDoubleClick(wxMouseEvent& event)
{
    // An empty event will do, since OnEditClick ignores its argument and takes the row from the
    // selection; a double click with no row selected does nothing.
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}

wxIMPLEMENT_DYNAMIC_CLASS(CAddWebFontDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddWebFontDlg, wxDialog)
    EVT_BUTTON(ID_EOT_BROWSE, CAddWebFontDlg::OnBrowseClick)
    EVT_BUTTON(ID_SVG_BROWSE, CAddWebFontDlg::OnBrowse3Click)
    EVT_BUTTON(ID_TTF_BROWSE, CAddWebFontDlg::OnBrowse4Click)
    EVT_BUTTON(ID_WOFF_BROWSE, CAddWebFontDlg::OnBrowse5Click)
wxEND_EVENT_TABLE()

CAddWebFontDlg::CAddWebFontDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CAddWebFontDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddWebFontDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Four horizontal dialog units make one average character width, so with characters 8 pixels
    // wide the labels get 50 * 8 / 4 = 100 pixels and the fields 400. Equal label widths line the
    // rows up.
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    const int fieldWidth = ConvertDialogToPixels(wxSize(200, -1)).x;

    auto* familyRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(familyRow, 0, wxEXPAND);
    familyRow->Add(new wxStaticText(this, wxID_STATIC, _("Font family:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString families;
    for (const wxString& name : wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false))
    {
        if (!name.Contains("@"))
            families.Add(name);
    }
    families.Sort();
    // Not read-only, so a family that is not installed on this machine can be typed, and one from
    // a stored record still shows.
    familyRow->Add(new wxComboBox(this, ID_FONT_FAMILY, wxEmptyString, wxDefaultPosition, wxSize(fieldWidth, -1),
                                  families, wxCB_DROPDOWN, wxGenericValidator(&m_strFontFamily)),
                   1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Ties each font file's label, text control, button and member together. A further format
    // needs a line here and also an event table entry with its handler, a list column, a larger
    // kWebFontFields and a place in the field lists of OnAddClick and OnEditClick.
    struct Row
    {
        const wxString label;
        int field;
        int button;
        wxString* member;
    } rows[] = {
        {_("EOT font:"), ID_EOT, ID_EOT_BROWSE, &m_strEOT},
        {_("SVG font:"), ID_SVG, ID_SVG_BROWSE, &m_strSVG},
        {_("TTF font:"), ID_TTF, ID_TTF_BROWSE, &m_strTTF},
        {_("WOFF font:"), ID_WOFF, ID_WOFF_BROWSE, &m_strWOFF},
    };
    for (const Row& row : rows)
    {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        top->Add(sizer, 0, wxEXPAND);
        sizer->Add(new wxStaticText(this, wxID_STATIC, row.label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
        sizer->Add(new wxTextCtrl(this, row.field, wxEmptyString, wxDefaultPosition, wxSize(fieldWidth, -1), 0,
                                  wxGenericValidator(row.member)),
                   1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        sizer->Add(new wxButton(this, row.button, _("Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    AddStandardButtons(this, top);
}

void CAddWebFontDlg::Browse(wxString& member)
{
    wxFileDialog chooser(nullptr, _("Select a file"), wxEmptyString, wxEmptyString, _("All Files (*)|*"),
                         wxFD_OPEN);
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    // Saves what has been typed so far, because TransferDataToWindow reloads every control from
    // its member; without it, a family typed just before browsing would be lost. The path is
    // assigned after this step, or the old text of its own field would overwrite it.
    TransferDataFromWindow();
    member = chooser.GetPath();
    TransferDataToWindow();
}

void CAddWebFontDlg::OnBrowseClick(wxCommandEvent&)
{
    Browse(m_strEOT);
}

void CAddWebFontDlg::OnBrowse3Click(wxCommandEvent&)
{
    Browse(m_strSVG);
}

void CAddWebFontDlg::OnBrowse4Click(wxCommandEvent&)
{
    Browse(m_strTTF);
}

void CAddWebFontDlg::OnBrowse5Click(wxCommandEvent&)
{
    Browse(m_strWOFF);
}
