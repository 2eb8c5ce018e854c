// The inline frame: its record at the lightbox gate, its two published
// forms (exact text, every designer text escaped), its style rule, the
// lightbox script with the designer's settings, and its canvas look.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "objects/LightboxScript.h"
#include "objects/ObjectTestPage.h"
#include "objects/master/WebInlineFrame.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace
{
// A page with one inline frame whose place, size and ID are fixed, because the expected texts
// below spell them out. The frame pointer is only a shortcut to the object handed to the page;
// nothing here deletes it.
struct CFramePage : objecttest::CTestPage
{
    CWebInlineFrame* frame = nullptr;
    CFramePage()
    {
        item.m_strName = "index";
        frame = Add(new CWebInlineFrame(wxRect(10, 20, 300, 200)), 1);
        frame->m_strID = "InlineFrame1";
    }
};

// Taken before and after a call, these bytes show whether the call changed anything the object
// stores.
std::vector<unsigned char> PageBytes(CBriselObject& object)
{
    return testutil::StoreRecord(object);
}

// The frame's record as a file of a version from 120 to 289 holds it: the
// common part without its last run (4 margins, a flag, 2 list counts and a
// text, which came with 290), the frame's own items, and the lightbox from
// 220 on.
std::vector<unsigned char> OldRecord(CWebInlineFrame& frame, int version)
{
    // The qualified call bypasses the frame's own Serialize, so only the common part is written.
    std::vector<unsigned char> bytes =
        testutil::StoreWith([&](wxSerialize& ar) { frame.CBriselObject::Serialize(ar); });
    // Notes the offset at which each item starts, because items differ in size and the cut below
    // has to fall exactly between two of them.
    std::vector<size_t> starts;
    for (size_t pos = testutil::kArchiveHeaderBytes; pos < bytes.size();)
    {
        const size_t size = testutil::ArchiveItemSize(bytes, pos);
        // A size of 0 would leave pos where it is and the loop would not end.
        if (size == 0)
            break;
        starts.push_back(pos);
        pos += size;
    }
    // The last run is 4 + 1 + 2 + 1 = 8 items, so the eighth start from the end is where it
    // begins. This holds while both lists are empty, since list entries would follow their counts
    // as further items. There must be at least eight items.
    bytes.resize(starts[starts.size() - 8]);
    const std::vector<unsigned char> own = testutil::StoreWith([&](wxSerialize& ar) {
        // SerializeColor gets a local copy, so the frame's own colour is not handed to it.
        wxColour border = frame.m_colBorder;
        ar << frame.m_strFrameName << frame.m_strURL << frame.m_nScrollbars << frame.m_strAltText
           << frame.m_nBorderWidth;
        SerializeColor(ar, border);
        if (version >= 220)
            ar << frame.m_strPreviewImage << frame.m_bLightbox << frame.m_strLightboxTitle << frame.m_nLightboxWidth
               << frame.m_nLightboxHeight << frame.m_strLightboxSettings;
    });
    // The second archive has a header of its own. It is skipped, because the joined record may
    // hold only the one at the front.
    bytes.insert(bytes.end(), own.begin() + testutil::kArchiveHeaderBytes, own.end());
    return bytes;
}
} // namespace

TEST(InlineFrame, NewFrameHasTheDocumentedDefaults)
{
    CWebInlineFrame frame;
    EXPECT_EQ(frame.GetName(), "InlineFrame");
    // Style 3 is published as solid and 2 as dashed, as the style rule test shows.
    EXPECT_EQ(frame.m_nBorderStyle, 3);
    EXPECT_EQ(frame.m_nBorderWidth, 1);
    EXPECT_EQ(frame.m_colBorder, wxColour(192, 192, 192));
    // These two sizes are also what a frame read from a file before version 220 ends up with.
    EXPECT_EQ(frame.m_nLightboxWidth, 640);
    EXPECT_EQ(frame.m_nLightboxHeight, 385);
    EXPECT_FALSE(frame.m_bLightbox);
    EXPECT_FALSE(frame.UseDIV());
}

