// The site's named styles where the user picks them: the format toolbar's
// style choice, the Style menu and the rich-text style sheet that text
// objects show their named character styles with.
#include "controls/StyleLists.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/richtext/richtextstyles.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The main window's style choice and Style menu.
class CStylesTestUi : public CBriselUi
{
public:
    // The main window's own filling, on the test's controls.
    void StylesChanged(CBriselDoc* doc) override
    {
        // Both pointers start as null, so a notification that comes before the fixture has set
        // them, or while only one control exists, fills what there is.
        if (m_pChoice)
            ShowStylesInChoice(*m_pChoice, doc->m_arrStyles);
        if (m_pMenu)
            ShowStylesInMenu(*m_pMenu, doc->m_arrStyles);
    }

    // Neither control is owned here. The choice is a child of the fixture's frame, and TearDown
    // deletes the menu.
    wxChoice* m_pChoice = nullptr;
    wxMenu* m_pMenu = nullptr;
};

// Entries come back in the order shown, so a comparison with a list checks order as well as text.
// Index 0 is expected to be "(None)", which puts the style at index i at entry i + 1.
std::vector<wxString> ChoiceEntries(const wxControlWithItems* choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.push_back(choice->GetString(i));
    return entries;
}

// Pairs each command id with its label, so one comparison covers order, id and text.
// GetItemLabelText leaves out mnemonics and accelerators; the labels compare as the plain style
// names.
std::vector<std::pair<int, wxString>> MenuItems(const wxMenu* menu)
{
    std::vector<std::pair<int, wxString>> items;
    for (const wxMenuItem* item : menu->GetMenuItems())
        items.emplace_back(item->GetId(), item->GetItemLabelText());
    return items;
}

// Gives one name per definition, in sheet order. Duplicates are kept, which the test of two styles
// with one selector depends on.
std::vector<wxString> CharacterStyleNames(const wxRichTextStyleSheet* sheet)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); ++i)
        names.push_back(sheet->GetCharacterStyle(i)->GetName());
    return names;
}

// Without a selector the sheet knows the style by its name; with one, by the selector:
// NamedStyle("Title", "h1") becomes the character style "h1". The other settings stay as CStyle's
// constructor leaves them.
CStyle NamedStyle(const wxString& name, const wxString& selector = wxString())
{
    CStyle style;
    style.m_strName = name;
    style.m_strSelector = selector;
    return style;
}
} // namespace

// Installs the test's controls as the application's user interface before the test body runs, so
// that a document notifies them as soon as it is constructed. Documents are locals of the test
// body and are gone before TearDown takes the controls away. GoogleTest makes a new fixture for
// each test, so no entry or pointer carries over.
class NamedStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Styles");
        m_ui.m_pChoice = new wxChoice(m_frame, 12147);
        m_ui.m_pMenu = new wxMenu;
        // A filling has to clear this item first. Tests that compare the whole menu would find it
        // otherwise, and the test without a main window uses it to see that the menu was not
        // touched.
        m_ui.m_pMenu->Append(1, "left over from before");
        // Comes last, when both controls exist, so the first notification already finds them.
        CBriselUi::Install(&m_ui);
    }

    void TearDown() override
    {
        // Goes first, so that no notification can reach the menu once it is deleted.
        CBriselUi::Install(nullptr);
        // The menu was never attached to a menu bar or a parent menu, so nothing else frees it.
        // The choice goes with the frame, its parent window.
        delete m_ui.m_pMenu;
        m_frame->Destroy();
    }

    // Adds the page at the end of the parent's children, or at the top level of the document when
    // parent is null. The page's pointers to its document and its item are set by hand here, as no
    // document method is involved.
    CBriselPageItem* AddPage(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, bool folder = false)
    {
        auto* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_bFolder = folder;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
        return item;
    }

    // Puts the text among the objects of the page, where a rebuild of the style sheet has to find
    // it.
    CWebText* AddText(CBriselDoc& doc, CBriselPageItem* item)
    {
        auto* text = new CWebText(wxRect(0, 0, 100, 40));
        text->m_pDoc = &doc;
        text->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(text);
        return text;
    }

    wxFrame* m_frame = nullptr;
    CStylesTestUi m_ui;
};

