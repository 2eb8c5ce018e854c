// The publish command's way to the publishing dialogs: see
// PublishDialogsHandOff.h.
#include "publish/PublishDialogsHandOff.h"

#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"
#include "objects/KindDescriptor.h"
#include "objects/KindRegistry.h"
#include "publish/PageInputDigest.h"
#include "publish/PublishDlg.h"
#include "publish/PublishRecord.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cctype>
#include <string>

namespace
{
// Paints the window now, before the program goes on with work that keeps
// the window's events waiting: a dialog just closed over it would
// otherwise stay on the screen through that work (the publish dialog
// through the generation of the site), and show through the next window
// to open there (the run's dialog) until that window paints.
void RepaintNow(wxWindow* window)
{
    if (!window || !window->IsShownOnScreen())
        return;
    window->Refresh();
    window->Update();
}

// The program publishes through the dialogs from the start; tests install
// hand-offs of their own in its place.
struct SInstall
{
    SInstall()
    {
        static CPublishDialogsHandOff handOff;
        if (!CPublishHandOff::Get())
            CPublishHandOff::Install(&handOff);
    }
} s_install;
} // namespace

wxWindow* CPublishDialogsHandOff::Parent() const
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // Without a main window the first window stands in for it, and a kept
    // dialog may be that one: its own parent is meant.
    while (top && (top == m_pDialog.get() || top == m_pRun.get()))
        top = top->GetParent();
    return top;
}

CPublishDialogsHandOff::~CPublishDialogsHandOff()
{
    // After the toolkit has gone (the program's own hand-off ends with the
    // process) the dialog has gone with its window, or is left to the end.
    if (wxTheApp && m_pDialog)
        delete m_pDialog.get();
    if (wxTheApp && m_pRun)
        delete m_pRun.get();
}

bool CPublishDialogsHandOff::ChoosePublishTarget(CBriselDoc& doc, CPublishChoice& choice)
{
    wxWindow* parent = Parent();
    if (m_pDialog && m_pDialog->GetParent() != parent)
        delete m_pDialog.get();
    const bool kept = m_pDialog;
    if (!kept)
        m_pDialog = new CPublishDlg(parent, wxID_ANY, _("Publish Web Site"));
    CPublishDlg& dialog = *m_pDialog;
    dialog.m_Document = &doc;
    dialog.m_PageItem = choice.m_pPage;
    if (kept)
        dialog.Reload();
    dialog.m_LocationName = choice.m_strLocationName;
    dialog.m_Scope = choice.m_nScope;
    dialog.m_Files = choice.m_nFilesToPublish >= 0 && choice.m_nFilesToPublish <= 2 ? choice.m_nFilesToPublish : 0;
    dialog.TransferDataToWindow();
    dialog.OnInitDialog();
    dialog.Centre();
    const bool chosen = ShowModalDialog(dialog) == wxID_OK;
    // The hidden dialog keeps nothing of a document that may close.
    CBriselPageItem* page = dialog.m_PageItem;
    dialog.m_Document = nullptr;
    dialog.m_PageItem = nullptr;
    if (!chosen)
        return false;
    // The site is generated next, with the window's events waiting.
    RepaintNow(parent);
    choice.m_strLocationName = dialog.m_LocationName;
    choice.m_nScope = dialog.m_Scope;
    choice.m_pPage = page;
    choice.m_nFilesToPublish = dialog.m_Files;
    m_Location = dialog.m_Location;
    return true;
}

wxString CPublishDialogsHandOff::PageRecordFile() const
{
    const wxString path = CPublishRecord::PagesFileFor(m_Location);
    // A folder that is gone no longer holds the pages that would be left
    // out: its record goes, and every page is generated.
    if (m_Location.m_Type == 0 && !wxDirExists(m_Location.m_Folder) && wxFileExists(path))
        wxRemoveFile(path);
    return path;
}

