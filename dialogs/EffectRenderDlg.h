// The full-size render of an image effect: the effect runs on a copy of the
// picture on a thread of its own (its passes spread over the cores), while
// the window stays responsive. When the render takes more than a moment a
// small dialog shows its progress with a Cancel button; Cancel stops the
// render and leaves the picture as it was.
#pragma once

#include "imaging/ParallelRows.h"

#include <wx/dialog.h>

#include <functional>

class CImageEx;
class wxGauge;

class CEffectRenderDlg : public wxDialog
{
public:
    CEffectRenderDlg(wxWindow* parent, CImageJob& job);
    // Shows the job's progress.
    void UpdateProgress();
    void OnCancel(wxCommandEvent& event);

    wxGauge* m_pGauge = nullptr;
    wxButton* m_pCancel = nullptr;

private:
    CImageJob& m_Job;
};

// Renders image with render, as described above: true with image holding
// the result, false with image unchanged when the user cancelled. An error
// the render throws is thrown again on the calling thread.
bool RenderEffect(wxWindow* parent, CImageEx& image, const std::function<void(CImageEx&)>& render);

// How long a render runs before the progress dialog shows, in milliseconds.
extern int g_nEffectProgressDelayMs;
// For the tests: called on the main thread each time the shown progress is
// updated, with the dialog.
void SetEffectProgressObserver(std::function<void(CEffectRenderDlg&)> observer);
