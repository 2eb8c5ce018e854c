// The site tools driven as a user drives them: the real main window over a
// project of three pages, each tool opened from its command, its dialog
// answered with the real pointer where a click decides, the document
// checked after each step.
#include "tests/walks/MainFrameTestSite.h"

#include "SiteToolsKinds.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ColourPicker.h"
#include "core/wxSerialize.h"
#include "dialogs/AssetManagerDlg.h"
#include "dialogs/ErrorReportsDlg.h"
#include "dialogs/GlobalReplaceDlg.h"
#include "dialogs/PageWeightDlg.h"
#include "dialogs/SearchIndexDlg.h"
#include "commands/CommandIds.h"
#include "model/PageChange.h"
#include "model/ProjectDocTemplate.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include "tests/objects/text/RichTextTestBuffers.h"
#include "tests/publish/PublishTestHelpers.h"
#include "common/WaitFor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>

using namespace sitetools;

namespace
{
const wxColour kBrand(200, 10, 10);
const wxColour kNew(10, 10, 200);

using testutil::WaitFor;

// Whether the build checks every memory access (and so never hands a freed
// block out again soon).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressChecks = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressChecks = true;
#else
constexpr bool kAddressChecks = false;
#endif
#else
constexpr bool kAddressChecks = false;
#endif

// Shows the dialog modally while steps run inside its loop; a guard ends a
// loop that nothing ended, so that a missed click fails instead of hanging.
int RunModal(wxDialog& dialog, const std::function<void()>& steps)
{
    dialog.CallAfter([&dialog, steps] {
        WaitFor([&dialog] { return dialog.IsShownOnScreen(); });
        steps();
    });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(wxID_ABORT);
    });
    guard.StartOnce(20000);
    return dialog.ShowModal();
}

// Clicks a button of the dialog with the real pointer; waits for the
// dialog to end when the button ends it.
void ClickButton(wxDialog& dialog, int id)
{
    const bool closes = id == wxID_OK || id == wxID_CANCEL;
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr);
    dialog.Raise();
    WaitFor([] { return false; }, 100);
    wxUIActionSimulator sim;
    const wxPoint centre = button->GetScreenRect().GetPosition() + button->GetSize() / 2;
    sim.MouseMove(centre);
    WaitFor([&] { return wxGetMousePosition() == centre; });
    sim.MouseClick();
    WaitFor([&] { return closes ? !dialog.IsModal() : false; }, closes ? 3000 : 200);
}

void Choose(wxWindow* dialog, int id, int index)
{
    auto* list = dynamic_cast<wxComboBox*>(dialog->FindWindow(id));
    ASSERT_NE(list, nullptr);
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, id);
    event.SetInt(index);
    event.SetEventObject(list);
    dialog->GetEventHandler()->ProcessEvent(event);
}

// The record of each page in site order, with the flags that move without
// the page changing (modified, published) set alike on every page.
std::vector<std::vector<unsigned char>> PageRecords(CBriselDoc& doc)
{
    std::vector<CBriselPageItem*> pages;
    doc.GetAllPages(pages);
    std::vector<std::vector<unsigned char>> records;
    for (CBriselPageItem* item : pages)
    {
        CBriselPage& page = item->m_Page;
        const bool flags[] = {page.m_bHtmlModified, page.m_bAssetsModified1, page.m_bAssetsModified2,
                              page.m_bAssetsModified3};
        page.m_bHtmlModified = page.m_bAssetsModified1 = page.m_bAssetsModified2 = page.m_bAssetsModified3 = false;
        wxMemoryOutputStream out;
        {
            wxSerialize ar(out, 1, wxEmptyString);
            ar.SetUserData(&doc);
            page.Serialize(ar);
        }
        page.m_bHtmlModified = flags[0];
        page.m_bAssetsModified1 = flags[1];
        page.m_bAssetsModified2 = flags[2];
        page.m_bAssetsModified3 = flags[3];
        records.push_back(testutil::StreamBytes(out));
    }
    return records;
}

std::vector<unsigned char> DocumentBytes(CBriselDoc* doc)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        ar.SetUserData(doc);
        doc->Serialize(ar);
    }
    return testutil::StreamBytes(out);
}
} // namespace

class SiteToolsWindow : public MainFrameSite
{
protected:
    void TearDown() override
    {
        if (m_pDoc)
        {
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            m_pDoc = nullptr;
        }
        MainFrameSite::TearDown();
    }