// Files before version 220 hold no lightbox: the six fields stay at their
// defaults whatever follows in the stream.
TEST(InlineFrame, RecordKeepsTheLightboxFromVersion220)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    // The border width, border colour and lightbox size are moved away from the defaults, so that
    // a value read from the record can be told from one that was never read.
    frame.m_strFrameName = "news";
    frame.m_strURL = "https://example.org/a?b=1";
    frame.m_nScrollbars = 2;
    frame.m_strAltText = "No frames";
    frame.m_nBorderWidth = 4;
    frame.m_colBorder = wxColour(1, 2, 3);
    frame.m_strPreviewImage = "/tmp/preview.png";
    frame.m_bLightbox = true;
    frame.m_strLightboxTitle = "Title";
    frame.m_nLightboxWidth = 800;
    frame.m_nLightboxHeight = 600;
    frame.m_strLightboxSettings = "cyclic : true";
    const std::vector<unsigned char> current = PageBytes(frame);

    struct SCase
    {
        int version;
        bool lightbox;
    };
    // 220 and 219 lie on either side of the gate, and the current version checks the layout that
    // is written today.
    for (const SCase& c : {SCase{220, true}, SCase{CBriselDoc::CurrentFileVersion, true}, SCase{219, false}})
    {
        SCOPED_TRACE(c.version);
        // Storing writes the current layout, so only that record comes from the frame itself. The
        // older ones are put together by OldRecord.
        const std::vector<unsigned char> bytes =
            c.version == CBriselDoc::CurrentFileVersion ? current : OldRecord(frame, c.version);
        // Each case reads into a new frame; a reused one would keep the lightbox values of the
        // case before and hide that 219 reads none.
        CWebInlineFrame read;
        ASSERT_TRUE(testutil::LoadRecord(bytes, read, c.version));
        EXPECT_EQ(read.m_strFrameName, "news");
        EXPECT_EQ(read.m_strURL, "https://example.org/a?b=1");
        EXPECT_EQ(read.m_nScrollbars, 2);
        EXPECT_EQ(read.m_strAltText, "No frames");
        EXPECT_EQ(read.m_nBorderWidth, 4);
        EXPECT_EQ(read.m_colBorder, wxColour(1, 2, 3));
        EXPECT_EQ(read.m_bLightbox, c.lightbox);
        EXPECT_EQ(read.m_nLightboxWidth, c.lightbox ? 800 : 640);
        EXPECT_EQ(read.m_nLightboxHeight, c.lightbox ? 600 : 385);
        EXPECT_EQ(read.m_strLightboxTitle, c.lightbox ? "Title" : "");
        EXPECT_EQ(read.m_strLightboxSettings, c.lightbox ? "cyclic : true" : "");
        EXPECT_EQ(read.m_strPreviewImage, c.lightbox ? "/tmp/preview.png" : "");
        // The older bytes lack the run that came with 290, so only the current record is expected
        // to come back byte for byte.
        if (c.version == CBriselDoc::CurrentFileVersion)
        {
            EXPECT_TRUE(PageBytes(read) == current) << "stored again to the same bytes";
        }
    }
}

