// The caption image as a project and a page see it: its defaults and its
// record with the fields older projects lack, its rows, and the markup,
// hover script, script files and style sheet of its effects.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "objects/image/WebRollOverText.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <clocale>
#include <string>

namespace
{
// Places a caption of 300 by 200 at (10, 20) on the site under the name RollOverText1, which the
// expected texts below repeat in their selectors. The picture path need not exist, since the tests
// compare texts made from the settings. The size matters: it is the source of the 282 by 180 and
// of the 200px further down.
CWebRollOverText* Placed(testutil::CTestSite& site, int effect = CWebRollOverText::EffectFade)
{
    CWebRollOverText* caption = site.Add(new CWebRollOverText(wxRect(10, 20, 300, 200)), "RollOverText1");
    caption->m_strImageFileName = "/pictures/photo.jpg";
    caption->m_nAnimation = effect;
    return caption;
}

// Runs the page writer into an empty buffer and hands the result back as text. With dialog set,
// the caption leaves out its outer element, as the end of the markup test shows.
wxString Markup(CWebRollOverText& caption, bool dialog = false)
{
    CPageBuffer out;
    caption.WriteHTMLCode(out, dialog);
    return out.ToString();
}
} // namespace

TEST(RollOverText, ANewObjectHasItsDefaultsAndTheRecordKeepsEveryField)
{
    CWebRollOverText fresh;
    // These values reach the page later in this file: opacity 80 becomes 0.80 in the hover script,
    // and the link colour 135, 206, 250 becomes #87CEFA in the style sheet. Changing a default
    // here therefore changes those expected texts too.
    EXPECT_EQ(fresh.m_strTitle, "Title");
    EXPECT_EQ(fresh.m_strDescription, "Image description goes here");
    EXPECT_EQ(fresh.m_strLinkText, "More information");
    EXPECT_EQ(fresh.m_strTitleFontName, "Arial");
    EXPECT_TRUE(fresh.m_bTitleBold);
    EXPECT_FALSE(fresh.m_bDescriptionBold);
    EXPECT_EQ(fresh.m_nCaptionOpacity, 80);
    EXPECT_EQ(fresh.m_colLink, wxColour(135, 206, 250));
    EXPECT_EQ(fresh.m_nCaptionPosition, CWebRollOverText::PositionBottom);
    EXPECT_EQ(fresh.m_nHorizontalAlign, 1);
    EXPECT_EQ(fresh.m_nAnimation, CWebRollOverText::EffectFade);
    EXPECT_EQ(fresh.m_nAnimationDuration, 500);
    EXPECT_EQ(fresh.m_nCaptionPadding, 10);
    EXPECT_EQ(fresh.m_nCaptionSpacing, 0);
    EXPECT_EQ(fresh.m_nBorderStyle, 3);
    EXPECT_EQ(fresh.GetName(), "RollOverText");

    // The stored padding 4, spacing 6 and border style 5 differ from the defaults 10, 0 and 3. A
    // field that is dropped while writing or reading would come back with its default and be
    // noticed.
    CWebRollOverText stored(wxRect(1, 2, 30, 40));
    stored.m_strLinkTarget = "_blank";
    stored.m_strReservedText = "kept";
    stored.m_bTitleReserved = true;
    stored.m_bDescriptionReserved = true;
    stored.m_nCaptionPadding = 4;
    stored.m_nCaptionSpacing = 6;
    stored.m_nBorderStyle = 5;
    stored.m_nEasing = 7;
    CWebRollOverText read;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(stored), read));
    EXPECT_EQ(read.m_strLinkTarget, "_blank");
    EXPECT_EQ(read.m_strReservedText, "kept");
    EXPECT_TRUE(read.m_bTitleReserved);
    EXPECT_TRUE(read.m_bDescriptionReserved);
    EXPECT_EQ(read.m_nCaptionPadding, 4);
    EXPECT_EQ(read.m_nCaptionSpacing, 6);
    EXPECT_EQ(read.m_nBorderStyle, 5);
    EXPECT_EQ(read.m_nEasing, 7);

    // A project older than the padding keeps the defaults 10 and 0.
    const std::vector<unsigned char> old = testutil::StoreWith([&](wxSerialize& ar) {
        // The record is put together by hand because StoreRecord writes the present form. Values
        // in an archive have no names here, so the order of these writes is the format: moving one
        // shifts what follows it. Padding and spacing are left out, and stored holds 4 and 6 for
        // them, so the 10 and 0 checked below can't have come from this object.
        archivetest::WriteBaseAsVersion(ar, stored, 289);
        ar << wxString() << stored.m_strLinkURL << stored.m_strLinkTarget << stored.m_strDescription
           << stored.m_strLinkText << stored.m_strTitle << stored.m_nAnimation << stored.m_nAnimationDuration;
        // The four colours follow the animation values in the order border, caption, title,
        // description. Each goes through a local copy, which leaves the stored object as it was
        // for the comparisons.
        for (const wxColour* colour : {&stored.m_colBorder, &stored.m_colCaption, &stored.m_colTitle, &stored.m_colDescription})
        {
            wxColour c = *colour;
            SerializeColor(ar, c);
        }
        ar << stored.m_nDescriptionFontSize << stored.m_strDescriptionFontName << stored.m_bDescriptionBold
           << stored.m_bDescriptionReserved << stored.m_bDescriptionItalic << stored.m_nTitleFontSize
           << stored.m_strTitleFontName << stored.m_bTitleBold << stored.m_bTitleReserved << stored.m_bTitleItalic
           << stored.m_nBorderWidth << stored.m_nBorderStyle << stored.m_nCaptionOpacity << stored.m_nCaptionPosition
           << stored.m_strReservedText;
        // The link colour is kept apart from the other four: it comes after the reserved text and
        // before the underline mode and the easing.
        wxColour link = stored.m_colLink;
        SerializeColor(ar, link);
        ar << stored.m_nUnderlineMode << stored.m_nEasing;
    });
    CWebRollOverText older;
    // The version passed here has to match the 289 the base part was written with, or the reader
    // would look for fields that are not in the record. Easing is the last value written, so
    // reading it back as 7 shows that reader and record stayed in step to the end.
    ASSERT_TRUE(testutil::LoadRecord(old, older, 289));
    EXPECT_EQ(older.m_strReservedText, "kept");
    EXPECT_EQ(older.m_nEasing, 7);
    EXPECT_EQ(older.m_nCaptionPadding, 10);
    EXPECT_EQ(older.m_nCaptionSpacing, 0);
}

