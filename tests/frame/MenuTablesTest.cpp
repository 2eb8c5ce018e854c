// The menus as data: every menu's entries, ids, kinds, separators, submenus
// and shown help texts, expanded from the command table without building a
// single window, compared with the menus as the program must show them.
#include <gtest/gtest.h>

#include "commands/CommandIds.h"
#include "frame/Commands.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace
{
// Turns a menu table into text, one line per row, so that a whole menu can be compared as a single
// string. With forMenuBar false, DescribeMenuTable gives the form the canvas uses, which differs
// for the Insert table.
wxString Dump(const CMenuRow* rows, bool forMenuBar = true)
{
    return DumpMenuInfo(DescribeMenuTable(rows, forMenuBar));
}

// The expected texts are raw strings, so \t stands for a backslash and a t, just as the dump has
// to write a tab. Each line gives the kind, the id, the label and the help text; a submenu has
// neither id nor help, and its rows are indented by two more spaces. Ids are written as numbers,
// so a changed constant in CommandIds.h shows up as a difference. The comparison is exact, down to
// the line break after the last row.
const char* const kFile = R"m(item 5002 "&New Web Site\tCtrl+N" "Create a new web site"
item 12192 "New Web Site &from Template...\tCtrl+T" "Create a new web site based on a template"
---
item 5000 "&Open Web Site...\tCtrl+O" "Open an existing web site"
item 5001 "Close Web Site" "Close the active web site"
---
item 5003 "&Save Web Site\tCtrl+S" "Save the active web site"
item 5004 "Save Web Site &As...\tCtrl+Shift+S" "Save the active web site with a new name"
item 12193 "Save As &Template..." "Save the active web site as a template"
---
sub "Preview in &Browser..."
  item 12155 "Default &Browser\tF5" "Preview in browser"
  item 12156 "Browser 1" ""
  item 12157 "Browser 2" ""
  item 12158 "Browser 3" ""
  item 12159 "Browser 4" ""
  item 12160 "Browser 5" ""
  item 12161 "Browser 6" ""
  item 12162 "Browser 7" ""
  item 12163 "Browser 8" ""
  item 12164 "Browser 9" ""
  ---
  check 12110 "Preview Entire Web Site" ""
  ---
  item 12021 "&Edit Browser List..." ""
item 12177 "P&ublish...\tF8" "Publish the web site"
---
item 5006 "E&xit" ""
)m";

// The label "10" occurs twice under Lorem Ipsum, as 12337 for paragraphs and 12338 for words, so
// only the id tells the two commands apart. The ten paragraph and seven word entries are the
// seventeen commands counted in the last test.
const char* const kEdit = R"m(item 12013 "&Undo\tCtrl+Z" "Undo the last action"
item 12014 "&Redo\tCtrl+Y" "Redo the previously undone action"
---
item 5031 "Cu&t\tCtrl+X" "Cut the selection and put it on the Clipboard"
item 5032 "&Copy\tCtrl+C" "Copy the selection and put it on the Clipboard"
item 5038 "&Delete" "Erase the selection"
item 5033 "&Paste\tCtrl+V" "Insert Clipboard contents"
---
item 5037 "Select &All\tCtrl+A" "Select all objects on the page"
---
item 12327 "&Find and Replace..." ""
---
item 12205 "&Lock\tCtrl+L" "Lock object"
item 12206 "L&ock All" "Lock all objects"
item 12207 "Unloc&k All" "Unlock all objects"
---
item 12215 "Restore Original Si&ze" ""
---
item 12322 "Animations" "Add CSS3 animations and transitions to objects."
item 12323 "Events" "Implement dynamic actions based on events."
---
sub "Lorem Ipsum"
  sub "Paragraphs"
    item 12328 "1" ""
    item 12329 "2" ""
    item 12330 "3" ""
    item 12331 "4" ""
    item 12332 "5" ""
    item 12333 "6" ""
    item 12334 "7" ""
    item 12335 "8" ""
    item 12336 "9" ""
    item 12337 "10" ""
  sub "Words"
    item 12338 "10" ""
    item 12339 "25" ""
    item 12340 "50" ""
    item 12341 "100" ""
    item 12342 "250" ""
    item 12343 "500" ""
    item 12344 "1000" ""
---
item 12166 "&HTML...\tShift+Ctrl+O" "View HTML of the selected object"
)m";

