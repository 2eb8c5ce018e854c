// Links pasted onto a page in another folder of the same site: a relative
// file name leads to the same file from the new folder, every other link
// stays as it is.
#include "model/FolderLinks.h"
#include "objects/form/WebForm.h"
#include "objects/membership/ZizUvudizaLogin.h"

#include <gtest/gtest.h>

namespace
{
// Names run from the top of the site downwards: {"a", "b"} is the folder a/b, and an empty list is
// the top itself.
wxArrayString Folders(std::initializer_list<const char*> names)
{
    wxArrayString folders;
    for (const char* name : names)
        folders.Add(name);
    return folders;
}
} // namespace

TEST(FolderLinks, ARelativeFileNameLeadsToTheSameFileFromTheNewFolder)
{
    // The link takes the place of %s; the window settings around it must come through unchanged.
    const wxString popup = "javascript:popupwnd('%s','no','no','no','yes','yes','no','10','20','300','200')";
    // In each row the link is read from the folder "from" and written anew for "to". From a to b,
    // "./docs/list.pdf" means a/docs/list.pdf, so it becomes "../a/docs/list.pdf". Steps above the
    // top are kept, not dropped. A link to a folder ends in a slash, and the new folder itself is
    // "./", since an empty text would be no link.
    const struct
    {
        const char* what;
        wxArrayString from, to;
        wxString link, rebased;
    } cases[] = {
        {"two folders down", Folders({}), Folders({"a", "b"}), "thanks.html", "../../thanks.html"},
        {"with parameters and an anchor", Folders({}), Folders({"a", "b"}), "thanks.html?x=1#top",
         "../../thanks.html?x=1#top"},
        {"up to the top", Folders({"shop"}), Folders({}), "cart.html", "shop/cart.html"},
        {"a way up, from the top", Folders({"shop"}), Folders({}), "../index.html", "index.html"},
        {"a way up, from further down", Folders({"shop"}), Folders({"shop", "sale"}), "../index.html",
         "../../index.html"},
        {"into a neighbour folder", Folders({"a"}), Folders({"b"}), "./docs/list.pdf", "../a/docs/list.pdf"},
        {"into its own folder", Folders({}), Folders({"shop"}), "shop/cart.html", "cart.html"},
        {"above the top of the site", Folders({}), Folders({"a"}), "../other/page.html", "../../other/page.html"},
        {"a folder", Folders({}), Folders({"a"}), "docs/", "../docs/"},
        {"the folder written in", Folders({"a"}), Folders({}), ".", "a/"},
        {"the new folder itself", Folders({"a", "b"}), Folders({"a"}), "..", "./"},
        {"inside a popup link", Folders({}), Folders({"a", "b"}), wxString::Format(popup, "thanks.html"),
         wxString::Format(popup, "../../thanks.html")},
        // Links that lead where they lead from any folder, or no path of the
        // site's files.
        {"a page by its id", Folders({}), Folders({"a"}), "smartlink://page00004", "smartlink://page00004"},
        {"a web address", Folders({}), Folders({"a"}), "https://example.com/a.html", "https://example.com/a.html"},
        {"from the server's root", Folders({}), Folders({"a"}), "/index.html", "/index.html"},
        {"an anchor of the page", Folders({}), Folders({"a"}), "#form", "#form"},
        {"parameters of the page", Folders({}), Folders({"a"}), "?page=2", "?page=2"},
        {"an e-mail address", Folders({}), Folders({"a"}), "mailto:ada@example.com", "mailto:ada@example.com"},
        {"a local file", Folders({}), Folders({"a"}), "file:///tmp/list.pdf", "file:///tmp/list.pdf"},
        {"a script", Folders({}), Folders({"a"}), "javascript:history.back()", "javascript:history.back()"},
        {"an empty step", Folders({}), Folders({"a"}), "docs//list.pdf", "docs//list.pdf"},
        {"no link", Folders({}), Folders({"a"}), "", ""},
        {"the same folder", Folders({"a"}), Folders({"a"}), "./thanks.html", "./thanks.html"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The two folders are fixed when the object is made, so each row needs one of its own.
        // With equal folders the link is not even tidied: "./thanks.html" keeps its "./".
        EXPECT_EQ(CFolderLinks(c.from, c.to).Rebase(c.link), c.rebased);
    }
}

// Every link an object lists, its own rows' pages too.
TEST(FolderLinks, EveryLinkOfThePastedObjects)
{
    // Each object has one relative file name and one link that must stay, so both outcomes are
    // checked on both kinds.
    CWebForm form(wxRect(0, 0, 300, 200));
    form.m_strSuccessPage = "thanks.html";
    form.m_strErrorPage = "smartlink://page00002";
    CZizUvudizaLogin login(wxRect(0, 0, 300, 200));
    login.m_strDestinationPage = "members/welcome.php";
    login.m_strErrorPage = "https://example.com/help";
    // The links were written at the top of the site and now lie two folders down, in members/area.
    const CFolderLinks links(Folders({}), Folders({"members", "area"}));
    // The result counts changed links, not objects or links looked at: one in the form and one in
    // the login make 2. A null entry in the list is passed over.
    EXPECT_EQ(links.Rebase(std::vector<CBriselObject*>{&form, &login, nullptr}), 2);
    EXPECT_EQ(form.m_strSuccessPage, "../../thanks.html");
    EXPECT_EQ(form.m_strErrorPage, "smartlink://page00002");
    EXPECT_EQ(login.m_strDestinationPage, "../welcome.php");
    EXPECT_EQ(login.m_strErrorPage, "https://example.com/help");
}
