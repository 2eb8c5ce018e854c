// Templates: a project saved with the files its pages and objects use, made
// into a new project elsewhere with those files restored byte for byte; a
// template from someone else that is damaged or names files outside its
// folder is refused whole; page thumbnails.
#include "ModelTestKinds.h"
#include "ProjectTestSupport.h"

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "core/AtomicFileWriter.h"
#include "model/PageHelpers.h"
#include "core/wxSerialize.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// A page object with one file, embedded in templates; for crafted templates
// it can write a record of its own making instead.
class CTemplateTestObject : public CProjectTestObject
{
    // Run-time class information is what lets CollectReferences and the tests find these objects
    // with wxDynamicCast among the other kinds on a page.
    wxDECLARE_DYNAMIC_CLASS(CTemplateTestObject);

public:
    // One method serves both directions. Reading notes the version and lets LoadFile restore the
    // file and give back its new path; writing goes through StoreFile unless a raw name is set.
    // The reading branch never looks at the raw fields, so a crafted record is read back by the
    // same path as an ordinary one.
    void SerializeFileContents(wxSerialize& ar) override
    {
        if (!ar.IsStoring())
        {
            // Taken before LoadFile, while the document still works in the version the template
            // was written with. After the load m_nFileVersion is back at the current one, so a
            // later look could not tell them apart.
            m_nVersionRead = m_pDoc->m_nFileVersion;
            m_strAsset = m_pDoc->LoadFile(ar);
            return;
        }
        // An empty raw name means an ordinary object, so a crafted record with an empty name
        // cannot be made this way.
        if (m_strRawName.empty())
        {
            m_pDoc->StoreFile(ar, m_strAsset);
            return;
        }
        // The same fields in the same order as a genuine record: name, length, then the block. The
        // stated length is the real size unless m_nRawLength overrides it, so "abc" with an
        // override of 5 announces five bytes and then delivers a block of three.
        ar << m_strRawName << (m_nRawLength >= 0 ? m_nRawLength : static_cast<int>(m_strRawData.size()));
        wxMemoryBuffer data;
        data.AppendData(m_strRawData.data(), m_strRawData.size());
        ar.Write(data);
    }

    // Setting this name switches the object to writing its own record; m_strAsset is then ignored
    // on saving.
    wxString m_strRawName;
    std::string m_strRawData;
    // A negative value means the true size of m_strRawData; 0 or more is written as it stands,
    // even when it is a lie.
    int m_nRawLength = -1;
    int m_nVersionRead = 0; // the format version in effect while its files were read
};

wxIMPLEMENT_DYNAMIC_CLASS(CTemplateTestObject, CProjectTestObject);

using namespace modeltest;
using projecttest::AddItem;
using projecttest::AddObject;
using testutil::FileBytes;

namespace
{
// Points the user data folder at a temporary folder while it lives.
class CUserDataFolder
{
public:
    // The old folder is remembered before the body replaces it. The user data folder is a setting
    // of the whole program, so a test creates this object before it asks for template paths or
    // restores files.
    CUserDataFolder() : m_previous(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(m_dir.File("userdata"));
    }
    // The body runs before the members are destroyed, so the setting is put back while the
    // temporary folder still exists.
    ~CUserDataFolder() { CBriselApp::SetUserDataFolder(m_previous); }
    // A copy would restore the setting a second time, possibly over a folder that another instance
    // had set since.
    CUserDataFolder(const CUserDataFolder&) = delete;
    CUserDataFolder& operator=(const CUserDataFolder&) = delete;

    wxString File(const wxString& relative) const { return m_dir.File(relative); }
    // Mirrors where loading puts embedded files: folder "mysite" and name "logo.png" give
    // userdata/templatedata/mysite/logo.png below the temporary folder. Nothing is created here.
    wxString Restored(const wxString& folder, const wxString& name) const
    {
        return File("userdata/templatedata/" + folder + "/" + name);
    }

private:
    testutil::CTempDir m_dir;
    wxString m_previous;
};

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Every byte value, so nothing is lost to text conversions.
std::vector<unsigned char> AllByteValues(int repeat)
{
    // The result has 256 bytes per round, so a repeat of 3 gives 768 bytes, zeros and line ends
    // included.
    std::vector<unsigned char> bytes;
    for (int r = 0; r < repeat; ++r)
        for (int b = 0; b < 256; ++b)
            bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

void WriteFile(const wxString& path, const std::vector<unsigned char>& bytes)
{
    // Missing parent folders are made on the way, so callers can name files in folders that do not
    // exist yet.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // A fatal assertion leaves only this function: the calling test is marked as failed but goes
    // on.
    ASSERT_TRUE(testutil::WriteFileBytes(path, bytes)) << path;
}

// Puts an object with a file on the item's page and returns it, so that a test can still set the
// raw fields before saving. The path may be empty or name a file that does not exist; nothing is
// opened here.
CTemplateTestObject* FileObject(CBriselPageItem* item, const wxString& path, const wxRect& rect)
{
    CTemplateTestObject* object = AddObject(item, new CTemplateTestObject, rect);
    object->m_strAsset = path;
    // The marker follows the number of objects on the page, so two on one page differ (100 apart)
    // and a mix-up would show when the projects are compared.
    object->m_nMarker = static_cast<int>(item->m_Page.m_arrObjects.size()) * 100;
    return object;
}

// A document read from a template, titled like the project it becomes.
struct SReader
{
    CBriselDoc doc;
    explicit SReader(const wxString& title)
    {
        // The title has to be set before loading, because the folder that receives the embedded
        // files is derived from it.
        doc.SetTitle(title);
        // Off-screen loading leaves the windows alone, so these readers need no window layer.
        doc.m_bOffScreen = true;
    }
};

// The file references of the whole tree in template order: each page's
// background image, then its objects' files.
void CollectReferences(std::vector<CBriselPageItem*>& items, std::vector<wxString*>& references)
{
    // A walk from parent to children that gives exactly one entry per item for its background,
    // even when it is empty or the item is a folder. Two trees of the same shape therefore give
    // lists that match index by index. The entries point into the live items, so they can be
    // written through and are valid only while the tree stays unchanged.
    for (CBriselPageItem* item : items)
    {
        references.push_back(&item->m_Page.m_strBackgroundImage);
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            // Objects of other kinds have no file and add no entry, just as they add no record to
            // a template.
            if (CTemplateTestObject* withFile = wxDynamicCast(object, CTemplateTestObject))
                references.push_back(&withFile->m_strAsset);
        }
        CollectReferences(item->m_arrChildren, references);
    }
}

// The template files and user files below the test's folder, to check that
// nothing was written.
bool Exists(const wxString& path)
{
    // Links are not followed, so a link counts as present even when its target is gone.
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
}
// A file's record as a template holds it after the project: its name, its
// size and its bytes; a missing file is an empty name and a size of 0.
void WriteFileRecord(wxSerialize& ar, const char* name, const std::string& bytes)
{
    // The size is written as an int, matching the type of the length in a crafted record; another
    // width would change the bytes that the layout tests compare.
    ar << wxString(name) << static_cast<int>(bytes.size());
    // No block follows an empty name. A named file of 0 bytes does get its block, an empty one,
    // which is how the two cases differ in the archive.
    if (!*name)
        return;
    wxMemoryBuffer block;
    block.AppendData(bytes.data(), bytes.size());
    ar.Write(block);
}
} // namespace

