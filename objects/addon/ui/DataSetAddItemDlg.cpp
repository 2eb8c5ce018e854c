/*
 * Shows one record of a data set as a property grid and writes each change straight into that
 * record. OnInitDialog walks the field entries, gives the record the fields it lacks and names
 * each row after its entry's index; a change event leads to ApplyRow, which finds the entry again
 * by that name. The document, element and record pointers must be set before OnInitDialog runs.
 * Nothing is undone here on Cancel, so the opener has to restore or delete the record.
 */
#include "objects/addon/ui/DataSetAddItemDlg.h"

#include "core/DialogHelpers.h"
#include "core/XmlDocument.h"
#include "objects/addon/WebAddon.h"
#include "objects/addon/ui/AddonRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CDataSetAddItemDlg, wxDialog);

// The handler is tied to GridId, so the grid has to be created with that id.
wxBEGIN_EVENT_TABLE(CDataSetAddItemDlg, wxDialog)
    EVT_PG_CHANGED(CDataSetAddItemDlg::GridId, CDataSetAddItemDlg::OnPropertyGridChange)
wxEND_EVENT_TABLE()

CDataSetAddItemDlg::CDataSetAddItemDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CDataSetAddItemDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Keeps the command events of the grid and buttons from travelling on to the parent window,
    // here the list dialog with handlers of its own.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Comes after CreateControls because the smallest size of the dialog is worked out from the
    // controls in the sizer.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CDataSetAddItemDlg::CreateControls()
{
    // Set before the grid is made: ConvertDialogToPixels scales by the dialog's current font, so a
    // later font change would leave the grid at the wrong size.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND | wxALL, 5);
    m_pGrid = new wxPropertyGrid(this, GridId, wxDefaultPosition, ConvertDialogToPixels(wxSize(288, 200)),
                                 wxPG_SPLITTER_AUTO_CENTER, "wxPropertyGrid");
    m_pGrid->SetMarginColour(wxColour(242, 245, 249));
    m_pGrid->SetCaptionBackgroundColour(wxColour(242, 245, 249));
    m_pGrid->SetCaptionTextColour(wxColour(98, 112, 128));
    m_pGrid->SetLineColour(wxColour(223, 223, 223));
    m_pGrid->SetSelectionBackgroundColour(wxColour(111, 166, 222));
    row->Add(m_pGrid, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, inner);
}

// The number is the position in m_pElement's children, skipped entries included, so the third
// entry is always "field.2". OnInitDialog and ApplyRow both rely on this; the children must not be
// reordered while the dialog is open.
wxString CDataSetAddItemDlg::RowName(size_t field)
{
    return wxString::Format("field.%zu", field);
}

void CDataSetAddItemDlg::OnInitDialog()
{
    if (!m_pGrid)
        return;
    // Emptying the grid first lets the method run again without duplicate row names.
    m_pGrid->Clear();
    m_pGrid->Append(new wxPropertyCategory(_("General"), "field.category"));
    if (!m_pElement || !m_pRecord || !m_pDocument)
        return;
    for (size_t i = 0; i < m_pElement->m_Children.size(); ++i)
    {
        CXmlElement* field = m_pElement->m_Children[i];
        if (!field)
            continue;
        const wxString label = CXmlElement::UnescapeXML(field->GetAttribute("propertyname"));
        const wxString help = CXmlElement::UnescapeXML(field->GetAttribute("description"));
        const wxString element = CXmlElement::UnescapeXML(field->GetAttribute("elementname"));
        const int type = CWebAddon::IntegerValue(field->GetAttribute("type"));
        wxString current;
        // Without an element name there is no place in the record for the value, so the entry gets
        // no row.
        if (element.empty())
            continue;
        // The test is for the child itself and not for its text: a field the user has emptied
        // stays empty, and only an absent one takes the default.
        if (CWebAddon::Child(m_pRecord, element))
            current = m_pDocument->GetChildElementData(m_pRecord, element);
        else
        {
            current = CXmlElement::UnescapeXML(field->GetAttribute("value"));
            // Done before the row is made, so a field whose type has no row still gets its default
            // into the record.
            m_pDocument->AddElement(m_pRecord, element, current);
        }
        // The two true arguments ask for the reduced link editor and for choices matched by value;
        // ApplyRow passes the same item dialog setting to StoredText.
        wxPGProperty* row = AddonRows::MakeRow(type, label.empty() ? element : label, RowName(i), current, field,
                                               m_pDoc, m_pPageItem, true, true);
        if (!row)
            continue;
        m_pGrid->Append(row);
        m_pGrid->SetPropertyHelpString(row, help);
        if (type == CWebAddon::TypeInteger)
        {
            m_pGrid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
            // Equal bounds (both absent, say) would hold the number at one
            // value: the row is then unbounded.
            const int low = CWebAddon::IntegerValue(field->GetAttribute("min"));
            const int high = CWebAddon::IntegerValue(field->GetAttribute("max"));
            if (low != high)
            {
                row->SetAttribute(wxPG_ATTR_MIN, low);
                row->SetAttribute(wxPG_ATTR_MAX, high);
            }
        }
    }
}

void CDataSetAddItemDlg::OnPropertyGridChange(wxPropertyGridEvent& event)
{
    ApplyRow(event.GetProperty());
}

// An unspecified value writes nothing, and the record keeps its last text. The category row,
// "field.category", matches no index and falls through the loop.
void CDataSetAddItemDlg::ApplyRow(wxPGProperty* row)
{
    if (!row || row->GetValue().IsNull() || !m_pElement || !m_pRecord || !m_pDocument)
        return;
    const wxString name = row->GetName();
    for (size_t i = 0; i < m_pElement->m_Children.size(); ++i)
    {
        if (name != RowName(i))
            continue;
        // Needs no null test: OnInitDialog makes rows only for entries that exist, and the name
        // matched one of them.
        CXmlElement* field = m_pElement->m_Children[i];
        const int type = CWebAddon::IntegerValue(field->GetAttribute("type"));
        const wxString element = CXmlElement::UnescapeXML(field->GetAttribute("elementname"));
        // Stores under the element name, not the label, and in item dialog form, so a choice
        // writes its value part.
        m_pDocument->SetChildElementData(m_pRecord, element, AddonRows::StoredText(type, row, field, true));
        return;
    }
}
