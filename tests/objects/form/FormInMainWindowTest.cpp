// A new user builds a form in the main window, in English and in German: the
// form drawn out with its tool, every field kind drawn into it with its own,
// a loose field dragged in, the form moved with its children (a locked one
// too), children numbered for the tab order, reordered and removed, the
// processor switched on, hidden fields and every validation dialog edited
// through the inspector's rows. After each step the page has taken exactly
// one undo step and the project is marked modified; a cancelled dialog
// changes nothing. Screenshots of the steps in build/artifacts/forms/.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "dialogs/AddFieldDlg.h"
#include "dialogs/BubbleSettingsDlg.h"
#include "dialogs/HiddenFieldsDlg.h"
#include "commands/CommandIds.h"
#include "objects/form/ui/ComboBoxItemsDlg.h"
#include "objects/form/ui/FieldRows.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/ui/ValidateCheckboxDlg.h"
#include "objects/form/ui/ValidateComboboxDlg.h"
#include "objects/form/ui/ValidateDlg.h"
#include "objects/form/ui/ValidateFileUploadDlg.h"
#include "objects/form/ValidatedField.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/ui/WebFormRows.h"
#include "objects/form/WebTextArea.h"

#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>

namespace
{
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

bool Enabled(wxPGProperty* row)
{
    return row && row->IsEnabled();
}

bool Holds(const CWebForm* form, int id)
{
    return std::find(form->m_arrChildIDs.begin(), form->m_arrChildIDs.end(), id) != form->m_arrChildIDs.end();
}

// Each tool of a field kind, where it is drawn inside the form, and the kind
// it makes.
struct SFieldTool
{
    const char* name;
    int tool;
    wxRect rect; // page coordinates
    std::function<bool(CBriselObject*)> isKind;
    bool validates; // shows the Validation row
};

const std::vector<SFieldTool>& FieldTools()
{
    static const std::vector<SFieldTool> tools = {
        {"edit box", 16005, wxRect(70, 70, 160, 24), [](CBriselObject* o) { return wxDynamicCast(o, CWebEditbox); },
         true},
        {"text area", 16006, wxRect(70, 110, 160, 60),
         [](CBriselObject* o) { return wxDynamicCast(o, CWebTextArea); }, true},
        {"check box", 16007, wxRect(70, 190, 20, 20),
         [](CBriselObject* o) {
             auto* b = wxDynamicCast(o, CWebButton);
             return b && b->m_buttonKind == CWebButton::Checkbox;
         },
         true},
        {"radio button", 16008, wxRect(120, 190, 20, 20),
         [](CBriselObject* o) {
             auto* b = wxDynamicCast(o, CWebButton);
             return b && b->m_buttonKind == CWebButton::RadioButton;
         },
         true},
        {"combo box", 16009, wxRect(70, 230, 160, 24),
         [](CBriselObject* o) { return wxDynamicCast(o, CWebCombobox); }, true},
        {"push button", 16010, wxRect(70, 270, 100, 28),
         [](CBriselObject* o) {
             auto* b = wxDynamicCast(o, CWebButton);
             return b && b->m_buttonKind == CWebButton::PushButton;
         },
         false},
        {"file upload", 16032, wxRect(70, 320, 260, 24),
         [](CBriselObject* o) { return wxDynamicCast(o, CWebFileUpload); }, true},
    };
    return tools;
}

// Puts the interface language back to English whatever the test did.
struct CEnglishAfterwards
{
    ~CEnglishAfterwards()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};

// Closes the project before the window goes, also when a step failed.
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};
} // namespace

