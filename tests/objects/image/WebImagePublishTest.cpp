// The image object in a published site: the exact CSS and HTML for given
// settings (golden files under tests/fixtures/webimage), links escaped where
// they land, the picture files written (copied, re-rendered as JPEG or PNG,
// composed with shadow and reflection, cut into slices), linked local files,
// "modified only" publishing and every failure reported.
#include "app/AppSettings.h"
#include "common/TestHelpers.h"
#include "core/AtomicFileWriter.h"
#include "core/NameHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "core/PageBuffer.h"
#include "objects/ObjectNameIndex.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebImageMap.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Compares text with a golden file; BRISEL_UPDATE_GOLDEN=1 rewrites the file.
void ExpectGolden(const wxString& name, const wxString& actual)
{
    // Converts once into a named buffer, so the pointer and length used below refer to the same
    // living bytes. An update run writes these bytes and then still reads the file back and
    // compares it, so a file that could not be stored properly fails even then.
    const wxString path = testutil::FixturePath("webimage/" + name);
    const wxScopedCharBuffer utf8 = actual.utf8_str();
    if (std::getenv("BRISEL_UPDATE_GOLDEN"))
    {
        const std::vector<unsigned char> bytes(utf8.data(), utf8.data() + utf8.length());
        ASSERT_TRUE(testutil::WriteFileBytes(path, bytes));
    }
    const std::vector<unsigned char> expected = testutil::FileBytes(path);
    EXPECT_EQ(wxString::FromUTF8(reinterpret_cast<const char*>(expected.data()), expected.size()), actual)
        << "golden file " << name;
}

// The image is created without clearing its pixels, which is fine because the next call fills the
// whole area with one colour.
wxImage MakePicture(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// Saves in the format given by the type, not by the file's extension, so callers have to keep the
// two in line. The path comes back so that it can be assigned at once. The default colour 30, 120,
// 200 is the #1E78C8 that the turned picture is checked for.
wxString WritePicture(const wxString& path, int width, int height, wxBitmapType type,
                      const wxColour& colour = wxColour(30, 120, 200))
{
    EXPECT_TRUE(MakePicture(width, height, colour).SaveFile(path, type));
    return path;
}

// Builds one entry for a picture's list of effects. For the slice effect the first parameter is
// the number of columns and the second the number of rows: 3 and 2 give six slices.
CEffect MakeEffect(int type, int p1 = 0, int p2 = 0)
{
    CEffect effect;
    effect.m_nType = type;
    effect.m_nParam1 = p1;
    effect.m_nParam2 = p2;
    return effect;
}

// Reads the first bytes of a file for comparison with a signature. Taking the smaller of the two
// counts keeps resize from padding a short file with zeros, so a truncated file compares as
// unequal instead of nearly right.
std::vector<unsigned char> Head(const wxString& path, size_t count)
{
    std::vector<unsigned char> bytes = testutil::FileBytes(path);
    bytes.resize(std::min(bytes.size(), count));
    return bytes;
}

const std::vector<unsigned char> kPngSignature = {0x89, 'P', 'N', 'G'};
const std::vector<unsigned char> kJpegSignature = {0xFF, 0xD8};

// A file that can't be read gives -1 by -1. No loaded picture has that size, so the comparison in
// the caller fails and no separate check is needed.
wxSize PictureSize(const wxString& path)
{
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return wxSize(-1, -1);
    return image.GetSize();
}

// The files below a folder, relative to it, sorted.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    // A folder that does not exist gives an empty list. The folder's length plus one is cut from
    // each path, which takes off the separator too and expects a folder without one at its end:
    // images/photo.jpg is what remains. Sorting is needed because directories list their files in
    // no fixed order.
    wxArrayString files;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &files);
    std::vector<wxString> relative;
    for (const wxString& file : files)
        relative.push_back(file.Mid(folder.length() + 1));
    std::sort(relative.begin(), relative.end());
    return relative;
}

// A project saved in a folder of its own with one page and one image on it.
struct CSite
{
    // Gives a site that can be published right away: the picture file exists, measures 100 by 50
    // like the object, and lies in the project's folder. The project file itself is just named,
    // not written. The tests start from here and change the settings they are about.
    CSite()
    {
        page.doc.m_strProjectPath = project.File("site.brs");
        page.item.m_strName = "index";
        image = page.Add(new CWebImage(wxRect(10, 20, 100, 50)), 1);
        image->m_strID = "Image1";
        source = WritePicture(project.File("photo.jpg"), 100, 50, wxBITMAP_TYPE_JPEG);
        image->m_strFileName = source;
    }

    // Publishes into the site's output folder, with everything written unless modifiedOnly is set.
    // False means that at least one thing failed, and GetPublishError then holds the text.
    bool Publish(bool modifiedOnly = false)
    {
        wxString folder = output.Path();
        return image->CopyObjectSpecificFiles(folder, modifiedOnly);
    }

    // Members are destroyed in reverse order, so the page with its image goes before the two
    // folders its files lie in.
    testutil::CTempDir project;
    testutil::CTempDir output;
    objecttest::CTestPage page;
    // Points at the image handed to the page. The site itself does not delete it.
    CWebImage* image = nullptr;
    wxString source;
};
} // namespace

// ---- Exact CSS and HTML ----------------------------------------------------------------

TEST(WebImagePublish, MarkupOfEachKindOfImageMatchesItsGoldenFiles)
{
    // A case names its pair of golden files and changes one image before they are compared. A new
    // case needs a .css and a .html file of its name in the fixture folder.
    struct Case
    {
        const char* name;
        std::function<void(CWebImage&)> setup;
    } cases[] = {
        {"plain", [](CWebImage&) {}},
        {"linked",
         [](CWebImage& i) {
             // The values carry characters that mean something in markup: an ampersand in the
             // address, quotes in the link's title, tags and accented letters in the alternate
             // text. The golden file fixes how each is escaped in its place.
             i.m_strLinkURL = "http://example.com/?a=1&b=2";
             i.m_strLinkTarget = "_blank";
             i.m_strLinkTitle = "Go \"there\"";
             i.m_strTitle = "not shown: the link has a title";
             i.m_strAlternateText = L"A <b>bold</b> & \u00e9l\u00e8ve";
             i.m_nBorderWidth = 2;
             i.m_colBorder = wxColour(255, 0, 16);
             i.m_nBorderStyle = 2;
             i.m_nBorderRadius = 4;
         }},
        {"titled", [](CWebImage& i) { i.m_strTitle = "Tool \"tip\""; }},
        {"custom",
         [](CWebImage& i) {
             // These pieces come from the user as markup and are kept as such, with two things to
             // fix: the placeholder in the inside tag, and the quotes of the font name, which
             // stand in a style attribute that has quotes of its own.
             i.m_strLinkURL = "http://example.com/";
             i.m_strLinkTagHTML = "rel=\"nofollow\"";
             i.m_strBeforeTag = "<div class=\"frame\">";
             i.m_strAfterTag = "</div>";
             i.m_strInsideTag = "data-id=\"$ID$\"";
             i.m_strCustomStyle = "font-family:\"Liberation Sans\";";
         }},
        {"events",
         [](CWebImage& i) {
             CEventEx event;
             event.m_strEvent = "onclick";
             event.m_nAction = CEventEx::ActionJavascript;
             event.m_strScript = "alert('hi')";
             i.m_arrEvents.Add(event);
         }},
        {"rotated", [](CWebImage& i) { i.m_nAngle = 30; }},
        {"sepia", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); }},
        {"css3-shadow",
         [](CWebImage& i) {
             // Both flags are needed for a shadow the browser draws. With m_bShadow alone, as in
             // the next case, the shadow becomes part of the picture file.
             i.m_bShadow = i.m_bCSS3Shadow = true;
             i.m_nImageShadowOffsetX = 4;
             i.m_nImageShadowOffsetY = 5;
             i.m_nImageShadowBlur = 6;
             i.m_colImageShadow = wxColour(0x12, 0x34, 0x56);
             i.m_nShadowOpacity = 30;
         }},
        {"blurred-shadow", [](CWebImage& i) { i.m_bShadow = true; }},
        {"slices-3x2", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 3, 2)); }},
        {"slices-0-rows", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 3, 0)); }},
        {"slices-0-columns", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 0, 2)); }},
        {"web-picture", [](CWebImage& i) { i.m_strFileName = "https://example.com/pictures/photo.jpg?size=2&x=\"y\""; }},
        {"file-links",
         [](CWebImage& i) { i.m_strLinkURL = "file:///home/user/docs/report.pdf"; }},
        {"popup",
         [](CWebImage& i) {
             // The regular popup call: the page, a row of yes and no switches, then position and
             // size as numbers. The case after it has arguments that don't fit this form, with
             // script where a name, a switch or a number belongs.
             i.m_strLinkURL = "javascript:popupwnd('page.html','no','yes','no','no','no','no','10','20','640','480')";
             i.m_strLinkTarget = "_self";
         }},
        {"popup-hostile",
         [](CWebImage& i) {
             i.m_strLinkURL = "javascript:popupwnd('x.html');alert(document.cookie);//','no','maybe','no','no','no',"
                              "'no','1;alert(2)','','640','480')";
         }},
        {"lightbox",
         [](CWebImage& i) {
             // The options hold two numbers the call knows, a key it does not, and a quoted key.
             // The golden file fixes which of them reach the page.
             i.m_strLinkURL = "javascript:displaylightbox('big photo.jpg',{width:250,height:250,evil:a(1),'x':1})";
         }},
        {"smartlink-missing-page", [](CWebImage& i) { i.m_strLinkURL = "smartlink://page00077"; }},
    };
    for (const Case& c : cases)
    {
        // A new site per case keeps generated file names and settings from one case out of the
        // next.
        SCOPED_TRACE(c.name);
        CSite site;
        // Replaces the picture in the temporary folder by a fixed path, so that the golden texts
        // can't depend on where a run keeps its files. Both texts are made without the file being
        // there.
        site.image->m_strFileName = "/pictures/photo.jpg";
        c.setup(*site.image);
        ExpectGolden(wxString(c.name) + ".css", site.image->GetCSS());
        ExpectGolden(wxString(c.name) + ".html", site.image->GetHTMLCode(false));
    }
}

