// Words typed into a text edited in place, in the real main window, are the
// project's at once: the title shows the project modified while they are
// typed, and every way the project is written, shown or left (a save, Save
// As, a close, quitting, a publish, a preview, the backups, New, Open, the
// templates) takes them along; the file read back holds them.
#include "MainFrameTestSite.h"
#include "PublishAnswers.h"

#include "app/BriselApp.h"
#include "app/BrowserLauncher.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/RulerWindow.h"
#include "commands/CommandIds.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/ColourCtrl.h"
#include "controls/ColourPickerPopup.h"
#include "core/ModalDialog.h"
#include "dialogs/BulletsDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/SelectTemplateDlg.h"
#include "frame/AutoBackup.h"
#include "model/ProjectDocTemplate.h"
#include "model/LinkForm.h"
#include "model/ProjectsMadeHere.h"
#include "model/TemplateLibrary.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextsymboldlg.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#ifdef BRISEL_HAVE_GTK
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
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
// colour on a page of the background colour, at place on a page of size
// (the default page where it is empty).
void WriteProject(const wxString& path, const wxString& words, bool asTemplate = false,
                  const wxColour& colour = *wxBLACK, const wxColour& background = *wxWHITE,
                  const wxRect& place = wxRect(40, 40, 300, 120), const wxSize& size = wxSize())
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
    if (size.x > 0)
        item->m_Page.m_sizePage = size;
    doc.m_arrPageItems.push_back(item);
    auto* text = new CWebText(place);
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

// The main window over the project of one text, opened from its file.
class TextEditedInPlace : public MainFrameSite
{
protected:
    // The project's text and page colours, before the window opens it.
    virtual wxColour TextColour() const { return *wxBLACK; }
    virtual wxColour PageColour() const { return *wxWHITE; }
    // Where the text stands, on a page of what size (empty: the default).
    virtual wxRect TextPlace() const { return wxRect(40, 40, 300, 120); }
    virtual wxSize PageSize() const { return wxSize(); }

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
        WriteProject(m_strPath, kOpened, false, TextColour(), PageColour(), TextPlace(), PageSize());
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
        // The status bar's own place: the frame's outer one counts in the
        // frame a window manager drew around the last window it managed,
        // which a window of the bare display does not have.
        wxWindow* bar = m_frame->GetStatusBar();
        const wxRect frame = bar ? bar->GetScreenRect() : m_frame->GetScreenRect();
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
        if (int code = 0; publishanswers::AnswerPublishDialog(dialog, code))
            return code;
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
    // The words of the text once the test has typed into it, and those its
    // editor holds after the path.
    const wxString m_strWords = wxString(kOpened) + kTyped;
    wxString m_strEdited = m_strWords;

    // Keys typed where the editor has its caret and the keyboard.
    void TypeOn(CHtmlRichTextCtrl* editor, const wxString& words)
    {
        const wxString before = editor->GetValue();
        const long caret = editor->GetInsertionPoint();
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Text(words.utf8_str());
        const wxString after = before.Left(caret) + words + before.Mid(caret);
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == after; })) << editor->GetValue();
    }

