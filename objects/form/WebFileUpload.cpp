// CWebFileUpload: fields, record, copying, the canvas look, the published
// element and its validation.
#include "objects/form/WebFileUpload.h"
#include "core/DrawingHelpers.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/FormProcessor.h"
#include "objects/form/WebForm.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/renderer.h>

#include <algorithm>

// Draws, stores and publishes a file input together with its checks. The canvas shows a text box
// with a "Browse..." button beside it, and the measured button size serves both the drawing and
// the smallest size a move allows. The typed extensions are first normalized and then, inside a
// form with the processor, passed through its own list; both script outputs use that result. The
// validation mode selects classic statements (0), the plugin call (1) or the required attribute
// (2).
wxIMPLEMENT_DYNAMIC_CLASS(CWebFileUpload, CBriselObject);

using FieldSupport::Item;

namespace
{
// Null while there is no user interface, so callers have to test the result.
wxWindow* MainWindow()
{
    CBriselUi* ui = CBriselUi::Get();
    return ui ? ui->GetMainWindow() : nullptr;
}
} // namespace

namespace
{
const wxString kEnd = wxS("\r\n");

// The extensions the browser checks: in a form with the processor the ones
// its server takes, so that both sides agree.
wxArrayString CheckedExtensions(CWebFileUpload& upload)
{
    const wxArrayString extensions = upload.GetNormalizedExtensions();
    // Walks outwards from the upload's container until it meets a plain form, whose processor
    // setting decides. Forms that are not plain are passed through to their own container;
    // anything else ends the walk and the normalized list is used unchanged.
    int container = upload.m_nContainerID;
    // The limit of 32 levels ends the walk even if the stored container numbers form a circle.
    for (int depth = 0; depth < 32 && container != -1 && upload.m_pDoc && upload.m_pPageItem; ++depth)
    {
        CWebForm* form = wxDynamicCast(upload.m_pDoc->GetObjectFromID(upload.m_pPageItem, container), CWebForm);
        if (!form)
            break;
        if (form->IsPlainForm())
            return form->m_bFormProcessor ? CFormProcessor::AcceptedExtensions(extensions) : extensions;
        container = form->m_nContainerID;
    }
    return extensions;
}

} // namespace

CWebFileUpload::CWebFileUpload()
{
    CommonConstruct();
}

CWebFileUpload::CWebFileUpload(const wxRect& rect) : CWebFormField(rect)
{
    CommonConstruct();
}

CWebFileUpload::~CWebFileUpload() = default;

// Both constructors come through here. The one without arguments is what dynamic creation uses, so
// a default set here reaches those objects as well.
void CWebFileUpload::CommonConstruct()
{
    SetFieldLook(FieldSupport::SystemColour(wxSYS_COLOUR_WINDOWTEXT), FieldSupport::SystemColour(wxSYS_COLOUR_WINDOW),
                 wxColour(166, 166, 166));
}

wxString CWebFileUpload::GetName()
{
    return wxS("FileUpload");
}

int CWebFileUpload::GetImageIndex()
{
    return 14;
}

void CWebFileUpload::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // Only the title takes part in a search; the field name, the value and the error message keep
    // their text.
    ReplaceWithOptions(m_title, find, replace, wholeWord, matchCase);
}

bool CWebFileUpload::Serialize(wxSerialize& ar)
{
    // The same calls read and write, so their order is the file format. Moving, adding or removing
    // one shifts everything behind it in stored projects. The base part comes first, and nothing
    // more is handled if it fails.
    if (!CBriselObject::Serialize(ar))
        return false;
    const int version = RecordVersion(ar);
    Item(ar, m_fieldName);
    Item(ar, m_value);
    Item(ar, m_reserved1);
    Item(ar, m_reserved2);
    Item(ar, m_strTabIndex);
    Item(ar, m_disabled);
    Item(ar, m_accessKey);
    Item(ar, m_title);
    SerializeFont(ar);
    SerializeBorder(ar);
    Item(ar, m_required);
    Item(ar, m_errorMessage);
    // Holds a place in the record for which the object has no member; it must stay so that the
    // extension list behind it is found.
    FieldSupport::DeadFlag(ar);
    // A list that fails, for instance against the limit passed here, ends the record at once,
    // because the position of what follows is then unknown.
    if (!FieldSupport::StringList(ar, m_extensions, MaxStoredExtensions))
        return false;
    FieldSupport::DeadFlag(ar);
    SerializeBubbleThenMode(ar, version);
    return ar.IsOk();
}

