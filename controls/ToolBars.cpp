#include "controls/ToolBars.h"

#include "controls/AuiBriselToolBar.h"
#include "controls/EmbeddedImages.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The commands the toolbars send: fixed numbers of the program, the same as
// the main window's command table (the toolbar tests check that they agree).
constexpr int ID_ANIMATIONS = 12322;
constexpr int ID_EVENTS = 12323;
constexpr int ID_FILE_PUBLISH = 12177;
constexpr int ID_FORMAT_BACKGROUND_COLOR = 12194;
constexpr int ID_FORMAT_BOLD = 12167;
constexpr int ID_FORMAT_CENTER = 12172;
constexpr int ID_FORMAT_DECREASE_INDENT = 12277;
constexpr int ID_FORMAT_FONT_SELECTED = 12150;
constexpr int ID_FORMAT_INCREASE_INDENT = 12276;
constexpr int ID_FORMAT_ITALIC = 12168;
constexpr int ID_FORMAT_JUSTIFY = 12213;
constexpr int ID_FORMAT_LEFT = 12171;
constexpr int ID_FORMAT_ORDERED_LIST = 12274;
constexpr int ID_FORMAT_RIGHT = 12173;
constexpr int ID_FORMAT_SIZE_SELECTED = 12149;
constexpr int ID_FORMAT_STYLES_SELECTED = 12147;
constexpr int ID_FORMAT_TEXT_COLOR = 12170;
constexpr int ID_FORMAT_UNDERLINE = 12169;
constexpr int ID_FORMAT_UNORDERED_LIST = 12273;
constexpr int ID_IMAGE_CROP = 12055;
constexpr int ID_IMAGE_EFFECTS = 12030;
constexpr int ID_IMAGE_FLIP_HORIZONTAL = 12028;
constexpr int ID_IMAGE_FLIP_VERTICAL = 12029;
constexpr int ID_IMAGE_HUE_SATURATION = 12062;
constexpr int ID_IMAGE_LESS_BRIGHTNESS = 12025;
constexpr int ID_IMAGE_LESS_CONTRAST = 12023;
constexpr int ID_IMAGE_MORE_BRIGHTNESS = 12024;
constexpr int ID_IMAGE_MORE_CONTRAST = 12022;
constexpr int ID_IMAGE_REMOVE_ALL_EFFECTS = 18101;
constexpr int ID_IMAGE_RESAMPLE = 12052;
constexpr int ID_IMAGE_ROTATE_LEFT = 12026;
constexpr int ID_IMAGE_ROTATE_RIGHT = 12027;
constexpr int ID_IMAGE_SLICE = 12054;
constexpr int ID_IMAGE_STENCIL = 12061;
constexpr int ID_IMAGE_WATER_MARK = 12095;
constexpr int ID_INSERT_LINK = 18100;
constexpr int ID_PREVIEW_IN_BROWSER = 12155;
constexpr int ID_REDO = 12014;
constexpr int ID_UNDO = 12013;
constexpr int ID_VIEW_FORMAT_TOOLS = 12174;
constexpr int ID_VIEW_OBJECT_MANAGER = 12112;
constexpr int ID_VIEW_PROPERTY_MANAGER = 12120;
constexpr int ID_VIEW_RULERS = 12209;
constexpr int ID_VIEW_SITE_MANAGER = 12217;
constexpr int ID_VIEW_TOOLBOX = 12220;

struct MainTool
{
    int id;
    const char* label;
    const char* hint;
    const char* icon;
};

