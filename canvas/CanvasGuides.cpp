// The guide queries of the canvas and the guide commands: add, clear,
// format in the "Ruler Guides" sheet, and a guide pulled out of a ruler.
// Each is one change of the page.
#include "canvas/BriselCanvas.h"

#include "app/AppSettings.h"
#include "canvas/BriselView.h"
#include "canvas/RulerGuidesSheet.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <cstdlib>

namespace
{
// Reads and edits the guide array kept on the current page; the canvas holds no copy of it.
// GuidesOf is the one way in: it gives null without a view or a page, and its callers turn that
// into -1, null, false or no action. The commands open a CPageChange before they touch the array,
// commit it afterwards and then repaint. Indexes and pointers handed out here refer to the live
// array, so they hold only until it next changes.
CArrayGuideLine* GuidesOf(CBriselView* view)
{
    if (!view || !view->GetCurrentPageItem())
        return nullptr;
    return &view->GetCurrentPageItem()->m_Page.m_arrGuides;
}
} // namespace

// Compares y for a horizontal guide and x for a vertical one, with a slack of one: a guide at 100
// is hit from 99 to 101. The first match in array order wins, and hidden guides are never hit.
int CBriselCanvas::GuidelineHitTest(const wxPoint& point) const
{
    const CArrayGuideLine* guides = GuidesOf(m_pView);
    if (!GetAppSettings().m_bShowRulerGuides || !guides)
        return -1;
    for (size_t i = 0; i < guides->GetCount(); ++i)
    {
        const CGuideLine& guide = (*guides)[i];
        const long long value = guide.m_bHorizontal ? point.y : point.x;
        if (std::llabs(value - guide.m_nPosition) <= 1)
            return static_cast<int>(i);
    }
    return -1;
}

// The pointer is to the page's own element, not a copy, so a write through it edits the page
// without a CPageChange.
CGuideLine* CBriselCanvas::GetGuideLineInfo(int index) const
{
    CArrayGuideLine* guides = GuidesOf(m_pView);
    if (!guides || index < 0 || static_cast<size_t>(index) >= guides->GetCount())
        return nullptr;
    return &(*guides)[static_cast<size_t>(index)];
}

// Opens no CPageChange and asks for no repaint, unlike the commands below. An index out of range
// is ignored.
void CBriselCanvas::RemoveGuideLine(int index)
{
    CArrayGuideLine* guides = GuidesOf(m_pView);
    if (!guides || index < 0 || static_cast<size_t>(index) >= guides->GetCount())
        return;
    guides->RemoveAt(static_cast<size_t>(index));
}

namespace
{
void AddGuide(CBriselView* view, bool horizontal, int position)
{
    CArrayGuideLine* guides = GuidesOf(view);
    if (!guides)
        return;
    // Opened before the array changes and committed after, so that the new guide falls inside the
    // change.
    CPageChange change(view->GetBriselDoc(), view->GetCurrentPageItem());
    CGuideLine guide;
    guide.m_bHorizontal = horizontal;
    guide.m_nPosition = position;
    guide.m_bLocked = false;
    guides->Add(guide);
    change.Commit(CPageChange::Refresh);
}
} // namespace

void CBriselCanvas::OnAddHorizontalRulerGuide(wxCommandEvent& /*event*/)
{
    AddGuide(m_pView, true, 100);
    Refresh(true);
}

void CBriselCanvas::OnAddVerticalRulerGuide(wxCommandEvent& /*event*/)
{
    AddGuide(m_pView, false, 100);
    Refresh(true);
}

void CBriselCanvas::OnClearAllRulerGuides(wxCommandEvent& /*event*/)
{
    CArrayGuideLine* guides = GuidesOf(m_pView);
    if (!guides)
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    guides->DoEmpty();
    change.Commit(CPageChange::Refresh);
    Refresh(true);
}

bool CBriselCanvas::AddGuideFromRuler(bool horizontal, int position)
{
    // AddGuide returns nothing, so the page is tested here first: true then means that a guide was
    // added.
    if (position <= 0 || !GuidesOf(m_pView))
        return false;
    AddGuide(m_pView, horizontal, position);
    Refresh(true);
    // Paints at once instead of waiting for the next paint event.
    Update();
    return true;
}

// The sheet edits copies, split by direction over its two pages, and the page's array is rebuilt
// from them after OK. Horizontal guides come first then: V50, H20, V80 ends as H20, V50, V80, so
// earlier indexes no longer fit.
void CBriselCanvas::OnFormatRulerGuides(wxCommandEvent& /*event*/)
{
    CArrayGuideLine* guides = GuidesOf(m_pView);
    if (!guides)
        return;
    KillEditFocus();
    // A dialog never opens in the middle of a gesture.
    CancelTools();
    CRulerGuidesSheet sheet(this, 10035, _("Ruler Guides"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    for (size_t i = 0; i < guides->GetCount(); ++i)
    {
        const CGuideLine& guide = (*guides)[i];
        CRulerGuidesPage* page = guide.m_bHorizontal ? static_cast<CRulerGuidesPage*>(sheet.m_pHorizontalPage)
                                                     : sheet.m_pVerticalPage;
        page->m_arrGuides.Add(guide);
    }
    // Called by hand once the arrays are filled, so the pages start with the guides already in
    // them.
    sheet.m_pHorizontalPage->OnInitDialog();
    sheet.m_pVerticalPage->OnInitDialog();
    if (ShowModalDialog(sheet) != wxID_OK)
        return;
    // The page may have gone while the sheet was open.
    guides = GuidesOf(m_pView);
    if (!guides)
        return;
    sheet.m_pHorizontalPage->OnOK();
    sheet.m_pVerticalPage->OnOK();
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    guides->DoEmpty();
    for (bool horizontal : {true, false})
    {
        const CArrayGuideLine& from =
            (horizontal ? static_cast<CRulerGuidesPage*>(sheet.m_pHorizontalPage) : sheet.m_pVerticalPage)->m_arrGuides;
        for (size_t i = 0; i < from.GetCount(); ++i)
        {
            CGuideLine guide = from[i];
            // The sheet page a guide comes from decides its direction, whatever the guide itself
            // says.
            guide.m_bHorizontal = horizontal;
            guides->Add(guide);
        }
    }
    change.Commit(CPageChange::Refresh);
    Refresh(true);
}
