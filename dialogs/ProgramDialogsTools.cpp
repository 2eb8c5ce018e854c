// Site tool dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

#include "core/ModalDialog.h"
#include "core/NameHelpers.h"
#include "dialogs/ErrorReportsDlg.h"
#include "dialogs/GlobalReplaceDlg.h"
#include "dialogs/PageWeightDlg.h"
#include "dialogs/SearchIndexDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <vector>

void CProgramDialogs::PageWeight(wxWindow* parent, CBriselPageItem* item, const wxString& folder)
{
    // Without a page item no dialog opens, and the caller is not told.
    if (!item)
        return;
    CPageWeightDlg dialog(parent);
    dialog.m_strFolder = folder;
    dialog.OnInitDialog();
    ShowModalDialog(dialog);
}

void CProgramDialogs::ErrorReports(wxWindow* parent, CBriselPageItem* item, CBriselDoc* doc)
{
    if (!item)
        return;
    CErrorReportsDlg dialog(parent);
    dialog.m_pPageItem = item;
    dialog.m_pDoc = doc;
    dialog.OnInitDialog();
    ShowModalDialog(dialog);
}

// The settings change as a whole or not at all. Cancel and a refused file name both return false
// before the first field is written back, so the caller cannot tell the two apart.
bool CProgramDialogs::SearchIndex(wxWindow* parent, SSearchIndex& settings)
{
    CSearchIndexDlg dialog(parent);
    dialog.m_bGenerateIndex = settings.generate;
    dialog.m_strIndexFile = settings.file;
    dialog.m_nIndexSource = settings.source;
    dialog.m_bAbsoluteLinks = settings.absoluteLinks;
    dialog.m_strBaseURL = settings.baseUrl;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // The dialog's OK refuses such a name; whoever answered in its place
    // is held to the same rule.
    if (!dialog.CheckIndexFile().empty())
        return false;
    settings.generate = dialog.m_bGenerateIndex;
    settings.file = dialog.m_strIndexFile;
    settings.source = dialog.m_nIndexSource;
    settings.absoluteLinks = dialog.m_bAbsoluteLinks;
    settings.baseUrl = dialog.m_strBaseURL;
    return true;
}

// Fills replace with what the user asked for, and only after OK; on false its fields keep their
// former contents.
bool CProgramDialogs::GlobalReplace(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, SReplace& replace)
{
    CGlobalReplaceDlg dialog(parent);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    // The dialog's number becomes a flag: 0 gives false and any other choice gives true.
    replace.entireSite = dialog.m_nFindIn != 0;
    replace.property = dialog.m_nProperty;
    replace.matchCase = dialog.m_bMatchCase;
    replace.wholeWord = dialog.m_bWholeWord;
    replace.colours = dialog.m_nColorKind;
    replace.filter = dialog.m_strFilter;
    // Property 0 takes its old and new values from the two colour members; the other properties
    // take theirs from the text members. Either way the caller receives plain strings.
    if (replace.property == 0)
    {
        // A colour is passed as HTML text, so pure red becomes "#FF0000". A colour that is not set
        // gives an empty string, which keeps GetAsString from being called on an invalid wxColour.
        replace.oldValue = dialog.m_clrOld.IsOk() ? dialog.m_clrOld.GetAsString(wxC2S_HTML_SYNTAX) : wxString();
        replace.newValue = dialog.m_clrNew.IsOk() ? dialog.m_clrNew.GetAsString(wxC2S_HTML_SYNTAX) : wxString();
    }
    else
    {
        replace.oldValue = dialog.m_strOldValue;
        replace.newValue = dialog.m_strNewValue;
    }
    return true;
}

void CProgramDialogs::GetAllPages(CBriselDoc* doc, std::vector<CBriselPageItem*>& pages)
{
    // With a null document the vector is left exactly as the caller passed it.
    if (doc)
        doc->GetAllPages(pages);
}

// Lists the refused IDs one to a line. The 0 given to wxJoin turns escaping off, so a backslash in
// an ID is shown as it is.
void CProgramDialogs::ReplaceRefusedIDs(wxWindow* parent, const wxArrayString& ids)
{
    // IDs name elements and their style rules: the objects keep theirs.
    wxMessageDialog box(parent,
                        _("These IDs are empty or already used on their page; the objects keep their IDs:") + "\n" +
                            wxJoin(ids, '\n', 0),
                        _("Find and Replace"), wxOK | wxICON_INFORMATION);
    ShowModalDialog(box);
}

void CProgramDialogs::ReplaceFinished(wxWindow* parent, int replaced, int pages, const wxArrayString& ids)
{
    // Built in two steps: first the count, then the refused IDs if there are any. Both can appear
    // together, so "Nothing was replaced." may be followed by a list of IDs.
    wxString message;
    // Zero has its own sentence and ignores the page count. Otherwise each number picks its own
    // plural form before the parts are joined: 1 and 1 give "1 replacement on 1 page.", 3 and 1
    // give "3 replacements on 1 page."
    if (replaced == 0)
        message = _("Nothing was replaced.");
    else
        // TRANSLATORS: the first part of "3 replacements on 2 pages."
        message = wxString::Format(_("%s on %s."),
                                   wxString::Format(wxPLURAL("%d replacement", "%d replacements", replaced), replaced),
                                   wxString::Format(wxPLURAL("%d page", "%d pages", pages), pages));
    // IDs name elements and their style rules: the objects keep theirs.
    if (!ids.empty())
        message << "\n\n"
                << _("These IDs are empty or already used on their page; the objects keep their IDs:") << "\n"
                << wxJoin(ids, '\n', 0);
    wxMessageDialog box(parent, message, _("Find and Replace"), wxOK | wxICON_INFORMATION);
    ShowModalDialog(box);
}
