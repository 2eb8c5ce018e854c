#include "frame/PropertyInspector.h"

#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/ui/BriselPageRows.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/combo.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// The inspector's grid hands the message of a refused value to the
// inspector, which decides how the user sees it.
//
// A value is refused once per try. Enter tries the text typed; the grid then
// tries the same text again whenever the focus leaves it, and the message
// box of the refusal itself takes the focus: depending on the order in which
// the toolkit delivers that focus change (before or after the box has
// closed), the refusal would come a second time for one Enter. A commit the
// grid makes on its own (focus or selection leaving the row) of the text
// refused last, for the same row and reason, refuses it again without the
// message; Enter, or other text, tells it again.
class CInspectorGrid : public wxPropertyGrid
{
public:
    bool CommitChangesFromEditor(wxUint32 flags = 0) override
    {
        const bool outer = !m_bCommitting;
        m_bCommitting = true;
        const bool committed = wxPropertyGrid::CommitChangesFromEditor(flags);
        if (outer)
            m_bCommitting = false;
        return committed;
    }

    // The rows are going: the refusal told was of one of them.
    void ForgetRefusal()
    {
        m_pRefused = nullptr;
        m_strRefusedText.clear();
        m_strRefusedMessage.clear();
    }

protected:
    void DoShowPropertyError(wxPGProperty* property, const wxString& message) override
    {
        const wxString text = EditorText();
        if (m_bCommitting && property == m_pRefused && text == m_strRefusedText && message == m_strRefusedMessage)
            return;
        m_pRefused = property;
        m_strRefusedText = text;
        m_strRefusedMessage = message;
        if (auto* inspector = dynamic_cast<CPropertyInspector*>(GetParent()))
            inspector->ShowPropertyError(property, message);
    }

    // The row took a value: a later refusal of the same text is news again.
    void DoOnValidationFailureReset(wxPGProperty* property) override
    {
        if (property == m_pRefused)
            ForgetRefusal();
        wxPropertyGrid::DoOnValidationFailureReset(property);
    }

private:
    wxString EditorText() const
    {
        wxWindow* editor = GetEditorControl();
        if (auto* field = wxDynamicCast(editor, wxTextCtrl))
            return field->GetValue();
        if (auto* combo = wxDynamicCast(editor, wxComboCtrl))
            return combo->GetValue();
        return wxString();
    }

    bool m_bCommitting = false;
    wxPGProperty* m_pRefused = nullptr;
    wxString m_strRefusedText;
    wxString m_strRefusedMessage;
};

// Restores a flag when the scope ends.
class CFlagScope
{
public:
    explicit CFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CFlagScope() { m_flag = false; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& m_flag;
};
} // namespace

CPropertyInspector::CPropertyInspector(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    // Created here rather than by the base constructor, so that the grid is
    // this inspector's own.
    // A label or value too long for its column shows whole in a tooltip.
    Create(parent, id, pos, size, wxPG_BOLD_MODIFIED | wxPG_DESCRIPTION | wxPG_TOOLTIPS);
    // The message of a refused value comes to ShowPropertyError, which the
    // grid's own message box would bypass.
    // Placing the splitter measures every label with the grid's font, and
    // a window without a font of its own asks the toolkit's style for it
    // each time: the grid keeps the one the style gives it now.
    GetGrid()->SetOwnFont(GetGrid()->GetFont());
    GetGrid()->SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    m_pPropertiesPage = AddPage(_("Properties"));
    // The grid manager makes its description box on its first size event and
    // sizes it from the width it keeps for "never laid out" (-12345): GTK then
    // gets a width request of -12351 and reports a critical error. Making the
    // box now, from the size the inspector was created with, spares that
    // first pass; later size events only move the box.
    GetClientSize(&m_width, &m_height);
    RecreateControls();
    Bind(wxEVT_PG_CHANGING, &CPropertyInspector::OnPropertyGridChanging, this);
    Bind(wxEVT_PG_CHANGED, &CPropertyInspector::OnPropertyGridChange, this);
    Bind(wxEVT_PG_COL_END_DRAG, &CPropertyInspector::OnSplitterDragged, this);
    Bind(wxEVT_SIZE, &CPropertyInspector::OnSize, this);
}

void CPropertyInspector::SetLabelWidth(int width)
{
    m_nLabelWidth = width > 0 ? width : -1;
    PlaceSplitter();
}

