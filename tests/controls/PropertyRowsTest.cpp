// The inspector rows of files, sizes and positions, combo-box items, events,
// validation settings, popup-window settings and links, edited through the
// grid as a user edits them.
#include "InspectorFixture.h"
#include "common/TestHelpers.h"

#include "objects/form/ui/ComboboxItemsProperty.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "controls/LinkDialogAdapter.h"
#include "controls/LinkProperty.h"
#include "controls/PointProperty.h"
#include "controls/PopupWindowProperty.h"
#include "controls/SizeProperty.h"
#include "objects/form/ui/ValidateProperty.h"
#include "dialogs/EventsDlg.h"
#include "dialogs/LinkDlg.h"
#include "dialogs/PopupWindowDlg.h"
#include "objects/BriselObject.h"
#include "objects/form/ui/ComboBoxItemsDlg.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/ui/ValidateCheckboxDlg.h"
#include "objects/form/ui/ValidateComboboxDlg.h"
#include "objects/form/ui/ValidateDlg.h"
#include "objects/form/ui/ValidateFileUploadDlg.h"
#include "objects/form/ValidatedField.h"

#include <wx/choice.h>
#include <wx/filename.h>

#include <algorithm>
#include <optional>

namespace
{
// Members of CEventEx not set here keep the values its default constructor gives them.
CEventEx MakeEvent(const char* name, int action, const char* target)
{
    CEventEx event;
    event.m_strEvent = name;
    event.m_nAction = action;
    event.m_strTarget = target;
    return event;
}

// Reduces a list to its targets in list order, so one comparison checks both which events are
// there and how they are ordered. Events with equal targets would look alike, so the tests give
// each event of a list its own.
std::vector<wxString> Targets(const CArrayOfEvents& events)
{
    std::vector<wxString> targets;
    for (size_t i = 0; i < events.GetCount(); ++i)
        targets.push_back(events[i].m_strTarget);
    return targets;
}

// A form field of the tests: the validation settings it keeps.
class CTestField : public CBriselObject, public CValidatedField
{
public:
    // Both directions copy the whole settings at once. A setting that a dialog does not edit
    // therefore survives only when the row hands back the value it read earlier.
    void GetValidation(CFieldValidation& settings) override { settings = m_settings; }
    void SetValidation(const CFieldValidation& settings) override { m_settings = settings; }

    // Public, so a test can preset the settings before the click and read them after it.
    CFieldValidation m_settings;
};

// A test's own object on the fixture's page, for as long as it lives: a row
// finds its object there by the object's id.
class COnPage
{
public:
    // Keeps references to the page's own list and to the object, so both must outlive this one.
    // Declare it after the object: locals are destroyed in reverse order, and the pointer then
    // leaves the page before the object dies. The id and page item written to the object are not
    // put back afterwards.
    COnPage(CBriselPageItem& item, CBriselObject& object, int id) : m_objects(item.m_Page.m_arrObjects), m_object(object)
    {
        object.m_nObjectID = id;
        object.m_pPageItem = &item;
        m_objects.push_back(&object);
    }
    // Takes out the pointer without deleting the object, which belongs to the test. The page is
    // part of the fixture and outlives the test body, so an entry left behind would point at a
    // dead local. If the object is no longer listed, nothing is erased.
    ~COnPage() { m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), &m_object), m_objects.end()); }
    // A copy would take the object off the page as soon as the first of the two was destroyed.
    COnPage(const COnPage&) = delete;
    COnPage& operator=(const COnPage&) = delete;

private:
    std::vector<CBriselObject*>& m_objects;
    CBriselObject& m_object;
};
} // namespace

// ---- File rows ---------------------------------------------------------------------

