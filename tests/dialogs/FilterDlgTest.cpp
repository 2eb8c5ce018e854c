// The image-effect dialog as a user meets it: the rows, ranges and start
// values of every effect type, the untranslated title, OK at once returning
// the start values, an existing slice shown for editing, the stencil list,
// previews coalesced into one per burst of changes and fitted to the box.
#include "tests/objects/image/ImageTestSite.h"

#include "core/ModalDialog.h"
#include "controls/ColourPropertyEx.h"
#include "controls/PreviewBox.h"
#include "dialogs/FilterDlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>

#include <map>

using namespace imagetest;

namespace
{
// Each type's rows as "label min..max=start" (colours "label=#RRGGBB"),
// joined by "; ", and its title.
struct SType
{
    int type;
    const char* title;
    const char* rows;
};

// Each row is compared as one string with what DescribeRows builds, so spelling, spacing, colour
// case and row order all count. An empty string means the dialog shows a title but no rows, as for
// type 64. Type 26 is left out because its row is a list of names and not a range; it has its own
// test below.
const SType kTypes[] = {
    {27, "Colorize", "Color=#FF0000"},
    {29, "Pixelate", "Pixel Size 2..50=4"},
    {30, "Oil Painting", "Size 1..8=2; Coarseness 3..255=50"},
    {31, "Soft Edges", "Width 0..100=10"},
    {32, "Inner BevelFrame", "Width 2..50=20; Smooth 0..50=10"},
    {33, "Splash", "Size 2..50=10"},
    {34, "Hue/Saturation", "Hue 0..200=100; Saturation 0..200=100"},
    {35, "FishEye", "Value -255..255=0"},
    {36, "Metallic", "Value 0..255=0"},
    {37, "Gold", "Value 0..255=0"},
    {38, "Ice", "Value 0..255=0"},
    {39, "Old Photo", "Value 0..100=20"},
    {42, "Motion Blur", "Angle 0..360=10; Radius 0..100=10"},
    {43, "Psychedelic", "Value 0..100=50; Frequency 0..40=20"},
    {44, "Solarize", "Value 0..128=64"},
    {51, "Ripple", "Value 0..100=20"},
    {52, "Mosaic Tiles", "Pixel Size 5..100=20"},
    {54, "Threshold", "Value 0..255=128"},
    {55, "Sketch", "Value 0..255=128"},
    {57, "Water Reflection", "Distance 0..100=100; Distortion -100..100=0; Frequency 1..100=10"},
    {59, "Impressionism", "Hue 0..200=30"},
    {60, "Gaussian Blur", "Radius 5..100=8"},
    {61, "Neon Glow", "Color=#8A2BE2; Radius 4..200=140; Amount 0..100=20"},
    {62, "Glow", "Radius 4..200=140; Amount 0..100=20"},
    {63, "Replace Color", "Color=#FFFFFF; New Color=#C0C0C0; Tolerance 0..255=0"},
    {64, "Texture", ""},
    {67, "Aquarelle", "Value 0..255=5"},
    {70, "Diffuse", "Value 0..255=6"},
    {75, "Buttonize", "Angle 0..360=135; Height 0..255=20; Elevation 0..255=10"},
    {76, "Slice", "X 1..99=3; Y 1..99=3"},
    {78, "Split", "Horizontal 1..99=3; Vertical 1..99=3; Space 0..99=5"},
    {79, "Reflection", "Amount 0..100=80"},
};

// Turns the grid into the notation of kTypes so that a failure prints the whole layout. A row
// whose minimum or maximum was never set reads as 0, since that is the default passed for both
// attributes.
wxString DescribeRows(wxPropertyGrid& grid)
{
    wxString text;
    // This flag walks the properties and leaves out category captions, which would otherwise add
    // entries without a value.
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
    {
        wxPGProperty* row = *it;
        if (!text.empty())
            text += "; ";
        wxVariant value = row->GetValue();
        // A colour row keeps a wxColour in its variant, which cannot be read as a long, so it is
        // unpacked and written in HTML form, for example "#8A2BE2".
        if (row->IsKindOf(wxCLASSINFO(wxColourPropertyEx)))
        {
            wxColour colour;
            colour << value;
            text += row->GetLabel() + "=" + colour.GetAsString(wxC2S_HTML_SYNTAX);
        }
        else
            text += wxString::Format("%s %ld..%ld=%ld", row->GetLabel(), row->GetAttributeAsLong(wxPG_ATTR_MIN, 0),
                                     row->GetAttributeAsLong(wxPG_ATTR_MAX, 0), value.GetLong());
    }
    return text;
}

struct CPicture
{
    CPicture(int width = 120, int height = 80) { image.m_Image.m_Image = Ramp(width, height); }
    CBriselImage image;
};
} // namespace

