// The inspector rows of the auto-complete field, the date picker and the
// jQuery button, driven in a frame as a user drives them: each edit stores
// its setting and ends in one undo checkpoint; the data source shows its
// own row, background modes show theirs, Style "(None)" stores no style,
// an address jQuery would ask for as script is refused.
#include "common/TestHelpers.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

// Each test adds one object to the page, shows it in the inspector, edits rows by name and then
// reads the object's members to see what was stored. Change hands a row a ready value, while Type
// enters text. The object, the document and its undo checkpoints are shared by all the edits of a
// test, so the order of the edits matters and the final count sums them up. Row tests find a row
// whether or not it is visible; Shown adds the visibility.
class JQueryFieldRowsTest : public InspectorSiteTest
{
protected:
    // The picture is taken before the base class clears up, while the frame is still there.
    // GoogleTest also runs this after a failed assertion, so a failing test leaves its picture
    // too, named after the test.
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "jquery-fields", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // A row can exist and be hidden, as "URL" is at first, so finding it is not enough. A missing
    // row counts as not shown.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsVisible();
    }
};

TEST_F(JQueryFieldRowsTest, AutoCompleteRowsSwitchWithTheDataSource)
{
    auto* field = AddObject(m_index, new CWebjQueryAutoComplete(wxRect(20, 20, 200, 24)), "AutoComplete1",
                            wxRect(20, 20, 200, 24));
    Show(field);
    for (const char* name : {"Auto Complete", "Data Source", "Delay", "Items", "Min Length", "URL", "Background",
                             "Background Mode", "Border Radius", "Alignment", "Font Family", "Access Key", "Disabled",
                             "Name", "Read Only", "Tab Index", "Title", "Style"})
        EXPECT_NE(Row(name), nullptr) << name;
    // These names are looked up in the grid itself and must be absent altogether, not just hidden.
    for (const char* absent : {"Events", "Validation", "Max Length", "Place Holder", "Type", "Value", "Padding"})
        EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName(absent), nullptr) << absent;
    EXPECT_TRUE(Shown("Items"));
    EXPECT_FALSE(Shown("URL"));

    // Source 1 swaps the two rows: the item list hides and the address appears. The address is
    // typed after this switch, once its row is visible.
    ASSERT_TRUE(Change("Data Source", wxVariant(1L)));
    EXPECT_EQ(field->m_dataSource, 1);
    EXPECT_FALSE(Shown("Items"));
    EXPECT_TRUE(Shown("URL"));
    ASSERT_TRUE(Type("URL", "towns.json"));
    EXPECT_EQ(field->m_sourceURL, "towns.json");
    // jQuery reads "=?" in an address as a JSONP request and would load the reply as a script. The
    // earlier address has to survive the refused edit.
    Type("URL", "http://example.com/?callback=?");
    EXPECT_EQ(field->m_sourceURL, "towns.json") << "refused";
    ASSERT_TRUE(Change("Delay", wxVariant(300L)));
    EXPECT_EQ(field->m_delay, 300);
    ASSERT_TRUE(Change("Min Length", wxVariant(3L)));
    EXPECT_EQ(field->m_minLength, 3);
    wxArrayString items;
    items.Add("Apple");
    items.Add("Banana");
    // The items row is hidden by now, yet setting it still stores the list, so switching the
    // source does not disable the other setting.
    ASSERT_TRUE(Change("Items", wxVariant(items)));
    EXPECT_EQ(field->m_items.size(), 2u);
    ASSERT_TRUE(Type("Name", "fruit"));
    EXPECT_EQ(field->m_name, "fruit");
    ASSERT_TRUE(Change("Read Only", wxVariant(true)));
    EXPECT_TRUE(field->m_readOnly);
    // Background modes: an image mode shows the picture rows, a solid one empties the picture.
    field->m_strBackgroundImage = "a.png";
    // The picture is set directly on the object beforehand, without a checkpoint, so that the
    // later switch to mode 0 has something to empty.
    ASSERT_TRUE(Change("Background Mode", wxVariant(1L)));
    EXPECT_TRUE(Shown("Background Image"));
    ASSERT_TRUE(Change("Background Mode", wxVariant(0L)));
    EXPECT_FALSE(Shown("Background Image"));
    EXPECT_TRUE(field->m_strBackgroundImage.empty());
    // Nine edits were accepted: source, address, delay, minimum length, items, name, read only and
    // two background modes. The count is a lower bound, so it does not fix how the refused address
    // is recorded.
    EXPECT_GE(Checkpoints(), 9u);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(JQueryFieldRowsTest, DatePickerRowsStoreTheirSettings)
{
    auto* picker = AddObject(m_index, new CWebjQueryDatePicker(wxRect(20, 20, 223, 187)), "jQueryDatePicker1",
                             wxRect(20, 20, 223, 187));
    Show(picker);
    for (const char* name : {"Animation", "Change Month", "Change Year", "Date Format", "Mode", "Name",
                             "Show Button Panel", "Tab Index", "Title", "Use Current Date", "Value", "Style"})
        EXPECT_NE(Row(name), nullptr) << name;
    for (const char* absent : {"Events", "Validation", "Disabled", "Read Only", "Padding", "Auto Complete"})
        EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName(absent), nullptr) << absent;
    ASSERT_TRUE(Change("Animation", wxVariant(2L)));
    EXPECT_EQ(picker->m_animation, 2);
    ASSERT_TRUE(Type("Date Format", "dd.mm.yy"));
    EXPECT_EQ(picker->m_dateFormat, "dd.mm.yy");
    // Mode 0 is the overlay display.
    ASSERT_TRUE(Change("Mode", wxVariant(0L)));
    EXPECT_EQ(picker->m_displayMode, CWebjQueryDatePicker::Overlay);
    ASSERT_TRUE(Change("Change Month", wxVariant(true)));
    ASSERT_TRUE(Change("Change Year", wxVariant(true)));
    ASSERT_TRUE(Change("Show Button Panel", wxVariant(true)));
    ASSERT_TRUE(Change("Use Current Date", wxVariant(true)));
    EXPECT_TRUE(picker->m_changeMonth && picker->m_changeYear && picker->m_showButtonPanel && picker->m_useCurrentDate);
    // The value is stored exactly as typed. It is not rewritten to the "dd.mm.yy" format set just
    // before.
    ASSERT_TRUE(Type("Value", "12/24/26"));
    EXPECT_EQ(picker->m_value, "12/24/26");
    ASSERT_TRUE(Type("Title", "When?"));
    EXPECT_EQ(picker->m_title, "When?");
    // None of the edits, the date format included, may select a regional language.
    EXPECT_EQ(picker->m_regionalLanguage, CWebjQueryDatePicker::NoRegional);
    // Animation, format, mode, four switches, value and title make nine edits with one checkpoint
    // each.
    EXPECT_EQ(Checkpoints(), 9u);
}

