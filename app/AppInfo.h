// The program's name, maker and version, set once here: the name names the
// message catalogue (<name>.mo), the configuration file and the per-user
// folders, so changing it strands every user's settings.
#pragma once

// Application name as the toolkit knows it (wxApp::SetAppName).
inline constexpr const char* kBriselAppName = "Brisel";
inline constexpr const char* kBriselVendorName = "Kestrune";
// Three one-digit numbers: the update check compares it with the server's.
inline constexpr const char* kBriselVersion = "3.0.0";
