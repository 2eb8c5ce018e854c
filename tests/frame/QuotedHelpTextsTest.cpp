// The help texts the inspector shows below the rows of the navigation
// bar, the text menu, the go menu, the Vimeo video, the CSS menu, the site
// search box, the user administration and the logout button, word for word:
// each kind is shown in the inspector and every row is read as the user
// reads it, by its label.
#include "InspectorTestSite.h"

#include "objects/menu/WebNavigationBar.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/media/WebVimeo.h"
#include "objects/menu/WebCssMenu.h"
#include "objects/form/WebSearch.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaLogout.h"

#include <wx/propgrid/propgrid.h>

#include <map>
#include <set>
#include <string>

namespace
{
// One expectation: an object of this class must have a row with this label and this help text. The
// strings are plain UTF-8 literals, which the test converts to wxString before comparing.
struct SHelpText
{
    // Used in two ways: as the name from which the object is created at run time, and as the key
    // that groups the entries of one class. It must therefore match the class name exactly.
    const char* kind;  // the class shown
    // The visible label, not the internal property name. Several rows of one object may share a
    // label, so label and kind together need not identify a single row.
    const char* label; // the row's label
    // Compared as a whole string, including case, spelling and final punctuation. Changing a text
    // in the inspector, even by one full stop, needs the same change here.
    const char* help;  // the text below the grid while the row is selected
};

// The order of entries does not matter, and entries of one class need not be adjacent: the last
// four return to classes from the top. A label may occur with different texts, as "Image" does for
// CWebNavigationBar, where both "Specifies the image used for the primary button." and "Image
// Properties." must be found. The u8 literals hold a typographic apostrophe, which a plain ASCII
// one would not match. A new class needs only entries here, because the test collects the classes
// from this table.
const SHelpText kHelpTexts[] = {
    {"CWebNavigationBar", "Animation", "Specifies the animation effect on mouse over."},
    {"CWebNavigationBar", "Animation Duration", "Specifies the duration of the animation."},
    {"CWebNavigationBar", "Image", "Specifies the image used for the primary button."},
    {"CWebNavigationBar", "Filename Image", "Specifies the image used for the primary button."},
    {"CWebNavigationBar", "Image Hover", "Specifies the image used for the mouse over button."},
    {"CWebNavigationBar", "Filename Image Hover", "Specifies the image used for the mouse over button."},
    {"CWebNavigationBar", "Items", "The items in the navigation bar."},
    {"CWebNavigationBar", "Layout", "Specifies the layout type."},
    {"CWebNavigationBar", "Padding", "Specifies the padding of the button."},
    {"CWebNavigationBar", "Resize Buttons", "Specifies whether to resize navigation bar buttons horizontally."},
    {"CWebNavigationBar", "Space", "Specifies the space between the buttons."},
    {"CWebNavigationBar", "Use Custom Images", "Specifies whether to use custom images instead of the standard buttons."},
    {"CWebNavigationBar", "Use Hover Style for Current Page", "Use hover state style to indicate the current page."},
    {"CWebNavigationBar", "Use jQuery UI Theme", "Specifies whether to use the jQuery UI theme (as specified in Page Properties)."},
    {"CWebNavigationBar", "Alignment", "Specifies the aligment."},
    {"CWebNavigationBar", "Italic", "Specifies whether to use Italic style."},
    {"CWebNavigationBar", "Text Color", "Specifies the text color."},
    {"CWebNavigationBar", "Text Color Hover", "Specifies the color of the mouseover text."},
    {"CWebNavigationBar", "Underline", "Specifies whether to use Underline style."},
    {"CWebTextMenu", "Background Mode", "Specifies the fill effect."},
    {"CWebTextMenu", "Background Color", "Specifies the background color."},
    {"CWebTextMenu", "Background Image", "Specifies the background image."},
    {"CWebTextMenu", "Background Size", "Specifies the size of the background image."},
    {"CWebTextMenu", "Delimiter Start", "Specifies the start delimiter."},
    {"CWebTextMenu", "Delimiter End", "Specifies the end delimiter."},
    {"CWebTextMenu", "Include Delimiters in Link", "Specifies whether to include delimiters in link."},
    {"CWebTextMenu", "Items", "The items in the navigation bar."},
    {"CWebTextMenu", "Layout", "Specifies the layout type."},
    {"CWebTextMenu", "Use Hover Style for Current Page", "Use hover state style to indicate the current page."},
    {"CWebTextMenu", "Alignment", "Specifies the aligment."},
    {"CWebTextMenu", "Italic", "Specifies whether to use Italic style."},
    {"CWebTextMenu", "Color", "Specifies the text color."},
    {"CWebTextMenu", "Color Hover", "Specifies the color of the mouseover text."},
    {"CWebTextMenu", "Delimiter Color", "Specifies the color of the delimiter."},
    {"CWebTextMenu", "Underline Mode", "Specifies underline behavior of links."},
    {"CWebGoMenu", "Background Mode", "Specifies the fill effect."},
    {"CWebGoMenu", "Background Color", "Specifies the background color."},
    {"CWebGoMenu", "Background Image", "Specifies the background image."},
    {"CWebGoMenu", "Background Size", "Specifies the size of the background image."},
    {"CWebGoMenu", "Border Color", "Specifies the color of the border."},
    {"CWebGoMenu", "Border Style", "Specifies the style of the border."},
    {"CWebGoMenu", "Border Width", "Specifies the width of the border."},
    {"CWebGoMenu", "Font", "The font used to display text in the object."},
    {"CWebGoMenu", "Italic", "Specifies whether to use Italic style."},
    {"CWebGoMenu", "Text Color", "Specifies the text color."},
    {"CWebGoMenu", "Underline", "Specifies whether to use Underline style."},
    {"CWebGoMenu", "Items", "The items in the go menu."},
    {"CWebGoMenu", "Button Text", "Specifies the button text."},
    {"CWebGoMenu", "Initial Text", "Specifies the initial text displayed in the dropdown menu."},
    {"CWebGoMenu", "Show Button", "Indicates whether to display the button."},
    {"CWebVimeo", "Allow Fullscreen", "Indicates whether to allow full screen mode."},
    {"CWebVimeo", "Auto Pause", "Enables or disables pausing this video when another video is played.."},
    {"CWebVimeo", "Auto Start", "Play the video automatically on load."},
    {"CWebVimeo", "Badge", "Enables or disables the badge on the video."},
    {"CWebVimeo", "Color", "Specify the color of the video controls."},
    {"CWebVimeo", "Fill Entire Browser Window", "Display video full screen."},
    {"CWebVimeo", "Loop", "Indicates whether to replay the media file when it ends."},
    {"CWebVimeo", "Portrait", u8"Show the user’s portrait on the video."},
    {"CWebVimeo", "Show User's Byline", u8"Show the user’s byline on the video."},
    {"CWebVimeo", "Title", "Show the title on the video."},
    {"CWebVimeo", "Video ID", "Specifies the Vimeo Video ID."},
    {"CWebCssMenu", "Background Mode", "Specifies the fill effect."},
    {"CWebCssMenu", "Background Color", "Specifies the background color."},
    {"CWebCssMenu", "Background Color Hover", "Specifies the background hover color."},
    {"CWebCssMenu", "Gradient Color", "Specifies the gradient color."},
    {"CWebCssMenu", "Gradient Color Hover", "Specifies the gradient hover color."},
    {"CWebCssMenu", "Border Color", "Specifies the color of the border."},
    {"CWebCssMenu", "Border Color Hover", "Specifies the color of the border."},
    {"CWebCssMenu", "Border Radius", "Specifies the radius of the border."},
    {"CWebCssMenu", "Border Style", "Specifies the style of the border."},
    {"CWebCssMenu", "Border Width", "Specifies the width of the border."},
    {"CWebCssMenu", "Items", "The items in the navigation bar."},
    {"CWebCssMenu", "Layout", "Specifies the layout type."},
    {"CWebCssMenu", "Space", "Specifies the space between the buttons."},
    {"CWebCssMenu", "Button Size", "Specifies the whether the button size is fixed or variable."},
    {"CWebCssMenu", "Button Height", "Specifies the height of the buttons."},
    {"CWebCssMenu", "Button Width", "Specifies the width of the buttons."},
    {"CWebCssMenu", "Padding", "Specifies the padding."},
    {"CWebCssMenu", "Use Hover Style for Current Page", "Use hover state style to indicate the current page."},
    {"CWebCssMenu", "Text", "Text Properties."},
    {"CWebCssMenu", "Alignment", "Specifies the aligment."},
    {"CWebCssMenu", "Italic", "Specifies whether to use Italic style."},
    {"CWebCssMenu", "Text Color", "Specifies the text color."},
    {"CWebCssMenu", "Text Color Hover", "Specifies the color of the mouseover text."},
    {"CWebCssMenu", "Underline", "Specifies whether to use Underline style."},
    {"CWebSearch", "Background Mode", "Specifies the fill effect."},
    {"CWebSearch", "Background Color", "Specifies the background color."},
    {"CWebSearch", "Background Image", "Specifies the background image."},
    {"CWebSearch", "Background Size", "Specifies the size of the background image."},
    {"CWebSearch", "Gradient Color", "Specifies the gradient color."},
    {"CWebSearch", "Border Color", "Specifies the color of the border."},
    {"CWebSearch", "Border Radius", "Specifies the radius of the border."},
    {"CWebSearch", "Border Style", "Specifies the style of the border."},
    {"CWebSearch", "Border Width", "Specifies the width of the border."},
    {"CWebSearch", "Enable Auto Complete", "Specifies whether to enable auto complete."},
    {"CWebSearch", "Hint Text", "The hint (or 'cue') text will displayed inside the search field if it doesn't have the focus."},
    {"CWebSearch", "Font", "The font used to display text in the object."},
    {"CWebSearch", "Italic", "Specifies whether to use Italic style."},
    {"CWebSearch", "Text Color", "Specifies the text color."},
    {"CWebSearch", "Underline", "Specifies whether to use Underline style."},
    {"CWebSearch", "Background Color", "Specifies the background color."},
    {"CWebSearch", "Label Close Button", "The text for the close button."},
    {"CWebSearch", "Label Description", "The text for the Description label in the search results."},
    {"CWebSearch", "Label Keywords", "The text for the Keyword label in the search results."},
    {"CWebSearch", "Label No Results", "Specifies the text that will be displayed if the search query has no results."},
    {"CWebSearch", "Label Result Count", "Specifies the text that will be displayed on top of the search results."},
    {"CWebSearch", "Padding", "Sets the amount of space between the results and the border."},
    {"CWebSearch", "Result Type", "Specifies how the search results will be displayed on the page."},
    {"CWebSearch", "Result Popup Settings", "Result popup settings."},
    {"CWebSearch", "Result Frame", "Specifies the name of the inline frame for the results."},
    {"CWebSearch", "Result ID", "Specifies the ID of the object for the results."},
    {"CWebSearch", "Result Page", "Specifies the name of the page for the results."},
    {"CWebSearch", "Terms Color", "Specifies the text color of found terms."},
    {"CWebSearch", "Terms Highlight Color", "Specifies the highlight color of found terms."},
    {"CZizUvudizaAdmin", "Admin Password", "Specifies the administrator's password."},
    {"CZizUvudizaAdmin", "Custom Profile Fields", "Specifies custom profile fields."},
    {"CZizUvudizaAdmin", "Database File", "Specifies the user database. Please read the help for more details!"},
    {"CZizUvudizaAdmin", "Database Type", "Specifies the database format, a flat file or MySQL."},
    {"CZizUvudizaAdmin", "Frame Name", "Specifies the name of the inline frame."},
    {"CZizUvudizaAdmin", "MySQL Database", "Specifies the MySQL database name"},
    {"CZizUvudizaAdmin", "MySQL Password", "Specifies the MySQL password."},
    {"CZizUvudizaAdmin", "MySQL Server", "Specifies the MySQL database server."},
    {"CZizUvudizaAdmin", "MySQL Table", "Specifies the MySQL table name."},
    {"CZizUvudizaAdmin", "MySQL Username", "Specifies the MySQL username."},
    {"CZizUvudizaAdmin", "Session Timeout", "Specifies timeout of the login session."},
    {"CZizUvudizaAdmin", "Background Color", "Specifies the background color."},
    {"CZizUvudizaAdmin", "Bold", "Specifies whether to use Bold style."},
    {"CZizUvudizaAdmin", "Border Color", "Specifies the color of the border."},
    {"CZizUvudizaAdmin", "Border Width", "Specifies the width of the border."},
    {"CZizUvudizaAdmin", "Italic", "Specifies whether to use Italic style."},
    {"CZizUvudizaAdmin", "Text Color", "Specifies the text color."},
    {"CZizUvudizaAdmin", "Title Color", "Specifies the header color."},
    {"CZizUvudizaAdmin", "Title Text Color", "Specifies the header text color."},
    {"CZizUvudizaAdmin", "Underline", "Specifies whether to use Underline style."},
    {"CZizUvudizaLogout", "Logout Page", "Specifies the page that the user is directed to upon logout."},
    {"CZizUvudizaLogout", "Background Color", "Specifies the background color."},
    {"CZizUvudizaLogout", "Bold", "Specifies whether to use Bold style."},
    {"CZizUvudizaLogout", "Border Color", "Specifies the color of the border."},
    {"CZizUvudizaLogout", "Border Width", "Specifies the width of the border."},
    {"CZizUvudizaLogout", "Italic", "Specifies whether to use Italic style."},
    {"CZizUvudizaLogout", "Text Color", "Specifies the text color."},
    {"CZizUvudizaLogout", "Underline", "Specifies whether to use Underline style."},
    {"CZizUvudizaLogout", "Button", "Specifies the text to be shown for the button."},
    {"CWebNavigationBar", "Image", "Image Properties."},
    {"CWebNavigationBar", "Text", "Text Properties."},
    {"CWebTextMenu", "Miscellaneous", "Misc Properties."},
    {"CWebTextMenu", "Text", "Text Properties."},
};
} // namespace

