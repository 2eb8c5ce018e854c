// A freshly made page object, the object kinds that the project file names by
// class, the common archive record of every object, copying and removal.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The defaults checked here that are also part of the record stand a second time, as text, in
// kRecord below. A changed default has to be changed in both places: the opacity of 100 is item 32
// there, with the text "100".
TEST(BriselObject, NewObjectHasTheDocumentedDefaults)
{
    CBriselObject object;

    EXPECT_EQ(object.m_nObjectID, -1);
    EXPECT_EQ(object.m_nContainerID, -1);
    EXPECT_EQ(object.m_nGroupID, -1);
    EXPECT_EQ(object.m_nReserved, -1);
    EXPECT_EQ(object.m_nHorizontalAlign, -1);
    EXPECT_EQ(object.m_nVerticalAlign, -1);
    EXPECT_EQ(object.m_rect, wxRect(0, 0, 0, 0));
    EXPECT_EQ(object.m_nAngle, 0);
    EXPECT_EQ(object.m_colFill, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_colFill2, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_colShadow, wxColour(0, 0, 0));
    // An unset wxColour has no value to compare with, so it is asked with IsOk. The border colour
    // is not an item of the archive record, so kRecord says nothing about its start value.
    EXPECT_FALSE(object.m_colBorder.IsOk());
    EXPECT_EQ(object.m_strGradientName, "Aqua");
    EXPECT_EQ(object.m_nOpacity, 100);
    EXPECT_EQ(object.m_nShadowOpacity, 50);
    EXPECT_TRUE(object.m_bTransparent);
    EXPECT_TRUE(object.m_bVisible);
    EXPECT_FALSE(object.m_bLocked);
    EXPECT_TRUE(object.m_bResponsive);
    EXPECT_TRUE(object.m_bIncludeVisibility);
    EXPECT_TRUE(object.m_bHideMarginRows);
    EXPECT_FALSE(object.m_bHidePositionRows);
    EXPECT_TRUE(object.m_bRenderDirty);
    EXPECT_EQ(object.m_arrEvents.GetCount(), 0u);
    EXPECT_EQ(object.m_arrAnimations.GetCount(), 0u);
    EXPECT_EQ(object.m_arrTransitions.GetCount(), 0u);
    EXPECT_EQ(object.GetName(), "Unknown");
    EXPECT_TRUE(object.HasAnimations());
    EXPECT_FALSE(object.HasEvents());
}

// A new object of each kind holds what its defaults give an object whose
// colours were all changed: the colours a constructor starts from are the
// ones CommonConstruct sets.
TEST(BriselObject, NewObjectsHoldTheColoursTheirDefaultsSet)
{
    // A marker written over each listed colour before the reset. A colour that the kind's
    // CommonConstruct leaves out still holds 1, 2, 3 afterwards and differs from the untouched
    // object's.
    const wxColour odd(1, 2, 3);
    struct SKind
    {
        const char* name;
        // Gives a bare pointer that the caller owns; the loop below puts it straight into a
        // unique_ptr.
        std::function<CBriselObject*()> make;
        std::function<void(CBriselObject&)> reset; // every CommonConstruct of the kind, base first
        // The colours that the kind adds to the six shared ones. The pointers lead into the object
        // passed in and are good only as long as it lives.
        std::function<std::vector<wxColour*>(CBriselObject&)> ownColours;
    };
    const SKind kinds[] = {
        {"object", [] { return new CBriselObject(wxRect(1, 2, 3, 4)); },
         [](CBriselObject& o) { o.CommonConstruct(); }, [](CBriselObject&) { return std::vector<wxColour*>(); }},
        {"picture", [] { return new CWebImage(wxRect(1, 2, 3, 4)); },
         [](CBriselObject& o) {
             o.CommonConstruct();
             // The cast holds because a row's lambdas are run only on objects that the same row's
             // make created.
             static_cast<CWebImage&>(o).CommonConstruct();
         },
         [](CBriselObject& o) {
             CWebImage& image = static_cast<CWebImage&>(o);
             return std::vector<wxColour*>{&image.m_colTransparent, &image.m_colWaterMark};
         }},
        {"text", [] { return new CWebText(wxRect(1, 2, 3, 4)); },
         [](CBriselObject& o) {
             o.CommonConstruct();
             static_cast<CWebText&>(o).CommonConstruct();
         },
         [](CBriselObject& o) { return std::vector<wxColour*>{&static_cast<CWebText&>(o).m_colReserved}; }},
    };
    for (const SKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<CBriselObject> fresh(kind.make());
        // Made by the same call as the fresh one, with the same rectangle, so that a difference
        // found below comes from the reset alone.
        std::unique_ptr<CBriselObject> reset(kind.make());
        // Lists both objects' colours in the same order, so that one index means the same member
        // in both. The shared ones take 0 to 5 and the kind's own follow: for the picture, 6 is
        // m_colTransparent and 7 is m_colWaterMark.
        auto colours = [&kind](CBriselObject& o) {
            std::vector<wxColour*> all{&o.m_colFill,   &o.m_colFill2,        &o.m_colBorder,
                                       &o.m_colShadow, &o.m_colImageShadow, &o.m_colText};
            for (wxColour* own : kind.ownColours(o))
                all.push_back(own);
            return all;
        };
        for (wxColour* colour : colours(*reset))
            *colour = odd;
        // Has to come after the marker is written and before the colours are read as the expected
        // ones.
        kind.reset(*reset);
        const std::vector<wxColour*> expected = colours(*reset);
        const std::vector<wxColour*> actual = colours(*fresh);
        for (size_t i = 0; i < expected.size(); ++i)
        {
            // Validity is compared first because a default may be an unset colour, as the border's
            // is. Channels mean something only where the expected colour is valid.
            EXPECT_EQ(actual[i]->IsOk(), expected[i]->IsOk()) << i;
            if (expected[i]->IsOk())
            {
                EXPECT_EQ(actual[i]->GetRGBA(), expected[i]->GetRGBA()) << i;
            }
        }
        // The whole stored records are compared too, so a field other than a colour that the reset
        // sets differently from the constructor also shows, as long as it is stored.
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(*fresh)), testutil::Hex(testutil::StoreRecord(*reset)));
    }
}

