/*
 * Keeps the list of controls meant for the new form and owns them until Finish. Each row holds two
 * texts, the control's kind and its label, and the pointer to its object as item data. Rows come
 * from a template, applied when the page is reached, or from AddControl; the buttons reorder,
 * relabel or remove them. TakeRows finally hands the objects to the wizard. The form's settings
 * and links are reached through the parent wizard's m_form, which has to be set before the page is
 * used.
 */
#include "dialogs/FormWizardPage3.h"

#include "core/ModalDialog.h"
#include "core/XmlElement.h"
#include "dialogs/AddFieldDlg.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardPage1.h"
#include "dialogs/FormWizardPage2.h"
#include "dialogs/LabelDlg.h"
#include "model/BriselPageItem.h"
#include "objects/form/FormTemplateLibrary.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebHiddenField.h"
#include "objects/form/WebLabel.h"
#include "objects/form/WebTextArea.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizardPage3, wxWizardPageSimple);

wxBEGIN_EVENT_TABLE(CFormWizardPage3, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, CFormWizardPage3::OnPageChanged)
    EVT_BUTTON(ID_ADD, CFormWizardPage3::OnAddClick)
    EVT_BUTTON(ID_REMOVE, CFormWizardPage3::OnDeleteClick)
    EVT_BUTTON(ID_MOVE_UP, CFormWizardPage3::OnMoveupClick)
    EVT_BUTTON(ID_MOVE_DOWN, CFormWizardPage3::OnMovedownClick)
    EVT_BUTTON(ID_SET_LABEL, CFormWizardPage3::OnSetlabelClick)
    EVT_MENU(ID_ADD_CHECKBOX, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_COMBOBOX, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_EDITBOX, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_FILE_UPLOAD, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_HIDDEN_FIELD, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_LABEL, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_RADIO_BUTTON, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_RESET_BUTTON, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_SUBMIT_BUTTON, CFormWizardPage3::OnAddMenu)
    EVT_MENU(ID_ADD_TEXT_AREA, CFormWizardPage3::OnAddMenu)
wxEND_EVENT_TABLE()

namespace
{
constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
}

CFormWizardPage3::CFormWizardPage3(wxWizard* parent)
{
    Create(parent);
}

// This body runs before the base class destroys the child windows, so the list and its item data
// can still be read.
CFormWizardPage3::~CFormWizardPage3()
{
    // Rows Finish did not take (a cancelled wizard) go with the page.
    DeleteAllRows();
}

bool CFormWizardPage3::Create(wxWizard* parent)
{
    if (!wxWizardPageSimple::Create(parent, nullptr, nullptr, wxNullBitmap))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

void CFormWizardPage3::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Add controls to the form:")), 0, wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 1, wxEXPAND);
    m_controlList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxSize(245, 129),
                                   wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    row->Add(m_controlList, 1, wxEXPAND | wxALL, 5);
    m_controlList->AppendColumn(_("Control"));
    m_controlList->AppendColumn(_("Label"));
    // The list starts empty: widths from the headers would cut kinds and labels.
    m_controlList->SetColumnWidth(0, FromDIP(130));
    m_controlList->SetColumnWidth(1, FromDIP(270));

    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALL, 5);
    m_addButton = new wxButton(this, ID_ADD, _("&Add..."));
    buttons->Add(m_addButton, 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_MOVE_UP, _("Move &Up")), 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_MOVE_DOWN, _("Move &Down")), 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_SET_LABEL, _("&Set Label...")), 0, wxEXPAND);
}

// The caller owns the menu and deletes it. The item ids double as the control kinds AddControl
// switches on, so a new entry needs its id in the event table and in that switch as well.
wxMenu* CFormWizardPage3::CreateAddMenu()
{
    wxMenu* menu = new wxMenu;
    menu->Append(ID_ADD_CHECKBOX, _("Checkbox"));
    menu->Append(ID_ADD_COMBOBOX, _("Combobox"));
    menu->Append(ID_ADD_EDITBOX, _("Editbox"));
    menu->Append(ID_ADD_FILE_UPLOAD, _("File Upload"));
    menu->Append(ID_ADD_HIDDEN_FIELD, _("Hidden Field"));
    menu->Append(ID_ADD_LABEL, _("Label"));
    menu->Append(ID_ADD_RADIO_BUTTON, _("Radio button"));
    menu->Append(ID_ADD_RESET_BUTTON, _("Reset Button"));
    menu->Append(ID_ADD_SUBMIT_BUTTON, _("Submit Button"));
    menu->Append(ID_ADD_TEXT_AREA, _("Text Area"));
    return menu;
}

