// A project or template from elsewhere may hold object IDs that the
// inspector would never have taken. Opening it renames each such ID as the
// inspector renames a typed one, and the events that name the object follow,
// so that no stored ID reaches a page's markup, style sheet or scripts raw.
#include "ObjectTestPage.h"

#include "core/NameHelpers.h"
#include "model/EventEx.h"
#include "objects/form/WebEditbox.h"
#include "objects/shape/WebShape.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <vector>

namespace
{
struct SIdCase
{
    const char* stored;
    const char* read;
};
} // namespace

TEST(StoredIdRule, IdsThatBreakTheInspectorsRuleAreRenamedAndReferencesFollow)
{
    const SIdCase cases[] = {
        {"Editbox1", "Editbox1"},
        {"x\" onmouseover=\"alert(1)", "x__onmouseover__alert_1_"},
        {"a</style><script>alert(1)</script>", "a__style__script_alert_1___script_"},
        {"id<?php echo 1000+6*7; ?>", "id__php_echo_1000_6_7____"},
        {"  padded  ", "padded"},
        {"line\nbreak", "line_break"},
        {"   ", "___"},
    };
    for (const SIdCase& c : cases)
    {
        SCOPED_TRACE(c.stored);
        wxString expected = wxString::FromUTF8(c.stored);
        // The inspector's rule, as it cleans a typed ID (an ID it would
        // leave empty keeps its cleaned blanks).
        CleanID(expected);
        if (expected.empty())
        {
            expected = wxString::FromUTF8(c.stored);
            FixID(expected);
        }
        EXPECT_EQ(expected, wxString::FromUTF8(c.read));

        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        CWebEditbox* field = stored.Add(new CWebEditbox, 1);
        field->m_strID = wxString::FromUTF8(c.stored);
        CWebShape* shape = stored.Add(new CWebShape, 2);
        shape->m_strID = "Shape1";
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = 1;
        event.m_strTarget = field->m_strID;
        shape->m_arrEvents.Add(event);
        wxMemoryOutputStream record;
        stored.item.m_Page.Store(&record);

        objecttest::CTestPage loaded;
        CBriselPage& page = loaded.item.m_Page;
        page.m_pUndoDoc = &loaded.doc;
        page.Load(&record);
        ASSERT_EQ(page.m_arrObjects.size(), 2u);
        EXPECT_EQ(page.m_arrObjects[0]->m_strID, wxString::FromUTF8(c.read));
        EXPECT_EQ(page.m_arrObjects[1]->m_strID, "Shape1");
        ASSERT_EQ(page.m_arrObjects[1]->m_arrEvents.GetCount(), 1u);
        EXPECT_EQ(page.m_arrObjects[1]->m_arrEvents[0].m_strTarget, wxString::FromUTF8(c.read));
    }
}

// Two stored IDs that differ only in letter case name two objects: each
// object's events follow its own new ID.
TEST(StoredIdRule, RenamedIdsThatDifferInLetterCaseKeepTheirOwnEvents)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    CWebShape* upper = stored.Add(new CWebShape, 1);
    upper->m_strID = "Box 1";
    CWebShape* lower = stored.Add(new CWebShape, 2);
    lower->m_strID = "box 1";
    CWebShape* button = stored.Add(new CWebShape, 3);
    button->m_strID = "Button1";
    for (const char* target : {"Box 1", "box 1"})
    {
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = 1;
        event.m_strTarget = target;
        button->m_arrEvents.Add(event);
    }
    wxMemoryOutputStream record;
    stored.item.m_Page.Store(&record);

    objecttest::CTestPage loaded;
    CBriselPage& page = loaded.item.m_Page;
    page.m_pUndoDoc = &loaded.doc;
    page.Load(&record);
    ASSERT_EQ(page.m_arrObjects.size(), 3u);
    EXPECT_EQ(page.m_arrObjects[0]->m_strID, "Box_1");
    EXPECT_EQ(page.m_arrObjects[1]->m_strID, "box_1");
    ASSERT_EQ(page.m_arrObjects[2]->m_arrEvents.GetCount(), 2u);
    EXPECT_EQ(page.m_arrObjects[2]->m_arrEvents[0].m_strTarget, "Box_1");
    EXPECT_EQ(page.m_arrObjects[2]->m_arrEvents[1].m_strTarget, "box_1");
}
