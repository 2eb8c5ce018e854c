// Files of page objects and the local files their links point to: copying
// them into the published site and rewriting the links to their published
// place.
#include "common/TestHelpers.h"
#include "ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using testutil::CSettingsGuard;
using testutil::CTempDir;
using testutil::CTestSite;
using testutil::FileBytes;
using testutil::WriteFileBytes;

namespace
{
// A kind with links and files of its own.
class CLinkedObject : public CBriselObject
{
public:
    int GetURLCount() override { return static_cast<int>(m_urls.size()); }
    wxString GetURL(int index) override
    {
        // The range check comes before the cast: a negative index turned into size_t would become
        // a huge position. Any index outside the list gives an empty string.
        return index >= 0 && index < GetURLCount() ? m_urls[static_cast<size_t>(index)] : wxString();
    }
    void SetURL(int index, wxString& url) override
    {
        if (index >= 0 && index < GetURLCount())
            m_urls[static_cast<size_t>(index)] = url;
        // Counted outside the range check, so a call with a bad index shows up too. That lets a
        // test tell "SetURL was not called" from "SetURL was called and changed nothing".
        ++m_nStored;
    }
    int GetAssetCount() override { return static_cast<int>(m_files.size()); }
    wxString GetAssetFileName(int index) override
    {
        return index >= 0 && index < GetAssetCount() ? m_files[static_cast<size_t>(index)] : wxString();
    }
    void SetAssetFileName(int index, wxString& file) override
    {
        // An index outside the list is dropped without a trace, unlike in SetURL, which still
        // counts the call.
        if (index >= 0 && index < GetAssetCount())
            m_files[static_cast<size_t>(index)] = file;
    }
    void IncludeResource(wxArrayString& files) override
    {
        // Appends to the caller's array and leaves what is already in it.
        for (const wxString& file : m_resources)
            files.Add(file);
    }

    // Links as stored, web addresses and local files mixed. The Ex methods of the base class pick
    // the local files out of this list through GetURL and write back through SetURL.
    std::vector<wxString> m_urls;
    std::vector<wxString> m_files;
    std::vector<wxString> m_resources;
    // Number of SetURL calls since the test last set it to 0.
    int m_nStored = 0;
};

// Goes through the raw bytes, so comparisons see line ends and zero bytes exactly as they are on
// disk.
std::string Text(const wxString& path)
{
    const std::vector<unsigned char> bytes = FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The name may contain folders, as in "docs/manual.txt". A failed write is recorded as a test
// failure, but the test goes on and still gets the path.
wxString WriteText(const CTempDir& dir, const wxString& name, const std::string& text)
{
    const wxString path = dir.File(name);
    // wxPATH_MKDIR_FULL creates missing parent folders and also accepts a folder that already
    // exists, which is the usual case when the name has no folder part.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end())));
    return path;
}

// Every file and folder below folder, relative to it, sorted.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    namespace fs = std::filesystem;
    const fs::path root(folder.utf8_string());
    std::vector<wxString> result;
    // Folders are entries of their own here: a lone images/photo.jpg yields both "images" and
    // "images/photo.jpg". The generic form keeps forward slashes in the result.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        result.push_back(wxString::FromUTF8(fs::relative(entry.path(), root).generic_string()));
    // The iterator gives no guaranteed order, so the lists could not be compared with fixed ones
    // without sorting.
    std::sort(result.begin(), result.end());
    return result;
}

const wxString kPopupTail = "','new','width=640,height=480',0,0,0,0,0,0,0)";
} // namespace

// ---- Own files ---------------------------------------------------------------------

TEST(PublishFile, WebAddressesAndMissingFilesNeedNoCopy)
{
    CTempDir publish;
    CBriselObject object;
    wxString folder = publish.Path();
    // Four web addresses, an absolute path that does not exist and an empty name. True here means
    // that nothing went wrong, not that a file was copied; the empty listing below tells the two
    // apart.
    for (const char* file : {"http://example.com/a.png", "https://example.com/a.png", "ftp://example.com/a.png",
                             "//example.com/a.png", "/nonexistent/folder/a.txt", ""})
        EXPECT_TRUE(object.PublishFile(folder, file)) << file;
    EXPECT_TRUE(FilesBelow(publish.Path()).empty());
}

TEST(PublishFile, FileIsCopiedUnderItsNameOverwritingAnOlderCopy)
{
    CSettingsGuard settings;
    CTempDir source, publish;
    // The file lies in docs/, yet the copy is expected right in the publish folder: the folder
    // part of the source path is dropped.
    const wxString file = WriteText(source, "docs/manual.txt", "new text");
    WriteText(publish, "manual.txt", "old text");
    CBriselObject object;
    wxString folder = publish.Path();
    EXPECT_TRUE(object.PublishFile(folder, file));
    EXPECT_EQ(Text(publish.File("manual.txt")), "new text");
    // The source must survive with its content, so publishing is a copy and not a move.
    EXPECT_EQ(Text(file), "new text");
}

