// Bullets and Numbering on the text being edited: the dialog starts from the
// list at the caret, sets the kind and level of the selected paragraphs in
// one step of the editor's undo, the edit comes back as one page step, and
// every kind is published as a real HTML list the markup checker accepts.
#include "TextEditorFixture.h"

#include "common/SiteCheck.h"
#include "core/FileHelpers.h"
#include "dialogs/BulletsDlg.h"
#include "html/PublishHandOff.h"
#include "tests/html/SiteOperationsHelpers.h"

#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using namespace sitecheck;

namespace
{
// The paragraphs of a buffer, with their own attributes.
std::vector<wxRichTextAttr> Paragraphs(wxRichTextBuffer& buffer)
{
    // Children that are not paragraphs fail the cast and are passed over, so an index into the
    // result counts paragraphs in document order.
    std::vector<wxRichTextAttr> result;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
        if (auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph))
            result.push_back(paragraph->GetAttributes());
    return result;
}

// Counts matches that don't overlap, since each search resumes behind the last match. The part
// must not be empty, or the search would never move on. Given the start of a tag it counts tags
// with or without attributes: "<li" in "<li><li value" gives 2.
int Count(const wxString& text, const wxString& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++count;
    return count;
}
} // namespace

class BulletsFixture : public TextEditorFixture
{
public:
    // Answers the next Bullets and Numbering dialog with a kind and level,
    // noting what it showed first.
    void Choose(int kind, int level, bool ok = true)
    {
        // Runs only once a command opens a dialog, after Choose has returned, so kind, level and
        // ok are captured by value. If no dialog opens, the m_shown members keep their old values.
        m_answer = [this, kind, level, ok](wxDialog& dialog) {
            // Any other dialog is cancelled and leaves the m_shown members as they were.
            auto* bullets = dynamic_cast<CBulletsDlg*>(&dialog);
            if (!bullets)
                return static_cast<int>(wxID_CANCEL);
            // Read before the controls are set below, or the test would see its own choice instead
            // of what the dialog started from.
            m_shownKind = bullets->GetListKind();
            m_shownLevel = bullets->GetLevel();
            m_shownSample = bullets->m_pSample->GetLabel();
            bullets->m_pKind->SetSelection(kind);
            // SetSelection sends no event of its own, so the one a user's choice would cause is
            // made by hand.
            wxCommandEvent choice(wxEVT_CHOICE, bullets->m_pKind->GetId());
            choice.SetEventObject(bullets->m_pKind);
            bullets->m_pKind->GetEventHandler()->ProcessEvent(choice);
            // Set after the event, so nothing done in answer to the new kind can replace this
            // level.
            bullets->m_pLevel->SetValue(level);
            if (ok && level > 1)
            {
                // The dialog must be on screen and painted before it is captured; wxYield lets the
                // waiting paint events run.
                dialog.Show();
                dialog.Update();
                wxYield();
                testutil::SaveScreenshot(&dialog, "text", "bullets-dialog");
                dialog.Hide();
            }
            return static_cast<int>(ok ? wxID_OK : wxID_CANCEL);
        };
    }

    int m_shownKind = -1;
    int m_shownLevel = -1;
    wxString m_shownSample;
};