TEST_F(InspectorTest, FileRowsKeepWebAddressesAsTyped)
{
    // These cover a lower-case and an upper-case scheme, a query, an address ending in a slash
    // with no file name, and one with no scheme at all. Each has to come back letter for letter,
    // although the row starts out with a local path.
    const char* const addresses[] = {"http://example.com/images/a.png", "HTTP://Example.COM/A.PNG?v=1&x=2",
                                     "https://example.com/", "ftp://example.com/file.zip",
                                     "//cdn.example.com/lib.js"};
    for (const char* address : addresses)
    {
        SCOPED_TRACE(address);
        auto* row = new wxFilePropertyEx("Image", wxPG_LABEL, "/home/user/site/old.png");
        m_grid->Append(row);
        // The fixture collects changes over the whole test, so the list is emptied for the count
        // of one to belong to this address.
        m_changes.clear();
        EXPECT_TRUE(Type(row, address));
        ASSERT_EQ(m_changes.size(), 1u);
        EXPECT_EQ(row->GetValue().GetString(), address);
        EXPECT_EQ(row->GetValueAsString(), address);
        // Typing it again is no change.
        m_changes.clear();
        // Only the missing change event matters here, so what Type returns is not checked.
        Type(row, address);
        EXPECT_TRUE(m_changes.empty());
        // The grid owns the row and deletes it here. The next round can then add a new row under
        // the same name, which wxPG_LABEL takes from the label.
        m_grid->Clear();
    }
    // A row made with an address shows it too.
    auto* row = new wxFilePropertyEx("Image", wxPG_LABEL, "http://example.com/");
    m_grid->Append(row);
    EXPECT_EQ(row->GetValueAsString(), "http://example.com/");
}

