// The colour palette (named colours, recent colours, "More Colors..."), its
// popup and the colour picker button.
#include "InspectorFixture.h"
#include "common/TestHelpers.h"

#include "controls/ColourCtrl.h"
#include "controls/ColourPicker.h"
#include "controls/ColourPickerEventEx.h"
#include "controls/ColourPickerPopup.h"
#include "controls/ColourPopupOwner.h"

#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <set>

namespace
{
// Compares red, green and blue only, so alpha never matters. An invalid colour equals nothing, not
// even another invalid one, so a colour that was never set cannot pass a check by accident.
bool Same(const wxColour& a, const wxColour& b)
{
    return a.IsOk() && b.IsOk() && a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

// Reads the stored colour whether or not the image's mask hides it, so tests of a masked face
// check IsTransparent separately.
wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The grid starts 3 pixels in and has 14 columns of 18-pixel cells. Index 40 is column 12 of row
// 2, which gives (3 + 216 + 9, 3 + 36 + 9) = (228, 48).
wxPoint CellCentre(int index)
{
    return wxPoint(3 + 18 * (index % 14) + 9, 3 + 18 * (index / 14) + 9);
}

// Only the press is sent, and the palette acts on it before ProcessEvent returns. A test can
// therefore check events and popups on the next line, without an event loop.
void Click(wxColourCtrl* palette, int x, int y)
{
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(x, y));
    down.SetEventObject(palette);
    palette->GetEventHandler()->ProcessEvent(down);
}

void Move(wxColourCtrl* palette, int x, int y)
{
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(x, y));
    motion.SetEventObject(palette);
    palette->GetEventHandler()->ProcessEvent(motion);
}

// The name must match exactly, case and spaces included. -1 means no such entry and is no cell
// index.
int IndexOf(const wxString& name)
{
    for (int i = 0; i < wxColourCtrl::NamedColourCount; ++i)
        if (wxColourCtrl::ms_colorTable[i].name == name)
            return i;
    return -1;
}

// Records what a picker sends to the frame. The frame, the document and the scripted answer to
// dialogs come from InspectorTest.
class PaletteTest : public InspectorTest
{
protected:
    // A bare palette on the frame, with neither popup nor owner. Size and flag are set separately
    // here and must agree: the height makes room for the recent row, the flag makes the palette
    // use it. The frame owns the palette as its parent, so nobody deletes it.
    wxColourCtrl* MakePalette(bool extended)
    {
        auto* palette = new wxColourCtrl();
        palette->Create(m_frame, wxID_ANY, wxDefaultPosition,
                        wxSize(wxColourCtrl::Width, extended ? wxColourCtrl::ExtendedHeight : wxColourCtrl::PlainHeight));
        palette->m_bExtended = extended;
        return palette;
    }

    // Has the palette draw into a bitmap, so pixels can be checked without waiting for a paint on
    // the screen.
    wxImage Render(wxColourCtrl* palette)
    {
        const wxSize size = palette->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The scope ends the device context before the bitmap is converted: a bitmap still
            // selected into one must not be read.
            wxMemoryDC dc(bitmap);
            palette->Draw(dc);
        }
        return bitmap.ConvertToImage();
    }

    // The handler sits on the frame, not on the picker, so an event is recorded only if it travels
    // up to the parent as it would to a dialog. It does not skip the event, so the search for
    // handlers ends with it.
    wxColourPicker* MakePicker()
    {
        auto* picker = new wxColourPicker(m_frame, 4711);
        picker->SetSize(60, 24);
        m_frame->Bind(wxEVT_COMMAND_COLOUR_CHANGED, [this](wxColourPickerEventEx& event) {
            m_pickerEvents.push_back(event.GetColour());
            m_pickerIds.push_back(event.GetId());
        }, 4711);
        return picker;
    }

    // Sends the button's command rather than mouse events. The popup is made while it is handled,
    // so m_pPopup can be read straight afterwards.
    void ClickPicker(wxColourPicker* picker)
    {
        wxCommandEvent click(wxEVT_BUTTON, picker->GetId());
        click.SetEventObject(picker);
        picker->GetEventHandler()->ProcessEvent(click);
    }

    // In order of arrival. Tests clear this after giving the picker its starting colour, since
    // that change sends an event too.
    std::vector<wxColour> m_pickerEvents;
    std::vector<int> m_pickerIds;
};
} // namespace

