/*
 * Converts font sizes by the ratio of 96 to the screen's resolution.
 */
#include "app/ScreenScale.h"

#include <wx/app.h>
#include <wx/gdicmn.h>

#include <cmath>

namespace
{
const int kFontDesignDpi = 96;

int MeasureScreenDpi()
{
    // Without a running GUI application there is no screen to ask.
    if (!wxTheApp || !wxTheApp->IsGUI())
        return kFontDesignDpi;
    const int dpi = wxGetDisplayPPI().x;
    return dpi > 0 ? dpi : kFontDesignDpi;
}
} // namespace

int GetScreenDpi()
{
    // A first call before the GUI application exists fixes 96 for the whole run.
    static const int dpi = MeasureScreenDpi();
    return dpi;
}

int ScaleFontForDpi(int size, int dpi)
{
    if (dpi < 1 || dpi == kFontDesignDpi)
        return size;
    // At 120 dots per inch size 12 gives 9.6, rounded to 10.
    return static_cast<int>(std::lround(static_cast<double>(size) * kFontDesignDpi / dpi));
}

int ScaleFont(int size)
{
    return ScaleFontForDpi(size, GetScreenDpi());
}