TEST_F(InspectorTest, FileRowsShowingNamesOnlyReplaceTheFileName)
{
    auto* row = new wxFilePropertyEx("Image", wxPG_LABEL, "/home/user/site/old.png");
    m_grid->Append(row);
    EXPECT_EQ(row->GetValueAsString(), "old.png");
    // Without the full-path attribute the typed text takes the place of the file name and the
    // folder stays: /home/user/site/ plus images/a.png. The row then shows only a.png again.
    EXPECT_TRUE(Type(row, "images/a.png"));
    EXPECT_EQ(row->GetValue().GetString(), "/home/user/site/images/a.png");
    m_changes.clear();
    Type(row, "a.png"); // the name shown already
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(InspectorTest, FileRowsShowingFullPathsTakeTheTypedPath)
{
    auto* row = new wxFilePropertyEx("Image", wxPG_LABEL, "/home/user/site/old.png");
    m_grid->Append(row);
    // With this attribute the typed text is the whole path. The new path shares no folder with the
    // old one, so joining the two would show up in the value.
    row->SetAttribute(wxPG_FILE_SHOW_FULL_PATH, true);
    EXPECT_TRUE(Type(row, "/tmp/new.png"));
    EXPECT_EQ(row->GetValue().GetString(), "/tmp/new.png");
    EXPECT_EQ(row->GetValueAsString(), "/tmp/new.png");
}

// ---- Size and position rows --------------------------------------------------------

TEST_F(InspectorTest, EditingOneChildOfAPositionOrSizeChangesOnlyThatValue)
{
    // The four numbers all differ, so a mix-up of the children or of the two rows would give a
    // wrong result.
    auto* position = new wxPointProperty("Position", wxPG_LABEL, wxPoint(5, 7));
    auto* size = new wxSizeProperty("Size", wxPG_LABEL, wxSize(100, 50));
    m_grid->Append(position);
    m_grid->Append(size);
    ASSERT_EQ(position->GetChildCount(), 2u);
    EXPECT_EQ(position->Item(0)->GetLabel(), "X");
    EXPECT_EQ(position->Item(1)->GetLabel(), "Y");
    EXPECT_EQ(size->Item(0)->GetLabel(), "Width");
    EXPECT_EQ(size->Item(1)->GetLabel(), "Height");
    // The children of a collapsed row are not displayed. Both rows are opened so that Type can
    // work in a child's editor as a user would.
    m_grid->Expand(position);
    m_grid->Expand(size);

    // Y goes from 7 to 20 while X keeps its 5. Below, the width goes from 100 to 30 while the
    // height keeps its 50.
    EXPECT_TRUE(Type(position->Item(1), "20"));
    EXPECT_EQ(position->GetPoint(), wxPoint(5, 20));
    EXPECT_TRUE(Type(size->Item(0), "30"));
    EXPECT_EQ(size->GetSize(), wxSize(30, 50));
    // One change for each edit: a child's edit must not be reported a second time for its parent.
    ASSERT_EQ(m_changes.size(), 2u);

    // Values set in code reach the children.
    size->SetValueI(wxSize(11, 12));
    size->RefreshChildren();
    EXPECT_EQ(size->Item(0)->GetValue().GetLong(), 11);
    EXPECT_EQ(size->Item(1)->GetValue().GetLong(), 12);

    // ChildChanged works on the value passed in, not on the row's own (5, 20). Child 0 turns (1,
    // 2) into (42, 2). Index 5 names no child, so (1, 2) comes back as it was, which also shows
    // that the first call left its argument alone.
    wxVariant value = WXVARIANT(wxPoint(1, 2));
    wxVariant child(42L);
    EXPECT_EQ(wxPointRefFromVariant(position->ChildChanged(value, 0, child)), wxPoint(42, 2));
    EXPECT_EQ(wxPointRefFromVariant(position->ChildChanged(value, 5, child)), wxPoint(1, 2));
}

// ---- Combo-box items ---------------------------------------------------------------

TEST_F(InspectorTest, ComboBoxItemsComeBackFromTheDialogOnOkOnly)
{
    // The comma parts the items and the bars stay inside them, giving "One|1|false" and
    // "Two|2|true". The null escape character turns escaping off in wxSplit, so a backslash would
    // be plain text.
    const wxArrayString items = wxSplit("One|1|false,Two|2|true", ',', '\0');
    auto* row = new wxComboboxItemsProperty("Items", wxPG_LABEL, items);
    m_grid->Append(row);
    m_grid->SelectProperty(row);
    EXPECT_EQ(m_grid->GetEditorControl(), nullptr) << "the row shows only a button";

    // Filled while the dialog is open and compared after the click, so the test also fails if no
    // dialog came up.
    wxArrayString seen;
    m_answer = [&](wxDialog& dialog) {
        CComboBoxItemsDlg* items = dynamic_cast<CComboBoxItemsDlg*>(&dialog);
        EXPECT_NE(items, nullptr);
        // ASSERT_NE cannot be used here because it returns without a value and this function has
        // to return an int. The check and the early return do its work.
        if (!items)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(items->GetId(), 10126);
        EXPECT_EQ(items->GetTitle(), _("ComboBox Items"));
        seen = items->m_arrItems;
        return static_cast<int>(wxID_CANCEL);
    };
    // The dialog is answered before ClickButton returns, so the answer may refer to locals of the
    // test and the results can be checked right away.
    ClickButton(row);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(seen, items);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(row->GetValue().GetArrayString(), items);

    m_answer = [&](wxDialog& dialog) {
        // The first answer has already checked the class of the dialog this row opens, so a static
        // cast is enough.
        CComboBoxItemsDlg& items = static_cast<CComboBoxItemsDlg&>(dialog);
        items.m_arrItems.push_back("Three|3|false");
        items.OnInitDialog(); // as if the user had added it to the list
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    ASSERT_EQ(m_changes.size(), 1u);
    // The old items keep their order and the added one comes last.
    const wxArrayString expected = wxSplit("One|1|false,Two|2|true,Three|3|false", ',', '\0');
    EXPECT_EQ(row->GetValue().GetArrayString(), expected);
}

// ---- Events ------------------------------------------------------------------------

TEST_F(InspectorTest, TheEventsRowReplacesTheObjectsEventsOnOk)
{
    // A local object: it is declared before its COnPage, which must be gone first.
    CBriselObject object;
    object.m_arrEvents.Add(MakeEvent("onclick", 0, "Layer1"));
    object.m_arrEvents.Add(MakeEvent("onmouseover", 1, "Layer2"));
    // The row finds the object on its page by its id.
    const COnPage onPage(m_item, object, 7);
    auto* row = new wxEventsProperty("Events", wxPG_LABEL);
    row->m_nObjectKind = 16003;
    row->SetObject(&object);
    row->m_pDoc = &m_doc;
    row->m_pPageItem = &m_item;
    m_grid->Append(row);
    EXPECT_EQ(row->GetValueAsString(), _("(Collection)"));

    // Cancel leaves the list untouched, order included.
    m_answer = [&](wxDialog& dialog) {
        // For a dialog of another class this cast throws, where the pointer form would give null,
        // so no null check follows.
        CEventsDlg& events = dynamic_cast<CEventsDlg&>(dialog);
        EXPECT_EQ(events.GetId(), 10032);
        EXPECT_EQ(events.GetTitle(), _("Events"));
        EXPECT_EQ(events.m_pDoc, &m_doc);
        EXPECT_EQ(events.m_pPageItem, &m_item);
        EXPECT_EQ(events.m_nObjectKind, 16003);
        // The extra parentheses are needed because the preprocessor would take the comma between
        // the braces as the start of another macro argument.
        EXPECT_EQ(Targets(events.m_arrEvents), (std::vector<wxString>{"Layer1", "Layer2"}));
        // The dialog works on copies.
        events.m_arrEvents.RemoveAt(0);
        events.OnInitDialog();
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton(row);
    EXPECT_EQ(Targets(object.m_arrEvents), (std::vector<wxString>{"Layer1", "Layer2"}));
    EXPECT_TRUE(m_changes.empty());

    m_answer = [&](wxDialog& dialog) {
        CEventsDlg& events = dynamic_cast<CEventsDlg&>(dialog);
        // The dialog starts again from Layer1 and Layer2, so removing the first and adding Text1
        // gives Layer2, Text1. Had the cancelled removal reached the object, only Text1 would be
        // left.
        events.m_arrEvents.RemoveAt(0);
        events.m_arrEvents.Add(MakeEvent("ondblclick", 4, "Text1"));
        events.OnInitDialog();
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0], row);
    EXPECT_EQ(Targets(object.m_arrEvents), (std::vector<wxString>{"Layer2", "Text1"}));
    // Targets compares nothing but the targets, so the name is checked separately to show that the
    // other fields of an event come over too.
    EXPECT_EQ(object.m_arrEvents[1].m_strEvent, "ondblclick");
    EXPECT_EQ(row->GetValueAsString(), _("(Collection)"));
}

// An object that has left the page leaves its events row with nothing to
// edit: the button opens nothing, and the page's events stay the page's.
TEST_F(InspectorTest, TheEventsRowOfAnObjectGoneFromThePageEditsNothing)
{
    m_item.m_Page.m_arrEvents.Add(MakeEvent("onload", 0, "Layer1"));
    // Made with new rather than as a local, because it has to die in the middle of the test while
    // its row lives on.
    auto* gone = new CBriselObject;
    gone->m_nObjectID = 9;
    gone->m_arrEvents.Add(MakeEvent("onclick", 0, "Layer2"));
    m_item.m_Page.m_arrObjects.push_back(gone);
    auto* row = new wxEventsProperty("Events", wxPG_LABEL);
    row->m_nObjectKind = 16003;
    row->SetObject(gone);
    row->m_pDoc = &m_doc;
    row->m_pPageItem = &m_item;
    m_grid->Append(row);
    // The row does find the object at first. The null result further down therefore comes from the
    // object's leaving and not from a row that was set up wrongly.
    EXPECT_EQ(row->FindObject(), gone);
    // The list is emptied before the object is deleted, so the page at no time lists a deleted
    // object. Clearing it frees nothing, as it holds plain pointers.
    m_item.m_Page.m_arrObjects.clear();
    delete gone;

    int shown = 0;
    // Answers OK on purpose: a dialog opened by mistake would be accepted, and its effect would
    // show in the checks below as well as in the count.
    m_answer = [&](wxDialog&) {
        ++shown;
        return static_cast<int>(wxID_OK);
    };
    // The object is deleted by now, so the row has to look up id 9 on the page again. Using a kept
    // pointer would read freed memory.
    EXPECT_EQ(row->FindObject(), nullptr);
    ClickButton(row);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(Targets(m_item.m_Page.m_arrEvents), (std::vector<wxString>{"Layer1"}));
}

TEST_F(InspectorTest, ThePagesEventsRowEditsThePagesEvents)
{
    m_item.m_Page.m_arrEvents.Add(MakeEvent("onload", 0, "Layer1"));
    auto* row = new wxEventsProperty("Events", wxPG_LABEL);
    // No SetObject call is needed for this kind: the row takes its events from the page of
    // m_pPageItem. The dialog receives the kind as 16000.
    row->m_nObjectKind = wxEventsProperty::PageKind;
    row->m_pDoc = &m_doc;
    row->m_pPageItem = &m_item;
    m_grid->Append(row);

    m_answer = [&](wxDialog& dialog) {
        CEventsDlg& events = dynamic_cast<CEventsDlg&>(dialog);
        EXPECT_EQ(events.m_nObjectKind, 16000);
        events.m_arrEvents.Add(MakeEvent("onunload", 1, "Layer2"));
        events.OnInitDialog();
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(Targets(m_item.m_Page.m_arrEvents), (std::vector<wxString>{"Layer1", "Layer2"}));
}

TEST_F(InspectorTest, CollectionRowsShowCollectionAndIgnoreTyping)
{
    // The rows get no object, document or page, so showing the text and the button must work
    // without them.
    wxPGProperty* rows[] = {new wxEventsProperty("Events", wxPG_LABEL), new wxValidateProperty("Validate", wxPG_LABEL),
                            new wxPopupWindowProperty("Popup", wxPG_LABEL)};
    for (wxPGProperty* row : rows)
    {
        m_grid->Append(row);
        EXPECT_EQ(row->GetValueAsString(), _("(Collection)"));
        wxVariant value = row->GetValue();
        // The call reports success but the value stays empty: the typed text is accepted and
        // dropped. It is given a copy of the value, not the row's own.
        EXPECT_TRUE(row->StringToValue(value, "typed", wxPG_EDITABLE_VALUE));
        EXPECT_EQ(value.GetString(), wxString());
        // The grid creates editor controls for the selected row only, so the row is selected
        // before they are asked for.
        m_grid->SelectProperty(row);
        EXPECT_EQ(m_grid->GetEditorControl(), nullptr) << "no text editor";
        EXPECT_NE(m_grid->GetEditorControlSecondary(), nullptr) << "a button";
    }
    EXPECT_TRUE(m_changes.empty());
}

// ---- Validation --------------------------------------------------------------------

TEST_F(InspectorTest, EachFieldKindOpensItsOwnValidationDialog)
{
    // Kinds 16005 and 16006 open the same dialog with the same id and differ only in its
    // m_bEditbox. The two after them share a title with 16032 but have ids of their own.
    const struct
    {
        int kind;
        int windowId;
        const char* title;
    } kinds[] = {{16005, 10598, "Validation Properties"},
                 {16006, 10598, "Validation Properties"},
                 {16007, 10601, "Validate"},
                 {16009, 10631, "Validate"},
                 {16032, 10650, "Validate"}};
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.kind);
        // A new field for each kind, so nothing one dialog stored can make the check of the next
        // one pass.
        CTestField field;
        field.m_settings.m_strErrorMessage = "old";
        // None of the answers below changes the font size. Finding 14 again after OK shows that
        // the row kept the settings the dialog was not asked to change.
        field.m_settings.m_bubbleStyle.m_FontSize = 14;
        const COnPage onPage(m_item, field, 5);
        auto* row = new wxValidateProperty("Validate", wxPG_LABEL);
        row->m_nObjectKind = k.kind;
        row->SetObject(&field);
        row->m_pDoc = &m_doc;
        m_grid->Append(row);

        // Stays empty if no dialog opens or if its class is none of the four, and then matches no
        // expected name.
        wxString dialogClass;
        m_answer = [&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetId(), k.windowId);
            // The table holds untranslated titles, so they go through the same translation as the
            // dialog's title before they are compared.
            EXPECT_EQ(dialog.GetTitle(), wxGetTranslation(k.title));
            if (auto* text = dynamic_cast<CValidateDlg*>(&dialog))
            {
                dialogClass = "text";
                EXPECT_EQ(text->m_bEditbox, k.kind == 16005);
                EXPECT_EQ(text->m_strErrorMessage, "old");
                EXPECT_EQ(text->m_bubbleStyle.m_FontSize, 14);
                text->m_strErrorMessage = "Please fill in";
                text->m_bRequired = true;
                text->m_nValidationMode = 2;
            }
            else if (auto* check = dynamic_cast<CValidateCheckboxDlg*>(&dialog))
            {
                dialogClass = "check box";
                check->m_strErrorMessage = "Please fill in";
                check->m_bRequired = true;
                check->m_nValidationMode = 2;
            }
            else if (auto* combo = dynamic_cast<CValidateComboboxDlg*>(&dialog))
            {
                dialogClass = "combo box";
                combo->m_strErrorMessage = "Please fill in";
                combo->m_bRequired = true;
                combo->m_nValidationMode = 2;
                // Set for the combo box alone, so the other kinds must end with false, the default
                // of a new field. The extension added for the file upload is checked the same way.
                combo->m_bDisallowFirstChoice = true;
            }
            else if (auto* upload = dynamic_cast<CValidateFileUploadDlg*>(&dialog))
            {
                dialogClass = "file upload";
                upload->m_strErrorMessage = "Please fill in";
                upload->m_bRequired = true;
                upload->m_nValidationMode = 2;
                upload->m_arrExtensions.push_back("pdf");
            }
            return static_cast<int>(wxID_OK);
        };
        m_changes.clear();
        ClickButton(row);
        // Read in order: 16005 and 16006 give text, 16007 check box, 16009 combo box, and what
        // remains, 16032, file upload. A kind added to the table needs its own branch here, or it
        // is expected to be a file upload.
        const char* expectedClass = k.kind <= 16006 ? "text" : k.kind == 16007 ? "check box"
                                                            : k.kind == 16009 ? "combo box" : "file upload";
        EXPECT_EQ(dialogClass, expectedClass);
        ASSERT_EQ(m_changes.size(), 1u);
        EXPECT_EQ(field.m_settings.m_strErrorMessage, "Please fill in");
        EXPECT_TRUE(field.m_settings.m_bRequired);
        EXPECT_EQ(field.m_settings.m_nValidationMode, 2);
        EXPECT_EQ(field.m_settings.m_bDisallowFirstChoice, k.kind == 16009);
        EXPECT_EQ(field.m_settings.m_arrExtensions.size(), k.kind == 16032 ? 1u : 0u);
        EXPECT_EQ(field.m_settings.m_bubbleStyle.m_FontSize, 14);
        // Deletes the row while the field it was given still exists, and frees its name for the
        // next kind.
        m_grid->Clear();
    }
}

