// The auto-complete field: its record after the edit box's, its copy, the
// script of each data source (also for texts made to break out of it), its
// menu rule and files.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <cstdio>

namespace
{
// The command goes through a shell with its error output merged into output, so a failing tool's
// message can be shown by the test. Returns -1 when the pipe can't be opened, otherwise the status
// from pclose, where 0 means the command ended with exit code 0.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}
} // namespace

TEST(AutoCompleteRecord, TheFiveFieldsFollowTheEditBoxAndRoundTrip)
{
    CWebjQueryAutoComplete field(wxRect(10, 10, 200, 24));
    EXPECT_EQ(field.GetName(), "AutoComplete");
    EXPECT_EQ(field.m_minLength, 2);
    EXPECT_FALSE(field.HasEvents());
    field.m_dataSource = CWebjQueryAutoComplete::Remote;
    field.m_delay = 300;
    field.m_minLength = 1;
    // Starting from an empty list makes the stored count exactly 2, whatever the constructor put
    // there.
    field.m_items = wxArrayString();
    field.m_items.Add("Apple");
    field.m_items.Add("Banana");
    field.m_sourceURL = "data.json";
    field.m_name = "fruit";

    CWebEditbox editbox(wxRect(10, 10, 200, 24));
    // Records are compared byte for byte, so the plain edit box must agree with the field in every
    // setting it stores, the two alignments included.
    field.CopyEditboxSettings(&editbox);
    editbox.m_nHorizontalAlign = field.m_nHorizontalAlign;
    editbox.m_nVerticalAlign = field.m_nVerticalAlign;
    const std::vector<unsigned char> record = testutil::StoreRecord(field);
    const std::vector<unsigned char> expected = testutil::StoreWith([&](wxSerialize& ar) {
        editbox.Serialize(ar);
        // In order: data source (Remote is 1), delay, minimum length, item count, the items,
        // address. The numbers are written as int, so a field stored in another width or order
        // fails the comparison.
        ar << 1 << 300 << 1 << 2 << wxString("Apple") << wxString("Banana") << wxString("data.json");
    });
    EXPECT_EQ(record, expected);

    CWebjQueryAutoComplete read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(testutil::StoreRecord(read), record);
    EXPECT_EQ(read.m_items.size(), 2u);
    // Read again into a used object, the list is not doubled.
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(read.m_items.size(), 2u);

    // A count no editor writes stops the load without reading past the end.
    std::vector<unsigned char> damaged(record.begin(), record.end() - 30);
    CWebjQueryAutoComplete broken;
    // With its last 30 bytes cut off, the record must be reported as failed, not accepted half
    // read.
    EXPECT_FALSE(testutil::LoadRecord(damaged, broken));

    std::unique_ptr<CBriselObject> copy(field.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), record);
}

