// Every kind at the largest size its Size row takes (32,767 pixels a side,
// and 24,000, where a picture of the whole box first grew past what the
// toolkit can scale), on the canvas of the real main window zoomed out to
// 25 % and in to 400 %, scrolled to the middle of the object and painted:
// the canvas draws the part it shows, and the program carries on. The
// windows are saved under build/artifacts/zoom/.
#include "KindInWindowSite.h"

#include "objects/KindRegistry.h"

using LargeObjectsZoom = KindInTheWindow;

TEST_F(LargeObjectsZoom, EveryKindAtItsLargestSizeIsPaintedAtEveryZoom)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    int kinds = 0;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        if (!kind->built || kind->insertion == EKindInsertion::None || !info)
            continue;
        SCOPED_TRACE(kind->label);
        for (int side : {24000, 32767})
        {
            SCOPED_TRACE(side);
            CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
            ASSERT_NE(object, nullptr);
            object->m_rect = wxRect(0, 0, kind->width, kind->height);
            if (kind->setUp)
                kind->setUp(object, m_project, m_item);
            m_project->Add(m_item, object);
            object->m_pView = m_view;
            object->m_rect = wxRect(0, 0, side, side);
            for (int zoom : {25, 400})
            {
                SCOPED_TRACE(zoom);
                m_view->SetZoomLevel(zoom);
                FlushIdle();
                // The middle of the object in the middle of the canvas.
                int unitX = 1, unitY = 1;
                canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
                const wxSize client = canvas->GetClientSize();
                const long long middle = static_cast<long long>(side) / 2 * zoom / 100;
                canvas->Scroll(static_cast<int>((middle - client.x / 2) / std::max(unitX, 1)),
                               static_cast<int>((middle - client.y / 2) / std::max(unitY, 1)));
                FlushIdle();
                wxRect shown = object->m_rect;
                m_view->DocToClient(shown);
                EXPECT_TRUE(shown.Contains(wxRect(wxPoint(0, 0), client)))
                    << "the canvas does not show the object: " << shown.x << ";" << shown.y;
                const long draws = canvas->GetPageDrawCount();
                canvas->Refresh();
                canvas->Update();
                FlushIdle();
                EXPECT_GT(canvas->GetPageDrawCount(), draws) << "the canvas was not painted";
                if (side == 32767 && zoom == 25)
                    testutil::SaveScreenshot(m_frame, "zoom",
                                             wxString::Format("largest-%d", kind->toolId));
            }
            m_view->SetZoomLevel(100);
            m_project->Remove(m_item, object);
            object->Remove(m_item);
            FlushIdle();
        }
        ++kinds;
    }
    EXPECT_GE(kinds, 30);
}
