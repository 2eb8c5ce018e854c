// CWebNewsViewer: the property inspector (its rows, the rows shown only for
// some sources, modes and backgrounds, how a changed row reaches the object)
// and the headlines dialog from the canvas. Rows keep their translated
// labels; their names are fixed ("news.DataSource", "news.Title.Bold"), so
// that they are found in every interface language and never clash with the
// common rows.
#include "objects/news/WebNewsViewer.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/feed/ui/RssFeedItemsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

namespace
{
// The font size row stores an index into this table, not a size. Index 10, for example, stands for
// 16.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Gives number, choice and check box rows one numeric form: a check box becomes 1 or 0, and a
// value of another type, such as a text or a colour, becomes 0.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// The three text groups: label, row name, the style they edit.
struct SGroup
{
    // The label is only marked for translation here and translated when the rows are built,
    // because this table is set up before a language can be chosen.
    const char* label;
    const char* name;
    // A pointer to a member lets one loop build the rows and another apply them for three
    // different styles of the object at hand.
    CWebNewsViewer::CTextStyle CWebNewsViewer::*style;
};
const SGroup kGroups[] = {
    {wxTRANSLATE("Date"), "newsDate", &CWebNewsViewer::m_Date},
    {wxTRANSLATE("Description"), "newsDescription", &CWebNewsViewer::m_Description},
    {wxTRANSLATE("Title"), "newsTitle", &CWebNewsViewer::m_Title},
};

// The rows shown only while a condition holds, in the order they are checked.
struct SShown
{
    // The name must match the one given in PopulatePropertyGrid. A name the grid does not know is
    // skipped without a message.
    const char* name;
    // The lambdas below capture nothing, which is what lets them be stored as plain function
    // pointers.
    bool (*shown)(const CWebNewsViewer& viewer);
};
const SShown kShown[] = {
    {"news.BackgroundColor", [](const CWebNewsViewer& v) { return v.m_nFillType == 0; }},
    {"news.Items", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceUser; }},
    {"news.URL", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceRss; }},
    {"news.FetchMode",
     [](const CWebNewsViewer& v) {
         // These are the two sources for which ReadsFeedDirectly looks at the fetch mode.
         return v.m_nDataSource == CWebNewsViewer::SourceRss || v.m_nDataSource == CWebNewsViewer::SourceBlog;
     }},
    {"news.TwitterAccount", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceTwitter; }},
    {"news.ConsumerKey", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceTwitter; }},
    {"news.ConsumerSecret", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceTwitter; }},
    {"news.AccessToken", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceTwitter; }},
    {"news.AccessTokenSecret",
     [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceTwitter; }},
    {"news.FlickrQuery", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceFlickr; }},
    {"news.FriendId", [](const CWebNewsViewer& v) { return v.m_nDataSource == CWebNewsViewer::SourceBlog; }},
    {"news.Speed", [](const CWebNewsViewer& v) { return v.m_nMode == CWebNewsViewer::ModeScroll; }},
    {"news.Pause", [](const CWebNewsViewer& v) { return v.m_nMode == CWebNewsViewer::ModeSlideShow; }},
    {"news.Animation", [](const CWebNewsViewer& v) { return v.m_nMode == CWebNewsViewer::ModeSlideShow; }},
    {"news.AnimationDuration", [](const CWebNewsViewer& v) { return v.m_nMode == CWebNewsViewer::ModeSlideShow; }},
};
} // namespace

