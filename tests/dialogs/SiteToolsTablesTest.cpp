// The site tools without a main window: what each dialog offers and answers,
// and what it computes (the filter string, the replaced values, the error
// report's rows, download times and sizes, asset filters and orphans).
#include "SiteToolsKinds.h"

#include "common/TestHelpers.h"
#include "controls/ColourPicker.h"
#include "core/ModalDialog.h"
#include "dialogs/AssetManagerDlg.h"
#include "dialogs/ErrorReportsDlg.h"
#include "dialogs/GlobalReplaceDlg.h"
#include "dialogs/PageWeightDlg.h"
#include "dialogs/ProgramDialogs.h"
#include "dialogs/SearchIndexDlg.h"
#include "model/GlobalReplace.h"
#include "objects/drawing/DrawLine.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/blog/WebBlog.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/news/WebNewsViewer.h"
#include "objects/script/WebHtml.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/odcombo.h>
#include <wx/vlbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace sitetools;

namespace
{
// Answers every modal dialog through answer (Cancel without one) and
// records the titles and messages shown.
class CAnswers
{
public:
    // The runner is one setting shared by the whole program, and its lambda holds a pointer to
    // this object. The object therefore has to stay alive while dialogs are shown, and the
    // destructor puts the earlier runner back for whatever comes next.
    CAnswers()
    {
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            // Message boxes are recorded as "title: text", file and folder choosers by their
            // message alone, and other dialogs by their title. The tests compare against these
            // forms, for example "Select a file" for the file chooser.
            wxString text = dialog.GetTitle();
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                text << ": " << box->GetMessage();
            else if (auto* file = dynamic_cast<wxFileDialog*>(&dialog))
                text = file->GetMessage();
            else if (auto* folder = dynamic_cast<wxDirDialog*>(&dialog))
                text = folder->GetMessage();
            // Recorded before the answer is asked for, so a dialog counts as shown even when it is
            // cancelled, and a dialog opened from within the answer comes after it.
            m_shown.push_back(text);
            return answer ? answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    ~CAnswers() { SetModalDialogRunner(m_previous); }

    // Looked up anew for each dialog, so a test can swap it between two steps. Setting it to
    // nullptr brings back Cancel.
    std::function<int(wxDialog&)> answer;
    // In the order shown. A test that counts dialogs for a second step clears this first.
    std::vector<wxString> m_shown;

private:
    ModalDialogRunner m_previous;
};

// Joins the first columns of each row with " | ". Empty cells keep their separators, which is why
// a row with text in its first cell alone reads "No errors found |  | ".
std::vector<wxString> Rows(wxListCtrl* list, int columns = 3)
{
    std::vector<wxString> rows;
    for (long row = 0; row < list->GetItemCount(); ++row)
    {
        wxString text;
        for (int column = 0; column < columns; ++column)
            text << (column ? " | " : "") << list->GetItemText(row, column);
        rows.push_back(text);
    }
    return rows;
}

// Takes the common base of the wx list controls, so the same helper reads the link, file and font
// lists, whatever control each one is.
std::vector<wxString> Entries(wxItemContainer* list)
{
    std::vector<wxString> entries;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        entries.push_back(list->GetString(i));
    return entries;
}

// A choice from a list, native or drawn, as the user's click sends it.
template <typename List> void Select(wxWindow* dialog, List* list, int index)
{
    // Setting a selection from code sends no event in wx, so the dialog would not notice the
    // choice. The event below is built by hand to run the dialog's handler, with the index and the
    // control filled in as a real choice would have them.
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
    event.SetInt(index);
    event.SetEventObject(list);
    dialog->GetEventHandler()->ProcessEvent(event);
}

// Sends the button event straight to the dialog's handler. The dialog need not be shown for this,
// and the handler has finished when the call returns, so its results can be checked on the next
// line.
void Click(wxWindow* dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(event);
}

// The id has to belong to a wxComboBox in the dialog. For another id the result is null, and the
// callers use it without looking.
wxComboBox* Combo(wxWindow* dialog, int id)
{
    return dynamic_cast<wxComboBox*>(dialog->FindWindow(id));
}
} // namespace

// ---- Find and replace -----------------------------------------------------------------------------

TEST(FindAndReplaceDialog, FilterStringFollowsTheCheckedGroups)
{
    CBriselDoc doc;
    AddNode(doc, nullptr, "index", 1);
    struct
    {
        const char* name;
        std::set<int> checked; // -1: every group, by "Select All"
        // 0 clicks nothing and leaves the groups as the dialog opened them.
        int button;
        const char* filter;
    } cases[] = {
        {"as opened", {}, 0, "1|1|1|1|1|1|1|1|1|"},
        {"deselect all", {}, CGlobalReplaceDlg::ID_DESELECT_ALL, "0|0|0|0|0|0|0|0|0|"},
        {"only images", {2}, CGlobalReplaceDlg::ID_DESELECT_ALL, "0|0|1|0|0|0|0|0|0|"},
        {"text and page", {6, 8}, CGlobalReplaceDlg::ID_DESELECT_ALL, "0|0|0|0|0|0|1|0|1|"},
        {"select all again", {}, CGlobalReplaceDlg::ID_SELECT_ALL, "1|1|1|1|1|1|1|1|1|"},
    };
    for (const auto& c : cases)
    {
        // A new dialog for each case, so the checks of one case cannot carry over into the next.
        CGlobalReplaceDlg dialog(nullptr);
        // The document and the page are set before OnInitDialog, which fills the dialog's lists
        // from them.
        dialog.m_pDoc = &doc;
        dialog.m_pPageItem = doc.m_arrPageItems[0];
        dialog.OnInitDialog();
        // The groups are all checked when the dialog opens. Without clearing them first, "Select
        // All" would give the expected string even if it did nothing.
        if (c.button == CGlobalReplaceDlg::ID_SELECT_ALL)
            Click(&dialog, CGlobalReplaceDlg::ID_DESELECT_ALL);
        if (c.button)
            Click(&dialog, c.button);
        // Done after the click, which would otherwise wipe these checks. With {6, 8} after
        // "Deselect All", the positions counted from 0 give "0|0|0|0|0|0|1|0|1|".
        for (int group : c.checked)
            dialog.m_pGroups->Check(group, true);
        // OK is what builds the filter string: one digit for each of the nine groups in list
        // order, each followed by a bar, the last one included.
        dialog.OnOK();
        EXPECT_EQ(dialog.m_strFilter, c.filter) << c.name;
    }
}

TEST(FindAndReplaceDialog, EachPropertyShowsItsOwnValueControls)
{
    CBriselDoc doc;
    AddNode(doc, nullptr, "index", 1);
    CGlobalReplaceDlg dialog(nullptr);
    dialog.m_pDoc = &doc;
    dialog.m_pPageItem = doc.m_arrPageItems[0];
    dialog.OnInitDialog();
    dialog.TransferDataToWindow();
    // old, new, extra: the controls shown for the property.
    struct
    {
        // The names of the visible controls, separated by spaces. The row's place in the table is
        // the property's index in the list, so the rows must stay in that order.
        const char* shown;
    } cases[] = {
        {"oldColour newColour kinds"},     {"oldFiles newText browse"}, {"oldFont newFont"},
        {"oldSize newSize"},               {"oldText newText case word"},
        {"urls newText"},                  {"oldText newText case word"},
    };
    // The bound has to match the number of rows in the table above. The dialog is reused on
    // purpose: each choice must also hide what the previous property showed.
    for (int property = 0; property < 7; ++property)
    {
        Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_PROPERTY), property);
        wxString shown;
        // Gives each control the short name used in the table. Controls missing from this list are
        // not checked, so a new value control needs an entry here as well as in the rows that show
        // it.
        const std::pair<const char*, wxWindow*> controls[] = {
            {"oldColour", (wxWindow*)dialog.m_pOldColor}, {"newColour", (wxWindow*)dialog.m_pNewColor},
            {"kinds", dialog.FindWindow(CGlobalReplaceDlg::ID_COLOR_KIND)},
            {"oldFiles", dialog.m_pOldFiles},           {"newText", dialog.m_pNewValue},
            {"browse", (wxWindow*)dialog.m_pBrowse},    {"oldFont", dialog.m_pOldFont},
            {"newFont", dialog.m_pNewFont},             {"oldSize", dialog.m_pOldFontSize},
            {"newSize", dialog.m_pNewFontSize},         {"oldText", dialog.m_pOldValue},
            {"case", (wxWindow*)dialog.m_pMatchCase},   {"word", (wxWindow*)dialog.m_pWholeWord},
            {"urls", dialog.m_pURL},
        };
        std::vector<wxString> names;
        for (const auto& control : controls)
        {
            // IsShown reports the control's own flag, not whether it is on screen, so this works
            // although the dialog itself is never shown.
            if (control.second->IsShown())
                names.push_back(control.first);
        }
        wxArrayString expected = wxSplit(cases[property].shown, ' ');
        // Both sides are sorted, so the order in the table does not matter: "urls newText" is
        // compared as "newText urls". Joining them makes a failure print the whole set.
        std::sort(names.begin(), names.end());
        expected.Sort();
        EXPECT_EQ(wxJoin(wxArrayString(names.size(), names.data()), ' '), wxJoin(expected, ' '))
            << "property " << property;
    }
}

