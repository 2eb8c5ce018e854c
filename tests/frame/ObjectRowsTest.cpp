// The rows every page object shows in the property inspector (ID, margins,
// opacity, position and size), filled from the object and edited through
// the grid as a user edits them: each edit changes what its row names and
// ends in one undo checkpoint of the page with the project marked modified.
#include "InspectorTestSite.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/PointProperty.h"
#include "controls/SizeProperty.h"
#include "core/wxSerialize.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <string>

namespace
{
// A kind with a category of its own, one row that no code applies and the
// shadow rows of the base.
class CRowsTestKind : public CBriselObject
{
public:
    void PopulatePropertyGrid(wxPropertyGridPage* page) override
    {
        CBriselObject::PopulatePropertyGrid(page);
        page->Append(new wxPropertyCategory("Kind", "KindCategory"));
        page->Append(new wxStringProperty("Caption", "Caption", m_strCaption));
        page->Append(new wxStringProperty("Unused", "Unused", "x"));
        // An editable row composed of its children.
        wxPGProperty* padding = page->Append(new wxStringProperty("Padding", "Padding", "<composed>"));
        page->AppendIn(padding, new wxIntProperty("a", "a", m_nPaddingA));
        page->AppendIn(padding, new wxIntProperty("b", "b", m_nPaddingB));
        ProperyInsertShadow(page);
    }

    bool ApplyValue(wxPGProperty* property) override
    {
        if (CBriselObject::ApplyValue(property))
            return true;
        if (PropertyApplyShadow(property))
            return true;
        if (property->GetName() == "Padding")
        {
            m_nPaddingA = static_cast<int>(property->Item(0)->GetValue().GetLong());
            m_nPaddingB = static_cast<int>(property->Item(1)->GetValue().GetLong());
            ++m_nPaddingApplied;
            return true;
        }
        if (property->GetName() == "Padding.a" || property->GetName() == "Padding.b")
        {
            (property->GetName() == "Padding.a" ? m_nPaddingA : m_nPaddingB) =
                static_cast<int>(property->GetValue().GetLong());
            ++m_nPaddingApplied;
            return true;
        }
        if (property->GetName() == "Caption")
        {
            m_strCaption = property->GetValueAsString();
            return true;
        }
        return false;
    }

    // The settings the rows edit are part of the object's record, as a real
    // kind's are: an edit of them is a change of the page.
    bool Serialize(wxSerialize& ar) override
    {
        if (!CBriselObject::Serialize(ar))
            return false;
        if (ar.IsStoring())
            ar << m_strCaption << m_nPaddingA << m_nPaddingB;
        else
            ar >> m_strCaption >> m_nPaddingA >> m_nPaddingB;
        return ar.IsOk();
    }

    wxString m_strCaption = "Hello";
    int m_nPaddingA = 1;
    int m_nPaddingB = 2;
    int m_nPaddingApplied = 0;
};

// The names of the page's rows, categories and children included, in the
// order they are shown.
std::vector<wxString> RowNames(wxPropertyGridPage* page)
{
    std::vector<wxString> names;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        names.push_back((*it)->GetName());
    return names;
}

CEventEx TargetEvent(const char* target)
{
    CEventEx event;
    event.m_strEvent = "onclick";
    event.m_nAction = 1;
    event.m_strTarget = target;
    return event;
}

// What an object holds of the common rows, to see that an edit changed
// exactly one of them.
struct SCommonFields
{
    wxString id;
    wxRect rect;
    int opacity;
    int margins[4];

    explicit SCommonFields(const CBriselObject& o)
        : id(o.m_strID), rect(o.m_rect), opacity(o.m_nOpacity),
          margins{o.m_nMarginLeft, o.m_nMarginTop, o.m_nMarginRight, o.m_nMarginBottom}
    {
    }
    bool operator==(const SCommonFields& other) const
    {
        return id == other.id && rect == other.rect && opacity == other.opacity &&
               std::equal(std::begin(margins), std::end(margins), std::begin(other.margins));
    }
};
} // namespace

class ObjectRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        InspectorSiteTest::SetUp();
        m_object = AddObject(m_index, new CRowsTestKind, "Text1", wxRect(10, 20, 300, 40));
        m_object->m_nOpacity = 70;
        m_object->m_nMarginLeft = 1;
        m_object->m_nMarginTop = 2;
        m_object->m_nMarginRight = 3;
        m_object->m_nMarginBottom = 4;
    }

    CRowsTestKind* m_object = nullptr;
};

