// The link editor, its page picker and popup and lightbox settings, and the
// Object HTML and Page HTML editors, driven on the real main window as a
// user does: real clicks and keys where the toolkit can synthesise them,
// the document checked after each step, nested dialogs answered in place,
// and the published page checked by the browser and the HTML checker.
#include "tests/walks/MainFrameTestSite.h"

#include "canvas/BriselView.h"
#include "common/SiteCheck.h"
#include "core/FileHelpers.h"
#include "canvas/BriselCanvas.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "dialogs/AddHyperLinkStyleDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/ObjectHtmlDlg.h"
#include "dialogs/PageHtmlDlg.h"
#include "dialogs/PopupWindowDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "commands/CommandIds.h"
#include "objects/image/WebImage.h"
#include "objects/script/WebBookmark.h"
#include "objects/text/WebText.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "common/WaitFor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/propdlg.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tokenzr.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <cstdlib>

namespace
{
// Delivers what the last step queued, together with whatever those handlers queue in turn. An
// event raised in one round may only be handled in the next, so a single pass could leave a window
// half updated.
void Pump()
{
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        // Only if needed: the answers below run inside event handlers.
        wxTheApp->Yield(true);
    }
}

using testutil::WaitFor;

// A click of the real pointer in the middle of window.
void Click(wxWindow* window)
{
    // The pointer move reaches the display asynchronously. The click waits up to a second for the
    // pointer to be reported at the centre, because a click sent earlier would land where the
    // pointer was before. The window must be on screen and uncovered for its centre to be hit.
    wxUIActionSimulator sim;
    const wxRect rect = window->GetScreenRect();
    const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    sim.MouseMove(centre);
    WaitFor([&] { return wxGetMousePosition() == centre; }, 1000);
    sim.MouseClick();
    Pump();
}

// Real keys typed into window; true once its text ends with text.
bool Type(wxWindow* window, const wxString& text, const std::function<wxString()>& value)
{
    // Without a window manager the keys go to the window under the pointer.
    Click(window);
    window->SetFocus();
    WaitFor([&] { return window->HasFocus(); }, 1000);
    wxUIActionSimulator().Text(text.utf8_str());
    // Only the end is compared, so text already in the field does no harm. The caller supplies the
    // getter because a wxTextCtrl is read with GetValue and a wxStyledTextCtrl with GetText.
    return WaitFor([&] { return value().EndsWith(text); });
}

