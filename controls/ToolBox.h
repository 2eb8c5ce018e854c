// wxToolBox: the grouped toolbox of the main window, from which an object
// kind is chosen or dragged onto the canvas. It keeps its rows in a
// CToolBoxRows and offers them through the toolkit's item-container
// interface. The owner hears of a selection by the list box's selection
// event and asks GetSelectedTool; it moves the selection with SelectTool,
// which sends nothing.
#pragma once

#include <wx/ctrlsub.h>
#include <wx/image.h>
#include <wx/validate.h>

#include "controls/ToolBoxBase.h"
#include "controls/ToolBoxRows.h"

class wxToolBox : public wxToolBoxBase, public wxItemContainer
{
public:
    wxToolBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr, long style = 0,
              const wxValidator& validator = wxDefaultValidator, const wxString& name = wxS("toolBox"));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
                const wxString choices[], long style, const wxValidator& validator, const wxString& name);

    int AddGroup(const wxString& name);
    wxToolBoxGroup* GetGroup(const wxString& name) const { return m_rows.GetGroup(name); }
    // Pictures from XPM data or an image take light grey (192,192,192) as
    // transparent; PNG bytes keep their own transparency; SVG text is drawn
    // 16 pixels wide at the window's scale.
    int AddItem(const wxString& group, const wxString& label, const char* const* xpm, unsigned int id);
    int AddItem(const wxString& group, const wxString& label, const wxImage& image, unsigned int id);
    int AddItem(const wxString& group, const wxString& label, const void* data, size_t length, unsigned int id);
    bool Expand(const wxString& group, bool expand) override;
    void SelectTool(int id);
    int GetSelectedTool() const;
    // Removes item number index of the group; the selection stays on the
    // current tool.
    bool DeleteItem(const wxString& group, int index);
    void SetGroupText(int index, const wxString& text) { m_rows.SetGroupText(index, text); }
    // The text the group shows under its header while it has no items;
    // false for an unknown group.
    bool SetGroupHint(const wxString& group, const wxString& hint);
    void SetText(int id, const wxString& label) { m_rows.SetText(id, label); }
    // Greys (false) or restores the item of a tool id; true when its state
    // changed.
    bool EnableTool(int id, bool enable);
    bool IsToolEnabled(int id) const;

    const CToolBoxRows& GetRows() const { return m_rows; }

    // Item container.
    unsigned int GetCount() const override { return unsigned(m_rows.GetRowCount()); }
    wxString GetString(unsigned int n) const override { return m_rows.GetRowText(n); }
    void SetString(unsigned int n, const wxString& text) override;
    int GetSelection() const override { return wxVListBox::GetSelection(); }
    void SetSelection(int n) override;
    wxString OnGetItem(size_t n) const override { return m_rows.GetRowText(n); }
    void SetItemCount(size_t count) override { wxToolBoxBase::SetItemCount(count); }

protected:
    wxToolBoxGroup* GetRowGroupFor(size_t row) const override { return m_rows.GetRowGroup(row); }
    wxToolBoxItem* GetRowItemFor(size_t row) const override { return m_rows.GetItemAt(int(row)); }

    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int n, void* clientData) override;
    void* DoGetItemClientData(unsigned int n) const override;
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

private:
    int AddItemBitmap(const wxString& group, const wxString& label, const wxBitmap& bitmap, unsigned int id);
    // The list's row count follows the rows; repainted unless frozen.
    void RowsChanged();

    CToolBoxRows m_rows;
    bool m_selecting = false;
};
