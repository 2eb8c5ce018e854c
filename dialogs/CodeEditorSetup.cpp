/*
 * Builds the styled text controls that show markup or CSS, and refills the read-only one. Both
 * creators run their control through SetupColours, which sets the common font, wrapping, margins
 * and lexer colours. What a creator sets before that call is spread to the other styles, and what
 * it sets afterwards overrides the common set-up.
 */
#include "dialogs/CodeEditorSetup.h"

#include "app/ScreenScale.h"

#include <wx/settings.h>
#include <wx/stc/stc.h>

namespace
{
void SetupColours(wxStyledTextCtrl* editor, bool css)
{
    editor->StyleSetFont(wxSTC_STYLE_DEFAULT, wxFont(wxFontInfo(ScaleFont(10)).Family(wxFONTFAMILY_MODERN)));
    editor->SetMarginType(0, wxSTC_MARGIN_NUMBER);
    editor->SetWrapMode(wxSTC_WRAP_WORD);
    for (int i = 0; i <= 30; ++i)
        editor->IndicatorSetStyle(i, wxSTC_INDIC_HIDDEN);
    // Copies the default style to every other style, so the font must be set before it and the
    // token colours after it; a colour set earlier would be lost.
    editor->StyleClearAll();
    for (int margin = 0; margin < 3; ++margin)
        editor->SetMarginWidth(margin, 0);
    if (css)
    {
        editor->SetLexer(wxSTC_LEX_CSS);
        editor->StyleSetForeground(wxSTC_CSS_IDENTIFIER, wxColour(128, 0, 128));
        editor->StyleSetForeground(wxSTC_CSS_VALUE, wxColour(0, 0, 255));
        editor->StyleSetForeground(wxSTC_CSS_COMMENT, wxColour(70, 130, 180));
        editor->StyleSetForeground(wxSTC_CSS_DOUBLESTRING, wxColour(0, 0, 255));
        editor->StyleSetForeground(wxSTC_CSS_SINGLESTRING, wxColour(0, 0, 255));
        return;
    }
    editor->SetLexer(wxSTC_LEX_HTML);
    editor->StyleSetForeground(wxSTC_H_DOUBLESTRING, wxColour(0, 0, 255));
    editor->StyleSetForeground(wxSTC_H_SINGLESTRING, wxColour(0, 0, 255));
    editor->StyleSetForeground(wxSTC_H_ENTITY, wxColour(255, 0, 0));
    editor->StyleSetForeground(wxSTC_H_TAG, wxColour(128, 0, 128));
    editor->StyleSetForeground(wxSTC_H_TAGUNKNOWN, wxColour(128, 0, 128));
    editor->StyleSetForeground(wxSTC_H_ATTRIBUTE, wxColour(0, 0, 0));
    editor->StyleSetForeground(wxSTC_H_ATTRIBUTEUNKNOWN, wxColour(0, 0, 0));
    editor->StyleSetForeground(wxSTC_H_COMMENT, wxColour(70, 130, 180));
}
} // namespace

wxStyledTextCtrl* CreateCodeEditor(wxWindow* parent, int id, bool css, bool lineNumbers)
{
    wxStyledTextCtrl* editor =
        new wxStyledTextCtrl(parent, id, wxDefaultPosition, wxSize(-1, 120), wxBORDER_THEME);
    SetupColours(editor, css);
    if (lineNumbers)
    {
        // Must follow SetupColours, which sets this margin's width to 0.
        editor->SetMarginWidth(0, editor->FromDIP(25));
        editor->StyleSetForeground(wxSTC_STYLE_LINENUMBER, wxColour(75, 75, 75));
        editor->StyleSetBackground(wxSTC_STYLE_LINENUMBER, wxColour(220, 220, 220));
    }
    return editor;
}

wxStyledTextCtrl* CreateHtmlPreview(wxWindow* parent, int id)
{
    wxStyledTextCtrl* preview = new wxStyledTextCtrl(parent, id, wxDefaultPosition, wxSize(800, 250), wxBORDER_SIMPLE);
    // Set before SetupColours so that StyleClearAll spreads the dialog grey to the token styles
    // too; set later, the text would keep another background than the empty area.
    preview->StyleSetBackground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetupColours(preview, false);
    preview->SetReadOnly(true);
    return preview;
}

void SetPreviewText(wxStyledTextCtrl* preview, const wxString& text)
{
    if (!preview)
        return;
    preview->Freeze();
    // The control ignores SetText while it is read-only, so the lock is lifted just for the
    // replacement.
    preview->SetReadOnly(false);
    preview->SetText(text);
    preview->SetReadOnly(true);
    preview->Thaw();
}
