// The site search box: its record after the edit box's, its copy, its share
// of find-and-replace, its form, style rules and scripts, and the search
// index that a site holding a box gets whatever the index setting says.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "app/BriselApp.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebSearch.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

namespace
{
// Renders the box through WriteHTMLCode into a memory buffer and decodes the bytes as UTF-8, so
// the tests can compare the markup as text. The length is passed along, so the buffer needs no
// terminating zero.
wxString Markup(CWebSearch& box)
{
    CPageBuffer out;
    box.WriteHTMLCode(out, false);
    return wxString::FromUTF8(out.Bytes().data(), out.size());
}

// Writes what a freshly constructed box must append after its edit box part. The result is
// compared byte by byte, so the order and the C++ type of each operand both count: a bool in place
// of an int would change the record.
void StoreOwnDefaults(wxSerialize& ar)
{
    ar << wxString("Search this website") << false << 0 << wxString();
    // The popup settings: four strings, the third being the width, then six flags. The two flags
    // that are true are scroll bars and resizing, which is why the features text of an untouched
    // box says yes for just those two.
    ar << wxString() << wxString() << wxString() << wxString() << true << false << false << true << false << false;
    StoreColor(ar, wxColour(0, 0, 0));
    StoreColor(ar, wxColour(0, 0, 255));
    StoreColor(ar, wxColour(255, 0, 0));
    StoreColor(ar, wxColour(255, 255, 255));
    // The count label starts and ends with a space because it is joined between the number and the
    // term, as in "1 result(s) found for search term: orchard". The true and false before the 2
    // show keywords and hide descriptions.
    ar << wxString("Close") << wxString("Description: ") << wxString("Keywords: ") << wxString("Arial") << 10
       << wxString("No results") << true << false << 2 << wxString() << wxString(" result(s) found for search term: ");
    // The colours of the found terms, black on white. The style output treats this pair as no
    // highlighting.
    StoreColor(ar, wxColour(0, 0, 0));
    StoreColor(ar, wxColour(255, 255, 255));
    ar << wxString();
}
} // namespace

TEST(SearchBoxRecord, TheOwnItemsFollowTheEditBoxInTheirOrderAndRoundTrip)
{
    CWebSearch box(wxRect(10, 10, 200, 24));
    EXPECT_EQ(box.GetName(), "SiteSearch");
    EXPECT_EQ(box.GetImageIndex(), 61);
    EXPECT_FALSE(box.HasEvents());
    EXPECT_FALSE(box.UseDIV());
    EXPECT_FALSE(box.HighlightsTerms());
    const std::vector<unsigned char> record = testutil::StoreRecord(box);
    // The qualified call skips virtual dispatch and writes only the edit box part of the same
    // object. A change to that part therefore moves both sides alike, and this comparison pins
    // just the box's own items and their place after it.
    const std::vector<unsigned char> expected = testutil::StoreWith([&](wxSerialize& ar) {
        box.CWebEditbox::Serialize(ar);
        StoreOwnDefaults(ar);
    });
    EXPECT_EQ(record, expected);

    // Values that differ from the defaults, so an item that is not stored or not read back cannot
    // pass by matching what the constructor of the second box has already set.
    box.m_hintText = "Find";
    box.m_enableAutoComplete = true;
    box.m_resultType = 4; // kept as stored
    box.m_resultFrame = "results";
    box.m_resultPopup.m_strWidth = "400";
    box.m_resultPopup.m_bToolBar = true;
    box.m_resultsTextColor = wxColour(1, 2, 3);
    box.m_linkColor = wxColour(4, 5, 6);
    box.m_reservedColor = wxColour(7, 8, 9);
    box.m_resultsBackgroundColor = wxColour(10, 11, 12);
    box.m_closeLabel = "Shut";
    box.m_descriptionLabel = "About: ";
    box.m_keywordsLabel = "Words: ";
    box.m_resultsFontFamily = "Verdana";
    box.m_resultsFontSize = 17;
    box.m_noResultsLabel = "Nothing";
    box.m_displayKeywords = false;
    box.m_displayDescription = true;
    box.m_resultsPadding = 9;
    box.m_resultId = "Layer1";
    box.m_resultCountLabel = " hits for ";
    box.m_termsColor = wxColour(13, 14, 15);
    box.m_termsHighlightColor = wxColour(16, 17, 18);
    box.m_resultPage = "smartlink://page00003";
    const std::vector<unsigned char> changed = testutil::StoreRecord(box);
    CWebSearch read;
    ASSERT_TRUE(testutil::LoadRecord(changed, read));
    EXPECT_EQ(testutil::StoreRecord(read), changed);
    // Equal bytes would also come from a field left out of both storing and loading. Reading some
    // fields directly rules that out for them, and shows that 4 is not forced back into the range
    // of the named result types.
    EXPECT_EQ(read.m_resultType, 4);
    EXPECT_EQ(read.m_resultPopup.m_strWidth, "400");
    EXPECT_EQ(read.m_reservedColor, wxColour(7, 8, 9));
    EXPECT_EQ(read.m_resultPage, "smartlink://page00003");
    EXPECT_EQ(read.m_resultsFontSize, 17);
}

