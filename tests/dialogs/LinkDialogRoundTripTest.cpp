// The link editor opened and confirmed without changes gives back every link
// and target as they came, in its full and its reduced form; the reduced
// form shows links it has no type for as "Other" and keeps them.
#include "dialogs/LinkDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/script/WebBookmark.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
struct SUnchanged
{
    const char* link;
    const char* target;
    bool other; // the reduced form shows it as "Other"
};

const SUnchanged kUnchanged[] = {
    {"http://example.com/a?b=1", "_blank", false},
    {"mailto:someone@example.com", "", true},
    {"file:///docs/a.pdf", "", true},
    {"smartlink://next", "", true},
    {"smartlink://Back", "", false},
    {"smartlink://page00099?x=1#a", "_top", false},
    {"smartlink://page00002?id=5#top", "mainframe", true},
    {"smartlink://page00002", "", false},
    {"./folder/contact.html", "", false},
    {"#here", "", true},
    {"javascript:popupwnd('smartlink://page00002','no','yes','no','no','no','no','-1','-1','400','300')", "_self",
     false},
    {"javascript:displaylightbox('http://a.com/x,y)\\'z',{width:250})", "", false},
};
} // namespace

TEST(LinkDialog, OpenedAndConfirmedUnchangedEveryLinkComesBack)
{
    CBriselDoc doc;
    auto add = [&doc](const wxString& name, int id) {
        CBriselPageItem* node = new CBriselPageItem;
        node->m_strName = name;
        node->m_nPageID = id;
        node->m_Page.m_pDoc = &doc;
        node->m_Page.m_pPageItem = node;
        doc.m_arrPageItems.push_back(node);
        return node;
    };
    CBriselPageItem* index = add("index", 1);
    CBriselPageItem* contact = add("contact", 2);
    for (auto [item, name] : {std::make_pair(index, "here"), std::make_pair(contact, "top")})
    {
        CWebBookmark* bookmark = new CWebBookmark;
        bookmark->m_strName = name;
        doc.Add(item, bookmark);
    }
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "links");
    for (bool reduced : {false, true})
    {
        for (const SUnchanged& row : kUnchanged)
        {
            SCOPED_TRACE(wxString::Format("%s reduced=%d", row.link, reduced));
            CLinkDlg dialog(frame, false, reduced, 10002, "Link");
            dialog.m_pDoc = &doc;
            dialog.m_pPageItem = index;
            dialog.m_strLink = row.link;
            dialog.m_strTarget = row.target;
            dialog.OnInitDialog();
            if (reduced)
            {
                EXPECT_EQ(dialog.m_pLinkType->GetCount(), row.other ? 3u : 2u);
                EXPECT_EQ(dialog.m_pLinkType->GetSelection() == 2, row.other);
                EXPECT_EQ(dialog.m_pParameters, nullptr);
            }
            else
            {
                EXPECT_EQ(dialog.m_pLinkType->GetCount(), 9u);
                // The parameters field is never taken for the URL field.
                EXPECT_EQ(dialog.FindWindow(CLinkDlg::ID_URL), dialog.m_pUrl);
                EXPECT_EQ(dialog.FindWindow(CLinkDlg::ID_PARAMETERS), dialog.m_pParameters);
            }
            dialog.OnOK();
            EXPECT_EQ(dialog.m_strLink, row.link);
            EXPECT_EQ(dialog.m_strTarget, row.target);
        }
    }

    // A new link starts as a page link; OK without a page gives no link.
    CLinkDlg fresh(frame, false, false, 10002, "Link");
    fresh.m_pDoc = &doc;
    fresh.m_pPageItem = index;
    fresh.OnInitDialog();
    EXPECT_EQ(fresh.m_pLinkType->GetSelection(), CLinkForm::TypePage);
    EXPECT_FALSE(fresh.m_pUrl->IsEnabled());
    fresh.OnOK();
    EXPECT_EQ(fresh.m_strLink, "");

    // Choosing a type presets its address and, for mail, empties the target.
    CLinkDlg typed(frame, false, false, 10002, "Link");
    typed.m_pDoc = &doc;
    typed.m_pPageItem = index;
    typed.m_strLink = "http://a.example/";
    typed.m_strTarget = "_blank";
    typed.OnInitDialog();
    typed.m_pLinkType->SetSelection(CLinkForm::TypeEmail);
    typed.OnSelchangeType();
    EXPECT_EQ(typed.m_pUrl->GetValue(), "mailto:");
    typed.m_pUrl->ChangeValue("mailto:x@example.com");
    typed.OnOK();
    EXPECT_EQ(typed.m_strLink, "mailto:x@example.com");
    EXPECT_EQ(typed.m_strTarget, "");
    frame->Destroy();
    for (CBriselPageItem* item : doc.m_arrPageItems)
        delete item;
    doc.m_arrPageItems.clear();
}
