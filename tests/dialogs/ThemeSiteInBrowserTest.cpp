// Pages styled by themes the theme folder writer made, published through the
// real generator: a date picker, buttons and an accordion in a theme whose
// items use every background mode (a percent pattern among them) and in a
// theme with transparent and solid items. Each page passes the Nu Html
// Checker and loads in headless Chromium on the three jQuery versions
// without console errors or failed requests, with the colours and radii of
// the theme.
#include "tests/app/AppTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "tests/html/GeneratorTestHelpers.h"

#include "app/BriselApp.h"
#include "app/Theme.h"
#include "dialogs/ThemeFolderWriter.h"
#include "model/GradientColor.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace
{
// Picks the output lines of one kind and drops the kind with its tab: for "EVAL", the line
// "EVAL\ttrue" gives "true". The tab is part of the match, so a kind that merely begins with the
// same letters is not picked up.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// Puts the tool's whole output into a failure message, one entry a line, so a failed step can be
// read in its context.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// "rgb(r, g, b)" as the browser gives a computed colour, quoted as eval prints it.
wxString Rgb(const wxColour& colour)
{
    // wxColour(0x33, 0x66, 0x99) gives "rgb(51, 102, 153)", with the quotes as part of the text.
    // Alpha is left out, so this form fits opaque colours.
    return wxString::Format("\"rgb(%d, %d, %d)\"", colour.Red(), colour.Green(), colour.Blue());
}

// The colours are chosen so that a value taken from the wrong item or the wrong property shows up
// as a wrong colour on the page.
CTheme EveryMode(const wxString& picture)
{
    CTheme theme;
    theme.m_strName = "All Modes";
    theme.m_strFontFamily = "Trebuchet MS";
    theme.m_nRadius = 6;
    // One colour for each edited item, in the order of the item numbers. The loop below indexes
    // this array up to EditedCount, so a new edited item needs an entry here too.
    const wxColour backgrounds[] = {wxColour(0x33, 0x66, 0x99), wxColour(0xf0, 0xf0, 0xe0), wxColour(0xdd, 0xee, 0xff),
                                    wxColour(0xff, 0xee, 0xcc), wxColour(0x99, 0x00, 0x33)};
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        theme.m_clrBackground[i] = backgrounds[i];
        theme.m_clrGradient[i] = wxColour(0x10, 0x20, 0x30);
        // The item number goes into a different channel for each property: red for the border,
        // green for the text, blue for the icon. The content, item 1, therefore gets the border
        // rgb(65, 80, 96).
        theme.m_clrBorder[i] = wxColour(0x40 + i, 0x50, 0x60);
        theme.m_clrText[i] = wxColour(0x70, 0x80 + i, 0x90);
        theme.m_clrIcon[i] = wxColour(0xa0, 0xb0, 0xc0 + i);
    }
    theme.m_nBackgroundMode[CTheme::Header] = CTheme::Gradient;
    theme.m_nGradientStyle[CTheme::Header] = 15;
    theme.m_nBackgroundMode[CTheme::Content] = CTheme::MulticolorGradient;
    // The pattern style stays at its default, 0. The percent sign in that picture's name has to be
    // escaped in the sheet, which the page check looks for as 5%25.
    theme.m_nBackgroundMode[CTheme::DefaultState] = CTheme::Pattern; // "5%"
    theme.m_nBackgroundMode[CTheme::HoverState] = CTheme::Image;
    theme.m_strBackgroundImage[CTheme::HoverState] = picture;
    theme.m_nBackgroundMode[CTheme::ActiveState] = CTheme::Solid;
    theme.m_nBorderStyle[CTheme::ActiveState] = 2;
    return theme;
}