public:
    // The paths, each with what it does: it runs on the words typed and
    // gives back the text from where it put them.
    wxString SaveWithCtrlS()
    {
        Key('S', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
        EXPECT_FALSE(TitleMarked()) << m_frame->GetLabel();
        return TextOfProjectFile(m_strPath);
    }

    wxString SaveAs()
    {
        m_strChoose = m_home.File("work/copy.brs");
        EXPECT_TRUE(Command(wxID_SAVEAS));
        FlushIdle();
        EXPECT_EQ(Doc()->GetFilename(), m_strChoose);
        EXPECT_EQ(TextOfProjectFile(m_strPath), kOpened) << "the first file is left as it was";
        return TextOfProjectFile(m_strChoose);
    }

    wxString CloseWithCtrlW()
    {
        Key('W', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return Doc() == nullptr; })) << "the project closes";
        return TextOfProjectFile(m_strPath);
    }

    wxString CloseTheWindow()
    {
        m_frame->Close();
        FrameClosed();
        return TextOfProjectFile(m_strPath);
    }

    wxString Quit()
    {
        EXPECT_TRUE(Command(wxID_EXIT));
        FrameClosed();
        return TextOfProjectFile(m_strPath);
    }

    wxString Publish()
    {
        Doc()->m_strPublishLocation = "Folder";
        EXPECT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
        EXPECT_TRUE(Doc()->IsModified()) << "the words are still to be saved";
        return FileText(m_home.File("published/index.html"));
    }

    wxString Preview()
    {
        EXPECT_TRUE(Command(ID_PREVIEW_IN_BROWSER));
        FlushIdle();
        EXPECT_TRUE(Doc()->IsModified()) << "the words are still to be saved";
        if (m_browser.m_arrOpened.size() != 1u)
        {
            ADD_FAILURE() << m_browser.m_arrOpened.size() << " pages opened";
            return wxString();
        }
        return FileText(wxFileName::URLToFileName(m_browser.m_arrOpened.front()).GetFullPath());
    }

    // Saved, typed on, saved again: the copy of the previous version kept
    // at the second save holds the first words.
    wxString SaveTwice()
    {
        Key('S', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return !Doc()->IsModified(); }));
        CHtmlRichTextCtrl* editor = Canvas()->GetShownTextEditor();
        if (!editor)
        {
            ADD_FAILURE() << "the editor is open again after the save";
            return wxString();
        }
        Type(editor, " again");
        EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();
        Key('S', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return !Doc()->IsModified(); }));
        EXPECT_EQ(TextOfProjectFile(m_strPath), m_strWords + " again");
        EXPECT_EQ(TextOfProjectFile(m_home.File("backups/site_01.brs")), kOpened);
        const wxString readBack = TextOfProjectFile(m_home.File("backups/site_02.brs"));
        // The edit goes on with the words typed since.
        m_strEdited = m_strWords + " again";
        return readBack;
    }

    wxString AutoBackup()
    {
        GetAppSettings().m_nAutoBackup = 1;
        m_frame->StartBackupTimer();
        AutoBackupTicks();
        return TextOfProjectFile(m_home.File("backups/") + CAutoBackup::BackupFileName(Doc()->GetTitle()));
    }

    wxString NewProject()
    {
        EXPECT_TRUE(Command(wxID_NEW));
        FlushIdle();
        if (!Doc())
            return wxString();
        EXPECT_NE(Doc()->GetFilename(), m_strPath) << "a new project is shown";
        EXPECT_EQ(Text(), nullptr);
        return TextOfProjectFile(m_strPath);
    }

    wxString OpenAnother()
    {
        WriteProject(m_home.File("work/other.brs"), "Another project");
        m_strChoose = m_home.File("work/other.brs");
        EXPECT_TRUE(Command(wxID_OPEN));
        FlushIdle();
        EXPECT_EQ(Doc() ? Doc()->GetFilename() : wxString(), m_strChoose);
        return TextOfProjectFile(m_strPath);
    }

    wxString SaveAsTemplate()
    {
        EXPECT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
        FlushIdle();
        const wxString saved = FindFile(CTemplateLibrary::GetFolder(), "Typed.brst");
        EXPECT_FALSE(saved.empty()) << "the template was written";
        return saved.empty() ? wxString() : TextOfProjectFile(saved, true);
    }

    // The dialogs the editor opens for its selection.
    void InsertLink() { EXPECT_TRUE(Command(ID_INSERT_LINK)); }
    void ChooseTextColour() { EXPECT_TRUE(Command(ID_FORMAT_TEXT_COLOR)); }
    void ChooseBackgroundColour() { EXPECT_TRUE(Command(ID_FORMAT_BACKGROUND_COLOR)); }
    void FormatFonts() { EXPECT_TRUE(Command(ID_FORMAT_FONTS)); }
    void BulletsAndNumbering() { EXPECT_TRUE(Command(ID_FORMAT_BULLETS_AND_NUMBERING)); }
    void CustomLineSpacing() { EXPECT_TRUE(Command(ID_FORMAT_LINE_SPACING_CUSTOM)); }
    void MoreSymbols() { EXPECT_TRUE(Command(ID_INSERT_SYMBOL)); }
    // The format toolbar's text colour, pressed, and its "More Colors..."
    // entry clicked.
    void MoreColoursOfTheToolbar()
    {
        wxAuiBriselToolBar* toolbar = m_frame->GetFormatToolBar();
        const wxRect tool = toolbar->GetToolRect(wxAuiBriselToolBar::TextColourTool);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
        press.SetEventObject(toolbar);
        toolbar->ProcessWindowEvent(press);
        wxColourPickerPopup* popup = toolbar->GetColourPopup();
        if (!popup)
        {
            ADD_FAILURE() << "the palette opens";
            return;
        }
        FlushIdle();
        wxColourCtrl* palette = popup->GetColourCtrl();
        wxMouseEvent more(wxEVT_LEFT_DOWN);
        more.SetPosition(wxPoint(palette->GetClientSize().x / 2, palette->GetMoreTop() + 8));
        more.SetEventObject(palette);
        palette->GetEventHandler()->ProcessEvent(more);
    }

    wxString NewFromTemplate()
    {
        WriteProject(CTemplateLibrary::GetFolder() + "/Plain.brst", "A template's words", true);
        m_strChoose = m_home.File("work/fromtemplate.brs");
        EXPECT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
        FlushIdle();
        EXPECT_EQ(Doc() ? Doc()->GetFilename() : wxString(), m_strChoose);
        return TextOfProjectFile(m_strPath);
    }
};

