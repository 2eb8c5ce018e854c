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
#include "objects/membership/MembershipPageRows.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <algorithm>

// Lays out, draws, stores and publishes a form table with five fixed fields, custom fields, an
// optional captcha, a message row and a button. Numbers read from the project file are clamped
// first; CalculateObjectSizes derives from them the rectangles that Draw paints, while MinimumSize
// and PublishedSize work out the needed room separately. WriteHTMLCode writes the same rows as
// HTML with embedded PHP. m_bEditProfile switches the class between sign-up and profile editing:
// it decides the pages offered, the refilled values, the mail checks and the submit name. A change
// to the rows has to be carried through all of these methods.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaSignup, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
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

CZizUvudizaSignup::CZizUvudizaSignup(const wxRect& rect) : CMembershipForm(rect)
{
    CommonConstruct();
}

void CZizUvudizaSignup::CommonConstruct()
{
    // Both constructors come through here, so a form made from a rectangle and one made by the
    // class registry start with the same widths.
    m_nEditboxWidth = 150;
    m_nButtonWidth = 90;
}

wxString CZizUvudizaSignup::GetName()
{
    return wxS("Signup");
}

int CZizUvudizaSignup::GetImageIndex()
{
    return 73;
}

std::vector<CMembershipForm::SPageRow> CZizUvudizaSignup::PageRows()
{
    // The pages its rows offer: the edit-profile form turns strangers away,
    // the sign-up sends a verified member on.
    if (m_bEditProfile)
        return {{MembershipPageRows::AccessDeniedPage, &m_strAccessDeniedPage}, {MembershipPageRows::SuccessPage, &m_strSuccessPage}};
    // The rows hold the addresses of this object's own strings, so they are valid only as long as
    // the object lives.
    return {{MembershipPageRows::SuccessPage, &m_strSuccessPage}, {MembershipPageRows::VerificatedPage, &m_strVerificatedPage}};
}


void CZizUvudizaSignup::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CMembershipForm::ReplaceColor(oldColour, newColour, kind);
    // The form's own border band is a border colour like the others.
    ReplaceColorHelper(m_colFormBorder, oldColour, newColour, kind, 2);
}

void CZizUvudizaSignup::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // Works on the members in place through their addresses. A new text is reached by find and
    // replace only once it is listed here.
    for (wxString* text : {&m_strFullnameLabel, &m_strUsernameLabel, &m_strPasswordLabel, &m_strCaptchaLabel,
                           &m_strConfirmPasswordLabel, &m_strEmailLabel, &m_strConfirmPasswordError,
                           &m_strUsernameInvalidError, &m_strPasswordInvalidError, &m_strFullnameInvalidError,
                           &m_strEmailInvalidError, &m_strUsernameUsedError, &m_strEmptyError, &m_strTooManyError, &m_strButton,
                           &m_strTitle})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}




// Runs after a record is read, so that the layout never works with wild numbers from a file: a
// border of 150 becomes 99, and an alignment of 7 becomes 2.
void CZizUvudizaSignup::ClampFields()
{
    auto clamp = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
    ClampFormNumbers();
    clamp(m_nFormBorderWidth, 0, 99);
    clamp(m_nActivation, 0, 2);
    clamp(m_nHorizontalAlign, -1, 2);
    clamp(m_nVerticalAlign, -1, 2);
}