    // index, about and contact; the brand colour on index and about.
    void OpenSite()
    {
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_pDoc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_pDoc, nullptr);
        FlushIdle();
        wxString about = "about", contact = "contact";
        m_pDoc->AddPage(about, -1);
        m_pDoc->AddPage(contact, -1);
        ASSERT_EQ(m_pDoc->m_arrPageItems.size(), 3u);
        m_index = m_pDoc->m_arrPageItems[0];
        m_about = m_pDoc->m_arrPageItems[1];
        m_contact = m_pDoc->m_arrPageItems[2];
        m_logo = Shape(m_index, "Logo", kBrand);
        m_banner = Shape(m_about, "Banner", kBrand);
        // A shape marks its files changed on every colour replace, matched or
        // not; the page that must stay untouched holds another kind.
        m_box = Probe(m_contact, "Box");
        m_box->m_colFill = wxColour(0, 128, 0);
        m_box->m_pView = wxDynamicCast(m_pDoc->GetFirstView(), CBriselView);
        m_index->m_Page.m_strTitle = "Home";
        m_pDoc->InitSiteManager();
        m_frame->InitialUpdate(m_pDoc);
        FlushIdle();
        for (CBriselPageItem* item : m_pDoc->m_arrPageItems)
        {
            item->m_Page.SetHtmlModified(false);
            item->m_Page.ClearUndo();
            item->m_Page.EnsureUndoBaseline();
        }
        m_pDoc->Modify(false);
    }

    // Edit > Find and Replace over the whole site, the brand colour for the
    // new one, answered in the real dialog (inDialog runs before its OK);
    // what the program then told.
    std::vector<wxString> ReplaceBrandColour(const std::function<void(CGlobalReplaceDlg*)>& inDialog = {})
    {
        std::vector<wxString> told;
        m_answer = [&](wxDialog& shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
            {
                told.push_back(box->GetTitle() + "|" + box->GetMessage());
                return static_cast<int>(wxID_OK);
            }
            auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            return RunModal(*dialog, [dialog, &inDialog] {
                dialog->m_pOldColor->SetCurColor(kBrand);
                dialog->m_pNewColor->SetCurColor(kNew);
                if (inDialog)
                    inDialog(dialog);
                ClickButton(*dialog, wxID_OK);
            });
        };
        EXPECT_TRUE(Command(ID_TOOLS_GLOBAL_REPLACE));
        FlushIdle();
        m_answer = nullptr;
        return told;
    }

    CWebShape* Shape(CBriselPageItem* item, const wxString& id, const wxColour& fill)
    {
        auto* shape = Put(item, new CWebShape, id, wxRect(40, 40, 120, 80));
        shape->m_pView = wxDynamicCast(m_pDoc->GetFirstView(), CBriselView);
        shape->m_colFill = fill;
        return shape;
    }

    void Shot(wxWindow* window, const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(window, "site-tools", name);
    }

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_index = nullptr;
    CBriselPageItem* m_about = nullptr;
    CBriselPageItem* m_contact = nullptr;
    CWebShape* m_logo = nullptr;
    CWebShape* m_banner = nullptr;
    CToolsTestObject* m_box = nullptr;
};

namespace
{
// Whether a picture holds the drop-down arrow of a colour button: dark runs
// of 5, 3 and 1 pixels centred one above the other in the right 30 pixels.
bool ShowsArrow(const wxImage& image)
{
    if (!image.IsOk())
        return false;
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() && image.GetRed(x, y) < 80 &&
               image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
    };
    const auto run = [&](int x, int y, int length) {
        for (int i = 0; i < length; ++i)
            if (!dark(x + i, y))
                return false;
        return !dark(x - 1, y) && !dark(x + length, y);
    };
    for (int y = 0; y + 2 < image.GetHeight(); ++y)
        for (int x = std::max(0, image.GetWidth() - 30); x + 5 <= image.GetWidth(); ++x)
            if (run(x, y, 5) && run(x + 1, y + 1, 3) && run(x + 2, y + 2, 1))
                return true;
    return false;
}
} // namespace

TEST_F(SiteToolsWindow, AColourReplacedSiteWideIsOneUndoStepPerChangedPage)
{
    OpenSite();
    ASSERT_EQ(m_frame->GetPageItem(), m_index);
    const std::vector<wxString> told = ReplaceBrandColour([this](CGlobalReplaceDlg* dialog) {
        Shot(dialog, "find-and-replace");
        // Each colour button shows its whole drop-down arrow: a row of
        // five dark pixels and the rows of three and one below it, near
        // its right end.
        for (wxColourPicker* picker : {dialog->m_pOldColor, dialog->m_pNewColor})
            EXPECT_TRUE(ShowsArrow(testutil::ScreenPixels(picker->GetScreenRect())));
    });
    // What was replaced is told once it is done.
    EXPECT_EQ(told, std::vector<wxString>{"Find and Replace|2 replacements on 2 pages."});
    EXPECT_EQ(m_logo->m_colFill, kNew);
    EXPECT_EQ(m_banner->m_colFill, kNew);
    EXPECT_EQ(m_box->m_colFill, wxColour(0, 128, 0));
    // The changed pages, and only they, are modified and go out with a
    // publish of modified pages.
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_TRUE(m_index->m_Page.IsHtmlModified());
    EXPECT_TRUE(m_about->m_Page.IsHtmlModified());
    EXPECT_FALSE(m_contact->m_Page.IsHtmlModified());
    EXPECT_EQ(Checkpoints(m_index), 1u);
    EXPECT_EQ(Checkpoints(m_about), 1u);
    EXPECT_EQ(Checkpoints(m_contact), 0u);
    Shot(m_frame, "replaced-site-wide");

    // Undo on about takes back the replace on every page it changed, and
    // Redo makes it again on all of them.
    m_frame->OpenPage(m_about);
    FlushIdle();
    ASSERT_EQ(m_frame->GetPageItem(), m_about);
    const auto fills = [&] {
        std::vector<wxColour> colours;
        for (CBriselPageItem* item : {m_index, m_about})
            colours.push_back(wxDynamicCast(item->m_Page.m_arrObjects.at(0), CWebShape)->m_colFill);
        return colours;
    };
    ASSERT_TRUE(Command(12013)); // Edit > Undo
    FlushIdle();
    EXPECT_EQ(fills(), (std::vector<wxColour>{kBrand, kBrand}));
    EXPECT_EQ(Checkpoints(m_index), 0u);
    EXPECT_FALSE(m_index->m_Page.CanUndo());
    ASSERT_TRUE(Command(12014)); // Edit > Redo
    FlushIdle();
    EXPECT_EQ(fills(), (std::vector<wxColour>{kNew, kNew}));
    // Undo on the other page takes it back on both as well.
    m_frame->OpenPage(m_index);
    FlushIdle();
    ASSERT_TRUE(Command(12013));
    FlushIdle();
    EXPECT_EQ(fills(), (std::vector<wxColour>{kBrand, kBrand}));
}

