// The rich-text style sheet through which text objects show and apply the
// site's named styles as character styles. The format toolbar's style
// choice and the Style submenu show the styles themselves
// (controls/StyleLists.cpp), told by CBriselUi::StylesChanged.
#include "model/BriselDoc.h"

#include "core/HtmlTextHelpers.h"
#include "core/wxSerialize.h"
#include "core/NameHelpers.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextstyles.h>

#include <memory>

namespace
{
// Character style size when a style names none.
const int kDefaultPointSize = 10;
// Indents of the list levels, in tenths of a millimetre.
const int kListIndentStep = 60;
const int kListLevels = 10;

// The value of the leading digits of text; 0 without any.
int LeadingNumber(const wxString& text)
{
    long long number = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c.GetValue() - '0');
        if (number > 1000000)
            break;
    }
    return static_cast<int>(number);
}

wxRichTextCharacterStyleDefinition* CharacterStyle(const CStyle& style)
{
    auto* definition = new wxRichTextCharacterStyleDefinition(ToSafeAttribute(ExtractStyleName(style.GetLabel())));
    wxRichTextAttr attr;
    attr.SetFontFaceName(style.m_strFontFamily.empty() ? wxString("Arial") : style.m_strFontFamily);
    // A size text without a number ("large") would make a text of no size:
    // it gets the size of a style that names none.
    int size = style.m_strFontSize.empty() ? kDefaultPointSize : LeadingNumber(style.m_strFontSize);
    if (size <= 0)
        size = kDefaultPointSize;
    attr.SetFontPointSize(size);
    attr.SetFontWeight(style.IsBold() ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attr.SetFontStyle(style.IsItalic() ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    attr.SetFontUnderlined(style.IsUnderline());
    attr.SetTextEffects(style.IsStrikeOut() ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : wxTEXT_ATTR_EFFECT_NONE);
    attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    // An unset colour is left out: the text keeps its own rather than
    // taking a colour that does not exist.
    if (style.m_clrText.IsOk())
        attr.SetTextColour(style.m_clrText);
    if (style.m_clrBackground.IsOk())
        attr.SetBackgroundColour(style.m_clrBackground);
    definition->SetStyle(attr);
    return definition;
}

wxRichTextListStyleDefinition* BulletList()
{
    // The name is kept in the texts that use the list, so it is the same
    // in every interface language; the description is for the user.
    auto* list = new wxRichTextListStyleDefinition("Bullet List");
    list->SetDescription(_("Bullet List"));
    for (int level = 0; level < kListLevels; ++level)
    {
        wxRichTextAttr attr;
        attr.SetLeftIndent(kListIndentStep * (level + 1), kListIndentStep);
        attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
        attr.SetBulletName(level % 2 == 1 && level < 4 ? "standard/square" : "standard/circle");
        list->SetLevelAttributes(level, attr);
    }
    return list;
}

wxRichTextListStyleDefinition* NumberedList()
{
    auto* list = new wxRichTextListStyleDefinition("Numbered List");
    for (int level = 0; level < kListLevels; ++level)
    {
        int numbering = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
        if (level == 1)
            numbering = wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (level == 2)
            numbering = wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (level == 3)
            numbering = wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        wxRichTextAttr attr;
        attr.SetLeftIndent(kListIndentStep * (level + 1), kListIndentStep);
        attr.SetBulletStyle(numbering | wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT);
        list->SetLevelAttributes(level, attr);
    }
    return list;
}

// Calls f for the objects below items, at every depth; the texts among them
// take the style sheet, the other kinds let it pass.
template <class F>
void ForEachObject(std::vector<CBriselPageItem*>& items, F f)
{
    for (CBriselPageItem* item : items)
    {
        if (!item)
            continue;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (object)
                f(object);
        }
        ForEachObject(item->m_arrChildren, f);
    }
}

// The styles as the project file stores them.
std::vector<unsigned char> StoredStyles(CArrayStyle& styles)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        styles.SerializeRecords(ar, CStyle::MinStoredBytes);
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(out.GetLength()));
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    // The file keeps no alpha; the sheet's colours do.
    for (size_t i = 0; i < styles.GetCount(); ++i)
    {
        for (const wxColour* colour : {&styles[i].m_clrText, &styles[i].m_clrBackground})
            bytes.push_back(colour->IsOk() ? colour->Alpha() : 0);
    }
    return bytes;
}

// Hands the sheet to the text objects below items, at every depth, so that
// they show the named styles as they now are.
void HandOutStyleSheet(std::vector<CBriselPageItem*>& items, wxRichTextStyleSheet* sheet)
{
    // Paragraph and list styles; giving the runs that name a character
    // style that style's attributes again is the text object's own update,
    // still to come with its kind.
    ForEachObject(items, [sheet](CBriselObject* object) { object->ApplyStyleSheet(sheet); });
}
} // namespace

void CBriselDoc::CreateRichTextStyleSheet(bool stylesEdited)
{
    // The sheet is the project's own and is rebuilt with or without a main
    // window; only the choice and the menu need one.
    // A sheet made from the same styles is kept as it is (opening a project
    // with the styles of a new document, or saving the styles unchanged):
    // the texts are handed it again all the same.
    std::vector<unsigned char> stored = StoredStyles(m_arrStyles);
    const bool same = m_pStyleSheet && stored == m_sheetStyles;
    if (!m_pStyleSheet)
        m_pStyleSheet = new wxRichTextStyleSheet;
    // The styles as they were, which the words of the texts show.
    std::unique_ptr<wxRichTextStyleSheet> before;
    if (!same)
    {
        // Texts not read yet take the styles as they were when the sheet
        // was handed to them, before they change.
        ForEachObject(m_arrPageItems, [](CBriselObject* object) { object->ApplyPendingStyleSheet(); });
        if (stylesEdited)
            before = std::make_unique<wxRichTextStyleSheet>(*m_pStyleSheet);
        // Styles are replaced in place: the text objects keep their pointer.
        m_pStyleSheet->DeleteStyles();
        m_sheetStyles.swap(stored);
    }

    if (!same)
    {
        for (size_t i = 0; i < m_arrStyles.GetCount(); ++i)
            m_pStyleSheet->AddCharacterStyle(CharacterStyle(m_arrStyles[i]));
        m_pStyleSheet->AddListStyle(BulletList());
        m_pStyleSheet->AddListStyle(NumberedList());
    }

    // The style choice and the Style menu show the styles again.
    if (CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get())
        ui->StylesChanged(this);

    HandOutStyleSheet(m_arrPageItems, m_pStyleSheet);
    if (before)
        ForEachObject(m_arrPageItems, [&](CBriselObject* object) { object->FollowEditedStyles(*before, m_pStyleSheet); });
}
