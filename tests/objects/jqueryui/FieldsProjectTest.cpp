// A project of the jQuery UI fields and buttons with settings away from
// their defaults, kept as a seed of the project fuzzer (written again with
// BRISEL_WRITE_FIXTURES=1): it opens with every setting and is saved again
// byte for byte, and each object copies to an equal record.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Checks that a project of jQuery UI fields survives opening, copying and saving. When the
// environment variable is set, it first builds the project in code, saves it, opens it and saves
// it again as the seed file. In either case it then opens the seed from disk into a fresh
// document, checks settings by object kind, compares each field with its clone, and saves once
// more to compare the bytes. The values built in the first part and those expected in the second
// must therefore change together, and the seed be written anew.
TEST(FieldsProject, OpensWithEverySettingAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/jquery-fields.brs");
    testutil::CTempDir dir;
    wxString error;
    // Only the variable's presence counts: any value, even "0", rewrites the seed.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        CWebForm* form = new CWebForm(wxRect(10, 10, 700, 500));
        made.Add(item, form);
        // The object joins the document first, then is linked both ways: it holds the form's id,
        // and the form lists its id.
        auto field = [&](CBriselObject* object) {
            made.Add(item, object);
            object->m_nContainerID = form->m_nObjectID;
            form->AddObject(object->m_nObjectID);
        };
        auto* local = new CWebjQueryAutoComplete(wxRect(20, 20, 200, 24));
        field(local);
        local->m_items.Add("Apple");
        // Quotes, a backslash and an end tag are characters that the project file has to bring
        // back unchanged.
        local->m_items.Add("Say \"hi\" \\ </script>");
        local->m_delay = 250;
        local->m_minLength = 1;
        local->m_name = "fruit";
        auto* remote = new CWebjQueryAutoComplete(wxRect(20, 60, 200, 24));
        field(remote);
        remote->m_dataSource = CWebjQueryAutoComplete::Remote;
        remote->m_sourceURL = "search.php?term='x'";
        auto* calendar = new CWebjQueryDatePicker(wxRect(260, 20, 223, 187));
        // The display mode is left at its default; the check below tells this picker from the
        // overlay by its being inline.
        field(calendar);
        calendar->m_extraOptions = "numberOfMonths: 2, firstDay: 1";
        calendar->m_regionalLanguage = 17;
        calendar->m_animation = 2;
        calendar->m_changeMonth = calendar->m_changeYear = calendar->m_showButtonPanel = true;
        auto* overlay = new CWebjQueryDatePicker(wxRect(20, 100, 200, 24));
        field(overlay);
        overlay->m_displayMode = CWebjQueryDatePicker::Overlay;
        overlay->m_dateFormat = "dd.mm.yy";
        overlay->m_useCurrentDate = true;
        for (int type = 0; type <= 7; ++type)
        {
            // Four buttons to a row: type 5 lands at x = 20 + 1 * 130 = 150 and y = 300 + 1 * 50 =
            // 350.
            auto* button = new CWebjQueryButton(wxRect(20 + (type % 4) * 130, 300 + (type / 4) * 50, 120, 30));
            field(button);
            button->m_stateOrType = type;
            button->m_value = wxString::Format("Type %d", type);
            button->m_fieldName = "b";
            button->m_primaryIcon = type;
            // Runs against the primary icon, so swapped icons would show: type 5 has 5 and 3. Only
            // type 4 has the same number in both.
            button->m_secondaryIcon = 8 - type;
            button->m_checked = type % 2;
            button->m_linkURL = "page2.html";
            button->m_linkTarget = type % 2 ? "_blank" : "";
            button->m_menuItems.Add("One|one.html|");
            button->m_menuItems.Add("Two|two.html|_top");
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        // The seed is saved from the reopened document, not from the one built in code, so it has
        // already been through one load and save.
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int fields = 0, pickers = 0, buttons = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        // The cast gives null for an object of another class, so each object falls through to its
        // own kind. The form matches none and is skipped, without a copy check.
        if (auto* field = wxDynamicCast(object, CWebjQueryAutoComplete))
        {
            ++fields;
            if (field->m_dataSource == CWebjQueryAutoComplete::Local)
                EXPECT_EQ(field->m_items.size(), 2u);
            else
                EXPECT_EQ(field->m_sourceURL, "search.php?term='x'");
        }
        else if (auto* picker = wxDynamicCast(object, CWebjQueryDatePicker))
        {
            ++pickers;
            if (picker->m_displayMode == CWebjQueryDatePicker::Inline)
                EXPECT_EQ(picker->m_regionalLanguage, 17);
            else
                EXPECT_EQ(picker->m_dateFormat, "dd.mm.yy");
        }
        else if (auto* button = wxDynamicCast(object, CWebjQueryButton))
        {
            ++buttons;
            EXPECT_EQ(button->m_menuItems.size(), 2u);
        }
        else
            continue;
        // A copy has the same record.
        std::unique_ptr<CBriselObject> copy(object->Clone(nullptr, nullptr));
        EXPECT_EQ(testutil::StoreRecord(*copy), testutil::StoreRecord(*object)) << object->m_strID;
    }
    // The counts prove that the loop met the fields at all: one local and one remote, two pickers,
    // and a button for each type from 0 to 7.
    EXPECT_EQ(fields, 2);
    EXPECT_EQ(pickers, 2);
    EXPECT_EQ(buttons, 8);
    // Saved again, byte for byte.
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // The second save goes to the temporary folder, so the seed stays as it was for the
    // comparison.
    EXPECT_EQ(testutil::FileBytes(dir.File("again.brs")), testutil::FileBytes(seed));
}