CBriselObject* CWebFileUpload::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The members are copied one by one, so a new stored setting has to be added here as well as
    // in Serialize, or copies will lose it. Without a document the clone is returned without being
    // added to a page.
    CWebFileUpload* clone = new CWebFileUpload(m_rect);
    CloneBaseMembers(clone);
    clone->m_fieldName = m_fieldName;
    clone->m_value = m_value;
    clone->m_reserved1 = m_reserved1;
    clone->m_reserved2 = m_reserved2;
    clone->m_strTabIndex = m_strTabIndex;
    clone->m_disabled = m_disabled;
    clone->m_accessKey = m_accessKey;
    clone->m_title = m_title;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bold = m_bold;
    clone->m_italic = m_italic;
    clone->m_underline = m_underline;
    clone->m_nFontSize = m_nFontSize;
    clone->m_required = m_required;
    clone->m_errorMessage = m_errorMessage;
    clone->m_extensions = m_extensions;
    clone->m_validationMode = m_validationMode;
    clone->m_bubbleStyle = m_bubbleStyle;
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas -------------------------------------------------------------------

wxSize CWebFileUpload::GetButtonSize(wxDC* dc)
{
    // Measures the translated label in the field's own font, with a blank on each side, and adds a
    // fifth to the width, rounded down: 51 pixels of text give a button 61 wide. Without a device
    // context the size is zero.
    if (!dc)
        return wxSize(0, 0);
    wxFont* font = FieldSupport::MakeFieldFont(*this, m_bold, m_italic, m_underline);
    dc->SetFont(*font);
    const wxSize text = dc->GetTextExtent(wxS(" ") + wxString(_("Browse...")) + wxS(" "));
    // The font is owned here, so it is taken out of the device context before it is deleted.
    dc->SetFont(wxNullFont);
    delete font;
    return wxSize(static_cast<int>(text.x * static_cast<double>(1.2f)), text.y);
}

void CWebFileUpload::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    // Works on a copy, so drawing leaves the stored rectangle as it is.
    NormalizeRect(rect);
    const wxSize button = GetButtonSize(dc);
    // The text box takes what the button leaves. For a width of 200 and a button of 60 it covers
    // 138 pixels from 0, pixel 138 stays free, and the button starts at 139.
    wxRect field(rect.x, rect.y, rect.width - button.x - 2, rect.height);
    const int style = GetBorderStyle();
    const int width = GetBorderWidth();
    auto border = [&](const wxRect& box) {
        CBorder painter;
        painter.SetWidth(width);
        painter.SetColor(GetBorderColor());
        painter.SetStyle(style);
        painter.Draw(dc, FieldSupport::Clamped(box));
    };
    if (style != 0)
    {
        if (width > 0)
        {
            border(field);
            field.x += width;
            field.y += width;
            // Moves the fill inside the border on both sides, plus one pixel: a box 138 wide with
            // a border of 2 leaves 133.
            field.width -= 2 * width + 1;
            field.height -= 2 * width + 1;
        }
    }
    else
    {
        dc->SetPen(wxPen(GetBorderColor(), 1));
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawRectangle(FieldSupport::Clamped(field));
        field.Deflate(1);
    }
    // An object narrower than its button gives a negative width here, for example 50 - 60 - 2 =
    // -12, and then there is no background to paint.
    if (field.width > 0 && field.height > 0)
        DrawFieldBackground(dc, field);

    wxRect box(rect.x + rect.width - button.x - 1, rect.y, button.x, rect.height);
    if (style != 0)
    {
        if (width > 0)
            border(box);
        box.x += width;
        box.y += width;
        box.width -= 2 * width + 1;
        box.height -= 2 * width + 1;
    }
    else
    {
        // Without a border style the button has the platform's look. Its middle is then painted
        // over below, so the rectangle is drawn in to keep the native edge visible.
        wxRendererNative::Get().DrawPushButton(FieldSupport::RendererWindow(m_pView), *dc,
                                               FieldSupport::Clamped(box), 0);
        box = wxRect(box.x + 2, box.y + 2, box.width - 5, box.height - 5);
    }
    box = FieldSupport::Clamped(box);
    // Borders can use up the whole button; then there is no room for the face or the label.
    if (box.IsEmpty())
        return;
    dc->SetBrush(wxBrush(FieldSupport::SystemColour(wxSYS_COLOUR_BTNFACE)));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(box);
    DrawFieldText(dc, _("Browse..."), box, FieldSupport::SystemColour(wxSYS_COLOUR_BTNTEXT), wxALIGN_CENTER);
}

