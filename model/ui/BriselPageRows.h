// The page's own rows in the property inspector: their fixed internal names
// and the check of a value typed into one of them.
//
// Every row is named by its English label, which the inspector shows
// translated; categories carry names of their own ("MasterFrameCategory"
// besides the row "Master Frame"), so no two rows or categories share a
// name in any interface language.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxVariant;

namespace PageRows
{
// Categories, in the order they are shown.
inline constexpr char GeneralCategory[] = "GeneralCategory";
inline constexpr char BackgroundCategory[] = "BackgroundCategory";
inline constexpr char LinksCategory[] = "LinksCategory";
inline constexpr char MetaTagsCategory[] = "MetaTagsCategory";
inline constexpr char RedirectCategory[] = "RedirectCategory";
inline constexpr char SearchEngineCategory[] = "SearchEngineCategory";
inline constexpr char MasterFrameCategory[] = "MasterFrameCategory";
inline constexpr char AdvancedCategory[] = "AdvancedCategory";
inline constexpr char SizeCategory[] = "SizeCategory";
inline constexpr char DefaultsCategory[] = "DefaultsCategory";

// General
inline constexpr char CenterInBrowser[] = "Center in Browser";
inline constexpr char CharacterSet[] = "Character Set";
inline constexpr char Direction[] = "Direction";
inline constexpr char DocumentType[] = "Document Type";
inline constexpr char FavoritesIcon[] = "Favorites Icon";
inline constexpr char FileExtension[] = "File Extension";
inline constexpr char IECompatibility[] = "IE Compatibility";
inline constexpr char JQueryUITheme[] = "jQuery UI Theme";
inline constexpr char PageLanguage[] = "Page Language";
inline constexpr char Title[] = "Title";
// Background
inline constexpr char BackgroundMode[] = "Background Mode";
inline constexpr char BackgroundColor[] = "Background Color";
inline constexpr char BackgroundImage[] = "Background Image";
inline constexpr char BackgroundSize[] = "Background Size";
inline constexpr char HorizontalAlignment[] = "Horizontal Alignment";
inline constexpr char GradientColor[] = "Gradient Color";
inline constexpr char GradientStyle[] = "Gradient Style";
inline constexpr char Repeat[] = "Repeat";
inline constexpr char VerticalAlignment[] = "Vertical Alignment";
// Links
inline constexpr char LinkColor[] = "Link Color";
inline constexpr char LinkColorActive[] = "Link Color Active";
inline constexpr char LinkColorHover[] = "Link Color Hover";
inline constexpr char LinkColorVisited[] = "Link Color Visited";
inline constexpr char UnderlineMode[] = "Underline Mode";
// Meta tags
inline constexpr char Author[] = "Author";
inline constexpr char Description[] = "Description";
inline constexpr char Generator[] = "Generator";
inline constexpr char Keywords[] = "Keywords";
inline constexpr char UserDefined[] = "User Defined";
// Redirect
inline constexpr char EnableRedirect[] = "Enable Redirect";
inline constexpr char Delay[] = "Delay";
inline constexpr char URL[] = "URL";
// Search engine optimization
inline constexpr char Robots[] = "Robots";
inline constexpr char RevisitAfter[] = "Revisit After";
inline constexpr char ExpiresAfter[] = "Expires After";
// Master frame
inline constexpr char EnableMasterFrame[] = "Enable Master Frame";
inline constexpr char MasterFrame[] = "Master Frame";
// Advanced
inline constexpr char Events[] = "Events";
inline constexpr char JQueryVersion[] = "jQuery Version";
inline constexpr char OverflowX[] = "Overflow-x";
inline constexpr char OverflowY[] = "Overflow-y";
inline constexpr char PHPVersion[] = "PHP Version";
inline constexpr char ByteOrderMark[] = "Include a byte order mark (BOM)";
// Size
inline constexpr char AutomaticPageSize[] = "Automatic Page Size";
inline constexpr char Height[] = "Height";
inline constexpr char Width[] = "Width";
// Defaults
inline constexpr char FontFamily[] = "Font Family";
inline constexpr char FontSize[] = "Font Size";
inline constexpr char LineHeight[] = "Line Height";
inline constexpr char TextColor[] = "Text Color";
} // namespace PageRows

// Whether value may become the value of the page row named rowName. A typed
// file extension becomes part of the published file names, so it must be 1
// to 10 letters or digits; every other value is taken as it is. On false,
// error tells the user why.
bool CheckPageRowValue(const wxString& rowName, const wxVariant& value, wxString& error);

// The installed font families, any encoding, fixed-width ones included: the
// page's "Font Family" row offers the web-safe ones among them. The list
// depends on the machine, so tests put a source of their own in place; an
// empty function restores the system's. Returns the source installed before.
using FontFamilySource = std::function<wxArrayString()>;
FontFamilySource SetFontFamilySource(FontFamilySource source);
