// The membership module's text, from the strings the build makes of its
// source files: resources/php/membership.php and the parts it names by a
// mark of their own (the member file, the turns of its changes, the store,
// the counts, the browsers known to an account, the limits).
#include "objects/membership/MembershipModule.h"

#include "objects/EmbeddedPhp.h"
#include "objects/form/RequestOrigin.h"

#include <cstddef>

#define BRISEL_MEMBER_PART(symbol)          \
    extern const char symbol[];             \
    extern const std::size_t symbol##Size;
BRISEL_MEMBER_PART(g_MembershipModuleSource)
BRISEL_MEMBER_PART(g_MemberFileSource)
BRISEL_MEMBER_PART(g_MemberTurnsSource)
BRISEL_MEMBER_PART(g_MemberStoreSource)
BRISEL_MEMBER_PART(g_MemberCountsSource)
BRISEL_MEMBER_PART(g_MemberBrowsersSource)
BRISEL_MEMBER_PART(g_MemberLimitsSource)
#undef BRISEL_MEMBER_PART

const std::vector<MembershipModulePart>& MembershipModuleParts()
{
    static const std::vector<MembershipModulePart> parts = {
        {wxS("member-file.php"), wxS("$MEMBER_FILE$"), EmbeddedPhpBlock(g_MemberFileSource, g_MemberFileSourceSize)},
        {wxS("member-turns.php"), wxS("$MEMBER_TURNS$"), EmbeddedPhpBlock(g_MemberTurnsSource, g_MemberTurnsSourceSize)},
        {wxS("member-store.php"), wxS("$MEMBER_STORE$"), EmbeddedPhpBlock(g_MemberStoreSource, g_MemberStoreSourceSize)},
        {wxS("member-counts.php"), wxS("$MEMBER_COUNTS$"), EmbeddedPhpBlock(g_MemberCountsSource, g_MemberCountsSourceSize)},
        {wxS("member-browsers.php"), wxS("$MEMBER_BROWSERS$"),
         EmbeddedPhpBlock(g_MemberBrowsersSource, g_MemberBrowsersSourceSize)},
        {wxS("member-limits.php"), wxS("$MEMBER_LIMITS$"), EmbeddedPhpBlock(g_MemberLimitsSource, g_MemberLimitsSourceSize)},
    };
    return parts;
}

const wxString& MembershipModuleCode()
{
    static const wxString code = [] {
        wxString source = EmbeddedPhpBlock(g_MembershipModuleSource, g_MembershipModuleSourceSize);
        // The rule of a request's origin, the one the form processor holds,
        // and the module's own parts, each at its mark.
        source.Replace(wxS("// $REQUEST_ORIGIN$\r\n"), RequestOriginCode(), false);
        for (const MembershipModulePart& part : MembershipModuleParts())
            source.Replace(wxS("   // ") + part.mark + wxS("\r\n"), part.code, false);
        return source;
    }();
    return code;
}
