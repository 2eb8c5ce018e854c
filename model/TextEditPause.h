// A pause of the edit in place of a text while the project is written or
// shown and stays open (a save, Save As, a backup copy, a template, a
// publish, a preview): the words typed are the text's while it lasts, and
// the text has its own back when it ends. The editor stays open throughout
// with its caret, selection and history, so that the designer types and
// undoes on as before; the pause leaves no undo step and no mark of its
// own. Pauses nest; the outermost one counts. Without a window (a project
// read or written off the screen) it does nothing.
#pragma once

class CBriselDoc;
class CBriselUi;

class CTextEditPause
{
public:
    explicit CTextEditPause(CBriselDoc& doc);
    CTextEditPause(CTextEditPause&& other) noexcept;
    ~CTextEditPause();

    CTextEditPause(const CTextEditPause&) = delete;
    CTextEditPause& operator=(const CTextEditPause&) = delete;
    CTextEditPause& operator=(CTextEditPause&&) = delete;

private:
    CBriselUi* m_pUi = nullptr;
};