TEST(InlineFrame, IframeFormIsOneLineWithItsPlaceAndInnerSize)
{
    struct SCase
    {
        const char* name;
        int scrollbars;
        int docType;
        const char* expected;
    };
    // The inner size is the rectangle less the 1 pixel border on both sides: 300 - 2 = 298 and 200
    // - 2 = 198. Scrollbars 0 writes no scrolling attribute, 1 writes no and 2 writes yes.
    // Document type 3 drops frameborder. The place and the z-index stay as $ marks, and the name
    // falls back to the ID because no frame name is set.
    const SCase cases[] = {
        {"if needed", 0, 0,
         "<iframe name=\"InlineFrame1\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
         "width:298px;height:198px;z-index:$Z_INDEX$;\" src=\"https://example.org/\" frameborder=\"0\">"
         "</iframe>"},
        {"never", 1, 0,
         "<iframe name=\"InlineFrame1\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
         "width:298px;height:198px;z-index:$Z_INDEX$;\" src=\"https://example.org/\" scrolling=\"no\" "
         "frameborder=\"0\"></iframe>"},
        {"always", 2, 0,
         "<iframe name=\"InlineFrame1\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
         "width:298px;height:198px;z-index:$Z_INDEX$;\" src=\"https://example.org/\" scrolling=\"yes\" "
         "frameborder=\"0\"></iframe>"},
        {"html5", 0, 3,
         "<iframe name=\"InlineFrame1\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
         "width:298px;height:198px;z-index:$Z_INDEX$;\" src=\"https://example.org/\"></iframe>"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new page for each case keeps the document type and the scrollbar setting from carrying
        // over.
        CFramePage page;
        page.item.m_Page.m_nDocType = c.docType;
        page.frame->m_strURL = "https://example.org/";
        page.frame->m_nScrollbars = c.scrollbars;
        EXPECT_EQ(page.frame->GetHTMLCode(false), c.expected);
    }
}

TEST(InlineFrame, CustomPiecesPaddingAndHiddenFrame)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    frame.m_strURL = "https://example.org/";
    frame.m_strFrameName = "news";
    frame.m_strAltText = "Old <browser>";
    // Padding is taken off in addition to the border: 300 - 2 - 5 = 293 wide and 200 - 2 - 10 =
    // 188 high.
    frame.m_nPaddingLeft = 5;
    frame.m_nPaddingBottom = 10;
    // A hidden frame is still published, with visibility:hidden in its style.
    frame.m_bVisible = false;
    frame.m_strBeforeTag = "<!--b-->";
    frame.m_strInsideTag = "data-x=\"1\"";
    frame.m_strAfterTag = "<!--a-->";
    frame.m_strCustomStyle = "opacity:0.5;";
    // The whole text is compared because the order matters too: the custom style comes last inside
    // the style attribute, and the inside piece comes last within the opening tag.
    EXPECT_EQ(frame.GetHTMLCode(false),
              "<!--b--><iframe name=\"news\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;"
              "top:$TOP$px;width:293px;height:188px;visibility:hidden;z-index:$Z_INDEX$;opacity:0.5;\" "
              "src=\"https://example.org/\" frameborder=\"0\" data-x=\"1\">Old &lt;browser&gt;</iframe><!--a-->");
    // The bare element for the object-HTML dialog carries none of them.
    EXPECT_EQ(frame.GetHTMLCode(true),
              "<iframe name=\"news\" id=\"InlineFrame1\" style=\"position:absolute;left:$LEFT$px;"
              "top:$TOP$px;width:293px;height:188px;visibility:hidden;z-index:$Z_INDEX$;\" "
              "src=\"https://example.org/\" frameborder=\"0\">Old &lt;browser&gt;</iframe>");
    // An HTML5 frame holds no text of its own.
    page.item.m_Page.m_nDocType = 3;
    EXPECT_EQ(frame.GetHTMLCode(true).find("Old"), wxString::npos);
    // Back to the first document type, as the same page is used for the checks that follow.
    page.item.m_Page.m_nDocType = 0;
    // Generation leaves the stored name alone: an empty name is published
    // as the object's ID.
    frame.m_strFrameName.clear();
    // The bytes are taken after the name is cleared, so the comparison would notice if the ID used
    // in its place were written into the object.
    const std::vector<unsigned char> before = PageBytes(frame);
    EXPECT_NE(frame.GetHTMLCode(false).find("name=\"InlineFrame1\""), wxString::npos);
    EXPECT_TRUE(PageBytes(frame) == before);
}

