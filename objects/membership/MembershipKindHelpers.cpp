// What the login tools share.
#include "objects/membership/MembershipKindHelpers.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/AddressMap.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"
#include "objects/KindInsertion.h"
#include "objects/TextMeasurer.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/script/WebHtml.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Backs the login tools with fonts, inspector rows, page addresses and the list of member stores
// that the site's login objects use. SiteStores walks the pages and gives each store a text key;
// GuardStores and MapMemberStore match a guard's saved key against that list, and
// SerializeGuardSettings keeps the key in the record. The key's format is therefore stored data,
// and the functions that build it and take it apart must agree on its "mysql:" and "file:"
// prefixes. The store list is not cached: each request walks the site again.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};
// Untranslated row names: ApplyFontRow recognises its rows by them, whatever language the labels
// are shown in.
const char kFontFamilyRow[] = "Font Family";
const char kFontSizeRow[] = "Font Size";
} // namespace

namespace MembershipKinds
{
// The size is bounded before scaling, and the result is raised to 1 again because scaling down a
// small size could leave 0.
wxFont TextFont(const wxString& face, int size, bool bold, bool italic, bool underline)
{
    const int scaled = std::max(1, CBriselApp::ScaleFont(std::clamp(size, 1, 1000)));
    return wxFont(scaled, wxFONTFAMILY_DEFAULT, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, underline, face);
}

wxSize Measure(const wxString& text, const wxFont& font)
{
    return MeasureText(text, font);
}

// Only ever enlarges, each side on its own: an object of 200 x 50 with a published size of 180 x
// 80 becomes 200 x 80. MoveTo is used instead of setting m_rect, so that a kind's own minimum size
// still applies.
void GrowToPublished(CBriselObject& object, const wxSize& published, CKindInsertion& insertion)
{
    // An object that is already large enough returns here, with the running drag left alone.
    if (object.m_rect.width >= published.x && object.m_rect.height >= published.y)
        return;
    // The drag ends first: its release would give back the dragged size.
    if (insertion.endDrag)
        insertion.endDrag();
    wxRect rect = object.m_rect;
    rect.width = std::max(rect.width, published.x);
    rect.height = std::max(rect.height, published.y);
    object.MoveTo(rect, insertion.view);
}

// An object that is not on a page yet counts as being on a PHP page.
bool OnPhpPage(const CBriselObject& object)
{
    return !object.m_pPageItem || GetWrittenExtension(object.m_pPageItem->m_Page) == wxS("php");
}

wxString PageFolder(const CBriselObject& object)
{
    return object.m_pDoc && object.m_pPageItem ? GetSiteFolder(*object.m_pDoc, object.m_pPageItem) : wxString();
}

// Gives the full address of the object's page, or an empty string when the site's address can't
// serve as a base. Callers must be ready for the empty result.
wxString PageAddress(const CBriselObject& object)
{
    if (!object.m_pDoc || !object.m_pPageItem)
        return wxString();
    wxString site = object.m_pDoc->m_strSiteURL;
    site.Trim(true).Trim(false);
    // The lower-case copy is for the scheme test alone; the address returned keeps its own case.
    const wxString lower = site.Lower();
    // An address with white space, quotes, angle brackets, a backslash or a null character inside
    // is refused whole, not repaired. Spaces at the ends were trimmed above and do no harm.
    if ((!lower.StartsWith(wxS("http://")) && !lower.StartsWith(wxS("https://"))) || IsExampleSiteAddress(site) ||
        site.find_first_of(wxS("\r\n\t \"'<>\\")) != wxString::npos || site.find(wxUniChar(0)) != wxString::npos)
        return wxString();
    // All trailing slashes go, so that the one added below is the only one before the page's path.
    while (site.EndsWith(wxS("/")))
        site.RemoveLast();
    return site + wxS("/") + GetSitePath(*object.m_pDoc, object.m_pPageItem, true);
}

// A web address is used as it stands. A local file is reduced to its bare name below its publish
// folder: with the folder "images", logo.png becomes images/logo.png.
wxString PublishedImageSource(const wxString& file)
{
    if (IsURL(file))
        return file;
    const wxString folder = CBriselApp::GetPublishSubFolder(file);
    const wxString name = StripFileName(file);
    return folder.empty() ? name : folder + wxS("/") + name;
}

wxArrayString FontFaces(const wxString& stored)
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    // Plain code order, so capitals sort before small letters whatever the locale.
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    wxArrayString kept;
    for (const wxString& face : faces)
        if (CBriselApp::IsWebSafeFont(face) && kept.Index(face) == wxNOT_FOUND)
            kept.Add(face);
    // With no web safe face installed, the stored face becomes the single entry, so the list is
    // never empty and AddFontRows can fall back to index 0.
    if (kept.empty())
        kept.Add(stored);
    return kept;
}