TEST(WebImagePublish, RuleOfALongIDIsTheRuleOfAShortOneWithThatID)
{
    // A rule of any length is written whole.
    for (const size_t length : {size_t(1), size_t(250), size_t(400), size_t(2000)})
    {
        // Builds a complete site for one ID and returns its rule. Radius, margin and shadow are
        // set so that the rule has many lines after the selector, and text that was cut off
        // anywhere would be missed in the comparison.
        const auto rule = [](const wxString& id) {
            CSite site;
            site.image->m_strID = id;
            site.image->m_nBorderRadius = 3;
            site.image->m_nMarginLeft = 5;
            site.image->m_bShadow = site.image->m_bCSS3Shadow = true;
            return site.image->GetCSS();
        };
        const wxString id(wxS('A'), length);
        // The rule of a short ID serves as the pattern. Replacing its selector has to succeed
        // exactly once, which shows that the ID stands in one place of the rule. The long IDs
        // consist of plain letters, so no escaping changes their length.
        wxString expected = rule("Short");
        ASSERT_EQ(expected.Replace("#Short\r\n", "#" + id + "\r\n"), 1u);
        EXPECT_EQ(rule(id), expected) << length;
    }
}

TEST(WebImagePublish, PageRulesAreTheCssInUtf8)
{
    // The page takes a picture's rules as their UTF-8 bytes, written
    // straight from the settings: for every kind of setting they are the
    // bytes of the CSS.
    struct Case
    {
        const char* name;
        std::function<void(CWebImage&)> setup;
    } cases[] = {
        {"plain", [](CWebImage&) {}},
        {"border, radius and shadow",
         [](CWebImage& i) {
             // A negative radius goes with an ordinary border here, so a number with a sign passes
             // through the same path as the others.
             i.m_nBorderWidth = 3;
             i.m_nBorderStyle = 2;
             i.m_colBorder = wxColour(0x12, 0xAB, 0xEF);
             i.m_nBorderRadius = -4;
             i.m_bShadow = i.m_bCSS3Shadow = true;
             i.m_colImageShadow = wxColour(1, 2, 3);
         }},
        {"negative border and unknown style",
         [](CWebImage& i) {
             // The border has a negative width, a style outside the list and a colour that was not
             // set. The two writers must agree on such values as well, whatever the CSS makes of
             // them.
             i.m_nBorderWidth = -2;
             i.m_nBorderStyle = 99;
             i.m_colBorder = wxColour();
         }},
        {"painted border", [](CWebImage& i) { i.m_nAngle = 15; }},
        {"margins", [](CWebImage& i) { i.m_nMarginLeft = 5; i.m_nMarginBottom = INT_MIN; }},
        {"animation and transition",
         [](CWebImage& i) {
             // Animations and transitions are lists with names and values of their own, so this
             // case covers rules longer than the fixed set of border and shadow lines.
             CAnimation animation;
             animation.m_strName = "bounce";
             i.m_arrAnimations.Add(animation);
             CTransition transition;
             transition.m_strProperty = "opacity";
             transition.m_strValue = "0.5";
             i.m_arrTransitions.Add(transition);
         }},
        {"id beyond ASCII", [](CWebImage& i) { i.m_strID = L"Bild \u00e9\u2603\U0001F600"; }},
        {"id starting with a digit", [](CWebImage& i) { i.m_strID = "1Image"; }},
        {"id starting with an underscore", [](CWebImage& i) { i.m_strID = "_pic2"; }},
        {"id with a hyphen", [](CWebImage& i) { i.m_strID = "My-Image"; }},
        {"empty id", [](CWebImage& i) { i.m_strID = ""; }},
        {"one-letter id", [](CWebImage& i) { i.m_strID = "x"; }},
        {"id of one digit", [](CWebImage& i) { i.m_strID = "7"; }},
        {"id with characters attributes escape", [](CWebImage& i) { i.m_strID = "a\"b&c<d>"; }},
        {"id with a blank after sixteen letters", [](CWebImage& i) { i.m_strID = "abcdefghijklmnop q"; }},
        {"long id", [](CWebImage& i) { i.m_strID = wxString(wxS('A'), 2000); }},
        {"long id beyond ASCII", [](CWebImage& i) { i.m_strID = wxString(wxUniChar(0xE9), 400); }},
    };
    for (const Case& c : cases)
    {
        // The ID cases cover what a selector treats specially: a leading digit, an underscore, a
        // hyphen, a blank, quotes, characters beyond ASCII, no ID at all, and lengths from one to
        // 2000.
        SCOPED_TRACE(c.name);
        CSite site;
        c.setup(*site.image);
        // GetCSS gives the wide text that serves as the reference, and AppendCSS writes bytes into
        // a page. The buffer already holds x{}, so a writer that replaced the page's content or
        // wrote at its start would fail as well.
        const wxString css = site.image->GetCSS();
        CPageBuffer page("x{}");
        site.image->AppendCSS(page);
        EXPECT_EQ(page.Bytes(), "x{}" + CPageBuffer(css).Bytes());
    }

    // A kind derived from the picture writes its own rules.
    objecttest::CTestPage page;
    // The map inherits AppendCSS from the picture. Were the picture's direct way used for it, its
    // bytes would differ from what its own GetCSS answers.
    CWebImageMap* map = page.Add(new CWebImageMap, 1);
    map->m_strID = "Map1";
    CPageBuffer bytes;
    map->AppendCSS(bytes);
    EXPECT_EQ(bytes.Bytes(), CPageBuffer(map->GetCSS()).Bytes());
}

TEST(WebImagePublish, DialogFormLeavesOutTheCustomPiecesButFillsThePlaceholders)
{
    CSite site;
    CWebImage& image = *site.image;
    // Each of the custom settings has a value here, so any of them that slipped into the dialog
    // form would show up in the exact comparison below.
    image.m_strFileName = "/pictures/photo.jpg";
    image.m_strLinkURL = "http://example.com/";
    image.m_strLinkTagHTML = "rel=\"nofollow\"";
    image.m_strBeforeTag = "<div>";
    image.m_strAfterTag = "</div>";
    image.m_strInsideTag = "data-x=\"1\"";
    image.m_strCustomStyle = "color:red;";
    // The link around the picture stays, without the extra attribute. The address and the ID are
    // filled in, so the dialog gets finished markup and no template.
    EXPECT_EQ(image.GetHTMLCode(true),
              "<a href=\"http://example.com/\"><img src=\"images/photo.jpg\" id=\"Image1\" alt=\"\"></a>");
}

TEST(WebImagePublish, PlaceholdersAreReplacedWhereverTheyStand)
{
    // The element is a template whose placeholders are replaced wherever
    // they stand, also inside the values written into it.
    struct Case
    {
        // A lone dollar is not a placeholder: a$b.png and the text with one dollar come out as
        // typed. $ID$ is replaced even inside an address, and $IMAGE$ in the alternate text
        // becomes the address the picture is shown from.
        const char* name;
        const char* file;
        const char* alt;
        const char* html;
    } cases[] = {
        {"no placeholders", "https://example.com/a$b.png", "A $ sign",
         "<img src=\"https://example.com/a$b.png\" id=\"Image1\" alt=\"A $ sign\">"},
        {"id placeholder in the address", "https://example.com/$ID$.png", "",
         "<img src=\"https://example.com/Image1.png\" id=\"Image1\" alt=\"\">"},
        {"placeholders in the text", "https://example.com/a.png", "$ID$ at $IMAGE$",
         "<img src=\"https://example.com/a.png\" id=\"Image1\" alt=\"Image1 at https://example.com/a.png\">"},
    };
    for (const Case& c : cases)
    {
        CSite site;
        site.image->m_strFileName = c.file;
        site.image->m_strAlternateText = c.alt;
        EXPECT_EQ(site.image->GetHTMLCode(false), c.html) << c.name;
    }
}

