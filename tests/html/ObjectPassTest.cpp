// The object pass of a page document: what each object hands the page (head
// HTML once, server-side code with captcha checks first, scripts, CSS), its
// content rectangle, and where it is placed: before or after the page
// container, in the fixed layout, or only inside its container.
#include "GeneratorSections.h"
#include "core/PageBuffer.h"
#include "TestBoxObject.h"
#include "TestContainerObject.h"

#include "core/HtmlTextHelpers.h"
#include "html/HtmlGenerator.h"
#include "html/HtmlObject.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/layer/WebLayer.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebjQueryMenu.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <memory>

namespace
{
// A layer whose HTML positions itself through the placeholders.
class CPlaceholderLayer : public CWebLayer
{
public:
    void WriteHTMLCode(CPageBuffer& out, bool /*publish*/) override
    {
        // The placeholders let a test see what the pass fills in: the four of the rectangle are
        // replaced by numbers, while $Z_INDEX$ is still there afterwards. No line end is written
        // here, so the one in the expected text comes from the pass.
        out += "<div id=\"" + m_strID +
               "\" style=\"left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$\"></div>";
    }
    // Only its placement is under test here, not a layer's own rules.
    wxString GetCSS() override { return wxString(); }
};

// A carousel whose HTML says nothing about its position, so that any position found in the output
// comes from the wrapper the pass puts around it.
class CPlaceholderCarousel : public CWebCarousel
{
public:
    void WriteHTMLCode(CPageBuffer& out, bool /*publish*/) override { out += "<div id=\"" + m_strID + "\"></div>\r\n"; }
    wxString GetCSS() override { return wxString(); }
    // Its placement is under test, not its script.
    wxString GetDocumentReadyScript() override { return wxString(); }
    // Hands back exactly what the test stored, so the wrapper's text can be compared literally.
    wxString GetCustomStyle() override { return m_strCustomStyle; }
    wxString GetInsideTag() override { return m_strInsideTag; }
};

// A box with wrapper settings of its own.
class CStyledBox : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    wxString GetCustomStyle() override { return m_strCustomStyle; }
    wxString GetInsideTag() override { return m_strInsideTag; }
    // Fixed values, unlike the two settings above, to show that the pass carries over what the
    // getters answer.
    wxString GetBkColor() override { return "#ABCDEF"; }
    wxString GetBkImage() override { return "/home/user/bg.png"; }
};

// Counts the requests for its own files.
class CFileCountingObject : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    // Reports success without copying, so the count is the only effect.
    bool CopyObjectSpecificFiles(wxString& /*folder*/, bool /*force*/) override
    {
        ++m_nCopies;
        return true;
    }
    // Answers yes to one exact text only. This is how an object tells the pass that the page needs
    // the lightbox header.
    bool IncludePopupScript(const wxString& text) override { return m_bLightBox && text == "javascript:displaylightbox("; }
    int m_nCopies = 0;
    bool m_bLightBox = false;
};

// Counts how often it is asked for its HTML.
class CByteWritingBox : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    // Writes what the base class writes, so the box's output stays comparable with that of a plain
    // one.
    void WriteHTMLCode(CPageBuffer& out, bool publish) override
    {
        ++m_nAsked;
        CTestBoxObject::WriteHTMLCode(out, publish);
    }
    int m_nAsked = 0;
};

// Fixture that owns the objects of a page and keeps both results of the pass: the collected pieces
// in texts, and the laid out objects and outside HTML in the generator. A test adds its objects,
// sets them up and then calls Run() once.
class ObjectPass : public ::testing::Test
{
protected:
    ObjectPass()
    {
        // With all three off the page has no container, and objects at page level go to the fixed
        // layout whatever their kind. Tests about placement before or after the container turn on
        // centring.
        generator.m_bCenterInBrowser = false;
        generator.m_bCenterVertically = false;
        generator.m_bUseContainer = false;
    }
    ~ObjectPass() override
    {
        // Deletes what Add() made; an object on the stack must therefore not be put in this list.
        for (CBriselObject* object : objects)
            delete object;
    }

