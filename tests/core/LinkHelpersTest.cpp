/*
 * Checks, mostly with tables of input and expected result, how link texts and mail or site
 * addresses are interpreted. The link tests cover recognising a web address, taking the target out
 * of a script call, finding the local file it names and putting another file in its place. They
 * share the sample calls defined first, so changing one of those affects several tables. The
 * address tests cover example domains and the splitting of recipient lists.
 */
#include "core/LinkHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// This call has eleven arguments and the next one ten, with one yes/no flag less. Only the longer
// form is recognised as a popup, so the count is what the two samples test.
const char* const kPopup11 =
    "javascript:popupwnd('./contact.html','no','no','no','yes','yes','no','-1','-1','640','480')";
const char* const kPopup10 = "javascript:popupwnd('./contact.html','no','no','no','yes','yes','-1','-1','640','480')";
const char* const kPopupFile =
    "javascript:popupwnd('file:///home/ann/site/info.html','yes','no','no','yes','yes','no','10','20','300','200')";
const char* const kLightboxFile = "javascript:displaylightbox('file:///home/ann/photos/big.jpg',{})";
} // namespace

TEST(LinkHelpers, IsURLRecognisesWebAddressesAtTheStart)
{
    // The match ignores case but needs both slashes and has to begin at the first character. The
    // \x0f rows guard against folding case by setting a bit: 0x0f with 0x20 added is 0x2f, the
    // slash, so such a shortcut would take "\x0f/" for "//".
    struct
    {
        const char* text;
        bool url;
    } cases[] = {
        {"http://www.example.com/", true},
        {"HTTP://WWW.EXAMPLE.COM/PAGE.HTML", true},
        {"https://www.example.com/logo.png", true},
        {"HtTpS://example.com", true},
        {"ftp://files.example.com/a.zip", true},
        {"//cdn.example.com/lib.js", true},
        {"www.example.com", false},
        {"images/logo.png", false},
        {"/home/ann/logo.png", false},
        {"file:///home/ann/logo.png", false},
        {"see http://example.com", false},
        {"mailto:ann@example.com", false},
        {"https:/typo.example.com", false},
        {"", false},
        // Short texts and first characters that only look like a prefix's.
        {"/", false},
        {"h", false},
        {"http:/", false},
        {"\x0f/cdn.example.com", false},
        {"Ftp://files.example.com/", true},
        {"ftp:/files", false},
        {"/\\cdn.example.com", false},
        {"//", true},
        {"Https:", false},
        {"httpx://example.com", false},
        {"fhttp://example.com", false},
        {"FTP://files.example.com", true},
        {"Ftp:/files", false},
        {"\x0f/example", false},
        {"\x0f//example", false},
        {"\xc4\xa7ttp://example.com", false},
    };
    // The table holds UTF-8, and the conversion turns \xc4\xa7 into one letter that is not an h.
    for (const auto& c : cases)
        EXPECT_EQ(IsURL(wxString::FromUTF8(c.text)), c.url) << c.text;
}

TEST(LinkHelpers, ExtractURLTakesTheTargetOutOfPopupAndLightboxCalls)
{
    // A quoted target runs to its closing quote, so "a,b.jpg" keeps its comma; an unquoted one
    // ends at the comma. Texts that are no complete call come back unchanged.
    struct
    {
        const char* link;
        const char* target;
    } cases[] = {
        {kPopup11, "./contact.html"},
        {kPopup10, kPopup10}, // not the link editor's popup call: left alone
        {"javascript:displaylightbox('./images/big.jpg',{})", "./images/big.jpg"},
        {"javascript:displaylightbox('big.jpg')", "big.jpg"},
        {"javascript:displaylightbox('a,b.jpg',{})", "a,b.jpg"},
        {"javascript:displaylightbox(big.jpg,{})", "big.jpg"},
        {"https://www.example.com/", "https://www.example.com/"},
        {"about.html", "about.html"},
        {"", ""},
        {"javascript:popupwnd(", "javascript:popupwnd("},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractURL(c.link), c.target) << c.link;
}

