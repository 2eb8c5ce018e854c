#include "dialogs/FilterDlg.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/PreviewBox.h"
#include "core/DialogHelpers.h"
#include "core/Resources.h"
#include "model/Effect.h"
#include "objects/image/ImageEffects.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/timer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CFilterDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFilterDlg, wxDialog)
    EVT_PG_CHANGED(CFilterDlg::GridId, CFilterDlg::OnPropertyGridChange)
    EVT_TIMER(wxID_ANY, CFilterDlg::OnTimer)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
constexpr int kNoRow = -1;

wxColour FromRGB(unsigned long rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

wxString RowName(const CFilterDlg::SRow& row)
{
    return wxString("filter.") + row.label;
}
} // namespace

const std::vector<CFilterDlg::SRow>& CFilterDlg::GetRows()
{
    // Slice and Split start at one row or column: none would publish nothing
    // or clear the whole picture. The Neon Glow radius reaches as far as the
    // Glow one, so that its start value stands.
    static const std::vector<SRow> rows = {
        {26, "Stencil", RowStencil, 0, 0, 0, FieldText, "", 0},
        {27, "Color", RowColour, 0, 0, 0, FieldColor, "", 0xFF0000},
        {29, "Pixel Size", RowInteger, 2, 50, 4, FieldValue, "Specifies the pixel size.", 0},
        {30, "Size", RowInteger, 1, 8, 2, FieldValue, "", 0},
        {30, "Coarseness", RowInteger, 3, 255, 50, FieldValue2, "", 0},
        {31, "Width", RowInteger, 0, 100, 10, FieldValue, "Specifies the edge width.", 0},
        {32, "Width", RowInteger, 2, 50, 20, FieldValue, "Specifies the frame width.", 0},
        {32, "Smooth", RowInteger, 0, 50, 10, FieldValue2, "Specifies the blur effect.", 0},
        {33, "Size", RowInteger, 2, 50, 10, FieldValue, "Specifies the 'splash' size.", 0},
        {34, "Hue", RowInteger, 0, 200, 100, FieldValue, "Specifies the hue effect.", 0},
        {34, "Saturation", RowInteger, 0, 200, 100, FieldValue2, "Specifies the saturation effect.", 0},
        {35, "Value", RowInteger, -255, 255, 0, FieldValue, "", 0},
        {36, "Value", RowInteger, 0, 255, 0, FieldValue, "", 0},
        {37, "Value", RowInteger, 0, 255, 0, FieldValue, "", 0},
        {38, "Value", RowInteger, 0, 255, 0, FieldValue, "", 0},
        {39, "Value", RowInteger, 0, 100, 20, FieldValue, "", 0},
        {42, "Angle", RowInteger, 0, 360, 10, FieldValue, "Specifies the angle of the motion blur.", 0},
        {42, "Radius", RowInteger, 0, 100, 10, FieldValue2, "", 0},
        {43, "Value", RowInteger, 0, 100, 50, FieldValue, "", 0},
        {43, "Frequency", RowInteger, 0, 40, 20, FieldValue2, "", 0},
        {44, "Value", RowInteger, 0, 128, 64, FieldValue, "", 0},
        {51, "Value", RowInteger, 0, 100, 20, FieldValue, "", 0},
        {52, "Pixel Size", RowInteger, 5, 100, 20, FieldValue, "", 0},
        {54, "Value", RowInteger, 0, 255, 128, FieldValue, "", 0},
        {55, "Value", RowInteger, 0, 255, 128, FieldValue, "", 0},
        {57, "Distance", RowInteger, 0, 100, 100, FieldValue2, "", 0},
        {57, "Distortion", RowInteger, -100, 100, 0, FieldValue3, "", 0},
        {57, "Frequency", RowInteger, 1, 100, 10, FieldValue, "", 0},
        {57, nullptr, kNoRow, 0, 0, 100, FieldValue4, "", 0},
        {59, "Hue", RowInteger, 0, 200, 30, FieldValue, "", 0},
        {60, "Radius", RowInteger, 5, 100, 8, FieldValue2, "", 0},
        {61, "Color", RowColour, 0, 0, 0, FieldColor, "", 0x8A2BE2},
        {61, "Radius", RowInteger, 4, 200, 140, FieldValue2, "", 0},
        {61, "Amount", RowInteger, 0, 100, 20, FieldValue, "", 0},
        {62, "Radius", RowInteger, 4, 200, 140, FieldValue2, "", 0},
        {62, "Amount", RowInteger, 0, 100, 20, FieldValue, "", 0},
        {63, "Color", RowColour, 0, 0, 0, FieldColor, "", 0xFFFFFF},
        {63, "New Color", RowColour, 0, 0, 0, FieldNewColor, "", 0xC0C0C0},
        {63, "Tolerance", RowInteger, 0, 255, 0, FieldValue, "", 0},
        {64, nullptr, kNoRow, 0, 0, 255, FieldValue, "", 0},
        {67, "Value", RowInteger, 0, 255, 5, FieldValue, "", 0},
        {70, "Value", RowInteger, 0, 255, 6, FieldValue, "", 0},
        {75, "Angle", RowInteger, 0, 360, 135, FieldValue, "", 0},
        {75, "Height", RowInteger, 0, 255, 20, FieldValue2, "", 0},
        {75, "Elevation", RowInteger, 0, 255, 10, FieldValue3, "", 0},
        {76, "X", RowInteger, 1, 99, 3, FieldValue, "", 0},
        {76, "Y", RowInteger, 1, 99, 3, FieldValue2, "", 0},
        {78, "Horizontal", RowInteger, 1, 99, 3, FieldValue, "", 0},
        {78, "Vertical", RowInteger, 1, 99, 3, FieldValue2, "", 0},
        {78, "Space", RowInteger, 0, 99, 5, FieldValue3, "", 0},
        {79, "Amount", RowInteger, 0, 100, 80, FieldValue, "", 0},
    };
    return rows;
}

