// The toolbars: their tools, the font choice, the image effects drop-down,
// the flat look sampled pixel by pixel, the colour popup of the format
// toolbar reaching the text being edited, the art provider and the colour
// combo box.
#include "common/PixelDifferences.h"
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/AuiBriselToolBar.h"
#include "controls/AuiFlatToolBarArt.h"
#include "controls/BriselArtProvider.h"
#include "controls/ColorComboBox.h"
#include "controls/ColourCtrl.h"
#include "controls/ColourPickerPopup.h"
#include "controls/EmbeddedImages.h"
#include "controls/TextColourTarget.h"
#include "controls/ToolBarPanes.h"
#include "controls/ToolBars.h"
#include "core/NameHelpers.h"
#include "core/ModalDialog.h"
#include "commands/CommandIds.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Gives a pixel as "red green blue", so that a failed comparison prints the colour itself. The
// overload for wxColour uses the same form, which lets a drawn pixel be compared with a colour
// constant.
wxString Rgb(const wxImage& image, int x, int y)
{
    return wxString::Format("%d %d %d", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxString Rgb(const wxColour& colour)
{
    return wxString::Format("%d %d %d", colour.Red(), colour.Green(), colour.Blue());
}

// Takes the place of the text being edited and writes down each colour it is given, with the word
// "text" or "background" in front. A test can so tell which of the two colour tools the choice
// came from.
class RecordingCanvas : public CTextColourTarget
{
public:
    wxColour GetTextColor() override { return *wxBLACK; }
    wxColour GetBackgroundColor() override { return *wxWHITE; }
    void SetTextColor(const wxColour& colour) override { calls.push_back("text " + Rgb(colour)); }
    void SetBackgroundColor(const wxColour& colour) override { calls.push_back("background " + Rgb(colour)); }
    bool GetRecentColours(wxColour colours[14]) override
    {
        // Fills all 14 places with distinct dark reds, from 0 to 130 in steps of 10, and the
        // return value says that they may be used.
        for (int i = 0; i < 14; ++i)
            colours[i] = wxColour(10 * i, 0, 0);
        return true;
    }
    std::vector<wxString> calls;
};

// Builds the three toolbars in one frame, one below the other, with the flat look applied and the
// recording canvas as the target for colours.
class ToolBarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Toolbars", wxPoint(0, 0), wxSize(1000, 200));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        main = CreateMainToolBar(frame);
        // The font list is empty, so Arial is not among the fonts and the callback counts that it
        // was told so.
        format = CreateFormatToolBar(frame, wxArrayString(), false, [this]() { ++missingArial; });
        image = CreateImageToolBar(frame);
        // The cast gives the three entries one type; a braced list of different pointer types
        // could not be looped over.
        for (wxAuiToolBar* toolbar : {main, static_cast<wxAuiToolBar*>(format.toolbar), image})
        {
            // The toolbar takes ownership of the art, so each gets its own. It is set before
            // Realize, which measures the tools by asking the art.
            toolbar->SetArtProvider(new wxAuiFlatToolBarArt);
            toolbar->Realize();
            sizer->Add(toolbar, 0, wxEXPAND);
        }
        frame->SetSizer(sizer);
        // The canvas is a member of the fixture and outlives the toolbar, because TearDown
        // destroys the frame before the members go.
        format.toolbar->SetColourTarget(&canvas);
        frame->Show();
        frame->Layout();
        frame->Update();
    }
    void TearDown() override { DestroyNow(frame); }

    void Press(wxAuiToolBar* toolbar, const wxPoint& point, wxEventType type = wxEVT_LEFT_DOWN)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        // The button counts as held for each type but the release, so a double click is sent with
        // it down.
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(toolbar);
        toolbar->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    wxAuiToolBar* main = nullptr;
    CFormatToolBar format;
    wxAuiToolBar* image = nullptr;
    RecordingCanvas canvas;
    int missingArial = 0;
};
// A tool drawn by art on a picture of size: the art's background, then the
// tool's button over all of it.
wxImage DrawTool(wxAuiFlatToolBarArt& art, wxWindow* window, const wxSize& size, const wxBitmap& bitmap, int state,
                 bool sticky = false, const wxString& label = wxString())
{
    wxBitmap target(size);
    {
        // The inner block ends the memory DC before the picture is read. While a bitmap is still
        // selected into a DC, its contents cannot be relied on elsewhere.
        wxMemoryDC dc(target);
        // The button is drawn over the background, as in a toolbar, so a plain tool that draws no
        // frame leaves the background's colour at its edge.
        art.DrawBackground(dc, window, wxRect(size));
        wxAuiToolBarItem item;
        item.SetId(1);
        item.SetKind(wxITEM_NORMAL);
        item.SetBitmap(bitmap);
        item.SetLabel(label);
        item.SetState(state);
        item.SetSticky(sticky);
        art.DrawButton(dc, window, item, wxRect(size));
    }
    return target.ConvertToImage();
}
} // namespace

