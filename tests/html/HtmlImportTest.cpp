// Local pages imported: the head and background, a flowing article compared
// with what Chromium shows of it, a positioned order form, broken markup,
// encodings and pages that are no pages.
#include "TestPaths.h"
#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "ImportTestHelpers.h"

#include "html/HtmlImportCollector.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebTextArea.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/text/WebText.h"

using namespace importtest;

namespace
{
// Reduces a collected page to one string per object, in page order, so that a whole page can be
// compared with a plain list. Any object that is not of kind Text takes the bracket form with its
// alternate text, so a picture with the alt text "The harbour at dawn" reads "[image The harbour
// at dawn]".
std::vector<wxString> Texts(const SImportedPage& page)
{
    std::vector<wxString> texts;
    for (const SImportedObject& object : page.m_arrObjects)
        texts.push_back(object.m_nKind == SImportedObject::Text ? object.m_strText : "[image " + object.m_strAlt + "]");
    return texts;
}

// Runs the collector alone on markup that is already decoded. No document, file or encoding
// detection takes part, so a failure here points at the collecting step.
SImportedPage Collect(const wxString& html)
{
    SImportedPage page;
    CHtmlImportCollector collector;
    collector.ImportHtml(html, page);
    return page;
}
} // namespace

TEST(HtmlImport, LocalPageGivesItsHeadAndBackground)
{
    CImportSite site;
    ASSERT_EQ(site.Import(Fixture("article.html"), true), CHtmlImporter::Ok);
    const CBriselPage& page = site.m_item->m_Page;
    EXPECT_EQ(page.m_strTitle, "Harbour & Town Notes");
    EXPECT_EQ(page.m_strAuthor, "Ada Lindqvist");
    EXPECT_EQ(page.m_strDescription, "A walk along the old harbour");
    EXPECT_EQ(page.m_strKeywords, "harbour, town, walk");
    EXPECT_EQ(page.m_colBackground, wxColour(0xF0, 0xF0, 0xE0));
    // The expected path is built by the same Fixture() call that names the page, so the picture
    // has to come out located beside the page. Links and frame addresses are compared as short
    // names instead, like "big.html" further down.
    EXPECT_EQ(page.m_strBackgroundImage, Fixture("pictures/bg.png"));
    EXPECT_EQ(page.m_nBackgroundMode, 1);
    EXPECT_EQ(page.m_nBackgroundRepeat, 1);
    EXPECT_TRUE(site.m_doc->IsModified());
}