void CPublishDialogsHandOff::FindUnchangedPages(CBriselDoc& doc, const CPublishChoice& /*choice*/,
                                                const std::vector<CBriselPageItem*>& pages,
                                                std::set<const CBriselPageItem*>& unchanged)
{
    CPublishRecord record;
    if (!record.Load(PageRecordFile()))
        return;
    CPageInputDigest inputs(doc);
    for (CBriselPageItem* item : pages)
    {
        const std::string digest = inputs.Of(item);
        if (!digest.empty() && record.IsUnchanged(CPageInputDigest::KeyOf(item), 0, digest))
            unchanged.insert(item);
    }
}

void CPublishDialogsHandOff::KeepPublishedPages(CBriselDoc& doc, const CPublishChoice& /*choice*/,
                                                const std::vector<CBriselPageItem*>& pages,
                                                const std::set<const CBriselPageItem*>& unchanged, int mode)
{
    const wxString file = PageRecordFile();
    CPublishRecord record;
    record.Load(file);
    // A publish of the HTML files only leaves the pages' pictures behind:
    // those pages are generated again next time.
    CPageInputDigest inputs(doc);
    for (CBriselPageItem* item : pages)
    {
        if (unchanged.count(item) || !item->IsPage())
            continue;
        const wxString key = CPageInputDigest::KeyOf(item);
        const std::string digest = mode == 1 || item->m_Page.m_bDoNotPublish ? std::string() : inputs.Of(item);
        if (digest.empty())
            record.Remove(key);
        else
            record.Set(key, 0, digest);
    }
    wxString error;
    if (!record.Save(file, &error) && !error.empty())
        wxLogWarning("%s", error);
}

wxString SiteAddressPath(const CBriselDoc& doc)
{
    wxString rest = doc.m_strSiteURL;
    const int scheme = rest.Find(wxS("://"));
    if (scheme == wxNOT_FOUND)
        return wxS("/");
    rest = rest.Mid(static_cast<size_t>(scheme) + 3);
    const int slash = rest.Find('/');
    wxString path = slash == wxNOT_FOUND ? wxString(wxS("/")) : rest.Mid(static_cast<size_t>(slash));
    path = path.BeforeFirst('?').BeforeFirst('#');
    if (!path.EndsWith(wxS("/")))
        path = path.BeforeLast('/') + wxS("/");
    if (path.empty())
        return wxS("/");
    // A server matches its rules against the request's path with its
    // escapes undone ("/my%20club/" is asked for as "/my club/"); a path
    // whose escapes give no UTF-8 text is kept as it was typed.
    std::string bytes;
    const wxScopedCharBuffer typed = path.utf8_str();
    for (size_t i = 0; i < typed.length(); ++i)
    {
        const char c = typed[i];
        if (c == '%' && i + 2 < typed.length() && isxdigit(static_cast<unsigned char>(typed[i + 1])) &&
            isxdigit(static_cast<unsigned char>(typed[i + 2])))
        {
            const auto digit = [](char d)
            { return isdigit(static_cast<unsigned char>(d)) ? d - '0' : (d | 0x20) - 'a' + 10; };
            bytes += static_cast<char>(digit(typed[i + 1]) * 16 + digit(typed[i + 2]));
            i += 2;
        }
        else
            bytes += c;
    }
    const wxString decoded = wxString::FromUTF8(bytes.data(), bytes.size());
    return decoded.empty() || decoded.Find(wxUniChar(0)) != wxNOT_FOUND ? path : decoded;
}

