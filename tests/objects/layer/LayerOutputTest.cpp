// What a layer, a page header and a page footer write into a page: the
// element in each mode, the style rules, the scripts, the files they need
// and their rules at breakpoints. Generating never changes the layer.
#include "common/TestHelpers.h"
#include "model/BreakPoint.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageFooter.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <functional>

namespace
{
// The text of the element's style attribute.
wxString StyleOf(const wxString& html)
{
    // Only the first style attribute in the markup is read, and without one the result is empty. A
    // fullscreen region writes its zone element first, so there this helper would return the
    // zone's style and not the region's.
    const int start = html.Find(wxS("style=\""));
    if (start == wxNOT_FOUND)
        return wxString();
    // Skips the 7 characters of the search text itself. A quote inside a value would be written as
    // an entity, so the next plain quote closes the attribute.
    const wxString rest = html.Mid(start + 7);
    return rest.Left(rest.Find('"'));
}

// A page of 1000 by 800 with one layer of 200 by 150 at (100, 50). The expected percentages and
// distances in the tests below are worked out from these numbers, so changing one breaks many of
// them.
struct CLayerPage : objecttest::CTestPage
{
    CLayerPage()
    {
        item.m_Page.m_sizePage = wxSize(1000, 800);
        layer = Add(new CWebLayer(wxRect(100, 50, 200, 150)), 1);
        layer->m_strID = "Layer1";
    }
    CWebLayer* layer = nullptr;
};

struct CStyleCase
{
    const char* name;
    // Runs on a newly built layer before its markup is generated, so a case lists just what
    // differs from the defaults.
    std::function<void(CWebLayer&)> setup;
    // The whole attribute, compared exactly: the order of the declarations counts too.
    const char* style;
};
} // namespace

TEST(LayerOutput, NewLayerElementAndRule)
{
    CLayerPage page;
    // $LEFT$, $TOP$ and $Z_INDEX$ are still placeholders at this stage, while the size is already
    // written as numbers.
    EXPECT_EQ(page.layer->GetHTMLCode(false),
              "<div id=\"Layer1\" style=\"position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:200px;"
              "height:150px;z-index:$Z_INDEX$;\">\r\n</div>");
    const wxString css = page.layer->GetCSS();
    EXPECT_TRUE(css.StartsWith("#Layer1\r\n{\r\n")) << css;
    EXPECT_FALSE(css.Contains("border:")) << css;
    EXPECT_FALSE(css.Contains("opacity")) << css;
    EXPECT_TRUE(page.layer->GetDocumentReadyScript().empty());
}

