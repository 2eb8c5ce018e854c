// What a designer sets in the inspector is what a project holds when it is
// opened again, and what an undo step gives back: for every kind the
// toolbox, the Insert menu or a project makes (every descriptor of the kind
// registry), every number and choice row of its inspector is set through
// the real inspector to its least, its greatest and a middle value (a
// choice to its first and its last entry), and after each change the page
// is stored, read back as a project, an undo step or a paste reads it, and
// stored again: the two records are the same, byte for byte. Reading a
// record brings damaged numbers into the ranges of their rows; this holds
// it to never changing one the program stored itself.
#include "InspectorTestSite.h"

#include "common/ArchiveTestHelpers.h"
#include "objects/KindRegistry.h"
#include "tests/objects/ObjectTestPage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A row and the values it is set to.
struct SRowCase
{
    wxString name;
    std::vector<long> values;
    wxVariant shown; // the value it showed, set again after the others
};

bool IsNumberRow(const wxPGProperty* row)
{
    return wxDynamicCast(row, wxIntProperty) != nullptr;
}

// A choice row whose value is the entry's number; a choice that holds the
// entry's text (a row one may also type into) is a text row.
bool IsChoiceRow(const wxPGProperty* row)
{
    // (A colour row is a choice of the toolkit's too, of colours.)
    return wxDynamicCast(row, wxEnumProperty) != nullptr && wxDynamicCast(row, wxEditEnumProperty) == nullptr &&
           wxDynamicCast(row, wxSystemColourProperty) == nullptr && wxDynamicCast(row, wxCursorProperty) == nullptr &&
           row->GetChoices().GetCount() > 0;
}

bool Takes(const wxPGProperty* row, long value)
{
    wxVariant variant(value);
    wxPGValidationInfo info;
    return row->ValidateValue(variant, info);
}

// A number row's least (or greatest) value: its attribute, or else the
// furthest number towards end that the row takes (rows of their own kind
// refuse what lies outside their range without naming it): from the value
// shown, which it takes, to the end of int.
long Bound(const wxPGProperty* row, const wxString& attribute, long end)
{
    const wxVariant bound = row->GetAttribute(attribute);
    if (!bound.IsNull())
        return bound.GetLong();
    long taken = row->GetValue().IsNull() ? 0 : row->GetValue().GetLong();
    if (!Takes(row, taken))
        return taken;
    long refused = end;
    if (Takes(row, end))
        return end;
    while (taken + 1 != refused && taken - 1 != refused)
    {
        const long middle = taken + (refused - taken) / 2;
        (Takes(row, middle) ? taken : refused) = middle;
    }
    return taken;
}

// Every number and choice row of the page, hidden ones included: a row is
// hidden while another setting makes it meaningless, and what it holds is
// stored all the same.
std::vector<SRowCase> RowCases(wxPropertyGridPage* page)
{
    std::vector<SRowCase> cases;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        const wxPGProperty* row = *it;
        if (row->IsCategory())
            continue;
        if (IsChoiceRow(row))
        {
            const wxPGChoices& choices = row->GetChoices();
            cases.push_back({row->GetName(), {choices.GetValue(0), choices.GetValue(choices.GetCount() - 1)}, row->GetValue()});
        }
        else if (IsNumberRow(row))
        {
            const long least = Bound(row, wxPG_ATTR_MIN, INT_MIN);
            const long most = Bound(row, wxPG_ATTR_MAX, INT_MAX);
            cases.push_back({row->GetName(), {least, most, least + (most - least) / 2}, row->GetValue()});
        }
    }
    return cases;
}

std::vector<wxString> Pictures(testutil::CTempDir& dir)
{
    std::vector<wxString> pictures;
    for (int i = 0; i < 3; ++i)
    {
        const wxString path = dir.File(wxString::Format("picture%d.png", i + 1));
        wxImage picture(40 + 8 * i, 30);
        picture.SetRGB(wxRect(0, 0, 40 + 8 * i, 30), 200, 60 + 60 * i, 60);
        picture.SaveFile(path, wxBITMAP_TYPE_PNG);
        pictures.push_back(path);
    }
    return pictures;
}