// Names, titles and addresses come from the designer or an imported page:
// none of them can end its attribute, and a script address never loads.
TEST(InlineFrame, DesignerTextsAreEscapedAndScriptAddressesRefused)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    // Unescaped, the quote would end the name attribute and the > would end the tag, leaving a
    // script element in the page.
    frame.m_strFrameName = "a\"><script>alert(1)</script>";
    frame.m_strURL = "javascript:alert(1)";
    const wxString iframe = frame.GetHTMLCode(false);
    EXPECT_EQ(iframe.find("<script>"), wxString::npos) << iframe;
    EXPECT_NE(iframe.find("name=\"a&quot;&gt;&lt;script&gt;"), wxString::npos) << iframe;
    // A refused address leaves out the whole src attribute; it is not written empty.
    EXPECT_EQ(iframe.find("src="), wxString::npos) << iframe;

    // The same frame is switched to its link form, so the title and the address pass through the
    // other branch of the generation.
    frame.m_bLightbox = true;
    frame.m_strLightboxTitle = "Say \"hi\" </script>";
    frame.m_strURL = "page one.html?x=\"1\"";
    const wxString link = frame.GetHTMLCode(false);
    EXPECT_EQ(link.find("</script>"), wxString::npos) << link;
    EXPECT_NE(link.find("title=\"Say &quot;hi&quot; &lt;/script&gt;\""), wxString::npos) << link;
    // In the address the space becomes %20 and the quotes %22. It already has a query, so the
    // iframe marker is joined with &, which is written as &amp; inside the attribute.
    EXPECT_NE(link.find("href=\"page%20one.html?x=%221%22&amp;iframe\""), wxString::npos) << link;
}

TEST(InlineFrame, LightboxFormIsALinkAroundThePreview)
{
    struct SCase
    {
        const char* url;
        const char* href;
    };
    // The marker starts a query where the address has none and extends one that is there. An empty
    // address still gives a link, with ?iframe alone.
    for (const SCase& c : {SCase{"https://example.org/page.html", "https://example.org/page.html?iframe"},
                           SCase{"page.php?id=3", "page.php?id=3&amp;iframe"}, SCase{"", "?iframe"}})
    {
        SCOPED_TRACE(c.url);
        CFramePage page;
        CWebInlineFrame& frame = *page.frame;
        frame.m_bLightbox = true;
        frame.m_strURL = c.url;
        frame.m_strLightboxTitle = "Map";
        frame.m_strPreviewImage = "/pictures/my map.png";
        // The link text holds no position, unlike the iframe form, and this is the form for which
        // UseDIV answers true.
        EXPECT_TRUE(frame.UseDIV());
        // Of the preview's path only the file name is published, placed under images/ with its
        // space escaped. The picture gets the same inner size as the iframe form, and the title
        // doubles as its alt text.
        EXPECT_EQ(frame.GetHTMLCode(false), wxString("<a id=\"InlineFrame1\" title=\"Map\" href=\"") + c.href +
                                                "\"><img src=\"images/my%20map.png\" style=\"width:298px;"
                                                "height:198px;\" alt=\"Map\"></a>\r\n");
    }
}

TEST(InlineFrame, StyleRuleHasTheBorderOfTheFrameOrOfItsPreview)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    // 192 is C0 in hexadecimal, so the default border colour reads #C0C0C0.
    EXPECT_EQ(frame.GetCSS(), "#InlineFrame1\r\n{\r\n   border: 1px #C0C0C0 solid;\r\n}\r\n");
    // In the lightbox form the selector gains img, which puts the border on the picture instead of
    // the link around it.
    frame.m_bLightbox = true;
    // A width of 0 still writes the rule, and style 0 is published as solid just like 3.
    frame.m_nBorderWidth = 0;
    frame.m_nBorderStyle = 0;
    EXPECT_EQ(frame.GetCSS(), "#InlineFrame1 img\r\n{\r\n   border: 0px #C0C0C0 solid;\r\n}\r\n");
    frame.m_nBorderStyle = 2;
    frame.m_nBorderWidth = 3;
    frame.m_colBorder = wxColour(0x12, 0xAB, 0xFF);
    EXPECT_EQ(frame.GetCSS(), "#InlineFrame1 img\r\n{\r\n   border: 3px #12ABFF dashed;\r\n}\r\n");
}