TEST(LayerOutput, StyleAttributePerMode)
{
    // A border is drawn inside the layer's rectangle: 200 - 2 * 2 gives 196 and 150 - 2 * 2 gives
    // 146. A right or bottom distance replaces left or top. Its text may have blanks around it or
    // end in px in either case, and 0 is a distance like any other. Text that is no such number is
    // dropped, and the layer falls back to left.
    const std::vector<CStyleCase> cases = {
        {"border 2", [](CWebLayer& l) { l.m_nBorderWidth = 2; },
         "position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:196px;height:146px;z-index:$Z_INDEX$;"},
        {"no border line keeps the size",
         [](CWebLayer& l) {
             l.m_nBorderWidth = 2;
             // Style 9 draws no line, so the width of 2 set above takes nothing off the size.
             l.m_nBorderStyle = 9;
         },
         "position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"right and bottom", [](CWebLayer& l) { l.m_strRight = "20"; l.m_strBottom = " 7 "; },
         "position:absolute;text-align:left;right:20px;bottom:7px;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"distances typed with px", [](CWebLayer& l) { l.m_strRight = "10px"; l.m_strBottom = "0PX"; },
         "position:absolute;text-align:left;right:10px;bottom:0px;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"hostile right is no distance", [](CWebLayer& l) { l.m_strRight = "20\" onclick=\"x"; },
         "position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"sticky ignores right and relative position",
         [](CWebLayer& l) {
             // The result is the same text as for an unchanged layer: the right distance and the
             // percentage flag have no effect in this mode.
             l.m_nMode = CWebLayer::ModeSticky;
             l.m_strRight = "20";
             l.m_bRelativeHorizontalPosition = true;
         },
         "position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"relative position and size",
         [](CWebLayer& l) {
             // Percentages are cut off, not rounded: 333 of 1000 gives 33, 50 of 800 is 6.25 and
             // gives 6, and 150 of 800 is 18.75 and gives 18.
             l.m_rect.x = 333;
             l.m_bRelativeHorizontalPosition = true;
             l.m_bRelativeVerticalPosition = true;
             l.m_bRelativeHorizontalSizing = true;
             l.m_bRelativeVerticalSizing = true;
         },
         "position:absolute;text-align:left;left:33%;top:6%;width:20%;height:18%;z-index:$Z_INDEX$;"},
        {"anchored on all sides",
         [](CWebLayer& l) {
             // The distances run from the last pixel inside the layer, as wxRect counts its right
             // and bottom edge: 1000 - (100 + 200 - 1) = 701 and 800 - (50 + 150 - 1) = 601. With
             // both edges of an axis fixed, no width or height is written.
             l.m_nMode = CWebLayer::ModeAnchored;
             l.m_bAnchorRight = l.m_bAnchorBottom = true;
         },
         "position:absolute;text-align:left;left:$LEFT$px;right:701px;top:$TOP$px;bottom:601px;z-index:$Z_INDEX$;"},
        {"floating full width to the right",
         [](CWebLayer& l) {
             // Four different margins show up any mix-up of the order: CSS takes top, right,
             // bottom, left, hence 2, 3, 4, 1. Full width replaces the 200px by 100% and clears
             // both sides, but the height stays in pixels.
             l.m_nMode = CWebLayer::ModeFloating;
             l.m_nMarginLeft = 1;
             l.m_nMarginTop = 2;
             l.m_nMarginRight = 3;
             l.m_nMarginBottom = 4;
             l.m_nFloatingMode = CWebLayer::FloatFullWidth;
             l.m_nDirection = 1;
         },
         "position:relative;text-align:left;margin:2px 3px 4px 1px;width:100%;height:150px;float:right;clear:both;"
         "display:block;z-index:$Z_INDEX$;"},
        {"floating clear left",
         [](CWebLayer& l) {
             // Unlike full width, this mode keeps the layer's own width and clears one side only.
             // Margins left at zero are still written out.
             l.m_nMode = CWebLayer::ModeFloating;
             l.m_nFloatingMode = CWebLayer::FloatClearLeft;
         },
         "position:relative;text-align:left;margin:0px 0px 0px 0px;width:200px;height:150px;float:left;clear:left;"
         "display:block;z-index:$Z_INDEX$;"},
        {"modal", [](CWebLayer& l) { l.m_nMode = CWebLayer::ModeModal; l.m_bVisible = false; },
         "text-align:left;width:200px;height:150px;z-index:$Z_INDEX$;"},
        {"panel", [](CWebLayer& l) { l.m_nMode = CWebLayer::ModePanel; l.m_nOverflow = 3; },
         "display:none;overflow:auto;text-align:left;"},
        {"hidden and centred", [](CWebLayer& l) { l.m_bVisible = false; l.m_nAlignment = CWebLayer::AlignCenter; },
         "position:absolute;text-align:center;visibility:hidden;left:$LEFT$px;top:$TOP$px;width:200px;height:150px;"
         "z-index:$Z_INDEX$;"},
        {"mode out of range publishes as default", [](CWebLayer& l) { l.m_nMode = 42; },
         "position:absolute;text-align:left;left:$LEFT$px;top:$TOP$px;width:200px;height:150px;z-index:$Z_INDEX$;"},
    };
    for (const CStyleCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own page, because the setups only switch things on and would
        // otherwise add up from case to case.
        CLayerPage page;
        c.setup(*page.layer);
        EXPECT_EQ(StyleOf(page.layer->GetHTMLCode(false)), c.style);
    }
}

