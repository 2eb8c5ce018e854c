// Objects copied from one saved project carry, on the clipboard, the names
// of the files they use as they are on this computer: pasted into another
// project saved in another folder, or into a new one not yet saved, every
// object of a mixed selection finds its files, whatever kind comes first.
#include "common/TestHelpers.h"

#include "canvas/BriselDataObjects.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/FileItem.h"
#include "objects/BriselObject.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/image/WebImage.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/slideshow/WebSlideShow.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct SKindWithFile
{
    const char* what;
    std::function<CBriselObject*(const wxString&)> make;
};

const SKindWithFile kKinds[] = {
    {"photo gallery",
     [](const wxString& f) {
         auto* o = new CWebPhotoGallery(wxRect(0, 0, 300, 200));
         o->m_Images.Add(f + "|Harbour");
         return static_cast<CBriselObject*>(o);
     }},
    {"slide show",
     [](const wxString& f) {
         auto* o = new CWebSlideShow(wxRect(0, 220, 300, 200));
         o->m_Files.Add(f);
         o->m_Links.Add("|");
         o->m_Titles.Add("Harbour");
         return static_cast<CBriselObject*>(o);
     }},
    {"photo album",
     [](const wxString& f) {
         auto* o = new CWebPhotoAlbum(wxRect(0, 440, 300, 200));
         o->m_Images.Add(f + "|Harbour|At dawn");
         return static_cast<CBriselObject*>(o);
     }},
    {"image",
     [](const wxString& f) {
         auto* o = new CWebImage(wxRect(320, 0, 100, 100));
         o->m_strFileName = f;
         return static_cast<CBriselObject*>(o);
     }},
    {"video",
     [](const wxString& f) {
         auto* o = new CWebAudioVideo(wxRect(320, 120, 100, 100));
         o->m_strFileName = f;
         return static_cast<CBriselObject*>(o);
     }},
    {"file publisher",
     [](const wxString& f) {
         auto* o = new CWebFilePublisher(wxRect(320, 240, 100, 100));
         CFileItem item;
         item.m_strName = wxFileName(f).GetFullName();
         item.m_strPath = f;
         o->m_arrFileItems.Add(item);
         return static_cast<CBriselObject*>(o);
     }},
};

std::vector<wxString> FilesOf(CBriselObject& object)
{
    std::vector<wxString> files;
    for (int i = 0; i < object.GetAssetCount(); ++i)
        files.push_back(object.GetAssetFileName(i));
    return files;
}

// A project saved at path, with one page.
void SaveEmptyProject(CBriselDoc& doc, const wxString& path)
{
    doc.m_bOffScreen = true;
    wxString index = "index";
    doc.AddPage(index, -1);
    if (path.empty())
        return;
    wxString error;
    ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    doc.SetFilename(path, false);
    doc.m_strProjectPath = path;
}
} // namespace

TEST(ClipboardFiles, PastedObjectsFindTheirFilesInAnotherProjectAndANewOne)
{
    testutil::CTempDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("one/site/images"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("two/elsewhere/deeper"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));

    CBriselDoc source;
    SaveEmptyProject(source, dir.File("one/site/site.brs"));
    CBriselPageItem* item = source.m_arrPageItems.at(0);
    std::vector<CBriselObject*> selection;
    std::vector<std::vector<wxString>> expected;
    for (const SKindWithFile& kind : kKinds)
    {
        const wxString picture = dir.File(wxString("one/site/images/") + kind.what + ".png");
        wxImage(8, 8).SaveFile(picture, wxBITMAP_TYPE_PNG);
        CBriselObject* object = kind.make(picture);
        source.Add(item, object);
        selection.push_back(object);
        expected.push_back(FilesOf(*object));
        ASSERT_FALSE(expected.back().empty()) << kind.what;
    }
    const CBriselDataObjects copied(selection);

    const struct
    {
        const char* what;
        wxString project; // empty: a new project, never saved
    } targets[] = {
        {"another saved project", dir.File("two/elsewhere/deeper/other.brs")},
        {"a new project", wxString()},
    };
    for (const auto& target : targets)
    {
        SCOPED_TRACE(target.what);
        CBriselDoc doc;
        SaveEmptyProject(doc, target.project);
        CBriselDataObjects pasted;
        ASSERT_TRUE(pasted.SetData(CBriselDataObjects::GetFormat(), copied.GetBytes().size(), copied.GetBytes().data()));
        std::vector<CBriselObject*> objects;
        ASSERT_TRUE(pasted.GetObjects(objects, &doc));
        ASSERT_EQ(objects.size(), std::size(kKinds));
        for (size_t i = 0; i < objects.size(); ++i)
        {
            EXPECT_EQ(FilesOf(*objects[i]), expected[i]) << kKinds[i].what;
            for (const wxString& file : FilesOf(*objects[i]))
                EXPECT_TRUE(wxFileName::FileExists(file)) << kKinds[i].what << ": " << file;
            doc.Add(doc.m_arrPageItems.at(0), objects[i]);
        }
    }
}

