#include "controls/ToolBoxContents.h"

#include "controls/EmbeddedImages.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxExtensions.h"

#include <wx/intl.h>

namespace
{
const char* const kGroups[] = {"Standard",      "Images",   "Form",      "Media",       "Navigation",
                               "Drawing Tools", "Advanced", "jQuery UI", "Login Tools", "Extensions"};

const CToolBoxItemInfo kItems[] = {
    {0, "Anchor", 16023, "toolbox_bookmark_png"},
    {0, "Horizontal line", 16001, "toolbox_line_png"},
    {0, "HTML", 16013, "toolbox_html_png"},
    {0, "Inline Frame", 16033, "toolbox_iframe_png"},
    {0, "Marquee", 16004, "toolbox_marquee_png"},
    {0, "Table", 16021, "toolbox_table_png"},
    {0, "Text", 16002, "toolbox_text_png"},
    {1, "Image", 16003, "toolbox_image_png"},
    {1, "Image Map", 16041, "toolbox_imagemap_png"},
    {1, "Photo Album", 16025, "toolbox_photoalbum_png"},
    {1, "Photo Gallery", 16026, "toolbox_gallery_png"},
    {1, "RollOver Image", 16022, "toolbox_rollover_png"},
    {1, "RollOver Text", 16089, "toolbox_rollovertext_png"},
    {1, "Slide Show", 16031, "toolbox_slideshow_png"},
    {2, "Form Wizard", 16059, "toolbox_formwizard_png"},
    {2, "Form Area", 16011, "toolbox_form_png"},
    {2, "Button", 16010, "toolbox_button_png"},
    {2, "Checkbox", 16007, "toolbox_checkbox_png"},
    {2, "Combobox", 16009, "toolbox_combobox_png"},
    {2, "Editbox", 16005, "toolbox_editbox_png"},
    {2, "File Upload", 16032, "toolbox_fileupload_png"},
    {2, "Radio Button", 16008, "toolbox_radio_png"},
    {2, "reCAPTCHA", 16064, "toolbox_captcha_png"},
    {2, "Text Area", 16006, "toolbox_textarea_png"},
    {3, "Flash", 16017, "toolbox_flash_png"},
    {3, "HTML5 Audio", 16102, "toolbox_html5_audio_png"},
    {3, "HTML5 Video", 16103, "toolbox_html5_video_png"},
    {3, "Media Player", 16019, "toolbox_audiovideo_png"},
    {3, "Vimeo", 16015, "toolbox_vimeo_png"},
    {3, "YouTube", 16072, "toolbox_youtube_png"},
    {4, "CSS Menu", 16075, "toolbox_cssmenu_png"},
    {4, "Mega Menu", 16088, "toolbox_megamenu_png"},
    {4, "Menu Bar", 16035, "toolbox_menubar_png"},
    {4, "Navigation Bar", 16028, "toolbox_navbar_png"},
    {4, "Panel Menu", 16106, "toolbox_panelmenu_png"},
    {4, "Quick Menu", 16034, "toolbox_gomenu_png"},
    {4, "Slide Menu", 16060, "toolbox_slidemenu_png"},
    {4, "Tab Menu", 16057, "toolbox_tabmenu_png"},
    {4, "Text Menu", 16044, "toolbox_textmenu"},
    {5, "Line", 16050, "toolbox_drawline_png"},
    {5, "Logo", 16024, "toolbox_logo_png"},
    {5, "Polygon", 16046, "toolbox_polygon_png"},
    {5, "Curve", 16048, "toolbox_curve_png"},
    {5, "Curve Closed", 16049, "toolbox_closedcurve_png"},
    {5, "Scribble", 16047, "toolbox_scribble_png"},
    {5, "Shape", 16036, "toolbox_shape_png"},
    {6, "Blog", 16058, "toolbox_blog_png"},
    {6, "Carousel", 16084, "toolbox_carousel_png"},
    {6, "Content Place Holder", 16074, "toolbox_contentplaceholder_png"},
    {6, "File Publisher", 16030, "toolbox_filepublisher_png"},
    {6, "Layer", 16043, "toolbox_layer_png"},
    {6, "Master Page", 16040, "toolbox_masterpage_png"},
    {6, "PayPal eCommerce", 16051, "toolbox_paypal_png"},
    {6, "Page Header", 16104, "toolbox_pageheader_png"},
    {6, "Page Footer", 16105, "toolbox_pagefooter_png"},
    {6, "Ready-To-Use-JavaScripts", 16029, "toolbox_script_png"},
    {6, "RSS Feed", 16056, "toolbox_rssfeed_png"},
    {6, "News Feed Ticker", 16073, "toolbox_newsviewer_png"},
    {6, "Site Search", 16101, "toolbox_sitesearch_png"},
    {6, "Timer", 16108, "toolbox_timer_png"},
    {6, "Wrapping Text", 16107, "toolbox_wrappingtext_png"},
    {7, "jQuery Accordion", 16076, "toolbox_jquery_accordion_png"},
    {7, "jQuery Auto Complete", 16080, "toolbox_jquery_autocomplete_png"},
    {7, "jQuery Button", 16081, "toolbox_jquery_button_png"},
    {7, "jQuery Date Picker", 16079, "toolbox_jquery_datepicker_png"},
    {7, "jQuery Dialog", 16077, "toolbox_jquery_dialog_png"},
    {7, "jQuery Menu", 16085, "toolbox_jquery_menu_png"},
    {7, "jQuery Progressbar", 16082, "toolbox_jquery_progressbar_png"},
    {7, "jQuery Slider", 16083, "toolbox_jquery_slider_png"},
    {7, "jQuery Spinner", 16086, "toolbox_jquery_spinner_png"},
    {7, "jQuery Tabs", 16078, "toolbox_jquery_tabs_png"},
    {7, "jQuery Tooltip", 16087, "toolbox_jquery_tooltip_png"},
    {8, "Admin", 16065, "toolbox_protectadmin_png"},
    {8, "Change Password", 16066, "toolbox_protectchangepassword_png"},
    {8, "Edit Profile", 16100, "toolbox_protecteditprofile_png"},
    {8, "Login", 16067, "toolbox_protectlogin_png"},
    {8, "Login Name", 16098, "toolbox_protectloginname_png"},
    {8, "Logout", 16068, "toolbox_protectlogout_png"},
    {8, "Password Recovery", 16069, "toolbox_protectpasswordrecovery_png"},
    {8, "Protect Page", 16070, "toolbox_protectprotectpage_png"},
    {8, "Signup", 16071, "toolbox_protectsignup_png"},
    {8, "Single Page Protect", 16097, "toolbox_protectsinglepageprotect_png"},
    {8, "User Redirect", 16099, "toolbox_protectuserredirect_png"},
};
} // namespace

