// The window driven as a new user does, as far as the program goes today:
// a new project through the document manager, pages added and renamed
// through the Page menu, the project saved, closed and opened again equal
// to what was saved.
#include "MainFrameTestSite.h"

#include "canvas/BriselView.h"
#include "frame/PageCommands.h"

#include <wx/textdlg.h>

namespace
{
// Closes whatever project is still open before the window goes, also when
// a step failed: unchanged, so that no save question comes up.
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

wxArrayString PageNames(CMainFrame* frame)
{
    std::vector<CBriselPageItem*> pages;
    frame->GetPageCommands().GetAllPages(pages);
    wxArrayString names;
    for (CBriselPageItem* item : pages)
        names.Add(item->m_strName);
    return names;
}
} // namespace

using EndToEnd = MainFrameSite;

TEST_F(EndToEnd, NewProjectPagesSaveCloseAndReopen)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    m_manager->SetMaxDocsOpen(1);
    OpenFrame();
    CCloseProjects closeProjects{m_manager};

    // A new project shows its page "index".
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    ASSERT_NE(m_frame->GetPageItem(), nullptr);
    EXPECT_EQ(m_frame->GetPageItem()->m_strName, "index");
    EXPECT_EQ(m_frame->GetDocument(), doc);
    Screenshot("e2e-1-new-project");

    // Two pages from the Page menu (the second beside the first, which is
    // selected in the site tree), the second renamed.
    ASSERT_TRUE(Command(12015));
    ASSERT_TRUE(Command(12015));
    ASSERT_EQ(PageNames(m_frame).size(), 3u);
    m_answer = [](wxDialog& dialog) {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            prompt->SetValue("contact");
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(12018));
    EXPECT_EQ(m_frame->GetPageItem()->m_strName, "contact");
    EXPECT_TRUE(doc->IsModified());
    Screenshot("e2e-2-pages");

    // Saved as the save command does once the project has a file.
    const wxString path = m_home.File("site.brs");
    doc->SetFilename(path, true);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_FALSE(doc->IsModified());
    const wxArrayString names = PageNames(m_frame);

    // Closed and opened again: the same pages, the first one shown.
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    FlushIdle();
    EXPECT_EQ(m_frame->GetDocument(), nullptr);
    auto* reopened = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(reopened, nullptr);
    FlushIdle();
    EXPECT_EQ(PageNames(m_frame), names);
    EXPECT_EQ(m_frame->GetPageItem(), reopened->m_arrPageItems.front());
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(m_frame->GetDocument(), reopened);
    Screenshot("e2e-3-reopened");
}
