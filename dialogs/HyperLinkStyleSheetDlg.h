// CHyperLinkStyleSheetDlg: the "Link Styles" page of the style manager, the
// project's hyperlink styles with a sample link of the selected one.
#pragma once

#include "dialogs/StyleListPanel.h"
#include "model/HyperLinkStyle.h"

#include <memory>
#include <vector>

class CBriselDoc;
class wxHyperlinkCtrl;

class CHyperLinkStyleSheetDlg : public CStyleListPanel
{
public:
    CHyperLinkStyleSheetDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void OnInitDialog();
    void OnOK();

    void AddItem(bool copy) override;
    void EditItem() override;
    void RemoveItem() override;
    void UpdatePreview(int row) override;

    const CHyperLinkStyle& GetRowStyle(int row) const { return *m_styles[row]; }

    wxHyperlinkCtrl* m_pPreview = nullptr;
    CBriselDoc* m_pDoc = nullptr;

protected:
    wxWindow* CreatePreview() override;

private:
    std::vector<std::unique_ptr<CHyperLinkStyle>> m_styles;
};
