// CWebBlog: the property inspector (its rows, which of them show, how a
// changed row reaches the blog) and the items dialog from the canvas. Rows
// keep their translated labels; their names are fixed ("blog.Padding",
// "blogComments.Bold"), so that they are found in every interface
// language and never clash with the common rows.
#include "objects/blog/WebBlog.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/blog/ui/BlogItemsDlg.h"
#include "objects/feed/FeedWriter.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// The choice value of a size row is a position in this list, not a size: 12 is at index 6.
// ApplyValue therefore reads the size from the shown text.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Brings number, choice and check box values to one type. Any other variant type, such as a
// string, gives 0.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// Limits the value while it is still a long, so that the cast cannot cut it off. With a range of 0
// to 99, 150 becomes 99 and -3 becomes 0.
int Clamp(long value, int low, int high)
{
    return static_cast<int>(std::clamp<long>(value, low, high));
}

// The installed faces the web-safe setting accepts, sorted by character codes.
wxArrayString FontFaces()
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    wxArrayString kept;
    for (const wxString& face : faces)
        if (CBriselApp::IsWebSafeFont(face))
            kept.Add(face);
    return kept;
}

// wxTRANSLATE only marks the text for the catalogue. The lookup happens when a file row is built,
// because this constant is initialised before a language can be chosen.
const wxString kWildcard = wxTRANSLATE("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                       "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                       "(*.png)|*.png|All Files (*.*)|*.*");

// The four font groups: row name, label, the fields.
struct SGroup
{
    // The name is both the row name and the prefix of its children, as in "blogDate.Bold". The
    // member pointers let one piece of code fill and apply all the groups.
    const char* name;
    const char* label;
    bool CWebBlog::*bold;
    bool CWebBlog::*italic;
    wxString CWebBlog::*font;
    int CWebBlog::*size;
    wxColour CWebBlog::*colour;
    bool CWebBlog::*underline;
};

// PopulatePropertyGrid picks the groups by position, so reordering this table reorders the rows on
// screen.
const SGroup kGroups[] = {
    {"blogComments", wxTRANSLATE("Comments"), &CWebBlog::m_bCommentsBold, &CWebBlog::m_bCommentsItalic,
     &CWebBlog::m_strCommentsFont, &CWebBlog::m_nCommentsFontSize, &CWebBlog::m_clrCommentsColor,
     &CWebBlog::m_bCommentsUnderline},
    {"blogDate", wxTRANSLATE("Date"), &CWebBlog::m_bDateBold, &CWebBlog::m_bDateItalic, &CWebBlog::m_strDateFont,
     &CWebBlog::m_nDateFontSize, &CWebBlog::m_clrDateColor, &CWebBlog::m_bDateUnderline},
    {"blogText", wxTRANSLATE("Text"), &CWebBlog::m_bTextBold, &CWebBlog::m_bTextItalic, &CWebBlog::m_strTextFont,
     &CWebBlog::m_nTextFontSize, &CWebBlog::m_clrTextColor, &CWebBlog::m_bTextUnderline},
    {"blogSubject", wxTRANSLATE("Subject"), &CWebBlog::m_bSubjectBold, &CWebBlog::m_bSubjectItalic,
     &CWebBlog::m_strSubjectFont, &CWebBlog::m_nSubjectFontSize, &CWebBlog::m_clrSubjectColor,
     &CWebBlog::m_bSubjectUnderline},
};
} // namespace

