/*
 * Lets the user edit copies of the project's hyperlink styles. OnInitDialog copies the document's
 * styles into m_styles with one row each; AddItem, EditItem and RemoveItem then change both in
 * step, so a row number is also an index into m_styles. The document is written in OnOK, so
 * closing without it drops the edits. m_pDoc has to be set before OnInitDialog, since without it
 * both methods return at once.
 */
#include "dialogs/HyperLinkStyleSheetDlg.h"

#include "core/ModalDialog.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "dialogs/StyleManagerNames.h"
#include "model/BriselDoc.h"

#include <wx/hyperlink.h>
#include <wx/listctrl.h>

CHyperLinkStyleSheetDlg::CHyperLinkStyleSheetDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : CStyleListPanel(parent, id, pos, size, style)
{
    CreateControls(_("Styles"), false);
    Centre();
}

wxWindow* CHyperLinkStyleSheetDlg::CreatePreview()
{
    m_pPreview = new wxHyperlinkCtrl(this, ID_PREVIEW, "www.example.com", wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxBORDER_NONE);
    m_pPreview->SetNormalColour(*wxBLACK);
    m_pPreview->SetHoverColour(*wxBLACK);
    m_pPreview->SetBackgroundColour(GetTransparentBackgroundColor());
    return m_pPreview;
}

void CHyperLinkStyleSheetDlg::OnInitDialog()
{
    if (!m_pDoc)
        return;
    for (size_t i = 0; i < m_pDoc->m_arrHyperLinkStyles.GetCount(); ++i)
    {
        m_styles.push_back(std::make_unique<CHyperLinkStyle>(m_pDoc->m_arrHyperLinkStyles[i]));
        AppendRow(m_pDoc->m_arrHyperLinkStyles[i].m_strName);
    }
    if (!m_styles.empty())
        SelectRow(0);
}

void CHyperLinkStyleSheetDlg::OnOK()
{
    if (!m_pDoc)
        return;
    // The array is emptied first, so that removed styles disappear and kept ones are not added
    // twice; the new order is that of the rows.
    m_pDoc->m_arrHyperLinkStyles.DoEmpty();
    for (const auto& style : m_styles)
        m_pDoc->m_arrHyperLinkStyles.Add(*style);
}

void CHyperLinkStyleSheetDlg::AddItem(bool copy)
{
    const int selected = GetSelectedRow();
    // A copy needs a source row, while a new style can be added with nothing selected.
    if (copy && selected < 0)
        return;
    CAddHyperLinkStyleDlg editor(this, CAddHyperLinkStyleDlg::ID_ADD_LINK_STYLE_DLG, _("Add Hyperlink Style"));
    if (copy)
    {
        editor.m_Name = stylenames::CopyStyleName(GetRowText(selected));
        editor.m_Style = *m_styles[selected];
    }
    else
    {
        // The names come from the rows, not the document, so styles added since the page opened
        // count too.
        wxArrayString names;
        for (int row = 0; row < GetRowCount(); ++row)
            names.Add(GetRowText(row));
        editor.m_Name = stylenames::ProposeStyleName(names);
    }
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Add Link Style"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    // The editor holds the name apart from the style, so it is put in here; otherwise a copied
    // style would keep its source's name.
    auto style = std::make_unique<CHyperLinkStyle>(editor.m_Style);
    style->m_strName = editor.m_Name;
    m_styles.push_back(std::move(style));
    SelectRow(AppendRow(editor.m_Name));
}

void CHyperLinkStyleSheetDlg::EditItem()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    CAddHyperLinkStyleDlg editor(this, CAddHyperLinkStyleDlg::ID_ADD_LINK_STYLE_DLG, _("Add Hyperlink Style"));
    editor.m_Name = GetRowText(row);
    editor.m_Style = *m_styles[row];
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Edit Link Style"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    *m_styles[row] = editor.m_Style;
    m_styles[row]->m_strName = editor.m_Name;
    m_pList->SetItemText(row, editor.m_Name);
    // Editing leaves the selection where it is, so the sample is refreshed by hand.
    UpdatePreview(row);
}

void CHyperLinkStyleSheetDlg::RemoveItem()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    // Both sides drop the same position: after removing row 1 of 3, the former row 2 and its style
    // are both at 1.
    m_styles.erase(m_styles.begin() + row);
    m_pList->DeleteItem(row);
}

void CHyperLinkStyleSheetDlg::UpdatePreview(int row)
{
    if (row < 0 || row >= static_cast<int>(m_styles.size()))
        return;
    const CHyperLinkStyle& style = *m_styles[row];
    const int link = CHyperLinkStyle::StateLink;
    const int hover = CHyperLinkStyle::StateHover;
    // Unset colours get a default, or the sample would keep those of the style shown before. The
    // hover state supplies just its text colour.
    m_pPreview->SetNormalColour(style.m_clrText[link].IsOk() ? style.m_clrText[link] : *wxBLACK);
    m_pPreview->SetHoverColour(style.m_clrText[hover].IsOk() ? style.m_clrText[hover] : *wxBLACK);
    m_pPreview->SetBackgroundColour(style.m_clrBackground[link].IsOk() ? style.m_clrBackground[link]
                                                                       : GetTransparentBackgroundColor());
    // The control's current font is the base, and all three attributes are set each time so none
    // carries over.
    wxFont font = m_pPreview->GetFont();
    font.SetWeight(style.m_bBold[link] ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(style.m_bItalic[link] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(style.m_bUnderline[link]);
    m_pPreview->SetFont(font);
    m_pPreview->Refresh();
}
