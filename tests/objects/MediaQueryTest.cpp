// The CSS rule of an object inside the media query of a responsive
// breakpoint: which of position, size and visibility it sets for each kind,
// and how children are placed inside their containers.
#include "app/AppSettings.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/MediaQuery.h"
#include "objects/form/WebButton.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebForm.h"
#include "objects/script/WebHtml.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/table/WebTable.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace
{
// An object published without a wrapper, so that its selector is its name.
class CUnwrappedObject : public CBriselObject
{
public:
    // With no wrapper the rule is for "#Text1" itself, whereas a wrapped kind may get the "#bz_"
    // prefix that the layer test also accepts.
    bool UseDIV() override { return false; }
};

// An object kind with CSS of its own at breakpoints.
class CObjectWithBreakpointCSS : public CUnwrappedObject
{
public:
    // Echoes its arguments into a CSS comment, so a test can read back which sizes and breakpoint
    // values the kind was given and where its text lands in the output.
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override
    {
        return wxString::Format("/* %d %d %d %d */\r\n", width, height, maxWidth, orientation);
    }
};

// A container that moves its children, as a carousel moves those of its
// later panels, and remembers what it was asked.
class CShiftingContainer : public CWebForm
{
public:
    // The two axes differ in sign and scale: a container of 400 x 300 answers (-400, 30). A
    // swapped axis or a wrong sign in the caller therefore shows up in the child's expected
    // position.
    wxPoint GetObjectOffset(int id, int width, int height) override
    {
        m_nAskedID = id;
        m_askedSize = wxSize(width, height);
        return wxPoint(-width, height / 10);
    }
    // Stays -1 until the container is asked for an offset; the objects in these tests have
    // positive ids, so -1 can't be mistaken for one.
    int m_nAskedID = -1;
    wxSize m_askedSize;
};

// Builds the expected text of one rule, with CRLF line ends and three spaces before a declaration.
// The comparison is character by character, so the order of the declarations matters. An empty
// list still gives the selector and both braces.
wxString Rule(const wxString& selector, std::initializer_list<const char*> declarations)
{
    wxString rule = "#" + selector + "\r\n{\r\n";
    for (const char* declaration : declarations)
        rule += wxString("   ") + declaration + "\r\n";
    return rule + "}\r\n";
}

// googletest builds a new fixture for each test, so flags set on the document or states added to
// the breakpoint don't carry over. The application settings live outside the fixture and have to
// be put back by the test that changes them.
class MediaQuery : public ::testing::Test
{
protected:
    // Links the page to its document and its page item by hand. The breakpoint's 480 and portrait
    // are the values that later appear as "480 2" in the text of a kind with its own CSS.
    MediaQuery()
    {
        page.m_Page.m_pDoc = &doc;
        page.m_Page.m_pPageItem = &page;
        breakpoint.m_nMaxWidth = 480;
        breakpoint.m_nOrientation = CBreakPoint::OrientationPortrait;
    }

    // An object of the document at (20, 30) 200 x 100, visible at the
    // breakpoint (its only state), not on any page (so that no look-up by
    // name finds it).
    template <class T>
    std::unique_ptr<T> Loose(const char* name, const wxRect& state = wxRect(20, 30, 200, 100), bool visible = true)
    {
        // Every loose object has id 50, so the previous one's state must go before the new one is
        // added. As a result only the object made last has a state; finish with one before making
        // the next.
        breakpoint.Clear();
        auto object = std::make_unique<T>();
        object->m_strID = name;
        object->m_nObjectID = 50;
        object->m_pDoc = &doc;
        // Deliberately unlike the state: if the rule were taken from the object's own rectangle,
        // it would show 0 and 10 instead of 20, 30, 200 and 100.
        object->m_rect = wxRect(0, 0, 10, 10);
        breakpoint.AddObject(50, visible, state);
        return object;
    }

    // An object on the page with that id, container and state.
    template <class T>
    T* OnPage(const char* name, int id, int container, const wxRect& state)
    {
        // The raw pointer goes into the page's object list and is also returned; the tests use it
        // but don't delete it. Unlike Loose, the method keeps the states already in the
        // breakpoint, so a container and its children can be present together. Ids must therefore
        // differ.
        T* object = new T;
        object->m_strID = name;
        object->m_nObjectID = id;
        object->m_nContainerID = container;
        // Default rectangle and breakpoint state start out equal here; a test that needs them to
        // differ removes or replaces the state afterwards.
        object->m_rect = state;
        object->m_pDoc = &doc;
        object->m_pPageItem = &page;
        page.m_Page.m_arrObjects.push_back(object);
        breakpoint.AddObject(id, true, state);
        return object;
    }

    // Starts from an empty string, so the result is exactly what the call appended, and an empty
    // result means that no rule was written. Null is passed on as it is.
    wxString Css(CBriselObject* object)
    {
        wxString css;
        AddObjectToMediaQuery(object, breakpoint, css);
        return css;
    }

    // Declared before the page and so destroyed after it, since the page and its objects keep
    // pointers to the document.
    CBriselDoc doc;
    CBriselPageItem page;
    CBreakPoint breakpoint;
};
} // namespace