TEST(BriselObject, RectangleGivenToTheConstructorIsKept)
{
    CBriselObject object(wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.m_rect, wxRect(10, 20, 100, 50));
    // GetPosition gives the whole rectangle, size included, and not just a point. For a new
    // object, whose angle is 0, both calls return m_rect as it is.
    EXPECT_EQ(object.GetPosition(), wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.GetRealRect(), wxRect(10, 20, 100, 50));
}

TEST(BriselObject, AddedObjectBelongsToThePageOfItsItem)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_Page.m_pDoc = &doc;
    // The opposite of the true a constructor sets, so the check below can tell that adding took
    // the value over from the document.
    doc.m_bIncludeVisibility = false;

    CBriselObject* object = new CBriselObject(wxRect(5, 5, 40, 30));
    doc.Add(&item, object);

    // Stops the test here on a wrong count, as the next line reads element 0.
    ASSERT_EQ(item.m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(item.m_Page.m_arrObjects[0], object);
    EXPECT_EQ(object->m_pDoc, &doc);
    EXPECT_EQ(object->m_pPageItem, &item);
    EXPECT_FALSE(object->m_bIncludeVisibility);
    // The constructed look is untouched by adding.
    EXPECT_EQ(object->m_strGradientName, "Aqua");
    EXPECT_EQ(object->m_nOpacity, 100);
}

// Projects store each object as its class name: every kind must be creatable by it.
TEST(BriselObject, KindsAreCreatedByTheirClassNames)
{
    const char* const names[] = {"CBriselObject", "CWebForm", "CWebLayer", "CWebPageHeader",
                                 "CWebImage", "CWebButton", "CWebTable", "CWebCarousel",
                                 "CWebHtml", "CDrawLine", "CDrawPolygon", "CWebjQueryTabs",
                                 "CWebjQueryDialog", "CWebPanelMenu", "CWebEmbeddedPage",
                                 "CWebContentPlaceHolder", "CWebMergedObject", "CWebText",
                                 "CWebMarquee", "CWebTextMenu"};
    for (const char* name : names)
    {
        // wxWidgets looks the name up in its table of registered classes and returns null for a
        // name it does not find. A kind that lacks its dynamic class macros therefore fails at the
        // ASSERT below.
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(name));
        ASSERT_TRUE(created) << name;
        EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(CBriselObject))) << name;
        // The object has to report the very name that created it; otherwise a project saved under
        // the reported name would come back as another kind.
        EXPECT_EQ(wxString(created->GetClassInfo()->GetClassName()), name);
    }
}

// ---- The common archive record ----------------------------------------------

