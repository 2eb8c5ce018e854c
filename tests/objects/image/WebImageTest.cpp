// The image object as the project keeps it: its defaults, its record in the
// project file at every file-format version, damaged records, copying,
// the first loading of a picture with its sizing rule, its assets, links and
// replace.
#include "app/BriselApp.h"
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebImage.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// A width x height picture of one colour, written as PNG.
wxString WritePicture(const wxString& path, int width, int height, const wxColour& colour = wxColour(200, 100, 50))
{
    // The pixels are left uncleared because SetRGB below covers the whole picture.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    // A gtest ASSERT needs a void function, so a failed write is recorded with EXPECT and the path
    // is still returned. SaveFile works only if wxImage has a handler for PNG registered.
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// Sets just the type and the two integer parameters. An effect with a colour gets it from the
// caller afterwards, as the colorize entry in ImageFields does.
CEffect MakeEffect(int type, int p1 = 0, int p2 = 0)
{
    CEffect effect;
    effect.m_nType = type;
    effect.m_nParam1 = p1;
    effect.m_nParam2 = p2;
    return effect;
}

// One field of the image's own record: a value no fresh image has, and the
// comparison of two images on it.
struct Field
{
    // The member's name as text. It labels failures, and the copy tests pick their exceptions by
    // it, so renaming a member in CWebImage also means changing the strings compared there.
    const char* name;
    std::function<void(CWebImage&)> fill;
    // Compares the one member and nothing else, so a failure points straight at the field that was
    // lost.
    std::function<bool(CWebImage&, CWebImage&)> same;
};

// Builds the name, the setter and the comparison from one member, so the three cannot drift apart.
// The value is pasted into the lambda's body and evaluated at each call. Commas inside
// parentheses, as in wxColour(10, 20, 30), do not split the macro's arguments; commas that stand
// just in braces would.
#define FIELD(member, value)                                                                         \
    Field                                                                                            \
    {                                                                                                \
        #member, [](CWebImage& o) { o.member = value; },                                             \
            [](CWebImage& a, CWebImage& b) { return a.member == b.member; }                          \
    }

// Each value has to differ from the constructor's default, or a field that is dropped on saving or
// copying would still compare equal. That is why m_bWaterMarkBold is false and
// m_nWaterMarkVertAlign is 0: their defaults are true and 1. The vector is built anew at each
// call. m_bCSS3Shadow is left out because its expected value depends on the project version.
std::vector<Field> ImageFields()
{
    // The effect list needs several statements to fill and a loop to compare, so its row is
    // written by hand and not with FIELD.
    return {
        FIELD(m_strFileName, "/pictures/photo.jpg"),
        FIELD(m_nImageReserved3, 7),
        FIELD(m_strAlternateText, "A \"quoted\" photo"),
        FIELD(m_nBorderWidth, 3),
        FIELD(m_strLinkURL, "http://example.com/"),
        FIELD(m_strLinkTarget, "_blank"),
        FIELD(m_nImageReserved1, 11),
        FIELD(m_nImageReserved2, 12),
        FIELD(m_colBorder, wxColour(10, 20, 30)),
        FIELD(m_strTitle, "Tool tip"),
        FIELD(m_strLinkTagHTML, "rel=\"nofollow\""),
        FIELD(m_strUniqueName, "img0042.png"),
        Field{"m_arrEffects",
              [](CWebImage& o) {
                  // One effect without parameters, one with a parameter and one with a colour, so
                  // a list that loses either kind of data compares unequal. Add appends, so
                  // filling the same image twice would give six effects.
                  o.m_arrEffects.Add(MakeEffect(10));
                  o.m_arrEffects.Add(MakeEffect(29, 4, 0));
                  CEffect colorize = MakeEffect(27);
                  colorize.m_clrColor1 = wxColour(1, 2, 3);
                  o.m_arrEffects.Add(colorize);
              },
              [](CWebImage& a, CWebImage& b) {
                  // The counts are compared first, so the index below stays within both lists.
                  if (a.m_arrEffects.GetCount() != b.m_arrEffects.GetCount())
                      return false;
                  for (size_t i = 0; i < a.m_arrEffects.GetCount(); ++i)
                  {
                      const CEffect& x = a.m_arrEffects[i];
                      const CEffect& y = b.m_arrEffects[i];
                      if (x.m_nType != y.m_nType || x.m_nParam1 != y.m_nParam1 || x.m_clrColor1 != y.m_clrColor1)
                          return false;
                  }
                  return true;
              }},
        FIELD(m_bReflection, true),
        FIELD(m_nReflection, 70),
        FIELD(m_nImageShadowOffsetX, -4),
        FIELD(m_nImageShadowOffsetY, 6),
        FIELD(m_nShadowOpacity, 40),
        FIELD(m_colImageShadow, wxColour(40, 50, 60)),
        FIELD(m_nImageShadowBlur, 13),
        FIELD(m_nOpacity, 80),
        FIELD(m_strStencil, "Heart"),
        FIELD(m_bShadow, true),
        FIELD(m_strRenderTag, "tag"),
        FIELD(m_colTransparent, wxColour(70, 80, 90)),
        FIELD(m_nWaterMarkType, 2),
        FIELD(m_strWaterMarkText, "(c) Me"),
        FIELD(m_nWaterMarkOpacity, 128),
        FIELD(m_colWaterMark, wxColour(255, 0, 0)),
        FIELD(m_nWaterMarkFontSize, 14),
        FIELD(m_strWaterMarkFontName, "Liberation Sans"),
        FIELD(m_bWaterMarkBold, false),
        FIELD(m_bWaterMarkItalic, true),
        FIELD(m_bWaterMarkUnderline, true),
        FIELD(m_nWaterMarkHorzAlign, 2),
        FIELD(m_nWaterMarkHorzOffset, 5),
        FIELD(m_nWaterMarkVertAlign, 0),
        FIELD(m_nWaterMarkVertOffset, 9),
        FIELD(m_bWaterMarkRepeat, true),
        FIELD(m_strLinkTitle, "Link title"),
        FIELD(m_nRenderOverride, 1),
        FIELD(m_nImageReserved4, 33),
    };
}
#undef FIELD

// Meant for an image just made, since the effects are appended to what the list holds. The base's
// fields, such as the angle, keep their values unless the table names them.
void FillEveryField(CWebImage& image)
{
    for (const Field& field : ImageFields())
        field.fill(image);
    // Set apart from the table: a record older than version 305 has no place for it, so a loop
    // over ImageFields could not expect it to survive.
    image.m_bCSS3Shadow = true;
}

// The fresh object's base record as a project of the version holds it (the
// base's own tests cover its fields; here it only has to be readable).
void WriteFreshBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    // The order of these writes is the file format. The reader takes items by position, so a
    // swapped or missing item would misread what follows.
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    // A count of zero, so no event entries follow. The object passed in must therefore have no
    // events, or the record would not match it.
    ar << 0; // events
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    // The blocks add up with the version: a record of version 100 has none of the three, 120 has
    // this one, 188 also has the padding, and 290 has all of them.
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
        ar << o.m_bIncludeVisibility;
        // Two counts of zero, each standing for an empty list, so the background size comes
        // straight after them.
        ar << 0 << 0; // transitions, animations
        ar << o.m_strBackgroundSize;
    }
}

