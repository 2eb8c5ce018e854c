// A layer's children taken partly past its right edge in the real main window
// under a window manager, their top-left corners still inside: one dragged
// by the real pointer, one sized by its handle, one moved and one widened
// with the arrow keys, and one brought in by Page > New Page from Template.
// A layer that clips or scrolls its children (overflow hidden, scroll, auto)
// keeps them, stays highlighted on the screen while the child is dragged
// there, and works out again that they reach past it; the published page
// holds each inside the layer's element, which Chromium scrolls to it. A
// layer of overflow visible lets them go, as it lets go whatever leaves it.
// Every layer takes in a box that lies inside it on the template's page.
#include "MainFrameTestSite.h"
#include "PublishAnswers.h"

#include "TestPaths.h"
#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"
#include "controls/ThumbnailCtrl.h"
#include "dialogs/SelectTemplateForPageDlg.h"
#include "model/ProjectDocTemplate.h"
#include "model/ProjectsMadeHere.h"
#include "model/TemplateLibrary.h"
#include "objects/layer/WebLayer.h"
#include "objects/shape/WebShape.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishLocation.h"

#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
using testutil::WaitFor;

// The layer of both pages, and where each child starts on the project's
// page (the layer's right edge is at x 499).
const wxRect kLayer(100, 100, 400, 300);
const wxRect kDragged(140, 120, 80, 40);
const wxRect kSized(300, 180, 80, 40);
const wxRect kMoved(400, 240, 90, 40);
const wxRect kWidened(400, 320, 90, 40);
// On the template's page: a child of the layer reaching past its edge, and a
// box inside it that is none of its children.
const wxRect kReaching(420, 150, 120, 50);
const wxRect kLoose(150, 300, 60, 40);
// How far the pointer takes the dragged box and the sized box's right
// handle, and how many key presses move and widen the other two.
constexpr int kDragBy = 320;
constexpr int kHandleTo = 540;
constexpr int kPresses = 20;

// One overflow mode of the layer and what the layer does with a child that
// reaches past its box.
struct SOverflow
{
    const char* name;
    int mode;
    // The layer keeps the child (and is highlighted while it is dragged
    // there).
    bool keeps;
    // How the published layer's element shows what reaches past it.
    const char* css;
};

void PrintTo(const SOverflow& row, std::ostream* out)
{
    *out << row.name;
}

const SOverflow kOverflows[] = {
    {"Visible", 0, false, "visible"},
    {"Hidden", 1, true, "hidden"},
    {"Scroll", 2, true, "scroll"},
    {"Auto", 3, true, "auto"},
};

CWebLayer* NewLayer(int mode)
{
    auto* layer = new CWebLayer(kLayer);
    layer->m_nOverflow = mode;
    return layer;
}

CWebShape* NewBox(const wxRect& rect)
{
    auto* box = new CWebShape(rect);
    box->m_nOutputFormat = 2;
    return box;
}

// A document written off the window, with one page "index".
struct SOffWindowDoc
{
    SOffWindowDoc()
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        doc = std::make_unique<CBriselDoc>();
        CBriselUi::Install(ui);
        doc->m_bOffScreen = true;
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = doc.get();
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = item->m_strName;
        doc->m_arrPageItems.push_back(item);
    }

    // Puts object on the page under that name and id, as a child of the
    // container of that id (-1: none).
    template <class T>
    T* Add(T* object, const wxString& name, int id, int container)
    {
        object->m_pDoc = doc.get();
        object->m_pPageItem = item;
        object->m_nObjectID = id;
        object->m_strID = name;
        object->m_nContainerID = container;
        for (CBriselObject* holder : item->m_Page.m_arrObjects)
            if (holder->m_nObjectID == container)
                if (auto* form = wxDynamicCast(holder, CWebForm))
                    form->m_arrChildIDs.push_back(id);
        item->m_Page.m_arrObjects.push_back(object);
        return object;
    }

    std::unique_ptr<CBriselDoc> doc;
    CBriselPageItem* item = nullptr;
};

// Where Chromium shows a child of the published page: whether it is inside
// the layer's element, its place from the layer's top-left corner before
// the layer is scrolled, and, inside, whether the layer's content reaches
// past its box, whether the layer scrolled to show the whole child when the
// child was brought into view, and how the layer's style has it overflow.
struct SInChromium
{
    wxString place;
    wxPoint offset;
    wxString reach;
    wxString scrolled;
    wxString overflow;
};

