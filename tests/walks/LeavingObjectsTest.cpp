// An object that leaves the page (its insertion cancelled, deleted, cut,
// its insertion undone) takes its rows out of the inspector with it: the
// page's rows are shown, every row's button then works on what is still on
// the page, and the canvas stays where the designer had scrolled it. The
// rows that edit an object's list (items, hot spots, fields, validation)
// work on the object that is on the page when their button is pressed.
#include "DesignerWindowTest.h"

#include "controls/EventsProperty.h"
#include "dialogs/FormWizard.h"
#include "model/PageChange.h"
#include "model/ui/BriselPageRows.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/ValidatedField.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/form/ui/FieldRows.h"
#include "objects/form/ui/ValidateDlg.h"
#include "objects/image/WebImageMap.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/membership/ui/CustomProfileFieldsProperty.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebNavigationBar.h"
#include "objects/menu/WebSlideMenu.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/propgridpagestate.h>
#include <wx/treectrl.h>
#include <wx/wizard.h>

#include <algorithm>
#include <memory>

namespace
{
// The toolkit's own rows (a file name, a long text) open their dialogs with
// its own modal loop, which no test can answer; the program's rows open
// theirs through the one seam of modal dialogs.
bool OpensAToolkitDialog(wxPGProperty* row)
{
    const wxString kind = row->GetClassInfo()->GetClassName();
    return kind == "wxFileProperty" || kind == "wxImageFileProperty" || kind == "wxDirProperty" ||
           kind == "wxLongStringProperty" || kind == "wxArrayStringProperty" || kind == "wxFontProperty";
}

template <class T> T* FindChild(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (T* found = dynamic_cast<T*>(child))
            return found;
        if (T* found = FindChild<T>(child))
            return found;
    }
    return nullptr;
}

wxButton* FindButton(wxWindow* window, const wxString& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == label)
            return button;
        if (wxButton* found = FindButton(child, label))
            return found;
    }
    return nullptr;
}

// A list dialog edited as a user edits it: its first entry selected and its
// Remove button pressed (a question on the way answered Yes), then OK. The
// validation dialog has no list: its error message is typed anew.
int TakeOutFirstEntry(wxDialog& dialog)
{
    if (auto* validate = dynamic_cast<CValidateDlg*>(&dialog))
    {
        validate->m_strErrorMessage = "Changed in the dialog";
        return wxID_OK;
    }
    if (auto* list = FindChild<wxListCtrl>(&dialog); list && list->GetItemCount() > 0)
        list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    else if (auto* tree = FindChild<wxTreeCtrl>(&dialog))
    {
        wxTreeItemId first = tree->GetRootItem();
        wxTreeItemIdValue cookie;
        if (first.IsOk() && (tree->HasFlag(wxTR_HIDE_ROOT) || tree->GetChildrenCount(first, false) > 0))
            first = tree->GetFirstChild(first, cookie);
        if (!first.IsOk())
            return wxID_CANCEL;
        tree->SelectItem(first);
    }
    else
        return wxID_CANCEL;
    wxButton* remove = FindButton(&dialog, _("Remove"));
    if (!remove)
        return wxID_CANCEL;
    wxCommandEvent click(wxEVT_BUTTON, remove->GetId());
    click.SetEventObject(remove);
    remove->GetEventHandler()->ProcessEvent(click);
    return wxID_OK;
}

wxString Count(size_t n)
{
    return wxString::Format("%zu entries", n);
}

// What a list dialog shows, in the words of SListKind::state: the entries
// of its list or the top level of its tree; the validation dialog's error
// message.
wxString Shown(wxDialog& dialog)
{
    if (auto* validate = dynamic_cast<CValidateDlg*>(&dialog))
        return validate->m_strErrorMessage;
    if (auto* list = FindChild<wxListCtrl>(&dialog))
        return Count(static_cast<size_t>(list->GetItemCount()));
    if (auto* tree = FindChild<wxTreeCtrl>(&dialog))
    {
        const wxTreeItemId root = tree->GetRootItem();
        return root.IsOk() ? Count(tree->GetChildrenCount(root, false)) : Count(0);
    }
    return "no list";
}

// A kind whose rows include one that edits a list of the object.
struct SListKind
{
    const char* name;
    std::function<CBriselObject*()> make; // with a list of two entries or more
    const char* row;                      // the row whose button opens the list
    // What the list of the object holds, as a text to compare.
    std::function<wxString(CBriselObject&)> state;
};

