// The gradient library file: its exact text, written and read back equal
// also where the decimal separator is a comma, damaged files read without
// harm, and a write that fails leaving the old file.
#include "tests/app/AppTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/XmlDocument.h"
#include "dialogs/GradientLibraryFile.h"
#include "model/GradientColor.h"

#include <gtest/gtest.h>

using apptest::CFreshUser;

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// Keeps the stops in the order given; an empty list makes a gradient that has a name but no
// colours.
CGradientColor Gradient(const wxString& name, std::initializer_list<std::pair<wxColour, double>> stops)
{
    CGradientColor gradient;
    gradient.SetName(name);
    for (const auto& stop : stops)
        gradient.AddColor(stop.first, stop.second);
    return gradient;
}

// Binary mode keeps the \r\n line ends as they are in the file. A file that cannot be opened gives
// an empty text, which then fails the comparison in the caller.
wxString ReadAll(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The file is closed when the function returns, so the text can be read back at once. False means
// that either opening or writing failed.
bool WriteAll(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

// The counts are asserted first because the loops index both arrays with them. GetRGB leaves out
// alpha, so transparency is not compared, and 0.005 is half a step of the two decimals the file
// stores.
void ExpectSame(const CArrayGradientColor& a, const CArrayGradientColor& b)
{
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (size_t i = 0; i < a.GetCount(); ++i)
    {
        EXPECT_EQ(a[i].GetName(), b[i].GetName()) << i;
        ASSERT_EQ(a[i].GetCount(), b[i].GetCount()) << i;
        for (int stop = 0; stop < a[i].GetCount(); ++stop)
        {
            EXPECT_EQ(a[i].GetColor(stop).GetRGB(), b[i].GetColor(stop).GetRGB()) << i << "/" << stop;
            EXPECT_NEAR(a[i].GetPosition(stop), b[i].GetPosition(stop), 0.005) << i << "/" << stop;
        }
    }
}
} // namespace

TEST(GradientLibraryFile, IsWrittenInItsLayoutAndReadBackEqualUnderADecimalComma)
{
    // Stays in force for writing and reading alike. Number formatting that follows the locale
    // would give "0,33" here instead of "0.33".
    testutil::CDecimalCommaLocale comma;
    if (!comma.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CFreshUser user;
    // Writing does not create missing directories, as the last test shows, so the user's directory
    // is made first.
    ASSERT_TRUE(wxFileName::Mkdir(user.UserData(), 0777, wxPATH_MKDIR_FULL));
    CArrayGradientColor gradients;
    // The middle stop has two things the file does not carry: its alpha of 128 and the third
    // decimal of 0.333.
    gradients.Add(Gradient("Aqua", {{wxColour(0, 0x80, 0xFF), 0.0}, {wxColour(255, 255, 255, 128), 0.333},
                                    {wxColour(0x12, 0xAB, 0xEF), 1.0}}));
    gradients.Add(Gradient("Sky \"blue\" & <grey>", {{wxColour(1, 2, 3), 0.5}}));
    // Has the name of the first gradient and no stops: neither duplicates nor empty gradients may
    // be merged or dropped.
    gradients.Add(Gradient("Aqua", {}));

    wxString error;
    const wxString path = gradientlibrary::UserPath();
    ASSERT_TRUE(gradientlibrary::Write(gradients, path, error)) << error;
    // The comparison is byte for byte, down to the tabs, the blank before each ">", the upper-case
    // hex digits and the two decimals.
    const wxString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<gradient_styles>\r\n"
        "\t<gradient name=\"Aqua\" >\r\n"
        "\t\t<color value=\"#0080FF\" position=\"0.00\" >\r\n\t\t</color>\r\n"
        "\t\t<color value=\"#FFFFFF\" position=\"0.33\" >\r\n\t\t</color>\r\n"
        "\t\t<color value=\"#12ABEF\" position=\"1.00\" >\r\n\t\t</color>\r\n"
        "\t</gradient>\r\n"
        "\t<gradient name=\"Sky &quot;blue&quot; &amp; &lt;grey&gt;\" >\r\n"
        "\t\t<color value=\"#010203\" position=\"0.50\" >\r\n\t\t</color>\r\n"
        "\t</gradient>\r\n"
        "\t<gradient name=\"Aqua\" >\r\n"
        "\t</gradient>\r\n"
        "</gradient_styles>\r\n";
    EXPECT_EQ(ReadAll(path), expected);

    CBriselApp::LoadGradients();
    // What must come back after the loss in the file: 0.333 has become 0.33 and the half
    // transparent white is opaque. The other two gradients lose nothing and are taken over as they
    // were.
    CArrayGradientColor rounded;
    rounded.Add(Gradient("Aqua", {{wxColour(0, 0x80, 0xFF), 0.0}, {wxColour(255, 255, 255), 0.33},
                                  {wxColour(0x12, 0xAB, 0xEF), 1.0}}));
    rounded.Add(gradients[1]);
    rounded.Add(gradients[2]);
    ExpectSame(CBriselApp::GetGradients(), rounded);

    // Written again from what was read: the same bytes.
    ASSERT_TRUE(gradientlibrary::Write(CBriselApp::GetGradients(), path, error)) << error;
    EXPECT_EQ(ReadAll(path), expected);
}

// An empty library can be written but does not load as an empty list: the reader supplies the one
// gradient BlackWhite instead.
TEST(GradientLibraryFile, AnEmptyLibraryIsWrittenAsTheRootAloneAndReadAsTheDefault)
{
    CFreshUser user;
    ASSERT_TRUE(wxFileName::Mkdir(user.UserData(), 0777, wxPATH_MKDIR_FULL));
    wxString error;
    ASSERT_TRUE(gradientlibrary::Write(CArrayGradientColor(), gradientlibrary::UserPath(), error));
    EXPECT_EQ(ReadAll(gradientlibrary::UserPath()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gradient_styles>\r\n</gradient_styles>\r\n");
    CBriselApp::LoadGradients();
    ASSERT_EQ(CBriselApp::GetGradients().GetCount(), 1u);
    EXPECT_EQ(CBriselApp::GetGradients()[0].GetName(), "BlackWhite");
}

// All cases go through the same user file, one after the other. The exact counts also show that
// loading replaces the earlier gradients rather than adding to them.
TEST(GradientLibraryFile, DamagedFilesAreReadWithoutHarm)
{
    CFreshUser user;
    ASSERT_TRUE(wxFileName::Mkdir(user.UserData(), 0777, wxPATH_MKDIR_FULL));
    wxString twenty;
    // Makes stops from #000000 at 0.00 to #130000 at 0.95, four more than the 16 a gradient is
    // expected to keep.
    for (int i = 0; i < 20; ++i)
        twenty += wxString::Format("<color value=\"#%02X0000\" position=\"0.%02d\"/>", i, i * 5);
    wxString many = "<gradient_styles>";
    for (int i = 0; i < 10000; ++i)
        many += wxString::Format("<gradient name=\"g%d\"><color value=\"#FFFFFF\" position=\"1\"/></gradient>", i);
    many += "</gradient_styles>";
    struct SCase
    {
        const char* what;
        wxString text;
        size_t gradients;
        int firstStops;
    };
    // Garbage gives one gradient with two stops. In the third case the tags in mixed case are
    // accepted, and of the three stops the one with the unreadable colour is dropped, leaving two.
    // That case is used again after the loop by its index 2.
    const SCase cases[] = {
        {"garbage", "\x01\x02 not xml <<<>>> &&&", 1, 2},
        {"twenty stops", "<gradient_styles><gradient name=\"t\">" + twenty + "</gradient></gradient_styles>", 1, 16},
        {"comma positions and bad colours",
         "<gradient_styles><GRADIENT name=\"c\"><Color value=\"#FF0000\" position=\"0,5\"/>"
         "<color value=\"nonsense\" position=\"0.5\"/><color value=\"#00FF00\" position=\"1\"/></GRADIENT>"
         "</gradient_styles>",
         1, 2},
        {"ten thousand gradients", many, 10000, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteAll(gradientlibrary::UserPath(), c.text));
        CBriselApp::LoadGradients();
        // Fatal, because the next line takes the first gradient.
        ASSERT_EQ(CBriselApp::GetGradients().GetCount(), c.gradients);
        const CGradientColor& first = CBriselApp::GetGradients()[0];
        EXPECT_EQ(first.GetCount(), c.firstStops);
        for (int stop = 0; stop < first.GetCount(); ++stop)
            EXPECT_TRUE(first.GetColor(stop).IsOk());
    }
    // "0,5" is no number: the stop is kept at position 0, never at 5.
    ASSERT_TRUE(WriteAll(gradientlibrary::UserPath(), cases[2].text));
    CBriselApp::LoadGradients();
    EXPECT_EQ(CBriselApp::GetGradients()[0].GetPosition(0), 0.0);
    // Green has moved up to index 1, so the bad stop between them left no gap.
    EXPECT_EQ(CBriselApp::GetGradients()[0].GetColor(1), wxColour(0, 255, 0));
}

// Tries two ways to fail, a directory that does not exist and one that cannot be written to. Both
// must return false with a message, and the file from before must still read "old".
TEST(GradientLibraryFile, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    testutil::CTempDir dir;
    const wxString path = dir.File("gradients.dat");
    ASSERT_TRUE(WriteAll(path, "old"));
    CArrayGradientColor gradients;
    gradients.Add(Gradient("New", {{*wxRED, 0.0}}));
    wxString error;
    EXPECT_FALSE(gradientlibrary::Write(gradients, dir.File("missing/gradients.dat"), error));
    EXPECT_FALSE(error.empty());
    // Permission bits do not hold back root, so this part runs inside the helper.
    testutil::RunWithFilePermissionsEnforced([&] {
        // Only the directory loses its write permission, the old file stays writable. Overwriting
        // it in place would therefore succeed; the failure expected here means that writing needs
        // to change the directory itself.
        ASSERT_TRUE(wxFileName(dir.Path()).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_EXECUTE));
        wxString denied;
        EXPECT_FALSE(gradientlibrary::Write(gradients, path, denied));
        EXPECT_FALSE(denied.empty());
        // Without write permission on the directory its contents could not be removed during
        // cleanup.
        wxFileName(dir.Path()).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE);
    });
    EXPECT_EQ(ReadAll(path), "old");
}
