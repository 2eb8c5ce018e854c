// What the tests of the login tools share: fixed text metrics, running
// commands (php -l), a page of a document to put objects on, and a stored
// record read back into a new object.
#pragma once

#include "TestPaths.h"
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "common/ToolChecks.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"
#include "objects/membership/MembershipModule.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/tokenzr.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace logintest
{
// Every text is 6 pixels a character and 13 high, "Yy" included.
class CFixedMetrics
{
public:
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(6 * static_cast<int>(text.length()), 13);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(TextMeasurer()); }
};

inline int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

inline std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the site tool of the tests' tools folder with a site folder and the
// port of its database, and expects it to end well, having said that it
// was done, after at least least checks.
inline void ExpectSiteToolPasses(const char* tool, const wxString& site, int databasePort, size_t least)
{
    std::string output;
    const int status = RunCommand("/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/" + tool) + " " +
                                      Quoted(site) + " " + std::to_string(databasePort),
                                  output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, least) << output;
}

// Whether php accepts the code as a file of its own; output holds its words.
inline bool PhpAccepts(const wxString& code, std::string& output)
{
    testutil::CTempDir dir;
    const wxString file = dir.File("check.php");
    {
        wxFFile out(file, "wb");
        out.Write(code, wxConvUTF8);
    }
    return RunCommand("php -l " + Quoted(file), output) == 0;
}

// A document with one PHP page ("members", id 1) and a second page
// ("welcome", id 2).
struct SSite
{
    CBriselDoc doc;
    CBriselPageItem* page = nullptr;
    CBriselPageItem* welcome = nullptr;
    SSite()
    {
        page = gentest::AddNode(doc, nullptr, "members", 1);
        page->m_Page.m_strExtension = "php";
        page->m_Page.m_nDocType = 3;
        welcome = gentest::AddNode(doc, nullptr, "welcome", 2);
        welcome->m_Page.m_strExtension = "php";
        welcome->m_Page.m_nDocType = 3;
    }
};

// A view to move objects in: MoveTo works only for an object shown in one.
inline CBriselView* View()
{
    return inspectortest::FakeView();
}

inline wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString strings;
    for (const char* item : items)
        strings.Add(wxString::FromUTF8(item));
    return strings;
}

// Start-of-page code as a converted snippet holds it: with the module in
// place of its placeholder.
inline wxString Frozen(const wxString& code)
{
    wxString frozen = code;
    frozen.Replace(MembershipModulePlaceholder(), MembershipModuleCode().BeforeLast('\r'), false);
    return frozen;
}

// The object read back from the record it stores.
template <class Kind>
bool RoundTrip(Kind& source, Kind& target)
{
    const std::vector<unsigned char> bytes = testutil::StoreRecord(source);
    return testutil::LoadRecord(bytes, target);
}
} // namespace logintest
