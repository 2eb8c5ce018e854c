// The news viewer's inspector rows on a real property grid: which rows show
// for each source, mode and background, what a changed row stores, the
// masked key rows, the font rows, and the publish flag every change sets.
#include "common/TestHelpers.h"
#include "NewsTestHelpers.h"
#include "objects/feed/ui/RssFeedItemsDlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Holds a real grid filled from one viewer. The manager is a child of the frame and the page
// belongs to the manager, so the three raw pointers are valid just as long as the frame is. The
// frame is never shown.
struct CGrid
{
    explicit CGrid(CWebNewsViewer& viewer)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 800));
        manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 800));
        page = manager->AddPage("Properties");
        viewer.PopulatePropertyGrid(page);
    }
    // Destroying the frame takes the manager and the page with it; deleting them here as well
    // would free them twice.
    ~CGrid() { frame->Destroy(); }
    wxPGProperty* Row(const char* name) const { return page->GetPropertyByName(name); }
    // A row counts as shown when neither it nor a parent is hidden and its parents are expanded,
    // which does not need the frame on screen. An unknown name fails the test by itself; otherwise
    // a misspelt row would pass as hidden.
    bool Shown(const char* name) const
    {
        wxPGProperty* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        return row && row->IsVisible();
    }
    wxFrame* frame;
    wxPropertyGridManager* manager;
    wxPropertyGridPage* page;
};

// Stands in for a user's edit. Setting a property's value in code sends no change event, so the
// viewer has to be handed the row explicitly. Returns what ApplyValue returns, or false after a
// test failure when the row does not exist.
bool Apply(CWebNewsViewer& viewer, CGrid& grid, const char* name, const wxVariant& value)
{
    wxPGProperty* row = grid.Row(name);
    EXPECT_NE(row, nullptr) << name;
    if (!row)
        return false;
    row->SetValue(value);
    return viewer.ApplyValue(row);
}

// The rows that depend on the data source. Each source is checked against the whole list, so a row
// that wrongly stays visible is caught as well as one that is missing.
const char* const kSourceRows[] = {"news.Items",          "news.URL",          "news.FetchMode",
                                   "news.TwitterAccount", "news.ConsumerKey",  "news.ConsumerSecret",
                                   "news.AccessToken",    "news.AccessTokenSecret", "news.FlickrQuery",
                                   "news.FriendId"};
} // namespace

TEST(NewsViewerRows, SourcesModesAndBackgroundShowTheirRows)
{
    newstest::CNewsSite site;
    CWebNewsViewer& v = *site.Add("NewsFeedTicker1");
    CGrid grid(v);
    // The state of a viewer nobody has changed: its own items as the source, no speed or pause
    // rows, and no background colour.
    for (const char* shown : {"news.BackgroundMode", "news.BorderColor", "news.BorderStyle", "news.BorderWidth",
                              "news.DateFormat", "news.DataSource", "news.DisplayMode", "news.IncludeDate",
                              "news.LinkTarget", "news.SortOrder", "news.Items", "news.MaxItems", "newsDate",
                              "newsDescription", "newsTitle"})
        EXPECT_TRUE(grid.Shown(shown)) << shown;
    for (const char* hidden : {"news.BackgroundColor", "news.Animation", "news.AnimationDuration", "news.FetchMode",
                               "news.FlickrQuery", "news.Pause", "news.Speed", "news.FriendId", "news.TwitterAccount",
                               "news.ConsumerKey", "news.URL"})
        EXPECT_FALSE(grid.Shown(hidden)) << hidden;

    // Each source: the rows it shows among the source rows.
    const struct
    {
        long source;
        std::vector<wxString> shown;
    } sources[] = {
        {0, {"news.Items"}},
        {1, {"news.URL", "news.FetchMode"}},
        {2, {"news.TwitterAccount", "news.ConsumerKey", "news.ConsumerSecret", "news.AccessToken",
             "news.AccessTokenSecret"}},
        {3, {"news.FlickrQuery"}},
        {4, {"news.FetchMode", "news.FriendId"}},
    };
    // All sources run on the same grid, so each one must also hide what the one before it showed.
    // For source 1, two of the ten rows must be visible and the other eight hidden.
    for (const auto& s : sources)
    {
        SCOPED_TRACE(s.source);
        Apply(v, grid, "news.DataSource", wxVariant(s.source));
        EXPECT_EQ(v.m_nDataSource, s.source);
        for (const char* row : kSourceRows)
            EXPECT_EQ(grid.Shown(row), std::find(s.shown.begin(), s.shown.end(), row) != s.shown.end()) << row;
    }

    const struct
    {
        long mode;
        bool speed, pause;
    } modes[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    // Speed belongs to mode 1. Pause and the two animation rows appear together in mode 2, so one
    // flag serves for the three of them.
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.mode);
        Apply(v, grid, "news.DisplayMode", wxVariant(m.mode));
        EXPECT_EQ(grid.Shown("news.Speed"), m.speed);
        EXPECT_EQ(grid.Shown("news.Pause"), m.pause);
        EXPECT_EQ(grid.Shown("news.Animation"), m.pause);
        EXPECT_EQ(grid.Shown("news.AnimationDuration"), m.pause);
    }

    // The colour is set on the viewer behind the grid's back. Going from 0 to 1 and back to 0 must
    // hide and show its row without overwriting the stored colour.
    v.m_colFill = wxColour(1, 2, 3);
    Apply(v, grid, "news.BackgroundMode", wxVariant(0L));
    EXPECT_TRUE(grid.Shown("news.BackgroundColor"));
    Apply(v, grid, "news.BackgroundMode", wxVariant(1L));
    EXPECT_FALSE(grid.Shown("news.BackgroundColor"));
    Apply(v, grid, "news.BackgroundMode", wxVariant(0L));
    EXPECT_EQ(v.m_colFill, wxColour(1, 2, 3));

    // The source loop ended on 4, where the URL row is hidden, so the state is read first and
    // compared rather than assumed to be visible.
    const bool url = grid.Shown("news.URL");
    Apply(v, grid, "news.FetchMode", wxVariant(2L));
    EXPECT_EQ(v.m_nFetchMode, 2);
    EXPECT_EQ(grid.Shown("news.URL"), url) << "the fetch mode shows and hides nothing";
}

