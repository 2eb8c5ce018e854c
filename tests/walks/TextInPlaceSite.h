// The real main window over a project of one page holding one text, opened
// from its file, for the walks that format a text in place and publish it:
// the text's paragraphs as a test gives them, the named style "Body", the
// keys and dialogs a designer uses, the published page and the markers and
// looks Chromium gives it.
#pragma once

#include "MainFrameTestSite.h"
#include "PublishAnswers.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/ColourCtrl.h"
#include "controls/ColourPickerPopup.h"
#include "dialogs/BulletsDlg.h"
#include "model/ProjectDocTemplate.h"
#include "model/ProjectsMadeHere.h"
#include "model/Style.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/spinbutt.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextfontpage.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/richtext/richtextsymboldlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace textinplace
{
using testutil::WaitFor;

// The named style the words of the text are written in.
constexpr const char* kBody = "Body";
const wxColour kBodyColour(51, 51, 51);
constexpr int kBodySize = 11;

// A paragraph of the project's text: its words, the character style of its
// first word (empty: none) and the list it is an item of (the list kind of
// Bullets and Numbering, CBulletsDlg::ListNone for none) with its number.
struct SParagraph
{
    wxString words;
    bool bodyFirstWord = false;
    int list = CBulletsDlg::ListNone;
    int number = 0;
    // The last word links to the project's page "menu", blue and
    // underlined as the link dialog makes a link.
    bool lastWordLinked = false;
};

// The link to the page "menu" of the project written by WriteProject.
constexpr const char* kMenuLink = "smartlink://page00002";

// The bullet texts the canvas draws for the paragraphs of a text ("1.",
// "2." ...), empty for a paragraph of no list and for one that goes on with
// the item before it (its bullet taken off), which is drawn without one.
inline std::vector<wxString> BulletTexts(wxRichTextParagraphLayoutBox& box)
{
    std::vector<wxString> texts;
    for (wxRichTextObject* node : box.GetChildren())
        if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
        {
            const wxRichTextAttr attr = paragraph->GetCombinedAttributes();
            const bool drawn = attr.HasBulletStyle() && attr.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE &&
                               (attr.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) == 0;
            texts.push_back(drawn ? paragraph->GetBulletText() : wxString());
        }
    return texts;
}

// The main window over a project of one page holding one text, opened from
// its file.
class TextFormattedInPlace : public MainFrameSite
{
protected:
    // The paragraphs of the project's text.
    virtual std::vector<SParagraph> Paragraphs() const { return {{"Opening words", true}}; }
    // Whether the project has a second page, "menu".
    virtual bool MenuPage() const { return false; }

    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_strUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bEnableAssetManagement = false;
        settings.m_strBackupFolder = m_home.File("backups");
        settings.m_nAutoBackup = 0;
        CCredentialStore::Install(&m_credentials);
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = m_home.File("published");
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), m_credentials));

        ASSERT_TRUE(wxFileName::Mkdir(m_home.File("work"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        m_strPath = m_home.File("work/site.brs");
        WriteProject(m_strPath, Paragraphs(), MenuPage());
        new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
        ASSERT_TRUE(m_frame->OpenProjectFile(m_strPath));
        FlushIdle();
        m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    }

    void TearDown() override
    {
        if (m_frame)
        {
            // The pointer left over the window's status bar, where the
            // walks that come next expect it, not where a click of this
            // one put it.
            wxWindow* bar = m_frame->GetStatusBar();
            const wxRect frame = bar ? bar->GetScreenRect() : m_frame->GetScreenRect();
            wxUIActionSimulator sim;
            sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
            FlushIdle();
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            FlushIdle();
        }
        CCredentialStore::Install(nullptr);
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_strUserData);
    }

    // What a walk gives the project's text besides its paragraphs (its
    // settings, formats of its words), before the project is written.
    virtual void CompleteText(CBriselDoc& /*doc*/, CWebText& /*text*/) const {}
    // What a walk puts on the page after the text, before the project is
    // written.
    virtual void CompletePage(CBriselDoc& /*doc*/, CBriselPageItem& /*item*/) const {}

    // A project of one page with one text of the paragraphs and the named
    // style "Body", written off the window; with a second page "menu" when
    // asked.
    void WriteProject(const wxString& path, const std::vector<SParagraph>& paragraphs, bool menuPage = false)
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc doc;
        CBriselUi::Install(ui);
        doc.m_bOffScreen = true;
        auto* body = new CStyle;
        body->m_strName = kBody;
        body->m_strFontFamily = "Arial";
        body->m_strFontSize = wxString::Format("%d", kBodySize);
        body->m_clrText = kBodyColour;
        doc.m_arrStyles.Add(body);
        doc.CreateRichTextStyleSheet();
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = item->m_strName;
        doc.m_arrPageItems.push_back(item);
        if (menuPage)
        {
            auto* menu = new CBriselPageItem;
            menu->m_strName = "menu";
            menu->m_nPageID = 2;
            menu->m_Page.m_pDoc = &doc;
            menu->m_Page.m_pPageItem = menu;
            menu->m_Page.m_strName = menu->m_strName;
            doc.m_arrPageItems.push_back(menu);
        }
        auto* text = new CWebText(wxRect(40, 40, 320, 160));
        text->m_pDoc = &doc;
        text->m_pPageItem = item;
        text->m_nObjectID = 1;
        text->m_strID = "Text1";
        wxRichTextBuffer& buffer = text->GetBuffer();
        buffer.Clear();
        buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
        for (const SParagraph& words : paragraphs)
        {
            auto* paragraph = new wxRichTextParagraph(&buffer);
            wxString rest = words.words;
            if (words.bodyFirstWord)
            {
                const wxString first = rest.BeforeFirst(' ');
                rest = rest.Mid(first.length());
                // The look the style gives, as the templates give it.
                wxRichTextAttr named;
                named.SetFontFaceName("Arial");
                named.SetFontPointSize(kBodySize);
                named.SetFontWeight(wxFONTWEIGHT_NORMAL);
                named.SetTextColour(kBodyColour);
                named.SetCharacterStyleName(kBody);
                paragraph->AppendChild(new wxRichTextPlainText(first, paragraph, &named));
            }
            wxString linked;
            if (words.lastWordLinked)
            {
                linked = rest.AfterLast(' ');
                rest = rest.Left(rest.length() - linked.length());
            }
            if (!rest.empty())
            {
                wxRichTextAttr plain;
                plain.SetTextColour(*wxBLACK);
                paragraph->AppendChild(new wxRichTextPlainText(rest, paragraph, &plain));
            }
            if (!linked.empty())
            {
                wxRichTextAttr link;
                CRichTextLink(kMenuLink).ApplyTo(link);
                link.SetTextColour(wxColour(0, 0, 255));
                link.SetFontUnderlined(true);
                paragraph->AppendChild(new wxRichTextPlainText(linked, paragraph, &link));
            }
            if (words.list != CBulletsDlg::ListNone)
            {
                std::unique_ptr<wxRichTextListStyleDefinition> list(CBulletsDlg::CreateListDefinition(words.list));
                wxRichTextAttr attr = *list->GetLevelAttributes(0);
                attr.SetListStyleName(list->GetName());
                attr.SetBulletNumber(words.number);
                paragraph->SetAttributes(attr);
            }
            buffer.AppendChild(paragraph);
        }
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
        CompleteText(doc, *text);
        item->m_Page.m_arrObjects.push_back(text);
        CompletePage(doc, *item);
        wxString error;
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
        CProjectsMadeHere::Note(path, doc.m_strSavedDigest);
    }

    CBriselDoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    CBriselView* View() const
    {
        CBriselDoc* doc = Doc();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }
    CWebText* Text() const
    {
        CBriselDoc* doc = Doc();
        if (!doc || doc->m_arrPageItems.empty() || doc->m_arrPageItems.front()->m_Page.m_arrObjects.empty())
            return nullptr;
        return wxDynamicCast(doc->m_arrPageItems.front()->m_Page.m_arrObjects.front(), CWebText);
    }

    // A double click on the text opens its editor.
    CHtmlRichTextCtrl* OpenEditor()
    {
        CWebText* text = Text();
        if (!text || !View())
            return nullptr;
        View()->Select(text, false);
        wxPoint centre(text->m_rect.x + text->m_rect.width / 2, text->m_rect.y + text->m_rect.height / 2);
        View()->DocToClient(centre);
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetEventObject(Canvas());
        click.SetPosition(centre);
        click.m_leftDown = true;
        Canvas()->ProcessWindowEvent(click);
        FlushIdle();
        CHtmlRichTextCtrl* editor = Canvas()->GetShownTextEditor();
        // The keys typed go to the window the window manager made active.
        m_frame->Raise();
        WaitFor([&] { return m_frame->IsActive(); });
        if (editor)
        {
            editor->SetFocus();
            WaitFor([&] { return wxWindow::FindFocus() == editor; });
        }
        return editor;
    }

    // Keys typed where the keyboard is.
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        FlushIdle();
    }
    void Type(CHtmlRichTextCtrl* editor, const wxString& words)
    {
        const wxString before = editor->GetValue();
        const long caret = editor->GetInsertionPoint();
        wxUIActionSimulator sim;
        sim.Text(words.utf8_str());
        const wxString after = before.Left(caret) + words + before.Mid(caret);
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == after; })) << editor->GetValue();
    }

    // The dialogs the paths of the tests meet besides the ones they answer.
    int Answer(wxDialog& dialog)
    {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
        {
            testutil::AnswerFileDialog(chooser, m_strChoose);
            return static_cast<int>(wxID_OK);
        }
        if (int code = 0; publishanswers::AnswerPublishDialog(dialog, code))
            return code;
        m_unexpected.push_back(dialog.GetTitle());
        return static_cast<int>(wxID_CANCEL);
    }

    // Saves with Ctrl+S, closes the project and opens its file again
    // through the File menu.
    void SaveCloseAndOpenAgain()
    {
        Key('S', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return Doc() && !Doc()->IsModified(); })) << "the save ran";
        ASSERT_TRUE(Command(wxID_CLOSE));
        FlushIdle();
        ASSERT_EQ(Doc(), nullptr);
        m_strChoose = m_strPath;
        ASSERT_TRUE(Command(wxID_OPEN));
        FlushIdle();
        ASSERT_NE(Text(), nullptr);
        Canvas()->Refresh();
        Canvas()->Update();
        FlushIdle();
    }

    // The page published to the folder location, as its file.
    wxString Publish()
    {
        Doc()->m_strPublishLocation = "Folder";
        EXPECT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
        return m_home.File("published/index.html");
    }

    // The markers Chromium gives the list items of a page file.
    static std::vector<wxString> MarkersInChromium(const wxString& page)
    {
        wxArrayString lines;
        wxString error;
        std::vector<wxString> markers;
        if (!sitecheck::RunTool("read-list-markers.js", {page}, lines, error))
        {
            ADD_FAILURE() << error;
            return markers;
        }
        for (const wxString& line : lines)
            if (line.StartsWith("MARKER\t"))
                markers.push_back(line.Mid(7));
        return markers;
    }

    CMemoryCredentialStore m_credentials;
    wxString m_strUserData;
    wxString m_strPath;
    wxString m_strChoose;
    std::vector<wxString> m_unexpected;
};
} // namespace textinplace
