/*
 * Walks one page and the pages shown inside it, and lists each finding as a row of object, summary
 * and details. CheckForErrors starts a run by clearing the count, the visited pages and the rows,
 * tests the page's own fields, then hands each object to CheckObject, which calls itself for the
 * objects of a shown page. Findings go through AddRow, which keeps the count. Set m_pPageItem and
 * create the controls before OnInitDialog, which runs the check and then fits the columns.
 */
#include "dialogs/ErrorReportsDlg.h"

#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/KindDescriptor.h"
#include "objects/KindRegistry.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CErrorReportsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CErrorReportsDlg, wxDialog)
wxEND_EVENT_TABLE()

namespace
{
// "<head>" is matched with its closing bracket, so a "<header>" element passes; "<html" and
// "<body" are left open to match tags with attributes too.
bool HasDocumentTag(const wxString& html)
{
    return html.Contains("<html") || html.Contains("<body") || html.Contains("<head>");
}

// Compares with ASCII ranges rather than asking for letters in general, so an accented letter is
// refused.
bool IsWebNameCharacter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

const CBriselPageItem* OwnerItem(const CBriselObject* object, const CBriselPageItem* fallback)
{
    return object->m_pPageItem ? object->m_pPageItem : fallback;
}
} // namespace

CErrorReportsDlg::CErrorReportsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CErrorReportsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CErrorReportsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    m_pList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(400, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    row->Add(m_pList, 1, wxEXPAND, 0);
    m_pList->InsertColumn(0, _("Object"));
    m_pList->InsertColumn(1, _("Problem summary"));
    m_pList->InsertColumn(2, _("Details"));

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALL, 5);
}

void CErrorReportsDlg::OnInitDialog()
{
    CheckForErrors(m_pPageItem);
    if (!m_pList)
        return;
    // The rows must be in the list by now, as the widths are measured from them. The first two
    // columns get the wider of header and contents: a header of 120 pixels over texts of 80 ends
    // at 120.
    for (int column = 0; column < 2; ++column)
    {
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int header = m_pList->GetColumnWidth(column);
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE);
        if (m_pList->GetColumnWidth(column) < header)
            m_pList->SetColumnWidth(column, header);
    }
    m_pList->SetColumnWidth(2, wxLIST_AUTOSIZE);
}

// Counts before looking for the list, so a check without controls still yields GetErrorCount.
void CErrorReportsDlg::AddRow(const wxString& object, const wxString& summary, const wxString& details)
{
    ++m_nErrors;
    if (!m_pList)
        return;
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), object);
    m_pList->SetItem(row, 1, summary);
    m_pList->SetItem(row, 2, details);
}

void CErrorReportsDlg::CheckForInvalidHTML(wxString& html)
{
    if (HasDocumentTag(html))
        AddRow(_("Page"), _("Invalid HTML"), _("Custom HTML may not contain <html> <<head> or <body> tags."));
}

void CErrorReportsDlg::CheckForErrors(CBriselPageItem* item)
{
    m_nErrors = 0;
    m_visited.clear();
    if (m_pList)
        m_pList->DeleteAllItems();
    if (item)
    {
        CBriselPage& page = item->m_Page;
        // The page itself counts as visited from the start: if it shows page B and B shows it
        // back, B's objects are checked and the walk ends there.
        m_visited.insert(item);
        // A page made under another interface language keeps that
        // language's default title: the untranslated one counts as well.
        if (page.m_strTitle.empty() || page.m_strTitle == _("Untitled Page") || page.m_strTitle == "Untitled Page")
            AddRow(_("Page"), _("Invalid page title"), _("The page does not have a meaningful title."));
        // Reports "Index" or "INDEX"; "index" itself and unrelated names pass.
        if (item->m_strName.IsSameAs("index", false) && item->m_strName != "index")
            AddRow(_("Page"), _("Invalid page name"), _("The \"index\" page may not have upper case characters."));
        CheckForInvalidHTML(page.m_strAfterBodyHtml);
        CheckForInvalidHTML(page.m_strHeadHtml);
        CheckForInvalidHTML(page.m_strBeforeBodyEndHtml);
        CheckForInvalidHTML(page.m_strEndOfPageHtml);
        CheckForInvalidHTML(page.m_strStartOfPageHtml);
        if (page.m_strStartOfPageHtml.Contains("<script"))
            AddRow(_("Page"), _("Invalid HTML"),
                   _("You cannot place scripts at the start of the page! Please revise your code."));
        if (page.m_strBodyTagHtml.Contains("<") || page.m_strBodyTagHtml.Contains(">"))
            AddRow(_("Page"), _("Invalid HTML"),
                   _("You cannot place HTML inside the <body> tag, you can only use attributes here! Please revise "
                     "your code."));
        // One list of IDs serves the whole run and is passed down into shown pages: an "Image1"
        // there clashes with an "Image1" met earlier on this page.
        wxArrayString ids;
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (object)
                CheckObject(object, ids, wxEmptyString);
        }
    }
    // The "No errors found" row goes in without AddRow, so the count stays 0. A null item ends up
    // here too.
    const int errors = m_nErrors;
    if (errors == 0 && m_pList)
        m_pList->InsertItem(0, _("No errors found"));
    SetTitle(GetTitle() + " - " + wxString::Format(wxPLURAL("%d error found", "%d errors found", errors), errors));
}

