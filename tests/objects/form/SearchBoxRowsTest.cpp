// The site search box in the property inspector: every row under a name of
// its own (the box's and the results' rows of one label apart), the one
// result-target row of each result type, edits reaching their own field
// with one checkpoint each, the background rows following the fill, and a
// named style greying the box's look but no results row.
#include "objects/form/WebSearch.h"
#include "objects/form/ui/FieldRows.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/propgrid/propgrid.h>

using namespace FieldRows;

namespace
{
// A missing row counts as not shown, so callers need not test for null first.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

// The position in this list is the result type that shows the row, so type 2 goes with "Result
// ID". Type 4 is past the end and shows none of them.
const char* const kTargets[] = {"Result Popup Settings", "Result Frame", "Result ID", "Result Page"};

// Counts the assertions the toolkit raises (a row name used twice).
struct CAssertCount
{
    // The handler is a plain function with no object to write to, so the count lives in a static
    // shared by all instances. The constructor sets it to 0, and the destructor puts the previous
    // handler back, so counting lasts just as long as the object.
    static int& Count()
    {
        static int count = 0;
        return count;
    }
    CAssertCount() : m_old(wxSetAssertHandler(&CAssertCount::Handle)) { Count() = 0; }
    ~CAssertCount() { wxSetAssertHandler(m_old); }
    static void Handle(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++Count(); }
    wxAssertHandler_t m_old;
};
} // namespace

class SearchBoxRows : public InspectorSiteTest
{
};

TEST_F(SearchBoxRows, OneRowPerNameAndOneTargetRowPerResultType)
{
    CWebSearch* box = AddObject(m_index, new CWebSearch, "SiteSearch1", wxRect(20, 20, 200, 24));
    for (int type : {0, 1, 2, 3, 4})
    {
        SCOPED_TRACE(type);
        box->m_resultType = type;
        // The type was changed in the object and not through the grid, so the inspector has to
        // drop what it shows before Show fills the rows again.
        m_inspector->ForgetShownObject();
        // Must exist before Show, because a doubled row name raises its assertion while the rows
        // are being built.
        CAssertCount asserts;
        Show(box);
        EXPECT_EQ(CAssertCount::Count(), 0) << "every row has a name of its own";
        for (int target = 0; target < 4; ++target)
            EXPECT_EQ(Shown(Row(kTargets[target])), target == type) << kTargets[target];
    }
    // The rows of one label are two rows showing two fields.
    for (const char* name : {BackgroundColor, FontFamily, FontSize, TextColor})
    {
        wxPGProperty* own = Row(name);
        // The grid finds rows by name, so the results rows carry the prefix "Results " in their
        // name while their label stays the same as the box's.
        wxPGProperty* results = Row(wxString("Results ") + name);
        ASSERT_NE(own, nullptr) << name;
        ASSERT_NE(results, nullptr) << name;
        EXPECT_NE(own, results);
        EXPECT_EQ(own->GetLabel(), results->GetLabel());
    }
    for (const char* name : {"Hint Text", "Enable Auto Complete", "Label No Results", "Results Padding"})
        EXPECT_NE(Row(name), nullptr) << name;
    ASSERT_NE(Row("Enable Auto Complete"), nullptr);
    EXPECT_EQ(Row("Enable Auto Complete")->GetHelpString(), "Specifies whether to enable auto complete.");
    // These rows are looked up in the grid itself and must be absent, not just hidden.
    for (const char* name : {Name, Value, PlaceHolder, Validation, Events})
        EXPECT_EQ(Grid()->GetPropertyByName(name), nullptr) << name << " is the edit box's, not offered";
    testutil::SaveScreenshot(m_frame, "news-search", "search-inspector");
}

