// The toolbox: its rows as groups are added, expanded, collapsed and items
// deleted; the selection following the current tool; and the control driven
// by mouse and keys, with the events it sends in order.
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/EmbeddedImages.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxContents.h"
#include "controls/ToolBoxExtensions.h"
#include "controls/ToolBoxRows.h"

#include <wx/dataobj.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// "Header rows of the groups | item count" as one text, for short expectations.
std::string Layout(const CToolBoxRows& rows)
{
    // With the three groups of Fill expanded, the headers sit at rows 0, 3 and 7 and the last item
    // at row 8, so the text reads "0 3 7 | 9".
    std::string out;
    for (size_t i = 0; i < rows.GetGroupCount(); ++i)
        out += std::to_string(rows.GetGroupAt(i)->GetHeaderRow()) + " ";
    out += "| " + std::to_string(rows.GetRowCount());
    return out;
}

// Three groups: A with 2 items (16001, 16002), B with 3 (16003..16005), C with 1 (16006).
void Fill(CToolBoxRows& rows, bool expand)
{
    // The groups have to exist before their items, because AddItem answers -1 for a group it does
    // not know. New groups start collapsed, which is what the cases with expanded set to false
    // rely on.
    rows.AddGroup("Alpha");
    rows.AddGroup("Beta");
    rows.AddGroup("Gamma");
    // The id runs on across the groups, so every item has its own and a test can name an item by
    // id alone.
    int id = 16001;
    for (auto [group, count] : {std::pair<const char*, int>{"Alpha", 2}, {"Beta", 3}, {"Gamma", 1}})
        for (int i = 0; i < count; ++i)
        {
            rows.AddItem(group, wxString::Format("item %d", id), wxBitmap(), id);
            ++id;
        }
    if (expand)
        for (const char* group : {"Alpha", "Beta", "Gamma"})
            rows.Expand(group, true);
}
} // namespace

