// A page with a payment button of each kind, published as the generator
// publishes it: the markup checker accepts it, the pictures are beside it,
// and Chromium, clicking each button, posts exactly the stored texts (quotes,
// "&", "<" and the rest included) to a loopback stand-in for the payment
// service, which the host setting points at.
#include "common/PhpServer.h"
#include "app/AppSettings.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/paypal/WebPayPal.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace
{
// The fields of a JSON list of [name, value] pairs, in order, without the
// click position the image control adds.
std::vector<std::pair<wxString, wxString>> Fields(const wxString& json)
{
    std::vector<std::pair<wxString, wxString>> fields;
    // The recorder writes JSON.stringify of string pairs: parse it plainly.
    size_t i = 0;
    // Takes the next quoted string from position i and leaves i just past its closing quote. The
    // index is shared by reference, so two calls in a row read a pair: in ["cmd","_cart"] the
    // first gives cmd, and the second skips the comma and gives _cart.
    auto readString = [&](wxString& out) {
        while (i < json.length() && json[i] != '"')
            ++i;
        ++i;
        out.clear();
        while (i < json.length() && json[i] != '"')
        {
            // An escape is taken together with its next character, so \" inside a text does not
            // end the string early.
            if (json[i] == '\\' && i + 1 < json.length())
            {
                ++i;
                const wxUniChar c = json[i];
                if (c == 'n')
                    out += '\n';
                else if (c == 'r')
                    out += '\r';
                else if (c == 't')
                    out += '\t';
                else if (c == 'u' && i + 4 < json.length())
                {
                    unsigned long code = 0;
                    json.Mid(i + 1, 4).ToULong(&code, 16);
                    out += wxUniChar(static_cast<wxUint32>(code));
                    i += 4;
                }
                else
                    out += c;
            }
            else
                out += json[i];
            ++i;
        }
        ++i;
    };
    while (true)
    {
        // Each pair begins with a bracket directly followed by a quote. The outer bracket of the
        // list is followed by another bracket, so it is passed over, and an empty list gives no
        // fields.
        const size_t open = json.find("[\"", i);
        if (open == wxString::npos)
            break;
        i = open + 1;
        wxString name;
        wxString value;
        readString(name);
        readString(value);
        if (name != "submit.x" && name != "submit.y")
            fields.emplace_back(name, value);
    }
    return fields;
}
} // namespace