TEST(RollOverText, TheMarkupHasTheWrapperThePictureAndTheCaption)
{
    testutil::CSettingsGuard settings;
    testutil::CTestSite site;
    CWebRollOverText* caption = Placed(site);
    // The position and z-index stay placeholders at this stage, while width and height are already
    // numbers. The picture's alt text comes from the title, not from the description, and a
    // caption without a link address still gets its link element, with an empty href.
    EXPECT_EQ(Markup(*caption),
              "<div id=\"RollOverText1\" style=\"overflow:hidden;position:absolute;left:$LEFT$px;top:$TOP$px;"
              "width:300px;height:200px;z-index:$Z_INDEX$;\">\r\n"
              "   <img alt=\"Title\" src=\"images/photo.jpg\">\r\n"
              "   <div class=\"caption\">\r\n"
              "      <div class=\"title\">Title</div>\r\n"
              "      <p>Image description goes here</p>\r\n"
              "      <a href=\"\">More information</a>\r\n"
              "   </div>\r\n"
              "</div>");
    // Border and margins are taken out of the object's 300 by 200. The width is 300 - 5 - 7 - 2 x
    // 3 = 282 and the height 200 - 6 - 8 - 2 x 3 = 180.
    caption->m_nBorderWidth = 3;
    caption->m_nMarginLeft = 5;
    caption->m_nMarginTop = 6;
    caption->m_nMarginRight = 7;
    caption->m_nMarginBottom = 8;
    caption->m_bVisible = false;
    EXPECT_TRUE(Markup(*caption).Contains("overflow:hidden;visibility:hidden;position:absolute;left:$LEFT$px;top:"
                                          "$TOP$px;width:282px;height:180px;"));
    // Texts stay text, and the link goes around the picture only where the
    // picture itself is what moves or the effect is a CSS3 one.
    caption->m_strTitle = "50% & <b>";
    caption->m_strLinkURL = "page2.html";
    caption->m_strLinkTarget = "_blank";
    const struct
    {
        int effect;
        int position;
        bool linked;
    } cases[] = {{1, 1, false}, {1, 2, true}, {0, 2, true}, {2, 2, false}, {4, 0, false}, {9, 1, true}, {12, 1, true}};
    // The pairs are chosen so that neither value decides alone. Effect 1 links the picture at
    // position 2 but not at position 1, and at position 2 effect 2 does not link it although 0 and
    // 1 do. Effects 9 and 12 link it even at position 1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.effect << " " << c.position);
        caption->m_nAnimation = c.effect;
        caption->m_nCaptionPosition = c.position;
        const wxString html = Markup(*caption);
        EXPECT_EQ(html.Contains("   <a href=\"page2.html\" target=\"_blank\"><img alt=\"50% &amp; &lt;b&gt;\""), c.linked)
            << html;
        // The caption's own title and link are expected in each case, whether or not the picture
        // is linked as well. The last check is about layout: the two closing tags stand on one
        // line for a CSS3 effect and on separate lines otherwise.
        EXPECT_TRUE(html.Contains("<div class=\"title\">50% &amp; &lt;b&gt;</div>")) << html;
        EXPECT_TRUE(html.Contains("      <a href=\"page2.html\" target=\"_blank\">More information</a>\r\n")) << html;
        EXPECT_EQ(html.Contains("   </div></div>"), CWebRollOverText::IsCSS3Effect(c.effect)) << html;
    }
    // The loop has left effect 12 behind, so the inner part begins with the link around the
    // picture. The outer element is missing at both ends, and the text stops at the end of the
    // caption.
    const wxString inner = Markup(*caption, true);
    EXPECT_TRUE(inner.StartsWith("   <a href=")) << inner;
    EXPECT_TRUE(inner.EndsWith("   </div>")) << inner;
}