TEST_F(NamedStylesTest, ANewProjectOffersItsSevenStyles)
{
    // Constructing the document is all that happens here: the constructor builds the sheet and
    // notifies the installed user interface.
    CBriselDoc doc;
    const std::vector<wxString> labels = {"Heading 1 <h1>", "Heading 2 <h2>", "Heading 3 <h3>", "Heading 4 <h4>",
                                          "Heading 5 <h5>", "Heading 6 <h6>", "CustomStyle"};
    std::vector<wxString> entries = {"(None)"};
    entries.insert(entries.end(), labels.begin(), labels.end());
    EXPECT_EQ(ChoiceEntries(m_ui.m_pChoice), entries);
    EXPECT_EQ(m_ui.m_pChoice->GetSelection(), 0);

    std::vector<std::pair<int, wxString>> items;
    // Ids follow the style's index from 12130, so "CustomStyle" at index 6 has 12136. The menu has
    // no "(None)" item, unlike the choice.
    for (size_t i = 0; i < labels.size(); ++i)
        items.emplace_back(12130 + static_cast<int>(i), labels[i]);
    EXPECT_EQ(MenuItems(m_ui.m_pMenu), items);

    ASSERT_TRUE(doc.m_pStyleSheet);
    // The headings appear under their selectors, "CustomStyle" under its name because it has no
    // selector.
    EXPECT_EQ(CharacterStyleNames(doc.m_pStyleSheet),
              (std::vector<wxString>{"h1", "h2", "h3", "h4", "h5", "h6", "CustomStyle"}));
    ASSERT_EQ(doc.m_pStyleSheet->GetListStyleCount(), 2u);
    EXPECT_EQ(doc.m_pStyleSheet->GetListStyle(0)->GetName(), "Bullet List");
    EXPECT_EQ(doc.m_pStyleSheet->GetListStyle(1)->GetName(), "Numbered List");

    const wxRichTextAttr h1 = doc.m_pStyleSheet->FindCharacterStyle("h1")->GetStyle();
    EXPECT_EQ(h1.GetFontFaceName(), "Arial");
    EXPECT_EQ(h1.GetFontSize(), 24);
    // The size must be held in points: a rich-text attribute can also carry pixels, and
    // GetFontSize alone does not tell which.
    EXPECT_TRUE(h1.HasFontPointSize());
    EXPECT_FALSE(h1.HasFontPixelSize());
    EXPECT_EQ(h1.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(h1.GetFontStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(h1.GetFontUnderlined());
    EXPECT_EQ(h1.GetTextColour(), wxColour(0, 0, 0));
    const wxRichTextAttr h4 = doc.m_pStyleSheet->FindCharacterStyle("h4")->GetStyle();
    EXPECT_EQ(h4.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(h4.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    const wxRichTextAttr custom = doc.m_pStyleSheet->FindCharacterStyle("CustomStyle")->GetStyle();
    EXPECT_EQ(custom.GetFontFaceName(), "Courier New");
    EXPECT_EQ(custom.GetTextColour(), wxColour(0, 0, 128));
}

TEST_F(NamedStylesTest, CharacterStylesTakeTheStyleSettings)
{
    CBriselDoc doc;
    // Drops the seven styles of a new document, so that the sheet is built from the cases alone.
    doc.m_arrStyles.DoEmpty();
    // A size counts as far as it starts with a number: "9px" gives 9, while "" and "large" fall
    // back to 10 points. A flag is on only when the whole text is "true" in any letter case, so
    // "TRUE" is bold and "true " with its trailing blank is not.
    const struct
    {
        const char* name;
        const char* size;
        const char* bold;
        const char* strike;
        int points;
        bool isBold;
        bool isStruck;
    } cases[] = {
        {"Empty", "", "", "", 10, false, false},        {"Capitals", "16", "TRUE", "True", 16, true, true},
        {"Trailing", "9px", "true ", "false", 9, false, false}, {"Words", "large", "false", "", 10, false, false},
    };
    for (const auto& c : cases)
    {
        CStyle style = NamedStyle(c.name);
        style.m_strFontSize = c.size;
        style.m_strBold = c.bold;
        style.m_strStrikeOut = c.strike;
        style.m_strUnderline = "tRuE";
        style.m_clrBackground.Set(1, 2, 3);
        doc.m_arrStyles.Add(style);
    }
    doc.CreateRichTextStyleSheet();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxRichTextCharacterStyleDefinition* def = doc.m_pStyleSheet->FindCharacterStyle(c.name);
        ASSERT_TRUE(def);
        const wxRichTextAttr& attr = def->GetStyle();
        EXPECT_EQ(attr.GetFontFaceName(), "Arial");
        EXPECT_EQ(attr.GetFontSize(), c.points);
        EXPECT_EQ(attr.GetFontWeight() == wxFONTWEIGHT_BOLD, c.isBold);
        // The weight is set even when it is normal. An attribute without the flag would leave the
        // weight of the text it is applied to as it was.
        EXPECT_TRUE(attr.HasFontWeight());
        // Text effects are a bit mask, so only the strikethrough bit is compared.
        EXPECT_EQ((attr.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH) != 0, c.isStruck);
        EXPECT_TRUE(attr.GetFontUnderlined());
        EXPECT_EQ(attr.GetBackgroundColour(), wxColour(1, 2, 3));
    }
}

TEST_F(NamedStylesTest, StylesWithOneSelectorGiveTwoCharacterStylesOfThatName)
{
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    doc.m_arrStyles.Add(NamedStyle("Title", "h1"));
    doc.m_arrStyles.Add(NamedStyle("Big title", "h1"));
    doc.m_arrStyles.Add(NamedStyle("Quote \"x\"")); // kept safe for an attribute
    doc.CreateRichTextStyleSheet();
    const std::vector<wxString> names = CharacterStyleNames(doc.m_pStyleSheet);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "h1");
    EXPECT_EQ(names[1], "h1");
    // Only the absence of the quote is required; what stands in its place is left open. The choice
    // below still shows the name as the user typed it, at entry 3 because "(None)" is entry 0.
    EXPECT_FALSE(names[2].Contains("\""));
    EXPECT_EQ(ChoiceEntries(m_ui.m_pChoice)[3], "Quote \"x\"");
}

TEST_F(NamedStylesTest, WithoutStylesOnlyNoneAndTheListStylesRemain)
{
    CBriselDoc doc;
    wxRichTextStyleSheet* sheet = doc.m_pStyleSheet;
    doc.m_arrStyles.DoEmpty();
    doc.CreateRichTextStyleSheet();
    EXPECT_EQ(ChoiceEntries(m_ui.m_pChoice), (std::vector<wxString>{"(None)"}));
    EXPECT_EQ(m_ui.m_pMenu->GetMenuItemCount(), 0u);
    EXPECT_EQ(doc.m_pStyleSheet->GetCharacterStyleCount(), 0u);
    // The two list styles do not come from the document's styles, so emptying those leaves them.
    EXPECT_EQ(doc.m_pStyleSheet->GetListStyleCount(), 2u);
    // Rebuilt in place: the text objects' pointer stays valid.
    EXPECT_EQ(doc.m_pStyleSheet, sheet);
}

TEST_F(NamedStylesTest, ListStylesHaveTenLevels)
{
    CBriselDoc doc;
    const wxRichTextListStyleDefinition* bullets = doc.m_pStyleSheet->FindListStyle("Bullet List");
    const wxRichTextListStyleDefinition* numbers = doc.m_pStyleSheet->FindListStyle("Numbered List");
    ASSERT_TRUE(bullets && numbers);
    // Square and circle alternate over the first four levels only; from the fifth level on the
    // bullet is a circle.
    const char* const bulletNames[] = {"standard/circle", "standard/square", "standard/circle", "standard/square",
                                       "standard/circle", "standard/circle", "standard/circle", "standard/circle",
                                       "standard/circle", "standard/circle"};
    // Numbering for the first four levels. Deeper levels return to the first entry, so level 5 is
    // Arabic with a period again.
    const int numbering[] = {
        wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD,
        wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES,
        wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES,
        wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES,
    };
    for (int level = 0; level < 10; ++level)
    {
        SCOPED_TRACE(level);
        const wxRichTextAttr* bullet = bullets->GetLevelAttributes(level);
        const wxRichTextAttr* number = numbers->GetLevelAttributes(level);
        ASSERT_TRUE(bullet && number);
        // Each level is indented by a further 60 tenths of a millimetre, the unit of rich-text
        // indents: 60 at level 0, 600 at level 9.
        EXPECT_EQ(bullet->GetLeftIndent(), 60 * (level + 1));
        EXPECT_EQ(bullet->GetLeftSubIndent(), 60);
        EXPECT_EQ(bullet->GetBulletName(), bulletNames[level]);
        EXPECT_EQ(number->GetLeftIndent(), 60 * (level + 1));
        EXPECT_EQ(number->GetBulletStyle(),
                  (level < 4 ? numbering[level] : numbering[0]) | wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT);
        EXPECT_TRUE(number->GetBulletName().empty());
    }
}

TEST_F(NamedStylesTest, TheMenuOffersOnlyTheStylesItsCommandsReach)
{
    // The command ids after the 17th style belong to other commands (12147
    // is the style choice itself).
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    for (int i = 0; i < 20; ++i)
        doc.m_arrStyles.Add(NamedStyle(wxString::Format("Style%d", i)));
    doc.CreateRichTextStyleSheet();
    // The limit holds for the menu alone: the choice has "(None)" and all 20 styles, the sheet all
    // 20. In the menu Style0 to Style16 take the ids 12130 to 12146, and Style17 to Style19 are
    // left out.
    EXPECT_EQ(m_ui.m_pChoice->GetCount(), 21u);
    EXPECT_EQ(doc.m_pStyleSheet->GetCharacterStyleCount(), 20u);
    const auto items = MenuItems(m_ui.m_pMenu);
    ASSERT_EQ(items.size(), 17u);
    EXPECT_EQ(items.back(), std::make_pair(12146, wxString("Style16")));
}

TEST_F(NamedStylesTest, InitStyleMenuRebuildsOnlyTheMenu)
{
    CBriselDoc doc;
    doc.m_arrStyles.Add(NamedStyle("Extra"));
    // Serves as a marker: filling the choice again would lose this selection.
    m_ui.m_pChoice->SetSelection(2);
    // As the main window does when its menu bar is made anew.
    ShowStylesInMenu(*m_ui.m_pMenu, doc.m_arrStyles);
    EXPECT_EQ(m_ui.m_pMenu->GetMenuItemCount(), 8u);
    EXPECT_EQ(MenuItems(m_ui.m_pMenu).back(), std::make_pair(12137, wxString("Extra")));
    // These eight are "(None)" and the seven styles from construction. With "Extra" there would be
    // nine, whereas the menu's eight items above do include it, under 12130 + 7.
    EXPECT_EQ(m_ui.m_pChoice->GetCount(), 8u);
    EXPECT_EQ(m_ui.m_pChoice->GetSelection(), 2);
    // Adding a style to the array does not touch the sheet; that takes a call of
    // CreateRichTextStyleSheet.
    EXPECT_EQ(doc.m_pStyleSheet->FindCharacterStyle("Extra"), nullptr);
}

TEST_F(NamedStylesTest, WithoutTheMainWindowTheSheetIsStillBuilt)
{
    // Has to come before the document is constructed, since the constructor would already fill the
    // controls.
    CBriselUi::Install(nullptr);
    CBriselDoc doc;
    ASSERT_TRUE(doc.m_pStyleSheet);
    EXPECT_EQ(doc.m_pStyleSheet->GetCharacterStyleCount(), 7u);
    EXPECT_EQ(m_ui.m_pChoice->GetCount(), 0u);
    doc.CreateRichTextStyleSheet();
    // The one item is the leftover from SetUp.
    EXPECT_EQ(m_ui.m_pMenu->GetMenuItemCount(), 1u);
}

TEST_F(NamedStylesTest, TextsOnEveryPageAreHandedTheRebuiltSheet)
{
    CBriselDoc doc;
    CBriselPageItem* index = AddPage(doc, nullptr, "index");
    CBriselPageItem* folder = AddPage(doc, nullptr, "docs", true);
    CBriselPageItem* nested = AddPage(doc, folder, "about");
    CBriselPageItem* below = AddPage(doc, nested, "team");
    // Covers three depths: a top-level page, a page in a folder, and a page below another page
    // that is no folder.
    std::vector<CWebText*> texts = {AddText(doc, index), AddText(doc, nested), AddText(doc, below)};
    // Takes away any sheet a text already has, so the check at the end can pass only if the call
    // hands it out. The styles are unchanged here, which means the texts must get the sheet even
    // when it is kept as it was.
    for (CWebText* text : texts)
        text->GetBuffer().SetStyleSheet(nullptr);

    doc.CreateRichTextStyleSheet();
    for (CWebText* text : texts)
        EXPECT_EQ(text->GetBuffer().GetStyleSheet(), doc.m_pStyleSheet);
}

namespace
{
// What a sheet gives the texts: each character style's name and attributes,
// and each list style's name and level attributes.
std::vector<std::pair<wxString, wxRichTextAttr>> SheetContent(const wxRichTextStyleSheet* sheet)
{
    // Flattens the sheet into one list that compares in a single step, order included. A new
    // document's sheet gives 7 character styles, 2 × 10 list levels and the closing entry, 28 in
    // all.
    std::vector<std::pair<wxString, wxRichTextAttr>> content;
    for (size_t i = 0; i < sheet->GetCharacterStyleCount(); ++i)
        content.emplace_back(sheet->GetCharacterStyle(i)->GetName(), sheet->GetCharacterStyle(i)->GetStyle());
    for (size_t i = 0; i < sheet->GetListStyleCount(); ++i)
    {
        const wxRichTextListStyleDefinition* list = sheet->GetListStyle(i);
        for (int level = 0; level < 10; ++level)
            content.emplace_back(list->GetName(), *list->GetLevelAttributes(level));
    }
    // Carries the numbers of paragraph and box styles in its name, so two sheets that differ in
    // those counts compare as different.
    content.emplace_back(wxString::Format("%zu %zu", sheet->GetParagraphStyleCount(), sheet->GetBoxStyleCount()),
                         wxRichTextAttr());
    return content;
}
} // namespace

// A sheet that would be made again from the same styles (a project opened
// with the styles of a new document) is kept as it is; any change of the
// styles makes it again. Either way it holds what a sheet made afresh from
// those styles holds, and the choice and the menu show the styles.
TEST_F(NamedStylesTest, TheSheetIsMadeAgainOnlyWhenTheStylesChanged)
{
    // Each edit changes one thing a comparison of styles might overlook. The alpha case keeps the
    // red, green and blue of "CustomStyle" and changes only its opacity. The name case leaves the
    // selector, so the sheet still says "h4" while the choice shows "Renamed <h4>".
    const std::vector<std::pair<const char*, std::function<void(CArrayStyle&)>>> edits = {
        {"unchanged", [](CArrayStyle&) {}},
        {"font size", [](CArrayStyle& styles) { styles[2].m_strFontSize = "19"; }},
        {"text colour", [](CArrayStyle& styles) { styles[0].m_clrText.Set(1, 2, 3); }},
        {"alpha of the text colour", [](CArrayStyle& styles) { styles[6].m_clrText.Set(0, 0, 128, 100); }},
        {"background", [](CArrayStyle& styles) { styles[1].m_clrBackground.Set(9, 9, 9); }},
        {"name", [](CArrayStyle& styles) { styles[3].m_strName = "Renamed"; }},
        {"selector", [](CArrayStyle& styles) { styles[4].m_strSelector = "p"; }},
        {"removed", [](CArrayStyle& styles) { styles.RemoveAt(5); }},
        {"added", [](CArrayStyle& styles) { styles.Add(NamedStyle("Note")); }},
        {"emptied", [](CArrayStyle& styles) { styles.DoEmpty(); }},
    };
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.first);
        // A new document for each case, so that the edits do not add up.
        CBriselDoc doc;
        wxRichTextStyleSheet* sheet = doc.m_pStyleSheet;
        const wxRichTextCharacterStyleDefinition* first = sheet->GetCharacterStyle(0);
        edit.second(doc.m_arrStyles);
        doc.CreateRichTextStyleSheet();
        EXPECT_EQ(doc.m_pStyleSheet, sheet);
        const bool unchanged = std::string(edit.first) == "unchanged";
        // The address is compared only when nothing changed. After a rebuild a new definition may
        // happen to get the old one's address, so a difference could not be relied on.
        if (unchanged)
        {
            EXPECT_EQ(doc.m_pStyleSheet->GetCharacterStyle(0), first);
        }

        CBriselDoc fresh;
        fresh.m_arrStyles = doc.m_arrStyles;
        // The constructor has already made a sheet from the default styles. Deleting it and
        // clearing the pointer forces the next call to build one from nothing; a pointer left set
        // would refer to freed memory.
        delete fresh.m_pStyleSheet;
        fresh.m_pStyleSheet = nullptr;
        fresh.CreateRichTextStyleSheet();
        EXPECT_TRUE(SheetContent(doc.m_pStyleSheet) == SheetContent(fresh.m_pStyleSheet));
        std::vector<wxString> labels{"(None)"};
        for (size_t i = 0; i < doc.m_arrStyles.GetCount(); ++i)
        {
            const CStyle& style = doc.m_arrStyles[i];
            labels.push_back(style.m_strSelector.empty() ? style.m_strName
                                                         : style.m_strName + " <" + style.m_strSelector + ">");
        }
        EXPECT_EQ(ChoiceEntries(m_ui.m_pChoice), labels);
        // The counts agree because no case exceeds eight styles, well below the 17 the menu can
        // hold.
        EXPECT_EQ(m_ui.m_pMenu->GetMenuItemCount(), doc.m_arrStyles.GetCount());
    }
}
