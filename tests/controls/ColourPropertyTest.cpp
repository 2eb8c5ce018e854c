// Colour rows of the inspector: what typing gives, what is refused, the
// colour dialog behind the custom entry and the button, and the palette
// popup of the program's colour rows.
#include "InspectorFixture.h"
#include "common/TestHelpers.h"

#include "controls/ColourCtrl.h"
#include "controls/ColourPickerPopup.h"
#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"

#include <wx/colordlg.h>

namespace
{
// Checks IsOk before reading the channels, because an invalid wxColour has none to read. Alpha is
// printed too, since SameColour compares it and a mismatch could lie there alone.
void PrintColour(const wxColour& colour, std::ostream* os)
{
    if (!colour.IsOk())
        *os << "(no colour)";
    else
        *os << "(" << int(colour.Red()) << "," << int(colour.Green()) << "," << int(colour.Blue()) << ","
            << int(colour.Alpha()) << ")";
}

::testing::AssertionResult SameColour(const wxColour& expected, const wxColour& actual)
{
    // Two colours match when both are invalid, or when both are valid with equal packed RGBA
    // values. Validity is compared first, so an unset row can be checked against wxNullColour
    // without reading its channels. Alpha counts: (10,20,30,40) does not match (10,20,30).
    if (expected.IsOk() == actual.IsOk() &&
        (!expected.IsOk() || (expected.GetRGBA() == actual.GetRGBA())))
        return ::testing::AssertionSuccess();
    std::ostringstream text;
    text << "expected ";
    PrintColour(expected, &text);
    text << ", got ";
    PrintColour(actual, &text);
    return ::testing::AssertionFailure() << text.str();
}

// One line of the typing table: the text entered, the colour the row must then hold, and the text
// it must then show.
struct TypedColour
{
    const char* text;
    wxColour colour; // null: cleared
    // Carries no alpha: (10,20,30,40) is shown as #0A141E, just like the opaque (10,20,30), so the
    // colour itself has to be compared as well.
    const char* shown;
};

class ColourRowTest : public InspectorTest
{
protected:
    // The grid owns the row once it is appended, so a test must neither delete it nor use the
    // pointer after m_grid->Clear().
    wxColourPropertyVrn* AddRow(const wxColour& colour = wxColour(1, 2, 3))
    {
        auto* row = new wxColourPropertyVrn("Color", wxPG_LABEL, colour);
        m_grid->Append(row);
        return row;
    }
};
} // namespace

TEST_F(ColourRowTest, TypedColoursBecomeTheRowValue)
{
    // Channels outside 0 to 255 are clamped, not refused: (300,-5,30,40) gives red 255 and green
    // 0, shown as #FF001E. Blanks around the text and around the numbers are ignored, and a text
    // of blanks alone clears the row just as an empty one does.
    const TypedColour cases[] = {
        {"#12ab56", wxColour(18, 171, 86), "#12AB56"},
        {"  #12ab56 ", wxColour(18, 171, 86), "#12AB56"},
        {"(10, 20, 30)", wxColour(10, 20, 30), "#0A141E"},
        {"(10,20,30,40)", wxColour(10, 20, 30, 40), "#0A141E"},
        {"( 10 , 20 , 30 , 40 )", wxColour(10, 20, 30, 40), "#0A141E"},
        {"(300,-5,30,40)", wxColour(255, 0, 30, 40), "#FF001E"},
        {"rgb(1, 2, 3)", wxColour(1, 2, 3), "#010203"},
        {"Red", wxColour(255, 0, 0), "Red"},
        {"   ", wxNullColour, ""},
        {"", wxNullColour, ""},
    };
    for (const TypedColour& c : cases)
    {
        SCOPED_TRACE(c.text);
        wxColourPropertyVrn* row = AddRow(wxColour(1, 2, 3));
        // m_changes outlives each pass, so it is emptied here to make the count below belong to
        // this text alone.
        m_changes.clear();
        EXPECT_TRUE(Type(row, c.text));
        // Fatal on purpose: the next line reads element 0.
        ASSERT_EQ(m_changes.size(), 1u);
        EXPECT_EQ(m_changes[0], row);
        EXPECT_TRUE(SameColour(c.colour, wxColourPropertyEx::GetColourValue(row->GetValue())));
        // Clearing leaves the row unspecified, which is a state of its own and not black or white.
        EXPECT_EQ(row->IsValueUnspecified(), !c.colour.IsOk());
        EXPECT_EQ(row->GetValueAsString(), c.shown);
        EXPECT_TRUE(m_grid->m_errors.empty());
        // Deletes the row, so the next pass can append one of the same name.
        m_grid->Clear();
    }
}