// Works because the page is created with the wizard as its parent. Under a parent of another class
// the cast gives null, so callers test the result.
CFormWizard* CFormWizardPage3::GetWizard() const
{
    return wxDynamicCast(GetParent(), CFormWizard);
}

// Gives an object that is not on the page yet the same document, view and page item as the form it
// will join. Without a form the object is left as it is.
void CFormWizardPage3::TakeFormLinks(CBriselObject* object) const
{
    CFormWizard* wizard = GetWizard();
    if (!object || !wizard || !wizard->m_form)
        return;
    object->m_pDoc = wizard->m_form->m_pDoc;
    object->m_pView = wizard->m_form->m_pView;
    object->m_pPageItem = wizard->m_form->m_pPageItem;
}

int CFormWizardPage3::GetRowCount() const
{
    return m_controlList ? m_controlList->GetItemCount() : 0;
}

// Gives null for a row outside the list. The object still belongs to the row, so a caller that
// deletes it must also remove the row or clear its data.
CBriselObject* CFormWizardPage3::GetRowObject(int row) const
{
    return row >= 0 && row < GetRowCount() ? reinterpret_cast<CBriselObject*>(m_controlList->GetItemData(row))
                                           : nullptr;
}

wxString CFormWizardPage3::GetRowText(int row, int column) const
{
    return row >= 0 && row < GetRowCount() ? m_controlList->GetItemText(row, column) : wxString();
}

// Gives -1 when nothing is selected, which the button handlers test for. The list allows a single
// selection, so the first is also the only one.
int CFormWizardPage3::FirstSelected() const
{
    return static_cast<int>(m_controlList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// The row owns object from here on. InsertItem returns the index the row really got, and the label
// and pointer go to that one.
void CFormWizardPage3::InsertRow(long position, const wxString& text, const wxString& label, CBriselObject* object)
{
    const long row = m_controlList->InsertItem(position, text);
    m_controlList->SetItem(row, 1, label);
    // SetItemPtrData takes an integer as wide as a pointer; SetItemData takes a long, which has 32
    // bits on 64-bit Windows and would cut the address.
    m_controlList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(object));
}

// The toolkit does not delete item data, so the objects are deleted while their rows can still be
// read, and the rows after them.
void CFormWizardPage3::DeleteAllRows()
{
    if (!m_controlList)
        return;
    for (int row = 0; row < GetRowCount(); ++row)
        delete GetRowObject(row);
    m_controlList->DeleteAllItems();
}

// Replaces whatever is listed, rows added by hand included, and overwrites the form's name,
// action, encoding and method. The form is changed at once, not at Finish.
void CFormWizardPage3::ApplyTemplate(const SFormTemplate& form)
{
    DeleteAllRows();
    if (CFormWizard* wizard = GetWizard())
        if (CWebForm* target = wizard->m_form)
        {
            target->m_strFormName = form.m_strName;
            target->m_strAction = CXmlElement::UnescapeXML(form.m_strAction);
            target->m_strEncodingType = form.m_strEncodingType;
            // A post template gives 0, any other gives 1.
            target->m_nMethod = form.m_bPost ? 0 : 1;
        }
    // The code belongs to the template applied last, none when it has none.
    m_processingCode = form.m_strProcessingCode;
    // Holds back repainting until all rows are in. Thaw must be reached on every path, so the loop
    // skips a control with continue and never returns.
    m_controlList->Freeze();
    for (const SFormTemplateControl& control : form.m_arrControls)
    {
        // A control that cannot be created leaves no row, and the ones after it are still added.
        CBriselObject* object = CFormTemplateLibrary::CreateControl(control);
        if (!object)
            continue;
        TakeFormLinks(object);
        InsertRow(GetRowCount(), CFormTemplateLibrary::GetControlText(object), control.m_strLabel, object);
    }
    m_controlList->Thaw();
}

// A title left on the template page is the sign that a template waits to be applied. When the user
// has switched to another option the title is left in place, so it still counts if they go back to
// the template way.
void CFormWizardPage3::OnPageChanged(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() != this)
        return;
    CFormWizard* wizard = GetWizard();
    CFormWizardPage2* templates = wizard ? wizard->m_page2 : nullptr;
    if (!templates || templates->m_templateTitle.empty())
        return;
    // A template chosen before the user turned back and took another way
    // (from scratch) is not applied.
    if (wizard->m_page1 && wizard->m_page1->m_option != 0)
        return;
    // A title that is not found empties the rows but leaves the form's settings and
    // m_processingCode as they were.
    if (const SFormTemplate* form = templates->m_formsData.Find(templates->m_templateTitle))
        ApplyTemplate(*form);
    else
        DeleteAllRows();
    // Makes each choice count once: coming Back from page 4 raises this event again, finds no
    // title and so keeps the user's edits.
    templates->m_templateTitle.clear();
}

