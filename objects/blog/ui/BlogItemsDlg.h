// CBlogItemsDlg: the items of a blog in the item list dialog, edited one at
// a time in CBlogAddItemDlg; and wxBlogItemsProperty, the "Blog Items" row
// that opens it on its own copy of the items.
#pragma once

#include "objects/blog/BlogItem.h"
#include "objects/feed/ui/ItemListDlg.h"

#include <wx/propgrid/property.h>

class CBlogItemsDlg : public CItemListDlg
{
    wxDECLARE_DYNAMIC_CLASS(CBlogItemsDlg);

public:
    CBlogItemsDlg() = default;
    CBlogItemsDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = DialogStyle);

    // Opens the dialog on a copy of items; true, with items replaced by the
    // edited list, after OK.
    static bool EditItems(wxWindow* parent, CArrayBlogItem& items, CBriselDoc* doc, CBriselPageItem* item);

    CArrayBlogItem m_arrItems;

protected:
    std::vector<std::unique_ptr<CRow>> TakeItems() override;
    void GiveItems(const std::vector<std::unique_ptr<CRow>>& rows) override;
    void DescribeRow(const CRow& row, wxString columns[3]) override;
    std::unique_ptr<CRow> RunEditor(const CRow* row) override;
};

class wxBlogItemsProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxBlogItemsProperty);

public:
    wxBlogItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxBlogItemsProperty() override;

    const wxPGEditor* DoGetEditorClass() const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

    CArrayBlogItem m_arrItems;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    long m_nEdits = 0;
};
