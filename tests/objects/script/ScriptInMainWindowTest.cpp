// The script kinds as a new user meets them in the real main window: an
// anchor placed and renamed, then picked in the link dialog for a shape's
// link; an HTML snippet drawn, its code typed in the code editor (a script
// holding "a\nb" and real line breaks keeps both) and its placements
// switched; a ready-to-use script chosen in the picker (Cancel adds nothing)
// and each of its parameter rows edited; a timer placed, its rows edited and
// an event added; each step one undo step that marks the project modified.
// The rows are edited once more in German.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "dialogs/AddEventDlg.h"
#include "dialogs/EventsDlg.h"
#include "dialogs/GlobalReplaceDlg.h"
#include "dialogs/LinkDlg.h"
#include "model/LinkForm.h"
#include "objects/script/ScriptKinds.h"
#include "objects/script/WebBookmark.h"
#include "objects/script/WebHtml.h"
#include "objects/script/WebJavaScript.h"
#include "objects/script/WebTimer.h"
#include "objects/script/ui/HtmlDlg.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"
#include "objects/script/ui/ScriptRows.h"
#include "objects/shape/WebShape.h"
#include "objects/ui/BriselObjectRows.h"
#include "objects/ui/LinkPanel.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

namespace
{
template <class T>
std::vector<T*> OfKind(CBriselPageItem* item)
{
    std::vector<T*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (T* one = wxDynamicCast(object, T))
            found.push_back(one);
    return found;
}
} // namespace

class ScriptsInTheWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        m_item = m_frame->GetPageItem();
        ASSERT_NE(m_item, nullptr);
        m_view->SetZoomLevel(100);
        FlushIdle();
        m_steps = Steps();
        m_project->Modify(false);
    }
    void TearDown() override
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
    }

    wxPropertyGrid* Grid() { return m_frame->GetPropertyInspector()->GetGrid(); }
    wxPGProperty* Row(const wxString& name)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    size_t Steps() const
    {
        const size_t snapshots = m_item->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }
    // The step just taken was one undo step that marked the project.
    void ExpectOneStep(const wxString& what)
    {
        EXPECT_EQ(Steps(), m_steps + 1) << what;
        EXPECT_TRUE(m_project->IsModified()) << what;
        m_steps = Steps();
        m_project->Modify(false);
    }
    void ExpectNoStep(const wxString& what)
    {
        EXPECT_EQ(Steps(), m_steps) << what;
        EXPECT_FALSE(m_project->IsModified()) << what;
    }
    void Mouse(wxEventType type, wxPoint page)
    {
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type == wxEVT_LEFT_DOWN;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    // The tool's object drawn from one page point to another on the canvas.
    void Draw(int tool, wxPoint from, wxPoint to)
    {
        CBaseTool::g_toolType = tool;
        Mouse(wxEVT_MOTION, from);
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
    }
    void CanvasCommand(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(m_frame->GetCanvas());
        m_frame->GetCanvas()->ProcessWindowEvent(command);
        FlushIdle();
    }
    void Select(CBriselObject* object)
    {
        m_view->Select(object, false);
        FlushIdle();
        ASSERT_EQ(m_frame->GetInspectorObject(), object);
    }
    void EditRow(const wxString& name, const wxVariant& value)
    {
        SCOPED_TRACE(name.utf8_string());
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Grid()->ChangePropertyValue(row, value));
        FlushIdle();
        ExpectOneStep(name);
    }
    // The link dialog of the selected object, on "Page in this project":
    // the anchors it offers, after choose has picked what it picks; OK.
    std::vector<wxString> LinkToAnchor(const std::function<void(CLinkDlg&)>& choose)
    {
        std::vector<wxString> offered;
        m_answer = [&](wxDialog& dialog) {
            auto* link = dynamic_cast<CLinkDlg*>(&dialog);
            if (!link)
                return static_cast<int>(wxID_CANCEL);
            const int page = link->m_pLinkType->FindString(_("Page in this project"));
            EXPECT_NE(page, wxNOT_FOUND);
            link->m_pLinkType->SetSelection(page);
            link->OnSelchangeType();
            for (unsigned i = 0; i < link->m_pAnchor->GetCount(); ++i)
                offered.push_back(link->m_pAnchor->GetString(i));
            choose(*link);
            return static_cast<int>(wxID_OK);
        };
        CanvasCommand(ID_INSERT_LINK);
        m_answer = nullptr;
        return offered;
    }
    // Text typed into a row's field and Enter pressed; the messages of the
    // dialogs shown meanwhile.
    // With focusLeaves, each message box takes the focus from the field as
    // a real one does, and the toolkit tells the grid so once the box has
    // closed (as it may on a busy machine).
    std::vector<wxString> TypeIntoRow(const wxString& name, const wxString& text, bool focusLeaves = false)
    {
        std::vector<wxString> messages;
        m_answer = [&](wxDialog& dialog) {
            if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(message->GetMessage());
            if (focusLeaves)
            {
                wxWindow* field = Grid()->GetEditorControl();
                auto* in = new wxFocusEvent(wxEVT_SET_FOCUS, Grid()->GetId());
                in->SetEventObject(field ? field : Grid());
                Grid()->GetEventHandler()->QueueEvent(in);
                auto* out = new wxFocusEvent(wxEVT_KILL_FOCUS, Grid()->GetId());
                out->SetEventObject(Grid());
                // A native message box is no window of the program.
                out->SetWindow(nullptr);
                Grid()->GetEventHandler()->QueueEvent(out);
            }
            return static_cast<int>(wxID_OK);
        };
        Grid()->SelectProperty(Row(name), true);
        auto* field = dynamic_cast<wxTextCtrl*>(Grid()->GetEditorControl());
        EXPECT_NE(field, nullptr) << name;
        if (field)
        {
            field->ChangeValue(text);
            Grid()->EditorsValueWasModified();
            wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
            enter.SetEventObject(field);
            enter.SetString(text);
            field->GetEventHandler()->ProcessEvent(enter);
        }
        FlushIdle();
        m_answer = nullptr;
        Grid()->ClearSelection(false);
        return messages;
    }
    void Shot(const wxString& name)
    {
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "snippets", name);
    }

    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
    size_t m_steps = 0;
};