TEST(LayerOutput, DockModes)
{
    // The index is the value of m_nDockMode. Entries 0 to 2 centre the layer across, down or both
    // ways: opposite edges at 0 with auto margins need a fixed size to centre. Entry 3 fills the
    // window and has no size at all. Entries 4 to 7 stick to the left, right, top and bottom edge
    // and write only the size across that edge.
    const char* expected[] = {
        "position:absolute;text-align:left;left:0;top:$TOP$px;right:0;width:200px;height:150px;margin-left:auto;"
        "margin-right:auto;z-index:$Z_INDEX$;",
        "position:absolute;text-align:left;left:$LEFT$px;top:0;bottom:0;width:200px;height:150px;margin-top:auto;"
        "margin-bottom:auto;z-index:$Z_INDEX$;",
        "position:absolute;text-align:left;left:0;top:0;right:0;bottom:0;width:200px;height:150px;margin-left:auto;"
        "margin-top:auto;margin-right:auto;margin-bottom:auto;z-index:$Z_INDEX$;",
        "position:fixed;text-align:left;left:0;top:0;right:0;bottom:0;z-index:$Z_INDEX$;",
        "position:fixed;text-align:left;left:0;top:0;bottom:0;width:200px;z-index:$Z_INDEX$;",
        "position:fixed;text-align:left;right:0;top:0;bottom:0;width:200px;z-index:$Z_INDEX$;",
        "position:fixed;text-align:left;left:0;top:0;right:0;height:150px;z-index:$Z_INDEX$;",
        "position:fixed;text-align:left;left:0;right:0;bottom:0;height:150px;z-index:$Z_INDEX$;",
    };
    for (int dock = 0; dock < 8; ++dock)
    {
        SCOPED_TRACE(dock);
        CLayerPage page;
        page.layer->m_nMode = CWebLayer::ModeDocking;
        page.layer->m_nDockMode = dock;
        EXPECT_EQ(StyleOf(page.layer->GetHTMLCode(false)), expected[dock]);
    }
    // Out of range: no placement, no crash.
    CLayerPage page;
    page.layer->m_nMode = CWebLayer::ModeDocking;
    page.layer->m_nDockMode = -3;
    // Only the edges and the size are missing; the position and the stacking order are written as
    // for a valid dock mode.
    EXPECT_EQ(StyleOf(page.layer->GetHTMLCode(false)), "position:fixed;text-align:left;z-index:$Z_INDEX$;");
}

TEST(LayerOutput, GeneratingLeavesTheLayerUnchanged)
{
    // Sticky output leaves out the right distance and the percentage flags. Clearing those fields
    // on the layer to get there would lose the user's settings, so they are read back after
    // generating.
    for (int mode : {CWebLayer::ModeSticky, CWebLayer::ModeAnchored})
    {
        CLayerPage page;
        page.layer->m_nMode = mode;
        page.layer->m_strRight = "20";
        page.layer->m_strBottom = "30";
        page.layer->m_bRelativeHorizontalPosition = page.layer->m_bRelativeVerticalPosition = true;
        // The returned texts are not needed here; what counts is what the calls leave behind in
        // the layer.
        page.layer->GetHTMLCode(false);
        page.layer->GetCSS();
        EXPECT_EQ(page.layer->m_strRight, "20");
        EXPECT_EQ(page.layer->m_strBottom, "30");
        EXPECT_TRUE(page.layer->m_bRelativeHorizontalPosition);
        EXPECT_TRUE(page.layer->m_bRelativeVerticalPosition);
    }
}

TEST(LayerOutput, TitleAndNamedStyleAreEscaped)
{
    CLayerPage page;
    page.layer->m_strTitle = "a\"><script>alert(1)</script>";
    const wxString html = page.layer->GetHTMLCode(false);
    EXPECT_FALSE(html.Contains("<script>")) << html;
    // The quote has to be escaped as well as the angle brackets, or it would end the title
    // attribute early.
    EXPECT_TRUE(html.Contains(" title=\"a&quot;&gt;&lt;script&gt;")) << html;
}

