// CZizUvudizaAdmin: record, copy, canvas preview, minimum size, the inline
// frame's HTML and CSS.
#include "objects/membership/ZizUvudizaAdmin.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include <algorithm>

// Keeps the user administrator object on the design side and writes the inline frame that stands
// for it on the page. All state lies in the object's fields: Serialize and Clone carry them, Draw
// shows them as a sample list, and GetCSS and WriteHTMLCode turn them into the frame's style and
// markup. The frame name ties the object to its administration page, because the frame loads that
// name plus ".php". Settings gathers the data of the member store, which the folder queries and
// the publish warning read. A clear password is turned into a hash by SetAdminPassword, also while
// a record is being loaded.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaAdmin, CBriselObject);

const wxChar* const CZizUvudizaAdmin::SampleUsername = wxS("jdoe");
const wxChar* const CZizUvudizaAdmin::SampleFullname = wxS("John Doe");
const wxChar* const CZizUvudizaAdmin::SampleEmail = wxS("jdoe@example.com");

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The password a new administrator starts with, hashed once.
const wxString& DefaultHash()
{
    // The local static puts the hashing off until the first object is constructed and keeps the
    // result, so later constructions, those in Clone included, copy a string and hash nothing.
    static const wxString hash = CZizUvudizaProtectSinglePage::HashPassword(wxS("lemonade"));
    return hash;
}

void FillRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    // Without the transparent pen, DrawRectangle would also outline the area with whatever pen the
    // device context held last.
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(colour.IsOk() ? colour : *wxWHITE));
    dc->DrawRectangle(rect);
}
} // namespace

CZizUvudizaAdmin::CZizUvudizaAdmin()
{
    CommonConstruct();
}

CZizUvudizaAdmin::CZizUvudizaAdmin(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaAdmin::CommonConstruct()
{
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_colFill = wxColour(255, 255, 255);
    m_colText = wxColour(102, 102, 102);
    m_colBorder = wxColour(135, 135, 135);
    m_bHideOpacityRow = true;
    m_strAdminPasswordHash = DefaultHash();
}

wxString CZizUvudizaAdmin::GetName()
{
    return wxS("Admin");
}

int CZizUvudizaAdmin::GetImageIndex()
{
    return 65;
}

void CZizUvudizaAdmin::OnEditProperties()
{
}

bool CZizUvudizaAdmin::UseDIV()
{
    return false;
}

// The ranges are spelled out, so letters beyond ASCII are refused along with dots, slashes and
// quotes. WriteHTMLCode puts the name into attributes and a URL without escaping it, and
// CopyObjectSpecificFiles makes a file name of it; a wider set would need changes in both.
// "login_2" passes, while "my.page", an empty name and one of 101 characters fail.
bool CZizUvudizaAdmin::IsFrameName(const wxString& name)
{
    if (name.empty() || name.length() > 100)
        return false;
    for (wxUniChar c : name)
    {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

bool CZizUvudizaAdmin::SetAdminPassword(const wxString& password)
{
    if (!CZizUvudizaProtectSinglePage::PasswordProblem(password).empty())
        return false;
    // An empty password is stored as an empty string and not hashed, because HasAdminPassword and
    // the published page both read an empty hash as "no password".
    m_strAdminPasswordHash = password.empty() ? wxString() : CZizUvudizaProtectSinglePage::HashPassword(password);
    m_bStoredPasswordRefused = false;
    return true;
}

void CZizUvudizaAdmin::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTitle, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colTitleText, oldColour, newColour, kind, 4);
}

wxFont CZizUvudizaAdmin::FormFont() const
{
    return MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
}

// The widths of the four column texts plus 16, which is 4 for each column. Draw divides the box by
// the same sum, so a text added to one must be added to the other.
wxSize CZizUvudizaAdmin::MinimumSize()
{
    const wxFont font = FormFont();
    int width = 16;
    for (const wxString& text : {wxString(wxS("Username")), wxString(SampleFullname), wxString(SampleEmail),
                                wxString(wxS("Edit | Delete"))})
        width += MembershipKinds::Measure(text, font).x;
    return wxSize(width, 100);
}

void CZizUvudizaAdmin::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize minimum = MinimumSize();
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    CBriselObject::MoveTo(fitted, view);
}