// Places the rows from the top down and the button from the bottom up, both inside m_rect less
// border and spacing. Nothing is stored, so a caller gets rectangles that fit the present fields.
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
    // The widest label sets the label column, while textHeight is simply that of the label
    // measured last. Custom titles are not measured here, though MinimumSize does count them.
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
    // L is first the label column with its gap, then it is shifted so that both columns stand
    // centred. With labels of 80, spacing 4, boxes of 150 and an inner width of 300, L goes from
    // 84 to 84 + 150 - 117 = 117, which leaves 33 pixels on either side.
    int L = labelWidth + sp;
    const int columnWidth = m_nVerticalAlign == 1 ? std::max(ew, buttonWidth) : ew;
    L = L + R.width / 2 - (columnWidth + L) / 2;
    const int editX = R.x + L;
    // The taller of box and text rules the row. A box height of 18 with a border of 1 and text of
    // 15 gives boxHeight 18 + 2 + 2 = 22, and with spacing 4 a step of 26.
    const int rowHeight = std::max(m_nEditboxHeight, textHeight);
    const int boxHeight = rowHeight + 2 * eb + 2;
    const int step = boxHeight + sp;
    int y = R.y;
    if (!m_strTitle.empty())
    {
        const int titleHeight = MembershipKinds::Measure(m_strTitle, font).y;
        // The title takes its text height plus 4, and the first row starts one spacing below it;
        // without a title the rows start at the top and the title rectangle stays empty.
        layout.title = wxRect(R.x, R.y, R.width, titleHeight + 4);
        y = R.y + titleHeight + 4 + sp;
    }
    // From here on, last is the top of the row placed most recently and y the top of the next one.
    // The captcha and the message box are placed from last, so each row must update it.
    int last = y;
    for (int row = 0; row < 5; ++row)
    {
        layout.labels[row] = wxRect(R.x, y, L - sp, boxHeight);
        layout.boxes[row] = wxRect(editX, y, ew + 2 * eb, boxHeight);
        last = y;
        y += step;
    }
    // One label and one box are pushed for each custom field, in field order, because Draw pairs
    // them with the fields by index.
    for (size_t i = 0; i < m_arrCustomFields.size(); ++i)
    {
        layout.customLabels.push_back(wxRect(R.x, y, L - sp, boxHeight));
        layout.customBoxes.push_back(wxRect(editX, y, ew + 2 * eb, boxHeight));
        last = y;
        y += step;
    }
    if (m_bUseCaptcha)
    {
        // The picture has the 100 by 34 size that WriteHTMLCode gives it. With a step of 26,
        // spacing 4 and last at 200, it stands at 226 and its edit row at 226 + 34 + 4 = 264; last
        // moves there, so the message box follows at 290.
        layout.captchaImage = wxRect(editX, last + step, 100, 34);
        const int captchaY = layout.captchaImage.y + 34 + sp;
        layout.captchaLabel = wxRect(R.x, captchaY, L - sp, boxHeight);
        layout.captchaBox = wxRect(editX, captchaY, ew + 2 * eb, boxHeight);
        last = captchaY;
    }
    // The error box ends at the form's right edge, however wide the label
    // column is.
    const int errorWidth = std::max(0, std::min(L + ew, R.GetRight() + 1 - editX));
    // GetRight is the last pixel inside the rectangle, hence the added 1 in the width: an inner
    // left edge of 10, a width of 300 and editX 127 leave 309 + 1 - 127 = 183. A label column that
    // reaches past the edge gives 0, not a negative width.
    layout.error = wxRect(editX, last + step, errorWidth, rowHeight + 2);
    wxSize button(m_nButtonWidth, m_nButtonHeight);
    // Turns false for a picture button whose picture has no size. layout.button then stays empty,
    // which Draw recognises by its width.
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
        // The button is fixed to the bottom edge, whatever the number of rows above it, so a form
        // below its minimum size can have the two overlap.
        const int top = R.y + R.height - button.y - 1;
        // Alignment 1 puts the button under the edit boxes and 0 at the left edge; the other
        // values, -1 and 2, put it at the right edge.
        const int left = m_nVerticalAlign == 1 ? editX : m_nVerticalAlign == 0 ? R.x : R.x + R.width - button.x - 1;
        layout.button = wxRect(left, top, button.x, button.y);
    }
    return layout;
}

// Adds up the rows instead of asking CalculateObjectSizes, which would start from the present
// rectangle. Changes to the layout's rows or gaps have to be repeated here.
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
    // Only in this alignment does the button share the column of the edit boxes, so only then can
    // a wide button widen it.
    if (m_nVerticalAlign == 1 && buttonWidth > columnWidth)
        columnWidth = buttonWidth;
    // With text of 15, a box height of 18 and a border of 1, a row needs 20.
    const int minRow = std::max(textHeight, m_nEditboxHeight + 2 * m_nEditboxBorderWidth);
    int height = m_strTitle.empty() ? sp : minRow + 2 * sp + 4;
    // Six stands for the five fixed fields and the message row. With rows of 20, spacing 4, no
    // title and no custom fields, the height is 4 + 6 * 24 = 148 before the button.
    height += (static_cast<int>(m_arrCustomFields.size()) + 6) * (minRow + sp);
    // The picture of 34 with its gap, then the edit row with its own.
    if (m_bUseCaptcha)
        height += minRow + 2 * sp + 34;
    if (m_nButtonType == ButtonImage)
        height += ButtonImageSize().y;
    else if (m_nButtonType == ButtonSubmit)
        height += m_nButtonHeight;
    else
        height += textHeight;
    // The wider of two needs counts: labels of 80, boxes of 150, a border of 1 and spacing 4 ask
    // for 80 + 150 + 2 + 12 = 244, a button of 90 only for 98. The form's border is added on both
    // sides.
    const int width =
        std::max(labelWidth + columnWidth + 2 * m_nEditboxBorderWidth + 3 * sp, m_nButtonWidth + 2 * sp) +
        2 * m_nFormBorderWidth;
    return wxSize(width, height + sp + 2 * m_nFormBorderWidth);
}

