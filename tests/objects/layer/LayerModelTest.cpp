// The layer as a stored and copied object: its record through the real
// archive at the file versions that added values, records saved before the
// kind had its own, copies, assets and the floating layout of its children.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebFloatingText.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageFooter.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

using archivetest::WriteBaseAsVersion;

namespace
{
// A layer whose every value of its own differs from the default.
void FillEveryValue(CWebLayer& layer)
{
    layer.m_rect = wxRect(10, 20, 300, 200);
    layer.m_strID = "Layer7";
    // No objects with these IDs need to exist: the list holds plain numbers, and the tests that
    // use this layer only compare them.
    layer.m_arrChildIDs = {4, 9};
    layer.m_nImageRepeat = 3;
    layer.m_nImageHorizontalPos = 2;
    layer.m_nImageVerticalPos = 1;
    layer.m_nOpacity = 40;
    layer.m_strTitle = "A \"title\"";
    layer.m_strBottom = "12";
    layer.m_strRight = "34";
    layer.m_bRelativeHorizontalPosition = true;
    layer.m_bRelativeHorizontalSizing = true;
    layer.m_bRelativeVerticalPosition = true;
    layer.m_bRelativeVerticalSizing = true;
    layer.m_nAlignment = CWebLayer::AlignRight;
    layer.m_nMode = CWebLayer::ModePanel;
    layer.m_nDelay = 77;
    layer.m_nStickyOffsetX = 5;
    layer.m_nStickyOffsetY = 6;
    layer.m_nOrientation = 8;
    layer.m_nDockMode = CWebLayer::DockBottom;
    // Each anchor is the reverse of its default, which is left and top on, right and bottom off. A
    // reader that skips one of them therefore shows up.
    layer.m_bAnchorBottom = true;
    layer.m_bAnchorLeft = false;
    layer.m_bAnchorRight = true;
    layer.m_bAnchorTop = false;
    layer.m_nFloatingMode = CWebLayer::FloatFullWidth;
    layer.m_nDirection = 1;
    layer.m_nStackLevel = 1;
    layer.m_bKeepOriginalPosition = true;
    layer.m_nAnimation = 0;
    layer.m_nTiming = 900;
    layer.m_nEasing = 31;
    layer.m_bDismissible = false;
    layer.m_nDisplay = 1;
    layer.m_nPanelPosition = 3;
    layer.m_nOverflow = 2;
    layer.m_nBorderWidth = 3;
    layer.m_colBorder = wxColour(1, 2, 3);
}

// The container's part as a project of the given version holds it.
void WriteContainerAsVersion(wxSerialize& ar, CWebForm& f, int version)
{
    // The values are written without names, so the reader can only tell them apart by their order.
    // The number of child IDs goes first because it says how many follow: for 4 and 9 the record
    // holds 2, 4, 9.
    ar << static_cast<int>(f.m_arrChildIDs.size());
    for (int id : f.m_arrChildIDs)
        ar << id;
    ar << 0; // no hidden fields
    ar << f.m_strFormName << f.m_strEncodingType << f.m_strAction << f.m_nMethod << f.m_strBackgroundImage;
    ar << f.m_bFormProcessor << f.m_strMailTo << f.m_strMessage << f.m_strSubject << f.m_strSuccessPage
       << f.m_strErrorPage;
    ar << f.m_nBorderWidth;
    SerializeColor(ar, f.m_colBorder);
    ar << f.m_bUploadToFolder << f.m_bCSV << f.m_strCSVFileName << f.m_strUploadFolder << f.m_nOverflow;
    // The image's repeat and positions are written here and again at the start of the layer's own
    // part, so both places are needed for the values after them to line up.
    ar << f.m_strProcessorCode << f.m_nImageRepeat << f.m_nImageHorizontalPos << f.m_nImageVerticalPos;
    ar << f.m_strDatabaseName << f.m_strDatabasePassword << f.m_strDatabaseServer << f.m_strDatabaseTable
       << f.m_strDatabaseUserName;
    ar << f.m_bMySQL << f.m_strAcceptCharset << f.m_strCC << f.m_strBCC;
    // The gates add up. A file of version 104 has none of these blocks, one of version 289 has the
    // first two, and one of version 290 has all three. A gate set wrongly here would shift
    // whatever is read after it.
    if (version >= 120)
    {
        ar << f.m_nCSVSeparator << f.m_bAutoResponder << f.m_strAutoResponderFrom << f.m_strAutoResponderMessage
           << f.m_strAutoResponderSubject;
        ar << f.m_nWebStorageType << f.m_bWebStorage << f.m_strTarget << f.m_strUploadMaxSize << f.m_bKeepUploadNames;
    }
    if (version >= 191)
        ar << f.m_bIncludeIPAddress;
    if (version >= 290)
    {
        ar << f.m_nMailEngine << f.m_bSMTPAuthentication << f.m_strSMTPHost << f.m_strSMTPPassword
           << f.m_strSMTPPort;
        ar << f.m_nSMTPSecure << f.m_strSMTPUserName << f.m_bSuccessPageVariables << f.m_nHTMLAutoResponderMessage;
        ar << f.m_bAutoResponderListFields << f.m_nHTMLMessage;
    }
}

// The values the version gates govern, as text for comparisons.
std::string GatedValues(const CWebLayer& l)
{
    // The dock value stands before the bar and the rest after it, so that a test can cut the text
    // at the bar and compare the later values alone. The four digits are the bottom, left, right
    // and top anchors: 0101 for a new layer, 1010 after FillEveryValue.
    return wxString::Format("dock %d | %d%d%d%d float %d dir %d stack %d keep %d anim %d timing %d easing %d "
                            "dismiss %d display %d position %d",
                            l.m_nDockMode, l.m_bAnchorBottom, l.m_bAnchorLeft, l.m_bAnchorRight, l.m_bAnchorTop,
                            l.m_nFloatingMode, l.m_nDirection, l.m_nStackLevel, l.m_bKeepOriginalPosition,
                            l.m_nAnimation, l.m_nTiming, l.m_nEasing, l.m_bDismissible, l.m_nDisplay,
                            l.m_nPanelPosition)
        .ToStdString();
}
} // namespace

