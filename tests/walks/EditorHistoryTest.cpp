// The history of a text edited in place, in the real main window, across
// what writes the project while the edit goes on: Ctrl+S, Save As, the
// auto-backup's copy on its real timer, and the copy that waited under a
// dialog of the editor. Undo in the editor works as before the write, the
// toolbar's Undo with it; ending the edit takes one undo step of the page
// for all that was typed, and the project is marked only when it holds
// words no save wrote. A save that renames a file a link of the text names
// gives the edit the new name.
#include "EditedTextSite.h"

#include "commands/CommandIds.h"
#include "core/ModalDialog.h"
#include "objects/text/RichTextLink.h"

#include <wx/aui/auibar.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>

namespace
{
using editedtext::kOpened;
using editedtext::TextOfProjectFile;
using testutil::WaitFor;

class EditorHistory;

// What writes the project while the text is edited.
struct SWrite
{
    const char* name;
    // Writes the project; the words typed before are " one two", or
    // " one" when the write types " two" itself.
    void (EditorHistory::*write)();
    bool typesItself;
    // Whether the project holds the words in its file afterwards (a save).
    bool saves;
};

void PrintTo(const SWrite& row, std::ostream* out)
{
    *out << row.name;
}

class EditorHistory : public EditedTextSite, public ::testing::WithParamInterface<SWrite>
{
public:
    void Nothing() {}

    void CtrlS()
    {
        Key('S', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    }

    void SaveAs()
    {
        const wxString copy = m_home.File("work/copy.brs");
        m_answer = [copy](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (!chooser)
                return static_cast<int>(wxID_CANCEL);
            testutil::AnswerFileDialog(chooser, copy);
            return static_cast<int>(wxID_OK);
        };
        Key('S', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_TRUE(WaitFor([&] { return Doc()->GetFilename() == copy && !Doc()->IsModified(); })) << "saved as";
        m_strPath = copy;
    }

    void AutoBackup()
    {
        StartFastBackupTimer();
        EXPECT_TRUE(WaitFor([&] { return wxFileName::FileExists(BackupPath()); })) << "the copy was written";
        StopBackupTimer();
        EXPECT_TRUE(TextOfProjectFile(BackupPath()).Contains(" one two")) << TextOfProjectFile(BackupPath());
    }

    // The link dialog of the editor stays up across the backup's minute
    // and is closed; then " two" is typed and the project saved.
    void DialogAcrossTheBackupThenCtrlS()
    {
        int shown = 0;
        m_answer = [&](wxDialog& dialog) {
            ++shown;
            dialog.CallAfter([&] {
                StartFastBackupTimer();
                EXPECT_TRUE(WaitFor([&] { return BackupTicks() >= BackupPeriod() + 2; })) << "the copy fell due";
                EXPECT_FALSE(wxFileName::FileExists(BackupPath())) << "the copy waits for the dialog";
                dialog.EndModal(wxID_CANCEL);
            });
            return dialog.ShowModal();
        };
        EXPECT_TRUE(Command(ID_INSERT_LINK));
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(WaitFor([&] { return wxFileName::FileExists(BackupPath()); })) << "the copy was written";
        StopBackupTimer();
        m_answer = nullptr;
        CHtmlRichTextCtrl* editor = Canvas()->GetShownTextEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetInsertionPointEnd();
        Type(editor, " two");
        CtrlS();
    }

protected:
    // Opens the editor and types " one two" before the write (" one" when
    // the write types the rest).
    CHtmlRichTextCtrl* TypeAndWrite()
    {
        CHtmlRichTextCtrl* editor = OpenEditor();
        if (!editor)
            return nullptr;
        editor->SetInsertionPointEnd();
        Type(editor, GetParam().typesItself ? " one" : " one two");
        (this->*GetParam().write)();
        return editor;
    }

    bool ToolbarUndoEnabled()
    {
        FlushIdle();
        return m_frame->GetMainToolBar()->GetToolEnabled(ID_UNDO);
    }
};

using H = EditorHistory;
const SWrite kWrites[] = {
    {"NoWrite", &H::Nothing, false, false},
    {"CtrlS", &H::CtrlS, false, true},
    {"SaveAs", &H::SaveAs, false, true},
    {"AutoBackup", &H::AutoBackup, false, false},
    {"DialogAcrossTheBackupThenCtrlS", &H::DialogAcrossTheBackupThenCtrlS, true, true},
};
} // namespace

// Undo and redo in the editor after the write take back and bring back the
// words typed before it, one word at a time, as without the write; the
// toolbar's Undo is enabled throughout.
TEST_P(EditorHistory, UndoInTheEditorWorksAsBeforeTheWrite)
{
    const wxString words = wxString(kOpened) + " one two";
    CHtmlRichTextCtrl* editor = TypeAndWrite();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on in the same editor";
    EXPECT_EQ(editor->GetValue(), words);
    EXPECT_EQ(editor->GetInsertionPoint(), editor->GetLastPosition());
    EXPECT_TRUE(ToolbarUndoEnabled());
    testutil::SaveScreenshot(m_frame, "editor-history", wxString("after-") + GetParam().name);

    Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return editor->GetValue() == wxString(kOpened) + " one"; })) << editor->GetValue();
    EXPECT_TRUE(Doc()->IsModified()) << "the words differ from those written";
    Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return editor->GetValue() == kOpened; })) << editor->GetValue();
    EXPECT_FALSE(ToolbarUndoEnabled()) << "all that was typed is taken back";
    Key('Y', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return editor->GetValue() == wxString(kOpened) + " one"; })) << editor->GetValue();
}

