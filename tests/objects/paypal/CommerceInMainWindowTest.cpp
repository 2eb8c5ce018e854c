// A new user with the German interface places payment buttons and a file
// publisher in the real main window: each button taken from the toolbox,
// switched to its kind through "Button Type" (the price and the name carried
// over to the rows of the other kinds) and every row its kind shows edited;
// the file publisher taken from the toolbox, its description edited and its
// tree edited in the items dialog opened from the canvas (Cancel changes
// nothing). After each step the page has taken exactly one undo step and the
// project is marked modified. Screenshots in build/artifacts/paypal/ and
// build/artifacts/file-publisher/.
#include "common/ToolBoxClicks.h"
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxItem.h"
#include "objects/paypal/WebPayPal.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/publisher/ui/FilePublisherItemsDlg.h"

#include <wx/image.h>
#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace
{
const int kPayPalTool = 16051;
const int kFilePublisherTool = 16030;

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

wxString German(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// How a row of the button is edited and where the new value lands. value
// gets the row as shown and the button's kind; done gets the button after
// the edit and the value given.
struct SRowEdit
{
    std::function<wxVariant(wxPGProperty*, int)> value;
    std::function<bool(const CWebPayPal&, const wxVariant&)> done;
};

SRowEdit Text(wxString CWebPayPal::*field)
{
    return {[](wxPGProperty* row, int kind) {
                return wxVariant(wxString::Format("%s %d & \"<b>\"", row->GetName(), kind));
            },
            [field](const CWebPayPal& b, const wxVariant& v) { return b.*field == v.GetString(); }};
}

SRowEdit Flag(bool CWebPayPal::*field, bool invert = false)
{
    return {[](wxPGProperty* row, int) { return wxVariant(!row->GetValue().GetBool()); },
            [field, invert](const CWebPayPal& b, const wxVariant& v) { return (b.*field) == (invert ? !v.GetBool() : v.GetBool()); }};
}

// Another entry of a choice row than the one shown, a different one per kind.
long Another(wxPGProperty* row, int kind)
{
    const long count = static_cast<long>(row->GetChoices().GetCount());
    if (count < 2)
        return 0;
    return (row->GetValue().GetLong() + 1 + kind % (count - 1)) % count;
}

SRowEdit Choice(int CWebPayPal::*field)
{
    return {[](wxPGProperty* row, int kind) {
                return wxVariant(Another(row, kind));
            },
            [field](const CWebPayPal& b, const wxVariant& v) { return b.*field == v.GetLong(); }};
}

// A spin row shows the stored number plus offset.
SRowEdit Spin(int CWebPayPal::*field, int offset)
{
    return {[](wxPGProperty*, int kind) { return wxVariant(static_cast<long>(3 + kind)); },
            [field, offset](const CWebPayPal& b, const wxVariant& v) { return b.*field == v.GetLong() - offset; }};
}

// Every row of the button but "Button Type", by its internal name.
std::map<wxString, SRowEdit> ButtonRows(const wxString& customPicture)
{
    using P = CWebPayPal;
    return {
        {"Custom Image",
         {[customPicture](wxPGProperty*, int) { return wxVariant(customPicture); },
          [customPicture](const P& b, const wxVariant&) { return b.m_strCustomImage == customPicture; }}},
        {"Image",
         {[](wxPGProperty* row, int kind) {
              return wxVariant(Another(row, kind));
          },
          [](const P& b, const wxVariant& v) {
              // The row lists the picture folder's files in the folder's order.
              const wxArrayString names = const_cast<P&>(b).GetImageChoices();
              const long index = v.GetLong();
              return index >= 0 && index < static_cast<long>(names.size()) && names[index] == b.m_strImage;
          }}},
        {"PayPal Account", Text(&P::m_strAccount)},
        {"Sandbox Enabled", Flag(&P::m_bSandbox)},
        {"Target", Text(&P::m_strTarget)},
        {"Allow Edit Quantity", Flag(&P::m_bEditQuantity)},
        {"Currency", Choice(&P::m_nCurrency)},
        {"Item ID", Text(&P::m_strItemID)},
        {"Item Name", Text(&P::m_strItemName)},
        {"Price", Text(&P::m_strPrice)},
        {"Tax", Text(&P::m_strTax)},
        {"Allow Customer Note", Flag(&P::m_bNoNote, true)},
        {"Base Shipping", Text(&P::m_strShipping)},
        {"Extra Shipping", Text(&P::m_strShipping2)},
        {"Handling Costs", Text(&P::m_strHandling)},
        {"Shipping Info", Choice(&P::m_nShippingInfo)},
        {"Successful Payment URL", Text(&P::m_strReturnURL)},
        {"Cancel URL", Text(&P::m_strCancelURL)},
        {"Billing Period", Spin(&P::m_nBillingPeriod, 1)},
        {"Billing Type", Choice(&P::m_nBillingType)},
        {"Bill Value", Text(&P::m_strPrice)},
        {"Subscription Currency", Choice(&P::m_nCurrency)},
        {"Reattempt Failed Payments", Flag(&P::m_bReattempt)},
        {"Reference Item Number", Text(&P::m_strItemID)},
        {"Subscription Shipping Info", Choice(&P::m_nShippingInfo)},
        {"Stop Recurring Payments", Flag(&P::m_bStopRecurring)},
        {"Stop Recurring After", Spin(&P::m_nRecurringTimes, 2)},
        {"Subscription Name", Text(&P::m_strItemName)},
        {"Trial Period", Spin(&P::m_nTrialPeriod, 1)},
        {"Trial Type", Choice(&P::m_nTrialType)},
        {"Trial Value", Text(&P::m_strTrialValue)},
        {"Donation Customer Note", Flag(&P::m_bNoNote, true)},
        {"Donation Currency", Choice(&P::m_nCurrency)},
        {"Donation ID", Text(&P::m_strItemID)},
        {"Donation Name", Text(&P::m_strItemName)},
        {"Donation Shipping Info", Choice(&P::m_nShippingInfo)},
        {"Extra Variables",
         {[](wxPGProperty*, int kind) {
              wxArrayString variables;
              variables.Add(wxString::Format("custom|kind %d", kind));
              variables.Add("invoice|a\\|b");
              return wxVariant(variables);
          },
          [](const P& b, const wxVariant& v) { return b.m_arrExtraVariables == v.GetArrayString(); }}},
    };
}

// The button's categories, as the inspector names them inside.
const char* const kCategories[] = {"Miscellaneous", "Details", "Shipping", "Payment Pages", "Subscription", "Donation",
                                   "Extra"};
} // namespace

class CommerceInMainWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        GetAppSettings().m_bSnapToGuideLines = false;
        GetAppSettings().m_strLanguage = "German";
        CBriselApp::LoadLanguage();
    }
    void TearDown() override
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        MainFrameSite::TearDown();
    }

    CBriselView* View() const { return m_frame->GetCanvas()->GetView(); }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }
    CBriselPageItem* Item() const { return m_frame->GetPageItem(); }
    CBriselDoc* Doc() const { return m_frame->GetDocument(); }
    wxPGProperty* Row(const wxString& name) const
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    size_t Steps() const { return Item()->m_Page.m_arrUndo.size(); }

    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent event(type);
        event.SetEventObject(Canvas());
        event.SetPosition(page);
        event.m_leftDown = type != wxEVT_LEFT_UP;
        Canvas()->ProcessWindowEvent(event);
    }
    void Drag(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
    }
    // Clicks the tool's entry in the toolbox.
    void PickTool(int id)
    {
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        EXPECT_EQ(CBaseTool::g_toolType, id);
    }
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(Canvas());
        Canvas()->ProcessWindowEvent(command);
        FlushIdle();
    }
    // The page took exactly one step since the last check and the project
    // is marked modified; then both are taken as the new start.
    void ExpectOneStep(const wxString& what)
    {
        EXPECT_EQ(Steps(), m_steps + 1) << what;
        EXPECT_TRUE(Doc()->IsModified()) << what;
        Restart();
    }
    void Restart()
    {
        m_steps = Steps();
        Doc()->Modify(false);
    }
    // One row edit as the grid commits it.
    void EditRow(const wxString& name, const wxVariant& value)
    {
        SCOPED_TRACE(name);
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsVisible()) << "a row the user sees";
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, value));
        FlushIdle();
        ExpectOneStep(name);
    }
    void Shot(const wxString& area, const wxString& name)
    {
        Canvas()->Refresh();
        Canvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, area, name);
    }
    template <class T>
    std::vector<T*> OfKind()
    {
        std::vector<T*> found;
        for (CBriselObject* object : Item()->m_Page.m_arrObjects)
            if (T* kind = wxDynamicCast(object, T))
                found.push_back(kind);
        return found;
    }

    size_t m_steps = 0;
};

