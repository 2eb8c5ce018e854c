// The file publisher: the tree copied beside its page at every generation
// (folders as sub-folders, files under their own names), what a crafted
// tree cannot make it write, failed copies reported; the tree's files as
// assets in order; the record with paths relative to the project, damaged
// records; and the items dialog driven as a user drives it (folders added
// from the disk without following links, hidden entries only when asked,
// moves that keep the order, Cancel that changes nothing).
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/publisher/ui/FilePublisherItemsDlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
// Makes a folder entry and adds the children in the order given, so calls nested in one another
// read like the tree they build. The source path is not set: a folder has no file behind it, and
// its name may be empty.
CFileItem Folder(const wxString& name, std::initializer_list<CFileItem> children = {})
{
    CFileItem item;
    item.m_strName = name;
    item.m_bFolder = true;
    for (const CFileItem& child : children)
        item.m_arrChildren.Add(child);
    return item;
}

// Without a name the entry takes the last part of its path, so File("/s/1.txt") is named "1.txt".
// Giving a name sets one that differs from the file's own, which tests use to tell the shown name
// from the published one.
CFileItem File(const wxString& path, const wxString& name = wxString())
{
    CFileItem item;
    item.m_strPath = path;
    item.m_strName = name.empty() ? wxFileName(path).GetFullName() : name;
    return item;
}

// Creates the file or empties an existing one; wxFile closes it on return, so the text can be read
// straight after. The parent folder is not made here and must exist before the call.
void Write(const wxString& path, const std::string& text)
{
    wxFile file(path, wxFile::write);
    file.Write(text.data(), text.size());
}

// Builds the string from the byte range, so its length comes from the file and a zero byte does
// not end it early.
std::string Read(const wxString& path)
{
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lists the full paths of the files at every depth, hidden ones too. Folders are walked but not
// listed, so an empty folder adds nothing to the count. The order in which a disk returns entries
// is not fixed, hence the sort.
wxArrayString AllFiles(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    files.Sort();
    return files;
}
} // namespace

// Real files are copied into an empty site and read back. The tree has two folders named "docs",
// which end up as one on the disk, a folder with an empty name, whose file lands beside the page,
// and a file at the top.
TEST(FilePublisher, TheTreeIsCopiedBesideThePage)
{
    testutil::CTempDir sources;
    Write(sources.File("a.pdf"), "A");
    Write(sources.File("b.txt"), "B1");
    ASSERT_TRUE(wxFileName::Mkdir(sources.File("more")));
    Write(sources.File("more/b.txt"), "B2");
    testutil::CTempDir site;
    wxString folder = site.Path();

    CWebFilePublisher publisher;
    // The entry is named "x.pdf" while its source is a.pdf. The checks below expect docs/a.pdf and
    // no docs/x.pdf: the source path, not the entry's name, decides the published name.
    publisher.m_arrFileItems.Add(Folder("docs", {File(sources.File("a.pdf"), "x.pdf")}));
    publisher.m_arrFileItems.Add(Folder("empty"));
    // With no folder name, b.txt with "B1" goes to the top of the site. The last entry added below
    // has the same name and target but holds "B2", so that text is the one that stays.
    publisher.m_arrFileItems.Add(Folder("", {File(sources.File("b.txt"))}));
    publisher.m_arrFileItems.Add(Folder("docs", {File(sources.File("more/b.txt"))}));
    publisher.m_arrFileItems.Add(File(sources.File("more/b.txt")));
    // Publishing only modified objects copies it all the same.
    publisher.m_bAssetsModified = false;
    EXPECT_TRUE(publisher.CopyObjectSpecificFiles(folder, true));
    EXPECT_EQ(Read(site.File("docs/a.pdf")), "A");
    EXPECT_FALSE(wxFileName::FileExists(site.File("docs/x.pdf")));
    EXPECT_TRUE(wxDirExists(site.File("empty")));
    // The later of two files of one name wins.
    EXPECT_EQ(Read(site.File("b.txt")), "B2");
    EXPECT_EQ(Read(site.File("docs/b.txt")), "B2");
    // The three are b.txt, docs/a.pdf and docs/b.txt. Both files named b.txt at the top count
    // once, and the folder "empty" is not listed.
    EXPECT_EQ(AllFiles(site.Path()).size(), 3u) << wxJoin(AllFiles(site.Path()), '\n');

    // Nothing to copy counts as success, not as a failed copy.
    CWebFilePublisher none;
    EXPECT_TRUE(none.CopyObjectSpecificFiles(folder, false));
    EXPECT_EQ(none.GetAssetCount(), 0);
}