TEST(LayerModel, NewLayerHasTheDocumentedDefaults)
{
    CWebLayer layer(wxRect(0, 0, 200, 150));
    // A project too old to hold a value leaves the layer with the default from here. Changing one
    // of these therefore also changes how such projects look once opened, not just new layers.
    EXPECT_EQ(layer.m_nMode, CWebLayer::ModeDefault);
    EXPECT_EQ(layer.m_nAlignment, 0);
    EXPECT_EQ(layer.m_nDelay, 500);
    EXPECT_TRUE(layer.m_bAnchorLeft);
    EXPECT_TRUE(layer.m_bAnchorTop);
    EXPECT_FALSE(layer.m_bAnchorRight);
    EXPECT_FALSE(layer.m_bAnchorBottom);
    EXPECT_EQ(layer.m_nAnimation, 1);
    EXPECT_EQ(layer.m_nTiming, 200);
    EXPECT_EQ(layer.m_nEasing, 0);
    EXPECT_TRUE(layer.m_bDismissible);
    EXPECT_EQ(layer.m_nStackLevel, -1);
    EXPECT_EQ(layer.m_nOpacity, 100);
    EXPECT_EQ(layer.m_nBorderStyle, 2);
    EXPECT_EQ(layer.m_nBorderWidth, 0);
    EXPECT_EQ(layer.m_colFill, wxColour(244, 244, 244));
    EXPECT_TRUE(layer.m_strTitle.empty());
    EXPECT_FALSE(layer.m_bHideMarginRows);
    EXPECT_EQ(layer.GetName(), "Layer");
    EXPECT_EQ(layer.GetImageIndex(), 28);
    EXPECT_EQ(layer.GetOpacity(), 100);
    EXPECT_FALSE(layer.UseDIV());
    EXPECT_TRUE(layer.HasEvents());
}

TEST(LayerModel, RecordRoundTripsAndRewritesTheSameBytes)
{
    CWebLayer layer;
    // Since the values differ from the defaults, one that is written but not read back shows as a
    // default in the loaded layer.
    FillEveryValue(layer);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(layer);

    CWebLayer loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(GatedValues(loaded), GatedValues(layer));
    EXPECT_EQ(loaded.m_strTitle, layer.m_strTitle);
    EXPECT_EQ(loaded.m_strBottom, "12");
    EXPECT_EQ(loaded.m_strRight, "34");
    EXPECT_EQ(loaded.m_nOpacity, 40);
    EXPECT_EQ(loaded.m_nOverflow, 2);
    EXPECT_EQ(loaded.m_nMode, CWebLayer::ModePanel);
    EXPECT_EQ(loaded.m_nOrientation, 8);
    EXPECT_EQ(loaded.m_arrChildIDs, (std::vector<int>{4, 9}));
    EXPECT_EQ(loaded.m_colBorder, wxColour(1, 2, 3));
    // This covers the values not compared by name above: a value lost or swapped in reading would
    // change the bytes when the layer is stored again.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
}