// The zoom levels run from 800% down to 33% while their ids run from 12315 down to 12304: the menu
// order is the reverse of the id order. These twelve and the four commands above them make the 16
// items that MenuShapes expects of the Zoom table.
const char* const kView = R"m(check 12221 "&Main toolbar" "Show or hide the main toolbar"
check 12174 "&Format toolbar" "Show or hide format toolbar"
check 12321 "&Breakpoints toolbar" "Show or hide breakpoint toolbar"
check 12220 "&Toolbox" "Show or hide the Toolbox"
---
check 12217 "Site M&anager\tAlt+Ctrl+S" "Show or hide the Site Manager"
check 12112 "Obje&ct Manager\tAlt+Ctrl+O" "Show or hide the Object Manager"
check 12120 "&Property Inspector\tAlt+Ctrl+I" "Show or hide the Property Inspector"
---
item 12127 "Re&fresh\tF6" "Refreshes the content of the current page"
---
check 12152 "Show &Grid" "Show or hide gridlines"
check 12222 "S&nap to Grid" "Snap to Grid"
check 12209 "Show &Rulers" "Show or hide rulers"
check 12126 "Show Ruler G&uides" "Show or hide ruler guides"
---
check 12176 "Show &Object Outlines" "Show or hide object borders"
check 11195 "Non-responsive Objects" "Toggle non-responsive objects"
check 11196 "Render Hidden Objects" "Show or hide hidden objects"
---
sub "Zoom"
  item 12298 "Zoom In\tCtrl++" ""
  item 12299 "Zoom Out\tCtrl+-" ""
  ---
  item 12300 "Whole Page" ""
  item 12301 "Page Width" ""
  ---
  check 12315 "800%" ""
  check 12314 "400%" ""
  check 12313 "300%" ""
  check 12312 "200%" ""
  check 12311 "175%" ""
  check 12310 "150%" ""
  check 12309 "125%" ""
  check 12308 "100%\tCtrl+0" ""
  check 12307 "75%" ""
  check 12306 "66%" ""
  check 12305 "50%" ""
  check 12304 "33%" ""
)m";

// The breakpoint submenu holds just its fixed rows here, ending with the "Default" check entry.
const char* const kPage = R"m(item 12015 "&New Page" "Insert a new empty page"
item 12128 "New Page from &Template..." "Insert a new page based on a template"
item 12020 "&Clone Page" "Clone the selected page"
item 12017 "&Delete Page" "Delete the selected page"
---
item 12018 "Re&name Page\tF2" "Rename the selected page"
---
sub "Import HTML"
  item 12191 "Import HTML from Computer..." ""
  item 12125 "Import HTML from the Internet..." ""
---
item 12175 "Page &HTML...\tShift+Ctrl+P" "View HTML of the page"
---
item 12325 "Animations Timeline..." "Animations Timeline"
item 12280 "Error &Reports..." "Error Reports"
item 12326 "Google Analystics..." ""
item 12121 "&Page Weight..." "Page Weight"
---
sub "Responsive Web Design"
  item 12400 "Add Breakpoint..." ""
  item 12401 "Manage Breakpoints..." ""
  ---
  check 12402 "Default" ""
)m";

// The object-kind submenus are shared by both forms of the Insert menu.
const char* const kInsertKinds = R"m(sub "Drawing Tools"
  check 16048 "Curve" "Curve"
  check 16049 "Curve Closed" "Curve Closed"
  check 16047 "Scribble" "Scribble"
  check 16050 "Line" "Line"
  check 16024 "Logo" "Logo"
  check 16046 "Polygon" "Polygon"
  check 16036 "Shape" "Shape"
sub "Form"
  check 16059 "Form Wizard" "Form Wizard"
  check 16011 "Form Area" "Form Area"
  check 16010 "Button" "Button"
  check 16007 "Checkbox" "Checkbox"
  check 16009 "Combobox" "Combobox"
  check 16005 "Editbox" "Editbox"
  check 16032 "File Upload" "File Upload"
  check 16008 "Radio Button" "Radio Button"
  check 16064 "reCAPTCHA" "reCAPTCHA"
  check 16006 "Text Area" "Text Area"
sub "Images"
  check 16003 "Images" "Images"
  check 16041 "Image Map" "Image Map"
  check 16025 "Photo Album" "Photo Album"
  check 16026 "Photo Gallery" "Photo Gallery"
  check 16022 "RollOver Image" "RollOver Image"
  check 16089 "RollOver Text" "RollOver Text"
  check 16031 "Slide Show" "Slide Show"
sub "Media"
  check 16017 "Flash" "Flash"
  check 16102 "HTML5 Audio" "HTML5 Audio"
  check 16103 "HTML5 Video" "HTML5 Video"
  check 16019 "Media Player" "Media Player"
  check 16015 "Vimeo" "Vimeo"
  check 16072 "YouTube" "YouTube"