// Folder names from a crafted project never reach outside the site, and
// what could not be copied is told.
TEST(FilePublisher, BadTreesWriteNothingOutsideAndAreReported)
{
    testutil::CTempDir sources;
    Write(sources.File("a.txt"), "A");
    Write(sources.File("locked.txt"), "L");
    ASSERT_EQ(chmod(sources.File("locked.txt").fn_str(), 0), 0);
    // Taking all permissions away does not stop a superuser from reading the file. What the test
    // expects for locked.txt therefore depends on whether this process can still open it.
    const bool canReadLocked = access(sources.File("locked.txt").fn_str(), R_OK) == 0;
    testutil::CTempDir outer;
    // The site lies one level inside a folder the test owns. A file put in the folder above the
    // site, as a folder named ".." asks for, would then turn up in the listing of the outer folder
    // at the end.
    ASSERT_TRUE(wxFileName::Mkdir(outer.File("site")));
    wxString folder = outer.File("site");

    const struct
    {
        CFileItem item;
        // True when the copy must return false and leave a publish error; otherwise it must return
        // true with the error empty. The two are checked together, so a failure cannot pass
        // without a message, nor a message come with success.
        bool reported;
    } cases[] = {
        {Folder("..", {File(sources.File("a.txt"))}), true},
        {Folder("a/b", {File(sources.File("a.txt"))}), true},
        {Folder("../../x", {File(sources.File("a.txt"))}), true},
        {Folder("c:x"), true},
        {File(sources.File("missing.txt")), true},
        {File(sources.Path()), true}, // a folder named as a file
        {File(sources.File("locked.txt")), !canReadLocked},
        {File(sources.File("a.txt"), "../../evil.txt"), false}, // the shown name is never used
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE((c.item.m_strName + " " + c.item.m_strPath).utf8_string());
        CWebFilePublisher publisher;
        publisher.m_strID = "FilePublisher1";
        publisher.m_arrFileItems.Add(c.item);
        // A good file follows the bad entry, so a copy that stopped at the first failure would not
        // reach it. It is looked for as a.txt, its source's name, and not as last.txt.
        publisher.m_arrFileItems.Add(File(sources.File("a.txt"), "last.txt"));
        EXPECT_EQ(publisher.CopyObjectSpecificFiles(folder, false), !c.reported);
        EXPECT_EQ(publisher.GetPublishError().empty(), !c.reported) << publisher.GetPublishError();
        // The rest is still copied.
        EXPECT_TRUE(wxFileName::FileExists(outer.File("site/a.txt")));
    }
    // The slash at the end of the prefix matters: without it a neighbour such as "site2/a.txt"
    // would pass as lying inside the site.
    for (const wxString& file : AllFiles(outer.Path()))
        EXPECT_TRUE(file.StartsWith(outer.File("site") + "/")) << file;
    chmod(sources.File("locked.txt").fn_str(), 0644);
}

