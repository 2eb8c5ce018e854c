// The HTML snippet, the anchor and the timer in the property inspector and
// the snippet's code editor, driven as a user drives them: what a row shows
// and stores (a script's own "\n" and real line breaks both kept), the code
// edited from the canvas and from the row's button, Cancel, the checkpoint
// and the modified flag after each step.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "objects/script/ScriptLibrary.h"
#include "objects/script/WebBookmark.h"
#include "objects/script/WebJavaScript.h"
#include "objects/script/WebHtml.h"
#include "objects/script/WebTimer.h"
#include "objects/script/ui/HtmlDlg.h"
#include "objects/script/ui/HtmlProperty.h"
#include "objects/script/ui/ScriptRows.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/stc/stc.h>

#include <cstdlib>

#include <memory>

namespace
{
// The main window's refill of the inspector after an edit from the canvas.
class CRefillingUi : public CInspectorTestUi
{
public:
    void RefreshPropertyGrid(CBriselView* /*view*/) override
    {
        // Counted even when no refill is set, so a test can tell how often the edit asked for one.
        ++m_refills;
        if (m_refill)
            m_refill();
    }
    std::function<void()> m_refill;
    int m_refills = 0;
};

// Mixes what an escaping row could confuse: a CR LF pair, a lone LF, a real tab, a backslash
// followed by n, and two backslashes in a row. In the code itself the alert text is a, backslash,
// n, b.
const wxString kCode = wxS("<script>\r\nalert(\"a\\nb\");\tx = 'c:\\\\dir';\n</script>");
} // namespace

class ScriptRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        InspectorSiteTest::SetUp();
        m_refilling.m_pMainWindow = m_frame;
        m_refilling.m_pDoc = &m_doc;
        m_refilling.m_pPageItem = m_index;
        // m_shown is read when the refill runs, not when the lambda is made, so the inspector is
        // filled with the object ShowObject displayed last.
        m_refilling.m_refill = [this] {
            m_inspector->ForgetShownObject();
            m_inspector->UpdateSelection(&m_doc, m_index, m_shown);
        };
        // Installed after its window, document, page item and refill are set, so a call arriving
        // from here on finds them in place.
        CBriselUi::Install(&m_refilling);
        m_snippet = AddObject(m_index, new CWebHtml, "Html1", wxRect(20, 20, 200, 120));
        m_snippet->m_strHtml = wxS("<p>old</p>");
    }
    void TearDown() override
    {
        // The picture is taken while the window still exists and is named after the running test,
        // so the tests do not overwrite one another's.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "snippets", wxString("inspector.") + test->name());
        // m_refilling belongs to this class and is destroyed before the base's members, so the
        // base's own object is installed again first.
        CBriselUi::Install(&m_ui);
        InspectorSiteTest::TearDown();
    }
    void ShowObject(CBriselObject* object)
    {
        // Set before the inspector is filled, so that a refill asked for from then on already
        // finds the new object.
        m_shown = object;
        Show(object);
    }
    // Answers the code editor with text typed over its code (OK), or
    // cancels it; the dialogs seen are counted.
    void AnswerEditor(const wxString& text, bool ok)
    {
        // Text and ok are captured by value because the lambda runs later, when a dialog opens and
        // this call has long returned.
        m_answer = [this, text, ok](wxDialog& dialog) {
            ++m_editors;
            CHtmlDlg* editor = dynamic_cast<CHtmlDlg*>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return static_cast<int>(wxID_CANCEL);
            // Read before the text is replaced: this is the code the editor was opened with.
            m_seen = editor->m_pCodeCtrl->GetText();
            editor->m_pCodeCtrl->SelectAll();
            // The text is typed for Cancel as well, so a cancelled edit shows that the typed text
            // is dropped and not merely that nothing was typed.
            editor->m_pCodeCtrl->ReplaceSelection(text);
            editor->Show();
            testutil::SaveScreenshot(editor, "snippets", wxString::Format("code-editor%d", m_editors));
            editor->Hide();
            return static_cast<int>(ok ? wxID_OK : wxID_CANCEL);
        };
    }

    CRefillingUi m_refilling;
    CWebHtml* m_snippet = nullptr;
    CBriselObject* m_shown = nullptr;
    int m_editors = 0;
    wxString m_seen;
};