// Describes the table that WriteHTMLCode writes and leaves the sum to PublishedTableSize. The
// description must follow the written rows: a form with two custom fields and a captcha has 5 + 2
// + 1 = 8 field rows, with a picture row and a message row besides.
wxSize CZizUvudizaSignup::PublishedSize()
{
    SPublishedTable table;
    table.title = m_strTitle;
    table.labels = {m_strFullnameLabel, m_strUsernameLabel, m_strPasswordLabel, m_strConfirmPasswordLabel,
                    m_strEmailLabel};
    for (const wxString& record : m_arrCustomFields)
        table.labels.push_back(FieldTitle(record));
    table.fieldRows = 5 + static_cast<int>(m_arrCustomFields.size());
    if (m_bUseCaptcha)
    {
        // The captcha's picture as the page writes it, above its edit box.
        const int captchaWidth = 100, captchaHeight = 34;
        table.labels.push_back(m_strCaptchaLabel);
        table.fieldColumn = captchaWidth;
        ++table.fieldRows;
        table.otherRows.push_back(captchaHeight);
    }
    // The row of the script's message, empty until it has one.
    table.otherRows.push_back(0);
    table.button = m_strButton;
    table.borderWidth = m_nFormBorderWidth;
    return PublishedTableSize(table);
}

bool CZizUvudizaSignup::FinishInsertion(CKindInsertion& insertion)
{
    // The browser breaks a label that finds no room in its cell: a new form
    // leaves room for every label on one line.
    MembershipKinds::GrowToPublished(*this, PublishedSize(), insertion);
    return true;
}


void CZizUvudizaSignup::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Worked out anew for each paint, so a changed field or size shows without any cache to
    // refresh.
    const SLayout layout = CalculateObjectSizes();
    DrawBackground(dc, m_nFormBorderWidth, m_colFormBorder);
    DrawTitle(dc, layout.title, m_strTitle);
    const int align = LabelAlignment();
    auto box = [&](const wxRect& rect) { DrawEditBox(dc, rect); };
    // Must keep the order in which CalculateObjectSizes fills labels and boxes, since the two are
    // matched by index.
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
        // A picture that is not loaded draws nothing on the canvas, although the published page
        // falls back to a submit button.
        if (m_ButtonImage.IsLoaded() && button.width > 1)
            m_ButtonImage.Draw(dc, button);
    }
    else if (m_nButtonType == ButtonSubmit)
    {
        if (button.width > 1)
        {
            // The whole button is filled with the border colour first, then the shrunken rectangle
            // with the background, so a border band remains: 90 by 25 with a border of 1 leaves 88
            // by 23 inside. The other way round the border would cover the background.
            FillRect(dc, button, m_colButtonBorder);
            button.Deflate(m_nButtonBorderWidth);
        }
        FillRect(dc, button, m_colButtonBackground);
        dc->DrawLabel(m_strButton, button, wxALIGN_CENTER);
    }
    else if (button.width > 1)
        dc->DrawLabel(m_strButton, button, wxALIGN_CENTER);
}

// CopyFormTo runs first for the fields shared with other forms; the rest are this class's own. A
// member left out here keeps its default in the copy, with no error to show for it.
void CZizUvudizaSignup::CopyFieldsTo(CZizUvudizaSignup* clone)
{
    CopyFormTo(*clone);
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
    clone->m_strTooManyError = m_strTooManyError;
    clone->m_nActivation = m_nActivation;
    clone->m_strAdminEmail = m_strAdminEmail;
    clone->m_strButton = m_strButton;
    clone->m_strSuccessPage = m_strSuccessPage;
    clone->m_strAccessDeniedPage = m_strAccessDeniedPage;
    clone->m_strVerificatedPage = m_strVerificatedPage;
    clone->m_nFormBorderWidth = m_nFormBorderWidth;
    clone->m_colFormBorder = m_colFormBorder;
    clone->m_strTitle = m_strTitle;
    clone->m_strMailFrom = m_strMailFrom;
    clone->m_strMailSubject = m_strMailSubject;
    clone->m_strMailMessage = m_strMailMessage;
    clone->m_bUseCaptcha = m_bUseCaptcha;
    clone->m_strCaptchaLabel = m_strCaptchaLabel;
    clone->m_arrCustomFields = m_arrCustomFields;
    clone->m_bEditProfile = m_bEditProfile;
    // The copy shows its picture at once.
    clone->LoadButtonImage();
}