void CFormWizardPage3::OnAddClick(wxCommandEvent& /*event*/)
{
    wxMenu* menu = CreateAddMenu();
    // The button's rectangle is relative to the page, as PopupMenu's position is. The menu opens
    // at the button's lower left corner, overlapping it by one pixel.
    const wxRect button = m_addButton->GetRect();
    PopupMenu(menu, button.x, button.y + button.height - 1);
    delete menu;
}

void CFormWizardPage3::OnAddMenu(wxCommandEvent& event)
{
    AddControl(event.GetId());
}

// Asks for the label first, then creates the object and appends its row. Returns false, with the
// list unchanged, when a dialog is cancelled or the id is unknown. The dialogs come before the
// allocations, so a cancel leaves no object to free.
bool CFormWizardPage3::AddControl(int id)
{
    CLabelDlg label(this, ID_LABEL_DIALOG, _("Set Control Label"), wxDefaultPosition, wxDefaultSize, DialogStyle);
    if (id != ID_ADD_SUBMIT_BUTTON && id != ID_ADD_RESET_BUTTON && id != ID_ADD_HIDDEN_FIELD)
    {
        label.m_label = _("New Label");
        label.CentreOnParent(wxBOTH);
        if (ShowModalDialog(label) != wxID_OK)
            return false;
    }
    CBriselObject* object = nullptr;
    wxString text;
    switch (id)
    {
    case ID_ADD_LABEL:
        object = new CWebLabel;
        break;
    case ID_ADD_SUBMIT_BUTTON:
    case ID_ADD_RESET_BUTTON:
    {
        CWebButton* button = new CWebButton(wxRect(0, 0, 96, 25), CWebButton::PushButton);
        // The two buttons share a class and differ in m_stateOrType, 1 for submit and 2 for reset.
        // Only reset gets its caption here; submit keeps what its constructor set.
        if (id == ID_ADD_RESET_BUTTON)
        {
            button->m_stateOrType = 2;
            button->m_value = _("Reset");
        }
        else
            button->m_stateOrType = 1;
        object = button;
        break;
    }
    case ID_ADD_HIDDEN_FIELD:
    {
        CAddFieldDlg field(this, ID_FIELD_DIALOG, _("Add Hidden Field"), wxDefaultPosition, wxDefaultSize,
                           DialogStyle);
        field.CentreOnParent(wxBOTH);
        if (ShowModalDialog(field) != wxID_OK)
            return false;
        CWebHiddenField* hidden = new CWebHiddenField;
        hidden->m_name = field.m_name;
        hidden->m_value = field.m_value;
        object = hidden;
        break;
    }
    case ID_ADD_EDITBOX:
        object = new CWebEditbox(wxRect(0, 0, 200, 25));
        break;
    case ID_ADD_TEXT_AREA:
        object = new CWebTextArea(wxRect(0, 0, 200, 100));
        break;
    case ID_ADD_CHECKBOX:
        object = new CWebButton(wxRect(0, 0, 20, 20), CWebButton::Checkbox);
        break;
    case ID_ADD_RADIO_BUTTON:
    {
        // NewGroup is used only while no radio button is listed. With groups Size and then Colour
        // in the list, the new button takes Size; after Colour is moved to the top it would take
        // Colour.
        CWebButton* radio = new CWebButton(wxRect(0, 0, 20, 20), CWebButton::RadioButton);
        radio->m_fieldName = _("NewGroup");
        // A new radio button joins the group of the first one listed.
        for (int row = 0; row < GetRowCount(); ++row)
        {
            CBriselObject* listed = GetRowObject(row);
            if (const wxString* group = listed ? listed->GetRadioGroup() : nullptr)
            {
                radio->m_fieldName = *group;
                break;
            }
        }
        object = radio;
        break;
    }
    case ID_ADD_COMBOBOX:
        object = new CWebCombobox(wxRect(0, 0, 200, 25));
        break;
    case ID_ADD_FILE_UPLOAD:
        object = new CWebFileUpload(wxRect(0, 0, 200, 25));
        break;
    default:
        return false;
    }
    TakeFormLinks(object);
    CFormWizard* wizard = GetWizard();
    // A new control starts with the page's text font and colour. The family is passed as a copy,
    // so the call cannot alter the page's own setting.
    if (wizard && wizard->m_form && wizard->m_form->m_pPageItem)
    {
        CBriselPage& page = wizard->m_form->m_pPageItem->m_Page;
        wxString family = page.m_strFontFamily;
        object->SetDefaultFont(family, page.m_nFontSize, page.m_colText);
    }
    // These are the same three kinds that skipped the label dialog above, and the two tests must
    // stay in step: a kind named only here would ask for a label and then drop it.
    const bool unlabelled = id == ID_ADD_SUBMIT_BUTTON || id == ID_ADD_RESET_BUTTON || id == ID_ADD_HIDDEN_FIELD;
    // A new row goes after the last one, so that controls added one after
    // another stand in the order they were added; Move Up puts one higher.
    InsertRow(GetRowCount(), CFormTemplateLibrary::GetControlText(object), unlabelled ? wxString() : label.m_label,
              object);
    // Below a long template's rows the new one is scrolled into view.
    m_controlList->EnsureVisible(GetRowCount() - 1);
    return true;
}

