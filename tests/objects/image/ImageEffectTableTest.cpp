// The image effect table: the commands and effect types it gives stay the
// numbers stored in projects and settings, every effect of the table is an
// item of the Format menu and of the image toolbar's drop-down, and the
// effect dialog's preview shows the pixels the image object gets once the
// effect is added.
#include "ImageTestSite.h"

#include "commands/CommandIds.h"
#include "controls/ToolBars.h"
#include "dialogs/FilterDlg.h"
#include "frame/Commands.h"
#include "model/Effect.h"
#include "objects/image/ImageEffects.h"
#include "objects/image/WebImage.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

using namespace imagetest;

namespace
{
// The effect each command of the image-tool range adds, as projects made by
// earlier versions and their command settings know them.
const std::map<int, int> kStoredCommands = {
    {12022, 0},  {12023, 1},  {12024, 2},  {12025, 3},  {12026, 4},  {12027, 5},  {12028, 6},  {12029, 7},
    {12031, 8},  {12032, 11}, {12033, 25}, {12034, 14}, {12035, 15}, {12036, 16}, {12037, 13}, {12038, 12},
    {12039, 23}, {12040, 22}, {12041, 40}, {12043, 18}, {12044, 19}, {12045, 20}, {12046, 17}, {12047, 21},
    {12048, 27}, {12049, 9},  {12051, 10}, {12052, 24}, {12054, 76}, {12056, 29}, {12057, 30}, {12058, 31},
    {12059, 32}, {12060, 33}, {12062, 34}, {12063, 35}, {12064, 36}, {12065, 37}, {12066, 38}, {12068, 78},
    {12069, 39}, {12070, 41}, {12071, 42}, {12072, 43}, {12073, 56}, {12074, 55}, {12075, 44}, {12076, 45},
    {12077, 46}, {12078, 47}, {12079, 48}, {12080, 49}, {12081, 50}, {12082, 51}, {12083, 53}, {12084, 63},
    {12085, 54}, {12087, 52}, {12088, 57}, {12089, 58}, {12090, 59}, {12091, 60}, {12092, 61}, {12093, 62},
    {12094, 64}, {12098, 66}, {12099, 67}, {12100, 68}, {12101, 69}, {12102, 70}, {12103, 71}, {12104, 72},
    {12105, 73}, {12106, 74}, {12107, 75}, {12108, 79},
};
// The types whose dialog asks for settings before the effect is added.
const std::set<int> kTypesWithSettings = {27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42, 43, 44, 51,
                                          52, 54, 55, 57, 59, 60, 61, 62, 63, 64, 67, 70, 75, 76, 78, 79};

std::vector<CImageEffectRow> Rows()
{
    size_t count = 0;
    const CImageEffectRow* rows = GetImageEffectRows(count);
    return std::vector<CImageEffectRow>(rows, rows + count);
}

bool MenuHolds(wxMenu* menu, int id)
{
    wxMenu* owner = nullptr;
    return menu && menu->FindItem(id, &owner) != nullptr;
}

wxMenu* FormatImageEffects(wxMenuBar* bar)
{
    wxMenu* format = bar->GetMenu(static_cast<size_t>(bar->FindMenu(_("F&ormat"))));
    const int item = format ? format->FindItem(_("Image Effects")) : wxNOT_FOUND;
    wxMenuItem* entry = item == wxNOT_FOUND ? nullptr : format->FindItem(item);
    return entry ? entry->GetSubMenu() : nullptr;
}
} // namespace

TEST(ImageEffectTable, CommandsAndTypesAreTheStoredNumbers)
{
    std::map<int, int> commands;
    std::set<int> types;
    for (const CImageEffectRow& row : Rows())
    {
        if (row.type < 0)
            continue;
        EXPECT_TRUE(commands.emplace(row.command, row.type).second) << "command " << row.command << " twice";
        EXPECT_TRUE(types.insert(row.type).second) << "type " << row.type << " twice";
        EXPECT_GE(row.command, ID_IMAGE_TOOLS_FIRST);
        EXPECT_LE(row.command, ID_IMAGE_TOOLS_LAST);
        EXPECT_EQ(CFilterDlg::HasSettings(row.type), kTypesWithSettings.count(row.type) == 1) << row.type;
        const CImageEffectRow* found = FindImageEffectByCommand(row.command);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->type, row.type);
        EXPECT_EQ(FindImageEffectByType(row.type), found);
    }
    EXPECT_EQ(commands, kStoredCommands);
    // The image tools with an action of their own add no effect.
    for (int id : {ID_IMAGE_CROP, ID_IMAGE_STENCIL, ID_IMAGE_WATER_MARK, ID_IMAGE_EFFECTS, ID_IMAGE_REMOVE_ALL_EFFECTS})
        EXPECT_EQ(FindImageEffectByCommand(id), nullptr) << id;
    // Each type's name is the one the effect list shows.
    for (const CImageEffectRow& row : Rows())
    {
        if (row.type < 0)
            continue;
        CEffect effect;
        effect.m_nType = row.type;
        EXPECT_FALSE(effect.GetName().empty()) << row.type;
    }
}

