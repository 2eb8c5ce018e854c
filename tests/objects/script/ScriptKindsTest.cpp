// The HTML snippet, the anchor and the timer as a page holds them: what each
// writes into the page (in every placement, overflow, visibility, opacity
// and description; anchors named on HTML 4 and HTML5 pages; the timer's
// script and the names other objects' actions call), what a page collects
// at its fixed places, and their records through saving, reading and
// copying.
#include "core/wxSerialize.h"
#include "model/EventEx.h"
#include "objects/script/ScriptKinds.h"
#include "objects/script/WebBookmark.h"
#include "objects/script/WebHtml.h"
#include "objects/script/WebTimer.h"
#include "tests/objects/ObjectTestPage.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <memory>
#include <vector>

namespace
{
// The object written to memory as raw bytes, so that two objects can be compared by their whole
// records instead of field by field. The document goes in as the archive's user data before
// Serialize is called, because the call may already need it.
std::vector<unsigned char> Record(CBriselObject& object, CBriselDoc* doc)
{
    wxMemoryOutputStream stream;
    {
        // The archive lives in a scope of its own and is flushed at its end. The stream's length
        // is taken only afterwards, so no bytes still waiting in the archive are missing from the
        // record.
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        EXPECT_TRUE(object.Serialize(ar));
        ar.Flush();
    }
    std::vector<unsigned char> bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A new object of class T read from record; null when the reading failed.
template <class T>
std::unique_ptr<T> Read(const std::vector<unsigned char>& record, CBriselDoc* doc)
{
    // T needs a default constructor, for the object starts out blank and takes its fields from the
    // record.
    auto object = std::make_unique<T>();
    // The stream reads straight from the vector's memory without copying it, so the record must
    // outlive the archive; here it does, being the caller's.
    wxMemoryInputStream in(record.data(), record.size());
    wxSerialize ar(in);
    ar.SetUserData(doc);
    // Both answers count: Serialize may report a failure itself, or the archive may have gone bad
    // while reading. In either case the half-filled object dies here and the caller gets null.
    if (!object->Serialize(ar) || !ar.IsOk())
        return nullptr;
    return object;
}

// An event that differs from the others of these tests only in its action and in the ID of the
// object it acts on; the event name stays onclick throughout.
CEventEx Action(int action, const wxString& target)
{
    CEventEx event;
    event.m_strEvent = wxS("onclick");
    event.m_nAction = action;
    event.m_strTarget = target;
    return event;
}
} // namespace

// The expected texts keep placeholders such as $LEFT$ and $Z_INDEX$, since GetHTMLCode leaves them
// unfilled in what it returns.
TEST(ScriptKinds, SnippetWritesItsCodeAsEachPlacementAndStyleSays)
{
    // What an opacity of 50 percent writes: the fraction 0.50 with a decimal point for two of the
    // properties and the whole number 50 for the filter. At 100 percent nothing of this appears.
    const wxString opacity = wxS("opacity:0.50;-moz-opacity:0.50;filter:alpha(opacity=50);");
    const struct
    {
        // 1 is the positioned box; 0 and the out-of-range -4 both give the bare code.
        int type;
        // 1 is hidden, 2 scroll and 3 auto. 0 and the unknown 9 write no overflow property at all.
        int overflow;
        bool visible;
        int opacity;
        // Written as a comment in front of the code, or left out altogether when empty. A blank
        // goes between hyphens that meet, so three hyphens become "- - -" and can neither end the
        // comment early nor break its syntax.
        const char* description;
        wxString expected;
    } cases[] = {
        // A new snippet: an empty positioned box.
        {1, 0, true, 100, "",
         wxS("<div id=\"Html1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
             "z-index:$Z_INDEX$\">\r\n<b>code</b></div>")},
        {1, 3, false, 50, "",
         wxS("<div id=\"Html1\" style=\"position:absolute;overflow:auto;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
             "height:$HEIGHT$px;visibility:hidden;") +
             opacity + wxS("z-index:$Z_INDEX$\">\r\n<b>code</b></div>")},
        {1, 1, true, 100, "box",
         wxS("<!-- box -->\r\n<div id=\"Html1\" style=\"position:absolute;overflow:hidden;left:$LEFT$px;top:$TOP$px;"
             "width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$\">\r\n<b>code</b></div>")},
        {1, 2, true, 100, "",
         wxS("<div id=\"Html1\" style=\"position:absolute;overflow:scroll;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
             "height:$HEIGHT$px;z-index:$Z_INDEX$\">\r\n<b>code</b></div>")},
        // An overflow only an archive holds adds nothing.
        {1, 9, true, 100, "",
         wxS("<div id=\"Html1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
             "z-index:$Z_INDEX$\">\r\n<b>code</b></div>")},
        // Bare: the code as typed, whatever the style.
        {0, 3, false, 50, "", wxS("<b>code</b>")},
        {-4, 0, true, 100, "", wxS("<b>code</b>")},
        // The description cannot end its comment, nor hold two hyphens.
        {0, 0, true, 100, "a--b-->c<?php", wxS("<!-- a- -b- -&gt;c&lt;?php -->\r\n<b>code</b>")},
        {0, 0, true, 100, "---", wxS("<!-- - - - -->\r\n<b>code</b>")},
    };
    for (const auto& c : cases)
    {
        // Rows have no names, so the expected text tells which one failed.
        SCOPED_TRACE(c.expected.utf8_string());
        // A new site for each row keeps the snippet the only object of its page, with the same ID
        // Html1 that the expected texts hold.
        testutil::CTestSite site;
        CWebHtml* snippet = site.Add(new CWebHtml(wxRect(10, 10, 100, 100)), "Html1");
        snippet->m_strHtml = wxS("<b>code</b>");
        snippet->m_nType = c.type;
        snippet->m_nOverflow = c.overflow;
        snippet->m_bVisible = c.visible;
        snippet->m_nOpacity = c.opacity;
        snippet->m_strDescription = wxString::FromUTF8(c.description);
        EXPECT_EQ(snippet->GetHTMLCode(false), c.expected);
    }
    // At a page place it writes nothing where it stands.
    for (int type = CWebHtml::TypeStartOfPage; type <= CWebHtml::TypeEndOfPage; ++type)
    {
        testutil::CTestSite site;
        CWebHtml* snippet = site.Add(new CWebHtml(wxRect(10, 10, 100, 100)), "Html1");
        snippet->m_strHtml = wxS("<b>code</b>");
        snippet->m_strDescription = wxS("place");
        snippet->m_nType = type;
        EXPECT_EQ(snippet->GetHTMLCode(false), wxString()) << type;
        // The code turns up at the page's place instead, and the description "place" is dropped
        // there too: only the typed code is collected.
        EXPECT_EQ(site.m_pItem->m_Page.GetPageHtml(type), wxS("<b>code</b>")) << type;
    }
}

TEST(ScriptKinds, PageCollectsItsPlacesInObjectOrderAndTheBodyTagsTextsApart)
{
    testutil::CTestSite site;
    // The ID is the first four characters of the code, so both meta snippets get the same one.
    // Collecting goes by type and not by ID, and neither of them is lost.
    auto add = [&](int type, const char* code) {
        CWebHtml* snippet = site.Add(new CWebHtml(wxRect(0, 0, 10, 10)), wxString::FromUTF8(code).Left(4));
        snippet->m_nType = type;
        snippet->m_strHtml = wxString::FromUTF8(code);
    };
    add(CWebHtml::TypeHead, "<meta a>");
    add(CWebHtml::TypeInsideBody, "class=\"a\"");
    // An empty snippet between two filled ones must not add a separator: the text expected below
    // has one blank between class and data-x, not two.
    add(CWebHtml::TypeInsideBody, "");
    add(CWebHtml::TypeHead, "<meta b>");
    add(CWebHtml::TypeInsideBody, "data-x=1");
    EXPECT_EQ(site.m_pItem->m_Page.GetPageHtml(CWebHtml::TypeHead), wxS("<meta a><meta b>"));
    // Head snippets are joined directly, but attributes in the body tag need a blank between them
    // or they would run together into one.
    EXPECT_EQ(site.m_pItem->m_Page.GetPageHtml(CWebHtml::TypeInsideBody), wxS("class=\"a\" data-x=1"));
}

TEST(ScriptKinds, AnchorIsANamedTargetOnHtml4PagesAndAnIdOnHtml5Pages)
{
    testutil::CTestSite site;
    CWebBookmark* first = site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), "Anchor1");
    first->m_strName = wxS("anchor1");
    first->m_strBeforeTag = wxS("<!--b-->");
    first->m_strInsideTag = wxS("class=\"note\"");
    first->m_strAfterTag = wxS("<!--a-->");
    // A name holding a quote, an ampersand and angle brackets, which must be escaped to stay
    // inside the attribute.
    CWebBookmark* quoted = site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), "Anchor2");
    quoted->m_strName = wxS("a\"b&<c>");
    // The same name as the first anchor. Two elements may not share an id, so on an HTML5 page
    // only the earlier anchor can have it.
    CWebBookmark* again = site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), "Anchor3");
    again->m_strName = wxS("anchor1");
    CWebBookmark* blank = site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), "Anchor4");
    blank->m_strName = wxS("two words");
    // This name equals the first anchor's object ID, Anchor1, and so is taken as an id. The first
    // anchor's own name, anchor1, differs from that ID in case and stays free.
    CWebBookmark* object = site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), "Anchor5");
    object->m_strName = wxS("Anchor1");

    // The document type is switched on the page while the anchors stay as they are, so the markup
    // has to follow the page's type at the time of each call.
    site.m_pItem->m_Page.m_nDocType = 1;
    EXPECT_EQ(first->GetHTMLCode(false),
              wxS("<!--b--><a style=\"visibility:hidden\" name=\"anchor1\" class=\"note\">&nbsp;</a>\r\n<!--a-->"));
    // Asked with true, the anchor leaves out its texts before, inside and after the tag; with
    // false it writes all three.
    EXPECT_EQ(first->GetHTMLCode(true), wxS("<a style=\"visibility:hidden\" name=\"anchor1\">&nbsp;</a>\r\n"));
    EXPECT_EQ(quoted->GetHTMLCode(false),
              wxS("<a style=\"visibility:hidden\" name=\"a&quot;b&amp;&lt;c&gt;\">&nbsp;</a>\r\n"));

    // On HTML5 pages the name is the id, where it can be one; where it
    // cannot, a named target that links to itself (HTML5 names links only).
    site.m_pItem->m_Page.m_nDocType = 3;
    EXPECT_EQ(first->GetHTMLCode(true), wxS("<a style=\"visibility:hidden\" id=\"anchor1\">&nbsp;</a>\r\n"));
    EXPECT_EQ(quoted->GetHTMLCode(true),
              wxS("<a style=\"visibility:hidden\" id=\"a&quot;b&amp;&lt;c&gt;\">&nbsp;</a>\r\n"));
    EXPECT_EQ(again->GetHTMLCode(true),
              wxS("<a style=\"visibility:hidden\" name=\"anchor1\" href=\"#anchor1\">&nbsp;</a>\r\n"));
    // The name keeps its blank as typed, while the link to it needs the blank encoded as %20.
    EXPECT_EQ(blank->GetHTMLCode(true),
              wxS("<a style=\"visibility:hidden\" name=\"two words\" href=\"#two%20words\">&nbsp;</a>\r\n"));
    EXPECT_EQ(object->GetHTMLCode(true),
              wxS("<a style=\"visibility:hidden\" name=\"Anchor1\" href=\"#Anchor1\">&nbsp;</a>\r\n"));
    // No name, no target.
    blank->m_strName.clear();
    EXPECT_EQ(blank->GetHTMLCode(true), wxS("<a style=\"visibility:hidden\">&nbsp;</a>\r\n"));
}

