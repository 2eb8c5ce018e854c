// CZizUvudizaSignup: record, copy, layout, canvas preview, minimum size and
// the form's HTML and CSS (shared by the edit-profile form).
#include "objects/membership/ZizUvudizaSignup.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/form/MailerLibrary.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipFormStyle.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaSignupMail.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaSignup, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
}

void FillRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(colour.IsOk() ? colour : *wxWHITE));
    dc->DrawRectangle(rect);
}

// The title of a custom field record, as the canvas shows it.
wxString FieldTitle(const wxString& record)
{
    return ParseCustomProfileField(record).m_strTitle;
}
} // namespace

CZizUvudizaSignup::CZizUvudizaSignup()
{
    CommonConstruct();
}

CZizUvudizaSignup::CZizUvudizaSignup(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaSignup::CommonConstruct()
{
    m_colText = wxColour(102, 102, 102);
    m_colFill = wxColour(238, 238, 238);
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_nHorizontalAlign = 2;
    m_nVerticalAlign = 1;
    m_bHideOpacityRow = true;
}

wxString CZizUvudizaSignup::GetName()
{
    return wxS("Signup");
}

int CZizUvudizaSignup::GetImageIndex()
{
    return 73;
}

void CZizUvudizaSignup::OnEditProperties()
{
}

void CZizUvudizaSignup::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTitle, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colTitleBack, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colButtonBackground, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colButtonBorder, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_colEditboxBackground, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colEditboxBorder, oldColour, newColour, kind, 2);
    // The form's own border band is a border colour like the others.
    ReplaceColorHelper(m_colFormBorder, oldColour, newColour, kind, 2);
}

void CZizUvudizaSignup::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel, &m_strCaptchaLabel,
                           &m_strConfirmPasswordLabel, &m_strEmailLabel, &m_strConfirmPasswordError,
                           &m_strUsernameInvalidError, &m_strPasswordInvalidError, &m_strFullnameInvalidError,
                           &m_strEmailInvalidError, &m_strUsernameUsedError, &m_strEmptyError, &m_strButton, &m_strTitle})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

wxFont CZizUvudizaSignup::FormFont() const
{
    return MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
}

void CZizUvudizaSignup::LoadButtonImage()
{
    if (m_nButtonType == ButtonImage && !m_strButtonImage.empty())
        m_ButtonImage.LoadImage(m_strButtonImage);
    else
        m_ButtonImage.UnloadImage();
}

wxSize CZizUvudizaSignup::ButtonImageSize() const
{
    if (m_nButtonType != ButtonImage || !m_ButtonImage.IsLoaded())
        return wxSize(0, 0);
    return wxSize(m_ButtonImage.m_Image.GetWidth(), m_ButtonImage.m_Image.GetHeight());
}

void CZizUvudizaSignup::ClampFields()
{
    auto clamp = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
    clamp(m_nFormBorderWidth, 0, 99);
    clamp(m_nButtonBorderWidth, 0, 99);
    clamp(m_nEditboxBorderWidth, 0, 99);
    clamp(m_nSpacing, 0, 99);
    clamp(m_nEditboxHeight, 0, 999);
    clamp(m_nEditboxWidth, 0, 999);
    clamp(m_nButtonHeight, 0, 999);
    clamp(m_nButtonWidth, 0, 999);
    clamp(m_nFontSize, 1, 1000);
    clamp(m_nActivation, 0, 2);
    clamp(m_nHorizontalAlign, -1, 2);
    clamp(m_nVerticalAlign, -1, 2);
}

