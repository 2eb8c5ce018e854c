// Three steps a designer takes all day in the main window, with its rulers
// and panes, each against a step of the same kind measured in the same run:
//   BM_EnterInLongText: Enter in the middle of a text of 3,000 words being
//     edited in place (the key's handling and every paint until the window
//     rests), against a letter typed at the same place. Each is taken back
//     (Backspace, not counted) before the next. "enter_ms", "letter_ms".
//   BM_SwitchToPictureAndTextPage: showing a page of 60 pictures and 60
//     formatted texts, left for a page of ten texts, until the canvas has
//     painted it ("switch_ms"), and the canvas painting that page whole
//     again while it is shown ("repaint_ms"); "ratio" the one over the other.
//     The pictures are photographs (JPEG files of 800 x 600) shown at
//     120 x 90, or a small picture (64 x 48) shown at that size.
//   BM_WideShadowPartRepaint: a part of the window (400 x 160 window pixels)
//     across the lower edge of a text of 4000 x 1200 pixels with a wide
//     shadow (blur 40), repainted, against the same part over the same text
//     without a shadow, at 100 % and 50 %. "part_ms", "plain_part_ms".
// Each counter is a median over the rounds; "ratio" the first over the
// second.
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include "BenchTexts.h"
#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

#include <wx/caret.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace canvastiming;

wxString Words(int count)
{
    static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing"};
    wxString text;
    for (int i = 0; i < count; ++i)
    {
        text << kWords[i % 7];
        text << ((i + 1) % 120 == 0 ? "\n" : " ");
    }
    return text;
}

// A key as the toolkit hands it to the focused editor: pressed, then its
// character where the press is not taken.
void Key(wxWindow* window, int code, wxChar character)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.m_uniChar = character;
    down.SetEventObject(window);
    if (window->GetEventHandler()->ProcessEvent(down))
        return;
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = code;
    typed.m_uniChar = character;
    typed.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(typed);
}

// The program's time for a key and what follows it until the window rests.
double Timed(wxWindow* window, int code, wxChar character)
{
    Work().busy = 0;
    Work().counting = true;
    Key(window, code, character);
    RunFor(0.15);
    Work().counting = false;
    return Work().busy;
}

void BM_EnterInLongText(benchmark::State& state)
{
    // The caret stays lit: its blinking is a timer's paint that would fall
    // into some steps and not into others.
    struct SSteadyCaret
    {
        int blink = wxCaret::GetBlinkTime();
        SSteadyCaret() { wxCaret::SetBlinkTime(0); }
        ~SSteadyCaret() { wxCaret::SetBlinkTime(blink); }
    } steady;
    SWindow window;
    CWebText* text = new CWebText(wxRect(20, 20, 900, 700));
    window.Add(text, text->m_rect);
    text->Initialize(Words(3000), window.view);
    window.canvas->Refresh();
    window.canvas->Update();
    RunFor(0.3);
    window.view->Select(text, false);
    text->OnOpen(window.view);
    CHtmlRichTextCtrl* editor = window.canvas->GetShownTextEditor();
    if (!editor)
    {
        state.SkipWithError("no editor");
        return;
    }
    editor->SetFocus();
    RunFor(0.3);
    // The middle of the text, after a word.
    const long middle = editor->GetLastPosition() / 2;
    const long at = editor->GetValue().find(' ', static_cast<size_t>(middle)) + 1;
    const long length = editor->GetLastPosition();
    std::vector<double> enters, letters;
    for (auto _ : state)
    {
        editor->SetInsertionPoint(at);
        const double enter = Timed(editor, WXK_RETURN, WXK_RETURN);
        if (editor->GetLastPosition() != length + 1)
        {
            state.SkipWithError("Enter made no new paragraph");
            return;
        }
        Key(editor, WXK_BACK, WXK_BACK);
        RunFor(0.1);
        editor->SetInsertionPoint(at);
        const double letter = Timed(editor, 'x', 'x');
        Key(editor, WXK_BACK, WXK_BACK);
        RunFor(0.1);
        if (editor->GetLastPosition() != length)
        {
            state.SkipWithError("the text did not come back");
            return;
        }
        enters.push_back(enter);
        letters.push_back(letter);
        state.SetIterationTime(enter);
    }
    window.canvas->KillEditFocus();
    // The first Enter after the editor opened, apart from the others'
    // slowest.
    state.counters["first_enter_ms"] = enters.empty() ? 0 : enters.front() * 1000;
    state.counters["enter_max_ms"] = enters.size() < 2 ? 0 : *std::max_element(enters.begin() + 1, enters.end()) * 1000;
    state.counters["enter_ms"] = Median(enters) * 1000;
    state.counters["letter_ms"] = Median(letters) * 1000;
    state.counters["ratio"] = Median(letters) > 0 ? Median(enters) / Median(letters) : 0;
}