sub "Navigation"
  check 16075 "CSS Menu" "CSS Menu"
  check 16088 "Mega Menu" "Mega Menu"
  check 16035 "Menu Bar" "Menu Bar"
  check 16028 "Navigation Bar" "Navigation Bar"
  check 16106 "Panel Menu" "Panel Menu"
  check 16034 "Quick Menu" "Quick Menu"
  check 16060 "Slide Menu" "Slide Menu"
  check 16057 "Tab Menu" "Tab Menu"
  check 16044 "Text Menu" "Text Menu"
sub "Advanced"
  check 16058 "Blog" "Blog"
  check 16084 "Carousel" "Carousel"
  check 16074 "Content Placer Holder" "Content Placer Holder"
  check 16030 "File Publisher" "File Publisher"
  check 16043 "Layer" "Layer"
  check 16040 "Master Page" "Master Page"
  check 16104 "Page Header" "Page Header"
  check 16105 "Page Footer" "Page Footer"
  check 16051 "PayPal eCommerce" "PayPal eCommerce"
  check 16029 "Ready-To-Use-JavaScripts" "Ready-To-Use-JavaScripts"
  check 16056 "RSS Feed" "RSS Feed"
  check 16073 "News Feed Ticker" "News Feed Ticker"
  check 16101 "Site Search" "Site Search"
  check 16108 "Timer" "Timer"
  check 16107 "Wrapping Text" "Wrapping Text"
sub "jQuery UI"
  check 16076 "jQuery Accordion" "jQuery Accordion"
  check 16080 "jQuery Auto Complete" "jQuery Auto Complete"
  check 16081 "jQuery Button" "jQuery Button"
  check 16079 "jQuery Date Picker" "jQuery Date Picker"
  check 16077 "jQuery Dialog" "jQuery Dialog"
  check 16085 "jQuery Menu" "jQuery Menu"
  check 16082 "jQuery Progressbar" "jQuery Progressbar"
  check 16083 "jQuery Slider" "jQuery Slider"
  check 16086 "jQuery Spinner" "jQuery Spinner"
  check 16078 "jQuery Tabs" "jQuery Tabs"
  check 16087 "jQuery Tooltip" "jQuery Tooltip"
sub "Login Tools"
  check 16065 "Admin" "Admin"
  check 16066 "Change Password" "Change Password"
  check 16100 "Edit Profile" "Edit Profile"
  check 16067 "Login" "Login"
  check 16098 "Login Name" "Login Name"
  check 16068 "Logout" "Logout"
  check 16069 "Password Recovery" "Password Recovery"
  check 16070 "Protect Page" "Protect Page"
  check 16071 "Signup" "Signup"
  check 16097 "Single Page Protect" "Single Page Protect"
  check 16099 "User Redirect" "User Redirect"
)m";

// The opening rows of both Insert forms. The text ends with a separator and its line break, so the
// next piece can be appended directly. Image (16003) is listed here and again in the Images
// submenu, which is why the id test allows it twice.
const char* const kInsertTop = R"m(check 16000 "&Select" "Select"
---
check 16001 "Horizontal &Line" "Horizontal Line"
check 16013 "&HTML" "HTML"
check 16003 "&Image" "Image"
check 16033 "Inline &Frame" "Inline Frame"
check 16004 "&Marquee" "Marquee"
check 16021 "T&able" "Table"
check 16002 "&Text" "Text"
---
)m";

// The menu bar form: the shared top, then Symbol, Link and Anchor, then the object kinds. That
// gives 8 + 8 + 1 + 1 + 76 = 94 items, the number MenuShapes checks. Being a std::string, it is
// built at start-up and has to stay above kMenus, which takes its c_str(); objects in one source
// file are initialised from top to bottom.
const std::string kInsertMenuBar = std::string(kInsertTop) + R"m(sub "Sy&mbol"
  item 12265 "Bullet" "Bullet"
  item 12266 "Copyright" "Copyright"
  item 12269 "Euro" "Euro"
  item 12270 "Pound" "Pound"
  item 12267 "Registered" "Registered"
  item 12268 "Trademark" "Trademark"
  item 12271 "Yen" "Yen"
  ---
  item 12197 "More Sy&mbols...\tAlt+Ctrl+T" "More Symbols\tAlt+Ctrl+T"
---
item 18100 "Lin&k..." "Link"
check 16023 "&Anchor" "Anchor"
---
)m" + kInsertKinds;

// The canvas form lacks the Symbol submenu, the separator after it and the Link item. Compared
// with the menu bar form that is 9 items, 1 submenu and 2 separators fewer: 94, 9 and 5 become 85,
// 8 and 3.
const std::string kInsertContext = std::string(kInsertTop) + R"m(check 16023 "&Anchor" "Anchor"
---
)m" + kInsertKinds;

