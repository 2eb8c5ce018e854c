/*
 * Runs node scripts through the shell and turns the tab-separated lines they print into result
 * structures, which the GoogleTest helpers at the end judge. Every run goes through RunNode, which
 * gives lines or an error text; the callers then split a line into fields and go by the first one,
 * its tag. Lines with an unknown tag or too few fields are mostly passed over, since the scripts'
 * error output arrives among them. A run that failed leaves m_bRan false, so that an empty result
 * is not taken for a good one.
 */
#include "TestPaths.h"
#include "common/SiteCheck.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace sitecheck
{
namespace
{
// One argument for the shell, in single quotes.
std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
    {
        // Nothing can be escaped within single quotes, so the word is closed, an escaped quote
        // added and the word opened again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

wxString ToolPath(const wxString& script)
{
    return wxString(BRISEL_TEST_TOOLS_DIR) + "/" + script;
}

// Runs "node script args", returns its standard output as lines; false when
// it could not run or ended with a failure (its error output in error).
bool RunNode(const wxString& script, const std::vector<wxString>& args, wxArrayString& lines, wxString& error)
{
    std::string command = "node " + Quoted(ToolPath(script));
    for (const wxString& arg : args)
        command += " " + Quoted(arg);
    // Error output joins the standard output, so that a failure can be told in full; on success it
    // is among the lines as well.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        error = "cannot start node";
        return false;
    }
    std::string output;
    char buffer[4096];
    size_t count;
    // Read to the end before pclose: a script with more to print than the pipe holds could not
    // finish otherwise.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    const int status = pclose(pipe);
    // wxTOKEN_STRTOK drops empty lines.
    lines = wxStringTokenize(wxString::FromUTF8(output.data(), output.size()), "\n", wxTOKEN_STRTOK);
    // pclose gives the wait status, not the bare exit code: a script that exits with 1 shows as
    // 256 here. A shell that finds no node also ends with a failure and comes this way.
    if (status != 0)
    {
        error = wxString::Format("%s failed (status %d): ", script, status);
        for (const wxString& line : lines)
            error += line + "\n";
        return false;
    }
    return true;
}

wxArrayString Fields(const wxString& line)
{
    // Empty fields are kept, so that each value stays at its index: "IMAGE", an empty address, 0
    // and 0 are still four fields.
    return wxStringTokenize(line, "\t", wxTOKEN_RET_EMPTY_ALL);
}
} // namespace

CValidation ValidateHtml(const wxString& folder, const std::vector<wxString>& files, bool warnings)
{
    CValidation result;
    std::vector<wxString> args;
    if (warnings)
        args.push_back("--warnings");
    // The option goes before the folder, and the files, if any, after it.
    args.push_back(folder);
    args.insert(args.end(), files.begin(), files.end());
    wxArrayString lines;
    if (!RunNode("validate-html.js", args, lines, result.m_strError))
        return result;
    result.m_bRan = true;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = Fields(line);
        if (fields.size() < 6 || fields[0] != "MESSAGE")
            continue;
        CHtmlMessage message;
        message.m_strType = fields[1];
        message.m_strFile = fields[2];
        fields[3].ToLong(&message.m_nLine);
        fields[4].ToLong(&message.m_nColumn);
        message.m_strText = fields[5];
        result.m_arrMessages.push_back(message);
    }
    return result;
}

// Opens RunNode, which is local to this file, to the tests.
bool RunTool(const wxString& script, const std::vector<wxString>& args, wxArrayString& lines, wxString& error)
{
    return RunNode(script, args, lines, error);
}

