// Toolkit headers compiled once for the whole library.
#pragma once

#include <wx/wxprec.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/colour.h>
#include <wx/stream.h>
#include <wx/mstream.h>
#include <wx/filename.h>
#include <wx/datetime.h>
#include <wx/tokenzr.h>
#include <wx/image.h>
#include <wx/bitmap.h>
#include <wx/dc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
