// A host frame laid out like the main window's editing area (an 18-pixel
// corner, the horizontal ruler along the top, the vertical ruler along the
// left, the canvas filling the rest), with a real project document and view
// and a few boxes on its page. The frame forwards the commands that the main
// window routes to the canvas, as the main window does.
#pragma once

#include "app/AppSettings.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "canvas/RulerWindow.h"
#include "common/TestHelpers.h"
#include "common/WaitFor.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A page object that paints itself as a filled box.
class CTestBox : public CBriselObject
{
public:
    explicit CTestBox(const wxRect& rect, const wxColour& colour = wxColour(70, 130, 180))
        : CBriselObject(rect), m_colour(colour)
    {
    }
    void Draw(wxDC* dc) override
    {
        dc->SetPen(wxPen(m_colour.ChangeLightness(70)));
        dc->SetBrush(wxBrush(m_colour));
        dc->DrawRectangle(m_rect);
    }
    wxColour m_colour;
};

class CCanvasTestFrame : public wxFrame, public CCanvasHost
{
public:
    CCanvasTestFrame() : wxFrame(nullptr, wxID_ANY, "Canvas", wxPoint(0, 0), wxSize(900, 700))
    {
        wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 0, 0);
        grid->AddGrowableCol(1);
        grid->AddGrowableRow(1);
        grid->Add(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(18, 18)));
        m_pHorz = new CRulerWindow(this, wxID_ANY, wxDefaultPosition, wxSize(-1, CRulerWindow::Thickness));
        grid->Add(m_pHorz, 1, wxEXPAND);
        m_pVert = new CRulerWindow(this, wxID_ANY, wxDefaultPosition, wxSize(CRulerWindow::Thickness, -1));
        m_pVert->SetOrientation(CRulerWindow::Vertical);
        grid->Add(m_pVert, 1, wxEXPAND);
        m_pCanvas = new CBriselCanvas(nullptr, this);
        m_pCanvas->SetHost(this);
        m_pCanvas->SetScrollBarWidth(0);
        grid->Add(m_pCanvas, 1, wxEXPAND);
        m_pHorz->SetCanvas(m_pCanvas);
        m_pVert->SetCanvas(m_pCanvas);
        SetSizer(grid);
        Layout();

        // Commands of later families that the canvas passes on are counted;
        // bound first, so that the forwarders below (bound later) win.
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { ++m_passedOn[e.GetId()]; });
        // The main window's forwarders for the commands it routes to the canvas.
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnUndo(e); }, ID_UNDO);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnRedo(e); }, ID_REDO);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnLock(e); }, ID_LOCK);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnLockAll(e); }, ID_LOCK_ALL);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnUnlockAll(e); }, ID_UNLOCK_ALL);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnSelectAllAbove(e); }, ID_SELECT_ALL_ABOVE);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnSelectAllBelow(e); }, ID_SELECT_ALL_BELOW);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnSelectAllLeft(e); }, ID_SELECT_ALL_LEFT);
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_pCanvas->OnSelectAllRight(e); }, ID_SELECT_ALL_RIGHT);
    }

    CRulerWindow* GetHorizontalRuler() override { return m_pHorz; }
    CRulerWindow* GetVerticalRuler() override { return m_pVert; }
    void UpdateToolboxSelection() override { ++m_nToolboxUpdates; }
    // What the inspector and the object manager were told the selection is.
    void PropertyGridUpdateSelection() override { m_inspectorSelections.push_back(Selected()); }
    void UpdateObjectManagerSelection() override { m_managerSelections.push_back(Selected()); }
    void PropertySynchronizePageSize(CBriselPageItem*) override { ++m_nPageSizeSyncs; }
    void PropertySynchronizeObjectSize(CBriselObject*) override { ++m_nObjectSizeSyncs; }

    CBriselCanvas* m_pCanvas = nullptr;
    CRulerWindow* m_pHorz = nullptr;
    CRulerWindow* m_pVert = nullptr;
    int m_nToolboxUpdates = 0;
    std::vector<std::vector<CBriselObject*>> m_inspectorSelections;
    std::vector<std::vector<CBriselObject*>> m_managerSelections;
    int m_nPageSizeSyncs = 0;
    int m_nObjectSizeSyncs = 0;
    std::map<int, int> m_passedOn;

private:
    std::vector<CBriselObject*> Selected() const
    {
        CBriselView* view = m_pCanvas ? m_pCanvas->GetView() : nullptr;
        return view ? view->GetSelection() : std::vector<CBriselObject*>();
    }
};

// The settings every canvas test starts from.
inline void ResetCanvasSettings()
{
    CAppSettings& s = GetAppSettings();
    s.m_bShowGrid = false;
    s.m_bSnapToGrid = false;
    s.m_bShowRulerGuides = true;
    s.m_bSnapToGuideLines = true;
    s.m_bRulerGuidesOnTop = true;
    s.m_bGridOnTop = false;
    s.m_nHorzSpace = 10;
    s.m_nVertSpace = 10;
    s.m_bShowOutlines = false;
    s.m_bHighlightNonResponsive = false;
    s.m_bRenderInvisible = false;
}

