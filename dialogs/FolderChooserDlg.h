// CFolderChooserDlg: the toolkit's folder chooser whose answer can also be
// given with SetPath while it is not shown (as a test answers it through
// ShowModalDialog): the native chooser only learns a folder once the user
// picks one in it.
#pragma once

#include <wx/dirdlg.h>

class CFolderChooserDlg : public wxDirDialog
{
public:
    using wxDirDialog::wxDirDialog;

    void SetPath(const wxString& path) override
    {
        wxDirDialog::SetPath(path);
        m_strAnswer = path;
    }
    wxString GetPath() const override { return m_strAnswer.empty() ? wxDirDialog::GetPath() : m_strAnswer; }

private:
    wxString m_strAnswer;
};
