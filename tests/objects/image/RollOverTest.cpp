// The rollover image as a project and a page see it: its record with the
// fields older projects lack, copying, sizing to its picture with the
// proportions kept, and the markup, style rules, breakpoint rules, hover
// script and script files it publishes for its effects.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "objects/image/WebRollOver.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/image.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The rectangle and the picture names reappear in the expected texts below: 200 by 150 as the size
// in markup and script, and the blank in the first name as %20. The tests use the returned pointer
// without deleting it. A further call on the same site adds another rollover instead of replacing
// the first.
CWebRollOver* Placed(testutil::CTestSite& site, int kind, const wxRect& rect = wxRect(10, 20, 200, 150))
{
    CWebRollOver* rollover = site.Add(new CWebRollOver(rect), "RollOver1");
    rollover->m_nAnimation = kind;
    rollover->m_strInitialImage = "/pictures/sun set.jpg";
    rollover->m_strHoverImage = "/pictures/b.png";
    return rollover;
}

// Collects what WriteHTMLCode puts into a fresh buffer, so two calls never run together. With
// dialog set, the link comes first, without the positioned wrapper around it.
wxString Markup(CWebRollOver& rollover, bool dialog = false)
{
    CPageBuffer out;
    rollover.WriteHTMLCode(out, dialog);
    return out.ToString();
}

// Starts from an empty list, so the result is what this one rollover asks for. How it treats files
// already listed by another object can't be seen through it; the end of the script file test calls
// IncludeResource on a shared list for that.
std::vector<wxString> Resources(CWebRollOver& rollover)
{
    wxArrayString files;
    rollover.IncludeResource(files);
    return std::vector<wxString>(files.begin(), files.end());
}
} // namespace

TEST(RollOver, TheRecordKeepsEveryFieldAndOlderProjectsLeaveTheLaterOnesAtTheirDefaults)
{
    CWebRollOver stored(wxRect(1, 2, 30, 40));
    stored.m_strLinkURL = "http://example.com/";
    stored.m_strLinkTarget = "_blank";
    stored.m_strLinkTitle = "Link";
    stored.m_strAlternateText = "Alt";
    stored.m_strTitle = "Title";
    stored.m_nAnimation = 9;
    stored.m_nAnimationDuration = 750;
    stored.m_nEasing = 5;
    stored.m_bFlipX = true;
    stored.m_bFlipY = false;
    stored.m_bFlipZ = true;
    stored.m_nFlipPerspective = 4;
    // The stored object has all later fields away from their defaults, so a row shows which of
    // them were really read. At 289 the easing 5 comes back but the flip items fall to false,
    // true, false and 0; at 187 the easing falls to 0 as well.
    const struct
    {
        int version;
        int easing;
        bool flipX, flipY, flipZ;
        int perspective;
    } cases[] = {
        {CBriselDoc::CurrentFileVersion, 5, true, false, true, 4},
        {289, 5, false, true, false, 0},
        {187, 0, false, true, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        // The record as the program of that version wrote it.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            // Today's record is written by the object itself, so this row covers Serialize in both
            // directions. The older rows spell their layout out by hand.
            if (c.version == CBriselDoc::CurrentFileVersion)
            {
                stored.Serialize(ar);
                return;
            }
            archivetest::WriteBaseAsVersion(ar, stored, c.version);
            // The first three items take the places of the two pictures and m_nReservedValue.
            // There is no branch for the flip items because 289 is the newest version written this
            // way; a row for 290 or later would need one.
            ar << wxString() << wxString() << 1 << stored.m_strLinkURL << stored.m_strLinkTarget
               << stored.m_strAlternateText << stored.m_strTitle << stored.m_nAnimation << stored.m_nAnimationDuration
               << stored.m_strLinkTitle;
            if (c.version >= 188)
                ar << stored.m_nEasing;
        });
        CWebRollOver read;
        // The version tells the reader where the record ends. An item read too many or left out
        // would shift what follows it, which the checks on the fields after it would show.
        ASSERT_TRUE(testutil::LoadRecord(bytes, read, c.version));
        EXPECT_EQ(read.m_rect, wxRect(1, 2, 30, 40));
        EXPECT_EQ(read.m_strLinkURL, "http://example.com/");
        EXPECT_EQ(read.m_strLinkTarget, "_blank");
        EXPECT_EQ(read.m_strLinkTitle, "Link");
        EXPECT_EQ(read.m_strAlternateText, "Alt");
        EXPECT_EQ(read.m_strTitle, "Title");
        EXPECT_EQ(read.m_nAnimation, 9);
        EXPECT_EQ(read.m_nAnimationDuration, 750);
        EXPECT_EQ(read.m_nEasing, c.easing);
        EXPECT_EQ(read.m_bFlipX, c.flipX);
        EXPECT_EQ(read.m_bFlipY, c.flipY);
        EXPECT_EQ(read.m_bFlipZ, c.flipZ);
        EXPECT_EQ(read.m_nFlipPerspective, c.perspective);
    }
}