TEST(LinkHelpers, GetLinkedFileFindsTheLocalFile)
{
    struct
    {
        const char* link;
        const char* file;
    } cases[] = {
        {"file:///home/ann/docs/report.pdf", "/home/ann/docs/report.pdf"},
        {kPopupFile, "/home/ann/site/info.html"},
        {kLightboxFile, "/home/ann/photos/big.jpg"},
        {"about.html", ""},
        {"http://www.example.com/a.pdf", ""},
        {kPopup11, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLinkedFile(c.link), c.file) << c.link;
}

TEST(LinkHelpers, UpdateLinkedFileKeepsTheCallAroundTheFile)
{
    // Inside a call only the target changes and the other arguments stay. A link that is no call
    // is replaced as a whole, even when it is empty. A call that ends after its opening quote gets
    // the file appended and nothing more.
    struct
    {
        const char* link;
        const char* updated;
    } cases[] = {
        {kPopupFile,
         "javascript:popupwnd('file:///srv/new.html','yes','no','no','yes','yes','no','10','20','300','200')"},
        {kPopup11, "javascript:popupwnd('file:///srv/new.html','no','no','no','yes','yes','no','-1','-1','640','480')"},
        {kLightboxFile, "javascript:displaylightbox('file:///srv/new.html',{})"},
        {"javascript:popupwnd('", "javascript:popupwnd('file:///srv/new.html"},
        {"https://www.example.com/", "file:///srv/new.html"},
        {"", "file:///srv/new.html"},
    };
    for (const auto& c : cases)
    {
        // The function edits its argument, so each row works on a fresh copy.
        wxString link = c.link;
        UpdateLinkedFile(link, "/srv/new.html");
        EXPECT_EQ(link, c.updated) << c.link;
    }

    wxString link = kPopupFile;
    // A path with a space must come back exactly as it was given, so writing and reading have to
    // agree on its form.
    UpdateLinkedFile(link, "/srv/other page.html");
    EXPECT_EQ(GetLinkedFile(link), "/srv/other page.html");
}

TEST(MailAddresses, ExampleDomainsAreTold)
{
    struct Case
    {
        const char* address;
        bool example;
    };
    // Domains are compared by whole labels and without regard to case. "mail.example.net" counts
    // as a subdomain, while "myexample.com" and "example.company" merely contain the word. A dot
    // at the end of the domain makes no difference.
    const Case cases[] = {
        {"yourname@example.com", true},
        {"you@EXAMPLE.org", true},
        {"owner@mail.example.net", true},
        {"a@shop.example", true},
        {"a@site.test", true},
        {"a@nowhere.invalid", true},
        {"a@localhost", true},
        {"a@example.com.", true},
        {"owner@brisel.de", false},
        {"owner@example.company", false},
        {"owner@myexample.com", false},
        {"owner@examples.org", false},
        {"no-address", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.example, IsExampleMailAddress(c.address)) << c.address;
}

// A new project's site address, or one of another example domain, names
// no site a visitor reaches.
TEST(MailAddresses, ASiteAddressOfAnExampleDomainIsTold)
{
    const struct
    {
        const char* address;
        bool example;
    } cases[] = {
        {"http://www.example.com", true},
        {"https://shop.example.org:8443/path/", true},
        {"http://user@site.test/?q=1", true},
        {"http://www.brisel.de/", false},
        {"https://www.example.company/", false},
        {"http://[::1]:8080/", false},
        {"www.example.com", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.example, IsExampleSiteAddress(c.address)) << c.address;
}

TEST(MailAddresses, AListIsSplitAsRecipientsAreWritten)
{
    // wxArrayString copies the two strings from the temporary vector, which lives until the end of
    // the full expression.
    EXPECT_EQ(wxArrayString(2, std::vector<wxString>{"a@example.com", "b@site.de"}.data()),
              MailAddressesIn(" a@example.com, b@site.de "));
    EXPECT_EQ(wxArrayString(3, std::vector<wxString>{"a@x.de", "b@y.de", "c@z.de"}.data()),
              MailAddressesIn("mailto:a@x.de;b@y.de c@z.de"));
    // Pieces without an @ are dropped, and separators next to each other leave no empty entries.
    EXPECT_TRUE(MailAddressesIn("nobody, ;").empty());
}