TEST(ToolBoxRows, StructuralChangesKeepEveryHeaderRowRight)
{
    // One row of the table: the starting state, the change to make and what must hold afterwards.
    // Where the call under test returns a number, the lambda compares it itself, so result then
    // says whether that comparison held.
    struct Case
    {
        const char* what;
        bool expanded;
        std::function<bool(CToolBoxRows&)> change;
        bool result;
        std::string layout;
    };
    // The numbers expected from AddItem match the group's item count after the add: 4 for Beta's
    // three plus one, 3 for Alpha's two plus one. AddGroup gives the new header's row, 9 after
    // rows 0 to 8, or -1 when the name is already there. Group names are matched without regard to
    // case, hence "beta" and "ALPHA".
    const std::vector<Case> cases = {
        {"collapsed groups only show headers", false, [](CToolBoxRows&) { return true; }, true, "0 1 2 | 3"},
        {"expanded groups show their items", true, [](CToolBoxRows&) { return true; }, true, "0 3 7 | 9"},
        {"adding to a collapsed group adds no row", false,
         [](CToolBoxRows& r) { return r.AddItem("beta", "x", wxBitmap(), 16100) == 4; }, true, "0 1 2 | 3"},
        {"adding to an expanded group moves later headers", true,
         [](CToolBoxRows& r) { return r.AddItem("ALPHA", "x", wxBitmap(), 16100) == 3; }, true, "0 4 8 | 10"},
        {"expanding inserts n rows after the header", false, [](CToolBoxRows& r) { return r.Expand("Beta", true); },
         true, "0 1 5 | 6"},
        {"collapsing removes them", true, [](CToolBoxRows& r) { return r.Expand("Beta", false); }, true,
         "0 3 4 | 6"},
        {"expanding again changes nothing", true, [](CToolBoxRows& r) { return r.Expand("Beta", true); }, true,
         "0 3 7 | 9"},
        {"an unknown group is not expanded", true, [](CToolBoxRows& r) { return r.Expand("Delta", true); }, false,
         "0 3 7 | 9"},
        {"deleting a shown item moves later headers by one", true,
         [](CToolBoxRows& r) { return r.DeleteItem("Alpha", 0); }, true, "0 2 6 | 8"},
        {"deleting from a collapsed group moves nothing", false,
         [](CToolBoxRows& r) { return r.DeleteItem("Alpha", 1); }, true, "0 1 2 | 3"},
        {"an index past the items deletes nothing", true, [](CToolBoxRows& r) { return r.DeleteItem("Beta", 3); },
         false, "0 3 7 | 9"},
        {"a negative index deletes nothing", true, [](CToolBoxRows& r) { return r.DeleteItem("Beta", -1); }, false,
         "0 3 7 | 9"},
        {"a name differing in case is no new group", true, [](CToolBoxRows& r) { return r.AddGroup("gAMMA") == -1; },
         true, "0 3 7 | 9"},
        {"a new group is appended", true, [](CToolBoxRows& r) { return r.AddGroup("Delta") == 9; }, true,
         "0 3 7 9 | 10"},
        {"an item for an unknown group is refused", true,
         [](CToolBoxRows& r) { return r.AddItem("Delta", "x", wxBitmap(), 1) == -1; }, true, "0 3 7 | 9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from freshly filled rows, so the cases do not depend on their order.
        CToolBoxRows rows;
        Fill(rows, c.expanded);
        EXPECT_EQ(c.result, c.change(rows));
        EXPECT_EQ(c.layout, Layout(rows));
        // Every item row names the item it shows, in item order.
        for (size_t g = 0; g < rows.GetGroupCount(); ++g)
        {
            const wxToolBoxGroup* group = rows.GetGroupAt(g);
            EXPECT_TRUE(rows.IsHeaderRow(group->GetHeaderRow()));
            // A collapsed group has no item rows; the rows after its header belong to the next
            // group, so the check below would not hold for it.
            if (!group->IsExpanded())
                continue;
            // Item i is shown at header row + 1 + i. With all groups expanded, Beta's header is
            // row 3, so its first item 16003 is at row 4.
            for (size_t i = 0; i < group->GetItemCount(); ++i)
                EXPECT_EQ(group->GetItem(i)->GetId(), rows.GetToolAt(group->GetHeaderRow() + 1 + int(i)));
        }
    }
}

TEST(ToolBoxRows, ToolsAreFoundOnlyWhereTheyAreShown)
{
    CToolBoxRows rows;
    Fill(rows, false);
    EXPECT_EQ(-1, rows.FindToolRow(16004)) << "its group is collapsed";
    rows.Expand("Beta", true);
    // Only Beta is open: its header is row 1 and its items fill rows 2 to 4, which puts 16004, the
    // second item, at row 3.
    EXPECT_EQ(3, rows.FindToolRow(16004));
    EXPECT_EQ(-1, rows.FindToolRow(16999));
    EXPECT_EQ(-1, rows.FindToolRow(-1)) << "a header row is no tool";
    // Row 1 is Beta's header and row 99 lies past the end. Both give -1, the same answer as for an
    // id that is not shown.
    EXPECT_EQ(-1, rows.GetToolAt(1));
    EXPECT_EQ(-1, rows.GetToolAt(99));
    // Names: capitals as added, as given after a relabelling.
    EXPECT_EQ("BETA", rows.GetGroupAt(1)->GetName());
    rows.SetGroupText(1, "Beta");
    EXPECT_EQ("Beta", rows.GetGroupAt(1)->GetName());
    // The item is found by its id, not by a row, so Gamma being collapsed does not matter.
    rows.SetText(16006, "renamed");
    EXPECT_EQ("renamed", rows.GetGroupAt(2)->GetItem(0)->GetLabel()) << "collapsed groups are relabelled too";
}

namespace
{
// Puts a real toolbox in a shown frame and records selections and drags as texts in one list, so a
// test can check both their content and their order.
class ToolBoxWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Toolbox", wxDefaultPosition, wxSize(260, 600));
        toolbox = new wxToolBox(frame, wxID_ANY, wxDefaultPosition, wxSize(250, 560));
        // The handler asks for the selected tool while the event is being handled, so the recorded
        // text also shows that the selection was already up to date when the event went out.
        toolbox->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
            events.push_back(wxString::Format("select %d tool %d", event.GetInt(), toolbox->GetSelectedTool()));
        });
        const wxString groups[] = {"Standard", "Form", "Drawing Tools"};
        for (const wxString& group : groups)
            toolbox->AddGroup(group);
        const struct
        {
            const char* group;
            const char* label;
            const char* icon;
            int id;
        } items[] = {
            {"Standard", "Text", "toolbox_text_png", 16002},  {"Standard", "Table", "toolbox_table_png", 16021},
            {"Form", "Button", "toolbox_button_png", 16010},  {"Form", "Editbox", "toolbox_editbox_png", 16005},
            {"Drawing Tools", "Polygon", "toolbox_polygon_png", 16046},
            {"Drawing Tools", "Shape", "toolbox_shape_png", 16036},
        };
        for (const auto& item : items)
        {
            const EmbeddedImageEntry* icon = FindEmbeddedImage(item.icon);
            ASSERT_NE(nullptr, icon);
            toolbox->AddItem(item.group, item.label, icon->data, icon->size, item.id);
        }
        for (const wxString& group : groups)
            toolbox->Expand(group, true);
        frame->Show();
        frame->Update();
        // The drag runner is static state shared by all toolboxes. The replacement only records
        // the text it is given and starts no real drag; the earlier runner is kept for TearDown.
        previousRunner = wxToolBoxBase::SetDragRunner([this](wxWindow*, wxDataObject& data) {
            // Data that is not plain text is recorded as "drag ?", which makes a comparison fail
            // instead of dereferencing null.
            auto* text = dynamic_cast<wxTextDataObject*>(&data);
            events.push_back("drag " + (text ? text->GetText() : wxString("?")));
        });
    }
    void TearDown() override
    {
        // The replacement runner captures this fixture, so it has to be taken out before the
        // fixture goes away.
        wxToolBoxBase::SetDragRunner(previousRunner);
        DestroyNow(frame);
    }

    // Sends a made-up mouse event straight to the control's handlers. ProcessEvent returns only
    // when they have run, so the recorded events can be checked right after the call.
    void Mouse(wxEventType type, int row, int dx = 0, bool leftDown = false)
    {
        const wxRect rect = toolbox->GetItemRect(size_t(row));
        wxMouseEvent event(type);
        // The point is 40 pixels into the row plus dx, at half its height. A press with dx 0 and a
        // motion with dx 10 are therefore 10 pixels apart, which is how the tests make a drag.
        event.SetPosition(wxPoint(rect.x + 40 + dx, rect.y + rect.height / 2));
        event.SetEventObject(toolbox);
        // A press always counts as button held, and a release does not. For a motion the caller
        // decides, since this flag is what tells a drag from a plain move.
        event.m_leftDown = leftDown || type == wxEVT_LEFT_DOWN;
        toolbox->GetEventHandler()->ProcessEvent(event);
    }
    void Click(int row)
    {
        Mouse(wxEVT_LEFT_DOWN, row);
        Mouse(wxEVT_LEFT_UP, row);
    }
    void Key(int code)
    {
        // The key goes directly to the handler, so the window does not need the keyboard focus.
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(toolbox);
        toolbox->GetEventHandler()->ProcessEvent(event);
    }

    // The frame is the toolbox's parent, so destroying it in TearDown destroys the toolbox as
    // well.
    wxFrame* frame = nullptr;
    wxToolBox* toolbox = nullptr;
    std::vector<wxString> events;
    wxToolBoxBase::DragRunner previousRunner;
};
} // namespace

