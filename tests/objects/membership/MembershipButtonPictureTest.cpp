// The button picture of the membership forms is the object's one file: the
// asset list names it, a new name reaches the field, and a copy of the
// object names its own field.
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Returns the checks as a closure instead of running them, so that five unrelated kinds fit into
// one list of a single type. Kind needs a constructor from a wxRect and a public m_strButtonImage,
// besides the asset calls.
template <class Kind>
std::function<void()> Check(const char* name)
{
    return [name] {
        SCOPED_TRACE(name);
        Kind kind(wxRect(0, 0, 300, 200));
        EXPECT_EQ(kind.GetAssetCount(), 0) << "no picture, no file";
        kind.m_strButtonImage = "/pictures/go.png";
        ASSERT_EQ(kind.GetAssetCount(), 1);
        EXPECT_EQ(kind.GetAssetFileName(0), "/pictures/go.png");
        EXPECT_EQ(kind.GetAssetFileName(1), "");
        // The flag is lowered first, so that the true read below comes from the SetAssetFileName
        // call and not from earlier steps.
        kind.SetModifiedAssets(false);
        wxString moved = "/moved/go.png";
        kind.SetAssetFileName(0, moved);
        EXPECT_EQ(kind.m_strButtonImage, moved);
        EXPECT_TRUE(kind.m_bAssetsModified);
        wxString ignored = "/nowhere.png";
        // Index 1 is past the one asset, so the name is dropped and the field keeps
        // "/moved/go.png".
        kind.SetAssetFileName(1, ignored);
        EXPECT_EQ(kind.m_strButtonImage, moved);

        // The caller owns what Clone returns. The new name goes in through the base pointer, and
        // the cast back holds because a clone is of the same Kind.
        std::unique_ptr<CBriselObject> copy(kind.Clone(nullptr, nullptr));
        ASSERT_TRUE(copy);
        wxString again = "/copy/go.png";
        copy->SetAssetFileName(0, again);
        EXPECT_EQ(static_cast<Kind&>(*copy).m_strButtonImage, again);
        EXPECT_EQ(kind.m_strButtonImage, moved) << "the copy's new name stays the copy's";
    };
}
} // namespace

TEST(MembershipButtonPicture, IsTheFormsOneFile)
{
    for (const auto& check : {Check<CZizUvudizaLogin>("login"), Check<CZizUvudizaSignup>("sign-up"),
                              Check<CZizUvudizaEditProfile>("edit profile"),
                              Check<CZizUvudizaChangePassword>("change password"),
                              Check<CZizUvudizaPasswordRecovery>("password recovery")})
        check();
}
