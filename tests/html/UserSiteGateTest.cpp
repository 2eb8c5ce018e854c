// A site built the way a user builds one, from start to published pages. A
// master page holds a header, the navigation (links to every page, among
// them pages named "C#", "100%" and "Q&A?") and a content placeholder, with
// a layout for 480 pixel wide windows; the home page fills the placeholder
// with texts holding quotes, emoji (a flag, a skin tone, a joined sequence)
// and several scripts, a list three levels deep, justified and indented
// paragraphs, and pictures with a border, a crop and an effect, linked to
// pages and to a typed address with a blank and letters beyond ASCII; a
// right-to-left page in Hebrew and Arabic and a page in a folder use the
// same master page; the site search index is on. The project is saved,
// opened again and published, and gives the same files as the site
// published before the save. The pages pass the Nu Html Checker without
// errors or warnings and load in headless Chromium without console errors
// or failed requests, every element exactly on its designed box in the
// default layout and at 480 pixels; the links of the home page and of the
// page in the folder reach their pages, and the search index is a valid
// script that lists every page with the words of every script.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "model/BreakPoint.h"
#include "model/Effect.h"
#include "model/Style.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace richtexttest;
using namespace sitecheck;

namespace
{
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

const wxString kGlobe = U("\xF0\x9F\x8C\x8D");
const wxString kFlag = U("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");                                  // DE
const wxString kThumb = U("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");                                 // medium skin tone
const wxString kFamily = U("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"); // joined
const wxString kHebrew = U("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D");
const wxString kArabic = U("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");
const wxString kGreek = U("\xCE\x9A\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82 \xCE\xAE\xCF\x81\xCE\xB8\xCE\xB1\xCF\x84\xCE\xB5");
const wxString kRussian = U("\xD0\x94\xD0\xBE\xD0\xB1\xD1\x80\xD0\xBE \xD0\xBF\xD0\xBE\xD0\xB6\xD0\xB0\xD0\xBB\xD0\xBE"
                            "\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C");
const wxString kChinese = U("\xE4\xB8\xAD\xE6\x96\x87");
// The address as the user typed it, and as a URL must hold it.
const wxString kTyped = U("https://example.org/stra\xC3\x9F" "e?q=gr\xC3\xBC\xC3\x9F" "e&r=a b");
const wxString kTypedHref = "https://example.org/stra%C3%9Fe?q=gr%C3%BC%C3%9Fe&r=a%20b";

// The two layouts: the default one (seen in a window 1280 pixels wide) and
// the one for windows up to 480 pixels.
enum
{
    LayoutDefault,
    Layout480,
    LayoutCount
};
const int kWindowWidth[LayoutCount] = {1280, 480};

// The pages, with the identifiers their links name.
enum
{
    IdMaster = 1,
    IdHome,
    IdRtl,
    IdSharp,
    IdPercent,
    IdQuestion,
    IdFolder,
    IdGreetings
};

wxString SmartLink(int id)
{
    return wxString::Format("smartlink://page%05d", id);
}

// One object and its box in each layout.
struct SDesigned
{
    const char* name;
    wxRect rect[LayoutCount];
};

const SDesigned kHeader = {"Header", {wxRect(0, 0, 970, 80), wxRect(0, 0, 480, 100)}};
const SDesigned kNavigation = {"Navigation", {wxRect(0, 90, 970, 40), wxRect(0, 110, 480, 120)}};
const SDesigned kContent = {"Content", {wxRect(0, 140, 970, 620), wxRect(0, 240, 480, 920)}};
const SDesigned kFooter = {"Footer", {wxRect(0, 780, 970, 30), wxRect(0, 1180, 480, 40)}};
const int kPageHeight[LayoutCount] = {820, 1240};

// The objects of the pages, in the placeholder's coordinates.
const SDesigned kTitle = {"Title", {wxRect(20, 20, 440, 60), wxRect(10, 10, 460, 60)}};
const SDesigned kScripts = {"Scripts", {wxRect(20, 90, 440, 130), wxRect(10, 80, 460, 170)}};
const SDesigned kLinks = {"Links", {wxRect(20, 230, 440, 60), wxRect(10, 260, 460, 80)}};
const SDesigned kLists = {"Lists", {wxRect(480, 20, 460, 200), wxRect(10, 350, 460, 220)}};
const SDesigned kLayout = {"Layout", {wxRect(480, 230, 460, 140), wxRect(10, 580, 460, 180)}};
// A 3 pixel border, smaller in the narrow layout.
const SDesigned kPhoto = {"Photo", {wxRect(20, 300, 180, 120), wxRect(10, 770, 150, 100)}};
const SDesigned kCropped = {"Cropped", {wxRect(220, 300, 120, 80), wxRect(180, 770, 120, 80)}};
const SDesigned kSepia = {"Sepia", {wxRect(360, 300, 120, 80), wxRect(320, 770, 120, 80)}};
const SDesigned kRtlTitle = {"RtlTitle", {wxRect(20, 20, 440, 60), wxRect(10, 10, 460, 60)}};
const SDesigned kRtlText = {"RtlText", {wxRect(20, 90, 600, 200), wxRect(10, 80, 460, 260)}};
const SDesigned kRtlPicture = {"RtlPicture", {wxRect(640, 90, 180, 120), wxRect(10, 350, 180, 120)}};
const SDesigned kNote = {"Note", {wxRect(20, 20, 440, 60), wxRect(10, 10, 460, 60)}};
const SDesigned kGreeting = {"Greeting", {wxRect(20, 20, 440, 60), wxRect(10, 10, 460, 60)}};
const SDesigned kStamp = {"Stamp", {wxRect(480, 20, 120, 80), wxRect(10, 80, 90, 60)}};
// The folder of the page below the top, as the user named them.
const char* const kFolder = "news & views";
const char* const kGreetingsFile = "news & views/Gr\xC3\xBC\xC3\x9F" "e.html"; // UTF-8

// A published page, the objects it holds in the placeholder and the name
// of its file.
struct SPage
{
    int id;
    const char* file; // UTF-8
    std::vector<const SDesigned*> objects;
};

const std::vector<SPage>& Pages()
{
    static const std::vector<SPage> pages = {
        {IdHome, "index.html", {&kTitle, &kScripts, &kLinks, &kLists, &kLayout, &kPhoto, &kCropped, &kSepia}},
        {IdRtl, "rtl.html", {&kRtlTitle, &kRtlText, &kRtlPicture}},
        {IdSharp, "C#.html", {&kNote}},
        {IdPercent, "100%.html", {&kNote}},
        {IdQuestion, "Q&A?.html", {&kNote}},
        {IdGreetings, kGreetingsFile, {&kGreeting, &kStamp}},
    };
    return pages;
}

bool IsPicture(const SDesigned* designed)
{
    return designed == &kPhoto || designed == &kCropped || designed == &kSepia || designed == &kRtlPicture ||
           designed == &kStamp;
}

// The element that shows an object: a picture's img, a text's div.
wxString ElementId(const SDesigned* designed)
{
    return IsPicture(designed) ? wxString(designed->name) : "bz_" + wxString(designed->name);
}

// A picture with a colour ramp, so that the crop and the effect change pixels.
wxImage Ramp(int width, int height)
{
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 255 / width), static_cast<unsigned char>(y * 255 / height),
                         160);
    }
    return image;
}