TEST_F(ObjectRowsTest, EveryObjectShowsIdOpacityPositionAndSizeUnderGeneral)
{
    Show(m_object);
    const std::vector<wxString> names = RowNames(m_inspector->GetPropertiesPage());
    const std::vector<wxString> common(names.begin(), names.begin() + 8);
    EXPECT_EQ(common, (std::vector<wxString>{"General", "(ID)", "Opacity", "Position", "Position.X", "Position.Y",
                                              "Size", "Size.Width"}));

    wxPGProperty* general = Row("General");
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->IsCategory());
    EXPECT_EQ(general->GetLabel(), "General");
    EXPECT_EQ(general->GetHelpString(), "General Properties.");
    EXPECT_EQ(Row("(ID)")->GetLabel(), "(ID)");
    EXPECT_EQ(Row("(ID)")->GetValueAsString(), "Text1");
    EXPECT_EQ(Row("(ID)")->GetHelpString(), "Specifies the ID of the object.");
    EXPECT_EQ(Row("Opacity")->GetValue().GetLong(), 70);
    EXPECT_EQ(Row("Opacity")->GetHelpString(), "Sets the transparency of the object.");
    EXPECT_EQ(Row("Opacity")->GetAttribute(wxPG_ATTR_MIN).GetLong(), 0);
    EXPECT_EQ(Row("Opacity")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 100);
    EXPECT_EQ(Row("Opacity")->GetEditorClass(), wxPGEditor_SpinCtrl);
    EXPECT_EQ(wxPointRefFromVariant(Row("Position")->GetValue()), wxPoint(10, 20));
    EXPECT_EQ(Row("Position")->GetHelpString(), "The position of the top-left corner of the object.");
    EXPECT_EQ(wxSizeRefFromVariant(Row("Size")->GetValue()), wxSize(300, 40));
    EXPECT_EQ(Row("Size")->GetHelpString(), "The size of the object.");
    // The kind's own category follows the common rows.
    EXPECT_EQ(Row("KindCategory")->GetParent(), m_inspector->GetPropertiesPage()->GetRoot());
    EXPECT_EQ(Row("Caption")->GetParent(), Row("KindCategory"));
}

TEST_F(ObjectRowsTest, OnlyKindsThatAskForItShowTheMarginGroup)
{
    Show(m_object);
    EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName("Margin"), nullptr);

    CRowsTestKind* withMargins = AddObject(m_index, new CRowsTestKind, "Box", wxRect(0, 0, 50, 50));
    withMargins->m_bHideMarginRows = false;
    withMargins->m_nMarginLeft = 4;
    withMargins->m_nMarginTop = 1;
    withMargins->m_nMarginRight = 2;
    withMargins->m_nMarginBottom = 3;
    Show(withMargins);
    const std::vector<wxString> names = RowNames(m_inspector->GetPropertiesPage());
    const std::vector<wxString> common(names.begin(), names.begin() + 7);
    EXPECT_EQ(common, (std::vector<wxString>{"General", "(ID)", "Margin", "Margin.top", "Margin.right",
                                              "Margin.bottom", "Margin.left"}));
    wxPGProperty* margin = Row("Margin");
    EXPECT_EQ(margin->GetHelpString(), "Specifies the margin of the menu items.");
    EXPECT_FALSE(margin->IsExpanded());
    EXPECT_TRUE(margin->HasFlag(wxPG_PROP_READONLY));
    const struct
    {
        const char* name;
        const char* label;
        long value;
    } sides[] = {{"Margin.top", "top", 1}, {"Margin.right", "right", 2}, {"Margin.bottom", "bottom", 3},
                 {"Margin.left", "left", 4}};
    for (const auto& side : sides)
    {
        SCOPED_TRACE(side.name);
        wxPGProperty* row = Row(side.name);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetLabel(), side.label);
        EXPECT_EQ(row->GetValue().GetLong(), side.value);
        EXPECT_FALSE(row->HasFlag(wxPG_PROP_READONLY));
        EXPECT_EQ(row->GetEditorClass(), wxPGEditor_SpinCtrl);
        EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MIN).GetLong(), 0);
        EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MAX).GetLong(), 99);
    }
    EXPECT_EQ(margin->GetValueAsString(), "1; 2; 3; 4");
}