// The delimiter m in the raw string is needed here: the label "1.0 (default)" contains a closing
// parenthesis followed by a quote, which would end a string opened with a plain R"( too early.
const char* const kFormat = R"m(item 12148 "&Font..." "Font"
item 12208 "&Style Manager..." "Style Manager"
---
check 12167 "&Bold\tCtrl+B" ""
check 12168 "&Italic\tCtrl+I" ""
check 12169 "&Underline\tCtrl+U" ""
check 12210 "Stri&kethrough" ""
---
check 12212 "Superscript" ""
check 12211 "Subscript" ""
---
check 12171 "&Left" ""
check 12172 "&Center" ""
check 12173 "&Right" ""
check 12213 "&Justify" ""
---
item 12273 "Bullet List" "Bullet List"
item 12274 "Number List" "Number List"
item 12275 "Bullets and &Numbering..." ""
item 12277 "Decrease Indent" "Decrease Indent"
item 12276 "Increase Indent" "Increase Indent"
---
sub "Line Spacing"
  item 12282 "0.2" ""
  item 12283 "0.4" ""
  item 12284 "0.6" ""
  item 12285 "0.8" ""
  item 12286 "1.0 (default)" ""
  item 12287 "1.1" ""
  item 12288 "1.2" ""
  item 12289 "1.4" ""
  item 12290 "1.5" ""
  item 12291 "2.0" ""
  ---
  item 12292 "Custom..." ""
---
item 12170 "Text Color..." "Text Color"
item 12194 "Background Color..." "Background Color"
---
sub "Style"
  item 12130 "None" ""
---
item 12278 "Remove List Style" ""
item 12204 "Re&move Formatting" ""
item 12229 "Remove Lin&k" ""
---
sub "Image Tools"
  item 12026 "Rotate Left 90 degrees" "Rotate Left 90 degrees"
  item 12027 "Rotate Right 90 degrees" "Rotate Right 90 degrees"
  item 12028 "Flip Horizontal" "Flip Horizontal"
  item 12029 "Flip Vertical" "Flip Vertical"
  ---
  item 12022 "&More Contrast" "More Contrast"
  item 12023 "&Less Contrast" "Less Contrast"
  item 12024 "More &Brightness" "More Brightness"
  item 12025 "Less Bright&ness" "Less Brightness"
  ---
  item 12062 "Hue/Saturation..." "Hue/Saturation"
  ---
  check 12055 "&Crop" "Crop"
  item 12052 "Resample" "Resample"
  item 12054 "Slice..." "Slice"
  item 12061 "Stencil..." "Stencil"
  ---
  item 12095 "Water Mark..." "Water Mark"
sub "Image Effects"
  sub "Artistic"
    item 12099 "Aquarelle..." ""
    item 12101 "Comic" ""
    item 12106 "Flame" ""
    item 12093 "Glow..." ""
    item 12090 "Impressionism..." ""
    item 12092 "Neon Glow..." ""
    item 12069 "Old Photo..." ""
    item 12073 "Pencil" ""
    item 12072 "Psychedelic..." ""
    item 12051 "Sepia" ""
    item 12074 "Sketch..." ""
    item 12075 "Solarize..." ""
    item 12060 "Splash..." ""
    item 12098 "Thermique" ""
  sub "Colors"
    item 12048 "Colorize..." ""
    item 12031 "GrayScale" ""
    item 12081 "Invert Luminance" ""
    item 12049 "Negative" ""
    sub "Swap Color Channels"
      item 12076 "RGB -> RBG" ""
      item 12077 "RGB -> BRG" ""
      item 12078 "RGB -> BGR" ""
      item 12079 "RGB -> GRB" ""
      item 12080 "RGB -> GBR" ""
    ---
    item 12065 "Gold..." ""
    item 12066 "Ice..." ""
    item 12064 "Metallic..." ""
    ---
    item 12084 "Replace Color..." ""
  sub "Convolve"
    item 12034 "Blur" ""
    item 12041 "Blur More" ""
    item 12091 "Gaussian Blur..." ""
    item 12071 "Motion Blur..." ""
    item 12035 "Soften" ""
    ---
    item 12102 "Diffuse..." ""
    ---
    item 12036 "Sharpen" ""
    item 12070 "Sharpen More" ""
  sub "Distort"
    item 12046 "Cylinder" ""
    item 12063 "Fish Eye..." ""
    item 12043 "Pinch" ""
    item 12044 "Punch" ""
    item 12082 "Ripple..." ""
    item 12045 "Twirl" ""
    item 12088 "Water Reflection..." ""
  sub "Edge"
    item 12032 "Edge Linear" ""
    item 12038 "Edge Non Linear" ""
    item 12037 "Erode" ""
    item 12089 "Laplace" ""
    item 12083 "Sobel" ""
  sub "Noise"
    item 12047 "Jitter" ""
    item 12040 "Median" ""
    item 12039 "Noise" ""
  sub "Other"
    item 12033 "Emboss" ""
    item 12103 "Emboss More" ""
    ---
    item 12104 "Engrave" ""
    item 12105 "Engrave More" ""
    ---
    item 12107 "Buttonize..." ""
    item 12059 "Inner Bevel Frame..." ""
    item 12087 "Mosaic Tiles..." ""
    item 12056 "Pixelate..." ""
    item 12108 "Reflection..." ""
    item 12058 "Soft Edges..." ""
    ---
    item 12068 "Split.." ""
  ---
  item 18101 "Remove all effects" ""
)m";