// A button that opens a dialog, pressed as the button reports it: the
// dialog's answer then runs outside the toolkit's event dispatch, where it
// may wait for windows to paint.
void Press(wxWindow* button)
{
    // ProcessEvent runs the handler before it returns. A dialog opened by the button has therefore
    // been answered by then, and callers can check the result in the next line.
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// An entry chosen in a list as the list reports it.
void Choose(wxChoice* choice, int index)
{
    // SetSelection sends no event of its own, so the event is built by hand. The selection is set
    // first, so that a handler reading the control rather than the event sees the new entry.
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(index);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

void Shoot(wxWindow* window, const wxString& name)
{
    Pump();
    testutil::SaveScreenshot(window, "links", name);
}

struct SClicked
{
    wxString m_strKind;
    wxString m_strHref;
    wxString m_strAsked;
    wxString m_strFeatures;
};
} // namespace

// Fixture with a fresh project of two pages: the first page, open and holding one selected image,
// and "contact", which holds a bookmark "top". A test installs its dialog answers with Answer,
// runs a menu command with Command, then compares the image, the undo list and the messages. The
// project holds the pages and objects; the pointers here are for access and are not deleted by the
// fixture.
class LinkEditors : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        // The template registers itself with the manager, which owns it from then on. It has to
        // exist before CreateDocument, which looks among the registered templates for the kind of
        // document to make.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_index = m_project->m_arrPageItems.front();
        wxString name = "contact";
        m_contact = m_project->FindPageID(m_project->AddPage(name, -1));
        ASSERT_NE(m_contact, nullptr);
        CWebBookmark* bookmark = new CWebBookmark;
        bookmark->m_strName = "top";
        m_project->Add(m_contact, bookmark);

        const wxString picture = m_home.File("a.png");
        // A real picture file, shared by all three images of the publishing test. wxImage fills
        // new pixels with black, so its content is the same on each run.
        wxImage(60, 40).SaveFile(picture, wxBITMAP_TYPE_PNG);
        m_image = new CWebImage(wxRect(40, 40, 120, 90));
        m_project->Add(m_index, m_image);
        m_image->m_strID = "Image1";
        m_image->m_strFileName = picture;
        m_frame->OpenPage(m_index);
        // The commands in the tests name no object. They act on the current selection, so this
        // image receives the link and the HTML.
        m_frame->SelectObject(m_image);
        // Pages written as HTML5.
        m_index->m_Page.m_nDocType = 3;
        m_contact->m_Page.m_nDocType = 3;
        // The page was filled and changed directly above, so the history is emptied and a new
        // baseline taken only now. Taken earlier, the next check would count the setup as a step
        // of the first command. Clearing the modified flag likewise lets a later IsModified speak
        // for the command alone.
        m_index->m_Page.ClearUndo();
        m_index->m_Page.EnsureUndoBaseline();
        m_project->Modify(false);
        FlushIdle();
        // Simulated clicks go to whatever window is on top at that point of the screen.
        m_frame->Raise();
    }

    void TearDown() override
    {
        // A modified document would ask whether to save while closing. The flags are cleared
        // first, and the documents are closed before the base class takes down what they run on.
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
    }

    // The tests compare this with a count read beforehand, so the entry for the baseline does not
    // matter.
    size_t Steps() const { return m_index->m_Page.m_arrUndo.size(); }

    // Answers dialogs by type: the test's own answers, the picker (the
    // page named m_strPick), messages (counted, OK).
    void Answer(std::function<int(wxDialog&)> main)
    {
        // The callback is copied because it runs later, when a command opens a dialog. Locals it
        // captures by reference must still exist then. Each call to Answer replaces the earlier
        // answers, and a dialog opened from within another comes through the same function again.
        // The returned id stands for the button that closed the dialog.
        m_answer = [this, main](wxDialog& dialog) -> int {
            if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
            {
                picker->Show();
                // The name is read when the picker opens, so a test may change m_strPick after
                // calling Answer.
                const wxTreeItemId node = picker->FindItem(m_strPick);
                EXPECT_TRUE(node.IsOk()) << m_strPick;
                picker->m_pTree->SelectItem(node);
                Shoot(picker, "page-picker");
                wxString message;
                const bool accepted = picker->AcceptSelection(message);
                picker->Hide();
                return accepted ? wxID_OK : wxID_CANCEL;
            }
            if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
            {
                // The list is not emptied between commands, so counts in a test add up: 1 after
                // the first refusal, 2 after the second.
                m_messages.Add(message->GetMessage());
                return wxID_OK;
            }
            return main(dialog);
        };
    }

    CBriselDoc* m_project = nullptr;
    CBriselPageItem* m_index = nullptr;
    CBriselPageItem* m_contact = nullptr;
    CWebImage* m_image = nullptr;
    wxString m_strPick = "contact";
    wxArrayString m_messages;
};