TEST(PublishFile, PictureGoesIntoThePublishFolderOfItsType)
{
    CTempDir source, publish;
    const wxString file = WriteText(source, "photo.png", "png bytes");
    CBriselObject object;
    wxString folder = publish.Path();
    EXPECT_TRUE(object.PublishFile(folder, file));
    // The test creates no images folder, so publishing has to make it before it can write the
    // copy.
    EXPECT_EQ(Text(publish.File("images/photo.png")), "png bytes");
}

TEST(PublishFile, FileAlreadyInThePublishFolderIsKept)
{
    CTempDir publish;
    // Source and target are the same file in this case. Opening the target for writing first would
    // empty the source, which the content check at the end would show.
    const wxString file = WriteText(publish, "notes.txt", "keep me");
    CBriselObject object;
    wxString folder = publish.Path();
    EXPECT_TRUE(object.PublishFile(folder, file));
    EXPECT_EQ(Text(file), "keep me");
}

TEST(PublishFile, RelativeNamesAreFoundInTheProjectFolderOnly)
{
    CTempDir project, publish;
    WriteText(project, "assets/a.txt", "from the project");
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject, "Box1");
    wxString folder = publish.Path();

    // Without a project file there is no folder to look in.
    EXPECT_TRUE(object->PublishFile(folder, "assets/a.txt"));
    EXPECT_TRUE(FilesBelow(publish.Path()).empty());

    // The document needs just the name: site.brs is not created on disk. Its folder is what the
    // relative name is joined to, and the copy loses the "assets" part.
    site.m_Doc.SetFilename(project.File("site.brs"));
    EXPECT_TRUE(object->PublishFile(folder, "assets/a.txt"));
    EXPECT_EQ(Text(publish.File("a.txt")), "from the project");
}

TEST(PublishFile, OnlyRegularFilesAreRead)
{
    CTempDir source, publish;
    const wxString pipe = source.File("pipe.txt");
    // Opening a pipe for reading blocks until someone writes to it, so an implementation that
    // opened it would hang here. ASSERT is needed because without the pipe the case would merely
    // repeat that of a missing file.
    ASSERT_EQ(mkfifo(pipe.fn_str(), 0600), 0);
    CBriselObject object;
    wxString folder = publish.Path();
    EXPECT_TRUE(object.PublishFile(folder, pipe));
    // A folder exists under its name too, so a plain test for existence would not be enough to
    // turn it away.
    EXPECT_TRUE(object.PublishFile(folder, source.Path()));
    EXPECT_TRUE(FilesBelow(publish.Path()).empty());
}

TEST(PublishFile, UnwritableFolderIsReported)
{
    CSettingsGuard settings;
    CTempDir source, publish;
    const wxString file = WriteText(source, "manual.txt", "text");
    // Mode 0555 leaves the folder readable but takes away the right to create entries in it. The
    // source is written beforehand into another folder and stays readable.
    ASSERT_EQ(chmod(publish.Path().fn_str(), 0555), 0);
    // Starts as true so that the check below fails if the lambda does not run or its result is not
    // stored.
    bool published = true;
    // Root is not held back by mode bits and could write into the folder anyway, so the call must
    // run where they count.
    testutil::RunWithFilePermissionsEnforced([&] {
        CBriselObject object;
        wxString folder = publish.Path();
        published = object.PublishFile(folder, file);
    });
    // Write permission returns before the checks, because entries of a folder without it cannot be
    // deleted when the test cleans up.
    chmod(publish.Path().fn_str(), 0755);
    EXPECT_FALSE(published);
    EXPECT_TRUE(FilesBelow(publish.Path()).empty());
}

// ---- Linked files --------------------------------------------------------------------