// The page's layout at 480 pixels, with the box of each object there.
void AddLayout480(CBriselPage& page, const std::vector<std::pair<CBriselObject*, const SDesigned*>>& objects)
{
    page.m_bBreakpointsEnabled = true;
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = kWindowWidth[Layout480];
    breakpoint.m_nPageWidth = kWindowWidth[Layout480];
    breakpoint.m_nPageHeight = kPageHeight[Layout480];
    for (const auto& object : objects)
        breakpoint.AddObject(object.first->m_nObjectID, true, object.second->rect[Layout480]);
    page.m_arrBreakPoints.Add(breakpoint);
}

CWebText* AddText(CBriselDoc& doc, CBriselPageItem* item, const SDesigned& designed)
{
    CWebText* text = new CWebText(designed.rect[LayoutDefault]);
    doc.Add(item, text);
    text->m_strID = designed.name;
    return text;
}

CWebImage* AddPicture(CBriselDoc& doc, CBriselPageItem* item, const SDesigned& designed, const wxString& file,
                      const wxString& alt, const wxString& link)
{
    CWebImage* image = new CWebImage(designed.rect[LayoutDefault]);
    doc.Add(item, image);
    image->m_strID = designed.name;
    image->m_strFileName = file;
    image->m_strAlternateText = alt;
    image->m_strLinkURL = link;
    return image;
}

CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id, const wxString& title)
{
    CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, name, id);
    item->m_Page.m_strTitle = title;
    item->m_Page.m_sizePage = wxSize(970, kPageHeight[LayoutDefault]);
    return item;
}

const int kNumbered = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;

wxRichTextAttr RightAligned(wxRichTextAttr attr)
{
    attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    return attr;
}

// The whole site, its picture files written into folder.
void FillProject(CBriselDoc& doc, const wxString& folder)
{
    ASSERT_TRUE(Ramp(180, 120).SaveFile(folder + "/photo.jpg", wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(Ramp(240, 160).SaveFile(folder + "/view.png", wxBITMAP_TYPE_PNG));

    doc.m_arrStyles.DoEmpty();
    doc.m_arrHyperLinkStyles.DoEmpty();
    doc.SetTitle("Kestrel");
    doc.m_bGenerateSearchIndex = true;
    doc.m_nSearchIndexSource = 1;
    CStyle heading;
    heading.m_strName = "Heading";
    heading.m_strSelector = "h1";
    doc.m_arrStyles.Add(heading);
    const wxRichTextAttr black = Font("Arial", 10, *wxBLACK);

    // The master page: header, navigation, placeholder, footer.
    CBriselPageItem* master = AddPage(doc, "master", IdMaster, "Master");
    std::vector<std::pair<CBriselObject*, const SDesigned*>> masterObjects;
    CWebText* header = AddText(doc, master, kHeader);
    CBufferBuilder(header->GetBuffer(), header->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{U("Kestrel caf\xC3\xA9 \xE2\x80\x9C") + "open\" " + kGlobe, Named("h1")}});
    masterObjects.push_back({header, &kHeader});
    CWebText* navigation = AddText(doc, master, kNavigation);
    CBufferBuilder(navigation->GetBuffer(), navigation->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Home", black + Link(CRichTextLink(SmartLink(IdHome)))},
                    {" | ", black},
                    {U("\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA"), black + Link(CRichTextLink(SmartLink(IdRtl)))},
                    {" | ", black},
                    {"C#", black + Link(CRichTextLink(SmartLink(IdSharp)))},
                    {" | ", black},
                    {"100%", black + Link(CRichTextLink(SmartLink(IdPercent)))},
                    {" | ", black},
                    {"Q&A?", black + Link(CRichTextLink(SmartLink(IdQuestion), "", "Questions \"and\" answers"))}});
    masterObjects.push_back({navigation, &kNavigation});
    CWebContentPlaceHolder* placeholder =
        sitefixture::AddPlaceholder(doc, master, kContent.name, kContent.rect[LayoutDefault]);
    masterObjects.push_back({placeholder, &kContent});
    CWebText* footer = AddText(doc, master, kFooter);
    CBufferBuilder(footer->GetBuffer(), footer->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{U("\xC2\xA9 Kestrel \xE2\x80\x94 ") + kFlag + " " + kThumb, black}});
    masterObjects.push_back({footer, &kFooter});
    AddLayout480(master->m_Page, masterObjects);

    // The home page.
    CBriselPageItem* home = AddPage(doc, "index", IdHome, U("Home & \"garden\" caf\xC3\xA9"));
    sitefixture::UseMaster(home, master);
    std::vector<std::pair<CBriselObject*, const SDesigned*>> objects;
    CWebText* title = AddText(doc, home, kTitle);
    CBufferBuilder(title->GetBuffer(), title->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Welcome " + kGlobe + " \"home\"", Named("h1")}});
    objects.push_back({title, &kTitle});
    CWebText* scripts = AddText(doc, home, kScripts);
    CBufferBuilder(scripts->GetBuffer(), scripts->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"He said \"hi\", 'bye' & " + U("\xC2\xAB") + "ok" + U("\xC2\xBB") + " " + U("\xE2\x80\x9E") +
                         "gut" + U("\xE2\x80\x9C"),
                     black}})
        .Paragraph({{"Flag " + kFlag + ", thumb " + kThumb + ", family " + kFamily + " ",
                     Font("Arial", 12, wxColour(0xCC, 0, 0))},
                    {"bold \"" + kGlobe + "\"", black + Bold()}})
        .Paragraph({{kGreek + " " + kRussian + " " + kChinese + " " + kHebrew + " " + kArabic, black}});
    objects.push_back({scripts, &kScripts});
    CWebText* links = AddText(doc, home, kLinks);
    CBufferBuilder(links->GetBuffer(), links->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Read ", black},
                    {U("the Stra\xC3\x9F" "e \"guide\" ") + kGlobe,
                     black + Link(CRichTextLink(kTyped, "_blank", U("Stra\xC3\x9F" "e \"guide\"")))},
                    {", the ", black},
                    {"Q&A", black + Bold() + Link(CRichTextLink(SmartLink(IdQuestion)))},
                    {" or ", black},
                    {"100% \"sure\"", black + Link(CRichTextLink(SmartLink(IdPercent)))},
                    {".", black}});
    objects.push_back({links, &kLinks});
    CWebText* lists = AddText(doc, home, kLists);
    CBufferBuilder(lists->GetBuffer(), lists->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Menu", Font("Arial", 12) + Bold()}})
        .Text("Drinks", Bullet(100))
        .Text("Coffee", Bullet(200))
        .Text("Espresso", Bullet(300, kNumbered))
        .Paragraph({{U("Caf\xC3\xA9 cr\xC3\xA8me "), black}, {kThumb, black}}, Bullet(300, kNumbered))
        .Text("Tea", Bullet(200))
        .Text("Cakes", Bullet(100))
        .Text("Enjoy.");
    objects.push_back({lists, &kLists});
    CWebText* layout = AddText(doc, home, kLayout);
    wxRichTextAttr justifiedIndent = Indented(100, -50);
    justifiedIndent.SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
    CBufferBuilder(layout->GetBuffer(), layout->GetDefaultTextStyle(*wxBLACK))
        .Text("A justified paragraph that runs over more than one line of the text object, so that it is spread.",
              Aligned(wxTEXT_ALIGNMENT_JUSTIFIED))
        .Text("A justified paragraph with a hanging indent.", justifiedIndent)
        .Text("An indented paragraph.", Indented(200, 0));
    objects.push_back({layout, &kLayout});
    CWebImage* photo = AddPicture(doc, home, kPhoto, folder + "/photo.jpg", U("The Stra\xC3\x9F" "e"), kTyped);
    photo->m_strLinkTarget = "_blank";
    photo->m_nBorderWidth = 3;
    photo->m_colBorder = wxColour(0x33, 0x66, 0x99);
    objects.push_back({photo, &kPhoto});
    CWebImage* cropped =
        AddPicture(doc, home, kCropped, folder + "/view.png", "Questions", SmartLink(IdQuestion));
    CEffect crop;
    crop.m_nType = CEffect::TypeCrop;
    crop.m_nLeft = 60;
    crop.m_nTop = 40;
    crop.m_nRight = 180;
    crop.m_nBottom = 120;
    cropped->m_arrEffects.Add(crop);
    objects.push_back({cropped, &kCropped});
    CWebImage* sepia = AddPicture(doc, home, kSepia, folder + "/view.png", "C sharp", SmartLink(IdSharp));
    CEffect effect;
    effect.m_nType = 10;
    sepia->m_arrEffects.Add(effect);
    objects.push_back({sepia, &kSepia});
    AddLayout480(home->m_Page, objects);

    // The right-to-left page.
    CBriselPageItem* rtl = AddPage(doc, "rtl", IdRtl, kHebrew);
    rtl->m_Page.m_nTextDirection = 1;
    rtl->m_Page.m_strLanguage = "he";
    sitefixture::UseMaster(rtl, master);
    objects.clear();
    CWebText* rtlTitle = AddText(doc, rtl, kRtlTitle);
    CBufferBuilder(rtlTitle->GetBuffer(), rtlTitle->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{kHebrew + " \"" + kGlobe + "\"", Named("h1")}}, Aligned(wxTEXT_ALIGNMENT_RIGHT));
    objects.push_back({rtlTitle, &kRtlTitle});
    CWebText* rtlText = AddText(doc, rtl, kRtlText);
    CBufferBuilder(rtlText->GetBuffer(), rtlText->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{kHebrew + " \"" + kArabic + "\" ", black}, {"Kestrel", black + Bold()}},
                   Aligned(wxTEXT_ALIGNMENT_RIGHT))
        .Text(kHebrew, RightAligned(Bullet(100)))
        .Text(kArabic, RightAligned(Bullet(200)))
        .Text(kHebrew + " 3", RightAligned(Bullet(300, kNumbered)))
        .Text(kArabic + " " + kFamily, RightAligned(Bullet(100)));
    rtlText->m_nHorizontalAlign = 3;
    objects.push_back({rtlText, &kRtlText});
    CWebImage* rtlPicture = AddPicture(doc, rtl, kRtlPicture, folder + "/photo.jpg", kHebrew, SmartLink(IdHome));
    rtlPicture->m_nBorderWidth = 2;
    rtlPicture->m_colBorder = wxColour(0x99, 0x33, 0x33);
    objects.push_back({rtlPicture, &kRtlPicture});
    AddLayout480(rtl->m_Page, objects);

    // The pages whose names hold characters that mean something in a URL.
    const struct
    {
        int id;
        const char* name;
        const char* text;
    } named[] = {
        {IdSharp, "C#", "Notes on C# and C++."},
        {IdPercent, "100%", "100% \"sure\", 50% off."},
        {IdQuestion, "Q&A?", "Questions & answers?"},
    };
    for (const auto& page : named)
    {
        CBriselPageItem* item = AddPage(doc, page.name, page.id, page.name);
        sitefixture::UseMaster(item, master);
        CWebText* note = AddText(doc, item, kNote);
        CBufferBuilder(note->GetBuffer(), note->GetDefaultTextStyle(*wxBLACK)).Paragraph({{page.text, black}});
        AddLayout480(item->m_Page, {{note, &kNote}});
    }

    // A page in a folder: its links and pictures climb out of it.
    CBriselPageItem* news = sitefixture::AddFolder(doc, nullptr, kFolder, IdFolder);
    CBriselPageItem* greetings = sitefixture::AddPage(doc, news, U("Gr\xC3\xBC\xC3\x9F" "e"), IdGreetings);
    greetings->m_Page.m_strTitle = U("Gr\xC3\xBC\xC3\x9F" "e");
    greetings->m_Page.m_sizePage = wxSize(970, kPageHeight[LayoutDefault]);
    sitefixture::UseMaster(greetings, master);
    CWebText* greeting = AddText(doc, greetings, kGreeting);
    CBufferBuilder(greeting->GetBuffer(), greeting->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{U("Gr\xC3\xBC\xC3\x9F" "e ") + kFlag + ", see the ", black},
                    {"answers", black + Link(CRichTextLink(SmartLink(IdQuestion)))},
                    {".", black}});
    CWebImage* stamp = AddPicture(doc, greetings, kStamp, folder + "/view.png", "Home", SmartLink(IdHome));
    stamp->m_nBorderWidth = 1;
    stamp->m_colBorder = *wxBLACK;
    AddLayout480(greetings->m_Page, {{greeting, &kGreeting}, {stamp, &kStamp}});
}