bool ScrollPlacesOfAnchors(const wxString& site, const wxString& page, const std::vector<wxString>& names,
                           std::vector<wxString>& places, wxString& error)
{
    std::vector<wxString> steps{site, page};
    for (wxString hash : names)
    {
        hash.Replace(" ", "%20");
        // Each name takes two steps. This one returns to the top, so that every jump starts from
        // the same place, and sets the hash; its value is a plain 1. The next waits for two
        // animation frames, as the first callback still runs before its frame is drawn, and gives
        // the rounded scroll position.
        steps.push_back("eval:scrollTo(0, 0); location.hash = '" + hash + "'; 1");
        steps.push_back("eval:new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => "
                        "done(Math.round(scrollY)))))");
    }
    wxArrayString lines;
    if (!RunTool("drive-form.js", steps, lines, error))
        return false;
    places.clear();
    for (const wxString& line : lines)
    {
        // Mid(5) passes over "EVAL" and the tab, so that 640 is left of "EVAL", tab, "640". A line
        // of another kind goes to error and makes the call return false, though places may be
        // filled.
        if (line.StartsWith("EVAL\t") && line != "EVAL\t1")
            places.push_back(line.Mid(5));
        else if (!line.StartsWith("EVAL\t"))
            error += line + "\n";
    }
    // Needs error to be empty on entry, as text is only added to it here.
    return error.empty();
}

// The pointer leads into m_arrPages and holds only while that vector is unchanged; nullptr when no
// report matches.
const CPageReport* CBrowserCheck::Find(const wxString& page, int windowWidth) const
{
    for (const CPageReport& report : m_arrPages)
    {
        if (report.m_strPage == page && (windowWidth == 0 || report.m_nWindowWidth == windowWidth))
            return &report;
    }
    return nullptr;
}

bool CaptureElements(const wxString& pageFile, const wxString& outFolder, const std::vector<wxString>& ids,
                     std::vector<wxString>& captured, wxString& error)
{
    // Emptied before the run, so that a failure leaves no ids of an earlier call.
    captured.clear();
    std::vector<wxString> args{pageFile, outFolder};
    args.insert(args.end(), ids.begin(), ids.end());
    wxArrayString lines;
    if (!RunNode("capture-elements.js", args, lines, error))
        return false;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = Fields(line);
        if (fields.size() >= 2 && fields[0] == "CAPTURED")
            captured.push_back(fields[1]);
    }
    return true;
}

CBrowserCheck CheckInBrowser(const wxString& folder, const std::vector<CPageRequest>& pages)
{
    CBrowserCheck result;
    std::vector<wxString> args{folder};
    // 0 equals no width used below, so the first page always sends its --width. After that it is
    // sent only on a change: pages asking for 0, 1280 and 600 give --width=1280 once, then
    // --width=600 before the third.
    int windowWidth = 0;
    for (const CPageRequest& page : pages)
    {
        const int width = page.m_nWindowWidth > 0 ? page.m_nWindowWidth : 1280;
        if (width != windowWidth)
            args.push_back(wxString::Format("--width=%d", width));
        windowWidth = width;
        if (!page.m_strShot.empty())
            args.push_back("--shot=" + page.m_strShot);
        // The page and its ids travel as one argument, such as "index.html|logo|menu".
        wxString arg = page.m_strPage;
        for (const wxString& id : page.m_arrElementIds)
            arg += "|" + id;
        args.push_back(arg);
    }
    wxArrayString lines;
    if (!RunNode("check-site.js", args, lines, result.m_strError))
        return result;
    result.m_bRan = true;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = Fields(line);
        if (fields.empty())
            continue;
        // A PAGE line opens a new report, and the lines up to the next one belong to it, so their
        // order matters.
        if (fields[0] == "PAGE" && fields.size() >= 2)
        {
            result.m_arrPages.emplace_back();
            result.m_arrPages.back().m_strPage = fields[1];
            if (fields.size() >= 3)
            {
                long width = 0;
                fields[2].ToLong(&width);
                result.m_arrPages.back().m_nWindowWidth = static_cast<int>(width);
            }
            continue;
        }
        // Before the first PAGE line there is no report to fill, and back() on an empty vector
        // would be undefined.
        if (result.m_arrPages.empty())
            continue;
        CPageReport& report = result.m_arrPages.back();
        if ((fields[0] == "CONSOLE" || fields[0] == "PAGEERROR") && fields.size() >= 2)
            report.m_arrConsoleErrors.push_back(fields[1]);
        else if (fields[0] == "REQUESTFAILED" && fields.size() >= 3)
            report.m_arrFailedRequests.push_back(fields[1] + "  " + fields[2]);
        else if (fields[0] == "SHOT" && fields.size() >= 2)
            report.m_strShot = fields[1];
        else if (fields[0] == "PAGEWIDTH" && fields.size() >= 2)
            fields[1].ToCDouble(&report.m_dPageWidth);
        else if (fields[0] == "IMAGE" && fields.size() >= 4)
        {
            CImageReport image;
            image.m_strAddress = fields[1];
            fields[2].ToLong(&image.m_nNaturalWidth);
            fields[3].ToLong(&image.m_nNaturalHeight);
            report.m_arrImages.push_back(image);
        }
        else if (fields[0] == "BOX" && fields.size() >= 6)
        {
            CElementBox box;
            fields[2].ToCDouble(&box.m_dLeft);
            fields[3].ToCDouble(&box.m_dTop);
            fields[4].ToCDouble(&box.m_dWidth);
            fields[5].ToCDouble(&box.m_dHeight);
            // The seventh field may be absent; only "0" there marks the element as hidden.
            box.m_bShown = fields.size() < 7 || fields[6] != "0";
            report.m_mapBoxes[fields[1]] = box;
        }
    }
    return result;
}

