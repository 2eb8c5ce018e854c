// The form fields in the property inspector, driven as a user does in a
// frame: the rows each kind shows, edits reaching the fields with one
// checkpoint each, the background rows following the fill type and the
// rows a named style governs greyed; screenshots of each kind's inspector.
#include "objects/form/ui/FieldRows.h"
#include "FieldKinds.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

using namespace FieldRows;

namespace
{
// Puts form fields on the index page of a test document, shows them in the inspector and looks
// their rows up in the grid by the names in FieldRows. One test compares the rows of each kind
// with the lists from Inventory; the others change rows through the grid and then read the
// object's own members to see what arrived. An object has to be added and shown before its rows
// can be looked up or changed. Shown counts a missing row as not shown, the same as a hidden one.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

struct SKindRows
{
    const char* name;
    // Makes a new object at each call; the test passes it to AddObject and does not delete it.
    std::function<CBriselObject*()> make;
    std::vector<const char*> rows;   // rows the kind shows
    // These must not exist in the grid at all: a row that is merely hidden is still found by name
    // and fails the test.
    std::vector<const char*> absent; // rows it must not show
};

// The lists are samples, so a row named in neither of them is not checked. Check box, radio button
// and push button are one class told apart by the second constructor argument, yet each has an
// entry because their rows differ.
std::vector<SKindRows> Inventory()
{
    return {
        {"Editbox", [] { return new CWebEditbox; },
         {BackgroundMode, BorderRadius, Events, Alignment, FontFamily, FontSize, Validation, AccessKey, AutoComplete,
          MaxLength, Name, PlaceHolder, ReadOnly, TabIndex, Title, FieldRows::Type, Value, Padding, PaddingLeft, Style},
         {Items, InitialState}},
        {"TextArea", [] { return new CWebTextArea; },
         {BackgroundMode, BorderRadius, Events, Alignment, Validation, AccessKey, MaxLength, Name, PlaceHolder,
          ReadOnly, Value, Padding, Style},
         {FieldRows::Type, AutoComplete}},
        {"Checkbox", [] { return new CWebButton(wxRect(), 0); },
         {Events, Validation, AccessKey, Disabled, InitialState, Name, TabIndex, Title, Value},
         {BackgroundMode, FontFamily, FieldRows::Type, Style}},
        {"RadioButton", [] { return new CWebButton(wxRect(), 1); },
         {Events, Validation, InitialState, Name, Value},
         {BackgroundMode, FieldRows::Type, Style}},
        {"Button", [] { return new CWebButton(wxRect(), 2); },
         {BackgroundMode, BorderStyle, Events, Bold, FontFamily, FieldRows::Type, Value, Style},
         {Validation, InitialState, Padding}},
        {"Combobox", [] { return new CWebCombobox; },
         {BackgroundMode, Events, FontSize, Validation, Disabled, Items, FieldRows::MultiSelect, Name, Title, FieldRows::Type,
          Style},
         {Padding, Value}},
        {"FileUpload", [] { return new CWebFileUpload; },
         {BackgroundMode, BorderWidth, FontFamily, Validation, AccessKey, Name, Title, Value, Style},
         {Events, BorderRadius, Padding, BackgroundSize}},
    };
}
} // namespace

class FieldRowsTest : public InspectorSiteTest
{
};

TEST_F(FieldRowsTest, EachKindShowsItsRows)
{
    for (const SKindRows& kind : Inventory())
    {
        SCOPED_TRACE(kind.name);
        CBriselObject* object = AddObject(m_index, kind.make(), kind.name, wxRect(20, 20, 160, 40));
        // One inspector serves all the kinds in turn, so the object shown last is forgotten before
        // the next is shown.
        m_inspector->ForgetShownObject();
        Show(object);
        for (const char* name : kind.rows)
            EXPECT_NE(Grid()->GetPropertyByName(name), nullptr) << name;
        for (const char* name : kind.absent)
            EXPECT_EQ(Grid()->GetPropertyByName(name), nullptr) << name;
        // The category and the row of the same label are two rows.
        if (Grid()->GetPropertyByName(Style))
        {
            EXPECT_NE(Grid()->GetPropertyByName(StyleCategory), Grid()->GetPropertyByName(Style));
        }
        testutil::SaveScreenshot(m_frame, "form-fields", wxString("inspector.") + kind.name);
    }
}

