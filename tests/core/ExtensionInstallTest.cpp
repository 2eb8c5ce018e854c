// Installing extensions: versions, the catalogue, archives good and bad
// (nothing half installed, nothing written outside the extensions folder),
// local files, removal, and the exchanges with an extension server over
// HTTPS on 127.0.0.1 that answers well, wrongly or not at all.
#include "common/ExtensionTestHelpers.h"
#include "common/TestHelpers.h"

#include "core/ExtensionInstall.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <set>

using namespace ExtensionInstall;
using testutil::Bytes;
using testutil::MakeExtension;
using testutil::MakeZip;

namespace
{
std::set<wxString> FilesIn(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    if (dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN))
        do
            names.insert(name);
        while (dir.GetNext(&name));
    return names;
}

// An extensions folder inside a folder of its own, with "pack.xmz" 1.0
// installed, so that a test sees anything written beside it.
struct CInstalledFolder
{
    CInstalledFolder()
    {
        wxFileName::Mkdir(folder, 0700);
        testutil::WriteFileBytes(File("pack.xmz"), original);
    }
    wxString File(const wxString& name) const { return wxFileName(folder, name).GetFullPath(); }
    // Only the installed package is there, as it was, and nothing beside the folder.
    void ExpectUnchanged(const std::string& what) const
    {
        EXPECT_EQ(std::set<wxString>{"pack.xmz"}, FilesIn(folder)) << what;
        EXPECT_EQ(original, testutil::FileBytes(File("pack.xmz"))) << what;
        EXPECT_EQ(std::set<wxString>{"extensions"}, FilesIn(outer.Path())) << what;
    }

    testutil::CTempDir outer;
    wxString folder = outer.File("extensions");
    std::vector<unsigned char> original = MakeExtension("Pack", "1.0");
};

std::vector<unsigned char> Bomb()
{
    // One entry of 100 MiB of zeros, a few hundred kilobytes packed.
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, 9);
        zip.PutNextEntry("pack.xmz");
        const std::vector<char> zeros(1 << 20, 0);
        for (int i = 0; i < 100; ++i)
            zip.Write(zeros.data(), zeros.size());
        zip.Close();
    }
    return testutil::StreamBytes(memory);
}
} // namespace