TEST(ScriptKinds, NewAnchorsTakeTheFirstFreeNameOfTheirPage)
{
    const struct
    {
        std::vector<const char*> names;
        const char* next;
        std::vector<const char*> ids; // of other objects of the page
    } cases[] = {
        {{}, "anchor1", {}},
        {{"anchor1", "ANCHOR2"}, "anchor3", {}},
        {{"anchor2"}, "anchor1", {}},
        {{"x", "anchor1", "anchor1"}, "anchor2", {}},
        // A link to the name would lead to the object of that ID.
        {{"anchor2"}, "anchor3", {"anchor1"}},
        {{}, "anchor1", {"Anchor1"}},
    };
    // Names are compared ignoring case: ANCHOR2 takes anchor2, so the next is anchor3. IDs are
    // compared exactly: an object Anchor1 leaves anchor1 free. In the fifth row anchor1 is blocked
    // by an ID and anchor2 by a name, which leaves anchor3.
    for (const auto& c : cases)
    {
        testutil::CTestSite site;
        for (const char* name : c.names)
            site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), wxS("A"))->m_strName = name;
        // These objects are anchors too, but their name, elsewhere, is out of the way, so only
        // their IDs can affect the result.
        for (const char* id : c.ids)
            site.Add(new CWebBookmark(wxRect(0, 0, 16, 16)), id)->m_strName = wxS("elsewhere");
        // Counted per page: another page starts at anchor1.
        CBriselPageItem* other = site.AddPage("other");
        EXPECT_EQ(site.m_Doc.GetBookmarkName(site.m_pItem), c.next);
        EXPECT_EQ(site.m_Doc.GetBookmarkName(other), "anchor1");
    }
}