TEST_F(ScriptRowsTest, CodeRowShowsEscapesAndStoresTheCodeAsItWas)
{
    // Written straight into the object, so it leaves no checkpoint and the count below belongs to
    // the rows.
    m_snippet->m_strHtml = kCode;
    ShowObject(m_snippet);
    ASSERT_NE(Row(ScriptRows::Html), nullptr);
    // Shown in one line: the line breaks and the script's own backslashes
    // as escape sequences.
    const wxString shown = Row(ScriptRows::Html)->GetValueAsString();
    EXPECT_FALSE(shown.Contains("\n")) << shown;
    // CodeOf undoes the row's escaping; getting kCode back shows that CR LF, LF, tab and
    // backslashes stay distinct in the one-line form.
    EXPECT_EQ(wxHtmlProperty::CodeOf(shown), kCode);

    // Typed again as shown, the code is the same; typed with "\n", a line
    // break; "\\n" stays a backslash and an n.
    ASSERT_TRUE(Type(ScriptRows::Html, shown + wxS("\\n<b>\\\\n</b>")));
    EXPECT_EQ(m_snippet->m_strHtml, kCode + wxS("\n<b>\\n</b>"));
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());

    // The other rows.
    ASSERT_TRUE(Type(ScriptRows::Description, wxS("Counter")));
    EXPECT_EQ(m_snippet->m_strDescription, "Counter");
    ASSERT_TRUE(Change(ScriptRows::Overflow, wxVariant(3L)));
    EXPECT_EQ(m_snippet->m_nOverflow, 3);
    // Neighbouring values differ, so each step is a real change and leaves its own checkpoint.
    for (long type : {0L, 7L, 4L, 1L})
    {
        ASSERT_TRUE(Change(ScriptRows::Type, wxVariant(type)));
        EXPECT_EQ(m_snippet->m_nType, type);
    }
    // One for the code, one for the description, one for the overflow and four for the types: 1 +
    // 1 + 1 + 4 = 7.
    EXPECT_EQ(Checkpoints(), 7u);
}