TEST(InlineFrame, LightboxScriptOpensTheLinkWithTheSettings)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    EXPECT_EQ(frame.GetDocumentReadyScript(), "");
    frame.m_bLightbox = true;
    // The title and the address are read from the clicked link through this, so the script repeats
    // neither of the designer's texts. The numbers are the default lightbox size.
    const wxString head = "   $('#InlineFrame1').click(function()\r\n   {\r\n      $.fancybox(\r\n      {\r\n"
                          "         'padding' : 0,\r\n         'autoScale' : false,\r\n"
                          "         'transitionIn' : 'none',\r\n         'transitionOut' : 'none',\r\n"
                          "         'title' : this.title,\r\n         'width' : 640,\r\n"
                          "         'height' : 385,\r\n         'href' : this.href,\r\n";
    const wxString tail = "\r\n      });\r\n      return false;\r\n   });\r\n";
    // Without settings the type is the last option and must not be followed by a comma.
    EXPECT_EQ(frame.GetDocumentReadyScript(), head + "         'type' : 'iframe'" + tail);

    // The line break and tab between the options go, each option gets its own line with a spaced
    // colon, and the comma moves: type now has one and the last setting has none.
    frame.m_strLightboxSettings = "'overlayShow' : true,\r\n\t'titlePosition':'inside'";
    const std::vector<unsigned char> before = PageBytes(frame);
    EXPECT_EQ(frame.GetDocumentReadyScript(), head + "         'type' : 'iframe',\r\n"
                                                     "         'overlayShow' : true,\r\n"
                                                     "         'titlePosition' : 'inside'" +
                                                  tail);
    // The stored settings keep their lines.
    EXPECT_TRUE(PageBytes(frame) == before);
}

TEST(InlineFrame, SettingsAreSplitOutsideQuotes)
{
    struct SCase
    {
        const char* settings;
        const char* lines;
    };
    // A comma splits and the first colon ends the name, but only outside quotes, so the address
    // and the escaped quote stay whole. Each kept option ends with a comma. A piece is dropped if
    // it is empty, has no colon, or lacks a name or a value, and also if it holds </script> or PHP
    // code. A dropped piece leaves the others alone, as y:2 shows, but a quote left open runs to
    // the end and takes y:2 with it.
    const SCase cases[] = {
        {"", ""},
        {"a:1", "         a : 1,\r\n"},
        {"a : 1 ,, b:2", "         a : 1,\r\n         b : 2,\r\n"},
        {"noColon, b:2", "         b : 2,\r\n"},
        {"href:'http://x.org/a?b=1,c=2'", "         href : 'http://x.org/a?b=1,c=2',\r\n"},
        {"t:\"a\\\"b, c\"", "         t : \"a\\\"b, c\",\r\n"},
        {"'titlePosition':'inside'", "         'titlePosition' : 'inside',\r\n"},
        {"x:'</script>', y:2", "         y : 2,\r\n"},
        {"x:'open, y:2", ""},
        {"x:<?php echo 1; ?>", ""},
        {"a:\n1,\tb:2", "         a : 1,\r\n         b : 2,\r\n"},
        {":1, a:", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.settings);
        EXPECT_EQ(LightboxOptionLines(wxString::FromUTF8(c.settings)), wxString::FromUTF8(c.lines));
    }
}

