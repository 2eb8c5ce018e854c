// What a page object answers for the optional operations its kind does not
// provide, so that every caller may ask every kind.
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>

namespace
{
// A kind that only places itself differently.
class CPlacedObject : public CBriselObject
{
public:
    wxRect GetPosition() override { return wxRect(1, 2, 3, 4); }
};
} // namespace

// The object is built from a rectangle alone, so the answers come from the base class.
// HasAnimations is the one flag here that answers true.
TEST(DefaultOperations, KindWithoutFeaturesAnswersNeutrally)
{
    CBriselObject object(wxRect(5, 6, 70, 80));
    EXPECT_EQ(object.GetName(), "Unknown");
    EXPECT_EQ(object.GetImageIndex(), 0);
    EXPECT_EQ(object.GetAssetCount(), 0);
    EXPECT_EQ(object.GetURLCount(), 0);
    EXPECT_FALSE(object.IncludeTheme());
    EXPECT_EQ(object.GetTheme(), "");
    EXPECT_FALSE(object.HasEvents());
    EXPECT_TRUE(object.HasAnimations());
    EXPECT_EQ(object.GetCustomStyle(), "");
    EXPECT_EQ(object.GetInsideTag(), "");
    EXPECT_EQ(object.GetCSS(), "");
    EXPECT_EQ(object.GetPosition(), wxRect(5, 6, 70, 80));
    EXPECT_EQ(object.GetRealRect(), wxRect(5, 6, 70, 80));
    // IncludeResource fills a list the caller passes in, so the neutral answer is to add nothing
    // to it.
    wxArrayString files;
    object.IncludeResource(files);
    EXPECT_TRUE(files.IsEmpty());
}

TEST(DefaultOperations, FilesAndLinksOfAnyIndexAreEmptyAndStayUnchanged)
{
    CBriselObject object;
    // With an asset count of 0, all three indexes are out of range: below the start, the first,
    // and well past the end. Getters and setters must bear each of them.
    for (int index : {-1, 0, 3})
    {
        EXPECT_EQ(object.GetAssetFileName(index), "") << index;
        EXPECT_EQ(object.GetURL(index), "") << index;
        wxString text = "x.png";
        object.SetAssetFileName(index, text);
        object.SetURL(index, text);
        EXPECT_EQ(object.GetAssetFileName(index), "") << index;
        EXPECT_EQ(object.GetURL(index), "") << index;
    }
}

TEST(DefaultOperations, StoredFieldsAreReadAndWrittenPlainly)
{
    CBriselObject object;
    // Cleared first, so that the flag checked below can only have been raised by SetAngle.
    object.m_bRenderDirty = false;
    object.SetAngle(30);
    EXPECT_EQ(object.m_nAngle, 30);
    EXPECT_TRUE(object.m_bRenderDirty);

    object.SetHorizontalAlign(2);
    object.SetVerticalAlign(1);
    EXPECT_EQ(object.GetHorizontalAlign(), 2);
    EXPECT_EQ(object.GetVerticalAlign(), 1);
    object.m_nOpacity = 40;
    EXPECT_EQ(object.GetOpacity(), 40);

    // One call moves both flags together, in either direction.
    object.SetModifiedAssets(true);
    EXPECT_TRUE(object.m_bAssetsModified);
    EXPECT_TRUE(object.m_bFilesModified);
    object.SetModifiedAssets(false);
    EXPECT_FALSE(object.m_bAssetsModified);
    EXPECT_FALSE(object.m_bFilesModified);

    object.SetResizing(true);
    EXPECT_TRUE(object.m_bResizing);
    object.SetResizing(false);
    EXPECT_FALSE(object.m_bResizing);
}

TEST(DefaultOperations, RealRectangleFollowsAnOverriddenPosition)
{
    CPlacedObject object;
    // The stored rectangle differs from what the override returns, so the result shows that
    // GetRealRect asks GetPosition and does not read m_rect.
    object.m_rect = wxRect(10, 10, 10, 10);
    EXPECT_EQ(object.GetRealRect(), wxRect(1, 2, 3, 4));
}