// The image's own items as a project of the version holds them.
void WriteImageItemsAsVersion(wxSerialize& ar, CWebImage& o, int version)
{
    // Writes the items in the order in which kImageRecord numbers them, from 2 (the file name) up
    // to 44, with the effects themselves placed between items 14 and 15.
    ar << o.m_strFileName << o.m_nImageReserved3 << o.m_strAlternateText << o.m_nBorderWidth;
    ar << o.m_strLinkURL << o.m_strLinkTarget << o.m_nImageReserved1 << o.m_nImageReserved2;
    SerializeColor(ar, o.m_colBorder);
    ar << o.m_strTitle << o.m_strLinkTagHTML << o.m_strUniqueName;
    // The cast fixes the stored type as int, the kind in which item 14 is read back; GetCount
    // returns a size_t.
    ar << static_cast<int>(o.m_arrEffects.GetCount());
    // The effects follow their count directly, with nothing between them, so the count alone tells
    // a reader where the reflection flag begins.
    for (size_t i = 0; i < o.m_arrEffects.GetCount(); ++i)
        o.m_arrEffects[i].Serialize(ar);
    ar << o.m_bReflection << o.m_nReflection;
    ar << o.m_nImageShadowOffsetX << o.m_nImageShadowOffsetY << o.m_nShadowOpacity;
    SerializeColor(ar, o.m_colImageShadow);
    ar << o.m_nImageShadowBlur << o.m_nOpacity << o.m_strStencil << o.m_bShadow << o.m_strRenderTag;
    SerializeColor(ar, o.m_colTransparent);
    ar << o.m_nWaterMarkType << o.m_strWaterMarkText << o.m_nWaterMarkOpacity;
    SerializeColor(ar, o.m_colWaterMark);
    ar << o.m_nWaterMarkFontSize << o.m_strWaterMarkFontName;
    ar << o.m_bWaterMarkBold << o.m_bWaterMarkItalic << o.m_bWaterMarkUnderline;
    ar << o.m_nWaterMarkHorzAlign << o.m_nWaterMarkHorzOffset << o.m_nWaterMarkVertAlign << o.m_nWaterMarkVertOffset;
    ar << o.m_bWaterMarkRepeat << o.m_strLinkTitle << o.m_nRenderOverride << o.m_nImageReserved4;
    // The one item of the image's own part that depends on the version. It stands last, so an
    // older record simply ends before it.
    if (version >= 305)
        ar << o.m_bCSS3Shadow;
}

// Keeps the missing-picture counter of the application as a test found it.
struct CMissingImagesCounter
{
    // The counter is static and shared by the tests in one process. Saving it here and restoring
    // it in the destructor also covers a test that leaves early through an ASSERT. The object
    // needs a name: an unnamed temporary would put the value back at once.
    CMissingImagesCounter() : saved(CBriselApp::s_nMissingImages) {}
    ~CMissingImagesCounter() { CBriselApp::s_nMissingImages = saved; }
    int saved;
};
} // namespace

// ---- Defaults --------------------------------------------------------------------

