#include "core/BrowserFaces.h"

#include "core/NameHelpers.h"

#include <fontconfig/fontconfig.h>

#include <vector>

namespace
{
// ASCII case folding: family names are ASCII, and the C library's folding
// follows the locale (a Turkish one lowers "I" to a dotless i).
wxString Folded(const wxString& family)
{
    wxString folded;
    folded.reserve(family.length());
    for (wxUniChar c : family)
    {
        wxUniChar::value_type code = c.GetValue();
        if (code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        folded += wxUniChar(code);
    }
    return folded;
}

bool Same(const wxString& a, const wxString& b)
{
    return Folded(a) == Folded(b);
}

// The browser's classes of metric-compatible faces: a face of the class
// stands for any other of it. Within a class the commonly installed face
// comes first.
const std::vector<std::vector<const char*>>& MetricClasses()
{
    static const std::vector<std::vector<const char*>> classes = {
        {"Arial", "Liberation Sans", "Arimo"},
        {"Times New Roman", "Liberation Serif", "Tinos"},
        {"Courier New", "Liberation Mono", "Cousine"},
        {"Symbol", "Symbol Neu"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
    };
    return classes;
}

// The other name the browser tries for a family before its fallbacks.
wxString OtherName(const wxString& family)
{
    static const char* const pairs[][2] = {
        {"Arial", "Helvetica"},
        {"Courier New", "Courier"},
        {"Times New Roman", "Times"},
    };
    for (const auto& pair : pairs)
    {
        if (Same(family, pair[0]))
            return pair[1];
        if (Same(family, pair[1]))
            return pair[0];
    }
    return wxString();
}

// The family itself, or an installed face metric-compatible with it; "" if
// neither is installed.
wxString FamilyOrReplacement(const wxString& family, const SFaceMachine& machine)
{
    if (machine.IsInstalled(family))
        return family;
    for (const std::vector<const char*>& faces : MetricClasses())
    {
        bool member = false;
        for (const char* face : faces)
            member = member || Same(family, face);
        if (!member)
            continue;
        for (const char* face : faces)
            if (machine.IsInstalled(face))
                return face;
    }
    return wxString();
}

// The first family of what fontconfig matches for a request of the family.
wxString MatchedFamily(FcConfig* config, const wxString& family)
{
    wxString matched;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return matched;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.utf8_str().data()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result))
    {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            matched = wxString::FromUTF8(reinterpret_cast<const char*>(name));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return matched;
}

wxString XmlText(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text)
    {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
} // namespace

bool SFaceMachine::IsInstalled(const wxString& family) const
{
    return m_installed.count(Folded(family)) != 0;
}

const SFaceMachine& SFaceMachine::ThisMachine()
{
    static const SFaceMachine machine = [] {
        SFaceMachine known;
        FcConfig* config = FcConfigGetCurrent();
        FcPattern* any = FcPatternCreate();
        FcObjectSet* families = FcObjectSetBuild(FC_FAMILY, nullptr);
        if (any && families)
        {
            if (FcFontSet* fonts = FcFontList(config, any, families))
            {
                for (int i = 0; i < fonts->nfont; ++i)
                {
                    FcChar8* name = nullptr;
                    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
                        if (name)
                            known.m_installed.insert(Folded(wxString::FromUTF8(reinterpret_cast<const char*>(name))));
                }
                FcFontSetDestroy(fonts);
            }
        }
        if (families)
            FcObjectSetDestroy(families);
        if (any)
            FcPatternDestroy(any);
        known.m_strSansSerif = MatchedFamily(config, "sans-serif");
        known.m_strSerif = MatchedFamily(config, "serif");
        known.m_strMonospace = MatchedFamily(config, "monospace");
        return known;
    }();
    return machine;
}

const SWebSafeStack* FindWebSafeStack(const wxString& family)
{
    static const SWebSafeStack stacks[] = {
        {"Arial", nullptr, "sans-serif"},
        {"Arial Black", "DejaVu Sans", "sans-serif"},
        {"Bookman Old Style", "DejaVu Sans", "serif"},
        {"Comic Sans MS", "DejaVu Sans", "cursive"},
        {"Courier New", nullptr, "monospace"},
        {"Georgia", "DejaVu Serif", "serif"},
        {"Impact", "DejaVu Sans", "sans-serif"},
        {"Lucida Console", "DejaVu Sans", "monospace"},
        {"Lucida Sans Unicode", "DejaVu Sans", "sans-serif"},
        {"MS Sans Serif", "DejaVu Sans", "sans-serif"},
        {"MS Serif", "DejaVu Serif", "serif"},
        {"Palatino Linotype", "DejaVu Serif", "serif"},
        {"Symbol", "DejaVu Sans", "sans-serif"},
        {"Tahoma", "DejaVu Sans", "sans-serif"},
        {"Times New Roman", nullptr, "serif"},
        {"Trebuchet MS", "DejaVu Sans", "sans-serif"},
        {"Verdana", "DejaVu Sans", "sans-serif"},
        {"Webdings", "DejaVu Sans", "sans-serif"},
        {"Wingdings", "DejaVu Sans", "sans-serif"},
    };
    for (const SWebSafeStack& stack : stacks)
        if (Same(family, stack.m_pFamily))
            return &stack;
    return nullptr;
}

wxString ChooseBrowserFace(const wxString& family, const SFaceMachine& machine)
{
    wxString face = FamilyOrReplacement(family, machine);
    const wxString other = OtherName(family);
    if (face.empty() && !other.empty())
        face = FamilyOrReplacement(other, machine);
    if (!face.empty())
        return face;

    const SWebSafeStack* stack = FindWebSafeStack(family);
    if (stack && stack->m_pStandIn && machine.IsInstalled(stack->m_pStandIn))
        return stack->m_pStandIn;

    // The browser's own defaults: Arial for sans-serif, Times New Roman for
    // serif, the other generic families and no family at all, and the
    // system's monospace face; each as the system gives it when missing.
    const wxString generic = stack ? wxString(stack->m_pGeneric) : wxString("serif");
    if (generic == "monospace")
        return machine.m_strMonospace;
    if (generic == "sans-serif")
    {
        face = FamilyOrReplacement("Arial", machine);
        return face.empty() ? machine.m_strSansSerif : face;
    }
    face = FamilyOrReplacement("Times New Roman", machine);
    return face.empty() ? machine.m_strSerif : face;
}

wxString GetBrowserFace(const wxString& family)
{
    return ChooseBrowserFace(family, SFaceMachine::ThisMachine());
}

namespace
{
// Makes the rules from fontconfig's current configuration and adds them to
// it: the families they redirect, none when they do not load.
std::set<wxString> MakeAndLoadRules()
{
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return {};
    std::set<wxString> redirected;

    std::vector<wxString> families(GetWebSafeFonts().begin(), GetWebSafeFonts().end());
    for (const std::vector<const char*>& faces : MetricClasses())
        for (const char* face : faces)
            families.push_back(face);
    for (const char* other : {"Helvetica", "Courier", "Times"})
        families.push_back(other);

    wxString rules;
    for (const wxString& family : families)
    {
        const wxString face = GetBrowserFace(family);
        if (face.empty() || redirected.count(family))
            continue;
        // A family drawn with a face of another name gets its rule without
        // asking which face fontconfig would choose alone: the rule gives the
        // same face where fontconfig already does. Each such question weighs
        // every installed font, and a designer's machine holds thousands.
        if (Same(face, family) && Same(face, MatchedFamily(config, family)))
            continue;
        redirected.insert(family);
        // Only a request that names the family first: the family lists of
        // the generic families hold many of these names too.
        rules << "<match target=\"pattern\"><test qual=\"first\" name=\"family\" compare=\"eq\"><string>"
              << XmlText(family) << "</string></test><edit name=\"family\" mode=\"prepend_first\" "
              << "binding=\"strong\"><string>" << XmlText(face) << "</string></edit></match>\n";
    }
    if (rules.empty())
        return {};
    const wxString document = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n" +
                              rules + "</fontconfig>\n";
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(document.utf8_str().data()), FcTrue))
        return {};
    return redirected;
}
} // namespace

const std::set<wxString>& UseBrowserFaces()
{
    static const std::set<wxString> redirected = MakeAndLoadRules();
    return redirected;
}