// Opens the editor four times on the same image and follows the undo count: one step for the popup
// link, none for an unchanged OK, none for Cancel, and one more for the lightbox, which makes two
// in all.
TEST_F(LinkEditors, AnImageLinkToAPageAnchorInAPopupThenInALightbox)
{
    const wxString page = wxString::Format("smartlink://page%05d", m_contact->m_nPageID);
    const size_t steps = Steps();

    // A new link: a page is picked, an anchor and parameters set, the popup
    // window configured (a size in letters refused first).
    Answer([&](wxDialog& dialog) -> int {
        // The popup settings are opened from the link editor, so this lambda is entered a second
        // time while its first call is still waiting in Press.
        if (auto* popup = dynamic_cast<CPopupWindowDlg*>(&dialog))
        {
            popup->Show();
            // This writes the dialog's stored values into the fields, so it has to come before the
            // entries below or it would overwrite them.
            popup->TransferDataToWindow();
            auto field = [popup](int id) { return wxDynamicCast(popup->FindWindow(id), wxTextCtrl); };
            field(CPopupWindowDlg::ID_LEFT)->ChangeValue("-1");
            field(CPopupWindowDlg::ID_TOP)->ChangeValue("-1");
            field(CPopupWindowDlg::ID_WIDTH)->ChangeValue("wide");
            field(CPopupWindowDlg::ID_HEIGHT)->ChangeValue("300");
            // Clicked once the window stands where it is drawn; a click the
            // busy display dropped is repeated, as a user would.
            wxCheckBox* menuBar = wxDynamicCast(popup->FindWindow(CPopupWindowDlg::ID_MENUBAR), wxCheckBox);
            WaitFor([&] { return popup->IsShownOnScreen(); }, 1000);
            Pump();
            Click(menuBar);
            // The second click is sent only when the box is still empty. Sent regardless, it would
            // clear a box that the first click had ticked.
            if (!WaitFor([&] { return menuBar->GetValue(); }, 1500))
                Click(menuBar);
            EXPECT_TRUE(WaitFor([&] { return menuBar->GetValue(); }));
            Shoot(popup, "popup-settings");
            // "wide" is not a number, so the transfer fails and the dialog would stay open. With
            // 400 in its place the same transfer succeeds.
            EXPECT_FALSE(popup->TransferDataFromWindow());
            field(CPopupWindowDlg::ID_WIDTH)->ChangeValue("400");
            EXPECT_TRUE(popup->TransferDataFromWindow());
            popup->Hide();
            return wxID_OK;
        }
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return wxID_CANCEL;
        link->Show();
        Pump();
        EXPECT_EQ(link->m_pLinkType->GetSelection(), CLinkForm::TypePage);
        EXPECT_FALSE(link->m_pUrl->IsEnabled());
        // Until a page is picked the disabled field holds a hint, not an address. The hint is
        // compared through _() so that the check also holds in a translated interface.
        EXPECT_EQ(link->m_pUrl->GetValue(), _("Click 'Select' to choose a page"));
        // Select stands beside the field it fills, not in the anchor's row.
        const wxRect url = link->m_pUrl->GetScreenRect(), select = link->m_pSelect->GetScreenRect();
        const wxRect anchor = link->m_pAnchor->GetScreenRect();
        // Compares the vertical centres, since a button and a field may differ in height. A button
        // at y 100, 30 high, and a field at y 102, 26 high, both have their centre at 115 and
        // differ by 0.
        EXPECT_LT(std::abs((select.y + select.height / 2) - (url.y + url.height / 2)), 3) << "beside the URL";
        EXPECT_GE(select.x, url.GetRight());
        // The anchor's row is widened to 100000 pixels from the left edge, so only a vertical
        // overlap with the button can make the two meet.
        EXPECT_FALSE(select.Intersects(wxRect(0, anchor.y, 100000, anchor.height)));
        Shoot(link, "link-new");
        Press(link->m_pSelect);
        EXPECT_TRUE(WaitFor([&] { return link->m_pUrl->GetValue().Contains("contact"); })) << link->m_pUrl->GetValue();
        // "top" is a bookmark of the contact page and not of the open one, so the page has to be
        // picked before the anchor is looked up.
        Choose(link->m_pAnchor, link->m_pAnchor->FindString("top"));
        EXPECT_TRUE(Type(link->m_pParameters, "a=1", [&] { return link->m_pParameters->GetValue(); }));
        Choose(link->m_pTargetType, CLinkForm::TargetPopup);
        EXPECT_TRUE(link->m_pSettings->IsEnabled());
        Press(link->m_pSettings);
        Shoot(link, "link-page-popup");
        link->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(ID_INSERT_LINK));
    // The parameters come before the anchor: "a=1" and "top" give ?a=1#top. The second flag is the
    // menu bar ticked above, and the last four values are left, top, width and height: -1, -1,
    // 400, 300.
    EXPECT_EQ(m_image->m_strLinkURL,
              "javascript:popupwnd('" + page + "?a=1#top','no','yes','no','no','no','no','-1','-1','400','300')");
    EXPECT_EQ(m_image->m_strLinkTarget, "_self");
    EXPECT_EQ(m_messages.GetCount(), 1u);
    EXPECT_EQ(Steps(), steps + 1);
    const wxString popupLink = m_image->m_strLinkURL;

    // Opened and confirmed unchanged: the same bytes, no step.
    Answer([](wxDialog& dialog) -> int {
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (link)
        {
            // The stored script is taken apart again into type, target, anchor and parameters. If
            // one part were lost here, OK would write a different link and add a step.
            EXPECT_EQ(link->m_pLinkType->GetSelection(), CLinkForm::TypePage);
            EXPECT_EQ(link->m_pTargetType->GetSelection(), CLinkForm::TargetPopup);
            EXPECT_EQ(link->m_pAnchor->GetStringSelection(), "top");
            EXPECT_EQ(link->m_pParameters->GetValue(), "a=1");
        }
        return link ? wxID_OK : wxID_CANCEL;
    });
    ASSERT_TRUE(Command(ID_INSERT_LINK));
    EXPECT_EQ(m_image->m_strLinkURL, popupLink);
    EXPECT_EQ(Steps(), steps + 1);

    // Every link type shown, then Cancel: nothing changes.
    Answer([](wxDialog& dialog) -> int {
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return wxID_CANCEL;
        link->Show();
        for (int type = 0; type < 9; ++type)
        {
            Choose(link->m_pLinkType, type);
            Shoot(link, wxString::Format("link-type-%d", type));
        }
        Choose(link->m_pLinkType, CLinkForm::TypeWebSite);
        EXPECT_EQ(link->m_pUrl->GetValue(), "http://");
        link->Hide();
        return wxID_CANCEL;
    });
    ASSERT_TRUE(Command(ID_INSERT_LINK));
    EXPECT_EQ(m_image->m_strLinkURL, popupLink);
    EXPECT_EQ(Steps(), steps + 1);

    // The same page in a lightbox: settings with code in them are refused,
    // those typed over several lines with blanks are stored on one line.
    int entries = 0;
    Answer([&](wxDialog& dialog) -> int {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            // The settings are stored between braces. The first text would close them early and
            // append a call, so it is refused and the prompt comes back, which brings entries to
            // 2. The second text loses its blank and line break and is stored as
            // width:250,height:250.
            entry->SetValue(++entries == 1 ? "width:1});alert(1" : "width: 250,\nheight:250");
            return wxID_OK;
        }
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return wxID_CANCEL;
        link->Show();
        Choose(link->m_pTargetType, CLinkForm::TargetLightbox);
        Press(link->m_pSettings);
        EXPECT_EQ(entries, 2);
        Shoot(link, "link-lightbox");
        link->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(ID_INSERT_LINK));
    EXPECT_EQ(m_image->m_strLinkURL, "javascript:displaylightbox('" + page + "?a=1#top',{width:250,height:250})");
    // A lightbox link leaves the target empty, whereas the popup link above set "_self", so
    // changing the kind must also clear the old target.
    EXPECT_EQ(m_image->m_strLinkTarget, "");
    EXPECT_EQ(m_messages.GetCount(), 2u);
    EXPECT_EQ(Steps(), steps + 2);
}

// Each editor is first cancelled and then confirmed, with the undo count checked after each
// command. The same page is then published with three kinds of link on its images, and the result
// is read back from the files and from a browser.
TEST_F(LinkEditors, ObjectAndPageHtmlTypedWithLivePreviewsThenPublished)
{
    size_t steps = Steps();

    // Object HTML: cancelled edits leave everything as it was.
    Answer([](wxDialog& dialog) -> int {
        auto* html = dynamic_cast<CObjectHtmlDlg*>(&dialog);
        if (!html)
            return wxID_CANCEL;
        html->Show();
        EXPECT_TRUE(Type(html->m_pBeforeTag, "gone", [&] { return html->m_pBeforeTag->GetText(); }));
        html->Hide();
        return wxID_CANCEL;
    });
    ASSERT_TRUE(Command(ID_OBJECT_HTML));
    EXPECT_EQ(m_image->m_strBeforeTag, "");
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(m_project->IsModified());

    // Typed and confirmed: the preview follows each key; one undo step.
    Answer([](wxDialog& dialog) -> int {
        auto* html = dynamic_cast<CObjectHtmlDlg*>(&dialog);
        if (!html)
            return wxID_CANCEL;
        html->Show();
        EXPECT_TRUE(html->m_pPreview->GetText().Contains("<img")) << html->m_pPreview->GetText();
        EXPECT_EQ(html->m_pNotebook->GetPageCount(), 4u); // no link: no "Inside Anchor"
        EXPECT_TRUE(Type(html->m_pBeforeTag, "Hello", [&] { return html->m_pBeforeTag->GetText(); }));
        // The typed text has to stand directly before the tag, with no space or line break put
        // between them.
        EXPECT_TRUE(WaitFor([&] { return html->m_pPreview->GetText().StartsWith("Hello<"); }))
            << html->m_pPreview->GetText();
        // The field's tab must be in front before typing, because Type clicks on the field itself.
        html->m_pNotebook->SetSelection(1);
        EXPECT_TRUE(Type(html->m_pInsideTag, "title=x", [&] { return html->m_pInsideTag->GetText(); }));
        // The attribute was typed without a leading space. The space in the expected text is
        // supplied when the tag is put together, so that it does not run into the attribute before
        // it.
        EXPECT_TRUE(WaitFor([&] { return html->m_pPreview->GetText().Contains(" title=x>"); }))
            << html->m_pPreview->GetText();
        Shoot(html, "object-html");
        html->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(ID_OBJECT_HTML));
    EXPECT_EQ(m_image->m_strBeforeTag, "Hello");
    EXPECT_EQ(m_image->m_strInsideTag, "title=x");
    // The increment comes first, so the expected value is the old count plus one and steps carries
    // the new count on to the next check.
    EXPECT_EQ(Steps(), ++steps);
    EXPECT_TRUE(m_project->IsModified());

    // Confirmed unchanged: no step.
    Answer([](wxDialog& dialog) { return dynamic_cast<CObjectHtmlDlg*>(&dialog) ? wxID_OK : wxID_CANCEL; });
    // The dialog is confirmed without being shown or touched, so the command compares the values
    // it loaded with themselves.
    ASSERT_TRUE(Command(ID_OBJECT_HTML));
    EXPECT_EQ(Steps(), steps);

    // Page HTML: cancelled, then typed before the end of the body.
    Answer([](wxDialog& dialog) -> int {
        auto* html = dynamic_cast<CPageHtmlDlg*>(&dialog);
        if (!html)
            return wxID_CANCEL;
        html->Show();
        html->m_pNotebook->SetSelection(1);
        EXPECT_TRUE(Type(html->m_pFields[1], "gone", [&] { return html->m_pFields[1]->GetText(); }));
        html->Hide();
        return wxID_CANCEL;
    });
    ASSERT_TRUE(Command(12175));
    EXPECT_EQ(m_index->m_Page.m_strHeadHtml, "");
    EXPECT_EQ(Steps(), steps);
    Answer([](wxDialog& dialog) -> int {
        auto* html = dynamic_cast<CPageHtmlDlg*>(&dialog);
        if (!html)
            return wxID_CANCEL;
        html->Show();
        const wxString generated = html->m_pPreview->GetText();
        // The preview must show the closing body tag before anything is typed; the later check
        // looks for the typed text right in front of it.
        EXPECT_TRUE(generated.Contains("</body>")) << generated;
        // Tab 4 and field 4 belong together, and their text ends up in m_strBeforeBodyEndHtml.
        html->m_pNotebook->SetSelection(4);
        EXPECT_TRUE(Type(html->m_pFields[4], "Bye", [&] { return html->m_pFields[4]->GetText(); }));
        EXPECT_TRUE(WaitFor([&] { return html->m_pPreview->GetText().Contains("Bye</body>"); }));
        Shoot(html, "page-html");
        html->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(12175));
    EXPECT_EQ(m_index->m_Page.m_strBeforeBodyEndHtml, "Bye");
    EXPECT_EQ(Steps(), ++steps);

    // Published with a popup link on the image: valid, clean, and the link
    // asks the browser for the window and features chosen.
    m_image->m_strLinkURL = wxString::Format(
        "javascript:popupwnd('smartlink://page%05d#top','no','yes','no','yes','no','no','-1','-1','400','300')",
        m_contact->m_nPageID);
    // The links are written straight into the objects here, past the editor, so this part tests
    // publishing alone.
    m_image->m_strLinkTarget = "_self";
    // A second picture in a lightbox, a third linking the page's anchor.
    CWebImage* boxed = new CWebImage(wxRect(200, 40, 60, 40));
    m_project->Add(m_index, boxed);
    boxed->m_strID = "Image2";
    boxed->m_strFileName = m_image->m_strFileName;
    boxed->m_strLinkURL = wxString::Format("javascript:displaylightbox('smartlink://page%05d',{width:250,height:200})",
                                           m_contact->m_nPageID);
    CWebImage* plain = new CWebImage(wxRect(300, 40, 60, 40));
    m_project->Add(m_index, plain);
    plain->m_strID = "Image3";
    plain->m_strFileName = m_image->m_strFileName;
    plain->m_strLinkURL = wxString::Format("smartlink://page%05d?a=1#top", m_contact->m_nPageID);
    testutil::CTempDir out;
    siteops::CFakeHandOff handOff;
    // The callback copies the published folder into out, and the checks below read that copy. It
    // holds out by reference, so out is declared before it.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, out.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(m_project->PublishSite(choice, handOff, error)) << error;
    EXPECT_TRUE(sitecheck::HtmlIsValid(sitecheck::ValidateHtml(out.Path(), {"index.html"})));
    const sitecheck::CBrowserCheck browser = sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"Image1"}}});
    ASSERT_TRUE(browser.m_bRan) << browser.m_strError;
    ASSERT_NE(browser.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*browser.Find("index.html")));

    wxArrayString lines;
    ASSERT_TRUE(sitecheck::RunTool("click-script-links.js", {out.Path(), "index.html"}, lines, error)) << error;
    // The page has three links but the tool reports two lines, the popup first and the lightbox
    // second. The third image has an ordinary address and no script to report, so it is checked in
    // the file instead.
    ASSERT_EQ(lines.GetCount(), 2u) << wxJoin(lines, '\n');
    // With '\0' as its escape character wxSplit gives backslashes no special meaning, so a field
    // containing one comes through unchanged and every tab separates.
    const wxArrayString boxFields = wxSplit(lines[1], '\t', '\0');
    ASSERT_EQ(boxFields.GetCount(), 3u) << lines[1];
    EXPECT_EQ(boxFields[0], "LIGHTBOX");
    EXPECT_TRUE(boxFields[2].Contains("\"width\":250,\"height\":200")) << boxFields[2];
    EXPECT_TRUE(boxFields[2].Contains("contact.html\"")) << boxFields[2];
    wxString published;
    ASSERT_TRUE(wxFile(out.File("index.html")).ReadAll(&published));
    // The quote at the end of the expected text closes the attribute, so nothing may follow the
    // anchor.
    EXPECT_TRUE(published.Contains("contact.html?a=1#top\"")) << published;
    const wxArrayString fields = wxSplit(lines[0], '\t', '\0');
    ASSERT_EQ(fields.GetCount(), 4u) << lines[0];
    EXPECT_EQ(fields[0], "OPEN");
    // Only the end of the address is fixed; its beginning depends on where the copy lies. The page
    // id has become the file name and the anchor is kept.
    EXPECT_TRUE(fields[2].EndsWith("/contact.html#top")) << fields[2];
    // The second and fourth flags of the link are 'yes' and arrive as menubar=yes and
    // resizable=yes.
    EXPECT_TRUE(fields[3].Contains("menubar=yes,location=no,resizable=yes")) << fields[3];
    EXPECT_TRUE(fields[3].Contains(",width=400,height=300")) << fields[3];
    EXPECT_FALSE(fields[3].Contains("left=-1")) << fields[3]; // centred on the screen
}