namespace
{
// One archive item as the test reads it back: its type and its value as text.
enum class Item
{
    Int,
    Bool,
    String,
    Colour, // validity flag and three channels
    List    // the count of a record list
};

// Reads one item with the operator for its type and turns it into text, so that one table can hold
// the expected values of all types. After a failed read the text means nothing, so the caller has
// to check the archive before it compares.
wxString ReadItem(wxSerialize& ar, Item kind)
{
    switch (kind)
    {
    case Item::Int:
    // Only the count of a list is read, not its records. That keeps the reader in step with the
    // stream because a fresh object's lists are empty; with a count of 1, the next item read would
    // be the start of a record.
    case Item::List: {
        int value = 0;
        ar >> value;
        return wxString::Format("%d", value);
    }
    case Item::Bool: {
        bool value = false;
        ar >> value;
        return value ? "true" : "false";
    }
    case Item::String: {
        wxString value;
        ar >> value;
        return value;
    }
    case Item::Colour: {
        // A colour is four reads, and the channels are there even when the flag is false. Skipping
        // them for an unset colour would shift each item after it.
        bool valid = false;
        unsigned char r = 0, g = 0, b = 0;
        ar >> valid >> r >> g >> b;
        return wxString::Format("%s %d %d %d", valid ? "valid" : "unset", r, g, b);
    }
    }
    // Reached only with a value outside the enumeration, since each case above returns.
    return wxString();
}

struct StoredItem
{
    // Used in failure messages only; it is the order of the array that decides what is read when.
    // An item inserted in the middle needs the later numbers raised by hand.
    int number; // position in the record
    Item kind;
    const char* freshValue;
};

// Every item of the record in the order it is written, with the value a
// freshly made object writes.
const StoredItem kRecord[] = {
    {1, Item::Int, "-1"},             // object id
    {2, Item::Int, "-1"},             // container id
    {3, Item::Int, "-1"},             // group id
    {4, Item::Int, "0"},              // x
    {5, Item::Int, "0"},              // y
    {6, Item::Int, "0"},              // width
    {7, Item::Int, "0"},              // height
    {8, Item::Colour, "valid 255 255 255"}, // fill colour
    {9, Item::Bool, "true"},          // transparent
    {10, Item::Int, "-1"},            // horizontal alignment
    {11, Item::Int, "-1"},            // vertical alignment
    {12, Item::String, ""},           // after tag
    {13, Item::String, ""},           // inside tag
    {14, Item::String, ""},           // before tag
    {15, Item::Bool, "false"},        // locked
    {16, Item::String, ""},           // ID
    {17, Item::Bool, "true"},         // visible
    {18, Item::Int, "0"},             // angle
    {19, Item::List, "0"},            // events
    {20, Item::Bool, "false"},        // assets changed
    {21, Item::Bool, "false"},        // files changed
    {22, Item::String, ""},           // named style
    {23, Item::Int, "0"},             // border style
    {24, Item::Int, "-1"},            // reserved
    {25, Item::String, ""},           // tab index
    {26, Item::Int, "0"},             // fill type
    {27, Item::Int, "0"},             // image repeat
    {28, Item::Int, "0"},             // image horizontal position
    {29, Item::Int, "0"},             // image vertical position
    {30, Item::Bool, "false"},        // skip own files
    {31, Item::String, ""},           // custom style
    {32, Item::Int, "100"},           // opacity
    {33, Item::Int, "0"},             // border radius
    {34, Item::Int, "0"},             // shadow blur
    {35, Item::Int, "0"},             // shadow offset x
    {36, Item::Int, "0"},             // shadow offset y
    {37, Item::Colour, "valid 0 0 0"}, // shadow colour
    {38, Item::Colour, "valid 255 255 255"}, // second fill colour
    {39, Item::String, "Aqua"},       // gradient name
    {40, Item::Int, "0"},             // gradient direction
    {41, Item::Bool, "false"},        // colour behind image
    {42, Item::Int, "0"},             // padding left
    {43, Item::Int, "0"},             // padding top
    {44, Item::Int, "0"},             // padding right
    {45, Item::Int, "0"},             // padding bottom
    {46, Item::Int, "0"},             // margin left
    {47, Item::Int, "0"},             // margin top
    {48, Item::Int, "0"},             // margin right
    {49, Item::Int, "0"},             // margin bottom
    {50, Item::Bool, "true"},         // include visibility
    {51, Item::List, "0"},            // transitions
    {52, Item::List, "0"},            // animations
    {53, Item::String, ""},           // background size
};

// Writes the object through its own Serialize and returns the stream's bytes. The inner block ends
// the archive before the bytes are taken, so whatever its destructor does to the stream is already
// in the copy.
std::vector<unsigned char> Store(CBriselObject& object, const wxString& trailer = wxString())
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        EXPECT_TRUE(object.Serialize(ar));
        // An empty trailer writes nothing at all, not an empty string item, so the bytes end with
        // the record.
        if (!trailer.empty())
            ar << trailer;
        EXPECT_TRUE(ar.IsOk());
    }
    return testutil::StreamBytes(out);
}

// A field of the record: how the test gives it a value that no fresh object
// has, and how it compares two objects on it.
struct Field
{
    // Printed on failure, and also the key by which the copying test below finds the fields it
    // expects not to be copied. A renamed field has to be renamed in that set as well.
    const char* name;
    // Fields that StoreAsVersion writes without asking for the version carry 100, which is below
    // each version the tests load, so they are expected in all of them.
    int sinceVersion; // the file-format version that added the field
    // The value has to differ from the default. If it did not, a field that was never loaded or
    // copied would compare equal and go unnoticed.
    std::function<void(CBriselObject&)> fill;
    std::function<bool(CBriselObject&, CBriselObject&)> same;
};

// Builds both functions from one member name, comparing with ==. The value may hold commas only
// inside parentheses, as wxRect(10, 20, 30, 40) does, because the preprocessor splits arguments at
// other commas. Members without a simple ==, such as the lists, get a Field written out in full.
#define FIELD(name, since, member, value)                                                            \
    Field                                                                                            \
    {                                                                                                \
        name, since, [](CBriselObject& o) { o.member = value; },                                     \
            [](CBriselObject& a, CBriselObject& b) { return a.member == b.member; }                  \
    }