TEST_F(ObjectRowsTest, HiddenOpacityAndSizeRowsAreLeftOut)
{
    m_object->m_bHideOpacityRow = true;
    m_object->m_bHidePositionRows = true;
    Show(m_object);
    wxPropertyGridPage* page = m_inspector->GetPropertiesPage();
    EXPECT_EQ(page->GetPropertyByName("Opacity"), nullptr);
    EXPECT_EQ(page->GetPropertyByName("Size"), nullptr);
    EXPECT_NE(page->GetPropertyByName("Position"), nullptr);
    EXPECT_NE(page->GetPropertyByName("(ID)"), nullptr);
}

TEST_F(ObjectRowsTest, EachEditChangesItsFieldWithOneCheckpoint)
{
    m_object->m_bHideMarginRows = false;
    const struct
    {
        const char* row;
        wxVariant value;
        std::function<void(CBriselObject&)> expect; // applied to the fields before the edit
    } edits[] = {
        {"Opacity", wxVariant(35L), [](CBriselObject& o) { o.m_nOpacity = 35; }},
        {"Margin.top", wxVariant(9L), [](CBriselObject& o) { o.m_nMarginTop = 9; }},
        {"Margin.right", wxVariant(8L), [](CBriselObject& o) { o.m_nMarginRight = 8; }},
        {"Margin.bottom", wxVariant(7L), [](CBriselObject& o) { o.m_nMarginBottom = 7; }},
        {"Margin.left", wxVariant(99L), [](CBriselObject& o) { o.m_nMarginLeft = 99; }},
        {"Position", WXVARIANT(wxPoint(40, 50)), [](CBriselObject& o) { o.m_rect.SetPosition(wxPoint(40, 50)); }},
        {"Position.X", wxVariant(55L), [](CBriselObject& o) { o.m_rect.x = 55; }},
        {"Size", WXVARIANT(wxSize(120, 60)), [](CBriselObject& o) { o.m_rect.SetSize(wxSize(120, 60)); }},
        {"Size.Height", wxVariant(80L), [](CBriselObject& o) { o.m_rect.height = 80; }},
        {"(ID)", wxVariant("Headline"), [](CBriselObject& o) { o.m_strID = "Headline"; }},
    };
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        Show(nullptr); // another selection first, so the rows are built anew
        Show(m_object);
        CRowsTestKind expected;
        expected.m_strID = m_object->m_strID;
        expected.m_rect = m_object->m_rect;
        expected.m_nOpacity = m_object->m_nOpacity;
        expected.m_nMarginLeft = m_object->m_nMarginLeft;
        expected.m_nMarginTop = m_object->m_nMarginTop;
        expected.m_nMarginRight = m_object->m_nMarginRight;
        expected.m_nMarginBottom = m_object->m_nMarginBottom;
        edit.expect(expected);

        EXPECT_TRUE(Change(edit.row, edit.value));
        EXPECT_TRUE(SCommonFields(*m_object) == SCommonFields(expected));
        EXPECT_EQ(m_object->m_rect, expected.m_rect);
        EXPECT_EQ(Checkpoints(), 1u);
        EXPECT_EQ(Checkpoints(m_other), 0u);
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_TRUE(m_inspector->m_errors.empty());
    }
}

TEST_F(ObjectRowsTest, SpinRowsKeepWithinTheirLimits)
{
    m_object->m_bHideMarginRows = false;
    Show(m_object);
    Change("Opacity", wxVariant(250L));
    EXPECT_LE(m_object->m_nOpacity, 100);
    Change("Margin.left", wxVariant(-5L));
    EXPECT_GE(m_object->m_nMarginLeft, 0);
    Change("Margin.top", wxVariant(100L));
    EXPECT_LE(m_object->m_nMarginTop, 99);
}

TEST_F(ObjectRowsTest, TypedIdsBecomeValidElementIds)
{
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"my image/1", "my_image_1"},
        {"a:b|c*d?", "a_b_c_d_"},
        {"  Banner  ", "Banner"},
        {"say \"hi\" & <go>", "say__hi_____go_"},
        {"menu.item#2", "menu_item_2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        Show(nullptr);
        Show(m_object);
        EXPECT_TRUE(Type("(ID)", c.typed));
        EXPECT_EQ(m_object->m_strID, c.stored);
        EXPECT_EQ(Row("(ID)")->GetValueAsString(), c.stored);
        EXPECT_EQ(Checkpoints(), 1u);
        EXPECT_TRUE(m_inspector->m_errors.empty());
    }
}

