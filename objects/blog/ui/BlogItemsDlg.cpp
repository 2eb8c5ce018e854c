/*
 * Edits a blog's items as a list and offers that list as a row in a property grid. The base dialog
 * handles opaque row objects: TakeItems wraps the items, RunEditor produces a new or changed row,
 * and GiveItems unwraps them again. EditItems ties this together on a copy and writes back only
 * after OK, so cancelling leaves the caller's array as it was. The property's button calls
 * EditItems and then reports the change through a counter, since the items themselves never travel
 * in the property value.
 */
#include "objects/blog/ui/BlogItemsDlg.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/blog/ui/BlogAddItemDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBlogItemsDlg, CItemListDlg);
wxIMPLEMENT_DYNAMIC_CLASS(wxBlogItemsProperty, wxPGProperty);

namespace
{
// The overrides below downcast with static_cast, which is unchecked, so each row given to this
// dialog must be of this type.
struct CBlogItemRow : CItemListDlg::CRow
{
    CBlogItem item;
};
} // namespace

CBlogItemsDlg::CBlogItemsDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

std::vector<std::unique_ptr<CItemListDlg::CRow>> CBlogItemsDlg::TakeItems()
{
    std::vector<std::unique_ptr<CRow>> rows;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        auto row = std::make_unique<CBlogItemRow>();
        row->item = m_arrItems[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

void CBlogItemsDlg::GiveItems(const std::vector<std::unique_ptr<CRow>>& rows)
{
    // The array still holds the list that TakeItems read; without emptying it the rows would be
    // added behind their old versions.
    m_arrItems.DoEmpty();
    for (const auto& row : rows)
        m_arrItems.Add(static_cast<const CBlogItemRow&>(*row).item);
}

void CBlogItemsDlg::DescribeRow(const CRow& row, wxString columns[3])
{
    const CBlogItem& item = static_cast<const CBlogItemRow&>(row).item;
    columns[0] = item.m_strSubject;
    columns[1] = OneLine(item.m_strText);
    columns[2] = DescribeLink(item.m_strLink, m_pDoc, m_pPageItem);
}

// A null row means a new item and a null result means cancel. The row passed in is never changed:
// the edit goes into a new row that is returned.
std::unique_ptr<CItemListDlg::CRow> CBlogItemsDlg::RunEditor(const CRow* row)
{
    CBlogAddItemDlg editor(this, CLinkItemDlg::DialogId, _("Add Blog Item"));
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    auto result = std::make_unique<CBlogItemRow>();
    if (row)
    {
        // The whole item is copied first, so a field the editor does not carry keeps its value.
        result->item = static_cast<const CBlogItemRow&>(*row).item;
        const CBlogItem& item = result->item;
        editor.m_strSubject = item.m_strSubject;
        editor.m_strText = item.m_strText;
        editor.m_strLink = item.m_strLink;
        editor.m_strImage = item.m_strImage;
        editor.m_dtDate = item.m_dtDate;
    }
    editor.Centre(wxBOTH);
    // Comes after the fields are set, because it fills the date and link controls from them.
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return nullptr;
    editor.OnOK();
    CBlogItem& item = result->item;
    item.m_strSubject = editor.m_strSubject;
    item.m_strText = editor.m_strText;
    // An item without a link is stored with the bare prefix, not with an empty string.
    item.m_strLink = editor.m_strLink.empty() ? wxString(wxS("http://")) : editor.m_strLink;
    item.m_strImage = editor.m_strImage;
    item.m_dtDate = editor.m_dtDate;
    return result;
}

bool CBlogItemsDlg::EditItems(wxWindow* parent, CArrayBlogItem& items, CBriselDoc* doc, CBriselPageItem* item)
{
    CBlogItemsDlg dialog(parent, DialogId, _("Blog Items"));
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.m_arrItems.DoEmpty();
    dialog.m_arrItems.DoCopy(items);
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    items.DoEmpty();
    items.DoCopy(dialog.m_arrItems);
    return true;
}

wxBlogItemsProperty::wxBlogItemsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    SetFlag(wxPG_PROP_NOEDITOR);
    // The value is only an edit counter that starts at 0; the items live in m_arrItems.
    SetValue(wxVariant(0L));
}

wxBlogItemsProperty::~wxBlogItemsProperty() = default;

const wxPGEditor* wxBlogItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxBlogItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxBlogItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    // The cell text is a fixed label from which no items could be parsed, so text input is
    // refused.
    return false;
}

bool wxBlogItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    if (!CBlogItemsDlg::EditItems(GetInspectorDialogParent(propgrid), m_arrItems, m_pDoc, m_pPageItem))
        return false;
    // Counting up gives the grid a value that differs from the last one (0, then 1, then 2) after
    // each accepted edit. CWebBlog::ApplyValue then fetches the items from the property itself.
    SetValueInEvent(wxVariant(++m_nEdits));
    return true;
}
