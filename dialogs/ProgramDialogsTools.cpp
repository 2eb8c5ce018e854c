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

#include <wx/msgdlg.h>

#include <vector>

namespace
{
// The new IDs an "(ID)" replace would refuse on the pages, worked out the
// way the pages rename: in object order, each new ID cleaned and checked
// against the IDs its page holds at that moment.
wxArrayString RefusedIDs(std::vector<CBriselPageItem*>& pages, const CCanvasDialogs::SReplace& r)
{
    wxArrayString refused;
    for (CBriselPageItem* item : pages)
    {
        CBriselPage& page = item->m_Page;
        std::vector<wxString> ids;
        for (CBriselObject* object : page.m_arrObjects)
            ids.push_back(object ? object->m_strID : wxString());
        wxString filter = r.filter;
        for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
        {
            CBriselObject* object = page.m_arrObjects[i];
            if (!object || !page.IsObjectInFilter(object, filter))
                continue;
            wxString newID;
            if (r.oldValue == "*")
                newID = r.newValue + ids[i];
            else
            {
                newID = ids[i];
                if (ReplaceWithOptions(newID, r.oldValue, r.newValue, r.wholeWord, r.matchCase) == 0)
                    continue;
            }
            newID.Trim(true).Trim(false);
            FixID(newID);
            bool taken = newID.empty();
            for (size_t j = 0; j < ids.size() && !taken; ++j)
                taken = j != i && ids[j] == newID;
            if (taken)
                refused.Add(newID.empty() ? wxString::Format(_("(empty, was %s)"), ids[i]) : newID);
            else
                ids[i] = newID;
        }
    }
    return refused;
}
} // namespace

void CProgramDialogs::PageWeight(wxWindow* parent, CBriselPageItem* item, const wxString& folder)
{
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

bool CProgramDialogs::GlobalReplace(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, SReplace& replace)
{
    CGlobalReplaceDlg dialog(parent);
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = item;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    replace.entireSite = dialog.m_nFindIn != 0;
    replace.property = dialog.m_nProperty;
    replace.matchCase = dialog.m_bMatchCase;
    replace.wholeWord = dialog.m_bWholeWord;
    replace.colours = dialog.m_nColorKind;
    replace.filter = dialog.m_strFilter;
    if (replace.property == 0)
    {
        replace.oldValue = dialog.m_clrOld.IsOk() ? dialog.m_clrOld.GetAsString(wxC2S_HTML_SYNTAX) : wxString();
        replace.newValue = dialog.m_clrNew.IsOk() ? dialog.m_clrNew.GetAsString(wxC2S_HTML_SYNTAX) : wxString();
    }
    else
    {
        replace.oldValue = dialog.m_strOldValue;
        replace.newValue = dialog.m_strNewValue;
    }
    if (replace.property == 6 && doc)
    {
        // IDs name elements and their style rules: a new ID that is empty
        // or taken on its page is not given, and the user hears which.
        std::vector<CBriselPageItem*> pages;
        if (replace.entireSite)
            GetAllPages(doc, pages);
        else if (item)
            pages.push_back(item);
        const wxArrayString refused = RefusedIDs(pages, replace);
        if (!refused.empty())
        {
            wxMessageDialog box(parent,
                                _("These IDs are empty or already used on their page; the objects keep their "
                                  "IDs:") +
                                    "\n" + wxJoin(refused, '\n', 0),
                                _("Find and Replace"), wxOK | wxICON_INFORMATION);
            ShowModalDialog(box);
        }
    }
    return true;
}

void CProgramDialogs::GetAllPages(CBriselDoc* doc, std::vector<CBriselPageItem*>& pages)
{
    if (doc)
        doc->GetAllPages(pages);
}