wxArrayString FontSizes()
{
    wxArrayString sizes;
    for (int size : kFontSizes)
        sizes.Add(wxString::Format(wxS("%d"), size));
    return sizes;
}

// The property's value is an index into the list. A face or size that is not listed shows the
// first entry while the stored value stays: a size of 17 is shown as 6 and remains 17 until the
// row is applied.
void AddFontRows(wxPropertyGridPage* page, const wxString& face, int size)
{
    const wxArrayString faces = FontFaces(face);
    const int at = faces.Index(face, true);
    page->Append(new wxEnumProperty(_("Font Family"), kFontFamilyRow, faces, wxArrayInt(), at < 0 ? 0 : at));
    const wxArrayString sizes = FontSizes();
    const int sizeAt = sizes.Index(wxString::Format(wxS("%d"), size));
    page->Append(new wxEnumProperty(_("Font Size"), kFontSizeRow, sizes, wxArrayInt(), sizeAt < 0 ? 0 : sizeAt));
}

// The result tells whether the row was one of the two font rows, not whether the value was taken:
// an empty face or a bad size also returns true and leaves the stored value alone.
bool ApplyFontRow(wxPGProperty* property, wxString& face, int& size)
{
    const wxString name = property->GetBaseName();
    if (name != kFontFamilyRow && name != kFontSizeRow)
        return false;
    // Takes the text shown, not the index, so the result doesn't depend on the order of the lists.
    const wxString shown = property->GetValueAsString(0);
    if (name == kFontFamilyRow)
    {
        if (!shown.empty())
            face = shown;
        return true;
    }
    long number = 0;
    // Text that is no number, or a number outside 1..1000, is dropped. The check on the long comes
    // before the cast, so a huge value can't wrap round to a valid size.
    if (shown.ToLong(&number) && number > 0 && number <= 1000)
        size = static_cast<int>(number);
    return true;
}

wxColour ColourValue(wxPGProperty* property, const wxColour& stored)
{
    const wxVariant value = property->GetValue();
    // The type is checked before the conversion, because reading a colour out of a variant of
    // another type is an error in wxWidgets.
    if (value.GetType() != "wxColour")
        return stored;
    wxColour colour;
    colour << value;
    return colour.IsOk() ? colour : stored;
}

// The new snippet goes to the document, or straight into the page's list when there is a page but
// no document. With neither, the returned pointer is the only hold on it, and the caller has to
// keep it.
CWebHtml* AddSnippet(CBriselObject& object, const wxRect& rect, int type, const wxString& description,
                     const wxString& html)
{
    CWebHtml* snippet = new CWebHtml(rect);
    snippet->m_pDoc = object.m_pDoc;
    snippet->m_pPageItem = object.m_pPageItem;
    if (object.m_pDoc && object.m_pPageItem)
        object.m_pDoc->Add(object.m_pPageItem, snippet);
    else if (object.m_pPageItem)
        object.m_pPageItem->m_Page.m_arrObjects.push_back(snippet);
    snippet->m_strDescription = description;
    snippet->m_nType = type;
    // The snippet is a frozen copy: it carries the module itself, which
    // the page does not fill in for it.
    wxString code = html;
    // Only the first placeholder is replaced. BeforeLast cuts the module's closing line end, and
    // would give an empty string for a code without any CR, so the module's text has to contain
    // one.
    code.Replace(MembershipModulePlaceholder(), MembershipModuleCode().BeforeLast('\r'), false);
    snippet->m_strHtml = code;
    return snippet;
}

// Without a page the language is passed as an empty string.
wxString DenyCode(const CBriselObject& object, const wxString& resolvedLink)
{
    return MembershipAccessDeniedCode(resolvedLink,
                                      object.m_pPageItem ? object.m_pPageItem->m_Page.m_strLanguage : wxString());
}

