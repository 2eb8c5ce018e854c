// A published page with a form, as its readers see it: the markup checker
// accepts it, Chromium loads it without errors with the form in place, the
// validation function keeps an incomplete form from being sent and lets a
// complete one through, and web storage brings values back after a reload
// while passwords never reach the browser's storage.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebEditbox.h"
#include "FormTestKinds.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace formtest;

namespace
{
struct SFormSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    CWebForm* form = nullptr;

    SFormSite()
    {
        item = gentest::AddNode(doc, nullptr, "index", 1);
        item->m_Page.m_nDocType = 3;
        form = Add(new CWebForm(wxRect(20, 30, 400, 220)), "Form1");
        form->m_strAction = "received.html";
        form->m_strEncodingType = "application/x-www-form-urlencoded";
        form->m_nBorderWidth = 2;
        // The value mixes a bar, an ampersand and angle brackets, so it must survive the joined
        // storage form, the HTML attribute and the URL encoding before the submission test finds
        // it again.
        form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("source", "a|b & <c>"));
        // Name is the one field with validation switched on, so it alone decides whether the form
        // may be sent.
        AddField(wxRect(40, 50, 200, 24), "text", true, "Name");
        AddField(wxRect(40, 90, 20, 20), "checkbox", false, "Remember");
        AddField(wxRect(40, 130, 200, 24), "password", false, "Secret");
        AddField(wxRect(40, 170, 100, 30), "submit", false, "Send");
    }

    // The name is set after doc.Add, so it is the one that stands whatever Add does to the object.
    // The concrete type is returned to let callers go on setting members of their own class.
    template <class T>
    T* Add(T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    // Membership is recorded on both sides: the field stores the form's id and the form lists the
    // field's id. The form must exist before the first call.
    CStandInField* AddField(const wxRect& rect, const wxString& type, bool validate, const wxString& name)
    {
        CStandInField* field = Add(new CStandInField(rect, type, validate), name);
        field->m_nContainerID = form->m_nObjectID;
        form->AddObject(field->m_nObjectID);
        return field;
    }

    wxString Folder() const { return dir.File("site"); }

    void Generate() { doc.GeneratePage(nullptr, item, true, 0, Folder(), false); }

    // Drives the page; the lines of the tool's report.
    wxArrayString Drive(const std::vector<wxString>& steps)
    {
        std::vector<wxString> args{Folder(), "index.html"};
        args.insert(args.end(), steps.begin(), steps.end());
        wxArrayString lines;
        wxString error;
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
        // After a failed run the caller still gets the lines and goes on to its own checks.
        EXPECT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string();
        return lines;
    }
};

// The tab belongs to the match, so a longer kind with the same beginning is not taken.
// "EVAL\ttrue" gives "true", while later tabs stay in the text. Report order is kept, so the n-th
// entry is the n-th result of that kind.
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

TEST(FormPageInBrowser, PublishedFormIsValidAndInPlace)
{
    SFormSite site;
    site.Generate();

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Folder(), {"index.html"});
    // Stops here when the checker could not run, which keeps a missing tool apart from invalid
    // markup.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(site.Folder(), {{"index.html", {"bz_Form1", "Form1", "Name", "Send"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Form1", 20, 30, 400, 220));
    // The children sit inside the form's border, where the designer shows them.
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Name", 40, 50, 200, 24));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Send", 40, 170, 100, 30));
}

TEST(FormPageInBrowser, ValidationBlocksAnIncompleteFormAndSendsAComplete)
{
    SFormSite site;
    site.Generate();
    // The focus is read between the two submits, before filling Name can move it.
    const wxArrayString lines = site.Drive({"submit:#Send", "eval:document.activeElement.id", "fill:#Name=Ann",
                                            "submit:#Send"});
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 1u) << Joined(lines);
    EXPECT_EQ(evals[0], "\"Name\"") << "the validation puts the focus on the empty field";
    const std::vector<wxString> sent = Lines(lines, "SUBMITTED");
    ASSERT_EQ(sent.size(), 1u) << "only the complete form reaches the server\n" << Joined(lines);
    EXPECT_TRUE(sent[0].StartsWith("POST\t/received.html")) << sent[0];
    EXPECT_TRUE(sent[0].Contains("Name=Ann")) << sent[0];
    // The bar arrives as %7C, blanks as +, the ampersand as %26 and the brackets as %3C and %3E.
    EXPECT_TRUE(sent[0].Contains("source=a%7Cb+%26+%3Cc%3E")) << "the hidden field, bar and all: " << sent[0];
}

TEST(FormPageInBrowser, WebStorageRestoresValuesButNeverPasswords)
{
    for (int type : {0, 1})
    {
        SCOPED_TRACE(type == 0 ? "local storage" : "session storage");
        SFormSite site;
        site.form->m_bWebStorage = true;
        site.form->m_nWebStorageType = type;
        // Real edit boxes beside the stand-ins: a text and a password.
        for (const auto& [name, inputType, top] : {std::make_tuple("City", 0, 50), std::make_tuple("Pin", 1, 90)})
        {
            CWebEditbox* box = site.Add(new CWebEditbox(wxRect(260, top, 140, 24)), name);
            box->m_inputType = static_cast<unsigned char>(inputType);
            box->m_nContainerID = site.form->m_nObjectID;
            site.form->AddObject(box->m_nObjectID);
        }
        site.Generate();
        const wxString storage = type == 0 ? "localStorage" : "sessionStorage";
        // Name has to be filled or validation would stop the submit. All eval steps follow the
        // reload, so they read the fresh page and not what was typed.
        const wxArrayString lines = site.Drive(
            {"check:#Remember", "fill:#Secret=hunter2", "fill:#Name=Ann", "fill:#City=Bonn", "fill:#Pin=4711",
             "submit:#Send", "reload", "eval:document.getElementById('Remember').checked",
             "eval:JSON.stringify(Object.keys(" + storage + ").sort())",
             "eval:Object.values(" + storage + ").indexOf('hunter2')", "eval:document.getElementById('City').value",
             "eval:document.getElementById('Pin').value"});
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        const std::vector<wxString> evals = Lines(lines, "EVAL");
        ASSERT_EQ(evals.size(), 5u) << Joined(lines);
        EXPECT_EQ(evals[0], "true") << "the check box came back after the reload";
        // Sorting makes the expected list independent of the order of storing. The list is a JSON
        // string that the report quotes once more, hence the double escaping.
        EXPECT_EQ(evals[1], "\"[\\\"City\\\",\\\"Name\\\",\\\"Remember\\\",\\\"Send\\\"]\"")
            << "no key for the passwords";
        // Looks at the stored values too, in case the password was kept under another field's key;
        // -1 means no value equals it.
        EXPECT_EQ(evals[2], "-1");
        EXPECT_EQ(evals[3], "\"Bonn\"") << "the text came back after the reload";
        EXPECT_EQ(evals[4], "\"\"") << "the password did not";
    }
}