// Adds the common rows of the base class first, then the blog's own. Row names are the contract
// with ApplyValue, so renaming one here without changing it there loses the edit. For most choice
// rows the position in the list is the stored number, so entries must not be reordered.
void CWebBlog::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // Must precede the first spin row: wxPGEditor_SpinCtrl is not available until the additional
    // editors are registered.
    wxPropertyGridInterface::RegisterAdditionalEditors();

    // Returns the row it was given, so that the helpers below can wrap an Append call and still
    // pass the row on.
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, const wxArrayString& choices, int selected,
                      const wxString& text) {
        wxPGChoices list;
        for (const wxString& item : choices)
            list.Add(item);
        // A stored index outside the list shows the first entry: with nine border styles, 9 shows
        // "None". The field itself keeps its value until the row is changed.
        if (selected < 0 || selected >= static_cast<int>(list.GetCount()))
            selected = 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    // Only the labels are translated. Since positions are what gets stored, a page keeps its
    // meaning when the interface language changes.
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), text);
        row->SetEditor(wxPGEditor_SpinCtrl);
        // These limits act on the editor only. ApplyValue clamps to the same range again, so a
        // changed limit has to be changed in both places.
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return row;
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        // A colour that was never set is displayed as black, without writing black to the field.
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto text = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        return help(page->Append(new wxStringProperty(label, name, value)), helpText);
    };
    auto file = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        wxPGProperty* row = help(page->Append(new wxFilePropertyEx(label, name, value)), helpText);
        row->SetAttribute(wxPG_FILE_WILDCARD, wxGetTranslation(kWildcard));
        row->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
        return row;
    };

    page->Append(new wxPropertyCategory(_("Background"), "blog.BackgroundCategory"));
    // Any fill type other than 1 is shown as "Solid".
    choice(_("Background Mode"), "blog.BackgroundMode", translated({"Solid", "Transparent"}), m_nFillType == 1 ? 1 : 0,
           _("Specifies the fill effect."));
    colour(_("Background Color"), "blog.BackgroundColor", m_colFill, _("Specifies the background color."));

    page->Append(new wxPropertyCategory(_("Border"), "blog.BorderCategory"));
    colour(_("Border Color"), "blog.BorderColor", m_colBorder, _("Specifies the color of the border."));
    choice(_("Border Style"), "blog.BorderStyle",
           translated({"None", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"}),
           m_nBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "blog.BorderWidth", m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "blog.Miscellaneous"));
    auto* items = new wxBlogItemsProperty(_("Blog Items"), "blog.Items");
    // The row passes both pointers on to the items dialog, which needs them to describe links.
    items->m_pDoc = m_pDoc;
    items->m_pPageItem = m_pPageItem;
    page->Append(items);
    help(items, _("Manage blog items."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to manage blog items"));
    items->m_arrItems.DoEmpty();
    // The row works on its own copy, so an edit reaches the blog only when ApplyValue copies it
    // back.
    items->m_arrItems.DoCopy(m_arrItems);
    text(_("Comments Email"), "blog.CommentsEmail", m_strCommentsEmail,
         _("Specifies the email address where the comments will be send to."));
    text(_("Comments Text"), "blog.CommentsText", m_strCommentsText,
         _("Specifies the 'Send Comments' text at the bottom of a blog item."));
    {
        wxArrayString formats;
        // The formats are listed untranslated and in array order, because m_nDateFormat is an
        // index into that array.
        for (const char* format : lpszDateFormats)
            formats.Add(format);
        choice(_("Date Format"), "blog.DateFormat", formats, m_nDateFormat, _("Specifies the display format of the date."));
    }
    file(_("Divider Image"), "blog.DividerImage", m_strDividerImage, _("Specifies the filename of a divider image."));
    spin(_("Items Per Page"), "blog.ItemsPerPage", m_nItemsPerPage, 0, 999,
         _("Specifies how many items a page of the blog shows; 0 shows all items at once."));
    choice(_("Scrollbars"), "blog.Scrollbars", translated({"If Needed", "Never", "Always"}), m_nScrollbars,
           _("Specifies whether blog should have scrolling capability."));
    choice(_("Sort Order"), "blog.SortOrder", translated({"Ascending", "Descending"}), m_nSortOrder,
           _("Specifies the order in which the items will be displayed."));

    page->Append(new wxPropertyCategory(_("RSS"), "blog.FeedCategory"));
    help(page->Append(new wxBoolProperty(_("RSS Feed"), "blog.RssFeed", m_bRssFeed)),
         _("Specifies whether the blog publishes an RSS feed of its items."));
    text(_("Title"), "blog.RssTitle", m_strRssTitle, _("Specifies the name of the RSS channel."));
    text(_("Description"), "blog.RssDescription", m_strRssDescription, _("Phrase or sentence describing the channel."));
    text(_("URL"), "blog.RssLink", m_strRssLink,
         _("Specifies the address of the published site, such as https://www.example.com/."));
    // Clamping first sends a number that is too high to the last entry: 7 becomes 4, "None". The
    // choice helper alone would have fallen back to 0, "Default".
    choice(_("Logo"), "blog.RssIcon", translated({"Default", "16 x 16", "24 x 24", "32 x 32", "None"}),
           std::clamp(m_nRssIcon, 0, 4), _("Specifies which logo will be displayed on the webpage."));
    text(_("Category"), "blog.RssCategory", m_strRssCategory,
         _("Specifies one or more categories that the channel belongs to."));
    text(_("Copyright"), "blog.RssCopyright", m_strRssCopyright, _("Copyright notice for content in the channel."));
    text(_("Editor Email"), "blog.RssManagingEditor", m_strRssManagingEditor,
         _("Email address of the person responsible for editorial content."));
    file(_("Image"), "blog.RssImage", m_strRssImage, _("Specifies the filename of the image."));
    text(_("Language"), "blog.RssLanguage", m_strRssLanguage, _("Specifies the language the channel is written in."));
    spin(_("Refresh Time"), "blog.RssTtl", m_nRssTtl, 0, 9999,
         _("Specifies the number of minutes that indicates how long a channel can be cached before refreshing from "
           "the source."));
    text(_("Webmaster Email"), "blog.RssWebMaster", m_strRssWebMaster,
         _("Email address of the person responsible for technical issues relating to channel."));

    page->Append(new wxPropertyCategory(_("Style"), "blog.StyleCategory"));
    // Faces and sizes are collected once and shared by the four groups.
    wxArrayString faces = FontFaces();
    wxPGChoices sizes;
    for (int size : kFontSizes)
        sizes.Add(wxString::Format("%d", size));
    auto group = [&](const SGroup& g) {
        // With "<composed>" as its value the parent row displays a summary of its children.
        wxPGProperty* row = new wxStringProperty(wxGetTranslation(g.label), g.name, wxS("<composed>"));
        // Set while the row has no children yet, so the flag lands on the summary row alone.
        row->SetFlagRecursively(wxPG_PROP_READONLY, true);
        page->Append(row);
        // The grid puts the parent's name in front of a child's name, so this row is later found
        // as "blogDate.Bold" in the date group.
        page->AppendIn(row, new wxBoolProperty(_("Bold"), "Bold", this->*g.bold));
        page->AppendIn(row, new wxBoolProperty(_("Italic"), "Italic", this->*g.italic));
        wxPGChoices families;
        for (const wxString& face : faces)
            families.Add(face);
        // A family that is not installed stays shown as stored.
        int at = faces.Index(this->*g.font);
        // The list is built anew for each group, so a missing face added here does not show up in
        // the others. With ten accepted faces the added one gets index 10. An empty font name
        // selects the first face.
        if (at == wxNOT_FOUND && !(this->*g.font).empty())
        {
            families.Add(this->*g.font);
            at = static_cast<int>(families.GetCount()) - 1;
        }
        page->AppendIn(row, new wxEnumProperty(_("Font Family"), "FontFamily", families, at < 0 ? 0 : at));
        // A stored size that is not in the list, such as 17, shows the first entry, 6, while the
        // field keeps 17 until the row is changed.
        int selected = 0;
        for (size_t i = 0; i < std::size(kFontSizes); ++i)
            if (kFontSizes[i] == this->*g.size)
                selected = static_cast<int>(i);
        page->AppendIn(row, new wxEnumProperty(_("Font Size"), "FontSize", sizes, selected));
        const wxColour shown = (this->*g.colour).IsOk() ? this->*g.colour : *wxBLACK;
        page->AppendIn(row, new wxColourPropertyVrn(_("Text Color"), "TextColor", shown));
        page->AppendIn(row, new wxBoolProperty(_("Underline"), "Underline", this->*g.underline));
    };
    group(kGroups[0]);
    group(kGroups[1]);
    colour(_("Item Background Color"), "blog.ItemBackground", m_clrItemBackground,
           _("Specifies the background color of the blog item."));
    group(kGroups[2]);
    group(kGroups[3]);
    spin(_("Padding"), "blog.Padding", m_nPadding, 0, 99, wxString());

    // Runs last, because it looks up a row that has to exist by then.
    PropertyGridCleanup(page->GetGrid());
}

// Shows the background colour row only for a solid fill (type 0). It runs after the rows are built
// and again whenever the background mode changes, so the row follows the setting both ways.
void CWebBlog::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    if (wxPGProperty* row = grid->GetProperty("blog.BackgroundColor"))
        row->Hide(m_nFillType != 0, wxPG_RECURSE);
}

// Takes one changed row into the blog. The base class goes first, and a row it accepts ends here
// without the cache being dropped by this method. The other rows are matched by name, and numbers
// are clamped before they are stored.
bool CWebBlog::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // For a choice row this is the label of the selected entry, while the value is only its index;
    // the font rows depend on the label.
    const wxString shown = property->GetValueAsString(0);
    const long number = ReadInt(value);
    wxColour colourValue;
    if (value.GetType() == "wxColour")
        colourValue << value;
    // Another variant type leaves colourValue invalid, and the field then keeps its old colour
    // instead of being cleared.
    auto setColour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };
    // Falls back to the displayed text if the variant does not hold a string.
    auto textValue = [&] { return value.GetType() == "string" ? value.GetString() : shown; };

    if (name == "blog.Items")
    {
        if (auto* items = dynamic_cast<wxBlogItemsProperty*>(property))
        {
            // The variant of this row holds just the edit counter, so the items are taken from the
            // property object.
            m_arrItems.DoEmpty();
            m_arrItems.DoCopy(items->m_arrItems);
        }
        SetModifiedAssets(true);
    }
    else if (name == "blog.CommentsText")
        m_strCommentsText = textValue();
    else if (name == "blog.CommentsEmail")
        m_strCommentsEmail = textValue();
    else if (name == "blog.SortOrder")
        m_nSortOrder = Clamp(number, 0, 1);
    else if (name == "blog.DateFormat")
        m_nDateFormat = Clamp(number, 0, DateFormatCount - 1);
    else if (name == "blog.Scrollbars")
        m_nScrollbars = Clamp(number, 0, 2);
    else if (name == "blog.BorderColor")
        setColour(m_colBorder);
    else if (name == "blog.BorderStyle")
        m_nBorderStyle = Clamp(number, 0, 8);
    else if (name == "blog.BorderWidth")
        m_nBorderWidth = Clamp(number, 0, 99);
    else if (name == "blog.BackgroundColor")
        setColour(m_colFill);
    else if (name == "blog.ItemBackground")
        setColour(m_clrItemBackground);
    else if (name == "blog.BackgroundMode")
    {
        m_nFillType = Clamp(number, 0, 1);
        // The colour row has to appear or vanish at once, and this reads m_nFillType, so the new
        // mode is stored first.
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "blog.DividerImage")
    {
        m_strDividerImage = textValue();
        // The image held so far belongs to the previous file name.
        m_imgDivider.Destroy();
        SetModifiedAssets(true);
    }
    else if (name == "blog.ItemsPerPage")
    {
        m_nItemsPerPage = Clamp(number, 0, 999);
        SetModifiedAssets(true);
    }
    else if (name == "blog.Padding")
        m_nPadding = Clamp(number, 0, 99);
    else if (name.StartsWith("blog.Rss"))
    {
        // Every feed setting is written into the feed at the next publish.
        SetModifiedAssets(true);
        // The prefix test has already selected the feed rows, so all of them mark the assets as
        // modified in one place. A new feed row should keep the "blog.Rss" prefix to get the same
        // treatment.
        if (name == "blog.RssFeed")
            m_bRssFeed = number != 0;
        else if (name == "blog.RssTitle")
            m_strRssTitle = textValue();
        else if (name == "blog.RssDescription")
            m_strRssDescription = textValue();
        else if (name == "blog.RssLink")
        {
            // The channel link is the site's address: it ends in "/".
            m_strRssLink = NormalizeChannelLink(textValue());
            // Puts the normalised link back into the row, so that it shows what was stored and not
            // what was typed.
            property->SetValueFromString(m_strRssLink);
        }
        else if (name == "blog.RssIcon")
            m_nRssIcon = Clamp(number, 0, 4);
        else if (name == "blog.RssCategory")
            m_strRssCategory = textValue();
        else if (name == "blog.RssCopyright")
            m_strRssCopyright = textValue();
        else if (name == "blog.RssManagingEditor")
            m_strRssManagingEditor = textValue();
        else if (name == "blog.RssImage")
            m_strRssImage = textValue();
        else if (name == "blog.RssLanguage")
            m_strRssLanguage = textValue();
        else if (name == "blog.RssTtl")
            m_nRssTtl = Clamp(number, 0, 9999);
        else if (name == "blog.RssWebMaster")
            m_strRssWebMaster = textValue();
    }
    else
    {
        for (const SGroup& g : kGroups)
        {
            // The dot belongs to the prefix, so "blogDate.Bold" gives the child "Bold", while the
            // summary row "blogDate" matches no group and changes nothing.
            const wxString prefix = wxString(g.name) + wxS(".");
            if (!name.StartsWith(prefix))
                continue;
            const wxString child = name.Mid(prefix.length());
            if (child == "Bold")
                this->*g.bold = number != 0;
            else if (child == "Italic")
                this->*g.italic = number != 0;
            else if (child == "FontFamily")
            {
                // The name is stored, not the index, because the list depends on the installed
                // fonts and may hold an extra face. An empty text keeps the old font.
                if (!shown.empty())
                    this->*g.font = shown;
            }
            else if (child == "FontSize")
            {
                long size = 0;
                // Converts the label back to a number: index 6 shows "12", which is stored as 12.
                // Text that is not a positive number leaves the size alone.
                if (shown.ToLong(&size) && size > 0)
                    this->*g.size = static_cast<int>(size);
            }
            else if (child == "TextColor")
                setColour(this->*g.colour);
            else if (child == "Underline")
                this->*g.underline = number != 0;
            // The prefixes are distinct, so no later group can match.
            break;
        }
    }
    // Reached by every row that the base class did not take, so a new branch above needs no call
    // of its own.
    DestroyCache();
    return true;
}

// Opens the same dialog as the "Blog Items" row, but on a local copy and without going through
// ApplyValue, so it has to do the follow-up steps itself. The grid refresh at the end matters
// because the row holds its own copy: a later edit from a stale row would overwrite the items
// accepted here.
void CWebBlog::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CArrayBlogItem edited;
    edited.DoCopy(m_arrItems);
    // Without a user interface object the dialog gets no parent. Cancelling returns before a page
    // change is opened, so nothing is committed.
    if (!CBlogItemsDlg::EditItems(ui ? ui->GetMainWindow() : nullptr, edited, m_pDoc, m_pPageItem))
        return;
    // Opened before the first field is altered and committed after the last, so that it encloses
    // the whole edit.
    CPageChange change(m_pDoc, m_pPageItem);
    m_arrItems.DoEmpty();
    m_arrItems.DoCopy(edited);
    DestroyCache();
    SetModifiedAssets(true);
    Invalidate();
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
    // The "Blog Items" row holds the items as they are now.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