// In toolbar order; 0 marks a separator, -1 the stretch spacer.
const MainTool kMainTools[] = {
    {wxID_NEW, "New", "Create a new web site project", "toolbar_new_project_png"},
    {wxID_OPEN, "Open", "Open an existing web site project", "toolbar_open_project_png"},
    {wxID_SAVE, "Save", "Save the active web site project", "toolbar_save_project_png"},
    {wxID_CUT, "Cut", "Cut the selection and put it on the Clipboard", "toolbar_cut_png"},
    {wxID_COPY, "Copy", "Copy the selection and put it on the Clipboard", "toolbar_copy_png"},
    {wxID_PASTE, "Paste", "Insert Clipboard contents", "toolbar_paste_png"},
    {ID_UNDO, "Undo", "Undo the last action", "toolbar_undo_png"},
    {ID_REDO, "Redo", "Redo the previously undone action", "toolbar_redo_png"},
    {0, nullptr, nullptr, nullptr},
    {ID_ANIMATIONS, "Animations", "Add CSS3 animations and transitions to objects.", "toolbar_animations_png"},
    {ID_EVENTS, "Events", "Implement dynamic actions based on events.", "toolbar_events_png"},
    {0, nullptr, nullptr, nullptr},
    {ID_INSERT_LINK, "Link", "Create a link", "toolbar_large_link_png"},
    {0, nullptr, nullptr, nullptr},
    {ID_PREVIEW_IN_BROWSER, "Preview", "Preview in Browser", "toolbar_preview_png"},
    {ID_FILE_PUBLISH, "Publish", "Publish the web site", "toolbar_publish_png"},
    {-1, nullptr, nullptr, nullptr},
    {ID_VIEW_FORMAT_TOOLS, "Format", "Show or hide Formatting Tools", "toolbar_formatting_png"},
    {ID_VIEW_OBJECT_MANAGER, "Objects", "Show or hide the Object Manager", "toolbar_objects_png"},
    {ID_VIEW_RULERS, "Rulers", "Show or hide Rulers", "toolbar_rulers_png"},
    {ID_VIEW_TOOLBOX, "Toolbox", "Show or hide the Toolbox", "toolbar_toolbox_png"},
    {ID_VIEW_SITE_MANAGER, "Site", "Show or hide the Site Manager", "toolbar_sitemanager_png"},
    {ID_VIEW_PROPERTY_MANAGER, "Inspector", "Show or hide the Property Inspector", "toolbar_properties_png"},
};

// The ids whose texts come from the label table (the others keep the
// literals they were built with).
const int kRelabelledIds[] = {wxID_NEW,         wxID_OPEN,           wxID_SAVE,        wxID_CUT,
                              wxID_COPY,        wxID_PASTE,          ID_UNDO,     ID_REDO,
                              ID_PREVIEW_IN_BROWSER, ID_FILE_PUBLISH, ID_VIEW_FORMAT_TOOLS,
                              ID_VIEW_OBJECT_MANAGER, ID_VIEW_RULERS, ID_VIEW_TOOLBOX, ID_VIEW_SITE_MANAGER,
                              ID_VIEW_PROPERTY_MANAGER};

bool IsRelabelled(int id)
{
    return std::find(std::begin(kRelabelledIds), std::end(kRelabelledIds), id) != std::end(kRelabelledIds);
}

struct FormatTool
{
    int id;
    wxItemKind kind;
    const char* text;
    const char* icon;
};
const FormatTool kFormatTools[] = {
    {0, wxITEM_SEPARATOR, nullptr, nullptr},
    {ID_FORMAT_BOLD, wxITEM_CHECK, "Bold", "toolbar_bold"},
    {ID_FORMAT_ITALIC, wxITEM_CHECK, "Italic", "toolbar_italic"},
    {ID_FORMAT_UNDERLINE, wxITEM_CHECK, "Underline", "toolbar_underline"},
    {0, wxITEM_SEPARATOR, nullptr, nullptr},
    {ID_FORMAT_TEXT_COLOR, wxITEM_NORMAL, "Text Color", "toolbar_textcolor_png"},
    {ID_FORMAT_BACKGROUND_COLOR, wxITEM_NORMAL, "Background Color", "toolbar_bkcolor_png"},
    {0, wxITEM_SEPARATOR, nullptr, nullptr},
    {ID_FORMAT_LEFT, wxITEM_CHECK, "Align Left", "toolbar_left"},
    {ID_FORMAT_CENTER, wxITEM_CHECK, "Align Center", "toolbar_center"},
    {ID_FORMAT_RIGHT, wxITEM_CHECK, "Align Right", "toolbar_right"},
    {ID_FORMAT_JUSTIFY, wxITEM_CHECK, "Align Justify", "toolbar_justify"},
    {0, wxITEM_SEPARATOR, nullptr, nullptr},
    {ID_FORMAT_UNORDERED_LIST, wxITEM_NORMAL, "Unordered List", "toolbar_unorderedlist_png"},
    {ID_FORMAT_ORDERED_LIST, wxITEM_NORMAL, "Ordered List", "toolbar_orderedlist_png"},
    {0, wxITEM_SEPARATOR, nullptr, nullptr},
    {ID_FORMAT_DECREASE_INDENT, wxITEM_NORMAL, "Decrease Indent", "toolbar_decreaseindent_png"},
    {ID_FORMAT_INCREASE_INDENT, wxITEM_NORMAL, "Increase Indent", "toolbar_increaseindent_png"},
};
struct ImageTool
{
    int id;
    const char* text;
    const char* icon;
};
const ImageTool kImageTools[] = {
    {ID_IMAGE_ROTATE_LEFT, "Rotate Left 90 degrees", "toolbar_rotateleft_png"},
    {ID_IMAGE_ROTATE_RIGHT, "Rotate Right 90 degrees", "toolbar_rotateright_png"},
    {ID_IMAGE_FLIP_HORIZONTAL, "Flip Horizontal", "toolbar_fliphorizontal_png"},
    {ID_IMAGE_FLIP_VERTICAL, "Flip Vertical", "toolbar_flipvertical_png"},
    {0, nullptr, nullptr},
    {ID_IMAGE_MORE_CONTRAST, "More Contrast", "toolbar_morecontrast_png"},
    {ID_IMAGE_LESS_CONTRAST, "Less Contrast", "toolbar_lesscontrast_png"},
    {ID_IMAGE_MORE_BRIGHTNESS, "More Brightness", "toolbar_morebrightness_png"},
    {ID_IMAGE_LESS_BRIGHTNESS, "Less Brightness", "toolbar_lessbrightness_png"},
    {0, nullptr, nullptr},
    {ID_IMAGE_HUE_SATURATION, "Hue/Saturation", "toolbar_huesaturation_png"},
    {0, nullptr, nullptr},
    {ID_IMAGE_CROP, "Crop", "toolbar_crop_png"},
    {ID_IMAGE_RESAMPLE, "Resample", "toolbar_resample_png"},
    {ID_IMAGE_SLICE, "Slice", "toolbar_slice_png"},
    {0, nullptr, nullptr},
    {ID_IMAGE_STENCIL, "Stencil", "toolbar_stencil_png"},
    {ID_IMAGE_WATER_MARK, "Watermark", "toolbar_watermark_png"},
    {0, nullptr, nullptr},
    {ID_IMAGE_EFFECTS, "Image Effects", "toolbar_effects_png"},
};

