// Installed extensions in the toolbox: reading packages (title and picture,
// and packages that are damaged, oversized or no packages at all), the
// start-up scan and the ids of installed extensions.
#include "common/ExtensionTestHelpers.h"
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/EmbeddedImages.h"
#include "core/ExtensionPackage.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxExtensions.h"
#include "core/ModalDialog.h"

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Entry = testutil::PackageEntry;
using testutil::Bytes;
using testutil::MakePackage;

// Encodes a plain one-colour picture in memory, so a package entry can be built without a file on
// disk. SaveFile finds its encoder among wxWidgets' registered image handlers, so the PNG handler
// must be registered before the first call.
std::vector<unsigned char> Png(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    return testutil::StreamBytes(out);
}

// A PNG header that claims a picture of width x height and holds nothing else.
std::vector<unsigned char> PngClaiming(unsigned width, unsigned height)
{
    std::vector<unsigned char> png = Png(1, 1, *wxRED);
    for (int i = 0; i < 4; ++i)
    {
        // In a PNG the width is the big-endian number at bytes 16 to 19 and the height the one at
        // 20 to 23, after the signature and the first chunk's length and type (8 + 4 + 4 bytes).
        // For 60000, or 0xEA60, the four shifts write 00 00 EA 60.
        png[16 + i] = (unsigned char)(width >> (24 - 8 * i));
        png[20 + i] = (unsigned char)(height >> (24 - 8 * i));
    }
    return png;
}

const std::vector<unsigned char> kTitleXml = Bytes("<?xml version=\"1.0\"?><extension title=\"Weather\"/>");
} // namespace

TEST(ExtensionPackage, OneWalkGivesManifestDefinitionAndIcon)
{
    const std::vector<unsigned char> definition = Bytes("<extension><object name=\"w\"/></extension>");
    CExtensionPackage::Contents contents;
    // One call has to fill all three parts. The manifest's root element is called package here,
    // extension in kTitleXml and p further down, so the title must be found by its attribute and
    // not by the root's name.
    ASSERT_TRUE(CExtensionPackage::ReadContentsBytes(
        MakePackage({{"ext.xml", Bytes("<package title=\"Weather\" description=\"Shows it\" version=\"1.10\"/>")},
                     {"ext.xmx", definition},
                     {"icon.bmp", Png(16, 16, *wxBLUE)}}),
        contents));
    EXPECT_TRUE(contents.hasManifest);
    EXPECT_EQ("Weather", contents.title);
    EXPECT_EQ("Shows it", contents.description);
    EXPECT_EQ("1.10", contents.version);
    ASSERT_TRUE(contents.hasDefinition);
    EXPECT_EQ(definition, contents.definition);
    EXPECT_TRUE(contents.icon.IsOk());

    // A definition far above the manifest's limit is still read whole.
    std::string big = "<extension>" + std::string(200000, 'x') + "</extension>";
    CExtensionPackage::Contents large;
    // The definition is 200023 bytes long, 23 of them tags. The entry notes.xml.txt counts as a
    // manifest although its name does not end in .xml.
    ASSERT_TRUE(CExtensionPackage::ReadContentsBytes(MakePackage({{"notes.xml.txt", Bytes("<p title=\"T\"/>")},
                                                                  {"ext.xmx", Bytes(big)}}),
                                                     large));
    EXPECT_EQ("T", large.title);
    EXPECT_EQ(big.size(), large.definition.size());

    CExtensionPackage::Contents none;
    // A readable package with neither part still succeeds, and the two flags tell what was absent.
    // False is for bytes that cannot be read as a package, such as the single byte below.
    EXPECT_TRUE(CExtensionPackage::ReadContentsBytes(MakePackage({{"readme.txt", Bytes("hi")}}), none));
    EXPECT_FALSE(none.hasManifest);
    EXPECT_FALSE(none.hasDefinition);
    EXPECT_FALSE(CExtensionPackage::ReadContentsBytes({0x42}, none));
}