TEST_F(ColourRowTest, TextsThatAreNoColourAreRefusedWithAMessage)
{
    // Covers too few and too many numbers, letters in place of numbers, a word that is not a
    // listed colour, and a hex text with five digits instead of six.
    const char* const texts[] = {"(10,20)", "banana", "(10,20,30,40,50)", "(a,b,c,d)", "(10,20,x,40)", "#12ab5"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        wxColourPropertyVrn* row = AddRow(wxColour(1, 2, 3));
        m_changes.clear();
        m_grid->m_errors.clear();
        EXPECT_FALSE(Type(row, text));
        // A refused text must leave no trace: no change is reported and the row keeps the colour
        // it had before.
        EXPECT_TRUE(m_changes.empty());
        EXPECT_TRUE(SameColour(wxColour(1, 2, 3), wxColourPropertyEx::GetColourValue(row->GetValue())));
        ASSERT_EQ(m_grid->m_errors.size(), 1u);
        // The message quotes the text without outer blanks: Trim() cuts the right end and
        // Trim(false) the left. The expected string is built by the same function the row uses, so
        // only the check for #RRGGBB below pins its wording.
        EXPECT_EQ(m_grid->m_errors[0], wxColourPropertyEx::GetInvalidColourMessage(wxString(text).Trim().Trim(false)));
        EXPECT_TRUE(m_grid->m_errors[0].Contains("#RRGGBB"));
        m_grid->Clear();
    }
}

TEST_F(ColourRowTest, CustomColoursAreShownInUpperCaseHexAndListedOnesByName)
{
    wxColourPropertyVrn* row = AddRow(wxColour(0x12, 0xab, 0x56));
    EXPECT_EQ(row->GetValueAsString(), "#12AB56");
    // An invalid colour given to the constructor becomes white, unlike an empty text typed later,
    // which unsets the row. The second name is needed because both rows are in the grid at once.
    wxColourPropertyVrn* white = new wxColourPropertyVrn("Color", "Color2", wxColour());
    m_grid->Append(white);
    EXPECT_TRUE(SameColour(*wxWHITE, wxColourPropertyEx::GetColourValue(white->GetValue())));
    EXPECT_EQ(white->GetValueAsString(), "White");
}

