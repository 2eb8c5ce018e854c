// The inspector rows of the master-page family (inline frame, content
// placeholder, master page object): their fixed internal names. The shown
// labels are the translations of these names.
#pragma once

#include <wx/translation.h>

namespace MasterRows
{
// Categories
inline constexpr char Background[] = "Background";
inline constexpr char Border[] = "Border";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char Options[] = "Options";
// The inline frame
inline constexpr char AlternateText[] = wxTRANSLATE("Alternate Text");
inline constexpr char FrameName[] = wxTRANSLATE("Name");
inline constexpr char Scrollbars[] = wxTRANSLATE("Scrollbars");
inline constexpr char URL[] = wxTRANSLATE("URL");
// The content placeholder
inline constexpr char Alignment[] = wxTRANSLATE("Alignment");
inline constexpr char Overflow[] = wxTRANSLATE("Overflow");
// The merged object
inline constexpr char ImageFormat[] = wxTRANSLATE("Image Format");
// The master page object
inline constexpr char IsLayer[] = wxTRANSLATE("Master Page is a Layer");
inline constexpr char Page[] = wxTRANSLATE("Page");
} // namespace MasterRows