TEST(AutoCompleteOutput, LocalAndRemoteSourcesAsPublished)
{
    objecttest::CTestPage page;
    CWebjQueryAutoComplete* field = page.Add(new CWebjQueryAutoComplete(wxRect(0, 0, 200, 24)), 1);
    field->m_strID = "AutoComplete1";
    // An empty list still declares its array, because the source option names that variable.
    EXPECT_EQ(field->GetDocumentReadyScript(),
              "   var AutoComplete1Data = [];\r\n   var AutoComplete1Opts =\r\n   {\r\n"
              "      source: AutoComplete1Data,\r\n      delay: 0,\r\n      minLength: 2\r\n   };\r\n"
              "   $(\"#AutoComplete1\").autocomplete(AutoComplete1Opts);\r\n");
    // Double quotes are dropped from an item, while apostrophes and backslashes get a backslash
    // before them.
    field->m_items.Add("Say \"hi\"");
    field->m_items.Add("it's, a \\ b");
    EXPECT_TRUE(field->GetDocumentReadyScript().StartsWith(
        "   var AutoComplete1Data = [\"Say hi\", \"it\\'s, a \\\\ b\"];\r\n"))
        << field->GetDocumentReadyScript();

    field->m_dataSource = CWebjQueryAutoComplete::Remote;
    field->m_sourceURL = "search.php?q='x'";
    // The address stands between single quotes, so its own are escaped.
    EXPECT_TRUE(field->GetDocumentReadyScript().Contains("      source: 'search.php?q=\\'x\\'',\r\n"));
    EXPECT_TRUE(field->GetDocumentReadyScript().Contains("Data = [\"Say hi\""));
    // An address jQuery would ask for as script is not published.
    field->m_sourceURL = "http://example.com/x?callback=?";
    // In jQuery, "callback=?" asks for JSONP, whose answer is run as script.
    EXPECT_FALSE(CWebjQueryAutoComplete::IsSafeSourceURL(field->m_sourceURL));
    EXPECT_FALSE(field->GetDocumentReadyScript().Contains("example.com"));
    // An empty array takes the refused address's place, which keeps the options object valid.
    EXPECT_TRUE(field->GetDocumentReadyScript().Contains("      source: [],\r\n"));
    // 5 is neither Local (0) nor Remote (1), so the source option is left out altogether.
    field->m_dataSource = 5;
    EXPECT_FALSE(field->GetDocumentReadyScript().Contains("source:"));

    const wxString css = field->GetCSS();
    EXPECT_TRUE(css.StartsWith("#AutoComplete1\r\n{"));
    EXPECT_TRUE(css.EndsWith("}\r\n .ui-menu-item\r\n{\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
                             "   font-size: 13px;\r\n}\r\n"))
        << css;
    field->m_strFontFamily = "Times New Roman";
    EXPECT_TRUE(field->GetCSS().Contains(" .ui-menu-item\r\n{\r\n   font-family: \"Times New Roman\", serif;"));

    wxArrayString files;
    files.Add("jquery.ui.core.min.js");
    field->IncludeResource(files);
    // The file already listed keeps its place and is not repeated. The other five are appended,
    // with position and menu ahead of autocomplete, which builds on them.
    EXPECT_EQ(wxJoin(files, ' '), "jquery.ui.core.min.js jquery-1.11.2.min.js jquery.ui.widget.min.js "
                                  "jquery.ui.position.min.js jquery.ui.menu.min.js jquery.ui.autocomplete.min.js");

    CPageBuffer html;
    field->WriteHTMLCode(html, false);
    EXPECT_TRUE(html.ToString().StartsWith("<input type=\"text\" id=\"AutoComplete1\"")) << html.ToString();
}

TEST(AutoCompleteOutput, HostileItemsAndAddressesLeaveValidScripts)
{
    // In turn: both quote kinds, a closing script tag, a backslash with line breaks and a control
    // character, and non-ASCII text ending in U+2028, which older JavaScript counts as a line end
    // inside a string.
    const wxString texts[] = {wxS("a\"b'c"), wxS("x</script><script>alert(1)"), wxS("back\\slash\nline\r\x01"),
                              wxS("\u00e9\u4e2d\u2028")};
    testutil::CTempDir dir;
    int checked = 0;
    for (const wxString& text : texts)
        for (int source : {0, 1})
        {
            objecttest::CTestPage page;
            CWebjQueryAutoComplete* field = page.Add(new CWebjQueryAutoComplete(wxRect(0, 0, 200, 24)), 1);
            // The id is tried too, since it becomes part of the script's variable names and
            // selector.
            field->m_strID = text;
            field->m_items.Add(text);
            field->m_items.Add(text + text);
            field->m_sourceURL = text;
            field->m_dataSource = source;
            const wxString script = field->GetDocumentReadyScript();
            // An HTML parser ends the script element at this text in any letter case, even inside
            // a string literal.
            EXPECT_FALSE(script.Lower().Contains("</script")) << script;
            const wxString file = dir.File(wxString::Format("field%d.js", checked++));
            {
                // The inner block closes the file, so everything is on disk before node reads it.
                wxFFile out(file, "wb");
                ASSERT_TRUE(out.IsOpened());
                ASSERT_TRUE(out.Write("$(document).ready(function()\n{\n" + script + "});\n", wxConvUTF8));
            }
            std::string output;
            // With --check node only parses the file, so neither jQuery nor a page is needed.
            EXPECT_EQ(RunCommand("node --check '" + file.utf8_string() + "'", output), 0) << output;
        }
    // Four texts with two sources each: proof that no combination was skipped.
    EXPECT_EQ(checked, 8);
}