TEST_F(ColourRowTest, TypingTheCustomEntryOpensTheColourDialogWithTheProjectColours)
{
    // Each slot gets its own value with three different factors, so slot 15 is (15,30,45), and a
    // shifted slot or swapped channels would be noticed.
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        m_doc.m_colCustom[i] = wxColour(i, 2 * i, 3 * i);
    wxColourPropertyEx* row = new wxColourPropertyEx("Color", wxPG_LABEL, wxColour(1, 2, 3));
    m_grid->Append(row);

    // Cancel keeps the colour and reports nothing.
    std::vector<wxColour> seeded;
    // Stands in for the user: it is called with the dialog being shown, and the id it returns is
    // the dialog's result. It captures the local vector by reference, so it must not be called
    // after this test has ended.
    m_answer = [&](wxDialog& dialog) {
        wxColourDialog* colours = wxDynamicCast(&dialog, wxColourDialog);
        EXPECT_NE(colours, nullptr);
        // The EXPECT above does not stop the handler, so this return keeps a dialog of another
        // class from being used through a null pointer.
        if (!colours)
            return static_cast<int>(wxID_CANCEL);
        seeded.clear();
        for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
            seeded.push_back(colours->GetColourData().GetCustomColour(i));
        EXPECT_TRUE(SameColour(wxColour(1, 2, 3), colours->GetColourData().GetColour()));
        return static_cast<int>(wxID_CANCEL);
    };
    TypeAndEnter(row, "Custom");
    EXPECT_EQ(m_dialogsShown, 1);
    // Fatal, because the loop below indexes the vector by slot.
    ASSERT_EQ(seeded.size(), 16u);
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        EXPECT_TRUE(SameColour(wxColour(i, 2 * i, 3 * i), seeded[i])) << i;
    EXPECT_TRUE(m_changes.empty());
    EXPECT_TRUE(SameColour(wxColour(1, 2, 3), wxColourPropertyEx::GetColourValue(row->GetValue())));
    EXPECT_TRUE(m_grid->m_errors.empty());

    // OK hands the chosen colour to the grid.
    m_answer = [&](wxDialog& dialog) {
        // The choice is written into the dialog's own colour data, where the row looks for it
        // after OK.
        static_cast<wxColourDialog&>(dialog).GetColourData().SetColour(wxColour(40, 50, 60));
        return static_cast<int>(wxID_OK);
    };
    TypeAndEnter(row, "Custom");
    // The cancelled round added nothing to m_changes, so this one entry comes from the second
    // round.
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_TRUE(SameColour(wxColour(40, 50, 60), wxColourPropertyEx::GetColourValue(row->GetValue())));
}

