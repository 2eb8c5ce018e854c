// The inline frame and the content placeholder in the property inspector,
// driven as a user drives them: what the rows show, which are enabled or
// shown, what an edit stores, and one undo step per edit; the inline frame's
// link editor from the canvas.
#include "dialogs/LinkDlg.h"
#include "objects/ui/LightboxRows.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/master/ui/MasterRows.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

// Each test puts one object on m_index, calls Show to bring it into the inspector, then edits
// through Change, which takes a variant, or Type, which takes text. The results are read back from
// two sides: the object's members and the rows found with Row. Checkpoints counts the undo steps
// since the test began, so its closing figure has to equal the number of edits made through rows
// or the link editor. Members assigned directly in a test add nothing to that figure.
class MasterRowsTest : public InspectorSiteTest
{
};

TEST_F(MasterRowsTest, NewFrameShowsItsDefaultsAndTheLightboxRowsFollowTheSwitch)
{
    auto* frame = AddObject(m_index, new CWebInlineFrame, "InlineFrame1", wxRect(20, 20, 300, 200));
    Show(frame);
    EXPECT_EQ(Row(LayerRows::BorderStyle)->GetValueAsString(), "Solid");
    EXPECT_EQ(Row(LayerRows::BorderWidth)->GetValue().GetLong(), 1);
    EXPECT_EQ(Row(MasterRows::Scrollbars)->GetValueAsString(), "If Needed");
    EXPECT_EQ(Row(LightboxRows::Width)->GetValue().GetLong(), 640);
    EXPECT_EQ(Row(LightboxRows::Height)->GetValue().GetLong(), 385);
    // The Enable row is left out of this list because it has to stay usable while the switch is
    // off.
    const char* const lightboxRows[] = {LightboxRows::PreviewImage, LightboxRows::Width, LightboxRows::Height,
                                        LightboxRows::Settings, LightboxRows::Title};
    for (const char* name : lightboxRows)
        EXPECT_FALSE(Row(name)->IsEnabled()) << name;

    ASSERT_TRUE(Change(LightboxRows::Enable, wxVariant(true)));
    EXPECT_TRUE(frame->m_bLightbox);
    for (const char* name : lightboxRows)
        EXPECT_TRUE(Row(name)->IsEnabled()) << name;
    // The title is typed while the switch is on, so that switching off afterwards can show the
    // text survives in the object even though its row is disabled.
    ASSERT_TRUE(Type(LightboxRows::Title, "Our map"));
    EXPECT_EQ(frame->m_strLightboxTitle, "Our map");
    ASSERT_TRUE(Change(LightboxRows::Enable, wxVariant(false)));
    for (const char* name : lightboxRows)
        EXPECT_FALSE(Row(name)->IsEnabled()) << name;
    EXPECT_EQ(frame->m_strLightboxTitle, "Our map") << "kept while off";
    // Three edits: switch on, title, switch off. The rows that change state along with the switch
    // add no steps of their own.
    EXPECT_EQ(Checkpoints(), 3u);
}

TEST_F(MasterRowsTest, FrameRowsStoreWhatIsTyped)
{
    auto* frame = AddObject(m_index, new CWebInlineFrame, "InlineFrame1", wxRect(20, 20, 300, 200));
    // Set on the object before Show, so the lightbox rows start out enabled and the switch costs
    // no undo step.
    frame->m_bLightbox = true;
    Show(frame);
    ASSERT_TRUE(Type(MasterRows::FrameName, "news"));
    EXPECT_EQ(frame->m_strFrameName, "news");
    EXPECT_EQ(frame->m_strID, "InlineFrame1") << "the object's name stays";
    ASSERT_TRUE(Change(MasterRows::Scrollbars, wxVariant(1L)));
    EXPECT_EQ(frame->m_nScrollbars, 1);
    ASSERT_TRUE(Type(MasterRows::URL, "https://example.org/"));
    EXPECT_EQ(frame->m_strURL, "https://example.org/");
    // A line break is typed as "\n" in the one-line cell.
    ASSERT_TRUE(Type(LightboxRows::Settings, "cyclic : true,\\nopacity : true"));
    // The cell holds a backslash followed by the letter n; the object holds one real line break.
    // The row turns it back into the two characters for display, so both directions are checked.
    EXPECT_EQ(frame->m_strLightboxSettings, "cyclic : true,\nopacity : true");
    EXPECT_EQ(Row(LightboxRows::Settings)->GetValueAsString(), "cyclic : true,\\nopacity : true");
    ASSERT_TRUE(Change(LayerRows::BorderWidth, wxVariant(5L)));
    EXPECT_EQ(frame->m_nBorderWidth, 5);
    ASSERT_TRUE(Change(LightboxRows::Width, wxVariant(800L)));
    EXPECT_EQ(frame->m_nLightboxWidth, 800);
    // Name, scrollbars, address, settings, border width and lightbox width: six edits.
    EXPECT_EQ(Checkpoints(), 6u);
}