TEST_F(ToolBoxWindow, ClicksAndKeysSelectToolsAndHeadersToggleTheirGroup)
{
    // Rows: 0 STANDARD, 1 Text, 2 Table, 3 FORM, 4 Button, 5 Editbox, 6 DRAWING TOOLS, 7 Polygon, 8 Shape.
    ASSERT_EQ(9u, toolbox->GetCount());
    EXPECT_EQ(-1, toolbox->GetSelectedTool()) << "nothing is selected at start";
    testutil::SaveScreenshot(frame, "controls", "toolbox");

    // The click puts the selection on row 1, Down moves it to row 2 and End to the last row, 8.
    // Each step sends one event.
    Click(1);
    Key(WXK_DOWN);
    Key(WXK_END);
    EXPECT_EQ((std::vector<wxString>{"select 1 tool 16002", "select 2 tool 16021", "select 8 tool 16036"}), events);
    events.clear();

    // A click on a header toggles its group; the header press makes the
    // selection tool current, so nothing stays selected.
    Click(3);
    EXPECT_FALSE(toolbox->GetGroup("Form")->IsExpanded());
    // Form's two item rows are gone, so the next header moves up from row 6 to row 4.
    EXPECT_EQ(4, toolbox->GetGroup("Drawing Tools")->GetHeaderRow());
    EXPECT_EQ(-1, toolbox->GetSelectedTool());
    // 16000 is the selection tool. It has no row in this toolbox, so it can be the current tool
    // while the selected tool is -1.
    EXPECT_EQ(16000, toolbox->GetCurrentToolId());

    // Press on one header, release on another: nothing toggles.
    Mouse(wxEVT_LEFT_DOWN, 0);
    Mouse(wxEVT_LEFT_UP, 3);
    EXPECT_TRUE(toolbox->GetGroup("Standard")->IsExpanded());
    EXPECT_FALSE(toolbox->GetGroup("Form")->IsExpanded());
    Click(3);
    EXPECT_TRUE(toolbox->GetGroup("Form")->IsExpanded());
    // Each press on a header sends one event and the releases send none: the click on row 3, the
    // press on row 0 and the second click on row 3.
    EXPECT_EQ((std::vector<wxString>{"select 3 tool -1", "select 0 tool -1", "select 3 tool -1"}), events);
    events.clear();

    // The selection follows the current tool's item when rows move.
    toolbox->SelectTool(16036);
    EXPECT_EQ(8, toolbox->GetSelection());
    toolbox->Expand("Form", false);
    // Shape was at row 8; the two rows of Form above it have gone, so it is now at row 6.
    EXPECT_EQ(6, toolbox->GetSelection());
    EXPECT_EQ(16036, toolbox->GetSelectedTool());
    toolbox->Expand("Drawing Tools", false);
    EXPECT_EQ(-1, toolbox->GetSelection()) << "collapsing the current tool's group clears the selection";
    toolbox->Expand("Drawing Tools", true);

    // The selection tool clears the selection; a tool in a collapsed group is
    // selected again when its group opens.
    toolbox->SelectTool(16000);
    EXPECT_EQ(-1, toolbox->GetSelectedTool());
    toolbox->SelectTool(16010);
    // Form is still collapsed from above, so Button has no row to select although its tool was
    // chosen.
    EXPECT_EQ(-1, toolbox->GetSelection());
    toolbox->Expand("Form", true);
    EXPECT_EQ(16010, toolbox->GetSelectedTool());
    EXPECT_EQ(4, toolbox->GetSelection());
    EXPECT_TRUE(events.empty()) << "moving the selection from outside sends nothing";
}

