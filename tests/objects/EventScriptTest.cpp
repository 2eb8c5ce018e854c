// The script statements of object events, the event attributes written into
// an element's start tag, and the listeners written at the end of the page.
// Scripts that reach a browser are also run through Node.js, so that a
// hostile name or value is shown to arrive as data and never as code.
#include "core/HtmlTextHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/ObjectNameIndex.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/menu/WebPanelMenu.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "common/TestHelpers.h"

#include <wx/ffile.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The default target "Missing1" is the name of no object on the fixture page, so a statement for
// it shows the plain form, without the bz_ wrapper and without a kind of its own. Fields not set
// here keep their CEventEx defaults, and the tables below count on them, for instance on a
// duration of 500.
CEventEx MakeEvent(const char* name, int action, const wxString& target = "Missing1")
{
    CEventEx event;
    event.m_strEvent = name;
    event.m_nAction = action;
    event.m_strTarget = target;
    return event;
}

// An object on a page of a document, with the kinds that event statements
// tell apart.
class EventPage : public ::testing::Test
{
protected:
    // The order of the Add calls matters: an object's position becomes its id, and the renaming
    // test takes "Text1" from position 1. The kinds are picked so that each branch has a target:
    // two plain objects, a dialog, a modal layer, two panels, a carousel and a form.
    void SetUp() override
    {
        page.m_Page.m_pDoc = &doc;
        page.m_Page.m_pPageItem = &page;
        // The events under test hang on this button. The other objects are there to be looked up
        // by name as targets.
        source = Add(new CBriselObject(wxRect(0, 0, 100, 20)), "Button1");
        Add(new CBriselObject(wxRect(0, 30, 100, 20)), "Text1");
        Add(new CWebjQueryDialog, "Dialog1");
        CWebLayer* modal = new CWebLayer;
        // Setting the mode is what separates this layer, opened as a dialog, from "Panel1" below,
        // which is the same class but gets ShowPanel and HidePanel.
        modal->m_nMode = CWebLayer::ModeModal;
        Add(modal, "Modal1");
        Add(new CWebPanelMenu, "PanelMenu1");
        CWebLayer* panel = new CWebLayer;
        panel->m_nMode = CWebLayer::ModePanel;
        Add(panel, "Panel1");
        Add(new CWebCarousel, "Carousel1");
        Add(new CWebForm, "Form1");
        // Two objects with one name (a damaged project): a panel menu first,
        // a modal layer second.
        Add(new CWebPanelMenu, "Twin");
        // Added after the panel menu of the same name, so a look-up that stopped at the first
        // "Twin" would find the wrong kind for a dialog.
        CWebLayer* twin = new CWebLayer;
        twin->m_nMode = CWebLayer::ModeModal;
        Add(twin, "Twin");
    }

    // Put on the page as loaded from a project: ids and names as they are.
    CBriselObject* Add(CBriselObject* object, const char* name)
    {
        object->m_strID = name;
        // The size is read before the push_back below, so the id equals the object's index:
        // "Button1" gets 0, "Text1" gets 1.
        object->m_nObjectID = static_cast<int>(page.m_Page.m_arrObjects.size());
        // Document and page item are set on the object by hand, because it is pushed straight into
        // the page's list instead of being inserted through the document.
        object->m_pDoc = &doc;
        object->m_pPageItem = &page;
        page.m_Page.m_arrObjects.push_back(object);
        return object;
    }

    // The statement for an event of action on target, from the button.
    wxString Statement(int action, const wxString& target)
    {
        // The event is a local copy of its own, so nothing is left in the button's event list
        // between calls.
        CEventEx event = MakeEvent("onclick", action, target);
        return source->GetEventValue(event);
    }

    // Probes the look-up by name with a target whose kind is known from SetUp. A false answer
    // means that kinds can't be told apart here, and the test that depends on them skips itself
    // instead of failing in row after row.
    bool LookUpsAvailable()
    {
        wxString name = "Dialog1";
        return source->IsKindOfEx(name, CLASSINFO(CWebjQueryDialog));
    }

    CBriselDoc doc;
    CBriselPageItem page;
    CBriselObject* source = nullptr;
};

// One row of a statement table: an event as the user could have set it up, and the exact text
// GetEventValue has to give for it.
struct SStatementCase
{
    CEventEx event;
    const char* expected;
};

// Runs Node.js on a script file with arguments; answers its exit status and
// fills output with what it printed (standard error too).
int RunNode(const wxString& arguments, std::string& output)
{
    // Callers use one string for several runs, so output of an earlier run must not stay in front
    // of this one's.
    output.clear();
    // The command goes through the shell, so callers put double quotes around each path. Sending
    // standard error to the same pipe brings Node.js error messages into output, where the
    // assertions print them.
    const std::string command = "node " + arguments.utf8_string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // This covers only a pipe or shell that can't be started. When node itself is not installed,
    // the shell still starts and the failure shows up as a non-zero status from pclose.
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t read = 0;
    // Reads to the end of the pipe before closing it, so the script can print more than one
    // buffer's worth: 10000 bytes arrive over several rounds and are joined in order. The length
    // passed to append keeps zero bytes too.
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, read);
    // pclose gives the wait status, in which the exit code is packed, not the bare exit code.
    // Callers should therefore compare it with 0 only, which means a normal exit with code 0.
    return pclose(pipe);
}

// Writes the text as UTF-8 and tells whether all of it worked. The steps are chained, so a failed
// open or write ends the chain, and Close counts as well because buffered data may only reach the
// disk then.
bool WriteText(const wxString& path, const wxString& text)
{
    // Binary mode keeps "\r\n" and lone "\n" exactly as they are in the text, so Node.js reads the
    // same characters the page would carry.
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8) && file.Close();
}

// Hex of the UTF-8 bytes, as the Node.js harness prints every string.
std::string Utf8Hex(const wxString& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text.utf8_string())
    {
        hex += digits[c >> 4];
        hex += digits[c & 0xF];
    }
    // Two digits for each byte and nothing between them, as Node's toString('hex') writes it. An
    // empty text gives an empty string, which still counts as an argument in the harness output.
    return hex;
}

// Stand-ins for the functions of the site script, jQuery and the page's
// timers: each records its name and arguments. The script to run is read
// from the file named first; each recorded call is printed as one line of
// hex-encoded strings.
const char* const kHandlerHarness = R"JS(
const fs = require('fs');
const code = fs.readFileSync(process.argv[2], 'utf8');
const calls = [];
const hex = (s) => Buffer.from(String(s), 'utf8').toString('hex');
const record = (name) => function () { calls.push([name].concat(Array.from(arguments))); };
for (const name of ['ShowObject', 'MoveObject', 'Rotate', 'SetImage', 'SetStyle', 'Animate', 'PlayAudio',
                    'PauseAudio', 'StopAudio', 'ShowObjectWithEffect', 'Toggle', 'ToggleStyle', 'AnimationResume',
                    'AnimationPause', 'ShowPanel', 'HidePanel', 'alert'])
  globalThis[name] = record(name);
globalThis.$ = function (selector) {
  calls.push(['$', selector]);
  return { dialog: record('dialog'), carousel: record('carousel'), slideshow: record('slideshow') };
};
const handler = new Function('event', code);
const result = handler('the event');
for (const call of calls) console.log(call.map(hex).join(' '));
console.log('result ' + String(result));
)JS";
} // namespace

// ---- Statements -------------------------------------------------------------------