TEST(NewsViewerRows, ChangedRowsStoreTheirValuesAndAskForThePublishStep)
{
    newstest::CNewsSite site;
    CWebNewsViewer& v = *site.Add("NewsFeedTicker1");
    CGrid grid(v);
    struct SText
    {
        const char* row;
        // A pointer to member lets one loop check every text row against the field it must fill,
        // so a row wired to the wrong field fails.
        wxString CWebNewsViewer::*field;
    };
    const SText texts[] = {{"news.URL", &CWebNewsViewer::m_strUrl},
                           {"news.TwitterAccount", &CWebNewsViewer::m_strTwitterAccount},
                           {"news.ConsumerKey", &CWebNewsViewer::m_strConsumerKey},
                           {"news.ConsumerSecret", &CWebNewsViewer::m_strConsumerSecret},
                           {"news.AccessToken", &CWebNewsViewer::m_strAccessToken},
                           {"news.AccessTokenSecret", &CWebNewsViewer::m_strAccessTokenSecret},
                           {"news.FlickrQuery", &CWebNewsViewer::m_strFlickrQuery},
                           {"news.FriendId", &CWebNewsViewer::m_strFriendId},
                           {"news.LinkTarget", &CWebNewsViewer::m_strTarget}};
    for (const SText& t : texts)
    {
        SCOPED_TRACE(t.row);
        // Cleared before each row, so that a flag found set afterwards comes from this row and not
        // from an earlier one.
        v.SetModifiedAssets(false);
        // Quotes, dollar signs and braces mean something in generated scripts, but the field must
        // hold the text exactly as typed. Most of these rows are hidden for the default source,
        // and applying them still works.
        EXPECT_TRUE(Apply(v, grid, t.row, wxVariant(wxString("it's ${x} {y}"))));
        EXPECT_EQ(v.*t.field, "it's ${x} {y}");
        EXPECT_TRUE(v.m_bAssetsModified);
    }
    for (const char* secret : {"news.ConsumerKey", "news.ConsumerSecret", "news.AccessToken", "news.AccessTokenSecret"})
        EXPECT_TRUE(grid.Row(secret)->GetAttribute(wxPG_STRING_PASSWORD).GetBool()) << secret;

    v.SetModifiedAssets(false);
    Apply(v, grid, "news.MaxItems", wxVariant(25L));
    EXPECT_EQ(v.m_nMaxItems, 25);
    EXPECT_TRUE(v.m_bAssetsModified);
    Apply(v, grid, "news.Pause", wxVariant(9L));
    Apply(v, grid, "news.Speed", wxVariant(20L));
    Apply(v, grid, "news.Animation", wxVariant(3L));
    Apply(v, grid, "news.AnimationDuration", wxVariant(700L));
    Apply(v, grid, "news.SortOrder", wxVariant(1L));
    Apply(v, grid, "news.IncludeDate", wxVariant(false));
    Apply(v, grid, "news.BorderWidth", wxVariant(4L));
    Apply(v, grid, "news.BorderStyle", wxVariant(5L));
    EXPECT_EQ(v.m_nPause, 9);
    EXPECT_EQ(v.m_nSpeed, 20);
    EXPECT_EQ(v.m_nAnimation, 3);
    EXPECT_EQ(v.m_nAnimationDuration, 700);
    EXPECT_EQ(v.m_nSortOrder, 1);
    EXPECT_FALSE(v.m_bIncludeDate);
    EXPECT_EQ(v.m_nBorderWidth, 4);
    EXPECT_EQ(v.m_nBorderStyle, 5);

    // A pattern typed into the date format is kept as typed.
    wxPGProperty* format = grid.Row("news.DateFormat");
    // Goes through the property's text parsing, as typing does, instead of setting a ready value.
    format->SetValueFromString("yy.mm.dd");
    v.ApplyValue(format);
    EXPECT_EQ(v.m_strDateFormat, "yy.mm.dd");

    // Renaming asks for the scripts under the new name.
    v.SetModifiedAssets(false);
    Apply(v, grid, "(ID)", wxVariant(wxString("Headlines")));
    EXPECT_EQ(v.m_strID, "Headlines");
    EXPECT_TRUE(v.m_bAssetsModified);
}