// The tree [A: (1, B: (2)), 3] has the assets 1, 2, 3 in that order.
TEST(FilePublisher, TheTreesFilesAreItsAssetsInOrder)
{
    CWebFilePublisher publisher;
    // Files are numbered depth first, children before the next sibling: 1.txt is 0, 2.txt inside B
    // is 1 and 3.txt is 2. Folders take no number.
    publisher.m_arrFileItems.Add(Folder("A", {File("/s/1.txt"), Folder("B", {File("/s/2.txt")})}));
    publisher.m_arrFileItems.Add(File("/s/3.txt"));
    ASSERT_EQ(publisher.GetAssetCount(), 3);
    const char* const expected[] = {"/s/1.txt", "/s/2.txt", "/s/3.txt"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(publisher.GetAssetFileName(i), expected[i]);
    // An index one past the end or below zero gives an empty name.
    EXPECT_EQ(publisher.GetAssetFileName(3), "");
    EXPECT_EQ(publisher.GetAssetFileName(-1), "");

    // Cleared first, so that the flag found set further down comes from the renaming.
    publisher.m_bAssetsModified = false;
    wxString renamed = "/t/two.txt";
    publisher.SetAssetFileName(1, renamed);
    // Asset 1 is reached as entry 0 (A), its child 1 (B), and child 0 of that. Setting the asset's
    // file name changes the entry's name along with its path, from "2.txt" to "two.txt".
    EXPECT_EQ(publisher.m_arrFileItems[0].m_arrChildren[1].m_arrChildren[0].m_strName, "two.txt");
    EXPECT_EQ(publisher.GetAssetFileName(1), "/t/two.txt");
    EXPECT_TRUE(publisher.m_bAssetsModified);
    wxString none = "/t/none.txt";
    // Index 3 is past the last asset, and setting it must not append one: the count stays at 3.
    publisher.SetAssetFileName(3, none);
    EXPECT_EQ(publisher.GetAssetCount(), 3);

    // The flag brings the count to 0 although the entries are still in the tree.
    publisher.m_bNoAssets = true;
    EXPECT_EQ(publisher.GetAssetCount(), 0);
}

// One publisher is written to memory, its raw bytes are searched for the paths, and a second
// publisher is read from them. Both archives get the same document, whose project path is the base
// for the relative paths. The file outside the project folder covers the case where no such
// relative path is at hand.
TEST(FilePublisher, TheRecordKeepsTheTreeWithPathsRelativeToTheProject)
{
    testutil::CTempDir project;
    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CWebFilePublisher publisher(wxRect(10, 20, 60, 50));
    publisher.m_pDoc = &doc;
    publisher.m_strDescription = "Downloads \"2026\" <b>";
    publisher.m_arrFileItems.Add(Folder("docs", {File(project.File("files/a.pdf"))}));
    publisher.m_arrFileItems.Add(File("/elsewhere/b.zip"));
    std::vector<unsigned char> bytes;
    {
        // The bytes are taken from the stream after the archive has been flushed and has gone out
        // of scope, so nothing is left waiting in its buffer.
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out);
            ar.SetUserData(&doc);
            publisher.Serialize(ar);
            ar.Flush();
        }
        bytes = testutil::StreamBytes(out);
    }
    const std::string text(bytes.begin(), bytes.end());
    // Stored as "files/a.pdf", two bytes a character.
    const std::string relative = std::string("f\0i\0l\0e\0s\0/\0a", 13);
    EXPECT_NE(text.find(relative), std::string::npos);
    EXPECT_EQ(text.find(std::string("t\0m\0p", 5)), std::string::npos) << "a project path is stored in full";

    CWebFilePublisher read;
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        ar.SetUserData(&doc);
        ASSERT_TRUE(read.Serialize(ar));
    }
    // The object is cut off from the document before the checks, so the full path expected below
    // must have been put together while reading and not when it is asked for.
    read.m_pDoc = nullptr;
    EXPECT_EQ(read.m_strDescription, publisher.m_strDescription);
    ASSERT_EQ(read.m_arrFileItems.GetCount(), 2u);
    EXPECT_EQ(read.GetAssetFileName(0), project.File("files/a.pdf"));
    EXPECT_EQ(read.m_arrFileItems[0].m_strName, "docs");

    // Cut anywhere: no crash, and the reader says the record is damaged.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut + 1 < bytes.size(); cut += 5)
    {
        CWebFilePublisher damaged;
        testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), damaged);
    }
}

// ---- The items dialog ------------------------------------------------------------

class FilePublisherDialog : public ::testing::Test
{
protected:
    // Puts a runner in place of the real modal loop, so that no test waits for a user. Every
    // dialog that goes through it is counted in m_shown and handed to m_answer, whose result
    // stands for the button pressed. While m_answer is empty, a dialog is cancelled.
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Files", wxPoint(40, 40), wxSize(600, 500));
        m_frame->Show();
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_shown;
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    // The runner holds a pointer to this fixture, so the previous one must be back before the
    // fixture goes away. Destroy only schedules the frame for deletion; handling the pending
    // events then carries it out.
    void TearDown() override
    {
        SetModalDialogRunner(m_previous);
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    // The tree's labels, indented by depth.
    static wxString Outline(wxTreeCtrl* tree, const wxTreeItemId& item, int depth = 0)
    {
        // One line per item, two spaces for each level: a file in a top-level folder gives
        // "Files\n  A\n    1.txt\n". Children are taken in tree order, so comparing two outlines
        // also compares the order of the entries.
        wxString text = wxString(' ', 2 * depth) + tree->GetItemText(item) + "\n";
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            text += Outline(tree, child, depth + 1);
        return text;
    }

    // The toolkit's chooser takes the path in once it has read the folder.
    static void Choose(wxDirDialog& chooser, const wxString& path)
    {
        // The new path does not show at once, so events are handled until it does. The wait is
        // limited to 200 rounds of 10 ms, some two seconds; after that it returns without an error
        // and the checks in the test have to notice.
        chooser.SetPath(path);
        for (int i = 0; i < 200 && chooser.GetPath() != path; ++i)
        {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(10);
        }
    }

    // Searches depth first and returns the first item with this label, the starting item included,
    // or an invalid id when there is none. Labels must be unique in a test's tree for the result
    // to be the item that is meant.
    wxTreeItemId Find(wxTreeCtrl* tree, const wxTreeItemId& from, const wxString& label)
    {
        if (tree->GetItemText(from) == label)
            return from;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk();
             child = tree->GetNextChild(from, cookie))
        {
            const wxTreeItemId found = Find(tree, child, label);
            if (found.IsOk())
                return found;
        }
        return wxTreeItemId();
    }

