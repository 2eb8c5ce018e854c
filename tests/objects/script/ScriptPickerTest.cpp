// The ready-to-use script inserted on the real canvas as a user does it: the
// drag, then the script picker (its rows in the library's order, the first
// chosen), the chosen row's script and wrapper; Cancel, and a library that
// is missing (the message, then an empty picker), leave the page as before.
#include "tests/canvas/CanvasFixture.h"

#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "objects/script/ScriptLibrary.h"
#include "objects/script/WebJavaScript.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"

#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include <cstdlib>

namespace
{
// The resources folder of the test while it lives, with the library given
// (none when empty).
class CPickerLibrary
{
public:
    explicit CPickerLibrary(const std::string& text)
    {
        // getenv returns a pointer into the environment, which a later setenv may invalidate, so
        // the value is copied before the variable is changed.
        const char* old = std::getenv("BRISEL_RESOURCES_DIR");
        // An unset variable is not the same as one set to an empty text; with this flag the
        // destructor can unset it again.
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("BRISEL_RESOURCES_DIR", m_dir.Path().utf8_string().c_str(), 1);
        if (!text.empty())
        {
            // The file closes at the end of this block, so its bytes are written before a picker
            // reads them. With empty text the folder exists but holds no js.dat.
            wxFFile file(m_dir.File("js.dat"), "wb");
            EXPECT_TRUE(file.IsOpened() && file.Write(text.data(), text.size()) == text.size());
        }
    }
    // This body runs before m_dir is destroyed, so the variable stops naming the folder while the
    // folder still exists.
    ~CPickerLibrary()
    {
        if (m_hadOld)
            setenv("BRISEL_RESOURCES_DIR", m_old.c_str(), 1);
        else
            unsetenv("BRISEL_RESOURCES_DIR");
    }
    wxString File() const { return m_dir.File("js.dat"); }

private:
    testutil::CTempDir m_dir;
    std::string m_old;
    bool m_hadOld = false;
};

// Four entries in a fixed order: one has neither name nor code, and "first" differs from "First"
// in case alone but carries the opposite usediv flag.
std::string Library()
{
    // 8 is the length of the text without its terminating null, so the null does not become part
    // of the script.
    const std::string code = wxBase64Encode("<p>x</p>", 8).utf8_string();
    return "<lib><JAVASCRIPT name=\"First\" description=\"the first\" usediv=\"1\" code=\"" + code +
           "\"/><JAVASCRIPT name=\"\" description=\"no name\"/>"
           "<JAVASCRIPT name=\"Second\" description=\"the second\" usediv=\"0\" code=\"" + code +
           "\"/><JAVASCRIPT name=\"first\" description=\"again\" usediv=\"0\"/></lib>";
}
} // namespace

class ScriptPickerTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // Stands in for the modal loop: message boxes are recorded and answered with OK, while a
        // picker has its rows copied before m_answer decides the result. The former runner is kept
        // for TearDown.
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
            {
                m_messages.push_back(message->GetMessage());
                return static_cast<int>(wxID_OK);
            }
            auto* picker = dynamic_cast<CInsertJavaScriptDlg*>(&dialog);
            EXPECT_NE(picker, nullptr);
            // EXPECT_NE records a failure but does not leave the lambda, so the null pointer needs
            // its own way out.
            if (!picker)
                return static_cast<int>(wxID_CANCEL);
            ++m_pickers;
            // Rows are those of the latest picker; an empty list therefore leaves m_rows empty
            // even after an earlier picker had filled it.
            m_rows.clear();
            for (long row = 0; row < picker->m_pListCtrl->GetItemCount(); ++row)
                m_rows.push_back(picker->m_pListCtrl->GetItemText(row, 0) + "|" +
                                 picker->m_pListCtrl->GetItemText(row, 1));
            m_firstSelected = picker->m_pListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
            picker->Show();
            testutil::SaveScreenshot(picker, "snippets", wxString::Format("script-picker%d", m_pickers));
            picker->Hide();
            return m_answer ? m_answer(*picker) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The installed lambda holds this fixture's pointer, so it has to be replaced before the
        // fixture goes.
        SetModalDialogRunner(m_previous);
        CanvasFixture::TearDown();
    }
    // The objects the tool added.
    size_t Insert()
    {
        // The result is a difference of unsigned counts: 0 when the page gained nothing, 1 after
        // one insertion.
        const size_t before = page().m_arrObjects.size();
        CBaseTool::g_toolType = 16029;
        Drag(wxPoint(400, 400), wxPoint(600, 480));
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        return page().m_arrObjects.size() - before;
    }

    ModalDialogRunner m_previous;
    std::function<int(CInsertJavaScriptDlg&)> m_answer;
    std::vector<wxString> m_messages;
    std::vector<wxString> m_rows;
    // GetNextItem gives -1 when no row is selected, so -2 still means that no picker has been
    // seen.
    long m_firstSelected = -2;
    int m_pickers = 0;
};