// Builds the rows from the current fields: the common rows of the base class, then one category
// after another, then the three text groups. The small functions at the top wrap the usual ways of
// adding a row. Row names are the keys ApplyValue compares, so a name changed here must be changed
// there too, and in kShown if it is listed.
void CWebNewsViewer::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // The spin control editor does not exist until the additional editors are registered, so this
    // must run before the first call of spin.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    // Returns the row it was given, so that adding a row and setting its help text fit into one
    // expression.
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    // The position of an entry is the number stored in the object, so the entries must keep the
    // order of the stored values and new ones belong at the end. A stored value outside the list
    // selects the nearest entry: 9 in a list of four selects the last, 3.
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> entries, int value,
                      const wxString& helpText) {
        wxPGChoices list;
        for (const char* entry : entries)
            list.Add(wxGetTranslation(entry));
        const int count = static_cast<int>(list.GetCount());
        return help(page->Append(new wxEnumProperty(label, name, list, std::clamp(value, 0, count - 1))), helpText);
    };
    // The limits belong to the row's editor and its checks. ApplyValue clamps to the same numbers
    // again, so the two places must be changed together.
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& helpText) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), helpText);
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return row;
    };
    auto text = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        return help(page->Append(new wxStringProperty(label, name, value)), helpText);
    };
    // The attribute makes the grid draw asterisks. The row's value is still the real text, which
    // ApplyValue depends on.
    auto secret = [&](const wxString& label, const char* name, const wxString& value, const wxString& helpText) {
        wxPGProperty* row = text(label, name, value, helpText);
        row->SetAttribute(wxPG_STRING_PASSWORD, true);
        return row;
    };

    page->Append(new wxPropertyCategory(_("Background"), "news.BackgroundCategory"));
    // The order gives 0 for solid and 1 for transparent, the fill types that GetCSS tells apart.
    choice(_("Background Mode"), "news.BackgroundMode", {wxTRANSLATE("Solid"), wxTRANSLATE("Transparent")},
           m_nFillType, _("Specifies the fill effect."));
    help(page->Append(new wxColourPropertyVrn(_("Background Color"), "news.BackgroundColor",
                                              m_colFill.IsOk() ? m_colFill : *wxWHITE)),
         _("Specifies the background color."));

    page->Append(new wxPropertyCategory(_("Border"), "news.BorderCategory"));
    help(page->Append(new wxColourPropertyVrn(_("Border Color"), "news.BorderColor",
                                              m_colBorder.IsOk() ? m_colBorder : *wxBLACK)),
         _("Specifies the color of the border."));
    // There are nine entries, 0 to 8, and ApplyValue clamps to that range. Entry 0, "None", is the
    // style for which GetLayoutElementSize reserves no room.
    choice(_("Border Style"), "news.BorderStyle",
           {wxTRANSLATE("None"), wxTRANSLATE("Dotted"), wxTRANSLATE("Dashed"), wxTRANSLATE("Solid"),
            wxTRANSLATE("Double"), wxTRANSLATE("Groove"), wxTRANSLATE("Ridge"), wxTRANSLATE("Inset"),
            wxTRANSLATE("Outset")},
           m_nBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "news.BorderWidth", m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "news.MiscellaneousCategory"));
    // The entries stand for the animation numbers that GetCSS switches on. "Slide Left" is 2, so
    // the item waits to the right of the box and moves left into it.
    choice(_("Animation"), "news.Animation",
           {wxTRANSLATE("None"), wxTRANSLATE("Fade"), wxTRANSLATE("Slide Left"), wxTRANSLATE("Slide Right"),
            wxTRANSLATE("Slide Up"), wxTRANSLATE("Slide Down")},
           m_nAnimation, _("Specifies the animation effect for the slide show mode."));
    spin(_("Animation Duration"), "news.AnimationDuration", m_nAnimationDuration, 1, 9999,
         _("Specifies the duration of the animation."));
    {
        wxPGChoices formats;
        for (const char* format : {"mm/dd/yy", "dd/mm/yy", "yy-mm-dd", "d M, y", "d MM, y", "DD, d MM, yy",
                                   "d mm yy hh:nn:ss", "twitter"})
            formats.Add(wxGetTranslation(format));
        // The list only makes suggestions. The user may type another format, so the row holds a
        // text and not an index.
        help(page->Append(new wxEditEnumProperty(_("Date Format"), "news.DateFormat", formats, m_strDateFormat)),
             _("Specifies the date format."));
    }
    // The five entries follow the Source values in the header, from 0 for the user's headlines to
    // 4 for the blog.
    choice(_("Data Source"), "news.DataSource",
           {wxTRANSLATE("User Defined"), wxTRANSLATE("RSS Feed"), wxTRANSLATE("Twitter"), wxTRANSLATE("Flickr"),
            wxTRANSLATE("MySpace Blog")},
           m_nDataSource, _("Specifies where to get the data from."));
    choice(_("Display Mode"), "news.DisplayMode",
           {wxTRANSLATE("Default"), wxTRANSLATE("Continuous Scroll"), wxTRANSLATE("SlideShow"), wxTRANSLATE("Ticker")},
           m_nMode, _("Specifies how to display the data."));
    choice(_("Fetch Mode"), "news.FetchMode",
           {wxTRANSLATE("Load data using a HTTP GET request"), wxTRANSLATE("Load data through proxy  (requires PHP)"),
            wxTRANSLATE("Load data through cURL (requires PHP)")},
           m_nFetchMode, _("Specifies how to get the data from the data source."));
    text(_("Flickr Search Query"), "news.FlickrQuery", m_strFlickrQuery, _("Specifies the Flickr search query."));
    help(page->Append(new wxBoolProperty(_("Include Date"), "news.IncludeDate", m_bIncludeDate)),
         _("Include date information."));
    text(_("Link Target"), "news.LinkTarget", m_strTarget, _("Specifies the target window for links."));
    spin(_("Pause"), "news.Pause", m_nPause, 1, 999, _("Specifies the pause between items."));
    choice(_("Sort Order"), "news.SortOrder", {wxTRANSLATE("Ascending"), wxTRANSLATE("Descending")}, m_nSortOrder,
           _("Specifies the order in which the items will be displayed."));
    spin(_("Speed"), "news.Speed", m_nSpeed, 1, 999,
         _("Specifies the scroll speed of the text for Continuous Scroll mode."));
    {
        // This row carries a list instead of a simple value. It is given the document and page,
        // and a copy of the headlines that ApplyValue reads back from the row itself.
        auto* items = new wxRssFeedItemsProperty(_("Items"), "news.Items");
        items->m_pDoc = m_pDoc;
        items->m_pPageItem = m_pPageItem;
        page->Append(items);
        help(items, _("The items to display."));
        page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit items"));
        items->m_arrHeadlines = m_arrHeadlines;
    }
    spin(_("Max Items"), "news.MaxItems", m_nMaxItems, 1, 99,
         _("Specifies the maximum number of items that will be retrieved from the data source."));
    text(_("MySpace Friend Id"), "news.FriendId", m_strFriendId, _("Specifies the friendid of the Myspace account."));
    text(_("Twitter Account"), "news.TwitterAccount", m_strTwitterAccount, _("Specifies the Twitter account."));
    secret(_("Twitter Consumer Key"), "news.ConsumerKey", m_strConsumerKey,
           _("Specifies the Twitter Consumer Key (required for authentication)."));
    secret(_("Twitter Consumer Secret"), "news.ConsumerSecret", m_strConsumerSecret,
           _("Specifies the Twitter Consumer Secret (required for authentication)."));
    secret(_("Twitter Access Token"), "news.AccessToken", m_strAccessToken,
           _("Specifies the Twitter Access Token (required for authentication)."));
    secret(_("Twitter Access Token Secret"), "news.AccessTokenSecret", m_strAccessTokenSecret,
           _("Specifies the Twitter Access Token Secret (required for authentication)."));
    text(_("URL"), "news.URL", m_strUrl, _("Specifies the location of the RSS feed."));

    help(page->Append(new wxPropertyCategory(_("Fonts"), "news.FontsCategory")), _("Font Properties."));
    wxPGChoices sizes;
    for (int size : kFontSizes)
        sizes.Add(wxString::Format("%d", size));
    // Each group is a parent row with six child rows. The grid puts the parent's name before a
    // child's, so "Bold" under "newsTitle" reaches ApplyValue as "newsTitle.Bold".
    for (const SGroup& g : kGroups)
    {
        const CTextStyle& style = this->*g.style;
        // The special value "<composed>" makes the grid build the parent's text from the values of
        // its children.
        wxPGProperty* row = page->Append(new wxStringProperty(wxGetTranslation(g.label), g.name, wxS("<composed>")));
        // The flag is set while the row has no children yet, so it locks the composed text only
        // and the rows added below can be edited.
        row->SetFlagRecursively(wxPG_PROP_READONLY, true);
        help(row, _("The font used to display text in the object."));
        page->AppendIn(row, new wxBoolProperty(_("Bold"), "Bold", style.m_bBold));
        page->AppendIn(row, new wxBoolProperty(_("Italic"), "Italic", style.m_bItalic));
        // The web-safe families always, drawn with the system's stand-ins,
        // and the family the style uses.
        const wxArrayString faces = CBriselApp::GetFontFamilies(style.m_strFontName);
        wxPGChoices families;
        for (const wxString& face : faces)
            families.Add(face);
        // A family missing from the list gives a negative index, and the row then starts at the
        // first entry. The style keeps its own name until the row is changed.
        const int at = faces.Index(style.m_strFontName);
        page->AppendIn(row, new wxEnumProperty(_("Font Family"), "FontFamily", families, at < 0 ? 0 : at));
        // The index found here selects the size in the list. A size that is not in the table
        // leaves the row on the first entry, 6, and the style's own number is not touched.
        int selected = 0;
        for (size_t i = 0; i < std::size(kFontSizes); ++i)
            if (kFontSizes[i] == style.m_nFontSize)
                selected = static_cast<int>(i);
        page->AppendIn(row, new wxEnumProperty(_("Font Size"), "FontSize", sizes, selected));
        wxPGProperty* colour = page->AppendIn(
            row, new wxColourPropertyVrn(_("Text Color"), "TextColor", style.m_colText.IsOk() ? style.m_colText : *wxBLACK));
        help(colour, _("Specifies the text color."));
        page->AppendIn(row, new wxBoolProperty(_("Underline"), "Underline", style.m_bUnderline));
    }
    // Hiding comes last because it looks the rows up by name, and they must all have been added by
    // then.
    PropertyGridCleanup(page->GetGrid());
}