TEST(RollOver, ACopyKeepsItsIdAndNameAndTheNumberNothingReadsStartsAnew)
{
    testutil::CTestSite site;
    CWebRollOver* source = Placed(site, 3);
    // Neither 7 nor any other value than 1 would do to show the reset: 1 is what the copy is
    // expected to start with, so a copied 1 would go unnoticed.
    source->m_nReservedValue = 7;
    source->m_nObjectID = 12;
    source->m_nEasing = 4;
    // The clone belongs to the test and goes with the unique_ptr, while the source stays with the
    // site. The cast below only looks at the object and takes no ownership.
    std::unique_ptr<CBriselObject> copy(source->Clone(nullptr, nullptr));
    CWebRollOver* clone = wxDynamicCast(copy.get(), CWebRollOver);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_strID, "RollOver1");
    EXPECT_EQ(clone->m_nObjectID, 12);
    EXPECT_EQ(clone->m_nReservedValue, 1);
    EXPECT_EQ(clone->m_nAnimation, 3);
    EXPECT_EQ(clone->m_nEasing, 4);
    EXPECT_EQ(clone->m_strHoverImage, "/pictures/b.png");
}

TEST(RollOver, TheBottomRightHandleKeepsThePictureProportionsOnlyWhileTheKeyIsHeld)
{
    // The picture is twice as wide as high, and the result is the largest such rectangle inside
    // the proposed one. For 300 by 100 the height limits it, giving 200 by 100; for 100 by 100 the
    // width does, giving 100 by 50. Without the key, with handle 3 instead of 5, or at an angle of
    // 10, the proposed size is taken as it is.
    const struct
    {
        bool key;
        int handle;
        int angle;
        wxSize proposed;
        wxSize expected;
    } cases[] = {
        {true, 5, 0, {300, 100}, {200, 100}},
        {true, 5, 0, {100, 100}, {100, 50}},
        {false, 5, 0, {300, 100}, {300, 100}},
        {true, 3, 0, {300, 100}, {300, 100}},
        {true, 5, 10, {300, 100}, {300, 100}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.handle << " " << c.angle);
        CWebRollOver rollover(wxRect(10, 10, 200, 100));
        // The bitmap is set directly, so the case needs no picture file.
        rollover.m_bmpImage = wxBitmap(wxImage(200, 100));
        rollover.m_nAngle = c.angle;
        rollover.m_nLastHitHandle = c.handle;
        // The key state is a static shared by all rollovers. It is cleared straight after the
        // move, or the next case and later tests would start with it held.
        CWebRollOver::s_bRatioKey = c.key;
        rollover.MoveTo(wxRect(10, 10, c.proposed.x, c.proposed.y), objecttest::FakeView());
        CWebRollOver::s_bRatioKey = false;
        EXPECT_EQ(rollover.m_rect.GetSize(), c.expected);
        EXPECT_EQ(rollover.m_rect.GetPosition(), wxPoint(10, 10));
    }
}