// A new field of the record needs an entry here with its version, a row in kRecord and a place in
// StoreAsVersion. The include-visibility flag is left out on purpose of the table's rule: below
// version 290 its expected value is the site's default and not a fresh object's, so the tests
// check it by themselves.
std::vector<Field> RecordFields()
{
    return {
        FIELD("object id", 100, m_nObjectID, 7),
        FIELD("container id", 100, m_nContainerID, 3),
        FIELD("group id", 100, m_nGroupID, 2),
        FIELD("rectangle", 100, m_rect, wxRect(10, 20, 30, 40)),
        FIELD("fill colour", 100, m_colFill, wxColour(1, 2, 3)),
        FIELD("transparent", 100, m_bTransparent, false),
        FIELD("horizontal alignment", 100, m_nHorizontalAlign, 2),
        FIELD("vertical alignment", 100, m_nVerticalAlign, 1),
        FIELD("after tag", 100, m_strAfterTag, "<!--after-->"),
        FIELD("inside tag", 100, m_strInsideTag, "data-x=\"1\""),
        FIELD("before tag", 100, m_strBeforeTag, "<!--before-->"),
        FIELD("locked", 100, m_bLocked, true),
        FIELD("ID", 100, m_strID, "Shape1"),
        FIELD("visible", 100, m_bVisible, false),
        FIELD("angle", 100, m_nAngle, 45),
        Field{"events", 100,
              [](CBriselObject& o) {
                  // Two texts are enough to make the record recognisable; the target is the one
                  // that is compared.
                  CEventEx event;
                  event.m_strEvent = "onclick";
                  event.m_strTarget = "Image1";
                  o.m_arrEvents.Add(event);
              },
              [](CBriselObject& a, CBriselObject& b) {
                  // The order of the conditions guards the index: once the counts are equal, an
                  // empty first list means an empty second one, and element 0 is read only when
                  // both have it. Two empty lists count as the same, which is what a comparison
                  // with a fresh object needs.
                  return a.m_arrEvents.GetCount() == b.m_arrEvents.GetCount() &&
                         (a.m_arrEvents.IsEmpty() || a.m_arrEvents[0].m_strTarget == b.m_arrEvents[0].m_strTarget);
              }},
        FIELD("assets changed", 100, m_bAssetsModified, true),
        FIELD("files changed", 100, m_bFilesModified, true),
        FIELD("named style", 100, m_strStyle, "Heading"),
        FIELD("border style", 100, m_nBorderStyle, 3),
        FIELD("reserved", 100, m_nReserved, 99),
        FIELD("tab index", 100, m_strTabIndex, "4"),
        FIELD("fill type", 100, m_nFillType, FillGradient),
        FIELD("image repeat", 100, m_nImageRepeat, 3),
        FIELD("image horizontal position", 100, m_nImageHorizontalPos, 2),
        FIELD("image vertical position", 100, m_nImageVerticalPos, 1),
        FIELD("skip own files", 100, m_bSkipOwnFiles, true),
        FIELD("custom style", 120, m_strCustomStyle, "color:red;"),
        FIELD("opacity", 120, m_nOpacity, 40),
        FIELD("border radius", 120, m_nBorderRadius, 6),
        FIELD("shadow blur", 120, m_nShadowBlur, 4),
        FIELD("shadow offset x", 120, m_nShadowOffsetX, -2),
        FIELD("shadow offset y", 120, m_nShadowOffsetY, 5),
        FIELD("shadow colour", 120, m_colShadow, wxColour(9, 8, 7)),
        FIELD("second fill colour", 120, m_colFill2, wxColour(4, 5, 6)),
        FIELD("gradient name", 120, m_strGradientName, "Sunset"),
        FIELD("gradient direction", 120, m_nGradientStyle, 17),
        FIELD("colour behind image", 120, m_bColorBehindImage, true),
        FIELD("padding left", 188, m_nPaddingLeft, 1),
        FIELD("padding top", 188, m_nPaddingTop, 2),
        FIELD("padding right", 188, m_nPaddingRight, 3),
        FIELD("padding bottom", 188, m_nPaddingBottom, 4),
        FIELD("margin left", 290, m_nMarginLeft, 5),
        FIELD("margin top", 290, m_nMarginTop, 6),
        FIELD("margin right", 290, m_nMarginRight, 7),
        FIELD("margin bottom", 290, m_nMarginBottom, 8),
        Field{"transitions", 290,
              [](CBriselObject& o) {
                  CTransition transition;
                  transition.m_strProperty = "opacity";
                  o.m_arrTransitions.Add(transition);
              },
              [](CBriselObject& a, CBriselObject& b) {
                  // Same order as for the events: equal counts first, then empty, and only then
                  // element 0.
                  return a.m_arrTransitions.GetCount() == b.m_arrTransitions.GetCount() &&
                         (a.m_arrTransitions.IsEmpty() ||
                          a.m_arrTransitions[0].m_strProperty == b.m_arrTransitions[0].m_strProperty);
              }},
        Field{"animations", 290,
              [](CBriselObject& o) {
                  CAnimation animation;
                  animation.m_strName = "bounce";
                  o.m_arrAnimations.Add(animation);
              },
              [](CBriselObject& a, CBriselObject& b) {
                  // The name stands for the whole animation here, as the target does for an event.
                  return a.m_arrAnimations.GetCount() == b.m_arrAnimations.GetCount() &&
                         (a.m_arrAnimations.IsEmpty() || a.m_arrAnimations[0].m_strName == b.m_arrAnimations[0].m_strName);
              }},
        FIELD("background size", 290, m_strBackgroundSize, "cover"),
    };
}
#undef FIELD