    // Creates an object at the end of the list and returns a pointer the fixture still owns. The
    // order of the calls is the order in which the pass meets the objects.
    template <class T, class... Args>
    T* Add(Args&&... args)
    {
        T* object = new T(std::forward<Args>(args)...);
        objects.push_back(object);
        return object;
    }
    CTestBoxObject* Box(const wxString& name, const wxRect& rect = wxRect(10, 20, 100, 50))
    {
        // The name serves as ID and as the box's text.
        return Add<CTestBoxObject>(name, rect, name);
    }
    // T needs a default constructor, so ID and rectangle are set afterwards. The rectangle is the
    // source of the 40, 60, 300 and 200 in the expected HTML.
    template <class T>
    T* Layer(const wxString& name)
    {
        T* layer = Add<T>();
        layer->m_strID = name;
        layer->m_rect = wxRect(40, 60, 300, 200);
        return layer;
    }

    // The default empty folder means that there is no output folder, so no object is asked to copy
    // files.
    void Run(const wxString& folder = wxString())
    {
        CHtmlGeneratorSections::ObjectPass(generator, objects, folder, texts);
    }
    std::vector<wxString> LaidOut() const
    {
        std::vector<wxString> names;
        // The name is a view, so its length is passed along instead of relying on a terminating
        // zero.
        for (const CHtmlObject* object : generator.m_HtmlObjects)
            names.push_back(wxString(object->GetName().data(), object->GetName().size()));
        return names;
    }

    CHtmlGenerator generator;
    CPageTexts texts;
    std::vector<CBriselObject*> objects;
};
} // namespace

// An empty object list must be handled even with an output folder that doesn't exist.
TEST_F(ObjectPass, EmptyPageGivesEmptyTexts)
{
    Run("/nonexistent/folder");
    EXPECT_EQ(texts.m_strHeaderHtml, "");
    EXPECT_EQ(texts.m_strStartOfPageCode, "");
    EXPECT_EQ(texts.m_strEndOfPageScript, "");
    EXPECT_EQ(texts.m_strBeforeStylesHtml, "");
    EXPECT_EQ(texts.m_strDocumentReadyScript, "");
    EXPECT_EQ(texts.m_strObjectCss, "");
    EXPECT_EQ(generator.m_strOutsideHTML, "");
    EXPECT_EQ(generator.m_strOutsideHTML2, "");
    EXPECT_TRUE(generator.m_HtmlObjects.empty());
    // The page's own scripts still need the script folder.
    EXPECT_EQ(texts.m_strJsSubFolder, "js");
    EXPECT_EQ(texts.m_strCssSubFolder, "");
}

// Repeats are dropped line by line, not header by header: C's header differs from A's as a whole,
// yet its only line is already there. What remains keeps the order of first appearance.
TEST_F(ObjectPass, HeadHtmlIsWrittenOnce)
{
    Box("A")->m_strHeaderHtml = "<script src=\"js/a.js\"></script>\r\n<script src=\"js/b.js\"></script>\r\n";
    Box("B")->m_strHeaderHtml = "<script src=\"js/a.js\"></script>\r\n<script src=\"js/b.js\"></script>\r\n";
    Box("C")->m_strHeaderHtml = "<script src=\"js/b.js\"></script>\r\n";
    Box("D")->m_strHeaderHtml = "<link href=\"d.css\">\r\n";
    Run();
    EXPECT_EQ(texts.m_strHeaderHtml, "<script src=\"js/a.js\"></script>\r\n<script src=\"js/b.js\"></script>\r\n"
                                     "<link href=\"d.css\">\r\n");
}