TEST(WebImage, NewImageHasTheImageDefaults)
{
    // Tests the constructor that takes a rectangle; the one without arguments is sampled at the
    // end.
    CWebImage image(wxRect(10, 20, 30, 40));
    EXPECT_EQ(image.m_rect, wxRect(10, 20, 30, 40));
    EXPECT_EQ(image.GetName(), "Image");
    EXPECT_EQ(image.GetImageIndex(), 3);
    EXPECT_TRUE(image.HasEvents());
    EXPECT_TRUE(image.UseDIV());
    EXPECT_EQ(image.GetURLCount(), 1);
    EXPECT_EQ(image.m_nHorizontalAlign, 0);
    EXPECT_EQ(image.m_nVerticalAlign, 0);
    EXPECT_TRUE(image.m_bRotatable);
    EXPECT_FALSE(image.m_bHideMarginRows);
    EXPECT_EQ(image.m_nOpacity, 100);
    EXPECT_EQ(image.m_nShadowOpacity, 100);
    EXPECT_EQ(image.m_nImageShadowBlur, 10);
    EXPECT_EQ(image.m_colBorder, wxColour(0, 0, 0));
    EXPECT_EQ(image.m_nBorderWidth, 0);
    EXPECT_EQ(image.m_nReflection, 50);
    EXPECT_FALSE(image.m_bReflection);
    EXPECT_FALSE(image.m_bShadow);
    EXPECT_FALSE(image.m_bCSS3Shadow);
    // An invalid wxColour stands for no transparent colour, which differs from black: the record
    // stores it as "unset 0 0 0", while the black border colour is "valid 0 0 0".
    EXPECT_FALSE(image.m_colTransparent.IsOk());
    // Two of the reserved ints do not start at zero. The copy tests lean on this: a clone must
    // show 1 here again and not the 7 that ImageFields sets.
    EXPECT_EQ(image.m_nImageReserved3, 1);
    EXPECT_EQ(image.m_nImageReserved4, 10);
    EXPECT_EQ(image.m_nWaterMarkType, 0);
    EXPECT_EQ(image.m_strWaterMarkText, "Your text here");
    EXPECT_EQ(image.m_nWaterMarkOpacity, 255);
    EXPECT_EQ(image.m_nWaterMarkFontSize, 20);
    EXPECT_EQ(image.m_strWaterMarkFontName, "Arial");
    EXPECT_TRUE(image.m_bWaterMarkBold);
    EXPECT_EQ(image.m_nWaterMarkHorzAlign, 1);
    EXPECT_EQ(image.m_nWaterMarkVertAlign, 1);
    // A new image starts with both marks set although it has no picture yet, so nothing is taken
    // for an up-to-date rendering.
    EXPECT_TRUE(image.m_bRenderDirty);
    EXPECT_TRUE(image.m_bReflectionDirty);
    EXPECT_FALSE(image.m_Image.IsLoaded());

    // The constructor without arguments has to set the image defaults too. The blur of 10 is the
    // sample, because a member merely zeroed would fail it.
    CWebImage loaded;
    EXPECT_EQ(loaded.m_rect, wxRect(0, 0, 0, 0));
    EXPECT_EQ(loaded.m_nImageShadowBlur, 10);
}

TEST(WebImage, IsCreatedByItsClassName)
{
    // The class is looked up by name in the wxWidgets runtime class table. An unknown name gives
    // null, hence the ASSERT before the pointer is used.
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("CWebImage"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(CWebImage)));
    // An opacity of 100 shows that the image's own constructor ran for the object made by name.
    EXPECT_EQ(static_cast<CWebImage*>(created.get())->m_nShadowOpacity, 100);
}

// ---- The archive record -------------------------------------------------------------

namespace
{
// How an item is stored. It decides which overload of the stream operator reads it, and so how
// many bytes are taken.
enum class Item
{
    Int,
    Bool,
    String,
    Colour
};

// Turns an item of any of these kinds into text, so the table of expected values needs just one
// column. A failed read leaves the starting value, for example "0", so the caller has to check
// ar.IsOk() before it trusts the text. Reading with the wrong kind would also shift the items
// after it.
wxString ReadItem(wxSerialize& ar, Item kind)
{
    switch (kind)
    {
    case Item::Int: {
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
        bool valid = false;
        unsigned char r = 0, g = 0, b = 0;
        // A colour is a validity flag and three channel bytes. The bytes are there for an unset
        // colour too, so the record's length does not depend on the flag.
        ar >> valid >> r >> g >> b;
        return wxString::Format("%s %d %d %d", valid ? "valid" : "unset", r, g, b);
    }
    }
    // Every kind returns inside the switch; this line gives the function a result for a value
    // outside the enumeration.
    return wxString();
}

// One expected item of a new image's record.
struct StoredItem
{
    // Used in failure messages alone; the reading order comes from the position in the array.
    int number; // place in the record; 1 is the base's record
    Item kind;
    // Written the way ReadItem formats the kind, for example "true" for a bool or "valid 0 0 0"
    // for black.
    const char* freshValue;
};

// The rows are read one after another without seeking, so a row out of place spoils the ones
// behind it. No effect data appears between items 14 and 15, because the count of a new image is
// 0.
const StoredItem kImageRecord[] = {
    {2, Item::String, ""},                // file name
    {3, Item::Int, "1"},                  // reserved int 3
    {4, Item::String, ""},                // alternate text
    {5, Item::Int, "0"},                  // border width
    {6, Item::String, ""},                // link
    {7, Item::String, ""},                // link target
    {8, Item::Int, "0"},                  // reserved int 1
    {9, Item::Int, "0"},                  // reserved int 2
    {10, Item::Colour, "valid 0 0 0"},    // border colour
    {11, Item::String, ""},               // title
    {12, Item::String, ""},               // link tag HTML
    {13, Item::String, ""},               // output file name
    {14, Item::Int, "0"},                 // effect count
    {15, Item::Bool, "false"},            // reflection
    {16, Item::Int, "50"},                // reflection amount
    {17, Item::Int, "0"},                 // shadow offset x
    {18, Item::Int, "0"},                 // shadow offset y
    {19, Item::Int, "100"},               // shadow opacity
    {20, Item::Colour, "valid 0 0 0"},    // shadow colour
    {21, Item::Int, "10"},                // shadow blur
    {22, Item::Int, "100"},               // opacity
    {23, Item::String, ""},               // stencil
    {24, Item::Bool, "false"},            // shadow
    {25, Item::String, ""},               // render tag
    {26, Item::Colour, "unset 0 0 0"},    // transparent colour
    {27, Item::Int, "0"},                 // watermark type
    {28, Item::String, "Your text here"}, // watermark text
    {29, Item::Int, "255"},               // watermark opacity
    {30, Item::Colour, "valid 0 0 0"},    // watermark colour
    {31, Item::Int, "20"},                // watermark size
    {32, Item::String, "Arial"},          // watermark font
    {33, Item::Bool, "true"},             // bold
    {34, Item::Bool, "false"},            // italic
    {35, Item::Bool, "false"},            // underline
    {36, Item::Int, "1"},                 // horizontal alignment
    {37, Item::Int, "0"},                 // horizontal offset
    {38, Item::Int, "1"},                 // vertical alignment
    {39, Item::Int, "0"},                 // vertical offset
    {40, Item::Bool, "false"},            // repeat
    {41, Item::String, ""},               // link title
    {42, Item::Int, "0"},                 // render override
    {43, Item::Int, "10"},                // reserved int 4
    {44, Item::Bool, "false"},            // CSS3 shadow
};
} // namespace

