// Words typed into a text edited in place, in the real main window, are the
// project's at once: the title shows the project modified while they are
// typed, and every way the project is written, shown or left (a save, Save
// As, a close, quitting, a publish, a preview, the backups, New, Open, the
// templates) takes them along; the file read back holds them.
#include "MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "app/BrowserLauncher.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "dialogs/BulletsDlg.h"
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/SelectTemplateDlg.h"
#include "frame/AutoBackup.h"
#include "model/ProjectDocTemplate.h"
#include "model/ProjectsMadeHere.h"
#include "model/TemplateLibrary.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
constexpr const char* kOpened = "Opening words";
constexpr const char* kTyped = " and typed ones";

using testutil::WaitFor;

// The browser started by a preview only notes what it was asked to open.
class CNotingBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrOpened.push_back(address);
        return true;
    }
    bool StartProgram(const std::vector<wxString>& argv) override
    {
        if (!argv.empty())
            m_arrOpened.push_back(argv.back());
        return true;
    }
    std::vector<wxString> m_arrOpened;
};

wxString FileText(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The words of the first text of a project written at path, read back as
// the next start opens it; empty when it cannot be read.
wxString TextOfProjectFile(const wxString& path, bool isTemplate = false)
{
    CBriselUi* ui = CBriselUi::Get();
    CBriselUi::Install(nullptr);
    CBriselDoc doc;
    CBriselUi::Install(ui);
    doc.m_bOffScreen = true;
    wxString error;
    if (isTemplate)
    {
        doc.SetTitle("probe.brst");
        if (!doc.LoadFromTemplate(path))
            return wxString();
    }
    else if (!doc.OpenProject(path, error))
        return wxString();
    if (doc.m_arrPageItems.empty())
        return wxString();
    for (CBriselObject* object : doc.m_arrPageItems.front()->m_Page.m_arrObjects)
        if (auto* text = wxDynamicCast(object, CWebText))
            return text->GetText();
    return wxString();
}

// A project of one page with one text, written off the window: the text in
// colour on a page of the background colour.
void WriteProject(const wxString& path, const wxString& words, bool asTemplate = false,
                  const wxColour& colour = *wxBLACK, const wxColour& background = *wxWHITE)
{
    CBriselUi* ui = CBriselUi::Get();
    CBriselUi::Install(nullptr);
    CBriselDoc doc;
    CBriselUi::Install(ui);
    doc.m_bOffScreen = true;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = item->m_strName;
    item->m_Page.m_colBackground = background;
    doc.m_arrPageItems.push_back(item);
    auto* text = new CWebText(wxRect(40, 40, 300, 120));
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
    wxRichTextAttr coloured;
    coloured.SetTextColour(colour);
    auto* paragraph = new wxRichTextParagraph(&buffer);
    paragraph->AppendChild(new wxRichTextPlainText(words, paragraph, &coloured));
    buffer.AppendChild(paragraph);
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    text->m_pDoc = &doc;
    text->m_pPageItem = item;
    text->m_nObjectID = 1;
    text->m_strID = "Text1";
    item->m_Page.m_arrObjects.push_back(text);
    wxString error;
    if (asTemplate)
    {
        ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;
    }
    else
    {
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
        // A project of the user's own, as one saved here is.
        CProjectsMadeHere::Note(path, doc.m_strSavedDigest);
    }
}

// A way the project is written, shown or left; the test reads the words
// back from where that path put them.
struct SPath
{
    const char* name;
    // Whether the path asks to save the changes first (answered Yes).
    bool asks;
};

void PrintTo(const SPath& path, std::ostream* out)
{
    *out << path.name;
}

const SPath kPaths[] = {
    {"CtrlS", false},          {"SaveAs", false},     {"CtrlW", true},           {"CloseBox", true},
    {"Quit", true},            {"Publish", false},    {"Preview", false},        {"BackupAtNextSave", false},
    {"AutoBackup", false},     {"New", true},         {"Open", true},            {"SaveAsTemplate", false},
    {"NewFromTemplate", true},
};

// The main window over the project of one text, opened from its file.
class TextEditedInPlace : public MainFrameSite
{
protected:
    // The project's text and page colours, before the window opens it.
    virtual wxColour TextColour() const { return *wxBLACK; }
    virtual wxColour PageColour() const { return *wxWHITE; }

    void SetUp() override
    {
        MainFrameSite::SetUp();
        // The templates and the other files of the user's own lie in the
        // private home of this test.
        m_strUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bEnableAssetManagement = false;
        settings.m_strBackupFolder = m_home.File("backups");
        settings.m_nMaxBackups = 2;
        settings.m_nAutoBackup = 0;
        settings.m_nPreviewScope = 0;
        CCredentialStore::Install(&m_credentials);
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = m_home.File("published");
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), m_credentials));
        CBrowserLauncher::Install(&m_browser);

        ASSERT_TRUE(wxFileName::Mkdir(m_home.File("work"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        m_strPath = m_home.File("work/site.brs");
        WriteProject(m_strPath, kOpened, false, TextColour(), PageColour());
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
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            FlushIdle();
        }
        CBrowserLauncher::Install(nullptr);
        CCredentialStore::Install(nullptr);
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_strUserData);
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
    bool TitleMarked() const { return m_frame->GetLabel().Contains("*"); }

    // The pointer inside the window, on the status bar: a display without a
    // window manager gives the keyboard to the window under the pointer.
    void PointerOverWindow()
    {
        const wxRect frame = m_frame->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
        FlushIdle();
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
        return Canvas()->GetShownTextEditor();
    }

    // Words typed at the end of the editor's text with the keyboard.
    void Type(CHtmlRichTextCtrl* editor, const wxString& words)
    {
        const wxString before = editor->GetValue();
        editor->SetFocus();
        editor->SetInsertionPointEnd();
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Text(words.utf8_str());
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == before + words; })) << editor->GetValue();
    }

    void Key(int key, int modifiers)
    {
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        FlushIdle();
    }

    int Answer(wxDialog& dialog)
    {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
        {
            chooser->SetPath(m_strChoose);
            for (int i = 0; i < 200 && chooser->GetPath() != m_strChoose; ++i)
            {
                wxYield();
                wxMilliSleep(10);
            }
            return static_cast<int>(wxID_OK);
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            m_asked.push_back(box->GetMessage());
            return m_messageAnswer;
        }
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            publish->CallAfter([publish] { PressButtonWindow(publish->FindWindow(wxID_OK)); });
            return publish->ShowModal();
        }
        if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
        {
            auto idle = [run](wxIdleEvent& event) {
                event.Skip();
                if (run->IsDone() && run->IsModal())
                    run->EndModal(CPublishWebsiteDlg::ID_CLOSED);
            };
            run->Bind(wxEVT_IDLE, idle);
            const int code = run->ShowModal();
            run->Unbind(wxEVT_IDLE, idle);
            return code;
        }
        if (auto* save = dynamic_cast<CSaveAsTemplateDlg*>(&dialog))
        {
            if (save->GetCategoryList()->GetSelection() == wxNOT_FOUND && save->GetCategoryList()->GetCount() > 0)
                save->GetCategoryList()->SetSelection(0);
            save->GetNameField()->SetValue("Typed");
            const bool accepted = save->Accept();
            save->Hide();
            return accepted ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
        }
        if (auto* templates = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            templates->SelectTemplate(0);
            templates->Hide();
            return templates->GetTemplatePath().empty() ? static_cast<int>(wxID_CANCEL) : static_cast<int>(wxID_OK);
        }
        m_unexpected.push_back(dialog.GetTitle());
        return static_cast<int>(wxID_CANCEL);
    }

    // The frame closed itself: nothing of it is left to tear down.
    void FrameClosed()
    {
        ASSERT_TRUE(WaitFor([] { return CBriselUi::Get() == nullptr; })) << "the window closes";
        m_frame = nullptr;
        FlushIdle();
    }

    // Backup ticks of the frame's timer, one a minute, until a copy is due.
    void AutoBackupTicks()
    {
        for (int minute = 0; minute < CAutoBackup::PeriodMinutes(GetAppSettings().m_nAutoBackup); ++minute)
        {
            wxTimer* timer = m_frame->GetBackupTimer();
            ASSERT_NE(timer, nullptr);
            wxTimerEvent tick(*timer);
            m_frame->ProcessWindowEvent(tick);
        }
        FlushIdle();
    }

    static wxString FindFile(const wxString& folder, const wxString& pattern)
    {
        wxArrayString files;
        if (wxDir::Exists(folder))
            wxDir::GetAllFiles(folder, &files, pattern);
        return files.empty() ? wxString() : files.front();
    }

    CMemoryCredentialStore m_credentials;
    CNotingBrowser m_browser;
    wxString m_strUserData;
    wxString m_strPath;
    wxString m_strChoose;
    std::vector<wxString> m_asked;
    std::vector<wxString> m_unexpected;
    int m_messageAnswer = wxID_YES;
};