TEST(LayerOutput, ModalDialogScopedToItsOwnDialog)
{
    CLayerPage page;
    page.layer->m_nMode = CWebLayer::ModeModal;
    page.layer->m_nBorderWidth = 3;
    const wxString html = page.layer->GetHTMLCode(false);
    EXPECT_TRUE(html.EndsWith("<a id=\"Layer1-close\"> </a>\r\n</div>")) << html;
    EXPECT_FALSE(html.Contains("visibility:hidden")) << html;

    const wxString css = page.layer->GetCSS();
    // The close button is placed outside the layer's box by negative offsets, so clipping the
    // overflow would cut it off.
    EXPECT_TRUE(css.Contains("   overflow: visible;\r\n")) << css;
    // The selector needs both classes on one element, so other jQuery UI dialogs on the page keep
    // their border and padding. A rule that starts with .ui-dialog alone would change them all.
    EXPECT_TRUE(css.Contains(".Layer1-dialog.ui-dialog\r\n{\r\n   border-width: 0;\r\n   padding: 0;\r\n}")) << css;
    EXPECT_FALSE(css.Contains("\r\n.ui-dialog")) << css;
    // 18 is the border of 3 plus 15, half the side of the 30 pixel close picture.
    EXPECT_TRUE(css.Contains("   top: -18px;\r\n   right: -18px;\r\n")) << css;
    EXPECT_TRUE(css.Contains("layer_close.png') top left no-repeat;")) << css;

    const wxString script = page.layer->GetDocumentReadyScript();
    // The dialog gets the size inside the border: 200 - 2 * 3 = 194 and 150 - 2 * 3 = 144.
    EXPECT_TRUE(script.Contains("      width: 194,\r\n      height: 144,\r\n")) << script;
    EXPECT_TRUE(script.Contains("      autoOpen: true\r\n")) << script;
    EXPECT_TRUE(script.Contains("dialogClass: 'Layer1-dialog'")) << script;
    EXPECT_FALSE(script.Contains("$('.ui-dialog")) << script;

    // For a modal layer, m_bVisible decides whether the dialog opens by itself. It never becomes
    // visibility:hidden in the style, which would leave an opened dialog invisible.
    page.layer->m_bVisible = false;
    EXPECT_TRUE(page.layer->GetDocumentReadyScript().Contains("      autoOpen: false\r\n"));

    wxArrayString files;
    page.layer->IncludeResource(files);
    EXPECT_EQ(files.size(), 11u);
    // jQuery has to come first, since the scripts after it need it when they load.
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_EQ(files[10], "jquery.ui.effect-fade.min.js");
    EXPECT_TRUE(page.layer->IncludeTheme());
}