// Meant for a fresh object. The list fields append, so a second call would leave two events, two
// transitions and two animations, and the tests below count on one of each.
void FillEveryField(CBriselObject& object)
{
    for (const Field& field : RecordFields())
        field.fill(object);
    // Set by hand because RecordFields does not hold it; false is the opposite of the
    // constructor's true.
    object.m_bIncludeVisibility = false;
}
} // namespace

TEST(BriselObjectArchive, FreshObjectWritesTheRecordInOrderWithItsDefaults)
{
    CBriselObject object;
    const std::vector<unsigned char> bytes = Store(object);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    // Items carry no names in the stream, so the position alone decides what a value is. The
    // ASSERT inside stops at the first failed read, as whatever came after it would be compared
    // with the wrong row.
    for (const StoredItem& item : kRecord)
    {
        const wxString value = ReadItem(ar, item.kind);
        ASSERT_TRUE(ar.IsOk()) << "item " << item.number;
        EXPECT_EQ(value, wxString::FromUTF8(item.freshValue)) << "item " << item.number;
    }
    // Nothing follows the 53 items.
    int extra = 0;
    // This read has to fail. An item added to the writer but not to the table would be taken here
    // instead, or would at least leave bytes to read.
    ar >> extra;
    EXPECT_FALSE(ar.IsOk());
}

namespace
{
// An event record as projects of the version hold it: the easing came with
// version 105, the angle with 290.
void WriteEventAsVersion(wxSerialize& ar, const CEventEx& e, int version)
{
    // Written out by hand instead of through the event's own Serialize, so the two descriptions of
    // the layout are compared with each other. The order of the items is the format.
    ar << e.m_strEvent << e.m_nAction << e.m_x << e.m_y << e.m_strTarget << e.m_strValue << e.m_strScript;
    ar << e.m_strAnimateLeft << e.m_strAnimateTop << e.m_strAnimateWidth << e.m_strAnimateHeight
       << e.m_strAnimateOpacity;
    ar << e.m_nAnimateDuration << e.m_nReserved << e.m_nEffect << e.m_nEffectDuration;
    if (version >= 105)
        ar << e.m_nEasing;
    // A file of version 289 ends the event at the easing, one of 290 goes on with the angle. A
    // loader that asked for the angle one version too early would take the following item, or the
    // next event, for it.
    if (version >= 290)
        ar << e.m_strAngle;
}

// The object's record as a project of the version holds it, item by item.
std::vector<unsigned char> StoreAsVersion(CBriselObject& o, int version, const wxString& trailer)
{
    // Spells the layout out a second time without calling the object's Serialize. Two items
    // swapped there would cancel out between writing and reading back, but show as a difference
    // against this.
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
        ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
        // Takes the place of four items: the validity flag and the three channels, as ReadItem
        // reads them.
        SerializeColor(ar, o.m_colFill);
        ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
        ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
        ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
        // The count is written as an int because the reader takes an int; the size_t of GetCount
        // may have another width.
        ar << static_cast<int>(o.m_arrEvents.GetCount());
        for (size_t i = 0; i < o.m_arrEvents.GetCount(); ++i)
            WriteEventAsVersion(ar, o.m_arrEvents[i], version);
        ar << o.m_bAssetsModified << o.m_bFilesModified;
        ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
        ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
        ar << o.m_bSkipOwnFiles;
        // Each newer group of fields goes behind the older ones. A record of 119 ends at the
        // skip-own-files flag, one of 187 has this group but no padding, one of 188 has the
        // padding but no margins.
        if (version >= 120)
        {
            ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
            ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
            SerializeColor(ar, o.m_colShadow);
            SerializeColor(ar, o.m_colFill2);
            ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
        }
        if (version >= 188)
            ar << o.m_nPaddingLeft << o.m_nPaddingTop << o.m_nPaddingRight << o.m_nPaddingBottom;
        if (version >= 290)
        {
            ar << o.m_nMarginLeft << o.m_nMarginTop << o.m_nMarginRight << o.m_nMarginBottom;
            // Lies between the margins and the transitions, so the reader has to take it from the
            // stream at this point.
            ar << o.m_bIncludeVisibility;
            // Transitions and animations write themselves, unlike the events: no version before
            // 290 holds them, so no older form of them is written here.
            ar << static_cast<int>(o.m_arrTransitions.GetCount());
            for (size_t i = 0; i < o.m_arrTransitions.GetCount(); ++i)
                o.m_arrTransitions[i].Serialize(ar);
            ar << static_cast<int>(o.m_arrAnimations.GetCount());
            for (size_t i = 0; i < o.m_arrAnimations.GetCount(); ++i)
                o.m_arrAnimations[i].Serialize(ar);
            ar << o.m_strBackgroundSize;
        }
        // Stands directly behind the record, where a test can read it to see whether the loader
        // stopped at the right place.
        if (!trailer.empty())
            ar << trailer;
        EXPECT_TRUE(ar.IsOk());
    }
    return testutil::StreamBytes(out);
}
} // namespace

