// What the tests of the progress bar, slider, spinner and tooltip share: a
// page whose theme folder holds the sheets given, the published element
// as text, and a look at a drawn pixel.
#pragma once

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "common/UserThemes.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/PageBuffer.h"
#include "core/Resources.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace widgettest
{
inline bool WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

inline wxString Html(CBriselObject& object, bool bare = false)
{
    CPageBuffer out;
    object.WriteHTMLCode(out, bare);
    return out.ToString();
}

using Files = std::map<wxString, wxString>;

// A page whose theme "fixture" holds the files given (name to text).
struct CThemePage
{
    explicit CThemePage(const Files& files) : m_saved(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(m_dir.Path());
        folder = m_dir.Path() + "/themeroller/fixture/";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (const auto& file : files)
            WriteText(folder + file.first, file.second);
        page.item.m_Page.m_strTheme = "fixture";
    }
    ~CThemePage() { CBriselApp::SetUserDataFolder(m_saved); }
    CThemePage(const CThemePage&) = delete;
    CThemePage& operator=(const CThemePage&) = delete;

    testutil::CTempDir m_dir;
    wxString m_saved;
    wxString folder;
    objecttest::CTestPage page;
};

// The shipped themes as the user's themes, for the duration of a test.
struct CShippedThemes
{
    CShippedThemes() : m_saved(CBriselApp::GetUserDataFolder()) { CBriselApp::SetUserDataFolder(GetResourcesFolder()); }
    ~CShippedThemes() { CBriselApp::SetUserDataFolder(m_saved); }
    CShippedThemes(const CShippedThemes&) = delete;
    CShippedThemes& operator=(const CShippedThemes&) = delete;
    wxString m_saved;
};

// Themes copied into a private user data folder as the program copies them
// at start-up, for the duration of a test.
using CUserThemes = testutil::CUserThemes;

// The lines of a browser run's report that begin with kind and a tab,
// without them.
inline std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// The lines, each ended, for a failure message.
inline wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// The lines of a visitor's run of drive-form.js over args (a folder, a page
// and the steps); the test fails unless the run, the page's scripts and
// every step went without an error.
inline wxArrayString DriveForm(const std::vector<wxString>& args)
{
    wxArrayString lines;
    wxString error;
    EXPECT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    return lines;
}

inline wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Whether a pixel shows a colour, give or take the blending of an edge.
inline ::testing::AssertionResult Shows(const wxImage& image, int x, int y, const wxColour& colour)
{
    const wxColour seen = Pixel(image, x, y);
    if (std::abs(seen.Red() - colour.Red()) <= 12 && std::abs(seen.Green() - colour.Green()) <= 12 &&
        std::abs(seen.Blue() - colour.Blue()) <= 12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << testutil::PixelHex(image, x, y)
                                         << ", not " << RGB2String(colour);
}

inline wxString ArtifactsFolder()
{
    const wxString folder = wxFileName::GetCwd() + "/artifacts/jquery-widgets";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}
} // namespace widgettest
