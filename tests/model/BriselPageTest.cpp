// A new document, page item and page before anything is loaded.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <gtest/gtest.h>

TEST(BriselPage, NewPageHasTheDocumentedDefaults)
{
    // The page is a member of its item, so its back pointer has to be the address of this very
    // item. The expected values below are written out, so changing a default makes this test fail.
    CBriselPageItem item;
    const CBriselPage& page = item.m_Page;

    EXPECT_EQ(page.m_pPageItem, &item);
    EXPECT_EQ(page.m_sizePage, wxSize(994, 768));
    EXPECT_EQ(page.m_strFontFamily, "Arial");
    EXPECT_EQ(page.m_nFontSize, 10);
    EXPECT_EQ(page.m_strLineHeight, "1.1875");
    EXPECT_EQ(page.m_strExtension, "html");
    EXPECT_EQ(page.m_strCharset, "ISO-8859-1");
    EXPECT_EQ(page.m_strTheme, "cupertino");
    EXPECT_EQ(page.m_nDocType, 1);
    EXPECT_EQ(page.m_nUnderlineMode, 1);
    EXPECT_EQ(page.m_nJQueryVersion, 1);
    EXPECT_EQ(page.m_nPhpVersion, 1);
    EXPECT_EQ(page.m_nSiteMapPriority, 5);
    EXPECT_EQ(page.m_nSiteMapFrequency, 4);
    EXPECT_TRUE(page.m_bBreakpointsEnabled);
    EXPECT_EQ(page.m_nCurrentBreakpoint, -1);
    EXPECT_EQ(page.GetBackgroundColor(), wxColour(255, 255, 255));
    EXPECT_TRUE(page.m_arrObjects.empty());
    EXPECT_TRUE(page.m_arrUndo.empty());
}

TEST(BriselDoc, NewDocumentHasGreyCustomColoursAndNoWindows)
{
    CBriselDoc doc;
    // Entry i has all three parts at 16 * i, from black at 0 to (240, 240, 240) at 15.
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        EXPECT_EQ(doc.m_colCustom[i], wxColour(16 * i, 16 * i, 16 * i)) << i;
    EXPECT_TRUE(doc.m_arrPageItems.empty());
    // Compared with the constant, so raising the file version needs no change here.
    EXPECT_EQ(doc.m_nFileVersion, CBriselDoc::CurrentFileVersion);
    EXPECT_TRUE(doc.m_bIncludeVisibility);
    EXPECT_EQ(doc.m_nReserved1, 5);
    EXPECT_EQ(doc.m_nReserved2, 4);
}