class WordsTypedInPlace : public TextEditedInPlace, public ::testing::WithParamInterface<SPath>
{
};
} // namespace

TEST_P(WordsTypedInPlace, AreKeptByEveryPathThatWritesShowsOrLeavesTheProject)
{
    const SPath& path = GetParam();
    const wxString words = wxString(kOpened) + kTyped;
    if (wxString(path.name) == "AutoBackup")
    {
        GetAppSettings().m_nAutoBackup = 1;
        m_frame->StartBackupTimer();
    }
    if (wxString(path.name) == "NewFromTemplate")
        WriteProject(CTemplateLibrary::GetFolder() + "/Plain.brst", "A template's words", true);
    if (wxString(path.name) == "Open")
        WriteProject(m_home.File("work/other.brs"), "Another project");

    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Doc()->IsModified()) << "opening the editor changes nothing";
    EXPECT_FALSE(TitleMarked()) << m_frame->GetLabel();
    Type(editor, kTyped);
    EXPECT_TRUE(Doc()->IsModified()) << "typing modifies the project";
    EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("typing-") + path.name);

    // Where the words are read back after the path.
    wxString readBack;
    const wxString name = path.name;
    if (name == "CtrlS")
    {
        Key('S', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
        EXPECT_FALSE(TitleMarked()) << m_frame->GetLabel();
        readBack = TextOfProjectFile(m_strPath);
    }
    else if (name == "SaveAs")
    {
        m_strChoose = m_home.File("work/copy.brs");
        ASSERT_TRUE(Command(wxID_SAVEAS));
        FlushIdle();
        EXPECT_EQ(Doc()->GetFilename(), m_strChoose);
        readBack = TextOfProjectFile(m_strChoose);
        EXPECT_EQ(TextOfProjectFile(m_strPath), kOpened) << "the first file is left as it was";
    }
    else if (name == "CtrlW")
    {
        Key('W', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return Doc() == nullptr; })) << "the project closes";
        readBack = TextOfProjectFile(m_strPath);
    }
    else if (name == "CloseBox" || name == "Quit")
    {
        if (name == "CloseBox")
            m_frame->Close();
        else
            ASSERT_TRUE(Command(wxID_EXIT));
        FrameClosed();
        readBack = TextOfProjectFile(m_strPath);
    }
    else if (name == "Publish")
    {
        Doc()->m_strPublishLocation = "Folder";
        ASSERT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
        ASSERT_NE(Canvas()->GetShownTextEditor(), editor);
        readBack = FileText(m_home.File("published/index.html"));
        EXPECT_TRUE(Doc()->IsModified()) << "the words are still to be saved";
    }
    else if (name == "Preview")
    {
        ASSERT_TRUE(Command(ID_PREVIEW_IN_BROWSER));
        FlushIdle();
        ASSERT_EQ(m_browser.m_arrOpened.size(), 1u);
        readBack = FileText(wxFileName::URLToFileName(m_browser.m_arrOpened.front()).GetFullPath());
        EXPECT_TRUE(Doc()->IsModified()) << "the words are still to be saved";
    }
    else if (name == "BackupAtNextSave")
    {
        // Saved, typed on, saved again: the copy of the previous version
        // kept at the second save holds the first words.
        Key('S', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); }));
        editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        Type(editor, " again");
        EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();
        Key('S', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); }));
        EXPECT_EQ(TextOfProjectFile(m_strPath), words + " again");
        readBack = TextOfProjectFile(m_home.File("backups/site_02.brs"));
        EXPECT_EQ(TextOfProjectFile(m_home.File("backups/site_01.brs")), kOpened);
    }
    else if (name == "AutoBackup")
    {
        AutoBackupTicks();
        readBack = TextOfProjectFile(m_home.File("backups/") + CAutoBackup::BackupFileName(Doc()->GetTitle()));
        // The edit goes on where it was: the next words join the text.
        CHtmlRichTextCtrl* again = Canvas()->GetShownTextEditor();
        ASSERT_NE(again, nullptr) << "the editor is open again";
        EXPECT_EQ(again->GetValue(), words);
        EXPECT_EQ(again->GetInsertionPoint(), again->GetLastPosition());
        Type(again, " more");
        EXPECT_EQ(again->GetValue(), words + " more");
    }
    else if (name == "New")
    {
        ASSERT_TRUE(Command(wxID_NEW));
        FlushIdle();
        ASSERT_NE(Doc(), nullptr);
        EXPECT_NE(Doc()->GetFilename(), m_strPath) << "a new project is shown";
        EXPECT_EQ(Text(), nullptr);
        readBack = TextOfProjectFile(m_strPath);
    }
    else if (name == "Open")
    {
        m_strChoose = m_home.File("work/other.brs");
        ASSERT_TRUE(Command(wxID_OPEN));
        FlushIdle();
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetFilename(), m_strChoose);
        readBack = TextOfProjectFile(m_strPath);
    }
    else if (name == "SaveAsTemplate")
    {
        ASSERT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
        FlushIdle();
        const wxString saved = FindFile(CTemplateLibrary::GetFolder(), "Typed.brst");
        ASSERT_FALSE(saved.empty()) << "the template was written";
        readBack = TextOfProjectFile(saved, true);
    }
    else if (name == "NewFromTemplate")
    {
        m_strChoose = m_home.File("work/fromtemplate.brs");
        ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
        FlushIdle();
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(Doc()->GetFilename(), m_strChoose);
        readBack = TextOfProjectFile(m_strPath);
    }
    else
        FAIL() << "no such path: " << path.name;

    EXPECT_TRUE(readBack.Contains(words)) << path.name << ": " << readBack.Left(2000);
    if (path.asks)
    {
        ASSERT_EQ(m_asked.size(), 1u) << "the question to save the changes comes";
        EXPECT_TRUE(m_asked.front().Contains("save")) << m_asked.front();
    }
    else
        EXPECT_TRUE(m_asked.empty()) << m_asked.front();
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
    if (m_frame)
        testutil::SaveScreenshot(m_frame, "words-typed", wxString("after-") + path.name);
}

