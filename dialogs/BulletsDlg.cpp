#include "dialogs/BulletsDlg.h"

#include <wx/choice.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// Indent of one list level, in tenths of a millimetre: the step of the
// project's own bullet and number lists.
const int kIndentStep = 60;

// The toolkit's bullet style of a kind; numbered kinds end in a period, the
// form the published page's list shows.
int BulletStyleOf(int kind)
{
    switch (kind)
    {
    case CBulletsDlg::ListBullets:
        return wxTEXT_ATTR_BULLET_STYLE_STANDARD;
    case CBulletsDlg::ListNumbers:
        return wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    case CBulletsDlg::ListLowerLetters:
        return wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    case CBulletsDlg::ListUpperLetters:
        return wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    case CBulletsDlg::ListLowerRoman:
        return wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    case CBulletsDlg::ListUpperRoman:
        return wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    default:
        return wxTEXT_ATTR_BULLET_STYLE_NONE;
    }
}

// Names the lists keep in the stored text; the same in every language.
const char* ListNameOf(int kind)
{
    switch (kind)
    {
    case CBulletsDlg::ListBullets:
        return "Bullet List";
    case CBulletsDlg::ListNumbers:
        return "Decimal List";
    case CBulletsDlg::ListLowerLetters:
        return "Lower Letter List";
    case CBulletsDlg::ListUpperLetters:
        return "Upper Letter List";
    case CBulletsDlg::ListLowerRoman:
        return "Lower Roman List";
    case CBulletsDlg::ListUpperRoman:
        return "Upper Roman List";
    default:
        return "";
    }
}
} // namespace

CBulletsDlg::CBulletsDlg(wxWindow* parent, int kind, int level)
    : wxDialog(parent, wxID_ANY, _("Bullets and Numbering"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 8, 8);
    grid->AddGrowableCol(1);

    grid->Add(new wxStaticText(this, wxID_ANY, _("List &type:")), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString kinds;
    kinds.Add(_("None"));
    kinds.Add(_("Bullets"));
    kinds.Add(_("Numbers (1, 2, 3)"));
    kinds.Add(_("Lower-case letters (a, b, c)"));
    kinds.Add(_("Upper-case letters (A, B, C)"));
    kinds.Add(_("Lower-case Roman numerals (i, ii, iii)"));
    kinds.Add(_("Upper-case Roman numerals (I, II, III)"));
    m_pKind = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kinds);
    m_pKind->SetSelection(kind >= 0 && kind < ListKindCount ? kind : ListNone);
    grid->Add(m_pKind, 1, wxEXPAND);

    grid->Add(new wxStaticText(this, wxID_ANY, _("&Level:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pLevel = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                              kMaxLevel, std::clamp(level, 1, static_cast<int>(kMaxLevel)));
    grid->Add(m_pLevel, 0);

    grid->Add(new wxStaticText(this, wxID_ANY, _("Sample:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pSample = new wxStaticText(this, wxID_ANY, wxEmptyString);
    grid->Add(m_pSample, 1, wxEXPAND);

    top->Add(grid, 1, wxEXPAND | wxALL, 12);
    top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(top);
    CentreOnParent();

    m_pKind->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateControls(); });
    UpdateControls();
}

int CBulletsDlg::GetListKind() const
{
    const int kind = m_pKind->GetSelection();
    return kind >= 0 && kind < ListKindCount ? kind : ListNone;
}

int CBulletsDlg::GetLevel() const
{
    return std::clamp(m_pLevel->GetValue(), 1, static_cast<int>(kMaxLevel));
}

void CBulletsDlg::UpdateControls()
{
    const int kind = GetListKind();
    m_pLevel->Enable(kind != ListNone);
    m_pSample->SetLabel(Sample(kind));
}

wxString CBulletsDlg::Sample(int kind)
{
    switch (kind)
    {
    case ListBullets:
        return wxString::FromUTF8("\xE2\x80\xA2 \xE2\x80\xA2 \xE2\x80\xA2");
    case ListNumbers:
        return "1. 2. 3.";
    case ListLowerLetters:
        return "a. b. c.";
    case ListUpperLetters:
        return "A. B. C.";
    case ListLowerRoman:
        return "i. ii. iii.";
    case ListUpperRoman:
        return "I. II. III.";
    default:
        return wxString();
    }
}

int CBulletsDlg::KindOfParagraph(const wxRichTextAttr& paragraph)
{
    if (!paragraph.HasBulletStyle())
        return ListNone;
    const int style = paragraph.GetBulletStyle();
    // Tested in the order the published page tells the kinds apart.
    if (style & wxTEXT_ATTR_BULLET_STYLE_ARABIC)
        return ListNumbers;
    if (style & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        return ListUpperLetters;
    if (style & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        return ListLowerLetters;
    if (style & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        return ListUpperRoman;
    if (style & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        return ListLowerRoman;
    if (style != wxTEXT_ATTR_BULLET_STYLE_NONE)
        return ListBullets;
    return ListNone;
}

int CBulletsDlg::LevelOfParagraph(const wxRichTextAttr& paragraph)
{
    if (KindOfParagraph(paragraph) == ListNone || !paragraph.HasLeftIndent())
        return 1;
    const int level = paragraph.GetLeftIndent() / kIndentStep;
    return std::clamp(level, 1, static_cast<int>(kMaxLevel));
}

wxRichTextListStyleDefinition* CBulletsDlg::CreateListDefinition(int kind)
{
    if (kind <= ListNone || kind >= ListKindCount)
        return nullptr;
    auto* list = new wxRichTextListStyleDefinition(ListNameOf(kind));
    for (int level = 0; level < kMaxLevel; ++level)
    {
        wxRichTextAttr attr;
        attr.SetLeftIndent(kIndentStep * (level + 1), kIndentStep);
        int style = BulletStyleOf(kind);
        if (kind != ListBullets)
            style |= wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT;
        attr.SetBulletStyle(style);
        if (kind == ListBullets)
            attr.SetBulletName(level % 2 == 1 && level < 4 ? "standard/square" : "standard/circle");
        list->SetLevelAttributes(level, attr);
    }
    return list;
}