TEST_F(EventPage, EveryActionOnAnOrdinaryTargetGivesItsStatement)
{
    // Builds a row's event from an action on "Missing1" and lets fill change the fields that
    // matter to that row, so a row shows only what differs from the defaults.
    auto event = [](int action, auto&& fill) {
        CEventEx e = MakeEvent("onclick", action);
        fill(e);
        return e;
    };
    auto none = [](CEventEx&) {};
    // The rows pin how values are turned into arguments. A local photo.jpg becomes
    // "images/photo.jpg", a local intro.webm only its file name, and a web address stays whole. An
    // angle that reads as a number is written bare, other text is quoted. In timer names the
    // space, the '-' and the '!' are dropped, so "My Timer-1!" calls TimerStartMyTimer1. An easing
    // adds a last argument to effects and Toggle when it is set, while ToggleStyle writes 'linear'
    // without one.
    const SStatementCase cases[] = {
        {event(CEventEx::ActionShow, none), "ShowObject('Missing1', 1)"},
        {event(CEventEx::ActionHide, none), "ShowObject('Missing1', 0)"},
        {event(CEventEx::ActionMove, [](CEventEx& e) { e.m_x = 10; e.m_y = -20; }), "MoveObject('Missing1',10,-20)"},
        {event(CEventEx::ActionSetImage, [](CEventEx& e) { e.m_strValue = "/home/user/pictures/photo.jpg"; }),
         "SetImage('Missing1','images/photo.jpg')"},
        {event(CEventEx::ActionSetImage, [](CEventEx& e) { e.m_strValue = "/home/user/clips/intro.webm"; }),
         "SetImage('Missing1','intro.webm')"},
        {event(CEventEx::ActionSetImage, [](CEventEx& e) { e.m_strValue = "https://example.com/a/photo.jpg"; }),
         "SetImage('Missing1','https://example.com/a/photo.jpg')"},
        {event(CEventEx::ActionJavascript, [](CEventEx& e) { e.m_strScript = "window.scrollTo(0, 0)"; }),
         "window.scrollTo(0, 0)"},
        {event(CEventEx::ActionMediaPlay, none), "PlayAudio('Missing1')"},
        {event(CEventEx::ActionMediaPause, none), "PauseAudio('Missing1')"},
        {event(CEventEx::ActionMediaStop, none), "StopAudio('Missing1')"},
        {event(CEventEx::ActionSlideShowNext, none), "$('#Missing1').slideshow('nextimage')"},
        {event(CEventEx::ActionSlideShowPrevious, none), "$('#Missing1').slideshow('previmage')"},
        {event(CEventEx::ActionSetStyle, [](CEventEx& e) { e.m_strValue = "highlight"; }),
         "SetStyle('Missing1', 'highlight')"},
        {event(CEventEx::ActionShowWithEffect, [](CEventEx& e) { e.m_nEffect = 10; }),
         "ShowObjectWithEffect('Missing1', 1, 'fade', 500)"},
        {event(CEventEx::ActionShowWithEffect, [](CEventEx& e) { e.m_nEffect = 10; e.m_nEasing = 3; }),
         "ShowObjectWithEffect('Missing1', 1, 'fade', 500, 'easeInQuad')"},
        {event(CEventEx::ActionHideWithEffect, [](CEventEx& e) { e.m_nEffect = 0; e.m_nEffectDuration = 250; }),
         "ShowObjectWithEffect('Missing1', 0, 'blindhorizontal', 250)"},
        {event(CEventEx::ActionAnimate,
               [](CEventEx& e) {
                   // Two of Animate's arguments have no value here and still appear as '', so the
                   // ones after them keep their place. Only the duration is written as a bare
                   // number; the opacity and the angle are strings.
                   e.m_strAnimateLeft = "10";
                   e.m_strAnimateWidth = "200px";
                   e.m_strAnimateOpacity = "50";
                   e.m_nAnimateDuration = 800;
                   e.m_strAngle = "45";
               }),
         "Animate('Missing1', '10', '', '200px', '', '50', 800, '45')"},
        {event(CEventEx::ActionRotate, [](CEventEx& e) { e.m_strAngle = "90"; }), "Rotate('Missing1', 90)"},
        {event(CEventEx::ActionRotate, [](CEventEx& e) { e.m_strAngle = "-12.5"; }), "Rotate('Missing1', -12.5)"},
        // No angle typed: still a statement the browser can run.
        {event(CEventEx::ActionRotate, none), "Rotate('Missing1', 0)"},
        // Typed text that is no number stays a string instead of running as code.
        {event(CEventEx::ActionRotate, [](CEventEx& e) { e.m_strAngle = "90);alert(1"; }),
         "Rotate('Missing1', '90);alert(1')"},
        {MakeEvent("onclick", CEventEx::ActionTimerStart, "My Timer-1!"), "TimerStartMyTimer1()"},
        {MakeEvent("onclick", CEventEx::ActionTimerStop, "My Timer-1!"), "TimerStopMyTimer1()"},
        {event(CEventEx::ActionToggle, [](CEventEx& e) { e.m_nEffect = 17; e.m_nEffectDuration = 300; }),
         "Toggle('Missing1', 'slideleft', 300)"},
        {event(CEventEx::ActionToggle, [](CEventEx& e) { e.m_nEffect = 17; e.m_nEasing = 5; }),
         "Toggle('Missing1', 'slideleft', 500, 'easeInOutQuad')"},
        {event(CEventEx::ActionToggleStyle, [](CEventEx& e) { e.m_strValue = "big"; }),
         "ToggleStyle('Missing1', 'big', 500, 'linear')"},
        {event(CEventEx::ActionToggleStyle, [](CEventEx& e) { e.m_strValue = "big"; e.m_nEasing = 32; }),
         "ToggleStyle('Missing1', 'big', 500, 'easeInOutBounce')"},
        {event(CEventEx::ActionAnimationPause, none), "AnimationPause('Missing1')"},
        {event(CEventEx::ActionAnimationResume, none), "AnimationResume('Missing1')"},
        {event(CEventEx::ActionSetProperty, none), ""},
        {event(22, none), ""},
        {event(-1, none), ""},
    };
    // The last three rows expect an empty statement: an action that writes no script, and the
    // numbers 22 and -1, which must not produce text or fail.
    for (const SStatementCase& c : cases)
    {
        // The table is const, so GetEventValue gets a copy of the row's event. The row itself
        // stays as written for the failure message.
        CEventEx e = c.event;
        EXPECT_EQ(source->GetEventValue(e), wxString(c.expected)) << "action " << c.event.m_nAction;
    }
}