TEST(ScriptKinds, AnchorIsNeverSmallerThanItsLogo)
{
    CWebBookmark anchor(wxRect(40, 30, 0, 0));
    // A size below 16 by 16 is raised to it while the position stays at 40, 30. Larger sizes, as
    // in the next move, are taken as given.
    anchor.MoveTo(wxRect(40, 30, 5, 5), objecttest::FakeView());
    EXPECT_EQ(anchor.m_rect, wxRect(40, 30, 16, 16));
    anchor.MoveTo(wxRect(50, 60, 80, 40), objecttest::FakeView());
    EXPECT_EQ(anchor.m_rect, wxRect(50, 60, 80, 40));
}

TEST(ScriptKinds, TimerWritesItsStartAndStopFunctions)
{
    testutil::CTestSite site;
    // The ID becomes part of the variable and of both function names. With automatic start off, no
    // call follows the functions, and without events the callback's body is empty.
    CWebTimer* timer = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "Timer1");
    timer->m_nTimerType = CWebTimer::TypeTimeout;
    timer->m_nInterval = 500;
    timer->m_bAutoStart = false;
    EXPECT_EQ(timer->GetHTMLCode(false), wxS("<script type=\"text/javascript\">\r\n"
                                             "var bz_Timer1;\r\n"
                                             "function TimerStartTimer1()\r\n"
                                             "{\r\n"
                                             "   bz_Timer1 = setTimeout(function()\r\n"
                                             "   {\r\n"
                                             "   }, 500);\r\n"
                                             "}\r\n"
                                             "function TimerStopTimer1()\r\n"
                                             "{\r\n"
                                             "   clearTimeout(bz_Timer1);\r\n"
                                             "}\r\n"
                                             "</script>\r\n"));

    // A new timer: an interval of a second, started at once, running its
    // actions in their order; any other type than 0 is a timeout.
    CWebTimer* other = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "My_Timer-2");
    other->m_arrEvents.Add(Action(CEventEx::ActionTimerStop, "Timer1"));
    other->m_arrEvents.Add(Action(CEventEx::ActionTimerStart, "Timer1"));
    EXPECT_EQ(other->GetHTMLCode(false), wxS("<script type=\"text/javascript\">\r\n"
                                             "var bz_My_Timer2;\r\n"
                                             "function TimerStartMy_Timer2()\r\n"
                                             "{\r\n"
                                             "   bz_My_Timer2 = setInterval(function()\r\n"
                                             "   {\r\n"
                                             "      TimerStopTimer1();\r\n"
                                             "      TimerStartTimer1();\r\n"
                                             "   }, 1000);\r\n"
                                             "}\r\n"
                                             "function TimerStopMy_Timer2()\r\n"
                                             "{\r\n"
                                             "   clearInterval(bz_My_Timer2);\r\n"
                                             "}\r\n"
                                             "TimerStartMy_Timer2();\r\n"
                                             "</script>\r\n"));
    // The clearing call must match the starting one, so an unknown type has to turn both into
    // their timeout form. An interval of 0 is written as it is, not replaced by the default.
    other->m_nTimerType = 2;
    other->m_nInterval = 0;
    EXPECT_TRUE(other->GetHTMLCode(false).Contains(wxS(" = setTimeout(function()\r\n")));
    EXPECT_TRUE(other->GetHTMLCode(false).Contains(wxS("   }, 0);\r\n")));
    EXPECT_TRUE(other->GetHTMLCode(false).Contains(wxS("   clearTimeout(bz_My_Timer2);\r\n")));
}

