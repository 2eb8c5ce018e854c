// The edit in place of a text across the writes that keep the project open
// (a save, the auto-backup's copy, a template, a publish, a preview), and
// its end. A write borrows the editor's words for the text and gives the
// text its own back after: the editor, its caret, selection and history go
// on untouched, and the page's undo step of the edit is taken once, when the
// edit ends. An edit that ends with the words a save wrote leaves the
// project as saved.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "model/BriselDoc.h"
#include "model/PageChange.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
bool SameBytes(const wxMemoryBuffer& a, const wxMemoryBuffer& b)
{
    return a.GetDataLen() == b.GetDataLen() &&
           (a.GetDataLen() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetDataLen()) == 0);
}

wxMemoryBuffer WordsOf(wxRichTextBuffer& buffer)
{
    wxMemoryBuffer words(0);
    CRichTextXmlHandler::SaveBuffer(buffer, words);
    return words;
}

// The text holds words, as the end of an edit gives them to it.
void GiveWords(CWebText& text, const wxMemoryBuffer& words)
{
    wxRichTextBuffer& own = text.GetBuffer();
    own.Clear();
    own.ClearStyleStack();
    CRichTextXmlHandler::LoadBuffer(own, words.GetData(), words.GetDataLen());
    own.SetStyleSheet(text.GetStyleSheet());
    own.Invalidate(wxRICHTEXT_ALL);
}
} // namespace

void CBriselCanvas::KillEditFocus()
{
    // The text takes its edited text back; the editor is gone afterwards.
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
        return;
    // Words that a save wrote while the edit went on are the project
    // file's: the edit that ends with them keeps its undo step, but the
    // project stays as saved. (Every change in the editor marks the project
    // at once, so an unmarked project holds the words saved last.)
    CBriselDoc* doc = editor->m_pOwner ? editor->m_pOwner->m_pDoc : nullptr;
    const bool asSaved = doc && !doc->IsModified() && m_nSavedWordsSerial == m_nTextEditorSerial &&
                         SameBytes(WordsOf(editor->GetBuffer()), m_savedWords);
    editor->SaveAndDestroy();
    if (asSaved)
        doc->Modify(false);
}

void CBriselCanvas::PauseTextEdit()
{
    if (m_nTextEditPauses++ > 0)
        return;
    m_pausedEdit = SPausedEdit();
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    CWebText* text = editor ? editor->m_pOwner : nullptr;
    if (!text)
        return;
    SPausedEdit& paused = m_pausedEdit;
    paused.text = text;
    paused.serial = m_nTextEditorSerial;
    paused.editing = text->m_bEditing;
    paused.assetsModified = text->m_bAssetsModified;
    paused.filesModified = text->m_bFilesModified;
    paused.projectModified = text->m_pDoc && text->m_pDoc->IsModified();
    paused.lent = WordsOf(editor->GetBuffer());
    paused.own = WordsOf(text->GetBuffer());
    paused.lentOthers = !SameBytes(paused.lent, paused.own);
    if (paused.lentOthers)
    {
        GiveWords(*text, paused.lent);
        // What the text publishes (its picture) is made anew from them.
        text->SetModifiedAssets(true);
    }
    // Written, generated and drawn as a text that is not edited.
    text->m_bEditing = false;
}

void CBriselCanvas::ResumeTextEdit()
{
    if (m_nTextEditPauses == 0 || --m_nTextEditPauses > 0)
        return;
    const SPausedEdit paused = std::exchange(m_pausedEdit, SPausedEdit());
    CWebText* text = paused.text;
    CHtmlRichTextCtrl* editor = text ? GetShownTextEditor(paused.serial) : nullptr;
    // The edit ended meanwhile (the project closed, or the text left its
    // page): its words went with it.
    if (!editor || editor->m_pOwner != text)
        return;
    text->m_bEditing = paused.editing;
    if (!SameBytes(WordsOf(text->GetBuffer()), paused.lent))
    {
        ReopenChangedEdit(editor, text, paused.projectModified);
        return;
    }
    if (paused.lentOthers)
    {
        GiveWords(*text, paused.own);
        text->m_bAssetsModified = paused.assetsModified;
        text->m_bFilesModified = paused.filesModified;
    }
    // A save wrote the words: the project it left unmarked holds them.
    CBriselDoc* doc = text->m_pDoc;
    if (doc && paused.projectModified && !doc->IsModified())
    {
        m_nSavedWordsSerial = paused.serial;
        m_savedWords = paused.lent;
    }
}

void CBriselCanvas::ReopenChangedEdit(CHtmlRichTextCtrl* editor, CWebText* text, bool projectModified)
{
    const long caret = editor->GetInsertionPoint();
    const bool selected = editor->HasSelection();
    const wxRichTextRange selection = editor->GetSelectionRange();
    CBriselDoc* doc = text->m_pDoc;
    const bool saved = doc && projectModified && !doc->IsModified();
    // The editor goes without handing its words back: the text has newer.
    editor->DropEdit();
    SetTextEditor(nullptr);
    editor->Destroy();
    CPageChange change(doc, text->m_pPageItem);
    text->m_bPendingSize = true;
    text->m_bMinSizeDone = false;
    text->Invalidate();
    change.Commit(CPageChange::Refresh);
    // The file holds the words just changed.
    if (saved)
        doc->Modify(false);
    if (!m_pView || text->m_pDoc != m_pView->GetBriselDoc() || text->m_pPageItem != m_pView->GetCurrentPageItem())
        return;
    text->OnOpen(m_pView);
    CHtmlRichTextCtrl* again = GetShownTextEditor();
    if (!again)
        return;
    const long last = again->GetLastPosition();
    again->SetInsertionPoint(std::clamp(caret, 0L, last));
    if (selected)
        again->SetSelectionRange(wxRichTextRange(std::clamp(selection.GetStart(), 0L, last),
                                                 std::clamp(selection.GetEnd(), 0L, last)));
}