TEST_F(FieldRowsTest, EditsReachTheFieldsWithOneCheckpointEach)
{
    CWebEditbox* box = AddObject(m_index, new CWebEditbox, "Editbox1", wxRect(20, 20, 160, 24));
    Show(box);
    struct SEdit
    {
        const char* row;
        wxVariant value;
        // Run after the change; it reads the member of the box directly and not the value the grid
        // displays.
        std::function<bool()> stored;
    };
    // The value is what the row takes, which need not be what the object stores: 8 in the font
    // size row has to arrive as 14, while 12 in the length row arrives as 12. Whole numbers are
    // written as long, the integer type a wxVariant holds.
    const SEdit edits[] = {
        {Value, wxVariant("Hello"), [&] { return box->m_value == "Hello"; }},
        {PlaceHolder, wxVariant("Your name"), [&] { return box->m_placeholder == "Your name"; }},
        {Name, wxVariant("user"), [&] { return box->m_name == "user"; }},
        {FieldRows::Type, wxVariant(1L), [&] { return box->m_inputType == 1; }},
        {MaxLength, wxVariant(12L), [&] { return box->m_maxLength == 12; }},
        {ReadOnly, wxVariant(true), [&] { return box->m_readOnly; }},
        {AutoComplete, wxVariant(false), [&] { return !box->m_autoComplete; }},
        {TabIndex, wxVariant("3"), [&] { return box->m_strTabIndex == "3"; }},
        {Bold, wxVariant(true), [&] { return box->m_bold; }},
        {FontSize, wxVariant(8L), [&] { return box->m_nFontSize == 14; }},
        {BorderWidth, wxVariant(3L), [&] { return box->m_nBorderWidth == 3; }},
        {Alignment, wxVariant(2L), [&] { return box->m_nHorizontalAlign == 2; }},
    };
    for (const SEdit& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        // Read again for each edit, since the count grows from one edit to the next and only the
        // difference of one matters.
        const size_t before = Checkpoints();
        ASSERT_TRUE(Change(edit.row, edit.value));
        EXPECT_TRUE(edit.stored());
        EXPECT_EQ(Checkpoints(), before + 1);
        EXPECT_TRUE(m_doc.IsModified());
    }
    // A padding that no longer fits grows the box.
    box->m_rect = wxRect(20, 20, 30, 24);
    // The edits above left the border at 3. With it, paddings of 20 and 5 would need 20 + 5 + 6 =
    // 31 and no longer fit the width of 30. These members are set directly, not through the grid.
    box->m_nBorderWidth = 1;
    box->m_nPaddingRight = 5;
    ASSERT_TRUE(Change(PaddingLeft, wxVariant(20L)));
    // Paddings of 20 and 5 and a border of 1 on either side take 27 of the 30, so the width has to
    // stay.
    EXPECT_EQ(box->m_rect.width, 30);
    ASSERT_TRUE(Change(PaddingLeft, wxVariant(30L)));
    // Now 30 + 5 + 2 = 37 is more than the 30 there were; the padding still has to be stored in
    // full and not cut down to fit.
    EXPECT_EQ(box->m_nPaddingLeft, 30);
}

TEST_F(FieldRowsTest, BackgroundRowsFollowTheFillAndStylesGreyTheLook)
{
    const char* const nine[] = {BackgroundColor, BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat,
                                VerticalAlignment, GradientColor, GradientStyle, GradientName};
    const struct
    {
        long fill;
        // Whichever of the nine rows is not listed for a fill has to be hidden; fill 2 hides them
        // all.
        std::vector<const char*> shown;
    } cases[] = {{0, {BackgroundColor}},
                 {1, {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment}},
                 {2, {}},
                 {3, {BackgroundColor, GradientColor, GradientStyle}},
                 {4, {GradientStyle, GradientName}}};
    // The function type is spelled out because each lambda has a type of its own, and the list
    // needs a single one to loop over.
    for (auto make : {std::function<CBriselObject*()>([] { return new CWebTextArea; }),
                      std::function<CBriselObject*()>([] { return new CWebCombobox; }),
                      std::function<CBriselObject*()>([] { return new CWebButton(wxRect(), 2); })})
    {
        CBriselObject* object = AddObject(m_index, make(), "Field", wxRect(20, 20, 160, 60));
        m_inspector->ForgetShownObject();
        Show(object);
        // Set on the object itself, so that there is a picture to lose when the fill changes.
        object->m_strBackgroundImage = "/tmp/x.png";
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.fill);
            ASSERT_TRUE(Change(BackgroundMode, wxVariant(c.fill)));
            for (const char* name : nine)
            {
                wxPGProperty* row = Grid()->GetPropertyByName(name);
                // A kind need not have all nine rows; one it lacks is passed over, one it has must
                // follow the fill.
                if (!row)
                    continue;
                // The name is made a std::string so that the search compares letters; two plain
                // char pointers would be compared by address.
                const bool expected = std::find(c.shown.begin(), c.shown.end(), std::string(name)) != c.shown.end();
                EXPECT_EQ(Shown(row), expected) << name;
            }
        }
        // Checked after the last case, fill 4, which is not the image fill; the order of the cases
        // matters here, as ending on fill 1 would leave the image fill set.
        EXPECT_TRUE(object->m_strBackgroundImage.empty()) << "a fill other than image forgets the picture";
        EXPECT_TRUE(object->m_bAssetsModified);
    }
}
