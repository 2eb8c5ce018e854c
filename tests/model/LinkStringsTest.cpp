// Links taken apart against a project and composed again: every stored form
// comes back byte for byte unless the user changed it, links to pages or
// anchors that are gone stay as written, each part the editor changes gives
// its form, and hostile texts neither break out of the popup and lightbox
// calls nor hang the reader.
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/LinkForm.h"
#include "objects/script/WebBookmark.h"

#include <gtest/gtest.h>

namespace
{
// A site: index (id 0, anchor "here"), contact (id 12, anchor "top") and
// the folder "folder" with about (id 3).
struct CLinkSite
{
    CLinkSite()
    {
        index = Add(nullptr, "index", 0);
        contact = Add(nullptr, "contact", 12);
        folder = Add(nullptr, "folder", 1, true);
        // about lies inside the folder, so finding page 3 means searching the tree and not just
        // the top level.
        about = Add(folder, "about", 3);
        Bookmark(index, "here");
        Bookmark(contact, "top");
    }
    ~CLinkSite()
    {
        for (CBriselPageItem* item : doc.m_arrPageItems)
            delete item;
        // The document is destroyed after this body, so its list must not keep pointers to deleted
        // items.
        doc.m_arrPageItems.clear();
    }
    // Creates a page or folder under parent, or at the top level when parent is null. The list
    // keeps the returned pointer too, so callers must not delete it.
    CBriselPageItem* Add(CBriselPageItem* parent, const wxString& name, int id, bool isFolder = false)
    {
        CBriselPageItem* node = new CBriselPageItem;
        node->m_strName = name;
        node->m_nPageID = id;
        node->m_bFolder = isFolder;
        node->m_Page.m_pDoc = &doc;
        node->m_Page.m_pPageItem = node;
        node->m_Page.m_strName = name;
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(node);
        return node;
    }
    // A bookmark's name is the anchor that links refer to: "#here" is found on index because of
    // the bookmark added there.
    void Bookmark(CBriselPageItem* item, const wxString& name)
    {
        CWebBookmark* bookmark = new CWebBookmark;
        bookmark->m_strName = name;
        doc.Add(item, bookmark);
    }
    CBriselDoc doc;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* contact = nullptr;
    CBriselPageItem* folder = nullptr;
    CBriselPageItem* about = nullptr;
};

// A stored link with the parts and the composed texts it must give when read against CLinkSite.
// Unlike composed, composedTarget has no null shorthand and is written out even where it equals
// target.
struct SRoundTrip
{
    const char* link;
    const char* target;
    int type;
    // -1 when no page was found, and also for an anchor of the page being edited, as in "#here".
    int pageId;
    const char* parameters;
    const char* anchor;
    // 0 is the same window, 1 a new window, 2 a popup, 3 a frame and 4 a lightbox. "_top" counts
    // as a frame.
    int targetKind;
    const char* composed; // null: the link itself
    const char* composedTarget;
};

// A relative link is matched by file name without regard to case, and the folder is not checked:
// ./folder/contact.html finds page 12 although contact lies at the top level. A bare about.html is
// not looked up. For a smartlink both page and anchor must exist; otherwise it becomes a plain
// address and composes to the text as written. Inside a popup the same holds for the inner link,
// while the popup is still recognised: page00099 gives the web site type with target kind 2.
const SRoundTrip kRoundTrips[] = {
    {"smartlink://page00012?id=5#top", "", CLinkForm::TypePage, 12, "id=5", "top", 0, nullptr, ""},
    {"smartlink://page00003", "_blank", CLinkForm::TypePage, 3, "", "", 1, nullptr, "_blank"},
    {"smartlink://page00012?a=1", "", CLinkForm::TypePage, 12, "a=1", "", 0, nullptr, ""},
    // Gone anchors and pages, unknown actions: kept as written.
    {"smartlink://page00012?id=5#gone", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"smartlink://page00099", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"smartlink://page00099?x=1#a", "_top", CLinkForm::TypeWebSite, -1, "", "", 3, nullptr, "_top"},
    {"smartlink://Back", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"smartlink://pageabcde", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    // Relative paths naming a page keep their path.
    {"./folder/contact.html", "", CLinkForm::TypePage, 12, "", "", 0, nullptr, ""},
    {"../ABOUT.html", "mainframe", CLinkForm::TypePage, 3, "", "", 3, nullptr, "mainframe"},
    {"./nothing.html", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"about.html", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    // Anchors of the page being edited.
    {"#here", "", CLinkForm::TypePage, -1, "", "here", 0, nullptr, ""},
    {"#nothere", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"http://example.com/#top", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"https://example.com/a?b=1&c=2", "_BLANK", CLinkForm::TypeWebSite, -1, "", "", 1, nullptr, "_BLANK"},
    {"javascript:alert(1)", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"MAILTO:someone", "", CLinkForm::TypeEmail, -1, "", "", 0, nullptr, ""},
    {"smartlink://reload", "", CLinkForm::TypeSmartLink, -1, "", "", 0, nullptr, ""},
    {"javascript:popupwnd('smartlink://next','yes','no','no','yes','no','no','10','20','300','200')", "_self",
     CLinkForm::TypeSmartLink, -1, "", "", 2, nullptr, "_self"},
    {"javascript:popupwnd('smartlink://page00012#top','no','no','no','no','no','no','-1','-1','400','300')",
     "_self", CLinkForm::TypePage, 12, "", "top", 2, nullptr, "_self"},
    {"javascript:popupwnd('smartlink://page00099','no','no','no','no','no','no','','','','')", "_self",
     CLinkForm::TypeWebSite, -1, "", "", 2, nullptr, "_self"},
    // Normalised: options other than "yes" are "no", lightbox settings lose
    // their blanks.
    {"javascript:popupwnd('a.html','YES','yes','no','no','no','no','','','','')", "_self", CLinkForm::TypeWebSite,
     -1, "", "", 2, "javascript:popupwnd('a.html','no','yes','no','no','no','no','','','','')", "_self"},
    {"javascript:displaylightbox('http://a.com/',{width:250, height:250})", "", CLinkForm::TypeWebSite, -1, "", "",
     4, "javascript:displaylightbox('http://a.com/',{width:250,height:250})", ""},
    // Addresses holding commas, parentheses and quotes inside the wrappers.
    {"javascript:popupwnd('a.html?x=(1,2)\\'s','no','no','no','no','no','no','','','','')", "_self",
     CLinkForm::TypeWebSite, -1, "", "", 2, nullptr, "_self"},
    {"javascript:displaylightbox('b.html?q=a,b)',{})", "", CLinkForm::TypeWebSite, -1, "", "", 4, nullptr, ""},
    // Unbalanced or nested wrappers stay whole.
    {"javascript:popupwnd('a.html','no'", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"javascript:displaylightbox('x.html',{width:1)", "", CLinkForm::TypeWebSite, -1, "", "", 0, nullptr, ""},
    {"javascript:popupwnd('javascript:displaylightbox(\\'x\\',{})','no','no','no','no','no','no','','','','')",
     "_self", CLinkForm::TypeWebSite, -1, "", "", 2, nullptr, "_self"},
};
} // namespace

TEST(LinkStrings, StoredFormsComeBackUnlessTheyAreNormalised)
{
    CLinkSite site;
    for (const SRoundTrip& row : kRoundTrips)
    {
        SCOPED_TRACE(row.link);
        CLinkForm form;
        // The document supplies the pages; index is the page being edited, so "#here" is looked up
        // among its anchors.
        form.Parse(row.link, row.target, &site.doc, site.index);
        EXPECT_EQ(form.m_nType, row.type);
        EXPECT_EQ(form.m_nPageID, row.pageId);
        EXPECT_EQ(form.m_strParameters, row.parameters);
        EXPECT_EQ(form.m_strAnchor, row.anchor);
        EXPECT_EQ(form.m_nTargetKind, row.targetKind);
        EXPECT_EQ(form.ComposeLink(), row.composed ? row.composed : row.link);
        EXPECT_EQ(form.ComposeTarget(), row.composedTarget);
    }
}

TEST(LinkStrings, HostileTextsAreKeptWithoutHanging)
{
    CLinkSite site;
    wxString huge = "http://example.com/?q=";
    huge += wxString('a', 100000);
    wxString withNul = "#here";
    // Reading that stopped at the NUL would match the anchor "here" and compose "#here", losing
    // the "x".
    withNul += wxUniChar(0);
    withNul += "x";
    // The calls with 5000 opening parentheses and 3000 backslashes are not closed, so the reader
    // must give up at the end of the text. The last three are near misses of a page link: no
    // digits, four digits, and a minus in place of the first digit.
    const wxString texts[] = {huge,
                              "javascript:popupwnd(" + wxString('(', 5000),
                              wxString("javascript:displaylightbox('") + wxString('\\', 3000),
                              "#a\"b'c#d",
                              withNul,
                              "smartlink://page",
                              "smartlink://page0001",
                              "smartlink://page-0001"};
    for (const wxString& text : texts)
    {
        CLinkForm form;
        form.Parse(text, "", &site.doc, site.index);
        EXPECT_EQ(form.ComposeLink(), text) << text.Left(60);
    }
}

TEST(LinkStrings, EachChangedPartComposesItsForm)
{
    CLinkSite site;
    // One form is changed step by step, so parts set earlier remain in it and must not leak into
    // later links.
    CLinkForm form;
    form.Parse("smartlink://page00012#top", "", &site.doc, site.index);
    // Parameters typed with their question mark, another anchor.
    form.m_strParameters = "?a=1";
    // contact has no anchor "new"; composing takes the parts as they are and does not look them
    // up, unlike Parse.
    form.m_strAnchor = "new";
    EXPECT_EQ(form.ComposeLink(), "smartlink://page00012?a=1#new");
    // The blank anchor entry removes the anchor.
    form.m_strParameters.clear();
    form.m_strAnchor.clear();
    EXPECT_EQ(form.ComposeLink(), "smartlink://page00012");
    // Another page picked.
    form.m_nPageID = 3;
    form.m_strAddress = "smartlink://page00003";
    EXPECT_EQ(form.ComposeLink(), "smartlink://page00003");
    // Shown in a popup, centred.
    form.m_nTargetKind = CLinkForm::TargetPopup;
    // Menu bar and location bar are the second and third options, so the text reads
    // 'no','yes','yes' and then 'no' three times. Left and top follow, then width and height.
    form.m_Popup.m_bMenuBar = true;
    form.m_Popup.m_bLocationBar = true;
    form.m_Popup.m_strLeft = "-1";
    form.m_Popup.m_strTop = "-1";
    form.m_Popup.m_strWidth = "640";
    form.m_Popup.m_strHeight = "480";
    EXPECT_EQ(form.ComposeLink(),
              "javascript:popupwnd('smartlink://page00003','no','yes','yes','no','no','no','-1','-1','640','480')");
    EXPECT_EQ(form.ComposeTarget(), "_self");
    // In a lightbox.
    form.m_nTargetKind = CLinkForm::TargetLightbox;
    form.m_strLightbox = "width:250,\r\n height:250";
    EXPECT_EQ(form.ComposeLink(), "javascript:displaylightbox('smartlink://page00003',{width:250,height:250})");
    EXPECT_EQ(form.ComposeTarget(), "");
    // A smart link.
    form.m_nTargetKind = CLinkForm::TargetSame;
    form.m_nType = CLinkForm::TypeSmartLink;
    form.m_nSmartLink = 7;
    // The type now outranks the page id 3 still left in the form, and action 7 is reload.
    EXPECT_EQ(form.ComposeLink(), "smartlink://reload");
}

TEST(LinkStrings, SchemeWordsAreComparedExactly)
{
    // The numbers are the link types: 0 is the web site, where unrecognised words such as "http"
    // end up, and 2 to 8 run from email to Skype. A colon is not required. Spelling counts:
    // "mailto" and "MAILTO:x" give 2, but "Mailto" gives 0.
    const struct
    {
        const char* word;
        int type;
    } rows[] = {{"mailto", 2}, {"Mailto", 0}, {"file", 3}, {"smartlink", 4}, {"facetime", 5}, {"tel", 6},
                {"sms", 7},    {"skype", 8},  {"", 0},     {"http", 0},      {"MAILTO:x", 2}};
    for (const auto& row : rows)
        EXPECT_EQ(CLinkForm::GetLinkType(row.word), row.type) << row.word;
}

TEST(LinkStrings, PopupNumbersAndLightboxSettingsAreCheckedBeforeTheyReachAScript)
{
    // Empty means not set, and one leading minus is allowed, as -1 stands for centred.
    for (const char* good : {"", "0", "-1", "640", "1200"})
        EXPECT_TRUE(CLinkForm::IsPopupNumber(good)) << good;
    // A lone minus has no digits, and 99999999 is refused although it is all digits. The text with
    // the quote would otherwise end its argument and run as script.
    for (const char* bad : {"-", "1.5", "10px", "'", "1');alert(1);//", "--1", "99999999"})
        EXPECT_FALSE(CLinkForm::IsPopupNumber(bad)) << bad;

    wxString cleaned;
    EXPECT_TRUE(CLinkForm::CleanLightboxSettings("width:250,\r\nheight: 250,\r\n", cleaned));
    EXPECT_EQ(cleaned, "width:250,height:250");
    EXPECT_TRUE(CLinkForm::CleanLightboxSettings("", cleaned));
    EXPECT_EQ(cleaned, "");
    // A setting needs a name, a colon and a value, which rules out "x" and ":1". Brackets,
    // semicolons and quotes are refused because the settings go unquoted into a script call.
    for (const char* bad : {"width:250})", "a:b;alert(1)", "title:'x'", "x", "onload:f()", ":1"})
        EXPECT_FALSE(CLinkForm::CleanLightboxSettings(bad, cleaned)) << bad;
    // The reverse step for the editor puts one setting on each line and keeps the comma at the
    // line's end.
    EXPECT_EQ(CLinkForm::LightboxSettingsForEditing("width:250, height:250"), "width:250,\r\nheight:250");

    // The generator's escaped rebuild keeps a centred window centred.
    EXPECT_EQ(MakeScriptLinkSafe("javascript:popupwnd('a.html','no','no','no','no','no','no','-1','-1','400','300')"),
              "javascript:popupwnd('a.html','no','no','no','no','no','no','-1','-1','400','300')");
    // A bad number is emptied on its own and the call is kept: '-', '1-' and '4x' all become ''.
    EXPECT_EQ(MakeScriptLinkSafe("javascript:popupwnd('a.html','no','no','no','no','no','no','-','1-','4x','')"),
              "javascript:popupwnd('a.html','no','no','no','no','no','no','','','','')");
}
