// The program's own icons, built into the program: every name the windows ask
// for resolves to a picture of the size its place needs.
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "commands/CommandRegistry.h"
#include "controls/BriselArtProvider.h"
#include "controls/EmbeddedImages.h"
#include "controls/ObjectsImageList.h"
#include "objects/KindRegistry.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/textfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace
{
// The object-kind list, in the order of the kinds' image indexes.
const char* const kObjectKindIcons[] = {
    "item_png", "toolbox_text_png", "toolbox_line_png", "toolbox_image_png", "toolbox_shape_png",
    "toolbox_marquee_png", "toolbox_table_png", "toolbox_form_png", "toolbox_button_png",
    "toolbox_checkbox_png", "toolbox_radio_png", "toolbox_editbox_png", "toolbox_textarea_png",
    "toolbox_combobox_png", "toolbox_fileupload_png", "toolbox_html_png", "toolbox_bookmark_png",
    "toolbox_iframe_png", "toolbox_flash_png", "toolbox_youtube_png", "toolbox_audiovideo_png",
    "toolbox_imagemap_png", "toolbox_logo_png", "toolbox_menubar_png", "toolbox_navbar_png",
    "toolbox_textmenu_png", "toolbox_gomenu_png", "toolbox_slidemenu_png", "toolbox_layer_png",
    "toolbox_filepublisher_png", "toolbox_rollover_png", "toolbox_slideshow_png", "toolbox_rssfeed_png",
    "toolbox_script_png", "toolbox_gallery_png", "toolbox_masterpage_png", "toolbox_extension_png",
    "toolbox_newsviewer_png", "toolbox_drawline_png", "toolbox_polygon_png", "toolbox_curve_png",
    "toolbox_closedcurve_png", "toolbox_scribble_png", "toolbox_paypal_png", "toolbox_tabmenu_png",
    "toolbox_photoalbum_png", "toolbox_cssmenu_png", "toolbox_contentplaceholder_png",
    "toolbox_captcha_png", "toolbox_jquery_accordion_png", "toolbox_jquery_autocomplete_png",
    "toolbox_jquery_button_png", "toolbox_jquery_datepicker_png", "toolbox_jquery_dialog_png",
    "toolbox_jquery_progressbar_png", "toolbox_jquery_slider_png", "toolbox_jquery_tabs_png",
    "toolbox_megamenu_png", "toolbox_jquery_menu_png", "toolbox_jquery_spinner_png",
    "toolbox_jquery_tooltip_png", "toolbox_sitesearch_png", "toolbox_carousel_png", "toolbar_group_png",
    "toolbox_rollovertext_png", "toolbox_protectadmin_png", "toolbox_protectchangepassword_png",
    "toolbox_protecteditprofile_png", "toolbox_protectlogin_png", "toolbox_protectloginname_png",
    "toolbox_protectlogout_png", "toolbox_protectpasswordrecovery_png", "toolbox_protectprotectpage_png",
    "toolbox_protectsignup_png", "toolbox_protectsinglepageprotect_png", "toolbox_protectuserredirect_png",
    "toolbox_vimeo_png", "toolbox_timer_png", "toolbox_panelmenu_png", "toolbox_pageheader_png",
    "toolbox_pagefooter_png", "toolbox_blog_png"};

// Toolbox items that the object-kind list does not hold.
const char* const kToolboxOnlyIcons[] = {"toolbox_formwizard_png", "toolbox_html5_audio_png",
                                         "toolbox_html5_video_png", "toolbox_wrappingtext_png",
                                         "toolbox_textmenu"};

// Checked at 32 pixels, while the other tables are checked at 16. Several of these have a 16 pixel
// counterpart under a name of its own in kSmallIcons, such as toolbar_cut_small_png for
// toolbar_cut_png.
const char* const kMainToolbarIcons[] = {
    "toolbar_new_project_png", "toolbar_open_project_png", "toolbar_save_project_png", "toolbar_cut_png",
    "toolbar_copy_png", "toolbar_paste_png", "toolbar_undo_png", "toolbar_redo_png",
    "toolbar_animations_png", "toolbar_events_png", "toolbar_large_link_png", "toolbar_preview_png",
    "toolbar_publish_png", "toolbar_formatting_png", "toolbar_objects_png", "toolbar_rulers_png",
    "toolbar_toolbox_png", "toolbar_sitemanager_png", "toolbar_properties_png"};

// Format and image toolbars, menus, the object manager's and breakpoint
// bar's tools, the site file lists: all 16x16.
const char* const kSmallIcons[] = {
    "toolbar_bold", "toolbar_italic", "toolbar_underline", "toolbar_textcolor_png", "toolbar_bkcolor_png",
    "toolbar_left", "toolbar_center", "toolbar_right", "toolbar_justify", "toolbar_unorderedlist_png",
    "toolbar_orderedlist_png", "toolbar_decreaseindent_png", "toolbar_increaseindent_png",
    "toolbar_rotateleft_png", "toolbar_rotateright_png", "toolbar_fliphorizontal_png",
    "toolbar_flipvertical_png", "toolbar_morecontrast_png", "toolbar_lesscontrast_png",
    "toolbar_morebrightness_png", "toolbar_lessbrightness_png", "toolbar_huesaturation_png",
    "toolbar_crop_png", "toolbar_resample_png", "toolbar_slice_png", "toolbar_stencil_png",
    "toolbar_watermark_png", "toolbar_effects_png",
    "toolbar_new_project_small_png", "toolbar_open_project_small_png", "toolbar_save_small_png",
    "toolbar_publish_small_png", "toolbar_preview_small_png", "toolbar_undo_small_png",
    "toolbar_redo_small_png", "toolbar_cut_small_png", "toolbar_copy_small_png", "toolbar_paste_small_png",
    "toolbar_animations_small_png", "toolbar_events_small_png", "toolbar_delete", "toolbar_refresh_png",
    "item_new_png", "toolbar_page_newfromtemplate_png", "page_copy_png", "toolbar_page_rename_png",
    "toolbar_timeline_png", "toolbar_errorreports_png", "toolbar_pageweight_png", "toolbox_pointer",
    "toolbar_bullet", "toolbar_copyright", "toolbar_euro", "toolbar_pound", "toolbar_registered",
    "toolbar_trademark", "toolbar_yen", "toolbar_fonts", "toolbar_styles",
    "toolbar_table_insertrowscolumns_png", "toolbar_table_merge_png", "toolbar_table_split_png",
    "toolbar_table_deletecolumn_png", "toolbar_table_deleterow_png", "toolbar_ungroup_png",
    "toolbar_guidesettings_png", "toolbar_editpoints_png", "toolbar_align_left_png",
    "toolbar_align_center_png", "toolbar_align_right_png", "toolbar_align_top_png",
    "toolbar_align_middle_png", "toolbar_align_bottom_png", "toolbar_align_across", "toolbar_align_down",
    "toolbar_align_width_png", "toolbar_align_height_png", "toolbar_align_both_png",
    "toolbar_movetofront_png", "toolbar_movetoback_png", "toolbar_moveforward_png",
    "toolbar_moveback_png", "toolbar_hide_png", "toolbar_delete_png", "toolbar_sitemap",
    "toolbar_link_png", "toolbar_preferences_png", "toolbar_animationmanager_png",
    "toolbar_assetmanager_png", "toolbar_extensionmanager_png", "toolbar_thememanager_png",
    "toolbar_searchsettings_png", "rwd_add_png", "rwd_manage_png", "folder_png", "item_link_png",
    "nopublish_png", "nopublish_folder_png"};

// The picture of a name at 1x and 2x: its size, a transparent ground, and a
// drawing on it. The pictures are line drawings, so "drawn" is a few inked
// pixels and a clear ground rather than a filled tile.
void ExpectPicture(const wxString& name, int size)
{
    SCOPED_TRACE(name.ToStdString());
    // The size given is the one at 1x, so a 16 pixel icon is checked at 16 and 32 pixels and a 32
    // pixel icon at 32 and 64.
    for (int scale : {1, 2})
    {
        SCOPED_TRACE(scale);
        const int pixels = size * scale;
        const wxBitmap bitmap = GetEmbeddedBitmap(name, scale);
        // A failed ASSERT leaves only this function. The caller goes on with its next name, so one
        // run reports every icon that fails.
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(pixels, bitmap.GetWidth());
        EXPECT_EQ(pixels, bitmap.GetHeight());
        const wxImage image = GetEmbeddedImage(name, scale);
        ASSERT_TRUE(image.IsOk());
        // GetAlpha may be called only on an image that has an alpha channel, so this has to stop
        // the function before the loops.
        ASSERT_TRUE(image.HasAlpha()) << "icons are drawn on a transparent ground";
        int inked = 0, clear = 0;
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x)
            {
                // Each comparison adds 0 or 1. Pixels with an alpha from 1 to 127, as at smoothed
                // edges, count neither as inked nor as clear.
                inked += image.GetAlpha(x, y) >= 128;
                clear += image.GetAlpha(x, y) == 0;
            }
        // The limits grow with the area: at 16 pixels at least 6 of 256 must be inked and 64
        // clear, at 32 pixels 25 and 256 of 1024.
        EXPECT_GE(inked, pixels * pixels / 40) << "something is drawn";
        EXPECT_GE(clear, pixels * pixels / 4) << "on a transparent ground";
        // Catches a picture with a filled background, which would cover the corner.
        EXPECT_EQ(0, image.GetAlpha(0, 0)) << "the corner is ground";
    }
}