TEST(FindAndReplaceDialog, OffersTheLinksFilesAndFontsTheSiteUses)
{
    // Three pages: "sub" lies below "index", and "other" stands beside it. That shape lets the
    // test tell "this page with its sub-pages" from the entire site.
    CBriselDoc doc;
    CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
    CBriselPageItem* sub = AddNode(doc, index, "sub", 2);
    CBriselPageItem* other = AddNode(doc, nullptr, "other", 3);
    // A page's own background image is offered along with the files of its objects.
    index->m_Page.m_strBackgroundImage = "/site/back.png";
    CToolsTestObject* a = Probe(index, "A");
    // The first spelling met is the one offered, so the list shows this one and not the upper-case
    // variant.
    a->m_arrURLs.Add("http://example.com/Page");
    a->m_arrURLs.Add("HTTP://EXAMPLE.COM/page"); // the same ignoring case: offered once
    a->m_arrURLs.Add("contact.html");             // not an address
    a->m_arrFiles.Add("/site/a.png");
    // An empty file name stands for no file and must not become an entry in the list.
    a->m_arrFiles.Add("");
    a->m_strFontFamily = "Verdana";
    CToolsTestObject* b = Probe(sub, "B");
    b->m_arrURLs.Add("https://secure.example.com/");
    b->m_arrURLs.Add("javascript:popupwnd('http://popup.example.com/','no','no','no','no','no','no','10','10','200','"
                     "100')");
    b->m_arrFiles.Add("/site/b.png");
    b->m_strFontFamily = "Arial";
    CToolsTestObject* c = Probe(other, "C");
    c->m_arrURLs.Add("http://other.example.com/");
    c->m_arrFiles.Add("/site/A.PNG"); // same as a.png ignoring case

    CGlobalReplaceDlg dialog(nullptr);
    dialog.m_pDoc = &doc;
    dialog.m_pPageItem = index;
    dialog.OnInitDialog();
    dialog.TransferDataToWindow();
    // The links come in the order they are met: those of "index", then of its sub-page, then of
    // "other". The repeated spelling and the relative contact.html are gone.
    EXPECT_EQ(Entries(dialog.m_pURL),
              (std::vector<wxString>{"http://example.com/Page", "https://secure.example.com/",
                                     "http://popup.example.com/", "http://other.example.com/"}));
    // Depth first: an item's own files after those of its descendants.
    EXPECT_EQ(Entries(dialog.m_pOldFiles),
              (std::vector<wxString>{"/site/a.png", "/site/b.png", "/site/back.png"}));
    EXPECT_EQ(Entries(dialog.m_pOldFont), (std::vector<wxString>{"", "Arial", "Verdana"}));
    // The list opens on its empty first entry, because fonts are not the property chosen at the
    // start.
    EXPECT_EQ(dialog.m_pOldFont->GetSelection(), 0);
    EXPECT_EQ(dialog.m_pOldFontSize->GetStringSelection(), "10");

    // The current page (with its sub-pages) alone: only its links stay.
    Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_FIND_IN), 0);
    EXPECT_EQ(dialog.m_nFindIn, 0);
    EXPECT_EQ(Entries(dialog.m_pURL), (std::vector<wxString>{"http://example.com/Page", "https://secure.example.com/",
                                                             "http://popup.example.com/"}));
    // The one file on "other" repeats a.png in another case, so the count is 3 with or without
    // that page.
    EXPECT_EQ(dialog.m_pOldFiles->GetCount(), 3u);

    // The old font list shows the value that will be replaced.
    Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_PROPERTY), 2);
    // Choosing the property moves the list from its empty entry to the first real font and stores
    // it. Otherwise OK would hand back an empty old value while the user sees a font list.
    EXPECT_EQ(dialog.m_strOldValue, "Arial");
    EXPECT_EQ(dialog.m_pOldFont->GetStringSelection(), "Arial");
    // Index 2 in the list "", "Arial", "Verdana".
    Select(&dialog, dialog.m_pOldFont, 2);
    EXPECT_EQ(dialog.m_strOldValue, "Verdana");
    Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_PROPERTY), 3);
    // Both sizes are primed from what their lists show, so pressing OK without touching either
    // list still gives two valid values.
    EXPECT_EQ(dialog.m_strOldValue, "10");
    EXPECT_EQ(dialog.m_strNewValue, "10");
    Select(&dialog, dialog.m_pNewFontSize, 6);
    EXPECT_EQ(dialog.m_strNewValue, "12");

    // A link or a file chosen from its list is the value replaced.
    Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_PROPERTY), 5);
    // Opened, the link list shows every link it offers.
    dialog.Show();
    dialog.m_pURL->Popup();
    // The drawn combo keeps its entries in a list control of its own that exists for the popup.
    // The cast checks for that list, and the assertion stops the test before a null pointer is
    // used.
    auto* shownList = dynamic_cast<wxVListBox*>(dialog.m_pURL->GetPopupControl()->GetControl());
    ASSERT_NE(shownList, nullptr);
    EXPECT_TRUE(dialog.m_pURL->IsPopupShown());
    // Three and not four, since the range is still the current page chosen earlier.
    EXPECT_EQ(shownList->GetItemCount(), 3u);
    dialog.m_pURL->Dismiss();
    Select(&dialog, dialog.m_pURL, 1);
    EXPECT_EQ(dialog.m_strOldValue, "https://secure.example.com/");
    EXPECT_EQ(dialog.m_pURL->GetValue(), "https://secure.example.com/");
    Select(&dialog, Combo(&dialog, CGlobalReplaceDlg::ID_PROPERTY), 1);
    // Index 2 in the file list a.png, b.png, back.png.
    Select(&dialog, dialog.m_pOldFiles, 2);
    EXPECT_EQ(dialog.m_strOldValue, "/site/back.png");
}

