// Saving again in the main window: File > Save (the command Ctrl+S sends)
// after each of the edits users make between two saves leaves on the disk
// exactly the project in memory. A save writes the pages nothing changed
// since the last one as that one wrote them; each case here changes what a
// page's record holds in another way, and the file must hold the change.
#include "common/PrivateHome.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "core/ModalDialog.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GlobalReplace.h"
#include "model/ProjectDocTemplate.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>
#include <vector>

namespace
{
// Builds a small project off the window, opens it in a real main window and puts one document
// through rounds of edit, File > Save and comparison. The comparison is by bytes: the file must
// equal what the document in memory writes, and a second document opened from the file must write
// the same again. The rounds share that document and run in order, so each starts from what the
// last one left. Dialogs are answered by a runner set in the fixture, which notes each one it does
// not expect, and a noted dialog fails the comparison.
constexpr int kPages = 3;
// Two rows of three: objects 0 and 3 are texts, 1 and 4 pictures, 2 and 5 shapes. The test picks
// objects by these indexes, so another count or order changes what its cases edit.
constexpr int kObjectsPerPage = 6;

class SaveAgain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetAppSettings().m_strBackupFolder = m_home.File("backups");
        GetAppSettings().m_nMaxBackups = 2;
        GetAppSettings().m_nAutoBackup = 0;
        // The runner captures this fixture, so the one before it is kept and must be put back
        // before the fixture goes.
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            // A chooser is accepted only while m_strChoose holds a path; otherwise it is noted and
            // cancelled like any other dialog.
            if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog); chooser && !m_strChoose.empty())
            {
                // The toolkit's chooser takes the path in once it has read
                // the folder.
                chooser->SetPath(m_strChoose);
                // Waits at least 10 ms a turn, about two seconds in all. If the path never
                // settles, OK is returned all the same, and the test's check of the document's
                // file name tells.
                for (int i = 0; i < 200 && chooser->GetPath() != m_strChoose; ++i)
                {
                    wxYield();
                    wxMilliSleep(10);
                }
                return static_cast<int>(wxID_OK);
            }
            // A message the save showed (a failure, a missing file).
            auto* message = dynamic_cast<wxMessageDialog*>(&dialog);
            // Never cleared, so one unexpected dialog also fails each later comparison in the
            // test.
            m_shown.push_back(message ? message->GetMessage() : dialog.GetTitle());
            return static_cast<int>(wxID_CANCEL);
        });
        m_manager = new wxDocManager;
        // Not kept here: a wxDocTemplate registers itself with its manager, which deletes it.
        new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        // With a limit of one, wxDocManager closes the open document before it makes another.
        m_manager->SetMaxDocsOpen(1);
    }

    void TearDown() override
    {
        // Null when the test ended before Open made the window.
        if (m_frame)
        {
            // With the modified flag cleared, a document left changed by a failed test closes
            // without asking to be saved.
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            CBriselUi::Install(nullptr);
            // Destroy only schedules a top-level window for deletion at idle time. The flush after
            // it lets the frame go while the manager it was built with still exists.
            m_frame->Destroy();
            FlushIdle();
        }
        delete m_manager;
        // Put back last, so that a dialog shown while the documents close is still answered.
        SetModalDialogRunner(m_previousRunner);
    }

    static void FlushIdle()
    {
        // Several rounds, because handling events or idle work in one can queue more for the next.
        for (int i = 0; i < 3; ++i)
        {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            wxYield();
        }
    }

    static wxString Picture(const wxString& path, unsigned char shade)
    {
        // The shade is the red part alone; 10 and 200 give two pictures with different pixels.
        wxImage image(12, 8);
        image.SetRGB(wxRect(0, 0, 12, 8), shade, 90, 200);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
        return path;
    }

    // A project of three pages of formatted texts, pictures and shapes,
    // written off the window at path; its pictures lie in pictures.
    static void WriteProject(const wxString& path, const wxString& pictures)
    {
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        for (int p = 0; p < kPages; ++p)
        {
            auto* item = new CBriselPageItem;
            item->m_strName = p == 0 ? wxString("index") : wxString::Format("page%d", p);
            item->m_nPageID = p + 1;
            item->m_Page.m_pDoc = &doc;
            item->m_Page.m_pPageItem = item;
            item->m_Page.m_strName = item->m_strName;
            item->m_Page.m_strTitle = wxString::Format("Page %d", p);
            doc.m_arrPageItems.push_back(item);
            for (int i = 0; i < kObjectsPerPage; ++i)
            {
                // Steps of 150 and 120 leave 30 pixels between objects: object 4 is in column 1,
                // row 1, at (170, 140).
                const wxRect rect(20 + (i % 3) * 150, 20 + (i / 3) * 120, 120, 90);
                CBriselObject* object = nullptr;
                if (i % 3 == 0)
                {
                    auto* text = new CWebText(rect);
                    wxRichTextBuffer& buffer = text->GetBuffer();
                    buffer.Clear();
                    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
                    wxRichTextAttr bold;
                    bold.SetFontFaceName("Arial");
                    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
                    auto* paragraph = new wxRichTextParagraph(&buffer);
                    // Two runs, the first in the basic style and the second bold, so that the
                    // record holds formatting inside a paragraph. Object 3 of page 1 reads "Plain
                    // words 13, bold ones."; "Plain" is the word the site-wide replace looks for.
                    paragraph->AppendChild(
                        new wxRichTextPlainText(wxString::Format("Plain words %d, ", p * 10 + i), paragraph));
                    paragraph->AppendChild(new wxRichTextPlainText("bold ones.", paragraph, &bold));
                    buffer.AppendChild(paragraph);
                    // The paragraph was appended directly to the buffer, so its ranges have to be
                    // worked out here.
                    buffer.UpdateRanges();
                    buffer.Invalidate(wxRICHTEXT_ALL);
                    object = text;
                }
                else if (i % 3 == 1)
                {
                    auto* image = new CWebImage(rect);
                    // Page 0 shows photo1 then photo0, page 1 the other way round: each page uses
                    // both files, and the pages share them.
                    image->m_strFileName =
                        wxFileName(pictures, wxString::Format("photo%d.png", (p + i) % 2)).GetFullPath();
                    image->m_strAlternateText = "A photo";
                    object = image;
                }
                else
                    object = new CWebShape(rect);
                object->m_pDoc = &doc;
                object->m_pPageItem = item;
                // Numbers and names restart on each page, so every page has an Object1.
                object->m_nObjectID = i + 1;
                object->m_strID = wxString::Format("Object%d", i + 1);
                item->m_Page.m_arrObjects.push_back(object);
            }
        }
        wxString error;
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    }

    void Open(const wxString& path)
    {
        m_frame = new CMainFrame(m_manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1200, 800));
        CBriselUi::Install(m_frame);
        m_frame->Show();
        FlushIdle();
        ASSERT_TRUE(m_frame->OpenProjectFile(path));
        FlushIdle();
        m_doc = dynamic_cast<CBriselDoc*>(m_manager->GetCurrentDocument());
        m_view = dynamic_cast<CBriselView*>(m_manager->GetCurrentView());
        ASSERT_NE(m_doc, nullptr);
        ASSERT_NE(m_view, nullptr);
    }

    // Tells whether a handler took the command, not whether a save succeeded;
    // ExpectSavedAsInMemory finds that out.
    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_frame);
        return m_frame->ProcessWindowEvent(event);
    }

    // The selection moved by a pixel with the arrow key, on the page shown.
    void ArrowKey(int page, int object, int key = WXK_RIGHT)
    {
        // Both numbers are indexes from 0, not the IDs, which start at 1; at() throws on one out
        // of range.
        CBriselPageItem* item = m_doc->m_arrPageItems.at(static_cast<size_t>(page));
        m_view->SetCurrentPageItem(item);
        FlushIdle();
        m_view->SelectExactly(item->m_Page.m_arrObjects.at(static_cast<size_t>(object)));
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = key;
        CBriselCanvas* canvas = m_frame->GetCanvas();
        press.SetEventObject(canvas);
        // Sent straight to the canvas, so the key does not depend on which window has the focus.
        canvas->ProcessWindowEvent(press);
        FlushIdle();
    }

    // The project as the document writes it now.
    std::vector<unsigned char> WrittenAnew(CBriselDoc& doc)
    {
        wxMemoryOutputStream stream;
        EXPECT_TRUE(doc.WriteProject(stream));
        return testutil::StreamBytes(stream);
    }

    // The file at path holds the project in memory, and opens as it.
    void ExpectSavedAsInMemory(const wxString& path, const char* what)
    {
        EXPECT_FALSE(m_doc->IsModified()) << what;
        EXPECT_TRUE(m_shown.empty()) << what << ": " << (m_shown.empty() ? wxString() : m_shown.front());
        const std::vector<unsigned char> inMemory = WrittenAnew(*m_doc);
        EXPECT_EQ(testutil::FileBytes(path), inMemory) << what;
        CBriselDoc reopened;
        reopened.m_bOffScreen = true;
        wxString error;
        ASSERT_TRUE(reopened.OpenProject(path, error)) << what << ": " << error;
        // The path is set before the second document writes itself, because the names a project
        // holds can be relative to its folder.
        reopened.SetFilename(path, false);
        reopened.m_strProjectPath = path;
        // Catches what the byte comparison cannot: something written that reading loses or
        // changes.
        EXPECT_EQ(WrittenAnew(reopened), inMemory) << what;
    }

    testutil::CPrivateHome m_home;
    ModalDialogRunner m_previousRunner;
    wxDocManager* m_manager = nullptr;
    CMainFrame* m_frame = nullptr;
    CBriselDoc* m_doc = nullptr;
    CBriselView* m_view = nullptr;
    wxString m_strChoose;
    std::vector<wxString> m_shown;
};
} // namespace