// ---- Named colours --------------------------------------------------------------

TEST_F(PaletteTest, TableHoldsTheHundredFortyDistinctNamedColoursInGridOrder)
{
    MakePalette(false);
    std::set<unsigned long> colours;
    std::set<wxString> names;
    for (const wxColourCtrl::NamedColour& entry : wxColourCtrl::ms_colorTable)
    {
        colours.insert(entry.colour.GetRGB());
        names.insert(entry.name);
    }
    // Sets drop duplicates, so 140 in both means that no colour and no name occurs twice. This is
    // why Fuchsia and Aqua have 254 where Magenta and Cyan have 255: with equal values the colour
    // set would hold only 138.
    EXPECT_EQ(colours.size(), 140u);
    EXPECT_EQ(names.size(), 140u);

    const struct
    {
        // Row * 14 + column; the last cell, 139, is column 13 of row 9.
        int index;
        const char* name;
        wxColour colour;
    } cells[] = {
        {0, "Black", wxColour(0, 0, 0)},
        {13, "Medium Violet Red", wxColour(199, 21, 133)},
        {2 * 14 + 12, "Fuchsia", wxColour(254, 0, 254)},
        {3 * 14 + 12, "Magenta", wxColour(255, 0, 255)},
        {4 * 14 + 7, "Light Goldenrod Yellow", wxColour(250, 250, 210)},
        {8 * 14 + 11, "Aqua", wxColour(0, 254, 254)},
        {9 * 14 + 11, "Cyan", wxColour(0, 255, 255)},
        {9 * 14, "White", wxColour(255, 255, 255)},
        {139, "Sea Shell", wxColour(255, 245, 238)},
    };
    for (const auto& cell : cells)
    {
        EXPECT_EQ(wxColourCtrl::ms_colorTable[cell.index].name, cell.name) << cell.index;
        EXPECT_TRUE(Same(wxColourCtrl::ms_colorTable[cell.index].colour, cell.colour)) << cell.name;
    }
}

TEST_F(PaletteTest, PointsFindTheirCellTheEntryOrTheRecentRow)
{
    wxColourCtrl* plain = MakePalette(false);
    wxColourCtrl* extended = MakePalette(true);
    // Slot 2 starts at x = 3 + 2 * 18 = 39, so the point (44, 218) below must find it. No table
    // entry is given for this colour, hence the name #FF8000.
    extended->m_colRecent[2] = wxColour(255, 128, 0);

    // The points sit on both sides of each edge. A column is (x - 3) / 18 in whole numbers: 20
    // gives 17 / 18 = 0 and 21 gives 1, while 254 gives 13, the last, and 255 gives 14, outside.
    // Division rounds towards zero, so even x = -14 gives -17 / 18 = 0. The entry spans x 6 to 251
    // and y 186 to 208; the recent row moves it down by 54, to 240 to 262.
    const struct
    {
        bool extended;
        int x, y;
        const char* name; // "" for nothing
        bool onMore, inRecent;
    } cases[] = {
        {false, 0, 0, "Black", false, false},
        {false, 2, 2, "Black", false, false},
        {false, -14, 5, "Black", false, false},
        {false, 20, 10, "Black", false, false},   // between two swatches, still the first cell
        {false, 21, 10, "Midnight Blue", false, false},
        {false, 254, 182, "Sea Shell", false, false},
        {false, 255, 100, "", false, false},
        {false, 100, 184, "", false, false},
        {false, 6, 186, "More Colors", true, false},
        {false, 251, 208, "More Colors", true, false},
        {false, 5, 190, "", false, false},
        {false, 100, 209, "", false, false},
        {false, 100, 220, "", false, false},       // no recent row without the flag
        {true, 100, 186, "", false, false},        // the caption
        {true, 3 + 36 + 5, 213 + 5, "#FF8000", false, true},
        {true, 3, 213, "#000000", false, true},
        {true, 6, 240, "More Colors", true, false},
        {true, 251, 262, "More Colors", true, false},
        {true, 251, 263, "", false, false},
    };
    for (const auto& c : cases)
    {
        // Names the case in the message, as all cases share the checks below.
        SCOPED_TRACE(testing::Message() << (c.extended ? "extended " : "plain ") << c.x << "," << c.y);
        wxColour colour;
        bool onMore = false;
        bool inRecent = false;
        wxString name;
        (c.extended ? extended : plain)->GetColourFromPoint(c.x, c.y, colour, onMore, inRecent, name);
        EXPECT_EQ(name, wxString(c.name));
        EXPECT_EQ(onMore, c.onMore);
        EXPECT_EQ(inRecent, c.inRecent);
        // A valid colour comes back exactly when a cell was found. Over the entry there is a name
        // but no colour, so callers must look at onMore and not at the name alone.
        EXPECT_EQ(colour.IsOk(), !c.onMore && *c.name != 0);
    }
}