CZizUvudizaSignup::SLayout CZizUvudizaSignup::CalculateObjectSizes()
{
    SLayout layout;
    const wxFont font = FormFont();
    const int sp = m_nSpacing;
    const int eb = m_nEditboxBorderWidth;
    const int ew = m_nEditboxWidth;
    wxRect R = m_rect;
    if (m_nFormBorderWidth > 0)
        R.Deflate(m_nFormBorderWidth);
    R.Deflate(sp);
    int labelWidth = 0;
    int textHeight = 0;
    for (const wxString* label :
         {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel, &m_strConfirmPasswordLabel, &m_strEmailLabel})
    {
        const wxSize size = MembershipKinds::Measure(*label, font);
        labelWidth = std::max(labelWidth, size.x);
        textHeight = size.y;
    }
    if (m_bUseCaptcha)
    {
        const wxSize size = MembershipKinds::Measure(m_strCaptchaLabel, font);
        labelWidth = std::max(labelWidth, size.x);
        textHeight = size.y;
    }
    int buttonWidth = m_nButtonWidth;
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded())
        buttonWidth = ButtonImageSize().x;
    int L = labelWidth + sp;
    const int columnWidth = m_nVerticalAlign == 1 ? std::max(ew, buttonWidth) : ew;
    L = L + R.width / 2 - (columnWidth + L) / 2;
    const int editX = R.x + L;
    const int rowHeight = std::max(m_nEditboxHeight, textHeight);
    const int boxHeight = rowHeight + 2 * eb + 2;
    const int step = boxHeight + sp;
    int y = R.y;
    if (!m_strTitle.empty())
    {
        const int titleHeight = MembershipKinds::Measure(m_strTitle, font).y;
        layout.title = wxRect(R.x, R.y, R.width, titleHeight + 4);
        y = R.y + titleHeight + 4 + sp;
    }
    int last = y;
    for (int row = 0; row < 5; ++row)
    {
        layout.labels[row] = wxRect(R.x, y, L - sp, boxHeight);
        layout.boxes[row] = wxRect(editX, y, ew + 2 * eb, boxHeight);
        last = y;
        y += step;
    }
    for (size_t i = 0; i < m_arrCustomFields.size(); ++i)
    {
        layout.customLabels.push_back(wxRect(R.x, y, L - sp, boxHeight));
        layout.customBoxes.push_back(wxRect(editX, y, ew + 2 * eb, boxHeight));
        last = y;
        y += step;
    }
    if (m_bUseCaptcha)
    {
        layout.captchaImage = wxRect(editX, last + step, 100, 34);
        const int captchaY = layout.captchaImage.y + 34 + sp;
        layout.captchaLabel = wxRect(R.x, captchaY, L - sp, boxHeight);
        layout.captchaBox = wxRect(editX, captchaY, ew + 2 * eb, boxHeight);
        last = captchaY;
    }
    // The error box ends at the form's right edge, however wide the label
    // column is.
    const int errorWidth = std::max(0, std::min(L + ew, R.GetRight() + 1 - editX));
    layout.error = wxRect(editX, last + step, errorWidth, rowHeight + 2);
    wxSize button(m_nButtonWidth, m_nButtonHeight);
    bool placed = true;
    if (m_nButtonType == ButtonImage)
    {
        button = ButtonImageSize();
        placed = button.x > 0;
    }
    else if (m_nButtonType != ButtonSubmit)
        button = MembershipKinds::Measure(m_strButton, font);
    if (placed)
    {
        const int top = R.y + R.height - button.y - 1;
        const int left = m_nVerticalAlign == 1 ? editX : m_nVerticalAlign == 0 ? R.x : R.x + R.width - button.x - 1;
        layout.button = wxRect(left, top, button.x, button.y);
    }
    return layout;
}

wxSize CZizUvudizaSignup::MinimumSize()
{
    const wxFont font = FormFont();
    const int sp = m_nSpacing;
    int labelWidth = 0;
    int textHeight = 0;
    auto measure = [&](const wxString& text) {
        const wxSize size = MembershipKinds::Measure(text, font);
        labelWidth = std::max(labelWidth, size.x);
        textHeight = size.y;
    };
    for (const wxString* label :
         {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel, &m_strConfirmPasswordLabel, &m_strEmailLabel})
        measure(*label);
    for (const wxString& record : m_arrCustomFields)
        measure(FieldTitle(record));
    if (m_bUseCaptcha)
        measure(m_strCaptchaLabel);
    int buttonWidth = m_nButtonWidth;
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded())
        buttonWidth = ButtonImageSize().x;
    int columnWidth = m_nEditboxWidth;
    if (m_nVerticalAlign == 1 && buttonWidth > columnWidth)
        columnWidth = buttonWidth;
    const int minRow = std::max(textHeight, m_nEditboxHeight + 2 * m_nEditboxBorderWidth);
    int height = m_strTitle.empty() ? sp : minRow + 2 * sp + 4;
    height += (static_cast<int>(m_arrCustomFields.size()) + 6) * (minRow + sp);
    if (m_bUseCaptcha)
        height += minRow + 2 * sp + 34;
    if (m_nButtonType == ButtonImage)
        height += ButtonImageSize().y;
    else if (m_nButtonType == ButtonSubmit)
        height += m_nButtonHeight;
    else
        height += textHeight;
    const int width =
        std::max(labelWidth + columnWidth + 2 * m_nEditboxBorderWidth + 3 * sp, m_nButtonWidth + 2 * sp) +
        2 * m_nFormBorderWidth;
    return wxSize(width, height + sp + 2 * m_nFormBorderWidth);
}