TEST(BriselObjectArchive, WriterWritesTheNewestLayout)
{
    CBriselObject filled;
    FillEveryField(filled);
    // FillEveryField leaves the angle empty. With a text in it, a writer that dropped or misplaced
    // the angle gives visibly different bytes.
    filled.m_arrEvents[0].m_strAngle = "30";
    // Store sets no document, so Serialize has no file version to go by. As hex text, a mismatch
    // is printed in a form that can be read.
    EXPECT_EQ(testutil::Hex(Store(filled)), testutil::Hex(StoreAsVersion(filled, 305, wxString())));
}

// A loader reads exactly the items the project's version holds, leaves the
// rest at the defaults and stops right before what follows the record.
TEST(BriselObjectArchive, EachFileVersionLoadsExactlyItsFields)
{
    CBriselObject filled;
    FillEveryField(filled);

    // The versions are taken in pairs around each change of the layout, 119 and 120, 187 and 188,
    // 289 and 290, so that a limit off by one fails. 305 stands for the versions after the last
    // change.
    for (int version : {119, 120, 187, 188, 289, 290, 305})
    {
        const std::vector<unsigned char> bytes = StoreAsVersion(filled, version, "end of record");
        // Both defaults are tried because a new object's flag is already true; only the run with
        // false shows that the site's value was really taken over.
        for (bool siteDefault : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "version " << version << ", site default " << siteDefault);
            CBriselDoc doc;
            // The record does not hold its own version. The loader learns it from the document,
            // which therefore has to be set up and handed to the archive before Serialize is
            // called.
            doc.m_nFileVersion = version;
            doc.m_bIncludeVisibility = siteDefault;

            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxSerialize ar(in);
            ar.SetUserData(&doc);
            CBriselObject loaded;
            ASSERT_TRUE(loaded.Serialize(ar));
            EXPECT_EQ(loaded.m_pDoc, &doc);
            wxString trailer;
            ar >> trailer;
            EXPECT_TRUE(ar.IsOk());
            // A loader that reads one item too few or too many is out of step here and does not
            // get this text.
            EXPECT_EQ(trailer, "end of record");

            CBriselObject fresh;
            for (const Field& field : RecordFields())
            {
                // For version 187 the opacity, there since 120, has to be the stored 40, while the
                // left padding, there since 188, has to stay at a fresh object's 0.
                CBriselObject& expected = field.sinceVersion <= version ? filled : fresh;
                EXPECT_TRUE(field.same(loaded, expected)) << field.name;
            }
            // Before 290 the site's default decides; from 290 on the stored flag.
            EXPECT_EQ(loaded.m_bIncludeVisibility, version < 290 ? siteDefault : false);
        }
    }
}

TEST(BriselObjectArchive, RecordReadBackWithoutDocumentIsTheNewestLayout)
{
    CBriselObject filled;
    FillEveryField(filled);
    const std::vector<unsigned char> bytes = Store(filled);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CBriselObject loaded;
    ASSERT_TRUE(loaded.Serialize(ar));
    // No user data was given to the archive, so the object has no document, and the record is read
    // with all of its fields.
    EXPECT_EQ(loaded.m_pDoc, nullptr);
    for (const Field& field : RecordFields())
        EXPECT_TRUE(field.same(loaded, filled)) << field.name;
    // Without a document there is no site default to fall back on: the false comes from the record
    // itself, against the constructor's true.
    EXPECT_FALSE(loaded.m_bIncludeVisibility);
    // Written again, the loaded object gives the same bytes.
    EXPECT_EQ(testutil::Hex(Store(loaded)), testutil::Hex(bytes));
}

TEST(BriselObjectArchive, TruncatedRecordFailsAtEveryLength)
{
    testutil::CLogCapture log; // the archive reports each damaged read
    CBriselObject filled;
    FillEveryField(filled);
    const std::vector<unsigned char> bytes = Store(filled);

    // The archive's own header block ends somewhere before the record; cut
    // the stream after every byte from there on.
    for (size_t length = 1; length < bytes.size(); ++length)
    {
        // Shows the archive only the first bytes of the same buffer. The full length is left out
        // by the loop's condition, since that record would load.
        wxMemoryInputStream in(bytes.data(), length);
        wxSerialize ar(in);
        if (!ar.IsOk())
            continue; // the header itself was cut
        CBriselObject loaded;
        EXPECT_FALSE(loaded.Serialize(ar)) << "length " << length;
        // Each list was stored with one record, so a cut may lose it but must never yield a second
        // one.
        EXPECT_LE(loaded.m_arrEvents.GetCount(), 1u);
        EXPECT_LE(loaded.m_arrTransitions.GetCount(), 1u);
        EXPECT_LE(loaded.m_arrAnimations.GetCount(), 1u);
    }
}