// Photographs of 800 x 600 pixels with a photograph's grain (JPEG files),
// made once; removed at the program's end.
const std::vector<wxString>& Photographs()
{
    static std::vector<wxString> files;
    if (files.empty())
    {
        for (int i = 0; i < 6; ++i)
        {
            wxImage photo(800, 600);
            unsigned char* rgb = photo.GetData();
            unsigned grain = 777u + static_cast<unsigned>(i);
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x, rgb += 3)
                {
                    grain = grain * 1103515245u + 12345u;
                    const int noise = static_cast<int>((grain >> 16) % 48) - 24;
                    rgb[0] = static_cast<unsigned char>(std::clamp(x / 4 + 20 * i + noise, 0, 255));
                    rgb[1] = static_cast<unsigned char>(std::clamp(y / 3 + 30 + noise, 0, 255));
                    rgb[2] = static_cast<unsigned char>(std::clamp(((x + y) / 6) % 200 + noise, 0, 255));
                }
            const wxString made = wxFileName::CreateTempFileName("benchphoto");
            wxRemoveFile(made);
            files.push_back(made + ".jpg");
            photo.SaveFile(files.back(), wxBITMAP_TYPE_JPEG);
        }
    }
    return files;
}

void BM_SwitchToPictureAndTextPage(benchmark::State& state)
{
    const bool photographs = state.range(0) == 0;
    SWindow window;
    CBriselPageItem* busy = window.item;
    // Ten columns: a picture of 120 x 90 above a text of 120 x 60, six rows.
    for (int i = 0; i < 60; ++i)
    {
        const int x = 20 + (i % 10) * 130, y = 20 + (i / 10) * 170;
        CWebImage* image = new CWebImage;
        image->m_strFileName = photographs ? Photographs()[static_cast<size_t>(i % 6)] : benchtexts::PagePicture();
        window.Add(image, wxRect(x, y, 120, 90));
        CWebText* text = benchtexts::MakeText(i, wxRect(x, y + 95, 120, 60));
        window.Add(text, text->m_rect);
    }
    busy->m_Page.m_sizePage = wxSize(1400, 1100);
    wxString name = "texts";
    CBriselPageItem* texts = window.doc->FindPageID(window.doc->AddPage(name, -1));
    if (!texts)
    {
        state.SkipWithError("no second page");
        return;
    }
    for (int i = 0; i < 10; ++i)
    {
        CWebText* text = benchtexts::MakeText(i, wxRect(20 + (i % 2) * 320, 20 + (i / 2) * 80, 300, 70));
        window.doc->Add(texts, text);
        text->m_pView = window.view;
    }
    window.frame->OpenPage(busy);
    window.canvas->Update();
    RunFor(0.3);
    std::vector<double> switches, repaints;
    for (auto _ : state)
    {
        window.frame->OpenPage(texts);
        window.canvas->Update();
        RunFor(0.2);
        const Clock::time_point start = Clock::now();
        window.frame->OpenPage(busy);
        window.canvas->Update();
        const double shown = Seconds(start);
        switches.push_back(shown);
        state.SetIterationTime(shown);
        RunFor(0.2);
        const Clock::time_point again = Clock::now();
        window.canvas->Refresh();
        window.canvas->Update();
        repaints.push_back(Seconds(again));
        RunFor(0.1);
    }
    state.SetLabel(photographs ? "photographs of 800 x 600 shown smaller" : "a picture of 64 x 48 shown larger");
    state.counters["switch_ms"] = Median(switches) * 1000;
    state.counters["repaint_ms"] = Median(repaints) * 1000;
    state.counters["ratio"] = Median(repaints) > 0 ? Median(switches) / Median(repaints) : 0;
}

void BM_WideShadowPartRepaint(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    SWindow window;
    CWebText* text = benchtexts::MakeText(1, wxRect(20, 20, 4000, 1200));
    window.Add(text, text->m_rect);
    auto cast = [text](int blur, int offset) {
        text->m_strStyle.clear();
        text->m_nShadowBlur = blur;
        text->m_nShadowOffsetX = offset;
        text->m_nShadowOffsetY = offset;
        text->m_colShadow = wxColour(40, 40, 40);
        text->DestroyBoxShadow();
    };
    // The text's lower edge in the window's upper half.
    const wxPoint from(0, 900);
    const int edge = (1220 - from.y) * zoom / 100;
    const wxRect part(200, std::max(0, edge - 80), 400, 160);
    std::vector<double> parts, plainParts;
    auto repaint = [&](int blur, int offset, std::vector<double>& into) {
        cast(blur, offset);
        window.Show(wxSize(4100, 5000), zoom, from);
        for (int i = 0; i < 10; ++i)
            into.push_back(window.Repaint(part));
    };
    for (auto _ : state)
    {
        std::vector<double> round;
        repaint(40, 5, round);
        repaint(0, 0, plainParts);
        parts.insert(parts.end(), round.begin(), round.end());
        state.SetIterationTime(Median(round));
    }
    state.counters["part_ms"] = Median(parts) * 1000;
    state.counters["plain_part_ms"] = Median(plainParts) * 1000;
    state.counters["ratio"] = Median(plainParts) > 0 ? Median(parts) / Median(plainParts) : 0;
}
} // namespace

BENCHMARK(BM_EnterInLongText)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToPictureAndTextPage)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideShadowPartRepaint)->Arg(100)->Arg(50)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return canvastiming::RunWindowBenchmarks(argc, argv, nullptr, [] {
        for (const wxString& file : Photographs())
            wxRemoveFile(file);
        wxRemoveFile(benchtexts::PagePicture());
    });
}
