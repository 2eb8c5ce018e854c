/*
 * Makes site templates from tables of texts, palettes and page layouts. For each site a builder
 * fills an off-screen document with styles, content pages, a master page around them and a second
 * layout for narrow windows. It records every object it places with one rectangle per layout, and
 * each finished page's list then becomes its breakpoint. Links name pages by number, so the pages
 * have to exist before the texts that point to them. The document is saved, loaded and saved again
 * twice, and is accepted when the last two files hold the same bytes.
 */
#include "tools/SiteTemplates.h"

#include "tools/SitePictures.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "dialogs/TemplateThumbnailItem.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/HyperLinkStyle.h"
#include "model/Style.h"
#include "model/TemplateLibrary.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebTextArea.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace librarymaker
{
namespace
{
// The two layouts of every page: the desktop one and the breakpoint for
// windows up to 480 pixels wide.
enum
{
    // The values index the arrays of two that hold a rectangle, size or offset per layout. Those
    // arrays are written as plain brace lists, desktop first, so this order must not change.
    Desktop,
    Narrow,
    LayoutCount
};
// The limit of the breakpoint. The narrow rectangles below are drawn up for this same width, so
// the two have to change together.
const int kNarrowWidth = 480;

// The master page's frame around the content, in each layout. Every
// picture keeps its shape in both: the banner is half as high in half the
// width, the site's name and the tagline closer together on it.
const wxRect kBanner[LayoutCount] = {wxRect(0, 0, 960, 120), wxRect(0, 0, 480, 60)};
// On the desktop both texts fit inside the banner: the name ends at 72, the tagline runs from 74
// to 104, and the banner is 120 high.
const wxRect kSiteName[LayoutCount] = {wxRect(30, 20, 620, 52), wxRect(15, 2, 450, 38)};
const wxRect kTagline[LayoutCount] = {wxRect(30, 74, 620, 30), wxRect(15, 38, 450, 20)};
// Taller in the narrow layout, where the centred links may need a second line.
const wxRect kNavigation[LayoutCount] = {wxRect(0, 120, 960, 40), wxRect(0, 60, 480, 70)};
// Starts where the navigation ends: 120 + 40 = 160 on the desktop and 60 + 70 = 130 in the narrow
// layout. The content pages take their size from these rectangles, so a change here changes the
// room on each of them.
const wxRect kContent[LayoutCount] = {wxRect(0, 160, 960, 560), wxRect(0, 130, 480, 1000)};
const wxRect kFooter[LayoutCount] = {wxRect(0, 740, 960, 60), wxRect(0, 1150, 480, 80)};
// The height is the lower edge of the footer, 740 + 60 = 800 and 1150 + 80 = 1230. The footer
// itself starts 20 pixels below the content.
const wxSize kMasterSize[LayoutCount] = {wxSize(960, 800), wxSize(480, 1230)};

// Chooses the arrangement of boxes that Build places on a content page, and with it whether the
// page shows one picture kind or two.
enum class ELayout
{
    Home,
    Feature,
    Gallery,
    Contact,
    Thanks
};

// One content page as the site tables describe it. The texts are pointers to string literals, so
// copying a spec copies no text.
struct SPageSpec
{
    // Also the key under which the page's number is kept. Two names are relied on by the builder:
    // the contact page links back to "index", and the form sends its visitor on to the page called
    // "thanks".
    const char* name;     // the page's file name
    const char* navLabel; // its entry in the navigation; null: not listed
    const char* title;
    const char* heading;
    const char* body; // paragraphs separated by "\n"
    ELayout layout;
    EPicture picture;
    // Shown by the Home and Gallery layouts; the other layouts draw the first kind alone.
    EPicture second;
};

// All that sets one site apart from the next. The category and the name together choose where the
// template is written, so no two sites may share both.
struct SSiteSpec
{
    const char* category;
    const char* name;
    const char* siteName;
    const char* tagline;
    const char* footer;
    const char* address; // the contact page's address block, lines separated by "\n"
    SPalette palette;
    const char* headingFont;
    const char* bodyFont;
    std::vector<SPageSpec> pages;
};

wxColour Hex(unsigned long rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Takes the six colours in the order of the palette's fields. They are all plain numbers, so the
// compiler cannot notice two that have changed places.
SPalette Palette(unsigned long dark, unsigned long main, unsigned long accent, unsigned long light,
                 unsigned long paper, unsigned long text)
{
    return SPalette{Hex(dark), Hex(main), Hex(accent), Hex(light), Hex(paper), Hex(text)};
}

// The line break splits this into two paragraphs when the page is built. The thank-you page of
// each site shares the text.
const char* const kThanksBody =
    "Your message has reached us. We read every one and answer within two working days.\n"
    "In the meantime, have a look around the rest of the site.";

// The table of sites, filled by position, so an entry's values have to follow the order of the
// struct's fields. Literals standing side by side are joined without a break; a new paragraph
// starts where the text itself holds a line break. Each site needs pages called "index" and
// "thanks", and its first page should be the home page.
std::vector<SSiteSpec> Sites()
{
    std::vector<SSiteSpec> sites;
    sites.push_back(
        {"Business", "Carpentry", "Oakline Carpentry", "Furniture and fittings made to measure",
         "Oakline Carpentry - 12 Mill Lane - Open Monday to Saturday, 8 to 18",
         "Oakline Carpentry\n12 Mill Lane\nTelephone 0100 555 0142\nMonday to Saturday, 8 to 18",
         Palette(0x3B2A1E, 0x8A5A33, 0xD9A441, 0xF3E7D8, 0xFFFDF9, 0x2E2620), "Georgia", "Verdana",
         {{"index", "Home", "Oakline Carpentry", "Made by hand, made to last",
           "We build kitchens, shelves, stairs and tables in our own workshop, from wood we choose ourselves.\n"
           "Tell us about the room and we draw a plan with you, free of charge.",
           ELayout::Home, EPicture::Wood, EPicture::Landscape},
          {"work", "Our Work", "Our work", "Recent pieces",
           "A walnut dining table for twelve, a library wall with a sliding ladder and an oak staircase that "
           "climbs three floors.",
           ELayout::Gallery, EPicture::Wood, EPicture::Mosaic},
          {"contact", "Contact", "Contact", "Ask for a quote",
           "Write to us about your plans; we answer within two working days.", ELayout::Contact,
           EPicture::Landscape, EPicture::Wood},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Wood,
           EPicture::Wood}}});
    // The contact page is called "Book a Table" in the navigation here. Labels are free to change,
    // because links are looked up by the page name and written with the page number.
    sites.push_back(
        {"Business", "Restaurant", "Saffron Table", "Seasonal cooking in the old town",
         "Saffron Table - 4 Market Square - Tuesday to Sunday from 12",
         "Saffron Table\n4 Market Square\nTelephone 0100 555 0177\nTuesday to Sunday, 12 to 23",
         Palette(0x3A1020, 0xA8323E, 0xF2B134, 0xFBEFE3, 0xFFFCF7, 0x33201F), "Georgia", "Trebuchet MS",
         {{"index", "Home", "Saffron Table", "Welcome to our table",
           "Our cooks buy at the market every morning and the menu follows what they find.\n"
           "Book a table for lunch or dinner, or the whole room for a family celebration.",
           ELayout::Home, EPicture::Dish, EPicture::Stage},
          {"menu", "Menu", "Menu", "This season's menu",
           "Roasted pumpkin soup with saffron cream. Lamb with apricots and almonds. Sea bream with fennel "
           "and orange. Lemon tart with thyme honey.\nEvery dish can be made without gluten on request.",
           ELayout::Feature, EPicture::Dish, EPicture::Dish},
          {"contact", "Book a Table", "Book a table", "Book a table",
           "Tell us the day, the time and how many you are; we confirm by e-mail.", ELayout::Contact,
           EPicture::Dish, EPicture::Stage},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Dish,
           EPicture::Dish}}});
    sites.push_back(
        {"Personal", "Portfolio", "Mira Lindqvist", "Illustration and design",
         "Mira Lindqvist - Illustration and design",
         "Mira Lindqvist\nStudio 5, Canal Works\nhello@example.com",
         Palette(0x1F2430, 0x3E6D9C, 0xE8715A, 0xEEF2F7, 0xFFFFFF, 0x2B2F38), "Trebuchet MS", "Arial",
         {{"index", "Home", "Mira Lindqvist", "Pictures that tell a story",
           "I draw for books, magazines and brands: maps, portraits and patterns, by hand and on screen.\n"
           "Below and in the gallery are a few of the pieces I made this year.",
           ELayout::Home, EPicture::Abstract, EPicture::Mosaic},
          {"gallery", "Gallery", "Gallery", "Selected work",
           "Three series from this year: the coast in winter, the city at night and a pattern study in tiles.",
           ELayout::Gallery, EPicture::Abstract, EPicture::Mosaic},
          {"about", "About", "About", "About me",
           "I studied graphic design and have worked on my own for eight years. My clients include "
           "publishers, museums and small shops.\nI like long projects, clear briefs and good coffee.",
           ELayout::Feature, EPicture::Portrait, EPicture::Abstract},
          {"contact", "Contact", "Contact", "Work with me",
           "Tell me about your project and your dates; I answer every message.", ELayout::Contact,
           EPicture::Abstract, EPicture::Mosaic},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Abstract,
           EPicture::Abstract}}});
    sites.push_back(
        {"Personal", "Personal Page", "Sam Okafor", "Runner, reader, weekend gardener",
         "Sam Okafor - written and kept by hand",
         "Sam Okafor\nWrite to me with the form on this page.",
         Palette(0x1E3A34, 0x2F7A5F, 0xF0A500, 0xEAF4EF, 0xFDFEFD, 0x24302C), "Verdana", "Georgia",
         {{"index", "Home", "Sam Okafor", "Hello, and welcome",
           "This is my small corner of the web: notes on the books I read, the races I run and the "
           "vegetables that survive my garden.",
           ELayout::Home, EPicture::Landscape, EPicture::Portrait},
          {"about", "About Me", "About me", "A little about me",
           "I live by the river with two cats and far too many tomato plants. On Sundays I run along the "
           "towpath; in the evenings I read.\nThis page is where I keep track of it all.",
           ELayout::Feature, EPicture::Portrait, EPicture::Landscape},
          {"contact", "Say Hello", "Say hello", "Say hello",
           "Recommend a book, a route or a remedy for slugs.", ELayout::Contact, EPicture::Landscape,
           EPicture::Portrait},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Landscape,
           EPicture::Landscape}}});
    // The tagline carries the dates of the event. It is shown on the banner and also goes into the
    // description of each page, so one edit here reaches both.
    sites.push_back(
        {"Promotion", "Conference", "Northwind Summit", "Two days of talks on open software - 14 and 15 May",
         "Northwind Summit - Harbour Hall - 14 and 15 May",
         "Northwind Summit\nHarbour Hall, Pier Road\n14 and 15 May, doors open at 9",
         Palette(0x141A3A, 0x4B3FA8, 0x2EC4B6, 0xEDEBFA, 0xFFFFFF, 0x22243A), "Arial", "Verdana",
         {{"index", "Home", "Northwind Summit", "Meet the people who build it",
           "Forty talks, six workshops and an evening on the harbour: two days for everyone who writes, "
           "tests and ships open software.\nTickets include lunch on both days.",
           ELayout::Home, EPicture::Stage, EPicture::Abstract},
          {"programme", "Programme", "Programme", "The programme",
           "Day one opens with the state of the projects and ends with lightning talks. Day two is for "
           "workshops: testing, packaging, accessibility and documentation.",
           ELayout::Feature, EPicture::Stage, EPicture::Stage},
          {"venue", "Venue", "Venue", "Harbour Hall",
           "The hall sits on the old pier, five minutes on foot from the station, with step-free entrances "
           "and a quiet room.",
           ELayout::Gallery, EPicture::Landscape, EPicture::Stage},
          {"contact", "Register", "Register", "Register your interest",
           "Leave your name and address and we send you the ticket link as soon as sales open.",
           ELayout::Contact, EPicture::Stage, EPicture::Abstract},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Stage,
           EPicture::Stage}}});
    // The same picture kind stands first on all four pages, but each layout asks for another
    // variant. Variants 0, 2, 3 and 4 move the device by -5, 5, 10 and 15 percent of the width.
    sites.push_back(
        {"Promotion", "Product Launch", "Lumo Lamp", "The desk lamp that follows the daylight",
         "Lumo Lamp - designed and assembled in small batches",
         "Lumo Lamp\nUnit 7, Riverside Works\nsales@example.com",
         Palette(0x202326, 0x2B6CB0, 0xF6AD55, 0xF1F5F9, 0xFFFFFF, 0x1F2933), "Arial", "Arial",
         {{"index", "Home", "Lumo Lamp", "Light that changes with the day",
           "Lumo warms its light in the evening and cools it in the morning, so your eyes stay fresh at "
           "the desk.\nOne cable, one button, ten years of light.",
           ELayout::Home, EPicture::Product, EPicture::Mosaic},
          {"features", "Features", "Features", "What it does",
           "A sensor reads the room's daylight and sets the colour and strength of the light. The arm "
           "folds flat for travel and the base charges your phone.",
           ELayout::Feature, EPicture::Product, EPicture::Abstract},
          {"contact", "Pre-order", "Pre-order", "Reserve yours",
           "The first batch ships in spring. Leave your details and we hold a lamp for you.",
           ELayout::Contact, EPicture::Product, EPicture::Mosaic},
          {"thanks", nullptr, "Thank you", "Thank you", kThanksBody, ELayout::Thanks, EPicture::Product,
           EPicture::Product}}});
    return sites;
}

