/*
 * Keeps the virtual list box in step with the rows held in m_rows. A change goes to m_rows first;
 * RowsChanged then gives the list its new row count and repaints. The selection is stored by the
 * list as a row number, while the chosen tool is remembered as an id in m_currentToolId, so code
 * that moves rows calls SelectTool afterwards to find the tool's row again. The item-container
 * overrides at the end work on single rows, whose client data is their group.
 */
#include "controls/ToolBox.h"

#include <wx/bmpbndl.h>
#include <wx/mstream.h>

#include <cstring>
#include <string>

namespace
{
const wxColour kMaskColour(192, 192, 192);
}

wxToolBox::wxToolBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                     const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    // Rows carry untyped client data, a group pointer, so the container is set to that kind before
    // Create adds any row.
    SetClientDataType(wxClientData_Void);
    Create(parent, id, pos, size, n, choices, style, validator, name);
}

bool wxToolBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                       const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    if (!wxToolBoxBase::Create(parent, id, pos, size, style, name))
        return false;
    SetValidator(validator);
    for (int i = 0; i < n; ++i)
        m_rows.InsertRow(m_rows.GetRowCount(), choices[i], nullptr);
    RowsChanged();
    return true;
}

// Call this after Thaw: while the window is frozen only the count is passed on and the repaint is
// skipped.
void wxToolBox::RowsChanged()
{
    wxToolBoxBase::SetItemCount(m_rows.GetRowCount());
    if (!IsFrozen())
        RefreshAll();
}

int wxToolBox::AddGroup(const wxString& name)
{
    Freeze();
    const int row = m_rows.AddGroup(name);
    Thaw();
    if (row >= 0)
        RowsChanged();
    return row;
}

int wxToolBox::AddItemBitmap(const wxString& group, const wxString& label, const wxBitmap& bitmap, unsigned int id)
{
    const size_t rows = m_rows.GetRowCount();
    Freeze();
    const int count = m_rows.AddItem(group, label, bitmap, int(id));
    Thaw();
    // The row count before and after tells whether the list has to follow; an addition that
    // changes no rows costs no repaint.
    if (m_rows.GetRowCount() != rows)
        RowsChanged();
    return count;
}

int wxToolBox::AddItem(const wxString& group, const wxString& label, const char* const* xpm, unsigned int id)
{
    // An unknown group is turned down before a picture is built for it.
    if (!GetGroup(group))
        return -1;
    wxBitmap bitmap(xpm);
    // The bitmap takes ownership of the mask. A picture that failed to load stays without one, and
    // the item is still added with its label.
    if (bitmap.IsOk())
        bitmap.SetMask(new wxMask(bitmap, kMaskColour));
    return AddItemBitmap(group, label, bitmap, id);
}

int wxToolBox::AddItem(const wxString& group, const wxString& label, const wxImage& image, unsigned int id)
{
    if (!GetGroup(group))
        return -1;
    wxBitmap bitmap;
    if (image.IsOk())
    {
        bitmap = wxBitmap(image);
        // An image with alpha already says what is transparent; the grey mask is only for images
        // without it.
        if (!image.HasAlpha())
            bitmap.SetMask(new wxMask(bitmap, kMaskColour));
    }
    return AddItemBitmap(group, label, bitmap, id);
}