// Exchanges both texts and the object pointers. Without the pointers a label would end up beside
// another control in TakeRows. The selection is not exchanged, so the callers move it themselves.
void CFormWizardPage3::SwapRows(long a, long b)
{
    for (int column = 0; column < 2; ++column)
    {
        const wxString first = m_controlList->GetItemText(a, column);
        m_controlList->SetItem(a, column, m_controlList->GetItemText(b, column));
        m_controlList->SetItem(b, column, first);
    }
    const wxUIntPtr data = m_controlList->GetItemData(a);
    m_controlList->SetItemPtrData(a, m_controlList->GetItemData(b));
    m_controlList->SetItemPtrData(b, data);
}

void CFormWizardPage3::OnDeleteClick(wxCommandEvent& /*event*/)
{
    const int row = FirstSelected();
    if (row < 0)
        return;
    delete GetRowObject(row);
    // The pointer is cleared before the row goes, so nothing that runs during DeleteItem can find
    // the deleted object.
    m_controlList->SetItemPtrData(row, 0);
    m_controlList->DeleteItem(row);
    // The control that followed the removed one is selected.
    if (row < GetRowCount())
        m_controlList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CFormWizardPage3::OnMoveupClick(wxCommandEvent& /*event*/)
{
    const int row = FirstSelected();
    // Covers both no selection (-1) and the first row (0), which has nothing above it.
    if (row <= 0)
        return;
    SwapRows(row, row - 1);
    // The selection follows the moved control, so repeated clicks carry the same one further up.
    m_controlList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_controlList->SetItemState(row - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CFormWizardPage3::OnMovedownClick(wxCommandEvent& /*event*/)
{
    const int row = FirstSelected();
    // With four rows, row 3 stops here because 3 + 1 reaches the count.
    if (row < 0 || row + 1 >= GetRowCount())
        return;
    SwapRows(row, row + 1);
    m_controlList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_controlList->SetItemState(row + 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Changes only the text in the second column; the object is not touched, and the label reaches the
// layout through TakeRows. It works on buttons and hidden fields too, whose rows start without a
// label.
void CFormWizardPage3::OnSetlabelClick(wxCommandEvent& /*event*/)
{
    const int row = FirstSelected();
    if (row < 0)
        return;
    CLabelDlg label(this, ID_LABEL_DIALOG, _("Set Control Label"), wxDefaultPosition, wxDefaultSize, DialogStyle);
    label.m_label = m_controlList->GetItemText(row, 1);
    label.CentreOnParent(wxBOTH);
    if (ShowModalDialog(label) != wxID_OK)
        return;
    m_controlList->SetItem(row, 1, label.m_label);
}

// Passes ownership of the objects to the caller, in the order listed, which is the order the
// layout receives them in.
std::vector<CFormWizardLayout::SRow> CFormWizardPage3::TakeRows()
{
    std::vector<CFormWizardLayout::SRow> rows;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        CFormWizardLayout::SRow taken;
        taken.m_pObject = GetRowObject(row);
        taken.m_strLabel = GetRowText(row, 1);
        rows.push_back(taken);
    }
    // Removes the rows without deleting their objects. DeleteAllRows here would leave the result
    // full of dangling pointers, and keeping the rows would make the destructor delete objects the
    // caller now holds. A second call returns an empty vector.
    m_controlList->DeleteAllItems();
    return rows;
}
