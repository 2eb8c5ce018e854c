// CZizUvudizaLogin: record, copy, layout, canvas preview, minimum size, the
// form's HTML and CSS and its login processing.
#include "objects/membership/ZizUvudizaLogin.h"

#include "core/ColorHelpers.h"
#include "core/PageBuffer.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipFormStyle.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipLogin.h"
#include "objects/membership/MembershipPageRows.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaLogin, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
}

} // namespace

CZizUvudizaLogin::CZizUvudizaLogin()
{
    CommonConstruct();
}

CZizUvudizaLogin::CZizUvudizaLogin(const wxRect& rect) : CMembershipForm(rect)
{
    CommonConstruct();
}

void CZizUvudizaLogin::CommonConstruct()
{
    m_colBorder = wxColour(135, 135, 135);
}

wxString CZizUvudizaLogin::GetName()
{
    return wxS("Login");
}

int CZizUvudizaLogin::GetImageIndex()
{
    return 68;
}

std::vector<CMembershipForm::SPageRow> CZizUvudizaLogin::PageRows()
{
    return {{MembershipPageRows::DestinationPage, &m_strDestinationPage}, {MembershipPageRows::ErrorPage, &m_strErrorPage}};
}



void CZizUvudizaLogin::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strButton, &m_strPasswordLabel, &m_strRememberMe, &m_strUsernameLabel, &m_strTitle})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}




void CZizUvudizaLogin::ClampFields()
{
    ClampFormNumbers();
    m_nStyleBorderWidth = std::clamp(m_nStyleBorderWidth, 0, 99);
    m_nSessionTimeout = std::clamp(m_nSessionTimeout, 0, 99999);
}

CZizUvudizaLogin::SLayout CZizUvudizaLogin::CalculateObjectSizes()
{
    SLayout layout;
    const wxFont font = FormFont();
    const int S = m_nSpacing;
    wxRect R = m_rect;
    if (m_nStyleBorderWidth > 0)
        R.Deflate(m_nStyleBorderWidth);
    R.Deflate(S);
    const wxSize user = MembershipKinds::Measure(m_strUsernameLabel, font);
    const wxSize password = MembershipKinds::Measure(m_strPasswordLabel, font);
    const int L0 = std::max({0, user.x, password.x}) + S;
    int h = password.y;
    int BW = m_nButtonWidth;
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded())
        BW = ButtonImageSize().x;
    int CW = m_nEditboxWidth;
    if (m_bDisplayRememberMe)
        CW = std::max(CW, MembershipKinds::Measure(m_strRememberMe, font).x + 15);
    if (m_nVerticalAlign == 1)
        CW = std::max(CW, BW);
    const int L = L0 + R.width / 2 - (L0 + CW) / 2;
    layout.columnOffset = L;
    const int EX = R.x + L;
    const int RH = std::max(m_nEditboxHeight, password.y);
    const int EH = RH + 2 * m_nEditboxBorderWidth + 2;
    const int EW = m_nEditboxWidth + 2 * m_nEditboxBorderWidth;
    int y = R.y;
    if (!m_strTitle.empty())
    {
        const int hT = MembershipKinds::Measure(m_strTitle, font).y;
        h = hT;
        layout.title = wxRect(R.x, R.y, R.width, hT + 4);
        y = R.y + hT + S + 4;
    }
    layout.userLabel = wxRect(R.x, y, L - S, EH);
    layout.userBox = wxRect(EX, y, EW, EH);
    const int y2 = y + EH + S;
    layout.passwordLabel = wxRect(R.x, y2, L - S, EH);
    layout.passwordBox = wxRect(EX, y2, EW, EH);
    if (m_bDisplayRememberMe)
    {
        const int y3 = y2 + EH + S;
        const int t = static_cast<int>((S + h) * 0.5 - 6.5);
        layout.checkBox = wxRect(EX, y3 + t, 13, 13);
        layout.rememberText = wxRect(EX + 15, y3, R.width, h + S);
    }
    if (m_nButtonType == ButtonSubmit)
    {
        const int BH = m_nButtonHeight;
        const int top = R.y + R.height - 1 - BH;
        const int left = m_nVerticalAlign == 1 ? EX : m_nVerticalAlign == 0 ? R.x : R.x + R.width - 1 - BW;
        layout.button = wxRect(left, top, BW, BH);
    }
    return layout;
}