PopupMenuRunner& Runner()
{
    static PopupMenuRunner runner;
    return runner;
}
} // namespace

wxString GetMainToolBarLabel(int id)
{
    if (IsRelabelled(id))
        for (const MainTool& tool : kMainTools)
            if (tool.id == id)
                return wxGetTranslation(tool.label);
    return wxString();
}

wxString GetMainToolBarHint(int id)
{
    if (id == ID_PREVIEW_IN_BROWSER)
        return _("Preview in browser");
    if (IsRelabelled(id))
        for (const MainTool& tool : kMainTools)
            if (tool.id == id)
                return wxGetTranslation(tool.hint);
    return wxString();
}

const int* GetMainToolBarRelabelledIds(size_t& count)
{
    count = sizeof(kRelabelledIds) / sizeof(kRelabelledIds[0]);
    return kRelabelledIds;
}

wxAuiToolBar* CreateMainToolBar(wxWindow* parent)
{
    auto* toolbar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_TEXT | wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    toolbar->SetToolBorderPadding(4);
    for (const MainTool& tool : kMainTools)
    {
        if (tool.id == 0)
            toolbar->AddSeparator();
        else if (tool.id == -1)
            toolbar->AddStretchSpacer(1);
        else
        {
            const bool relabelled = IsRelabelled(tool.id);
            const wxString label = relabelled ? GetMainToolBarLabel(tool.id) : wxGetTranslation(tool.label);
            // The preview tool keeps its own tooltip text.
            const wxString hint = relabelled && tool.id != ID_PREVIEW_IN_BROWSER ? GetMainToolBarHint(tool.id)
                                                                                : wxGetTranslation(tool.hint);
            toolbar->AddTool(tool.id, label, GetEmbeddedBitmap(tool.icon), wxNullBitmap, wxITEM_NORMAL, hint,
                             wxString(), nullptr);
        }
    }
    toolbar->Realize();
    return toolbar;
}

void RelabelMainToolBar(wxAuiToolBar* toolbar)
{
    if (!toolbar)
        return;
    for (int id : kRelabelledIds)
        if (wxAuiToolBarItem* item = toolbar->FindTool(id))
        {
            const wxString label = GetMainToolBarLabel(id);
            if (!label.empty())
                item->SetLabel(label);
        }
    // The other tools' labels follow the language too: no label may stay in
    // the language the window was built in.
    for (const MainTool& tool : kMainTools)
        if (tool.id > 0 && !IsRelabelled(tool.id))
            if (wxAuiToolBarItem* item = toolbar->FindTool(tool.id))
                item->SetLabel(wxGetTranslation(tool.label));
    toolbar->Realize();
    toolbar->SetWindowStyleFlag(toolbar->GetWindowStyleFlag());
}