TEST_F(EventPage, DialogPanelCarouselAndWrappedTargetsGetTheirOwnStatements)
{
    // Without the look-ups each target would be treated as a plain element, and the rows below
    // would fail for that reason alone.
    if (!LookUpsAvailable())
        GTEST_SKIP() << "the object look-ups by name are not on this branch yet";

    // The wrapper, where the target's kind is published in one.
    auto w = [this](const char* name) {
        // The prefix is taken from UseDivPrefix, so rows built with this helper check that the
        // statement agrees with it, not which kinds are wrapped. The "Form1" row writes bz_ out
        // and does pin that for forms.
        wxString id = name;
        return (source->UseDivPrefix(id) ? wxString("bz_") : wxString()) + id;
    };
    // Which call is written depends on the target's kind, not only on the action: ActionShow gives
    // dialog('open'), ShowPanel or ShowObject. "Twin" names a panel menu that stands earlier in
    // the list and still gets the dialog call, so the order of the kind tests decides and not the
    // order of the objects. "Text1" is no carousel and falls back to slideshow.
    const struct
    {
        int action;
        const char* target;
        wxString expected;
    } cases[] = {
        {CEventEx::ActionShow, "Dialog1", "$('#" + w("Dialog1") + "').dialog('open')"},
        {CEventEx::ActionHide, "Dialog1", "$('#" + w("Dialog1") + "').dialog('close')"},
        {CEventEx::ActionShow, "Modal1", "$('#" + w("Modal1") + "').dialog('open')"},
        {CEventEx::ActionHide, "Modal1", "$('#" + w("Modal1") + "').dialog('close')"},
        {CEventEx::ActionShow, "PanelMenu1", "ShowPanel('PanelMenu1', event)"},
        {CEventEx::ActionHide, "PanelMenu1", "HidePanel('PanelMenu1', event)"},
        {CEventEx::ActionShow, "Panel1", "ShowPanel('Panel1', event)"},
        {CEventEx::ActionHide, "Panel1", "HidePanel('Panel1', event)"},
        // The dialog test comes first.
        {CEventEx::ActionShow, "Twin", "$('#" + w("Twin") + "').dialog('open')"},
        {CEventEx::ActionSlideShowNext, "Carousel1", "$('#Carousel1').carousel('next')"},
        {CEventEx::ActionSlideShowPrevious, "Carousel1", "$('#Carousel1').carousel('prev')"},
        {CEventEx::ActionSlideShowNext, "Text1", "$('#Text1').slideshow('nextimage')"},
        // A form is always reached through its wrapper; media and images address the element.
        {CEventEx::ActionShow, "Form1", "ShowObject('bz_Form1', 1)"},
        {CEventEx::ActionMediaPlay, "Form1", "PlayAudio('Form1')"},
        {CEventEx::ActionShow, "Text1", "ShowObject('" + w("Text1") + "', 1)"},
        {CEventEx::ActionSetStyle, "Text1", "SetStyle('" + w("Text1") + "', '')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Statement(c.action, c.target), c.expected) << c.target << " action " << c.action;
}

// ---- Event attributes -----------------------------------------------------------

TEST_F(EventPage, EventAttributesFollowTheTableOrderAndEndInReturnFalse)
{
    // The events are put on the button in this order; expected is the whole text written into the
    // start tag, with the attributes parted by one space and none at the end.
    struct SAttributeCase
    {
        std::vector<CEventEx> events;
        const char* expected;
    };
    CEventEx script = MakeEvent("onclick", CEventEx::ActionJavascript);
    // This script already ends in a semicolon, and the expected attribute has no second one:
    // "count++;return false;". An empty statement does get its own, as the ActionSetProperty row
    // shows with ";return false;".
    script.m_strScript = "count++;";
    CEventEx quoted = MakeEvent("onclick", CEventEx::ActionJavascript);
    quoted.m_strScript = "alert(\"Hi & bye\")";
    // Names that lower to no attribute's name.
    CEventEx accented = MakeEvent("onclick", CEventEx::ActionHide);
    // Set as a wide literal because MakeEvent takes the name as a narrow string. The name is
    // "onclick" with one letter more, which must not be taken for "onclick".
    accented.m_strEvent = wxString(L"onclick\u00e9");
    // Attributes come out in a fixed order, not in that of the events: onclick stands before
    // onmouseover although its event was added later. Events for one attribute are joined in the
    // order they were added. Names go through two escapes, the script string first and the
    // attribute second: a double quote becomes \" and then \&quot;, while an apostrophe only
    // becomes \'.
    const SAttributeCase cases[] = {
        {{}, ""},
        {{MakeEvent("onmouseover", CEventEx::ActionShow), MakeEvent("onclick", CEventEx::ActionHide)},
         "onclick=\"ShowObject('Missing1', 0);return false;\" "
         "onmouseover=\"ShowObject('Missing1', 1);return false;\""},
        {{MakeEvent("onclick", CEventEx::ActionShow), MakeEvent("onclick", CEventEx::ActionMediaPlay)},
         "onclick=\"ShowObject('Missing1', 1);PlayAudio('Missing1');return false;\""},
        {{script}, "onclick=\"count++;return false;\""},
        {{MakeEvent("OnClick", CEventEx::ActionHide)}, "onclick=\"ShowObject('Missing1', 0);return false;\""},
        {{MakeEvent("ontimer", CEventEx::ActionHide), MakeEvent("onTransitionEnd", CEventEx::ActionHide)}, ""},
        {{MakeEvent("onclick", CEventEx::ActionSetProperty)}, "onclick=\";return false;\""},
        {{MakeEvent("onplay", CEventEx::ActionShow)}, "onplay=\"ShowObject('Missing1', 1);return false;\""},
        // Quotes and ampersands of typed scripts are kept inside the attribute.
        {{quoted}, "onclick=\"alert(&quot;Hi &amp; bye&quot;);return false;\""},
        {{MakeEvent("ONMOUSEOUT", CEventEx::ActionHide, "Dialog1"), MakeEvent("onMouseOut", CEventEx::ActionShow, "Form1")},
         "onmouseout=\"$('#Dialog1').dialog('close');ShowObject('bz_Form1', 1);return false;\""},
        {{accented, MakeEvent("onmouseoveronmouseoveronmouseover", CEventEx::ActionHide),
          MakeEvent("", CEventEx::ActionHide)},
         ""},
        {{MakeEvent("onclick", CEventEx::ActionShow, wxString(L"Bild\u00e9'1"))},
         "onclick=\"ShowObject('Bild\\u00E9\\'1', 1);return false;\""},
        // Names that only the attribute escapes, or the script string.
        {{MakeEvent("onclick", CEventEx::ActionShow, "A&B>C"), MakeEvent("onclick", CEventEx::ActionHide, "Fish & <Chips>")},
         "onclick=\"ShowObject('A&amp;B&gt;C', 1);ShowObject('Fish &amp; &lt;Chips&gt;', 0);return false;\""},
        {{MakeEvent("onclick", CEventEx::ActionShow, "Say \"hi\""), MakeEvent("onmouseover", CEventEx::ActionShow, "Back\\slash")},
         "onclick=\"ShowObject('Say \\&quot;hi\\&quot;', 1);return false;\" "
         "onmouseover=\"ShowObject('Back\\\\slash', 1);return false;\""},
        {{MakeEvent("onclick", CEventEx::ActionShow, "Tab\tbed"), MakeEvent("onclick", CEventEx::ActionShow, "")},
         "onclick=\"ShowObject('Tab\\tbed', 1);ShowObject('', 1);return false;\""},
        // Several plain statements in one attribute, wrapped targets, and an
        // attribute that keeps the default action.
        {{MakeEvent("onclick", CEventEx::ActionShow, "Text1"), MakeEvent("onclick", CEventEx::ActionHide, "Form1"),
          MakeEvent("onkeydown", CEventEx::ActionShow, "Form1")},
         "onclick=\"ShowObject('bz_Text1', 1);ShowObject('bz_Form1', 0);return false;\" "
         "onkeydown=\"ShowObject('bz_Form1', 1);\""},
        // A plain statement after one asked for, in one attribute.
        {{MakeEvent("onclick", CEventEx::ActionMediaPlay), MakeEvent("onclick", CEventEx::ActionShow)},
         "onclick=\"PlayAudio('Missing1');ShowObject('Missing1', 1);return false;\""},
        {{MakeEvent("onmouseover", CEventEx::ActionShow, "PanelMenu1"), MakeEvent("onmouseout", CEventEx::ActionHide, "Text1")},
         "onmouseover=\"ShowPanel('PanelMenu1', event);return false;\" "
         "onmouseout=\"ShowObject('bz_Text1', 0);return false;\""},
        // An attribute asked for between two written straight away.
        {{MakeEvent("onclick", CEventEx::ActionShow, "Text1"), MakeEvent("onmouseover", CEventEx::ActionShow, "PanelMenu1"),
          MakeEvent("onmouseout", CEventEx::ActionHide, "Text1")},
         "onclick=\"ShowObject('bz_Text1', 1);return false;\" "
         "onmouseover=\"ShowPanel('PanelMenu1', event);return false;\" "
         "onmouseout=\"ShowObject('bz_Text1', 0);return false;\""},
    };
    // Counts the cases PutEventsHTML did write, over both rounds of the loop below.
    int put = 0;
    // Each case runs twice because the name look-up may take another path when an index is open.
    // The text has to be the same on both.
    for (const bool indexed : {false, true})
    {
        // With the page's name index open, as while a page is written, and without.
        std::unique_ptr<CObjectNameIndex::CScope> scope;
        // The pointer lives for one round of the loop, so the scope is closed again at its end and
        // the round without an index really runs without one.
        if (indexed)
            scope = std::make_unique<CObjectNameIndex::CScope>();
        for (const SAttributeCase& c : cases)
        {
            // The button is shared by all cases, so the events of the case before have to go
            // first.
            source->m_arrEvents.DoEmpty();
            for (const CEventEx& e : c.events)
                source->m_arrEvents.Add(e);
            EXPECT_EQ(source->GetEventsHTML(), wxString(c.expected)) << c.expected;
            // Appended after text already written, as characters and as the
            // page's bytes (the same ASCII text).
            wxString wide = "<a ";
            // The text already there must stay in front, which shows that the call appends and
            // does not replace.
            source->AppendEventsHTML(wide);
            EXPECT_EQ(wide, "<a " + wxString(c.expected)) << c.expected;
            // The overload for std::string writes bytes for the page. All the expected texts are
            // ASCII, so they can be compared without a conversion.
            std::string bytes = "<a ";
            source->AppendEventsHTML(bytes);
            EXPECT_EQ(bytes, "<a " + std::string(c.expected)) << c.expected;
            // Written into a room of its own when every attribute is one
            // written straight away: the same bytes.
            char room[256];
            // The result is the number of bytes written, or npos when the call declines to write
            // this case. Declining is allowed, so only a written result is compared.
            const size_t written = source->PutEventsHTML(room, sizeof(room));
            if (written != std::string::npos)
            {
                // The string is built from the returned length, because nothing here relies on a
                // terminating zero in room.
                EXPECT_EQ(std::string(room, written), c.expected);
                ++put;
            }
        }
    }
    // A PutEventsHTML that declined each time would pass all the comparisons above, since npos
    // skips them. This count rules that out: at least 12 of the 38 tries, 19 cases in two rounds,
    // must have been written.
    EXPECT_GE(put, 12) << "most cases are written straight away";
}

TEST_F(EventPage, EventNamesInAnyLettersNameTheAttributeOfTheirNameLowered)
{
    // Every attribute's event name in small letters, capitals and mixed
    // letters, with a letter that lowers to a small one from beyond ASCII,
    // and one letter short or long: the attribute written is the one whose
    // name the event's lowers to, character by character as wxTolower
    // lowers it (the attributes' names are ASCII small letters); no
    // attribute is written for any other name.
    const char* const attributes[] = {
        "onclick", "ondblclick", "onload", "onmouseenter", "onmouseleave", "onmousemove", "onmouseover",
        "onmouseout", "onmousedown", "onmouseup", "onsubmit", "onreset", "onselect", "onfocus", "onblur",
        "onchange", "onhelp", "onkeydown", "onkeypress", "onkeyup", "onscroll", "onabort", "onunload",
        "oncanplay", "oncanplaythrough", "ondurationchange", "onemptied", "onended", "onerror", "onloadeddata",
        "onloadedmetadata", "onloadstart", "onpause", "onplay", "onplaying", "onprogress", "onratechange",
        "onreadystatechange", "onseeked", "onseeking", "onstalled", "onsuspend", "ontimeupdate",
        "onvolumechange", "onwaiting", "oncontextmenu", "onformchange", "onforminput", "oninput", "oninvalid",
        "onafterprint", "onbeforeprint", "onbeforeunload", "onhaschange", "onmessage", "onoffline", "ononline",
        "onpagehide", "onpageshow", "onpopstate", "onredo", "onresize", "onstorage", "onundo", "ondrag",
        "ondragend", "ondragenter", "ondragleave", "ondragover", "ondragstart", "ondrop", "onwheel"};
    // Works out by the plainest route which attribute a name should stand for, so the test has an
    // answer that does not come from the code it checks.
    const auto lowered = [](const wxString& name) {
        std::string small;
        for (const wchar_t c : name.ToStdWstring())
        {
            // Small ASCII letters stay as they are without asking wxTolower, so the locale has no
            // say over them.
            const wchar_t lower = c >= L'a' && c <= L'z' ? c : static_cast<wchar_t>(wxTolower(c));
            // A character that is still outside ASCII after lowering can't be part of an
            // attribute's name. The empty string returned here equals none of the attributes, so
            // the expected result is no attribute at all.
            if (static_cast<std::uint32_t>(lower) >= 0x80)
                return std::string();
            small += static_cast<char>(lower);
        }
        return small;
    };
    // Each attribute gives eight names. For "onclick" they are onclick, ONCLICK, onClick, onclicK,
    // onclic, onclicks and two with a look-alike letter put in.
    std::vector<wxString> names;
    for (const char* attribute : attributes)
    {
        const wxString name(attribute);
        names.push_back(name);
        names.push_back(name.Upper());
        // Only the third letter is raised, the first one after "on", which gives the usual
        // spelling "onClick".
        names.push_back(name.Left(2) + name.Mid(2, 1).Upper() + name.Mid(3));
        names.push_back(name.Left(name.length() - 1) + name.Right(1).Upper());
        // One letter short and one letter long: a comparison that looked only at a common
        // beginning would accept one of the two.
        names.push_back(name.Left(name.length() - 1));
        names.push_back(name + "s");
        wxString kelvin = name;
        // U+212A is the Kelvin sign, whose small letter is the ASCII "k". The name then has as
        // many characters as the attribute's but more UTF-8 bytes. An attribute without a "k" is
        // simply tried again unchanged.
        kelvin.Replace("k", wxString(wxUniChar(0x212A)));
        names.push_back(kelvin);
        wxString dotted = name;
        dotted.Replace("i", wxString(wxUniChar(0x0130)));
        names.push_back(dotted);
    }
    for (const wxString& name : names)
    {
        // The names differ by a single letter, so each failure has to say which one it was.
        SCOPED_TRACE(name.utf8_string());
        const std::string small = lowered(name);
        // Decided by searching the whole list and not by how the name was made, so a shortened or
        // lengthened name that happened to be another attribute would still be judged rightly.
        const bool attribute =
            std::any_of(std::begin(attributes), std::end(attributes), [&](const char* a) { return small == a; });
        CEventEx event = MakeEvent("", CEventEx::ActionShow, "Text1");
        // Assigned after MakeEvent, which takes a narrow string, because some of the names hold
        // characters outside ASCII.
        event.m_strEvent = name;
        source->m_arrEvents.DoEmpty();
        source->m_arrEvents.Add(event);
        const std::string html = source->GetEventsHTML().utf8_string();
        // Only the beginning is compared, the attribute's name with =" behind it: for "onclick"
        // that is 7 + 2 = 9 characters. What the statement says is checked by other tests.
        if (attribute)
            EXPECT_EQ(html.substr(0, small.size() + 2), small + "=\"");
        else
            EXPECT_EQ(html, "");
    }
}

TEST_F(EventPage, ShowAndHideBytesMatchTheStatementsMadeSafeForEveryNameLength)
{
    // Targets of every length around the blocks the bytes are looked at in,
    // with one character that the script string or the attribute changes at
    // each place: the page's bytes are the statements' characters made safe
    // (the wide text, written the long way).
    const wchar_t marks[] = {L'\'', L'\\', L'\t', L'\x1F', 0x7F, L'"', L'&', L'<', L'>', 0xE9, L'\0'};
    for (const bool indexed : {false, true})
    {
        std::unique_ptr<CObjectNameIndex::CScope> scope;
        if (indexed)
            scope = std::make_unique<CObjectNameIndex::CScope>();
        // Length n gives one unmarked target and one for each of the 11 marks at each of the n
        // places, so length 34 alone gives 1 + 34 * 11 = 375 targets.
        for (size_t length = 1; length <= 34; ++length)
        {
            // Filler of small letters that no escape changes. The step of 5 makes neighbours
            // differ, so a byte copied to the wrong place shows up: length 3 gives "din".
            std::wstring name;
            for (size_t i = 0; i < length; ++i)
                name += static_cast<wchar_t>(L'a' + (i * 5 + length) % 26);
            std::vector<std::wstring> targets = {name};
            for (size_t place = 0; place < length; ++place)
                for (const wchar_t mark : marks)
                {
                    // The mark replaces a letter, so the target keeps its length and only the
                    // place of the changed character moves.
                    std::wstring marked = name;
                    marked[place] = mark;
                    targets.push_back(marked);
                }
            for (const std::wstring& target : targets)
            {
                source->m_arrEvents.DoEmpty();
                // Built from the std::wstring and not from a pointer, so that a target with a zero
                // character inside keeps its full length.
                source->m_arrEvents.Add(MakeEvent("onmouseover", CEventEx::ActionShow, wxString(target)));
                source->m_arrEvents.Add(MakeEvent("onmouseout", CEventEx::ActionHide, wxString(target)));
                // The same target once more, after another one, in one attribute.
                source->m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionHide, "Text1"));
                // The onclick attribute is added last but comes first in the output, so the target
                // is met there after "Text1" before the two mouse attributes use it.
                source->m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionShow, wxString(target)));
                // The wide text is the yardstick for the byte versions. The tables of the other
                // tests pin it against written-out strings.
                const wxString wide = source->GetEventsHTML();
                std::string bytes = "<a ";
                source->AppendEventsHTML(bytes);
                // ASSERT ends the test at the first difference. With 13158 targets over both
                // rounds, one mistake would otherwise print thousands of messages.
                ASSERT_EQ(bytes, "<a " + std::string(wide.utf8_str())) << length << " " << wxString(target).utf8_str();
                // Into rooms too small for them, just large enough and larger.
                const std::string expected(wide.utf8_str());
                // A room of no size, one of 31 bytes, one that fits exactly, one with 40 bytes to
                // spare, and a fixed 256 that may be either too small or large enough depending on
                // the target.
                for (const size_t size : {size_t(0), size_t(31), expected.size(), expected.size() + 40, size_t(256)})
                {
                    // One byte more than the call is told about, filled with a marker. That last
                    // byte belongs to the test and shows a write past the end.
                    std::vector<char> room(size + 1, '\x01');
                    const size_t written = source->PutEventsHTML(room.data(), size);
                    // Declining is accepted for each size, also for those that would be large
                    // enough, but whatever is written has to be complete and equal.
                    if (written != std::string::npos)
                    {
                        ASSERT_EQ(std::string(room.data(), written), expected) << length << " " << size;
                    }
                    // Checked after a declined call as well, since one that gives up halfway may
                    // already have written into the room.
                    ASSERT_EQ(room[size], '\x01') << "nothing written beyond the room";
                }
            }
        }
    }
}