    // ProcessEvent runs the handler before it returns. Dialogs opened by the button have been
    // answered by then, and the tree can be checked right after the call.
    void Click(CFilePublisherItemsDlg& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_frame = nullptr;
    ModalDialogRunner m_previous;
    // Plays the user: it may fill in the dialog it is given, and returns the id that closes it.
    // Tests replace it between steps. A lambda that captures by reference must not be called after
    // the variables it uses are gone.
    std::function<int(wxDialog&)> m_answer;
    int m_shown = 0;
};

TEST_F(FilePublisherDialog, FoldersFromTheDiskTakeNoLinksAndHiddenEntriesOnlyWhenAsked)
{
    testutil::CTempDir disk;
    const wxString top = disk.File("site");
    // The full-path flag makes the missing parents as well, so this one call creates site, sub and
    // deeper.
    ASSERT_TRUE(wxFileName::Mkdir(top + "/sub/deeper", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    Write(top + "/index.txt", "i");
    Write(top + "/sub/deeper/a.txt", "a");
    ASSERT_TRUE(wxFileName::Mkdir(top + "/.git"));
    Write(top + "/.git/config", "secret");
    Write(top + "/.env", "secret");
    // A link to the folder above: following it would never end.
    ASSERT_EQ(symlink(top.fn_str(), (top + "/sub/loop").fn_str()), 0);

    // The dialog is not run modally here. OnInitDialog is called by hand to get the tree ready,
    // and OnOK later writes the tree back to m_arrFileItems.
    CFilePublisherItemsDlg dialog(m_frame, 10126, "File Publisher", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxRESIZE_BORDER);
    dialog.OnInitDialog();
    wxTreeCtrl* tree = dialog.GetTree();
    // Refused hidden entries: none of them.
    m_answer = [&](wxDialog& shown) {
        if (auto* folders = dynamic_cast<wxDirDialog*>(&shown))
        {
            Choose(*folders, top);
            return static_cast<int>(wxID_OK);
        }
        if (dynamic_cast<wxMessageDialog*>(&shown))
            return static_cast<int>(wxID_NO);
        return static_cast<int>(wxID_CANCEL);
    };
    Click(dialog, CFilePublisherItemsDlg::ID_ADD_FOLDER);
    EXPECT_EQ(m_shown, 2) << "the folder chooser and the question about hidden entries";
    const wxString outline = Outline(tree, tree->GetRootItem());
    // The two leading spaces place "site" directly under the root: the chosen folder itself
    // becomes an entry, with its content below it.
    EXPECT_TRUE(outline.Contains("  site\n")) << outline;
    EXPECT_TRUE(outline.Contains("index.txt")) << outline;
    EXPECT_TRUE(outline.Contains("a.txt")) << outline;
    EXPECT_FALSE(outline.Contains("loop")) << outline;
    EXPECT_FALSE(outline.Contains(".git")) << outline;
    EXPECT_FALSE(outline.Contains(".env")) << outline;
    dialog.Move(60, 60);
    dialog.Show();
    // Lets the window be laid out and painted before its picture is taken.
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
    testutil::SaveScreenshot(&dialog, "file-publisher", "added-folder");

    // Agreed: the hidden entries come too; the link never.
    const wxTreeItemId root = tree->GetRootItem();
    bool hidden = false;
    // The seven are index.txt, sub, deeper, a.txt, .git, config and .env; folders count as entries
    // like files. The count on the disk is one higher because it takes in the link "loop". This
    // call goes straight to the tree and asks no question.
    EXPECT_EQ(dialog.AddFolderContent(root, top, true), 7u);
    EXPECT_EQ(CFilePublisherItemsDlg::CountFolder(top, 1000, hidden), 8u); // the link is counted, not followed
    EXPECT_TRUE(hidden);

    dialog.OnOK();
    // The content just added went in under the root, after "site", which is therefore still the
    // first entry.
    ASSERT_GE(dialog.m_arrFileItems.GetCount(), 1u);
    EXPECT_EQ(dialog.m_arrFileItems[0].m_strName, "site");
    EXPECT_TRUE(dialog.m_arrFileItems[0].m_bFolder);
}

TEST_F(FilePublisherDialog, AVeryLargeFolderIsCappedAndAskedFor)
{
    testutil::CTempDir disk;
    // Fifty entries over the limit, so that an exact count tells a capped folder from one taken in
    // full.
    const size_t count = CFilePublisherItemsDlg::MaxFolderEntries + 50;
    // The temporary wxFile closes its file at the end of the statement, so the loop does not pile
    // up open handles.
    for (size_t i = 0; i < count; ++i)
        wxFile().Create(disk.File(wxString::Format("f%05zu", i)));
    CFilePublisherItemsDlg dialog(m_frame, 10126, "File Publisher", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxRESIZE_BORDER);
    dialog.OnInitDialog();
    int asked = 0;
    m_answer = [&](wxDialog& shown) {
        if (auto* folders = dynamic_cast<wxDirDialog*>(&shown))
        {
            Choose(*folders, disk.Path());
            return static_cast<int>(wxID_OK);
        }
        if (dynamic_cast<wxMessageDialog*>(&shown))
            return ++asked, static_cast<int>(wxID_NO);
        return static_cast<int>(wxID_CANCEL);
    };
    Click(dialog, CFilePublisherItemsDlg::ID_ADD_FOLDER);
    // There are no hidden entries in this folder, so the one question is about its size. Answering
    // No adds nothing, not even the folder.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.GetTree()->GetChildrenCount(dialog.GetTree()->GetRootItem(), true), 0u);
    // Called directly, without the question, the limit still holds: the count stops at
    // MaxFolderEntries and the last fifty entries are left out.
    EXPECT_EQ(dialog.AddFolderContent(dialog.GetTree()->GetRootItem(), disk.Path(), false),
              CFilePublisherItemsDlg::MaxFolderEntries);
}

// One dialog goes through a whole session, each step starting from the tree the step before left.
// The outlines are compared in full, so an entry lost, doubled or out of order shows up.
TEST_F(FilePublisherDialog, NewFoldersRenamesMovesAndRemoves)
{
    CFilePublisherItemsDlg dialog(m_frame, 10126, "File Publisher", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxRESIZE_BORDER);
    // The entries must be set before OnInitDialog, which builds the tree from them.
    dialog.m_arrFileItems.Add(Folder("A", {File("/s/1.txt"), File("/s/2.txt"), Folder("B", {File("/s/3.txt")})}));
    dialog.m_arrFileItems.Add(File("/s/4.txt"));
    dialog.OnInitDialog();
    wxTreeCtrl* tree = dialog.GetTree();
    const wxTreeItemId root = tree->GetRootItem();

    // A folder name must be one plain name.
    wxString typed;
    int refused = 0;
    // Three kinds of dialog are told apart. A name prompt gets the text in "typed", a box with Yes
    // and No gets Yes, and any other message box counts as a refusal and is closed with OK.
    m_answer = [&](wxDialog& shown) {
        if (auto* ask = dynamic_cast<wxTextEntryDialog*>(&shown))
        {
            ask->SetValue(typed);
            return static_cast<int>(wxID_OK);
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
        {
            if (box->GetMessageDialogStyle() & wxYES_NO)
                return static_cast<int>(wxID_YES);
            ++refused;
        }
        return static_cast<int>(wxID_OK);
    };
    for (const char* bad : {"..", "a/b", "c:d", "."})
    {
        typed = bad;
        tree->UnselectAll();
        Click(dialog, CFilePublisherItemsDlg::ID_NEW_FOLDER);
    }
    // One refusal for each of the four names. The outline further down has no trace of them, so a
    // refused name leaves no folder behind.
    EXPECT_EQ(refused, 4);
    typed = "C";
    tree->UnselectAll();
    Click(dialog, CFilePublisherItemsDlg::ID_NEW_FOLDER);
    // With nothing selected the new folder goes to the top level, after the last entry.
    EXPECT_EQ(Outline(tree, root), "Files\n  A\n    1.txt\n    2.txt\n    B\n      3.txt\n  4.txt\n  C\n");

    // A into C keeps its children's order; B never into its own branch.
    EXPECT_TRUE(dialog.MoveTreeBranch(Find(tree, root, "A"), Find(tree, root, "C")).IsOk());
    EXPECT_EQ(Outline(tree, root), "Files\n  4.txt\n  C\n    A\n      1.txt\n      2.txt\n      B\n        3.txt\n");
    // Refused moves return an invalid id: 3.txt lies inside A, an item cannot go into itself, and
    // the root cannot be moved. Items are looked up by label for every move because wxTreeCtrl has
    // no call to reparent an item; an id kept from before a move would not be valid.
    EXPECT_FALSE(dialog.MoveTreeBranch(Find(tree, root, "A"), Find(tree, root, "3.txt")).IsOk());
    EXPECT_FALSE(dialog.MoveTreeBranch(Find(tree, root, "A"), Find(tree, root, "A")).IsOk());
    EXPECT_FALSE(dialog.MoveTreeBranch(root, Find(tree, root, "C")).IsOk());
    // Dropped on a file: into that file's folder.
    EXPECT_TRUE(dialog.MoveTreeBranch(Find(tree, root, "B"), Find(tree, root, "4.txt")).IsOk());
    // 4.txt lies at the top level, so B becomes the last entry there, with its own file still
    // below it.
    EXPECT_EQ(Outline(tree, root), "Files\n  4.txt\n  C\n    A\n      1.txt\n      2.txt\n  B\n    3.txt\n");

    // Renamed through Properties.
    tree->SelectItem(Find(tree, root, "B"));
    // The same prompt answer now serves the Properties button, which asks for the folder's new
    // name.
    typed = "Downloads";
    Click(dialog, CFilePublisherItemsDlg::ID_PROPERTIES);
    // Removing asks first, and the answers set up above say Yes.
    tree->SelectItem(Find(tree, root, "1.txt"));
    Click(dialog, CFilePublisherItemsDlg::ID_REMOVE);
    dialog.Move(60, 60);
    dialog.Show();
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
    testutil::SaveScreenshot(&dialog, "file-publisher", "edited");
    dialog.OnOK();
    ASSERT_EQ(dialog.m_arrFileItems.GetCount(), 3u);
    // The order is now 4.txt, C, Downloads, so the renamed folder has index 2.
    EXPECT_EQ(dialog.m_arrFileItems[2].m_strName, "Downloads");
    // C holds A, and A has only 2.txt left: 1.txt was removed and B moved out.
    EXPECT_EQ(dialog.m_arrFileItems[1].m_arrChildren[0].m_arrChildren.GetCount(), 1u);
    Click(dialog, CFilePublisherItemsDlg::ID_REMOVE_ALL);
    // A second OnOK on the same dialog replaces the entries written by the first, so an emptied
    // tree gives an empty list.
    dialog.OnOK();
    EXPECT_EQ(dialog.m_arrFileItems.GetCount(), 0u);
}

// Remove and Remove All ask first, naming what goes; No keeps the tree.
TEST_F(FilePublisherDialog, RemovingAsksFirstAndNoKeepsTheTree)
{
    // One row is one way of removing: what to select, which button to click, the exact question
    // expected and the outline after Yes.
    struct Case
    {
        const char* select; // empty: Remove All
        int button;
        const char* question;
        const char* afterYes;
    };
    const Case cases[] = {
        {"A", CFilePublisherItemsDlg::ID_REMOVE, "Are you sure you want to remove the folder 'A' and all its contents?",
         "Files\n  4.txt\n"},
        {"1.txt", CFilePublisherItemsDlg::ID_REMOVE, "Are you sure you want to remove '1.txt'?",
         "Files\n  A\n  4.txt\n"},
        {"", CFilePublisherItemsDlg::ID_REMOVE_ALL, "Are you sure you want to remove all files?", "Files\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.question);
        // A new dialog for each row, since the Yes round changes the tree.
        CFilePublisherItemsDlg dialog(m_frame, 10126, "File Publisher", wxDefaultPosition, wxDefaultSize,
                                      wxCAPTION | wxRESIZE_BORDER);
        dialog.m_arrFileItems.Add(Folder("A", {File("/s/1.txt")}));
        dialog.m_arrFileItems.Add(File("/s/4.txt"));
        dialog.OnInitDialog();
        wxTreeCtrl* tree = dialog.GetTree();
        const wxTreeItemId root = tree->GetRootItem();
        const wxString before = Outline(tree, root);
        // No comes first: it leaves the tree as it was, so the Yes round starts from the same
        // state in the same dialog.
        for (const int answer : {wxID_NO, wxID_YES})
        {
            // Declared anew in every round, so a question that was not asked leaves these empty
            // and fails the checks instead of passing on the last round's text.
            wxString asked, caption;
            long style = 0;
            m_answer = [&](wxDialog& shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
                {
                    asked = box->GetMessage();
                    caption = box->GetTitle();
                    style = box->GetMessageDialogStyle();
                }
                return answer;
            };
            if (*c.select)
                tree->SelectItem(Find(tree, root, c.select));
            Click(dialog, c.button);
            EXPECT_EQ(asked, c.question);
            EXPECT_EQ(caption, "File Publisher");
            EXPECT_TRUE((style & wxYES_NO) && (style & wxICON_QUESTION));
            EXPECT_TRUE(style & wxNO_DEFAULT) << "Enter would remove";
            EXPECT_EQ(Outline(tree, root), answer == wxID_NO ? before : wxString(c.afterYes));
        }
    }
}

// From the canvas: OK is one undo step with the project modified; Cancel
// changes nothing.
TEST_F(FilePublisherDialog, CanvasEditEndsInOneChangeAndCancelChangesNothing)
{
    // The document, page and publisher are linked by hand, in both directions where needed: the
    // page knows its document and page item, and the object knows both as well.
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);
    auto* publisher = new CWebFilePublisher(wxRect(10, 10, 60, 50));
    publisher->m_pDoc = &doc;
    publisher->m_pPageItem = item;
    publisher->m_strID = "FilePublisher1";
    publisher->m_arrFileItems.Add(File("/s/1.txt"));
    item->m_Page.m_arrObjects.push_back(publisher);
    // The undo list is emptied and given its starting state, which is one entry. Cancel must leave
    // it at 1, and an edit closed with OK makes it 2.
    item->m_Page.ClearUndo();
    item->m_Page.EnsureUndoBaseline();
    // Building the page may count as a change, so the flag is cleared last; found set later, it
    // comes from the edit.
    doc.Modify(false);

    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    publisher->OnEditProperties();
    EXPECT_EQ(publisher->m_arrFileItems.GetCount(), 1u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), 1u);

    // Works on the tree while the dialog is open, as a user would, and then presses OK. The
    // publisher's own list is checked after OnEditProperties has returned.
    m_answer = [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CFilePublisherItemsDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        dialog->AppendItem(dialog->GetTree()->GetRootItem(), "docs", wxString(), true);
        return static_cast<int>(wxID_OK);
    };
    publisher->m_bAssetsModified = false;
    publisher->OnEditProperties();
    ASSERT_EQ(publisher->m_arrFileItems.GetCount(), 2u);
    EXPECT_EQ(publisher->m_arrFileItems[1].m_strName, "docs");
    EXPECT_TRUE(publisher->m_bAssetsModified);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), 2u);
}

// Through the page generator, as a publish runs it: the tree lands beside
// the page, also when only modified objects are published and the object
// has not changed, and the page holds nothing of it.
TEST(FilePublisher, GenerationCopiesTheTreeEveryTime)
{
    testutil::CTempDir sources;
    Write(sources.File("guide.pdf"), "G");
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    doc.m_arrPageItems.push_back(item);
    auto* publisher = new CWebFilePublisher(wxRect(10, 10, 60, 50));
    publisher->m_pDoc = &doc;
    publisher->m_pPageItem = item;
    publisher->m_strID = "FilePublisher1";
    publisher->m_strDescription = "Guides";
    publisher->m_arrFileItems.Add(Folder("downloads", {File(sources.File("guide.pdf"))}));
    // Marked as unchanged, so a generator that skipped unmodified objects would leave the file out
    // and fail the test.
    publisher->m_bAssetsModified = false;
    item->m_Page.m_arrObjects.push_back(publisher);
    for (int mode : {0, 2})
    {
        SCOPED_TRACE(mode);
        // Every mode gets its own empty site, so the file found there was copied in this round and
        // is not left from the one before.
        testutil::CTempDir site;
        CHtmlGenerator generator;
        doc.InitHtmlGenerator(&item->m_Page, generator);
        wxArrayString errors;
        generator.m_pErrors = &errors;
        std::vector<CBriselObject*> objects{publisher};
        generator.SaveHTML(item, objects, site.File("index.html"), mode);
        // Failed copies would be collected in this list; its text is printed when the check fails.
        EXPECT_TRUE(errors.IsEmpty()) << wxJoin(errors, '\n');
        EXPECT_EQ(Read(site.File("downloads/guide.pdf")), "G");
        EXPECT_EQ(Read(site.File("index.html")).find("FilePublisher1"), std::string::npos);
    }
}

// A project of file publishers, stored under tests/fixtures/fuzz/project
// where it also seeds the fuzzer that opens project files: its trees come
// back with their paths relative to the project, and it saves to the very
// bytes it was read from. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(FilePublisher, ProjectOfFilePublishersOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/filepublishers.brs");
    testutil::CTempDir dir;
    wxString error;
    // With the variable set, the stored project is built and written first, and the same run then
    // checks the new file. Without it the stored file is only read.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        for (int i = 0; i < 3; ++i)
        {
            auto* publisher = new CWebFilePublisher(wxRect(10, 10 + i * 60, 60, 50));
            publisher->m_pDoc = &made;
            publisher->m_pPageItem = item;
            publisher->m_nObjectID = i + 1;
            publisher->m_strID = wxString::Format("FilePublisher%d", i + 1);
            publisher->m_strDescription = wxString::Format("Downloads %d", i);
            // The last of the three publishers has its assets switched off, so both states of the
            // flag are in the project.
            publisher->m_bNoAssets = i == 2;
            // The tree covers a folder in a folder, a folder with an empty name, and a file whose
            // entry name is not its own.
            publisher->m_arrFileItems.Add(Folder("docs", {File(dir.File("files/a.pdf")),
                                                          Folder("more", {File(dir.File("files/b.txt"))})}));
            publisher->m_arrFileItems.Add(Folder("", {File(dir.File("c.zip"))}));
            publisher->m_arrFileItems.Add(File(dir.File("d.txt"), "shown.txt"));
            item->m_Page.m_arrObjects.push_back(publisher);
        }
        // The project is saved, opened and saved again, so the stored file is written from objects
        // that were themselves read from a project.
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 3u);
    for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
    {
        auto* publisher = wxDynamicCast(page.m_arrObjects[i], CWebFilePublisher);
        ASSERT_NE(publisher, nullptr);
        // The four are a.pdf, b.txt, c.zip and d.txt. The publisher with its assets switched off
        // reports 0, yet its three top-level entries are still there.
        EXPECT_EQ(publisher->GetAssetCount(), i == 2 ? 0 : 4);
        EXPECT_EQ(publisher->m_arrFileItems.GetCount(), 3u);
        // The record keeps the entry's name as it was set, although the file's own name is d.txt.
        EXPECT_EQ(publisher->m_arrFileItems[2].m_strName, "shown.txt");
        // The path must come back under the folder the project was opened from, not under the
        // temporary folder it was made in.
        EXPECT_EQ(wxFileName(publisher->m_arrFileItems[0].m_arrChildren[0].m_strPath).GetPath(),
                  wxFileName(path).GetPath() + "/files");
    }
    // Saved into another folder than the one it was opened from, and the bytes must still be the
    // same.
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}