namespace
{
// What tells a store from another in the project: a flat file by its path
// below the site root (or its own whole path), a table by its server,
// database and name.
wxString StoreKey(const SMembershipSettings& settings, const wxString& pageFolder)
{
    // The user name and password are not part of the key: two logins that reach the same table
    // through different accounts share one store.
    if (settings.m_bMySQL)
        return wxS("mysql:") + settings.m_strMySQLServer + wxS("/") + settings.m_strMySQLDatabase + wxS("/") +
               settings.m_strMySQLTable;
    wxString file = settings.m_strDatabaseFile;
    // Both kinds of slash must give the same key, and the name is cut off at the last "/".
    file.Replace(wxS("\\"), wxS("/"));
    const wxString name = file.AfterLast('/');
    const wxString folder = MembershipDatabaseFolder(settings, pageFolder);
    // A file usersdb.php in the folder "members" gives "file:members/usersdb.php"; in the folder
    // "." it gives "file:usersdb.php".
    return wxS("file:") + (folder == wxS(".") ? name : folder + wxS("/") + name);
}

wxString StoreLabel(const SMembershipSettings& settings, const wxString& key)
{
    if (settings.m_bMySQL)
        return wxString::Format(_("MySQL table '%s' of database '%s' on '%s'"), settings.m_strMySQLTable,
                                settings.m_strMySQLDatabase, settings.m_strMySQLServer);
    // Skips the five characters of "file:". The path comes from the key, so the label shows it
    // below the site root and not as the login holds it.
    return wxString::Format(_("Flat file '%s'"), key.Mid(5));
}
} // namespace

// Lists each store once, in the order its first login is met. That login supplies the label and
// the code; later logins with the same key only add their ids. A guard without a document gets an
// empty list.
std::vector<SSiteStore> SiteStores(CBriselObject& guard)
{
    std::vector<SSiteStore> stores;
    if (!guard.m_pDoc)
        return stores;
    std::vector<CBriselPageItem*> pages;
    guard.m_pDoc->GetAllPages(pages);
    for (CBriselPageItem* page : pages)
    {
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            auto* login = wxDynamicCast(object, CZizUvudizaLogin);
            // Logins on pages that are not written as PHP are passed over, so a store used only by
            // them is not listed.
            if (!login || !OnPhpPage(*login))
                continue;
            // A copy, as the file path and page folder are rewritten below for the guard's page
            // and the login must keep its own.
            SMembershipSettings settings = login->Settings();
            // The key has to be made before that rewriting, with the folder of the login's page,
            // or the same file would get a different key for guards on different pages.
            const wxString key = StoreKey(settings, GetSiteFolder(*guard.m_pDoc, page));
            auto known = std::find_if(stores.begin(), stores.end(),
                                      [&key](const SSiteStore& store) { return store.m_strKey == key; });
            if (known != stores.end())
            {
                known->m_arrLogins.Add(login->m_strID);
                continue;
            }
            // A relative file is relative to the login's page: from the
            // guard's page it is in that page's folder.
            const wxString file = settings.m_strDatabaseFile;
            // Table stores and paths from the root mean the same on every page, and a login on the
            // guard's own page already has the right path.
            if (!settings.m_bMySQL && !file.StartsWith(wxS("/")) && page != guard.m_pPageItem)
            {
                wxString link = wxString::Format(wxS("smartlink://page%05d"), page->m_nPageID);
                // The link from the guard's page to the login's page shows the way to its folder:
                // from "../shop/login.php" the part up to the last slash is kept, and
                // "./usersdb.php" becomes "../shop/./usersdb.php". A link without a slash means
                // the same folder, so the path stays.
                const wxString url = guard.GetURLFromSmartLink(link);
                const int slash = url.Find('/', true);
                if (slash != wxNOT_FOUND && !url.Contains(wxS("://")))
                    settings.m_strDatabaseFile = url.Left(slash + 1) + file;
            }
            // The path is now seen from the guard's page, so the folder it is resolved against
            // must be the guard's too.
            settings.m_strPageFolder = PageFolder(guard);
            SSiteStore store;
            store.m_strKey = key;
            store.m_strLabel = StoreLabel(login->Settings(), key);
            store.m_strCode = MembershipStoreCode(settings);
            store.m_arrLogins.Add(login->m_strID);
            stores.push_back(store);
        }
    }
    return stores;
}

