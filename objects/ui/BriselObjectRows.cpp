// The common rows of the property inspector: the "General" category with the
// object's ID, margins, opacity, position and size, how an edit of one of
// them reaches the object, and the easing choice of the kinds that animate.
#include "objects/BriselObject.h"
#include "objects/ui/BriselObjectRows.h"

#include "core/StoredGeometry.h"

#include "controls/PointProperty.h"
#include "controls/SizeProperty.h"
#include "core/NameHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/EventEx.h"
#include "model/PageHelpers.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

namespace
{
// The integer of an integer row; false for a row whose value is unset.
bool ReadInteger(const wxVariant& value, int& number)
{
    if (value.IsNull())
        return false;
    const wxString type = value.GetType();
    if (type == wxPG_VARIANT_TYPE_LONG)
        number = static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    else if (type == wxPG_VARIANT_TYPE_LONGLONG)
        number = static_cast<int>(std::clamp<wxLongLong_t>(value.GetLongLong().GetValue(), INT_MIN, INT_MAX));
    else
        return false;
    return true;
}

// Shows value in the row unless it shows it already: after an edit that the
// object changed or refused, the row tells what the object now holds.
void ShowInRow(wxPGProperty* property, const wxVariant& value)
{
    if (property->GetValue() != value)
        property->SetValue(value);
}
} // namespace

bool CheckObjectID(CBriselObject& object, wxString& id, wxString& error)
{
    if (object.m_pDoc)
        return object.m_pDoc->ValidateObjectID(object.m_pPageItem, &object, id, error);

    // An object outside a project follows the same rules.
    CleanID(id);
    if (id.empty())
    {
        error = _("The ID of an object cannot be empty.");
        return false;
    }
    if (object.m_pPageItem)
    {
        for (CBriselObject* other : object.m_pPageItem->m_Page.m_arrObjects)
        {
            if (other && other != &object && other->m_strID == id)
            {
                error = wxString::Format(_("Another object on this page already has the ID \"%s\"."), id);
                return false;
            }
        }
    }
    return true;
}

void CBriselObject::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    wxPropertyGridInterface::RegisterAdditionalEditors();

    wxPGProperty* general = page->Append(new wxPropertyCategory(_("General"), ObjectRows::General));
    page->SetPropertyHelpString(general, _("General Properties."));

    // The ID is a name in the published page, never translated.
    wxPGProperty* id = page->Append(new wxStringProperty("(ID)", ObjectRows::ID, m_strID));
    page->SetPropertyHelpString(id, _("Specifies the ID of the object."));

    if (!m_bHideMarginRows)
        ProperyInsertMargin(page);

    if (!m_bHideOpacityRow)
    {
        wxPGProperty* opacity = page->Append(new wxIntProperty(_("Opacity"), ObjectRows::Opacity, m_nOpacity));
        page->SetPropertyHelpString(opacity, _("Sets the transparency of the object."));
        page->SetPropertyEditor(opacity, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(opacity, wxPG_ATTR_MIN, 0);
        page->SetPropertyAttribute(opacity, wxPG_ATTR_MAX, 100);
    }

    auto* positionRow = new wxPointProperty(_("Position"), ObjectRows::Position, m_rect.GetPosition());
    // A turned object may reach past the page's top and left edge.
    if (m_nAngle != 0)
        positionRow->SetBounds(storedgeometry::kMinCoordinate, storedgeometry::kMaxCoordinate);
    wxPGProperty* position = page->Append(positionRow);
    page->SetPropertyHelpString(position, _("The position of the top-left corner of the object."));

    // The size row's switch is the one the kinds set to hide it.
    if (!m_bHidePositionRows)
    {
        wxPGProperty* size = page->Append(new wxSizeProperty(_("Size"), ObjectRows::Size, m_rect.GetSize()));
        page->SetPropertyHelpString(size, _("The size of the object."));
    }
}