wxSize CZizUvudizaLogin::MinimumSize()
{
    const wxFont font = FormFont();
    const int S = m_nSpacing;
    const int SB = m_nStyleBorderWidth;
    const wxSize user = MembershipKinds::Measure(m_strUsernameLabel, font);
    const wxSize password = MembershipKinds::Measure(m_strPasswordLabel, font);
    const int LW = std::max({0, user.x, password.x});
    int BW = m_nButtonWidth;
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded())
        BW = ButtonImageSize().x;
    int CW = m_nEditboxWidth;
    if (m_bDisplayRememberMe)
        CW = std::max(CW, MembershipKinds::Measure(m_strRememberMe, font).x + 15);
    if (m_nVerticalAlign == 1)
        CW = std::max(CW, BW);
    const int R2 = std::max(m_nEditboxHeight + 2 * m_nEditboxBorderWidth, password.y);
    const int width = std::max(LW + CW + 3 * S, BW + 2 * S) + 2 * SB;
    const int T = m_strTitle.empty() ? S : R2 + 2 * S + 4;
    const int M = m_bDisplayRememberMe ? std::max(password.y, 13) + 2 * S : 0;
    int K = 0;
    if (m_nButtonType == ButtonSubmit)
        K = m_nButtonHeight;
    else if (m_nButtonType == ButtonImage)
        K = ButtonImageSize().y;
    else
        K = MembershipKinds::Measure(m_strButton, font).y;
    const int height = T + 2 * (R2 + S) + M + K + S + 2 * SB;
    return wxSize(width, height);
}

wxSize CZizUvudizaLogin::PublishedSize()
{
    SPublishedTable table;
    table.title = m_strTitle;
    table.labels = {m_strUsernameLabel, m_strPasswordLabel};
    table.fieldRows = 2;
    if (m_bDisplayRememberMe)
    {
        const wxFont font = FormFont();
        table.fieldColumn = MembershipKinds::BrowserCheckBoxWidth +
                            MeasureTextAsPublished(m_strRememberMe, font, std::clamp(m_nFontSize, 1, 1000)).x;
        table.checkBoxRow = true;
    }
    table.button = m_strButton;
    table.borderWidth = m_nStyleBorderWidth;
    return PublishedTableSize(table);
}


bool CZizUvudizaLogin::FinishInsertion(CKindInsertion& insertion)
{
    // The browser breaks a label that finds no room in its cell: a new form
    // leaves room for every label on one line.
    MembershipKinds::GrowToPublished(*this, PublishedSize(), insertion);
    return true;
}

