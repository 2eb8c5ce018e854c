// Timers in the published page, with the browser's clock held and moved on
// step by step: a timer started with the page starts another when it fires,
// that one runs its actions every interval until a third stops it; two
// timers whose names meet stay apart. The page passes the markup checker
// and logs no error.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "model/EventEx.h"
#include "objects/script/WebTimer.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
CWebTimer* AddTimer(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, int type, int interval,
                    bool autoStart, std::vector<std::pair<int, wxString>> actions)
{
    CWebTimer* timer = new CWebTimer(wxRect(10 + int(item->m_Page.m_arrObjects.size()) * 40, 10, 32, 32));
    doc.Add(item, timer);
    timer->m_strID = name;
    timer->m_nTimerType = type;
    timer->m_nInterval = interval;
    timer->m_bAutoStart = autoStart;
    for (const auto& action : actions)
    {
        CEventEx event;
        event.m_strEvent = wxS("ontimer");
        event.m_nAction = action.first;
        event.m_strTarget = action.second;
        timer->m_arrEvents.Add(event);
    }
    return timer;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::string> RunTimers(const std::vector<std::string>& args)
{
    std::string command = "node " + Quoted(std::string(BRISEL_TEST_TOOLS_DIR) + "/run-timers.js");
    for (const std::string& arg : args)
        command += " " + Quoted(arg);
    std::vector<std::string> lines;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return lines;
    std::string output;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    pclose(pipe);
    size_t start = 0;
    while (start < output.size())
    {
        const size_t end = output.find('\n', start);
        lines.push_back(output.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}
} // namespace

TEST(TimersInBrowser, TimersStartAndStopEachOtherAsTheClockMovesOn)
{
    testutil::CTempDir dir;
    // On each of the jQuery versions a page can ask for.
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(jquery);
        const wxString site = dir.File(wxString::Format("site%d", jquery));
        ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "timers", 1);
        // Starter fires once after a second and starts Ticker; Ticker starts
        // Counter every 200 ms (Counter never fires itself); Halter stops Ticker
        // at 1.7 s. Tick-er shares Ticker's letters and runs on its own.
        AddTimer(doc, item, "Starter", CWebTimer::TypeTimeout, 1000, true, {{CEventEx::ActionTimerStart, "Ticker"}});
        AddTimer(doc, item, "Ticker", CWebTimer::TypeInterval, 200, false, {{CEventEx::ActionTimerStart, "Counter"}});
        AddTimer(doc, item, "Counter", CWebTimer::TypeTimeout, 100000, false, {});
        AddTimer(doc, item, "Halter", CWebTimer::TypeTimeout, 1700, true, {{CEventEx::ActionTimerStop, "Ticker"}});
        AddTimer(doc, item, "Tick-er", CWebTimer::TypeInterval, 500, true, {{CEventEx::ActionTimerStart, "Other"}});
        AddTimer(doc, item, "Other", CWebTimer::TypeTimeout, 100000, false, {});
        item->m_Page.m_nJQueryVersion = jquery;
        doc.GeneratePage(nullptr, item, false, 0, site, false);

        // Counts the calls of a timer's start function by its name in the page.
        const std::string setup =
            "window.counts = {}; for (const name of Object.keys(window)) { if (/^TimerStart/.test(name)) { "
            "const start = window[name]; counts[name] = 0; window[name] = function() { counts[name]++; return "
            "start(); }; } } 0";
        const std::vector<std::string> output =
            RunTimers({site.utf8_string(), "timers.html", setup, "900:JSON.stringify(counts)", "750:JSON.stringify(counts)",
                 "1350:JSON.stringify(counts)"});
        // A missing picture or icon of the page is no script error.
        std::vector<std::string> lines;
        for (const std::string& line : output)
        {
            if (line.rfind("CONSOLEERROR\tFailed to load resource", 0) == 0)
                continue;
            lines.push_back(line);
        }
        ASSERT_EQ(lines.size(), 3u) << testing::PrintToString(output);
        // The start functions' names: Ticker and Tick-er meet, so each has the
        // object id behind its name.
        auto count = [](const std::string& line, const std::string& prefix) {
            const size_t at = line.find("\\\"" + prefix);
            if (at == std::string::npos)
                return -1;
            const size_t colon = line.find(':', at);
            return std::atoi(line.c_str() + colon + 1);
        };
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind("STEP", 0), 0u) << line;
        EXPECT_EQ(count(lines[0], "TimerStartCounter"), 0) << lines[0];
        EXPECT_EQ(count(lines[1], "TimerStartCounter"), 3) << lines[1];
        EXPECT_EQ(count(lines[2], "TimerStartCounter"), 3) << lines[2];
        EXPECT_NE(lines[2].find("TimerStartTicker_"), std::string::npos) << lines[2];
        // Tick-er fired every half second all along: 6 times in 3 s.
        EXPECT_EQ(count(lines[2], "TimerStartOther"), 6) << lines[2];

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    }
}