TEST_F(SearchBoxRows, EditsReachTheirOwnFieldWithOneCheckpointEach)
{
    CWebSearch* box = AddObject(m_index, new CWebSearch, "SiteSearch1", wxRect(20, 20, 200, 24));
    // Known starting colours, set before the rows are filled, so an edit of the results' colour
    // that landed in the box's field would be noticed.
    box->m_colText = wxColour(0, 0, 0);
    box->m_colFill = wxColour(255, 255, 255);
    Show(box);
    struct
    {
        const char* row;
        // What the row is given, which is not always what the field stores. The two font size rows
        // take the number of a choice: 8 stores a size of 14 and 6 stores 12.
        wxVariant value;
        // Called after the change, and reads the box at that moment. Several of these also check
        // the twin field, whose expected value comes from earlier edits, so the order of the table
        // matters.
        std::function<bool()> stored;
    } edits[] = {
        {"Results Text Color", WXVARIANT(wxColour(1, 2, 3)),
         [&] { return box->m_resultsTextColor == wxColour(1, 2, 3) && box->m_colText == wxColour(0, 0, 0); }},
        {TextColor, WXVARIANT(wxColour(4, 5, 6)),
         [&] { return box->m_colText == wxColour(4, 5, 6) && box->m_resultsTextColor == wxColour(1, 2, 3); }},
        {"Results Background Color", WXVARIANT(wxColour(7, 8, 9)),
         [&] { return box->m_resultsBackgroundColor == wxColour(7, 8, 9) && box->m_colFill == wxColour(255, 255, 255); }},
        {"Results Font Size", wxVariant(8L), [&] { return box->m_resultsFontSize == 14 && box->m_nFontSize == 10; }},
        {FontSize, wxVariant(6L), [&] { return box->m_nFontSize == 12 && box->m_resultsFontSize == 14; }},
        {"Hint Text", wxVariant(wxString("Find")), [&] { return box->m_hintText == "Find"; }},
        {"Enable Auto Complete", wxVariant(true), [&] { return box->m_enableAutoComplete; }},
        {"Label No Results", wxVariant(wxString("None")), [&] { return box->m_noResultsLabel == "None"; }},
        {"Label Result Count", wxVariant(wxString(" hits")), [&] { return box->m_resultCountLabel == " hits"; }},
        {"Display Description", wxVariant(true), [&] { return box->m_displayDescription; }},
        {"Results Padding", wxVariant(7L), [&] { return box->m_resultsPadding == 7; }},
        {"Terms Color", WXVARIANT(wxColour(255, 0, 0)), [&] { return box->m_termsColor == wxColour(255, 0, 0); }},
        {"Result Type", wxVariant(2L), [&] { return box->m_resultType == 2 && Shown(Row("Result ID")); }},
        {"Result ID", wxVariant(wxString("Layer1")), [&] { return box->m_resultId == "Layer1"; }},
    };
    // All edits go to one box in turn. "Result Type" is set to 2 before "Result ID" is edited, as
    // that is the type which shows the row.
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        const size_t before = Checkpoints();
        ASSERT_TRUE(Change(edit.row, edit.value));
        EXPECT_TRUE(edit.stored());
        // Exactly one more: none would leave the edit without a checkpoint, and two would record
        // it twice.
        EXPECT_EQ(Checkpoints(), before + 1);
    }
    EXPECT_FALSE(Shown(Row("Result Popup Settings")));
}

TEST_F(SearchBoxRows, BackgroundRowsFollowTheFillAndAStyleGreysOnlyTheBoxsLook)
{
    CWebSearch* box = AddObject(m_index, new CWebSearch, "SiteSearch1", wxRect(20, 20, 200, 24));
    // With fill type 1 the image rows are shown and the colour and gradient rows are hidden.
    box->m_nFillType = 1;
    Show(box);
    for (const char* name : {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment})
        EXPECT_TRUE(Shown(Row(name))) << name;
    for (const char* name : {BackgroundColor, GradientColor, GradientName, GradientStyle})
        EXPECT_FALSE(Shown(Row(name))) << name;
    EXPECT_TRUE(Shown(Row("Results Background Color")));
    // This change goes through the grid, and the rows must switch at once, without another Show.
    ASSERT_TRUE(Change(BackgroundMode, wxVariant(0L)));
    EXPECT_TRUE(Shown(Row(BackgroundColor)));
    EXPECT_FALSE(Shown(Row(BackgroundImage)));

    box->m_strStyle = "Fancy";
    // The style was set directly on the object, so the rows are filled afresh to take it into
    // account.
    m_inspector->ForgetShownObject();
    Show(box);
    for (const char* name : {BackgroundMode, BorderColor, BorderWidth, Bold, FontFamily, TextColor})
        EXPECT_FALSE(Row(name)->IsEnabled()) << name;
    // The style covers the look of the box only, so the results' colours and fonts stay open to
    // editing, as do the box's behaviour rows.
    for (const char* name : {"Hint Text", "Enable Auto Complete", "Results Text Color", "Results Font Family",
                             "Results Background Color", "Result Type"})
        EXPECT_TRUE(Row(name)->IsEnabled()) << name;
}
