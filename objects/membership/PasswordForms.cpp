// The password forms' shared layout, preview, style sheet, markup, colour
// replacement, settings and conversion.
#include "objects/membership/PasswordForms.h"

#include "objects/membership/MembershipForm.h"
#include "objects/membership/MembershipFormStyle.h"

#include "core/ClipScope.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "imaging/BriselImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/MembershipConversion.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/script/WebHtml.h"

#include <wx/dc.h>

#include <algorithm>

namespace PasswordForms
{
// Grows a rectangle to the minimum and never shrinks it; the top left corner stays where it is. A
// 100 by 50 rectangle with a minimum of 120 by 40 becomes 120 by 50.
wxRect Fitted(const wxRect& rect, const wxSize& minimum)
{
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    return fitted;
}

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
}

// The transparent pen leaves no outline, so borders are made by filling a larger rectangle first
// and a smaller one over it. A colour that is not set is painted white. The pen and brush stay
// changed on the dc afterwards.
void FillRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(colour.IsOk() ? colour : *wxWHITE));
    dc->DrawRectangle(rect);
}

// The widest label decides the column for all rows; a form without rows gives 0.
int LabelWidth(const SForm& form, const wxFont& font)
{
    int width = 0;
    for (const SRow& row : form.rows)
        width = std::max(width, MembershipKinds::Measure(*row.label, font).x);
    return width;
}

// One label's height stands for the text height of every row, since all labels share one font. A
// form without rows gives 0.
int LastLabelHeight(const SForm& form, const wxFont& font)
{
    return form.rows.empty() ? 0 : MembershipKinds::Measure(*form.rows.back().label, font).y;
}

// The button's width for the layout: a loaded picture's, else "Button
// Width".
int LayoutButtonWidth(const SForm& form)
{
    const wxSize image = ImageSize(form);
    return image.x > 0 ? image.x : *form.buttonWidth;
}

// A URL counts as a picture without having been loaded, because the visitor's browser fetches it;
// a local file counts only once it has been decoded. CloseHtml relies on this to choose between a
// picture and a submit button.
bool PictureButton(const SForm& form)
{
    return *form.buttonType == ButtonImage &&
           (IsURL(*form.buttonImage) || (form.image->IsLoaded() && !form.buttonImage->empty()));
}
} // namespace

wxFont Font(const SForm& form)
{
    return MembershipKinds::TextFont(form.object->m_strFontFamily, form.object->m_nFontSize, *form.bold,
                                     *form.italic, *form.underline);
}

// A size of 0 by 0 means there is no picture to measure: another button type, or a picture that is
// not loaded. Layout and LayoutButtonWidth test the width for this, so no caller has to ask the
// image itself.
wxSize ImageSize(const SForm& form)
{
    if (*form.buttonType != ButtonImage || !form.image->IsLoaded())
        return wxSize(0, 0);
    return wxSize(form.image->m_Image.GetWidth(), form.image->m_Image.GetHeight());
}

