/*
 * Draws the feed icons pixel by pixel in code and saves one as a PNG file on request. GetFeedIcon
 * picks the drawing for a kind and GetFeedIconFileName the matching name, so the two must agree on
 * what each kind means. SaveFeedIcon joins them: it encodes the image in memory first and hands
 * the finished bytes to the atomic writer, so a failed encoding writes no file. Nothing is cached;
 * each call draws the icon anew.
 */
#include "objects/feed/FeedIcons.h"

#include "core/AtomicFileWriter.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>

namespace
{
const unsigned char kOrange[3] = {242, 140, 40};
const unsigned char kDark[3] = {196, 96, 16};

void Put(wxImage& image, int x, int y, const unsigned char* rgb)
{
    if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight())
        image.SetRGB(x, y, rgb[0], rgb[1], rgb[2]);
}

// The feed badge: an orange square with a darker rim, a dot in the lower
// left corner and two quarter rings around it.
wxImage Badge(int size)
{
    wxImage image(size, size, false);
    const unsigned char white[3] = {255, 255, 255};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            Put(image, x, y, (x == 0 || y == 0 || x == size - 1 || y == size - 1) ? kDark : kOrange);
    // The shapes are measured in sixteenths of the side, so the badge scales: at size 32 a unit is
    // 2 pixels, the centre lies at (8, 24) and the dot has a radius of 3.2.
    const double unit = size / 16.0;
    const double cx = 4.0 * unit, cy = size - 4.0 * unit;
    for (int y = 1; y < size - 1; ++y)
    {
        for (int x = 1; x < size - 1; ++x)
        {
            // Distances run from the pixel's middle, hence the 0.5, and dy is turned round because
            // image rows count downwards.
            const double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
            const double d = std::sqrt(dx * dx + dy * dy);
            const bool dot = d <= 1.6 * unit;
            const bool quarter = dx >= -0.5 * unit && dy >= -0.5 * unit;
            const bool ring1 = quarter && d >= 4.2 * unit && d <= 6.0 * unit;
            const bool ring2 = quarter && d >= 7.6 * unit && d <= 9.4 * unit;
            if (dot || ring1 || ring2)
                Put(image, x, y, white);
        }
    }
    return image;
}

// The wide icon: "RSS" in white capitals of a 3 x 5 cell font on orange.
wxImage Wide()
{
    wxImage image(36, 14, false);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 36; ++x)
            Put(image, x, y, (x == 0 || y == 0 || x == 35 || y == 13) ? kDark : kOrange);
    static const char* const R[5] = {"110", "101", "110", "101", "101"};
    static const char* const S[5] = {"011", "100", "010", "001", "110"};
    const char* const* letters[3] = {R, S, S};
    const unsigned char white[3] = {255, 255, 255};
    // Each cell is 2 x 2 pixels: letters 6 x 10, 3 pixels apart.
    for (int l = 0; l < 3; ++l)
    {
        // The letters start at 6, 15 and 24 and the last ends before 30, which leaves 6 pixels on
        // either side.
        const int left = 6 + l * 9;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (letters[l][row][col] == '1')
                    for (int py = 0; py < 2; ++py)
                        for (int px = 0; px < 2; ++px)
                            Put(image, left + col * 2 + px, 2 + row * 2 + py, white);
    }
    return image;
}
} // namespace

wxImage GetFeedIcon(int kind)
{
    switch (kind)
    {
    case 0:
        return Wide();
    case 1:
        return Badge(16);
    case 2:
        return Badge(24);
    case 3:
        return Badge(32);
    default:
        return wxImage();
    }
}

wxString GetFeedIconFileName(int kind)
{
    static const char* const names[4] = {"rss.png", "rss16.png", "rss24.png", "rss32.png"};
    return kind >= 0 && kind < 4 ? wxString(names[kind]) : wxString();
}

bool SaveFeedIcon(int kind, const wxString& folder, wxString& error)
{
    const wxImage icon = GetFeedIcon(kind);
    // An unknown kind counts as success: no file is written and error stays as it was.
    if (!icon.IsOk())
        return true;
    wxMemoryOutputStream stream;
    {
        // Silences the wxWidgets messages for the encoding only; the log is back before the file
        // is written.
        wxLogNull quiet;
        if (!icon.SaveFile(stream, wxBITMAP_TYPE_PNG))
        {
            error = _("The feed icon cannot be made.");
            return false;
        }
    }
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    const wxString path = folder + wxS("/") + GetFeedIconFileName(kind);
    return CAtomicFileWriter::WriteFile(path, bytes.data(), bytes.size(), &error);
}