TEST(WebImageArchive, FreshImageWritesItsItemsAfterTheBaseRecordInOrder)
{
    // Nothing is changed on the image, so the record holds the constructor's values and can be
    // compared with a fixed table.
    CWebImage image;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(image);

    // The stream reads from the vector's own memory and makes no copy, so bytes has to outlive it.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    // A plain base object reads item 1, which moves the archive to the first item of the image.
    // This works because the image stores the base's record ahead of its own.
    CBriselObject base;
    ASSERT_TRUE(base.Serialize(ar));
    for (const StoredItem& item : kImageRecord)
    {
        const wxString value = ReadItem(ar, item.kind);
        // Stops at the first failed read; going on would report the remaining items as wrong too
        // and hide the place where the record broke.
        ASSERT_TRUE(ar.IsOk()) << "item " << item.number;
        EXPECT_EQ(value, wxString::FromUTF8(item.freshValue)) << "item " << item.number;
    }
    // In place for the read below, which is meant to fail.
    testutil::CLogCapture quiet;
    int extra = 0;
    // One int more than the record holds. If it could be read, the image would be writing an item
    // that the table does not list.
    ar >> extra;
    EXPECT_FALSE(ar.IsOk()) << "nothing follows the CSS3 shadow mode";
}

TEST(WebImageArchive, EveryFieldSurvivesSavingAndLoadingAndSavesTheSameBytes)
{
    CWebImage filled;
    FillEveryField(filled);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(filled);

    // Starts from defaults that differ from the filled values, so a field that Serialize skips
    // shows up as unequal.
    CWebImage loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    for (const Field& field : ImageFields())
        EXPECT_TRUE(field.same(filled, loaded)) << field.name;
    EXPECT_TRUE(loaded.m_bCSS3Shadow);
    // Storing again and comparing the bytes also covers what the table does not look at, such as
    // the base's items. It needs storing to give the same bytes for the same state.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
}

TEST(WebImageArchive, EachVersionReadsExactlyTheItemsItsProjectsHold)
{
    // Version 100 lies before the optional blocks, while 120, 188 and 290 are the first with each
    // base block. 304 and 305 sit on both sides of the CSS3 shadow flag, so a limit that is off by
    // one fails.
    const int versions[] = {100, 120, 188, 290, 304, 305};
    for (int version : versions)
    {
        SCOPED_TRACE(version);
        CWebImage filled;
        FillEveryField(filled);
        // The record is laid out by the two writers above and not by CWebImage, which keeps the
        // check independent of the image's own storing code.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            WriteFreshBaseAsVersion(ar, filled, version);
            WriteImageItemsAsVersion(ar, filled, version);
            // A marker behind the record. It reads back whole only if Serialize took exactly the
            // bytes of this version; one item too many or too few would garble it.
            ar << wxString("after the image");
        });

        CWebImage loaded;
        wxString trailer;
        // The bytes follow an older layout, so the version they belong to is handed to the loader,
        // and Serialize can choose its items by it.
        const bool ok = testutil::LoadWith(bytes, version, [&](wxSerialize& ar) {
            EXPECT_TRUE(loaded.Serialize(ar));
            ar >> trailer;
        });
        // After a failed load the comparisons below would say nothing useful, so the test ends
        // here.
        ASSERT_TRUE(ok);
        EXPECT_EQ(trailer, "after the image");
        for (const Field& field : ImageFields())
        {
            // The base writes the opacity first; the image's copy counts.
            EXPECT_TRUE(field.same(filled, loaded)) << field.name;
        }
        // Older projects have no CSS3 shadow mode: it keeps its default.
        EXPECT_EQ(loaded.m_bCSS3Shadow, version >= 305);

        // A copy of what was read (a copied page) keeps every setting but
        // the reserved ints 1 to 3 and the generated name.
        std::unique_ptr<CBriselObject> copy(loaded.Clone(nullptr, nullptr));
        // Gives null if Clone made something other than a CWebImage. The object still belongs to
        // copy, so clone must not be deleted.
        CWebImage* clone = wxDynamicCast(copy.get(), CWebImage);
        ASSERT_TRUE(clone);
        // Supplies the constructor's values, which the reserved ints 1 to 3 must have in the
        // clone.
        const CWebImage fresh;
        for (const Field& field : ImageFields())
        {
            const wxString name = field.name;
            // The fourth reserved int shares the prefix but is copied, so it is let back in by its
            // full name.
            const bool kept = !name.StartsWith("m_nImageReserved") || name == "m_nImageReserved4";
            if (kept && name != "m_strUniqueName")
            {
                EXPECT_TRUE(field.same(loaded, *clone)) << field.name;
            }
        }
        // Reserved int 1 was read as 11 and has to be 0 in the clone; reserved int 3 was read as 7
        // and has to be 1.
        EXPECT_EQ(clone->m_nImageReserved1, fresh.m_nImageReserved1);
        EXPECT_EQ(clone->m_nImageReserved3, fresh.m_nImageReserved3);
        EXPECT_TRUE(clone->m_strUniqueName.empty());
        EXPECT_EQ(clone->m_bCSS3Shadow, loaded.m_bCSS3Shadow);
        EXPECT_EQ(clone->m_strID, loaded.m_strID);
    }
}