// Resized (a layout of the panes resizes every toolbar in turn), a toolbar
// lays its tools out at its new size and leaves its painting to the
// window's next paint: what else waits to be painted is not painted in the
// middle of the layout, once for each toolbar.
TEST_F(ToolBarWindow, AResizedToolbarLeavesThePaintingToTheWindowsNextPaint)
{
    // A window that merely counts its paints. It shares the frame with the toolbars, so a paint
    // forced in the middle of a layout would show up in its count.
    auto* below = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(1000, 60));
    frame->GetSizer()->Add(below, 1, wxEXPAND);
    frame->Layout();
    int paints = 0;
    below->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        // A paint handler has to create this DC even when it draws nothing; on some platforms the
        // area otherwise stays marked and the event comes again and again.
        wxPaintDC dc(below);
        ++paints;
    });
    // Showing a window takes a few rounds of the event loop. The loop waits for the first paint
    // for at most 5 seconds, so a display that never shows the window ends in the failed assertion
    // below, not in a hang.
    const wxLongLong deadline = wxGetLocalTimeMillis() + 5000;
    while (!(below->IsShownOnScreen() && paints > 0) && wxGetLocalTimeMillis() < deadline)
    {
        wxTheApp->Yield(true);
        frame->Update();
        wxMilliSleep(5);
    }
    ASSERT_GT(paints, 0) << "the window is on the screen";
    for (wxAuiToolBar* toolbar : {main, static_cast<wxAuiToolBar*>(format.toolbar), image})
    {
        SCOPED_TRACE(toolbar == main ? "main" : toolbar == image ? "image" : "format");
        const wxSize size = toolbar->GetSize();
        paints = 0;
        // Leaves a paint waiting before the toolbar is resized. If the resize flushed the waiting
        // paints, the count would rise at once; it has to stay 0 until the frame is updated.
        below->Refresh();
        toolbar->SetSize(size.x - 40, size.y);
        EXPECT_EQ(paints, 0) << "painted while the toolbar was resized";
        // The new size is in force at once. What is put off is the painting, not the layout.
        EXPECT_EQ(toolbar->GetClientSize().x, size.x - 40);
        frame->Update();
        EXPECT_GT(paints, 0) << "painted in the window's next paint";
    }
    // The main toolbar's tools after its stretch moved with its right edge.
    const wxAuiToolBarItem* last = main->FindToolByIndex(static_cast<int>(main->GetToolCount()) - 1);
    ASSERT_NE(last, nullptr);
    // Read after the loop above has already made this toolbar 40 pixels narrower, so the
    // difference of 60 belongs to the next resize alone. The stretch spacer takes up the change,
    // and the tools after it keep their distance from the right edge.
    const int before = main->GetToolRect(last->GetId()).GetRight();
    main->SetSize(main->GetSize().x - 60, main->GetSize().y);
    EXPECT_EQ(main->GetToolRect(last->GetId()).GetRight(), before - 60);
}