// Where two records first differ, with the item there, for the message.
std::string FirstDifference(const std::vector<unsigned char>& stored, const std::vector<unsigned char>& read)
{
    size_t at = 0;
    while (at < stored.size() && at < read.size() && stored[at] == read[at])
        ++at;
    // The item that holds the byte.
    size_t item = 0;
    for (size_t pos = testutil::kArchiveHeaderBytes; pos < stored.size();)
    {
        const size_t size = testutil::ArchiveItemSize(stored, pos);
        if (size == 0 || pos + size > at)
        {
            item = pos;
            break;
        }
        pos += size;
    }
    auto bytes = [&](const std::vector<unsigned char>& record) {
        std::string text;
        for (size_t i = item; i < record.size() && i < item + 12; ++i)
            text += wxString::Format("%02x ", record[i]).ToStdString();
        return text;
    };
    return wxString::Format("byte %zu of %zu (read back %zu), in the item at %zu: stored %s/ read back %s", at,
                            stored.size(), read.size(), item, bytes(stored), bytes(read))
        .ToStdString();
}

// ---- The kinds' properties dialogs -----------------------------------------

// A control of a dialog that sets a number or a choice, and the values a
// designer can give it: a spin control or a slider its least, greatest and
// a middle value, a choice (a list one cannot type into, radio buttons) its
// first and last entry.
struct SControl
{
    wxWindow* window;
    std::vector<int> values;
};

std::vector<int> Ends(int least, int most, bool middle)
{
    std::vector<int> values{least, most};
    if (middle)
        values.push_back(least + (most - least) / 2);
    return values;
}

// The controls of the dialog in the order of its windows.
void FindControls(wxWindow* window, std::vector<SControl>& controls)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
            controls.push_back({child, Ends(spin->GetMin(), spin->GetMax(), true)});
        else if (auto* slider = wxDynamicCast(child, wxSlider))
            controls.push_back({child, Ends(slider->GetMin(), slider->GetMax(), true)});
        else if (auto* radio = wxDynamicCast(child, wxRadioBox); radio && radio->GetCount() > 0)
            controls.push_back({child, Ends(0, static_cast<int>(radio->GetCount()) - 1, false)});
        else if (auto* combo = wxDynamicCast(child, wxComboBox))
        {
            // One that takes typing holds a text.
            if (combo->HasFlag(wxCB_READONLY) && combo->GetCount() > 0)
                controls.push_back({child, Ends(0, static_cast<int>(combo->GetCount()) - 1, false)});
        }
        else if (auto* choice = wxDynamicCast(child, wxChoice); choice && choice->GetCount() > 0)
            controls.push_back({child, Ends(0, static_cast<int>(choice->GetCount()) - 1, false)});
        FindControls(child, controls);
    }
}

// Sets the control as a designer does, with the event its change sends.
void SetControl(wxWindow* window, int value)
{
    if (auto* spin = wxDynamicCast(window, wxSpinCtrl))
    {
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(event);
        return;
    }
    wxCommandEvent event;
    event.SetId(window->GetId());
    event.SetEventObject(window);
    event.SetInt(value);
    if (auto* slider = wxDynamicCast(window, wxSlider))
    {
        slider->SetValue(value);
        event.SetEventType(wxEVT_SLIDER);
    }
    else if (auto* radio = wxDynamicCast(window, wxRadioBox))
    {
        radio->SetSelection(value);
        event.SetEventType(wxEVT_RADIOBOX);
    }
    else if (auto* combo = wxDynamicCast(window, wxComboBox))
    {
        combo->SetSelection(value);
        event.SetString(combo->GetString(value));
        event.SetEventType(wxEVT_COMBOBOX);
    }
    else if (auto* choice = wxDynamicCast(window, wxChoice))
    {
        choice->SetSelection(value);
        event.SetString(choice->GetString(value));
        event.SetEventType(wxEVT_CHOICE);
    }
    window->GetEventHandler()->ProcessEvent(event);
}