TEST(LayerOutput, StickyAndPanelCallsAndFiles)
{
    CLayerPage page;
    page.layer->m_nMode = CWebLayer::ModeSticky;
    // The script counts orientations from 1, so the stored 8 is written as 9.
    page.layer->m_nOrientation = 8;
    page.layer->m_nStickyOffsetX = 5;
    page.layer->m_nStickyOffsetY = 6;
    page.layer->m_bKeepOriginalPosition = true;
    EXPECT_EQ(page.layer->GetDocumentReadyScript(),
              "   $(\"#Layer1\").stickylayer({orientation: 9, position: [5, 6], delay: 500, keepOriginalPos: true});\r\n");
    wxArrayString files;
    page.layer->IncludeResource(files);
    EXPECT_EQ(files, wxArrayString(2, std::vector<wxString>{"jquery-1.11.2.min.js", "bz.stickylayer.min.js"}.data()));

    // The same layer changes mode; its sticky settings are still set but must not show up in the
    // panel's call or files.
    page.layer->m_nMode = CWebLayer::ModePanel;
    EXPECT_EQ(page.layer->GetDocumentReadyScript(),
              "   $(\"#Layer1\").panel({animate: true, animationDuration: 200, animationEasing: 'linear', dismissible: "
              "true, display: 'push', position: 'left'});\r\n");
    files.clear();
    page.layer->IncludeResource(files);
    // The default easing, linear, needs no effects file: jQuery and the panel script are enough.
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files.Last(), "bz.panel.min.js");

    struct Case
    {
        int easing;
        const char* name;
        bool effects;
    };
    // 31 is the last easing tried that has a name. The unknown 99 gives an empty name, yet still
    // brings in the effects file like the other values here.
    for (const Case& c : {Case{1, "swing", true}, Case{2, "swing", true}, Case{31, "easeOutBounce", true},
                          Case{99, "", true}})
    {
        page.layer->m_nEasing = c.easing;
        EXPECT_TRUE(page.layer->GetDocumentReadyScript().Contains(wxString("animationEasing: '") + c.name + "'"))
            << c.easing;
        // Emptied so that the search below sees only the files of the current easing.
        files.clear();
        page.layer->IncludeResource(files);
        EXPECT_EQ(files.Index("jquery.ui.effect.min.js") != wxNOT_FOUND, c.effects);
    }
    page.layer->m_nDisplay = 1;
    page.layer->m_nPanelPosition = 3;
    // The easing name in the text below is empty because m_nEasing is still 99 from the loop, not
    // because the animation is off. The duration is written all the same.
    page.layer->m_nAnimation = 0;
    page.layer->m_bDismissible = false;
    EXPECT_TRUE(page.layer->GetDocumentReadyScript().Contains(
        "animate: false, animationDuration: 200, animationEasing: '', dismissible: false, display: 'overlay', "
        "position: 'bottom'"));
    const wxString css = page.layer->GetCSS();
    // The element's own style holds no size in panel mode; the size is in this rule for the panel
    // around it. At the bottom edge the panel keeps its height of 150 and spans the full width.
    EXPECT_TRUE(css.Contains("#Layer1_panel\r\n{\r\n")) << css;
    EXPECT_TRUE(css.Contains("   height: 150px;\r\n   width: 100%;\r\n   z-index: 9999;\r\n")) << css;
}

TEST(LayerOutput, BorderRadiusAndOpacityLines)
{
    CLayerPage page;
    page.layer->m_nBorderRadius = 10;
    EXPECT_FALSE(page.layer->GetCSS().Contains("border-radius")); // no border line, no radius
    page.layer->m_nBorderWidth = 2;
    page.layer->m_colBorder = wxColour(0x12, 0xAB, 0xEF);
    page.layer->m_nOpacity = 50;
    const wxString css = page.layer->GetCSS();
    // The radius appears only now that there is a border width. Colours are written as upper case
    // hex digits.
    EXPECT_TRUE(css.Contains("   border: 2px #12ABEF solid;\r\n   -moz-border-radius: 10px;\r\n")) << css;
    // The opacity of 50 percent is written as a fraction with two decimals, except in the filter
    // line, which takes the percentage itself.
    EXPECT_TRUE(css.Contains("   opacity: 0.50;\r\n   -moz-opacity: 0.50;\r\n   -khtml-opacity: 0.50;\r\n"
                             "   filter: alpha(opacity=50);\r\n"))
        << css;
}

TEST(LayerOutput, ModalLayerWritesItsCloseButtonEvenForChangedFilesOnly)
{
    testutil::CTempDir dir;
    CLayerPage page;
    page.layer->m_nMode = CWebLayer::ModeModal;
    // With both flags off nothing of the layer counts as changed. The close picture is needed even
    // so, because the modal style rules refer to it.
    page.layer->m_bAssetsModified = page.layer->m_bFilesModified = false;
    wxString folder = dir.Path();
    EXPECT_TRUE(page.layer->CopyObjectSpecificFiles(folder, false));
    wxString found;
    wxArrayString all;
    // Searches subfolders too, so the test does not depend on where below the folder the picture
    // is put.
    wxDir::GetAllFiles(folder, &all, "layer_close.png");
    // Stops the test here if the picture is missing, as the next line reads the first entry.
    ASSERT_EQ(all.size(), 1u);
    wxImage image(all[0]);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(30, 30));
    EXPECT_TRUE(image.HasAlpha());
}