// The link editor opens on the frame's address in its reduced form; OK with
// a page of the project stores a page link and is one undo step; Cancel
// changes nothing.
TEST_F(MasterRowsTest, LinkEditorSetsTheAddressInOneStep)
{
    auto* frame = AddObject(m_index, new CWebInlineFrame, "InlineFrame1", wxRect(20, 20, 300, 200));
    frame->m_strURL = "https://example.org/";
    Show(frame);
    wxString seen;
    // The answer must be in place before OnEditProperties runs, since it plays the user in the
    // dialog that opens. It notes the address shown and then cancels.
    m_answer = [&seen](wxDialog& dialog) {
        auto* editor = dynamic_cast<CLinkDlg*>(&dialog);
        EXPECT_NE(editor, nullptr);
        // EXPECT_NE records a failure but does not stop the lambda, so a dialog of another kind
        // must leave here before the null pointer is used.
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_TRUE(editor->m_bReduced);
        seen = editor->m_pUrl->GetValue();
        return static_cast<int>(wxID_CANCEL);
    };
    frame->OnEditProperties();
    EXPECT_EQ(seen, "https://example.org/");
    EXPECT_EQ(frame->m_strURL, "https://example.org/");
    // The address assigned directly at the start is not an edit, so after Cancel the count is
    // still zero and the document unmodified.
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());

    m_answer = [](wxDialog& dialog) {
        auto* editor = dynamic_cast<CLinkDlg*>(&dialog);
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        editor->m_pUrl->ChangeValue("https://example.com/map.html");
        return static_cast<int>(wxID_OK);
    };
    frame->OnEditProperties();
    EXPECT_EQ(frame->m_strURL, "https://example.com/map.html");
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    // One dialog for each OnEditProperties call, the cancelled one included.
    EXPECT_EQ(m_dialogsShown, 2);
}

TEST_F(MasterRowsTest, PlaceholderRowsFollowTheBackgroundMode)
{
    auto* placeholder = AddObject(m_index, new CWebContentPlaceHolder, "ContentPlaceHolder1", wxRect(0, 100, 400, 300));
    Show(placeholder);
    using namespace LayerRows;
    const char* const imageRows[] = {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment};
    // The grid itself is asked, because the row is expected not to exist at all, rather than to be
    // hidden.
    EXPECT_EQ(Grid()->GetPropertyByName("Opacity"), nullptr);
    EXPECT_TRUE(Row(BackgroundColor)->IsVisible());
    for (const char* name : imageRows)
        EXPECT_FALSE(Row(name)->IsVisible()) << name;
    EXPECT_EQ(Row(BorderStyle)->GetValueAsString(), "Solid");

    ASSERT_TRUE(Change(BackgroundMode, wxVariant(1L)));
    EXPECT_FALSE(Row(BackgroundColor)->IsVisible());
    for (const char* name : imageRows)
        EXPECT_TRUE(Row(name)->IsVisible()) << name;
    ASSERT_TRUE(Type(BackgroundImage, "/pictures/back.png"));
    EXPECT_EQ(placeholder->m_strBackgroundImage, "/pictures/back.png");
    // The picture counts as an asset only while it is set: one here, none again after the mode
    // goes back to 0.
    EXPECT_EQ(placeholder->GetAssetCount(), 1);
    ASSERT_TRUE(Type(BackgroundSize, "auto 80%"));
    EXPECT_EQ(placeholder->m_strBackgroundSize, "auto 80%");

    // Leaving the picture mode forgets the picture.
    ASSERT_TRUE(Change(BackgroundMode, wxVariant(0L)));
    EXPECT_TRUE(placeholder->m_strBackgroundImage.empty());
    EXPECT_EQ(placeholder->GetAssetCount(), 0);
    EXPECT_TRUE(Row(BackgroundColor)->IsVisible());
    // Mode 2 hides the colour row as mode 1 does, so that row is visible in mode 0 only.
    ASSERT_TRUE(Change(BackgroundMode, wxVariant(2L)));
    EXPECT_FALSE(Row(BackgroundColor)->IsVisible());

    ASSERT_TRUE(Change(MasterRows::Overflow, wxVariant(1L)));
    EXPECT_EQ(placeholder->m_nOverflowMode, 1);
    ASSERT_TRUE(Change(MasterRows::Alignment, wxVariant(2L)));
    EXPECT_EQ(placeholder->m_nHorizontalAlign, 2);
    ASSERT_TRUE(Change(BorderStyle, wxVariant(0L)));
    EXPECT_EQ(placeholder->m_nBorderStyle, 0);
    // The stored border style is not the number GetCssBorderStyle returns: a stored 0 comes back
    // as 1.
    EXPECT_EQ(placeholder->GetCssBorderStyle(), 1) << "dotted";
    ASSERT_TRUE(Change(BorderRadius, wxVariant(8L)));
    EXPECT_EQ(placeholder->m_nBorderRadius, 8);
    // Three of the nine steps are mode changes (1, 0, 2); clearing the picture belongs to the step
    // that left mode 1.
    EXPECT_EQ(Checkpoints(), 9u);
}