// A way the project is written, shown or left; the test reads the words
// back from where that path put them.
struct SPath
{
    const char* name;
    // Whether the path asks to save the changes first (answered Yes).
    bool asks;
    // Whether the project closes; else the edit goes on after the path.
    bool closes;
    // Runs the path on the typed words; the text where the path put it.
    wxString (TextEditedInPlace::*run)();
};

void PrintTo(const SPath& path, std::ostream* out)
{
    *out << path.name;
}

using T = TextEditedInPlace;
const SPath kPaths[] = {
    {"CtrlS", false, false, &T::SaveWithCtrlS},
    {"SaveAs", false, false, &T::SaveAs},
    {"CtrlW", true, true, &T::CloseWithCtrlW},
    {"CloseBox", true, true, &T::CloseTheWindow},
    {"Quit", true, true, &T::Quit},
    {"Publish", false, false, &T::Publish},
    {"Preview", false, false, &T::Preview},
    {"BackupAtNextSave", false, false, &T::SaveTwice},
    {"AutoBackup", false, false, &T::AutoBackup},
    {"New", true, true, &T::NewProject},
    {"Open", true, true, &T::OpenAnother},
    {"SaveAsTemplate", false, false, &T::SaveAsTemplate},
    {"NewFromTemplate", true, true, &T::NewFromTemplate},
};

class WordsTypedInPlace : public TextEditedInPlace, public ::testing::WithParamInterface<SPath>
{
};
} // namespace