TEST(NewsViewerRows, FontGroupsOfferTheWebSafeFamiliesAndStoreEachGroupApart)
{
    newstest::CNewsSite site;
    CWebNewsViewer& v = *site.Add("NewsFeedTicker1");
    // Must come before the grid is built, because the rows take their values from the viewer at
    // that point. 17 is not among the sizes offered.
    v.m_Date.m_nFontSize = 17;
    CGrid grid(v);
    wxPGProperty* family = grid.Row("newsTitle.FontFamily");
    ASSERT_NE(family, nullptr);
    const wxPGChoices& families = family->GetChoices();
    EXPECT_GE(families.GetCount(), 19u) << "the web-safe families are always offered";
    EXPECT_NE(families.Index("Georgia"), wxNOT_FOUND);
    EXPECT_EQ(family->GetValueAsString(), "Arial");
    EXPECT_EQ(grid.Row("newsDate.FontSize")->GetValueAsString(), "6") << "a size not listed shows the first";
    // The row displays 6, yet filling the grid must not write that back: the viewer keeps 17 until
    // the row is applied.
    EXPECT_EQ(v.m_Date.m_nFontSize, 17);

    // The row's value is a number, not a name, so the family's position in the list is passed and
    // applying it must store the text Georgia.
    family->SetValue(wxVariant(static_cast<long>(families.Index("Georgia"))));
    v.ApplyValue(family);
    EXPECT_EQ(v.m_Title.m_strFontName, "Georgia");
    EXPECT_EQ(v.m_Date.m_strFontName, "Arial");

    wxPGProperty* size = grid.Row("newsDate.FontSize");
    // The stored size must be the number in the label, 12, and not the position of that label in
    // the list.
    size->SetValueFromString("12");
    v.ApplyValue(size);
    EXPECT_EQ(v.m_Date.m_nFontSize, 12);

    Apply(v, grid, "newsDate.Bold", wxVariant(true));
    EXPECT_TRUE(v.m_Date.m_bBold);
    EXPECT_FALSE(v.m_Description.m_bBold);
    // A colour has no direct variant constructor and is streamed in instead.
    wxVariant red;
    red << *wxRED;
    Apply(v, grid, "newsDescription.TextColor", red);
    EXPECT_EQ(v.m_Description.m_colText, *wxRED);
    EXPECT_EQ(v.m_Title.m_colText, *wxBLACK);
    EXPECT_TRUE(grid.Row("newsTitle")->HasFlag(wxPG_PROP_READONLY));
}

TEST(NewsViewerRows, TheItemsRowEditsACopyTakenBackOnlyWhenApplied)
{
    newstest::CNewsSite site;
    CWebNewsViewer& v = *site.Add("NewsFeedTicker1");
    CHeadLine h;
    h.m_strTitle = "First";
    v.m_arrHeadlines.Add(h);
    // Built after the headline is added, since the items row takes its copy of the list when the
    // grid is filled.
    CGrid grid(v);
    auto* items = dynamic_cast<wxRssFeedItemsProperty*>(grid.Row("news.Items"));
    ASSERT_NE(items, nullptr);
    // Fatal on a mismatch, because the lines below index the first headline.
    ASSERT_EQ(items->m_arrHeadlines.GetCount(), 1u);
    items->m_arrHeadlines[0].m_strTitle = "Edited";
    EXPECT_EQ(v.m_arrHeadlines[0].m_strTitle, "First");
    v.ApplyValue(items);
    EXPECT_EQ(v.m_arrHeadlines[0].m_strTitle, "Edited");
    // A second edit after applying shows that the viewer took a copy and does not share the row's
    // list.
    items->m_arrHeadlines[0].m_strTitle = "Later";
    EXPECT_EQ(v.m_arrHeadlines[0].m_strTitle, "Edited");
}