TEST(ExtensionInstall, VersionsCompareByTheirNumericParts)
{
    struct SCase
    {
        const char* installed;
        const char* offered;
        bool update;
    } cases[] = {
        {"1.9.1", "1.10", true},   {"1.1.5", "1.2.0", true}, {"1.2.0", "1.2", false},  {"1.2", "1.2.0.1", true},
        {"2.0", "1.99", false},    {"1.0", "1.0", false},    {"", "2.0", false},       {"beta", "2.0", false},
        {" 1.0", "1.1", true},     {"1.0b", "1.0", false},   {"9.9.9.9", "10", true},  {"9.9.9.9", "9.9", false},
        {"1.99999999999999", "2", true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.update, IsUpdate(c.installed, c.offered)) << c.installed << " -> " << c.offered;
    EXPECT_GT(CompareVersions("1.10", "1.9.1"), 0);
    EXPECT_EQ(0, CompareVersions("1.0.0", "1"));
}

TEST(ExtensionInstall, TheCatalogueGivesItsOffersAndTheirFileNames)
{
    const std::vector<CExtensionOffer> offers = ParseCatalogue(
        "<list><Extension><FileName>sub/pack.zip</FileName><title>A &amp; B</title><DESCRIPTION>&lt;b&gt;</DESCRIPTION>"
        "<version>1.2</version><url>/p/pack.zip</url><title>second</title></Extension>"
        "<other><title>no</title></other><extension/></list>");
    ASSERT_EQ(2u, offers.size());
    EXPECT_EQ("sub/pack.zip", offers[0].fileName);
    EXPECT_EQ("A & B", offers[0].title);
    EXPECT_EQ("<b>", offers[0].description);
    EXPECT_EQ("1.2", offers[0].version);
    EXPECT_EQ("/p/pack.zip", offers[0].url);
    EXPECT_EQ("", offers[1].title);

    struct SName
    {
        const char* fileName;
        const char* installed;
    } names[] = {{"sub/pack.zip", "pack.xmz"}, {"..\\..\\x.zip", "x.xmz"}, {"pack.xmz", "pack.xmz"},
                 {"../", ""},                  {"pack.txt", ""},           {"", ""},
                 {".zip", ""}};
    for (const SName& n : names)
    {
        CExtensionOffer offer;
        offer.fileName = n.fileName;
        EXPECT_EQ(n.installed, InstalledName(offer)) << n.fileName;
    }
    EXPECT_TRUE(ReadCatalogue("/nowhere/extensions.xml").empty());
}

TEST(ExtensionInstall, OnlyHttpsAddressesOnTheServersOwnHost)
{
    const CExtensionServer none{"", ""}, server{"ext.example:8443", ""};
    EXPECT_EQ("", CatalogueUrl(none));
    EXPECT_EQ("https://ext.example:8443/extensions/process.php?action=extensions.xml", CatalogueUrl(server));
    for (const char* host : {"ext.example/evil", "a b", "user@host", "host:port", "-x"})
        EXPECT_EQ("", CatalogueUrl(CExtensionServer{host, ""})) << host;
    EXPECT_EQ("https://ext.example:8443/p/x.zip", PackageUrl(server, "/p/x.zip"));
    EXPECT_EQ("https://ext.example:8443/x.zip", PackageUrl(server, "https://EXT.example:8443/x.zip"));
    for (const char* target : {"http://ext.example:8443/x.zip", "https://other.example/x.zip", "//other.example/x",
                               "https://ext.example:8443@other/x", "javascript:alert(1)", "x.zip", "/a b.zip", ""})
        EXPECT_EQ("", PackageUrl(server, target)) << target;
    EXPECT_EQ("", PackageUrl(none, "/p/x.zip"));
}

TEST(ExtensionInstall, AnArchiveInstallsItsPackagesAndTheirHelpOnly)
{
    CInstalledFolder installed;
    const std::vector<unsigned char> update = MakeExtension("Pack", "2.0");
    std::vector<wxString> paths;
    ASSERT_EQ(Outcome::Installed,
              InstallArchiveBytes(MakeZip({{"readme.txt", Bytes("hi")},
                                           {"dist/pack.xmz", update},
                                           {"dist/pack.pdf", Bytes("%PDF-1.4")},
                                           {"other.pdf", Bytes("%PDF-1.4")},
                                           {"extensions.xml", Bytes("<x/>")},
                                           {"weather.xmz", MakeExtension("Weather", "1.0")}}),
                                  installed.folder, "", paths));
    EXPECT_EQ((std::vector<wxString>{installed.File("pack.xmz"), installed.File("weather.xmz")}), paths);
    EXPECT_EQ((std::set<wxString>{"pack.xmz", "pack.pdf", "weather.xmz"}), FilesIn(installed.folder));
    EXPECT_EQ(update, testutil::FileBytes(installed.File("pack.xmz")));
    EXPECT_EQ("2.0", GetVersion(installed.File("pack.xmz")));

    // From the gallery only the package the catalogue names is taken.
    CInstalledFolder gallery;
    ASSERT_EQ(Outcome::Installed, InstallArchiveBytes(MakeZip({{"pack.xmz", update}, {"evil.xmz", update}}),
                                                      gallery.folder, "pack.xmz", paths));
    EXPECT_EQ((std::set<wxString>{"pack.xmz"}), FilesIn(gallery.folder));
    EXPECT_EQ(Outcome::NoPackage,
              InstallArchiveBytes(MakeZip({{"evil.xmz", update}}), gallery.folder, "pack.xmz", paths));
}

TEST(ExtensionInstall, ABadArchiveChangesNothing)
{
    const std::vector<unsigned char> update = MakeExtension("Pack", "2.0");
    const std::vector<unsigned char> good = MakeZip({{"pack.xmz", update}, {"pack.pdf", Bytes("%PDF")}});
    std::vector<unsigned char> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<unsigned char> damaged = good;
    damaged[60] ^= 0xFF; // inside the stored package
    std::vector<unsigned char> parent = MakeZip({{"pack.pdf", Bytes("%PDF")}, {"XX/pack.xmz", update}});
    testutil::PatchName(parent, "XX/pack.xmz", "../pack.xmz");
    std::vector<unsigned char> absolute = MakeZip({{"pack.pdf", Bytes("%PDF")}, {"Xtmp/pack.xmz", update}});
    testutil::PatchName(absolute, "Xtmp/pack.xmz", "/tmp/pack.xmz");
    std::vector<unsigned char> inner = MakeZip({{"a/XX/XX/pack.xmz", update}});
    testutil::PatchName(inner, "a/XX/XX/pack.xmz", "a/../../pack.xmz");
    std::vector<testutil::PackageEntry> many;
    for (int i = 0; i < 10000; ++i)
        many.push_back({"f" + std::to_string(i) + ".txt", Bytes("x")});
    many.push_back({"pack.xmz", update});

    struct SCase
    {
        const char* what;
        std::vector<unsigned char> archive;
        Outcome outcome;
    } cases[] = {
        {"truncated", truncated, Outcome::Failed},
        {"damaged", damaged, Outcome::Failed},
        {"not a zip", Bytes(std::string(4000, 'z')), Outcome::Failed},
        {"empty", {}, Outcome::Failed},
        {"parent name", parent, Outcome::Failed},
        {"absolute name", absolute, Outcome::Failed},
        {"inner parent name", inner, Outcome::Failed},
        {"10,000 entries", MakeZip(many), Outcome::Failed},
        {"bomb", Bomb(), Outcome::Failed},
        {"no definition", MakeZip({{"pack.xmz", testutil::MakePackage({{"ext.xml", Bytes("<e version=\"3\"/>")}})}}),
         Outcome::Failed},
        {"definition not XML", MakeZip({{"pack.xmz", testutil::MakePackage({{"ext.xmx", Bytes("plain words")}})}}),
         Outcome::Failed},
        {"no package at all", MakeZip({{"pack.xmz", Bytes("not a package")}}), Outcome::Failed},
        {"one bad of two", MakeZip({{"pack.xmz", update}, {"weather.xmz", Bytes("junk")}}), Outcome::Failed},
        {"twice", MakeZip({{"a/pack.xmz", update}, {"b/pack.xmz", update}}), Outcome::Failed},
        {"nothing to install", MakeZip({{"readme.txt", Bytes("hi")}}), Outcome::NoPackage},
    };
    for (const SCase& c : cases)
    {
        CInstalledFolder installed;
        std::vector<wxString> paths;
        wxString error;
        EXPECT_EQ(c.outcome, InstallArchiveBytes(c.archive, installed.folder, "", paths, &error)) << c.what;
        EXPECT_TRUE(paths.empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        installed.ExpectUnchanged(c.what);
    }
    EXPECT_FALSE(wxFileName::FileExists("/tmp/pack.xmz"));
}

TEST(ExtensionInstall, LocalFilesInstallByTheirExactExtension)
{
    CInstalledFolder installed;
    testutil::CTempDir source;
    testutil::WriteFileBytes(source.File("weather.xmz"), MakeExtension("Weather", "1.0"));
    testutil::WriteFileBytes(source.File("weather.pdf"), Bytes("%PDF-1.4"));
    std::vector<wxString> paths;
    ASSERT_EQ(Outcome::Installed, InstallFile(source.File("weather.xmz"), installed.folder, paths));
    EXPECT_EQ((std::vector<wxString>{installed.File("weather.xmz")}), paths);
    EXPECT_EQ((std::set<wxString>{"pack.xmz", "weather.xmz", "weather.pdf"}), FilesIn(installed.folder));
    // The package already in place is reported again and stays whole.
    ASSERT_EQ(Outcome::Installed, InstallFile(installed.File("pack.xmz"), installed.folder, paths));
    EXPECT_EQ(installed.original, testutil::FileBytes(installed.File("pack.xmz")));
    // A zip file.
    testutil::WriteFileBytes(source.File("bundle.zip"), MakeZip({{"clock.xmz", MakeExtension("Clock", "1")}}));
    ASSERT_EQ(Outcome::Installed, InstallFile(source.File("bundle.zip"), installed.folder, paths));
    EXPECT_EQ((std::vector<wxString>{installed.File("clock.xmz")}), paths);

    CInstalledFolder refused;
    testutil::WriteFileBytes(source.File("PACK.XMZ"), MakeExtension("Pack", "3.0"));
    testutil::WriteFileBytes(source.File("renamed.xmz"), Bytes("this is no package"));
    testutil::WriteFileBytes(source.File("pack.xmz"), MakeExtension("Pack", "3.0"));
    testutil::WriteFileBytes(source.File("text.zip"), MakeZip({{"notes.txt", Bytes("hi")}}));
    EXPECT_EQ(Outcome::UnknownType, InstallFile(source.File("PACK.XMZ"), refused.folder, paths));
    EXPECT_EQ(Outcome::UnknownType, InstallFile(source.File("weather.pdf"), refused.folder, paths));
    EXPECT_EQ(Outcome::Failed, InstallFile(source.File("renamed.xmz"), refused.folder, paths));
    EXPECT_EQ(Outcome::Failed, InstallFile(source.File("missing.xmz"), refused.folder, paths));
    EXPECT_EQ(Outcome::NoPackage, InstallFile(source.File("text.zip"), refused.folder, paths));
    refused.ExpectUnchanged("refused files");
}

TEST(ExtensionInstall, UninstallDeletesThePackageOnly)
{
    CInstalledFolder installed;
    testutil::WriteFileBytes(installed.File("pack.pdf"), Bytes("%PDF"));
    testutil::WriteFileBytes(installed.outer.File("outside.xmz"), Bytes("x"));
    wxString removed;
    for (const char* name : {"../outside.xmz", "pack.pdf", "missing.xmz", "", "/tmp/x.xmz"})
        EXPECT_FALSE(Uninstall(installed.folder, name, removed)) << name;
    EXPECT_TRUE(wxFileName::FileExists(installed.outer.File("outside.xmz")));
    ASSERT_TRUE(Uninstall(installed.folder, "pack.xmz", removed));
    EXPECT_EQ(installed.File("pack.xmz"), removed);
    EXPECT_EQ(std::set<wxString>{"pack.pdf"}, FilesIn(installed.folder));
    EXPECT_EQ("9.9.9.9", GetVersion(removed));
}

class ExtensionServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Downloads land in a temporary folder of the test's own.
        wxGetEnv("TMPDIR", &m_previousTemp);
        wxSetEnv("TMPDIR", m_temp.Path());
        m_server.PutCatalogue({{"pack.zip", "Pack", "The pack", "2.0", "/packages/pack.zip"}});
    }
    void TearDown() override
    {
        EXPECT_TRUE(FilesIn(m_temp.Path()).empty()) << "downloads are removed";
        if (m_previousTemp.empty())
            wxUnsetEnv("TMPDIR");
        else
            wxSetEnv("TMPDIR", m_previousTemp);
    }
    CExtensionServer Server() const { return CExtensionServer{m_server.Host(), m_server.CaFile()}; }
    wxString Catalogue() const { return wxFileName(m_installed.folder, CatalogueName).GetFullPath(); }

    testutil::CTempDir m_temp;
    wxString m_previousTemp;
    testutil::CExtensionTestServer m_server;
    CInstalledFolder m_installed;
};