namespace
{
// What the published pages' objects want the user to know, page by page:
// The folder a page object names relative to the site's top folder, by its
// path on the server: below the publish location's folder top (the local
// folder, or the folder on the FTP server, whose login folder is "/"), a
// ".." going above it.
wxString ServerFolder(const wxString& top, const wxString& folder)
{
    if (folder.StartsWith(wxS("/")))
        return folder;
    wxArrayString parts;
    for (const wxString& part : wxSplit(top + wxS("/") + folder, '/', 0))
    {
        if (part.empty() || part == wxS("."))
            continue;
        if (part == wxS(".."))
        {
            if (!parts.empty())
                parts.RemoveAt(parts.size() - 1);
            continue;
        }
        parts.Add(part);
    }
    return wxS("/") + wxJoin(parts, '/', 0);
}

// A folder note of an object names its folder first, in quotes, relative
// to the site's top folder: the note names it as it lies on the server.
wxString NamedOnServer(const wxString& top, const wxString& note)
{
    const size_t end = note.StartsWith(wxS("'")) ? note.find('\'', 1) : wxString::npos;
    if (end == wxString::npos)
        return note;
    return wxS("'") + ServerFolder(top, note.substr(1, end - 1)) + note.substr(end);
}

// warnings that lose visitors' input go into first, the other warnings into
// notes, and what the owner has to set up on the server into advice, each
// folder named below the location's folder top.
void CollectWarnings(CBriselDoc& doc, CBriselPageItem* item, bool below, const wxString& top, wxArrayString& first,
                     wxArrayString& notes, wxArrayString& advice)
{
    if (!item)
        return;
    if (item->IsPage() && !item->m_Page.m_bDoNotPublish)
    {
        // A page whose master page was deleted is written without the
        // master page's objects (its banner, its navigation): the page
        // goes out, and the user learns which pages lost it.
        wxString error;
        if (item->m_Page.m_bMasterPage && !item->m_Page.m_strMasterPage.empty() &&
            !doc.GetMasterPageItem(item, error) && error.empty())
            first.Add(wxString::Format(_("Warning (page '%s'): its master page no longer exists (it was deleted), so "
                                         "the page was published without the master page's objects. Choose another "
                                         "page in its Master Frame row of the Property Inspector, or turn off Enable "
                                         "Master Frame."),
                                       item->m_strName));
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (object)
            {
                // An object that works only on a PHP page, on a page
                // published under another extension, goes out without its
                // PHP: it does nothing for visitors, and the server keeps
                // nothing for it.
                const bool withoutPhp = NeedsPhpPageItLacks(*object);
                // A kind that reports it as its publish error (the captcha)
                // is told once.
                if (withoutPhp && object->GetPublishError().empty())
                {
                    const CKindDescriptor* kind = CKindRegistry::FindForObject(*object);
                    first.Add(wxString::Format(
                        _("Warning (page '%s'): the %s '%s' works only on a PHP page, but the page is published as "
                          "'%s', so it was published without its PHP and does not work. With nothing selected on "
                          "the page, choose php in the File Extension row of the Property Inspector and publish "
                          "again."),
                        item->m_strName, kind ? wxGetTranslation(kind->label) : wxString(object->GetClassInfo()->GetClassName()),
                        object->m_strID, GetSitePath(doc, item, false)));
                }
                const wxString warning = object->GetPublishWarning();
                if (!warning.empty())
                    (object->PublishWarningLosesInput() ? first : notes)
                        .Add(wxString::Format(_("Warning (page '%s'): %s"), item->m_strName, warning));
                const wxString mail = object->GetExampleMailWarning();
                if (!mail.empty())
                    notes.Add(wxString::Format(_("Warning (page '%s'): %s"), item->m_strName, mail));
                for (const wxString& link : object->ListLinksToMissingPages())
                    notes.Add(wxString::Format(_("Warning (page '%s'): %s"), item->m_strName, link));
                // Without the site's address the server works out where a
                // mailed link leads, and where it cannot tell an address
                // that leads to it, the mail goes without the link.
                const wxString mailed = withoutPhp ? wxString() : object->GetMailedLinks();
                if (!mailed.empty() && !IsOwnSiteAddress(doc.m_strSiteURL))
                    notes.Add(wxString::Format(
                        _("Warning (page '%s'): '%s' mails %s, but the project names no address of the site: the "
                          "server then works out the link's address itself, and where it cannot tell one that "
                          "leads to it (behind a proxy, through a Unix socket, on Apache on a port of its own, and on "
                          "Apache for a request whose Host names no port and no host the server is set up with, as "
                          "a browser sends for a site on the scheme's own port by its name), "
                          "the mail leaves the link out and the server's log says so. Enter the site's address (the "
                          "URL of the Site Map dialog) and publish again."),
                        item->m_strName, object->m_strID, mailed));
                // On most servers PHP runs as another user than the one the
                // files are uploaded as: the owner opens these folders to it,
                // and to no other account, which could move away or replace
                // what PHP keeps there.
                for (const wxString& folder : withoutPhp ? wxArrayString() : object->GetServerWrittenFolders())
                {
                    // A folder named by its path is "the folder '...'"; one
                    // described in words says so itself.
                    const wxString named = NamedOnServer(top, folder);
                    const wxString where =
                        named.StartsWith(wxS("'")) ? wxString::Format(_("the folder %s"), named) : named;
                    advice.Add(ServerWrittenFolderNote(item->m_strName, where));
                }
                for (const wxString& folder : withoutPhp ? wxArrayString() : object->GetServerClosedFolders())
                {
                    const wxString note = ServerClosedFolderNote(item->m_strName, folder, SiteAddressPath(doc));
                    if (advice.Index(note) == wxNOT_FOUND)
                        advice.Add(note);
                }
            }
    }
    if (below)
        for (CBriselPageItem* child : item->m_arrChildren)
            CollectWarnings(doc, child, true, top, first, notes, advice);
}

void CollectWarnings(CBriselDoc& doc, const CPublishChoice& choice, const wxString& top, wxArrayString& notes,
                     wxArrayString& advice)
{
    wxArrayString first;
    wxArrayString rest;
    advice.Clear();
    if (choice.m_nScope == 0)
        for (CBriselPageItem* item : doc.m_arrPageItems)
            CollectWarnings(doc, item, true, top, first, rest, advice);
    else
        CollectWarnings(doc, choice.m_pPage, choice.m_nScope == 2, top, first, rest, advice);
    notes = first;
    for (const wxString& note : rest)
        notes.Add(note);
}
} // namespace