// One run of a paragraph: its text, the named style it is written in (a
// heading's selector or a style's class) and its link.
struct SRun
{
    wxString text;
    wxString style;
    wxString link;
    // The name of a hyperlink style from AddStyles; looked at when the run has a link.
    wxString linkClass;
};

// Fills one new document with one site. The document and the site are held by reference and must
// outlive the builder. A builder serves a single Build, because its records of placed objects and
// page numbers are not cleared between runs.
class CSiteBuilder
{
public:
    CSiteBuilder(CBriselDoc& doc, const SSiteSpec& site, const wxString& pictureFolder)
        : m_doc(doc), m_site(site), m_pictureFolder(pictureFolder)
    {
    }

    bool Build(wxString& error);

private:
    // An object with its rectangle in each layout. The pointer is kept to read the object's number
    // when the breakpoint is made; the object itself has been handed to the document.
    struct SPlaced
    {
        CBriselObject* object;
        wxRect rect[LayoutCount];
    };

    CBriselPageItem* AddPage(const wxString& name, const wxString& title, const wxSize size[LayoutCount]);
    void AddStyles();
    wxRichTextAttr RunStyle(const wxString& style) const;
    CWebText* AddText(CBriselPageItem* item, const wxString& id, const wxRect rect[LayoutCount],
                      const std::vector<std::vector<SRun>>& paragraphs, bool centred = false);
    CWebImage* AddPicture(CBriselPageItem* item, const wxString& id, const wxRect rect[LayoutCount],
                          EPicture kind, int variant, const wxString& alternate, wxString& error);
    void AddForm(CBriselPageItem* item, const SPageSpec& spec, int formTop[LayoutCount]);
    void AddLayouts(CBriselPageItem* item, const std::vector<SPlaced>& placed, const wxSize size[LayoutCount]);
    std::vector<std::vector<SRun>> Paragraphs(const wxString& heading, const wxString& body) const;
    // Objects go onto a page through here, so that the document and the record of placed objects
    // stay in step. An object added to the document directly would be missing from the narrow
    // layout.
    template <class T>
    T* Place(CBriselPageItem* item, T* object, const wxString& id, const wxRect rect[LayoutCount])
    {
        m_doc.Add(item, object);
        object->m_strID = id;
        // Both rectangles are copied, since the arrays they come from are mostly locals of the
        // caller.
        m_placed[item].push_back({object, {rect[Desktop], rect[Narrow]}});
        return object;
    }