TEST_F(ToolBarWindow, TheMainToolbarHoldsItsToolsInOrder)
{
    std::vector<int> ids;
    for (size_t i = 0; i < main->GetToolCount(); ++i)
    {
        const wxAuiToolBarItem* item = main->FindToolByIndex(int(i));
        // Tested before the kind and the id, so that the spacer enters the list as -1 and its
        // place among the tools is checked along with them.
        if (item->GetProportion() == 1)
        {
            ids.push_back(-1);  // the stretch spacer
            continue;
        }
        if (item->GetKind() == wxITEM_SEPARATOR)
            continue;
        ids.push_back(item->GetId());
        EXPECT_EQ(wxITEM_NORMAL, item->GetKind()) << item->GetId();
        EXPECT_EQ(32, item->GetBitmapFor(main).GetWidth()) << item->GetId();
    }
    // Thirteen tools stand before the stretch and six after it. Separators are left out of the
    // list, so moving one does not fail this comparison, while moving a tool does.
    EXPECT_EQ((std::vector<int>{5002, 5000, 5003, 5031, 5032, 5033, 12013, 12014, 12322, 12323, 18100, 12155, 12177,
                                -1, 12174, 12112, 12209, 12220, 12217, 12120}),
              ids);
    // The tooltip and the hint are separate strings that differ in the case of one letter, so one
    // cannot be taken for the other.
    EXPECT_EQ("Preview in Browser", main->FindTool(12155)->GetShortHelp());
    EXPECT_EQ("Preview in browser", GetMainToolBarHint(12155));
    EXPECT_EQ("Preview", GetMainToolBarLabel(12155));
    EXPECT_EQ("", GetMainToolBarLabel(12322)) << "the animations tool keeps its own literal";
    // An id that is not in the table gives an empty string, the same answer as for a tool in it
    // without a label; callers cannot tell the two apart by this function.
    EXPECT_EQ("", GetMainToolBarLabel(4242));
    RelabelMainToolBar(main);
    EXPECT_EQ("Inspector", main->FindTool(12120)->GetLabel());

    // The format toolbar's choices and the image toolbar's drop-down tool.
    EXPECT_EQ(26u, format.size->GetCount());
    EXPECT_EQ("10", format.size->GetStringSelection());
    EXPECT_EQ("None", format.style->GetStringSelection());
    EXPECT_EQ(1, missingArial) << "no Arial among no fonts";
    EXPECT_TRUE(image->GetToolDropDown(ID_IMAGE_EFFECTS));
    // The lambda is called on the spot, and each comparison adds 1 or 0 to the count.
    EXPECT_EQ(15, [this] {
        int tools = 0;
        for (size_t i = 0; i < image->GetToolCount(); ++i)
            tools += image->FindToolByIndex(int(i))->GetKind() == wxITEM_NORMAL;
        return tools;
    }());
    // The commands agree with the main window's command table.
    auto toolIds = [](wxAuiToolBar* toolbar) {
        std::vector<int> ids;
        for (size_t i = 0; i < toolbar->GetToolCount(); ++i)
        {
            const wxAuiToolBarItem* item = toolbar->FindToolByIndex(int(i));
            if (item->GetKind() == wxITEM_NORMAL || item->GetKind() == wxITEM_CHECK)
                ids.push_back(item->GetId());
        }
        return ids;
    };
    EXPECT_EQ((std::vector<int>{ID_FORMAT_BOLD, ID_FORMAT_ITALIC, ID_FORMAT_UNDERLINE, ID_FORMAT_TEXT_COLOR,
                                ID_FORMAT_BACKGROUND_COLOR, ID_FORMAT_LEFT, ID_FORMAT_CENTER, ID_FORMAT_RIGHT,
                                ID_FORMAT_JUSTIFY, ID_FORMAT_UNORDERED_LIST, ID_FORMAT_ORDERED_LIST,
                                ID_FORMAT_DECREASE_INDENT, ID_FORMAT_INCREASE_INDENT}),
              toolIds(format.toolbar));
    EXPECT_EQ((std::vector<int>{ID_IMAGE_ROTATE_LEFT, ID_IMAGE_ROTATE_RIGHT, ID_IMAGE_FLIP_HORIZONTAL,
                                ID_IMAGE_FLIP_VERTICAL, ID_IMAGE_MORE_CONTRAST, ID_IMAGE_LESS_CONTRAST,
                                ID_IMAGE_MORE_BRIGHTNESS, ID_IMAGE_LESS_BRIGHTNESS, ID_IMAGE_HUE_SATURATION,
                                ID_IMAGE_CROP, ID_IMAGE_RESAMPLE, ID_IMAGE_SLICE, ID_IMAGE_STENCIL,
                                ID_IMAGE_WATER_MARK, ID_IMAGE_EFFECTS}),
              toolIds(image));
    EXPECT_EQ(ID_FORMAT_STYLES_SELECTED, format.style->GetId());
    EXPECT_EQ(ID_FORMAT_FONT_SELECTED, format.font->GetId());
    EXPECT_EQ(ID_FORMAT_SIZE_SELECTED, format.size->GetId());
    testutil::SaveScreenshot(frame, "controls", "toolbars");
}

