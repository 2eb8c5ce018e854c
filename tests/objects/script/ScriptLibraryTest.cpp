// The script library and its scripts on a page: how js.dat is read (letter
// case, Base64 and plain texts, damaged and hostile files, resource names),
// what a library script writes with its parameters (every type, values that
// hold quotes and "|", its wrapper, its head HTML once per page), what it
// copies at publish and what it says when a copy fails; and every shipped
// script published with its defaults and with hostile values, read by the
// markup checker and headless Chromium.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/script/ScriptLibrary.h"
#include "objects/script/WebJavaScript.h"
#include "tests/html/SiteFixture.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <string>

namespace
{
wxString B64(const std::string& text)
{
    return wxBase64Encode(text.data(), text.size());
}

bool WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

// Points the program's resources folder at a folder of the test's own while
// it lives, holding the js.dat given.
class CLibraryFolder
{
public:
    explicit CLibraryFolder(const std::string& text)
    {
        const char* old = std::getenv("BRISEL_RESOURCES_DIR");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("BRISEL_RESOURCES_DIR", m_dir.Path().utf8_string().c_str(), 1);
        if (!text.empty())
        {
            EXPECT_TRUE(WriteFile(m_dir.File("js.dat"), text));
        }
    }
    ~CLibraryFolder()
    {
        if (m_hadOld)
            setenv("BRISEL_RESOURCES_DIR", m_old.c_str(), 1);
        else
            unsetenv("BRISEL_RESOURCES_DIR");
    }
    wxString Path() const { return m_dir.Path(); }

private:
    testutil::CTempDir m_dir;
    std::string m_old;
    bool m_hadOld = false;
};

// The fixture library: one script of every parameter type.
std::string Fixture()
{
    const std::string code = "<b id=\"$WIDTH$x$HEIGHT$\"></b><script>\nvar e='$E$', c='$C$', f='$F$', n='$N$', "
                             "u='$U$', x='$X$', i='$I$', o='$O$';\n</script>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<library>\n"
           "<javascript Name=\"Every Type\" DESCRIPTION=\"All of them\" copyright=\"Us\" usediv=\"0\"\n"
           "   header=\"" + B64("<meta name=\"x\" content=\"every\">").utf8_string() + "\" code=\"" +
           B64(code).utf8_string() + "\">\n"
           "<Param name=\"Edit\" type=\"edit\" var=\"$E$\" value=\"text\"/>\n"
           "<PARAM name=\"Colour\" type=\"color\" var=\"$C$\" value=\"#00ff00\"/>\n"
           "<PARAM name=\"Flash\" type=\"flashcolor\" var=\"$F$\" value=\"0xff00aa\"/>\n"
           "<PARAM name=\"Font\" type=\"font\" var=\"$N$\" value=\"Arial\"/>\n"
           "<PARAM name=\"Address\" type=\"url\" var=\"$U$\" value=\"https://example.com/\"/>\n"
           "<PARAM name=\"Choice\" type=\"enum\" var=\"$X$\" value=\"b|c\" enum=\"a|b\\|c|d\"/>\n"
           "<PARAM name=\"Picture\" type=\"image\" var=\"$I$\" value=\"pictures/dot.png\"/>\n"
           "<PARAM name=\"Other\" type=\"Image\" var=\"$O$\" value=\"kept\"/>\n"
           "<PARAM name=\"Novar\" type=\"edit\" value=\"nothing\"/>\n"
           "<RESOURCE name=\"a/b/c.js\">" + B64("var c = 1;\n").utf8_string().substr(0, 8) + "\n" +
           B64("var c = 1;\n").utf8_string().substr(8) + "</RESOURCE>\n"
           "<RESOURCE name=\"../up.js\">" + B64("up").utf8_string() + "</RESOURCE>\n"
           "<RESOURCE name=\"index.html\">" + B64("<p>page</p>").utf8_string() + "</RESOURCE>\n"
           "<RESOURCE name=\".\">" + B64("dot").utf8_string() + "</RESOURCE>\n"
           "<RESOURCE name=\"spaced.js\">dmFy IGE=</RESOURCE>\n"
           "</javascript>\n"
           "<JAVASCRIPT name=\"every type\" description=\"the second of the name\" usediv=\"1\" code=\"second\"/>\n"
           "<JAVASCRIPT name=\"Plain\" usediv=\"true\" code=\"not base64 at all!\"/>\n"
           "<OTHER name=\"Skipped\"/>\n"
           "</library>\n";
}
} // namespace