    CBriselDoc& m_doc;
    const SSiteSpec& m_site;
    // Has to exist before Build, which writes the pictures and the icon there and makes no folder
    // itself.
    wxString m_pictureFolder;
    // Filled by Place and read once per page, when its last object is in.
    std::map<CBriselPageItem*, std::vector<SPlaced>> m_placed;
    // Page numbers by page name. A lookup of an unknown name adds it with 0 and gives a link to
    // page00000, so the names used in links must belong to pages already added.
    std::map<wxString, int> m_pageIds;
    int m_nPictures = 0;
};

// Adds a page and gives it the settings shared by content pages and the master page. Returns null
// when the document does not find the page it has just added.
CBriselPageItem* CSiteBuilder::AddPage(const wxString& name, const wxString& title, const wxSize size[LayoutCount])
{
    wxString pageName = name;
    const int id = m_doc.AddPage(pageName, -1);
    CBriselPageItem* item = m_doc.FindPageID(id);
    if (!item)
        return nullptr;
    // Kept under the name asked for rather than the local copy given to the document, so that
    // lookups can use the names in the site table.
    m_pageIds[name] = id;
    CBriselPage& page = item->m_Page;
    page.m_nDocType = 3;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    // The home page bears the site's name already and keeps it as it is; a page titled "Menu"
    // becomes "Menu - Saffron Table".
    page.m_strTitle = title == m_site.siteName ? title : title + " - " + m_site.siteName;
    page.m_strExtension = "html";
    // The size comes from the layout tables, so the page must not fit itself to its contents.
    page.m_bAutoPageSize = false;
    page.m_bCenterInBrowser = false;
    page.m_sizePage = size[Desktop];
    page.m_nBackgroundMode = 0;
    page.m_colBackground = m_site.palette.paper;
    page.m_colText = m_site.palette.text;
    page.m_colLink = m_site.palette.main;
    page.m_colVisitedLink = m_site.palette.main;
    page.m_colActiveLink = m_site.palette.accent;
    page.m_colHoverLink = m_site.palette.accent;
    page.m_strFontFamily = m_site.bodyFont;
    page.m_nFontSize = 10;
    page.m_strDescription = wxString(m_site.siteName) + ": " + m_site.tagline;
    // A fixed date instead of the current time, so that the day of the build does not change the
    // template.
    page.m_dtLastChange = wxDateTime(1, wxDateTime::Jan, 2026);
    return item;
}