wxSize CZizUvudizaSignup::PublishedSize()
{
    const wxFont font = FormFont();
    const int points = std::clamp(m_nFontSize, 1, 1000);
    auto published = [&](const wxString& text) { return MeasureTextAsPublished(text, font, points); };
    const int S = m_nSpacing;
    const int FB = m_nFormBorderWidth;
    const int EB = m_nEditboxBorderWidth;
    const int CP = MembershipKinds::BrowserCellPadding;
    const int line = published(wxS("Yy")).y;
    // The captcha's picture as the page writes it.
    const int captchaWidth = 100, captchaHeight = 34;
    // The label column and the field column, each cell with its padding.
    int labels = 0;
    for (const wxString* label :
         {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel, &m_strConfirmPasswordLabel, &m_strEmailLabel})
        labels = std::max(labels, published(*label).x);
    for (const wxString& record : m_arrCustomFields)
        labels = std::max(labels, published(FieldTitle(record)).x);
    if (m_bUseCaptcha)
        labels = std::max(labels, published(m_strCaptchaLabel).x);
    const int fieldHeight = m_nEditboxHeight + 2 * EB + 2 * MembershipKinds::BrowserFieldPaddingY;
    int fields = m_nEditboxWidth + 2 * EB + 2 * MembershipKinds::BrowserFieldPaddingX;
    if (m_bUseCaptcha)
        fields = std::max(fields, captchaWidth);
    wxSize button(m_nButtonWidth, m_nButtonHeight);
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded())
        button = ButtonImageSize();
    else if (m_nButtonType != ButtonSubmit && m_nButtonType != ButtonImage)
        button = published(m_strButton);
    // A centred button stands in the field column; otherwise its cell spans both.
    if (m_nVerticalAlign == 1)
        fields = std::max(fields, button.x);
    const int width = std::max(labels + fields + 4 * CP + 3 * S, button.x + 2 * CP + 2 * S) + 2 * FB;
    // The rows as the page writes their heights, each at least as high as
    // what it holds.
    const int rowHeight = std::max(2 * EB + m_nEditboxHeight, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
    const int fieldRow = std::max({rowHeight, fieldHeight, line});
    int rows = 0, heights = 0;
    auto row = [&](int height) {
        ++rows;
        heights += height + 2 * CP;
    };
    if (!m_strTitle.empty())
        row(std::max(MembershipKinds::Measure(m_strTitle, font).y + 4, line));
    for (int i = 0; i < 5 + static_cast<int>(m_arrCustomFields.size()); ++i)
        row(fieldRow);
    if (m_bUseCaptcha)
    {
        row(captchaHeight);
        row(fieldRow);
    }
    // The row of the script's message, empty until it has one.
    row(0);
    row(std::max(button.y, line));
    return wxSize(width, heights + (rows + 1) * S + 2 * FB);
}

bool CZizUvudizaSignup::FinishInsertion(CKindInsertion& insertion)
{
    // The browser breaks a label that finds no room in its cell: a new form
    // leaves room for every label on one line.
    MembershipKinds::GrowToPublished(*this, PublishedSize(), insertion);
    return true;
}

void CZizUvudizaSignup::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize minimum = MinimumSize();
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    CBriselObject::MoveTo(fitted, view);
}