TEST(ExtensionPackage, TitleAndPictureComeFromThePackageOrStayAsTheCallerChose)
{
    std::vector<Entry> manyEntries;
    // The fillers push late.xml to place 301, past the 256 entries that are read. A walk without
    // that limit would find the title Weather and fail the case.
    for (int i = 0; i < 300; ++i)
        manyEntries.push_back({"filler" + std::to_string(i) + ".txt", Bytes("x")});
    manyEntries.push_back({"late.xml", kTitleXml});

    std::vector<unsigned char> bigXml = Bytes("<extension title=\"Big\" note=\"");
    // resize pads the open note attribute with 'a' up to 71680 bytes, above the limit of 65536,
    // and the loop then closes the quote and the tag. The XML stays well formed, so its size is
    // the only ground for skipping it.
    bigXml.resize(70 * 1024, 'a');
    for (const char c : std::string("\"/>"))
        bigXml.push_back((unsigned char)c);

    // The truncated case below drops the first 40 stored bytes of this package and keeps the end.
    // The entries equal those of the first case, so a different result there is due to the cut.
    const std::vector<unsigned char> whole =
        MakePackage({{"icon.bmp", Png(16, 16, *wxBLUE)}, {"info.xml", kTitleXml}});
    struct Case
    {
        const char* what;
        std::vector<unsigned char> stored;
        // The title expected after Read: file.xmz means the caller's value was left alone, while
        // an empty string means the package was read and set an empty title.
        const char* title;
        int iconWidth;  // 0: no picture
    };
    // Pictures are stored as PNG data under .bmp names, so the decoder must go by content. In the
    // case with both suffixes, a.bmp.xml yields its picture, 20 pixels wide, and b.xml.bmp yields
    // no title though it holds valid XML: .bmp in the name outranks .xml. The oversized picture
    // has 1048577 bytes, one above the limit, and the manifest behind it still supplies the title,
    // so skipping an entry does not end the walk.
    const std::vector<Case> cases = {
        {"title and picture", MakePackage({{"icon.bmp", Png(16, 16, *wxBLUE)}, {"info.xml", kTitleXml}}), "Weather",
         16},
        {"the definition is not read", MakePackage({{"object.xmx", Bytes("<x title=\"No\"/>")}}), "file.xmz", 0},
        {"no title attribute gives an empty title", MakePackage({{"info.xml", Bytes("<extension name=\"a\"/>")}}),
         "", 0},
        {"text that is no XML keeps the file name", MakePackage({{"info.xml", Bytes("just words")}}), "file.xmz",
         0},
        {"an entry named .bmp and .xml is a picture only",
         MakePackage({{"a.bmp.xml", Png(20, 10, *wxGREEN)}, {"b.xml.bmp", kTitleXml}}), "file.xmz", 20},
        {"a later picture replaces an earlier one",
         MakePackage({{"a.bmp", Png(16, 16, *wxBLUE)}, {"b.bmp", Png(24, 24, *wxRED)}}), "file.xmz", 24},
        {"a picture that does not decode", MakePackage({{"icon.bmp", Bytes("not a picture at all")}}), "file.xmz",
         0},
        {"a picture that claims a huge size is not decoded", MakePackage({{"icon.bmp", PngClaiming(60000, 60000)}}),
         "file.xmz", 0},
        {"a picture entry over 1 MiB is skipped",
         MakePackage({{"icon.bmp", std::vector<unsigned char>((1u << 20) + 1, 0)}, {"info.xml", kTitleXml}}),
         "Weather", 0},
        {"a description over 64 KiB is skipped", MakePackage({{"info.xml", bigXml}}), "file.xmz", 0},
        {"entries after the 256th are not read", MakePackage(manyEntries), "file.xmz", 0},
        {"an empty file", {}, "file.xmz", 0},
        {"one byte", {0x42}, "file.xmz", 0},
        {"21 bytes", std::vector<unsigned char>(21, 0x50), "file.xmz", 0},
        {"bytes that are no zip", std::vector<unsigned char>(4000, 0x37), "file.xmz", 0},
        {"a zip stored the wrong way round",
         CExtensionPackage::StoredForm(MakePackage({{"info.xml", kTitleXml}})), "file.xmz", 0},
        {"a truncated package", std::vector<unsigned char>(whole.begin() + 40, whole.end()), "file.xmz", 0},
    };
    testutil::CTempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const wxString path = dir.File("file.xmz");
        // The cases share one path, so each write has to replace the whole content left by the
        // case before.
        ASSERT_TRUE(testutil::WriteFileBytes(path, c.stored));
        wxString title = "file.xmz";
        wxImage icon;
        CExtensionPackage::Read(path, title, icon);
        EXPECT_EQ(wxString(c.title), title);
        EXPECT_EQ(c.iconWidth != 0, icon.IsOk());
        // GetWidth needs a valid image, and the check above has already reported a missing one.
        // The width also tells which entry won: 24 for b.bmp against 16 for a.bmp.
        if (c.iconWidth && icon.IsOk())
        {
            EXPECT_EQ(c.iconWidth, icon.GetWidth());
        }
    }
    wxString title = "kept";
    wxImage icon;
    EXPECT_FALSE(CExtensionPackage::Read(dir.File("missing.xmz"), title, icon));
    EXPECT_EQ("kept", title);
}

