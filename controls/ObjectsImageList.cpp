/*
 * Supplies the object kinds' icons by index or by name, from the embedded images where there is
 * one and otherwise from a square drawn on the spot. The bitmap and bundle loaders share that
 * fallback, and the image list is filled through the bitmap loader, so a name without a picture
 * still takes up its place.
 */
#include "controls/ObjectsImageList.h"

#include "controls/EmbeddedImages.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imaglist.h>

namespace
{
// Index order is binding: GetImageIndex() of every kind counts in it.
const char* const s_iconNames[ObjectKindIconCount] = {
    "item_png",
    "toolbox_text_png",
    "toolbox_line_png",
    "toolbox_image_png",
    "toolbox_shape_png",
    "toolbox_marquee_png",
    "toolbox_table_png",
    "toolbox_form_png",
    "toolbox_button_png",
    "toolbox_checkbox_png",
    "toolbox_radio_png",
    "toolbox_editbox_png",
    "toolbox_textarea_png",
    "toolbox_combobox_png",
    "toolbox_fileupload_png",
    "toolbox_html_png",
    "toolbox_bookmark_png",
    "toolbox_iframe_png",
    "toolbox_flash_png",
    "toolbox_youtube_png",
    "toolbox_audiovideo_png",
    "toolbox_imagemap_png",
    "toolbox_logo_png",
    "toolbox_menubar_png",
    "toolbox_navbar_png",
    "toolbox_textmenu_png",
    "toolbox_gomenu_png",
    "toolbox_slidemenu_png",
    "toolbox_layer_png",
    "toolbox_filepublisher_png",
    "toolbox_rollover_png",
    "toolbox_slideshow_png",
    "toolbox_rssfeed_png",
    "toolbox_script_png",
    "toolbox_gallery_png",
    "toolbox_masterpage_png",
    "toolbox_extension_png",
    "toolbox_newsviewer_png",
    "toolbox_drawline_png",
    "toolbox_polygon_png",
    "toolbox_curve_png",
    "toolbox_closedcurve_png",
    "toolbox_scribble_png",
    "toolbox_paypal_png",
    "toolbox_tabmenu_png",
    "toolbox_photoalbum_png",
    "toolbox_cssmenu_png",
    "toolbox_contentplaceholder_png",
    "toolbox_captcha_png",
    "toolbox_jquery_accordion_png",
    "toolbox_jquery_autocomplete_png",
    "toolbox_jquery_button_png",
    "toolbox_jquery_datepicker_png",
    "toolbox_jquery_dialog_png",
    "toolbox_jquery_progressbar_png",
    "toolbox_jquery_slider_png",
    "toolbox_jquery_tabs_png",
    "toolbox_megamenu_png",
    "toolbox_jquery_menu_png",
    "toolbox_jquery_spinner_png",
    "toolbox_jquery_tooltip_png",
    "toolbox_sitesearch_png",
    "toolbox_carousel_png",
    "toolbar_group_png",
    "toolbox_rollovertext_png",
    "toolbox_protectadmin_png",
    "toolbox_protectchangepassword_png",
    "toolbox_protecteditprofile_png",
    "toolbox_protectlogin_png",
    "toolbox_protectloginname_png",
    "toolbox_protectlogout_png",
    "toolbox_protectpasswordrecovery_png",
    "toolbox_protectprotectpage_png",
    "toolbox_protectsignup_png",
    "toolbox_protectsinglepageprotect_png",
    "toolbox_protectuserredirect_png",
    "toolbox_vimeo_png",
    "toolbox_timer_png",
    "toolbox_panelmenu_png",
    "toolbox_pageheader_png",
    "toolbox_pagefooter_png",
    "toolbox_blog_png",
};

// A small framed square whose colour follows the name, for a name that has
// no picture built in.
wxBitmap DrawStandIn(const char* name)
{
    // An FNV-1a hash of the name's bytes: the same name gets the same colour on every run. A null
    // name leaves the starting value.
    unsigned hash = 2166136261u;
    for (const char* p = name; p && *p; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    wxImage image(16, 16);
    // SetAlpha below needs the alpha channel to exist.
    image.InitAlpha();
    // Seven bits of the hash plus 64 keep each channel between 64 and 191, neither very dark nor
    // very light. The starting value 0x811C9DC5 alone gives red 69 + 64 = 133, green 29 + 64 = 93
    // and blue 28 + 64 = 92.
    const unsigned char r = 64 + (hash & 0x7f), g = 64 + ((hash >> 8) & 0x7f), b = 64 + ((hash >> 16) & 0x7f);
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 16; ++x)
        {
            // Columns and rows 2 to 13 make a 12 x 12 square with a clear margin of two pixels: at
            // y = 7, x = 1 is transparent, x = 2 is frame and x = 7 is fill.
            const bool inside = x >= 2 && x <= 13 && y >= 2 && y <= 13;
            const bool frame = inside && (x == 2 || x == 13 || y == 2 || y == 13);
            if (frame)
                image.SetRGB(x, y, 60, 60, 60);
            else
                image.SetRGB(x, y, r, g, b);
            image.SetAlpha(x, y, inside ? 255 : 0);
        }
    }
    return wxBitmap(image);
}
} // namespace

const char* ObjectKindIconName(size_t index)
{
    // Index 81 is the last one with a name; 82 and up give null.
    return index < ObjectKindIconCount ? s_iconNames[index] : nullptr;
}

wxBitmap LoadObjectKindIcon(const char* name)
{
    wxBitmap bitmap = GetEmbeddedBitmap(name);
    return bitmap.IsOk() ? bitmap : DrawStandIn(name);
}

wxBitmapBundle LoadObjectKindBundle(const char* name)
{
    const wxBitmapBundle bundle = GetEmbeddedBitmapBundle(name);
    return bundle.IsOk() ? bundle : wxBitmapBundle(DrawStandIn(name));
}

wxImageList* CreateObjectsImageList()
{
    // No masks, as the icons carry their transparency in the alpha channel. The 1 is only the
    // initial size; the list grows as icons are added.
    auto* list = new wxImageList(16, 16, false, 1);
    // Adding in array order makes an icon's place in the list equal to its kind's index. Skipping
    // a name would shift every icon after it.
    for (const char* name : s_iconNames)
        list->Add(LoadObjectKindIcon(name));
    return list;
}