// An empty key stands for every store of the site. The code lists the matching stores as a PHP
// array, and m_nSiteStores counts all the site's stores, not only the matching ones.
SGuardStores GuardStores(CBriselObject& guard, const wxString& key)
{
    SGuardStores guarded;
    const std::vector<SSiteStore> stores = SiteStores(guard);
    guarded.m_nSiteStores = stores.size();
    wxString list;
    for (const SSiteStore& store : stores)
        if (key.empty() || store.m_strKey == key)
            list << (list.empty() ? wxS("") : wxS(", ")) << store.m_strCode;
    // With a key named, a missing store still gives "array()", a list that admits nobody, and
    // m_bNamed tells the caller of it. Member names belong to that one store, so they count as
    // bound.
    if (!key.empty())
    {
        // A store no login uses any more admits nobody.
        guarded.m_bNamed = !list.empty();
        guarded.m_strCode = wxS("array(") + list + wxS(")");
        guarded.m_bNamesBound = true;
        return guarded;
    }
    guarded.m_bNamed = true;
    // A site without any store gives an empty string here, and not the "array()" of a named store
    // that is gone; the two cases must stay apart.
    guarded.m_strCode = list.empty() ? wxString() : wxS("array(") + list + wxS(")");
    // Without a named store, member names are clear only while there is at most one store they
    // could belong to.
    guarded.m_bNamesBound = stores.size() <= 1;
    return guarded;
}

// Returns an empty string when there is nothing to warn of. The missing store is tested first,
// since a named key always counts as bound and would never reach the second message.
wxString GuardStoresProblem(CBriselObject& guard, const wxString& key, bool namesMembers)
{
    const SGuardStores stores = GuardStores(guard, key);
    if (!stores.m_bNamed)
        return _("The member store it admits is used by no login object of the site any more: it admits nobody. "
                 "Choose its Member Store again.");
    if (namesMembers && !stores.m_bNamesBound)
        return wxString::Format(_("The site's login objects log members in to %u member stores and it names none: "
                                  "the member names it lists could be members of any of them, so it takes none of "
                                  "them. Choose its Member Store."),
                                static_cast<unsigned>(stores.m_nSiteStores));
    return wxString();
}

namespace
{
// How a note names a store it knows by its key only.
wxString StoreKeyLabel(const wxString& key)
{
    // Takes the key apart from the right, so slashes in the server's part stay with the server:
    // "mysql:db1/site/users" gives table users, database site and server db1. A key with neither
    // prefix is shown as it is.
    wxString rest;
    if (key.StartsWith(wxS("mysql:"), &rest))
    {
        const wxString table = rest.AfterLast('/');
        const wxString database = rest.BeforeLast('/').AfterLast('/');
        const wxString server = rest.BeforeLast('/').BeforeLast('/');
        return wxString::Format(_("MySQL table '%s' of database '%s' on '%s'"), table, database, server);
    }
    if (key.StartsWith(wxS("file:"), &rest))
        return wxString::Format(_("Flat file '%s'"), rest);
    return key;
}
} // namespace

// Returns true only when it changed the key. Copies within one project, guards of every store and
// keys that a login of this site still uses are left alone.
bool MapMemberStore(CBriselObject& guard, const CAddressMap& map, wxString& key, wxArrayString& notes)
{
    if (!map.FromAnotherProject() || key.empty())
        return false;
    const std::vector<SSiteStore> stores = SiteStores(guard);
    for (const SSiteStore& store : stores)
        if (store.m_strKey == key)
            return false;
    const bool fromTemplate = map.FromTemplate();
    // Each note quotes the old key, so it has to be written before the key is replaced below. With
    // exactly one store the key moves to it without a note, as there is nothing to choose.
    if (stores.empty())
        notes.Add(wxString::Format(
            fromTemplate ? _("The Member Store of \"%s\" was the store %s of its template, which no login object of "
                             "this site uses: it was cleared, so the page admits the members of every login object "
                             "of the site.")
                         : _("The Member Store of \"%s\" was the store %s of the project it was copied from, which "
                             "no login object of this site uses: it was cleared, so the page admits the members of "
                             "every login object of the site."),
            guard.m_strID, StoreKeyLabel(key)));
    else if (stores.size() > 1)
        notes.Add(wxString::Format(
            fromTemplate ? _("The Member Store of \"%s\" was the store %s of its template, which no login object of "
                             "this site uses: it now admits the members of the site's first store, %s. Choose its "
                             "Member Store if it is to admit those of another.")
                         : _("The Member Store of \"%s\" was the store %s of the project it was copied from, which "
                             "no login object of this site uses: it now admits the members of the site's first "
                             "store, %s. Choose its Member Store if it is to admit those of another."),
            guard.m_strID, StoreKeyLabel(key), stores.front().m_strLabel));
    // Clearing the key widens the guard to every store; otherwise it narrows to the first one
    // SiteStores met.
    key = stores.empty() ? wxString() : stores.front().m_strKey;
    return true;
}