wxButton* FindButton(wxWindow* window, const std::function<bool(wxButton&)>& match)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (auto* button = wxDynamicCast(child, wxButton); button && match(*button))
            return button;
        if (wxButton* found = FindButton(child, match))
            return found;
    }
    return nullptr;
}

void Press(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The button that opens the editor of the selected item of a list dialog.
wxButton* EditButton(wxDialog& dialog)
{
    return FindButton(&dialog, [](wxButton& button) {
        return wxStripMenuCodes(button.GetLabel()).StartsWith("Edit");
    });
}

// Selects the first item of the dialog's list or tree, as a click does.
bool SelectFirstItem(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (auto* list = wxDynamicCast(child, wxListCtrl); list && list->GetItemCount() > 0)
        {
            list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            return true;
        }
        if (auto* tree = wxDynamicCast(child, wxTreeCtrl); tree && tree->GetRootItem().IsOk())
        {
            // The first item under the root, which holds the items.
            wxTreeItemIdValue cookie;
            const wxTreeItemId first = tree->GetFirstChild(tree->GetRootItem(), cookie);
            if (first.IsOk())
            {
                tree->SelectItem(first);
                return true;
            }
        }
        if (SelectFirstItem(child))
            return true;
    }
    return false;
}

// The system's own choosers and message boxes, which the tests answer
// without showing them.
bool IsSystemDialog(wxDialog& dialog)
{
    return wxDynamicCast(&dialog, wxFileDialog) || wxDynamicCast(&dialog, wxDirDialog) ||
           wxDynamicCast(&dialog, wxMessageDialog);
}

// Every dialog that comes up while one is driven and is not the one being
// driven (a message box refusing the values, a chooser) is answered No
// without showing, so that the drive never waits on it.
class CUnexpectedDialogs : public wxModalDialogHook
{
public:
    CUnexpectedDialogs() { Register(); }
    ~CUnexpectedDialogs() override { Unregister(); }

    std::vector<wxDialog*> m_driven;
    std::vector<wxString> m_refused;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (std::find(m_driven.begin(), m_driven.end(), dialog) != m_driven.end())
            return wxID_NONE;
        m_refused.push_back(dialog->GetTitle());
        return wxID_CANCEL;
    }
    void Exit(wxDialog* /*dialog*/) override {}
};

// A case of a kind's dialog: the control (by its place among the dialog's
// controls) of the dialog itself (nested false) or of the editor its Edit
// button opens on the first item, and the value it is set to.
struct SDialogCase
{
    bool nested;
    size_t control;
    int value;
};
} // namespace

class StoredRows : public InspectorSiteTest
{
protected:
    // The index page stored, read back as an undo step reads it (into a
    // page of the same project) and stored again.
    void ExpectReadBackUnchanged(const wxString& what)
    {
        const std::vector<unsigned char> stored = objecttest::PageRecord(m_index->m_Page);
        CBriselPage& target = m_other->m_Page;
        target.m_pUndoDoc = &m_doc;
        wxMemoryOutputStream snapshot;
        snapshot.Write(stored.data(), stored.size());
        target.Load(&snapshot);
        const std::vector<unsigned char> read = objecttest::PageRecord(target);
        ++m_nCompared;
        if (read != stored)
        {
            ++m_nChanged;
            ADD_FAILURE() << what << ": reading the page changes its record at " << FirstDifference(stored, read);
        }
        target.DeleteContents();
    }

    // The registered kinds, in registry order, that a page holds by
    // themselves: every descriptor whose class is part of the program.
    static std::vector<const CKindDescriptor*> PlacedKinds()
    {
        std::vector<const CKindDescriptor*> kinds;
        for (const CKindDescriptor* kind : CKindRegistry::All())
            // A cell stands only inside its table, whose record holds its cells.
            if (CKindRegistry::GetClass(*kind) && std::string(kind->className) != "CWebTableCell")
                kinds.push_back(kind);
        return kinds;
    }