// After the objects the data names the project they were copied from, its
// token and its pages, then the page they were copied on and the pages'
// file extensions, for the paste to tell its page links apart. A reader
// that stops after the objects, as earlier versions do, pastes them; data
// without the project, or cut short inside it, pastes its objects from an
// unnamed project; data cut short after the pages names the project and
// no page copied on.
TEST(ClipboardFiles, TheDataNamesTheProjectTheObjectsWereCopiedIn)
{
    CWebImage image(wxRect(10, 20, 30, 40));
    const std::vector<CBriselObject*> selection{&image};
    SCopiedFrom from;
    from.token = "0123456789abcdef";
    SForeignPage about;
    about.id = 7;
    about.path.Add("info");
    about.path.Add("about");
    about.extension = "php";
    SForeignPage info;
    info.id = 6;
    info.path.Add("info");
    info.folder = true;
    from.pages = {info, about};
    from.page = 7;
    const std::vector<unsigned char> named = CBriselDataObjects(selection, from).GetBytes();
    const std::vector<unsigned char> plain = CBriselDataObjects(selection).GetBytes();
    ASSERT_GT(named.size(), plain.size());
    ASSERT_TRUE(std::equal(plain.begin(), plain.end(), named.begin())) << "the objects come first, as before";
    const std::vector<unsigned char> cut(named.begin(), named.begin() + static_cast<long>(plain.size() + 20));
    const std::vector<unsigned char> cutAfterPages(named.begin(), named.end() - 1);

    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        bool askFrom; // false: read as a reader that knows only the objects
        bool named;
        bool copiedOn;
    } cases[] = {
        {"named, read to the end", named, true, true, true},
        {"named, read as before", named, false, false, false},
        {"written without the project", plain, true, false, false},
        {"cut short inside the project", cut, true, false, false},
        {"cut short after the pages", cutAfterPages, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDataObjects data;
        ASSERT_TRUE(data.SetData(CBriselDataObjects::GetFormat(), c.bytes.size(), c.bytes.data()));
        std::vector<CBriselObject*> objects;
        SCopiedFrom read;
        read.token = "stale";
        ASSERT_TRUE(data.GetObjects(objects, nullptr, c.askFrom ? &read : nullptr));
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->m_rect, image.m_rect);
        delete objects[0];
        if (!c.askFrom)
            continue;
        EXPECT_EQ(read.token, c.named ? from.token : wxString());
        ASSERT_EQ(read.pages.size(), c.named ? from.pages.size() : 0u);
        for (size_t i = 0; i < read.pages.size(); ++i)
        {
            EXPECT_EQ(read.pages[i].id, from.pages[i].id);
            EXPECT_EQ(read.pages[i].path, from.pages[i].path);
            EXPECT_EQ(read.pages[i].folder, from.pages[i].folder);
            EXPECT_EQ(read.pages[i].external, from.pages[i].external);
            EXPECT_EQ(read.pages[i].extension, c.copiedOn ? from.pages[i].extension : wxString());
        }
        EXPECT_EQ(read.page, c.copiedOn ? 7 : -1);
    }
}
