/*
 * Edits one hot spot, with controls chosen by the kind (rectangle, circle or polygon) that was
 * fixed before the window was built. SetFrom loads a spot into the members, OnInitDialog fills the
 * point list and the link panel, OnOK gathers both again, and CopyTo writes the members to a spot.
 * The numbers and the title travel through validators instead. Polygon corners live as text in the
 * list while the dialog is open, so m_arrPoints stays unchanged until OnOK.
 */
#include "objects/image/ui/HotSpotAddRectangleDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/image/ui/HotSpotAddPointDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(CHotSpotAddRectangleDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CHotSpotAddRectangleDlg, wxDialog)
    EVT_BUTTON(11151, CHotSpotAddRectangleDlg::OnAddClick)
    EVT_BUTTON(11000, CHotSpotAddRectangleDlg::OnEditClick)
    EVT_BUTTON(11152, CHotSpotAddRectangleDlg::OnRemoveClick)
    // The link panel handles its controls' events itself; these take the
    // ones that reach the dialog directly and hand them on.
    EVT_CHOICE(CHotSpotAddRectangleDlg::LinkTypeId, CHotSpotAddRectangleDlg::OnTypeSelected)
    EVT_CHOICE(CHotSpotAddRectangleDlg::TargetKindId, CHotSpotAddRectangleDlg::OnTargetTypeSelected)
    EVT_BUTTON(CHotSpotAddRectangleDlg::SelectId, CHotSpotAddRectangleDlg::OnSelectClick)
    EVT_BUTTON(CHotSpotAddRectangleDlg::SettingsId, CHotSpotAddRectangleDlg::OnPopupPropertiesClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// Leading digits of a list text; anything else reads as 0.
int ReadNumber(const wxString& text)
{
    // The UTF-8 buffer is a temporary that lasts until the end of this statement, long enough for
    // atoi. A leading sign is kept: "-5" gives -5, "12a" gives 12 and an empty text gives 0.
    return std::atoi(text.utf8_str());
}
} // namespace

CHotSpotAddRectangleDlg::CHotSpotAddRectangleDlg(wxWindow* parent, int kind, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    // Must be set before Create, because CreateControls reads the kind to decide which controls
    // exist.
    m_nKind = kind;
    Create(parent, id, caption, pos, size, style);
}

// Starting shapes for a new spot: a 25 by 25 rectangle at the origin, and a circle around (50, 50)
// with radius 25, which spans 25 to 75 on both axes. SetFrom overwrites only the values of the
// current kind.
void CHotSpotAddRectangleDlg::Init()
{
    m_nLeft = 0;
    m_nTop = 0;
    m_nWidth = 25;
    m_nHeight = 25;
    m_nX = 50;
    m_nY = 50;
    m_nRadius = 25;
}