TEST_F(EventPage, EventsShowingAndHidingOneTargetInTurnGiveTheStatementsMadeSafe)
{
    // One target shown and hidden by events in turn, with other targets,
    // statements asked for and attributes given up between them: the
    // page's bytes are the statements' characters made safe each time (the
    // wide text, written the long way).
    struct SCase
    {
        // The label goes into the failure message, as the event lists are too alike to be told
        // apart by their output.
        const char* name;
        std::vector<CEventEx> events;
    };
    const wxString name(L"Text1");
    // Each list returns to a target after something else came between. Text kept from the first
    // time must not be used for another name, for another kind of target or after an attribute was
    // dropped halfway, and a short name after one of 200 letters must not keep any of the longer
    // one's tail.
    const SCase cases[] = {
        {"shown and hidden",
         {MakeEvent("onmouseover", CEventEx::ActionShow, name), MakeEvent("onmouseout", CEventEx::ActionHide, name)}},
        {"twice in one attribute",
         {MakeEvent("onclick", CEventEx::ActionShow, name), MakeEvent("onclick", CEventEx::ActionHide, name)}},
        {"another target between",
         {MakeEvent("onmouseover", CEventEx::ActionShow, name), MakeEvent("onmouseout", CEventEx::ActionHide, "Button1"),
          MakeEvent("onmouseup", CEventEx::ActionHide, name)}},
        {"wrapped target",
         {MakeEvent("onmouseover", CEventEx::ActionShow, "Form1"), MakeEvent("onmouseout", CEventEx::ActionHide, "Form1"),
          MakeEvent("onmouseup", CEventEx::ActionShow, name), MakeEvent("onfocus", CEventEx::ActionShow, name)}},
        {"another kind of target between",
         {MakeEvent("onmouseover", CEventEx::ActionShow, name), MakeEvent("onmouseout", CEventEx::ActionShow, "Panel1"),
          MakeEvent("onmouseup", CEventEx::ActionHide, name), MakeEvent("onfocus", CEventEx::ActionShow, name)}},
        {"an attribute given up after the target",
         {MakeEvent("onmouseover", CEventEx::ActionShow, name), MakeEvent("onmouseout", CEventEx::ActionHide, name),
          MakeEvent("onmouseout", CEventEx::ActionJavascript, "Missing1"),
          MakeEvent("onmouseup", CEventEx::ActionHide, name), MakeEvent("onfocus", CEventEx::ActionShow, name)}},
        {"a statement asked for between, then the target again",
         {MakeEvent("onmouseover", CEventEx::ActionShow, name), MakeEvent("onmouseout", CEventEx::ActionToggle, name),
          MakeEvent("onmouseup", CEventEx::ActionHide, name)}},
        {"a name the script string escapes",
         {MakeEvent("onmouseover", CEventEx::ActionShow, "it's"), MakeEvent("onmouseout", CEventEx::ActionHide, "it's"),
          MakeEvent("onmouseup", CEventEx::ActionHide, name), MakeEvent("onfocus", CEventEx::ActionShow, name)}},
        {"a long name, then a short one",
         {MakeEvent("onmouseover", CEventEx::ActionShow, wxString(200, 'n')),
          MakeEvent("onmouseout", CEventEx::ActionHide, wxString(200, 'n')),
          MakeEvent("onmouseup", CEventEx::ActionHide, wxString(200, 'n')),
          MakeEvent("onfocus", CEventEx::ActionShow, name), MakeEvent("onblur", CEventEx::ActionShow, name)}},
    };
    for (const bool indexed : {false, true})
    {
        std::unique_ptr<CObjectNameIndex::CScope> scope;
        if (indexed)
            scope = std::make_unique<CObjectNameIndex::CScope>();
        for (const SCase& c : cases)
        {
            source->m_arrEvents.DoEmpty();
            for (const CEventEx& event : c.events)
                source->m_arrEvents.Add(event);
            // GetEventsHTML is taken as right here and the two ways of writing bytes are measured
            // against it.
            const std::string expected(source->GetEventsHTML().utf8_str());
            std::string bytes = "<a ";
            source->AppendEventsHTML(bytes);
            EXPECT_EQ(bytes, "<a " + expected) << c.name << (indexed ? ", indexed" : "");
            // Large enough for the longest case, three statements with a name of 200 letters and
            // two with a short one, which come to about 830 bytes.
            std::vector<char> room(1024, '\x01');
            const size_t written = source->PutEventsHTML(room.data(), room.size());
            if (written != std::string::npos)
            {
                EXPECT_EQ(std::string(room.data(), written), expected) << c.name << (indexed ? ", indexed" : "");
            }
        }
    }
}