void CBriselObject::ProperyInsertMargin(wxPropertyGridPage* page)
{
    if (!page)
        return;
    wxPropertyGridInterface::RegisterAdditionalEditors();

    // "<composed>" makes the row show its children's values. It is made
    // read-only while it has no children yet, so the children stay editable.
    wxPGProperty* margin = new wxStringProperty(_("Margin"), ObjectRows::Margin, "<composed>");
    margin->SetFlagRecursively(wxPG_PROP_READONLY, true);
    page->Append(margin);
    page->SetPropertyHelpString(margin, _("Specifies the margin of the menu items."));

    struct SSide
    {
        const char* name; // untranslated, also the label's source text
        int value;
    };
    const SSide sides[] = {
        {"top", m_nMarginTop}, {"right", m_nMarginRight}, {"bottom", m_nMarginBottom}, {"left", m_nMarginLeft}};
    for (const SSide& side : sides)
    {
        wxPGProperty* row = page->AppendIn(margin, new wxIntProperty(wxGetTranslation(side.name), side.name, side.value));
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
        page->SetPropertyAttribute(row, wxPG_ATTR_MAX, 99);
    }
    page->Collapse(margin);
}

bool CBriselObject::CheckValue(const wxString& row, const wxVariant& value, wxString& error)
{
    if (row != ObjectRows::ID)
        return true;
    wxString id = value.IsNull() ? wxString() : value.GetString();
    if (!CheckObjectID(*this, id, error))
        return false;
    // A browser goes to the element of a link's ID before any named target:
    // the links to an anchor of that name would lead to this object.
    if (HasBookmark(m_pPageItem, id, this))
    {
        error = wxString::Format(_("An anchor on this page is named \"%s\": "
                                   "its links would lead to this object."),
                                 id);
        return false;
    }
    return true;
}

bool CBriselObject::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();

    if (name == ObjectRows::ID)
    {
        wxString id = value.IsNull() ? wxString() : value.GetString();
        wxString error;
        // The inspector refuses such an ID with the message before it gets
        // here; a refused ID keeps the object's name.
        if (CheckObjectID(*this, id, error) && id != m_strID)
        {
            wxString oldName = m_strID;
            m_strID = id;
            if (m_pPageItem)
                m_pPageItem->m_Page.UpdateEventRefferers(oldName, m_strID);
            else
                UpdateEventRefferers(oldName, m_strID);
            if (CBriselUi* ui = CBriselUi::Get())
                ui->RefreshObjectManager(true);
        }
        ShowInRow(property, wxVariant(m_strID));
        return true;
    }

    if (name == ObjectRows::Position || name == ObjectRows::Size)
    {
        // Rows of these names in a kind's own categories are the kind's.
        wxPGProperty* parent = property->GetParent();
        if (!parent || parent->GetName() != ObjectRows::General)
            return false;
        wxRect rect = m_rect;
        if (name == ObjectRows::Position)
        {
            if (value.GetType() == wxPoint_VariantType)
                rect.SetPosition(wxPointRefFromVariant(value));
        }
        else if (value.GetType() == wxSize_VariantType)
        {
            rect.SetSize(wxSizeRefFromVariant(value));
        }
        MoveTo(rect, m_pView);
        // MoveTo refuses rectangles that leave the page or have no size.
        if (name == ObjectRows::Position)
            ShowInRow(property, WXVARIANT(m_rect.GetPosition()));
        else
            ShowInRow(property, WXVARIANT(m_rect.GetSize()));
        return true;
    }

    if (m_bHideOpacityRow)
        return !m_bHideMarginRows && PropertyApplyMargin(property);

    if (name == ObjectRows::Opacity)
    {
        int opacity = 0;
        if (ReadInteger(value, opacity))
            m_nOpacity = std::clamp(opacity, 0, 100);
        return true;
    }

    return !m_bHideMarginRows && PropertyApplyMargin(property);
}

bool CBriselObject::PropertyApplyMargin(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxString name = property->GetName();
    int* margin = nullptr;
    if (name == ObjectRows::MarginLeft)
        margin = &m_nMarginLeft;
    else if (name == ObjectRows::MarginTop)
        margin = &m_nMarginTop;
    else if (name == ObjectRows::MarginRight)
        margin = &m_nMarginRight;
    else if (name == ObjectRows::MarginBottom)
        margin = &m_nMarginBottom;
    if (!margin)
        return false;
    int number = 0;
    if (ReadInteger(property->GetValue(), number))
        *margin = std::clamp(number, 0, 99);
    return true;
}

void EnumerateEasing(wxPGChoices& choices)
{
    // Added without values of their own: a choice's value is its index.
    CEventEx event;
    for (int i = 0; i < CEventEx::EasingCount; ++i)
    {
        event.m_nEasing = i;
        choices.Add(wxGetTranslation(event.GetEasing()));
    }
}
