// The password forms as a user meets them in the real main window, in
// English and in German: each is dragged out from the toolbox onto the
// canvas (at least as large as what it shows), every row of its inspector
// is edited (each edit one undo step, the project marked modified), a
// text replacement runs over the page, the form is converted with "Convert
// to Form" (one step, its form objects and snippet in place) and brought
// back by one undo; the window is saved as pictures for review.
#include "tests/walks/DesignerWindowTest.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "frame/PropertyInspector.h"
#include "model/GlobalReplace.h"
#include "objects/form/WebForm.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/script/WebHtml.h"

#include <gtest/gtest.h>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

namespace
{
// Closes the open documents when the scope ends. As a destructor it also runs when a failed ASSERT
// returns early from Walk.
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        // The modified flag is cleared first, since closing a modified document would ask whether
        // to save it and stall the run.
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

// Compares class info pointers, so an object of a derived class is not counted.
size_t CountOf(CBriselPageItem* item, const wxClassInfo* info)
{
    size_t count = 0;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        count += object->GetClassInfo() == info ? 1 : 0;
    return count;
}

// Returns the first object of exactly this class, or null if the page has none; Walk asserts a
// count of 1 before it uses the result.
CBriselObject* FirstOf(CBriselPageItem* item, const wxClassInfo* info)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == info)
            return object;
    return nullptr;
}

// A value unlike the row's present one.
wxVariant OtherValue(wxPGProperty* row)
{
    const wxVariant value = row->GetValue();
    // Must come before the wxEnumProperty test: the colour property derives from it and would
    // otherwise be given a choice number instead of a colour.
    if (wxDynamicCast(row, wxSystemColourProperty))
    {
        wxVariant colour;
        colour << wxColour(12, 34, 56);
        return colour;
    }
    if (wxDynamicCast(row, wxBoolProperty))
        return wxVariant(!value.GetBool());
    if (wxDynamicCast(row, wxEnumProperty))
    {
        // Steps to the next choice and wraps at the end: with 3 choices, 2 becomes (2 + 1) % 3 =
        // 0. Without choices the value is 0, which avoids a modulo by zero.
        const unsigned count = row->GetChoices().GetCount();
        return wxVariant(long(count ? (value.GetLong() + 1) % count : 0));
    }
    if (wxDynamicCast(row, wxIntProperty))
        return wxVariant(long(value.GetLong() + 1));
    // Other rows are taken as text. The appended "x" is also what the later replacement in Walk
    // searches for.
    return wxVariant(value.GetString() + "x");
}
} // namespace

class PasswordFormsWalk : public DesignerWindow
{
protected:
    void Shot(const wxString& name)
    {
        // Lets pending idle work finish first, so that the picture shows the settled window.
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "membership-passwords", name);
    }
    void Walk(const wxString& language);
};