TEST(LayerOutput, BreakpointRules)
{
    CLayerPage page;
    CBreakPoint* breakpoint = new CBreakPoint;
    breakpoint->m_nMaxWidth = 480;
    breakpoint->m_nPageWidth = 480;
    breakpoint->m_nPageHeight = 600;
    // 1 is the number under which the fixture added the layer; it ties this rectangle to it.
    breakpoint->AddObject(1, true, wxRect(40, 30, 100, 50));
    page.item.m_Page.m_arrBreakPoints.Add(breakpoint);

    page.layer->m_nMode = CWebLayer::ModeAnchored;
    page.layer->m_bAnchorRight = page.layer->m_bAnchorBottom = true;
    // The breakpoint's own rectangle and page size count, not the layer's: 480 - (40 + 100 - 1) =
    // 341 and 600 - (30 + 50 - 1) = 521.
    EXPECT_EQ(page.layer->GetBreakPointCSS(100, 50, 480, 0),
              "#Layer1\r\n{\r\n   right: 341px;\r\n   bottom: 521px;\r\n}\r\n");
    // With inline styles kept in the page, a plain rule in the style sheet would lose against
    // them, so the distances need !important.
    page.doc.m_bKeepInlineStyles = true;
    EXPECT_TRUE(page.layer->GetBreakPointCSS(100, 50, 480, 0).Contains("   right: 341px !important;"));

    page.layer->m_nMode = CWebLayer::ModeDefault;
    page.layer->m_bRelativeHorizontalPosition = true;
    page.layer->m_bRelativeHorizontalSizing = true;
    page.layer->m_nAlignment = CWebLayer::AlignCenter;
    // 40 of 480 is 8.33 and gives 8%, 100 of 480 is 20.83 and gives 20%. Only the horizontal flags
    // are set, so top and height are missing. The centred layer also gets a rule for its
    // container.
    EXPECT_EQ(page.layer->GetBreakPointCSS(100, 50, 480, 0),
              "#Layer1\r\n{\r\n   left: 8%;\r\n   width: 20%;\r\n}\r\n#Layer1_Container\r\n{\r\n   width: 100px "
              "!important;\r\n}\r\n");
    // A breakpoint the page does not have: only the container rule.
    EXPECT_EQ(page.layer->GetBreakPointCSS(100, 50, 320, 0), "#Layer1_Container\r\n{\r\n   width: 100px !important;\r\n}\r\n");
}

// ---- Header and footer ------------------------------------------------------------

TEST(PageRegionOutput, DisplayModesPublishAsLayers)
{
    objecttest::CTestPage page;
    page.item.m_Page.m_sizePage = wxSize(1000, 800);
    CWebPageHeader* header = page.Add(new CWebPageHeader(wxRect(0, 0, 1000, 100)), 1);
    header->m_strID = "PageHeader1";
    CWebPageFooter* footer = page.Add(new CWebPageFooter(wxRect(0, 700, 1000, 100)), 2);
    footer->m_strID = "PageFooter1";

    EXPECT_EQ(StyleOf(header->GetHTMLCode(false)),
              "position:absolute;overflow:hidden;text-align:left;left:$LEFT$px;top:$TOP$px;width:100%;height:100px;"
              "z-index:7777;");
    header->m_nHeaderMode = CWebPageHeader::HeaderFixed;
    EXPECT_EQ(StyleOf(header->GetHTMLCode(false)),
              "position:fixed;overflow:hidden;text-align:left;left:0;top:0;right:0;height:100px;z-index:7777;");
    // Read after the markup was generated: a fixed header is published through the base layer's
    // docking mode, at the top edge.
    EXPECT_EQ(header->m_nMode, CWebLayer::ModeDocking);
    EXPECT_EQ(header->m_nDockMode, CWebLayer::DockTop);
    // This stack level puts the header behind the page content, in place of the 7777 seen above.
    header->m_nStackLevel = 1;
    EXPECT_TRUE(header->GetHTMLCode(false).Contains("z-index:-1;"));

    footer->m_nHeaderMode = CWebPageHeader::HeaderFixed;
    // A fixed footer docks to the bottom edge, so top is missing. Unlike the header it keeps the
    // placeholder for its stacking order.
    EXPECT_EQ(StyleOf(footer->GetHTMLCode(false)),
              "position:fixed;overflow:hidden;text-align:left;left:0;right:0;bottom:0;height:100px;"
              "z-index:$Z_INDEX$;");

    // Floating: a header's markup holds no "inline-block".
    header->m_nHeaderMode = CWebPageHeader::HeaderFloating;
    // Even a style typed in by the user must not bring the text back.
    header->m_strCustomStyle = "display:inline-block;";
    EXPECT_FALSE(header->GetHTMLCode(false).Contains("inline-block"));

    // No display mode but fullscreen writes a zone, a script or files.
    for (int mode : {0, 1, 3})
    {
        header->m_nHeaderMode = mode;
        wxArrayString files;
        header->IncludeResource(files);
        EXPECT_TRUE(files.empty());
        EXPECT_TRUE(header->GetDocumentReadyScript().empty());
        // The suffix marks the extra zone element that calls a hidden region back when the mouse
        // enters it.
        EXPECT_FALSE(header->GetHTMLCode(false).Contains("_sensitive"));
    }
}

