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
        changed = m_pItem->m_Page.CheckPointIfChanged();
        if (changed && m_pDoc)
            m_pDoc->SetModified(m_pItem);
    }
    if (!m_pDoc)
        return changed;
    if ((flags & Geometry) && m_pItem && m_pItem->m_Page.m_bAutoPageSize)
    {
        if (CBriselUi* ui = CBriselUi::Get())
            ui->SetPageSize(m_pDoc, m_pItem->m_Page.CalculatePageSize());
    }
    if (flags & Refresh)
        m_pDoc->UpdateAllViews();
    return changed;
}