TEST(LinkedFile, LocalTargetIsCopiedIntoItsPublishFolder)
{
    CTempDir source, publish;
    const wxString plan = WriteText(source, "docs/plan.pdf", "plan");
    const wxString photo = WriteText(source, "photo.jpg", "photo");
    CBriselObject object;
    wxString folder = publish.Path();

    // The local path sits in the first argument of the script call and ends at the quote that
    // opens kPopupTail; the commas and sizes behind it must not become part of the file name.
    wxString popup = "javascript:popupwnd('file://" + plan + kPopupTail;
    object.CopyLinkedFile(folder, popup);
    wxString lightbox = "javascript:displaylightbox('file://" + photo + "',{})";
    object.CopyLinkedFile(folder, lightbox);
    // Neither a web address nor a page link names a local file, so both must leave the listing
    // below unchanged.
    wxString web = "http://example.com/x.pdf";
    object.CopyLinkedFile(folder, web);
    wxString page = "smartlink://page00001";
    object.CopyLinkedFile(folder, page);

    // The pdf comes from docs/ but lands at the top, since no publish folder is set for its type
    // here; the jpg goes to images.
    const std::vector<wxString> expected = {"images", "images/photo.jpg", "plan.pdf"};
    EXPECT_EQ(FilesBelow(publish.Path()), expected);
    EXPECT_EQ(Text(publish.File("plan.pdf")), "plan");
}