TEST_F(ToolBoxWindow, DeletingAnItemKeepsTheSelectionOnTheCurrentTool)
{
    toolbox->SelectTool(16010);  // row 4
    // Text was at row 1, above the current tool, so Button moves from row 4 to row 3 and the
    // selection has to move with it.
    ASSERT_TRUE(toolbox->DeleteItem("Standard", 0));
    EXPECT_EQ(16010, toolbox->GetSelectedTool());
    EXPECT_EQ(3, toolbox->GetSelection());
    ASSERT_TRUE(toolbox->DeleteItem("Form", 0));
    EXPECT_EQ(-1, toolbox->GetSelection()) << "the current tool's item is gone";
    EXPECT_FALSE(toolbox->DeleteItem("Form", 5));
    EXPECT_FALSE(toolbox->DeleteItem("Nowhere", 0));
}

TEST_F(ToolBoxWindow, OnlyADragFromAnItemRowCarriesItsToolId)
{
    // From the Text item: the drag data is the id in decimal, and nothing else.
    Mouse(wxEVT_LEFT_DOWN, 1);
    Mouse(wxEVT_MOTION, 1, 10, true);
    Mouse(wxEVT_LEFT_UP, 1, 10);
    // From a header, from below the last row and from the polygon tool: no drag.
    Mouse(wxEVT_LEFT_DOWN, 0);
    Mouse(wxEVT_MOTION, 0, 10, true);
    Mouse(wxEVT_LEFT_UP, 1, 10);
    {
        // These events are built by hand because Mouse needs an existing row to work out its
        // position. The point is below the nine rows but still inside the control, which is 560
        // pixels high.
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(wxPoint(40, 540));
        down.m_leftDown = true;
        toolbox->GetEventHandler()->ProcessEvent(down);
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(wxPoint(60, 540));
        move.m_leftDown = true;
        toolbox->GetEventHandler()->ProcessEvent(move);
    }
    Mouse(wxEVT_LEFT_DOWN, 7);
    Mouse(wxEVT_MOTION, 7, 10, true);
    // Motion without a button held starts nothing.
    Mouse(wxEVT_LEFT_DOWN, 5);
    Mouse(wxEVT_LEFT_UP, 5);
    Mouse(wxEVT_MOTION, 5, 10);
    // Each press on a row selects it, the polygon tool included, and the press below the rows
    // sends nothing. Only the first motion adds a drag.
    EXPECT_EQ((std::vector<wxString>{"select 1 tool 16002", "drag 16002", "select 0 tool -1",
                                     "select 7 tool 16046", "select 5 tool 16005"}),
              events);
}