bool ReadInChromium(const wxString& page, const wxString& layer, const std::vector<wxString>& children,
                    std::map<wxString, SInChromium>& found, wxString& error, const wxString& shot)
{
    wxString list;
    for (const wxString& child : children)
        list << (list.empty() ? "" : ",") << "'" << child << "'";
    const wxString expression =
        "eval:(() => { const c = document.getElementById('" + layer + "'); if (!c) return 'no layer';"
        " return [" + list + "].map(id => {"
        "  const k = document.getElementById('bz_' + id) || document.getElementById(id);"
        "  if (!k) return id + '=missing'; c.scrollLeft = 0; c.scrollTop = 0; window.scrollTo(0, 0);"
        "  const c0 = c.getBoundingClientRect(), k0 = k.getBoundingClientRect();"
        "  const at = Math.round(k0.left - c0.left) + ',' + Math.round(k0.top - c0.top);"
        "  if (!c.contains(k)) return id + '=outside=' + at;"
        "  const reach = c.scrollWidth > c.clientWidth ? 'reaches' : 'fits';"
        "  k.scrollIntoView({block: 'nearest', inline: 'nearest'});"
        "  const c1 = c.getBoundingClientRect(), k1 = k.getBoundingClientRect();"
        "  const left = c1.left + c.clientLeft, right = left + c.clientWidth;"
        "  const shown = c.scrollLeft > 0 && k1.left >= left - 0.5 && k1.right <= right + 0.5;"
        "  return id + '=inside=' + at + '=' + reach + '=' + (shown ? 'scrolled-to' : 'not-scrolled') + '=' +"
        "   getComputedStyle(c).overflowX; }).join('#'); })()";
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/scrolling-container";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js",
                            {wxFileName(page).GetPath(), wxFileName(page).GetFullName(),
                             "shot:page=" + folder + "/" + shot + ".png", expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
    {
        if (!line.StartsWith("EVAL\t\""))
            continue;
        for (const wxString& entry : wxSplit(line.Mid(6).BeforeLast('"'), '#'))
        {
            const wxArrayString parts = wxSplit(entry, '=');
            if (parts.size() < 2)
                continue;
            SInChromium& in = found[parts[0]];
            in.place = parts[1];
            if (parts.size() > 2)
            {
                long x = 0;
                long y = 0;
                parts[2].BeforeFirst(',').ToLong(&x);
                parts[2].AfterFirst(',').ToLong(&y);
                in.offset = wxPoint(static_cast<int>(x), static_cast<int>(y));
            }
            if (parts.size() > 5)
            {
                in.reach = parts[3];
                in.scrolled = parts[4];
                in.overflow = parts[5];
            }
        }
        return true;
    }
    error = wxJoin(lines, '\n');
    return false;
}

class ScrollingContainer : public MainFrameSite, public ::testing::WithParamInterface<SOverflow>
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_strUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bEnableAssetManagement = false;
        settings.m_strBackupFolder = m_home.File("backups");
        settings.m_nAutoBackup = 0;
        CCredentialStore::Install(&m_credentials);
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = m_home.File("published");
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), m_credentials));
        ASSERT_TRUE(wxFileName::Mkdir(m_home.File("work"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(CTemplateLibrary::GetFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        m_strPath = m_home.File("work/site.brs");
        WriteProject();
        WriteTemplate();
        new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
        ASSERT_TRUE(m_frame->OpenProjectFile(m_strPath));
        FlushIdle();
        m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    }

    void TearDown() override
    {
        if (m_frame)
        {
            // The pointer is left over the status bar, away from the page.
            wxWindow* bar = m_frame->GetStatusBar();
            const wxRect frame = bar ? bar->GetScreenRect() : m_frame->GetScreenRect();
            wxUIActionSimulator sim;
            sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
            FlushIdle();
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            FlushIdle();
        }
        CCredentialStore::Install(nullptr);
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_strUserData);
    }

    // The project: a layer of the row's overflow mode holding four boxes.
    void WriteProject()
    {
        SOffWindowDoc site;
        site.Add(NewLayer(GetParam().mode), "Layer1", 1, -1);
        site.Add(NewBox(kDragged), "Dragged", 2, 1);
        site.Add(NewBox(kSized), "Sized", 3, 1);
        site.Add(NewBox(kMoved), "Moved", 4, 1);
        site.Add(NewBox(kWidened), "Widened", 5, 1);
        wxString error;
        ASSERT_TRUE(site.doc->SaveProject(m_strPath, error)) << error;
        CProjectsMadeHere::Note(m_strPath, site.doc->m_strSavedDigest);
    }

    // The template "Scrolling" of the library: its page holds a layer of the
    // row's mode with a child that reaches past its right edge, and a box
    // inside it that is none of its children.
    void WriteTemplate()
    {
        SOffWindowDoc site;
        site.Add(NewLayer(GetParam().mode), "Frame", 1, -1);
        site.Add(NewBox(kReaching), "Reaching", 2, 1);
        site.Add(NewBox(kLoose), "Loose", 3, -1);
        wxString error;
        ASSERT_TRUE(site.doc->SaveAsTemplate(CTemplateLibrary::GetFolder() + "/Scrolling.brst", error)) << error;
    }

    int Answer(wxDialog& dialog)
    {
        if (int code = 0; publishanswers::AnswerPublishDialog(dialog, code))
            return code;
        if (auto* pages = dynamic_cast<CSelectTemplateForPageDlg*>(&dialog))
        {
            ++m_templateChoosers;
            // The template's one page, chosen as a click on its picture
            // chooses it.
            if (pages->GetTemplateList()->GetCount() > 0 && pages->GetGrid()->GetCount() > 0)
                pages->SelectPage(0);
            testutil::SaveScreenshot(pages, "scrolling-container", wxString("template-") + GetParam().name);
            return pages->GetOkButton()->IsEnabled() ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
        }
        m_unexpected.push_back(dialog.GetTitle());
        return static_cast<int>(wxID_CANCEL);
    }

    CBriselDoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    CBriselView* View() const
    {
        CBriselDoc* doc = Doc();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }

    CBriselObject* Named(CBriselPageItem* item, const wxString& name) const
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (object->m_strID == name)
                return object;
        return nullptr;
    }
    CBriselObject* Named(const wxString& name) const { return Named(Doc()->m_arrPageItems.front(), name); }
    CWebLayer* Layer(CBriselPageItem* item, const wxString& name) const
    {
        return wxDynamicCast(Named(item, name), CWebLayer);
    }

    // A page point on the screen.
    wxPoint Screen(wxPoint page) const
    {
        View()->DocToClient(page);
        return Canvas()->ClientToScreen(page);
    }

    void PointerTo(wxUIActionSimulator& sim, wxPoint page)
    {
        const wxPoint at = Screen(page);
        sim.MouseMove(at);
        WaitFor([&] { return wxGetMousePosition() == at; });
        FlushIdle();
    }

    // Presses at from, moves in eight steps to to, running step with the
    // step's number after each while the button is still down, and releases.
    void DragWithPointer(wxUIActionSimulator& sim, wxPoint from, wxPoint to, const std::function<void(int)>& step)
    {
        PointerTo(sim, from);
        sim.MouseDown();
        ASSERT_TRUE(WaitFor([this] { return View()->m_bMouseDown; })) << "the canvas took the press";
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i)
        {
            PointerTo(sim, wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
            step(i);
        }
        sim.MouseUp();
        ASSERT_TRUE(WaitFor([this] { return !View()->m_bMouseDown; })) << "the canvas took the release";
        FlushIdle();
    }

    void Click(wxUIActionSimulator& sim, wxPoint page)
    {
        PointerTo(sim, page);
        sim.MouseClick();
        WaitFor([this] { return !View()->m_bMouseDown; });
        FlushIdle();
    }

    // Whether the screen shows the layer highlighted: its two outer columns
    // on the left, half-way down, in the highlight colour.
    bool ShowsHighlight(const wxRect& layer) const
    {
        Canvas()->Update();
        const wxPoint at = Screen(wxPoint(layer.x, layer.y + layer.height / 2));
        const wxImage shown = testutil::ScreenPixels(wxRect(at, wxSize(2, 1)));
        if (!shown.IsOk())
            return false;
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        for (int x = 0; x < 2; ++x)
            if (wxColour(shown.GetRed(x, 0), shown.GetGreen(x, 0), shown.GetBlue(x, 0)) != highlight)
                return false;
        return true;
    }

    // Waits until the screen shows the layer highlighted or not.
    bool ScreenShows(bool highlighted, const wxRect& layer) const
    {
        return WaitFor(
            [&] {
                FlushIdle();
                return ShowsHighlight(layer) == highlighted;
            },
            10000);
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "scrolling-container", wxString(GetParam().name) + "-" + name);
    }

    // Whether the object is a child of the layer, as the layer and the
    // object both say.
    static bool IsChild(CWebLayer* layer, CBriselObject* object)
    {
        const bool listed = std::find(layer->m_arrChildIDs.begin(), layer->m_arrChildIDs.end(),
                                      object->m_nObjectID) != layer->m_arrChildIDs.end();
        return listed && object->m_nContainerID == layer->m_nObjectID;
    }
    static bool IsLoose(CWebLayer* layer, CBriselObject* object)
    {
        const bool listed = std::find(layer->m_arrChildIDs.begin(), layer->m_arrChildIDs.end(),
                                      object->m_nObjectID) != layer->m_arrChildIDs.end();
        return !listed && object->m_nContainerID == -1;
    }

    // What the layer did with the child: kept it, or let it go.
    void ExpectKept(CWebLayer* layer, CBriselObject* object, const char* how) const
    {
        if (GetParam().keeps)
            EXPECT_TRUE(IsChild(layer, object)) << object->m_strID << " " << how << " stays in the layer";
        else
            EXPECT_TRUE(IsLoose(layer, object)) << object->m_strID << " " << how << " leaves the layer";
    }

    // The published page, checked in Chromium: each child kept is inside the
    // layer's element, whose content reaches past its box and which scrolls
    // to show the whole child, overflowing as its mode has it; a child let
    // go is outside it; each stands where the canvas has it. The boxes of
    // inside lie within the layer.
    void ExpectInChromium(CBriselPageItem* item, const wxString& layerName, const std::vector<wxString>& kept,
                          const std::vector<wxString>& inside, const wxString& shot)
    {
        const wxString page = m_home.File("published/" + item->m_strName + ".html");
        ASSERT_TRUE(wxFileExists(page)) << page;
        CWebLayer* layer = Layer(item, layerName);
        ASSERT_NE(layer, nullptr);
        std::vector<wxString> all = kept;
        all.insert(all.end(), inside.begin(), inside.end());
        std::map<wxString, SInChromium> found;
        wxString error;
        ASSERT_TRUE(ReadInChromium(page, layerName, all, found, error, shot)) << error;
        const SOverflow& row = GetParam();
        for (const wxString& name : all)
        {
            SCOPED_TRACE(name.utf8_string());
            CBriselObject* object = Named(item, name);
            ASSERT_NE(object, nullptr);
            const SInChromium& in = found[name];
            const bool reaching = std::find(kept.begin(), kept.end(), name) != kept.end();
            const bool held = !reaching || row.keeps;
            EXPECT_EQ(in.place, held ? "inside" : "outside") << "the child inside the layer's element";
            EXPECT_EQ(in.offset, object->m_rect.GetTopLeft() - layer->m_rect.GetTopLeft())
                << "where the canvas puts it";
            if (!held || in.place != "inside")
                continue;
            EXPECT_EQ(in.overflow, row.css) << "the layer's overflow";
            if (!reaching)
                continue;
            EXPECT_EQ(in.reach, "reaches") << "the layer's content reaches past its box";
            EXPECT_EQ(in.scrolled, "scrolled-to") << "the layer scrolls to show the child";
        }
    }

    CMemoryCredentialStore m_credentials;
    wxString m_strUserData;
    wxString m_strPath;
    int m_templateChoosers = 0;
    std::vector<wxString> m_unexpected;
};
} // namespace

