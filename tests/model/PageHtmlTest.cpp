// The page's custom HTML and size: snippets objects place at the six fixed
// places of the page, the Page HTML dialog's preview and its accepted texts,
// and the automatic page size.
#include "ModelTestKinds.h"

#include "objects/addon/WebAddon.h"
#include "objects/script/WebHtml.h"

#include <gtest/gtest.h>

#include <climits>

using namespace modeltest;

namespace
{
// The snippet is made with new and handed to a page's m_arrObjects by the caller; m_nType decides
// at which place of the page its HTML appears.
CWebHtml* Snippet(int type, const wxString& html)
{
    CWebHtml* snippet = new CWebHtml;
    snippet->m_nType = type;
    snippet->m_strHtml = html;
    return snippet;
}

// An add-on whose extension brings code for both ends of the body.
class CTestAddon : public CWebAddon
{
public:
    wxString GetBeginOfBodyHTML() override { return "<!--addon begin-->"; }
    wxString GetEndOfBodyHTML() override { return "<!--addon end-->"; }
};

// The window layer answering the Page HTML dialog as the test tells it.
class CPageHtmlUi : public CTestUi
{
public:
    // texts is both input and output, so what the dialog was given is copied before it is
    // replaced. A result of false means cancelled, and texts then stays as it came.
    bool EditPageHtml(const wxString& generated, wxArrayString& texts, int initialInsertionPoint) override
    {
        ++m_nShown;
        m_strGenerated = generated;
        m_arrShownTexts = texts;
        m_nInitialInsertionPoint = initialInsertionPoint;
        if (m_bAccept && !m_arrEdited.IsEmpty())
            texts = m_arrEdited;
        return m_bAccept;
    }

    bool m_bAccept = true;
    wxArrayString m_arrEdited; // empty: accepted unchanged
    int m_nShown = 0;
    wxString m_strGenerated;
    wxArrayString m_arrShownTexts;
    // Stays -1 until the dialog is shown, which tells a value passed on by the page from one never
    // set.
    int m_nInitialInsertionPoint = -1;
};

// The order is that of the page's custom texts: the second entry is m_strHeadHtml and the last one
// m_strEndOfPageHtml.
wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}
} // namespace

TEST(PageSize, AutomaticSizeFollowsTheObjects)
{
    struct SCase
    {
        const char* name;
        bool automatic;
        std::vector<wxRect> objects;
        wxSize expected;
    };
    // Edges are inclusive, so a right edge is x + width - 1. With two objects the margin comes
    // from the leftmost and the edge from the rightmost: 239 + 50 = 289. The small object reaches
    // only 4, and the size is raised to 10 x 10. Without objects, or with automatic size off, the
    // page keeps its 800 x 600.
    const SCase cases[] = {
        // The right edge 119 plus the left margin 20; the bottom edge 79.
        {"one object", true, {wxRect(20, 30, 100, 50)}, wxSize(139, 79)},
        {"small object at the origin", true, {wxRect(0, 0, 5, 5)}, wxSize(10, 10)},
        {"leftmost and rightmost differ", true, {wxRect(200, 300, 40, 40), wxRect(50, 10, 10, 10)}, wxSize(289, 339)},
        {"automatic size off", false, {wxRect(20, 30, 100, 50)}, wxSize(800, 600)},
        {"no objects", true, {}, wxSize(800, 600)},
        // Rectangles of a damaged file do not wrap round.
        {"huge", true, {wxRect(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX)}, wxSize(INT_MAX, INT_MAX)},
    };
    for (const SCase& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
        item->m_Page.m_sizePage = wxSize(800, 600);
        item->m_Page.m_bAutoPageSize = c.automatic;
        for (const wxRect& rect : c.objects)
            item->m_Page.m_arrObjects.push_back(new CTestBox(rect));
        EXPECT_EQ(item->m_Page.CalculatePageSize(), c.expected) << c.name;
    }
}

TEST(PageHtml, SnippetsOfEachPlaceInDrawingOrder)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    objects.push_back(Snippet(CWebHtml::TypeAfterBody, "<div id=\"a\"></div>"));
    objects.push_back(Snippet(CWebHtml::TypeHead, "<meta name=\"x\">"));
    // Stands between the two TypeAfterBody snippets, so its begin code must come out between them.
    // One object can serve two places: its end code goes to TypeBeforeBodyEnd.
    objects.push_back(new CTestAddon);
    objects.push_back(Snippet(CWebHtml::TypeAfterBody, "<div id=\"b\"></div>"));
    objects.push_back(Snippet(CWebHtml::TypeNoDiv, "<p>among the objects</p>"));
    objects.push_back(Snippet(CWebHtml::TypeDiv, "<p>in a div</p>"));
    objects.push_back(new CTestBox);

    const struct
    {
        int position;
        const char* expected;
    } cases[] = {
        {0, ""},
        {1, ""},
        {CWebHtml::TypeStartOfPage, ""},
        {CWebHtml::TypeHead, "<meta name=\"x\">"},
        {CWebHtml::TypeInsideBody, ""},
        {CWebHtml::TypeAfterBody, "<div id=\"a\"></div><!--addon begin--><div id=\"b\"></div>"},
        {CWebHtml::TypeBeforeBodyEnd, "<!--addon end-->"},
        {CWebHtml::TypeEndOfPage, ""},
        {8, ""},
    };
    // A position that no object serves gives an empty text. The TypeNoDiv and TypeDiv paragraphs
    // turn up at none of these positions, as they belong among the objects.
    for (const auto& c : cases)
        EXPECT_EQ(item->m_Page.GetPageHtml(c.position), c.expected) << c.position;
}

