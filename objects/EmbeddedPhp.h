// The PHP sources the build makes into strings (cmake/EmbedPhp.cmake), as
// a published page's own PHP block holds them.
#pragma once

#include <cstddef>
#include <wx/string.h>

// The source without its first line (its opening tag "<?php", there so that
// the file can be checked by itself), every line ended by CR LF.
wxString EmbeddedPhpBlock(const char* source, std::size_t size);
