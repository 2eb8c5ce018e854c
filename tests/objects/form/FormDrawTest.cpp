// The form on the canvas, drawn into a memory device context: children cut
// at its edges and placed at any depth, hidden children, tab-order badges,
// the border and the drop highlight. The pictures are left in
// build/artifacts/forms/ for a reviewer.
#include "TestPaths.h"
#include "app/AppSettings.h"
#include "common/TestHelpers.h"
#include "FormTestKinds.h"
#include "tests/objects/ObjectTestSite.h"

#include <wx/filename.h>
#include <wx/settings.h>

#include <gtest/gtest.h>

using namespace formtest;
using testutil::PixelAt;

namespace
{
void SaveArtifact(const wxImage& image, const wxString& name)
{
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/forms";
    // The full flag creates missing parent folders as well and accepts a folder that already
    // exists.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Draws only the objects that lie directly on the page, those with container -1. A form draws its
// own children, so drawing them here too would paint them twice, the second time without the cut
// at the form's edges.
wxImage DrawPage(CFormPage& page, int width, int height)
{
    return testutil::RenderOnWhite(width, height, [&](wxDC& dc) {
        for (CBriselObject* object : page.item.m_Page.m_arrObjects)
            if (object->m_nContainerID == -1)
                object->Draw(&dc);
    });
}
} // namespace

TEST(FormDrawing, ChildrenAreCutAtTheFormsEdges)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(10, 10, 100, 60)), 1, "Form1");
    // The child covers x 80 to 139 and the form ends at 109, so the last 30 columns must be cut.
    // The loop below starts at 110, the first column outside.
    page.Add(new CColourBlock(wxRect(80, 20, 60, 20), *wxRED), 2, "Wide", 1);
    const wxImage image = DrawPage(page, 160, 90);
    SaveArtifact(image, "clipped-child");
    EXPECT_EQ(PixelAt(image, 20, 60), wxColour(244, 244, 244)) << "the form's fill";
    EXPECT_EQ(PixelAt(image, 100, 30), *wxRED) << "the child inside";
    for (int x = 110; x < 150; ++x)
        EXPECT_EQ(PixelAt(image, x, 30), *wxWHITE) << "nothing of the child right of the form, x " << x;
    (void)form;
}

TEST(FormDrawing, ContainersAtAnyDepthPlaceTheirChildren)
{
    // Three levels of containers, each 10 pixels inside the one above, and a
    // block in the innermost at page position (50, 50).
    CFormPage page;
    page.Add(new CWebForm(wxRect(10, 10, 150, 150)), 1, "Level1");
    page.Add(new CWebForm(wxRect(20, 20, 120, 120)), 2, "Level2", 1);
    page.Add(new CWebForm(wxRect(30, 30, 100, 100)), 3, "Level3", 2);
    page.Add(new CWebForm(wxRect(40, 40, 80, 80)), 4, "Level4", 3);
    // The block covers 50 to 59 in both directions. The samples at 48 and 62 lie just beside it,
    // so a container offset added twice or left out at some level would show up.
    page.Add(new CColourBlock(wxRect(50, 50, 10, 10), *wxBLUE), 5, "Block", 4);
    const wxImage image = DrawPage(page, 170, 170);
    SaveArtifact(image, "nested-containers");
    EXPECT_EQ(PixelAt(image, 55, 55), *wxBLUE);
    EXPECT_EQ(PixelAt(image, 48, 55), wxColour(244, 244, 244));
    EXPECT_EQ(PixelAt(image, 62, 55), wxColour(244, 244, 244));
}

TEST(FormDrawing, EmptySizeDrawsNothingNotEvenTheShadow)
{
    // Covers zero width, zero height and a negative width, each on a page of its own.
    for (const wxSize size : {wxSize(0, 50), wxSize(50, 0), wxSize(-5, 50)})
    {
        CFormPage page;
        CWebForm* form = page.Add(new CWebForm(wxRect(10, 10, size.x, size.y)), 1, "Form1");
        // A black shadow moved by 5 pixels would be plain to see on the white ground, even with
        // nothing of the form itself drawn.
        form->m_nShadowOffsetX = 5;
        form->m_nShadowOffsetY = 5;
        form->m_colShadow = *wxBLACK;
        const wxImage image = DrawPage(page, 80, 80);
        for (int y = 0; y < 80; y += 4)
            for (int x = 0; x < 80; x += 4)
                ASSERT_EQ(PixelAt(image, x, y), *wxWHITE) << x << "," << y;
    }
    // A 1 x 1 form draws its one pixel.
    CFormPage page;
    page.Add(new CWebForm(wxRect(3, 3, 1, 1)), 1, "Tiny");
    EXPECT_EQ(PixelAt(DrawPage(page, 8, 8), 3, 3), wxColour(244, 244, 244));
}