TEST(WebImageArchive, DamagedRecordsFailWithoutCrashing)
{
    // The loads below are meant to fail, so the capture is in place for the whole test.
    testutil::CLogCapture quiet;
    CWebImage filled;
    FillEveryField(filled);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(filled);

    // Every cut short of the whole record fails.
    for (size_t length = testutil::kArchiveHeaderBytes; length < bytes.size(); length += 3)
    {
        // The cuts start after the archive header, so it is the record that is incomplete and not
        // the header. Steps of three bytes keep the number of loads down while the ends still fall
        // inside items of different kinds. The cast is there because iterator arithmetic takes a
        // signed offset.
        const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        // A new image for each cut, so nothing left by an earlier half-read record affects the
        // next one.
        CWebImage loaded;
        EXPECT_FALSE(testutil::LoadRecord(cut, loaded)) << length;
    }

    // An effect count far beyond what the stream holds creates nothing.
    CWebImage image;
    // A well-formed record up to item 14, with items 2 to 13 written by hand in their order, so
    // the reader really arrives at the effect count.
    const std::vector<unsigned char> huge = testutil::StoreWith([&](wxSerialize& ar) {
        CBriselObject base;
        base.Serialize(ar);
        ar << wxString() << 1 << wxString() << 0 << wxString() << wxString() << 0 << 0;
        wxColour black = *wxBLACK;
        SerializeColor(ar, black);
        // Two thousand million still fits in a 32-bit int, so it arrives as a plausible positive
        // count and no effect follows it. The reader has to notice the end of the data and must
        // not allocate by the number alone.
        ar << wxString() << wxString() << wxString() << 2000000000;
    });
    EXPECT_FALSE(testutil::LoadRecord(huge, image));
    // Failure alone is not enough: the list must also stay empty, with no default effects added
    // for entries that were not there.
    EXPECT_EQ(image.m_arrEffects.GetCount(), 0u);
}

TEST(WebImageArchive, PicturesNotOnThisComputerAreCountedWhileAProjectOpens)
{
    testutil::CTempDir dir;
    const wxString existing = WritePicture(dir.File("here.png"), 2, 2);
    struct Case
    {
        const char* what;
        wxString file;
        // The counter doubles as a switch: from 0 upwards it counts, and at -1 it stays put even
        // for a missing file. An empty file name counts as missing (2 becomes 3), and so does a
        // web address, which is no local file.
        int counterBefore;
        int counterAfter;
    } cases[] = {
        {"existing picture", existing, 0, 0},
        {"missing picture", dir.File("gone.png"), 0, 1},
        {"no picture", "", 2, 3},
        {"web address", "http://example.com/a.png", 0, 1},
        {"not counting after the report", dir.File("gone.png"), -1, -1},
    };
    // Declared before the loop changes the counter, so the value found at the start is the one
    // restored.
    CMissingImagesCounter keep;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWebImage image;
        image.m_strFileName = c.file;
        const std::vector<unsigned char> bytes = testutil::StoreRecord(image);
        // Set after the record is stored, so the expected change can come from the loading alone.
        CBriselApp::s_nMissingImages = c.counterBefore;
        CWebImage loaded;
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
        EXPECT_EQ(CBriselApp::s_nMissingImages, c.counterAfter);
    }
}

// Opening a project asks once per file whether it is there (pages share
// their pictures), yet every picture of a missing file still counts, and the
// next opening asks again.
TEST(WebImageArchive, OpeningAProjectCountsEveryPictureOfAMissingFile)
{
    testutil::CTempDir dir;
    const wxString here = WritePicture(dir.File("here.png"), 2, 2);
    const wxString later = dir.File("later.png");
    CBriselDoc doc;
    for (int pageId = 1; pageId <= 2; ++pageId)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = wxString::Format("page%d", pageId);
        item->m_nPageID = pageId;
        // The page's links to its document and page item are set by hand here, before images are
        // added to it.
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        doc.m_arrPageItems.push_back(item);
        // The absent file is listed twice on a page, and both pages use the same three names. That
        // gives repeats within a page as well as across pages.
        for (const wxString& file : {later, later, here})
        {
            CWebImage* image = new CWebImage(wxRect(0, 0, 20, 20));
            image->m_strFileName = file;
            doc.Add(item, image);
        }
    }
    const wxString project = dir.File("site.brs");
    wxString error;
    ASSERT_TRUE(doc.SaveProject(project, error)) << error;

    CMissingImagesCounter keep;
    // Reset after building and saving, so the count below belongs to the opening alone.
    CBriselApp::s_nMissingImages = 0;
    {
        // The inner block destroys the opened document before the counter is checked and the
        // project is opened again.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(project, error)) << error;
    }
    // Two pages with two images of later.png each make 4. Counting files would give 1, and
    // counting once per page would give 2; here.png adds nothing.
    EXPECT_EQ(CBriselApp::s_nMissingImages, 4);

    // The file appears between the two openings. An answer remembered from the first one would
    // still give 4 and not 0.
    WritePicture(later, 2, 2);
    CBriselApp::s_nMissingImages = 0;
    {
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(project, error)) << error;
    }
    EXPECT_EQ(CBriselApp::s_nMissingImages, 0);
}

// ---- Copying -----------------------------------------------------------------------