TEST_P(WordsTypedInPlace, AreKeptByEveryPathThatWritesShowsOrLeavesTheProject)
{
    const SPath& path = GetParam();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Doc()->IsModified()) << "opening the editor changes nothing";
    EXPECT_FALSE(TitleMarked()) << m_frame->GetLabel();
    Type(editor, kTyped);
    EXPECT_TRUE(Doc()->IsModified()) << "typing modifies the project";
    EXPECT_TRUE(TitleMarked()) << m_frame->GetLabel();
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("typing-") + path.name);

    const wxString readBack = (this->*path.run)();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(readBack.Contains(m_strWords)) << path.name << ": " << readBack.Left(2000);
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
    if (path.closes)
        return;

    // The edit goes on where it was: the keys typed next, with the caret
    // where the path found it, edit the text, and the next save holds them.
    CHtmlRichTextCtrl* again = Canvas()->GetShownTextEditor();
    ASSERT_NE(again, nullptr) << "the editor is open again after " << path.name;
    EXPECT_EQ(again->GetValue(), m_strEdited);
    EXPECT_EQ(again->GetInsertionPoint(), again->GetLastPosition());
    TypeOn(again, " BETA");
    Key(WXK_BACK, wxMOD_NONE);
    Key(WXK_LEFT, wxMOD_NONE);
    Key(WXK_DELETE, wxMOD_NONE);
    const wxString typedOn = m_strEdited + " BE";
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == again && again->GetValue() == typedOn; }))
        << again->GetValue();
    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_EQ(TextOfProjectFile(Doc()->GetFilename()), typedOn);
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("typed-on-after-") + path.name);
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
    // The edit ended: the text has the words with their format, and the
    // project is as saved.
    Key(WXK_ESCAPE, wxMOD_NONE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_FALSE(Doc()->IsModified());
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

namespace
{
constexpr const char* kLinked = "https://example.com/menu";
const wxColour kPicked(200, 0, 0);

// A dialog the editor opens for its selection ("Opening"), answered while
// the auto-backup's copy falls due under it.
struct SEditorDialog
{
    const char* name;
    // Opens the dialog as the menus or the format toolbar do.
    void (TextEditedInPlace::*open)();
    // Fills the answer in the dialog shown; false when it is another one.
    bool (*answer)(wxDialog& dialog);
    // Whether the answer shows in the editor's text.
    bool (*applied)(CHtmlRichTextCtrl& editor);
};

void PrintTo(const SEditorDialog& row, std::ostream* out)
{
    *out << row.name;
}

wxRichTextAttr StyleOfOpening(CHtmlRichTextCtrl& editor)
{
    wxRichTextAttr attr;
    editor.GetStyle(2, attr);
    return attr;
}

// The colour chooser is the desktop's own: its colour is set and its OK
// given through the toolkit, in its own loop.
bool PickColour(wxDialog& dialog)
{
    if (!dynamic_cast<wxColourDialog*>(&dialog))
        return false;
#ifdef BRISEL_HAVE_GTK
    const GdkRGBA rgba = {kPicked.Red() / 255.0, kPicked.Green() / 255.0, kPicked.Blue() / 255.0, 1.0};
    // The toolkit's colour dialog is the desktop's older colour selection.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* selection = gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(dialog.GetHandle()));
    gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
    G_GNUC_END_IGNORE_DEPRECATIONS
#endif
    return true;
}

const SEditorDialog kEditorDialogs[] = {
    {"Link", &T::InsertLink,
     [](wxDialog& dialog) {
         auto* link = dynamic_cast<CLinkDlg*>(&dialog);
         if (!link)
             return false;
         link->m_pLinkType->SetSelection(CLinkForm::TypeWebSite);
         link->OnSelchangeType();
         link->m_pUrl->ChangeValue(kLinked);
         return true;
     },
     [](CHtmlRichTextCtrl& editor) { return StyleOfOpening(editor).GetURL().Contains(kLinked); }},
    {"TextColor", &T::ChooseTextColour, PickColour,
     [](CHtmlRichTextCtrl& editor) { return StyleOfOpening(editor).GetTextColour() == kPicked; }},
    {"BackgroundColor", &T::ChooseBackgroundColour, PickColour,
     [](CHtmlRichTextCtrl& editor) { return StyleOfOpening(editor).GetBackgroundColour() == kPicked; }},
    {"MoreColorsOfTheToolbar", &T::MoreColoursOfTheToolbar, PickColour,
     [](CHtmlRichTextCtrl& editor) { return StyleOfOpening(editor).GetTextColour() == kPicked; }},
    {"Fonts", &T::FormatFonts,
     [](wxDialog& dialog) {
         auto* format = dynamic_cast<wxRichTextFormattingDialog*>(&dialog);
         if (!format)
             return false;
         format->GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
         return true;
     },
     [](CHtmlRichTextCtrl& editor) { return StyleOfOpening(editor).GetFontWeight() == wxFONTWEIGHT_BOLD; }},
    {"BulletsAndNumbering", &T::BulletsAndNumbering,
     [](wxDialog& dialog) {
         auto* bullets = dynamic_cast<CBulletsDlg*>(&dialog);
         if (!bullets)
             return false;
         bullets->m_pKind->SetSelection(CBulletsDlg::ListBullets);
         return true;
     },
     [](CHtmlRichTextCtrl& editor) {
         wxRichTextAttr attr;
         attr.SetFlags(wxTEXT_ATTR_BULLET_STYLE);
         return editor.GetStyle(2, attr) && attr.HasBulletStyle() && attr.GetBulletStyle() != 0;
     }},
    {"CustomLineSpacing", &T::CustomLineSpacing,
     [](wxDialog& dialog) {
         auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog);
         if (!entry)
             return false;
         entry->SetValue("2.0");
         return true;
     },
     [](CHtmlRichTextCtrl& editor) {
         wxRichTextAttr attr;
         attr.SetFlags(wxTEXT_ATTR_LINE_SPACING);
         return editor.GetStyle(2, attr) && attr.GetLineSpacing() == 20;
     }},
    {"MoreSymbols", &T::MoreSymbols,
     [](wxDialog& dialog) {
         auto* symbols = dynamic_cast<wxSymbolPickerDialog*>(&dialog);
         if (!symbols)
             return false;
         symbols->SetSymbol(wxString::FromUTF8("\xC2\xA7"));
         return true;
     },
     [](CHtmlRichTextCtrl& editor) { return editor.GetValue().Contains(wxString::FromUTF8("\xC2\xA7")); }},
};

// The X window of a top-level window shown; 0 where it has none.
unsigned long XWindowOf(wxWindow* window)
{
#ifdef BRISEL_HAVE_GTK
    GdkWindow* shown = window ? gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())) : nullptr;
    return shown && GDK_IS_X11_WINDOW(shown) ? gdk_x11_window_get_xid(shown) : 0;