// The reader takes "Dock Mode" only from files above version 103 and the
// later values only from files above 289; the rest keep their defaults and
// the next item read belongs to what follows the layer.
TEST(LayerModel, VersionGatesDecideWhatIsRead)
{
    CWebLayer source;
    FillEveryValue(source);
    // Taken from an untouched layer, so the test follows the defaults and does not repeat them.
    const std::string defaults = GatedValues(CWebLayer());
    struct Case
    {
        int version;
        bool dock;
        bool later;
    };
    // The versions come in pairs, one on each side of a gate: 103 and 104 for the dock mode, 289
    // and 290 for the later values. A comparison that is off by one fails in one of the pair.
    for (const Case& c : {Case{103, false, false}, Case{104, true, false}, Case{289, true, false},
                          Case{290, true, true}})
    {
        SCOPED_TRACE(c.version);
        // Written as that version wrote it: the gated values left out.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            CWebLayer copy;
            FillEveryValue(copy);
            WriteBaseAsVersion(ar, copy, c.version);
            WriteContainerAsVersion(ar, copy, c.version);
            ar << copy.m_nImageRepeat << copy.m_nImageHorizontalPos << copy.m_nImageVerticalPos << copy.m_nOpacity;
            ar << copy.m_strTitle << copy.m_strBottom << copy.m_strRight;
            // These stand where the four relative position and sizing flags go. FillEveryValue
            // sets all four to true, so constants give the same record.
            ar << true << true << true << true;
            ar << copy.m_nAlignment << copy.m_nMode << copy.m_nDelay << copy.m_nStickyOffsetX << copy.m_nStickyOffsetY
               << copy.m_nOrientation;
            if (c.dock)
                ar << copy.m_nDockMode;
            if (c.later)
                ar << copy.m_bAnchorBottom << copy.m_bAnchorLeft << copy.m_bAnchorRight << copy.m_bAnchorTop
                   << copy.m_nFloatingMode << copy.m_nDirection << copy.m_nStackLevel << copy.m_bKeepOriginalPosition
                   << copy.m_nAnimation << copy.m_nTiming << copy.m_nEasing << copy.m_bDismissible
                   << copy.m_nDisplay << copy.m_nPanelPosition;
            // A marker behind the layer. If the reader takes one value too many or too few, the
            // string read next is not this one, even when the layer itself looks right.
            ar << wxString("next object");
        });
        CWebLayer loaded;
        wxString next;
        // The bytes are read as a file of the case's version, which is what the reader's gates
        // look at; the record has to be written for that same version.
        ASSERT_TRUE(testutil::LoadWith(bytes, c.version, [&](wxSerialize& ar) {
            loaded.Serialize(ar);
            ar >> next;
        }));
        EXPECT_EQ(next, "next object");
        // At version 103 the dock mode keeps its default, DockCenterHorizontally; from 104 on it
        // is the stored DockBottom.
        EXPECT_EQ(loaded.m_nDockMode, c.dock ? CWebLayer::DockBottom : CWebLayer::DockCenterHorizontally);
        // At versions 104 and 289 the dock mode has been read but the later values have not, so
        // comparing the whole text with the defaults would fail on the dock value. The text is
        // therefore cut at the bar on both sides first.
        if (c.later)
            EXPECT_EQ(GatedValues(loaded), GatedValues(source));
        else
            EXPECT_EQ(GatedValues(loaded).substr(GatedValues(loaded).find('|')), defaults.substr(defaults.find('|')));
        // The orientation is the last value before the gated ones, so it comes out as 8 in each
        // case only if what stands before it was read in step.
        EXPECT_EQ(loaded.m_nOrientation, 8);
    }
}