::testing::AssertionResult PageIsClean(const CPageReport& report)
{
    std::vector<wxString> unshown;
    for (const CImageReport& image : report.m_arrImages)
    {
        // The browser reports a width of 0 for a picture it could not decode.
        if (image.m_nNaturalWidth <= 0)
            unshown.push_back(image.m_strAddress);
    }
    if (report.m_arrConsoleErrors.empty() && report.m_arrFailedRequests.empty() && unshown.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << report.m_strPage.utf8_string() << ":";
    for (const wxString& text : report.m_arrConsoleErrors)
        failure << "\n  console error: " << text.utf8_string();
    for (const wxString& text : report.m_arrFailedRequests)
        failure << "\n  failed request: " << text.utf8_string();
    for (const wxString& address : unshown)
        failure << "\n  picture not shown: " << address.utf8_string();
    return failure;
}

::testing::AssertionResult ElementIsAt(const CPageReport& report, const wxString& id, double left, double top,
                                       double width, double height)
{
    const auto found = report.m_mapBoxes.find(id);
    if (found == report.m_mapBoxes.end())
        return ::testing::AssertionFailure() << "no element \"" << id.utf8_string() << "\" on "
                                             << report.m_strPage.utf8_string();
    const CElementBox& box = found->second;
    // The bound is inclusive: 100.5 passes for 100, 100.6 does not.
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 0.5; };
    if (near(box.m_dLeft, left) && near(box.m_dTop, top) && near(box.m_dWidth, width) &&
        near(box.m_dHeight, height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << id.utf8_string() << " is at (" << box.m_dLeft << ", " << box.m_dTop
                                         << ") " << box.m_dWidth << " x " << box.m_dHeight << ", expected ("
                                         << left << ", " << top << ") " << width << " x " << height;
}

::testing::AssertionResult HtmlIsValid(const CValidation& validation)
{
    // Asked first, because a checker that did not run leaves no messages either and would pass
    // below.
    if (!validation.m_bRan)
        return ::testing::AssertionFailure() << "the Nu Html Checker did not run: "
                                             << validation.m_strError.utf8_string();
    if (validation.m_arrMessages.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Any message fails, so warnings count too when ValidateHtml was asked for them.
    for (const CHtmlMessage& message : validation.m_arrMessages)
        failure << "\n  " << message.m_strFile.utf8_string() << ":" << message.m_nLine << ":" << message.m_nColumn
                << ": " << message.m_strType.utf8_string() << ": " << message.m_strText.utf8_string();
    return failure;
}
} // namespace sitecheck