TEST(SearchBoxCopy, CloneKeepsIdAndNameWithAndWithoutADocument)
{
    objecttest::CTestPage page;
    CWebSearch* box = page.Add(new CWebSearch(wxRect(5, 5, 150, 22)), 7);
    box->m_strID = "SiteSearch1";
    box->m_hintText = "Look";
    box->m_resultType = CWebSearch::OtherObject;
    box->m_resultPopup.m_strLeft = "12";
    box->m_title = "Results";
    box->m_value = "start";
    box->m_maxLength = 40;
    // The first pass clones with neither document nor page, the second with both. Id and name must
    // survive either way, so 7 and "SiteSearch1" are expected even where the original already
    // stands on the same page.
    for (bool withDoc : {false, true})
    {
        std::unique_ptr<CWebSearch> owned;
        CWebSearch* copy = static_cast<CWebSearch*>(withDoc ? box->Clone(&page.doc, &page.item) : box->Clone(nullptr, nullptr));
        // A copy made without a document belongs to nobody, so this test deletes it. The pointer
        // is declared outside the condition to keep the copy alive until the end of the pass,
        // after the last check.
        if (!withDoc)
            owned.reset(copy);
        EXPECT_EQ(copy->m_nObjectID, 7);
        EXPECT_EQ(copy->m_strID, "SiteSearch1");
        EXPECT_EQ(copy->m_hintText, "Look");
        EXPECT_EQ(copy->m_resultType, CWebSearch::OtherObject);
        EXPECT_EQ(copy->m_resultPopup.m_strLeft, "12");
        EXPECT_EQ(copy->m_title, "Results");
        EXPECT_EQ(copy->m_value, "start");
        EXPECT_EQ(copy->m_maxLength, 40);
        // Compares whatever the record holds, including the items not checked by name above.
        EXPECT_EQ(testutil::StoreRecord(*copy), testutil::StoreRecord(*box)) << "saved as its original";
    }
}