// Lets the plain string tables above use ExpectPicture, which takes a wxString.
void ExpectIcon(const char* name, int size)
{
    ExpectPicture(wxString::FromUTF8(name), size);
}

// Every string literal of the program's sources that names an icon by the
// naming rule of the icons ("..._png", "toolbar_...", "toolbox_..."), with
// the file it is in.
std::map<wxString, wxString> IconNamesInSources()
{
    // Keyed by name, and emplace keeps the first entry, so a name used in several files is listed
    // with the first file it was found in.
    std::map<wxString, wxString> names;
    const wxString root = wxString::FromUTF8(BRISEL_SOURCE_DIR);
    // Matches only a literal made up wholly of lower-case letters, digits and underscores, quotes
    // included. Texts with blanks, capitals or dots never match, and neither does a name put
    // together at run time.
    wxRegEx literal("\"([a-z0-9][a-z0-9_]*)\"");
    for (const char* folder : {"core", "commands", "app", "model", "objects", "html", "imaging", "canvas",
                               "controls", "publish", "dialogs", "frame"})
    {
        wxArrayString files;
        // Searches subfolders as well. GetAllFiles adds to the array it is given, so the array is
        // declared inside the loop to start empty for each folder.
        wxDir::GetAllFiles(root + "/" + folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
        for (const wxString& file : files)
        {
            if (!file.EndsWith(".cpp") && !file.EndsWith(".h"))
                continue;
            wxTextFile text;
            if (!text.Open(file))
                continue;
            for (wxString line = text.GetFirstLine(); !text.Eof(); line = text.GetNextLine())
            {
                wxString rest = line;
                // A line can hold several literals, so the search is repeated on what is left of
                // the line until nothing matches.
                while (literal.Matches(rest))
                {
                    size_t start = 0, length = 0;
                    // Match 0 is the whole literal with its quotes, which is what has to be
                    // skipped afterwards. Group 1 on the next line is the bare name.
                    literal.GetMatch(&start, &length, 0);
                    const wxString name = literal.GetMatch(rest, 1);
                    // Only names that follow the icons' naming rule are kept. Any other lower-case
                    // literal is passed over, so an icon with a different kind of name must be
                    // covered by the tables or the registries.
                    if (name.EndsWith("_png") || name.StartsWith("toolbar_") || name.StartsWith("toolbox_"))
                        names.emplace(name, file.Mid(root.length() + 1));
                    // Continues behind the closing quote. start counts from the beginning of rest,
                    // not of line, so rest itself has to be shortened on each pass.
                    rest = rest.Mid(start + length);
                }
            }
        }
    }
    return names;
}

// The colour written into an icon's picture.
std::string ColourOf(const EmbeddedImageEntry& entry)
{
    // Built with an explicit length, so the picture data needs no terminating zero.
    const std::string text(entry.data, entry.size);
    const size_t hash = text.find("=\"#");
    // The match begins at the equals sign, so hash + 2 is the number sign. In fill="#12ab56" the
    // seven characters from there are #12ab56. Only the first colour of the picture is returned,
    // and an empty string if it has none.
    return hash == std::string::npos ? std::string() : text.substr(hash + 2, 7);
}

void DrawName(wxDC& dc, const wxString& name, const wxRect& cell)
{
    // Long names break at an underscore onto a second line.
    wxString first = name, second;
    // The 4 pixels are the margins of 2 on the left and right of the cell.
    if (dc.GetTextExtent(name).x > cell.width - 4)
    {
        // Takes the first underscore from the middle on, or else the last one before it. In
        // toolbox_protectpasswordrecovery_png, 35 characters long, the search starts at 17 and
        // finds the one at 31, so only png goes to the second line.
        const size_t half = name.length() / 2;
        size_t cut = name.find('_', half);
        if (cut == wxString::npos)
            cut = name.rfind('_', half);
        if (cut != wxString::npos)
        {
            // The underscore stays at the end of the first line, so the name can be read back in
            // full. A name without one is not split and may run out of its cell.
            first = name.Left(cut + 1);
            second = name.Mid(cut + 1);
        }
    }
    const int line = dc.GetCharHeight();
    // Both lines are placed from the bottom of the cell, so names line up across a row whether
    // they take one line or two.
    dc.DrawText(first, cell.x + 2, cell.GetBottom() - 2 * line - 2);
    dc.DrawText(second, cell.x + 2, cell.GetBottom() - line - 2);
}
} // namespace