TEST(FontChoice, EntriesFollowTheWebSafeSetting)
{
    // The web-safe families are offered whether or not a face of that name
    // is installed: the system's font matching draws each with its
    // stand-in, as a browser on this machine does.
    const wxString more = "< Display more, non web-safe fonts >";
    std::vector<wxString> webSafe(GetWebSafeFonts().begin(), GetWebSafeFonts().end());
    // Builds the expected list from the web-safe families and the extra ones, sorted with regard
    // to case. The entry for more fonts is added after the sorting: it begins with "<", which
    // would otherwise sort before the letters.
    const auto with = [&webSafe](std::vector<wxString> extra, bool withMore) {
        std::vector<wxString> all = webSafe;
        all.insert(all.end(), extra.begin(), extra.end());
        std::sort(all.begin(), all.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
        if (withMore)
            all.push_back("< Display more, non web-safe fonts >");
        return all;
    };
    struct Case
    {
        std::vector<wxString> faces;
        bool webSafeOnly;
        std::vector<wxString> entries;
        bool arial;
    };
    // With the web-safe setting on, "Zapf" is left out and the entry for more fonts is there
    // instead; with it off, it is the other way round. "arial" and "ARIAL" count as Arial and add
    // no second entry. A face whose name begins with "@" is not offered.
    const Case cases[] = {
        {{"Zapf", "Verdana", "arial"}, true, with({}, true), true},
        {{"Zapf", "Verdana", "arial"}, false, with({"Zapf"}, false), true},
        {{"Zapf", "Courier"}, true, with({}, true), false},
        {{"ARIAL"}, true, with({}, true), true},
        {{"@Vertical", "DejaVu Sans"}, false, with({"DejaVu Sans"}, false), false},
        {{}, false, with({}, false), false},
        {{}, true, with({}, true), false},
    };
    for (const Case& c : cases)
    {
        wxArrayString faces;
        for (const wxString& face : c.faces)
            faces.Add(face);
        // Starts as the opposite of what is expected, so a call that does not write the flag fails
        // in each case.
        bool arial = !c.arial;
        const wxArrayString entries = MakeFontChoiceEntries(faces, c.webSafeOnly, arial);
        EXPECT_EQ(c.entries, std::vector<wxString>(entries.begin(), entries.end()));
        EXPECT_EQ(c.arial, arial);
    }
    EXPECT_EQ(with({}, true).back(), more);
    // The family an object uses is offered too, once, whatever its case.
    const wxArrayString offered = OfferedFontFamilies(wxArrayString(), true, "Liberation Sans");
    EXPECT_EQ(offered.size(), webSafe.size() + 1);
    EXPECT_NE(offered.Index("Liberation Sans"), wxNOT_FOUND);
    // "ARIAL" is recognised as the Arial already in the list and adds nothing. The size also shows
    // that the entry for more fonts is not part of this list, although the web-safe setting is on.
    EXPECT_EQ(OfferedFontFamilies(wxArrayString(), true, "ARIAL").size(), webSafe.size());
}

TEST(ImageEffectsMenu, HoldsItsGroupsAndCommands)
{
    // The menu is attached to no menu bar or window that would delete it, so the test owns it.
    std::unique_ptr<wxMenu> menu(CreateImageEffectsMenu());
    int commands = 0, submenus = 0, separators = 0;
    std::set<int> ids;
    // A std::function, because the lambda has to call itself for the submenus. Separators and
    // submenus are sorted out before an entry is counted as a command, so the totals cover every
    // level of the menu.
    std::function<void(wxMenu*)> walk = [&](wxMenu* m) {
        for (wxMenuItem* item : m->GetMenuItems())
        {
            if (item->IsSeparator())
                ++separators;
            else if (item->IsSubMenu())
            {
                ++submenus;
                walk(item->GetSubMenu());
            }
            else
            {
                ++commands;
                ids.insert(item->GetId());
            }
        }
    };
    walk(menu.get());
    EXPECT_EQ(62, commands);
    // As many distinct ids as commands: no two entries share one, so an id is enough to tell which
    // effect was chosen.
    EXPECT_EQ(62u, ids.size());
    EXPECT_EQ(8, submenus);
    EXPECT_EQ(8, separators);
    EXPECT_EQ("Split..", menu->FindItem(12068)->GetItemLabelText());
    EXPECT_EQ(18101, menu->GetMenuItems().back()->GetId());
    EXPECT_EQ("Remove all effects", menu->GetMenuItems().back()->GetItemLabelText());
    EXPECT_EQ(7u, menu->GetMenuItemCount() - 2);
}

TEST_F(ToolBarWindow, TheEffectsMenuOpensOnlyOnTheArrowAndSendsItsCommand)
{
    std::vector<wxString> seen;
    // The word "menu" is recorded after ShowImageEffectsMenu has returned, and only if it says
    // that it showed the menu. A command chosen inside the menu is therefore recorded before it.
    frame->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [&](wxAuiToolBarEvent& event) {
        if (ShowImageEffectsMenu(frame, event))
            seen.push_back("menu");
    }, ID_IMAGE_EFFECTS);
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { seen.push_back(wxString::Format("command %d", event.GetId())); });
    wxPoint shownAt;
    bool stickyWhileOpen = false;
    // Runs in place of the real popup, which would wait for a user. It notes where the menu would
    // open and whether the tool is drawn as held, then sends the last entry's command as a choice
    // would.
    const PopupMenuRunner previous = SetPopupMenuRunner([&](wxWindow* window, wxMenu& menu, const wxPoint& at) {
        shownAt = at;
        stickyWhileOpen = image->GetToolSticky(ID_IMAGE_EFFECTS);
        // The user chooses "Remove all effects".
        wxCommandEvent chosen(wxEVT_MENU, menu.GetMenuItems().back()->GetId());
        window->GetEventHandler()->ProcessEvent(chosen);
    });
    const wxRect tool = image->GetToolRect(ID_IMAGE_EFFECTS);
    // The face of the tool: its own command on release, no menu.
    Press(image, wxPoint(tool.x + 4, tool.y + tool.height / 2));
    Press(image, wxPoint(tool.x + 4, tool.y + tool.height / 2), wxEVT_LEFT_UP);
    // The arrow.
    Press(image, wxPoint(tool.GetRight() - 2, tool.y + tool.height / 2));
    Press(image, wxPoint(tool.GetRight() - 2, tool.y + tool.height / 2), wxEVT_LEFT_UP);
    // Put back before the first assertion. An ASSERT leaves the test at once, and the runner
    // refers to local variables that would then be gone.
    SetPopupMenuRunner(previous);
    ASSERT_EQ(3u, seen.size()) << (seen.empty() ? wxString() : seen[0] + " | " + seen.back());
    // The first entry comes from the click on the face. The other two come from the arrow: the
    // choice inside the menu, then the word added when the call returns.
    EXPECT_EQ("command 12030", seen[0]);
    EXPECT_EQ("command 18101", seen[1]);
    EXPECT_EQ("menu", seen[2]);
    EXPECT_TRUE(stickyWhileOpen);
    // The tool looks held just as long as the menu is open; left sticky, it would go on being
    // drawn in the hover colour.
    EXPECT_FALSE(image->GetToolSticky(ID_IMAGE_EFFECTS));
    // The menu opens at the tool's lower left corner. The runner is given the point relative to
    // the frame, so it is taken from the toolbar to the screen and back into the frame.
    EXPECT_EQ(frame->ScreenToClient(image->ClientToScreen(wxPoint(tool.x, tool.GetBottom()))), shownAt);
}