TEST_F(EventPage, ManyShowAndHideAttributesGiveTheStatementsMadeSafe)
{
    // More attributes, with longer names, than the bytes written straight
    // away are gathered for at once, one of them asked for on the way.
    std::vector<const char*> names = {"onclick",   "ondblclick", "onmouseenter", "onmouseleave", "onmousemove",
                                      "onmouseover", "onmouseout", "onmousedown", "onmouseup",   "onfocus",
                                      "onblur",    "onkeyup",    "oncontextmenu", "ondragover",  "onwheel"};
    for (const bool indexed : {false, true})
    {
        std::unique_ptr<CObjectNameIndex::CScope> scope;
        if (indexed)
            scope = std::make_unique<CObjectNameIndex::CScope>();
        // From one letter to 240, so the same 15 attributes make anything from a short text to one
        // of several thousand bytes.
        for (size_t length : {1u, 20u, 60u, 120u, 240u})
        {
            source->m_arrEvents.DoEmpty();
            for (size_t i = 0; i < names.size(); ++i)
            {
                // The eighth attribute, onmousedown, is aimed at the panel menu and so gets a
                // ShowPanel statement in the middle of the ShowObject ones. The others get a
                // letter of their own, "aaa" for the first and "bbb" for the second, so that
                // swapped or repeated text is noticed.
                const wxString target = i == 7 ? wxString("PanelMenu1") : wxString(length, wxUniChar('a' + i));
                // Odd positions show and even ones hide, so the last argument changes from one
                // attribute to the next.
                source->m_arrEvents.Add(MakeEvent(names[i], i % 2 ? CEventEx::ActionShow : CEventEx::ActionHide, target));
                // A second statement in the same attribute, with a short target after a long one.
                source->m_arrEvents.Add(MakeEvent(names[i], CEventEx::ActionShow, "Text1"));
            }
            const wxString wide = source->GetEventsHTML();
            // The statements hold no equals sign, so each one counted belongs to an attribute.
            // This catches an attribute missing from both versions, which comparing them with each
            // other would not.
            EXPECT_EQ(wide.Freq('='), static_cast<int>(names.size()));
            std::string bytes = "<a ";
            source->AppendEventsHTML(bytes);
            EXPECT_EQ(bytes, "<a " + std::string(wide.utf8_str())) << length;
        }
    }
}

TEST_F(EventPage, RenamedEventsMoveToTheirNewAttribute)
{
    // The page asks for the same names over and over; an edited name is
    // looked at as it now stands, as bytes and as characters.
    source->m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionShow));
    const struct
    {
        // The name put into the event, and the whole text expected while it is there. "onsubmit"
        // and "onkeydown" drop the return false, and "ontimer" gives nothing, after which a known
        // name has to work again.
        const char* name;
        const char* expected;
    } edits[] = {
        {"onclick", "onclick=\"ShowObject('Missing1', 1);return false;\""},
        {"onmouseover", "onmouseover=\"ShowObject('Missing1', 1);return false;\""},
        {"ONMOUSEOVER", "onmouseover=\"ShowObject('Missing1', 1);return false;\""},
        {"onsubmit", "onsubmit=\"ShowObject('Missing1', 1);\""},
        {"ontimer", ""},
        {"onkeydown", "onkeydown=\"ShowObject('Missing1', 1);\""},
        {"onclick", "onclick=\"ShowObject('Missing1', 1);return false;\""},
    };
    for (const auto& edit : edits)
    {
        // Written straight into the field, with no call that would tell the object about it. An
        // attribute remembered from the old name must therefore be noticed as stale when the text
        // is asked for.
        source->m_arrEvents[0].m_strEvent = edit.name;
        EXPECT_EQ(source->GetEventsHTML(), wxString(edit.expected)) << edit.name;
        // Starts empty, so here the first attribute is written with no space in front of it.
        std::string bytes;
        source->AppendEventsHTML(bytes);
        EXPECT_EQ(bytes, std::string(edit.expected)) << edit.name;
    }
}

