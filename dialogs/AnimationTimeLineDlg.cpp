/*
 * Shows the CSS animations of one page's objects as rows of a timeline and edits them in place.
 * Create has to build the controls first, and m_PageItem has to be set before OnInitDialog fills
 * the timeline. A row refers to its animation by object and index, so DisplayAnimations discards
 * and rebuilds the rows after an add, an edit or a removal. Add and Edit drive CAddAnimationDlg in
 * a fixed order: set its fields, call OnInitDialog, show it, and after OK call OnOK and CopyTo.
 */
#include "dialogs/AnimationTimeLineDlg.h"

#include "controls/TimeLineCtrl.h"
#include "core/ModalDialog.h"
#include "dialogs/AddAnimationDlg.h"
#include "controls/ObjectsImageList.h"
#include "model/Animation.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>

namespace
{
enum
{
    ID_ADD = 10902,
    ID_EDIT,
    ID_REMOVE,
    ID_ZOOM,
    ID_TIMELINE
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationTimeLineDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAnimationTimeLineDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CAnimationTimeLineDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CAnimationTimeLineDlg::OnEditClick)
    EVT_BUTTON(ID_REMOVE, CAnimationTimeLineDlg::OnRemoveClick)
    EVT_SLIDER(ID_ZOOM, CAnimationTimeLineDlg::OnZoomSliderUpdated)
    EVT_SIZE(CAnimationTimeLineDlg::OnSize)
wxEND_EVENT_TABLE()

CAnimationTimeLineDlg::CAnimationTimeLineDlg() = default;

CAnimationTimeLineDlg::CAnimationTimeLineDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CAnimationTimeLineDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAnimationTimeLineDlg::CreateControls()
{
    // The font is set before any child exists: children take it over when they are created, and
    // ConvertDialogToPixels measures with it, so a later change would leave the sizes below wrong
    // for the text.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* timeRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(timeRow, 1, wxEXPAND | wxALL, 5);
    m_TimeLine = new CTimeLineCtrl(this, ID_TIMELINE, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                   wxVSCROLL | wxHSCROLL | wxBORDER_SIMPLE, "panel");
    // Each object's name is shown with the icon of its kind, as in the object
    // manager.
    m_TimeLine->SetImageList(CreateObjectsImageList());
    timeRow->Add(m_TimeLine, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    buttons->Add(7, 8, 1, wxALL, 5);
    m_ZoomSlider = new wxSlider(this, ID_ZOOM, 5, 0, 10, wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(100, -1)).x, -1), wxSL_HORIZONTAL);
    buttons->Add(m_ZoomSlider, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL);
    // Escape and the close box end the dialog like OK: there is no Cancel.
    SetEscapeId(wxID_OK);

    m_TimeLine->Bind(wxEVT_COMMAND_TIMELINE_DOUBLECLICK, &CAnimationTimeLineDlg::OnTimeLineDoubleClick, this);
}

// Needs the control from CreateControls. Without a page item the timeline is just left empty.
void CAnimationTimeLineDlg::DisplayAnimations()
{
    m_TimeLine->Clear();
    if (m_PageItem)
    {
        for (CBriselObject* object : m_PageItem->m_Page.m_arrObjects)
            for (size_t i = 0; i < object->m_arrAnimations.GetCount(); ++i)
                m_TimeLine->AddRow(object, static_cast<int>(i));
    }
    // The old selection is a row number, which could mean another animation once the rows are
    // rebuilt.
    m_TimeLine->m_selectedRow = -1;
    m_TimeLine->Refresh();
    m_TimeLine->EnableScrolling(true, true);
    m_TimeLine->UpdateSizes();
}

void CAnimationTimeLineDlg::OnInitDialog()
{
    DisplayAnimations();
    m_TimeLine->UpdateMargins();
    m_TimeLine->UpdateSizes();
}

void CAnimationTimeLineDlg::OnOK() {}

void CAnimationTimeLineDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CAddAnimationDlg editor(this, 10757, _("Animation"));
    // No object is set here, unlike in OnEditClick. The editor's m_Object is read after its OnOK
    // and decides which object receives the animation; when it is null, nothing is added.
    editor.m_PageItem = m_PageItem;
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    if (editor.m_Object)
    {
        CAnimation animation;
        editor.CopyTo(animation);
        editor.m_Object->m_arrAnimations.Add(animation);
    }
    DisplayAnimations();
    m_TimeLine->UpdateMaxTime();
    m_TimeLine->UpdateSizes();
}

void CAnimationTimeLineDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    CTimeLineRow* row = m_TimeLine->GetCurrentTimeLineRow();
    // The index has to fit the object's array as it is now: with two animations only 0 and 1 pass.
    if (!row || !row->m_pObject || row->m_nIndex < 0 ||
        row->m_nIndex >= static_cast<int>(row->m_pObject->m_arrAnimations.GetCount()))
        return;
    // Object and index are copied out, so nothing below reads the row after the editor has run its
    // own event loop.
    CBriselObject* object = row->m_pObject;
    const int index = row->m_nIndex;
    CAddAnimationDlg editor(this, 10757, _("Animation"));
    editor.m_PageItem = m_PageItem;
    editor.m_Object = object;
    editor.SetFrom(object->m_arrAnimations[index]);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // Overwrites the record in the object's own array. Cancel has already returned, so it leaves
    // the animation as it was.
    editor.CopyTo(object->m_arrAnimations[index]);
    DisplayAnimations();
    m_TimeLine->UpdateMaxTime();
    m_TimeLine->UpdateSizes();
}

void CAnimationTimeLineDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    CTimeLineRow* row = m_TimeLine->GetCurrentTimeLineRow();
    if (!row || !row->m_pObject || row->m_nIndex < 0)
        return;
    // Later animations of the same object move down by one: after removing index 0 of three, those
    // at 1 and 2 become 0 and 1. The rebuild that follows gives the rows their new indexes.
    row->m_pObject->m_arrAnimations.RemoveAt(static_cast<size_t>(row->m_nIndex));
    DisplayAnimations();
}

void CAnimationTimeLineDlg::OnZoomSliderUpdated(wxCommandEvent& event)
{
    m_TimeLine->SetZoom(m_ZoomSlider->GetValue());
    event.Skip();
}

void CAnimationTimeLineDlg::OnSize(wxSizeEvent& event)
{
    // Size events can arrive while the window is being created, before CreateControls has set
    // m_TimeLine.
    if (m_TimeLine && m_TimeLine->IsShown())
    {
        m_TimeLine->UpdateSizes();
        m_TimeLine->Refresh();
    }
    // Skipping lets the base class handle the event too, which lays out the sizers.
    event.Skip();
}

void CAnimationTimeLineDlg::OnTimeLineDoubleClick(CTimeLineCtrlEvent& /*event*/)
{
    // The rows are rebuilt after the control has finished with the click
    // that pointed at one of them.
    CallAfter([this] {
        // OnEditClick ignores its event, so an empty one will do.
        wxCommandEvent command;
        OnEditClick(command);
    });
}