// Projects saved while the layer kinds stored only the object base's part
// still open: each of those objects keeps its defaults, and the page goes
// on reading after it.
TEST(LayerModel, RecordsOfTheObjectBaseAloneStillLoad)
{
    for (const char* kind : {"CWebLayer", "CWebPageHeader", "CWebPageFooter", "CWebFloatingText"})
    {
        SCOPED_TRACE(kind);
        // The object is made from its class name. An unknown name gives null, which dynamic_cast
        // passes on to the assertion below.
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(kind));
        CBriselObject* writer = dynamic_cast<CBriselObject*>(created.get());
        ASSERT_NE(writer, nullptr);
        writer->m_rect = wxRect(5, 6, 70, 80);
        writer->m_strID = "Old";
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            // The qualified call goes round the virtual Serialize and writes only the base's part,
            // even though the object is of a layer kind.
            writer->CBriselObject::Serialize(ar);
            // The class name of the next object stands where the layer's own part would begin. The
            // reader has to notice this and leave the name for whoever reads next.
            ar << wxString("CWebText");
        });
        std::unique_ptr<wxObject> fresh(wxCreateDynamicObject(kind));
        CBriselObject* reader = dynamic_cast<CBriselObject*>(fresh.get());
        wxString next;
        // The record is read at the current version, so the version number cannot tell the reader
        // that the layer's part is absent; it has to find that out from the data.
        ASSERT_TRUE(testutil::LoadWith(bytes, CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) {
            EXPECT_TRUE(reader->Serialize(ar));
            ar >> next;
        }));
        EXPECT_EQ(next, "CWebText");
        EXPECT_EQ(reader->m_rect, wxRect(5, 6, 70, 80));
        EXPECT_EQ(reader->m_strID, "Old");
    }
}

TEST(LayerModel, DamagedRecordsStopTheLoadWithoutCrashing)
{
    CWebLayer layer;
    FillEveryValue(layer);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(layer);
    // Every cut of the record fails cleanly.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut < bytes.size(); cut += 7)
    {
        // The part keeps the first cut bytes, and the whole record is never tried, as that one
        // would load. Because 7 is no multiple of 2, 4 or 8, the cuts also fall inside values and
        // not only between them.
        std::vector<unsigned char> part(bytes.begin(), bytes.begin() + cut);
        CWebLayer loaded;
        EXPECT_FALSE(testutil::LoadRecord(part, loaded)) << "cut at " << cut;
    }
}

TEST(LayerModel, CloneKeepsIdentityValuesAndChildren)
{
    objecttest::CTestPage page;
    CWebLayer* layer = page.Add(new CWebLayer, 3);
    FillEveryValue(*layer);
    // FillEveryValue leaves these four alone, so they are set here to values a new object would
    // not have, and the copy is then checked for them as well.
    layer->m_nContainerID = 2;
    layer->m_bVisible = false;
    layer->m_nGroupID = 8;
    layer->m_bLocked = true;

    // Without a document and a page item the copy joins no page: its page pointer stays null, as
    // checked below, and the caller has to delete it, hence the unique_ptr.
    std::unique_ptr<CBriselObject> loose(layer->Clone(nullptr, nullptr));
    CWebLayer* copy = wxDynamicCast(loose.get(), CWebLayer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nObjectID, 3);
    EXPECT_EQ(copy->m_nContainerID, 2);
    EXPECT_EQ(copy->m_strID, "Layer7");
    EXPECT_FALSE(copy->m_bVisible);
    EXPECT_EQ(copy->m_nGroupID, 8);
    EXPECT_TRUE(copy->m_bLocked);
    // The child list is copied as numbers. The children are not copied with it, so the copy names
    // the same children as the original.
    EXPECT_EQ(copy->m_arrChildIDs, layer->m_arrChildIDs);
    EXPECT_EQ(GatedValues(*copy), GatedValues(*layer));
    EXPECT_EQ(copy->m_strTitle, layer->m_strTitle);
    EXPECT_EQ(copy->m_nOverflow, 2);
    EXPECT_EQ(copy->m_pPageItem, nullptr);

    const size_t before = page.item.m_Page.m_arrObjects.size();
    // Given a document and a page item, Clone puts the copy on the page itself, so it is not held
    // in a unique_ptr here. Just one object is added, and it keeps ID 3, so the page now has two
    // objects with that ID; a caller that needs distinct IDs has to assign a new one.
    CBriselObject* added = layer->Clone(&page.doc, &page.item);
    EXPECT_EQ(page.item.m_Page.m_arrObjects.size(), before + 1);
    EXPECT_EQ(added->m_nObjectID, 3);
}