TEST(ScriptKinds, TimersWhoseNamesMeetGetIdentifiersOfTheirOwnThatActionsCall)
{
    testutil::CTestSite site;
    // Without its hyphen this ID reads Timer1, just like the next timer's. Both then get their
    // object ID as a suffix, not only the later one, so an identifier depends on the other timers
    // of the page and is settled only once all have been added.
    CWebTimer* a = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "Timer-1");
    CWebTimer* b = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "Timer1");
    CWebTimer* c = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "Timer_1");
    CWebTimer* d = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "--");
    CWebTimer* crafted = site.Add(new CWebTimer(wxRect(0, 0, 32, 32)), "x' y<?php");
    CBriselPageItem* item = site.m_pItem;
    EXPECT_EQ(ScriptTools::TimerIdentifier(item, a->m_strID), wxString::Format("Timer1_%d", a->m_nObjectID));
    EXPECT_EQ(ScriptTools::TimerIdentifier(item, b->m_strID), wxString::Format("Timer1_%d", b->m_nObjectID));
    EXPECT_EQ(ScriptTools::TimerIdentifier(item, c->m_strID), "Timer_1");
    // Nothing is left of an ID made of hyphens alone, so the identifier is empty.
    EXPECT_EQ(ScriptTools::TimerIdentifier(item, d->m_strID), "");
    // A name no ID row takes lends nothing of itself.
    EXPECT_EQ(ScriptTools::TimerIdentifier(item, crafted->m_strID), wxString::Format("_%d", crafted->m_nObjectID));

    // Another object's actions call the functions of the timer they name.
    CBriselObject* button = site.Add(new CBriselObject(wxRect(0, 0, 10, 10)), "Button1");
    // The action names its target by the ID as typed. It must reach the timer with the hyphen, not
    // the one called Timer1, though both reduce to the same text.
    CEventEx start = Action(CEventEx::ActionTimerStart, "Timer-1");
    CEventEx stop = Action(CEventEx::ActionTimerStop, "Timer_1");
    EXPECT_EQ(button->GetEventValue(start), wxString::Format("TimerStartTimer1_%d()", a->m_nObjectID));
    EXPECT_EQ(button->GetEventValue(stop), "TimerStopTimer_1()");
    // The function is defined under the very name the button calls; if the two were built
    // differently, the action would call a function that does not exist.
    EXPECT_TRUE(a->GetHTMLCode(false).Contains(wxString::Format("function TimerStartTimer1_%d()", a->m_nObjectID)));
}