TEST(RollOver, InitializeTakesThePictureSizeAndIgnoresTheSameNameInOtherLetterCase)
{
    testutil::CTempDir dir;
    const wxString picture = dir.File("Photo.png");
    ASSERT_TRUE(wxImage(120, 80).SaveFile(picture, wxBITMAP_TYPE_PNG));
    // With no width or height to begin with, the size can only come from the picture, while the
    // position 30, 40 has to stay.
    CWebRollOver rollover(wxRect(30, 40, 0, 0));
    rollover.m_pView = objecttest::FakeView();
    rollover.Initialize(picture);
    EXPECT_EQ(rollover.m_rect, wxRect(30, 40, 120, 80));
    EXPECT_TRUE(rollover.m_bAssetsModified);
    // Initialize has just set the flag, so it is cleared to show whether the second call sets it
    // again. That call differs only in the case of one letter and must leave both the stored name
    // and the flag alone.
    rollover.m_bAssetsModified = false;
    rollover.Initialize(dir.File("photo.png"));
    EXPECT_EQ(rollover.m_strInitialImage, picture);
    EXPECT_FALSE(rollover.m_bAssetsModified);
    // A broken picture shows the placeholder, not the picture before.
    rollover.m_strInitialImage = dir.File("missing.png");
    // The name was assigned directly, past Initialize, so this call is what first meets the file
    // that cannot be loaded. It reports false and also drops the bitmap.
    EXPECT_FALSE(rollover.LoadInitialImage());
    EXPECT_FALSE(rollover.m_bmpImage.IsOk());
}

TEST(RollOver, TheMarkupOfEachEffectHasItsWrapperLinkAndPictures)
{
    testutil::CSettingsGuard settings;
    testutil::CTestSite site;
    CWebRollOver* rollover = Placed(site, CWebRollOver::EffectFade);
    rollover->m_strAlternateText = "50% off";
    rollover->m_strTitle = "T";
    rollover->m_strLinkURL = "http://example.com/?a=1&b=2";
    rollover->m_strLinkTarget = "_blank";
    // The $...$ marks stay in the text at this stage. The ampersand of the link becomes &amp;, and
    // both pictures move from their own folder to images/. The percent sign in the alternate text
    // would come out garbled if the text were ever used as a format string. The hover picture
    // comes first and the initial one follows in the span that the effect fades.
    EXPECT_EQ(Markup(*rollover),
              "<div id=\"RollOver1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;overflow:hidden;"
              "width:200px;height:150px;z-index:$Z_INDEX$\">\r\n"
              "<a href=\"http://example.com/?a=1&amp;b=2\" target=\"_blank\">\r\n"
              "<img class=\"hover\" alt=\"50% off\" title=\"T\" src=\"images/b.png\">\r\n"
              "<span><img alt=\"50% off\" title=\"T\" src=\"images/sun%20set.jpg\"></span>\r\n</a>\r\n</div>");

    // With a link title, the hover picture has no title of its own.
    rollover->m_strLinkTitle = "L";
    rollover->m_strCustomStyle = "opacity:0.5";
    rollover->m_bVisible = false;
    // Margins are taken off the size in the wrapper: 200 - 10 - 10 gives 180 and 150 - 10 - 10
    // gives 130.
    rollover->m_nMarginLeft = rollover->m_nMarginRight = rollover->m_nMarginTop = rollover->m_nMarginBottom = 10;
    const wxString html = Markup(*rollover);
    EXPECT_TRUE(html.Contains("overflow:hidden;visibility:hidden;width:180px;height:130px;")) << html;
    EXPECT_TRUE(html.Contains("<img class=\"hover\" alt=\"50% off\" src=\"images/b.png\" style=\"opacity:0.5\">"))
        << html;
    EXPECT_TRUE(html.Contains("<span><img alt=\"50% off\" title=\"T\" src=")) << html;
    // The Object HTML dialog's form: no wrapper, no custom style.
    const wxString inner = Markup(*rollover, true);
    EXPECT_TRUE(inner.StartsWith("<a href=")) << inner;
    EXPECT_FALSE(inner.Contains("style=")) << inner;

    // Each form of the pictures, and which kinds clip.
    rollover->m_strLinkTitle.clear();
    rollover->m_strCustomStyle.clear();
    rollover->m_bVisible = true;
    // The range runs past both ends of the 29 kinds, 0 to 28, that the property row offers. For
    // -1, 29 and 30 the ordinary form is expected: clipped, with a plain span and the hover
    // picture.
    for (int kind = -1; kind <= 30; ++kind)
    {
        SCOPED_TRACE(kind);
        rollover->m_nAnimation = kind;
        const wxString text = Markup(*rollover);
        // The kinds listed here must not be cut off at the wrapper's edge. Among them are 18 to
        // 21, which load the drop effect, and 23, which loads the scale effect, as the script file
        // test shows.
        const bool clips = !(kind == 7 || kind == 9 || (kind >= 18 && kind <= 21) || kind == 23 || kind == 28);
        EXPECT_EQ(text.Contains("overflow:hidden;"), clips);
        EXPECT_EQ(text.Contains("<span id=\"RollOver1_caption\" title=\"T\"><img alt=\"50% off\" src=\"images/b.png\">"),
                  kind == 7);
        EXPECT_EQ(text.Contains("<div class=\"back\"><img alt=\"50% off\" title=\"T\" src=\"images/b.png\"></div>"),
                  kind == 9);
        EXPECT_EQ(text.Contains("<span class=\"right\">"), kind == 8);
        // Four kinds replace the plain span: 7 has a caption span that carries the title, 8 has
        // halves with classes, 9 has a card with a back, and 6 leaves the hover picture out of the
        // markup altogether.
        EXPECT_EQ(text.Contains("<span>"), kind != 6 && kind != 7 && kind != 8 && kind != 9);
        EXPECT_EQ(text.Contains("src=\"images/b.png\""), kind != 6);
    }
}