wxString ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Publishes the whole site into folder, as the publish command does.
bool Publish(CBriselDoc& doc, const wxString& folder, wxString& error)
{
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& written) { wxCopyDir(written, folder); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    return doc.PublishSite(choice, handOff, error);
}

// The files below folder, relative to it, sorted.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString found;
    wxDir::GetAllFiles(folder, &found);
    std::vector<wxString> files;
    for (const wxString& path : found)
    {
        wxFileName name(path);
        name.MakeRelativeTo(folder);
        files.push_back(name.GetFullPath());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// One followed link: the href as written, the HTTP status of the page
// reached ("external" for a link that leaves the site) and its path.
struct SFollowed
{
    wxString m_strHref;
    wxString m_strStatus;
    wxString m_strReached;
};

std::vector<SFollowed> FollowLinks(const wxString& folder, const wxString& page, wxString& error)
{
    wxArrayString lines;
    std::vector<SFollowed> links;
    if (!RunTool("follow-links.js", {folder, page}, lines, error))
        return links;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.GetCount() == 4 && fields[0] == "LINK")
            links.push_back({fields[1], fields[2], fields[3]});
    }
    return links;
}

// Where the designer shows an element of a page in a layout.
struct SExpected
{
    wxString page;
    int layout;
    wxString element;
    wxRect box;
};

