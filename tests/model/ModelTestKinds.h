// Stand-ins shared by the model tests: small page-object kinds that behave as
// the finished kinds will where the document relies on them (kind name, hit
// test by rectangle, fill colour, cloning through the document), a window
// layer with a real site-manager tree control, and a guard that restores the
// application settings.
#pragma once

#include "app/AppSettings.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/form/WebForm.h"

#include <wx/frame.h>
#include <wx/treectrl.h>

#include <utility>
#include <vector>

namespace modeltest
{
// A page object whose kind name is chosen by the test ("Text" unless told),
// hit by its plain rectangle, and which records what the page asked of it.
class CTestBox : public CBriselObject
{
public:
    explicit CTestBox(const wxRect& rect = wxRect(0, 0, 10, 10), const wxString& kind = "Text")
        : CBriselObject(rect), m_strKind(kind)
    {
    }

    wxString GetName() override { return m_strKind; }
    bool Intersects(const wxRect& rect) override { return m_rect.Intersects(rect); }
    void SetFillColor(wxColour& colour) override { m_colFill = colour; }
    void ResetUniqueName() override { ++m_nResetCount; }
    void UpdateFromStyle() override { ++m_nStyleUpdates; }
    bool IncludeTheme() override { return m_bThemed; }
    void LoadBreakpointData(int maxWidth, int orientation) override
    {
        m_arrLoaded.emplace_back(maxWidth, orientation);
    }
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override
    {
        CTestBox* clone = new CTestBox(m_rect, m_strKind);
        CloneBaseMembers(clone);
        if (doc)
            doc->Add(item, clone);
        return clone;
    }

    wxString m_strKind;
    bool m_bThemed = false;
    int m_nResetCount = 0;
    int m_nStyleUpdates = 0;
    std::vector<std::pair<int, int>> m_arrLoaded; // (max width, orientation) per call
};

// A form container hit by its plain rectangle.
class CTestForm : public CWebForm
{
public:
    explicit CTestForm(const wxRect& rect) { m_rect = rect; }
    bool Intersects(const wxRect& rect) override { return m_rect.Intersects(rect); }
};

// Puts objects on item's page through the document, in order; returns them.
inline std::vector<CBriselObject*> AddAll(CBriselDoc& doc, CBriselPageItem* item,
                                          std::initializer_list<CBriselObject*> objects)
{
    std::vector<CBriselObject*> added;
    for (CBriselObject* object : objects)
    {
        doc.Add(item, object);
        added.push_back(object);
    }
    return added;
}

// The window layer of the program with a real site-manager tree control in a
// hidden frame; counts what the document asked of it. Installed while it lives.
class CTestUi : public CBriselUi
{
public:
    CTestUi()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "site");
        m_pTree = new wxTreeCtrl(m_pFrame, wxID_ANY);
        CBriselUi::Install(this);
    }
    ~CTestUi() override
    {
        CBriselUi::Install(nullptr);
        m_pFrame->Destroy();
    }
    CTestUi(const CTestUi&) = delete;
    CTestUi& operator=(const CTestUi&) = delete;

    void InitialUpdate(CBriselDoc* /*doc*/) override { ++m_nInitialUpdates; }
    void RemoveFromSelection(CBriselDoc* /*doc*/, CBriselObject* object) override { m_arrDeselected.push_back(object); }
    void KillEditFocus() override { ++m_nEditEnds; }
    void RefreshObjectManager(bool /*force*/) override { ++m_nObjectManagerRefreshes; }
    void SetObjectManagerDocument(CBriselDoc* doc) override { m_pObjectManagerDoc = doc; }
    void ClearObjectManager() override { ++m_nObjectManagerClears; }
    void SetSiteManagerDocument(CBriselDoc* doc) override { m_pSiteManagerDoc = doc; }
    // The site manager's own filling, on the test's tree.
    void SiteTreeChanged(CBriselDoc* doc) override { CSiteManagerDlg::ShowSite(*m_pTree, *doc); }
    void SiteClosing(CBriselDoc* /*doc*/) override { m_pTree->DeleteAllItems(); }
    void SiteRenamed(CBriselDoc* /*doc*/, const wxString& fileName) override { m_arrRenamed.push_back(fileName); }
    CBriselPageItem* GetPageItem(const wxTreeItemId& node)
    {
        CBriselTreeItemData* data = node.IsOk() ? dynamic_cast<CBriselTreeItemData*>(m_pTree->GetItemData(node)) : nullptr;
        return data ? data->m_pPageItem : nullptr;
    }

    // Whether the document touched the windows at all.
    bool Untouched() const
    {
        return m_nInitialUpdates == 0 && m_nEditEnds == 0 && m_nObjectManagerRefreshes == 0 &&
               m_nObjectManagerClears == 0 && !m_pObjectManagerDoc && !m_pSiteManagerDoc && m_arrDeselected.empty() &&
               m_arrRenamed.empty();
    }

    wxFrame* m_pFrame;
    wxTreeCtrl* m_pTree;
    int m_nInitialUpdates = 0;
    int m_nEditEnds = 0;
    int m_nObjectManagerRefreshes = 0;
    int m_nObjectManagerClears = 0;
    CBriselDoc* m_pObjectManagerDoc = nullptr;
    CBriselDoc* m_pSiteManagerDoc = nullptr;
    std::vector<CBriselObject*> m_arrDeselected;
    std::vector<wxString> m_arrRenamed;
};

// Restores the application settings a test changed.
class CSettingsGuard
{
public:
    CSettingsGuard() : m_saved(GetAppSettings()) {}
    ~CSettingsGuard() { GetAppSettings() = m_saved; }
    CSettingsGuard(const CSettingsGuard&) = delete;
    CSettingsGuard& operator=(const CSettingsGuard&) = delete;

private:
    CAppSettings m_saved;
};

// A node of the given kind, attached to the document's tree under parent (or
// at the top level) with its page linked to both.
inline CBriselPageItem* MakeNode(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id,
                                 bool folder = false, bool external = false)
{
    CBriselPageItem* node = new CBriselPageItem;
    node->m_strName = name;
    node->m_nPageID = id;
    node->m_bFolder = folder;
    node->m_bExternalFile = external;
    node->m_Page.m_pDoc = &doc;
    node->m_Page.m_pPageItem = node;
    node->m_Page.m_strName = name;
    (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(node);
    return node;
}
} // namespace modeltest