class FormInMainWindow : public MainFrameSite, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        GetAppSettings().m_bSnapToGuideLines = false;
        GetAppSettings().m_strLanguage = GetParam();
        CBriselApp::LoadLanguage();
    }

    // The language as the file names of the screenshots carry it.
    wxString Shot(wxString name) const
    {
        name.Replace(" ", "-");
        return wxString(GetParam()).Lower() + "-" + name;
    }
    void Screenshot(const wxString& name)
    {
        FlushIdle();
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        testutil::SaveScreenshot(m_frame, "forms", Shot(name));
    }

    CBriselView* View() const { return m_frame->GetCanvas()->GetView(); }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }
    CBriselPageItem* Item() const { return m_frame->GetPageItem(); }
    CBriselDoc* Doc() const { return m_frame->GetDocument(); }
    wxPropertyGrid* Grid() const { return m_frame->GetPropertyInspector()->GetGrid(); }
    wxPGProperty* Row(const char* name) const
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }

    CBriselObject* Find(int id) const
    {
        for (CBriselObject* object : Item()->m_Page.m_arrObjects)
            if (object->m_nObjectID == id)
                return object;
        return nullptr;
    }

    wxPoint Win(wxPoint page) const
    {
        View()->DocToClient(page);
        return page;
    }

    void Mouse(wxEventType type, const wxPoint& page)
    {
        wxMouseEvent event(type);
        event.SetEventObject(Canvas());
        event.SetPosition(Win(page));
        event.m_leftDown = type != wxEVT_LEFT_UP;
        Canvas()->ProcessWindowEvent(event);
    }

    // A drag as the pointer makes it; between shows the canvas before the
    // button is released.
    void Drag(const wxPoint& from, const wxPoint& to, const std::function<void()>& between = nullptr)
    {
        Mouse(wxEVT_LEFT_DOWN, from);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i)
            Mouse(wxEVT_MOTION,
                  wxPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
        if (between)
            between();
        Mouse(wxEVT_LEFT_UP, to);
    }

    void Click(const wxPoint& page)
    {
        Mouse(wxEVT_LEFT_DOWN, page);
        Mouse(wxEVT_LEFT_UP, page);
    }

    void Key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(Canvas());
        event.m_keyCode = code;
        Canvas()->ProcessWindowEvent(event);
    }

    // Clicks the button of the inspector's row.
    void ClickRowButton(const char* name)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        Grid()->SelectProperty(row, true);
        wxWindow* button = Grid()->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << name << " shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Grid()->ClearSelection(false);
    }

    size_t Steps() const { return Item()->m_Page.m_arrUndo.size(); }

    // The page took exactly one step since the last check and the project
    // is marked modified; then both are taken as the new start.
    void ExpectOneStep(const wxString& what)
    {
        EXPECT_EQ(Steps(), m_steps + 1) << what;
        EXPECT_TRUE(Doc()->IsModified()) << what;
        Restart();
    }

    void ExpectNoChange(const wxString& what, const std::vector<unsigned char>& before)
    {
        EXPECT_EQ(Steps(), m_steps) << what;
        EXPECT_FALSE(Doc()->IsModified()) << what;
        EXPECT_TRUE(PageBytes() == before) << what;
    }

    void Restart()
    {
        m_steps = Steps();
        Doc()->Modify(false);
    }

    std::vector<unsigned char> PageBytes()
    {
        Item()->m_Page.m_pUndoDoc = Doc();
        std::unique_ptr<wxMemoryOutputStream> stream(Item()->m_Page.StoreSnapshot());
        return stream ? testutil::StreamBytes(*stream) : std::vector<unsigned char>();
    }

    size_t m_steps = 0;
};