TEST(FilterDlg, EveryEffectTypeShowsItsRowsRangesStartValuesAndName)
{
    CPicture picture;
    for (const SType& t : kTypes)
    {
        SCOPED_TRACE(t.title);
        EXPECT_TRUE(CFilterDlg::HasSettings(t.type));
        CFilterDlg dialog(nullptr, 10042, "Filter");
        // The type has to be set before OnInitDialog, which builds the rows, the title and the
        // first preview from it. The test calls OnInitDialog itself, so no window has to be shown.
        dialog.m_Type = t.type;
        dialog.m_Image.m_Image.Copy(picture.image.m_Image);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.GetTitle(), t.title);
        EXPECT_EQ(DescribeRows(*dialog.m_PropertyGrid), t.rows);
        // The first preview is there at once, and OK without a change gives
        // the values the rows show.
        EXPECT_EQ(dialog.m_nPreviewCount, 1);
        EXPECT_FALSE(dialog.m_UpdatePending);
    }
    // Type 26 reports no settings here, although the dialog can still be opened for it, as the
    // stencil test does.
    EXPECT_FALSE(CFilterDlg::HasSettings(14));
    EXPECT_FALSE(CFilterDlg::HasSettings(26));
}

TEST(FilterDlg, OkAtOnceReturnsTheStartValuesEvenThoseWithoutARow)
{
    struct SCase
    {
        int type;
        // The fields do not follow the order of the rows. Type 57 lists Distance 100, Distortion 0
        // and Frequency 10, yet m_Value is 10 and m_Value3 is 0. It has three rows but four start
        // values, so one of its two 100s has no row. Type 64 has no row at all and still returns
        // 255.
        int value, value2, value3, value4;
    } cases[] = {
        {57, 10, 100, 0, 100},
        {64, 255, 0, 0, 0},
        {42, 10, 10, 0, 0},
        {75, 135, 20, 10, 0},
    };
    for (const SCase& c : cases)
    {
        CFilterDlg dialog(nullptr, 10042, "Filter");
        dialog.m_Type = c.type;
        dialog.OnInitDialog();
        // The runner stands in for the modal loop and answers OK without any user input. It is
        // cleared after the call, because it would otherwise answer dialogs shown later too.
        SetModalDialogRunner([](wxDialog&) { return wxID_OK; });
        EXPECT_EQ(ShowModalDialog(dialog), wxID_OK);
        SetModalDialogRunner({});
        EXPECT_EQ(dialog.m_Value, c.value) << c.type;
        EXPECT_EQ(dialog.m_Value2, c.value2) << c.type;
        EXPECT_EQ(dialog.m_Value3, c.value3) << c.type;
        EXPECT_EQ(dialog.m_Value4, c.value4) << c.type;
    }
    // An existing slice opens with its own rows and columns.
    CFilterDlg slice(nullptr, 10042, "Filter");
    slice.m_Type = 76;
    // With m_Edit set, the values assigned before OnInitDialog survive. The rows show 4 and 2
    // instead of the start value 3 that both have in kTypes.
    slice.m_Edit = true;
    slice.m_Value = 4;
    slice.m_Value2 = 2;
    slice.OnInitDialog();
    EXPECT_EQ(DescribeRows(*slice.m_PropertyGrid), "X 1..99=4; Y 1..99=2");
    EXPECT_EQ(slice.m_Value, 4);
    EXPECT_EQ(slice.m_Value2, 2);
}