// A kind the canvas cannot insert is greyed: it is neither chosen nor
// dragged, and comes back when enabled again.
TEST_F(ToolBoxWindow, GreyedItemsTakeNoClickAndNoDrag)
{
    // The return value says whether the state changed, so a repeated call and an unknown id both
    // give false.
    EXPECT_TRUE(toolbox->EnableTool(16002, false));
    EXPECT_FALSE(toolbox->EnableTool(16002, false)) << "no change the second time";
    EXPECT_FALSE(toolbox->IsToolEnabled(16002));
    EXPECT_FALSE(toolbox->EnableTool(4242, false)) << "no such tool";
    // Greying survives collapsing and expanding its group.
    toolbox->Expand("Standard", false);
    toolbox->Expand("Standard", true);
    EXPECT_FALSE(toolbox->IsToolEnabled(16002));

    // Press, motion and release in one go would give both a selection and a drag on an enabled
    // item, so the empty list rules out both.
    Mouse(wxEVT_LEFT_DOWN, 1);
    Mouse(wxEVT_MOTION, 1, 10, true);
    Mouse(wxEVT_LEFT_UP, 1, 10);
    EXPECT_TRUE(events.empty());
    EXPECT_NE(toolbox->GetCurrentToolId(), 16002);
    Click(2); // Table still answers
    toolbox->Update();
    testutil::SaveScreenshot(frame, "controls", "toolbox-greyed-item");

    EXPECT_TRUE(toolbox->EnableTool(16002, true));
    Click(1);
    EXPECT_EQ((std::vector<wxString>{"select 2 tool 16021", "select 1 tool 16002"}), events);
}

