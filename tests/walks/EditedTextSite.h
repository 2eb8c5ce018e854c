// The real main window over a project of one text, opened from its file,
// for the walks that edit the text in place while something else happens
// (the auto-backup's real timer fires, a menu or a drag runs its loop, the
// desktop's file chooser shows): open the editor, type with the keyboard,
// let the backup timer run fast, read the words back from a file.
#pragma once

#include "MainFrameTestSite.h"
#include "TestPaths.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "common/WaitFor.h"
#include "frame/AutoBackup.h"
#include "model/ProjectDocTemplate.h"
#include "model/ProjectsMadeHere.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace editedtext
{
constexpr const char* kOpened = "Opening words";

// The words of the first text of a project written at path, read back as
// the next start opens it; empty when it cannot be read.
inline wxString TextOfProjectFile(const wxString& path)
{
    CBriselUi* ui = CBriselUi::Get();
    CBriselUi::Install(nullptr);
    CBriselDoc doc;
    CBriselUi::Install(ui);
    doc.m_bOffScreen = true;
    wxString error;
    if (!wxFileName::FileExists(path) || !doc.OpenProject(path, error) || doc.m_arrPageItems.empty())
        return wxString();
    for (CBriselObject* object : doc.m_arrPageItems.front()->m_Page.m_arrObjects)
        if (auto* text = wxDynamicCast(object, CWebText))
            return text->GetText();
    return wxString();
}

// A project of the user's own: one page with one text of words at place.
inline bool WriteTextProject(const wxString& path, const wxString& words, const wxRect& place)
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
    doc.m_arrPageItems.push_back(item);
    auto* text = new CWebText(place);
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
    auto* paragraph = new wxRichTextParagraph(&buffer);
    paragraph->AppendChild(new wxRichTextPlainText(words, paragraph));
    buffer.AppendChild(paragraph);
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    text->m_pDoc = &doc;
    text->m_pPageItem = item;
    text->m_nObjectID = 1;
    text->m_strID = "Text1";
    item->m_Page.m_arrObjects.push_back(text);
    wxString error;
    if (!doc.SaveProject(path, error))
        return false;
    CProjectsMadeHere::Note(path, doc.m_strSavedDigest);
    return true;
}
} // namespace editedtext

class EditedTextSite : public MainFrameSite
{
protected:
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
        settings.m_nMaxBackups = 2;
        settings.m_nAutoBackup = 0;
        ASSERT_TRUE(wxFileName::Mkdir(m_home.File("work"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        m_strPath = m_home.File("work/site.brs");
        ASSERT_TRUE(editedtext::WriteTextProject(m_strPath, editedtext::kOpened, wxRect(40, 40, 300, 120)));
        new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
        ASSERT_TRUE(m_frame->OpenProjectFile(m_strPath));
        FlushIdle();
        m_frame->Bind(wxEVT_TIMER, &EditedTextSite::CountBackupTick, this);
    }

    void TearDown() override
    {
        if (m_frame)
        {
            m_frame->Unbind(wxEVT_TIMER, &EditedTextSite::CountBackupTick, this);
            for (wxDocument* doc : m_manager->GetDocumentsVector())
                doc->Modify(false);
            m_manager->CloseDocuments(true);
            FlushIdle();
        }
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
    CBriselPageItem* Page() const { return Doc() && !Doc()->m_arrPageItems.empty() ? Doc()->m_arrPageItems.front() : nullptr; }
    bool TitleMarked() const { return m_frame->GetLabel().Contains("*"); }

    // The pointer inside the window, on the status bar: a display without a
    // window manager gives the keyboard to the window under the pointer.
    // (The status bar's place is the server's; the frame's own rectangle
    // counts the borders a window manager that ran earlier drew.)
    void PointerOverWindow()
    {
        wxWindow* bar = m_frame->GetStatusBar();
        const wxRect shown = bar ? bar->GetScreenRect() : m_frame->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(shown.GetRight() - 40, shown.y + shown.height / 2);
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

    // Words typed with the keyboard where the editor has its caret.
    void Type(CHtmlRichTextCtrl* editor, const wxString& words)
    {
        const wxString before = editor->GetValue();
        const long caret = editor->GetInsertionPoint();
        editor->SetFocus();
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Text(words.utf8_str());
        const wxString after = before.Left(caret) + words + before.Mid(caret);
        ASSERT_TRUE(testutil::WaitFor([&] { return editor->GetValue() == after; })) << editor->GetValue();
    }

    void Key(int key, int modifiers)
    {
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        FlushIdle();
    }

    // The backup copy of the project, where the auto-backup writes it.
    wxString BackupPath() const
    {
        return m_home.File("backups/") + CAutoBackup::BackupFileName(Doc() ? Doc()->GetTitle() : wxString());
    }

    // The auto-backup every 5 minutes, its real timer ticking every few
    // milliseconds instead of every minute: the copy falls due after five
    // ticks, from the loop that runs then.
    void StartFastBackupTimer(int milliseconds = 40)
    {
        GetAppSettings().m_nAutoBackup = 1;
        m_frame->StartBackupTimer();
        wxTimer* timer = m_frame->GetBackupTimer();
        ASSERT_NE(timer, nullptr);
        timer->Start(milliseconds);
        m_nBackupTicks = 0;
    }
    void StopBackupTimer()
    {
        if (wxTimer* timer = m_frame->GetBackupTimer())
            timer->Stop();
    }
    // Ticks of the backup timer since it was started.
    int BackupTicks() const { return m_nBackupTicks; }
    static int BackupPeriod() { return CAutoBackup::PeriodMinutes(1); }

    // The whole screen as the X server shows it (menus and drag icons
    // included), saved under build/artifacts/<area>/<name>.png.
    static bool SaveScreen(const wxString& area, const wxString& name)
    {
        const wxImage shown = testutil::ScreenPixels(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/" + area;
        if (!shown.IsOk() || !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
            return false;
        wxLogNull quiet;
        return shown.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    wxString m_strUserData;
    wxString m_strPath;
    int m_nBackupTicks = 0;

private:
    void CountBackupTick(wxTimerEvent& event)
    {
        event.Skip();
        if (m_frame && m_frame->GetBackupTimer() && event.GetTimer().GetId() == m_frame->GetBackupTimer()->GetId())
            ++m_nBackupTicks;
    }
};