CBriselObject* CZizUvudizaSignup::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // Created through the run-time class, so that a derived form is copied as its own class. That
    // class must declare itself to wxWidgets and have a default constructor; otherwise
    // GetClassInfo names the nearest ancestor that does. The default constructor takes no
    // rectangle, so it is set afterwards.
    CZizUvudizaSignup* clone = wxDynamicCast(GetClassInfo()->CreateObject(), CZizUvudizaSignup);
    clone->m_rect = m_rect;
    CloneBaseMembers(clone);
    CopyFieldsTo(clone);
    return FinishClone(clone, doc, item);
}

bool CZizUvudizaSignup::Serialize(wxSerialize& ar)
{
    // Calls the object base directly, because the shared form fields are written here, mixed with
    // this class's own. The order of the calls below is the file format: moving one makes existing
    // projects read into the wrong members.
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    Items(ar, m_strFullnameLabel, m_strUsernameLabel, m_strPasswordLabel, m_strConfirmPasswordLabel, m_strEmailLabel);
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colText);
    Items(ar, m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    Items(ar, m_nButtonType, m_strButton, m_strSuccessPage, m_nFormBorderWidth);
    SerializeColor(ar, m_colFormBorder);
    Items(ar, m_nSpacing, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight, m_nButtonWidth, m_nButtonBorderWidth);
    SerializeBoxColours(ar);
    Items(ar, m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    Items(ar, m_strDatabaseFile, m_strMailFrom, m_strMailSubject, m_strMailMessage, m_strConfirmPasswordError,
          m_strUsernameInvalidError, m_strPasswordInvalidError, m_strFullnameInvalidError, m_strEmailInvalidError,
          m_strUsernameUsedError);
    // A slot older files hold: always written false, ignored when read.
    bool unused = false;
    Items(ar, unused);
    Items(ar, m_strAdminEmail, m_bUseCaptcha, m_strCaptchaLabel, m_bMySQL, m_strMySQLServer, m_strMySQLUsername,
          m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
    SerializeStringArray(ar, m_arrCustomFields);
    Items(ar, m_strEmptyError, m_strAccessDeniedPage, m_nActivation);
    // Writing stores both late strings unconditionally, and reading takes each only from files
    // that hold it: the first from version 210 on, the second from 306 on. Reading one that is
    // absent would consume data belonging to whatever follows; skipped, the member keeps the value
    // it had.
    if (storing || CBriselDoc::GetFileVersion(ar) > 209)
        Items(ar, m_strVerificatedPage);
    // Files of earlier versions keep the text of the form's mode.
    if (storing || CBriselDoc::GetFileVersion(ar) > 305)
        Items(ar, m_strTooManyError);
    if (!storing)
    {
        // Only after reading: saving leaves the fields untouched.
        ClampFields();
        LoadButtonImage();
    }
    return ar.IsOk();
}

bool CZizUvudizaSignup::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    // Cleared first, so that a failure from an earlier publish is not reported again.
    m_strPublishError.clear();
    // The mail the scripts send goes through the mailer library beside the
    // page.
    bool copied = true;
    if (MembershipKinds::OnPhpPage(*this) && !CopyMailerLibrary(folder))
    {
        m_strPublishError = _("The mailer library could not be copied beside the page.");
        copied = false;
    }
    // The picture copy stands on the left of the && on purpose of order: it runs even when the
    // mailer library failed, and either failure makes the result false.
    return CopyButtonPicture(folder, force) && copied;
}

SMembershipSettings CZizUvudizaSignup::Settings()
{
    SMembershipSettings settings = StoreSettings();
    // The count is capped at the most custom fields the scripts handle; records beyond it stay in
    // the project.
    settings.m_nExtraFields = static_cast<int>(std::min(m_arrCustomFields.size(), MaxCustomProfileFields));
    // The settings carry resolved addresses, while the members keep the links as they were
    // entered.
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strSuccessPage);
    settings.m_strAccessDeniedPage = GetURLFromSmartLink(m_strAccessDeniedPage);
    return settings;
}