void CZizUvudizaSignup::Draw(wxDC* dc)
{
    if (!dc)
        return;
    const SLayout layout = CalculateObjectSizes();
    wxRect r = m_rect;
    if (m_nFormBorderWidth > 0)
    {
        FillRect(dc, r, m_colFormBorder);
        r.Deflate(m_nFormBorderWidth);
    }
    FillRect(dc, r, m_colFill);
    dc->SetFont(FormFont());
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxColour text = m_colText.IsOk() ? m_colText : *wxBLACK;
    dc->SetTextForeground(text);
    if (!m_strTitle.empty())
    {
        FillRect(dc, layout.title, m_colTitleBack);
        dc->SetTextForeground(m_colTitle.IsOk() ? m_colTitle : *wxWHITE);
        dc->DrawLabel(m_strTitle, layout.title, wxALIGN_CENTER);
        dc->SetTextForeground(text);
    }
    const int align = m_nHorizontalAlign == 2   ? (wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL)
                      : m_nHorizontalAlign == 1 ? wxALIGN_CENTER
                                                : (wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    auto box = [&](wxRect rect) {
        FillRect(dc, rect, m_colEditboxBorder);
        rect.Deflate(m_nEditboxBorderWidth);
        FillRect(dc, rect, m_colEditboxBackground);
    };
    const wxString* labels[] = {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel,
                                &m_strConfirmPasswordLabel, &m_strEmailLabel};
    for (int row = 0; row < 5; ++row)
    {
        dc->DrawLabel(*labels[row], layout.labels[row], align);
        if (layout.boxes[row].width > 1)
            box(layout.boxes[row]);
    }
    for (size_t i = 0; i < m_arrCustomFields.size() && i < layout.customLabels.size(); ++i)
    {
        dc->DrawLabel(FieldTitle(m_arrCustomFields[i]), layout.customLabels[i], align);
        box(layout.customBoxes[i]);
    }
    wxRect button = layout.button;
    if (m_nButtonType == ButtonImage)
    {
        if (m_ButtonImage.IsLoaded() && button.width > 1)
            m_ButtonImage.Draw(dc, button);
    }
    else if (m_nButtonType == ButtonSubmit)
    {
        if (button.width > 1)
        {
            FillRect(dc, button, m_colButtonBorder);
            button.Deflate(m_nButtonBorderWidth);
        }
        FillRect(dc, button, m_colButtonBackground);
        dc->DrawLabel(m_strButton, button, wxALIGN_CENTER);
    }
    else if (button.width > 1)
        dc->DrawLabel(m_strButton, button, wxALIGN_CENTER);
}

void CZizUvudizaSignup::CopyFieldsTo(CZizUvudizaSignup* clone)
{
    clone->m_colText = m_colText;
    clone->m_colFill = m_colFill;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_nHorizontalAlign = m_nHorizontalAlign;
    clone->m_nVerticalAlign = m_nVerticalAlign;
    clone->m_strFullnameLabel = m_strFullnameLabel;
    clone->m_strUsernameLabel = m_strUsernameLabel;
    clone->m_strPasswordLabel = m_strPasswordLabel;
    clone->m_strConfirmPasswordLabel = m_strConfirmPasswordLabel;
    clone->m_strEmailLabel = m_strEmailLabel;
    clone->m_strConfirmPasswordError = m_strConfirmPasswordError;
    clone->m_strUsernameInvalidError = m_strUsernameInvalidError;
    clone->m_strPasswordInvalidError = m_strPasswordInvalidError;
    clone->m_strFullnameInvalidError = m_strFullnameInvalidError;
    clone->m_strEmailInvalidError = m_strEmailInvalidError;
    clone->m_strUsernameUsedError = m_strUsernameUsedError;
    clone->m_strEmptyError = m_strEmptyError;
    clone->m_nActivation = m_nActivation;
    clone->m_strAdminEmail = m_strAdminEmail;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_strButtonImage = m_strButtonImage;
    clone->m_nButtonType = m_nButtonType;
    clone->m_strButton = m_strButton;
    clone->m_strSuccessPage = m_strSuccessPage;
    clone->m_strAccessDeniedPage = m_strAccessDeniedPage;
    clone->m_strVerificatedPage = m_strVerificatedPage;
    clone->m_nFormBorderWidth = m_nFormBorderWidth;
    clone->m_colFormBorder = m_colFormBorder;
    clone->m_nSpacing = m_nSpacing;
    clone->m_nEditboxHeight = m_nEditboxHeight;
    clone->m_nEditboxWidth = m_nEditboxWidth;
    clone->m_nButtonHeight = m_nButtonHeight;
    clone->m_nButtonWidth = m_nButtonWidth;
    clone->m_nButtonBorderWidth = m_nButtonBorderWidth;
    clone->m_colButtonBackground = m_colButtonBackground;
    clone->m_colButtonBorder = m_colButtonBorder;
    clone->m_nEditboxBorderWidth = m_nEditboxBorderWidth;
    clone->m_colEditboxBackground = m_colEditboxBackground;
    clone->m_colEditboxBorder = m_colEditboxBorder;
    clone->m_strTitle = m_strTitle;
    clone->m_colTitle = m_colTitle;
    clone->m_colTitleBack = m_colTitleBack;
    clone->m_strDatabaseFile = m_strDatabaseFile;
    clone->m_strMailFrom = m_strMailFrom;
    clone->m_strMailSubject = m_strMailSubject;
    clone->m_strMailMessage = m_strMailMessage;
    clone->m_bUseCaptcha = m_bUseCaptcha;
    clone->m_strCaptchaLabel = m_strCaptchaLabel;
    clone->m_bMySQL = m_bMySQL;
    clone->m_strMySQLServer = m_strMySQLServer;
    clone->m_strMySQLUsername = m_strMySQLUsername;
    clone->m_strMySQLPassword = m_strMySQLPassword;
    clone->m_strMySQLDatabase = m_strMySQLDatabase;
    clone->m_strMySQLTable = m_strMySQLTable;
    clone->m_arrCustomFields = m_arrCustomFields;
    clone->m_bEditProfile = m_bEditProfile;
    // The copy shows its picture at once.
    clone->LoadButtonImage();
}

CBriselObject* CZizUvudizaSignup::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaSignup* clone = wxDynamicCast(GetClassInfo()->CreateObject(), CZizUvudizaSignup);
    clone->m_rect = m_rect;
    CloneBaseMembers(clone);
    CopyFieldsTo(clone);
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaSignup::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    auto items = [&](auto&... values) {
        if (storing)
            (ar << ... << values);
        else
            (ar >> ... >> values);
    };
    items(m_strFullnameLabel, m_strUsernameLabel, m_strPasswordLabel, m_strConfirmPasswordLabel, m_strEmailLabel);
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colText);
    items(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    items(m_nButtonType, m_strButton, m_strSuccessPage, m_nFormBorderWidth);
    SerializeColor(ar, m_colFormBorder);
    items(m_nSpacing, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight, m_nButtonWidth, m_nButtonBorderWidth);
    SerializeColor(ar, m_colButtonBackground);
    SerializeColor(ar, m_colButtonBorder);
    items(m_nEditboxBorderWidth);
    SerializeColor(ar, m_colEditboxBackground);
    SerializeColor(ar, m_colEditboxBorder);
    items(m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    items(m_strDatabaseFile, m_strMailFrom, m_strMailSubject, m_strMailMessage, m_strConfirmPasswordError,
          m_strUsernameInvalidError, m_strPasswordInvalidError, m_strFullnameInvalidError, m_strEmailInvalidError,
          m_strUsernameUsedError);
    // A slot older files hold: always written false, ignored when read.
    bool unused = false;
    items(unused);
    items(m_strAdminEmail, m_bUseCaptcha, m_strCaptchaLabel, m_bMySQL, m_strMySQLServer, m_strMySQLUsername,
          m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
    SerializeStringArray(ar, m_arrCustomFields);
    items(m_strEmptyError, m_strAccessDeniedPage, m_nActivation);
    if (storing || CBriselDoc::GetFileVersion(ar) > 209)
        items(m_strVerificatedPage);
    if (!storing)
    {
        ClampFields();
        LoadButtonImage();
    }
    return ar.IsOk();
}

// The object's files: the button picture.
int CZizUvudizaSignup::GetAssetCount()
{
    return CountFileFields({&m_strButtonImage});
}

wxString CZizUvudizaSignup::GetAssetFileName(int index)
{
    const wxString* field = FileFieldAt({&m_strButtonImage}, index);
    return field ? *field : wxString();
}

void CZizUvudizaSignup::SetAssetFileName(int index, wxString& file)
{
    if (wxString* field = FileFieldAt({&m_strButtonImage}, index))
        *field = file;
    LoadButtonImage();
    m_bAssetsModified = true;
}

bool CZizUvudizaSignup::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    m_strPublishError.clear();
    // The mail the scripts send goes through the mailer library beside the
    // page.
    bool copied = true;
    if (MembershipKinds::OnPhpPage(*this) && !CopyMailerLibrary(folder))
    {
        m_strPublishError = _("The mailer library could not be copied beside the page.");
        copied = false;
    }
    if (force && !m_bAssetsModified)
        return copied;
    if (m_nButtonType == ButtonImage && m_ButtonImage.IsLoaded() && !m_strButtonImage.empty() &&
        !PublishFile(folder, m_strButtonImage))
        return false;
    return copied;
}

SMembershipSettings CZizUvudizaSignup::Settings()
{
    SMembershipSettings settings;
    settings.m_bMySQL = m_bMySQL;
    settings.m_strDatabaseFile = m_strDatabaseFile;
    settings.m_strMySQLServer = m_strMySQLServer;
    settings.m_strMySQLUsername = m_strMySQLUsername;
    settings.m_strMySQLPassword = m_strMySQLPassword;
    settings.m_strMySQLDatabase = m_strMySQLDatabase;
    settings.m_strMySQLTable = m_strMySQLTable;
    settings.m_nExtraFields = static_cast<int>(std::min(m_arrCustomFields.size(), MaxCustomProfileFields));
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strSuccessPage);
    settings.m_strAccessDeniedPage = GetURLFromSmartLink(m_strAccessDeniedPage);
    return settings;
}

