// A published page with every form field in each validation mode, as its
// readers see it: the markup checker accepts it, Chromium loads it without
// errors with the fields at their boxes, an empty form is kept from being
// sent (alert, bubble or the browser's own check) and a filled one reaches
// the server with every field's value.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "FieldKinds.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Builds a document in memory with one page, a form and its fields, writes it to a temporary
// folder and hands that folder to the outside tools. The test makes a new site for each validation
// mode, so no state passes from one round to the next. Generate has to run before the folder is
// validated, loaded or driven. Drive returns the tool's output as lines of a kind, a tab and a
// text; Lines picks out one kind and Joined rebuilds the whole for failure messages.
struct SFieldSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    // The struct never deletes item or form. Add reads item and Field reads form, so the
    // constructor has to make the page first, then the form, then the fields.
    CBriselPageItem* item = nullptr;
    CWebForm* form = nullptr;

    explicit SFieldSite(int mode)
    {
        item = gentest::AddNode(doc, nullptr, "index", 1);
        item->m_Page.m_nDocType = 3;
        // The form goes through Add and not Field, because Field dereferences form, which is still
        // null here.
        form = Add(new CWebForm(wxRect(20, 30, 420, 320)), "Form1");
        form->m_strAction = "received.html";
        form->m_strEncodingType = "application/x-www-form-urlencoded";

        CWebEditbox* name = Field(new CWebEditbox(wxRect(40, 50, 200, 24)), "Name");
        name->m_required = true;
        name->m_validationMode = mode;
        name->m_placeholder = "Your name";
        CWebTextArea* comment = Field(new CWebTextArea(wxRect(40, 90, 200, 60)), "Comment");
        comment->m_required = true;
        comment->m_validationMode = mode;
        comment->m_value = "Tell us <more> & \"more\"";
        // The second constructor argument picks the kind: 0 a check box, 1 a radio button, 2 a
        // push button.
        CWebButton* agree = Field(new CWebButton(wxRect(40, 160, 20, 20), 0), "Agree");
        agree->m_fieldName = "agree";
        agree->m_required = true;
        agree->m_validationMode = mode;
        for (const char* id : {"Small", "Large"})
        {
            CWebButton* radio = Field(new CWebButton(wxRect(id[0] == 'S' ? 40 : 80, 190, 20, 20), 1), id);
            // Both buttons share the field name, which makes them one group with a single value:
            // checking Large sends size=Large.
            radio->m_fieldName = "size";
            radio->m_value = id;
            radio->m_required = true;
            radio->m_validationMode = mode;
        }
        CWebCombobox* colour = Field(new CWebCombobox(wxRect(40, 220, 200, 24)), "Colour");
        // An item is its text, its value and whether it starts selected, split by bars. This one
        // has an empty value, and the third has an apostrophe in both text and value to try the
        // quoting in the page.
        colour->m_items.Add("Choose one||No");
        colour->m_items.Add("Red|r|No");
        colour->m_items.Add("O'Brien's blue|b'1|No");
        colour->m_disallowFirstChoice = true;
        // Over the three rounds this box gets modes 0, 1 and 0, as 2 is replaced.
        colour->m_validationMode = mode == 2 ? 0 : mode;
        CWebCombobox* list = Field(new CWebCombobox(wxRect(260, 50, 150, 80)), "Pets");
        list->m_comboType = 1;
        // Selected from the start, so Pets=cat is sent although no step touches the list.
        list->m_items.Add("Cat|cat|Yes");
        list->m_items.Add("Dog|dog|No");
        // This kind also takes typed text: the test enters Bonn, which is not among its items.
        CWebCombobox* town = Field(new CWebCombobox(wxRect(260, 140, 150, 24)), "Town");
        town->m_comboType = 2;
        town->m_items.Add("Berlin|Berlin|No");
        // No step chooses a file, so the filled form has to pass with this field empty.
        CWebFileUpload* cv = Field(new CWebFileUpload(wxRect(260, 180, 150, 24)), "CV");
        cv->m_extensions.Add("pdf");
        cv->m_validationMode = mode;
        Field(new CWebButton(wxRect(40, 270, 100, 30), 2), "Send");
    }

    template <class T>
    T* Add(T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    template <class T>
    T* Field(T* object, const wxString& name)
    {
        Add(object, name);
        // The link is kept on both sides by object number: the field names its container and the
        // form lists the field.
        object->m_nContainerID = form->m_nObjectID;
        form->AddObject(object->m_nObjectID);
        return object;
    }

    wxString Folder() const { return dir.File("site"); }
    void Generate() { doc.GeneratePage(nullptr, item, true, 0, Folder(), false); }

    wxArrayString Drive(const std::vector<wxString>& steps)
    {
        std::vector<wxString> args{Folder(), "index.html"};
        args.insert(args.end(), steps.begin(), steps.end());
        wxArrayString lines;
        wxString error;
        // A failed run is reported but does not stop the test here; the lines are returned as they
        // are.
        EXPECT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string();
        return lines;
    }
};

std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}
} // namespace

TEST(FieldPageInBrowser, EveryKindInEveryModeIsValidInPlaceAndValidates)
{
    for (int mode : {0, 1, 2})
    {
        SCOPED_TRACE(wxString::Format("mode %d", mode));
        SFieldSite site(mode);
        site.Generate();

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Folder(), {"index.html"});
        // A tool that could not run ends the test with its own error, so the verdict below comes
        // from a real run.
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
            site.Folder(), {{"index.html", {"Name", "Comment", "Agree", "Small", "Colour", "Pets", "Town", "CV", "Send"}}});
        ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
        const sitecheck::CPageReport* report = check.Find("index.html");
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(sitecheck::PageIsClean(*report));
        // The numbers repeat the rectangles of the constructor as left, top, width and height, so
        // a field moved there has to be changed here too.
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Name", 40, 50, 200, 24));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Comment", 40, 90, 200, 60));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Send", 40, 270, 100, 30));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Colour", 40, 220, 200, 24));

        // Empty: nothing is sent. Filled: everything is.
        const wxArrayString lines = site.Drive(
            {"submit:#Send", "fill:#Name=Ann", "eval:(document.getElementById('Agree').checked = true, 0)",
             "eval:(document.getElementById('Large').checked = true, 0)",
             "eval:(document.getElementById('Colour').selectedIndex = 2, 0)", "fill:#Town=Bonn", "submit:#Form1"});
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
        // The steps submit twice, first the empty form and then the filled one. Two lines would
        // mean the empty form got through, none that the filled one was held back.
        const std::vector<wxString> sent = Lines(lines, "SUBMITTED");
        ASSERT_EQ(sent.size(), 1u) << "only the filled form reaches the server\n" << Joined(lines);
        // Each pair is looked for on its own, so their order does not matter. The values are
        // form-encoded: a space becomes a plus and the apostrophe of b'1 becomes %27, giving b%271
        // for the item at index 2.
        for (const char* pair : {"Name=Ann", "agree=on", "size=Large", "Colour=b%271", "Pets=cat", "Town=Bonn",
                                 "Comment=Tell+us+%3Cmore%3E+%26+%22more%22"})
            EXPECT_TRUE(sent[0].Contains(pair)) << pair << ": " << sent[0];
    }
}