// Replaces the document's text and link styles with the site's own set. Has to run before the
// first text is added, because RunStyle looks up fonts and colours in this list.
void CSiteBuilder::AddStyles()
{
    const SPalette& p = m_site.palette;
    m_doc.m_arrStyles.DoEmpty();
    auto heading = [&](const wxString& name, int number, const wxString& selector, const wxString& size,
                       const wxColour& colour) {
        CStyle style;
        style.m_strName = name;
        style.m_nReserved = number;
        style.m_strSelector = selector;
        style.m_strFontFamily = m_site.headingFont;
        style.m_strFontSize = size;
        style.m_strBold = "True";
        style.m_clrText = colour;
        // Browsers give headings margins and a block of their own. The zeros here and the inline
        // display below take both away, so the heading stays where its text box puts it.
        style.m_strMarginLeft = style.m_strMarginTop = style.m_strMarginRight = style.m_strMarginBottom = "0";
        style.m_strPaddingLeft = style.m_strPaddingTop = style.m_strPaddingRight = style.m_strPaddingBottom = "0";
        style.m_strCustomStyles = "display: inline;";
        m_doc.m_arrStyles.Add(style);
    };
    heading("Heading 1", 1, "h1", "24", p.main);
    heading("Heading 2", 2, "h2", "18", p.dark);
    // These styles have no selector and are found by name, while the headings above are also found
    // as h1 and h2.
    auto text = [&](const wxString& name, int number, const wxString& font, const wxString& size,
                    const wxColour& colour, bool bold) {
        CStyle style;
        style.m_strName = name;
        style.m_nReserved = number;
        style.m_strFontFamily = font;
        style.m_strFontSize = size;
        style.m_strBold = bold ? "True" : "";
        style.m_clrText = colour;
        m_doc.m_arrStyles.Add(style);
    };
    // White and the light tone are chosen for dark ground: the name and the tagline lie on the
    // banner, the small text on the footer.
    text("SiteName", 3, m_site.headingFont, "26", *wxWHITE, true);
    text("Tagline", 4, m_site.bodyFont, "12", p.light, false);
    text("Body", 5, m_site.bodyFont, "11", p.text, false);
    text("Small", 6, m_site.bodyFont, "9", p.light, false);

    m_doc.m_arrHyperLinkStyles.DoEmpty();
    auto links = [&](const wxString& name, const wxColour& normal, const wxColour& hover, bool bold) {
        CHyperLinkStyle style;
        style.m_strName = name;
        // Unvisited and visited links share one colour, and any other state takes the hover
        // colour. The underline appears under the pointer alone.
        for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
        {
            style.m_clrText[state] = state == CHyperLinkStyle::StateLink || state == CHyperLinkStyle::StateVisited
                                         ? normal
                                         : hover;
            style.m_bBold[state] = bold;
            style.m_bUnderline[state] = state == CHyperLinkStyle::StateHover;
        }
        m_doc.m_arrHyperLinkStyles.Add(style);
    };
    links("NavLink", *wxWHITE, p.accent, true);
    links("TextLink", p.main, p.accent, false);
}

// Finds the style by its name or its selector: "Body" matches by name, "h1" matches Heading 1 by
// selector. A name found nowhere still goes onto the run, but without font or colour.
wxRichTextAttr CSiteBuilder::RunStyle(const wxString& name) const
{
    // The run carries the named style and, for the canvas, the look it gives.
    wxRichTextAttr attr;
    attr.SetCharacterStyleName(name);
    for (size_t i = 0; i < m_doc.m_arrStyles.GetCount(); ++i)
    {
        const CStyle& style = m_doc.m_arrStyles[i];
        if (style.m_strName != name && style.m_strSelector != name)
            continue;
        attr.SetFontFaceName(style.m_strFontFamily);
        // Stands when the style's size text holds no number that can be read.
        long size = 10;
        style.m_strFontSize.ToLong(&size);
        attr.SetFontSize(static_cast<int>(size));
        attr.SetFontWeight(style.IsBold() ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        if (style.m_clrText.IsOk())
            attr.SetTextColour(style.m_clrText);
    }
    return attr;
}

// Places a text box and fills its buffer, one inner list per paragraph and one run per stretch of
// equal style. The object starts with its desktop rectangle; the narrow one is only recorded until
// AddLayouts.
CWebText* CSiteBuilder::AddText(CBriselPageItem* item, const wxString& id, const wxRect rect[LayoutCount],
                                const std::vector<std::vector<SRun>>& paragraphs, bool centred)
{
    CWebText* text = Place(item, new CWebText(rect[Desktop]), id, rect);
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(m_site.palette.text));
    for (const std::vector<SRun>& runs : paragraphs)
    {
        wxRichTextAttr paragraphStyle;
        paragraphStyle.SetAlignment(centred ? wxTEXT_ALIGNMENT_CENTRE : wxTEXT_ALIGNMENT_LEFT);
        // The buffer is put together from objects instead of typed text. Each parent takes over
        // the child appended to it, the buffer its paragraphs and a paragraph its runs, so nothing
        // is deleted here.
        auto* paragraph = new wxRichTextParagraph(&buffer, &paragraphStyle);
        for (const SRun& run : runs)
        {
            wxRichTextAttr attr = RunStyle(run.style);
            if (!run.link.empty())
                CRichTextLink(run.link, wxEmptyString, wxEmptyString, run.linkClass).ApplyTo(attr);
            paragraph->AppendChild(new wxRichTextPlainText(run.text, paragraph, &attr));
        }
        buffer.AppendChild(paragraph);
    }
    // Appending objects by hand leaves their text positions unset. They have to be computed before
    // the buffer is used, and the layout is then marked as out of date.
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    return text;
}