// Places the parts in the object's own coordinates for both Draw and Convert. Title, rows and
// message run down from the top, while the button is measured up from the bottom edge, so a taller
// object opens a gap above the button instead of moving it up to the rows.
SLayout Layout(const SForm& form)
{
    SLayout layout;
    const CBriselObject& object = *form.object;
    const wxFont font = Font(form);
    const int S = *form.spacing;
    wxRect inner = object.m_rect;
    if (*form.styleBorderWidth > 0)
        inner.Deflate(*form.styleBorderWidth);
    inner.Deflate(S);
    int labelCol = LabelWidth(form, font) + S;
    const int bw = LayoutButtonWidth(form);
    int inputW = *form.editboxWidth;
    // With the value 1 the button stands below the edit boxes and starts at their left edge, so
    // the column being centred must be as wide as the wider of the two.
    if (object.m_nVerticalAlign == 1)
        inputW = std::max(inputW, bw);
    // Centres labels and boxes as one block by giving the spare room on the left to the label
    // column. With an inner width of 300, labels of 80, spacing 4 and boxes of 120, the column
    // grows from 84 to 84 + 150 - 102 = 132; the boxes end at 252, which leaves the same 48 on the
    // right that the column gained.
    labelCol = labelCol + inner.width / 2 - (inputW + labelCol) / 2;
    const int th = LastLabelHeight(form, font);
    const int rowText = std::max(th, *form.editboxHeight);
    // The taller of text and edit box, 2 pixels of air and the border above and below: text 16,
    // box 20 and border 1 give 20 + 2 + 2 = 24.
    const int rowHeight = rowText + 2 + 2 * *form.editboxBorderWidth;
    int y = inner.y;
    int tH = 0;
    if (!form.title->empty())
    {
        tH = MembershipKinds::Measure(*form.title, font).y;
        layout.title = wxRect(inner.x, inner.y, inner.width, tH + 4);
        y = inner.y + tH + 4 + S;
    }
    for (size_t n = 0; n < form.rows.size(); ++n)
    {
        // Label and box get the same top and height, so that a label centred vertically lines up
        // with its box. The box's width includes its border on both sides; Draw and Convert take
        // the border off again.
        layout.labels.push_back(wxRect(inner.x, y, labelCol - S, rowHeight));
        layout.boxes.push_back(
            wxRect(inner.x + labelCol, y, *form.editboxWidth + 2 * *form.editboxBorderWidth, rowHeight));
        y += rowHeight + S;
    }
    // y now stands one spacing below the last row. The message is one line high, measured on the
    // title when there is one and otherwise on the last label.
    if (form.message)
        layout.message = wxRect(inner.x, y, inner.width, (form.title->empty() ? th : tH) + S);
    wxSize size;
    if (*form.buttonType == ButtonImage)
    {
        size = ImageSize(form);
        // A picture that is not loaded has no size to place, so the button rectangle keeps its
        // initial value. Draw paints no picture in that case either.
        if (size.x <= 0)
            return layout;
    }
    else if (*form.buttonType == ButtonSubmit)
        size = wxSize(*form.buttonWidth, *form.buttonHeight);
    else
        size = MembershipKinds::Measure(*form.button, font);
    // Despite its name, m_nVerticalAlign says where the button stands across the form: 0 at the
    // left edge, 1 below the edit boxes, anything else at the right. At the right, an inner area
    // starting at 10 and 300 wide puts a button of 96 at 10 + 300 - 96 - 1 = 213.
    const int align = object.m_nVerticalAlign;
    const int left = align == 0 ? inner.x : align == 1 ? inner.x + labelCol : inner.x + inner.width - size.x - 1;
    layout.button = wxRect(left, inner.y + inner.height - size.y - 1, size.x, size.y);
    return layout;
}

// Works from the contents and settings alone, not from the object's present rectangle, so the
// result can be handed to Fitted. With style border 1, labels of 80, boxes of 120 with border 1,
// spacing 4 and a button of 96, the width is 2 + max(80 + 120 + 2 + 12, 96 + 8) = 216.
wxSize MinimumSize(const SForm& form)
{
    const CBriselObject& object = *form.object;
    const wxFont font = Font(form);
    const int S = *form.spacing;
    const int SB = *form.styleBorderWidth;
    const int lw = LabelWidth(form, font);
    const int th = LastLabelHeight(form, font);
    const int bw = LayoutButtonWidth(form);
    int inputW = *form.editboxWidth;
    if (object.m_nVerticalAlign == 1)
        inputW = std::max(inputW, bw);
    const int R = std::max(*form.editboxHeight + 2 * *form.editboxBorderWidth, th);
    // A title is reckoned as one more row with spacing on both sides and 4 pixels of padding;
    // without a title only the top spacing remains. A row height of 20 and spacing 4 give 32 or 4.
    const int T = form.title->empty() ? S : R + 2 * S + 4;
    // The button's height by type. A picture that is not loaded adds nothing, and a link counts as
    // one line of label text.
    int B = 0;
    if (*form.buttonType == ButtonImage)
        B = ImageSize(form).y;
    else if (*form.buttonType == ButtonSubmit)
        B = *form.buttonHeight;
    else
        B = th;
    // Forms differ in whether a loaded picture widens the minimum. Those without the flag count
    // the set button width, even for a picture.
    const int buttonTerm = form.minimumUsesImageWidth ? bw : *form.buttonWidth;
    const int width = 2 * SB + std::max(lw + inputW + 2 * *form.editboxBorderWidth + 3 * S, buttonTerm + 2 * S);
    const int rows = static_cast<int>(form.rows.size());
    // A message adds its own line, at least 13 pixels high, and a spacing for every row. With
    // border 1, T 32, two rows of 20, text 16, spacing 4 and a button of 25, the height is 2 + 32
    // + 40 + 16 + 16 + 25 = 131, against 107 without a message.
    const int height = form.message ? 2 * SB + T + rows * R + std::max(th, 13) + (rows + 2) * S + B
                                    : 2 * SB + T + rows * R + 2 * S + B;
    return wxSize(width, height);
}