// A format given in the editor marks the project too; a close answered
// Cancel keeps the project and the edit open with its words, which the next
// save writes.
TEST_F(TextEditedInPlace, AFormatMarksTheProjectAndACancelledCloseKeepsTheEdit)
{
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    editor->SelectAll();
    FlushIdle();
    ASSERT_FALSE(Doc()->IsModified());
    Key('B', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->IsSelectionBold(); })) << "the words are bold";
    EXPECT_TRUE(Doc()->IsModified()) << "a format modifies the project";
    EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();

    Type(editor, kTyped);
    m_messageAnswer = wxID_CANCEL;
    Key('W', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !m_asked.empty(); })) << "the question to save the changes comes";
    EXPECT_EQ(m_asked.size(), 1u);
    ASSERT_NE(Doc(), nullptr) << "Cancel keeps the project open";
    EXPECT_EQ(Canvas()->GetShownTextEditor(), editor) << "and the edit goes on";
    EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();
    testutil::SaveScreenshot(m_frame, "words-typed", "close-cancelled");

    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_EQ(TextOfProjectFile(m_strPath), wxString(kOpened) + kTyped);
    CWebText* text = Text();
    ASSERT_NE(text, nullptr);
    wxRichTextAttr attr;
    ASSERT_TRUE(text->GetBuffer().GetStyle(1, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD) << "the format is kept with the words";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Paths, WordsTypedInPlace, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<SPath>& info) { return std::string(info.param.name); });