// What the dialog answers, applied by the replace engine, per property.
TEST(FindAndReplaceDialog, ReplacesPerPropertyWithMatchCaseAndWholeWord)
{
    // Each case states every value of the probe after the replace, not just the one it changes.
    // That way a replace that reaches into a neighbouring property fails too: "Home" also occurs
    // in the ID and in the link.
    struct
    {
        const char* name;
        // The index in the dialog's property list. The cases use 1 for files, 2 for the font, 4
        // for text, 5 for links and 6 for IDs.
        int property;
        const char* oldValue;
        const char* newValue;
        bool matchCase;
        bool wholeWord;
        const char* text;      // the probe's text before
        const char* textAfter; // and after
        // Without whole word, part of an ID is enough: replacing "Home" with "Main" turns "Home1"
        // into "Main1". The old value "*" matches any ID and puts the new value in front, giving
        // "x_Home1".
        const char* idAfter;
        const char* fontAfter;
        const char* fileAfter;
        const char* linkAfter;
    } cases[] = {
        {"text, case", 4, "Home", "Start", true, false, "Home home", "Start home", "Home1", "Arial", "/s/a.png",
         "http://x.com/Home"},
        {"text, any case", 4, "home", "Start", false, false, "Home home", "Start Start", "Home1", "Arial",
         "/s/a.png", "http://x.com/Home"},
        {"text, whole word", 4, "Home", "Start", true, true, "Home Homes", "Start Homes", "Home1", "Arial",
         "/s/a.png", "http://x.com/Home"},
        {"text, nothing matches", 4, "Away", "Start", true, false, "Home", "Home", "Home1", "Arial", "/s/a.png",
         "http://x.com/Home"},
        {"id", 6, "Home", "Main", true, false, "Home", "Home", "Main1", "Arial", "/s/a.png", "http://x.com/Home"},
        {"id, case differs", 6, "home", "Main", true, false, "Home", "Home", "Home1", "Arial", "/s/a.png",
         "http://x.com/Home"},
        {"id, any case", 6, "home", "Main", false, false, "Home", "Home", "Main1", "Arial", "/s/a.png",
         "http://x.com/Home"},
        {"id, prefix all", 6, "*", "x_", true, false, "Home", "Home", "x_Home1", "Arial", "/s/a.png",
         "http://x.com/Home"},
        {"font", 2, "Arial", "Verdana", true, false, "Home", "Home", "Home1", "Verdana", "/s/a.png",
         "http://x.com/Home"},
        {"file", 1, "/s/a.png", "/s/b.png", true, false, "Home", "Home", "Home1", "Arial", "/s/b.png",
         "http://x.com/Home"},
        {"url", 5, "x.com", "y.org", true, false, "Home", "Home", "Home1", "Arial", "/s/a.png",
         "http://y.org/Home"},
    };
    for (const auto& c : cases)
    {
        // Apply changes the document, so each case needs one of its own.
        CBriselDoc doc;
        CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
        CToolsTestObject* probe = Probe(index, "Home1", 1);
        probe->m_strText = c.text;
        probe->m_strFontFamily = "Arial";
        probe->m_arrFiles.Add("/s/a.png");
        probe->m_arrURLs.Add("http://x.com/Home");

        CAnswers answers;
        answers.answer = [&](wxDialog& shown) {
            auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
            // Any dialog other than the replace dialog is confirmed, so a further message cannot
            // stop the run.
            if (!dialog)
                return static_cast<int>(wxID_OK);
            dialog->TransferDataToWindow(); // as showing it does
            // The property comes first, because choosing it resets the old and new values. Values
            // set earlier would be lost.
            Select(dialog, Combo(dialog, CGlobalReplaceDlg::ID_PROPERTY), c.property);
            // Text and IDs are typed into the field and use the two check boxes. The others take
            // their old value from a list, so it is put straight into the member the list would
            // fill. The boxes stay untouched there, and the checks below then expect the dialog's
            // own defaults: match case on, whole word off.
            if (c.property == 4 || c.property == 6)
            {
                dialog->m_pOldValue->SetValue(c.oldValue);
                dialog->m_pMatchCase->SetValue(c.matchCase);
                dialog->m_pWholeWord->SetValue(c.wholeWord);
            }
            else
                dialog->m_strOldValue = c.oldValue;
            // Set in the field and in the member, so the value is there whichever of the two the
            // property reads.
            dialog->m_pNewValue->SetValue(c.newValue);
            dialog->m_strNewValue = c.newValue;
            // Copies the controls into the members the caller reads. It stands in for what the OK
            // button does in a real run, which the runner skips by returning the result directly.
            dialog->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        };
        CProgramDialogs dialogs;
        CCanvasDialogs::SReplace r;
        ASSERT_TRUE(dialogs.GlobalReplace(nullptr, &doc, index, r)) << c.name;
        // The range was never touched, so this and the filter are the dialog's defaults: the
        // entire site and all nine groups.
        EXPECT_TRUE(r.entireSite) << c.name;
        EXPECT_EQ(r.filter, "1|1|1|1|1|1|1|1|1|") << c.name;
        EXPECT_EQ(r.matchCase, c.matchCase) << c.name;
        EXPECT_EQ(r.wholeWord, c.wholeWord) << c.name;

        CGlobalReplace replace;
        replace.m_bEntireSite = r.entireSite;
        // The index from the dialog's list is cast directly to the engine's enum. The two must
        // keep the same order, or a choice in the dialog would replace another property.
        replace.m_nProperty = static_cast<CGlobalReplace::EProperty>(r.property);
        replace.m_strOld = r.oldValue;
        replace.m_strNew = r.newValue;
        replace.m_bMatchCase = r.matchCase;
        replace.m_bWholeWord = r.wholeWord;
        replace.m_strFilter = r.filter;
        replace.Apply(doc, index);
        // For example, "Home Homes" with whole word becomes "Start Homes": the second word merely
        // begins with the old value and stays.
        EXPECT_EQ(probe->m_strText, c.textAfter) << c.name;
        EXPECT_EQ(probe->m_strID, c.idAfter) << c.name;
        EXPECT_EQ(probe->m_strFontFamily, c.fontAfter) << c.name;
        // A file is given by its full path here.
        EXPECT_EQ(probe->m_arrFiles[0], c.fileAfter) << c.name;
        EXPECT_EQ(probe->m_arrURLs[0], c.linkAfter) << c.name;
    }
}

TEST(FindAndReplaceDialog, ColoursAndKindsComeBackAsTheOpenerReadsThem)
{
    CBriselDoc doc;
    CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
    CAnswers answers;
    answers.answer = [](wxDialog& shown) {
        auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown);
        // Colours come back as "#" with two upper-case hex digits each for red, green and blue:
        // 200 is C8 and 10 is 0A, so this one reads "#C80A0A".
        dialog->m_pOldColor->SetCurColor(wxColour(200, 10, 10));
        dialog->m_pNewColor->SetCurColor(wxColour(10, 10, 200));
        Select(dialog, Combo(dialog, CGlobalReplaceDlg::ID_COLOR_KIND), 2);
        // Entry 0 limits the replace to the current page and its sub-pages, which the caller sees
        // as entireSite being false.
        Select(dialog, Combo(dialog, CGlobalReplaceDlg::ID_FIND_IN), 0);
        dialog->TransferDataFromWindow();
        return static_cast<int>(wxID_OK);
    };
    CProgramDialogs dialogs;
    CCanvasDialogs::SReplace r;
    ASSERT_TRUE(dialogs.GlobalReplace(nullptr, &doc, index, r));
    // No property was chosen, so this is the one the dialog opens with: colours.
    EXPECT_EQ(r.property, 0);
    EXPECT_EQ(r.oldValue, "#C80A0A");
    EXPECT_EQ(r.newValue, "#0A0AC8");
    EXPECT_EQ(r.colours, 2);
    EXPECT_FALSE(r.entireSite);

    // Cancel: nothing to do.
    answers.answer = nullptr;
    EXPECT_FALSE(dialogs.GlobalReplace(nullptr, &doc, index, r));
}

TEST(FindAndReplaceDialog, IDsTheReplaceRefusedAreListedAfterIt)
{
    CBriselDoc doc;
    CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
    // "Logo" has to be taken on the same page already, so that renaming "Banner" to it below asks
    // for a duplicate ID.
    Probe(index, "Logo");
    Probe(index, "Banner");
    Probe(index, "Footer");
    CAnswers answers;
    // This answers two kinds of dialog: the replace dialog, which it fills in, and the later
    // message, which it just confirms.
    answers.answer = [](wxDialog& shown) {
        if (auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown))
        {
            Select(dialog, Combo(dialog, CGlobalReplaceDlg::ID_PROPERTY), 6);
            dialog->m_pOldValue->SetValue("Banner");
            dialog->m_pNewValue->SetValue("Logo");
            dialog->TransferDataFromWindow();
        }
        return static_cast<int>(wxID_OK);
    };
    CProgramDialogs dialogs;
    CCanvasDialogs::SReplace r;
    ASSERT_TRUE(dialogs.GlobalReplace(nullptr, &doc, index, r));
    // The one entry is the replace dialog itself. The clash between the IDs is not known until the
    // replace has run, so no warning may appear yet.
    ASSERT_EQ(answers.m_shown.size(), 1u) << "nothing is told before the replace";
    // The canvas hands over what the pages refused once they are done.
    dialogs.ReplaceRefusedIDs(nullptr, wxArrayString(1, std::vector<wxString>{"Logo"}.data()));
    ASSERT_EQ(answers.m_shown.size(), 2u);
    EXPECT_TRUE(answers.m_shown[1].Contains("already used")) << answers.m_shown[1];
    // The refused IDs follow the explanation on lines of their own, so the last one ends the
    // message.
    EXPECT_TRUE(answers.m_shown[1].EndsWith("\nLogo")) << answers.m_shown[1];

    // A replace every new ID survives shows nothing more.
    answers.m_shown.clear();
    answers.answer = [](wxDialog& shown) {
        if (auto* dialog = dynamic_cast<CGlobalReplaceDlg*>(&shown))
        {
            Select(dialog, Combo(dialog, CGlobalReplaceDlg::ID_PROPERTY), 6);
            dialog->m_pOldValue->SetValue("Banner");
            // "Top" is not used by any of the three objects, so the rename meets no clash.
            dialog->m_pNewValue->SetValue("Top");
            dialog->TransferDataFromWindow();
        }
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(dialogs.GlobalReplace(nullptr, &doc, index, r));
    EXPECT_EQ(answers.m_shown.size(), 1u);
}

// ---- Site search settings --------------------------------------------------------------------------

