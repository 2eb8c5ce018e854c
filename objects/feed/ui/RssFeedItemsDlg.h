// CRssFeedItemsDlg: the headlines of a feed (or of the news viewer) in the
// item list dialog, edited one at a time in CRssFeedAddHeadlineDlg.
#pragma once

#include "model/HeadLine.h"
#include "objects/feed/ui/ItemListDlg.h"

class CRssFeedItemsDlg : public CItemListDlg
{
    wxDECLARE_DYNAMIC_CLASS(CRssFeedItemsDlg);

public:
    CRssFeedItemsDlg() = default;
    CRssFeedItemsDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = DialogStyle);

    // Opens the dialog on a copy of headlines; true, with headlines
    // replaced by the edited list, after OK.
    static bool EditHeadlines(wxWindow* parent, CArrayHeadLine& headlines, CBriselDoc* doc, CBriselPageItem* item);

    CArrayHeadLine m_arrHeadlines;

protected:
    std::vector<std::unique_ptr<CRow>> TakeItems() override;
    void GiveItems(const std::vector<std::unique_ptr<CRow>>& rows) override;
    void DescribeRow(const CRow& row, wxString columns[3]) override;
    std::unique_ptr<CRow> RunEditor(const CRow* row) override;
};

// wxRssFeedItemsProperty: a headline list as an inspector row. It shows
// "(Collection)" and cannot be typed into; its button opens the headline
// list on the row's copy, and after OK the row holds the edited headlines
// and reports a change, which the object takes from the row.
#include <wx/propgrid/property.h>

class wxRssFeedItemsProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxRssFeedItemsProperty);

public:
    wxRssFeedItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxRssFeedItemsProperty() override;

    const wxPGEditor* DoGetEditorClass() const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

    CArrayHeadLine m_arrHeadlines;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    long m_nEdits = 0; // a new value after each OK, so the grid reports a change
};