const std::vector<SListKind>& ListKinds()
{
    static const std::vector<SListKind> kinds = {
        {"image map",
         [] {
             auto* map = new CWebImageMap;
             for (int i = 0; i < 2; ++i)
             {
                 CHotSpot spot;
                 spot.m_nLeft = 20 + 40 * i;
                 spot.m_nTop = 20;
                 spot.m_nRadius = 10;
                 map->m_arrHotSpots.Add(spot);
             }
             return map;
         },
         "imagemap.HotSpots", [](CBriselObject& o) { return Count(dynamic_cast<CWebImageMap&>(o).m_arrHotSpots.GetCount()); }},
        {"combo box",
         [] {
             auto* box = new CWebCombobox;
             box->m_items = wxSplit("One|1|false,Two|2|true", ',', '\0');
             return box;
         },
         FieldRows::Items, [](CBriselObject& o) { return Count(dynamic_cast<CWebCombobox&>(o).m_items.GetCount()); }},
        {"edit box", [] { return new CWebEditbox; }, FieldRows::Validation,
         [](CBriselObject& o) {
             CFieldValidation settings;
             dynamic_cast<CValidatedField&>(o).GetValidation(settings);
             return settings.m_strErrorMessage;
         }},
        {"sign-up",
         [] {
             auto* signup = new CZizUvudizaSignup;
             signup->m_arrCustomFields.Add("0|Phone|0||");
             signup->m_arrCustomFields.Add("0|Fax|0||");
             return signup;
         },
         MembershipRows::CustomProfileFields,
         [](CBriselObject& o) { return Count(dynamic_cast<CZizUvudizaSignup&>(o).m_arrCustomFields.GetCount()); }},
        {"mega menu", [] { return new CWebMegaMenu; }, "Items",
         [](CBriselObject& o) { return Count(dynamic_cast<CWebMegaMenu&>(o).m_arrItems.GetCount()); }},
        {"slide menu",
         [] {
             auto* menu = new CWebSlideMenu;
             if (menu->m_items.GetCount() < 2)
                 CWebSlideMenu::MakeDefaultTree(menu->m_items);
             return menu;
         },
         "Items", [](CBriselObject& o) { return Count(dynamic_cast<CWebSlideMenu&>(o).m_items.GetCount()); }},
        {"menu bar", [] { return new CWebMenuBar; }, "Items",
         [](CBriselObject& o) { return Count(dynamic_cast<CWebMenuBar&>(o).m_Items.GetCount()); }},
        {"navigation bar", [] { return new CWebNavigationBar; }, "Items",
         [](CBriselObject& o) { return Count(dynamic_cast<CWebNavigationBar&>(o).m_arrItems.GetCount()); }},
    };
    return kinds;
}
} // namespace

class LeavingObjects : public DesignerWindow
{
protected:
    wxPropertyGridPage* Rows() const { return m_frame->GetPropertyInspector()->GetPropertiesPage(); }