TEST_F(ToolBarWindow, TheColourPopupOpensAtTheToolAndItsChoiceReachesTheText)
{
    const wxRect tool = format.toolbar->GetToolRect(ID_FORMAT_TEXT_COLOR);
    // The press alone opens the popup, no release is needed. While it is open the tool is checked,
    // and the choice below clears that again.
    Press(format.toolbar, wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
    ASSERT_TRUE(format.toolbar->IsColorPanelVisible());
    wxColourPickerPopup* popup = format.toolbar->GetColourPopup();
    EXPECT_TRUE(format.toolbar->FindTool(ID_FORMAT_TEXT_COLOR)->GetState() & wxAUI_BUTTON_STATE_CHECKED);
    const wxPoint corner = format.toolbar->ClientToScreen(wxPoint(tool.x, tool.GetBottom()));
    EXPECT_EQ(corner.x, popup->GetScreenPosition().x);
    popup->Update();
    testutil::SaveScreenshot(popup, "controls", "colour-popup");

    // A click on the palette's first colour.
    wxColourCtrl* palette = popup->GetColourCtrl();
    // The palette gets both a press and a release, and together they must make a single choice:
    // exactly one call is expected on the canvas.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetPosition(wxPoint(3 + 9, 3 + 9));
        click.SetEventObject(palette);
        palette->GetEventHandler()->ProcessEvent(click);
    }
    ASSERT_EQ(1u, canvas.calls.size());
    EXPECT_TRUE(canvas.calls[0].StartsWith("text "));
    EXPECT_FALSE(format.toolbar->IsColorPanelVisible());
    EXPECT_FALSE(format.toolbar->FindTool(ID_FORMAT_TEXT_COLOR)->GetState() & wxAUI_BUTTON_STATE_CHECKED);
    // The popup is closed but its tool is still remembered, so a colour set later goes to the same
    // target until another tool is pressed.
    EXPECT_EQ(ID_FORMAT_TEXT_COLOR, format.toolbar->GetColourTool());

    // The background tool's choice goes to the background.
    format.toolbar->DestroyPopup();
    const wxRect background = format.toolbar->GetToolRect(ID_FORMAT_BACKGROUND_COLOR);
    // A double click opens the popup just as a press does; the second press of two quick ones
    // arrives as this event.
    Press(format.toolbar, wxPoint(background.x + 4, background.y + 4), wxEVT_LEFT_DCLICK);
    ASSERT_TRUE(format.toolbar->IsColorPanelVisible());
    format.toolbar->SetColour(*wxRED);
    format.toolbar->DestroyPopup();
    EXPECT_EQ("background 255 0 0", canvas.calls.back());
}

