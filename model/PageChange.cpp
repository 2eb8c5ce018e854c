/*
 * Brackets an edit between two looks at the page: the constructor makes sure a snapshot from
 * before it exists, and Commit takes the undo step against that. The modified marks follow, then a
 * new page size, and the repaint comes last, so the views are told once the rest is done.
 */
#include "model/PageChange.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

CPageChange::CPageChange(CBriselDoc* doc, CBriselPageItem* item) : m_pDoc(doc), m_pItem(item)
{
    // A page not shown since the project was opened has no snapshot of its
    // state before the edit yet.
    if (m_pItem)
        m_pItem->m_Page.EnsureUndoBaseline();
}

bool CPageChange::Commit(int flags)
{
    bool changed = false;
    if (m_pItem)
    {
        CBriselPage& page = m_pItem->m_Page;
        // Changed skips the comparison that CheckPointIfChanged makes, so pass it only for an edit
        // that surely altered the page.
        changed = (flags & Changed) ? page.CheckPointLater() : page.CheckPointIfChanged();
        if ((changed || (flags & Accepted)) && m_pDoc)
            m_pDoc->SetModified(m_pItem);
    }
    if (!m_pDoc)
        return changed;
    // With a page, the block above has already marked it; this covers an accepted dialog that
    // belongs to no page.
    if (!m_pItem && (flags & Accepted))
        m_pDoc->SetModified(nullptr);
    if ((flags & Geometry) && m_pItem && m_pItem->m_Page.m_bAutoPageSize)
    {
        if (CBriselUi* ui = CBriselUi::Get())
            ui->SetPageSize(m_pDoc, m_pItem->m_Page.CalculatePageSize());
    }
    if (flags & Refresh)
        RefreshViews(m_pDoc);
    return changed;
}

void CPageChange::MarkPage(CBriselDoc* doc, CBriselPageItem* item, int flags)
{
    if (!doc)
        return;
    doc->SetModified(item);
    if (flags & Geometry)
        doc->m_bGeometryChanged = true;
    if (flags & Refresh)
        RefreshViews(doc);
}

void CPageChange::RefreshViews(CBriselDoc* doc)
{
    if (doc)
        doc->UpdateAllViews();
}