    bool OnPage(const CBriselObject* object) const
    {
        const std::vector<CBriselObject*>& objects = View()->GetCurrentPageItem()->m_Page.m_arrObjects;
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // The inspector shows the page's own rows.
    void ExpectPageRows()
    {
        EXPECT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), nullptr);
        EXPECT_NE(Rows()->GetPropertyByName(PageRows::Events), nullptr) << "the page's rows are not shown";
    }

    // Every row with a button, pressed as a user does: the row is selected,
    // its editor made, the button clicked. Each dialog it opens is counted
    // and cancelled.
    int PressEveryRowButton()
    {
        wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
        std::vector<wxPGProperty*> rows;
        for (wxPropertyGridIterator it = Rows()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
            rows.push_back(*it);
        int pressed = 0;
        for (wxPGProperty* row : rows)
        {
            if (row->IsCategory() || !row->IsEnabled() || OpensAToolkitDialog(row))
                continue;
            // Only rows whose editor has a button are opened.
            const wxPGEditor* editor = row->GetEditorClass();
            if (!editor || !editor->GetName().Contains("Button"))
                continue;
            // Scrolled to with no editor open, then opened, as a click does.
            grid->ClearSelection(false);
            FlushIdle();
            grid->EnsureVisible(row);
            FlushIdle();
            grid->SelectProperty(row, true);
            FlushIdle();
            wxWindow* button = grid->GetEditorControlSecondary();
            if (!button)
                continue;
            ++pressed;
            // The button's own window is the first child the toolkit gives it.
            const wxWindowList& children = button->GetChildren();
            PressButtonWindow(children.empty() ? button : children.front());
            FlushIdle();
        }
        // The closed editors go at the next idle, as between two clicks.
        grid->ClearSelection(false);
        FlushIdle();
        return pressed;
    }

    // A form drawn on a page scrolled down a little, its wizard taken to its
    // third page and cancelled.
    void CancelAFormWizard(const wxString& picture);

    // The window at the size it takes on a small screen.
    void ScreenWidth(int width)
    {
        m_frame->Maximize(false);
        m_frame->SetSize(wxRect(0, 0, width, 768));
        WaitFor([&] { return m_frame->GetSize().x == width; }, 1000);
        FlushIdle();
    }

    // The object on the shown page with that id.
    CBriselObject* ObjectWithId(int id) const
    {
        for (CBriselObject* object : View()->GetCurrentPageItem()->m_Page.m_arrObjects)
            if (object && object->m_nObjectID == id)
                return object;
        return nullptr;
    }

    // An object of the kind put on the page as one undo step, selected.
    CBriselObject* Insert(const SListKind& kind)
    {
        CBriselDoc* doc = m_frame->GetDocument();
        CBriselPageItem* item = View()->GetCurrentPageItem();
        CBriselObject* object = kind.make();
        object->m_rect = wxRect(60, 60, 300, 160);
        CPageChange change(doc, item);
        doc->AddObjects(item, {object});
        change.Commit(CPageChange::Refresh);
        View()->Select(object, false);
        FlushIdle();
        return object;
    }

    // The named row's button pressed as a click presses it; false when the
    // row or its button is not there.
    bool PressRow(const char* name)
    {
        wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
        wxPGProperty* row = Rows()->GetPropertyByName(name);
        if (!row)
            return false;
        grid->ClearSelection(false);
        FlushIdle();
        grid->EnsureVisible(row);
        FlushIdle();
        grid->SelectProperty(row, true);
        FlushIdle();
        wxWindow* button = grid->GetEditorControlSecondary();
        if (!button)
            return false;
        const wxWindowList& children = button->GetChildren();
        PressButtonWindow(children.empty() ? button : children.front());
        FlushIdle();
        grid->ClearSelection(false);
        FlushIdle();
        return true;
    }

    void Picture(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "inspector", name);
    }
};

// At the window sizes of small screens: the wizard's controls taking the
// focus do not scroll the canvas that parents the wizard.
TEST_F(LeavingObjects, AFormWizardCancelledTakesTheFormsRowsAwayAndKeepsTheScroll)
{
    for (int width : {1024, 1366})
    {
        SCOPED_TRACE(width);
        ResizeWindow(width, 768);
        CancelAFormWizard(wxString::Format("wizard-cancelled-%d", width));
        if (HasFatalFailure())
            return;
        for (wxDocument* open : m_manager->GetDocumentsVector())
            open->Modify(false);
        m_manager->CloseDocuments(true);
        FlushIdle();
    }
}

void LeavingObjects::CancelAFormWizard(const wxString& picture)
{
    ASSERT_NE(NewProject(), nullptr);
    // The designer has scrolled down a little before drawing the form.
    Canvas()->Scroll(0, 3);
    FlushIdle();
    const wxPoint scrolled = Canvas()->GetViewStart();
    ASSERT_GT(scrolled.y, 0);

    int wizards = 0;
    int eventDialogs = 0;
    CBriselObject* shownDuringWizard = nullptr;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* wizard = wxDynamicCast(&dialog, CFormWizard))
        {
            ++wizards;
            shownDuringWizard = m_frame->GetPropertyInspector()->GetShownObject();
            wizard->Show();
            FlushIdle();
            PressButtonWindow(wizard->FindWindow(wxID_FORWARD));
            FlushIdle();
            PressButtonWindow(wizard->FindWindow(wxID_FORWARD));
            FlushIdle();
            testutil::SaveScreenshot(wizard, "inspector", "wizard-third-page");
            PressButtonWindow(wizard->FindWindow(wxID_CANCEL));
            FlushIdle();
            const int code = wizard->GetReturnCode();
            wizard->Hide();
            return code;
        }
        if (dialog.GetId() == wxEventsProperty::DialogId)
            ++eventDialogs;
        return static_cast<int>(wxID_CANCEL);
    };
    PickTool(CWebForm::WizardToolId);
    const wxPoint from(200, 200 + scrolled.y * 10);
    Drag(from, from + wxPoint(300, 200));
    ASSERT_EQ(wizards, 1);
    ASSERT_NE(shownDuringWizard, nullptr) << "the new form was not shown in the inspector";
    Picture(picture);

    EXPECT_TRUE(View()->GetCurrentPageItem()->m_Page.m_arrObjects.empty());
    ExpectPageRows();
    EXPECT_EQ(Canvas()->GetViewStart(), scrolled) << "the canvas jumped";

    // Every button of the rows shown works on the page; the events row's
    // opens the events of the page.
    EXPECT_GT(PressEveryRowButton(), 0);
    EXPECT_EQ(eventDialogs, 1);
}

