// Where the program's own data files live (lightbox styles, menu themes,
// button images, scripts copied into published sites).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The resources folder: the environment variable BRISEL_RESOURCES_DIR when
// it is set and not empty (tests), else the folder "resources" beside the
// executable when it holds the data files (a run from the build tree), else
// the platform's resources folder of the installed program. No trailing
// separator.
wxString GetResourcesFolder();
// The folders GetResourcesFolder looks in, in its order: the environment
// variable's alone when it is set, else the folder beside the executable and
// the installed program's (one, when they are the same).
wxArrayString GetResourcesFoldersTried();
// Whether folder holds the program's data files (the start-up tells the
// user when the resources folder does not).
bool ResourcesFolderHoldsData(const wxString& folder);
