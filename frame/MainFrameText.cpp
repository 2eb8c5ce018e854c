// The format toolbar's choices, the style menu, the text format commands and
// the symbol, placeholder-text and link commands: they act on the text being
// edited on the canvas.
#include "frame/MainFrameForward.h"

void CMainFrame::OnFormatStylesSelected(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatStylesSelected, event);
}

void CMainFrame::OnFormatFontSelected(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatFontSelected, event);
}

void CMainFrame::OnFormatSizeSelected(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatSizeSelected, event);
}

void CMainFrame::OnFormatStyle(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatStyle, event);
}

void CMainFrame::OnFormatFonts(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatFonts, event);
}

void CMainFrame::OnFormatStyles(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatStyles, event);
}

void CMainFrame::OnFormatBold(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatBold, event);
}

void CMainFrame::OnFormatItalic(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatItalic, event);
}

void CMainFrame::OnFormatUnderline(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatUnderline, event);
}

void CMainFrame::OnFormatStrikethrough(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatStrikethrough, event);
}

void CMainFrame::OnFormatSuperscript(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatSuperscript, event);
}

void CMainFrame::OnFormatSubscript(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatSubscript, event);
}

void CMainFrame::OnFormatLeft(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatLeft, event);
}

void CMainFrame::OnFormatCenter(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatCenter, event);
}

void CMainFrame::OnFormatRight(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatRight, event);
}

void CMainFrame::OnFormatJustify(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatJustify, event);
}

void CMainFrame::OnFormatTextColor(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatTextColor, event);
}

void CMainFrame::OnFormatBackgroundColor(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatBackgroundColor, event);
}

void CMainFrame::OnFormatRemoveFormatting(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatRemoveFormatting, event);
}

void CMainFrame::OnFormatClearListFormatting(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatClearListFormatting, event);
}

void CMainFrame::OnFormatRemoveLink(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatRemoveLink, event);
}

void CMainFrame::OnFormatUnorderedList(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatUnorderedList, event);
}

void CMainFrame::OnFormatOrderedList(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatOrderedList, event);
}

void CMainFrame::OnFormatBulletsAndNumbering(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatBulletsAndNumbering, event);
}

void CMainFrame::OnFormatIncreaseIndent(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatIncreaseIndent, event);
}

void CMainFrame::OnFormatDecreaseIndent(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatDecreaseIndent, event);
}

void CMainFrame::OnFormatLineSpacing(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFormatLineSpacing, event);
}

void CMainFrame::OnInsertSymbol(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbol, event);
}

void CMainFrame::OnLoremIpsum(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnLoremIpsum, event);
}

void CMainFrame::OnLoremIpsumWords(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnLoremIpsumWords, event);
}

void CMainFrame::OnInsertSymbolBullet(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolBullet, event);
}

void CMainFrame::OnInsertSymbolCopyright(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolCopyright, event);
}

void CMainFrame::OnInsertSymbolEuroSign(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolEuroSign, event);
}

void CMainFrame::OnInsertSymbolPoundSign(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolPoundSign, event);
}

void CMainFrame::OnInsertSymbolRegistered(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolRegistered, event);
}

void CMainFrame::OnInsertSymbolTrademark(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolTrademark, event);
}

void CMainFrame::OnInsertSymbolYenSign(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertSymbolYenSign, event);
}

void CMainFrame::OnInsertLink(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnInsertLink, event);
}

void CMainFrame::OnUpdateFormatStyle(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatStyle, event);
}

void CMainFrame::OnUpdateFormatFonts(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatFonts, event);
}

void CMainFrame::OnUpdateFormatStyles(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatStyles, event);
}

void CMainFrame::OnUpdateFormatBold(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatBold, event);
}

void CMainFrame::OnUpdateFormatItalic(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatItalic, event);
}

void CMainFrame::OnUpdateFormatUnderline(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatUnderline, event);
}

void CMainFrame::OnUpdateFormatStrikethrough(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatStrikethrough, event);
}

void CMainFrame::OnUpdateFormatSuperscript(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatSuperscript, event);
}

void CMainFrame::OnUpdateFormatSubscript(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatSubscript, event);
}

void CMainFrame::OnUpdateFormatLeft(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatLeft, event);
}

void CMainFrame::OnUpdateFormatCenter(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatCenter, event);
}

void CMainFrame::OnUpdateFormatRight(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatRight, event);
}

void CMainFrame::OnUpdateFormatJustify(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatJustify, event);
}

void CMainFrame::OnUpdateFormatColor(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatColor, event);
}

void CMainFrame::OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatBackgroundColor, event);
}

void CMainFrame::OnUpdateRemoveFormatting(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateRemoveFormatting, event);
}

void CMainFrame::OnUpdateFormatRemoveLink(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateFormatRemoveLink, event);
}

void CMainFrame::OnUpdateInsertSymbol(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateInsertSymbol, event);
}

void CMainFrame::OnUpdateInsertLink(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateInsertLink, event);
}