TEST(WebImage, CopyKeepsEverySettingIdAndNameButNotTheGeneratedName)
{
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(5, 6, 70, 80)), 9);
    // Fills the image's own fields; the lines after it change base fields that the table does not
    // touch.
    FillEveryField(*image);
    image->m_nAngle = 30;
    image->m_strID = "Photo";
    image->m_bVisible = false;
    image->m_nGroupID = 4;
    image->m_bLocked = true;

    // With no document and no page item the copy is put into no page, so the caller has to delete
    // it; the unique_ptr does that.
    std::unique_ptr<CBriselObject> copied(image->Clone(nullptr, nullptr));
    CWebImage* copy = wxDynamicCast(copied.get(), CWebImage);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_rect, wxRect(5, 6, 70, 80));
    EXPECT_EQ(copy->m_nAngle, 30);
    EXPECT_EQ(copy->m_nObjectID, 9);
    EXPECT_EQ(copy->m_strID, "Photo");
    EXPECT_FALSE(copy->m_bVisible);
    EXPECT_EQ(copy->m_nGroupID, 4);
    EXPECT_TRUE(copy->m_bLocked);
    EXPECT_TRUE(copy->m_bRenderDirty);
    EXPECT_TRUE(copy->m_bCSS3Shadow);
    for (const Field& field : ImageFields())
    {
        const wxString name = field.name;
        // These four fields must not be carried over. The list is spelled out by name, so a new
        // field in ImageFields is expected to be copied unless it is added here.
        const bool copiedField = name != "m_nImageReserved1" && name != "m_nImageReserved2" &&
                                 name != "m_nImageReserved3" && name != "m_strUniqueName";
        // Checks both directions. A copied field must be equal, and an excluded one must differ:
        // reserved int 1 is 11 in the image and has to be 0 in the copy, so both sides are false.
        EXPECT_EQ(field.same(*image, *copy), copiedField) << field.name;
    }

    // The effect list is the copy's own.
    image->m_arrEffects[0].m_nType = 9;
    // Still the 10 of the first effect in ImageFields. A list shared between the two objects would
    // show the 9 just written to the original.
    EXPECT_EQ(copy->m_arrEffects[0].m_nType, 10);

    // Copied into a page, the copy answers to the same id and name.
    objecttest::CTestPage other;
    // With a document and a page item, Clone adds the copy to that page itself, as the next checks
    // show, so the result is held as a plain pointer and not deleted here.
    CBriselObject* pasted = image->Clone(&other.doc, &other.item);
    ASSERT_EQ(other.item.m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(other.item.m_Page.m_arrObjects[0], pasted);
    EXPECT_EQ(pasted->m_nObjectID, 9);
    EXPECT_EQ(pasted->m_strID, "Photo");
}

// ---- First loading -----------------------------------------------------------------

namespace
{
// The window layer with a canvas of a chosen width.
class CCanvasUi : public objecttest::CRecordingUi
{
public:
    // Gives the same width whichever view is passed. The tests do not hand this object to the
    // image, so it has to exist before Initialize is called.
    int GetCanvasClientWidth(CBriselView* /*view*/) override { return m_nCanvasWidth; }
    void RefreshPropertyGrid(CBriselView* /*view*/) override { ++m_nInspectorRefreshes; }
    // Zero stands for a width that is not known, and the sizing rule then sets no limit.
    int m_nCanvasWidth = 0;
    // Counts the refreshes of the inspector, so a test can tell one loading from none or from two.
    int m_nInspectorRefreshes = 0;
};
} // namespace

TEST(WebImage, FirstLoadingSizesTheObjectToThePictureOrToHalfANarrowCanvas)
{
    testutil::CTempDir dir;
    // Twice as wide as high, so a result that loses the picture's shape is easy to see.
    const wxString picture = WritePicture(dir.File("wide.png"), 100, 50);
    struct Case
    {
        const char* what;
        int border;
        int canvasWidth;
        // With a border of 5 on both sides the 100 x 50 picture needs 110 x 60. A canvas of 110 is
        // just wide enough and changes nothing. At 81 it is too narrow: half of 81 is 40 in whole
        // numbers, the height follows as 40 * 50 / 100 = 20, and the border is not added.
        wxSize expected;
    } cases[] = {
        {"picture plus border", 5, 1000, wxSize(110, 60)},
        {"exactly as wide as the canvas", 5, 110, wxSize(110, 60)},
        {"narrow canvas: half its width, the picture's shape, no border", 5, 81, wxSize(40, 20)},
        {"canvas width unknown", 0, 0, wxSize(100, 50)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the refresh count starts at zero.
        CCanvasUi ui;
        ui.m_nCanvasWidth = c.canvasWidth;
        objecttest::CTestPage page;
        // The starting size of 20 x 20 matches none of the expected sizes, so an image that is not
        // resized fails.
        CWebImage* image = page.Add(new CWebImage(wxRect(10, 10, 20, 20)), 1);
        image->m_pView = objecttest::FakeView();
        // The border has to be set before Initialize, which takes it into account when it sizes
        // the object.
        image->m_nBorderWidth = c.border;
        wxString error;
        EXPECT_TRUE(image->Initialize(picture, &error));
        EXPECT_TRUE(error.empty());
        // Just the size follows the picture; the top left corner stays at 10, 10.
        EXPECT_EQ(image->m_rect, wxRect(wxPoint(10, 10), c.expected));
        EXPECT_EQ(image->m_strFileName, picture);
        EXPECT_TRUE(image->m_bAssetsModified);
        EXPECT_EQ(ui.m_nInspectorRefreshes, 1);
    }
}

TEST(WebImage, FirstLoadingOfTheSameFileDoesNothingButAnotherLetterCaseIsAnotherFile)
{
    testutil::CTempDir dir;
    const wxString lower = WritePicture(dir.File("photo.png"), 10, 10, wxColour(255, 0, 0));
    // The two names are separate files only where the file system tells upper and lower case
    // apart. The widths of 10 and 20 show which one was loaded.
    const wxString upper = WritePicture(dir.File("Photo.png"), 20, 10, wxColour(0, 0, 255));
    CCanvasUi ui;
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(0, 0, 5, 5)), 1);
    image->m_pView = objecttest::FakeView();
    ASSERT_TRUE(image->Initialize(lower));
    // The picture is dropped while the file name stays. If Initialize loaded the same name again,
    // the picture would be back.
    image->m_Image.UnloadImage();

    EXPECT_TRUE(image->Initialize(lower));
    EXPECT_FALSE(image->m_Image.IsLoaded()) << "not even a reload";
    // Still the one refresh of the first loading; the repeated call returned before it got that
    // far.
    EXPECT_EQ(ui.m_nInspectorRefreshes, 1);

    EXPECT_TRUE(image->Initialize(upper));
    ASSERT_TRUE(image->m_Image.IsLoaded());
    EXPECT_EQ(image->m_Image.m_Image.GetWidth(), 20);
    // No border is set and the canvas width is 0, so the object takes the picture's exact size.
    EXPECT_EQ(image->m_rect.GetSize(), wxSize(20, 10));
}