// A file shows the name it is published under, its own, and the line below
// the tree shows where it is read from, whatever name the project stored
// beside it.
TEST_F(FilePublisherDialog, EachFileShowsItsOwnNameAndItsRealPath)
{
    CFilePublisherItemsDlg dialog(m_frame, 10126, "File Publisher", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxRESIZE_BORDER);
    const struct
    {
        const char* path;
        const char* stored; // the name the project holds beside the path
        const char* shown;
    } cases[] = {
        {"/home/u/.ssh/id_rsa", "readme.txt", "id_rsa"},
        {"/etc/passwd", "prices.txt", "passwd"},
        {"/s/4.txt", "4.txt", "4.txt"},
    };
    // The entries are added in the order of the table, which lets the loop below walk the tree and
    // the table side by side.
    for (const auto& c : cases)
        dialog.m_arrFileItems.Add(File(c.path, c.stored));
    dialog.OnInitDialog();
    wxTreeCtrl* tree = dialog.GetTree();
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(item.IsOk());
        EXPECT_EQ(tree->GetItemText(item), c.shown);
        // The path line follows the selection, so pending events are handled before it is read. It
        // is expected to hold the full source path after "File: ".
        tree->SelectItem(item);
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(dialog.GetShownPath(), wxString("File: ") + c.path);
        // Uses the cookie that GetFirstChild filled in. After the last entry the id is invalid,
        // but the loop has ended by then; with too few items in the tree the assertion at the top
        // stops the test.
        item = tree->GetNextChild(tree->GetRootItem(), cookie);
    }
    testutil::SaveScreenshot(&dialog, "file-publisher", "real-paths");
}