TEST(SiteSearchDialog, BaseAddressFollowsAbsoluteLinksAndOkRefusesAPath)
{
    CSearchIndexDlg dialog(nullptr);
    dialog.m_strIndexFile = "searchindex.js";
    dialog.m_nIndexSource = 1;
    dialog.m_strBaseURL = "http://www.example.com/";
    dialog.OnInitDialog();
    dialog.TransferDataToWindow();
    // The base address matters for absolute links alone, so the field is disabled while that
    // option is off.
    EXPECT_FALSE(dialog.m_pBaseURL->IsEnabled());
    EXPECT_EQ(Combo(&dialog, 10652)->GetStringSelection(), "Page Content");
    auto* absolute = dynamic_cast<wxCheckBox*>(dialog.FindWindow(10664));
    // Setting a check box from code sends no event, so the click is sent separately below.
    absolute->SetValue(true);
    // The event carries neither the new state nor the control, so the handler has to read the
    // check box itself. This is also why the same event can be sent again for switching off.
    wxCommandEvent click(wxEVT_CHECKBOX, 10664);
    dialog.GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(dialog.m_pBaseURL->IsEnabled());
    EXPECT_TRUE(dialog.m_bAbsoluteLinks);
    absolute->SetValue(false);
    dialog.GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(dialog.m_pBaseURL->IsEnabled());
    // Disabling the field does not clear it, so switching the option off and on again costs the
    // user nothing.
    EXPECT_EQ(dialog.m_pBaseURL->GetValue(), "http://www.example.com/");

    struct
    {
        const char* file;
        bool accepted;
    } names[] = {{"searchindex.js", true}, {"my index.js", true}, {"", false},
                 {"../searchindex.js", false}, {"js/index.js", false}, {"..", false}};
    // CheckIndexFile returns an empty string for a name it accepts and otherwise the message to
    // show. Spaces are allowed. An empty name, a name with a slash and ".." are not, since the
    // index has to be a file directly in its folder.
    for (const auto& name : names)
    {
        dialog.m_strIndexFile = name.file;
        EXPECT_EQ(dialog.CheckIndexFile().empty(), name.accepted) << name.file;
    }

    // OK with a path keeps the dialog open with a message.
    CAnswers answers;
    // The path goes into the control, not the member, because OK reads the controls first and
    // checks what the user typed.
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(10625))->SetValue("../x.js");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.GetEventHandler()->ProcessEvent(ok);
    // The message is the sole dialog recorded. The settings dialog does not count, as it was never
    // run modally here.
    ASSERT_EQ(answers.m_shown.size(), 1u);
    EXPECT_TRUE(answers.m_shown[0].Contains("plain file name")) << answers.m_shown[0];
}

TEST(SiteSearchDialog, OkHandsBackTheSettingsCancelNothing)
{
    CAnswers answers;
    CProgramDialogs dialogs;
    CCanvasDialogs::SSearchIndex settings;
    settings.file = "searchindex.js";
    settings.baseUrl = "http://www.example.com";
    // No answer is set yet, so the dialog is cancelled and the call reports false.
    EXPECT_FALSE(dialogs.SearchIndex(nullptr, settings));
    answers.answer = [](wxDialog& shown) {
        auto* dialog = dynamic_cast<CSearchIndexDlg*>(&shown);
        dialog->TransferDataToWindow(); // as showing it does
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(10632))->SetValue(true);
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(10625))->SetValue("find.js");
        // The index in this list is handed back unchanged as the source number, as the check on
        // settings.source shows.
        Select(dialog, Combo(dialog, 10652), 2);
        dialog->TransferDataFromWindow();
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(dialogs.SearchIndex(nullptr, settings));
    EXPECT_TRUE(settings.generate);
    EXPECT_EQ(settings.file, "find.js");
    EXPECT_EQ(settings.source, 2);
    // This option and the address were not touched in the dialog and come back as they went in.
    // The address in particular gets no slash added.
    EXPECT_FALSE(settings.absoluteLinks);
    EXPECT_EQ(settings.baseUrl, "http://www.example.com");
}

// ---- Error report ------------------------------------------------------------------------------------

namespace
{
// A membership object as the error report knows it: by its class name,
// whether or not the membership kinds are part of this build.
class CMembershipProbe : public CBriselObject
{
public:
    // wx decides an object's class by what this returns, so overriding it is enough to make the
    // report treat the probe as the named class.
    wxClassInfo* GetClassInfo() const override
    {
        // Static, so the class info is made once and kept until the program ends. Creating one
        // enters it in wx's list of classes, where it must remain valid and should not appear
        // twice under one name.
        static wxClassInfo* info = [] {
            // If the real class is linked in, its own entry is used. A second entry under the same
            // name would clash with it.
            wxClassInfo* known = wxClassInfo::FindClass("CZizUvudizaLogin");
            return known ? known
                         : new wxClassInfo(wxT("CZizUvudizaLogin"), &CBriselObject::ms_classInfo, nullptr,
                                           sizeof(CMembershipProbe), nullptr);
        }();
        return info;
    }
};

struct SReportCase
{
    const char* name;
    // Changes the prepared page, which is free of faults, so the rows that appear come from what
    // is done here.
    std::function<void(CBriselDoc&, CBriselPageItem*)> build;
    // In the order the report lists them, each as Rows joins it. An empty vector is short for the
    // single "No errors found" row.
    std::vector<wxString> rows;
};
} // namespace