TEST(WebImage, FirstLoadingAppliesTheEffectsTheObjectAlreadyHas)
{
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("red.png"), 4, 4, wxColour(255, 0, 0));
    CWebImage image;
    // Added before the picture is loaded, as on an object whose effects are already set when it
    // gets its file.
    image.m_arrEffects.Add(MakeEffect(9)); // Negative
    ASSERT_TRUE(image.Initialize(picture));
    // The picture is pure red, so the negative turns red from 255 to 0 and green from 0 to 255.
    // Without the effect both checks fail.
    EXPECT_EQ(image.m_Image.m_Image.m_Image.GetRed(1, 1), 0);
    EXPECT_EQ(image.m_Image.m_Image.m_Image.GetGreen(1, 1), 255);
}

TEST(WebImage, PictureThatCannotBeLoadedIsReportedAndTheNameKept)
{
    testutil::CTempDir dir;
    const wxString broken = dir.File("broken.png");
    // This file exists but is no picture, while the other path does not exist at all. Both ways of
    // failing must end in the same state.
    ASSERT_TRUE(testutil::WriteFileBytes(broken, {'n', 'o', 't', ' ', 'p', 'n', 'g'}));
    for (const wxString& path : {broken, dir.File("missing.png")})
    {
        CCanvasUi ui;
        CWebImage image(wxRect(1, 2, 30, 40));
        wxString error;
        EXPECT_FALSE(image.Initialize(path, &error));
        // Compares the beginning alone, so the rest of the message may differ between the two
        // failures.
        EXPECT_TRUE(error.StartsWith("Failed to load image")) << error;
        EXPECT_EQ(image.m_strFileName, path);
        // Without a picture there is no size to take, so the rectangle stays as it was, although
        // the name and the modified mark do change.
        EXPECT_EQ(image.m_rect, wxRect(1, 2, 30, 40));
        EXPECT_TRUE(image.m_bAssetsModified);
        EXPECT_EQ(ui.m_nInspectorRefreshes, 1);
    }
}

TEST(WebImage, OriginalSizeIsThePicturePlusTheBorder)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(3, 4, 10, 10));
    image.m_pView = objecttest::FakeView();
    image.m_nBorderWidth = 2;
    // Called before there is a picture: the border of 2 alone must not change the rectangle.
    image.RestoreOriginalSize(true);
    EXPECT_EQ(image.m_rect, wxRect(3, 4, 10, 10)) << "nothing without a loaded picture";

    image.m_strFileName = WritePicture(dir.File("p.png"), 64, 48);
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    // Cleared by hand, so the check at the end shows that RestoreOriginalSize itself asks for a
    // new rendering.
    image.m_bRenderDirty = false;
    image.RestoreOriginalSize(true);
    // The border counts on both sides: 64 + 2 * 2 = 68 and 48 + 2 * 2 = 52.
    EXPECT_EQ(image.m_rect, wxRect(3, 4, 68, 52));
    EXPECT_TRUE(image.m_bRenderDirty);
}

// ---- Assets, links, replace, names ----------------------------------------------------