TEST(HtmlImport, FlowingArticleBecomesStackedTextsAndPictures)
{
    CImportSite site;
    ASSERT_EQ(site.Import(Fixture("article.html"), true), CHtmlImporter::Ok);
    // The order matters as much as the words. A heading starts a text of its own, list entries and
    // table cells are joined by single blanks, and the line break in the ferry notice stays a
    // newline. The escapes are UTF-8 for an en dash and an e with acute, hence FromUTF8 instead of
    // a plain literal.
    const std::vector<wxString> expected = {
        "The Old Harbour",
        wxString::FromUTF8("Boats come in at dawn, and the fish market opens at six o'clock sharp. Prices are <low> & "
                           "fair \xE2\x80\x93 caf\xC3\xA9 owners agree. What to see"),
        "The lighthouse The customs house The fish market",
        "[image The harbour at dawn]",
        "Opening 06:00 Closing 14:00",
        "Ferry times change in winter.\nAsk at the kiosk.",
        "Literal code stays text: <?php echo 1; ?> and <script>alert(1)</script>",
    };
    EXPECT_EQ(Texts(site.m_importer.GetPage()), expected);

    // Stacked from the top without gaps: texts 800 wide and as high as they
    // need, the picture at its own size with its link.
    ASSERT_EQ(site.Objects().size(), expected.size());
    // Running sum of the heights so far: each object has to begin exactly where the one before it
    // ended. The picture, 48 high, must move the next text down by 48. The size check above also
    // keeps the loop from passing on an empty page and back() from being called on one.
    int top = 0;
    for (CBriselObject* object : site.Objects())
    {
        EXPECT_EQ(object->m_rect.x, 0);
        EXPECT_EQ(object->m_rect.y, top);
        if (auto* image = dynamic_cast<CWebImage*>(object))
        {
            EXPECT_EQ(object->m_rect.GetSize(), wxSize(64, 48));
            EXPECT_EQ(image->m_strFileName, Fixture("pictures/harbour.png"));
            EXPECT_EQ(image->m_strLinkURL, "big.html");
        }
        else
        {
            ASSERT_NE(dynamic_cast<CWebText*>(object), nullptr);
            EXPECT_EQ(object->m_rect.width, 800);
            // The exact height of a text is not fixed here, only a lower bound. Whatever height it
            // has still counts, because it decides the top expected of the next object.
            EXPECT_GT(object->m_rect.height, 10);
        }
        top += object->m_rect.height;
    }
    // Imported text is text: what looked like code publishes escaped.
    auto* last = dynamic_cast<CWebText*>(site.Objects().back());
    ASSERT_NE(last, nullptr);
    const wxString html = last->GetHTMLCode(false);
    EXPECT_EQ(html.find("<?php"), wxString::npos) << html;
    EXPECT_EQ(html.find("<script>"), wxString::npos) << html;
    // The two checks above would also pass on empty output. This one proves that the text was
    // published, with its bracket escaped.
    EXPECT_NE(html.find("&lt;?php"), wxString::npos) << html;
}

TEST(HtmlImport, FlowingTextsHoldTheWordsChromiumShows)
{
    for (const char* name : {"article.html", "utf8.html", "latin1.html"})
    {
        CImportSite site;
        ASSERT_EQ(site.Import(Fixture(name), true), CHtmlImporter::Ok) << name;
        wxString imported;
        // The newline keeps the last word of one object from running into the first word of the
        // next, which would make one word out of two.
        for (const SImportedObject& object : site.m_importer.GetPage().m_arrObjects)
            imported << object.m_strText << "\n";
        wxString shown;
        // Needs node to be found by name. The output goes into the failure message, so an error
        // printed by the script can be read there. A failed ASSERT leaves the whole test, so the
        // remaining pages are then skipped.
        ASSERT_EQ(RunProgram({"node", wxString(BRISEL_TEST_TOOLS_DIR) + "/visible-text.js", Fixture(name)}, shown), 0)
            << shown;
        EXPECT_EQ(Words(imported), Words(shown)) << name;
    }
}