TEST(Templates, NewProjectFromATemplateHoldsTheSameSiteAndFiles)
{
    // Sources, template, project and restored files all lie below this one temporary folder, so
    // the test leaves the real user data alone.
    CUserDataFolder data;
    const wxString source = data.File("source");
    const std::vector<unsigned char> logoA = AllByteValues(3);
    const std::vector<unsigned char> logoB = Bytes("another picture with the same name");
    const std::vector<unsigned char> background = AllByteValues(1);
    WriteFile(source + "/a/logo.png", logoA);
    WriteFile(source + "/b/logo.png", logoB);
    WriteFile(source + "/c/logo.png", logoA); // the same picture once more
    WriteFile(source + "/bg.png", background);
    WriteFile(source + "/empty.txt", {});

    CBriselDoc original;
    // Provides the tree that the indexes below rely on: the second top item is a folder with a
    // child, the third a page with a child.
    projecttest::FillRichProject(original, source);
    CBriselPageItem* index = original.m_arrPageItems[0];
    CBriselPageItem* about = original.m_arrPageItems[1]->m_arrChildren[0]; // in a folder
    CBriselPageItem* thanks = original.m_arrPageItems[2]->m_arrChildren[0]; // below a page
    FileObject(index, source + "/a/logo.png", wxRect(1, 2, 3, 4));
    FileObject(about, source + "/b/logo.png", wxRect(5, 6, 7, 8));
    FileObject(about, source + "/empty.txt", wxRect(9, 9, 9, 9));
    FileObject(about, source + "/missing.png", wxRect(9, 9, 9, 9));
    FileObject(thanks, source + "/c/logo.png", wxRect(10, 11, 12, 13));
    thanks->m_Page.m_strBackgroundImage = source + "/bg.png";

    wxString error;
    // Gives the path only; saving is what creates the category folder.
    const wxString path = CBriselDoc::GetTemplatePath("Business", "Shop", error);
    ASSERT_TRUE(original.SaveAsTemplate(path, error)) << error;

    CBriselDoc made;
    const wxString project = data.File("projects/mysite.brs");
    // The project's own folder has to exist before the new project is saved into it.
    wxFileName::Mkdir(data.File("projects"));
    // Loads the template under the title of the project file, restores its files and saves the
    // result. The title "mysite.brs" is what leads to the restore folder "mysite" below.
    ASSERT_TRUE(made.CreateFromTemplate(path, project, error)) << error;
    EXPECT_EQ(made.GetTitle(), "mysite.brs");
    EXPECT_FALSE(made.IsModified());
    ASSERT_TRUE(wxFileName::FileExists(project));

    // The embedded files are back byte for byte; same-named files stay apart
    // and identical ones share one copy; empty and missing files leave no
    // reference.
    std::vector<wxString*> references;
    CollectReferences(made.m_arrPageItems, references);
    std::vector<wxString*> originals;
    CollectReferences(original.m_arrPageItems, originals);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(references.size(), originals.size());
    const wxString logo = data.Restored("mysite", "logo.png");
    const wxString logo2 = data.Restored("mysite", "logo_2.png");
    const wxString bg = data.Restored("mysite", "bg.png");
    for (size_t i = 0; i < originals.size(); ++i)
    {
        const wxString& from = *originals[i];
        const wxString& to = *references[i];
        // The files of /a and /c have equal bytes and must both end at logo.png; the one of /b has
        // the same name but other bytes and gets logo_2.png.
        if (from.EndsWith("/a/logo.png") || from.EndsWith("/c/logo.png"))
            EXPECT_EQ(to, logo) << from;
        else if (from.EndsWith("/b/logo.png"))
            EXPECT_EQ(to, logo2) << from;
        else if (from.EndsWith("/bg.png"))
            EXPECT_EQ(to, bg) << from;
        else
            EXPECT_EQ(to, "") << from;
    }
    EXPECT_EQ(FileBytes(logo), logoA);
    EXPECT_EQ(FileBytes(logo2), logoB);
    EXPECT_EQ(FileBytes(bg), background);
    EXPECT_FALSE(Exists(data.Restored("mysite", "empty.txt")));

    // A new site has never been published: it names no publish location of
    // the template's site.
    EXPECT_FALSE(original.m_strPublishLocation.empty());
    EXPECT_EQ(made.m_strPublishLocation, "");

    // With the references of the original pointed at the restored files and
    // its publish location left out, the two projects are the same, record
    // for record.
    for (size_t i = 0; i < originals.size(); ++i)
        *originals[i] = *references[i];
    original.m_strPublishLocation.clear();
    // Creating the project gave it a file name and a path that are its own; they are taken out so
    // that the comparison covers only the content of the two sites.
    made.SetFilename(wxEmptyString, false);
    made.m_strProjectPath.clear();
    // Comparing the serialized bytes covers everything a project file holds, so a field lost on
    // the way through the template shows up without being named here.
    EXPECT_EQ(projecttest::ProjectBytes(original), projecttest::ProjectBytes(made));

    // The saved project opens with the restored files.
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(project, error)) << error;
    CBriselPageItem* reopenedThanks = reopened.m_arrPageItems[2]->m_arrChildren[0];
    // A path that was right only in memory would pass the checks above but fail here, after the
    // trip through the saved project file.
    EXPECT_EQ(reopenedThanks->m_Page.m_strBackgroundImage, bg);
}