wxString CZizUvudizaSignup::CaptchaScriptName() const
{
    // The id Signup1 gives signup1_captcha.php. The form's picture and the publish check both take
    // the name from here, so they cannot drift apart.
    return m_strID.Lower() + wxS("_captcha.php");
}

namespace
{
// Whether the file tree of a file publisher holds a file at path (below the
// folder it is published in).
bool PublishesFile(const CArrayFileItem& items, const wxString& prefix, const wxString& path)
{
    // Names are built on the way down: prefix "shop/", folder "img" and file "a.png" give
    // "shop/img/a.png". A folder never matches by itself, and an empty tree gives false. The
    // comparison is case-sensitive.
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        const wxString name = prefix + items[i].m_strName;
        if (items[i].m_bFolder ? PublishesFile(items[i].m_arrChildren, name + wxS("/"), path) : name == path)
            return true;
    }
    return false;
}

// Searches the site tree depth first: the item's own path, then the files of the file publishers
// on a page that is published, then the item's children.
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
            // File publishers are taken to publish beside their page, so the page's folder is the
            // prefix: "shop/join.php" gives "shop/", and a page at the top gives an empty one.
            const wxString folder = page.Contains(wxS("/")) ? page.BeforeLast('/') + wxS("/") : wxString();
            for (CBriselObject* object : item->m_Page.m_arrObjects)
                if (const auto* publisher = wxDynamicCast(object, CWebFilePublisher))
                    if (PublishesFile(publisher->m_arrFileItems, folder, path))
                        return true;
        }
        // Reached for pages excluded from publishing as well, since their children are examined on
        // their own.
        if (SitePublishes(doc, item->m_arrChildren, path))
            return true;
    }
    return false;
}
} // namespace

bool CZizUvudizaSignup::SitePublishesCaptchaScript() const
{
    // A form that stands on no page has no folder to look in and counts as having no script.
    if (!m_pDoc || !m_pPageItem)
        return false;
    const wxString page = GetSitePath(*m_pDoc, m_pPageItem, false);
    const wxString folder = page.Contains(wxS("/")) ? page.BeforeLast('/') + wxS("/") : wxString();
    return SitePublishes(*m_pDoc, m_pDoc->m_arrPageItems, folder + CaptchaScriptName());
}


wxString CZizUvudizaSignup::GetPublishWarning() const
{
    // Settings is not a const method, hence the cast.
    CZizUvudizaSignup* self = const_cast<CZizUvudizaSignup*>(this);
    wxArrayString problems = MembershipSettingsProblems(self->Settings());
    for (const wxString& renamed : CustomProfileFieldNames(m_arrCustomFields).m_arrRenamed)
        problems.Add(renamed);
    if (m_bUseCaptcha && !SitePublishesCaptchaScript())
        problems.Add(wxString::Format(_("The captcha image script '%s' is not published beside the page: the form "
                                        "shows no code, and no sign-up is accepted. Add the script to the site, "
                                        "for example with a File Publisher on the page."),
                                      CaptchaScriptName()));
    // The mail addresses matter only to the sign-up mode. The sender is checked even when empty,
    // whereas an empty admin address is accepted and raises no warning.
    if (!m_bEditProfile && !IsSignupMailAddress(m_strMailFrom))
        problems.Add(_("The sender address (From) is not one e-mail address: no mail is sent."));
    if (!m_bEditProfile && !m_strAdminEmail.empty() && !IsSignupMailAddress(m_strAdminEmail))
        problems.Add(_("The admin e-mail address is not one e-mail address: the owner gets no mail."));
    // The escape character 0 matters: by default wxJoin escapes each separator found inside the
    // strings, which would put a backslash before every space of the messages.
    return wxJoin(problems, ' ', 0);
}

wxString CZizUvudizaSignup::GetCSS()
{
    return FormCss(m_nFormBorderWidth, m_colFormBorder, false, false);
}

wxString CZizUvudizaSignup::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // Inline styles outrank a style sheet's rules, so a breakpoint's size can take effect over
    // them only when marked important. A form without a document counts as having none.
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    return GetImportantSize(EscapeCSSIdentifier(m_strID), width, height, important);
}

