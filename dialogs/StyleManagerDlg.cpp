#include "dialogs/StyleManagerDlg.h"

#include "core/ModalDialog.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleManagerNames.h"
#include "model/BriselDoc.h"

#include <wx/listctrl.h>
#include <wx/stattext.h>

namespace
{
int LeadingNumber(const wxString& text)
{
    long value = 0;
    size_t i = 0;
    while (i < text.length() && wxIsdigit(text[i]))
        ++i;
    if (i == 0 || !text.Left(i).ToLong(&value) || value > 1000)
        return 0;
    return static_cast<int>(value);
}
} // namespace

CStyleManagerDlg::CStyleManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : CStyleListPanel(parent, id, pos, size, style)
{
    CreateControls(_("Styles"), true);
    Centre();
}

wxWindow* CStyleManagerDlg::CreatePreview()
{
    m_pPreview = new wxStaticText(this, ID_PREVIEW, _("Style Example"), wxDefaultPosition, wxSize(-1, 50),
                                  wxST_NO_AUTORESIZE);
    m_pPreview->SetForegroundColour(*wxBLACK);
    m_pPreview->SetBackgroundColour(GetTransparentBackgroundColor());
    wxFont font = m_pPreview->GetFont();
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetUnderlined(true);
    m_pPreview->SetFont(font);
    return m_pPreview;
}

void CStyleManagerDlg::OnInitDialog()
{
    if (!m_pDoc)
        return;
    for (size_t i = 0; i < m_pDoc->m_arrStyles.GetCount(); ++i)
    {
        m_styles.push_back(std::make_unique<CStyle>(m_pDoc->m_arrStyles[i]));
        AppendRow(m_pDoc->m_arrStyles[i].m_strName);
    }
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    if (!m_styles.empty())
        SelectRow(0);
}

void CStyleManagerDlg::OnOK()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_arrStyles.DoEmpty();
    for (const auto& style : m_styles)
        m_pDoc->m_arrStyles.Add(*style);
}

void CStyleManagerDlg::AddItem(bool copy)
{
    const int selected = GetSelectedRow();
    if (copy && selected < 0)
        return;
    CAddStyleDlg editor(this, CAddStyleDlg::ID_ADD_STYLE_DLG, _("General"));
    editor.m_OtherNames = OtherNames(-1);
    if (copy)
    {
        editor.m_Style = *m_styles[selected];
        editor.m_Style.m_strName = stylenames::CopyStyleName(editor.m_Style.m_strName);
    }
    else
    {
        wxArrayString names;
        for (int row = 0; row < GetRowCount(); ++row)
            names.Add(GetRowText(row));
        editor.m_Style.m_strName = stylenames::ProposeStyleName(names);
    }
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Add Style"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    m_styles.push_back(std::make_unique<CStyle>(editor.m_Style));
    const int row = AppendRow(editor.m_Style.m_strName);
    SelectRow(row);
}

void CStyleManagerDlg::EditItem()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    CAddStyleDlg editor(this, CAddStyleDlg::ID_ADD_STYLE_DLG, _("General"));
    editor.m_Style = *m_styles[row];
    editor.m_OtherNames = OtherNames(row);
    editor.Centre(wxBOTH);
    editor.SetTitle(_("Edit Style"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    *m_styles[row] = editor.m_Style;
    m_pList->SetItemText(row, editor.m_Style.m_strName);
    UpdatePreview(row);
}

wxArrayString CStyleManagerDlg::OtherNames(int except) const
{
    wxArrayString names;
    for (int row = 0; row < static_cast<int>(m_styles.size()); ++row)
        if (row != except)
            names.Add(m_styles[row]->m_strName);
    return names;
}

void CStyleManagerDlg::RemoveItem()
{
    const int row = GetSelectedRow();
    if (row < 0)
        return;
    m_styles.erase(m_styles.begin() + row);
    m_pList->DeleteItem(row);
}

void CStyleManagerDlg::UpdatePreview(int row)
{
    if (row < 0 || row >= static_cast<int>(m_styles.size()))
        return;
    const CStyle& style = *m_styles[row];
    m_pPreview->SetForegroundColour(style.m_clrText.IsOk() ? style.m_clrText : *wxBLACK);
    m_pPreview->SetBackgroundColour(style.m_clrBackground.IsOk() ? style.m_clrBackground
                                                                 : GetTransparentBackgroundColor());
    wxFont font = m_pPreview->GetFont();
    // The family goes into a new font's description: SetFaceName drops a
    // family the toolkit does not list as installed (Arial, say), which the
    // system's font matching would draw with its stand-in.
    if (!style.m_strFontFamily.empty())
        font = wxFont(wxFontInfo(font.GetPointSize()).FaceName(style.m_strFontFamily));
    // A size that does not begin with a number leaves the size shown.
    if (const int size = LeadingNumber(style.m_strFontSize); size > 0)
        font.SetPointSize(size);
    font.SetWeight(style.m_strBold.IsSameAs("true", false) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(style.m_strItalic.IsSameAs("true", false) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(style.m_strUnderline.IsSameAs("true", false));
    m_pPreview->SetFont(font);
    m_pPreview->Refresh();
}