TEST(Templates, ATemplateIsTheProjectFollowedByOneRecordPerFileInTreeOrder)
{
    CUserDataFolder data;
    WriteFile(data.File("files/bg.png"), Bytes("background"));
    WriteFile(data.File("files/a.dat"), Bytes("first"));
    WriteFile(data.File("files/b.dat"), Bytes("second!"));
    WriteFile(data.File("files/empty.dat"), {});
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    index->m_Page.m_strBackgroundImage = data.File("files/bg.png");
    FileObject(index, data.File("files/a.dat"), wxRect(0, 0, 1, 1));
    // Leaves no trace in the expected list: the record after a.dat is already that of gone.dat,
    // not one for this object.
    AddObject(index, new CProjectTestObject, wxRect(0, 0, 1, 1)); // a kind without files
    FileObject(index, data.File("files/gone.dat"), wxRect(0, 0, 1, 1));
    CBriselPageItem* folder = AddItem(doc, nullptr, "docs", 1, true);
    CBriselPageItem* sub = AddItem(doc, folder, "sub", 2);
    FileObject(sub, data.File("files/b.dat"), wxRect(0, 0, 1, 1));
    FileObject(sub, data.File("files/empty.dat"), wxRect(0, 0, 1, 1));
    AddItem(doc, nullptr, "leaflet.pdf", 3, false, true);
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    // The project archive exactly as a project file holds it, then: index's
    // background and its objects' files (a missing file as an empty
    // record), the folder's empty record, sub's empty background record and
    // its files (a 0-byte file with its name and an empty block), the
    // external file's empty record.
    wxMemoryOutputStream expected;
    {
        // The archive has to be set up as the one behind SaveAsTemplate is, since its header is
        // part of the comparison.
        wxSerialize ar(expected, 1, wxEmptyString);
        ar.SetUserData(&doc);
        // The project comes first, so the reader knows the whole tree before the file records,
        // which carry no hint of their owner and are matched by order alone.
        ASSERT_TRUE(doc.Serialize(ar));
        auto file = [&ar](const char* name, const std::string& bytes) { WriteFileRecord(ar, name, bytes); };
        auto none = [&ar]() { WriteFileRecord(ar, "", ""); };
        file("bg.png", "background");
        file("a.dat", "first");
        // The three empty records in a row are gone.dat, the folder docs and the background of
        // sub. Leaving one out would shift each later file to the wrong owner.
        none();
        none();
        none();
        file("b.dat", "second!");
        file("empty.dat", "");
        // The record of leaflet.pdf. An external file is an item like the others, so it takes its
        // place in the order even though nothing is embedded for it.
        none();
        // Bytes still held by the archive have to reach the stream before the two are compared.
        ASSERT_TRUE(ar.Flush());
    }
    EXPECT_EQ(FileBytes(path), testutil::StreamBytes(expected));
}

TEST(Templates, EmbeddedFilesAreReadByTheVersionTheTemplateWasWrittenWith)
{
    CUserDataFolder data;
    WriteFile(data.File("a.dat"), Bytes("a"));
    CBriselDoc doc;
    FileObject(AddItem(doc, nullptr, "index", 0), data.File("a.dat"), wxRect(0, 0, 1, 1));
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    // The format version is the first item after the archive's header: make
    // the template one of an earlier version with the same layout.
    auto archive = [](const int* version) {
        // Without a version this gives the bare header, with one the header and that number.
        // Comparing the two shows where the version lies, so the test needs no fixed offset.
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out, 1, wxEmptyString);
            if (version)
                ar << *version;
        }
        return testutil::StreamBytes(out);
    };
    const int current = CBriselDoc::CurrentFileVersion;
    const int earlier = 300;
    const std::vector<unsigned char> header = archive(nullptr);
    const std::vector<unsigned char> currentItem = archive(&current);
    const std::vector<unsigned char> earlierItem = archive(&earlier);
    // Both numbers must take the same room, otherwise overwriting one with the other would shift
    // the rest of the template.
    ASSERT_EQ(currentItem.size(), earlierItem.size());
    std::vector<unsigned char> bytes = FileBytes(path);
    // Makes sure that the template really starts with the header and the current version before
    // anything is patched; the copy below would otherwise damage some other field.
    ASSERT_TRUE(std::equal(currentItem.begin(), currentItem.end(), bytes.begin()));
    // Only the bytes behind the header are replaced, so the rest of the template is untouched.
    std::copy(earlierItem.begin() + header.size(), earlierItem.end(), bytes.begin() + header.size());
    const wxString older = data.File("older.brst");
    ASSERT_TRUE(testutil::WriteFileBytes(older, bytes));

    SReader reader("site.brs");
    ASSERT_TRUE(reader.doc.LoadFromTemplate(older)) << reader.doc.m_strLastError;
    CTemplateTestObject* object =
        wxDynamicCast(reader.doc.m_arrPageItems[0]->m_Page.m_arrObjects[0], CTemplateTestObject);
    ASSERT_TRUE(object);
    // Three views of the version: 300 while the embedded files were read, 300 remembered as the
    // version loaded, and the current one as the version the document works in from now on. Files
    // come after the project record, so going back to the current version too early would show in
    // the first check.
    EXPECT_EQ(object->m_nVersionRead, earlier);
    EXPECT_EQ(reader.doc.m_nLoadedFileVersion, earlier);
    EXPECT_EQ(reader.doc.m_nFileVersion, current);
    // The file must still arrive whole under the older version.
    EXPECT_EQ(FileBytes(object->m_strAsset), Bytes("a"));
}