TEST(ScriptKinds, RecordsComeBackWholeAndCopiesKeepNameAndId)
{
    testutil::CTestSite site;
    CWebHtml* snippet = site.Add(new CWebHtml(wxRect(1, 2, 30, 40)), "Html1");
    // Text that is easily damaged on the way: quotes, a backslash before an n, both kinds of line
    // end and a control character.
    snippet->m_strHtml = wxS("<script>alert(\"a\\nb\");</script>\r\nline two\n\x01");
    snippet->m_strDescription = wxS("desc");
    snippet->m_nOverflow = 2;
    snippet->m_nType = 5;
    CWebBookmark* anchor = site.Add(new CWebBookmark(wxRect(5, 6, 16, 16)), "Anchor1");
    anchor->m_strName = wxS("top of page");
    CWebTimer* timer = site.Add(new CWebTimer(wxRect(7, 8, 32, 32)), "Timer1");
    timer->m_nTimerType = 1;
    timer->m_nInterval = 250;
    timer->m_bAutoStart = false;
    timer->m_arrEvents.Add(Action(CEventEx::ActionTimerStart, "Timer1"));

    {
        const auto record = Record(*snippet, &site.m_Doc);
        auto read = Read<CWebHtml>(record, &site.m_Doc);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->m_strHtml, snippet->m_strHtml);
        EXPECT_EQ(read->m_strDescription, "desc");
        EXPECT_EQ(read->m_nOverflow, 2);
        EXPECT_EQ(read->m_nType, 5);
        // Writing the object just read must give the same bytes again, which also covers the
        // recorded fields not compared one by one above.
        EXPECT_TRUE(Record(*read, &site.m_Doc) == record);
    }
    {
        const auto record = Record(*anchor, &site.m_Doc);
        auto read = Read<CWebBookmark>(record, &site.m_Doc);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->m_strName, "top of page");
        EXPECT_TRUE(Record(*read, &site.m_Doc) == record);
    }
    {
        const auto record = Record(*timer, &site.m_Doc);
        auto read = Read<CWebTimer>(record, &site.m_Doc);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->m_nTimerType, 1);
        EXPECT_EQ(read->m_nInterval, 250);
        EXPECT_FALSE(read->m_bAutoStart);
        ASSERT_EQ(read->m_arrEvents.GetCount(), 1u);
        EXPECT_TRUE(Record(*read, &site.m_Doc) == record);
    }
    // A record cut short reads as a failure, never as a whole object.
    {
        auto record = Record(*snippet, &site.m_Doc);
        // Three bytes off the end are enough: everything before them is intact, so only the
        // missing tail can make the reading fail.
        record.resize(record.size() - 3);
        EXPECT_FALSE(Read<CWebHtml>(record, &site.m_Doc));
    }

    // Copies added to the page keep the name and id of what they copy; the
    // timer's copy has events of its own.
    for (CBriselObject* source : std::vector<CBriselObject*>{snippet, anchor, timer})
    {
        // Clone also puts the copy on the page it is given, so the copy is not deleted here.
        CBriselObject* copy = source->Clone(&site.m_Doc, site.m_pItem);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_strID, source->m_strID);
        EXPECT_EQ(copy->m_nObjectID, source->m_nObjectID);
        EXPECT_TRUE(Record(*copy, &site.m_Doc) == Record(*source, &site.m_Doc)) << source->m_strID;
    }
    // Found through the page's object list, which shows that the copy was appended there.
    CBriselObject* copy = site.m_pItem->m_Page.m_arrObjects.back();
    ASSERT_TRUE(wxDynamicCast(copy, CWebTimer));
    // Changing the copy's event must leave the timer's own untouched; shared events would show the
    // new target in both.
    copy->m_arrEvents[0].m_strTarget = wxS("Other");
    EXPECT_EQ(timer->m_arrEvents[0].m_strTarget, "Timer1");
}