// Checks the placing as plain arithmetic, with no window involved, so displays can be tried that
// the machine does not have.
TEST(ColourPopupPlace, StaysOnTheDisplayOfItsAnchor)
{
    const wxRect screen(0, 0, 1024, 768);
    const wxRect second(1024, 0, 1280, 1024);
    const struct
    {
        wxRect area;
        wxPoint anchor;
        // A popup that has no room below is placed upwards from here, not from the anchor, so that
        // it does not cover the toolbar.
        int toolbarTop;
        wxPoint place;
    } cases[] = {
        {screen, {100, 300}, 270, {100, 300}},         // room below
        {screen, {100, 600}, 570, {100, 301}},         // above the toolbar
        {{0, 0, 1024, 400}, {100, 260}, 230, {100, 260}},  // too high to flip: stays below
        {screen, {900, 300}, 270, {642, 300}},         // right-aligned to the tool
        {screen, {200, 300}, 270, {200, 300}},         // too far left to right-align
        {second, {2200, 900}, 870, {1942, 601}},       // both rules on the second display
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.place, wxAuiBriselToolBar::PlacePopup(c.area, c.anchor, c.toolbarTop))
            << c.anchor.x << "," << c.anchor.y;
}

TEST(FlatToolBarArt, ButtonsAreDrawnFlatInTheirStateColours)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Art");
    wxAuiFlatToolBarArt art;
    wxImage red(16, 16);
    red.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
    const wxBitmap bitmap(red);
    const wxString pressed = Rgb(wxAuiFlatToolBarArt::PressedColour);
    const wxString hover = Rgb(wxAuiFlatToolBarArt::HoverColour);
    const wxString face = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    const struct
    {
        const char* what;
        int state;
        bool sticky;
        wxString frameColour;
        wxString fill;
    } cases[] = {
        {"pressed", wxAUI_BUTTON_STATE_PRESSED, false, pressed, pressed},
        {"hovered and checked", wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED, false, hover, pressed},
        {"hovered", wxAUI_BUTTON_STATE_HOVER, false, hover, hover},
        {"sticky", 0, true, hover, hover},
        {"checked", wxAUI_BUTTON_STATE_CHECKED, false, pressed, pressed},
        {"plain", 0, false, face, face},
        {"disabled and checked", wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_CHECKED, false, face, face},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const wxImage image = DrawTool(art, frame, wxSize(32, 32), bitmap, c.state, c.sticky);
        // Three samples of a 32 pixel tool with a 16 pixel picture: the middle of the left edge
        // for the frame, a point near the corner for the fill, outside the picture, and the centre
        // for the picture itself.
        EXPECT_EQ(c.frameColour, Rgb(image, 0, 16));
        EXPECT_EQ(c.fill, Rgb(image, 3, 3));
        if (c.state & wxAUI_BUTTON_STATE_DISABLED)
        {
            EXPECT_NE("255 0 0", Rgb(image, 16, 16)) << "a disabled tool is drawn greyed";
            EXPECT_NE(face, Rgb(image, 16, 16)) << "but drawn";
        }
        else
            EXPECT_EQ("255 0 0", Rgb(image, 16, 16));
    }
    DestroyNow(frame);
}