bool CFilterDlg::HasSettings(int type)
{
    const CImageEffectRow* row = FindImageEffectByType(type);
    return row && row->settings;
}

wxArrayString CFilterDlg::GetStencilNames(const wxString& folder)
{
    wxArrayString names;
    wxLogNull quiet;
    if (folder.empty() || !wxDirExists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString file;
    for (bool more = dir.GetFirst(&file, "*.png", wxDIR_FILES); more; more = dir.GetNext(&file))
    {
        const int dot = file.Find('.', true);
        names.Add(dot == wxNOT_FOUND ? file : file.Left(static_cast<size_t>(dot)));
    }
    return names;
}

CFilterDlg::CFilterDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CFilterDlg::~CFilterDlg()
{
    StopTimer();
}

bool CFilterDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CFilterDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxPropertyGridInterface::RegisterAdditionalEditors();
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    wxStaticBoxSizer* settings = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Settings"));
    row->Add(settings, 1, wxEXPAND | wxALL, 5);
    m_PropertyGrid = new wxPropertyGrid(settings->GetStaticBox(), GridId, wxDefaultPosition,
                                        ConvertDialogToPixels(wxSize(125, 150)), wxPG_SPLITTER_AUTO_CENTER);
    m_PropertyGrid->SetMarginColour(wxColour(242, 245, 249));
    m_PropertyGrid->SetCaptionBackgroundColour(wxColour(242, 245, 249));
    m_PropertyGrid->SetCaptionTextColour(wxColour(98, 112, 128));
    m_PropertyGrid->SetLineColour(wxColour(223, 223, 223));
    m_PropertyGrid->SetSelectionBackgroundColour(wxColour(111, 166, 222));
    settings->Add(m_PropertyGrid, 1, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* preview = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Preview"));
    row->Add(preview, 1, wxEXPAND | wxALL, 5);
    m_PreviewBox = new wxPreviewBox(preview->GetStaticBox(), PreviewId, wxNullBitmap, wxDefaultPosition,
                                    ConvertDialogToPixels(wxSize(175, 150)), 0);
    // Centred across the box.
    preview->AddStretchSpacer(1);
    preview->Add(m_PreviewBox, 0, wxALL, 5);
    preview->AddStretchSpacer(1);

    AddStandardButtons(this, top, wxALL);
}

void CFilterDlg::OnInitDialog()
{
    // The picture may have been set since the last preview.
    m_PreviewSource = wxImage();
    m_PropertyGrid->Clear();
    m_PropertyGrid->Append(new wxPropertyCategory(_("Settings"), "filter.Settings"));
    for (const SRow& row : GetRows())
    {
        if (row.type != m_Type || row.kind == kNoRow)
            continue;
        const wxString label = wxGetTranslation(row.label);
        const wxString name = RowName(row);
        if (row.kind == RowInteger)
        {
            int value = row.start;
            if (m_Edit)
            {
                const int fields[] = {m_Value, m_Value2, m_Value3, m_Value4};
                value = fields[row.field];
            }
            wxPGProperty* p = m_PropertyGrid->Append(new wxIntProperty(label, name, value));
            if (row.help[0])
                m_PropertyGrid->SetPropertyHelpString(p, wxGetTranslation(row.help));
            p->SetEditor(wxPGEditor_SpinCtrl);
            p->SetAttribute(wxPG_ATTR_MIN, row.min);
            p->SetAttribute(wxPG_ATTR_MAX, row.max);
        }
        else if (row.kind == RowColour)
        {
            wxColour colour = FromRGB(row.colour);
            if (m_Edit)
                colour = row.field == FieldNewColor ? m_NewColor : m_Color;
            m_PropertyGrid->Append(new wxColourPropertyVrn(label, name, colour));
        }
        else if (row.kind == RowStencil)
        {
            wxPGChoices choices;
            choices.Add(_("(None)"));
            const wxArrayString names =
                GetStencilNames(m_strStencilFolder.empty()
                                    ? wxFileName(GetResourcesFolder(), wxEmptyString).GetPathWithSep() + "stencils"
                                    : m_strStencilFolder);
            int selected = 0;
            for (size_t i = 0; i < names.GetCount(); ++i)
            {
                choices.Add(names[i]);
                if (names[i] == m_Text)
                    selected = static_cast<int>(i) + 1;
            }
            m_PropertyGrid->Append(new wxEnumProperty(label, name, choices, selected));
        }
    }
    CEffect effect;
    effect.m_nType = m_Type;
    // The effect's own name, the same in every language.
    SetTitle(effect.GetName());
    if (!m_Edit)
    {
        for (const SRow& row : GetRows())
        {
            if (row.type != m_Type)
                continue;
            switch (row.field)
            {
            case FieldValue: m_Value = row.start; break;
            case FieldValue2: m_Value2 = row.start; break;
            case FieldValue3: m_Value3 = row.start; break;
            case FieldValue4: m_Value4 = row.start; break;
            case FieldColor: m_Color = FromRGB(row.colour); break;
            case FieldNewColor: m_NewColor = FromRGB(row.colour); break;
            case FieldText: break;
            }
        }
    }
    UpdatePreview();
}

void CFilterDlg::OnPropertyGridChange(wxPropertyGridEvent& event)
{
    wxPGProperty* property = event.GetProperty();
    if (!property)
        return;
    TakeValue(property->GetName(), property->GetValue());
}

void CFilterDlg::TakeValue(const wxString& name, const wxVariant& value)
{
    if (value.IsNull())
        return;
    for (const SRow& row : GetRows())
    {
        if (row.type != m_Type || row.kind == kNoRow || RowName(row) != name)
            continue;
        if (row.kind == RowInteger)
        {
            const int v = static_cast<int>(value.GetLong());
            switch (row.field)
            {
            case FieldValue: m_Value = v; break;
            case FieldValue2: m_Value2 = v; break;
            case FieldValue3: m_Value3 = v; break;
            case FieldValue4: m_Value4 = v; break;
            default: break;
            }
        }
        else if (row.kind == RowColour)
        {
            wxColour colour;
            colour << value;
            if (!colour.IsOk())
                return;
            (row.field == FieldNewColor ? m_NewColor : m_Color) = colour;
        }
        else if (row.kind == RowStencil)
        {
            const long index = value.GetLong();
            wxPGProperty* property = m_PropertyGrid ? m_PropertyGrid->GetProperty(name) : nullptr;
            const wxPGChoices* choices = property ? &property->GetChoices() : nullptr;
            if (index <= 0 || !choices || index >= static_cast<long>(choices->GetCount()))
                m_Text.clear();
            else
                m_Text = choices->GetLabel(static_cast<unsigned int>(index));
        }
        SchedulePreviewUpdate();
        return;
    }
}

void CFilterDlg::SchedulePreviewUpdate()
{
    if (m_UpdatePending)
        return;
    m_UpdatePending = true;
    m_Timer = new wxTimer(this);
    m_Timer->StartOnce(PreviewDelayMs);
}

void CFilterDlg::OnTimer(wxTimerEvent& /*event*/)
{
    RunPendingPreview();
}

void CFilterDlg::RunPendingPreview()
{
    if (!m_Timer)
        return;
    StopTimer();
    UpdatePreview();
}

void CFilterDlg::StopTimer()
{
    if (m_Timer)
    {
        m_Timer->Stop();
        delete m_Timer;
        m_Timer = nullptr;
    }
    m_UpdatePending = false;
}

void CFilterDlg::EndModal(int code)
{
    StopTimer();
    wxDialog::EndModal(code);
}

const wxImage& CFilterDlg::PreviewSource(const wxSize& fitted)
{
    const wxImage& full = m_Image.m_Image.m_Image;
    if (!m_PreviewSource.IsOk() || m_PreviewSource.GetSize() != fitted || m_pPreviewSourceData != full.GetData() ||
        m_PreviewSourceFrom != full.GetSize())
    {
        m_PreviewSource = full.Scale(fitted.x, fitted.y, wxIMAGE_QUALITY_BILINEAR);
        m_pPreviewSourceData = full.GetData();
        m_PreviewSourceFrom = full.GetSize();
    }
    return m_PreviewSource;
}

wxSize CFilterDlg::FitPreview(const wxSize& picture, const wxSize& box)
{
    const int W = box.x - 2;
    const int H = box.y - 2;
    if (picture.x <= 0 || picture.y <= 0 || W <= 0 || H <= 0)
        return wxSize(0, 0);
    const float r = static_cast<float>(picture.x) / static_cast<float>(picture.y);
    if (r > static_cast<float>(W) / static_cast<float>(H))
        return wxSize(W, std::max(1, static_cast<int>(W / r)));
    return wxSize(std::max(1, static_cast<int>(H * r)), H);
}

CEffect CFilterDlg::MakeEffect() const
{
    CEffect effect;
    effect.m_nType = m_Type;
    effect.m_nParam1 = m_Value;
    effect.m_nParam2 = m_Value2;
    effect.m_nLeft = m_Value3;
    effect.m_nTop = m_Value4;
    effect.m_clrColor1 = m_Color;
    effect.m_clrColor2 = m_NewColor;
    effect.m_strText = m_Text;
    return effect;
}

void CFilterDlg::ApplyTo(CImageEx& image) const
{
    if (m_Type != 26)
    {
        // The effect as the image object applies it once it is added; a
        // type without settings never opens the dialog and previews nothing.
        if (HasSettings(m_Type))
            ApplyImageEffect(image, MakeEffect(), wxSize(image.GetWidth(), image.GetHeight()));
        return;
    }
    if (m_Text.empty())
        return;
    const wxString folder = m_strStencilFolder.empty()
                                ? wxFileName(GetResourcesFolder(), wxEmptyString).GetPathWithSep() + "stencils"
                                : m_strStencilFolder;
    // Only names the stencils folder lists reach the disk.
    if (GetStencilNames(folder).Index(m_Text) == wxNOT_FOUND)
        return;
    CImageEx stencil;
    wxLogNull quiet;
    if (stencil.Load(wxFileName(folder, m_Text + ".png").GetFullPath(), wxBITMAP_TYPE_ANY) &&
        stencil.Resample(image.GetWidth(), image.GetHeight()) && stencil.AlphaIsValid())
    {
        image.AlphaInit();
        image.AlphaCopy(stencil);
    }
}

void CFilterDlg::UpdatePreview()
{
    ++m_nPreviewCount;
    m_PreviewImage.UnloadImage();
    // An invalid picture has no preview.
    if (!m_Image.m_Image.IsValid() || !m_PreviewBox)
        return;
    // The effect runs at the size the preview shows: a picture of some
    // megapixels is fitted to the box first, once, and every preview starts
    // from that. The object gets the effect at the picture's full size.
    const wxImage& full = m_Image.m_Image.m_Image;
    const wxSize fitted = FitPreview(full.GetSize(), m_PreviewBox->GetSize());
    CImageEx& picture = m_PreviewImage.m_Image;
    if (fitted.x > 0 && fitted.y > 0 && fitted.x < full.GetWidth() && fitted.y < full.GetHeight())
        picture.m_Image = PreviewSource(fitted).Copy();
    else
        picture.Copy(m_Image.m_Image);
    m_PreviewEffectSize = picture.IsValid() ? wxSize(picture.GetWidth(), picture.GetHeight()) : wxSize();
    ApplyTo(picture);
    if (!picture.IsValid())
        return;
    const wxSize size = FitPreview(wxSize(picture.GetWidth(), picture.GetHeight()), m_PreviewBox->GetSize());
    if (size.x <= 0 || size.y <= 0)
        return;
    // A picture the effect left at the fitted size is shown as it is.
    const wxImage scaled = size == picture.m_Image.GetSize()
                               ? picture.m_Image
                               : picture.m_Image.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
    m_PreviewBox->SetBitmap(wxBitmap(scaled));
    m_PreviewBox->Refresh(true);
}