TEST_F(BulletsFixture, EveryKindOfListIsSetOnTheSelectedParagraphsAndPublishedAsAnHtmlList)
{
    struct SCase
    {
        const char* name;
        int kind;
        int level;
        const char* tag; // the start of the published list
        const char* sample;
    };
    // The levels vary from 1 to 3, so a level that is ignored or fixed shows up. Ordered lists are
    // told apart by their type attribute, as they share one tag.
    const SCase cases[] = {
        {"bullets", CBulletsDlg::ListBullets, 1, "<ul", "\xE2\x80\xA2 \xE2\x80\xA2 \xE2\x80\xA2"},
        {"numbers", CBulletsDlg::ListNumbers, 1, "type=\"1\"", "1. 2. 3."},
        {"lower-case letters", CBulletsDlg::ListLowerLetters, 2, "type=\"a\"", "a. b. c."},
        {"upper-case letters", CBulletsDlg::ListUpperLetters, 1, "type=\"A\"", "A. B. C."},
        {"lower-case Roman", CBulletsDlg::ListLowerRoman, 3, "type=\"i\"", "i. ii. iii."},
        {"upper-case Roman", CBulletsDlg::ListUpperRoman, 1, "type=\"I\"", "I. II. III."},
    };
    // Filled in the order of the cases: texts[i] is checked against cases[i] after publishing.
    std::vector<CWebText*> texts;
    int y = 20;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebText* text = AddText(wxRect(420, y, 250, 60), "Apples\nPears\nPlums");
        y += 110;
        texts.push_back(text);
        text->m_strID = wxString::Format("List%zu", texts.size());
        ASSERT_TRUE(Open(text));
        CHtmlRichTextCtrl* editor = Editor();
        editor->SelectAll();
        // The page's undo steps, counted before any edit; the editor's own undo is checked
        // separately below.
        const size_t steps = UndoSteps();
        const std::string before = Xml(editor->GetBuffer());

        // Cancel changes nothing.
        Choose(c.kind, c.level, false);
        // The handler sets kind and level before it answers Cancel, so an unchanged buffer shows
        // that the controls alone don't touch the text.
        MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
        EXPECT_EQ(m_shownKind, CBulletsDlg::ListNone) << "a plain paragraph shows no list";
        EXPECT_EQ(m_shownLevel, 1);
        EXPECT_EQ(Xml(editor->GetBuffer()), before);

        Choose(c.kind, c.level);
        MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
        EXPECT_EQ(m_shownSample, wxString()) << "no sample for no list";
        const std::vector<wxRichTextAttr> paragraphs = Paragraphs(editor->GetBuffer());
        // Stops here on a wrong count, because paragraphs[2] is read below.
        ASSERT_EQ(paragraphs.size(), 3u);
        for (const wxRichTextAttr& attr : paragraphs)
        {
            EXPECT_EQ(CBulletsDlg::KindOfParagraph(attr), c.kind);
            EXPECT_EQ(CBulletsDlg::LevelOfParagraph(attr), c.level);
        }
        if (c.kind != CBulletsDlg::ListBullets)
        {
            EXPECT_EQ(paragraphs[2].GetBulletNumber(), 3) << "numbered from 1";
        }
        EXPECT_EQ(editor->GetValue(), "Apples\nPears\nPlums") << "the words stay";

        // Opened again on the list, the dialog shows its kind and level.
        editor->SetInsertionPoint(8);
        // Position 8 is in the second paragraph: "Apples" and its break take 0 to 6, and "Pears"
        // starts at 7. Cancelling adds no edit, so the single Undo below still meets the list
        // change.
        Choose(c.kind, c.level, false);
        MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
        EXPECT_EQ(m_shownKind, c.kind);
        EXPECT_EQ(m_shownLevel, c.level);
        EXPECT_EQ(m_shownSample, wxString::FromUTF8(c.sample));

        // One step of the editor's own undo takes the list off again.
        const std::string listed = Xml(editor->GetBuffer());
        editor->Undo();
        EXPECT_EQ(Xml(editor->GetBuffer()), before);
        // The list has to be back before editing ends, as the text's own buffer is compared with
        // it then.
        editor->Redo();
        EXPECT_EQ(Xml(editor->GetBuffer()), listed);

        // Ending the edit hands the result to the page: however often the editor undid and redid,
        // the page gains one step.
        canvas()->KillEditFocus();
        EXPECT_EQ(UndoSteps(), steps + 1) << "the edit is one step of the page";
        EXPECT_EQ(Xml(text->GetBuffer()), listed);
        view->Deselect(text);
    }
    Settle();
    testutil::SaveScreenshot(frame, "text", "bullets-kinds");

    // "None" on a paragraph of a list takes it out of the list; the dialog
    // without a selection acts on the paragraph at the caret only.
    CWebText* removed = AddText(wxRect(20, 420, 250, 60), "One\nTwo");
    ASSERT_TRUE(Open(removed));
    Editor()->SelectAll();
    Choose(CBulletsDlg::ListNumbers, 1);
    MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
    // "One" and its break take positions 0 to 3, so 5 is inside "Two".
    Editor()->SetInsertionPoint(5);
    Choose(CBulletsDlg::ListNone, 1);
    MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
    EXPECT_EQ(m_shownKind, CBulletsDlg::ListNumbers);
    std::vector<wxRichTextAttr> paragraphs = Paragraphs(Editor()->GetBuffer());
    ASSERT_EQ(paragraphs.size(), 2u);
    // The first paragraph keeps its number, so only the one at the caret was changed.
    EXPECT_EQ(CBulletsDlg::KindOfParagraph(paragraphs[0]), CBulletsDlg::ListNumbers);
    EXPECT_EQ(CBulletsDlg::KindOfParagraph(paragraphs[1]), CBulletsDlg::ListNone);
    canvas()->KillEditFocus();

    // Without an editor the command does nothing.
    const std::vector<unsigned char> bytes = PageBytes();
    Choose(CBulletsDlg::ListNumbers, 1);
    // Earlier dialogs left a kind here; with -1 in its place, a dialog that opened would be
    // noticed.
    m_shownKind = -1;
    MenuCommand(ID_FORMAT_BULLETS_AND_NUMBERING);
    EXPECT_EQ(m_shownKind, -1) << "no dialog";
    EXPECT_EQ(PageBytes(), bytes);

    // Published: each text is one list of three items, of its kind, and
    // the markup checker finds nothing wrong.
    page().m_nDocType = 3; // HTML5, the doctype the checker knows best
    page().m_strLanguage = "en";
    page().m_strCharset = "UTF-8";
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    // Copies the published folder out during the hand-off, so its files can be read once
    // PublishSite has returned.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc->PublishSite(choice, handOff, error)) << error;
    wxString html;
    const wxString file = wxFileName(published.Path(), page().m_strName + "." + page().m_strExtension).GetFullPath();
    ASSERT_TRUE(wxFFile(file, "rb").ReadAll(&html, wxConvUTF8)) << file;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        // Items and lists are counted in the text's own code, since the page holds the lists of
        // the other texts too.
        const wxString own = texts[i]->GetHTMLCode(false);
        EXPECT_EQ(Count(own, "<li"), 3) << own;
        // Exactly one list even for the texts at levels 2 and 3: a deeper level must not add lists
        // around it.
        EXPECT_EQ(Count(own, "<ol") + Count(own, "<ul"), 1) << own;
        EXPECT_TRUE(own.Contains(cases[i].tag)) << own;
        EXPECT_TRUE(html.Contains(cases[i].tag));
    }
    const CValidation validation = ValidateHtml(published.Path());
    // A checker that never ran would also report no messages, so this comes first.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    for (const CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strFile << ":" << message.m_nLine << ": " << message.m_strText;
}