// A refused value is told once per try: Enter in the field refuses it with
// the message; the focus leaving the field afterwards (the message box took
// it, and the toolkit may report that only once the box has closed) tries
// the same text again and refuses it without a second message. Enter again
// tells it again. So for the rows the inspector refuses (a taken ID) and
// those whose own kind refuses the text (a size, an edge).
TEST_F(ObjectRowsTest, ARefusedValueIsToldOncePerTry)
{
    AddObject(m_index, new CBriselObject, "Logo", wxRect(0, 0, 20, 20));
    const struct
    {
        const char* row;
        const char* typed;
        const char* message; // its start
    } refused[] = {
        {"(ID)", "Logo", "Another object on this page already has the ID \"Logo\"."},
        {"Size", "abc", "\"abc\" is not a size."},
        {"Position.X", "abc", "\"abc\" is not a left edge."},
    };
    Show(m_object);
    const wxRect rect = m_object->m_rect;
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.row);
        wxPGProperty* row = Row(r.row);
        ASSERT_NE(row, nullptr);
        Grid()->SelectProperty(row, true);
        auto* field = dynamic_cast<wxTextCtrl*>(Grid()->GetEditorControl());
        ASSERT_NE(field, nullptr);
        m_inspector->m_errors.clear();
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            SCOPED_TRACE(attempt);
            field->ChangeValue(r.typed);
            Grid()->EditorsValueWasModified();
            wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
            enter.SetEventObject(field);
            enter.SetString(r.typed);
            field->GetEventHandler()->ProcessEvent(enter);
            // The focus was in the field and went to the message box.
            wxFocusEvent in(wxEVT_SET_FOCUS, Grid()->GetId());
            in.SetEventObject(field);
            Grid()->GetEventHandler()->ProcessEvent(in);
            wxFocusEvent out(wxEVT_KILL_FOCUS, Grid()->GetId());
            out.SetEventObject(Grid());
            out.SetWindow(nullptr);
            Grid()->GetEventHandler()->ProcessEvent(out);
            FlushIdle();
            ASSERT_EQ(m_inspector->m_errors.size(), attempt + 1u);
            EXPECT_TRUE(m_inspector->m_errors.back().StartsWith(r.message)) << m_inspector->m_errors.back();
        }
        Grid()->ClearSelection(false);
        EXPECT_EQ(m_inspector->m_errors.size(), 2u);
        EXPECT_EQ(m_object->m_strID, "Text1");
        EXPECT_EQ(m_object->m_rect, rect);
        EXPECT_EQ(Checkpoints(), 0u);
    }
}

TEST_F(ObjectRowsTest, EmptyOrTakenIdsAreRefusedWithTheReason)
{
    AddObject(m_index, new CBriselObject, "Logo", wxRect(0, 0, 20, 20));
    // The same name on another page is no conflict.
    AddObject(m_other, new CBriselObject, "Footer", wxRect(0, 0, 20, 20));
    const struct
    {
        const char* typed;
        const char* message;
    } refused[] = {
        {"", "The ID of an object cannot be empty."},
        {"   ", "The ID of an object cannot be empty."},
        {"Logo", "Another object on this page already has the ID \"Logo\"."},
        {" Logo ", "Another object on this page already has the ID \"Logo\"."},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.typed);
        Show(nullptr);
        Show(m_object);
        EXPECT_FALSE(Type("(ID)", r.typed));
        EXPECT_EQ(m_object->m_strID, "Text1");
        EXPECT_EQ(Row("(ID)")->GetValueAsString(), "Text1");
        EXPECT_EQ(Checkpoints(), 0u);
        EXPECT_FALSE(m_doc.IsModified());
        ASSERT_EQ(m_inspector->m_errors.size(), 1u);
        EXPECT_EQ(m_inspector->m_errors[0], r.message);
    }

    Show(nullptr);
    Show(m_object);
    EXPECT_TRUE(Type("(ID)", "Footer"));
    EXPECT_EQ(m_object->m_strID, "Footer");
    // Letter case makes another ID.
    Show(nullptr);
    Show(m_object);
    EXPECT_TRUE(Type("(ID)", "logo"));
    EXPECT_EQ(m_object->m_strID, "logo");
}

