// The two backups of a project, the automatic one and the numbered copy of
// the previous version, lie in the backup folder, away from the project:
// opened from there as File > Open opens a project, every file an object
// of any kind uses is found where the project had it.
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "frame/AutoBackup.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/KindDescriptor.h"
#include "objects/KindRegistry.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/image/WebImage.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Builds a one-page project with one object per entry of kKinds, each given a PNG of its own, and
// notes the files each object lists. The project is saved twice and copied by CAutoBackup, then
// both files in the backup folder are opened and their objects' lists compared with the noted
// ones. Objects are matched by position, so kKinds, the expected lists and the page's objects must
// keep the same order. The settings are shared by the whole program, so the test changes them from
// a copy taken first.
struct SKindWithFile
{
    // Names the picture file as well as the failure messages, so two entries with the same text
    // would share one PNG.
    const char* what;
    int tool;
    // Gives the new object the file.
    std::function<void(CBriselObject&, const wxString&)> give;
};

const SKindWithFile kKinds[] = {
    {"image", 16003, [](CBriselObject& o, const wxString& f) { static_cast<CWebImage&>(o).m_strFileName = f; }},
    {"photo gallery", 16026,
     [](CBriselObject& o, const wxString& f) { static_cast<CWebPhotoGallery&>(o).m_Images.Add(f + "|Harbour"); }},
    {"photo album", 16025,
     [](CBriselObject& o, const wxString& f) { static_cast<CWebPhotoAlbum&>(o).m_Images.Add(f + "|Harbour|At dawn"); }},
    {"slide show", 16031,
     [](CBriselObject& o, const wxString& f) {
         auto& show = static_cast<CWebSlideShow&>(o);
         // The three lists get one entry each, so index 0 exists in all of them.
         show.m_Files.Add(f);
         show.m_Links.Add("|");
         show.m_Titles.Add("Harbour");
     }},
    {"carousel", CWebCarousel::ToolId,
     [](CBriselObject& o, const wxString& f) { static_cast<CWebCarousel&>(o).m_strBackgroundImage = f; }},
    {"video", 16103, [](CBriselObject& o, const wxString& f) { static_cast<CWebAudioVideo&>(o).m_strFileName = f; }},
    {"table cell", 16021,
     [](CBriselObject& o, const wxString& f) {
         auto& table = static_cast<CWebTable&>(o);
         // Covers a table whose setup left it without cells; the file goes to cell [0][0], which
         // has to exist.
         if (table.m_pCells.empty())
             table.Initialize();
         // A failed ASSERT leaves just this lambda, and the test then goes on to its own check of
         // the listed files.
         ASSERT_FALSE(table.m_pCells.empty());
         ASSERT_FALSE(table.m_pCells[0].empty());
         table.m_pCells[0][0].pCell->m_strBackgroundImage = f;
     }},
};

// Creates the object through the registry, by tool number, instead of naming its class. Returns
// null when the tool has no descriptor or class, or when the class makes no CBriselObject.
CBriselObject* NewObject(const SKindWithFile& kind, CBriselDoc& doc, CBriselPageItem* item)
{
    const CKindDescriptor* descriptor = CKindRegistry::FindByToolId(kind.tool);
    if (!descriptor)
        return nullptr;
    const wxClassInfo* info = CKindRegistry::GetClass(*descriptor);
    auto* object = info ? wxDynamicCast(info->CreateObject(), CBriselObject) : nullptr;
    if (!object)
        return nullptr;
    // Set before setUp runs, so that a setup working from the object's size finds one.
    object->m_rect = wxRect(10, 10, 200, 150);
    if (descriptor->setUp)
        descriptor->setUp(object, &doc, item);
    return object;
}

// Keeps the order and any empty names, so two lists compare entry by entry.
std::vector<wxString> FilesOf(CBriselObject& object)
{
    std::vector<wxString> files;
    for (int i = 0; i < object.GetAssetCount(); ++i)
        files.push_back(object.GetAssetFileName(i));
    return files;
}
} // namespace