void CZizUvudizaLogin::Draw(wxDC* dc)
{
    if (!dc)
        return;
    const SLayout layout = CalculateObjectSizes();
    wxRect B = DrawBackground(dc, m_nStyleBorderWidth, m_colBorder);
    B.Deflate(m_nSpacing);
    const wxColour text = DrawTitle(dc, layout.title, m_strTitle);
    const int align = LabelAlignment();
    auto box = [&](const wxRect& rect) {
        if (rect.width > 1)
            DrawEditBox(dc, rect);
    };
    dc->DrawLabel(m_strUsernameLabel, layout.userLabel, align);
    box(layout.userBox);
    dc->DrawLabel(m_strPasswordLabel, layout.passwordLabel, align);
    box(layout.passwordBox);
    if (m_bDisplayRememberMe)
    {
        // The check box of the size the published page shows, unticked as
        // the page shows it: a visitor ticks it to be remembered.
        const wxRect check = layout.checkBox;
        dc->SetPen(wxPen(m_colEditboxBorder.IsOk() ? m_colEditboxBorder : text));
        dc->SetBrush(wxBrush(m_colEditboxBackground.IsOk() ? m_colEditboxBackground : *wxWHITE));
        dc->DrawRectangle(check);
        dc->DrawLabel(m_strRememberMe, layout.rememberText, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    const int EX = B.x + layout.columnOffset;
    auto place = [&](int width, int height) {
        const int top = B.y + B.height - 1 - height;
        const int left = m_nVerticalAlign == 1 ? EX - 1 : m_nVerticalAlign == 0 ? B.x : B.x + B.width - 1 - width;
        return wxRect(left, top, width, height);
    };
    if (m_nButtonType == ButtonSubmit)
    {
        wxRect button = layout.button;
        if (button.width > 1)
        {
            FillRect(dc, button, m_colButtonBorder);
            button.Deflate(m_nButtonBorderWidth);
            FillRect(dc, button, m_colButtonBackground);
            dc->DrawLabel(m_strButton, button, wxALIGN_CENTER);
        }
    }
    else if (m_nButtonType == ButtonImage)
    {
        const wxSize size = ButtonImageSize();
        if (size.x > 1)
            m_ButtonImage.Draw(dc, place(size.x, size.y));
    }
    else
    {
        const wxSize size = MembershipKinds::Measure(m_strButton, FormFont());
        if (size.x > 1)
            dc->DrawLabel(m_strButton, place(size.x, size.y), wxALIGN_CENTER);
    }
}

CBriselObject* CZizUvudizaLogin::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaLogin* clone = new CZizUvudizaLogin(m_rect);
    CloneBaseMembers(clone);
    CopyFormTo(*clone);
    clone->m_nStyleBorderWidth = m_nStyleBorderWidth;
    clone->m_strButton = m_strButton;
    clone->m_strPasswordLabel = m_strPasswordLabel;
    clone->m_strRememberMe = m_strRememberMe;
    clone->m_strUsernameLabel = m_strUsernameLabel;
    clone->m_strDestinationPage = m_strDestinationPage;
    clone->m_strErrorPage = m_strErrorPage;
    clone->m_bDisplayRememberMe = m_bDisplayRememberMe;
    clone->m_strTitle = m_strTitle;
    clone->m_nSessionTimeout = m_nSessionTimeout;
    return FinishClone(clone, doc, item);
}

bool CZizUvudizaLogin::Serialize(wxSerialize& ar)
{
    if (!SerializeLooks(ar, m_nStyleBorderWidth))
        return false;
    const bool storing = ar.IsStoring();
    Items(ar, m_strButton, m_nButtonType, m_strPasswordLabel, m_strRememberMe, m_strUsernameLabel, m_strDestinationPage,
          m_strErrorPage, m_bDisplayRememberMe, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight, m_nButtonWidth,
          m_nButtonBorderWidth);
    SerializeBoxColours(ar);
    Items(ar, m_nSpacing, m_strDatabaseFile, m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    Items(ar, m_bMySQL, m_strMySQLServer, m_strMySQLUsername, m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable,
          m_nSessionTimeout);
    if (!storing)
    {
        ClampFields();
        LoadButtonImage();
    }
    return ar.IsOk();
}

bool CZizUvudizaLogin::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    return CopyButtonPicture(folder, force);
}

SMembershipSettings CZizUvudizaLogin::Settings()
{
    SMembershipSettings settings = StoreSettings();
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strDestinationPage);
    settings.m_strErrorPage = GetURLFromSmartLink(m_strErrorPage);
    settings.m_nSessionTimeout = m_nSessionTimeout;
    settings.m_bRememberMe = m_bDisplayRememberMe;
    return settings;
}

wxString CZizUvudizaLogin::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    return MembershipLoginCode(Settings());
}


wxString CZizUvudizaLogin::GetPublishWarning() const
{
    const wxArrayString problems = MembershipSettingsProblems(const_cast<CZizUvudizaLogin*>(this)->Settings());
    return problems.empty() ? wxString() : problems[0];
}