// The first row shares id 16021 with the Table entry of the Insert menu but has its own label and
// help text. One command can therefore read differently in two menus, and the id test exempts it
// from the rule of one use per id.
const char* const kTable = R"m(check 16021 "&Insert Table" "Insert Table"
item 12183 "I&nsert Rows or Columns..." "Insert Rows or Columns"
---
item 12236 "&Merge Cells" "Merge Cells"
item 12237 "&Split Cells" "Split Cells"
---
item 12185 "&Delete Column" "Delete Column"
item 12184 "D&elete Row" "Delete Row"
---
item 12178 "Table Column Width..." ""
item 12179 "Table Row Height..." ""
---
item 12187 "Table &HTML..." "Table HTML"
item 12189 "Ce&ll HTML..." "Cell HTML"
)m";

// For the four stacking commands the help text repeats the label together with its tab and key, so
// the \t is expected in both strings.
const char* const kArrange = R"m(sub "&Align"
  item 12000 "&Lefts" "Lefts"
  item 12008 "&Centers" "Centers"
  item 12001 "&Rights" "Rights"
  ---
  item 12002 "&Tops" "Tops"
  item 12007 "&Middles" "Middles"
  item 12003 "&Bottoms" "Bottoms"
sub "&Space Evenly"
  item 12011 "&Across" "Across"
  item 12012 "&Down" "Down"
sub "&Center in Page"
  item 12009 "&Vertical" ""
  item 12010 "&Horizontal" ""
sub "&Make Same Size"
  item 12004 "&Width" "Width"
  item 12005 "&Height" "Height"
  item 12006 "&Both" "Both"
sub "Arra&nge"
  item 12198 "Move To Front\tShift+Num +" "Move To Front\tShift+Num +"
  item 12199 "Move To Back\tShift+Num -" "Move To Back\tShift+Num -"
  item 12200 "Move Forward\tNum +" "Move Forward\tNum +"
  item 12201 "Move Back\tNum -" "Move Back\tNum -"
---
item 12238 "&Group" "Group"
item 12239 "&Ungroup" "Ungroup"
---
item 12242 "Merge Objects" ""
item 12243 "Split Objects" ""
---
item 12244 "Set &Tab Order" ""
---
sub "Ruler Guides..."
  item 12115 "Add &Horizontal Ruler Guide" ""
  item 12116 "Add &Vertical Ruler Guide" ""
  ---
  item 12117 "&Format Ruler Guides..." ""
  item 12118 "&Clear All Ruler Guides" ""
item 12165 "&Guide Settings..." "Guide Settings"
---
check 12263 "Edit Points" "Edit Points"
)m";

// The comma in "Ctrl+," is the shortcut key itself, not punctuation, and it belongs to the help
// text as well.
const char* const kTools = R"m(item 12324 "Animation Manager..." "Animation Manager"
item 12231 "&Asset Manager..." "Asset Manager"
---
item 12279 "&Extensions Manager..." "Extensions Manager"
---
item 12297 "&jQuery UI Theme Manager..." "jQuery UI Theme Manager"
item 12295 "&Site Search Settings..." "Site Search Settings"
item 12119 "Site &Map..." "Site Map"
---
item 5022 "&Preferences...\tCtrl+," "Preferences\tCtrl+,"
)m";

const char* const kHelp = R"m(item 5009 "&Brisel Help\tF1" ""
---
item 12129 "Check for Updates Online" "Check for Updates Online"
item 5014 "&About" ""
)m";

