// The program's own icons, built into the program: every name the windows ask
// for resolves to a picture of the size its place needs.
#include "common/TestHelpers.h"

#include "controls/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <cstring>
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

void ExpectIcon(const char* name, int size)
{
    SCOPED_TRACE(name);
    const wxBitmap bitmap = GetEmbeddedBitmap(name);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(size, bitmap.GetWidth());
    EXPECT_EQ(size, bitmap.GetHeight());
    const wxImage image = GetEmbeddedImage(name);
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.HasAlpha()) << "icons are drawn on a transparent ground";
    // Something is drawn: at least a quarter of the pixels are opaque.
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque += image.GetAlpha(x, y) == 255;
    EXPECT_GE(opaque, size * size / 4);
}
} // namespace

TEST(EmbeddedImages, EveryNameTheWindowsAskForHasItsPicture)
{
    EXPECT_EQ(82u, sizeof(kObjectKindIcons) / sizeof(kObjectKindIcons[0]));
    for (const char* name : kObjectKindIcons)
        ExpectIcon(name, 16);
    for (const char* name : kToolboxOnlyIcons)
        ExpectIcon(name, 16);
    for (const char* name : kSmallIcons)
        ExpectIcon(name, 16);
    for (const char* name : kMainToolbarIcons)
        ExpectIcon(name, 32);
}

TEST(EmbeddedImages, KindsAreToldApartByTheirPictures)
{
    // Two kinds of the toolbox or of the object list never share a picture
    // (the wrapping text takes the blog's index in the list but has its own
    // toolbox picture).
    std::set<std::vector<unsigned char>> seen;
    auto check = [&](const char* name) {
        const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_TRUE(seen.insert(std::vector<unsigned char>(entry->data, entry->data + entry->size)).second)
            << name << " looks like another kind";
    };
    for (const char* name : kObjectKindIcons)
        check(name);
    for (const char* name : kToolboxOnlyIcons)
        if (std::strcmp(name, "toolbox_textmenu") != 0)
            check(name);
}

TEST(EmbeddedImages, UnknownNamesGiveNoPictureAndNoToolkitMessage)
{
    testutil::CLogCapture log;
    for (const char* name : {"", "toolbox_text", "TOOLBOX_TEXT_PNG", "toolbox_text_png ", "zzz", "a"})
    {
        EXPECT_EQ(nullptr, FindEmbeddedImage(name)) << name;
        EXPECT_FALSE(GetEmbeddedBitmap(name).IsOk()) << name;
        EXPECT_FALSE(GetEmbeddedImage(name).IsOk()) << name;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(EmbeddedImages, EveryEmbeddedNameIsFoundAgain)
{
    // The look-up searches by halves: each name in the table finds itself,
    // including names that are the start of another ("toolbar_delete" and
    // "toolbar_delete_png").
    const std::vector<wxString> names = GetEmbeddedImageNames();
    ASSERT_EQ(g_EmbeddedImageCount, names.size());
    for (const wxString& name : names)
    {
        const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_EQ(name, wxString::FromUTF8(entry->name));
    }
}