// Gathers the whole form in html: a row of label and input for each field, then captcha, message
// and button. The PHP parts depend on php, so that the same markup also works on a page the server
// does not run.
void CZizUvudizaSignup::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxFont font = FormFont();
    // The row height is the box with its borders or a text line plus 2, whichever is larger: a
    // height of 18 with a border of 1 gives 20, against 15 + 2 = 17 for the text.
    const int H = std::max(2 * m_nEditboxBorderWidth + m_nEditboxHeight, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
    const wxString id = ToSafeAttribute(m_strID);
    const wxString field = id + wxS("_");
    // Off a PHP page the form is written without its PHP.
    const bool php = MembershipKinds::OnPhpPage(*this);
    // Stored values are written back only when a profile is edited, and only where PHP can supply
    // them.
    const bool refill = php && m_bEditProfile;
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    // Wraps a PHP expression, not a value. Its output lands inside a double-quoted attribute, so
    // quotes have to be encoded along with angle brackets.
    auto echo = [](const wxString& expression) {
        return wxS("<?php echo htmlspecialchars(") + expression + wxS(", ENT_QUOTES, 'UTF-8'); ?>");
    };
    wxString html;
    html << wxS("<form name=\"") << m_strFormName << wxS("\" method=\"post\"")
         << (php ? wxS(" action=\"<?php echo htmlspecialchars(basename($_SERVER['SCRIPT_NAME']), ENT_QUOTES, 'UTF-8'); ?>\"")
                 : wxS(""))
         << wxS(" id=\"") << field << m_strFormName << wxS("\">") << kLineEnd;
    html << wxS("<input type=\"hidden\" name=\"form_name\" value=\"") << m_strFormName << wxS("\">") << kLineEnd;
    html << TableStartHtml(php, id, id, m_strTitle, font);
    struct SRow
    {
        const wxString* label;
        const wxChar* name;
        const wxChar* type;
        const wxChar* value;
        const wxChar* autocomplete;
    };
    // The value column names the PHP variable that refills the field. The two password rows have
    // none, so a password is never sent back to the browser.
    const SRow rows[] = {
        {&m_strFullnameLabel, wxS("fullname"), wxS("text"), wxS("$db_fullname"), wxS("name")},
        {&m_strUsernameLabel, wxS("username"), wxS("text"), wxS("$db_username"), wxS("username")},
        {&m_strPasswordLabel, wxS("password"), wxS("password"), nullptr, wxS("new-password")},
        {&m_strConfirmPasswordLabel, wxS("confirmpassword"), wxS("password"), nullptr, wxS("new-password")},
        {&m_strEmailLabel, wxS("email"), wxS("text"), wxS("$db_email"), wxS("email")},
    };
    // The label's for attribute is built as the input's id is, from the form's prefix and the
    // field name, so that a click on the label reaches the input.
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
    // k ties together the generated name, the stored record and the PHP entry $db_extra[k], so all
    // three must stay in the same order.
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
            // The list is sized to match an edit box with its borders: 150 wide with a border of 1
            // gives 152px.
            html << wxS("   <select class=\"") << id << wxS("_input\" name=\"") << ToSafeAttribute(name) << wxS("\" id=\"")
                 << field << ToSafeAttribute(name) << wxS("\" style=\"width:")
                 << Number(2 * m_nEditboxBorderWidth + m_nEditboxWidth) << wxS("px;height:")
                 << Number(2 * m_nEditboxBorderWidth + m_nEditboxHeight) << wxS("px;\">") << kLineEnd;
            for (const wxString& option : CustomProfileFieldOptions(custom.m_strOptions))
            {
                html << wxS("      <option value=\"") << ToSafeAttribute(option) << wxS("\"");
                // For an option Red in the first custom field this writes a test of $db_extra[0]
                // === 'Red' that prints " selected" when it holds. The option is escaped here for
                // a PHP string, and separately for HTML in the value and the text.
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
    html << ButtonCellStart();
    // Names the button after the form's mode, and serves as the end of its id too.
    const wxString submit = m_bEditProfile ? wxS("update") : wxS("signup");
    // A picture button whose picture is missing is published as the submit
    // button: the form can still be sent.
    const bool picture = m_nButtonType == ButtonImage && (IsURL(m_strButtonImage) || m_ButtonImage.IsLoaded());
    // The three buttons post differently: a submit button sends its name and value, a picture
    // button sends click coordinates under its name, and the link sends no entry of its own.
    // requestSubmit, unlike submit, still runs the browser's validation and the form's submit
    // event.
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
    // The markup is kept apart from out until here, because OwnFormVariables has to work on this
    // form's text alone and not on what the page already holds.
    out += MembershipKinds::OwnFormVariables(*this, html);
}