// Covers the three kinds of replacement in turn. Each has its own matching rule: colours depend on
// the kind passed, texts on the two flags, and font names on an exact match.
TEST(SearchBoxReplace, ColoursByKindTextsWithTheCallersFlagsFontsExactly)
{
    const wxColour from(0, 0, 0);
    const wxColour to(9, 9, 9);
    struct
    {
        // Kind 0 changes text and background, 1 the background alone, 4 the texts alone, and 2 and
        // 3 leave these colours as they are.
        int kind;
        bool text;       // the four text colours change
        bool background; // the results background changes
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}, {3, false, false}, {4, true, false}};
    for (const auto& c : cases)
    {
        // A new box for each kind, since colours replaced in one pass would no longer equal the
        // searched colour in the next.
        CWebSearch box(wxRect(0, 0, 100, 20));
        box.m_resultsTextColor = box.m_linkColor = box.m_termsColor = box.m_termsHighlightColor = from;
        // The reserved colour also starts as the searched colour. That it still has it after each
        // kind shows it was passed over, not that it failed to match.
        box.m_resultsBackgroundColor = box.m_reservedColor = from;
        box.ReplaceColor(from, to, c.kind);
        for (const wxColour& colour : {box.m_resultsTextColor, box.m_linkColor, box.m_termsColor, box.m_termsHighlightColor})
            EXPECT_EQ(colour, c.text ? to : from) << c.kind;
        EXPECT_EQ(box.m_resultsBackgroundColor, c.background ? to : from) << c.kind;
        EXPECT_EQ(box.m_reservedColor, from) << c.kind;
    }

    // The caller passes (match case, whole word).
    CWebSearch box(wxRect(0, 0, 100, 20));
    // Title, value and result id contain the searched word as well, so the checks below can tell
    // that the replacement leaves them alone while it changes the close label.
    box.m_title = "Close results";
    box.m_value = "Close";
    box.m_resultId = "Close";
    wxString find = "close";
    wxString replace = "Shut";
    box.ReplaceText(find, replace, true, false);
    EXPECT_EQ(box.m_closeLabel, "Close") << "case kept when asked";
    box.ReplaceText(find, replace, false, false);
    EXPECT_EQ(box.m_closeLabel, "Shut");
    EXPECT_EQ(box.m_title, "Close results");
    EXPECT_EQ(box.m_value, "Close");
    EXPECT_EQ(box.m_resultId, "Close");
    wxString web = "web";
    wxString net = "net";
    // With whole words asked for, "web" does not match inside "website". The next call drops that
    // flag and turns the same text into "netsite".
    box.ReplaceText(web, net, false, true);
    EXPECT_EQ(box.m_hintText, "Search this website") << "whole words only when asked";
    box.ReplaceText(web, net, false, false);
    EXPECT_EQ(box.m_hintText, "Search this netsite");

    wxString lower = "arial";
    wxString other = "Verdana";
    // Font names are compared with their case, so "arial" does not touch "Arial". Text replacement
    // differs here, as it can ignore case.
    box.ReplaceFontName(lower, other);
    EXPECT_EQ(box.m_resultsFontFamily, "Arial");
    wxString exact = "Arial";
    box.ReplaceFontName(exact, other);
    EXPECT_EQ(box.m_resultsFontFamily, "Verdana");
    // 10 is the size a new box starts with, so the replacement finds it without any setup.
    box.ReplaceFontSize(10, 14);
    EXPECT_EQ(box.m_resultsFontSize, 14);
}

