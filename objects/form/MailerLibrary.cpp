/*
 * Copies a fixed set of script files from the resources into a folder, replacing those already
 * there.
 */
#include "objects/form/MailerLibrary.h"

#include "core/Resources.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

bool CopyMailerLibrary(const wxString& folder)
{
    static const wxChar* const files[] = {wxS("PHPMailer.php"), wxS("SMTP.php"), wxS("Exception.php")};
    const wxString source = GetResourcesFolder() + wxFileName::GetPathSeparator() + wxS("library") +
                            wxFileName::GetPathSeparator() + wxS("phpmailer");
    // Silences wxWidgets' own error messages until the function returns, so the result is the only
    // sign of a failure.
    wxLogNull quiet;
    bool all = true;
    for (const wxChar* file : files)
    {
        const wxString from = source + wxFileName::GetPathSeparator() + file;
        if (!wxFileExists(from) || !wxCopyFile(from, wxFileName(folder, file).GetFullPath(), true))
            all = false;
    }
    return all;
}