TEST_F(ColourRowTest, ButtonOfTheBaseRowOpensTheColourDialog)
{
    wxColourPropertyEx* row = new wxColourPropertyEx("Color", wxPG_LABEL, wxColour(1, 2, 3));
    m_grid->Append(row);

    // No m_answer is set yet, and the dialog then ends without a choice, so this click shows one
    // dialog and changes nothing.
    ClickButton(row);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_TRUE(m_changes.empty());

    m_answer = [](wxDialog& dialog) {
        static_cast<wxColourDialog&>(dialog).GetColourData().SetColour(wxColour(7, 8, 9));
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_TRUE(SameColour(wxColour(7, 8, 9), wxColourPropertyEx::GetColourValue(row->GetValue())));
}

TEST_F(ColourRowTest, DialogIsNotOpenedOutsideTheRowsOwnEvents)
{
    wxColourPropertyEx* row = new wxColourPropertyEx("Color", wxPG_LABEL, wxColour(1, 2, 3));
    m_grid->Append(row);
    wxVariant value;
    // Called directly, not from a grid event of the row: it must return false without showing a
    // dialog.
    EXPECT_FALSE(row->QueryColourFromUser(value));
    EXPECT_EQ(m_dialogsShown, 0);
    // Out-of-range choice indexes give nothing instead of asserting.
    EXPECT_FALSE(row->IntToValue(value, -1, 0));
    EXPECT_FALSE(row->IntToValue(value, 1000, 0));
}

TEST_F(ColourRowTest, DefaultRowsAreWhiteAndCreatableByName)
{
    // Creation by name goes through the wxWidgets class table, so it works only while the class is
    // registered there with a default constructor.
    wxObject* created = wxCreateDynamicObject("wxColourPropertyVrn");
    ASSERT_NE(created, nullptr);
    wxColourPropertyVrn* row = wxDynamicCast(created, wxColourPropertyVrn);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(SameColour(*wxWHITE, wxColourPropertyEx::GetColourValue(row->GetValue())));
    // The row was never appended to a grid, so the test has to delete it.
    delete row;
    wxObject* base = wxCreateDynamicObject("wxColourPropertyEx");
    EXPECT_NE(wxDynamicCast(base, wxColourPropertyEx), nullptr);
    delete base;
}

// ---- The palette popup of the program's colour rows ----------------------------

namespace
{
// The row's m_pPopup is null while no palette is open, so the button has to be clicked first.
wxColourPickerPopup* OpenPopup(InspectorTest& /*test*/, wxColourPropertyVrn* row)
{
    return row->m_pPopup;
}

// Left click at a point of the palette.
void ClickPalette(wxColourCtrl* palette, int x, int y)
{
    // The event is processed before this function returns, so callers can check its effect on the
    // next line.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(x, y));
    down.SetEventObject(palette);
    palette->GetEventHandler()->ProcessEvent(down);
}

// Cells are 18 pixels square, 14 to a row, starting 3 pixels from the edges. Index 97 is column 13
// of row 6, so its centre is (3 + 234 + 9, 3 + 108 + 9) = (246, 120).
wxPoint CellCentre(int index)
{
    return wxPoint(3 + 18 * (index % 14) + 9, 3 + 18 * (index / 14) + 9);
}
} // namespace

TEST_F(ColourRowTest, ButtonOpensThePaletteWithTheRowColourAndTheRecentProjectColours)
{
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        m_doc.m_colCustom[i] = wxColour(16 * i, 16 * i, 16 * i);
    m_doc.m_colCustom[0] = wxColour(255, 0, 0);
    m_doc.m_colCustom[1] = wxColour(0, 255, 0);
    m_doc.m_colCustom[2] = wxColour(0, 0, 255);
    wxColourPropertyVrn* row = AddRow(wxColour(254, 0, 254));

    ClickButton(row);
    wxColourPickerPopup* popup = OpenPopup(*this, row);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(m_dialogsShown, 0);
    wxColourCtrl* palette = popup->GetColourCtrl();
    EXPECT_TRUE(palette->m_bExtended);
    // The width follows from the cell grid: 14 cells of 18 pixels and a margin of 3 on both sides
    // make 258.
    EXPECT_EQ(palette->GetClientSize(), wxSize(258, 269));
    EXPECT_EQ(palette->m_pPropertyOwner, row);
    EXPECT_TRUE(SameColour(wxColour(254, 0, 254), palette->GetColour()));
    for (int i = 0; i < wxColourCtrl::RecentCount; ++i)
        EXPECT_TRUE(SameColour(m_doc.m_colCustom[i], palette->m_colRecent[i])) << i;
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(ColourRowTest, ChoosingInThePaletteChangesTheRowOnceAndRecordsTheColour)
{
    wxColourPropertyVrn* row = AddRow(wxColour(1, 2, 3));
    ClickButton(row);
    wxColourPickerPopup* popup = row->m_pPopup;
    ASSERT_NE(popup, nullptr);

    // Row 6, column 13, counted from zero.
    const wxPoint gold = CellCentre(6 * 14 + 13); // "Gold"
    ClickPalette(popup->GetColourCtrl(), gold.x, gold.y);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0], row);
    EXPECT_TRUE(SameColour(wxColour(255, 215, 0), wxColourPropertyEx::GetColourValue(row->GetValue())));
    // The row lets go of its popup during the click itself, before any idle work has run.
    EXPECT_EQ(row->m_pPopup, nullptr);
    FlushIdle();

    // The next popup of any colour row shows it first among the recent colours.
    EXPECT_TRUE(SameColour(wxColour(255, 215, 0), m_doc.m_colCustom[0]));
    wxColourPropertyVrn* other = new wxColourPropertyVrn("Color", "Color2", wxColour(9, 9, 9));
    m_grid->Append(other);
    ClickButton(other);
    ASSERT_NE(other->m_pPopup, nullptr);
    EXPECT_TRUE(SameColour(wxColour(255, 215, 0), other->m_pPopup->GetColourCtrl()->m_colRecent[0]));
}