TEST(SearchBoxOutput, FormStyleRulesAndScripts)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    CWebSearch* box = new CWebSearch(wxRect(10, 10, 200, 24));
    doc.Add(item, box);
    box->m_strID = "SiteSearch1";
    // Fills the edit box's own placeholder, to show that the markup carries the hint text instead.
    box->m_placeholder = "old hint";

    // The charset is compared exactly: "UTF-8" adds accept-charset to the form tag, while "utf-8"
    // and an empty charset add nothing. The rest of the tag stays the same for all three.
    for (const char* charset : {"UTF-8", "utf-8", ""})
    {
        item->m_Page.m_strCharset = charset;
        const wxString html = Markup(*box);
        EXPECT_TRUE(html.StartsWith("<form name=\"SiteSearch1_form\" id=\"SiteSearch1_form\"" +
                                    wxString(wxString(charset) == "UTF-8" ? " accept-charset=\"UTF-8\"" : "") +
                                    " onsubmit=\"return searchPage()\">\r\n<input"))
            << html;
        EXPECT_TRUE(html.EndsWith("></form>")) << html;
        EXPECT_NE(html.Find("id=\"SiteSearch1\""), wxNOT_FOUND);
        EXPECT_NE(html.Find("placeholder=\"Search this website\""), wxNOT_FOUND) << html;
    }

    // Style: the word list and the highlight rule only when used, scoped.
    const wxString plain = box->CWebEditbox::GetCSS();
    // Without the word list and with no highlighting in use, the box adds nothing to the style of
    // a plain edit box.
    EXPECT_EQ(box->GetCSS(), plain);
    box->m_enableAutoComplete = true;
    // A family name with spaces must come out in quotes, followed by a generic fallback. The width
    // of the list, 200px, is the width of the box's rectangle.
    box->m_strFontFamily = "Times New Roman";
    wxString css = box->GetCSS();
    EXPECT_NE(css.Find("#SiteSearch1_form .autocomplete\r\n{\r\n   position: absolute;"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("   font-family: \"Times New Roman\", serif;\r\n"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("   width: 200px;\r\n"), wxNOT_FOUND);
    EXPECT_NE(css.Find("#SiteSearch1_form .autocomplete li.selected\r\n"), wxNOT_FOUND);
    EXPECT_EQ(css.Find(".highlight"), wxNOT_FOUND);
    box->m_resultType = CWebSearch::OtherObject;
    box->m_resultId = "Layer1";
    EXPECT_EQ(box->GetCSS().Find(".highlight"), wxNOT_FOUND) << "default colours highlight nothing";
    box->m_termsColor = wxColour(255, 0, 0);
    // The rule is scoped to the result object's id, not to the form, because the found terms
    // appear there. Changing one colour is enough to get it: the white background is still the
    // default, only the red text is new.
    EXPECT_NE(box->GetCSS().Find("#Layer1 .highlight\r\n{\r\n   background-color: #FFFFFF;\r\n   color: #FF0000;\r\n}"),
              wxNOT_FOUND)
        << box->GetCSS();
    // The changed colour stays set, so it is the result type alone that removes the rule here.
    box->m_resultType = CWebSearch::InlineFrame;
    EXPECT_EQ(box->GetCSS().Find(".highlight"), wxNOT_FOUND);

    EXPECT_EQ(box->GetBreakPointCSS(200, 20, 0, 0), "#SiteSearch1\r\n{\r\n   width: 200px;\r\n   height: 20px;\r\n}\r\n");
    // With inline styles kept, the break point rule needs !important, because in CSS a style
    // attribute otherwise outranks a style sheet rule.
    doc.m_bKeepInlineStyles = true;
    EXPECT_NE(box->GetBreakPointCSS(200, 20, 0, 0).Find("width: 200px !important;"), wxNOT_FOUND);

    wxArrayString files;
    box->IncludeResource(files);
    // The second call must not add the script again, as several boxes on one page hand in the same
    // list.
    box->IncludeResource(files);
    EXPECT_EQ(files.Index("jquery-1.11.2.min.js"), 0);
    EXPECT_EQ(files.GetCount(), 1u);
    // The type is still InlineFrame at this point. Only after the switch to OtherObject does the
    // box ask for the theme.
    EXPECT_TRUE(box->IncludeTheme() == false);
    box->m_resultType = CWebSearch::OtherObject;
    EXPECT_TRUE(box->IncludeTheme());

    // Head: the index tag and the shared script, the same for every box.
    CWebSearch* second = new CWebSearch(wxRect(10, 60, 200, 24));
    doc.Add(item, second);
    // The second box differs in id and result type. Equal head text therefore shows that neither
    // leaks into the shared part; such settings belong in the ready script.
    second->m_strID = "SiteSearch2";
    second->m_resultType = CWebSearch::OtherPage;
    const wxString head = box->GetHeaderHTML();
    EXPECT_EQ(head, second->GetHeaderHTML());
    // The script folder is looked up by a file name and may be empty. The expected address gets a
    // slash only when there is a folder, so the test holds with either setting.
    const wxString sub = CBriselApp::GetPublishSubFolder("x.js");
    EXPECT_TRUE(head.StartsWith("<script type=\"text/javascript\" src=\"" + (sub.empty() ? wxString() : sub + "/") +
                                "searchindex.js\"></script>\r\n"))
        << head;
    EXPECT_EQ(head.Freq('\n'), head.Freq('\r')) << "every line ends in CR LF";

    // Ready: the settings under the form's id; type 3 parses no address.
    const wxString ready = box->GetDocumentReadyScript();
    EXPECT_NE(ready.Find("searchRegister('SiteSearch1_form', {"), wxNOT_FOUND) << ready;
    EXPECT_NE(ready.Find("searchParseURL();"), wxNOT_FOUND);
    EXPECT_EQ(second->GetDocumentReadyScript().Find("searchParseURL"), wxNOT_FOUND);

    // Designer texts stay inside their literals.
    box->m_noResultsLabel = "None'); alert('x</script>";
    // A raw "\b" would be read as a backspace, and a raw line break is not allowed in a quoted
    // literal, so backslash and line break both need escaping.
    box->m_resultFrame = "a\\b\r\nc";
    const wxString hostile = box->GetDocumentReadyScript();
    EXPECT_EQ(hostile.Find("</script"), wxNOT_FOUND) << hostile;
    EXPECT_EQ(hostile.Find("None');"), wxNOT_FOUND) << hostile;
    EXPECT_EQ(hostile.Find("a\\b\r\n"), wxNOT_FOUND) << hostile;

    // The features of the new window, from the popup settings.
    box->m_resultType = CWebSearch::NewWindow;
    // Position and size stay empty since no popup value was set, yet their names are still
    // written. Turning off scroll bars afterwards changes that one entry and leaves resizable=yes
    // beside it.
    EXPECT_NE(box->GetDocumentReadyScript().Find(
                  "'toolbar=no,menubar=no,location=no,scrollbars=yes,resizable=yes,status=no,left=,top=,width=,height='"),
              wxNOT_FOUND);
    box->m_resultPopup.m_bScrollBars = false;
    EXPECT_NE(box->GetDocumentReadyScript().Find("scrollbars=no,resizable=yes"), wxNOT_FOUND);
}

TEST(SearchBoxIndex, WrittenWhenAPublishedPageHoldsABox)
{
    // The rule behind the rows: the index is written when the setting is on, or when a page that
    // is published holds a box. The last row has a box on an unpublished page, and that does not
    // count.
    struct
    {
        bool setting;
        bool box;
        bool published;
        bool written;
    } cases[] = {{false, false, true, false}, {true, false, true, true}, {false, true, true, true},
                 {false, true, false, false}};
    for (const auto& c : cases)
    {
        testutil::CTempDir dir;
        CBriselDoc doc;
        doc.m_strSearchIndexFile = "searchindex.js";
        doc.m_bGenerateSearchIndex = c.setting;
        gentest::AddNode(doc, nullptr, "index", 1)->m_Page.m_strTitle = "Home";
        CBriselPageItem* folder = gentest::AddNode(doc, nullptr, "more", 2, true);
        // The page with the box lies inside a folder, so the lookup has to descend into the page
        // tree and cannot stop at the top level.
        CBriselPageItem* search = gentest::AddNode(doc, folder, "find", 3);
        search->m_Page.m_bDoNotPublish = !c.published;
        if (c.box)
            doc.Add(search, new CWebSearch(wxRect(0, 0, 100, 20)));
        // The answer depends on the box and its page alone. In the second row the setting is on
        // and the index is written, but the site still holds no box.
        EXPECT_EQ(doc.SiteHoldsSearchBox(), c.box && c.published);
        wxString path = dir.Path();
        doc.GenerateSearchIndex(path);
        wxString sub = CBriselApp::GetPublishSubFolder("x.js");
        const wxString file = dir.Path() + "/" + (sub.empty() ? wxString() : sub + "/") + "searchindex.js";
        EXPECT_EQ(wxFileExists(file), c.written) << c.setting << c.box << c.published;
    }
}

namespace
{
// A search box's record as the program of an older file version wrote it:
// the base and edit box parts of that version, then the box's own items,
// which every version holds.
void WriteBoxAsVersion(wxSerialize& ar, CWebSearch& box, int version)
{
    archivetest::WriteBaseAsVersion(ar, box, version);
    // A copy is handed to the file name call below, so the box's own field stays as it was
    // whatever that call does to its argument.
    wxString background = box.m_strBackgroundImage;
    // This part of the layout has room for one flag only, so type 1 is stored as true and all
    // other types as false. From version 120 the full number follows further down.
    ar << box.m_name << box.m_value << box.m_reserved1 << box.m_reserved2 << (box.m_inputType == 1);
    ar << box.m_strFontFamily << box.m_nFontSize << box.m_bold << box.m_italic << box.m_underline;
    SerializeColor(ar, box.m_colText);
    SerializeColor(ar, box.m_colFill);
    CBriselDoc::SerializeProjectFileName(ar, background);
    ar << box.m_nBorderWidth;
    SerializeColor(ar, box.m_colBorder);
    // The two literal false values keep places in the record that have no field here. Leaving one
    // out would shift each item after it.
    ar << box.m_maxLength << box.m_strTabIndex << box.m_dataType << box.m_allowLetters << box.m_allowDigits
       << box.m_allowWhitespace << box.m_allowOther << box.m_otherChars << box.m_reserved3 << box.m_maxChars
       << box.m_minChars << box.m_compareOp1 << box.m_compareOp2 << box.m_compareValue2 << box.m_compareValue1
       << box.m_required << box.m_errorMessage << false << box.m_readOnly << box.m_disabled << box.m_accessKey
       << box.m_title << false << box.m_ajaxUrl << box.m_customRegex << box.m_matchId << box.m_matchMessage;
    // Files before version 120 end the edit box part here. The box's own items then follow at
    // once, so a reader that ignored the version would take the hint text for these fields.
    if (version >= 120)
    {
        ar << box.m_inputType << box.m_placeholder << box.m_autoComplete << box.m_validationMode;
        box.m_bubbleStyle.SerializeBlock(ar);
    }
    // The box's own items: those of a box with every setting changed.
    ar << wxString("Find") << true << 2 << wxString("frame1");
    // Left, top, width and height, then the window flags. The first and fourth are off here, the
    // reverse of a new box, so defaults cannot pass for values read.
    ar << wxString("1") << wxString("2") << wxString("300") << wxString("200") << false << true << true << false
       << true << true;
    for (const wxColour& colour : {wxColour(1, 2, 3), wxColour(4, 5, 6), wxColour(7, 8, 9), wxColour(10, 11, 12)})
        StoreColor(ar, colour);
    ar << wxString("Shut") << wxString("About: ") << wxString("Words: ") << wxString("Verdana") << 12
       << wxString("Nothing") << false << true << 5 << wxString("Layer1") << wxString(" hits for ");
    StoreColor(ar, wxColour(13, 14, 15));
    StoreColor(ar, wxColour(16, 17, 18));
    ar << wxString("smartlink://page00002");
}
} // namespace

TEST(SearchBoxRecord, FilesOfEachVersionGateReadTheOwnItemsAndSaveAgainUnchanged)
{
    // 119 and 120 lie on either side of the gate in WriteBoxAsVersion. For the later numbers that
    // function writes the same edit box items, and only the base part receives the version.
    for (int version : {119, 120, 121, 289, 290, CBriselDoc::CurrentFileVersion})
    {
        SCOPED_TRACE(version);
        // Only the rectangle and the id are set on this box. The own items come from the literals
        // in WriteBoxAsVersion, so the values checked below can only have come out of the bytes.
        CWebSearch written(wxRect(10, 20, 200, 24));
        written.m_strID = "SiteSearch1";
        const std::vector<unsigned char> bytes =
            testutil::StoreWith([&](wxSerialize& ar) { WriteBoxAsVersion(ar, written, version); });
        CWebSearch box;
        ASSERT_TRUE(testutil::LoadRecord(bytes, box, version));
        EXPECT_EQ(box.m_strID, "SiteSearch1");
        EXPECT_EQ(box.m_rect, wxRect(10, 20, 200, 24));
        // The own items stand last in the record. If any earlier part were read with a wrong
        // length, these would be the first to come out shifted.
        EXPECT_EQ(box.m_hintText, "Find");
        EXPECT_TRUE(box.m_enableAutoComplete);
        EXPECT_EQ(box.m_resultType, 2);
        EXPECT_EQ(box.m_resultFrame, "frame1");
        EXPECT_EQ(box.m_resultPopup.m_strWidth, "300");
        EXPECT_TRUE(box.m_resultPopup.m_bLocationBar);
        EXPECT_FALSE(box.m_resultPopup.m_bScrollBars);
        EXPECT_EQ(box.m_resultsTextColor, wxColour(1, 2, 3));
        EXPECT_EQ(box.m_reservedColor, wxColour(7, 8, 9));
        EXPECT_EQ(box.m_resultsBackgroundColor, wxColour(10, 11, 12));
        EXPECT_EQ(box.m_resultsFontFamily, "Verdana");
        EXPECT_EQ(box.m_resultsFontSize, 12);
        EXPECT_EQ(box.m_noResultsLabel, "Nothing");
        EXPECT_FALSE(box.m_displayKeywords);
        EXPECT_TRUE(box.m_displayDescription);
        EXPECT_EQ(box.m_resultsPadding, 5);
        EXPECT_EQ(box.m_resultId, "Layer1");
        EXPECT_EQ(box.m_resultCountLabel, " hits for ");
        EXPECT_EQ(box.m_termsHighlightColor, wxColour(16, 17, 18));
        EXPECT_EQ(box.m_resultPage, "smartlink://page00002");
        // Saved, the newest layout; read and saved again, byte for byte.
        const std::vector<unsigned char> saved = testutil::StoreRecord(box);
        // Only a record of the current version can match the bytes it was read from. One of
        // version 119, for example, lacks the items added at 120 and gains them when saved.
        if (version == CBriselDoc::CurrentFileVersion)
        {
            EXPECT_EQ(saved, bytes);
        }
        CWebSearch again;
        ASSERT_TRUE(testutil::LoadRecord(saved, again));
        EXPECT_EQ(testutil::StoreRecord(again), saved);
    }
}

TEST(SearchBoxOutput, TheSettingsOfEachResultType)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    // The target of the smartlink below: page00002 is the page with id 2, and the script must
    // carry its published address, "./results.html", instead of the link.
    gentest::AddNode(doc, nullptr, "results", 2);
    CWebSearch* box = new CWebSearch(wxRect(10, 10, 200, 24));
    doc.Add(item, box);
    box->m_strID = "SiteSearch1";
    box->m_resultFrame = "frame1";
    box->m_resultId = "Layer1";
    box->m_resultPage = "smartlink://page00002";
    // Only the field that a type uses is filled in its row. Frame, result id and result page are
    // set on the box throughout, so an empty entry is the type's doing. Type 4 is outside the
    // named types and must still give a script.
    struct
    {
        int type;
        const char* features; // the window's features
        const char* page;     // the results page's address
        bool parses;          // runs a search passed in the address
    } cases[] = {{0, "toolbar=no,", "", true},
                 {1, "", "", true},
                 {2, "", "", true},
                 {3, "", "./results.html", false},
                 {4, "", "", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        box->m_resultType = c.type;
        const wxString ready = box->GetDocumentReadyScript();
        EXPECT_NE(ready.Find(wxString::Format("         type: %d,\r\n", c.type)), wxNOT_FOUND) << ready;
        EXPECT_NE(ready.Find("         features: '" + wxString(c.features)), wxNOT_FOUND) << ready;
        EXPECT_NE(ready.Find("         resultPage: '" + wxString(c.page)), wxNOT_FOUND) << ready;
        // The check before this one matches only the start of the value, so a longer address would
        // pass it too. Where an address is expected, the closing quote is checked as well.
        if (*c.page)
        {
            EXPECT_NE(ready.Find(wxString(c.page) + "',"), wxNOT_FOUND) << ready;
        }
        EXPECT_EQ(ready.Find("searchParseURL();") != wxNOT_FOUND, c.parses);
        // Frame and result id are written whatever the type is, unlike the results page's address,
        // which type 3 alone fills.
        EXPECT_NE(ready.Find("         frame: 'frame1',\r\n"), wxNOT_FOUND);
        EXPECT_NE(ready.Find("         resultId: 'Layer1',\r\n"), wxNOT_FOUND);
        EXPECT_EQ(box->IncludeTheme(), c.type == 2);
    }
}

TEST(SearchBoxOutput, InsideAFormTheFieldIsWrittenWithoutAFormOfItsOwn)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    CWebForm* form = new CWebForm(wxRect(0, 0, 400, 100));
    doc.Add(item, form);
    form->m_strID = "Form1";
    CWebSearch* box = new CWebSearch(wxRect(10, 10, 200, 24));
    doc.Add(item, box);
    box->m_strID = "SiteSearch1";
    box->m_enableAutoComplete = true;
    // Nesting is recorded on both sides: the box names its container and the form lists the box.
    box->m_nContainerID = form->m_nObjectID;
    form->AddObject(box->m_nObjectID);
    const wxString html = Markup(*box);
    // HTML does not allow a form within a form, so here the box has to rely on the form around it.
    EXPECT_EQ(html.Find("<form"), wxNOT_FOUND) << html;
    EXPECT_TRUE(html.StartsWith("<input")) << html;
    EXPECT_NE(html.Find("placeholder=\"Search this website\""), wxNOT_FOUND);
    // There is no "SiteSearch1_form" to scope the word list by in this case. The rule uses the CSS
    // + selector instead, which matches the list only as the element directly after the field.
    EXPECT_NE(box->GetCSS().Find("#SiteSearch1 + .autocomplete\r\n{"), wxNOT_FOUND) << box->GetCSS();
}