TEST(EmbeddedImages, EveryNameTheWindowsAskForHasItsPicture)
{
    // The table follows the kinds' image indexes, so an entry added or dropped would shift those
    // behind it. The count notices that, but not two entries that have changed places.
    EXPECT_EQ(82u, sizeof(kObjectKindIcons) / sizeof(kObjectKindIcons[0]));
    for (const char* name : kObjectKindIcons)
        ExpectIcon(name, 16);
    for (const char* name : kToolboxOnlyIcons)
        ExpectIcon(name, 16);
    for (const char* name : kSmallIcons)
        ExpectIcon(name, 16);
    // The one table checked at 32 pixels, and so at 64 for 2x.
    for (const char* name : kMainToolbarIcons)
        ExpectIcon(name, 32);
}

TEST(EmbeddedImages, KindsAreToldApartByTheirPictures)
{
    // Two kinds of the toolbox or of the object list never share a picture
    // (the wrapping text takes the blog's index in the list but has its own
    // toolbox picture).
    std::set<std::vector<unsigned char>> seen;
    // Pictures are compared by their raw bytes: insert reports false when the same data is already
    // in the set. The ASSERT leaves only the lambda, so the remaining names are still checked.
    auto check = [&](const char* name) {
        const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_TRUE(seen.insert(std::vector<unsigned char>(entry->data, entry->data + entry->size)).second)
            << name << " looks like another kind";
    };
    for (const char* name : kObjectKindIcons)
        check(name);
    // toolbox_textmenu is left out, so it may share its picture with toolbox_textmenu_png from the
    // object-kind list.
    for (const char* name : kToolboxOnlyIcons)
        if (std::strcmp(name, "toolbox_textmenu") != 0)
            check(name);
}