// Three dialogs are nested here: the link editor opens the style manager, which opens the dialog
// for a new style. The new style must find its way back into the link editor's list while that
// editor is still open.
TEST_F(LinkEditors, ATextLinkTakesALinkStyleMadeThroughItsStylesButton)
{
    CWebText* text = new CWebText(wxRect(40, 220, 300, 60));
    m_project->Add(m_index, text);
    text->m_strID = "Text1";
    CBriselView* view = dynamic_cast<CBriselView*>(m_project->GetFirstView());
    ASSERT_NE(view, nullptr);
    text->m_pView = view;
    text->Initialize("Write to us", view);
    // Takes the added text into the page's history before editing starts, so that it is not mixed
    // with the link made afterwards.
    m_index->m_Page.CheckPointIfChanged();
    m_project->Modify(false);
    m_frame->SelectObject(text);
    // Opened for editing as a double click does.
    text->OnOpen(view);
    FlushIdle();
    CHtmlRichTextCtrl* editor = m_frame->GetCanvas()->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    // Selects the first five characters of "Write to us", so the link goes on the word "Write"
    // only.
    editor->SetSelection(0, 5);

    // "Styles..." shows the link styles alone; a new style is added there
    // and then chosen for the link.
    int sheets = 0;
    Answer([&](wxDialog& dialog) -> int {
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
        {
            ++sheets;
            sheet->Show();
            Pump();
            wxBookCtrlBase* book = sheet->GetBookCtrl();
            EXPECT_EQ(sheet->GetTitle(), "Style Manager");
            EXPECT_EQ(book->GetPageCount(), 1u);
            EXPECT_EQ(book->GetPageText(0), "Link Styles");
            auto* page = dynamic_cast<CHyperLinkStyleSheetDlg*>(book->GetPage(0));
            // The ASSERT macros return without a value and cannot be used in a lambda that returns
            // int. The check is therefore an EXPECT, followed by an ordinary return before the
            // null pointer would be used.
            EXPECT_NE(page, nullptr);
            if (!page)
                return wxID_CANCEL;
            const int rows = page->GetRowCount();
            // The button opens the dialog for a new style, which is answered by the branch below.
            // The new row is there when Press returns.
            Press(page->FindWindow(CStyleListPanel::ID_ADD));
            EXPECT_EQ(page->GetRowCount(), rows + 1);
            Shoot(sheet, "link-styles");
            sheet->Hide();
            return wxID_OK;
        }
        if (auto* style = dynamic_cast<CAddHyperLinkStyleDlg*>(&dialog))
        {
            style->Show();
            style->TransferDataToWindow();
            wxDynamicCast(style->FindWindow(CAddHyperLinkStyleDlg::ID_NAME), wxTextCtrl)->ChangeValue("Accent");
            style->TransferDataFromWindow();
            // Colour and underline are set in the style directly, after the transfer. Set before
            // it, they could be overwritten by what the dialog's fields hold.
            style->m_Style.m_clrText[CHyperLinkStyle::StateLink] = wxColour(0xCC, 0x33, 0x00);
            style->m_Style.m_bUnderline[CHyperLinkStyle::StateLink] = false;
            style->Hide();
            return wxID_OK;
        }
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return wxID_CANCEL;
        link->Show();
        Pump();
        // Choosing a type presets the address, so the type comes first and the address second. The
        // other way round, the typed address would be replaced.
        Choose(link->m_pLinkType, CLinkForm::TypeWebSite);
        link->m_pUrl->ChangeValue("https://example.com/contact");
        wxWindow* styles = link->FindWindow(CLinkDlg::ID_STYLES);
        EXPECT_NE(styles, nullptr);
        if (!styles)
            return wxID_CANCEL;
        Press(styles);
        // The search is case sensitive, so only the exact name "Accent" counts as the new style.
        const int accent = link->m_pStyle->FindString("Accent", true);
        EXPECT_NE(accent, wxNOT_FOUND);
        link->m_pStyle->SetSelection(accent);
        // Choose takes a wxChoice and sends its event, so the combo box gets its own event here.
        // Without it the editor would not be told of the selection.
        wxCommandEvent chosen(wxEVT_COMBOBOX, CLinkDlg::ID_STYLE);
        chosen.SetInt(accent);
        chosen.SetEventObject(link->m_pStyle);
        link->m_pStyle->GetEventHandler()->ProcessEvent(chosen);
        Shoot(link, "link-text-style");
        link->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(ID_INSERT_LINK));
    EXPECT_EQ(sheets, 1);
    ASSERT_EQ(m_project->m_arrHyperLinkStyles.GetCount(), 1u);
    EXPECT_EQ(m_project->m_arrHyperLinkStyles[0].m_strName, "Accent");
    EXPECT_TRUE(m_project->IsModified());
    // Editing ends before publishing, so that the text with its new link is in the object and no
    // longer only in the editor.
    m_frame->GetCanvas()->KillEditFocus();
    EXPECT_EQ(m_frame->GetCanvas()->GetShownTextEditor(), nullptr);

    // Published: the link carries the style's class, the page's style
    // sheet the style's rules, and the page passes the checker and loads
    // cleanly.
    testutil::CTempDir out;
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, out.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(m_project->PublishSite(choice, handOff, error)) << error;
    wxString published;
    ASSERT_TRUE(wxFile(out.File("index.html")).ReadAll(&published));
    EXPECT_TRUE(published.Contains("href=\"https://example.com/contact\"")) << published;
    EXPECT_TRUE(published.Contains("class=\"Accent\"")) << published;
    EXPECT_TRUE(published.Contains("a.Accent:link")) << published;
    // The text is put in capitals first, so the colour 0xCC, 0x33, 0x00 is found whether the style
    // sheet writes its digits large or small.
    EXPECT_TRUE(published.Upper().Contains("#CC3300")) << published;
    EXPECT_TRUE(sitecheck::HtmlIsValid(sitecheck::ValidateHtml(out.Path(), {"index.html"})));
    const sitecheck::CBrowserCheck browser = sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"Text1"}}});
    ASSERT_TRUE(browser.m_bRan) << browser.m_strError;
    ASSERT_NE(browser.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*browser.Find("index.html")));
}