TEST_F(ObjectRowsTest, EventsOfTheSamePageFollowTheRenamedObject)
{
    CBriselObject* button = AddObject(m_index, new CBriselObject, "Button1", wxRect(0, 0, 20, 20));
    button->m_arrEvents.Add(TargetEvent("Text1"));
    button->m_arrEvents.Add(TargetEvent("TEXT1")); // typed in another case
    button->m_arrEvents.Add(TargetEvent("text1")); // the other object below
    button->m_arrEvents.Add(TargetEvent("Logo"));
    m_object->m_arrEvents.Add(TargetEvent("Text1"));
    // IDs are compared exactly: "text1" is another object of the page.
    CBriselObject* lower = AddObject(m_index, new CBriselObject, "text1", wxRect(0, 40, 20, 20));
    lower->m_arrEvents.Add(TargetEvent("text1"));
    CBriselObject* elsewhere = AddObject(m_other, new CBriselObject, "Button2", wxRect(0, 0, 20, 20));
    elsewhere->m_arrEvents.Add(TargetEvent("Text1"));

    Show(m_object);
    EXPECT_TRUE(Type("(ID)", "Intro"));
    EXPECT_EQ(button->m_arrEvents[0].m_strTarget, "Intro");
    EXPECT_EQ(button->m_arrEvents[1].m_strTarget, "Intro");
    EXPECT_EQ(button->m_arrEvents[2].m_strTarget, "text1") << "the other object keeps its events";
    EXPECT_EQ(button->m_arrEvents[3].m_strTarget, "Logo");
    EXPECT_EQ(m_object->m_arrEvents[0].m_strTarget, "Intro");
    EXPECT_EQ(lower->m_strID, "text1");
    EXPECT_EQ(lower->m_arrEvents[0].m_strTarget, "text1");
    EXPECT_EQ(elsewhere->m_arrEvents[0].m_strTarget, "Text1");
    EXPECT_EQ(m_ui.m_objectManagerRefreshes, 1);
    EXPECT_EQ(Checkpoints(), 1u);
}

TEST_F(ObjectRowsTest, RectanglesTheObjectRefusesAreShownAsTheObjectKeepsThem)
{
    Show(m_object);
    // Refused by the rows now, with their message; the object keeps its
    // rectangle and the rows show it.
    EXPECT_FALSE(Change("Size", WXVARIANT(wxSize(0, 0))));
    EXPECT_EQ(m_object->m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(wxSizeRefFromVariant(Row("Size")->GetValue()), wxSize(300, 40));
    EXPECT_FALSE(Change("Position", WXVARIANT(wxPoint(-10, 5))));
    EXPECT_EQ(m_object->m_rect, wxRect(10, 20, 300, 40));
    EXPECT_EQ(wxPointRefFromVariant(Row("Position")->GetValue()), wxPoint(10, 20));
    EXPECT_EQ(m_inspector->m_errors.size(), 2u);
}

// Sizes and positions have bounds: a text that is no number, a negative
// size or one past the largest page is refused with a message saying what
// the row takes, in the row itself ("w; h") as in its children, and the
// object keeps its rectangle; a turned object's position may lie above
// and left of the page.
TEST_F(ObjectRowsTest, SizesAndPositionsOutsideTheirBoundsAreRefusedWithAMessage)
{
    struct SCase
    {
        const char* row;
        const char* text;
        wxRect rect;         // the object's afterwards
        const char* message; // the start of the message; empty: taken
    };
    const wxRect start(10, 20, 300, 40);
    const SCase cases[] = {
        {"Size", "99999; 99999", start,
         "\"99999; 99999\" is not a size. Type the width and the height in pixels, each a whole number from 2 to "
         "32767"},
        {"Size", "abc", start, "\"abc\" is not a size."},
        {"Size", "-50; 40", start, "\"-50; 40\" is not a size."},
        {"Size", "150", start, "\"150\" is not a size."},
        {"Size.Width", "-50", start, "\"-50\" is not a width. Type a whole number of pixels from 2 to 32767."},
        {"Size.Width", "abc", start, "\"abc\" is not a width."},
        {"Size.Height", "40000", start, "\"40000\" is not a height."},
        {"Position", "-5; 10", start, "\"-5; 10\" is not a position. Type the left and the top edge in pixels"},
        {"Position.X", "abc", start, "\"abc\" is not a left edge. Type a whole number of pixels from 0 to 32767."},
        {"Position.Y", "99999", start, "\"99999\" is not a top edge."},
        {"Size", "150; 130", wxRect(10, 20, 150, 130), ""},
        {"Size.Width", " 120 ", wxRect(10, 20, 120, 130), ""},
        {"Position", "30, 40", wxRect(30, 40, 120, 130), ""},
    };
    Show(m_object);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " " + c.text);
        m_inspector->m_errors.clear();
        const bool taken = Type(c.row, c.text);
        EXPECT_EQ(m_object->m_rect, c.rect);
        if (c.message[0] == '\0')
        {
            EXPECT_TRUE(taken);
            EXPECT_TRUE(m_inspector->m_errors.empty()) << m_inspector->m_errors[0];
            continue;
        }
        EXPECT_FALSE(taken);
        ASSERT_EQ(m_inspector->m_errors.size(), 1u);
        EXPECT_TRUE(m_inspector->m_errors[0].StartsWith(c.message)) << m_inspector->m_errors[0];
        EXPECT_EQ(wxSizeRefFromVariant(Row("Size")->GetValue()), m_object->m_rect.GetSize());
        EXPECT_EQ(wxPointRefFromVariant(Row("Position")->GetValue()), m_object->m_rect.GetPosition());
    }
    // A turned object reaches past the page's top and left edge.
    m_object->m_nAngle = 30;
    Show(nullptr);
    Show(m_object);
    m_inspector->m_errors.clear();
    EXPECT_TRUE(Type("Position", "-5; -8")) << (m_inspector->m_errors.empty() ? wxString() : m_inspector->m_errors[0]);
    EXPECT_EQ(m_object->m_rect.GetPosition(), wxPoint(-5, -8));
    EXPECT_TRUE(m_inspector->m_errors.empty());
}

