// The link forms taken apart and composed again: every form round trips to
// the same text and target, the parts land where the link editors show them,
// and hostile or damaged texts neither break out of the popup and lightbox
// calls nor get lost.
#include "model/LinkForm.h"

#include <gtest/gtest.h>

namespace
{
// One row holds the stored link and target and the parts Parse must find in them. The link and
// target are also what composing must give back.
struct SForm
{
    const char* link;
    const char* target;
    int type;
    int targetKind;
    // For a popup or lightbox this is the address inside the call; for a page link it stops before
    // the parameters and the anchor.
    const char* address;
    // -1 where the link names no page, as in "#top".
    int pageId;
    const char* parameters;
    const char* anchor;
};

const SForm kForms[] = {
    {"http://example.com/a?b=1&c=2", "", CLinkForm::TypeWebSite, CLinkForm::TargetSame, "http://example.com/a?b=1&c=2",
     -1, "", ""},
    {"page.html", "_blank", CLinkForm::TypeWebSite, CLinkForm::TargetNew, "page.html", -1, "", ""},
    {"./folder/about.html", "frame1", CLinkForm::TypeWebSite, CLinkForm::TargetFrame, "./folder/about.html", -1, "",
     ""},
    {"smartlink://page00012", "_self", CLinkForm::TypePage, CLinkForm::TargetSame, "smartlink://page00012", 12, "", ""},
    {"smartlink://page00012?id=5#top", "", CLinkForm::TypePage, CLinkForm::TargetSame, "smartlink://page00012", 12,
     "id=5", "top"},
    {"smartlink://page00003#end", "", CLinkForm::TypePage, CLinkForm::TargetSame, "smartlink://page00003", 3, "",
     "end"},
    {"#top", "", CLinkForm::TypePage, CLinkForm::TargetSame, "", -1, "", "top"},
    {"smartlink://parent", "", CLinkForm::TypeSmartLink, CLinkForm::TargetSame, "smartlink://parent", -1, "", ""},
    {"smartlink://reload", "", CLinkForm::TypeSmartLink, CLinkForm::TargetSame, "smartlink://reload", -1, "", ""},
    {"mailto:someone@example.com", "", CLinkForm::TypeEmail, CLinkForm::TargetSame, "mailto:someone@example.com", -1,
     "", ""},
    {"MAILTO:someone", "", CLinkForm::TypeEmail, CLinkForm::TargetSame, "MAILTO:someone", -1, "", ""},
    {"file:///docs/price list.pdf", "", CLinkForm::TypeFile, CLinkForm::TargetSame, "file:///docs/price list.pdf", -1,
     "", ""},
    {"facetime:someone", "", CLinkForm::TypeFaceTime, CLinkForm::TargetSame, "facetime:someone", -1, "", ""},
    {"tel:+4912345", "", CLinkForm::TypePhone, CLinkForm::TargetSame, "tel:+4912345", -1, "", ""},
    {"sms:+4912345", "", CLinkForm::TypeSms, CLinkForm::TargetSame, "sms:+4912345", -1, "", ""},
    {"skype:someone", "", CLinkForm::TypeSkype, CLinkForm::TargetSame, "skype:someone", -1, "", ""},
    {"javascript:popupwnd('page.html','no','no','no','no','no','no','','','','')", "_self", CLinkForm::TypeWebSite,
     CLinkForm::TargetPopup, "page.html", -1, "", ""},
    {"javascript:popupwnd('smartlink://page00002?a=1','yes','no','yes','no','yes','no','10','20','300','200')",
     "_self", CLinkForm::TypePage, CLinkForm::TargetPopup, "smartlink://page00002", 2, "a=1", ""},
    {"javascript:displaylightbox('page.html',{width:250,height:250})", "", CLinkForm::TypeWebSite,
     CLinkForm::TargetLightbox, "page.html", -1, "", ""},
    {"javascript:displaylightbox('file:///pics/big.jpg',{})", "", CLinkForm::TypeFile, CLinkForm::TargetLightbox,
     "file:///pics/big.jpg", -1, "", ""},
    // Texts that fit no form are kept whole as addresses.
    {"smartlink://Parent", "", CLinkForm::TypeWebSite, CLinkForm::TargetSame, "smartlink://Parent", -1, "", ""},
    {"smartlink://page12", "", CLinkForm::TypeWebSite, CLinkForm::TargetSame, "smartlink://page12", -1, "", ""},
    {"javascript:popupwnd('a,b','no')", "_self", CLinkForm::TypeWebSite, CLinkForm::TargetSame,
     "javascript:popupwnd('a,b','no')", -1, "", ""},
    {"", "", CLinkForm::TypeWebSite, CLinkForm::TargetSame, "", -1, "", ""},
};
} // namespace