TEST_F(ScriptRowsTest, CodeEditedFromTheCanvasIsOneChangeAndTheRowShowsIt)
{
    ShowObject(m_snippet);
    // Holds a CR LF, a lone LF and a literal backslash with n; a pass through the row's escaping
    // rules would turn that last pair into a line break.
    const wxString typed = wxS("<div>\r\n  a\\nb\n</div>");
    AnswerEditor(typed, true);
    m_snippet->OnEditProperties();
    EXPECT_EQ(m_editors, 1);
    EXPECT_EQ(m_seen, "<p>old</p>");
    // The editor's text as typed: no conversion on this road.
    EXPECT_EQ(m_snippet->m_strHtml, typed);
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    // The row can show the new code because the edit asked for a refill, which here fills the
    // inspector anew.
    EXPECT_EQ(m_refilling.m_refills, 1);
    ASSERT_NE(Row(ScriptRows::Html), nullptr);
    // The row holds the escaped form, so it is decoded before the comparison.
    EXPECT_EQ(wxHtmlProperty::CodeOf(Row(ScriptRows::Html)->GetValueAsString()), typed);

    // The row's button starts from the new code; after OK the row's value is
    // the edited code, and applying it stores it as typed.
    std::unique_ptr<wxPGEditorDialogAdapter> adapter(Row(ScriptRows::Html)->GetEditorDialog());
    ASSERT_TRUE(adapter);
    AnswerEditor(wxS("x\\ny\nz"), true);
    // The adapter's dialog step is called directly in place of a click on the button; it leaves
    // the edited text in the adapter and the snippet is not checked until the value is applied
    // below.
    ASSERT_TRUE(static_cast<wxHtmlDialogAdapter*>(adapter.get())->DoShowDialog(Grid(), Row(ScriptRows::Html)));
    EXPECT_EQ(m_seen, typed);
    // The adapter's value goes through the row like any other edit. It must be in the form the row
    // expects, or the backslash and n in the text would come back as a line break.
    ASSERT_TRUE(Change(ScriptRows::Html, adapter->GetValue()));
    EXPECT_EQ(m_snippet->m_strHtml, "x\\ny\nz");
    EXPECT_EQ(Checkpoints(), 2u);

    // OK without a change still counts as the edit; Cancel changes nothing.
    ResetCounts();
    AnswerEditor(wxS("x\\ny\nz"), true);
    m_snippet->OnEditProperties();
    EXPECT_TRUE(m_doc.IsModified());
    // The text equals the stored code: the document is marked as modified, yet no checkpoint is
    // added.
    EXPECT_EQ(Checkpoints(), 0u);
    ResetCounts();
    AnswerEditor(wxS("gone"), false);
    m_snippet->OnEditProperties();
    m_snippet->OnEditHTML();
    // Two edits with OK from the canvas, one from the row's button, and two cancelled through
    // OnEditProperties and OnEditHTML: 2 + 1 + 2 = 5.
    EXPECT_EQ(m_editors, 5);
    EXPECT_EQ(m_snippet->m_strHtml, "x\\ny\nz");
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ScriptRowsTest, CodeEditorColoursNumbersAndWrapsTheCode)
{
    CHtmlDlg dialog(m_frame, CHtmlDlg::DialogId, wxS("HTML"));
    // The code is set before OnInitDialog, which is called by hand because the dialog is never
    // shown here. The sample has a tag, a quoted attribute, an entity and a comment, the kinds
    // whose colours are checked.
    dialog.m_strHtml = wxS("<p class=\"a\">x &amp; y<!-- c --></p>\n");
    dialog.OnInitDialog();
    wxStyledTextCtrl* editor = dialog.m_pCodeCtrl;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetId(), CHtmlDlg::EditorId);
    EXPECT_EQ(editor->GetLexer(), wxSTC_LEX_HTML);
    EXPECT_EQ(editor->GetWrapMode(), wxSTC_WRAP_WORD);
    EXPECT_EQ(editor->GetMarginType(0), wxSTC_MARGIN_NUMBER);
    // The width is compared after FromDIP, so the check also holds on a display with another scale
    // factor.
    EXPECT_EQ(editor->GetMarginWidth(0), editor->FromDIP(25));
    EXPECT_EQ(editor->StyleGetForeground(wxSTC_H_TAG), wxColour(128, 0, 128));
    EXPECT_EQ(editor->StyleGetForeground(wxSTC_H_DOUBLESTRING), wxColour(0, 0, 255));
    EXPECT_EQ(editor->StyleGetForeground(wxSTC_H_COMMENT), wxColour(70, 130, 180));
    EXPECT_EQ(editor->StyleGetForeground(wxSTC_H_ENTITY), wxColour(255, 0, 0));
    EXPECT_TRUE(dialog.GetWindowStyle() & wxRESIZE_BORDER);
    EXPECT_TRUE(dialog.GetWindowStyle() & wxMAXIMIZE_BOX);
    EXPECT_FALSE(dialog.GetWindowStyle() & wxMINIMIZE_BOX);
    // Select All takes the whole code.
    editor->SetSelection(0, 0);
    wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
    // The command is sent to the dialog and not to the editor, so it is the dialog's handling that
    // has to reach the code.
    dialog.ProcessWindowEvent(selectAll);
    EXPECT_EQ(editor->GetSelectedText(), dialog.m_strHtml);
    dialog.OnOK();
    // OnOK copies the editor's text back into m_strHtml, which is where a caller reads the result.
    EXPECT_EQ(dialog.m_strHtml, editor->GetText());
}

TEST_F(ScriptRowsTest, AnchorAndTimerRowsStoreWhatIsTyped)
{
    CWebBookmark* anchor = AddObject(m_index, new CWebBookmark, "Anchor1", wxRect(20, 200, 16, 16));
    anchor->m_strName = wxS("anchor1");
    ShowObject(anchor);
    EXPECT_EQ(Row(ScriptRows::AnchorName)->GetValueAsString(), "anchor1");
    // The quotes are stored as typed, with no escaping at this stage.
    ASSERT_TRUE(Type(ScriptRows::AnchorName, wxS("top \"of\" page")));
    EXPECT_EQ(anchor->m_strName, "top \"of\" page");
    // The object's name stays.
    EXPECT_EQ(anchor->m_strID, "Anchor1");
    // An anchor has no opacity row; looking it up by name gives null.
    EXPECT_EQ(Grid()->GetPropertyByName("Opacity"), nullptr);
    EXPECT_EQ(Checkpoints(), 1u);

    CWebTimer* timer = AddObject(m_index, new CWebTimer, "Timer1", wxRect(20, 300, 32, 32));
    ShowObject(timer);
    ASSERT_TRUE(Change(ScriptRows::TimerType, wxVariant(1L)));
    EXPECT_EQ(timer->m_nTimerType, 1);
    ASSERT_TRUE(Type(ScriptRows::Interval, wxS("250")));
    // The typed text "250" arrives in the object as the number 250.
    EXPECT_EQ(timer->m_nInterval, 250);
    ASSERT_TRUE(Change(ScriptRows::AutoStart, wxVariant(false)));
    EXPECT_FALSE(timer->m_bAutoStart);
    EXPECT_NE(Row(ScriptRows::Events), nullptr);
    // Showing the timer started the count anew: three edits, three steps.
    EXPECT_EQ(Checkpoints(), 3u);
    EXPECT_TRUE(timer->HasEvents());
}