// Takes both forms through the same steps on one page. The language only names the pictures and
// turns on the label check; the caller must have loaded it beforehand.
void PasswordFormsWalk::Walk(const wxString& language)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    const struct
    {
        int tool;
        const wxClassInfo* info;
        // Counts what takes the form's place, the web form included.
        size_t made; // objects the conversion leaves
        const char* text; // a text of the form that the replacement changes
    } kKinds[] = {
        {ID_TOOL_CHANGE_PASSWORD, wxCLASSINFO(CZizUvudizaChangePassword), 12, "Password"},
        {ID_TOOL_PASSWORD_RECOVERY, wxCLASSINFO(CZizUvudizaPasswordRecovery), 7, "Email"},
    };
    int n = 0;
    for (const auto& kind : kKinds)
    {
        SCOPED_TRACE(kind.info->GetClassName());
        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_NE(item, nullptr);
        // The undo size expected so far. It is read anew for each form, because the second one
        // starts on the page the first has already used.
        size_t steps = item->m_Page.m_arrUndo.size();
        PickTool(kind.tool);
        // Places the forms side by side: x is 30 for the first and 450 for the second.
        const wxPoint at(30 + n * 420, 120);
        ++n;
        // A drag of 5 by 5 pixels is far below what a form needs, so the size checks below pass
        // only if the new object is enlarged to its minimum.
        Drag(at, at + wxPoint(5, 5));
        ASSERT_EQ(CountOf(item, kind.info), 1u);
        CBriselObject* object = FirstOf(item, kind.info);
        const wxSize least = kind.tool == ID_TOOL_CHANGE_PASSWORD
                                 ? static_cast<CZizUvudizaChangePassword*>(object)->MinimumSize()
                                 : static_cast<CZizUvudizaPasswordRecovery*>(object)->MinimumSize();
        EXPECT_GE(object->m_rect.width, least.x);
        EXPECT_GE(object->m_rect.height, least.y);
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), ++steps);
        EXPECT_TRUE(doc->IsModified());
        Shot(language + wxString::Format("-%d-dropped", n));

        // Every row of the inspector, edited one by one.
        View()->Select(nullptr, false);
        View()->Select(object, false);
        FlushIdle();
        CPropertyInspector* inspector = m_frame->GetPropertyInspector();
        ASSERT_NE(inspector, nullptr);
        EXPECT_EQ(inspector->GetShownObject(), object);
        // Names are kept instead of row pointers and looked up again before each edit, so a grid
        // that rebuilds its rows in between leaves no stale pointer here.
        wxArrayString names;
        for (wxPropertyGridIterator it = inspector->GetPropertiesPage()->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd();
             ++it)
        {
            wxPGProperty* row = *it;
            wxPGProperty* parent = row->GetParent();
            // Rows of the categories, not the parts of a composite row.
            if (row->IsCategory() || !parent || !parent->IsCategory() || parent->GetName() == "General")
                continue;
            names.Add(row->GetName());
        }
        // A lower bound, so added rows do not break the test, while an inspector with missing rows
        // cannot pass by giving the loop below little to do.
        EXPECT_GE(names.size(), kind.tool == ID_TOOL_CHANGE_PASSWORD ? 41u : 34u) << wxJoin(names, ',');
        if (language == "German")
        {
            // The row is found by its internal name, which stays English; only its label is
            // translated.
            EXPECT_NE(inspector->GetPropertiesPage()->GetPropertyByName("Title")->GetLabel(), "Title");
        }
        for (const wxString& name : names)
        {
            wxPGProperty* row = inspector->GetPropertiesPage()->GetPropertyByName(name);
            ASSERT_NE(row, nullptr) << name;
            // Cleared before each edit; otherwise the flag left by the previous one would satisfy
            // the check below.
            doc->Modify(false);
            // Changes the value as a user's edit would, with validation and the change event,
            // which merely setting the property would skip.
            const bool taken = inspector->GetGrid()->ChangePropertyValue(row, OtherValue(row));
            FlushIdle();
            EXPECT_TRUE(taken) << name;
            EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1) << name;
            // Takes the real size, so one row with a wrong number of steps does not fail all the
            // rows after it.
            steps = item->m_Page.m_arrUndo.size();
            EXPECT_TRUE(doc->IsModified()) << name;
        }
        Shot(language + wxString::Format("-%d-edited", n));

        // A text replacement over the page.
        {
            CGlobalReplace replace;
            replace.m_nProperty = CGlobalReplace::PropertyText;
            replace.m_strOld = "x";
            replace.m_strNew = "Y";
            // With case matched, only the lower-case "x" is replaced.
            replace.m_bMatchCase = true;
            bool groups[CGlobalReplace::GroupCount];
            std::fill(std::begin(groups), std::end(groups), true);
            replace.m_strFilter = CGlobalReplace::MakeFilter(groups);
            doc->Modify(false);
            EXPECT_EQ(replace.Apply(*doc, item), 1);
            EXPECT_EQ(item->m_Page.m_arrUndo.size(), ++steps);
            EXPECT_TRUE(doc->IsModified());
            const wxString html = object->GetHTMLCode(false);
            EXPECT_TRUE(html.Contains("Y")) << html;
        }

        // Converted: the form makes way for its form objects and snippet.
        View()->Select(nullptr, false);
        View()->Select(object, false);
        // Counted with the form itself, hence the "- 1" below: a page holding only the change
        // password form goes from 1 object to 1 - 1 + 12 = 12, and undo must bring it back to 1.
        const size_t objects = item->m_Page.m_arrObjects.size();
        {
            // Sends the menu command straight to the canvas, so no popup menu has to be opened.
            wxCommandEvent convert(wxEVT_MENU, ID_CONVERT_TO_FORM);
            convert.SetEventObject(m_frame->GetCanvas());
            ASSERT_TRUE(m_frame->GetCanvas()->ProcessWindowEvent(convert));
        }
        FlushIdle();
        // The page item is fetched again after the conversion and after the undo, and object is
        // not used past this point, as the form it pointed to has left the page.
        item = m_frame->GetPageItem();
        EXPECT_EQ(CountOf(item, kind.info), 0u);
        EXPECT_EQ(item->m_Page.m_arrObjects.size(), objects - 1 + kind.made);
        EXPECT_GE(CountOf(item, wxCLASSINFO(CWebForm)), 1u);
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), ++steps);
        Shot(language + wxString::Format("-%d-converted", n));

        ASSERT_TRUE(Command(ID_UNDO));
        FlushIdle();
        item = m_frame->GetPageItem();
        EXPECT_EQ(CountOf(item, kind.info), 1u);
        EXPECT_EQ(item->m_Page.m_arrObjects.size(), objects);
        View()->Select(nullptr, false);
        steps = item->m_Page.m_arrUndo.size();
    }
    Shot(language + "-all");
}

TEST_F(PasswordFormsWalk, BothFormsDroppedEditedReplacedConvertedAndUndone)
{
    Walk("English");
}

TEST_F(PasswordFormsWalk, BothFormsInGerman)
{
    // Restores English when the test body ends, however it ends. The setting belongs to the whole
    // application, so tests run later in the same process would otherwise meet German labels.
    struct CEnglishAtTheEnd
    {
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    Walk("German");
}