TEST(ErrorReport, OneRowPerFaultWithItsTexts)
{
    const wxString names = "Names must contain only ASCII letters (a-z,A-Z), digits (0-9), underscore, dot and dash.";
    const wxString tags = "Custom HTML may not contain <html> <<head> or <body> tags.";
    const wxString php = "The page contains a form which requires PHP.";
    const SReportCase cases[] = {
        {"clean", [](CBriselDoc&, CBriselPageItem*) {}, {"No errors found |  | "}},
        {"untitled", [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strTitle = "Untitled Page"; },
         {"Page | Invalid page title | The page does not have a meaningful title."}},
        {"empty title", [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strTitle.clear(); },
         {"Page | Invalid page title | The page does not have a meaningful title."}},
        {"lower-case title", [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strTitle = "untitled page"; }, {}},
        {"Index", [](CBriselDoc&, CBriselPageItem* p) { p->m_strName = "Index"; },
         {"Page | Invalid page name | The \"index\" page may not have upper case characters."}},
        {"myindex", [](CBriselDoc&, CBriselPageItem* p) { p->m_strName = "myindex"; }, {}},
        {"start of page",
         [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strStartOfPageHtml = "<html><script>x</script>"; },
         {"Page | Invalid HTML | " + tags,
          "Page | Invalid HTML | You cannot place scripts at the start of the page! Please revise your code."}},
        {"head with attributes, upper case",
         [](CBriselDoc&, CBriselPageItem* p) {
             // Tags are looked for as they are written in lower case. A head tag with attributes
             // and an upper-case html tag therefore give no row, while the next case shows that a
             // body tag is found with attributes too.
             p->m_Page.m_strHeadHtml = "<head lang=\"en\">";
             p->m_Page.m_strEndOfPageHtml = "<HTML>";
         },
         {}},
        {"body tag in after-body", [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strAfterBodyHtml = "<body x>"; },
         {"Page | Invalid HTML | " + tags}},
        {"inside body tag",
         [](CBriselDoc&, CBriselPageItem* p) {
             // Attributes are what belongs inside the body tag, so they pass. The next case puts a
             // tag there and gets a row.
             p->m_Page.m_strBodyTagHtml = "onload=\"go()\"";
             p->m_Page.m_strBeforeBodyEndHtml = "<p>fine</p>";
         },
         {}},
        {"tag inside body tag", [](CBriselDoc&, CBriselPageItem* p) { p->m_Page.m_strBodyTagHtml = "<b>"; },
         {"Page | Invalid HTML | You cannot place HTML inside the <body> tag, you can only use attributes here! "
          "Please revise your code."}},
        {"file names",
         [](CBriselDoc&, CBriselPageItem* p) {
             // The check looks at the bare name, not the folders before it, and the row shows that
             // bare name. Web addresses are skipped whatever the case of their scheme, and so are
             // empty names. That leaves the name with a space and the one with an accented letter.
             CToolsTestObject* o = Probe(p, "Pic");
             o->m_arrFiles.Add("/site/images/My Photo.jpg");
             o->m_arrFiles.Add("HTTP://EXAMPLE.COM/a b.png");
             o->m_arrFiles.Add(wxString(L"/site/caf\u00e9.png"));
             o->m_arrFiles.Add("");
             o->m_arrFiles.Add("/site/ok_file-1.png");
         },
         {"Pic | Invalid filename | My Photo.jpg: " + names, wxString(L"Pic | Invalid filename | caf\u00e9.png: ") + names}},
        {"duplicate ids",
         [](CBriselDoc&, CBriselPageItem* p) {
             // Four objects give two rows: the second and the fourth "A" repeat an ID already
             // seen, while the first one does not. IDs are compared with their letter case, so "a"
             // is a different ID.
             Probe(p, "A");
             Probe(p, "A");
             Probe(p, "a");
             Probe(p, "A");
         },
         {"A | Duplicate ID | All objects must have a unique ID property within the context of the page.",
          "A | Duplicate ID | All objects must have a unique ID property within the context of the page."}},
        {"empty id, negative place",
         [](CBriselDoc&, CBriselPageItem* p) { Probe(p, "")->m_rect = wxRect(-5, 0, 10, 10); },
         {"Probe | Empty ID | Make sure all objects have a valid ID.",
          " | Doubtful position | The object has negative coordinates (x, y)."}},
        {"geometry",
         [](CBriselDoc&, CBriselPageItem* p) {
             // One unit outside the page is enough for a row.
             Probe(p, "Top")->m_rect = wxRect(0, -1, 10, 10);
             // One zero side makes an object's size doubtful. A drawn line is the exception: the
             // one added next is 100 by 0 and gets no row, since a level line has no height.
             Probe(p, "Flat")->m_rect = wxRect(0, 0, 10, 0);
             Put(p, new CDrawLine, "Line", wxRect(0, 0, 100, 0));
             // The limit lies between this object and the next: a side of 32767 still passes and
             // 32768 is reported.
             Probe(p, "Edge")->m_rect = wxRect(0, 0, 32767, 10);
             Probe(p, "Huge")->m_rect = wxRect(0, 0, 10, 32768);
             // The negative x alone causes the row. A large positive position such as y = 100000
             // is accepted.
             Probe(p, "Far")->m_rect = wxRect(-32768, 100000, 10, 10);
         },
         {"Top | Doubtful position | The object has negative coordinates (x, y).",
          "Flat | Doubtful size | The size of the object is zero.",
          "Huge | Doubtful size | The size of the object is very large, this may have a considerable impact on the "
          "page loading time.",
          "Far | Doubtful position | The object has negative coordinates (x, y)."}},
        {"snippet",
         [](CBriselDoc&, CBriselPageItem* p) {
             // The body tag is found although it sits inside a div, so the whole snippet is
             // searched and not just its beginning.
             Put(p, new CWebHtml, "Html1")->m_strHtml = "<div><body></div>";
             Put(p, new CWebHtml, "Html2")->m_strHtml = "<div>fine</div>";
         },
         {"Html1 | Invalid HTML | " + tags}},
        {"forms",
         [](CBriselDoc&, CBriselPageItem* p) {
             // One form can give several rows. This one uses the form processor on an html page
             // and names neither a success page nor an error page, which makes three.
             CWebForm* processed = Put(p, new CWebForm, "Form1");
             processed->m_bFormProcessor = true;
             processed->m_strMailTo = "owner@brisel.de";
             CWebForm* mailto = Put(p, new CWebForm, "Form2");
             mailto->m_bFormProcessor = false;
             mailto->m_strAction = "mailto:me@brisel.de";
             // The layer and the page header must add no rows: the form checks are not for them,
             // although they stand on the same page.
             Put(p, new CWebLayer, "Layer1");
             Put(p, new CWebPageHeader, "Header1");
         },
         {"Form1 | Invalid page extension | " + php,
          "Form1 | Success page not specified | The success page property of the form cannot be empty.",
          "Form1 | Error page not specified | The error page property of the form cannot be empty.",
          "Form2 | Form is using 'mailto:' | Using 'mailto:' in forms is unreliable. Please consider using the "
          "built-in form processor instead."}},
        {"form on PHP page, upper-case extension",
         [](CBriselDoc&, CBriselPageItem* p) {
             // The extension is compared with its case, so "PHP" does not count as "php". Both
             // result pages are filled in to leave that single row.
             p->m_Page.m_strExtension = "PHP";
             CWebForm* form = Put(p, new CWebForm, "Form1");
             form->m_bFormProcessor = true;
             form->m_strMailTo = "owner@brisel.de";
             form->m_strSuccessPage = "ok.html";
             form->m_strErrorPage = "error.html";
         },
         {"Form1 | Invalid page extension | " + php}},
        {"example addresses",
         [](CBriselDoc&, CBriselPageItem* p) {
             p->m_Page.m_strExtension = "php";
             CWebForm* form = Put(p, new CWebForm, "Form1");
             form->m_bFormProcessor = true;
             // The field holds several addresses separated by commas, and each is judged by
             // itself. The row names the two example addresses and leaves out the real one. Its
             // wording is plural here, while the blog in the last case has one address and gets
             // the singular.
             form->m_strMailTo = "yourname@example.com, you@example.com, owner@brisel.de";
             form->m_strSuccessPage = "ok.html";
             form->m_strErrorPage = "error.html";
         },
         {"Form1 | Example address | 'Form1' sends mail to the example addresses 'yourname@example.com', "
          "'you@example.com', which no one receives: enter the addresses that are to receive it."}},
        {"membership",
         [](CBriselDoc&, CBriselPageItem* p) { Put(p, new CMembershipProbe, "Login1"); },
         {"Login1 | Invalid page extension | " + php}},
        {"membership on php page",
         [](CBriselDoc&, CBriselPageItem* p) {
             // The same object as in the case before. The page's extension alone decides whether
             // there is a row.
             p->m_Page.m_strExtension = "php";
             Put(p, new CMembershipProbe, "Login1");
         },
         {}},
        {"embedded pages that embed each other",
         [](CBriselDoc& doc, CBriselPageItem* p) {
             // The objects of an embedded page are checked together with those of the page that
             // embeds it, and their rows carry the embedded page's name: "Shared (about)". An ID
             // used on both pages counts as a duplicate, because both end up in one published
             // page.
             CBriselPageItem* about = AddNode(doc, nullptr, "about", 7);
             Probe(p, "Shared");
             Put(p, new CWebEmbeddedPage, "Embed1")->m_strPage = "smartlink://page00007";
             Probe(about, "Shared");
             Probe(about, "Own")->m_rect = wxRect(-1, 0, 5, 5);
             // Points back at the page under test, whose ID is 1. The check has to notice that it
             // has been there already, or it would go round in circles between the two pages.
             Put(about, new CWebEmbeddedPage, "Back")->m_strPage = wxString::Format("smartlink://page%05d", 1);
         },
         {"Shared (about) | Duplicate ID | All objects must have a unique ID property within the context of the "
          "page.",
          "Own (about) | Doubtful position | The object has negative coordinates (x, y)."}},
        // Page 9 was deleted: the items that still name it are published as
        // "#". Links to the page that exists are fine.
        {"links to a deleted page",
         [](CBriselDoc&, CBriselPageItem* p) {
             const wxString gone = "smartlink://page00009";
             const wxString here = "smartlink://page00001";
             auto* bar = Put(p, new CWebMenuBar, "MenuBar1");
             // One good and one dead link in the same menu, so the row has to name the right item.
             for (const auto& [text, url] : {std::pair{"Home", here}, std::pair{"Prices", gone}})
             {
                 auto* item = new CMenuBarItem;
                 item->m_strText = text;
                 item->m_strURL = url;
                 bar->m_Items.Add(item);
             }
             auto* go = Put(p, new CWebGoMenu, "GoMenu1");
             // These menus keep each item as one string with its parts packed together, so the
             // report has to unpack the link before it can look up the page.
             go->m_arrItems.Add(MenuItemString::Join("Start", here, "", "", ""));
             go->m_arrItems.Add(MenuItemString::Join("Contact", gone, "", "", ""));
             Put(p, new CWebTextMenu, "TextMenu1")->m_arrItems.Add(MenuItemString::Join("About", gone, "", "", ""));
             CBlogItem entry;
             entry.m_strSubject = "Opening";
             entry.m_strLink = gone;
             // The blog also gives an "Example address" row although no address is set here: a new
             // CWebBlog brings one with it.
             Put(p, new CWebBlog, "Blog1")->m_arrItems.Add(entry);
             CHeadLine headline;
             headline.m_strTitle = "Sale";
             headline.m_strLink = gone;
             Put(p, new CWebNewsViewer, "News1")->m_arrHeadlines.Add(headline);
         },
         {"MenuBar1 | Link to a deleted page | The item \"Prices\" of \"MenuBar1\" links to a page that no longer "
          "exists.",
          "GoMenu1 | Link to a deleted page | The item \"Contact\" of \"GoMenu1\" links to a page that no longer "
          "exists.",
          "TextMenu1 | Link to a deleted page | The item \"About\" of \"TextMenu1\" links to a page that no longer "
          "exists.",
          "Blog1 | Link to a deleted page | The item \"Opening\" of \"Blog1\" links to a page that no longer exists.",
          "Blog1 | Example address | 'Blog1' sends mail to the example address 'yourname@example.com', which no one "
          "receives: enter the address that is to receive it.",
          "News1 | Link to a deleted page | The item \"Sale\" of \"News1\" links to a page that no longer "
          "exists."}},
    };
    for (const auto& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* page = AddNode(doc, nullptr, "index", 1);
        // Title and extension are set to values the report accepts, so a case that changes nothing
        // gives no errors. They are set before build, which may overwrite them.
        page->m_Page.m_strTitle = "Home";
        page->m_Page.m_strExtension = "html";
        c.build(doc, page);
        CErrorReportsDlg dialog(nullptr);
        dialog.m_pPageItem = page;
        dialog.m_pDoc = &doc;
        dialog.OnInitDialog();
        std::vector<wxString> expected = c.rows;
        if (expected.empty())
            expected.push_back("No errors found |  | ");
        // The placeholder row is not an error, so it must not be counted in the title.
        const size_t errors = expected[0] == "No errors found |  | " ? 0 : expected.size();
        EXPECT_EQ(Rows(dialog.m_pList), expected) << c.name;
        // Only 1 takes the singular; a report without errors reads "0 errors found".
        EXPECT_EQ(dialog.GetTitle(), wxString::Format(errors == 1 ? "Error Reports - %d error found"
                                                                   : "Error Reports - %d errors found",
                                                       static_cast<int>(errors)))
            << c.name;
    }
}