TEST_F(SaveAgain, EverySaveHoldsTheProjectInMemory)
{
    // The pictures lie outside the project until the user lets the program
    // keep copies beside it.
    GetAppSettings().m_bEnableAssetManagement = false;
    const wxString pictures = m_home.File("pictures");
    ASSERT_TRUE(wxFileName::Mkdir(pictures, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    Picture(pictures + "/photo0.png", 10);
    Picture(pictures + "/photo1.png", 200);
    ASSERT_TRUE(wxFileName::Mkdir(m_home.File("work"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxString path = m_home.File("work/site.brs");
    WriteProject(path, pictures);
    Open(path);
    // Nothing was edited since opening, and wxDocument's own Save writes nothing for an unmodified
    // document that has been saved.
    m_doc->Modify(true);
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    ExpectSavedAsInMemory(path, "the first save");

    struct SCase
    {
        const char* what;
        std::function<void()> edit;
    };
    // The order matters: the undo takes back the move just before it, which has been saved by
    // then, and the last case needs the pictures copied by the one before.
    const std::vector<SCase> cases = {
        {"an object of the first page moved by the arrow key", [&] { ArrowKey(0, 1); }},
        {"the same object moved again", [&] { ArrowKey(0, 1, WXK_DOWN); }},
        {"an object of another page moved", [&] { ArrowKey(2, 2, WXK_LEFT); }},
        {"the last move undone", [&] { Command(ID_UNDO); }},
        {"the pages' publish flags cleared by a publish, then a move",
         [&] {
             // The flags of every page are reset outside a save, while the move that follows
             // touches the first page alone.
             for (CBriselPageItem* item : m_doc->m_arrPageItems)
                 m_doc->ResetModfiedFlags(item, true, true, true);
             ArrowKey(0, 4);
         }},
        {"a page's title changed for the whole site",
         [&] {
             // Set straight in the model: only the document as a whole is marked as changed, and
             // nothing names the page.
             m_doc->m_arrPageItems.at(1)->m_Page.m_strTitle = "Our prices";
             m_doc->Modify(true);
         }},
        {"a word of every text replaced on the whole site",
         [&] {
             CGlobalReplace replace;
             replace.m_bEntireSite = true;
             replace.m_nProperty = CGlobalReplace::PropertyText;
             replace.m_bMatchCase = true;
             replace.m_strOld = "Plain";
             replace.m_strNew = "Simple";
             bool groups[CGlobalReplace::GroupCount] = {};
             // Only texts are searched; the other groups stay false.
             groups[CGlobalReplace::GroupText] = true;
             replace.m_strFilter = CGlobalReplace::MakeFilter(groups);
             replace.Apply(*m_doc, nullptr);
         }},
        {"the pictures copied beside the project once that is turned on, after a move",
         [&] {
             GetAppSettings().m_bEnableAssetManagement = true;
             // Object 0 is a text, so the move touches no picture, yet this save has to change
             // picture names on pages the user did not edit.
             ArrowKey(0, 0);
         }},
        {"a move after the pictures were copied", [&] { ArrowKey(1, 1); }},
    };
    for (const SCase& c : cases)
    {
        c.edit();
        // Without this, an edit that did nothing would pass, since the file would still match.
        ASSERT_TRUE(m_doc->IsModified()) << c.what;
        ASSERT_TRUE(Command(wxID_SAVE)) << c.what;
        FlushIdle();
        ExpectSavedAsInMemory(path, c.what);
    }
    // The pictures are named by their copies now.
    const wxString assets = m_home.File("work/site");
    // A picture on page 2, which was not edited in the round that turned the copying on.
    auto* image = dynamic_cast<CWebImage*>(m_doc->m_arrPageItems.at(2)->m_Page.m_arrObjects.at(1));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->m_strFileName.StartsWith(assets)) << image->m_strFileName;

    // Saved under another name in another folder, the names are made
    // relative to that folder; a move and a save there.
    ASSERT_TRUE(wxFileName::Mkdir(m_home.File("other/deeper"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    path = m_home.File("other/deeper/copy.brs");
    m_strChoose = path;
    ASSERT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    // Cleared so that a chooser shown by a later plain save is noted as unexpected.
    m_strChoose.clear();
    ASSERT_EQ(m_doc->GetFilename(), path);
    ExpectSavedAsInMemory(path, "saved as another file elsewhere");
    // Only page 1 changes here; the file must still hold the other pages as they stand after the
    // change of folder.
    ArrowKey(1, 4);
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    ExpectSavedAsInMemory(path, "a move saved in the other file");
    testutil::SaveScreenshot(m_frame, "main-window", "saved-again");
}
