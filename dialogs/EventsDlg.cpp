/*
 * Shows event handlers as list rows and lets them be added, edited and removed without touching
 * m_arrEvents until OnOK. OnInitDialog gives each row a heap copy of its handler, kept in the
 * row's item data; the buttons work on those copies and OnOK writes them back. Every path that
 * drops a row frees its handler first. EditEvent serves both adding and editing, and goes either
 * to an editor registered for the object's kind or to CAddEventDlg, whose event names
 * AddEventNames adjusts.
 */
#include "dialogs/EventsDlg.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/JQueryUiKinds.h"
#include "objects/media/MediaKinds.h"
#include "objects/script/ScriptKinds.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddEventDlg.h"
#include "model/BriselPageItem.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <map>

namespace
{
enum
{
    ID_ADD = 10033,
    ID_EDIT,
    ID_REMOVE
};

// Held inside a function so that it is built on first use: a kind can register its editor during
// static initialisation, whatever order the files are initialised in.
std::map<int, CEventsDlg::KindEditor>& KindEditors()
{
    static std::map<int, CEventsDlg::KindEditor> editors;
    return editors;
}

// Adds without looking for names already present, hence the separate test for "onscroll" below.
void Append(wxArrayString& names, std::initializer_list<const char*> more)
{
    for (const char* name : more)
        names.Add(name);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CEventsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CEventsDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CEventsDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CEventsDlg::OnEditClick)
    EVT_BUTTON(ID_REMOVE, CEventsDlg::OnRemoveClick)
wxEND_EVENT_TABLE()

CEventsDlg::CEventsDlg() = default;

CEventsDlg::CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
{
    Create(parent, id, title, pos, size, style);
}

// The list still exists here, as wxWidgets destroys child windows after this body has run.
// m_ListCtrl is null when the dialog was default-constructed and Create was not called.
CEventsDlg::~CEventsDlg()
{
    if (m_ListCtrl)
        DeleteRows();
}

bool CEventsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style | wxTAB_TRAVERSAL);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CEventsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND);
    m_ListCtrl = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_ListCtrl->InsertColumn(0, _("Event"));
    m_ListCtrl->InsertColumn(1, _("Action"));
    m_ListCtrl->InsertColumn(2, _("Target"));
    for (int c = 0; c < 3; ++c)
        m_ListCtrl->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
    row->Add(m_ListCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, column, wxBOTTOM);
    // Bound on the list itself because mouse events, unlike button clicks, do not travel up to the
    // dialog.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CEventsDlg::OnLeftDoubleClick, this);
}

// A second call for the same kind replaces the first, and a null editor gives the kind back to
// CAddEventDlg.
void CEventsDlg::SetKindEditor(int toolType, KindEditor editor)
{
    KindEditors()[toolType] = editor;
}

wxString CEventsDlg::GetActionCell(const CEventEx& event, int toolType)
{
    if (toolType == JQueryUiTools::SliderToolId)
        return event.m_nAction == 0 ? _("Set Value") : _("Custom Code");
    return event.GetActionName();
}

void CEventsDlg::SetRow(long row, const CEventEx& event)
{
    m_ListCtrl->SetItem(row, 0, event.m_strEvent);
    m_ListCtrl->SetItem(row, 1, GetActionCell(event, m_nObjectKind));
    m_ListCtrl->SetItem(row, 2, event.m_strTarget);
}

// wxListCtrl does not free what its item data points to, so the handlers go first, while the rows
// can still give their addresses.
void CEventsDlg::DeleteRows()
{
    for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
        delete reinterpret_cast<CEventEx*>(m_ListCtrl->GetItemData(row));
    m_ListCtrl->DeleteAllItems();
}

void CEventsDlg::OnInitDialog()
{
    DeleteRows();
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), m_arrEvents[i].m_strEvent);
        SetRow(row, m_arrEvents[i]);
        // The row gets a new copy, so leaving the dialog without OnOK keeps m_arrEvents as it was.
        m_ListCtrl->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CEventEx(m_arrEvents[i])));
    }
}

void CEventsDlg::OnOK()
{
    m_arrEvents.DoEmpty();
    for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
        m_arrEvents.Add(*reinterpret_cast<CEventEx*>(m_ListCtrl->GetItemData(row)));
}