TEST(RollOverText, TheHoverScriptFadesOrSlidesTheCaptionOrThePicture)
{
    testutil::CTestSite site;
    CWebRollOverText* caption = Placed(site);
    // A duration other than the default 500 shows that the script takes its number from the
    // object.
    caption->m_nAnimationDuration = 400;
    // The script works out the caption's place when the pointer arrives, from the heights the
    // browser has then: an element 200 high with a caption 50 high gives a top of 150. stop() ends
    // a running animation first, so quick moves in and out don't pile up.
    EXPECT_EQ(caption->GetDocumentReadyScript(),
              "   $(\"#RollOverText1\").hover(function()\r\n   {\r\n"
              "      var y = $(this).height() - $(\".caption\", this).height();\r\n"
              "      $(\".caption\", this).css(\"top\", y);\r\n"
              "      $(\".caption\", this).stop().animate({opacity: 0.80},{queue:false, duration:400});\r\n"
              "   }, function()\r\n   {\r\n"
              "      $(\".caption\", this).stop().animate({opacity: 0},{queue:false, duration:400});\r\n"
              "   });\r\n");
    // At the full position it is the picture that fades, to what the caption's opacity leaves
    // over: 80 gives 1 - 0.80 = 0.20, and 100 gives 0.00. Leaving brings it back to 1.
    caption->m_nCaptionPosition = CWebRollOverText::PositionFull;
    EXPECT_TRUE(caption->GetDocumentReadyScript().Contains("$(\"img\", this).stop().animate({opacity: 0.20},"));
    EXPECT_TRUE(caption->GetDocumentReadyScript().Contains("$(\"img\", this).stop().animate({opacity: 1},"));
    caption->m_nCaptionOpacity = 100;
    EXPECT_TRUE(caption->GetDocumentReadyScript().Contains("{opacity: 0.00}"));

    // Sliding animates the top instead of the opacity. On leaving, the top becomes the element's
    // full height, which puts the caption just below the lower edge, where the wrapper's hidden
    // overflow cuts it off. Easing 3 adds its name to both calls.
    caption->m_nCaptionPosition = CWebRollOverText::PositionBottom;
    caption->m_nAnimation = CWebRollOverText::EffectSlideUp;
    caption->m_nAnimationDuration = 500;
    caption->m_nEasing = 3;
    EXPECT_EQ(caption->GetDocumentReadyScript(),
              "   $(\"#RollOverText1\").hover(function()\r\n   {\r\n"
              "      var y = $(this).height() - $(\".caption\", this).height();\r\n"
              "      $(\".caption\", this).stop().animate({top: y},{queue:false, duration:500,easing:'easeInQuad'});\r\n"
              "   }, function()\r\n   {\r\n"
              "      var y = $(this).height();\r\n"
              "      $(\".caption\", this).stop().animate({top: y},{queue:false, duration:500,easing:'easeInQuad'});\r\n"
              "   });\r\n");
    for (int effect = 6; effect <= 12; ++effect)
    {
        // Easing is still 3 in this loop, so the empty lists also show that a chosen easing pulls
        // in no script file where the effect needs no script.
        caption->m_nAnimation = effect;
        EXPECT_EQ(caption->GetDocumentReadyScript(), "") << effect;
        wxArrayString files;
        caption->IncludeResource(files);
        EXPECT_TRUE(files.IsEmpty()) << effect;
    }
    caption->m_nAnimation = CWebRollOverText::EffectSlideLeft;
    wxArrayString files;
    // With easing 3 still set the slide needs two script files. Without easing the second one
    // drops out and jQuery alone remains.
    caption->IncludeResource(files);
    EXPECT_EQ(files.GetCount(), 2u);
    caption->m_nEasing = 0;
    files.Clear();
    caption->IncludeResource(files);
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");

    // Under a decimal-comma locale the numbers keep their point.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    {
        // This part runs where the German locale is installed, since setlocale answers null
        // otherwise. The position is still the bottom one, so 0.80 is the caption's own opacity.
        caption->m_nAnimation = CWebRollOverText::EffectFade;
        caption->m_nCaptionOpacity = 80;
        const wxString script = caption->GetDocumentReadyScript();
        // The locale belongs to the whole process. It goes back before the check, so that neither
        // the output of a failure nor a later test runs with a decimal comma.
        std::setlocale(LC_NUMERIC, "C");
        EXPECT_TRUE(script.Contains("{opacity: 0.80}")) << script;
    }
}