TEST(Templates, FavoritesIconsTravelAfterTheFilesAndTemplatesWithoutThemStillOpen)
{
    CUserDataFolder data;
    WriteFile(data.File("files/bg.png"), Bytes("background"));
    WriteFile(data.File("files/site.ico"), Bytes("icon bytes"));
    WriteFile(data.File("files/a.dat"), Bytes("first"));
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    index->m_Page.m_strBackgroundImage = data.File("files/bg.png");
    index->m_Page.m_strFavIcon = data.File("files/site.ico");
    FileObject(index, data.File("files/a.dat"), wxRect(0, 0, 1, 1));
    CBriselPageItem* folder = AddItem(doc, nullptr, "docs", 1, true);
    CBriselPageItem* sub = AddItem(doc, folder, "sub", 2);
    // An address is not a file on this computer, so nothing is embedded for it and the text itself
    // must survive the trip.
    sub->m_Page.m_strFavIcon = "http://www.example.com/favicon.ico";
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    // The project archive, the files, then the icons' tag and one record per
    // item in tree order: an address travels in the page record alone.
    auto layout = [&](bool icons) {
        // Builds the expected bytes with or without the icon section. The longer form is compared
        // with a saved template; the shorter one stands in for a template without icons and is
        // then loaded.
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out, 1, wxEmptyString);
            ar.SetUserData(&doc);
            // A fatal assertion contains a plain return and would not compile in a lambda that
            // returns a value, so the non-fatal form is used.
            EXPECT_TRUE(doc.Serialize(ar));
            auto file = [&ar](const char* name, const std::string& bytes) { WriteFileRecord(ar, name, bytes); };
            auto none = [&ar]() { WriteFileRecord(ar, "", ""); };
            file("bg.png", "background");
            file("a.dat", "first");
            // One empty record for the folder docs, the next for the empty background of sub.
            none();
            none();
            if (icons)
            {
                // The tag separates the icons from the file records. Since it comes last, a
                // template that simply ends before it can be told from one that has icons.
                ar << wxString("favorites icons");
                // Index has an icon file, docs has none and sub has only an address, which makes
                // one full record and two empty ones.
                file("site.ico", "icon bytes");
                none();
                none();
            }
            EXPECT_TRUE(ar.Flush());
        }
        return testutil::StreamBytes(out);
    };
    EXPECT_EQ(FileBytes(path), layout(true));
    {
        SReader reader("site.brs");
        ASSERT_TRUE(reader.doc.LoadFromTemplate(path)) << reader.doc.m_strLastError;
        const CBriselPage& page = reader.doc.m_arrPageItems[0]->m_Page;
        EXPECT_EQ(page.m_strFavIcon, data.Restored("site", "site.ico"));
        EXPECT_EQ(FileBytes(page.m_strFavIcon), Bytes("icon bytes"));
        EXPECT_EQ(reader.doc.m_arrPageItems[1]->m_arrChildren[0]->m_Page.m_strFavIcon,
                  "http://www.example.com/favicon.ico");
    }

    // A template written before the icons travelled: its pages keep the
    // icons their records name.
    const wxString older = data.File("older.brst");
    ASSERT_TRUE(testutil::WriteFileBytes(older, layout(false)));
    // Another title than above, so this restore goes into the folder "old" and cannot be confused
    // with files already in "site".
    SReader reader("old.brs");
    ASSERT_TRUE(reader.doc.LoadFromTemplate(older)) << reader.doc.m_strLastError;
    // Without an icon record there is nothing to restore, so the path stays as the project record
    // holds it, and the background still arrives from its own record.
    EXPECT_EQ(reader.doc.m_arrPageItems[0]->m_Page.m_strFavIcon, data.File("files/site.ico"));
    EXPECT_EQ(FileBytes(reader.doc.m_arrPageItems[0]->m_Page.m_strBackgroundImage), Bytes("background"));
    EXPECT_FALSE(Exists(data.Restored("old", "site.ico")));

    // Cut inside the icons: the whole template is refused.
    const std::vector<unsigned char> whole = FileBytes(path);
    const wxString damaged = data.File("damaged.brst");
    // Three bytes are missing at the very end, behind the record of site.ico, so the reader has
    // met a complete icon before it finds the damage.
    testutil::WriteFileBytes(damaged, std::vector<unsigned char>(whole.begin(), whole.end() - 3));
    SReader cut("cut.brs");
    EXPECT_FALSE(cut.doc.LoadFromTemplate(damaged));
    // The icon that preceded the damage must not be left on disk either.
    EXPECT_FALSE(Exists(data.Restored("cut", "site.ico")));
}

TEST(Templates, TheDefaultCategoryLiesDirectlyInTheTemplatesFolder)
{
    CUserDataFolder data;
    const wxString templates = data.File("userdata/templates");
    // An empty expected path stands for a refusal. "Defaults" shows that the whole name has to
    // match the default category, and "my.shop" that a point in the name is kept and the extension
    // added after it.
    const struct
    {
        const char* category;
        const char* name;
        wxString expected;
    } cases[] = {
        {"", "Shop", templates + "/Shop.brst"},
        {"", "my.shop", templates + "/my.shop.brst"},
        // The default category whatever the case of its letters.
        {"Default", "Shop", templates + "/Shop.brst"},
        {"DEFAULT", "Shop", templates + "/Shop.brst"},
        {"default", "Shop", templates + "/Shop.brst"},
        {"Defaults", "Shop", templates + "/Defaults/Shop.brst"},
        {"Business", "Shop", templates + "/Business/Shop.brst"},
        {"Business", "../Shop", ""},
        {"Business", "", ""},
        {"Business", "..", ""},
        {"../..", "Shop", ""},
        {"a/b", "Shop", ""},
    };
    for (const auto& c : cases)
    {
        wxString error;
        EXPECT_EQ(CBriselDoc::GetTemplatePath(c.category, c.name, error), c.expected) << c.category << "/" << c.name;
        // A path and an error exclude each other: the error must be empty exactly when a path is
        // expected.
        EXPECT_EQ(error.empty(), !c.expected.empty()) << c.category << "/" << c.name;
    }
}

namespace
{
// The window layer answering the save-as-template dialog as the test tells it.
class CTemplateNameUi : public CTestUi
{
public:
    // Counts the question and fills in both names even when it answers no, so a document that
    // ignored the answer would have usable names and would be caught writing a file.
    bool ChooseTemplateName(wxString& category, wxString& name) override
    {
        ++m_nAsked;
        category = m_strCategory;
        name = m_strName;
        return m_bAccept;
    }
    bool m_bAccept = true;
    wxString m_strCategory;
    wxString m_strName;
    int m_nAsked = 0;
};
} // namespace