// The items not set here keep the default solid mode on white. Text and borders stay black, so the
// page check expects rgb(0, 0, 0) for the header text and the content border.
CTheme PlainAndClear()
{
    CTheme theme;
    theme.m_strName = "plain";
    theme.m_nRadius = 0;
    theme.m_nBackgroundMode[CTheme::Header] = CTheme::Transparent;
    // A transparent item still has its colour written to the sheet. This one is not the default
    // white, so the page check can tell it from a value that was lost.
    theme.m_clrBackground[CTheme::Header] = wxColour(0x12, 0x34, 0x56);
    theme.m_nBorderStyle[CTheme::Content] = 0;
    theme.m_clrBackground[CTheme::DefaultState] = wxColour(0xee, 0xee, 0xee);
    return theme;
}

// One document holds the pages for all jQuery versions, published together into one site folder.
// The folder is declared before the document and so outlives it.
struct SThemeSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;

    CBriselPageItem* AddPage(const wxString& name, const wxString& theme, int jquery)
    {
        // The number is one above the count of page items at this moment, so a page does not
        // repeat the number of one added before it.
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, static_cast<int>(doc.m_arrPageItems.size()) + 1);
        CBriselPage& page = item->m_Page;
        page.m_nDocType = 3;
        page.m_strTitle = "Theme";
        page.m_strTheme = theme;
        page.m_nJQueryVersion = jquery;
        // The size is fixed by hand. The widest object, the accordion, ends at 650 + 280 = 930,
        // inside the page width of 970.
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_sizePage = wxSize(970, 700);
        // The form has to be in the document before its fields, because the lambda below copies
        // the form's object id into each of them.
        CWebForm* form = Add(item, new CWebForm(wxRect(10, 10, 600, 400)), "Form1");
        // Links a field and the form in both directions: the field stores the form's id as its
        // container and the form lists the field's id. The field is added to the document first,
        // and its id is read after that.
        auto field = [&](CBriselObject* object, const wxString& id) {
            Add(item, object, id);
            object->m_nContainerID = form->m_nObjectID;
            form->AddObject(object->m_nObjectID);
        };
        auto* picker = new CWebjQueryDatePicker(wxRect(20, 20, 223, 187));
        picker->m_name = "day";
        field(picker, "jQueryDatePicker1");
        auto* button = new CWebjQueryButton(wxRect(20, 240, 120, 30));
        button->m_stateOrType = 0;
        button->m_value = "Plain";
        field(button, "jQueryButton1");
        // The accordion goes straight onto the page without the lambda, so it has no container. It
        // starts at x 650, right of the form, which ends at 610.
        Add(item, new CWebjQueryAccordion(wxRect(650, 20, 280, 300)), "jQueryAccordion1");
        // Runs when every object is added and linked, and covers the form as well as the widgets.
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            object->UpdateFromStyle();
        return item;
    }

    // Returns the pointer in its own type, so the caller can keep the form as a CWebForm and call
    // AddObject on it.
    template <class T>
    T* Add(CBriselPageItem* item, T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    // The published pages lie at the top of this folder. The browser steps rely on that when they
    // compare the path with "/" and the page name.
    wxString Folder() const { return dir.File("site"); }
};
} // namespace

// A case for each written theme: 0 every background mode, 1 transparent
// and solid items.
class ThemeSite : public testing::TestWithParam<int>
{
};

