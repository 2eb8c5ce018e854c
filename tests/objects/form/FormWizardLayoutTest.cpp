// Finishing the form wizard: the listed controls laid out inside the form,
// labels in a left column, hidden fields in the form's list, the processing
// code beside the form. Text extents come from a fixed table so that the
// geometry does not depend on the installed fonts.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/FormWizardLayout.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebHiddenField.h"
#include "objects/form/WebLabel.h"
#include "objects/script/WebHtml.h"
#include "objects/text/WebText.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <map>
#include <memory>

namespace
{
// A document with one page and a form on it. Tests hand over controls through Build and look at
// them again through Objects().
struct CLayoutPage
{
    CBriselDoc doc;
    // Members are initialised in order of declaration, so doc must stay above item, whose
    // initialiser already uses it.
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    CWebForm* form = nullptr;

    explicit CLayoutPage(const wxRect& rect)
    {
        form = new CWebForm(rect);
        doc.Add(item, form);
    }
    ~CLayoutPage()
    {
        for (CBriselPageItem* node : doc.m_arrPageItems)
            delete node;
        // The body runs before doc itself is destroyed; clearing the list leaves no pointers to
        // the nodes just deleted.
        doc.m_arrPageItems.clear();
    }
    std::vector<CBriselObject*>& Objects() { return item->m_Page.m_arrObjects; }
};

// Makes a text measurer from a fixed table. A text that isn't listed measures 0 by 0, so a missing
// entry shows up as a wrong position and not as an error.
CFormWizardLayout::Measure Table(const std::map<wxString, wxSize>& extents)
{
    // The map is captured by copy because callers pass a temporary, which is gone before the
    // returned function might be called.
    return [extents](const wxString& text) {
        auto it = extents.find(text);
        return it == extents.end() ? wxSize(0, 0) : it->second;
    };
}
} // namespace

TEST(FormWizardLayout, LabelsAndControlsInTheirColumnsAndTheFormGrows)
{
    // The form starts smaller than its contents, so both its width and its height have to grow.
    CLayoutPage page(wxRect(100, 50, 100, 50));
    auto* box = new CWebEditbox(wxRect(0, 0, 200, 25));
    auto* submit = new CWebButton(wxRect(0, 0, 96, 25), CWebButton::PushButton);
    std::vector<CFormWizardLayout::SRow> rows = {{box, "Name:"}, {submit, ""}};
    CWebHtml* code = CFormWizardLayout::Build(page.form, rows, "", Table({{"Name:", {40, 16}}}), nullptr);
    EXPECT_EQ(code, nullptr);
    // Build empties the list: the controls now belong to the page, as the pointer comparisons
    // below show.
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(page.Objects().size(), 4u); // form, label, edit box, button, in stacking order
    auto* label = wxDynamicCast(page.Objects()[1], CWebText);
    ASSERT_NE(label, nullptr);
    // The first row starts 10 right of and 15 below the form's corner: 100 + 10 and 50 + 15.
    EXPECT_EQ(label->m_rect.GetTopLeft(), wxPoint(110, 65));
    // The measured 40 plus 10 of slack.
    EXPECT_EQ(label->m_rect.width, 50);
    EXPECT_EQ(page.Objects()[2], box);
    // The control column starts 5 after the label: 110 + 50 + 5 = 165. The control keeps its own
    // size and gives up only its position.
    EXPECT_EQ(box->m_rect, wxRect(165, 65, 200, 25));
    EXPECT_EQ(page.Objects()[3], submit);
    // The next row lies one control height and a gap of 5 lower: 65 + 25 + 5 = 95. With an empty
    // label the button still goes in the control column, and no text object is made for it.
    EXPECT_EQ(submit->m_rect, wxRect(165, 95, 96, 25));
    // The form ends 20 past the widest control and 20 below the last: 165 + 200 + 20 - 100 = 285
    // wide, 95 + 25 + 20 - 50 = 90 high.
    EXPECT_EQ(page.form->m_rect, wxRect(100, 50, 285, 90));
    // The child list follows the stacking order, with the label that Build made placed before its
    // edit box.
    EXPECT_EQ(page.form->m_arrChildIDs,
              (std::vector<int>{label->m_nObjectID, box->m_nObjectID, submit->m_nObjectID}));
    for (CBriselObject* child : {static_cast<CBriselObject*>(label), static_cast<CBriselObject*>(box),
                                 static_cast<CBriselObject*>(submit)})
        EXPECT_EQ(child->m_nContainerID, page.form->m_nObjectID);
}