// Draws a picture, writes it as a JPEG into the picture folder and places an image object that
// refers to the file. Returns null with error set when the two rectangles differ in shape or the
// file cannot be written; the page then has no such object.
CWebImage* CSiteBuilder::AddPicture(CBriselPageItem* item, const wxString& id, const wxRect rect[LayoutCount],
                                    EPicture kind, int variant, const wxString& alternate, wxString& error)
{
    // Drawn once, at the desktop size: every layout shows it in its shape.
    const long long shaped = (2LL * rect[Narrow].width * rect[Desktop].height + rect[Desktop].width) /
                             (2LL * rect[Desktop].width);
    // The height that keeps the shape is rounded to the nearest pixel. The Home page's side
    // picture is 280 x 160 and shown 440 wide: (2 * 440 * 160 + 280) / 560 gives 251, the height
    // in its table. One pixel of difference is accepted for such rounding; more stops the build.
    if (std::llabs(shaped - rect[Narrow].height) > 1)
    {
        error = wxString::Format("the picture %s is %d x %d on the desktop but %d x %d at %d pixels", id,
                                 rect[Desktop].width, rect[Desktop].height, rect[Narrow].width, rect[Narrow].height,
                                 kNarrowWidth);
        return nullptr;
    }
    const wxImage picture = DrawPicture(kind, m_site.palette, rect[Desktop].width, rect[Desktop].height, variant);
    wxImage jpeg = picture;
    jpeg.SetOption(wxIMAGE_OPTION_QUALITY, 88);
    // JPEG has no transparency, so an alpha channel is dropped before saving.
    if (jpeg.HasAlpha())
        jpeg.ClearAlpha();
    // Named after its page too: pictures of one id on several pages differ.
    const wxString path =
        wxFileName(m_pictureFolder, wxString::Format("%s-%s.jpg", item->m_strName.Lower(), id.Lower())).GetFullPath();
    // The page "index" and the id "Hero" give index-hero.jpg. Both parts are put in lower case, so
    // two ids on one page must differ in more than case, or the second picture would overwrite the
    // first.
    if (!jpeg.SaveFile(path, wxBITMAP_TYPE_JPEG))
    {
        error = "cannot write the picture " + path;
        return nullptr;
    }
    CWebImage* image = Place(item, new CWebImage(rect[Desktop]), id, rect);
    // The object is given the path, so the picture folder has to stay in place until the template
    // has been saved.
    image->m_strFileName = path;
    image->m_strAlternateText = alternate;
    ++m_nPictures;
    return image;
}

// Turns a heading and a body into paragraphs, either of which may be empty; callers use that to
// put the two into separate boxes. A line break at the end adds no paragraph, while two in a row
// give an empty one between them.
std::vector<std::vector<SRun>> CSiteBuilder::Paragraphs(const wxString& heading, const wxString& body) const
{
    std::vector<std::vector<SRun>> paragraphs;
    if (!heading.empty())
        paragraphs.push_back({{heading, "h1", "", ""}});
    wxString rest = body;
    while (!rest.empty())
    {
        const wxString line = rest.BeforeFirst('\n');
        paragraphs.push_back({{line, "Body", "", ""}});
        rest = rest.AfterFirst('\n');
    }
    return paragraphs;
}

// Places the contact form with its labels, fields and button. The tops are given per layout in
// page coordinates, and what lies inside the form is placed by offsets from them. The form comes
// first, because its children need its object number.
void CSiteBuilder::AddForm(CBriselPageItem* item, const SPageSpec& /*spec*/, int formTop[LayoutCount])
{
    const wxRect formRect[LayoutCount] = {wxRect(40, formTop[Desktop], 420, 370),
                                          wxRect(20, formTop[Narrow], 440, 420)};
    CWebForm* form = Place(item, new CWebForm(formRect[Desktop]), "ContactForm", formRect);
    // Replaces the html set by AddPage, since the form is handled by a script on the server. Links
    // to the page are not affected, as they name it by number.
    item->m_Page.m_strExtension = "php";
    form->m_strFormName = "contact";
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType = "multipart/form-data";
    form->m_strMailTo = "you@example.com";
    form->m_strSubject = wxString("Message from the web site of ") + m_site.siteName;
    form->m_strMessage = "A visitor wrote through the contact form:";
    // Must match the name and extension of the site's thank-you page, which keeps the html set by
    // AddPage.
    form->m_strSuccessPage = "thanks.html";
    form->m_bCSV = true;
    form->m_strCSVFileName = "./contact.csv";
    form->m_colFill = m_site.palette.light;
    form->m_colFill2 = m_site.palette.light;

    // The fields, their labels above them, in the page's coordinates.
    struct SField
    {
        const char* id;
        const char* label;
        // Offsets from the top of the form to the label; the field starts 22 pixels lower.
        int top[LayoutCount];
        int height[LayoutCount];
    };
    // The rows fit by their numbers: a label at 15 has its field from 37 to 65, and the next row
    // starts at 75. The message field ends at 307 on the desktop and 357 in the narrow layout,
    // just above the button at 315 and 365.
    const SField fields[] = {{"name", "Your name", {15, 15}, {28, 28}},
                             {"email", "Your e-mail address", {75, 75}, {28, 28}},
                             {"message", "Your message", {135, 135}, {150, 200}}};
    // Membership is recorded on both sides: the object names its container and the form lists the
    // object. Setting one without the other would leave the two in disagreement.
    auto child = [&](CBriselObject* object) {
        object->m_nContainerID = form->m_nObjectID;
        form->AddObject(object->m_nObjectID);
    };
    for (const SField& field : fields)
    {
        const wxRect labelRect[LayoutCount] = {
            wxRect(60, formTop[Desktop] + field.top[Desktop], 380, 20),
            wxRect(40, formTop[Narrow] + field.top[Narrow], 400, 20)};
        child(AddText(item, wxString("Label_") + field.id, labelRect, {{{field.label, "Body", "", ""}}}));
        const wxRect fieldRect[LayoutCount] = {
            wxRect(60, formTop[Desktop] + field.top[Desktop] + 22, 380, field.height[Desktop]),
            wxRect(40, formTop[Narrow] + field.top[Narrow] + 22, 400, field.height[Narrow])};
        // Made into a string for the test, because comparing the bare pointers would compare
        // addresses instead of text.
        if (wxString(field.id) == "message")
        {
            CWebTextArea* area = Place(item, new CWebTextArea(fieldRect[Desktop]), field.id, fieldRect);
            area->m_fieldName = field.id;
            child(area);
        }
        else
        {
            CWebEditbox* box = Place(item, new CWebEditbox(fieldRect[Desktop]), field.id, fieldRect);
            box->m_name = field.id;
            child(box);
        }
    }
    // The button ends at 351 on the desktop and 405 in the narrow layout, inside the form heights
    // of 370 and 420. A taller message field needs all three moved.
    const wxRect buttonRect[LayoutCount] = {wxRect(60, formTop[Desktop] + 315, 130, 36),
                                            wxRect(40, formTop[Narrow] + 365, 160, 40)};
    CWebButton* send = Place(item, new CWebButton(buttonRect[Desktop], CWebButton::PushButton), "send", buttonRect);
    send->m_value = "Send";
    child(send);
}