// The replace's steps stay one group only while each is in its page's
// history. Here the first page's history fills past its limit, its step of
// the replace is dropped, and the memory it held comes back as the newest
// step of that page: the allocator hands out a freed block again whenever
// it likes, and the test makes it do so at once. Undo on that page then
// takes back its own last move and leaves the other page's colour alone.
TEST_F(SiteToolsWindow, AnUndoAfterTheReplaceLeftTheHistoryChangesOnlyItsPage)
{
    OpenSite();
    ASSERT_EQ(m_frame->GetPageItem(), m_index);
    ASSERT_EQ(ReplaceBrandColour(), std::vector<wxString>{"Find and Replace|2 replacements on 2 pages."});
    const auto fills = [&] {
        std::vector<wxColour> colours;
        for (CBriselPageItem* item : {m_index, m_about})
            colours.push_back(wxDynamicCast(item->m_Page.m_arrObjects.at(0), CWebShape)->m_colFill);
        return colours;
    };
    ASSERT_EQ(fills(), (std::vector<wxColour>{kNew, kNew}));
    CBriselPage& page = m_index->m_Page;
    const wxMemoryOutputStream* replaced = page.m_arrUndo.front();

    // The logo nudged by the arrow keys on the canvas, right and left in
    // turn, so that every snapshot holds as many bytes as the one before.
    CBriselView* view = wxDynamicCast(m_pDoc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    CWebShape* logo = wxDynamicCast(page.m_arrObjects.at(0), CWebShape);
    view->SelectExactly(logo);
    CBriselCanvas* canvas = view->GetCanvas();
    int moves = 0;
    wxPoint before;
    const auto nudge = [&] {
        before = logo->m_rect.GetPosition();
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.SetEventObject(canvas);
        key.m_keyCode = moves++ % 2 == 0 ? WXK_RIGHT : WXK_LEFT;
        canvas->ProcessWindowEvent(key);
    };
    const auto holds = [&page](const wxMemoryOutputStream* snapshot) {
        return std::find(page.m_arrUndo.begin(), page.m_arrUndo.end(), snapshot) != page.m_arrUndo.end();
    };
    while (holds(replaced) && moves < 1000)
        nudge();
    ASSERT_FALSE(holds(replaced)) << "the replace's step left the history after " << moves << " moves";
    // A move's snapshot is written when the next change comes: the last
    // one's now, so that the next move drops nothing more.
    page.TakeDeferredSnapshot();
    if (kAddressChecks)
        GTEST_SKIP() << "the address checks keep freed memory from being handed out again";
    // The freed block handed to the next step. The allocator hands out the
    // blocks of a size from a list that takes in the freed ones only once
    // it is empty: every free block of the size is taken until the freed
    // one comes, it is given back and taken again once the list is empty,
    // and given back once more, alone, to be the next one handed out. The
    // block may be held by something else for a while: then one more move.
    for (int attempt = 0; attempt < 20 && page.m_arrUndo.front() != replaced; ++attempt)
    {
        std::vector<void*> taken;
        const auto takeUntilFreed = [&] {
            while (taken.size() < 200000)
            {
                void* block = std::malloc(sizeof(wxMemoryOutputStream));
                if (block == replaced)
                    return true;
                taken.push_back(block);
            }
            return false;
        };
        if (takeUntilFreed())
        {
            std::free(const_cast<wxMemoryOutputStream*>(replaced));
            if (takeUntilFreed())
                std::free(const_cast<wxMemoryOutputStream*>(replaced));
        }
        // The move as the canvas commits it, the new snapshot the first
        // thing allocated.
        before = logo->m_rect.GetPosition();
        {
            CPageChange change(m_pDoc, m_index);
            logo->m_rect.x += attempt % 2 == 0 ? 1 : -1;
            change.Commit(CPageChange::Refresh | CPageChange::Changed);
        }
        for (void* other : taken)
            std::free(other);
        page.TakeDeferredSnapshot();
    }
    ASSERT_EQ(page.m_arrUndo.front(), replaced) << "the newest step is written where the dropped one was";
    ASSERT_NE(logo->m_rect.GetPosition(), before);

    ASSERT_TRUE(Command(12013)); // Edit > Undo
    FlushIdle();
    EXPECT_EQ(fills(), (std::vector<wxColour>{kNew, kNew})) << "the undo reached the other page";
    logo = wxDynamicCast(page.m_arrObjects.at(0), CWebShape);
    EXPECT_EQ(logo->m_rect.GetPosition(), before) << "the last move is taken back";
    EXPECT_EQ(m_about->m_Page.GetStepCount(), 2u) << "the other page keeps the replace";
}

// "Modified only" after a site-wide colour replace sends the files of the
// pages the replace changed and nothing else: the files that arrive are
// exactly those whose bytes differ between full generations before and
// after the replace.
TEST_F(SiteToolsWindow, ModifiedOnlyPublishAfterASiteWideReplaceSendsTheChangedPages)
{
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir folders;
    {
        CArrayPublishLocation locations;
        for (const char* name : {"Before", "Sent", "After"})
        {
            CPublishLocation local;
            local.m_Name = name;
            local.m_Folder = folders.Path() + "/" + name;
            locations.Add(local);
        }
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), environment.Store()));
    }
    OpenSite();
    CPublishDialogsHandOff handOff;
    auto publish = [&](const wxString& location, int files) {
        m_answer = [](wxDialog& dialog) -> int {
            if (auto* chooser = dynamic_cast<CPublishDlg*>(&dialog))
            {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(chooser);
                chooser->GetEventHandler()->ProcessEvent(ok);
                return chooser->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
            }
            if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
            {
                run->OnPublish();
                publishtest::PumpUntil([&] { return run->IsDone(); });
                return CPublishWebsiteDlg::ID_CLOSED;
            }
            return wxID_CANCEL;
        };
        CPublishChoice choice;
        choice.m_strLocationName = location;
        choice.m_nFilesToPublish = files;
        wxString error;
        const bool ok = handOff.ChoosePublishTarget(*m_pDoc, choice) && m_pDoc->PublishSite(choice, handOff, error);
        EXPECT_TRUE(ok) << location << ": " << error;
        return ok;
    };
    // Everything once, so that the location knows what it holds; then the
    // folder is emptied and only what a later run sends arrives in it.
    const wxString sent = folders.Path() + "/Sent";
    for (CBriselPageItem* item : m_pDoc->m_arrPageItems)
        item->m_Page.SetHtmlModified(true);
    ASSERT_TRUE(publish("Sent", 2));
    ASSERT_TRUE(publishtest::TreeOf(sent).count("contact.html"));
    // Files a later run writes get a new time.
    const wxDateTime old(1, wxDateTime::Jan, 2001);
    for (const auto& [path, bytes] : publishtest::TreeOf(sent))
        ASSERT_TRUE(wxFileName(sent + "/" + path).SetTimes(&old, &old, nullptr)) << path;
    ASSERT_TRUE(publish("Before", 0));

    m_answer = [](wxDialog& shown) {
        auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        return RunModal(*dialog, [dialog] {
            dialog->m_pOldColor->SetCurColor(kBrand);
            dialog->m_pNewColor->SetCurColor(kNew);
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_TOOLS_GLOBAL_REPLACE));
    FlushIdle();
    ASSERT_EQ(m_logo->m_colFill, kNew);

    ASSERT_TRUE(publish("Sent", 2));
    ASSERT_TRUE(publish("After", 0));
    const auto before = publishtest::TreeOf(folders.Path() + "/Before");
    const auto after = publishtest::TreeOf(folders.Path() + "/After");
    std::vector<wxString> differing;
    for (const auto& [path, bytes] : after)
    {
        const auto found = before.find(path);
        if (found == before.end() || found->second != bytes)
            differing.push_back(path);
    }
    // The pages' pictures changed colour; the pages' HTML stays the same.
    EXPECT_EQ(differing, (std::vector<wxString>{"images/img0001.png", "images/img1_1.png"}));
    std::vector<wxString> arrived;
    for (const auto& [path, bytes] : publishtest::TreeOf(sent))
    {
        EXPECT_EQ(bytes, after.at(path)) << path;
        wxDateTime modified;
        ASSERT_TRUE(wxFileName(sent + "/" + path).GetTimes(nullptr, &modified, nullptr));
        if (modified.IsLaterThan(old))
            arrived.push_back(path);
    }
    // Exactly the changed files arrive; nothing of the page without a
    // match does.
    EXPECT_EQ(arrived, differing);
    for (CBriselPageItem* item : m_pDoc->m_arrPageItems)
        EXPECT_FALSE(item->m_Page.IsHtmlModified()) << item->m_strName;
}