// ---- Page weight -------------------------------------------------------------------------------------

TEST(PageWeight, DownloadTimesPerSpeed)
{
    struct
    {
        // 64 bits, so that sizes past 4 GiB keep their value.
        std::uint64_t bytes;
        int speed;
        const char* time;
    } cases[] = {
        {1000000, 4, "00:02:23"},         {600, 0, "00:00:01"},       {599, 0, "00:00:00"},
        {10000000, 0, "02:18:53"},        {0, 0, "00:00:00"},         {125000000, 17, "00:00:10"},
        {1024000 / 8 * 3600, 9, "01:00:00"}, {6000000000ULL, 0, "1388:53:20"}, // past 99 hours
        {5000000000ULL, 12, "01:06:40"},  // past 4 GiB
    };
    // The time is bytes times 8 bits divided by the line speed, rounded to the nearest second.
    // Speed 0 works out at 9600 bits a second: 600 bytes take 0.5 s and show as 1 second, 599
    // bytes just under that and show as 0. Hours are not capped: 6,000,000,000 bytes take
    // 5,000,000 s, which is 1388:53:20.
    for (const auto& c : cases)
        EXPECT_EQ(ComputeDownloadTime(c.bytes, 8, c.speed), c.time) << c.bytes << " at " << c.speed;
    // Label and speed come from the same index and must stay together: entry 9 is labelled 1.024
    // Mbps and computes with 1024000 bits a second.
    EXPECT_STREQ(PageWeightSpeedLabel(9), "1.024 Mbps");
    EXPECT_EQ(PageWeightSpeed(9), 1024000);
    EXPECT_STREQ(PageWeightSpeedLabel(17), "100 Mbps (100Base-T)");
}

TEST(PageWeight, SizeTexts)
{
    struct
    {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {{0, "Not available"}, {600, "600 B"}, {1536, "1.5 KB"}, {1048576, "1.0 MB"},
                 {5000000000ULL, "4.7 GB"}};
    // Units step by 1024 and show one decimal from KB upwards: 1536 / 1024 is "1.5 KB", and
    // 5,000,000,000 bytes are 4.66 GB, shown as "4.7 GB". Zero stands for a size that is not
    // known.
    for (const auto& c : cases)
        EXPECT_EQ(PageWeightSizeText(c.bytes), c.text) << c.bytes;
}

TEST(PageWeight, ListsEveryFileOnceWithoutFollowingLinksThenRemovesTheFolder)
{
    testutil::CTempDir temp;
    const wxString folder = temp.File("weight");
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/images/more", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    testutil::WriteFileBytes(folder + "/index.html", std::vector<unsigned char>(600, 'x'));
    testutil::WriteFileBytes(folder + "/images/logo.png", std::vector<unsigned char>(1536, 'x'));
    // Shares its name with the file one folder up. The rows show bare names, so both appear as
    // "logo.png" and differ by size alone.
    testutil::WriteFileBytes(folder + "/images/more/logo.png", std::vector<unsigned char>(100, 'x'));
    // Hidden files are part of the weight, so they must be listed as well.
    testutil::WriteFileBytes(folder + "/.hidden", std::vector<unsigned char>(4, 'x'));
    testutil::WriteFileBytes(folder + "/empty.css", {});
    // A link to a folder outside is not walked.
    const wxString outside = temp.File("outside");
    ASSERT_TRUE(wxFileName::Mkdir(outside));
    testutil::WriteFileBytes(outside + "/big.bin", std::vector<unsigned char>(100000, 'x'));
    // If the link were followed, the 100000 bytes behind it would show up in the rows and in the
    // total.
    ASSERT_EQ(symlink(outside.fn_str(), (folder + "/linked").fn_str()), 0);

    CPageWeightDlg dialog(nullptr);
    dialog.m_strFolder = folder + "/";
    dialog.OnInitDialog();
    // OnInitDialog reads the sizes and then deletes the folder, so the caller hands over a folder
    // it no longer needs. Deleting must take the link itself and leave its target, which the next
    // check makes sure of.
    EXPECT_FALSE(wxDirExists(folder));
    EXPECT_TRUE(wxFileExists(outside + "/big.bin"));
    std::vector<wxString> rows = Rows(dialog.m_pList);
    // The order in which a folder's files are read depends on the file system, so the rows are
    // sorted before comparing.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<wxString>{".hidden | 4 B | 00:00:00", "empty.css | Not available | 00:00:00",
                                           "index.html | 600 B | 00:00:01", "logo.png | 1.5 KB | 00:00:01",
                                           "logo.png | 100 B | 00:00:00"}));
    // 600 + 1536 + 100 + 4 + 0. That is 2.19 KB, shown as "2.2 KB", and at 9600 bits a second it
    // takes 1.87 s, shown as two seconds.
    EXPECT_EQ(dialog.m_nTotalSize, 2240u);
    EXPECT_EQ(dialog.m_pTotalSize->GetLabel(), "2.2 KB");
    EXPECT_EQ(dialog.m_pDownloadTime->GetLabel(), "00:00:02");

    // Another speed, then the first again: the same times from the kept sizes.
    const std::vector<wxString> before = Rows(dialog.m_pList);
    // At 100 Mbps even the whole page takes far less than half a second, so each time rounds to
    // zero. The files are gone by now, so the dialog must work from the sizes it kept.
    Select(&dialog, Combo(&dialog, 10538), 17);
    EXPECT_EQ(dialog.m_pDownloadTime->GetLabel(), "00:00:00");
    for (long row = 0; row < dialog.m_pList->GetItemCount(); ++row)
        EXPECT_EQ(dialog.m_pList->GetItemText(row, 2), "00:00:00");
    Select(&dialog, Combo(&dialog, 10538), 0);
    EXPECT_EQ(Rows(dialog.m_pList), before);
}

TEST(PageWeight, NothingGeneratedShowsNotAvailable)
{
    CPageWeightDlg dialog(nullptr);
    // A missing folder is treated as an empty one: no rows, and the texts for a size of zero.
    dialog.m_strFolder = "/nonexistent/pageweight-none";
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 0);
    EXPECT_EQ(dialog.m_pTotalSize->GetLabel(), "Not available");
    EXPECT_EQ(dialog.m_pDownloadTime->GetLabel(), "00:00:00");
}

// ---- Asset manager -----------------------------------------------------------------------------------