const CToolBoxItemInfo* GetToolBoxItems(size_t& itemCount)
{
    itemCount = sizeof(kItems) / sizeof(kItems[0]);
    return kItems;
}

const char* const* GetToolBoxGroups(size_t& groupCount)
{
    groupCount = sizeof(kGroups) / sizeof(kGroups[0]);
    return kGroups;
}

wxToolBox* CreateToolBox(wxWindow* parent, const wxString& extensionsFolder,
                         std::unique_ptr<CToolBoxExtensions>& extensions)
{
    auto* toolbox = new wxToolBox(parent, wxID_ANY, wxDefaultPosition, wxSize(250, 150), 0, nullptr, 0,
                                  wxDefaultValidator, wxS("toolBox"));
    for (int group = 0; group < 9; ++group)
    {
        const wxString name = wxGetTranslation(kGroups[group]);
        toolbox->AddGroup(name);
        for (const CToolBoxItemInfo& item : kItems)
        {
            if (item.group != group)
                continue;
            if (const EmbeddedImageEntry* icon = FindEmbeddedImage(item.icon))
                toolbox->AddItem(name, wxGetTranslation(item.label), icon->data, icon->size, unsigned(item.id));
        }
        toolbox->Expand(name, true);
    }
    const wxString extensionsGroup = wxGetTranslation(kGroups[9]);
    toolbox->AddGroup(extensionsGroup);
    extensions = std::make_unique<CToolBoxExtensions>(toolbox, extensionsGroup);
    extensions->Scan(extensionsFolder);
    return toolbox;
}

void RelabelToolBox(wxToolBox* toolbox, CToolBoxExtensions* extensions)
{
    if (!toolbox)
        return;
    for (int group = 0; group < 10; ++group)
        toolbox->SetGroupText(group, wxGetTranslation(kGroups[group]));
    for (const CToolBoxItemInfo& item : kItems)
        toolbox->SetText(item.id, wxGetTranslation(item.label));
    if (extensions)
        extensions->SetGroupText(wxGetTranslation(kGroups[9]));
    toolbox->Refresh();
}