TEST(FormWizardLayout, LabelRowsHiddenFieldsAndProcessingCode)
{
    struct SCase
    {
        const char* name;
        int formWidth;
        int labelWidth;
        int expectedWidth;
    };
    // A label of 150 needs 150 + 25 = 175. The form of 100 grows to that, while the form of 200
    // keeps its width, so layout widens but doesn't shrink.
    for (const SCase& c : {SCase{"label reaches past the form", 100, 150, 175},
                           SCase{"label fits", 200, 150, 200}})
    {
        SCOPED_TRACE(c.name);
        CLayoutPage page(wxRect(10, 10, c.formWidth, 60));
        auto* hidden = new CWebHiddenField;
        // The bar and the backslash could be mistaken for marks of the stored entry, which holds
        // name and value in one string; Split has to return both unchanged.
        hidden->m_name = "form|type";
        hidden->m_value = "a\\b";
        std::vector<CFormWizardLayout::SRow> rows = {{new CWebLabel, "Tell us"}, {hidden, "ignored"},
                                                     {new CWebLabel, ""}};
        CWebHtml* code = CFormWizardLayout::Build(page.form, rows, "<?php $x = 1; ?>",
                                                  Table({{"Tell us", {c.labelWidth, 18}}}), nullptr);
        // One text for the labelled row; the empty label row takes space only.
        ASSERT_EQ(page.Objects().size(), 3u);
        auto* text = wxDynamicCast(page.Objects()[1], CWebText);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_rect.GetTopLeft(), wxPoint(20, 25));
        EXPECT_EQ(page.form->m_rect.width, c.expectedWidth);
        EXPECT_EQ(page.form->m_rect.height, 60) << "label rows never make the form taller";
        // The hidden field becomes an entry in the form's list and not an object on the page; its
        // row label "ignored" appears nowhere.
        ASSERT_EQ(page.form->m_arrHiddenFields.size(), 1u);
        wxString name, value;
        ASSERT_TRUE(CHiddenFieldCodec::Split(page.form->m_arrHiddenFields[0], name, value));
        EXPECT_EQ(name, "form|type");
        EXPECT_EQ(value, "a\\b");
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(page.Objects()[2], code);
        // The code stands 4 to the right of the form's final width, so it has to be placed after
        // the form has grown: x is 189 in the first case and 214 in the second.
        EXPECT_EQ(code->m_rect, wxRect(10 + c.expectedWidth + 4, 10, 105, 100));
        EXPECT_EQ(code->m_nType, CWebHtml::TypeStartOfPage);
        EXPECT_EQ(code->m_strDescription, "Form Processor");
        EXPECT_EQ(code->m_strHtml, "<?php $x = 1; ?>");
        EXPECT_EQ(code->m_nContainerID, -1) << "the code is no child of the form";
        EXPECT_TRUE(code->GetHTMLCode(true).empty()) << "a page-place snippet writes nothing where it stands";
    }
}

TEST(FormWizardLayout, EmptyListLeavesTheFormAsDrawn)
{
    CLayoutPage page(wxRect(5, 5, 120, 80));
    std::vector<CFormWizardLayout::SRow> rows;
    // With no rows the margins aren't applied either, so the form keeps its size; with empty code
    // text no snippet is made and the result is null.
    EXPECT_EQ(CFormWizardLayout::Build(page.form, rows, "", Table({}), nullptr), nullptr);
    EXPECT_EQ(page.Objects().size(), 1u);
    EXPECT_EQ(page.form->m_rect, wxRect(5, 5, 120, 80));
    EXPECT_TRUE(page.form->m_arrChildIDs.empty());
}

// The snippet's record after the common one, and its output at its place.
TEST(FormWizardLayout, SnippetRecordRoundTripsAndWritesItsPlaces)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    auto* html = new CWebHtml(wxRect(1, 2, 30, 40));
    doc.Add(item, html);
    html->m_strHtml = "<p>x</p>";
    html->m_strDescription = "note";
    html->m_nOverflow = 3;
    html->m_nType = CWebHtml::TypeDiv;
    EXPECT_EQ(html->GetName(), "Html");
    const wxString div = html->GetHTMLCode(true);
    EXPECT_TRUE(div.StartsWith("<!-- note -->\r\n<div id=\"")) << div;
    // The position is still a placeholder in this output, so the test matches $LEFT$ and not the
    // rectangle's 1. Overflow 3 comes out as auto.
    EXPECT_NE(div.Find("position:absolute;overflow:auto;left:$LEFT$px"), wxNOT_FOUND) << div;
    EXPECT_TRUE(div.EndsWith("<p>x</p></div>")) << div;
    // Without the div only the description comment and the raw HTML are left. This is also the
    // type that the snapshot below stores.
    html->m_nType = CWebHtml::TypeNoDiv;
    EXPECT_EQ(html->GetHTMLCode(true), "<!-- note -->\r\n<p>x</p>");

    item->m_Page.m_pUndoDoc = &doc;
    // The snapshot stream is the caller's to free, and it must outlive the Load that reads from
    // it.
    std::unique_ptr<wxMemoryOutputStream> stored(item->m_Page.StoreSnapshot());
    ASSERT_NE(stored, nullptr);
    // Loading into a page of another document keeps the original object from being mistaken for
    // the one read back.
    CBriselDoc copyDoc;
    CBriselPageItem* copy = gentest::AddNode(copyDoc, nullptr, "index", 1);
    copy->m_Page.m_pUndoDoc = &copyDoc;
    copy->m_Page.Load(stored.get());
    CWebHtml* read = nullptr;
    for (CBriselObject* object : copy->m_Page.m_arrObjects)
        if (!read)
            read = wxDynamicCast(object, CWebHtml);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_strHtml, "<p>x</p>");
    EXPECT_EQ(read->m_strDescription, "note");
    EXPECT_EQ(read->m_nOverflow, 3);
    EXPECT_EQ(read->m_nType, CWebHtml::TypeNoDiv);
    // Both documents had their nodes added by hand, so both are emptied the way CLayoutPage does
    // it.
    for (CBriselDoc* owner : {&doc, &copyDoc})
    {
        for (CBriselPageItem* node : owner->m_arrPageItems)
            delete node;
        owner->m_arrPageItems.clear();
    }
}