TEST(LayerModel, BackgroundImageIsTheOnlyAsset)
{
    CWebLayer layer;
    EXPECT_EQ(layer.GetAssetCount(), 0);
    wxString file = "back.png";
    layer.m_bAssetsModified = layer.m_bFilesModified = false;
    // A layer has one image, so the index does not choose anything: setting the name at 5 fills
    // the same one that is read at 0.
    layer.SetAssetFileName(5, file);
    EXPECT_EQ(layer.GetAssetCount(), 1);
    EXPECT_EQ(layer.GetAssetFileName(0), "back.png");
    // Both flags, so that publishing changed files only copies it again.
    EXPECT_TRUE(layer.m_bAssetsModified);
    EXPECT_TRUE(layer.m_bFilesModified);
}

// ---- Floating layout ------------------------------------------------------------

namespace
{
// The setup runs on the three children after they are made and before the layout. Each case needs
// three expected positions, since they are read by index without a check of the length.
struct CFloatCase
{
    const char* name;
    std::function<void(std::vector<CWebLayer*>&)> setup;
    std::vector<wxPoint> expected; // positions of the three children
};
} // namespace

TEST(LayerFloatingLayout, ChildrenFlowInRows)
{
    // The layer spans x from 100 to 500 and the children are 150 wide. With all left, the first
    // two stand at 100 and 250; the third would end at 550, so it opens a new row at 50 + 60 =
    // 110, below the tallest of the first row. A child that clears left opens a row itself, and a
    // full width one keeps its row to itself. A child wider than the layer leaves all three where
    // they were.
    const std::vector<CFloatCase> cases = {
        {"all left", [](std::vector<CWebLayer*>&) {}, {{100, 50}, {250, 50}, {100, 110}}},
        {"second clears left", [](std::vector<CWebLayer*>& c) { c[1]->m_nFloatingMode = CWebLayer::FloatClearLeft; },
         {{100, 50}, {100, 110}, {250, 110}}},
        {"first full width", [](std::vector<CWebLayer*>& c) { c[0]->m_nFloatingMode = CWebLayer::FloatFullWidth; },
         {{100, 50}, {100, 110}, {250, 110}}},
        {"first floats right",
         [](std::vector<CWebLayer*>& c) {
             // The first child stands at 340, ten pixels off the right edge at 500. The second
             // takes 100 to 250; the third would then reach 400, past 340, and so goes to the next
             // row.
             c[0]->m_nDirection = 1;
             c[0]->m_nMarginRight = 10;
         },
         {{100 + 400 - 10 - 150, 50}, {100, 50}, {100, 110}}},
        {"first wider than the layer, nothing moves",
         [](std::vector<CWebLayer*>& c) { c[0]->m_rect.width = 500; }, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const CFloatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        objecttest::CTestPage page;
        CWebLayer* parent = page.Add(new CWebLayer(wxRect(100, 50, 400, 300)), 1);
        std::vector<CWebLayer*> children;
        const int heights[] = {60, 40, 30};
        for (int i = 0; i < 3; ++i)
        {
            // The children start at the page's corner, outside the layer. The expected positions
            // count from the page's corner too, not from the layer's.
            CWebLayer* child = page.Add(new CWebLayer(wxRect(0, 0, 150, heights[i])), 10 + i, 1);
            child->m_nMode = CWebLayer::ModeFloating;
            // The children flow in the order of this list, so the order of these calls decides who
            // comes first.
            parent->m_arrChildIDs.push_back(10 + i);
            children.push_back(child);
        }
        c.setup(children);
        parent->CalculateFloatingLayout(objecttest::FakeView());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(children[i]->m_rect.GetPosition(), c.expected[i]) << "child " << i;
        // A second pass finds everything in place.
        EXPECT_FALSE(parent->CalculateFloatingLayout(objecttest::FakeView()));
    }
}

TEST(LayerFloatingLayout, IgnoresMissingAndNonFloatingChildren)
{
    objecttest::CTestPage page;
    CWebLayer* parent = page.Add(new CWebLayer(wxRect(0, 0, 400, 300)), 1);
    CWebLayer* plain = page.Add(new CWebLayer(wxRect(30, 40, 50, 50)), 2, 1);
    // 99 names no object, 2 is a child in the default mode and 1 is the layer itself. None of them
    // may be moved, and the result is false because nothing changed.
    parent->m_arrChildIDs = {99, 2, 1};
    EXPECT_FALSE(parent->CalculateFloatingLayout(objecttest::FakeView()));
    EXPECT_EQ(plain->m_rect.GetPosition(), wxPoint(30, 40));

    // A child being resized stops the layout.
    CWebLayer* floating = page.Add(new CWebLayer(wxRect(70, 80, 50, 50)), 3, 1);
    floating->m_nMode = CWebLayer::ModeFloating;
    parent->m_arrChildIDs.push_back(3);
    // The child being resized is not a floating one, yet it holds back the whole layout, the
    // floating child included.
    plain->m_bResizing = true;
    EXPECT_FALSE(parent->CalculateFloatingLayout(objecttest::FakeView()));
    EXPECT_EQ(floating->m_rect.GetPosition(), wxPoint(70, 80));
    plain->m_bResizing = false;
    EXPECT_TRUE(parent->CalculateFloatingLayout(objecttest::FakeView()));
    // The floating child goes to the layer's corner although the plain one covers (30, 40) to (80,
    // 90): a child that does not float takes up no room in the rows.
    EXPECT_EQ(floating->m_rect.GetPosition(), wxPoint(0, 0));
}

// ---- Page header and footer on the page's edges -----------------------------------

TEST(PageRegions, HeaderAndFooterStayOnThePageEdges)
{
    objecttest::CTestPage page;
    page.item.m_Page.m_sizePage = wxSize(970, 800);
    CWebPageHeader* header = page.Add(new CWebPageHeader(wxRect(50, 60, 100, 90)), 1);
    CWebPageFooter* footer = page.Add(new CWebPageFooter(wxRect(50, 60, 970, 100)), 2);
    CBriselObject* onFooter = page.Add(new CBriselObject(wxRect(80, 80, 20, 20)), 3, 2);
    // The link has two sides: the object was added with the footer's ID as its container, and the
    // footer lists the object. The footer needs the object to move along with it.
    footer->m_arrChildIDs = {3};

    EXPECT_TRUE(header->PinToPage(objecttest::FakeView()));
    // The header takes the page's width and the top left corner and keeps its height of 90. The
    // second call returns false because there is nothing left to change.
    EXPECT_EQ(header->m_rect, wxRect(0, 0, 970, 90));
    EXPECT_FALSE(header->PinToPage(objecttest::FakeView()));

    // Moving keeps the header on the top edge; only the bottom handles size it.
    header->MoveTo(wxRect(40, 70, 300, 120), objecttest::FakeView());
    // Of the rectangle asked for, only the height of 120 is taken; x, y and width come from the
    // page.
    EXPECT_EQ(header->m_rect, wxRect(0, 0, 970, 120));

    // The footer goes to the bottom edge and its children go with it; its
    // right edge was not on the page's, so they move sideways too.
    EXPECT_TRUE(footer->PinToPage(objecttest::FakeView()));
    // The footer's top is 800 - 100 = 700, so it moves from (50, 60) by -50 and +640. The child
    // moves by the same amount, from (80, 80) to (30, 720).
    EXPECT_EQ(footer->m_rect, wxRect(0, 700, 970, 100));
    EXPECT_EQ(onFooter->m_rect.GetPosition(), wxPoint(30, 720));

    // The page grows: the footer follows the bottom edge, the children too,
    // and not sideways, since the footer already spans the page.
    page.item.m_Page.m_sizePage = wxSize(970, 900);
    EXPECT_TRUE(footer->PinToPage(objecttest::FakeView()));
    // The top is now 900 - 100 = 800, which moves the child down by 100 and leaves its x at 30.
    EXPECT_EQ(footer->m_rect, wxRect(0, 800, 970, 100));
    EXPECT_EQ(onFooter->m_rect.GetPosition(), wxPoint(30, 820));

    // While a new one is dragged out nothing is pinned.
    footer->m_bBeingPlaced = true;
    footer->m_rect = wxRect(5, 5, 50, 50);
    EXPECT_FALSE(footer->PinToPage(objecttest::FakeView()));
    // Storing clears the flag.
    testutil::StoreRecord(*footer);
    EXPECT_FALSE(footer->m_bBeingPlaced);
}

// Kinds built on the layer that have no copy of their own stay their kind.
TEST(LayerModel, CopiesOfKindsBuiltOnTheLayerKeepTheirKind)
{
    for (const char* kind : {"CWebjQueryTabs", "CWebCarousel", "CWebLayer"})
    {
        SCOPED_TRACE(kind);
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(kind));
        CWebLayer* layer = wxDynamicCast(created.get(), CWebLayer);
        ASSERT_NE(layer, nullptr);
        layer->m_rect = wxRect(1, 2, 30, 40);
        layer->m_nMode = CWebLayer::ModeSticky;
        std::unique_ptr<CBriselObject> copy(layer->Clone(nullptr, nullptr));
        // The class is asked of the object at run time. A copy made as a plain CWebLayer would
        // carry the right rectangle and mode and still fail here for the first two kinds.
        EXPECT_EQ(wxString(copy->GetClassInfo()->GetClassName()), kind);
        EXPECT_EQ(copy->m_rect, wxRect(1, 2, 30, 40));
        EXPECT_EQ(static_cast<CWebLayer*>(copy.get())->m_nMode, CWebLayer::ModeSticky);
    }
}