TEST(WebImage, LinkedLocalFileIsASecondAsset)
{
    // A link adds an asset just when it names a local file, either directly as a file address or
    // as the first argument of a popup script. An ordinary web link leaves the count at 1.
    struct Case
    {
        const char* link;
        int count;
        const char* linkedFile;
    } cases[] = {
        {"", 1, ""},
        {"http://example.com/", 1, ""},
        {"file:///docs/a.pdf", 2, "/docs/a.pdf"},
        {"javascript:popupwnd('file:///docs/b.pdf','no','no','no','no','no','no','','','','')", 2, "/docs/b.pdf"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        CWebImage image;
        image.m_strFileName = "/pictures/a.png";
        image.m_strLinkURL = c.link;
        EXPECT_EQ(image.GetAssetCount(), c.count);
        EXPECT_EQ(image.GetAssetFileName(0), "/pictures/a.png");
        // Index 1 is asked even when the count is 1; it must then give an empty name and not the
        // picture.
        EXPECT_EQ(image.GetAssetFileName(1), c.linkedFile);
        // An index beyond the linked file falls back to the picture's own name.
        EXPECT_EQ(image.GetAssetFileName(2), "/pictures/a.png");
    }

    CWebImage image;
    image.m_strFileName = "/pictures/a.png";
    image.m_strLinkURL = "javascript:popupwnd('file:///docs/b.pdf','no','no','no','no','no','no','','','','')";
    wxString moved = "/assets/b.pdf";
    // Just the address inside the script is exchanged. The quotes and the other popup arguments
    // have to survive, or the link would stop working once its file has moved.
    image.SetAssetFileName(1, moved);
    EXPECT_EQ(image.m_strLinkURL,
              "javascript:popupwnd('file:///assets/b.pdf','no','no','no','no','no','no','','','','')");
    EXPECT_EQ(image.m_strFileName, "/pictures/a.png");
    EXPECT_TRUE(image.m_bAssetsModified);

    wxString picture = "/assets/a.png";
    // Index 0 is the picture itself, so this changes the file name and not the link.
    image.SetAssetFileName(0, picture);
    EXPECT_EQ(image.m_strFileName, "/assets/a.png");
}

TEST(WebImage, LinkIsTheObjectsOneURL)
{
    CWebImage image;
    wxString link = "smartlink://page00002";
    // The index is ignored: writing to 5 and reading from 0 and 7 all reach the same link, even
    // though GetURLCount gives 1.
    image.SetURL(5, link);
    EXPECT_EQ(image.m_strLinkURL, link);
    EXPECT_EQ(image.GetURL(0), link);
    EXPECT_EQ(image.GetURL(7), link);
}

TEST(WebImage, ReplaceChangesTheTitleAndAlternateTextOnly)
{
    CWebImage image;
    image.m_strTitle = "Cat on a mat";
    image.m_strAlternateText = "cat category";
    image.m_strWaterMarkText = "cat";
    wxString find = "cat";
    wxString replace = "dog";
    // With these flags letter case is ignored, since "Cat" is found by "cat", and whole words
    // alone match, since "category" stays. The replacement goes in as given, so the title begins
    // with a small "dog".
    image.ReplaceText(find, replace, false, true);
    EXPECT_EQ(image.m_strTitle, "dog on a mat");
    EXPECT_EQ(image.m_strAlternateText, "dog category");
    EXPECT_EQ(image.m_strWaterMarkText, "cat");
}

TEST(WebImage, ResponsiveOnlyWhenNothingIsPaintedAroundThePicture)
{
    struct Case
    {
        const char* what;
        // One change to an otherwise plain image, so the answer depends on that change alone. The
        // two shadow rows both switch m_bShadow on and differ just in m_bCSS3Shadow, which is what
        // makes the second one responsive.
        std::function<void(CWebImage&)> change;
        bool responsive;
    } cases[] = {
        {"plain", [](CWebImage&) {}, true},
        {"turned", [](CWebImage& i) { i.m_nAngle = 10; }, false},
        {"reflection", [](CWebImage& i) { i.m_bReflection = true; }, false},
        {"blurred shadow", [](CWebImage& i) { i.m_bShadow = true; }, false},
        {"CSS3 shadow", [](CWebImage& i) { i.m_bShadow = i.m_bCSS3Shadow = true; }, true},
        {"render tag", [](CWebImage& i) { i.m_strRenderTag = "x"; }, false},
        {"effects", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); }, true},
    };
    for (const Case& c : cases)
    {
        CWebImage image;
        c.change(image);
        EXPECT_EQ(image.IsResponsive(), c.responsive) << c.what;
    }
}

TEST(WebImage, ForgettingTheGeneratedNameAndTheCachedPictures)
{
    testutil::CTempDir dir;
    CWebImage image;
    image.m_strUniqueName = "img0003.png";
    image.ResetUniqueName();
    EXPECT_TRUE(image.m_strUniqueName.empty());

    image.m_strFileName = WritePicture(dir.File("p.png"), 4, 4);
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    // Both marks are cleared by hand, because otherwise the checks below could not tell whether
    // FreeMemory set them.
    image.m_bRenderDirty = image.m_bReflectionDirty = false;
    image.FreeMemory();
    EXPECT_FALSE(image.m_Image.IsLoaded());
    EXPECT_TRUE(image.m_bRenderDirty);
    EXPECT_TRUE(image.m_bReflectionDirty);
}

TEST(WebImageArchive, ReadingARecordLeavesNoRenderingOfTheOlderStateWhateverTheObjectHeld)
{
    // An object just made holds no rendering and is only marked to make
    // them; one that held a picture, a failed name or cached renderings
    // drops them as FreeMemory does. Either way the object answers and
    // stores the same as the one the record was written from.
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("p.png"), 8, 6);
    // The record names a different file from the picture above, so a picture still loaded after
    // reading could come just from the older state.
    CWebImage filled;
    FillEveryField(filled);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(filled);

    struct SCase
    {
        const char* name;
        // Brings the object into its older state before the record is read into it.
        std::function<void(CWebImage&)> prepare;
    };
    const SCase cases[] = {
        {"just made", [](CWebImage&) {}},
        {"marked clean", [](CWebImage& o) { o.m_bRenderDirty = o.m_bReflectionDirty = false; }},
        {"picture loaded",
         [&](CWebImage& o) {
             o.m_strFileName = picture;
             // Inside a lambda ASSERT_TRUE leaves the lambda alone, so the test goes on to the
             // load even if this fails.
             ASSERT_TRUE(o.PrepareWorkingImage(false));
             o.m_bRenderDirty = o.m_bReflectionDirty = false;
         }},
        {"picture failed",
         [&](CWebImage& o) {
             o.m_strFileName = dir.File("missing.png");
             // A failed load leaves its mark and an error text in m_Image; reading the record has
             // to clear both.
             EXPECT_FALSE(o.PrepareWorkingImage(false));
             o.m_bRenderDirty = o.m_bReflectionDirty = false;
         }},
        {"box shadow cached",
         [](CWebImage& o) {
             // The image takes over the bitmap, as nothing here deletes it. Loading has to drop it
             // and leave the pointer null.
             o.m_pBoxShadowBitmap = new wxBitmap(4, 4);
             o.m_bRenderDirty = false;
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebImage loaded;
        c.prepare(loaded);
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
        EXPECT_FALSE(loaded.m_Image.IsLoaded());
        EXPECT_FALSE(loaded.m_Image.HasFailed());
        EXPECT_TRUE(loaded.m_Image.GetError().empty());
        EXPECT_EQ(loaded.m_pBoxShadowBitmap, nullptr);
        EXPECT_TRUE(loaded.m_bRenderDirty);
        EXPECT_TRUE(loaded.m_bReflectionDirty);
        for (const Field& field : ImageFields())
            EXPECT_TRUE(field.same(filled, loaded)) << field.name;
        // The state held before must not leak into what is saved: whatever prepare did, the stored
        // bytes equal those of the record.
        EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    }
}