TEST(WebImagePublish, PageBytesAreTheHtmlCodeInUtf8)
{
    // The page takes a picture's HTML as its UTF-8 bytes, written straight
    // from the settings: for every kind of setting they are the bytes of
    // the HTML code, placeholders and all.
    const auto event = [](const char* name, int action, const char* target) {
        // Makes an event with the three fields the cases vary: what triggers it, what it does and
        // which object it acts on.
        CEventEx e;
        e.m_strEvent = name;
        e.m_nAction = action;
        e.m_strTarget = target;
        return e;
    };
    struct Case
    {
        const char* name;
        std::function<void(CWebImage&)> setup;
    } cases[] = {
        {"plain", [](CWebImage&) {}},
        {"linked with border",
         [](CWebImage& i) {
             i.m_strLinkURL = "https://example.com/gallery.html?a=1&b=2";
             i.m_strLinkTarget = "_blank";
             i.m_strLinkTitle = L"Gal\u00e9rie \"one\"";
             i.m_strAlternateText = L"A <b>picture</b> \u2603 \U0001F600";
             i.m_nBorderWidth = 2;
         }},
        {"show and hide on a link",
         [&](CWebImage& i) {
             // Two events on a linked picture, both aimed at Text1, an object the loop below puts
             // on the page for each case.
             i.m_strLinkURL = "https://example.com/";
             i.m_arrEvents.Add(event("onmouseover", CEventEx::ActionShow, "Text1"));
             i.m_arrEvents.Add(event("onmouseout", CEventEx::ActionHide, "Text1"));
         }},
        {"events without a link",
         [&](CWebImage& i) {
             // Events and link attributes are set while the link address stays empty, so the case
             // shows what is written for them when no address asks for a link.
             i.m_strLinkTagHTML = L"data-note=\"\u00e9\"";
             i.m_arrEvents.Add(event("onclick", CEventEx::ActionMove, "Text1"));
         }},
        {"events without attributes",
         [&](CWebImage& i) { i.m_arrEvents.Add(event("onTransitionEnd", CEventEx::ActionHide, "Text1")); }},
        {"events without attributes on a link",
         [&](CWebImage& i) {
             // As in the case before, the event has a name that yields no attribute, but here a
             // link exists that is written regardless.
             i.m_strLinkURL = "https://example.com/";
             i.m_arrEvents.Add(event("ontimer", CEventEx::ActionHide, "Text1"));
         }},
        {"custom pieces",
         [](CWebImage& i) {
             // Placeholders stand in the text after the element and inside it, next to accented
             // letters in the text before it. Replacing has to work on all pieces together and
             // must not count bytes as characters.
             i.m_strLinkURL = "http://example.com/";
             i.m_strLinkTagHTML = "rel=\"nofollow\"";
             i.m_strBeforeTag = L"<div title=\"\u00e9t\u00e9\">";
             i.m_strAfterTag = "</div>$ID$";
             i.m_strInsideTag = "data-id=\"$ID$\" data-src=\"$IMAGE$\"";
             i.m_strCustomStyle = "font-family:\"Liberation Sans\";";
             i.m_strTitle = "Tip";
         }},
        {"placeholders in the texts",
         [](CWebImage& i) {
             // The title is a single dollar, which must not be paired with one from another value.
             i.m_strAlternateText = "$ID$ at $IMAGE$";
             i.m_strTitle = "$";
         }},
        {"id placeholder in the address", [](CWebImage& i) { i.m_strFileName = "https://example.com/$ID$.png"; }},
        {"dollars in address and id",
         [](CWebImage& i) {
             // The dollars are spread over the address and the ID. Once the ID is written into the
             // text, its dollar stands among those of the address, and the two writers have to
             // treat them alike.
             i.m_strFileName = "https://example.com/a$b$.png";
             i.m_strID = "Im$age";
         }},
        {"id needing escapes", [](CWebImage& i) { i.m_strID = L"Bild \"\u00e9\" & <1>"; }},
        {"local file name beyond ASCII", [](CWebImage& i) { i.m_strFileName = L"/pictures/\u00e9t\u00e9 photo.jpg"; }},
        {"rotated", [](CWebImage& i) { i.m_nAngle = 30; }},
        {"slices", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 3, 2)); }},
        {"smartlink", [](CWebImage& i) { i.m_strLinkURL = "smartlink://page00077"; }},
        {"lightbox", [](CWebImage& i) { i.m_strLinkURL = "javascript:displaylightbox('big photo.jpg',{width:250})"; }},
        // Links of every form, published as typed or worked out.
        {"link with a fragment", [](CWebImage& i) { i.m_strLinkURL = "https://example.com/page.html#part"; }},
        {"link with two fragments", [](CWebImage& i) { i.m_strLinkURL = "https://example.com/page.html#a#b"; }},
        {"link with escapes", [](CWebImage& i) { i.m_strLinkURL = "https://example.com/a%20b%zz.html"; }},
        {"link with a port and a query", [](CWebImage& i) { i.m_strLinkURL = "https://example.com:8080/a?b=c;d=e"; }},
        {"link with blanks", [](CWebImage& i) { i.m_strLinkURL = " https://example.com/a b.html "; }},
        {"link with quotes and brackets", [](CWebImage& i) { i.m_strLinkURL = "https://[::1]/\"x\"<y>{z}|^`"; }},
        {"link beyond ASCII", [](CWebImage& i) { i.m_strLinkURL = L"https://example.com/\u00e9t\u00e9.html"; }},
        {"link with placeholders", [](CWebImage& i) { i.m_strLinkURL = "https://example.com/$ID$/$IMAGE$"; }},
        {"mail link", [](CWebImage& i) { i.m_strLinkURL = "mailto:someone@example.com"; }},
        {"script link", [](CWebImage& i) { i.m_strLinkURL = "JavaScript:alert('x')"; }},
        {"script link inside", [](CWebImage& i) { i.m_strLinkURL = "https://example.com/?go=javascript:alert(1)"; }},
        {"local file link", [](CWebImage& i) { i.m_strLinkURL = "file:///home/user/site/files/doc.pdf"; }},
        {"local file link inside", [](CWebImage& i) { i.m_strLinkURL = "x:file://doc.pdf"; }},
        {"smartlink inside", [](CWebImage& i) { i.m_strLinkURL = "go:smartlink://page00077"; }},
        {"colon at the end", [](CWebImage& i) { i.m_strLinkURL = "file:"; }},
        // Pieces longer than the room the bytes are gathered in.
        {"long pieces",
         [&](CWebImage& i) {
             // Address, link title, alternate text, file name and ID are each over 500 characters
             // here, and one event target has 300. The ampersand sits in the middle of the
             // alternate text, so an escape falls between two long runs.
             i.m_strLinkURL = "https://example.com/" + wxString(wxS('a'), 600);
             i.m_strLinkTitle = wxString(wxS('t'), 700);
             i.m_strAlternateText = wxString(wxS('b'), 300) + "&" + wxString(wxS('c'), 300);
             i.m_strFileName = "/pictures/" + wxString(wxS('p'), 520) + ".jpg";
             i.m_strID = wxString(wxS('I'), 510);
             i.m_arrEvents.Add(event("onmouseover", CEventEx::ActionShow, wxString(wxS('T'), 300)));
             i.m_arrEvents.Add(event("onmouseout", CEventEx::ActionHide, "Text1"));
         }},
        {"long pieces beyond ASCII",
         [&](CWebImage& i) {
             i.m_strLinkURL = L"https://example.com/\u00e9" + wxString(wxS('a'), 600);
             i.m_strAlternateText = wxString(wxUniChar(0x2603), 300);
             i.m_strFileName = L"/pictures/\u00e9" + wxString(wxS('p'), 520) + ".jpg";
         }},
        // Events on a picture: names the attribute or the script string
        // escapes, and a wrapped target.
        {"show and hide with escaped names",
         [&](CWebImage& i) {
             // The ampersand needs escaping for the attribute and the apostrophe for the string in
             // the script. No objects with these two names are put on the page, while Form1 is
             // there.
             i.m_strLinkURL = "https://example.com/";
             i.m_arrEvents.Add(event("onmouseover", CEventEx::ActionShow, "A&B"));
             i.m_arrEvents.Add(event("onmouseout", CEventEx::ActionHide, "It's"));
             i.m_arrEvents.Add(event("onclick", CEventEx::ActionShow, "Form1"));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSite site;
        site.image->m_strFileName = "/pictures/photo.jpg";
        // The event targets are placed before the case is set up, since the events name them. A
        // plain object and a form are both present because a target may be of either kind.
        CBriselObject* text = site.page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 2);
        text->m_strID = "Text1";
        site.page.Add(new CWebForm, 3)->m_strID = "Form1";
        c.setup(*site.image);
        // Taken before the name index is opened, this text is the reference for the first two
        // writes and is compared again with the text made while the index is open.
        const wxString html = site.image->GetHTMLCode(false);
        // Appended after what the page holds already.
        CPageBuffer page("<div>");
        site.image->WriteHTMLCode(page, false);
        EXPECT_EQ(page.Bytes(), std::string("<div>") + CPageBuffer(html).Bytes());
        // The same while the page's name index is open.
        CObjectNameIndex::CScope scope;
        CPageBuffer indexed;
        site.image->WriteHTMLCode(indexed, false);
        EXPECT_EQ(indexed.Bytes(), CPageBuffer(html).Bytes());
        EXPECT_EQ(site.image->GetHTMLCode(false), html);
        // Written again on the same page, as pictures made of the same would
        // be, with another id or other events each time.
        const std::function<void(CWebImage&)> edits[] = {
            [](CWebImage&) {},
            [](CWebImage& i) { i.m_strID = "Other_2"; },
            [](CWebImage& i) { i.m_strID = L"B\u00e9 $ID$"; },
            [](CWebImage& i) { i.m_strID = "Image1"; },
            [](CWebImage& i) {
                // Several cases have no events, and an empty array has no first element to change.
                // For those cases the edit does nothing and the picture is simply written again.
                if (!i.m_arrEvents.IsEmpty())
                    i.m_arrEvents[0].m_strTarget = "Form1";
            },
            [](CWebImage& i) {
                if (!i.m_arrEvents.IsEmpty())
                    i.m_arrEvents[0].m_strEvent = "onclick";
            },
            [](CWebImage& i) {
                if (!i.m_arrEvents.IsEmpty())
                    i.m_arrEvents[0].m_strEvent = "onTransitionEnd";
            },
            [](CWebImage& i) {
                // A target that looks like a placeholder: the name passes through the script text
                // and then meets the replacing of the ID.
                if (!i.m_arrEvents.IsEmpty())
                    i.m_arrEvents[0].m_strTarget = "$ID$";
            },
        };
        for (const auto& edit : edits)
        {
            edit(*site.image);
            CPageBuffer again;
            again.Append(std::string_view("<p>"));
            site.image->WriteHTMLCode(again, false);
            // The reference is made anew after each edit. Bytes kept from an earlier write of the
            // same picture would therefore show up as a difference.
            EXPECT_EQ(again.Bytes(), "<p>" + CPageBuffer(site.image->GetHTMLCode(false)).Bytes());
        }
    }

}