TEST(LinkedFile, NothingIsWrittenOutsideThePublishFolder)
{
    CSettingsGuard settings;
    // An entry reads "extension|folder". From outer/site/publish the folder "../../escaped" leads
    // to outer/escaped, and the csv entry names an absolute folder.
    GetAppSettings().m_arrFileTypes.Add("txt|../../escaped");
    GetAppSettings().m_arrFileTypes.Add("csv|/tmp");
    CTempDir source, outer;
    // Two levels below outer on purpose: a copy that climbs out by "../../" still lands inside
    // outer, where the listing at the end finds it.
    const wxString publishPath = outer.File("site/publish");
    ASSERT_TRUE(wxFileName::Mkdir(publishPath, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString text = WriteText(source, "a.txt", "a");
    const wxString table = WriteText(source, "b.csv", "b");
    CBriselObject object;
    wxString folder = publishPath;
    for (const wxString& file : {text, table})
    {
        wxString link = "file://" + file;
        object.CopyLinkedFile(folder, link);
    }
    // The last part of this link is "..", which must not be taken as a file name to append to the
    // publish folder.
    wxString dots = "file://" + source.Path() + "/..";
    object.CopyLinkedFile(folder, dots);
    // Just the two folders made above: the files are not redirected to a place inside the publish
    // folder either, they are not copied.
    const std::vector<wxString> expected = {"site", "site/publish"};
    EXPECT_EQ(FilesBelow(outer.Path()), expected);
    // The content is compared as well because an unrelated /tmp/b.csv may exist on the machine.
    // Checking for existence first keeps Text from reading a missing file.
    EXPECT_FALSE(wxFileName::FileExists("/tmp/b.csv") && Text("/tmp/b.csv") == "b");
}

TEST(LinkedFiles, EveryLocalLinkOfTheHtmlIsCopied)
{
    CTempDir source, publish;
    const wxString a = WriteText(source, "a.png", "a");
    const wxString b = WriteText(source, "sub/b.pdf", "b");
    const wxString c = WriteText(source, "c.txt", "c");
    // Three local paths, two of them links: a directly in an href, b inside a script call. c
    // stands in the text between tags, and the quoted word after it tempts a search that merely
    // looks for the next quote.
    wxString html = "<p><a href=\"file://" + a + "\">A</a> and <a href=\"javascript:popupwnd('file://" + b +
                    kPopupTail + "\">B</a></p><p>file://" + c + " is text, not a link \"quoted\"</p>";
    const wxString before = html;
    CBriselObject object;
    wxString folder = publish.Path();
    object.CopyLinkedFiles(html, folder);
    const std::vector<wxString> expected = {"b.pdf", "images", "images/a.png"};
    EXPECT_EQ(FilesBelow(publish.Path()), expected);
    // The HTML is passed as a changeable string, but copying leaves it alone; rewriting the links
    // is the job of ReplaceFileLinks.
    EXPECT_EQ(html, before);

    wxString plain = "<p>no links</p>";
    object.CopyLinkedFiles(plain, folder);
    // With no closing quote the end of the path is unknown, so c.txt is not copied although it
    // exists.
    wxString unclosed = "<a href=\"file://" + c;
    object.CopyLinkedFiles(unclosed, folder);
    EXPECT_EQ(FilesBelow(publish.Path()), expected);
}

TEST(LinkedFiles, LocalLinksAreRewrittenToTheirPublishedPlace)
{
    CSettingsGuard settings;
    // With the slash at the end, so that joining it to the file name must not give
    // "./docs//plan.pdf".
    GetAppSettings().m_arrFileTypes.Add("pdf|docs/");
    struct SCase
    {
        const char* what;
        const char* html;
        const char* expected;
    };
    const SCase cases[] = {
        {"picture", "<a href=\"file:///data/site/photo.png\" target=\"_blank\">x</a>",
         "<a href=\"./images/photo.png\" target=\"_blank\">x</a>"},
        {"type without a publish folder", "<img src=\"file:///data/a.svg\">", "<img src=\"./a.svg\">"},
        {"folder already ending in a slash", "<a href=\"file:///d/plan.pdf\">", "<a href=\"./docs/plan.pdf\">"},
        {"script call keeps its arguments",
         "<a href=\"javascript:popupwnd('file:///d/plan.pdf','new','width=6/4',0)\">",
         "<a href=\"javascript:popupwnd('./docs/plan.pdf','new','width=6/4',0)\">"},
        {"two links", "<a href=\"file:///x/a.jpg\"></a><a href=\"file:///y/b.js\"></a>",
         "<a href=\"./images/a.jpg\"></a><a href=\"./js/b.js\"></a>"},
        {"typed text is no link", "<p>see file:///x/a.jpg here</p><a href=\"y\">",
         "<p>see file:///x/a.jpg here</p><a href=\"y\">"},
        {"no local links", "<a href=\"http://example.com/\">", "<a href=\"http://example.com/\">"},
        {"link without an end", "<a href=\"file:///x/a.jpg", "<a href=\"file:///x/a.jpg"},
    };
    for (const SCase& c : cases)
    {
        CBriselObject object;
        wxString html = c.html;
        object.ReplaceFileLinks(html, false);
        EXPECT_EQ(html, c.expected) << c.what;
    }
}

TEST(LinkedFiles, InternalLinksAreResolvedForTheObjectsPage)
{
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject, "Box1");
    wxString html = "<a href=\"smartlink://back\">Back</a><p>smartlink://print</p>";
    // With true as the second argument, the internal link in the href is resolved as well. The
    // same kind of address typed in the paragraph stays as it is.
    object->ReplaceFileLinks(html, true);
    EXPECT_EQ(html, "<a href=\"javascript:history.back()\">Back</a><p>smartlink://print</p>");
}

TEST(LinkedFiles, PublishedFormOfOneLink)
{
    CSettingsGuard settings;
    CBriselObject object;
    struct SCase
    {
        const char* link;
        const char* expected;
    };
    const SCase cases[] = {
        {"http://example.com/a/b.png", "http://example.com/a/b.png"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"file:///data/site/photo.png", "./images/photo.png"},
        {"file:///data/docs/plan.pdf", "./plan.pdf"},
        {"javascript:popupwnd('file:///data/docs/plan.pdf','new','',0,0,0,0,0,0,0,0)",
         "javascript:popupwnd('./plan.pdf','new','',0,0,0,0,0,0,0,0)"},
    };
    for (const SCase& c : cases)
    {
        wxString link = c.link;
        EXPECT_EQ(object.GetRealURL(link), c.expected) << c.link;
    }
    // This time without a slash at the end, so one has to be put between folder and name. Before
    // this entry the same pdf was published as "./plan.pdf".
    GetAppSettings().m_arrFileTypes.Add("pdf|docs");
    wxString link = "javascript:displaylightbox('file:///data/docs/plan.pdf',{})";
    EXPECT_EQ(object.GetRealURL(link), "javascript:displaylightbox('./docs/plan.pdf',{})");
}

TEST(LinkedFiles, CurrentPageIsTheObjectsOwnPage)
{
    CTestSite site;
    CBriselPageItem* other = site.AddPage("about");
    CBriselObject* object = site.Add(new CBriselObject, "Menu1");
    // Page links carry the id padded to five digits, so id 3 would be written as page00003.
    wxString own = wxString::Format("smartlink://page%05d", site.m_pItem->m_nPageID);
    wxString elsewhere = wxString::Format("smartlink://page%05d", other->m_nPageID);
    wxString missing = "smartlink://page00077";
    wxString web = "http://example.com/";
    EXPECT_TRUE(object->IsCurrentPage(own));
    EXPECT_FALSE(object->IsCurrentPage(elsewhere));
    EXPECT_FALSE(object->IsCurrentPage(missing));
    EXPECT_FALSE(object->IsCurrentPage(web));
    // An object without a document or page has no current page, so even the link that matched
    // above is refused.
    CBriselObject loose;
    EXPECT_FALSE(loose.IsCurrentPage(own));
}

// ---- Files in use and local files among the links ------------------------------------

TEST(FilesInUse, AssetsByNameAndResourcesExactly)
{
    CLinkedObject object;
    object.m_files = {"/data/photo.png", "/data/Photo.gif"};
    object.m_resources = {"jquery.js", "wb.css"};
    struct SCase
    {
        const char* name;
        bool used;
    };
    // Assets are compared by the last part of their path, so "photo.png" matches and the full
    // "/data/photo.png" does not. Case counts for both lists, and an empty name matches nothing.
    const SCase cases[] = {{"photo.png", true}, {"Photo.png", false}, {"photo.gif", false}, {"Photo.gif", true},
                           {"jquery.js", true}, {"JQuery.js", false}, {"/data/photo.png", false}, {"", false}};
    for (const SCase& c : cases)
    {
        wxString name = c.name;
        EXPECT_EQ(object.UsesFileName(name), c.used) << c.name;
    }
}

TEST(LinkAssets, LocalFilesAmongTheLinksAreNumberedOnTheirOwn)
{
    CLinkedObject object;
    // The web address takes no number of its own: asset 0 is m_urls[1] and asset 1 is m_urls[2].
    object.m_urls = {"http://example.com/", "file:///x/a.png",
                     "javascript:popupwnd('file:///x/b.png','new','',0,0,0,0,0,0,0,0)"};
    EXPECT_EQ(object.GetAssetCountEx(), 2);
    EXPECT_EQ(object.GetAssetFileNameEx(0), "/x/a.png");
    EXPECT_EQ(object.GetAssetFileNameEx(1), "/x/b.png");
    EXPECT_EQ(object.GetAssetFileNameEx(2), "");
    EXPECT_EQ(object.GetAssetFileNameEx(-1), "");

    object.SetAssetFileNameEx(1, "/y/new.png");
    // Asset 1 is mapped back to link 2, and just the path inside the script call is exchanged; its
    // other arguments stay.
    EXPECT_EQ(object.m_urls[2], "javascript:popupwnd('file:///y/new.png','new','',0,0,0,0,0,0,0,0)");
    EXPECT_EQ(object.m_urls[0], "http://example.com/");
    EXPECT_TRUE(object.m_bAssetsModified);

    // The call above has set both members, so without this reset the next checks would say nothing
    // about the call they follow.
    object.m_bAssetsModified = false;
    object.m_nStored = 0;
    // There is no sixth local file, so SetURL is not reached, while the flag is set all the same.
    object.SetAssetFileNameEx(5, "/z.png");
    EXPECT_EQ(object.m_nStored, 0);
    EXPECT_TRUE(object.m_bAssetsModified);

    CBriselObject none;
    EXPECT_EQ(none.GetAssetCountEx(), 0);
    EXPECT_EQ(none.GetAssetFileNameEx(0), "");
}

TEST(EventFiles, PicturesOfSetImageHandlersArePublished)
{
    CSettingsGuard settings;
    GetAppSettings().m_arrFileTypes.Clear(); // every file straight into the publish folder
    CTempDir source, publish;
    const wxString over = WriteText(source, "over.gif", "over");
    const wxString out = WriteText(source, "out.bmp", "out");
    CBriselObject object;
    wxString folder = publish.Path();
    // With no events there is nothing to copy, which counts as success.
    EXPECT_TRUE(object.CopyObjectSpecificEventFiles(folder));

    // The web address between the two files must neither end the loop nor turn the result into
    // false.
    for (const wxString& value : {over, wxString("http://example.com/web.png"), out})
    {
        CEventEx event;
        event.m_nAction = CEventEx::ActionSetImage;
        event.m_strValue = value;
        object.m_arrEvents.Add(event);
    }
    CEventEx show;
    show.m_nAction = CEventEx::ActionShow;
    // A real, readable file, so that its absence from the listing can be put down to the action
    // and not to a missing source.
    show.m_strValue = WriteText(source, "other.txt", "other");
    object.m_arrEvents.Add(show);

    EXPECT_TRUE(object.CopyObjectSpecificEventFiles(folder));
    const std::vector<wxString> expected = {"out.bmp", "over.gif"};
    EXPECT_EQ(FilesBelow(publish.Path()), expected);

    // A picture that is gone is reported; the others are still copied.
    CEventEx missing;
    missing.m_nAction = CEventEx::ActionSetImage;
    missing.m_strValue = source.File("gone.png");
    // Placed first, so an implementation that stopped at the first failure would not reach the two
    // good pictures.
    object.m_arrEvents.Insert(missing, 0);
    // Removing the earlier copy makes its return in the listing proof that the second run copied
    // it again.
    wxRemoveFile(publish.File("over.gif"));
    // PublishFile answers true for a missing file, as the first test shows, so a false here cannot
    // simply be its result passed on.
    EXPECT_FALSE(object.CopyObjectSpecificEventFiles(folder));
    EXPECT_EQ(FilesBelow(publish.Path()), expected);
}