void CZizUvudizaAdmin::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    if (m_nFrameBorderWidth > 0)
    {
        // The whole box is painted in the border colour and the fill then covers the deflated
        // inside, which leaves the border as a ring. Width 1 on a box of 200 by 120 leaves 198 by
        // 118.
        FillRect(dc, r, m_colBorder);
        r.Deflate(m_nFrameBorderWidth);
    }
    FillRect(dc, r, m_colFill);
    const wxFont font = FormFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(m_colTitleText.IsOk() ? m_colTitleText : *wxWHITE);
    const int h = MembershipKinds::Measure(wxS("Yy"), font).y;
    FillRect(dc, wxRect(r.x, r.y, r.width, h + 2), m_colTitle);
    const float wU = static_cast<float>(MembershipKinds::Measure(wxS("Username"), font).x);
    const float wF = static_cast<float>(MembershipKinds::Measure(SampleFullname, font).x);
    const float wE = static_cast<float>(MembershipKinds::Measure(SampleEmail, font).x);
    const float wA = static_cast<float>(MembershipKinds::Measure(wxS("Edit | Delete"), font).x);
    const float T = wU + wF + wE + wA + 16;
    const float W = static_cast<float>(r.width);
    // Each column gets its text's share of the inner width plus a gap of 4. With texts of 64, 48,
    // 80 and 48 pixels T is 256; an inner width of 512 gives 128 + 4 = 132, 96 + 4 = 100 and 160 +
    // 4 = 164, so the columns start at 0, 132, 232 and 396 and the last one takes what remains.
    const int s1 = static_cast<int>(wU / T * W) + 4;
    const int s2 = static_cast<int>(wF / T * W) + 4;
    const int s3 = static_cast<int>(wE / T * W) + 4;
    const int xs[] = {r.x, r.x + s1, r.x + s1 + s2, r.x + s1 + s2 + s3};
    const wxString headings[] = {wxS("Username"), wxS("Fullname"), wxS("Email"), wxS("Action")};
    for (int i = 0; i < 4; ++i)
        dc->DrawLabel(headings[i], wxRect(xs[i], r.y, r.width, h + 2), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    const wxString sample[] = {SampleUsername, SampleFullname, SampleEmail, wxS("Edit | Delete")};
    for (int i = 0; i < 4; ++i)
        dc->DrawLabel(sample[i], wxRect(xs[i], r.y + h + 4, r.width, h + 8), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

// The constructor fills in defaults, and the assignments replace them one by one, so a new field
// has to be added here as well as in Serialize. m_strPublishError is left out, since it tells of
// the source's own last publishing.
CBriselObject* CZizUvudizaAdmin::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaAdmin* clone = new CZizUvudizaAdmin(m_rect);
    CloneBaseMembers(clone);
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_colFill = m_colFill;
    clone->m_colText = m_colText;
    clone->m_colTitle = m_colTitle;
    clone->m_colTitleText = m_colTitleText;
    clone->m_strDatabaseFile = m_strDatabaseFile;
    clone->m_strAdminPasswordHash = m_strAdminPasswordHash;
    clone->m_bStoredPasswordRefused = m_bStoredPasswordRefused;
    clone->m_strFrameName = m_strFrameName;
    clone->m_nFrameBorderWidth = m_nFrameBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_bMySQL = m_bMySQL;
    clone->m_strMySQLServer = m_strMySQLServer;
    clone->m_strMySQLUsername = m_strMySQLUsername;
    clone->m_strMySQLPassword = m_strMySQLPassword;
    clone->m_strMySQLDatabase = m_strMySQLDatabase;
    clone->m_strMySQLTable = m_strMySQLTable;
    clone->m_arrCustomFields = m_arrCustomFields;
    clone->m_nSessionTimeout = m_nSessionTimeout;
    // With either pointer null the clone joins no document and is reached only through the
    // returned pointer.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaAdmin::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    // One list serves both directions, so values are read in the order they were written. The
    // record has no field names here: moving or inserting a value shifts all that follow it.
    auto items = [&](auto&... values) {
        if (storing)
            (ar << ... << values);
        else
            (ar >> ... >> values);
    };
    items(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleText);
    SerializeColor(ar, m_colBorder);
    // On storing this copy carries the hash out. On loading it receives the raw text, which must
    // not reach m_strAdminPasswordHash before it is known to be a hash.
    wxString password = m_strAdminPasswordHash;
    items(m_strDatabaseFile, password, m_strFrameName, m_nFrameBorderWidth, m_bMySQL, m_strMySQLServer,
          m_strMySQLUsername, m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
    SerializeStringArray(ar, m_arrCustomFields);
    items(m_nSessionTimeout);
    if (!storing)
    {
        // An older file holds the password in clear: only its hash is kept.
        // One that cannot be set is dropped rather than hashed in part:
        // nobody then signs in, and the publish says why.
        m_bStoredPasswordRefused = false;
        // A stored hash is taken over as it is, because hashing it again would make the owner's
        // password stop matching. Any other text that is not empty counts as a clear password.
        if (password.empty())
            m_strAdminPasswordHash.clear();
        else if (CZizUvudizaProtectSinglePage::IsPasswordHash(password))
            m_strAdminPasswordHash = password;
        else if (!SetAdminPassword(password))
        {
            // SetAdminPassword leaves the former hash in place when it refuses, here the one set
            // by the constructor, so it has to be cleared explicitly.
            m_strAdminPasswordHash.clear();
            m_bStoredPasswordRefused = true;
        }
        m_nFontSize = std::clamp(m_nFontSize, 1, 1000);
        m_nFrameBorderWidth = std::clamp(m_nFrameBorderWidth, 0, 99);
        m_nSessionTimeout = std::clamp(m_nSessionTimeout, 0, 99999);
    }
    return ar.IsOk();
}

// The two ranges repeat those in Serialize and have to be changed together with them.
void CZizUvudizaAdmin::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nSessionTimeout, 0, 99999}, {m_nFrameBorderWidth, 0, 99}});
}

