// Pages moved in the site manager of the real main window keep their links
// by file name leading to the site's pages, and the links to them follow
// them: on a Restaurant site whose contact form thanks on "thanks.html",
// whose address text leads home by "index.html" and whose home picture
// leads to "contact.html", the contact page is dragged into a folder with
// the pointer (under a window manager, as on a desktop), the folder is
// renamed, the page is moved out with Move Left and back with Move Right.
// Published, served by `php -S` and visited in Chromium after the drag and
// at the end: the picture leads to the contact page, its address text home,
// and the sent form ends on the thanks page. No publish warning names a
// missing page, and no page's error report does.
#include "tests/dialogs/TemplateSiteTest.h"

#include "common/WindowManager.h"
#include "dialogs/ErrorReportsDlg.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselTreeItemData.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include <wx/aui/auibar.h>
#include <wx/listctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <tuple>

namespace
{
wxArrayString Strings(std::initializer_list<wxString> items)
{
    wxArrayString strings;
    for (const wxString& item : items)
        strings.Add(item);
    return strings;
}

class SiteMovesLinks : public ShippedTemplates
{
protected:
    CSiteManagerDlg* Panel() { return CSiteManagerDlg::Of(m_frame); }

    wxTreeItemId Node(const wxString& name)
    {
        wxTreeCtrl* tree = Panel()->m_SiteTree;
        std::vector<wxTreeItemId> pending{tree->GetRootItem()};
        while (!pending.empty())
        {
            const wxTreeItemId node = pending.back();
            pending.pop_back();
            if (node != tree->GetRootItem() && tree->GetItemText(node) == name)
                return node;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
                 child = tree->GetNextChild(node, cookie))
                pending.push_back(child);
        }
        return wxTreeItemId();
    }

    // The node dragged with the pointer onto the target node.
    void Drag(const wxString& name, const wxString& onto)
    {
        wxTreeCtrl* tree = Panel()->m_SiteTree;
        tree->EnsureVisible(Node(name));
        tree->EnsureVisible(Node(onto));
        FlushIdle();
        wxRect from, to;
        ASSERT_TRUE(tree->GetBoundingRect(Node(name), from, true)) << name;
        ASSERT_TRUE(tree->GetBoundingRect(Node(onto), to, true)) << onto;
        const wxPoint start = tree->ClientToScreen(wxPoint(from.x + from.width / 2, from.y + from.height / 2));
        const wxPoint end = tree->ClientToScreen(wxPoint(to.x + to.width / 2, to.y + to.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(start);
        testutil::WaitFor([&] { return wxGetMousePosition() == start; });
        sim.MouseDown();
        wxYield();
        for (int step = 1; step <= 10; ++step)
        {
            sim.MouseMove(start + (end - start) * step / 10);
            wxYield();
            wxMilliSleep(10);
        }
        sim.MouseUp();
        FlushIdle();
    }

    // A site-manager command on the selected node, as its toolbar sends it.
    void ClickTool(int id)
    {
        wxAuiToolBar* toolbar = Panel()->m_ToolBar;
        const wxRect rect = toolbar->GetToolRect(id);
        const wxPoint centre = toolbar->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(centre);
        testutil::WaitFor([&] { return wxGetMousePosition() == centre; });
        sim.MouseClick();
        FlushIdle();
    }

    // The rows of the Error Reports of page that name a link to a page
    // that no longer exists.
    wxArrayString MissingPages(CBriselPageItem* page)
    {
        CErrorReportsDlg report(m_frame);
        report.CheckForErrors(page);
        wxArrayString rows;
        for (long row = 0; row < report.m_pList->GetItemCount(); ++row)
            if (report.m_pList->GetItemText(row, 1) == "Link to a deleted page")
                rows.Add(report.m_pList->GetItemText(row, 2));
        return rows;
    }

    // Published and visited: from the home page the picture's link to the
    // contact page, its address text's link, then the form sent. Where the
    // visitor ended each time.
    void Visit(CBriselPageItem* home, CWebImage* picture, CWebText* address, const wxString& shot,
               wxArrayString& pages, wxString& addressLeads)
    {
        testutil::CTempDir published;
        const wxString site = published.File("www");
        bool ran = false, sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog);
        ASSERT_TRUE(ran && sent) << Lines(runLog);
        // No warning of a link to a page that is gone, nor any other.
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);
        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        ASSERT_TRUE(server.IsOk());
        wxFileName::Mkdir(wxString(BRISEL_ARTIFACTS_DIR) + "/site-manager", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const std::vector<wxString> steps{
            server.Url(PageFile(home)),
            "submit:#" + ElementId(picture) + " a",
            "eval:Array.from(document.querySelectorAll('#" + ElementId(address) + " a')).map(a => a.href)",
            "fill:#name=Ada Visitor",
            "fill:#email=ada@example.com",
            "fill:#message=Hello",
            "submit:#send",
            "shot:" + wxString(BRISEL_ARTIFACTS_DIR) + "/site-manager/" + shot + ".png"};
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            const wxString address = line.AfterFirst('\t').BeforeFirst('\t');
            if (line.StartsWith("PAGE\t"))
                pages.Add(address.StartsWith(server.Url()) ? address.Mid(server.Url().length()).BeforeFirst('?')
                                                           : address);
            if (line.StartsWith("EVAL\t"))
                addressLeads = line.AfterFirst('\t');
        }
        addressLeads.Replace(server.Url(), "");
    }
};
} // namespace