    // A new object of the kind on the index page, as its tool makes it, its
    // lists filled with the kind's example, its rows shown.
    CBriselObject* Place(const CKindDescriptor& kind, const std::vector<wxString>& pictures)
    {
        CBriselObject* object = objecttest::NewObjectOfKind(kind.className);
        EXPECT_NE(object, nullptr) << kind.className;
        if (!object)
            return nullptr;
        if (kind.setUp)
            kind.setUp(object, &m_doc, m_index);
        AddObject(m_index, object, wxString::Format("Object%d", kind.toolId),
                  wxRect(20, 20, std::max(kind.width, 1), std::max(kind.height, 1)));
        if (kind.example)
            kind.example(object, pictures);
        Show(object);
        return object;
    }

    // The index page empty again, for the next kind.
    void Clear()
    {
        m_inspector->UpdateSelection(&m_doc, m_index, nullptr);
        m_index->m_Page.DeleteContents();
    }

    // Opens the object's properties dialog as a double-click does and drives
    // it in its own modal loop: top(dialog) once it is up, nested(editor)
    // for an editor it opens in turn (deeper ones are cancelled). Each ends
    // its dialog; one still up afterwards (its values refused) is
    // cancelled. The system's choosers are cancelled unseen. Whether a
    // dialog of the program's own came up.
    bool DriveDialog(CBriselObject& object, const std::function<void(wxDialog&)>& top,
                     const std::function<void(wxDialog&)>& nested)
    {
        CUnexpectedDialogs unexpected;
        bool shown = false;
        m_answer = [&](wxDialog& dialog) -> int {
            const size_t depth = unexpected.m_driven.size();
            if (IsSystemDialog(dialog) || depth >= 2)
                return wxID_CANCEL;
            shown = true;
            const std::function<void(wxDialog&)>& drive = depth == 0 ? top : nested;
            unexpected.m_driven.push_back(&dialog);
            dialog.CallAfter([&dialog, &drive] {
                drive(dialog);
                if (dialog.IsModal())
                    dialog.CallAfter([&dialog] {
                        if (dialog.IsModal())
                            dialog.EndModal(wxID_CANCEL);
                    });
            });
            const int answer = dialog.ShowModal();
            unexpected.m_driven.pop_back();
            return answer;
        };
        object.OnEditProperties();
        m_answer = nullptr;
        FlushIdle();
        for (const wxString& title : unexpected.m_refused)
            std::printf("answered unseen: \"%s\"\n", static_cast<const char*>(title.utf8_str()));
        return shown;
    }

    static void PressOK(wxDialog& dialog)
    {
        const int id = dialog.GetAffirmativeId();
        if (wxButton* ok = FindButton(&dialog, [id](wxButton& button) { return button.GetId() == id; }))
            Press(ok);
    }

    static void Cancel(wxDialog& dialog)
    {
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    }

    // Opens the editor of the list dialog's first item; in a list without
    // items, the editor of a new one (its first Add button).
    static void EditFirstItem(wxDialog& dialog)
    {
        wxButton* edit = EditButton(dialog);
        if (!edit)
            return;
        if (SelectFirstItem(&dialog))
            return Press(edit);
        if (wxButton* add = FindButton(&dialog, [](wxButton& button) {
                return wxStripMenuCodes(button.GetLabel()).StartsWith("Add");
            }))
            Press(add);
    }

    size_t m_nCompared = 0;
    size_t m_nChanged = 0;
};