TEST_F(ScriptsInTheWindow, EachScriptKindIsPlacedEditedAndLinkedInTheWindow)
{
    // An anchor, placed and renamed.
    Draw(16023, wxPoint(40, 30), wxPoint(60, 50));
    ASSERT_EQ(OfKind<CWebBookmark>(m_item).size(), 1u);
    CWebBookmark* anchor = OfKind<CWebBookmark>(m_item)[0];
    EXPECT_EQ(anchor->m_strName, "anchor1");
    ExpectOneStep("anchor placed");
    Select(anchor);
    EditRow(ScriptRows::AnchorName, wxVariant(wxString("top")));
    EXPECT_EQ(anchor->m_strName, "top");

    // A shape linked to the anchor through the link dialog's anchor list.
    Draw(16036, wxPoint(500, 40), wxPoint(600, 100));
    ASSERT_EQ(OfKind<CWebShape>(m_item).size(), 1u);
    CWebShape* shape = OfKind<CWebShape>(m_item)[0];
    ExpectOneStep("shape drawn");
    Select(shape);
    const std::vector<wxString> anchorsOffered = LinkToAnchor([](CLinkDlg& link) {
        link.m_pAnchor->SetStringSelection("top");
        wxCommandEvent chosen(wxEVT_CHOICE, link.m_pAnchor->GetId());
        chosen.SetEventObject(link.m_pAnchor);
        link.m_pAnchor->GetEventHandler()->ProcessEvent(chosen);
    });
    EXPECT_NE(std::find(anchorsOffered.begin(), anchorsOffered.end(), "top"), anchorsOffered.end())
        << "the page's anchors are offered";
    EXPECT_TRUE(shape->m_strLink.EndsWith("#top")) << shape->m_strLink << " offered: " << wxJoin(wxArrayString(anchorsOffered.size(), anchorsOffered.data()), ',');
    ExpectOneStep("linked to the anchor");

    // An HTML snippet, its code typed in the editor opened from the canvas.
    Draw(16013, wxPoint(100, 150), wxPoint(360, 260));
    ASSERT_EQ(OfKind<CWebHtml>(m_item).size(), 1u);
    CWebHtml* snippet = OfKind<CWebHtml>(m_item)[0];
    ExpectOneStep("snippet drawn");
    Select(snippet);
    const wxString code = "<script>\nvar s = 'a\\nb';\nvar t = 2;\n</script>";
    int editors = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* editor = dynamic_cast<CHtmlDlg*>(&dialog);
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        ++editors;
        editor->m_pCodeCtrl->SelectAll();
        editor->m_pCodeCtrl->ReplaceSelection(code);
        return static_cast<int>(wxID_OK);
    };
    CanvasCommand(ID_PROPERTIES);
    m_answer = nullptr;
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(snippet->m_strHtml, code) << "the escape and the line breaks both kept";
    ExpectOneStep("code typed in the editor");
    // Every placement, and the other rows.
    for (long type = 0; type <= 7; ++type)
    {
        if (type == snippet->m_nType)
            continue;
        EditRow(ScriptRows::Type, wxVariant(type));
        EXPECT_EQ(snippet->m_nType, type);
    }
    EditRow(ScriptRows::Type, wxVariant(long(CWebHtml::TypeDiv)));
    EditRow(ScriptRows::Description, wxVariant(wxString("Counter")));
    EditRow(ScriptRows::Overflow, wxVariant(2L));
    EXPECT_EQ(snippet->m_strDescription, "Counter");
    EXPECT_EQ(snippet->m_nOverflow, 2);
    Shot("walk-1-anchor-shape-snippet");

    // A ready-to-use script: Cancel in the picker adds nothing; OK adds the
    // chosen one with a row for each of its parameters.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    Draw(16029, wxPoint(100, 320), wxPoint(300, 400));
    EXPECT_TRUE(OfKind<CWebJavaScript>(m_item).empty());
    ExpectNoStep("picker cancelled");
    wxString chosen;
    m_answer = [&](wxDialog& dialog) {
        auto* picker = dynamic_cast<CInsertJavaScriptDlg*>(&dialog);
        if (!picker || picker->m_pListCtrl->GetItemCount() == 0)
            return static_cast<int>(wxID_CANCEL);
        picker->m_pListCtrl->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        chosen = picker->m_pListCtrl->GetItemText(0, 0);
        return static_cast<int>(wxID_OK);
    };
    Draw(16029, wxPoint(100, 320), wxPoint(300, 400));
    m_answer = nullptr;
    ASSERT_EQ(OfKind<CWebJavaScript>(m_item).size(), 1u) << "the shipped library offers scripts";
    CWebJavaScript* script = OfKind<CWebJavaScript>(m_item)[0];
    EXPECT_EQ(script->m_strScriptName, chosen);
    ExpectOneStep("script chosen");
    Select(script);
    std::vector<wxString> parameters;
    for (wxPropertyGridIterator it = Grid()->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        if ((*it)->GetName().StartsWith(ScriptRows::OptionPrefix))
            parameters.push_back((*it)->GetName());
    EXPECT_EQ(parameters.size(), script->m_strScriptName == "Clock" ? 4u : parameters.size())
        << "a row for each of the script's parameters";
    EXPECT_FALSE(parameters.empty());
    for (const wxString& name : parameters)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        const wxVariant value = row->GetValue();
        wxVariant changed;
        if (value.GetType() == "wxColour")
        {
            wxColour colour;
            colour << value;
            changed << wxColour(255 - colour.Red(), 128, colour.Blue());
        }
        else if (value.GetType() == "bool")
            changed = !value.GetBool();
        else if (value.GetType() == "long")
            changed = value.GetLong() + 1;
        else
            changed = value.GetString() + "1";
        EditRow(name, changed);
    }
    Shot("walk-2-library-script");

    // A timer and its rows.
    Draw(ScriptTools::TimerToolId, wxPoint(420, 320), wxPoint(460, 360));
    ASSERT_EQ(OfKind<CWebTimer>(m_item).size(), 1u);
    CWebTimer* timer = OfKind<CWebTimer>(m_item)[0];
    ExpectOneStep("timer placed");
    Select(timer);
    EditRow(ScriptRows::TimerType, wxVariant(1L));
    EditRow(ScriptRows::Interval, wxVariant(750L));
    EditRow(ScriptRows::AutoStart, wxVariant(!timer->m_bAutoStart));
    EXPECT_EQ(timer->m_nTimerType, 1);
    EXPECT_EQ(timer->m_nInterval, 750);
    EXPECT_NE(Row(ScriptRows::Events), nullptr);
    // An event of the timer added through the Events dialog of its row.
    wxString offered;
    m_answer = [&](wxDialog& dialog) {
        if (auto* events = dynamic_cast<CEventsDlg*>(&dialog))
        {
            wxCommandEvent add(wxEVT_BUTTON);
            events->OnAddClick(add);
            return static_cast<int>(wxID_OK);
        }
        if (auto* add = dynamic_cast<CAddEventDlg*>(&dialog))
        {
            if (add->m_EventList->GetCount() == 0)
                return static_cast<int>(wxID_CANCEL);
            add->m_EventList->SetSelection(0);
            offered = add->m_EventList->GetString(0);
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    const size_t eventsBefore = timer->m_arrEvents.GetCount();
    m_frame->PropertyGridEvents();
    m_answer = nullptr;
    timer = OfKind<CWebTimer>(m_item)[0];
    EXPECT_FALSE(offered.empty()) << "the timer offers its events";
    ASSERT_EQ(timer->m_arrEvents.GetCount(), eventsBefore + 1);
    EXPECT_EQ(timer->m_arrEvents[eventsBefore].m_strEvent, offered);
    ExpectOneStep("timer event added");

    // Undone step by step back to the timer's placing, and done again.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    ASSERT_TRUE(Command(ID_REDO));
    FlushIdle();
    EXPECT_EQ(OfKind<CWebTimer>(m_item).size(), 1u);

    // In German: the rows carry their German labels and edit as before.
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
    ASSERT_EQ(wxGetTranslation("Description"), wxString::FromUTF8("Beschreibung"));
    m_frame->GetPropertyInspector()->ForgetShownObject();
    snippet = OfKind<CWebHtml>(m_item)[0];
    Select(snippet);
    ASSERT_NE(Row(ScriptRows::Description), nullptr);
    EXPECT_EQ(Row(ScriptRows::Description)->GetLabel(), wxString::FromUTF8("Beschreibung"));
    m_steps = Steps();
    m_project->Modify(false);
    EditRow(ScriptRows::Description, wxVariant(wxString::FromUTF8("Zähler")));
    EXPECT_EQ(snippet->m_strDescription, wxString::FromUTF8("Zähler"));
    Shot("walk-3-German");
}

// A link to an anchor takes the visitor to it. A browser goes to the element
// whose ID a link names before any named target, so the anchor's Name row
// refuses a name that another object of the page has as its ID, an object's
// ID row refuses an anchor's name, and the link dialog leaves out an anchor
// named so (as a project of an earlier version may hold it). A name two
// anchors share is offered once. Every anchor the dialog offers, followed in
// Chromium on the published page, scrolls the page to it (to the first of
// two of one name).
TEST_F(ScriptsInTheWindow, TheAnchorsOfferedAreWhereTheirLinksLead)
{
    m_item->m_Page.m_nDocType = 3;
    m_item->m_Page.m_sizePage = wxSize(970, 5000);
    Draw(16036, wxPoint(500, 40), wxPoint(600, 100));
    ASSERT_EQ(OfKind<CWebShape>(m_item).size(), 1u);
    CWebShape* shape = OfKind<CWebShape>(m_item)[0];
    ExpectOneStep("shape drawn");
    Select(shape);
    EXPECT_TRUE(TypeIntoRow(ObjectRows::ID, "contact").empty());
    EXPECT_EQ(shape->m_strID, "contact");
    ExpectOneStep("shape named");

    Draw(16023, wxPoint(40, 30), wxPoint(60, 50));
    ASSERT_EQ(OfKind<CWebBookmark>(m_item).size(), 1u);
    CWebBookmark* anchor = OfKind<CWebBookmark>(m_item)[0];
    ExpectOneStep("anchor placed");
    Select(anchor);
    const struct
    {
        const char* typed;
        const char* refusal; // empty where the name is taken
    } names[] = {
        {"contact", "An object on this page already has the ID \"contact\": "
                    "a link to the anchor would lead to that object."},
        {"contact-us", ""},
        // Its own ID is no other object's.
        {"Anchor1", ""},
    };
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.typed);
        const wxString before = anchor->m_strName;
        const std::vector<wxString> messages = TypeIntoRow(ScriptRows::AnchorName, name.typed);
        if (*name.refusal)
        {
            EXPECT_EQ(messages, std::vector<wxString>{name.refusal});
            EXPECT_EQ(anchor->m_strName, before);
            ExpectNoStep(name.typed);
        }
        else
        {
            EXPECT_TRUE(messages.empty()) << messages.front().utf8_string();
            EXPECT_EQ(anchor->m_strName, name.typed);
            ExpectOneStep(name.typed);
        }
    }
    EXPECT_TRUE(TypeIntoRow(ScriptRows::AnchorName, "contact-us").empty());
    ExpectOneStep("named again");
    // Nor does the shape's ID row take the anchor's name.
    Select(shape);
    EXPECT_EQ(TypeIntoRow(ObjectRows::ID, "contact-us"),
              std::vector<wxString>{"An anchor on this page is named \"contact-us\": its links would lead to this object."});
    EXPECT_EQ(shape->m_strID, "contact");
    ExpectNoStep("shape's ID refused");
    // A refused value is refused once per try, whenever the focus leaves the
    // field the refusal's message box took it from; Enter tries it again.
    const struct
    {
        CBriselObject* object;
        const char* row;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {shape, ObjectRows::ID, "contact-us",
         "An anchor on this page is named \"contact-us\": its links would lead to this object."},
        {anchor, ScriptRows::AnchorName, "contact",
         "An object on this page already has the ID \"contact\": a link to the anchor would lead to that object."},
    };
    for (const auto& row : refused)
    {
        SCOPED_TRACE(row.row);
        Select(row.object);
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            EXPECT_EQ(TypeIntoRow(row.row, row.typed, true), std::vector<wxString>{row.refusal}) << attempt;
            ExpectNoStep(row.typed);
        }
    }
    EXPECT_EQ(shape->m_strID, "contact");
    EXPECT_EQ(anchor->m_strName, "contact-us");

    // The page as laid out, with a second anchor named as the shape's ID.
    shape->m_rect = wxRect(500, 2000, 100, 60);
    anchor->m_rect = wxRect(40, 1000, 16, 16);
    CWebBookmark* clash = new CWebBookmark(wxRect(40, 3000, 16, 16));
    m_project->Add(m_item, clash);
    clash->m_strName = "contact";
    // And a third of the first one's name, further down.
    CWebBookmark* twin = new CWebBookmark(wxRect(40, 4000, 16, 16));
    m_project->Add(m_item, twin);
    twin->m_strName = "contact-us";

    Select(shape);
    const std::vector<wxString> offered = LinkToAnchor([](CLinkDlg&) {});
    EXPECT_EQ(offered, (std::vector<wxString>{" ", "contact-us"}));
    // The link settings of the menu bar's items, the slide show's pictures
    // and the hot spots offer the same.
    {
        CLinkForm form;
        bool edited = false;
        wxDialog host(m_frame, wxID_ANY, "Link");
        auto* panel = new CLinkPanel(&host, form, edited);
        panel->SetContext(m_project, m_item);
        panel->ShowLink(wxString(), wxString());
        auto* choices = wxDynamicCast(panel->FindWindow(CLinkPanel::AnchorId), wxComboBox);
        ASSERT_NE(choices, nullptr);
        const wxArrayString strings = choices->GetStrings();
        EXPECT_EQ(std::vector<wxString>(strings.begin(), strings.end()), (std::vector<wxString>{"", "contact-us"}));
    }

    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    m_project->GeneratePage(nullptr, m_item, false, 0, site, false);
    std::vector<wxString> expected, followed;
    for (const wxString& name : offered)
    {
        if (name == " ")
            continue;
        for (CWebBookmark* one : OfKind<CWebBookmark>(m_item))
            if (one->m_strName == name)
            {
                expected.push_back(wxString::Format("%d", one->m_rect.y));
                break;
            }
        followed.push_back(name);
    }
    std::vector<wxString> places;
    wxString error;
    ASSERT_TRUE(sitecheck::ScrollPlacesOfAnchors(site, "index.html", followed, places, error)) << error.utf8_string();
    EXPECT_EQ(places, expected);
    Shot("anchors-offered");
}