TEST_F(PaletteTest, TooltipsNameTheColourUnderThePointer)
{
    wxColourCtrl* palette = MakePalette(true);
    palette->m_colRecent[0] = wxColour(255, 128, 0);
    // Looked up by name, so the test still points at the right cell if the table is reordered.
    const wxPoint fuchsia = CellCentre(IndexOf("Fuchsia"));
    Move(palette, fuchsia.x, fuchsia.y);
    EXPECT_EQ(palette->GetToolTipText(), "Fuchsia");
    EXPECT_TRUE(Same(palette->m_colHover, wxColour(254, 0, 254)));
    // (8, 218) is 5 pixels into the first recent slot, which starts at (3, 213).
    Move(palette, 8, 218);
    EXPECT_EQ(palette->GetToolTipText(), "#FF8000");
    EXPECT_TRUE(palette->m_bHoverInRecent);
    // In the extended layout the entry lies at y 240 to 262; the same point would be outside a
    // plain palette, which is 215 high.
    Move(palette, 120, 250);
    EXPECT_EQ(palette->GetToolTipText(), _("More Colors"));
    EXPECT_TRUE(palette->m_bHoverOnMore);

    // Leaving must clear the hover state, or the last cell would stay highlighted with the pointer
    // elsewhere.
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    palette->GetEventHandler()->ProcessEvent(leave);
    EXPECT_FALSE(palette->m_colHover.IsOk());
    EXPECT_FALSE(palette->m_bHoverOnMore);
}

TEST_F(PaletteTest, OnlyTheCellOfTheCurrentColourIsSelected)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour menu = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    // Selection is recognised by the highlight colour and an unfilled entry by the menu colour. If
    // a theme makes them equal, the pixels cannot tell the two states apart.
    if (Same(highlight, menu))
        GTEST_SKIP() << "the theme's highlight and menu colours are equal";

    wxColourCtrl* palette = MakePalette(false);
    // The middle of the cell's top side: the outline of a selected cell.
    auto corner = [](int index) { return wxPoint(3 + 18 * (index % 14) + 9, 3 + 18 * (index / 14)); };
    // Looks at all 140 cells and returns every match, so a second cell selected by mistake fails
    // the test as well as a missing one.
    auto selectedCells = [&](const wxImage& image) {
        std::vector<int> selected;
        for (int i = 0; i < wxColourCtrl::NamedColourCount; ++i)
            if (Same(Pixel(image, corner(i).x, corner(i).y), highlight))
                selected.push_back(i);
        return selected;
    };
    // Inside the entry's rectangle, next to its outline.
    auto entryFilled = [&](const wxImage& image) { return !Same(Pixel(image, 8, 188), menu); };

    palette->SetColour(wxColour(254, 0, 254));
    wxImage image = Render(palette);
    // The braces make a list with one element, the index itself. Fuchsia differs from its
    // neighbour Magenta by 1 in red and blue, so only an exact comparison selects the right cell.
    EXPECT_EQ(selectedCells(image), std::vector<int>{IndexOf("Fuchsia")});
    EXPECT_FALSE(entryFilled(image));

    palette->SetColour(wxColour(255, 0, 255, 10)); // alpha is dropped
    image = Render(palette);
    EXPECT_EQ(selectedCells(image), std::vector<int>{IndexOf("Magenta")});

    // A colour outside the table selects no cell; the entry is filled instead, to show that the
    // current colour is a custom one.
    palette->SetColour(wxColour(1, 2, 3));
    image = Render(palette);
    EXPECT_TRUE(selectedCells(image).empty());
    EXPECT_TRUE(entryFilled(image));
}

