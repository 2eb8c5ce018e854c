/*
 * Turns a field's settings into script references, attribute values and CSS text, paints fields on
 * the canvas, and moves values in and out of an archive. What it keeps between calls is the
 * system-colour cache, guarded by one mutex, and the renderer's hidden frame. Drawing has two
 * routes: DrawNativeWhole paints a control into a picture and copies that, while DrawFieldBox
 * paints border and fill directly onto the given device context. CacheSystemColours should run on
 * the main thread before a worker asks for a colour, because until then the worker gets a fixed
 * fallback.
 */
#include "objects/form/FieldSupport.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/thread.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace FieldSupport
{
// Letters are ASCII only, so an accented name is not plain and FormElement takes the
// elements["..."] form for it. "a1" passes, "1a" and an empty name do not.
bool IsPlainIdentifier(const wxString& name)
{
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.length(); ++i)
    {
        const wxUniChar c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

wxString FormElement(const wxString& name)
{
    if (IsPlainIdentifier(name))
        return wxS("theForm.") + name;
    return wxS("theForm.elements[\"") + EscapeJSString(name) + wxS("\"]");
}

// The two escapes must run in this order, selector first and script string second: the id "my.id"
// becomes the selector "my\.id", whose backslash then has to survive the string literal.
wxString JQueryById(const wxString& id)
{
    // Characters that mean something in a selector are escaped for jQuery
    // with a backslash, which the script string itself must double.
    wxString selector;
    for (wxUniChar c : id)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c.GetValue() > 127;
        if (!plain)
            selector << wxS("\\");
        selector << c;
    }
    return wxS("$(\"#") + EscapeJSString(selector) + wxS("\")");
}

wxString SafeTabIndex(const wxString& text)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    size_t start = trimmed.StartsWith(wxS("-")) ? 1 : 0;
    // A lone "-" is refused here, since its length equals start. The limit of six characters
    // includes the sign.
    if (trimmed.length() <= start || trimmed.length() > 6)
        return wxString();
    for (size_t i = start; i < trimmed.length(); ++i)
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return wxString();
    return trimmed;
}

wxString SafeAccessKey(const wxString& text)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (trimmed.empty())
        return wxString();
    return ToSafeAttribute(trimmed.Left(1));
}

// The order follows what the scripts need: jQuery before its plugins, and the base effect file
// before the slide effect built on it. Only effect 2 needs the effect files.
void AddValidationResources(wxArrayString& files, int effect)
{
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    if (effect == 2)
    {
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
        AddIfUnique(files, wxS("jquery.ui.effect-slide.min.js"));
    }
    AddIfUnique(files, wxS("bz.validation.css"));
    AddIfUnique(files, wxS("bz.validation.min.js"));
}

namespace
{
// The mutex and the map are function-local statics, created on first use, so a call made during
// static initialisation elsewhere still finds them constructed.
std::mutex& ColourLock()
{
    static std::mutex lock;
    return lock;
}

std::map<int, wxColour>& ColourCache()
{
    static std::map<int, wxColour> cache;
    return cache;
}

// The text colours fall under the default and come out black.
wxColour Fallback(wxSystemColour index)
{
    switch (index)
    {
    case wxSYS_COLOUR_WINDOW:
        return *wxWHITE;
    case wxSYS_COLOUR_BTNFACE:
        return wxColour(240, 240, 240);
    default:
        return *wxBLACK;
    }
}
} // namespace

// Looks in the cache first and asks the toolkit only on a miss. A fallback returned early is not
// stored, so it cannot hide the real colour later. Entries stay for the rest of the run; nothing
// refreshes them.
wxColour SystemColour(wxSystemColour index)
{
    {
        std::lock_guard<std::mutex> guard(ColourLock());
        auto found = ColourCache().find(index);
        if (found != ColourCache().end())
            return found->second;
    }
    // Off the main thread the toolkit is not asked; the next main-thread
    // call reads the real colour.
    if (!wxThread::IsMain())
        return Fallback(index);
    // Without the toolkit's display side (a command-line reader of project
    // files) there is no system colour to ask for.
    if (!wxTheApp || !wxTheApp->IsGUI())
        return Fallback(index);
    wxColour colour = wxSystemSettings::GetColour(index);
    if (!colour.IsOk())
        colour = Fallback(index);
    // The lock was released while the toolkit was asked and is taken again here, because workers
    // may be searching the map. Only the main thread reaches this line.
    std::lock_guard<std::mutex> guard(ColourLock());
    ColourCache()[index] = colour;
    return colour;
}