// The general HTML 5 names come first, then those of the kind. The media player, the carousel and
// the timer clear the list and offer only their own names, so the document type makes no
// difference to them.
void CEventsDlg::AddEventNames(int toolType, int docType, wxArrayString& names)
{
    const bool html5 = docType == 3;
    if (html5)
        Append(names, {"ondrag", "ondragend", "ondragenter", "ondragleave", "ondragover", "ondragstart", "ondrop",
                       "onwheel", "onscroll", "onanimationstart", "onanimationend", "onanimationiteration",
                       "ontransitionend"});
    switch (toolType)
    {
    case 16000:
        names.Add("onload");
        // Document type 3 has already added "onscroll" above; for other types it is added here
        // unless the caller's names held it.
        if (names.Index("onscroll", true) == wxNOT_FOUND)
            names.Add("onscroll");
        names.Add("onunload");
        if (html5)
            Append(names, {"onafterprint", "onbeforeprint", "onbeforeunload", "onblur", "onerror", "onfocus",
                           "onhaschange", "onmessage", "onoffline", "ononline", "onpagehide", "onpageshow",
                           "onpopstate", "onredo", "onresize", "onstorage", "onundo"});
        break;
    case CWebEditbox::ToolId:
    case CWebCombobox::ToolId:
        Append(names, {"onselect", "onfocus", "onblur", "onchange"});
        if (html5)
            Append(names, {"oncontextmenu", "oninput", "oninvalid"});
        break;
    case CWebButton::CheckboxToolId:
        Append(names, {"onfocus", "onblur"});
        if (html5)
            Append(names, {"oncontextmenu", "oninput", "oninvalid"});
        break;
    case CWebButton::RadioToolId:
        Append(names, {"onfocus", "onblur", "onchange"});
        if (html5)
            Append(names, {"oncontextmenu", "oninput", "oninvalid"});
        break;
    case CWebButton::ButtonToolId:
        Append(names, {"onblur", "onfocus"});
        break;
    case CWebForm::ToolId:
        Append(names, {"onsubmit", "onreset"});
        if (html5)
            Append(names, {"oncontextmenu", "onformchange", "onforminput"});
        break;
    case MediaTools::MediaPlayerToolId:
        names.Clear();
        Append(names, {"onabort", "oncanplay", "oncanplaythrough", "ondurationchange", "onemptied", "onended",
                       "onerror", "onloadeddata", "onloadedmetadata", "onloadstart", "onpause", "onplay",
                       "onplaying", "onprogress", "onratechange", "onreadystatechange", "onseeked", "onseeking",
                       "onstalled", "onsuspend", "ontimeupdate", "onvolumechange", "onwaiting"});
        break;
    case CWebCarousel::ToolId:
        names.Clear();
        // Gives "activate [01]" to "activate [25]"; the leading zero keeps the names in order when
        // sorted as text.
        for (int i = 1; i <= 25; ++i)
            names.Add(wxString::Format("activate [%02d]", i));
        break;
    case ScriptTools::TimerToolId:
        names.Clear();
        names.Add("ontimer");
        break;
    default:
        Append(names, {"onblur", "onfocus"});
        break;
    }
}

void CEventsDlg::AddEvents(CAddEventDlg& editor)
{
    // Without a page item the document type is taken as 0 and the HTML 5 events are left out.
    const int docType = m_pPageItem ? m_pPageItem->m_Page.m_nDocType : 0;
    AddEventNames(m_nObjectKind, docType, editor.m_EventNames);
}

// With CAddEventDlg, event receives the answer only after OK. A registered editor is given event
// itself, and its answer is passed on unchanged.
bool CEventsDlg::EditEvent(CEventEx& event, bool adding)
{
    const auto own = KindEditors().find(m_nObjectKind);
    if (own != KindEditors().end() && own->second)
        return own->second(this, m_pPageItem, event, adding);
    CAddEventDlg editor(this, wxID_ANY, _("Add Event"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // The document, the names and the handler to edit are handed over before editor.OnInitDialog,
    // and editor.OnOK runs before CopyTo reads the answer.
    editor.m_Doc = m_pDoc;
    editor.m_PageItem = m_pPageItem;
    AddEvents(editor);
    if (!adding)
    {
        editor.SetTitle(_("Edit Event"));
        editor.SetFrom(event);
    }
    editor.OnInitDialog();
    editor.Centre(wxBOTH);
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    editor.OnOK();
    editor.CopyTo(event);
    return true;
}

void CEventsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    // Made on the heap because the row takes it over once confirmed; on Cancel it still belongs to
    // this method and is deleted.
    CEventEx* handler = new CEventEx;
    if (!EditEvent(*handler, true))
    {
        delete handler;
        return;
    }
    const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), handler->m_strEvent);
    SetRow(row, *handler);
    m_ListCtrl->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(handler));
}

void CEventsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CEventEx* handler = reinterpret_cast<CEventEx*>(m_ListCtrl->GetItemData(row));
    // Edited as a copy, so an editor that changes its argument and is then cancelled leaves the
    // row's handler alone. The row keeps its pointer; only the contents behind it are replaced.
    CEventEx edited = *handler;
    if (!EditEvent(edited, false))
        return;
    *handler = edited;
    SetRow(row, *handler);
}

void CEventsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    // The address is read from the row, so this comes before DeleteItem. m_arrEvents loses the
    // handler only at OnOK.
    delete reinterpret_cast<CEventEx*>(m_ListCtrl->GetItemData(row));
    m_ListCtrl->DeleteItem(row);
}

void CEventsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick does not use its argument, so an empty event will do; with no row selected it
    // returns at once. Skip lets the list handle the click as well.
    wxCommandEvent command;
    OnEditClick(command);
    event.Skip();
}
