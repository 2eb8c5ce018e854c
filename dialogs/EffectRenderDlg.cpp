/*
 * Runs a render function on a worker thread over a copy of the image while the calling thread
 * keeps the windows painting. RenderEffect owns the job, the copy and the thread; the dialog only
 * reads the job's progress and asks it to cancel. The calling thread waits in short turns on a
 * condition variable, and the result reaches the caller's image only after the thread has been
 * joined without error or cancellation.
 */
#include "dialogs/EffectRenderDlg.h"

#include "imaging/ImageEx.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

int g_nEffectProgressDelayMs = 300;

namespace
{
std::function<void(CEffectRenderDlg&)> g_Observer;

// The gauge's steps.
constexpr int kRange = 1000;
// How often the shown progress is brought up to date.
constexpr int kUpdateMs = 40;
} // namespace

void SetEffectProgressObserver(std::function<void(CEffectRenderDlg&)> observer)
{
    g_Observer = std::move(observer);
}

CEffectRenderDlg::CEffectRenderDlg(wxWindow* parent, CImageJob& job)
    : wxDialog(parent, wxID_ANY, _("Applying the Effect"), wxDefaultPosition, wxDefaultSize, wxCAPTION),
      m_Job(job)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("The effect is applied to the whole picture...")), 0,
               wxALL, 10);
    m_pGauge = new wxGauge(this, wxID_ANY, kRange, wxDefaultPosition, wxSize(320, -1));
    sizer->Add(m_pGauge, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_pCancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    sizer->Add(m_pCancel, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
    CentreOnParent();
    Bind(wxEVT_BUTTON, &CEffectRenderDlg::OnCancel, this, wxID_CANCEL);
    // Closing the dialog is Cancel too.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { m_Job.Cancel(); });
}

void CEffectRenderDlg::UpdateProgress()
{
    // A progress of 0.25 gives step 250 of the 1000.
    const int value = static_cast<int>(m_Job.GetProgress() * kRange);
    // The passes of an effect are counted as they start: the bar never goes back.
    if (value > m_pGauge->GetValue())
        m_pGauge->SetValue(value);
}

// Only asks the job to stop: the dialog stays up, its button grey, until the worker has ended and
// RenderEffect hides it.
void CEffectRenderDlg::OnCancel(wxCommandEvent&)
{
    m_Job.Cancel();
    m_pCancel->Disable();
}

bool RenderEffect(wxWindow* parent, CImageEx& image, const std::function<void(CImageEx&)>& render)
{
    // The thread works on pixels nobody else holds.
    CImageEx copy;
    copy.m_Image = image.m_Image.Copy();
    CImageJob job;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false, cancelled = false;
    std::exception_ptr error;
    std::thread worker([&] {
        CImageJob::CScope scope(&job);
        try
        {
            render(copy);
        }
        catch (const CImageJobCancelled&)
        {
            cancelled = true;
        }
        catch (...)
        {
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    });
    // Answers whether the render has ended, waiting about ms milliseconds at most. Testing done
    // under the mutex covers a notification sent before the wait began. With the delay at 300, a
    // render of 100 ms ends the first wait early and no dialog is made.
    auto waitFor = [&](int ms) {
        std::unique_lock<std::mutex> lock(mutex);
        return finished.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done; });
    };
    if (!waitFor(g_nEffectProgressDelayMs))
    {
        CEffectRenderDlg dialog(parent, job);
        dialog.Show();
        do
        {
            dialog.UpdateProgress();
            if (g_Observer)
                g_Observer(dialog);
            // Only the dialog takes input meanwhile; the windows still paint.
            wxSafeYield(&dialog, true);
        } while (!waitFor(kUpdateMs));
        dialog.Hide();
    }
    // The worker writes error and cancelled outside the mutex, so they are read only after the
    // join.
    worker.join();
    if (error)
        std::rethrow_exception(error);
    // A cancel that came too late to interrupt the render still discards its result.
    if (cancelled || job.IsCancelled())
        return false;
    image.m_Image = copy.m_Image;
    return true;
}