TEST(WebImagePublish, PicturesOfOnePageWrittenInTurnAreEachTheirHtmlCode)
{
    // The pictures of a page written one after the other, showing files and
    // linking to addresses that are the same, alike or different, and
    // edited while the page is written: each writes the bytes of its own
    // HTML code.
    struct Picture
    {
        // Wide text, because one of the paths has accented letters. The list holds equal
        // neighbours, names that differ in one letter's case or in the extension, the same name in
        // another folder, and addresses of quite different lengths.
        const wchar_t* file;
        const char* link;
    } pictures[] = {
        {L"/pictures/photo.jpg", "https://example.com/a.html"},
        {L"/pictures/photo.jpg", "https://example.com/a.html"},
        {L"/pictures/photo.jpeg", "https://example.com/b.html"},
        {L"/pictures/Photo.jpg", "https://example.com/a.htm"},
        {L"/pictures/photo", ""},
        {L"/pictures/été photo.jpg", "https://example.com/a.html#part"},
        {L"/other/photo.jpg", "javascript:alert(1)"},
        {L"/pictures/a b.png", "https://example.com/a.html"},
        {L"https://example.com/x.png", "https://example.com/a-rather-long-address/page.html"},
        {L"/pictures/photo.jpg", "https://example.com/a-rather-long-address/page.html"},
        {L"/pictures/photo.png", "http://e.com"},
        {L"/pictures/photo.jpg", "https://example.com/a.html"},
    };
    // The same pictures on a twin page, written outside the page's name
    // index, give the expected bytes.
    CSite site;
    // The twin page gets pictures with the same IDs, files and links, so that its HTML can stand
    // in as the expected text for the first page.
    CSite twinSite;
    std::vector<CWebImage*> images;
    std::vector<CWebImage*> twins;
    for (size_t i = 0; i < sizeof(pictures) / sizeof(pictures[0]); ++i)
    {
        // Runs once per page with the list that collects its pictures. The numbers start at 2
        // because each site already has an image of its own, added with 1.
        for (auto [page, list] : {std::pair{&site.page, &images}, std::pair{&twinSite.page, &twins}})
        {
            CWebImage* image = page->Add(new CWebImage(wxRect(0, 0, 10, 10)), static_cast<int>(i) + 2);
            image->m_strID = wxString::Format("Picture%zu", i);
            image->m_strFileName = pictures[i].file;
            image->m_strLinkURL = pictures[i].link;
            list->push_back(image);
        }
    }
    std::vector<std::vector<std::string>> expected(3);
    for (int round = 0; round < 3; ++round)
    {
        // Expected texts are collected for three states: as listed, after the first edit and after
        // the second. Each round reads the twins first and edits afterwards.
        for (CWebImage* twin : twins)
            expected[round].push_back(CPageBuffer(twin->GetHTMLCode(false)).Bytes());
        // An edit between the rounds: names and addresses that differ from
        // those written before in their last character, or in one beyond.
        for (std::vector<CWebImage*>* list : {&images, &twins})
        {
            // Both lists are edited, although just the twins are read in this loop. The first
            // page's pictures are put back to their listed values further down for that reason.
            std::vector<CWebImage*>& edited = *list;
            edited[0]->m_strFileName = round == 0 ? L"/pictures/photo.jpf" : L"/pictures/photo.jpg.";
            edited[1]->m_strLinkURL = round == 0 ? "https://example.com/a.htmm" : "https://example.com/a.htmk";
            edited[2]->m_strFileName = L"/pictures/photo.jpg";
            edited[2]->m_strLinkURL = "https://example.com/a.html";
        }
    }
    // The pictures written again from their first settings, in the index.
    for (size_t i = 0; i < images.size(); ++i)
    {
        // Pictures 0, 1 and 2 still have the values of the last edit. Without this step the first
        // round below would be compared with the wrong texts.
        images[i]->m_strFileName = pictures[i].file;
        images[i]->m_strLinkURL = pictures[i].link;
    }
    // From here on the pictures are written with the index open, three rounds in one scope, so
    // names and addresses seen in an earlier round can still be known when edited ones arrive.
    CObjectNameIndex::CScope scope;
    for (int round = 0; round < 3; ++round)
    {
        for (size_t i = 0; i < images.size(); ++i)
        {
            CWebImage* image = images[i];
            SCOPED_TRACE(image->m_strID + " " + image->m_strFileName + " " + image->m_strLinkURL);
            CPageBuffer page;
            image->WriteHTMLCode(page, false);
            EXPECT_EQ(page.Bytes(), expected[round][i]);
        }
        // These four edits have to repeat those of the twin loop exactly and in the same rounds,
        // because expected[round] was made from them. Round 0 changes a last character, round 1
        // changes it again or adds one.
        images[0]->m_strFileName = round == 0 ? L"/pictures/photo.jpf" : L"/pictures/photo.jpg.";
        images[1]->m_strLinkURL = round == 0 ? "https://example.com/a.htmm" : "https://example.com/a.htmk";
        images[2]->m_strFileName = L"/pictures/photo.jpg";
        images[2]->m_strLinkURL = "https://example.com/a.html";
    }
}

TEST(WebImagePublish, PopupScriptIsNeededWhenThePicturesOwnLinksCallIt)
{
    // A picture's one link, and only the hot spots' links of an image map.
    struct Case
    {
        // The link is given to a picture and to an image map in turn. The call must stand in it as
        // typed: the same call in capitals does not count.
        const char* link;
        bool popup;
        bool lightbox;
    } cases[] = {
        {"", false, false},
        {"https://example.com/", false, false},
        {"javascript:popupwnd('./a.html','no')", true, false},
        {"javascript:displaylightbox('big.jpg',{})", false, true},
        {"JAVASCRIPT:POPUPWND('./a.html')", false, false},
    };
    for (const Case& c : cases)
    {
        CWebImage image;
        image.m_strLinkURL = c.link;
        EXPECT_EQ(image.IncludePopupScript("javascript:popupwnd("), c.popup) << c.link;
        EXPECT_EQ(image.IncludePopupScript("javascript:displaylightbox("), c.lightbox) << c.link;
        // The map gets the same link but no hot spot. Its own link must not decide, so the answer
        // is false even for the links that hold a call.
        CWebImageMap map;
        map.m_strLinkURL = c.link;
        EXPECT_FALSE(map.IncludePopupScript("javascript:popupwnd(")) << c.link;
        EXPECT_FALSE(map.IncludePopupScript("javascript:displaylightbox(")) << c.link;
    }
}

TEST(WebImagePublish, LinksWithASchemeAtEveryPlaceAreWrittenAsTheirCharactersSay)
{
    // Addresses around the blocks they are looked at in, with a local,
    // internal or script scheme, an ordinary one, or a colon alone, starting
    // at every place: the page's bytes are the link the wide text writes.
    const char* const schemes[] = {"javascript:x()", "file://x", "smartlink://page00001", "http://x", "a:b", ":",
                                   "JavaScript:x", "smartlink:/x"};
    // Up to 40 letters are put before the scheme, so it starts at each offset from 0 to 40, both
    // within a block and across the edge of one. With eight schemes and three endings that makes
    // 41 x 8 x 3 = 984 links.
    for (size_t before = 0; before <= 40; ++before)
        for (const char* scheme : schemes)
            for (const char* after : {"", "/rest-of-it", "#"})
            {
                CSite site;
                site.image->m_strFileName = "/pictures/photo.jpg";
                site.image->m_strLinkURL = wxString(before, wxUniChar('a')) + scheme + after;
                const wxString html = site.image->GetHTMLCode(false);
                CPageBuffer page;
                site.image->WriteHTMLCode(page, false);
                // An assertion, so the first link that differs ends the test and is not followed
                // by hundreds more. It compares the two writers with each other and says nothing
                // about the text they share.
                ASSERT_EQ(page.Bytes(), CPageBuffer(html).Bytes()) << site.image->m_strLinkURL;
            }
}

TEST(WebImagePublish, PopupQuestionAnswersAsASearchOfTheLinkDoes)
{
    // The call's first character looked for first: links that hold it in
    // the wrong places, the call at their very start and end, shorter than
    // the call, and the call asked for as nothing.
    const char* const links[] = {"",
                                 "j",
                                 "javascript:",
                                 "jjjjavascript:popupwnd(",
                                 "https://example.com/javascript/popupwnd.html",
                                 "javascript:popupwnd",
                                 "x javascript:popupwnd(",
                                 "javascript:popupwnd(javascript:displaylightbox(",
                                 "javascript:displaylightbox"};
    const char* const calls[] = {"javascript:popupwnd(", "javascript:displaylightbox(", "j", "(", ""};
    for (const char* link : links)
        for (const char* call : calls)
        {
            CWebImage image;
            image.m_strLinkURL = link;
            // The plain search of the wide string is the reference. It finds an empty text at
            // place 0 of any string, so asking for nothing is answered with true, even for an
            // empty link.
            EXPECT_EQ(image.IncludePopupScript(call), wxString(link).find(call) != wxString::npos)
                << link << " / " << call;
        }
}

TEST(WebImagePublish, TenByTenSlicesAreNumberedWithThreeDigits)
{
    CSite site;
    // Ten by ten gives 100 slices, numbered 0 to 99. File names have three digits for this count,
    // while the 3 by 2 grid further down has two. The element IDs are not padded: slice 0 has the
    // file slice000 and the ID slice0.
    site.image->m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 10, 10));
    const wxString html = site.image->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("src=\"images/img0001_slice000.png\" id=\"Image1_slice0\""));
    EXPECT_TRUE(html.Contains("src=\"images/img0001_slice099.png\" id=\"Image1_slice99\""));
    EXPECT_FALSE(html.Contains("_slice100"));
    EXPECT_TRUE(html.StartsWith("<table cellpadding=\"0\" cellspacing=\"0\" id=\"Image1\">\r\n<tr>\r\n<td>"));

    // HTML5 pages keep the rows of slices together.
    site.page.item.m_Page.m_nDocType = 3;
    EXPECT_TRUE(site.image->GetHTMLCode(false).StartsWith(
        "<table cellpadding=\"0\" cellspacing=\"0\" id=\"Image1\" style=\"line-height:0\">\r\n"));
}

TEST(WebImagePublish, LinkedFilesAreReferencedInTheirPublishFolder)
{
    struct Case
    {
        // A document is referenced beside the page and a picture in the images folder. In a popup
        // call the path within the quotes is exchanged and the other arguments stay. With just two
        // slashes, report.pdf is no absolute path, and that link is left as it is.
        const char* link;
        const char* href;
    } cases[] = {
        {"file:///home/user/docs/report.pdf", "./report.pdf"},
        {"file:///home/user/pictures/big.png", "./images/big.png"},
        {"javascript:popupwnd('file:///home/user/docs/report.pdf','no','no','no','no','no','no','','','','')",
         "javascript:popupwnd('./report.pdf','no','no','no','no','no','no','','','','')"},
        {"file://report.pdf", "file://report.pdf"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        CSite site;
        site.image->m_strLinkURL = c.link;
        // The linked files don't exist here. Naming them in the page doesn't depend on copying
        // them, which is tested separately below.
        const wxString html = site.image->GetHTMLCode(false);
        EXPECT_TRUE(html.StartsWith("<a href=\"" + wxString(c.href) + "\">")) << html;
    }
}

TEST(WebImagePublish, OnlyTheRenderedImageOfAnUnusualKindIsAJpeg)
{
    struct Case
    {
        // Starts from a new image and changes one setting at a time. JPEG has no transparency, so
        // settings that leave parts of the rectangle uncovered, such as turning or a stencil, call
        // for PNG.
        const char* what;
        wxString file;
        std::function<void(CWebImage&)> setup;
        bool jpeg;
    } cases[] = {
        {"photograph with sepia", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); }, true},
        {"with a watermark", "/p/photo.jpg", [](CWebImage& i) { i.m_nWaterMarkType = 1; }, true},
        {"with slices", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(76, 2, 2)); }, true},
        {"PNG source", "/p/photo.PNG", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); }, false},
        {"GIF source", "/p/anim.gif", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); }, false},
        {"turned", "/p/photo.jpg", [](CWebImage& i) { i.m_nAngle = 90; }, false},
        {"reflection", "/p/photo.jpg", [](CWebImage& i) { i.m_bReflection = true; }, false},
        {"blurred shadow", "/p/photo.jpg", [](CWebImage& i) { i.m_bShadow = true; }, false},
        {"CSS3 shadow", "/p/photo.jpg", [](CWebImage& i) { i.m_bShadow = i.m_bCSS3Shadow = true; }, true},
        {"stencil", "/p/photo.jpg", [](CWebImage& i) { i.m_strStencil = "Heart"; }, false},
        {"transparent colour", "/p/photo.jpg", [](CWebImage& i) { i.m_colTransparent = *wxWHITE; }, false},
        {"render tag", "/p/photo.jpg", [](CWebImage& i) { i.m_strRenderTag = "x"; }, false},
        {"render override", "/p/photo.jpg", [](CWebImage& i) { i.m_nRenderOverride = 1; }, false},
        {"soft edges", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(31)); }, false},
        {"water reflection", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(57)); }, false},
        {"split", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(78)); }, false},
        {"reflection effect", "/p/photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(79)); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWebImage image;
        // The image is on no page and its file does not exist, so the answer comes from the
        // settings and the name. The two shadow cases show the difference: a CSS3 shadow is drawn
        // by the browser and leaves the file a JPEG, a blurred one is painted into it.
        image.m_strFileName = c.file;
        c.setup(image);
        EXPECT_EQ(image.CanSaveAsJPG(), c.jpeg);
    }
}