// Writes one theme, publishes a page with it for each jQuery setting, and checks the result three
// ways: the HTML checker, a load of each page in the browser, and computed styles compared with
// the theme record.
TEST_P(ThemeSite, WrittenThemesWorkInTheBrowserLikeJqueryUisOwn)
{
    // Comes before CopyThemes, so that the shipped themes are copied into the fresh user folder.
    apptest::CFreshUser user;
    CBriselApp::CopyThemes();
    // The gradient library as at start-up, put back afterwards.
    struct SGradients
    {
        // A member initialiser runs before the constructor's body, so this copy is taken before
        // LoadGradients changes the library.
        CArrayGradientColor saved = CBriselApp::GetGradients();
        SGradients() { CBriselApp::LoadGradients(); }
        ~SGradients() { CBriselApp::GetGradients() = saved; }
    } gradients;
    // The picture lies outside the site folder, so it can reach the published pages only by way of
    // the written theme folder. The space in its name makes the address encoding matter.
    testutil::CTempDir pictures;
    const wxString picture = pictures.Path() + "/hover sky.png";
    wxImage sky(8, 8);
    sky.SetRGB(wxRect(0, 0, 8, 8), 0x88, 0xcc, 0xff);
    ASSERT_TRUE(sky.SaveFile(picture, wxBITMAP_TYPE_PNG));
    const CTheme theme = GetParam() == 0 ? EveryMode(picture) : PlainAndClear();
    {
        wxString error;
        ASSERT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::Written) << error;
    }

    // The screenshots go below the working directory and not into a temporary folder, so they are
    // still there after the test.
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/themes";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    SThemeSite site;
    std::vector<sitecheck::CPageRequest> pages;
    std::vector<wxString> files;
    std::vector<wxString> made;
    // The number sets the page's jQuery version and ends its name, as in modes-0, modes-1 and
    // modes-2. These names have no spaces, unlike the theme name "All Modes", so they need no
    // encoding in addresses.
    for (int jquery : {0, 1, 2})
    {
        const wxString name = wxString::Format("%s-%d", theme.m_strName == "plain" ? "plain" : "modes", jquery);
        CBriselPageItem* item = site.AddPage(name, theme.m_strName, jquery);
        site.doc.GeneratePage(nullptr, item, true, 0, site.Folder(), false);
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
        pages.push_back({name + ".html", {"jQueryDatePicker1", "jQueryButton1", "jQueryAccordion1"}});
        files.push_back(name + ".html");
        made.push_back(name);
    }
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Folder(), files);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // Every picture of the published theme folder loads: a page shows them
    // all, checked in the browser run of the theme's pages.
    wxArrayString found;
    wxDir::GetAllFiles(site.Folder(), &found, "*.png");
    wxString html = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>p</title></head><body>";
    int count = 0;
    // The slashes on both sides limit the search to the images folder of this theme. The name is
    // not encoded here, because the marker is compared with file paths.
    const wxString marker = "/" + theme.m_strName + "/images/";
    for (const wxString& file : found)
    {
        if (file.Find(marker) == wxNOT_FOUND)
            continue;
        // The extra 1 drops the slash after the site folder. Each part is then encoded by itself
        // so that the slashes between them survive: "All Modes/images" becomes
        // "All%20Modes/images".
        wxString relative = file.Mid(site.Folder().length() + 1);
        wxString address;
        for (const wxString& part : wxSplit(relative, '/'))
            address += (address.empty() ? "" : "/") + themewriter::EncodeUrlName(part);
        html += "<img alt=\"\" src=\"" + address + "\">";
        ++count;
    }
    html += "</body></html>";
    // Without a lower bound the picture check would pass on an empty page if the marker matched
    // nothing.
    EXPECT_GE(count, 5) << theme.m_strName;
    const wxString picturesPage = theme.m_strName == "plain" ? "pictures-plain.html" : "pictures-modes.html";
    {
        // The block closes the file, and so writes out what is buffered, before the browser opens
        // the page.
        wxFFile out(site.Folder() + "/" + picturesPage, "wb");
        ASSERT_TRUE(out.IsOpened() && out.Write(html, wxConvUTF8));
    }
    // The page has no widgets to wait for, so its list is empty. It is added last because its
    // report is read with back() below.
    pages.push_back({picturesPage, {}});

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site.Folder(), pages);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), pages.size());
    for (const sitecheck::CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;
    const sitecheck::CPageReport& shown = check.m_arrPages.back();
    // The count must agree, or a picture missing from the report would go unnoticed. A picture
    // that failed to load has a natural width of 0.
    ASSERT_EQ(shown.m_arrImages.size(), static_cast<size_t>(count));
    for (const sitecheck::CImageReport& image : shown.m_arrImages)
        EXPECT_GT(image.m_nNaturalWidth, 0) << image.m_strAddress;

    // The pages of the three jQuery versions in one browser tab, each read
    // once loaded and its widgets made.
    const wxString style = "getComputedStyle(document.querySelector('";
    std::vector<wxString> args{site.Folder(), made.front() + ".html"};
    for (size_t i = 0; i < made.size(); ++i)
    {
        // The timer lets the step return its value 1 before the page is left. These values are
        // filtered out again below.
        if (i > 0)
            args.push_back("eval:setTimeout(function(){location.href='" + made[i] + ".html';},0);1");
        // The path is part of the condition because the page being left is itself complete and
        // ready, and could be read by mistake. The eval steps that follow must keep the order in
        // which page[0] to page[7] are compared.
        args.insert(args.end(),
                    {"until:location.pathname==='/" + made[i] + ".html'&&document.readyState==='complete'&&"
                     "!!window.jQuery&&jQuery.isReady&&!!$('#jQueryAccordion1').data('ui-accordion')",
                     "eval:" + style + "#jQueryDatePicker1 .ui-datepicker-header')).backgroundColor",
                     "eval:" + style + "#jQueryDatePicker1 .ui-datepicker-header')).borderTopLeftRadius",
                     "eval:" + style + "#jQueryDatePicker1 .ui-datepicker-header')).color",
                     "eval:" + style + "#jQueryDatePicker1 .ui-widget-content')).borderTopColor",
                     "eval:" + style + "#jQueryButton1')).backgroundColor",
                     "eval:" + style + "#jQueryButton1')).color",
                     "eval:" + style + "#jQueryButton1')).backgroundImage.indexOf('5%25') >= 0",
                     // The objects set their own fonts: a bare widget shows the theme's.
                     "eval:(function(){var d=document.createElement('div');d.className='ui-widget';"
                     "document.body.appendChild(d);return getComputedStyle(d).fontFamily;})()",
                     "shot:page=" + artifacts + "/" + made[i] + ".png"});
    }
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    // Drops the 1 of each page change. The values under test are quoted texts or true and false,
    // so none of them can be mistaken for it.
    std::vector<wxString> evals;
    for (const wxString& line : Lines(lines, "EVAL"))
        if (line != "1")
            evals.push_back(line);
    // Three pages with eight values make 24. The indexing below relies on exactly this number.
    ASSERT_EQ(evals.size(), 8u * made.size()) << Joined(lines);
    const bool clearHeader = theme.m_nBackgroundMode[CTheme::Header] == CTheme::Transparent;
    for (size_t i = 0; i < made.size(); ++i)
    {
        SCOPED_TRACE(made[i].utf8_string());
        // Points at the first of this page's eight values: the second page starts at evals[8].
        const wxString* page = &evals[8 * i];
        // A transparent header is written as its colour, as jQuery UI's
        // sheets give every item one; the picture is what differs.
        EXPECT_EQ(page[0], Rgb(theme.m_clrBackground[CTheme::Header])) << clearHeader;
        EXPECT_EQ(page[1], wxString::Format("\"%dpx\"", theme.m_nRadius));
        EXPECT_EQ(page[2], Rgb(theme.m_clrText[CTheme::Header]));
        EXPECT_EQ(page[3], Rgb(theme.m_clrBorder[CTheme::Content]));
        EXPECT_EQ(page[4], Rgb(theme.m_clrBackground[CTheme::DefaultState]));
        EXPECT_EQ(page[5], Rgb(theme.m_clrText[CTheme::DefaultState]));
        EXPECT_EQ(page[6], theme.m_nBackgroundMode[CTheme::DefaultState] == CTheme::Pattern ? "true" : "false");
        // The browser may quote the family name and list others after it, so the name is looked
        // for inside the answer.
        EXPECT_TRUE(page[7].Contains(theme.m_strFontFamily)) << page[7];
    }
}

INSTANTIATE_TEST_SUITE_P(Written, ThemeSite, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             // GoogleTest puts this text into the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param == 0 ? "EveryBackgroundMode" : "TransparentAndSolid");
                         });