TEST(FormDrawing, HiddenChildrenShowOnlyWhenAskedWithAnOverlay)
{
    // The test changes application-wide settings, so the guard is made before the first change and
    // lives to the end of the test.
    testutil::CSettingsGuard guard;
    CFormPage page;
    page.Add(new CWebForm(wxRect(0, 0, 100, 100)), 1, "Form1");
    CBriselObject* hidden = page.Add(new CColourBlock(wxRect(20, 20, 40, 40), *wxBLUE), 2, "Hidden", 1);
    hidden->m_bVisible = false;

    // With the setting off, the sample inside the hidden block shows the form's fill, so the child
    // isn't drawn at all.
    GetAppSettings().m_bRenderInvisible = false;
    EXPECT_EQ(PixelAt(DrawPage(page, 100, 100), 40, 40), wxColour(244, 244, 244));

    GetAppSettings().m_bRenderInvisible = true;
    const wxImage shown = DrawPage(page, 100, 100);
    SaveArtifact(shown, "hidden-child-overlay");
    const wxColour inside = PixelAt(shown, 40, 50);
    EXPECT_NE(inside, wxColour(244, 244, 244));
    EXPECT_NE(inside, *wxBLUE) << "the white overlay lightens the child";
}

TEST(FormDrawing, TabOrderBadgesOnFieldsOnly)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 120)), 1, "Form1");
    page.Add(new CStandInField(wxRect(60, 40, 100, 20), "text", false), 2, "Field", 1);
    page.Add(new CColourBlock(wxRect(60, 90, 100, 20), *wxGREEN), 3, "Text", 1);
    // The badges belong to a mode of the form; the field and the block differ only in whether they
    // count as fields.
    form->m_bTabOrderMode = true;
    const wxImage image = DrawPage(page, 200, 120);
    SaveArtifact(image, "tab-order-badges");
    const wxColour badge(37, 105, 188);
    int badgePixels = 0;
    // The window of 60 by 20 pixels lies around the field's top left corner at (60, 40). Each
    // matching pixel adds one, and more than 50 of the 1200 must have the badge's colour, which
    // leaves room for the digit and smooth edges.
    for (int y = 30; y < 50; ++y)
        for (int x = 30; x < 90; ++x)
            badgePixels += PixelAt(image, x, y) == badge;
    EXPECT_GT(badgePixels, 50) << "a badge centred on the field's corner";
    // The same window around the block's corner at (60, 90) must hold no pixel in that colour.
    for (int y = 80; y < 100; ++y)
        for (int x = 30; x < 90; ++x)
            ASSERT_NE(PixelAt(image, x, y), badge) << "no badge on a non-field";
}

TEST(FormDrawing, BorderAndDropHighlight)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(10, 10, 100, 60)), 1, "Form1");
    form->m_nBorderWidth = 3;
    form->m_colBorder = *wxBLUE;
    wxImage image = DrawPage(page, 130, 90);
    // A border of 3 at x 10 covers columns 10 to 12, so 11 is its middle and 20 is well inside the
    // fill.
    EXPECT_EQ(PixelAt(image, 11, 40), *wxBLUE);
    EXPECT_EQ(PixelAt(image, 20, 40), wxColour(244, 244, 244));

    // The border goes away first, so the edge pixels checked next can only come from the
    // highlight. It is two pixels wide: columns 10 and 11 have it, 12 is fill again.
    form->m_nBorderWidth = 0;
    form->m_bDropHighlight = true;
    image = DrawPage(page, 130, 90);
    SaveArtifact(image, "drop-highlight");
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // Rebuilt from red, green and blue alone, which gives an opaque colour to compare with the
    // picture's pixels.
    const wxColour expected(highlight.Red(), highlight.Green(), highlight.Blue());
    EXPECT_EQ(PixelAt(image, 10, 40), expected);
    EXPECT_EQ(PixelAt(image, 11, 40), expected);
    EXPECT_EQ(PixelAt(image, 108, 40), expected);
    EXPECT_EQ(PixelAt(image, 12, 40), wxColour(244, 244, 244));
}