using testutil::WaitFor;

class CanvasFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        ResetCanvasSettings();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        // Context menus are looked at, not shown: a pop-up would wait for a user.
        CBriselCanvas::s_popupMenu = [this](wxWindow*, wxMenu& menu, const wxPoint&) {
            ++shownMenus;
            if (menuAnswer)
                menuAnswer(menu);
        };
        frame = new CCanvasTestFrame;
        frame->Show();
        // The real pointer stays off the frame, so that the only mouse
        // events the canvas sees are the test's own.
        wxUIActionSimulator().MouseMove(wxPoint(wxGetDisplaySize().x - 5, wxGetDisplaySize().y - 5));
        doc = new CBriselDoc;
        doc->OnNewDocument();
        view = new CBriselView;
        view->SetDocument(doc);
        view->AttachCanvas(frame->m_pCanvas);
        item = doc->m_arrPageItems.front();
        page().m_sizePage = wxSize(994, 768);
        page().m_bAutoPageSize = true;
        page().m_colBackground = *wxWHITE;
        a = AddBox(wxRect(100, 100, 80, 60), wxColour(70, 130, 180));
        b = AddBox(wxRect(300, 120, 100, 50), wxColour(220, 120, 60));
        c = AddBox(wxRect(150, 300, 120, 90), wxColour(90, 170, 90));
        view->OnInitialUpdate();
        doc->Modify(false);
        Settle();
    }

    void TearDown() override
    {
        // Closing with a gesture half done must leave nothing behind.
        frame->m_pCanvas->CancelTools();
        CBriselCanvas::s_popupMenu = nullptr;
        view->AttachCanvas(nullptr);
        // The document goes with its last view (the toolkit's rule).
        doc->Modify(false);
        delete view;
        frame->Destroy();
        wxYield();
        wxTheApp->ProcessIdle();
    }

    CBriselPage& page() { return item->m_Page; }
    CBriselCanvas* canvas() { return frame->m_pCanvas; }

    CBriselObject* AddBox(const wxRect& rect, const wxColour& colour = wxColour(70, 130, 180))
    {
        CTestBox* box = new CTestBox(rect, colour);
        doc->Add(item, box);
        box->m_pView = view;
        return box;
    }

    // The object of that id on the page now (undo recreates objects).
    CBriselObject* Find(int id)
    {
        for (CBriselObject* o : page().m_arrObjects)
            if (o->m_nObjectID == id)
                return o;
        return nullptr;
    }

    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
    }

    std::vector<unsigned char> PageBytes()
    {
        page().m_pUndoDoc = doc;
        std::unique_ptr<wxMemoryOutputStream> s(page().StoreSnapshot());
        return s ? testutil::StreamBytes(*s) : std::vector<unsigned char>();
    }

    // The canvas as the screen shows it now, without painting anything.
    wxImage Screen()
    {
        const wxSize size = canvas()->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxClientDC screen(canvas());
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        return bitmap.ConvertToImage();
    }

    // A page point in the canvas's window coordinates.
    wxPoint Win(wxPoint p)
    {
        view->DocToClient(p);
        return p;
    }

    // Synthesised mouse events through the canvas's own table.
    void Mouse(wxEventType type, wxPoint windowPoint, bool shift = false, bool ctrl = false, bool left = true)
    {
        wxMouseEvent e(type);
        e.SetEventObject(canvas());
        e.SetPosition(windowPoint);
        e.m_shiftDown = shift;
        e.m_controlDown = ctrl;
        e.m_leftDown = left && type != wxEVT_LEFT_UP;
        canvas()->ProcessWindowEvent(e);
    }
    void Press(wxPoint page, bool shift = false, bool ctrl = false) { Mouse(wxEVT_LEFT_DOWN, Win(page), shift, ctrl); }
    void MoveTo(wxPoint page, bool shift = false) { Mouse(wxEVT_MOTION, Win(page), shift); }
    void Release(wxPoint page, bool shift = false, bool ctrl = false)
    {
        Mouse(wxEVT_LEFT_UP, Win(page), shift, ctrl, false);
    }
    void Drag(wxPoint from, wxPoint to, bool shift = false)
    {
        Press(from, shift);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i)
            MoveTo(wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps), shift);
        Release(to, shift);
    }

    void Key(int code, bool shift = false, bool ctrl = false)
    {
        wxKeyEvent e(wxEVT_KEY_DOWN);
        e.SetEventObject(canvas());
        e.m_keyCode = code;
        e.m_shiftDown = shift;
        e.m_controlDown = ctrl;
        canvas()->ProcessWindowEvent(e);
    }

    void Command(int id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(canvas());
        canvas()->ProcessWindowEvent(e);
    }

    std::vector<int> SelectedIds()
    {
        std::vector<int> ids;
        for (CBriselObject* o : view->GetSelection())
            ids.push_back(o->m_nObjectID);
        return ids;
    }

    int shownMenus = 0;
    std::function<void(wxMenu&)> menuAnswer;
    CCanvasTestFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    CBriselPageItem* item = nullptr;
    CBriselObject* a = nullptr;
    CBriselObject* b = nullptr;
    CBriselObject* c = nullptr;
};