// ---- Escaping ---------------------------------------------------------------------------

TEST(WebImagePublish, LinkValuesCannotLeaveTheirAttributeOrScriptString)
{
    struct Case
    {
        // Each place has its own way of escaping. A quote becomes %22 in an address and an entity
        // in the target. In a script argument a\'b gets its backslash doubled and its quote
        // escaped.
        const char* link;
        const char* target;
        const char* anchor;
    } cases[] = {
        {"http://x/\" onmouseover=\"alert(1)", "", "<a href=\"http://x/%22%20onmouseover=%22alert(1)\">"},
        {"http://x/", "_blank\" onclick=\"alert(1)",
         "<a href=\"http://x/\" target=\"_blank&quot; onclick=&quot;alert(1)\">"},
        {"javascript:popupwnd('a\\'b.html','no','no','no','no','no','no','','','','')", "",
         "<a href=\"javascript:popupwnd('a\\\\\\'b.html','no','no','no','no','no','no','','','','')\">"},
        {"javascript:popupwnd('a.html','no')", "", "<a href=\"#\">"},
        {"javascript:displaylightbox('</script>.jpg',{width:1})", "",
         "<a href=\"javascript:displaylightbox('&lt;\\/script&gt;.jpg',{width:1})\">"},
        {"javascript:displaylightbox('a.jpg')", "", "<a href=\"javascript:displaylightbox('a.jpg')\">"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        CSite site;
        site.image->m_strLinkURL = c.link;
        site.image->m_strLinkTarget = c.target;
        const wxString html = site.image->GetHTMLCode(false);
        // Just the opening of the link is compared, up to its closing bracket, since the picture's
        // element follows it. A popup call with too few arguments gives a link to #, whereas a
        // light box without options is accepted.
        EXPECT_TRUE(html.StartsWith(c.anchor)) << html;
    }
}

// ---- Files -----------------------------------------------------------------------------

TEST(WebImagePublish, PlainImageIsPublishedAsItsSourceFile)
{
    CSite site;
    wxString folder = site.output.Path();
    wxString written;
    // The inner method is used because it also reports the path it wrote. The bytes equal those of
    // the source, so the picture was copied: saving a JPEG again would normally change them.
    ASSERT_TRUE(site.image->CopyObjectSpecificFilesInternal(folder, false, written));
    EXPECT_EQ(written, site.output.File("images/photo.jpg"));
    EXPECT_EQ(testutil::FileBytes(written), testutil::FileBytes(site.source));
    EXPECT_EQ(FilesBelow(site.output.Path()), std::vector<wxString>{"images/photo.jpg"});
    EXPECT_TRUE(site.image->GetHTMLCode(false).Contains("src=\"images/photo.jpg\""));
    EXPECT_TRUE(site.image->GetPublishError().empty());
}

TEST(WebImagePublish, FileNamesWithBlanksAreEncodedInTheReference)
{
    CSite site;
    // On disk the name keeps its blank and its #, and the reference in the page encodes both, as
    // %20 and %23. An unencoded # would start a fragment, and the browser would ask for a file
    // named my photo.
    site.image->m_strFileName = WritePicture(site.project.File("my photo #1.png"), 4, 4, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(site.Publish());
    EXPECT_TRUE(wxFileExists(site.output.File("images/my photo #1.png")));
    EXPECT_TRUE(site.image->GetHTMLCode(false).Contains("src=\"images/my%20photo%20%231.png\""));
}

TEST(WebImagePublish, RenderedImagesAreWrittenAsJpegOrPngAtTheRightSize)
{
    struct Case
    {
        // The expected size is a function because the shadow case takes it from the image's real
        // rectangle, which is known after the setup has run. The other cases give fixed sizes.
        const char* what;
        const char* source; // written as a 100 x 50 picture
        std::function<void(CWebImage&)> setup;
        const char* file;
        bool jpeg;
        std::function<wxSize(CWebImage&)> size;
    } cases[] = {
        {"sepia photograph", "photo.jpg", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(10)); },
         "images/img0001.jpg", true, [](CWebImage&) { return wxSize(100, 50); }},
        {"PNG with an effect", "photo.png", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(9)); },
         "images/img0001.png", false, [](CWebImage&) { return wxSize(100, 50); }},
        {"object size differs from the picture's", "photo.jpg",
         [](CWebImage& i) {
             // The object is half as large as its picture, yet the file keeps the picture's 100 by
             // 50, and scaling is left to the page.
             i.m_arrEffects.Add(MakeEffect(8));
             i.m_rect.SetSize(wxSize(50, 25));
         },
         "images/img0001.jpg", true, [](CWebImage&) { return wxSize(100, 50); }},
        {"blurred shadow: image and shadow", "photo.jpg",
         [](CWebImage& i) {
             i.m_bShadow = true;
             i.m_nImageShadowOffsetX = 5;
             i.m_nImageShadowOffsetY = 5;
         },
         "images/img0001.png", false, [](CWebImage& i) { return i.GetRealRect().GetSize(); }},
        {"reflection below the picture", "photo.jpg", [](CWebImage& i) { i.m_bReflection = true; },
         "images/img0001.png", false, [](CWebImage&) { return wxSize(100, 66); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSite site;
        // The source is written in the format its extension names, because the extension has a
        // part in choosing between JPEG and PNG for the result.
        site.image->m_strFileName = WritePicture(site.project.File(c.source), 100, 50,
                                                 wxString(c.source).EndsWith(".png") ? wxBITMAP_TYPE_PNG
                                                                                      : wxBITMAP_TYPE_JPEG);
        c.setup(*site.image);
        // The HTML is asked for before anything is published. The generated name is settled at
        // that moment, and publishing must then write the file the page already names.
        const wxString html = site.image->GetHTMLCode(false);
        EXPECT_TRUE(html.Contains("src=\"" + wxString(c.file) + "\"")) << html;
        ASSERT_TRUE(site.Publish()) << site.image->GetPublishError();
        EXPECT_EQ(FilesBelow(site.output.Path()), std::vector<wxString>{c.file});
        const wxString path = site.output.File(c.file);
        EXPECT_EQ(Head(path, c.jpeg ? 2 : 4), c.jpeg ? kJpegSignature : kPngSignature);
        EXPECT_EQ(PictureSize(path), c.size(*site.image));
        // The stored name ends in .png even where the file written is img0001.jpg. It keeps the
        // number, and the extension of the output is chosen from the settings each time.
        EXPECT_EQ(site.image->m_strUniqueName, "img0001.png") << "the name is kept for the next publishing";
    }
}

TEST(WebImagePublish, TurnedImageIsRenderedTurnedWithItsBorder)
{
    CSite site;
    site.image->m_strFileName = WritePicture(site.project.File("photo.png"), 40, 20, wxBITMAP_TYPE_PNG);
    site.image->m_rect = wxRect(10, 20, 40, 20);
    // A quarter turn makes the 40 by 20 picture upright. The checks ask for a shape and a least
    // height and no exact size, because the border adds to it.
    site.image->m_nAngle = 90;
    site.image->m_nBorderWidth = 2;
    site.image->m_colBorder = *wxRED;
    ASSERT_TRUE(site.Publish());
    wxImage turned;
    ASSERT_TRUE(turned.LoadFile(site.output.File("images/img0001.png"), wxBITMAP_TYPE_PNG));
    EXPECT_GT(turned.GetHeight(), turned.GetWidth());
    EXPECT_GE(turned.GetHeight(), 40);
    // The border runs round the turned picture: its centre is the picture's colour.
    const int cx = turned.GetWidth() / 2, cy = turned.GetHeight() / 2;
    // The fill colour 30, 120, 200 is 1E, 78 and C8 in hex. It can be compared exactly because
    // both source and result are PNG, which loses nothing.
    EXPECT_EQ(testutil::PixelHex(turned, cx, cy), "#1E78C8");
    // The border has been painted into the turned picture, so the page's rule sets its width to 0.
    // Otherwise it would be seen twice.
    EXPECT_TRUE(site.image->GetCSS().Contains("{\r\n   border-width: 0;\r\n"));
}