TEST(RollOver, TheStyleRulesFollowTheEffect)
{
    testutil::CTempDir dir;
    const wxString hover = dir.File("hover.png");
    // The size differs from the rollover's 200 by 150, so the rules below show which of the two
    // was used.
    ASSERT_TRUE(wxImage(120, 90).SaveFile(hover, wxBITMAP_TYPE_PNG));
    testutil::CTestSite site;
    CWebRollOver* rollover = Placed(site, CWebRollOver::EffectFade);
    EXPECT_TRUE(rollover->GetCSS().StartsWith("#RollOver1 a\r\n{\r\n   display: block;\r\n")) << rollover->GetCSS();
    // With margins a rule for the wrapper itself goes in front of the link's rule. They return to
    // 0 afterwards because later checks also look at how the text starts.
    rollover->m_nMarginLeft = rollover->m_nMarginRight = rollover->m_nMarginTop = rollover->m_nMarginBottom = 10;
    EXPECT_TRUE(rollover->GetCSS().StartsWith("#RollOver1\r\n{\r\n   margin: 10px 10px 10px 10px;\r\n}\r\n"))
        << rollover->GetCSS();
    rollover->m_nMarginLeft = rollover->m_nMarginRight = rollover->m_nMarginTop = rollover->m_nMarginBottom = 0;

    // The visibility swap of "None", the door's halves.
    rollover->m_nAnimation = CWebRollOver::EffectNone;
    EXPECT_TRUE(rollover->GetCSS().Contains("#RollOver1 a:hover span\r\n{\r\n   visibility: hidden;\r\n}\r\n"));
    rollover->m_nAnimation = CWebRollOver::EffectSlidingDoor;
    EXPECT_TRUE(rollover->GetCSS().Contains("   width: 50%;\r\n   position: absolute;\r\n   z-index: 2;\r\n"
                                            "   overflow: hidden;\r\n"));
    // Percentages count from the half and not from the whole. In a rollover 200px wide the half
    // has 100px, the picture inside gets 200% of that, its full 200px, and -100% moves it 100px
    // left, so the right part of the picture shows.
    EXPECT_TRUE(rollover->GetCSS().Contains("#RollOver1 .right img\r\n{\r\n   width: 200%;\r\n   margin-left: -100%;\r\n"));

    // Scale: the hover picture's own size, the rectangle without one.
    rollover->m_nAnimation = CWebRollOver::EffectScale;
    rollover->m_strHoverImage = hover;
    EXPECT_TRUE(rollover->GetCSS().Contains("   opacity: 0;\r\n   width: 120px;\r\n   height: 90px;\r\n}"));
    // A file that cannot be read falls back to the rectangle, 200 by 150. So does a web address,
    // even though its name ends like the existing file's.
    rollover->m_strHoverImage = dir.File("missing.png");
    EXPECT_TRUE(rollover->GetCSS().Contains("   opacity: 0;\r\n   width: 200px;\r\n   height: 150px;\r\n}"));
    rollover->m_strHoverImage = "http://example.com/hover.png";
    EXPECT_TRUE(rollover->GetCSS().Contains("   opacity: 0;\r\n   width: 200px;\r\n   height: 150px;\r\n}"));

    // Flip: the perspective from the base length and the turn.
    rollover->m_nAnimation = CWebRollOver::EffectFlip;
    // Only X is switched on here. Y is on by default, which is why the expected transform turns
    // about both axes.
    rollover->m_bFlipX = true;
    rollover->m_nFlipPerspective = 7;
    EXPECT_TRUE(rollover->GetCSS().StartsWith("#RollOver1, #RollOver1 a\r\n{\r\n   -webkit-perspective: 300px;\r\n"))
        << rollover->GetCSS();
    EXPECT_TRUE(rollover->GetCSS().Contains("   transform: rotateX(180deg) rotateY(180deg);\r\n"));
    rollover->m_bFlipX = false;
    rollover->m_nFlipPerspective = 1;
    // The odd width checks that the perspective is written in whole pixels, 100px here, without a
    // fraction.
    rollover->m_rect.width = 201;
    EXPECT_TRUE(rollover->GetCSS().Contains("   perspective: 100px;\r\n"));
    rollover->m_nFlipPerspective = 0;
    rollover->m_bFlipY = false;
    // With perspective 0 the rule that carries it is left out, and the text begins with the card.
    EXPECT_TRUE(rollover->GetCSS().StartsWith("#RollOver1 .image_container\r\n")) << rollover->GetCSS();
    EXPECT_TRUE(rollover->GetCSS().Contains("   -webkit-transform:;\r\n"));
    EXPECT_TRUE(rollover->GetCSS().EndsWith("   width: 201px;\r\n   height: 150px;\r\n}\r\n")) << rollover->GetCSS();

    // Breakpoints resize the flip card only.
    EXPECT_EQ(rollover->GetBreakPointCSS(100, 50, 0, 0),
              "#RollOver1 .image_container\r\n{\r\n   width: 100px;\r\n   height: 50px;\r\n}\r\n"
              "#RollOver1 img\r\n{\r\n   width: 100px;\r\n   height: 50px;\r\n}\r\n");
    // A style attribute outranks a style sheet rule, so while inline styles are kept the
    // breakpoint's size only wins with !important.
    site.m_Doc.m_bKeepInlineStyles = true;
    EXPECT_TRUE(rollover->GetBreakPointCSS(100, 50, 0, 0).Contains("   width: 100px !important;\r\n"));
    rollover->m_nAnimation = CWebRollOver::EffectFade;
    EXPECT_EQ(rollover->GetBreakPointCSS(100, 50, 0, 0), "");

    // The picture that follows the pointer is hidden until it enters.
    rollover->m_nAnimation = CWebRollOver::EffectTrackMouse;
    EXPECT_TRUE(rollover->GetCSS().Contains("#RollOver1 .hover\r\n{\r\n   display: none;\r\n}\r\n"));
}