TEST_F(ScriptRowsTest, LibraryScriptHasARowForEachParameterByItsType)
{
    // Declared before the object that restores the environment, so it is destroyed after it and
    // the variable never outlives the folder.
    testutil::CTempDir folder;
    const std::string code = wxBase64Encode("<i></i>", 7).utf8_string();
    // Gives one parameter for each kind of row. In Choice the backslash keeps a bar inside an
    // option, so a|b\|c|d means the three options a, b|c and d. Position has the label of a common
    // row, and Other spells its type with a capital I.
    const std::string text =
        "<l><JAVASCRIPT name=\"Rows\" copyright=\"(c) Us\" usediv=\"1\" code=\"" + code + "\">"
        "<PARAM name=\"Edit\" type=\"edit\" var=\"$E$\" value=\"text\"/>"
        "<PARAM name=\"Colour\" type=\"color\" var=\"$C$\" value=\"#00ff00\"/>"
        "<PARAM name=\"Flash\" type=\"flashcolor\" var=\"$F$\" value=\"0xff00aa\"/>"
        "<PARAM name=\"Font\" type=\"font\" var=\"$N$\" value=\"Arial\"/>"
        "<PARAM name=\"Address\" type=\"url\" var=\"$U$\" value=\"#\"/>"
        "<PARAM name=\"Choice\" type=\"enum\" var=\"$X$\" value=\"b|c\" enum=\"a|b\\|c|d\"/>"
        "<PARAM name=\"Picture\" type=\"image\" var=\"$I$\" value=\"dot.png\"/>"
        "<PARAM name=\"Position\" type=\"edit\" var=\"$P$\" value=\"same label as a row\"/>"
        "<PARAM name=\"Other\" type=\"Image\" var=\"$O$\" value=\"kept\"/>"
        "</JAVASCRIPT></l>";
    {
        // The inner block closes the file before the script is loaded from it.
        wxFFile file(folder.File("js.dat"), "wb");
        ASSERT_TRUE(file.IsOpened() && file.Write(text.data(), text.size()) == text.size());
    }
    const char* old = std::getenv("BRISEL_RESOURCES_DIR");
    const std::string saved = old ? old : "";
    setenv("BRISEL_RESOURCES_DIR", folder.Path().utf8_string().c_str(), 1);
    // Restores the variable from its destructor, so this also happens when a failed ASSERT leaves
    // the test early. The had flag tells an unset variable from an empty one.
    struct CRestore
    {
        std::string value;
        bool had;
        ~CRestore() { had ? setenv("BRISEL_RESOURCES_DIR", value.c_str(), 1) : unsetenv("BRISEL_RESOURCES_DIR"); }
    } restore{saved, old != nullptr};

    CWebJavaScript* script = AddObject(m_index, new CWebJavaScript, "JavaScript1", wxRect(20, 400, 200, 60));
    // Comes after the variable is set, since the script "Rows" is looked up in the library of that
    // folder.
    script->Initialize("Rows", true);
    ShowObject(script);
    EXPECT_EQ(Row(ScriptRows::Copyright)->GetValueAsString(), "(c) Us");
    EXPECT_FALSE(Row(ScriptRows::Copyright)->IsEnabled());
    EXPECT_EQ(Row(ScriptRows::ScriptName)->GetValueAsString(), "Rows");
    // The prefix keeps the script's parameters apart from the inspector's own rows: a parameter
    // called Position gets a name of its own though its label is the plain word.
    const wxString prefix = ScriptRows::OptionPrefix;
    for (const char* name : {"Edit", "Colour", "Flash", "Font", "Address", "Choice", "Picture", "Position"})
        EXPECT_NE(Row(prefix + name), nullptr) << name;
    // The type is compared with its case: "image" gives a row and "Image" gives none.
    EXPECT_EQ(Grid()->GetPropertyByName(prefix + "Other"), nullptr);
    EXPECT_EQ(Row(prefix + "Choice")->GetValueAsString(), "b|c");
    EXPECT_EQ(Row(prefix + "Position")->GetLabel(), "Position");

    ASSERT_TRUE(Type(prefix + "Edit", wxS("a|b \"c\"")));
    // The parameter is named "Edit" and asked for as "edit": the lookup ignores case.
    EXPECT_EQ(script->GetParameterValue("edit"), wxS("a|b \"c\""));
    ASSERT_TRUE(Change(prefix + "Colour", WXVARIANT(wxColour(255, 0, 16))));
    // 255, 0 and 16 are FF, 00 and 10 in hexadecimal, written with a # for this type.
    EXPECT_EQ(script->GetParameterValue("Colour"), "#FF0010");
    ASSERT_TRUE(Change(prefix + "Flash", WXVARIANT(wxColour(0, 171, 205))));
    // A flashcolor takes the 0x form instead: 0, 171 and 205 are 00, AB and CD.
    EXPECT_EQ(script->GetParameterValue("Flash"), "0x00ABCD");
    // The row is set by position and the parameter stores the text: position 0 is a, 1 is b|c and
    // 2 is d.
    ASSERT_TRUE(Change(prefix + "Choice", wxVariant(2L)));
    EXPECT_EQ(script->GetParameterValue("Choice"), "d");
    ASSERT_TRUE(Type(prefix + "Address", wxS("https://example.com/?a=1&b=2")));
    EXPECT_EQ(script->GetParameterValue("Address"), "https://example.com/?a=1&b=2");
    ASSERT_TRUE(Type(prefix + "Position", wxS("kept apart")));
    EXPECT_EQ(script->GetParameterValue("Position"), "kept apart");
    // Editing the parameter called Position has not moved the script.
    EXPECT_EQ(script->m_rect, wxRect(20, 400, 200, 60));
    // A picture parameter takes no other file.
    ASSERT_TRUE(Type(prefix + "Picture", folder.File("notes.txt")));
    EXPECT_EQ(script->GetParameterValue("Picture"), wxString());
    // The capital JPG is accepted, and the file is never created here, so the name alone decides.
    ASSERT_TRUE(Type(prefix + "Picture", folder.File("photo.JPG")));
    EXPECT_EQ(script->GetParameterValue("Picture"), folder.File("photo.JPG"));
    EXPECT_TRUE(m_doc.IsModified());
    // Eight edits were applied above and seven checkpoints are expected, so an edit the grid
    // accepts does not have to leave one.
    EXPECT_EQ(Checkpoints(), 7u);
}