TEST_F(LeavingObjects, AnObjectDeletedCutOrUndoneTakesItsRowsAway)
{
    ASSERT_NE(NewProject(), nullptr);
    struct Case
    {
        const char* name;
        std::function<void()> remove;
    };
    const Case cases[] = {
        {"delete", [this] { Command(wxID_DELETE); }},
        {"cut", [this] { Command(wxID_CUT); }},
        {"undo", [this] { Command(ID_UNDO); }},
    };
    int eventDialogs = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (dialog.GetId() == wxEventsProperty::DialogId)
            ++eventDialogs;
        return static_cast<int>(wxID_CANCEL);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PickTool(ID_TOOL_SHAPE);
        Drag({100, 100}, {300, 200});
        ASSERT_EQ(View()->GetSelection().size(), 1u);
        CBriselObject* shape = View()->GetSelection().front();
        ASSERT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), shape);
        Canvas()->SetFocus();
        c.remove();
        FlushIdle();
        ASSERT_FALSE(OnPage(shape));
        ExpectPageRows();
        eventDialogs = 0;
        EXPECT_GT(PressEveryRowButton(), 0);
        EXPECT_EQ(eventDialogs, 1);
        Picture(wxString("removed-by-") + c.name);
    }
}

// After each way an object of these kinds leaves the page (its list row
// pressed just before), the rows shown are the page's and each of their
// buttons works.
TEST_F(LeavingObjects, ObjectsWithListRowsTakeTheirRowsAwayWhenTheyLeave)
{
    ASSERT_NE(NewProject(), nullptr);
    struct Way
    {
        const char* name;
        std::function<void(CBriselObject*)> remove;
    };
    const Way ways[] = {
        {"delete", [this](CBriselObject*) { Command(wxID_DELETE); }},
        {"cut", [this](CBriselObject*) { Command(wxID_CUT); }},
        {"undo", [this](CBriselObject*) { Command(ID_UNDO); }},
        {"object manager", [this](CBriselObject* object) { m_frame->DeleteThroughCanvas(object); }},
    };
    int dialogs = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        ++dialogs;
        if (dynamic_cast<wxMessageDialog*>(&dialog))
            return static_cast<int>(wxID_YES);
        return static_cast<int>(wxID_CANCEL);
    };
    for (const SListKind& kind : ListKinds())
        for (const Way& way : ways)
        {
            SCOPED_TRACE(wxString(kind.name) + ", " + way.name);
            CBriselObject* object = Insert(kind);
            ASSERT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), object);
            const int id = object->m_nObjectID;
            dialogs = 0;
            ASSERT_TRUE(PressRow(kind.row)) << "the list row is not shown";
            EXPECT_EQ(dialogs, 1);
            Canvas()->SetFocus();
            way.remove(object);
            FlushIdle();
            ASSERT_EQ(ObjectWithId(id), nullptr);
            ExpectPageRows();
            EXPECT_EQ(Rows()->GetPropertyByName(kind.row), nullptr);
            // The page's rows are the same after every kind: each way
            // has them all pressed once.
            if (&kind == &ListKinds().front())
            {
                EXPECT_GT(PressEveryRowButton(), 0);
            }
        }
}