TEST(RollOver, TheHoverScriptOfTheScriptedEffects)
{
    testutil::CTestSite site;
    CWebRollOver* rollover = Placed(site, CWebRollOver::EffectFade);
    // The duration of 500 is the default, as Placed sets none. Entering fades out the span with
    // the initial picture and uncovers the hover picture; leaving fades it back. The stop() ends a
    // fade still running, so that quick movements of the pointer don't queue up.
    EXPECT_EQ(rollover->GetDocumentReadyScript(),
              "   $(\"#RollOver1 a\").hover(function(e)\r\n   {\r\n"
              "      $(this).children(\"span\").stop().fadeTo(500, 0);\r\n"
              "   }, function()\r\n   {\r\n"
              "      $(this).children(\"span\").stop().fadeTo(500, 1);\r\n   });\r\n");

    rollover->m_nAnimation = CWebRollOver::EffectSlideLeft;
    rollover->m_nEasing = 3;
    // The hover picture waits at 100%, just outside the right edge where the wrapper clips it, is
    // raised by zIndex, and slides to 0. Leaving sends it back the same way. Easing 3 is written
    // by name, the same easeInQuad the property row shows.
    EXPECT_EQ(rollover->GetDocumentReadyScript(),
              "   $(\"#RollOver1 a\").hover(function(e)\r\n   {\r\n"
              "      $(\".hover\", this).css(\"left\",\"100%\");\r\n"
              "      $(\".hover\", this).css(\"zIndex\",\"3\");\r\n"
              "      $(\".hover\", this).stop().animate({left:\"0px\"},{queue:false,duration:500,easing:'easeInQuad'});\r\n"
              "   }, function()\r\n   {\r\n"
              "      $(\".hover\", this).stop().animate({left:\"100%\"},{queue:false,duration:500,easing:'easeInQuad'});\r\n"
              "   });\r\n");
    // The easing whose historic name no shipped script defines.
    rollover->m_nEasing = 2;
    EXPECT_TRUE(rollover->GetDocumentReadyScript().Contains(",easing:'swing'"));

    rollover->m_nAnimation = 15;
    rollover->m_nEasing = 0;
    // Entering hides the span in squares and leaving shows it with reverse set, so the second half
    // plays the first backwards. Easing 0 is written as linear.
    EXPECT_EQ(rollover->GetDocumentReadyScript(),
              "   $(\"#RollOver1 a\").hover(function(e)\r\n   {\r\n"
              "      $(\"#RollOver1 span\").hide('squares', {easing: 'linear', fx: 'random'}, 500);\r\n"
              "   }, function()\r\n   {\r\n"
              "      $(\"#RollOver1 span\").show('squares', {easing: 'linear', reverse: true, fx: 'random'}, 500);\r\n"
              "   });\r\n");

    rollover->m_nAnimation = CWebRollOver::EffectRotate;
    EXPECT_TRUE(rollover->GetDocumentReadyScript().Contains(
        "      $(\"#RollOver1 span\").css({scale: 10, rotate: (180)});\r\n"));

    rollover->m_nAnimation = CWebRollOver::EffectTrackMouse;
    const wxString track = rollover->GetDocumentReadyScript();
    // The offset of the link is subtracted from the page position to get the pointer's place
    // inside the rollover. Only the start and the end of this longer script are pinned down.
    EXPECT_TRUE(track.StartsWith("   $(\"#RollOver1 a\").mouseenter(function(e)\r\n   {\r\n"
                                 "      var x = e.pageX - $(this).offset().left;\r\n")) << track;
    EXPECT_TRUE(track.EndsWith("      $(\"#RollOver1 .hover\").animate({'opacity': 'hide'}, 'fast');\r\n   });\r\n"))
        << track;

    rollover->m_nAnimation = CWebRollOver::EffectZoom;
    // Duration 0 selects a plain show() with no effect, and the handler for leaving stays empty.
    // The enlarged picture is added to the body and hidden again by one click. Its size falls back
    // to the 200 by 150 rectangle.
    rollover->m_nAnimationDuration = 0;
    const wxString zoom = rollover->GetDocumentReadyScript();
    EXPECT_TRUE(zoom.StartsWith("   var $RollOver1_Large = $('<img style=\"border-width:0\"/>').hide().appendTo('body');\r\n"
                                "   $(\"#RollOver1 a\").hover(")) << zoom;
    EXPECT_TRUE(zoom.Contains("      .show()      .one('click', function()\r\n")) << zoom;
    EXPECT_TRUE(zoom.Contains("        $RollOver1_Large.hide();\r\n      });\r\n   }, function()\r\n   {\r\n   });\r\n"))
        << zoom;
    EXPECT_TRUE(zoom.Contains("      var cx = 200;\r\n      var cy = 150;\r\n")) << zoom;
    EXPECT_FALSE(zoom.Contains(".wrap(")) << zoom;
    // A link makes the script wrap the enlarged picture in an anchor, which without one must not
    // appear. The duration of 300 brings the scale effect back in place of the plain show().
    rollover->m_strLinkURL = "page2.html";
    rollover->m_nAnimationDuration = 300;
    EXPECT_TRUE(rollover->GetDocumentReadyScript().Contains("   $RollOver1_Large.wrap('<a/>');\r\n"));
    EXPECT_TRUE(rollover->GetDocumentReadyScript().Contains("      .stop().show('scale', 300)\r\n"));

    // These kinds work without any script, which fits the empty lists expected for them in the
    // script file test.
    for (int kind : {0, 7, 9})
    {
        rollover->m_nAnimation = kind;
        EXPECT_EQ(rollover->GetDocumentReadyScript(), "") << kind;
    }
    // A number beyond the known kinds still yields a complete hover call with two empty handlers,
    // so the page's script stays valid.
    rollover->m_nAnimation = 40;
    EXPECT_EQ(rollover->GetDocumentReadyScript(),
              "   $(\"#RollOver1 a\").hover(function(e)\r\n   {\r\n   }, function()\r\n   {\r\n   });\r\n");
}

