// The strip at the top of the main window that tells the user something
// without stopping them (a missing font, a catalogue that could not be
// read): an icon, the text, wrapped to the window's width, and a close
// button. Unlike a message box it never waits for an answer.
#pragma once

#include <wx/panel.h>

class wxStaticText;

class CNoticeBar : public wxPanel
{
public:
    explicit CNoticeBar(wxWindow* parent);

    // Shows text in the bar and the bar in its window.
    void ShowMessage(const wxString& text);
    wxString GetMessage() const { return m_message; }
    // Hides the bar and gives its room back to the window.
    void Dismiss();

private:
    void Relayout();

    wxStaticText* m_pText = nullptr;
    wxString m_message;
};