#else
    (void)window;
    return 0;
#endif
}

class DialogOfTheEditor : public TextEditedInPlace, public ::testing::WithParamInterface<SEditorDialog>
{
};
} // namespace

// The auto-backup's copy falls due while a dialog the editor opened is up:
// it waits until the dialog has closed, the dialog stays over the main
// window, and its answer styles the words it was asked for; the copy
// written then and the next save hold the words. The windows are under a
// window manager, which stacks them as a desktop does.
TEST_P(DialogOfTheEditor, HoldsTheBackupUntilItClosesAndStylesTheWordsItWasAskedFor)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SEditorDialog& row = GetParam();
    GetAppSettings().m_nAutoBackup = 1;
    m_frame->StartBackupTimer();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Type(editor, kTyped);
    editor->SetSelection(0, 7);
    const long serial = Canvas()->GetTextEditorSerial();
    const wxString backup = m_home.File("backups/") + CAutoBackup::BackupFileName(Doc()->GetTitle());

    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        ++shown;
        // From the dialog's own loop, once the server shows it.
        dialog.CallAfter([&] {
            EXPECT_TRUE(WaitFor([&] { return testutil::ScreenStackingPlace(XWindowOf(&dialog)) >= 0; }))
                << "the dialog is on the screen";
            AutoBackupTicks();
            EXPECT_TRUE(IsModalDialogShown());
            EXPECT_FALSE(wxFileName::FileExists(backup)) << "the copy waits while the dialog is up";
            EXPECT_EQ(Canvas()->GetTextEditorSerial(), serial) << "the edit under the dialog is left as it is";
            EXPECT_GT(testutil::ScreenStackingPlace(XWindowOf(&dialog)),
                      testutil::ScreenStackingPlace(XWindowOf(m_frame)))
                << "the dialog stays over the main window";
            testutil::SaveScreenshot(&dialog, "words-typed", wxString("dialog-") + row.name);
            const bool mine = row.answer(dialog);
            if (!mine)
                m_unexpected.push_back(dialog.GetTitle());
#ifdef BRISEL_HAVE_GTK
            if (dynamic_cast<wxColourDialog*>(&dialog))
            {
                gtk_dialog_response(GTK_DIALOG(dialog.GetHandle()), mine ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
                return;
            }
#endif
            dialog.EndModal(mine ? wxID_OK : wxID_CANCEL);
        });
        return dialog.ShowModal();
    };
    (this->*row.open)();
    ASSERT_EQ(shown, 1) << "the dialog was shown";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();

    // Closed: the copy is written at the next idle time, and the edit goes
    // on with the answer on its words.
    ASSERT_TRUE(WaitFor([&] { return wxFileName::FileExists(backup); })) << "the copy is written after the dialog";
    EXPECT_FALSE(IsModalDialogShown());
    CHtmlRichTextCtrl* again = Canvas()->GetShownTextEditor();
    ASSERT_NE(again, nullptr) << "the edit goes on";
    EXPECT_TRUE(row.applied(*again)) << row.name << ": " << again->GetValue();
    // The words typed (a symbol takes the place of the word selected).
    EXPECT_TRUE(again->GetValue().Contains(kTyped)) << again->GetValue();
    EXPECT_TRUE(TextOfProjectFile(backup).Contains(kTyped)) << TextOfProjectFile(backup);
    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_TRUE(TextOfProjectFile(m_strPath).Contains(kTyped)) << TextOfProjectFile(m_strPath);
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("after-dialog-") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogOfTheEditor, ::testing::ValuesIn(kEditorDialogs),
                         [](const ::testing::TestParamInfo<SEditorDialog>& info) {
                             return std::string(info.param.name);
                         });