// Undo and redo make the page's objects anew from a snapshot: the rows of the
// object selected again after them open on, and change, the object that is
// on the page now under its id.
TEST_F(LeavingObjects, ListRowsEditTheObjectAnUndoMadeAnew)
{
    ASSERT_NE(NewProject(), nullptr);
    m_answer = [](wxDialog& dialog) -> int {
        if (dynamic_cast<wxMessageDialog*>(&dialog))
            return static_cast<int>(wxID_YES);
        return TakeOutFirstEntry(dialog);
    };
    for (const SListKind& kind : ListKinds())
    {
        SCOPED_TRACE(kind.name);
        CBriselObject* object = Insert(kind);
        const int id = object->m_nObjectID;
        const wxString inserted = kind.state(*object);

        // A first edit through the row: one undo step.
        ASSERT_TRUE(PressRow(kind.row));
        const wxString edited = kind.state(*object);
        EXPECT_NE(edited, inserted) << "the dialog's edit did not reach the object";

        // The undo brings back the object as inserted, made anew.
        Canvas()->SetFocus();
        Command(ID_UNDO);
        FlushIdle();
        CBriselObject* restored = ObjectWithId(id);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(kind.state(*restored), inserted);
        ExpectPageRows();

        // Selected again, its row edits the object now on the page.
        View()->Select(restored, false);
        FlushIdle();
        ASSERT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), restored);
        ASSERT_TRUE(PressRow(kind.row));
        EXPECT_EQ(kind.state(*ObjectWithId(id)), edited);

        // Redo takes the page to the second edit's state; the object goes.
        Command(ID_REDO);
        FlushIdle();
        ASSERT_NE(ObjectWithId(id), nullptr);
        ExpectPageRows();
        View()->Select(ObjectWithId(id), false);
        FlushIdle();
        Command(wxID_DELETE);
        FlushIdle();
        ASSERT_EQ(ObjectWithId(id), nullptr);
        Picture(wxString("list-row-after-undo-") + kind.name);
    }
}

// A list row acts on the object on its page under the id it was made for,
// whatever became of the object it was made from: when another object takes
// that id (as the objects an undo makes anew do), the row's dialog opens on
// the new one's list; when none has it, the button opens nothing.
TEST_F(LeavingObjects, ListRowsLookTheirObjectUpWhenPressed)
{
    ASSERT_NE(NewProject(), nullptr);
    wxString shown;
    int dialogs = 0;
    bool edit = false;
    m_answer = [&](wxDialog& dialog) -> int {
        if (dynamic_cast<wxMessageDialog*>(&dialog))
            return static_cast<int>(wxID_YES);
        ++dialogs;
        shown = Shown(dialog);
        return edit ? TakeOutFirstEntry(dialog) : static_cast<int>(wxID_CANCEL);
    };
    std::vector<CBriselObject*>& objects = View()->GetCurrentPageItem()->m_Page.m_arrObjects;
    for (int width : {1024, 1366})
    {
        ScreenWidth(width);
        for (const SListKind& kind : ListKinds())
        {
            SCOPED_TRACE(wxString::Format("%s, %d", kind.name, width));
            CBriselObject* made = Insert(kind);
            const int id = made->m_nObjectID;
            // Its list edited through the row, so that it differs from a new
            // object's of the kind.
            edit = true;
            ASSERT_TRUE(PressRow(kind.row));
            edit = false;
            ASSERT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), made);

            // Another object of the kind takes the id on the page; the one the
            // rows were made from stays, off the page.
            std::unique_ptr<CBriselObject> anew(kind.make());
            anew->m_nObjectID = id;
            anew->m_pDoc = made->m_pDoc;
            anew->m_pPageItem = made->m_pPageItem;
            anew->m_pView = made->m_pView;
            anew->m_rect = made->m_rect;
            ASSERT_NE(kind.state(*anew), kind.state(*made));
            auto at = std::find(objects.begin(), objects.end(), made);
            ASSERT_NE(at, objects.end());
            *at = anew.get();

            // Nothing stops between here and the new object's leaving: the
            // page must not keep an object this test deletes.
            dialogs = 0;
            EXPECT_TRUE(PressRow(kind.row));
            EXPECT_EQ(dialogs, 1);
            EXPECT_EQ(shown, kind.state(*anew)) << "the row opened on the object it was made from";

            // No object has the id: the button opens nothing.
            objects.erase(std::find(objects.begin(), objects.end(), anew.get()));
            dialogs = 0;
            ASSERT_TRUE(PressRow(kind.row));
            EXPECT_EQ(dialogs, 0) << "the row opened a dialog for an object gone from the page";

            // The object the rows were made from comes back and goes as a user
            // deletes it.
            objects.push_back(made);
            View()->Select(made, false);
            FlushIdle();
            Command(wxID_DELETE);
            FlushIdle();
            ASSERT_EQ(ObjectWithId(id), nullptr);
        }
        Picture(wxString::Format("list-rows-looked-up-%d", width));
    }
}