// Goes through kShown and hides or shows each row by its condition. The fields behind hidden rows
// are not changed, so switching to another source and back brings the old values up again. Rows
// without an entry in the table are left as they are.
void CWebNewsViewer::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    for (const SShown& rule : kShown)
        if (wxPGProperty* row = grid->GetProperty(rule.name))
            row->Hide(!rule.shown(*this), wxPG_RECURSE);
}

// Takes a changed row into the object. The base class is asked first and its own rows end there.
// Otherwise the value is read in several forms at once (number, text, colour), and the row's name
// decides which form is used and where it goes. Rows that decide about other rows also refresh
// what is shown.
bool CWebNewsViewer::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    // The name is remembered before the base class can change it. A rename changes the script
    // names, so the files must be published again although no feed setting changed.
    const wxString nameBefore = m_strID;
    if (CBriselObject::ApplyValue(property))
    {
        // The script files are named after the object.
        if (m_strID != nameBefore)
            SetModifiedAssets(true);
        return true;
    }
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    const wxString shown = property->GetValueAsString(0);
    // Text rows must use the raw value. The display text of a password row is a line of asterisks,
    // which would otherwise be stored in place of the key.
    const wxString textValue = value.GetType() == "string" ? value.GetString() : shown;
    // For a choice row this is the index of the chosen entry, so it suits modes and sources but
    // not font names and sizes.
    const long number = ReadInt(value);
    wxColour colourValue;
    // Other value types leave the colour unset, and setColour then keeps the field as it was.
    if (value.GetType() == "wxColour")
        colourValue << value;
    auto setColour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };
    // Every change may change what the page's scripts are to read.
    SetModifiedAssets(true);

    for (const SGroup& g : kGroups)
    {
        // The dot keeps the parent row itself out: "newsTitle" does not start with "newsTitle.",
        // while "newsTitle.Bold" does and leaves "Bold" as the child's name.
        const wxString prefix = wxString(g.name) + wxS(".");
        if (!name.StartsWith(prefix))
            continue;
        CTextStyle& style = this->*g.style;
        const wxString child = name.Mid(prefix.length());
        if (child == "Bold")
            style.m_bBold = number != 0;
        else if (child == "Italic")
            style.m_bItalic = number != 0;
        else if (child == "Underline")
            style.m_bUnderline = number != 0;
        else if (child == "FontFamily")
        {
            // The value of this row is an index, so the family is taken from the displayed text.
            // An empty text keeps the font the style has.
            if (!shown.empty())
                style.m_strFontName = shown;
        }
        else if (child == "FontSize")
        {
            // The size is read from the displayed text because the row's value is an index: for
            // "16" the value is 10 but the style needs 16. Reading stops at the first character
            // that is not a digit.
            long size = 0;
            wxString digits;
            for (wxUniChar c : shown)
            {
                if (!wxIsdigit(c))
                    break;
                digits += c;
            }
            if (!digits.ToLong(&size))
                size = 0;
            style.m_nFontSize = static_cast<int>(size);
        }
        else if (child == "TextColor")
            setColour(style.m_colText);
        return true;
    }

    if (name == "news.Items")
    {
        // The headlines travel in the row object and not in its value, so the cast is needed to
        // reach them. A row of another type changes nothing.
        if (auto* row = dynamic_cast<wxRssFeedItemsProperty*>(property))
            m_arrHeadlines = row->m_arrHeadlines;
    }
    else if (name == "news.BackgroundMode")
    {
        // The clamp works on the long before it is narrowed, so a very large number cannot wrap
        // into the valid range.
        m_nFillType = static_cast<int>(std::clamp<long>(number, 0, 1));
        // The fill type decides whether the background colour row is shown, so the rows are
        // checked again right after the field has its new value.
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "news.BackgroundColor")
        setColour(m_colFill);
    else if (name == "news.BorderColor")
        setColour(m_colBorder);
    else if (name == "news.BorderStyle")
        m_nBorderStyle = static_cast<int>(std::clamp<long>(number, 0, 8));
    else if (name == "news.BorderWidth")
        m_nBorderWidth = static_cast<int>(std::clamp<long>(number, 0, 99));
    else if (name == "news.IncludeDate")
        m_bIncludeDate = number != 0;
    else if (name == "news.DataSource")
    {
        // The new source decides which of the address, account, key and search rows apply, so the
        // field must be set before the rows are checked.
        m_nDataSource = static_cast<int>(std::clamp<long>(number, 0, 4));
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "news.DisplayMode")
    {
        // Speed belongs to the scroll mode, and pause and animation to the slide show, so a new
        // mode swaps these rows.
        m_nMode = static_cast<int>(std::clamp<long>(number, 0, 3));
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == "news.MaxItems")
        m_nMaxItems = static_cast<int>(std::clamp<long>(number, 1, 99));
    else if (name == "news.URL")
        m_strUrl = textValue;
    else if (name == "news.FetchMode")
        m_nFetchMode = static_cast<int>(std::clamp<long>(number, 0, 2));
    else if (name == "news.TwitterAccount")
        m_strTwitterAccount = textValue;
    else if (name == "news.ConsumerKey")
        m_strConsumerKey = textValue;
    else if (name == "news.ConsumerSecret")
        m_strConsumerSecret = textValue;
    else if (name == "news.AccessToken")
        m_strAccessToken = textValue;
    else if (name == "news.AccessTokenSecret")
        m_strAccessTokenSecret = textValue;
    else if (name == "news.FlickrQuery")
        m_strFlickrQuery = textValue;
    else if (name == "news.FriendId")
        m_strFriendId = textValue;
    else if (name == "news.Pause")
        m_nPause = static_cast<int>(std::clamp<long>(number, 1, 999));
    else if (name == "news.Speed")
        m_nSpeed = static_cast<int>(std::clamp<long>(number, 1, 999));
    else if (name == "news.LinkTarget")
        m_strTarget = textValue;
    else if (name == "news.SortOrder")
        m_nSortOrder = static_cast<int>(std::clamp<long>(number, 0, 1));
    else if (name == "news.DateFormat")
        m_strDateFormat = shown;
    else if (name == "news.Animation")
        m_nAnimation = static_cast<int>(std::clamp<long>(number, 0, 5));
    else if (name == "news.AnimationDuration")
        m_nAnimationDuration = static_cast<int>(std::clamp<long>(number, 1, 9999));
    // A name that matches nothing above, such as the parent row of a text group, also counts as
    // handled.
    return true;
}

void CWebNewsViewer::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    // The dialog works on a copy. When it returns false, the object's own list, the modified mark
    // and the page are left as they were.
    CArrayHeadLine edited = m_arrHeadlines;
    // The dialog can also run without a user interface object and then simply has no parent
    // window.
    if (!CRssFeedItemsDlg::EditHeadlines(ui ? ui->GetMainWindow() : nullptr, edited, m_pDoc, m_pPageItem))
        return;
    // The change is opened before the first field is touched and committed after the last, so the
    // whole edit lies inside it as one step.
    CPageChange change(m_pDoc, m_pPageItem);
    // The inspector must be refilled after this. A row still holding the old list would write it
    // back over the new one when it is next applied.
    m_arrHeadlines = edited;
    SetModifiedAssets(true);
    Invalidate();
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
    // The inspector's "Items" row holds a copy of the list: it is refilled.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