TEST_F(ToolBoxWindow, RowsAreTallerForItemsThanForHeaders)
{
    const int header = toolbox->GetItemRect(0).height;
    const int item = toolbox->GetItemRect(1).height;
    // The two extra pixels are a fixed difference; the test for a new font expects the same one.
    EXPECT_EQ(header + 2, item);
    EXPECT_GT(header, 6);
}

// The rows are measured once, and again with a new font.
TEST_F(ToolBoxWindow, ANewFontMeasuresTheRowsAgain)
{
    const int item = toolbox->GetItemRect(1).height;
    wxFont larger = toolbox->GetFont();
    larger.SetPointSize(larger.GetPointSize() * 3);
    toolbox->SetFont(larger);
    toolbox->RefreshAll();
    // The font is three times as large, so the row must grow clearly; the margin of 4 keeps a
    // rounding difference from passing as growth.
    EXPECT_GT(toolbox->GetItemRect(1).height, item + 4);
    EXPECT_EQ(toolbox->GetItemRect(0).height + 2, toolbox->GetItemRect(1).height);
}

TEST(ToolBoxContents, NineGroupsOfKindsAndTheExtensions)
{
    // The folder holds no extensions, so the last group must be present but empty.
    testutil::CTempDir extensionsFolder;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Toolbox", wxDefaultPosition, wxSize(260, 900));
    // CreateToolBox fills this in, and RelabelToolBox needs it later. It is a local, so it
    // outlives the toolbox, which goes with the frame at the end of the test.
    std::unique_ptr<CToolBoxExtensions> extensions;
    wxToolBox* toolbox = CreateToolBox(frame, extensionsFolder.Path(), extensions);
    frame->Show();
    frame->Update();

    // This refers to the toolbox's own rows, so it shows the relabelling done below, and it must
    // not be used once the frame is destroyed.
    const CToolBoxRows& rows = toolbox->GetRows();
    ASSERT_EQ(10u, rows.GetGroupCount());
    EXPECT_EQ(10u + 83u, rows.GetRowCount()) << "every group starts expanded";
    EXPECT_EQ(-1, toolbox->GetSelection());
    std::set<int> ids;
    size_t items = 0;
    for (size_t g = 0; g < rows.GetGroupCount(); ++g)
    {
        const wxToolBoxGroup* group = rows.GetGroupAt(g);
        EXPECT_TRUE(group->IsExpanded());
        for (size_t i = 0; i < group->GetItemCount(); ++i, ++items)
        {
            ids.insert(group->GetItem(i)->GetId());
            EXPECT_EQ(16, group->GetItem(i)->GetBitmap().GetWidth()) << group->GetItem(i)->GetLabel();
        }
    }
    EXPECT_EQ(83u, items);
    // The set drops duplicates, so 83 entries for 83 items means that no two items share an id.
    EXPECT_EQ(83u, ids.size());
    EXPECT_EQ("STANDARD", rows.GetGroupAt(0)->GetName());
    EXPECT_EQ("EXTENSIONS", rows.GetGroupAt(9)->GetName());
    EXPECT_EQ(0u, rows.GetGroupAt(9)->GetItemCount());
    testutil::SaveScreenshot(frame, "controls", "toolbox-contents");

    // Relabelled: group names as given, items in collapsed groups too.
    toolbox->Expand("Media", false);
    RelabelToolBox(toolbox, extensions.get());
    EXPECT_EQ("Standard", rows.GetGroupAt(0)->GetName());
    EXPECT_EQ("Extensions", rows.GetGroupAt(9)->GetName());
    EXPECT_EQ("HTML5 Audio", rows.GetGroupAt(3)->GetItem(1)->GetLabel());
    // Relabelling changes the text only; the item keeps its place and its id.
    EXPECT_EQ(16102, rows.GetGroupAt(3)->GetItem(1)->GetId());
    DestroyNow(frame);
}