int CPropertyInspector::ValueWidth(wxPropertyGrid* grid, wxPGProperty* property)
{
    if (!grid || !property || property->IsCategory())
        return 0;
    wxString text = property->GetDisplayedString();
    if (text.empty())
        text = property->GetAttribute(wxPG_ATTR_HINT).GetString();
    if (text.empty())
        return 0;
    int width = grid->GetTextExtent(text).x + 8;
    // A colour's or an image's swatch before the text.
    const wxSize picture = property->OnMeasureImage(-1);
    if (picture.x != 0)
        width += (picture.x > 0 ? picture.x : wxPG_CUSTOM_IMAGE_WIDTH) + 4;
    const wxPGEditor* editor = property->GetEditorClass();
    if (editor && editor != wxPGEditor_TextCtrl && editor != wxPGEditor_Choice && editor != wxPGEditor_CheckBox &&
        editor != wxPGEditor_ComboBox)
        width += grid->GetRowHeight();
    return width;
}

void CPropertyInspector::PlaceSplitter()
{
    wxPropertyGrid* grid = GetGrid();
    const int width = grid ? grid->GetClientSize().x : 0;
    if (!grid || width <= 0 || !m_pPropertiesPage)
        return;
    // The room the values need: the widest of the rows shown.
    int values = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        if (!(*it)->GetChildCount())
            values = std::max(values, ValueWidth(grid, *it));
    // The labels fit their column, up to half of the inspector; the values
    // keep the rest, so that a page's title or a file's name shows whole.
    // Where a value needs more, the label column yields it the room, down
    // to a third of the inspector, where the labels of most rows still tell
    // the rows apart; a value or label cut short shows whole in its tooltip
    // and in the help box. A column the user chose by dragging stays as
    // chosen.
    const int most = std::max(40, width / 2);
    const int frame = GetSize().x - width;
    if (m_nLabelWidth > 0)
    {
        m_nWidthForRows = m_nLabelWidth + values + frame;
        grid->SetSplitterPosition(std::min(m_nLabelWidth, most));
        return;
    }
    grid->SetSplitterLeft(true);
    const int labels = grid->GetSplitterPosition();
    m_nWidthForRows = labels + values + frame;
    const int least = std::min(labels, std::max(40, width / 3));
    const int column = std::min({labels, most, std::max(least, width - values)});
    if (column != labels)
        grid->SetSplitterPosition(column);
}

void CPropertyInspector::OnSplitterDragged(wxPropertyGridEvent& event)
{
    event.Skip();
    if (GetGrid())
        m_nLabelWidth = GetGrid()->GetSplitterPosition();
}

void CPropertyInspector::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The window comes up through a burst of size events; the splitter is
    // placed once, for the last of them (the labels are measured each time).
    QueueSplitter();
}

void CPropertyInspector::QueueSplitter()
{
    if (m_bSplitterQueued)
        return;
    m_bSplitterQueued = true;
    CallAfter([this] {
        m_bSplitterQueued = false;
        PlaceSplitter();
    });
}

wxString CPropertyInspector::GetHelpTitle() const
{
    return m_pTxtHelpCaption ? m_pTxtHelpCaption->GetLabel() : wxString();
}

wxString CPropertyInspector::GetHelpText() const
{
    return m_pTxtHelpContent ? m_pTxtHelpContent->GetLabel() : wxString();
}

CPropertyInspector::~CPropertyInspector() = default;

wxPropertyGrid* CPropertyInspector::CreatePropertyGrid() const
{
    return new CInspectorGrid;
}

int CPropertyInspector::MinimumWidth()
{
    // The grid manager places its description box 3 pixels inside each side
    // and asks the toolkit for a width of its own width minus 6; GTK refuses a
    // requested width below -1 with a critical warning.
    return 6;
}

void CPropertyInspector::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // A pane squeezed to nothing must still leave the description box a width
    // of at least 0.
    if (width >= 0 && width < MinimumWidth())
        width = MinimumWidth();
    wxPropertyGridManager::DoSetSize(x, y, width, height, sizeFlags);
}

void CPropertyInspector::ShowPropertyError(wxPGProperty* /*property*/, const wxString& message)
{
    // Through the one seam of modal dialogs, so that a test answers it.
    wxMessageDialog dialog(this, message, _("Property Error"), wxOK | wxICON_ERROR);
    ShowModalDialog(dialog);
}

void CPropertyInspector::ForgetShownObject()
{
    m_pShownObject = nullptr;
}