TEST(RollOverText, TheStyleSheetOfTheDefaultObjectAndOfTheCSS3Effects)
{
    testutil::CTestSite site;
    CWebRollOverText* caption = Placed(site);
    // Compares the whole sheet, rule order included. The padding of 10 is split over the parts:
    // the title has it at the top, the link at the bottom and all three at the sides. The caption
    // starts at opacity 0 because the hover script fades it in.
    EXPECT_EQ(caption->GetCSS(),
              "#RollOverText1 p\r\n{\r\n   color: #FFFFFF;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
              "   font-size: 13px;\r\n   margin: 0;\r\n   padding: 0px 10px 0px 10px;\r\n   text-align: center;\r\n}\r\n"
              "#RollOverText1 a\r\n{\r\n   display: inline-block;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
              "   font-size: 13px;\r\n   font-style: normal;\r\n   color: #87CEFA;\r\n   padding: 0px 10px 10px 10px;\r\n"
              "   text-decoration: none;\r\n}\r\n"
              "#RollOverText1 a:hover\r\n{\r\n   text-decoration: underline;\r\n}\r\n"
              "#RollOverText1 .title\r\n{\r\n   text-align: center;\r\n   padding: 10px 10px 0px 10px;\r\n"
              "   font-family: Arial, sans-serif;\r\n   font-weight: bold;\r\n   font-size: 13px;\r\n   color: #FFFFFF;\r\n}\r\n"
              "#RollOverText1 .caption\r\n{\r\n   float: left;\r\n   position: absolute;\r\n   left: 0;\r\n   top: 0;\r\n"
              "   text-align: center;\r\n   background: #000000;\r\n   width: 100%;\r\n   opacity: 0;\r\n}\r\n"
              "#RollOverText1 img\r\n{\r\n   position: absolute;\r\n   left: 0;\r\n   top: 0;\r\n   width: 100%;\r\n"
              "   height: 100%;\r\n}\r\n"
              "#RollOverText1\r\n{\r\n   border-width: 0;\r\n}\r\n");
    // A sliding caption waits at top 100%, below the picture, and already has its final opacity,
    // because the script moves only its top.
    caption->m_nAnimation = CWebRollOverText::EffectSlideUp;
    EXPECT_TRUE(caption->GetCSS().Contains("   left: 0;\r\n   top: 100%;\r\n"));
    EXPECT_TRUE(caption->GetCSS().Contains("   opacity: 0.80;\r\n"));
    // One-digit percentages keep their leading zero: 5 is written as 0.05.
    caption->m_nCaptionOpacity = 5;
    EXPECT_TRUE(caption->GetCSS().Contains("   opacity: 0.05;\r\n"));
    caption->m_nUnderlineMode = 1;
    EXPECT_TRUE(caption->GetCSS().Contains("   text-decoration: underline;\r\n}\r\n#RollOverText1 .title"));
    // At the full position the caption has no rule of its own, and the outer element floats
    // instead.
    caption->m_nCaptionPosition = CWebRollOverText::PositionFull;
    EXPECT_FALSE(caption->GetCSS().Contains(" .caption"));
    EXPECT_TRUE(caption->GetCSS().Contains("#RollOverText1\r\n{\r\n   float: left;\r\n"));

    // Zoom with D 500 and H 200.
    caption->m_nAnimation = 9;
    caption->m_nAnimationDuration = 500;
    const wxString zoom = caption->GetCSS();
    // The times follow the duration: 400ms is 0.8 and 300ms is 0.6 of the 500. The shift of 200px
    // is the object's height.
    EXPECT_TRUE(zoom.Contains("   transition: all 400ms ease-in-out 0.5s;\r\n")) << zoom;
    EXPECT_TRUE(zoom.Contains("   -webkit-transition: all 300ms ease-in 0.4s;\r\n")) << zoom;
    EXPECT_TRUE(zoom.Contains("   -ms-transform: translateY(200px);\r\n")) << zoom;
    EXPECT_TRUE(zoom.Contains("#RollOverText1:hover img\r\n{\r\n")) << zoom;
    EXPECT_TRUE(zoom.Contains("   transition-delay: 100ms;\r\n}\r\n#RollOverText1:hover p")) << zoom;
    // Truncated, not rounded: 333 x 0.6 is 199.
    caption->m_nAnimationDuration = 333;
    EXPECT_TRUE(caption->GetCSS().Contains("   transition: all 199ms ease-in 0.4s;\r\n"));
    // Effects 6 and 12 turn no picture on hover.
    for (int effect : {6, 12})
    {
        caption->m_nAnimation = effect;
        EXPECT_FALSE(caption->GetCSS().Contains(":hover img")) << effect;
    }
    // The shift is twice the height, upwards: 2 x 150 = 300.
    caption->m_nAnimation = 7;
    caption->m_rect.height = 150;
    EXPECT_TRUE(caption->GetCSS().Contains("   transform: translateY(-300px);\r\n"));
    // A border of style 0 is written solid.
    caption->m_nBorderWidth = 2;
    caption->m_nBorderStyle = 0;
    EXPECT_TRUE(caption->GetCSS().Contains("   border: 2px #000000 solid;\r\n"));
}