TEST_P(FormInMainWindow, ANewUserBuildsAFormWithEveryFieldKind)
{
    CEnglishAfterwards english;
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    m_manager->SetMaxDocsOpen(1);
    OpenFrame();
    CCloseProjects closeProjects{m_manager};
    ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    FlushIdle();
    ASSERT_NE(Item(), nullptr);
    ASSERT_NE(View(), nullptr);
    Item()->m_Page.EnsureUndoBaseline();
    Restart();

    // The form, drawn out with its tool.
    CBaseTool::g_toolType = 16011;
    Drag(wxPoint(40, 40), wxPoint(440, 400));
    auto* form = wxDynamicCast(Item()->m_Page.m_arrObjects.back(), CWebForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_rect.GetTopLeft(), wxPoint(40, 40));
    EXPECT_GE(form->m_rect.width, 400);
    EXPECT_GE(form->m_rect.height, 360);
    const int formId = form->m_nObjectID;
    ExpectOneStep("form inserted");

    // Every field kind drawn inside it joins it, each in one step.
    std::vector<int> fieldIds;
    for (const SFieldTool& tool : FieldTools())
    {
        SCOPED_TRACE(tool.name);
        CBaseTool::g_toolType = tool.tool;
        Drag(tool.rect.GetTopLeft(), tool.rect.GetBottomRight() + wxPoint(1, 1));
        CBriselObject* field = Item()->m_Page.m_arrObjects.back();
        ASSERT_TRUE(tool.isKind(field));
        EXPECT_EQ(field->m_rect.GetTopLeft(), tool.rect.GetTopLeft());
        EXPECT_EQ(field->m_nContainerID, formId);
        EXPECT_TRUE(Holds(form, field->m_nObjectID));
        EXPECT_EQ(View()->GetFirstSelected(), field);
        // The inspector shows the new field.
        EXPECT_EQ(m_frame->GetInspectorObject(), field);
        EXPECT_EQ(Shown(Row(FieldRows::Validation)), tool.validates);
        fieldIds.push_back(field->m_nObjectID);
        ExpectOneStep(tool.name);
    }
    EXPECT_EQ(form->m_arrChildIDs, fieldIds);
    Screenshot("1-fields-inserted");

    // A field drawn outside the form stays loose; dragged onto the form it
    // joins it, with the form highlighted while it hovers there.
    CBaseTool::g_toolType = 16005;
    Drag(wxPoint(520, 60), wxPoint(640, 84));
    CBriselObject* loose = Item()->m_Page.m_arrObjects.back();
    ASSERT_TRUE(wxDynamicCast(loose, CWebEditbox));
    EXPECT_EQ(loose->m_nContainerID, -1);
    EXPECT_FALSE(Holds(form, loose->m_nObjectID));
    ExpectOneStep("loose field");
    std::vector<int> highlighted;
    Drag(wxPoint(560, 70), wxPoint(310, 80), [&] {
        highlighted = Canvas()->m_arrHighlightedForms;
        Screenshot("2-drop-highlight");
    });
    EXPECT_EQ(highlighted, std::vector<int>{formId});
    EXPECT_TRUE(Canvas()->m_arrHighlightedForms.empty()) << "the highlight goes with the button";
    EXPECT_EQ(loose->m_rect.GetTopLeft(), wxPoint(270, 70));
    EXPECT_EQ(loose->m_nContainerID, formId);
    EXPECT_TRUE(Holds(form, loose->m_nObjectID));
    ExpectOneStep("field dragged into the form");

    // The form moved from an empty spot takes every child along, the locked
    // one too, which stays locked.
    CBriselObject* locked = Find(fieldIds[0]);
    locked->m_bLocked = true;
    std::vector<wxRect> before;
    for (int id : form->m_arrChildIDs)
        before.push_back(Find(id)->m_rect);
    Restart();
    Drag(wxPoint(400, 380), wxPoint(420, 410));
    EXPECT_EQ(form->m_rect.GetTopLeft(), wxPoint(60, 70));
    for (size_t i = 0; i < form->m_arrChildIDs.size(); ++i)
        EXPECT_EQ(Find(form->m_arrChildIDs[i])->m_rect, wxRect(before[i].x + 20, before[i].y + 30, before[i].width, before[i].height)) << i;
    EXPECT_TRUE(locked->m_bLocked);
    ExpectOneStep("form moved");
    Screenshot("3-form-moved");

    // Tab order: the form's command, then a click on two fields numbers
    // them; a click beside the form ends the numbering in one step.
    View()->Select(form, false);
    Command(ID_SET_TAB_ORDER);
    EXPECT_TRUE(Canvas()->m_bTabOrderMode);
    Click(Find(fieldIds[4])->m_rect.GetTopLeft() + wxPoint(5, 5));
    Click(Find(fieldIds[0])->m_rect.GetTopLeft() + wxPoint(5, 5));
    EXPECT_EQ(Find(fieldIds[4])->m_strTabIndex, "1");
    EXPECT_EQ(Find(fieldIds[0])->m_strTabIndex, "2");
    Screenshot("4-tab-order");
    Click(wxPoint(700, 500));
    EXPECT_FALSE(Canvas()->m_bTabOrderMode);
    ExpectOneStep("tab order");

    // A child sent to the back leads the form's list; moved to the front it
    // ends it.
    const int combo = fieldIds[4];
    View()->Select(Find(combo), false);
    Command(ID_ALIGN_MOVE_TO_BACK);
    EXPECT_EQ(form->m_arrChildIDs.front(), combo);
    ExpectOneStep("child to the back");
    Command(ID_ALIGN_MOVE_TO_FRONT);
    EXPECT_EQ(form->m_arrChildIDs.back(), combo);
    ExpectOneStep("child to the front");

    // A child deleted leaves the page and the list; undo brings both back.
    const int removed = loose->m_nObjectID;
    View()->Select(loose, false);
    Key(WXK_DELETE);
    EXPECT_EQ(Find(removed), nullptr);
    EXPECT_FALSE(Holds(form, removed));
    ExpectOneStep("child deleted");
    Command(ID_UNDO);
    form = wxDynamicCast(Find(formId), CWebForm);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(Find(removed), nullptr);
    EXPECT_TRUE(Holds(form, removed));
    Command(ID_REDO);
    form = wxDynamicCast(Find(formId), CWebForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Holds(form, removed));
    Restart();

    // The form's rows: the processor switch shows its rows and fixes the
    // method, encoding and action.
    using namespace FormRows;
    Click(wxPoint(420, 400));
    ASSERT_EQ(m_frame->GetInspectorObject(), form);
    Restart();
    EXPECT_FALSE(Shown(Row(EmailAddress)));
    EXPECT_TRUE(Enabled(Row(Method)));
    // The rows are labelled in the language of the window, named in English.
    EXPECT_EQ(Row(EnableFormProcessor)->GetLabel(), wxString(GetParam()) == "German"
                                                        ? wxString::FromUTF8("Formularverarbeitung aktivieren")
                                                        : wxString("Enable Form Processor"));
    ASSERT_TRUE(Grid()->ChangePropertyValue(EnableFormProcessor, wxVariant(true)));
    EXPECT_TRUE(form->m_bFormProcessor);
    EXPECT_EQ(form->m_strAction, CWebForm::ProcessorAction);
    for (const char* name : {Method, EncodingType, Action})
        EXPECT_FALSE(Enabled(Row(name))) << name;
    for (const char* name : {EmailAddress, Subject, Message})
        EXPECT_TRUE(Shown(Row(name))) << name;
    ExpectOneStep("processor on");
    ASSERT_TRUE(Grid()->ChangePropertyValue(MailEngine, wxVariant(4L)));
    EXPECT_EQ(form->m_nMailEngine, 4);
    EXPECT_TRUE(Shown(Row(SMTPHost)));
    ExpectOneStep("mail engine");
    Screenshot("5-processor-rows");

    // Hidden fields: an addition cancelled changes nothing; then two added,
    // one edited and one removed with OK, in one step.
    std::vector<unsigned char> bytes = PageBytes();
    m_answer = [](wxDialog& dialog) {
        auto* fields = dynamic_cast<CHiddenFieldsDlg*>(&dialog);
        auto* pair = dynamic_cast<CAddFieldDlg*>(&dialog);
        if (pair)
        {
            pair->m_name = "source";
            pair->m_value = "ad|spring";
            return static_cast<int>(wxID_OK);
        }
        if (!fields)
            return static_cast<int>(wxID_CANCEL);
        wxCommandEvent none(wxEVT_BUTTON);
        fields->OnAddClick(none);
        EXPECT_EQ(fields->m_fieldList->GetItemCount(), 1);
        return static_cast<int>(wxID_CANCEL);
    };
    ClickRowButton(HiddenFields);
    EXPECT_TRUE(form->m_arrHiddenFields.empty());
    ExpectNoChange("hidden fields cancelled", bytes);

    int added = 0;
    m_answer = [this, &added](wxDialog& dialog) {
        if (auto* pair = dynamic_cast<CAddFieldDlg*>(&dialog))
        {
            if (pair->GetTitle() == _("Edit Hidden Field"))
                pair->m_value = pair->m_value + "\\2";
            else
            {
                pair->m_name = ++added == 1 ? "first" : "second";
                pair->m_value = "1";
            }
            return static_cast<int>(wxID_OK);
        }
        auto* fields = dynamic_cast<CHiddenFieldsDlg*>(&dialog);
        if (!fields)
            return static_cast<int>(wxID_CANCEL);
        wxCommandEvent none(wxEVT_BUTTON);
        fields->OnAddClick(none); // "first"
        fields->OnAddClick(none); // "second", to be removed
        EXPECT_EQ(fields->m_fieldList->GetItemCount(), 2);
        fields->m_fieldList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        fields->OnEditClick(none);
        fields->m_fieldList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        fields->m_fieldList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        fields->OnRemoveClick(none);
        fields->Show();
        testutil::SaveScreenshot(fields, "forms", Shot("6-hidden-fields"));
        fields->Hide();
        return static_cast<int>(wxID_OK);
    };
    ClickRowButton(HiddenFields);
    ASSERT_EQ(form->m_arrHiddenFields.size(), 1u);
    wxString name, value;
    ASSERT_TRUE(CHiddenFieldCodec::Split(form->m_arrHiddenFields[0], name, value));
    EXPECT_EQ(name, "first");
    EXPECT_EQ(value, "1\\2");
    ExpectOneStep("hidden fields");

    // Every validation dialog through its field's Validation row: typed
    // into and cancelled, nothing changes; typed into and confirmed, the
    // field holds the message, the info-bubble mode and the look chosen in
    // the bubble settings opened from its dialog, in one step.
    for (size_t i = 0; i < FieldTools().size(); ++i)
    {
        const SFieldTool& tool = FieldTools()[i];
        if (!tool.validates)
            continue;
        SCOPED_TRACE(tool.name);
        CBriselObject* field = Find(fieldIds[i]);
        ASSERT_NE(field, nullptr);
        View()->Select(field, false);
        ASSERT_EQ(m_frame->GetInspectorObject(), field);
        Restart();
        auto* validated = dynamic_cast<CValidatedField*>(field);
        ASSERT_NE(validated, nullptr);
        const wxString message = wxString("Bitte ") + tool.name + " <b>&";
        wxString dialogClass;
        bool okay = false;
        m_answer = [&](wxDialog& dialog) {
            if (auto* bubble = dynamic_cast<CBubbleSettingsDlg*>(&dialog))
            {
                bubble->m_Effect = 2;
                return static_cast<int>(wxID_OK);
            }
            dialogClass = dialog.GetClassInfo()->GetClassName();
            auto* text = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(ID_ERROR_MESSAGE));
            auto* mode = dynamic_cast<wxComboBox*>(dialog.FindWindow(ID_VALIDATION_MODE));
            EXPECT_NE(text, nullptr);
            EXPECT_NE(mode, nullptr);
            if (!text || !mode)
                return static_cast<int>(wxID_CANCEL);
            // Shown first: showing fills the controls from the dialog's values.
            if (okay)
                dialog.Show();
            mode->SetSelection(1);
            wxCommandEvent chosen(wxEVT_COMBOBOX, ID_VALIDATION_MODE);
            chosen.SetInt(1);
            chosen.SetEventObject(mode);
            dialog.ProcessWindowEvent(chosen);
            text->SetValue(message);
            wxCommandEvent settings(wxEVT_BUTTON, ID_BUBBLE_SETTINGS);
            dialog.ProcessWindowEvent(settings);
            if (!okay)
                return static_cast<int>(wxID_CANCEL);
            testutil::SaveScreenshot(&dialog, "forms", Shot(wxString("7-validation-") + tool.name));
            dialog.Hide();
            EXPECT_TRUE(dialog.Validate());
            EXPECT_TRUE(dialog.TransferDataFromWindow());
            return static_cast<int>(wxID_OK);
        };
        bytes = PageBytes();
        ClickRowButton(FieldRows::Validation);
        EXPECT_FALSE(dialogClass.empty()) << "no dialog";
        CFieldValidation cancelled;
        validated->GetValidation(cancelled);
        EXPECT_NE(cancelled.m_strErrorMessage, message);
        EXPECT_EQ(cancelled.m_nValidationMode, 0);
        EXPECT_NE(cancelled.m_bubbleStyle.m_Effect, 2);
        ExpectNoChange("validation cancelled", bytes);

        okay = true;
        ClickRowButton(FieldRows::Validation);
        CFieldValidation confirmed;
        validated->GetValidation(confirmed);
        EXPECT_EQ(confirmed.m_strErrorMessage, message);
        EXPECT_EQ(confirmed.m_nValidationMode, 1);
        EXPECT_EQ(confirmed.m_bubbleStyle.m_Effect, 2);
        ExpectOneStep(wxString("validation of the ") + tool.name);
    }
    // The combo box's items through its Items row: an item added and
    // cancelled changes nothing; added with OK, it is stored untranslated.
    {
        auto* combo = wxDynamicCast(Find(fieldIds[4]), CWebCombobox);
        ASSERT_NE(combo, nullptr);
        View()->Select(combo, false);
        Restart();
        const wxArrayString items = combo->m_items;
        bool okay = false;
        m_answer = [&](wxDialog& dialog) {
            if (auto* item = dynamic_cast<CComboBoxAddItemDlg*>(&dialog))
            {
                item->TransferDataToWindow();
                item->m_pText->ChangeValue("Blue");
                item->m_pValue->ChangeValue("b");
                item->TransferDataFromWindow();
                return static_cast<int>(wxID_OK);
            }
            auto* list = dynamic_cast<CComboBoxItemsDlg*>(&dialog);
            if (!list)
                return static_cast<int>(wxID_CANCEL);
            wxCommandEvent none(wxEVT_BUTTON);
            list->OnAddClick(none);
            if (okay)
                testutil::SaveScreenshot(list, "forms", Shot("8-combo-items"));
            return static_cast<int>(okay ? wxID_OK : wxID_CANCEL);
        };
        bytes = PageBytes();
        ClickRowButton(FieldRows::Items);
        EXPECT_EQ(combo->m_items, items);
        ExpectNoChange("items cancelled", bytes);
        okay = true;
        ClickRowButton(FieldRows::Items);
        ASSERT_EQ(combo->m_items.size(), items.size() + 1);
        EXPECT_EQ(combo->m_items.Last(), "Blue|b|No");
        ExpectOneStep("combo box items");
    }
    // An item the properties command adds is in the list the Items row
    // opens on, and the row's OK keeps it.
    {
        auto* combo = wxDynamicCast(Find(fieldIds[4]), CWebCombobox);
        ASSERT_NE(combo, nullptr);
        View()->Select(combo, false);
        Restart();
        const size_t before = combo->m_items.size();
        wxString text;
        int shown = -1;
        m_answer = [&](wxDialog& dialog) {
            if (auto* item = dynamic_cast<CComboBoxAddItemDlg*>(&dialog))
            {
                item->TransferDataToWindow();
                item->m_pText->ChangeValue(text);
                item->m_pValue->ChangeValue(text.Lower());
                item->TransferDataFromWindow();
                return static_cast<int>(wxID_OK);
            }
            auto* list = dynamic_cast<CComboBoxItemsDlg*>(&dialog);
            if (!list)
                return static_cast<int>(wxID_CANCEL);
            shown = list->m_pList->GetItemCount();
            wxCommandEvent none(wxEVT_BUTTON);
            list->OnAddClick(none);
            return static_cast<int>(wxID_OK);
        };
        text = "Green";
        Command(ID_PROPERTIES);
        ASSERT_EQ(combo->m_items.size(), before + 1);
        ExpectOneStep("combo box items through the properties command");
        text = "Red";
        ClickRowButton(FieldRows::Items);
        EXPECT_EQ(shown, static_cast<int>(before + 1)) << "the row opens on the item the command added";
        ASSERT_EQ(combo->m_items.size(), before + 2);
        EXPECT_EQ(combo->m_items[before], "Green|green|No");
        EXPECT_EQ(combo->m_items[before + 1], "Red|red|No");
        ExpectOneStep("combo box items after the properties command");
    }
    m_answer = nullptr;

    // The page publishes what was built: the form around its fields, the
    // hidden field, the bubble calls of the validated fields.
    const wxString html = form->GetHTMLCode(false);
    EXPECT_NE(html.Find("name=\"first\""), wxNOT_FOUND) << html;
    for (int id : form->m_arrChildIDs)
        EXPECT_TRUE(Holds(form, id));
    View()->Select(form, false);
    Screenshot("9-finished");
}

INSTANTIATE_TEST_SUITE_P(Languages, FormInMainWindow, ::testing::Values("English", "German"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