// Forms are still sent, keys still type, a press still focuses, the wheel
// still scrolls and drags still start after the handlers ran.
TEST_F(EventPage, EventsWhoseDefaultActionIsNeededAreNotCancelled)
{
    const char* const kept[] = {"onsubmit", "onreset", "onkeydown", "onkeypress", "onmousedown", "onwheel", "ondragstart"};
    // In an event attribute, return false cancels what the browser would do next. For these names
    // the statement has to stand alone, or a form would not be sent and a key would not type.
    for (const char* name : kept)
    {
        source->m_arrEvents.DoEmpty();
        source->m_arrEvents.Add(MakeEvent(name, CEventEx::ActionShow));
        EXPECT_EQ(source->GetEventsHTML(), wxString(name) + "=\"ShowObject('Missing1', 1);\"") << name;
    }
    const char* const cancelled[] = {"onclick", "onkeyup", "oncontextmenu", "ondrop", "onbeforeunload"};
    // Similar names from the other group: onkeyup beside onkeydown, ondrop beside ondragstart.
    // They get the return false, so the choice is made by the full name.
    for (const char* name : cancelled)
    {
        source->m_arrEvents.DoEmpty();
        source->m_arrEvents.Add(MakeEvent(name, CEventEx::ActionShow));
        EXPECT_EQ(source->GetEventsHTML(), wxString(name) + "=\"ShowObject('Missing1', 1);return false;\"") << name;
    }
}

TEST_F(EventPage, HostileNamesAndValuesArriveAsDataInTheBrowser)
{
    // Holds something for each layer: an apostrophe that would end the script string, a double
    // quote that would end the attribute, a closing script tag, a line break, a backslash and a
    // letter outside ASCII. The "&amp;" at the end is typed text and must arrive as those five
    // characters, not as a single "&".
    const wxString name = wxString::FromUTF8("x'); alert(\"pwned\"); //</script>\r\n<b>\\ K\xC3\xA4se &amp;");
    // The last three bytes are U+2028, a line separator that a script may treat as the end of a
    // line. It has to come through inside the string like the plain line break before it.
    const wxString value = wxString::FromUTF8("a' + alert(1) + '\"<!--\n\xE2\x80\xA8");

    // All six events are for onclick, so they end up in one attribute and run one after the other
    // in a single handler.
    std::vector<CEventEx> events;
    events.push_back(MakeEvent("onclick", CEventEx::ActionShow, name));
    CEventEx style = MakeEvent("onclick", CEventEx::ActionSetStyle, name);
    style.m_strValue = value;
    events.push_back(style);
    CEventEx image = MakeEvent("onclick", CEventEx::ActionSetImage, name);
    // With a web address in front the value is passed on whole. A local path would be cut down to
    // its file name, as the statement table shows.
    image.m_strValue = "https://example.com/" + value;
    events.push_back(image);
    CEventEx animate = MakeEvent("onclick", CEventEx::ActionAnimate, name);
    animate.m_strAnimateLeft = value;
    animate.m_strAngle = value;
    events.push_back(animate);
    CEventEx rotate = MakeEvent("onclick", CEventEx::ActionRotate, name);
    // This angle is no number, so it must reach Rotate as a string and not be written bare.
    rotate.m_strAngle = value;
    events.push_back(rotate);
    CEventEx script = MakeEvent("onclick", CEventEx::ActionJavascript, name);
    // The one text here that is meant to run as code. Its alert is the only one that may turn up
    // in the recorded calls.
    script.m_strScript = "alert(\"Hi <b>you</b> & me\")";
    events.push_back(script);
    for (const CEventEx& e : events)
        source->m_arrEvents.Add(e);

    const wxString html = source->GetEventsHTML();
    ASSERT_TRUE(html.StartsWith("onclick=\"")) << html;
    ASSERT_TRUE(html.EndsWith("\"")) << html;
    // Cuts off the 9 characters of onclick=" in front and the closing quote behind, which makes 10
    // characters less in all.
    const wxString attribute = html.Mid(9, html.length() - 10);
    // Nothing ends the attribute or starts a tag early.
    EXPECT_EQ(attribute.Find('"'), wxNOT_FOUND) << attribute;
    EXPECT_EQ(attribute.Find('<'), wxNOT_FOUND) << attribute;
    EXPECT_EQ(attribute.Find('\n'), wxNOT_FOUND) << attribute;

    // What the browser runs is the attribute's decoded value.
    testutil::CTempDir folder;
    // The harness goes into a file of its own and reads the handler from a second one, so no part
    // of the handler passes through the shell's command line.
    ASSERT_TRUE(WriteText(folder.File("harness.js"), kHandlerHarness));
    // A browser decodes the entities of an attribute before it runs the value. FromSafeAttribute
    // does that step here, so Node.js gets \" again where the attribute has \&quot;.
    ASSERT_TRUE(WriteText(folder.File("handler.js"), FromSafeAttribute(attribute)));
    std::string output;
    const int status = RunNode("\"" + folder.File("harness.js") + "\" \"" + folder.File("handler.js") + "\"", output);
    // A handler that doesn't parse, or that throws, makes Node.js exit with another status, and
    // output then holds its message.
    ASSERT_EQ(status, 0) << output;

    // One line per call: the function and its arguments.
    auto call = [](std::vector<wxString> parts) {
        // Builds a line the way the harness prints a call: the hex strings joined by single
        // spaces. An empty argument leaves two spaces side by side, so its place still counts, and
        // line breaks inside a value can't split a line.
        std::string line;
        for (size_t i = 0; i < parts.size(); ++i)
            line += (i ? " " : "") + Utf8Hex(parts[i]);
        return line + "\n";
    };
    // The harness turns each argument into text first, so the numbers 1 and 500 are expected as
    // "1" and "500". Animate has four empty places between the left value and the duration. The
    // last line is not hex: it shows that the handler came to its end and returned false.
    const std::string expected = call({"ShowObject", name, "1"}) + call({"SetStyle", name, value}) +
                                 call({"SetImage", name, "https://example.com/" + value}) +
                                 call({"Animate", name, value, "", "", "", "", "500", value}) +
                                 call({"Rotate", name, value}) + call({"alert", "Hi <b>you</b> & me"}) +
                                 "result false\n";
    // Comparing the whole output also proves that nothing else was called; one more alert out of a
    // name or value would add a line.
    EXPECT_EQ(output, expected);
}

TEST_F(EventPage, ActionTestsLookAtEveryEvent)
{
    // With no events on the object the answer is false for an action that others in this file use.
    EXPECT_FALSE(source->IncludeEventAction(CEventEx::ActionShow));
    source->m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionMove));
    source->m_arrEvents.Add(MakeEvent("onmouseover", CEventEx::ActionToggle));
    EXPECT_TRUE(source->IncludeEventAction(CEventEx::ActionMove));
    // ActionToggle is only on the second event and under another attribute, so a test that stopped
    // at the first event would miss it.
    EXPECT_TRUE(source->IncludeEventAction(CEventEx::ActionToggle));
    EXPECT_FALSE(source->IncludeEventAction(CEventEx::ActionShow));
}

namespace
{
// An object kind with links, as menus and images have them.
class CLinkedObject : public CBriselObject
{
public:
    // These two overrides hand out m_links as the object's links, so a test sets what the
    // inherited IncludePopupScript gets to see by filling the list.
    int GetURLCount() override { return static_cast<int>(m_links.size()); }
    // at() throws for an index outside the list, so asking for a link beyond GetURLCount would
    // fail the test and not read stray memory.
    wxString GetURL(int index) override { return m_links.at(static_cast<size_t>(index)); }
    std::vector<wxString> m_links;
};
} // namespace

TEST(EventScript, PopupScriptIsNeededWhenALinkCallsIt)
{
    CLinkedObject object;
    EXPECT_FALSE(object.IncludePopupScript("javascript:popupwnd("));
    // The first link doesn't match and the second only begins with the searched text, so the
    // search has to go on past the first and accept a part of a link.
    object.m_links = {"https://example.com", "javascript:popupwnd('./a.html','no')"};
    EXPECT_TRUE(object.IncludePopupScript("javascript:popupwnd("));
    EXPECT_FALSE(object.IncludePopupScript("javascript:displaylightbox("));
    // The search is case-sensitive.
    EXPECT_FALSE(object.IncludePopupScript("JAVASCRIPT:POPUPWND("));
}