TEST_F(StoredRows, EveryValueOfEveryNumberAndChoiceRowIsReadBackAsStored)
{
    testutil::CTempDir pictureFolder;
    const std::vector<wxString> pictures = Pictures(pictureFolder);
    size_t kinds = 0, rows = 0;
    for (const CKindDescriptor* kind : PlacedKinds())
    {
        const wxString trace = wxString::Format("%s (tool %d)", kind->className, kind->toolId);
        SCOPED_TRACE(trace.ToStdString());
        CBriselObject* object = Place(*kind, pictures);
        ASSERT_NE(object, nullptr);
        ++kinds;
        ExpectReadBackUnchanged(trace + " as made");

        for (const SRowCase& row : RowCases(m_inspector->GetPropertiesPage()))
        {
            ++rows;
            for (const long value : row.values)
            {
                // The rows are filled anew by some changes: found by name each time.
                if (!m_inspector->GetPropertiesPage()->GetPropertyByName(row.name))
                    Show(object);
                if (!m_inspector->GetPropertiesPage()->GetPropertyByName(row.name))
                    continue;
                if (!Change(row.name, wxVariant(value)))
                    continue;
                FlushIdle();
                ExpectReadBackUnchanged(wxString::Format("%s, row \"%s\" set to %ld", trace, row.name, value));
            }
            // The next row starts from the object as it was made, so that
            // what one row stored is told of that row alone.
            if (m_inspector->GetPropertiesPage()->GetPropertyByName(row.name))
                Change(row.name, row.shown);
            FlushIdle();
        }
        // The next kind on a page of its own.
        Clear();
        if (HasFatalFailure())
            return;
    }
    std::printf("%zu kinds, %zu rows, %zu records compared, %zu changed by reading\n", kinds, rows, m_nCompared,
                m_nChanged);
    EXPECT_GE(kinds, 85u);
    EXPECT_GE(rows, 1200u);
    EXPECT_EQ(m_nChanged, 0u);
}


TEST_F(StoredRows, EveryValueOfEveryNumberAndChoiceOfTheKindsDialogsIsReadBackAsStored)
{
    testutil::CTempDir pictureFolder;
    const std::vector<wxString> pictures = Pictures(pictureFolder);
    size_t dialogs = 0, controls = 0, edits = 0;
    for (const CKindDescriptor* kind : PlacedKinds())
    {
        const wxString trace = wxString::Format("%s (tool %d)", kind->className, kind->toolId);
        SCOPED_TRACE(trace.ToStdString());
        CBriselObject* object = Place(*kind, pictures);
        ASSERT_NE(object, nullptr);

        // What the dialog and the editor of its first item hold.
        std::vector<SControl> own, editor;
        std::vector<SDialogCase> cases;
        const bool shown = DriveDialog(
            *object,
            [&](wxDialog& dialog) {
                FindControls(&dialog, own);
                EditFirstItem(dialog);
                Cancel(dialog);
            },
            [&](wxDialog& dialog) {
                FindControls(&dialog, editor);
                Cancel(dialog);
            });
        if (!shown)
        {
            Clear();
            continue;
        }
        ++dialogs;
        for (const bool nested : {false, true})
        {
            const std::vector<SControl>& found = nested ? editor : own;
            for (size_t c = 0; c < found.size(); ++c)
                for (const int value : found[c].values)
                    cases.push_back({nested, c, value});
            controls += found.size();
        }

        for (const SDialogCase& next : cases)
        {
            auto set = [&next](wxDialog& dialog) {
                std::vector<SControl> found;
                FindControls(&dialog, found);
                if (next.control < found.size())
                    SetControl(found[next.control].window, next.value);
                PressOK(dialog);
            };
            const std::vector<unsigned char> before = objecttest::PageRecord(m_index->m_Page);
            DriveDialog(
                *object,
                [&](wxDialog& dialog) {
                    if (!next.nested)
                        return set(dialog);
                    EditFirstItem(dialog);
                    PressOK(dialog);
                },
                set);
            if (objecttest::PageRecord(m_index->m_Page) != before)
                ++edits;
            ExpectReadBackUnchanged(wxString::Format("%s, control %zu of %s set to %d", trace, next.control,
                                                     next.nested ? "the item's editor" : "the dialog", next.value));
        }
        Clear();
        if (HasFatalFailure())
            return;
    }
    std::printf("%zu dialogs, %zu controls, %zu edits, %zu records compared, %zu changed by reading\n", dialogs,
                controls, edits, m_nCompared, m_nChanged);
    EXPECT_GE(dialogs, 20u);
    // The dialogs were driven to the end: most settings changed the page.
    EXPECT_GE(edits, m_nCompared / 2);
    EXPECT_EQ(m_nChanged, 0u);
}