namespace
{
// Items 1 to 18 of a record, as a damaged file might start.
void WriteHead(wxSerialize& ar)
{
    // The values come from a fresh object where it matters little what they are. The next item due
    // after this head is number 19, the event count, so a caller goes on with that.
    CBriselObject head;
    ar << head.m_nObjectID << head.m_nContainerID << head.m_nGroupID;
    ar << 0 << 0 << 10 << 10;
    SerializeColor(ar, head.m_colFill);
    // The type of each argument decides which kind of item is written: true gives a bool, -1 an
    // int, and the texts are wrapped in wxString to be written as strings. The order and types
    // have to match items 9 to 18 of kRecord.
    ar << true << -1 << -1 << wxString() << wxString() << wxString();
    ar << false << wxString("Shape1") << true << 0;
}
} // namespace

TEST(BriselObjectArchive, EventCountTheStreamCannotHoldCreatesNothing)
{
    testutil::CLogCapture log; // the archive reports each damaged read
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        WriteHead(ar);
        // Fits an int and is not negative, so it can be refused only because the stream ends two
        // flags later. A loader that made room for the stated count first would ask for a billion
        // events.
        ar << 1000000000; // events
        ar << false << false;
    }
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CBriselObject loaded;
    EXPECT_FALSE(loaded.Serialize(ar));
    EXPECT_EQ(loaded.m_arrEvents.GetCount(), 0u);
    // What was read before the damage stays in the object. A false from Serialize therefore means
    // partly loaded, not untouched, and the caller has to discard or reset the object itself.
    EXPECT_EQ(loaded.m_strID, "Shape1");
}

TEST(BriselObjectArchive, EventListStopsAtItsFirstDamagedRecord)
{
    testutil::CLogCapture log; // the archive reports each damaged read
    CEventEx event;
    event.m_strEvent = "onclick";
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        WriteHead(ar);
        ar << 3; // events: two good records, then ints where a record's text should be
        event.Serialize(ar);
        event.Serialize(ar);
        // An event record has 18 items, so 200 ints are far more than one needs. The third event
        // thus fails on the wrong type at its first text and not because the stream has ended.
        for (int i = 0; i < 200; ++i)
            ar << i;
    }
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CBriselObject loaded;
    EXPECT_FALSE(loaded.Serialize(ar));
    // The good records before the damaged one are kept and the damaged one is not added, giving 2
    // and not 3. The ASSERT also guards the index below.
    ASSERT_EQ(loaded.m_arrEvents.GetCount(), 2u);
    EXPECT_EQ(loaded.m_arrEvents[1].m_strEvent, "onclick");
}

// ---- Copying and removal ----------------------------------------------------

TEST(BriselObjectCopy, CloneBaseMembersCopiesTheSharedLookAndNotTheIdentity)
{
    CBriselObject source;
    FillEveryField(source);
    // These five members are not part of the record, so RecordFields does not cover them; they are
    // set here and checked one by one at the end.
    source.m_nBorderWidth = 3;
    source.m_colBorder = wxColour(10, 20, 30);
    source.m_colText = wxColour(40, 50, 60);
    source.m_nGradientOption = 2;
    source.m_strBackgroundImage = "/tmp/picture.png";

    CBriselObject target;
    source.CloneBaseMembers(&target);

    // Not copied: identity, rectangle, lock, reserved int, skip-own-files and change flags.
    const std::set<std::string> kept = {"object id", "container id", "group id", "ID", "rectangle",
                                        "locked", "reserved", "skip own files", "assets changed",
                                        "files changed"};
    // Stands for what the target has to look like where nothing was copied.
    CBriselObject fresh;
    for (const Field& field : RecordFields())
    {
        // The names in the set have to match those of RecordFields exactly. A misspelt one is not
        // found, and the test then expects that field to be copied.
        CBriselObject& expected = kept.count(field.name) ? fresh : source;
        EXPECT_TRUE(field.same(target, expected)) << field.name;
    }
    EXPECT_FALSE(target.m_bIncludeVisibility);
    EXPECT_EQ(target.m_nBorderWidth, 3);
    EXPECT_EQ(target.m_colBorder, wxColour(10, 20, 30));
    EXPECT_EQ(target.m_colText, wxColour(40, 50, 60));
    EXPECT_EQ(target.m_nGradientOption, 2);
    EXPECT_EQ(target.m_strBackgroundImage, "/tmp/picture.png");
}