std::vector<SExpected> Expected()
{
    std::vector<SExpected> expected;
    for (const SPage& page : Pages())
    {
        for (int layout = 0; layout < LayoutCount; ++layout)
        {
            const wxString file = U(page.file);
            for (const SDesigned* master : {&kHeader, &kNavigation, &kFooter})
                expected.push_back({file, layout, "bz_" + wxString(master->name), master->rect[layout]});
            const wxRect holder = kContent.rect[layout];
            expected.push_back({file, layout, kContent.name, holder});
            for (const SDesigned* object : page.objects)
            {
                const wxRect rect = object->rect[layout];
                expected.push_back({file, layout, ElementId(object),
                                    wxRect(holder.x + rect.x, holder.y + rect.y, rect.width, rect.height)});
            }
        }
    }
    return expected;
}
} // namespace

TEST(UserSiteGate, SavedReopenedAndPublishedSitePassesEveryCheck)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    // The site as built, published before the project is saved.
    testutil::CTempDir before;
    {
        CBriselDoc written;
        ASSERT_NO_FATAL_FAILURE(FillProject(written, project.Path()));
        wxString error;
        ASSERT_TRUE(Publish(written, before.Path(), error)) << error;
        ASSERT_TRUE(written.SaveProject(project.File("kestrel.brs"), error)) << error;
    }
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(doc.OpenProject(project.File("kestrel.brs"), error)) << error;
    // At the top: the master page, the folder and the pages not in it.
    ASSERT_EQ(doc.m_arrPageItems.size(), Pages().size() + 1);

    testutil::CTempDir published;
    ASSERT_TRUE(Publish(doc, published.Path(), error)) << error;
    const wxString site = published.Path();

    // Opened again, the project publishes the same files, byte for byte.
    const std::vector<wxString> files = FilesBelow(site);
    EXPECT_EQ(files, FilesBelow(before.Path()));
    for (const wxString& file : files)
        EXPECT_TRUE(testutil::FileBytes(site + "/" + file) == testutil::FileBytes(before.Path() + "/" + file))
            << file;
    for (const SPage& page : Pages())
        ASSERT_TRUE(wxFileExists(site + "/" + U(page.file))) << page.file;

    // The markup: every page, the master page too, in one run of the checker.
    const CValidation validation = ValidateHtml(site, {}, true);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // One browser run over every page in both window widths.
    const std::vector<SExpected> expected = Expected();
    std::map<std::pair<int, wxString>, std::vector<wxString>> ids;
    for (const SExpected& e : expected)
        ids[{e.layout, e.page}].push_back(e.element);
    ids[{LayoutDefault, "master.html"}];
    std::vector<CPageRequest> requests;
    for (const auto& entry : ids)
        requests.push_back({entry.first.second, entry.second, kWindowWidth[entry.first.first]});
    const CBrowserCheck check = CheckInBrowser(site, requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_EQ(check.m_arrPages.size(), requests.size());
    for (const CPageReport& report : check.m_arrPages)
    {
        EXPECT_TRUE(PageIsClean(report)) << " at " << report.m_nWindowWidth << " pixels";
        // A page fits the narrow window.
        if (report.m_nWindowWidth == kWindowWidth[Layout480])
        {
            EXPECT_EQ(report.m_dPageWidth, kWindowWidth[Layout480]) << report.m_strPage;
        }
    }
    for (const SExpected& e : expected)
    {
        const CPageReport* report = check.Find(e.page, kWindowWidth[e.layout]);
        ASSERT_NE(report, nullptr) << e.page;
        EXPECT_TRUE(ElementIsAt(*report, e.element, e.box.x, e.box.y, e.box.width, e.box.height))
            << e.page << " at " << kWindowWidth[e.layout] << " pixels";
    }

    // Every link of the home page and of the page in the folder (in any
    // order): the links to pages reach their files, the typed address is
    // written as a URL and not followed.
    const std::map<wxString, wxString> reached = {
        {"./index.html", "/index.html"},      {"./rtl.html", "/rtl.html"},
        {"./C%23.html", "/C#.html"},          {"./100%25.html", "/100%.html"},
        {"./Q%26A%3F.html", "/Q&A?.html"},    {"./../index.html", "/index.html"},
        {"./../rtl.html", "/rtl.html"},       {"./../C%23.html", "/C#.html"},
        {"./../100%25.html", "/100%.html"},   {"./../Q%26A%3F.html", "/Q&A?.html"},
        {kTypedHref, ""},
    };
    // The navigation's five, then the texts' and the pictures' links.
    const std::map<wxString, std::vector<wxString>> linksOf = {
        {"index.html",
         {"./index.html", "./rtl.html", "./C%23.html", "./100%25.html", "./Q%26A%3F.html", kTypedHref,
          "./Q%26A%3F.html", "./100%25.html", kTypedHref, "./Q%26A%3F.html", "./C%23.html"}},
        {U(kGreetingsFile),
         {"./../index.html", "./../rtl.html", "./../C%23.html", "./../100%25.html", "./../Q%26A%3F.html",
          "./../Q%26A%3F.html", "./../index.html"}},
    };
    for (const auto& page : linksOf)
    {
        SCOPED_TRACE(page.first.utf8_string());
        const std::vector<SFollowed> followed = FollowLinks(site, page.first, error);
        ASSERT_TRUE(error.empty()) << error.utf8_string();
        std::vector<wxString> written;
        for (const SFollowed& link : followed)
        {
            written.push_back(link.m_strHref);
            const auto found = reached.find(link.m_strHref);
            if (found == reached.end())
                continue;
            if (found->second.empty())
            {
                EXPECT_EQ(link.m_strStatus, "external") << link.m_strHref;
                continue;
            }
            EXPECT_EQ(link.m_strStatus, "200") << link.m_strHref;
            EXPECT_EQ(link.m_strReached, found->second) << link.m_strHref;
        }
        std::vector<wxString> hrefs = page.second;
        std::sort(written.begin(), written.end());
        std::sort(hrefs.begin(), hrefs.end());
        EXPECT_EQ(written, hrefs);
    }

    // The search index is a script that lists every page and their words.
    wxArrayString scripts;
    wxDir::GetAllFiles(site, &scripts, doc.m_strSearchIndexFile);
    ASSERT_EQ(scripts.size(), 1u) << doc.m_strSearchIndexFile;
    EXPECT_TRUE(siteops::IsValidScript(scripts[0]));
    const wxString index = ReadAll(scripts[0]);
    for (const char* address : {"index.html", "rtl.html", "C%23.html", "100%25.html", "Q%26A%3F.html",
                                "news%20%26%20views/Gr%C3%BC%C3%9Fe.html"})
        EXPECT_TRUE(index.Contains(wxString("new SearchPage(\"") + address + "\"")) << address << index;
    // The words of several scripts, as the visitor's browser reads them.
    wxString words;
    ASSERT_EQ(siteops::RunProgram({"node", "-e",
                                   "eval(require('fs').readFileSync(process.argv[1], 'utf8'));"
                                   "const d = new SearchDatabase();"
                                   "for (let i = 0; i < database_length; ++i)"
                                   "  console.log(d[i].url + '\\t' + d[i].keywords);",
                                   scripts[0]},
                                  words),
              0)
        << words;
    const std::map<wxString, std::vector<wxString>> found = {
        {"index.html", {U("caf\xC3\xA9"), U("stra\xC3\x9F" "e"), U("\xCE\xBA\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82"), kChinese}},
        {"rtl.html", {U("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), kArabic}},
    };
    size_t pagesRead = 0;
    for (const wxString& line : wxStringTokenize(words, "\n", wxTOKEN_STRTOK))
    {
        const auto page = found.find(line.BeforeFirst('\t'));
        if (page == found.end())
            continue;
        ++pagesRead;
        const wxArrayString keywords = wxStringTokenize(line.AfterFirst('\t'), " ", wxTOKEN_STRTOK);
        for (const wxString& word : page->second)
            EXPECT_NE(keywords.Index(word), wxNOT_FOUND) << page->first << ": " << word << " in " << line;
    }
    EXPECT_EQ(pagesRead, found.size()) << words;
}