// In German: the rows carry their German labels, a place is chosen by its
// German name, and each edit is still one checkpoint.
TEST_F(ScriptRowsTest, SnippetAndTimerRowsInGerman)
{
    // Made before the switch to German, so a failed ASSERT also brings English back and later
    // tests see the usual labels.
    struct CEnglishAtTheEnd
    {
        ~CEnglishAtTheEnd()
        {
            // The setting comes first because LoadLanguage loads the language it names.
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Stops here if the German texts did not load; the label checks below would otherwise fail
    // without showing why.
    ASSERT_EQ(wxGetTranslation("Enter your HTML code here."), wxString::FromUTF8("Geben Sie hier Ihren HTML-Code ein."));
    ShowObject(m_snippet);
    EXPECT_EQ(Row(ScriptRows::Type)->GetLabel(), "Typ");
    EXPECT_EQ(Row(ScriptRows::Description)->GetLabel(), "Beschreibung");
    const int end = Row(ScriptRows::Type)->GetChoices().Index(wxS("Ende der Seite"));
    // The position of the German label must equal the stored constant, since the row is set by
    // position and the object keeps the number.
    ASSERT_EQ(end, CWebHtml::TypeEndOfPage);
    ASSERT_TRUE(Change(ScriptRows::Type, wxVariant(static_cast<long>(end))));
    EXPECT_EQ(m_snippet->m_nType, CWebHtml::TypeEndOfPage);
    testutil::SaveScreenshot(m_frame, "snippets", "inspector.snippet-german");

    CWebTimer* timer = AddObject(m_index, new CWebTimer, "Timer1", wxRect(20, 300, 32, 32));
    ShowObject(timer);
    EXPECT_EQ(Row(ScriptRows::TimerType)->GetLabel(), "Typ");
    EXPECT_EQ(Row(ScriptRows::AutoStart)->GetLabel(), "Automatisch starten");
    ASSERT_TRUE(Change(ScriptRows::TimerType, wxVariant(static_cast<long>(
                                                 Row(ScriptRows::TimerType)->GetChoices().Index(wxS("Einmalig"))))));
    EXPECT_EQ(timer->m_nTimerType, CWebTimer::TypeTimeout);
    // Showing the timer began a new count, so the snippet's edit is not in it.
    EXPECT_EQ(Checkpoints(), 1u);
    // What is published does not depend on the language.
    EXPECT_TRUE(timer->GetHTMLCode(false).Contains(wxS("setTimeout")));
}
