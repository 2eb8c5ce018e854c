// The format toolbar's "< Display more, non web-safe fonts >" entry: in the
// real main window it asks, and on Yes lists every installed face from then
// on, also in the next run; on No, or while no text is edited, nothing
// changes.
#include "tests/mainframe/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "controls/FontList.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/choice.h>
#include <wx/fontenum.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace
{
wxArrayString Entries(wxChoice* choice)
{
    wxArrayString entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.Add(choice->GetString(i));
    return entries;
}

void Pick(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(event);
}
} // namespace

using FontListSite = MainFrameSite;

TEST_F(FontListSite, TheNonWebSafeEntryAsksThenListsEveryInstalledFace)
{
    GetAppSettings().m_bWebSafeFonts = true;
    OpenFrame();
    wxChoice* font = m_frame->GetFontChoice();
    ASSERT_NE(font, nullptr);
    const wxArrayString webSafe = Entries(font);
    ASSERT_FALSE(webSafe.empty());
    EXPECT_EQ(webSafe.Last(), CFontList::MoreFontsEntry());
    const int more = static_cast<int>(font->GetCount()) - 1;

    // Not editing: the entry does nothing.
    Pick(font, more);
    EXPECT_EQ(m_dialogsShown, 0);
    EXPECT_EQ(Entries(font), webSafe);

    // Editing a text: the question comes; No changes nothing.
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    auto* editor = new CHtmlRichTextCtrl(canvas, CBriselCanvas::EditorWindowId, wxEmptyString, wxPoint(10, 10),
                                         wxSize(300, 120), wxBORDER_NONE | wxWANTS_CHARS);
    canvas->m_pRichTextCtrl = editor;
    editor->WriteText("Some text");
    const wxString before = editor->GetValue();
    wxString question;
    m_answer = [&question](wxDialog& dialog) {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
            question = message->GetMessage();
        return static_cast<int>(wxID_NO);
    };
    Pick(font, more);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(question, "Are you sure you want to disable the option 'Display web-safe fonts only'?");
    EXPECT_EQ(m_lastDialogTitle, "Brisel");
    EXPECT_TRUE(GetAppSettings().m_bWebSafeFonts);
    EXPECT_EQ(Entries(font), webSafe);
    EXPECT_EQ(editor->GetValue(), before);

    // Yes: every installed face, sorted, without the entry; the setting is
    // off and stored for the next run.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_YES); };
    Pick(font, more);
    EXPECT_EQ(m_dialogsShown, 2);
    EXPECT_FALSE(GetAppSettings().m_bWebSafeFonts);
    wxArrayString all = wxFontEnumerator::GetFacenames();
    std::sort(all.begin(), all.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    EXPECT_EQ(Entries(font), all);
    EXPECT_EQ(font->FindString(CFontList::MoreFontsEntry()), wxNOT_FOUND);
    const int arial = font->FindString("Arial", false);
    EXPECT_EQ(font->GetSelection(), arial != wxNOT_FOUND ? arial : 0);
    std::unique_ptr<CConfigStore> config = ReadConfig();
    ASSERT_NE(config, nullptr);
    bool stored = true;
    ASSERT_TRUE(config->Config().Read("/WebSafeFonts", &stored));
    EXPECT_FALSE(stored);
    EXPECT_TRUE(CBriselApp::IsWebSafeFont("Some Face Nobody Has")) << "the filter lets every face through";
    Screenshot("all-fonts");

    // A face of the full list formats the text at the caret as before.
    editor->SetSelection(0, 4);
    const int face = font->FindString(all[0]);
    Pick(font, face);
    wxRichTextAttr attr;
    ASSERT_TRUE(editor->GetStyle(1, attr));
    EXPECT_EQ(attr.GetFontFaceName(), all[0]);
    canvas->m_pRichTextCtrl = nullptr;
    editor->Destroy();
}

TEST(FontList, EveryFaceIsListedInOrderWithArialChosen)
{
    struct SCase
    {
        std::vector<const char*> faces;
        std::vector<const char*> listed;
        const char* selected;
    };
    const SCase cases[] = {
        {{"Verdana", "arial", "DejaVu Sans", "Zapf"}, {"DejaVu Sans", "Verdana", "Zapf", "arial"}, "arial"},
        {{"b", "B", "a"}, {"B", "a", "b"}, "B"},
        {{}, {}, ""},
    };
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fonts");
    wxChoice* choice = new wxChoice(frame, wxID_ANY);
    for (const SCase& c : cases)
    {
        choice->Append("stale");
        choice->Append(CFontList::MoreFontsEntry());
        wxArrayString faces;
        for (const char* face : c.faces)
            faces.Add(face);
        CFontList::FillWithAllFaces(choice, faces);
        wxArrayString listed;
        for (const char* face : c.listed)
            listed.Add(face);
        EXPECT_EQ(Entries(choice), listed);
        EXPECT_EQ(choice->GetStringSelection(), c.selected);
    }
    // The entry is known by its place, whatever language it was written in.
    choice->Clear();
    for (const char* entry : {"Arial", "Verdana", "< Weitere, nicht websichere Schriftarten anzeigen >"})
        choice->Append(entry);
    const struct
    {
        int selection;
        bool webSafeList;
        bool more;
    } places[] = {{2, true, true}, {1, true, false}, {2, false, false}, {wxNOT_FOUND, true, false}};
    for (const auto& place : places)
    {
        choice->SetSelection(place.selection);
        EXPECT_EQ(CFontList::IsMoreFontsSelected(choice, place.webSafeList), place.more) << place.selection;
    }
    EXPECT_FALSE(CFontList::IsMoreFontsSelected(nullptr, true));
    frame->Destroy();
}