TEST(ScriptLibrary, ReadsScriptsWhateverTheCaseAndDecodesOnlyStrictBase64)
{
    CScriptLibrary library;
    library.Parse(wxString::FromUTF8(Fixture()));
    ASSERT_EQ(library.m_arrEntries.size(), 3u);
    const SScriptEntry& every = library.m_arrEntries[0];
    EXPECT_EQ(every.m_strName, "Every Type");
    EXPECT_EQ(every.m_strDescription, "All of them");
    EXPECT_EQ(every.m_strCopyright, "Us");
    EXPECT_FALSE(every.m_bUseDiv);
    EXPECT_EQ(every.m_strHeader, "<meta name=\"x\" content=\"every\">");
    EXPECT_TRUE(every.m_strCode.Contains("var e='$E$'"));
    ASSERT_EQ(every.m_arrParameters.size(), 9u);
    EXPECT_EQ(every.m_arrParameters[1].m_strType, "color");
    EXPECT_EQ(every.m_arrParameters[5].m_strEnum, "a|b\\|c|d");
    EXPECT_EQ(every.m_arrParameters[8].m_strVar, "");
    // Resources: the Base64 broken over lines decodes; blanks do not.
    ASSERT_EQ(every.m_arrResources.size(), 4u);
    EXPECT_EQ(every.m_arrResources[0].m_strName, "a/b/c.js");
    EXPECT_EQ(std::string(every.m_arrResources[0].m_bytes.begin(), every.m_arrResources[0].m_bytes.end()),
              "var c = 1;\n");
    // Only "1" means the wrapper; a plain code is used as it stands (its
    // line breaks gone).
    EXPECT_TRUE(library.m_arrEntries[1].m_bUseDiv);
    EXPECT_FALSE(library.m_arrEntries[2].m_bUseDiv);
    EXPECT_EQ(library.m_arrEntries[2].m_strCode, "not base64 at all!");
    // Names ignoring case, the first of a name.
    EXPECT_EQ(library.Find("EVERY TYPE"), &library.m_arrEntries[0]);
    EXPECT_EQ(library.Find("Skipped"), nullptr);

    EXPECT_EQ(CScriptLibrary::DecodeText("YWJj"), "abc");
    EXPECT_EQ(CScriptLibrary::DecodeText("YW Jj"), "YW Jj");
    EXPECT_EQ(CScriptLibrary::DecodeText("YQ=="), "a");
    EXPECT_EQ(CScriptLibrary::DecodeText("Y==="), "Y===");
    EXPECT_EQ(CScriptLibrary::DecodeText(B64("caf\xc3\xa9")), wxString::FromUTF8("caf\xc3\xa9"));
    // Bytes that are not UTF-8 are taken as Latin-1.
    EXPECT_EQ(CScriptLibrary::DecodeText(B64("caf\xe9")), wxString::FromUTF8("caf\xc3\xa9"));
}