void CWebFileUpload::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Width and height are raised to the button's size while the corner stays, so a field made too
    // small grows to the right and downwards. Without a main window there is nothing to measure
    // with and the rectangle is taken as given.
    wxRect target = rect;
    if (wxWindow* frame = MainWindow())
    {
        wxClientDC dc(frame);
        const wxSize button = GetButtonSize(&dc);
        target.width = std::max(target.width, button.x);
        target.height = std::max(target.height, button.y);
    }
    CBriselObject::MoveTo(target, view);
}

// ---- Published output ---------------------------------------------------------

bool CWebFileUpload::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // Nothing to copy counts as success.
    if (onlyModified && !m_bAssetsModified)
        return true;
    return FieldSupport::CopyBackgroundFiles(*this, folder, false);
}

// Brings typed entries to one form for comparison: " .JPG " becomes "jpg", and a second "jpg" or
// an entry of dots alone is dropped. The first occurrence sets the order, and the stored list
// keeps what was typed.
wxArrayString CWebFileUpload::GetNormalizedExtensions() const
{
    wxArrayString result;
    for (const wxString& typed : m_extensions)
    {
        wxString extension = wxString(typed).Trim(true).Trim(false);
        // Only leading dots go, so "tar.gz" keeps its inner one. The trim that follows removes
        // blanks that stood behind the dots.
        while (extension.StartsWith(wxS(".")))
            extension.Remove(0, 1);
        extension = extension.Trim(false).Lower();
        if (!extension.empty() && result.Index(extension) == wxNOT_FOUND)
            result.Add(extension);
    }
    return result;
}

void CWebFileUpload::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag << wxS(" ");
    // The name is filled in for good, as the server receives the file under it.
    if (m_fieldName.empty())
        m_fieldName = m_strID;
    html << wxS("<input type=\"file\" id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (!m_strStyle.empty())
        html << wxS(" class=\"") << ToSafeAttribute(m_strStyle) << wxS("\"");
    html << wxS(" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    html << wxS("z-index:$Z_INDEX$;");
    if (!bare)
        html << m_strCustomStyle;
    html << wxS("\" name=\"") << ToSafeAttribute(m_fieldName) << wxS("\"");
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    if (!tabIndex.empty())
        html << wxS(" tabindex=\"") << tabIndex << wxS("\"");
    const bool xhtml = UseXHTML();
    if (m_disabled)
        html << wxS(" disabled") << (xhtml ? wxS("=\"disabled\"") : wxS(""));
    // The attribute belongs to mode 2 alone; in the other modes the scripts make this check.
    if (m_validationMode == 2 && m_required)
        html << wxS(" required") << (xhtml ? wxS("=\"required\"") : wxS(""));
    const wxString accessKey = FieldSupport::SafeAccessKey(m_accessKey);
    if (!accessKey.empty())
        html << wxS(" accesskey=\"") << accessKey << wxS("\"");
    if (!m_title.empty())
        html << wxS(" title=\"") << ToSafeAttribute(m_title) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">");
    if (!bare && !m_strAfterTag.empty())
        html << wxS(" ") << m_strAfterTag;
    out += html;
}

wxString CWebFileUpload::GetCSS()
{
    // The class in the element then supplies the look, and a rule for the ID would outrank it.
    if (!m_strStyle.empty())
        return wxString();
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
    // Style 0 writes no border at all, which leaves the browser's own frame in place, just as the
    // canvas draws a native button for it.
    if (m_nBorderStyle != 0)
        css << FieldSupport::BorderCss(m_nBorderWidth, m_colBorder, m_nBorderStyle);
    css << FieldSupport::RadiusCss(m_nBorderRadius);
    css << GetBackgroundHTML();
    css << wxS("   color: ") << FieldSupport::Hex(m_colText) << wxS(";") << kEnd;
    css << wxS("   font-family:") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
    css << GetFontWeightCSS(m_bold, false);
    if (m_italic)
        css << wxS("   font-style: italic;") << kEnd;
    if (m_underline)
        css << wxS("   text-decoration: underline;") << kEnd;
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << wxS("}") << kEnd;
    return css;
}