// A project of layers in each mode, a page header and footer and a wrapping
// text with children, kept as a seed of the project fuzzer; written again
// with BRISEL_WRITE_FIXTURES=1 (as it is once opened).
TEST(LayerModel, ProjectOfLayersAndPageRegionsOpensAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/layers-and-regions.brs");
    testutil::CTempDir dir;
    wxString error;
    // Any value of the variable counts, even 0, since only its presence is tested; the seed is
    // then written anew before it is checked.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        // The parent must already be in the document, and the object is added before its own ID
        // goes into the parent's list. A parent that is not a CWebLayer gets no list entry, and
        // the object's container ID alone makes the link.
        auto child = [&](CBriselObject* object, CBriselObject* parent) {
            made.Add(item, object);
            object->m_nContainerID = parent->m_nObjectID;
            if (auto* layer = wxDynamicCast(parent, CWebLayer))
                layer->m_arrChildIDs.push_back(object->m_nObjectID);
            return object;
        };
        CWebPageHeader* header = new CWebPageHeader(wxRect(0, 0, 970, 80));
        made.Add(item, header);
        header->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
        header->m_nAnimationType = CWebPageHeader::AnimationSlide;
        CWebPageFooter* footer = new CWebPageFooter(wxRect(0, 900, 970, 60));
        made.Add(item, footer);
        footer->m_nHeaderMode = CWebPageHeader::HeaderFixed;
        // The modes have to follow one another without a gap for this loop to reach them all; the
        // check at the end counts eight. The mode also sets the dock mode and the easing, so these
        // vary from layer to layer.
        for (int mode = CWebLayer::ModeDefault; mode <= CWebLayer::ModePanel; ++mode)
        {
            CWebLayer* layer = new CWebLayer(wxRect(20 + mode * 110, 100, 100, 100));
            made.Add(item, layer);
            layer->m_nMode = mode;
            layer->m_nDockMode = mode;
            layer->m_nEasing = mode * 4;
            layer->m_strTitle = "Layer \"" + wxString::Format("%d", mode) + "\"";
            // The inner layer has no children, which is how the count below tells it from the
            // outer one.
            child(new CWebLayer(wxRect(30 + mode * 110, 110, 40, 40)), layer);
        }
        CWebFloatingText* text = new CWebFloatingText(wxRect(20, 300, 400, 200));
        made.Add(item, text);
        text->m_strText = "Words <b>around</b> & \"children\" " + wxString('x', 80);
        child(new CWebLayer(wxRect(40, 320, 60, 60)), text);
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        // The seed is the project after one opening and not the first save. Whatever opening
        // settles is thus already in it, and the comparison of bytes at the end can hold.
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    std::set<int> modes;
    int headers = 0, footers = 0, texts = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        // wxDynamicCast also accepts kinds derived from the one asked for, so a kind has to be
        // tested before any kind it is built on, or its objects would be counted under that one.
        if (wxDynamicCast(object, CWebPageFooter))
            ++footers;
        else if (wxDynamicCast(object, CWebPageHeader))
            ++headers;
        else if (wxDynamicCast(object, CWebFloatingText))
            ++texts;
        else if (auto* layer = wxDynamicCast(object, CWebLayer); layer && !layer->m_arrChildIDs.empty())
            modes.insert(layer->m_nMode);
    }
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(modes.size(), 8u) << "a layer with a child in each mode";
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // The bytes are compared inside EXPECT_TRUE, so a mismatch reports the sentence below and does
    // not print both files.
    EXPECT_TRUE(testutil::FileBytes(seed) == testutil::FileBytes(dir.File("again.brs")))
        << "opened and saved, the project is the same";
}
