// The format toolbar's "< Display more, non web-safe fonts >" entry: in the
// real main window it asks, and on Yes lists every installed face from then
// on, also in the next run; on No, or while no text is edited, nothing
// changes.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "controls/FontList.h"
#include "core/BrowserFaces.h"
#include "core/NameHelpers.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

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

    // Yes: every installed face beside the web-safe families, sorted,
    // without the entry; the setting is off and stored for the next run.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_YES); };
    Pick(font, more);
    EXPECT_EQ(m_dialogsShown, 2);
    EXPECT_FALSE(GetAppSettings().m_bWebSafeFonts);
    const wxArrayString all = OfferedFontFamilies(wxFontEnumerator::GetFacenames(), false);
    EXPECT_EQ(Entries(font), all);
    for (const wxString& family : GetWebSafeFonts())
        EXPECT_NE(font->FindString(family, true), wxNOT_FOUND) << family;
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

namespace
{
// The family the system's font matching gives a name, as a browser on this
// machine resolves it.
wxString MatchedFamily(const wxString& family)
{
    wxArrayString output, errors;
    if (wxExecute(wxString::Format("fc-match -f \"%%{family[0]}\" \"%s\"", family), output, errors, wxEXEC_SYNC) != 0 ||
        output.empty())
        return wxString();
    return output[0];
}

wxImage DrawnWith(const wxFont& font)
{
    wxBitmap bitmap(320, 40, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText("Open daily 9-18, Hamburgefonstiv", 2, 4);
    }
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
} // namespace

// A web-safe family that is not installed is drawn with the face the
// browser takes for it (Arial as Liberation Sans, Bookman Old Style as the
// stand-in the page names, never a face that only the system's font
// matching puts in its place), not with the window's own font. So is every
// other family the start-up's rules name (Arimo, Helvetica, Calibri), those
// the system's matching already gave that face among them.
TEST(FontList, EveryWebSafeFamilyIsDrawnWithTheBrowsersFace)
{
    const wxImage plain = DrawnWith(wxFont(wxFontInfo(14)));
    std::vector<wxString> families(GetWebSafeFonts().begin(), GetWebSafeFonts().end());
    for (const wxString& named : UseBrowserFaces())
        if (std::find(families.begin(), families.end(), named) == families.end())
            families.push_back(named);
    EXPECT_GT(families.size(), GetWebSafeFonts().size()) << "the rules name no family beyond the web-safe ones";
    int standIns = 0;
    for (const wxString& family : families)
    {
        const wxString face = GetBrowserFace(family);
        ASSERT_FALSE(face.empty()) << family;
        const wxImage named = DrawnWith(wxFont(wxFontInfo(14).FaceName(family)));
        const wxImage standIn = DrawnWith(wxFont(wxFontInfo(14).FaceName(face)));
        EXPECT_TRUE(SamePixels(named, standIn)) << family << " is not drawn as " << face;
        if (face.CmpNoCase(family) != 0)
            ++standIns;
    }
    EXPECT_GT(standIns, 0) << "no web-safe family needed a stand-in here, so the check above proved little";
    // The metric-compatible stand-ins the set-up installs are there.
    EXPECT_EQ(MatchedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(MatchedFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(MatchedFamily("Courier New"), "Liberation Mono");
    EXPECT_FALSE(SamePixels(DrawnWith(wxFont(wxFontInfo(14).FaceName("Times New Roman"))), plain));
}