int wxToolBox::AddItem(const wxString& group, const wxString& label, const void* data, size_t length, unsigned int id)
{
    if (!GetGroup(group))
        return -1;
    wxBitmap bitmap;
    static const char svg[] = "<svg";
    // sizeof counts the terminating zero, so 5 - 1 = 4 bytes are compared and the data must be
    // longer than 4. Data that does not begin with exactly these bytes is tried as PNG, which
    // needs the toolkit's PNG handler to be registered.
    if (data && length > sizeof(svg) - 1 && std::memcmp(data, svg, sizeof(svg) - 1) == 0)
    {
        // An SVG picture, drawn 16 pixels wide at this window's scale.
        std::string text(static_cast<const char*>(data), length);
        bitmap = wxBitmapBundle::FromSVG(&text[0], wxSize(16, 16)).GetBitmapFor(this);
    }
    else if (data && length)
    {
        wxMemoryInputStream stream(data, length);
        wxImage image;
        if (image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            bitmap = wxBitmap(image);
    }
    return AddItemBitmap(group, label, bitmap, id);
}

bool wxToolBox::Expand(const wxString& group, bool expand)
{
    wxToolBoxGroup* found = m_rows.GetGroup(group);
    if (!found)
        return false;
    if (found->IsExpanded() == expand)
        return true;
    Freeze();
    m_rows.Expand(group, expand);
    Thaw();
    RowsChanged();
    // If three rows above row 9 go away, its tool now sits in row 6, so the highlight is looked up
    // again by tool id.
    SelectTool(m_currentToolId);
    return true;
}

bool wxToolBox::SetGroupHint(const wxString& group, const wxString& hint)
{
    wxToolBoxGroup* found = m_rows.GetGroup(group);
    if (!found)
        return false;
    found->SetEmptyHint(hint);
    // The header row's height follows its hint.
    RowsChanged();
    return true;
}

// Remembers the id, then highlights its row. While m_selecting is set a nested call returns at
// once, and GetSelectedTool answers -1. The selection tool has no row of its own to highlight, so
// it clears the highlight instead.
void wxToolBox::SelectTool(int id)
{
    if (m_selecting)
        return;
    m_currentToolId = id;
    if (id == CToolBoxRows::SelectionToolId)
    {
        wxVListBox::SetSelection(-1);
        return;
    }
    m_selecting = true;
    wxVListBox::SetSelection(m_rows.FindToolRow(id));
    m_selecting = false;
}

// Reads the tool from the highlighted row, not from m_currentToolId: during the selection event of
// a mouse press the row is already new but that id is still the previous one.
int wxToolBox::GetSelectedTool() const
{
    if (m_selecting)
        return -1;
    return m_rows.GetToolAt(wxVListBox::GetSelection());
}

bool wxToolBox::DeleteItem(const wxString& group, int index)
{
    const size_t rows = m_rows.GetRowCount();
    Freeze();
    const bool done = m_rows.DeleteItem(group, index);
    Thaw();
    if (!done)
        return false;
    if (m_rows.GetRowCount() != rows)
        RowsChanged();
    // The highlight would otherwise slide onto the neighbouring item.
    SelectTool(m_currentToolId);
    return true;
}

bool wxToolBox::EnableTool(int id, bool enable)
{
    wxToolBoxItem* item = m_rows.FindItem(id);
    if (!item || item->IsEnabled() == enable)
        return false;
    item->Enable(enable);
    const int row = m_rows.FindToolRow(id);
    // An item can exist without a row in the list; its new state is kept and there is nothing to
    // repaint.
    if (row >= 0)
        RefreshRow(size_t(row));
    return true;
}

bool wxToolBox::IsToolEnabled(int id) const
{
    const wxToolBoxItem* item = m_rows.FindItem(id);
    return item && item->IsEnabled();
}

void wxToolBox::SetString(unsigned int n, const wxString& text)
{
    if (n >= m_rows.GetRowCount())
        return;
    m_rows.SetRowText(n, text);
    RefreshRow(n);
}

// Takes a row number and moves the highlight only. m_currentToolId stays as it is; SelectTool sets
// both.
void wxToolBox::SetSelection(int n)
{
    wxVListBox::SetSelection(n);
}

int wxToolBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                             wxClientDataType type)
{
    for (unsigned int i = 0; i < items.GetCount(); ++i)
    {
        wxToolBoxGroup* group = nullptr;
        if (clientData && type == wxClientData_Void)
            group = static_cast<wxToolBoxGroup*>(clientData[i]);
        // Adding i keeps the items in order: three items at pos 2 land in rows 2, 3 and 4. Without
        // untyped client data they become rows with no group.
        m_rows.InsertRow(pos + i, items[i], group);
    }
    RowsChanged();
    return int(pos + items.GetCount());
}

void wxToolBox::DoSetItemClientData(unsigned int n, void* clientData)
{
    // The cast is unchecked: the pointer must be a wxToolBoxGroup or null, since drawing and mouse
    // handling use it as one.
    m_rows.SetRowGroup(n, static_cast<wxToolBoxGroup*>(clientData));
}

void* wxToolBox::DoGetItemClientData(unsigned int n) const
{
    return m_rows.GetRowGroup(n);
}

void wxToolBox::DoClear()
{
    m_rows.ClearRows();
    RowsChanged();
}

void wxToolBox::DoDeleteOneItem(unsigned int n)
{
    m_rows.DeleteRow(n);
    RowsChanged();
}