wxString CWebFileUpload::GetDocumentReadyScript()
{
    if (m_validationMode != 1)
        return wxString();
    const wxArrayString extensions = CheckedExtensions(*this);
    wxString text;
    text << wxS("   ") << FieldSupport::JQueryById(m_strID) << wxS(".validate(") << kEnd;
    text << wxS("   {") << kEnd;
    text << wxS("      required: ") << (m_required ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    text << wxS("      type: 'custom',") << kEnd;
    if (extensions.empty())
        // No list: any file name will do.
        text << wxS("      param: /.+/,") << kEnd;
    else
    {
        // The name needs at least one character before the dot, and slashes and backslashes do not
        // count. With "jpg" and "png" listed, "C:\fakepath\photo.JPG" passes because the closing
        // "i" ignores case, while a bare ".jpg" fails.
        text << wxS("      param: /([^\\/\\\\]+)\\.(");
        for (size_t i = 0; i < extensions.size(); ++i)
            text << (i ? wxS("|") : wxS("")) << EscapeJSRegex(extensions[i]);
        text << wxS(")$/i,") << kEnd;
    }
    text << m_bubbleStyle.GetBubbleStyle();
    text << wxS("      error_text: '") << EscapeJSString(m_errorMessage) << wxS("'") << kEnd;
    text << wxS("   });") << kEnd;
    return text;
}

wxString CWebFileUpload::GetValidateHTML()
{
    if (m_validationMode != 0)
        return wxString();
    const wxString field = FieldSupport::FormElement(m_strID);
    // The fallback is worked out locally, so the message names the field even if the element has
    // not been written yet.
    const wxString name = m_fieldName.empty() ? m_strID : m_fieldName;
    auto failure = [&](const wxString& builtIn) {
        wxString text;
        text << wxS("   {") << kEnd;
        text << wxS("      alert(\"") << EscapeJSString(m_errorMessage.empty() ? builtIn : m_errorMessage)
             << wxS("\");") << kEnd;
        text << wxS("      ") << field << wxS(".focus();") << kEnd;
        text << wxS("      return false;") << kEnd;
        text << wxS("   }") << kEnd;
        return text;
    };
    wxString text;
    if (m_required)
    {
        text << wxS("   if (") << field << wxS(".value == \"\")") << kEnd;
        text << failure(wxS("Please enter a value for the \"") + name + wxS("\" field."));
    }
    const wxArrayString extensions = CheckedExtensions(*this);
    if (!extensions.empty())
    {
        // The extension runs from the last dot and includes it: "photo.JPG" gives ".JPG", which is
        // lowered and compared with ".jpg".
        text << wxS("   var extension = ") << field << wxS(".value.substr(") << field
             << wxS(".value.lastIndexOf('.'));") << kEnd;
        text << wxS("   if (");
        // The comparisons are joined with "and" because a name is refused only if it differs from
        // each listed extension. Joined with "or", two entries would refuse every file.
        for (size_t i = 0; i < extensions.size(); ++i)
        {
            if (i)
                text << wxS(" &&") << kEnd << wxS("       ");
            text << wxS("(extension.toLowerCase() != \".") << EscapeJSString(extensions[i]) << wxS("\")");
        }
        // With no file chosen the extension is empty and differs from each entry, so an optional
        // field needs this exception. A required one has already been stopped by the check above.
        if (!m_required)
            text << wxS(" &&") << kEnd << wxS("       (extension != \"\")");
        text << wxS(")") << kEnd;
        text << failure(wxS("The \"") + name + wxS("\" field contains an unapproved filename."));
    }
    return text;
}

// Fills in just the settings a file upload has and leaves the rest of the structure as the caller
// set it. SetValidation must mirror it, or a setting would be lost between reading and writing
// back.
void CWebFileUpload::GetValidation(CFieldValidation& settings)
{
    settings.m_bRequired = m_required;
    settings.m_strErrorMessage = m_errorMessage;
    settings.m_nValidationMode = m_validationMode;
    settings.m_arrExtensions = m_extensions;
    settings.m_bubbleStyle = m_bubbleStyle;
}

void CWebFileUpload::SetValidation(const CFieldValidation& settings)
{
    m_required = settings.m_bRequired;
    m_errorMessage = settings.m_strErrorMessage;
    m_validationMode = settings.m_nValidationMode;
    m_extensions = settings.m_arrExtensions;
    m_bubbleStyle = settings.m_bubbleStyle;
}