TEST(PageRegionOutput, FullscreenHeaderRunsTheSynchronisedFooter)
{
    objecttest::CTestPage page;
    page.item.m_Page.m_sizePage = wxSize(1000, 800);
    CWebPageHeader* header = page.Add(new CWebPageHeader(wxRect(0, 0, 1000, 100)), 1);
    header->m_strID = "PageHeader1";
    CWebPageFooter* footer = page.Add(new CWebPageFooter(wxRect(0, 700, 1000, 80)), 2);
    footer->m_strID = "PageFooter1";
    header->m_nHeaderMode = footer->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
    header->m_nAnimationType = CWebPageHeader::AnimationSlide;
    footer->m_nAnimationType = CWebPageHeader::AnimationFade;

    // A synchronised footer leaves its script to the header, so the handlers are not bound twice.
    EXPECT_TRUE(footer->GetDocumentReadyScript().empty());
    // The zone comes before the footer's own element, has the footer's height of 80 and starts
    // hidden, since the footer itself is still showing.
    EXPECT_TRUE(footer->GetHTMLCode(false).StartsWith(
        "<div id=\"PageFooter1_sensitive\" style=\"position:fixed;display:none;left:0;right:0;bottom:0;height:80px;"
        "z-index:9999\"></div>\r\n"));
    const wxString script = header->GetDocumentReadyScript();
    EXPECT_TRUE(script.StartsWith("var timerPageHeader1 = null;\r\nfunction PageHeader1Hide()\r\n{\r\n")) << script;
    // The header slides up by its full outer height. The zone is shown only once the animation has
    // ended, so it cannot call the header back while that is still moving away.
    EXPECT_TRUE(script.Contains("      $('#PageHeader1').stop().animate({top: -$('#PageHeader1').outerHeight()}, 500, "
                                "function()\r\n      {\r\n         $('#PageHeader1_sensitive').show();\r\n      });\r\n"))
        << script;
    // The footer keeps its own animation type, here a fade, although the header's script runs it.
    EXPECT_TRUE(script.Contains("      $('#PageFooter1').fadeTo(500, 0, function()")) << script;
    // One handler serves both zones: entering either brings back header and footer together.
    EXPECT_TRUE(script.Contains("$('#PageHeader1_sensitive, #PageFooter1_sensitive').on(\"mouseenter\", function()"))
        << script;
    EXPECT_TRUE(script.Contains("$('#PageHeader1, #PageFooter1').on(\"mouseleave\",function()")) << script;
    EXPECT_TRUE(script.Contains("   }, 2000);\r\n")) << script;
    EXPECT_TRUE(script.Contains("      $('#PageFooter1').fadeTo(500, 1);\r\n")) << script;

    wxArrayString files;
    header->IncludeResource(files);
    EXPECT_EQ(files.size(), 1u);
    // A named easing needs a second file besides jQuery, and its name becomes an extra argument of
    // the animation call.
    header->m_nAnimationEasing = 31;
    files.clear();
    header->IncludeResource(files);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_TRUE(header->GetDocumentReadyScript().Contains("}, 500, 'easeOutBounce', function()"));

    // The fade ends at the header's own opacity, written in every locale alike.
    header->m_nAnimationType = CWebPageHeader::AnimationFade;
    header->m_nOpacity = 50;
    EXPECT_TRUE(header->GetDocumentReadyScript().Contains("      $('#PageHeader1').fadeTo(500, 0.5);\r\n"));

    // Without synchronising each writes its own script.
    footer->m_bSynchronize = false;
    EXPECT_FALSE(footer->GetDocumentReadyScript().empty());
    // Once the footer runs itself, the header's script must not mention it at all, or two scripts
    // would move the same element.
    EXPECT_FALSE(header->GetDocumentReadyScript().Contains("PageFooter1"));
}