TEST_F(ObjectRowsTest, OnlyAnEditThatChangesThePageIsAStep)
{
    Show(m_object);
    // No code applies the row: the page is as it was, so there is nothing to undo.
    EXPECT_TRUE(Change("Unused", wxVariant("y")));
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(Change("Caption", wxVariant("Bye")));
    EXPECT_EQ(m_object->m_strCaption, "Bye");
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ObjectRowsTest, ARowComposedOfItsChildrenIsAppliedOncePerEdit)
{
    Show(m_object);
    EXPECT_TRUE(Change("Padding.b", wxVariant(7L)));
    EXPECT_EQ(m_object->m_nPaddingB, 7);
    EXPECT_EQ(m_object->m_nPaddingApplied, 1);
    EXPECT_EQ(Checkpoints(), 1u);

    // Typed into the composed row itself.
    EXPECT_TRUE(Type("Padding", "5; 6"));
    EXPECT_EQ(m_object->m_nPaddingA, 5);
    EXPECT_EQ(m_object->m_nPaddingB, 6);
    EXPECT_EQ(Checkpoints(), 2u);
}

TEST_F(ObjectRowsTest, TheBaseLeavesRowsOfTheKindAlone)
{
    // A row named like a common row but in another category is the kind's.
    wxPropertyGrid grid(m_frame, wxID_ANY);
    grid.Append(new wxPropertyCategory("Layout", "General2"));
    wxPGProperty* position = grid.Append(new wxPointProperty("Position", "Position", wxPoint(1, 2)));
    EXPECT_FALSE(m_object->ApplyValue(position));
    EXPECT_EQ(m_object->m_rect, wxRect(10, 20, 300, 40));

    // With the opacity row hidden, an "Opacity" row is the kind's too.
    m_object->m_bHideOpacityRow = true;
    wxPGProperty* opacity = grid.Append(new wxIntProperty("Opacity", "Opacity", 5));
    EXPECT_FALSE(m_object->ApplyValue(opacity));
    EXPECT_EQ(m_object->m_nOpacity, 70);
    m_object->m_bHideOpacityRow = false;
    EXPECT_TRUE(m_object->ApplyValue(opacity));
    EXPECT_EQ(m_object->m_nOpacity, 5);

    // Margin rows of an object without the margin group are not applied.
    wxPGProperty* margin = grid.Append(new wxStringProperty("Margin", "Margin", "<composed>"));
    wxPGProperty* top = grid.AppendIn(margin, new wxIntProperty("top", "top", 30));
    EXPECT_FALSE(m_object->ApplyValue(top));
    EXPECT_EQ(m_object->m_nMarginTop, 2);
    m_object->m_bHideMarginRows = false;
    EXPECT_TRUE(m_object->ApplyValue(top));
    EXPECT_EQ(m_object->m_nMarginTop, 30);
}

