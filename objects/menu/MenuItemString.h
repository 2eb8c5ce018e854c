// CMenuItemString: the one reader and writer of a menu-item string, the
// one-line form in which the flat menus (navigation bar, text menu, go menu
// and the menus built on the navigation bar) keep each item: up to five
// fields, text, URL, target, image and title, joined by "|".
//
// Reading cuts at "|" with "\" as escape: "\|" is a "|" inside a field, any
// other "\" stays. Every writer goes through Join, which writes each "|" of a
// value as "\|", so a caption or link holding "|" keeps its fields in place.
// A field other than the last cannot end in "\" (it would escape the next
// separator): Join drops such trailing backslashes, and the item dialog
// refuses them before they get here. Readers accept one to five fields; the
// fields a string lacks read as empty.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace MenuItemString
{
enum Field
{
    Text = 0,
    URL = 1,
    Target = 2,
    Image = 3,
    Title = 4,
    FieldCount = 5
};

// Field n of item, empty when item has fewer fields.
wxString Get(const wxString& item, int n);
// The fields of item, always count of them (missing ones empty).
wxArrayString Split(const wxString& item, int count = FieldCount);
// value written for a place inside a menu-item string: "|" as "\|"; a
// trailing "\" is dropped unless last is set.
wxString Escape(const wxString& value, bool last);
// The fields joined by "|", each escaped.
wxString Join(const wxArrayString& fields);
wxString Join(const wxString& text, const wxString& url, const wxString& target, const wxString& image,
              const wxString& title);
// item with field n replaced by value, written with count fields (at least
// n + 1): the other fields are kept as they read.
wxString With(const wxString& item, int n, const wxString& value, int count = FieldCount);
// Whether value cannot stand before a separator: it ends in "\".
bool EndsInEscape(const wxString& value);
} // namespace MenuItemString