// One menu of the bar together with what it has to show. The struct only points at its data:
// literals, the program's tables, and the buffer of a string that must outlive it.
struct CMenuCase
{
    // Includes the & of the mnemonic, so moving the mnemonic to another letter counts as a change.
    const char* title;
    // Compared by address with the table in the bar, and also used as the source of the dump.
    const CMenuRow* rows;
    const char* expected;
};

// The order has to be that of MenuTables::Bar, because the test pairs the two by index. A menu
// inserted into the bar needs its case at the same position here, or each later pair is compared
// with the wrong neighbour.
const CMenuCase kMenus[] = {
    {"&File", MenuTables::File, kFile},          {"&Edit", MenuTables::Edit, kEdit},
    {"&View", MenuTables::View, kView},          {"&Page", MenuTables::Page, kPage},
    {"&Insert", MenuTables::Insert, kInsertMenuBar.c_str()}, {"F&ormat", MenuTables::Format, kFormat},
    {"Ta&ble", MenuTables::Table, kTable},       {"&Arrange", MenuTables::Arrange, kArrange},
    {"&Tools", MenuTables::Tools, kTools},       {"&Help", MenuTables::Help, kHelp},
};

// Totals of a menu by kind of row. The zero initialisers matter, since Count only ever adds to
// them.
struct CShape
{
    int items = 0, submenus = 0, separators = 0;
};
// Adds the rows of info to shape without resetting it, which lets the recursion gather all levels
// in one total. Check entries count as items, like plain ones.
void Count(const CMenuInfo& info, CShape& shape, bool deep)
{
    for (const CMenuEntryInfo& entry : info)
    {
        if (entry.kind == EMenuRow::Separator)
            ++shape.separators;
        else if (entry.kind == EMenuRow::Submenu)
        {
            // The submenu row itself counts once whether or not its content is visited. The top
            // level of Edit thus gives 15 items and 1 submenu, with the Lorem Ipsum entries left
            // out.
            ++shape.submenus;
            // A nested submenu is reached through the same flag: for the image effects, "Swap
            // Color Channels" inside "Colors" is the eighth submenu and its five entries are among
            // the 62 items.
            if (deep)
                Count(entry.children, shape, deep);
        }
        else
            ++shape.items;
    }
}
// Starts Count with an empty total, so each call stands on its own.
CShape Shape(const CMenuInfo& info, bool deep)
{
    CShape shape;
    Count(info, shape, deep);
    return shape;
}

// Appends the command ids of a table and its submenus, in menu order and with duplicates kept,
// which the tests need to count repeated use. The vector is not cleared, so a caller can join
// several tables or must empty it first. The rows are read directly and there is no forMenuBar
// choice: for Insert, the entries meant for the menu bar alone are included.
void CollectIds(const CMenuRow* rows, std::vector<int>& ids)
{
    // A table carries no length; the End row is what stops the loop, so each table and each
    // submenu table must have one.
    for (const CMenuRow* row = rows; row->kind != EMenuRow::End; ++row)
    {
        // Submenu and separator rows contribute no id of their own.
        if (row->kind == EMenuRow::Submenu)
            CollectIds(row->submenu, ids);
        else if (row->kind != EMenuRow::Separator)
            ids.push_back(row->id);
    }
}
} // namespace

TEST(MenuTables, EveryMenuShowsItsEntriesInOrder)
{
    // The index runs over the cases, ten of them, and is used for the bar as well, so the bar must
    // have at least as many entries.
    for (size_t i = 0; i < std::size(kMenus); ++i)
    {
        EXPECT_STREQ(MenuTables::Bar[i].title, kMenus[i].title);
        // This compares pointers: the bar has to use this very table, not another one with equal
        // content.
        EXPECT_EQ(MenuTables::Bar[i].rows, kMenus[i].rows) << kMenus[i].title;
        // Comparing one text per menu covers order, nesting, kinds, ids, labels and help together,
        // and a failure prints both versions in full.
        EXPECT_EQ(Dump(kMenus[i].rows), wxString::FromUTF8(kMenus[i].expected)) << kMenus[i].title;
    }
}

TEST(MenuTables, CanvasInsertMenuLeavesOutSymbolsAndLink)
{
    // Same table as in the bar's Insert menu, described for the canvas; the rows it omits depend
    // on the flag alone.
    EXPECT_EQ(Dump(MenuTables::Insert, false), wxString::FromUTF8(kInsertContext.c_str()));
}