TEST(RollOverTextRows, TheRowsFollowTheEffectAndEachEditReachesItsOwnField)
{
    // The manager is a child of the frame and the page belongs to the manager, so destroying the
    // frame at the end takes all three away.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Caption rows", wxDefaultPosition, wxSize(420, 1000));
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    testutil::CTestSite site;
    CWebRollOverText* caption = Placed(site);
    caption->m_pView = objecttest::FakeView();
    // A size of 17 is shown as the entry 6, and picking index 11 further down stores 18. The row
    // holds a place in a list of sizes, not the size itself.
    caption->m_nDescriptionFontSize = 17;
    caption->PopulatePropertyGrid(page);
    frame->Show();
    testutil::SaveScreenshot(frame, "rollover", "caption-inspector");
    // Looks a row up by its full dotted name at each call. An unknown name gives null, which is
    // why the first rows are asserted before they are used.
    auto row = [&](const char* name) { return manager->GetPropertyByName(name); };
    ASSERT_NE(row("caption.Easing"), nullptr);
    ASSERT_NE(row("caption.Position"), nullptr);
    EXPECT_FALSE(row("caption.Easing")->IsEnabled());
    EXPECT_TRUE(row("caption.Position")->IsEnabled());
    EXPECT_EQ(row("caption.Position")->GetValueAsString(), "Bottom");
    EXPECT_EQ(row("caption.Description.FontSize")->GetValueAsString(), "6");
    // The caption's opacity has a row under its own prefix, and a general row named Opacity is
    // absent. The edit further down confirms the split: the caption's value becomes 40 while
    // m_nOpacity stays 100.
    EXPECT_EQ(manager->GetPropertyByName("Opacity"), nullptr);

    // Setting a value on a property directly sends no change event, so the edit is passed on to
    // ApplyValue by hand. A failed assertion leaves just this lambda, and the test goes on with
    // the next edit.
    auto edit = [&](const char* name, const wxVariant& value) {
        wxPGProperty* edited = row(name);
        ASSERT_NE(edited, nullptr) << name;
        edited->SetValue(value);
        EXPECT_TRUE(caption->ApplyValue(edited)) << name;
    };
    edit("caption.Animation", wxVariant(3L));
    EXPECT_TRUE(row("caption.Easing")->IsEnabled());
    EXPECT_TRUE(row("caption.Position")->IsEnabled());
    edit("caption.Animation", wxVariant(9L));
    EXPECT_FALSE(row("caption.Easing")->IsEnabled());
    EXPECT_FALSE(row("caption.Position")->IsEnabled());
    // Title and description both have a row ending in Bold. Each edit also checks the other field,
    // so a lookup by the last part of the name would show up.
    edit("caption.Title.Bold", wxVariant(false));
    EXPECT_FALSE(caption->m_bTitleBold);
    EXPECT_FALSE(caption->m_bDescriptionBold);
    edit("caption.Description.Bold", wxVariant(true));
    EXPECT_TRUE(caption->m_bDescriptionBold);
    EXPECT_FALSE(caption->m_bTitleBold);
    edit("caption.Description.FontSize", wxVariant(11L)); // the entry "18"
    EXPECT_EQ(caption->m_nDescriptionFontSize, 18);
    edit("caption.Opacity", wxVariant(40L));
    EXPECT_EQ(caption->m_nCaptionOpacity, 40);
    EXPECT_EQ(caption->m_nOpacity, 100);
    // Border width 2 to 5 grows the object by 6 each way.
    edit("caption.BorderWidth", wxVariant(2L));
    const wxRect before = caption->m_rect;
    edit("caption.BorderWidth", wxVariant(5L));
    EXPECT_EQ(caption->m_rect, wxRect(before.x, before.y, before.width + 6, before.height + 6));
    frame->Destroy();
}
