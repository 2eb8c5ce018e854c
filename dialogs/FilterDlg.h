// CFilterDlg: the values of one image effect, with a live preview of the
// effect on the image's picture. The caller sets m_Type (and for the stencil
// m_Text, for an existing slice m_Edit with m_Value and m_Value2), fills
// m_Image with a copy of the picture, calls OnInitDialog and shows the
// dialog; after OK it reads the values, colours and text back.
//
// Previews are coalesced: the first change arms a 75 ms one-shot timer and
// every change until it fires is shown by that one preview.
#pragma once

#include "imaging/BriselImage.h"
#include "model/Effect.h"

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/image.h>

#include <vector>

class wxPreviewBox;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxTimer;
class wxTimerEvent;

class CFilterDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CFilterDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int GridId = 11150;
    static constexpr int PreviewId = 11056;
    static constexpr int PreviewDelayMs = 75;

    // What a row edits.
    enum Field
    {
        FieldValue,
        FieldValue2,
        FieldValue3,
        FieldValue4,
        FieldColor,
        FieldNewColor,
        FieldText
    };
    enum RowKind
    {
        RowInteger,
        RowColour,
        RowStencil
    };
    // One row of an effect type's settings, or (kind -1) a start value
    // without a row.
    struct SRow
    {
        int type;
        const char* label; // untranslated
        int kind;
        int min;
        int max;
        int start; // integers; colours are in colour
        Field field;
        const char* help;
        unsigned long colour; // 0xRRGGBB for colour rows
    };
    // The rows of every effect type, in the order they are shown.
    static const std::vector<SRow>& GetRows();
    // Whether the type's effect opens this dialog before it is added.
    static bool HasSettings(int type);
    // The stencil names of a folder: its "*.png" files without the
    // extension, in listing order; empty when the folder cannot be read.
    static wxArrayString GetStencilNames(const wxString& folder);

    CFilterDlg() = default;
    CFilterDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CFilterDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    // Rows, title, start values and the first preview.
    void OnInitDialog();
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    // Takes a row's new value into its field and schedules a preview.
    void TakeValue(const wxString& name, const wxVariant& value);
    void SchedulePreviewUpdate();
    void OnTimer(wxTimerEvent& event);
    // Runs a pending preview at once (what the timer does when it fires).
    void RunPendingPreview();
    void UpdatePreview();
    // Stops a pending preview, so that it never reaches a closed dialog.
    void EndModal(int code) override;

    // The preview picture's size in a box of that outer size.
    static wxSize FitPreview(const wxSize& picture, const wxSize& box);
    // The effect the dialog's values make: the values, colours and text in
    // the places the image object reads them from.
    CEffect MakeEffect() const;
    // The effect of a type with the dialog's values applied to image: the
    // image object's own effect, or for the stencil its mask.
    void ApplyTo(CImageEx& image) const;

    bool m_UpdatePending = false;
    wxTimer* m_Timer = nullptr;
    wxPropertyGrid* m_PropertyGrid = nullptr;
    wxPreviewBox* m_PreviewBox = nullptr;
    int m_Type = 0;
    wxColour m_Color = *wxWHITE;
    wxColour m_NewColor = *wxWHITE;
    CBriselImage m_Image;
    CBriselImage m_PreviewImage;
    wxString m_Text;
    bool m_Edit = false;
    int m_Value = 0;
    int m_Value2 = 0;
    int m_Value3 = 0;
    int m_Value4 = 0;
    // How many previews were rendered (for the coalescing checks).
    int m_nPreviewCount = 0;
    // The size the last preview's effect ran at: the picture fitted to the
    // box when the picture is larger, else the picture's own size.
    wxSize m_PreviewEffectSize;
    // The stencils folder; the resources' one unless a caller sets another.
    wxString m_strStencilFolder;

private:
    void StopTimer();
    // The picture the previews start from: m_Image fitted to the box when
    // it is larger than that, made once for the picture and the box.
    const wxImage& PreviewSource(const wxSize& fitted);

    wxImage m_PreviewSource;
    const unsigned char* m_pPreviewSourceData = nullptr;
    wxSize m_PreviewSourceFrom;
};