TEST(AssetManager, FiltersByExtension)
{
    CAssetManagerDlg dialog(nullptr);
    struct
    {
        const char* path;
        const char* passes; // the filter indexes, 0 to 5
    } cases[] = {
        {"/s/photo.JPG", "0 1"},         {"/s/photo.jpeg.bak", "0 5"}, {"/s/logo", "0 5"},
        {"/s/site.old/logo", "0 5"},     {"/s/a.ico", "0 1"},          {"/s/movie.swf", "0 2"},
        {"/s/song.Mp3", "0 3"},          {"/s/clip.mov", "0 4"},       {"/s/page.html", "0 5"},
        {"http://example.com/x.png", "0 1"}, {"", "0 5"},
    };
    for (const auto& c : cases)
    {
        wxString passes;
        // Filter 0 lets everything through. Filter 5 takes what the kinds 1 to 4 leave over,
        // including names without an extension, so each path passes 0 and exactly one other.
        for (int filter = 0; filter <= 5; ++filter)
        {
            dialog.m_pFilter->SetSelection(filter);
            wxString path = c.path;
            // The text after the last dot of the file name counts, in any letter case:
            // "photo.jpeg.bak" is a bak file, and the dot in the folder "site.old" gives "logo" no
            // extension.
            if (dialog.IsSelectedType(path))
                passes << (passes.empty() ? "" : " ") << filter;
        }
        EXPECT_EQ(passes, c.passes) << c.path;
    }
    wxString ico = "a.ico";
    // Just the list passed in decides: ico passes the image filter above, but it is not in this
    // list.
    EXPECT_FALSE(CAssetManagerDlg::IsExtensionOneOf(ico, "gif,jpg,jpeg,png,bmp"));
}

namespace
{
// A saved project: its file and the asset folder beside it.
struct SProject
{
    // Declared first and so destroyed last: the folder outlives the document whose files are in
    // it.
    testutil::CTempDir temp;
    CBriselDoc doc;
    wxString assets;
    CBriselPageItem* index;
    CBriselPageItem* sub;

    SProject()
    {
        doc.m_strProjectPath = temp.File("site.brs");
        testutil::WriteFileBytes(doc.m_strProjectPath, {'x'});
        // The asset folder has the project file's name without its extension, so site.brs goes
        // with "site". The orphan search relies on that pair.
        assets = temp.File("site");
        wxFileName::Mkdir(assets);
        index = AddNode(doc, nullptr, "index", 1);
        sub = AddNode(doc, index, "sub", 2);
    }
    // The path is relative to the temporary folder, not to the asset folder, so a test can place
    // files outside the project too. Missing folders are created on the way. The size serves to
    // tell apart files with the same name.
    wxString Make(const wxString& relative, size_t size = 10)
    {
        const wxString path = temp.File(relative);
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        testutil::WriteFileBytes(path, std::vector<unsigned char>(size, 'a'));
        return path;
    }
};
} // namespace

TEST(AssetManager, ListsEveryReferenceWithItsStatus)
{
    SProject p;
    const wxString back = p.Make("site/back.png");
    p.index->m_Page.m_strBackgroundImage = back;
    // The path is named but never created, to get a row whose file is missing.
    p.index->m_Page.m_strFavIcon = p.temp.File("site/missing.ico");
    CToolsTestObject* a = Probe(p.index, "A");
    a->m_arrFiles.Add(back);
    // An empty reference is still listed, as a missing file, so the user can find the object that
    // has none.
    a->m_arrFiles.Add("");
    CToolsTestObject* b = Probe(p.sub, "B");
    b->m_arrFiles.Add("http://example.com/song.mp3");
    CAssetManagerDlg dialog(nullptr);
    dialog.m_pDoc = &p.doc;
    // Fills the list from the document, which is all this test needs, so OnInitDialog is not run.
    dialog.ShowAssets();
    // One row for each reference and not for each file: back.png appears twice, once for the page
    // and once for the object. A page's own files come before those of its objects. The web
    // address counts as missing because it is looked up as a local file.
    EXPECT_EQ(Rows(dialog.m_pAssets, 4),
              (std::vector<wxString>{"index | (Page) | " + back + " | OK",
                                     "index | (Page) | " + p.temp.File("site/missing.ico") + " | File not found",
                                     "index | Probe | " + back + " | OK", "index | Probe |  | File not found",
                                     "sub | Probe | http://example.com/song.mp3 | File not found"}));
    EXPECT_TRUE(dialog.m_pUpdate->IsShown());
    EXPECT_FALSE(dialog.m_pRemove->IsShown());
    dialog.SetFilter(CAssetManagerDlg::AudioFiles);
    EXPECT_EQ(dialog.m_pAssets->GetItemCount(), 1);
    dialog.SetFilter(CAssetManagerDlg::ImageFiles);
    // Both rows of back.png and the missing icon: the filter goes by the name, whether or not the
    // file exists.
    EXPECT_EQ(dialog.m_pAssets->GetItemCount(), 3);
}

TEST(AssetManager, OrphansAreFilesNoPageUses)
{
    SProject p;
    p.Make("site/used-by-object.png");
    // Matches the page's "back.png" below despite the different case, so it is in use.
    p.Make("site/Back.PNG");
    p.Make("site/second.pdf");
    p.Make("site/icon.ico");
    p.Make("site/orphan.gif");
    // The next few are not used by any page and still must not be offered for removal: a file
    // without an extension, a hidden file, a file in a subfolder and a link.
    p.Make("site/noextension");
    p.Make("site/.hidden.png");
    p.Make("site/folder.d/inner.png");
    p.Make("elsewhere/target.png");
    ASSERT_EQ(symlink(p.temp.File("elsewhere/target.png").fn_str(), p.temp.File("site/link.png").fn_str()), 0);
    CToolsTestObject* a = Probe(p.sub, "A");
    a->m_arrFiles.Add("/another/folder/used-by-object.png"); // bare names count
    p.index->m_Page.m_strBackgroundImage = "/x/back.png";    // any letter case
    // Besides the background image, a page's asset file and icon count as uses, on sub-pages as
    // well.
    p.sub->m_Page.m_strAssetFile = "/x/second.pdf";
    p.sub->m_Page.m_strFavIcon = "/x/icon.ico";

    CAssetManagerDlg dialog(nullptr);
    dialog.m_pDoc = &p.doc;
    // Choosing this filter runs the search and also swaps the list and its buttons: Remove and
    // Select All appear, Update goes.
    dialog.SetFilter(CAssetManagerDlg::OrphanFiles);
    EXPECT_TRUE(dialog.m_pRemove->IsShown());
    EXPECT_TRUE(dialog.m_pSelectAll->IsShown());
    EXPECT_FALSE(dialog.m_pUpdate->IsShown());
    EXPECT_EQ(Rows(dialog.m_pOrphans, 1), (std::vector<wxString>{p.temp.File("site/orphan.gif")}));

    // A project never saved has no orphans.
    CBriselDoc unsaved;
    AddNode(unsaved, nullptr, "index", 1);
    CAssetManagerDlg empty(nullptr);
    empty.m_pDoc = &unsaved;
    empty.SetFilter(CAssetManagerDlg::OrphanFiles);
    EXPECT_EQ(empty.m_pOrphans->GetItemCount(), 0);
}