// Checks the numbers of rows apart from their texts. It also reaches Zoom, ImageTools and
// ImageEffects as tables of their own, which the text comparison sees only inside their parent
// menus.
TEST(MenuTables, MenuShapes)
{
    struct
    {
        const CMenuRow* rows;
        bool forMenuBar;
        // False counts the top level only; true adds the rows of all nested submenus.
        bool deep;
        // Submenus are counted separately and are not part of items.
        int items, submenus, separators;
    } cases[] = {
        // top levels: entries (items and submenus) and separators
        {MenuTables::Edit, true, false, 15, 1, 8},
        {MenuTables::View, true, false, 15, 1, 5},
        {MenuTables::Zoom, true, false, 16, 0, 2},
        {MenuTables::Page, true, false, 10, 2, 5},
        // the whole Insert menu, both forms
        {MenuTables::Insert, true, true, 94, 9, 5},
        {MenuTables::Insert, false, true, 85, 8, 3},
        {MenuTables::ImageTools, true, true, 14, 0, 4},
        {MenuTables::ImageEffects, true, true, 62, 8, 8},
    };
    for (const auto& c : cases)
    {
        // The flag is applied while the table is described, before counting, so rows left out of
        // the canvas form never reach the totals.
        const CShape shape = Shape(DescribeMenuTable(c.rows, c.forMenuBar), c.deep);
        EXPECT_EQ(shape.items, c.items);
        EXPECT_EQ(shape.submenus, c.submenus);
        EXPECT_EQ(shape.separators, c.separators);
    }
}

// Works on the ids gathered by CollectIds in three passes: the image menus, the object kinds
// within Insert, and finally the whole bar.
TEST(MenuTables, IdsAreDistinctWhereTheyMustBe)
{
    // The image menus: 76 distinct ids, all but one in the routed range.
    std::vector<int> ids;
    CollectIds(MenuTables::ImageTools, ids);
    // Appended to the same vector on purpose, so that an id shared between the two image menus
    // would be noticed: 14 tools and 62 effects give 76.
    CollectIds(MenuTables::ImageEffects, ids);
    std::set<int> distinct(ids.begin(), ids.end());
    EXPECT_EQ(ids.size(), 76u);
    // The two sizes work together. The vector fixes the number of rows, and the set, which drops
    // duplicates, reaches the same number only if no id repeats.
    EXPECT_EQ(distinct.size(), 76u);
    for (int id : ids)
    {
        // "Remove all effects" is the one entry outside the range, hence the second condition.
        EXPECT_TRUE((id >= ID_IMAGE_TOOLS_FIRST && id <= ID_IMAGE_TOOLS_LAST) || id == ID_IMAGE_REMOVE_ALL_EFFECTS)
            << id;
    }

    // The Insert menu: 84 distinct object-kind ids, 16003 twice.
    ids.clear();
    // The vector still held the image ids until the line above emptied it; without that they would
    // be carried into this pass.
    CollectIds(MenuTables::Insert, ids);
    std::map<int, int> uses;
    // Insert also holds commands that are not object kinds, such as the symbols and the link. The
    // range filter leaves them out, so 85 object-kind rows remain.
    for (int id : ids)
        if (id >= ID_TOOL_FIRST && id <= ID_TOOL_LAST)
            ++uses[id];
    // The image kind fills two of the 85 rows, which leaves 84 different keys.
    EXPECT_EQ(uses.size(), 84u);
    for (const auto& [id, n] : uses)
        EXPECT_EQ(n, id == ID_TOOL_IMAGE ? 2 : 1) << id;

    // Across the bar no id appears twice, except the shared ones of the
    // object kinds (image in Insert, table in Insert and Table).
    std::map<int, int> all;
    for (const auto& title : MenuTables::Bar)
    {
        // A fresh vector for each menu, because CollectIds appends: one kept across the loop would
        // count the ids of earlier menus again.
        std::vector<int> menuIds;
        CollectIds(title.rows, menuIds);
        for (int id : menuIds)
            ++all[id];
    }
    for (const auto& [id, n] : all)
    {
        // The two shared ids are skipped whatever their count; for the image kind, the count
        // within Insert was already checked above.
        if (id != ID_TOOL_IMAGE && id != ID_TOOL_TABLE)
        {
            EXPECT_EQ(n, 1) << id;
        }
    }
}