wxString CZizUvudizaSignup::CaptchaScriptName() const
{
    return m_strID.Lower() + wxS("_captcha.php");
}

namespace
{
// Whether the file tree of a file publisher holds a file at path (below the
// folder it is published in).
bool PublishesFile(const CArrayFileItem& items, const wxString& prefix, const wxString& path)
{
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        const wxString name = prefix + items[i].m_strName;
        if (items[i].m_bFolder ? PublishesFile(items[i].m_arrChildren, name + wxS("/"), path) : name == path)
            return true;
    }
    return false;
}

bool SitePublishes(CBriselDoc& doc, const std::vector<CBriselPageItem*>& items, const wxString& path)
{
    for (CBriselPageItem* item : items)
    {
        if (!item)
            continue;
        if (!item->IsFolder() && GetSitePath(doc, item, false) == path)
            return true;
        if (item->IsPage() && !item->m_Page.m_bDoNotPublish)
        {
            const wxString page = GetSitePath(doc, item, false);
            const wxString folder = page.Contains(wxS("/")) ? page.BeforeLast('/') + wxS("/") : wxString();
            for (CBriselObject* object : item->m_Page.m_arrObjects)
                if (const auto* publisher = wxDynamicCast(object, CWebFilePublisher))
                    if (PublishesFile(publisher->m_arrFileItems, folder, path))
                        return true;
        }
        if (SitePublishes(doc, item->m_arrChildren, path))
            return true;
    }
    return false;
}
} // namespace