// Paints from back to front, since each fill covers what lies below it: border, panel, title,
// rows, message, button. The places come from Layout, so a change there shows in the preview and
// in Convert alike.
void Draw(const SForm& form, wxDC* dc)
{
    if (!dc)
        return;
    const CBriselObject& object = *form.object;
    const SLayout layout = Layout(form);
    wxRect panel = object.m_rect;
    if (*form.styleBorderWidth > 0)
    {
        // The whole rectangle takes the border colour, and the fill then covers all but the
        // border's width. Edit boxes and the submit button are drawn in the same way.
        FillRect(dc, panel, object.m_colBorder);
        panel.Deflate(*form.styleBorderWidth);
    }
    FillRect(dc, panel, object.m_colFill);
    const wxFont font = Font(form);
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxColour text = object.m_colText.IsOk() ? object.m_colText : *wxBLACK;
    dc->SetTextForeground(text);
    if (!form.title->empty())
    {
        dc->SetTextForeground(form.titleColour->IsOk() ? *form.titleColour : *wxWHITE);
        FillRect(dc, layout.title, *form.titleBack);
        dc->DrawLabel(*form.title, layout.title, wxALIGN_CENTER);
        // The title has a colour of its own; the labels, message and button below count on the
        // text colour being back.
        dc->SetTextForeground(text);
    }
    const int align = object.m_nHorizontalAlign == 1   ? wxALIGN_CENTER
                      : object.m_nHorizontalAlign == 2 ? (wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL)
                                                       : (wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    for (size_t n = 0; n < form.rows.size(); ++n)
    {
        dc->DrawLabel(*form.rows[n].label, layout.labels[n], align);
        wxRect box = layout.boxes[n];
        // A box with neither width nor border has nothing to show.
        if (box.width > 1)
        {
            FillRect(dc, box, *form.editboxBorder);
            box.Deflate(*form.editboxBorderWidth);
            FillRect(dc, box, *form.editboxBackground);
        }
    }
    if (form.message && layout.message.width > 0 && layout.message.height > 0)
    {
        // A message can be longer than its one line; clipping keeps it from running over the
        // neighbouring parts.
        CClipScope clip(*dc, layout.message);
        dc->DrawLabel(*form.message, layout.message, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    wxRect button = layout.button;
    if (*form.buttonType == ButtonImage)
    {
        if (form.image->IsLoaded() && button.width > 1)
            form.image->Draw(dc, button);
    }
    else if (*form.buttonType == ButtonSubmit)
    {
        if (button.width > 1)
        {
            FillRect(dc, button, *form.buttonBorder);
            button.Deflate(*form.buttonBorderWidth);
        }
        FillRect(dc, button, *form.buttonBackground);
        dc->DrawLabel(*form.button, button, wxALIGN_CENTER);
    }
    else if (button.width > 1)
        dc->DrawLabel(*form.button, button, wxALIGN_CENTER);
}

wxString Css(const SForm& form, bool spaceInTableBorder)
{
    // The cast is not checked at run time: form.object must really be a CMembershipForm, here and
    // in CloseHtml.
    auto& object = static_cast<CMembershipForm&>(*form.object);
    return object.FormCss(*form.styleBorderWidth, object.m_colBorder, spaceInTableBorder, false);
}

wxString BreakPointCss(const SForm& form, int width, int height)
{
    const CBriselObject& object = *form.object;
    // In CSS an inline style outranks a style sheet rule that is not marked important, so the
    // document's setting is passed on with the size. An object without a document counts as not
    // keeping inline styles.
    const bool important = object.m_pDoc && object.m_pDoc->m_bKeepInlineStyles;
    return GetImportantSize(EscapeCSSIdentifier(object.m_strID), width, height, important);
}

int HtmlRowHeight(const SForm& form)
{
    const wxFont font = Font(form);
    // "Yy" reaches both above and below the line, so the height does not depend on what the labels
    // say. An edit box of 18 with border 1 gives 20, which wins over text of 16 + 2.
    return std::max(*form.editboxHeight + 2 * *form.editboxBorderWidth, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
}

// Centres labels and inputs as Layout does, but returns the label cell's width without the
// spacing. For an object 310 wide with style border 1, spacing 4, labels of 80 and inputs of 120,
// A is 300 and K is 204, giving 80 + 150 - 102 = 128. Too narrow an object gives 0, never a
// negative width.
int HtmlLabelWidth(const SForm& form)
{
    const CBriselObject& object = *form.object;
    const wxFont font = Font(form);
    const int S = *form.spacing;
    const int L = std::max(0, LabelWidth(form, font));
    int input = *form.editboxWidth;
    if (object.m_nVerticalAlign == 2)
        input = std::max(input, *form.buttonWidth);
    const int K = L + S + input;
    const int A = object.m_rect.width - 2 * *form.styleBorderWidth - 2 * S;
    return std::max(0, L + A / 2 - K / 2);
}

// Writes the form up to its last input row and leaves the table and form open; CloseHtml has to
// follow on the same string. With php set, the page must run as PHP and define MemberTokenField
// before this markup.
void OpenHtml(const SForm& form, wxString& html, bool php)
{
    const CBriselObject& object = *form.object;
    const wxString id = ToSafeAttribute(object.m_strID);
    const wxString field = id + wxS("_");
    // The form posts to the page's own script. SCRIPT_NAME carries neither the query string nor
    // extra path text from the request, and the name is still escaped for the attribute. Without
    // php there is no action, and the browser posts to the address it is showing.
    html << wxS("<form name=\"") << form.formName << wxS("\" method=\"post\"")
         << (php ? wxS(" action=\"<?php echo htmlspecialchars(basename($_SERVER['SCRIPT_NAME']), ENT_QUOTES); ?>\"")
                 : wxS(""))
         << wxS(">") << kLineEnd;
    html << wxS("<input type=\"hidden\" name=\"form_name\" value=\"") << form.postName << wxS("\">") << kLineEnd;
    if (php)
        html << wxS("<?php echo MemberTokenField(); ?>") << kLineEnd;
    html << wxS("<table id=\"") << id << wxS("\">") << kLineEnd;
    if (!form.title->empty())
    {
        // The same text height plus 4 that Layout gives the title, so that page and preview agree.
        const int T = MembershipKinds::Measure(*form.title, Font(form)).y + 4;
        html << wxS("<tr>") << kLineEnd << wxS("   <td class=\"") << id << wxS("_header\" colspan=\"2\" style=\"height:")
             << Number(T) << wxS("px;\">") << EscapeText(*form.title) << wxS("</td>") << kLineEnd << wxS("</tr>")
             << kLineEnd;
    }
    const int H = HtmlRowHeight(form);
    // Forms with a message leave the label column's width to the browser's table layout; the
    // others fix it in every row.
    const bool widthCell = !form.message;
    for (const SRow& row : form.rows)
    {
        html << wxS("<tr>") << kLineEnd << wxS("   <td style=\"height:") << Number(H) << wxS("px");
        if (widthCell)
            html << wxS(";width:") << Number(HtmlLabelWidth(form)) << wxS("px");
        // The label's "for" and the input's id both carry the object's id, which keeps them apart
        // from those of another form on the page. The input's name is the bare field, and that is
        // what gets posted.
        html << wxS("\"><label for=\"") << field << row.field << wxS("\">") << EscapeText(*row.label)
             << wxS("</label></td>") << kLineEnd;
        // Field, input type and autocomplete are written as they stand, so a row must supply
        // values that need no escaping in an attribute.
        html << wxS("   <td style=\"text-align:left\"><input class=\"") << id << wxS("_input\" name=\"") << row.field
             << wxS("\" type=\"") << row.inputType << wxS("\" id=\"") << field << row.field << wxS("\" autocomplete=\"")
             << row.autocomplete << wxS("\"></td>") << kLineEnd << wxS("</tr>") << kLineEnd;
    }
}

// Completes what OpenHtml began: ButtonCellStart opens the button's cell, and the end tags close
// cell, row, table and form in that order. Nothing that has to be posted may be written after it.
void CloseHtml(const SForm& form, wxString& html)
{
    const CBriselObject& object = *form.object;
    const wxString id = ToSafeAttribute(object.m_strID);
    const wxString field = id + wxS("_");
    html << static_cast<const CMembershipForm&>(object).ButtonCellStart();
    // A picture button whose picture is missing or does not decode is
    // published as the submit button: the form still posts.
    const bool picture = PictureButton(form);
    // The three kinds post differently. A submit button sends its name and value, a picture sends
    // its name with the click's x and y, and the link's script submit sends no button at all. The
    // hidden form_name is in the post in every case.
    if (*form.buttonType == ButtonSubmit || (*form.buttonType == ButtonImage && !picture))
        html << wxS("<input class=\"") << id << wxS("_button\" type=\"submit\" name=\"") << form.buttonName
             << wxS("\" value=\"") << ToSafeLineAttribute(*form.button) << wxS("\" id=\"") << field << form.buttonName
             << wxS("\">");
    else if (picture)
        html << wxS("<input type=\"image\" name=\"") << form.buttonName << wxS("\" id=\"") << field << form.buttonName
             << wxS("\" src=\"") << ToSafeAttribute(EncodeURL(MembershipKinds::PublishedImageSource(*form.buttonImage)))
             << wxS("\" alt=\"") << ToSafeLineAttribute(*form.button) << wxS("\">");
    else
        html << wxS("<a id=\"") << field << form.buttonName
             << wxS("\" href=\"#\" onclick=\"this.closest('form').submit();return false;\">") << EscapeText(*form.button)
             << wxS("</a>");
    html << wxS("</td>") << kLineEnd << wxS("</tr>") << kLineEnd << wxS("</table>") << kLineEnd << wxS("</form>")
         << kLineEnd;
}

// Fills in the member store alone. Page folder, page links, session timeout and the limits of
// guessing keep the record's defaults, so a caller that needs others has to set them on the
// result.
SMembershipSettings Settings(const SForm& form)
{
    SMembershipSettings settings;
    settings.m_bMySQL = *form.mySQL;
    settings.m_strDatabaseFile = *form.databaseFile;
    settings.m_strMySQLServer = *form.mySQLServer;
    settings.m_strMySQLUsername = *form.mySQLUsername;
    settings.m_strMySQLPassword = *form.mySQLPassword;
    settings.m_strMySQLDatabase = *form.mySQLDatabase;
    settings.m_strMySQLTable = *form.mySQLTable;
    return settings;
}

// Writes through the form's pointers into the object itself, although the form is const. The floor
// of 0 matters to the Deflate calls, which would enlarge a rectangle for a negative border, and
// the font size stays at 1 or more. A spacing of 250 becomes 99, and an alignment of 7 becomes 2.
void ClampFields(const SForm& form)
{
    auto clamp = [](int* value, int low, int high) { *value = std::clamp(*value, low, high); };
    clamp(form.styleBorderWidth, 0, 99);
    clamp(form.buttonBorderWidth, 0, 99);
    clamp(form.editboxBorderWidth, 0, 99);
    clamp(form.spacing, 0, 99);
    clamp(form.editboxHeight, 0, 999);
    clamp(form.editboxWidth, 0, 999);
    clamp(form.buttonHeight, 0, 999);
    clamp(form.buttonWidth, 0, 999);
    clamp(&form.object->m_nFontSize, 1, 1000);
    clamp(&form.object->m_nHorizontalAlign, 0, 2);
    clamp(&form.object->m_nVerticalAlign, 0, 2);
}

// Brings the loaded picture in line with button type and path, so it has to run after either
// changes; layout and markup go by whether the image is loaded. A picture that fails to load needs
// no handling here, as they fall back by themselves.
void LoadButtonImage(const SForm& form)
{
    if (*form.buttonType == ButtonImage && !form.buttonImage->empty())
        form.image->LoadImage(*form.buttonImage);
    else
        form.image->UnloadImage();
}

// Returns false only when publishing the file fails; having nothing to copy counts as success.
bool CopyButtonImage(const SForm& form, wxString& folder, bool modifiedOnly)
{
    if (modifiedOnly && !form.object->m_bAssetsModified)
        return true;
    // The conditions match the markup: a URL is fetched from where it is, and a file that was not
    // decoded is not referred to, since CloseHtml then writes a submit button.
    if (*form.buttonType == ButtonImage && form.image->IsLoaded() && !form.buttonImage->empty() &&
        !IsURL(*form.buttonImage))
        return form.object->PublishFile(folder, *form.buttonImage);
    return true;
}

// Copies looks, texts and the member store, but not the rectangle, the object's id or the names
// used in posting. The picture's path is copied without the picture, so the target needs
// LoadButtonImage afterwards.
void CopyFields(const SForm& source, const SForm& target)
{
    CBriselObject& from = *source.object;
    CBriselObject& to = *target.object;
    to.m_colText = from.m_colText;
    to.m_colFill = from.m_colFill;
    to.m_colBorder = from.m_colBorder;
    to.m_strFontFamily = from.m_strFontFamily;
    to.m_nFontSize = from.m_nFontSize;
    to.m_nHorizontalAlign = from.m_nHorizontalAlign;
    to.m_nVerticalAlign = from.m_nVerticalAlign;
    *target.styleBorderWidth = *source.styleBorderWidth;
    *target.bold = *source.bold;
    *target.italic = *source.italic;
    *target.underline = *source.underline;
    *target.buttonImage = *source.buttonImage;
    *target.button = *source.button;
    *target.buttonType = *source.buttonType;
    // Rows are matched by position, not by field. If the target has more rows than the source, the
    // rest keep their labels.
    for (size_t n = 0; n < source.rows.size() && n < target.rows.size(); ++n)
        *target.rows[n].label = *source.rows[n].label;
    if (source.message && target.message)
        *target.message = *source.message;
    *target.editboxHeight = *source.editboxHeight;
    *target.editboxWidth = *source.editboxWidth;
    *target.buttonHeight = *source.buttonHeight;
    *target.buttonWidth = *source.buttonWidth;
    *target.buttonBorderWidth = *source.buttonBorderWidth;
    *target.buttonBackground = *source.buttonBackground;
    *target.buttonBorder = *source.buttonBorder;
    *target.editboxBorderWidth = *source.editboxBorderWidth;
    *target.editboxBackground = *source.editboxBackground;
    *target.editboxBorder = *source.editboxBorder;
    *target.spacing = *source.spacing;
    *target.title = *source.title;
    *target.titleColour = *source.titleColour;
    *target.titleBack = *source.titleBack;
    *target.mySQL = *source.mySQL;
    *target.databaseFile = *source.databaseFile;
    *target.mySQLServer = *source.mySQLServer;
    *target.mySQLUsername = *source.mySQLUsername;
    *target.mySQLPassword = *source.mySQLPassword;
    *target.mySQLDatabase = *source.mySQLDatabase;
    *target.mySQLTable = *source.mySQLTable;
}

// A check of form, not of whether the address exists: 1 to 254 characters with a single "@" that
// is neither first nor last. "name@host" passes; "a@@b", "@host" and "name@" do not.
bool IsSenderAddress(const wxString& address)
{
    if (address.empty() || address.length() > 254)
        return false;
    int at = 0;
    for (wxUniChar c : address)
    {
        // Line breaks would start a new mail header; commas, semicolons, angle brackets and quotes
        // would let the text hold several addresses or a display name.
        if (c < 0x20 || c == 0x7f || c == ' ' || c == ',' || c == ';' || c == '<' || c == '>' || c == '"')
            return false;
        if (c == '@')
            ++at;
    }
    return at == 1 && !address.StartsWith(wxS("@")) && !address.EndsWith(wxS("@"));
}

// Builds a web form with separate objects for title, labels, boxes, message, button and token, and
// a start-of-page script that does the work. Without a page item it returns false before creating
// anything. The object itself is left in place, so removing it is up to the caller.
bool Convert(const SForm& form, const wxString& description, const wxString& startOfPage)
{
    CBriselObject& object = *form.object;
    CBriselDoc* doc = object.m_pDoc;
    CBriselPageItem* item = object.m_pPageItem;
    if (!item)
        return false;
    // Document and page item are set before the object is handed over. Without a document it goes
    // straight into the page's object list.
    auto add = [doc, item](CBriselObject* created) {
        created->m_pDoc = doc;
        created->m_pPageItem = item;
        if (doc)
            doc->Add(item, created);
        else
            item->m_Page.m_arrObjects.push_back(created);
    };
    CWebForm* webForm = new CWebForm(object.m_rect);
    add(webForm);
    webForm->m_nBorderWidth = *form.styleBorderWidth;
    webForm->m_colBorder = object.m_colBorder;
    webForm->m_colFill = object.m_colFill;
    webForm->m_nFillType = FillSolid;
    webForm->m_strFormName = form.formName;
    webForm->m_nMethod = 0;
    webForm->m_strAction = CWebForm::ProcessorAction;
    webForm->m_strEncodingType.clear();
    // Name and value are joined by "|". It is the same hidden field that OpenHtml writes.
    webForm->m_arrHiddenFields.Add(wxString(wxS("form_name|")) + form.postName);
    if (object.m_nContainerID >= 0)
        webForm->m_nContainerID = object.m_nContainerID;
    // The tie is kept on both sides, the form listing the child's id and the child naming the form
    // as its container. Both ids are read here, so each object is added before it is tied.
    auto child = [webForm](CBriselObject* created) {
        webForm->AddObject(created->m_nObjectID);
        created->m_nContainerID = webForm->m_nObjectID;
    };

    SLayout layout = Layout(form);
    // Only this copy of the layout is shifted: labels and message move down by 4 pixels, while
    // title and boxes keep their places.
    for (wxRect& label : layout.labels)
        label.y += 4;
    layout.message.y += 4;
    const wxString face = object.m_strFontFamily;
    const int size = object.m_nFontSize;
    if (!form.title->empty())
        AddTextObject(doc, object.m_pView, item, webForm, layout.title, 1, size, face, *form.title,
                      *form.titleColour, *form.titleBack);
    for (size_t n = 0; n < form.rows.size(); ++n)
    {
        AddTextObject(doc, object.m_pView, item, webForm, layout.labels[n], object.m_nHorizontalAlign, size, face,
                      *form.rows[n].label, object.m_colText, wxNullColour);
        wxRect rect = layout.boxes[n];
        // The layout's box includes the border, while the edit box object keeps its border width
        // separately: 122 by 24 with border 1 becomes 120 by 22.
        rect.Deflate(*form.editboxBorderWidth);
        CWebEditbox* box = new CWebEditbox(rect);
        add(box);
        box->m_nBorderWidth = *form.editboxBorderWidth;
        box->m_colBorder = *form.editboxBorder;
        box->m_colFill = *form.editboxBackground;
        box->m_nFillType = FillSolid;
        box->m_name = form.rows[n].field;
        // Wrapped in a wxString so that the text is compared; anything but "password" becomes a
        // plain text box.
        box->m_inputType = wxString(form.rows[n].inputType) == wxS("password") ? 1 : 0;
        box->m_strFontFamily = face;
        box->m_nFontSize = size;
        child(box);
    }
    if (form.message)
    {
        CWebHtml* message = new CWebHtml(layout.message);
        add(message);
        message->m_strDescription = wxS("Error message");
        message->m_nType = CWebHtml::TypeDiv;
        // On a page that does not run as PHP the code would reach the visitor as text, so the
        // message object stays empty there. The error text is escaped when the page is served. The
        // unit "px" after the font size begins the last literal.
        if (MembershipKinds::OnPhpPage(object))
            message->m_strHtml = wxS("<span style=\"color:#FF0000;font-family:") +
                                 ToSafeAttribute(GetFontFamilyStack(face, true)) + wxS(";font-size:") +
                                 PointToPixel(size) +
                                 MembershipKinds::OwnFormVariables(
                                     object, wxS("px;\"><?php echo htmlspecialchars($error_message, ENT_QUOTES, "
                                                 "'UTF-8'); ?></span>"));
        child(message);
    }
    // A picture or link button becomes a push button of the submit
    // button's size at the submit button's place.
    wxRect buttonRect = layout.button;
    if (*form.buttonType != ButtonSubmit)
    {
        // buttonType points at the object's own field, so Layout sees the change at once, and the
        // type must be put back before anything else reads it. The second layout is needed because
        // size and place both depend on the type.
        const int saved = *form.buttonType;
        *form.buttonType = ButtonSubmit;
        buttonRect = Layout(form).button;
        *form.buttonType = saved;
    }
    CWebButton* button = new CWebButton(buttonRect, CWebButton::PushButton);
    add(button);
    button->m_nBorderStyle = 3;
    button->m_nBorderWidth = *form.buttonBorderWidth;
    button->m_colBorder = *form.buttonBorder;
    button->m_colFill = *form.buttonBackground;
    button->m_nFillType = FillSolid;
    button->m_value = *form.button;
    button->m_colText = object.m_colText;
    button->m_fieldName = form.buttonName;
    button->m_strFontFamily = face;
    button->m_nFontSize = size;
    child(button);

    // The visitor's token rides inside the form.
    CWebHtml* token = new CWebHtml(wxRect(object.m_rect.x + 1, object.m_rect.y + 1, 1, 1));
    // The token has to be a child of the form, or it would not be posted with the fields. It takes
    // up a single pixel inside the form and stays empty on a page without PHP.
    add(token);
    token->m_strDescription = description + wxS(" token");
    token->m_nType = CWebHtml::TypeNoDiv;
    if (MembershipKinds::OnPhpPage(object))
        token->m_strHtml = wxS("<?php echo MemberTokenField(); ?>");
    child(token);

    // The script is a page object beside the form, not a child of it: for an object at x 10 and
    // 300 wide, GetRight is 309 and the snippet starts at 314.
    MembershipKinds::AddSnippet(object, wxRect(object.m_rect.GetRight() + 5, object.m_rect.y, 100, 100),
                                CWebHtml::TypeStartOfPage, description, startOfPage);
    return true;
}
} // namespace PasswordForms