// Gives the page its narrow layout. The desktop positions are in the objects themselves; the
// breakpoint holds a second rectangle for each, found by object number. Call it after the last
// object of the page, because later ones would not be in the list.
void CSiteBuilder::AddLayouts(CBriselPageItem* item, const std::vector<SPlaced>& placed,
                              const wxSize size[LayoutCount])
{
    CBriselPage& page = item->m_Page;
    page.m_bBreakpointsEnabled = true;
    CBreakPoint narrow;
    narrow.m_nMaxWidth = kNarrowWidth;
    narrow.m_nPageWidth = size[Narrow].x;
    narrow.m_nPageHeight = size[Narrow].y;
    for (const SPlaced& object : placed)
        narrow.AddObject(object.object->m_nObjectID, true, object.rect[Narrow]);
    page.m_arrBreakPoints.Add(narrow);
}

// The site's own favorites icon: its initial on its main colour, ringed in
// its accent, 32 pixels square.
wxImage DrawIcon(const SPalette& palette, const wxString& siteName)
{
    const int size = 32;
    // Made without an alpha channel, so the corners outside the rounded box show the dark ground.
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(palette.dark));
        dc.Clear();
        dc.SetPen(wxPen(palette.accent, 2));
        dc.SetBrush(wxBrush(palette.main));
        dc.DrawRoundedRectangle(2, 2, size - 4, size - 4, 6);
        wxFont font(wxFontInfo(17).Family(wxFONTFAMILY_ROMAN).Bold());
        dc.SetFont(font);
        dc.SetTextForeground(palette.paper);
        const wxString initial = siteName.Left(1).Upper();
        const wxSize extent = dc.GetTextExtent(initial);
        // Half the room left over goes on each side: a letter 16 pixels wide starts at 8.
        dc.DrawText(initial, (size - extent.x) / 2, (size - extent.y) / 2);
        // The bitmap has to be released before it is converted below.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