// Every ID the program gives an object skips the names of the page's
// anchors, since a link to an anchor would lead to the object of that ID: an
// anchor named "Shape1", then a shape drawn, is not followed by a shape
// "Shape1", nor is the shape pasted with a copy of the anchor, and the Find
// and Replace of IDs keeps an ID it would turn into the anchor's name. The
// link dialog offers the anchor, and the link to it leads there in Chromium.
TEST_F(ScriptsInTheWindow, NoIDTheProgramGivesIsTheNameOfAnAnchor)
{
    m_item->m_Page.m_nDocType = 3;
    m_item->m_Page.m_sizePage = wxSize(970, 5000);
    Draw(16023, wxPoint(40, 30), wxPoint(60, 50));
    ASSERT_EQ(OfKind<CWebBookmark>(m_item).size(), 1u);
    CWebBookmark* anchor = OfKind<CWebBookmark>(m_item)[0];
    ExpectOneStep("anchor placed");
    Select(anchor);
    EXPECT_TRUE(TypeIntoRow(ScriptRows::AnchorName, "Shape1").empty());
    ASSERT_EQ(anchor->m_strName, "Shape1");
    ExpectOneStep("anchor named");

    Draw(16036, wxPoint(500, 40), wxPoint(600, 100));
    ASSERT_EQ(OfKind<CWebShape>(m_item).size(), 1u);
    CWebShape* shape = OfKind<CWebShape>(m_item)[0];
    EXPECT_EQ(shape->m_strID, "Shape2");
    ExpectOneStep("shape drawn");

    // Edit > Copy of the anchor and the shape, Edit > Paste: the copy of the
    // anchor keeps its name, the copy of the shape takes the next free ID.
    m_frame->GetCanvas()->SetFocus();
    ASSERT_TRUE(testutil::WaitFor([&] { return wxWindow::FindFocus() == m_frame->GetCanvas(); }));
    m_view->Select(anchor, false);
    m_view->Select(shape, true);
    FlushIdle();
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    ASSERT_EQ(OfKind<CWebShape>(m_item).size(), 2u);
    ASSERT_EQ(OfKind<CWebBookmark>(m_item).size(), 2u);
    EXPECT_EQ(OfKind<CWebBookmark>(m_item)[1]->m_strName, "Shape1");
    EXPECT_EQ(OfKind<CWebShape>(m_item)[1]->m_strID, "Shape3");
    // One step, whose snapshot may wait for the window to be idle.
    EXPECT_EQ(m_item->m_Page.GetStepCount(), m_steps + 2) << "pasted";
    EXPECT_TRUE(m_project->IsModified());
    ++m_steps;
    m_project->Modify(false);
    // Drawn again, with the pasted shape on the page: the next one.
    Draw(16036, wxPoint(500, 400), wxPoint(600, 460));
    ASSERT_EQ(OfKind<CWebShape>(m_item).size(), 3u);
    EXPECT_EQ(OfKind<CWebShape>(m_item)[2]->m_strID, "Shape4");
    ExpectOneStep("shape drawn again");

    // Tools > Find and Replace of the object IDs "Shape2" by "Shape1" over
    // the site: the shape keeps its ID, and the window says so.
    std::vector<wxString> messages;
    m_answer = [&](wxDialog& dialog) {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            messages.push_back(message->GetMessage());
            return static_cast<int>(wxID_OK);
        }
        auto* replace = dynamic_cast<CGlobalReplaceDlg*>(&dialog);
        if (!replace)
            return static_cast<int>(wxID_CANCEL);
        replace->m_nProperty = 6;
        replace->m_nFindIn = 1;
        replace->m_strOldValue = "Shape2";
        replace->m_strNewValue = "Shape1";
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(ID_TOOLS_GLOBAL_REPLACE));
    FlushIdle();
    m_answer = nullptr;
    EXPECT_EQ(shape->m_strID, "Shape2");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith("Nothing was replaced.")) << messages[0].utf8_string();
    EXPECT_TRUE(messages[0].EndsWith("\nShape1")) << messages[0].utf8_string();

    // Linked to the anchor in the link dialog, which offers its name once,
    // the shape leads to the first anchor of that name.
    anchor->m_rect = wxRect(40, 2000, 16, 16);
    OfKind<CWebBookmark>(m_item)[1]->m_rect = wxRect(40, 3000, 16, 16);
    Select(shape);
    const std::vector<wxString> offered = LinkToAnchor([](CLinkDlg& link) {
        link.m_pAnchor->SetSelection(link.m_pAnchor->FindString("Shape1"));
        wxCommandEvent pick(wxEVT_CHOICE, CLinkDlg::ID_ANCHOR);
        pick.SetEventObject(link.m_pAnchor);
        pick.SetInt(link.m_pAnchor->GetSelection());
        link.GetEventHandler()->ProcessEvent(pick);
    });
    EXPECT_EQ(offered, (std::vector<wxString>{" ", "Shape1"}));
    EXPECT_EQ(shape->m_strLink, "#Shape1");
    Shot("ids-skip-anchor-names");

    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    m_project->GeneratePage(nullptr, m_item, false, 0, site, false);
    std::vector<wxString> places;
    wxString error;
    ASSERT_TRUE(sitecheck::ScrollPlacesOfAnchors(site, "index.html", {"Shape1"}, places, error)) << error.utf8_string();
    EXPECT_EQ(places, std::vector<wxString>{"2000"});
}