TEST(HtmlImport, PositionedFormGivesEachFieldAtItsBoxInsideTheForm)
{
    CImportSite site;
    ASSERT_EQ(site.Import(Fixture("positioned.html"), true), CHtmlImporter::Ok);
    // One row per object in page order. The checks below use fixed indexes into the same order, 2
    // for the form up to 13 for the frame, so a row added in the middle shifts them all. The kind
    // is only used in failure messages; the real class is proved by the casts. The frame at
    // 400,150 lies wholly within the form's box of 100,50 to 500,350 and still must not belong to
    // it: position alone does not make a child.
    struct
    {
        const char* kind;
        wxRect rect;
        bool inForm;
    } expected[] = {
        {"text", wxRect(20, 10, 300, 30), false},      {"image", wxRect(400, 10, 64, 48), false},
        {"form", wxRect(100, 50, 400, 300), false},    {"edit", wxRect(110, 70, 150, 20), true},
        {"check", wxRect(110, 100, 20, 20), true},     {"radio", wxRect(110, 130, 20, 20), true},
        {"upload", wxRect(110, 160, 200, 22), true},   {"area", wxRect(110, 190, 200, 60), true},
        {"select", wxRect(320, 70, 60, 20), true},     {"submit", wxRect(110, 270, 80, 25), true},
        {"reset", wxRect(200, 270, 80, 25), true},     {"button", wxRect(290, 270, 80, 25), true},
        {"button", wxRect(380, 270, 80, 25), true},    {"frame", wxRect(400, 150, 80, 80), false},
    };
    std::vector<CBriselObject*>& objects = site.Objects();
    ASSERT_EQ(objects.size(), std::size(expected));
    auto* form = dynamic_cast<CWebForm*>(objects[2]);
    ASSERT_NE(form, nullptr);
    std::vector<int> children;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->m_rect, expected[i].rect) << i << " " << expected[i].kind;
        // Compares two truth values, so it fails in both directions: for a field that is not in
        // the form and for an outside object that claims to be. The form's own row is false too,
        // as it must not contain itself.
        EXPECT_EQ(objects[i]->m_nContainerID == form->m_nObjectID, expected[i].inForm) << i;
        if (expected[i].inForm)
            children.push_back(objects[i]->m_nObjectID);
    }
    // The child list has to name the same objects as the container IDs do, and in page order.
    EXPECT_EQ(form->m_arrChildIDs, children);
    EXPECT_EQ(form->m_strFormName, "order");
    EXPECT_EQ(form->m_nMethod, 0);
    EXPECT_EQ(form->m_strAction, "mailto:tickets@example.org");
    EXPECT_EQ(form->m_strEncodingType, "text/plain");
    EXPECT_EQ(form->m_strAcceptCharset, "UTF-8");

    EXPECT_EQ(site.m_importer.GetPage().m_arrObjects[0].m_strText, "Order your tickets");
    auto* image = dynamic_cast<CWebImage*>(objects[1]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_strLinkURL, "home.html");
    EXPECT_EQ(image->m_strLinkTarget, "_blank");
    EXPECT_EQ(image->m_strAlternateText, "Harbour");
    auto* edit = dynamic_cast<CWebEditbox*>(objects[3]);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_name, "name");
    EXPECT_EQ(edit->m_value, "Your name");
    // Check box, radio button and push button share one class and differ by kind: 0, 1 and 2 in
    // these rows. For the push buttons the type tells submit (1), reset (2) and plain (0) apart.
    struct
    {
        size_t index;
        int kind;
        int type;
        const char* value;
    } buttons[] = {{4, 0, 0, "yes"}, {5, 1, 0, "sat"}, {9, 2, 1, "Send"}, {10, 2, 2, "Clear"},
                   {11, 2, 0, "Help"}, {12, 2, 0, "More & more"}};
    for (const auto& b : buttons)
    {
        auto* button = dynamic_cast<CWebButton*>(objects[b.index]);
        ASSERT_NE(button, nullptr) << b.index;
        EXPECT_EQ(button->m_buttonKind, b.kind) << b.index;
        EXPECT_EQ(button->m_stateOrType, b.type) << b.index;
        EXPECT_EQ(button->m_value, b.value) << b.index;
    }
    ASSERT_NE(dynamic_cast<CWebFileUpload*>(objects[6]), nullptr);
    auto* area = dynamic_cast<CWebTextArea*>(objects[7]);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->m_value, "Dear team,\ntwo seats & a dog");
    auto* list = dynamic_cast<CWebCombobox*>(objects[8]);
    ASSERT_NE(list, nullptr);
    // The array is built from a pointer into a temporary vector, which lives until the end of the
    // full expression, long enough for the strings to be copied.
    EXPECT_EQ(list->m_items, wxArrayString(2, std::vector<wxString>{"One|1|No", "Two|2|No"}.data()));
    auto* frame = dynamic_cast<CWebInlineFrame*>(objects[13]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_strFrameName, "map");
    EXPECT_EQ(frame->m_strURL, "map.html") << "the address as the page wrote it";

    // The frame's name and address stay when the project is saved and
    // opened again.
    wxMemoryOutputStream saved;
    ASSERT_TRUE(site.m_doc->WriteProject(saved));
    CBriselUi* ui = CBriselUi::Get();
    // Only the constructor of the second document runs without an installed UI. The pointer is put
    // back directly afterwards, with no ASSERT in between that could leave the test while it is
    // null.
    CBriselUi::Install(nullptr);
    CBriselDoc reopened;
    CBriselUi::Install(ui);
    reopened.m_bOffScreen = true;
    wxMemoryInputStream in(saved);
    ASSERT_TRUE(reopened.ReadProject(in));
    ASSERT_EQ(reopened.m_arrPageItems.size(), site.m_doc->m_arrPageItems.size());
    // Looking the page up by the ID of the original shows that IDs survive saving too. The object
    // count is checked next because index 13 is used after it.
    CBriselPageItem* item = reopened.FindPageID(site.m_item->m_nPageID);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), objects.size());
    auto* back = dynamic_cast<CWebInlineFrame*>(item->m_Page.m_arrObjects[13]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strFrameName, "map");
    EXPECT_EQ(back->m_strURL, "map.html");
}