// Ending the edit after the write takes one undo step of the page for all
// that was typed, and marks the project only when the words are not those
// a save wrote; the page's Undo then takes the typing back.
TEST_P(EditorHistory, EndingTheEditTakesOneStepAndNoMarkOfTheWritesOwn)
{
    const SWrite& row = GetParam();
    const wxString words = wxString(kOpened) + " one two";
    const size_t before = Checkpoints(Page());
    CHtmlRichTextCtrl* editor = TypeAndWrite();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    if (row.saves)
    {
        EXPECT_EQ(TextOfProjectFile(m_strPath), words);
    }

    Key(WXK_ESCAPE, wxMOD_NONE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; })) << "the edit ended";
    EXPECT_EQ(Text()->GetText(), words);
    EXPECT_EQ(Checkpoints(Page()), before + 1) << "one step for the edit";
    EXPECT_EQ(Doc()->IsModified(), !row.saves);
    EXPECT_EQ(TitleMarked(), !row.saves) << m_frame->GetLabel();
    testutil::SaveScreenshot(m_frame, "editor-history", wxString("ended-") + row.name);

    Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return Text() && Text()->GetText() == kOpened; })) << Text()->GetText();
    EXPECT_TRUE(Doc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Writes, EditorHistory, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<SWrite>& info) { return std::string(info.param.name); });

namespace
{
class EditedLinkedText : public EditedTextSite
{
protected:
    // The address of the link on the editor's first word.
    static wxString LinkOfFirstWord(CHtmlRichTextCtrl* editor)
    {
        wxRichTextAttr attr;
        return editor && editor->GetStyle(2, attr) ? CRichTextLink::FromAttributes(attr).m_strURL : wxString();
    }
};
} // namespace

// A save that copies the file a link of the text names into the project's
// folder renames the link in the text it writes: the edit goes on with the
// new name and the typed words, and ends as saved.
TEST_F(EditedLinkedText, ASaveThatRenamesALinkedFileGivesTheEditTheNewName)
{
    GetAppSettings().m_bEnableAssetManagement = true;
    ASSERT_TRUE(wxFileName::Mkdir(m_home.File("elsewhere"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString linked = m_home.File("elsewhere/prices.pdf");
    {
        wxFFile file(linked, "wb");
        ASSERT_TRUE(file.IsOpened() && file.Write(wxString("%PDF-1.4 prices")));
    }
    // The first word links to the file.
    CWebText* text = Text();
    ASSERT_NE(text, nullptr);
    wxRichTextAttr link;
    CRichTextLink("file://" + linked).ApplyTo(link);
    text->GetBuffer().SetStyle(wxRichTextRange(0, 7), link);
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(LinkOfFirstWord(editor), "file://" + linked);
    editor->SetInsertionPointEnd();
    Type(editor, " and typed ones");
    ASSERT_FALSE(HasFatalFailure());
    const wxString words = wxString(kOpened) + " and typed ones";

    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_EQ(TextOfProjectFile(m_strPath), words);
    CHtmlRichTextCtrl* again = Canvas()->GetShownTextEditor();
    ASSERT_NE(again, nullptr) << "the edit goes on";
    EXPECT_EQ(again->GetValue(), words);
    EXPECT_EQ(again->GetInsertionPoint(), again->GetLastPosition());
    const wxString renamed = LinkOfFirstWord(again);
    EXPECT_FALSE(renamed.Contains("elsewhere")) << renamed;
    EXPECT_TRUE(renamed.Contains("prices.pdf")) << renamed;

    Key(WXK_ESCAPE, wxMOD_NONE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_FALSE(Doc()->IsModified()) << "the edit ends as saved";
    wxRichTextAttr attr;
    ASSERT_TRUE(Text()->GetBuffer().GetStyle(2, attr));
    EXPECT_EQ(CRichTextLink::FromAttributes(attr).m_strURL, renamed);
    EXPECT_EQ(Text()->GetText(), words);
}
