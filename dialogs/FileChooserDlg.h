// CFileChooserDlg: the toolkit's file chooser whose answer can also be given
// with SetPath (or SetPaths, for a chooser of several files) while it is not
// shown (as a test answers it through ShowModalDialog): the native chooser
// only learns a path once the user picks one in it.
#pragma once

#include <wx/filedlg.h>

class CFileChooserDlg : public wxFileDialog
{
public:
    using wxFileDialog::wxFileDialog;

    void SetPath(const wxString& path) override
    {
        wxFileDialog::SetPath(path);
        m_strAnswer = path;
    }
    wxString GetPath() const override { return m_strAnswer.empty() ? wxFileDialog::GetPath() : m_strAnswer; }
    void SetPaths(const wxArrayString& paths) { m_arrAnswers = paths; }
    void GetPaths(wxArrayString& paths) const override
    {
        if (m_arrAnswers.empty())
            wxFileDialog::GetPaths(paths);
        else
            paths = m_arrAnswers;
    }

private:
    wxString m_strAnswer;
    wxArrayString m_arrAnswers;
};