TEST_F(SiteToolsWindow, AnIDReplacedIntoAClashIsRefusedAndListed)
{
    OpenSite();
    Shape(m_index, "Footer", kBrand);
    Shape(m_index, "Fogo", kBrand);
    m_index->m_Page.ClearUndo();
    m_index->m_Page.EnsureUndoBaseline();
    std::vector<wxString> messages;
    // The IDs on the page while the list is shown.
    std::vector<wxString> idsWhenTold;
    m_answer = [&](wxDialog& shown) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
        {
            messages.push_back(box->GetMessage());
            for (CBriselObject* object : m_index->m_Page.m_arrObjects)
                idsWhenTold.push_back(object->m_strID);
            return static_cast<int>(wxID_OK);
        }
        auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        return RunModal(*dialog, [dialog] {
            Choose(dialog, CGlobalReplaceDlg::ID_PROPERTY, 6);
            Choose(dialog, CGlobalReplaceDlg::ID_FIND_IN, 0);
            // "Footer" becomes "Looter"; "Fogo" would become "Logo", which
            // the page has.
            dialog->m_pOldValue->SetValue("F");
            dialog->m_pNewValue->SetValue("L");
            testutil::SaveScreenshot(dialog, "site-tools", "find-and-replace-id");
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_TOOLS_GLOBAL_REPLACE));
    FlushIdle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].EndsWith(":\nLogo")) << messages[0];
    EXPECT_EQ(idsWhenTold, (std::vector<wxString>{"Logo", "Looter", "Fogo"})) << "told after the replace";
    EXPECT_EQ(m_index->m_Page.m_arrObjects[0]->m_strID, "Logo");
    EXPECT_EQ(m_index->m_Page.m_arrObjects[1]->m_strID, "Looter");
    EXPECT_EQ(m_index->m_Page.m_arrObjects[2]->m_strID, "Fogo");
    EXPECT_EQ(Checkpoints(m_index), 1u);
}