TEST(InlineFrame, LightboxAsksForJQueryOnceAndAnswersTheExactPopupText)
{
    CFramePage page;
    CWebInlineFrame* second = page.Add(new CWebInlineFrame(wxRect(0, 0, 50, 50)), 2);
    wxArrayString files;
    // First the plain form: it asks for no script file and declines the popup text.
    page.frame->IncludeResource(files);
    EXPECT_TRUE(files.IsEmpty());
    EXPECT_FALSE(page.frame->IncludePopupScript("javascript:displaylightbox("));
    page.frame->m_bLightbox = true;
    second->m_bLightbox = true;
    // Both frames add to the same list, and the second must find the file already there; otherwise
    // the page would load jQuery twice.
    page.frame->IncludeResource(files);
    second->IncludeResource(files);
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_TRUE(page.frame->IncludePopupScript("javascript:displaylightbox("));
    // The text is matched as a whole: without the bracket, or without the javascript: in front,
    // the answer is no.
    EXPECT_FALSE(page.frame->IncludePopupScript("javascript:displaylightbox"));
    EXPECT_FALSE(page.frame->IncludePopupScript("displaylightbox("));
}

TEST(InlineFrame, PreviewIsCopiedOnlyInTheLightboxForm)
{
    testutil::CTempDir dir;
    const wxString preview = dir.File("preview.png");
    // A real file is needed, because the copy is checked on disk.
    ASSERT_TRUE(wxImage(4, 4).SaveFile(preview, wxBITMAP_TYPE_PNG));
    CFramePage page;
    page.frame->m_strPreviewImage = preview;
    // The preview counts as an asset even in the plain form, although it is not copied to the site
    // then.
    EXPECT_EQ(page.frame->GetAssetCount(), 1);
    // A second folder, so that the copy cannot be mistaken for the source picture.
    testutil::CTempDir site;
    wxString folder = site.Path();
    // Having nothing to copy counts as success.
    EXPECT_TRUE(page.frame->CopyObjectSpecificFiles(folder, false));
    EXPECT_FALSE(wxFileExists(site.File("images/preview.png")));
    page.frame->m_bLightbox = true;
    EXPECT_TRUE(page.frame->CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(wxFileExists(site.File("images/preview.png")));
}

// The canvas shows a window-coloured box in the frame's border, and the
// address in the middle; drawing changes nothing of the object.
TEST(InlineFrame, CanvasShowsTheBorderAndTheAddress)
{
    CFramePage page;
    CWebInlineFrame& frame = *page.frame;
    // The frame moves to 0,0 and takes the bitmap's size, so image positions are positions in the
    // frame.
    frame.m_rect = wxRect(0, 0, 120, 60);
    frame.m_nBorderWidth = 2;
    frame.m_colBorder = wxColour(255, 0, 0);
    frame.m_nScrollbars = 1;
    frame.m_strURL = "https://example.org/";
    const std::vector<unsigned char> before = PageBytes(frame);
    wxBitmap bitmap(120, 60, 24);
    wxMemoryDC dc(bitmap);
    // On black, a border or box that was not drawn cannot pass for the red border.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    frame.Draw(&dc);
    // The bitmap is released from the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(0, 30), image.GetGreen(0, 30), image.GetBlue(0, 30)), wxColour(255, 0, 0));
    // The window colour depends on the system's theme, so it is asked for at run time and not
    // written out.
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    EXPECT_EQ(wxColour(image.GetRed(4, 4), image.GetGreen(4, 4), image.GetBlue(4, 4)),
              wxColour(window.Red(), window.Green(), window.Blue()));
    // Some text in the middle row.
    bool text = false;
    // Leaving 10 pixels at each side keeps the 2 pixel border out of the search, so any other
    // colour found comes from what is drawn inside the box.
    for (int x = 10; x < 110; ++x)
        text = text || wxColour(image.GetRed(x, 30), image.GetGreen(x, 30), image.GetBlue(x, 30)) !=
                           wxColour(window.Red(), window.Green(), window.Blue());
    EXPECT_TRUE(text);
    EXPECT_TRUE(PageBytes(frame) == before);
}