TEST(HtmlImport, ModesAndEdgesOfSmallPages)
{
    std::string deep;
    // Each round opens two elements and none is ever closed, so the word lies 200000 elements
    // deep. Handling that used a stack frame per level would be likely to run out of stack.
    for (int i = 0; i < 100000; ++i)
        deep += "<div><span>";
    deep += "bottom";
    const struct
    {
        const char* what;
        // A std::string, not a char pointer, because one case holds a NUL byte in the middle,
        // where a pointer's text would end.
        std::string html;
        bool positioned;
        std::vector<wxString> texts;
    } cases[] = {
        {"a blank after the colon is no position", "<html><body><div style=\"position: absolute\">A</div></body></html>",
         false, {"A"}},
        {"positioned in a comment still decides",
         "<html><body><!-- position:absolute --><p>lost</p><div style=\"position:absolute;left:3px\">B</div></body>"
         "</html>",
         true, {"B"}},
        {"heading then paragraph", "<html><body><h1>Head</h1><p>Para</p></body></html>", false, {"Head", "Para"}},
        {"words joined by their blanks", "<html><body><p>one <a href=x>two</a> three<b>four</b></p></body></html>",
         false, {"one two threefour"}},
        {"forms and scripts leave nothing", std::string("<html><body><p>Before</p><form>F<input></form>"
                                                        "<script>S</script><iframe>I</iframe><p>After</p></body></html>"),
         false, {"Before", "After"}},
        {"no html element", "<body><p>Nothing</p></body>", false, {}},
        {"NUL bytes and broken entities", std::string("<html><body><p>a") + '\0' + "b &amp c &#xZZ; &#99999999; d</p></body></html>",
         false, {}},
        {"a hundred thousand levels", "<html><body>" + deep + "</body></html>", false, {"bottom"}},
    };
    for (const auto& c : cases)
    {
        // The size is passed along so that the text after the NUL byte reaches the collector as
        // well.
        const SImportedPage page = Collect(wxString::FromUTF8(c.html.data(), c.html.size()));
        // The mode follows from the literal text "position:absolute" anywhere in the source: a
        // blank after the colon prevents it, a mention in a comment is enough. Once it is chosen,
        // the paragraph "lost", which has no position, is dropped.
        EXPECT_EQ(page.m_bPositioned, c.positioned) << c.what;
        // The row is picked by its description, so both strings must change together; otherwise it
        // would be compared with its empty text list and fail. Only one object starting with "a"
        // is demanded, leaving open how the broken entities come out.
        if (std::string(c.what) == "NUL bytes and broken entities")
        {
            ASSERT_EQ(page.m_arrObjects.size(), 1u);
            EXPECT_TRUE(page.m_arrObjects[0].m_strText.StartsWith("a")) << page.m_arrObjects[0].m_strText;
            continue;
        }
        EXPECT_EQ(Texts(page), c.texts) << c.what;
    }
}