namespace
{
// The item type of a list of strings, which never follows a guard's record
// in a project (the next object's class name or the page's own text does).
constexpr int kStringListItem = 'a';
// This prefix is part of the stored record: changing it would make saved guards read as guards of
// every store.
const wxString kMemberStoreKey = wxS("MemberStore=");
} // namespace

bool SerializeGuardSettings(wxSerialize& ar, wxString& memberStore)
{
    // Written only when a store is named: a guard of every store is stored
    // as before, and a record without the list reads as one.
    if (ar.IsStoring())
    {
        if (memberStore.empty())
            return ar.IsOk();
        wxArrayString settings;
        settings.Add(kMemberStoreKey + memberStore);
        ar << settings;
        return ar.IsOk();
    }
    // Cleared before anything is read, so that a record without the list doesn't keep the value
    // the guard had before.
    memberStore.clear();
    // Only looks at the next item's type and reads nothing, so an item that belongs to the next
    // object is still there for it.
    if (!ar.IsOk() || ar.PeekItemType() != kStringListItem)
        return ar.IsOk();
    wxArrayString settings;
    ar >> settings;
    for (const wxString& setting : settings)
    {
        wxString value;
        // Strings with another prefix are skipped, and if the setting occurs twice the last one
        // counts.
        if (setting.StartsWith(kMemberStoreKey, &value))
            memberStore = value;
    }
    return ar.IsOk();
}

// Renames the listed PHP variables by adding the object's id, so that several forms on one page
// don't share them. With the id Login1, $db_email becomes $db_email_Login1; other variables pass
// through unchanged.
wxString OwnVariables(const CBriselObject& object, const wxString& code, std::initializer_list<const char*> names)
{
    // The id as an identifier: letters, digits and "_" stay, any other
    // character becomes "_" and its code, so that two ids stay two names.
    wxString suffix;
    for (wxUniChar c : object.m_strID)
    {
        // An underscore in the id is coded as well: "a_b" gives "a_5F_b" and "a-b" gives "a_2D_b",
        // so the two stay distinct.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            suffix += c;
        else
            suffix << wxS("_") << wxString::Format(wxS("%X"), static_cast<unsigned>(c.GetValue())) << wxS("_");
    }
    // Without an id there is nothing to tell the variables apart by, and the code is returned as
    // it came.
    if (suffix.empty())
        return code;
    auto identifierChar = [](wxUniChar c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    wxString renamed;
    renamed.reserve(code.length() + 64);
    const size_t length = code.length();
    size_t i = 0;
    while (i < length)
    {
        const wxUniChar c = code[i];
        if (c != '$')
        {
            renamed += c;
            ++i;
            continue;
        }
        // Reads to the end of the name before comparing, so that $db_username2 is not taken for
        // $db_username. The scan knows nothing of PHP's syntax: a "$" inside a string or a comment
        // is treated the same way.
        size_t end = i + 1;
        while (end < length && identifierChar(code[end]))
            ++end;
        const wxString name = code.Mid(i + 1, end - i - 1);
        renamed << wxS("$") << name;
        for (const char* own : names)
            if (name == own)
            {
                renamed << wxS("_") << suffix;
                break;
            }
        // Goes on at the first character after the name, which may itself be another "$".
        i = end;
    }
    return renamed;
}

// The names are given without "$", and only variables are renamed: a quoted 'db_email', such as a
// field's name, stays. A variable that must differ between forms has to be added to this list.
wxString OwnFormVariables(const CBriselObject& object, const wxString& code)
{
    return OwnVariables(object, code,
                        {"error_message", "db_username", "db_email", "db_fullname", "db_extra", "member_reset",
                         "member_reset_user", "member_reset_token", "member_record", "member_status"});
}
} // namespace MembershipKinds
