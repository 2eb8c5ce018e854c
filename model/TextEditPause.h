// A pause of the edit in place of a text while the project is written or
// shown and stays open (a save, Save As, a backup copy, a template, a
// publish, a preview): the words typed become the project's when it begins,
// and the editor opens again with its caret and selection where they were
// when it ends, so that the designer types on as before. Pauses nest; the
// outermost one opens the editor again. Without a window (a project read or
// written off the screen) it does nothing.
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
