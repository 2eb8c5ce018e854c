// Helpers the form fields (edit box, text area, buttons, combo box, file
// upload) share: script references to form elements, safe attribute
// values typed by hand, the validation plugin's files, the field fonts and
// the native look on the canvas, and the publish step of a background
// picture.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/string.h>

#include <functional>

class wxDC;
class wxFont;
class wxSerialize;
class wxWindow;
class CBriselObject;
class CBriselView;

namespace FieldSupport
{
// True for a name a script can use after "theForm.": letters, digits, "_"
// and "$", not starting with a digit.
bool IsPlainIdentifier(const wxString& name);
// The form's element in a validation script: "theForm.NAME" for a plain
// identifier, else theForm.elements["NAME"] with the name escaped.
wxString FormElement(const wxString& name);
// The jQuery element of the given id: $("#ID") with the id escaped for the
// selector and the script string.
wxString JQueryById(const wxString& id);
// A tab index as published: digits with an optional leading minus, else
// empty (the attribute is left out).
wxString SafeTabIndex(const wxString& text);
// An access key as published: its first character, else empty.
wxString SafeAccessKey(const wxString& text);
// Adds the validation plugin's files for the bubble effect given, each once.
void AddValidationResources(wxArrayString& files, int effect);

// A system colour, read once and kept: fields are built on worker threads
// too (the HTML import), where the toolkit's settings must not be asked.
wxColour SystemColour(wxSystemColour index);
// Reads the colours the fields use; the application calls it at start-up
// on the main thread (later calls are cheap).
void CacheSystemColours();

// The window the native renderer draws for: the view's canvas, else a
// hidden window kept for the purpose (never null while the toolkit runs).
wxWindow* RendererWindow(CBriselView* view);
// Draws a control of the toolkit's look (draw gets a device context and the
// rectangle to draw in) whole into a picture of rect's size in device pixels,
// then that picture onto dc. The toolkit draws parts of a control from other
// parts (the white edge under a drop-down button's arrow is the arrow drawn
// again a pixel lower) within the clip only: a repaint of a part that held
// the edge but not the arrow lost the edge.
void DrawNativeWhole(wxDC* dc, const wxRect& rect, const std::function<void(wxDC&, const wxRect&)>& draw);

// The font a field draws its text with: the named style's, else one made
// from the object's family and size with the flags given. Never null; the
// caller deletes it.
wxFont* MakeFieldFont(CBriselObject& object, bool bold, bool italic, bool underline);

// The border and background of an edit box, text area or combo box inside
// rect (already without margins): a rounded fill when the object has a
// border radius, else its border (rect then shrinks inside it) and its
// background by fill type. cache keeps the decoded background picture.
void DrawFieldBox(CBriselObject& object, wxDC* dc, wxRect& rect, wxImage& cache);
// The rectangle with width and height raised to 0 at least.
wxRect Clamped(const wxRect& rect);

// "   border: Wpx #RRGGBB style;\r\n".
wxString BorderCss(int width, const wxColour& colour, int style);
// The three border-radius lines, empty for radius 0.
wxString RadiusCss(int radius);
// "   padding: Tpx Rpx Bpx Lpx;\r\n" when any is not 0, or always (a field
// undoes the browser's own padding, which would make it larger than its box).
wxString PaddingCss(CBriselObject& object, bool evenWhenZero = false);
// "#RRGGBB" of a colour; black for an invalid one.
wxString Hex(const wxColour& colour);

// The publish step every field shares: event files, the generated
// background picture and the chosen background picture (fill type image, a
// local file). False when the picture could not be copied.
bool CopyBackgroundFiles(CBriselObject& object, wxString& folder, bool onlyModified);

// Symmetric archive items: written when storing, read otherwise.
void Item(wxSerialize& ar, wxString& value);
void Item(wxSerialize& ar, int& value);
void Item(wxSerialize& ar, bool& value);
// A flag no version reads: written false, read and dropped.
void DeadFlag(wxSerialize& ar);
// A list of texts as its count and then each text. Reading appends to list;
// a count below 0 or above most, or more than the rest of the record can
// hold, is reported as a damaged record and stops the load (false).
bool StringList(wxSerialize& ar, wxArrayString& list, int most);
} // namespace FieldSupport