namespace
{
// Runs CToolBoxExtensions against a real toolbox in a frame that is not shown. The tests look at
// two lists that must agree: the records of the extensions object (Ids) and the entries in the
// toolbox group (Items).
class ExtensionsInToolBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Extensions");
        toolbox = new wxToolBox(frame, wxID_ANY);
        toolbox->AddGroup("Extensions");
        extensions = std::make_unique<CToolBoxExtensions>(toolbox, "Extensions");
    }
    void TearDown() override
    {
        // The extensions object was given the toolbox pointer, and the toolbox dies with its
        // parent frame, so the object has to go first.
        extensions.reset();
        DestroyNow(frame);
    }

    // Writes a package with a picture and the given title into the test's folder. Calling it again
    // with the same name replaces the file, which is how a test makes an update. The title goes
    // into the XML unescaped, so it must hold no quote, < or &.
    wxString Package(const wxString& name, const char* title)
    {
        const wxString path = dir.File(name);
        const std::string xml = std::string("<extension title=\"") + title + "\"/>";
        testutil::WriteFileBytes(path, MakePackage({{"icon.bmp", Png(16, 16, *wxBLUE)}, {"info.xml", Bytes(xml)}}));
        return path;
    }
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (size_t i = 0; i < extensions->GetAddOns().GetCount(); ++i)
            ids.push_back(extensions->GetAddOns()[i].m_id);
        return ids;
    }
    // Each string joins label and id, such as "Alpha 18000", so one comparison covers order, text
    // and id.
    std::vector<wxString> Items() const
    {
        std::vector<wxString> labels;
        const wxToolBoxGroup* group = toolbox->GetGroup("Extensions");
        for (size_t i = 0; i < group->GetItemCount(); ++i)
            labels.push_back(wxString::Format("%s %d", group->GetItem(i)->GetLabel(), group->GetItem(i)->GetId()));
        return labels;
    }

    testutil::CTempDir dir;
    wxFrame* frame = nullptr;
    wxToolBox* toolbox = nullptr;
    std::unique_ptr<CToolBoxExtensions> extensions;
};
} // namespace

TEST_F(ExtensionsInToolBox, TheStartUpScanNumbersPackagesFrom18000)
{
    // b.xmz is written first yet expected second, so the ids do not follow the order of creation.
    Package("b.xmz", "Bravo");
    Package("a.xmz", "Alpha");
    testutil::WriteFileBytes(dir.File("broken.xmz"), Bytes("PK"));
    // Neither this file nor the folder below may be listed: one lacks the .xmz suffix, the other
    // has it but is no file.
    testutil::WriteFileBytes(dir.File("notes.txt"), Bytes("not a package"));
    wxFileName::Mkdir(dir.File("folder.xmz"));
    extensions->Scan(dir.Path());
    EXPECT_EQ((std::vector<wxString>{"Alpha 18000", "Bravo 18001", "broken.xmz 18002"}), Items());
    EXPECT_TRUE(toolbox->GetGroup("Extensions")->IsExpanded());
    // The damaged package shows the default picture.
    const wxBitmap shown = toolbox->GetGroup("Extensions")->GetItem(2)->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(16, shown.GetWidth());
    EXPECT_EQ(dir.File("b.xmz"), extensions->GetAddOnPath(18001));
    // 18003 is one past the last id given; an unknown id yields an empty path.
    EXPECT_EQ("", extensions->GetAddOnPath(18003));
}