TEST(WebImagePublish, SlicesReplaceTheWholePicture)
{
    CSite site;
    // The sizes don't divide evenly, and the last column and row take what is left: 100 / 3 gives
    // 33, 33 and 34, and 51 / 2 gives 25 and 26.
    site.image->m_rect = wxRect(0, 0, 100, 51);
    site.image->m_strFileName = WritePicture(site.project.File("wide.jpg"), 100, 51, wxBITMAP_TYPE_JPEG);
    site.image->m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 3, 2));
    const wxString html = site.image->GetHTMLCode(false);
    ASSERT_TRUE(site.Publish()) << site.image->GetPublishError();
    const std::vector<wxString> expected = {"images/img0001_slice00.png", "images/img0001_slice01.png",
                                            "images/img0001_slice02.png", "images/img0001_slice03.png",
                                            "images/img0001_slice04.png", "images/img0001_slice05.png"};
    // The list is compared whole, so a file of the uncut picture beside the slices would fail.
    // Numbers run along the rows: slices 0 to 2 are the upper row, 3 to 5 the lower one.
    EXPECT_EQ(FilesBelow(site.output.Path()), expected);
    const wxSize sizes[] = {{33, 25}, {33, 25}, {34, 25}, {33, 26}, {33, 26}, {34, 26}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(PictureSize(site.output.File(expected[i])), sizes[i]) << expected[i];
        // The size written in the page has to be that of the slice's own file, or the browser
        // would stretch it and the parts would no longer meet.
        EXPECT_TRUE(html.Contains(wxString::Format("src=\"%s\" id=\"Image1_slice%d\" alt=\"\" "
                                                   "style=\"width:%dpx;height:%dpx;\"",
                                                   expected[i], static_cast<int>(i), sizes[i].x, sizes[i].y)))
            << html;
    }
}

TEST(WebImagePublish, SlicesWithoutRowsOrColumnsPublishNoPicture)
{
    // A grid with one side of 0 has no cells. Publishing still succeeds and writes nothing, not
    // even the uncut picture.
    for (const wxSize& grid : {wxSize(3, 0), wxSize(0, 2)})
    {
        CSite site;
        site.image->m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, grid.x, grid.y));
        ASSERT_TRUE(site.Publish());
        EXPECT_TRUE(FilesBelow(site.output.Path()).empty());
    }
}

TEST(WebImagePublish, WebPictureIsReferencedWhereItIs)
{
    CSite site;
    site.image->m_strFileName = "https://example.com/a.png";
    wxString folder = site.output.Path();
    // The text is set beforehand to tell apart a method that leaves it alone from one that clears
    // it. For a picture on the web there is nothing to write, which counts as success.
    wxString written = "unchanged";
    ASSERT_TRUE(site.image->CopyObjectSpecificFilesInternal(folder, false, written));
    EXPECT_EQ(written, "unchanged");
    EXPECT_TRUE(FilesBelow(site.output.Path()).empty());
}

TEST(WebImagePublish, ConvertingToAPictureLeavesNoFileBehind)
{
    CSite site;
    site.image->m_arrEffects.Add(MakeEffect(9));
    site.image->m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 2, 2));
    // Counts the program's temporary picture folders, going by the start of their names. Counting
    // before and after shows whether converting has left one behind, without relying on the
    // folder's exact name.
    auto folders = [] {
        wxArrayString names;
        wxDir temp(wxFileName::GetTempDir());
        wxString name;
        for (bool found = temp.GetFirst(&name, "brisel-image-*", wxDIR_DIRS); found; found = temp.GetNext(&name))
            names.Add(name);
        return names.size();
    };
    const size_t before = folders();
    const wxImage picture = site.image->ConvertToImage();
    ASSERT_TRUE(picture.IsOk());
    // The slice effect is in the list but does not apply to a conversion, which needs one picture:
    // the result is 100 by 50, not a part of 50 by 25.
    EXPECT_EQ(picture.GetSize(), wxSize(100, 50)) << "whole, not sliced";
    EXPECT_EQ(folders(), before);

    CWebImage missing;
    // A missing source gives an image that is not OK, which the caller has to test for.
    missing.m_strFileName = site.project.File("gone.png");
    EXPECT_FALSE(missing.ConvertToImage().IsOk());
}

// ---- Linked local files ----------------------------------------------------------------------