TEST(EmbeddedImages, UnknownNamesGiveNoPictureAndNoToolkitMessage)
{
    // Collects what is logged until the end of the test, so it has to exist before the first
    // look-up.
    testutil::CLogCapture log;
    // Near misses as well as nonsense: the start of a real name, a real name in capitals, and one
    // with a trailing blank show that the look-up is exact. The names a and zzz drive the search
    // towards the two ends of the table.
    for (const char* name : {"", "toolbox_text", "TOOLBOX_TEXT_PNG", "toolbox_text_png ", "zzz", "a"})
    {
        EXPECT_EQ(nullptr, FindEmbeddedImage(name)) << name;
        EXPECT_FALSE(GetEmbeddedBitmap(name).IsOk()) << name;
        EXPECT_FALSE(GetEmbeddedImage(name).IsOk()) << name;
    }
    // A missing picture is reported only through the null entry or the invalid bitmap, so callers
    // have to check for it themselves.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(EmbeddedImages, EveryEmbeddedNameIsFoundAgain)
{
    // The look-up searches by halves: each name in the table finds itself,
    // including names that are the start of another ("toolbar_delete" and
    // "toolbar_delete_png").
    const std::vector<wxString> names = GetEmbeddedImageNames();
    // A name missing from the list would not be looked up below, so the count is compared with the
    // table first.
    ASSERT_EQ(g_EmbeddedImageCount, names.size());
    for (const wxString& name : names)
    {
        const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
        ASSERT_NE(nullptr, entry) << name;
        // A search that stops one entry off would still return a non-null pointer, so the name
        // found is compared too.
        EXPECT_EQ(name, wxString::FromUTF8(entry->name));
    }
}

TEST(EmbeddedImages, EveryNameTheCodeAsksForHasItsPictureAtEveryScale)
{
    // Filled from the commands, the kinds, the object list, the art provider and finally the
    // sources. The first to ask for a name stays recorded, and it is the one named in a failure.
    std::map<wxString, wxString> asked; // name -> who asks for it
    // A command without a toolbar icon has a null toolIcon and asks for nothing.
    for (const CCommand& command : Commands::All())
        if (command.toolIcon)
            asked.emplace(wxString::FromUTF8(command.toolIcon), wxString("command ") + command.name);
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->icon && *kind->icon) // the object base has none
            asked.emplace(wxString::FromUTF8(kind->icon), wxString("kind ") + kind->className);
    for (size_t i = 0; i < ObjectKindIconCount; ++i)
        asked.emplace(wxString::FromUTF8(ObjectKindIconName(i)), wxString::Format("object list %zu", i));
    // Set by GetArtIds, which returns only the array, so the call has to come before any loop over
    // the ids.
    size_t artCount = 0;
    const char* const* artIds = wxBriselArtProvider::GetArtIds(artCount);
    EXPECT_EQ(5u, artCount);
    for (size_t i = 0; i < artCount; ++i)
        asked.emplace(wxString::FromUTF8(wxBriselArtProvider::GetIconName(artIds[i])),
                      wxString("art id ") + artIds[i]);
    const std::map<wxString, wxString> literals = IconNamesInSources();
    // Guards against an empty search: with a wrong source folder or a broken pattern the loop
    // below would have fewer names to check and could pass without meaning.
    EXPECT_GT(literals.size(), 60u) << "the sources' icon names are found";
    // insert leaves existing keys alone, so a name that a command or kind already asked for keeps
    // that description.
    asked.insert(literals.begin(), literals.end());
    for (const auto& [name, who] : asked)
    {
        SCOPED_TRACE((name + " asked for by " + who).ToStdString());
        const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
        ASSERT_NE(nullptr, entry);
        // The expected size comes from the entry itself, so this shows that the picture agrees
        // with its own record. The sizes the windows need are fixed by the tables in the first
        // test.
        ExpectPicture(name, entry->pixels);
        const wxBitmapBundle bundle = GetToolBitmapBundle(name);
        ASSERT_TRUE(bundle.IsOk());
        // The default size of a bundle is its size at 1x, which decides the space a toolbar gives
        // the icon.
        EXPECT_EQ(wxSize(entry->pixels, entry->pixels), bundle.GetDefaultSize());
        for (int scale : {1, 2})
        {
            // For a 32 pixel icon the bundle is asked for 32 and then 64 pixels and must return
            // exactly that.
            const wxSize size(entry->pixels * scale, entry->pixels * scale);
            const wxBitmap bitmap = bundle.GetBitmap(size);
            ASSERT_TRUE(bitmap.IsOk()) << scale;
            EXPECT_EQ(size, bitmap.GetSize()) << scale;
        }
    }
    // The art provider draws its pictures at the size asked for.
    wxArtProvider::Push(new wxBriselArtProvider);
    for (size_t i = 0; i < artCount; ++i)
        for (int size : {16, 32})
        {
            // Goes through the toolkit's own look-up rather than calling the provider, so it also
            // shows that the pushed provider answers for these ids.
            const wxBitmap bitmap = wxArtProvider::GetBitmap(artIds[i], wxART_OTHER, wxSize(size, size));
            ASSERT_TRUE(bitmap.IsOk()) << artIds[i];
            EXPECT_EQ(wxSize(size, size), bitmap.GetSize()) << artIds[i];
        }
    // Pop removes the provider pushed above and deletes it, so the tests that follow do not find
    // it on the stack.
    wxArtProvider::Pop();
}