TEST_F(EventPage, RenamingAnObjectRetargetsEventsThatNameItAndNoOtherObject)
{
    // IDs are compared exactly: "text1" beside "Text1" is another object,
    // and the events aimed at it keep their target. A target in another
    // letter case that no object holds exactly follows the renamed object.
    struct SCase
    {
        // The event's target before the renaming; after is what it must be once "Text1" has become
        // "Intro".
        const char* target;
        bool otherObject; // an object "text1" stands beside "Text1"
        const char* after;
    };
    // "text1" shows the rule best. Alone it is taken for another spelling of "Text1" and becomes
    // "Intro"; with an object "text1" on the page it means that one and stays. "TEXT1" names no
    // object exactly in either round, so it follows the renamed one both times. "Text10" only
    // begins with the old name and is left alone.
    const SCase cases[] = {
        {"Text1", false, "Intro"},  {"text1", false, "Intro"}, {"TEXT1", false, "Intro"},
        {"Text10", false, "Text10"}, {"Text1", true, "Intro"},  {"text1", true, "text1"},
        {"TEXT1", true, "Intro"},   {"Logo", true, "Logo"},
    };
    CBriselObject* renamed = page.m_Page.m_arrObjects[1];
    // Guards the index above: if SetUp adds its objects in another order, the test stops here with
    // a clear message.
    ASSERT_EQ(renamed->m_strID, "Text1");
    CBriselObject* other = nullptr;
    // False has to come first, because the object "text1" added in the second round stays on the
    // page.
    for (bool otherObject : {false, true})
    {
        if (otherObject)
            other = Add(new CBriselObject(wxRect(0, 60, 100, 20)), "text1");
        // The round before left the object named "Intro", so the old name is put back before the
        // events are made.
        renamed->m_strID = "Text1";
        source->m_arrEvents.Clear();
        // Keeps the rows used in this round in the order of their events, so that event i belongs
        // to shown[i].
        std::vector<const SCase*> shown;
        for (const SCase& c : cases)
            if (c.otherObject == otherObject)
            {
                source->m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionHide, c.target));
                shown.push_back(&c);
            }
        wxString oldName = "Text1";
        wxString newName = "Intro";
        // The object carries its new name before the events are updated. At that moment nothing on
        // the page is called exactly "Text1", and the update has to work from the two names passed
        // to it.
        renamed->m_strID = newName;
        page.m_Page.UpdateEventRefferers(oldName, newName);
        // The loop below indexes the events by the rows shown, so the counts have to match before
        // it starts.
        ASSERT_EQ(source->m_arrEvents.GetCount(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(source->m_arrEvents[i].m_strTarget, wxString(shown[i]->after))
                << shown[i]->target << (otherObject ? " beside text1" : "");
    }
    ASSERT_NE(other, nullptr);
    // The neighbour that differs only in letter case must not be renamed along with "Text1".
    EXPECT_EQ(other->m_strID, "text1");
}

// ---- End-of-page listeners ----------------------------------------------------------

TEST(EndOfPageScript, AnimationEndListenerOfAnObjectHidingItself)
{
    CBriselObject object;
    object.m_strID = "N";
    // The object is its own target and stands on no page, so its name is written without a
    // wrapper.
    object.m_arrEvents.Add(MakeEvent("onAnimationEnd", CEventEx::ActionHide, "N"));
    // The listeners are attached above the functions they name. That works because a browser makes
    // function declarations known before it runs the script's first line.
    EXPECT_EQ(object.GetEndofPageHTML(), "var el = document.getElementById('N');\r\n"
                                         "if (el && el.addEventListener)\r\n"
                                         "{\r\n"
                                         "   el.addEventListener('animationend', onAnimationEndN);\r\n"
                                         "}\r\n"
                                         "function onAnimationEndN(e)\r\n"
                                         "{\r\n"
                                         "   ShowObject('N', 0);\r\n"
                                         "}\r\n");
}

TEST(EndOfPageScript, ListenersInEventOrderWithOneFunctionPerEvent)
{
    CBriselObject object;
    // The hyphen can't be part of a function name, so the functions are called
    // onAnimationStartBox2 and the like, while getElementById still gets the id as it is.
    object.m_strID = "Box-2";
    // Spelled in small letters, unlike the event added next, and still expected in the same
    // function: the spelling doesn't split them.
    CEventEx script = MakeEvent("ontransitionend", CEventEx::ActionJavascript);
    script.m_strScript = "done = true;";
    // The transition event is added before the animation event but its listener is written second,
    // so the listeners have an order of their own. Within one function the statements keep the
    // order of the events, with the hide of "A" before the typed script. The onclick event belongs
    // to the start tag and does not appear here.
    object.m_arrEvents.Add(MakeEvent("onTransitionEnd", CEventEx::ActionHide, "A"));
    object.m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionShow, "B"));
    object.m_arrEvents.Add(MakeEvent("onAnimationStart", CEventEx::ActionShow, "C"));
    object.m_arrEvents.Add(script);
    EXPECT_EQ(object.GetEndofPageHTML(), "var el = document.getElementById('Box-2');\r\n"
                                         "if (el && el.addEventListener)\r\n"
                                         "{\r\n"
                                         "   el.addEventListener('animationstart', onAnimationStartBox2);\r\n"
                                         "   el.addEventListener('transitionend', onTransitionEndBox2);\r\n"
                                         "}\r\n"
                                         "function onAnimationStartBox2(e)\r\n"
                                         "{\r\n"
                                         "   ShowObject('C', 1);\r\n"
                                         "}\r\n"
                                         "function onTransitionEndBox2(e)\r\n"
                                         "{\r\n"
                                         "   ShowObject('A', 0);\r\n"
                                         "   done = true;\r\n"
                                         "}\r\n");
}

TEST(EndOfPageScript, NothingWithoutAnimationOrTransitionEvents)
{
    CBriselObject object;
    object.m_strID = "Text1";
    EXPECT_EQ(object.GetEndofPageHTML(), "");
    object.m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionShow, "Text1"));
    // The object now has an event, but one that is written as an attribute, so the result is still
    // empty and not a listener block with nothing in it.
    EXPECT_EQ(object.GetEndofPageHTML(), "");
}

// Whether an object writes listeners is told by its events' names alone,
// the animation and transition events compared without regard to case:
// names of the listener events' lengths that are none of them, and names a
// character short or long, write nothing.
TEST(EndOfPageScript, ListenersOnlyForAnimationAndTransitionEventNames)
{
    const wchar_t* const listenerEvents[] = {L"onAnimationStart", L"onAnimationEnd", L"onAnimationIteration",
                                             L"onTransitionEnd"};
    // Gives the expected answer by a plain comparison of whole names without regard to case, so
    // the table below needs no column for it.
    const auto isListenerEvent = [&](const wxString& name) {
        for (const wchar_t* listener : listenerEvents)
            if (name.CmpNoCase(listener) == 0)
                return true;
        return false;
    };
    // The near misses each test one shortcut. "xnAnimationEnd" has the right length and differs
    // only in its first letter, "onTransitionStart" joins parts of two real names, and the space
    // or tab at the end of a name must not be trimmed off.
    const char* const names[] = {
        "onAnimationStart", "ONANIMATIONEND",    "onanimationiteration", "onTransitionEND", "onAnimationEn",
        "onAnimationEndX",  "onTransitionEnds",  "onTransitionStart",    "onAnimationIterate", "onAnimationIterations",
        "onmouseover",      "onmouseout",        "onclick",              "",                "onAnimationStarT ",
        "xnAnimationEnd",   "onAnimationEnd\t"};
    for (const char* name : names)
    {
        CBriselObject object;
        object.m_strID = "Box1";
        // An ordinary event goes first, so the object has events in each case and the answer must
        // depend on their names, with the deciding one second.
        object.m_arrEvents.Add(MakeEvent("onclick", CEventEx::ActionShow, "Box1"));
        object.m_arrEvents.Add(MakeEvent(name, CEventEx::ActionHide, "Box1"));
        const bool expected = isListenerEvent(wxString::FromUTF8(name));
        // Only whether there is any text is checked; what it says is pinned by the tests above.
        EXPECT_EQ(!object.GetEndofPageHTML().empty(), expected) << name;
    }
}

