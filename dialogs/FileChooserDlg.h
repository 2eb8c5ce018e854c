// CFileChooserDlg: the toolkit's file chooser whose answer can also be given
// with SetPath while it is not shown (as a test answers it through
// ShowModalDialog): the native chooser only learns a path once the user
// picks one in it.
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

private:
    wxString m_strAnswer;
};
