#include "objects/feed/ui/RssFeedItemsDlg.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "objects/feed/ui/RssFeedAddHeadlineDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(CRssFeedItemsDlg, CItemListDlg);
wxIMPLEMENT_DYNAMIC_CLASS(wxRssFeedItemsProperty, wxPGProperty);

namespace
{
struct CHeadLineRow : CItemListDlg::CRow
{
    CHeadLine headline;
};
} // namespace

CRssFeedItemsDlg::CRssFeedItemsDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

std::vector<std::unique_ptr<CItemListDlg::CRow>> CRssFeedItemsDlg::TakeItems()
{
    std::vector<std::unique_ptr<CRow>> rows;
    for (size_t i = 0; i < m_arrHeadlines.GetCount(); ++i)
    {
        auto row = std::make_unique<CHeadLineRow>();
        row->headline = m_arrHeadlines[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

void CRssFeedItemsDlg::GiveItems(const std::vector<std::unique_ptr<CRow>>& rows)
{
    m_arrHeadlines.DoEmpty();
    for (const auto& row : rows)
        m_arrHeadlines.Add(static_cast<const CHeadLineRow&>(*row).headline);
}

void CRssFeedItemsDlg::DescribeRow(const CRow& row, wxString columns[3])
{
    const CHeadLine& headline = static_cast<const CHeadLineRow&>(row).headline;
    columns[0] = headline.m_strTitle;
    columns[1] = OneLine(headline.m_strDescription);
    columns[2] = DescribeLink(headline.m_strLink, m_pDoc, m_pPageItem);
}

std::unique_ptr<CItemListDlg::CRow> CRssFeedItemsDlg::RunEditor(const CRow* row)
{
    CRssFeedAddHeadlineDlg editor(this, CLinkItemDlg::DialogId, _("Add Headline"));
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    auto result = std::make_unique<CHeadLineRow>();
    if (row)
    {
        result->headline = static_cast<const CHeadLineRow&>(*row).headline;
        const CHeadLine& headline = result->headline;
        editor.m_strTitle = headline.m_strTitle;
        editor.m_strDescription = headline.m_strDescription;
        editor.m_strLink = headline.m_strLink;
        editor.m_strEnclosure = headline.m_strEnclosure;
        editor.m_dtDate = headline.m_dtDate;
    }
    editor.Centre(wxBOTH);
    if (row)
        editor.SetTitle(_("Edit Headline"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return nullptr;
    editor.OnOK();
    CHeadLine& headline = result->headline;
    headline.m_strTitle = editor.m_strTitle;
    headline.m_strDescription = editor.m_strDescription;
    headline.m_strLink = editor.m_strLink.empty() ? wxString(wxS("http://")) : editor.m_strLink;
    headline.m_strEnclosure = editor.m_strEnclosure;
    headline.m_dtDate = editor.m_dtDate;
    return result;
}

bool CRssFeedItemsDlg::EditHeadlines(wxWindow* parent, CArrayHeadLine& headlines, CBriselDoc* doc,
                                     CBriselPageItem* item)
{
    CRssFeedItemsDlg dialog(parent, DialogId, _("RSS Feed Headlines"));
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.m_arrHeadlines = headlines;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    headlines = dialog.m_arrHeadlines;
    return true;
}

wxRssFeedItemsProperty::wxRssFeedItemsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    SetFlag(wxPG_PROP_NOEDITOR);
    SetValue(wxVariant(0L));
}

wxRssFeedItemsProperty::~wxRssFeedItemsProperty() = default;

const wxPGEditor* wxRssFeedItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxRssFeedItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxRssFeedItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return false;
}

bool wxRssFeedItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    if (!CRssFeedItemsDlg::EditHeadlines(GetInspectorDialogParent(propgrid), m_arrHeadlines, m_pDoc, m_pPageItem))
        return false;
    SetValueInEvent(wxVariant(++m_nEdits));
    return true;
}