// Builds the whole site in a fixed order: styles, empty pages, icon, the master page's objects,
// then the content of each page. The pages come before any text so that each link finds its page
// number. On false the error is set and the document is left half built, so the caller should drop
// it.
bool CSiteBuilder::Build(wxString& error)
{
    const SPalette& p = m_site.palette;
    m_doc.m_strSiteURL = "http://www.example.com";
    AddStyles();

    // The content pages first (the first one is the one a new site opens
    // and the template's picture shows), the master page after them.
    const wxSize pageSize[LayoutCount] = {wxSize(kContent[Desktop].width, kContent[Desktop].height),
                                          wxSize(kContent[Narrow].width, kContent[Narrow].height)};
    // Kept in the order of the site's page table; the last loop pairs the two lists by index.
    std::vector<CBriselPageItem*> pages;
    for (const SPageSpec& spec : m_site.pages)
    {
        CBriselPageItem* item = AddPage(spec.name, spec.title, pageSize);
        if (!item)
        {
            error = wxString("cannot add the page ") + spec.name;
            return false;
        }
        pages.push_back(item);
    }
    CBriselPageItem* master = AddPage("master", m_site.siteName, kMasterSize);
    if (!master)
    {
        error = "cannot add the master page";
        return false;
    }
    master->m_Page.m_bDoNotPublish = true;
    master->m_Page.m_bNotInSiteMap = true;
    master->m_Page.m_bNotInSearchIndex = true;

    // The favorites icon of every page, the master page's the one published.
    const wxString icon = wxFileName(m_pictureFolder, "favicon.ico").GetFullPath();
    wxImage iconPicture = DrawIcon(p, m_site.siteName);
    // Saving needs the icon format's image handler, so the image handlers must be registered
    // before the builder runs. The same holds for the JPEG pictures.
    if (!iconPicture.IsOk() || !iconPicture.SaveFile(icon, wxBITMAP_TYPE_ICO))
    {
        error = "cannot write the favorites icon " + icon;
        return false;
    }
    for (CBriselPageItem* item : pages)
        item->m_Page.m_strFavIcon = icon;
    master->m_Page.m_strFavIcon = icon;

    // The master page: banner, the site's name, navigation, content, footer.
    if (!AddPicture(master, "Banner", kBanner, EPicture::Banner, 0, wxString(m_site.siteName) + " banner", error))
        return false;
    AddText(master, "SiteName", kSiteName, {{{m_site.siteName, "SiteName", "", ""}}});
    AddText(master, "Tagline", kTagline, {{{m_site.tagline, "Tagline", "", ""}}});
    std::vector<SRun> navigation;
    for (const SPageSpec& spec : m_site.pages)
    {
        // Pages without a label, here the thank-you pages, are reached in another way and left
        // out.
        if (!spec.navLabel)
            continue;
        // Tests what has been collected and not the page's index, so no gap would lead the line
        // even if the first page had no label. The plain space after the three hard ones is where
        // the line may wrap.
        if (!navigation.empty())
            navigation.push_back({wxString::FromUTF8("\u00A0\u00A0\u00A0 "), "Body", "", ""});
        navigation.push_back({spec.navLabel, "Body", wxString::Format("smartlink://page%05d", m_pageIds[spec.name]),
                              "NavLink"});
    }
    CWebText* nav = AddText(master, "Navigation", kNavigation, {navigation}, true);
    nav->m_nFillType = FillSolid;
    nav->m_colFill = p.main;
    nav->m_nPaddingTop = 10;
    auto* placeholder = new CWebContentPlaceHolder;
    // The constructor is called without a rectangle, unlike those of the other objects, so the
    // desktop position is set by hand.
    placeholder->m_rect = kContent[Desktop];
    auto* content = Place(master, placeholder, "Content", kContent);
    content->m_nFillType = FillSolid;
    content->m_colFill = p.paper;
    content->m_colBorder = p.light;
    content->m_nBorderWidth = 0;
    content->m_nHorizontalAlign = 0;
    content->m_nOverflowMode = 0;
    CWebText* footer = AddText(master, "Footer", kFooter, {{{m_site.footer, "Small", "", ""}}}, true);
    footer->m_nFillType = FillSolid;
    footer->m_colFill = p.dark;
    footer->m_nPaddingTop = 20;
    // The last object of the master page is in, so its list is complete.
    AddLayouts(master, m_placed[master], kMasterSize);

    // The pages, in the content's coordinates.
    for (size_t i = 0; i < pages.size(); ++i)
    {
        const SPageSpec& spec = m_site.pages[i];
        CBriselPageItem* item = pages[i];
        item->m_Page.m_bMasterPage = true;
        // Ties the page to its frame with the same kind of numbered link as the navigation. The
        // page then fills the content area, so a box at y 320 on it stands at 160 + 320 = 480 in
        // the framed desktop page.
        item->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", master->m_nPageID);
        const wxString alternate = wxString(spec.title) + " - " + m_site.siteName;
        // Each case lists its rectangles in pairs, desktop then narrow, and both must stay inside
        // the page size of 960 x 560 and 480 x 1000. The closest fits are the Home text, ending at
        // 546 on the desktop, and the contact picture, ending at 995 in the narrow layout.
        switch (spec.layout)
        {
        case ELayout::Home:
        {
            const wxRect hero[] = {wxRect(0, 0, 960, 300), wxRect(0, 0, 480, 150)};
            // The heading box is higher in the narrow layout, though its text is the same, because
            // a long heading may wrap at half the width.
            const wxRect heading[] = {wxRect(40, 320, 880, 44), wxRect(20, 165, 440, 80)};
            const wxRect body[] = {wxRect(40, 376, 560, 170), wxRect(20, 255, 440, 300)};
            const wxRect side[] = {wxRect(640, 376, 280, 160), wxRect(20, 570, 440, 251)};
            if (!AddPicture(item, "Hero", hero, spec.picture, 0, alternate, error))
                return false;
            AddText(item, "Heading", heading, Paragraphs(spec.heading, ""));
            AddText(item, "Body", body, Paragraphs("", spec.body));
            if (!AddPicture(item, "Side", side, spec.second, 1, alternate, error))
                return false;
            break;
        }
        case ELayout::Feature:
        {
            // Picture and text stand side by side on the desktop. In the narrow layout they are
            // stacked: the picture ends at 110 + 330 = 440 and the text starts at 460.
            const wxRect heading[] = {wxRect(40, 20, 880, 44), wxRect(20, 20, 440, 80)};
            const wxRect picture[] = {wxRect(40, 90, 400, 300), wxRect(20, 110, 440, 330)};
            const wxRect body[] = {wxRect(480, 90, 440, 300), wxRect(20, 460, 440, 400)};
            AddText(item, "Heading", heading, Paragraphs(spec.heading, ""));
            if (!AddPicture(item, "Picture", picture, spec.picture, 2, alternate, error))
                return false;
            AddText(item, "Body", body, Paragraphs("", spec.body));
            break;
        }
        case ELayout::Gallery:
        {
            const wxRect heading[] = {wxRect(40, 20, 880, 44), wxRect(20, 20, 440, 80)};
            AddText(item, "Heading", heading, Paragraphs(spec.heading, ""));
            for (int n = 0; n < 3; ++n)
            {
                // The desktop row starts at x 40, 340 and 640; the narrow column starts at y 110,
                // 350 and 590, its last picture ending at 815, above the text at 830.
                const wxRect picture[] = {wxRect(40 + 300 * n, 90, 280, 210), wxRect(90, 110 + 240 * n, 300, 225)};
                // The outer two are of one kind and the middle one of the other. The counter
                // serves as the variant, so the outer pair is drawn with 0 and 2. It is also part
                // of the id, which keeps the three files apart.
                if (!AddPicture(item, wxString::Format("Picture%d", n + 1), picture, n == 1 ? spec.second : spec.picture,
                                n, wxString::Format("%s, picture %d", alternate, n + 1), error))
                    return false;
            }
            const wxRect body[] = {wxRect(40, 320, 880, 120), wxRect(20, 830, 440, 140)};
            AddText(item, "Body", body, Paragraphs("", spec.body));
            break;
        }
        case ELayout::Contact:
        {
            const wxRect heading[] = {wxRect(40, 20, 880, 44), wxRect(20, 20, 440, 80)};
            const wxRect intro[] = {wxRect(40, 76, 880, 60), wxRect(20, 110, 440, 100)};
            AddText(item, "Heading", heading, Paragraphs(spec.heading, ""));
            AddText(item, "Intro", intro, Paragraphs("", spec.body));
            // Just below the introduction, which ends at 136 on the desktop and 210 in the narrow
            // layout.
            int formTop[] = {150, 220};
            AddForm(item, spec, formTop);
            std::vector<std::vector<SRun>> address;
            address.push_back({{"Where to find us", "h2", "", ""}});
            // Split here and not by Paragraphs, because the lines follow an h2 heading in the same
            // box and Paragraphs writes its headings as h1.
            wxString rest = m_site.address;
            while (!rest.empty())
            {
                address.push_back({{rest.BeforeFirst('\n'), "Body", "", ""}});
                rest = rest.AfterFirst('\n');
            }
            address.push_back({{"Back to the home page", "Body",
                                wxString::Format("smartlink://page%05d", m_pageIds["index"]), "TextLink"}});
            // Right of the form on the desktop, whose right edge is at 40 + 420 = 460. Below it in
            // the narrow layout, where the form ends at 220 + 420 = 640.
            const wxRect addressRect[] = {wxRect(500, 150, 420, 170), wxRect(20, 660, 440, 170)};
            AddText(item, "Address", addressRect, address);
            const wxRect picture[] = {wxRect(500, 340, 420, 180), wxRect(65, 845, 350, 150)};
            if (!AddPicture(item, "Picture", picture, spec.picture, 3, alternate, error))
                return false;
            break;
        }
        case ELayout::Thanks:
        {
            const wxRect heading[] = {wxRect(40, 20, 880, 44), wxRect(20, 20, 440, 80)};
            const wxRect body[] = {wxRect(40, 80, 880, 90), wxRect(20, 110, 440, 150)};
            const wxRect picture[] = {wxRect(40, 190, 880, 320), wxRect(20, 280, 440, 160)};
            AddText(item, "Heading", heading, Paragraphs(spec.heading, ""));
            AddText(item, "Body", body, Paragraphs("", spec.body));
            if (!AddPicture(item, "Picture", picture, spec.picture, 4, alternate, error))
                return false;
            break;
        }
        }
        // Reached once the page's layout is complete; a picture that failed has already ended the
        // build above.
        AddLayouts(item, m_placed[item], pageSize);
    }
    return true;
}