TEST_F(SiteMovesLinks, APageMovedInTheSiteManagerKeepsItsLinksByFileName)
{
    OpenFrame();
    // The window manager takes over the window shown, as on a desktop.
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SShipped restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;
    NewSite(restaurant, m_home.File("sites/Restaurant"), "Restaurant", messages, chosen);
    ASSERT_TRUE(chosen);
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* home = PageNamed(*doc, "index");
    CBriselPageItem* contact = PageNamed(*doc, "contact");
    CBriselPageItem* thanks = PageNamed(*doc, "thanks");
    ASSERT_TRUE(home && contact && thanks);
    auto* form = ObjectNamed<CWebForm>(contact, "ContactForm");
    auto* address = ObjectNamed<CWebText>(contact, "Address");
    auto* picture = ObjectNamed<CWebImage>(home, "Hero");
    ASSERT_TRUE(form && address && picture);
    ASSERT_EQ(form->m_strSuccessPage, "thanks.html");
    // The designer's links by file name, each an edit of its page: the
    // address text home, the home page's picture to the contact page.
    ASSERT_EQ(address->GetURLCount(), 1);
    const wxString homeById = address->GetURL(0);
    ASSERT_TRUE(homeById.StartsWith("smartlink://page"));
    for (const auto& [page, object, to] : {std::make_tuple(contact, static_cast<CBriselObject*>(address), home),
                                           std::make_tuple(home, static_cast<CBriselObject*>(picture), contact)})
    {
        m_frame->OpenPage(page);
        FlushIdle();
        CPageChange change(doc, page);
        wxString link = PageFile(to);
        object->SetURL(0, link);
        ASSERT_TRUE(change.Commit(CPageChange::Refresh));
    }
    // A folder for the contact page, as the site manager shows it.
    wxString name = "visit";
    CBriselPageItem* folder = doc->FindPageID(doc->AddFolder(name, -1));
    ASSERT_NE(folder, nullptr);
    if (CBriselUi* ui = CBriselUi::Get())
        ui->SiteTreeChanged(doc);
    FlushIdle();
    m_frame->Raise();
    m_frame->OpenPage(contact);
    FlushIdle();

    // Dragged into the folder with the pointer.
    Drag("contact", "visit");
    ASSERT_TRUE(testutil::WaitFor([&] { return folder->m_arrChildren.size() == 1; })) << "the drop moved nothing";
    ASSERT_EQ(folder->m_arrChildren.front(), contact);
    form = ObjectNamed<CWebForm>(contact, "ContactForm");
    address = ObjectNamed<CWebText>(contact, "Address");
    picture = ObjectNamed<CWebImage>(home, "Hero");
    EXPECT_EQ(form->m_strSuccessPage, "../thanks.html");
    EXPECT_EQ(address->GetURL(0), "../" + PageFile(home));
    EXPECT_EQ(picture->GetURL(0), "visit/" + PageFile(contact));
    testutil::SaveScreenshot(m_frame, "site-manager", "contact-dragged-into-a-folder");
    for (CBriselPageItem* page : {home, contact, thanks})
        EXPECT_TRUE(MissingPages(page).IsEmpty()) << page->m_strName << ": " << MissingPages(page)[0];
    wxArrayString pages;
    wxString leads;
    Visit(home, picture, address, "contact-dragged-sent", pages, leads);
    EXPECT_EQ(Lines(pages), Lines(Strings({PageFile(home), "visit/" + PageFile(contact), PageFile(thanks)})));
    EXPECT_EQ(leads, "[\"" + PageFile(home) + "\"]");

    // The folder renamed: the links into it follow.
    m_answer = [](wxDialog& dialog) {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            prompt->SetValue("find-us");
        return static_cast<int>(wxID_OK);
    };
    Panel()->RenameItem(Node("visit"));
    m_answer = nullptr;
    ASSERT_EQ(folder->m_strName, "find-us");
    EXPECT_EQ(ObjectNamed<CWebImage>(home, "Hero")->GetURL(0), "find-us/" + PageFile(contact));
    EXPECT_EQ(ObjectNamed<CWebForm>(contact, "ContactForm")->m_strSuccessPage, "../thanks.html");

    // Move Left takes the page out of the folder, Move Right back into it,
    // both from the site manager's toolbar.
    Panel()->m_SiteTree->SelectItem(Node("contact"));
    ClickTool(11155);
    ASSERT_TRUE(folder->m_arrChildren.empty()) << "Move Left moved nothing";
    EXPECT_EQ(ObjectNamed<CWebForm>(contact, "ContactForm")->m_strSuccessPage, "thanks.html");
    EXPECT_EQ(ObjectNamed<CWebText>(contact, "Address")->GetURL(0), PageFile(home));
    EXPECT_EQ(ObjectNamed<CWebImage>(home, "Hero")->GetURL(0), PageFile(contact));
    Panel()->m_SiteTree->SelectItem(Node("contact"));
    ClickTool(11156);
    ASSERT_EQ(folder->m_arrChildren.size(), 1u) << "Move Right moved nothing";
    picture = ObjectNamed<CWebImage>(home, "Hero");
    address = ObjectNamed<CWebText>(contact, "Address");
    EXPECT_EQ(picture->GetURL(0), "find-us/" + PageFile(contact));
    EXPECT_EQ(address->GetURL(0), "../" + PageFile(home));
    EXPECT_EQ(ObjectNamed<CWebForm>(contact, "ContactForm")->m_strSuccessPage, "../thanks.html");
    testutil::SaveScreenshot(Panel(), "site-manager", "contact-moved-right-into-the-renamed-folder");

    // The contact page shown again, the edit of its address undone and
    // made again with Edit > Undo and Redo: the form's link stays that of
    // its new folder, and so does the address's link made again.
    m_frame->OpenPage(contact);
    FlushIdle();
    m_frame->GetCanvas()->SetFocus();
    ASSERT_TRUE(testutil::WaitFor([&] { return wxWindow::FindFocus() == m_frame->GetCanvas(); }));
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    EXPECT_EQ(ObjectNamed<CWebText>(contact, "Address")->GetURL(0), homeById);
    EXPECT_EQ(ObjectNamed<CWebForm>(contact, "ContactForm")->m_strSuccessPage, "../thanks.html");
    ASSERT_TRUE(Command(ID_REDO));
    FlushIdle();
    address = ObjectNamed<CWebText>(contact, "Address");
    EXPECT_EQ(address->GetURL(0), "../" + PageFile(home));

    pages.Clear();
    leads.clear();
    Visit(home, picture, address, "contact-moved-back-sent", pages, leads);
    EXPECT_EQ(Lines(pages), Lines(Strings({PageFile(home), "find-us/" + PageFile(contact), PageFile(thanks)})));
    EXPECT_EQ(leads, "[\"" + PageFile(home) + "\"]");
}
