// CBulletsDlg: "Bullets and Numbering", the kind of list and its level for
// the paragraphs of the text being edited. Every kind it offers is one a
// published page shows as an HTML list of the same look: bullets as <ul>,
// numbers, letters and Roman numerals as <ol> with their type.
#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxRichTextAttr;
class wxRichTextListStyleDefinition;
class wxSpinCtrl;
class wxStaticText;

class CBulletsDlg : public wxDialog
{
public:
    // The kinds of list, in the order of the dialog's choice.
    enum EListKind
    {
        ListNone,
        ListBullets,
        ListNumbers,
        ListLowerLetters,
        ListUpperLetters,
        ListLowerRoman,
        ListUpperRoman,
        ListKindCount
    };
    static const int kMaxLevel = 10;

    CBulletsDlg(wxWindow* parent, int kind, int level);

    int GetListKind() const;
    int GetLevel() const; // 1 to kMaxLevel

    // The kind and level of a paragraph's list, read from its attributes
    // (bullet style and left indent); ListNone and 1 for a plain paragraph.
    static int KindOfParagraph(const wxRichTextAttr& paragraph);
    static int LevelOfParagraph(const wxRichTextAttr& paragraph);
    // The list definition for a kind (none for ListNone); the caller owns
    // it. Every level carries the same kind, one indent step deeper.
    static wxRichTextListStyleDefinition* CreateListDefinition(int kind);
    // The sample shown under the choice, e.g. "a. b. c.".
    static wxString Sample(int kind);

    wxChoice* m_pKind = nullptr;
    wxSpinCtrl* m_pLevel = nullptr;
    wxStaticText* m_pSample = nullptr;

private:
    void UpdateControls();
};