TEST(EmbeddedImages, EveryPictureIsDrawnInItsOwnColour)
{
    // The toolkit's renderer knows no "currentColor": each picture has its
    // colour written in, and every picture parses.
    for (size_t i = 0; i < g_EmbeddedImageCount; ++i)
    {
        const EmbeddedImageEntry& entry = g_EmbeddedImages[i];
        SCOPED_TRACE(entry.name);
        const std::string text(entry.data, entry.size);
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // that the text starts with the svg tag.
        EXPECT_EQ(0u, text.rfind("<svg", 0));
        EXPECT_EQ(std::string::npos, text.find("currentColor"));
        // Seven characters are the number sign and six hex digits. A picture with no colour
        // written in gives an empty string and fails here.
        EXPECT_EQ(7u, ColourOf(entry).size());
        // The bundle is made from the entry directly, without a look-up by name, so a failure here
        // lies in the picture and not in the search.
        EXPECT_TRUE(MakeEmbeddedBitmapBundle(&entry).IsOk());
    }
}

TEST(EmbeddedImages, ToolboxKindsAreColouredByTheirGroup)
{
    // Collects the different colours found in each group. A group whose kinds agree ends up with a
    // set of one.
    std::map<EKindGroup, std::set<std::string>> colours;
    for (EKindGroup group : CKindRegistry::ToolBoxGroups())
        for (const CKindDescriptor* kind : CKindRegistry::InToolBox(group))
        {
            const EmbeddedImageEntry* entry = FindEmbeddedImage(kind->icon);
            ASSERT_NE(nullptr, entry) << kind->icon;
            colours[group].insert(ColourOf(*entry));
        }
    // Keeps the loop below from passing on a nearly empty map, as it would if the registry listed
    // few groups.
    ASSERT_GE(colours.size(), 8u);
    std::set<std::string> seen;
    for (const auto& [group, set] : colours)
    {
        SCOPED_TRACE(CKindRegistry::GroupLabel(group));
        EXPECT_EQ(1u, set.size()) << "one colour per group";
        // The set of a group is never empty, because its map entry is created by the insert above,
        // so begin() can be read. If a group has several colours, only the first in sort order is
        // compared with the other groups.
        EXPECT_TRUE(seen.insert(*set.begin()).second) << "a colour of its own";
    }
}