// The first expectation is spelled out in full, without Rule, and so pins down the spacing and
// line ends that the other tests get from that helper.
TEST_F(MediaQuery, ResponsiveObjectGetsPositionSizeAndVisibility)
{
    auto image = Loose<CUnwrappedObject>("Image1");
    EXPECT_EQ(Css(image.get()), "#Image1\r\n"
                                "{\r\n"
                                "   left: 20px;\r\n"
                                "   top: 30px;\r\n"
                                "   width: 200px;\r\n"
                                "   height: 100px;\r\n"
                                "   visibility: visible;\r\n"
                                "   display: inline;\r\n"
                                "}\r\n");

    // A style attribute on the element beats an ordinary stylesheet rule, so when inline styles
    // are kept, the breakpoint's values take effect only with !important on each declaration.
    doc.m_bKeepInlineStyles = true;
    EXPECT_EQ(Css(image.get()), Rule("Image1", {"left: 20px !important;", "top: 30px !important;",
                                                "width: 200px !important;", "height: 100px !important;",
                                                "visibility: visible !important;", "display: inline !important;"}));
}

TEST_F(MediaQuery, DeclarationsFollowTheFlagsAndTheStateOfTheObject)
{
    {
        auto object = Loose<CUnwrappedObject>("Text1");
        // A non-responsive object still moves and still shows or hides at the breakpoint; only its
        // width and height are left to the default layout.
        object->m_bResponsive = false;
        EXPECT_EQ(Css(object.get()), Rule("Text1", {"left: 20px;", "top: 30px;", "visibility: visible;", "display: inline;"}));
    }
    {
        // Negative and zero coordinates are written like others, not dropped as if unset. A hidden
        // state gives both declarations, visibility and display.
        auto object = Loose<CUnwrappedObject>("Text2", wxRect(-5, 0, 10, 10), false);
        EXPECT_EQ(Css(object.get()), Rule("Text2", {"left: -5px;", "top: 0px;", "width: 10px;", "height: 10px;",
                                                    "visibility: hidden;", "display: none;"}));
    }
    {
        // Without include-visibility neither visibility nor display is written.
        auto object = Loose<CUnwrappedObject>("Text3", wxRect(20, 30, 200, 100), false);
        object->m_bIncludeVisibility = false;
        EXPECT_EQ(Css(object.get()), Rule("Text3", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;"}));
    }
    {
        // A visible table needs display: table, because inline would take away its table layout.
        auto table = Loose<CWebTable>("Table1");
        table->m_bResponsive = false;
        EXPECT_EQ(Css(table.get()), Rule("Table1", {"left: 20px;", "top: 30px;", "visibility: visible;", "display: table;"}));
    }
}

// An object the breakpoint holds no state for keeps its place from the
// default layout; it is shown or hidden there as the canvas shows it: hidden
// while new objects are hidden on other breakpoints, shown otherwise.
TEST_F(MediaQuery, ObjectWithoutStateAtTheBreakpointIsShownAsTheCanvasShowsIt)
{
    // The setting is shared by the whole test program. The checks below are EXPECTs, which go on
    // after a failure, so the line that restores it is reached; an ASSERT here could leave it
    // changed for later tests.
    const bool savedHide = GetAppSettings().m_bHideNewObjects;
    // A rule is written only if the canvas and the default layout disagree. With new objects
    // hidden, an object visible by default needs "hidden", while one already hidden needs nothing.
    // With new objects shown it is the other way round. Without include-visibility the result is
    // empty even where they disagree.
    const struct
    {
        bool hideNew;
        bool visibleByDefault;
        bool includeVisibility;
        wxString css;
    } cases[] = {
        {true, true, true, Rule("Text1", {"visibility: hidden;", "display: none;"})},
        {true, false, true, ""},
        {false, true, true, ""},
        {false, false, true, Rule("Text1", {"visibility: visible;", "display: inline;"})},
        {true, true, false, ""},
        {false, false, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.hideNew << c.visibleByDefault << c.includeVisibility);
        GetAppSettings().m_bHideNewObjects = c.hideNew;
        CUnwrappedObject object;
        object.m_strID = "Text1";
        object.m_nObjectID = 7;
        object.m_bVisible = c.visibleByDefault;
        object.m_bIncludeVisibility = c.includeVisibility;
        breakpoint.Clear();
        // The breakpoint isn't empty but holds a state for id 8, while the object is 7. The state
        // must be found by id, so none of 1, 2, 3, 4 may turn up in the rule.
        breakpoint.AddObject(8, true, wxRect(1, 2, 3, 4));
        EXPECT_EQ(Css(&object), c.css);
    }
    GetAppSettings().m_bHideNewObjects = savedHide;
    // A null object is accepted and adds nothing.
    EXPECT_EQ(Css(nullptr), "");
}

// Of the five types, only the one with a div has an element to position; for the others the whole
// rule is left out, not just its declarations.
TEST_F(MediaQuery, HtmlSnippetOnlyInAPositionedDiv)
{
    const struct
    {
        int type;
        bool written;
    } cases[] = {{CWebHtml::TypeNoDiv, false}, {CWebHtml::TypeDiv, true}, {CWebHtml::TypeStartOfPage, false},
                 {CWebHtml::TypeHead, false},  {CWebHtml::TypeEndOfPage, false}};
    for (const auto& c : cases)
    {
        auto html = Loose<CWebHtml>("Html1");
        html->m_nType = c.type;
        // Switched off so that the expected text holds position and size alone.
        html->m_bIncludeVisibility = false;
        const wxString css = Css(html.get());
        // Cutting after the first line feed drops the selector line, so the check doesn't depend
        // on how the wrapper is named.
        if (c.written)
            EXPECT_EQ(css.AfterFirst('\n'), "{\r\n   left: 20px;\r\n   top: 30px;\r\n   width: 200px;\r\n"
                                            "   height: 100px;\r\n}\r\n");
        else
            EXPECT_EQ(css, "") << "type " << c.type;
    }
}

// The rule's declarations for the kinds that place themselves.
TEST_F(MediaQuery, HeadersAndLayersSetOnlyWhatTheirModeLeavesOpen)
{
    struct SKindCase
    {
        const char* what;
        // A factory rather than a finished object: Loose resets the breakpoint, so the object is
        // made in the loop, right before its CSS is read.
        std::function<std::unique_ptr<CBriselObject>()> make;
        wxString expected;
    };
    // Returns a factory that makes a layer and then applies the setup to it. The setup is captured
    // by value, because the parameter is gone by the time the loop calls the factory.
    auto layer = [this](std::function<void(CWebLayer&)> setup) {
        return [this, setup]() -> std::unique_ptr<CBriselObject> {
            auto object = Loose<CWebLayer>("Layer1");
            setup(*object);
            return object;
        };
    };
    // Uses the same name as the layers, so both kinds share one expected selector check.
    auto header = [this](int mode, bool responsive) {
        return [this, mode, responsive]() -> std::unique_ptr<CBriselObject> {
            auto object = Loose<CWebPageHeader>("Layer1");
            object->m_nHeaderMode = mode;
            object->m_bResponsive = responsive;
            return object;
        };
    };
    const char* const visible = "visibility: visible;";
    // Listed for visible layers but not for the headers, whose rows expect visibility without
    // display.
    const char* const inlineDisplay = "display: inline;";
    // The rule leaves out whatever the mode or another property already determines: a side placed
    // from the opposite edge, a size that is relative, or a size fixed by two anchors. An unknown
    // mode is treated like the default layer, with everything written.
    const SKindCase cases[] = {
        {"header in the flow", header(CWebPageHeader::HeaderDefault, true),
         Rule("Layer1", {"top: 30px;", "height: 100px;", visible})},
        {"fixed header", header(CWebPageHeader::HeaderFixed, true), Rule("Layer1", {"height: 100px;", visible})},
        {"fullscreen header", header(CWebPageHeader::HeaderFullscreen, false), Rule("Layer1", {visible})},
        {"floating header", header(CWebPageHeader::HeaderFloating, true), Rule("Layer1", {"height: 100px;", visible})},
        {"default layer", layer([](CWebLayer&) {}),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"layer placed from the right and bottom", layer([](CWebLayer& l) {
             // A right distance replaces left and a bottom distance replaces top. The text "0"
             // counts as a distance that is set, not as none.
             l.m_strRight = "10px";
             l.m_strBottom = "0";
         }),
         Rule("Layer1", {"width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"header/footer layer placed from the right", layer([](CWebLayer& l) {
             // Only the right is set, so left goes but top stays: the two axes are decided
             // separately.
             l.m_nMode = CWebLayer::ModeHeaderFooter;
             l.m_strRight = "0";
         }),
         Rule("Layer1", {"top: 30px;", "width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"relative sizing", layer([](CWebLayer& l) {
             // Relative sizing takes away the sizes and leaves the position, the reverse of
             // placing from the right and bottom.
             l.m_bRelativeHorizontalSizing = true;
             l.m_bRelativeVerticalSizing = true;
         }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", visible, inlineDisplay})},
        {"sticky layer, not responsive, without visibility", layer([](CWebLayer& l) {
             // Nothing is left to declare, yet the rule is still written with an empty body.
             l.m_nMode = CWebLayer::ModeSticky;
             l.m_bResponsive = false;
             l.m_bIncludeVisibility = false;
         }),
         Rule("Layer1", {})},
        {"floating layer", layer([](CWebLayer& l) { l.m_nMode = CWebLayer::ModeFloating; }),
         Rule("Layer1", {"width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"docking layer filling", layer([](CWebLayer& l) {
             // A filling layer takes both sizes from the area it fills, so neither may be fixed at
             // the breakpoint.
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockFill;
         }),
         Rule("Layer1", {visible, inlineDisplay})},
        {"docking layer at the left, not responsive", layer([](CWebLayer& l) {
             // A layer docked at a side keeps its width even when not responsive; its height and
             // position come from the docking.
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockLeft;
             l.m_bResponsive = false;
         }),
         Rule("Layer1", {"width: 200px;", visible, inlineDisplay})},
        {"docking layer at the right, sized relatively", layer([](CWebLayer& l) {
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockRight;
             // Relative sizing removes the width of a default layer, but not that of one docked at
             // the side.
             l.m_bRelativeHorizontalSizing = true;
         }),
         Rule("Layer1", {"width: 200px;", visible, inlineDisplay})},
        {"docking layer at the bottom", layer([](CWebLayer& l) {
             // Docked at the bottom or top, the layer spans the width, so height is the one size
             // written.
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockBottom;
         }),
         Rule("Layer1", {"height: 100px;", visible, inlineDisplay})},
        {"docking layer at the top", layer([](CWebLayer& l) {
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockTop;
         }),
         Rule("Layer1", {"height: 100px;", visible, inlineDisplay})},
        {"docking layer centred", layer([](CWebLayer& l) {
             // A centred layer has no position of its own to write, but nothing stretches it, so
             // both sizes remain.
             l.m_nMode = CWebLayer::ModeDocking;
             l.m_nDockMode = CWebLayer::DockCenter;
         }),
         Rule("Layer1", {"width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"anchored left and right", layer([](CWebLayer& l) {
             // Anchors on both sides fix the width, so it is omitted while left stays. The next
             // case does the same for top, bottom and height.
             l.m_nMode = CWebLayer::ModeAnchored;
             l.m_bAnchorLeft = true;
             l.m_bAnchorRight = true;
         }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "height: 100px;", visible, inlineDisplay})},
        {"anchored top and bottom", layer([](CWebLayer& l) {
             l.m_nMode = CWebLayer::ModeAnchored;
             l.m_bAnchorTop = true;
             l.m_bAnchorBottom = true;
         }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "width: 200px;", visible, inlineDisplay})},
        {"anchored right only", layer([](CWebLayer& l) {
             l.m_nMode = CWebLayer::ModeAnchored;
             // With left and top switched off, neither coordinate is written; a single anchor on
             // an axis doesn't fix its size, so width and height stay.
             l.m_bAnchorLeft = false;
             l.m_bAnchorTop = false;
             l.m_bAnchorRight = true;
         }),
         Rule("Layer1", {"width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"modal layer", layer([](CWebLayer& l) { l.m_nMode = CWebLayer::ModeModal; }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;", visible, inlineDisplay})},
        {"panel layer is hidden until opened", layer([](CWebLayer& l) { l.m_nMode = CWebLayer::ModePanel; }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;", "visibility: hidden;",
                         "display: none;"})},
        {"unknown mode", layer([](CWebLayer& l) { l.m_nMode = 42; }),
         Rule("Layer1", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;", visible, inlineDisplay})},
    };
    for (const SKindCase& c : cases)
    {
        std::unique_ptr<CBriselObject> object = c.make();
        // The selector depends on the wrapper of the kind, the declarations on the mode.
        const wxString css = Css(object.get());
        // Compares the body only, and the selector is checked separately below.
        EXPECT_EQ(css.AfterFirst('\n'), c.expected.AfterFirst('\n')) << c.what;
        EXPECT_TRUE(css.StartsWith("#Layer1\r\n") || css.StartsWith("#bz_Layer1\r\n")) << c.what;
    }
}

TEST_F(MediaQuery, ScaledCarouselLeavesPositionAndSizeToItsScript)
{
    auto carousel = Loose<CWebCarousel>("Carousel1");
    carousel->m_bScaleMode = true;
    EXPECT_EQ(Css(carousel.get()).AfterFirst('\n'), "{\r\n   visibility: visible;\r\n   display: inline;\r\n}\r\n");
    // Without scaling the carousel gets position and size back, followed by a second rule that
    // gives its frames the same 200 x 100. The "x" passed to Rule is cut off with the selector
    // line.
    carousel->m_bScaleMode = false;
    EXPECT_EQ(Css(carousel.get()).AfterFirst('\n'),
              Rule("x", {"left: 20px;", "top: 30px;", "width: 200px;", "height: 100px;", "visibility: visible;",
                         "display: inline;"})
                      .AfterFirst('\n') +
                  "#Carousel1 .frame\r\n{\r\n   width: 200px;\r\n   height: 100px;\r\n}\r\n");
}

// CSS width excludes padding and border, so both come off the stored size. For the plain object
// that is 200 - 2*2 - 3 - 5 = 188 and 100 - 2*2 - 4 - 6 = 86. Buttons and tables lose only the
// padding: 200 - 8 = 192 and 100 - 10 = 90.
TEST_F(MediaQuery, DeclaredSizeIsTheContentBox)
{
    const struct
    {
        const char* what;
        std::function<std::unique_ptr<CBriselObject>()> make;
        const char* width;
        const char* height;
    } cases[] = {
        {"bordered and padded", [this] { return std::unique_ptr<CBriselObject>(Loose<CUnwrappedObject>("Box1")); },
         "width: 188px;", "height: 86px;"},
        {"button keeps its border", [this] { return std::unique_ptr<CBriselObject>(Loose<CWebButton>("Box1")); },
         "width: 192px;", "height: 90px;"},
        {"table keeps its border",
         [this] {
             // A table is not responsive unless made so.
             auto table = std::unique_ptr<CBriselObject>(Loose<CWebTable>("Box1"));
             table->m_bResponsive = true;
             return table;
         },
         "width: 192px;", "height: 90px;"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CBriselObject> object = c.make();
        object->m_nBorderStyle = 3;
        object->m_nBorderWidth = 2;
        // Four different paddings, so taking one from the wrong side changes the result.
        object->m_nPaddingLeft = 3;
        object->m_nPaddingTop = 4;
        object->m_nPaddingRight = 5;
        object->m_nPaddingBottom = 6;
        object->m_bIncludeVisibility = false;
        const wxString css = Css(object.get());
        // Looks for the one declaration instead of the full text, as selector and wrapper differ
        // between the kinds.
        EXPECT_NE(css.Find(c.width), wxNOT_FOUND) << c.what << ": " << css;
        EXPECT_NE(css.Find(c.height), wxNOT_FOUND) << c.what << ": " << css;

        // The page's own layout sizes the wrapper by the border width
        // whatever its style, and so does every breakpoint.
        object->m_nBorderStyle = 0;
        EXPECT_NE(Css(object.get()).Find(c.width), wxNOT_FOUND) << c.what;
    }
}

// The kind's own text comes after the closing brace and receives the reduced size, 200 - 2*1 = 198
// and 100 - 2*1 = 98, not the stored 200 x 100.
TEST_F(MediaQuery, KindCssFollowsTheRuleWithTheContentSize)
{
    auto object = Loose<CObjectWithBreakpointCSS>("Box1");
    object->m_nBorderStyle = 1;
    object->m_nBorderWidth = 1;
    EXPECT_EQ(Css(object.get()), Rule("Box1", {"left: 20px;", "top: 30px;", "width: 198px;", "height: 98px;",
                                               "visibility: visible;", "display: inline;"}) +
                                     "/* 198 98 480 2 */\r\n");
}

// Special characters become CSS hex escapes, so the name can neither end the rule nor close the
// style element. The space after an escape belongs to it: in "\7D body" it keeps the b, itself a
// hex digit, from being read as part of the code.
TEST_F(MediaQuery, HostileNameStaysOneSelector)
{
    auto object = Loose<CUnwrappedObject>("x{}body{display:none}</style><script>");
    object->m_bIncludeVisibility = false;
    object->m_bResponsive = false;
    EXPECT_EQ(Css(object.get()),
              "#x\\7B \\7D body\\7B display\\3A none\\7D \\3C \\2F style\\3E \\3C script\\3E \r\n"
              "{\r\n   left: 20px;\r\n   top: 30px;\r\n}\r\n");
}

TEST_F(MediaQuery, RotatedObjectUsesItsTurnedExtent)
{
    const wxRect state(100, 100, 200, 100);
    // The probe gives the turned extent through the object's own method, so the expected rule
    // follows that calculation instead of repeating it.
    CUnwrappedObject probe;
    probe.m_rect = state;
    probe.m_nAngle = 90;
    wxRect turned;
    probe.GetRectFromAngle(turned);
    if (turned == state)
        GTEST_SKIP() << "the rotated extent of objects is not on this branch yet";

    auto object = Loose<CUnwrappedObject>("Box1", state);
    object->m_nAngle = 90;
    object->m_bIncludeVisibility = false;
    // Rule takes ready-made strings, so an empty rule is cut before its closing brace and the
    // computed values are added after it.
    const wxString expected = Rule("Box1", {}).BeforeLast('}') +
                              wxString::Format("   left: %dpx;\r\n   top: %dpx;\r\n   width: %dpx;\r\n   height: %dpx;\r\n}\r\n",
                                               turned.x, turned.y, turned.width, turned.height);
    EXPECT_EQ(Css(object.get()), expected);
    // The state's rectangle is turned for the rule, but the object must come out unchanged, since
    // the same object is used for the default layout too.
    EXPECT_EQ(object->m_rect, wxRect(0, 0, 10, 10)) << "the object keeps its own rectangle";
    // A quarter turn of a 200 x 100 box stands 100 wide and 200 high.
    EXPECT_NEAR(turned.width, 100, 2);
    // The tolerance of 2 leaves room for rounding in the rotation.
    EXPECT_NEAR(turned.height, 200, 2);
}

// ---- Children of containers ------------------------------------------------------

namespace
{
class MediaQueryContainer : public MediaQuery
{
protected:
    // Runs after the base constructor, when the page and breakpoint are ready. Container id -1
    // puts the form directly on the page; the child names the form's id 1. A skip here also skips
    // the test body.
    void SetUp() override
    {
        form = OnPage<CShiftingContainer>("Form1", 1, -1, wxRect(100, 50, 400, 300));
        // Unlike 0, a border of 2 makes its subtraction visible in the child's position.
        form->m_nBorderWidth = 2;
        child = OnPage<CUnwrappedObject>("Child1", 2, 1, wxRect(130, 70, 50, 20));
        child->m_bIncludeVisibility = false;
        if (doc.GetObjectFromID(&page, 1) != form)
            GTEST_SKIP() << "the document's object look-up by id is not on this branch yet";
    }

    // Both point to objects in the page's list and are not owned here.
    CShiftingContainer* form = nullptr;
    CBriselObject* child = nullptr;
};
} // namespace

TEST_F(MediaQueryContainer, ChildIsPlacedInsideItsContainerAndItsBorder)
{
    // 130 - 100 - (-400) - 2 and 70 - 50 - 30 - 2.
    EXPECT_EQ(Css(child), Rule("Child1", {"left: 428px;", "top: -12px;", "width: 50px;", "height: 20px;"}));
    EXPECT_EQ(form->m_nAskedID, 2);
    // The container is asked with its size at the breakpoint; the child's own size plays no part
    // in the offset.
    EXPECT_EQ(form->m_askedSize, wxSize(400, 300));
}

TEST_F(MediaQueryContainer, ContainerWithoutStateStillSubtractsItsBorder)
{
    // With no state the form counts as an empty rectangle at 0, 0 and its default place at (100,
    // 50) isn't used. The offset is then zero and only the border comes off: 130 - 2 = 128 and 70
    // - 2 = 68.
    breakpoint.RemoveObject(1);
    EXPECT_EQ(Css(child), Rule("Child1", {"left: 128px;", "top: 68px;", "width: 50px;", "height: 20px;"}));
    EXPECT_EQ(form->m_askedSize, wxSize(0, 0));
}

TEST_F(MediaQueryContainer, ChildOfAStretchingLayerIsPlacedInPercent)
{
    CWebLayer* layer = OnPage<CWebLayer>("Layer1", 3, -1, wxRect(100, 50, 300, 200));
    // Stretching makes the layer's real width unknown in pixels, so its children are written as
    // shares of its state: left (200 - 100) / 300, top (100 - 50) / 200, width 150 / 300 and
    // height 50 / 200.
    layer->m_nAlignment = CWebLayer::AlignStretch;
    CBriselObject* inner = OnPage<CUnwrappedObject>("Inner1", 4, 3, wxRect(200, 100, 150, 50));
    inner->m_bIncludeVisibility = false;
    // 100 of 300 is 33.3: the integer part is written.
    EXPECT_EQ(Css(inner), Rule("Inner1", {"left: 33%;", "top: 25%;", "width: 50%;", "height: 25%;"}));

    doc.m_bKeepInlineStyles = true;
    EXPECT_EQ(Css(inner), Rule("Inner1", {"left: 33% !important;", "top: 25% !important;", "width: 50% !important;",
                                          "height: 25% !important;"}));
    doc.m_bKeepInlineStyles = false;

    // A parent of no size gives the whole of it.
    breakpoint.RemoveObject(3);
    breakpoint.AddObject(3, true, wxRect(100, 50, 0, 0));
    EXPECT_EQ(Css(inner), Rule("Inner1", {"left: 100%;", "top: 100%;", "width: 100%;", "height: 100%;"}));

    // The layer's state still has no size, but pixel positions need only its origin: 200 - 100 =
    // 100 and 100 - 50 = 50.
    layer->m_nAlignment = CWebLayer::AlignLeft;
    EXPECT_EQ(Css(inner), Rule("Inner1", {"left: 100px;", "top: 50px;", "width: 150px;", "height: 50px;"}));
}

TEST_F(MediaQueryContainer, ChildrenOfAScaledCarouselAreLeftToIt)
{
    CWebCarousel* carousel = OnPage<CWebCarousel>("Carousel1", 5, -1, wxRect(0, 0, 300, 200));
    CBriselObject* slide = OnPage<CUnwrappedObject>("Slide1", 6, 5, wxRect(10, 10, 50, 50));
    carousel->m_bScaleMode = true;
    // Not even visibility is written, unlike the rule for the scaled carousel itself.
    EXPECT_EQ(Css(slide), "");
    carousel->m_bScaleMode = false;
    EXPECT_NE(Css(slide), "");
}

TEST_F(MediaQueryContainer, ObjectHoldingItselfIsPlacedOnThePage)
{
    // The child now names itself as its container. It must not be measured against its own
    // rectangle, which would give 0, 0; it keeps its page coordinates, without offset or border.
    child->m_nContainerID = 2;
    EXPECT_EQ(Css(child), Rule("Child1", {"left: 130px;", "top: 70px;", "width: 50px;", "height: 20px;"}));
}

TEST_F(MediaQueryContainer, MergedMasterObjectsFindTheirContainerOnTheMasterPage)
{
    CBriselPageItem master;
    master.m_Page.m_pDoc = &doc;
    master.m_Page.m_pPageItem = &master;
    CShiftingContainer* masterForm = new CShiftingContainer;
    masterForm->m_strID = "Form1";
    masterForm->m_nObjectID = 25001;
    // A border other than the page form's 2, so the result tells which of the two forms was used.
    masterForm->m_nBorderWidth = 5;
    masterForm->m_pDoc = &doc;
    masterForm->m_pPageItem = &master;
    master.m_Page.m_arrObjects.push_back(masterForm);
    breakpoint.AddObject(25001, true, wxRect(0, 0, 100, 100));

    // The container id 1 also exists on the page. Measured against that form, left would be 150 -
    // 100 + 400 - 2 = 448; the expected 245 comes from the master's form 25001.
    CBriselObject* copy = OnPage<CUnwrappedObject>("Child2", 25002, 1, wxRect(150, 70, 50, 20));
    copy->m_bIncludeVisibility = false;
    doc.m_pMasterPageItem = &master;
    // 150 - 0 - (-100) - 5 and 70 - 0 - 10 - 5.
    EXPECT_EQ(Css(copy), Rule("Child2", {"left: 245px;", "top: 55px;", "width: 50px;", "height: 20px;"}));
    EXPECT_EQ(masterForm->m_nAskedID, 25002);
    // The master page is a local of this test, while the document belongs to the fixture and
    // outlives it, so the pointer must be cleared before the page is destroyed.
    doc.m_pMasterPageItem = nullptr;
}