TEST_F(ExtensionServer, TheCatalogueIsTakenOnlyFromAWholeAnswer200)
{
    wxString error;
    ASSERT_TRUE(DownloadCatalogue(Server(), m_installed.folder, &error)) << error;
    const std::vector<unsigned char> first = testutil::FileBytes(Catalogue());
    ASSERT_EQ(1u, ReadCatalogue(Catalogue()).size());
    EXPECT_EQ("Pack", ReadCatalogue(Catalogue())[0].title);

    m_server.PutCatalogue({{"other.zip", "Other", "", "1", "/x"}});
    for (const char* mode : {"302", "404", "500", "cut", "silent"})
    {
        m_server.SetMode("extensions.xml", mode);
        error.clear();
        EXPECT_FALSE(DownloadCatalogue(Server(), m_installed.folder, &error)) << mode;
        EXPECT_FALSE(error.empty()) << mode;
        EXPECT_EQ(first, testutil::FileBytes(Catalogue())) << mode;
    }
    m_server.SetMode("extensions.xml", "");
    // A certificate no trusted authority signed, no server, no host.
    EXPECT_FALSE(DownloadCatalogue(CExtensionServer{m_server.Host(), m_server.OtherCaFile()}, m_installed.folder));
    EXPECT_FALSE(DownloadCatalogue(CExtensionServer{m_server.Host(), ""}, m_installed.folder));
    EXPECT_FALSE(DownloadCatalogue(CExtensionServer{"127.0.0.1:1", m_server.CaFile()}, m_installed.folder));
    EXPECT_FALSE(DownloadCatalogue(CExtensionServer{"", m_server.CaFile()}, m_installed.folder, &error));
    EXPECT_EQ(first, testutil::FileBytes(Catalogue()));
    EXPECT_TRUE(DownloadCatalogue(Server(), m_installed.folder));
    EXPECT_EQ("Other", ReadCatalogue(Catalogue())[0].title);
}