// Walks all rows of the bar and compares the update rule registered for a row's id with the rule
// its id range calls for. Rows outside the listed ranges and the image range are passed over
// without a check.
TEST(MenuTables, EveryRowWithinRoutedRangesNamesItsUpdateRule)
{
    // Rows of the routed ranges carry the range's update rule.
    struct
    {
        // Both ends belong to the range. The Lorem Ipsum entry runs from the first paragraph
        // command to the last word command, so one line covers both of its submenus.
        int first, last;
        CCommand::Enabler enabler;
    } ranges[] = {
        {ID_TOOL_FIRST, ID_TOOL_LAST, &CMainWindowCommands::OnUpdateToolboxSelect},
        {ID_VIEW_ZOOM_FIRST, ID_VIEW_ZOOM_LAST, &CMainWindowCommands::OnUpdateViewZoom},
        {ID_LOREM_IPSUM_FIRST, ID_LOREM_IPSUM_WORDS_LAST, &CMainWindowCommands::OnUpdateInsertSymbol},
        {ID_FORMAT_LINE_SPACING_FIRST, ID_FORMAT_LINE_SPACING_LAST, &CMainWindowCommands::OnUpdateFormatFonts},
    };
    // A std::function rather than auto, because the lambda calls itself by name for submenus. It
    // captures by reference, so walk and ranges must stay alive while it runs.
    std::function<void(const CMenuRow*)> walk = [&](const CMenuRow* rows) {
        for (const CMenuRow* row = rows; row->kind != EMenuRow::End; ++row)
        {
            if (row->kind == EMenuRow::Submenu)
            {
                // Only the rows inside are checked; the submenu row itself names no command.
                walk(row->submenu);
                continue;
            }
            if (row->kind == EMenuRow::Separator)
                continue;
            for (const auto& range : ranges)
            {
                if (row->id >= range.first && row->id <= range.last)
                {
                    EXPECT_TRUE(EnablerOf(row->id) == range.enabler) << row->id;
                }
            }
            // Crop has to be tested before the image range: its id lies within that range, but it
            // has an update rule of its own, and the general branch would hold it to
            // OnUpdateImageTools.
            if (row->id == ID_IMAGE_CROP)
            {
                EXPECT_TRUE(EnablerOf(row->id) == &CMainWindowCommands::OnUpdateImageCrop);
            }
            else if (row->id >= ID_IMAGE_TOOLS_FIRST && row->id <= ID_IMAGE_TOOLS_LAST)
            {
                EXPECT_TRUE(EnablerOf(row->id) == &CMainWindowCommands::OnUpdateImageTools) << row->id;
            }
        }
    };
    for (const auto& title : MenuTables::Bar)
        walk(title.rows);
}

// Checks that the listed commands are available, then that the availability of a command can be
// switched off and on again. The state sits behind static functions and outlives the test, so
// whatever is changed here has to be put back.
TEST(MenuTables, CommandsWithoutTheirDialogAreUnavailable)
{
    // The extension manager, template and import commands have their dialogs.
    EXPECT_TRUE(CCommandAvailability::IsAvailable(ID_EXTENSION_MANAGER));
    for (int id : std::vector<int>{ID_FILE_NEW_FROM_TEMPLATE, ID_PAGE_FROM_TEMPLATE, ID_IMPORT_HTML, ID_IMPORT_PAGE})
        EXPECT_TRUE(CCommandAvailability::IsAvailable(id)) << id;
    EXPECT_TRUE(CCommandAvailability::IsAvailable(ID_PAGE_ADD));
    // The asset manager has its dialog.
    EXPECT_TRUE(CCommandAvailability::IsAvailable(ID_ASSET_MANAGER));
    // A command can still be marked as waiting for its dialog.
    CCommandAvailability::SetAvailable(ID_EXTENSION_MANAGER, false);
    // An EXPECT rather than an ASSERT matters here: after a failure the test goes on and still
    // reaches the call that restores the command.
    EXPECT_FALSE(CCommandAvailability::IsAvailable(ID_EXTENSION_MANAGER));
    // Without this the extension manager would stay unavailable for tests that run later in the
    // same process.
    CCommandAvailability::SetAvailable(ID_EXTENSION_MANAGER, true);
    EXPECT_TRUE(CCommandAvailability::IsAvailable(ID_EXTENSION_MANAGER));
}

// Looks the commands up the other way round, from an update rule to the ids that use it, so adding
// or removing a command with one of these rules changes the expected numbers.
TEST(MenuTables, AvailabilityRuleCoversTheUnavailableCommands)
{
    const std::vector<int> ids = CommandsWithEnabler(&CMainWindowCommands::OnUpdateAvailable);
    EXPECT_EQ(ids.size(), 6u);
    int unavailable = 0;
    // Adds one for each command that is not available, so the sum is zero only when all six are.
    for (int id : ids)
        unavailable += CCommandAvailability::IsAvailable(id) ? 0 : 1;
    // No command waits for its dialog any more.
    EXPECT_EQ(unavailable, 0);
    // The Lorem Ipsum rule names all seventeen placeholder commands once each.
    EXPECT_EQ(CommandsWithEnabler(&CMainWindowCommands::OnUpdateInsertSymbol).size(), 17u + 8u);
}