void CZizUvudizaLogin::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxFont font = FormFont();
    const int S = m_nSpacing;
    const int SB = m_nStyleBorderWidth;
    const int W = m_rect.width;
    const int L0 = std::max({0, MembershipKinds::Measure(m_strUsernameLabel, font).x,
                             MembershipKinds::Measure(m_strPasswordLabel, font).x}) +
                   S;
    int F = m_nEditboxWidth;
    if (m_bDisplayRememberMe)
        F = std::max(F, MembershipKinds::Measure(m_strRememberMe, font).x + 15);
    const int LC = std::max(0, L0 - S + (W - 2 * SB - 2 * S) / 2 - (F + L0) / 2);
    const int RH = std::max(2 * m_nEditboxBorderWidth + m_nEditboxHeight, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
    const wxString id = ToSafeAttribute(m_strID);
    const wxString cls = ToSafeAttribute(m_strID);

    // Off a PHP page the form is written without its PHP: it posts to its
    // own page, which cannot log anybody in.
    const bool php = MembershipKinds::OnPhpPage(*this);
    wxString html;
    // The fields keep their names; their ids are made of the object's, so
    // that two logins on one page stay apart.
    const wxString field = id + wxS("_");
    html << (php ? wxS("<form name=\"loginform\" method=\"post\" action=\"<?php echo basename(__FILE__); ?>\">")
                 : wxS("<form name=\"loginform\" method=\"post\">"))
         << kLineEnd;
    html << wxS("<input type=\"hidden\" name=\"form_name\" value=\"loginform\">") << kLineEnd;
    html << TableStartHtml(php, id, cls, m_strTitle, font);
    html << wxS("<tr>") << kLineEnd << wxS("   <td style=\"height:") << Number(RH) << wxS("px;width:") << Number(LC)
         << wxS("px\"><label for=\"") << field << wxS("username\">") << EscapeText(m_strUsernameLabel)
         << wxS("</label></td>") << kLineEnd;
    html << wxS("   <td style=\"text-align:left\"><input class=\"") << cls
         << wxS("_input\" name=\"username\" type=\"text\" id=\"") << field
         << wxS("username\" autocomplete=\"username\" value=\"")
         << (php ? wxS("<?php echo htmlspecialchars($username, ENT_QUOTES, 'UTF-8'); ?>") : wxS("")) << wxS("\"></td>")
         << kLineEnd << wxS("</tr>") << kLineEnd;
    html << wxS("<tr>") << kLineEnd << wxS("   <td style=\"height:") << Number(RH)
         << wxS("px\"><label for=\"") << field << wxS("password\">") << EscapeText(m_strPasswordLabel)
         << wxS("</label></td>") << kLineEnd;
    html << wxS("   <td style=\"text-align:left\"><input class=\"") << cls
         << wxS("_input\" name=\"password\" type=\"password\" id=\"") << field
         << wxS("password\" autocomplete=\"current-password\"></td>")
         << kLineEnd << wxS("</tr>") << kLineEnd;
    if (m_bDisplayRememberMe)
        html << wxS("<tr>") << kLineEnd << wxS("   <td>&nbsp;</td><td style=\"text-align:left;height:") << Number(RH)
             << wxS("px\"><input id=\"") << field
             << wxS("rememberme\" type=\"checkbox\" name=\"rememberme\"><label for=\"")
             << field << wxS("rememberme\">")
             << EscapeText(m_strRememberMe) << wxS("</label></td>") << kLineEnd << wxS("</tr>") << kLineEnd;
    html << ButtonCellStart();
    // A picture button whose picture is missing or broken is published as
    // the submit button: the member can still log in.
    const bool picture = m_nButtonType == ButtonImage && (IsURL(m_strButtonImage) || m_ButtonImage.IsLoaded());
    if (m_nButtonType == ButtonSubmit || (m_nButtonType == ButtonImage && !picture))
        html << wxS("<input class=\"") << cls << wxS("_button\" type=\"submit\" name=\"login\" value=\"")
             << ToSafeLineAttribute(m_strButton) << wxS("\" id=\"") << field << wxS("login\">");
    else if (picture)
        html << wxS("<input type=\"image\" name=\"login\" id=\"") << field << wxS("login\" src=\"")
             << ToSafeAttribute(EncodeURL(MembershipKinds::PublishedImageSource(m_strButtonImage))) << wxS("\" alt=\"")
             << ToSafeLineAttribute(m_strButton) << wxS("\">");
    else
        html << wxS("<a id=\"") << field
             << wxS("login\" href=\"#\" onclick=\"this.closest('form').submit();return false;\">")
             << EscapeText(m_strButton) << wxS("</a>");
    html << wxS("</td>") << kLineEnd << wxS("</tr>") << kLineEnd << wxS("</table>") << kLineEnd << wxS("</form>")
         << kLineEnd;
    out += html;
}

wxString CZizUvudizaLogin::GetCSS()
{
    return FormCss(m_nStyleBorderWidth, m_colBorder, true, true);
}
