// Every file a page object names is one of the object's files: the list that
// saving copies into the project's folder and renames, that counts a file as
// missing and that publishing copies. The walk reads every kind back from its
// record while watching each file name the record holds, gives each field a
// name of its own, and looks for that name among the object's files; a field
// a kind stores as a file but leaves out of its list fails here, also for a
// kind added later.
#include "ObjectTestPage.h"

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "objects/KindRegistry.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Gives every file name read a name of its own: an empty field a new one,
// a name read before the same one as then (a kind may keep one file in two
// lists, as a gallery keeps its changed pictures).
struct SNamingWatch
{
    int next = 0;
    std::map<wxString, wxString> renamed;
    std::vector<wxString> given;

    static void Watch(wxString& path, void* data)
    {
        auto& watch = *static_cast<SNamingWatch*>(data);
        wxString name;
        const auto found = path.empty() ? watch.renamed.end() : watch.renamed.find(path);
        if (found != watch.renamed.end())
            name = found->second;
        else
        {
            name = wxString::Format("/file-fields/field%d.png", ++watch.next);
            if (!path.empty())
                watch.renamed[path] = name;
        }
        if (std::find(watch.given.begin(), watch.given.end(), name) == watch.given.end())
            watch.given.push_back(name);
        path = name;
    }
};

// Notes every file name read, as it stands.
struct SNotingWatch
{
    std::vector<wxString> read;
    static void Watch(wxString& path, void* data) { static_cast<SNotingWatch*>(data)->read.push_back(path); }
};

// Reads record into page while watcher sees every file name read.
void LoadWatched(objecttest::CTestPage& page, const std::vector<unsigned char>& record,
                 CBriselDoc::FileNameWatcher watcher, void* data)
{
    page.item.m_Page.m_pUndoDoc = &page.doc;
    wxMemoryOutputStream snapshot;
    snapshot.Write(record.data(), record.size());
    CBriselDoc::WatchReadFileNames(watcher, data);
    page.item.m_Page.Load(&snapshot);
    CBriselDoc::WatchReadFileNames(nullptr, nullptr);
}

// The files of the page and of its object: the page's own record holds
// file fields too (its background, its icons).
std::set<wxString> FilesOf(CBriselPage& page)
{
    std::set<wxString> files;
    for (int i = 0; i < page.GetAssetCount(); ++i)
        files.insert(page.GetAssetFileName(i));
    for (CBriselObject* object : page.m_arrObjects)
    {
        for (int i = 0; i < object->GetAssetCount(); ++i)
            files.insert(object->GetAssetFileName(i));
    }
    return files;
}

// Renames every file the walk named, through the lists of files.
void RenameNamedFiles(CBriselPage& page)
{
    auto moved = [](const wxString& name, wxString& to) {
        to = "/moved" + name;
        return name.StartsWith("/file-fields/");
    };
    for (int i = 0; i < page.GetAssetCount(); ++i)
    {
        wxString to;
        if (moved(page.GetAssetFileName(i), to))
            page.SetAssetFileName(i, to);
    }
    for (CBriselObject* object : page.m_arrObjects)
    {
        for (int i = 0; i < object->GetAssetCount(); ++i)
        {
            wxString to;
            if (moved(object->GetAssetFileName(i), to))
                object->SetAssetFileName(i, to);
        }
    }
}
} // namespace

TEST(FileFields, EveryFileFieldOfEveryKindIsAmongItsFilesAndFollowsARename)
{
    const std::vector<std::string> kinds = objecttest::StoredKinds();
    ASSERT_GE(kinds.size(), 30u);
    int watchedKinds = 0;
    for (const std::string& kind : kinds)
    {
        SCOPED_TRACE(kind);
        const wxClassInfo* info = wxClassInfo::FindClass(wxString::FromUTF8(kind));
        ASSERT_NE(info, nullptr);
        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        auto* made = dynamic_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(made, nullptr);
        stored.Add(made, 1);
        const std::vector<unsigned char> record = objecttest::PageRecord(stored.item.m_Page);

        // Read back with every file field named.
        objecttest::CTestPage named;
        SNamingWatch naming;
        LoadWatched(named, record, &SNamingWatch::Watch, &naming);
        ASSERT_EQ(named.item.m_Page.m_arrObjects.size(), 1u);

        // The names the object keeps: those its record holds when written
        // again (a kind may drop a field it shares with another kind and
        // does not use).
        SNotingWatch kept;
        objecttest::CTestPage again;
        LoadWatched(again, objecttest::PageRecord(named.item.m_Page), &SNotingWatch::Watch, &kept);
        std::vector<wxString> keptNames;
        for (const wxString& name : naming.given)
        {
            if (std::find(kept.read.begin(), kept.read.end(), name) != kept.read.end())
                keptNames.push_back(name);
        }
        if (keptNames.empty())
            continue;
        ++watchedKinds;
        const std::set<wxString> files = FilesOf(named.item.m_Page);
        for (const wxString& name : keptNames)
            EXPECT_TRUE(files.count(name)) << "the file field read as " << name << " is not among the object's files";

        // Each file renamed (as saving renames a copy) is what the record
        // then holds: no field keeps the old name.
        RenameNamedFiles(named.item.m_Page);
        objecttest::CTestPage reread;
        SNotingWatch noting;
        LoadWatched(reread, objecttest::PageRecord(named.item.m_Page), &SNotingWatch::Watch, &noting);
        for (const wxString& name : noting.read)
            EXPECT_FALSE(name.StartsWith("/file-fields/")) << "a field kept " << name << " after its file was renamed";
    }
    // The kinds with pictures, movies and backgrounds were seen.
    EXPECT_GE(watchedKinds, 20);
}
