// The rows the flat menus share: the picture-file rows of the navigation
// bar, the text menu and the go menu offer the web picture file types, and
// the go menu's border style shows the styles' names while the menu keeps
// the style and writes its CSS keyword.
#include "common/TestHelpers.h"
#include "objects/ObjectTestPage.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/menu/WebNavigationBar.h"
#include "objects/menu/WebTextMenu.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
// Pairs of label and pattern, split by bars, with several patterns in a pair split by semicolons.
// The test compares the whole string, so the order of the pairs counts too.
const char* const kWebImages =
    "Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG Images "
    "(*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*";

// An inspector in a window of its own, filled with an object's rows.
class CInspector
{
public:
    // The object fills its rows here, in the constructor, so whatever the rows depend on must be
    // set on the object before an inspector is made. The object is only used, not owned.
    explicit CInspector(CBriselObject* object)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Rows", wxDefaultPosition, wxSize(420, 900));
        m_manager = new wxPropertyGridManager(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 880));
        object->PopulatePropertyGrid(m_manager->AddPage("Properties"));
    }
    // The manager is a child of the frame and goes with it; deleting it as well would free it
    // twice.
    ~CInspector() { m_frame->Destroy(); }
    // Null for a name without a row, hence the ASSERT_NE before a row is used.
    wxPGProperty* Row(const char* name) { return m_manager->GetGrid()->GetPropertyByName(name); }
    wxFrame* m_frame;
    wxPropertyGridManager* m_manager;
};
} // namespace

TEST(FlatMenuRows, PictureRowsOfferTheWebImageFileTypes)
{
    struct SCase
    {
        const char* kind;
        std::function<CBriselObject*()> make;
        std::vector<const char*> rows;
    };
    // Factories instead of objects, so a menu is created only when its own case runs.
    const std::vector<SCase> cases = {
        {"navigation bar", [] { return new CWebNavigationBar(wxRect(0, 0, 100, 30)); },
         {"Filename Image", "Filename Image Hover"}},
        {"text menu", [] { return new CWebTextMenu(wxRect(0, 0, 232, 14)); }, {"Background Image"}},
        {"go menu", [] { return new CWebGoMenu(wxRect(0, 0, 190, 25)); }, {"Background Image"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        objecttest::CTestPage page;
        CBriselObject* object = page.Add(c.make(), 1);
        object->m_pView = objecttest::FakeView();
        CInspector inspector(object);
        for (const char* name : c.rows)
        {
            wxPGProperty* row = inspector.Row(name);
            ASSERT_NE(row, nullptr) << name;
            EXPECT_EQ(row->GetAttribute(wxPG_FILE_WILDCARD).GetString(), kWebImages) << name;
            EXPECT_EQ(row->GetAttribute(wxPG_FILE_DIALOG_STYLE).GetLong(), 257) << name;
        }
    }
}

TEST(FlatMenuRows, TheGoMenusBorderStyleShowsNamesAndWritesTheKeyword)
{
    objecttest::CTestPage page;
    CWebGoMenu* menu = page.Add(new CWebGoMenu(wxRect(0, 0, 190, 25)), 1);
    menu->m_pView = objecttest::FakeView();
    CInspector inspector(menu);
    wxPGProperty* style = inspector.Row("Border Style");
    ASSERT_NE(style, nullptr);
    const char* const names[] = {"None", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"};
    const char* const keywords[] = {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"};
    const wxPGChoices& choices = style->GetChoices();
    // Must hold before the loop, which indexes names with the grid's own count.
    ASSERT_EQ(choices.GetCount(), std::size(names));
    for (unsigned i = 0; i < choices.GetCount(); ++i)
    {
        EXPECT_EQ(choices.GetLabel(i), names[i]);
        // Value and position agree, which lets the second loop use one index for the row's value,
        // the stored style and the keyword.
        EXPECT_EQ(choices.GetValue(i), static_cast<int>(i));
    }
    EXPECT_EQ(style->GetValueAsString(), "Solid") << "a new go menu's style";

    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
    {
        SCOPED_TRACE(names[i]);
        // This changes the row alone; ApplyValue then carries the value into the menu.
        style->SetValue(static_cast<long>(i));
        EXPECT_TRUE(menu->ApplyValue(style));
        EXPECT_EQ(menu->m_nBorderStyle, i) << "the menu keeps the style's index";
        // The space before and the line end after the keyword make it the last word of a
        // declaration: index 1 looks for " dotted;" at the end of a line.
        EXPECT_TRUE(menu->GetCSS().Contains(wxString(" ") + keywords[i] + ";\r\n")) << menu->GetCSS();
    }
}