void CacheSystemColours()
{
    for (wxSystemColour index : {wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_BTNFACE,
                                 wxSYS_COLOUR_BTNTEXT})
        SystemColour(index);
}

wxWindow* RendererWindow(CBriselView* /*view*/)
{
    // The renderer takes the theme from the window: the main window's is
    // the canvas's. Without one (previews, thumbnails, tests) a hidden frame
    // stands in; the toolkit deletes it at exit.
    if (CBriselUi* ui = CBriselUi::Get())
        if (wxWindow* window = ui->GetMainWindow())
            return window;
    static wxFrame* hidden = nullptr;
    if (!hidden)
        hidden = new wxFrame(nullptr, wxID_ANY, wxS("renderer"));
    return hidden;
}

void DrawNativeWhole(wxDC* dc, const wxRect& rect, const std::function<void(wxDC&, const wxRect&)>& draw)
{
    if (!dc || rect.width <= 0 || rect.height <= 0)
        return;
    // The toolkit's look may reach past the control's rectangle (a button's
    // shadow under its bottom edge): the picture holds a margin around it.
    constexpr int Margin = 4;
    // With the margin on both sides, a 100 x 20 control gives a 108 x 28 picture area, which at
    // scale 1.5 is 162 x 42 device pixels.
    const wxRect whole = wxRect(rect).Inflate(Margin);
    double scaleX = 1, scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    wxGraphicsContext* context = dc->GetGraphicsContext();
    const double deviceWidth = std::ceil(whole.width * scaleX), deviceHeight = std::ceil(whole.height * scaleY);
    // Without a context to draw a picture through, or too large a picture:
    // the control straight onto dc.
    if (!context || scaleX <= 0 || scaleY <= 0 || deviceWidth > 4096 || deviceHeight > 4096)
    {
        draw(*dc, rect);
        return;
    }
    const int width = std::max(1, static_cast<int>(deviceWidth));
    const int height = std::max(1, static_cast<int>(deviceHeight));
    // A see-through picture: the control's rounded corners show what lies
    // under them.
    wxImage clear(width, height);
    clear.InitAlpha();
    std::fill(clear.GetAlpha(), clear.GetAlpha() + static_cast<size_t>(width) * height, 0);
    wxBitmap picture(clear);
    {
        // The inner block destroys the memory DC before the picture is used: a bitmap should not
        // be drawn while it is still selected into a DC.
        wxMemoryDC memory(picture);
        memory.SetUserScale(scaleX, scaleY);
        // The memory DC has the same user scale as dc, so the control is drawn in the same logical
        // units, moved so that the margin starts at 0.
        draw(memory, wxRect(Margin, Margin, rect.width, rect.height));
    }
    // The size is computed back from the rounded-up pixel counts, not taken from whole, so one
    // picture pixel covers one device pixel. A whole of 109 at scale 1.5 needs 163.5, rounded to
    // 164, and is drawn 164 / 1.5 = 109.33 units wide.
    context->DrawBitmap(picture, whole.x, whole.y, width / scaleX, height / scaleY);
}

// A named style wins outright: the three flags and the object's own size and family then have no
// effect. Otherwise the scaled size is held at 1 or more.
wxFont* MakeFieldFont(CBriselObject& object, bool bold, bool italic, bool underline)
{
    if (wxFont* style = object.GetStyleFont())
        return style;
    wxFontInfo info(std::max(1, CBriselApp::ScaleFont(object.m_nFontSize)));
    info.Family(wxFONTFAMILY_DEFAULT).Italic(italic).Bold(bold).Underlined(underline).FaceName(object.m_strFontFamily);
    return new wxFont(info);
}

wxRect Clamped(const wxRect& rect)
{
    return wxRect(rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height));
}