namespace
{
// A text that reaches past the part of the page the window shows.
struct SFarText
{
    const char* name;
    wxRect place;
};

void PrintTo(const SFarText& row, std::ostream* out)
{
    *out << row.name;
}

std::string Show(const wxRect& rect)
{
    std::ostringstream out;
    out << rect.x << ";" << rect.y << " " << rect.width << "x" << rect.height;
    return out.str();
}

const SFarText kFarTexts[] = {
    {"PastTheRightEdge", wxRect(480, 90, 440, 120)},
    {"WiderThanTheView", wxRect(30, 90, 620, 120)},
};

class FarTextEdited : public TextEditedInPlace, public ::testing::WithParamInterface<SFarText>
{
protected:
    wxRect TextPlace() const override { return GetParam().place; }
    wxSize PageSize() const override { return wxSize(960, 700); }

    // The object's rectangle where the screen shows it now.
    wxRect ObjectOnScreen()
    {
        wxRect shown = Text()->m_rect;
        View()->DocToClient(shown);
        return wxRect(Canvas()->ClientToScreen(shown.GetPosition()), shown.GetSize());
    }

    // Both rulers start their numbers at the canvas's scroll position.
    bool RulersFollow()
    {
        const wxPoint scroll = Canvas()->GetScrollPosition();
        auto* horizontal = dynamic_cast<CRulerWindow*>(m_frame->GetHorzRuler());
        auto* vertical = dynamic_cast<CRulerWindow*>(m_frame->GetVertRuler());
        return horizontal && vertical && horizontal->GetScrollPosition().x == scroll.x &&
               vertical->GetScrollPosition().y == scroll.y;
    }

    std::string RulerReport()
    {
        auto* horizontal = dynamic_cast<CRulerWindow*>(m_frame->GetHorzRuler());
        std::ostringstream out;
        out << "canvas scrolled " << Canvas()->GetScrollPosition().x << ", ruler from "
            << (horizontal ? horizontal->GetScrollPosition().x : -1);
        return out.str();
    }
};
} // namespace

// In a window of 1280 x 900 over a page of 960 pixels, a double click on a
// text that reaches past the canvas's edge opens the editor over the text
// where the window shows it, also when the editor's focus scrolls the page,
// and the rulers show the page's scroll; they stay with it after the edit.
TEST_P(FarTextEdited, OpensTheEditorOverItsTextAndTheRulersFollowTheScroll)
{
    const SFarText& row = GetParam();
    m_frame->SetSize(1280, 900);
    FlushIdle();
    Canvas()->Scroll(0, 0);
    ASSERT_TRUE(WaitFor([&] { return RulersFollow(); })) << RulerReport();
    PointerOverWindow();
    const int visible = Canvas()->GetClientSize().x;
    ASSERT_LT(visible, row.place.GetRight()) << "the text reaches past the canvas's edge";

    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    FlushIdle();
    EXPECT_GT(Canvas()->GetScrollPosition().x, 0) << "the focus scrolled the page to show the editor";
    testutil::SaveScreenshot(m_frame, "words-typed", wxString("far-text-") + row.name);

    // The editor lies inside its object, a padding and a border from its
    // left and top edges.
    const wxRect object = ObjectOnScreen();
    const wxRect shown = editor->GetScreenRect();
    EXPECT_TRUE(object.Contains(shown.GetTopLeft())) << Show(shown) << " over " << Show(object);
    EXPECT_LE(shown.x - object.x, 10) << Show(shown) << " over " << Show(object);
    EXPECT_LE(shown.y - object.y, 10) << Show(shown) << " over " << Show(object);
    EXPECT_TRUE(WaitFor([&] { return RulersFollow(); })) << RulerReport();

    // Typed words are where the text is, and the rulers stay with the
    // page after the edit and the pointer's motion.
    Type(editor, kTyped);
    EXPECT_EQ(editor->GetScreenRect().GetTopLeft() - ObjectOnScreen().GetTopLeft(), shown.GetTopLeft() - object.GetTopLeft());
    PointerOverWindow();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    const wxPoint inside = Canvas()->GetScreenRect().GetPosition() + wxPoint(200, 200);
    sim.MouseMove(inside);
    FlushIdle();
    EXPECT_TRUE(WaitFor([&] { return RulersFollow(); })) << RulerReport();
}

INSTANTIATE_TEST_SUITE_P(Texts, FarTextEdited, ::testing::ValuesIn(kFarTexts),
                         [](const ::testing::TestParamInfo<SFarText>& info) { return std::string(info.param.name); });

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