wxString ServerWrittenFolderNote(const wxString& page, const wxString& where)
{
    // Where PHP runs as the web server's user, the PHP of every other site
    // it runs may write in the folder, and may link a file it may write
    // (the member file) under the names of server rules and write rules
    // into it: names the owner's own files already take are names it can
    // neither take nor, with the sticky bit, free.
    return wxString::Format(_("Note (page '%s'): the web server must be able to write to %s: create it if it is not "
                              "there and make it writable for the user the web server runs PHP as and for no other "
                              "account (for instance give it the web server's group and mode 1775, which is 775 "
                              "with the sticky bit: the PHP of other sites the server runs as the same user can "
                              "then neither move your files out of it nor bring them there under another name; "
                              "where PHP runs as your own user, mode 755 is enough). Where it runs as the web "
                              "server's user, also create in it two files of your own that the web server may not "
                              "write (mode 644), so that the PHP of no other site can take their names for server "
                              "rules: an empty '.user.ini', and an '.htaccess' that holds the single line "
                              "'AllowOverride None' (Apache then answers every request for the folder and the "
                              "folders below it with an error, whatever rules lie there), or is empty in a folder "
                              "whose files visitors open by their links (an upload folder). A folder every account "
                              "may write (mode 777) lets other accounts of the server change what is kept there: "
                              "the forms refuse posts and uploads there, and the member pages logins."),
                            page, where);
}

namespace
{
// A path in nginx's configuration as one word, whatever it holds: in
// double quotes, where nginx takes a blank, ';', '{', '}', '#' and '$' as
// they are (a location names no variables) and reads a backslash before a
// quote or a backslash (and before 't', 'r' and 'n': a tab, a line break)
// as an escape.
wxString NginxQuoted(const wxString& path)
{
    wxString quoted = wxS("\"");
    for (wxUniChar c : path)
    {
        if (c == '\\' || c == '"')
            quoted << wxS("\\") << c;
        else if (c == '\t')
            quoted << wxS("\\t");
        else if (c == '\r')
            quoted << wxS("\\r");
        else if (c == '\n')
            quoted << wxS("\\n");
        else
            quoted << c;
    }
    return quoted + wxS("\"");
}

// A path of a <Directory> section of Apache's configuration as one word
// that names that folder and no other. In double quotes Apache reads a
// backslash before a quote or a backslash as an escape, but it puts a
// variable's value in place of "${NAME}" (the environment's HOME among
// them) and takes a path that holds '*', '?' or a pair of brackets as a
// pattern: in a folder holding any of those, each of '*', '?', '[', ']',
// '$' and the backslash (which a pattern reads as an escape too) is
// written as a class of that character alone ("[*]"), which the pattern
// matches with that character only, and no "${" is left.
wxString ApacheQuoted(const wxString& path)
{
    const bool pattern = path.find_first_of(wxS("*?[]")) != wxString::npos || path.Contains(wxS("${"));
    wxString quoted = wxS("\"");
    for (wxUniChar c : path)
    {
        if (pattern && c == '\\')
            quoted << wxS("[\\\\\\\\]");
        else if (pattern && (c == '*' || c == '?' || c == '[' || c == ']' || c == '$'))
            quoted << '[' << c << ']';
        else if (c == '\\' || c == '"')
            quoted << wxS("\\") << c;
        else
            quoted << c;
    }
    return quoted + wxS("\"");
}
} // namespace

