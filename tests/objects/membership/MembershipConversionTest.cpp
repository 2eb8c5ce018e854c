// The label texts a membership kind's conversion into a form places: on the
// page and in the form, in the given font, colours and alignment, with the
// page's own defaults left as they were.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"
#include "objects/membership/MembershipConversion.h"
#include "objects/text/WebText.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/richtext/richtextbuffer.h>

// Runs one conversion call per table row and reads the result at three levels: the label object,
// its character style and its paragraph.
TEST(MembershipConversion, AddTextObjectPlacesALabelIntoTheForm)
{
    // Alignments 0, 1 and 2 show as left, centre and right; 3 and -1 show as left. A null back
    // colour stands for a transparent label.
    const struct
    {
        int alignment;
        wxTextAttrAlignment shown;
        wxColour back;
    } kCases[] = {
        {0, wxTEXT_ALIGNMENT_LEFT, wxNullColour},       {1, wxTEXT_ALIGNMENT_CENTRE, wxColour(10, 20, 30)},
        {2, wxTEXT_ALIGNMENT_RIGHT, wxNullColour},      {3, wxTEXT_ALIGNMENT_LEFT, wxColour(255, 255, 255)},
        {-1, wxTEXT_ALIGNMENT_LEFT, wxNullColour},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.alignment);
        // A new document for each row keeps the object count below at two: the form and its label.
        CBriselDoc doc;
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, "login", 1);
        // These defaults differ from the label's font, size and colour, so a label that took them,
        // or a call that left its own values in the page, would fail below.
        item->m_Page.m_strFontFamily = "DejaVu Serif";
        item->m_Page.m_nFontSize = 9;
        item->m_Page.m_colText = wxColour(1, 2, 3);
        CWebForm* form = new CWebForm(wxRect(10, 10, 300, 200));
        doc.Add(item, form);
        AddTextObject(&doc, nullptr, item, form, wxRect(20, 30, 120, 24), c.alignment, 14, "DejaVu Sans",
                      "User name:", wxColour(200, 0, 0), c.back);

        ASSERT_EQ(item->m_Page.m_arrObjects.size(), 2u);
        // The label was added after the form, so it is the last object. wxDynamicCast gives null
        // for another class, which the assertion catches before the pointer is used.
        CWebText* label = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebText);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->m_rect.GetTopLeft(), wxPoint(20, 30));
        EXPECT_EQ(label->m_nContainerID, form->m_nObjectID);
        EXPECT_TRUE(form->IsFormObject(label->m_nObjectID));
        // The number is kept as given, even where it has no paragraph alignment of its own: 3
        // stays 3 here while the paragraph is shown left.
        EXPECT_EQ(label->m_nHorizontalAlign, c.alignment);
        if (c.back.IsOk())
        {
            EXPECT_EQ(label->m_nFillType, FillSolid);
            EXPECT_EQ(label->m_colFill, c.back);
        }
        else
            EXPECT_EQ(label->m_nFillType, FillTransparent);
        EXPECT_EQ(label->GetText().Trim(), "User name:");
        wxRichTextBuffer& buffer = label->GetBuffer();
        wxRichTextAttr style;
        // Position 1 lies inside "User name:", so this reads the style of the characters
        // themselves.
        ASSERT_TRUE(buffer.GetStyle(1, style));
        EXPECT_EQ(style.GetFontFaceName(), "DejaVu Sans");
        EXPECT_EQ(style.GetFontSize(), 14);
        EXPECT_EQ(style.GetTextColour(), wxColour(200, 0, 0));
        EXPECT_FALSE(style.GetFontWeight() == wxFONTWEIGHT_BOLD);
        // Alignment is read from the paragraph's own attributes, not from the character style
        // above.
        wxRichTextParagraph* paragraph = buffer.GetParagraphAtPosition(0);
        ASSERT_NE(paragraph, nullptr);
        EXPECT_EQ(paragraph->GetAttributes().GetAlignment(), c.shown);
        // The page's defaults are as they were.
        EXPECT_EQ(item->m_Page.m_strFontFamily, "DejaVu Serif");
        EXPECT_EQ(item->m_Page.m_nFontSize, 9);
        EXPECT_EQ(item->m_Page.m_colText, wxColour(1, 2, 3));
    }
}
