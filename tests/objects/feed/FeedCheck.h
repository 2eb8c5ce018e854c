// Checks of a written RSS file by its real consumers: xmllint against our
// RELAX NG schema of RSS 2.0 (tests/fixtures/feed/rss20.rng) and a feed
// reader (Debian's python3-feedparser, through tests/tools/read-feed.py).
#pragma once

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/ffile.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <vector>

namespace feedcheck
{
struct CFeedItem
{
    wxString title;
    wxString link;
    wxString date; // YYYY-MM-DDTHH:MM:SSZ, "" without one
    wxString description;
};

struct CReadFeed
{
    bool ran = false;
    bool bozo = true;
    wxString bozoReason;
    wxString title;
    wxString link;
    wxString imageUrl;
    std::vector<CFeedItem> items;
    std::vector<wxString> enclosures; // "url length type"
    wxString output;
};

inline bool Run(const std::vector<wxString>& args, wxArrayString& lines)
{
    // The paths of the tests hold no quotes.
    wxString command;
    for (const wxString& arg : args)
        command << "\"" << arg << "\" ";
    wxArrayString errors;
    const long code = wxExecute(command, lines, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    for (const wxString& line : errors)
        lines.Add(line);
    return code == 0;
}

// The schema's verdict: success, or the messages of xmllint.
inline ::testing::AssertionResult MatchesSchema(const wxString& path)
{
    wxArrayString lines;
    const bool ok = Run({"xmllint", "--noout", "--relaxng", wxString(BRISEL_FIXTURES_DIR) + "/feed/rss20.rng", path},
                        lines);
    if (ok)
        return ::testing::AssertionSuccess();
    wxString text;
    for (const wxString& line : lines)
        text << line << "\n";
    return ::testing::AssertionFailure() << path << " does not validate:\n" << text.utf8_string();
}

inline CReadFeed ReadFeed(const wxString& path)
{
    CReadFeed feed;
    wxArrayString lines;
    feed.ran = Run({"/usr/bin/python3", wxString(BRISEL_TEST_TOOLS_DIR) + "/read-feed.py", path}, lines);
    for (const wxString& line : lines)
    {
        feed.output << line << "\n";
        const wxArrayString f = wxSplit(line, '\t', '\0');
        if (f.empty())
            continue;
        if (f[0] == "BOZO" && f.size() >= 2)
        {
            feed.bozo = f[1] != "0";
            feed.bozoReason = f.size() > 2 ? f[2] : wxString();
        }
        else if (f[0] == "CHANNEL" && f.size() >= 3)
        {
            feed.title = f[1];
            feed.link = f[2];
        }
        else if (f[0] == "IMAGE" && f.size() >= 2)
            feed.imageUrl = f[1];
        else if (f[0] == "ITEM" && f.size() >= 5)
            feed.items.push_back({f[1], f[2], f[3], f[4]});
        else if (f[0] == "ENCLOSURE" && f.size() >= 4)
            feed.enclosures.push_back(f[1] + " " + f[2] + " " + f[3]);
    }
    return feed;
}

// Every item has a title or a description (the rule the schema leaves to us),
// the file is ASCII, and it starts with its declaration and ends its lines
// with CR LF.
inline ::testing::AssertionResult FollowsTheRules(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return ::testing::AssertionFailure() << "cannot read " << path.utf8_string();
    for (wxUniChar c : text)
        if (c.GetValue() > 127)
            return ::testing::AssertionFailure() << "not ASCII: U+" << std::hex << c.GetValue();
    size_t at = 0;
    while ((at = text.find(wxS("<item>"), at)) != wxString::npos)
    {
        const size_t end = text.find(wxS("</item>"), at);
        const wxString item = text.Mid(at, end - at);
        if (!item.Contains(wxS("<title>")) && !item.Contains(wxS("<description>")))
            return ::testing::AssertionFailure() << "an item has neither title nor description";
        at = end;
    }
    if (!text.StartsWith(wxS("<?xml")) || text.Find(wxS("?>\r\n")) == wxNOT_FOUND || !text.EndsWith(wxS("</rss>\r\n")))
        return ::testing::AssertionFailure() << "no declaration, or lines not ended by CR LF";
    return ::testing::AssertionSuccess();
}

// All three at once, with the reader's view returned for the test's own checks.
inline CReadFeed CheckFeed(const wxString& path)
{
    EXPECT_TRUE(MatchesSchema(path));
    EXPECT_TRUE(FollowsTheRules(path));
    CReadFeed feed = ReadFeed(path);
    EXPECT_TRUE(feed.ran) << feed.output.utf8_string();
    EXPECT_FALSE(feed.bozo) << feed.bozoReason.utf8_string() << "\n" << feed.output.utf8_string();
    return feed;
}
} // namespace feedcheck