TEST(PageHtml, DialogShowsTheGeneratedPageAndStoresTheAcceptedTexts)
{
    CPageHtmlUi ui;
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    page.m_nDocType = 3;
    page.m_strTitle = "Home";
    page.m_strHeadHtml = "<!--own head-->";
    page.m_nInitialInsertionPoint = 1;
    page.m_arrObjects.push_back(Snippet(CWebHtml::TypeAfterBody, "<b>from an object</b>"));
    page.SetCustomHtml(Texts({"start", "<!--own head-->", "class=\"x\"", "after", "before", "end"}));
    // Each of the six texts differs from the one shown, so a text stored at the wrong place or
    // left out is noticed.
    ui.m_arrEdited = Texts({"s2", "h2", "b2", "a2", "e2", "p2"});

    page.OnPageHTML();

    ASSERT_EQ(ui.m_nShown, 1);
    EXPECT_EQ(ui.m_nInitialInsertionPoint, 1);
    EXPECT_EQ(ui.m_arrShownTexts, Texts({"start", "<!--own head-->", "class=\"x\"", "after", "before", "end"}));
    // The dialog places the page's own texts itself; the generated page
    // holds only what the objects put there.
    EXPECT_TRUE(ui.m_strGenerated.Contains("<b>from an object</b>")) << ui.m_strGenerated;
    EXPECT_TRUE(ui.m_strGenerated.Contains("<title>Home</title>")) << ui.m_strGenerated;
    EXPECT_FALSE(ui.m_strGenerated.Contains("own head")) << ui.m_strGenerated;

    wxArrayString stored;
    page.GetCustomHtml(stored);
    EXPECT_EQ(stored, ui.m_arrEdited);
    EXPECT_EQ(page.m_strHeadHtml, "h2");
    EXPECT_EQ(page.m_strEndOfPageHtml, "p2");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(page.IsHtmlModified());
    // The accepted texts are one undo step.
    ASSERT_FALSE(page.m_arrUndo.empty());
    // The dialog now returns the texts the page already holds, so the second acceptance has
    // nothing to record and the step count stays.
    const size_t steps = page.m_arrUndo.size();
    page.OnPageHTML();
    EXPECT_EQ(page.m_arrUndo.size(), steps); // accepted unchanged: no step
}

TEST(PageHtml, AcceptingUnchangedStillMarksThePageAndCancellingChangesNothing)
{
    CPageHtmlUi ui;
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    page.m_strHeadHtml = "<!--head-->";

    ui.m_bAccept = false;
    // Edited texts are set although the dialog is cancelled: if the page took the result for
    // accepted, the changes would show.
    ui.m_arrEdited = Texts({"x", "x", "x", "x", "x", "x"});
    page.OnPageHTML();
    EXPECT_EQ(page.m_strHeadHtml, "<!--head-->");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(page.IsHtmlModified());

    ui.m_bAccept = true;
    // With no edited texts the dialog hands back what it was shown. Accepting still sets both
    // modified flags, even though the head text is the same.
    ui.m_arrEdited.Clear();
    page.OnPageHTML();
    EXPECT_EQ(page.m_strHeadHtml, "<!--head-->");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(page.IsHtmlModified());
}

TEST(PageHtml, XhtmlPagesArePreviewedAsXhtml)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    page.m_arrObjects.push_back(Snippet(CWebHtml::TypeAfterBody, "<b>bold</b>"));

    // The preview is generated anew on each call from the current m_nDocType. Type 3 leaves the
    // snippet's b tag as written, and type 2 turns it into strong, also in HTML that comes from an
    // object.
    page.m_nDocType = 3;
    const wxString html5 = page.GetPageHtmlPreview();
    EXPECT_TRUE(html5.Contains("<b>bold</b>")) << html5;
    page.m_nDocType = 2;
    const wxString xhtml = page.GetPageHtmlPreview();
    EXPECT_TRUE(xhtml.Contains("<strong>bold</strong>")) << xhtml;
}

// No window layer is created here, unlike in the dialog tests above. OnPageHTML has to return
// without one and must not treat the missing answer as an acceptance, which would mark the
// document modified.
TEST(PageHtml, WithoutWindowsTheDialogIsNotShown)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    item->m_Page.OnPageHTML();
    EXPECT_FALSE(doc.IsModified());
}