// Adds nothing to the fixture and only gives the test a suite name of its own. The page, the
// inspector and the helpers AddObject and Show come from the base class.
class QuotedHelpTextsTest : public InspectorSiteTest
{
};

// Creates one object per class in the table, shows it, collects the help texts of its rows by
// label and looks up each table entry in that collection. The check runs from the table to the
// inspector, so a row that has no entry here does not fail the test.
TEST_F(QuotedHelpTextsTest, EveryRowShowsItsHelpTextWordForWord)
{
    // Set once before the loop, so that every object is added and shown on a page that already has
    // this extension.
    m_index->m_Page.m_strExtension = "php";
    // Reduces the table to its distinct classes, so each object is built once however many entries
    // it has. The set holds std::string because a set of const char* would compare addresses
    // instead of text. It also sorts, so CWebCssMenu is tested first although the table begins
    // with CWebNavigationBar.
    std::set<std::string> kinds;
    for (const SHelpText& text : kHelpTexts)
        kinds.insert(text.kind);
    for (const std::string& kind : kinds)
    {
        // Adds the class name to every failure reported in this turn of the loop. Labels such as
        // "Italic" occur in several classes, and the messages below name only the label.
        SCOPED_TRACE(kind);
        // Looks the class up by name in the wxWidgets class registry, which lets the table drive
        // the test without a switch over types. An unregistered name gives a null pointer.
        wxObject* made = wxCreateDynamicObject(kind);
        // The cast gives null both for a null input and for an object of an unrelated class, so
        // the single assertion after it covers a wrong name and a wrong type.
        auto* object = wxDynamicCast(made, CBriselObject);
        ASSERT_NE(object, nullptr);
        // The same name and rectangle serve for each class, because the object of the previous
        // turn has left the page by then.
        AddObject(m_index, object, "Shown1", wxRect(10, 10, 300, 200));
        // Has to come before the rows are read: the loop below walks whatever the inspector's
        // properties page holds at that moment.
        Show(object);
        // label -> the help texts of the rows with that label, hidden rows
        // and categories included.
        std::map<wxString, std::set<wxString>> shown;
        // The map starts empty for each class, so rows of an earlier object cannot satisfy a later
        // one. For CWebNavigationBar the label "Image" ends up with a set of two texts, which is
        // why the value is a set and not a single string. Equal texts under one label collapse
        // into one element, so the number of rows sharing a label is not checked.
        for (wxPropertyGridIterator it = m_inspector->GetPropertiesPage()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd();
             ++it)
            shown[(*it)->GetLabel()].insert((*it)->GetHelpString());
        // The full table is walked again for each class and filtered by name. This keeps the
        // entries free to stand in any order.
        for (const SHelpText& text : kHelpTexts)
        {
            // One side is a std::string, so this compares the characters and not the pointers.
            if (kind != text.kind)
                continue;
            // An explicit UTF-8 conversion keeps the result independent of the current locale,
            // which matters for the texts with the typographic apostrophe.
            const wxString label = wxString::FromUTF8(text.label);
            const wxString help = wxString::FromUTF8(text.help);
            // Must stand before the uses of shown[label], since operator[] would silently create
            // an empty set for an unknown label. A missing row ends the test at once, while a
            // wrong text further down is only recorded and the next entry is still tried.
            ASSERT_TRUE(shown.count(label)) << "no row " << text.label;
            wxString seen;
            // Collects all texts found under the label, each in quotes, so that a failure shows
            // the expected text beside the real ones. With two rows of the same label the message
            // lists both.
            for (const wxString& one : shown[label])
                seen << "\"" << one << "\" ";
            // It is enough that one of the rows with this label carries the text. Each further
            // text for the same label has its own table entry and is looked up separately.
            EXPECT_TRUE(shown[label].count(help))
                << text.label << ": \"" << text.help << "\" expected, shown: " << seen.utf8_string();
        }
        // The order of these three steps matters. The inspector lets go of the object first, then
        // the page drops its pointer, and only then is the object deleted, so neither is left with
        // a pointer to freed memory.
        Show(nullptr);
        // Relies on the shown object being the last one on the page, so nothing else may be added
        // after it within this turn.
        m_index->m_Page.m_arrObjects.pop_back();
        // The object was created by this loop and its pointer has just been taken off the page, so
        // it is released here before the next class begins.
        delete object;
    }
}
