// Helpers that look at the objects of one page for other parts of the
// program: painting what lies behind an object (merged objects render their
// image over it), the lists of inline-frame and bookmark names the link
// dialogs offer, and the smooth scaling of page thumbnails.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxChoice;
class wxComboBox;
class wxDC;

class CBriselObject;
class CBriselPage;
class CBriselPageItem;
class CWebContentPlaceHolder;

// The size of the picture of the page that DrawPageBackground paints into:
// from the page's origin to one pixel past the far corner of the object's
// real rectangle (a drawn line's rectangle grows by four times its larger
// arrow size first).
wxSize GetPageBackgroundSize(CBriselObject* object);

// Paints into dc, at its origin, the width x height block of item's page that
// lies under object: the page background colour, its background picture or
// gradient as the page shows them, then every visible top-level object of
// the page but object itself, in drawing order. With stopAtObject only the
// objects below object are painted. Nothing is painted when the picture of
// the page cannot be made.
void DrawPageBackground(wxDC* dc, CBriselPageItem* item, CBriselObject* object, int width, int height,
                        bool stopAtObject);

// Whether a master page's content placeholder is written as a box of its own
// around the page's content (it clips or scrolls, or has a border, a
// background colour or picture, or a shadow). Inside such a box the content
// keeps its own coordinates; otherwise it is placed at the placeholder's
// position. The written page and the breakpoint layouts both follow this.
bool PlaceholderHasOwnBox(const CWebContentPlaceHolder& placeholder);

// Whether page, shown in master's content placeholder, shows a background of
// its own there, as the canvas draws it under the page's objects: a picture,
// a gradient of two colours, or a colour that is neither the white of a new
// page nor what the master page shows there already (the placeholder's
// colour, or the master page's through a transparent placeholder). A page
// left white or transparent shows the master page's background.
bool ShowsOwnBackground(const CBriselPage& page, const CBriselPage& master, const CWebContentPlaceHolder& placeholder);

// Whether the placeholder is written as a box of its own around the content
// of a page: PlaceholderHasOwnBox, or, while the document merges a page into
// the placeholder's master page (the placeholder then belongs to that page),
// when the page shows a background of its own, which the box holds.
bool PlaceholderWritesBox(const CWebContentPlaceHolder& placeholder);

// Appends the frame name of every inline frame of item's page to box, in
// drawing order; the box keeps what it held.
void FillInlineFrames(wxComboBox* box, CBriselPageItem* item);

// Whether an anchor of item's page other than except is named name.
bool HasBookmark(CBriselPageItem* item, const wxString& name, const CBriselObject* except = nullptr);

// Whether a link to name on item's page reaches the anchor object holding
// it: no other object of the page has name as its ID, which a browser goes
// to before any named target.
bool IsReachableBookmark(CBriselPageItem* item, const CBriselObject* anchor, const wxString& name);

// The names of the bookmarks of item's page that a link reaches, each once,
// in drawing order; none when item is null.
wxArrayString ReachableBookmarks(CBriselPageItem* item);

// Refills choice with " " (no bookmark) and the ReachableBookmarks of
// item's page; nothing when enabled is false or item is null.
void FillBookmarks(bool enabled, wxChoice* choice, CBriselPageItem* item);

// source drawn smoothly into a new bitmap of exactly width x height over a
// dark grey ground (26, 26, 26).
wxBitmap Scale(wxBitmap& source, int width, int height);