TEST(BulletsDialog, KindAndLevelAreReadFromTheParagraph)
{
    struct SCase
    {
        int bulletStyle;
        int indent;
        int kind;
        int level;
    };
    // Levels go by steps of 60 and stay within 1 to 10: 120 is level 2, 20 is still level 1, and
    // 6000, a hundred steps, is held at 10. Standard and symbol bullets count as one kind, and
    // parentheses or a period don't alter the kind.
    const SCase cases[] = {
        {wxTEXT_ATTR_BULLET_STYLE_NONE, 0, CBulletsDlg::ListNone, 1},
        {wxTEXT_ATTR_BULLET_STYLE_STANDARD, 60, CBulletsDlg::ListBullets, 1},
        {wxTEXT_ATTR_BULLET_STYLE_SYMBOL, 120, CBulletsDlg::ListBullets, 2},
        // The project's numbered list writes its second level as "a)".
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES, 120,
         CBulletsDlg::ListLowerLetters, 2},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD, 6000, CBulletsDlg::ListNumbers, 10},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, 20, CBulletsDlg::ListUpperRoman, 1},
    };
    for (const SCase& c : cases)
    {
        wxRichTextAttr attr;
        attr.SetBulletStyle(c.bulletStyle);
        // The second value, the sub-indent, is the same in each case, so the level expected
        // follows from the left indent alone.
        attr.SetLeftIndent(c.indent, 60);
        EXPECT_EQ(CBulletsDlg::KindOfParagraph(attr), c.kind) << c.bulletStyle;
        EXPECT_EQ(CBulletsDlg::LevelOfParagraph(attr), c.level) << c.bulletStyle;
    }
    EXPECT_EQ(CBulletsDlg::KindOfParagraph(wxRichTextAttr()), CBulletsDlg::ListNone);
    // No list and an unknown kind both give null, so callers must check before using the result.
    EXPECT_EQ(CBulletsDlg::CreateListDefinition(CBulletsDlg::ListNone), nullptr);
    EXPECT_EQ(CBulletsDlg::CreateListDefinition(99), nullptr);
    // The caller owns the definition returned.
    std::unique_ptr<wxRichTextListStyleDefinition> roman(CBulletsDlg::CreateListDefinition(CBulletsDlg::ListUpperRoman));
    ASSERT_NE(roman, nullptr);
    for (int level = 0; level < CBulletsDlg::kMaxLevel; ++level)
    {
        const wxRichTextAttr* attr = roman->GetLevelAttributes(level);
        ASSERT_NE(attr, nullptr);
        EXPECT_EQ(CBulletsDlg::KindOfParagraph(*attr), CBulletsDlg::ListUpperRoman);
        // The definition counts levels from 0 and the dialog from 1, so level 0 must read back as
        // 1.
        EXPECT_EQ(CBulletsDlg::LevelOfParagraph(*attr), level + 1);
    }
}
