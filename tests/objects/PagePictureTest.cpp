// Which objects the zoomed canvas draws through a picture at the page's
// size: the kind says itself whether it draws text straight on the canvas,
// so a kind made from another (an extension's menu) is drawn as its parent
// is, under its own class name.
#include "objects/PagePicture.h"
#include "objects/image/WebImage.h"
#include "objects/media/WebYouTube.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebTabMenu.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A kind of its own class, made from the menu bar (not made by name, so
// that no project is read into it).
class CTestBrandMenu : public CWebMenuBar
{
    wxDECLARE_ABSTRACT_CLASS(CTestBrandMenu);
};
wxIMPLEMENT_ABSTRACT_CLASS(CTestBrandMenu, CWebMenuBar);
} // namespace

TEST(PagePicture, TheKindSaysWhetherItIsDrawnAsAPagePicture)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CBriselObject> object;
        bool picture;
    };
    Case cases[] = {
        {"menu bar", std::make_unique<CWebMenuBar>(), true},
        {"tab menu", std::make_unique<CWebTabMenu>(), true},
        {"a kind made from the menu bar", std::make_unique<CTestBrandMenu>(), true},
        {"text", std::make_unique<CWebText>(), false},
        {"picture", std::make_unique<CWebImage>(), false},
        {"video service", std::make_unique<CWebYouTube>(), false},
    };
    ASSERT_NE(cases[2].object->GetClassInfo(), cases[0].object->GetClassInfo());
    for (const Case& c : cases)
        EXPECT_EQ(IsDrawnAsPagePicture(*c.object), c.picture) << c.name;
}