TEST(WebImagePublish, LinkedFilesArePublishedOnlyFromInsideTheProjectFolder)
{
    // Declared ahead of the cases, because several of them keep a reference to it and write their
    // file there.
    testutil::CTempDir elsewhere;
    struct Case
    {
        const char* what;
        // Takes the site because its folder does not exist until the loop builds it. The path
        // returned goes into the link as it stands.
        std::function<wxString(CSite&)> linked; // creates the file, answers its path
        bool published;
    } cases[] = {
        {"beside the project",
         [](CSite& s) {
             testutil::WriteFileBytes(s.project.File("report.pdf"), {'%', 'P'});
             return s.project.File("report.pdf");
         },
         true},
        {"in a folder of the project",
         [](CSite& s) {
             wxFileName::Mkdir(s.project.File("docs"));
             testutil::WriteFileBytes(s.project.File("docs/report.pdf"), {'%', 'P'});
             return s.project.File("docs/report.pdf");
         },
         true},
        {"outside the project",
         [&](CSite&) {
             testutil::WriteFileBytes(elsewhere.File("report.pdf"), {'%', 'P'});
             return elsewhere.File("report.pdf");
         },
         false},
        {"in a hidden folder of the project",
         [](CSite& s) {
             // The folder lies inside the project, but a name starting with a dot is enough to
             // keep its files from being published.
             wxFileName::Mkdir(s.project.File(".ssh"));
             testutil::WriteFileBytes(s.project.File(".ssh/report.pdf"), {'%', 'P'});
             return s.project.File(".ssh/report.pdf");
         },
         false},
        {"through the parent folder",
         [&](CSite& s) {
             testutil::WriteFileBytes(elsewhere.File("report.pdf"), {'%', 'P'});
             // The path begins with the project's folder as text and leaves it through the parent.
             // It leads to a real file as long as both temporary folders have the same parent.
             return s.project.File("../" + wxFileName(elsewhere.Path()).GetFullName() + "/report.pdf");
         },
         false},
        {"a link in the project to a file outside",
         [&](CSite& s) {
             testutil::WriteFileBytes(elsewhere.File("report.pdf"), {'%', 'P'});
             EXPECT_TRUE(wxFileName::Exists(elsewhere.File("report.pdf")));
             // Here the path itself is inside the project, while the file it leads to is not. What
             // counts is the place reached after following the link.
             symlink(elsewhere.File("report.pdf").fn_str(), s.project.File("report.pdf").fn_str());
             return s.project.File("report.pdf");
         },
         false},
        {"missing", [](CSite& s) { return s.project.File("report.pdf"); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSite site;
        site.image->m_strLinkURL = "javascript:popupwnd('file://" + c.linked(site) +
                                   "','no','no','no','no','no','no','','','','')";
        // The result, the copied file and the error text have to agree in each case: a file that
        // is not published makes the whole call answer false and leaves a message.
        EXPECT_EQ(site.Publish(), c.published) << site.image->GetPublishError();
        EXPECT_EQ(wxFileExists(site.output.File("report.pdf")), c.published);
        EXPECT_EQ(site.image->GetPublishError().empty(), c.published);
        // The picture itself is published either way.
        EXPECT_TRUE(wxFileExists(site.output.File("images/photo.jpg")));
        // The folder elsewhere is shared by the cases, so its file is removed before the next one
        // sets up its own.
        wxRemoveFile(elsewhere.File("report.pdf"));
    }
}

// ---- Modified-only publishing -------------------------------------------------------------------

TEST(WebImagePublish, ModifiedOnlyPublishingSkipsUnchangedImagesWhoseFilesAreThere)
{
    CSite site;
    // An effect makes the picture a rendered one, so the file concerned is img0001.jpg and not a
    // copy of the source.
    site.image->m_arrEffects.Add(MakeEffect(10));
    ASSERT_TRUE(site.Publish());
    const wxString path = site.output.File("images/img0001.jpg");
    ASSERT_TRUE(wxFileExists(path));
    // The test clears the mark itself after the first publishing, so what follows starts from an
    // unchanged picture.
    site.image->SetModifiedAssets(false);

    // Unchanged: the file stays as it is.
    ASSERT_TRUE(testutil::WriteFileBytes(path, {'o', 'l', 'd'}));
    ASSERT_TRUE(site.Publish(true));
    EXPECT_EQ(testutil::FileBytes(path), (std::vector<unsigned char>{'o', 'l', 'd'}));

    // Changed: written again.
    site.image->m_bAssetsModified = true;
    ASSERT_TRUE(site.Publish(true));
    EXPECT_EQ(Head(path, 2), kJpegSignature);

    // Unchanged but gone from the folder: the page names it, so it is written.
    site.image->SetModifiedAssets(false);
    // The mark says unchanged, but the file is gone. Skipping it would leave the page with a
    // reference to nothing, so presence is looked at as well.
    wxRemoveFile(path);
    ASSERT_TRUE(site.Publish(true));
    EXPECT_TRUE(wxFileExists(path));
}

TEST(WebImagePublish, ModifiedOnlyPublishingCopiesEventPicturesOnlyWhenTheObjectsFilesChanged)
{
    struct Case
    {
        // Two marks are told apart: one for the object's own picture and one for its other files.
        // In the third case the picture is copied while the event's picture is not, which shows
        // that the first mark does not stand in for the second.
        bool modifiedOnly;
        bool assetsModified; // the picture changed
        bool filesModified;  // the object's files were marked changed
        bool eventPicture;   // the picture a "SetImage" event shows is copied
        bool picture;        // the object's own picture is copied again
    } cases[] = {
        {false, false, false, true, true},
        {true, false, false, false, false},
        {true, true, false, false, true},
        {true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.modifiedOnly << c.assetsModified << c.filesModified);
        CSite site;
        const wxString other = WritePicture(site.project.File("other.png"), 3, 3, wxBITMAP_TYPE_PNG);
        // The event swaps the image's picture for other.png when clicked. That file is needed in
        // the published site although the image's own settings don't show it.
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = CEventEx::ActionSetImage;
        event.m_strTarget = "Image1";
        event.m_strValue = other;
        site.image->m_arrEvents.Add(event);
        // An earlier publishing left the picture in place.
        ASSERT_TRUE(wxFileName::Mkdir(site.output.File("images")));
        ASSERT_TRUE(testutil::WriteFileBytes(site.output.File("images/photo.jpg"), {'o', 'l', 'd'}));
        site.image->m_bAssetsModified = c.assetsModified;
        site.image->m_bFilesModified = c.filesModified;
        ASSERT_TRUE(site.Publish(c.modifiedOnly)) << site.image->GetPublishError();
        // In the modified-only cases with unmarked files, other.png is absent from the output
        // folder before and after, and publishing still answers true.
        EXPECT_EQ(wxFileExists(site.output.File("images/other.png")), c.eventPicture);
        EXPECT_EQ(testutil::FileBytes(site.output.File("images/photo.jpg")) != std::vector<unsigned char>({'o', 'l', 'd'}),
                  c.picture);
    }
}

TEST(WebImagePublish, CopiedImageNamesOnlyAFileItWrites)
{
    CSite site;
    site.image->m_arrEffects.Add(MakeEffect(10));
    ASSERT_TRUE(site.Publish());
    site.image->SetModifiedAssets(false);

    // A pasted copy forgets the generated name; the page names a new one.
    CWebImage* copy = wxDynamicCast(site.image->Clone(&site.page.doc, &site.page.item), CWebImage);
    ASSERT_TRUE(copy);
    copy->SetModifiedAssets(false);
    EXPECT_TRUE(copy->m_strUniqueName.empty());
    // Asking for the HTML gives the copy its name, img0002. The copy is marked unchanged, so its
    // missing file is the one reason left for the modified-only run to write it.
    const wxString html = copy->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("src=\"images/img0002.jpg\"")) << html;
    wxString folder = site.output.Path();
    ASSERT_TRUE(copy->CopyObjectSpecificFiles(folder, true));
    EXPECT_TRUE(wxFileExists(site.output.File("images/img0002.jpg")));
}

// ---- Failures -------------------------------------------------------------------------------

TEST(WebImagePublish, PicturesThatCannotBeWrittenOrFoundAreReported)
{
    struct Case
    {
        // The three cases fail at different points: copying a source that is not there, rendering
        // one that is not there, and decoding a file that exists but holds a single byte.
        const char* what;
        std::function<void(CSite&)> setup;
    } cases[] = {
        {"missing source", [](CSite& s) { s.image->m_strFileName = s.project.File("gone.jpg"); }},
        {"missing source of a rendered picture",
         [](CSite& s) {
             s.image->m_strFileName = s.project.File("gone.jpg");
             s.image->m_arrEffects.Add(MakeEffect(10));
         }},
        {"broken source of a rendered picture",
         [](CSite& s) {
             testutil::WriteFileBytes(s.project.File("broken.jpg"), {'x'});
             s.image->m_strFileName = s.project.File("broken.jpg");
             s.image->m_nAngle = 45;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSite site;
        c.setup(site);
        // False alone is not enough: an error text must be there too, since it is what tells the
        // user which picture is concerned.
        EXPECT_FALSE(site.Publish());
        EXPECT_FALSE(site.image->GetPublishError().empty());
    }
}

TEST(WebImagePublish, FailedWritesAreReported)
{
    for (const CAtomicFileWriter::FailStep step :
         {CAtomicFileWriter::FailStep::Write, CAtomicFileWriter::FailStep::Flush, CAtomicFileWriter::FailStep::Rename})
    {
        // Both ways of writing are tried at each step, the copied source and the rendered picture,
        // since either could lose the writer's answer on its way up.
        for (const bool rendered : {false, true})
        {
            CSite site;
            if (rendered)
                site.image->m_arrEffects.Add(MakeEffect(10));
            // The step is a setting of the writer as a whole, not of this site. It is taken back
            // right after publishing and before any check, so that no other write fails because of
            // it.
            CAtomicFileWriter::SetFailStepForTesting(step);
            const bool published = site.Publish();
            CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::None);
            EXPECT_FALSE(published) << static_cast<int>(step) << " " << rendered;
            EXPECT_FALSE(site.image->GetPublishError().empty());
        }
    }
}

TEST(WebImagePublish, ReadOnlyFolderIsReported)
{
    CSite site;
    site.image->m_arrEffects.Add(MakeEffect(10));
    ASSERT_TRUE(wxFileName::Mkdir(site.output.File("images")));
    // The folder can be read and entered but not written to. Mode bits don't stop the superuser,
    // so the publishing runs through a helper that has them enforced.
    chmod(site.output.File("images").fn_str(), 0555);
    // Starts as true, so the test fails if the lambda is never run.
    bool published = true;
    testutil::RunWithFilePermissionsEnforced([&] { published = site.Publish(); });
    // Write permission returns before the checks, because the temporary folder has to be emptied
    // when the site goes.
    chmod(site.output.File("images").fn_str(), 0755);
    EXPECT_FALSE(published);
    EXPECT_FALSE(site.image->GetPublishError().empty());
}

// ---- Damaged settings -------------------------------------------------------------------------

TEST(WebImagePublish, DamagedSettingsNeitherCrashNorNameFilesOutsideThePublishFolder)
{
    struct Case
    {
        const char* what;
        std::function<void(CWebImage&)> setup;
    } cases[] = {
        {"object smaller than its border, turned",
         [](CWebImage& i) {
             // A border of 3 on both sides takes 6 from a width of 4, which leaves -2 for the
             // picture, and that size is then turned as well.
             i.m_rect.SetSize(wxSize(4, 4));
             i.m_nBorderWidth = 3;
             i.m_nAngle = 30;
         }},
        {"negative border with a reflection",
         [](CWebImage& i) {
             i.m_nBorderWidth = -5;
             i.m_bReflection = true;
         }},
        {"empty object with a shadow",
         [](CWebImage& i) {
             i.m_rect.SetSize(wxSize(0, 0));
             i.m_bShadow = true;
         }},
        {"huge shadow blur and offsets",
         [](CWebImage& i) {
             i.m_bShadow = true;
             // Values at the ends of the int range: adding the object's size to them, or negating
             // the smallest, does not fit an int. Code that computes the shadow's extent has to
             // bound them first.
             i.m_nImageShadowBlur = INT_MAX;
             i.m_nImageShadowOffsetX = INT_MIN;
             i.m_nImageShadowOffsetY = INT_MAX;
         }},
        {"negative shadow blur, turned",
         [](CWebImage& i) {
             i.m_bShadow = true;
             i.m_nImageShadowBlur = -40;
             i.m_nAngle = 200;
         }},
        {"reflection amounts out of range",
         [](CWebImage& i) {
             i.m_bReflection = true;
             // The turn swaps width and height, so an unbounded reflection would reach the size by
             // another way than in an upright picture.
             i.m_nReflection = INT_MAX;
             i.m_nAngle = 90;
         }},
        {"more slices than pixels", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, 150, 3)); }},
        {"negative slices", [](CWebImage& i) { i.m_arrEffects.Add(MakeEffect(CWebImage::EffectSlice, -3, -2)); }},
        {"stored output name leaving the folder",
         [](CWebImage& i) {
             // The effect makes the picture a rendered one, so the stored name would come into use
             // as the output's name.
             i.m_arrEffects.Add(MakeEffect(9));
             i.m_strUniqueName = "../../outside.png";
         }},
        {"crop past the picture",
         [](CWebImage& i) {
             CEffect crop = MakeEffect(CWebImage::EffectCrop);
             // Here the edges lie outside the picture or run to the largest int, so the crop has
             // to be limited to the pixels there are.
             crop.m_nLeft = 90;
             crop.m_nTop = -10;
             crop.m_nRight = 10;
             crop.m_nBottom = INT_MAX;
             i.m_arrEffects.Add(crop);
         }},
        {"watermark of every kind out of range",
         [](CWebImage& i) {
             // Kind, both alignments, font size and opacity are all outside what a dialog would
             // offer, as a damaged project could hold them.
             i.m_nWaterMarkType = 7;
             i.m_nWaterMarkHorzAlign = -3;
             i.m_nWaterMarkVertAlign = 9;
             i.m_nWaterMarkFontSize = 0;
             i.m_nWaterMarkOpacity = 999;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Catches the log messages these settings may cause, so that they stay out of the test's
        // output.
        testutil::CLogCapture quiet;
        CSite site;
        c.setup(*site.image);
        wxBitmap bitmap(200, 200);
        {
            // The inner block ends the drawing context before the rest runs, which releases the
            // bitmap selected into it.
            wxMemoryDC dc(bitmap);
            site.image->Draw(&dc);
        }
        // The results of these two calls are not looked at. They are made because they compute
        // with the damaged numbers and must come back.
        site.image->GetRealRect();
        site.image->GetPosition();
        const wxString css = site.image->GetCSS();
        const wxString html = site.image->GetHTMLCode(false);
        // Two dots in the markup would mean a path that climbs out of the folder. Markup made for
        // the other cases has no reason to hold them either.
        EXPECT_FALSE(html.Contains("..")) << html;
        // The answer is left open: some of these settings may be published and others refused, and
        // both are acceptable.
        site.Publish();
        // Nothing is written beside the publish folder.
        const wxFileName output(site.output.Path());
        // Without a separator at the end, the output path's last part counts as the file name, so
        // GetPath gives its parent. That is where images/../../outside.png would lead, starting
        // from the output folder.
        EXPECT_FALSE(wxFileExists(output.GetPath() + "/outside.png"));
        EXPECT_FALSE(wxFileExists(site.project.File("outside.png")));
    }
}

TEST(WebImagePublish, RulesFollowEveryEditOfTheBorderFromPictureToPicture)
{
    // The page's bytes of a picture's rules after each edit of one picture,
    // and of two pictures written in turn, are its rules' characters: no
    // edit is missed, and going back to earlier settings writes them again.
    const std::vector<std::pair<const char*, std::function<void(CWebImage&)>>> edits = {
        {"as made", [](CWebImage&) {}},
        {"wider", [](CWebImage& i) { i.m_nBorderWidth = 3; }},
        {"no width", [](CWebImage& i) { i.m_nBorderWidth = 0; }},
        {"negative width", [](CWebImage& i) { i.m_nBorderWidth = -1; }},
        {"width again", [](CWebImage& i) { i.m_nBorderWidth = 2; }},
        {"colour", [](CWebImage& i) { i.m_colBorder = wxColour(0x12, 0xAB, 0xEF); }},
        {"one channel", [](CWebImage& i) { i.m_colBorder = wxColour(0x12, 0xAB, 0xEE); }},
        {"unset colour", [](CWebImage& i) { i.m_colBorder = wxColour(); }},
        {"black", [](CWebImage& i) { i.m_colBorder = *wxBLACK; }},
        {"dashed", [](CWebImage& i) { i.m_nBorderStyle = 2; }},
        {"style 0", [](CWebImage& i) { i.m_nBorderStyle = 0; }},
        {"solid", [](CWebImage& i) { i.m_nBorderStyle = CBorder::StyleSolid; }},
        {"unknown style", [](CWebImage& i) { i.m_nBorderStyle = 99; }},
        {"rounded", [](CWebImage& i) { i.m_nBorderRadius = 5; }},
        {"square", [](CWebImage& i) { i.m_nBorderRadius = 0; }},
        {"turned", [](CWebImage& i) { i.m_nAngle = 15; }},
        {"upright", [](CWebImage& i) { i.m_nAngle = 0; }},
        {"css shadow", [](CWebImage& i) { i.m_bShadow = i.m_bCSS3Shadow = true; }},
        {"no shadow", [](CWebImage& i) { i.m_bShadow = false; }},
        {"margin", [](CWebImage& i) { i.m_nMarginTop = 4; }},
        {"no margin", [](CWebImage& i) { i.m_nMarginTop = 0; }},
        {"renamed", [](CWebImage& i) { i.m_strID = "Photo_2"; }},
        {"renamed beyond ASCII", [](CWebImage& i) { i.m_strID = L"Bild\u00e9"; }},
        {"all back",
         [](CWebImage& i) {
             // Returns the ID and the style to earlier values with a new colour, so the last rule
             // shares parts with earlier ones and is still not the same as any.
             i.m_strID = "Image1";
             i.m_nBorderStyle = 0;
             i.m_colBorder = wxColour(0x33, 0x66, 0x99);
         }},
    };
    CSite site;
    CSite other;
    // The second picture keeps one border throughout, different from those of the edited one in
    // width and colour.
    other.image->m_nBorderWidth = 1;
    other.image->m_colBorder = wxColour(1, 2, 3);
    for (const auto& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        // The edits add up on a single picture. The colour steps follow the one that sets the
        // width to 2, so they change a border that is visible.
        edit(*site.image);
        // The edited picture is written before and after the other one. Anything remembered from
        // the last border written must be noticed as out of date in both directions.
        for (CWebImage* image : {site.image, other.image, site.image})
        {
            CPageBuffer page("x{}");
            image->AppendCSS(page);
            EXPECT_EQ(page.Bytes(), "x{}" + CPageBuffer(image->GetCSS()).Bytes()) << image->m_strID;
        }
    }
}

TEST(WebImagePublish, RuleSelectorIsTheEscapedIdForIdsOfEveryShortLength)
{
    // IDs of every length around the blocks they are looked at in, with a
    // character CSS names escape, or a digit, at each place: the page's
    // bytes name the rule as EscapeCSSIdentifier writes the ID.
    const wchar_t marks[] = {L'0', L'9', L'_', L'-', L'.', L' ', L'!', L'~', L'"', L'\\', 0xE9, 0x1F600, L'Z'};
    CSite site;
    for (size_t length = 1; length <= 34; ++length)
    {
        // Upper and lower case letters take turns and move on by seven, so neighbours differ and a
        // shifted or repeated block is noticed. Length 3 gives DkR.
        std::wstring name;
        for (size_t i = 0; i < length; ++i)
            name += static_cast<wchar_t>((i % 2 ? L'a' : L'A') + (i * 7 + length) % 26);
        std::vector<std::wstring> ids = {name};
        // Each mark is tried at each place, with the plain name in front. An ID of length 34 thus
        // gives 1 + 34 x 13 = 443 variants.
        for (size_t place = 0; place < length; ++place)
            for (const wchar_t mark : marks)
            {
                std::wstring marked = name;
                marked[place] = mark;
                ids.push_back(marked);
            }
        for (const std::wstring& id : ids)
        {
            site.image->m_strID = wxString(id);
            // Appended after the rules the page holds already.
            const std::string before = "#Before\r\n{\r\n}\r\n";
            CPageBuffer page;
            page.Append(std::string_view(before));
            site.image->AppendCSS(page);
            // The selector is compared first and on its own, which makes a failure in the escaping
            // easy to tell from one in the rest of the rule. The text up to the bracket is
            // included, so an ID cut short or run on is found.
            const std::string selector = "#" + CPageBuffer(EscapeCSSIdentifier(site.image->m_strID)).Bytes() + "\r\n{";
            ASSERT_EQ(page.Bytes().substr(before.size(), selector.size()), selector) << length;
            EXPECT_EQ(page.Bytes(), before + CPageBuffer(site.image->GetCSS()).Bytes()) << length;
        }
    }
}

TEST(WebImagePublish, RulesOfEveryLengthAroundAShortRuleAreTheirCss)
{
    // IDs whose rules are a little shorter or longer than a short rule
    // (a few hundred bytes), of word characters only or with a blank at
    // their end, for a border without and with radii: appended after the
    // page's rules, each is the characters of its CSS.
    CSite site;
    site.image->m_colBorder = wxColour(0x12, 0xAB, 0xEF);
    for (const int radius : {0, 12345})
    {
        // A radius adds three lines with its number, so the second pass reaches the same total
        // lengths with shorter IDs and other text at the edge.
        site.image->m_nBorderRadius = radius;
        // Going up one character at a time makes sure that some ID fills the room exactly, some
        // fall one short of it and some go one beyond.
        for (size_t length = 60; length <= 300; ++length)
        {
            for (const wchar_t last : {L'z', L' '})
            {
                std::wstring id(length, L'b');
                // The underscore at the start and the letters are written as they are. A blank at
                // the end needs an escape, so the rule grows at the last moment, after its length
                // might have been taken from the ID.
                id[0] = L'_';
                id[length - 1] = last;
                site.image->m_strID = wxString(id);
                const std::string before = "#Before\r\n{\r\n}\r\n";
                CPageBuffer page;
                page.Append(std::string_view(before));
                site.image->AppendCSS(page);
                ASSERT_EQ(page.Bytes(), before + CPageBuffer(site.image->GetCSS()).Bytes()) << length << ", " << radius;
            }
        }
    }
}

TEST(WebImagePublish, BorderNumbersAreWrittenAsTheirDecimalDigits)
{
    // Widths and radii of every number of digits, the edges where one more
    // digit is needed, and those a damaged project may hold: the rules give
    // each as std::to_chars writes it (a negative width as 0).
    const int numbers[] = {0,      1,      9,       10,      99,      100,     999,      1000,    9999,
                           10000,  99999,  100000,  999999,  1000000, 1234567, INT_MAX,  -1,      -9,
                           -10,    -999999, -1000000, INT_MIN};
    const auto decimal = [](int value) {
        // Sixteen places hold the longest int, -2147483648, which takes 11. to_chars writes no end
        // mark, so the text runs to the pointer it returns.
        char digits[16];
        return std::string(digits, std::to_chars(digits, digits + sizeof(digits), value).ptr);
    };
    for (const int number : numbers)
    {
        CSite site;
        // Width and radius get the same number but treat its sign differently: -9 gives a border
        // of 0px and a radius of -9px.
        site.image->m_nBorderWidth = number;
        site.image->m_nBorderRadius = number;
        site.image->m_colBorder = wxColour(0x12, 0xAB, 0xEF);
        site.image->m_nBorderStyle = CBorder::StyleSolid;
        // The border line is expected even for a width of 0, with its colour and style. The three
        // radius lines are expected for any radius other than 0, in this order.
        std::string expected = "   border: " + decimal(std::max(0, number)) + "px #12ABEF " +
                               CBorder::GetStyleName(CBorder::StyleSolid).ToStdString() + ";\r\n";
        if (number != 0)
        {
            for (const char* property : {"-moz-border-radius", "-webkit-border-radius", "border-radius"})
                expected += std::string("   ") + property + ": " + decimal(number) + "px;\r\n";
        }
        const wxString css = site.image->GetCSS();
        EXPECT_TRUE(css.Contains(wxString::FromUTF8(expected))) << number << "\n" << css;
        CPageBuffer page;
        site.image->AppendCSS(page);
        EXPECT_EQ(page.Bytes(), CPageBuffer(css).Bytes()) << number;
    }
}

TEST(WebImagePublish, BorderStyleIsWrittenByItsNameForEveryStoredIndex)
{
    // Style 0 writes as solid; indexes outside the known styles write the
    // name the border gives them.
    const int styles[] = {-5, -1, 0, 1, 2, 3, 4, 8, 9, 15, 16, 17, 1000};
    for (const int style : styles)
    {
        CSite site;
        site.image->m_nBorderStyle = style;
        site.image->m_nBorderWidth = 3;
        site.image->m_colBorder = wxColour(0x12, 0xAB, 0xEF);
        // The name is asked from the border class and not spelled out, so the test fixes which
        // index is looked up: 0 is exchanged for solid, while the others, negative ones included,
        // go through unchanged.
        const wxString expected =
            "   border: 3px #12ABEF " + CBorder::GetStyleName(style == 0 ? CBorder::StyleSolid : style) + ";\r\n";
        EXPECT_TRUE(site.image->GetCSS().Contains(expected)) << style << "\n" << site.image->GetCSS();
        // The page's bytes name it the same way.
        CPageBuffer page;
        // Checked separately because AppendCSS writes straight from the settings and could choose
        // a name for an odd index by a way of its own.
        site.image->AppendCSS(page);
        EXPECT_EQ(page.Bytes(), CPageBuffer(site.image->GetCSS()).Bytes()) << style;
    }
}

TEST(WebImagePublish, PopupScriptsAreNeededWhereTheLinkCallsThem)
{
    // The page asks each picture whether its link opens a popup window or a
    // light box: the answer is whether the call stands anywhere in the link,
    // letter case as typed.
    const wxString asked[] = {"javascript:popupwnd(", "javascript:displaylightbox(", "", "j"};
    const wxString links[] = {"",
                              "https://example.com/gallery.html",
                              "javascript:popupwnd('page.html','no','yes')",
                              "JavaScript:popupwnd('page.html')",
                              "go: javascript:displaylightbox('big.jpg',{width:250})",
                              "javascript:displaylightbox",
                              "javascript:popupwnd(javascript:popupwnd(",
                              L"\u00e9javascript:popupwnd(\u00e9"};
    for (const wxString& link : links)
    {
        CSite site;
        // The link is read from an image that is placed on a page, whereas the earlier tests of
        // this question use one that stands alone.
        site.image->m_strLinkURL = link;
        for (const wxString& text : asked)
            EXPECT_EQ(site.image->IncludePopupScript(text), link.find(text) != wxString::npos)
                << link.utf8_str() << " / " << text.utf8_str();
    }
}
