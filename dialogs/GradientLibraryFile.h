// The gradient library file "gradients.dat": the application's named
// gradients, written when the style manager is confirmed and read at
// start-up. Positions are written with two decimals and a point whatever
// the interface language, so the file reads the same everywhere.
#pragma once

#include <wx/string.h>

class CArrayGradientColor;
class CXmlDocument;

namespace gradientlibrary
{
// The file's name in the per-user data folder.
inline const char* FileName() { return "gradients.dat"; }
// Fills xml with the gradients: root "gradient_styles", one "gradient" per
// gradient ("name"), one "color" per used stop ("value" "#RRGGBB",
// "position" "%.2f"). Attribute values are escaped.
void Build(const CArrayGradientColor& gradients, CXmlDocument& xml);
// Writes the gradients to path, replacing the file only once the new one
// is complete; false, with the reason in error, when it cannot, the old
// file then being unchanged.
bool Write(const CArrayGradientColor& gradients, const wxString& path, wxString& error);
// The path of the per-user file.
wxString UserPath();
} // namespace gradientlibrary