// Drawn again, a tool looks as a fresh art draws it: its label measured in
// the font the art has now, its bitmap greyed from its own bitmap when the
// tool is disabled.
TEST(FlatToolBarArt, ToolsDrawnAgainLookAsDrawnTheFirstTime)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Art");
    const auto solid = [](unsigned char r, unsigned char g, unsigned char b) {
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), r, g, b);
        return wxBitmap(image);
    };
    const wxBitmap red = solid(255, 0, 0);
    const wxBitmap blue = solid(0, 0, 255);
    const wxFont small = wxFont(wxFontInfo(8).FaceName("DejaVu Sans"));
    const wxFont large = wxFont(wxFontInfo(14).FaceName("DejaVu Sans").Bold());
    // The label is drawn below the picture and needs the text flag as well as a font. Each art in
    // this test gets the same settings, so that the font is the one thing in which they differ.
    const auto prepare = [](wxAuiFlatToolBarArt& art, const wxFont& font) {
        art.SetFlags(wxAUI_TB_TEXT);
        art.SetTextOrientation(wxAUI_TBTOOL_TEXT_BOTTOM);
        art.SetFont(font);
    };
    const auto draw = [&](wxAuiFlatToolBarArt& art, const wxBitmap& bitmap, const wxString& label, int state) {
        return DrawTool(art, frame, wxSize(80, 48), bitmap, state, false, label);
    };
    // Two pictures count as the same when not one pixel differs. Anything looser could miss a
    // label that is placed a pixel off.
    const auto same = [](const wxImage& a, const wxImage& b) {
        int differences = 0;
        testutil::PixelDifferences(a, b, &differences);
        return differences == 0;
    };

    wxAuiFlatToolBarArt art;
    prepare(art, small);
    // This one art draws everything up to the change of font. If it keeps a greyed bitmap or a
    // measured label from an earlier call, using them for the wrong tool shows here: the blue
    // bitmap must not come out as the red one greyed, and the enabled tool must be full red again.
    const wxImage first = draw(art, red, "Save", wxAUI_BUTTON_STATE_DISABLED);
    EXPECT_TRUE(same(first, draw(art, red, "Save", wxAUI_BUTTON_STATE_DISABLED))) << "drawn twice";
    EXPECT_NE("255 0 0", Rgb(first, 40, 12)) << "greyed";
    const wxImage blueGreyed = draw(art, blue, "Save", wxAUI_BUTTON_STATE_DISABLED);
    EXPECT_NE(Rgb(first, 40, 12), Rgb(blueGreyed, 40, 12)) << "another bitmap, greyed from itself";
    EXPECT_EQ("255 0 0", Rgb(draw(art, red, "Save", 0), 40, 12)) << "enabled again";

    // The art has already drawn this label in the small font. The comparison is with an art that
    // has known nothing but the large one, so a size kept from before would move or cut the label.
    art.SetFont(large);
    wxAuiFlatToolBarArt fresh;
    prepare(fresh, large);
    const wxImage inLarge = draw(fresh, red, "Save", 0);
    wxAuiFlatToolBarArt inSmall;
    prepare(inSmall, small);
    // Makes the next check meaningful: if both fonts gave the same picture, an art that ignored
    // the new font would pass it.
    EXPECT_FALSE(same(inLarge, draw(inSmall, red, "Save", 0))) << "the fonts differ";
    EXPECT_TRUE(same(inLarge, draw(art, red, "Save", 0))) << "measured again in the new font";
    DestroyNow(frame);
}

TEST(BriselArtProvider, AnswersItsFiveIdsOnly)
{
    // The provider is handed over to the stack of art providers. Pop takes it off and deletes it,
    // so the test keeps no pointer to it.
    wxArtProvider::Push(new wxBriselArtProvider);
    const wxBitmap folder = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16));
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(wxSize(16, 16), folder.GetSize());
    const wxImage ours = GetEmbeddedImage("folder_png");
    const wxImage shown = folder.ConvertToImage();
    // One pixel is compared with the embedded picture, because a bitmap of the right size could
    // also have come from another provider on the stack. The other four ids are checked for a
    // valid bitmap alone.
    EXPECT_EQ(Rgb(ours, 8, 8), Rgb(shown, 8, 8));
    for (const wxArtID id : {wxART_NORMAL_FILE, wxART_EXECUTABLE_FILE, wxART_HELP_FOLDER, wxART_HELP_PAGE})
        EXPECT_TRUE(wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(16, 16)).IsOk()) << id;
    wxArtProvider::Pop();
    // Opens up the protected CreateBitmap. Asked through wxArtProvider, an id this provider
    // refuses could still be answered by the next one on the stack; asked directly, the refusal
    // itself is seen. The ids are compared with regard to case.
    struct Exposed : wxBriselArtProvider
    {
        wxBitmap Ask(const wxString& id) { return CreateBitmap(id, wxART_OTHER, wxSize(16, 16)); }
    } provider;
    EXPECT_TRUE(provider.Ask("wxART_FOLDER").IsOk());
    EXPECT_FALSE(provider.Ask("wxART_QUESTION").IsOk());
    EXPECT_FALSE(provider.Ask("wxart_folder").IsOk());
}