TEST(ScriptLibrary, ResourcesArePublishedUnderPlainFileNamesThatAreNoPages)
{
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        {"a/b/c.js", "c.js"}, {"a\\b\\c.css", "c.css"}, {"../x", "x"}, {"..\\x.js", "x.js"}, {"", ""},
        {".", ""},           {"..", ""},             {"a/", ""},      {".htaccess", ""},    {"index.html", ""},
        {"x/page.PHP", ""},  {"dir/.hidden", ""},    {"ok.svg", "ok.svg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CScriptLibrary::ResourceFileName(c.name), c.file) << c.name;
}

TEST(ScriptLibrary, DamagedOrMissingFilesGiveNoScriptsAndNoCrash)
{
    testutil::CTempDir dir;
    CScriptLibrary library;
    EXPECT_FALSE(library.Load(dir.File("js.dat")));
    EXPECT_TRUE(library.m_bMissing);
    EXPECT_EQ(library.m_strError, wxString::Format("Javascripts could not be loaded!\nMake sure the file %s exists.",
                                                   dir.File("js.dat")));

    const std::string fixture = Fixture();
    std::string many = "<library>";
    for (int i = 0; i < 1000; ++i)
        many += "<JAVASCRIPT name=\"s" + std::to_string(i) + "\" code=\"" + B64("x").utf8_string() + "\"/>";
    many += "</library>";
    const struct
    {
        const char* what;
        std::string text;
        size_t scripts;
    } cases[] = {
        {"empty", "", 0},
        {"not XML", std::string("\x00\x01\xff garbage <<<", 16), 0},
        {"truncated", fixture.substr(0, fixture.size() / 2), 1},
        {"entities", "<l><JAVASCRIPT name=\"a&amp;b&#0;&bogus;\" code=\"&lt;\"/></l>", 1},
        {"a thousand scripts", many, 1000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFile(dir.File("js.dat"), c.text));
        EXPECT_TRUE(library.Load(dir.File("js.dat")));
        EXPECT_EQ(library.m_arrEntries.size(), c.scripts);
    }
    // Too large to be read: told, nothing read.
    {
        std::string large(CScriptLibrary::MaxFileBytes + 1, ' ');
        ASSERT_TRUE(WriteFile(dir.File("js.dat"), large));
        EXPECT_FALSE(library.Load(dir.File("js.dat")));
        EXPECT_FALSE(library.m_strError.empty());
        EXPECT_TRUE(library.m_arrEntries.empty());
    }
}

TEST(ScriptLibrary, ScriptWritesItsCodeWithItsValuesAsScriptStrings)
{
    CLibraryFolder folder(Fixture());
    testutil::CTestSite site;
    CWebJavaScript* script = site.Add(new CWebJavaScript(wxRect(10, 20, 120, 80)), "JavaScript1");
    ASSERT_TRUE(script->Initialize("every TYPE", false));
    EXPECT_EQ(script->m_strCopyright, "Us");
    EXPECT_TRUE(script->m_bAssetsModified);
    // Defaults, with the picture's file name only; the "Image" parameter is
    // no image; $WIDTH$ and $HEIGHT$ after the parameters.
    const wxString defaults = wxS("<div style=\"z-index:$Z_INDEX$\">\r\n"
                                  "<b id=\"120x80\"></b><script>\nvar e='text', c='#00ff00', f='0xff00aa', "
                                  "n='Arial', u='https://example.com/', x='b|c', i='dot.png', o='kept';\n</script>"
                                  "</div>\r\n");
    EXPECT_EQ(script->GetHTMLCode(false), defaults);
    // Asked for the bare code (the Object HTML dialog), no wrapper.
    const size_t wrapper = wxString(wxS("<div style=\"z-index:$Z_INDEX$\">\r\n")).length();
    EXPECT_EQ(script->GetHTMLCode(true), defaults.Mid(wrapper, defaults.length() - wrapper - 8));
    EXPECT_EQ(script->GetHeaderHTML(), "<meta name=\"x\" content=\"every\">");

    // Stored values, names ignoring case; a value holding quotes, "|",
    // "</script>" and "$WIDTH$" stays a string.
    script->SetParameterValue("EDIT", wxS("it's \"a|b\" </script><?php $WIDTH$"));
    script->SetParameterValue("picture", wxS("/somewhere/photo.jpg"));
    script->SetParameterValue("Address", wxString());
    const wxString html = script->GetHTMLCode(true);
    EXPECT_TRUE(html.Contains(wxS("var e='it\\'s \\\"a|b\\\" <\\/script>\\x3C?php 120'"))) << html;
    EXPECT_TRUE(html.Contains(wxS("i='photo.jpg'"))) << html;
    EXPECT_TRUE(html.Contains(wxS("u='https://example.com/'"))) << html;

    // The values come back from the record whole, "|" included.
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        ASSERT_TRUE(script->Serialize(ar));
        ar.Flush();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    CWebJavaScript read;
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        ASSERT_TRUE(read.Serialize(ar));
    }
    EXPECT_EQ(read.GetParameterValue("Edit"), wxS("it's \"a|b\" </script><?php $WIDTH$"));
    EXPECT_EQ(read.m_strScriptName, "every TYPE");
    EXPECT_FALSE(read.m_bUseDiv);
    EXPECT_EQ(read.m_arrValues, script->m_arrValues);

    // A script the library lacks: only its wrapper, nothing in the head.
    script->m_strScriptName = "gone";
    EXPECT_EQ(script->GetHTMLCode(false), wxS("<div style=\"z-index:$Z_INDEX$\">\r\n</div>\r\n"));
    EXPECT_EQ(script->GetHeaderHTML(), wxString());
}