TEST(Templates, TheSaveAsTemplateCommandSavesWhereTheDialogSaysOrReportsWhyNot)
{
    // Declared first and so destroyed last: the folder setting stays in place for as long as the
    // document and the window layer live.
    CUserDataFolder data;
    CTemplateNameUi ui;
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    const wxString templates = data.File("userdata/templates");

    // Cancelled: nothing is written.
    ui.m_bAccept = false;
    ui.m_strCategory = "Business";
    ui.m_strName = "Shop";
    doc.OnFileSaveAsTemplate();
    EXPECT_EQ(ui.m_nAsked, 1);
    // Not even the templates folder may appear when the dialog is cancelled.
    EXPECT_FALSE(Exists(templates));

    // A new category gets its folder.
    ui.m_bAccept = true;
    {
        testutil::CLogCapture log;
        doc.OnFileSaveAsTemplate();
        EXPECT_TRUE(log.Errors().empty());
    }
    EXPECT_TRUE(wxFileName::FileExists(templates + "/Business/Shop.brst"));

    // A name that would leave the templates folder is refused with a message.
    ui.m_strName = "../../Shop";
    {
        testutil::CLogCapture log;
        doc.OnFileSaveAsTemplate();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].Contains("cannot be used as the name of a template")) << log.Errors()[0];
    }
    EXPECT_FALSE(Exists(data.File("userdata/Shop.brst")));
    EXPECT_FALSE(Exists(data.File("Shop.brst")));

    // A category folder that cannot be made: the error names the file and why.
    WriteFile(templates + "/Blocked", Bytes("a file, not a folder"));
    ui.m_strCategory = "Blocked";
    ui.m_strName = "Shop";
    {
        testutil::CLogCapture log;
        doc.OnFileSaveAsTemplate();
        ASSERT_EQ(log.Errors().size(), 1u) << log.Errors()[0];
        // Only the end of the message is compared, which leaves room for text the command puts in
        // front of the reason.
        EXPECT_TRUE(log.Errors()[0].EndsWith(wxString::Format("Cannot save \"%s\": \"%s\" is a file, not a folder.",
                                                              templates + "/Blocked/Shop.brst", templates + "/Blocked")))
            << log.Errors()[0];
    }

    // Off-screen documents never ask.
    doc.m_bOffScreen = true;
    doc.OnFileSaveAsTemplate();
    // Four of the five calls asked: the cancelled one, the successful one and the two that failed
    // after the dialog was accepted. The off-screen call adds nothing.
    EXPECT_EQ(ui.m_nAsked, 4);
}

TEST(Templates, SavingReplacesTheThumbnailAndAFailedSaveKeepsTheOldTemplate)
{
    CUserDataFolder data;
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    wxString error;
    const wxString path = CBriselDoc::GetTemplatePath("", "Plain", error);
    // A thumbnail belongs to a template by its place and name: same folder, same base name,
    // extension jpg.
    const wxString thumbnail = data.File("userdata/templates/Plain.jpg");
    WriteFile(path, Bytes("old template"));
    WriteFile(thumbnail, Bytes("old thumbnail"));

    // The failure is forced at the last step, when the new content is already written and only has
    // to take the old file's place. That is where a careless save could lose the old template.
    CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::Rename);
    const bool failed = doc.SaveAsTemplate(path, error);
    // The setting is static and would outlast this test, so it is switched off before any check is
    // made.
    CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::None);
    EXPECT_FALSE(failed);
    // The forced failure reports itself as EIO; the system's own text for it is looked up, so the
    // expected message does not depend on its wording.
    EXPECT_EQ(error, wxString::Format("Cannot save \"%s\": the new file could not replace the old one (%s). The "
                                      "previous file is unchanged.",
                                      path, std::generic_category().message(EIO)));
    EXPECT_EQ(FileBytes(path), Bytes("old template"));
    // While the old template stays, its picture still matches it and has to stay too.
    EXPECT_TRUE(wxFileName::FileExists(thumbnail));

    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;
    EXPECT_NE(FileBytes(path), Bytes("old template"));
    // After a successful save the old picture would show a site the template no longer holds.
    EXPECT_FALSE(wxFileName::FileExists(thumbnail));
}

