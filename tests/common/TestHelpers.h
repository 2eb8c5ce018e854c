// Small helpers shared by the tests: fixture paths, temporary folders, byte
// dumps, captured log messages and a decimal-comma locale.
#pragma once

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/window.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/WxPrinters.h"

class wxFileDialog;

namespace testutil
{
// Full path of a file under tests/fixtures.
wxString FixturePath(const wxString& relative);

// Saves what window shows as build/artifacts/<area>/<name>.png, so that a
// reviewer can look at the windows a test drove; false when it could not.
bool SaveScreenshot(wxWindow* window, const wxString& area, const wxString& name);
// What the display shows in rect (screen coordinates, inside the screen) at
// this moment, read from the screen itself: no window is asked to paint
// first. Empty when it cannot be read.
wxImage ScreenPixels(const wxRect& rect);

// Where the X server stacks the top-level X window among the screen's
// windows, counted from the bottom (a window manager's frame stands for the
// window it holds); -1 while it is not mapped.
int ScreenStackingPlace(unsigned long window);
// Whether the screen's window under the pointer is the top-level X window
// (or a window manager's frame holding it), as the X server has it; under
// is that window of the screen (0: none).
bool ShownUnderPointer(unsigned long window, unsigned long& under);

// How the X server holds the top-level windows titled title (framed by a
// window manager or not), in the order of its window tree: Unmapped,
// Unviewable (mapped, a parent not) or Viewable. Empty when it has none.
enum class EXWindowState
{
    Unmapped,
    Unviewable,
    Viewable
};
std::vector<EXWindowState> XWindowStatesOf(const wxString& title);
inline std::ostream& operator<<(std::ostream& out, EXWindowState state)
{
    return out << (state == EXWindowState::Viewable     ? "Viewable"
                   : state == EXWindowState::Unviewable ? "Unviewable"
                                                        : "Unmapped");
}

// Answers a native file dialog with path: the toolkit's chooser takes the
// path in once it has read the folder.
void AnswerFileDialog(wxFileDialog* file, const wxString& path);

// The bytes of a memory output stream, or of a file.
std::vector<unsigned char> StreamBytes(const wxMemoryOutputStream& stream);
std::vector<unsigned char> FileBytes(const wxString& path);
bool WriteFileBytes(const wxString& path, const std::vector<unsigned char>& bytes);

// "00 0A FF" style dump, for readable failure messages.
std::string Hex(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> FromHex(const std::string& text);

// While it lives, the environment variable name holds value; what it held
// before (or its absence) is put back after.
class CEnvOverride
{
public:
    CEnvOverride(const wxString& name, const wxString& value);
    ~CEnvOverride();
    CEnvOverride(const CEnvOverride&) = delete;
    CEnvOverride& operator=(const CEnvOverride&) = delete;

private:
    wxString m_name;
    wxString m_previous;
    bool m_had = false;
};

// A private temporary folder, removed with everything in it on destruction.
class CTempDir
{
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;
    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const;

private:
    wxString m_path;
};

// While it lives, the desktop's opener found first on the PATH is one that
// finds no application (it ends with a failure status, as xdg-open does
// without a browser); the PATH is put back after.
class CFailingOpener
{
public:
    CFailingOpener();
    ~CFailingOpener();
    CFailingOpener(const CFailingOpener&) = delete;
    CFailingOpener& operator=(const CFailingOpener&) = delete;
    bool IsOk() const { return m_bOk; }
    // The folder that holds the opener, for other stand-ins of the test.
    wxString File(const wxString& name) const { return m_tools.File(name); }

private:
    CTempDir m_tools;
    wxString m_path;
    bool m_bOk = false;
};

// Runs body on a thread that cannot bypass file permissions, so a read-only
// folder refuses writes even when the tests run as root.
void RunWithFilePermissionsEnforced(const std::function<void()>& body);

// Collects the toolkit's log messages while it lives.
class CLogCapture : public wxLog
{
public:
    CLogCapture();
    ~CLogCapture() override;
    const std::vector<wxString>& Errors() const { return m_errors; }
    const std::vector<wxString>& Messages() const { return m_messages; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override;

private:
    wxLog* m_previous;
    std::vector<wxString> m_errors;
    std::vector<wxString> m_messages;
};

// Switches the C library to a locale whose decimal separator is a comma
// (de_DE.UTF-8) and back to "C" on destruction. Ok() is false when the
// locale is not installed.
class CDecimalCommaLocale
{
public:
    CDecimalCommaLocale();
    ~CDecimalCommaLocale();
    bool Ok() const { return m_ok; }

private:
    bool m_ok;
};

// Draws on a white width x height bitmap through a memory device context and
// returns what was drawn, for checking pixels.
wxImage RenderOnWhite(int width, int height, const std::function<void(wxDC&)>& draw);

// "#RRGGBB" of one pixel (empty outside the image), for readable failures.
std::string PixelHex(const wxImage& image, int x, int y);
} // namespace testutil
