// The code fields of the HTML editors: styled text controls in a fixed-pitch
// font with HTML (or CSS) colouring, and the read-only preview above them.
#pragma once

#include <wx/string.h>

class wxStyledTextCtrl;
class wxWindow;

// A code field for markup (css: for style declarations) with id; with
// lineNumbers its first margin shows the line numbers, 25 pixels wide.
wxStyledTextCtrl* CreateCodeEditor(wxWindow* parent, int id, bool css, bool lineNumbers = false);
// The read-only, word-wrapped preview of generated markup with id.
wxStyledTextCtrl* CreateHtmlPreview(wxWindow* parent, int id);
// Replaces the preview's text in one step, painted once.
void SetPreviewText(wxStyledTextCtrl* preview, const wxString& text);