TEST(LinkForm, EveryFormIsTakenApartAndComposedToTheSameText)
{
    for (const SForm& f : kForms)
    {
        SCOPED_TRACE(f.link);
        CLinkForm form;
        // No document is passed, so the text alone decides: page00012 is a page link whether or
        // not such a page exists.
        form.Parse(f.link, f.target);
        EXPECT_EQ(form.m_nType, f.type);
        EXPECT_EQ(form.m_nTargetKind, f.targetKind);
        EXPECT_EQ(form.m_strAddress, f.address);
        EXPECT_EQ(form.m_nPageID, f.pageId);
        EXPECT_EQ(form.m_strParameters, f.parameters);
        EXPECT_EQ(form.m_strAnchor, f.anchor);
        EXPECT_EQ(form.ComposeLink(), f.link);
        const wxString target = f.targetKind == CLinkForm::TargetPopup ? wxString("_self") : wxString(f.target);
        // Both spellings of the same window must survive: a row stored with "_self" gives "_self",
        // and one stored with an empty target gives an empty one.
        EXPECT_EQ(form.ComposeTarget(), target);
    }
}

TEST(LinkForm, PartsGiveTheirLinkAndHostileTextsStayInsideTheirStrings)
{
    CLinkForm form;
    // After the address come six yes/no options, with the toolbar first, and four numbers, with
    // the height last.
    form.Parse("javascript:popupwnd('p.html','yes','no','no','yes','no','yes','1','2','3','4')", "_self");
    EXPECT_TRUE(form.m_Popup.m_bToolBar);
    EXPECT_FALSE(form.m_Popup.m_bMenuBar);
    EXPECT_TRUE(form.m_Popup.m_bResizable);
    EXPECT_TRUE(form.m_Popup.m_bStatusBar);
    EXPECT_EQ(form.m_Popup.m_strHeight, "4");

    // A new internal link with parameters typed with their question mark.
    CLinkForm page;
    page.m_nType = CLinkForm::TypePage;
    page.m_nPageID = 7;
    // ComposeLink puts its own question mark in front, so a typed one must not be doubled. The id
    // 7 is padded to 00007.
    page.m_strParameters = "?a=1";
    page.m_strAnchor = "here";
    EXPECT_EQ(page.ComposeLink(), "smartlink://page00007?a=1#here");
    page.m_nTargetKind = CLinkForm::TargetLightbox;
    page.m_strLightbox = "width: 250,\r\nheight:250";
    // The page link is wrapped whole, with its parameters and anchor, while blanks and line breaks
    // are taken out of the settings.
    EXPECT_EQ(page.ComposeLink(), "javascript:displaylightbox('smartlink://page00007?a=1#here',{width:250,height:250})");
    EXPECT_EQ(page.ComposeTarget(), "");
    CLinkForm smart;
    smart.m_nType = CLinkForm::TypeSmartLink;
    // No action was chosen, so the default one, parent, is used.
    EXPECT_EQ(smart.ComposeLink(), "smartlink://parent");

    // Quotes and commas inside a wrapped link cannot end its string, and
    // read back they give the same link.
    const char* hostile[] = {"a.html?x=1,y=2", "it's.html", "x');alert(1);//", "back\\slash.html", "{}()"};
    for (const char* link : hostile)
    {
        for (int kind : {int(CLinkForm::TargetPopup), int(CLinkForm::TargetLightbox)})
        {
            CLinkForm wrapped;
            wrapped.m_strAddress = link;
            wrapped.m_nTargetKind = kind;
            const wxString text = wrapped.ComposeLink();
            // The quote must come out escaped; a bare one would end the string, and the rest would
            // run as script.
            EXPECT_FALSE(text.Contains("x');alert")) << text;
            CLinkForm read;
            read.Parse(text, wrapped.ComposeTarget());
            EXPECT_EQ(read.m_nTargetKind, kind) << text;
            EXPECT_EQ(read.m_strAddress, link) << text;
            // Composing what was read must not escape a second time, or the text would grow with
            // each edit.
            EXPECT_EQ(read.ComposeLink(), text);
        }
    }
    EXPECT_EQ(CLinkForm::GetLinkType("SKYPE:x"), CLinkForm::TypeSkype);
    EXPECT_EQ(CLinkForm::GetLinkType("no colon"), CLinkForm::TypeWebSite);
    // An index without an action gives an empty text.
    EXPECT_EQ(CLinkForm::GetSmartLinkAction(8), "");
}