TEST_F(PaletteTest, HoveringARecentColourHighlightsOnlyTheRecentCell)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    if (Same(highlight, wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)))
        GTEST_SKIP() << "the theme's highlight and menu colours are equal";
    wxColourCtrl* palette = MakePalette(true);
    // Not a named colour, so no grid cell is selected and a highlighted one could come only from
    // the hover.
    palette->SetColour(wxColour(1, 2, 3));
    // The same colour is in both places, so a hover remembered by colour alone would light up two
    // cells. m_bHoverInRecent is what tells them apart.
    palette->m_colRecent[1] = wxColour(255, 0, 0); // also "Red" of the grid
    Move(palette, 3 + 18 + 9, 213 + 9);
    const wxImage image = Render(palette);
    const int red = IndexOf("Red");
    // The top side of slot 1, at (30, 213), straight above the hovered point (30, 222).
    EXPECT_TRUE(Same(Pixel(image, 3 + 18 + 9, 213), highlight));
    EXPECT_FALSE(Same(Pixel(image, 3 + 18 * (red % 14) + 9, 3 + 18 * (red / 14)), highlight));
}

// ---- Choosing and closing ----------------------------------------------------------

TEST_F(PaletteTest, ChoosingAColourGivesItToThePickerAndRecordsIt)
{
    wxColourPicker* picker = MakePicker();
    picker->SetCurColor(wxColour(1, 2, 3));
    // SetCurColor has just sent an event for the starting colour; only those of the click are to
    // be counted.
    m_pickerEvents.clear();
    ClickPicker(picker);
    ASSERT_NE(picker->m_pPopup, nullptr);
    // Kept because the picker forgets its popup once a colour is chosen, while the test still asks
    // whether the window is hidden.
    wxColourPickerPopup* popup = picker->m_pPopup;
    // 258 is 14 cells of 18 pixels with 3 on either side; 215 is the height without the recent
    // row.
    EXPECT_EQ(popup->GetClientSize(), wxSize(258, 215));
    EXPECT_TRUE(Same(popup->GetColourCtrl()->GetColour(), wxColour(1, 2, 3)));

    const wxPoint tomato = CellCentre(IndexOf("Tomato"));
    Click(popup->GetColourCtrl(), tomato.x, tomato.y);
    ASSERT_EQ(m_pickerEvents.size(), 1u);
    EXPECT_TRUE(Same(m_pickerEvents[0], wxColour(255, 99, 71)));
    EXPECT_EQ(m_pickerIds[0], 4711);
    EXPECT_TRUE(Same(picker->GetCurColor(), wxColour(255, 99, 71)));
    EXPECT_EQ(picker->m_pPopup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    // The newest colour goes to the front of the project's custom colours.
    EXPECT_TRUE(Same(m_doc.m_colCustom[0], wxColour(255, 99, 71)));
    // Comes last, after the closed popup has been read for the final time.
    FlushIdle();
}

// The event reports a change, and there is none here. Choosing still counts as a use of the
// colour, so the popup closes and the project records it.
TEST_F(PaletteTest, ChoosingThePickersOwnColourSendsNoEventButIsRecorded)
{
    wxColourPicker* picker = MakePicker();
    picker->SetCurColor(wxColour(255, 99, 71));
    m_pickerEvents.clear();
    ClickPicker(picker);
    const wxPoint tomato = CellCentre(IndexOf("Tomato"));
    Click(picker->m_pPopup->GetColourCtrl(), tomato.x, tomato.y);
    EXPECT_TRUE(m_pickerEvents.empty());
    EXPECT_EQ(picker->m_pPopup, nullptr);
    EXPECT_TRUE(Same(m_doc.m_colCustom[0], wxColour(255, 99, 71)));
    FlushIdle();
}

TEST_F(PaletteTest, AClickOnNothingOnlyClosesThePopup)
{
    // A copy taken before the click, to show later that nothing was recorded.
    const wxColour first = m_doc.m_colCustom[0];
    wxColourPicker* picker = MakePicker();
    m_pickerEvents.clear();
    ClickPicker(picker);
    wxColourPickerPopup* popup = picker->m_pPopup;
    ASSERT_NE(popup, nullptr);
    // The point has to be below the grid: beside a grid row, a small x still finds the first
    // column.
    Click(popup->GetColourCtrl(), 1, 205); // the frame, left of the entry
    EXPECT_TRUE(m_pickerEvents.empty());
    EXPECT_EQ(picker->m_pPopup, nullptr);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(Same(m_doc.m_colCustom[0], first));
    FlushIdle();
}

TEST_F(PaletteTest, MoreColorsTakesTheDialogsColourOnOkAndNothingOnCancel)
{
    wxColourPicker* picker = MakePicker();
    picker->SetCurColor(wxColour(1, 2, 3));
    m_pickerEvents.clear();

    // Cancel: nothing changes, the popup closes.
    ClickPicker(picker);
    wxColourCtrl* palette = picker->m_pPopup->GetColourCtrl();
    bool openFlagSeen = false;
    m_answer = [&](wxDialog& dialog) {
        // Read while the dialog is up, as the flag matters only then; it is checked after the
        // click.
        openFlagSeen = palette->m_bDialogOpen;
        EXPECT_NE(wxDynamicCast(&dialog, wxColourDialog), nullptr);
        return static_cast<int>(wxID_CANCEL);
    };
    // Returns only when the dialog has been answered and the popup has closed, so the results can
    // be checked at once.
    Click(palette, 120, 195);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_TRUE(openFlagSeen);
    EXPECT_TRUE(m_pickerEvents.empty());
    EXPECT_EQ(picker->m_pPopup, nullptr);
    FlushIdle();

    // OK: the dialog's colour goes to the owner once and to the custom colours.
    ClickPicker(picker);
    // Each click on the picker makes a new popup with a new palette; the pointer from the
    // cancelled round must not be used again.
    palette = picker->m_pPopup->GetColourCtrl();
    m_answer = [&](wxDialog& dialog) {
        wxColourDialog& colours = static_cast<wxColourDialog&>(dialog);
        // Still the starting colour, which also shows that the cancelled round left the picker
        // alone.
        EXPECT_TRUE(Same(colours.GetColourData().GetColour(), wxColour(1, 2, 3)));
        // Stands for the user's choice: the palette reads the colour from the dialog's data after
        // OK.
        colours.GetColourData().SetColour(wxColour(10, 20, 30));
        return static_cast<int>(wxID_OK);
    };
    Click(palette, 120, 195);
    // The list was not cleared between the rounds, so one event covers both: none from Cancel, one
    // from OK.
    ASSERT_EQ(m_pickerEvents.size(), 1u);
    EXPECT_TRUE(Same(m_pickerEvents[0], wxColour(10, 20, 30)));
    EXPECT_TRUE(Same(m_doc.m_colCustom[0], wxColour(10, 20, 30)));
    FlushIdle();
}

TEST_F(PaletteTest, WithoutAnOpenProjectTheChosenColourStillReachesTheOwner)
{
    // With no project there is nowhere to record the colour, but the owner must be told all the
    // same.
    CBriselUi::Install(nullptr);
    const wxColour first = m_doc.m_colCustom[0];
    wxColourPicker* picker = MakePicker();
    m_pickerEvents.clear();
    ClickPicker(picker);
    // (10, 10) lies in the first cell, Black. The picker starts out white, so this is a change and
    // sends an event.
    Click(picker->m_pPopup->GetColourCtrl(), 10, 10);
    ASSERT_EQ(m_pickerEvents.size(), 1u);
    EXPECT_TRUE(Same(m_pickerEvents[0], *wxBLACK));
    EXPECT_TRUE(Same(m_doc.m_colCustom[0], first));
    FlushIdle();
}

// Both links have to be cut, the picker's to its popup and the palette's to its owner. Otherwise
// one side would keep a pointer to a window that may go first.
TEST_F(PaletteTest, DismissingThePopupGivesNoColourAndReleasesIt)
{
    wxColourPicker* picker = MakePicker();
    m_pickerEvents.clear();
    ClickPicker(picker);
    wxColourPickerPopup* popup = picker->m_pPopup;
    ASSERT_NE(popup, nullptr);
    popup->Dismiss();
    EXPECT_EQ(picker->m_pPopup, nullptr);
    EXPECT_EQ(popup->GetColourCtrl()->m_pPickerOwner, nullptr);
    EXPECT_TRUE(m_pickerEvents.empty());
    FlushIdle();
}

// Opening the dialog makes the popup lose the focus, which normally dismisses it. Were it to go
// then, the palette would lose its owner and the colour chosen in the dialog would reach nobody.
TEST_F(PaletteTest, DismissingWhileTheColourDialogIsOpenKeepsThePopup)
{
    wxColourPicker* picker = MakePicker();
    ClickPicker(picker);
    wxColourPickerPopup* popup = picker->m_pPopup;
    wxColourCtrl* palette = popup->GetColourCtrl();
    m_answer = [&](wxDialog& dialog) {
        popup->Dismiss(); // the dialog takes the focus from the popup
        EXPECT_EQ(picker->m_pPopup, popup);
        EXPECT_EQ(palette->m_pPickerOwner, picker);
        static_cast<wxColourDialog&>(dialog).GetColourData().SetColour(wxColour(5, 6, 7));
        return static_cast<int>(wxID_OK);
    };
    Click(palette, 120, 195);
    // The owner link survived the dismissal, so the colour arrived; only then did the popup close.
    EXPECT_TRUE(Same(picker->GetCurColor(), wxColour(5, 6, 7)));
    EXPECT_EQ(picker->m_pPopup, nullptr);
    FlushIdle();
}

namespace
{
// The format toolbar as the palette sees it.
class CTestToolbar : public CColourPopupOwner
{
public:
    void SetColour(const wxColour& colour) override { m_colours.push_back(colour); }
    // Called from inside the palette's own click handler, so the popup is only scheduled for
    // destruction: deleting it there would destroy the window whose code is still running. Counts
    // each call, with or without a popup.
    void DestroyPopup() override
    {
        ++m_destroyed;
        if (m_pPopup)
            m_pPopup->ScheduleDestroy();
        m_pPopup = nullptr;
    }

    // The popup held by the toolbar at present. The toolbar lives on the test's stack, so each
    // popup must have ended before the test returns.
    wxColourPickerPopup* m_pPopup = nullptr;
    std::vector<wxColour> m_colours;
    int m_destroyed = 0;
};
} // namespace

TEST_F(PaletteTest, TheToolbarGetsTheChosenColourOnceAndEndsItsPopup)
{
    CTestToolbar toolbar;
    toolbar.m_pPopup = new wxColourPickerPopup(m_frame, &toolbar, true);
    const wxPoint gold = CellCentre(IndexOf("Gold"));
    Click(toolbar.m_pPopup->GetColourCtrl(), gold.x, gold.y);
    ASSERT_EQ(toolbar.m_colours.size(), 1u);
    EXPECT_TRUE(Same(toolbar.m_colours[0], wxColour(255, 215, 0)));
    EXPECT_EQ(toolbar.m_destroyed, 1);
    FlushIdle();

    // Nothing chosen, or dismissed: the popup ends, the selection keeps its colours.
    toolbar.m_pPopup = new wxColourPickerPopup(m_frame, &toolbar, true);
    // In this extended popup (100, 200) is between the grid and the recent row at 213, where
    // nothing can be chosen. In a plain one it would hit the entry and open the dialog.
    Click(toolbar.m_pPopup->GetColourCtrl(), 100, 200);
    toolbar.m_pPopup = new wxColourPickerPopup(m_frame, &toolbar, true);
    toolbar.m_pPopup->Dismiss();
    EXPECT_EQ(toolbar.m_colours.size(), 1u);
    // One for each popup: chosen, clicked on nothing, dismissed. A popup that reported its end
    // twice would make this larger.
    EXPECT_EQ(toolbar.m_destroyed, 3);
    FlushIdle();
}

// ---- The picker button --------------------------------------------------------------

TEST_F(PaletteTest, SettingTheSameColourSendsNoEventAndADifferentOneExactlyOne)
{
    wxColourPicker* picker = MakePicker();
    EXPECT_TRUE(Same(picker->GetCurColor(), *wxWHITE));
    picker->SetCurColor(*wxWHITE);
    EXPECT_TRUE(m_pickerEvents.empty());

    // The face shows the new colour by the time the dialog hears of it.
    wxColour faceInHandler;
    // Bound after MakePicker's handler and so called before it. Skip passes the event on; without
    // it the recording handler would not run and m_pickerEvents would stay empty.
    m_frame->Bind(wxEVT_COMMAND_COLOUR_CHANGED, [&](wxColourPickerEventEx& event) {
        const wxImage face = picker->GetBitmapLabel().ConvertToImage();
        faceInHandler = Pixel(face, 5, 5);
        event.Skip();
    }, 4711);
    picker->SetCurColor(wxColour(10, 200, 30));
    ASSERT_EQ(m_pickerEvents.size(), 1u);
    EXPECT_TRUE(Same(m_pickerEvents[0], wxColour(10, 200, 30)));
    EXPECT_TRUE(Same(faceInHandler, wxColour(10, 200, 30)));
    // Setting the colour a second time adds no event, so the count stays at 1.
    picker->SetCurColor(wxColour(10, 200, 30));
    EXPECT_EQ(m_pickerEvents.size(), 1u);
}

TEST_F(PaletteTest, FaceShowsSwatchSeparatorAndArrow)
{
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    // The face is 10 pixels smaller than the button each way, so 40 x 24 gives 30 x 14. From left
    // to right it holds the swatch with its outline (0 to 17), the separator (a dark line at 21, a
    // light one at 22) and the arrow (24 to 28).
    const wxImage face = wxColourPicker::CreateColourBitmap(wxColour(200, 10, 20), wxSize(40, 24), true).ConvertToImage();
    ASSERT_EQ(face.GetWidth(), 30);
    ASSERT_EQ(face.GetHeight(), 14);
    ASSERT_TRUE(face.HasMask());
    EXPECT_TRUE(Same(Pixel(face, 5, 5), wxColour(200, 10, 20)));
    EXPECT_TRUE(Same(Pixel(face, 0, 0), shadow));
    EXPECT_TRUE(Same(Pixel(face, 17, 13), shadow));
    EXPECT_TRUE(Same(Pixel(face, 21, 7), shadow));
    EXPECT_TRUE(Same(Pixel(face, 22, 7), highlight));
    // The arrow points down: five pixels wide in row 5, and its tip is at x = 26 in row 7.
    for (int x = 24; x <= 28; ++x)
        EXPECT_TRUE(Same(Pixel(face, x, 5), *wxBLACK)) << x;
    EXPECT_TRUE(Same(Pixel(face, 26, 7), *wxBLACK));
    EXPECT_TRUE(face.IsTransparent(29, 0));
    EXPECT_FALSE(face.IsTransparent(5, 5));
}

// A mask hides every pixel of its colour, so a swatch that happened to have that colour would turn
// into a hole. The swatch must stay opaque while the background at (29, 0) stays transparent.
TEST_F(PaletteTest, AMagentaFaceKeepsItsSwatchAndADisabledFaceHasNone)
{
    const wxImage magenta = wxColourPicker::CreateColourBitmap(wxColour(255, 0, 255), wxSize(40, 24), true).ConvertToImage();
    EXPECT_FALSE(magenta.IsTransparent(5, 5));
    EXPECT_TRUE(Same(Pixel(magenta, 5, 5), wxColour(255, 0, 255)));
    EXPECT_TRUE(magenta.IsTransparent(29, 0));

    const wxImage disabled = wxColourPicker::CreateColourBitmap(wxColour(200, 10, 20), wxSize(40, 24), false).ConvertToImage();
    // No swatch is drawn when disabled, so the background shows through and only the grey arrow
    // tells that this is a colour button.
    EXPECT_TRUE(disabled.IsTransparent(5, 5));
    EXPECT_TRUE(Same(Pixel(disabled, 26, 5), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
}

TEST_F(PaletteTest, SmallButtonsLosePartsOfTheFaceInsteadOfFailing)
{
    // Taking 10 pixels off leaves nothing of 10 x 10 and less than nothing of 0 x 0, and a bitmap
    // cannot be made in such a size. The result must be valid even then.
    const wxSize sizes[] = {wxSize(22, 20), wxSize(18, 20), wxSize(15, 20), wxSize(20, 10), wxSize(12, 12),
                            wxSize(10, 10), wxSize(0, 0), wxSize(16, 11)};
    for (const wxSize& size : sizes)
    {
        const wxBitmap face = wxColourPicker::CreateColourBitmap(*wxRED, size, true);
        EXPECT_TRUE(face.IsOk()) << size.x << "x" << size.y;
    }
    // Below 23 pixels there is no swatch.
    const wxImage narrow = wxColourPicker::CreateColourBitmap(*wxRED, wxSize(22, 20), true).ConvertToImage();
    // Only a pixel that is both red and opaque counts as swatch; the colour stored under the mask
    // is never seen.
    for (int x = 0; x < narrow.GetWidth(); ++x)
        EXPECT_FALSE(Same(Pixel(narrow, x, 5), *wxRED) && !narrow.IsTransparent(x, 5)) << x;
}

TEST_F(PaletteTest, PopupsOfTheExtendedPickerShowItsRecentColours)
{
    wxColourPicker* picker = MakePicker();
    picker->m_bExtended = true;
    picker->m_colRecent[0] = wxColour(9, 8, 7);
    ClickPicker(picker);
    ASSERT_NE(picker->m_pPopup, nullptr);
    // 54 pixels higher than the plain popup, for the caption and the recent row.
    EXPECT_EQ(picker->m_pPopup->GetClientSize(), wxSize(258, 269));
    wxColourCtrl* palette = picker->m_pPopup->GetColourCtrl();
    EXPECT_TRUE(palette->m_bExtended);
    EXPECT_TRUE(Same(palette->m_colRecent[0], wxColour(9, 8, 7)));
    // The last of the 14 slots, which the test did not set: the palette gets the picker's whole
    // row, not only the slot that was changed.
    EXPECT_TRUE(Same(palette->m_colRecent[13], wxColour(182, 182, 182)));
}

// The picker holds one popup at a time, so the old one must be hidden and let go before the new
// one takes its place.
TEST_F(PaletteTest, ASecondClickReplacesThePopup)
{
    wxColourPicker* picker = MakePicker();
    ClickPicker(picker);
    wxColourPickerPopup* first = picker->m_pPopup;
    ClickPicker(picker);
    ASSERT_NE(picker->m_pPopup, nullptr);
    EXPECT_NE(picker->m_pPopup, first);
    EXPECT_FALSE(first->IsShown());
    FlushIdle();
    // Checked after the old popup's delayed end, which must not cut the link between the picker
    // and the new one.
    EXPECT_EQ(picker->m_pPopup->GetColourCtrl()->m_pPickerOwner, picker);
}

TEST_F(PaletteTest, DestroyingThePickerUntiesItsOpenPopup)
{
    wxColourPicker* picker = MakePicker();
    ClickPicker(picker);
    // Fetched first, since the picker is the only way to it here. The popup outlives the picker,
    // so the palette can still be used after the delete.
    wxColourCtrl* palette = picker->m_pPopup->GetColourCtrl();
    delete picker;
    // Were the link kept, the click below would call into a deleted picker.
    EXPECT_EQ(palette->m_pPickerOwner, nullptr);
    Click(palette, 10, 10); // reaches no owner
    FlushIdle();
    EXPECT_TRUE(m_pickerEvents.empty());
}

// GetPopupPosition works from numbers alone, so no window or fixture is needed. The corner is the
// button's bottom left, and the popup counts as 258 x 269, the extended size.
TEST(ColourPopupPlacement, OpensBelowAboveOrRightAlignedAsTheScreenAllows)
{
    const wxRect screen(0, 0, 1280, 1024);
    const wxSize button(60, 24);
    // At y = 755 the popup ends at 755 + 269 = 1024 and fits. At 756 it does not, so it goes above
    // the button, to 756 - 24 - 269 = 463. Sideways, x = 1023 would end at 1281, so the right
    // edges are aligned instead: 1023 + 60 - 258 = 825.
    const struct
    {
        wxPoint corner;
        wxPoint expected;
    } cases[] = {
        {{100, 100}, {100, 100}},                       // room below and to the right
        {{100, 1000}, {100, 1000 - 24 - 269}},          // above, ending at the button's top
        {{100, 755}, {100, 755}},                       // exactly fits
        {{100, 756}, {100, 756 - 24 - 269}},
        {{100, 1020 - 1024 + 269 - 1}, {100, 264}},     // corner above 270: below even if it does not fit
        {{1100, 100}, {1100 + 60 - 258, 100}},          // right edges line up
        {{1022, 100}, {1022, 100}},                     // 1022 + 258 = 1280 fits
        {{1023, 100}, {1023 + 60 - 258, 100}},
        {{1200, 1000}, {1200 + 60 - 258, 1000 - 24 - 269}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxColourPickerPopup::GetPopupPosition(screen, c.corner, button), c.expected)
            << c.corner.x << "," << c.corner.y;

    // A small screen: left edges below 259 and corners above 270 stay put.
    const wxRect small(0, 0, 300, 300);
    // Neither direction fits on 300 x 300, but the popup is moved only from x = 259 and y = 270
    // on. One pixel further in both, it lands at (61, -23), so the result may start above the
    // screen.
    EXPECT_EQ(wxColourPickerPopup::GetPopupPosition(small, wxPoint(258, 269), button), wxPoint(258, 269));
    EXPECT_EQ(wxColourPickerPopup::GetPopupPosition(small, wxPoint(259, 270), button),
              wxPoint(259 + 60 - 258, 270 - 24 - 269));
}