TEST(AssetManager, RemoveAsksThenStopsAtTheFirstFailure)
{
    SProject p;
    const wxString first = p.Make("site/a.gif");
    const wxString second = p.Make("site/b.gif");
    const wxString third = p.Make("site/c.gif");
    CAssetManagerDlg dialog(nullptr);
    dialog.m_pDoc = &p.doc;
    dialog.SetFilter(CAssetManagerDlg::OrphanFiles);
    // Sorted for the comparison alone. The dialog keeps its own row order, so the later steps read
    // the names from its rows.
    std::vector<wxString> rows = Rows(dialog.m_pOrphans, 1);
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows, (std::vector<wxString>{first, second, third}));
    Click(&dialog, CAssetManagerDlg::ID_SELECT_ALL);

    CAnswers answers;
    // Kept outside the lambda, because the box no longer exists once the click has returned.
    long style = 0;
    answers.answer = [&style](wxDialog& shown) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
            style = box->GetMessageDialogStyle();
        return static_cast<int>(wxID_NO);
    };
    // No: nothing goes; it is the question's default, so Enter keeps the files.
    Click(&dialog, CAssetManagerDlg::ID_REMOVE);
    EXPECT_TRUE(style & wxNO_DEFAULT);
    ASSERT_EQ(answers.m_shown.size(), 1u);
    EXPECT_EQ(answers.m_shown[0],
              "Remove File(s): Are you sure you want to remove the selected files from the project folder?");
    EXPECT_TRUE(wxFileExists(first));

    // The second row no longer names a plain file of the folder (it became
    // a link): the run deletes the first and stops there.
    const wxString firstRow = dialog.m_pOrphans->GetItemText(0);
    const wxString secondRow = dialog.m_pOrphans->GetItemText(1);
    // The list still shows the old name, as it is not filled again between the two clicks. The
    // removal must therefore look at each file again right before deleting it.
    wxRemoveFile(secondRow);
    ASSERT_EQ(symlink(p.Make("elsewhere/keep.gif").fn_str(), secondRow.fn_str()), 0);
    answers.answer = [](wxDialog&) { return static_cast<int>(wxID_YES); };
    Click(&dialog, CAssetManagerDlg::ID_REMOVE);
    EXPECT_FALSE(wxFileExists(firstRow));
    // The file behind the link must survive, since it lies outside the project folder.
    EXPECT_TRUE(wxFileExists(p.temp.File("elsewhere/keep.gif")));
    // The row of the deleted file is gone. The one that failed and the one never tried stay, still
    // selected, so the user can see what is left and try again.
    ASSERT_EQ(dialog.m_pOrphans->GetItemCount(), 2);
    EXPECT_EQ(dialog.m_pOrphans->GetItemText(0), secondRow);
    EXPECT_EQ(dialog.m_pOrphans->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    EXPECT_EQ(dialog.m_pOrphans->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
}

TEST(AssetManager, UpdateAndMoveRepointTheSelectedRowsOneUndoStepPerPage)
{
    SProject p;
    // The two files share a name but differ in size, so the sizes later tell which copy is which.
    const wxString logo1 = p.Make("one/logo.png", 11);
    const wxString logo2 = p.Make("two/logo.png", 22);
    CToolsTestObject* a = Probe(p.index, "A");
    a->m_arrFiles.Add(logo1);
    CToolsTestObject* b = Probe(p.sub, "B");
    b->m_arrFiles.Add(logo2);
    CToolsTestObject* c = Probe(p.sub, "C");
    c->m_arrFiles.Add(logo1); // the same file as A's
    CToolsTestObject* d = Probe(p.sub, "D");
    d->m_arrFiles.Add(p.temp.File("gone/missing.txt"));
    // Gives each page its starting undo state. The counts below are this one entry plus one for
    // each change to the page.
    for (CBriselPageItem* item : {p.index, p.sub})
        item->m_Page.EnsureUndoBaseline();

    CAssetManagerDlg dialog(nullptr);
    dialog.m_pDoc = &p.doc;
    dialog.ShowAssets();
    ASSERT_EQ(dialog.m_pAssets->GetItemCount(), 4);
    // Clears the whole selection before setting the new one, since rows selected for an earlier
    // step would otherwise be changed as well. Rows 0 to 3 are the files of A, B, C and D.
    auto select = [&](std::initializer_list<long> rows) {
        for (long row = 0; row < dialog.m_pAssets->GetItemCount(); ++row)
            dialog.m_pAssets->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        for (long row : rows)
            dialog.m_pAssets->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    };
    CAnswers answers;

    // Update of one missing file: the plain file chooser; only that row.
    const wxString found = p.Make("found/missing.txt");
    answers.answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(found);
        return static_cast<int>(wxID_OK);
    };
    select({3});
    Click(&dialog, CAssetManagerDlg::ID_UPDATE);
    EXPECT_EQ(answers.m_shown.back(), "Select a file");
    EXPECT_EQ(d->m_arrFiles[0], found);
    EXPECT_EQ(dialog.m_pAssets->GetItemText(3, 3), "OK");
    // The starting state plus this update. The other page had no row selected and must not gain a
    // step.
    EXPECT_EQ(p.sub->m_Page.m_arrUndo.size(), 2u);
    EXPECT_EQ(p.index->m_Page.m_arrUndo.size(), 1u);
    EXPECT_TRUE(p.doc.IsModified());

    // Move of the three logo rows: two different files named logo.png get
    // two copies, the two rows of the same file share one.
    const wxString target = p.temp.File("moved");
    wxFileName::Mkdir(target);
    answers.answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<wxDirDialog*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(target);
        return static_cast<int>(wxID_OK);
    };
    select({0, 1, 2});
    Click(&dialog, CAssetManagerDlg::ID_MOVE);
    EXPECT_EQ(a->m_arrFiles[0], target + "/logo.png");
    // The name is taken by the copy of another file, so this one gets "_2" before its extension
    // instead of overwriting it.
    EXPECT_EQ(b->m_arrFiles[0], target + "/logo_2.png");
    EXPECT_EQ(c->m_arrFiles[0], target + "/logo.png");
    EXPECT_EQ(testutil::FileBytes(target + "/logo.png").size(), 11u);
    EXPECT_EQ(testutil::FileBytes(target + "/logo_2.png").size(), 22u);
    // Moving copies the file and points the rows at the copy. The original stays, since something
    // that was not selected may still use it.
    EXPECT_TRUE(wxFileExists(logo1));
    EXPECT_EQ(p.index->m_Page.m_arrUndo.size(), 2u);
    // Two rows of this page were changed, yet the count goes from 2 to 3: one undo takes back the
    // whole move.
    EXPECT_EQ(p.sub->m_Page.m_arrUndo.size(), 3u);

    // Moving into the folder the file is in already keeps the file whole.
    select({0});
    Click(&dialog, CAssetManagerDlg::ID_MOVE);
    // Source and target are the same file here. Copying it onto itself could empty it, so the size
    // must still be 11.
    EXPECT_EQ(testutil::FileBytes(target + "/logo.png").size(), 11u);
    EXPECT_EQ(a->m_arrFiles[0], target + "/logo.png");

    // A copy that fails leaves its row and its object as they were.
    answers.answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<wxDirDialog*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(p.temp.File("no/such/folder"));
        return static_cast<int>(wxID_OK);
    };
    {
        // Catches the log messages of the failing copy, so they neither open a dialog nor clutter
        // the test's output.
        testutil::CLogCapture quiet;
        select({1});
        Click(&dialog, CAssetManagerDlg::ID_MOVE);
    }
    EXPECT_EQ(b->m_arrFiles[0], target + "/logo_2.png");
    EXPECT_EQ(dialog.m_pAssets->GetItemText(1, 2), target + "/logo_2.png");

    // Update of several rows: each keeps its name in the chosen folder,
    // found there or not.
    answers.answer = [&](wxDialog& shown) {
        auto* chooser = dynamic_cast<wxDirDialog*>(&shown);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(p.temp.File("one"));
        return static_cast<int>(wxID_OK);
    };
    select({1, 2});
    Click(&dialog, CAssetManagerDlg::ID_UPDATE);
    // Nothing named logo_2.png is in that folder, yet the row is pointed there and then shows
    // "File not found". Update changes the reference and copies nothing.
    EXPECT_EQ(b->m_arrFiles[0], p.temp.File("one/logo_2.png"));
    EXPECT_EQ(c->m_arrFiles[0], p.temp.File("one/logo.png"));
    EXPECT_EQ(dialog.m_pAssets->GetItemText(1, 3), "File not found");
    EXPECT_EQ(dialog.m_pAssets->GetItemText(2, 3), "OK");
    // Its row was not selected, so it keeps its path although it refers to a file of the same
    // name.
    EXPECT_EQ(a->m_arrFiles[0], target + "/logo.png");

    // Nothing selected: no chooser.
    answers.m_shown.clear();
    // An empty list leaves every row deselected.
    select({});
    Click(&dialog, CAssetManagerDlg::ID_UPDATE);
    Click(&dialog, CAssetManagerDlg::ID_MOVE);
    EXPECT_TRUE(answers.m_shown.empty());
}

// ---- Search index of the published site ---------------------------------------------------------------

TEST(SiteSearchIndex, PagesNotPublishedAreLeftOut)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    doc.m_bGenerateSearchIndex = true;
    doc.m_strSearchIndexFile = "searchindex.js";
    doc.m_nSearchIndexSource = 0;
    CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
    CBriselPageItem* draft = AddNode(doc, nullptr, "draft", 2);
    // Placed below the draft, to show whether leaving out a page also leaves out its sub-pages.
    AddNode(doc, draft, "below", 3);
    index->m_Page.m_strTitle = "Home";
    draft->m_Page.m_strTitle = "Draft";
    draft->m_Page.m_bDoNotPublish = true;
    wxString folder = dir.Path();
    doc.GenerateSearchIndex(folder);
    wxArrayString found;
    // Searches the subfolders too and expects exactly one index, wherever below the folder it was
    // written.
    wxDir::GetAllFiles(dir.Path(), &found, "searchindex.js");
    ASSERT_EQ(found.size(), 1u);
    const std::vector<unsigned char> bytes = testutil::FileBytes(found[0]);
    const std::string text(bytes.begin(), bytes.end());
    // Pages are recognised by their published file names, and the whole text is printed if one is
    // missing.
    EXPECT_NE(text.find("index.html"), std::string::npos) << text;
    EXPECT_EQ(text.find("draft.html"), std::string::npos) << text;
    // A page below one that is not published is published itself.
    EXPECT_NE(text.find("below.html"), std::string::npos) << text;
}