namespace
{
// A small file system of the test's own (tmpfs), writable or read-only; Ok()
// is false where the test may not mount one.
class CSmallFileSystem
{
public:
    explicit CSmallFileSystem(bool readOnly)
    {
        // Mounting needs privileges that a test run often lacks, so a failure is only noted for
        // Ok(). The limit of 64k keeps Fill short: at most 16 blocks of 4096 bytes fit.
        m_ok = ::mount("tmpfs", m_dir.Path().fn_str(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k") == 0;
    }
    ~CSmallFileSystem()
    {
        // Runs before m_dir is destroyed, so the folder is no longer covered by the mount when it
        // is removed. MNT_DETACH takes the mount out of the tree even if something still uses it.
        if (m_ok)
            ::umount2(m_dir.Path().fn_str(), MNT_DETACH);
    }
    bool Ok() const { return m_ok; }
    wxString File(const wxString& name) const { return m_dir.File(name); }

    // Writes one file until the file system has no room left.
    void Fill() const
    {
        wxLogNull quiet; // the last write fails, as it should
        // The file stays behind when this returns, since it is what keeps the space taken until
        // the file system is unmounted.
        wxFile file(File("filler"), wxFile::write);
        const std::vector<char> block(4096, 'x');
        while (file.Write(block.data(), block.size()) == block.size())
            ;
    }

private:
    testutil::CTempDir m_dir;
    bool m_ok = false;
};
} // namespace

// A template that cannot be written says why, in the writer's own words.
TEST(Templates, SavingOntoAFullOrReadOnlyDiskNamesTheCause)
{
    CUserDataFolder data;
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    wxString error;

    // A device in the template's place.
    EXPECT_FALSE(doc.SaveAsTemplate("/dev/full", error));
    EXPECT_EQ(error, "Cannot save \"/dev/full\": it is not a regular file.");

    // A folder without write permission (also for root).
    testutil::CTempDir locked;
    // Mode 0555 allows reading and entering the folder but not creating files in it. It is set
    // back to 0755 right after the attempt, before the message is checked.
    ASSERT_EQ(::chmod(locked.Path().fn_str(), 0555), 0);
    // Root may write regardless of the mode bits, so the attempt runs through a helper that makes
    // them count. The lambda captures by reference, which brings the error text out for the check
    // below.
    testutil::RunWithFilePermissionsEnforced([&] { EXPECT_FALSE(doc.SaveAsTemplate(locked.File("t.brst"), error)); });
    ::chmod(locked.Path().fn_str(), 0755);
    EXPECT_EQ(error, wxString::Format("Cannot save \"%s\": there is no permission to write in the folder \"%s\".",
                                      locked.File("t.brst"), locked.Path()));

    CSmallFileSystem full(false);
    CSmallFileSystem readOnly(true);
    // Everything above has already been checked at this point; only the parts that need a mounted
    // file system are skipped.
    if (!full.Ok() || !readOnly.Ok())
        GTEST_SKIP() << "no small file system can be mounted here";
    full.Fill();
    EXPECT_FALSE(doc.SaveAsTemplate(full.File("t.brst"), error));
    // The cause comes from the failed write itself, so the expected text is the system's message
    // for ENOSPC.
    EXPECT_EQ(error, wxString::Format("Cannot save \"%s\": writing failed (%s). The previous file is unchanged.",
                                      full.File("t.brst"), std::generic_category().message(ENOSPC)));
    // A template that could not be completed must not leave a partial file under its name.
    EXPECT_FALSE(wxFileName::Exists(full.File("t.brst")));

    EXPECT_FALSE(doc.SaveAsTemplate(readOnly.File("t.brst"), error));
    EXPECT_EQ(error, wxString::Format("Cannot save \"%s\": the folder \"%s\" is on a read-only file system.",
                                      readOnly.File("t.brst"), wxFileName(readOnly.File("t.brst")).GetPath()));
    // A category folder that would have to be made there.
    EXPECT_FALSE(doc.SaveAsTemplate(readOnly.File("Business/t.brst"), error));
    // The message names the mounted folder, which exists, and not Business, which could not be
    // created. The expected path is therefore taken from a file directly below the mount.
    EXPECT_EQ(error, wxString::Format("Cannot save \"%s\": the folder \"%s\" is on a read-only file system.",
                                      readOnly.File("Business/t.brst"), wxFileName(readOnly.File("t.brst")).GetPath()));
}

TEST(Templates, RestoreFolderIsTheTitleUpToItsLastPoint)
{
    CUserDataFolder data;
    const wxString source = data.File("picture.png");
    WriteFile(source, Bytes("picture"));
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    FileObject(index, source, wxRect(0, 0, 1, 1));
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    // Only the part after the last point is dropped: "my.site.brs" gives "my.site", and a title
    // without a point is used whole. Each title leads to a folder of its own, so picture.png is
    // free in each and needs no number.
    const struct
    {
        const char* title;
        const char* folder;
    } cases[] = {{"mysite.brs", "mysite"}, {"my.site.brs", "my.site"}, {"nodot", "nodot"}};
    for (const auto& c : cases)
    {
        SReader reader(c.title);
        ASSERT_TRUE(reader.doc.LoadFromTemplate(path)) << reader.doc.m_strLastError;
        const wxString restored = data.Restored(c.folder, "picture.png");
        CTemplateTestObject* object = wxDynamicCast(reader.doc.m_arrPageItems[0]->m_Page.m_arrObjects[0],
                                                    CTemplateTestObject);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->m_strAsset, restored) << c.title;
        EXPECT_EQ(FileBytes(restored), Bytes("picture")) << c.title;
    }