TEST(RollOver, EveryScriptParsesWhateverTheName)
{
    testutil::CTestSite site;
    testutil::CTempDir dir;
    int run = 0;
    // The ID goes into quoted selectors and, for the zoom, into a variable name. A hyphen, a dot,
    // a hash, a letter beyond ASCII and both kinds of quote would break one or the other if
    // written unchanged.
    for (const wxString& name : {wxString("Roll-Over1"), wxString("Roll.Over#2"), wxString::FromUTF8("Bild\xc3\xa4\"'")})
    {
        // Every effect's script as a function of its own, in one file.
        std::string text;
        for (int kind = 0; kind < CWebRollOver::EffectCount; ++kind)
        {
            CWebRollOver* rollover = Placed(site, kind);
            rollover->m_strID = name;
            rollover->m_strLinkURL = "page.html";
            rollover->m_nEasing = 40;
            // The kind in the function name keeps the functions apart, and the parameter stands in
            // for jQuery's $.
            text += "function ready" + std::to_string(kind) + "($) {\n" +
                    rollover->GetDocumentReadyScript().utf8_string() + "}\n";
        }
        const wxString file = dir.File(wxString::Format("script%d.js", run++));
        ASSERT_TRUE(testutil::WriteFileBytes(file, std::vector<unsigned char>(text.begin(), text.end())));
        // With --check node parses the file without running it, so no page or jQuery is needed.
        // Its complaint goes to the error stream and is joined to the output for the failure
        // message. Where node is not installed the shell returns a failure, and so the test fails.
        const std::string command = "node --check '" + file.utf8_string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[512];
        size_t count;
        // The pipe is read to its end before pclose, or a long message could fill it and leave
        // node waiting. pclose then returns 0 only for a script that parsed.
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, count);
        EXPECT_EQ(pclose(pipe), 0) << name.utf8_string() << "\n" << output;
    }
}