bool CZizUvudizaSignup::SitePublishesCaptchaScript() const
{
    if (!m_pDoc || !m_pPageItem)
        return false;
    const wxString page = GetSitePath(*m_pDoc, m_pPageItem, false);
    const wxString folder = page.Contains(wxS("/")) ? page.BeforeLast('/') + wxS("/") : wxString();
    return SitePublishes(*m_pDoc, m_pDoc->m_arrPageItems, folder + CaptchaScriptName());
}

wxArrayString CZizUvudizaSignup::GetServerWrittenFolders() const
{
    wxArrayString folders;
    if (!m_pDoc || !m_pPageItem)
        return folders;
    SMembershipSettings settings = const_cast<CZizUvudizaSignup*>(this)->Settings();
    const wxString folder = MembershipDatabaseFolder(settings, GetSiteFolder(*m_pDoc, m_pPageItem));
    if (!folder.empty())
        folders.Add(wxString::Format(_("'%s' (the member database of '%s', and the file itself)"), folder, m_strID));
    return folders;
}

wxString CZizUvudizaSignup::GetPublishWarning() const
{
    CZizUvudizaSignup* self = const_cast<CZizUvudizaSignup*>(this);
    wxArrayString problems = MembershipSettingsProblems(self->Settings());
    for (const wxString& renamed : CustomProfileFieldNames(m_arrCustomFields).m_arrRenamed)
        problems.Add(renamed);
    if (m_bUseCaptcha && !SitePublishesCaptchaScript())
        problems.Add(wxString::Format(_("The captcha image script '%s' is not published beside the page: the form "
                                        "shows no code, and no sign-up is accepted. Add the script to the site, "
                                        "for example with a File Publisher on the page."),
                                      CaptchaScriptName()));
    if (!m_bEditProfile && !IsSignupMailAddress(m_strMailFrom))
        problems.Add(_("The sender address (From) is not one e-mail address: no mail is sent."));
    if (!m_bEditProfile && !m_strAdminEmail.empty() && !IsSignupMailAddress(m_strAdminEmail))
        problems.Add(_("The admin e-mail address is not one e-mail address: the owner gets no mail."));
    return wxJoin(problems, ' ', 0);
}

wxString CZizUvudizaSignup::GetCSS()
{
    const wxString selector = EscapeCSSIdentifier(m_strID);
    const MembershipKinds::SFormPartsLook look = MembershipKinds::FormPartsLookOf(*this);
    wxString css;
    auto line = [&css](const wxString& text) { css << text << kLineEnd; };
    line(wxS("#") + selector);
    line(wxS("{"));
    line(wxS("   background-color: ") + RGB2String(m_colFill) + wxS(";"));
    line(wxS("   border-color:") + RGB2String(m_colFormBorder) + wxS(";"));
    line(wxS("   border-width:") + Number(m_nFormBorderWidth) + wxS("px;"));
    line(wxS("   border-style: solid;"));
    line(wxS("   color: ") + RGB2String(m_colText) + wxS(";"));
    css << MembershipKinds::FormFontCss(look);
    line(wxS("   text-align: ") +
         wxString(m_nHorizontalAlign == 0 ? wxS("left") : m_nHorizontalAlign == 1 ? wxS("center") : wxS("right")) +
         wxS(";"));
    if (m_bUnderline)
        line(wxS("   text-decoration: underline;"));
    line(wxS("   border-spacing: ") + Number(m_nSpacing) + wxS("px;"));
    line(wxS("   width: ") + Number(m_rect.width - m_nMarginLeft - m_nMarginRight) + wxS("px;"));
    line(wxS("   height: ") + Number(m_rect.height - m_nMarginTop - m_nMarginBottom) + wxS("px;"));
    css << GetAnimationCSS();
    line(wxS("}"));
    css << MembershipKinds::FormPartsCss(selector, look);
    css << GetTransitionCSS(false);
    return css;
}