TEST_F(ScriptPickerTest, ChosenRowGivesTheScriptAndItsWrapper)
{
    CPickerLibrary library(Library());
    // OK at once: the first script, with its flag.
    m_answer = [](CInsertJavaScriptDlg&) { return static_cast<int>(wxID_OK); };
    ASSERT_EQ(Insert(), 1u);
    EXPECT_EQ(m_rows, (std::vector<wxString>{"First|the first", "|no name", "Second|the second", "first|again"}));
    EXPECT_EQ(m_firstSelected, 0);
    auto* script = wxDynamicCast(page().m_arrObjects.back(), CWebJavaScript);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->m_strScriptName, "First");
    EXPECT_TRUE(script->m_bUseDiv);
    // The drag in Insert runs from (400, 400) to (600, 480), hence 200 by 80.
    EXPECT_EQ(script->m_rect.GetSize(), wxSize(200, 80));
    EXPECT_TRUE(doc->IsModified());

    // Another row: its name and its own flag; the last row shares the
    // first's name, whose script (the first) gives the flag.
    for (const auto& c : {std::make_pair(2L, false), std::make_pair(3L, true)})
    {
        // The reference to c is good for this pass of the loop, and Insert runs the lambda within
        // the same pass.
        m_answer = [&c](CInsertJavaScriptDlg& picker) {
            picker.m_pListCtrl->SetItemState(c.first, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            return static_cast<int>(wxID_OK);
        };
        ASSERT_EQ(Insert(), 1u);
        script = wxDynamicCast(page().m_arrObjects.back(), CWebJavaScript);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->m_strScriptName, c.first == 2 ? "Second" : "first");
        // Row 3 has usediv 0 itself, so true can come only from "First", found by name without
        // regard to case.
        EXPECT_EQ(script->m_bUseDiv, c.second) << c.first;
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ScriptPickerTest, CancelAndAMissingLibraryLeaveThePageAsItWas)
{
    const auto before = PageBytes();
    {
        CPickerLibrary library(Library());
        // With no answer set, the runner returns Cancel.
        m_answer = nullptr;
        EXPECT_EQ(Insert(), 0u);
        EXPECT_EQ(m_pickers, 1);
        EXPECT_TRUE(PageBytes() == before);
    }
    // The first library ended with the block above and put the variable back, so this one saves
    // the original value and not a deleted folder.
    CPickerLibrary missing("");
    m_answer = [](CInsertJavaScriptDlg&) { return static_cast<int>(wxID_OK); };
    EXPECT_EQ(Insert(), 0u);
    // An assertion, because the next check reads element 0.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0],
              wxString::Format("Javascripts could not be loaded!\nMake sure the file %s exists.", missing.File()));
    EXPECT_TRUE(m_rows.empty());
    // One picker from the cancelled insertion and one that still opens, empty, after the message;
    // OK in it inserts nothing.
    EXPECT_EQ(m_pickers, 2);
    EXPECT_TRUE(PageBytes() == before);
}
