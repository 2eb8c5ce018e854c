// The file of the application's animation library, "animations.dat": an XML
// document whose root "animations" holds one "animation" element (attribute
// "name") per entry, each holding one "keyframe" element per key frame
// (attributes "position", "property", "value"), tab-indented, lines ended by
// CR LF. Attribute values are escaped on writing and decoded on reading, so
// quotes, "<", "&", tabs and line breaks in a value come back unchanged.
//
// Names, property names and values reach the @keyframes rules of every
// published page that uses an animation, so the reader keeps only entries
// and key frames that are safe there; the editors refuse the same at OK.
#pragma once

#include <wx/string.h>

class CXmlDocument;
class CArrayAnimationKeyFrames;

class CAnimationLibraryFile
{
public:
    // Blanks become "-", then every character that cannot stand in a CSS
    // class name becomes "_" ("my fade.new" gives "my-fade_new").
    static wxString NormaliseName(const wxString& name);
    // A CSS identifier: not empty, no digit first (nor after a leading "-"),
    // then letters, digits, "-", "_" or characters beyond ASCII.
    static bool IsValidName(const wxString& name);
    // A CSS property name: a lower-case letter, then lower-case letters,
    // digits and "-" ("transform-3d"). The empty name of a key frame without
    // property is accepted as it stands (it writes no declaration).
    static bool IsValidProperty(const wxString& property);
    // A value that cannot end its declaration or rule early: no "<" at all
    // (it could close the page's style element), no "{", "}" or ";" outside
    // quotes or parentheses, and quotes and parentheses closed.
    static bool IsValidValue(const wxString& value);

    // The library as the file's text.
    static wxString Generate(const CArrayAnimationKeyFrames& library);
    // Writes the library to path, replacing the file only once the new one
    // is complete; false with a message in *error otherwise (the old file
    // stays).
    static bool Write(const wxString& path, const CArrayAnimationKeyFrames& library, wxString* error = nullptr);
    // Fills library (emptied first) from a parsed file: every "animation"
    // child of the root (names compared ignoring case), every "keyframe"
    // child of those. Positions are the leading integers of their text,
    // clamped to 0..100. Entries whose name is no identifier or repeats an
    // earlier one (ignoring case), and key frames with an unsafe property or
    // value, are left out with a warning in the log.
    static void Read(CXmlDocument& xml, CArrayAnimationKeyFrames& library);
    // Reads the file at path; false when it does not exist.
    static bool Load(const wxString& path, CArrayAnimationKeyFrames& library);
};
