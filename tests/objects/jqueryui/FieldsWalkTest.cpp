// The jQuery UI fields and button as a user meets them in the real main
// window: a form dragged out and the auto-complete field, the date picker
// and the button dragged into it from the toolbox, rows of each edited in
// the inspector (the data source switching rows, a background mode, Style
// "(None)", the button's type), the button's events edited, the page's
// theme switched, the button copied and pasted and an edit undone; the
// document is checked after each step and the window saved as pictures.
#include "WidgetsWalkSupport.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "dialogs/EventsDlg.h"
#include "model/EventEx.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include <gtest/gtest.h>

#include <vector>

class JQueryFieldsWalk : public JQueryWalk
{
protected:
    void SetUp() override
    {
        CWebjQueryDatePicker::SetClock([] { return wxDateTime(1, wxDateTime::Jun, 2025, 12); },
                                       [](const wxDateTime&) { return wxString("June 2025"); });
        JQueryWalk::SetUp();
    }
    void TearDown() override
    {
        CWebjQueryDatePicker::SetClock({}, {});
        JQueryWalk::TearDown();
    }
    void Shot(const wxString& name) { Shoot("jquery-fields", name); }
};

TEST_F(JQueryFieldsWalk, EachKindIntoAFormEditedThemedCopiedAndUndone)
{
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);

    PickTool(ID_TOOL_FORM_AREA);
    Drag(wxPoint(20, 20), wxPoint(700, 520));
    ASSERT_EQ(Kind<CWebForm>(item).size(), 1u);
    CWebForm* form = Kind<CWebForm>(item)[0];

    // The three kinds dragged into the form.
    PickTool(ID_TOOL_JQUERY_AUTO_COMPLETE);
    Drag(wxPoint(40, 40), wxPoint(240, 64));
    ASSERT_EQ(Kind<CWebjQueryAutoComplete>(item).size(), 1u);
    CWebjQueryAutoComplete* field = Kind<CWebjQueryAutoComplete>(item)[0];
    EXPECT_EQ(field->m_strID, "AutoComplete1");
    EXPECT_EQ(field->m_nContainerID, form->m_nObjectID);

    PickTool(ID_TOOL_JQUERY_DATE_PICKER);
    Drag(wxPoint(300, 40), wxPoint(523, 227));
    ASSERT_EQ(Kind<CWebjQueryDatePicker>(item).size(), 1u);
    CWebjQueryDatePicker* picker = Kind<CWebjQueryDatePicker>(item)[0];
    EXPECT_EQ(picker->m_strID, "jQueryDatePicker1");
    EXPECT_EQ(picker->m_nContainerID, form->m_nObjectID);
    // The inline calendar in the page's theme (cupertino).
    EXPECT_NE(picker->m_theme.headerBorderColor, wxColour(221, 221, 221)) << "the theme was read";

    PickTool(ID_TOOL_JQUERY_BUTTON);
    Drag(wxPoint(40, 300), wxPoint(160, 330));
    ASSERT_EQ(Kind<CWebjQueryButton>(item).size(), 1u);
    CWebjQueryButton* button = Kind<CWebjQueryButton>(item)[0];
    EXPECT_EQ(button->m_strID, "jQueryButton1");
    EXPECT_EQ(button->m_nContainerID, form->m_nObjectID);
    Shot("walk-1-three-kinds");

    // The auto-complete's rows: the data source switches URL and Items.
    Select(field);
    EXPECT_TRUE(RowShown("Items"));
    EXPECT_FALSE(RowShown("URL"));
    Change("Data Source", wxVariant(1L));
    EXPECT_EQ(field->m_dataSource, 1);
    EXPECT_TRUE(RowShown("URL"));
    EXPECT_FALSE(RowShown("Items"));
    Change("URL", wxVariant(wxString("towns.json")));
    EXPECT_EQ(field->m_sourceURL, "towns.json");
    Change("Background Mode", wxVariant(2L));
    EXPECT_EQ(field->m_nFillType, 2);
    EXPECT_FALSE(RowShown("Background Color"));
    Change("Style", wxVariant(0L));
    EXPECT_TRUE(field->m_strStyle.empty());
    Shot("walk-2-auto-complete-rows");

    // The date picker's rows.
    Select(picker);
    Change("Date Format", wxVariant(wxString("dd.mm.yy")));
    EXPECT_EQ(picker->m_dateFormat, "dd.mm.yy");
    Change("Animation", wxVariant(1L));
    EXPECT_EQ(picker->m_animation, 1);
    Change("Mode", wxVariant(0L));
    EXPECT_EQ(picker->m_displayMode, CWebjQueryDatePicker::Overlay);
    Change("Mode", wxVariant(1L));
    Shot("walk-3-date-picker-rows");

    // The button's rows and its events.
    Select(button);
    Change("Type", wxVariant(4L));
    EXPECT_EQ(button->GetButtonType(), CWebjQueryButton::Check);
    Change("Value", wxVariant(wxString("Newsletter")));
    EXPECT_EQ(button->m_value, "Newsletter");
    wxArrayString offered;
    m_answer = [&](wxDialog& dialog) {
        auto* events = dynamic_cast<CEventsDlg*>(&dialog);
        if (!events)
        {
            ADD_FAILURE() << "asked: " << dialog.GetTitle() << " " << dialog.GetClassInfo()->GetClassName();
            return static_cast<int>(wxID_CANCEL);
        }
        CEventsDlg::AddEventNames(events->m_nObjectKind, 3, offered);
        CEventEx handler;
        handler.m_strEvent = "onclick";
        handler.m_nAction = CEventEx::ActionShow;
        handler.m_strTarget = "jQueryDatePicker1";
        events->m_arrEvents.Add(handler);
        // The list shows the handlers; OK takes them from it.
        events->OnInitDialog();
        return static_cast<int>(wxID_OK);
    };
    m_frame->PropertyGridEvents();
    m_answer = nullptr;
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_NE(offered.Index("onfocus"), wxNOT_FOUND) << "the push button's events";
    ASSERT_EQ(button->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(button->m_arrEvents[0].m_strEvent, "onclick");
    Shot("walk-4-button-rows");

    // The page's theme switched: the previews take its colours.
    const wxColour before = picker->m_theme.headerBackgroundColor;
    Select(nullptr);
    Change("jQuery UI Theme", wxVariant(wxString("ui-darkness")));
    EXPECT_EQ(item->m_Page.m_strTheme, "ui-darkness");
    EXPECT_NE(picker->m_theme.headerBackgroundColor, before);
    Shot("walk-5-theme-switched");

    // Copied and pasted: an equal button of its own.
    Select(button);
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_EQ(Kind<CWebjQueryButton>(item).size(), 2u);
    CWebjQueryButton* copy = Kind<CWebjQueryButton>(item)[1];
    EXPECT_NE(copy->m_strID, Kind<CWebjQueryButton>(item)[0]->m_strID);
    EXPECT_EQ(copy->m_value, "Newsletter");
    EXPECT_EQ(copy->GetButtonType(), CWebjQueryButton::Check);
    EXPECT_EQ(copy->m_arrEvents.GetCount(), 1u);
    Shot("walk-6-pasted");

    // The paste undone.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    EXPECT_EQ(Kind<CWebjQueryButton>(item).size(), 1u);
    EXPECT_EQ(Kind<CWebjQueryAutoComplete>(item).size(), 1u);
    EXPECT_EQ(Kind<CWebjQueryAutoComplete>(item)[0]->m_sourceURL, "towns.json");
    EXPECT_EQ(Kind<CWebjQueryDatePicker>(item)[0]->m_dateFormat, "dd.mm.yy");
    Shot("walk-7-undone");
}