TEST_F(ExtensionsInToolBox, AMissingFolderListsNothingButTheGroupIsOpen)
{
    extensions->Scan(dir.File("nowhere"));
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(toolbox->GetGroup("Extensions")->IsExpanded());
}

TEST_F(ExtensionsInToolBox, InstalledExtensionsTakeTheNextIdWithinTheirRange)
{
    // The folder is still empty, so the scan gives out no id and the first install starts at
    // 18000.
    extensions->Scan(dir.Path());
    std::vector<wxString> paths;
    for (int i = 0; i < 6; ++i)
        paths.push_back(Package(wxString::Format("p%d.xmz", i), "P"));
    EXPECT_EQ(18000, extensions->Install(paths[0]));
    EXPECT_EQ(18001, extensions->Install(paths[1]));
    // Asking does not use up an id: the loop below still gives 18002 to paths[2] and so 18005 to
    // paths[5].
    EXPECT_EQ(18002, extensions->NextId());
    for (int i = 2; i < 6; ++i)
        extensions->Install(paths[i]);
    // Records 18000, 18001, 18005 left: the next is 18006, gaps are not reused.
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(extensions->Remove(paths[i]));
    EXPECT_EQ((std::vector<int>{18000, 18001, 18005}), Ids());
    EXPECT_EQ(18006, extensions->NextId());

    // Paths are compared exactly: another case names another file here.
    wxString otherCase = paths[0];
    otherCase.Replace("p0.xmz", "P0.xmz");
    EXPECT_FALSE(extensions->Remove(otherCase));
    EXPECT_EQ(3u, Items().size());

    // Removing the first: the second becomes item 0 and record 0, same id.
    EXPECT_TRUE(extensions->Remove(paths[0]));
    EXPECT_EQ((std::vector<wxString>{"P 18001", "P 18005"}), Items());
    EXPECT_EQ((std::vector<int>{18001, 18005}), Ids());
}

TEST_F(ExtensionsInToolBox, NoInstallBeyondTheLastExtensionId)
{
    std::vector<wxString> paths;
    for (int i = 0; i < 101; ++i)
        paths.push_back(Package(wxString::Format("p%03d.xmz", i), "P"));
    // Fills the whole range, 18000 to 18099, and leaves paths[100] without an id.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(18000 + i, extensions->Install(paths[i]));
    std::vector<wxString> shown;
    const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
        auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog);
        shown.push_back(box ? box->GetCaption() : wxString("?"));
        return wxID_OK;
    });
    EXPECT_EQ(-1, extensions->Install(paths[100], frame));
    // The runner refers to the local variable shown, so it must be replaced before the test ends.
    // The check above is an EXPECT, which goes on after a failure; an ASSERT would return before
    // this line.
    SetModalDialogRunner(previous);
    EXPECT_EQ((std::vector<wxString>{"Extensions"}), shown);
    EXPECT_EQ(100u, Items().size());
    // A package listed already still installs again: it keeps its id.
    EXPECT_EQ(18042, extensions->Install(paths[42], frame));
    EXPECT_TRUE(extensions->Remove(paths[0]));
    EXPECT_EQ(18001, Ids().front());
    // 18000 is free now, but the next id counts on from 18099 to 18100, which is outside the
    // range.
    EXPECT_EQ(-1, extensions->NextId()) << "ids are not reused within a session";
}

TEST_F(ExtensionsInToolBox, AReinstallReplacesItsEntryAndKeepsItsId)
{
    const wxString first = Package("first.xmz", "First");
    const wxString second = Package("second.xmz", "Weather");
    extensions->Scan(dir.Path());
    EXPECT_EQ((std::vector<wxString>{"First 18000", "Weather 18001"}), Items());
    // The update brings a new title; the entry is one, with the old id.
    Package("second.xmz", "Weather 2");
    EXPECT_EQ(18001, extensions->Install(second));
    // Installing the unchanged file once more adds no second entry and takes no new id, so NextId
    // below is still 18002.
    EXPECT_EQ(18001, extensions->Install(second));
    EXPECT_EQ((std::vector<wxString>{"First 18000", "Weather 2 18001"}), Items());
    EXPECT_EQ(second, extensions->GetAddOnPath(18001));
    EXPECT_EQ(18002, extensions->NextId());
    EXPECT_EQ(2u, extensions->GetAddOns().GetCount());
    (void)first;
}