// The four children taken past the layer's right edge, each its own way, the
// page published and a page added from the template.
TEST_P(ScrollingContainer, KeepsAChildThatReachesPastItsBoxWhileTheCornerIsInside)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SOverflow& row = GetParam();
    ASSERT_NE(View(), nullptr);
    CBriselPageItem* index = Doc()->m_arrPageItems.front();
    CWebLayer* layer = Layer(index, "Layer1");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->m_nOverflow, row.mode);
    ASSERT_EQ(layer->m_arrChildIDs.size(), 4u);
    m_frame->Raise();
    WaitFor([&] { return m_frame->IsActive(); });
    FlushIdle();
    // The whole of what is dragged is on the canvas.
    const wxPoint far = Screen(wxPoint(kHandleTo + 40, kLayer.GetBottom() + 20));
    ASSERT_TRUE(Canvas()->GetScreenRect().Contains(far)) << "the canvas shows the page up to " << far.x;
    ASSERT_FALSE(ShowsHighlight(kLayer)) << "no highlight before a drag";
    wxUIActionSimulator sim;

    // Dragged by the pointer: the layer is highlighted while the box lies
    // inside it and, past its edge, while it keeps the box.
    CBriselObject* dragged = Named("Dragged");
    ASSERT_NE(dragged, nullptr);
    const wxPoint grip(kDragged.x + kDragged.width / 2, kDragged.y + kDragged.height / 2);
    bool highlightedInside = false;
    bool highlightedPast = !row.keeps;
    bool past = false;
    wxString atLastStep;
    DragWithPointer(sim, grip, grip + wxPoint(kDragBy, 0), [&](int step) {
        // At the last step the pointer is past the edge: on a busy machine
        // the canvas may not have handled its motion yet (on two cores, with
        // a hosting entry's servers weighed above the walk, not within 5 s).
        // Then the pointer moves a pixel on and back, a motion of its own,
        // and the walk waits longer.
        if (step == 8)
        {
            const auto movedPast = [&] {
                CBriselObject* moved = Named("Dragged");
                return moved && moved->m_rect.GetRight() > kLayer.GetRight();
            };
            if (!WaitFor(movedPast, 5000))
            {
                const wxPoint target = grip + wxPoint(kDragBy, 0);
                PointerTo(sim, target + wxPoint(1, 0));
                PointerTo(sim, target);
                WaitFor(movedPast, 20000);
            }
            CBriselObject* moved = Named("Dragged");
            const wxPoint pointer = Canvas()->ScreenToClient(wxGetMousePosition());
            atLastStep = wxString::Format("at the last step the box at x %d to %d (the layer's edge at %d), the pointer at "
                                          "(%d, %d) of the canvas, the button %s, the canvas %s the pointer",
                                          moved ? moved->m_rect.x : -1, moved ? moved->m_rect.GetRight() : -1,
                                          kLayer.GetRight(), pointer.x, pointer.y, View()->m_bMouseDown ? "down" : "up",
                                          Canvas()->HasCapture() ? "holding" : "not holding");
        }
        CBriselObject* now = Named("Dragged");
        if (step == 2)
            highlightedInside = ScreenShows(true, kLayer);
        if (now && now->m_rect.GetRight() > kLayer.GetRight() && !past)
        {
            past = true;
            highlightedPast = ScreenShows(row.keeps, kLayer);
            Shot("drag-past-the-edge");
        }
    });
    dragged = Named("Dragged");
    ASSERT_NE(dragged, nullptr);
    EXPECT_TRUE(past) << "the drag took the box past the edge; " << atLastStep;
    EXPECT_TRUE(highlightedInside) << "highlighted while the box lies inside the layer";
    EXPECT_TRUE(highlightedPast) << (row.keeps ? "highlighted while the layer keeps the box past its edge"
                                               : "no highlight once the box has left the layer");
    EXPECT_TRUE(ScreenShows(false, kLayer)) << "the highlight goes with the button";
    EXPECT_EQ(dragged->m_rect.GetTopLeft(), kDragged.GetTopLeft() + wxPoint(kDragBy, 0)) << "where it was dropped";
    ExpectKept(layer, dragged, "dragged");

    // Sized by its right handle.
    CBriselObject* sized = Named("Sized");
    ASSERT_NE(sized, nullptr);
    Click(sim, wxPoint(kSized.x + 10, kSized.y + kSized.height / 2));
    ASSERT_TRUE(View()->IsSelected(sized));
    const wxRect handle = sized->GetHandleRect(4, View());
    const wxPoint handleGrip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    ASSERT_EQ(sized->HitTest(handleGrip, View(), true), 4);
    DragWithPointer(sim, handleGrip, wxPoint(kHandleTo, handleGrip.y), [](int) {});
    sized = Named("Sized");
    ASSERT_NE(sized, nullptr);
    EXPECT_GT(sized->m_rect.GetRight(), kLayer.GetRight()) << "sized past the edge";
    EXPECT_EQ(sized->m_rect.GetTopLeft(), kSized.GetTopLeft());
    ExpectKept(layer, sized, "sized");

    // Moved with the arrow key, one pixel a press.
    CBriselObject* moved = Named("Moved");
    ASSERT_NE(moved, nullptr);
    Click(sim, wxPoint(kMoved.x + 10, kMoved.y + kMoved.height / 2));
    ASSERT_TRUE(View()->IsSelected(moved));
    for (int i = 0; i < kPresses; ++i)
        sim.Char(WXK_RIGHT);
    ASSERT_TRUE(WaitFor([&] {
        FlushIdle();
        return Named("Moved")->m_rect.x == kMoved.x + kPresses;
    })) << "the keys moved the box";
    moved = Named("Moved");
    ExpectKept(layer, moved, "moved with the keys");

    // Widened with Ctrl and the arrow key.
    CBriselObject* widened = Named("Widened");
    ASSERT_NE(widened, nullptr);
    Click(sim, wxPoint(kWidened.x + 10, kWidened.y + kWidened.height / 2));
    ASSERT_TRUE(View()->IsSelected(widened));
    for (int i = 0; i < kPresses; ++i)
        sim.Char(WXK_RIGHT, wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] {
        FlushIdle();
        return Named("Widened")->m_rect.width == kWidened.width + kPresses;
    })) << "the keys widened the box";
    widened = Named("Widened");
    EXPECT_EQ(widened->m_rect.GetTopLeft(), kWidened.GetTopLeft());
    ExpectKept(layer, widened, "widened with the keys");

    // The layer knows its children reach past its right edge, not its
    // bottom.
    layer->NeedScrollBars();
    if (row.keeps)
    {
        EXPECT_TRUE(layer->m_bHorizontalOverflow);
        EXPECT_FALSE(layer->m_bVerticalOverflow);
    }
    EXPECT_EQ(layer->m_rect, kLayer) << "the layer keeps its size";
    Canvas()->Refresh();
    Shot("children-moved");

    // A page from the template: its child reaching past the layer's edge
    // stays as the drag left the others, and the box inside the layer
    // joins it.
    const size_t pages = Doc()->m_arrPageItems.size();
    ASSERT_TRUE(Command(ID_PAGE_FROM_TEMPLATE));
    FlushIdle();
    ASSERT_EQ(m_templateChoosers, 1);
    ASSERT_EQ(Doc()->m_arrPageItems.size(), pages + 1) << "the page was added";
    CBriselPageItem* added = Doc()->m_arrPageItems.back();
    ASSERT_EQ(View()->GetCurrentPageItem(), added) << "the new page is shown";
    CWebLayer* frame = Layer(added, "Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_nOverflow, row.mode);
    CBriselObject* reaching = Named(added, "Reaching");
    CBriselObject* loose = Named(added, "Loose");
    ASSERT_NE(reaching, nullptr);
    ASSERT_NE(loose, nullptr);
    ExpectKept(frame, reaching, "brought from the template");
    EXPECT_TRUE(IsChild(frame, loose)) << "the box inside the layer joins it";
    if (row.keeps)
    {
        EXPECT_TRUE(frame->m_bHorizontalOverflow) << "the layer knows its child reaches past it";
    }
    Shot("page-from-template");

    // Published: Chromium shows each where the canvas has it, inside the
    // layer's element as the layer holds it.
    Doc()->m_strPublishLocation = "Folder";
    ASSERT_TRUE(Command(ID_FILE_PUBLISH)) << "File > Publish";
    FlushIdle();
    ExpectInChromium(index, "Layer1", {"Dragged", "Sized", "Moved", "Widened"}, {},
                     wxString(row.name) + "-published");
    ExpectInChromium(added, "Frame", {"Reaching"}, {"Loose"}, wxString(row.name) + "-published-template");
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(OverflowModes, ScrollingContainer, ::testing::ValuesIn(kOverflows),
                         [](const ::testing::TestParamInfo<SOverflow>& info) { return info.param.name; });