TEST_F(ColourRowTest, AClickOnNoColourClosesThePaletteWithoutAChange)
{
    const wxColour before = m_doc.m_colCustom[0];
    wxColourPropertyVrn* row = AddRow(wxColour(1, 2, 3));
    ClickButton(row);
    ASSERT_NE(row->m_pPopup, nullptr);
    // The palette pointer is taken from the popup before the click, as m_pPopup is null
    // afterwards.
    ClickPalette(row->m_pPopup->GetColourCtrl(), 100, 200); // the caption of the recent row
    EXPECT_EQ(row->m_pPopup, nullptr);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_TRUE(SameColour(before, m_doc.m_colCustom[0]));
    FlushIdle();
}

TEST_F(ColourRowTest, TwoClicksLeaveOnePopup)
{
    wxColourPropertyVrn* row = AddRow();
    ClickButton(row);
    wxColourPickerPopup* first = row->m_pPopup;
    ASSERT_NE(first, nullptr);
    ClickButton(row);
    ASSERT_NE(row->m_pPopup, nullptr);
    // The first popup is hidden and untied from the row but can still be read here. It is not
    // touched after FlushIdle, when deferred destruction may have run.
    EXPECT_NE(row->m_pPopup, first);
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(first->GetColourCtrl()->m_pPropertyOwner, nullptr);
    FlushIdle();
    // The end of the first popup must not untie the second one, which belongs to the same row.
    EXPECT_EQ(row->m_pPopup->GetColourCtrl()->m_pPropertyOwner, row);
}

TEST_F(ColourRowTest, ClearingTheInspectorWithAnOpenPaletteUntiesIt)
{
    wxColourPropertyVrn* row = AddRow();
    ClickButton(row);
    wxColourPickerPopup* popup = row->m_pPopup;
    ASSERT_NE(popup, nullptr);
    // Fetched before Clear, because the row and its m_pPopup are gone afterwards.
    wxColourCtrl* palette = popup->GetColourCtrl();
    m_grid->Clear(); // deletes the row
    EXPECT_EQ(palette->m_pPropertyOwner, nullptr);
    // A click that still reaches the palette finds no owner.
    ClickPalette(palette, 10, 10);
    FlushIdle();
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(ColourRowTest, AnUnsetRowOpensThePaletteWithNoCellSelected)
{
    wxColourPropertyVrn* row = AddRow(wxColour(1, 2, 3));
    ASSERT_TRUE(Type(row, ""));
    ASSERT_TRUE(row->IsValueUnspecified());
    ClickButton(row);
    ASSERT_NE(row->m_pPopup, nullptr);
    // An invalid colour is how the palette says that no cell is selected.
    EXPECT_FALSE(row->m_pPopup->GetColourCtrl()->GetColour().IsOk());
}

TEST_F(ColourRowTest, WithoutAnOpenProjectThePaletteShowsTheGreyRamp)
{
    // Takes the document away before the button is clicked, so the recent colours cannot come from
    // a project.
    CBriselUi::Install(nullptr);
    wxColourPropertyVrn* row = AddRow();
    ClickButton(row);
    ASSERT_NE(row->m_pPopup, nullptr);
    for (int k = 0; k < wxColourCtrl::RecentCount; ++k)
        EXPECT_TRUE(SameColour(wxColour(14 * k, 14 * k, 14 * k), row->m_pPopup->GetColourCtrl()->m_colRecent[k]));
    // Choosing still reaches the row.
    ClickPalette(row->m_pPopup->GetColourCtrl(), 10, 10);
    ASSERT_EQ(m_changes.size(), 1u);
    // The point (10, 10) lies in the first cell, which spans 3 to 20 in both directions and is
    // black.
    EXPECT_TRUE(SameColour(*wxBLACK, wxColourPropertyEx::GetColourValue(row->GetValue())));
}