TEST(FilterDlg, ChangesTakeTheirFieldAndBurstsMakeOnePreview)
{
    CPicture picture;
    CFilterDlg dialog(nullptr, 10042, "Filter");
    dialog.m_Type = 30;
    dialog.m_Image.m_Image.Copy(picture.image.m_Image);
    dialog.OnInitDialog();
    ASSERT_EQ(dialog.m_nPreviewCount, 1);
    // The changes arrive in the opposite order to the rows, Coarseness before Size, so the field
    // must be chosen by the row's name and not by its position.
    dialog.TakeValue("filter.Coarseness", wxVariant(100L));
    dialog.TakeValue("filter.Size", wxVariant(5L));
    EXPECT_EQ(dialog.m_Value2, 100);
    EXPECT_EQ(dialog.m_Value, 5);
    EXPECT_TRUE(dialog.m_UpdatePending);
    EXPECT_EQ(dialog.m_nPreviewCount, 1); // nothing yet: the timer is pending
    // Renders at once what the timer would render later, which lets the test check the count
    // without waiting.
    dialog.RunPendingPreview();
    EXPECT_EQ(dialog.m_nPreviewCount, 2);
    EXPECT_FALSE(dialog.m_UpdatePending);
    dialog.RunPendingPreview(); // nothing pending: nothing rendered
    EXPECT_EQ(dialog.m_nPreviewCount, 2);
    // A null value is ignored and schedules nothing.
    dialog.TakeValue("filter.Size", wxVariant());
    EXPECT_FALSE(dialog.m_UpdatePending);
    EXPECT_EQ(dialog.m_Value, 5);

    // The real timer: two changes 20 ms apart give one preview.
    dialog.TakeValue("filter.Size", wxVariant(3L));
    // Sleeping handles no events, so no preview can be rendered between the two changes.
    wxMilliSleep(20);
    dialog.TakeValue("filter.Size", wxVariant(4L));
    const wxLongLong start = wxGetLocalTimeMillis();
    // The timer event is only delivered while events are handled, hence the Yield. The limit of
    // 5000 ms turns a timer that never fires into a failed count below instead of a hanging test.
    while (dialog.m_UpdatePending && wxGetLocalTimeMillis() - start < 5000)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_EQ(dialog.m_nPreviewCount, 3);
    // Closing with a preview pending stops its timer: it never reaches a
    // closed dialog.
    dialog.CallAfter([&dialog] {
        // This runs inside the loop of ShowModal. The new value leaves a preview pending at the
        // moment EndModal is called, which is the state the checks after the loop are about.
        dialog.TakeValue("filter.Size", wxVariant(6L));
        testutil::SaveScreenshot(&dialog, "images", "effect-dialog");
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(dialog.m_UpdatePending);
    EXPECT_EQ(dialog.m_Timer, nullptr);
    // Cancel does not put the old value back: the field still holds the 6 taken just before
    // closing.
    EXPECT_EQ(dialog.m_Value, 6);
}

TEST(FilterDlg, ThePreviewFitsTheBoxAndAnInvalidPictureHasNone)
{
    // The picture may use the box less 2 pixels each way, here 350 by 300, and keeps its
    // proportions. For 200x100 the smaller factor is 350/200 = 1.75, giving 350x175, so small
    // pictures are enlarged. For 100x400 it is 300/400 = 0.75, giving 75x300. An empty picture
    // stays empty.
    EXPECT_EQ(CFilterDlg::FitPreview(wxSize(200, 100), wxSize(352, 302)), wxSize(350, 175));
    EXPECT_EQ(CFilterDlg::FitPreview(wxSize(100, 400), wxSize(352, 302)), wxSize(75, 300));
    EXPECT_EQ(CFilterDlg::FitPreview(wxSize(0, 0), wxSize(352, 302)), wxSize(0, 0));
    CFilterDlg dialog(nullptr, 10042, "Filter");
    dialog.m_Type = 29;
    dialog.OnInitDialog(); // no picture: no preview, no crash
    EXPECT_FALSE(dialog.m_PreviewImage.IsLoaded());
}

// A picture larger than the box gets the effect at the size the preview
// shows it, a smaller one at its own size, and the box shows that result;
// the object still gets the effect on the whole picture.
TEST(FilterDlg, ThePreviewRunsTheEffectAtTheSizeItShows)
{
    for (const wxSize picture : {wxSize(1600, 1200), wxSize(60, 40)})
    {
        SCOPED_TRACE(wxString::Format("%dx%d", picture.x, picture.y).utf8_string());
        CFilterDlg dialog(nullptr, 10042, "Filter");
        dialog.m_Type = 29; // Pixelate, 4 pixels
        dialog.m_Image.m_Image.m_Image = Ramp(picture.x, picture.y);
        dialog.OnInitDialog();
        const wxSize fitted = CFilterDlg::FitPreview(picture, dialog.m_PreviewBox->GetSize());
        // Comparing the widths is enough, because fitting keeps the proportions.
        const bool large = picture.x > fitted.x;
        EXPECT_EQ(dialog.m_PreviewEffectSize, large ? fitted : picture);

        CImageEx expected;
        // The order of scaling and effect matters, since a block of 4 pixels covers more of a
        // picture that was shrunk first. The large picture is therefore scaled before ApplyTo, and
        // the small one only after it.
        expected.m_Image = large ? Ramp(picture.x, picture.y).Scale(fitted.x, fitted.y, wxIMAGE_QUALITY_BILINEAR)
                                 : Ramp(picture.x, picture.y);
        dialog.ApplyTo(expected);
        if (!large)
            expected.m_Image = expected.m_Image.Scale(fitted.x, fitted.y, wxIMAGE_QUALITY_BILINEAR);
        const wxImage shown = dialog.m_PreviewBox->GetBitmap().ConvertToImage();
        // The sizes must agree before the bytes are compared, because memcmp reads width * height
        // * 3 bytes, one each for red, green and blue, from both images.
        ASSERT_EQ(shown.GetSize(), fitted);
        EXPECT_EQ(memcmp(shown.GetData(), expected.m_Image.GetData(), static_cast<size_t>(fitted.x) * fitted.y * 3), 0);
        EXPECT_EQ(dialog.m_Image.m_Image.GetWidth(), picture.x);
    }
}

TEST(FilterDlg, StencilsComeFromTheFolderListingOnly)
{
    testutil::CTempDir folder;
    // The names are created out of order, and one has a dot inside, to show that only the final
    // ".png" is cut off.
    for (const char* name : {"b.png", "a.png", "star.small.png"})
        ASSERT_TRUE(Ramp(4, 4).SaveFile(folder.File(name), wxBITMAP_TYPE_PNG));
    // The temporary wxFFile closes at the end of the statement, so the file is complete before the
    // folder is listed.
    wxFFile(folder.File("notes.txt"), "w").Write("x");
    wxArrayString names = CFilterDlg::GetStencilNames(folder.Path());
    // A folder listing has no promised order, so the names are sorted before they are compared by
    // index.
    names.Sort();
    ASSERT_EQ(names.GetCount(), 3u);
    EXPECT_EQ(names[0], "a");
    EXPECT_EQ(names[1], "b");
    EXPECT_EQ(names[2], "star.small");
    EXPECT_EQ(CFilterDlg::GetStencilNames(folder.File("missing")).GetCount(), 0u);

    struct SCase
    {
        const char* text;
        const char* shown;
    } cases[] = {{"a", "a"}, {"A", "(None)"}, {"../a", "(None)"}, {"", "(None)"}};
    for (const SCase& c : cases)
    {
        CFilterDlg dialog(nullptr, 10042, "Filter");
        dialog.m_Type = 26;
        dialog.m_Text = c.text;
        dialog.m_strStencilFolder = folder.Path();
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.GetTitle(), "Stencil");
        wxPGProperty* row = dialog.m_PropertyGrid->GetProperty("filter.Stencil");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetValueAsString(), c.shown) << c.text;
        // Three stencils and "(None)", which comes first and therefore has the index 0 used below.
        EXPECT_EQ(row->GetChoices().GetCount(), 4u);
    }
    // Choosing "(None)" returns an empty name.
    CFilterDlg dialog(nullptr, 10042, "Filter");
    dialog.m_Type = 26;
    dialog.m_Text = "a";
    dialog.m_strStencilFolder = folder.Path();
    dialog.OnInitDialog();
    dialog.TakeValue("filter.Stencil", wxVariant(0L));
    EXPECT_EQ(dialog.m_Text, "");
}