TEST(ColorComboBox, PaletteAndTheCustomItem)
{
    EXPECT_EQ(129u, sizeof(gs_colour_colours) / sizeof(gs_colour_colours[0]));
    EXPECT_EQ("0 0 0", Rgb(gs_colour_colours[26]));
    // The palette holds some colours twice: black at 26 and 128, and the same off-white at 4 and
    // 10. An entry is known by its index, since a search by colour would stop at the first of the
    // two.
    EXPECT_EQ("0 0 0", Rgb(gs_colour_colours[128]));
    EXPECT_EQ("255 250 240", Rgb(gs_colour_colours[4]));
    EXPECT_EQ("255 250 240", Rgb(gs_colour_colours[10]));
    EXPECT_EQ("216 191 216", Rgb(gs_colour_colours[127]));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Combo");
    auto* combo = new CColorComboBox(frame, wxID_ANY);
    combo->AppendColour("Red", *wxRED);
    combo->AppendColour("custom", *wxBLUE);
    int reached = 0;
    frame->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent&) { ++reached; });
    std::vector<wxString> asked;
    // Answers in place of the colour dialog, which would wait for a user. It records the colour
    // the dialog was opened with, then chooses green and confirms.
    const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
        auto& colours = static_cast<wxColourDialog&>(dialog);
        asked.push_back(Rgb(colours.GetColourData().GetColour()));
        colours.GetColourData().SetColour(*wxGREEN);
        return wxID_OK;
    });
    // "Red" opens no dialog. The first choice of "custom" opens it with blue and stores green; the
    // second opens it with that green. Two dialogs are therefore expected for three selections.
    for (int item : {0, 1, 1})
    {
        combo->SetSelection(item);
        // Setting the selection from code sends no event, so the one a user's choice would send is
        // made by hand. It reaches the frame's handler only if the combo box lets it pass on after
        // dealing with it.
        wxCommandEvent selected(wxEVT_COMBOBOX, combo->GetId());
        selected.SetEventObject(combo);
        selected.SetInt(item);
        combo->GetEventHandler()->ProcessEvent(selected);
    }
    SetModalDialogRunner(previous);
    EXPECT_EQ((std::vector<wxString>{"0 0 255", "0 255 0"}), asked) << "preset with the colour chosen before";
    EXPECT_EQ("0 255 0", Rgb(combo->GetItemColour(1)));
    EXPECT_EQ(3, reached) << "every selection reaches the dialog";
    DestroyNow(frame);
}

TEST(ToolBarPanes, RowOneShowsTheToolbarTheSelectionAsksFor)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Panes", wxDefaultPosition, wxSize(1000, 300));
    {
        wxAuiManager manager(frame);
        AddToolBarPanes(manager, CreateMainToolBar(frame),
                        CreateFormatToolBar(frame, wxArrayString(), false, nullptr).toolbar,
                        CreateImageToolBar(frame));
        frame->Show();
        // Two digits, the format toolbar first and then the image toolbar: "10" means that the
        // text tools are showing.
        auto shown = [&manager]() {
            return wxString::Format("%d%d", manager.GetPane("ToolbarFormat").IsShown(),
                                    manager.GetPane("ToolbarImage").IsShown());
        };
        EXPECT_EQ("10", shown());
        EXPECT_FALSE(manager.GetPane("ToolbarMain").IsLeftDockable());
        // The result says whether the toolbars were exchanged. Asking again for the one already
        // shown gives false and leaves the panes as they are.
        EXPECT_TRUE(ActivateToolbar(manager, true));   // an image is selected
        EXPECT_EQ("01", shown());
        EXPECT_FALSE(ActivateToolbar(manager, true));  // another image
        EXPECT_EQ("01", shown());
        EXPECT_TRUE(ActivateToolbar(manager, false));  // a text
        EXPECT_EQ("10", shown());
        // With both panes hidden there is nothing to exchange. The call must respect that and not
        // bring a toolbar back merely because the selection changed.
        manager.GetPane("ToolbarFormat").Hide();       // the user hid the formatting tools
        manager.Update();
        EXPECT_FALSE(ActivateToolbar(manager, true));
        EXPECT_EQ("00", shown());
        // Takes the manager's event handler off the frame; this has to happen while both still
        // exist.
        manager.UnInit();
    }
    DestroyNow(frame);
}