TEST(RollOver, EachEffectNamesTheScriptFilesItNeedsOnce)
{
    const wxString jq = "jquery-1.11.2.min.js";
    const wxString core = "jquery.ui.effect.min.js";
    auto effect = [](const char* name) { return wxString("jquery.ui.effect-") + name + ".min.js"; };
    // The position in the list is the kind, so a new row in the middle would move all that follow.
    // The lists are compared in order as well: jQuery has to load before the effect core, and the
    // core before the effect built on it.
    const std::vector<std::vector<wxString>> expected = {
        {},                                 // 0
        {jq},          {jq}, {jq}, {jq}, {jq}, // 1 to 5
        {jq, core, effect("scale")},        // 6
        {},                                 // 7
        {jq},                               // 8
        {},                                 // 9
        {jq, core, effect("bars")},    {jq, core, effect("bars")},  {jq, core, effect("blast")},
        {jq, core, effect("blind")},   {jq, core, effect("blind")}, {jq, core, effect("squares")},
        {jq, core, effect("clip")},    {jq, core, effect("clip")},  {jq, core, effect("drop")},
        {jq, core, effect("drop")},    {jq, core, effect("drop")},  {jq, core, effect("drop")},
        {jq, core, effect("fold")},    {jq, core, effect("scale")}, {jq, core, effect("squares")},
        {jq, "jquery.2dtransform.js", core}, // 25
        {jq, core, effect("squares")}, {jq, core, effect("squares")},
        {jq, core},                         // 28
        {jq},                               // 29, from a damaged record
    };
    testutil::CTestSite site;
    CWebRollOver* rollover = Placed(site, 0);
    for (int kind = 0; kind < static_cast<int>(expected.size()); ++kind)
    {
        rollover->m_nAnimation = kind;
        EXPECT_EQ(Resources(*rollover), expected[kind]) << kind;
    }
    // An easing makes the slides and the door need the easing functions;
    // a zoom without duration needs no effect.
    rollover->m_nEasing = 3;
    // Kind 2, for example, goes from jQuery alone to jQuery and the core, which holds the named
    // easing functions.
    for (int kind : {2, 3, 4, 5, 8})
    {
        rollover->m_nAnimation = kind;
        EXPECT_EQ(Resources(*rollover), (std::vector<wxString>{jq, core})) << kind;
    }
    rollover->m_nAnimation = CWebRollOver::EffectZoom;
    rollover->m_nAnimationDuration = 0;
    EXPECT_EQ(Resources(*rollover), std::vector<wxString>{jq});
    // Two rollovers of a page list each file once.
    wxArrayString files;
    // Kind 27 needs three files, jQuery, the core and the squares effect. The second call finds
    // them all in the list, so the count stays at 3 and does not become 6.
    rollover->m_nAnimation = 27;
    rollover->IncludeResource(files);
    rollover->IncludeResource(files);
    EXPECT_EQ(files.GetCount(), 3u);
}