TEST(ScriptLibrary, PublishCopiesResourcesAndPicturesAndTellsAFailedCopy)
{
    CLibraryFolder folder(Fixture());
    testutil::CTempDir out;
    testutil::CTempDir pictures;
    wxImage dot(2, 2);
    ASSERT_TRUE(dot.SaveFile(pictures.File("dot.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(WriteFile(pictures.File("notes.txt"), "secret"));
    testutil::CTestSite site;
    CWebJavaScript* script = site.Add(new CWebJavaScript(wxRect(10, 20, 120, 80)), "JavaScript1");
    script->Initialize("Every Type", false);
    script->SetParameterValue("Picture", pictures.File("dot.png"));

    // Modified files only, with the object not modified: nothing.
    script->m_bAssetsModified = false;
    wxString target = out.Path();
    EXPECT_TRUE(script->CopyObjectSpecificFiles(target, true));
    EXPECT_FALSE(wxFileExists(out.File("c.js")));

    EXPECT_TRUE(script->CopyObjectSpecificFiles(target, false));
    EXPECT_EQ(ReadFile(out.File("c.js")), "var c = 1;\n");
    EXPECT_EQ(ReadFile(out.File("up.js")), "up");
    EXPECT_FALSE(wxFileExists(out.File("index.html")));
    EXPECT_FALSE(wxFileExists(out.File("spaced.js")));
    EXPECT_EQ(ReadFile(out.File("dot.png")), ReadFile(pictures.File("dot.png")));

    // A picture parameter takes pictures only.
    script->SetParameterValue("Picture", pictures.File("notes.txt"));
    EXPECT_TRUE(script->CopyObjectSpecificFiles(target, false));
    EXPECT_FALSE(wxFileExists(out.File("notes.txt")));

    // A folder that cannot be written: false, with the file named.
    testutil::RunWithFilePermissionsEnforced([&] {
        wxString locked = out.File("locked");
        ASSERT_TRUE(wxFileName::Mkdir(locked, 0555));
        EXPECT_FALSE(script->CopyObjectSpecificFiles(locked, false));
        EXPECT_TRUE(script->GetPublishError().Contains("c.js")) << script->GetPublishError();
    });
}

// Every shipped script, with its defaults and with hostile values in every
// parameter, on one HTML5 page each: valid markup, no script error, no
// dialog and no element a value brought in.
TEST(ScriptLibrary, ShippedScriptsPublishCleanWithDefaultsAndWithHostileValues)
{
    std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    ASSERT_GE(library->m_arrEntries.size(), 3u) << library->m_strError.utf8_string();
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    std::vector<CBriselPageItem*> pages;
    const wxString hostile = wxS("x'\"</script><script>alert(1)</script><i id=inj></i>\\';alert(2);//<?php echo 1; ?>");
    for (int variant = 0; variant < 2; ++variant)
    {
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, variant ? "hostile" : "defaults", variant + 1);
        item->m_Page.m_sizePage = wxSize(970, 2000);
        int row = 0;
        for (const SScriptEntry& entry : library->m_arrEntries)
        {
            // Two of each script: its head HTML once.
            for (int copy = 0; copy < 2; ++copy)
            {
                CWebJavaScript* script = new CWebJavaScript(wxRect(20, 20 + row * 90, 300, 60));
                doc.Add(item, script);
                ++row;
                script->Initialize(entry.m_strName, entry.m_bUseDiv);
                if (variant)
                    for (const SScriptParameter& parameter : entry.m_arrParameters)
                        script->SetParameterValue(parameter.m_strName, hostile);
            }
        }
        pages.push_back(item);
    }
    for (CBriselPageItem* item : pages)
        doc.GeneratePage(nullptr, item, false, 0, site, false);
    const std::string defaults = ReadFile(site + "/defaults.html");
    ASSERT_FALSE(defaults.empty());
    for (const SScriptEntry& entry : library->m_arrEntries)
    {
        if (entry.m_strHeader.empty())
            continue;
        // The page is written with CR LF line ends.
        wxString crlf = entry.m_strHeader;
        crlf.Replace(wxS("\n"), wxS("\r\n"));
        const std::string header = crlf.utf8_string();
        const size_t first = defaults.find(header);
        EXPECT_NE(first, std::string::npos) << entry.m_strName;
        EXPECT_EQ(defaults.find(header, first + 1), std::string::npos) << entry.m_strName << ": the head twice";
    }

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck browser =
        sitecheck::CheckInBrowser(site, {{"defaults.html", {"inj"}}, {"hostile.html", {"inj"}}});
    ASSERT_TRUE(browser.m_bRan) << browser.m_strError.utf8_string();
    for (const sitecheck::CPageReport& report : browser.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_FALSE(report.HasBox("inj"));
        for (const wxString& error : report.m_arrConsoleErrors)
            if (!error.StartsWith("Failed to load resource"))
                ADD_FAILURE() << error.utf8_string();
    }
}