wxString ServerClosedFolderNote(const wxString& page, const wxString& folder, const wxString& sitePath)
{
    // A file there is read by the pages' PHP, never fetched: the rules of
    // the server's own configuration, which no site's PHP can write, keep
    // a second name of the member file that another site's PHP put there
    // (running as the server's user) from being sent to every visitor, on
    // nginx and on Apache with AllowOverride None too, where no rules file
    // in the folder is read. They close the folder's address, not the
    // folder: the same PHP may link the folder, or the file, into a folder
    // the server writes (an upload folder), where the server would send it
    // by another address; the site's pages use no symbolic link, so the
    // server may follow none.
    const wxString location = sitePath + folder + wxS("/");
    return wxString::Format(
        _("Note (page '%s'): no visitor's request needs a file in the folder '%s', which the pages' PHP reads on "
          "the server. Where you may change the web server's own configuration, have it answer none there: the "
          "PHP of another site that the server runs as the same user can read what these pages' PHP reads "
          "whatever you do, but without these rules it can also give the member file another name in the "
          "folder (such as 'm.txt'), which the server would send to anyone who asks. The first rules close the "
          "folder's address, '%s', not the folder: that PHP can also put a symbolic link to the folder or to the "
          "member file into a folder of the site that the server writes (an upload folder), where the server "
          "would send the file by another address; the last rules refuse every file reached through a symbolic "
          "link in the site's folders, which the site's pages need none of. A second name of the member file "
          "in a folder whose files visitors open (an upload folder) is no link, and no rule of the server's "
          "refuses it. On nginx, in the site's server block:\n%s\nOn Apache, in the server's configuration (not "
          "in an '.htaccess'), after the site's own <Directory> section, with the full path of the site's root "
          "folder on the server in place of '%s':\n%s"),
        page, folder, location,
        wxString::Format(wxS("location ^~ %s {\n    deny all;\n}\ndisable_symlinks on from=$document_root;"),
                         NginxQuoted(location)),
        wxS("SITE_ROOT"),
        wxString::Format(wxS("<Directory %s>\n    AllowOverride None\n    Require all denied\n</Directory>\n"
                             "<Directory \"SITE_ROOT\">\n    Options -FollowSymLinks -SymLinksIfOwnerMatch\n</Directory>"),
                         ApacheQuoted(wxS("SITE_ROOT/") + folder)));
}

bool CPublishDialogsHandOff::PublishFolder(CBriselDoc& doc, const CPublishChoice& choice, const wxString& folder,
                                           const wxString& pageAddress)
{
    wxWindow* parent = Parent();
    if (m_pRun && m_pRun->GetParent() != parent)
        delete m_pRun.get();
    if (m_pRun)
        m_pRun->Reset(_("Publishing..."));
    else
        m_pRun = new CPublishWebsiteDlg(parent, wxID_ANY, _("Publishing..."));
    CPublishWebsiteDlg& run = *m_pRun;
    CollectWarnings(doc, choice, m_Location.m_Folder, run.m_Notes, run.m_Advice);
    run.m_Location = m_Location;
    run.m_MissingFiles = doc.m_arrMissingFiles;
    run.m_LocalFolder = folder;
    run.m_PagePath = pageAddress;
    run.m_ModifiedOnly = choice.m_nFilesToPublish == 2;
    run.Centre();
    ShowModalDialog(run);
    const bool published = run.m_Published;
    // A run whose job was left going (the program is ending) is not kept.
    if (run.HasRunningJob())
        delete m_pRun.get();
    return published;
}