TEST_F(ObjectRowsTest, TheShadowColourRowIsThePaletteRowAndTakesTypedColours)
{
    Show(m_object);
    wxPGProperty* row = Row("ShadowColor");
    ASSERT_TRUE(row);
    EXPECT_TRUE(wxDynamicCast(row, wxColourPropertyVrn));
    const wxString rowName = row->GetName();

    EXPECT_TRUE(Type(rowName, "#12ab56"));
    EXPECT_EQ(m_object->m_colShadow, wxColour(0x12, 0xab, 0x56));
    EXPECT_TRUE(Type(rowName, "(10, 20, 30, 40)"));
    EXPECT_EQ(m_object->m_colShadow, wxColour(10, 20, 30, 40));
    EXPECT_EQ(Checkpoints(), 2u);

    EXPECT_FALSE(Type(rowName, "blueish"));
    EXPECT_EQ(m_object->m_colShadow, wxColour(10, 20, 30, 40));
    ASSERT_EQ(m_inspector->m_errors.size(), 1u);
    EXPECT_TRUE(m_inspector->m_errors[0].StartsWith("\"blueish\" is not a colour."));
    EXPECT_EQ(Checkpoints(), 2u);

    // A shadow always has a colour: clearing the row reaches the object,
    // which keeps its colour and shows it again.
    m_inspector->m_errors.clear();
    EXPECT_TRUE(Type(rowName, ""));
    EXPECT_EQ(m_object->m_colShadow, wxColour(10, 20, 30, 40));
    EXPECT_EQ(wxColourPropertyEx::GetColourValue(Row(rowName)->GetValue()), wxColour(10, 20, 30, 40));
}

TEST_F(ObjectRowsTest, TheRowsShownFollowTheSelection)
{
    CRowsTestKind* second = AddObject(m_index, new CRowsTestKind, "Second", wxRect(5, 5, 10, 10));
    Show(m_object);
    EXPECT_EQ(m_inspector->GetShownObject(), m_object);
    wxPGProperty* idRow = Row("(ID)");
    // The same selection keeps the rows as they are.
    Show(m_object);
    EXPECT_EQ(Row("(ID)"), idRow);
    Show(second);
    EXPECT_EQ(m_inspector->GetShownObject(), second);
    EXPECT_EQ(Row("(ID)")->GetValueAsString(), "Second");
    // Nothing selected: the page's own rows.
    Show(nullptr);
    EXPECT_EQ(m_inspector->GetShownObject(), nullptr);
    EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName("(ID)"), nullptr);
    EXPECT_NE(m_inspector->GetPropertiesPage()->GetPropertyByName("Title"), nullptr);
    // Filling the inspector changes nothing in the project.
    m_inspector->UpdateSelection(&m_doc, m_index, m_object);
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ObjectRowsTest, TextPendingInTheEditorGoesToTheObjectItWasTypedFor)
{
    CRowsTestKind* second = AddObject(m_index, new CRowsTestKind, "Second", wxRect(5, 5, 10, 10));
    Show(m_object);
    Grid()->SelectProperty(Row("Caption"), true);
    wxTextCtrl* editor = wxDynamicCast(Grid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(editor);
    editor->ChangeValue("Typed");
    Grid()->EditorsValueWasModified();
    m_inspector->UpdateSelection(&m_doc, m_index, second);
    EXPECT_EQ(m_object->m_strCaption, "Typed");
    EXPECT_EQ(second->m_strCaption, "Hello");
}

TEST(EasingChoicesTest, ThirtyThreeEasingsWithTheirIndexesAsValues)
{
    wxPGChoices choices;
    EnumerateEasing(choices);
    ASSERT_EQ(choices.GetCount(), 33u);
    const struct
    {
        unsigned index;
        const char* label;
    } expected[] = {{0, "linear"},       {1, "swing"},         {2, "jswing"},          {3, "easeInQuad"},
                    {4, "easeOutQuad"},  {5, "easeInOutQuad"}, {6, "easeInCubic"},     {30, "easeInBounce"},
                    {31, "easeOutBounce"}, {32, "easeInOutBounce"}};
    for (const auto& e : expected)
    {
        EXPECT_EQ(choices.GetLabel(e.index), e.label);
        EXPECT_EQ(choices.GetValue(e.index), static_cast<int>(e.index));
    }
}