TEST(HtmlImport, EncodingsAreDetected)
{
    const struct
    {
        const char* file;
        const char* title; // UTF-8
        // UTF-8 as well. Some literals are split in two because a hex escape takes in every hex
        // digit that follows: without the break, the "e" of "e aus" would become part of \x9F.
        const char* text;
    } cases[] = {
        {"latin1.html", "Caf\xC3\xA9 \xE2\x80\x93 M\xC3\xBCnchen", "Gr\xC3\xBC\xC3\x9F" "e aus M\xC3\xBCnchen \xE2\x80\x93 \xE2\x82\xAC 5"},
        {"utf8.html", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x80\x93 caf\xC3\xA9",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88 \xC3\xBC"
         "ber caf\xC3\xA9"},
        {"utf16.html", "\xD0\x97\xD0\xB4\xD1\x80\xD0\xB0\xD0\xB2\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB9\xD1\x82\xD0\xB5",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80"},
        {"utf8-bom.html", "\xC3\x85ngstr\xC3\xB6m", "\xC3\x85ngstr\xC3\xB6m first"},
    };
    // The text expected of latin1.html has an en dash and a euro sign. ISO 8859-1 has neither,
    // windows-1252 has both.
    for (const auto& c : cases)
    {
        CImportSite site;
        ASSERT_EQ(site.Import(Fixture(c.file), true), CHtmlImporter::Ok) << c.file;
        EXPECT_EQ(site.m_item->m_Page.m_strTitle, wxString::FromUTF8(c.title)) << c.file;
        ASSERT_EQ(site.m_importer.GetPage().m_arrObjects.size(), 1u) << c.file;
        // The exact comparison also catches a byte order mark left at the front of the text of
        // utf8-bom.html.
        EXPECT_EQ(site.m_importer.GetPage().m_arrObjects[0].m_strText, wxString::FromUTF8(c.text)) << c.file;
    }
}

TEST(HtmlImport, BrokenAndForeignFilesEndInAMessageOrWhatCouldBeRead)
{
    {
        CImportSite site;
        ASSERT_EQ(site.Import(Fixture("broken.html"), true), CHtmlImporter::Ok);
        ASSERT_FALSE(site.Objects().empty());
        // The missing picture stays 100 by 100 and moves the next object
        // down by 100.
        std::vector<CBriselObject*>& objects = site.Objects();
        // The bound leaves out the last object, since each picture is compared with the object
        // after it.
        for (size_t i = 0; i + 1 < objects.size(); ++i)
        {
            if (dynamic_cast<CWebImage*>(objects[i]))
            {
                EXPECT_EQ(objects[i]->m_rect.GetSize(), wxSize(100, 100));
                EXPECT_EQ(objects[i + 1]->m_rect.y, objects[i]->m_rect.y + 100);
            }
        }
    }
    {
        CImportSite site;
        EXPECT_EQ(site.Import(Fixture("skipped.html"), true), CHtmlImporter::Ok);
        EXPECT_EQ(Texts(site.m_importer.GetPage()), (std::vector<wxString>{"Before", "After"}));
    }
    // One site takes all four failing imports in a row, so the final check shows that none of them
    // left an object behind.
    CImportSite site;
    // This file can be opened and is refused for its content, unlike the three below, which count
    // as not opened.
    EXPECT_EQ(site.Import(Fixture("binary.html"), true), CHtmlImporter::WrongFormat);
    EXPECT_EQ(site.Import(Fixture("missing.html"), true), CHtmlImporter::OpenFailed);
    // A folder, not a file.
    EXPECT_EQ(site.Import(Fixture("pictures"), true), CHtmlImporter::OpenFailed);
    // A device that never reaches an end: reading it until end of file would not return, so the
    // import has to give up on its own.
    EXPECT_EQ(site.Import("/dev/zero", true), CHtmlImporter::OpenFailed);
    EXPECT_TRUE(site.Objects().empty());
}