bool CHotSpotAddRectangleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    // The spin controls and the title field are children of the static box, not of the dialog, so
    // validation and transfer have to descend through nested windows to reach them.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHotSpotAddRectangleDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    // Dialog units depend on the window's font, so this conversion comes after SetFont. The shared
    // width makes the controls behind the labels line up.
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);

    // A negative width selects the shared label width.
    auto label = [&](wxWindow* parent, const wxString& text, int width = -1) {
        return new wxStaticText(parent, wxID_STATIC, text, wxDefaultPosition,
                                wxSize(width < 0 ? labelWidth : width, -1));
    };
    // The validator holds the address it is given, so value must point to something that lives as
    // long as the control; the callers pass members of the dialog.
    auto spin = [&](wxWindow* parent, int id, int* value) {
        wxSpinCtrl* control =
            new wxSpinCtrl(parent, id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 9999, 0);
        control->SetValidator(wxGenericValidator(value));
        return control;
    };

    // General: the coordinates of the editor's kind and the title.
    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
    wxWindow* box = general->GetStaticBox();
    if (m_nKind == KindRectangle)
    {
        // Each entry describes one row of two fields, so the rectangle takes two rows: left with
        // top, then width with height.
        struct SPair
        {
            wxString first;
            int firstId;
            int* firstValue;
            wxString second;
            int secondId;
            int* secondValue;
        } pairs[] = {{_("Left:"), 11074, &m_nLeft, _("Top:"), 11075, &m_nTop},
                     {_("Width:"), 11025, &m_nWidth, _("Height:"), 11026, &m_nHeight}};
        for (const SPair& pair : pairs)
        {
            wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(label(box, pair.first), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, pair.firstId, pair.firstValue), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(label(box, pair.second, ConvertDialogToPixels(wxSize(30, -1)).x), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, pair.secondId, pair.secondValue), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            general->Add(row, 0, wxEXPAND);
        }
    }
    else if (m_nKind == KindCircle)
    {
        struct SRow
        {
            wxString text;
            int id;
            int* value;
        } rows[] = {{_("X coordinate:"), 11101, &m_nX}, {_("Y coordinate:"), 11166, &m_nY},
                    {_("Radius:"), 11100, &m_nRadius}};
        for (const SRow& r : rows)
        {
            wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
            row->Add(label(box, r.text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            row->Add(spin(box, r.id, r.value), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            general->Add(row, 0, wxEXPAND);
        }
    }
    else if (m_nKind == KindPolygon)
    {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label(box, _("Coordinates:")), 0, wxALL, 5);
        // Created for polygons only. The other methods test this pointer, rather than the kind, to
        // learn whether there are points to handle.
        m_pPointList = new wxListCtrl(box, PointListId, wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(200, 100)), wxLC_REPORT | wxBORDER_SIMPLE);
        m_pPointList->InsertColumn(0, _("X"));
        m_pPointList->InsertColumn(1, _("Y"));
        // The list is still empty at this point, so the headings alone determine the widths.
        m_pPointList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
        m_pPointList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
        // Mouse events do not travel up to parent windows as button events do, so an event table
        // entry on the dialog would not see this double click. It is bound on the list itself.
        m_pPointList->Bind(wxEVT_LEFT_DCLICK, &CHotSpotAddRectangleDlg::OnLeftDoubleClick, this);
        row->Add(m_pPointList, 1, wxEXPAND | wxALL, 5);
        wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(new wxButton(box, 11151, _("&Add...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(box, 11000, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(box, 11152, _("&Remove...")), 0, wxEXPAND | wxALL, 5);
        row->Add(buttons, 0);
        general->Add(row, 1, wxEXPAND);
    }
    wxBoxSizer* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(label(box, _("Title:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    titleRow->Add(new wxTextCtrl(box, TitleId, wxEmptyString, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(250, -1)).x, -1), 0,
                                 wxGenericValidator(&m_strTitle)),
                  1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(titleRow, 0, wxEXPAND);
    // Proportion 1 gives this group the spare height when the dialog grows, while the link panel
    // below keeps its own. For a polygon the height goes on to the row with the point list.
    top->Add(general, 1, wxEXPAND | wxALL, 5);

    // The link, its target and its parameters.
    m_pLinkPanel = new CLinkPanel(this, m_Link, m_bLinkEdited);
    top->Add(m_pLinkPanel, 0, wxEXPAND);

    AddStandardButtons(this, top, wxALL);
    SetSizer(top);
}

// The list has no validator, so its rows are filled by hand. Clearing it first keeps a repeated
// call from showing each corner twice. The controls must exist, and SetFrom must already have run
// if an existing spot is to be shown.
void CHotSpotAddRectangleDlg::OnInitDialog()
{
    if (m_pPointList)
    {
        m_pPointList->DeleteAllItems();
        for (size_t i = 0; i < m_arrPoints.GetCount(); ++i)
            AppendPoint(m_arrPoints[i]);
    }
    m_pLinkPanel->SetContext(m_pDoc, m_pPageItem);
    m_pLinkPanel->ShowLink(m_strURL, m_strTarget);
}

// Rebuilds m_arrPoints from the list texts, emptying it first: with four old corners and four
// rows, it would otherwise end up with eight. CopyTo reads these members, so it has to be called
// after this.
void CHotSpotAddRectangleDlg::OnOK()
{
    if (m_pPointList)
    {
        m_arrPoints.DoEmpty();
        for (long row = 0; row < m_pPointList->GetItemCount(); ++row)
            m_arrPoints.Add(wxPoint(ReadNumber(m_pPointList->GetItemText(row, 0)),
                                    ReadNumber(m_pPointList->GetItemText(row, 1))));
    }
    m_pLinkPanel->ComposeLink(m_strURL, m_strTarget);
}

void CHotSpotAddRectangleDlg::OnTypeSelected(wxCommandEvent& event)
{
    m_pLinkPanel->OnTypeSelected(event);
}

void CHotSpotAddRectangleDlg::OnTargetTypeSelected(wxCommandEvent& event)
{
    m_pLinkPanel->OnTargetTypeSelected(event);
}

void CHotSpotAddRectangleDlg::OnSelectClick(wxCommandEvent& event)
{
    m_pLinkPanel->OnSelectClick(event);
}

void CHotSpotAddRectangleDlg::OnPopupPropertiesClick(wxCommandEvent& event)
{
    m_pLinkPanel->OnPopupPropertiesClick(event);
}

void CHotSpotAddRectangleDlg::OnLinkEdited(wxCommandEvent& event)
{
    m_pLinkPanel->OnLinkEdited(event);
}

// Counts the rows of the list and not m_arrPoints, which still holds the corners from before
// editing. Two rows are refused with a message, three go on to the validators of the controls.
// Other kinds have no list and skip the test.
bool CHotSpotAddRectangleDlg::Validate()
{
    if (m_pPointList && m_pPointList->GetItemCount() < 3)
    {
        // A polygon of fewer corners encloses nothing a visitor could click.
        wxMessageDialog message(this, _("A polygon needs at least three points."), _("Edit HotSpot"),
                                wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(message);
        return false;
    }
    return wxDialog::Validate();
}

// Gives -1 both when nothing is selected and when there is no list. Callers that stop on a
// negative row therefore need no null test of their own.
long CHotSpotAddRectangleDlg::FirstSelectedPoint() const
{
    return m_pPointList ? m_pPointList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

// Requires an existing list. Inserting at the item count appends: with three rows present, the
// point (12, 34) becomes row 3, with "12" in the first column and "34" in the second.
void CHotSpotAddRectangleDlg::AppendPoint(const wxPoint& point)
{
    const long row = m_pPointList->InsertItem(m_pPointList->GetItemCount(), wxString::Format("%d", point.x));
    m_pPointList->SetItem(row, 1, wxString::Format("%d", point.y));
}

void CHotSpotAddRectangleDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    if (!m_pPointList)
        return;
    CHotSpotAddPointDlg dialog(this, 10016, _("Add Point"));
    dialog.Centre(wxBOTH);
    // Cancelling leaves the list as it was. On OK the new corner goes after the last one, whatever
    // row is selected.
    if (ShowModalDialog(dialog) == wxID_OK)
        AppendPoint(wxPoint(dialog.m_nX, dialog.m_nY));
}

void CHotSpotAddRectangleDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = FirstSelectedPoint();
    if (row < 0)
        return;
    CHotSpotAddPointDlg dialog(this, 10016, _("Add Point"));
    // Setting the members after construction is early enough, because the validators copy them
    // into the spin controls only when the dialog initialises.
    dialog.m_nX = ReadNumber(m_pPointList->GetItemText(row, 0));
    dialog.m_nY = ReadNumber(m_pPointList->GetItemText(row, 1));
    dialog.SetTitle(_("Edit Point"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The row index is still valid here, as the modal dialog keeps the user away from the list
    // while it is open.
    m_pPointList->SetItem(row, 0, wxString::Format("%d", dialog.m_nX));
    m_pPointList->SetItem(row, 1, wxString::Format("%d", dialog.m_nY));
}

void CHotSpotAddRectangleDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    // The list allows several selected rows, but one click removes just the first: with rows 1 and
    // 3 selected, row 1 goes and the later rows move up by one. Going below three points is
    // allowed here and is caught in Validate.
    const long row = FirstSelectedPoint();
    if (row >= 0)
        m_pPointList->DeleteItem(row);
}

void CHotSpotAddRectangleDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so an empty one will do. It works on the selection and not on
    // the mouse position, so a double click with no row selected opens nothing.
    wxCommandEvent edit;
    OnEditClick(edit);
    // Lets the list control carry on with its own handling of the double click.
    event.Skip();
}

// Maps the shape stored in a spot to the kind the constructor expects. Any shape other than
// rectangle or polygon is edited as a circle.
int CHotSpotAddRectangleDlg::KindOf(const CHotSpot& spot)
{
    switch (spot.m_nShape)
    {
    case CHotSpot::ShapeRectangle: return KindRectangle;
    case CHotSpot::ShapePolygon: return KindPolygon;
    default: return KindCircle;
    }
}

void CHotSpotAddRectangleDlg::SetFrom(const CHotSpot& spot)
{
    // Goes by the dialog's kind and not by the spot's shape, so the dialog should have been built
    // with KindOf(spot); otherwise fields belonging to another shape are read.
    switch (m_nKind)
    {
    case KindRectangle:
        m_nLeft = spot.m_nLeft;
        m_nTop = spot.m_nTop;
        m_nWidth = spot.m_nWidth;
        m_nHeight = spot.m_nHeight;
        break;
    case KindCircle:
        // For a circle, the spot's left and top fields carry the X and Y coordinates. CopyTo uses
        // the same mapping in reverse.
        m_nX = spot.m_nLeft;
        m_nY = spot.m_nTop;
        m_nRadius = spot.m_nRadius;
        break;
    case KindPolygon: m_arrPoints = spot.m_arrPoints; break;
    default: break;
    }
    m_strURL = spot.m_strURL;
    m_strTarget = spot.m_strTarget;
    m_strTitle = spot.m_strTitle;
}

// Writes the shape and only the fields that belong to it; the others keep what the spot held
// before. A circle at X 50, Y 60 with radius 25 is stored as left 50, top 60, radius 25, and the
// spot's width and height stay untouched.
void CHotSpotAddRectangleDlg::CopyTo(CHotSpot& spot) const
{
    switch (m_nKind)
    {
    case KindRectangle:
        spot.m_nShape = CHotSpot::ShapeRectangle;
        spot.m_nLeft = m_nLeft;
        spot.m_nTop = m_nTop;
        spot.m_nWidth = m_nWidth;
        spot.m_nHeight = m_nHeight;
        break;
    case KindCircle:
        spot.m_nShape = CHotSpot::ShapeCircle;
        spot.m_nLeft = m_nX;
        spot.m_nTop = m_nY;
        spot.m_nRadius = m_nRadius;
        break;
    case KindPolygon:
        spot.m_nShape = CHotSpot::ShapePolygon;
        spot.m_arrPoints = m_arrPoints;
        break;
    default: break;
    }
    // Link and title are common to all kinds, so they are written even when the kind matches no
    // case above.
    spot.m_strURL = m_strURL;
    spot.m_strTarget = m_strTarget;
    spot.m_strTitle = m_strTitle;
}
