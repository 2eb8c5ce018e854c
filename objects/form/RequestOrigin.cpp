// The request's origin rule, from the string the build makes of its source
// file.
#include "objects/form/RequestOrigin.h"

#include "objects/EmbeddedPhp.h"

#include <cstddef>

extern const char g_RequestOriginSource[];
extern const std::size_t g_RequestOriginSourceSize;

const wxString& RequestOriginCode()
{
    static const wxString code = EmbeddedPhpBlock(g_RequestOriginSource, g_RequestOriginSourceSize);
    return code;
}