TEST_F(InspectorTest, CancelledValidationAndUnknownKindsChangeNothing)
{
    CTestField field;
    field.m_settings.m_strErrorMessage = "old";
    // The optional lets the test take the field off the page before the end of the scope. It is
    // built in place because COnPage cannot be copied.
    std::optional<COnPage> onPage(std::in_place, m_item, field, 5);
    auto* row = new wxValidateProperty("Validate", wxPG_LABEL);
    row->m_nObjectKind = 16005;
    row->SetObject(&field);
    m_grid->Append(row);
    m_answer = [](wxDialog& dialog) {
        static_cast<CValidateDlg&>(dialog).m_strErrorMessage = "changed";
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton(row);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(field.m_settings.m_strErrorMessage, "old");
    EXPECT_TRUE(m_changes.empty());

    // The image kind, another kind id, a field gone from the page and a row
    // without a field open nothing.
    for (int kind : {16003, 16008, 0})
    {
        // Only the kind changes while the field stays on the page, so the kind alone must keep the
        // dialog from opening.
        row->m_nObjectKind = kind;
        ClickButton(row);
    }
    // Back to a kind that does open a dialog, so that only the missing field can stop the next two
    // clicks. After reset the field still exists but is not on the page; after SetObject(nullptr)
    // the row has none at all.
    row->m_nObjectKind = 16005;
    onPage.reset();
    ClickButton(row);
    row->SetObject(nullptr);
    ClickButton(row);
    // The one dialog is the cancelled one from the start; the five clicks since then added none.
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_TRUE(m_changes.empty());
}

// ---- Popup windows -----------------------------------------------------------------

TEST_F(InspectorTest, PopupWindowSettingsChangeOnOkOnly)
{
    auto* row = new wxPopupWindowProperty("Popup Window", wxPG_LABEL);
    row->m_info.m_strLeft = "10";
    row->m_info.m_strWidth = "640";
    row->m_info.m_bResizable = true;
    m_grid->Append(row);

    m_answer = [](wxDialog& dialog) {
        CPopupWindowDlg& popup = dynamic_cast<CPopupWindowDlg&>(dialog);
        EXPECT_EQ(popup.GetId(), 10033);
        EXPECT_EQ(popup.GetTitle(), _("Popup Window Settings"));
        EXPECT_EQ(popup.m_strLeft, "10");
        EXPECT_EQ(popup.m_strWidth, "640");
        EXPECT_TRUE(popup.m_bResizable);
        // One text and one flag are changed before Cancel, and both are checked afterwards to have
        // stayed out of the row's m_info.
        popup.m_strLeft = "99";
        popup.m_bMenuBar = true;
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton(row);
    EXPECT_EQ(row->m_info.m_strLeft, "10");
    EXPECT_FALSE(row->m_info.m_bMenuBar);
    EXPECT_TRUE(m_changes.empty());

    // OK without edits still reports a change (and so an undo checkpoint).
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_OK); };
    ClickButton(row);
    EXPECT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(row->m_info.m_strLeft, "10");

    m_answer = [](wxDialog& dialog) {
        CPopupWindowDlg& popup = static_cast<CPopupWindowDlg&>(dialog);
        popup.m_strTop = "20";
        popup.m_strHeight = "480";
        popup.m_bScrollBars = popup.m_bStatusBar = popup.m_bToolBar = popup.m_bLocationBar = true;
        // This flag was true in the row, so the answer also shows that OK can clear a flag and not
        // only set one.
        popup.m_bResizable = false;
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    // The list was not cleared, so this counts the OK without edits and this one.
    EXPECT_EQ(m_changes.size(), 2u);
    EXPECT_EQ(row->m_info.m_strTop, "20");
    EXPECT_EQ(row->m_info.m_strHeight, "480");
    EXPECT_TRUE(row->m_info.m_bScrollBars && row->m_info.m_bStatusBar && row->m_info.m_bToolBar &&
                row->m_info.m_bLocationBar);
    EXPECT_FALSE(row->m_info.m_bResizable);
}

// ---- Links -------------------------------------------------------------------------

TEST_F(InspectorTest, LinkRowsShowPageLinksAsTheLinkedPagesAddress)
{
    // index (0) and the folder docs (4) holding guide (5).
    auto addItem = [this](CBriselPageItem* parent, const char* name, int pageId) {
        // Without a parent the item goes to the top level of the document, otherwise under that
        // parent. Its page is tied to the document and to the item itself, so both can be reached
        // from the page.
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = pageId;
        item->m_Page.m_pDoc = &m_doc;
        item->m_Page.m_pPageItem = item;
        (parent ? parent->m_arrChildren : m_doc.m_arrPageItems).push_back(item);
        return item;
    };
    CBriselPageItem* index = addItem(nullptr, "index", 0);
    CBriselPageItem* docs = addItem(nullptr, "docs", 4);
    // The folder gives the linked address its middle part, docs/, and has to be marked before the
    // row's text is read below.
    docs->m_bFolder = true;
    addItem(docs, "guide", 5);

    // The digits are the page id padded with zeros: page00005 is id 5, the page guide inside docs.
    auto* row = new wxLinkProperty("Link", wxPG_LABEL, "smartlink://page00005");
    row->m_pDoc = &m_doc;
    row->m_pPageItem = index;
    m_grid->Append(row);

    // Shown as the page's address seen from the row's page; edited and
    // stored as the internal link.
    EXPECT_EQ(row->GetValueAsString(), "./docs/guide.html");
    // The editor must get the stored link. If it got the shown address, committing the row would
    // replace the internal link with plain text.
    EXPECT_EQ(row->GetValueAsString(wxPG_EDITABLE_VALUE), "smartlink://page00005");
    EXPECT_EQ(row->GetValueAsString(wxPG_FULL_VALUE), "smartlink://page00005");
    EXPECT_EQ(row->GetValue().GetString(), "smartlink://page00005");
    m_grid->SelectProperty(row);
    wxTextCtrl* editor = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetValue(), "smartlink://page00005");

    const struct
    {
        const char* stored;
        const char* shown;
    } links[] = {{"smartlink://page00099", "#"},
                 {"http://www.example.com/", "http://www.example.com/"},
                 {"file:///home/user/a.pdf", "file:///home/user/a.pdf"},
                 {"smartlink://back", "smartlink://back"},
                 {"mailto:someone@example.com", "mailto:someone@example.com"}};
    for (const auto& link : links)
    {
        // The same row is used for all links, so the shown text has to follow the current value,
        // while the stored link stays untouched even when "#" is shown.
        row->SetValue(wxVariant(wxString(link.stored)));
        EXPECT_EQ(row->GetValueAsString(), link.shown);
        EXPECT_EQ(row->GetValue().GetString(), link.stored);
    }
}