namespace
{
// The contrast of two colours as the web's accessibility rules measure it:
// 1 for the same colour, 21 for black on white; 3 reads as large text does.
double Contrast(const wxColour& a, const wxColour& b)
{
    auto luminance = [](const wxColour& c) {
        auto channel = [](unsigned char v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct SColours
{
    const char* name;
    wxColour text;
    wxColour page;
};

void PrintTo(const SColours& colours, std::ostream* out)
{
    *out << colours.name;
}

const SColours kColours[] = {
    {"WhiteTextOnAWhitePage", wxColour(255, 255, 255), wxColour(255, 255, 255)},
    {"PaleTextOnAPalePage", wxColour(244, 244, 244), wxColour(250, 250, 250)},
    {"LightGreyTextOnAWhitePage", wxColour(192, 192, 192), wxColour(255, 255, 255)},
    {"BlackTextOnANearlyBlackPage", wxColour(0, 0, 0), wxColour(16, 16, 16)},
    {"BlackTextOnAWhitePage", wxColour(0, 0, 0), wxColour(255, 255, 255)},
    {"WhiteTextOnANavyPage", wxColour(255, 255, 255), wxColour(16, 32, 64)},
};

class EditorBackground : public TextEditedInPlace, public ::testing::WithParamInterface<SColours>
{
protected:
    wxColour TextColour() const override { return GetParam().text; }
    wxColour PageColour() const override { return GetParam().page; }
};
} // namespace

// The editor opened on a text shows its words readably whatever the text's
// colour: on the page's colour where they read there, else on white or
// black; the text keeps its own colour.
TEST_P(EditorBackground, ShowsTheWordsReadablyAndLeavesTheirColour)
{
    const SColours& colours = GetParam();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const wxColour background = static_cast<wxWindow*>(editor)->GetBackgroundColour();
    EXPECT_GE(Contrast(background, colours.text), 3.0)
        << background.GetAsString(wxC2S_HTML_SYNTAX) << " behind " << colours.text.GetAsString(wxC2S_HTML_SYNTAX);
    if (Contrast(colours.page, colours.text) >= 3.0)
    {
        EXPECT_EQ(background, colours.page) << "words that read on the page are edited on its colour";
    }

    // The screen shows the words: many pixels stand out from the editor's
    // background.
    editor->Refresh();
    editor->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("editor-") + colours.name);
    const wxImage shown = testutil::ScreenPixels(editor->GetScreenRect());
    ASSERT_TRUE(shown.IsOk());
    int standingOut = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            if (Contrast(wxColour(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)), background) >= 3.0)
                ++standingOut;
    EXPECT_GT(standingOut, 40) << "the words are drawn readably";

    // The edit ended without a change: the text keeps its colour, and the
    // project is as it was.
    PointerOverWindow();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_FALSE(Doc()->IsModified());
    bool found = false;
    for (wxRichTextObject* node : Text()->GetBuffer().GetChildren())
        if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
            for (wxRichTextObject* child : paragraph->GetChildren())
                if (wxDynamicCast(child, wxRichTextPlainText) && child->GetRange().GetLength() > 1)
                {
                    found = true;
                    EXPECT_EQ(child->GetAttributes().GetTextColour(), colours.text);
                }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Colours, EditorBackground, ::testing::ValuesIn(kColours),
                         [](const ::testing::TestParamInfo<SColours>& info) { return std::string(info.param.name); });

// A numbered list given in place through Bullets and Numbering stays the
// project's: the saved file reads back, the project opened again draws,
// publishes it as a numbered HTML list, copies, pastes and undoes with the
// list on every copy.
TEST_F(TextEditedInPlace, ANumberedListFromTheDialogIsSavedOpenedDrawnPublishedAndCopied)
{
    const wxString words = wxString(kOpened) + "\nPears";
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    editor->SetInsertionPointEnd();
    Key(WXK_RETURN, wxMOD_NONE);
    Type(editor, "Pears");
    ASSERT_EQ(editor->GetValue(), words);
    Key('A', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->GetStringSelection() == words; })) << editor->GetStringSelection();

    // The dialog is shown for real; its choice is changed as a pick of the
    // list changes it, and its OK pressed.
    int shown = 0;
    m_answer = [this, &shown](wxDialog& dialog) {
        auto* bullets = dynamic_cast<CBulletsDlg*>(&dialog);
        if (!bullets)
            return Answer(dialog);
        ++shown;
        bullets->CallAfter([bullets] {
            bullets->m_pKind->SetSelection(CBulletsDlg::ListNumbers);
            wxCommandEvent choice(wxEVT_CHOICE, bullets->m_pKind->GetId());
            choice.SetEventObject(bullets->m_pKind);
            bullets->m_pKind->GetEventHandler()->ProcessEvent(choice);
            testutil::SaveScreenshot(bullets, "words-typed", "numbered-list-dialog");
            PressButtonWindow(bullets->FindWindow(wxID_OK));
        });
        return bullets->ShowModal();
    };
    ASSERT_TRUE(Command(ID_FORMAT_BULLETS_AND_NUMBERING));
    FlushIdle();
    ASSERT_EQ(shown, 1);
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    // Every paragraph of the text, numbered from 1 on.
    auto numbered = [](wxRichTextParagraphLayoutBox& box) {
        std::vector<int> numbers;
        for (wxRichTextObject* node : box.GetChildren())
            if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
            {
                const wxRichTextAttr& attr = paragraph->GetAttributes();
                numbers.push_back(CBulletsDlg::KindOfParagraph(attr) == CBulletsDlg::ListNumbers
                                      ? attr.GetBulletNumber()
                                      : 0);
            }
        return numbers;
    };
    const std::vector<int> oneTwo = {1, 2};
    ASSERT_EQ(numbered(editor->GetBuffer()), oneTwo);

    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_EQ(TextOfProjectFile(m_strPath), words) << "the file reads back";

    // Closed and opened again through the File menu, then drawn.
    ASSERT_TRUE(Command(wxID_CLOSE));
    FlushIdle();
    ASSERT_EQ(Doc(), nullptr);
    m_strChoose = m_strPath;
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(Text(), nullptr);
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "words-typed", "numbered-list-opened");
    EXPECT_EQ(Text()->GetText(), words);
    EXPECT_EQ(numbered(Text()->GetBuffer()), oneTwo);

    // Published: one numbered HTML list of both items, clean in the browser.
    Doc()->m_strPublishLocation = "Folder";
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    const wxString html = FileText(m_home.File("published/index.html"));
    const size_t list = html.find("<ol");
    ASSERT_NE(list, wxString::npos) << html.Left(3000);
    EXPECT_TRUE(html.Mid(list, html.find('>', list) - list).Contains("type=\"1\"")) << html.Mid(list, 200);
    const size_t end = html.find("</ol>", list);
    ASSERT_NE(end, wxString::npos);
    const wxString items = html.Mid(list, end - list);
    EXPECT_TRUE(items.Contains("Opening words") && items.Contains("Pears")) << items;
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(m_home.File("published"), {{"index.html", {}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));

    // Copied and pasted on the page, drawn; an undo takes the copy away.
    CBriselPageItem* page = Doc()->m_arrPageItems.front();
    View()->Select(Text(), false);
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 2u);
    for (CBriselObject* object : page->m_Page.m_arrObjects)
    {
        auto* text = wxDynamicCast(object, CWebText);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), words);
        EXPECT_EQ(numbered(text->GetBuffer()), oneTwo);
    }
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "words-typed", "numbered-list-pasted");
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(Text()->GetText(), words);
    EXPECT_EQ(numbered(Text()->GetBuffer()), oneTwo);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}