wxString CZizUvudizaSignup::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    return GetImportantSize(EscapeCSSIdentifier(m_strID), width, height, important);
}

void CZizUvudizaSignup::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxFont font = FormFont();
    const int H = std::max(2 * m_nEditboxBorderWidth + m_nEditboxHeight, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
    const wxString id = ToSafeAttribute(m_strID);
    const wxString field = id + wxS("_");
    // Off a PHP page the form is written without its PHP.
    const bool php = MembershipKinds::OnPhpPage(*this);
    const bool refill = php && m_bEditProfile;
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    auto echo = [](const wxString& expression) {
        return wxS("<?php echo htmlspecialchars(") + expression + wxS(", ENT_QUOTES, 'UTF-8'); ?>");
    };
    wxString html;
    html << wxS("<form name=\"") << m_strFormName << wxS("\" method=\"post\"")
         << (php ? wxS(" action=\"<?php echo htmlspecialchars(basename($_SERVER['SCRIPT_NAME']), ENT_QUOTES, 'UTF-8'); ?>\"")
                 : wxS(""))
         << wxS(" id=\"") << field << m_strFormName << wxS("\">") << kLineEnd;
    html << wxS("<input type=\"hidden\" name=\"form_name\" value=\"") << m_strFormName << wxS("\">") << kLineEnd;
    if (php)
        html << wxS("<?php echo MemberTokenField(); ?>") << kLineEnd;
    html << wxS("<table id=\"") << id << wxS("\">") << kLineEnd;
    if (!m_strTitle.empty())
    {
        const int T = MembershipKinds::Measure(m_strTitle, font).y + 4;
        html << wxS("<tr>") << kLineEnd << wxS("   <td class=\"") << id << wxS("_header\" colspan=\"2\" style=\"height:")
             << Number(T) << wxS("px;\">") << EscapeText(m_strTitle) << wxS("</td>") << kLineEnd << wxS("</tr>")
             << kLineEnd;
    }
    struct SRow
    {
        const wxString* label;
        const wxChar* name;
        const wxChar* type;
        const wxChar* value;
        const wxChar* autocomplete;
    };
    const SRow rows[] = {
        {&m_strFullnameLabel, wxS("fullname"), wxS("text"), wxS("$db_fullname"), wxS("name")},
        {&m_strUsernameLabel, wxS("username"), wxS("text"), wxS("$db_username"), wxS("username")},
        {&m_strPasswordLabel, wxS("password"), wxS("password"), nullptr, wxS("new-password")},
        {&m_strConfirmPasswordLabel, wxS("confirmpassword"), wxS("password"), nullptr, wxS("new-password")},
        {&m_strEmailLabel, wxS("email"), wxS("text"), wxS("$db_email"), wxS("email")},
    };
    auto labelCell = [&](const wxString& name, const wxString& label) {
        html << wxS("   <td style=\"height:") << Number(H) << wxS("px\"><label for=\"") << field << name << wxS("\">")
             << EscapeText(label) << wxS("</label></td>") << kLineEnd;
    };
    for (const SRow& row : rows)
    {
        html << wxS("<tr>") << kLineEnd;
        labelCell(row.name, *row.label);
        html << wxS("   <td style=\"text-align:left\"><input class=\"") << id << wxS("_input\" name=\"") << row.name
             << wxS("\" type=\"") << row.type << wxS("\" id=\"") << field << row.name << wxS("\" autocomplete=\"")
             << row.autocomplete << wxS("\"");
        if (refill && row.value)
            html << wxS(" value=\"") << echo(row.value) << wxS("\"");
        html << wxS("></td>") << kLineEnd << wxS("</tr>") << kLineEnd;
    }
    for (size_t k = 0; k < names.m_arrNames.size(); ++k)
    {
        const SCustomProfileField custom = ParseCustomProfileField(m_arrCustomFields[k]);
        const wxString name = names.m_arrNames[k];
        const wxString extra = wxString::Format(wxS("$db_extra[%d]"), static_cast<int>(k));
        html << wxS("<tr>") << kLineEnd;
        labelCell(name, custom.m_strTitle);
        if (custom.IsText())
        {
            html << wxS("   <td style=\"text-align:left\"><input class=\"") << id << wxS("_input\" name=\"")
                 << ToSafeAttribute(name) << wxS("\" type=\"text\" id=\"") << field << ToSafeAttribute(name) << wxS("\"");
            if (refill)
                html << wxS(" value=\"") << echo(extra) << wxS("\"");
            html << wxS("></td>") << kLineEnd;
        }
        else
        {
            html << wxS("<td style=\"text-align:left\">") << kLineEnd;
            html << wxS("   <select class=\"") << id << wxS("_input\" name=\"") << ToSafeAttribute(name) << wxS("\" id=\"")
                 << field << ToSafeAttribute(name) << wxS("\" style=\"width:")
                 << Number(2 * m_nEditboxBorderWidth + m_nEditboxWidth) << wxS("px;height:")
                 << Number(2 * m_nEditboxBorderWidth + m_nEditboxHeight) << wxS("px;\">") << kLineEnd;
            for (const wxString& option : CustomProfileFieldOptions(custom.m_strOptions))
            {
                html << wxS("      <option value=\"") << ToSafeAttribute(option) << wxS("\"");
                if (refill)
                    html << wxS("<?php echo ") << extra << wxS(" === '") << EscapePHPString(option)
                         << wxS("' ? ' selected' : ''; ?>");
                html << wxS(">") << HtmlEncodeTextEx(option, true) << wxS("</option>") << kLineEnd;
            }
            html << wxS("   </select>") << kLineEnd << wxS("</td>") << kLineEnd;
        }
        html << wxS("</tr>") << kLineEnd;
    }
    if (m_bUseCaptcha)
    {
        html << wxS("<tr>") << kLineEnd << wxS("   <td>&nbsp;</td><td style=\"text-align:left;height:34px\"><img src=\"")
             << ToSafeAttribute(CaptchaScriptName())
             // Each showing of the form asks for a new picture, never one the
             // browser kept: the code of the last one was used up.
             << (php ? wxS("?<?php echo bin2hex(random_bytes(8)); ?>") : wxS(""))
             << wxS("\" alt=\"\" style=\"border-width:0;width:100px;height:34px;\"></td>") << kLineEnd << wxS("</tr>")
             << kLineEnd;
        html << wxS("<tr>") << kLineEnd;
        labelCell(wxS("captcha"), m_strCaptchaLabel);
        html << wxS("   <td style=\"text-align:left\"><input class=\"") << id
             << wxS("_input\" name=\"captcha\" type=\"text\" id=\"") << field << wxS("captcha\" autocomplete=\"off\"></td>")
             << kLineEnd << wxS("</tr>") << kLineEnd;
    }
    // The script's message, escaped: it may hold a field's title.
    html << wxS("<tr>") << kLineEnd << wxS("   <td colspan=\"2\">")
         << (php ? wxS("<?php echo htmlspecialchars($error_message, ENT_QUOTES, 'UTF-8'); ?>") : wxS(""))
         << wxS("</td>") << kLineEnd << wxS("</tr>") << kLineEnd;
    html << wxS("<tr>") << kLineEnd;
    if (m_nVerticalAlign == 1)
        html << wxS("   <td>&nbsp;</td><td style=\"text-align:left;vertical-align:bottom\">");
    else if (m_nVerticalAlign == 0)
        html << wxS("   <td style=\"text-align:left;vertical-align:bottom\" colspan=\"2\">");
    else
        html << wxS("   <td style=\"text-align:right;vertical-align:bottom\" colspan=\"2\">");
    const wxString submit = m_bEditProfile ? wxS("update") : wxS("signup");
    // A picture button whose picture is missing is published as the submit
    // button: the form can still be sent.
    const bool picture = m_nButtonType == ButtonImage && (IsURL(m_strButtonImage) || m_ButtonImage.IsLoaded());
    if (m_nButtonType == ButtonSubmit || (m_nButtonType == ButtonImage && !picture))
        html << wxS("<input class=\"") << id << wxS("_button\" type=\"submit\" name=\"") << submit << wxS("\" value=\"")
             << ToSafeLineAttribute(m_strButton) << wxS("\" id=\"") << field << submit << wxS("\">");
    else if (picture)
        html << wxS("<input type=\"image\" name=\"") << submit << wxS("\" id=\"") << field << submit << wxS("\" src=\"")
             << ToSafeAttribute(EncodeURL(MembershipKinds::PublishedImageSource(m_strButtonImage))) << wxS("\" alt=\"")
             << ToSafeLineAttribute(m_strButton) << wxS("\">");
    else
        html << wxS("<a id=\"") << field << submit
             << wxS("\" href=\"#\" onclick=\"this.closest('form').requestSubmit();return false;\">")
             << EscapeText(m_strButton) << wxS("</a>");
    html << wxS("</td>") << kLineEnd << wxS("</tr>") << kLineEnd << wxS("</table>") << kLineEnd << wxS("</form>")
         << kLineEnd;
    out += MembershipKinds::OwnFormVariables(*this, html);
}
