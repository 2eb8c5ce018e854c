// The real main window with a new project of its own, and what the site
// manager's tests share: the site tree of the document and of the panel
// written as text, so that both can be compared at every step.
#pragma once

#include "tests/walks/MainFrameTestSite.h"

#include "canvas/BriselView.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselTreeItemData.h"

#include <wx/treectrl.h>

class SiteManagerSite : public MainFrameSite
{
public:
    void TearDown() override
    {
        if (m_manager)
            CloseProject();
        MainFrameSite::TearDown();
    }

    // Closes the open project without the question about saving it.
    void CloseProject()
    {
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        FlushIdle();
    }

    // A new project ("index" alone) in the real window.
    CBriselDoc* NewProject()
    {
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        FlushIdle();
        m_panel = CSiteManagerDlg::Of(m_frame);
        return m_project;
    }

    // Adds a page or folder through the document and shows the tree anew.
    CBriselPageItem* Add(const wxString& name, CBriselPageItem* parent = nullptr, bool folder = false)
    {
        wxString given = name;
        const int id = folder ? m_project->AddFolder(given, parent ? parent->m_nPageID : -1)
                              : m_project->AddPage(given, parent ? parent->m_nPageID : -1);
        CBriselPageItem* item = m_project->FindPageID(id);
        if (item)
        {
            item->m_strName = name;
            item->m_Page.m_strName = name;
        }
        m_project->InitSiteManager();
        return item;
    }

    wxTreeItemId Node(const wxString& name)
    {
        wxTreeCtrl* tree = m_panel->m_SiteTree;
        std::vector<wxTreeItemId> pending{tree->GetRootItem()};
        while (!pending.empty())
        {
            wxTreeItemId node = pending.back();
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

    void Select(const wxString& name)
    {
        const wxTreeItemId node = name.empty() ? m_panel->m_SiteTree->GetRootItem() : Node(name);
        ASSERT_TRUE(node.IsOk()) << name;
        m_panel->m_SiteTree->SelectItem(node);
    }

    // "a,b(c,d)": names in order, children in brackets.
    static wxString Describe(const std::vector<CBriselPageItem*>& items)
    {
        wxString text;
        for (CBriselPageItem* item : items)
        {
            if (!text.empty())
                text += ",";
            text += item->m_strName;
            if (!item->m_arrChildren.empty())
                text += "(" + Describe(item->m_arrChildren) + ")";
        }
        return text;
    }

    wxString DescribeTree(const wxTreeItemId& parent)
    {
        wxTreeCtrl* tree = m_panel->m_SiteTree;
        wxString text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
        {
            if (!text.empty())
                text += ",";
            auto* data = dynamic_cast<CBriselTreeItemData*>(tree->GetItemData(child));
            // The label and the page item behind it must agree.
            text += data && data->m_pPageItem && data->m_pPageItem->m_strName == tree->GetItemText(child)
                        ? tree->GetItemText(child)
                        : "?" + tree->GetItemText(child);
            if (tree->HasChildren(child))
                text += "(" + DescribeTree(child) + ")";
        }
        return text;
    }

    // The document's site; fails the test when the panel shows another.
    wxString Site()
    {
        const wxString doc = Describe(m_project->m_arrPageItems);
        EXPECT_EQ(DescribeTree(m_panel->m_SiteTree->GetRootItem()), doc);
        return doc;
    }

    CBriselDoc* m_project = nullptr;
    CSiteManagerDlg* m_panel = nullptr;
};