TEST(EmbeddedImages, StandardCommandsTakeTheThemesIconWhereItHasOne)
{
    // Runs in step with arts below: the same index gives the icon's name and the art id that
    // stands for it, so entries must be added to both at the same place.
    const char* const standard[] = {"toolbar_new_project_png", "toolbar_open_project_png",
                                    "toolbar_save_project_png", "toolbar_cut_png",
                                    "toolbar_copy_png", "toolbar_paste_png",
                                    "toolbar_undo_png", "toolbar_redo_png"};
    const char* const arts[] = {"wxART_NEW", "wxART_FILE_OPEN", "wxART_FILE_SAVE", "wxART_CUT",
                                "wxART_COPY", "wxART_PASTE", "wxART_UNDO", "wxART_REDO"};
    // The set-up installs a desktop icon theme that has them all.
    ASSERT_TRUE(wxArtProvider::HasNativeProvider());
    for (size_t i = 0; i < sizeof(standard) / sizeof(standard[0]); ++i)
    {
        SCOPED_TRACE(standard[i]);
        EXPECT_EQ(arts[i], GetStandardArtId(standard[i]));
        EXPECT_TRUE(ThemeHasArt(arts[i]));
        const wxSize size(32, 32);
        const wxBitmapBundle shown = GetToolBitmapBundle(standard[i]);
        ASSERT_TRUE(shown.IsOk());
        // Fetched straight from the toolkit for the toolbar at the same size, as the reference for
        // what GetToolBitmapBundle returned.
        const wxImage themed = wxArtProvider::GetBitmapBundle(arts[i], wxART_TOOLBAR, size).GetBitmap(size).ConvertToImage();
        const wxImage drawn = shown.GetBitmap(size).ConvertToImage();
        ASSERT_TRUE(themed.IsOk());
        // The sizes must agree before the bytes are compared, or memcmp would read past the end of
        // the smaller image.
        ASSERT_EQ(themed.GetSize(), drawn.GetSize());
        // Three bytes for each pixel, so 32 x 32 x 3 = 3072 bytes. wxImage keeps alpha in a
        // separate array, so transparency is not part of this comparison.
        EXPECT_EQ(0, std::memcmp(themed.GetData(), drawn.GetData(), size_t(size.x) * size.y * 3))
            << "the theme's picture is shown";
        // The theme's bundle must also give a picture for screens at double scale, here at 64
        // pixels.
        EXPECT_TRUE(shown.GetBitmap(size * 2).IsOk());
    }
    // Every other name, and a theme icon that does not exist, take the
    // program's own pictures.
    EXPECT_FALSE(ThemeHasArt("wxART_QUESTION"));
    EXPECT_FALSE(ThemeHasArt("brisel-no-such-icon"));
    for (const char* name : {"toolbar_bold", "toolbar_publish_png", "toolbox_text_png"})
    {
        // An empty id is the answer for a name with no standard counterpart, and it leads to the
        // program's own picture.
        EXPECT_TRUE(GetStandardArtId(name).empty()) << name;
        const wxImage own = GetEmbeddedImage(name);
        // Asked for at the size of the embedded image, so that no rescaling comes between the two
        // and the bytes can be equal.
        const wxImage shown = GetToolBitmapBundle(name).GetBitmap(own.GetSize()).ConvertToImage();
        ASSERT_EQ(own.GetSize(), shown.GetSize()) << name;
        EXPECT_EQ(0, std::memcmp(own.GetData(), shown.GetData(), size_t(own.GetWidth()) * own.GetHeight() * 3))
            << name;
    }
}