void DrawFieldBox(CBriselObject& object, wxDC* dc, wxRect& rect, wxImage& cache)
{
    // With a radius, DrawFillEffect gets a copy of the rectangle, so the caller's rect is not
    // shrunk as it is in the border path below.
    if (object.m_nBorderRadius != 0)
    {
        wxRect box = Clamped(rect);
        object.DrawFillEffect(dc, box);
        return;
    }
    const int style = object.GetBorderStyle();
    const int width = object.GetBorderWidth();
    if (style != 0 && width > 0)
    {
        CBorder border;
        border.SetWidth(width);
        border.SetColor(object.GetBorderColor());
        border.SetStyle(style);
        border.SetRadius(object.GetBorderRadius());
        border.Draw(dc, Clamped(rect));
        rect.x += width;
        rect.y += width;
        // The inner box loses both borders and one more pixel: a width of 100 with a border of 2
        // leaves 95, starting 2 further right. A small box can go to 0 or below, hence the test
        // that follows.
        rect.width -= 2 * width + 1;
        rect.height -= 2 * width + 1;
    }
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // A background style that reports it has drawn replaces the object's own fill.
    if (object.DrawBackgroundStyle(dc, rect))
        return;
    switch (object.m_nFillType)
    {
    case FillGradient:
    case FillMulticolorGradient:
    case FillPattern:
    case FillEmpty:
        object.DrawFillEffect(dc, rect);
        break;
    case FillImage:
        if (!object.m_strBackgroundImage.empty())
            object.DrawBackgroundImageEx(dc, rect, cache, object.m_strBackgroundImage);
        break;
    case FillSolid:
        dc->SetBrush(wxBrush(object.GetBackgroundColor()));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(rect);
        break;
    default:
        break;
    }
}

wxString Hex(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxS("#000000");
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    const unsigned char parts[] = {colour.Red(), colour.Green(), colour.Blue()};
    // Exactly seven characters with no terminating null, which is why the length is passed when
    // the string is made. A part of 0x1F gives "1" from the high four bits and "F" from the low
    // four.
    wchar_t text[7] = {L'#'};
    for (int i = 0; i < 3; ++i)
    {
        text[1 + 2 * i] = kDigits[parts[i] >> 4];
        text[2 + 2 * i] = kDigits[parts[i] & 15];
    }
    return wxString(text, 7);
}

wxString BorderCss(int width, const wxColour& colour, int style)
{
    return wxS("   border: ") + ToString(width) + wxS("px ") + Hex(colour) + wxS(" ") + CBorder::GetStyleName(style) +
           wxS(";\r\n");
}

wxString RadiusCss(int radius)
{
    if (radius == 0)
        return wxString();
    const wxString pixels = ToString(radius) + wxS("px;\r\n");
    return wxS("   -moz-border-radius: ") + pixels + wxS("   -webkit-border-radius: ") + pixels +
           wxS("   border-radius: ") + pixels;
}

wxString PaddingCss(CBriselObject& object, bool evenWhenZero)
{
    if (!evenWhenZero && !object.m_nPaddingTop && !object.m_nPaddingRight && !object.m_nPaddingBottom &&
        !object.m_nPaddingLeft)
        return wxString();
    return wxS("   padding: ") + ToString(object.m_nPaddingTop) + wxS("px ") + ToString(object.m_nPaddingRight) +
           wxS("px ") + ToString(object.m_nPaddingBottom) + wxS("px ") + ToString(object.m_nPaddingLeft) +
           wxS("px;\r\n");
}

// Two flags steer a publish of modified files only: m_bFilesModified for the event files,
// m_bAssetsModified for the pictures. Having no picture to copy counts as success; false comes
// only from PublishFile.
bool CopyBackgroundFiles(CBriselObject& object, wxString& folder, bool onlyModified)
{
    if (!onlyModified || object.m_bFilesModified)
        object.CopyObjectSpecificEventFiles(folder);
    if (onlyModified && !object.m_bAssetsModified)
        return true;
    object.GenerateBackgroundImage(folder);
    if (object.m_strBackgroundImage.empty() || object.m_nFillType != FillImage)
        return true;
    return object.PublishFile(folder, object.m_strBackgroundImage);
}

// One call serves both directions, so a record that lists its items once is written and read in
// the same order.
void Item(wxSerialize& ar, wxString& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void Item(wxSerialize& ar, int& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void Item(wxSerialize& ar, bool& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Keeps the flag's place in the record, so the items after it are still read from the right
// position.
void DeadFlag(wxSerialize& ar)
{
    bool flag = false;
    Item(ar, flag);
}

bool StringList(wxSerialize& ar, wxArrayString& list, int most)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(list.size());
        for (const wxString& text : list)
            ar << text;
        return true;
    }
    int count = 0;
    ar >> count;
    if (!ar.IsOk())
        return false;
    // Every text takes at least two bytes; a count no editor writes stops
    // the load.
    if (count < 0 || count > most)
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    // Checked before the loop, so a count larger than the record can hold does not start it. A
    // count equal to most is still accepted above.
    if (!ar.CheckCount(count, 2))
        return false;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        wxString text;
        ar >> text;
        // A text whose read failed is not added, and the loop ends there; the texts read before it
        // stay in list.
        if (ar.IsOk())
            list.Add(text);
    }
    return true;
}
} // namespace FieldSupport
