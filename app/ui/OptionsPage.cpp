/*
 * Builds the three pages of a preferences book and the panel base they share.
 * CreatePreferencePages constructs each page as a child of the book, adds it, then loads the
 * values; the caller gets the pointers back in tab order.
 */
#include "app/ui/OptionsPage.h"

#include "app/ui/OptionsPage1.h"
#include "app/ui/OptionsPage4.h"
#include "app/ui/OptionsPage5.h"

#include <wx/bookctrl.h>
#include <wx/settings.h>

bool COptionsPage::CreatePage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // The page's buttons act on the page only, never on the sheet or the
    // main window behind it.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxPanel::Create(parent, id, pos, size, style))
        return false;
    // Set before a page creates its controls, because children take over this font and dialog
    // units are converted to pixels with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    return true;
}

std::vector<COptionsPage*> CreatePreferencePages(wxBookCtrlBase* book, const CPreferenceValues& values)
{
    const long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL;
    std::vector<COptionsPage*> pages = {
        new COptionsPage1(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, style),
        new COptionsPage4(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, style),
        new COptionsPage5(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, style),
    };
    book->AddPage(pages[0], _("HTML"), true);
    book->AddPage(pages[1], _("Publish"));
    book->AddPage(pages[2], _("Miscellaneous"));
    for (COptionsPage* page : pages)
        page->ReadValues(values);
    return pages;
}