wxArrayString MakeFontChoiceEntries(wxArrayString faces, bool webSafeOnly,
                                    const std::function<bool(const wxString&)>& isWebSafe, bool& hasArial)
{
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    wxArrayString entries;
    hasArial = false;
    for (const wxString& face : faces)
    {
        if (!webSafeOnly || !isWebSafe || isWebSafe(face))
            entries.Add(face);
        if (face.CmpNoCase(wxS("arial")) == 0)
            hasArial = true;
    }
    if (webSafeOnly)
        entries.Add(_("< Display more, non web-safe fonts >"));
    return entries;
}

CFormatToolBar CreateFormatToolBar(wxWindow* parent, const wxArrayString& faces, bool webSafeOnly,
                                   const std::function<bool(const wxString&)>& isWebSafe,
                                   const std::function<void()>& missingArial)
{
    CFormatToolBar result;
    auto* toolbar = new wxAuiBriselToolBar(parent, wxID_ANY, wxDefaultPosition, wxSize(2000, 32),
                                           wxAUI_TB_NO_AUTORESIZE);
    result.toolbar = toolbar;

    result.style = new wxChoice(toolbar, ID_FORMAT_STYLES_SELECTED, wxDefaultPosition, wxSize(150, -1));
    result.style->SetFont(*wxSMALL_FONT);
    result.style->Append(_("None"));
    result.style->SetSelection(0);
    toolbar->AddControl(result.style, wxString());

    result.font = new wxChoice(toolbar, ID_FORMAT_FONT_SELECTED, wxDefaultPosition, wxSize(210, -1));
    result.font->SetFont(*wxSMALL_FONT);
    bool hasArial = false;
    result.font->Append(MakeFontChoiceEntries(faces, webSafeOnly, isWebSafe, hasArial));
    if (!hasArial && missingArial)
        missingArial();
    if (result.font->GetCount())
        result.font->SetSelection(0);
    toolbar->AddControl(result.font, wxString());

    result.size = new wxChoice(toolbar, ID_FORMAT_SIZE_SELECTED, wxDefaultPosition, wxSize(75, -1));
    result.size->SetFont(*wxSMALL_FONT);
    for (const char* size : {"6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "18", "20", "22", "24",
                             "26", "28", "32", "36", "40", "48", "56", "64", "72", "80", "96"})
        result.size->Append(size);
    result.size->SetSelection(4);
    toolbar->AddControl(result.size, wxString());

    for (const FormatTool& tool : kFormatTools)
    {
        if (tool.kind == wxITEM_SEPARATOR)
        {
            toolbar->AddSeparator();
            continue;
        }
        const wxString text = wxGetTranslation(tool.text);
        toolbar->AddTool(tool.id, text, GetEmbeddedBitmap(tool.icon), wxNullBitmap, tool.kind, text, wxString(),
                         nullptr);
    }
    toolbar->Realize();
    return result;
}

wxAuiToolBar* CreateImageToolBar(wxWindow* parent)
{
    auto* toolbar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxSize(2000, 32), wxAUI_TB_NO_AUTORESIZE);
    for (const ImageTool& tool : kImageTools)
    {
        if (!tool.id)
        {
            toolbar->AddSeparator();
            continue;
        }
        const wxString text = wxGetTranslation(tool.text);
        toolbar->AddTool(tool.id, text, GetEmbeddedBitmap(tool.icon), wxNullBitmap, wxITEM_NORMAL, text, wxString(),
                         nullptr);
    }
    toolbar->SetToolDropDown(ID_IMAGE_EFFECTS, true);
    toolbar->Realize();
    return toolbar;
}

void RelabelFormatToolBar(wxAuiToolBar* toolbar)
{
    if (!toolbar)
        return;
    for (const FormatTool& tool : kFormatTools)
        if (wxAuiToolBarItem* item = tool.text ? toolbar->FindTool(tool.id) : nullptr)
        {
            const wxString text = wxGetTranslation(tool.text);
            item->SetLabel(text);
            item->SetShortHelp(text);
        }
    toolbar->Refresh();
}

void RelabelImageToolBar(wxAuiToolBar* toolbar)
{
    if (!toolbar)
        return;
    for (const ImageTool& tool : kImageTools)
        if (wxAuiToolBarItem* item = tool.id ? toolbar->FindTool(tool.id) : nullptr)
        {
            const wxString text = wxGetTranslation(tool.text);
            item->SetLabel(text);
            item->SetShortHelp(text);
        }
    toolbar->Refresh();
}