TEST_F(ObjectPass, LightBoxHeaderOncePerPage)
{
    // A resources folder with a lightbox style of one script.
    testutil::CTempDir resources;
    // The full flag also creates the missing "lightbox" folder above it.
    ASSERT_TRUE(wxFileName::Mkdir(resources.File("lightbox/fancybox"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(CHtmlGenerator::SaveFile(resources.File("lightbox/fancybox/box.js"), "var box;", false));
    wxString saved;
    // The result tells an unset variable from an empty one, so that the end of the test can
    // restore either state for the tests that follow.
    const bool wasSet = wxGetEnv("BRISEL_RESOURCES_DIR", &saved);
    // Has to happen before Run(), so that the pass finds this folder's script and not an installed
    // one.
    wxSetEnv("BRISEL_RESOURCES_DIR", resources.Path());

    // A and C want the lightbox and B doesn't, so a header written once per object would appear
    // twice.
    Add<CFileCountingObject>("A", wxRect(0, 0, 10, 10))->m_bLightBox = true;
    Box("B");
    Add<CFileCountingObject>("C", wxRect(0, 0, 10, 10))->m_bLightBox = true;
    Run();
    // Computed while the variable still points to the temporary folder, so that it lists the same
    // files the pass saw.
    const wxString header = GetLightBoxHeaderHTML("fancybox");
    if (wasSet)
        wxSetEnv("BRISEL_RESOURCES_DIR", saved);
    else
        wxUnsetEnv("BRISEL_RESOURCES_DIR");

    // Makes sure the expected header names the script; two empty texts would also be equal in the
    // next check.
    EXPECT_TRUE(header.Contains("fancybox/box.js")) << header;
    EXPECT_EQ(texts.m_strHeaderHtml, header);
}

// Captcha code is put in front of everything collected so far, and other code is appended. Going
// through X, Y, Z, W, V therefore gives V, Z, Y, X, W: the checks come out in reverse object
// order, the rest in object order.
TEST_F(ObjectPass, CaptchaChecksRunFirst)
{
    // An ordinary piece comes first in the list, so the test would fail if the checks were merely
    // kept in order.
    Box("X")->m_strStartOfPage = "x;";
    Box("Y")->m_strStartOfPage = "<?php require_once('recaptchalib.php'); ?>";
    Box("Z")->m_strStartOfPage = "<?php if ($_POST['captcha_answer']) {} ?>";
    Box("W")->m_strStartOfPage = "w;";
    Box("V")->m_strStartOfPage = "<?php $r = $_POST['g-recaptcha-response']; ?>";
    Run();
    EXPECT_EQ(texts.m_strStartOfPageCode, "<?php $r = $_POST['g-recaptcha-response']; ?>"
                                          "<?php if ($_POST['captcha_answer']) {} ?>"
                                          "<?php require_once('recaptchalib.php'); ?>x;w;");
}

TEST_F(ObjectPass, ScriptsAndCssAreCollectedInObjectOrder)
{
    // Each piece carries its object's name, so both the order and a mix-up between the four texts
    // can be read from the result.
    for (const char* name : {"A", "B"})
    {
        CTestBoxObject* box = Box(name);
        box->m_strEndOfPage = wxString(name) + "-end;";
        box->m_strBeforeStylesHtml = wxString(name) + "-before;";
        box->m_strDocumentReady = wxString(name) + "-ready;";
        box->m_strCss = wxString(name) + "-css;";
    }
    Box("C")->m_strCss = "A-css;"; // not deduplicated
    Run();
    EXPECT_EQ(texts.m_strEndOfPageScript, "A-end;B-end;");
    EXPECT_EQ(texts.m_strBeforeStylesHtml, "A-before;B-before;");
    EXPECT_EQ(texts.m_strDocumentReadyScript, "A-ready;B-ready;");
    EXPECT_EQ(texts.m_strObjectCss, "A-css;B-css;A-css;");
}

// The position stays as it is and only the size shrinks, by the border twice and by the paddings
// and margins of both sides. At an angle other than 0 the margins are not taken off.
TEST_F(ObjectPass, ContentRectangleLosesBorderPaddingsAndUnrotatedMargins)
{
    struct SCase
    {
        const char* what;
        // Padding and margin are applied to all four sides, so each counts twice in width and
        // height.
        int border, padding, margin, angle;
        wxRect expected;
    };
    // With everything set, the width is 100 - 4 - 6 - 8 = 82 and the height 50 - 18 = 32; rotated
    // by 30 the 8 stays, giving 90 x 40. A border of 40 takes 80 from each, and the height of -30
    // is not raised to 0. Twice 2000000000 doesn't fit in an int, so the result must stop at the
    // smallest int instead of wrapping round.
    const SCase cases[] = {
        {"plain", 0, 0, 0, 0, wxRect(10, 20, 100, 50)},
        {"border 2", 2, 0, 0, 0, wxRect(10, 20, 96, 46)},
        {"paddings 3", 0, 3, 0, 0, wxRect(10, 20, 94, 44)},
        {"margins 4", 0, 0, 4, 0, wxRect(10, 20, 92, 42)},
        {"all", 2, 3, 4, 0, wxRect(10, 20, 82, 32)},
        {"rotated keeps its margins", 2, 3, 4, 30, wxRect(10, 20, 90, 40)},
        {"larger than the object", 40, 0, 0, 0, wxRect(10, 20, 20, -30)},
        {"damaged values", 2000000000, 0, 0, 0, wxRect(10, 20, -2147483648, -2147483648)},
    };
    for (const SCase& c : cases)
    {
        // A fresh box for each case, outside the fixture's list, because no pass is run here.
        CTestBoxObject box("Box", wxRect(10, 20, 100, 50));
        box.m_nBorderWidth = c.border;
        box.m_nPaddingLeft = box.m_nPaddingTop = box.m_nPaddingRight = box.m_nPaddingBottom = c.padding;
        box.m_nMarginLeft = box.m_nMarginTop = box.m_nMarginRight = box.m_nMarginBottom = c.margin;
        box.m_nAngle = c.angle;
        EXPECT_EQ(CHtmlGeneratorSections::GetContentRect(&box), c.expected) << c.what;
    }
}

// Follows one object through the pass and checks that each setting reaches its entry in the layout
// unchanged, apart from the rectangle.
TEST_F(ObjectPass, PlacedObjectsGoToTheFixedLayoutWithTheirSettings)
{
    CStyledBox* box = Add<CStyledBox>("Text1", wxRect(10, 20, 100, 50));
    // Makes the laid out rectangle differ from the object's own: 100 - 2 = 98 by 50 - 2 = 48.
    box->m_nBorderWidth = 1;
    box->m_nOpacity = 60;
    box->m_nHorizontalAlign = 2;
    box->m_nVerticalAlign = 1;
    // An invisible object is still laid out; the flag goes along with it.
    box->m_bVisible = false;
    box->m_strCustomStyle = "cursor:move;";
    box->m_strInsideTag = "title=\"t\"";
    Run();
    // Stops the test here when the object is missing, since the next line takes the first entry.
    ASSERT_EQ(generator.m_HtmlObjects.size(), 1u);
    const CHtmlObject& laid = *generator.m_HtmlObjects[0];
    // The layout holds UTF-8 bytes, so they are converted by length before being compared with the
    // object's text.
    EXPECT_EQ(wxString::FromUTF8(laid.m_strHTML.data(), laid.m_strHTML.size()), box->GetHTMLCode(false));
    EXPECT_EQ(laid.m_Rect, wxRect(10, 20, 98, 48));
    EXPECT_EQ(laid.m_nOpacity, 60);
    EXPECT_EQ(laid.m_nHorizontalAlign, 2);
    EXPECT_EQ(laid.m_nVerticalAlign, 1);
    EXPECT_FALSE(laid.m_bVisible);
    EXPECT_TRUE(laid.m_bUseDIV);
    EXPECT_FALSE(laid.m_bIsMenuBar);
    EXPECT_EQ(laid.GetName(), L"Text1");
    EXPECT_EQ(laid.GetCustomStyle(), "cursor:move;");
    EXPECT_EQ(laid.GetInsideTag(), "title=\"t\"");
    EXPECT_EQ(laid.GetBkColor(), "#ABCDEF");
    EXPECT_EQ(laid.GetBkImage(), "/home/user/bg.png");
}

// A menu bar's wrapper and a jQuery menu's stand above the page's other
// objects, whose menus they open over; a plain object's does not.
TEST_F(ObjectPass, MenusAreRaisedAboveTheOtherObjects)
{
    Add<CWebMenuBar>(wxRect(10, 20, 300, 30))->m_strID = "MenuBar1";
    Add<CWebjQueryMenu>(wxRect(10, 60, 300, 30))->m_strID = "jQueryMenu1";
    Box("Text1", wxRect(10, 100, 100, 50));
    Run();
    // Without this check an empty layout would pass, as the loop would have nothing to look at.
    ASSERT_EQ(generator.m_HtmlObjects.size(), 3u);
    for (const auto& laid : generator.m_HtmlObjects)
        EXPECT_EQ(laid->m_bIsMenuBar, laid->GetName() != L"Text1") << wxString(laid->GetName().data(), laid->GetName().size());
}

// An object leaves the fixed layout when it is anchored to the right or bottom, sized relative to
// the window, or in one of three layer modes. Each layer differs from the default in one setting
// only, so a failure points to the condition at fault.
TEST_F(ObjectPass, ObjectsOutsideThePageContainer)
{
    // Centring gives the page a container, and only then is there a before and an after.
    generator.m_bCenterInBrowser = true;
    Layer<CPlaceholderLayer>("Default");                                      // fixed layout
    Layer<CPlaceholderLayer>("Bottom")->m_strBottom = "0px";                  // after
    Layer<CPlaceholderLayer>("Right")->m_strRight = "10px";                   // after
    Layer<CPlaceholderLayer>("WideH")->m_bRelativeHorizontalSizing = true;    // after
    Layer<CPlaceholderLayer>("WideV")->m_bRelativeVerticalSizing = true;      // after
    Layer<CPlaceholderLayer>("Sticky")->m_nMode = CWebLayer::ModeSticky;      // after
    Layer<CPlaceholderLayer>("Header")->m_nMode = CWebLayer::ModeHeaderFooter; // before
    Layer<CPlaceholderLayer>("Floating")->m_nMode = CWebLayer::ModeFloating;  // after
    Layer<CPlaceholderLayer>("Modal")->m_nMode = CWebLayer::ModeModal;        // fixed layout
    Layer<CPlaceholderLayer>("Panel")->m_nMode = CWebLayer::ModePanel;        // fixed layout
    Box("Text1");                                                             // fixed layout
    Run();

    // The expected HTML of a layer: the rectangle is filled in, the z-index is not, and a line end
    // follows.
    auto layer = [](const char* name) {
        return wxString("<div id=\"") + name + "\" style=\"left:40px;top:60px;width:300px;height:200px;"
                                               "z-index:$Z_INDEX$\"></div>\r\n";
    };
    // The member with the 2 holds what stands before the container, the other one what stands
    // after it. Within each, the objects keep their list order.
    EXPECT_EQ(generator.m_strOutsideHTML2, layer("Header"));
    EXPECT_EQ(generator.m_strOutsideHTML, layer("Bottom") + layer("Right") + layer("WideH") + layer("WideV") +
                                              layer("Sticky") + layer("Floating"));
    EXPECT_EQ(LaidOut(), (std::vector<wxString>{"Default", "Modal", "Panel", "Text1"}));
}

// The carousel meets two conditions for standing outside, full width and sticky mode, and must
// still be written just once. Unlike a plain layer it gets a wrapper, which carries its position,
// visibility, custom style and inside tag.
TEST_F(ObjectPass, FullWidthCarouselIsWrittenAfterThePageContainerOnce)
{
    generator.m_bCenterInBrowser = true;
    CPlaceholderCarousel* carousel = Layer<CPlaceholderCarousel>("Carousel1");
    carousel->m_bScaleMode = true;
    // Taking off the border would give 296 x 196 instead of the 300 x 200 expected below.
    carousel->m_nBorderWidth = 2;         // the wrapper has the object's own rectangle
    carousel->m_nMode = CWebLayer::ModeSticky; // a carousel is also a layer
    carousel->m_bVisible = false;
    carousel->m_strCustomStyle = "overflow:hidden;";
    carousel->m_strInsideTag = "class=\"c\"";
    Run();
    // The wrapper's ID is the carousel's with "bz_" in front, so the two elements don't share one.
    // The custom style comes last, after the visibility.
    EXPECT_EQ(generator.m_strOutsideHTML,
              "<div id=\"bz_Carousel1\" style=\"position:absolute;left:40px;top:60px;width:300px;height:200px;"
              "z-index:$Z_INDEX$;visibility:hidden;overflow:hidden;\" class=\"c\">\r\n"
              "<div id=\"Carousel1\"></div>\r\n</div>\r\n");
    EXPECT_EQ(generator.m_strOutsideHTML2, "");
    EXPECT_TRUE(generator.m_HtmlObjects.empty());
}

// These two would leave the layout of a centred page. Without a container they stay in it, in list
// order with the plain box.
TEST_F(ObjectPass, WithoutCentringEveryKindGoesToTheFixedLayout)
{
    Layer<CPlaceholderLayer>("Header")->m_nMode = CWebLayer::ModeHeaderFooter;
    Layer<CPlaceholderCarousel>("Carousel1")->m_bScaleMode = true;
    Box("Text1");
    Run();
    EXPECT_EQ(generator.m_strOutsideHTML, "");
    EXPECT_EQ(generator.m_strOutsideHTML2, "");
    EXPECT_EQ(LaidOut(), (std::vector<wxString>{"Header", "Carousel1", "Text1"}));
}

TEST_F(ObjectPass, ObjectsWithAReservedReferenceAreNotLaidOut)
{
    // A value other than 0 keeps the object out of the layout; the next box shows that the pass
    // carries on after it.
    Box("Text1")->m_nReserved = 4;
    Box("Text2");
    Run();
    EXPECT_EQ(LaidOut(), (std::vector<wxString>{"Text2"}));
}

TEST_F(ObjectPass, ChildrenContributeTheirPiecesButAreWrittenByTheirContainerOnly)
{
    generator.m_bCenterInBrowser = true;
    // The form names its children by the IDs 2, 3 and 4, and each child names container 1. Both
    // directions have to agree when an object is added here.
    Add<CTestContainerObject>("Form1", 1, wxRect(100, 100, 400, 300), std::vector<int>{2, 3, 4});
    CTestBoxObject* child = Box("Text1", wxRect(120, 130, 50, 40));
    child->m_nObjectID = 2;
    child->m_nContainerID = 1;
    child->m_strCss = "#Text1 { color: red; }\r\n";
    child->m_strHeaderHtml = "<script src=\"child.js\"></script>\r\n";
    child->m_strDocumentReady = "child();";
    // Kinds that are written outside the page container at page level stay
    // inside theirs.
    CPlaceholderCarousel* carousel = Layer<CPlaceholderCarousel>("Carousel1");
    // On its own, full width would send the carousel behind the page container, just as the header
    // mode below would send the layer in front of it. Being a child outweighs both.
    carousel->m_bScaleMode = true;
    carousel->m_nObjectID = 3;
    carousel->m_nContainerID = 1;
    CPlaceholderLayer* layer = Layer<CPlaceholderLayer>("Layer1");
    layer->m_nMode = CWebLayer::ModeHeaderFooter;
    layer->m_nObjectID = 4;
    layer->m_nContainerID = 1;
    Run();

    // Head HTML, scripts and CSS are collected from the flat object list, so a child's pieces
    // arrive although the child has no layout entry of its own.
    EXPECT_EQ(texts.m_strObjectCss, "#Text1 { color: red; }\r\n");
    EXPECT_EQ(texts.m_strHeaderHtml, "<script src=\"child.js\"></script>\r\n");
    EXPECT_EQ(texts.m_strDocumentReadyScript, "child();");
    EXPECT_EQ(generator.m_strOutsideHTML, "");
    EXPECT_EQ(generator.m_strOutsideHTML2, "");
    // An assertion, because the form's HTML is read from the first entry next. Each child must
    // then occur in it exactly once.
    ASSERT_EQ(LaidOut(), (std::vector<wxString>{"Form1"}));
    const wxString form = wxString::FromUTF8(generator.m_HtmlObjects[0]->m_strHTML.data(), generator.m_HtmlObjects[0]->m_strHTML.size());
    // Layers (the carousel is one) carry their own position: no wrapper.
    for (const char* id : {"bz_Text1", "Carousel1", "Layer1"})
        EXPECT_EQ(Occurrences(form, wxString("id=\"") + id + "\""), 1u) << id;
}

TEST_F(ObjectPass, ContainerSeesTheListOnlyWhileItIsAskedForItsHtml)
{
    // Has no children, since only the time at which the list is available matters here.
    CTestContainerObject* form = Add<CTestContainerObject>("Form1", 1, wxRect(0, 0, 10, 10), std::vector<int>{});
    Run();
    EXPECT_EQ(form->m_nAsked, 1);
    EXPECT_TRUE(form->m_bSawList);
    // The pointer must be reset after the pass, or the container would go on referring to a list
    // that may be gone.
    EXPECT_EQ(form->m_pGenerationList, nullptr);
}

TEST_F(ObjectPass, NoFilesWithoutAnOutputFolder)
{
    CFileCountingObject* object = Add<CFileCountingObject>("A", wxRect(0, 0, 10, 10));
    // Wanting the lightbox doesn't bring about a copy either.
    object->m_bLightBox = true;
    Run();
    EXPECT_EQ(object->m_nCopies, 0);
}

// Modes 1 to 3 cover the whole window. Mode 4 covers its width but keeps the top of 120 and the
// height of 300 from the rectangle. Mode 0 leaves the text untouched, with the placeholders still
// in it.
TEST(SlideShowPlaceholders, FullScreenModesFillTheWindowOrItsWidth)
{
    // The unit belongs to what is replaced: "$WIDTH$px" has to become "100%", not "100%px".
    const wxString html = "<div style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
                          "height:$HEIGHT$px;\"></div>";
    struct SCase
    {
        int mode;
        const char* style;
    };
    const SCase cases[] = {
        {0, "left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"},
        {1, "left:0;top:0;width:100%;height:100%;"},
        {2, "left:0;top:0;width:100%;height:100%;"},
        {3, "left:0;top:0;width:100%;height:100%;"},
        {4, "left:0;top:120px;width:100%;height:300px;"},
    };
    for (const SCase& c : cases)
    {
        // The function changes its argument, so each case needs its own copy of the text.
        wxString filled = html;
        CHtmlGeneratorSections::FillSlideShowPlaceholders(filled, wxRect(40, 120, 600, 300), c.mode);
        EXPECT_EQ(filled, wxString("<div style=\"position:absolute;") + c.style + "\"></div>") << c.mode;
    }
}

// Objects that write their bytes straight into the layout's texts, of
// sizes from a few bytes to more than the room of a block: each is asked
// once and the layout holds each one's text as it answers it.
TEST_F(ObjectPass, ObjectsWriteTheirBytesIntoTheLayoutOnce)
{
    // Small texts alternate with large ones, so that a small one follows a block that is nearly
    // full or has just been exceeded. The 0 covers an object that has nothing to write of its own.
    const size_t lengths[] = {0, 12, 20000, 3, 70000, 300000, 1, 16384, 9, 100000};
    std::vector<CByteWritingBox*> boxes;
    // Three rounds give 30 boxes, which also brings the last size, 100000, right before the empty
    // text of the next round.
    for (int round = 0; round < 3; ++round)
    {
        for (size_t length : lengths)
        {
            // The number of boxes so far makes the name unique across the rounds.
            const wxString name = wxString::Format("Box%zu", boxes.size());
            wxString text(wxUniChar('x'), length);
            // The letter takes two bytes in UTF-8, so 12 characters become 13 bytes and a mix-up
            // of the two counts cuts the text short. An empty text has no position to put it in.
            if (length > 0)
                text[length / 2] = wxUniChar(0x00E9);
            boxes.push_back(Add<CByteWritingBox>(name, wxRect(1, 2, 30, 40), text));
        }
    }
    Run();
    ASSERT_EQ(generator.m_HtmlObjects.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const std::string_view bytes = generator.m_HtmlObjects[i]->m_strHTML;
        // Checked before the box is asked once more, for the expected text in the next line.
        EXPECT_EQ(boxes[i]->m_nAsked, 1) << i;
        // The bytes are looked at only after the whole pass, so text that a later object overwrote
        // or moved would show up here.
        EXPECT_EQ(wxString::FromUTF8(bytes.data(), bytes.size()), boxes[i]->CTestBoxObject::GetHTMLCode(false)) << i;
        EXPECT_EQ(generator.m_HtmlObjects[i]->GetName(), boxes[i]->m_strID.ToStdWstring());
    }
}
