// How the number rows' editor steps a value: by the row's step, within its
// limits or wrapped round, from the typed number or else the row's value.
#include "controls/SpinEditor.h"

#include <gtest/gtest.h>

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <memory>

TEST(SpinEditor, EveryRowAskingForTheToolkitsSpinEditorGetsThisOne)
{
    // This call is what fills wxPGEditor_SpinCtrl. The checks after it come before this test calls
    // Install itself.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    ASSERT_NE(wxPGEditor_SpinCtrl, nullptr);
    EXPECT_NE(wxDynamicCast(wxPGEditor_SpinCtrl, CSpinEditor), nullptr);
    // Installing again keeps the one editor.
    const wxPGEditor* installed = wxPGEditor_SpinCtrl;
    CSpinEditor::Install();
    EXPECT_EQ(wxPGEditor_SpinCtrl, installed);
}

TEST(SpinEditor, StepsWithinTheRowsLimitsByItsStep)
{
    // A null limit or step means that the attribute is not set on the row. Negative steps go down,
    // and 10 or -10 stands for a page.
    struct Case
    {
        const char* what;
        bool isFloat;
        double value;
        const char* typed;
        int steps;
        const char* min;
        const char* max;
        const char* step;
        bool wrap;
        const char* expected;
    };
    const Case cases[] = {
        {"up one", false, 5, "5", 1, nullptr, nullptr, nullptr, false, "6"},
        {"down one below zero", false, 0, "0", -1, nullptr, nullptr, nullptr, false, "-1"},
        {"the typed number counts", false, 5, "42", 1, nullptr, nullptr, nullptr, false, "43"},
        {"no number typed: the value", false, 7, "abc", 1, nullptr, nullptr, nullptr, false, "8"},
        {"page up at the maximum", false, 95, "95", 10, "0", "100", nullptr, false, "100"},
        {"page down at the minimum", false, 3, "3", -10, "0", "100", nullptr, false, "0"},
        {"up at the maximum stays", false, 100, "100", 1, "0", "100", nullptr, false, "100"},
        {"wraps past the maximum", false, 100, "100", 1, "0", "100", nullptr, true, "0"},
        {"wraps past the minimum", false, 0, "0", -1, "0", "100", nullptr, true, "100"},
        {"by the row's step", false, 10, "10", 1, nullptr, nullptr, "5", false, "15"},
        {"tenths add up", true, 0.2, "0.2", 1, "-10", "10", "0.1", false, "0.3"},
        {"tenths down below zero", true, 0, "0", -3, "-10", "10", "0.1", false, "-0.3"},
        {"float at its maximum", true, 9.95, "9.95", 1, "-10", "10", "0.1", false, "10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<wxPGProperty> row;
        if (c.isFloat)
            row.reset(new wxFloatProperty("Row", "Row", c.value));
        else
            row.reset(new wxIntProperty("Row", "Row", static_cast<long>(c.value)));
        // ToCDouble reads the point as the decimal sign whatever the locale. The variant has the
        // row's own type, double or long.
        auto number = [&](const char* text) {
            double d = 0;
            wxString(text).ToCDouble(&d);
            return c.isFloat ? wxVariant(d) : wxVariant(static_cast<long>(d));
        };
        // An attribute without a value is left out rather than set to zero, because zero would be
        // a real limit.
        if (c.min)
            row->SetAttribute(wxPG_ATTR_MIN, number(c.min));
        if (c.max)
            row->SetAttribute(wxPG_ATTR_MAX, number(c.max));
        if (c.step)
            row->SetAttribute(wxPG_ATTR_SPINCTRL_STEP, number(c.step));
        if (c.wrap)
            row->SetAttribute(wxPG_ATTR_SPINCTRL_WRAP, true);
        wxString stepped;
        // Needs only a row, no grid or window. "42" typed over 5 gives 43, while "abc" falls back
        // to the value 7 and gives 8. From 95, ten steps would reach 105 and stop at 100; with
        // wrapping, one step up from 100 lands on 0. In doubles 0.2 + 0.1 is slightly more than
        // 0.3, so the text has to be rounded to match.
        ASSERT_TRUE(CSpinEditor::StepText(row.get(), c.typed, c.steps, stepped));
        EXPECT_EQ(stepped, c.expected);
    }
}