TEST(PageRegionOutput, ShortDecimalText)
{
    // The number is rounded to two decimals, then trailing zeros and a bare point are dropped:
    // 0.999 becomes 1.00 and then 1. A plain zero keeps its one digit.
    EXPECT_EQ(ToStringFromFloat(0.5f), "0.5");
    EXPECT_EQ(ToStringFromFloat(1.0f), "1");
    EXPECT_EQ(ToStringFromFloat(0.25f), "0.25");
    EXPECT_EQ(ToStringFromFloat(0.999f), "1");
    EXPECT_EQ(ToStringFromFloat(0.0f), "0");
    EXPECT_EQ(ToStringFromFloat(0.75f), "0.75");
}

// A project that names another kind of file as a layer's background must not
// carry that file into the published site.
TEST(LayerOutput, OnlyPicturesArePublishedAsBackgrounds)
{
    testutil::CTempDir source;
    testutil::CTempDir out;
    // A real picture is needed, so that the counterpart to the text file is one that may be
    // published.
    wxImage picture(4, 4);
    ASSERT_TRUE(picture.SaveFile(source.File("back.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("secret.txt"), {'k', 'e', 'y'}));
    for (const char* name : {"back.png", "secret.txt"})
    {
        CLayerPage page;
        page.layer->m_nFillType = FillImage;
        page.layer->m_strBackgroundImage = source.File(name);
        wxString folder = out.Path();
        // Leaving out the text file is no error: the call reports success for both names.
        EXPECT_TRUE(page.layer->CopyObjectSpecificFiles(folder, false));
    }
    wxArrayString pictures, others;
    wxDir::GetAllFiles(out.Path(), &pictures, "back.png");
    wxDir::GetAllFiles(out.Path(), &others, "secret.txt");
    // Shows that copying works at all; without it the check on the text file would also pass if
    // nothing were ever copied.
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(others.empty());
}

// Names that are no script identifiers (a hyphen, say) still give working
// scripts: identifiers are made safe and the names escaped in strings.
TEST(LayerOutput, NamesInScriptsAreSafe)
{
    CLayerPage page;
    // One name is written in three ways: hyphen and quote each become an underscore in the
    // variable name, the quote gets a backslash inside the script string, and it becomes an entity
    // in the markup.
    page.layer->m_strID = "my-layer\"x";
    page.layer->m_nMode = CWebLayer::ModeModal;
    const wxString modal = page.layer->GetDocumentReadyScript();
    EXPECT_TRUE(modal.Contains("   var my_layer_xOpts =\r\n")) << modal;
    EXPECT_TRUE(modal.Contains("$(\"#my-layer\\\"x\").dialog(my_layer_xOpts);")) << modal;
    EXPECT_TRUE(page.layer->GetHTMLCode(false).StartsWith("<div id=\"my-layer&quot;x\""));

    CWebPageHeader* header = page.Add(new CWebPageHeader(wxRect(0, 0, 1000, 80)), 7);
    header->m_strID = "page-header";
    header->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
    const wxString script = header->GetDocumentReadyScript();
    EXPECT_TRUE(script.StartsWith("var timerpage_header = null;\r\nfunction page_headerHide()\r\n")) << script;
    // Inside the selector the hyphen stays, because it has to match the element's real id. There
    // is no footer on this page, so the selector holds one zone only.
    EXPECT_TRUE(script.Contains("$('#page-header_sensitive').on(")) << script;
}