TEST(RollOverRows, EachRowShowsItsFieldAndAnEditChangesIt)
{
    testutil::CTempDir dir;
    ASSERT_TRUE(wxImage(64, 48).SaveFile(dir.File("a.png"), wxBITMAP_TYPE_PNG));
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "RollOver rows", wxDefaultPosition, wxSize(420, 700));
    // The manager is a child of the frame, so the one Destroy at the end takes care of both.
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    testutil::CTestSite site;
    CWebRollOver* rollover = Placed(site, 27);
    rollover->m_pView = objecttest::FakeView();
    rollover->m_nEasing = 3;
    rollover->m_strTitle = "Tip";
    rollover->PopulatePropertyGrid(page);
    frame->Show();
    testutil::SaveScreenshot(frame, "rollover", "inspector");
    auto row = [&](const char* name) { return manager->GetPropertyByName(name); };
    // A row that was not found would be null and is used without a check further down, hence an
    // ASSERT for these names first.
    for (const char* name : {"rollover.AlternateText", "rollover.Animation", "rollover.AnimationDuration",
                             "rollover.Easing", "rollover.InitialImage", "rollover.HoverImage", "rollover.Title"})
        ASSERT_NE(row(name), nullptr) << name;
    EXPECT_EQ(row("rollover.Animation")->GetValueAsString(), "Squares");
    // One choice for each kind from 0 to 28.
    EXPECT_EQ(row("rollover.Animation")->GetChoices().GetCount(), 29u);
    EXPECT_EQ(row("rollover.Easing")->GetValueAsString(), "easeInQuad");
    EXPECT_EQ(row("rollover.AnimationDuration")->GetAttributeAsLong(wxPG_ATTR_MAX, 0), 9999);
    EXPECT_EQ(row("rollover.Title")->GetValueAsString(), "Tip");

    // Setting the row's value changes only the grid; ApplyValue carries it into the rollover and
    // returns true when it took the row. Both steps are needed to act as a user's edit does.
    auto edit = [&](const char* name, const wxVariant& value) {
        wxPGProperty* edited = row(name);
        edited->SetValue(value);
        EXPECT_TRUE(rollover->ApplyValue(edited)) << name;
    };
    edit("rollover.Animation", wxVariant(9L));
    EXPECT_EQ(rollover->m_nAnimation, 9);
    edit("rollover.AnimationDuration", wxVariant(1200L));
    EXPECT_EQ(rollover->m_nAnimationDuration, 1200);
    edit("rollover.Easing", wxVariant(5L));
    EXPECT_EQ(rollover->m_nEasing, 5);
    edit("rollover.AlternateText", wxVariant("Alt"));
    EXPECT_EQ(rollover->m_strAlternateText, "Alt");
    // The flag is cleared so that the edit alone can set it. No b.png exists in the folder, and
    // its name is still stored.
    rollover->m_bAssetsModified = false;
    edit("rollover.HoverImage", wxVariant(dir.File("b.png")));
    EXPECT_EQ(rollover->m_strHoverImage, dir.File("b.png"));
    EXPECT_TRUE(rollover->m_bAssetsModified);
    // A new initial picture sizes the object to it.
    edit("rollover.InitialImage", wxVariant(dir.File("a.png")));
    EXPECT_EQ(rollover->m_rect.GetSize(), wxSize(64, 48));
    frame->Destroy();
}