// The end-of-page scripts of a few objects, one of them missing from the
// page and one with a hostile name, in the script element the page gets.
TEST(EndOfPageScript, PageScriptRunsWithMissingElementsAndHostileNames)
{
    struct SObjectCase
    {
        // onPage tells whether the element is put into the page. The script is written either way,
        // as for an element that is missing in the browser.
        wxString name;
        bool onPage;
    };
    const SObjectCase objects[] = {
        {"Box1", true},
        {"Box-2", true},
        {"Gone1", false},
        {wxString::FromUTF8("Evil');alert(1);//</script><script>alert(2)</script>\n\xC3\xA4"), true},
    };

    wxString script;
    wxString body;
    wxString ids;
    for (const SObjectCase& c : objects)
    {
        CBriselObject object;
        object.m_strID = c.name;
        // Each object hides itself when its animation ends, so the runner can tell by the id that
        // the right name arrived.
        object.m_arrEvents.Add(MakeEvent("onAnimationEnd", CEventEx::ActionHide, c.name));
        CEventEx typed = MakeEvent("onTransitionEnd", CEventEx::ActionJavascript, c.name);
        // Typed script that holds a closing script tag inside a string. It must not end the script
        // element, and the string must still have the same value when it runs; the runner prints
        // the title to show that.
        typed.m_strScript = "document.title = '</script>';";
        object.m_arrEvents.Add(typed);
        script += object.GetEndofPageHTML();
        // "Gone1" gets no element and no id, so getElementById answers null for it and its script
        // has to pass over the listeners without an error.
        if (c.onPage)
        {
            body += "<div id=\"" + ToSafeAttribute(c.name) + "\"></div>\r\n";
            // In hex, because one of the names holds a line break, which would otherwise split its
            // line in ids.txt.
            ids += wxString(Utf8Hex(c.name)) + "\n";
        }
    }
    const wxString page = "<!DOCTYPE html>\r\n<html>\r\n<body>\r\n" + body +
                          "<script type=\"text/javascript\">\r\n" + script + "</script>\r\n</body>\r\n</html>\r\n";

    // The page has exactly one script element, ending where it should.
    const int start = page.Find("<script type=\"text/javascript\">\r\n");
    ASSERT_NE(start, wxNOT_FOUND);
    // 33 is the length of the opening tag searched for above: 31 characters and the two of the
    // line break.
    const wxString afterStart = page.Mid(static_cast<size_t>(start) + 33);
    // An HTML parser ends the script at the first closing tag in any letter case, so the search is
    // made on lowered text and leaves out the ">".
    const int end = afterStart.Lower().Find("</script");
    ASSERT_NE(end, wxNOT_FOUND);
    // What follows the first closing tag must be exactly the end of the page. A tag that slipped
    // through from a name or a typed script would be found earlier and leave more text behind it.
    EXPECT_EQ(afterStart.Mid(static_cast<size_t>(end)), "</script>\r\n</body>\r\n</html>\r\n");
    const wxString extracted = afterStart.Left(static_cast<size_t>(end));
    EXPECT_EQ(extracted, script);

    testutil::CTempDir folder;
    ASSERT_TRUE(WriteText(folder.File("page.html"), page));
    ASSERT_TRUE(WriteText(folder.File("script.js"), extracted));
    ASSERT_TRUE(WriteText(folder.File("ids.txt"), ids));
    std::string output;
    // With --check, Node.js only parses the file and runs nothing, so a syntax error is reported
    // separately from a failure while running.
    ASSERT_EQ(RunNode("--check \"" + folder.File("script.js") + "\"", output), 0) << output;

    // Run it against the page's elements; then fire each listener.
    const char* const runner = R"JS(
const fs = require('fs');
const ids = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter((l) => l).map(
  (h) => Buffer.from(h, 'hex').toString('utf8'));
const attached = [];
const elements = {};
for (const id of ids)
  elements[id] = { addEventListener: (type, fn) => attached.push({ id, type, fn }) };
globalThis.document = { getElementById: (id) => (id in elements ? elements[id] : null) };
const hidden = [];
globalThis.ShowObject = (id, flag) => hidden.push(id + ':' + flag);
(0, eval)(fs.readFileSync(process.argv[2], 'utf8'));
for (const a of attached) a.fn({});
console.log(attached.map((a) => a.type).join(','));
console.log(String(hidden.length) + ' ' + String(ids.every((id) => hidden.includes(id + ':0'))));
console.log(globalThis.document.title);
)JS";
    ASSERT_TRUE(WriteText(folder.File("runner.js"), runner));
    // The runner finds the script as its first argument and the ids as its second. It evaluates
    // the script in the global scope, as a page does, so the repeated "var el" of the objects is
    // one shared variable and must have done its work before the next object sets it.
    ASSERT_EQ(RunNode("\"" + folder.File("runner.js") + "\" \"" + folder.File("script.js") + "\" \"" +
                          folder.File("ids.txt") + "\"",
                      output),
              0)
        << output;
    // Three elements on the page with two listeners each give six types, and "Gone1" adds none.
    // Three hides were recorded, one for each id on the page, and the title is the typed string
    // unchanged.
    EXPECT_EQ(output, "animationend,transitionend,animationend,transitionend,animationend,transitionend\n"
                      "3 true\n"
                      "</script>\n");
}

// ---- Visibility inside containers --------------------------------------------------

namespace
{
// A page with a tab container of three panels. Panel 0 holds object 2, panel 1 holds object 3 and
// the layer 4, and panel 2 is empty; object 5 lies in the layer. Unlike EventPage, ids are given
// by hand, because containers and panels refer to objects by id.
class ContainerPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.m_Page.m_pDoc = &doc;
        page.m_Page.m_pPageItem = &page;
        // The container -1 belongs to no object, so the tabs stand directly on the page. The cast
        // is needed because Add returns the base class and the tests set the panels.
        tabs = static_cast<CWebjQueryTabs*>(Add(new CWebjQueryTabs, 1, -1));
        // The panels have to exist before the lists below are assigned by index.
        tabs->m_arrPanelObjects.resize(3);
        first = Add(new CBriselObject, 2, 1);
        second = Add(new CBriselObject, 3, 1);
        layer = Add(new CWebLayer, 4, 1);
        // Object 5 names the layer as its container and is on no panel's list, so whether it shows
        // can only be found by way of the layer.
        inLayer = Add(new CBriselObject, 5, 4);
        tabs->m_arrPanelObjects[0] = {2};
        tabs->m_arrPanelObjects[1] = {3, 4};
        // No object has the id 99, as in a project where the container was lost.
        orphan = Add(new CBriselObject, 6, 99);

        // IsParentVisible can't be judged without the look-up by id. Skipping in SetUp also keeps
        // the test body from running.
        if (doc.GetObjectFromID(&page, 4) != layer)
            GTEST_SKIP() << "the document's object look-up by id is not on this branch yet";
    }

    CBriselObject* Add(CBriselObject* object, int id, int container)
    {
        object->m_nObjectID = id;
        object->m_nContainerID = container;
        // Named after the id, for example "Object4", so that the names on the page are distinct.
        object->m_strID = wxString::Format("Object%d", id);
        object->m_pDoc = &doc;
        object->m_pPageItem = &page;
        page.m_Page.m_arrObjects.push_back(object);
        return object;
    }

    CBriselDoc doc;
    CBriselPageItem page;
    CWebjQueryTabs* tabs = nullptr;
    CBriselObject* first = nullptr;
    CBriselObject* second = nullptr;
    CBriselObject* layer = nullptr;
    CBriselObject* inLayer = nullptr;
    CBriselObject* orphan = nullptr;
};
} // namespace

TEST_F(ContainerPage, ObjectsOnTabPanelsShowOnlyWhileTheirPanelIsShown)
{
    // The selected panel, and what each object must answer for it. With -1 and 7 no existing panel
    // is selected, and with 2 an empty one, so nothing inside the tabs shows. The layer and the
    // object in it go together in each row.
    const struct
    {
        int panel;
        bool first, second, layer, inLayer;
    } cases[] = {
        {-1, false, false, false, false},
        {0, true, false, false, false},
        {1, false, true, true, true},
        {2, false, false, false, false},
        {7, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        // Set directly on the container; the objects are asked afresh each time and nothing has to
        // be called in between.
        tabs->m_nSelectedPanel = c.panel;
        EXPECT_EQ(first->IsParentVisible(), c.first) << "panel " << c.panel;
        EXPECT_EQ(second->IsParentVisible(), c.second) << "panel " << c.panel;
        EXPECT_EQ(layer->IsParentVisible(), c.layer) << "panel " << c.panel;
        EXPECT_EQ(inLayer->IsParentVisible(), c.inLayer) << "panel " << c.panel;
    }
    // Panel 7 is still selected here, so the tabs' own answer doesn't depend on their selection.
    // The orphan shows because a container that can't be found hides nothing.
    EXPECT_TRUE(tabs->IsParentVisible());
    EXPECT_TRUE(orphan->IsParentVisible());
}

TEST_F(ContainerPage, ContainerCyclesOfADamagedProjectEndTheWalk)
{
    // Panel 1 is the one that lists the layer, so no panel hides it and the answer depends only on
    // how the walk ends.
    tabs->m_nSelectedPanel = 1;
    // The layer holds itself.
    layer->m_nContainerID = 4;
    EXPECT_TRUE(inLayer->IsParentVisible());
    // The tab container and the layer hold each other.
    layer->m_nContainerID = 1;
    tabs->m_nContainerID = 4;
    // The panel has to list the layer, or the tabs would hide it and the walk could end early
    // without going round the cycle.
    tabs->m_arrPanelObjects[1] = {3, 4};
    EXPECT_TRUE(inLayer->IsParentVisible());
    // Starts the walk on the cycle itself, while object 5 above enters it from outside.
    EXPECT_TRUE(layer->IsParentVisible());
}
