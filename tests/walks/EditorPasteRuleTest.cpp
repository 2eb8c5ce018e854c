// The rule of Paste while a text is edited in place, in the real main
// window: it follows the clipboard as last seen, asked without waiting,
// and a copy in the editor (by the keyboard or by its context menu's
// Copy, which reaches the editor itself) offers Paste at once.
#include "EditedTextSite.h"

#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>

namespace
{
using testutil::WaitFor;

class EditorPasteRule : public EditedTextSite
{
protected:
    bool ToolbarPaste()
    {
        FlushIdle();
        return m_frame->GetMainToolBar()->GetToolEnabled(wxID_PASTE);
    }

    // What the editor's context menu shows for its Paste item.
    static bool MenuPaste(CHtmlRichTextCtrl* editor)
    {
        wxUpdateUIEvent update(wxID_PASTE);
        update.Enable(false);
        update.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(update);
        return update.GetEnabled();
    }
};

} // namespace

TEST_F(EditorPasteRule, FollowsTheEditorsCopiesByKeyAndByItsContextMenu)
{
    // Nothing on the clipboard to begin with.
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Canvas()->ClipboardMayHaveChanged();
    EXPECT_TRUE(WaitFor([&] { return !ToolbarPaste(); })) << "nothing to paste";
    EXPECT_FALSE(MenuPaste(editor));

    // The context menu's Copy, as the menu sends it to the editor.
    editor->SetSelection(0, 7);
    wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
    copy.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(copy);
    EXPECT_TRUE(WaitFor([&] { return ToolbarPaste(); })) << "the copied words can be pasted";
    EXPECT_TRUE(MenuPaste(editor));

    // Pasted with the keyboard at the end: the words come twice.
    editor->SetInsertionPointEnd();
    Key('V', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return editor->GetValue() == wxString(editedtext::kOpened) + "Opening"; }))
        << editor->GetValue();

    // Emptied by another way: once the clipboard may have changed (the
    // focus back from another program), the rule asks again.
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    Canvas()->ClipboardMayHaveChanged();
    EXPECT_TRUE(WaitFor([&] { return !ToolbarPaste(); })) << "nothing to paste again";
}