TEST_F(ExtensionServer, AnOfferInstallsFromTheServerOrLeavesThePackageAsItWas)
{
    const std::vector<unsigned char> update = MakeExtension("Pack", "2.0");
    m_server.Put("packages/pack.zip", MakeZip({{"pack.xmz", update}, {"pack.pdf", Bytes("%PDF")}}));
    CExtensionOffer offer = ReadCatalogue((DownloadCatalogue(Server(), m_installed.folder), Catalogue())).at(0);

    std::vector<wxString> paths;
    wxString error;
    for (const char* mode : {"302", "404", "cut", "silent"})
    {
        m_server.SetMode("packages/pack.zip", mode);
        EXPECT_EQ(Outcome::Failed, InstallOffer(Server(), offer, m_installed.folder, paths, &error)) << mode;
        EXPECT_EQ(m_installed.original, testutil::FileBytes(m_installed.File("pack.xmz"))) << mode;
        EXPECT_EQ((std::set<wxString>{"pack.xmz", CatalogueName}), FilesIn(m_installed.folder)) << mode;
    }
    m_server.SetMode("packages/pack.zip", "");
    EXPECT_EQ(Outcome::Failed, InstallOffer(CExtensionServer{m_server.Host(), m_server.OtherCaFile()}, offer,
                                            m_installed.folder, paths));
    CExtensionOffer elsewhere = offer;
    elsewhere.url = "https://other.example/packages/pack.zip";
    EXPECT_EQ(Outcome::Failed, InstallOffer(Server(), elsewhere, m_installed.folder, paths));

    ASSERT_EQ(Outcome::Installed, InstallOffer(Server(), offer, m_installed.folder, paths, &error)) << error;
    EXPECT_EQ((std::vector<wxString>{m_installed.File("pack.xmz")}), paths);
    EXPECT_EQ(update, testutil::FileBytes(m_installed.File("pack.xmz")));
    EXPECT_EQ((std::set<wxString>{"pack.xmz", "pack.pdf", CatalogueName}), FilesIn(m_installed.folder));
}
