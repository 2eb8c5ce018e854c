#include "dialogs/PopupWindowDlg.h"

#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

CPopupWindowDlg::CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* fields = new wxFlexGridSizer(2, 5, 5);
    const struct
    {
        const char* label;
        wxString* member;
    } texts[] = {{wxTRANSLATE("&Left:"), &m_strLeft},
                    {wxTRANSLATE("&Top:"), &m_strTop},
                    {wxTRANSLATE("&Width:"), &m_strWidth},
                    {wxTRANSLATE("&Height:"), &m_strHeight}};
    for (const auto& text : texts)
    {
        fields->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(text.label)), 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(text.member)));
    }
    sizer->Add(fields, 0, wxALL, 5);
    const struct
    {
        const char* label;
        bool* member;
    } switches[] = {{wxTRANSLATE("&Menu Bar"), &m_bMenuBar},         {wxTRANSLATE("&Status Bar"), &m_bStatusBar},
                    {wxTRANSLATE("Scroll&bars"), &m_bScrollBars},    {wxTRANSLATE("T&ool Bar"), &m_bToolBar},
                    {wxTRANSLATE("Lo&cation Bar"), &m_bLocationBar}, {wxTRANSLATE("&Resizable"), &m_bResizable}};
    for (const auto& item : switches)
        sizer->Add(new wxCheckBox(this, wxID_ANY, wxGetTranslation(item.label), wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(item.member)),
                   0, wxLEFT | wxRIGHT | wxTOP, 5);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CPopupWindowDlg::~CPopupWindowDlg() = default;