TEST(PayPalPage, EachKindPassesTheCheckerAndPostsTheStoredTexts)
{
    const int port = phpserver::FreePort();
    ASSERT_GT(port, 0);
    // A full copy is taken because the next line changes the settings in place; the last line of
    // the test assigns the copy back.
    const CAppSettings saved = GetAppSettings();
    GetAppSettings().m_strPayPalSandboxHost = wxString::Format("127.0.0.1:%d", port);

    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strTitle = "Shop";
    doc.m_arrPageItems.push_back(item);

    // Unescaped, this text would end an attribute at the quote, close the form early and add an
    // element of its own. The escaped bytes are UTF-8 for é and €, so they go through FromUTF8
    // instead of a conversion that depends on the locale.
    const wxString hostile = wxString::FromUTF8("12\" pizza & <salad> 'x' \xC3\xA9\xE2\x82\xAC</form><i id=inj>");
    std::vector<CBriselObject*> objects;
    for (int kind = 0; kind < 5; ++kind)
    {
        auto* button = new CWebPayPal(wxRect(10, 10 + 50 * kind, 150, 30));
        button->m_pDoc = &doc;
        button->m_pPageItem = item;
        // IDs count from 1 while kinds count from 0, so the button named PayPal4 is kind 3.
        button->m_nObjectID = kind + 1;
        button->m_strID = wxString::Format("PayPal%d", kind + 1);
        button->m_nButtonType = kind;
        button->m_bSandbox = true;
        // The remainder keeps the index inside the list even if there are fewer pictures than
        // kinds.
        button->m_strImage = CWebPayPal::GetImageChoices()[kind % CWebPayPal::GetImageChoices().size()];
        button->m_strItemName = hostile;
        button->m_strItemID = "ID&" + wxString::Format("%d", kind);
        button->m_strPrice = "9.99";
        button->m_strAccount = "shop+\"x\"@example.com";
        button->m_strReturnURL = "https://example.com/thanks?a=1&b=<2>";
        button->m_nCurrency = kind * 4;
        button->m_strTrialValue = kind == CWebPayPal::Subscription ? "0" : "";
        // The value itself holds the "|" that also parts name from value in the stored form, so
        // the posted field shows whether Join and the reading side agree on escaping it.
        button->m_arrExtraVariables.Add(CHiddenFieldCodec::Join("custom", hostile + " a|b"));
        button->SetModifiedAssets(true);
        item->m_Page.m_arrObjects.push_back(button);
        objects.push_back(button);
    }

    testutil::CTempDir site;
    {
        CHtmlGenerator generator;
        doc.InitHtmlGenerator(&item->m_Page, generator);
        wxArrayString errors;
        generator.m_pErrors = &errors;
        CHtmlGenerator::ResetZIndex();
        // The generator gets its own list of the same pointers, so whatever it does to that list,
        // the checks below still walk the buttons in the order they were made.
        std::vector<CBriselObject*> written = objects;
        generator.SaveHTML(item, written, site.File("index.html"), 0);
        EXPECT_TRUE(errors.IsEmpty()) << wxJoin(errors, '\n');
    }
    for (CBriselObject* object : objects)
    {
        auto* button = static_cast<CWebPayPal*>(object);
        EXPECT_TRUE(wxFileName::FileExists(site.File("images/" + button->m_strImage))) << button->m_strImage;
    }
    EXPECT_TRUE(sitecheck::HtmlIsValid(sitecheck::ValidateHtml(site.Path())));

    wxArrayString lines;
    wxString error;
    // The tool gets the same port that the sandbox host was set to above, so the forms post to
    // where it listens. Its output comes back line by line.
    ASSERT_TRUE(sitecheck::RunTool("submit-payment-forms.js", {site.Path(), "index.html", wxString::Format("%d", port)},
                                   lines, error))
        << error;
    std::map<wxString, std::vector<std::pair<wxString, wxString>>> posted;
    for (const wxString& line : lines)
    {
        EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("MISSING"))
            << line;
        if (!line.StartsWith("POST\t"))
            continue;
        // Passing '\0' turns off the escape character of wxSplit, which is a backslash by default,
        // so the JSON reaches Fields with its backslashes untouched. Its strings cannot hold a raw
        // tab, as JSON writes that as \t. The parts are POST, button ID, path and fields.
        const wxArrayString parts = wxSplit(line, '\t', '\0');
        ASSERT_EQ(parts.size(), 4u) << line;
        EXPECT_EQ(parts[2], "/cgi-bin/webscr");
        posted[parts[1]] = Fields(parts[3]);
    }
    // Posts are keyed by button ID, so five entries mean five different buttons posted. Stopping
    // here matters because the lookups below would quietly add an empty entry for a missing ID.
    ASSERT_EQ(posted.size(), 5u);
    for (CBriselObject* object : objects)
    {
        auto* button = static_cast<CWebPayPal*>(object);
        SCOPED_TRACE(button->m_strID.utf8_string());
        const auto& fields = posted[button->m_strID];
        // If a name was posted twice, the map keeps the first value.
        std::map<wxString, wxString> byName(fields.begin(), fields.end());
        EXPECT_EQ(byName["business"], button->m_strAccount);
        EXPECT_EQ(byName["custom"], hostile + " a|b");
        // The cart button sells nothing itself, so it must post no item fields, and the item
        // checks below are skipped for it.
        if (button->m_nButtonType == CWebPayPal::ViewCart)
        {
            EXPECT_EQ(byName["cmd"], "_cart");
            EXPECT_EQ(byName.count("item_name"), 0u);
            continue;
        }
        EXPECT_EQ(byName["item_name"], hostile);
        EXPECT_EQ(byName["item_number"], button->m_strItemID);
        EXPECT_EQ(byName["return"], button->m_strReturnURL);
        EXPECT_EQ(byName["currency_code"], button->GetCurrency());
        // The amount is not compared for a donation; the other kinds that get this far must post
        // the stored price.
        if (button->m_nButtonType != CWebPayPal::Donation)
        {
            EXPECT_EQ(byName["amount"], "9.99");
        }
    }
    // This looks at the ordered list, since the map by name has lost the posting order.
    EXPECT_EQ(posted["PayPal4"].front().first, "business");
    GetAppSettings() = saved;
}