// The tests do not exclude each other, so one object can add several rows. ids grows as objects
// are met, and the label carries the shown page's name, as in "Text1 (menu)".
void CErrorReportsDlg::CheckObject(CBriselObject* object, wxArrayString& ids, const wxString& context)
{
    if (!object)
        return;
    wxString label = object->m_strID;
    if (!context.empty())
        label << " (" << context << ")";

    // A link to a deleted page is published as "#": each is named.
    for (const wxString& link : object->ListLinksToMissingPages())
        AddRow(label, _("Link to a deleted page"), link);

    const int assets = object->GetAssetCount();
    for (int i = 0; i < assets; ++i)
    {
        const wxString path = object->GetAssetFileName(i);
        if (path.empty() || path.Lower().Contains("http"))
            continue;
        const wxString file = StripFileName(path);
        for (wxUniChar c : file)
        {
            if (!IsWebNameCharacter(c))
            {
                AddRow(label, _("Invalid filename"),
                       file + ": " +
                           _("Names must contain only ASCII letters (a-z,A-Z), digits (0-9), underscore, dot and dash."));
                // One row per file is enough: "my photo (1).jpg" has four refused characters and
                // is reported once.
                break;
            }
        }
    }

    // The first holder of an ID enters it in ids and later ones are reported, so three objects
    // called "Text1" give two rows. Case counts: "text1" is another ID. Empty IDs stay out of the
    // list, so they are not reported as duplicates of each other.
    if (!object->m_strID.empty())
    {
        if (ids.Index(object->m_strID, true) != wxNOT_FOUND)
            AddRow(label, _("Duplicate ID"),
                   _("All objects must have a unique ID property within the context of the page."));
        else
            ids.Add(object->m_strID);
    }
    else
        AddRow(object->GetName(), _("Empty ID"), _("Make sure all objects have a valid ID."));

    const wxRect& rect = object->m_rect;
    if (rect.x < 0 || rect.y < 0)
        AddRow(label, _("Doubtful position"), _("The object has negative coordinates (x, y)."));
    const CKindDescriptor* kind = CKindRegistry::FindForObject(*object);
    // A kind that is not found is treated as one that may not be flat.
    if (!(kind && kind->mayBeFlat) && (rect.width == 0 || rect.height == 0))
        AddRow(label, _("Doubtful size"), _("The size of the object is zero."));
    if (rect.width > 32767 || rect.height > 32767)
        AddRow(label, _("Doubtful size"),
               _("The size of the object is very large, this may have a considerable impact on the page loading "
                 "time."));

    // What the kind itself finds doubtful.
    const CBriselPageItem* owner = OwnerItem(object, m_pPageItem);
    // The flag is true only when the owning page's extension is exactly "php". An object with a
    // page item of its own is judged by that page, another by m_pPageItem; with neither, the flag
    // is false.
    std::vector<std::pair<wxString, wxString>> problems;
    object->GetReportedProblems(problems, owner && owner->m_Page.m_strExtension == "php");
    for (const auto& [title, text] : problems)
        AddRow(label, title, text);
    // An address of an example domain that the published object mails to.
    const wxString example = object->GetExampleMailWarning();
    if (!example.empty())
        AddRow(label, _("Example address"), example);

    // The objects of a page it shows in place are checked as its own.
    {
        CBriselPageItem* shown = object->GetShownPage();
        // insert answers true only for a page new to this run, so a page shown by two objects is
        // checked once, under the first. The context passed on is the innermost page's name alone.
        if (shown && m_visited.insert(shown).second)
        {
            for (CBriselObject* child : shown->m_Page.m_arrObjects)
            {
                if (child)
                    CheckObject(child, ids, shown->m_strName);
            }
        }
    }
}