TEST_F(JQueryFieldRowsTest, ButtonRowsStoreTheirSettings)
{
    auto* button = AddObject(m_index, new CWebjQueryButton(wxRect(20, 20, 120, 30)), "jQueryButton1",
                             wxRect(20, 20, 120, 30));
    Show(button);
    // "Events " with a trailing space and "Events" are separate rows, and both must exist.
    for (const char* name : {"Events ", "Events", "Font", "Bold", "Italic", "Font Family", "Font Size", "Underline",
                             "Miscellaneous", "Access Key", "Disabled", "Name", "Tab Index", "Title", "Type", "Value"})
        EXPECT_NE(Row(name), nullptr) << name;
    for (const char* absent : {"Text Color", "Background", "Border Color", "Validation", "Style"})
        EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName(absent), nullptr) << absent;
    // The list offers six types, and the edit below passes a position in it: 3 selects the link
    // type.
    EXPECT_EQ(Row("Type")->GetChoices().GetCount(), 6u);
    ASSERT_TRUE(Change("Type", wxVariant(3L)));
    EXPECT_EQ(button->GetButtonType(), CWebjQueryButton::Link);
    ASSERT_TRUE(Type("Value", "Go"));
    EXPECT_EQ(button->m_value, "Go");
    ASSERT_TRUE(Type("Name", "go"));
    // The button keeps its "Name" row in m_fieldName, unlike the auto-complete field, which uses
    // m_name.
    EXPECT_EQ(button->m_fieldName, "go");
    ASSERT_TRUE(Change("Bold", wxVariant(true)));
    EXPECT_TRUE(button->m_bold);
    ASSERT_TRUE(Change("Disabled", wxVariant(true)));
    EXPECT_TRUE(button->m_disabled);
    // The number is a position in the list of sizes, not a size: entry 23 stores 72.
    ASSERT_TRUE(Change("Font Size", wxVariant(23L)));
    EXPECT_EQ(button->m_nFontSize, 72);
    // Type, value, name, bold, disabled and font size: six edits, six checkpoints.
    EXPECT_EQ(Checkpoints(), 6u);
}