// True when both files can be read and hold the same bytes. A missing or unreadable file counts as
// a difference.
bool SameBytes(const wxString& a, const wxString& b)
{
    // A file not yet made (the first build) is no error worth telling.
    if (!wxFileName::FileExists(a) || !wxFileName::FileExists(b))
        return false;
    wxFFile fa(a, "rb"), fb(b, "rb");
    // Files of different length cannot be equal, so the lengths are compared before anything is
    // read into memory.
    if (!fa.IsOpened() || !fb.IsOpened() || fa.Length() != fb.Length())
        return false;
    std::vector<char> ba(static_cast<size_t>(fa.Length())), bb(static_cast<size_t>(fb.Length()));
    return fa.Read(ba.data(), ba.size()) == ba.size() && fb.Read(bb.data(), bb.size()) == bb.size() && ba == bb;
}

// A document of its own, off the windows, as the template library makes one
// to read a template.
struct COffScreenDoc
{
    // The user interface is taken away while the document is constructed, so that the constructor
    // finds none to attach to, and is put back right after. The null must not outlast the
    // construction, since other code shares the same installed interface.
    COffScreenDoc()
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        doc = std::make_unique<CBriselDoc>();
        CBriselUi::Install(ui);
        doc->m_bOffScreen = true;
    }
    std::unique_ptr<CBriselDoc> doc;
};

// Loads the template at from as the library's copy at path names it, and
// saves it at to.
bool Resave(const wxString& from, const wxString& path, const wxString& to, wxString& error)
{
    // The document is named after path whatever file it is read from. Both passes of the round
    // trip therefore run under one name, and the names of the work files cannot cause a difference
    // between the results.
    COffScreenDoc loaded;
    loaded.doc->SetTitle(CTemplateLibrary::GetTemplateName(path) + ".brst");
    loaded.doc->SetFilename(path, false);
    if (!loaded.doc->LoadFromTemplate(from))
    {
        // Loading reports its failure in the document, which goes away on return, so the text is
        // copied out first.
        error = loaded.doc->m_strLastError;
        return false;
    }
    return loaded.doc->SaveAsTemplate(to, error);
}
} // namespace

// Writes one template and its chooser picture for each site in the table. The first failure ends
// the run with false and error set; made then still lists the sites finished before it.
bool MakeTemplates(const wxString& workFolder, std::vector<STemplateMade>& made, wxString& error)
{
    // The list returned by Sites lives until the loop ends, so the builder may hold a reference to
    // the entry.
    for (const SSiteSpec& site : Sites())
    {
        STemplateMade result;
        result.category = site.category;
        result.name = site.name;
        wxString pathError;
        result.templatePath = CBriselDoc::GetTemplatePath(site.category, site.name, pathError);
        if (result.templatePath.empty())
        {
            error = pathError;
            return false;
        }
        result.picturePath = CTemplateLibrary::GetPicturePath(result.templatePath);
        // A folder per site, because the file names repeat: every site has an index-hero.jpg. It
        // lies outside the template library, where the pictures would not belong.
        const wxString pictures = wxFileName(workFolder, "pictures-" + CTemplateLibrary::GetTemplateName(result.templatePath)).GetFullPath();
        // The way of a site is from the first file to the template's own path and from there to
        // the second file. The two work files lie beside the library and are removed after the
        // comparison.
        const wxString first = wxFileName(workFolder, site.name + wxString(".first.brst")).GetFullPath();
        const wxString again = wxFileName(workFolder, site.name + wxString(".again.brst")).GetFullPath();
        if (!MakeSureDirectoryPathExists(pictures))
        {
            error = "cannot make the folder " + pictures;
            return false;
        }
        {
            // The block ends the life of the built document before the file is read back, so the
            // check below rests on what was saved.
            COffScreenDoc built;
            built.doc->SetTitle(site.name + wxString(".brst"));
            built.doc->SetFilename(result.templatePath, false);
            CSiteBuilder builder(*built.doc, site, pictures);
            if (!builder.Build(error))
            {
                // The site's name is put in front, as in "Carpentry: cannot add the page index",
                // because the builder's own messages do not tell the sites apart.
                error = wxString(site.name) + ": " + error;
                return false;
            }
            if (!built.doc->SaveAsTemplate(first, error))
                return false;
        }
        // What the library keeps is the template as read back, so that
        // opening it and saving it again gives the same bytes.
        if (!Resave(first, result.templatePath, result.templatePath, error) ||
            !Resave(result.templatePath, result.templatePath, again, error))
        {
            error = wxString(site.name) + ": " + error;
            return false;
        }
        // The template kept is compared with its own second saving. The first file may differ from
        // both and is not looked at.
        if (!SameBytes(result.templatePath, again))
        {
            error = wxString(site.name) + ": the template does not read back into the same bytes";
            return false;
        }
        wxRemoveFile(first);
        wxRemoveFile(again);
        // The picture the template chooser shows, drawn as the chooser draws it.
        wxTemplateThumbnailItem thumbnail(result.templatePath);
        // The picture file is checked for as well as the result of loading, because the caller
        // copies both files named in the entry.
        if (!thumbnail.Load(nullptr, true) || !wxFileName::FileExists(result.picturePath))
        {
            error = wxString(site.name) + ": the template's picture cannot be drawn";
            return false;
        }
        // Added last, so an entry stands for a template that passed the check and has its picture.
        made.push_back(result);
    }
    return true;
}
} // namespace librarymaker