TEST_F(CommerceInMainWindow, GermanUserPlacesEveryPaymentButtonAndAFilePublisher)
{
    CEnglishAfterwards english;
    ASSERT_EQ(wxGetTranslation("Button Type"), German("Schaltflächentyp")) << "the German catalogue is loaded";
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    m_manager->SetMaxDocsOpen(1);
    OpenFrame();
    CCloseProjects closeProjects{m_manager};
    ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    FlushIdle();
    ASSERT_NE(Item(), nullptr);
    Item()->m_Page.EnsureUndoBaseline();
    Restart();
    testutil::CTempDir dir;
    wxImage picture(88, 31);
    picture.SetRGB(wxRect(0, 0, 88, 31), 255, 196, 57);
    ASSERT_TRUE(picture.SaveFile(dir.File("pay.png"), wxBITMAP_TYPE_PNG));

    // The toolbox offers the button under its German name.
    const wxToolBoxItem* entry = m_frame->GetToolBox()->GetRows().FindItem(kPayPalTool);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetLabel(), German("PayPal-E-Commerce"));
    const std::map<wxString, SRowEdit> rows = ButtonRows(dir.File("pay.png"));

    for (int kind = 0; kind < 5; ++kind)
    {
        SCOPED_TRACE(kind);
        // Taken from the toolbox and dropped: a "Buy Now" button, one step.
        PickTool(kPayPalTool);
        const wxPoint at(40 + 160 * (kind % 3), 40 + 140 * (kind / 3));
        Drag(at, at + wxPoint(10, 10));
        ASSERT_EQ(OfKind<CWebPayPal>().size(), static_cast<size_t>(kind + 1));
        CWebPayPal* button = OfKind<CWebPayPal>().back();
        const int id = button->m_nObjectID;
        EXPECT_EQ(button->m_nButtonType, CWebPayPal::BuyNow);
        EXPECT_EQ(button->m_rect.GetTopLeft(), at);
        EXPECT_EQ(m_frame->GetInspectorObject(), button);
        ExpectOneStep("inserted");
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        ASSERT_NE(Row("Button Type"), nullptr);
        EXPECT_EQ(Row("Button Type")->GetLabel(), German("Schaltflächentyp"));
        EXPECT_EQ(Row("Button Type")->GetValueAsString(), German("Jetzt kaufen"));
        if (kind == 0)
        {
            EXPECT_EQ(Row("Item Name")->GetLabel(), German("Artikelname"));
            Shot("paypal", "german-inserted");
        }
        // Switched to its kind.
        if (kind != CWebPayPal::BuyNow)
        {
            EditRow("Button Type", wxVariant(static_cast<long>(kind)));
            button = wxDynamicCast(m_frame->GetInspectorObject(), CWebPayPal);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->m_nObjectID, id);
            EXPECT_EQ(button->m_nButtonType, kind);
        }
        // Every row the kind shows, under the categories the kind shows.
        std::set<wxString> edited;
        for (const char* name : kCategories)
        {
            wxPGProperty* category = Row(name);
            ASSERT_NE(category, nullptr) << name;
            if (!category->IsVisible())
                continue;
            for (unsigned i = 0; i < category->GetChildCount(); ++i)
            {
                const wxString rowName = category->Item(i)->GetName();
                if (rowName == "Button Type")
                    continue;
                SCOPED_TRACE(rowName);
                const auto edit = rows.find(rowName);
                ASSERT_NE(edit, rows.end()) << "a row the walk does not know";
                const wxVariant value = edit->second.value(Row(rowName), kind);
                EditRow(rowName, value);
                button = wxDynamicCast(m_frame->GetInspectorObject(), CWebPayPal);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->m_nObjectID, id);
                EXPECT_TRUE(edit->second.done(*button, value));
                edited.insert(rowName);
            }
        }
        const size_t expected[] = {19, 19, 6, 21, 13};
        EXPECT_EQ(edited.size(), expected[kind]) << "rows the kind shows";
        Shot("paypal", wxString::Format("german-kind-%d", kind));
    }

    // A kind switch carries the price and the name to the other kinds' rows.
    CWebPayPal* first = OfKind<CWebPayPal>().front();
    View()->Select(first, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), first);
    EditRow("Price", wxVariant(wxString("12.50")));
    EditRow("Item Name", wxVariant(German("Brötchen \"frisch\"")));
    EditRow("Button Type", wxVariant(static_cast<long>(CWebPayPal::Subscription)));
    EXPECT_EQ(Row("Bill Value")->GetValueAsString(), "12.50");
    EXPECT_EQ(Row("Subscription Name")->GetValueAsString(), German("Brötchen \"frisch\""));
    EXPECT_FALSE(Row("Details")->IsVisible());
    EditRow("Button Type", wxVariant(static_cast<long>(CWebPayPal::Donation)));
    EXPECT_EQ(Row("Donation Name")->GetValueAsString(), German("Brötchen \"frisch\""));
    first = wxDynamicCast(m_frame->GetInspectorObject(), CWebPayPal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_strPrice, "12.50");
    Shot("paypal", "german-switched-to-donation");
    // Undo takes back the last switch only.
    Command(ID_UNDO);
    first = OfKind<CWebPayPal>().front();
    EXPECT_EQ(first->m_nButtonType, CWebPayPal::Subscription);
    EXPECT_EQ(first->m_strItemName, German("Brötchen \"frisch\""));
    Restart();

    // The file publisher from the toolbox: its German name, its rows.
    const wxToolBoxItem* files = m_frame->GetToolBox()->GetRows().FindItem(kFilePublisherTool);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetLabel(), German("Dateiveröffentlichung"));
    PickTool(kFilePublisherTool);
    Drag(wxPoint(520, 420), wxPoint(580, 470));
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    ASSERT_EQ(OfKind<CWebFilePublisher>().size(), 1u);
    CWebFilePublisher* publisher = OfKind<CWebFilePublisher>()[0];
    EXPECT_EQ(publisher->m_rect, wxRect(520, 420, 60, 50));
    ExpectOneStep("file publisher inserted");
    ASSERT_EQ(m_frame->GetInspectorObject(), publisher);
    ASSERT_NE(Row("Description"), nullptr);
    ASSERT_NE(Row("Files"), nullptr);
    EXPECT_EQ(Row("Description")->GetLabel(), German("Beschreibung"));
    EXPECT_EQ(Row("Files")->GetLabel(), German("Dateien"));
    EXPECT_EQ(Row("Files")->GetValueAsString(), German("(Sammlung)"));
    EditRow("Description", wxVariant(German("Preislisten & Bestellschein")));
    publisher = wxDynamicCast(m_frame->GetInspectorObject(), CWebFilePublisher);
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(publisher->m_strDescription, German("Preislisten & Bestellschein"));

    // The items dialog from the canvas: Cancel changes nothing.
    const size_t before = Steps();
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    Command(ID_PROPERTIES);
    EXPECT_EQ(m_lastDialogTitle, German("Dateiveröffentlichung"));
    EXPECT_EQ(Steps(), before);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(publisher->m_arrFileItems.GetCount(), 0u);
    // A folder with a file added and OK: one step, the Files row shows the tree.
    m_answer = [&dir](wxDialog& shown) {
        auto* dialog = dynamic_cast<CFilePublisherItemsDlg*>(&shown);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        const wxTreeItemId folder = dialog->AppendItem(dialog->GetTree()->GetRootItem(), "Preise", wxString(), true);
        dialog->AppendItem(folder, "liste.pdf", dir.File("liste.pdf"), false);
        return static_cast<int>(wxID_OK);
    };
    Command(ID_PROPERTIES);
    publisher = OfKind<CWebFilePublisher>()[0];
    ASSERT_EQ(publisher->m_arrFileItems.GetCount(), 1u);
    EXPECT_EQ(publisher->m_arrFileItems[0].m_strName, "Preise");
    ASSERT_EQ(publisher->m_arrFileItems[0].m_arrChildren.GetCount(), 1u);
    EXPECT_EQ(publisher->m_arrFileItems[0].m_arrChildren[0].m_strPath, dir.File("liste.pdf"));
    EXPECT_EQ(publisher->GetAssetCount(), 1);
    ExpectOneStep("items dialog");
    Shot("file-publisher", "german-in-main-window");
}