TEST_F(InspectorTest, TheLinkDialogGivesItsLinkToTheRowOnOk)
{
    auto* row = new wxLinkProperty("Link", wxPG_LABEL, "http://old.example.com/");
    m_grid->Append(row);

    m_answer = [](wxDialog& dialog) {
        CLinkDlg& link = dynamic_cast<CLinkDlg&>(dialog);
        EXPECT_EQ(link.GetId(), 10002);
        EXPECT_EQ(link.GetTitle(), _("Link"));
        EXPECT_FALSE(link.m_bAppearance);
        EXPECT_FALSE(link.m_bReduced);
        EXPECT_EQ(link.m_strLink, "http://old.example.com/");
        // ChangeValue fills the field without sending a text event. The text must be dropped,
        // since the answer is Cancel.
        link.m_pUrl->ChangeValue("changed");
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton(row);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(row->GetValue().GetString(), "http://old.example.com/");
    EXPECT_TRUE(m_changes.empty());

    // Set on a row that has already opened its dialog once, so the flag has to be read again at
    // each click.
    row->m_bReduced = true;
    m_answer = [this](wxDialog& dialog) {
        CLinkDlg& link = dynamic_cast<CLinkDlg&>(dialog);
        EXPECT_TRUE(link.m_bReduced);
        // The row itself was given neither document nor page; these are the active ones from the
        // installed CBriselUi.
        EXPECT_EQ(link.m_pDoc, &m_doc);
        EXPECT_EQ(link.m_pPageItem, &m_item);
        // The reduced form shows the web address in its URL field.
        EXPECT_EQ(link.m_pLinkType->GetCount(), 2u);
        link.m_pUrl->ChangeValue("smartlink://page00001");
        return static_cast<int>(wxID_OK);
    };
    ClickButton(row);
    ASSERT_EQ(m_changes.size(), 1u);
    // The link is stored just as it stood in the URL field, not as an address made from it.
    EXPECT_EQ(row->GetValue().GetString(), "smartlink://page00001");
}

TEST_F(InspectorTest, TheLinkButtonDoesNothingWithoutAnOpenView)
{
    auto* row = new wxLinkProperty("Link", wxPG_LABEL, "http://old.example.com/");
    m_grid->Append(row);
    // The document and the main window are taken away one at a time, so each one missing is shown
    // to be enough to stop the dialog.
    m_ui.m_pDoc = nullptr;
    ClickButton(row);
    m_ui.m_pDoc = &m_doc;
    // Only what CBriselUi reports changes; the frame and its grid still exist, so the button can
    // be clicked as before.
    m_ui.m_pMainWindow = nullptr;
    ClickButton(row);
    EXPECT_EQ(m_dialogsShown, 0);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(row->GetValue().GetString(), "http://old.example.com/");
}