    // A title that would name the parent folder or nothing is refused.
    for (const char* title : {"...brs", ".brs", ""})
    {
        // Cut at the last point, "...brs" leaves "..", which is the parent folder, while ".brs"
        // and the empty title leave nothing at all.
        SReader reader(title);
        EXPECT_FALSE(reader.doc.LoadFromTemplate(path)) << title;
        EXPECT_FALSE(reader.doc.m_strLastError.empty());
        EXPECT_TRUE(reader.doc.m_arrPageItems.empty()) << title;
    }
    // This is where the picture would land if ".." were accepted as a folder below templatedata.
    EXPECT_FALSE(Exists(data.File("userdata/picture.png")));
}

TEST(Templates, AnEmptyFileIsConsumedWithoutRestoringAndTheNextOneStillArrives)
{
    CUserDataFolder data;
    WriteFile(data.File("empty.dat"), {});
    WriteFile(data.File("next.dat"), Bytes("next"));
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    FileObject(index, data.File("empty.dat"), wxRect(0, 0, 1, 1));
    FileObject(index, data.File("next.dat"), wxRect(0, 0, 1, 1));
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    SReader reader("site.brs");
    ASSERT_TRUE(reader.doc.LoadFromTemplate(path)) << reader.doc.m_strLastError;
    std::vector<wxString*> references;
    CollectReferences(reader.doc.m_arrPageItems, references);
    // The background of index and its two objects, in that order.
    ASSERT_EQ(references.size(), 3u);
    EXPECT_EQ(*references[0], "");
    EXPECT_EQ(*references[1], "");
    // If the empty block of the record before were left unread, this file's name and bytes would
    // be read from the wrong position.
    EXPECT_EQ(*references[2], data.Restored("site", "next.dat"));
    EXPECT_EQ(FileBytes(*references[2]), Bytes("next"));
    EXPECT_FALSE(Exists(data.Restored("site", "empty.dat")));
}

TEST(Templates, EmbeddedNamesThatLeaveTheirFolderAreRefused)
{
    CUserDataFolder data;
    // Names that climb up, an absolute path, a subfolder with either kind of slash, the two
    // special folder names and a control character. The rule is a single plain file name, not
    // merely a path that stays below the folder.
    const char* names[] = {"../evil.txt", "../../evil.txt", "/tmp/evil.txt", "sub/evil.txt", "..", ".",
                           "sub\\evil.txt", "bad\x01name.txt"};
    for (const char* name : names)
    {
        CBriselDoc doc;
        CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
        // The asset path stays empty because the raw name set next takes over the writing.
        CTemplateTestObject* crafted = FileObject(index, "", wxRect(0, 0, 1, 1));
        crafted->m_strRawName = wxString::FromUTF8(name);
        crafted->m_strRawData = "owned";
        wxString error;
        const wxString path = data.File("evil.brst");
        // Saving writes the crafted record as it is and must succeed, so the refusal below can
        // only come from reading.
        ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

        SReader reader("site.brs");
        // Existing content that a load which cleared the document too early would lose.
        AddItem(reader.doc, nullptr, "kept", 0);
        EXPECT_FALSE(reader.doc.LoadFromTemplate(path)) << name;
        EXPECT_TRUE(reader.doc.m_strLastError.Contains("outside")) << reader.doc.m_strLastError;
        // The document is as it was and nothing was written.
        ASSERT_EQ(reader.doc.m_arrPageItems.size(), 1u) << name;
        EXPECT_EQ(reader.doc.m_arrPageItems[0]->m_strName, "kept");
        // The names have to be judged before the restore folder is made, or an empty folder would
        // be left behind.
        EXPECT_FALSE(Exists(data.File("userdata/templatedata"))) << name;
        EXPECT_FALSE(Exists(data.File("userdata/evil.txt")));
        EXPECT_FALSE(Exists("/tmp/evil.txt"));
    }
}

TEST(Templates, ADamagedEmbeddedFilesSectionFailsTheWholeRead)
{
    CUserDataFolder data;
    // With 1024 bytes this file makes up most of the embedded section, so the cut at half of the
    // section below falls inside its data.
    WriteFile(data.File("one.dat"), AllByteValues(4));
    WriteFile(data.File("two.dat"), Bytes("two"));
    CBriselDoc doc;
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    FileObject(index, data.File("one.dat"), wxRect(0, 0, 1, 1));
    FileObject(index, data.File("two.dat"), wxRect(0, 0, 1, 1));
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;
    const std::vector<unsigned char> whole = FileBytes(path);
    // The size of the project record alone marks where the embedded files begin.
    const std::vector<unsigned char> project = projecttest::ProjectBytes(doc);
    ASSERT_GT(whole.size(), project.size());

    // Cut anywhere in the embedded files, down to the project record alone.
    const size_t section = whole.size() - project.size();
    // The cuts leave no file record at all, one byte of the first, half of the section, and
    // everything but the last byte. Even the first is an error: the tree calls for a record per
    // background and per object with a file, so their absence is not taken for a template without
    // files.
    for (size_t keep : {project.size(), project.size() + 1, project.size() + section / 2, whole.size() - 1})
    {
        const wxString damaged = data.File("damaged.brst");
        testutil::WriteFileBytes(damaged, std::vector<unsigned char>(whole.begin(), whole.begin() + keep));
        SReader reader("site.brs");
        EXPECT_FALSE(reader.doc.LoadFromTemplate(damaged)) << keep;
        EXPECT_TRUE(reader.doc.m_strLastError.StartsWith("The template")) << reader.doc.m_strLastError;
        EXPECT_TRUE(reader.doc.m_arrPageItems.empty()) << keep;
        // Also holds for the last cut, where one.dat comes complete before the damage: no file may
        // be restored until the whole template has been read.
        EXPECT_FALSE(Exists(data.File("userdata/templatedata"))) << keep;
    }

    // A record whose length does not match its bytes.
    CBriselDoc crafted;
    CTemplateTestObject* object = FileObject(AddItem(crafted, nullptr, "index", 0), "", wxRect(0, 0, 1, 1));
    object->m_strRawName = "short.dat";
    object->m_strRawData = "abc";
    // The archive itself is intact here; only the stated length, 5, disagrees with the block of 3
    // bytes, so the reader has to compare the two.
    object->m_nRawLength = 5;
    // Saved over the first template, which is no longer needed because its bytes are held in
    // memory.
    ASSERT_TRUE(crafted.SaveAsTemplate(path, error)) << error;
    SReader reader("site.brs");
    EXPECT_FALSE(reader.doc.LoadFromTemplate(path));
    EXPECT_TRUE(reader.doc.m_strLastError.Contains("damaged")) << reader.doc.m_strLastError;
}

TEST(Templates, ATemplateThatCannotBeOpenedIsReported)
{
    CUserDataFolder data;
    wxFileName::Mkdir(data.File("folder.brst"));
    // A folder with a template's extension gets the same message as a file that does not exist.
    for (const wxString& path : {data.File("missing.brst"), data.File("folder.brst")})
    {
        SReader reader("site.brs");
        EXPECT_FALSE(reader.doc.LoadFromTemplate(path));
        EXPECT_EQ(reader.doc.m_strLastError, wxString::Format("File \"%s\" could not be opened for reading.", path));
    }
    // Not a template at all.
    WriteFile(data.File("text.brst"), Bytes("just some text"));
    SReader reader("site.brs");
    EXPECT_FALSE(reader.doc.LoadFromTemplate(data.File("text.brst")));
    // The file can be opened, so the complaint has to be about its content.
    EXPECT_TRUE(reader.doc.m_strLastError.StartsWith("The template")) << reader.doc.m_strLastError;
}

TEST(Templates, RestoringNeverWritesThroughALink)
{
    CUserDataFolder data;
    WriteFile(data.File("picture.png"), Bytes("from the template"));
    CBriselDoc doc;
    FileObject(AddItem(doc, nullptr, "index", 0), data.File("picture.png"), wxRect(0, 0, 1, 1));
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    const wxString outside = data.File("outside.txt");
    WriteFile(outside, Bytes("the user's own file"));
    const wxString link = data.Restored("site", "picture.png");
    // The restore folder is made beforehand so that the link can wait under the very name the
    // embedded file would take.
    wxFileName::Mkdir(wxFileName(link).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_EQ(::symlink(outside.fn_str(), link.fn_str()), 0);

    SReader reader("site.brs");
    ASSERT_TRUE(reader.doc.LoadFromTemplate(path)) << reader.doc.m_strLastError;
    CTemplateTestObject* object =
        wxDynamicCast(reader.doc.m_arrPageItems[0]->m_Page.m_arrObjects[0], CTemplateTestObject);
    ASSERT_TRUE(object);
    // A link counts as a taken name, so the file moves on to the next free one, picture_2.png, and
    // the link stays as it is.
    EXPECT_EQ(object->m_strAsset, data.Restored("site", "picture_2.png"));
    EXPECT_EQ(FileBytes(object->m_strAsset), Bytes("from the template"));
    EXPECT_EQ(FileBytes(outside), Bytes("the user's own file"));
}

TEST(Templates, OffScreenDocumentsLeaveTheWindowsAlone)
{
    CUserDataFolder data;
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    wxString error;
    const wxString path = data.File("t.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    // Created after the save, so it sees only what loading does.
    CTestUi ui;
    SReader offScreen("site.brs");
    ASSERT_TRUE(offScreen.doc.LoadFromTemplate(path));
    EXPECT_TRUE(ui.Untouched());

    // The same template loaded without the off-screen flag has to reach the site manager. This
    // proves that the silence above comes from the flag and not from a window layer that never
    // hears anything.
    CBriselDoc shown;
    shown.SetTitle("site.brs");
    ASSERT_TRUE(shown.LoadFromTemplate(path));
    EXPECT_EQ(ui.m_pSiteManagerDoc, &shown);
}

// ---- Thumbnails ----------------------------------------------------------------

TEST(Thumbnails, PagesAreScaledDownToFitAndNeverEnlarged)
{
    // The smaller of the two ratios decides: for 994x768 in 200x150 that is 150/768, and 994 * 150
    // / 768 is about 194. For 800x200 it is 200/800, which gives 200x50. For 100x80 the ratio
    // would be 1.5 or more and is held at 1.
    const struct
    {
        wxSize page;
        wxSize asked;
        wxSize expected;
    } cases[] = {
        {wxSize(994, 768), wxSize(200, 150), wxSize(194, 150)},
        {wxSize(100, 80), wxSize(200, 150), wxSize(100, 80)},
        {wxSize(800, 200), wxSize(200, 150), wxSize(200, 50)},
        {wxSize(300, 150), wxSize(200, 150), wxSize(200, 100)},
    };
    for (const auto& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
        // With automatic sizing on, the size given next would not be the one that counts.
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_sizePage = c.page;
        item->m_Page.m_colBackground = *wxRED;
        wxBitmap thumbnail;
        ASSERT_TRUE(doc.GetDocumentThumbnail(thumbnail, c.asked.x, c.asked.y, nullptr));
        EXPECT_EQ(thumbnail.GetSize(), c.expected) << c.page.x << "x" << c.page.y;
        const wxImage image = thumbnail.ConvertToImage();
        // The middle pixel shows that the page was really painted; a blank bitmap of the right
        // size would pass the check before.
        EXPECT_EQ(testutil::PixelHex(image, c.expected.x / 2, c.expected.y / 2), "#FF0000");
    }
}

// A thumbnail shows what the canvas shows behind the objects: the page's
// gradient or background picture over its colour.
TEST(Thumbnails, PagesShowTheirGradientOrBackgroundPicture)
{
    testutil::CTempDir dir;
    const wxString pictureFile = dir.File("green.png");
    {
        wxImage picture(10, 10);
        picture.SetRGB(wxRect(0, 0, 10, 10), 0, 255, 0);
        ASSERT_TRUE(picture.SaveFile(pictureFile, wxBITMAP_TYPE_PNG));
    }
    enum Expect { Red, Blue, Green };
    // The page is red and the gradient colour blue, so a gradient has to run from blue to red. A
    // picture shown once covers 10x10 pixels: (5,5) is green and (15,5) already red. Repeated, it
    // covers the whole page, so the far pixels are green as well.
    const struct
    {
        const char* what;
        int mode;          // 1 picture, 2 gradient
        int gradientStyle; // 0 left to right, 1 top to bottom
        int repeat;        // of the picture: 0 both ways, 3 once
        std::vector<std::pair<wxPoint, Expect>> pixels;
    } cases[] = {
        {"gradient left to right", 2, 0, 0, {{{0, 50}, Blue}, {{199, 50}, Red}, {{0, 0}, Blue}}},
        {"gradient top to bottom", 2, 1, 0, {{{100, 0}, Blue}, {{100, 99}, Red}, {{0, 0}, Blue}}},
        {"picture once at the top left", 1, 0, 3, {{{5, 5}, Green}, {{15, 5}, Red}, {{150, 80}, Red}}},
        {"picture repeated both ways", 1, 0, 0, {{{5, 5}, Green}, {{155, 85}, Green}, {{195, 95}, Green}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
        CBriselPage& page = item->m_Page;
        page.m_bAutoPageSize = false;
        page.m_sizePage = wxSize(200, 100);
        page.m_colBackground = *wxRED;
        page.m_colGradient = *wxBLUE;
        page.m_nBackgroundMode = c.mode;
        page.m_nGradientStyle = c.gradientStyle;
        page.m_nBackgroundRepeat = c.repeat;
        // Only the picture cases name a file, so a gradient case cannot turn green by accident.
        page.m_strBackgroundImage = c.mode == 1 ? pictureFile : wxString();
        wxBitmap thumbnail;
        // The size asked for is larger than the page, so nothing is scaled and the pixel positions
        // in the table are positions on the page.
        ASSERT_TRUE(doc.GetDocumentThumbnail(thumbnail, 400, 300, nullptr));
        ASSERT_EQ(thumbnail.GetSize(), wxSize(200, 100));
        const wxImage image = thumbnail.ConvertToImage();
        for (const auto& [at, expected] : c.pixels)
        {
            const int r = image.GetRed(at.x, at.y), g = image.GetGreen(at.x, at.y), b = image.GetBlue(at.x, at.y);
            const int want[3] = {expected == Red ? 255 : 0, expected == Green ? 255 : 0, expected == Blue ? 255 : 0};
            // Each channel may be off by up to 15. A gradient's first and last pixels need not be
            // the pure colours, while red, green and blue stay far apart.
            EXPECT_TRUE(std::abs(r - want[0]) < 16 && std::abs(g - want[1]) < 16 && std::abs(b - want[2]) < 16)
                << at.x << "," << at.y << ": " << testutil::PixelHex(image, at.x, at.y);
        }
    }
}

TEST(Thumbnails, AnEmptyProjectHasNoThumbnail)
{
    CBriselDoc doc;
    // Starts with a size of its own, so the last check can tell whether a failed call changed the
    // caller's bitmap.
    wxBitmap thumbnail(5, 5);
    EXPECT_FALSE(doc.GetDocumentThumbnail(thumbnail, 200, 150, nullptr));
    EXPECT_EQ(thumbnail.GetSize(), wxSize(5, 5));
}

TEST(Thumbnails, ScaleFillsExactlyTheAskedSize)
{
    wxBitmap source(40, 20);
    {
        // The block ends the drawing context, which releases the bitmap before it is scaled; a
        // bitmap still selected into a context should not be used elsewhere.
        wxMemoryDC dc(source);
        dc.SetBackground(*wxGREEN_BRUSH);
        dc.Clear();
    }
    wxBitmap scaled = Scale(source, 10, 5);
    ASSERT_TRUE(scaled.IsOk());
    EXPECT_EQ(scaled.GetSize(), wxSize(10, 5));
    // The colour in the middle shows that the content was carried over, not just that a bitmap of
    // the right size was made.
    EXPECT_EQ(testutil::PixelHex(scaled.ConvertToImage(), 5, 2), "#00FF00");
}