wxMenu* CreateImageEffectsMenu()
{
    struct Entry
    {
        int id;  // 0 separator, -1 submenu start, -2 submenu end
        const char* label;
    };
    static const Entry entries[] = {
        {-1, "Artistic"},
        {12099, "Aquarelle..."}, {12101, "Comic"}, {12106, "Flame"}, {12093, "Glow..."},
        {12090, "Impressionism..."}, {12092, "Neon Glow..."}, {12069, "Old Photo..."}, {12073, "Pencil"},
        {12072, "Psychedelic..."}, {12051, "Sepia"}, {12074, "Sketch..."}, {12075, "Solarize..."},
        {12060, "Splash..."}, {12098, "Thermique"},
        {-2, nullptr},
        {-1, "Colors"},
        {12048, "Colorize..."}, {12031, "GrayScale"}, {12081, "Invert Luminance"}, {12049, "Negative"},
        {-1, "Swap Color Channels"},
        {12076, "RGB -> RBG"}, {12077, "RGB -> BRG"}, {12078, "RGB -> BGR"}, {12079, "RGB -> GRB"},
        {12080, "RGB -> GBR"},
        {-2, nullptr},
        {0, nullptr}, {12065, "Gold..."}, {12066, "Ice..."}, {12064, "Metallic..."},
        {0, nullptr}, {12084, "Replace Color..."},
        {-2, nullptr},
        {-1, "Convolve"},
        {12034, "Blur"}, {12041, "Blur More"}, {12091, "Gaussian Blur..."}, {12071, "Motion Blur..."},
        {12035, "Soften"}, {0, nullptr}, {12102, "Diffuse..."}, {0, nullptr}, {12036, "Sharpen"},
        {12070, "Sharpen More"},
        {-2, nullptr},
        {-1, "Distort"},
        {12046, "Cylinder"}, {12063, "Fish Eye..."}, {12043, "Pinch"}, {12044, "Punch"}, {12082, "Ripple..."},
        {12045, "Twirl"}, {12088, "Water Reflection..."},
        {-2, nullptr},
        {-1, "Edge"},
        {12032, "Edge Linear"}, {12038, "Edge Non Linear"}, {12037, "Erode"}, {12089, "Laplace"}, {12083, "Sobel"},
        {-2, nullptr},
        {-1, "Noise"},
        {12047, "Jitter"}, {12040, "Median"}, {12039, "Noise"},
        {-2, nullptr},
        {-1, "Other"},
        {12033, "Emboss"}, {12103, "Emboss More"}, {0, nullptr}, {12104, "Engrave"}, {12105, "Engrave More"},
        {0, nullptr}, {12107, "Buttonize..."}, {12059, "Inner Bevel Frame..."}, {12087, "Mosaic Tiles..."},
        {12056, "Pixelate..."}, {12108, "Reflection..."}, {12058, "Soft Edges..."}, {0, nullptr},
        {12068, "Split.."},
        {-2, nullptr},
        {0, nullptr},
        {ID_IMAGE_REMOVE_ALL_EFFECTS, "Remove all effects"},
    };
    auto* top = new wxMenu;
    std::vector<wxMenu*> stack{top};
    for (const Entry& entry : entries)
    {
        wxMenu* current = stack.back();
        if (entry.id == -1)
        {
            auto* sub = new wxMenu;
            current->AppendSubMenu(sub, wxGetTranslation(entry.label));
            stack.push_back(sub);
        }
        else if (entry.id == -2)
            stack.pop_back();
        else if (entry.id == 0)
            current->AppendSeparator();
        else
            current->Append(entry.id, wxGetTranslation(entry.label));
    }
    return top;
}

PopupMenuRunner SetPopupMenuRunner(PopupMenuRunner runner)
{
    PopupMenuRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

bool ShowImageEffectsMenu(wxWindow* frame, wxAuiToolBarEvent& event)
{
    auto* toolbar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    if (!event.IsDropDownClicked() || !toolbar || !frame)
    {
        // A press on the face: the toolbar goes on as for any tool and sends
        // the tool's command on release (it does so only for a skipped event).
        event.Skip();
        return false;
    }
    const int id = event.GetId();
    toolbar->SetToolSticky(id, true);
    std::unique_ptr<wxMenu> menu(CreateImageEffectsMenu());
    const wxRect rect = toolbar->GetToolRect(id);
    const wxPoint corner = frame->ScreenToClient(toolbar->ClientToScreen(wxPoint(rect.x, rect.y + rect.height - 1)));
    if (Runner())
        Runner()(frame, *menu, corner);
    else
        frame->PopupMenu(menu.get(), corner.x, corner.y);
    toolbar->SetToolSticky(id, false);
    return true;
}