TEST(BriselObjectCopy, CloneIsIndependentAndAnswersToTheSameIdsAndName)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;

    CBriselObject* source = new CBriselObject(wxRect(10, 20, 100, 50));
    doc.Add(&item, source);
    FillEveryField(*source);
    // FillEveryField has just replaced the rectangle with its own, so the one meant for this test
    // is set again after it.
    source->m_rect = wxRect(10, 20, 100, 50);

    CBriselObject* clone = source->Clone(&doc, &item);
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone, source);
    // With a document and a page item given, Clone also puts the copy on that page, next to the
    // source.
    EXPECT_EQ(item.m_Page.m_arrObjects.size(), 2u);
    EXPECT_EQ(clone->m_pDoc, &doc);
    EXPECT_EQ(clone->m_pPageItem, &item);

    // Clone goes further than CloneBaseMembers: object id, container id, ID and rectangle come
    // along too.
    EXPECT_EQ(clone->m_nObjectID, 7);
    EXPECT_EQ(clone->m_nContainerID, 3);
    EXPECT_EQ(clone->m_strID, "Shape1");
    EXPECT_EQ(clone->m_rect, wxRect(10, 20, 100, 50));
    EXPECT_EQ(clone->m_nAngle, 45); // copy and paste keep the rotation
    // The source is locked, in group 2 and has 99 as its reserved value; the clone starts with the
    // defaults for all three.
    EXPECT_FALSE(clone->m_bLocked);
    EXPECT_EQ(clone->m_nGroupID, -1);
    EXPECT_EQ(clone->m_nReserved, -1);

    // Nothing is shared: changing the source's lists leaves the clone's alone.
    ASSERT_EQ(clone->m_arrEvents.GetCount(), 1u);
    ASSERT_EQ(clone->m_arrTransitions.GetCount(), 1u);
    ASSERT_EQ(clone->m_arrAnimations.GetCount(), 1u);
    // Different addresses show that the clone has records of its own; the changes below show that
    // these do not share their contents either.
    EXPECT_NE(&clone->m_arrEvents[0], &source->m_arrEvents[0]);
    EXPECT_NE(&clone->m_arrTransitions[0], &source->m_arrTransitions[0]);
    EXPECT_NE(&clone->m_arrAnimations[0], &source->m_arrAnimations[0]);
    source->m_arrEvents[0].m_strTarget = "Other";
    source->m_arrTransitions[0].m_strProperty = "width";
    source->m_arrAnimations[0].m_strName = "shake";
    // Emptied only after the target was changed, so the clone's event has to outlive both a change
    // of the source's record and its removal.
    source->m_arrEvents.DoEmpty();
    EXPECT_EQ(clone->m_arrEvents[0].m_strTarget, "Image1");
    EXPECT_EQ(clone->m_arrTransitions[0].m_strProperty, "opacity");
    EXPECT_EQ(clone->m_arrAnimations[0].m_strName, "bounce");

    // Without a document the clone stays off every page.
    std::unique_ptr<CBriselObject> loose(source->Clone(nullptr, nullptr));
    // No page holds this one, so the test owns it and frees it through the unique_ptr.
    EXPECT_EQ(loose->m_pDoc, nullptr);
    EXPECT_EQ(loose->m_nObjectID, 7);
    EXPECT_EQ(item.m_Page.m_arrObjects.size(), 2u);
}

TEST(BriselObjectCopy, CloningIntoItselfChangesNothing)
{
    CBriselObject object;
    FillEveryField(object);
    // A copy that emptied the target's lists before reading the source's would lose the records
    // here, and one that only appended would double them. The counts of 1 rule out both.
    object.CloneBaseMembers(&object);
    EXPECT_EQ(object.m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(object.m_arrAnimations.GetCount(), 1u);
    EXPECT_EQ(object.m_arrTransitions.GetCount(), 1u);
}

TEST(BriselObjectCopy, RemovedChildLeavesTheListOfItsForm)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;

    CWebForm* form = new CWebForm;
    doc.Add(&item, form);
    // The ids are set after Add, so they are the ones the test relies on whatever adding does to
    // them.
    form->m_nObjectID = 1;
    CBriselObject* child = new CBriselObject(wxRect(0, 0, 20, 20));
    doc.Add(&item, child);
    child->m_nObjectID = 2;
    child->m_nContainerID = 1;
    // The child's id lies between two others, which shows that only it is taken out and that the
    // rest keep their order.
    form->m_arrChildIDs = {5, 2, 9};

    // The page's list is the document's business; the object leaves its form.
    item.m_Page.m_arrObjects.pop_back();
    // Finds the form through the child's container id of 1 and its document, so both have to be
    // still in place when Remove is called.
    child->Remove(&item);
    EXPECT_EQ(form->m_arrChildIDs, (std::vector<int>{5, 9}));

    // A container that is not a form, or an id that names nothing, is left alone.
    CBriselObject* holder = new CBriselObject;
    doc.Add(&item, holder);
    holder->m_nObjectID = 4;
    // 4 is the plain object just added, which has no list of children; 42 belongs to no object on
    // the page.
    for (int containerId : {4, 42})
    {
        CBriselObject* other = new CBriselObject;
        // This object is never added to the page, so its document has to be set by hand for the
        // container to be looked up.
        other->m_pDoc = &doc;
        other->m_nObjectID = 2;
        other->m_nContainerID = containerId;
        other->Remove(&item);
    }
    EXPECT_EQ(form->m_arrChildIDs, (std::vector<int>{5, 9}));
    // The form and the holder: Remove itself has taken nothing off the page.
    EXPECT_EQ(item.m_Page.m_arrObjects.size(), 2u);
}
