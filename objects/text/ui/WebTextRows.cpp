// The text object's rows in the property inspector: Background, Border,
// Miscellaneous and Image, which of them show, and how a changed row
// reaches the object.
#include "objects/text/ui/TextRows.h"
#include "objects/text/WebText.h"

#include "core/DialogHelpers.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
const char kPrefix[] = "text";
// Without a dot after "text", the padding rows' names do not match the "text." test in ApplyValue
// and need a branch of their own there.
const char kPadding[] = "textPadding";

// Shows or hides the rows that matter only to a text published as an image. A null grid is
// accepted because GridOf may find none for a changed row, and a row not on the grid is skipped.
void ShowImageRows(wxPropertyGridInterface* grid, bool publishAsImage)
{
    if (!grid)
        return;
    for (const char* name : {"text.ImageType", "text.IncludeTextInAlt"})
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !publishAsImage);
}
} // namespace

void CWebText::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    TextRows::AppendBackgroundRows(page, *this, kPrefix);
    TextRows::AppendBorderRows(page, *this, kPrefix);

    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> items, int value,
                      const wxString& text) {
        wxPGChoices choices;
        for (const char* item : items)
            choices.Add(wxGetTranslation(item));
        // An unknown number shows as the first entry, without changing the member: 3 for Image
        // Type, which has two entries, selects PNG.
        const int selected = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, choices, selected)), text);
    };

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "text.Miscellaneous"));
    choice(_("Compatibility"), "text.Compatibility",
           {"Default", "Optimize text positioning", "Include line-height in text styles"}, m_nCompatibility,
           _("Specifies whether to optimize text for different browsers."));
    help(page->Append(new wxBoolProperty(_("Defragment"), "text.Defragment", m_bDefragment)),
         _("Enable this option to defragment character formatting and optimize the generated HTML."));
    {
        // Built by hand because the choice helper takes a braced list, while these entries come
        // from the shared Overflows array.
        wxPGChoices overflows;
        for (const char* item : TextRows::Overflows)
            overflows.Add(wxGetTranslation(item));
        const int selected = m_nOverflow >= 0 && m_nOverflow < static_cast<int>(overflows.GetCount()) ? m_nOverflow : 0;
        help(page->Append(new wxEnumProperty(_("Overflow"), "text.Overflow", overflows, selected)),
             _("Specifies the overflow behavior of the text."));
    }
    {
        // With "<composed>" as its value, the parent row shows a summary put together from its
        // four child rows.
        wxPGProperty* padding = new wxStringProperty(_("Padding"), kPadding, "<composed>");
        // Set while the row has no children yet, so that only the summary is locked and the four
        // sides appended below can still be edited.
        padding->SetFlagRecursively(wxPG_PROP_READONLY, true);
        page->Append(padding);
        help(padding, _("Specifies the padding of the object."));
        // The label is translated, the name is not: a child's full name is its parent's name, a
        // dot and its own, as in "textPadding.top", and ApplyValue picks the side from that last
        // part.
        const struct
        {
            wxString label;
            const char* name;
            int value;
        } parts[] = {{_("top"), "top", m_nPaddingTop},
                     {_("right"), "right", m_nPaddingRight},
                     {_("bottom"), "bottom", m_nPaddingBottom},
                     {_("left"), "left", m_nPaddingLeft}};
        for (const auto& part : parts)
        {
            wxPGProperty* row = page->AppendIn(padding, new wxIntProperty(part.label, part.name, part.value));
            row->SetEditor(wxPGEditor_SpinCtrl);
            row->SetAttribute(wxPG_ATTR_MIN, TextRows::PaddingRange.low);
            row->SetAttribute(wxPG_ATTR_MAX, TextRows::PaddingRange.high);
        }
    }

    wxPGProperty* image = page->Append(new wxPropertyCategory(_("Image"), "text.Image"));
    help(image, _("Publish this text as an image."));
    help(page->Append(new wxBoolProperty(_("Publish as Image"), "text.PublishAsImage", m_bPublishAsImage)),
         _("Publish this text as an image."));
    choice(_("Image Type"), "text.ImageType", {"PNG", "JPG"}, m_nImageType, _("Specifies the image type (PNG or JPG)."));
    help(page->Append(new wxBoolProperty(_("Include Text in Alt"), "text.IncludeTextInAlt", m_bIncludeTextInAlt)),
         _("Specifies whether to include the text in the ALT attribute (for SEO)."));

    // Both calls look rows up by name, so they follow the last Append.
    TextRows::ShowBackgroundRows(page, *this, kPrefix);
    ShowImageRows(page, m_bPublishAsImage);
}

// Sets the visibility of the rows again from the fill type and the publish flag the object holds
// now, as at the end of PopulatePropertyGrid.
void CWebText::PropertyGridCleanup(wxPropertyGrid* grid)
{
    TextRows::ShowBackgroundRows(grid, *this, kPrefix);
    ShowImageRows(grid, m_bPublishAsImage);
}

// Offers the row to the base class, then to the padding branch, then to the shared background and
// border rows, and last to the text's own keys. True means that the row was taken, false that it
// belongs to none of them.
bool CWebText::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    m_bAssetsModified = true;
    const wxString name = property->GetName();
    const long number = TextRows::NumberOf(property);

    // The dot is part of the test, so it matches a side such as "textPadding.left" but not the
    // summary row "textPadding" itself.
    if (name.StartsWith(wxString(kPadding) + "."))
    {
        // The text area keeps its size: the box grows or shrinks with the
        // padding, never below 2 by 2.
        const wxString part = name.Mid(strlen(kPadding) + 1);
        const int value = static_cast<int>(number);
        if (part == "left" || part == "right")
        {
            // A reference to the chosen side, which still holds the old padding while the width is
            // worked out; assigning it before that would make the difference zero.
            int& field = part == "left" ? m_nPaddingLeft : m_nPaddingRight;
            // With a width of 200 and left padding going from 5 to 12, the box becomes 200 + 12 -
            // 5 = 207 wide and the text area stays as it was. The position is untouched, so the
            // box grows at its far edge, for left padding too.
            m_rect.width = std::max(2, m_rect.width + value - field);
            field = value;
        }
        else if (part == "top" || part == "bottom")
        {
            int& field = part == "top" ? m_nPaddingTop : m_nPaddingBottom;
            m_rect.height = std::max(2, m_rect.height + value - field);
            field = value;
        }
        else
            return false;
        return true;
    }
    if (!name.StartsWith("text."))
        return false;
    // 5 is the length of "text.", so "text.Overflow" becomes "Overflow".
    const wxString key = name.Mid(5);
    // True for growWithBorder: as with the padding, the box makes room for a wider border, unlike
    // the marquee's.
    if (TextRows::ApplyBackgroundOrBorderRow(*this, key, property, m_BackgroundImage, true, kPrefix))
        return true;
    if (key == "Overflow")
        m_nOverflow = static_cast<int>(number);
    else if (key == "PublishAsImage")
    {
        m_bPublishAsImage = number != 0;
        // The two dependent rows follow the flag at once; it is stored first, and the same value
        // decides their visibility when the page is built again.
        ShowImageRows(TextRows::GridOf(property), m_bPublishAsImage);
        wxPGPropertyFixFocus(property);
    }
    else if (key == "ImageType")
        m_nImageType = static_cast<int>(number);
    else if (key == "IncludeTextInAlt")
        m_bIncludeTextInAlt = number != 0;
    else if (key == "Compatibility")
        m_nCompatibility = static_cast<int>(number);
    else if (key == "Defragment")
        m_bDefragment = number != 0;
    else
        return false;
    return true;
}