SMembershipSettings CZizUvudizaAdmin::Settings() const
{
    SMembershipSettings settings = MembershipStoreOf(*this);
    settings.m_strPageFolder = MembershipKinds::PageFolder(*this);
    // Rows beyond MaxCustomProfileFields are not counted, so the store is described with no more
    // extra fields than that limit.
    settings.m_nExtraFields = static_cast<int>(std::min(m_arrCustomFields.size(), MaxCustomProfileFields));
    return settings;
}

wxArrayString CZizUvudizaAdmin::GetServerWrittenFolders() const
{
    // The site folder is worked out from the document and the page item, so an object that has not
    // been placed on a page reports no folders.
    if (!m_pDoc || !m_pPageItem)
        return wxArrayString();
    return MembershipWrittenFolders(Settings(), GetSiteFolder(*m_pDoc, m_pPageItem), m_strID);
}

wxArrayString CZizUvudizaAdmin::GetServerClosedFolders() const
{
    if (!m_pDoc || !m_pPageItem)
        return wxArrayString();
    return MembershipClosedFolders(Settings(), GetSiteFolder(*m_pDoc, m_pPageItem));
}

wxString CZizUvudizaAdmin::GetPublishWarning() const
{
    wxArrayString problems = MembershipSettingsProblems(Settings());
    for (const wxString& renamed : CustomProfileFieldNames(m_arrCustomFields).m_arrRenamed)
        problems.Add(renamed);
    if (!IsFrameName(m_strFrameName))
        problems.Add(_("The frame name may hold only letters, digits, \"_\" and \"-\": the administration page is "
                       "not published."));
    else if (m_pDoc)
    {
        std::vector<CBriselPageItem*> pages;
        m_pDoc->GetAllPages(pages);
        // The names are compared without regard to case, since "LoginAdmin.php" and
        // "loginadmin.php" are one file on a server whose file system ignores case.
        const wxString file = m_strFrameName + wxS(".php");
        for (CBriselPageItem* page : pages)
            if (page && (page->m_strName + wxS(".") + GetWrittenExtension(page->m_Page)).CmpNoCase(file) == 0)
                problems.Add(wxString::Format(_("The administration page \"%s\" has the file name of a page of the "
                                                "site: one overwrites the other."),
                                              file));
    }
    if (!HasAdminPassword())
        problems.Add(m_bStoredPasswordRefused
                         ? _("The administrator's password the project held has a NUL character or more than 72 "
                             "bytes, which the server cannot check whole: nobody can sign in until a new password is "
                             "set.")
                         : _("The administration page has no password: nobody can sign in."));
    // The escape character 0 switches off wxJoin's escaping; the blanks inside the messages would
    // otherwise each get a backslash.
    return wxJoin(problems, ' ', 0);
}

wxString CZizUvudizaAdmin::GetCSS()
{
    wxString css;
    // The same ID is escaped as a CSS identifier here and as an attribute value in WriteHTMLCode,
    // as the two syntaxes have different rules.
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   border-color: ") << RGB2String(m_colBorder) << wxS(";") << kLineEnd;
    css << wxS("   border-width: ") << wxString::Format(wxS("%d"), m_nFrameBorderWidth) << wxS("px;") << kLineEnd;
    css << wxS("   border-style: solid;") << kLineEnd;
    css << GetAnimationCSS();
    css << wxS("}") << kLineEnd;
    css << GetTransitionCSS(false);
    return css;
}

void CZizUvudizaAdmin::WriteHTMLCode(CPageBuffer& out, bool publish)
{
    // A refused name falls back to a fixed one to keep the markup well formed. Publishing does not
    // follow this fallback: CopyObjectSpecificFiles fails on such a name.
    const wxString frame = IsFrameName(m_strFrameName) ? m_strFrameName : wxString(wxS("loginadmin"));
    wxString html;
    html << wxS("<iframe id=\"") << ToSafeAttribute(m_strID) << wxS("\" name=\"") << frame
         << wxS("\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_"
                "INDEX$;");
    if (!publish)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\" src=\"./") << frame << wxS(".php\" title=\"User administrator\"");
    if (!UseHTML5())
        html << wxS(" frameborder=\"0\"");
    html << wxS("></iframe>");
    out += html;
}