TEST(BackupPictures, BothBackupsOpenWithEveryFileTheirProjectUses)
{
    const CAppSettings saved = GetAppSettings();
    testutil::CTempDir dir;
    const wxString backups = dir.File("backups");
    GetAppSettings().m_nMaxBackups = 3;
    GetAppSettings().m_bEnableAssetManagement = false;
    GetAppSettings().m_strBackupFolder = backups;
    // The project lies two folders below the temporary one and the backups beside "work". A
    // picture stored as images/image.png and looked up from the copy would be sought in
    // backups/images, which the test never makes.
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("work/site/images"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString project = dir.File("work/site/site.brs");

    CBriselDoc doc;
    doc.m_bOffScreen = true;
    doc.SetTitle("site.brs");
    wxString index = "index";
    doc.AddPage(index, -1);
    CBriselPageItem* item = doc.m_arrPageItems.at(0);
    std::vector<std::vector<wxString>> expected;
    for (const SKindWithFile& kind : kKinds)
    {
        const wxString picture = dir.File(wxString("work/site/images/") + kind.what + ".png");
        wxImage(8, 8).SaveFile(picture, wxBITMAP_TYPE_PNG);
        CBriselObject* object = NewObject(kind, doc, item);
        ASSERT_NE(object, nullptr) << kind.what;
        doc.Add(item, object);
        // The file is given after Add, when the object is already on the page.
        kind.give(*object, picture);
        expected.push_back(FilesOf(*object));
        // The bare path must be listed: the gallery was given the path followed by "|Harbour", so
        // its caption has to be cut off before the name is reported.
        EXPECT_NE(std::find(expected.back().begin(), expected.back().end(), picture), expected.back().end())
            << kind.what << " names its file";
    }
    // Two saves: the second keeps the first as the numbered copy.
    ASSERT_TRUE(doc.OnSaveDocument(project));
    doc.SetFilename(project, false);
    ASSERT_TRUE(doc.OnSaveDocument(project));
    wxString error;
    // Called directly, so no minutes have to be ticked off first.
    ASSERT_TRUE(CAutoBackup::WriteCopy(doc, backups, error)) << error;

    const wxString copies[] = {wxFileName(backups, "site_autobackup.brs").GetFullPath(),
                               wxFileName(backups, "site_01.brs").GetFullPath()};
    auto expectEveryFile = [&](CBriselDoc& opened) {
        ASSERT_EQ(opened.m_arrPageItems.size(), 1u);
        const std::vector<CBriselObject*>& objects = opened.m_arrPageItems[0]->m_Page.m_arrObjects;
        // Checked before the loop, which uses the same index for objects, expected and kKinds.
        ASSERT_EQ(objects.size(), std::size(kKinds));
        for (size_t i = 0; i < objects.size(); ++i)
        {
            EXPECT_EQ(FilesOf(*objects[i]), expected[i]) << kKinds[i].what;
            for (const wxString& file : FilesOf(*objects[i]))
            {
                // An empty name stands for no file and is let through; the comparison above
                // already requires it to be empty in the project too.
                EXPECT_TRUE(file.empty() || wxFileName::FileExists(file)) << kKinds[i].what << ": " << file;
            }
        }
    };
    for (const wxString& copy : copies)
    {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(wxFileName::FileExists(copy));
        CBriselDoc opened;
        opened.m_bOffScreen = true;
        // The counter is static and outlives each document, so it starts from zero for each copy.
        CBriselApp::s_nMissingImages = 0;
        ASSERT_TRUE(opened.OnOpenDocument(copy));
        EXPECT_EQ(CBriselApp::s_nMissingImages, 0);
        // The opened backup goes by its own path, not by that of the project it was made from.
        EXPECT_EQ(opened.GetFilename(), copy);
        expectEveryFile(opened);
        // Saved where it lies and opened again, it still has them.
        ASSERT_TRUE(opened.OnSaveDocument(copy));
        // A fresh document, so the lists come from the file just saved and not from what is still
        // in memory.
        CBriselDoc again;
        again.m_bOffScreen = true;
        ASSERT_TRUE(again.OnOpenDocument(copy));
        expectEveryFile(again);
    }
    GetAppSettings() = saved;
}