void CPropertyInspector::ObjectLeaving(const CBriselObject* object)
{
    if (!object || !m_pShownObject)
        return;
    if (m_pShownObject != object && m_pShownObject->m_nContainerID != object->m_nObjectID)
        return;
    if (m_bUpdating)
    {
        // Rows are being made: the ones shown go at once.
        m_pShownObject = nullptr;
        m_pChangingProperty = nullptr;
        static_cast<CInspectorGrid*>(GetGrid())->ForgetRefusal();
        m_pPropertiesPage->Clear();
        return;
    }
    // Text pending in a row's editor was for the object that goes: it is
    // dropped, not applied to the page whose rows come.
    GetGrid()->EditorsValueWasNotModified();
    m_pShownObject = nullptr;
    UpdateSelection(m_pDoc, m_pPageItem, nullptr);
}

void CPropertyInspector::UpdateSelection(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* selected)
{
    if (m_bUpdating)
        return;
    CFlagScope updating(m_bUpdating);

    // What was typed into the rows shown belongs to them.
    GetGrid()->CommitChangesFromEditor();

    if (selected && selected == m_pShownObject && doc == m_pDoc && item == m_pPageItem)
        return;

    GetGrid()->Freeze();
    m_pDoc = doc;
    m_pPageItem = item;
    m_pShownObject = selected;
    SelectPage(m_pPropertiesPage);
    m_pChangingProperty = nullptr;
    static_cast<CInspectorGrid*>(GetGrid())->ForgetRefusal();
    m_pPropertiesPage->Clear();
    if (selected)
        selected->PopulatePropertyGrid(m_pPropertiesPage);
    else if (item)
        item->m_Page.PopulatePropertyGrid(m_pPropertiesPage);
    // The help box told of a row that is gone; no row is selected now.
    SetDescription(wxEmptyString, wxEmptyString);
    PlaceSplitter();
    GetGrid()->Thaw();
}

void CPropertyInspector::OnPropertyGridChanging(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* property = event.GetProperty();
    if (!property || m_bUpdating)
        return;
    m_pChangingProperty = property;
    wxString error;
    bool accepted = true;
    if (m_pShownObject)
    {
        accepted = m_pShownObject->CheckValue(property->GetName(), event.GetValue(), error);
    }
    else
    {
        accepted = CheckPageRowValue(property->GetName(), event.GetValue(), error);
    }
    if (!accepted)
    {
        event.Veto();
        event.SetValidationFailureMessage(error);
    }
}

void CPropertyInspector::ShowGeometry(const char* name, const wxVariant& value)
{
    wxPGProperty* row = m_pPropertiesPage ? m_pPropertiesPage->GetPropertyByName(name) : nullptr;
    if (row && row->GetValue() != value)
        m_pPropertiesPage->GetGrid()->SetPropertyValue(row, value);
}

void CPropertyInspector::OnPropertyGridChange(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* property = event.GetProperty();
    if (!property)
        return;
    // The change may fill the rows anew.
    static_cast<CInspectorGrid*>(GetGrid())->ForgetRefusal();
    // A row composed of its children ("Margin") reports each change of a
    // child once more; the child's own report applies it. A change typed
    // into the composed row itself is its own and goes on.
    if (property != m_pChangingProperty && property->HasFlag(wxPG_PROP_COMPOSED_VALUE) && m_pChangingProperty)
    {
        for (wxPGProperty* parent = m_pChangingProperty->GetParent(); parent; parent = parent->GetParent())
        {
            if (parent == property)
                return;
        }
    }

    // Rows with a colour pass a cleared (null) colour on: that is how a
    // colour is removed by typing.
    CPageChange change(m_pDoc, m_pPageItem);
    if (m_pShownObject)
    {
        CBriselObject* object = m_pShownObject;
        const wxRect before = object->m_rect;
        object->ApplyValue(property);
        object->Invalidate();
        change.Commit(CPageChange::Geometry);
        // A setting that sizes the object itself (a navigation bar's layout
        // or theme, a picture) moves or resizes it: the Position and Size
        // rows show where it is now. The rows of a grid the change filled
        // anew show it already.
        if (m_pShownObject == object && object->m_rect != before)
        {
            ShowGeometry(ObjectRows::Position, WXVARIANT(object->m_rect.GetPosition()));
            if (!object->m_bHidePositionRows)
                ShowGeometry(ObjectRows::Size, WXVARIANT(object->m_rect.GetSize()));
        }
    }
    else if (m_pPageItem)
    {
        m_pPageItem->m_Page.ApplyValue(property);
        change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    }
    // The value may be longer now, or the change may have shown rows (the
    // master frame's page once a master frame is enabled): the columns are
    // placed for what is shown.
    QueueSplitter();
}