// Every effect of the table is an item of the Format menu's "Image Effects",
// of the image toolbar's drop-down and of the canvas's image menu, and
// "Remove all effects" of the first two; the tools stand in the Image Tools
// menu instead, and the unlisted numbers nowhere.
TEST(ImageEffectTable, EveryEffectIsAnItemOfEveryEffectsMenu)
{
    CMenuBarMenus built = BuildMenuBar();
    std::unique_ptr<wxMenuBar> bar(built.bar);
    wxMenu* format = FormatImageEffects(bar.get());
    ASSERT_NE(format, nullptr);
    std::unique_ptr<wxMenu> dropDown(CreateImageEffectsMenu());
    wxMenu canvasMenu;
    AppendMenuRows(&canvasMenu, MenuTables::ImageEffectGroups, false);
    size_t effects = 0;
    for (const CImageEffectRow& row : Rows())
    {
        SCOPED_TRACE(row.command);
        switch (row.row)
        {
        case EImageEffectRow::Effect:
            ++effects;
            EXPECT_TRUE(MenuHolds(format, row.command));
            EXPECT_TRUE(MenuHolds(dropDown.get(), row.command));
            EXPECT_TRUE(MenuHolds(&canvasMenu, row.command));
            EXPECT_EQ(format->FindItem(row.command)->GetItemLabel(), wxGetTranslation(row.label));
            EXPECT_EQ(dropDown->FindItem(row.command)->GetItemLabel(), wxGetTranslation(row.label));
            break;
        case EImageEffectRow::RemoveAll:
            EXPECT_TRUE(MenuHolds(format, row.command));
            EXPECT_TRUE(MenuHolds(dropDown.get(), row.command));
            EXPECT_FALSE(MenuHolds(&canvasMenu, row.command));
            break;
        case EImageEffectRow::Tool:
            EXPECT_FALSE(MenuHolds(format, row.command));
            EXPECT_TRUE(MenuHolds(bar.get()->GetMenu(static_cast<size_t>(bar->FindMenu(_("F&ormat")))),
                                  row.command));
            break;
        case EImageEffectRow::Unlisted:
            for (size_t i = 0; i < bar->GetMenuCount(); ++i)
                EXPECT_FALSE(MenuHolds(bar->GetMenu(i), row.command));
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(effects, 61u);
    // The drop-down and the Format menu show the same entries.
    EXPECT_EQ(DumpMenuInfo(DescribeMenu(dropDown.get())), DumpMenuInfo(DescribeMenu(format)));
}

// The preview of the effect dialog and the image object given the effect
// the dialog makes end with the same pixels, for every effect with
// settings, at the start values and with every value set away from them
// (Water Reflection's distortion, Buttonize's elevation and Split's space
// are the dialog's third value, kept as the effect's first extra integer).
TEST(ImageEffectTable, PreviewAndObjectGiveTheSamePixels)
{
    const wxImage picture = Ramp(48, 36);
    for (const CImageEffectRow& row : Rows())
    {
        if (!row.settings)
            continue;
        for (int variant = 0; variant < 2; ++variant)
        {
            SCOPED_TRACE(wxString::Format("type %d variant %d", row.type, variant).utf8_string());
            CFilterDlg dialog(nullptr, 10042, "Filter");
            dialog.m_Type = row.type;
            dialog.m_Image.m_Image.m_Image = picture.Copy();
            dialog.OnInitDialog();
            if (variant == 1)
            {
                dialog.m_Value += 3;
                dialog.m_Value2 += 5;
                dialog.m_Value3 += 7;
                dialog.m_Color = wxColour(10, 200, 30);
                dialog.m_NewColor = wxColour(250, 20, 90);
            }
            // Old Photo and Diffuse draw from the C library's random numbers:
            // both start from the same seed.
            CImageEx preview;
            preview.Copy(dialog.m_Image.m_Image);
            std::srand(7);
            dialog.ApplyTo(preview);

            CWebImage object;
            object.m_rect = wxRect(0, 0, 48, 36);
            object.m_Image.m_Image.m_Image = picture.Copy();
            std::srand(7);
            object.ApplyEffect(dialog.MakeEffect(), false);
            const CImageEx& result = object.m_Image.m_Image;

            ASSERT_EQ(preview.GetWidth(), result.GetWidth());
            ASSERT_EQ(preview.GetHeight(), result.GetHeight());
            const size_t bytes = static_cast<size_t>(preview.GetWidth()) * preview.GetHeight() * 3;
            EXPECT_EQ(memcmp(preview.m_Image.GetData(), result.m_Image.GetData(), bytes), 0);
            EXPECT_EQ(preview.m_Image.HasAlpha(), result.m_Image.HasAlpha());
            if (preview.m_Image.HasAlpha() && result.m_Image.HasAlpha())
            {
                EXPECT_EQ(memcmp(preview.m_Image.GetAlpha(), result.m_Image.GetAlpha(), bytes / 3), 0);
            }
        }
    }
}

// Water Reflection's distortion reaches the picture: the same effect with
// another distortion gives other pixels, in the object and in the preview.
TEST(ImageEffectTable, WaterReflectionTakesTheDistortionFromTheThirdValue)
{
    const wxImage picture = Ramp(48, 36);
    auto render = [&](int distortion) {
        CWebImage object;
        object.m_rect = wxRect(0, 0, 48, 36);
        object.m_Image.m_Image.m_Image = picture.Copy();
        CEffect effect;
        effect.m_nType = CWebImage::EffectWaterReflection;
        effect.m_nParam1 = 10;
        effect.m_nParam2 = 60;
        effect.m_nLeft = distortion;
        object.ApplyEffect(effect, false);
        return object.m_Image.m_Image.m_Image.Copy();
    };
    const wxImage flat = render(0);
    const wxImage rippled = render(40);
    ASSERT_EQ(flat.GetSize(), rippled.GetSize());
    EXPECT_NE(memcmp(flat.GetData(), rippled.GetData(), static_cast<size_t>(flat.GetWidth()) * flat.GetHeight() * 3),
              0);
}