// One fault is told in the singular in the report's title.
TEST_F(SiteToolsWindow, ErrorReportOfAPageWithOneFault)
{
    OpenSite();
    m_index->m_Page.m_strTitle = "Untitled Page";
    wxString title;
    long rows = 0;
    m_answer = [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CErrorReportsDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        title = dialog->GetTitle();
        rows = dialog->m_pList->GetItemCount();
        return RunModal(*dialog, [&, dialog] {
            Shot(dialog, "error-report-one");
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_ERROR_REPORTS));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(title, "Error Reports - 1 error found");
}

TEST_F(SiteToolsWindow, ErrorReportOfAPageWithFaults)
{
    OpenSite();
    m_index->m_Page.m_strTitle = "Untitled Page";
    m_index->m_Page.m_strStartOfPageHtml = "<script>x</script>";
    Shape(m_index, "Logo", kBrand)->m_rect = wxRect(-10, 5, 0, 20);
    Shape(m_index, "", kBrand);
    const std::vector<unsigned char> before = DocumentBytes(m_pDoc);
    std::vector<wxString> rows;
    wxString title;
    m_answer = [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CErrorReportsDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        title = dialog->GetTitle();
        for (long row = 0; row < dialog->m_pList->GetItemCount(); ++row)
            rows.push_back(dialog->m_pList->GetItemText(row, 0) + " | " + dialog->m_pList->GetItemText(row, 1));
        return RunModal(*dialog, [&, dialog] {
            Shot(dialog, "error-report");
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_ERROR_REPORTS));
    EXPECT_EQ(title, "Error Reports - 6 errors found");
    EXPECT_EQ(rows, (std::vector<wxString>{"Page | Invalid page title", "Page | Invalid HTML", "Logo | Duplicate ID",
                                           "Logo | Doubtful position", "Logo | Doubtful size",
                                           m_index->m_Page.m_arrObjects.back()->GetName() + " | Empty ID"}));
    // The report only reads.
    EXPECT_EQ(DocumentBytes(m_pDoc), before);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SiteToolsWindow, PageWeightAtTwoSpeeds)
{
    OpenSite();
    wxString folder;
    wxString total, slow, fast;
    int rows = 0;
    bool folderGone = false;
    m_answer = [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CPageWeightDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        folder = dialog->m_strFolder;
        folderGone = !wxDirExists(folder);
        rows = dialog->m_pList->GetItemCount();
        total = dialog->m_pTotalSize->GetLabel();
        slow = dialog->m_pDownloadTime->GetLabel();
        return RunModal(*dialog, [&, dialog] {
            Shot(dialog, "page-weight-slow");
            Choose(dialog, 10538, 17);
            fast = dialog->m_pDownloadTime->GetLabel();
            Shot(dialog, "page-weight-fast");
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_PAGE_WEIGHT));
    EXPECT_EQ(m_lastDialogTitle, "Page Weight");
    EXPECT_TRUE(folderGone) << folder;
    EXPECT_TRUE(folder.Contains("pageweight-")) << folder;
    EXPECT_GE(rows, 1);
    EXPECT_NE(total, "Not available");
    EXPECT_EQ(fast, "00:00:00");
    EXPECT_FALSE(slow.empty());
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SiteToolsWindow, SiteSearchSettingsAreKeptOnOkOnly)
{
    OpenSite();
    m_answer = [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CSearchIndexDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        return RunModal(*dialog, [dialog] {
            dynamic_cast<wxCheckBox*>(dialog->FindWindow(10632))->SetValue(true);
            dynamic_cast<wxTextCtrl*>(dialog->FindWindow(10625))->SetValue("find.js");
            testutil::SaveScreenshot(dialog, "site-tools", "site-search");
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_TOOLS_SEARCH_INDEX));
    EXPECT_EQ(m_lastDialogTitle, "Site Search Configuration");
    EXPECT_TRUE(m_pDoc->m_bGenerateSearchIndex);
    EXPECT_EQ(m_pDoc->m_strSearchIndexFile, "find.js");
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(SiteToolsWindow, EachToolsCancelLeavesTheDocumentAsItWas)
{
    OpenSite();
    const std::vector<unsigned char> before = DocumentBytes(m_pDoc);
    m_answer = [&](wxDialog& shown) {
        // Every field changed, then Cancel.
        if (auto* replace = dynamic_cast<CGlobalReplaceDlg*>(&shown))
        {
            return RunModal(shown, [replace] {
                replace->m_pOldColor->SetCurColor(kBrand);
                replace->m_pNewColor->SetCurColor(kNew);
                ClickButton(*replace, wxID_CANCEL);
            });
        }
        if (auto* search = dynamic_cast<CSearchIndexDlg*>(&shown))
        {
            return RunModal(shown, [search] {
                dynamic_cast<wxCheckBox*>(search->FindWindow(10632))->SetValue(true);
                dynamic_cast<wxTextCtrl*>(search->FindWindow(10625))->SetValue("other.js");
                ClickButton(*search, wxID_CANCEL);
            });
        }
        return static_cast<int>(wxID_CANCEL);
    };
    for (int command : {ID_TOOLS_GLOBAL_REPLACE, ID_TOOLS_SEARCH_INDEX})
    {
        ASSERT_TRUE(Command(command));
        FlushIdle();
        EXPECT_EQ(DocumentBytes(m_pDoc), before) << command;
        EXPECT_FALSE(m_pDoc->IsModified()) << command;
    }
    EXPECT_EQ(m_logo->m_colFill, kBrand);
}

TEST_F(SiteToolsWindow, AssetManagerUpdatesMovesAndRemoves)
{
    OpenSite();
    // The project saved, its asset folder holding an orphan.
    const wxString project = m_home.File("site.brs");
    m_pDoc->m_strProjectPath = project;
    const wxString assets = m_home.File("site");
    wxFileName::Mkdir(assets);
    testutil::WriteFileBytes(assets + "/old-banner.png", std::vector<unsigned char>(10, 'o'));
    const wxString found = m_home.File("found.png");
    testutil::WriteFileBytes(found, std::vector<unsigned char>(12, 'f'));
    m_index->m_Page.m_strBackgroundImage = m_home.File("gone/back.png");
    // Two pictures of the same name from two folders.
    const wxString red = m_home.File("red/pic.png"), blue = m_home.File("blue/pic.png");
    int side = 8;
    for (const wxString& pic : {red, blue})
    {
        wxFileName::Mkdir(wxFileName(pic).GetPath());
        wxImage(side, side).SaveFile(pic, wxBITMAP_TYPE_PNG);
        ++side;
    }
    m_banner->m_strShapeImage = red;
    Shape(m_about, "Badge", kBrand)->m_strShapeImage = blue;
    m_about->m_Page.ClearUndo();
    m_about->m_Page.EnsureUndoBaseline();
    const wxString moved = m_home.File("moved");
    wxFileName::Mkdir(moved);
    const std::vector<unsigned char> before = DocumentBytes(m_pDoc);

    CAssetManagerDlg* manager = nullptr;
    m_answer = [&](wxDialog& shown) {
        if (auto* dialog = dynamic_cast<CAssetManagerDlg*>(&shown))
        {
            manager = dialog;
            return RunModal(shown, [&, dialog] {
                Shot(dialog, "asset-manager");
                ClickButton(*dialog, wxID_OK);
            });
        }
        return static_cast<int>(wxID_CANCEL);
    };
    // Looking only: nothing changes.
    ASSERT_TRUE(Command(ID_ASSET_MANAGER));
    EXPECT_EQ(m_lastDialogTitle, "Asset Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(DocumentBytes(m_pDoc), before);
    EXPECT_FALSE(m_pDoc->IsModified());

    // The missing background updated, then orphans removed.
    bool updated = false;
    std::vector<wxString> orphans;
    m_answer = [&](wxDialog& shown) {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&shown))
        {
            chooser->SetPath(found);
            return static_cast<int>(wxID_OK);
        }
        if (auto* chooser = dynamic_cast<wxDirDialog*>(&shown))
        {
            chooser->SetPath(moved);
            return static_cast<int>(wxID_OK);
        }
        if (dynamic_cast<wxMessageDialog*>(&shown))
            return static_cast<int>(wxID_YES);
        auto* dialog = dynamic_cast<CAssetManagerDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        return RunModal(shown, [&, dialog] {
            ASSERT_EQ(dialog->m_pAssets->GetItemCount(), 3);
            EXPECT_EQ(dialog->m_pAssets->GetItemText(0, 3), "File not found");
            dialog->m_pAssets->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ClickButton(*dialog, CAssetManagerDlg::ID_UPDATE);
            updated = dialog->m_pAssets->GetItemText(0, 3) == "OK";
            dialog->m_pAssets->SetItemState(0, 0, wxLIST_STATE_SELECTED);
            dialog->m_pAssets->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            dialog->m_pAssets->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ClickButton(*dialog, CAssetManagerDlg::ID_MOVE);
            Shot(dialog, "asset-manager-updated");
            Choose(dialog, CAssetManagerDlg::ID_FILTER, CAssetManagerDlg::OrphanFiles);
            for (long row = 0; row < dialog->m_pOrphans->GetItemCount(); ++row)
                orphans.push_back(dialog->m_pOrphans->GetItemText(row));
            Shot(dialog, "asset-manager-orphans");
            ClickButton(*dialog, CAssetManagerDlg::ID_SELECT_ALL);
            ClickButton(*dialog, CAssetManagerDlg::ID_REMOVE);
            ClickButton(*dialog, wxID_OK);
        });
    };
    ASSERT_TRUE(Command(ID_ASSET_MANAGER));
    FlushIdle();
    EXPECT_TRUE(updated);
    EXPECT_EQ(m_index->m_Page.m_strBackgroundImage, found);
    EXPECT_EQ(orphans, (std::vector<wxString>{assets + "/old-banner.png"}));
    EXPECT_FALSE(wxFileExists(assets + "/old-banner.png"));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(Checkpoints(m_index), 1u);
    // The two pictures moved as two files; the originals stay.
    EXPECT_EQ(m_banner->m_strShapeImage, moved + "/pic.png");
    EXPECT_EQ(wxDynamicCast(m_about->m_Page.m_arrObjects.at(1), CWebShape)->m_strShapeImage, moved + "/pic_2.png");
    EXPECT_EQ(testutil::FileBytes(moved + "/pic.png"), testutil::FileBytes(red));
    EXPECT_EQ(testutil::FileBytes(moved + "/pic_2.png"), testutil::FileBytes(blue));
    EXPECT_EQ(Checkpoints(m_about), 1u);
}

namespace
{
// A formatted text as users write them: a bold heading run in one font,
// italic words in another, a link and plain words.
CWebText* FormattedText(CBriselDoc& doc, CBriselPageItem* item, int id, const wxString& words)
{
    using namespace richtexttest;
    auto* text = new CWebText(wxRect(20, 20 + 120 * id, 300, 100));
    wxRichTextBuffer& buffer = text->GetBuffer();
    CBufferBuilder(buffer, text->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{wxString::Format("Heading %d, ", id), Font("Arial", 14, wxColour(0x33, 0x66, 0x99)) + Bold()},
                    {words + " in italic, ", Font("Times New Roman", 12) + Italic()}})
        .Paragraph({{"Read ", Font()},
                    {"more", Font() + Link(CRichTextLink("https://example.com/more", "_blank", "More"))},
                    {" in " + words + " words.", Font()}});
    text->m_pDoc = &doc;
    text->m_pPageItem = item;
    text->m_nObjectID = id;
    text->m_strID = wxString::Format("Text%d", id);
    item->m_Page.m_arrObjects.push_back(text);
    return text;
}
} // namespace

// A site of three pages in a project file, opened in the main window: index
// and about hold texts with the word "plain" beside a shape, contact a text
// without it.
class SiteToolsWordReplace : public SiteToolsWindow
{
protected:
    void OpenTextSite(const wxString& path)
    {
        if (m_pDoc)
        {
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            m_pDoc = nullptr;
        }
        {
            CBriselDoc doc;
            doc.m_bOffScreen = true;
            int id = 0;
            for (const char* name : {"index", "about", "contact"})
            {
                CBriselPageItem* item = AddNode(doc, nullptr, name, ++id);
                const bool contact = id == 3;
                FormattedText(doc, item, 1, contact ? "Other" : "Some plain");
                FormattedText(doc, item, 2, contact ? "written" : "plain");
                auto* shape = new CWebShape(wxRect(400, 40, 120, 80));
                shape->m_pDoc = &doc;
                shape->m_pPageItem = item;
                shape->m_nObjectID = 3;
                shape->m_strID = "Shape3";
                item->m_Page.m_arrObjects.push_back(shape);
            }
            wxString error;
            ASSERT_TRUE(doc.SaveProject(path, error)) << error;
        }
        if (!m_frame)
        {
            new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                    wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
            m_manager->SetMaxDocsOpen(1);
            OpenFrame();
        }
        ASSERT_TRUE(m_frame->OpenProjectFile(path));
        FlushIdle();
        m_pDoc = dynamic_cast<CBriselDoc*>(m_manager->GetCurrentDocument());
        m_pView = dynamic_cast<CBriselView*>(m_manager->GetCurrentView());
        ASSERT_NE(m_pDoc, nullptr);
        ASSERT_NE(m_pView, nullptr);
        m_pages.clear();
        m_pDoc->GetAllPages(m_pages);
        ASSERT_EQ(m_pages.size(), 3u);
        ASSERT_EQ(m_pView->GetCurrentPageItem(), m_pages[0]);
    }

    // Tools > Find and Replace of a text over the whole site, answered in
    // the dialog as a user answers it. Nothing runs after the command.
    void ReplaceWord(const wxString& find, const wxString& replace)
    {
        m_answer = [find, replace](wxDialog& shown) {
            auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            return RunModal(*dialog, [dialog, find, replace] {
                Choose(dialog, CGlobalReplaceDlg::ID_PROPERTY, 4);
                dialog->m_pOldValue->SetValue(find);
                dialog->m_pNewValue->SetValue(replace);
                ClickButton(*dialog, wxID_OK);
            });
        };
        ASSERT_TRUE(Command(ID_TOOLS_GLOBAL_REPLACE));
        m_answer = nullptr;
    }

    // Undo or redo on each page in turn, the page made the shown one without
    // waiting for its paint.
    void StepEveryPage(int command)
    {
        for (CBriselPageItem* item : m_pages)
        {
            m_pView->SetCurrentPageItem(item);
            Command(command);
        }
    }

    CBriselView* m_pView = nullptr;
    std::vector<CBriselPageItem*> m_pages;
};

// Find and Replace of a word over the whole site, then what a user may do
// at once, before the window was idle, or after: each changed page is one
// step, undone to exactly the records read from the file and redone to
// exactly the replaced ones; a save writes the replaced site.
TEST_F(SiteToolsWordReplace, ReplacedPagesUndoAndRedoToTheSameRecords)
{
    enum class EThen
    {
        Nothing,
        Idle,
        Save,
        Edit
    };
    const struct
    {
        const char* what;
        EThen then;
    } cases[] = {
        {"undone at once", EThen::Nothing},
        {"undone once the window was idle", EThen::Idle},
        {"saved at once, then undone", EThen::Save},
        {"an object moved at once, then both undone", EThen::Edit},
    };
    const wxString path = m_home.File("site.brs");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OpenTextSite(path);
        CBriselPageItem* index = m_pages[0];
        CBriselPageItem* contact = m_pages[2];
        const auto before = PageRecords(*m_pDoc);
        ReplaceWord("plain", "plane");
        const auto replaced = PageRecords(*m_pDoc);
        ASSERT_EQ(replaced.size(), before.size());
        EXPECT_NE(replaced[0], before[0]);
        EXPECT_NE(replaced[1], before[1]);
        EXPECT_EQ(replaced[2], before[2]);
        // The changed pages, and only they, are modified, one step each,
        // whose snapshot waits for the window to be idle.
        EXPECT_TRUE(m_pDoc->IsModified());
        for (CBriselPageItem* item : m_pages)
        {
            EXPECT_EQ(item->m_Page.IsHtmlModified(), item != contact) << item->m_strName;
            EXPECT_EQ(Checkpoints(item), item != contact ? 1u : 0u) << item->m_strName;
            EXPECT_EQ(item->m_Page.HasDeferredSnapshot(), item != contact) << item->m_strName;
        }

        switch (c.then)
        {
        case EThen::Nothing:
            break;
        case EThen::Idle:
            EXPECT_TRUE(WaitFor([this] {
                FlushIdle();
                return !m_pDoc->HasDeferredSnapshots();
            }));
            Shot(m_frame, "replaced-word");
            break;
        case EThen::Save:
        {
            ASSERT_TRUE(Command(wxID_SAVE));
            EXPECT_FALSE(m_pDoc->IsModified());
            CBriselDoc reopened;
            reopened.m_bOffScreen = true;
            wxString error;
            ASSERT_TRUE(reopened.OpenProject(path, error)) << error;
            EXPECT_EQ(PageRecords(reopened), replaced) << "the file holds another site";
            break;
        }
        case EThen::Edit:
        {
            m_pView->SelectExactly(index->m_Page.m_arrObjects.at(2));
            wxKeyEvent press(wxEVT_KEY_DOWN);
            press.m_keyCode = WXK_RIGHT;
            CBriselCanvas* canvas = m_frame->GetCanvas();
            press.SetEventObject(canvas);
            canvas->ProcessWindowEvent(press);
            EXPECT_EQ(Checkpoints(index), 2u);
            // The move is undone to the replaced page.
            ASSERT_TRUE(Command(ID_UNDO));
            EXPECT_EQ(PageRecords(*m_pDoc)[0], replaced[0]);
            break;
        }
        }

        StepEveryPage(ID_UNDO);
        EXPECT_EQ(PageRecords(*m_pDoc), before);
        StepEveryPage(ID_REDO);
        EXPECT_EQ(PageRecords(*m_pDoc), replaced);
        StepEveryPage(ID_UNDO);
        EXPECT_EQ(PageRecords(*m_pDoc), before);
        FlushIdle();
        EXPECT_FALSE(m_pDoc->HasDeferredSnapshots());
    }
}