TEST(EmbeddedImages, ContactSheetShowsEveryIcon)
{
    // Every icon at 1x and 2x with its name under it, and beside the
    // standard commands' pictures the theme's: build/artifacts/icons/.
    const std::vector<wxString> names = GetEmbeddedImageNames();
    const int columns = 6, cellWidth = 230, cellHeight = 104;
    // Rounds up, so that a last row that is not full gets its place: 13 names in 6 columns need
    // (13 + 5) / 6 = 3 rows.
    const int rows = int((names.size() + columns - 1) / columns);
    wxBitmap sheet(columns * cellWidth, rows * cellHeight, 24);
    {
        // Lives in a block of its own, because the bitmap stays selected into the device context
        // until that is destroyed, and the sheet has to be released before it is converted and
        // saved.
        wxMemoryDC dc(sheet);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(wxFontInfo(7).Family(wxFONTFAMILY_SWISS)));
        dc.SetTextForeground(wxColour(40, 40, 40));
        for (size_t i = 0; i < names.size(); ++i)
        {
            // Fills the sheet row by row: icon 7 goes to column 1 of row 1, with its corner at
            // (230, 104).
            const wxRect cell(int(i % columns) * cellWidth, int(i / columns) * cellHeight, cellWidth, cellHeight);
            dc.SetPen(wxPen(wxColour(225, 225, 225)));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(cell);
            const EmbeddedImageEntry* entry = FindEmbeddedImage(names[i]);
            ASSERT_NE(nullptr, entry);
            // Limited to 32, so that the 2x picture is at most 64 pixels high and leaves room for
            // two lines of text in a cell of 104.
            const int size = std::min(entry->pixels, 32);
            const wxBitmapBundle own = MakeEmbeddedBitmapBundle(entry);
            int x = cell.x + 6;
            for (int scale : {1, 2})
            {
                const wxBitmap bitmap = own.GetBitmap(wxSize(size * scale, size * scale));
                ASSERT_TRUE(bitmap.IsOk()) << names[i];
                // Drawn pixel for pixel: the bundle's bitmap would be drawn
                // at its size in points.
                dc.DrawBitmap(wxBitmap(bitmap.ConvertToImage()), x, cell.y + 4, true);
                // Moves on by the picture's width and a gap of 8. For a 32 pixel icon the pictures
                // start at 6 and 46 from the cell's left edge, and x ends at 118.
                x += size * scale + 8;
            }
            const wxArtID art = GetStandardArtId(names[i]);
            // The id is tested first, since most names have none. Only where the theme really has
            // the art does GetToolBitmapBundle return the theme's picture, so without this check
            // the program's own would be drawn under the theme label.
            if (!art.empty() && ThemeHasArt(art))
            {
                const wxBitmap themed = GetToolBitmapBundle(names[i]).GetBitmap(wxSize(size, size));
                dc.DrawBitmap(wxBitmap(themed.ConvertToImage()), x + 8, cell.y + 4, true);
                dc.DrawText("theme", x + 8, cell.y + 6 + size);
            }
            DrawName(dc, names[i], cell);
        }
    }
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/icons";
    // With wxPATH_MKDIR_FULL missing parent folders are created too, and a folder that already
    // exists counts as success, so the test can be run again in the same place.
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString path = folder + "/contact-sheet.png";
    // Saving and loading PNG both need the toolkit's PNG image handler to be registered
    // beforehand.
    ASSERT_TRUE(sheet.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG));
    wxImage back;
    // Read back from disk, so a file that was cut short or cannot be decoded fails the test even
    // if saving reported success.
    ASSERT_TRUE(back.LoadFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(sheet.GetSize(), back.GetSize());
}
